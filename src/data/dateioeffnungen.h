// Opens of files through the record file layer, counted per file: the tests and the
// benchmark read them to pin how often a run opens a meet's files (a run over many
// records reads a file once, not once per record). Whole reads of a file's records are
// counted too, from the disk or from a run's copy alike: an output and its checks read
// each file once.
#pragma once

#include <QHash>
#include <QString>

namespace wellar {

// The record file layer calls it at every open of a file, on any thread.
void zaehleDateioeffnung(const QString& pfad);

// The record file layer calls it at every read of a file's records from record 0 to
// its end; counted only while a Dateilesungen lives.
void zaehleGanzeLesung(const QString& pfad);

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

    // The counts it asks (of opens, or of whole reads).
    struct Zaehlung;

protected:
    explicit Dateioeffnungen(Zaehlung& zaehlung);

private:
    Zaehlung* zaehlung_;
    QHash<QString, qint64> start_;
};

// The whole reads of files from its construction on (the same questions as of opens).
class Dateilesungen : public Dateioeffnungen {
public:
    Dateilesungen();
    ~Dateilesungen();
    Dateilesungen(const Dateilesungen&) = delete;
    Dateilesungen& operator=(const Dateilesungen&) = delete;
};

} // namespace wellar
