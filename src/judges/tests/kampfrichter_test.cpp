#include "kampfrichterdaten.h"
#include "kampfrichterqr.h"
#include "kampfrichterquote.h"
#include "satzrueckschrieb.h"
#include "kampfgerichtdateien.h"
#include "tkampfrichterexport.h"

#include "kampfgerichtcsv.h"

#include "export/meldungenrtf.h"
#include "personen.h"

#include "kindprozesse.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "warten.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace wellar::test {
namespace {

// A Kari.dat without records gets its blank record 0 before the first judge, whether
// the judge is saved in the dialog or imported.
TEST(Kampfrichterdaten, ErsterRichterInLeererDatei) {
    const std::pair<const char*, std::function<int(const Meet&)>> wege[] = {
        {"Dialog",
         [](const Meet& meet) {
             KampfrichterAngaben a;
             a.name = QStringLiteral("Muster, Max");
             a.abschnitte[1] = true;
             int nr = 0;
             return KampfrichterSpeichern(meet, nr, a).isEmpty() ? nr : -1;
         }},
        {"Import", [](const Meet& meet) { return KampfrichterEintragen(meet, QStringLiteral("Muster, Max"), 0, 1, 1, QString(), false); }},
    };
    for (const auto& [weg, speichere] : wege) {
        MeetBuilder b;
        b.addEvent({.alpha = QStringLiteral("1")});
        b.meet().kariDatei().replaceAll({});
        EXPECT_EQ(speichere(b.meet()), 1) << weg;
        const auto alle = b.meet().kariDatei().readAll();
        ASSERT_EQ(alle.size(), 2u) << weg;
        EXPECT_EQ(recordBytes(alle[0]), recordBytes(Kampfrichtersatz{})) << weg;
        EXPECT_EQ(alle[1].Name.text().trimmed(), QStringLiteral("Muster, Max")) << weg;
    }
}

TEST(Kampfrichterdaten, SpeichernLoeschenGruppe) {
    MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("1")});
    const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    KampfrichterAngaben a;
    a.name = QStringLiteral("Muster, Max");
    a.verein = nord;
    int nr = 0;
    // No section: refused, nothing written.
    const qint64 vorher = b.meet().kariDatei().count();
    EXPECT_FALSE(KampfrichterSpeichern(b.meet(), nr, a).isEmpty());
    EXPECT_EQ(b.meet().kariDatei().count(), vorher);
    a.abschnitte[1] = true;
    a.name = kNeuerName;
    EXPECT_EQ(KampfrichterSpeichern(b.meet(), nr, a), QStringLiteral("Speichern nicht möglich !\n\n( falscher Name )"));
    a.name = QStringLiteral("Muster, Max");
    EXPECT_TRUE(KampfrichterSpeichern(b.meet(), nr, a).isEmpty());
    EXPECT_GT(nr, 0);
    EXPECT_EQ(b.meet().kariDatei().count(), std::max<qint64>(vorher, 1) + 1);
    // A record with group 4 shows and saves as 3.
    auto k = b.meet().kariDatei().read(nr);
    k.Gruppe = 4u;
    b.meet().kariDatei().write(nr, k);
    const KampfrichterAngaben g = angabenAus(b.meet().kariDatei().read(nr));
    EXPECT_EQ(g.gruppe, 3);
    ASSERT_TRUE(KampfrichterSpeichern(b.meet(), nr, g).isEmpty());
    EXPECT_EQ(int(b.meet().kariDatei().read(nr).Gruppe), 3);
    EXPECT_FALSE(b.meet().kariDatei().read(nr).Abschnitt[0]);
    // Deleting blanks in place: the number stays, the judge is no longer listed.
    const qint64 anzahl = b.meet().kariDatei().count();
    EXPECT_EQ(KampfrichterLoeschen(b.meet(), nr, b.meet().kariDatei().read(nr)), QString());
    EXPECT_EQ(b.meet().kariDatei().count(), anzahl);
    EXPECT_EQ(b.meet().kariDatei().read(nr).Name.text(), QString(30, u' '));
    EXPECT_TRUE(kampfrichterDesVereins(b.meet().kariDatei().readAll(), nord).isEmpty());
    // The export list of a club: name, group, record.
    EnsureClubJudgeRecord(b.meet(), nord);
    int neu = 0;
    a.gruppe = 2;
    KampfrichterSpeichern(b.meet(), neu, a);
    const QStringList z = kampfrichterExportZeilen(b.meet().kariDatei().readAll(), nord);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[1], QStringLiteral("Muster, Max\tGruppe 2\t%1").arg(neu));
    EXPECT_TRUE(z[0].startsWith(QString(30, u'.') + QStringLiteral("\tGruppe 0\t")));

    // A judge number beyond Kari.DAT (a file cut short) is the file's error: nothing
    // is written at the end without the record lock.
    int jenseits = int(b.meet().kariDatei().count());
    const QString fehler = KampfrichterSpeichern(b.meet(), jenseits, a);
    EXPECT_TRUE(fehler.contains(QStringLiteral("Fehler beim Zugriff auf die Datei"))) << fehler.toStdString();
    EXPECT_EQ(b.meet().kariDatei().count(), jenseits);
}

// The dialog saves a judge another station deleted while it was open: refused and
// said, the judge stays deleted, also on a second OK with the same form.
TEST(Kampfrichterdaten, SpeichernUeberEinenInzwischenGeloeschtenRichterWirdAbgewiesen) {
    MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("1")});
    KampfrichterAngaben a;
    a.name = QStringLiteral("Muster, Max");
    a.abschnitte[1] = true;
    int nr = 0;
    ASSERT_TRUE(KampfrichterSpeichern(b.meet(), nr, a).isEmpty());
    const Kampfrichtersatz gelesen = b.meet().kariDatei().read(nr);
    ASSERT_EQ(KampfrichterLoeschen(b.meet(), nr, gelesen), QString());  // the other station
    const QByteArray geloescht = recordBytes(b.meet().kariDatei().read(nr));
    a.bemerkungen = {QStringLiteral("Wende")};
    for (int ok = 1; ok <= 2; ++ok) {
        EXPECT_EQ(KampfrichterSpeichern(b.meet(), nr, a, &gelesen),
                  test::kopfSatzInzwischenGeaendert() + "Nicht gespeichert: Muster, Max")
            << ok;
        EXPECT_EQ(recordBytes(b.meet().kariDatei().read(nr)), geloescht) << ok;
    }
}

TEST(Kampfrichterquote, SchuldUndVerteilung) {
    QuotenRegel r;
    r.schwellen = {1, 20, 40};
    r.anrechnen = false;
    struct Fall { int eintraege, min, max, gehalten; bool anrechnen; int schuld, zuSetzen; } faelle[] = {
        {19, 0, 10, 0, false, 1, 1}, {20, 0, 10, 0, false, 2, 2}, {45, 0, 10, 0, false, 3, 3},
        {5, 2, 10, 0, false, 2, 2},  {50, 0, 1, 0, false, 1, 1},  {5, 0, 10, 2, true, 2, 0}, {45, 0, 10, 1, true, 3, 2},
    };
    for (const auto& f : faelle) {
        r.anrechnen = f.anrechnen;
        int z = -1;
        EXPECT_EQ(Schuld(r, f.eintraege, f.min, f.max, f.gehalten, z), f.schuld) << f.eintraege;
        EXPECT_EQ(z, f.zuSetzen) << f.eintraege;
    }
    auto zeilen = [](int n) {
        std::vector<int> v;
        for (int i = 1; i <= n; ++i) v.push_back(i * 2);  // free lines 2, 4, 6, ...
        return v;
    };
    EXPECT_EQ(VerteilePlatzhalter(zeilen(6), 2), (std::vector<int>{2, 6}));
    EXPECT_EQ(VerteilePlatzhalter(zeilen(4), 2), (std::vector<int>{2, 6}));
    EXPECT_EQ(VerteilePlatzhalter(zeilen(10), 3), (std::vector<int>{2, 8, 14}));
    EXPECT_EQ(VerteilePlatzhalter(zeilen(3), 5), (std::vector<int>{2, 4, 6}));
}

TEST(Kampfrichterquote, PlatzhalterUndAnzahlDatei) {
    MeetBuilder b;
    b.ctx().standard.StdKampfgerichtPositionen = 20;
    b.addEvent({.alpha = QStringLiteral("1")});
    const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    const int sued = b.addClub(QStringLiteral("SV Sued"), QStringLiteral("SUED"));
    const int p = b.addSwimmer(nord, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("2010"), 'W');
    const int q = b.addSwimmer(nord, QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("2011"), 'W');
    b.addEntry(1, p);
    b.addEntry(1, q);
    QuotenDaten d;
    ASSERT_TRUE(DatenErheben(b.meet(), 20, d, nullptr));
    EXPECT_EQ(d.abschnitte, 1);
    const int frei = d.frei[1];
    EXPECT_GT(frei, 0);
    EXPECT_EQ(MeldungenProVerein(b.meet(), 1, 1), (std::map<int, int>{{nord, 2}}));
    PlatzhalterEintragen(b.meet(), 20, 1, 1, {{nord, 2}, {sued, 3}});
    ASSERT_TRUE(DatenErheben(b.meet(), 20, d, nullptr));
    EXPECT_EQ(d.frei[1], frei - 5);
    EXPECT_EQ(d.gehalten[1][nord], 2);
    EXPECT_EQ(d.gehalten[1][sued], 3);

    AnzahlMerken(b.meet(), 1, 1, {{nord, 2}});
    QFile f(b.meet().diskPath(QStringLiteral("Kari_Anzahl.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 1001 * 99);
    EXPECT_EQ(int(bytes[nord * 99]), 2);
    EXPECT_EQ(bytes.count('\0'), 1001 * 99 - 1);
}

// More placeholders owed than free lines: the lines there are get them and the rest is
// named, club and section, never dropped without a word.
TEST(Kampfrichterquote, PlatzhalterOhneFreieZeileWerdenGenannt) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.ctx().standard.StdKampfgerichtPositionen = 20;
    b.addEvent({.alpha = QStringLiteral("1")});
    const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    const int sued = b.addClub(QStringLiteral("SV Sued"), QStringLiteral("SUED"));
    QuotenDaten d;
    // Sued takes every free line but two.
    for (;;) {
        ASSERT_TRUE(DatenErheben(b.meet(), 20, d, nullptr));
        if (d.frei[1] <= 2) break;
        ASSERT_TRUE(PlatzhalterEintragen(b.meet(), 20, 1, 1, {{sued, std::min(10, d.frei[1] - 2)}}).isEmpty());
    }
    ASSERT_EQ(d.frei[1], 2);
    const QStringList nicht = PlatzhalterEintragen(b.meet(), 20, 1, 1, {{nord, 5}});
    ASSERT_TRUE(DatenErheben(b.meet(), 20, d, nullptr));
    EXPECT_EQ(d.gehalten[1][nord], 2);
    ASSERT_EQ(nicht.size(), 1) << nicht.join(u'|').toStdString();
    EXPECT_EQ(nicht[0], QStringLiteral("SC Nord, Abschnitt 1: 3 von 5 Platzhaltern ohne freie Zeile"));
    meldePlatzhalterOhneZeile(nicht);
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_TRUE(msgs.shown.back().text.contains(nicht[0])) << msgs.shown.back().text.toStdString();
    // Nothing to name: nothing said.
    const size_t gezeigt = msgs.shown.size();
    meldePlatzhalterOhneZeile({});
    EXPECT_EQ(msgs.shown.size(), gezeigt);
}

// Sections stored by stations together: each keeps its own.
TEST(KampfrichterQuote, SectionsOfStationsTogetherAllStay) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int nord = b.addClub("SV Nord", "NORD");
    const auto codes = inKindprozessen(4, [&](int station) {
        for (int j = 0; j < 10; ++j) AnzahlMerken(b.meet(), station + 1, station + 1, {{nord, station + 2}});
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    QFile f(b.meet().diskPath(QStringLiteral("Kari_Anzahl.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 1001 * 99);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(int(bytes[nord * 99 + s]), s + 2) << s;
}

TEST(KampfrichterQR, TexteUndTabelle) {
    QrZeile z = leereQrZeile();
    z[0] = QStringLiteral("Muster");
    z[1] = QStringLiteral("Max");
    z[2] = QStringLiteral("SC Nord");
    z[3] = QStringLiteral("77");
    z[4] = QStringLiteral("L-1");
    z[5] = QStringLiteral("ja");
    z[8] = QStringLiteral("ja");
    ASSERT_TRUE(zelleVerlassen(z, 9));
    EXPECT_EQ(KampfrichterQrText(z), QStringLiteral("KAMPFRICHTER;2;Muster;Max;SC Nord;L-1;77;WKR ST AW SCH;#;"));
    QrRichter r;
    ASSERT_TRUE(liesQrRichter(KampfrichterQrText(z), r));
    EXPECT_EQ(r.gruppe, 3);
    EXPECT_EQ(r.kennzahl, QStringLiteral("77"));
    EXPECT_FALSE(liesQrRichter(QStringLiteral("KAMPFRICHTER;3;a;b;c;d;e;f;#"), r));
    QrPosition p;
    ASSERT_TRUE(liesQrPosition(QStringLiteral("KARIPOS;1;SR;2;#"), p));
    EXPECT_EQ(p.kurz, QStringLiteral("SR"));
    EXPECT_EQ(p.nummer, QStringLiteral("2"));
    int kw = 0, ende = 0;
    EXPECT_FALSE(findeQrText(QStringLiteral("KAMPFRICHTER;2;Muster;Max;SC Nord;L-1;77;WKR;#"), kQrRichter, kw, ende));
    // The club number must be a whole number of 0 or more.
    QrZeile c = leereQrZeile();
    c[3] = QStringLiteral("12a");
    EXPECT_FALSE(zelleVerlassen(c, 4));
    c[3] = QStringLiteral("-3");
    EXPECT_FALSE(zelleVerlassen(c, 4));
    c[3] = QString();
    EXPECT_TRUE(zelleVerlassen(c, 4));
    // A ';' in a cell is refused with the row named.
    QrZeile s = z;
    s[2] = QStringLiteral("SC; Nord");
    EXPECT_TRUE(pruefeQrZeilen({z, s}).startsWith(QStringLiteral("In Zeile 2")));
    EXPECT_TRUE(pruefeQrZeilen({z}).isEmpty());
    // Sorting is stable; an empty club sorts first.
    QrZeile o = z;
    o[2].clear();
    QList<QrZeile> l{z, o, z};
    l[2][1] = QStringLiteral("Max");
    sortiereQrZeilen(l);
    EXPECT_TRUE(l[0][2].isEmpty());
    // File round trip, appended and read as UTF-8; ANSI read as ANSI.
    QrZeile u = z;
    u[0] = QStringLiteral("Müller");
    const QList<QrZeile> zurueck = liesQrDatei(qrDateiInhalt({u}));
    ASSERT_EQ(zurueck.size(), 1);
    EXPECT_EQ(zurueck[0], u);
    EXPECT_EQ(liesQrDatei(QByteArray("M\xFCller;Max;C;;;ja;\r\n"))[0][0], QStringLiteral("Müller"));
    EXPECT_EQ(liesQrDatei(QByteArray("A;B;C\r\n"))[0], (QrZeile{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString(), QString(),
                                                               QStringLiteral("nein"), QStringLiteral("nein"), QStringLiteral("nein"),
                                                               QStringLiteral("nein"), QStringLiteral("nein")}));
    // Label positions: 2 is the right column of row 1, 12 the bottom right.
    EXPECT_EQ(etikettAusNummer(2).spalte, 2);
    EXPECT_EQ(etikettAusNummer(2).reihe, 1);
    EXPECT_EQ(etikettAusNummer(12).spalte, 2);
    EXPECT_EQ(etikettAusNummer(12).reihe, 6);
    EXPECT_DOUBLE_EQ(etikettX(2, 1), 106.0);
    EXPECT_NEAR(etikettY(6, -1), 5 * 42.3 + 20.6, 1e-9);
}

TEST(KampfrichterQR, CodeLiestSichZurueck) {
    const QString text = QStringLiteral("KAMPFRICHTER;2;Müller;Jörg;SC Nord;L-1;77;WKR;#;");
    const QImage bild = qrBild(text);
    ASSERT_FALSE(bild.isNull());
    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    ASSERT_FALSE(zbar.isEmpty()) << "zbarimg (zbar-tools) fehlt";
    // Scaled up with a white margin so the reader finds it.
    QImage gross(bild.width() * 8 + 80, bild.height() * 8 + 80, QImage::Format_RGB32);
    gross.fill(Qt::white);
    for (int y = 0; y < bild.height() * 8; ++y)
        for (int x = 0; x < bild.width() * 8; ++x) gross.setPixel(x + 40, y + 40, bild.pixel(x / 8, y / 8));
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("qr.png"));
    ASSERT_TRUE(gross.save(pfad));
    QProcess p;
    p.start(zbar, {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), pfad});
    ASSERT_TRUE(wellar::test::wartetAufEnde(p));
    QByteArray aus = p.readAllStandardOutput();
    while (aus.endsWith('\n')) aus.chop(1);
    EXPECT_EQ(QString::fromUtf8(aus), text);
}

} // namespace
} // namespace wellar::test
