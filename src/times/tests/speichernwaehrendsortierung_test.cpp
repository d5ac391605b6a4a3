// A heat saved on one workstation while another sorts the event's protocol: the
// sort has read the entries before the save and writes its places after it.
#include "times/laufuebersicht.h"

#include "heats/protokollsortierung.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "wktitel.h"

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

struct SortUndSpeichern {
    MeetBuilder b;
    ScriptedMessages msgs;
    int wk = 0;
    std::vector<int> meldungen;

    SortUndSpeichern() {
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        EventSpec e;
        e.bahnen = 4;
        wk = b.addEvent(e);
        auto f = b.meet().wkTitelDatei();
        WkTitelSatz w = f.read(wk);
        w.minimalZeit.set(QStringLiteral(" 0:10,00"));
        w.maximalZeit.set(QStringLiteral("59:59,98"));
        f.write(wk, w);
        const char* zeiten[] = {" 1:01,00", " 1:02,00", " 1:03,00"};
        for (int i = 0; i < 3; ++i) {
            const int p = b.addSwimmer(club, QStringLiteral("Name%1").arg(i), QStringLiteral("Vor"), QStringLiteral("2010"), 'W');
            meldungen.push_back(b.addEntry(wk, p, QStringLiteral(" 1:00,00")));
            b.setLane(wk, 1, i + 1, meldungen.back());
            b.setResult(wk, meldungen.back(), 'A', QString::fromLatin1(zeiten[i]));
        }
        b.setLane(wk, 1, 4, 0);
    }
    Meldesatz meldung(int e) { return b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(e); }
    bool sortiere(const std::function<void(int)>& dazwischen = {}) {
        ProtokollSortierOptionen opt;
        opt.automatisch = true;
        Protokollsortierung s(b.meet(), wk, wk, opt);
        s.vorDemSchreiben = dazwischen;
        return s.lauf();
    }
};

} // namespace

TEST(SpeichernWaehrendSortierung, TheSavedTimeStaysAndTheProtocolStaysOutOfDate) {
    SortUndSpeichern f;
    Meet& m = f.b.meet();
    Laufuebersicht lu(m, false);
    lu.ladeWettkampf(f.wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    std::array<QString, 30> zz;
    zz.fill(kLeereZeit);
    QString fokus;
    // The first lane is corrected from 1:01,00 to 1:04,00: last instead of first.
    ASSERT_EQ(lu.zuweisen(0, QStringLiteral(" 1:04,00"), zz, QString(), fokus), Zuweisung::Gespeichert);

    int saves = 0;
    ASSERT_TRUE(f.sortiere([&](int) {
        if (saves++ == 0) lu.speichern();
    }));
    ASSERT_GE(saves, 1);
    const Meldesatz erste = f.meldung(f.meldungen[0]);
    EXPECT_EQ(erste.Endzeit.text(), QStringLiteral(" 1:04,00"));
    EXPECT_EQ(protokollSperre(m, f.wk), 1);
    // The records the save did not touch got their places.
    EXPECT_EQ(uint16_t(f.meldung(f.meldungen[1]).Wertung[0].Platz), 2);

    // The next sort sees the saved time and clears the mark.
    ASSERT_TRUE(f.sortiere());
    EXPECT_EQ(protokollSperre(m, f.wk), 0);
    EXPECT_EQ(uint16_t(f.meldung(f.meldungen[0]).Wertung[0].Platz), 3);
    EXPECT_EQ(uint16_t(f.meldung(f.meldungen[1]).Wertung[0].Platz), 1);
    EXPECT_EQ(f.meldung(f.meldungen[0]).Endzeit.text(), QStringLiteral(" 1:04,00"));
}

TEST(SpeichernWaehrendSortierung, AClubEditedDuringTheSortKeepsItsEdit) {
    SortUndSpeichern f;
    Meet& m = f.b.meet();
    const auto vereine = m.vereineDatei();
    const int club = m.namenDatei().read(f.meldung(f.meldungen[0]).Name).Verein;
    // A club value of the event from an earlier sort: this sort writes it anew.
    Vereinssatz alt = vereine.read(club);
    alt.Speicher[size_t(f.wk - 1)] = 5.0;
    vereine.write(club, alt);
    ASSERT_TRUE(f.sortiere([&](int) {
        Vereinssatz v = vereine.read(club);
        v.eMail.set(QStringLiteral("neu@sv-nord.de"));
        vereine.write(club, v);
    }));
    EXPECT_EQ(vereine.read(club).eMail.text().trimmed(), QStringLiteral("neu@sv-nord.de"));
    EXPECT_EQ(double(vereine.read(club).Speicher[size_t(f.wk - 1)]), 0.0);
    EXPECT_EQ(protokollSperre(m, f.wk), 0);
}
