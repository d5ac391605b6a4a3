#include "meldearchiv.h"

#include "importfrager.h"

#include "platform/ziparchiv.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace wellar {

namespace {

// Entry files are small; a bigger total is no club's entry archive.
constexpr qint64 kHoechstgroesse = qint64(256) * 1024 * 1024;

QString endung(const QString& pfad) { return QFileInfo(pfad).suffix().toLower(); }

bool aktuellerStandard(const QString& e) { return e == u"dsv7" || e == u"lef"; }
bool veralteterStandard(const QString& e) { return e == u"dsv6" || e == u"dsv" || e == u"txt"; }

} // namespace

bool istMeldeArchiv(const QString& pfad) {
    const QString e = endung(pfad);
    return e == u"zip" || e == u"lxf" || e == u"lfx";
}

MeldeArchivWahl entpackeMeldeDatei(const QString& archiv, ImportFrager& frager) {
    MeldeArchivWahl w;
    const QString entpackFehler = QStringLiteral("Fehler beim Entpacken der Datei !");
    QList<zip::Eintrag> eintraege;
    if (!zip::listeEintraege(archiv, eintraege)) {
        w.fehler = entpackFehler;
        return w;
    }
    QStringList kandidaten;
    int aktuell = 0, veraltet = 0;
    for (const zip::Eintrag& z : eintraege) {
        const QString name = zip::sichererName(z.name);
        if (z.ordner || z.symlink || name.isEmpty() || name.contains(u'/')) continue;
        const QString e = endung(name);
        if (aktuellerStandard(e)) ++aktuell;
        else if (veralteterStandard(e)) ++veraltet;
        else continue;
        kandidaten << name;
    }
    if (kandidaten.isEmpty()) {
        w.fehler = QStringLiteral("Keine Meldedatei gefunden !");
        return w;
    }
    QString gewaehlt;
    if (aktuell == 1 || (aktuell == 0 && veraltet == 1)) {
        for (const QString& k : kandidaten)
            if (aktuell == 0 || aktuellerStandard(endung(k))) {
                gewaehlt = k;
                break;
            }
    } else {
        const int i = frager.archivDatei(kandidaten);
        if (i < 0 || i >= kandidaten.size()) return w;  // none taken
        gewaehlt = kandidaten.at(i);
    }

    auto ordner = std::make_shared<QTemporaryDir>();
    if (!ordner->isValid()) {
        w.fehler = entpackFehler;
        return w;
    }
    zip::EntpackOptionen opt;
    opt.maxGesamtgroesse = kHoechstgroesse;
    opt.auslassen = [&](const QString& rel) { return rel != gewaehlt; };
    if (!zip::entpacke(archiv, ordner->path(), opt)) {
        w.fehler = entpackFehler;
        return w;
    }
    w.datei = ordner->filePath(gewaehlt);
    w.ordner = std::move(ordner);
    return w;
}

} // namespace wellar
