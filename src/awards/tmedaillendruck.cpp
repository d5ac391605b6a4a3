#include "tmedaillendruck.h"

#include "formatvorlagenwahl.h"
#include "turkundendruck.h"
#include "urkundenformate.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "scaling.h"
#include "texte.h"
#include "print/druckauftrag.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wellar {

namespace {

constexpr Farbwert TMedaillenIniSatz::*kFarben[8] = {
    &TMedaillenIniSatz::Farbe_obererKreistext, &TMedaillenIniSatz::Farbe_untererKreistext, &TMedaillenIniSatz::Farbe_Name,
    &TMedaillenIniSatz::Farbe_Verein,          &TMedaillenIniSatz::Farbe_Disziplin,        &TMedaillenIniSatz::Farbe_Gruppe,
    &TMedaillenIniSatz::Farbe_Ergebnis,        &TMedaillenIniSatz::Farbe_Platz};

QSpinBox* spin(int von, int bis, const char* name, QWidget* p) {
    auto* s = new QSpinBox(p);
    s->setRange(von, bis);
    s->setObjectName(QString::fromLatin1(name));
    return s;
}

} // namespace

TMedaillendruck::TMedaillendruck(Meet& meet, Druckauftraege& auftraege, QWidget* parent)
    : QDialog(parent), meet_(&meet), auftraege_(&auftraege) {
    setWindowTitle(QStringLiteral("Medaillen-Ausdruck"));
    auto* haupt = new QVBoxLayout(this);
    auto* seiten = new QTabWidget(this);
    haupt->addWidget(seiten);

    auto* konf = new QWidget;
    auto* kl = new QVBoxLayout(konf);
    auto* format = new QGroupBox(QStringLiteral(" Formatangaben "));
    auto* fl = new QFormLayout(format);
    SpinDurchmesser = spin(30, 70, "SpinDurchmesser", format);
    SpinDurchmesser->setSuffix(QStringLiteral(" mm"));
    SpinZeilen = spin(1, 9, "SpinZeilen", format);
    SpinSpalten = spin(1, 9, "SpinSpalten", format);
    SpinOben = spin(0, 3000, "SpinOben", format);
    SpinLinks = spin(0, 2100, "SpinLinks", format);
    SpinAbstand_h = spin(0, 2100, "SpinAbstand_h", format);
    SpinAbstand_V = spin(0, 3000, "SpinAbstand_V", format);
    for (QSpinBox* s : {SpinOben, SpinLinks, SpinAbstand_h, SpinAbstand_V}) s->setSuffix(QStringLiteral(" /10 mm"));
    fl->addRow(QStringLiteral("Etiketten-Durchmesser"), SpinDurchmesser);
    fl->addRow(QStringLiteral("Anzahl der Zeilen"), SpinZeilen);
    fl->addRow(QStringLiteral("Anzahl der Spalten"), SpinSpalten);
    fl->addRow(QStringLiteral("vom oberen Blattrand"), SpinOben);
    fl->addRow(QStringLiteral("vom linken Blattrand"), SpinLinks);
    fl->addRow(QStringLiteral("horizontal"), SpinAbstand_h);
    fl->addRow(QStringLiteral("vertikal"), SpinAbstand_V);
    kl->addWidget(format);
    auto* kreis = new QGroupBox(QStringLiteral(" Kreistext "));
    auto* krl = new QFormLayout(kreis);
    Kreistext_oben = new QLineEdit(kreis);
    Kreistext_unten = new QLineEdit(kreis);
    Kreistext_oben->setMaxLength(50);
    Kreistext_unten->setMaxLength(50);
    krl->addRow(QStringLiteral("oberer Kreistext"), Kreistext_oben);
    krl->addRow(QStringLiteral("unterer Kreistext"), Kreistext_unten);
    kl->addWidget(kreis);
    auto* vorlagen = new QGroupBox(QStringLiteral(" Formatvorlage "));
    auto* vl = new QGridLayout(vorlagen);
    ComboFormatvorlagen = new QComboBox;
    SchalterLaden = new QPushButton(QStringLiteral("neu laden"));
    SchalterLoeschen = new QPushButton(QStringLiteral("löschen"));
    auto* muster = new QPushButton(QStringLiteral("Muster"));
    EditFormatname = new QLineEdit(kVorlagenFormatname);
    EditFormatname->setMaxLength(40);
    auto* speichern = new QPushButton(QStringLiteral("speichern"));
    vl->addWidget(ComboFormatvorlagen, 0, 0, 1, 3);
    vl->addWidget(SchalterLaden, 1, 0);
    vl->addWidget(SchalterLoeschen, 1, 1);
    vl->addWidget(muster, 1, 2);
    vl->addWidget(EditFormatname, 2, 0, 1, 2);
    vl->addWidget(speichern, 2, 2);
    kl->addWidget(vorlagen);
    seiten->addTab(konf, QStringLiteral("Konfiguration"));

    auto* design = new QWidget;
    auto* dl = new QGridLayout(design);
    const char* namen[9] = {"  oberer Kreistext", "  unterer Kreistext", "  Name", "  Verein", "  Disziplin / Überschrift",
                            "  Wertungsgruppe", "  Endzeit / Ergebnis", "  Platz", "  Hintergrundbild"};
    for (int i = 0; i < 9; ++i) {
        Angaben[size_t(i)] = new QCheckBox(QString::fromUtf8(namen[i]));
        dl->addWidget(Angaben[size_t(i)], i, 0);
        if (i < 8) {
            auto* farbe = new QPushButton(QStringLiteral("Farbe"));
            dl->addWidget(farbe, i, 1);
            connect(farbe, &QPushButton::clicked, this, [this, i] {
                const QColor c = QColorDialog::getColor(farbeAusWert(farben_[size_t(i)]), this);
                if (c.isValid()) farben_[size_t(i)] = wertAusFarbe(c);
            });
        }
    }
    auto* hg = new QGroupBox(QStringLiteral(" mögliche Hintergründe "));
    auto* hl = new QVBoxLayout(hg);
    FileListBox1 = new QListWidget;
    hl->addWidget(FileListBox1);
    auto* hgHinweis = new QLabel(QStringLiteral("Der Hintergrund sollte quadratisch und mind. 12 Pixel pro mm Etiketten- Durchmesser breit sein."));
    hgHinweis->setStyleSheet(QStringLiteral("color: red;"));
    hgHinweis->setWordWrap(true);
    hl->addWidget(hgHinweis);
    dl->addWidget(hg, 0, 2, 9, 1);
    hg->setVisible(false);
    connect(Angaben[mHintergrund], &QCheckBox::toggled, hg, &QWidget::setVisible);
    seiten->addTab(design, QStringLiteral("Design"));

    auto* aus = new QWidget;
    auto* al = new QGridLayout(aus);
    DatenListe = new QListWidget;
    al->addWidget(DatenListe, 0, 0, 1, 3);
    const char* texte[] = {"alle", "invertieren", "keine"};
    for (int b = 0; b < 3; ++b) {
        auto* k = new QPushButton(QString::fromLatin1(texte[b]));
        al->addWidget(k, 1, b);
        connect(k, &QPushButton::clicked, this, [this, b] {
            const QSignalBlocker s(DatenListe);
            for (int i = 0; i < DatenListe->count(); ++i) {
                QListWidgetItem* it = DatenListe->item(i);
                const bool an = b == 0 ? true : b == 2 ? false : it->checkState() != Qt::Checked;
                it->setCheckState(an ? Qt::Checked : Qt::Unchecked);
            }
            setzeLabel();
        });
    }
    LabelAnzahlDatensaetze = new QLabel;
    al->addWidget(LabelAnzahlDatensaetze, 2, 0, 1, 3);
    SpinMedaillenseite = spin(1, 1, "SpinMedaillenseite", aus);
    al->addWidget(new QLabel(QStringLiteral("Start mit Etikett Nr.")), 3, 0);
    al->addWidget(SpinMedaillenseite, 3, 1);
    CheckZeilenumbruch = new QCheckBox(QStringLiteral(" Zeilenumbruch bei Vereinswechsel"));
    CheckSeitenumbruch = new QCheckBox(QStringLiteral(" Seitenumbruch bei Vereinswechsel"));
    al->addWidget(CheckZeilenumbruch, 4, 0, 1, 3);
    al->addWidget(CheckSeitenumbruch, 5, 0, 1, 3);
    auto* drucker = new QGroupBox(QStringLiteral(" Drucker "));
    auto* drl = new QGridLayout(drucker);
    ComboBoxDrucker = new QComboBox;
    tieferKreistext = new QCheckBox(QStringLiteral(" unteren Kreistext tiefer setzen"));
    Kopien = spin(1, 999, "Kopien", drucker);
    auto* kalibrieren = new QPushButton(QStringLiteral("kalibrieren"));
    drl->addWidget(ComboBoxDrucker, 0, 0, 1, 2);
    drl->addWidget(tieferKreistext, 1, 0, 1, 2);
    drl->addWidget(new QLabel(QStringLiteral("Kopien")), 2, 0);
    drl->addWidget(Kopien, 2, 1);
    drl->addWidget(kalibrieren, 3, 0);
    al->addWidget(drucker, 6, 0, 1, 3);
    SchalterOK = new QPushButton(QStringLiteral("&OK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"));
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"));
    al->addWidget(SchalterOK, 7, 0);
    al->addWidget(SchalterAbbruch, 7, 1);
    al->addWidget(hilfe, 7, 2);
    seiten->addTab(aus, QStringLiteral("Ausdruck"));

    connect(SpinZeilen, &QSpinBox::valueChanged, this, [this] { SetzeSpinMedaillenseite(); });
    connect(SpinSpalten, &QSpinBox::valueChanged, this, [this] { SetzeSpinMedaillenseite(); });
    connect(CheckZeilenumbruch, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckSeitenumbruch->setChecked(false);
    });
    connect(CheckSeitenumbruch, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckZeilenumbruch->setChecked(false);
    });
    for (QLineEdit* e : {Kreistext_oben, Kreistext_unten})
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(TrimBlanks(e->text())); });
    connect(ComboFormatvorlagen, &QComboBox::activated, this, [this] {
        SchalterLoeschen->setEnabled(true);
        SchalterLaden->setEnabled(true);
        ladenClick();
    });
    connect(SchalterLaden, &QPushButton::clicked, this, [this] { ladenClick(); });
    connect(SchalterLoeschen, &QPushButton::clicked, this, [this] { loeschenClick(); });
    connect(muster, &QPushButton::clicked, this, [this] { MusterClick(); });
    connect(speichern, &QPushButton::clicked, this, [this] { speichernClick(); });
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        const auto sel = FileListBox1->selectedItems();
        hintergrund_ = sel.isEmpty() ? QImage() : QImage(QDir(resolvePath(hintergrundOrdner())).filePath(sel.front()->text()));
    });
    connect(DatenListe, &QListWidget::itemChanged, this, [this] { setzeLabel(); });
    connect(ComboBoxDrucker, &QComboBox::activated, this, [this] {
        waehleDrucker(ComboBoxDrucker->currentText());
        SpeichereDrucker();
    });
    connect(kalibrieren, &QPushButton::clicked, this, [this] {
        if (versatzKalibrierDialog()) versatzKalibrierDialog()(versatzDatei(meet_->ctx(), true), ComboBoxDrucker->currentText(), true, this);
        else zeigeHinweis(kNochNichtVerfuegbar);
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { DruckenClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Medaillen_Direktausdruck")); });
}

void TMedaillendruck::Scalieren() { ui::Scalieren(this); }

QString TMedaillendruck::hintergrundOrdner() const { return meet_->ctx().dataFolder + QStringLiteral("Medaillen"); }

bool TMedaillendruck::ladeDaten() {
    QString fehler;
    auto d = leseMischdaten(NameDatenDatei, false, &fehler);
    if (!d) {
        zeigeFehler(fehler);
        return false;
    }
    daten_ = std::move(*d);
    return true;
}

void TMedaillendruck::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) FormActivate();
}

void TMedaillendruck::setzeLabel() {
    int n = 0;
    for (int i = 0; i < DatenListe->count(); ++i) n += DatenListe->item(i)->checkState() == Qt::Checked;
    LabelAnzahlDatensaetze->setText(n == 1 ? QStringLiteral("1 Datensatz ausgewählt") : QStringLiteral("%1 Datensätze ausgewählt").arg(n));
}

void TMedaillendruck::FormActivate() {
    aktiviert_ = true;
    farben_.fill(0);
    SetzeComboFormatvorlagen();
    {
        const QSignalBlocker s(DatenListe);
        DatenListe->clear();
        for (const QString& z : daten_.zeilen) {
            auto* it = new QListWidgetItem(z, DatenListe);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Checked);
        }
    }
    setzeLabel();
    ComboBoxDrucker->clear();
    ComboBoxDrucker->addItems(urkundenDrucker());
    vorherigerDrucker_ = aktuellerDruckername();
    ComboBoxDrucker->setCurrentText(vorherigerDrucker_);
    MusterClick();
    bool wechsel = true;
    const QString opt = meet_->ctx().dataFolder + kMedaillenDruckOpt;
    if (const auto o = leseMedaillenOptionen(opt)) {
        if (!urkundenDrucker().contains(o->drucker)) {
            QFile::remove(resolvePath(opt));
        } else {
            wechsel = o->drucker != vorherigerDrucker_;
            ComboBoxDrucker->setCurrentText(o->drucker);
            waehleDrucker(o->drucker);
        }
        const int v = ComboFormatvorlagen->findText(o->vorlage);
        if (v >= 0) {
            ComboFormatvorlagen->setCurrentIndex(v);
            ladenClick();
        }
        tieferKreistext->setChecked(o->tiefer);
    }
    FileListBox1->clear();
    const QDir d(resolvePath(hintergrundOrdner()));
    for (const QFileInfo& f : d.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const QString ext = f.suffix().toLower();
        if (ext == QLatin1String("bmp") || ext == QLatin1String("jpg") || ext == QLatin1String("gif") || ext == QLatin1String("png"))
            FileListBox1->addItem(f.fileName());
    }
    const auto treffer = FileListBox1->findItems(sitzungsschalter().MedaillenHintergrund, Qt::MatchFixedString);
    if (!treffer.isEmpty()) treffer.front()->setSelected(true);
    const auto a = medaillenAngabenAus(sitzungsschalter().MedaillenAngaben);
    for (int i = 0; i < 9; ++i) Angaben[size_t(i)]->setChecked(a[size_t(i)]);
    if (wechsel) auftraege_->ZeigePapierwechsel(3);
}

void TMedaillendruck::closeEvent(QCloseEvent* e) {
    SpeichereDrucker();
    if (aktuellerDruckername() != vorherigerDrucker_) {
        waehleDrucker(vorherigerDrucker_);
        auftraege_->ZeigePapierwechsel(1);
    }
    QDialog::closeEvent(e);
}

void TMedaillendruck::SpeichereDrucker() {
    MedaillenDruckOptionen o;
    o.drucker = ComboBoxDrucker->currentText();
    o.vorlage = ComboFormatvorlagen->currentIndex() >= 0 ? ComboFormatvorlagen->currentText() : QString();
    o.tiefer = tieferKreistext->isChecked();
    if (!schreibeMedaillenOptionen(meet_->ctx().dataFolder + kMedaillenDruckOpt, o))
        zeigeFehler(QStringLiteral("Die Druckoptionen konnten nicht gespeichert werden !"));
}

void TMedaillendruck::MusterClick() {
    const VeranstaltungTitSatz t = meet_->titelSatz();
    const std::vector<WkTitelSatz> wks = meet_->wkTitelDatei().readAll();
    const QString erster = wks.size() > 1 ? wks[1].Datum.text() : QString();
    const QString letzter = wks.size() > 1 ? wks.back().Datum.text() : QString();
    TMedaillenIniSatz v = medaillenMuster(t.Veranstaltungsname.text(), t.Ort.text(), erster, letzter);
    for (size_t i = 0; i < 8; ++i) v.*kFarben[i] = farben_[i];
    setzeVorlage(v);
    SetzeSpinMedaillenseite();
}

void TMedaillendruck::SetzeSpinMedaillenseite() {
    SpinMedaillenseite->setMaximum(std::max(1, SpinZeilen->value() * SpinSpalten->value() - 1));
    SpinMedaillenseite->setValue(1);
}

TMedaillenIniSatz TMedaillendruck::vorlage() const {
    TMedaillenIniSatz v{};
    v.Bezeichnung = TrimBlanks(EditFormatname->text());
    v.Durchmesser = uint16_t(SpinDurchmesser->value());
    v.Zeilen = uint16_t(SpinZeilen->value());
    v.Spalten = uint16_t(SpinSpalten->value());
    v.oben = uint16_t(SpinOben->value());
    v.links = uint16_t(SpinLinks->value());
    v.Abstand_h = uint16_t(SpinAbstand_h->value());
    v.Abstand_v = uint16_t(SpinAbstand_V->value());
    v.Kreistext_o = Kreistext_oben->text().left(50);
    v.Kreistext_u = Kreistext_unten->text().left(50);
    for (size_t i = 0; i < 8; ++i) v.*kFarben[i] = farben_[i];
    return v;
}

void TMedaillendruck::setzeVorlage(const TMedaillenIniSatz& v) {
    SpinDurchmesser->setValue(int(v.Durchmesser));
    SpinZeilen->setValue(int(v.Zeilen));
    SpinSpalten->setValue(int(v.Spalten));
    SpinOben->setValue(int(v.oben));
    SpinLinks->setValue(int(v.links));
    SpinAbstand_h->setValue(int(v.Abstand_h));
    SpinAbstand_V->setValue(int(v.Abstand_v));
    Kreistext_oben->setText(v.Kreistext_o.text());
    Kreistext_unten->setText(v.Kreistext_u.text());
    for (size_t i = 0; i < 8; ++i) farben_[i] = uint32_t(v.*kFarben[i]);
}

Formatvorlagenwahl TMedaillendruck::vorlagenwahl() const {
    return {ComboFormatvorlagen, EditFormatname, SchalterLaden, SchalterLoeschen};
}

void TMedaillendruck::SetzeComboFormatvorlagen() {
    const Formatvorlagen<TMedaillenIniSatz> f(meet_->path(kMedaillenformateDat));
    f.sicherstellen();
    const QStringList n = uebernehmeMedaillenVorlagen(f, meet_->ctx().veranFolder() + kMedaillenformateDat);
    vorlagenwahl().fuelle(n, !n.isEmpty());
}

void TMedaillendruck::ladenClick() {
    vorlagenwahl().lade(Formatvorlagen<TMedaillenIniSatz>(meet_->path(kMedaillenformateDat)), true,
                        [this](const TMedaillenIniSatz& v) { setzeVorlage(v); });
}

void TMedaillendruck::speichernClick() {
    vorlagenwahl().speichere(Formatvorlagen<TMedaillenIniSatz>(meet_->path(kMedaillenformateDat)), vorlage(),
                             [this] { SetzeComboFormatvorlagen(); });
}

void TMedaillendruck::loeschenClick() {
    const Formatvorlagen<TMedaillenIniSatz> f(meet_->path(kMedaillenformateDat));
    // A deleted medal template keeps the colours of the one it replaces.
    const auto alt = f.lade(ComboFormatvorlagen->currentText());
    vorlagenwahl().loesche(f, geloeschteMedaille(alt ? *alt : TMedaillenIniSatz{}), [this] { SetzeComboFormatvorlagen(); });
}

MedaillenDruck TMedaillendruck::auftrag() const {
    MedaillenDruck m;
    m.daten = &daten_;
    for (int i = 0; i < DatenListe->count(); ++i) m.markiert.push_back(DatenListe->item(i)->checkState() == Qt::Checked);
    m.vorlage = vorlage();
    for (int i = 0; i < 9; ++i) m.angaben[size_t(i)] = Angaben[size_t(i)]->isChecked();
    m.hintergrund = hintergrund_;
    m.startEtikett = SpinMedaillenseite->value();
    m.kopien = Kopien->value();
    m.zeilenumbruch = CheckZeilenumbruch->isChecked();
    m.seitenumbruch = CheckSeitenumbruch->isChecked();
    m.tiefer = tieferKreistext->isChecked();
    return m;
}

void TMedaillendruck::DruckenClick() {
    QString fehlt;
    for (const char* f : {"Ueberschrift", "Gruppe", "Name", "Verein", "Ergebnis", "Platz"})
        if (!daten_.hatFeld(QString::fromLatin1(f))) fehlt = QString::fromLatin1(f);
    if (!fehlt.isEmpty() && !frageUnbekanntesFeld(fehlt)) return;
    const auto k = ermittleDruckversatz(versatzDatei(meet_->ctx(), true), ComboBoxDrucker->currentText(), true, this);
    if (!k) return;
    MedaillenDruck m = auftrag();
    m.kalibrierung = *k;
    sitzungsschalter().MedaillenAngaben = medaillenAngabenText(m.angaben);
    const auto sel = FileListBox1->selectedItems();
    sitzungsschalter().MedaillenHintergrund = m.angaben[mHintergrund] && !sel.isEmpty() ? sel.front()->text() : QString();
    if (!druckeMedaillen(*auftraege_, m)) return;
    SchalterAbbruch->setText(QStringLiteral("&Ende"));
    zeigeHinweis(QStringLiteral("Die Medaillen wurden an den Drucker geschickt."));
}

} // namespace wellar
