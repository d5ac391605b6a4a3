#include "import/fehlerliste.h"

#include "meetbuilder.h"
#include "print/druckflaeche.h"
#include "print/druckkit.h"
#include "scriptedmessages.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Fehlerliste, CountedPrintedWithContinuationAndDeleted) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.addEvent({.alpha = "1"});
    Meet& meet = b.meet();
    Aufzeichnungsflaeche flaeche;
    Druckkit kit(meet);

    // No list: no question.
    DruckeFehlerliste(meet, kit, flaeche, QStringLiteral("Drucker"));
    EXPECT_TRUE(msgs.shown.empty());

    SchreibeInFehlerliste(meet, QStringLiteral("Wettkampf 7 fehlt\nZeile: D;7;x"));
    EXPECT_TRUE(QFile::exists(fehlerlistenPfad(meet)));
    msgs.answer(mrOK);
    DruckeFehlerliste(meet, kit, flaeche, QStringLiteral("Büro-Laser"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              QStringLiteral("Die Fehlerliste beeinhaltet\n1 Hinweis\nund wird auf dem Drucker\n\nBüro-Laser\n\nausgegeben."));
    EXPECT_FALSE(QFile::exists(fehlerlistenPfad(meet)));
    ASSERT_EQ(flaeche.beendet(), 1);
    EXPECT_EQ(flaeche.titel(), QStringLiteral("Fehlerliste"));
    EXPECT_EQ(flaeche.zeile(1, 270), QStringLiteral("Wettkampf 7 fehlt"));
    EXPECT_EQ(flaeche.zeile(1, 315), QStringLiteral("Zeile: D;7;x"));
    EXPECT_EQ(flaeche.zeile(1, 450), QStringLiteral("----- Ende der Fehlerliste -----"));

    // Many notes run onto further pages; a long line is cut at 255.
    for (int i = 0; i < 40; ++i) SchreibeInFehlerliste(meet, QStringLiteral("Hinweis %1 ").arg(i) + QString(300, u'x'));
    msgs.answer(mrOK);
    Aufzeichnungsflaeche zweite;
    DruckeFehlerliste(meet, kit, zweite, QStringLiteral("Drucker"));
    EXPECT_TRUE(msgs.shown.back().text.contains(QStringLiteral("\n40 Hinweise\n")));
    ASSERT_GE(zweite.seiten(), 2);
    EXPECT_TRUE(zweite.seitenText(2).contains(QStringLiteral("Fehlerliste     (Fortsetzung)")));
    EXPECT_TRUE(zweite.seitenText(zweite.seiten()).contains(QStringLiteral("----- Ende der Fehlerliste -----")));
    bool gekuerzt = false;
    for (const auto& e : zweite.texte(1))
        if (e.text.startsWith(QStringLiteral("Hinweis 0 "))) gekuerzt = e.text.size() == 255;
    EXPECT_TRUE(gekuerzt);

    // "Abbruch" prints nothing but deletes the list as well.
    SchreibeInFehlerliste(meet, QStringLiteral("noch einer"));
    msgs.answer(mrAbbruch);
    Aufzeichnungsflaeche dritte;
    DruckeFehlerliste(meet, kit, dritte, QStringLiteral("Drucker"));
    EXPECT_EQ(dritte.beendet(), 0);
    EXPECT_FALSE(QFile::exists(fehlerlistenPfad(meet)));
}
