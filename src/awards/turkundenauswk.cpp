#include "turkundenauswk.h"
#include "feldart.h"

#include "urkundenauswahl.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "scaling.h"
#include "texte.h"
#include "events/twkauswahldialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

QString zaehlText(int n) { return QStringLiteral("( %1 ausgewählt )").arg(n); }

int ausgewaehlt(const QListWidget* l) { return int(l->selectedItems().size()); }

QCheckBox* box(const QString& text, const char* name, QWidget* parent) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

TUrkundenAusWK::TUrkundenAusWK(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setWindowTitle(QStringLiteral("Export   -   Urkunden aus Wettkämpfen"));
    auto* haupt = new QGridLayout(this);

    auto* links = new QVBoxLayout;
    SchalterWK = new QPushButton(QStringLiteral(" WK-Nr."), this);
    SchalterWK->setObjectName(QStringLiteral("SchalterWK"));
    LabelWK = new QLabel(zaehlText(0), this);
    LabelTestprotokoll = new QLabel(QStringLiteral("Es ist mind. 1\nTestprotokoll\nenthalten !"), this);
    LabelTestprotokoll->setStyleSheet(QStringLiteral("QLabel { background: red; color: white; }"));
    LabelTestprotokoll->hide();
    links->addWidget(SchalterWK);
    links->addWidget(LabelWK);
    links->addWidget(LabelTestprotokoll);
    auto* plaetze = new QHBoxLayout;
    ComboAbPos = new QSpinBox(this);
    ComboAbPos->setObjectName(QStringLiteral("ComboAbPos"));
    ComboBisPos = new QSpinBox(this);
    ComboBisPos->setObjectName(QStringLiteral("ComboBisPos"));
    ComboAbPos->setRange(1, 999);
    ui::nichtBehalten({ComboAbPos, ComboBisPos}, ui::kNurFuerDiesenAusdruck);
    ComboBisPos->setRange(1, 999);
    plaetze->addWidget(new QLabel(QStringLiteral("von Platz"), this));
    plaetze->addWidget(ComboAbPos);
    plaetze->addWidget(new QLabel(QStringLiteral("bis Platz"), this));
    plaetze->addWidget(ComboBisPos);
    links->addLayout(plaetze);
    CheckENM = box(QStringLiteral(" auch bei ENM"), "CheckENM", this);
    links->addWidget(CheckENM);

    GruppeWertungen = new QGroupBox(QStringLiteral(" Wertungen "), this);
    Wertungen = new QListWidget(GruppeWertungen);
    Wertungen->setObjectName(QStringLiteral("Wertungen"));
    LabelWertungen = new QLabel(zaehlText(0), GruppeWertungen);
    (new QVBoxLayout(GruppeWertungen))->addWidget(listenGruppe(Wertungen, LabelWertungen, [this] { Zaehlen(); }));
    GruppeJahrgaenge = new QGroupBox(QStringLiteral(" Jahrgänge "), this);
    Jahrgaenge = new QListWidget(GruppeJahrgaenge);
    Jahrgaenge->setObjectName(QStringLiteral("Jahrgaenge"));
    LabelJahrgaenge = new QLabel(zaehlText(0), GruppeJahrgaenge);
    (new QVBoxLayout(GruppeJahrgaenge))->addWidget(listenGruppe(Jahrgaenge, LabelJahrgaenge, [this] {
        LabelJahrgaenge->setText(zaehlText(ausgewaehlt(Jahrgaenge)));
        setzeOK(ausgewaehlt(Jahrgaenge) > 0);
    }));
    auto* gruppeVereine = new QGroupBox(QStringLiteral(" Vereine "), this);
    Vereinsliste = new QListWidget(gruppeVereine);
    Vereinsliste->setObjectName(QStringLiteral("Vereinsliste"));
    LabelVereine = new QLabel(zaehlText(0), gruppeVereine);
    (new QVBoxLayout(gruppeVereine))->addWidget(listenGruppe(Vereinsliste, LabelVereine, [this] { SetzeAuswahlAnzeige(); }));

    auto* rechts = new QVBoxLayout;
    GruppeDateiart = new QGroupBox(QStringLiteral(" Dateiart "), this);
    RadioCorel = new QRadioButton(QStringLiteral("  CorelDraw"), GruppeDateiart);
    RadioCorel->setObjectName(QStringLiteral("RadioCorel"));
    RadioTextverarbeitung = new QRadioButton(QStringLiteral("  Textverarbeitung"), GruppeDateiart);
    RadioTextverarbeitung->setObjectName(QStringLiteral("RadioTextverarbeitung"));
    auto* da = new QVBoxLayout(GruppeDateiart);
    da->addWidget(RadioCorel);
    da->addWidget(RadioTextverarbeitung);
    GruppeZeichensatz = new QGroupBox(QStringLiteral(" Zeichensatz "), this);
    RadioAnsi = new QRadioButton(QStringLiteral("  ANSI"), GruppeZeichensatz);
    RadioAnsi->setObjectName(QStringLiteral("RadioAnsi"));
    RadioASCII437 = new QRadioButton(QStringLiteral("  ASCII 437"), GruppeZeichensatz);
    RadioASCII437->setObjectName(QStringLiteral("RadioASCII437"));
    RadioASCII850 = new QRadioButton(QStringLiteral("  ASCII 850"), GruppeZeichensatz);
    RadioASCII850->setObjectName(QStringLiteral("RadioASCII850"));
    auto* zs = new QVBoxLayout(GruppeZeichensatz);
    zs->addWidget(RadioAnsi);
    zs->addWidget(RadioASCII437);
    zs->addWidget(RadioASCII850);
    rechts->addWidget(GruppeDateiart);
    rechts->addWidget(GruppeZeichensatz);
    CheckSGSchluessel = box(QStringLiteral("  SG-Schlüssel"), "CheckSGSchluessel", this);
    CheckVornameSeparat = box(QStringLiteral("  Vorname separat"), "CheckVornameSeparat", this);
    CheckAltersklasse = box(QStringLiteral("  Altersklassen"), "CheckAltersklasse", this);
    CheckHandicaps = box(QStringLiteral("  Handicaps"), "CheckHandicaps", this);
    CheckTextqualifizierer = box(QStringLiteral("  Textqualifizierer"), "CheckTextqualifizierer", this);
    CheckNamen = box(QStringLiteral("  sortiert nach Namen"), "CheckNamen", this);
    CheckVerein = box(QStringLiteral("  sortiert nach Vereinen"), "CheckVerein", this);
    CheckVereinsort = box(QStringLiteral("  sortiert nach Vereinsort"), "CheckVereinsort", this);
    CheckVerband = box(QStringLiteral("  sortiert nach Verband"), "CheckVerband", this);
    CheckDirektausdruck = box(QStringLiteral("  Direktausdruck"), "CheckDirektausdruck", this);
    for (QCheckBox* c : {CheckSGSchluessel, CheckVornameSeparat, CheckAltersklasse, CheckHandicaps, CheckTextqualifizierer, CheckNamen,
                         CheckVerein, CheckVereinsort, CheckVerband, CheckDirektausdruck})
        rechts->addWidget(c);
    auto* knoepfe = new QHBoxLayout;
    SchalterOK = new QPushButton(QStringLiteral("&OK"), this);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Ende"), this);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(SchalterAbbruch);
    knoepfe->addWidget(hilfe);
    rechts->addStretch();
    rechts->addLayout(knoepfe);

    haupt->addLayout(links, 0, 0);
    haupt->addWidget(GruppeWertungen, 1, 0);
    haupt->addWidget(GruppeJahrgaenge, 2, 0);
    haupt->addWidget(gruppeVereine, 0, 1, 3, 1);
    haupt->addLayout(rechts, 0, 2, 3, 1);

    connect(SchalterWK, &QPushButton::clicked, this, [this] { SchalterWKClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] {
        viaSchalterOK = false;
        reject();
    });
    connect(hilfe, &QPushButton::clicked, this,
            [this] { ShowHelpPage(Medaillen ? QStringLiteral("Medaillen_aus_Wettkaempfen") : QStringLiteral("Urkunden_aus_Wettkaempfen")); });
    connect(CheckVerein, &QCheckBox::clicked, this, [this] { CheckVereinClick(); });
    connect(RadioCorel, &QRadioButton::clicked, this, [this] { RadioCorelClick(); });
    connect(RadioTextverarbeitung, &QRadioButton::clicked, this, [this] { RadioTextverarbeitungClick(); });
    connect(CheckDirektausdruck, &QCheckBox::clicked, this, [this] { CheckDirektausdruckClick(); });
    connect(ComboAbPos, &QSpinBox::editingFinished, this, [this] { ComboAbPosChange(); });
    connect(ComboBisPos, &QSpinBox::editingFinished, this, [this] { ComboBisPosChange(); });
}

QWidget* TUrkundenAusWK::listenGruppe(QListWidget* liste, QLabel* label, const std::function<void()>& danach) {
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    liste->setSelectionMode(QAbstractItemView::MultiSelection);
    l->addWidget(liste);
    auto* zeile = new QHBoxLayout;
    const struct {
        const char* text;
        int art;
    } knoepfe[] = {{"alle", 0}, {"invertieren", 1}, {"keine", 2}};
    for (const auto& k : knoepfe) {
        auto* b = new QPushButton(QString::fromLatin1(k.text), w);
        const int art = k.art;
        connect(b, &QPushButton::clicked, this, [liste, art, danach] {
            for (int i = 0; i < liste->count(); ++i)
                liste->item(i)->setSelected(art == 0 ? true : art == 2 ? false : !liste->item(i)->isSelected());
            danach();
        });
        zeile->addWidget(b);
    }
    l->addLayout(zeile);
    l->addWidget(label);
    connect(liste, &QListWidget::itemSelectionChanged, this, [danach] { danach(); });
    return w;
}

void TUrkundenAusWK::Scalieren() {
    ui::Scalieren(this);
    Urkunden = false;
    Medaillen = false;
}

void TUrkundenAusWK::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) FormActivate();
}

void TUrkundenAusWK::closeEvent(QCloseEvent* e) {
    // After OK the dialog stays open for the next file.
    if (viaSchalterOK) e->ignore();
    else QDialog::closeEvent(e);
}

void TUrkundenAusWK::setzeOK(bool an) {
    SchalterOK->setEnabled(an);
    SchalterOK->setDefault(an);
    SchalterAbbruch->setDefault(!an);
}

void TUrkundenAusWK::FormActivate() {
    aktiviert_ = true;
    const Standardeinstellungen& s = meet_->ctx().standard;
    const int von = Medaillen ? s.StdMedaillenVonPlatz : s.StdUrkundenVonPlatz;
    const int bis = Medaillen ? s.StdMedaillenBisPlatz : s.StdUrkundenBisPlatz;
    ComboAbPos->setValue(std::clamp(von, 1, 999));
    ComboBisPos->setValue(std::clamp(std::max(bis, von), 1, 999));
    CheckENM->setChecked(Medaillen ? s.StdMedaillenENM : s.StdUrkundenENM);
    CheckVerein->setChecked(Medaillen ? s.StdMedaillenNachVereinen : s.StdUrkundenNachVereinen);
    CheckVereinClick();
    RadioAnsi->setChecked(s.StdZeichensatz != '4' && s.StdZeichensatz != '8');
    RadioASCII437->setChecked(s.StdZeichensatz == '4');
    RadioASCII850->setChecked(s.StdZeichensatz == '8');
    // The file kind comes last: its click decides the direct print (CorelDraw: off).
    CheckDirektausdruck->setChecked(Medaillen || s.StdDirektausdruckUrkunden);
    CheckDirektausdruckClick();
    (s.StdDatensatzCorelDraw ? RadioCorel : RadioTextverarbeitung)->setChecked(true);
    if (s.StdDatensatzCorelDraw) RadioCorelClick();
    else RadioTextverarbeitungClick();
    CheckSGSchluessel->setChecked(s.StdSGSchluessel);
    CheckVornameSeparat->setChecked(sitzungsschalter().CheckVornameSeparat);
    if (Medaillen) {
        setWindowTitle(QStringLiteral("Medaillen aus Wettkämpfen"));
        RadioTextverarbeitung->setChecked(true);
        RadioTextverarbeitungClick();
        CheckDirektausdruck->setChecked(true);
        CheckDirektausdruckClick();
        RadioAnsi->setChecked(true);
        GruppeZeichensatz->hide();
        GruppeDateiart->hide();
        for (QCheckBox* c : {CheckSGSchluessel, CheckVornameSeparat, CheckAltersklasse, CheckHandicaps}) {
            c->setChecked(false);
            c->setEnabled(false);
        }
    } else {
        setWindowTitle(QStringLiteral("Urkunden aus Wettkämpfen"));
    }
    // Clubs not deleted, sorted, all chosen.
    Vereinsliste->clear();
    const std::vector<Vereinssatz> vereine = meet_->vereineDatei().readAll();
    QList<QPair<QString, int>> zeilen;
    for (size_t i = 1; i < vereine.size(); ++i)
        if (!isDeletedClub(vereine[i])) zeilen.append({vereine[i].Bezeichnung.trimmed() + vereine[i].SGSchluessel.text(), int(i)});
    std::sort(zeilen.begin(), zeilen.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [text, nr] : zeilen) {
        auto* it = new QListWidgetItem(text, Vereinsliste);
        it->setData(Qt::UserRole, nr);
        it->setSelected(true);
    }
    LabelVereine->setText(zaehlText(ausgewaehlt(Vereinsliste)));
    GruppeWertungen->hide();
    GruppeJahrgaenge->hide();
    SchalterWK->setFocus();
    setzeOK(false);
    viaSchalterOK = false;
}

void TUrkundenAusWK::CheckVereinClick() {
    const bool an = CheckVerein->isChecked();
    const Standardeinstellungen& s = meet_->ctx().standard;
    CheckVereinsort->setEnabled(an);
    CheckVerband->setEnabled(an);
    CheckVereinsort->setChecked(an && (Medaillen ? s.StdMedaillenNachVereinsort : s.StdUrkundenNachVereinsort));
    if (!an) CheckVerband->setChecked(false);
}

void TUrkundenAusWK::RadioCorelClick() {
    CheckDirektausdruck->setChecked(false);
    CheckDirektausdruck->setEnabled(false);
    CheckTextqualifizierer->setChecked(false);
    CheckTextqualifizierer->setEnabled(false);
}

void TUrkundenAusWK::RadioTextverarbeitungClick() {
    CheckDirektausdruck->setEnabled(true);
    CheckDirektausdruck->setChecked(true);
    CheckDirektausdruckClick();
}

void TUrkundenAusWK::CheckDirektausdruckClick() {
    if (CheckDirektausdruck->isChecked()) CheckTextqualifizierer->setChecked(false);
    CheckTextqualifizierer->setEnabled(!CheckDirektausdruck->isChecked());
}

void TUrkundenAusWK::ComboAbPosChange() {
    const int von = ComboAbPos->value();
    ComboBisPos->setMinimum(std::max(1, von - 1));
    if (ComboBisPos->value() < von) ComboBisPos->setValue(von);
    ComboBisPos->setEnabled(ComboBisPos->minimum() != ComboBisPos->maximum());
}

void TUrkundenAusWK::ComboBisPosChange() {
    ComboAbPos->setMaximum(999);
    if (ComboAbPos->value() > ComboBisPos->value()) ComboAbPos->setValue(ComboBisPos->value());
}

void TUrkundenAusWK::SchalterWKClick() {
    ohneStaffelAngaben = false;
    alleMoeglichenWertungen = false;
    std::vector<int> gewaehlt = wettkaempfe_;
    bool ok = false;
    if (wkAuswahl) {
        ok = wkAuswahl(gewaehlt);
    } else {
        TWkAuswahlDialog d(*meet_, this);
        d.Scalieren();
        WkAuswahlEingabe e;
        e.modus = WkAuswahlModus::Urkunden;
        e.Einzel_und_Staffel = false;
        for (int wk : wettkaempfe_)
            if (wk > 0 && size_t(wk) < e.WkWahl.size()) e.WkWahl[size_t(wk)] = true;
        e.memo = QStringList{QStringLiteral("Ausgewählte Wk-Nummern werden"),
                             Medaillen ? QStringLiteral("für die Medaillen berücksichtigt.") : QStringLiteral("für die Urkunden berücksichtigt.")};
        d.setzeEingabe(e);
        ok = d.exec() == QDialog::Accepted;
        if (ok) gewaehlt = d.ergebnis().wettkaempfe;
    }
    if (!ok) gewaehlt = wettkaempfe_;
    setzeWettkaempfe(gewaehlt);
}

void TUrkundenAusWK::setzeWettkaempfe(const std::vector<int>& wks) {
    wettkaempfe_ = wks;
    wks_ = meet_->wkTitelDatei().readAll();
    konserven_ = meet_->wertungDatei().readAll();
    LabelWK->setText(zaehlText(int(wks.size())));
    const auto fertig = [this] {
        bool test = false;
        for (int wk : wettkaempfe_)
            test = test || QFileInfo::exists(resolvePath(meet_->path(Meet::eventFileName(wkdateien::TestProt, wk))));
        LabelTestprotokoll->setVisible(test);
    };
    const auto verweigern = [this, fertig] {
        GruppeWertungen->hide();
        GruppeJahrgaenge->hide();
        setzeOK(false);
        fertig();
    };
    std::vector<int> gueltig;
    for (int wk : wks)
        if (wk > 0 && size_t(wk) < wks_.size()) gueltig.push_back(wk);
    wettkaempfe_ = gueltig;
    if (gueltig.empty()) return verweigern();
    const WkTitelSatz& erster = wks_[size_t(gueltig.front())];
    if (!Medaillen) {
        bool anders = false;
        for (int wk : gueltig) anders = anders || wks_[size_t(wk)].Staffelteilnehmer != erster.Staffelteilnehmer;
        if (anders) {
            const int r = ZeigeMeldung(QStringLiteral("Die Anzahl der Staffelteilnehmer\nin den ausgesuchten Wk-Nummern\nstimmt nicht überein !\n\n"
                                                      "Es werden  k e i n e  Staffelteilnehmer gespeichert."),
                                       2, 1, skOK, skAbbruch, 0, 0, 'E', 3, mrOK, true);
            if (r != mrOK) return verweigern();
            ohneStaffelAngaben = true;
        }
    }
    bool andereWertungen = false;
    for (int wk : gueltig)
        for (int k = 1; k <= kMaxWertungen; ++k)
            andereWertungen = andereWertungen || int(wks_[size_t(wk)].wertung(k).KonservenNr) != int(erster.wertung(k).KonservenNr);
    if (andereWertungen) {
        const int r = ZeigeMeldung(QStringLiteral("Die Wertungen\nder ausgesuchten Wk-Nummern\nstimmen nicht überein !\n\n"
                                                  "Es werden  a l l e  Wertungen gespeichert."),
                                   2, 1, skOK, skAbbruch, 0, 0, 'E', 3, mrOK, true);
        if (r != mrOK) return verweigern();
        alleMoeglichenWertungen = true;
    }
    setzeOK(false);
    if (!alleMoeglichenWertungen) {
        SetzeWertungen();
        GruppeWertungen->show();
    } else {
        GruppeWertungen->hide();
        GruppeJahrgaenge->hide();
        Jahrgangsauswahl = false;
    }
    Zaehlen();
    fertig();
}

void TUrkundenAusWK::SetzeWertungen() {
    const QSignalBlocker sperre(Wertungen);
    Wertungen->clear();
    const WkTitelSatz& wk = wks_[size_t(wettkaempfe_.front())];
    for (int k = 1; k <= kMaxWertungen; ++k) {
        const int t = wk.wertung(k).KonservenNr;
        if (t < 0 || size_t(t) >= konserven_.size()) continue;
        auto* it = new QListWidgetItem(urkundenWertungszeile(konserven_[size_t(t)]), Wertungen);
        it->setData(Qt::UserRole, k);
        it->setSelected(true);
    }
}

void TUrkundenAusWK::Zaehlen() {
    int n = 32767;
    if (!alleMoeglichenWertungen) {
        n = ausgewaehlt(Wertungen);
        LabelWertungen->setText(zaehlText(n));
        SetzeJahrgaenge(n);
    }
    setzeOK(n != 0 && ausgewaehlt(Vereinsliste) > 0 && (!Jahrgangsauswahl || ausgewaehlt(Jahrgaenge) > 0));
}

void TUrkundenAusWK::SetzeJahrgaenge(int anzahl) {
    const QSignalBlocker sperre(Jahrgaenge);
    Jahrgaenge->clear();
    Jahrgangsauswahl = false;
    GruppeJahrgaenge->hide();
    if (anzahl != 1 || wettkaempfe_.empty()) return;
    const QList<QListWidgetItem*> sel = Wertungen->selectedItems();
    const int k = sel.front()->data(Qt::UserRole).toInt();
    const int t = wks_[size_t(wettkaempfe_.front())].wertung(k).KonservenNr;
    if (t < 0 || size_t(t) >= konserven_.size() || !konserven_[size_t(t)].Einzelwertung) return;
    for (int j : urkundenJahrgaenge(*meet_, wettkaempfe_, konserven_[size_t(t)])) {
        auto* it = new QListWidgetItem(jahrgangszeile(j), Jahrgaenge);
        it->setData(Qt::UserRole, j);
        it->setSelected(true);
    }
    LabelJahrgaenge->setText(zaehlText(ausgewaehlt(Jahrgaenge)));
    GruppeJahrgaenge->show();
    Jahrgangsauswahl = true;
}

void TUrkundenAusWK::SetzeAuswahlAnzeige() {
    LabelVereine->setText(zaehlText(ausgewaehlt(Vereinsliste)));
    if (!wettkaempfe_.empty()) Zaehlen();
}

UrkundenExportOptionen TUrkundenAusWK::optionen() const {
    UrkundenExportOptionen o;
    o.medaillen = Medaillen;
    o.zeichensatz = RadioASCII437->isChecked() ? '4' : RadioASCII850->isChecked() ? '8' : 'A';
    o.corel = RadioCorel->isChecked() && !Medaillen;
    o.wettkaempfe = wettkaempfe_;
    o.alleMoeglichenWertungen = alleMoeglichenWertungen;
    for (QListWidgetItem* it : Wertungen->selectedItems()) o.wertungen[size_t(it->data(Qt::UserRole).toInt())] = true;
    o.jahrgangsauswahl = Jahrgangsauswahl;
    for (QListWidgetItem* it : Jahrgaenge->selectedItems()) o.jahrgaenge.insert(it->data(Qt::UserRole).toInt());
    o.vonPlatz = ComboAbPos->value();
    o.bisPlatz = ComboBisPos->value();
    o.enm = CheckENM->isChecked();
    o.ohneStaffelAngaben = ohneStaffelAngaben;
    o.sgSchluessel = CheckSGSchluessel->isChecked();
    o.vornameSeparat = CheckVornameSeparat->isChecked();
    o.altersklasse = CheckAltersklasse->isChecked();
    o.handicaps = CheckHandicaps->isChecked();
    o.textqualifizierer = CheckTextqualifizierer->isChecked();
    o.sortiertNachNamen = CheckNamen->isChecked();
    o.nachVereinen = CheckVerein->isChecked();
    o.nachVereinsort = CheckVereinsort->isChecked();
    o.nachVerband = CheckVerband->isChecked();
    o.direktausdruck = CheckDirektausdruck->isChecked();
    for (QListWidgetItem* it : Vereinsliste->selectedItems()) o.vereine.insert(it->data(Qt::UserRole).toInt());
    return o;
}

void TUrkundenAusWK::SchalterOKClick() {
    if (wettkaempfe_.empty()) return;
    if (CheckVornameSeparat->isVisible() && CheckVornameSeparat->isEnabled())
        sitzungsschalter().CheckVornameSeparat = CheckVornameSeparat->isChecked();
    if (CheckHandicaps->isVisible() && CheckHandicaps->isEnabled()) sitzungsschalter().CheckHandicaps = CheckHandicaps->isChecked();
    viaSchalterOK = true;
    const QString vorschlag = urkundenDateivorschlag(wks_[size_t(wettkaempfe_.front())].WkNrAlpha.text(),
                                                     wks_[size_t(wettkaempfe_.back())].WkNrAlpha.text());
    QString datei;
    if (dateiFrage) {
        datei = dateiFrage(vorschlag);
    } else {
        const QString ordner = sitzungsschalter().exportOrdner.isEmpty() ? meet_->ctx().dataFolder : sitzungsschalter().exportOrdner;
        datei = QFileDialog::getSaveFileName(this, QString(), QDir(ordner).filePath(vorschlag),
                                             QStringLiteral("Textdateien (*.TXT);;alle Dateien (*.*)"));
        if (!datei.isEmpty() && QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".txt");
    }
    if (!datei.isEmpty()) {
        UrkundenExportOptionen o = optionen();
        GetSessionAgeClassChoice(o.altersklassenAlleWK, o.altersklasseAlleMasters);
        setzeExportOrdner(QFileInfo(datei).absolutePath());
        ExportUrkundenWk(*meet_, datei, o);
        if (o.direktausdruck && QFileInfo::exists(datei) && direktDruck) direktDruck(datei, Medaillen);
    }
    SchalterWK->setFocus();
}

} // namespace wellar
