#include "tausdruckmedaillenspiegel.h"
#include "linkpfad.h"
#include "satzvergabe.h"
#include "satzrueckschrieb.h"

#include "medaillenprofil.h"
#include "print/druckauftrag.h"
#include "print/druckername.h"
#include "protocol/protokollexportteil.h"

#include "begriffe.h"
#include "dialoghelfer.h"
#include "feldart.h"
#include "ftpstart.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "paths.h"
#include "satzzugriff.h"
#include "scaling.h"
#include "texte.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCollator>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace wellar {

MedaillenspiegelHaken& medaillenspiegelHaken() {
    static MedaillenspiegelHaken h;
    return h;
}

namespace {

const QString kTextFilter = QStringLiteral("Textdateien (*.TXT *.txt);;alle Dateien (*)");
const QString kHtmlFilter = QStringLiteral("HTML-Dateien (*.HTM *.htm);;alle Dateien (*)");
const QChar kTrenner(15);

void setzeFarbe(QFrame* f, const QColor& c) {
    QPalette p = f->palette();
    p.setColor(QPalette::Window, c);
    f->setPalette(p);
    f->setAutoFillBackground(true);
}

QColor farbeVon(const QFrame* f) { return f->palette().color(QPalette::Window); }

QColor ausFarbText(const QString& text) { return QColor(QStringLiteral("#") + HtmlFarbe(text)); }

template <class W>
W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QListWidget* neueListe(QWidget* eltern, const char* name) {
    auto* l = benannt(new QListWidget(eltern), name);
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(true);
    l->setResizeMode(QListView::Adjust);
    return l;
}

} // namespace

TAusdruckMedaillenspiegel::TAusdruckMedaillenspiegel(Druckauftraege& auftraege, QWidget* parent)
    : QDialog(parent), auftraege_(&auftraege) {
    setObjectName(QStringLiteral("AusdruckMedaillenspiegel"));
    aufbauen();
}

Meet& TAusdruckMedaillenspiegel::meet() const { return auftraege_->kit().meet(); }

void TAusdruckMedaillenspiegel::aufbauen() {
    auto* haupt = new QGridLayout(this);

    auto listenGruppe = [this](QGroupBox*& g, const char* gName, const QString& titel, QListWidget*& liste, const char* lName,
                               QLabel*& anzeige, const char* aName, std::array<QPushButton**, 3> knoepfe,
                               std::array<const char*, 3> kNamen) {
        g = benannt(new QGroupBox(titel, this), gName);
        auto* v = new QVBoxLayout(g);
        liste = neueListe(g, lName);
        v->addWidget(liste);
        auto* h = new QHBoxLayout;
        anzeige = benannt(new QLabel(g), aName);
        h->addWidget(anzeige, 1);
        const char* hinweise[] = {"alle", "invertieren", "keine"};
        for (int i = 0; i < 3; ++i) {
            *knoepfe[size_t(i)] = benannt(new QPushButton(g), kNamen[size_t(i)]);
            (*knoepfe[size_t(i)])->setToolTip(QString::fromLatin1(hinweise[i]));
            (*knoepfe[size_t(i)])->setText(QString::fromLatin1(hinweise[i]));
            h->addWidget(*knoepfe[size_t(i)]);
        }
        v->addLayout(h);
    };
    listenGruppe(GruppeWK, "GruppeWK", QStringLiteral(" &Wettkampf "), WKListe, "WKListe", AnzeigeWK, "AnzeigeWK",
                 {&SchalterAlleWK, &SchalterInvertierenWK, &SchalterKeineWK},
                 {"SchalterAlleWK", "SchalterInvertierenWK", "SchalterKeineWK"});
    listenGruppe(GruppeWertungen, "GruppeWertungen", QStringLiteral(" W&ertungen "), Wertungsliste, "Wertungsliste", AnzeigeW,
                 "AnzeigeW", {&SchalterAlleWertungen, &SchalterInvertierenWertungen, &SchalterKeineWertungen},
                 {"SchalterAlleWertungen", "SchalterInvertierenWertungen", "SchalterKeineWertungen"});
    Wertungsliste->setWrapping(false);
    listenGruppe(GruppeJahrgaenge, "GruppeJahrgaenge", QStringLiteral(" &Jahrgangs-Wertungen "), Jahrgaenge, "Jahrgaenge",
                 AnzeigeJ, "AnzeigeJ", {&SchalterAlleJahrgaenge, &SchalterInvertierenJahrgaenge, &SchalterKeineJahrgaenge},
                 {"SchalterAlleJahrgaenge", "SchalterInvertierenJahrgaenge", "SchalterKeineJahrgaenge"});
    haupt->addWidget(GruppeWK, 0, 0, 1, 2);
    haupt->addWidget(GruppeWertungen, 1, 0);
    haupt->addWidget(GruppeJahrgaenge, 1, 1);

    GruppeUeberschrift = benannt(new QGroupBox(QStringLiteral(" &Überschrift "), this), "GruppeUeberschrift");
    auto* ue = new QVBoxLayout(GruppeUeberschrift);
    EditUeberschrift1 = benannt(new QLineEdit(GruppeUeberschrift), "EditUeberschrift1");
    EditUeberschrift2 = benannt(new QLineEdit(GruppeUeberschrift), "EditUeberschrift2");
    EditUeberschrift1->setMaxLength(35);
    EditUeberschrift2->setMaxLength(35);
    for (QLineEdit* e : {EditUeberschrift1, EditUeberschrift2}) ui::deklariereFeld(e, ui::Textart::Text);
    ue->addWidget(EditUeberschrift1);
    ue->addWidget(EditUeberschrift2);
    haupt->addWidget(GruppeUeberschrift, 2, 0);

    GroupBox1 = benannt(new QGroupBox(QStringLiteral(" &Version "), this), "GroupBox1");
    auto* ve = new QVBoxLayout(GroupBox1);
    GruppeVersion = benannt(new QComboBox(GroupBox1), "GruppeVersion");
    GruppeVersion->addItems({QStringLiteral(" Vereine"), QStringLiteral(" Aktive")});
    ve->addWidget(GruppeVersion);
    auto check = [](QWidget* eltern, QLayout* l, const char* name, const QString& text, bool an) {
        auto* c = benannt(new QCheckBox(text, eltern), name);
        c->setChecked(an);
        l->addWidget(c);
        return c;
    };
    CheckMaennlich = check(GroupBox1, ve, "CheckMaennlich", QStringLiteral("  männl. WK"), true);
    CheckWeiblich = check(GroupBox1, ve, "CheckWeiblich", QStringLiteral("  weibl. WK"), true);
    CheckMixed = check(GroupBox1, ve, "CheckMixed", QStringLiteral("  mixed WK"), true);
    CheckEinzel = check(GroupBox1, ve, "CheckEinzel", QStringLiteral("  Einzel-WK"), true);
    CheckStaffel = check(GroupBox1, ve, "CheckStaffel", QStringLiteral("  Staffel-WK"), true);
    CheckKeineHandicaps = check(GroupBox1, ve, "CheckKeineHandicaps", QStringLiteral("  keine Handicap-Wertungen"), false);
    CheckNurHandicaps = check(GroupBox1, ve, "CheckNurHandicaps", QStringLiteral("  nur Handicap-Wertungen"), false);
    haupt->addWidget(GroupBox1, 2, 1, 2, 1);

    GruppeOptionen = benannt(new QGroupBox(QStringLiteral(" Optio&nen "), this), "GruppeOptionen");
    auto* op = new QGridLayout(GruppeOptionen);
    Label3 = benannt(new QLabel(QStringLiteral("Start mit Seite"), GruppeOptionen), "Label3");
    AbSeite = benannt(new QSpinBox(GruppeOptionen), "AbSeite");
    AbSeite->setRange(1, 999);
    op->addWidget(Label3, 0, 0);
    op->addWidget(AbSeite, 0, 1);
    CheckSGSchluessel = benannt(new QCheckBox(QStringLiteral(" SG-S&chlüssel"), GruppeOptionen), "CheckSGSchluessel");
    op->addWidget(CheckSGSchluessel, 1, 0, 1, 2);
    CheckBisPlatz = benannt(new QCheckBox(QStringLiteral(" nur bis Platz-Nr. "), GruppeOptionen), "CheckBisPlatz");
    bisPlatz = benannt(new QSpinBox(GruppeOptionen), "bisPlatz");
    bisPlatz->setRange(1, 999);
    bisPlatz->setValue(50);
    op->addWidget(CheckBisPlatz, 2, 0);
    op->addWidget(bisPlatz, 2, 1);
    CheckUrkunden = benannt(new QCheckBox(QStringLiteral(" Links zu Urkunden"), GruppeOptionen), "CheckUrkunden");
    op->addWidget(CheckUrkunden, 3, 0, 1, 2);
    LabelUrkunden = benannt(new QLabel(QStringLiteral("relative Pfadangabe:"), GruppeOptionen), "LabelUrkunden");
    EUrkunden = benannt(new QLineEdit(GruppeOptionen), "EUrkunden");
    EUrkunden->setMaxLength(70);
    ui::deklariereFeld(EUrkunden, ui::Textart::Text);
    op->addWidget(LabelUrkunden, 4, 0);
    op->addWidget(EUrkunden, 4, 1);
    LabelMaxUrkunden = benannt(new QLabel(QStringLiteral("maximaler Urkunden-Platz"), GruppeOptionen), "LabelMaxUrkunden");
    maxUrkunden = benannt(new QSpinBox(GruppeOptionen), "maxUrkunden");
    maxUrkunden->setRange(1, 10);
    maxUrkunden->setValue(10);
    op->addWidget(LabelMaxUrkunden, 5, 0);
    op->addWidget(maxUrkunden, 5, 1);
    haupt->addWidget(GruppeOptionen, 3, 0);

    GruppeDateiArt = benannt(new QGroupBox(QStringLiteral(" Date&i-Art "), this), "GruppeDateiArt");
    auto* da = new QVBoxLayout(GruppeDateiArt);
    RadioTXT = benannt(new QRadioButton(QStringLiteral(" TXT-Datei"), GruppeDateiArt), "RadioTXT");
    RadioHTML = benannt(new QRadioButton(QStringLiteral(" HTML-Datei"), GruppeDateiArt), "RadioHTML");
    RadioTXT->setChecked(true);
    da->addWidget(RadioTXT);
    da->addWidget(RadioHTML);
    haupt->addWidget(GruppeDateiArt, 4, 0);

    GruppeZeichensatz = benannt(new QGroupBox(QStringLiteral(" &Zeichensatz "), this), "GruppeZeichensatz");
    auto* zs = new QVBoxLayout(GruppeZeichensatz);
    RadioAnsi = benannt(new QRadioButton(QStringLiteral("  ANSI-Zeichensatz"), GruppeZeichensatz), "RadioAnsi");
    RadioASCII437 = benannt(new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 437"), GruppeZeichensatz), "RadioASCII437");
    RadioASCII850 = benannt(new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 850"), GruppeZeichensatz), "RadioASCII850");
    RadioAnsi->setChecked(true);
    zs->addWidget(RadioAnsi);
    zs->addWidget(RadioASCII437);
    zs->addWidget(RadioASCII850);
    haupt->addWidget(GruppeZeichensatz, 4, 1);

    GruppeHTML = benannt(new QGroupBox(QStringLiteral(" HT&ML-Optionen "), this), "GruppeHTML");
    auto* ht = new QGridLayout(GruppeHTML);
    ShapeHintergrund = benannt(new QFrame(GruppeHTML), "ShapeHintergrund");
    ShapeHintergrund->setFrameShape(QFrame::Box);
    ShapeHintergrund->setMinimumSize(30, 18);
    SchalterHTMLHintergrund = benannt(new QPushButton(QStringLiteral("ändern"), GruppeHTML), "SchalterHTMLHintergrund");
    CheckFTP = benannt(new QCheckBox(QStringLiteral(" FTP-Upload"), GruppeHTML), "CheckFTP");
    VarudEVAVidozed = benannt(new QCheckBox(QStringLiteral(" ZUV-Werbebanner"), GruppeHTML), "VarudEVAVidozed");
    LabelBanner = benannt(new QLabel(QStringLiteral("Banner"), GruppeHTML), "LabelBanner");
    ShapeBanner = benannt(new QFrame(GruppeHTML), "ShapeBanner");
    ShapeBanner->setFrameShape(QFrame::Box);
    ShapeBanner->setMinimumSize(30, 18);
    TextBanner = benannt(new QLabel(QStringLiteral("Hintergrund"), GruppeHTML), "TextBanner");
    SchalterBannerHintergrund = benannt(new QPushButton(QStringLiteral("ändern"), GruppeHTML), "SchalterBannerHintergrund");
    ht->addWidget(ShapeHintergrund, 0, 0);
    ht->addWidget(SchalterHTMLHintergrund, 0, 1);
    ht->addWidget(CheckFTP, 0, 2);
    ht->addWidget(VarudEVAVidozed, 1, 0, 1, 3);
    ht->addWidget(LabelBanner, 2, 0);
    ht->addWidget(ShapeBanner, 2, 1);
    ht->addWidget(TextBanner, 2, 2);
    ht->addWidget(SchalterBannerHintergrund, 2, 3);
    haupt->addWidget(GruppeHTML, 5, 0, 1, 2);

    GruppeDrucker = benannt(new QGroupBox(QStringLiteral(" Drucker "), this), "GruppeDrucker");
    auto* dr = new QHBoxLayout(GruppeDrucker);
    Druckername = benannt(new QLabel(GruppeDrucker), "Druckername");
    Kopien = benannt(new QSpinBox(GruppeDrucker), "Kopien");
    Kopien->setRange(1, 999);
    ui::nichtBehalten({AbSeite, Kopien}, ui::kNurFuerDiesenAusdruck);
    Druckerwechsel = benannt(new QPushButton(QStringLiteral("&ändern"), GruppeDrucker), "Druckerwechsel");
    dr->addWidget(Druckername, 1);
    dr->addWidget(Kopien);
    dr->addWidget(Druckerwechsel);
    haupt->addWidget(GruppeDrucker, 6, 0, 1, 2);

    auto* profile = new QHBoxLayout;
    ProfilSpeichern = benannt(new QPushButton(QStringLiteral("Profil speichern"), this), "ProfilSpeichern");
    ProfilLaden = benannt(new QPushButton(QStringLiteral("Profil laden"), this), "ProfilLaden");
    ProfilgruppePlanen = benannt(new QPushButton(QStringLiteral("Profilgruppen\neinrichten"), this), "ProfilgruppePlanen");
    ProfilgruppeStarten = benannt(new QPushButton(QStringLiteral("Profilgruppe\nstarten"), this), "ProfilgruppeStarten");
    for (QPushButton* p : {ProfilSpeichern, ProfilLaden, ProfilgruppePlanen, ProfilgruppeStarten}) {
        p->setAutoDefault(false);
        profile->addWidget(p);
    }
    haupt->addLayout(profile, 7, 0, 1, 2);

    GruppeOK = benannt(new QGroupBox(QStringLiteral(" Ausdruck "), this), "GruppeOK");
    auto* ok = new QHBoxLayout(GruppeOK);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), GruppeOK), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), GruppeOK), "SchalterAbbruch");
    SchalterHilfe = benannt(new QPushButton(QStringLiteral("&Hilfe"), GruppeOK), "SchalterHilfe");
    ok->addWidget(SchalterOK);
    ok->addWidget(SchalterAbbruch);
    ok->addWidget(SchalterHilfe);
    haupt->addWidget(GruppeOK, 8, 0, 1, 2);

    LabelAnonym = benannt(new QLabel(QStringLiteral(" Anonym-Modus "), this), "LabelAnonym");
    LabelAnonym->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    LabelAnonym->setVisible(false);
    haupt->addWidget(LabelAnonym, 9, 1, Qt::AlignRight | Qt::AlignBottom);

    Timer1 = benannt(new QTimer(this), "Timer1");
    Timer1->setInterval(500);
    Timer1->setSingleShot(true);

    // ---- reactions ----
    connect(WKListe, &QListWidget::itemSelectionChanged, this, [this] { SetzeWertungsliste(); });
    connect(Wertungsliste, &QListWidget::itemSelectionChanged, this, [this] {
        SetzeJahrgaenge();
        SetzeSchalter();
    });
    connect(Jahrgaenge, &QListWidget::itemSelectionChanged, this, [this] { SetzeSchalter(); });
    const std::array<std::array<QPushButton*, 3>, 3> knoepfe{{{SchalterAlleWK, SchalterKeineWK, SchalterInvertierenWK},
                                                              {SchalterAlleWertungen, SchalterKeineWertungen, SchalterInvertierenWertungen},
                                                              {SchalterAlleJahrgaenge, SchalterKeineJahrgaenge,
                                                               SchalterInvertierenJahrgaenge}}};
    for (int l = 0; l < 3; ++l) {
        connect(knoepfe[size_t(l)][0], &QPushButton::clicked, this, [this, l] { listenSchalter(l, Auswahl::Alle); });
        connect(knoepfe[size_t(l)][1], &QPushButton::clicked, this, [this, l] { listenSchalter(l, Auswahl::Keine); });
        connect(knoepfe[size_t(l)][2], &QPushButton::clicked, this, [this, l] { listenSchalter(l, Auswahl::Invertieren); });
    }
    for (QCheckBox* c : {CheckMaennlich, CheckWeiblich, CheckMixed, CheckEinzel, CheckStaffel})
        connect(c, &QCheckBox::clicked, this, [this] { FilterClick(); });
    connect(CheckKeineHandicaps, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckNurHandicaps->setChecked(false);
    });
    connect(CheckNurHandicaps, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckKeineHandicaps->setChecked(false);
    });
    connect(GruppeVersion, &QComboBox::currentIndexChanged, this, [this] { GruppeVersionClick(); });
    connect(CheckBisPlatz, &QCheckBox::toggled, this, [this](bool an) { bisPlatz->setVisible(an && !CheckBisPlatz->isHidden()); });
    connect(CheckUrkunden, &QCheckBox::toggled, this, [this] { CheckUrkundenClick(); });
    connect(EUrkunden, &QLineEdit::editingFinished, this, [this] { EUrkundenExit(); });
    for (QLineEdit* e : {EditUeberschrift1, EditUeberschrift2})
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(TrimBlanks(e->text())); });
    connect(RadioTXT, &QRadioButton::toggled, this, [this] { DateiArtClick(); });
    connect(VarudEVAVidozed, &QCheckBox::toggled, this, [this] { VarudEVAVidozedClick(); });
    connect(SchalterHTMLHintergrund, &QPushButton::clicked, this, [this] { waehleFarbe(ShapeHintergrund); });
    connect(SchalterBannerHintergrund, &QPushButton::clicked, this, [this] { waehleFarbe(ShapeBanner); });
    connect(Druckerwechsel, &QPushButton::clicked, this, [this] {
        if (druckerWechsel && druckerWechsel(this)) Druckername->setText(druckernameOderPdf());
    });
    connect(ProfilSpeichern, &QPushButton::clicked, this, [this] { ProfilSpeichernClick(); });
    connect(ProfilLaden, &QPushButton::clicked, this, [this] { ProfilLadenClick(); });
    connect(ProfilgruppePlanen, &QPushButton::clicked, this, [this] { ProfilgruppePlanenClick(); });
    connect(ProfilgruppeStarten, &QPushButton::clicked, this, [this] { ProfilgruppeStartenClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        SchalterOKClick();
        if (DialogSchliessen) done(QDialog::Accepted);
        DialogSchliessen = true;
    });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { reject(); });
    connect(SchalterHilfe, &QPushButton::clicked, this, [this] { SchalterHilfeClick(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TAusdruckMedaillenspiegel::Scalieren() {
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(SchalterHilfe, skHilfe);
    ui::Scalieren(this);
    const bool englisch = meet().isOpen() && meet().titelDatei().exists() && meet().titelSatz().AusdruckInEnglisch;
    EditUeberschrift1->setText(TranslateTerm(QStringLiteral("Medaillenspiegel"), englisch));
    EditUeberschrift2->clear();
    const std::pair<QPushButton*, const char*> bilder[] = {
        {ProfilLaden, "open.bmp"},          {ProfilSpeichern, "disk.bmp"},         {ProfilgruppePlanen, "settings_k.bmp"},
        {ProfilgruppeStarten, "start.bmp"}, {SchalterAlleWK, "all.bmp"},           {SchalterInvertierenWK, "swap.bmp"},
        {SchalterKeineWK, "no.bmp"},        {SchalterAlleWertungen, "all.bmp"},    {SchalterInvertierenWertungen, "swap.bmp"},
        {SchalterKeineWertungen, "no.bmp"}, {SchalterAlleJahrgaenge, "all.bmp"},   {SchalterInvertierenJahrgaenge, "swap.bmp"},
        {SchalterKeineJahrgaenge, "no.bmp"}};
    for (const auto& [knopf, datei] : bilder)
        if (const QString pfad = ui::viewSizeDatei(QString::fromLatin1(datei)); !pfad.isEmpty()) ui::ladeSchalterBild(knopf, pfad);
    ProfilgruppePlanen->setEnabled(bool(medaillenspiegelHaken().profilgruppePlanen));
    GruppeOK->setTitle(AusgabeAufDrucker ? QStringLiteral(" Ausdruck ") : QStringLiteral(" Export "));
    setWindowTitle(AusgabeAufDrucker ? QStringLiteral("Ausdruck des Medaillenspiegels")
                                     : QStringLiteral("Export des Medaillenspiegels"));
    GruppeVersionClick();
}

void TAusdruckMedaillenspiegel::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TAusdruckMedaillenspiegel::closeEvent(QCloseEvent* e) {
    if (!DialogSchliessen) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TAusdruckMedaillenspiegel::reject() {
    // A group run is not ended by Escape or the window's close button.
    if (!DialogSchliessen) return;
    QDialog::reject();
}

void TAusdruckMedaillenspiegel::done(int r) {
    if (!DialogSchliessen) return;
    QDialog::done(r);
}

void TAusdruckMedaillenspiegel::FormActivate() {
    DialogSchliessen = true;
    if (!Erststart) return;
    Erststart = false;
    const Standardeinstellungen& st = meet().ctx().standard;
    Sitzungsschalter& ss = sitzungsschalter();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor {
        bool an = true;
        void aus() {
            if (an) QApplication::restoreOverrideCursor();
            an = false;
        }
        ~Cursor() { aus(); }
    } cursor;
    {
        // 1. Events from the main window's list, all chosen.
        const QSignalBlocker b(WKListe);
        WKListe->clear();
        WKListe->addItems(meet().listeWkFolge);
        for (int i = 0; i < WKListe->count(); ++i) WKListe->item(i)->setSelected(true);
    }
    SetzeWertungsliste();
    // 2.
    CheckSGSchluessel->setChecked(st.StdSGSchluessel);
    AbSeite->setValue(std::clamp(auftraege_->kit().LastPrintedPageNumber + 1, 1, 999));
    // 3.
    if (AusgabeAufDrucker) {
        GruppeDateiArt->setVisible(false);
        GruppeZeichensatz->setVisible(false);
        GruppeHTML->setVisible(false);
        GruppeDrucker->setVisible(true);
        Druckername->setText(druckernameOderPdf());
        Kopien->setValue(std::clamp(int(st.StdKopien), 1, 999));
        Druckerwechsel->setEnabled(!(auftraege_->sammeln && auftraege_->sammeln()));
    } else {
        GruppeDrucker->setVisible(false);
        GruppeDateiArt->setVisible(true);
        RadioTXT->setChecked(true);
        const char zs = st.StdZeichensatz;
        (zs == '4' ? RadioASCII437 : zs == '8' ? RadioASCII850 : RadioAnsi)->setChecked(true);
        Label3->setVisible(false);
        AbSeite->setVisible(false);
        VarudEVAVidozed->setChecked(st.StdWerbebanner);
        setzeFarbe(ShapeHintergrund, ausFarbText(st.StdHTMLHintergrund));
        setzeFarbe(ShapeBanner, ausFarbText(st.StdHTMLBannerHintergrund));
        VarudEVAVidozedClick();
        if (ss.CheckExportHTML) RadioHTML->setChecked(true);
        CheckFTP->setChecked(ss.CheckFTP);
        DateiArtClick();
    }
    cursor.aus();
    // 4.
    urkundenLinkGelesen_ = meet().optionenSatz().relLinkUrkunden_MedSpiegel.trimmed();
    EUrkunden->setText(urkundenLinkGelesen_);
    // 5. The homepage preparation keeps its HTML file here and uploads it itself.
    if (!AusgabeAufDrucker && ss.CheckExportHTML && LabelBesonderes.startsWith(QStringLiteral("#HP#"))) {
        CheckFTP->setChecked(false);
        CheckFTP->setEnabled(false);
        GruppeDateiArt->setEnabled(false);
    }
    // 6.
    profilAutostart();
    DialogSchliessen = true;
}

void TAusdruckMedaillenspiegel::profilAutostart() {
    Sitzungsschalter& ss = sitzungsschalter();
    const QString text = TrimBlanks(ss.PlannedJobParams.Text1.left(70));
    ss.PlannedJobParams.Text1 = QString(70, QLatin1Char(' '));
    if (text.isEmpty()) return;
    QString frage;
    if (!text.startsWith(QStringLiteral("[ "))) {
        SchalterAbbruch->setFocus();
        const bool geladen = LadeProfilAutomatisch(*this, text);
        if (text == QStringLiteral("- kein Profil -")) return;
        // A name without profile is reported instead of printing the dialog's
        // default choices under that profile's name.
        if (!geladen) {
            zeigeFehler(QStringLiteral("Das Profil\n\n\"") + text + QStringLiteral("\"\n\nkonnte nicht geladen werden !"));
            return;
        }
        SchalterOKClick();
        frage = QStringLiteral("Das Medaillen-Profil\n\" ") + text + QStringLiteral(" \"\nwurde ausgegeben.\n\n");
    } else {
        const QString gruppe = TrimBlanks(text.mid(1, text.size() - 2));
        StarteProfilgruppe(*this, gruppe);
        frage = QStringLiteral("Die Medaillen-Profilgruppe\n\" ") + gruppe + QStringLiteral(" \"\nwurde ausgegeben.\n\n");
    }
    AbSeite->setValue(std::clamp(auftraege_->kit().LastPrintedPageNumber + 1, 1, 999));
    frage += QStringLiteral("Medaillenspiegel-Dialog schließen ?");
    if (ZeigeMeldung(frage, 2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa) Timer1->start();
}

void TAusdruckMedaillenspiegel::Timer1Timer() {
    Timer1->stop();
    DialogSchliessen = true;
    done(QDialog::Accepted);
}

QStringList TAusdruckMedaillenspiegel::gewaehlt(const QListWidget* l) const {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) r << l->item(i)->text();
    return r;
}

QStringList TAusdruckMedaillenspiegel::alle(const QListWidget* l) const {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

void TAusdruckMedaillenspiegel::SetzeWertungsliste() {
    const bool englisch = meet().titelDatei().exists() && meet().titelSatz().AusdruckInEnglisch;
    const auto wks = meet().wkTitelDatei().readAll();
    const auto wd = meet().wertungDatei();
    // The lists offer what can be chosen: a template beyond Wertung.Dat offers nothing
    // here, and the medal table itself ends with the file's error for it.
    const Satzliste<Wertungskonservensatz> konserven =
        wd.exists() ? Satzliste<Wertungskonservensatz>(wd) : Satzliste<Wertungskonservensatz>({}, wd.path());
    {
        const QSignalBlocker b(WKListe);
        for (int i = 0; i < WKListe->count(); ++i) {
            QListWidgetItem* it = WKListe->item(i);
            if (!it->isSelected()) continue;
            const size_t e = size_t(i + 1);
            if (e >= wks.size()) continue;
            const WkTitelSatz& wk = wks[e];
            const char g = char(wk.Geschlecht);
            const bool staffel = wk.Staffelteilnehmer > 0;
            if ((g == 'M' && !CheckMaennlich->isChecked()) || (g == 'W' && !CheckWeiblich->isChecked()) ||
                (g == 'X' && !CheckMixed->isChecked()) || (!staffel && !CheckEinzel->isChecked()) ||
                (staffel && !CheckStaffel->isChecked()))
                it->setSelected(false);
        }
    }
    // German label -> translated label, each label once.
    std::vector<std::pair<QString, QString>> labels;
    std::set<QString> bekannt;
    for (int i = 0; i < WKListe->count(); ++i) {
        const size_t e = size_t(i + 1);
        if (!WKListe->item(i)->isSelected() || e >= wks.size()) continue;
        for (int s = 1; s <= kMaxWertungen; ++s) {
            const int kn = wks[e].wertung(s).KonservenNr;
            if (!konserven.hat(kn)) continue;
            const QString de = Wertungsbezeichnung(konserven.saetze()[size_t(kn)], false, englisch);
            if (!bekannt.insert(de).second) continue;
            labels.emplace_back(de, Wertungsbezeichnung(konserven.saetze()[size_t(kn)], true, englisch));
        }
    }
    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(labels.begin(), labels.end(), [&c](const auto& a, const auto& b) { return c.compare(a.first, b.first) < 0; });
    {
        const QSignalBlocker b(Wertungsliste);
        Wertungsliste->clear();
        WertungslisteSprache.clear();
        for (const auto& [de, tr] : labels) {
            Wertungsliste->addItem(de);
            WertungslisteSprache << de + kTrenner + tr;
        }
        for (int i = 0; i < Wertungsliste->count(); ++i) Wertungsliste->item(i)->setSelected(true);
    }
    SetzeJahrgaenge();
    SetzeSchalter();
}

void TAusdruckMedaillenspiegel::SetzeJahrgaenge() {
    const QSignalBlocker b(Jahrgaenge);
    Jahrgaenge->clear();
    const QStringList gewaehlteLabels = gewaehlt(Wertungsliste);
    if (gewaehlteLabels.isEmpty()) return;
    const QSet<QString> labels(gewaehlteLabels.begin(), gewaehlteLabels.end());
    const bool englisch = meet().titelDatei().exists() && meet().titelSatz().AusdruckInEnglisch;
    std::vector<bool> wkWahl(size_t(WKListe->count()) + 1, false);
    for (int i = 0; i < WKListe->count(); ++i) wkWahl[size_t(i) + 1] = WKListe->item(i)->isSelected();
    // The years the count can take: a year not offered would drop its medals in silence.
    Jahrgaenge->addItems(MedaillenJahrgaenge(meet(), wkWahl, labels, englisch));
    for (int i = 0; i < Jahrgaenge->count(); ++i) Jahrgaenge->item(i)->setSelected(true);
}

void TAusdruckMedaillenspiegel::SetzeSchalter() {
    auto zaehler = [](QLabel* l, int n) { l->setText(QStringLiteral("( %1 ausgewählt )").arg(n)); };
    zaehler(AnzeigeWK, int(gewaehlt(WKListe).size()));
    const int wertungen = int(gewaehlt(Wertungsliste).size());
    zaehler(AnzeigeW, wertungen);
    zaehler(AnzeigeJ, int(gewaehlt(Jahrgaenge).size()));
    for (QPushButton* p : {SchalterAlleWertungen, SchalterInvertierenWertungen, SchalterKeineWertungen})
        p->setEnabled(Wertungsliste->count() > 0);
    for (QPushButton* p : {SchalterAlleJahrgaenge, SchalterInvertierenJahrgaenge, SchalterKeineJahrgaenge})
        p->setEnabled(Jahrgaenge->count() > 0);
    SchalterOK->setEnabled(wertungen > 0);
}

void TAusdruckMedaillenspiegel::listenSchalter(int liste, Auswahl a) {
    QListWidget* l = liste == 0 ? WKListe : liste == 1 ? Wertungsliste : Jahrgaenge;
    if (liste > 0 && l->count() == 0) return;
    {
        const QSignalBlocker b(l);
        if (liste > 0) l->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
        for (int i = 0; i < l->count(); ++i) {
            QListWidgetItem* it = l->item(i);
            it->setSelected(a == Auswahl::Alle ? true : a == Auswahl::Keine ? false : !it->isSelected());
        }
        if (liste > 0 && a == Auswahl::Alle) l->setCurrentItem(l->item(0), QItemSelectionModel::NoUpdate);
    }
    if (liste == 0) SetzeWertungsliste();
    else if (liste == 1) {
        SetzeJahrgaenge();
        SetzeSchalter();
    } else SetzeSchalter();
}

void TAusdruckMedaillenspiegel::FilterClick() { listenSchalter(0, Auswahl::Alle); }

void TAusdruckMedaillenspiegel::GruppeVersionClick() {
    QColor farbe(Qt::white);
    if (GruppeVersion->currentIndex() == 0) {
        if (ProgramContext* ctx = programmKontext()) ctx->anonymAusgabe = false;
    } else {
        farbe = GetAnonymousListColor();
    }
    QPalette p = palette();
    p.setColor(QPalette::Window, farbe);
    setPalette(p);
    setAutoFillBackground(farbe != QColor(Qt::white));
    LabelAnonym->setVisible(farbe != QColor(Qt::white));
    const bool aktive = GruppeVersion->currentIndex() == 1;
    if (!aktive) CheckBisPlatz->setChecked(false);
    CheckBisPlatz->setVisible(aktive);
    bisPlatz->setVisible(aktive && CheckBisPlatz->isChecked());
    SetzeUrkundenOptionen();
}

void TAusdruckMedaillenspiegel::SetzeUrkundenOptionen() {
    const bool angeboten = !AusgabeAufDrucker && RadioHTML->isChecked() && GruppeVersion->currentIndex() == 0;
    if (!angeboten) CheckUrkunden->setChecked(false);
    CheckUrkunden->setVisible(angeboten);
    CheckUrkundenClick();
}

void TAusdruckMedaillenspiegel::CheckUrkundenClick() {
    const bool an = CheckUrkunden->isChecked() && !CheckUrkunden->isHidden();
    if (an) CheckSGSchluessel->setChecked(true);
    CheckSGSchluessel->setEnabled(!an);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelUrkunden, EUrkunden, LabelMaxUrkunden, maxUrkunden}) w->setVisible(an);
}

void TAusdruckMedaillenspiegel::EUrkundenExit() {
    QString p = TrimBlanks(EUrkunden->text());
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    EUrkunden->setText(p.left(70));
}

void TAusdruckMedaillenspiegel::DateiArtClick() {
    GruppeZeichensatz->setVisible(!AusgabeAufDrucker && RadioTXT->isChecked());
    GruppeHTML->setVisible(!AusgabeAufDrucker && RadioHTML->isChecked());
    SetzeUrkundenOptionen();
}

void TAusdruckMedaillenspiegel::VarudEVAVidozedClick() {
    const bool an = VarudEVAVidozed->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LabelBanner, ShapeBanner, TextBanner, SchalterBannerHintergrund})
        w->setVisible(an);
}

void TAusdruckMedaillenspiegel::waehleFarbe(QFrame* feld) {
    const QColor vorher = farbeVon(feld);
    const QColor neu = farbWahl ? farbWahl(vorher) : QColorDialog::getColor(vorher, this);
    if (neu.isValid()) setzeFarbe(feld, neu);
}

void TAusdruckMedaillenspiegel::SchalterHilfeClick() {
    ShowHelpPage(AusgabeAufDrucker ? QStringLiteral("Ausdruck_Medaillenspiegel") : QStringLiteral("Export_Medaillenspiegel"));
}

MedaillenAusgabe TAusdruckMedaillenspiegel::ausgabe() const {
    MedaillenAusgabe a;
    a.meet = &meet();
    MedaillenOptionen& o = a.optionen;
    o.vereine = GruppeVersion->currentIndex() == 0;
    o.wkWahl.assign(size_t(WKListe->count() + 1), false);
    for (int i = 0; i < WKListe->count(); ++i) o.wkWahl[size_t(i + 1)] = WKListe->item(i)->isSelected();
    for (const QString& w : gewaehlt(Wertungsliste)) o.wertungen.insert(w);
    for (const QString& j : gewaehlt(Jahrgaenge)) o.jahrgaenge.insert(j);
    o.sgSchluessel = CheckSGSchluessel->isChecked();
    o.keineHandicaps = CheckKeineHandicaps->isChecked();
    o.nurHandicaps = CheckNurHandicaps->isChecked();
    o.bisPlatzAn = !o.vereine && CheckBisPlatz->isChecked();
    o.bisPlatz = bisPlatz->value();
    a.ueberschrift1 = EditUeberschrift1->text();
    a.ueberschrift2 = EditUeberschrift2->text();
    a.wertungsListe = alle(Wertungsliste);
    for (const QString& s : WertungslisteSprache) a.wertungsListeUebersetzt << s.section(kTrenner, 1);
    a.urkunden = CheckUrkunden->isChecked() && !CheckUrkunden->isHidden();
    a.maxUrkunden = maxUrkunden->value();
    a.EUrkunden = EUrkunden->text();
    a.htmlHintergrund = FarbText(farbeVon(ShapeHintergrund));
    a.werbebanner = VarudEVAVidozed->isChecked();
    a.htmlBanner = FarbText(farbeVon(ShapeBanner));
    return a;
}

void TAusdruckMedaillenspiegel::SchalterOKClick() {
    SaveExportFolder();
    FTPListe.clear();
    if (AusgabeAufDrucker) druckLauf();
    else dateiLauf();
    RestoreExportFolder();
}

void TAusdruckMedaillenspiegel::druckLauf() {
    Druckkit& k = auftraege_->kit();
    k.Druckabbruch = false;
    setEnabled(false);
    struct Wieder {
        TAusdruckMedaillenspiegel* d;
        ~Wieder() { d->setEnabled(true); }
    } wieder{this};
    const MedaillenAusgabe a = ausgabe();
    const int kopien = Kopien->value();
    for (int c = 1; c <= kopien && !k.Druckabbruch; ++c)
        if (!Ausdruck(*auftraege_, a, AbSeite->value(), c, kopien)) break;
    k.Druckabbruch = false;
}

void TAusdruckMedaillenspiegel::dateiLauf() {
    Sitzungsschalter& ss = sitzungsschalter();
    const bool html = RadioHTML->isChecked();
    QString ordner = ss.exportOrdner.isEmpty() ? meet().path(QStringLiteral("Export")) : ss.exportOrdner;
    bool kiosk = false;
    if (html) {
        const QString k = meet().diskPath(QStringLiteral("Export/Kiosk"));
        if (QFileInfo(k).isDir()) {
            ordner = k;
            kiosk = true;
        }
    }
    const QString vorschlag = joinPath(ordner, html ? QStringLiteral("MedSpieg.htm") : QStringLiteral("MedSpieg.txt"));
    const QString filter = html ? kHtmlFilter : kTextFilter;
    const QString datei = dateiWahl ? dateiWahl(vorschlag, filter) : QFileDialog::getSaveFileName(this, QString(), vorschlag, filter);
    if (datei.isEmpty()) return;
    prZS = html ? 'H' : RadioASCII437->isChecked() ? '4' : RadioASCII850->isChecked() ? '8' : 'A';
    // The chosen folder is the next export folder, unless the file went into the
    // kiosk folder: then the remembered one is put back at the end.
    ss.exportOrdner = QFileInfo(datei).absolutePath();
    if (kiosk) ss.exportOrdnerGeaendert = true;
    const MedaillenAusgabe a = ausgabe();
    if (!html) {
        ExportMedaillenspiegelTXT(a, datei, prZS);
    } else {
        // The certificate path is kept for the meet's next medal table.
        // Written as typed here; left as shown, what another station stored since stays.
        if (schreibeLinkpfad(meet(), &VeranstaltungOptSatz::relLinkUrkunden_MedSpiegel, urkundenLinkGelesen_, EUrkunden->text()))
            urkundenLinkGelesen_ = EUrkunden->text().trimmed();
        else
            zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: der Pfad zu den Urkunden")));
        if (meet().optDatei().exists()) meet().optionen() = meet().optDatei().read(0);
        if (ExportMedaillenspiegelHTML(a, datei)) {
            FTPListe << datei;
            if (CheckFTP->isChecked()) StartFtpUpload(FTPListe);
        }
    }
    SetHtmlExportOptions(html, CheckFTP->isChecked(), ss.CheckZeitstempelHTML, ss.CheckHTMLeinzelneWK, ss.CheckVerlinken);
}

} // namespace wellar
