#include "startlimits.h"

#include "paths.h"
#include "recordfile.h"
#include "satzvergabe.h"

#include <optional>
#include <vector>

namespace wellar::meet {

namespace {

// A year text as a number; nothing when it is no whole number.
std::optional<int> jahr(const QString& text) {
    bool ok = false;
    const int j = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return j;
}

RecordFile<StartLimitSatz> datei(const QString& meetFolder) {
    return RecordFile<StartLimitSatz>(joinPath(meetFolder, kStartLimitsDat));
}

} // namespace

StartLimitSatz standardStartLimit() { return satzAusZeile(StartLimitZeile{}); }

StartLimitZeile zeileAusSatz(const StartLimitSatz& s) {
    StartLimitZeile z;
    z.aeltester = s.AeltesterJg.text();
    z.juengster = s.JuengsterJg.text();
    z.von = s.VonAbschnitt;
    z.bis = s.BisAbschnitt;
    z.einzel = s.MaxEinzel;
    z.staffel = s.MaxStaffel;
    z.gesamt = s.MaxGesamt;
    return z;
}

StartLimitSatz satzAusZeile(const StartLimitZeile& z) {
    StartLimitSatz s;
    s.AeltesterJg.set(z.aeltester.left(4));
    s.JuengsterJg.set(z.juengster.left(4));
    s.VonAbschnitt = unsigned(z.von);
    s.BisAbschnitt = unsigned(z.bis);
    s.MaxEinzel = unsigned(z.einzel);
    s.MaxStaffel = unsigned(z.staffel);
    s.MaxGesamt = unsigned(z.gesamt);
    return s;
}

namespace {

// Row n from record n of the file's bytes; a short file (written by hand or cut) shows
// defaults for its missing records.
StartLimitZeilen zeilenAus(const QByteArray& bytes) {
    StartLimitZeilen zeilen;
    const auto saetze = RecordFile<StartLimitSatz>::split(bytes.left(qsizetype(kStartLimitZeilen + 1) * qsizetype(sizeof(StartLimitSatz))));
    for (int n = 1; n <= kStartLimitZeilen && n < int(saetze.size()); ++n)
        zeilen[size_t(n - 1)] = zeileAusSatz(saetze[size_t(n)]);
    return zeilen;
}

// The rows with a limit from record 1 on; after them the rules the file holds beyond
// the page's rows (`datei`, as it is now), which the page cannot show but must not drop.
std::vector<StartLimitSatz> saetzeAus(const StartLimitZeilen& zeilen, const QByteArray& datei = {}) {
    std::vector<StartLimitSatz> saetze(kStartLimitSaetze, standardStartLimit());
    size_t n = 1;
    for (const auto& z : zeilen)
        if (z.istRegel()) saetze[n++] = satzAusZeile(z);
    const auto alt = RecordFile<StartLimitSatz>::split(datei);
    for (size_t i = kStartLimitZeilen + 1; i < alt.size() && n < saetze.size(); ++i)
        if (zeileAusSatz(alt[i]).istRegel()) saetze[n++] = alt[i];
    return saetze;
}

} // namespace

StartLimitZeilen SetzeStartBeschraenkungen(const QString& meetFolder) {
    const auto f = datei(meetFolder);
    if (!f.exists()) return StartLimitZeilen{};
    return zeilenAus(f.readRangeRaw(0, kStartLimitZeilen + 1));
}

bool SpeichereStartBeschraenkungen(const QString& meetFolder, const StartLimitZeilen& gelesen, const StartLimitZeilen& zeilen) {
    const auto f = datei(meetFolder);
    // A new meet's file (or one missing) is written whole in one step under the lock.
    f.createIfMissing(saetzeAus(zeilen));
    bool geschrieben = true;
    // The table as a whole, only over the rules as the dialog showed them.
    baueDateiNeuRaw(f, [&](const QByteArray& jetzt) -> std::optional<QByteArray> {
        const std::vector<StartLimitSatz> neu = saetzeAus(zeilen, jetzt);
        // Created just now, or holding these rules already.
        if (jetzt == RecordFile<StartLimitSatz>::join(neu)) return std::nullopt;
        if (zeilenAus(jetzt) != gelesen) {
            // Another station saved its rules while the dialog showed these: they stay,
            // and rows changed here are not written over them.
            geschrieben = zeilen == gelesen;
            return std::nullopt;
        }
        return RecordFile<StartLimitSatz>::join(neu);
    });
    return geschrieben;
}

JahrgangsPruefung pruefeJahrgaenge(const QString& aeltester, const QString& juengster) {
    JahrgangsPruefung p;
    const bool ohneUnten = aeltester == QStringLiteral("u.ä.");
    const bool ohneOben = juengster == QStringLiteral("u.j.");
    // A youngest year that is no number bounds the oldest year like "u.j.".
    const int jungWert = ohneOben ? 2100 : jahr(juengster).value_or(2100);
    const auto alt = jahr(aeltester);
    if (!ohneUnten && !(alt && *alt >= 1900 && *alt <= jungWert)) {
        p.feld = JahrgangsPruefung::aeltester;
        p.meldung = QStringLiteral("Beim   \"ältesten Jahrgang\"   sind nur folgende Eingaben erlaubt:\n\n"
                                   "\"u.ä.\"   ,   \"1900\"   ...   \"%1\"")
                        .arg(jungWert);
        return p;
    }
    const int altWert = ohneUnten ? 1900 : *alt;
    const auto jung = jahr(juengster);
    if (!ohneOben && !(jung && *jung >= altWert && *jung <= 2100)) {
        p.feld = JahrgangsPruefung::juengster;
        p.meldung = QStringLiteral("Beim   \"jüngsten Jahrgang\"   sind nur folgende Eingaben erlaubt:\n\n"
                                   "\"u.j.\"   ,   \"%1\"   ...   \"2100\"")
                        .arg(altWert);
    }
    return p;
}

} // namespace wellar::meet
