#include "druckplanungsmodell.h"

#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "texte.h"

#include <QDir>
#include <QFileInfo>

namespace wellar {

namespace {

using P = Planparameter;

constexpr int kRangProfilSatz = 20322;
constexpr int kSpiegelProfilSatz = 12749;

bool gleicherEintrag(const EinzelAuftragSatz& a, const EinzelAuftragSatz& b) {
    return a.Art == b.Art && a.Wert1 == b.Wert1 && a.Wert2 == b.Wert2 && a.Wert3 == b.Wert3 && a.Wert4 == b.Wert4 &&
           a.Wert5 == b.Wert5 && a.Text1.text() == b.Text1.text() && a.Text2.text() == b.Text2.text() &&
           a.Text3.text() == b.Text3.text() && a.Text4.text() == b.Text4.text() && a.Text5.text() == b.Text5.text();
}

bool gleichePlanung(const DruckePlanenSatz& a, const DruckePlanenSatz& b) {
    if (a.Bezeichnung.text() != b.Bezeichnung.text()) return false;
    for (int i = 0; i < kEinzelAuftraege; ++i)
        if (!gleicherEintrag(a.EinzelAuftrag[i], b.EinzelAuftrag[i])) return false;
    return true;
}

QString leer70() { return QString(); }

// A plan is known by its content: its own number changes when a record before it is deleted.
const std::vector<Feldbereich>& planOhneSatzNr() {
    static const std::vector<Feldbereich> f{WELLAR_FELD(DruckePlanenSatz, SatzNr)};
    return f;
}

void nummerierePlan(Satzaenderung<DruckePlanenSatz>& r, qint64 n) { r.feld(&DruckePlanenSatz::SatzNr) = int16_t(n); }

QString planInzwischenGeaendert(const QString& name, const QString& folge) {
    return QStringLiteral("Der Datensatz\n\n") + TrimBlanks(name) +
           QStringLiteral("\n\nwurde inzwischen an einem anderen Arbeitsplatz geändert oder gelöscht.\n\n") + folge;
}

} // namespace

Druckplanungsmodell::Druckplanungsmodell(Meet& meet, Planmodus modus, std::function<int(const QString&)> breite)
    : meet_(&meet), modus_(modus), breite_(std::move(breite)) {
    aktuellePlanung = modus == Planmodus::Plan ? planVorlage() : gruppenVorlage();
}

QString Druckplanungsmodell::datei() const {
    switch (modus_) {
    case Planmodus::Plan: return meet_->path(kDruckplanungDat);
    case Planmodus::Ranglistengruppen: return meet_->path(kRangProfilgruppenPlanDat);
    case Planmodus::Medaillengruppen: return meet_->path(kSpiegelProfilgruppenPlanDat);
    }
    return QString();
}

RecordFile<DruckePlanenSatz> Druckplanungsmodell::dateiSatz() const { return RecordFile<DruckePlanenSatz>(datei()); }

QString Druckplanungsmodell::profilDatei() const {
    return meet_->path(modus_ == Planmodus::Medaillengruppen ? kSpiegelProfileDat : QStringLiteral("RangProf.Dat"));
}

QString Druckplanungsmodell::gruppenDatei() const {
    return meet_->path(modus_ == Planmodus::Medaillengruppen ? kSpiegelProfilgruppenPlanDat : kRangProfilgruppenPlanDat);
}

QStringList Druckplanungsmodell::profilnamen(const QString& pfad, int satzgroesse) {
    RawRecordFile f(pfad, satzgroesse);
    f.createIfMissing();
    const QByteArray alles = f.readRangeRaw(0, f.count());
    QStringList namen;
    // The profile name is the first field of both profile records (string[40]).
    for (qsizetype o = 0; o + satzgroesse <= alles.size(); o += satzgroesse) {
        const int n = qMin(40, int(uint8_t(alles[o])));
        namen << TrimBlanks(fromCp1252(alles.mid(o + 1, n)));
    }
    return namen;
}

void Druckplanungsmodell::oeffne() {
    legePlandateiAn(datei(), planmodus() ? planVorlage() : gruppenVorlage());
    wkTexte_.clear();
    abschnittTexte_.clear();
    wkAbschnitt_.clear();
    abschnittsfolge_.clear();
    const std::vector<WkTitelSatz> wks = meet_->wkTitelDatei().readAll();
    int hoechster = 0;
    for (size_t i = 1; i < wks.size(); ++i) {
        wkTexte_ << wks[i].WkNrAlpha.text().rightJustified(4, QLatin1Char(' '));
        const int a = uint8_t(wks[i].Abschnitt);
        // A new run of the quick choice begins where the section changes.
        if (wkAbschnitt_.empty() || wkAbschnitt_.back() != a) abschnittsfolge_.emplace_back(int(i), int(i));
        else abschnittsfolge_.back().second = int(i);
        wkAbschnitt_.push_back(a);
        hoechster = qMax(hoechster, a);
    }
    for (int s = 1; s <= hoechster; ++s) abschnittTexte_ << QString::number(s).rightJustified(3, QLatin1Char(' '));

    verfuegbar_.clear();
    if (planmodus()) {
        for (const Auftragsart& a : auftragsarten()) verfuegbar_ << QString::fromUtf8(a.listText);
    } else {
        verfuegbar_ = profilnamen(profilDatei(), modus_ == Planmodus::Medaillengruppen ? kSpiegelProfilSatz : kRangProfilSatz);
    }
    SpeichernFehler = false;
    lade(0);
}

void Druckplanungsmodell::lade(int nr) { uebernimm(dateiSatz().read(nr), nr); }

void Druckplanungsmodell::uebernimm(const DruckePlanenSatz& satz, int nr) {
    aktuellePlanung = satz;
    // The record's own number may be wrong in an old file; its place counts.
    aktuellePlanung.SatzNr = int16_t(nr);
    gelesen_ = aktuellePlanung;
    unveraendert_ = aktuellePlanung;
}

QStringList Druckplanungsmodell::bezeichnungen() const {
    QStringList namen;
    for (const DruckePlanenSatz& s : dateiSatz().readAll()) namen << s.Bezeichnung.text();
    return namen;
}

void Druckplanungsmodell::senkeWerte() {
    const QString name = aktuellePlanung.Bezeichnung.text();
    if (name != kNeuePlanung && name != kNeueGruppe && planmodus()) {
        const auto senke = [](I16& wert, int grenze) {
            if (int(wert) > grenze) wert = int16_t(grenze);
        };
        for (EinzelAuftragSatz& e : aktuellePlanung.EinzelAuftrag) {
            const Auftragsart* a = auftragsart(e.Art);
            if (!a) continue;
            if (a->parameter == P::WkBereich) senke(e.Wert2, anzahlWk());
            else if (a->parameter == P::AbschnittBereich) senke(e.Wert2, anzahlAbschnitte());
            else if (a->parameter == P::BisWk) senke(e.Wert1, anzahlWk());
        }
    }
    // Only shown: a plan made for the whole meet keeps its ranges in the file while the
    // events are not all entered yet or the folder is a copy with fewer; they go into
    // the file only when the user saves. The lowering alone is no change to ask about.
    unveraendert_ = aktuellePlanung;
}

bool Druckplanungsmodell::waehle(int satzNr, const std::optional<QString>& name) {
    AbfrageSpeichern();
    if (SpeichernFehler) return false;
    if (name) {
        // The name is looked for and the record taken from one reading: another
        // station's deletion renumbers the records between two.
        // The number is where the plan stood when chosen, looked for again by its name.
        const Satzliste<DruckePlanenSatz> plaene(dateiSatz());
        const std::vector<DruckePlanenSatz>& alle = plaene.saetze();
        const auto traegt = [&](int nr) { return plaene.hat(nr) && alle[size_t(nr)].Bezeichnung.text() == *name; };
        if (!traegt(satzNr)) {
            satzNr = 0;
            while (satzNr < int(alle.size()) && !traegt(satzNr)) ++satzNr;
            if (satzNr == int(alle.size())) {
                zeigeFehler(QStringLiteral("Der Datensatz\n\n") + TrimBlanks(*name) +
                            QStringLiteral("\n\nwurde inzwischen an einem anderen Arbeitsplatz gelöscht."));
                return false;
            }
        }
        uebernimm(alle[size_t(satzNr)], satzNr);
    } else {
        lade(satzNr);
    }
    senkeWerte();
    return true;
}

std::vector<int> Druckplanungsmodell::geplanteEintraege() const {
    std::vector<int> r;
    for (int i = 0; i < kEinzelAuftraege; ++i)
        if (aktuellePlanung.EinzelAuftrag[i].Art != 0) r.push_back(i);
    return r;
}

QStringList Druckplanungsmodell::geplant() const {
    QStringList zeilen;
    const auto wk = [&](int n) { return n >= 1 && n <= anzahlWk() ? TrimBlanks(wkTexte_[n - 1]) : QString(); };
    const auto ab = [&](int n) { return n >= 1 && n <= anzahlAbschnitte() ? TrimBlanks(abschnittTexte_[n - 1]) : QString(); };
    for (const int i : geplanteEintraege()) {
        const EinzelAuftragSatz& e = aktuellePlanung.EinzelAuftrag[i];
        if (!planmodus()) {
            zeilen << e.Text1.trimmed();
            continue;
        }
        const Auftragsart* a = auftragsart(e.Art);
        if (!a) {
            zeilen << QString();
            continue;
        }
        QString z = QString::fromUtf8(a->listText);
        const QString tab = QStringLiteral("\t");
        switch (a->parameter) {
        case P::WkBereich: z += tab + wk(e.Wert1) + QLatin1Char('-') + wk(e.Wert2); break;
        case P::AbschnittBereich: z += tab + ab(e.Wert1) + QLatin1Char('-') + ab(e.Wert2); break;
        case P::Abschnitt: z += tab + ab(e.Wert1); break;
        case P::BisWk: z += tab + QStringLiteral("-") + wk(e.Wert1); break;
        case P::Profil: z += tab + e.Text1.trimmed(); break;
        case P::Titelblatt:
            z += tab + (e.Wert2 == 1 ? QStringLiteral("Protokoll") : QStringLiteral("Meldeergebnis"));
            if (e.Wert3 != 0) z += QStringLiteral("     ") + QString::number(int(e.Wert3)) + QStringLiteral(". VA ");
            break;
        case P::Keine:
        case P::Grafikseite: break;
        }
        zeilen << z;
    }
    return zeilen;
}

bool Druckplanungsmodell::kannHinzufuegen() const {
    return aktuellePlanung.EinzelAuftrag[kEinzelAuftraege - 1].Art == 0 || !planmodus();
}

int Druckplanungsmodell::fuegeHinzu(int index, bool protokollTitel) {
    if (index < 0 || index >= verfuegbar_.size()) return -1;
    int frei = -1;
    for (int i = 0; i < kEinzelAuftraege && frei < 0; ++i)
        if (aktuellePlanung.EinzelAuftrag[i].Art == 0) frei = i;
    if (frei < 0) return -1;
    EinzelAuftragSatz& e = aktuellePlanung.EinzelAuftrag[frei];
    if (planmodus()) {
        std::pair<QString, QString> titel;
        if (index + 1 == 16) {
            const VeranstaltungTitSatz t = meet_->titelSatz();
            titel = teileTitelzeilen(t.Veranstaltungsname.text(), breite_);
        }
        e = neuerAuftrag(index + 1, anzahlWk(), anzahlAbschnitte(), titel);
        if (index + 1 == 16 && protokollTitel) e.Wert2 = 1;
    } else {
        e.leeren();
        e.Art = int16_t(index + 1);
        e.Wert1 = 1;
        e.Wert2 = 1;
        e.Text1.setPadded(verfuegbar_[index]);
    }
    return int(geplanteEintraege().size()) - 1;
}

EinzelAuftragSatz& Druckplanungsmodell::eintrag(int zeile) {
    return aktuellePlanung.EinzelAuftrag[geplanteEintraege().at(size_t(zeile))];
}

void Druckplanungsmodell::entferne(int zeile) {
    const std::vector<int> e = geplanteEintraege();
    if (zeile < 0 || zeile >= int(e.size())) return;
    for (int i = e[size_t(zeile)]; i < kEinzelAuftraege - 1; ++i)
        aktuellePlanung.EinzelAuftrag[i] = aktuellePlanung.EinzelAuftrag[i + 1];
    aktuellePlanung.EinzelAuftrag[kEinzelAuftraege - 1].leeren();
}

int Druckplanungsmodell::hoch(int zeile) {
    const std::vector<int> e = geplanteEintraege();
    if (zeile < 1 || zeile >= int(e.size())) return zeile;
    std::swap(aktuellePlanung.EinzelAuftrag[e[size_t(zeile)]], aktuellePlanung.EinzelAuftrag[e[size_t(zeile - 1)]]);
    return zeile - 1;
}

int Druckplanungsmodell::runter(int zeile) {
    const std::vector<int> e = geplanteEintraege();
    if (zeile < 0 || zeile + 1 >= int(e.size())) return zeile;
    std::swap(aktuellePlanung.EinzelAuftrag[e[size_t(zeile)]], aktuellePlanung.EinzelAuftrag[e[size_t(zeile + 1)]]);
    return zeile + 1;
}

QStringList Druckplanungsmodell::profilAuswahl(int art) const {
    const bool spiegel = art == 12;
    QStringList r{kKeinProfilPlan};
    r << profilnamen(meet_->path(spiegel ? kSpiegelProfileDat : QStringLiteral("RangProf.Dat")),
                     spiegel ? kSpiegelProfilSatz : kRangProfilSatz);
    const QString gruppen = meet_->path(spiegel ? kSpiegelProfilgruppenPlanDat : kRangProfilgruppenPlanDat);
    legePlandateiAn(gruppen, gruppenVorlage());
    const std::vector<DruckePlanenSatz> g = RecordFile<DruckePlanenSatz>(gruppen).readAll();
    for (size_t i = 1; i < g.size(); ++i) r << QStringLiteral("[ ") + g[i].Bezeichnung.trimmed() + QStringLiteral(" ]");
    return r;
}

QString Druckplanungsmodell::grafikOrdner() const { return meet_->diskPath(QStringLiteral("Grafik")); }

bool Druckplanungsmodell::setzeBild(EinzelAuftragSatz& e, const QString& datei) const {
    e.Text1.setPadded(QString());
    if (datei.isEmpty()) return false;
    // The folder of the file must be the Grafik folder itself, compared as canonical
    // paths, so that no link or ".." leads elsewhere.
    const QString ordner = QFileInfo(grafikOrdner()).canonicalFilePath();
    const QFileInfo info(datei);
    const QString dessen = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString echt = info.canonicalFilePath();
    if (ordner.isEmpty() || dessen.compare(ordner, Qt::CaseInsensitive) != 0 || echt.isEmpty() ||
        QFileInfo(echt).absolutePath().compare(ordner, Qt::CaseInsensitive) != 0) {
        ZeigeMeldung(QStringLiteral("Die Bilddatei\n\nliegt   n i c h t   im\n\nvorgegebenen Verzeichnis."), 1, 1, skOK, 0,
                     0, 0, 'E', 3, mrOK, true);
        return false;
    }
    e.Text1.setPadded(info.fileName());
    return true;
}

QString Druckplanungsmodell::bildLabel(const QString& name) const {
    const QString n = TrimBlanks(name);
    if (n.isEmpty()) return QString();
    QString ordner = QDir::toNativeSeparators(meet_->path(QStringLiteral("Grafik"))).replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!ordner.endsWith(QLatin1Char('\\'))) ordner += QLatin1Char('\\');
    const qsizetype v = ordner.indexOf(QStringLiteral("VERAN"), 0, Qt::CaseInsensitive);
    const QString rest = v >= 0 ? ordner.mid(v + 5) : QStringLiteral("\\") + ordner;
    QString text = QStringLiteral("...\\Veran") + rest + n;
    text.replace(QLatin1Char('\\'), QStringLiteral(" \\ "));
    return text.trimmed();
}

std::pair<int, int> Druckplanungsmodell::abschnittsBereich(int n) const {
    if (n < 1 || n > int(abschnittsfolge_.size())) return {0, 0};
    return abschnittsfolge_[size_t(n - 1)];
}

void Druckplanungsmodell::meldeergebnisVorschlag() {
    if (!waehle(0)) return;
    fuegeHinzu(16 - 1);
    fuegeHinzu(1 - 1);
    fuegeHinzu(3 - 1);
    for (int s = 1; s <= anzahlAbschnitte(); ++s) {
        const int z = fuegeHinzu(4 - 1);
        if (z >= 0) eintrag(z).Wert1 = int16_t(s);
    }
    fuegeHinzu(6 - 1);
}

void Druckplanungsmodell::protokollVorschlag() {
    if (!waehle(0)) return;
    fuegeHinzu(16 - 1, true);
    fuegeHinzu(1 - 1);
    fuegeHinzu(3 - 1);
    for (int s = 1; s <= anzahlAbschnitte(); ++s) {
        const int z = fuegeHinzu(4 - 1);
        if (z >= 0) eintrag(z).Wert1 = int16_t(s);
        int von = 0, bis = 0;
        for (int i = 0; i < int(wkAbschnitt_.size()); ++i)
            if (wkAbschnitt_[size_t(i)] == s) {
                if (von == 0) von = i + 1;
                bis = i + 1;
            }
        // A section without events gets no protocol job: it has nothing to print.
        if (von == 0) continue;
        const int p = fuegeHinzu(7 - 1);
        if (p < 0) continue;
        eintrag(p).Wert1 = int16_t(von);
        eintrag(p).Wert2 = int16_t(bis);
    }
}

void Druckplanungsmodell::AbfrageSpeichern() {
    SpeichernFehler = false;
    if (!planmodus()) return;
    const int nr = aktuellePlanung.SatzNr;
    // Changed by the user: against the record as it was read and shown, not the record
    // that stands at its number now (another station may have renumbered or changed it).
    const bool anders = nr < 0 || !gleichePlanung(aktuellePlanung, unveraendert_);
    if (!anders) return;
    const QString frage = nr == 0 ? QStringLiteral("Datensatz speichern ?")
                                  : QStringLiteral("Sollen die Änderungen gespeichert werden ?");
    if (frageJaNein(frage, 1, 3)) {
        DatensatzSpeichern();
    } else {
        aktuellePlanung.SatzNr = int16_t(0);
    }
}

void Druckplanungsmodell::speichere(bool unterName, const QString& name) {
    if (unterName) {
        aktuellePlanung.Bezeichnung.set(TrimBlanks(name).left(30));
        aktuellePlanung.SatzNr = int16_t(-1);
    }
    DatensatzSpeichern();
}

void Druckplanungsmodell::DatensatzSpeichern() {
    SpeichernFehler = true;
    const QString name = aktuellePlanung.Bezeichnung.text();
    const QString ungueltig = QStringLiteral("Die Bezeichnung ist ungültig !\n\nDatensatz wird nicht gespeichert.");
    if (name.contains(QLatin1Char('#'))) {
        ZeigeMeldung(ungueltig, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    const QStringList namen = bezeichnungen();
    bool nachNamen = false;
    bool gelistet = false;
    for (const QString& n : namen) gelistet = gelistet || TrimBlanks(n).compare(TrimBlanks(name), Qt::CaseInsensitive) == 0;
    if (gelistet && !name.isEmpty()) {
        const QString frage = QStringLiteral("Ein Datensatz \"%1\"\nist bereits vorhanden !\n\nSoll der bisherige Datensatz\n"
                                             "überschrieben werden ?")
                                  .arg(name);
        if (ZeigeMeldung(frage, 2, 2, skJa, skNein, 0, 0, 'W', 3, mrJa, true) != mrJa) return;
        // The record shown goes over its copy as the user saw it: a job another station
        // removed or added meanwhile refuses the save, never comes back or goes unseen.
        // Another record of that name the user knows by its name only: it is overwritten
        // where its name stands when written.
        if (gelesen_.SatzNr >= 1 && gelesen_.Bezeichnung.text() == name) aktuellePlanung.SatzNr = gelesen_.SatzNr;
        else nachNamen = true;
    }
    const RecordFile<DruckePlanenSatz> f = dateiSatz();
    if (!TrimBlanks(name).isEmpty()) {
        if (planmodus()) {
            for (EinzelAuftragSatz& e : aktuellePlanung.EinzelAuftrag) {
                const Auftragsart* a = auftragsart(e.Art);
                const P p = a ? a->parameter : P::Keine;
                if (p == P::Profil) {
                    if (e.Text1.trimmed() == QStringLiteral("???")) e.Text1.setPadded(kKeinProfilPlan);
                    continue;
                }
                if (p != P::Grafikseite && p != P::Titelblatt) {
                    e.Text1.setPadded(leer70());
                    e.Text4.setPadded(leer70());
                    e.Text5.setPadded(leer70());
                }
                if (p != P::Titelblatt) {
                    e.Text2.setPadded(leer70());
                    e.Text3.setPadded(leer70());
                }
            }
        }
        const auto bezeichnung = [](const DruckePlanenSatz& r) { return r.Bezeichnung.text(); };
        const qint64 benannt = nachNamen ? schreibeUnterNamen(f, 1, aktuellePlanung, bezeichnung, nummerierePlan) : -1;
        if (benannt >= 1) {
            aktuellePlanung.SatzNr = int16_t(benannt);
        } else if (aktuellePlanung.SatzNr < 1 || nachNamen) {
            // A new plan (or one whose namesake is gone meanwhile) takes its number and is
            // written in one step under the lock.
            haengeMitNummerAn(f, aktuellePlanung, &DruckePlanenSatz::SatzNr);
        } else {
            // Over the plan as it was read, where it stands now; never over another.
            const qint64 n =
                schreibeUeberGelesenenAmOrt(f, aktuellePlanung.SatzNr, gelesen_, aktuellePlanung, planOhneSatzNr(), 1, nummerierePlan);
            if (n < 0) {
                zeigeFehler(planInzwischenGeaendert(name, QStringLiteral("Die Änderungen werden nicht gespeichert.")));
                return;
            }
            aktuellePlanung.SatzNr = int16_t(n);
        }
    } else {
        // The template cannot be deleted (a record no longer in the file is refused below).
        if (aktuellePlanung.SatzNr < 1) {
            ZeigeMeldung(ungueltig, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return;
        }
        // The record the user chose, found by its content as it was read: another
        // station's deletion may have moved it, and a record changed meanwhile stays.
        if (!entferneGelesenen(f, aktuellePlanung.SatzNr, gelesen_, planOhneSatzNr(), 1, nummerierePlan)) {
            zeigeFehler(planInzwischenGeaendert(gelesen_.Bezeichnung.text(), QStringLiteral("Er wird nicht gelöscht.")));
            return;
        }
        lade(0);
    }
    SpeichernFehler = false;
    zeigeHinweis(QStringLiteral("Der Datensatz wurde gespeichert."), 2);
    if (aktuellePlanung.SatzNr > 0) {
        // The plan as written is the copy shown from now on; its number is not read
        // back: another station's deletion may have moved it or shortened the file.
        uebernimm(aktuellePlanung, aktuellePlanung.SatzNr);
        senkeWerte();
    }
}

void Druckplanungsmodell::loesche() {
    const QString name = aktuellePlanung.Bezeichnung.text();
    const int r = ZeigeMeldung(QStringLiteral("Soll der Datensatz\n\n") + name + QStringLiteral("\n\ngelöscht werden ?"), 2, 2,
                               skJa, skNein, 0, 0, 'C', 2, mrJa, false);
    if (r != mrJa) return;
    if (name.contains(QLatin1Char('#'))) {
        ZeigeMeldung(QStringLiteral("Dieser Datensatz\nkann nicht\ngelöscht werden."), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    aktuellePlanung.Bezeichnung.set(QString());
    DatensatzSpeichern();
}

} // namespace wellar
