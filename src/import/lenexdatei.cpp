#include "lenexdatei.h"

#include "platform/ziparchiv.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace wellar {

namespace {

constexpr qint64 kHoechstgroesse = qint64(256) * 1024 * 1024;

QString endung(const QString& pfad) { return QFileInfo(pfad).suffix().toLower(); }

[[noreturn]] void ablehnen(const QString& text) {
    throw LenexFehler(0, text + QStringLiteral("\n\nDer Import wird abgebrochen."));
}

} // namespace

bool istLenexEndung(const QString& pfad) {
    const QString e = endung(pfad);
    return e == u"lef" || e == u"lxf" || e == u"zip";
}

LenexDokument ladeLenexDatei(const QString& pfad, ImportFrager& frager) {
    const QString e = endung(pfad);
    if (e == u"lef") return liesLenexDatei(pfad);
    if (e != u"lxf" && e != u"zip") ablehnen(QStringLiteral("Die Datei\n%1\nist keine LENEX-Datei (.lef, .lxf, .zip).").arg(pfad));

    QList<zip::Eintrag> eintraege;
    QString fehler;
    if (!zip::listeEintraege(pfad, eintraege, &fehler))
        ablehnen(QStringLiteral("Das Archiv\n%1\nkann nicht gelesen werden:\n%2").arg(pfad, fehler));
    QStringList kandidaten;
    for (const zip::Eintrag& z : eintraege) {
        const QString name = zip::sichererName(z.name);
        if (z.ordner || z.symlink || name.isEmpty() || name.contains(u'/')) continue;
        if (endung(name) == u"lef") kandidaten << name;
    }
    if (kandidaten.isEmpty()) ablehnen(QStringLiteral("Das Archiv\n%1\nenthält keine LENEX-Datei (.lef).").arg(pfad));
    int wahl = kandidaten.size() == 1 ? 0 : frager.archivDatei(kandidaten);
    if (wahl < 0 || wahl >= kandidaten.size()) return {};
    const QString gewaehlt = kandidaten.at(wahl);

    QTemporaryDir ordner;
    if (!ordner.isValid()) ablehnen(QStringLiteral("Es kann kein temporärer Ordner zum Entpacken angelegt werden."));
    zip::EntpackOptionen opt;
    opt.maxGesamtgroesse = kHoechstgroesse;
    opt.auslassen = [&](const QString& rel) { return rel != gewaehlt; };
    if (!zip::entpacke(pfad, ordner.path(), opt, &fehler))
        ablehnen(QStringLiteral("Das Archiv\n%1\nkann nicht entpackt werden:\n%2").arg(pfad, fehler));
    return liesLenexDatei(ordner.filePath(gewaehlt));
}

} // namespace wellar
