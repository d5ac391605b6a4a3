#include "turkundendruck.h"

#include "formatvorlagenwahl.h"
#include "tdruckbedingung.h"
#include "urkundenformate.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "scaling.h"
#include "texte.h"
#include "print/druckauftrag.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QColorDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wellar {

QStringList urkundenDrucker() {
    QStringList d = QPrinterInfo::availablePrinterNames();
    d.sort(Qt::CaseInsensitive);
    d << kPdfDrucker;
    return d;
}

void waehleDrucker(const QString& name) {
    QPrinter& p = aktuellerDrucker();
    if (name == kPdfDrucker) {
        p.setOutputFormat(QPrinter::PdfFormat);
    } else {
        p.setOutputFormat(QPrinter::NativeFormat);
        p.setPrinterName(name);
    }
}

QString aktuellerDruckername() {
    QPrinter& p = aktuellerDrucker();
    return p.outputFormat() == QPrinter::PdfFormat || p.printerName().isEmpty() ? kPdfDrucker : p.printerName();
}

namespace {

const QString kAusrichtungen[3] = {QStringLiteral(" links"), QStringLiteral(" zentriert"), QStringLiteral(" rechts")};

QFont qFontAus(const Urkundenzeile& z) {
    QFont f(z.Schriftart.text());
    f.setPointSize(std::max(1, int(z.Schriftgroesse)));
    f.setBold(z.Fett);
    f.setItalic(z.Kursiv);
    f.setUnderline(z.Unterstrichen);
    f.setStrikeOut(z.Durchgestrichen);
    return f;
}

void schriftIn(Urkundenzeile& z, const QFont& f) {
    z.Schriftart = f.family().left(40);
    z.Schriftgroesse = int16_t(std::max(1, f.pointSize()));
    z.Fett = f.bold();
    z.Kursiv = f.italic();
    z.Unterstrichen = f.underline();
    z.Durchgestrichen = f.strikeOut();
}

} // namespace

TUrkundendruck::TUrkundendruck(Meet& meet, Druckauftraege& auftraege, QWidget* parent)
    : QDialog(parent), meet_(&meet), auftraege_(&auftraege) {
    setWindowTitle(QStringLiteral("Urkunden-Ausdruck"));
    auto* haupt = new QVBoxLayout(this);
    Seiten = new QTabWidget(this);
    haupt->addWidget(Seiten);

    // ---- Konfiguration
    auto* konf = new QWidget;
    auto* kl = new QGridLayout(konf);
    auto* zeilenWidget = new QWidget;
    auto* zl = new QGridLayout(zeilenWidget);
    const QStringList koepfe{QStringLiteral("Urkundentext"), QString(), QStringLiteral(" horizontal"), QStringLiteral(" vertikal"),
                             QStringLiteral("Ausrichtung"), QStringLiteral("Winkel"), QStringLiteral(" Bedingung ")};
    for (int c = 0; c < koepfe.size(); ++c) zl->addWidget(new QLabel(koepfe[c]), 0, c);
    for (int i = 0; i < kUrkundenzeilen; ++i) {
        const int r = i + 1;
        Text[size_t(i)] = new QLineEdit;
        Text[size_t(i)]->setMaxLength(50);
        Text[size_t(i)]->setObjectName(QStringLiteral("Text%1").arg(r));
        auto* schrift = new QPushButton(QStringLiteral("Schrift"));
        Horizontal[size_t(i)] = new QSpinBox;
        Vertikal[size_t(i)] = new QSpinBox;
        Horizontal[size_t(i)]->setRange(0, 297);
        Vertikal[size_t(i)]->setRange(0, 297);
        Horizontal[size_t(i)]->setSuffix(QStringLiteral(" mm"));
        Vertikal[size_t(i)]->setSuffix(QStringLiteral(" mm"));
        Ausrichtung[size_t(i)] = new QComboBox;
        for (const QString& a : kAusrichtungen) Ausrichtung[size_t(i)]->addItem(a);
        Winkel[size_t(i)] = new QSpinBox;
        Winkel[size_t(i)]->setRange(0, 359);
        Winkel[size_t(i)]->setSuffix(QStringLiteral("°"));
        Bedingung[size_t(i)] = new QPushButton(QStringLiteral("keine"));
        Bedingung[size_t(i)]->setObjectName(QStringLiteral("Bedingung%1").arg(r));
        zl->addWidget(Text[size_t(i)], r, 0);
        zl->addWidget(schrift, r, 1);
        zl->addWidget(Horizontal[size_t(i)], r, 2);
        zl->addWidget(Vertikal[size_t(i)], r, 3);
        zl->addWidget(Ausrichtung[size_t(i)], r, 4);
        zl->addWidget(Winkel[size_t(i)], r, 5);
        zl->addWidget(Bedingung[size_t(i)], r, 6);
        schrift_[size_t(i)] = leereUrkundenzeile();
        connect(schrift, &QPushButton::clicked, this, [this, i] { schriftWaehlen(i); });
        connect(Bedingung[size_t(i)], &QPushButton::clicked, this, [this, i] { bedingungWaehlen(i); });
        connect(Text[size_t(i)], &QLineEdit::editingFinished, this, [this, i] {
            Text[size_t(i)]->setText(TrimBlanks(Text[size_t(i)]->text()));
            if (Text[size_t(i)]->text().isEmpty()) leereZeile(i);
        });
    }
    auto* scroll = new QScrollArea;
    scroll->setWidget(zeilenWidget);
    scroll->setWidgetResizable(true);
    kl->addWidget(scroll, 0, 0, 4, 1);

    auto* vorlagen = new QGroupBox(QStringLiteral(" Formatvorlage "));
    auto* vl = new QGridLayout(vorlagen);
    ComboFormatvorlagen = new QComboBox;
    ComboFormatvorlagen->setObjectName(QStringLiteral("ComboFormatvorlagen"));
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
    vl->addWidget(new QLabel(QStringLiteral("als")), 2, 0);
    vl->addWidget(EditFormatname, 2, 1);
    vl->addWidget(speichern, 2, 2);
    kl->addWidget(vorlagen, 0, 1);
    auto* standard = new QPushButton(QStringLiteral("Standardschrift setzen"));
    auto* sortieren = new QPushButton(QStringLiteral("Konfiguration sortieren"));
    kl->addWidget(standard, 1, 1);
    kl->addWidget(sortieren, 2, 1);
    auto* felder = new QGroupBox(QStringLiteral(" aktuelle Datenfelder "));
    auto* fl = new QVBoxLayout(felder);
    ListeDatenfelder = new QListWidget;
    DatenVorschau = new QListWidget;
    fl->addWidget(ListeDatenfelder);
    fl->addWidget(new QLabel(QStringLiteral("Vorschau")));
    fl->addWidget(DatenVorschau);
    auto* dd = new QLabel(QStringLiteral("Datenfelder können via Drag&Drop an der Cursor-Position des Urkundentextes eingefügt werden."));
    dd->setStyleSheet(QStringLiteral("color: red;"));
    dd->setWordWrap(true);
    fl->addWidget(dd);
    kl->addWidget(felder, 3, 1);
    auto* test = new QPushButton(QStringLiteral("&Test"));
    kl->addWidget(test, 4, 1);
    Seiten->addTab(konf, QStringLiteral("Konfiguration"));

    // ---- Hintergrund
    auto* hg = new QWidget;
    auto* hl = new QGridLayout(hg);
    FileListBox1 = new QListWidget;
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    auto* suchen = new QPushButton(QStringLiteral("Hintergrund suchen"));
    auto* kein = new QPushButton(QStringLiteral("kein Hintergrund"));
    Image1 = new QLabel;
    Image1->setFixedSize(210, 297);
    Image1->setScaledContents(true);
    auto* hgHinweis = new QLabel(QStringLiteral("Der ausgewählte Hintergrund wird beim Ausdruck auf 210x297 mm gezoomt. "
                                                "Die tatsächliche Druckposition ist druckerabhängig !"));
    hgHinweis->setStyleSheet(QStringLiteral("color: red;"));
    hgHinweis->setWordWrap(true);
    hl->addWidget(FileListBox1, 0, 0);
    hl->addWidget(suchen, 1, 0);
    hl->addWidget(hgHinweis, 2, 0);
    hl->addWidget(Image1, 0, 1);
    hl->addWidget(kein, 1, 1);
    Seiten->addTab(hg, QStringLiteral("Hintergrund"));

    // ---- Ausdruck
    auto* aus = new QWidget;
    auto* al = new QGridLayout(aus);
    DatenListe = new QListWidget;
    DatenListe->setObjectName(QStringLiteral("DatenListe"));
    al->addWidget(DatenListe, 0, 0, 1, 3);
    const char* texte[] = {"alle", "invertieren", "keine"};
    for (int b = 0; b < 3; ++b) {
        auto* k = new QPushButton(QString::fromLatin1(texte[b]));
        al->addWidget(k, 1, b);
        connect(k, &QPushButton::clicked, this, [this, b] {
            CheckEinzelnerVerein->setChecked(false);
            std::vector<bool> m = marken();
            for (size_t i = 0; i < m.size(); ++i) m[i] = b == 0 ? true : b == 2 ? false : !m[i];
            setzeMarken(m);
        });
    }
    LabelAnzahlDatensaetze = new QLabel;
    al->addWidget(LabelAnzahlDatensaetze, 2, 0, 1, 3);
    CheckEinzelnerVerein = new QCheckBox(QStringLiteral(" alle Datensätze\n eines einzelnen Vereins"));
    CheckAlleVereine = new QCheckBox(QStringLiteral(" alle Vereine\n automatisch"));
    CheckAlleVereine->hide();
    ComboBoxVereine = new QComboBox;
    ComboBoxVereine->setEnabled(false);
    al->addWidget(CheckEinzelnerVerein, 3, 0);
    al->addWidget(CheckAlleVereine, 3, 1);
    al->addWidget(ComboBoxVereine, 4, 0, 1, 3);
    auto* drucker = new QGroupBox(QStringLiteral(" Drucker "));
    auto* dl = new QGridLayout(drucker);
    ComboBoxDrucker = new QComboBox;
    ComboBoxDrucker->setObjectName(QStringLiteral("ComboBoxDrucker"));
    auto* kalibrieren = new QPushButton(QStringLiteral("kalibrieren"));
    Kopien = new QSpinBox;
    Kopien->setRange(1, 999);
    dl->addWidget(ComboBoxDrucker, 0, 0, 1, 2);
    dl->addWidget(kalibrieren, 1, 0);
    dl->addWidget(new QLabel(QStringLiteral("Kopien")), 2, 0);
    dl->addWidget(Kopien, 2, 1);
    al->addWidget(drucker, 5, 0, 1, 3);
    CheckPersonalisieren = new QCheckBox(QStringLiteral("  Druckaufträge personalisieren"));
    al->addWidget(CheckPersonalisieren, 6, 0, 1, 3);
    SchalterOK = new QPushButton(QStringLiteral("&OK"));
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"));
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"));
    al->addWidget(SchalterOK, 7, 0);
    al->addWidget(SchalterAbbruch, 7, 1);
    al->addWidget(hilfe, 7, 2);
    Seiten->addTab(aus, QStringLiteral("Ausdruck"));

    connect(ComboFormatvorlagen, &QComboBox::activated, this, [this] {
        SchalterLoeschen->setEnabled(ComboFormatvorlagen->currentIndex() >= 0);
        SchalterLaden->setEnabled(ComboFormatvorlagen->currentIndex() >= 0);
        if (ComboFormatvorlagen->currentIndex() >= 0) ladenClick();
    });
    connect(SchalterLaden, &QPushButton::clicked, this, [this] { ladenClick(); });
    connect(SchalterLoeschen, &QPushButton::clicked, this, [this] { loeschenClick(); });
    connect(muster, &QPushButton::clicked, this, [this] { MusterClick(); });
    connect(speichern, &QPushButton::clicked, this, [this] { speichernClick(); });
    connect(sortieren, &QPushButton::clicked, this, [this] { Schalter_SortierenClick(); });
    connect(standard, &QPushButton::clicked, this, [this] {
        Urkundenzeile z = leereUrkundenzeile();
        z.Schriftgroesse = int16_t(14);
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, qFontAus(z), this);
        if (!ok) return;
        for (auto& s : schrift_) schriftIn(s, f);
    });
    connect(test, &QPushButton::clicked, this, [this] { ProbedruckClick(); });
    connect(ListeDatenfelder, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        DatenVorschau->clear();
        const int f = ListeDatenfelder->row(it);
        for (int i = 0; i < daten_.anzahl(); ++i) DatenVorschau->addItem(daten_.wert(i, f));
    });
    // A double click on a field inserts it at the caret of the line edited last.
    connect(ListeDatenfelder, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        for (QLineEdit* e : Text)
            if (e->hasFocus() || e == QApplication::focusWidget()) {
                e->insert(QStringLiteral("<<") + it->text() + QStringLiteral(">>"));
                return;
            }
        Text[0]->insert(QStringLiteral("<<") + it->text() + QStringLiteral(">>"));
    });
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this, [this] { hintergrundGewaehlt(); });
    connect(kein, &QPushButton::clicked, this, [this] { FileListBox1->clearSelection(); });
    connect(suchen, &QPushButton::clicked, this, [this] {
        const QString quelle = QFileDialog::getOpenFileName(this, QString(), QDir::rootPath(),
                                                            QStringLiteral("Alle (*.gif *.jpg *.png *.bmp);;GIF-Bild (*.gif);;"
                                                                           "JPEG-Grafikdatei (*.jpg);;Bitmaps (*.bmp)"));
        if (quelle.isEmpty()) return;
        const QString ziel = QDir(hintergrundOrdner()).filePath(QFileInfo(quelle).fileName());
        if (QFileInfo::exists(ziel) &&
            ZeigeMeldung(QStringLiteral("Es existiert bereits eine Datei mit diesem Namen !\n\nSoll die bisherige Datei überschrieben werden ?"),
                         2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true) != mrJa)
            return;
        const QImage bild(quelle);
        if (bild.isNull() || !bild.save(ziel)) zeigeFehler(QStringLiteral("Der Hintergrund konnte nicht gespeichert werden !"));
        hintergrundListe();
    });
    connect(DatenListe, &QListWidget::itemChanged, this, [this] {
        CheckEinzelnerVerein->setChecked(false);
        SetzeLabelAnzahlDatensaetze();
    });
    connect(CheckEinzelnerVerein, &QCheckBox::toggled, this, [this](bool an) {
        ComboBoxVereine->setEnabled(an);
        CheckAlleVereine->setVisible(an);
        if (!an) {
            ComboBoxVereine->setCurrentIndex(-1);
            CheckAlleVereine->setChecked(false);
        }
    });
    connect(CheckAlleVereine, &QCheckBox::toggled, this, [this](bool an) {
        if (an) ComboBoxVereine->setCurrentIndex(-1);
        ComboBoxVereine->setEnabled(!an && CheckEinzelnerVerein->isChecked());
    });
    connect(ComboBoxVereine, &QComboBox::activated, this, [this] {
        const QSignalBlocker s(CheckEinzelnerVerein);
        setzeMarken(markiereVerein(daten_, ComboBoxVereine->currentText()));
    });
    connect(ComboBoxDrucker, &QComboBox::activated, this, [this] {
        waehleDrucker(ComboBoxDrucker->currentText());
        SpeichereDrucker();
    });
    connect(kalibrieren, &QPushButton::clicked, this, [this] {
        if (versatzKalibrierDialog()) versatzKalibrierDialog()(versatzDatei(meet_->ctx(), false), ComboBoxDrucker->currentText(), false, this);
        else zeigeHinweis(kNochNichtVerfuegbar);
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { DruckenClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Urkunden_Direktausdruck")); });
}

void TUrkundendruck::Scalieren() { ui::Scalieren(this); }

bool TUrkundendruck::ladeDaten() {
    QString fehler;
    auto d = leseMischdaten(NameDatenDatei, true, &fehler);
    if (!d) {
        zeigeFehler(fehler);
        return false;
    }
    daten_ = std::move(*d);
    if (!daten_.hatFeld(QStringLiteral("Vereinsdateiname"))) {
        TBestimmeVereinsdateiname b(daten_.felder, this);
        b.Scalieren();
        if (b.exec() != QDialog::Accepted || b.ComboDatenfelder->currentIndex() < 0) return false;
        daten_.leiteVereinsdateinameAb(b.ComboDatenfelder->currentIndex());
    }
    return true;
}

QString TUrkundendruck::hintergrundOrdner() const { return meet_->ctx().dataFolder + QStringLiteral("Urkunden"); }

void TUrkundendruck::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) FormActivate();
}

void TUrkundendruck::FormActivate() {
    aktiviert_ = true;
    pruefeAlteUrkundenvorlagen(meet_->folder());
    Formatvorlagen<TUrkundenIniSatz>(meet_->path(kUrkundenformateDat)).sicherstellen();
    SetzeComboFormatvorlagen();
    ListeDatenfelder->clear();
    ListeDatenfelder->addItems(daten_.felder);
    {
        const QSignalBlocker s(DatenListe);
        DatenListe->clear();
        for (const QString& z : daten_.zeilen) {
            auto* it = new QListWidgetItem(z, DatenListe);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Checked);
        }
    }
    SetzeLabelAnzahlDatensaetze();
    QDir().mkpath(hintergrundOrdner());
    hintergrundListe();
    ComboBoxDrucker->clear();
    ComboBoxDrucker->addItems(urkundenDrucker());
    vorherigerDrucker_ = aktuellerDruckername();
    ComboBoxDrucker->setCurrentText(vorherigerDrucker_);
    Kopien->setValue(1);
    bool wechsel = true;
    const QString opt = meet_->ctx().dataFolder + kUrkDruckOpt;
    if (const auto o = leseUrkundenOptionen(opt)) {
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
        const auto treffer = FileListBox1->findItems(o->hintergrund, Qt::MatchFixedString);
        if (!o->hintergrund.isEmpty() && !treffer.isEmpty()) treffer.front()->setSelected(true);
        CheckPersonalisieren->setChecked(o->personalisiert);
    }
    ComboBoxVereine->clear();
    ComboBoxVereine->addItems(vereinsauswahl(daten_));
    ComboBoxVereine->setCurrentIndex(-1);
    if (wechsel && auftraege_->ZeigePapierwechsel(2) && druckerWaehlen) druckerWaehlen(ComboBoxDrucker->currentText());
}

void TUrkundendruck::closeEvent(QCloseEvent* e) {
    SpeichereDrucker();
    if (aktuellerDruckername() != vorherigerDrucker_) {
        waehleDrucker(vorherigerDrucker_);
        auftraege_->ZeigePapierwechsel(1);
    }
    QDialog::closeEvent(e);
}

void TUrkundendruck::SpeichereDrucker() {
    UrkundenOptionen o;
    o.drucker = ComboBoxDrucker->currentText();
    o.vorlage = ComboFormatvorlagen->currentIndex() >= 0 ? ComboFormatvorlagen->currentText() : QString();
    const auto sel = FileListBox1->selectedItems();
    o.hintergrund = sel.isEmpty() ? QString() : sel.front()->text();
    o.personalisiert = CheckPersonalisieren->isChecked();
    if (!schreibeUrkundenOptionen(meet_->ctx().dataFolder + kUrkDruckOpt, o))
        zeigeFehler(QStringLiteral("Die Druckoptionen konnten nicht gespeichert werden !"));
}

void TUrkundendruck::hintergrundListe() {
    const QSignalBlocker s(FileListBox1);
    FileListBox1->clear();
    const QDir d(resolvePath(hintergrundOrdner()));
    // The picture masks in any case of their extension.
    for (const QFileInfo& f : d.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const QString ext = f.suffix().toLower();
        if (ext == QLatin1String("bmp") || ext == QLatin1String("jpg") || ext == QLatin1String("gif") || ext == QLatin1String("png"))
            FileListBox1->addItem(f.fileName());
    }
}

void TUrkundendruck::hintergrundGewaehlt() {
    const auto sel = FileListBox1->selectedItems();
    hintergrund_ = sel.isEmpty() ? QImage() : QImage(QDir(resolvePath(hintergrundOrdner())).filePath(sel.front()->text()));
    Image1->setPixmap(hintergrund_.isNull() ? QPixmap() : QPixmap::fromImage(hintergrund_));
}

void TUrkundendruck::leereZeile(int i) {
    const QString bed = schrift_[size_t(i)].Bedingungstext.text();
    schrift_[size_t(i)] = leereUrkundenzeile();
    schrift_[size_t(i)].Bedingungstext = bed;
    Horizontal[size_t(i)]->setValue(0);
    Vertikal[size_t(i)]->setValue(0);
    Ausrichtung[size_t(i)]->setCurrentIndex(0);
}

void TUrkundendruck::schriftWaehlen(int i) {
    Urkundenzeile& z = schrift_[size_t(i)];
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, qFontAus(z), this);
    if (!ok) return;
    schriftIn(z, f);
    const QColor c = QColorDialog::getColor(farbeAusWert(uint32_t(z.Farbe)), this);
    if (c.isValid()) z.Farbe = wertAusFarbe(c);
}

void TUrkundendruck::bedingungWaehlen(int i) {
    TDruckBedingung d(daten_.felder, this);
    d.Scalieren();
    d.BedingungNummer = i + 1;
    d.SetzeDaten(schrift_[size_t(i)].Bedingungstext.text());
    if (d.exec() != QDialog::Accepted) return;
    schrift_[size_t(i)].Bedingungstext = d.bedingungstext();
    Bedingung[size_t(i)]->setText(d.bedingungstext().isEmpty() ? QStringLiteral("keine") : QStringLiteral("ja"));
}

TUrkundenIniSatz TUrkundendruck::vorlage() const {
    TUrkundenIniSatz v{};
    v.Bezeichnung = TrimBlanks(EditFormatname->text());
    for (int i = 0; i < kUrkundenzeilen; ++i) {
        Urkundenzeile z = schrift_[size_t(i)];
        z.Text = TrimBlanks(Text[size_t(i)]->text()).left(50);
        z.AbstandLinks = int16_t(Horizontal[size_t(i)]->value());
        z.AbstandOben = int16_t(Vertikal[size_t(i)]->value());
        z.Ausrichtung = uint8_t(std::max(0, Ausrichtung[size_t(i)]->currentIndex()));
        z.Winkel = int16_t(Winkel[size_t(i)]->value());
        v.Angaben[size_t(i)] = z;
    }
    return v;
}

void TUrkundendruck::setzeVorlage(const TUrkundenIniSatz& v) {
    for (int i = 0; i < kUrkundenzeilen; ++i) {
        const Urkundenzeile& z = v.Angaben[size_t(i)];
        schrift_[size_t(i)] = z;
        Text[size_t(i)]->setText(z.Text.text());
        Horizontal[size_t(i)]->setValue(int(z.AbstandLinks));
        Vertikal[size_t(i)]->setValue(int(z.AbstandOben));
        Ausrichtung[size_t(i)]->setCurrentIndex(std::min(2, int(z.Ausrichtung)));
        Winkel[size_t(i)]->setValue(int(z.Winkel));
        Bedingung[size_t(i)]->setText(z.Bedingungstext.text().isEmpty() ? QStringLiteral("keine") : QStringLiteral("ja"));
    }
}

void TUrkundendruck::MusterClick() { setzeVorlage(musterVorlage()); }

void TUrkundendruck::Schalter_SortierenClick() {
    TUrkundenIniSatz v = vorlage();
    sortiereZeilen(v);
    setzeVorlage(v);
}

Formatvorlagenwahl TUrkundendruck::vorlagenwahl() const {
    return {ComboFormatvorlagen, EditFormatname, SchalterLaden, SchalterLoeschen};
}

void TUrkundendruck::SetzeComboFormatvorlagen() {
    // Emptied before the file is read: a damaged file leaves no stale names to choose.
    ComboFormatvorlagen->clear();
    vorlagenwahl().fuelle(Formatvorlagen<TUrkundenIniSatz>(meet_->path(kUrkundenformateDat)).namen(), false);
}

void TUrkundendruck::ladenClick() {
    vorlagenwahl().lade(Formatvorlagen<TUrkundenIniSatz>(meet_->path(kUrkundenformateDat)), false,
                        [this](const TUrkundenIniSatz& v) { setzeVorlage(v); });
}

void TUrkundendruck::speichernClick() {
    vorlagenwahl().speichere(Formatvorlagen<TUrkundenIniSatz>(meet_->path(kUrkundenformateDat)), vorlage(),
                             [this] { SetzeComboFormatvorlagen(); });
}

void TUrkundendruck::loeschenClick() {
    vorlagenwahl().loesche(Formatvorlagen<TUrkundenIniSatz>(meet_->path(kUrkundenformateDat)), geloeschteUrkunde(),
                           [this] { SetzeComboFormatvorlagen(); });
}

std::vector<bool> TUrkundendruck::marken() const {
    std::vector<bool> m(size_t(DatenListe->count()));
    for (int i = 0; i < DatenListe->count(); ++i) m[size_t(i)] = DatenListe->item(i)->checkState() == Qt::Checked;
    return m;
}

void TUrkundendruck::setzeMarken(const std::vector<bool>& m) {
    {
        const QSignalBlocker s(DatenListe);
        for (int i = 0; i < DatenListe->count() && size_t(i) < m.size(); ++i)
            DatenListe->item(i)->setCheckState(m[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    }
    SetzeLabelAnzahlDatensaetze();
}

void TUrkundendruck::SetzeLabelAnzahlDatensaetze() {
    int n = 0;
    for (bool b : marken()) n += b;
    LabelAnzahlDatensaetze->setText(n == 1 ? QStringLiteral("1 Datensatz ausgewählt") : QStringLiteral("%1 Datensätze ausgewählt").arg(n));
}

void TUrkundendruck::DruckenClick() {
    const TUrkundenIniSatz v = vorlage();
    const QString unbekannt = unbekanntesMischfeld(v, daten_);
    if (!unbekannt.isEmpty() && !frageUnbekanntesFeld(unbekannt)) return;
    const auto k = ermittleDruckversatz(versatzDatei(meet_->ctx(), false), ComboBoxDrucker->currentText(), false, this);
    if (!k) return;
    UrkundenDruck u;
    u.daten = &daten_;
    u.markiert = marken();
    u.vorlage = v;
    u.hintergrund = hintergrund_;
    u.kalibrierung = *k;
    u.kopien = Kopien->value();
    u.personalisiert = CheckPersonalisieren->isChecked();
    u.einzelnerVerein = CheckEinzelnerVerein->isChecked();
    u.alleVereine = CheckAlleVereine->isChecked();
    druckeUrkunden(*auftraege_, u);
    setzeMarken(u.markiert);
    SchalterAbbruch->setText(QStringLiteral("&Ende"));
    zeigeHinweis(QStringLiteral("Die Urkunden wurden an den Drucker geschickt."));
}

void TUrkundendruck::ProbedruckClick() {
    const QFontMetrics fm(QFont(QStringLiteral("Arial"), 14));
    const QStringList werte = breitesteWerte(daten_, [&](const QString& t) { return fm.horizontalAdvance(t); });
    if (ZeigeMeldung(QStringLiteral("Probedruck mit den längsten Feldeinträgen ?"), 2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) != mrJa)
        return;
    daten_.haengeAn(werte);
    std::vector<bool> m(size_t(daten_.anzahl()));
    m.back() = true;
    {
        const QSignalBlocker s(DatenListe);
        auto* it = new QListWidgetItem(daten_.zeilen.last(), DatenListe);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    }
    setzeMarken(m);
    DruckenClick();
    // The test record is taken out again; all marks stay cleared.
    daten_.entferneLetzten();
    delete DatenListe->takeItem(DatenListe->count() - 1);
    setzeMarken(std::vector<bool>(size_t(daten_.anzahl())));
}

} // namespace wellar
