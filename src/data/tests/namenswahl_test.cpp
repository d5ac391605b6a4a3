#include "namenswahl.h"

#include <gtest/gtest.h>

using namespace wellar;

// A profile chosen at a list position is found again by its name: where it stands now
// after another station's deletion moved it, at its own position first when two carry
// the name, and never another one once it is gone.
TEST(Namenswahl, TheChosenRecordIsFoundByItsName) {
    struct Fall {
        const char* name;
        std::vector<QString> jetzt;
        qint64 index;
        QString gewaehlt;
        std::optional<QString> erwartet;
    };
    const Fall faelle[] = {
        {"in place", {"A", "B", "C"}, 1, "B", "B"},
        {"moved up", {"B", "C"}, 1, "B", "B"},
        {"gone", {"A", "C"}, 1, "B", std::nullopt},
        {"renamed", {"A", "B2", "C"}, 1, "B", std::nullopt},
        {"blanks around", {"A ", " B  "}, 1, "B ", " B  "},
        {"letter case counts", {"a", "b"}, 1, "B", std::nullopt},
        {"twice, own position first", {"B", "x", "B "}, 2, "B", "B "},
        {"position beyond the file", {"B"}, 3, "B", "B"},
    };
    for (const Fall& f : faelle) {
        const auto r = waehleUnterNamen(f.jetzt, f.index, f.gewaehlt, [](const QString& s) { return s; });
        EXPECT_EQ(r, f.erwartet) << f.name;
    }
    EXPECT_EQ(textProfilNichtGeladen(QStringLiteral(" B ")), QStringLiteral("Das Profil\n\n\"B\"\n\nkonnte nicht geladen werden !"));
}
