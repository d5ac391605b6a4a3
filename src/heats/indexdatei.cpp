#include "indexdatei.h"

#include "lesepuffer.h"
#include "satzvergabe.h"

namespace wellar {

void ersetzeIndexdatei(const RecordFile<IndexSatz>& datei, std::vector<IndexSatz> neu, const RecordFile<Meldesatz>* meldungen) {
    datei.createIfMissing();
    unterSatzsperre(datei, [&](const QByteArray& jetzt, const Schreibrecht& recht) {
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
        if (RecordFile<IndexSatz>::join(neu) != jetzt) datei.replaceAllMitRecht(recht, neu);
    });
}

bool leereIndexdatei(const RecordFile<IndexSatz>& datei) {
    datei.createIfMissing();
    bool hatte = false;
    unterSatzsperre(datei, [&](const QByteArray& jetzt, const Schreibrecht& recht) {
        hatte = jetzt.size() > qint64(sizeof(IndexSatz));
        const std::vector<IndexSatz> leer{U16(0)};
        if (RecordFile<IndexSatz>::join(leer) != jetzt) datei.replaceAllMitRecht(recht, leer);
    });
    return hatte;
}

} // namespace wellar
