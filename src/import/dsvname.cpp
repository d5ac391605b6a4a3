#include "dsvname.h"

#include "eingabe.h"
#include "texte.h"

namespace wellar {

DsvName zerlegeDsvName(const QString& feld) {
    QString name = feld, zusatz;
    const qsizetype raute = name.indexOf(u'#');
    if (raute >= 0) {
        const QString vorn = name.left(raute);
        const qsizetype komma = vorn.indexOf(u',');
        if (komma >= 0) {
            zusatz = TrimBlanks(vorn.mid(komma + 1));
            name = vorn.left(komma + 1) + name.mid(raute + 1);
        } else {
            zusatz = TrimBlanks(vorn);
            name = name.mid(raute + 1);
        }
    }
    const qsizetype komma = name.indexOf(u',');
    DsvName n;
    n.familienname = RemoveForbiddenCharacters(komma < 0 ? QString() : TrimBlanks(name.left(komma)).left(25));
    n.vorname = RemoveForbiddenCharacters(TrimBlanks(komma < 0 ? name : name.mid(komma + 1)).left(25));
    n.zusatz = zusatz.left(10);
    return n;
}

} // namespace wellar
