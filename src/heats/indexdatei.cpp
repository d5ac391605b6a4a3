#include "indexdatei.h"

#include "lesepuffer.h"
#include "satzvergabe.h"

#include <optional>

namespace wellar {

void ersetzeIndexdatei(const RecordFile<IndexSatz>& datei, std::vector<IndexSatz> neu, const RecordFile<Meldesatz>* meldungen) {
    datei.createIfMissing();
    // A sort's or seeding's whole list, rebuilt under the file's lock.
    baueDateiNeu(datei, [&](const std::vector<IndexSatz>&) -> std::optional<std::vector<IndexSatz>> {
        if (meldungen && meldungen->exists()) {
            const Lesepufferpause frisch;
            const std::vector<Meldesatz> alle = meldungen->readAll();
            std::vector<IndexSatz> bleiben;
            bleiben.reserve(neu.size());
            for (size_t i = 0; i < neu.size(); ++i) {
                const size_t n = uint16_t(neu[i]);
                if (i > 0 && n != 0 && (n >= alle.size() || alle[n].Status.code() <= 31)) continue;
                bleiben.push_back(neu[i]);
            }
            neu.swap(bleiben);
        }
        return neu;
    });
}

bool leereIndexdatei(const RecordFile<IndexSatz>& datei) {
    datei.createIfMissing();
    bool hatte = false;
    baueDateiNeu(datei, [&](const std::vector<IndexSatz>& jetzt) -> std::optional<std::vector<IndexSatz>> {
        hatte = jetzt.size() > 1;
        return std::vector<IndexSatz>{U16(0)};
    });
    return hatte;
}

} // namespace wellar
