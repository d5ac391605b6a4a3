#include "tempdateien.h"

#include "hinweis.h"
#include "mehrdateienvorgang.h"
#include "paths.h"
#include "sperren.h"

#include <QDir>
#include <QFile>

#include <exception>

namespace wellar {

int DeleteTempFiles(const Meet& meet, bool anzeigen) {
    const QDir temp(meet.diskPath(QStringLiteral("TEMP")));
    const QStringList dateien = temp.exists() ? temp.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name) : QStringList();
    if (dateien.isEmpty()) {
        if (anzeigen) zeigeHinweis(QStringLiteral("Keine temporären Dateien gefunden !"));
        return 0;
    }
    if (ZeigeMeldung(QStringLiteral("Falls noch andere Anwender aktiv sind,\ndarf  n i c h t  gelöscht werden !\n\n"
                                    "Temporäre Dateien löschen ?"),
                     2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true) != mrJa)
        return 0;
    // The lock of a stopped station goes only once what it left half done is whole. A
    // damaged note can be made whole by nobody: it stays, every writer refuses while it
    // lies there, and it is named to the caller once the stopped station's lock is gone
    // (the caller's question about it needs the meet lock).
    std::exception_ptr schaden;
    try {
        vollendeVorgangVorDemLeeren(meet);
    } catch (const Vorgangsschaden&) {
        schaden = std::current_exception();
    }
    int geloescht = 0;
    QStringList bleiben;
    for (const QString& d : dateien) {
        if (QFile::remove(temp.filePath(d)))
            ++geloescht;
        else
            bleiben << d;
    }
    if (!bleiben.isEmpty())
        zeigeFehler(QStringLiteral("Folgende temporäre Dateien konnten nicht gelöscht werden:\n\n") +
                    bleiben.mid(0, 10).join(QLatin1Char('\n')) + (bleiben.size() > 10 ? QStringLiteral("\n...") : QString()));
    if (schaden) std::rethrow_exception(schaden);
    return geloescht;
}

} // namespace wellar
