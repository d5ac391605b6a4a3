#include "medaillendruck.h"

#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

struct DruckMeet {
    MeetBuilder b;
    Aufzeichnungsflaeche flaeche;
    std::unique_ptr<Druckauftraege> auftraege;
    MedaillenAusgabe a;
    int wk = 0;
    // `vereine` clubs with one swimmer each; club i takes place i % 10 + 1.
    explicit DruckMeet(int vereine) {
        const int k = b.addTemplate([](Wertungskonservensatz& w) {
            w.alt.set(QStringLiteral("u.ä."));
            w.jung.set(QStringLiteral("u.j."));
            w.Serientitel = true;
        });
        wk = b.addEvent({.alpha = QStringLiteral("1"), .name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'});
        b.setCategory(wk, 1, k);
        for (int i = 0; i < vereine; ++i) {
            const QString name = QStringLiteral("Verein %1").arg(i, 2, 10, QLatin1Char('0'));
            const int c = b.addClub(name);
            b.setClubDetails(c, QStringLiteral("DSV"), name);
            const int p = b.addSwimmer(c, QStringLiteral("Name%1").arg(i), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
            const int e = b.addEntry(wk, p);
            b.setPlacing(wk, e, 1, 'A', QStringLiteral(" 1:00,00"), i % 10 + 1, 0);
        }
        auftraege = std::make_unique<Druckauftraege>(b.meet());
        auftraege->kit().nachrichten = [] {};
        auftraege->flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
        a.meet = &b.meet();
        a.optionen.wkWahl = {false, true};
        a.wertungsListe = {QStringLiteral(" alle Jahrgänge\t( Gruppe )")};
        a.optionen.wertungen = {a.wertungsListe[0]};
        a.ueberschrift1 = QStringLiteral("Medaillenspiegel");
    }
    std::vector<const Aufzeichnungselement*> texte(const QString& t) const {
        std::vector<const Aufzeichnungselement*> r;
        for (const auto& e : flaeche.elemente())
            if (e.art == Aufzeichnungselement::Art::Text && !e.uebermalt && e.text == t) r.push_back(&e);
        return r;
    }
};

TEST(MedaillenDruck, SpaltenUndZeilen) {
    ScriptedMessages msgs;
    DruckMeet m(3);
    ASSERT_TRUE(Ausdruck(*m.auftraege, m.a, 4, 1, 1));
    const auto kopf = m.texte(QStringLiteral("3."));
    ASSERT_FALSE(kopf.empty());
    EXPECT_EQ(kopf.front()->x, 810 + 140 * 3);
    EXPECT_EQ(m.texte(QStringLiteral("Medaillenspiegel")).size(), 1u);
    // All categories chosen: no category lines.
    EXPECT_TRUE(m.texte(QStringLiteral("in der Wertung")).empty());
    EXPECT_EQ(m.texte(QStringLiteral("in der Wettkampf-Nummer")).size(), 1u);
    // Three rows with one place each: nine "-" per row.
    EXPECT_EQ(m.texte(QStringLiteral("-")).size(), 27u);
    EXPECT_EQ(m.texte(QStringLiteral("Verein 00")).size(), 1u);
}

TEST(MedaillenDruck, LetzteDreiZeilenBleibenZusammen) {
    ScriptedMessages msgs;
    int zweiteSeite = 0;
    for (int n : {52, 55, 58}) {
        DruckMeet m(n);
        ASSERT_TRUE(Ausdruck(*m.auftraege, m.a, 1, 1, 1));
        // The rows' order: places 1 first; find the last three printed names.
        std::vector<const Aufzeichnungselement*> namen;
        for (const auto& e : m.flaeche.elemente())
            if (e.art == Aufzeichnungselement::Art::Text && e.text.startsWith(QStringLiteral("Verein "))) namen.push_back(&e);
        ASSERT_EQ(int(namen.size()), n);
        const int seite = namen.back()->seite;
        EXPECT_EQ(namen[namen.size() - 3]->seite, seite) << n;
        EXPECT_EQ(namen[namen.size() - 2]->seite, seite) << n;
        zweiteSeite += seite > 1;
    }
    EXPECT_GT(zweiteSeite, 0);
}

TEST(MedaillenDruck, AbbruchWirftDenAuftragWeg) {
    ScriptedMessages msgs;
    DruckMeet m(3);
    Druckkit& kit = m.auftraege->kit();
    kit.nachrichten = [&kit] { kit.Druckabbruch = true; };
    EXPECT_FALSE(Ausdruck(*m.auftraege, m.a, 1, 1, 1));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Druckauftrag wurde abgebrochen !")));
}

} // namespace
} // namespace wellar::test
