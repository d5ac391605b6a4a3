#include "meet.h"
#include "meetbuilder.h"
#include "wkfolge.h"

#include <gtest/gtest.h>

using namespace wellar;

TEST(WkFolge, ListsFollowTheEventRecordsAndTheirSections) {
    test::MeetBuilder b;
    for (const auto& [alpha, abschnitt] : std::vector<std::pair<QString, int>>{
             {QStringLiteral("1"), 1}, {QStringLiteral("2"), 1}, {QStringLiteral("12"), 2},
             {QStringLiteral("3a"), 2}, {QStringLiteral("1234"), 2}, {QStringLiteral("5"), 3}})
        b.addEvent({.alpha = alpha, .abschnitt = abschnitt});
    SetzeListeWkFolge(b.meet());
    EXPECT_EQ(b.meet().listeWkFolge, (QStringList{QStringLiteral("   1"), QStringLiteral("   2"), QStringLiteral("  12"),
                                                  QStringLiteral("  3a"), QStringLiteral("1234"), QStringLiteral("   5")}));
    EXPECT_EQ(b.meet().listeAbschnittVon, (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("6")}));
    EXPECT_EQ(b.meet().listeAbschnittBis, (QStringList{QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6")}));
}

TEST(WkFolge, LeadingEventsWithoutSectionEndAListThatStartedNone) {
    test::MeetBuilder b;
    for (int abschnitt : {0, 0, 1, 1}) b.addEvent({.abschnitt = abschnitt});
    SetzeListeWkFolge(b.meet());
    EXPECT_EQ(b.meet().listeAbschnittVon, QStringList{QStringLiteral("3")});
    EXPECT_EQ(b.meet().listeAbschnittBis, (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
}

TEST(WkFolge, NoMeetOpenLeavesTheListsEmpty) {
    test::MeetBuilder b;
    b.addEvent({});
    SetzeListeWkFolge(b.meet());
    ASSERT_EQ(b.meet().listeWkFolge.size(), 1);
    b.meet().close();
    SetzeListeWkFolge(b.meet());
    EXPECT_TRUE(b.meet().listeWkFolge.isEmpty());
    EXPECT_TRUE(b.meet().listeAbschnittVon.isEmpty());
    EXPECT_TRUE(b.meet().listeAbschnittBis.isEmpty());
}
