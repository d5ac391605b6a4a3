#include "vereinsnamen.h"

#include "texte.h"

namespace wellar {

namespace {

QString mitSgSchluessel(const Vereinssatz& v, const QString& name) {
    const QString sg = TrimBlanks(v.SGSchluessel.text());
    return TrimBlanks(name) + (sg.isEmpty() ? QString() : QStringLiteral(" [") + sg + u']');
}

} // namespace

QString vereinLang(const Vereinssatz& v) { return mitSgSchluessel(v, v.Langname.text()); }
QString vereinKurz(const Vereinssatz& v) { return mitSgSchluessel(v, v.Bezeichnung.text()); }

} // namespace wellar
