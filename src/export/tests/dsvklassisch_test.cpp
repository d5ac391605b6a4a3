#include "export/arbeitskopien.h"
#include "export/dsvergebnisklassisch.h"
#include "export/dsvklassisch.h"
#include "export/vereinsmeldelisteklassisch.h"

#include "codepages.h"
#include "dsvkopf.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

QStringList zeilenCp(const QByteArray& b) {
    QStringList z;
    for (const QByteArray& l : b.split('\n')) z << fromCp1252(l.endsWith('\r') ? l.chopped(1) : l);
    if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    return z;
}

void protokoll(MeetBuilder& b, int wk, const std::vector<int>& folge) {
    auto f = b.meet().eventFile<IndexSatz>(QStringLiteral("Protokol."), wk);
    std::vector<IndexSatz> r{U16(0)};
    for (int n : folge) r.push_back(U16(uint16_t(n)));
    f.createWith(r.front());
    for (size_t i = 1; i < r.size(); ++i) f.append(r[i]);
}

void setzeVerein(MeetBuilder& b, int v, const QString& lang, const QString& kennzahl, const QString& verband) {
    auto f = b.meet().vereineDatei();
    Vereinssatz c = f.read(v);
    c.Langname.set(lang);
    c.Kennzahl.set(kennzahl);
    c.Verband.set(verband);
    f.write(v, c);
}

void setzePass(MeetBuilder& b, int p, const QString& pass) {
    auto f = b.meet().namenDatei();
    Namensatz n = f.read(p);
    n.WkPass.set(pass);
    f.write(p, n);
}

void strecken(MeetBuilder& b, int wk, std::initializer_list<int> splits, int gesamt) {
    Zwischenzeitensatz s{};
    for (auto& x : s.Strecke) x = 0;
    int i = 0;
    for (int d : splits) s.Strecke[size_t(i++)] = int16_t(d);
    s.Strecke[30] = int16_t(gesamt);
    b.meet().zZeitenDatei().write(wk, s);
}

// One swimmer in a 100 m event with a split at 50 m.
struct KleinesMeet {
    MeetBuilder b;
    int club = 0, max = 0, wk = 0, m = 0;
    KleinesMeet() {
        b.title(QStringLiteral("Testmeeting"), QStringLiteral("Köln"));
        club = b.addClub(QStringLiteral("SV Beispiel"), QStringLiteral("SVBEI"));
        setzeVerein(b, club, QStringLiteral("SV Beispiel"), QStringLiteral("0123"), QStringLiteral("DSV - Baden [01]"));
        max = b.addSwimmer(club, QStringLiteral("Muster"), QStringLiteral("Max"), QStringLiteral("2008"), 'M');
        setzePass(b, max, QStringLiteral("123456"));
        wk = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'M', .zwischenzeiten = 1});
        strecken(b, wk, {50}, 100);
        m = b.addEntry(wk, max, QStringLiteral(" 1:05,00"));
        b.setPlacing(wk, m, 1, 'A', QStringLiteral(" 1:02,34"), 1, 0);
        b.changeEntry(wk, m, [](Meldesatz& s) { s.ZZeit[0].set(QStringLiteral(" 0:29,87")); });
        protokoll(b, wk, {m});
    }
};

TEST(DsvKlassisch, Zeittexte) {
    struct Fall {
        const char* gespeichert;
        bool fw;
        const char* erwartet;
    } faelle[] = {
        {"65:00,00", false, "1h05:00,00"}, {"72:05,12", false, "1h12:05,12"}, {"  :  ,  ", false, " 0:00,00"},
        {" _:__,__", false, " 0:00,00"},  {" 1:02,34", false, " 1:02,34"},  {"59:59,99", false, "59:59,99"},
        {"A0512,34", true, " 1h05:12,34"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DSVZeittext(QString::fromUtf8(f.gespeichert), f.fw), QString::fromUtf8(f.erwartet)) << f.gespeichert;
}

TEST(DsvKlassisch, FelderDerZeilen) {
    EXPECT_EQ(DsvWkNummerFeld(QStringLiteral("  12"), 12, 100), QStringLiteral("   12"));
    EXPECT_EQ(DsvWkNummerFeld(QStringLiteral(" 12a"), 12, 100), QStringLiteral("  112"));
    EXPECT_EQ(DsvWkNummerFeld(QStringLiteral(" 12a"), 12, 1000), QStringLiteral(" 1012"));
    EXPECT_EQ(DsvStreckenFeld(QStringLiteral(" 100 m Brust")), QStringLiteral("    100 B "));
    EXPECT_EQ(DsvStreckenFeld(QStringLiteral("4x50 m Lagen")), QStringLiteral("   4x50 L "));
    EXPECT_EQ(DsvStreckenFeld(QStringLiteral("Kinderschwimmen")), QStringLiteral("      0 X "));
    EXPECT_EQ(DsvStreckenFeld(QStringLiteral("200 m Rücken")), QStringLiteral("    200 R "));

    std::vector<WkTitelSatz> wks(3);
    wks[1].WkNrAlpha.set(QStringLiteral("37"));
    wks[2].WkNrAlpha.set(QStringLiteral("12a"));
    EXPECT_EQ(BerechneMaxWkNrNumerisch(wks), 100);
    wks[1].WkNrAlpha.set(QStringLiteral("100"));
    EXPECT_EQ(BerechneMaxWkNrNumerisch(wks), 200);
    wks[1].WkNrAlpha.set(QStringLiteral("1b"));
    EXPECT_EQ(BerechneMaxWkNrNumerisch(wks), 100);

    Namensatz n{};
    Vereinssatz c{};
    c.Verband.set(QStringLiteral("DSV - Baden [01]"));
    EXPECT_EQ(DsvIdentFeld(n, c, 4), QString(15, u' '));
    EXPECT_EQ(DsvIdentFeld(n, c, 5), QString(9, u' ') + QStringLiteral("000000"));
    c.Kennzahl.set(QStringLiteral("9999"));
    EXPECT_EQ(DsvIdentFeld(n, c, 4).trimmed(), QStringLiteral("999999"));
    c.Verband.set(QStringLiteral("Österreich   ( AUT )"));
    n.WkPass.set(QStringLiteral("4711"));
    EXPECT_EQ(DsvIdentFeld(n, c, 4).trimmed(), QStringLiteral("000000"));
}

TEST(DsvErgebnisKlassisch, WettkampfergebnislisteFormat5) {
    KleinesMeet k;
    ScriptedMessages msgs;
    KlassischeErgebnisAngaben a;
    a.wettkaempfe = {k.wk};
    a.jetzt = QDateTime(QDate(2024, 5, 12), QTime(10, 0, 0));
    Exportlauf lauf;
    const QByteArray b = ErstelleWettkampfergebnisliste(k.b.meet(), LegeArbeitskopienAn(k.b.meet(), -1), a, lauf);
    const QStringList z = zeilenCp(b);
    const QStringList erwartet{
        BuildDsvHeaderLine(1),
        BuildDsvHeaderLine(2),
        BuildDsvHeaderLine(3),
        BuildDsvHeaderLine(4),
        BuildDsvHeaderLine(8, a.jetzt),
        BuildDsvHeaderLine(4),
        BuildDsvHeaderLine(5),
        QStringLiteral("WETTKAMPFERGEBNISLISTE:"),
        QStringLiteral("FORMAT: 5;"),
        QStringLiteral("VERANSTALTUNG: Testmeeting; Köln; 25; AUTOMATISCH;"),
        QStringLiteral("VERANSTALTER: ;"),
        QStringLiteral("AUSRICHTER: ;"),
        QStringLiteral("ANSPRECHPARTNER: ; ; ; ; ; ; ; ;"),
        QStringLiteral("ABSCHNITT:  1; 12.05.2024; 00:00;"),
        QStringLiteral("WETTKAMPF:     1; E; 1;     100 F M; SW; (* WK \"1\": 100 m Freistil, männlich *)"),
        QStringLiteral("VEREIN: SV Beispiel; VNKENNZAHL: 0123; LSV: 01; NATION: GER;"),
        QStringLiteral("WK:     1; E;"),
        QStringLiteral("    1; Muster, Max") + QString(29, u' ') + QStringLiteral(";") + QString(9, u' ') +
            QStringLiteral("123456; M; 2008; ; SV Beispiel") + QString(24, u' ') + QStringLiteral("; 0123;  0:29,87;  1:02,34;"),
        QStringLiteral("DATEIENDE"),
    };
    EXPECT_EQ(z.join(u'\n').toStdString(), erwartet.join(u'\n').toStdString());
    EXPECT_FALSE(lauf.abgebrochen);
    EXPECT_TRUE(b.endsWith("DATEIENDE\r\n"));
}

TEST(DsvErgebnisKlassisch, JahrgangsbloeckeUndAlphanummern) {
    KleinesMeet k;
    ScriptedMessages msgs;
    auto& b = k.b;
    const int t = b.addTemplate([](Wertungskonservensatz& w) {
        w.alt.set(QStringLiteral("2006"));
        w.jung.set(QStringLiteral("2008"));
        w.Einzelwertung = true;
        w.Serientitel = false;
    });
    const int wk = b.addEvent({.alpha = QStringLiteral("12a"), .name = QStringLiteral(" 50 m Brust"), .geschlecht = 'W'});
    b.setCategory(wk, 1, t);
    std::vector<int> folge;
    for (const char* j : {"2006", "2008", "2007", "2005"}) {
        const int p = b.addSwimmer(k.club, QStringLiteral("S") + QLatin1String(j), QStringLiteral("A"), QLatin1String(j), 'W');
        const int m = b.addEntry(wk, p);
        b.setPlacing(wk, m, 1, 'A', QStringLiteral(" 0:40,00"), 1, 0);
        folge.push_back(m);
    }
    protokoll(b, wk, folge);
    KlassischeErgebnisAngaben a;
    a.DSVFormat = 3;
    a.ZeichenSatz = '4';
    a.wettkaempfe = {wk};
    a.maxWkNrNumerisch = BerechneMaxWkNrNumerisch(b.meet().wkTitelDatei().readAll());
    Exportlauf lauf;
    int schritte = 0;
    lauf.schritt = [&] { ++schritte; };
    const QByteArray bytes = ErstelleWettkampfergebnisliste(b.meet(), LegeArbeitskopienAn(b.meet(), -1), a, lauf);
    const QString text = fromDos(DosCodepage::Cp437, bytes);
    EXPECT_TRUE(text.contains(QStringLiteral("WETTKAMPF:   102; E; 1;      50 B W; (* WK \"12a\": 50 m Brust, weiblich *)\r\n")));
    QStringList bloecke;
    for (const QString& z : text.split(QStringLiteral("\r\n")))
        if (z.startsWith(QStringLiteral("WK:")) || z.contains(QStringLiteral(", A "))) bloecke << z.left(20);
    EXPECT_EQ(bloecke.join(u'|').toStdString(), (QStringList{QStringLiteral("WK:   102; E;  (* Ja"), QStringLiteral("    1; S2008, A     "),
                                    QStringLiteral("WK:   102; E;  (* Ja"), QStringLiteral("    1; S2007, A     "),
                                    QStringLiteral("WK:   102; E;  (* Ja"), QStringLiteral("    1; S2006, A     ")}).join(u'|').toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("(* Jahrgang 2008 *)")));
    EXPECT_TRUE(text.contains(QStringLiteral("(* Jahrgang 2006 *)")));
    // Format 3 writes two-digit years, and ü comes back through code page 437.
    EXPECT_TRUE(text.contains(QStringLiteral("; W; 08; ; ")));
    EXPECT_TRUE(text.contains(QStringLiteral("; Köln; ")));
    EXPECT_EQ(schritte, kMaxWertungen);  // every category slot of the event moves the bar
}

TEST(DsvErgebnisKlassisch, StaffelBeinspaltenUndMitglieder) {
    KleinesMeet k;
    ScriptedMessages msgs;
    auto& b = k.b;
    const int wk = b.addEvent({.name = QStringLiteral("4x100 m Freistil"), .geschlecht = 'M', .staffelteilnehmer = 4, .zwischenzeiten = 1});
    strecken(b, wk, {50}, 100);
    const int team = b.addSwimmer(k.club, QStringLiteral("2. Mannschaft"), QString(), QString(), 'S');
    const int m = b.addEntry(wk, team);
    b.setPlacing(wk, m, 1, 'A', QStringLiteral(" 4:00,00"), 1, 0);
    std::vector<int> mitglieder;
    for (int i = 1; i <= 4; ++i) {
        const int p = b.addSwimmer(k.club, QStringLiteral("Bein%1").arg(i), QStringLiteral("X"), QStringLiteral("2001"), 'M');
        const int r = b.relayMember(wk, m, i, p);
        auto f = b.meet().eventFile<Staffelsatz>(QStringLiteral("Staffel."), wk);
        Staffelsatz s = f.read(r);
        s.Zeiten[0].set(QStringLiteral(" 0:2%1,00").arg(i));   // split at 50 m of the leg
        s.Zeiten[1].set(QStringLiteral(" 1:0%1,00").arg(i));   // leg time
        f.write(r, s);
    }
    protokoll(b, wk, {m});
    KlassischeErgebnisAngaben a;
    a.DSVFormat = 4;
    a.wettkaempfe = {wk};
    Exportlauf lauf;
    const QStringList z = zeilenCp(ErstelleWettkampfergebnisliste(b.meet(), LegeArbeitskopienAn(b.meet(), -1), a, lauf));
    const qsizetype i = z.indexOf(QStringLiteral("WK:     2; E;"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(z[i + 1], QStringLiteral("    1; 2; ; SV Beispiel") + QString(24, u' ') +
                            QStringLiteral("; 0:21,00;  1:01,00;  1:02,00;  1:03,00;  4:00,00;"));
    EXPECT_EQ(z[i + 2], QString(7, u' ') + QStringLiteral("Bein1, X") + QString(32, u' ') + u';' + QString(15, u' ') +
                            QStringLiteral("; M; 2001; ;"));
    EXPECT_EQ(z[i + 6], QStringLiteral("DATEIENDE"));

    // A relay whose event has no members still ends its row with the final time.
    b.changeEvent(wk, [](WkTitelSatz& w) { w.Staffelteilnehmer = 0; });
    const QStringList z0 = zeilenCp(ErstelleWettkampfergebnisliste(b.meet(), LegeArbeitskopienAn(b.meet(), -1), a, lauf));
    EXPECT_EQ(z0[z0.indexOf(QStringLiteral("WK:     2; E;")) + 1],
              QStringLiteral("    1; 2; ; SV Beispiel") + QString(24, u' ') + QStringLiteral("; 4:00,00;"));
    EXPECT_EQ(z0.last(), QStringLiteral("DATEIENDE"));
}

TEST(DsvErgebnisKlassisch, VereinsergebnislisteMitWeiteremPlatzUndBemerkung) {
    KleinesMeet k;
    ScriptedMessages msgs;
    auto& b = k.b;
    b.changeEntry(k.wk, k.m, [](Meldesatz& s) { s.Wertung[4].Platz = 3; });
    const int wk2 = b.addEvent({.name = QStringLiteral(" 50 m Rücken"), .geschlecht = 'M'});
    const int m2 = b.addEntry(wk2, k.max);
    b.setResult(wk2, m2, 'D', QStringLiteral(" 0:35,00"));
    auto texte = b.meet().eventFile<Meldetextsatz>(QStringLiteral("Meldtext."), wk2);
    if (!texte.exists()) texte.create();
    while (texte.count() < 2) texte.append(Meldetextsatz{});
    Meldetextsatz mt{};
    mt.Zeile[0].set(QStringLiteral("Wende"));
    mt.Zeile[2].set(QStringLiteral("SW 7.4"));
    texte.write(1, mt);
    b.changeEntry(wk2, m2, [](Meldesatz& s) { s.TextAngaben = 1; });
    const int leer = b.addSwimmer(k.club, QStringLiteral("Ohne"), QStringLiteral("Start"), QStringLiteral("2010"), 'W');
    (void)leer;

    KlassischeErgebnisAngaben a;
    a.DSVFormat = 5;
    a.wettkaempfe = {k.wk, wk2};
    Exportlauf lauf;
    const QStringList z = zeilenCp(ErstelleVereinsergebnisliste(b.meet(), k.club, a, lauf));
    const qsizetype i = z.indexOf(QStringLiteral("VEREIN: SV Beispiel ; VNKENNZAHL: 0123; LSV: 01; NATION: GER;"));
    ASSERT_GE(i, 0) << z.join(u'\n').toStdString();
    EXPECT_EQ(z.mid(i + 1),
              (QStringList{QStringLiteral("PNERGEBNIS: Muster, Max") + QString(29, u' ') + u';' + QString(9, u' ') + QStringLiteral("123456; M; 2008; ;"),
                           QStringLiteral("WK:     1; E;     1;   (* weiterer Platz:    3 *) 0:29,87;  1:02,34;"),
                           QStringLiteral("WK:     2; E;    DS; 0:35,00;"),
                           QString(15, u' ') + QStringLiteral("DSBEM:"),
                           QString(15, u' ') + QStringLiteral("Wende"),
                           QString(15, u' ') + QStringLiteral("SW 7.4;"),
                           QStringLiteral("DATEIENDE")}));
}

// A swimmer stopped by the meet management ('B') is placed by the time she had, as the
// protocol places her: her place goes out in both lists, never "NA" (did not start).
TEST(DsvErgebnisKlassisch, AbbruchDurchWkLeitungBehaeltDenPlatz) {
    KleinesMeet k;
    ScriptedMessages msgs;
    k.b.setPlacing(k.wk, k.m, 1, 'B', QStringLiteral(" 1:12,00"), 2, 0);
    KlassischeErgebnisAngaben a;
    a.wettkaempfe = {k.wk};
    a.jetzt = QDateTime(QDate(2024, 5, 12), QTime(10, 0, 0));
    Exportlauf lauf;
    const QStringList z = zeilenCp(ErstelleWettkampfergebnisliste(k.b.meet(), LegeArbeitskopienAn(k.b.meet(), -1), a, lauf));
    EXPECT_TRUE(z.contains(QStringLiteral("    2; Muster, Max") + QString(29, u' ') + QStringLiteral(";") + QString(9, u' ') +
                           QStringLiteral("123456; M; 2008; ; SV Beispiel") + QString(24, u' ') + QStringLiteral("; 0123;  0:29,87;  1:12,00;")))
        << z.join(u'\n').toStdString();
    Exportlauf lauf2;
    const QStringList v = zeilenCp(ErstelleVereinsergebnisliste(k.b.meet(), k.club, a, lauf2));
    EXPECT_TRUE(v.contains(QStringLiteral("WK:     1; E;     2; 0:29,87;  1:12,00;"))) << v.join(u'\n').toStdString();
}

TEST(DsvErgebnisKlassisch, VerbandsfehlerBrichtAbUndSchliesstDieDatei) {
    KleinesMeet k;
    ScriptedMessages msgs;
    setzeVerein(k.b, k.club, QStringLiteral("SV Beispiel"), QStringLiteral("0123"), QStringLiteral("irgendwo"));
    KlassischeErgebnisAngaben a;
    a.wettkaempfe = {k.wk};
    Exportlauf lauf;
    const QStringList z = zeilenCp(ErstelleWettkampfergebnisliste(k.b.meet(), LegeArbeitskopienAn(k.b.meet(), -1), a, lauf));
    EXPECT_TRUE(lauf.abgebrochen);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("SV Beispiel\n\nDer Verband \"irgendwo\" konnte nicht korrekt verschlüsselt werden !")));
    EXPECT_FALSE(z.contains(QStringLiteral("WK:     1; E;")));
    EXPECT_EQ(z.last(), QStringLiteral("DATEIENDE"));
}

TEST(VereinsmeldelisteKlassisch, ZeilenSummenUndKampfrichter) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.title(QStringLiteral("Pokal"), QStringLiteral("Köln"));
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SVNORD"));
    setzeVerein(b, club, QStringLiteral("SV Nord"), QStringLiteral("9999"), QStringLiteral("DSV - Baden [01]"));
    const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int team = b.addSwimmer(club, QStringLiteral("2. Mannschaft"), QString(), QString(), 'S');
    b.addSwimmer(club, QStringLiteral("Ohne"), QStringLiteral("Start"), QStringLiteral("2011"), 'W');
    for (int i = 1; i < 11; ++i) b.addEvent({.name = QStringLiteral(" 50 m Brust"), .abschnitt = 1});
    const int wk11 = b.addEvent({.alpha = QStringLiteral("11"), .name = QStringLiteral(" 200 m Lagen"), .abschnitt = 1});
    const int wk12 = b.addEvent({.alpha = QStringLiteral("12"), .name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W', .abschnitt = 2});
    const int wk13 = b.addEvent({.alpha = QStringLiteral("12a"), .name = QStringLiteral("4x50 m Freistil"), .geschlecht = 'X', .abschnitt = 2,
                                 .staffelteilnehmer = 4});
    b.meet().meldGeldDatei().write(wk12, Real48(5.5));
    b.meet().meldGeldDatei().write(wk13, Real48(12.0));
    b.addEntry(wk11, anna, QStringLiteral(" 3:01,00"));
    b.addEntry(wk12, anna, QStringLiteral(" 1:05,30"));
    const int berta = b.addSwimmer(club, QStringLiteral("Bach"), QStringLiteral("Berta"), QStringLiteral("2009"), 'W');
    const int frei = b.addEntry(wk12, berta, QStringLiteral("  :  ,  "));
    b.changeEntry(wk12, frei, [](Meldesatz& m) { m.keinMeldegeld = true; });
    b.addEntry(wk13, team, QStringLiteral(" 2:10,00"));
    Kampfrichtersatz kr{};
    kr.Name.set(QStringLiteral("Kari, Karl"));
    kr.Verein = int16_t(club);
    kr.Gruppe = 3;
    kr.Abschnitt[1] = true;
    kr.Abschnitt[2] = true;
    kr.Abschnitt[7] = true;  // no such section: left out
    auto kf = b.meet().kariDatei();
    if (!kf.exists()) kf.create();
    while (kf.count() < 1) kf.append(Kampfrichtersatz{});
    const int k1 = int(kf.append(kr));

    KlassischeMeldelisteAngaben a;
    a.DSVFormat = 5;
    a.verein = club;
    a.vonWK = wk12;
    a.bisWK = wk13;
    a.kampfrichter = {k1};
    Meldedateidaten d;
    Exportlauf lauf;
    const QStringList z = zeilenCp(SchreibeVereinsmeldelisteKlassisch(b.meet(), a, d, lauf));
    auto hat = [&](const QString& s) { return z.contains(s); };
    EXPECT_TRUE(hat(QStringLiteral("VEREINSMELDELISTE:")));
    EXPECT_TRUE(hat(QStringLiteral("VERANSTALTUNG: Pokal; Köln;")));
    EXPECT_TRUE(hat(QStringLiteral("ABSCHNITT:  2; 12.05.2024; 00:00;")));
    EXPECT_TRUE(hat(QStringLiteral("WETTKAMPF:    12; 2;     100 F W; (* WK \"12\": 100 m Freistil, weiblich *)")));
    EXPECT_TRUE(hat(QStringLiteral("WETTKAMPF:  1013; 2;    4x50 F X; (* WK \"12a\": 4x50 m Freistil, mixed *)")));
    EXPECT_TRUE(hat(QStringLiteral("VEREIN: SV Nord; VNKENNZAHL: 9999; LSV: 01; NATION: GER;")));
    EXPECT_TRUE(hat(QStringLiteral("KARIMELDUNG: Kari, Karl; 3; ABSCHNITTE: 1; 2;")));
    const qsizetype p = z.indexOf(QStringLiteral("PNMELDUNG: Berg, Anna") + QString(30, u' ') + u';' + QString(9, u' ') +
                                  QStringLiteral("999999; W; 2010; ;"));
    ASSERT_GE(p, 0) << z.join(u'\n').toStdString();
    EXPECT_EQ(z[p + 1], QStringLiteral("STARTS:   12;  1:05,30;"));
    EXPECT_EQ(z[p + 2], QStringLiteral("STMELDUNG: 2; ;"));
    EXPECT_EQ(z[p + 3], QStringLiteral("STARTS: 1013;  2:10,00;"));
    EXPECT_TRUE(z[p + 4].startsWith(QStringLiteral("PNMELDUNG: Bach, Berta")));
    EXPECT_EQ(z[p + 5], QStringLiteral("STARTS:   12;  0:00,00;"));
    EXPECT_EQ(z[p + 6], QStringLiteral("DATEIENDE"));
    EXPECT_FALSE(z.join(u'|').contains(QStringLiteral("Ohne")));
    EXPECT_EQ(d.SummeAktive, 3);
    EXPECT_EQ(d.SummeEinzelmeldungen, 2);
    EXPECT_EQ(d.SummeStaffelmeldungen, 1);
    EXPECT_EQ(d.SummeKaris, 1);
    EXPECT_DOUBLE_EQ(d.SummeMeldegeldEinzel, 5.5);
    EXPECT_DOUBLE_EQ(d.SummeMeldegeldStaffel, 12.0);

    // Format 2: two-digit years, the club line with its address, no officials.
    a.DSVFormat = 2;
    a.ZeichenSatz = '8';
    setzeVerein(b, club, QStringLiteral("SV Nord"), QString(), QStringLiteral("DSV - Baden [01]"));
    Meldedateidaten d2;
    const QString t2 = fromDos(DosCodepage::Cp850, SchreibeVereinsmeldelisteKlassisch(b.meet(), a, d2, lauf));
    EXPECT_TRUE(t2.contains(QStringLiteral("; W; 10; ;\r\n")));
    EXPECT_TRUE(t2.contains(QStringLiteral("VEREIN: SV Nord; ; ; ; ; ; ;\r\n")));
    EXPECT_TRUE(t2.contains(QStringLiteral("Köln")));
    EXPECT_FALSE(t2.contains(QStringLiteral("KARIMELDUNG")));
    EXPECT_EQ(d2.SummeKaris, 0);
}

TEST(VereinsmeldelisteKlassisch, FreiwasserZeitenUndFormat5Pass) {
    EXPECT_EQ(MeldezeitText(QStringLiteral("A0512,34"), true), QStringLiteral(" 1h05:12,34"));
    EXPECT_EQ(MeldezeitText(QStringLiteral(" _:__,__"), false), QStringLiteral(" 0:00,00"));
    EXPECT_EQ(MeldezeitText(QStringLiteral("75:12,34"), false), QStringLiteral("1:15:12,34"));
    EXPECT_EQ(MeldezeitText(QStringLiteral("  :  ,  "), true), QStringLiteral(" 0h00:00,00"));

    ScriptedMessages msgs;
    MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Ost"), QStringLiteral("SVOST"));
    setzeVerein(b, club, QStringLiteral("SV Ost"), QString(), QStringLiteral("Unbekannt"));
    b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int wk = b.addEvent({});
    KlassischeMeldelisteAngaben a;
    a.verein = club;
    a.vonWK = a.bisWK = wk;
    Meldedateidaten d;
    Exportlauf lauf;
    const QStringList z = zeilenCp(SchreibeVereinsmeldelisteKlassisch(b.meet(), a, d, lauf));
    EXPECT_TRUE(lauf.abgebrochen);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Verband \"Unbekannt\" konnte nicht korrekt verschlüsselt werden !")));
    EXPECT_TRUE(z.contains(QStringLiteral("VEREIN: SV Ost; VNKENNZAHL: 0000; ")));
    EXPECT_TRUE(z.contains(QStringLiteral("ANSPRECHPARTNER: ; ; ; ; ; ; ; ;")));
    EXPECT_EQ(z.last(), QStringLiteral("DATEIENDE"));
}

} // namespace

// A record beyond its file (a file cut short, a stale link) ends the classic lists
// with that file's error: no blank swimmer, club or relay member goes into the file
// for the federation, and no entry of the protocol order is passed over.
TEST(DsvErgebnisKlassisch, SatzHinterDemDateiendeIstDerDateifehler) {
    enum Liste { Wettkampf, Verein, Meldeliste };
    struct Fall {
        const char* name;
        Liste liste;
        const char* datei;
        std::function<void(KleinesMeet&, int staffelWk, int staffel)> beschaedige;
    };
    const auto anderVerein = [](KleinesMeet& k, int, int) {
        Namensatz n = k.b.meet().namenDatei().read(k.max);
        n.Verein = 900;
        k.b.meet().namenDatei().write(k.max, n);
    };
    const auto beinWeg = [](KleinesMeet& k, int wk, int m) { k.b.changeEntry(wk, m, [](Meldesatz& s) { s.StaffelAbNr = 4000; }); };
    const auto mitgliedWeg = [](KleinesMeet& k, int wk, int m) {
        const auto f = k.b.meet().eventFile<Staffelsatz>(QStringLiteral("Staffel."), wk);
        const int r = k.b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(m).StaffelAbNr;
        Staffelsatz s = f.read(r);
        s.Name = 4000;
        f.write(r, s);
    };
    const std::vector<Fall> faelle{
        {"swimmer", Wettkampf, "Namen.DAT", [](KleinesMeet& k, int, int) { k.b.changeEntry(k.wk, k.m, [](Meldesatz& s) { s.Name = 4000; }); }},
        {"club", Wettkampf, "Vereine.Dat", anderVerein},
        {"protocol entry", Wettkampf, "Meldung.001", [](KleinesMeet& k, int, int) { protokoll(k.b, k.wk, {k.m, 4000}); }},
        {"leg, event list", Wettkampf, "Staffel.002", beinWeg},
        {"leg, club list", Verein, "Staffel.002", beinWeg},
        {"relay member, event list", Wettkampf, "Namen.DAT", mitgliedWeg},
        {"relay member, club list", Verein, "Namen.DAT", mitgliedWeg},
        {"club of the entry list", Meldeliste, "Vereine.Dat", [](KleinesMeet&, int, int) {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KleinesMeet k;
        ScriptedMessages msgs;
        const int wk = k.b.addEvent({.name = QStringLiteral("4x100 m Freistil"), .geschlecht = 'M', .staffelteilnehmer = 4});
        const int team = k.b.addSwimmer(k.club, QStringLiteral("2. Mannschaft"), QString(), QString(), 'S');
        const int m = k.b.addEntry(wk, team);
        k.b.setPlacing(wk, m, 1, 'A', QStringLiteral(" 4:00,00"), 1, 0);
        for (int i = 1; i <= 4; ++i)
            k.b.relayMember(wk, m, i, k.b.addSwimmer(k.club, QStringLiteral("Bein%1").arg(i), QStringLiteral("X"), QStringLiteral("2001"), 'M'));
        protokoll(k.b, wk, {m});
        f.beschaedige(k, wk, m);
        KlassischeErgebnisAngaben a;
        a.DSVFormat = 5;
        a.wettkaempfe = {k.wk, wk};
        Exportlauf lauf;
        try {
            if (f.liste == Wettkampf) ErstelleWettkampfergebnisliste(k.b.meet(), LegeArbeitskopienAn(k.b.meet(), -1), a, lauf);
            if (f.liste == Verein) ErstelleVereinsergebnisliste(k.b.meet(), k.club, a, lauf);
            if (f.liste == Meldeliste) {
                KlassischeMeldelisteAngaben ma;
                ma.DSVFormat = 5;
                ma.verein = 900;
                Meldedateidaten d;
                SchreibeVereinsmeldelisteKlassisch(k.b.meet(), ma, d, lauf);
            }
            ADD_FAILURE() << "list without error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromLatin1(f.datei), Qt::CaseInsensitive)) << e.path().toStdString();
        }
    }
}
