// Changes of files through the record file layer: every write of a file's bytes, its
// creation, cut and removal names the file to a watch (the tests that find every user
// action changing several record files). An operation over several files
// (mehrdateienvorgang.h) goes around this layer: what the watch hears changed outside
// a note.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace wellar {

// Work that changes several record files outside an operation over several files
// declares, while it runs, why each part of it done alone leaves the meet whole (the
// records a later part names are written first, each part is a record of its own the
// user may change alone, ...). A watch finds the declaration with each change.
class TeileEinzelnGanz {
public:
    explicit TeileEinzelnGanz(const QString& grund);
    ~TeileEinzelnGanz();
    TeileEinzelnGanz(const TeileEinzelnGanz&) = delete;
    TeileEinzelnGanz& operator=(const TeileEinzelnGanz&) = delete;
    // The declarations in force on this thread, the innermost last.
    static QStringList aktive();
};

struct Dateiaenderung {
    QString pfad;              // as the file was bound
    QStringList erklaerungen;  // TeileEinzelnGanz in force
};

// The record file layer calls it before each change of a file, on the thread that
// makes it.
void meldeDateiaenderung(const QString& pfad);

// Tests: called with each change, on the thread that makes it.
std::function<void(const Dateiaenderung&)>& dateiaenderungsHaken();

} // namespace wellar
