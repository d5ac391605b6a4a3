// Many changed records of one record file written in one access.
#pragma once

#include "recordfile.h"

#include <utility>
#include <vector>

namespace wellar {

// Writes each record in place with one positioned write of the whole record, as
// RawRecordFile::writeRaw does, but opens the file once for all of them. Each record
// number may be at most the record count at its turn (writing there appends).
void schreibeSaetzeRaw(const RawRecordFile& datei, const std::vector<std::pair<qint64, QByteArray>>& saetze);

template <typename R>
void schreibeSaetze(const RecordFile<R>& datei, const std::vector<std::pair<qint64, R>>& saetze) {
    std::vector<std::pair<qint64, QByteArray>> roh;
    roh.reserve(saetze.size());
    for (const auto& [n, r] : saetze) roh.emplace_back(n, recordBytes(r));
    schreibeSaetzeRaw(datei, roh);
}

} // namespace wellar
