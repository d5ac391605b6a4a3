#include "protokollexportteil.h"

#include "tausdruckprotokoll.h"

#include "dialoghelfer.h"
#include "farbfeld.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "paths.h"
#include "print/wkdateiname.h"
#include "texte.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

template <typename T>
T* benannt(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

bool NachschwimmerDateiVorhanden(const Meet& meet) {
    const int n = meet.anzahlWettkaempfe();
    for (int wk = 1; wk <= n; ++wk)
        if (meet.eventFile<Meldesatz>(wkdateien::MeldungN, wk).exists()) return true;
    return false;
}

ProtokollExportTeil::ProtokollExportTeil(TAusdruckProtokoll& dialog, Meet& meet, Druckauftraege& auftraege)
    : QWidget(&dialog), dialog_(&dialog), meet_(&meet), auftraege_(&auftraege) {
    setObjectName(QStringLiteral("ProtokollExportTeil"));
    auto* l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);

    GruppeDateiArt = benannt(new QGroupBox(QStringLiteral(" Date&i-Art "), this), "GruppeDateiArt");
    auto* ld = new QVBoxLayout(GruppeDateiArt);
    RadioTXT = benannt(new QRadioButton(QStringLiteral(" TXT-Datei"), GruppeDateiArt), "RadioTXT");
    RadioHTML = benannt(new QRadioButton(QStringLiteral(" HTML-Datei"), GruppeDateiArt), "RadioHTML");
    ld->addWidget(RadioTXT);
    ld->addWidget(RadioHTML);
    l->addWidget(GruppeDateiArt, 0, 0);

    RahmenDSV = benannt(new QFrame(this), "RahmenDSV");
    RahmenDSV->setStyleSheet(QStringLiteral("background: red; color: white; font-weight: bold"));
    auto* lr = new QVBoxLayout(RahmenDSV);
    auto* hinweis = new QLabel(QStringLiteral("Diese Datei eignet sich   n  i  c  h  t\nzur Erstellung eines pdf-Dokumentes !"), RahmenDSV);
    hinweis->setAlignment(Qt::AlignCenter);
    lr->addWidget(hinweis);
    l->addWidget(RahmenDSV, 1, 0);

    GruppeZeichensatz = benannt(new QGroupBox(QStringLiteral(" Zei&chensatz "), this), "GruppeZeichensatz");
    auto* lz = new QVBoxLayout(GruppeZeichensatz);
    RadioAnsi = benannt(new QRadioButton(QStringLiteral("  ANSI-Zeichensatz ( Windows )"), GruppeZeichensatz), "RadioAnsi");
    RadioASCII437 = benannt(new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 437 ( DOS )"), GruppeZeichensatz), "RadioASCII437");
    RadioASCII850 = benannt(new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 850 ( DOS )"), GruppeZeichensatz), "RadioASCII850");
    lz->addWidget(RadioAnsi);
    lz->addWidget(RadioASCII437);
    lz->addWidget(RadioASCII850);
    l->addWidget(GruppeZeichensatz, 0, 1, 2, 1);

    GruppeHTML = benannt(new QGroupBox(QStringLiteral(" HT&ML-Optionen "), this), "GruppeHTML");
    auto* lh = new QGridLayout(GruppeHTML);
    CheckFTP = benannt(new QCheckBox(QStringLiteral(" FTP-Upload"), GruppeHTML), "CheckFTP");
    ShapeHintergrund = ui::farbfeld(GruppeHTML, "ShapeHintergrund");
    SchalterHTMLHintergrund = benannt(new QPushButton(QStringLiteral("ändern"), GruppeHTML), "SchalterHTMLHintergrund");
    VarudEVAVidozed = benannt(new QCheckBox(QStringLiteral(" ZUV-Werbebanner"), GruppeHTML), "VarudEVAVidozed");
    LabelBanner = benannt(new QLabel(QStringLiteral("Hintergrundfarbe"), GruppeHTML), "LabelBanner");
    ShapeBanner = ui::farbfeld(GruppeHTML, "ShapeBanner");
    SchalterBannerHintergrund = benannt(new QPushButton(QStringLiteral("ändern"), GruppeHTML), "SchalterBannerHintergrund");
    CheckHTMLeinzelneWK = benannt(new QCheckBox(QStringLiteral("  jeden WK in eine eigene Datei"), GruppeHTML), "CheckHTMLeinzelneWK");
    CheckVerlinken = benannt(new QCheckBox(QStringLiteral("  html-Dateien miteinander verlinken"), GruppeHTML), "CheckVerlinken");
    lh->addWidget(CheckFTP, 0, 0, 1, 3);
    lh->addWidget(new QLabel(QStringLiteral("Hintergrundfarbe"), GruppeHTML), 1, 0);
    lh->addWidget(ShapeHintergrund, 1, 1);
    lh->addWidget(SchalterHTMLHintergrund, 1, 2);
    lh->addWidget(VarudEVAVidozed, 2, 0, 1, 3);
    lh->addWidget(LabelBanner, 3, 0);
    lh->addWidget(ShapeBanner, 3, 1);
    lh->addWidget(SchalterBannerHintergrund, 3, 2);
    lh->addWidget(CheckHTMLeinzelneWK, 4, 0, 1, 3);
    lh->addWidget(CheckVerlinken, 5, 0, 1, 3);
    l->addWidget(GruppeHTML, 0, 1, 2, 1);

    connect(RadioTXT, &QRadioButton::toggled, this, [this] { GruppeDateiArtClick(); });
    connect(CheckHTMLeinzelneWK, &QCheckBox::toggled, this, [this] { CheckHTMLeinzelneWKClick(); });
    connect(VarudEVAVidozed, &QCheckBox::toggled, this, [this] { VarudEVAVidozedClick(); });
    auto waehle = [this](QFrame* f) { ui::waehleFeldfarbe(f, this); };
    connect(SchalterHTMLHintergrund, &QPushButton::clicked, this, [waehle, this] { waehle(ShapeHintergrund); });
    connect(SchalterBannerHintergrund, &QPushButton::clicked, this, [waehle, this] { waehle(ShapeBanner); });
    speichernDialog = [this](const QString& vorschlag, const QString& filter) {
        return QFileDialog::getSaveFileName(dialog_, QString(), vorschlag, filter);
    };
    hide();
}

bool ProtokollExportTeil::html() const { return RadioHTML->isChecked(); }

void ProtokollExportTeil::GruppeDateiArtClick() {
    const bool h = html();
    GruppeZeichensatz->setVisible(!h);
    GruppeHTML->setVisible(h);
    CheckHTMLeinzelneWK->setChecked(false);
    CheckHTMLeinzelneWK->setVisible(h);
    CheckHTMLeinzelneWKClick();
    dialog_->CheckENMstreichen->setVisible(h);
    dialog_->CheckENMstreichen->setChecked(h);
    dialog_->CheckZeitstempel->setVisible(h);
    dialog_->CheckZeitstempelClick();
}

void ProtokollExportTeil::CheckHTMLeinzelneWKClick() {
    const bool an = CheckHTMLeinzelneWK->isChecked();
    CheckVerlinken->setVisible(an);
    if (!an) CheckVerlinken->setChecked(false);
}

void ProtokollExportTeil::VarudEVAVidozedClick() {
    const bool an = VarudEVAVidozed->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(LabelBanner), static_cast<QWidget*>(ShapeBanner), static_cast<QWidget*>(SchalterBannerHintergrund)})
        w->setVisible(an);
}

void ProtokollExportTeil::aktiviere() {
    TAusdruckProtokoll& d = *dialog_;
    const Standardeinstellungen& st = meet_->ctx().standard;
    Sitzungsschalter& s = sitzungsschalter();
    show();
    d.setWindowTitle(QStringLiteral("Export des Protokolls"));
    for (QCheckBox* c : {d.CheckAutoSort, d.CheckLapZeiten, d.CheckNachschwimmer, d.CheckKorrektur, d.CheckVorab}) {
        c->setChecked(false);
        c->hide();
    }
    d.CheckENMstreichen->setChecked(true);
    d.CheckENMstreichen->hide();
    d.GruppeStart->hide();
    d.GruppeDrucker->hide();
    d.aktualisieren->hide();
    d.GruppeDruck->setTitle(QStringLiteral(" A&usgabe bis "));
    RadioAnsi->setChecked(st.StdZeichensatz == 'A');
    RadioASCII437->setChecked(st.StdZeichensatz == '4');
    RadioASCII850->setChecked(st.StdZeichensatz == '8');
    RadioTXT->setChecked(true);
    GruppeDateiArtClick();
    VarudEVAVidozed->setChecked(st.StdWerbebanner);
    ui::setzeFeldfarbe(ShapeHintergrund, ui::farbeVonText(st.StdHTMLHintergrund));
    ui::setzeFeldfarbe(ShapeBanner, ui::farbeVonText(st.StdHTMLBannerHintergrund));
    VarudEVAVidozedClick();
    if (s.CheckExportHTML) RadioHTML->setChecked(true);
    GruppeDateiArtClick();
    CheckFTP->setChecked(s.CheckFTP);
    d.CheckZeitstempel->setChecked(s.CheckZeitstempelHTML);
    CheckHTMLeinzelneWK->setChecked(html() && s.CheckHTMLeinzelneWK);
    CheckHTMLeinzelneWKClick();
    CheckVerlinken->setChecked(CheckHTMLeinzelneWK->isChecked() && s.CheckVerlinken);
}

void ProtokollExportTeil::exportiere(const ProtokollOptionen& o, const ProtokollAuftrag& a) {
    Meet& m = *meet_;
    TAusdruckProtokoll& d = *dialog_;
    Sitzungsschalter& s = sitzungsschalter();
    FTPListe.clear();
    SaveExportFolder();
    struct Zurueck {
        ~Zurueck() { RestoreExportFolder(); }
    } zurueck;
    const bool h = html();
    const bool einzeln = h && CheckHTMLeinzelneWK->isChecked();
    QString ordner = s.exportOrdner.isEmpty() ? m.diskPath(QStringLiteral("Export")) : s.exportOrdner;
    QString vorschlag = h ? QStringLiteral("Protokol.htm") : QStringLiteral("Protokol.txt");
    const QString filter = h ? QStringLiteral("HTML-Dateien (*.HTM);;alle Dateien (*.*)") : QStringLiteral("Textdateien (*.TXT);;alle Dateien (*.*)");
    if (einzeln) {
        ZeigeMeldung(QStringLiteral("Aus dem folgenden Speichern-Dialog\nwird nur der Dateipfad ausgelesen.\n\n"
                                    "Der angegebene Dateiname wird\nmit Standardwerten überschrieben !"),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        const QString kiosk = resolvePath(m.path(QStringLiteral("Export/Kiosk")));
        if (QFileInfo(kiosk).isDir()) {
            const QString unter = resolvePath(joinPath(kiosk, QStringLiteral("Protokolle")));
            ordner = withSlash(QFileInfo(unter).isDir() ? unter : kiosk);
            s.exportOrdnerGeaendert = true;
        }
        vorschlag = QStringLiteral("Pro_xxxx.htm");
    }
    const QString datei = speichernDialog ? speichernDialog(joinPath(ordner, vorschlag), filter) : QString();
    if (datei.isEmpty()) return;

    ProtokollExportEinstellungen e;
    e.ExportMode = h ? 'H' : RadioASCII437->isChecked() ? '4' : RadioASCII850->isChecked() ? '8' : 'A';
    e.hintergrund = FarbText(ui::feldfarbe(ShapeHintergrund));
    e.banner = VarudEVAVidozed->isChecked();
    e.bannerFarbe = FarbText(ui::feldfarbe(ShapeBanner));
    e.CheckHTMLeinzelneWK = einzeln;
    e.CheckVerlinken = einzeln && CheckVerlinken->isChecked();
    e.wkListe = m.listeWkFolge;
    const int prBisNr = o.RadioBisEnde ? 32767 : o.bisNr;
    const QString zielOrdner = QFileInfo(datei).absolutePath();
    setzeExportOrdner(withSlash(zielOrdner));
    // The options cannot change while the files are written.
    d.setEnabled(false);
    struct Freigabe {
        QWidget* w;
        ~Freigabe() { w->setEnabled(true); }
    } freigabe{&d};

    Druckfortschritt* f = auftraege_->aktuellerFortschritt();
    // The progress window says "Exportieren" while the files are written.
    struct Titel {
        QWidget* w = nullptr;
        QString alt;
        ~Titel() {
            if (w) w->setWindowTitle(alt);
        }
    } titel;
    if (auto* w = dynamic_cast<QWidget*>(f)) {
        titel.w = w;
        titel.alt = w->windowTitle();
        w->setWindowTitle(QStringLiteral("Exportieren"));
    }
    Altersklassenwahl altersklassen;
    std::set<QString> fehlend;
    bool alle = true;
    QStringList ohneDatei;
    auto lauf = [&](const QString& pfad, int von, int bis) {
        Protokollexport x(m, o, e);
        x.fortschritt = f;
        x.altersklassen = altersklassen;
        const auto r = h ? x.ExportiereProtokollHTML(pfad, von, bis, prBisNr) : x.ExportiereProtokollText(pfad, von, bis, prBisNr);
        altersklassen = x.altersklassen;
        fehlend.insert(x.fehlendeTeile.begin(), x.fehlendeTeile.end());
        if (r == Protokollexport::Ergebnis::Geschrieben && h) FTPListe << pfad;
        if (r != Protokollexport::Ergebnis::Geschrieben) alle = false;
        return r == Protokollexport::Ergebnis::Geschrieben;
    };
    if (!einzeln) {
        lauf(datei, a.F, a.L);
    } else {
        for (int i = a.F - 1; i <= a.L - 1 && i < d.vonWK->count(); ++i) {
            if (!o.gewaehlt(i + 1)) continue;
            d.vonWK->setCurrentIndex(i);
            d.bisWK->setCurrentIndex(i);
            const QString pfad = WkDateipfad(zielOrdner, QStringLiteral("Pro_"), d.vonWK->itemText(i));
            if (pfad.isEmpty()) {
                ohneDatei << d.vonWK->itemText(i);
                continue;
            }
            e.listenPos = i;
            if (!lauf(pfad, i + 1, i + 1)) break;
        }
        // A cancelled or failed page has told its reason already; skipped events are named.
        if (alle) zeigeWkSeitenErgebnis(ohneDatei, false, 3, CheckFTP->isChecked());
        else if (!ohneDatei.isEmpty()) zeigeWkSeitenErgebnis(ohneDatei, true, 3);
    }
    zeigeFehlendeTeile(fehlend);
    if (h && CheckFTP->isChecked()) {
        if (StartFtpUpload && !FTPListe.isEmpty()) StartFtpUpload(FTPListe);
        if (automFtpStart && automFtpStart())
            ZeigeMeldung(QStringLiteral("Der ftp-Upload ist beendet."), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    }
    SetHtmlExportOptions(h, CheckFTP->isChecked(), d.CheckZeitstempel->isChecked(), CheckHTMLeinzelneWK->isChecked(),
                         CheckVerlinken->isChecked());
    if (alle && ohneDatei.isEmpty()) protokollLaufwerte().ZuletztExportierterProtokollWK = a.L - 1;
}

} // namespace wellar
