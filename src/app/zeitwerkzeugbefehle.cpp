#include "zeitwerkzeugbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "heats/tsortieren_me_pro.h"
#include "meet.h"
#include "protocol/protokolldruck.h"
#include "times/laufoffset.h"
#include "times/nachschwimmer.h"
#include "times/zeentscheid.h"
#include "times/zeitwerkzeuge.h"

namespace wellar {

namespace {

// One protocol run of an event after a swim-off move (the sort dialog in its
// automatic swim-off mode, without user input).
NachschwimmerSortierung sortierung(TForm1& f) {
    return [&f](Meet& meet, int wk) {
        TSortieren_Me_Pro dialog(meet, &f);
        dialog.Scalieren();
        dialog.SortierArt = 'P';
        dialog.SortiereProtokollAutomatischN = true;
        dialog.vorgabeVon = wk;
        dialog.exec();
        return dialog.SortierVorgangOK;
    };
}

} // namespace

void registriereZeitwerkzeugBefehle(TForm1& f) {
    installiereZeitwerkzeuge(f.meet());
    zeBelegDruck() = [&f] { return &f.druckauftraege(); };
    // The protocol printout moves the swim-offs of a section (it already holds its
    // own sort dialogs, so the runs go through the same automatic sort).
    protokollHaken().nachschwimmerVerschieben = [&f](int abschnitt, bool einarbeiten, bool) {
        return einarbeiten ? NachschwimmerEinarbeiten(f.meet(), &f, abschnitt, true, sortierung(f))
                           : NachschwimmerWiederherstellen(f.meet(), &f, abschnitt, true, sortierung(f));
    };

    // "Endzeiten" > "Lauf-Offset": under the exclusive lock.
    f.registriereBefehl(QStringLiteral("EndzeitenOffset1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Exklusiv;
        f.fuehreAus(art, [&f] {
            TLauf_Offset dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.exec();
        });
    });
    // "Nachschwimmer" > "einarbeiten" / "wiederherstellen": they take the meet lock themselves.
    f.registriereBefehl(QStringLiteral("NachschwimmerEinarbeiten1Click"), [&f](QObject*) {
        f.fuehreAus(Befehlsart{}, [&f] { NachschwimmerEinarbeiten(f.meet(), &f, 0, false, sortierung(f)); });
    });
    f.registriereBefehl(QStringLiteral("wiederherstellen1Click"), [&f](QObject*) {
        f.fuehreAus(Befehlsart{}, [&f] { NachschwimmerWiederherstellen(f.meet(), &f, 0, false, sortierung(f)); });
    });
}

} // namespace wellar
