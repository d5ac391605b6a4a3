// Per-record tables of a run over a folder that other stations change: a table
// built from the records read at the run's start grows when the run meets a record
// added since, instead of being indexed past its end.
#pragma once

#include "satzzugriff.h"

#include <vector>

namespace wellar {

// Entry n of a run's per-record table of `path` (one entry per record, made at the
// run's start). A number beyond the table is looked up through the door: another
// station may have added the record since, so the table grows to it, each new entry
// made by `mache(record, number)`. Only a number beyond the file throws.
template <typename R, typename T, typename Mache>
T& wachsendeTabelle(std::vector<T>& tabelle, qint64 n, const QString& path, Mache&& mache) {
    if (n < qint64(tabelle.size()) && n >= 0) return tabelle[size_t(n)];
    satzNachgelesen<R>(n, path);  // the file error for a record that does not exist
    while (qint64(tabelle.size()) <= n) {
        const qint64 k = qint64(tabelle.size());
        tabelle.push_back(mache(satzNachgelesen<R>(k, path), k));
    }
    return tabelle[size_t(n)];
}

} // namespace wellar
