// Another station of the meet entering swimmers and their starts while the test runs
// lists, exports or checks: a child process, as a second workstation is one.
#pragma once

#include "eintraege.h"
#include "kindprozesse.h"
#include "meet.h"
#include "satzvergabe.h"

#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace wellar::test {

class Eintragestation {
public:
    // Starts entering at once: swimmer j ("Neu<j>", a copy of person record `vorlage`
    // of the club) and then her start in event wettkaempfe[j % size], one swimmer about
    // every millisecond (faster than anyone types), `anzahl` of them.
    Eintragestation(Meet& meet, int vorlage, const std::vector<int>& wettkaempfe, int anzahl) {
        pid_ = kindprozess();
        if (pid_ != 0) return;
        try {
            for (int j = 0; j < anzahl; ++j) {
                const int person = int(haengeSatzAn(meet.namenDatei(), [&](qint64 nr) {
                    Namensatz n = meet.namenDatei().read(vorlage);
                    n.SatzNr = uint16_t(nr);
                    n.Familienname.set(QStringLiteral("Neu%1").arg(j));
                    return n;
                }));
                AddEntry(meet, false, wettkaempfe[size_t(j) % wettkaempfe.size()], person, QStringLiteral(" 1:00,00"), false,
                         false, false);
                usleep(1000);
            }
        } catch (...) {
            _exit(99);
        }
        _exit(0);
    }
    ~Eintragestation() {
        if (laeuft()) waitpid(pid_, &status_, 0);
    }
    Eintragestation(const Eintragestation&) = delete;
    Eintragestation& operator=(const Eintragestation&) = delete;

    // Whether it is still entering.
    bool laeuft() {
        if (fertig_) return false;
        fertig_ = waitpid(pid_, &status_, WNOHANG) != 0;
        return !fertig_;
    }
    // Waits until it is done; true when it entered everything.
    bool fertig() {
        if (!fertig_) waitpid(pid_, &status_, 0);
        fertig_ = true;
        return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool fertig_ = false;
};

} // namespace wellar::test
