// Shared helpers of the announcer tests: a recorded list run and text lookups.
#pragma once

#include "announcer/ansagerseiten.h"

#include "meetbuilder.h"

#include <QString>

#include <memory>
#include <optional>

namespace wellar::test {

// One recorded list: the kit, the recording store, and the list drawn by the runner.
struct AnsagerLauf {
    explicit AnsagerLauf(Meet& meet) : kit(meet) {}
    Druckkit kit;
    AnnouncerAufzeichnung seiten;
    int seitenzahl = 0;
    int zeichne(Meet& meet, AnnouncerOptions& opt, AnnouncerFragen* fragen = nullptr) {
        seitenzahl = ListeSchreiben(meet, kit, seiten, opt, fragen);
        return seitenzahl;
    }
    const Aufzeichnungsflaeche& a() const { return seiten.aufzeichnung(); }
    // The first visible text on page `seite` (0: any) that equals `text`.
    std::optional<Aufzeichnungselement> finde(const QString& text, int seite = 0) const {
        for (const Aufzeichnungselement& e : a().elemente())
            if (e.art == Aufzeichnungselement::Art::Text && e.text == text && (seite == 0 || e.seite == seite)) return e;
        return std::nullopt;
    }
    int zaehle(const QString& text) const {
        int n = 0;
        for (const Aufzeichnungselement& e : a().elemente())
            if (e.art == Aufzeichnungselement::Art::Text && e.text == text) ++n;
        return n;
    }
    QString seite(int n) const { return a().seitenText(n); }
};

// Scripted heat count of the event-without-heats question.
struct FesteLaufzahl : AnnouncerFragen {
    int antwort = 0;
    int gefragt = 0;
    int AskHeatCountWithoutHeats(const QString&) override {
        ++gefragt;
        return antwort;
    }
};

} // namespace wellar::test
