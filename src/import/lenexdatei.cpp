#include "lenexdatei.h"

#include <QFileInfo>

namespace wellar {

bool istLenexEndung(const QString& pfad) { return QFileInfo(pfad).suffix().toLower() == u"lef"; }

LenexDokument ladeLenexDatei(const QString& pfad) {
    if (!istLenexEndung(pfad))
        throw LenexFehler(0, QStringLiteral("Die Datei\n%1\nist keine LENEX-Datei (.lef).\n\nDer Import wird abgebrochen.").arg(pfad));
    return liesLenexDatei(pfad);
}

} // namespace wellar
