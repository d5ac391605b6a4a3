// Many changed records of one record file written in one access.
#pragma once

#include "recordfile.h"

#include <utility>
#include <vector>

namespace wellar {

// Writes each record in place with one positioned write of the whole record, as
// RawRecordFile::writeRawMitRecht does, but opens the file once for all of them. Each
// record number may be at most the record count at its turn (writing there appends).
// Records written as given: only with a Satzschreibrecht (a file no other station writes,
// or a door of src/data under the record lock).
void schreibeSaetzeRaw(const Satzschreibrecht& recht, const RawRecordFile& datei,
                       const std::vector<std::pair<qint64, QByteArray>>& saetze);

template <typename R>
void schreibeSaetze(const Satzschreibrecht& recht, const RecordFile<R>& datei,
                    const std::vector<std::pair<qint64, R>>& saetze) {
    std::vector<std::pair<qint64, QByteArray>> roh;
    roh.reserve(saetze.size());
    for (const auto& [n, r] : saetze) roh.emplace_back(n, recordBytes(r));
    schreibeSaetzeRaw(recht, datei, roh);
}

} // namespace wellar
