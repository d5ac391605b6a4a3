#include "tkampfgerichtdlg.h"

#include "kampfrichterqr.h"
#include "tkari_schnelleingabe.h"

#include "people/tbestimmefamilienname.h"
#include "people/tcsvdatenfreiwasser.h"
#include "people/tvereinsauswahl.h"
#include "people/vereinsauswahl.h"
#include "print/druckauftrag.h"
#include "print/druckername.h"

#include "codepages.h"
#include "satzrueckschrieb.h"
#include "fields.h"
#include "dialoghelfer.h"
#include "feldart.h"
#include "feldgrenzen.h"
#include "fensterfokus.h"
#include "hinweis.h"
#include "paths.h"
#include "texte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

KampfrichterDlgHaken& kampfrichterDlgAufruf() {
    static KampfrichterDlgHaken h;
    return h;
}

BerechnenHaken& kampfrichterBerechnenAufruf() {
    static BerechnenHaken h;
    return h;
}

namespace {

QToolButton* werkzeug(QWidget* eltern, const char* name, const QString& hinweis, const QString& text) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hinweis);
    b->setText(text);
    return b;
}

QCheckBox* haken(QWidget* eltern, const char* name, const QString& text, bool an = false) {
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(QLatin1String(name));
    c->setChecked(an);
    return c;
}

} // namespace

TKampfgerichtDlg::TKampfgerichtDlg(Meet& meet, Druckauftraege* druck, QWidget* parent)
    : QDialog(parent), meet_(meet), druck_(druck) {
    setObjectName(QStringLiteral("KampfgerichtDlg"));
    setWindowTitle(QStringLiteral("Kampfgericht"));
    speichernDialog = [this](const QString& titel, const QString& vorschlag, const QString& filter) {
        return QFileDialog::getSaveFileName(this, titel, vorschlag, filter);
    };
    oeffnenDialog = [this](const QString& titel, const QString& ordner, const QString& filter) {
        return QFileDialog::getOpenFileName(this, titel, ordner, filter);
    };
    spaltenDialog = [this](const QString& datei, KariCsvSpalten& s) {
        TcsvDatenFreiwasser d(datei, this);
        d.Scalieren();
        d.Kampfrichter = true;
        if (d.exec() != QDialog::Accepted) return false;
        s.kopfzeile = d.Namenzeile;
        int* ziele[] = {&s.position, &s.name, &s.verein, &s.vereinsId, &s.lizenz, &s.abschnitt, &s.nachname, &s.vorname, &s.bahn,
                        &s.alternativ};
        for (int k = 1; k <= 10; ++k) *ziele[k - 1] = d.spalte(k);
        return true;
    };
}

TKampfgerichtDlg::~TKampfgerichtDlg() {
    // The working copy never outlives the dialog.
    if (m_) QFile::remove(meet_.diskPath(arbeitskopieName(meet_, m_->abschnitt())));
}

void TKampfgerichtDlg::Aufbau() {
    m_ = std::make_unique<KampfgerichtModell>(meet_, AnzahlEintraegeKampfgericht);
    AnzahlEintraegeKampfgericht = m_->N();
    m_->baueListen();
    const int N = m_->N();

    auto* haupt = new QHBoxLayout(this);
    Seiten = new QTabWidget(this);
    haupt->addWidget(Seiten, 1);

    // ---- panel page ----
    auto* panel = new QWidget;
    auto* pv = new QVBoxLayout(panel);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Abschnitt:")));
    SpinAbschnitt = new QSpinBox(panel);
    SpinAbschnitt->setObjectName(QStringLiteral("SpinAbschnitt"));
    SpinAbschnitt->setRange(1, 1);
    ui::deklariereFeld(SpinAbschnitt);
    kopf->addWidget(SpinAbschnitt);
    SchalterUebernehmen = werkzeug(panel, "SchalterUebernehmen", QStringLiteral(" Abschnitt übernehmen "), QStringLiteral("übernehmen"));
    SchalterStandardverein = werkzeug(panel, "SchalterStandardverein", QStringLiteral(" Standardverein setzen "), QStringLiteral("Standardverein"));
    SchalterLoeschen = werkzeug(panel, "SchalterLoeschen", QStringLiteral(" alle Vereinszuordnungen löschen "), QStringLiteral("Vereine löschen"));
    SchalterKampfrichter = werkzeug(panel, "SchalterKampfrichter", QStringLiteral(" Kampfrichter "), QStringLiteral("Kampfrichter"));
    SchalterPositionen = werkzeug(panel, "SchalterPositionen", QStringLiteral(" zusätzliche Einsatzpositionen "), QStringLiteral("Positionen"));
    SchalterQRCodes = werkzeug(panel, "SchalterQRCodes", QStringLiteral(" Eingabe per QR-Codes "), QStringLiteral("QR"));
    LabelQRCodes = new QLabel(panel);
    LabelQRCodes->setObjectName(QStringLiteral("LabelQRCodes"));
    LabelQRCodes->setFixedSize(40, 40);
    LabelQRCodes->setStyleSheet(QStringLiteral("background: red;"));
    LabelQRCodes->hide();
    for (QWidget* w : {static_cast<QWidget*>(SchalterUebernehmen), static_cast<QWidget*>(SchalterStandardverein),
                       static_cast<QWidget*>(SchalterLoeschen), static_cast<QWidget*>(SchalterKampfrichter),
                       static_cast<QWidget*>(SchalterPositionen), static_cast<QWidget*>(SchalterQRCodes),
                       static_cast<QWidget*>(LabelQRCodes)})
        kopf->addWidget(w);
    kopf->addStretch();
    pv->addLayout(kopf);

    ScrollBox1 = new QScrollArea(panel);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    auto* zeilen = new QWidget;
    auto* g = new QGridLayout(zeilen);
    g->setVerticalSpacing(2);
    ComboPos.assign(size_t(N + 1), nullptr);
    ComboVerein.assign(size_t(N + 1), nullptr);
    ComboName.assign(size_t(N + 1), nullptr);
    DeleteVerein.assign(size_t(N + 1), nullptr);
    for (int n = 1; n <= N; ++n) {
        auto* l = new QLabel(QString::number(n) + u':', zeilen);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, n, 0);
        auto* p = new QComboBox(zeilen);
        p->setObjectName(QStringLiteral("ComboPos%1").arg(n));
        p->addItems(m_->positionen());
        auto* v = new QComboBox(zeilen);
        v->setObjectName(QStringLiteral("ComboVerein%1").arg(n));
        v->addItems(m_->vereinsliste());
        v->setCurrentIndex(-1);
        auto* d = new QToolButton(zeilen);
        d->setObjectName(QStringLiteral("DeleteVerein%1").arg(n));
        d->setToolTip(QStringLiteral(" Vereinszuordnung löschen "));
        d->setText(QStringLiteral("x"));
        auto* nm = new QComboBox(zeilen);
        nm->setObjectName(QStringLiteral("ComboName%1").arg(n));
        nm->setEditable(true);
        nm->setInsertPolicy(QComboBox::NoInsert);
        nm->setMinimumWidth(200);
        ui::deklariereFeld(nm, ui::Textart::Text);
        nm->lineEdit()->setMaxLength(kKariNameLaenge);
        // F2 and a scanner's Enter are the box's keys.
        nm->installEventFilter(this);
        nm->lineEdit()->installEventFilter(this);
        // A name typed or picked is looked up (and filed) once it is done with.
        connect(nm->lineEdit(), &QLineEdit::editingFinished, this, [this, n] { ComboNameExit(n); });
        connect(nm, &QComboBox::activated, this, [this, n] { ComboNameExit(n); });
        g->addWidget(p, n, 1);
        g->addWidget(v, n, 2);
        g->addWidget(d, n, 3);
        g->addWidget(nm, n, 4);
        ComboPos[size_t(n)] = p;
        ComboVerein[size_t(n)] = v;
        ComboName[size_t(n)] = nm;
        DeleteVerein[size_t(n)] = d;
        connect(p, &QComboBox::activated, this, [this, n] { ComboPosChange(n); });
        connect(v, &QComboBox::activated, this, [this, n] { ComboVereinChange(n); });
        connect(d, &QToolButton::clicked, this, [this, n] { DeleteVereinClick(n); });
        connect(nm, &QComboBox::editTextChanged, this, [this, n] {
            if (!fuellt_) ComboNameChange(n);
        });
        connect(nm, &QComboBox::activated, this, [this, n] {
            if (!fuellt_) ComboNameChange(n);
        });
        connect(nm->lineEdit(), &QLineEdit::textEdited, this, [this, n] {
            // A window the system has not activated sends no focus-out: the name is
            // filed when the focus moves on all the same.
            ui::folgeFokusImInaktivenFenster(this, "wellarKampfgerichtNamen", [](QWidget* fenster, QWidget* neu) {
                if (auto* d = qobject_cast<TKampfgerichtDlg*>(fenster)) d->nameOhneFokusereignisVerlassen(neu);
            });
            getippterName_ = n;
        });
    }
    ScrollBox1->setWidget(zeilen);
    pv->addWidget(ScrollBox1, 1);
    Label_F2 = new QLabel(QStringLiteral("Korrektur bestehender Namen mit F2"), panel);
    Label_F2->setObjectName(QStringLiteral("Label_F2"));
    Label_F2->hide();
    pv->addWidget(Label_F2);
    auto* unten = new QHBoxLayout;
    unten->addWidget(new QLabel(QStringLiteral("Leerzeile vor Zeile ")));
    SpinNeueZeile = new QSpinBox(panel);
    SpinNeueZeile->setObjectName(QStringLiteral("SpinNeueZeile"));
    SpinNeueZeile->setRange(1, N - 1);
    ui::deklariereFeld(SpinNeueZeile);
    SchalterZeileEinfuegen = new QPushButton(QStringLiteral("einfügen"), panel);
    SchalterZeileEinfuegen->setObjectName(QStringLiteral("SchalterZeileEinfuegen"));
    unten->addWidget(SpinNeueZeile);
    unten->addWidget(SchalterZeileEinfuegen);
    unten->addSpacing(20);
    unten->addWidget(new QLabel(QStringLiteral("Zeile")));
    SpinLoescheZeile = new QSpinBox(panel);
    SpinLoescheZeile->setObjectName(QStringLiteral("SpinLoescheZeile"));
    SpinLoescheZeile->setRange(1, N - 1);
    ui::deklariereFeld(SpinLoescheZeile);
    SchalterZeileLoeschen = new QPushButton(QStringLiteral("löschen"), panel);
    SchalterZeileLoeschen->setObjectName(QStringLiteral("SchalterZeileLoeschen"));
    unten->addWidget(SpinLoescheZeile);
    unten->addWidget(SchalterZeileLoeschen);
    unten->addStretch();
    pv->addLayout(unten);
    Seiten->addTab(panel, QStringLiteral("    Einsatzplan    "));

    // ---- options page ----
    auto* opt = new QWidget;
    auto* ov = new QGridLayout(opt);
    CheckAllgemein = haken(opt, "CheckAllgemein", QStringLiteral(" allgemeine Informationen"));
    CheckSGSchluessel = haken(opt, "CheckSGSchluessel", QStringLiteral(" SG-Schlüssel"));
    CheckNationalitaet = haken(opt, "CheckNationalitaet", QStringLiteral(" Nationalitäts-Abkürzung"));
    CheckVerband = haken(opt, "CheckVerband", QStringLiteral(" Verbands-Abkürzung"));
    CheckKurzeVereinsnamen = haken(opt, "CheckKurzeVereinsnamen", QStringLiteral(" kurze Vereinsnamen"));
    CheckVereinsPlatzhalter = haken(opt, "CheckVereinsPlatzhalter", QStringLiteral(" Vereins-Platzhalter"), true);
    CheckVereinsMarkierung = haken(opt, "CheckVereinsMarkierung", QStringLiteral(" einzelne Vereine markieren"));
    CheckKariNeueSeite = haken(opt, "CheckKariNeueSeite", QStringLiteral(" mit Kampfgericht neue Seite beginnen"));
    CheckDoppelterZeilenabstand = haken(opt, "CheckDoppelterZeilenabstand", QStringLiteral(" doppelter Zeilenabstand"));
    int r = 0;
    for (QCheckBox* c : {CheckAllgemein, CheckKariNeueSeite, CheckSGSchluessel, CheckNationalitaet, CheckVerband,
                         CheckKurzeVereinsnamen, CheckVereinsPlatzhalter, CheckVereinsMarkierung, CheckDoppelterZeilenabstand})
        ov->addWidget(c, r++, 0);
    auto* seite = new QHBoxLayout;
    seite->addWidget(new QLabel(QStringLiteral(" Start mit Seite")));
    AbSeite = new QSpinBox(opt);
    AbSeite->setObjectName(QStringLiteral("AbSeite"));
    AbSeite->setRange(1, 999);
    ui::deklariereFeld(AbSeite);
    seite->addWidget(AbSeite);
    ov->addLayout(seite, r++, 0);
    ov->addWidget(new QLabel(QStringLiteral("\"ohne Verein\"-Titel")), r++, 0);
    EditOhneVerein = new QLineEdit(opt);
    EditOhneVerein->setObjectName(QStringLiteral("EditOhneVerein"));
    EditOhneVerein->setMaxLength(25);
    ui::deklariereFeld(EditOhneVerein, ui::Textart::Text);
    ov->addWidget(EditOhneVerein, r++, 0);
    ov->addWidget(new QLabel(QStringLiteral("Bemerkungen:")), r++, 0);
    Memo1 = new QPlainTextEdit(opt);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    ui::deklariereFeld(Memo1);
    ov->addWidget(Memo1, r++, 0, 1, 2);

    GruppeDrucker = new QGroupBox(QStringLiteral(" Drucker "), opt);
    GruppeDrucker->setObjectName(QStringLiteral("GruppeDrucker"));
    auto* gd = new QGridLayout(GruppeDrucker);
    Druckername = new QLabel(GruppeDrucker);
    Druckername->setObjectName(QStringLiteral("Druckername"));
    gd->addWidget(Druckername, 0, 0, 1, 2);
    gd->addWidget(new QLabel(QStringLiteral(" Kopien")), 1, 0);
    Kopien = new QSpinBox(GruppeDrucker);
    Kopien->setObjectName(QStringLiteral("Kopien"));
    Kopien->setRange(1, 999);
    ui::deklariereFeld(Kopien);
    ui::nichtBehalten({AbSeite, Kopien}, ui::kNurFuerDiesenAusdruck);
    ui::nichtBehalten({SpinNeueZeile, SpinLoescheZeile}, QStringLiteral("Zeile für \"einfügen\" und \"löschen\""));
    gd->addWidget(Kopien, 1, 1);
    ov->addWidget(GruppeDrucker, 0, 1, 3, 1);

    GruppeDateiArt = new QGroupBox(QStringLiteral(" Datei-Art "), opt);
    GruppeDateiArt->setObjectName(QStringLiteral("GruppeDateiArt"));
    auto* ga = new QVBoxLayout(GruppeDateiArt);
    RadioTXT = new QRadioButton(QStringLiteral(" TXT-Datei"), GruppeDateiArt);
    RadioHTML = new QRadioButton(QStringLiteral(" HTML-Datei"), GruppeDateiArt);
    RadioTXT->setObjectName(QStringLiteral("RadioTXT"));
    RadioHTML->setObjectName(QStringLiteral("RadioHTML"));
    RadioTXT->setChecked(true);
    ga->addWidget(RadioTXT);
    ga->addWidget(RadioHTML);
    ov->addWidget(GruppeDateiArt, 3, 1, 2, 1);

    GruppeZeichensatz = new QGroupBox(QStringLiteral(" Zeichensatz "), opt);
    GruppeZeichensatz->setObjectName(QStringLiteral("GruppeZeichensatz"));
    auto* gz = new QVBoxLayout(GruppeZeichensatz);
    RadioAnsi = new QRadioButton(QStringLiteral("  ANSI-Zeichensatz"), GruppeZeichensatz);
    RadioASCII437 = new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 437"), GruppeZeichensatz);
    RadioASCII850 = new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 850"), GruppeZeichensatz);
    RadioAnsi->setObjectName(QStringLiteral("RadioAnsi"));
    RadioASCII437->setObjectName(QStringLiteral("RadioASCII437"));
    RadioASCII850->setObjectName(QStringLiteral("RadioASCII850"));
    RadioAnsi->setChecked(true);
    for (auto* b : {RadioAnsi, RadioASCII437, RadioASCII850}) gz->addWidget(b);
    ov->addWidget(GruppeZeichensatz, 5, 1, 3, 1);

    GruppeHTML = new QGroupBox(QStringLiteral(" HTML-Optionen "), opt);
    GruppeHTML->setObjectName(QStringLiteral("GruppeHTML"));
    auto* gh = new QVBoxLayout(GruppeHTML);
    CheckFTP = haken(GruppeHTML, "CheckFTP", QStringLiteral(" FTP-Upload"));
    VarudEVAVidozed = haken(GruppeHTML, "VarudEVAVidozed", QStringLiteral(" ZUV-Werbebanner"));
    gh->addWidget(CheckFTP);
    gh->addWidget(VarudEVAVidozed);
    ov->addWidget(GruppeHTML, 8, 1, 2, 1);

    SchalterOK = new QPushButton(QStringLiteral("Kampfgericht\ndrucken"), opt);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    csvLaden = new QPushButton(QStringLiteral("csv-Kampfgericht\n(1. VA) importieren"), opt);
    csvLaden->setObjectName(QStringLiteral("csvLaden"));
    csvSpeichern = new QPushButton(QStringLiteral("csv-Kampfgericht\n(1. VA) exportieren"), opt);
    csvSpeichern->setObjectName(QStringLiteral("csvSpeichern"));
    berechnen = new QPushButton(QStringLiteral("Vereins-Kontingent\nberechnen"), opt);
    berechnen->setObjectName(QStringLiteral("berechnen"));
    auto* knoepfe = new QHBoxLayout;
    for (auto* b : {SchalterOK, csvLaden, csvSpeichern, berechnen}) knoepfe->addWidget(b);
    ov->addLayout(knoepfe, r++, 0, 1, 2);
    Seiten->addTab(opt, QStringLiteral("     Optionen     "));

    // ---- beside the pages ----
    auto* seitlich = new QVBoxLayout;
    GruppeMehrfacherEinsatz = new QGroupBox(QStringLiteral("mehrfach eingesetzt"), this);
    GruppeMehrfacherEinsatz->setObjectName(QStringLiteral("GruppeMehrfacherEinsatz"));
    GruppeMehrfacherEinsatz->setStyleSheet(QStringLiteral("QGroupBox { background: yellow; }"));
    auto* gm = new QVBoxLayout(GruppeMehrfacherEinsatz);
    MemoMehrfach = new QPlainTextEdit(GruppeMehrfacherEinsatz);
    MemoMehrfach->setReadOnly(true);
    gm->addWidget(MemoMehrfach);
    GruppeMehrfacherEinsatz->hide();
    seitlich->addWidget(GruppeMehrfacherEinsatz, 1);
    GruppeVereinsname = new QGroupBox(QStringLiteral(" Vereinsname "), this);
    GruppeVereinsname->setObjectName(QStringLiteral("GruppeVereinsname"));
    auto* gv = new QVBoxLayout(GruppeVereinsname);
    gv->addWidget(new QLabel(QStringLiteral("bei QR-Code-Eingabe")));
    Radio_QRbeibehalten = new QRadioButton(QStringLiteral(" beibehalten"), GruppeVereinsname);
    Radio_QRersetzen = new QRadioButton(QStringLiteral(" durch Stammverein\n ersetzen"), GruppeVereinsname);
    Radio_QRbeibehalten->setObjectName(QStringLiteral("Radio_QRbeibehalten"));
    Radio_QRersetzen->setObjectName(QStringLiteral("Radio_QRersetzen"));
    Radio_QRersetzen->setChecked(true);
    gv->addWidget(Radio_QRbeibehalten);
    gv->addWidget(Radio_QRersetzen);
    seitlich->addWidget(GruppeVereinsname);
    SchalterSpeichern = new QPushButton(QStringLiteral("&speichern"), this);
    SchalterSpeichern->setObjectName(QStringLiteral("SchalterSpeichern"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Ende"), this);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    seitlich->addWidget(SchalterSpeichern);
    seitlich->addWidget(SchalterAbbruch);
    seitlich->addWidget(HelpBtn);
    haupt->addLayout(seitlich);

    connect(SpinAbschnitt, &QSpinBox::valueChanged, this, [this] { SpinAbschnittChange(false); });
    connect(SchalterSpeichern, &QPushButton::clicked, this, [this] { SpinAbschnittChange(true); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &TKampfgerichtDlg::SchalterAbbruchClick);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Kampfgericht")); });
    connect(SchalterZeileEinfuegen, &QPushButton::clicked, this, &TKampfgerichtDlg::SchalterZeileEinfuegenClick);
    connect(SchalterZeileLoeschen, &QPushButton::clicked, this, &TKampfgerichtDlg::SchalterZeileLoeschenClick);
    connect(SchalterLoeschen, &QToolButton::clicked, this, &TKampfgerichtDlg::SchalterLoeschenClick);
    connect(SchalterStandardverein, &QToolButton::clicked, this, &TKampfgerichtDlg::SchalterStandardvereinClick);
    connect(SchalterPositionen, &QToolButton::clicked, this, &TKampfgerichtDlg::SchalterPositionenClick);
    connect(SchalterUebernehmen, &QToolButton::clicked, this, &TKampfgerichtDlg::SchalterUebernehmenClick);
    connect(SchalterKampfrichter, &QToolButton::clicked, this, &TKampfgerichtDlg::SchalterKampfrichterClick);
    connect(SchalterQRCodes, &QToolButton::clicked, this, &TKampfgerichtDlg::SchalterQRCodesClick);
    connect(berechnen, &QPushButton::clicked, this, &TKampfgerichtDlg::berechnenClick);
    connect(SchalterOK, &QPushButton::clicked, this, &TKampfgerichtDlg::SchalterOKClick);
    connect(csvLaden, &QPushButton::clicked, this, &TKampfgerichtDlg::csvLadenClick);
    connect(csvSpeichern, &QPushButton::clicked, this, &TKampfgerichtDlg::csvSpeichernClick);
    connect(CheckAllgemein, &QCheckBox::toggled, this, [this] {
        CheckKariNeueSeite->setVisible(AusgabeAufDrucker && CheckAllgemein->isChecked());
        if (!CheckKariNeueSeite->isVisible()) CheckKariNeueSeite->setChecked(false);
    });
    for (QCheckBox* c : {CheckSGSchluessel, CheckNationalitaet, CheckVerband})
        connect(c, &QCheckBox::toggled, this, [this, c](bool an) {
            for (QCheckBox* d : {CheckSGSchluessel, CheckNationalitaet, CheckVerband})
                if (d != c) {
                    if (an) d->setChecked(false);
                    d->setEnabled(!an);
                }
        });
    auto art = [this] {
        GruppeZeichensatz->setVisible(!AusgabeAufDrucker && RadioTXT->isChecked());
        GruppeHTML->setVisible(!AusgabeAufDrucker && RadioHTML->isChecked());
        if (!AusgabeAufDrucker)
            SchalterOK->setText(RadioHTML->isChecked() ? QStringLiteral("html-Kampfgericht\nexportieren")
                                                       : QStringLiteral("txt-Kampfgericht\nexportieren"));
    };
    connect(RadioTXT, &QRadioButton::toggled, this, art);
    connect(RadioHTML, &QRadioButton::toggled, this, art);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // At most five lines of at most 90 characters.
        QStringList l = Memo1->toPlainText().split(u'\n');
        bool kuerzen = l.size() > 5;
        l = l.mid(0, 5);
        for (QString& z : l)
            if (z.size() > 90) {
                z = z.left(90);
                kuerzen = true;
            }
        if (kuerzen) {
            QSignalBlocker b(Memo1);
            Memo1->setPlainText(l.join(u'\n'));
        }
    });
    connect(EditOhneVerein, &QLineEdit::editingFinished, this, [this] { EditOhneVerein->setText(TrimBlanks(EditOhneVerein->text())); });
}

void TKampfgerichtDlg::Scalieren() {
    csvLaden->setText(QStringLiteral("csv-Kampfgericht\n(1. VA) importieren"));
    csvSpeichern->setText(QStringLiteral("csv-Kampfgericht\n(1. VA) exportieren"));
    berechnen->setText(QStringLiteral("Vereins-Kontingent\nberechnen"));
    SchalterAbbruch->setText(QStringLiteral("Ende"));
    sperreMehrfach_ = false;
}

void TKampfgerichtDlg::FormActivate() {
    Sperre_Namenanlegen = false;
    const int letzte = kampfgerichtHaken().LetzteProtokollSeite ? kampfgerichtHaken().LetzteProtokollSeite() : 0;
    AbSeite->setValue(std::clamp(letzte + 1, 1, 999));
    GruppeDrucker->setVisible(AusgabeAufDrucker);
    GruppeDateiArt->setVisible(!AusgabeAufDrucker);
    AbSeite->setEnabled(AusgabeAufDrucker);
    CheckVereinsMarkierung->setVisible(AusgabeAufDrucker);
    CheckDoppelterZeilenabstand->setVisible(AusgabeAufDrucker);
    CheckKariNeueSeite->setVisible(AusgabeAufDrucker && CheckAllgemein->isChecked());
    const Sitzungsschalter& s = sitzungsschalter();
    if (AusgabeAufDrucker) {
        SchalterOK->setText(QStringLiteral("Kampfgericht\ndrucken"));
        GruppeZeichensatz->hide();
        GruppeHTML->hide();
    } else {
        RadioAnsi->setChecked(true);
        VarudEVAVidozed->setChecked(meet_.ctx().standard.StdWerbebanner);
        (s.CheckExportHTML ? RadioHTML : RadioTXT)->setChecked(true);
        CheckFTP->setChecked(s.CheckFTP);
        GruppeZeichensatz->setVisible(RadioTXT->isChecked());
        GruppeHTML->setVisible(RadioHTML->isChecked());
        SchalterOK->setText(RadioHTML->isChecked() ? QStringLiteral("html-Kampfgericht\nexportieren")
                                                   : QStringLiteral("txt-Kampfgericht\nexportieren"));
    }
    Start = true;
    Druckername->setText(druckernameOderPdf());
    Kopien->setValue(std::max<int>(1, meet_.ctx().standard.StdKopien));
    {
        QSignalBlocker b(SpinAbschnitt);
        SpinAbschnitt->setRange(1, anzahlAbschnitte(meet_));
    }
    SpinAbschnittChange(false);
    const int aktuell = kampfgerichtHaken().AktuellerAbschnitt ? kampfgerichtHaken().AktuellerAbschnitt() : 0;
    // A planned print job names its section in Wert1.
    const int geplant = sitzungsschalter().PlannedJobParams.Wert1;
    const int ziel = geplant > 0 ? geplant : aktuell;
    if (ziel > 0 && ziel <= SpinAbschnitt->maximum() && ziel != SpinAbschnitt->value()) SpinAbschnitt->setValue(ziel);
    CheckKurzeVereinsnamen->setChecked(s.CheckKurzeVereinsnamen);
    if (!AusgabeAufDrucker && homepageModus) {
        CheckFTP->setChecked(false);
        CheckFTP->setEnabled(false);
        csvLaden->setEnabled(false);
        csvSpeichern->setEnabled(false);
        berechnen->setEnabled(false);
        GruppeDateiArt->setEnabled(false);
    }
}

// ---------------------------------------------------------------- rows

void TKampfgerichtDlg::zeigeZeile(int n) {
    const KampfgerichtZeile& z = m_->zeile(n);
    fuellt_ = true;
    QComboBox* p = ComboPos[size_t(n)];
    QComboBox* v = ComboVerein[size_t(n)];
    QComboBox* nm = ComboName[size_t(n)];
    p->setCurrentIndex(z.position);
    v->setVisible(z.vereinSichtbar());
    v->setCurrentIndex(z.verein < 0 ? -1 : int(v->findText(m_->vereinsText(z.verein))));
    DeleteVerein[size_t(n)]->setVisible(z.nameSichtbar());
    nm->setVisible(z.nameSichtbar());
    nm->clear();
    if (z.nameSichtbar()) nm->addItems(m_->namenliste(z.verein));
    const int i = int(nm->findText(z.name));
    nm->setCurrentIndex(i);
    nm->setEditText(z.name);
    fuellt_ = false;
    farbe(n);
}

void TKampfgerichtDlg::zeigeAlle() {
    ScrollBox1->setUpdatesEnabled(false);
    for (int n = 1; n <= m_->N(); ++n) zeigeZeile(n);
    ScrollBox1->setUpdatesEnabled(true);
    PruefeMehrfachEinsatz();
}

void TKampfgerichtDlg::farbe(int n) {
    const bool rot = m_->unterqualifiziert(n);
    const QString stil = rot ? QStringLiteral("QComboBox { background: #FF0000; color: yellow; }") : QString();
    // Qt styles a widget and all it holds anew at every style sheet set, even the same
    // one: set only when it changes, or leaving a name costs a second and more.
    const auto setze = [](QWidget* w, const QString& s) {
        if (w->styleSheet() != s) w->setStyleSheet(s);
    };
    setze(ComboPos[size_t(n)], stil);
    setze(ComboName[size_t(n)], stil);
    setze(ScrollBox1->widget(), m_->irgendeineUnterqualifiziert() ? QStringLiteral("background: yellow;") : QString());
}

void TKampfgerichtDlg::PruefeMehrfachEinsatz() {
    if (sperreMehrfach_) return;
    mehrfach_ = m_->PruefeMehrfachEinsatz();
    MemoMehrfach->setPlainText(mehrfach_.join(u'\n'));
    GruppeMehrfacherEinsatz->setVisible(!mehrfach_.isEmpty());
}

void TKampfgerichtDlg::ComboPosChange(int n) {
    m_->setzePosition(n, ComboPos[size_t(n)]->currentIndex());
    zeigeZeile(n);
    PruefeMehrfachEinsatz();
}

void TKampfgerichtDlg::ComboVereinChange(int n) {
    const QString t = ComboVerein[size_t(n)]->currentText();
    if (ComboVerein[size_t(n)]->currentIndex() < 0) return;
    m_->setzeName(n, ComboName[size_t(n)]->currentText());
    m_->setzeVerein(n, m_->SucheVereinsNr(t));
    zeigeZeile(n);
    PruefeMehrfachEinsatz();
}

void TKampfgerichtDlg::ComboNameChange(int n) {
    QComboBox* nm = ComboName[size_t(n)];
    const QString text = nm->currentText();
    int kw = 0, ende = 0;
    if (findeQrText(text, kQrRichter, kw, ende)) {
        Lies_QR_Text_Kari(n, kw, ende);
        return;
    }
    if (findeQrText(text, kQrPosition, kw, ende)) {
        Lies_QR_Text_Pos(n, kw, ende);
        return;
    }
    m_->setzeName(n, text);
    Label_F2->setVisible(nm->findText(text) >= 0);
}

void TKampfgerichtDlg::ComboNameExit(int n) {
    if (getippterName_ == n) getippterName_ = 0;
    if (Sperre_Namenanlegen || !m_->geladen()) return;
    Label_F2->hide();
    QComboBox* nm = ComboName[size_t(n)];
    const QString text = nm->currentText();
    if (text.contains(kQrRichter) || text.contains(kQrPosition)) return;
    // What the room for a scan let in beyond a name's length is refused, as its key
    // would have been: the box shows what is filed.
    if (TrimBlanks(text).size() > kKariNameLaenge) {
        zeigeFehler(ui::meldungFeldVoll(kKariNameLaenge));
        nm->setEditText(TrimBlanks(text).left(kKariNameLaenge));
        nm->lineEdit()->setMaxLength(kKariNameLaenge);
        m_->setzeName(n, nm->currentText());
    }
    const int verein = m_->zeile(n).verein;
    m_->nameVerlassen(n);
    for (int r = 1; r <= m_->N(); ++r)
        if (r == n || (m_->zeile(r).verein == verein && m_->zeile(r).nameSichtbar())) zeigeZeile(r);
    PruefeMehrfachEinsatz();
}

void TKampfgerichtDlg::nameOhneFokusereignisVerlassen(QWidget* neu) {
    const int n = getippterName_;
    if (n > 0 && n < int(ComboName.size()) && ComboName[size_t(n)] && ui::verlaesst(ComboName[size_t(n)], neu)) ComboNameExit(n);
}

void TKampfgerichtDlg::DeleteVereinClick(int n) {
    m_->vereinLoeschen(n);
    zeigeZeile(n);
    PruefeMehrfachEinsatz();
}

bool TKampfgerichtDlg::eventFilter(QObject* o, QEvent* e) {
    for (int n = 1; n <= int(ComboName.size()) - 1; ++n) {
        QComboBox* nm = ComboName[size_t(n)];
        if (!nm || (o != nm && o != nm->lineEdit())) continue;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // A name fits Kari.dat; a scanner's text gets the room it needs as it comes.
            if (QLineEdit* z = nm->lineEdit(); !k->text().isEmpty() && k->text().at(0).isPrint()) {
                QString danach = z->text();
                if (z->hasSelectedText()) danach.replace(z->selectionStart(), z->selectedText().size(), k->text());
                else danach.insert(z->cursorPosition(), k->text());
                if (const int laenge = namensboxLaenge(danach, int(z->text().size())); laenge != z->maxLength()) {
                    // Qt sets the text anew with the length: the selection and the cursor stay.
                    const int ab = z->selectionStart(), auswahl = int(z->selectedText().size()), cursor = z->cursorPosition();
                    z->setMaxLength(laenge);
                    if (ab >= 0) z->setSelection(ab, auswahl);
                    else z->setCursorPosition(cursor);
                }
            }
            if (k->key() == Qt::Key_F2 && Label_F2->isVisible() && k->modifiers() == Qt::NoModifier) {
                Rufe_KampfrichterDlg_Auf(ComboVerein[size_t(n)]->currentText(), nm->currentText());
                nm->setFocus();
                return true;
            }
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                // A scanner ends its text with Enter: no default button is pressed.
                return true;
            }
        }
        break;
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------- section

void TKampfgerichtDlg::nimmBemerkungen() {
    // A name still being typed is filed first, as leaving its box would.
    for (int n = 1; n < int(ComboName.size()); ++n)
        if (ComboName[size_t(n)] && (n == getippterName_ || ComboName[size_t(n)]->hasFocus())) ComboNameExit(n);
    QStringList l = Memo1->toPlainText().split(u'\n');
    while (l.size() < 5) l << QString();
    m_->bemerkungen.zeilen = l.mid(0, 5);
    m_->bemerkungen.ohneVerein = TrimBlanks(EditOhneVerein->text()).left(25);
}

void TKampfgerichtDlg::zeigeBemerkungen() {
    QStringList l = m_->bemerkungen.zeilen;
    while (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    QSignalBlocker b(Memo1);
    Memo1->setPlainText(l.join(u'\n'));
    EditOhneVerein->setText(m_->bemerkungen.ohneVerein);
}

void TKampfgerichtDlg::ladeAbschnitt(int s) {
    sperreMehrfach_ = true;
    try {
        m_->LadeKampfgerichtDatei(s);
    } catch (...) {
        sperreMehrfach_ = false;
        zeigeAlle();
        throw;
    }
    sperreMehrfach_ = false;
    zeigeBemerkungen();
    zeigeAlle();
    ScrollBox1->ensureVisible(0, 0);
}

void TKampfgerichtDlg::SpinAbschnittChange(bool viaSpeichern) {
    if (!m_) return;
    if (!Start && m_->geladen()) {
        nimmBemerkungen();
        m_->SpeichernFallsGeaendert(viaSpeichern);
    }
    Start = false;
    const int s = SpinAbschnitt->value();
    csvLaden->setText(QStringLiteral("csv-Kampfgericht\n(%1. VA) importieren").arg(s));
    csvSpeichern->setText(QStringLiteral("csv-Kampfgericht\n(%1. VA) exportieren").arg(s));
    ladeAbschnitt(s);
}

void TKampfgerichtDlg::SchalterAbbruchClick() {
    if (m_ && m_->geladen()) {
        nimmBemerkungen();
        m_->SpeichernFallsGeaendert(false);
    }
    accept();
}

void TKampfgerichtDlg::reject() {
    // Escape closes like "&Ende".
    SchalterAbbruchClick();
}

// ---------------------------------------------------------------- commands

void TKampfgerichtDlg::SchalterZeileLoeschenClick() {
    m_->zeileLoeschen(SpinLoescheZeile->value());
    zeigeAlle();
}

void TKampfgerichtDlg::SchalterZeileEinfuegenClick() {
    m_->zeileEinfuegen(SpinNeueZeile->value());
    zeigeAlle();
}

void TKampfgerichtDlg::SchalterLoeschenClick() {
    if (ZeigeMeldung(QStringLiteral("Sollen wirklich\n\na l l e\n\nVereinszuordnungen gelöscht werden ?"), 2, 2, skJa, skNein, 0, 0,
                     'C', 3, mrNein, true) != mrJa)
        return;
    m_->alleVereineLoeschen();
    zeigeAlle();
}

void TKampfgerichtDlg::SchalterStandardvereinClick() {
    TVereinsauswahl d(this);
    d.Mehrfachauswahl = false;
    d.Scalieren();
    QStringList zeilen;
    for (int i = 1; i < m_->vereinsliste().size(); ++i) {
        const int nr = m_->SucheVereinsNr(m_->vereinsliste()[i]);
        zeilen << m_->vereinsliste()[i] + u'\t' + QString::number(nr);
    }
    d.fuelleVereinsliste(zeilen);
    d.setzeMemo({QString(), QStringLiteral("Nicht mit Vereinen besetzte Positionen"), QStringLiteral("werden mit dem hier"),
                  QStringLiteral("ausgewählten Verein besetzt.")});
    if (d.exec() != QDialog::Accepted || d.gewaehlteVereine().empty()) return;
    m_->standardVerein(d.gewaehlteVereine().front());
    zeigeAlle();
}

void TKampfgerichtDlg::SchalterPositionenClick() {
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("zusätzliche Kampfrichter-Einsatzpositionen"));
    auto* v = new QVBoxLayout(&d);
    auto* scroll = new QScrollArea(&d);
    auto* innen = new QWidget;
    auto* iv = new QVBoxLayout(innen);
    const auto pos = meet_.kariPosDatei();
    auto saetze = pos.readAll();
    saetze.resize(31);
    std::vector<QLineEdit*> edit(31, nullptr);
    for (int i = 1; i <= 30; ++i) {
        edit[size_t(i)] = new QLineEdit(saetze[size_t(i)].text(), innen);
        edit[size_t(i)]->setObjectName(QStringLiteral("Edit%1").arg(i));
        edit[size_t(i)]->setMaxLength(30);
        ui::deklariereFeld(edit[size_t(i)], ui::Textart::Text);
        iv->addWidget(edit[size_t(i)]);
    }
    scroll->setWidget(innen);
    scroll->setWidgetResizable(true);
    v->addWidget(scroll);
    auto* box = new QGroupBox(QStringLiteral(" Bezeichnungen "), &d);
    auto* bl = new QHBoxLayout(box);
    auto* ok = new QPushButton(QStringLiteral("&OK"), box);
    auto* ab = new QPushButton(QStringLiteral("&Abbruch"), box);
    bl->addWidget(ok);
    bl->addWidget(ab);
    v->addWidget(box);
    connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    connect(ab, &QPushButton::clicked, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted) return;
    const auto gelesen = saetze;
    for (int i = 1; i <= 30; ++i) saetze[size_t(i)].set(TrimBlanks(edit[size_t(i)]->text()).left(30));
    // Only the names changed here, over the file as it is now: a name another station
    // saved while this dialog was open stays.
    const QStringList nicht = speichereZusatzpositionen(meet_, gelesen, saetze);
    if (!nicht.isEmpty())
        ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nicht.join(u'\n')), 1, 1, skOK, 0,
                     0, 0, 'E', 3, mrOK, true);
    const QStringList weg = m_->positionenNeu();
    fuellt_ = true;
    for (int n = 1; n <= m_->N(); ++n) {
        QComboBox* p = ComboPos[size_t(n)];
        p->clear();
        p->addItems(m_->positionen());
    }
    fuellt_ = false;
    for (const QString& t : weg)
        ZeigeMeldung(QStringLiteral("Unbekannte Position \"") + t + QStringLiteral("\" wird gelöscht !"), 1, 1, skOK, 0, 0, 0, 'E', 3,
                     mrOK, true);
    zeigeAlle();
}

void TKampfgerichtDlg::SchalterUebernehmenClick() {
    const int aktuell = SpinAbschnitt->value();
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Kampfgericht übernehmen"));
    auto* v = new QVBoxLayout(&d);
    v->addWidget(new QLabel(QStringLiteral("Übernehme das Kampfgericht aus dem")));
    auto* combo = new QComboBox(&d);
    combo->setObjectName(QStringLiteral("ComboBox1"));
    for (int s = SpinAbschnitt->minimum(); s <= SpinAbschnitt->maximum(); ++s)
        if (s != aktuell) combo->addItem(QString::number(s) + QStringLiteral(". Veranstaltungsabschnitt"));
    combo->setCurrentIndex(-1);
    v->addWidget(combo);
    v->addWidget(new QLabel(QStringLiteral("auch für den vorliegenden")));
    v->addWidget(new QLabel(QString::number(aktuell) + QStringLiteral(". Veranstaltungsabschnitt.")));
    auto* box = new QGroupBox(QStringLiteral(" Übernahme "), &d);
    auto* bl = new QHBoxLayout(box);
    auto* ok = new QPushButton(QStringLiteral("&OK"), box);
    auto* ab = new QPushButton(QStringLiteral("&Abbruch"), box);
    ok->setEnabled(false);
    bl->addWidget(ok);
    bl->addWidget(ab);
    v->addWidget(box);
    connect(combo, &QComboBox::currentIndexChanged, ok, [ok, combo] { ok->setEnabled(combo->currentIndex() >= 0); });
    connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    connect(ab, &QPushButton::clicked, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted || combo->currentIndex() < 0) return;
    const QString text = combo->currentText();
    if (ZeigeMeldung(QStringLiteral("Soll das vorliegende Kampfgericht\ndurch das des\n") + text + QStringLiteral("s\nersetzt werden ?"), 2,
                     2, skJa, skNein, 0, 0, 'C', 2, mrJa, true) != mrJa)
        return;
    const int quelle = text.section(u'.', 0, 0).toInt();
    sperreMehrfach_ = true;
    m_->uebernehmen(quelle);
    sperreMehrfach_ = false;
    zeigeBemerkungen();
    zeigeAlle();
}

void TKampfgerichtDlg::Rufe_KampfrichterDlg_Auf(const QString& verein, const QString& name) {
    if (!kampfrichterDlgAufruf()) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    m_->SchreibeKampfgerichtEintraegeInDatei();
    struct Neu {
        TKampfgerichtDlg* d;
        ~Neu() {
            try {
                d->m_->liesKaris();
                d->m_->LiesKampfgerichtEintraegeAusDatei();
                d->zeigeAlle();
            } catch (...) {
            }
        }
    } neu{this};
    kampfrichterDlgAufruf()(meet_, this, verein.left(30), name.left(30));
}

void TKampfgerichtDlg::SchalterKampfrichterClick() { Rufe_KampfrichterDlg_Auf(QString(), QString()); }

void TKampfgerichtDlg::berechnenClick() {
    if (!kampfrichterBerechnenAufruf()) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    nimmBemerkungen();
    m_->SpeichernFallsGeaendert(true);
    struct Neu {
        TKampfgerichtDlg* d;
        ~Neu() {
            try {
                d->ladeAbschnitt(d->SpinAbschnitt->value());
            } catch (...) {
            }
        }
    } neu{this};
    kampfrichterBerechnenAufruf()(meet_, this, m_->N());
}

// ---------------------------------------------------------------- output

KampfgerichtAusgabeOptionen TKampfgerichtDlg::optionen() const {
    KampfgerichtAusgabeOptionen o;
    o.allgemein = CheckAllgemein->isChecked();
    o.sgSchluessel = CheckSGSchluessel->isChecked();
    o.nationalitaet = CheckNationalitaet->isChecked();
    o.verband = CheckVerband->isChecked();
    o.kurzeVereinsnamen = CheckKurzeVereinsnamen->isChecked();
    o.vereinsPlatzhalter = CheckVereinsPlatzhalter->isChecked();
    o.neueSeite = CheckKariNeueSeite->isChecked();
    o.doppelterZeilenabstand = CheckDoppelterZeilenabstand->isChecked();
    o.abSeite = AbSeite->value();
    o.kopien = Kopien->value();
    o.htmlHintergrund = meet_.ctx().standard.StdHTMLHintergrund;
    o.banner = VarudEVAVidozed->isChecked();
    o.bannerFarbe = meet_.ctx().standard.StdHTMLBannerHintergrund;
    return o;
}

void TKampfgerichtDlg::SchalterOKClick() {
    SaveExportFolder();
    nimmBemerkungen();
    m_->SpeichernFallsGeaendert(true);
    sitzungsschalter().CheckKurzeVereinsnamen = CheckKurzeVereinsnamen->isChecked();
    const int s = SpinAbschnitt->value();
    const KampfgerichtAusgabeOptionen o = optionen();
    struct Danach {
        TKampfgerichtDlg* d;
        ~Danach() {
            try {
                RestoreExportFolder();
                d->Seiten->setCurrentIndex(0);
                d->FormActivate();
            } catch (...) {
            }
        }
    } danach{this};
    const KampfgerichtInhalt inhalt = sammleKampfgericht(meet_, s, o);
    if (AusgabeAufDrucker) {
        if (!druck_) return;
        QList<MarkierterVerein> vereine;
        bool trennen = false;
        if (CheckVereinsMarkierung->isChecked()) {
            TVereinsauswahl d(this);
            d.Scalieren();
            const auto alle = meet_.vereineDatei().readAll();
            QStringList zeilen;
            for (size_t i = 1; i < alle.size(); ++i)
                if (!alle[i].Archiv.text().startsWith(QStringLiteral("........")))
                    zeilen << TrimBlanks(alle[i].Bezeichnung.text()) + alle[i].SGSchluessel.text() + u'\t' + QString::number(i);
            d.fuelleVereinsliste(zeilen);
            d.setzeMemo({QStringLiteral("Ausgewählte Vereine"), QStringLiteral("werden im"), QStringLiteral("Kampfgericht"),
                         QStringLiteral("hervorgehoben.")});
            if (d.exec() != QDialog::Accepted) return;
            const std::vector<int> gew = d.gewaehlteVereine();
            for (const QString& z : zeilen) {
                const int nr = z.section(u'\t', -1).toInt();
                vereine << MarkierterVerein{nr, std::find(gew.begin(), gew.end(), nr) != gew.end()};
            }
            if (gew.size() > 1)
                trennen = ZeigeMeldung(QStringLiteral("Für jeden ausgewählten Verein\n\nein eigener Ausdruck ?"), 2, 1, skJa, skNein, 0,
                                       0, 'C', 3, mrJa, true) == mrJa;
        }
        setEnabled(false);
        AusdruckKampfgericht(*druck_, inhalt, o, vereine, trennen);
        setEnabled(true);
        return;
    }
    const bool html = RadioHTML->isChecked();
    QString ordner = sitzungsschalter().exportOrdner;
    if (html) {
        const QString kiosk = meet_.diskPath(QStringLiteral("Export/Kiosk"));
        if (QFileInfo(kiosk).isDir()) {
            const QString kg = resolvePath(joinPath(kiosk + u'/', QStringLiteral("Kampfgerichte")));
            ordner = QFileInfo(kg).isDir() ? kg : kiosk;
            sitzungsschalter().exportOrdnerGeaendert = true;
        }
    }
    const QString name = QStringLiteral("Kari-%1.%2").arg(s).arg(html ? QStringLiteral("htm") : QStringLiteral("txt"));
    const QString datei = speichernDialog(QStringLiteral("Kampfgericht exportieren"), joinPath(ordner + u'/', name),
                                          html ? QStringLiteral("HTML-Dateien (*.HTM *.htm);;alle Dateien (*)")
                                               : QStringLiteral("Textdateien (*.TXT *.txt);;alle Dateien (*)"));
    if (datei.isEmpty()) return;
    setzeExportOrdner(QFileInfo(datei).absolutePath());
    QString fehler;
    const char zs = RadioASCII437->isChecked() ? '4' : RadioASCII850->isChecked() ? '8' : 'A';
    const bool ok = html ? ExportKampfgerichtHTML(meet_, inhalt, o, datei, &fehler) : ExportKampfgerichtTXT(meet_, inhalt, o, datei, zs, &fehler);
    if (!ok) {
        zeigeFehler(fehler);
        return;
    }
    if (html) {
        meldeHtmlGroesse(QFileInfo(datei).size());
        if (CheckFTP->isChecked() && StartFtpUpload) StartFtpUpload({datei});
    } else {
        ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    }
    Sitzungsschalter& ss = sitzungsschalter();
    SetHtmlExportOptions(html, CheckFTP->isChecked(), ss.CheckZeitstempelHTML, ss.CheckHTMLeinzelneWK, ss.CheckVerlinken);
}

// ---------------------------------------------------------------- CSV

QString TKampfgerichtDlg::familienname(const QString& name) {
    TBestimmeFamilienname d(this);
    d.Vorgabe = name.left(70);
    d.Scalieren();
    if (d.BitBtn1) d.BitBtn1->hide();
    if (d.SchalterAbbruch) d.SchalterAbbruch->hide();
    if (d.SchalterOK) d.SchalterOK->setText(QStringLiteral("&OK"));
    d.exec();
    return d.Familienname;
}

QString TKampfgerichtDlg::vereinWaehlen(const QString& gemeldet) { return vereinAbgleichen(meet_, this, gemeldet); }

void TKampfgerichtDlg::csvLadenClick() {
    if (ZeigeMeldung(QStringLiteral("Ein bereits bestehendes Kampfgericht wird gelöscht\nund durch das zu importierende "
                                    "ersetzt.\n\nKampfgericht importieren ?"),
                     2, 1, skOK, skAbbruch, 0, 0, 'W', 3, mrOK, true) != mrOK)
        return;
    const QString ordner = meet_.diskPath(QStringLiteral("Import"));
    const QString datei = oeffnenDialog(QStringLiteral("Kampfgericht importieren"), ordner,
                                        QStringLiteral("csv-Dateien (*.CSV *.csv);;Text-Dateien (*.TXT *.txt);;alle Dateien (*)"));
    if (datei.isEmpty()) return;
    if (QFileInfo(datei).absolutePath().compare(QFileInfo(ordner).absoluteFilePath(), Qt::CaseInsensitive) != 0) {
        ZeigeMeldung(QStringLiteral("Die Datei\n\nliegt   n i c h t   im\n\nvorgegebenen Verzeichnis."), 1, 1, skOK, 0, 0, 0, 'E', 3,
                     mrOK, true);
        return;
    }
    KariCsvSpalten s;
    if (!spaltenDialog(datei, s)) return;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(datei, f.errorString());
    const QByteArray b = f.readAll();
    const QString text = fromCp1252(b.constData(), int(b.size()));
    sperreMehrfach_ = true;
    QStringList nicht;
    try {
        nicht = ImportiereKampfgericht(*m_, text, s, importListe_, *this);
    } catch (...) {
        sperreMehrfach_ = false;
        zeigeAlle();
        throw;
    }
    sperreMehrfach_ = false;
    zeigeAlle();
    meldeKampfgerichtImport(nicht);
}

void TKampfgerichtDlg::csvSpeichernClick() {
    CsvExportOptionen o;
    bool xlsx = false;
    {
        TAbfrage_Optionen d(this);
        d.Scalieren();
        d.CheckBox1->setText(QStringLiteral(" Bahn-Nr. separat"));
        d.CheckBox2->setText(QStringLiteral(" Vorname separat"));
        d.CheckBox4->setText(QStringLiteral(" als xlsx-Datei"));
        for (QCheckBox* c : {d.CheckBox1, d.CheckBox2, d.CheckBox4}) c->setVisible(true);
        if (exportOptionen) exportOptionen(d);
        else d.exec();
        o = CsvExportOptionen{d.CheckBox1->isChecked(), d.CheckBox2->isChecked()};
        xlsx = d.CheckBox4->isChecked();
    }
    const int s = SpinAbschnitt->value();
    const QString name = QStringLiteral("Kari-%1.%2").arg(s).arg(xlsx ? QStringLiteral("xlsx") : QStringLiteral("csv"));
    const QString datei = speichernDialog(QStringLiteral("Kampfgericht exportieren"), joinPath(sitzungsschalter().exportOrdner + u'/', name),
                                          xlsx ? QStringLiteral("xlsx-Dateien (*.XLSX *.xlsx);;alle Dateien (*)")
                                               : QStringLiteral("csv-Dateien (*.CSV *.csv);;alle Dateien (*)"));
    if (datei.isEmpty()) return;
    setzeExportOrdner(QFileInfo(datei).absolutePath());
    m_->SchreibeKampfgerichtEintraegeInDatei();
    QString fehler;
    if (!ExportiereKampfgerichtCsv(*m_, o, xlsx, datei, *this, &fehler)) {
        zeigeFehler(fehler);
        return;
    }
    ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
}

// ---------------------------------------------------------------- QR input

void TKampfgerichtDlg::SchalterQRCodesClick() {
    const int N = m_->N();
    auto sperre = [&](bool an) {
        for (int n = 1; n <= N; ++n) {
            ComboPos[size_t(n)]->setEnabled(an);
            ComboVerein[size_t(n)]->setEnabled(an);
            DeleteVerein[size_t(n)]->setEnabled(an);
        }
    };
    if (LabelQRCodes->isVisible()) {
        sperre(true);
        LabelQRCodes->hide();
        return;
    }
    int erste = 0;
    for (int n = 1; n <= N && !erste; ++n)
        if (m_->zeile(n).nameSichtbar()) erste = n;
    if (!erste) {
        ZeigeMeldung(QStringLiteral("Kein Namen-Eingabefeld gefunden !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        return;
    }
    ComboName[size_t(erste)]->setFocus();
    ZeigeMeldung(QStringLiteral("Zum Einlesen von QR-Codes\n\nmuss sich der Cursor\n\nin einem Namen-Eingabefeld befinden !"), 1, 1, skOK,
                 0, 0, 0, 'I', 1, mrOK, false);
    LabelQRCodes->show();
    sperre(false);
}

void TKampfgerichtDlg::Schalte_QR_Modus_ein() {
    LabelQRCodes->hide();
    SchalterQRCodesClick();
}

void TKampfgerichtDlg::naechstesNamensfeld(int n) {
    for (int r = n + 1; r <= m_->N(); ++r)
        if (m_->zeile(r).nameSichtbar()) {
            ComboName[size_t(r)]->setFocus();
            return;
        }
    ComboName[size_t(n)]->setFocus();
}

void TKampfgerichtDlg::Lies_QR_Text_Kari(int n, int kw, int ende) {
    const QString text = ComboName[size_t(n)]->currentText().mid(kw, ende - kw + 1);
    Sperre_Namenanlegen = true;
    Schalte_QR_Modus_ein();
    Sperre_Namenanlegen = false;
    QrRichter q;
    if (!liesQrRichter(text, q)) {
        ZeigeMeldung(kQrVersionFehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    const auto vereine = meet_.vereineDatei().readAll();
    GefundenerVerein v;
    bool direkt = true;
    if (Radio_QRbeibehalten->isChecked()) {
        v.verein = std::max(0, m_->zeile(n).verein);
    } else {
        direkt = false;
        for (size_t i = 1; i < vereine.size() && !direkt; ++i)
            if (!vereine[i].Archiv.text().startsWith(QStringLiteral("........")) && vereine[i].Kennzahl.text() == q.kennzahl) {
                v.verein = int(i);
                direkt = true;
            }
        if (!direkt) v = VereinAbgleichen(vereine, QString(), q.verein.toUpper(), importListe_, *this, false);
    }
    const QString name =
        (meet_.ctx().standard.StdVornamenNachVorne ? q.vorname + u' ' + q.familienname : q.familienname + QStringLiteral(", ") + q.vorname)
            .left(30);
    const int kari = KampfrichterEintragen(meet_, name, v.verein, q.gruppe, m_->abschnitt(),
                                           Radio_QRersetzen->isChecked() && !direkt ? v.alternativ : QString(), true);
    Sperre_Namenanlegen = true;
    sperreMehrfach_ = true;
    m_->liesKaris();
    m_->setzeRichter(n, kari);
    Sperre_Namenanlegen = false;
    for (int r = 1; r <= m_->N(); ++r)
        if (r == n || m_->zeile(r).verein == m_->zeile(n).verein) zeigeZeile(r);
    sperreMehrfach_ = false;
    PruefeMehrfachEinsatz();
    naechstesNamensfeld(n);
}

void TKampfgerichtDlg::Lies_QR_Text_Pos(int n, int kw, int ende) {
    QComboBox* nm = ComboName[size_t(n)];
    const QString alles = nm->currentText();
    int schluss = int(alles.indexOf(u';', ende));
    if (schluss < 0) schluss = ende + 1;
    const QString text = alles.mid(kw, schluss - kw + 1);
    fuellt_ = true;
    nm->setEditText(m_->zeile(n).name);
    fuellt_ = false;
    Schalte_QR_Modus_ein();
    QrPosition q;
    if (!liesQrPosition(text, q)) {
        ZeigeMeldung(kQrVersionFehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    int zaehler = 0;
    for (int r = 1; r <= m_->N(); ++r) {
        if (!PruefeQRPosition(m_->positionen().value(m_->zeile(r).position), q.kurz, q.nummer, zaehler)) continue;
        if (!m_->zeile(r).nameSichtbar()) {
            m_->setzeVerein(r, 0);
            zeigeZeile(r);
        }
        ComboName[size_t(r)]->setFocus();
        return;
    }
    ZeigeMeldung(QStringLiteral("Dieser Einsatzort\n\nist im vorliegenden Kampfgericht\n\nn i c h t   vorgesehen !"), 1, 1, skOK, 0, 0, 0,
                 'E', 3, mrOK, true);
}

} // namespace wellar
