#include "kampfgerichtmodell.h"
#include "kampfrichterdaten.h"
#include "satzrueckschrieb.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

// A pool meet with two clubs, three judges and the default panel of section 1.
struct PanelMeet {
    MeetBuilder b;
    int nord = 0, sued = 0;
    int anna = 0, bert = 0, carl = 0;
    std::unique_ptr<KampfgerichtModell> m;

    PanelMeet() {
        auto t = b.meet().titelDatei().read(0);
        t.Bahnen = 6u;
        b.meet().titelDatei().write(0, t);
        b.ctx().standard.StdKampfgerichtPositionen = 30;
        b.addEvent({.alpha = QStringLiteral("1")});
        b.addEvent({.alpha = QStringLiteral("2")});
        b.changeEvent(2, [](WkTitelSatz& w) { w.Abschnitt = 2u; });
        nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
        sued = b.addClub(QStringLiteral("SV Süd"), QStringLiteral("SUED"));
        b.addClub(QStringLiteral("Gelöscht"));  // "........" archive: not offered
        anna = judge(QStringLiteral("Muster, Anna"), nord, 1);
        bert = judge(QStringLiteral("Beispiel, Bert"), nord, 3);
        carl = judge(QStringLiteral("Test, Carl"), sued, 2, false);
        m = std::make_unique<KampfgerichtModell>(b.meet(), 30);
        m->baueListen();
        m->LadeKampfgerichtDatei(1);
    }
    int judge(const QString& name, int verein, int gruppe, bool abschnitt1 = true) {
        auto f = b.meet().kariDatei();
        if (f.count() == 0) f.append(Kampfrichtersatz{});
        Kampfrichtersatz k;
        k.Name.set(name);
        k.Verein = int16_t(verein);
        k.Gruppe = unsigned(gruppe);
        k.Abschnitt[1] = abschnitt1;
        k.Abschnitt[2] = true;
        return int(f.append(k));
    }
    void besetze(int zeile, int verein, const QString& name) {
        m->setzeVerein(zeile, verein);
        m->setzeName(zeile, name);
        m->nameVerlassen(zeile);
    }
    std::vector<Kampfgerichtsatz> datei(int a = 1) { return b.meet().file<Kampfgerichtsatz>(kariDateiname(a)).readAll(); }
};

TEST(KampfgerichtModell, PlatzhalterUndVereinsliste) {
    PanelMeet p;
    EXPECT_EQ(p.m->vereinsliste().first(), kOhneVerein);
    EXPECT_TRUE(p.m->vereinsliste().contains(QStringLiteral("SC Nord")));
    EXPECT_FALSE(p.m->vereinsliste().contains(QStringLiteral("Gelöscht")));
    const auto karis = p.b.meet().kariDatei().readAll();
    int platzhalter = 0;
    for (const auto& k : karis)
        if (k.Name.text() == kPlatzhalterName) ++platzhalter;
    EXPECT_EQ(platzhalter, 3);  // "- ohne -" and both clubs
    // A second build appends nothing.
    p.m->baueListen();
    EXPECT_EQ(p.b.meet().kariDatei().count(), qint64(karis.size()));
    // Carl is not marked for section 1.
    EXPECT_FALSE(p.m->namenliste(p.sued).contains(QStringLiteral("Test, Carl")));
    EXPECT_TRUE(p.m->namenliste(p.nord).contains(QStringLiteral("Muster, Anna")));
}

TEST(KampfgerichtModell, SpeichernFragtUndNeinBehaeltDatei) {
    ScriptedMessages msgs;
    PanelMeet p;
    const auto vorher = p.datei();
    p.besetze(1, p.nord, QStringLiteral("Beispiel, Bert"));
    msgs.answer(mrNein);
    EXPECT_FALSE(p.m->SpeichernFallsGeaendert(false));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Soll das geänderte Kampfgericht\n\ngespeichert werden ?"));
    EXPECT_EQ(p.datei().size(), vorher.size());
    EXPECT_EQ(int(p.datei()[1].KariNr), 0);
    EXPECT_FALSE(QFile::exists(p.b.meet().diskPath(arbeitskopieName(p.b.meet(), 1))));

    p.m->LadeKampfgerichtDatei(1);
    p.besetze(1, p.nord, QStringLiteral("Beispiel, Bert"));
    EXPECT_TRUE(p.m->SpeichernFallsGeaendert(true));
    EXPECT_EQ(msgs.shown.size(), 1u);  // silent
    const auto r = p.datei();
    EXPECT_EQ(r.size(), 31u);
    EXPECT_EQ(int(r[1].Position), 1);
    EXPECT_EQ(int(r[1].KariNr), p.bert);

    // Unchanged: nothing asked, nothing written.
    p.m->LadeKampfgerichtDatei(1);
    EXPECT_FALSE(p.m->SpeichernFallsGeaendert(false));
    EXPECT_EQ(msgs.shown.size(), 1u);
}

TEST(KampfgerichtModell, GetippterNameWirdEinmalAngelegt) {
    ScriptedMessages msgs;
    PanelMeet p;
    const qint64 vorher = p.b.meet().kariDatei().count();
    const QString lang = QStringLiteral("Sehr-Langer-Familienname, Maximiliane");  // over 30 characters
    p.besetze(1, p.nord, lang);
    EXPECT_EQ(p.b.meet().kariDatei().count(), vorher + 1);
    const auto neu = p.b.meet().kariDatei().read(vorher);
    EXPECT_EQ(neu.Name.text(), lang.left(30));
    EXPECT_EQ(int(neu.Gruppe), 1);
    EXPECT_TRUE(p.m->namenliste(p.nord).contains(lang.left(30)));
    // Leaving again and typing it once more adds nothing; the row saves the judge.
    p.m->setzeName(1, lang);
    p.m->nameVerlassen(1);
    EXPECT_EQ(p.b.meet().kariDatei().count(), vorher + 1);
    EXPECT_EQ(p.m->kariNrFuerSpeichern(1), int(vorher));
    // The same name for another club is another judge.
    p.besetze(2, p.sued, lang);
    EXPECT_EQ(p.b.meet().kariDatei().count(), vorher + 2);
    // An existing judge not marked for the section is marked instead of added.
    p.besetze(4, p.sued, QStringLiteral("test, carl"));
    EXPECT_EQ(p.b.meet().kariDatei().count(), vorher + 2);
    EXPECT_TRUE(p.b.meet().kariDatei().read(p.carl).Abschnitt[1]);
    EXPECT_EQ(p.m->zeile(4).name, QStringLiteral("Test, Carl"));
}

TEST(KampfgerichtModell, MarkierenBehaeltWasEinAndererPlatzInzwischenSpeicherte) {
    ScriptedMessages msgs;
    PanelMeet p;
    // While the panel is open, another station gives Carl a group and a remark in the
    // judges dialog (and section 3).
    int carl = p.carl;
    KampfrichterAngaben a = angabenAus(p.b.meet().kariDatei().read(carl));
    a.gruppe = 3;
    a.bemerkungen = {QStringLiteral("Starter mit Lizenz")};
    a.abschnitte[3] = true;
    ASSERT_EQ(KampfrichterSpeichern(p.b.meet(), carl, a), QString());
    // The panel marks him for section 1: only that flag is its change.
    p.besetze(4, p.sued, QStringLiteral("test, carl"));
    const Kampfrichtersatz k = p.b.meet().kariDatei().read(p.carl);
    EXPECT_TRUE(k.Abschnitt[1]);
    EXPECT_TRUE(k.Abschnitt[2]);
    EXPECT_TRUE(k.Abschnitt[3]);
    EXPECT_EQ(int(k.Gruppe), 3);
    EXPECT_EQ(k.Bemerkung[0].text(), QStringLiteral("Starter mit Lizenz"));
    EXPECT_TRUE(msgs.shown.empty());
}

// Another station deleted Carl while the panel was open: marking him does not give a
// blank record his section flag, and the user is told.
TEST(KampfgerichtModell, MarkierenUeberEinenInzwischenGeloeschtenRichterWirdAbgewiesen) {
    ScriptedMessages msgs;
    PanelMeet p;
    ASSERT_EQ(KampfrichterLoeschen(p.b.meet(), p.carl, p.b.meet().kariDatei().read(p.carl)), QString());
    const QByteArray geloescht = recordBytes(p.b.meet().kariDatei().read(p.carl));
    p.besetze(4, p.sued, QStringLiteral("test, carl"));
    EXPECT_EQ(recordBytes(p.b.meet().kariDatei().read(p.carl)), geloescht);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("inzwischen an einem anderen Arbeitsplatz geändert")));
}

// While the panel is open another station saves the same section: the lines and
// remarks changed only there stay; a line changed on both sides keeps the other
// station's judge and the user is told.
TEST(KampfgerichtModell, SpeichernNurUeberDasGeladeneKampfgericht) {
    ScriptedMessages msgs;
    PanelMeet p;
    const auto datei = p.b.meet().file<Kampfgerichtsatz>(kariDateiname(1));
    const auto geladen = p.datei();
    for (const auto& [zeile, richter] : {std::pair{2, p.anna}, std::pair{3, p.bert}}) {
        Kampfgerichtsatz z = datei.read(zeile);
        z.KariNr = unsigned(richter);
        datei.write(zeile, z);
    }
    const auto bem = p.b.meet().file<KariBemerkungssatz>(kariBemDateiname(1));
    KariBemerkungssatz zweite;
    zweite.set(QStringLiteral("vom anderen Platz"));
    bem.write(1, zweite);

    p.besetze(1, p.nord, QStringLiteral("Beispiel, Bert"));
    p.besetze(3, p.nord, QStringLiteral("Muster, Anna"));
    p.m->bemerkungen.zeilen[0] = QStringLiteral("von hier");
    EXPECT_TRUE(p.m->SpeichernFallsGeaendert(true));

    const auto r = p.datei();
    ASSERT_EQ(r.size(), 31u);
    EXPECT_EQ(int(r[1].KariNr), p.bert);
    EXPECT_EQ(int(r[2].KariNr), p.anna);
    EXPECT_EQ(int(r[3].KariNr), p.bert);
    for (size_t i = 4; i < r.size(); ++i) EXPECT_EQ(recordBytes(r[i]), recordBytes(geladen[i])) << i;
    const KariBemerkungen b = LiesBemerkungen(p.b.meet(), 1);
    EXPECT_EQ(b.zeilen[0], QStringLiteral("von hier"));
    EXPECT_EQ(b.zeilen[1], QStringLiteral("vom anderen Platz"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    // The line named as the panel showed it: its position and the judge put there.
    EXPECT_TRUE(msgs.shown[0].text.endsWith(QStringLiteral("Nicht gespeichert:\nZeile 3: SP Muster, Anna (SC Nord)")))
        << msgs.shown[0].text.toStdString();
}

TEST(KampfgerichtModell, RichterAusserhalbDerListeBleibtErhalten) {
    ScriptedMessages msgs;
    PanelMeet p;
    // Carl (not marked for section 1) stands on line 3 of the file.
    auto r = p.datei();
    r[3].KariNr = unsigned(p.carl);
    p.b.meet().file<Kampfgerichtsatz>(kariDateiname(1)).replaceAll(r);
    p.m->LadeKampfgerichtDatei(1);
    EXPECT_EQ(p.m->zeile(3).name, QStringLiteral("Test, Carl"));
    // A silent save (as before a printout) keeps him.
    p.m->SpeichernFallsGeaendert(true);
    EXPECT_EQ(int(p.datei()[3].KariNr), p.carl);
    // Until the user changes the row.
    p.m->LadeKampfgerichtDatei(1);
    p.m->setzeVerein(3, p.nord);
    p.m->SpeichernFallsGeaendert(true);
    EXPECT_NE(int(p.datei()[3].KariNr), p.carl);
}

TEST(KampfgerichtModell, MehrfachEinsatzUndQualifikation) {
    ScriptedMessages msgs;
    PanelMeet p;
    p.besetze(3, p.nord, QStringLiteral("Muster, Anna"));
    p.besetze(8, p.nord, QStringLiteral("Muster, Anna"));
    p.m->setzeVerein(11, p.nord);  // placeholder twice: never listed
    p.m->setzeVerein(12, p.nord);
    const QStringList l = p.m->PruefeMehrfachEinsatz();
    const QStringList soll{QStringLiteral("Muster, Anna"), QStringLiteral("SC Nord"), QString(50, u'-'),
                           p.m->positionen()[p.m->zeile(3).position], p.m->positionen()[p.m->zeile(8).position], QString(), QString()};
    EXPECT_EQ(l, soll);
    // Line 1 is "Schiedsrichter": Anna (group 1) is red, Bert (group 3) is not.
    p.besetze(1, p.nord, QStringLiteral("Muster, Anna"));
    EXPECT_TRUE(p.m->unterqualifiziert(1));
    EXPECT_TRUE(p.m->irgendeineUnterqualifiziert());
    p.besetze(1, p.nord, QStringLiteral("Beispiel, Bert"));
    EXPECT_FALSE(p.m->unterqualifiziert(1));
    // A placeholder (group 0) fits everywhere.
    p.m->setzeVerein(1, p.sued);
    EXPECT_FALSE(p.m->unterqualifiziert(1));
}

TEST(KampfgerichtModell, ZeilenBefehle) {
    ScriptedMessages msgs;
    PanelMeet p;
    for (int n = 1; n <= 30; ++n) p.m->setzePosition(n, n % 12 + 1);
    p.besetze(6, p.nord, QStringLiteral("Muster, Anna"));
    p.besetze(30, p.nord, QStringLiteral("Beispiel, Bert"));
    const int pos6 = p.m->zeile(6).position;
    p.m->zeileLoeschen(5);
    EXPECT_EQ(p.m->zeile(5).position, pos6);
    EXPECT_EQ(p.m->zeile(5).name, QStringLiteral("Muster, Anna"));
    EXPECT_EQ(p.m->zeile(29).name, QStringLiteral("Beispiel, Bert"));
    EXPECT_EQ(p.m->zeile(30).position, 0);
    // Inserting before line 29 pushes 29 to 30; the former 30 is gone.
    p.m->zeileEinfuegen(29);
    EXPECT_EQ(p.m->zeile(29).position, 0);
    EXPECT_EQ(p.m->zeile(30).name, QStringLiteral("Beispiel, Bert"));
    // Clearing all clubs keeps the positions.
    p.m->alleVereineLoeschen();
    EXPECT_EQ(p.m->zeile(5).position, pos6);
    EXPECT_EQ(p.m->zeile(5).verein, -1);
    // The standard club goes into every line without a club.
    p.m->standardVerein(p.sued);
    EXPECT_EQ(p.m->zeile(5).verein, p.sued);
    EXPECT_EQ(p.m->zeile(5).name, kPlatzhalterName);
    EXPECT_EQ(p.m->zeile(29).verein, -1);  // empty line
}

TEST(KampfgerichtModell, ZusatzpositionenUndUebernahme) {
    ScriptedMessages msgs;
    PanelMeet p;
    const int fest = int(poolPositionen(false).size());
    p.m->setzePosition(2, fest + 2);  // extra position 3
    p.m->setzePosition(4, fest);
    Klassensatz k;
    k.set(QStringLiteral("Kampfrichterbetreuung"));
    p.b.meet().kariPosDatei().write(3, k);
    k.set(QString());
    p.b.meet().kariPosDatei().write(1, k);
    const QStringList weg = p.m->positionenNeu();
    EXPECT_EQ(weg, QStringList{QStringLiteral("zusätzliche Position  1")});
    EXPECT_EQ(p.m->zeile(2).position, fest + 2);
    EXPECT_EQ(p.m->positionen()[fest + 2], QStringLiteral("Kampfrichterbetreuung"));
    EXPECT_EQ(p.m->zeile(4).position, 0);

    // Take-over: Kari.002 is replaced at once, the remarks come with the next save.
    p.m->verwirf();
    p.m->LadeKampfgerichtDatei(2);
    p.m->uebernehmen(1);
    EXPECT_EQ(p.datei(2).size(), p.datei(1).size());
    EXPECT_EQ(p.m->bemerkungen.zeilen[0], LiesBemerkungen(p.b.meet(), 1).zeilen[0]);
}

} // namespace
} // namespace wellar::test
