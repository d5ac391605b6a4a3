// Records that are damage rather than data.
#pragma once

#include <algorithm>
#include <cstdint>

namespace wellar {

// A record made only of bytes FF: what a crash or a faulty copy leaves, never a record
// the programs write. Repairs leave such a record as it lies, so the damage check at
// the next opening names it again.
template <typename R>
bool nurBytesFF(const R& r) {
    const auto* p = reinterpret_cast<const uint8_t*>(&r);
    return std::all_of(p, p + sizeof(R), [](uint8_t b) { return b == 0xFF; });
}

// A record made only of zero bytes: what a file extended by a faulty copy holds where
// the programs write a record 0 template or a blank record (status 31).
template <typename R>
bool nurNullbytes(const R& r) {
    const auto* p = reinterpret_cast<const uint8_t*>(&r);
    return std::all_of(p, p + sizeof(R), [](uint8_t b) { return b == 0; });
}

} // namespace wellar
