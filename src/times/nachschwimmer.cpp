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

int arbeiteNachschwimmerEin(Meet& meet, int wk) {
    const auto nDatei = meet.eventFile<Meldesatz>(wkdateien::MeldungN, wk);
    const auto mDatei = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk);
    if (!nDatei.exists()) return 0;
    std::vector<Meldesatz> neu;
    // Under the swim-off file's lock from the read to its removal: a swim-off another
    // station enters meanwhile waits and is not removed unseen.
    entferneUnterSatzsperre(nDatei, [&](const QByteArray& jetzt) {
        const std::vector<Meldesatz> offen = RecordFile<Meldesatz>::split(jetzt);
        for (size_t i = 1; i < offen.size(); ++i)
            if (offen[i].Name != 0) neu.push_back(offen[i]);  // free swim-off records are dropped
        // Numbered from where they really land, under the entry file's lock.
        if (!neu.empty())
            haengeSaetzeAn(mDatei, [&](qint64 erster) {
                if (erster + qint64(neu.size()) > 65535)
                    throw MeetIoError(mDatei.path(), QStringLiteral("Die Meldedatei kann nicht mehr als 65535 Meldungen aufnehmen."));
                for (size_t i = 0; i < neu.size(); ++i) neu[i].SatzNr = uint16_t(erster + qint64(i));
                return neu;
            });
        return true;
    });
    return int(neu.size());
}

int stelleNachschwimmerWiederHer(const Schreibrecht& recht, Meet& meet, int wk) {
    const auto nDatei = meet.eventFile<Meldesatz>(wkdateien::MeldungN, wk);
    const auto mDatei = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk);
    int wiederhergestellt = 0;
    // The entry file read and replaced under its lock: Dovrak, which writes results
    // without the meet lock, waits with an entry it writes meanwhile and writes it into
    // the file as replaced, never lost under a file written from an earlier read.
    unterSatzsperre(mDatei, [&](const QByteArray& jetzt) {
        const std::vector<Meldesatz> alle = RecordFile<Meldesatz>::split(jetzt);
        if (alle.empty()) return;
        std::vector<Meldesatz> n = nDatei.exists() ? nDatei.readAll() : std::vector<Meldesatz>{alle[0]};
        if (n.empty()) n.push_back(alle[0]);
        std::vector<size_t> frei;
        for (size_t i = 1; i < alle.size(); ++i) {
            if (!alle[i].Nachschwimmer) continue;
            Meldesatz m = alle[i];
            m.SatzNr = uint16_t(n.size());
            n.push_back(m);
            frei.push_back(i);
        }
        if (frei.empty() && nDatei.exists()) return;
        // Both files in one operation over several files: a kill leaves every swim-off in
        // the entry file or in the swim-off file, never in both (a second restore would
        // take it twice) and never in neither.
        std::vector<Meldesatz> bleiben = alle;
        for (size_t i : frei) bleiben[i] = alle[0];
        Mehrdateienvorgang vorgang(meet, recht,
                                   QStringLiteral("Nachschwimmer wiederherstellen (WK %1)").arg(TrimBlanks(GetEventNumberText(meet, wk))));
        vorgang.schreibe(Meet::eventFileName(wkdateien::MeldungN, wk), RecordFile<Meldesatz>::join(n));
        if (!frei.empty()) vorgang.schreibe(Meet::eventFileName(wkdateien::Meldung, wk), RecordFile<Meldesatz>::join(bleiben));
        vorgang.fuehreAus();
        wiederhergestellt = int(frei.size());
    });
    return wiederhergestellt;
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
            bewegt += einarbeiten ? arbeiteNachschwimmerEin(meet, wk) : stelleNachschwimmerWiederHer(sperre.recht(), meet, wk);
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
