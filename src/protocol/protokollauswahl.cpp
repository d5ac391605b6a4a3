#include "protokollauswahl.h"
#include "gruppenjahrgang.h"
#include "satzzugriff.h"

#include "texte.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <bitset>

namespace wellar {

int startPosition(int zuletzt, int anzahl) {
    if (anzahl <= 0) return -1;
    const int k = zuletzt;
    if (k + 1 < anzahl) return std::max(0, k + 1);
    return std::min(k, anzahl - 1);
}

QStringList wertungsListe(const Meet& meet, int wk) {
    QStringList liste;
    if (wk < 1 || wk > meet.anzahlWettkaempfe()) return liste;
    const WkTitelSatz t = meet.wkTitelDatei().read(wk);
    const Satzliste<Wertungskonservensatz> konserven(meet.wertungDatei());
    for (int i = 1; i <= kMaxWertungen; ++i) {
        const int nr = t.wertung(i).KonservenNr;
        if (nr < 0) continue;
        // The categories offered for a choice, one line per category in its place: one
        // whose template lies beyond Wertung.Dat shows a blank line (the protocol
        // itself names the file).
        const Wertungskonservensatz k = konserven.hat(nr) ? konserven.saetze()[size_t(nr)] : Wertungskonservensatz{};
        QString text;
        if (k.Serientitel) {
            const QString alt = k.alt.text();
            const QString jung = k.jung.text();
            if (alt == QStringLiteral("u.ä.") && jung == QStringLiteral("u.j.")) text = QStringLiteral("alle Jahrgänge");
            else if (alt == QStringLiteral("u.ä.")) text = jung + QStringLiteral(" u.ä.");
            else if (jung == QStringLiteral("u.j.")) text = alt + QStringLiteral(" u.j.");
            else text = alt + QLatin1Char('-') + jung;
            text += k.Einzelwertung ? QStringLiteral("  ( einzeln )") : QStringLiteral("  ( Gruppe )");
        } else {
            text = k.Gruppentitel.text();
        }
        liste << (QLatin1Char(' ') + text).left(40);
    }
    return liste;
}

QStringList jahrgangsListe(const Meet& meet, int wk, int slot, bool& aktiv) {
    aktiv = false;
    QStringList liste;
    if (wk < 1 || wk > meet.anzahlWettkaempfe() || slot < 1 || slot > kMaxWertungen) return liste;
    const WkTitelSatz t = meet.wkTitelDatei().read(wk);
    const int nr = t.wertung(slot).KonservenNr;
    // As above: a template beyond Wertung.Dat offers no years.
    const Satzliste<Wertungskonservensatz> konserven(meet.wertungDatei());
    if (!konserven.hat(nr)) return liste;
    const Wertungskonservensatz& k = konserven.saetze()[size_t(nr)];
    if (!k.Einzelwertung) return liste;
    aktiv = true;
    const int unten = k.alt.text() == QStringLiteral("u.ä.") ? 1890 : k.alt.text().toInt();
    const int oben = k.jung.text() == QStringLiteral("u.j.") ? 2101 : k.jung.text().toInt();
    const auto meldungen = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk);
    if (!meldungen.exists()) return liste;
    const Satzliste<Namensatz> namen(meet.namenDatei());
    std::bitset<202> jahre; // 1900..2101
    const auto alle = meldungen.readAll();
    for (size_t i = 1; i < alle.size(); ++i) {
        const int n = alle[i].Name;
        // The years offered for a choice: a swimmer beyond Namen.DAT offers none (the
        // protocol itself names the file).
        if (n == 0 || !namen.hat(n)) continue;
        const int jahr = gruppenJahrgang(namen.satz(n).Jahrgang.text()).toInt();
        if (jahr >= unten && jahr <= oben && jahr >= 1900 && jahr <= 2101) jahre.set(size_t(jahr - 1900));
    }
    for (int j = 2101; j >= 1900; --j)
        if (jahre.test(size_t(j - 1900))) liste << (j == 2101 ? QStringLiteral("ohne") : QString::number(j));
    return liste;
}

bool nachschwimmerVorhanden(const Meet& meet, int von, int bis, QString* fehler) {
    const auto wks = meet.wkTitelDatei().readAll();
    if (bis < 1 || bis >= int(wks.size()) || von < 1) return false;
    const int s1 = wks[size_t(von)].Abschnitt;
    const int s2 = wks[size_t(bis)].Abschnitt;
    bool gefunden = false;
    for (int e = 1; e <= bis && !gefunden; ++e) {
        if (meet.eventFile<Meldesatz>(wkdateien::MeldungN, e).exists()) {
            gefunden = true;
        } else if (int(wks[size_t(e)].Abschnitt) == s2) {
            const auto f = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
            if (!f.exists()) continue;
            const auto s = f.readAll();
            for (size_t i = 1; i < s.size() && !gefunden; ++i) gefunden = s[i].Nachschwimmer;
        }
    }
    if (gefunden && s1 != s2) {
        if (fehler) *fehler = kNachschwimmerAbschnitte;
        return false;
    }
    return gefunden;
}

bool testProtokollVorhanden(const Meet& meet, int von, int bis) {
    for (int e = von; e <= bis; ++e)
        if (meet.eventFile<IndexSatz>(wkdateien::TestProt, e).exists()) return true;
    return false;
}

namespace {
QString siegerDatei(const QString& programmOrdner) { return resolvePath(joinPath(withSlash(programmOrdner), QStringLiteral("SiegerDruck.opt"))); }

QString bisSemikolon(const QByteArray& zeile) {
    const QString z = fromCp1252(zeile.left(255));
    const int p = z.indexOf(QLatin1Char(';'));
    return p < 0 ? z : z.left(p);
}
} // namespace

std::optional<SiegerDruckOptionen> leseSiegerDruckOptionen(const QString& programmOrdner,
                                                          const QStringList& installierteDrucker) {
    QFile f(siegerDatei(programmOrdner));
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> zeilen = dateiZeilen(f.readAll());
    f.close();
    SiegerDruckOptionen o;
    if (!zeilen.isEmpty()) o.drucker = bisSemikolon(zeilen[0]);
    bool ok = false;
    if (zeilen.size() > 1) o.zuletzt = bisSemikolon(zeilen[1]).trimmed().toInt(&ok);
    if (!ok) o.zuletzt = -1;
    if (o.zuletzt < 0) {
        QFile::remove(f.fileName());
        return std::nullopt;
    }
    o.druckerInstalliert = installierteDrucker.contains(o.drucker);
    return o;
}

bool schreibeSiegerDruckOptionen(const QString& programmOrdner, const SiegerDruckOptionen& o) {
    QSaveFile f(siegerDatei(programmOrdner));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(toCp1252(o.drucker + QStringLiteral(";\r\n") + QString::number(o.zuletzt) + QStringLiteral(";\r\n")));
    return f.commit();
}

QString plusMinuten(const QString& uhrzeit, int minuten) {
    bool ok1 = false, ok2 = false;
    int h = uhrzeit.left(2).trimmed().toInt(&ok1);
    int m = uhrzeit.mid(3, 2).trimmed().toInt(&ok2);
    if (!ok1) h = -1;
    if (!ok2) m = -1;
    m += minuten;
    if (m >= 60) {
        h += 1;
        m -= 60;
    }
    if (h > 23) h -= 24;
    return QString::number(h) + QLatin1Char(':') + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
}

} // namespace wellar
