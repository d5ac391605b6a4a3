// After participants, deletions or entry times were taken over into events: the
// offer to sort their entry lists and then their start lists.
#pragma once

#include <functional>

namespace wellar {

struct Sortierangebot {
    // Runs the entry-list sort; true when its sort dialog ended with OK.
    std::function<bool()> meldungslisteSortieren;
    // Runs the start-list sort.
    std::function<void()> meldeergebnisSortieren;
    // Enables the main window and lets pending messages run.
    std::function<void()> fensterFrei;
};

void OfferEntryListSort(const Sortierangebot& angebot);

class TForm1;
// The offer with the main window's sort commands.
void OfferEntryListSort(TForm1& f);

} // namespace wellar
