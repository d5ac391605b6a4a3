#include "meldeversand.h"
#include "meldgeld.h"

#include "people/aktivendaten.h"
#include "texte.h"


#include <cstddef>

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

namespace {

// The record the entry file dialog's address and remarks make: each text trimmed and
// cut to its field, remark lines 1 to 7 as typed (cut to 90), lines 8 to 10 empty. A
// field that differs from `gelesen` only by blanks keeps what `gelesen` holds.
MeldeadressSatz meldeadressSatz(const Meldeadresse& a, const QStringList& bemerkungen, const MeldeadressSatz& gelesen) {
    MeldeadressSatz s = gelesen;
    const auto setze = [](auto& feld, const QString& t) {
        const QString wert = TrimBlanks(t).left(kMeldeadresseLaenge);
        if (TrimBlanks(feld.text()) != wert) feld.set(wert);
    };
    setze(s.Bezeichnung, a.Vereinsname);
    setze(s.Partner, a.Partner);
    setze(s.Strasse, a.Strasse);
    setze(s.PLZ, a.PLZ);
    setze(s.Ort, a.Ort);
    setze(s.Land, a.Land);
    setze(s.Telefon, a.Telefon);
    setze(s.Fax, a.Fax);
    setze(s.eMail, a.eMail);
    for (int i = 0; i < 10; ++i) {
        const QString zeile = i < 7 ? bemerkungen.value(i).left(90) : QString();
        if (s.Bemerkung[size_t(i)].text() != zeile) s.Bemerkung[size_t(i)].set(zeile);
    }
    return s;
}

RecordFile<MeldeadressSatz> meldeadressDatei(const Meet& meet) { return meet.file<MeldeadressSatz>(kDatei); }

} // namespace

const Satzaufbau& aufbauMeldeadressSatz() {
    static const Satzaufbau a = [] {
        Satzaufbau s;
        for (const Feldbereich f : {WELLAR_FELD(MeldeadressSatz, Bezeichnung), WELLAR_FELD(MeldeadressSatz, Partner),
                                    WELLAR_FELD(MeldeadressSatz, Strasse), WELLAR_FELD(MeldeadressSatz, PLZ),
                                    WELLAR_FELD(MeldeadressSatz, Ort), WELLAR_FELD(MeldeadressSatz, Land),
                                    WELLAR_FELD(MeldeadressSatz, Telefon), WELLAR_FELD(MeldeadressSatz, Fax),
                                    WELLAR_FELD(MeldeadressSatz, eMail)})
            s.felder.push_back(f);
        fuegeElementeHinzu(s.felder, qint64(offsetof(MeldeadressSatz, Bemerkung)), qint64(sizeof(PStr<90>)), 10);
        return s;
    }();
    return a;
}

void LadeMeldeadresse(const Meet& meet, Meldedateidaten& d) {
    d.A = Meldeadresse{kFehlt, kFehlt, kFehlt, kFehlt, kFehlt, europaLaender().value(kDeutschlandIndex), kFehlt, kFehlt, kFehlt};
    d.MemoBemerkungen.clear();
    const auto datei = meldeadressDatei(meet);
    if (datei.exists() && datei.count() > 0) {
        const MeldeadressSatz s = datei.read(0);
        d.MeldeAdresseGelesen = recordBytes(s);
        d.MeldeAdresseAusDatei = true;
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
    // What the dialog shows in place of the file: what another station stores meanwhile
    // is kept wherever this user changes nothing.
    d.MeldeAdresseGelesen = recordBytes(meldeadressSatz(d.A, {}, MeldeadressSatz{}));
    d.MeldeAdresseAusDatei = false;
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
    const double pauschale = meldegeldPauschale(meet, LiesMeldegelder(meet));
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
    MeldeadressSatz gelesen = d.MeldeAdresseGelesen.size() == qsizetype(sizeof(MeldeadressSatz))
                                  ? recordFromBytes<MeldeadressSatz>(d.MeldeAdresseGelesen)
                                  : MeldeadressSatz{};
    MeldeadressSatz neu = meldeadressSatz(d.A, d.MemoBemerkungen, gelesen);
    const auto datei = meldeadressDatei(meet);
    // A meet without the file gets it with this record, in one step; one another
    // station made meanwhile keeps what it holds where this user changed nothing.
    if (!d.MeldeAdresseAusDatei) datei.createIfMissing(neu);
    if (schreibeUeberGelesenes(datei, 0, gelesen, neu, aufbauMeldeadressSatz()) != Rueckschrieb::Abgewiesen) return true;
    if (fehler)
        *fehler = textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: die Meldeanschrift und die Bemerkungen (") + kDatei +
                                              u')');
    return false;
}

} // namespace wellar
