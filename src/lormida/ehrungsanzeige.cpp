#include "ehrungsanzeige.h"
#include "platform/systemgrund.h"

#include "paths.h"
#include "recordfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <cmath>

namespace wellar::lormida {

namespace {

// Values the control never writes: beyond them a record is taken as damaged.
constexpr int kGroessteLage = 4 * kDesignBreite;
constexpr int kGroessteSchrift = 1000;

bool imBereich(int v, int von, int bis) { return v >= von && v <= bis; }

} // namespace

bool Anzeigeinhalt::operator==(const Anzeigeinhalt& o) const {
    if (platz != o.platz) return false;
    for (size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].rechteck != o.zeilen[i].rechteck || zeilen[i].schrift != o.zeilen[i].schrift ||
            zeilen[i].text != o.zeilen[i].text)
            return false;
    return true;
}

std::optional<Anzeigeinhalt> inhaltAusSatz(const AktSiegerehrungSatz& s, QString* fehler) {
    Anzeigeinhalt a;
    for (size_t i = 0; i < 15; ++i) {
        const int oben = s.Oben[i], links = s.Links[i], hoehe = s.Hoehe[i], breite = s.Breite[i],
                  schrift = s.Schriftgroesse[i];
        if (!imBereich(oben, -kGroessteLage, kGroessteLage) || !imBereich(links, -kGroessteLage, kGroessteLage) ||
            !imBereich(hoehe, 0, kGroessteLage) || !imBereich(breite, 0, kGroessteLage) ||
            !imBereich(schrift, 0, kGroessteSchrift) || s.Texte[i].len > 50) {
            if (fehler)
                *fehler = QStringLiteral("Zeile %1 von Block %2 hat ungültige Werte.").arg(i % 3 + 1).arg(i / 3);
            return std::nullopt;
        }
        a.zeilen[i] = {QRect(links, oben, breite, hoehe), schrift, s.Texte[i].text()};
    }
    for (size_t b = 0; b < 4; ++b) {
        const int p = s.Platz[b];
        if (!imBereich(p, 0, 3)) {
            if (fehler) *fehler = QStringLiteral("Platz %1 in Block %2 ist ungültig.").arg(p).arg(b + 1);
            return std::nullopt;
        }
        a.platz[b] = p;
    }
    return a;
}

std::optional<Anzeigeinhalt> leseAnzeigeinhalt(const QString& datPfad, QString* fehler) {
    QFile f(resolvePath(datPfad));
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = QStringLiteral("%1 kann nicht gelesen werden: %2").arg(datPfad, systemgrundDeutsch(f.errorString()));
        return std::nullopt;
    }
    const QByteArray b = f.read(qint64(sizeof(AktSiegerehrungSatz)) + 1);
    // Exactly one record: a shorter file is being written, a longer one is no hand-over record.
    if (b.size() != qsizetype(sizeof(AktSiegerehrungSatz))) {
        if (fehler)
            *fehler = QStringLiteral("%1 hat %2 statt %3 Bytes.").arg(datPfad).arg(b.size()).arg(sizeof(AktSiegerehrungSatz));
        return std::nullopt;
    }
    QString grund;
    auto a = inhaltAusSatz(recordFromBytes<AktSiegerehrungSatz>(b), &grund);
    if (!a && fehler) *fehler = datPfad + QStringLiteral(": ") + grund;
    return a;
}

bool leseAnzeigefarben(const QString& iniPfad, Anzeigefarben& farben, QStringList* fehler) {
    QFile f(resolvePath(iniPfad));
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler << QStringLiteral("%1 kann nicht gelesen werden: %2").arg(iniPfad, systemgrundDeutsch(f.errorString()));
        return false;
    }
    QList<QByteArray> zeilen = f.readAll().split('\n');
    static const QRegularExpression farbmuster(QStringLiteral("^\\d{3},\\d{3},\\d{3}$"));
    Anzeigefarben neu = farben;
    QColor* farbe[] = {&neu.hintergrund, nullptr, &neu.titel, &neu.name, &neu.verein};
    for (size_t i = 0; i < kAktSiegerehrungIniLabels.size(); ++i) {
        QByteArray roh = i < size_t(zeilen.size()) ? zeilen[qsizetype(i)] : QByteArray();
        if (roh.endsWith('\r')) roh.chop(1);
        const QString zeile = fromCp1252(roh);
        const QString label = QLatin1String(kAktSiegerehrungIniLabels[i]);
        auto melde = [&](const QString& was) {
            if (fehler) *fehler << QStringLiteral("%1, Zeile %2 (%3): %4").arg(iniPfad).arg(i + 1).arg(label.trimmed(), was);
        };
        if (!zeile.startsWith(label, Qt::CaseInsensitive)) {
            melde(i < size_t(zeilen.size()) ? QStringLiteral("unbekannte Zeile \"%1\"").arg(zeile) : QStringLiteral("fehlt"));
            continue;
        }
        const QString wert = zeile.mid(label.size()).trimmed();
        if (!farbe[i]) {
            neu.bild = wert;
            continue;
        }
        const auto rgb = farbeAusText(wert);
        if (!farbmuster.match(wert).hasMatch() || rgb[0] > 255 || rgb[1] > 255 || rgb[2] > 255) {
            melde(QStringLiteral("keine Farbe \"%1\"").arg(wert));
            continue;
        }
        *farbe[i] = QColor(rgb[0], rgb[1], rgb[2]);
    }
    farben = neu;
    return true;
}

QString bildDatei(const QString& meetOrdner, const QString& relativ, QString* fehler) {
    const QString r = relativ.trimmed();
    if (r.isEmpty()) return QString();
    const QString pfad = joinPath(meetOrdner, r);
    if (QFileInfo(r).isAbsolute() || r.startsWith(QLatin1Char('\\')) || !isInsideFolder(meetOrdner, pfad)) {
        if (fehler) *fehler = QStringLiteral("Das Hintergrundbild \"%1\" liegt nicht im Veranstaltungsordner.").arg(r);
        return QString();
    }
    return resolvePath(pfad);
}

QRect Massstab::abbilde(const QRect& r) const {
    const int l = int(std::lround(links + r.left() * faktor)), o = int(std::lround(oben + r.top() * faktor));
    const int re = int(std::lround(links + (r.left() + r.width()) * faktor));
    const int u = int(std::lround(oben + (r.top() + r.height()) * faktor));
    return QRect(QPoint(l, o), QPoint(re - 1, u - 1));
}

int Massstab::schriftPixel(int punkte) const { return std::max(1, int(std::lround(punkte * 4.0 / 3.0 * faktor))); }

Massstab massstabFuer(const QSize& fenster) {
    Massstab m;
    const double fx = double(std::max(1, fenster.width())) / kDesignBreite;
    const double fy = double(std::max(1, fenster.height())) / kDesignHoehe;
    m.faktor = std::min(fx, fy);
    m.links = (fenster.width() - kDesignBreite * m.faktor) / 2.0;
    m.oben = (fenster.height() - kDesignHoehe * m.faktor) / 2.0;
    return m;
}

QRect kreisRechteck(const Anzeigeinhalt& inhalt, int block) {
    // 25 or 31 pixels in the control's preview, which shows five eighths of a quarter unit.
    const int d = inhalt.vierPlaetze() ? 160 : 198;
    const QRect name = inhalt.zeilen[size_t(3 * block)].rechteck;
    return QRect(name.left() - d - 40, name.top(), d, d);
}

QColor kreisFuellung(int platz) {
    switch (platz) {
    case 1: return QColor(220, 220, 16);
    case 2: return QColor(211, 211, 211);
    default: return QColor(200, 140, 120);
    }
}

QColor kreisRand(int platz) {
    switch (platz) {
    case 1: return QColor(172, 172, 13);
    case 2: return QColor(163, 163, 163);
    default: return QColor(151, 84, 62);
    }
}

} // namespace wellar::lormida
