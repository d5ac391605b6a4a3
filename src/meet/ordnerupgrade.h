// Bringing meet folders of older program versions to the current record layouts.
//
// Two stages run one after the other on every meet folder while the meet list is
// built: the first takes the folder from data version 4000 (title record of 614 or
// 912 bytes) to 5603, the second from there to 51001. Every step belongs to one data
// version and runs when the folder lies below it.
//
// A step never changes a file in place: it writes each new file beside the old one
// ("<name>.~upg"), then a commit marker "~upgrade.<step>" listing them, renames the
// copies over the originals (the title with its raised data version among them) and
// removes the marker. A restart that finds a marker finishes its renames; copies
// without a marker are thrown away and the step starts again from the untouched
// originals. So a crash or a full disk never loses a file and no step runs twice.
#pragma once

#include <QString>

#include <functional>

namespace wellar::meet {

// Data version the upgrades end at; meets made now carry 51002.
inline constexpr int kUpgradeZiel = 51001;

// The update notes asked of the office ("Update-Meldungen").
class UpgradeHinweise {
public:
    virtual ~UpgradeHinweise() = default;
    // One two-line note about the meet in folder `ordner`.
    virtual void PrintUpgradeNote(const QString& ordner, const QString& zeile) = 0;
    // After the last folder of a list build.
    virtual void beenden() {}
};

struct UpgradeUmgebung {
    QString programmOrdner;  // the program folder (obsolete files are deleted there)
    QString veranOrdner;     // VERAN of the data folder (template files)
    UpgradeHinweise* hinweise = nullptr;
    // Shows the step about to run (the list's progress box).
    std::function<void(int schritt)> schrittAnzeige;
    // Test hook: called before the k-th rename (from 1) of a step's commit; a throw
    // there stands for a crash in the middle of the commit.
    std::function<void(int schritt, int k)> vorUmbenennen;
};

// The first stage on the meet folder at `pfad` named `ordner` (shown in messages).
// Also keeps the tips file complete and deletes obsolete program files. File errors
// throw MeetIoError; the data version then names the last completed step.
void UpgradeMeetFolder(const UpgradeUmgebung& u, const QString& pfad, const QString& ordner);
// The second stage.
void UpgradeMeetFiles(const UpgradeUmgebung& u, const QString& pfad, const QString& ordner);

// Finishes or throws away a step cut off by a crash (both stages call it first).
void beendeUnterbrochenenSchritt(const QString& pfad);

} // namespace wellar::meet
