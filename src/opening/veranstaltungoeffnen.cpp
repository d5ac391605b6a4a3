#include "veranstaltungoeffnen.h"
#include "beschaedigtedaten.h"
#include "mehrdateienvorgang.h"
#include "ordnerarbeit.h"
#include "dateifehlertext.h"
#include "paths.h"
#include "schadensduldung.h"
#include "sperren.h"
#include "vorgangsreste.h"
#include "vorgangsnotiz.h"

#include "dialoghelfer.h"
#include "eingabe.h"
#include "hinweis.h"
#include "ordnerpuffer.h"
#include "events/wkfolge.h"
#include "heats/protokollsortierung.h"
#include "meet/ftpdaten.h"
#include "meet/veranstaltungsliste.h"
#include "print/meldeergebnisablauf.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace wellar {

namespace {

constexpr int kMaxAktive = 5000;
constexpr qint64 kMedaillenformatSatz = 199;

void rufe(const std::function<void()>& f) {
    if (f) f();
}

// Hides the label of the data check on every way out.
struct DatenpruefungsAnzeige {
    const std::function<void(bool)>& zeige;
    bool an = false;
    void ein() {
        an = true;
        if (zeige) zeige(true);
    }
    ~DatenpruefungsAnzeige() {
        if (an && zeige) zeige(false);
    }
};

QString arbeitsordner(const QString& alternativ, const QString& meetFolder, const QString& standard) {
    const QString a = alternativ.trimmed();
    if (a.isEmpty()) return withSlash(joinPath(meetFolder, standard));
    // A folder that does not exist is reported and used all the same.
    CheckFolderName(a);
    return a;
}

// The files every opening reads first must hold at least one whole record; an empty
// or cut file is named in the error instead of "Lesen hinter dem Dateiende". (After a
// choice the damage report has named such a file before.)
void PruefeGrunddateien(const Meet& meet) {
    const auto pruefe = [](const RawRecordFile& f, bool muss) {
        const QFileInfo info(f.diskPath());
        if (!info.isFile()) {
            if (!muss) return;
            throw MeetIoError(f.path(), QStringLiteral("Die Datei fehlt: die Veranstaltung wurde nicht geöffnet.\n"
                                                       "Bitte die Veranstaltung aus einer Datensicherung zurückholen."));
        }
        if (info.size() < f.recordSize())
            throw MeetIoError(f.path(), QStringLiteral("Die Datei ist beschädigt: %1 Bytes, ein Datensatz hat %2 Bytes.\n"
                                                       "Die Veranstaltung wurde nicht geöffnet; bitte aus einer Datensicherung zurückholen.")
                                            .arg(info.size())
                                            .arg(f.recordSize()));
    };
    pruefe(meet.titelDatei(), true);
    pruefe(meet.vereineDatei(), true);
    // A missing Veranst.Opt or Kari.dat is created when the files are bound.
    pruefe(meet.optDatei(), false);
    pruefe(meet.kariDatei(), false);
}

} // namespace

QStringList meetUnterordner() {
    return {QStringLiteral("Temp"),          QStringLiteral("Import"),   QStringLiteral("Export"),
            QStringLiteral("Omega"),         QStringLiteral("Rekorde"),  QStringLiteral("Pflichtzeiten"),
            QStringLiteral("Dokumente"),     QStringLiteral("Punktetabellen"), QStringLiteral("temp/Transfer")};
}

void VervollstaendigeMeetOrdner(Meet& meet) {
    const QStringList ordner = meetUnterordner();
    for (int i = 0; i < ordner.size(); ++i) {
        const QString pfad = meet.path(ordner[i]);
        // Inside the meet folder only: a meet deleted or moved meanwhile is not made again.
        if (ensureSubfolder(meet.folder(), ordner[i]).isEmpty()) throw MeetIoError(pfad, QStringLiteral("Ordner kann nicht angelegt werden"));
        // The templates belong in Export before the other folders are made.
        if (ordner[i] == QLatin1String("Export")) kopiereFehlendeVorlagen(meet.ctx(), meet.folder());
    }
    const QString ziel = meet.diskPath(QStringLiteral("Medaillenformate.dat"));
    if (QFileInfo(ziel).size() < kMedaillenformatSatz) {
        const QString quelle = resolvePath(joinPath(meet.ctx().veranFolder(), QStringLiteral("Medaillenformate.dat")));
        if (QFileInfo(quelle).isFile()) {
            // The copy goes beside the file and replaces it in one step, so a failure
            // leaves the old file as it was; the next opening tries again.
            QFile f(quelle);
            QString fehler;
            if (!f.open(QIODevice::ReadOnly)) fehler = dateifehler(f);
            else if (!writeFileAtomically(ziel, f.readAll(), &fehler) && fehler.isEmpty()) fehler = QStringLiteral("?");
            if (!fehler.isEmpty())
                zeigeFehler(MeetIoError(ziel, QStringLiteral("Medaillenformate nicht übernommen: ") + fehler).meldung());
        }
    }
}

bool LadeFtpDaten(const QString& meetFolder, Hauptfensterwerte& w) {
    const auto z = meet::leseFtpDatei(resolvePath(joinPath(meetFolder, meet::kFtpIni)));
    if (!z) return false;
    w.ftpdaten[0] = z->host.trimmed();
    w.ftpdaten[1] = z->benutzer.trimmed();
    w.ftpdaten[2] = z->passwort.trimmed();
    w.ftpdaten[3] = z->port.trimmed();
    w.ftpdaten[4] = z->verzeichnis.trimmed();
    w.ftpdaten[5] = z->sftp ? QStringLiteral("SFTP") : z->ftps ? QStringLiteral("FTPS") : QStringLiteral("FTP");
    w.ftpdaten[6] = QStringLiteral("Export\\") + z->lokalesStammverzeichnis.trimmed();
    if (z->hintergrund) {
        w.automFtpStart = true;
        w.automFtpStartTag = 1;
    }
    return true;
}

namespace {

// What every step of the opening works on.
struct Oeffnung {
    Meet& meet;
    Hauptfensterwerte& fenster;
    const OeffnenHooks& hooks;
    const MeetAuswahl& auswahl;
};

void OeffneGewaehlteVeranstaltung(const Oeffnung& o);

} // namespace

void OpenMeet(Meet& meet, Hauptfensterwerte& fenster, const OeffnenHooks& hooks, bool nurBearbeiten) {
    const MeetAuswahl auswahl = hooks.zeigeAuswahl ? hooks.zeigeAuswahl(meet, nurBearbeiten) : MeetAuswahl{};
    try {
        OeffneGewaehlteVeranstaltung({meet, fenster, hooks, auswahl});
    } catch (const MeetIoError&) {
        // A failed opening leaves no meet open: nothing works on the damaged files.
        meet.close();
        fenster.caption = QStringLiteral("ZUV-WELLAR   [keine Veranstaltung]");
        fenster.importOrdner = Meet::kKeineVeranstaltung;
        sitzungsschalter().exportOrdner = Meet::kKeineVeranstaltung;
        throw;
    }
}

namespace {

// ------------------------------------------------------------ steps of the opening

// The backup the user asked for in the meet list, of the meet opened before.
void SichereVorigeVeranstaltung(const Oeffnung& o) {
    if (o.auswahl.sicherePfad.trimmed().isEmpty()) return;
    const QString behalten = o.meet.folder();
    o.meet.setFolder(o.auswahl.sicherePfad);
    rufe(o.hooks.verarbeiteNachrichten);
    if (o.hooks.datensicherungErstellen) o.hooks.datensicherungErstellen(o.meet);
    o.meet.setFolder(behalten);
    o.fenster.automatischePruefungenEin = true;
    rufe(o.hooks.updateAutoCheckWarnings);
}

// A new choice asks the age groups of the session again.
void VergissAltersklassenwahl() {
    Sitzungsschalter& sitzung = sitzungsschalter();
    sitzung.Altersklassen_festgelegt = false;
    sitzung.AltersklassenAlleWK = false;
    sitzung.AltersklasseAlleMasters = false;
}

// A file cut inside a record or a file the meet's data lie in is missing: every step
// after the damage report would end at it, and no repair may touch it. The message
// said so; the window shows no meet.
void LasseVeranstaltungGeschlossen(const Oeffnung& o) {
    o.meet.close();
    o.fenster.caption = QStringLiteral("ZUV-WELLAR   [keine Veranstaltung]");
    o.meet.OeffneVeranstaltungsdateien();
    SetzeListeWkFolge(o.meet);
    if (o.hooks.einstellungMenue) o.hooks.einstellungMenue(o.meet);
    o.fenster.importOrdner = Meet::kKeineVeranstaltung;
    sitzungsschalter().exportOrdner = Meet::kKeineVeranstaltung;
}

// A note that reaches no whole state by itself (damaged, or its files neither old nor
// new): its damage is named with what lies where, and the question offers only the ways
// that end in a whole meet, each said in plain words; leaving everything as it lies keeps
// the meet closed. Where no way is whole, the meet stays closed and a restore is named.
// True when a way was taken.
bool FrageNachBeschaedigtemVorgang(const Oeffnung& o, const Vorgangsschaden& e) {
    const QString bleibt = QStringLiteral("Alles bleibt liegen, wie es ist, und die Veranstaltung wird  n i c h t  geöffnet. "
                                          "Beim nächsten Öffnen wird wieder gefragt; sonst bleibt, sie aus einer Datensicherung "
                                          "zurückzuholen [ Datei / Datensicherung / zurückschreiben ].");
    if (!e.abschliessbar() && !e.zuruecknehmbar()) {
        zeigeFehler(e.befund() + QStringLiteral("\n\nWelcher Stand der Dateien ganz ist, kann das Programm nicht entscheiden.\n\n") +
                    QStringLiteral("Die Veranstaltung wurde  n i c h t  geöffnet. Bitte holen Sie sie aus einer Datensicherung "
                                   "zurück [ Datei / Datensicherung / zurückschreiben ]; die Vorgangsnotiz (") +
                    vorgangsnotiz::kName + QStringLiteral(") und die Kopien neben den Dateien werden dabei entfernt."));
        return false;
    }
    const QString abschluss =
        QStringLiteral("Der Vorgang wird abgeschlossen: jede Kopie ersetzt ihre Datei, die Dateien, die er entfernt, werden "
                       "gelöscht, zuletzt die Vorgangsnotiz. Die Veranstaltung ist danach im neuen Stand.") +
        (e.verlorenBeimAbschluss().isEmpty()
             ? QString()
             : QStringLiteral(" Was seit dem Beginn des Vorgangs in diesen Dateien geändert wurde, geht dabei verloren: ") +
                   e.verlorenBeimAbschluss().join(QStringLiteral(", ")) + QLatin1Char('.'));
    const QString ruecknahme = QStringLiteral("Der Vorgang wird rückgängig gemacht: die Vorgangsnotiz (") + vorgangsnotiz::kName +
                               QStringLiteral(") und die Kopien neben den Dateien werden gelöscht; keine Datei der Veranstaltung hat "
                                              "ihren neuen Inhalt schon bekommen. Die Veranstaltung ist danach im Stand vor dem "
                                              "Vorgang.");
    QString frage = e.befund() + QStringLiteral("\n\n");
    std::optional<Vorgangsausweg> weg;
    if (e.abschliessbar() && e.zuruecknehmbar()) {
        frage += QStringLiteral("Soll der Vorgang abgeschlossen oder rückgängig gemacht werden?\n\n\"Ja\": ") + abschluss +
                 QStringLiteral("\n\n\"Nein\": ") + ruecknahme + QStringLiteral("\n\n\"Abbruch\": ") + bleibt;
        const int antwort = ZeigeMeldung(frage, 3, 3, skJa, skNein, skAbbruch, 0, 'C', 3, mrAbbruch, true);
        if (antwort == mrJa) weg = Vorgangsausweg::Abschliessen;
        else if (antwort == mrNein) weg = Vorgangsausweg::Zuruecknehmen;
    } else {
        frage += (e.abschliessbar() ? QStringLiteral("Soll der Vorgang jetzt abgeschlossen werden?\n\n\"Ja\": ") + abschluss
                                    : QStringLiteral("Soll der Vorgang jetzt rückgängig gemacht werden?\n\n\"Ja\": ") + ruecknahme) +
                 QStringLiteral("\n\n\"Nein\": ") + bleibt;
        if (ZeigeMeldung(frage, 2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, true) == mrJa)
            weg = e.abschliessbar() ? Vorgangsausweg::Abschliessen : Vorgangsausweg::Zuruecknehmen;
    }
    if (!weg) return false;
    Vorgangsabschluss a;
    if (!beantworteVorgangsschaden(o.meet, *weg, a)) return false;
    if (a.vorher == Vorgangsstand::Unterbrochen) zeigeHinweis(a.text());
    return true;
}

// An operation over several files that a kill interrupted (events renumbered, an
// event's entries deleted, ...) leaves copies and half-moved files that the damage
// report would take for damage and its repairs would write over: it is completed or
// taken back first. Taking the meet lock does that and names it (sperren.h); the lock a
// killed station left behind goes only after the user's yes to clearing TEMP (the
// question warns of stations still at work). An operation still running at another
// station is its own: the meet is not opened under its feet. False: leave it closed.
bool VollendeUnterbrochenenVorgang(const Oeffnung& o) {
    if (!o.meet.isOpen()) return true;
    const QString ordner = o.meet.folder();
    Vorgangsstand stand = vorgangsstand(ordner);
    if (stand == Vorgangsstand::Keiner) return true;
    if (stand == Vorgangsstand::Unterbrochen) {
        // The lock lies in TEMP: a folder restored without it gets it.
        ensureSubfolder(ordner, QStringLiteral("Temp"));
        try {
            Meetsperre sperre(o.meet);
            if (!sperre.nimm(true) && vorgangsstand(ordner) == Vorgangsstand::Unterbrochen && o.hooks.pruefung.deleteTempFiles) {
                o.hooks.pruefung.deleteTempFiles(o.meet, false);
                sperre.nimm(true);
            }
        } catch (const Vorgangsschaden& e) {
            if (!FrageNachBeschaedigtemVorgang(o, e)) return false;
        }
        stand = vorgangsstand(ordner);
        if (stand == Vorgangsstand::Keiner) return true;
    }
    const QString vorgang = QStringLiteral("\n\n\"") + vorgangsbezeichnung(ordner) + QStringLiteral("\"\n\n");
    zeigeFehler(stand == Vorgangsstand::Laeuft
                    ? QStringLiteral("Die Veranstaltung wird gerade an einem anderen Arbeitsplatz geändert:") + vorgang +
                          QStringLiteral("Sie wurde  n i c h t  geöffnet.\nBitte öffnen Sie sie noch einmal, wenn dieser "
                                         "Vorgang fertig ist.")
                    : QStringLiteral("Ein unterbrochener Vorgang liegt in der Veranstaltung:") + vorgang +
                          QStringLiteral("Er kann erst abgeschlossen oder rückgängig gemacht werden, wenn kein anderer "
                                         "Anwender\nin der Veranstaltung aktiv ist (temporäre Dateien).\n\n"
                                         "Die Veranstaltung wurde  n i c h t  geöffnet."));
    return false;
}

// A station killed while its time plan dialog was open left the dialog's rows in the
// plan; they go back (the rows other stations saved since stay) and the user is told.
void StelleVerlassenenZeitplanWiederHer(const Oeffnung& o) {
    QStringList zurueck, geblieben;
    try {
        zurueck = NimmVerlasseneZeitplaeneZurueck(o.meet, &geblieben);
    } catch (const MeetIoError& e) {
        zeigeFehler(QStringLiteral("Der Zeitplan eines beendeten Arbeitsplatzes konnte nicht wiederhergestellt werden.\n\n") +
                    e.meldung());
        return;
    }
    if (zurueck.isEmpty() && geblieben.isEmpty()) return;
    QString text = QStringLiteral("An einem Arbeitsplatz wurde das Programm beendet, während der Dialog \"Zeitplan "
                                  "erstellen\" offen war.");
    if (!zurueck.isEmpty())
        text += QStringLiteral("\n\nDer vorherige Zeitplan wurde wiederhergestellt:\n") + zurueck.join(u'\n');
    if (!geblieben.isEmpty())
        text += QStringLiteral("\n\nInzwischen an einem anderen Arbeitsplatz geändert, nicht wiederhergestellt:\n") +
                geblieben.join(u'\n');
    zeigeHinweis(text);
}

// The title and the options the main window shows.
void UebernimmTitel(const Oeffnung& o) {
    Meet& meet = o.meet;
    Hauptfensterwerte& fenster = o.fenster;
    if (meet.isOpen()) {
        fenster.neueRekordeHinweis = true;
        protokollschalter().RekordHinweisAktiv = true;
        const VeranstaltungTitSatz titel = meet.titelSatz();
        meet.puffer().titel = titel;
        fenster.checkAnzahlDerLaeufe = titel.AnzahlDerLaeufe;
        if (meet.optDatei().exists()) {
            const VeranstaltungOptSatz opt = meet.optionenSatz();
            fenster.checkUhrzeitAusgabe = opt.Uhrzeitausgabe;
            fenster.checkLauf2Fuellen = opt.Lauf2fuellen;
            fenster.checkDistanzProStaffelteilnehmer = opt.DistanzProStaffelteilnehmer;
        }
        fenster.caption = QStringLiteral("ZUV-Wellar:   ") + titel.Veranstaltungsname.text();
    } else {
        fenster.caption = QStringLiteral("ZUV-WELLAR   [keine Veranstaltung]");
    }
}

// The folder completed and every meet file bound, with the event order.
void BindeVeranstaltungsdateien(const Oeffnung& o) {
    // The folder is completed (sub-folders, templates, medal formats) only once the
    // opening goes on: a meet that stays closed for its damage gets nothing written.
    if (o.meet.isOpen()) VervollstaendigeMeetOrdner(o.meet);
    o.meet.OeffneVeranstaltungsdateien();
    SetzeListeWkFolge(o.meet);
}

// The entry deadline the main window shows, and the limit of persons a meet holds.
void UebernimmMeldeschluss(const Oeffnung& o) {
    Meet& meet = o.meet;
    Hauptfensterwerte& fenster = o.fenster;
    fenster.labelMeldeschluss = QStringLiteral("01.01.2023");
    fenster.labelMeldeUhrzeit = QStringLiteral("00:00");
    fenster.labelAusschreibung = QStringLiteral("???");
    fenster.labelBesonderes = QStringLiteral("???");
    if (meet.isOpen()) {
        const auto schluss = meet.file<Meldeschlusssatz>(dateien::MeldeschlussDat);
        if (schluss.exists() && schluss.count() > 0) {
            const Meldeschlusssatz s = schluss.read(0);
            fenster.labelMeldeschluss = s.Datum.text();
            fenster.labelMeldeUhrzeit = s.Uhrzeit.text();
            fenster.labelAusschreibung = s.Ausschreibung.text();
            fenster.labelBesonderes = s.Besonderes.text();
        }
        if (meet.namenDatei().count() > kMaxAktive) {
            ZeigeMeldung(QStringLiteral("Diese Veranstaltung hat zu viele Aktive !\n\nBitte löschen Sie bis auf ") +
                             QString::number(kMaxAktive) + QStringLiteral(" Aktive !"),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            meet.OeffneVeranstaltungsdateien();
        }
    }
}

// The import and export folders of the meet; false when no meet is open (both then
// name none).
bool RichteArbeitsordnerEin(const Oeffnung& o) {
    Sitzungsschalter& sitzung = sitzungsschalter();
    o.fenster.importOrdner = Meet::kKeineVeranstaltung;
    sitzung.exportOrdner = Meet::kKeineVeranstaltung;
    if (!o.meet.isOpen()) return false;

    const VeranstaltungOptSatz opt = o.meet.optionenSatz();
    o.fenster.importOrdner = arbeitsordner(opt.alternImportPfad.text(), o.meet.folder(), QStringLiteral("Import"));
    sitzung.exportOrdner = arbeitsordner(opt.alternExportPfad.text(), o.meet.folder(), QStringLiteral("Export"));
    return true;
}

// The upload settings of the meet's ftp.ini, defaults where it has none.
void UebernimmUploadEinstellungen(const Oeffnung& o) {
    Hauptfensterwerte& fenster = o.fenster;
    Sitzungsschalter& sitzung = sitzungsschalter();
    while (fenster.ftpdaten.size() < 7) fenster.ftpdaten << QString();
    for (int i : {0, 1, 2, 4}) fenster.ftpdaten[i].clear();
    fenster.ftpdaten[3] = QStringLiteral("21");
    fenster.automFtpStart = false;
    fenster.automFtpStartTag = 0;
    if (o.hooks.ladeFtpDaten)
        o.hooks.ladeFtpDaten(o.meet.folder(), fenster);
    else
        LadeFtpDaten(o.meet.folder(), fenster);

    sitzung.CheckFTP = false;
    fenster.checkFtpOrdner = false;
    sitzung.exportOrdnerGeaendert = false;
}

// The data check after a choice (its repairs under the meet lock and its checks),
// then the checks after every opening.
void PruefeDaten(const Oeffnung& o, bool schadenGemeldet) {
    // Record 0 of PRSPERRE belongs to no event.
    o.meet.prSperreDatei().createIfMissing(U8(0));

    DatenpruefungsAnzeige anzeige{o.hooks.zeigeDatenpruefung};
    if (o.auswahl.gewaehlt) {
        anzeige.ein();
        Datenpruefung(o.meet, o.hooks.pruefung, schadenGemeldet);
    }
    PruefungenNachDemOeffnen(o.meet, o.hooks.pruefung);
}

// ------------------------------------------------------------ the opening as a whole

// The opening of the chosen meet, step by step. The link table (meetverweise.h) says
// which record files a meet has, which of them hold its data and what each record
// names: the damage report reads every one of them as it lies and names all it finds
// before anything is written; its questions name what a repair would change, and only
// a "Ja" lets that repair run. Then the files are bound, and the data check repairs
// under the meet lock (each deletion after its question) and checks what only the user
// can mend; its repairs and checks leave what the report named as it lies.
void OeffneGewaehlteVeranstaltung(const Oeffnung& o) {
    // The damage report and the checks ask every event for files that mostly do not
    // exist and list the meet folder for their clean-ups: one listing serves them all
    // until the folder changes.
    Ordnerpuffer ordner;

    SichereVorigeVeranstaltung(o);
    if (o.auswahl.gewaehlt) VergissAltersklassenwahl();

    // 0. Work over several files that a kill interrupted is made whole (the old or the
    // new state) before anything reads the meet: its half-done state looks like damage.
    if (!VollendeUnterbrochenenVorgang(o)) return LasseVeranstaltungGeschlossen(o);

    // The rows a time plan dialog wrote into ME-Start.Dat while open go back to the plan
    // that stood before it, when its station ended without closing it.
    if (o.meet.isOpen()) StelleVerlassenenZeitplanWiederHer(o);

    // Copies that such work of an older version left without a note are named, and go
    // after a question that names them.
    if (o.auswahl.gewaehlt && o.meet.isOpen()) FrageNachVorgangsresten(o.meet);

    // 1. The damage report, its questions and the repairs they allow. Damage is named
    // as the files lie on the disk, before the binding or any repair writes to them,
    // and before a read that ends at it (the title's too). Whatever it would repair (an
    // unfinished last record, a lost file) waits for a "Ja".
    bool schadenGemeldet = false;
    // Named damage is read past by the rest of the opening: its repairs and checks leave
    // a damaged record as it lies, for the next report to name again.
    std::optional<Schadensduldung> duldung;
    if (o.auswahl.gewaehlt && o.meet.isOpen()) {
        bool nichtOeffnen = false;
        schadenGemeldet = MeldeBeschaedigteDaten(o.meet, &nichtOeffnen);
        if (nichtOeffnen) return LasseVeranstaltungGeschlossen(o);
        if (schadenGemeldet) duldung.emplace();
    }
    // The files every opening reads first must hold a whole record (after a choice the
    // damage report named them, and its "Ja" made them whole).
    if (o.meet.isOpen()) PruefeGrunddateien(o.meet);

    // 2. The meet is read and its files are bound.
    UebernimmTitel(o);
    rufe(o.hooks.verarbeiteNachrichten);
    BindeVeranstaltungsdateien(o);
    UebernimmMeldeschluss(o);
    if (o.hooks.einstellungMenue) o.hooks.einstellungMenue(o.meet);
    if (!RichteArbeitsordnerEin(o)) return;
    UebernimmUploadEinstellungen(o);

    // 3. The repairs of the data check, each deletion after its question, and the checks.
    PruefeDaten(o, schadenGemeldet);
    rufe(o.hooks.verarbeiteNachrichten);
}

} // namespace

} // namespace wellar
