#include "nachschwimmer.h"

#include "dateientfernen.h"
#include "events/twkauswahldialog.h"
#include "events/wkauswahl.h"
#include "hinweis.h"
#include "mehrdateienvorgang.h"
#include "paths.h"
#include "sperren.h"
#include "werkzeughelfer.h"
#include "satzvergabe.h"
#include "texte.h"
#include "wktitel.h"

#include <QApplication>

namespace wellar {

using zeitwerkzeug::mitFehlerbox;

std::vector<int> nachschwimmerZumEinarbeiten(const Meet& meet, int abschnitt) {
    std::vector<int> liste;
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    for (int e = 1; e < int(wks.size()); ++e) {
        if (abschnitt > 0 && !(int(wks[size_t(e)].Abschnitt) < abschnitt)) continue;
        if (hatOffeneNachschwimmer(meet, e)) liste.push_back(e);
    }
    return liste;
}

std::vector<int> nachschwimmerZumWiederherstellen(const Meet& meet, int abschnitt) {
    std::vector<int> liste;
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    for (int e = 1; e < int(wks.size()); ++e) {
        if (abschnitt > 0 && int(wks[size_t(e)].Abschnitt) != abschnitt) continue;
        const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (!datei.exists()) continue;
        const std::vector<Meldesatz> alle = datei.readAll();
        for (size_t i = 1; i < alle.size(); ++i)
            if (alle[i].Nachschwimmer) {
                liste.push_back(e);
                break;
            }
    }
    return liste;
}

namespace {

QString wkText(const Meet& meet, int wk) { return TrimBlanks(GetEventNumberText(meet, wk)); }

} // namespace

int arbeiteNachschwimmerEin(const Schreibrecht& recht, Meet& meet, int wk) {
    const auto nDatei = meet.eventFile<Meldesatz>(wkdateien::MeldungN, wk);
    const auto mDatei = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk);
    if (!nDatei.exists()) return 0;
    // Both files in one operation over several files: a kill leaves every swim-off in
    // the swim-off file or in the entry file, never in both (a second incorporation
    // would append it again) and never in neither. Both are read under their record
    // locks, held to the end (the entry file first, as a heat hand-over takes it): a
    // time the timing bridge writes meanwhile waits and lands in the new entry file.
    Mehrdateienvorgang vorgang(meet, recht, QStringLiteral("Nachschwimmer einarbeiten (WK %1)").arg(wkText(meet, wk)));
    if (!mDatei.exists()) throw MeetIoError(mDatei.path(), QStringLiteral("Datei nicht gefunden"));
    const QByteArray meldungen = vorgang.sperreUndLies(mDatei);
    const std::vector<Meldesatz> offen = RecordFile<Meldesatz>::split(vorgang.sperreUndLies(nDatei));
    std::vector<Meldesatz> neu;
    for (size_t i = 1; i < offen.size(); ++i)
        if (offen[i].Name != 0) neu.push_back(offen[i]);  // free swim-off records are dropped
    const qint64 erster = meldungen.size() / qint64(sizeof(Meldesatz));
    if (erster + qint64(neu.size()) > 65535)
        throw MeetIoError(mDatei.path(), QStringLiteral("Die Meldedatei kann nicht mehr als 65535 Meldungen aufnehmen."));
    for (size_t i = 0; i < neu.size(); ++i) neu[i].SatzNr = uint16_t(erster + qint64(i));
    if (!neu.empty()) vorgang.schreibe(Meet::eventFileName(wkdateien::Meldung, wk), meldungen + RecordFile<Meldesatz>::join(neu));
    vorgang.entferne(Meet::eventFileName(wkdateien::MeldungN, wk));
    vorgang.fuehreAus();
    return int(neu.size());
}

int stelleNachschwimmerWiederHer(const Schreibrecht& recht, Meet& meet, int wk) {
    const auto nDatei = meet.eventFile<Meldesatz>(wkdateien::MeldungN, wk);
    const auto mDatei = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk);
    // Both files in one operation over several files: a kill leaves every swim-off in
    // the entry file or in the swim-off file, never in both (a second restore would
    // take it twice) and never in neither. Read under their record locks, as above.
    Mehrdateienvorgang vorgang(meet, recht, QStringLiteral("Nachschwimmer wiederherstellen (WK %1)").arg(wkText(meet, wk)));
    const std::vector<Meldesatz> alle = RecordFile<Meldesatz>::split(vorgang.sperreUndLies(mDatei));
    if (alle.empty()) return 0;
    const bool nDa = nDatei.exists();
    std::vector<Meldesatz> n = RecordFile<Meldesatz>::split(vorgang.sperreUndLies(nDatei));
    if (n.empty()) n.push_back(alle[0]);
    std::vector<size_t> frei;
    for (size_t i = 1; i < alle.size(); ++i) {
        if (!alle[i].Nachschwimmer) continue;
        Meldesatz m = alle[i];
        m.SatzNr = uint16_t(n.size());
        n.push_back(m);
        frei.push_back(i);
    }
    if (frei.empty() && nDa) return 0;
    std::vector<Meldesatz> bleiben = alle;
    for (size_t i : frei) bleiben[i] = alle[0];
    vorgang.schreibe(Meet::eventFileName(wkdateien::MeldungN, wk), RecordFile<Meldesatz>::join(n));
    if (!frei.empty()) vorgang.schreibe(Meet::eventFileName(wkdateien::Meldung, wk), RecordFile<Meldesatz>::join(bleiben));
    vorgang.fuehreAus();
    return int(frei.size());
}

namespace {

bool fuehreAus(Meet& meet, QWidget* parent, int abschnitt, bool protokollausdruck, bool einarbeiten,
               const NachschwimmerSortierung& sortieren) {
    // The meet lock goes on every way out, also after an error while listing.
    Meetsperre sperre(meet);
    if (!sperre.nimm()) return false;
    std::vector<int> liste;
    {
        if (!einarbeiten) QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok = mitFehlerbox([&] {
            liste = einarbeiten ? nachschwimmerZumEinarbeiten(meet, abschnitt) : nachschwimmerZumWiederherstellen(meet, abschnitt);
        });
        if (!einarbeiten) QApplication::restoreOverrideCursor();
        if (!ok) return false;
    }
    if (liste.empty()) {
        ZeigeMeldung(QStringLiteral("Keine Nachschwimmer gefunden!"), 1, 1, skOK, 0, 0, 0, 'E', 3, 0, false);
        return false;
    }
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::Nachschwimmer;
    e.wettkaempfe = liste;
    e.Protokollausdruck = protokollausdruck;
    e.NachEin = einarbeiten;
    e.memo = einarbeiten ? QStringList{QStringLiteral("Alle Nachschwimmer der ausgewählten Wk-Nummern"),
                                       QStringLiteral("werden in die normalen Wettkämpfe eingearbeitet.")}
                         : QStringList{QStringLiteral("Alle Nachschwimmer dieser Wk-Nummern werden"),
                                       QStringLiteral("aus den normalen Wettkämpfen herausgeholt.")};
    const auto wahl = waehleWettkaempfe(meet, parent, e);
    if (!wahl || wahl->wettkaempfe.empty()) return false;
    int bewegt = 0;
    const bool ok = mitFehlerbox([&] {
        for (int wk : wahl->wettkaempfe) {
            meet.AssignEventFiles(wk);
            bewegt += einarbeiten ? arbeiteNachschwimmerEin(sperre.recht(), meet, wk) : stelleNachschwimmerWiederHer(sperre.recht(), meet, wk);
        }
    });
    // After an error the error box alone stands: no success note.
    if (!ok) return bewegt > 0;
    ZeigeMeldung(einarbeiten ? QStringLiteral("Diese Nachschwimmer wurden eingearbeitet !\n\nDas Protokoll für diese Wk-Nr.\n"
                                              "muss neu sortiert werden !")
                             : QStringLiteral("Diese Nachschwimmer wurden wiederhergestellt !\n\nDas Protokoll für diese Wk-Nr.\n"
                                              "muss neu sortiert werden !"),
                 1, 1, skOK, 0, 0, 0, 'I', 2, 0, true);
    for (int wk : wahl->wettkaempfe) {
        bool sortiert = false;
        if (sortieren) mitFehlerbox([&] { sortiert = sortieren(meet, wk); });
        if (!sortiert)
            ZeigeMeldung(QStringLiteral("Der Sortiervorgang war\nn i c h t   erfolgreich !\n\nBitte wählen Sie "
                                        "\"Sortieren des Protokolls\" ."),
                         1, 1, skOK, 0, 0, 0, 'E', 3, 0, true);
    }
    return true;
}

} // namespace

bool NachschwimmerEinarbeiten(Meet& meet, QWidget* parent, int abschnitt, bool protokollausdruck,
                              const NachschwimmerSortierung& sortieren) {
    return fuehreAus(meet, parent, abschnitt, protokollausdruck, true, sortieren);
}

bool NachschwimmerWiederherstellen(Meet& meet, QWidget* parent, int abschnitt, bool protokollausdruck,
                                   const NachschwimmerSortierung& sortieren) {
    return fuehreAus(meet, parent, abschnitt, protokollausdruck, false, sortieren);
}

} // namespace wellar
