#include "satzbenennung.h"

#include "texte.h"

namespace wellar {

namespace {

// Record `nr` of `datei`, or nothing when it lies beyond the file or cannot be read:
// a message is shown all the same.
template <typename R>
std::optional<R> lesbar(const RecordFile<R>& datei, int nr) {
    try {
        if (nr < 0 || !datei.exists() || nr >= datei.count()) return std::nullopt;
        return datei.read(nr);
    } catch (const MeetIoError&) {
        return std::nullopt;
    }
}

} // namespace

QString benennePerson(const Namensatz& person) {
    const QString vorname = TrimBlanks(person.Vorname.text());
    const QString name = TrimBlanks(person.Familienname.text());
    return vorname.isEmpty() ? name : vorname + u' ' + name;
}

QString benennePerson(const Meet& meet, int nr) {
    const std::optional<Namensatz> p = lesbar(meet.namenDatei(), nr);
    return p ? benennePerson(*p) : QStringLiteral("Name Nr. %1").arg(nr);
}

QString benenneWettkampf(int wk, const WkTitelSatz& w) {
    const QString nummer = TrimBlanks(w.WkNrAlpha.text());
    return QStringLiteral("WK ") + (nummer.isEmpty() ? QString::number(wk) : nummer) + QStringLiteral(" (") +
           TrimBlanks(w.Name.text()) + u')';
}

QString benenneWettkampf(const Meet& meet, int wk) {
    const std::optional<WkTitelSatz> w = lesbar(meet.wkTitelDatei(), wk);
    return w ? benenneWettkampf(wk, *w) : QStringLiteral("WK %1").arg(wk);
}

QString benenneMeldung(const Meet& meet, int wk, const Meldesatz& meldung) {
    const std::optional<WkTitelSatz> w = lesbar(meet.wkTitelDatei(), wk);
    const QString nummer = w ? TrimBlanks(w->WkNrAlpha.text()) : QString();
    return benennePerson(meet, meldung.Name) + QStringLiteral(", WK ") + (nummer.isEmpty() ? QString::number(wk) : nummer);
}

QString benenneVerein(const Vereinssatz& verein) {
    return TrimBlanks(TrimBlanks(verein.Bezeichnung.text()) + u' ' + TrimBlanks(verein.SGSchluessel.text()));
}

QString benenneKampfrichter(const Meet& meet, const Kampfrichtersatz& kampfrichter) {
    const QString name = TrimBlanks(kampfrichter.Name.text());
    const std::optional<Vereinssatz> v = kampfrichter.Verein > 0 ? lesbar(meet.vereineDatei(), kampfrichter.Verein)
                                                                 : std::nullopt;
    return v ? name + QStringLiteral(" (") + benenneVerein(*v) + u')' : name;
}

QString benenneKampfrichter(const Meet& meet, int nr) {
    const std::optional<Kampfrichtersatz> k = lesbar(meet.kariDatei(), nr);
    return k ? benenneKampfrichter(meet, *k) : QStringLiteral("Kampfrichter Nr. %1").arg(nr);
}

} // namespace wellar
