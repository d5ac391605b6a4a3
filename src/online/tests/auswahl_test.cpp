// File choice for the upload, the homepage folder and the info desk choice.
#include "homepage.h"
#include "tftp_dateien.h"
#include "tinfodeskdlg.h"

#include "dialoghelfer.h"
#include "ftpstart.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace wellar {
namespace {

void datei(const QString& p, const QByteArray& inhalt = "x") {
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QListWidgetItem* eintrag(QListWidget* l, const QString& text) {
    const auto treffer = l->findItems(text, Qt::MatchExactly);
    return treffer.isEmpty() ? nullptr : treffer.first();
}

struct FtpMitschnitt {
    QList<QStringList> listen;
    QList<bool> meldung;
    FtpMitschnitt() {
        setzeFtpStarter([this](const QStringList& d, bool, bool ok, FtpVerlauf v) {
            listen << d;
            meldung << ok;
            if (v)
                for (int i = 1; i <= d.size(); ++i) v(i, int(d.size()));
        });
    }
    ~FtpMitschnitt() { setzeFtpStarter({}); }
};

// A chosen folder's own files (hidden too) before its sub-folders, depth first;
// symlinked folders are not followed; chosen single files follow the folders.
TEST(Dateiauswahl, ReihenfolgeUndZaehler) {
    QTemporaryDir tmp;
    const QString exp = tmp.filePath(QStringLiteral("Export"));
    datei(exp + QStringLiteral("/Kiosk/index.htm"));
    datei(exp + QStringLiteral("/Kiosk/.versteckt"));
    datei(exp + QStringLiteral("/Kiosk/b/zwei.htm"));
    datei(exp + QStringLiteral("/Kiosk/a/eins.htm"));
    datei(exp + QStringLiteral("/Kiosk/a/tief/drei.htm"));
    datei(exp + QStringLiteral("/Kiosk/a/vier.htm"));
    datei(tmp.filePath(QStringLiteral("draussen/geheim.txt")));
    ASSERT_TRUE(QFile::link(tmp.filePath(QStringLiteral("draussen")), exp + QStringLiteral("/Kiosk/verweis")));
    datei(exp + QStringLiteral("/liste.csv"));
    datei(exp + QStringLiteral("/[klammer].htm"));

    Tftp_Dateien d(exp);
    EXPECT_EQ(d.Label_V->text(), QStringLiteral("0 Ordner"));
    EXPECT_EQ(d.Label_D->text(), QStringLiteral("0 Dateien"));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    ASSERT_TRUE(eintrag(d.FileListBox_V, QStringLiteral("[..]")));
    eintrag(d.FileListBox_V, QStringLiteral("[Kiosk]"))->setSelected(true);
    eintrag(d.FileListBox_D, QStringLiteral("liste.csv"))->setSelected(true);
    d.ZaehleAuswahl();
    EXPECT_EQ(d.Label_V->text(), QStringLiteral("1 Ordner"));
    EXPECT_EQ(d.Label_D->text(), QStringLiteral("1 Datei"));
    EXPECT_TRUE(d.SchalterOK->isEnabled());

    FtpMitschnitt ftp;
    d.SchalterOKClick();
    const QString k = QDir(exp).absolutePath() + QStringLiteral("/Kiosk/");
    const QStringList erwartet = {k + QStringLiteral(".versteckt"), k + QStringLiteral("index.htm"),
                                  k + QStringLiteral("a/eins.htm"), k + QStringLiteral("a/vier.htm"),
                                  k + QStringLiteral("a/tief/drei.htm"), k + QStringLiteral("b/zwei.htm"),
                                  QDir(exp).absolutePath() + QStringLiteral("/liste.csv")};
    ASSERT_EQ(ftp.listen.size(), 1);
    EXPECT_EQ(ftp.listen[0], erwartet);
    EXPECT_TRUE(ftp.meldung[0]);
    EXPECT_TRUE(d.isEnabled());
    EXPECT_TRUE(d.Gauge1->isHidden());

    // "alle" leaves "[..]" out; "invertieren" on a folder without sub-folders
    // chooses only "[..]": counted, but nothing is collected or sent.
    d.Alle_V->click();
    EXPECT_FALSE(eintrag(d.FileListBox_V, QStringLiteral("[..]"))->isSelected());
    d.setzeOrdner(exp + QStringLiteral("/Kiosk/b"));
    d.Invertieren_V->click();
    EXPECT_EQ(d.Label_V->text(), QStringLiteral("1 Ordner"));
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.SchalterOKClick();
    EXPECT_TRUE(d.ListBox1.isEmpty());
    EXPECT_EQ(ftp.listen.size(), 2);
    EXPECT_TRUE(ftp.listen[1].isEmpty());  // the upload does nothing with an empty list
    // Brackets are removed from a chosen name; a folder that does not exist adds nothing.
    EXPECT_EQ(Verzeichnisse_Auslesen(exp, {QStringLiteral("[Ki]osk]"), QStringLiteral("[fehlt]")}).size(), 6);
    EXPECT_EQ(dateiZahlText(2), QStringLiteral("2 Dateien"));
}

struct Exporte {
    struct Aufruf {
        QString handler, sender, marke, ordner;
        bool html;
    };
    QList<Aufruf> aufrufe;
    QString abbrechenBei;
    bool befehl(const QString& h, const QString& s) {
        aufrufe.push_back({h, s, besondereMarke(), sitzungsschalter().exportOrdner, sitzungsschalter().CheckExportHTML});
        // The export dialog moves the export folder and is then cancelled.
        sitzungsschalter().exportOrdner = QStringLiteral("/anderswo/");
        sitzungsschalter().CheckExportHTML = false;
        setzeBesondereMarke(QStringLiteral("kaputt"));
        if (h == abbrechenBei) throw std::runtime_error("abgebrochen");
        return true;
    }
};

TEST(Homepage, SchritteMarkenUndWiederherstellung) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    QDir().mkpath(b.meetFolder() + QStringLiteral("Export"));
    const QString kiosk = b.dataFolder() + QStringLiteral("Tools/Kiosk/");
    datei(kiosk + QStringLiteral("index.htm"), "<html>Kiosk</html>");
    datei(kiosk + QStringLiteral("split_urk.htm"));
    datei(kiosk + QStringLiteral("dummy.htm"), "dummy");
    // Link folders set by hand are overwritten on every run.
    auto opt = b.meet().optDatei().read(0);
    opt.relLinkProtokoll.setPadded(QStringLiteral("eigen/"));
    b.meet().optDatei().write(0, opt);

    sitzungsschalter().exportOrdner = QStringLiteral("/vorher/");
    sitzungsschalter().CheckExportHTML = false;
    setzeBesondereMarke(QString());
    Exporte e;
    HomepageUmgebung u;
    u.datenOrdner = b.dataFolder();
    u.meet = &b.meet();
    u.befehl = [&](const QString& h, const QString& s) { return e.befehl(h, s); };
    HomepageAuswahl a;  // defaults: no entry list, no judges
    sammleHomepage(u, a);

    const QString h = b.meetFolder() + QStringLiteral("Export/Kiosk");
    QStringList handler, marken;
    for (const auto& x : e.aufrufe) {
        handler << x.handler + QLatin1Char('/') + x.sender;
        marken << x.marke;
        EXPECT_EQ(x.ordner, h + QLatin1Char('/'));
        EXPECT_TRUE(x.html);
    }
    EXPECT_EQ(handler, (QStringList{"Wettkampffolgeexportieren1Click/Wettkampffolgeexportieren1",
                                    "ExportMeldeergebnis1Click/ExportMeldeergebnis1",
                                    "ExportMeldeergebnis1Click/ExportLaufErgebnisse1",
                                    "ZahlderMeldungenExportieren1Click/ZahlderMeldungenExportieren1",
                                    "ExportTeilnehmerliste1Click/ExportTeilnehmerliste1",
                                    "Medaillenspiegelexportieren1Click/Medaillenspiegelexportieren1"}));
    EXPECT_EQ(marken, (QStringList{"#HP#ME#PR#MZ#", "#HP#einzeln#verlinkt#", "#HP#einzeln#verlinkt#", "#HP#TL#", "#HP#",
                                   "#HP#"}));
    EXPECT_EQ(sitzungsschalter().exportOrdner, QStringLiteral("/vorher/"));
    EXPECT_FALSE(sitzungsschalter().CheckExportHTML);
    EXPECT_EQ(besondereMarke(), QString());

    for (const char* o : {"Kampfgerichte", "Meldeergebnisse", "Meldungslisten", "Protokolle", "Teilnehmerlisten",
                          "Urkunden/einzel", "Urkunden/staffeln"})
        EXPECT_TRUE(QFileInfo(h + QLatin1Char('/') + QString::fromLatin1(o)).isDir()) << o;
    EXPECT_TRUE(QFileInfo::exists(h + QStringLiteral("/index.htm")));
    EXPECT_TRUE(QFileInfo::exists(h + QStringLiteral("/Urkunden/split_urk.htm")));
    EXPECT_FALSE(QFileInfo::exists(h + QStringLiteral("/dummy.htm")));
    EXPECT_TRUE(QFileInfo::exists(h + QStringLiteral("/Urkunden/staffeln/dummy.htm")));
    opt = b.meet().optDatei().read(0);
    EXPECT_EQ(opt.relLinkProtokoll.text(), QStringLiteral("Protokolle/").leftJustified(70, QLatin1Char(' ')));
    EXPECT_EQ(opt.relLinkUrkunden_TeilListe.text(), QStringLiteral("../Urkunden/").leftJustified(70, QLatin1Char(' ')));

    // Second run: the moved pages exist, so the fresh copies stay beside them; an
    // export step that throws still puts everything back and ends the run.
    e.aufrufe.clear();
    e.abbrechenBei = QStringLiteral("ExportMeldeergebnis1Click");
    a.Meldungsliste = true;
    a.Kampfgericht = true;
    EXPECT_THROW(sammleHomepage(u, a), std::runtime_error);
    EXPECT_EQ(e.aufrufe.size(), 3);
    EXPECT_EQ(e.aufrufe[0].marke, QStringLiteral("#HP#ML#ME#PR#MZ#KR#"));
    EXPECT_TRUE(QFileInfo::exists(h + QStringLiteral("/dummy.htm")));
    EXPECT_EQ(sitzungsschalter().exportOrdner, QStringLiteral("/vorher/"));
    EXPECT_FALSE(sitzungsschalter().CheckExportHTML);
    EXPECT_EQ(besondereMarke(), QString());
}

TEST(Homepage, FehlendesExportOrdnerEndetMitFehler) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    QDir(b.meetFolder() + QStringLiteral("Export")).removeRecursively();
    HomepageUmgebung u;
    u.datenOrdner = b.dataFolder();
    u.meet = &b.meet();
    int befehle = 0;
    u.befehl = [&](const QString&, const QString&) { return ++befehle > 0; };
    EXPECT_THROW(sammleHomepage(u, HomepageAuswahl{}), MeetIoError);
    EXPECT_EQ(befehle, 0);
}

TEST(InfoDesk, VorgabenUndErgebnis) {
    TInfoDeskDlg d;
    d.Scalieren();
    const InfoDeskUmfang u = d.umfang();
    EXPECT_EQ(u.listen, (std::array<bool, 10>{false, true, true, true, true, true, true, true, false, true}));
    EXPECT_FALSE(u.drucker);
    EXPECT_FALSE(d.CheckTeilnehmerliste->isEnabled());
    for (QCheckBox* c : d.listen()) c->setChecked(false);
    d.CheckDrucker->setChecked(true);
    EXPECT_EQ(d.umfang().listen, (std::array<bool, 10>{}));
    EXPECT_TRUE(d.umfang().drucker);
}

} // namespace
} // namespace wellar
