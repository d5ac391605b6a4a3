#include "vereinsdateiname.h"

#include "dsvkopf.h"
#include "records.h"
#include "texte.h"

namespace wellar {

QString Vereinsdateiname(const QString& langname, const QString& sgSchluessel) {
    QString name = TrimBlanks(langname) + TrimBlanks(sgSchluessel);
    ReplaceUmlautsInPlace(name);
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char('_');
    // "." and ".." alone would name a folder.
    if (name == QStringLiteral(".") || name == QStringLiteral("..")) name = QStringLiteral("_");
    return name;
}

QString Vereinsdateiname(const Vereinssatz& verein) {
    // A club without a long name would give every such club the same empty name.
    const QString name = verein.Langname.trimmed().isEmpty() ? verein.Bezeichnung.text() : verein.Langname.text();
    return Vereinsdateiname(name, verein.SGSchluessel.text());
}

} // namespace wellar
