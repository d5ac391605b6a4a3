#include "laufspeicher.h"
#include "ordnerarbeit.h"

#include "dateizugriff.h"
#include "hilfen.h"
#include "meetdateien.h"
#include "paths.h"
#include "protokoll.h"
#include "satzvergabe.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

namespace wellar::dovrak {

namespace {

const QDateTime kNullpunkt(QDate(1899, 12, 30), QTime(0, 0));

RecordFile<LaufzeitenSatz> colDatei(const QString& meet, int wettkampf) {
    return RecordFile<LaufzeitenSatz>(joinPath(meet, colDateiName(wettkampf)));
}

std::vector<LaufzeitenSatz> alleSaetze(const RecordFile<LaufzeitenSatz>& f) {
    return mitWiederholung([&] { return f.readAll(); });
}

} // namespace

double alsTagesZahl(const QDateTime& zeit) {
    const QDateTime lokal = zeit.toLocalTime();
    const qint64 tage = kNullpunkt.date().daysTo(lokal.date());
    return double(tage) + double(lokal.time().msecsSinceStartOfDay()) / 86400000.0;
}

QDateTime ausTagesZahl(double tage) {
    const qint64 ganz = qint64(std::floor(tage));
    const double rest = tage - double(ganz);
    return QDateTime(kNullpunkt.date().addDays(ganz), QTime::fromMSecsSinceStartOfDay(int(std::llround(rest * 86400000.0)) % 86400000));
}

bool setzeWettkampfUndLauf(LaufzeitenSatz& satz, int wettkampf, int lauf) {
    if (wettkampf < 0 || wettkampf > 255 || lauf < 0 || lauf > 255) {
        AddLogLine(QStringLiteral("Wettkampf %1, Lauf %2: Nummern über 255 werden nicht angenommen.").arg(wettkampf).arg(lauf),
                   ltError);
        return false;
    }
    satz.Wettkampf = uint8_t(wettkampf);
    satz.Lauf = uint8_t(lauf);
    return true;
}

QString colDateiName(int wettkampf) { return QStringLiteral("DOVRAK/WK") + ZeroPad(wettkampf, 3) + QStringLiteral(".col"); }

QString dovrakUnterordner(const QString& meet, bool anlegen) {
    const QString pfad = joinPath(meet, QStringLiteral("DOVRAK"));
    // Never the meet folder itself: a meet deleted meanwhile is not made again.
    return anlegen ? ensureSubfolder(meet, QStringLiteral("DOVRAK")) : resolvePath(pfad);
}

bool WriteColRecord(const QString& meet, const LaufzeitenSatz& satz, QString* fehler) {
    try {
        // A meet created elsewhere may lack the folder; the heat must not be lost.
        if (dovrakUnterordner(meet, true).isEmpty())
            throw MeetIoError(joinPath(meet, QStringLiteral("DOVRAK")), QStringLiteral("Ordner kann nicht angelegt werden"));
        const auto f = colDatei(meet, satz.Wettkampf);
        mitWiederholung([&] { f.createIfMissing(); });
        // The heat's record found and written under the file's lock (its place, else the
        // end): a heat saved meanwhile by another instance or a heat move keeps its record.
        mitWiederholung([&] {
            belegeSatz(
                f,
                [&](const std::vector<LaufzeitenSatz>& alle) {
                    for (size_t i = 0; i < alle.size(); ++i)
                        if (alle[i].Wettkampf == satz.Wettkampf && alle[i].Lauf == satz.Lauf) return qint64(i);
                    return qint64(alle.size());
                },
                [&](qint64) { return satz; });
        });
        return true;
    } catch (const MeetIoError& e) {
        AddLogLine(QStringLiteral("Lauf %1 von Wettkampf %2 nicht gespeichert: %3")
                       .arg(int(satz.Lauf)).arg(int(satz.Wettkampf)).arg(e.meldung().simplified()),
                   ltError);
        if (fehler) *fehler = e.meldung();
        return false;
    }
}

bool ReadColRecord(const QString& meet, int wettkampf, int lauf, LaufzeitenSatz& satz) {
    if (wettkampf < 0 || wettkampf > 255) return false;
    const auto f = colDatei(meet, wettkampf);
    if (!f.exists()) return false;
    for (const LaufzeitenSatz& s : alleSaetze(f)) {
        if (s.Lauf == lauf) {
            satz = s;
            return true;
        }
    }
    return false;
}

int CompareWithStoredHeat(const QString& meet, const LaufzeitenSatz& satz) {
    LaufzeitenSatz alt;
    if (!ReadColRecord(meet, satz.Wettkampf, satz.Lauf, alt)) return (satz.Wettkampf == 0 || satz.Lauf == 0) ? 4 : 1;
    if (alt.Rennen != satz.Rennen || alt.Runden != satz.Runden || alt.BahnenBelegt != satz.BahnenBelegt ||
        alt.Strecke != satz.Strecke || alt.Erstellt.get() != satz.Erstellt.get())
        return 2;
    const int bahnen = std::min<int>(satz.BahnenBelegt, 10);
    const int runden = std::min<int>(satz.Runden, 60);
    for (int b = 1; b <= bahnen; ++b) {
        if (alt.bahn(b).Kennung != satz.bahn(b).Kennung) return 3;
        for (int r = 1; r <= runden; ++r)
            if (alt.bahn(b).runde(r) != satz.bahn(b).runde(r)) return 3;
    }
    return 0;
}

bool DeleteColRecord(const QString& meet, const LaufzeitenSatz& satz, bool& warEinzigerSatz, QString* fehler) {
    warEinzigerSatz = false;
    const auto f = colDatei(meet, satz.Wettkampf);
    try {
        if (!f.exists()) return true;
        // Read afresh and rewritten in one step under the file's lock: a heat another
        // instance saved since is kept.
        mitWiederholung([&] {
            warEinzigerSatz = false;
            baueDateiNeu(f, [&](std::vector<LaufzeitenSatz> alle) -> std::optional<std::vector<LaufzeitenSatz>> {
                const auto it = std::find_if(alle.begin(), alle.end(), [&](const LaufzeitenSatz& s) {
                    return s.Wettkampf == satz.Wettkampf && s.Lauf == satz.Lauf;
                });
                if (it == alle.end()) return std::nullopt;
                if (alle.size() == 1) {
                    warEinzigerSatz = true;
                    return std::nullopt;
                }
                alle.erase(it);
                return alle;
            });
        });
        return true;
    } catch (const MeetIoError& e) {
        AddLogLine(e.meldung().simplified(), ltError);
        if (fehler) *fehler = e.meldung();
        return false;
    }
}

void AssignPlaces(LaufzeitenSatz& satz) {
    struct Eintrag {
        uint32_t zeit;
        int bahn;
    };
    std::vector<Eintrag> liste;
    const int bahnen = std::min<int>(satz.BahnenBelegt, 10);
    for (int b = 1; b <= bahnen; ++b) {
        if (satz.bahn(b).Kennung != 1) continue;
        const uint32_t z = satz.endzeit(b);
        if (z != 0) liste.push_back({z, b});
    }
    // Between equal times the lane number compared as text decides the order.
    std::sort(liste.begin(), liste.end(), [](const Eintrag& a, const Eintrag& b) {
        if (a.zeit != b.zeit) return a.zeit < b.zeit;
        return QString::number(a.bahn) < QString::number(b.bahn);
    });
    int platz = 0;
    for (size_t i = 0; i < liste.size(); ++i) {
        if (i == 0 || liste[i].zeit != liste[i - 1].zeit) platz = int(i) + 1;
        satz.bahn(liste[i].bahn).Kennung = int8_t(platz);
    }
}

int getHoechsteEmpfangeneWettkampfNummer(const QString& meet) {
    const QString ordner = dovrakUnterordner(meet, false);
    int hoechste = 0;
    const QStringList namen = QDir(ordner).entryList(QDir::Files);
    for (const QString& n : namen) {
        if (!n.endsWith(QLatin1String(".col"), Qt::CaseInsensitive)) continue;
        const qsizetype punkt = n.indexOf(QLatin1Char('.'));
        bool ok = false;
        const int nr = n.mid(2, punkt - 2).toInt(&ok);
        if (!ok) continue;  // a stray file must not stop the search
        hoechste = std::max(hoechste, nr);
    }
    return hoechste;
}

int getHoechsteEmpfangeneLaufNummer(const QString& meet, int wettkampf) {
    AddLogLine(QStringLiteral("getHoechsteEmpfangeneLaufNummer"), ltTrace);
    int hoechste = 0;
    const auto f = colDatei(meet, wettkampf);
    if (f.exists())
        for (const LaufzeitenSatz& s : alleSaetze(f)) hoechste = std::max<int>(hoechste, s.Lauf);
    AddLogLine(QStringLiteral("Result %1").arg(hoechste), ltTrace);
    return hoechste;
}

void getZuletztEmpfangenenWettkampfUndLauf(const QString& meet, int& wettkampf, int& lauf) {
    AddLogLine(QStringLiteral("getZuletztEmpfangenenWettkampfUndLauf"), ltTrace);
    wettkampf = getHoechsteEmpfangeneWettkampfNummer(meet);
    AddLogLine(QStringLiteral("aWkNr %1").arg(wettkampf), ltTrace);
    lauf = wettkampf == 0 ? 0 : getHoechsteEmpfangeneLaufNummer(meet, wettkampf);
}

void getNaechstenWettkampfUndLauf(const QString& meet, int& wettkampf, int& lauf) {
    AddLogLine(QStringLiteral("getNaechstenWettkampfUndLauf"), ltTrace);
    getZuletztEmpfangenenWettkampfUndLauf(meet, wettkampf, lauf);
    if (wettkampf == 0) {
        wettkampf = 1;
        lauf = 1;
        return;
    }
    const int anzahl = GetEventCount(meet);
    ++lauf;
    if (lauf > GetHeatCount(meet, wettkampf)) {
        ++wettkampf;
        while (wettkampf <= anzahl && GetHeatCount(meet, wettkampf) == 0) ++wettkampf;
        lauf = 1;
    }
    LaufzeitenSatz probe;
    if (wettkampf > anzahl || !setzeWettkampfUndLauf(probe, wettkampf, lauf)) {
        wettkampf = 0;
        lauf = 0;
    }
}

} // namespace wellar::dovrak
