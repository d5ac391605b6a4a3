#include "handicapzuordnung.h"

namespace wellar {

QString handicapZuordnungText(const HandicapSlots& s) {
    auto teil = [](QChar b, int n) { return QString(b) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) + QStringLiteral("     "); };
    return teil(u'F', s.frei) + teil(u'B', s.brust) + teil(u'M', s.lagen);
}

bool handicapSlotsGueltig(const HandicapSlots& s) {
    return s.frei > 0 && s.brust > 0 && s.lagen > 0 && s.frei != s.brust && s.frei != s.lagen && s.brust != s.lagen;
}

bool handicapZuordnungVollstaendig(const QString& text) {
    return text.contains(u'F') && text.contains(u'B') && text.contains(u'M') && handicapSlotsGueltig(handicapSlots(text));
}

int handicapSlot(const QString& text, QChar buchstabe) {
    const int i = int(text.indexOf(buchstabe));
    if (i < 0) return -1;
    bool ok = false;
    const int n = text.mid(i + 1, 2).trimmed().toInt(&ok);
    return ok ? n : -1;
}

HandicapSlots handicapSlots(const QString& text) {
    return {qMax(0, handicapSlot(text, u'F')), qMax(0, handicapSlot(text, u'B')), qMax(0, handicapSlot(text, u'M'))};
}

} // namespace wellar
