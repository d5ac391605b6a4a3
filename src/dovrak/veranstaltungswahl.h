// The meets Dovrak can open (folders under the main program's VERAN folder that
// hold a VERANST.TIT), opening one, and the events of an opened meet.
#pragma once

#include "meetdateien.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace wellar::dovrak {

struct VeranstaltungsEintrag {
    QString name;      // first field of VERANST.TIT
    QString datum;     // "12.05.2024" or "12.05.2024 - 13.05.2024"
    QDate erster;      // start date, for sorting
    QString ordner;    // folder name in capitals, as shown
    QString pfad;      // the folder on disk, case kept
};

// Meets under <main program folder>/VERAN; "." names and "unzipped" are skipped.
// `fortschritt` gets "n von N geladen" after every meet.
QList<VeranstaltungsEintrag> listeVeranstaltungen(const QString& hauptprogrammOrdner,
                                                  const std::function<void(const QString&)>& fortschritt = {});

// Sort columns of the meet list.
enum class MeetSpalte { Veranstaltung = 0, Datum = 1, Ordner = 2 };
void sortiereVeranstaltungen(QList<VeranstaltungsEintrag>& liste, MeetSpalte spalte, bool absteigend);

// The choice of a meet: the dialog, or a script in tests.
class VeranstaltungsAuswahl {
public:
    virtual ~VeranstaltungsAuswahl() = default;
    // The chosen row, or -1.
    virtual int waehle(const QList<VeranstaltungsEintrag>& liste) = 0;
};

// The opened meet: folder, name and, without file access, the events cached once.
struct OffeneVeranstaltung {
    QString meet;        // folder without a trailing separator
    QString name;
    QList<EventTitleRecord> wettkaempfe;  // index = event - 1
    QList<int> laeufe;
    QList<int> strecken;
    QStringList streckenTexte;
};

// Makes sure the meet has its DOVRAK folder (an older COLORADO folder is renamed)
// and fills the cache when `dateizugriff` is off. Throws MeetIoError when the
// folder cannot be made.
OffeneVeranstaltung oeffneVeranstaltung(const QString& meet, const QString& name, bool dateizugriff);

// True when every event label is a whole number ("Wettkampfnummer" may be chosen).
bool alleLabelsNumerisch(const QString& meet);

} // namespace wellar::dovrak
