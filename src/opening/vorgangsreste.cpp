#include "vorgangsreste.h"

#include "dateientfernen.h"
#include "hinweis.h"
#include "mehrdateienvorgang.h"
#include "sperren.h"

namespace wellar {

void FrageNachVorgangsresten(Meet& meet) {
    const QStringList reste = vorgangsreste(meet.folder());
    if (reste.isEmpty()) return;
    const QString liste = reste.join(u'\n');
    const QString frage =
        QStringLiteral("In der Veranstaltung liegen Dateien, die eine ältere Programmversion hinterlassen hat, als sie\n"
                       "beim Umbau mehrerer Dateien (Wettkämpfe einfügen, löschen oder verschieben) beendet wurde:\n\n") +
        liste +
        QStringLiteral("\n\nSie können Daten enthalten, die den Dateien der Veranstaltung fehlen. Solange sie da sind, endet\n"
                       "jeder Umbau mehrerer Dateien mit einem Dateifehler.\n\nSollen diese Dateien jetzt gelöscht werden?\n\n"
                       "(Bei \"Nein\" bleiben sie liegen. Bitte dann die Veranstaltung prüfen und sie gegebenenfalls aus "
                       "einer\nDatensicherung zurückholen [ Datei / Datensicherung / zurückschreiben ].)");
    if (ZeigeMeldung(frage, 2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, true) != mrJa) return;
    Meetsperre sperre(meet);
    if (!sperre.nimm(true)) {
        zeigeFehler(QStringLiteral("Die Dateien\n\n") + liste +
                    QStringLiteral("\n\nwurden  n i c h t  gelöscht: ein anderer Anwender ist in der Veranstaltung aktiv."));
        return;
    }
    QStringList geloescht, nicht;
    for (const QString& rest : reste) {
        try {
            entferneDateiMitRecht(sperre.recht(), RawRecordFile(meet.path(rest), 1));
            geloescht << rest;
        } catch (const MeetIoError& e) {
            nicht << rest + QStringLiteral(" (") + e.detail() + QLatin1Char(')');
        }
    }
    if (!nicht.isEmpty())
        zeigeFehler(QStringLiteral("Diese Dateien konnten nicht gelöscht werden:\n\n") + nicht.join(u'\n') +
                    (geloescht.isEmpty() ? QString() : QStringLiteral("\n\nGelöscht wurden:\n\n") + geloescht.join(u'\n')));
    else
        zeigeHinweis(QStringLiteral("Diese Dateien wurden gelöscht:\n\n") + liste);
}

} // namespace wellar
