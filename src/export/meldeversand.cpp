#include "meldeversand.h"
#include "meldgeld.h"

#include "people/aktivendaten.h"
#include "texte.h"

#include <QFile>
#include <QSaveFile>

namespace wellar {

const std::array<QString, 5> kVersicherungen{
    QStringLiteral(" Ich bin zur Erstellung und Abgabe der Meldungen ausdrücklich ermächtigt."),
    QStringLiteral(" können ihre Sportgesundheit durch ein gültiges ( < 1 Jahr ) ärztliches Attest nachweisen,"),
    QStringLiteral(" besitzen Startrecht für den meldenden Verein bzw. die meldende Startgemeinschaft,"),
    QStringLiteral(" haben die Lizenzbestimmungen ihres Verbandes erfüllt."),
    QStringLiteral(" Dies gilt auch für alle Mannschaftsteilnehmer, die noch nicht namentlich benannt wurden.")};
const QString kVersicherung2 = QStringLiteral("Alle gemeldeten Aktiven und Mannschaften ");

namespace {

const QString kFehlt = QStringLiteral("???");
const QString kDatei = QStringLiteral("Meld_Adr.Dat");

} // namespace

const QStringList& europaLaender() {
    static const QStringList liste = [] {
        static const char* const codes[] = {"ALB", "AND", "ARM", "AZE", "BEL", "BIH", "BUL", "DEN", "GER", "EST",
                                            "FIN", "FRA", "GEO", "GRE", "GBR", "IRL", "ISL", "ISR", "ITA", "KOS",
                                            "CRO", "LAT", "LIE", "LTU", "LUX", "MLT", "MDA", "MON", "MNE", "NED",
                                            "MKD", "NOR", "AUT", "POL", "POR", "ROM", "RUS", "SMR", "SWE", "SUI",
                                            "SRB", "SVK", "SLO", "ESP", "CZE", "TUR", "UKR", "HUN", "BLR", "CYP"};
        const QStringList welt = nationenListe();
        QStringList l;
        for (const char* c : codes) {
            const QString ende = QStringLiteral("( ") + QLatin1String(c) + QStringLiteral(" )");
            for (const QString& w : welt)
                if (w.endsWith(ende)) {
                    l << w;
                    break;
                }
        }
        return l;
    }();
    return liste;
}

void LadeMeldeadresse(const Meet& meet, Meldedateidaten& d) {
    d.A = Meldeadresse{kFehlt, kFehlt, kFehlt, kFehlt, kFehlt, europaLaender().value(kDeutschlandIndex), kFehlt, kFehlt, kFehlt};
    d.MemoBemerkungen.clear();
    if (QFile::exists(meet.diskPath(kDatei)) && RecordFile<MeldeadressSatz>(meet.diskPath(kDatei)).count() > 0) {
        const MeldeadressSatz s = RecordFile<MeldeadressSatz>(meet.diskPath(kDatei)).read(0);
        d.A = Meldeadresse{TrimBlanks(s.Bezeichnung.text()), TrimBlanks(s.Partner.text()), TrimBlanks(s.Strasse.text()),
                           TrimBlanks(s.PLZ.text()),         TrimBlanks(s.Ort.text()),     TrimBlanks(s.Land.text()),
                           TrimBlanks(s.Telefon.text()),     TrimBlanks(s.Fax.text()),     TrimBlanks(s.eMail.text())};
        for (int i = 0; i < 7; ++i) d.MemoBemerkungen << s.Bemerkung[size_t(i)].text();
        while (!d.MemoBemerkungen.isEmpty() && d.MemoBemerkungen.last().isEmpty()) d.MemoBemerkungen.removeLast();
        return;
    }
    const auto titel = meet.titelDatei().exists() ? meet.titelSatz() : VeranstaltungTitSatz{};
    const auto opt = meet.optDatei().exists() && meet.optDatei().count() > 0 ? meet.optionenSatz() : VeranstaltungOptSatz{};
    d.A = Meldeadresse{TrimBlanks(titel.Ausrichter.text()), TrimBlanks(titel.AusrName.text()), TrimBlanks(titel.AusrStrasse.text()),
                       TrimBlanks(titel.AusrPLZ.text()),     TrimBlanks(titel.AusrOrt.text()),  TrimBlanks(titel.AusrLand.text()),
                       TrimBlanks(titel.AusrTelefon.text()), TrimBlanks(titel.AusrFax.text()),  TrimBlanks(opt.AusreMail.text())};
}

void FuelleMeldendenVerein(const Meet& meet, int verein, Meldedateidaten& d) {
    // No club chosen: no sender; a club beyond Vereine.Dat throws, naming it.
    const Vereinssatz v = verein > 0 ? meet.vereineDatei().read(verein) : Vereinssatz{};
    d.M = Meldeadresse{TrimBlanks(v.Bezeichnung.text()), TrimBlanks(v.Partner.text()), TrimBlanks(v.Strasse.text()),
                       TrimBlanks(v.PLZ.text()),         TrimBlanks(v.Ort.text()),     TrimBlanks(v.Land.text()),
                       TrimBlanks(v.Telefon.text()),     TrimBlanks(v.Fax.text()),     TrimBlanks(v.eMail.text())};
    d.LandesverbandM = TrimBlanks(v.Verband.text()) + QStringLiteral("   ID: ") + TrimBlanks(v.Kennzahl.text());
}

void BerechneSummeMeldegeld(const Meet& meet, Meldedateidaten& d) {
    const double pauschale = meldegeldAus(LiesMeldegelder(meet), 0);
    d.SummeMeldegeld = pauschale + d.SummeMeldegeldEinzel + d.SummeMeldegeldStaffel;
}

QStringList MemoAngabenZeilen(const Meldedateidaten& d) {
    QString betrag = QString::asprintf("%10.2f", d.SummeMeldegeld);
    betrag.replace(u'.', u',');
    return {QStringLiteral("Die Meldedatei wird erstellt für"), QString::number(d.SummeEinzelmeldungen) + QStringLiteral(" Einzelmeldungen"),
            QString::number(d.SummeStaffelmeldungen) + QStringLiteral(" Staffelmeldungen"),
            QStringLiteral("Meldegeld:   ") + betrag + QStringLiteral(" Euro")};
}

QStringList BegrenzeBemerkungen(const QStringList& zeilen) {
    QStringList aus = zeilen.mid(0, 7);
    for (QString& z : aus) z.truncate(90);
    return aus;
}

bool KontaktangabeFehlt(const QString& t) {
    const QString s = TrimBlanks(t);
    if (s.isEmpty() || s.contains(u'?')) return true;
    for (const QChar c : s)
        if (c != u'.' && c != u' ') return false;
    return true;
}

namespace {

bool gefuellt(const QString& t) { return !KontaktangabeFehlt(t); }

// A country of dots is no country; a country is never "???".
bool landGefuellt(const QString& t) { return !KontaktangabeFehlt(QString(t).remove(u'(').remove(u')')); }

} // namespace

QStringList FehlendeVereinsangaben(const Meet& meet, int verein, bool mitEMail) {
    Meldedateidaten d;
    FuelleMeldendenVerein(meet, verein, d);
    const Meldeadresse& m = d.M;
    QStringList fehlt;
    const std::pair<const QString*, const char*> felder[] = {{&m.Vereinsname, "Vereinsname"}, {&m.Partner, "Ansprechpartner"},
                                                             {&m.Strasse, "Straße"},          {&m.PLZ, "PLZ"},
                                                             {&m.Ort, "Ort"},                 {&m.Telefon, "Telefon"}};
    for (const auto& [feld, name] : felder)
        if (!gefuellt(*feld)) fehlt << QString::fromUtf8(name);
    if (!landGefuellt(m.Land)) fehlt << QStringLiteral("Land");
    if (mitEMail && !gefuellt(m.eMail)) fehlt << QStringLiteral("E-Mail");
    return fehlt;
}

bool TransferOkMoeglich(const TransferEingaben& e) {
    for (const Meldeadresse* a : {&e.A, &e.M})
        for (const QString* t : {&a->Vereinsname, &a->Partner, &a->Strasse, &a->PLZ, &a->Ort, &a->Telefon})
            if (!gefuellt(*t)) return false;
    if (!e.landAGewaehlt || !landGefuellt(e.A.Land) || !e.landMGewaehlt || !landGefuellt(e.M.Land)) return false;
    for (bool v : e.versicherungen)
        if (!v) return false;
    return true;
}

bool SpeichereMeldeadresse(const Meet& meet, const Meldedateidaten& d, QString* fehler) {
    MeldeadressSatz s{};
    auto setze = [](auto& feld, const QString& t) { feld.set(TrimBlanks(t).left(kMeldeadresseLaenge)); };
    setze(s.Bezeichnung, d.A.Vereinsname);
    setze(s.Partner, d.A.Partner);
    setze(s.Strasse, d.A.Strasse);
    setze(s.PLZ, d.A.PLZ);
    setze(s.Ort, d.A.Ort);
    setze(s.Land, d.A.Land);
    setze(s.Telefon, d.A.Telefon);
    setze(s.Fax, d.A.Fax);
    setze(s.eMail, d.A.eMail);
    for (int i = 0; i < 7; ++i) s.Bemerkung[size_t(i)].set(d.MemoBemerkungen.value(i).left(90));
    QSaveFile f(meet.diskPath(kDatei));
    if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(&s), sizeof s) != qint64(sizeof s) || !f.commit()) {
        if (fehler) *fehler = QStringLiteral("Die Datei \"") + kDatei + QStringLiteral("\" konnte nicht geschrieben werden:\n") + f.errorString();
        return false;
    }
    return true;
}

} // namespace wellar
