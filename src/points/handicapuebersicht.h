// The handicap overview without its widgets: the swimmers of a club, of a heat
// range or of an event's entry list with one attribute beside each name (handicap
// class N, ranking key N, anonymisation wish or trainer), sorted by name, year or
// value, and the assignment of one value to many swimmers.
//
// Modes: 'H', 'R', 'A', 'T' list a club; 'L', 'W' a heat range; 'M' an entry list.
#pragma once

#include "meet.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace wellar {

class HandicapUebersicht {
public:
    HandicapUebersicht(Meet& meet, char version);

    char version() const { return version_; }
    bool wkModus() const { return version_ == 'L' || version_ == 'M' || version_ == 'W'; }
    bool laufModus() const { return version_ == 'L' || version_ == 'W'; }

    // Attribute number N (1..16 handicaps, 1..5 keys).
    int nummer = 1;
    // 0/1 name, 2/3 year, 4/5 value; odd = descending.
    int sortierung = 0;
    bool maennlich = true, weiblich = true, divers = true, staffel = true;

    // Prepares the files the mode needs (Schaden.Kla grows to 76 classes, Namen2.dat
    // and Trainer.dat exist) and returns the values offered for assignment.
    QStringList werte();

    // Clubs offered: not deleted, passing the filter; "Bezeichnung + SGSchluessel"
    // cut to 24 characters, with the club record.
    struct Verein {
        QString text;
        int satz = 0;
    };
    std::vector<Verein> vereine(const std::function<bool(const QString& verband)>& filter) const;

    // The sorted lines (sort key removed), each ending with a tab and the Namen.DAT
    // record number.
    QStringList listeVerein(int verein);
    // Heat entries of an event (right-aligned numbers, letters for the last heats
    // of a final); empty without heats.
    QStringList laufEintraege(int wk) const;
    // Swimmers of heats von..bis (positions from 1) of an event; in open water
    // every entry of the event.
    QStringList listeLaeufe(int wk, int von, int bis);
    QStringList listeMeldungen(int wk);

    // Headings of the list and the sort button of the value.
    QString ueberschrift() const;
    QString wertKnopf() const;

    // Writes the value into the selected swimmers (their Namen.DAT records);
    // `wert` is the chosen text of the value box. Returns the number written.
    int zuweisen(const std::vector<int>& saetze, const QString& wert);

    static int satzAusZeile(const QString& zeile);
    static QString EntferneSortierschluessel(const QString& zeile);

private:
    bool geschlechtPasst(char g) const;
    QString wert(const Namensatz& p);
    QString zeile(const QString& vorne, const Namensatz& p);
    QStringList sortiert(std::vector<std::pair<QString, QString>>& zeilen) const;
    int trainerNummer(const QString& name);

    Meet& meet_;
    char version_;
    QStringList klassen_;
    std::vector<Namen2Satz> namen2_;
    std::vector<Trainersatz> trainer_;
};

} // namespace wellar
