#include "tsiegerehrungsetup.h"

#include "grafikordner.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

QString ColorToString(const QColor& c) {
    const QColor rgb = c.toRgb();
    return farbeAlsText(rgb.red(), rgb.green(), rgb.blue());
}

QColor farbeVon(const QString& text) {
    const auto t = farbeAusText(text);
    return QColor(std::clamp(t[0], 0, 255), std::clamp(t[1], 0, 255), std::clamp(t[2], 0, 255));
}

TSiegerehrungSetup::TSiegerehrungSetup(Meet& meet, SiegerehrungsFarben& farben, QWidget* parent)
    : QDialog(parent), meet_(meet), ziel_(farben) {
    setWindowTitle(QStringLiteral("Setup Siegerehrungs-Monitor"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    auto knopf = [this](const char* name, const QString& text) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QString::fromLatin1(name));
        return k;
    };
    auto* sHinter = knopf("Schalter_Hintergrund", QStringLiteral("Hintergrund"));
    auto* sBild = knopf("Schalter_Bild", QStringLiteral("Hintergrund-Bild"));
    auto* sTitel = knopf("Schalter_WKTitel", QStringLiteral("Wettkampf-Titel"));
    auto* sName = knopf("Schalter_Name", QStringLiteral("Aktiven-Name"));
    auto* sVerein = knopf("Schalter_Verein", QStringLiteral("Verein / Ergebnis"));
    Shape_Hintergrund = new QLabel(this);
    Shape_Hintergrund->setObjectName(QStringLiteral("Shape_Hintergrund"));
    Shape_Hintergrund->setMinimumSize(60, 20);
    BildPfad = new QLabel(this);
    BildPfad->setObjectName(QStringLiteral("BildPfad"));
    BildPfad->setWordWrap(true);
    BildLoeschen = new QToolButton(this);
    BildLoeschen->setObjectName(QStringLiteral("BildLoeschen"));
    BildLoeschen->setText(QStringLiteral("X"));
    BildLoeschen->setToolTip(QStringLiteral(" Bild löschen "));
    auto beispiel = [this](const char* name) {
        auto* s = new QLabel(QStringLiteral("Beispieltext"), this);
        s->setObjectName(QString::fromLatin1(name));
        s->setAutoFillBackground(true);
        return s;
    };
    Schrift_WkTitel = beispiel("Schrift_WkTitel");
    Schrift_Aktivenname = beispiel("Schrift_Aktivenname");
    Schrift_Verein = beispiel("Schrift_Verein");
    g->addWidget(sHinter, 0, 0);
    g->addWidget(Shape_Hintergrund, 0, 1);
    g->addWidget(sBild, 1, 0);
    auto* bz = new QHBoxLayout;
    bz->addWidget(BildPfad, 1);
    bz->addWidget(BildLoeschen);
    g->addLayout(bz, 1, 1);
    g->addWidget(sTitel, 2, 0);
    g->addWidget(Schrift_WkTitel, 2, 1);
    g->addWidget(sName, 3, 0);
    g->addWidget(Schrift_Aktivenname, 3, 1);
    g->addWidget(sVerein, 4, 0);
    g->addWidget(Schrift_Verein, 4, 1);
    l->addLayout(g);
    auto* kn = new QHBoxLayout;
    auto* standard = knopf("SchalterStandard", QStringLiteral("Standardwerte"));
    auto* merken = knopf("SchalterSpeichern", QStringLiteral("Auswahl merken"));
    SchalterOK = knopf("SchalterOK", QStringLiteral("&OK"));
    auto* abbruch = knopf("SchalterAbbruch", QStringLiteral("&Abbruch"));
    for (QPushButton* k : {standard, merken, SchalterOK, abbruch}) kn->addWidget(k);
    l->addLayout(kn);

    farbwahl = [this](const QColor& vorgabe) { return QColorDialog::getColor(vorgabe, this); };
    bildwahl = [this](const QString& ordner, const QString& name) {
        QFileDialog d(this, QStringLiteral("Hintergrundbild der Siegerehrung"), ordner);
        d.setNameFilters({QStringLiteral("Alle (*.gif *.jpg *.jpeg *.png *.bmp)"), QStringLiteral("GIF-Bild (*.gif)"),
                          QStringLiteral("JPG-Grafikdatei (*.jpg)"), QStringLiteral("JPEG-Grafikdatei (*.jpeg)"),
                          QStringLiteral("PNG-Datei (*.png)"), QStringLiteral("Bitmaps (*.bmp)")});
        d.setFileMode(QFileDialog::ExistingFile);
        d.selectFile(name);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    auto farbe = [this](QColor& c) {
        const QColor neu = farbwahl(c);
        if (neu.isValid()) c = neu;
        zeige();
    };
    connect(sHinter, &QPushButton::clicked, this, [this, farbe] { farbe(hintergrund_); });
    connect(sTitel, &QPushButton::clicked, this, [this, farbe] { farbe(titel_); });
    connect(sName, &QPushButton::clicked, this, [this, farbe] { farbe(name_); });
    connect(sVerein, &QPushButton::clicked, this, [this, farbe] { farbe(verein_); });
    connect(sBild, &QPushButton::clicked, this, [this] {
        try {
            const QString ordner = grafikOrdner(meet_);
            QString name = bild_;
            name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
            const QString datei = bildwahl(ordner, name);
            if (!datei.isEmpty()) waehleBild(datei);
        } catch (const MeetIoError& e) {
            zeigeFehler(e.meldung());
        }
    });
    connect(BildLoeschen, &QToolButton::clicked, this, [this] {
        bild_.clear();
        zeige();
    });
    connect(standard, &QPushButton::clicked, this, [this] { SchalterStandardClick(); });
    connect(merken, &QPushButton::clicked, this, [this] { SchalterSpeichernClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        SchalterOKClick();
        accept();
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    setzeWerte(farben);
}

void TSiegerehrungSetup::Scalieren() { ui::Scalieren(this); }

SiegerehrungsFarben TSiegerehrungSetup::werte() const {
    SiegerehrungsFarben f;
    f.hintergrund = ColorToString(hintergrund_);
    f.bild = bild_;
    f.titel = ColorToString(titel_);
    f.name = ColorToString(name_);
    f.verein = ColorToString(verein_);
    return f;
}

void TSiegerehrungSetup::setzeWerte(const SiegerehrungsFarben& f) {
    hintergrund_ = farbeVon(f.hintergrund);
    bild_ = f.bild;
    titel_ = farbeVon(f.titel);
    name_ = farbeVon(f.name);
    verein_ = farbeVon(f.verein);
    zeige();
}

void TSiegerehrungSetup::zeige() {
    const QString hg = hintergrund_.name();
    Shape_Hintergrund->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;").arg(hg));
    const std::pair<QLabel*, QColor> muster[] = {{Schrift_WkTitel, titel_}, {Schrift_Aktivenname, name_}, {Schrift_Verein, verein_}};
    for (const auto& [l, c] : muster) l->setStyleSheet(QStringLiteral("background: %1; color: %2;").arg(hg, c.name()));
    QString anzeige = bild_;
    anzeige.replace(QLatin1Char('\\'), QStringLiteral(" \\ "));
    BildPfad->setText(anzeige);
    BildPfad->setToolTip(bild_);
    BildLoeschen->setVisible(!bild_.trimmed().isEmpty());
}

bool TSiegerehrungSetup::waehleBild(const QString& datei) {
    const auto rel = bildImGrafikordner(meet_, datei);
    if (!rel) {
        zeigeFehler(kBildNichtImGrafikordner);
        return false;
    }
    bild_ = *rel;
    zeige();
    return true;
}

void TSiegerehrungSetup::SchalterStandardClick() { setzeWerte(SiegerehrungsFarben{}); }

void TSiegerehrungSetup::SchalterSpeichernClick() {
    try {
        schreibeSiegerehrungsFarben(meet_, werte());
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

void TSiegerehrungSetup::SchalterOKClick() { ziel_ = werte(); }

} // namespace wellar
