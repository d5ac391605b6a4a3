#include "sperrdateien.h"

#include "dateianlage.h"
#include "paths.h"

#include <QRegularExpression>

namespace wellar {

namespace {

// The kinds' names joined into one expression, checked once per name of an archive.
const QRegularExpression& alleArten() {
    static const QRegularExpression muster = [] {
        QStringList teile;
        for (const Sperrdateiart& a : sperrdateiarten()) teile << QStringLiteral("(?:") + a.muster + QLatin1Char(')');
        return QRegularExpression(QStringLiteral("^TEMP/(?:") + teile.join(QLatin1Char('|')) + QStringLiteral(")$"),
                                  QRegularExpression::CaseInsensitiveOption);
    }();
    return muster;
}

} // namespace

namespace sperrdateien {

QString clientmarker(int nummer) { return QStringLiteral("Client.") + dreistellig(nummer); }

QString laufdatei(const QString& basis, const QString& endung) { return basis + QLatin1Char('.') + endung; }

QString sondertextsperreBeiseite(int client) { return Sondertexte + QLatin1Char('.') + dreistellig(client); }

} // namespace sperrdateien

const std::vector<Sperrdateiart>& sperrdateiarten() {
    namespace s = sperrdateien;
    const auto genau = [](const QString& name) { return QRegularExpression::escape(name); };
    static const std::vector<Sperrdateiart> arten{
        {QStringLiteral("Veranstaltungssperre"), genau(s::Meetsperre), s::Meetsperre},
        {QStringLiteral("Arbeitsplatzmarke"), QStringLiteral("Client\\.\\d{3}"), s::clientmarker(7)},
        {QStringLiteral("Laufsperre und ihre Arbeitsdateien"), QStringLiteral("W\\d{3}[LB]\\d{3}\\.(?:STF|OAD|OPT)"),
         s::laufdatei(QStringLiteral("W001L002"), QStringLiteral("STF"))},
        {QStringLiteral("Sortiersperre der Meldeliste"), genau(s::SortierungMeldeliste), s::SortierungMeldeliste},
        {QStringLiteral("Sortiersperre des Protokolls"), genau(s::SortierungProtokoll), s::SortierungProtokoll},
        {QStringLiteral("Sondertextsperre"), genau(s::Sondertexte) + QStringLiteral("(?:\\.\\d{3})?"),
         s::sondertextsperreBeiseite(3)},
        {QStringLiteral("Siegerehrungssperre"), genau(s::Siegerehrung), s::Siegerehrung},
    };
    return arten;
}

bool istSperrOderMarkerdatei(const QString& relName) {
    QString n = relName;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return alleArten().match(n).hasMatch();
}

bool istSitzungsdatei(const QString& relName) {
    QString n = relName;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression direktInTemp(QStringLiteral("^TEMP/[^/]+$"), QRegularExpression::CaseInsensitiveOption);
    return direktInTemp.match(n).hasMatch() || istAnlagedatei(n);
}

} // namespace wellar
