// Records by number beyond their files in the lists: the file error naming the file,
// never an entry, fee or line silently left out.
#include "meldegeld.h"
#include "meldungslistenexport.h"
#include "meldungslistentest.h"

#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <functional>

using namespace wellar;
using namespace wellar::mltest;

TEST(Dateiende, ListenMeldenDenDateifehler) {
    struct Fall {
        const char* name;
        std::function<void(Jahrgangsmeet&)> schaden;
        std::function<void(Jahrgangsmeet&)> lauf;
        const char* datei;
    };
    const auto meldegeld = [](Jahrgangsmeet& f) { SammleMeldegeldAngaben(f.meet(), f.wk, f.wk, false, false); };
    const Fall faelle[] = {
        {"Meldegeld: Meldung eines Schwimmers hinter Namen.DAT",
         [](Jahrgangsmeet& f) { f.b.changeEntry(f.wk, f.alt, [](Meldesatz& m) { m.Name = 400; }); }, meldegeld, "Namen.DAT"},
        {"Meldegeld: Schwimmer eines Vereins hinter Vereine.Dat",
         [](Jahrgangsmeet& f) {
             const int p = f.meet().eventFile<Meldesatz>(wkdateien::Meldung, f.wk).read(f.alt).Name;
             Namensatz n = f.meet().namenDatei().read(p);
             n.Verein = 77;
             f.meet().namenDatei().write(p, n);
         },
         meldegeld, "Vereine.Dat"},
        {"Meldungsliste: Listenplatz mit einer Meldung hinter Meldung.",
         [](Jahrgangsmeet& f) { schreibeMeldliste(f.meet(), f.wk, {f.alt, 40, f.jung}); },
         [](Jahrgangsmeet& f) {
             GespeicherteJahrgangsgruppen fragen(f.meet());
             ExportMeldungslisteTXT(f.meet(), f.optionen(), fragen, f.b.dataFolder() + QStringLiteral("ml.txt"), false);
         },
         "Meldung.001"},
    };
    for (const Fall& c : faelle) {
        test::ScriptedMessages msgs;
        Jahrgangsmeet f;
        c.schaden(f);
        try {
            c.lauf(f);
            ADD_FAILURE() << c.name << ": kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromLatin1(c.datei))) << c.name << ": " << e.meldung().toStdString();
        }
    }
}
