#include "tsprechervordlg.h"
#include "eingabefelder.h"

#include "events/tdruckbegrenzung.h"
#include "events/twkauswahldialog.h"
#include "people/tclientpasswort.h"
#include "rankings/ranglistengruppen.h"
#include "rankings/tranglistenschluesseldlg.h"

#include "platform/laufwerk.h"

#include "benannt.h"
#include "context.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"
#include "wktitel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

void setzeFarbe(QWidget* w, const char* farbe) {
    w->setStyleSheet(QStringLiteral("QGroupBox, QLabel, QCheckBox { color: %1; }").arg(QString::fromLatin1(farbe)));
}

void anwenden(QCheckBox* c, const Kastenzustand& z) {
    if (!z.bleibt) c->setChecked(z.an);
    c->setEnabled(z.aktiv);
}

} // namespace

TSprecherVorDlg::TSprecherVorDlg(Meet& meet, const SprecherVorAufruf& aufruf, QWidget* parent)
    : QDialog(parent), meet_(&meet), aufruf_(aufruf) {
    setObjectName(QStringLiteral("SprecherVorDlg"));
    Passwort = aufruf.infoDesk ? aufruf.Passwort : QStringLiteral("####");
    InfoDeskMitDrucker = aufruf.infoDesk ? aufruf.InfoDeskMitDrucker : true;
    for (auto& z : WertungBeruecksichtigen) z.fill(true);
    WertungArray.fill(-1);
    aufbauen();
    verbinden();

    passwortAbfrage = [](QWidget* p) -> std::optional<QString> {
        TClientPasswort d(p);
        d.Scalieren();
        d.EingabeUeberschrift->setText(QStringLiteral("Passwort eingeben:"));
        d.Password->setMaxLength(20);
        d.Password->clear();
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.Password->text();
    };
    wkAuswahl = [this](QWidget* p, const WkAuswahlEingabe& e) -> std::optional<WkAuswahlErgebnis> {
        TWkAuswahlDialog d(*meet_, p);
        d.setzeEingabe(e);
        d.Scalieren();
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.ergebnis();
    };
    ranglistenProfil = [this](QWidget* p) { return waehleRanglistenProfilFuerSprecher(*meet_, p); };
    spiegelProfil = [this](QWidget* p) -> std::optional<SpiegelProfilSatz> {
        ProfilDialogModus m;
        m.art = ProfilArt::Medaillenspiegel;
        m.Sprecher = true;
        const std::optional<ProfilWahl> w = waehleProfil(*meet_, p, m);
        if (!w) return std::nullopt;
        return liesSpiegelProfil(*meet_, w->index, w->name);
    };
    wertungsUebersicht = [this](QWidget* p, SprecherWkFlags& wk, std::array<std::array<bool, 100>, 201>& wert) {
        RanglistenWertungen r;
        for (int i = 0; i <= kMaxWettkaempfe; ++i) {
            r.WkWahl[size_t(i)] = wk[size_t(i)];
            for (int j = 0; j <= kMaxWertungen; ++j) r.WertungBeruecksichtigen[size_t(i)][size_t(j)] = wert[size_t(i)][size_t(j)];
        }
        TDruckbegrenzung d(*meet_, UebersichtModus::RanglistenUebersicht, p, r);
        d.Scalieren();
        d.exec();
        // Taken over whatever the result.
        const RanglistenWertungen& neu = d.uebersicht().rangliste();
        for (int i = 0; i <= kMaxWettkaempfe; ++i) {
            wk[size_t(i)] = neu.WkWahl[size_t(i)];
            for (int j = 0; j <= kMaxWertungen; ++j) wert[size_t(i)][size_t(j)] = neu.WertungBeruecksichtigen[size_t(i)][size_t(j)];
        }
    };
}

TSprecherVorDlg::~TSprecherVorDlg() = default;

// ---------------------------------------------------------------- opening

void TSprecherVorDlg::Scalieren() {
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    if (aufruf_.infoDesk) {
        setWindowFlag(Qt::FramelessWindowHint, true);
        LabelInfoDesk->setVisible(true);
        setWindowTitle(QStringLiteral("ZUV-Wellar          Info-Desk"));
        HelpBtn->setVisible(false);
        RadioFernsteuerung->setVisible(false);
        GruppeVollbild->setEnabled(false);
        GruppeVollbild->setVisible(false);
    }
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    ui::Scalieren(this);
    Dialog_Breite = ui::skaliert(640);
    Dialog_Hoehe = ui::skaliert(480);
    const std::pair<QPushButton*, const char*> bilder[] = {{CancelBtn, "doorshut.bmp"},
                                                           {OKBtn, "show.bmp"},
                                                           {ProfilLaden, "open.bmp"},
                                                           {SpiegelProfilLaden, "open.bmp"},
                                                           {ProfilSpeichern, "disk.bmp"}};
    for (const auto& [knopf, name] : bilder) {
        const QString datei = ui::viewSizeDatei(QString::fromLatin1(name));
        if (!datei.isEmpty()) ui::ladeSchalterBild(knopf, datei);
    }
    if (freiwasser()) PrepareEntryTimeLimitsFile(*meet_);
}

void TSprecherVorDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (aktiviert_) return;
    try {
        FormActivate();
    } catch (const MeetIoError& err) {
        zeigeFehler(err.meldung());
        beenden_ = true;
        QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
    }
}

int TSprecherVorDlg::wkAnzahl() const { return meet_->anzahlWettkaempfe(); }

bool TSprecherVorDlg::freiwasser() const { return meet_->puffer().titel.Freiwasser; }

void TSprecherVorDlg::setzeWkSchrift(const char* farbe) { setzeFarbe(WkOptionen, farbe); }

void TSprecherVorDlg::FormActivate() {
    const Standardeinstellungen& st = meet_->ctx().standard;
    Sitzungsschalter& ss = sitzungsschalter();
    synchron_ = true;
    // 1.
    vonWK->clear();
    bisWK->clear();
    vonWK->addItems(meet_->listeWkFolge);
    bisWK->addItems(meet_->listeWkFolge);
    vonWK->setCurrentIndex(vonWK->count() > 0 ? 0 : -1);
    bisWK->setCurrentIndex(bisWK->count() - 1);
    synchron_ = false;
    // 2.
    CheckSGSchluessel->setChecked(st.StdSGSchluessel);
    CheckSGSchluessel2->setChecked(st.StdSGSchluessel);
    for (QCheckBox* c : {CheckVorname, CheckVornameME, CheckVornamePro}) c->setChecked(st.StdVornamenNachVorne);
    CheckStaffelalter->setChecked(st.StdStaffelalter);
    for (QCheckBox* c : {CheckAltersklasseMe, CheckAltersklasseM, CheckAltersklasseP}) c->setChecked(st.StdAltersklasse);
    CheckLapZeiten->setChecked(st.StdLAPZeiten && !freiwasser());
    CheckLapZeiten->setEnabled(!freiwasser());
    // 3.
    RadioPunkte->setChecked(true);
    ComboBeruecksichtigung->setCurrentIndex(13);
    // 4.
    platz_.vonPlatzChange(1);
    platz_.bisPlatzChange(std::clamp(int(st.StdRanglisteBisPlatz), 1, 100));
    synchron_ = true;
    ComboAddition->setCurrentIndex(0);
    ComboGeschlecht->setCurrentIndex(0);
    ComboStaffel->setCurrentIndex(0);
    for (QComboBox* c : ComboSchluessel) c->setCurrentIndex(0);
    synchron_ = false;
    CheckAlleEintraege->setText(QStringLiteral(" alle (") + QString::number(20) + QStringLiteral(") Einzelergebnisse"));
    besteMinimum_.ComboAdditionChange(0);
    besteMinimum_.CheckBesteClick(st.StdRanglisteNurBeste > 0);
    if (st.StdRanglisteNurBeste > 0) besteMinimum_.beste = std::clamp(int(st.StdRanglisteNurBeste), 1, 20);
    EditUeberschrift->setText(QStringLiteral("Rangliste"));
    zeigePlatz();
    zeigeBesteMinimum();
    // 5.
    CheckUhrzeit->setChecked(ss.CheckUhrzeitAusgabe);
    CheckUhrzeitClick();
    setzeAnfang(QStringLiteral(" 800"));
    LaufAnzahl->setChecked(ss.CheckAnzahlDerLaeufe);
    const VeranstaltungOptSatz vo = meet_->optionenSatz();
    EditLauf->setValue(vo.UhrzeitInterLauf);
    EditWK->setValue(vo.UhrzeitInterWK);
    ZeitSteuerelemente->setVisible(false);
    // 6.
    GruppeNummerierung->setCurrentIndex(0);
    // 7.
    for (QRadioButton* r : {RadioName, RadioME, RadioST, RadioPro, RadioMelde}) r->setEnabled(true);
    RadioName->setChecked(true);
    RadioSortiertName->setChecked(true);
    for (QCheckBox* c : {CheckAbmeldung, CheckMeldezeit, CheckZeiten, CheckPunkte, AlleNamen}) c->setChecked(false);
    for (QCheckBox* c : {CheckAbmeldung, CheckMeldezeit, CheckZeiten, CheckPunkte}) c->setEnabled(false);
    TeilnehmerVersionClick(0);
    CheckStartnummern->setVisible(freiwasser());
    CheckZeiten->setVisible(!freiwasser());
    CheckPunkte->setVisible(!freiwasser());
    CheckTLUhrzeit->setVisible(!freiwasser());
    // 8.
    meet_->puffer().titel = meet_->titelSatz();
    // 9.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboAddition, ComboStaffel, CheckWK, CheckVorlauf, CheckBeste}) w->setEnabled(true);
    setzeFarbe(BesteText, "black");
    // 10.-12. The kinds this meet and workstation offer.
    ListenartKontext k;
    k.mannschaft = meet_->puffer().titel.DMSVeranstaltung;
    k.wkAnzahl = wkAnzahl();
    k.freiwasser = freiwasser();
    k.ranglisteDruckbar = aufruf_.ranglisteDruckbar;
    k.teilnehmerDruckbar = aufruf_.teilnehmerDruckbar;
    k.infoDesk = aufruf_.infoDesk;
    k.infoDeskListen = aufruf_.infoDeskListen;
    angebot_ = angeboteneListenarten(k);
    {
        const QSignalBlocker b(ComboListenart);
        ComboListenart->clear();
        for (const QString& t : angebot_.items) ComboListenart->addItem(t);
        ComboListenart->setCurrentIndex(angebot_.startIndex);
    }
    if (angebot_.rangZeitStaffelFest) {
        synchron_ = true;
        ComboAddition->setCurrentIndex(1);
        ComboStaffel->setCurrentIndex(1);
        synchron_ = false;
        besteMinimum_.ComboAdditionChange(1);
        for (QWidget* w : std::initializer_list<QWidget*>{ComboAddition, ComboStaffel, CheckWK, CheckVorlauf, CheckBeste})
            w->setEnabled(false);
        setzeFarbe(BesteText, "grey");
        zeigeBesteMinimum();
    }
    aktiviert_ = true;
    // 13.
    ComboListenartChange();
    // 15.
    if (Erststart) {
        SetzeWKBereich();
        Vereinsliste->clear();
        const auto vd = meet_->vereineDatei();
        const std::vector<Vereinssatz> vereine = vd.exists() ? vd.readAll() : std::vector<Vereinssatz>{};
        for (size_t n = 1; n < vereine.size(); ++n) {
            const Vereinssatz& v = vereine[n];
            if (v.Archiv.text().startsWith(QStringLiteral("........"))) continue;
            Vereinsliste->addItem(v.Bezeichnung.text().trimmed() + v.SGSchluessel.text() + QLatin1Char('\t') + QString::number(n));
        }
        GruppeVersionClick();
        Erststart = false;
    }
    // 16.
    if (!aufruf_.infoDesk) InfoDeskMitDrucker = true;
    // 17.
    GruppeVersionItemIndex = GruppeVersion->currentIndex();
    GruppeOK->setFocus();
    // 18. The heat division stays unoffered: choosing the list hides it again.
    CheckStaffelteilnehmerMe->setVisible(freiwasser());
    SortiertNachStartNummer->setVisible(freiwasser());
    // 19.
    CheckUhrzeitME->setVisible(true);
    CheckUhrzeitME->setChecked(ss.CheckUhrzeitAusgabe);
    CheckKurzeVereinsnamen->setChecked(ss.CheckKurzeVereinsnamen);
    // 20.
    ComboListenartChange();
}

// ---------------------------------------------------------------- list kinds

void TSprecherVorDlg::ComboListenartChange() {
    const int index = ComboListenart->currentIndex();
    WkOptionen->setEnabled(true);
    setzeWkSchrift("black");
    rangGesperrt_ = false;
    FreiwasserMeldeergebnis = false;
    SetzeWKBereich();

    const std::array<QWidget*, kListenarten> panels{MeldungslisteOptionen, MeldeergebnisOptionen, ProtokollOptionen,
                                                    RanglistOptionen,      nullptr,               MeldungenOptionen,
                                                    PunktestandOptionen,   MedaillenOptionen,     TeilnehmerlisteOptionen,
                                                    WkFolgeOptionen};
    Liste = listeBuchstabe(angebot_, index, freiwasser());
    for (QWidget* p : panels)
        if (p) p->setVisible(false);
    if (Liste == '?') {
        WkOptionen->setVisible(false);
        CheckBoxWkEinzeln->setVisible(false);
    } else {
        int panel = index;
        if (index == 1 && freiwasser()) {
            FreiwasserMeldeergebnis = true;
            GruppeJahrgaenge->setCurrentIndex(0);
            GruppeJahrgaenge->setVisible(false);
            CheckHandicapTrennungME->setChecked(false);
            CheckHandicapTrennungME->setVisible(false);
            CheckTrennung->setChecked(false);
            CheckTrennung->setVisible(false);
            panel = 0;
        } else if (index == 0) {
            GruppeJahrgaenge->setVisible(true);
            CheckHandicapTrennungME->setVisible(true);
            CheckTrennung->setVisible(true);
        }
        // The common steps of every kind.
        if (panels[size_t(panel)]) panels[size_t(panel)]->setVisible(true);
        WkOptionen->setVisible(Liste != 'D');
        const bool bis = QByteArray("REZUTW").contains(Liste);
        LabelBisWK->setVisible(bis);
        bisWK->setVisible(bis);
        LabelVonWK->setEnabled(Liste != 'U');
        vonWK->setEnabled(Liste != 'U');
        CheckBoxWkEinzeln->setVisible(Liste == 'U');
        switch (Liste) {
        case 'M': {
            const bool fest = meet_->ctx().netzwerkPresse || aufruf_.infoDesk;
            GruppeNummerierung->setCurrentIndex(fest ? 1 : 0);
            GruppeNummerierung->setEnabled(!fest);
            CheckLaufeinteilung->setChecked(false);
            CheckLaufeinteilung->setVisible(false);
            break;
        }
        case 'P': {
            RahmenAchtung->setVisible(false);
            // One listing of the meet folder instead of a probe per event.
            const QDir ordner = QFileInfo(meet_->path(QStringLiteral("WkTitel.Dat"))).absoluteDir();
            QSet<QString> namen;
            for (const QString& n : ordner.entryList(QDir::Files)) namen.insert(n.toLower());
            for (int i = 1; i <= vonWK->count(); ++i)
                if (namen.contains(Meet::eventFileName(QStringLiteral("testprot."), i))) {
                    RahmenAchtung->setVisible(true);
                    break;
                }
            break;
        }
        case 'R':
            RadioRanglisteClick();
            break;
        case 'Z':
            for (QCheckBox* c : {CheckAktive, CheckMeldungen, CheckSortiertNachOrt, CheckKurzeVereinsnamenZahl}) c->setChecked(false);
            break;
        case 'U':
            synchron_ = true;
            vonWK->setCurrentIndex(vonWK->count() > 0 ? 0 : -1);
            synchron_ = false;
            CheckBoxWkEinzelnClick();
            break;
        case 'D':
            if (!medaillen_) medaillen_ = std::make_unique<SprecherMedaillenListen>(*meet_);
            uebernimmMedaillenAuswahl();
            medaillen_->RadioMedaillenClick(meet_->listeWkFolge);
            zeigeMedaillenListen();
            break;
        default:
            break;
        }
    }
    GruppeOptionen->setVisible(Liste != '?');

    // Club marks.
    ComboSGSchluessel->setVisible(false);
    const bool stdSG = meet_->ctx().standard.StdSGSchluessel;
    if (index >= 0 && index <= 2) {
        CheckSGSchluessel->setChecked(false);
        CheckSGSchluessel->setEnabled(false);
        CheckSGSchluessel->setVisible(false);
        ComboSGSchluessel->setVisible(true);
        ComboSGSchluessel->setCurrentIndex(stdSG ? 1 : 0);
        ComboSGSchluessel->setProperty("Tag", stdSG ? 1 : 0);
    } else if (index == 8) {
        CheckSGSchluessel->setVisible(true);
        CheckSGSchluessel->setChecked(true);
        CheckSGSchluessel->setEnabled(false);
    } else if (index == 9) {
        CheckSGSchluessel->setChecked(false);
        CheckSGSchluessel->setEnabled(false);
        CheckSGSchluessel->setVisible(false);
    } else {
        CheckSGSchluessel->setVisible(true);
        CheckSGSchluessel->setChecked(stdSG);
        CheckSGSchluessel->setEnabled(true);
    }
    okFreigeben();
}

void TSprecherVorDlg::okFreigeben() {
    bool an = Liste != '?';
    if (Liste == 'R' && rangGesperrt_) an = false;
    if (Liste == 'T' && Vereinsliste->currentRow() < 0) an = false;
    if (Liste == 'D' && medaillen_ && !medaillen_->okErlaubt()) an = false;
    OKBtn->setEnabled(an);
}

void TSprecherVorDlg::RadioRanglisteClick() {
    const Standardeinstellungen& st = meet_->ctx().standard;
    WertungArray = ladeWertungArray(*meet_);
    synchron_ = true;
    vonWK->setCurrentIndex(vonWK->count() > 0 ? 0 : -1);
    bisWK->setCurrentIndex(bisWK->count() - 1);
    synchron_ = false;
    SetzeWKBereich();
    CheckVorlauf->setChecked(false);
    platz_.vonPlatzChange(1);
    platz_.bisPlatzChange(std::clamp(int(st.StdRanglisteBisPlatz), 1, 100));
    synchron_ = true;
    if (ComboAddition->isEnabled()) ComboAddition->setCurrentIndex(0);
    if (ComboStaffel->isEnabled()) ComboStaffel->setCurrentIndex(0);
    ComboGeschlecht->setCurrentIndex(0);
    for (QComboBox* c : ComboSchluessel) c->setCurrentIndex(0);
    synchron_ = false;
    besteMinimum_.ComboAdditionChange(ComboAddition->currentIndex());
    besteMinimum_.CheckBesteClick(st.StdRanglisteNurBeste > 0);
    if (st.StdRanglisteNurBeste > 0) besteMinimum_.beste = std::clamp(int(st.StdRanglisteNurBeste), 1, 20);
    besteMinimum_.minimum = 1;
    if (besteMinimum_.zeitAddition && besteMinimum_.checkBeste) besteMinimum_.minimum = besteMinimum_.beste;
    CheckBeste->setVisible(true);
    BesteText->setVisible(true);
    EditUeberschrift->setText(QStringLiteral("Rangliste"));
    RanglistOptionen->setEnabled(true);
    zeigePlatz();
    zeigeBesteMinimum();
    setzeRangSperre();
}

void TSprecherVorDlg::setzeRangSperre() {
    const ProgramContext& ctx = meet_->ctx();
    rangGesperrt_ = ranglisteGesperrt(aufruf_.infoDesk, istNetzlaufwerk(ctx.dataFolder), ctx.fullAccess);
    const bool frei = !rangGesperrt_;
    WkOptionen->setEnabled(frei);
    setzeWkSchrift(frei ? "black" : "grey");
    setzeFarbe(RanglistOptionen, frei ? "black" : "grey");
    if (rangGesperrt_) {
        for (QWidget* w : std::initializer_list<QWidget*>{vonPlatz, bisPlatz, ComboAddition, ComboGeschlecht, ComboStaffel, CheckWK,
                                                           CheckVorlauf, CheckEintraege, CheckBeste, Beste, CheckMinimum, Minimum,
                                                           EditUeberschrift, ProfilSpeichern})
            w->setEnabled(false);
        for (QComboBox* c : ComboSchluessel) c->setEnabled(false);
        ProfilLaden->setEnabled(true);
        setzeFarbe(ProfilLaden, "black");
    }
}

void TSprecherVorDlg::zeigePlatz() {
    synchron_ = true;
    vonPlatz->setRange(platz_.von.min, platz_.von.max);
    vonPlatz->setValue(platz_.von.wert);
    vonPlatz->setEnabled(platz_.von.aktiv && !rangGesperrt_);
    bisPlatz->setRange(platz_.bis.min, platz_.bis.max);
    bisPlatz->setValue(platz_.bis.wert);
    bisPlatz->setEnabled(platz_.bis.aktiv && !rangGesperrt_);
    synchron_ = false;
}

void TSprecherVorDlg::zeigeBesteMinimum() {
    synchron_ = true;
    CheckBeste->setChecked(besteMinimum_.checkBeste);
    Beste->setValue(besteMinimum_.beste);
    Beste->setVisible(besteMinimum_.besteSichtbar);
    Minimum->setValue(besteMinimum_.minimum);
    if (!rangGesperrt_) {
        CheckMinimum->setEnabled(besteMinimum_.minimumAktiv);
        Minimum->setEnabled(besteMinimum_.minimumAktiv);
    }
    setzeFarbe(MinimumText, besteMinimum_.minimumAktiv ? "black" : "grey");
    synchron_ = false;
}

// ---------------------------------------------------------------- event range

void TSprecherVorDlg::SetzeWKBereich() {
    wellar::SetzeWKBereich(WkWahl, vonWK->currentIndex() + 1, bisWK->currentIndex() + 1);
    setzeWkSchrift("black");
}

bool TSprecherVorDlg::CheckWkChecked() const {
    return wellar::CheckWkChecked(WkWahl, vonWK->currentIndex() + 1, bisWK->currentIndex() + 1);
}

void TSprecherVorDlg::vonWKChange() {
    if (bisWK->currentIndex() < vonWK->currentIndex()) {
        synchron_ = true;
        bisWK->setCurrentIndex(vonWK->currentIndex());
        synchron_ = false;
    }
    if (Liste == 'S') SetzeAbschnittBeginnZeit();
}

void TSprecherVorDlg::bisWKChange() {
    if (bisWK->currentIndex() < vonWK->currentIndex()) {
        synchron_ = true;
        vonWK->setCurrentIndex(bisWK->currentIndex());
        synchron_ = false;
    }
    vonWK->setEnabled(ComboListenart->currentIndex() != 6);
    SetzeWKBereich();
}

void TSprecherVorDlg::CheckBoxWkEinzelnClick() {
    const bool an = CheckBoxWkEinzeln->isChecked();
    if (an) {
        synchron_ = true;
        bisWK->setCurrentIndex(bisWK->count() - 1);
        synchron_ = false;
        RadioFernsteuerung->setCurrentIndex(0);
    } else {
        EditUeberschriftPkt->setText(QStringLiteral("Ergebnis nach Wettkampf"));
    }
    bisWK->setEnabled(!an);
    LabelBisWK->setEnabled(!an);
    LabelUeberschriftPkt->setEnabled(an);
    EditUeberschriftPkt->setEnabled(an);
    RadioFernsteuerung->setEnabled(!an);
}

// ---------------------------------------------------------------- clock

void TSprecherVorDlg::CheckUhrzeitClick() {
    const bool an = CheckUhrzeit->isChecked();
    sitzungsschalter().CheckUhrzeitAusgabe = an;
    CheckUhrzeitME->setChecked(an);
    CheckUhrzeitWieZuletzt->setVisible(an);
    if (aufruf_.meldeergebnisDruckbar) CheckUhrzeitWieZuletzt->setChecked(true);
    CheckUhrzeitWieZuletzt->setEnabled(aufruf_.meldeergebnisDruckbar);
    if (aufruf_.infoDesk) {
        CheckUhrzeitWieZuletzt->setChecked(true);
        CheckUhrzeitWieZuletzt->setEnabled(false);
    }
    ZeitEinzeln->setChecked(false);
    ZeitAutomatisch->setChecked(true);
    const bool wieZuletzt = CheckUhrzeitWieZuletzt->isChecked();
    ZeitSteuerelemente->setVisible(an && CheckUhrzeitWieZuletzt->isEnabled() && !wieZuletzt);
    LabelEditWK1->setVisible(true);
    LabelEditWK2->setVisible(true);
    EditWK->setVisible(true);
    if (!wieZuletzt) {
        setzeAnfang(QStringLiteral(" 800"));
        EditLauf->setValue(30);
        EditWK->setValue(90);
        SetzeAbschnittBeginnZeit();
    } else {
        const ME_Start_Satz s = liesMEStart(*meet_, vonWK->currentIndex() + 1);
        setzeAnfang(anfangAusStartzeit(s.Startzeit.text()));
        EditLauf->setValue(s.PauseLauf);
        EditWK->setValue(90);
    }
}

void TSprecherVorDlg::CheckUhrzeitWieZuletztClick() {
    const bool an = CheckUhrzeitWieZuletzt->isChecked();
    ZeitEinzeln->setChecked(false);
    ZeitAutomatisch->setChecked(true);
    ZeitSteuerelemente->setVisible(!an);
    LabelEditWK1->setVisible(true);
    LabelEditWK2->setVisible(true);
    EditWK->setVisible(true);
    const UhrFelder f = uhrWieZuletztFelder(*meet_, vonWK->currentIndex() + 1, an);
    setzeAnfang(f.EditAnfang);
    EditLauf->setValue(f.EditLauf);
    EditWK->setValue(f.EditWK);
    if (!an) SetzeAbschnittBeginnZeit();
}

void TSprecherVorDlg::ZeitAutomatischClick() {
    EditWK->setValue(meet_->optionenSatz().UhrzeitInterWK);
    EditWK->setVisible(true);
    LabelEditWK1->setVisible(true);
    LabelEditWK2->setVisible(true);
}

void TSprecherVorDlg::ZeitEinzelnClick() {
    EditWK->setValue(meet_->optionenSatz().UhrzeitInterWK);
    EditWK->setVisible(false);
    LabelEditWK1->setVisible(false);
    LabelEditWK2->setVisible(false);
}

// The field shows hours and minutes under its mask; the clock takes their four
// places without the colon (" 800" for 8:00), as the stored start times have them.
void TSprecherVorDlg::setzeAnfang(const QString& vierStellen) {
    const QString t = vierStellen.leftJustified(4, QLatin1Char(' '));
    EditAnfang->setText(QStringLiteral("%1:%2").arg(t.left(2).trimmed().toInt(), 2, 10, QLatin1Char('0')).arg(t.mid(2, 2).trimmed().toInt(), 2, 10, QLatin1Char('0')));
}

QString TSprecherVorDlg::anfang() const {
    const QString text = EditAnfang->angezeigterMaskentext();
    const auto t = ui::uhrzeitAusText(text);
    if (!t) return QString(text).remove(QLatin1Char(':')).leftJustified(4, QLatin1Char(' ')).left(4);
    return QStringLiteral("%1%2").arg(t->hour(), 2, 10, QLatin1Char(' ')).arg(t->minute(), 2, 10, QLatin1Char('0'));
}

void TSprecherVorDlg::SetzeAbschnittBeginnZeit() {
    EditAnfang->setStyleSheet(QString());
    const auto b = wellar::SetzeAbschnittBeginnZeit(*meet_, vonWK->currentIndex() + 1);
    if (!b) return;
    setzeAnfang(b->anfang);
    if (b->nachEnde) EditAnfang->setStyleSheet(QStringLiteral("background-color: #90EE90;"));
}

// ---------------------------------------------------------------- ranking

void TSprecherVorDlg::ProfilLadenClick() {
    if (!LoadAnnouncerRankingProfile()) return;
    if (CheckWkChecked()) setzeWkSchrift("red");
    else setzeWkSchrift(rangGesperrt_ ? "grey" : "black");
    if (medaillen_) {
        uebernimmMedaillenAuswahl();
        medaillen_->SetzeWertungsliste();
        zeigeMedaillenListen();
    }
    // A loaded profile ends the lock; the options stay as they are.
    rangGesperrt_ = false;
    OKBtn->setEnabled(true);
}

bool TSprecherVorDlg::LoadAnnouncerRankingProfile() {
    const std::optional<RanglistenProfilSatz> p = ranglistenProfil ? ranglistenProfil(this) : std::nullopt;
    if (!p) return false;
    SprecherRanglistenWahl w;
    w.WertungArray = WertungArray;
    RanglistenProfilUebernehmen(*p, w);
    synchron_ = true;
    vonWK->setCurrentIndex(std::clamp(w.vonWK, 0, std::max(vonWK->count() - 1, 0)));
    bisWK->setCurrentIndex(std::clamp(w.bisWK, 0, std::max(bisWK->count() - 1, 0)));
    synchron_ = false;
    WkWahl = w.WkWahl;
    CheckVorlauf->setChecked(w.CheckVorlauf);
    platz_.vonPlatzChange(w.vonPlatz);
    platz_.bisPlatzChange(w.bisPlatz);
    CheckNachEintraegenSteigend->setChecked(w.CheckNachEintraegenSteigend);
    CheckNachEintraegenSinkend->setChecked(w.CheckNachEintraegenSinkend);
    CheckNurStatusA->setChecked(w.CheckNurStatusA);
    CheckUmgekehrteReihenfolge->setChecked(w.CheckUmgekehrteReihenfolge);
    synchron_ = true;
    ComboAddition->setCurrentIndex(std::clamp(w.ComboAddition, 0, 1));
    ComboGeschlecht->setCurrentIndex(std::clamp(w.ComboGeschlecht, 0, 3));
    ComboStaffel->setCurrentIndex(std::clamp(w.ComboStaffel, 0, 2));
    for (size_t i = 0; i < 5; ++i) ComboSchluessel[i]->setCurrentIndex(std::clamp(w.ComboSchluessel[i], 0, 2));
    synchron_ = false;
    besteMinimum_.zeitAddition = ComboAddition->currentIndex() == 1;
    besteMinimum_.CheckBesteClick(w.CheckBeste);
    if (w.CheckBeste) besteMinimum_.BesteChange(w.Beste);
    besteMinimum_.minimum = std::clamp(w.Minimum, 1, 20);
    CheckEintraege->setChecked(w.CheckEintraege);
    CheckAlleEintraege->setChecked(w.CheckAlleEintraege);
    CheckSGSchluessel->setChecked(w.CheckSGSchluessel);
    EditUeberschrift->setText(w.EditUeberschrift);
    WertungArray = w.WertungArray;
    WertungBeruecksichtigen = w.WertungBeruecksichtigen;
    CheckHandicapsRL->setChecked(w.CheckHandicapsRL);
    SpinHandicapsRL->setValue(w.SpinHandicapsRL);
    SpinHandicapsRL->setVisible(w.CheckHandicapsRL);
    zeigePlatz();
    zeigeBesteMinimum();
    return true;
}

void TSprecherVorDlg::ProfilSpeichernClick() {
    zeigeHinweis(QStringLiteral("Zum Speichern von Ranglisten-Profilen\nbenutzen Sie bitte die Menüpunkte\n"
                                "\"Ausdruck der Rangliste\",\n\"Urkunden aus der Rangliste\" oder\n\"Export der Rangliste\" !"),
                 3);
}

void TSprecherVorDlg::CheckWKClick() {
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::Pressebildschirm;
    e.vonWK = vonWK->currentIndex();
    e.bisWK = bisWK->currentIndex();
    e.WkWahl = WkWahl;
    QStringList memo = standardMemo(e);
    while (memo.size() < 2) memo << QString();
    memo[1] = QStringLiteral("für die Rangliste berücksichtigt.");
    e.memo = memo;
    if (wkAuswahl)
        if (const auto r = wkAuswahl(this, e)) WkWahl = r->WkWahl;
    setzeWkSchrift(CheckWkChecked() ? "red" : "black");
}

void TSprecherVorDlg::CheckWertungenClick() {
    if (wertungsUebersicht) wertungsUebersicht(this, WkWahl, WertungBeruecksichtigen);
}

// ---------------------------------------------------------------- medal table

void TSprecherVorDlg::uebernimmMedaillenAuswahl() {
    if (!medaillen_) return;
    auto lies = [](QListWidget* lw, AuswahlListe& l) {
        if (lw->count() != int(l.size())) return;
        for (int i = 0; i < lw->count(); ++i) l[size_t(i)].gewaehlt = lw->item(i)->isSelected();
    };
    lies(WKListe, medaillen_->WKListe);
    lies(Wertungsliste, medaillen_->Wertungsliste);
    lies(Jahrgaenge, medaillen_->Jahrgaenge);
    medaillen_->CheckMaennlich = CheckMaennlich->isChecked();
    medaillen_->CheckWeiblich = CheckWeiblich->isChecked();
    medaillen_->CheckMixed = CheckMixed->isChecked();
    medaillen_->CheckEinzel = CheckEinzel->isChecked();
    medaillen_->CheckStaffel = CheckStaffel->isChecked();
}

void TSprecherVorDlg::zeigeMedaillenListen() {
    if (!medaillen_) return;
    synchron_ = true;
    auto zeige = [](QListWidget* lw, const AuswahlListe& l) {
        const QSignalBlocker b(lw);
        lw->clear();
        for (const AuswahlZeile& z : l) {
            lw->addItem(z.text);
            lw->item(lw->count() - 1)->setSelected(z.gewaehlt);
        }
        if (lw->count() > 0) lw->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    };
    zeige(WKListe, medaillen_->WKListe);
    zeige(Wertungsliste, medaillen_->Wertungsliste);
    zeige(Jahrgaenge, medaillen_->Jahrgaenge);
    CheckMaennlich->setChecked(medaillen_->CheckMaennlich);
    CheckWeiblich->setChecked(medaillen_->CheckWeiblich);
    CheckMixed->setChecked(medaillen_->CheckMixed);
    CheckEinzel->setChecked(medaillen_->CheckEinzel);
    CheckStaffel->setChecked(medaillen_->CheckStaffel);
    AnzeigeWK->setText(auswahlAnzeige(medaillen_->WKListe));
    AnzeigeW->setText(auswahlAnzeige(medaillen_->Wertungsliste));
    AnzeigeJ->setText(auswahlAnzeige(medaillen_->Jahrgaenge));
    const bool wertungen = !medaillen_->Wertungsliste.empty();
    SchalterAlleWertungen->setEnabled(wertungen);
    SchalterKeineWertungen->setEnabled(wertungen);
    synchron_ = false;
    if (Liste == 'D') okFreigeben();
}

void TSprecherVorDlg::GruppeVersionClick() {
    GruppeVersionItemIndex = GruppeVersion->currentIndex();
    const bool aktive = GruppeVersionItemIndex == 1;
    CheckBisPlatz->setEnabled(aktive);
    if (!aktive) CheckBisPlatz->setChecked(false);
    SpinBisPlatz->setVisible(CheckBisPlatz->isChecked());
}

void TSprecherVorDlg::SpiegelProfilLadenClick() {
    const std::optional<SpiegelProfilSatz> p = spiegelProfil ? spiegelProfil(this) : std::nullopt;
    if (!p) return;
    if (!medaillen_) medaillen_ = std::make_unique<SprecherMedaillenListen>(*meet_);
    uebernimmMedaillenAuswahl();
    QStringList versionen;
    for (int i = 0; i < GruppeVersion->count(); ++i) versionen << GruppeVersion->itemText(i);
    const SpiegelProfilWerte w = SpiegelProfilAnwenden(*medaillen_, *p, versionen, GruppeVersion->currentIndex());
    CheckSGSchluessel2->setChecked(w.CheckSGSchluessel2);
    CheckKeineHandicaps->setChecked(w.CheckKeineHandicaps);
    CheckNurHandicaps->setChecked(w.CheckNurHandicaps);
    CheckBisPlatz->setChecked(w.CheckBisPlatz);
    SpinBisPlatz->setValue(w.SpinBisPlatz);
    {
        const QSignalBlocker b(GruppeVersion);
        GruppeVersion->setCurrentIndex(w.GruppeVersion);
    }
    // The version's rule after the place limit: " Vereine" unticks it.
    const bool bisPlatzGewaehlt = CheckBisPlatz->isChecked();
    GruppeVersionClick();
    if (GruppeVersionItemIndex == 1) CheckBisPlatz->setChecked(bisPlatzGewaehlt);
    SpinBisPlatz->setVisible(CheckBisPlatz->isChecked());
    zeigeMedaillenListen();
}

// ---------------------------------------------------------------- participants

void TSprecherVorDlg::TeilnehmerVersionClick(int radio) {
    const TeilnehmerSchalter t = teilnehmerVersion(radio, freiwasser());
    anwenden(CheckAbmeldung, t.abmeldungMeldezeit);
    anwenden(CheckMeldezeit, t.abmeldungMeldezeit);
    anwenden(CheckTLUhrzeit, t.uhrzeit);
    anwenden(CheckTLStaffelteilnehmer, t.staffel);
    anwenden(CheckStartnummern, t.startnummern);
    anwenden(CheckZeiten, t.zeitenPunkte);
    anwenden(CheckPunkte, t.zeitenPunkte);
    anwenden(CheckHandicapsTL, t.handicapsRang);
    anwenden(CheckRangSchluesselTL, t.handicapsRang);
    anwenden(AlleNamen, t.alleNamen);
    vonWK->setEnabled(true);
    bisWK->setEnabled(true);
    AlleNamenClick();
}

void TSprecherVorDlg::AlleNamenClick() {
    if (AlleNamen->isChecked()) {
        synchron_ = true;
        vonWK->setCurrentIndex(vonWK->count() > 0 ? 0 : -1);
        bisWK->setCurrentIndex(bisWK->count() - 1);
        synchron_ = false;
        WkOptionen->setEnabled(false);
        setzeWkSchrift("grey");
    } else {
        WkOptionen->setEnabled(true);
        setzeWkSchrift("black");
    }
}

// ---------------------------------------------------------------- "&Zeigen"

bool TSprecherVorDlg::anfrageSchreiben(AnnouncerOptions& o) {
    const bool ansager = !aufruf_.infoDesk;
    const QString handicapHinweis =
        QStringLiteral("Die Namen können u.U. von den Handicaps überdeckt\nund damit unleserlich sein !");
    // 1. Hints; the right-click hints once per opening.
    if (Liste == 'M' && CheckHandicapsME->isChecked()) zeigeHinweis(handicapHinweis, 3);
    if (Liste == 'P' && ansager && (HinweisTag == 0 || HinweisTag == 2)) {
        zeigeHinweis(QStringLiteral("Mit der rechten Maustaste auf \"1.\"\nkönnen Sie die einzelnen Wertungen (als vorgelesen) markieren."), 3);
        HinweisTag += 1;
    }
    if (Liste == 'S') {
        if (CheckHandicaps->isChecked()) zeigeHinweis(handicapHinweis, 3);
        if (ansager && HinweisTag < 2) {
            zeigeHinweis(QStringLiteral("Mit der rechten Maustaste auf \"Lauf X\"\nkönnen Sie die einzelnen Läufe (als vorgelesen) markieren."), 3);
            HinweisTag += 2;
        }
    }
    // 2.
    const int von = vonWK->currentIndex() + 1;
    const int bis = bisWK->currentIndex() + 1;
    // 4.
    // The outputs follow the main window's anonymous mode.
    meet_->ctx().anonymAusgabe = sitzungsschalter().anonymModus || aufruf_.anonym;

    // Every option the pages read.
    o.Liste = Liste;
    o.FreiwasserMeldeergebnis = FreiwasserMeldeergebnis;
    o.InfoDesk = aufruf_.infoDesk;
    o.InfoDeskMitDrucker = InfoDeskMitDrucker;
    o.Erststart = Erststart;
    o.Dialog_Breite = Dialog_Breite;
    o.Dialog_Hoehe = Dialog_Hoehe;
    o.CheckRekordeME = CheckRekordeME->isChecked();
    o.CheckUhrzeitME = CheckUhrzeitME->isChecked();
    o.CheckHandicapTrennungME = CheckHandicapTrennungME->isChecked();
    o.GruppeJahrgaenge = GruppeJahrgaenge->currentIndex();
    o.CheckAbmeldungenSeparat = CheckAbmeldungenSeparat->isChecked();
    o.SpinHandicapME = SpinHandicapME->value();
    o.GruppeNummerierung = GruppeNummerierung->currentIndex();
    o.CheckLaufeinteilung = CheckLaufeinteilung->isChecked() && !CheckLaufeinteilung->isHidden();
    o.SortiertNachStartNummer = SortiertNachStartNummer->isChecked() && !SortiertNachStartNummer->isHidden();
    o.CheckTrennung = CheckTrennung->isChecked();
    o.SpinTrennung = SpinTrennung->value();
    o.EditTrennung = EditTrennung->text();
    o.CheckKurzeVereinsnamenME = CheckKurzeVereinsnamenME->isChecked();
    o.CheckStaffelteilnehmerMe = CheckStaffelteilnehmerMe->isChecked();
    o.CheckAltersklasseMe = CheckAltersklasseMe->isChecked();
    o.CheckHandicapsME = CheckHandicapsME->isChecked();
    o.CheckRekordeST = CheckRekordeST->isChecked();
    o.CheckStaffelteilnehmer = CheckStaffelteilnehmer->isChecked();
    o.CheckAbmeldungenST = CheckAbmeldungenST->isChecked();
    o.Seitenumbruch = Seitenumbruch->isChecked();
    o.LaufAnzahl = LaufAnzahl->isChecked();
    o.CheckMeldezeiten = CheckMeldezeiten->isChecked();
    o.CheckKurzeVereinsnamen = CheckKurzeVereinsnamen->isChecked();
    o.CheckKurzeVereinsnamenZahl = CheckKurzeVereinsnamenZahl->isChecked();
    o.CheckLSVKuerzel = CheckLSVKuerzel->isChecked();
    o.CheckVorlaufBeachten = CheckVorlaufBeachten->isChecked();
    o.CheckAbmeldungen = CheckAbmeldungen->isChecked();
    o.ComboSGSchluessel = ComboSGSchluessel->property("Tag").toInt();
    o.CheckRekordePr = CheckRekordePr->isChecked();
    o.CheckKurzeVereinsnamenPro = CheckKurzeVereinsnamenPro->isChecked();
    o.CheckPlatzierungen = CheckPlatzierungen->isChecked();
    o.ComboAddition = ComboAddition->currentIndex();
    o.ComboGeschlecht = ComboGeschlecht->currentIndex();
    o.ComboStaffel = ComboStaffel->currentIndex();
    o.CheckVorlauf = CheckVorlauf->isChecked();
    o.CheckMinimum = CheckMinimum->isChecked();
    o.CheckAlleEintraege = CheckAlleEintraege->isChecked();
    o.CheckUmgekehrteReihenfolge = CheckUmgekehrteReihenfolge->isChecked();
    o.CheckHandicapsRL = CheckHandicapsRL->isChecked();
    o.SpinHandicapsRL = SpinHandicapsRL->value();
    o.CheckNachEintraegenSteigend = CheckNachEintraegenSteigend->isChecked();
    o.CheckNachEintraegenSinkend = CheckNachEintraegenSinkend->isChecked();
    o.CheckNurStatusA = CheckNurStatusA->isChecked();
    o.WertungBeruecksichtigen = WertungBeruecksichtigen;
    for (size_t k = 1; k <= o.WertungArray.size(); ++k) o.WertungArray[k - 1] = WertungArray[k];
    o.PunktestandOptionen = Liste == 'U';
    o.ComboBeruecksichtigung = ComboBeruecksichtigung->currentIndex();
    o.CheckGruppen = CheckGruppen->isChecked();
    o.CheckBoxWkEinzeln = CheckBoxWkEinzeln->isChecked();
    o.EditUeberschriftPkt = EditUeberschriftPkt->text();
    o.SpinProzent = SpinProzent->value();
    o.CheckPktDifferenz = CheckPktDifferenz->isChecked();
    o.RadioFernsteuerung = RadioFernsteuerung->currentIndex();
    o.GruppeVersionItemIndex = GruppeVersionItemIndex;
    o.CheckSGSchluessel2 = CheckSGSchluessel2->isChecked();
    o.CheckKeineHandicaps = CheckKeineHandicaps->isChecked();
    o.CheckNurHandicaps = CheckNurHandicaps->isChecked();
    o.CheckBisPlatz = CheckBisPlatz->isChecked();
    o.SpinBisPlatz = SpinBisPlatz->value();
    o.CheckHandicapsTL = CheckHandicapsTL->isChecked();
    o.SpinHandicapTL = SpinHandicapTL->value();
    o.CheckTLStaffelteilnehmer = CheckTLStaffelteilnehmer->isChecked();
    o.CheckRangSchluesselTL = CheckRangSchluesselTL->isChecked();
    o.CheckGeschlechtTL = CheckGeschlechtTL->isChecked();
    o.CheckAltersklasseTL = CheckAltersklasseTL->isChecked();

    // 5. The request by list.
    const bool sgCombo = ComboSGSchluessel->property("Tag").toInt() == 1;
    switch (Liste) {
    case 'D':
        CheckSGSchluessel->setChecked(CheckSGSchluessel2->isChecked());
        if (medaillen_) {
            uebernimmMedaillenAuswahl();
            auto kopiere = [](const AuswahlListe& l, QStringList* texte, std::vector<bool>& wahl) {
                if (texte) texte->clear();
                wahl.clear();
                for (const AuswahlZeile& z : l) {
                    if (texte) *texte << z.text;
                    wahl.push_back(z.gewaehlt);
                }
            };
            kopiere(medaillen_->WKListe, nullptr, o.WKListe);
            kopiere(medaillen_->Wertungsliste, &o.Wertungsliste, o.WertungslisteAuswahl);
            kopiere(medaillen_->Jahrgaenge, &o.Jahrgaenge, o.JahrgaengeAuswahl);
            o.WertungslisteSprache = medaillen_->WertungslisteSprache;
        }
        break;
    case 'E':
        o.PresseVonWkNr = von;
        o.PresseBisWkNr = bis;
        break;
    case 'M':
        CheckSGSchluessel->setChecked(sgCombo);
        o.PresseVonWkNr = von;
        o.NumerierungMeldungslisteNormal = GruppeNummerierung->currentIndex() == 0;
        o.PresseNurJahrgang = !CheckAltersklasseMe->isChecked();
        o.VornameNachVorne = CheckVorname->isChecked();
        o.CupSchluessel = CheckCupSchluesselMe->isChecked();
        o.Handicaps = CheckHandicapsME->isChecked();
        o.NotHandicap = SpinHandicapME->value();
        o.Pflichtzeiten = CheckPflichtzeitenME->isChecked();
        break;
    case 'P':
        CheckSGSchluessel->setChecked(sgCombo);
        o.PresseVonWkNr = von;
        o.PresseNurJahrgang = !CheckAltersklasseP->isChecked();
        o.PresseLAPZeiten = CheckLapZeiten->isChecked();
        o.VornameNachVorne = CheckVornamePro->isChecked();
        o.Staffelalter = CheckStaffelalter->isChecked();
        o.ENMstreichen = CheckENMstreichen->isChecked();
        break;
    case 'R':
        o.PresseVonWkNr = von;
        o.PresseBisWkNr = bis;
        o.PresseVonPos = vonPlatz->value();
        o.PresseBisPos = bisPlatz->value();
        o.PresseVorlauf = CheckVorlauf->isChecked();
        o.PresseAlsPunkte = ComboAddition->currentIndex() == 0;
        o.PresseSummenSex = ranglisteSummenSex(ComboGeschlecht->currentIndex());
        o.Einzelstarts = ComboStaffel->currentIndex() == 0 || ComboStaffel->currentIndex() == 2;
        o.Staffelstarts = ComboStaffel->currentIndex() == 1 || ComboStaffel->currentIndex() == 2;
        o.WkEinzeln = CheckWkChecked();
        o.Eintraege = CheckEintraege->isChecked();
        o.CheckBeste = CheckBeste->isChecked();
        o.Beste = Beste->value();
        o.Minimum = Minimum->value();
        o.RanglistTitel = EditUeberschrift->text().left(40);
        for (size_t i = 0; i < 5; ++i) o.Schluessel[i] = ComboSchluessel[i]->currentIndex();
        break;
    case 'S': {
        CheckSGSchluessel->setChecked(sgCombo);
        o.PresseVonWkNr = von;
        o.PresseNurJahrgang = !CheckAltersklasseM->isChecked();
        o.VornameNachVorne = CheckVornameME->isChecked();
        o.CupSchluessel = CheckCupSchluessel->isChecked();
        o.Handicaps = CheckHandicaps->isChecked();
        o.NotHandicap = SpinHandicap->value();
        o.Pflichtzeiten = CheckPflichtzeiten->isChecked();
        UhrEingabe u;
        u.CheckUhrzeit = CheckUhrzeit->isChecked();
        u.CheckUhrzeitWieZuletzt = CheckUhrzeitWieZuletzt->isChecked();
        u.ZeitEinzeln = ZeitEinzeln->isChecked();
        u.felder.EditAnfang = anfang();
        u.felder.EditLauf = EditLauf->value();
        u.felder.EditWK = EditWK->value();
        UhrzeitUebernehmen(*meet_, von, u, o);
        break;
    }
    case 'T': {
        o.PresseVonWkNr = von;
        o.PresseBisWkNr = bis;
        o.Abmeldung = CheckAbmeldung->isChecked();
        o.mitMeldezeit = CheckMeldezeit->isChecked();
        o.mitUhrzeit = CheckTLUhrzeit->isChecked();
        o.mitStartnummer = CheckStartnummern->isChecked() && !CheckStartnummern->isHidden() && CheckStartnummern->isEnabled();
        o.Zeitaddition = CheckZeiten->isChecked();
        o.Punkteaddition = CheckPunkte->isChecked();
        o.AlleNamen = AlleNamen->isChecked();
        o.nachNamenSortiert = RadioSortiertName->isChecked();
        const std::array<QRadioButton*, 5> radios{RadioName, RadioME, RadioST, RadioPro, RadioMelde};
        int version = 0;
        for (int i = 0; i < 5; ++i)
            if (radios[size_t(i)]->isChecked()) version = i;
        o.TeilnehmerlistenVersion = teilnehmerVersionBuchstabe(version);
        o.RadioME = RadioME->isChecked();
        o.RadioMelde = RadioMelde->isChecked();
        const QListWidgetItem* it = Vereinsliste->currentItem();
        o.PresseVereinNr = it ? it->text().section(QLatin1Char('\t'), -1).toInt() : 0;
        break;
    }
    case 'U': {
        o.PresseVonWkNr = 1;
        o.PresseBisWkNr = bis;
        o.PresseSummenSex = punktestandSummenSex(ComboBeruecksichtigung->currentIndex(), CheckGruppen->isChecked());
        o.PresseAlsPunkte = RadioPunkte->isChecked();
        // D. The events of the standing.
        BasisWKs.fill(false);
        WkWahl.fill(false);
        if (!CheckBoxWkEinzeln->isChecked()) {
            Pkt_1_bis_WK = weitesteWKNr = bis;
        } else {
            Pkt_1_bis_WK = -1;
            WkAuswahlEingabe e;
            e.modus = WkAuswahlModus::Pressebildschirm;
            e.vonWK = 0;
            e.bisWK = bisWK->currentIndex();
            e.WkWahl = WkWahl;
            QStringList memo = standardMemo(e);
            while (memo.size() < 2) memo << QString();
            memo[1] = QStringLiteral("berücksichtigt.");
            e.memo = memo;
            const std::optional<WkAuswahlErgebnis> r = wkAuswahl ? wkAuswahl(this, e) : std::nullopt;
            if (!r) return false;
            WkWahl = r->WkWahl;
            weitesteWKNr = punktestandBasis(WkWahl, r->zeilen, BasisWKs);
        }
        for (size_t i = 1; i <= o.BasisWKs.size(); ++i) o.BasisWKs[i - 1] = BasisWKs[i];
        o.Pkt_1_bis_WK = Pkt_1_bis_WK;
        o.weitesteWKNr = weitesteWKNr;
        break;
    }
    case 'W':
        o.PresseVonWkNr = von;
        o.PresseBisWkNr = bis;
        o.UhrzeitAusgabe = CheckWkUhrzeit->isChecked();
        break;
    case 'Z':
        o.PresseVonWkNr = von;
        o.PresseBisWkNr = bis;
        o.CheckAktive = CheckAktive->isChecked();
        o.CheckMeldungen = CheckMeldungen->isChecked();
        o.NachOrtSortiert = CheckSortiertNachOrt->isChecked();
        o.NachVerbandSortiert = CheckSortiertNachVerband->isChecked();
        break;
    default:
        return false;
    }
    o.WkWahl = WkWahl;
    // 6.
    o.SGSchluessel = CheckSGSchluessel->isChecked();
    return true;
}

void TSprecherVorDlg::OKBtnClick() {
    if (Liste == '?') return;
    // The start time typed is the one the clock uses: one that is no time of day is refused.
    if (Liste == 'S' && CheckUhrzeit->isChecked() && !CheckUhrzeitWieZuletzt->isChecked() &&
        (!EditAnfang->wert() || !ui::pruefeUhrzeitfeld(EditAnfang, true)))
        return;
    AnnouncerOptions o;
    try {
        if (!anfrageSchreiben(o)) return;
    } catch (const MeetIoError& e) {
        // A file error ends the command.
        zeigeFehler(e.meldung());
        beenden_ = true;
        done(QDialog::Rejected);
        return;
    }
    if (!bildschirm) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    QApplication::processEvents();
    bildschirm(this, o);
}

// ---------------------------------------------------------------- closing

void TSprecherVorDlg::CancelBtnClick() {
    if (aufruf_.infoDesk) {
        const std::optional<QString> eingabe = passwortAbfrage ? passwortAbfrage(this) : std::nullopt;
        // Only the exact password, letter case included, ends the info desk.
        if (!eingabe || *eingabe != Passwort) return;
    }
    beenden_ = true;
    done(QDialog::Accepted);
}

void TSprecherVorDlg::reject() {
    // Escape and the window manager's close go the way of "&Ende".
    if (beenden_) {
        QDialog::reject();
        return;
    }
    CancelBtnClick();
}

void TSprecherVorDlg::closeEvent(QCloseEvent* e) {
    if (beenden_) {
        QDialog::closeEvent(e);
        return;
    }
    e->ignore();
    CancelBtnClick();
}

void TSprecherVorDlg::CheckVollbildmodusClick() {
    if (CheckVollbildmodus->isChecked()) {
        if (QScreen* s = screen()) setGeometry(s->geometry());
        return;
    }
    const int r = ZeigeMeldung(QStringLiteral("Schalten Sie diesen Modus nur dann aus,\nwenn Sie mit mehreren Bildschirmen\nan einem "
                                              "Rechner arbeiten!\n\nVollbildmodus ausschalten ?"),
                               2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true);
    if (r != mrJa) {
        CheckVollbildmodus->setChecked(true);
        return;
    }
    showNormal();
    resize(Dialog_Breite, Dialog_Hoehe);
}

void TSprecherVorDlg::HelpBtnClick() {
    ShowHelpPage(aufruf_.infoDesk ? QStringLiteral("Info_Desk") : QStringLiteral("Sprecher_Listenauswahl"));
}

void SprecherVorDlgAusfuehren(Meet& meet, const SprecherVorAufruf& aufruf, const SprecherBildschirm& bildschirm, QWidget* parent) {
    TSprecherVorDlg d(meet, aufruf, parent);
    d.bildschirm = bildschirm;
    d.Scalieren();
    d.setWindowState(d.windowState() | Qt::WindowFullScreen);
    d.exec();
}

} // namespace wellar
