#include "importlauf.h"

#include "dialoghelfer.h"
#include "dsvlauf.h"
#include "hinweis.h"
#include "lenexausschreibung.h"
#include "leneximport.h"
#include "lesepuffer.h"
#include "pseudojahrgaenge.h"
#include "satzvergabe.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <optional>

namespace wellar {

namespace {

// Waits (bounded) until the file system shows what we expect.
bool warteBis(const std::function<bool()>& bedingung) {
    QDeadlineTimer frist(3000);
    while (!bedingung()) {
        if (frist.hasExpired()) return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

bool verschiebeNachErledigt(const QString& datei) {
    const QFileInfo info(datei);
    const QString ordner = info.absolutePath() + QStringLiteral("/erledigt");
    const QString ziel = ordner + u'/' + info.fileName();
    const QString neu = ziel + QStringLiteral(".neu");
    QDir().mkpath(ordner);
    QFile::remove(neu);
    bool kopiert = QFile::copy(datei, neu);
    if (kopiert) {
        // The older copy is replaced only once the new one is complete.
        QFile::remove(ziel);
        kopiert = QFile::rename(neu, ziel);
    }
    if (!kopiert || !warteBis([&] { return QFile::exists(ziel); })) {
        QFile::remove(neu);
        zeigeFehler(QStringLiteral("Die Meldedatei konnte nicht\nin den Ordner \"erledigt\"\nverschoben werden !"));
        return false;
    }
    if (!QFile::remove(datei)) {
        zeigeFehler(QStringLiteral("Die Meldedatei konnte zwar\nin den Ordner \"erledigt\" kopiert,\naber nicht verschoben werden !"));
        return false;
    }
    return true;
}

ImportErgebnis fuehreImportAus(Meet& meet, ImportFrager& frager, const ImportAuftrag& a) {
    ImportErgebnis e;
    e.importOrdner = QFileInfo(a.datei).absolutePath();
    if (a.variante == 'M') {
        const int antwort = ZeigeMeldung(QStringLiteral("Liegen seitens des meldenden Vereins\n") + a.verein +
                                             QStringLiteral("\nWB-konforme Erklärungen bezüglich\n"
                                                            "Sportgesundheit, Startrecht und Lizenzbestimmungen\n"
                                                            "( z.B. auf dem Meldebogen ) vor ?"),
                                         2, 1, skJa, skNein, 0, 0, 'C', 2, mrJa, true);
        if (antwort != mrJa) {
            zeigeFehler(QStringLiteral("Sie dürfen diese Meldungen NICHT akzeptieren !"));
            e.abgebrochen = true;
            return e;
        }
    }
    if (a.variante == 'W' && meet.wkTitelDatei().count() > 1) {
        zeigeFehler(QStringLiteral("Es existieren bereits Wettkampf-Nummern.\n\nBitte wählen Sie eine leere Veranstaltung\n"
                                   "(ohne jegliche Wettkampf-Nummern) !"));
        e.abgebrochen = true;
        return e;
    }
    frager.fortschrittZuruecksetzen();
    // Thousands of records written into a few dozen files: each file's lock is taken
    // once for a batch of them, not once per record.
    std::optional<Sammelsperre> sammel;
    sammel.emplace();
    // Each meet file read once for the run, not once per record of the import file:
    // the import's own writes keep the copies up to date, a file whose kept lock the
    // batch gives back is read again, and so is every file after the progress display
    // or a question let the window work.
    std::optional<Lesepuffer> lesen;
    lesen.emplace();
    if (a.dsv) {
        e.gelesen = true;
        const DsvLaufErgebnis r = fuehreDsvLeserAus(meet, frager, *a.dsv, a.variante, {a.platzhalter, a.nurStaffelteilnehmer});
        e.abgebrochen = r.abgebrochen;
        e.staffeln = r.staffeln;
        e.verein = r.verein;
    } else if (!a.lenex) {
        zeigeHinweis(kNochNichtVerfuegbar);
        e.abgebrochen = true;
        return e;
    } else try {
        e.gelesen = true;
        if (a.variante == 'W') {
            LenexAusschreibungImport imp(meet, *a.lenex);
            e.abgebrochen = !imp.lauf();
        } else {
            LenexMeldeImport imp(meet, frager, *a.lenex, a.variante);
            e.abgebrochen = !imp.lauf();
            e.staffeln = imp.staffelnVorhanden();
            e.verein = imp.letzterVerein();
        }
    } catch (const LenexFehler& f) {
        frager.fortschrittEnde();
        zeigeFehler(f.text());
        e.abgebrochen = true;
    }
    frager.fortschrittEnde();
    lesen.reset();
    sammel.reset();
    // Stopped by the user: what the run stored stays, and the note says how far it got.
    QString gestoppt;
    if (frager.stoppGewuenscht()) {
        e.abgebrochen = true;
        gestoppt = QStringLiteral("\n\nBis dahin wurden %1 von %2 %3 der Datei verarbeitet;\n%4 bleiben gespeichert.")
                       .arg(frager.gestopptBei())
                       .arg(frager.gestopptVon())
                       .arg(a.lenex ? QStringLiteral("Aktiven und Staffeln") : QStringLiteral("Vereinen"),
                            a.variante == 'E' ? QStringLiteral("ihre Ergebnisse") : QStringLiteral("ihre Meldungen"));
        if (a.variante == 'M') gestoppt += QStringLiteral("\nDie Datei bleibt in ihrem Ordner.");
    }

    if (a.variante == 'M') {
        if (e.abgebrochen) {
            zeigeWarnung(QStringLiteral("Importieren der Meldungen wurde abgebrochen !") + gestoppt, 2);
        } else {
            if (a.erledigtVerschieben) verschiebeNachErledigt(a.datei);
            // The entries are stored; a damaged file met while the relay teams get their
            // group's year is named together with what was done.
            QString jahrgaengeFehler;
            if (e.staffeln) try {
                BestimmePseudoJahrgaenge(meet, e.verein, [&frager](int wk, int satzNr, const QString& name) {
                    return frager.staffelwertung(wk, satzNr, name);
                });
            } catch (const MeetIoError& f) {
                jahrgaengeFehler = f.meldung();
            }
            if (jahrgaengeFehler.isEmpty())
                zeigeHinweis(QStringLiteral("Die Meldungen wurden eingearbeitet."), 3, true);
            else
                zeigeFehler(jahrgaengeFehler + QStringLiteral("\n\nDie Meldungen wurden eingearbeitet, die Jahrgänge der "
                                                              "Staffeln nicht."));
        }
        const QString jgak = staffelJgAKPfad(meet);
        QFile::remove(jgak);
        warteBis([&] { return !QFile::exists(jgak); });
    } else if (a.variante == 'E') {
        // A results run has no closing message of its own; a stop by the user gets one.
        if (!gestoppt.isEmpty()) zeigeWarnung(QStringLiteral("Importieren der Ergebnisse wurde abgebrochen !") + gestoppt, 2);
    } else if (a.variante == 'W') {
        e.schliessen = true;
        if (e.abgebrochen) {
            zeigeWarnung(QStringLiteral("Importieren der Ausschreibung wurde abgebrochen !"), 2);
        } else {
            // The readers wrote the title fields they filled, each over the title as it
            // was then: the record is not written again from the meet's copy.
            zeigeHinweis(QStringLiteral("Die Angaben der Ausschreibung wurden eingearbeitet."), 3, true);
        }
    }
    return e;
}

} // namespace wellar
