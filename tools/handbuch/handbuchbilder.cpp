// Takes the pictures of the manual (resources/Handbuch/Bilder) from Wellar's own
// windows: a small demo meet, the main window, and the dialogs that its menu
// commands open, each grabbed as soon as it shows and then cancelled.
//
//   handbuch_bilder <picture folder>
//
// tools/handbuch-bilder.sh builds it and runs it on a virtual screen. With
// HANDBUCH_MELDUNGEN set it lists every message it answers, to see why a
// command showed no dialog.
#include "hauptfenster.h"
#include "hinweis.h"
#include "meet/neueveranstaltung.h"
#include "meetbuilder.h"
#include "menues.h"
#include "platform/programmstart.h"
#include "dialoghelfer.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace wellar;

namespace {

// Answers every question with its preset, except the few that would keep a
// dialog of the manual from showing.
class Antworten : public MeldungsAnzeige {
public:
    int zeige(const Meldung& m) override {
        if (qEnvironmentVariableIsSet("HANDBUCH_MELDUNGEN")) std::fprintf(stderr, "» %s\n", qPrintable(m.text));
        if (m.text.contains(QStringLiteral("Meldungsliste aktuell"))) return mrJa;
        if (m.text.endsWith(QLatin1String("Daten sichern ?"))) return mrAbbruch;
        return m.vorgabe;
    }
};

// A small picture: the window's colours fit a palette of 256.
bool speichere(const QImage& bild, const QString& datei) {
    const QImage klein = bild.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    return klein.save(datei, "PNG", 9);
}

bool speichere(QWidget* w, const QString& datei) {
    w->adjustSize();
    QApplication::processEvents();
    return speichere(w->grab().toImage(), datei);
}

// Runs a menu command and grabs the first dialog it shows.
bool dialogBild(TForm1& f, const char* punkt, const QString& datei) {
    QAction* a = f.menuItem(QString::fromLatin1(punkt));
    const QAction* zwilling = f.MainMenu1().punkt(QString::fromLatin1(punkt));
    if (!a || !zwilling) {
        std::fprintf(stderr, "Menüpunkt %s fehlt\n", punkt);
        return false;
    }
    bool ok = false, gesehen = false;
    QTimer t;
    t.setInterval(50);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        if (!gesehen) {
            gesehen = true;
            QApplication::processEvents();
            ok = speichere(d->grab().toImage(), datei);
        }
        QPointer<QDialog> p(d);
        QMetaObject::invokeMethod(d, [p] { if (p) p->done(QDialog::Rejected); }, Qt::QueuedConnection);
    });
    t.start();
    f.befehl(befehlVon(zwilling), a);
    t.stop();
    if (!gesehen) std::fprintf(stderr, "%s zeigte keinen Dialog\n", punkt);
    return ok;
}

// The demo meet of the pictures: two sections, a few events, clubs and swimmers.
void baueDemo(test::MeetBuilder& b) {
    b.title(QStringLiteral("Bezirksmeisterschaften 2026"), QStringLiteral("Musterstadt"));
    const int nord = b.addClub(QStringLiteral("SV Nord Musterstadt"), QStringLiteral("NORD"));
    const int sued = b.addClub(QStringLiteral("SC Süd 1920"), QStringLiteral("SUED"));
    const int west = b.addClub(QStringLiteral("Schwimmfreunde West"), QStringLiteral("WEST"));
    struct S { int club; const char* fam; const char* vor; const char* jg; char g; };
    const S leute[] = {{nord, "Berg", "Anna", "2011", 'W'},     {sued, "Özdemir", "Carla", "2011", 'W'},
                       {west, "Lange", "Emma", "2012", 'W'},    {nord, "Fischer", "Lena", "2012", 'W'},
                       {sued, "Weiß", "Dirk", "2010", 'M'},     {west, "Krüger", "Jonas", "2011", 'M'},
                       {nord, "Hoffmann", "Paul", "2010", 'M'}, {sued, "Schulz", "Ben", "2012", 'M'}};
    std::vector<int> p;
    for (const S& s : leute)
        p.push_back(b.addSwimmer(s.club, QString::fromUtf8(s.fam), QString::fromUtf8(s.vor), QString::fromLatin1(s.jg), s.g));
    const int wk1 = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'});
    const int wk2 = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'M'});
    b.addEvent({.name = QStringLiteral(" 50 m Brust"), .geschlecht = 'W', .abschnitt = 2});
    b.addEvent({.name = QStringLiteral(" 50 m Brust"), .geschlecht = 'M', .abschnitt = 2});
    const char* zeitenW[] = {" 1:05,30", " 1:02,45", " 1:08,90", " 1:10,12"};
    const char* zeitenM[] = {" 1:01,20", " 1:03,75", " 0:59,80", " 1:07,40"};
    for (int i = 0; i < 4; ++i) {
        const int e = b.addEntry(wk1, p[i], QString::fromLatin1(zeitenW[i]));
        b.setLane(wk1, 1, 2 + i, e);
        const int m = b.addEntry(wk2, p[4 + i], QString::fromLatin1(zeitenM[i]));
        b.setLane(wk2, 1, 2 + i, m);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: handbuch_bilder <Bildordner>\n");
        return 2;
    }
    const QString ziel = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(ziel);

    Antworten antworten;
    setMeldungsAnzeige(&antworten);
    setzeProgrammstarter([](const QString&, const QStringList&, const QString&) { return true; });
    setzeUrlOeffner([](const QUrl&) { return true; });

    QTemporaryDir home;
    test::MeetBuilder b(QStringLiteral("BEZIRK2026"));
    baueDemo(b);

    StartOptionen opt;
    opt.programmOrdner = home.path() + QStringLiteral("/wellar");
    // The daily update question stays away: today's check counts as done.
    QDir().mkpath(opt.programmOrdner);
    QFile upd(opt.programmOrdner + QStringLiteral("/Update.dat"));
    if (upd.open(QIODevice::WriteOnly)) upd.write(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n");
    upd.close();
    opt.wartezeitProzent = 0;
    opt.bildschirm = QSize(1366, 768);
    auto f = std::make_unique<TForm1>(opt);
    f->befehlshaken().druckerVorhanden = [] { return true; };
    if (f->FormActivate() != TForm1::Startergebnis::Fertig) {
        std::fprintf(stderr, "Wellar startete nicht: %s\n", qPrintable(f->endeMeldung()));
        return 1;
    }
    const QDir vorlagen(f->ctx().veranFolder());
    for (const QString& datei : vorlagen.entryList(QDir::Files))
        QFile::copy(vorlagen.filePath(datei), b.ctx().veranFolder() + datei);
    f->ctx().dataFolder = b.dataFolder();
    f->meet().setFolder(b.meetFolder());
    f->meet().OeffneVeranstaltungsdateien();
    f->EinstellungMenue();
    f->resize(1024, 640);
    f->show();
    QApplication::processEvents();

    int fehler = 0;
    if (!speichere(f->grab().toImage(), ziel + QStringLiteral("/hauptfenster.png"))) ++fehler;

    const struct {
        const char* punkt;
        const char* datei;
    } bilder[] = {
        {"Veranstaltung1", "veranstaltung_auswahl.png"},
        {"Wettkampf1", "wettkampf_einrichten.png"},
        {"Vereine1", "vereinsdialog.png"},
        {"Meldungen1", "eingabe_meldungen.png"},
        {"Meldeergebnis1", "sortieren_meldeergebnis.png"},
        {"laufweise1", "laufuebersicht.png"},
        {"Protokoll1", "sortieren_protokoll.png"},
        {"Protokoll3", "ausdruck_protokoll.png"},
        {"UrkundenausWettkmpfen1", "urkunden_aus_wettkaempfen.png"},
        {"DatensicherungErstellen1", "datensicherung.png"},
    };
    for (const auto& bild : bilder)
        if (!dialogBild(*f, bild.punkt, ziel + QLatin1Char('/') + QString::fromLatin1(bild.datei))) ++fehler;

    // The meet data dialog as "neu" shows it.
    {
        meet::TNeueVeranstaltung d(f->ctx(), f.get());
        d.Aufbau();
        d.Scalieren();
        d.show();
        if (!speichere(&d, ziel + QStringLiteral("/neue_veranstaltung.png"))) ++fehler;
    }
    f.reset();
    setMeldungsAnzeige(nullptr);
    std::printf("Bilder in %s, %d Fehler\n", qPrintable(ziel), fehler);
    return fehler ? 1 : 0;
}
