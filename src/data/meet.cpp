#include "meet.h"
#include "dateiaenderungen.h"
#include "tuerrecht.h"
#include "beschaedigtersatz.h"
#include "lesepruefung.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "vorgabedateien.h"

#include <QDir>

namespace wellar {

Meet::Meet(ProgramContext& ctx)
    : ctx_(&ctx), puffer_(std::make_unique<Puffer>()), optionen_(std::make_unique<VeranstaltungOptSatz>()) {}

void Meet::setFolder(const QString& folder) {
    folder_ = (folder.isEmpty() || folder == kKeineVeranstaltung) ? kKeineVeranstaltung : withSlash(folder);
    laufuebersicht = {};
}

void Meet::AssignEventFiles(int n) {
    aktuellerWk_ = n;
    bMeldung_ = path(eventFileName(wkdateien::Meldung, n));
    bStaffel_ = path(eventFileName(wkdateien::Staffel, n));
    bMeldlist_ = path(eventFileName(wkdateien::Meldlist, n));
    bMeldeerg_ = path(eventFileName(wkdateien::Meldeerg, n));
    bProtokol_ = path(eventFileName(wkdateien::Protokol, n));
    bMeldtext_ = path(eventFileName(wkdateien::Meldtext, n));
}

void Meet::bindeEventDateien(int n, const QString& ordner) {
    bMeldung_ = path(ordner + eventFileName(wkdateien::Meldung, n));
    bStaffel_ = path(ordner + eventFileName(wkdateien::Staffel, n));
    bMeldlist_ = path(ordner + eventFileName(wkdateien::Meldlist, n));
    bMeldeerg_ = path(ordner + eventFileName(wkdateien::Meldeerg, n));
    bProtokol_ = path(ordner + eventFileName(wkdateien::Protokol, n));
    bMeldtext_ = path(ordner + eventFileName(wkdateien::Meldtext, n));
}

int Meet::anzahlWettkaempfe() const {
    const auto f = wkTitelDatei();
    if (!f.exists()) return 0;
    return int(std::max<qint64>(0, f.count() - 1));
}

VeranstaltungOptSatz standardOptionen() {
    VeranstaltungOptSatz o;
    o.negativeENMGrenze = 'N';
    o.untererBlattrand = 0;
    o.Reserve.setPadded(QString());
    o.Kontoinhaber.setPadded(QString());
    o.UhrzeitInterLauf = 30;
    o.UhrzeitInterWK = 90;
    o.relLinkTeilnehmer.setPadded(QStringLiteral("Teilnehmerlisten/"));
    o.relLinkMeldeergebnis.setPadded(QStringLiteral("Meldeergebnisse/"));
    o.relLinkProtokoll.setPadded(QStringLiteral("Protokolle/"));
    o.relLinkMeldezahl.setPadded(QString());
    o.relLinkKampfgericht.setPadded(QStringLiteral("Kampfgerichte/"));
    o.AusreMail.setPadded(QString());
    o.Rueckmeldefrist.setPadded(QString());
    o.alternImportPfad.setPadded(QString());
    o.alternExportPfad.setPadded(QString());
    o.alternSicherungsPfad.setPadded(QString());
    o.HandicapZuordnungen.setPadded(QString());
    o.SpeedMenuProfil.setPadded(QStringLiteral("Standard"));
    o.relLinkUrkunden_TeilListe.setPadded(QStringLiteral("../Urkunden/"));
    o.relLinkMeldungsliste.setPadded(QStringLiteral("Meldungslisten/"));
    o.relLinkUrkunden_MedSpiegel.setPadded(QStringLiteral("Urkunden/"));
    return o;
}

void Meet::OeffneVeranstaltungsdateien() {
    // The bindings are derived from the meet folder; there is nothing to bind here
    // beyond the per-event files, which AssignEventFiles binds.
    if (!isOpen()) return;
    const TeileEinzelnGanz einzeln(QStringLiteral("beim Binden der Dateien werden fehlende Vorgabesätze Datei für Datei ergänzt "
                                                  "und Felder einzelner Sätze geleert; was ein Abbruch übrig ließ, tut das nächste "
                                                  "Binden"));

    // The files a meet may lack, with their default records; RekFiles.dat grows to its
    // 10 records and Schaden.Kla to its 75 classes. (After a choice the opening's damage
    // report asked before any of them was made anew or completed.)
    for (const QString& name : {dateien::RekFilesDat, dateien::HandicapPkt, dateien::SonstigePkt, dateien::ENMZeitenDat,
                                dateien::SchadenKla, dateien::KariDat, dateien::MEPixelDat, dateien::PRPixelDat,
                                dateien::WerbeDat})
        ergaenzeFehlendeVorgabesaetze(*this, *meetSatzdatei(name));

    // Handicap slot 0 is cleared in every person whenever the files are bound. A record
    // of bytes FF is damage, not a person: it stays as it lies for the damage check.
    const auto namen = namenDatei();
    auto personen = Duldungsquelle::unter([&] { return namen.readAll(); });
    for (size_t i = 0; i < personen.size(); ++i) {
        if (personen[i].Handicap[0] != 0 && !nurBytesFF(personen[i])) {
            personen[i].Handicap[0] = 0;
            // Only the slot, on the person as it is now: another station's change stays.
            try {
                aendereSatz(namen, qint64(i), [](Satzaenderung<Namensatz>& s) {
                    if (!nurBytesFF(s.jetzt())) s.feld(&Namensatz::Handicap)[0] = 0;
                });
            } catch (const MeetIoError&) {
                // The persons deleted meanwhile ("Schwimmer löschen" at another station,
                // waited for under the lock): no slot left to clear.
                if (qint64(i) < namen.wholeRecordsOnDisk()) throw;
            }
        }
    }
    if (!personen.empty()) puffer_->name = personen[0];

    puffer_->verein = vereineDatei().read(0);

    const auto opt = optDatei();
    ergaenzeFehlendeVorgabesaetze(*this, *meetSatzdatei(dateien::VeranstOpt));
    VeranstaltungOptSatz o = opt.read(0);
    if (o.SpeedMenuProfil.trimmed().isEmpty())
        aendereSatz(opt, 0, [&](Satzaenderung<VeranstaltungOptSatz>& s) {
            if (s.jetzt().SpeedMenuProfil.trimmed().isEmpty())
                s.feld(&VeranstaltungOptSatz::SpeedMenuProfil).setPadded(QStringLiteral("Standard"));
            o = s.jetzt();
        });
    *optionen_ = o;
    untererBlattrand = o.untererBlattrand;
}

namespace {

template <typename R>
R satzNullGeprueft(const RecordFile<R>& datei) {
    R satz = datei.read(0);
    pruefeGelesenenSatz(datei.path(), 0, &satz, int(sizeof(R)));
    return satz;
}

} // namespace

VeranstaltungTitSatz Meet::titelSatz() const { return satzNullGeprueft(titelDatei()); }
VeranstaltungOptSatz Meet::optionenSatz() const { return satzNullGeprueft(optDatei()); }

} // namespace wellar
