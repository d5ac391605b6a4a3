// The women's and men's groups of a mixed event read from LENEX: an event list keeps
// each group's gender, and the program's own LENEX results of a mixed meet, read into
// an empty meet as event list and then as results, give the same groups and places.
#include "export/lenexschreiber.h"
#include "heats/protokollsortierung.h"
#include "import/lenexausschreibung.h"
#include "import/leneximport.h"

#include "gemischtesmeet.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "testdaten.h"
#include "wertungsgeschlecht.h"

#include <gtest/gtest.h>

#include <map>

using namespace wellar;
using wellar::test::GemischtesMeet;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

// An empty meet as a new meet is made: one section, scoring template 1 of all years.
struct LeeresZiel {
    MeetBuilder b;
    int verein = 0;
    LeeresZiel() {
        Wertungskonservensatz k = b.meet().wertungDatei().read(0);
        k.Sperre = false;
        b.meet().wertungDatei().append(k);
        verein = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
    }
    Meet& meet() { return b.meet(); }
    bool ausschreibung(const QByteArray& bytes) {
        const LenexDokument d = liesLenexDokument(bytes);
        LenexAusschreibungImport imp(meet(), d);
        return imp.lauf();
    }
};

class ZielFrager : public ImportFrager {
public:
    int vereinNr = 0;
    VereinsAntwort verein(const ImportVerein&) override { return {vereinNr, false}; }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return false; }
};

class ExportFrager : public LenexFrager {
public:
    bool handicapZuordnung(Meet&) override { return true; }
    QString familienname(const QString& name) override { return name; }
};

// Gender byte and years of every category in use, per event number text.
std::map<QString, QStringList> gruppen(Meet& meet) {
    std::map<QString, QStringList> out;
    const auto konserven = meet.wertungDatei().readAll();
    const auto wks = meet.wkTitelDatei().readAll();
    for (size_t e = 1; e < wks.size(); ++e)
        for (int s = 1; s <= kMaxWertungen; ++s) {
            const WkWertung& w = wks[e].wertung(s);
            if (w.KonservenNr < 0) continue;
            const Wertungskonservensatz& k = konserven.at(size_t(int(w.KonservenNr)));
            const char g = wertungsGeschlecht(w);
            out[wks[e].WkNrAlpha.text().trimmed()] << k.alt.text() + u'-' + k.jung.text() + u' ' + (g ? QChar::fromLatin1(g) : u'-');
        }
    return out;
}

void sortiere(Meet& meet) {
    ProtokollSortierOptionen opt;
    opt.automatisch = true;
    Protokollsortierung sortierung(meet, 1, int(meet.wkTitelDatei().count()) - 1, opt);
    ASSERT_TRUE(sortierung.lauf());
}

// "slot: place name" of every placed entry, per event number text.
std::map<QString, QStringList> plaetze(Meet& meet) {
    std::map<QString, QStringList> out;
    const auto namen = meet.namenDatei().readAll();
    const auto wks = meet.wkTitelDatei().readAll();
    for (size_t e = 1; e < wks.size(); ++e) {
        const auto meldungen = meet.eventFile<Meldesatz>(wkdateien::Meldung, int(e)).readAll();
        for (size_t r = 1; r < meldungen.size(); ++r)
            for (int s = 1; s <= kMaxWertungen; ++s)
                if (const int p = meldungen[r].Wertung[size_t(s - 1)].Platz; p > 0)
                    out[wks[e].WkNrAlpha.text().trimmed()] << QStringLiteral("%1: %2 %3").arg(s).arg(p).arg(
                                                                   namen.at(meldungen[r].Name).Familienname.text().trimmed());
        out[wks[e].WkNrAlpha.text().trimmed()].sort();
    }
    return out;
}

} // namespace

// An AGEGROUP's gender F or M makes the women's or men's group of a mixed event; any
// other group, and a group of a one-gender event, takes every swimmer of the event.
TEST(LenexGeschlechtsgruppen, EventListKeepsTheGenderOfAMixedEventsGroups) {
    ScriptedMessages msgs;
    LeeresZiel z;
    ASSERT_TRUE(z.ausschreibung(testbytes(QStringLiteral("ausschreibung_geschlechter.lef"))));
    const auto g = gruppen(z.meet());
    EXPECT_EQ(g.at(QStringLiteral("1")), QStringList({QStringLiteral("u.ä.-u.j. W"), QStringLiteral("u.ä.-u.j. M"),
                                                      QStringLiteral("u.ä.-u.j. -"), QStringLiteral("2008-2010 -")}));
    EXPECT_EQ(g.at(QStringLiteral("2")),
              QStringList({QStringLiteral("u.ä.-u.j. W"), QStringLiteral("u.ä.-u.j. M"), QStringLiteral("u.ä.-u.j. -")}));
    EXPECT_EQ(g.at(QStringLiteral("3")), QStringList({QStringLiteral("u.ä.-u.j. -")}));
}

// The program's own LENEX results of a mixed meet: read into an empty meet as its
// event list and then as results, the meet has the same groups, and placed anew, the
// same places: a man is first of the men's group only, the team placed in the open
// group only.
TEST(LenexGeschlechtsgruppen, OwnResultsOfAMixedMeetComeBackEqual) {
    ScriptedMessages msgs;
    msgs.answer(mrJa);
    GemischtesMeet quelle;
    sortiere(quelle.meet());
    ExportFrager ef;
    LenexAuftrag la;
    la.art = LenexExportArt::Ergebnisse;
    la.version = 3;
    la.auswahl[size_t(quelle.wkEinzel)] = true;
    la.auswahl[size_t(quelle.wkStaffel)] = true;
    const auto doc = SchreibeLenexDokument(quelle.meet(), ef, la);
    ASSERT_TRUE(doc.has_value());
    ASSERT_TRUE(doc->contains(R"(gender="F")")) << doc->constData();

    LeeresZiel z;
    ASSERT_TRUE(z.ausschreibung(*doc));
    EXPECT_EQ(gruppen(z.meet()), gruppen(quelle.meet()));

    ZielFrager f;
    f.vereinNr = z.verein;
    const LenexDokument d = liesLenexDokument(*doc);
    LenexMeldeImport imp(z.meet(), f, d, 'E');
    ASSERT_TRUE(imp.lauf());
    sortiere(z.meet());
    const auto soll = plaetze(quelle.meet());
    EXPECT_EQ(soll.at(QStringLiteral("1")),
              QStringList({QStringLiteral("1: 1 Anna"), QStringLiteral("1: 2 Berta"), QStringLiteral("2: 1 Dirk"),
                           QStringLiteral("2: 2 Emil"), QStringLiteral("3: 1 Emil"), QStringLiteral("3: 2 Berta")}));
    EXPECT_EQ(soll.at(QStringLiteral("2")), QStringList({QStringLiteral("3: 1 1. Mannschaft")}));
    const auto ist = plaetze(z.meet());
    for (const auto& [wk, p] : soll) EXPECT_EQ(ist.count(wk) ? ist.at(wk) : QStringList(), p) << wk.toStdString() << ": " << ist.at(wk).join(u',').toStdString();
}
