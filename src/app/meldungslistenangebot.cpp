#include "meldungslistenangebot.h"

#include "hauptfenster.h"
#include "hinweis.h"

#include <QCoreApplication>

namespace wellar {

namespace {

// Not shown (message level Profi) counts as "Ja".
bool sortierfrage(const QString& liste) {
    return ZeigeMeldung(QStringLiteral("Möchten Sie jetzt\n") + liste +
                            QStringLiteral("\n\nfür   d i e s e   WK-Nummern\nsortieren ?"),
                        2, 1, skJa, skNein, 0, 0, 'C', 2, mrJa, false) == mrJa;
}

} // namespace

void OfferEntryListSort(const Sortierangebot& angebot) {
    const bool sortieren = sortierfrage(QStringLiteral("die Meldungsliste"));
    if (angebot.fensterFrei) angebot.fensterFrei();
    if (!sortieren || !angebot.meldungslisteSortieren) return;
    if (angebot.meldungslisteSortieren() && sortierfrage(QStringLiteral("das Meldeergebnis")) &&
        angebot.meldeergebnisSortieren)
        angebot.meldeergebnisSortieren();
}

void OfferEntryListSort(TForm1& f) {
    OfferEntryListSort(Sortierangebot{
        .meldungslisteSortieren =
            [&f] {
                // The sort command sets the flag when its dialog ended with OK.
                f.MeldungslisteSortiert = false;
                f.befehl(QStringLiteral("Meldungsliste1Click"), f.menuItem(QStringLiteral("Meldungsliste1")));
                return f.MeldungslisteSortiert;
            },
        .meldeergebnisSortieren =
            [&f] { f.befehl(QStringLiteral("Meldeergebnis1Click"), f.menuItem(QStringLiteral("Meldeergebnis1"))); },
        .fensterFrei =
            [&f] {
                f.setEnabled(true);
                QCoreApplication::processEvents();
            },
    });
}

} // namespace wellar
