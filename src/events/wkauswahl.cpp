#include "wkauswahl.h"
#include "satzvergabe.h"

#include "paths.h"

#include <QFile>

#include <algorithm>

namespace wellar {

QStringList standardMemo(const WkAuswahlEingabe& e) {
    switch (e.modus) {
    case WkAuswahlModus::eigene_WkWahl:
        return {QStringLiteral("Nur ausgewählte Wk-Nummern"), QStringLiteral("werden berücksichtigt.")};
    case WkAuswahlModus::Seitenumbruch_Protokoll:
        return {QStringLiteral("Ausgewählte Wk-Nummern beginnen im   P r o t o k o l l"),
                QStringLiteral("grundsätzlich auf einer neuen Seite.")};
    case WkAuswahlModus::Seitenumbruch_MErgebnis:
        return {QStringLiteral("Ausgewählte Wk-Nummern beginnen im   M e l d e e r g e b n i s"),
                QStringLiteral("grundsätzlich auf einer neuen Seite.")};
    case WkAuswahlModus::Seitenumbruch_MListe:
        return {QStringLiteral("Ausgewählte Wk-Nummern beginnen in der   M e l d u n g s l i s t e"),
                QStringLiteral("grundsätzlich auf einer neuen Seite.")};
    case WkAuswahlModus::Nachschwimmer:
        if (e.NachEin)
            return {QStringLiteral("Alle Nachschwimmer der ausgewählten Wk-Nummern"),
                    QStringLiteral("werden in die normalen Wettkämpfe eingearbeitet.")};
        return {QStringLiteral("Alle Nachschwimmer dieser Wk-Nummern werden"),
                QStringLiteral("aus den normalen Wettkämpfen herausgeholt.")};
    case WkAuswahlModus::WkLoeschen:
        return {QStringLiteral("Ausgewählte Wk-Nummern werden"), QStringLiteral("g e l ö s c h t .")};
    case WkAuswahlModus::Loeschen:
        if (e.Platzhalter)
            return {QStringLiteral("In den ausgewählten Wk-Nummern erhalten die Meldungen"),
                    QStringLiteral("des Vereins einen Platzhalter-Namen.")};
        return {QStringLiteral("In den ausgewählten Wk-Nummern werden"),
                QStringLiteral("die Meldungen des Vereins gelöscht.")};
    case WkAuswahlModus::ENMAnfrage:
        return {QStringLiteral("Für die ausgewählten Wk-Nummern wird der"),
                QStringLiteral("Nachweis der Pflichtzeiten angefragt.")};
    case WkAuswahlModus::MeldezeitAusRangliste:
        return {QStringLiteral("In den ausgewählten Wk-Nummern werden die"),
                QStringLiteral("Meldezeiten aus der Rangliste übernommen.")};
    case WkAuswahlModus::AutomatikEndzeit:
        return {};
    case WkAuswahlModus::Rangliste:
    case WkAuswahlModus::Urkunden:
    case WkAuswahlModus::Pressebildschirm:
        break;
    }
    return {QStringLiteral("Ausgewählte Wk-Nummern werden"), QStringLiteral("für die Rangliste berücksichtigt.")};
}

bool bereichsModus(WkAuswahlModus m) {
    switch (m) {
    case WkAuswahlModus::Rangliste:
    case WkAuswahlModus::eigene_WkWahl:
    case WkAuswahlModus::Seitenumbruch_MErgebnis:
    case WkAuswahlModus::Seitenumbruch_Protokoll:
    case WkAuswahlModus::Seitenumbruch_MListe:
    case WkAuswahlModus::Pressebildschirm: return true;
    default: return false;
    }
}

std::vector<int> gelisteteWettkaempfe(const WkAuswahlEingabe& e, int anzahl) {
    anzahl = std::clamp(anzahl, 0, kMaxWettkaempfe);
    std::vector<int> r;
    if (e.modus == WkAuswahlModus::AutomatikEndzeit) return r;
    if (e.modus == WkAuswahlModus::Nachschwimmer) {
        for (int n : e.wettkaempfe)
            if (n >= 1 && n <= anzahl) r.push_back(n);
        return r;
    }
    int von = 1, bis = anzahl;
    if (bereichsModus(e.modus)) {
        if (e.vonWK >= 0) von = e.vonWK + 1;
        if (e.bisWK >= 0) bis = std::min(anzahl, e.bisWK + 1);
    }
    for (int n = std::max(1, von); n <= bis; ++n) r.push_back(n);
    return r;
}

QString wkAuswahlZeile(const WkTitelSatz& wk) {
    QString g;
    switch (wk.Geschlecht.toQChar().toLatin1()) {
    case 'M': g = QStringLiteral("männlich"); break;
    case 'W': g = QStringLiteral("weiblich"); break;
    case 'X': g = QStringLiteral("mixed"); break;
    default: g = QStringLiteral("div."); break;
    }
    g += wk.Staffelteilnehmer > 0 ? QStringLiteral(", Staffel") : QString();
    return wk.WkNrAlpha.text().left(4).rightJustified(4, QLatin1Char(' ')) + QLatin1Char('\t') + wk.Name.trimmed() +
           QLatin1Char('\t') + g;
}

QString wkSperrgrund(const std::vector<WkTitelSatz>& alle, int n) {
    if (n < 1 || n >= int(alle.size())) return {};
    const WkTitelSatz& wk = alle[size_t(n)];
    const QString nr = wk.WkNrAlpha.trimmed();
    bool ziffern = !nr.isEmpty();
    for (QChar c : nr) ziffern = ziffern && c.isDigit();
    if (!ziffern) return QStringLiteral("Wk-Nr. \"%1\" ist nicht numerisch").arg(nr);
    for (int i = 1; i < int(alle.size()); ++i)
        if (i != n && alle[size_t(i)].VorlaufVonWk == n)
            return QStringLiteral("Zwischen-/Endlauf von Wk-Nr. %1").arg(alle[size_t(i)].WkNrAlpha.trimmed());
    if (wk.EndzeitIstDezimal) return QStringLiteral("Das Ergebnis ist keine Zeit");
    return {};
}

// ----------------------------------------------------------------- swim-offs

bool hatOffeneNachschwimmer(const Meet& meet, int n) {
    const auto f = meet.eventFile<Meldesatz>(wkdateien::MeldungN, n);
    if (!f.exists()) return false;
    const auto saetze = f.readAll();
    for (size_t i = 1; i < saetze.size(); ++i)
        if (saetze[i].Name != 0) return true;
    return false;
}

bool offeneNachschwimmerAndererAbschnitte(const Meet& meet, int abschnitt) {
    const auto wks = meet.wkTitelDatei().readAll();
    const int letzter = std::min(int(wks.size()) - 1, kMaxWettkaempfe);
    for (int n = 1; n <= letzter; ++n)
        if (int(uint8_t(wks[size_t(n)].Abschnitt)) != abschnitt && hatOffeneNachschwimmer(meet, n)) return true;
    return false;
}

// ------------------------------------------------------------ ENM request

const QStringList& lenexVersionen() {
    static const QStringList l{QStringLiteral(" Lenex 2   ( *.LEF )"), QStringLiteral(" Lenex 2   ( *.LXF )"),
                               QStringLiteral(" Lenex 3   ( *.LEF )"), QStringLiteral(" Lenex 3   ( *.LXF )")};
    return l;
}

QString lenexVersionText(const QString& eintrag) { return eintrag.left(eintrag.size() - 10).trimmed().mid(6); }

bool lenexZip(const QString& eintrag) { return eintrag.contains(QStringLiteral("   ( *.LXF )")); }

namespace {
EnmAnfrageExport& exportHaken() {
    static EnmAnfrageExport e;
    return e;
}
} // namespace

void setzeEnmAnfrageExport(EnmAnfrageExport exporter) { exportHaken() = std::move(exporter); }
const EnmAnfrageExport& enmAnfrageExport() { return exportHaken(); }

void schreibeZeitraumEnm(const Meet& meet, const QString& von, const QString& bis, bool bahnlaenge) {
    const QString text = von + QStringLiteral("\r\n") + bis + QStringLiteral("\r\n") +
                         (bahnlaenge ? QStringLiteral("ja") : QStringLiteral("nein")) + QStringLiteral("\r\n");
    const QString pfad = meet.diskPath(kZeitraumEnm);
    QString fehler;
    if (!writeFileAtomically(pfad, toCp1252(text), &fehler)) throw MeetIoError(pfad, fehler);
}

bool liesZeitraumEnm(const Meet& meet, QString& von, QString& bis) {
    QFile f(meet.diskPath(kZeitraumEnm));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QStringList zeilen = fromCp1252(f.readAll()).split(QLatin1Char('\n'));
    if (zeilen.size() < 2) return false;
    von = QString(zeilen[0]).remove(QLatin1Char('\r'));
    bis = QString(zeilen[1]).remove(QLatin1Char('\r'));
    return true;
}

QDate datumAusEingabe(const QString& text, bool iso) {
    return QDate::fromString(text.trimmed(), iso ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd.MM.yyyy"));
}

// ------------------------------------------------------------ page breaks

WkFlags seitenumbruchMarken(const Meet& meet, uint8_t bit) {
    WkFlags f{};
    const auto wks = meet.wkTitelDatei().readAll();
    for (int n = 1; n < int(wks.size()) && n <= kMaxWettkaempfe; ++n) f[size_t(n)] = (wks[size_t(n)].Seitenumbruch & bit) != 0;
    return f;
}

void schreibeSeitenumbruchMarken(const Meet& meet, uint8_t bit, const WkFlags& marken) {
    const auto datei = meet.wkTitelDatei();
    const int anzahl = int(std::min<qint64>(datei.count() - 1, kMaxWettkaempfe));
    for (int n = 1; n <= anzahl; ++n) {
        WkTitelSatz wk = datei.read(n);
        const uint8_t alt = wk.Seitenumbruch;
        const uint8_t neu = marken[size_t(n)] ? uint8_t(alt | bit) : uint8_t(alt & ~bit);
        if (neu == alt) continue;
        aendereSatz(datei, n, [&](Satzaenderung<WkTitelSatz>& jetzt) {
            const uint8_t stand = jetzt.jetzt().Seitenumbruch;
            jetzt.feld(&WkTitelSatz::Seitenumbruch) = marken[size_t(n)] ? uint8_t(stand | bit) : uint8_t(stand & ~bit);
        });
    }
}

} // namespace wellar
