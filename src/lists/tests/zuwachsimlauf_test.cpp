// Entry counts and fees while another station enters late: swimmers and clubs added
// after the run began are counted whole, never a crash or a file error for a record
// that exists. The additions are made from the run's own progress report, after the
// first event, so the second event's entries name records beyond the run's copies.
#include "abmeldungsliste.h"
#include "enmliste.h"
#include "meldegeld.h"
#include "zahldermeldungen.h"

#include "lesepuffer.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Zuwachsmeet {
    MeetBuilder b;
    int alpha = 0;
    int wk1 = 0, wk2 = 0;
    Zuwachsmeet() {
        alpha = b.addClub(QStringLiteral("SV Alpha"));
        b.setClubDetails(alpha, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("Schwimmverein Alpha"));
        const int max = b.addSwimmer(alpha, QStringLiteral("Muster"), QStringLiteral("Max"), QStringLiteral("2010"), 'M');
        wk1 = b.addEvent({.geschlecht = 'M', .abschnitt = 1});
        wk2 = b.addEvent({.geschlecht = 'W', .abschnitt = 1});
        b.addEntry(wk1, max);
    }
    // Another station enters `anzahl` swimmers in the second event, of a club it
    // adds first when `neuerVerein`; the long name of their club.
    QString nachmelden(bool neuerVerein, int anzahl) {
        int verein = alpha;
        QString name = QStringLiteral("Schwimmverein Alpha");
        if (neuerVerein) {
            verein = b.addClub(QStringLiteral("SC Neu"));
            name = QStringLiteral("Schwimmclub Neu");
            b.setClubDetails(verein, QStringLiteral("DSV - Bayern [02]"), name);
        }
        for (int i = 0; i < anzahl; ++i)
            b.addEntry(wk2, b.addSwimmer(verein, QStringLiteral("Spät%1").arg(i), QStringLiteral("Lea"), QStringLiteral("2011"), 'W'));
        return name;
    }
};

struct Zahlen {
    int starts = 0;
    int aktive = -1;  // not counted by the run
};

} // namespace

TEST(ZuwachsImLauf, MeldezahlenUndMeldegeldNehmenNeueSchwimmerUndVereineGanzAuf) {
    // The run, told to call `neu` once after its first event; the counts of the
    // additions' club.
    using Lauf = std::function<Zahlen(Zuwachsmeet&, const std::function<QString()>& neu)>;
    const auto meldezahlen = [](bool proAbschnitt) -> Lauf {
        return [proAbschnitt](Zuwachsmeet& f, const std::function<QString()>& neu) {
            MeldezahlOptionen o;
            o.proAbschnitt = proAbschnitt;
            o.von = 1;
            o.bis = proAbschnitt ? 1 : 2;
            QString verein;
            o.fortschritt = [&](int) {
                if (verein.isEmpty()) verein = neu();
            };
            const std::vector<MeldezahlZeile> z = MeldezahlenSammeln(f.b.meet(), o);
            const size_t idx = proAbschnitt ? 1 : 0;
            for (size_t i = 1; i < z.size(); ++i)
                if (z[i].Anzeigename == verein) return Zahlen{z[i].zahlen[idx][StartsW], z[i].zahlen[idx][AktiveW]};
            ADD_FAILURE() << "keine Zeile für " << verein.toStdString();
            return Zahlen{};
        };
    };
    const Lauf meldegeld = [](Zuwachsmeet& f, const std::function<QString()>& neu) {
        int verein = -1;
        const int vorher = int(f.b.meet().vereineDatei().count());
        const MeldegeldSumme s = SammleMeldegeldAngaben(f.b.meet(), 1, 2, false, false, [&](int) {
            if (verein < 0) {
                const QString name = neu();
                verein = name == QStringLiteral("Schwimmverein Alpha") ? f.alpha : vorher;
            }
        });
        return Zahlen{s.einzel(verein) - (verein == f.alpha ? 1 : 0), -1};
    };
    struct Fall {
        const char* name;
        Lauf lauf;
        bool neuerVerein;
        int anzahl;
    };
    const Fall faelle[] = {
        // 30 swimmers beyond the table of counted swimmers once overran the heap.
        {"Meldezahlen gesamt, neue Schwimmerinnen", meldezahlen(false), false, 30},
        {"Meldezahlen gesamt, neuer Verein", meldezahlen(false), true, 1},
        {"Meldezahlen je Abschnitt, neue Schwimmerinnen", meldezahlen(true), false, 30},
        {"Meldezahlen je Abschnitt, neuer Verein", meldezahlen(true), true, 1},
        {"Meldegeld, neue Schwimmerinnen", meldegeld, false, 3},
        {"Meldegeld, neuer Verein", meldegeld, true, 2},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ScriptedMessages msgs;
        Zuwachsmeet f;
        Zahlen z;
        try {
            z = c.lauf(f, [&] { return f.nachmelden(c.neuerVerein, c.anzahl); });
        } catch (const MeetIoError& e) {
            ADD_FAILURE() << "Dateifehler: " << e.meldung().toStdString();
            continue;
        }
        EXPECT_EQ(z.starts, c.anzahl);
        if (z.aktive >= 0) {
            EXPECT_EQ(z.aktive, c.anzahl);
        }
        EXPECT_TRUE(msgs.shown.empty());
    }
}

// Lists without a progress report: the run's copies of names and clubs are those of
// a read guard taken before another station (a thread of its own, which the guard
// does not see) enters a withdrawn swimmer with an ENM of a new club; the entries
// are read after it, so they name records beyond the copies.
TEST(ZuwachsImLauf, AbmeldungsUndEnmListeFindenSchwimmerUndVereineNachDemBeginn) {
    struct Fall {
        const char* name;
        std::function<QStringList(Meet&)> lauf;  // the names listed
    };
    const Fall faelle[] = {
        {"Abmeldungsliste",
         [](Meet& m) {
             QStringList n;
             for (const AbmeldungsZeile& z : sammleAbmeldungen(m, 1, 2)) n << z.name + QLatin1Char('/') + z.langname;
             return n;
         }},
        {"ENM-Liste",
         [](Meet& m) {
             QStringList n;
             for (const EnmZeile& z : CollectEnmLines(m, 1, 2, false)) n << z.name + QLatin1Char('/') + z.verein;
             return n;
         }},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ScriptedMessages msgs;
        Zuwachsmeet f;
        const int vorlage = f.b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
            k.Serientitel = true;
        });
        f.b.setCategory(f.wk2, 1, vorlage);
        Meet& m = f.b.meet();
        QStringList namen;
        try {
            const Lesepuffer copies;
            m.namenDatei().readAll();
            m.vereineDatei().readAll();
            std::thread([&] {
                f.nachmelden(true, 1);
                f.b.changeEntry(f.wk2, 1, [](Meldesatz& e) {
                    e.Status = 'Z';
                    e.Wertung[0].ENM = 1;
                });
            }).join();
            namen = c.lauf(m);
        } catch (const MeetIoError& e) {
            ADD_FAILURE() << "Dateifehler: " << e.meldung().toStdString();
            continue;
        }
        EXPECT_EQ(namen, QStringList{QStringLiteral("Spät0, Lea/Schwimmclub Neu")});
        EXPECT_TRUE(msgs.shown.empty());
    }
}
