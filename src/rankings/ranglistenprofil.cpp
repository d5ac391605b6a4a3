#include "ranglistenprofil.h"

#include "profildateien.h"
#include "tranglistendlg.h"
#include "tranglistenschluesseldlg.h"

#include "hinweis.h"
#include "namenswahl.h"
#include "satzrueckschrieb.h"
#include "recordfile.h"
#include "texte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

namespace wellar {

namespace {

RecordFile<RanglistenProfilSatz> profilDatei(const Meet& meet) { return meet.file<RanglistenProfilSatz>(kRangProfDatei); }

std::vector<RanglistenProfilSatz> alleProfile(const Meet& meet) {
    const auto f = profilDatei(meet);
    return f.exists() ? f.readAll() : std::vector<RanglistenProfilSatz>{};
}

// The profile chosen in a list shown earlier, found by its name where it stands now;
// deleted or renamed meanwhile, the user is told and nothing is loaded.
std::optional<RanglistenProfilSatz> gewaehltesProfil(const Meet& meet, const ProfilWahl& w) {
    const std::optional<RanglistenProfilSatz> p =
        waehleUnterNamen(alleProfile(meet), w.index, w.name, [](const RanglistenProfilSatz& r) { return r.Profilname.text(); });
    if (!p) zeigeFehler(textProfilNichtGeladen(w.name));
    return p;
}

// A check box set as the user would set it: its reaction runs when the state changes.
void setze(QCheckBox* c, bool an, const std::function<void()>& reaktion = {}) {
    if (c->isChecked() == an) return;
    c->setChecked(an);
    if (reaktion) reaktion();
}

} // namespace

RanglistenProfilSatz RanglistenProfilAusDialog(const TRanglistenDlg& d, const QString& name) {
    RanglistenProfilSatz p{};
    setzeRangText(p.Profilname, name.left(40));
    p.VonWk = int16_t(d.vonWK->currentIndex());
    p.BisWk = int16_t(d.bisWK->currentIndex());
    for (int n = 1; n <= 200; ++n) p.WkWahl[size_t(n - 1)] = d.WkWahl[size_t(n)];
    p.VorlaufBeachten = d.CheckVorlauf->isChecked();
    p.VonPlatz = int16_t(d.vonPlatz->value());
    p.BisPlatz = int16_t(d.bisPlatz->value());
    p.Addition = uint8_t(d.ComboAddition->currentIndex() + (d.CheckUmgekehrteReihenfolge->isChecked() ? 128 : 0));
    p.Geschlecht = uint8_t(d.ComboGeschlecht->currentIndex());
    p.Starts = uint8_t(d.ComboStaffel->currentIndex());
    p.Beste = uint8_t(d.CheckBeste->isChecked() ? d.Beste->value() : 0);
    p.Minimum = uint8_t(d.Minimum->value());
    p.AnzahlDerEintraege = d.CheckEintraege->isChecked();
    p.AlleEintraege = d.CheckAlleEintraege->isChecked();
    p.SGSchluessel = d.CheckSGSchluessel->isChecked();
    p.NurSpezielleVereine = d.CheckVereine->isChecked();
    p.NachVereinenSortiert = d.CheckVerein->isChecked();
    p.VornameSeparat = d.CheckVornameSeparat->isChecked();
    p.AlleNamen = d.CheckAlleNamen->isChecked();
    for (int i = 0; i < 5; ++i) p.Schluessel[size_t(i)] = uint8_t(d.ComboSchluessel[size_t(i)]->currentIndex());
    setzeRangText(p.Ueberschrift, d.EditUeberschrift->text().left(35));
    for (int i = 0; i < kRangSlots; ++i) p.WertungArray[size_t(i)] = d.WertungArray[size_t(i)];
    for (int wk = 1; wk <= 200; ++wk)
        for (int j = 1; j <= 99; ++j) p.WertungBeruecksichtigen[size_t(99 * (wk - 1) + (j - 1))] = d.WertungBeruecksichtigen[size_t(wk)][size_t(j)];
    p.HandicapKlasse = uint8_t(d.CheckHandicaps->isChecked() ? d.SpinHandicaps->value() : 0);
    p.NachEintraegenSteigend = d.CheckNachEintraegenSteigend->isChecked();
    p.NachEintraegenSinkend = d.CheckNachEintraegenSinkend->isChecked();
    p.NurAngetretene = d.CheckNurStatusA->isChecked();
    return p;
}

void SaveRankingProfile(TRanglistenDlg& d) {
    ProfilDialogModus m;
    m.speichern = true;
    const std::optional<ProfilWahl> w = waehleProfil(d.meet(), &d, m);
    if (!w) return;
    const auto datei = profilDatei(d.meet());
    if (!w->neu && w->index < 0) return;
    // Other workstations save and delete profiles meanwhile: a new one appended, an
    // overwritten one written where its name stands now.
    const RanglistenProfilSatz p = RanglistenProfilAusDialog(d, w->name);
    if (speichereUnterNamen(datei, w->neu ? -1 : w->index, p, [](const RanglistenProfilSatz& r) { return TrimBlanks(r.Profilname.text()); }) < 0) {
        zeigeFehler(textProfilInzwischenGeloescht(w->name));
        return;
    }
    zeigeWarnung(QStringLiteral("Wenn Sie dieses Profil auch in anderen Ranglisten-Bereichen benutzen wollen\n"
                                "( Ausdruck / Urkunden / Export )\n"
                                "so müssen dort evtl. zusätzliche Angaben gemacht werden !"),
                 3, false);
}

void ApplyRankingProfile(TRanglistenDlg& d, const RanglistenProfilSatz& p) {
    d.vonWK->setCurrentIndex(std::clamp(int(p.VonWk), 0, std::max(0, d.vonWK->count() - 1)));
    d.bisWK->setCurrentIndex(std::clamp(int(p.BisWk), 0, std::max(0, d.bisWK->count() - 1)));
    for (int n = 1; n <= 200; ++n) d.WkWahl[size_t(n)] = p.WkWahl[size_t(n - 1)];
    setze(d.CheckVorlauf, p.VorlaufBeachten);
    d.vonPlatz->setValue(p.VonPlatz);
    d.vonPlatzChange();
    d.bisPlatz->setValue(p.BisPlatz);
    d.bisPlatzChange();
    setze(d.CheckNachEintraegenSteigend, p.NachEintraegenSteigend, [&] { d.CheckNachEintraegenSinkend->setChecked(false); });
    setze(d.CheckNachEintraegenSinkend, p.NachEintraegenSinkend, [&] {
        if (d.CheckNachEintraegenSinkend->isChecked()) d.CheckNachEintraegenSteigend->setChecked(false);
    });
    if (p.NachEintraegenSinkend) d.CheckNachEintraegenSteigend->setChecked(false);
    setze(d.CheckNurStatusA, p.NurAngetretene);
    const int addition = int(p.Addition) >= 128 ? int(p.Addition) - 128 : int(p.Addition);
    setze(d.CheckUmgekehrteReihenfolge, p.Addition >= 128);
    if (d.Vereinsergebnis) {
        if (d.ComboAddition->currentIndex() != addition)
            zeigeFehler(QStringLiteral("Bei einer Rangliste für den Punktestand kann nicht zwischen Punkte- und Zeitaddition "
                                       "gewechselt werden !"));
    } else {
        d.ComboAddition->setCurrentIndex(std::clamp(addition, 0, 1));
    }
    d.ComboGeschlecht->setCurrentIndex(std::clamp(int(p.Geschlecht), 0, 3));
    d.ComboStaffel->setCurrentIndex(std::clamp(int(p.Starts), 0, 2));
    if (p.Beste > 0) {
        setze(d.CheckBeste, true, [&] { d.CheckBesteClick(); });
        d.Beste->setValue(p.Beste);
    } else {
        setze(d.CheckBeste, false, [&] { d.CheckBesteClick(); });
    }
    d.Minimum->setValue(p.Minimum);
    setze(d.CheckEintraege, p.AnzahlDerEintraege);
    setze(d.CheckAlleEintraege, p.AlleEintraege, [&] {
        if (d.CheckAlleEintraege->isChecked() && d.ComboAddition->currentIndex() != 1) d.AlleEintraegeHinweis();
    });
    setze(d.CheckSGSchluessel, p.SGSchluessel);
    setze(d.CheckVereine, p.NurSpezielleVereine);
    setze(d.CheckVerein, p.NachVereinenSortiert);
    setze(d.CheckVornameSeparat, p.VornameSeparat);
    setze(d.CheckAlleNamen, p.AlleNamen);
    for (int i = 0; i < 5; ++i) d.ComboSchluessel[size_t(i)]->setCurrentIndex(std::clamp(int(p.Schluessel[size_t(i)]), 0, 2));
    d.EditUeberschrift->setText(p.Ueberschrift.text());
    for (int i = 0; i < kRangSlots; ++i) d.WertungArray[size_t(i)] = p.WertungArray[size_t(i)];
    for (int wk = 1; wk <= 200; ++wk)
        for (int j = 1; j <= 99; ++j) d.WertungBeruecksichtigen[size_t(wk)][size_t(j)] = p.WertungBeruecksichtigen[size_t(99 * (wk - 1) + (j - 1))];
    if (p.HandicapKlasse > 0) {
        d.CheckHandicaps->setChecked(true);
        d.SpinHandicaps->setValue(p.HandicapKlasse);
    } else {
        d.SpinHandicaps->setValue(d.SpinHandicaps->minimum());
        d.CheckHandicaps->setChecked(false);
    }
    d.CheckHandicapsClick();
    ZeigeMeldung(QStringLiteral("Stammt dieses Profil aus anderen Ranglisten-Bereichen\n"
                                "( Ausdruck / Urkunden / Export )\n"
                                "so müssen evtl. zusätzliche Angaben gemacht werden !"),
                 1, 1, skOK, 0, 0, 0, 'W', 2, mrOK, false);
}

bool LoadRankingProfile(TRanglistenDlg& d) {
    const std::optional<ProfilWahl> w = waehleProfil(d.meet(), &d, ProfilDialogModus{});
    if (!w || w->index < 0) return false;
    const std::optional<RanglistenProfilSatz> p = gewaehltesProfil(d.meet(), *w);
    if (!p) return false;
    ApplyRankingProfile(d, *p);
    return true;
}

bool LoadRankingProfileByName(TRanglistenDlg& d, const QString& name) {
    const QString t = TrimBlanks(name.left(70));
    if (t == kKeinProfil) return false;
    for (const RanglistenProfilSatz& p : alleProfile(d.meet())) {
        if (TrimBlanks(p.Profilname.text()) != t) continue;
        // The event range must not rebuild the chosen events meanwhile.
        d.SperreWkBereich = true;
        ApplyRankingProfile(d, p);
        d.SetzeFarbe_GruppeWK();
        d.SetzeWertungsliste();
        if (d.Wertungsliste->count() > 0) d.Wertungsliste->setCurrentRow(d.Wertungsliste->count() - 1);
        d.SetzeSchalterProfilSpeichern();
        d.ComboStaffelChange();
        d.SperreWkBereich = false;
        return true;
    }
    zeigeFehler(textProfilNichtGeladen(t));
    return false;
}

void RunRankingProfileGroup(TRanglistenDlg& d, const QString& gruppe) {
    const QString g = gruppe.left(70);
    bool gefunden = false;
    for (const Profilgruppe& pg : leseProfilgruppen(d.meet().path(kRangProfilgruppenDatei))) {
        if (pg.Bezeichnung != g) continue;
        gefunden = true;
        for (const QString& eintrag : pg.profile) {
            const QString name = TrimBlanks(eintrag);
            if (name.isEmpty()) continue;
            // An entry without profile runs with the settings the dialog holds; one whose
            // profile is missing was reported and is not run with another profile's settings.
            if (name != kKeinProfil && !LoadRankingProfileByName(d, name)) continue;
            d.SchalterOKClick();
        }
    }
    if (!gefunden)
        zeigeFehler(QStringLiteral("Die Profilgruppe\n\n\"") + TrimBlanks(g) + QStringLiteral("\"\n\nkonnte nicht geladen werden !"));
}

std::optional<RanglistenProfilSatz> waehleRanglistenProfilFuerSprecher(Meet& meet, QWidget* parent) {
    ProfilDialogModus m;
    m.Sprecher = true;
    const std::optional<ProfilWahl> w = waehleProfil(meet, parent, m);
    if (!w || w->index < 0) return std::nullopt;
    return gewaehltesProfil(meet, *w);
}

} // namespace wellar
