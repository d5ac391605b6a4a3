// Opens of files through the record file layer, counted per file: the tests and the
// benchmark read them to pin how often a run opens a meet's files (a run over many
// records reads a file once, not once per record).
#pragma once

#include <QHash>
#include <QString>

namespace wellar {

// The record file layer calls it at every open of a file, on any thread.
void zaehleDateioeffnung(const QString& pfad);

// The opens from its construction on.
class Dateioeffnungen {
public:
    Dateioeffnungen();
    // Per file name (the last part of the path as the file was bound), all folders together.
    QHash<QString, qint64> proDatei() const;
    // Of one file name, without regard to case.
    qint64 von(const QString& dateiname) const;
    qint64 gesamt() const;
    // The file names opened more often than `hoechstens`, with their counts, for a
    // test's message ("WkTitel.Dat (12), Veranst.Opt (3)").
    QString oefterAls(qint64 hoechstens) const;

private:
    QHash<QString, qint64> start_;
};

} // namespace wellar
