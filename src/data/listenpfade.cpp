#include "listenpfade.h"

#include "meet.h"
#include "paths.h"

#include <QDir>
#include <QRegularExpression>

namespace wellar {

int veranPosition(const QString& eintrag) {
    static const QRegularExpression re(QStringLiteral("(^|[\\\\/:])(VERAN[\\\\/])"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(eintrag);
    return m.hasMatch() ? int(m.capturedStart(2)) : -1;
}

QString RerootListPath(const ProgramContext& ctx, const QString& eintrag) {
    if (eintrag == kNichtAusgewaehlt) return eintrag;
    const int p = veranPosition(eintrag);
    if (p < 0) return eintrag;
    return resolvePath(joinPath(ctx.dataFolder, eintrag.mid(p)));
}

QString nutzbarerListenpfad(const ProgramContext& ctx, const QString& eintrag) {
    if (eintrag == kNichtAusgewaehlt || veranPosition(eintrag) < 0) return QString();
    const QString pfad = RerootListPath(ctx, eintrag);
    // "..\" in a stored link must not lead out of the data folder.
    if (!isInsideFolder(ctx.dataFolder, pfad)) return QString();
    return pfad;
}

QString gespeicherterListenpfad(const ProgramContext& ctx, const QString& pfad) {
    const QString daten = QDir::cleanPath(withSlash(ctx.dataFolder)) + QLatin1Char('/');
    const QString p = QDir::cleanPath(QString(pfad).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!p.startsWith(daten)) return QString();
    QString rest = p.mid(daten.size());
    if (veranPosition(rest) != 0) return QString();
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral(":\\") + rest;
}

} // namespace wellar
