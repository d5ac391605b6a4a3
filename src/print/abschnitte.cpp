#include "abschnitte.h"
#include "meldeergebnis.h"
#include "mehrdateienvorgang.h"
#include "satzbenennung.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzzugriff.h"

#include "meet/standardvorlagen.h"
#include "standard.h"

#include <QDate>

#include <optional>

namespace wellar {

namespace {

QString isoZuDatum(const QString& iso) {
    // "yyyy-mm-dd" -> "dd.mm.yyyy", also for the empty "    -  -  ".
    const QString t = iso.leftJustified(10, QLatin1Char(' '));
    return t.mid(8, 2) + QLatin1Char('.') + t.mid(5, 2) + QLatin1Char('.') + t.left(4);
}

// A date the user gave: a real day, not the one a new meet writes into every section.
bool gewaehltesDatum(const QString& datum) {
    return datum != meet::abschnittVorlage(0).Datum.text() &&
           QDate::fromString(datum, QStringLiteral("dd.MM.yyyy")).isValid();
}

} // namespace

std::vector<AbschnittZeile> LiesAbschnitte(const Meet& meet, bool iso, const QDate& heute, QByteArray* gelesen) {
    const auto datei = meet.abschnittDatei();
    const Satzliste<Abschnittsatz> saetze(datei);
    if (gelesen) *gelesen = RecordFile<Abschnittsatz>::join(saetze.saetze());
    // The dates the meet's events already carry: the first of each section, and the first of all.
    std::vector<QString> wkDatum(size_t(kAnzahlAbschnitte) + 1);
    QString ersterTag;
    const auto wkDatei = meet.wkTitelDatei();
    if (wkDatei.exists()) {
        const std::vector<WkTitelSatz> wks = wkDatei.readAll();
        for (size_t n = 1; n < wks.size(); ++n) {
            const QString d = wks[n].Datum.text().left(10);
            if (!gewaehltesDatum(d)) continue;
            if (ersterTag.isEmpty()) ersterTag = d;
            const int ab = wks[n].Abschnitt;
            if (ab >= 1 && ab <= kAnzahlAbschnitte && wkDatum[size_t(ab)].isEmpty()) wkDatum[size_t(ab)] = d;
        }
    }
    if (ersterTag.isEmpty()) ersterTag = heute.toString(QStringLiteral("dd.MM.yyyy"));
    std::vector<AbschnittZeile> zeilen;
    QString vorher;
    for (int i = 1; i <= kAnzahlAbschnitte; ++i) {
        // The table offers every section: one the file does not hold yet is offered as a
        // new one (saving adds it); one it holds is read through the door.
        const Abschnittsatz a = saetze.hat(i) ? saetze.satz(i) : meet::abschnittVorlage(i);
        // A section nobody has dated yet proposes its events' date, else the section
        // before it, else the meet's first day (today while the meet has none).
        QString datum = a.Datum.text();
        if (datum == meet::abschnittVorlage(i).Datum.text())
            datum = !wkDatum[size_t(i)].isEmpty() ? wkDatum[size_t(i)] : !vorher.isEmpty() ? vorher : ersterTag;
        vorher = datum;
        AbschnittZeile z;
        z.datum = iso ? DateToIsoText(datum) : datum;
        z.einlass = a.Einlass.text();
        z.kariSitzung = a.KariSitzung.text();
        z.beginn = a.Beginn.text();
        z.relativ = a.NachEnde;
        zeilen.push_back(z);
    }
    return zeilen;
}

namespace {

// The section table with the dialog's lines over `jetzt` (the file as it is now).
std::vector<Abschnittsatz> abschnitteMit(const QByteArray& jetzt, const std::vector<AbschnittZeile>& zeilen, bool iso) {
    std::vector<Abschnittsatz> saetze = RecordFile<Abschnittsatz>::split(jetzt);
    if (saetze.empty()) saetze.push_back(meet::abschnittVorlage(0));
    while (saetze.size() <= size_t(kAnzahlAbschnitte)) saetze.push_back(meet::abschnittVorlage(int(saetze.size())));
    for (int i = 1; i <= kAnzahlAbschnitte && size_t(i - 1) < zeilen.size(); ++i) {
        const AbschnittZeile& z = zeilen[size_t(i - 1)];
        Abschnittsatz& a = saetze[size_t(i)];
        a.Datum.set((iso ? isoZuDatum(z.datum) : z.datum).left(10));
        a.Einlass.set(z.einlass.left(5));
        a.KariSitzung.set(z.kariSitzung.left(5));
        a.Beginn.set(z.beginn.left(5));
        a.NachEnde = z.relativ;
    }
    return saetze;
}

// The date of event `n`'s section; a section beyond the table is the file's error.
QString abschnittsdatum(const std::vector<Abschnittsatz>& saetze, const WkTitelSatz& wk, const QString& pfad) {
    const int abschnitt = wk.Abschnitt;
    if (size_t(abschnitt) >= saetze.size()) throw MeetIoError(pfad, QStringLiteral("Abschnitt %1 fehlt").arg(abschnitt));
    return saetze[size_t(abschnitt)].Datum.text().left(10);
}

} // namespace

bool SpeichereAbschnitte(Meet& meet, const std::vector<AbschnittZeile>& zeilen, bool iso, const QByteArray& gelesen) {
    const auto datei = meet.abschnittDatei();
    const auto wkDatei = meet.wkTitelDatei();
    std::vector<Abschnittsatz> saetze;
    bool gespeichert = false;
    // The sections and their events' dates (a copy of the section's) change together, in
    // one operation over several files: a kill never leaves events with another date than
    // their section. Other stations work in the meet meanwhile (the start list dialog
    // opens the sections on meet day): both files are read and held under their record
    // locks, which their other writers take, and the table is written only over the file
    // as the dialog showed it.
    fuehreUnterSatzsperrenAus(meet, QStringLiteral("Veranstaltungs-Abschnitte speichern"), [&](Mehrdateienvorgang& vorgang) {
        const QByteArray jetzt = vorgang.sperreUndLies(datei);
        if (jetzt != gelesen) return;
        saetze = abschnitteMit(jetzt, zeilen, iso);
        vorgang.schreibe(dateien::AbschnittDat, RecordFile<Abschnittsatz>::join(saetze));
        if (wkDatei.exists()) {
            std::vector<WkTitelSatz> wks = RecordFile<WkTitelSatz>::split(vorgang.sperreUndLies(wkDatei));
            bool anders = false;
            for (size_t n = 1; n < wks.size(); ++n) {
                const QString datum = abschnittsdatum(saetze, wks[n], datei.diskPath());
                if (wks[n].Datum.text() == datum) continue;
                wks[n].Datum.set(datum);
                anders = true;
            }
            if (anders) vorgang.schreibe(dateien::WkTitelDat, RecordFile<WkTitelSatz>::join(wks));
        }
        gespeichert = true;
    });
    if (!gespeichert) return false;
    const int n = meet.aktuellerWk();
    if (n >= 1 && size_t(meet.puffer().wk.Abschnitt) < saetze.size())
        meet.puffer().wk.Datum.set(saetze[size_t(meet.puffer().wk.Abschnitt)].Datum.text().left(10));
    return true;
}

void PruefeRelativ(std::vector<AbschnittZeile>& zeilen) {
    if (zeilen.empty()) return;
    zeilen[0].relativ = false;
    for (size_t i = 1; i < zeilen.size(); ++i) {
        const QString& d = zeilen[i].datum;
        if (d != zeilen[i - 1].datum || d == QStringLiteral("01.01.1900") || d == QStringLiteral("1900-01-01"))
            zeilen[i].relativ = false;
    }
}

int FalscheZeitstelle(const QString& zeit) {
    const QString t = zeit.leftJustified(5, QLatin1Char(' '));
    // Compared as texts, as typed.
    if (t.mid(0, 2) > QStringLiteral("23")) return 0;
    if (t.mid(3, 2) > QStringLiteral("59")) return 3;
    return -1;
}

QString NullDatumLeeren(const QString& datum, bool iso) {
    if (!iso && datum == QStringLiteral("00.00.0000")) return QStringLiteral("  .  .    ");
    if (iso && datum == QStringLiteral("0000-00-00")) return QStringLiteral("    -  -  ");
    return datum;
}

std::vector<FreiwasserZeile> LiesFreiwasserZeitplan(const Meet& meet, int anzahl) {
    const auto datei = meet.meStartDatei();
    const std::vector<ME_Start_Satz> saetze = datei.exists() ? datei.readAll() : std::vector<ME_Start_Satz>();
    const auto wkTitel = meet.wkTitelDatei();
    const qint64 wks = wkTitel.exists() ? wkTitel.count() : 0;
    std::vector<FreiwasserZeile> zeilen;
    for (int n = 1; n <= std::min(anzahl, kMaxFreiwasserZeilen); ++n) {
        FreiwasserZeile z{QStringLiteral("00:00"), QStringLiteral("00:00"), std::nullopt};
        if (size_t(n) < saetze.size()) {
            z.beginn = saetze[size_t(n)].Startzeit.text().left(5);
            z.ende = saetze[size_t(n)].Endzeit.text().left(5);
            z.gelesen = saetze[size_t(n)];
        }
        if (n < wks) z.wettkampf = wkTitel.readRaw(n);
        zeilen.push_back(z);
    }
    return zeilen;
}

QStringList SpeichereFreiwasserZeitplan(Meet& meet, const std::vector<FreiwasserZeile>& gelesen,
                                        const std::vector<FreiwasserZeile>& zeilen) {
    const auto datei = meet.meStartDatei();
    datei.createIfMissing();
    const size_t anzahl = std::min(zeilen.size(), size_t(kMaxFreiwasserZeilen));
    QStringList nichtGespeichert;
    for (size_t i = 0; i < anzahl; ++i) {
        const FreiwasserZeile* vorher = i < gelesen.size() ? &gelesen[i] : nullptr;
        if (vorher && vorher->beginn == zeilen[i].beginn && vorher->ende == zeilen[i].ende) continue;
        const int wk = int(i) + 1;
        // A row beyond the plan as read is a new blank row now, or what another station gave it.
        fuelleAuf(datei, qint64(wk) + 1, [](qint64) { return LeererZeitplansatz(); });
        ME_Start_Satz alt = vorher && vorher->gelesen ? *vorher->gelesen : LeererZeitplansatz();
        ME_Start_Satz s;
        s.Startzeit.set(zeilen[i].beginn.left(5) + QStringLiteral(":00.00"));
        s.PauseLauf = 30;
        s.Endzeit.set(zeilen[i].ende.left(5) + QStringLiteral(":00.00"));
        // The dialog writes only on "OK", which keeps the plan: nothing for a cancel to undo.
        // A row is its event's: written only while that event still stands at its number.
        const bool abgewiesen =
            vorher && !vorher->wettkampf.isEmpty()
                ? schreibeUeberGelesenes(eignerWettkampf(meet.wkTitelDatei(), wk, vorher->wettkampf), datei, wk, alt, s,
                                         aufbauZeitplansatz()) == Rueckschrieb::Abgewiesen
                : schreibeUeberGelesenes(datei, wk, alt, s, aufbauZeitplansatz()) == Rueckschrieb::Abgewiesen;
        // Named by the event the row showed, not by its place in the plan.
        if (abgewiesen)
            nichtGespeichert << (vorher && !vorher->wettkampf.isEmpty()
                                     ? benenneWkNummer(wk, recordFromBytes<WkTitelSatz>(vorher->wettkampf))
                                     : benenneWkNummer(meet, wk));
    }
    return nichtGespeichert;
}

} // namespace wellar
