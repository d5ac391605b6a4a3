#include "datenpruefung.h"
#include "dateianlage.h"
#include "dateiaenderungen.h"
#include "dateifehlertext.h"
#include "pruefhilfen.h"

#include "beschaedigtersatz.h"
#include "eintraege.h"
#include "ganzersatz.h"
#include "hinweis.h"
#include "lesepuffer.h"
#include "meldungsbestand.h"
#include "ordnerpuffer.h"
#include "paths.h"
#include "laufzahl.h"
#include "mehrdateienvorgang.h"
#include "meetverweise.h"
#include "personen.h"
#include "satzbenennung.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "schadensduldung.h"
#include "sperren.h"
#include "staffelbeine.h"
#include "vorgabedateien.h"
#include "zeiten.h"
#include "events/wettkampf.h"
#include "events/wettkampfdateien.h"
#include "meet/standardvorlagen.h"
#include "print/meldeergebnis.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <optional>
#include <vector>

namespace wellar {

namespace {

using pruefhilfen::beineHinterDemDateiende;
using pruefhilfen::fehler;
using pruefhilfen::ganzeSaetze;
using pruefhilfen::satzListe;

const QString kFehlerverein = QStringLiteral(">> Vereins-Fehler <<");
const QString kOhneSiegertitel = QStringLiteral("- ohne Siegertitel -");
// Default footer lines of Werbe.Dat that older versions wrote: the web-address
// line in its forms and the line naming Windows versions.
const QString kWerbezeileAdresseAlt[] = {QStringLiteral("Infos im Internet:   www.zuv-wellar.de"),
                                         QStringLiteral("Infos im Internet:   http://www.zuv-wellar.de"),
                                         QStringLiteral("Infos im Internet: www.zuv-wellar.de")};
const QString kWerbezeileWindows = QStringLiteral("für Windows 8.1, Windows 10 & Windows 11");

QString punkte(int n) { return QString(n, QLatin1Char('.')); }

// Deletes a file and waits (a bounded time) until it is gone.
void loescheDatei(const QString& pfad) {
    Lesepuffer::vergiss(pfad);
    QFile::remove(pfad);
    QDeadlineTimer frist(2000);
    while (QFileInfo::exists(pfad)) {
        if (frist.hasExpired()) throw MeetIoError(pfad, QStringLiteral("Datei kann nicht gelöscht werden"));
        QThread::msleep(10);
        QFile::remove(pfad);
    }
}

// Asks before a clean-up deletes `namen` (what `warum` says of them); "Nein" keeps them,
// to be asked about at the next opening. A file that only looks like a leftover may be
// what is left of lost data: nothing goes without a word.
bool frageVorDemLoeschen(const QString& warum, const QStringList& namen) {
    return ZeigeMeldung(warum + QStringLiteral(":\n\n") + namen.join(QStringLiteral(", ")) +
                            QStringLiteral("\n\nSollen sie gelöscht werden?\n\n(Bei \"Nein\" bleiben sie, wo sie sind.)"),
                        2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) == mrJa;
}

// The files of the meet folder, listed once for the clean-ups that look for many names.
QStringList meetDateien(const Meet& meet) {
    return dateienImOrdner(meet.diskPath(QString()));
}

bool hatAltersPunkte(char methode) { return (methode >= 'a' && methode <= 'f') || methode == 'm'; }

// Whole number of an alphanumeric event number (leading blanks allowed), -1 otherwise.
int wkNummer(const QString& alpha) {
    int i = 0;
    while (i < alpha.size() && alpha.at(i) == QLatin1Char(' ')) ++i;
    bool ok = false;
    const int n = alpha.mid(i).toInt(&ok);
    return ok && !alpha.mid(i).contains(QLatin1Char(' ')) && !alpha.mid(i).startsWith(QLatin1Char('+')) ? n : -1;
}

} // namespace

QString reparaturenUebersprungenText() {
    return QStringLiteral("Andere Arbeitsplätze arbeiten derzeit mit dieser Veranstaltung.\n\n"
                          "Die Reparaturen der Datenprüfung werden daher\nn i c h t   ausgeführt "
                          "und beim nächsten Öffnen nachgeholt.");
}

// ------------------------------------------------------------- steps of the check

void LeereVereinsvorlagenName(Meet& meet, const Schreibrecht& recht) {
    const auto f = meet.vereineDatei();
    // Read and repaired in one step under the record lock.
    const Satzsperre sperre(f);
    const Vereinssatz alt = f.read(0);
    // A template of bytes FF is damage the damage report named: it stays as it lies.
    if (nurBytesFF(alt)) return;
    Vereinssatz v = alt;
    v.Bezeichnung.setPadded(QString());
    repariereUeberGelesenes(recht, f, 0, alt, v, QStringLiteral("die Vorlage der Vereine"));
}

void ErneuereWerbezeile(Meet& meet, const Schreibrecht& recht) {
    const auto f = meet.werbeDatei();
    if (!f.exists() || f.count() < 1) return;
    const Satzsperre sperre(f);
    const Werbezeilensatz gelesen = f.read(0);
    Werbezeilensatz w = gelesen;
    bool geaendert = false;
    // Only the exact default texts are replaced; a meet's own lines stay.
    if (std::find(std::begin(kWerbezeileAdresseAlt), std::end(kWerbezeileAdresseAlt), w.ungerade_rechts.text()) !=
        std::end(kWerbezeileAdresseAlt)) {
        w.ungerade_rechts.set(QString());
        geaendert = true;
    }
    if (w.gerade_rechts.text() == kWerbezeileWindows) {
        w.gerade_rechts.set(meet::kWerbezeileSystem);
        geaendert = true;
    }
    if (geaendert) repariereUeberGelesenes(recht, f, 0, gelesen, w, QStringLiteral("die Werbetexte für die Fußzeilen"));
}

void LegeStartzeitenDateiAn(Meet& meet) {
    const auto f = meet.meStartDatei();
    // Missing or emptied (made anew after the damage report's question).
    f.createIfMissing(std::vector<ME_Start_Satz>(201, LeererZeitplansatz()));
}

void ErgaenzeZwischenzeitenDatei(Meet& meet) {
    const auto f = meet.zZeitenDatei();
    const Zwischenzeitensatz leer = ohneZwischenzeiten();
    // Made and grown under one hold of its lock, never beside an operation that removes it.
    unterAnlagesperre(f, recordBytes(leer), [&] { fuelleAuf(f, 201, [&](qint64) { return leer; }); });
}

void LegeSiegertitelDateiAn(Meet& meet) {
    const auto f = meet.siegerDatei();
    Siegertitelsatz s;
    s.set(kOhneSiegertitel);
    f.createIfMissing(s);
}

void TrimmeVereinsnamen(Meet& meet, const Schreibrecht& recht) {
    const auto f = meet.vereineDatei();
    const auto vereine = f.readAll();
    for (size_t i = 1; i < vereine.size(); ++i) {
        // A record of bytes FF is damage: it stays as it lies for the damage check.
        if (nurBytesFF(vereine[i])) continue;
        Vereinssatz v = vereine[i];
        const QString name = v.Bezeichnung.trimmed();
        const QString lang = v.Langname.trimmed();
        if (name.isEmpty())
            v.Bezeichnung.setPadded(QString());
        else
            v.Bezeichnung.set(name);
        if (lang.isEmpty())
            v.Langname.setPadded(QString());
        else
            v.Langname.set(lang);
        repariereUeberGelesenes(recht, f, qint64(i), vereine[i], v, benenneVerein(vereine[i]));
    }
}

namespace {

// The files of the bound event get their blank record 0 where they are missing or
// empty. Only an event without any of them (one set up without its files) starts
// anew, its ceremony entries cleared: heats, a protocol, legs or remarks that remain
// while the entries are lost are what the damage report names, never emptied.
void LegeFehlendeWettkampfdateienAn(Meet& meet, const Schreibrecht& recht) {
    const std::vector<RawRecordFile> dateien{meet.meldungDatei(), meet.staffelDatei(),  meet.meldlistDatei(),
                                             meet.meldeergDatei(), meet.protokolDatei(), meet.meldtextDatei()};
    const bool keine = std::all_of(dateien.begin(), dateien.end(), [](const RawRecordFile& f) {
        const QFileInfo info(f.diskPath());
        return !info.isFile() || info.size() == 0;
    });
    if (keine) {
        CreateEventFiles(meet, recht);
        return;
    }
    meet.meldungDatei().createIfMissing(meldungsVorlage());
    meet.staffelDatei().createIfMissing(staffelVorlage());
    meet.meldlistDatei().createIfMissing(U16(0));
    meet.meldeergDatei().createIfMissing(U16(0));
    meet.protokolDatei().createIfMissing(U16(0));
    meet.meldtextDatei().createIfMissing(meldetextVorlage());
}

} // namespace

void PruefeWettkampfdateien(Meet& meet, const Schreibrecht& recht) {
    const int n = meet.anzahlWettkaempfe();
    for (int wk = 1; wk <= n; ++wk) {
        meet.AssignEventFiles(wk);
        const auto meldung = meet.meldungDatei();
        if (!meldung.exists() || meldung.count() == 0) LegeFehlendeWettkampfdateienAn(meet, recht);
        const Meldesatz vorher = meldung.read(0);
        // A template of bytes FF is damage the damage report named: it stays as it lies
        // (made partly blank it would no longer show as damage).
        if (nurBytesFF(vorher)) continue;
        Meldesatz m = vorher;
        m.SatzNr = 0;
        for (auto& z : m.ZZeit) z.set(QStringLiteral(" 0:00,00"));
        // A template as it should be stays untouched: every opening would write all of them.
        repariereUeberGelesenes(recht, meldung, 0, vorher, m, QStringLiteral("die Vorlage der Meldungen von ") + benenneWettkampf(meet, wk));
    }
}

void PruefeWettkampfDaten(Meet& meet, const std::optional<Schreibrecht>& recht) {
    const auto f = meet.wkTitelDatei();
    const auto alle = f.readAll();
    for (size_t i = 0; i < alle.size(); ++i) {
        // A damaged event record (bytes FF) is named by the damage check; it has no date
        // to repair or to ask about.
        if (nurBytesFF(alle[i])) continue;
        WkTitelSatz wk = alle[i];
        // Characters 1 to 10 as stored, whatever the length byte says. The separators are
        // set, and a blank before a one-digit day or month (" 1.05.2024") becomes '0'. Any
        // other character that is no digit stays: made '0' it would turn a date nobody can
        // read ("1x.05.2024") into one that passes as the user's (10 May) and is never
        // named; kept, the date is named below.
        uint8_t* c = wk.Datum.c;
        for (int k = 0; k < 10; ++k) {
            if (k == 2 || k == 5)
                c[k] = '.';
            else if ((k == 0 || k == 3) && c[k] == ' ')
                c[k] = '0';
        }
        if (recht) repariereUeberGelesenes(*recht, f, qint64(i), alle[i], wk, QStringLiteral("das Datum von ") + benenneWettkampf(int(i), alle[i]));
        if (i == 0) continue;
        auto ziffer = [&](int k) { return int(c[k] - '0'); };
        bool ziffern = true;
        for (int k = 0; k < 10; ++k)
            if (k != 2 && k != 5 && (c[k] < '0' || c[k] > '9')) ziffern = false;
        const int tag = ziffer(0) * 10 + ziffer(1);
        const int monat = ziffer(3) * 10 + ziffer(4);
        const int jahr = ziffer(6) * 1000 + ziffer(7) * 100 + ziffer(8) * 10 + ziffer(9);
        const bool gueltig = ziffern && ziffer(0) <= 3 && tag >= 1 && tag <= 31 && ziffer(3) <= 1 && monat >= 1 && monat <= 12 &&
                             (ziffer(6) == 1 || ziffer(6) == 2) && (ziffer(7) == 0 || ziffer(7) == 9) && jahr >= 1900 &&
                             jahr <= 2100;
        if (!gueltig)
            ZeigeMeldung(QStringLiteral("Bitte kontrollieren Sie das Datum\nfür die\n\nlfd. WK-Nr. ") + QString::number(i) +
                             QStringLiteral("    [ WK ") + wk.WkNrAlpha.text() + QStringLiteral(" ]"),
                         1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
    }
}

int FindOrCreateClub(Meet& meet, const QString& name) {
    const QString n = name.trimmed().left(30);
    // Looked up and taken under the lock of Vereine.Dat: two workstations opening the
    // meet get one club, and neither overwrites a club the other just added.
    int gefunden = 0;
    Vereinssatz vorlage;
    const qint64 neu = belegeSatz(meet.vereineDatei(), [](const Vereinssatz& v) { return v.Archiv.text().startsWith(punkte(8)); },
        [&](const std::vector<Vereinssatz>& vereine) {
            for (size_t i = 1; i < vereine.size(); ++i) {
                if (vereine[i].Bezeichnung.trimmed() == n) {
                    gefunden = int(i);
                    return qint64(-1);
                }
            }
            vorlage = vereine.at(0);
            for (size_t i = 1; i < vereine.size(); ++i)
                if (vereine[i].Archiv.text().startsWith(punkte(8))) return qint64(i);
            return qint64(vereine.size());
        },
        [&](qint64 nr) {
            Vereinssatz v = vorlage;
            v.SatzNr = uint16_t(nr);
            v.Bezeichnung.set(n.left(20));
            v.Langname.set(n.left(50));
            v.SGSchluessel.set(QString());
            v.Archiv.set(QStringLiteral("SYSTEM"));
            return v;
        });
    if (neu < 0) return gefunden;
    const int nr = int(neu);

    const QString archiv = resolvePath(joinPath(meet.ctx().dataFolder, QStringLiteral("Archiv/SYSTEM")));
    if (!QFileInfo::exists(archiv)) {
        Namenarchivsatz a;
        a.SatzNr = 0;
        a.Familienname.set(punkte(20));
        a.Vorname.set(punkte(20));
        a.IdNr.set(QString());
        a.Jahrgang.set(QStringLiteral("...."));
        a.Geschlecht = 'M';
        ensureFolder(joinPath(meet.ctx().dataFolder, QStringLiteral("Archiv")));
        RecordFile<Namenarchivsatz>(archiv).createIfMissing(a);
    }
    return nr;
}

void RepairClubLinks(Meet& meet, const Schreibrecht& recht) {
    const auto vereinsDatei = meet.vereineDatei();
    const auto namenDatei = meet.namenDatei();
    // A club beyond the file is what the damage report names; here it is a link to repair.
    const Satzliste<Vereinssatz> vereine(vereinsDatei);
    auto namen = namenDatei.readAll();
    auto geloescht = [&](size_t v) {
        return !vereine.hat(qint64(v)) || vereine.saetze()[v].Archiv.text().startsWith(punkte(8));
    };

    // What the repair would change is gathered first and named in one question: a
    // club file that lost its last records (restored later from a backup) would
    // otherwise move its swimmers to the error club for good.
    // 1. Swimmers whose club is gone.
    QList<qint64> ohneVerein;
    // Clubs beyond the file: Vereine.Dat may have lost its last records, and the error
    // club would take the number of the first of them.
    bool hinterDerDatei = false;
    for (size_t i = 1; i < namen.size(); ++i) {
        const int v = namen[i].Verein;
        // A record of bytes FF is damage, not a swimmer: moving it to the error club
        // would hide it from the damage check.
        if (v != 0 && geloescht(size_t(v)) && !nurBytesFF(namen[i])) {
            ohneVerein << qint64(i);
            hinterDerDatei = hinterDerDatei || !vereine.hat(v);
        }
    }
    // 2. Entries (swim-off entries too) and relay members of swimmers without a club.
    QList<qint64> vereinslos;
    struct NeuePerson {
        Meldungseintrag eintrag;
        QString datei;
    };
    std::vector<NeuePerson> neuePersonen;
    const int wkAnzahl = meet.anzahlWettkaempfe();
    for (int wk = 1; wk <= wkAnzahl; ++wk) {
        // An event without its files gets them in PruefeWettkampfdateien.
        if (!meldungsdatei(meet, wk, false).exists()) continue;
        const WkTitelSatz titel = meet.wkTitelDatei().read(wk);
        if (nurBytesFF(titel)) continue;
        const Staffelbeine beine(meet, wk, titel.Staffelteilnehmer);
        std::vector<char> mitglieder;
        // Read record by record: an entry is kept only for a record that names no swimmer.
        fuerMeldungenDesWettkampfs(meet, wk, Meldungssaetze::Alle, [&](bool nachschwimmer, qint64 satz, const Meldesatz& m) {
            // A record of bytes FF or zeros is damage the damage check names, not an
            // entry that lacks a swimmer.
            if (m.Status == kStatusLeer || nurBytesFF(m) || nurNullbytes(m)) return;
            const size_t person = m.Name;
            // An entry that names no existing swimmer is reported by BeschaedigteDaten.
            if (person >= namen.size()) return;
            if (namen[person].Verein == 0) {
                // Record 0 is the template: the entry would get a swimmer of its own.
                if (person == 0) {
                    const Meldungseintrag e{wk, nachschwimmer, satz, m, m};
                    neuePersonen.push_back({e, QFileInfo(meldungsdatei(meet, e).path()).fileName()});
                } else if (!vereinslos.contains(qint64(person)))
                    vereinslos << qint64(person);
            }
            beine.markiere(m, mitglieder);
        });
        const auto& staffel = beine.saetze();
        for (size_t r = 1; r < mitglieder.size(); ++r) {
            if (!mitglieder[r]) continue;
            const size_t mitglied = staffel[r].Name;
            // Member 0 is an empty slot; its template must keep no club.
            if (mitglied == 0 || mitglied >= namen.size() || namen[mitglied].Verein != 0 || nurBytesFF(namen[mitglied]))
                continue;
            if (!vereinslos.contains(qint64(mitglied))) vereinslos << qint64(mitglied);
        }
    }
    if (ohneVerein.isEmpty() && vereinslos.isEmpty() && neuePersonen.empty()) return;

    const QString namenName = QFileInfo(namenDatei.path()).fileName();
    QStringList was;
    if (!ohneVerein.isEmpty())
        was << QStringLiteral("%1: die Personen (Sätze) %2 nennen gelöschte Vereine oder Vereine, die %3 nicht enthält")
                   .arg(namenName, satzListe(ohneVerein), QFileInfo(vereinsDatei.path()).fileName());
    if (!vereinslos.isEmpty())
        was << QStringLiteral("%1: die Personen (Sätze) %2 haben keinen Verein").arg(namenName, satzListe(vereinslos));
    std::map<QString, QList<qint64>> neuNachDatei;
    for (const auto& n : neuePersonen) neuNachDatei[n.datei] << n.eintrag.satz;
    for (const auto& [datei, saetze] : neuNachDatei)
        was << QStringLiteral("%1: die Meldungen %2 nennen keine Person und bekommen je eine neue Person")
                   .arg(datei, satzListe(saetze));
    const bool ja = ZeigeMeldung(QStringLiteral("Namen mit falscher Vereins-Verknüpfung\nwerden dem (neuen) Verein\n\n") +
                                     kFehlerverein + QStringLiteral("\n\nzugeordnet:\n\n") + was.join(u'\n') +
                                     QStringLiteral("\n\nSollen diese Namen jetzt dem Verein ") + kFehlerverein +
                                     QStringLiteral(" zugeordnet werden?\n\n(Bei \"Nein\" bleibt alles, wie es ist; "
                                                    "die Frage kommt beim nächsten Öffnen wieder.)") +
                                     (hinterDerDatei ? QStringLiteral("\n\n(Fehlen Vereine, weil %1 beschädigt ist, bitte "
                                                                      "\"Nein\" wählen und die Veranstaltung\naus einer "
                                                                      "Datensicherung zurückholen.)")
                                                           .arg(QFileInfo(vereinsDatei.path()).fileName())
                                                     : QString()),
                                 2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) == mrJa;
    if (!ja) return;

    const int club = FindOrCreateClub(meet, kFehlerverein);
    for (const qint64 i : ohneVerein + vereinslos) {
        Namensatz neu = namen[size_t(i)];
        neu.Verein = uint16_t(club);
        repariereUeberGelesenes(recht, namenDatei, i, namen[size_t(i)], neu, benennePerson(namen[size_t(i)]));
        namen[size_t(i)] = neu;
    }
    for (auto& n : neuePersonen) {
        const qint64 ziel = haengeSatzAn(namenDatei, [&](qint64 nr) {
            Namensatz neu = namen[0];
            neu.SatzNr = uint16_t(nr);
            neu.Verein = uint16_t(club);
            return neu;
        });
        n.eintrag.daten.Name = uint16_t(ziel);
        schreibeMeldung(meet, n.eintrag);
    }
}

// ------------------------------------------------------------ checks at opening

void CheckSectionTimes(Meet& meet) {
    // A section beyond the file is named by the damage report, not asked about here.
    const Satzliste<Abschnittsatz> abschnitte(meet.abschnittDatei());
    const auto events = meet.wkTitelDatei().readAll();
    for (size_t i = 1; i < events.size(); ++i) {
        const size_t a = events[i].Abschnitt;
        if (abschnitte.hat(qint64(a)) && abschnitte.saetze()[a].Beginn.text() == QLatin1String("00:00")) {
            fehler(QStringLiteral("\nBitte ergänzen Sie die Angaben zu Einlass und Beginn der einzelnen Abschnitte.\n\n"
                                  "[ Veranstaltungs-Abschnitte ]"),
                   false);
            return;
        }
    }
}

void CheckMeetContactData(Meet& meet, const std::optional<Schreibrecht>& recht) {
    const VeranstaltungTitSatz& t = meet.puffer().titel;
    const VeranstaltungOptSatz opt = meet.optionenSatz();
    // The missing fields by the page and caption under which the meet dialog shows them.
    QStringList ausrichter;
    QStringList bad;
    const auto pruefe = [](QStringList& fehlt, const QString& wert, const char* feld) {
        if (wert.trimmed().isEmpty()) fehlt << QString::fromUtf8(feld);
    };
    pruefe(ausrichter, t.Veranstalter, "Veranstalter");
    pruefe(ausrichter, t.Ausrichter, "Ausrichter");
    pruefe(ausrichter, t.AusrName, "Ansprechpartner");
    pruefe(ausrichter, t.AusrLand, "Land");
    pruefe(ausrichter, t.AusrTelefon, "Telefon");
    pruefe(ausrichter, opt.AusreMail, "E-Mail");
    pruefe(bad, t.BadName, "Wettkampfstätte");
    pruefe(bad, t.BadStrasse, "Straße");
    pruefe(bad, t.BadPLZ, "PLZ");
    pruefe(bad, t.BadOrt, "Ort");
    pruefe(bad, t.BadLand, "Land");
    if (!ausrichter.isEmpty() || !bad.isEmpty()) {
        QString fehlt;
        if (!ausrichter.isEmpty()) fehlt += QStringLiteral("\nSeite \"Ausrichter\": ") + ausrichter.join(QStringLiteral(", "));
        if (!bad.isEmpty()) fehlt += QStringLiteral("\nSeite \"Bad\": ") + bad.join(QStringLiteral(", "));
        fehler(QStringLiteral("\nBitte ergänzen Sie die Angaben\nzum Ort und\nzum Ansprechpartner\nder Veranstaltung.\n\nEs fehlen:") +
                   fehlt + QStringLiteral("\n\n[ Datei / Veranstaltung / bearbeiten ]"),
               false);
    }
    if (!recht) return;

    const auto f = meet.wkTitelDatei();
    const auto events = f.readAll();
    for (size_t i = 1; i < events.size(); ++i) {
        if (nurBytesFF(events[i])) continue;
        WkTitelSatz wk = events[i];
        bool geaendert = false;
        for (auto& w : wk.Wertung) {
            // A category not in use has no points method: blank (as a new meet's event
            // template has it) says so as well as 'K', and stays as it is.
            if (w.KonservenNr < 0 && w.Punktewertung != 'K' && w.Punktewertung != ' ') {
                w.Punktewertung = 'K';
                geaendert = true;
            }
        }
        if (geaendert) repariereUeberGelesenes(*recht, f, qint64(i), events[i], wk, benenneWettkampf(int(i), events[i]));
    }

    Vereinssatz v;
    v.SatzNr = 0;
    v.Bezeichnung.set(punkte(20));
    v.Archiv.set(punkte(20));
    v.Vereinsort.set(punkte(20));
    for (auto* feld : {&v.Partner, &v.Strasse, &v.PLZ, &v.Ort, &v.Land, &v.Telefon, &v.Fax}) feld->set(punkte(30));
    v.eMail.set(punkte(100));
    v.Verband.set(punkte(40));
    v.Langname.set(punkte(50));
    v.SGSchluessel.set(QStringLiteral("...."));
    v.Kennzahl.set(QStringLiteral("0000"));
    v.Meldegeld_Prozent = 100.0;
    // A template of bytes FF is damage the damage report named: it stays as it lies.
    // Read and repaired in one step under the record lock.
    const Satzsperre sperre(meet.vereineDatei());
    const Vereinssatz alt = meet.vereineDatei().read(0);
    if (!nurBytesFF(alt)) repariereUeberGelesenes(*recht, meet.vereineDatei(), 0, alt, v, QStringLiteral("die Vorlage der Vereine"));
}

void CheckEventNumberCollisions(Meet& meet) {
    const auto events = meet.wkTitelDatei().readAll();
    // First occurrence of every number; the first colliding pair in the order of the
    // first event wins.
    QHash<int, int> erstes;
    int bestI = -1, bestJ = -1;
    for (int j = 1; j < int(events.size()); ++j) {
        const int nr = wkNummer(events[size_t(j)].WkNrAlpha.text());
        if (nr < 0) continue;
        const auto it = erstes.constFind(nr);
        if (it == erstes.constEnd()) {
            erstes.insert(nr, j);
        } else if (bestI < 0 || it.value() < bestI) {
            bestI = it.value();
            bestJ = j;
        }
    }
    // A later pair can only win with a smaller first event; the first second
    // occurrence of that number is the one found first.
    if (bestI < 0) return;
    fehler(QStringLiteral("Bei den lfd. WK-Nummern\n\n") + QString::number(bestI) + QStringLiteral(" und ") +
               QString::number(bestJ) + QStringLiteral("\n\nkollidieren die vergebenen WK-Nummern !"),
           true);
}

void CheckRelayYearScoring(Meet& meet, const std::function<bool(Meet&)>& wettkampfEinrichten) {
    for (;;) {
        const Satzliste<Wertungskonservensatz> konserven(meet.wertungDatei());
        const auto events = meet.wkTitelDatei().readAll();
        const WkTitelSatz* treffer = nullptr;
        for (size_t i = 1; i < events.size() && !treffer; ++i)
            if (staffelJahrgangswertung(events[i], konserven) > 0) treffer = &events[i];
        if (!treffer) return;
        fehler(QStringLiteral("Jahrgangswertungen sind in\nStaffel-Wettkämpfen nicht zugelassen !\n\nBitte korrigieren Sie "
                              "mind. Wettkampf \"") +
                   treffer->WkNrAlpha.text() + QStringLiteral("\" !"),
               true);
        // Without the event set-up the user cannot correct it now: the next opening asks again.
        if (!wettkampfEinrichten || !wettkampfEinrichten(meet)) return;
    }
}

void CheckEnmLimitsAgainstFiles(Meet& meet, const Schreibrecht& recht) {
    const auto optDatei = meet.optDatei();
    const VeranstaltungOptSatz optGelesen = optDatei.read(0);
    VeranstaltungOptSatz opt = optGelesen;
    const auto f = meet.wkTitelDatei();
    const auto events = f.readAll();
    auto ausDatei = [](const WkWertung& w) { return w.KonservenNr >= 0 && w.ENMZeit.text().contains(QLatin1String("File ")); };

    if (opt.negativeENMGrenze != 'N') {
        bool dateiZeiten = false;
        for (size_t i = 1; i < events.size() && !dateiZeiten; ++i)
            for (const auto& w : events[i].Wertung) dateiZeiten = dateiZeiten || ausDatei(w);
        if (dateiZeiten) {
            fehler(QStringLiteral("\nEine \"negative ENM-Begrenzung\"\nist mit \"Pflichtzeiten aus Datei\"\nn i c h t   "
                                  "nutzbar !\n\n\"negative ENM-Begrenzung\"\nwird de-aktiviert."),
                   false);
            opt.negativeENMGrenze = 'N';
            repariereUeberGelesenes(recht, optDatei, 0, optGelesen, opt, QStringLiteral("die Optionen der Veranstaltung (negative ENM-Begrenzung)"));
        }
    }

    bool gemeldet = false;
    for (size_t i = 1; i < events.size(); ++i) {
        WkTitelSatz wk = events[i];
        bool geaendert = false;
        for (auto& w : wk.Wertung) {
            if (!ausDatei(w) || !w.ENMBegrenzung) continue;
            w.ENMBegrenzung = false;
            w.ENMAlt.set(QStringLiteral("u.ä."));
            w.ENMJung.set(QStringLiteral("u.j."));
            geaendert = true;
        }
        if (!geaendert) continue;
        if (!gemeldet) {
            gemeldet = true;
            fehler(QStringLiteral("\n\"ENM-Jahrgangs-Begrenzungen\"\nsind mit \"Pflichtzeiten aus Datei\"\nn i c h t   "
                                  "nutzbar !\n\n\"ENM-Jahrgangs-Begrenzungen\"\nwerden de-aktiviert."),
                   false);
        }
        repariereUeberGelesenes(recht, f, qint64(i), events[i], wk, benenneWettkampf(int(i), events[i]));
    }
}

void DeleteEmptySpecialTexts(Meet& meet) {
    static const QRegularExpression muster(QStringLiteral("^SD(ME|ST|PR|WK)(NACH|VOR|ANF|ABSCHN)\\.(\\d{3})$"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : meetDateien(meet)) {
        const auto m = muster.match(name);
        if (!m.hasMatch() || m.captured(3).toInt() > 200) continue;
        const QString pfad = meet.path(name);
        if (QFileInfo(pfad).size() < 256) loescheDatei(pfad);
    }
}

void ClearOrphanRelayMembers(Meet& meet, const Schreibrecht& recht) {
    // Legs no entry names are gathered over all events and cleared only after one
    // question that names them: an entry file that lost its last records leaves the
    // legs of its lost teams unnamed too, and they are the only trace of those teams.
    struct Verwaist {
        RecordFile<Staffelsatz> datei;
        Staffelsatz vorlage;
        std::vector<Staffelsatz> mitglieder;
        QList<qint64> saetze;
    };
    std::vector<Verwaist> verwaist;
    const int wkAnzahl = meet.anzahlWettkaempfe();
    for (int wk = 1; wk <= wkAnzahl; ++wk) {
        meet.AssignEventFiles(wk);
        const WkTitelSatz titel = meet.wkTitelDatei().read(wk);
        // A damaged event record does not say how many legs its entries have.
        if (nurBytesFF(titel)) continue;
        const auto staffelDatei = meet.staffelDatei();
        if (!staffelDatei.exists()) continue;
        bool abgeschnitten = false;
        // A relay is a relay by its kind: a one-member relay keeps its member too.
        const Staffelbeine beine(ganzeSaetze(staffelDatei, &abgeschnitten), staffelDatei.path(), titel.Staffelteilnehmer);
        const auto& mitglieder = beine.saetze();
        if (mitglieder.empty() || abgeschnitten) continue;
        // Which member records an entry refers to, swim-off entries included (kept in
        // memory: a work file in the shared meet folder could meet another workstation's).
        std::vector<char> benutzt(mitglieder.size(), 0);
        bool beschaedigt = false;
        fuerMeldungenDesWettkampfs(meet, wk, Meldungssaetze::Alle, [&](bool, qint64, const Meldesatz& m) {
            // An entry whose legs lie beyond the file has lost its true leg number: the
            // records it had may be any of the unmarked ones. They stay until the damage
            // is mended.
            if (m.Status != kStatusLeer && beineHinterDemDateiende(beine, m)) {
                beschaedigt = true;
                return;
            }
            beine.markiere(m, benutzt);
        });
        if (beschaedigt) continue;
        Verwaist v{staffelDatei, mitglieder[0], mitglieder, {}};
        for (size_t r = 1; r < mitglieder.size(); ++r) {
            if (benutzt[r]) continue;
            Staffelsatz leer = mitglieder[0];
            leer.SatzNr = uint16_t(r);
            if (recordBytes(leer) != recordBytes(mitglieder[r])) v.saetze << qint64(r);
        }
        if (!v.saetze.isEmpty()) verwaist.push_back(std::move(v));
    }
    if (verwaist.empty()) return;
    QStringList zeilen;
    for (const auto& v : verwaist)
        zeilen << QStringLiteral("%1: die Staffelteilnehmer (Sätze) %2")
                      .arg(QFileInfo(v.datei.path()).fileName(), satzListe(v.saetze));
    const bool ja = ZeigeMeldung(QStringLiteral("Diese Staffelteilnehmer gehören zu keiner Meldung:\n\n") + zeilen.join(u'\n') +
                                     QStringLiteral("\n\nSollen sie geleert werden?\n\n(Fehlen Meldungen, weil eine Datei "
                                                    "beschädigt ist, bitte \"Nein\" wählen und die Veranstaltung\naus einer "
                                                    "Datensicherung zurückholen.)"),
                                 2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) == mrJa;
    if (!ja) return;
    for (const auto& v : verwaist) {
        for (const qint64 r : v.saetze) {
            Staffelsatz leer = v.vorlage;
            leer.SatzNr = uint16_t(r);
            repariereUeberGelesenes(recht, v.datei, r, v.mitglieder[size_t(r)], leer,
                                    QStringLiteral("%1: Staffelteilnehmer (Satz %2)").arg(QFileInfo(v.datei.path()).fileName()).arg(r));
        }
    }
}

void SetPointsBaseDefaults(Meet& meet, const Schreibrecht& recht) {
    const auto f = meet.wkTitelDatei();
    const auto events = f.readAll();
    for (size_t i = 1; i < events.size(); ++i) {
        WkTitelSatz wk = events[i];
        for (auto& w : wk.Wertung)
            if (hatAltersPunkte(w.Punktewertung) && w.maxAltersbezPunkte == 0) w.maxAltersbezPunkte = int16_t(1250);
        repariereUeberGelesenes(recht, f, qint64(i), events[i], wk, benenneWettkampf(int(i), events[i]));
    }
}

void RenumberJudgesArchive(Meet& meet) {
    const RecordFile<Kampfrichtersatz> f(joinPath(meet.ctx().archivFolder(), QStringLiteral("Kampfrichter.ARC")));
    if (!f.exists()) return;
    const auto alle = f.readAll();
    for (size_t i = 1; i < alle.size(); ++i) {
        if (alle[i].SatzNrArchiv == int16_t(i)) continue;
        Kampfrichtersatz k = alle[i];
        k.SatzNrArchiv = int16_t(i);
        // The archive belongs to the data folder, not to this meet: its lock keeps no
        // other meet's station out, so each record is changed under its file's lock.
        aendereSatz(f, qint64(i), [&](Satzaenderung<Kampfrichtersatz>& jetzt) { jetzt.feld(&Kampfrichtersatz::SatzNrArchiv) = int16_t(i); });
    }
}

void DeleteTmpWorkFiles(Meet& meet) {
    QDir dir(meet.diskPath(QString()));
    // "*.???-tmp", case as the file system's listing gives it.
    static const QRegularExpression arbeitsdatei(QStringLiteral("^.*\\.[^/]{3}-tmp$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : meetDateien(meet))
        if (arbeitsdatei.match(name).hasMatch()) loescheDatei(dir.filePath(name));
}

QString normalisiereZeitgrenze(const QString& zeit, bool* ok) {
    if (!zeit.contains(QLatin1Char(':'))) {
        if (ok) *ok = false;
        return zeit;
    }
    if (ok) *ok = true;
    QString t = zeit;
    while (t.indexOf(QLatin1Char(':')) < 2) t.prepend(QLatin1Char('0'));
    if (t.startsWith(QLatin1Char('0'))) t[0] = QLatin1Char(' ');
    return t;
}

void NormalizeEventTimeLimits(Meet& meet, const std::optional<Schreibrecht>& recht) {
    const bool freiwasser = meet.puffer().titel.Freiwasser;
    const auto f = meet.wkTitelDatei();
    const auto events = f.readAll();
    for (size_t i = 1; i < events.size(); ++i) {
        WkTitelSatz wk = events[i];
        if (wk.EndzeitIstDezimal || nurBytesFF(wk)) continue;
        for (ZeitText* feld : {&wk.minimalZeit, &wk.maximalZeit}) {
            bool ok = true;
            QString neu;
            if (freiwasser) {
                try {
                    const QString angezeigt =
                        FormatTimeForOutput(freiwasserZeitgrenze(feld->text()), Zeitform::Stunden, true);
                    neu = FormatTimeForStorage(normalisiereZeitgrenze(angezeigt, &ok), Zeitform::Stunden);
                } catch (const ZeitFehler&) {
                    // A time that cannot be converted stays as it is rather than ending the check.
                    neu = feld->text();
                }
            } else {
                neu = normalisiereZeitgrenze(feld->text(), &ok);
            }
            if (!ok)
                fehler(QStringLiteral("Fehler in WK \"") + wk.WkNrAlpha.text() +
                           QStringLiteral("\"\n\n(minimale oder maximale Endzeit)"),
                       true);
            else
                feld->set(neu.left(8));
        }
        if (recht) repariereUeberGelesenes(*recht, f, qint64(i), events[i], wk, benenneWettkampf(int(i), events[i]));
    }
}

void DeleteOrphanEventFiles(Meet& meet, const Schreibrecht& recht) {
    const Wettkampfwaisen w = verwaisteWettkampfdateien(meet);
    // Files of numbers without entries may be what an event's removal left, or what is
    // left of events WkTitel.Dat lost at its end: they are named and go only after a "Ja".
    // Where entries lie beyond WkTitel.Dat too, it lost its last events (the damage report
    // named that), and the files of those events stay with the others.
    QStringList mitMeldungen, ohneMeldungen;
    for (const auto& [nr, namen] : w.dateien) {
        if (w.mitMeldungen.count(nr)) mitMeldungen << namen;
        else if (w.mitMeldungen.empty()) ohneMeldungen << namen;
    }
    if (!ohneMeldungen.isEmpty() &&
        frageVorDemLoeschen(QStringLiteral("Diese Dateien gehören zu keinem Wettkampf von WkTitel.Dat und enthalten keine "
                                           "Meldungen\n(fehlt ein Wettkampf, weil WkTitel.Dat beschädigt ist, bitte die "
                                           "Veranstaltung\naus einer Datensicherung zurückholen)"),
                            ohneMeldungen))
        for (const QString& name : ohneMeldungen) loescheDatei(meet.path(name));
    if (mitMeldungen.isEmpty()) return;
    // Entries of an event WkTitel.Dat does not hold: the event file lost its last
    // records. They are kept, or moved aside only after a yes, never deleted.
    const QString ordnerName = QStringLiteral("Verwaiste Wettkampfdateien");
    const bool ja =
        ZeigeMeldung(QStringLiteral("Diese Dateien gehören zu keinem Wettkampf von WkTitel.Dat, enthalten aber Meldungen:\n\n") +
                         mitMeldungen.join(QStringLiteral(", ")) +
                         QStringLiteral("\n\nSollen sie in den Ordner \"") + ordnerName +
                         QStringLiteral("\" der Veranstaltung verschoben werden?\n\n(Bei \"Nein\" bleiben sie, wo sie sind. "
                                        "Fehlt ein Wettkampf, weil WkTitel.Dat beschädigt ist,\nbitte die Veranstaltung aus "
                                        "einer Datensicherung zurückholen.)"),
                     2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) == mrJa;
    if (!ja) return;
    const QDir meetOrdner(meet.diskPath(QString()));
    if (!meetOrdner.mkpath(ordnerName))
        throw MeetIoError(meetOrdner.filePath(ordnerName), QStringLiteral("Ordner kann nicht angelegt werden"));
    // A whole copy of each file aside first, then the files leave the meet together: a
    // kill leaves them all in place (the next opening asks again; a copy aside of that
    // try stays beside the next) or all aside, never an event's entries gone while its
    // relay legs and texts stay behind to be deleted as files without entries.
    for (const QString& name : mitMeldungen) {
        const QString von = meet.path(name);
        QString nach = meetOrdner.filePath(ordnerName + u'/' + name);
        // An older copy of the same name stays: the new one gets a number.
        for (int k = 1; QFileInfo::exists(nach); ++k) nach = meetOrdner.filePath(ordnerName + u'/' + name + u'.' + QString::number(k));
        QFile quelle(von);
        QString grund;
        if (!quelle.open(QIODevice::ReadOnly)) grund = dateifehler(quelle);
        else if (!writeFileAtomically(nach, quelle.readAll(), &grund) && grund.isEmpty()) grund = QStringLiteral("?");
        if (!grund.isEmpty()) throw MeetIoError(nach, QStringLiteral("Datei kann nicht beiseitegelegt werden: ") + grund);
    }
    Mehrdateienvorgang vorgang(meet, recht, QStringLiteral("Verwaiste Wettkampfdateien beiseitelegen"));
    for (const QString& name : mitMeldungen) vorgang.entferne(name);
    vorgang.fuehreAus();
}

void DeleteEmptySwimOffFiles(Meet& meet) {
    static const QRegularExpression muster(QStringLiteral("^MeldungN\\.(\\d{3})$"), QRegularExpression::CaseInsensitiveOption);
    QStringList leer;
    for (const QString& name : meetDateien(meet)) {
        const auto m = muster.match(name);
        if (!m.hasMatch()) continue;
        const int nr = m.captured(1).toInt();
        const QString pfad = meet.path(name);
        if (nr >= 1 && nr <= 200 && QFileInfo(pfad).size() < 2 * qint64(sizeof(Meldesatz))) leer << name;
    }
    // Emptied or cut to its record 0, it lost its swim-offs: named, and deleted only after a "Ja".
    if (!leer.isEmpty() &&
        frageVorDemLoeschen(QStringLiteral("Diese Nachschwimmer-Dateien enthalten keine Nachschwimmer\n(sind Nachschwimmer "
                                           "verloren gegangen, bitte die Veranstaltung\naus einer Datensicherung zurückholen)"),
                            leer))
        for (const QString& name : leer) loescheDatei(meet.path(name));
}

void BereiteNamenzusatzdateienVor(Meet& meet) {
    // Made or refilled, a lost part would show nowhere: that only after a "Ja".
    QStringList verluste;
    for (const NamenzusatzVerlust& v : NamenzusatzVerluste(meet)) verluste << v.frage;
    if (!verluste.isEmpty() &&
        ZeigeMeldung(QStringLiteral("Den Zusatzdaten der Schwimmer fehlt etwas:\n\n") + verluste.join(u'\n') +
                         QStringLiteral("\n\nSoll das jetzt geschehen?\n\n(Bei \"Nein\" bleibt alles, wie es ist. Bitte dann die "
                                        "Veranstaltung\naus einer Datensicherung zurückholen.)"),
                     2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) != mrJa)
        return;
    ErgaenzeNamenzusatzdateien(meet);
}

// ------------------------------------------------------------ the check as a whole

bool Datenpruefung(Meet& meet, const DatenpruefungHooks& h, bool schadenGemeldet) {
    auto rufe = [&meet, schadenGemeldet](const std::function<void(Meet&)>& f) {
        if (!f) return;
        try {
            f(meet);
        } catch (const MeetIoError&) {
            if (!schadenGemeldet) throw;
        }
    };
    // Each check repairs or completes its own file, record by record; what one of them
    // has done is whole without the others, and what a kill left undone the next
    // opening does.
    const TeileEinzelnGanz einzeln(QStringLiteral("die Datenprüfung der Öffnung berichtigt und ergänzt Datei für Datei, jede "
                                                  "Berichtigung für sich; was ein Abbruch übrig ließ, erledigt die nächste Öffnung"));
    Meetsperre sperre(meet);
    if (!sperre.nimm(true) && h.deleteTempFiles) {
        // Files left in TEMP by a workstation that stopped block the lock; the user
        // may clear them (the question warns about workstations still at work).
        h.deleteTempFiles(meet, false);
        sperre.nimm(true);
    }
    const bool schreiben = sperre.gehalten();
    std::optional<Schreibrecht> recht;
    if (schreiben) recht = sperre.recht();
    if (!schreiben) zeigeHinweis(reparaturenUebersprungenText());
    // Under the meet lock no other workstation works on the meet: the checks read
    // each file once. Without the lock they read the disk. The copies end before the
    // lock is released.
    std::optional<Lesepuffer> lesen;
    if (schreiben) lesen.emplace();

    if (schreiben) {
        ConvertJudgesArchive(meet);
        ExtendProtocolLockFile(meet);
        LeereVereinsvorlagenName(meet, *recht);
        ErneuereWerbezeile(meet, *recht);
        LegeStartzeitenDateiAn(meet);
    }
    CheckEventNumberCollisions(meet);
    if (schreiben) {
        ErgaenzeZwischenzeitenDatei(meet);
        rufe(h.testeZwischenzeitenDatei);
        LegeSiegertitelDateiAn(meet);
        TrimmeVereinsnamen(meet, *recht);
        RepairClubLinks(meet, *recht);
        PruefeWettkampfdateien(meet, *recht);
    }
    PruefeWettkampfDaten(meet, recht);

    if (schreiben) BereiteNamenzusatzdateienVor(meet);
    CheckMeetContactData(meet, recht);
    if (h.checkLinkedTableFiles) h.checkLinkedTableFiles(meet, schreiben);
    rufe(h.pruefeStartanzahl);
    rufe(h.updateSpecialScoringIndicator);
    rufe(h.pruefeVereinsUndSchwimmerIDs);
    rufe(h.checkPointsFactors);
    // TEMP: under the lock it held nothing but the lock itself; without the lock the
    // user was asked above whether to clear it.
    CheckSectionTimes(meet);
    rufe(h.checkRelayTeamNames);
    if (schreiben) {
        CheckEnmLimitsAgainstFiles(meet, *recht);
        DeleteEmptySpecialTexts(meet);
    }
    rufe(h.checkDuplicateRelaySwimmers);
    if (schreiben) {
        ClearOrphanRelayMembers(meet, *recht);
        SetPointsBaseDefaults(meet, *recht);
        DeleteOrphanEventFiles(meet, *recht);
        rufe(h.fillMissingMedalProfiles);
        DeleteEmptySwimOffFiles(meet);
    }
    rufe(h.checkRelayEntryKinds);
    if (schreiben) {
        RenumberJudgesArchive(meet);
        DeleteTmpWorkFiles(meet);
    }
    NormalizeEventTimeLimits(meet, recht);
    return schreiben;
}

void PruefungenNachDemOeffnen(Meet& meet, const DatenpruefungHooks& h) {
    if (h.pruneStartNumberFile) {
        Meetsperre sperre(meet);
        if (sperre.nimm(true)) h.pruneStartNumberFile(meet);
    }
    CheckRelayYearScoring(meet, h.wettkampfEinrichten);
}

} // namespace wellar
