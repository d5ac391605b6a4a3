#include "testzip.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <list>

namespace wellar::test {

QByteArray zipMit(const QList<QPair<QString, QByteArray>>& eintraege) {
    QTemporaryDir ordner;
    if (!ordner.isValid()) return {};
    const QString pfad = ordner.filePath(QStringLiteral("a.zip"));
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(pfad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) return {};
    std::list<QByteArray> halte;  // the buffers live until the archive is closed
    for (const auto& [name, inhalt] : eintraege) {
        halte.push_back(inhalt);
        zip_source_t* q = zip_source_buffer(za, halte.back().constData(), zip_uint64_t(halte.back().size()), 0);
        if (!q || zip_file_add(za, name.toUtf8().constData(), q, ZIP_FL_ENC_UTF_8) < 0) {
            if (q) zip_source_free(q);
            zip_discard(za);
            return {};
        }
    }
    if (zip_close(za) != 0) {
        zip_discard(za);
        return {};
    }
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace wellar::test
