#include "kampfgerichtausgabe.h"
#include "kampfgerichtcsv.h"

#include "kindprozesse.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

struct Fragen : KampfgerichtFragen {
    QStringList gefragt, vereine;
    QString familie, wahl = kOhneVerein;
    QString familienname(const QString& name) override {
        gefragt << name;
        return familie;
    }
    QString vereinWaehlen(const QString& gemeldet) override {
        vereine << gemeldet;
        return wahl;
    }
};

TEST(KampfgerichtCsv, CodeZuPosition) {
    QStringList zusatz;
    for (int i = 1; i <= 30; ++i) zusatz << QStringLiteral("zusätzliche Position %1").arg(i, 2);
    zusatz[0] = QStringLiteral("Zeitmessung");
    struct Fall { const char* code; const char* bahn; QString soll; } faelle[] = {
        {"ZN", "3A", QStringLiteral("Zeitnehmer  Bahn 3a")},
        {"ZN", "", QStringLiteral("Zeitnehmer  Bahn 1")},
        {"ZN", "12", QStringLiteral("Zeitnehmer  Bahn 12")},
        {"ZN", "3a", QStringLiteral("Zeitnehmer  Bahn 3")},
        {"WR", "10/11", QStringLiteral("Wenderichter  Bahn 10/11")},
        {"WR", "10A/10B", QStringLiteral("Wenderichter  Bahn 10a/10b")},
        {"WR", "", QStringLiteral("Wenderichter")},
        {"WRO", "", QStringLiteral("Wenderichter-Obmann")},
        {"SCH W", "", QStringLiteral("Schiedsrichter - Frauen")},
        {"SCHM", "", QStringLiteral("Schiedsrichter - Männer")},
        {"SCH", "", QStringLiteral("Schiedsrichter")},
        {"STO", "", QStringLiteral("Startordner")},
        {"PKF", "", QStringLiteral("Protokollführer")},
        {"XYZ", "", QStringLiteral("zusätzliche Position  2")},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(CsvCodeZuPosition(QString::fromUtf8(f.code), QString::fromUtf8(f.bahn), zusatz), f.soll) << f.code << " " << f.bahn;

    struct Export { QString name; bool bahn; QString code, spalte; } exporte[] = {
        {QStringLiteral("Zeitnehmer  Bahn 3a"), false, QStringLiteral("ZN 3A"), QString()},
        {QStringLiteral("Zeitnehmer  Bahn 3a"), true, QStringLiteral("ZN"), QStringLiteral("3A")},
        {QStringLiteral("Wenderichter  Bahn 1/2"), true, QStringLiteral("WR"), QStringLiteral("1/2")},
        {QStringLiteral("Schiedsrichter - Männer"), true, QStringLiteral("SCH M"), QString()},
        {QStringLiteral("Zeitnehmer"), false, QStringLiteral("ZN "), QString()},
        {QStringLiteral("Streckenaufseher"), false, QStringLiteral("Streckenaufseher"), QString()},
    };
    for (const auto& e : exporte) {
        const CsvEinsatz c = PositionZuCsvCode(e.name, e.bahn);
        EXPECT_EQ(c.code, e.code) << e.name.toStdString();
        EXPECT_EQ(c.bahn, e.spalte) << e.name.toStdString();
    }
}

TEST(KampfgerichtCsv, FelderNamenLizenzen) {
    EXPECT_EQ(LiesCsvFeld(QStringLiteral("a; \"b\" ;c;"), 2), QStringLiteral("\"b\""));  // quotes after blanks stay
    EXPECT_EQ(LiesCsvFeld(QStringLiteral("a;\"b\";c;"), 2), QStringLiteral("b"));
    EXPECT_EQ(LiesCsvFeld(QStringLiteral("a;\"x;y \"\"z\"\"\";c;"), 2), QStringLiteral("x;y \"z\""));
    EXPECT_EQ(LiesCsvFeld(QStringLiteral("a;b;"), 7), QString());
    EXPECT_EQ(LiesCsvFeld(QStringLiteral("a;b"), 0), QStringLiteral("a"));
    EXPECT_EQ(csvZeilen(QStringLiteral("1;\"a\r\nb\";\r\n2;c;\r\n")), (QStringList{QStringLiteral("1;\"a\r\nb\";"), QStringLiteral("2;c;")}));
    EXPECT_EQ(csvWert(QStringLiteral("a;b")), QStringLiteral("\"a;b\""));
    EXPECT_EQ(csvWert(QStringLiteral("Ab")), QStringLiteral("Ab"));

    Fragen f;
    EXPECT_EQ(FamiliennameVorne(QStringLiteral("Muster, Max"), true, f), QStringLiteral("Muster;Max"));
    EXPECT_EQ(FamiliennameVorne(QStringLiteral("Max  Muster"), false, f), QStringLiteral("Muster, Max"));
    f.familie = QStringLiteral("von Muster");
    EXPECT_EQ(FamiliennameVorne(QStringLiteral("Max von Muster"), false, f), QStringLiteral("von Muster, Max"));
    EXPECT_EQ(f.gefragt.size(), 1);

    struct L { const char* t; int g; } lizenzen[] = {{"SCH", 3}, {"Gruppe 2", 2}, {"WKR", 1}, {"pkf", 2}, {"3", 3}, {"x", 1}};
    for (const auto& l : lizenzen) EXPECT_EQ(lizenzGruppe(QString::fromUtf8(l.t)), l.g) << l.t;
    EXPECT_EQ(KorrigierePlatzhalter(QString(30, u'.')), QString(45, u'.'));
    EXPECT_EQ(KorrigierePlatzhalter(QString(29, u'.')), QString(29, u'.'));
}

struct CsvMeet {
    MeetBuilder b;
    int nord = 0;
    std::unique_ptr<KampfgerichtModell> m;
    CsvMeet() {
        b.ctx().standard.StdKampfgerichtPositionen = 20;
        b.ctx().standard.StdVornamenNachVorne = false;
        b.addEvent({.alpha = QStringLiteral("1")});
        nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
        m = std::make_unique<KampfgerichtModell>(b.meet(), 20);
        m->baueListen();
        m->LadeKampfgerichtDatei(1);
    }
};

TEST(KampfgerichtCsv, ExportUndReimport) {
    ScriptedMessages msgs;
    CsvMeet c;
    Fragen f;
    auto& m = *c.m;
    const int zn3a = int(m.positionen().indexOf(QStringLiteral("Zeitnehmer  Bahn 3a")));
    m.setzePosition(16, zn3a);
    m.setzeVerein(1, c.nord);
    m.setzeName(1, QStringLiteral("Muster, Max"));
    m.nameVerlassen(1);
    m.setzeVerein(16, c.nord);
    m.setzeName(16, QStringLiteral("Beispiel, Be;a"));  // a ';' inside a value
    m.nameVerlassen(16);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Kari-1.csv"));
    ASSERT_TRUE(ExportiereKampfgerichtCsv(m, {true, true}, false, pfad, f));
    QFile d(pfad);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = d.readAll().split('\n');
    EXPECT_EQ(zeilen[0], QByteArray("Abschnitt;Einsatz;BahnNr;Name;Vorname;Verein;Lizenz;\r"));
    EXPECT_EQ(zeilen[1], QByteArray("1;SCH;;Muster;Max;SC Nord;WKR;\r"));
    EXPECT_EQ(zeilen[6], QByteArray(";;;;;\r"));
    EXPECT_EQ(zeilen[16], QByteArray("1;ZN;3A;Beispiel;\"Be;a\";SC Nord;WKR;\r"));

    // Import with the header's columns gives back the same rows.
    std::vector<KampfgerichtZeile> vorher(m.zeilen().begin(), m.zeilen().end());
    const qint64 karis = c.b.meet().kariDatei().count();
    d.seek(0);
    const QString text = QString::fromLatin1(d.readAll());
    const KariCsvSpalten s{.kopfzeile = 1, .position = 2, .verein = 6, .lizenz = 7, .abschnitt = 1, .nachname = 4, .vorname = 5, .bahn = 3};
    QStringList importListe;
    ImportiereKampfgericht(m, text, s, importListe, f);
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(m.zeile(n).position, vorher[size_t(n)].position) << n;
        EXPECT_EQ(m.zeile(n).name, vorher[size_t(n)].name) << n;
    }
    EXPECT_EQ(c.b.meet().kariDatei().count(), karis);
    // SC Nord is found by name; rows without a judge ask once for "- ohne -".
    EXPECT_EQ(f.vereine, QStringList{kOhneVerein});
}

TEST(KampfgerichtCsv, ImportRegeln) {
    ScriptedMessages msgs;
    CsvMeet c;
    Fragen f;
    f.familie = QStringLiteral("von Muster");
    const QString text = QStringLiteral("01;ST;Anna Alt;SC Nord;WKR;\r\n"      // "01" is not section 1
                                        "1;ST;Max von Muster;Gäste;WKR;\r\n"   // asks the family name, then the club
                                        "1;SR;Max von Muster;GÄSTE;SCH;\r\n"   // both answers reused
                                        "1;ZR;Ohne Lizenz;SC Nord;;\r\n"        // empty licence: position only
                                        "1;SCH;Bert Berg;SC Nord;Gruppe 2;\r\n");
    const KariCsvSpalten s{.position = 2, .name = 3, .verein = 4, .lizenz = 5, .abschnitt = 1};
    QStringList liste;
    ImportiereKampfgericht(*c.m, text, s, liste, f);
    auto& m = *c.m;
    EXPECT_EQ(m.zeile(1).position, 0);
    EXPECT_EQ(m.positionen()[m.zeile(2).position], QStringLiteral("Starter"));
    EXPECT_EQ(m.zeile(2).name, QStringLiteral("von Muster, Max"));
    EXPECT_EQ(m.zeile(3).name, QStringLiteral("von Muster, Max"));
    EXPECT_EQ(f.gefragt.size(), 1);
    EXPECT_EQ(f.vereine, QStringList{QStringLiteral("Gäste")});
    EXPECT_EQ(liste.size(), 1);
    EXPECT_EQ(m.positionen()[m.zeile(4).position], QStringLiteral("Zielrichter"));
    EXPECT_FALSE(m.zeile(4).nameSichtbar());
    EXPECT_EQ(m.zeile(5).name, QStringLiteral("Berg, Bert"));
    const auto karis = c.b.meet().kariDatei().readAll();
    EXPECT_EQ(int(karis.back().Gruppe), 2);
}

// A judge of this section whose line cannot reach the panel is named in the closing
// note; lines of another section and empty rows are not.
TEST(KampfgerichtCsv, RichterDieNichtInsKampfgerichtKommenWerdenGenannt) {
    ScriptedMessages msgs;
    CsvMeet c;
    Fragen f;
    QString text = QStringLiteral("1;ZN 12A;Carl Kurz;SC Nord;WKR;\r\n"     // lanes above 10 have no a/b
                                  "1;ZR;Ohne Lizenz;SC Nord;;\r\n"           // no licence
                                  "2;ST;Andere Sektion;SC Nord;WKR;\r\n");   // another section: by design
    for (int i = 4; i <= 20; ++i) text += QStringLiteral(";;;;;\r\n");
    text += QStringLiteral("1;SR;Spät Dran;SC Nord;WKR;\r\n");              // row 21 of a panel of 20
    KariCsvSpalten s{.position = 2, .name = 3, .verein = 4, .lizenz = 5, .abschnitt = 1};
    QStringList liste;
    const QStringList nicht = ImportiereKampfgericht(*c.m, text, s, liste, f);
    ASSERT_EQ(nicht.size(), 3) << nicht.join(u'|').toStdString();
    EXPECT_TRUE(nicht.filter(QStringLiteral("Zeile 1: ZN 12A Carl Kurz")).size() == 1) << nicht.join(u'|').toStdString();
    EXPECT_TRUE(nicht.filter(QStringLiteral("Zeile 2: ZR Ohne Lizenz")).size() == 1) << nicht.join(u'|').toStdString();
    EXPECT_TRUE(nicht.filter(QStringLiteral("Zeile 21: SR Spät Dran")).size() == 1) << nicht.join(u'|').toStdString();
    EXPECT_EQ(c.m->zeile(1).position, 0);

    meldeKampfgerichtImport(nicht);
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_TRUE(msgs.shown.back().text.startsWith(QStringLiteral("Die Datei wurde eingelesen.")));
    EXPECT_TRUE(msgs.shown.back().text.contains(QStringLiteral("Zeile 21: SR Spät Dran"))) << msgs.shown.back().text.toStdString();
    meldeKampfgerichtImport({});
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Die Datei wurde eingelesen."));

    // With a header line the line numbers count it.
    s.kopfzeile = 1;
    QString erste = nicht.first();
    EXPECT_EQ(ImportiereKampfgericht(*c.m, QStringLiteral("Abschnitt;Einsatz;Name;Verein;Lizenz;\r\n") + text, s, liste, f).first(),
              erste.replace(QStringLiteral("Zeile 1:"), QStringLiteral("Zeile 2:")));
}

} // namespace
} // namespace wellar::test

namespace wellar::test {

// Workstations importing the same judge at the same time: the judge is looked for and
// appended in one step under the file's lock, so one record results, not one per
// workstation; a judge of another club is a judge of its own.
TEST(KampfgerichtCsv, SameJudgeFromSeveralWorkstationsIsOneRecord) {
    MeetBuilder b;
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int sued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
    const Meet& meet = b.meet();
    const qint64 vorher = meet.kariDatei().count();
    const std::vector<int> codes = inKindprozessen(8, [&](int i) {
        const int nr = KampfrichterEintragen(meet, QStringLiteral("Kraus, Eva"), i % 4 == 3 ? sued : nord, 1, 2, QString(), false);
        return nr > 0 ? 0 : 1;
    });
    EXPECT_EQ(codes, std::vector<int>(8, 0));
    const auto alle = meet.kariDatei().readAll();
    ASSERT_EQ(qint64(alle.size()), vorher + 2);
    EXPECT_EQ(int(alle[size_t(vorher)].Verein) + int(alle[size_t(vorher + 1)].Verein), nord + sued);
}

} // namespace wellar::test
