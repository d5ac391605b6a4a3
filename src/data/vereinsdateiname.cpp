#include "vereinsdateiname.h"

#include "records.h"
#include "texte.h"

namespace wellar {

QString Vereinsdateiname(const QString& langname, const QString& sgSchluessel) {
    // Only letters, digits and '_': no separator, dot or control character can lead
    // the name into another folder.
    return ReplaceUmlauts(TrimBlanks(langname) + TrimBlanks(sgSchluessel));
}

QString Vereinsdateiname(const Vereinssatz& verein) {
    // A club without a long name would give every such club the same empty name.
    const QString name = verein.Langname.trimmed().isEmpty() ? verein.Bezeichnung.text() : verein.Langname.text();
    return Vereinsdateiname(name, verein.SGSchluessel.text());
}

} // namespace wellar
