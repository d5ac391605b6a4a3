#include "autozeit.h"

#include "readers/algeswimtime.h"
#include "readers/digie75.h"
#include "readers/dolphin4.h"
#include "readers/dolphin5.h"
#include "readers/halbautomatik.h"
#include "readers/omegadatei.h"
#include "readers/protime.h"
#include "readers/zeiteingabe.h"
#include "zuordnung.h"

#include "dialoghelfer.h"
#include "fields.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"

#include <QDir>

namespace wellar {

namespace {

QStringList zeilenVon(const QString& text) {
    QStringList zeilen;
    QString aktuell;
    bool offen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            zeilen << aktuell;
            aktuell.clear();
            offen = false;
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
            continue;
        }
        aktuell += c;
        offen = true;
    }
    if (offen || zeilen.isEmpty()) zeilen << aktuell;
    return zeilen;
}

const QString kDigiKopf =
    QStringLiteral("Lane \tName                  \tBib  \tLap#  \tLap Time   \tPlace \tWave#");
const QString kDigiStopp = QStringLiteral("--   \t                      \t     \tStop ");

bool proTimeLeer(const QString& zeile) {
    for (const QChar c : zeile) {
        if (c == QLatin1Char(' ')) continue;
        return c.unicode() < 32;
    }
    return true;
}

} // namespace

Arbeitskopie ErstelleArbeitskopie(const QByteArray& quelle, const QString& anlage, bool utf8) {
    const QString text = utf8 ? QString::fromUtf8(quelle) : fromCp1252(quelle);
    Arbeitskopie kopie;
    bool kopfGesehen = false;
    bool vorherLeer = false;
    bool abgebrochen = false;
    int nr = 0;
    for (QString zeile : zeilenVon(text)) {
        ++nr;
        zeile.truncate(kMaxZeilenlaenge);
        if (anlage == anlage::DigiE75) {
            if (!kopfGesehen) {
                if (zeile != kDigiKopf) continue;
                kopfGesehen = true;
            }
            if (zeile.left(40) == kDigiStopp) continue;
        } else if (anlage == anlage::ProTime) {
            if (zeile.startsWith(QStringLiteral("Arming time active at")) ||
                zeile.startsWith(QStringLiteral("Time after finish at")))
                continue;
            const bool leer = proTimeLeer(zeile);
            if (leer && vorherLeer) continue;
            vorherLeer = leer;
            if (zeile.contains(QStringLiteral("Abort"))) abgebrochen = true;
            if (zeile.contains(QStringLiteral("Finish"))) abgebrochen = false;
            if (abgebrochen) continue;
            zeile = leer ? QString() : zeile.leftJustified(150, QLatin1Char(' '));
        }
        kopie.push_back({nr, zeile});
    }
    return kopie;
}

QStringList dateienNachMaske(const QString& ordner, const QString& maske) {
    QDir d(ordner);
    QStringList out;
    for (const QString& n : d.entryList({maske}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        out << d.filePath(n);
    return out;
}

QString anzeigePfad(const QString& pfad) {
    // As the file is spelt on disk (a case-insensitive match included); Linux file
    // names differ by case, so a lower-cased path may name no file at all.
    QString p = pfad.isEmpty() ? pfad : resolvePath(pfad);
    p.replace(QLatin1Char('/'), QStringLiteral(" / "));
    return p;
}

QString dateiFehltText(const QString& pfad) {
    return QStringLiteral("Die Datei\n\n") + anzeigePfad(pfad) + QStringLiteral("\n\nkonnte nicht gefunden werden !");
}

QString FrageUeberschreiben(const QString& alterEintrag, const QString& wk, const QString& lauf, const QString& bahn) {
    auto blank = [](QString t) {
        while (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        return t;
    };
    const QString text = QStringLiteral("Bisheriger Eintrag \"") + alterEintrag.left(40) + QStringLiteral("\" :\n\nWK:   ") +
                         blank(wk) + QStringLiteral("\nLauf:   ") + blank(lauf) + QStringLiteral("          Bahn:   ") +
                         blank(bahn) + QStringLiteral("\n\nEintrag überschreiben ?");
    return text.left(kMaxZeilenlaenge);
}

std::unique_ptr<Zeitleser> zeitleserFuer(const QString& a) {
    // One reader per device; the devices without reader yet say so when chosen.
    if (a == anlage::Omega || a == anlage::OmniSport || a == anlage::ZuvDovrak)
        return std::make_unique<OmegaLeser>();
    // Lap devices: the times of a lane are numbered, `Strecke` holds time numbers.
    if (a == anlage::Dolphin4) return std::make_unique<Dolphin4Leser>();
    if (a == anlage::ZuvHalbautomatik) return std::make_unique<HalbautomatikLeser>();
    if (a == anlage::Dolphin5) return std::make_unique<Dolphin5Leser>();
    if (a == anlage::DigiE75) return std::make_unique<DigiE75Leser>();
    if (a == anlage::Alge || a == anlage::Superior) return std::make_unique<AlgeLeser>();
    if (a == anlage::ProTime) return std::make_unique<ProTimeLeser>();
    if (a == anlage::ZuvZeiteingabe) return std::make_unique<ZeiteingabeLeser>();
    return nullptr;
}

void fuehreUebernahmeAus(Autozeitlauf& lauf) {
    if (lauf.optionen.anlage.isEmpty()) return;
    lauf.meet.AssignEventFiles(lauf.optionen.wk);
    const std::unique_ptr<Zeitleser> leser = zeitleserFuer(lauf.optionen.anlage);
    if (!leser) {
        ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return;
    }
    leser->uebernimm(lauf);
}

} // namespace wellar
