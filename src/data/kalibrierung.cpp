#include "kalibrierung.h"

#include "satzvergabe.h"
#include "satzweise.h"
#include "tuerrecht.h"

#include "codepages.h"
#include "paths.h"
#include "recordfile.h"

#include <cmath>

namespace wellar {

namespace {

// Delphi's Trim: everything up to the blank counts as blank.
QString trimme(const QString& s) {
    int a = 0, e = int(s.size());
    while (a < e && s.at(a).unicode() <= ' ') ++a;
    while (e > a && s.at(e - 1).unicode() <= ' ') --e;
    return s.mid(a, e - a);
}

} // namespace

QString kalibrierDateiname(Kalibrierart art) {
    switch (art) {
    case Kalibrierart::Startkarten: return QStringLiteral("VERAN/STARTKAR.INI");
    case Kalibrierart::Zielrichter: return QStringLiteral("VERAN/KARIFORM.INI");
    case Kalibrierart::Urkunden: return QStringLiteral("VERAN/URKUNDEN.INI");
    case Kalibrierart::Medaillen:
    case Kalibrierart::QrEtiketten: return QStringLiteral("VERAN/MEDAILLE.INI");
    }
    return QString();
}

const QStringList& kalibrierDateien() {
    static const QStringList d{kalibrierDateiname(Kalibrierart::Zielrichter), kalibrierDateiname(Kalibrierart::Urkunden),
                               kalibrierDateiname(Kalibrierart::Medaillen), kalibrierDateiname(Kalibrierart::Startkarten)};
    return d;
}

QString kalibrierDatei(const QString& programmOrdner, Kalibrierart art) {
    return resolvePath(joinPath(programmOrdner, kalibrierDateiname(art)));
}

bool kalibriertInMillimetern(Kalibrierart art) {
    return art != Kalibrierart::Startkarten && art != Kalibrierart::Zielrichter;
}

Kalibrierbereich kalibrierBereich(Kalibrierart art) {
    if (kalibriertInMillimetern(art)) return {-30, 30, -30, 30};
    return {-17, 29, -29, 11};
}

QString kalibrierTitel(Kalibrierart art) {
    switch (art) {
    case Kalibrierart::Urkunden: return QStringLiteral(" Urkunden - Drucker kalibrieren");
    case Kalibrierart::Medaillen:
    case Kalibrierart::QrEtiketten: return QStringLiteral(" Medaillen - Drucker kalibrieren");
    default: return QStringLiteral("Startkarten - Setup");
    }
}

StartkartenInitSatz leererKalibrierSatz() {
    StartkartenInitSatz s{};
    s.SatzNr = int16_t(0);
    s.Drucker.setPadded(QString());
    s.Horizontal = int16_t(0);
    s.Vertikal = int16_t(0);
    return s;
}

void legeKalibrierDateienAn(const QString& programmOrdner) {
    const QString veran = joinPath(programmOrdner, QStringLiteral("VERAN"));
    if (ensureFolder(veran).isEmpty()) throw MeetIoError(veran, QStringLiteral("Der Ordner kann nicht angelegt werden."));
    for (const QString& name : kalibrierDateien()) {
        const RecordFile<StartkartenInitSatz> datei(resolvePath(joinPath(programmOrdner, name)));
        datei.createIfMissing(leererKalibrierSatz());
    }
}

QString kalibrierSchluessel(const QString& drucker) {
    // Stored as Windows-1252 with 50 bytes room: compare what the record can hold.
    return trimme(fromCp1252(toCp1252(trimme(drucker)).left(50)));
}

KalibrierEintrag findeKalibrierung(const QString& datei, const QString& drucker) {
    KalibrierEintrag k;
    const RecordFile<StartkartenInitSatz> f(datei);
    if (!f.exists()) return k;
    const QString schluessel = kalibrierSchluessel(drucker);
    // The blank record of a new file stands for no printer.
    if (schluessel.isEmpty()) return k;
    const std::vector<StartkartenInitSatz> saetze = f.readAll();
    for (size_t i = 0; i < saetze.size(); ++i) {
        if (trimme(saetze[i].Drucker.text()) != schluessel) continue;
        k.satzNr = int(i);
        k.satz = saetze[i];
        break;
    }
    return k;
}

KalibrierEintrag findeKalibrierung(const QString& programmOrdner, Kalibrierart art, const QString& drucker) {
    return findeKalibrierung(kalibrierDatei(programmOrdner, art), drucker);
}

Kalibrierwerte kalibrierAnzeige(Kalibrierart art, const StartkartenInitSatz& satz) {
    if (kalibriertInMillimetern(art)) return {int(satz.Horizontal), -int(satz.Vertikal)};
    // Rounded half to even, as the stored units came from truncation.
    const auto mm = [](int einheiten) { return int(std::nearbyint(einheiten / 300.0 * 25.4)); };
    return {mm(satz.Horizontal), mm(-int(satz.Vertikal))};
}

int kalibrierEinheiten(int mm) { return int(std::trunc(mm * 300.0 / 25.4)); }

void setzeKalibrierWerte(Kalibrierart art, const Kalibrierwerte& werte, StartkartenInitSatz& satz) {
    if (kalibriertInMillimetern(art)) {
        satz.Horizontal = int16_t(werte.horizontal);
        satz.Vertikal = int16_t(-werte.vertikal);
    } else {
        satz.Horizontal = int16_t(kalibrierEinheiten(werte.horizontal));
        satz.Vertikal = int16_t(-kalibrierEinheiten(werte.vertikal));
    }
}

void speichereKalibrierung(const QString& datei, Kalibrierart art, const QString& drucker,
                           const Kalibrierwerte& werte, KalibrierEintrag& k) {
    const RecordFile<StartkartenInitSatz> f(datei);
    f.createIfMissing(leererKalibrierSatz());
    const QString schluessel = k.gefunden() ? trimme(k.satz.Drucker.text()) : kalibrierSchluessel(drucker);
    // The printer's record found again under the file's lock (the one found before while
    // it still is that printer's, else the first of that printer), only its shifts
    // changed: other printers' records and what another station wrote stay.
    bool geschrieben = false;
    unterSatzsperre(f, [&](const QByteArray& jetzt, const Satzschreibrecht& recht) {
        const auto alle = RecordFile<StartkartenInitSatz>::split(jetzt);
        const auto traegt = [&](qint64 i) {
            return !schluessel.isEmpty() && i >= 0 && i < qint64(alle.size()) &&
                   trimme(alle[size_t(i)].Drucker.text()) == schluessel;
        };
        qint64 ziel = traegt(k.satzNr) ? k.satzNr : -1;
        for (qint64 i = 0; ziel < 0 && i < qint64(alle.size()); ++i)
            if (traegt(i)) ziel = i;
        if (ziel < 0) return;
        StartkartenInitSatz s = alle[size_t(ziel)];
        setzeKalibrierWerte(art, werte, s);
        schreibeSaetze(recht, f, {{ziel, s}});
        k.satzNr = int(ziel);
        k.satz = s;
        geschrieben = true;
    });
    if (geschrieben) return;
    k.satz = leererKalibrierSatz();
    k.satz.Drucker.set(kalibrierSchluessel(drucker));
    setzeKalibrierWerte(art, werte, k.satz);
    // A new printer's record is numbered where it lands.
    k.satzNr = int(haengeSatzAn(f, [&](qint64 nr) {
        k.satz.SatzNr = int16_t(nr);
        return k.satz;
    }));
}

} // namespace wellar
