// Relay results read from a DSV 7 result list take the scoring group the file
// names (or the one their members' age falls in), are placed by the sort and go
// out in every list; a relay that fits no group is named by the import, and no
// list writes its members or splits without its result line.
#include "dsv7pruefer.h"

#include "export/dsvergebnisliste.h"
#include "heats/protokollsortierung.h"
#include "import/dsvdatei.h"
#include "import/dsvergebnisimport.h"
#include "import/fehlerliste.h"

#include "codepages.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

QByteArray staffelLies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StaffelErgebnisFrager : public ImportFrager {
public:
    int v = 0;
    VereinsAntwort verein(const ImportVerein&) override { return {v, false}; }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return false; }
};

// A masters relay event (groups 100-119 and 120-159 years) and a relay event of
// the years 2004 to 2007, no entries.
struct Staffelmeet {
    MeetBuilder b;
    int verein = 0;
    Staffelmeet() {
        b.title(QStringLiteral("Pokal"), QStringLiteral("Köln"));
        Abschnittsatz a{};
        a.Nummer = 1;
        a.Datum = QStringLiteral("12.05.2024");
        a.Beginn = QStringLiteral("09:00");
        b.meet().abschnittDatei().write(1, a);
        verein = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
        b.setClubDetails(verein, QStringLiteral("DSV - Niedersachsen [09]"), QStringLiteral("SV Möwe"));
        Vereinssatz v = b.meet().vereineDatei().read(verein);
        v.Kennzahl = QStringLiteral("0012");
        b.meet().vereineDatei().write(verein, v);
        auto gruppe = [&](const char* titel, const char* alt, const char* jung, bool serie) {
            return b.addTemplate([&](Wertungskonservensatz& k) {
                k.Gruppentitel = QString::fromUtf8(titel);
                k.alt = QString::fromUtf8(alt);
                k.jung = QString::fromUtf8(jung);
                k.Serientitel = serie;
                k.Einzelwertung = false;
            });
        };
        const int ak100 = gruppe("100-119 Jahre", "1901", "1901", false);
        const int ak120 = gruppe("120-159 Jahre", "1902", "1902", false);
        const int jugend = gruppe("Jugend", "2004", "2007", true);
        b.addEvent({.alpha = "1", .name = " 4x50 m Freistil", .geschlecht = 'X', .staffelteilnehmer = 4});
        b.addEvent({.alpha = "2", .name = " 4x50 m Lagen", .geschlecht = 'X', .staffelteilnehmer = 4});
        b.setCategory(1, 1, ak100);
        b.setCategory(1, 2, ak120);
        b.setCategory(2, 1, jugend);
        Zwischenzeitensatz z{};
        z.Strecke[30] = 50;
        for (int wk : {1, 2}) b.meet().zZeitenDatei().write(wk, z);
        QDir().mkpath(b.meet().path(QStringLiteral("Export")));
    }
    Meet& meet() { return b.meet(); }
    std::vector<Meldesatz> meldungen(int wk) {
        meet().AssignEventFiles(wk);
        return meet().meldungDatei().readAll();
    }
    QString jahrgang(int wk, size_t i) { return meet().namenDatei().read(meldungen(wk)[i].Name).Jahrgang.text(); }
    void importiere(const QString& zeilen) {
        DsvDatei d;
        d.zeilen = dsvArbeitskopie(QStringLiteral("FORMAT:Wettkampfergebnisliste;7;\r\nABSCHNITT:1;12.05.2024;09:00;;\r\n"
                                                  "WETTKAMPF:1;E;1;4;50;F;GL;X;SW;;;\r\nWETTKAMPF:2;E;1;4;50;L;GL;X;SW;;;\r\n"
                                                  "WERTUNG:1;E;11;AK;100+;;;100-119 Jahre;\r\nWERTUNG:1;E;12;AK;120+;;;120-159 Jahre;\r\n"
                                                  "WERTUNG:1;E;13;AK;160+;;;160-199 Jahre;\r\nWERTUNG:2;E;21;JG;2004;2007;;Jugend;\r\n"
                                                  "VEREIN:SV Möwe;0012;09;GER;\r\n") +
                                   zeilen + QStringLiteral("DATEIENDE\r\n"));
        StaffelErgebnisFrager f;
        f.v = verein;
        DsvKontext k;
        DsvErgebnisImport imp(meet(), f, d, k);
        EXPECT_TRUE(imp.lauf_E());
    }
};

QString staffelmitglieder(const QString& id, const int (&jahre)[4]) {
    QString z;
    for (int leg = 1; leg <= 4; ++leg)
        z += QStringLiteral("STAFFELPERSON:%1;1;E;Schwimmer, Nr%2;;%2;M;%3;;GER;;;\r\n").arg(id).arg(leg).arg(jahre[leg - 1]);
    return z;
}

} // namespace

TEST(Staffelergebnisse, RelaysOfAResultListArePlacedInTheirGroupAndListed) {
    ScriptedMessages msgs;
    msgs.answer(mrJa);
    Staffelmeet s;
    // Relay 1 in the group the line names, relay 2 disqualified in the other one,
    // relay 3 in a group the meet lacks (with members whose total age fits no group
    // either), relay 4 with a scoring the file does not define but members of 110
    // years together, and a youth relay of the years 2004 to 2007.
    s.importiere(QStringLiteral("STERGEBNIS:1;E;11;1;;1;R1;SV Möwe;0012;00:02:10,00;;;;\r\n"
                                "STZWISCHENZEIT:R1;1;E;1;50;00:00:31,00;\r\n"
                                "STERGEBNIS:1;E;12;0;DS;2;R2;SV Möwe;0012;00:02:20,00;3;Wechsel zu früh;;\r\n"
                                "STERGEBNIS:1;E;13;1;;3;R3;SV Möwe;0012;00:02:30,00;;;;\r\n"
                                "STZWISCHENZEIT:R3;1;E;1;50;00:00:35,00;\r\n"
                                "STERGEBNIS:1;E;99;1;;4;R4;SV Möwe;0012;00:02:40,00;;;;\r\n"
                                "STERGEBNIS:2;E;21;1;;1;J1;SV Möwe;0012;00:02:50,00;;;;\r\n") +
                 staffelmitglieder(QStringLiteral("R3"), {1980, 1980, 1980, 1980}) +
                 staffelmitglieder(QStringLiteral("R4"), {1995, 1996, 1997, 1998}));
    const auto m1 = s.meldungen(1);
    ASSERT_EQ(m1.size(), 5u);
    EXPECT_EQ(s.jahrgang(1, 1), QStringLiteral("1901"));
    EXPECT_EQ(s.jahrgang(1, 2), QStringLiteral("1902"));
    EXPECT_EQ(s.jahrgang(1, 3), QString());
    EXPECT_EQ(s.jahrgang(1, 4), QStringLiteral("1901"));
    EXPECT_EQ(s.jahrgang(2, 1), QStringLiteral("2004"));
    // The relay that fits no group is named in the import's error list, before any sort.
    QFile liste(fehlerlistenPfad(s.meet()));
    ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
    const QString notiz = fromCp1252(liste.readAll());
    liste.close();
    EXPECT_TRUE(notiz.contains(QStringLiteral("Wettkampf 1: Die Staffel 3. Mannschaft (SV Möwe) passt in keine Wertung des Wettkampfs.")))
        << notiz.toStdString();
    EXPECT_FALSE(notiz.contains(QStringLiteral("1. Mannschaft")));
    EXPECT_FALSE(notiz.contains(QStringLiteral("4. Mannschaft")));
    QFile::remove(fehlerlistenPfad(s.meet()));

    ProtokollSortierOptionen opt;
    opt.automatisch = true;
    Protokollsortierung sortierung(s.meet(), 1, 2, opt);
    ASSERT_TRUE(sortierung.lauf());
    EXPECT_EQ(int(s.meldungen(1)[1].Wertung[0].Platz), 1);
    EXPECT_EQ(int(s.meldungen(1)[4].Wertung[0].Platz), 2);
    EXPECT_EQ(int(s.meldungen(2)[1].Wertung[0].Platz), 1);

    DsvErgebnislisteAngaben a;
    a.ordner = s.meet().path(QStringLiteral("Export"));
    a.wettkaempfe = {1, 2};
    const QByteArray wk = staffelLies(SchreibeWettkampfergebnisliste(s.meet(), 7, a).pfad);
    DsvKontext k;
    const QByteArray verein = staffelLies(SchreibeVereinsergebnisliste(s.meet(), 7, s.verein, a, k).pfad);
    ASSERT_FALSE(wk.isEmpty());
    ASSERT_FALSE(verein.isEmpty());
    for (const QByteArray& b : {wk, verein}) EXPECT_TRUE(dsvpruefer::pruefe(b).isEmpty()) << dsvpruefer::pruefe(b).join(u'\n').toStdString();
    const QStringList st = dsvpruefer::zeilenMit(wk, QStringLiteral("STERGEBNIS:"));
    EXPECT_EQ(st, QStringList({QStringLiteral("STERGEBNIS:1;E;1010000;1;;1;000100001;SV Möwe;0012;00:02:10,00;;;;"),
                               QStringLiteral("STERGEBNIS:1;E;1010000;2;;4;000100004;SV Möwe;0012;00:02:40,00;;;;"),
                               QStringLiteral("STERGEBNIS:1;E;1020000;0;DS;2;000100002;SV Möwe;0012;00:02:20,00;3;Wechsel zu früh;;"),
                               QStringLiteral("STERGEBNIS:2;E;2010000;1;;1;000200001;SV Möwe;0012;00:02:50,00;;;;")}))
        << st.join(u'\n').toStdString();
    EXPECT_TRUE(dsvpruefer::zeilenMit(verein, QStringLiteral("STAFFELERGEBNIS:"))
                    .contains(QStringLiteral("STAFFELERGEBNIS:000100002;1;E;1020000;0;00:02:20,00;DS;3;Wechsel zu früh;;")));
    // Each relay of the club list with its class.
    EXPECT_EQ(dsvpruefer::zeilenMit(verein, QStringLiteral("STAFFEL:")),
              QStringList({QStringLiteral("STAFFEL:1;000100001;AK;100+;;"), QStringLiteral("STAFFEL:2;000100002;AK;120+;;"),
                           QStringLiteral("STAFFEL:4;000100004;AK;100+;;"), QStringLiteral("STAFFEL:1;000200001;JG;2004;2007;")}))
        << dsvpruefer::zeilenMit(verein, QStringLiteral("STAFFEL:")).join(u'\n').toStdString();
    // The relay without a group has no result line: neither its members nor its split go out.
    for (const QByteArray& b : {wk, verein}) {
        EXPECT_EQ(dsvpruefer::zeilenMit(b, QStringLiteral("STAFFELPERSON:000100003;")), QStringList());
        EXPECT_EQ(dsvpruefer::zeilenMit(b, QStringLiteral("STZWISCHENZEIT:000100003;")), QStringList());
        EXPECT_EQ(dsvpruefer::zeilenMit(b, QStringLiteral("STAFFELPERSON:000100004;")).size(), 4);
        EXPECT_EQ(dsvpruefer::zeilenMit(b, QStringLiteral("STZWISCHENZEIT:000100001;")).size(), 1);
    }

    // The club list read back into a meet without entries: each team in its group again.
    Staffelmeet ziel;
    StaffelErgebnisFrager f;
    f.v = ziel.verein;
    const auto d = ladeDsvDatei(SchreibeVereinsergebnisliste(s.meet(), 7, s.verein, a, k).pfad, 'E', f);
    ASSERT_TRUE(d.has_value());
    ASSERT_TRUE(d->vereinsergebnisliste);
    DsvKontext k2;
    DsvErgebnisImport imp(ziel.meet(), f, *d, k2);
    EXPECT_TRUE(imp.lauf_E());
    ASSERT_EQ(ziel.meldungen(1).size(), 4u);
    QStringList jahre;
    for (size_t i = 1; i <= 3; ++i) jahre << ziel.jahrgang(1, i);
    EXPECT_EQ(jahre, QStringList({QStringLiteral("1901"), QStringLiteral("1902"), QStringLiteral("1901")}));
    EXPECT_EQ(ziel.jahrgang(2, 1), QStringLiteral("2004"));
    EXPECT_FALSE(QFile::exists(fehlerlistenPfad(ziel.meet())));
}

// A relay the lists leave out (its year fits none of the event's groups) leaves out
// its STAFFEL, member and split lines too; a team of a year range names its class.
TEST(Staffelergebnisse, NoMembersOrSplitsWithoutTheResultLine) {
    ScriptedMessages msgs;
    msgs.answer(mrJa);
    Staffelmeet s;
    auto& b = s.b;
    const int anna = b.addSwimmer(s.verein, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("1970"), 'W');
    const int ohneGruppe = b.addSwimmer(s.verein, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
    const int jugend = b.addSwimmer(s.verein, QStringLiteral("2. Mannschaft"), QString(), QStringLiteral("2005"), 'S');
    for (const auto& [wk, team] : {std::pair{1, ohneGruppe}, std::pair{2, jugend}}) {
        const int m = b.addEntry(wk, team);
        b.setPlacing(wk, m, 1, 'A', QStringLiteral(" 2:10,00"), 1, 0);
        const int leg = b.relayMember(wk, m, 1, anna);
        s.meet().AssignEventFiles(wk);
        Staffelsatz st = s.meet().staffelDatei().read(leg);
        st.Zeiten[0] = QStringLiteral(" 0:31,00");
        s.meet().staffelDatei().write(leg, st);
    }
    DsvErgebnislisteAngaben a;
    a.ordner = s.meet().path(QStringLiteral("Export"));
    a.wettkaempfe = {1, 2};
    DsvKontext k;
    const QByteArray verein = staffelLies(SchreibeVereinsergebnisliste(s.meet(), 7, s.verein, a, k).pfad);
    const QByteArray wk = staffelLies(SchreibeWettkampfergebnisliste(s.meet(), 7, a).pfad);
    ASSERT_FALSE(verein.isEmpty());
    ASSERT_FALSE(wk.isEmpty());
    EXPECT_EQ(dsvpruefer::zeilenMit(verein, QStringLiteral("STAFFEL:")), QStringList({QStringLiteral("STAFFEL:2;000200001;JG;2004;2007;")}));
    for (const QByteArray& l : {verein, wk}) {
        EXPECT_EQ(dsvpruefer::zeilenMit(l, QStringLiteral("STAFFELPERSON:000100001;")), QStringList());
        EXPECT_EQ(dsvpruefer::zeilenMit(l, QStringLiteral("STZWISCHENZEIT:000100001;")), QStringList());
        EXPECT_EQ(dsvpruefer::zeilenMit(l, QStringLiteral("STAFFELPERSON:000200001;")).size(), 1);
        EXPECT_EQ(dsvpruefer::zeilenMit(l, QStringLiteral("STZWISCHENZEIT:000200001;")).size(), 1);
    }
}
