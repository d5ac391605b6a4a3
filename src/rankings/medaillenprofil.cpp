#include "medaillenprofil.h"

#include "profildateien.h"
#include "ranglistenprofil.h"
#include "tausdruckmedaillenspiegel.h"
#include "tranglistenschluesseldlg.h"

#include "satzrueckschrieb.h"
#include "print/druckauftrag.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "namenswahl.h"
#include "meet.h"
#include "texte.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace wellar {

namespace {

constexpr int kSlots = 200;

RecordFile<SpiegelProfilSatz> profilDatei(const Meet& meet) { return meet.file<SpiegelProfilSatz>(kSpiegelProfileDat); }

std::vector<SpiegelProfilSatz> alleProfile(const Meet& meet) {
    const auto f = profilDatei(meet);
    return f.exists() ? f.readAll() : std::vector<SpiegelProfilSatz>{};
}

// Chooses the items of `liste` named by the stored texts; each stored text the list
// does not hold is reported.
template <int N>
void waehle(QListWidget* liste, const Arr<PStr<N>, kSlots>& texte, const QString& art) {
    {
        const QSignalBlocker b(liste);
        for (int i = 0; i < liste->count(); ++i) liste->item(i)->setSelected(false);
    }
    for (const PStr<N>& t : texte) {
        const QString text = t.trimmed();
        if (text.isEmpty()) continue;
        QListWidgetItem* gefunden = nullptr;
        for (int i = 0; i < liste->count() && !gefunden; ++i)
            if (TrimBlanks(liste->item(i)->text()) == text) gefunden = liste->item(i);
        if (gefunden) {
            const QSignalBlocker b(liste);
            gefunden->setSelected(true);
        } else {
            ZeigeMeldung(art + QStringLiteral("\n\n") + text + QStringLiteral("\n\nkann nicht ausgewählt werden !"), 1, 1, skOK, 0,
                         0, 0, 'E', 3, mrOK, false);
        }
    }
}

template <int N>
void fuelle(Arr<PStr<N>, kSlots>& felder, const QListWidget* liste, const QString& leer) {
    for (PStr<N>& s : felder) s.set(leer);
    for (int i = 0; i < liste->count() && i < kSlots; ++i)
        if (liste->item(i)->isSelected()) felder[size_t(i)].set(liste->item(i)->text().left(N));
}

} // namespace

SpiegelProfilSatz SpiegelProfilAusDialog(const TAusdruckMedaillenspiegel& d, const QString& name) {
    SpiegelProfilSatz p{};
    p.Profilname.set(name.left(40));
    fuelle(p.WkTexte, d.WKListe, QString(4, QLatin1Char(' ')));
    fuelle(p.WertungsTexte, d.Wertungsliste, QString(20, QLatin1Char(' ')));
    fuelle(p.JahrgangsTexte, d.Jahrgaenge, QString(4, QLatin1Char(' ')));
    p.Ueberschrift1.set(d.EditUeberschrift1->text().left(35));
    p.Ueberschrift2.set(d.EditUeberschrift2->text().left(35));
    p.Version.set(d.GruppeVersion->currentText().left(15));
    p.Maennlich = d.CheckMaennlich->isChecked();
    p.Weiblich = d.CheckWeiblich->isChecked();
    p.Mixed = d.CheckMixed->isChecked();
    p.Einzel = d.CheckEinzel->isChecked();
    p.Staffel = d.CheckStaffel->isChecked();
    p.SGSchluessel = d.CheckSGSchluessel->isChecked();
    p.BisPlatz = int16_t(d.CheckBisPlatz->isChecked() ? d.bisPlatz->value() : -1);
    p.KeineHandicaps = d.CheckKeineHandicaps->isChecked();
    p.NurHandicaps = d.CheckNurHandicaps->isChecked();
    return p;
}

bool SpeichereSpiegelProfil(const Meet& meet, int index, const SpiegelProfilSatz& p) {
    // Other workstations save and delete profiles meanwhile: a new one appended, an
    // overwritten one written where its name stands now.
    if (speichereUnterNamen(profilDatei(meet), index, p, [](const SpiegelProfilSatz& r) { return TrimBlanks(r.Profilname.text()); }) >= 0)
        return true;
    zeigeFehler(textProfilInzwischenGeloescht(p.Profilname.text()));
    return false;
}

void SetzeProfil(TAusdruckMedaillenspiegel& d, const SpiegelProfilSatz& p) {
    // 1.
    d.EditUeberschrift1->setText(p.Ueberschrift1.text());
    d.EditUeberschrift2->setText(p.Ueberschrift2.text());
    const std::pair<QCheckBox*, bool> filter[] = {{d.CheckMaennlich, p.Maennlich}, {d.CheckWeiblich, p.Weiblich},
                                                  {d.CheckMixed, p.Mixed},         {d.CheckEinzel, p.Einzel},
                                                  {d.CheckStaffel, p.Staffel}};
    for (const auto& [c, an] : filter) c->setChecked(an);
    d.CheckSGSchluessel->setChecked(p.SGSchluessel);
    d.CheckKeineHandicaps->setChecked(p.KeineHandicaps);
    d.CheckNurHandicaps->setChecked(p.NurHandicaps);
    // 2.
    d.bisPlatz->setValue(50);
    d.CheckBisPlatz->setChecked(false);
    if (int(p.BisPlatz) > 0) {
        d.CheckBisPlatz->setChecked(true);
        d.bisPlatz->setValue(int(p.BisPlatz));
    }
    // 3.
    const int v = d.GruppeVersion->findText(p.Version.text(), Qt::MatchExactly);
    if (v >= 0) {
        const QSignalBlocker b(d.GruppeVersion);
        d.GruppeVersion->setCurrentIndex(v);
    } else {
        ZeigeMeldung(QStringLiteral("Die Version\n\n") + p.Version.trimmed() + QStringLiteral("\n\nkann nicht ausgewählt werden !"), 1,
                     1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
    }
    d.GruppeVersionClick();
    // 4. Events by their texts, then the categories they offer.
    waehle(d.WKListe, p.WkTexte, QStringLiteral("Der Wettkampf"));
    d.SetzeWertungsliste();
    QApplication::processEvents();
    // 5.
    waehle(d.Wertungsliste, p.WertungsTexte, QStringLiteral("Die Wertung"));
    d.SetzeJahrgaenge();
    QApplication::processEvents();
    // 6.
    waehle(d.Jahrgaenge, p.JahrgangsTexte, QStringLiteral("Der Jahrgang"));
    d.SetzeSchalter();
    QApplication::processEvents();
}

bool LadeProfilAutomatisch(TAusdruckMedaillenspiegel& d, const QString& ProfilName) {
    const QString name = ProfilName.left(70);
    for (const SpiegelProfilSatz& p : alleProfile(d.meet())) {
        if (p.Profilname.text() != name) continue;
        SetzeProfil(d, p);
        return true;
    }
    return false;
}

void StarteProfilgruppe(TAusdruckMedaillenspiegel& d, const QString& ProfilGruppenName) {
    const QString g = ProfilGruppenName.left(70);
    bool gefunden = false;
    struct Frei {
        TAusdruckMedaillenspiegel& d;
        ~Frei() { d.DialogSchliessen = true; }
    } frei{d};
    for (const Profilgruppe& pg : leseProfilgruppen(d.meet().path(kSpiegelProfilgruppenDatei))) {
        if (pg.Bezeichnung != g) continue;
        gefunden = true;
        for (const QString& eintrag : pg.profile) {
            const QString name = TrimBlanks(eintrag);
            if (name.isEmpty()) continue;
            d.Erststart = false;
            // An entry without profile runs with the choices the dialog holds; one
            // whose profile is missing is reported and not run again with the
            // previous profile's choices.
            if (name != kKeinProfil && !LadeProfilAutomatisch(d, name)) {
                zeigeFehler(QStringLiteral("Das Profil\n\n\"") + name + QStringLiteral("\"\n\nkonnte nicht geladen werden !"));
                continue;
            }
            d.DialogSchliessen = false;
            d.SchalterOKClick();
            d.AbSeite->setValue(std::clamp(d.auftraege().kit().LastPrintedPageNumber + 1, 1, 999));
        }
    }
    if (!gefunden)
        zeigeFehler(QStringLiteral("Die Profilgruppe\n\n\"") + TrimBlanks(g) + QStringLiteral("\"\n\nkonnte nicht geladen werden !"));
}

void TAusdruckMedaillenspiegel::ProfilSpeichernClick() {
    ProfilDialogModus m;
    m.art = ProfilArt::Medaillenspiegel;
    m.speichern = true;
    const std::optional<ProfilWahl> w = waehleProfil(meet(), this, m);
    if (!w) return;
    SpeichereSpiegelProfil(meet(), w->neu ? -1 : w->index, SpiegelProfilAusDialog(*this, w->name));
}

void TAusdruckMedaillenspiegel::ProfilLadenClick() {
    ProfilDialogModus m;
    m.art = ProfilArt::Medaillenspiegel;
    const std::optional<ProfilWahl> w = waehleProfil(meet(), this, m);
    if (!w || w->index < 0) return;
    // Found by its name: another station may have deleted a profile before it meanwhile.
    const std::optional<SpiegelProfilSatz> p =
        waehleUnterNamen(alleProfile(meet()), w->index, w->name, [](const SpiegelProfilSatz& r) { return r.Profilname.text(); });
    if (p) SetzeProfil(*this, *p);
    else zeigeFehler(textProfilNichtGeladen(w->name));
}

void TAusdruckMedaillenspiegel::ProfilgruppePlanenClick() {
    if (medaillenspiegelHaken().profilgruppePlanen) medaillenspiegelHaken().profilgruppePlanen(*this);
    else zeigeHinweis(kNochNichtVerfuegbar);
}

void TAusdruckMedaillenspiegel::ProfilgruppeStartenClick() {
    ProfilDialogModus m;
    m.art = ProfilArt::Medaillenspiegel;
    m.gruppen = true;
    const std::optional<ProfilWahl> w = waehleProfil(meet(), this, m);
    if (!w || w->name.isEmpty()) return;
    const QString gruppe = w->name.left(70);
    StarteProfilgruppe(*this, gruppe);
    zeigeHinweis(QStringLiteral("Die Medaillen-Profilgruppe\n\n\" ") + TrimBlanks(gruppe) + QStringLiteral(" \"\n\nwurde ausgegeben."), 3);
}

} // namespace wellar
