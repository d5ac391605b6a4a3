// The time plan mode of the start list dialog: deleting, checking and showing the
// plan of ME-Start.Dat, and the first heat choice.
#include "meldeergebnis.h"

#include "sondertexte.h"
#include "meldeergebnisablauf.h"
#include "laufzahl.h"
#include "satzvergabe.h"
#include "satzweise.h"
#include "wettkampffolge.h"
#include "wktitel.h"

namespace wellar {

ME_Start_Satz LeererZeitplansatz() {
    ME_Start_Satz r;
    r.Startzeit.set(QStringLiteral("00:00:00.00"));
    r.PauseLauf = 30;
    r.Endzeit.set(QStringLiteral("00:00:00.00"));
    return r;
}

namespace {

// One row's times (the run's own: a start list's computed plan, or none) written in
// place under the row's lock (other workstations edit the plan too), what it held
// noted for the time plan dialog's cancel before the row is written.
void schreibeZeile(const Meet& meet, const RecordFile<ME_Start_Satz>& datei, int wk, const ME_Start_Satz& satz) {
    aendereSatz(datei, wk, [&](Satzaenderung<ME_Start_Satz>& s) {
        const ME_Start_Satz vorher = s.jetzt();
        s.feld(&ME_Start_Satz::Startzeit) = satz.Startzeit;
        s.feld(&ME_Start_Satz::PauseLauf) = satz.PauseLauf;
        s.feld(&ME_Start_Satz::Endzeit) = satz.Endzeit;
        vermerkeZeitplansatz(meet, wk, vorher, s.jetzt());
    });
}

} // namespace

void SchreibeZeitplansatz(const Meet& meet, int wk, const ME_Start_Satz& satz) {
    const auto datei = meet.meStartDatei();
    datei.createIfMissing();
    fuelleAuf(datei, qint64(wk) + 1, [](qint64) { return LeererZeitplansatz(); });
    schreibeZeile(meet, datei, wk, satz);
}

namespace {

// A blank first minute digit counts as '0'.
QString minutenNull(QString t) {
    if (t.size() > 3 && t[3] == QLatin1Char(' ')) t[3] = QLatin1Char('0');
    return t;
}

} // namespace

void LoescheZeitplan(const Meet& meet, int vonWk, int bisWk) {
    const auto datei = meet.meStartDatei();
    datei.createIfMissing();
    // Missing records are added under the file's lock; then each record in its place:
    // the plan of the other events stays untouched.
    fuelleAuf(datei, qint64(bisWk) + 1, [](qint64) { return LeererZeitplansatz(); });
    for (int e = vonWk; e <= bisWk; ++e) schreibeZeile(meet, datei, e, LeererZeitplansatz());
}

bool PruefeAbschnittszeiten(const Meet& meet) {
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const auto plan = meet.meStartDatei();
    const auto abschnitte = meet.abschnittDatei();
    int vorher = -1;
    for (size_t e = 1; e < wks.size(); ++e) {
        const int abschnitt = wks[e].Abschnitt;
        if (abschnitt == vorher) continue;
        vorher = abschnitt;
        QString start = plan.read(qint64(e)).Startzeit.text();
        start.replace(QLatin1Char(' '), QLatin1Char('0'));
        if (start.left(5) != abschnitte.read(abschnitt).Beginn.text()) return false;
    }
    return true;
}

QStringList ZeitplanZeilen(Meet& meet, bool& legende, const std::function<QString(const QString&)>& kuerzen) {
    QStringList zeilen;
    legende = false;
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const std::vector<ME_Start_Satz> plan = meet.meStartDatei().readAll();
    const auto abschnitte = meet.abschnittDatei();
    int vorher = 0;
    for (size_t e = 1; e < wks.size(); ++e) {
        const WkTitelSatz& wk = wks[e];
        if (e >= plan.size())
            throw MeetIoError(meet.meStartDatei().path(), QStringLiteral("Zeitplan für WK %1 fehlt").arg(e));
        const QString start = minutenNull(plan[e].Startzeit.text());
        const QString ende = minutenNull(plan[e].Endzeit.text());
        if (int(wk.Abschnitt) != vorher) {
            if (e != 1) zeilen << QString();
            vorher = wk.Abschnitt;
            const Abschnittsatz a = abschnitte.read(vorher);
            const QString mark = a.NachEnde ? QStringLiteral("+") : QString();
            zeilen << QStringLiteral("\t%1. Veranstaltungs-Abschnitt\tE: %2%3\t\tK: %2%4\tB: %2%5")
                          .arg(vorher)
                          .arg(mark, a.Einlass.text(), a.KariSitzung.text(), a.Beginn.text());
            zeilen << QStringLiteral("\t========================\t=========\t\t=========\t=========");
        }
        QString name = wk.Name.text().trimmed();
        if (kuerzen) name = kuerzen(name);
        QString g;
        switch (char(wk.Geschlecht)) {
        case 'M': g = QStringLiteral("männlich"); break;
        case 'W': g = QStringLiteral("weiblich"); break;
        case 'X': g = QStringLiteral("mixed"); break;
        default: break;
        }
        QString marke;
        if (wk.Ausuebung != 0) marke += QString::number(wk.Ausuebung) + QLatin1Char(')');
        if (wk.Bestenliste == 9) marke += QStringLiteral("99)");
        else if (wk.Bestenliste != 0) marke += QString::number(wk.Bestenliste + 6) + QLatin1Char(')');
        if (!marke.isEmpty()) legende = true;
        const QString alt = wk.AeltesterJg.text();
        const QString jung = wk.JuengsterJg.text();
        QString jahre;
        if (alt == QStringLiteral("u.ä.") && jung == QStringLiteral("u.j.")) jahre = QStringLiteral("alle Jahrgänge");
        else if (alt == QStringLiteral("u.ä.")) jahre = jung + QStringLiteral(" u.ä.");
        else if (jung == QStringLiteral("u.j.")) jahre = alt + QStringLiteral(" u.j.");
        else jahre = alt + QStringLiteral(" - ") + jung;
        // The start as the event sequence shows it: with the pause of the text before it.
        int pause = 0;
        if (const auto text = LiesSondertext(meet, 'S', 'V', int(e)); text && !text->empty() && text->front().zahl)
            pause = text->front().wert;
        const QString beginn = geschaetzteStartzeit(start, pause).text();
        QString endeText = ende.left(5);
        if (endeText.startsWith(QLatin1Char('0'))) endeText[0] = QLatin1Char(' ');
        zeilen << QStringLiteral("\tWK %1\t%2\t%3\t%4\t%5\t%6 - %7 Uhr")
                      .arg(wk.WkNrAlpha.text(), name, g, marke, jahre, beginn, endeText);
    }
    return zeilen;
}

QStringList LaufAuswahl(const Meet& meet, int wk) {
    QStringList items;
    const WkTitelSatz w = meet.wkTitelDatei().read(wk);
    const int bahnen = std::max(1, int(w.Bahnen) * (w.Doppelbelegung ? 2 : 1));
    const auto erg = meet.eventFile<IndexSatz>(wkdateien::Meldeerg, wk);
    const std::vector<IndexSatz> werte = erg.exists() ? erg.readAll() : std::vector<IndexSatz>{};
    const bool buchstaben = !werte.empty() && int(werte[0]) == 1;
    // A last heat cut short is the file's error, never a choice without that heat.
    const int laeufe = ganzeLaeufe(werte, bahnen, erg.path());
    for (int k = 1; k <= laeufe; ++k) {
        if (buchstaben && laeufe - k < 26) items << QStringLiteral("  ") + QChar(char16_t(65 + laeufe - k));
        else items << QString::number(k).rightJustified(3);
    }
    if (items.isEmpty()) items << (buchstaben ? QStringLiteral("  A") : QStringLiteral("  1"));
    return items;
}

QString AbschnittBeginnzeit(const Meet& meet, int wk, bool& relativ) {
    relativ = false;
    if (!StartsNewSection(meet, wk)) return QString();
    // A section its events name before Abschnitt.Dat holds its record (the event
    // setup and the DSV event list take any section number) has no begin time to
    // offer yet: the range is still chosen, the field keeps its time.
    const auto abschnitte = meet.abschnittDatei();
    const int abschnitt = GetEventSection(meet, wk);
    if (abschnitt >= abschnitte.count()) return QString();
    const Abschnittsatz a = abschnitte.read(abschnitt);
    const QString beginn = a.Beginn.text();
    if (beginn == QStringLiteral("00:00") || beginn.isEmpty()) return QString();
    relativ = a.NachEnde;
    return QString(beginn).remove(QLatin1Char(':'));
}

QStringList SetzeVereinsliste_Bahnen(const Meet& meet) {
    QStringList liste;
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    for (size_t e = 1; e < wks.size(); ++e)
        for (int k = 1; k <= int(wks[e].Bahnen); ++k) {
            const QString text = QStringLiteral(" Bahn ") + QString::number(ToDisplayedLane(meet, k));
            const QStringList neu = wks[e].Doppelbelegung ? QStringList{text + QLatin1Char('a'), text + QLatin1Char('b')} : QStringList{text};
            for (const QString& t : neu)
                if (!liste.contains(t)) liste << t;
        }
    liste.sort();
    return liste;
}

} // namespace wellar
