// The work files of one entry correction or one open heat in the meet's TEMP
// folder, all named by one base name ("W001L002", or "W000Lnnn" for an entry
// without a heat): <name>.STF holds the relay legs handed over and is at the same
// time the heat lock of the times entry, <name>.OAD the corrected entry,
// <name>.OPT the dialogs' working copy of the legs.
//
// The .STF file is created exclusively, so two workstations can never both take
// the same heat; the object removes the files again on every way out.
#pragma once

#include "meet.h"

namespace wellar {

// "W" + event + "L" + heat, three digits each.
QString sperrdateiname(int event, int heat);
// "W" + event + ("B" lane by lane, else "L") + position, three digits each.
QString uebersichtsname(int event, int pos, bool bahnweise);

inline const QString kMeldungGesperrt = QStringLiteral(
    "Diese Meldung wird von einem anderen Anwender benutzt !\n\nMeldung ist derzeit gesperrt");
inline const QString kLaufGesperrt =
    QStringLiteral("Dieser Lauf wird von einem anderen Anwender benutzt !\n\nLauf ist derzeit gesperrt.");

class Laufsperre {
public:
    explicit Laufsperre(const Meet& meet) : meet_(meet) {}
    ~Laufsperre();
    Laufsperre(const Laufsperre&) = delete;
    Laufsperre& operator=(const Laufsperre&) = delete;

    // Takes the heat's lock, writing `stf` as the content of the .STF file. False
    // when the file exists already (in any spelling) or a lane of the event is
    // locked lane by lane ("W<eee>B*.STF"): the heat is in use elsewhere.
    bool nimmLauf(int event, int heat, const QByteArray& stf = QByteArray());
    // The same for the times entry: heat `pos` of the event, or with `bahnweise`
    // lane `pos` across all heats ("W001B004"), refused while a lock of the other
    // kind exists for the event. The own file is created first and the other kind
    // looked for afterwards; two workstations racing never both win (a tie is
    // broken by a short random pause, a few tries at most).
    bool nimmUebersicht(int event, int pos, bool bahnweise, const QByteArray& stf = QByteArray());
    // Whether nimmUebersicht would be refused now; creates nothing.
    static bool uebersichtBelegt(const Meet& meet, int event, int pos, bool bahnweise);
    // Takes the first free "W000Lnnn" (nnn from 001); false when all are in use.
    bool nimmFrei(const QByteArray& stf = QByteArray());

    bool gehalten() const { return !name_.isEmpty(); }
    // Base name of the work files ("Sperrdateiname").
    const QString& name() const { return name_; }
    // Path of the work file with this extension ("STF", "OAD", "OPT").
    QString pfad(const QString& endung) const;

    // Erases the three work files. A .OAD that cannot be erased throws MeetIoError
    // (after the other two are gone); missing files are fine.
    void gibFrei();

private:
    bool nimm(const QString& name, const QByteArray& stf);

    const Meet& meet_;
    QString ordner_;
    QString name_;
};

} // namespace wellar
