// Scripted answers for ZeigeMeldung in tests: every message that would be shown is
// recorded; answers come from a queue, or the preset answer when the queue is empty.
#pragma once

#include "hinweis.h"
#include "satzrueckschrieb.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace wellar::test {

// The fixed part of every refused write-back's message, before what it names.
inline QString kopfSatzInzwischenGeaendert() { return textSatzInzwischenGeaendert(QString()); }

class ScriptedMessages : public MeldungsAnzeige {
public:
    ScriptedMessages() : previous_(meldungsAnzeige()), previousLevel_(meldungsStufe()) {
        setMeldungsAnzeige(this);
        setMeldungsStufe(0);
    }
    ~ScriptedMessages() override {
        setMeldungsAnzeige(previous_);
        setMeldungsStufe(previousLevel_);
    }
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    // Queues the answer for the next shown message.
    void answer(int result) { answers_.push_back(result); }

    int zeige(const Meldung& m) override {
        shown.push_back(m);
        // Every refused write-back a test meets names what was not written: the user
        // must see which of the changes is missing.
        const QString kopf = kopfSatzInzwischenGeaendert();
        if (const qsizetype i = m.text.indexOf(kopf); i >= 0 && m.text.mid(i + kopf.size()).trimmed().isEmpty())
            ADD_FAILURE() << "Abweisung ohne den Datensatz zu nennen: " << m.text.toStdString();
        if (beimZeigen) beimZeigen(m);
        if (answers_.empty()) return m.vorgabe;
        const int r = answers_.front();
        answers_.pop_front();
        return r;
    }

    bool anyContains(const QString& part) const {
        for (const auto& m : shown)
            if (m.text.contains(part)) return true;
        return false;
    }

    std::vector<Meldung> shown;
    // Runs while a message is on screen (another station acting during a question).
    std::function<void(const Meldung&)> beimZeigen;

private:
    std::deque<int> answers_;
    MeldungsAnzeige* previous_;
    int16_t previousLevel_;
};

} // namespace wellar::test
