// Records of a file read whole, addressed by number: a number beyond the file is a
// file error (a file cut short by a crash during a write, or a stale link), never an
// empty record that an output would print as a blank line.
#pragma once

#include "recordfile.h"

#include <vector>

namespace wellar {

inline MeetIoError hinterDemDateiende(const QString& path, qint64 n) {
    return MeetIoError(path, QStringLiteral("Lesen hinter dem Dateiende (Satz %1)").arg(n));
}

// Record n of a file read whole into `records`; n beyond the file throws.
template <typename R>
const R& satzAus(const std::vector<R>& records, qint64 n, const QString& path) {
    if (n < 0 || n >= qint64(records.size())) throw hinterDemDateiende(path, n);
    return records[size_t(n)];
}

} // namespace wellar
