// Small helpers the opening's data check and its damage report share: the error box of
// the data check, the whole records of a file as it lies, a relay entry's legs beyond
// its leg file, and the record numbers of a report line.
#pragma once

#include "hinweis.h"
#include "meet.h"
#include "staffelbeine.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace wellar::pruefhilfen {

inline void fehler(const QString& text, bool ton) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, ton); }

// The whole records of a file as it lies on the disk: the records before a cut one
// (which the damage check names), none when the file is missing. `abgeschnitten` is
// set when a cut record follows them.
template <typename R>
std::vector<R> ganzeSaetze(const RecordFile<R>& f, bool* abgeschnitten = nullptr) {
    const QFileInfo info(f.diskPath());
    if (abgeschnitten) *abgeschnitten = info.isFile() && info.size() % qint64(sizeof(R)) != 0;
    return f.readWholeRecords();
}

// Whether the entry has legs of which some lie beyond the leg file: it names records
// the file does not hold.
inline bool beineHinterDemDateiende(const Staffelbeine& beine, const Meldesatz& m) {
    return uint16_t(m.StaffelAbNr) != 0 && beine.teilnehmer() > 0 && int(beine.vorhandeneVon(m).size()) < beine.teilnehmer();
}

// Record numbers for a report line: the first ten, then how many more.
inline QString satzListe(const QList<qint64>& nummern) {
    QStringList t;
    for (qsizetype i = 0; i < nummern.size() && i < 10; ++i) t << QString::number(nummern[i]);
    QString text = t.join(QStringLiteral(", "));
    if (nummern.size() > 10) text += QStringLiteral(" und %1 weitere").arg(nummern.size() - 10);
    return text;
}

} // namespace wellar::pruefhilfen
