#include "datenpruefung.h"
#include "beschaedigtedaten.h"

#include "beschaedigtersatz.h"
#include "hinweis.h"
#include "lesepuffer.h"
#include "meldungsbestand.h"
#include "personen.h"
#include "satzvergabe.h"
#include "sperren.h"
#include "staffelbeine.h"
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

#include <cstring>
#include <optional>
#include <vector>

namespace wellar {

namespace {

const QString kFehlerverein = QStringLiteral(">> Vereins-Fehler <<");
const QString kOhneSiegertitel = QStringLiteral("- ohne Siegertitel -");
// Default footer lines of Werbe.Dat that older versions wrote: the web-address
// line in its forms and the line naming Windows versions.
const QString kWerbezeileAdresseAlt[] = {QStringLiteral("Infos im Internet:   www.zuv-wellar.de"),
                                         QStringLiteral("Infos im Internet:   http://www.zuv-wellar.de"),
                                         QStringLiteral("Infos im Internet: www.zuv-wellar.de")};
const QString kWerbezeileWindows = QStringLiteral("für Windows 8.1, Windows 10 & Windows 11");

void fehler(const QString& text, bool ton) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, ton); }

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

// The whole records of a file as it lies on the disk: the records before a cut one
// (which the damage check names), none when the file is missing. `abgeschnitten` is
// set when a cut record follows them.
template <typename R>
std::vector<R> ganzeSaetze(const RecordFile<R>& f, bool* abgeschnitten = nullptr) {
    const QFileInfo info(f.diskPath());
    if (abgeschnitten) *abgeschnitten = info.isFile() && info.size() % qint64(sizeof(R)) != 0;
    return f.readWholeRecords();
}

// Whether the entry has legs of which some lie beyond the leg file: it names records
// the file does not hold.
bool beineHinterDemDateiende(const Staffelbeine& beine, const Meldesatz& m) {
    return uint16_t(m.StaffelAbNr) != 0 && beine.teilnehmer() > 0 && int(beine.vorhandeneVon(m).size()) < beine.teilnehmer();
}

// The files of the meet folder, listed once for the clean-ups that look for many names.
QStringList meetDateien(const Meet& meet) {
    return QDir(meet.diskPath(QString())).entryList(QDir::Files | QDir::Hidden | QDir::System);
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
    Vereinssatz v = f.read(0);
    v.Bezeichnung.setPadded(QString());
    f.writeMitRecht(recht, 0, v);
}

void ErneuereWerbezeile(Meet& meet, const Schreibrecht& recht) {
    const auto f = meet.werbeDatei();
    if (!f.exists() || f.count() < 1) return;
    Werbezeilensatz w = f.read(0);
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
    if (geaendert) f.writeMitRecht(recht, 0, w);
}

void LegeStartzeitenDateiAn(Meet& meet) {
    const auto f = meet.meStartDatei();
    if (f.exists()) return;
    f.createIfMissing(std::vector<ME_Start_Satz>(201, LeererZeitplansatz()));
}

void ErgaenzeZwischenzeitenDatei(Meet& meet) {
    const auto f = meet.zZeitenDatei();
    Zwischenzeitensatz leer;
    for (auto& s : leer.Strecke) s = int16_t(-1);
    f.createIfMissing(leer);
    fuelleAuf(f, 201, [&](qint64) { return leer; });
}

void LegeSiegertitelDateiAn(Meet& meet) {
    const auto f = meet.siegerDatei();
    if (f.exists()) return;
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
        if (recordBytes(v) != recordBytes(vereine[i])) f.writeMitRecht(recht, qint64(i), v);
    }
}

void PruefeWettkampfdateien(Meet& meet, const Schreibrecht& recht) {
    const int n = meet.anzahlWettkaempfe();
    for (int wk = 1; wk <= n; ++wk) {
        meet.AssignEventFiles(wk);
        const auto meldung = meet.meldungDatei();
        if (!meldung.exists() || meldung.count() == 0) CreateEventFiles(meet);
        Meldesatz m = meldung.read(0);
        m.SatzNr = 0;
        for (auto& z : m.ZZeit) z.set(QStringLiteral(" 0:00,00"));
        meldung.writeMitRecht(recht, 0, m);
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
        // Characters 1 to 10 as stored, whatever the length byte says.
        uint8_t* c = wk.Datum.c;
        for (int k = 0; k < 10; ++k) {
            if (k == 2 || k == 5)
                c[k] = '.';
            else if (c[k] < '0' || c[k] > '9')
                c[k] = '0';
        }
        if (recht && recordBytes(wk) != recordBytes(alle[i])) f.writeMitRecht(*recht, qint64(i), wk);
        if (i == 0) continue;
        auto ziffer = [&](int k) { return int(c[k] - '0'); };
        const int tag = ziffer(0) * 10 + ziffer(1);
        const int monat = ziffer(3) * 10 + ziffer(4);
        const int jahr = ziffer(6) * 1000 + ziffer(7) * 100 + ziffer(8) * 10 + ziffer(9);
        const bool gueltig = ziffer(0) <= 3 && tag >= 1 && tag <= 31 && ziffer(3) <= 1 && monat >= 1 && monat <= 12 &&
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
    const qint64 neu = belegeSatz(meet.vereineDatei(),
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
    const auto vereine = vereinsDatei.readAll();
    auto namen = namenDatei.readAll();

    bool gemeldet = false;
    int fehlerverein = -1;
    // The note comes once, before the first repair; the error club is made then too.
    auto fehlerVerein = [&] {
        if (!gemeldet) {
            gemeldet = true;
            fehler(QStringLiteral("Namen mit falscher Vereins-Verknüpfung\nwerden dem (neuen) Verein\n\n") + kFehlerverein +
                       QStringLiteral("\n\nzugeordnet !"),
                   false);
        }
        if (fehlerverein < 0) fehlerverein = FindOrCreateClub(meet, kFehlerverein);
        return fehlerverein;
    };
    auto geloescht = [&](size_t v) { return v >= vereine.size() || vereine[v].Archiv.text().startsWith(punkte(8)); };

    // 1. Swimmers whose club is gone.
    for (size_t i = 1; i < namen.size(); ++i) {
        const int v = namen[i].Verein;
        // A record of bytes FF is damage, not a swimmer: moving it to the error club
        // would hide it from the damage check.
        if (v == 0 || !geloescht(size_t(v)) || nurBytesFF(namen[i])) continue;
        namen[i].Verein = uint16_t(fehlerVerein());
        namenDatei.writeMitRecht(recht, qint64(i), namen[i]);
    }

    // 2. Entries (swim-off entries too) and relay members of swimmers without a club.
    const int wkAnzahl = meet.anzahlWettkaempfe();
    for (int wk = 1; wk <= wkAnzahl; ++wk) {
        // An event without its files gets them in PruefeWettkampfdateien.
        if (!meldungsdatei(meet, wk, false).exists()) continue;
        const WkTitelSatz titel = meet.wkTitelDatei().read(wk);
        const Staffelbeine beine(meet, wk, titel.Staffelteilnehmer);
        std::vector<char> mitglieder;
        for (auto& e : meldungenDesWettkampfs(meet, wk, Meldungssaetze::Alle)) {
            Meldesatz& m = e.daten;
            if (m.Status == kStatusLeer) continue;
            const size_t person = m.Name;
            // An entry that names no existing swimmer is reported by BeschaedigteDaten.
            if (person >= namen.size()) continue;
            if (namen[person].Verein == 0) {
                const int club = fehlerVerein();
                size_t ziel = person;
                if (person == 0) {
                    // Record 0 is the template: the entry gets a swimmer of its own.
                    ziel = namen.size();
                    namen.push_back(namen[0]);
                }
                namen[ziel].SatzNr = uint16_t(ziel);
                namen[ziel].Verein = uint16_t(club);
                namenDatei.writeMitRecht(recht, qint64(ziel), namen[ziel]);
                m.Name = uint16_t(ziel);
                schreibeMeldung(meet, e);
            }
            beine.markiere(m, mitglieder);
        }
        const auto& staffel = beine.saetze();
        for (size_t r = 1; r < mitglieder.size(); ++r) {
            if (!mitglieder[r]) continue;
            const size_t mitglied = staffel[r].Name;
            // Member 0 is an empty slot; its template must keep no club.
            if (mitglied == 0 || mitglied >= namen.size() || namen[mitglied].Verein != 0) continue;
            namen[mitglied].Verein = uint16_t(fehlerVerein());
            namenDatei.writeMitRecht(recht, qint64(mitglied), namen[mitglied]);
        }
    }
}

// ------------------------------------------------------------ checks at opening

void CheckSectionTimes(Meet& meet) {
    const auto abschnitte = meet.abschnittDatei().readAll();
    const auto events = meet.wkTitelDatei().readAll();
    for (size_t i = 1; i < events.size(); ++i) {
        const size_t a = events[i].Abschnitt;
        if (a < abschnitte.size() && abschnitte[a].Beginn.text() == QLatin1String("00:00")) {
            fehler(QStringLiteral("\nBitte ergänzen Sie die Angaben zu Einlass und Beginn der einzelnen Abschnitte.\n\n"
                                  "[ Veranstaltungs-Abschnitte ]"),
                   false);
            return;
        }
    }
}

void CheckMeetContactData(Meet& meet, const std::optional<Schreibrecht>& recht) {
    const VeranstaltungTitSatz& t = meet.puffer().titel;
    const VeranstaltungOptSatz opt = meet.optDatei().read(0);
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
            if (w.KonservenNr < 0 && w.Punktewertung != 'K') {
                w.Punktewertung = 'K';
                geaendert = true;
            }
        }
        if (geaendert) f.writeMitRecht(*recht, qint64(i), wk);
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
    meet.vereineDatei().writeMitRecht(*recht, 0, v);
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
        const auto konserven = meet.wertungDatei().readAll();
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
    VeranstaltungOptSatz opt = optDatei.read(0);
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
            optDatei.writeMitRecht(recht, 0, opt);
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
        f.writeMitRecht(recht, qint64(i), wk);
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
        for (const auto& e : meldungenDesWettkampfs(meet, wk, Meldungssaetze::Alle)) {
            beine.markiere(e.daten, benutzt);
            // An entry whose legs lie beyond the file has lost its true leg number: the
            // records it had may be any of the unmarked ones. They stay until the damage
            // is mended.
            beschaedigt = beschaedigt || (e.daten.Status != kStatusLeer && beineHinterDemDateiende(beine, e.daten));
        }
        if (beschaedigt) continue;
        for (size_t r = 1; r < mitglieder.size(); ++r) {
            if (benutzt[r]) continue;
            Staffelsatz leer = mitglieder[0];
            leer.SatzNr = uint16_t(r);
            if (recordBytes(leer) != recordBytes(mitglieder[r])) staffelDatei.writeMitRecht(recht, qint64(r), leer);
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
        if (recordBytes(wk) != recordBytes(events[i])) f.writeMitRecht(recht, qint64(i), wk);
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
        aendereSatz(f, qint64(i), [&](Kampfrichtersatz& jetzt) { jetzt.SatzNrArchiv = int16_t(i); });
    }
}

void DeleteTmpWorkFiles(Meet& meet) {
    QDir dir(meet.diskPath(QString()));
    for (const QString& name : dir.entryList({QStringLiteral("*.???") + QStringLiteral("-tmp")}, QDir::Files | QDir::Hidden))
        loescheDatei(dir.filePath(name));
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
        if (recht && recordBytes(wk) != recordBytes(events[i])) f.writeMitRecht(*recht, qint64(i), wk);
    }
}

void DeleteOrphanEventFiles(Meet& meet) {
    // A cut WkTitel.Dat (named by the damage check) does not tell where its events end:
    // the files of the event it cut are not orphans.
    const QFileInfo titel(meet.wkTitelDatei().diskPath());
    if (titel.size() % qint64(sizeof(WkTitelSatz)) != 0) return;
    const int n = int(meet.wkTitelDatei().count());
    if (n > 999) return;
    static const QRegularExpression muster(QStringLiteral("^(Meldung|Staffel|Meldlist|Meldeerg|Protokol|Meldtext)\\.(\\d{3})$"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : meetDateien(meet)) {
        const auto m = muster.match(name);
        if (m.hasMatch() && m.captured(2).toInt() >= n) loescheDatei(meet.path(name));
    }
}

void DeleteEmptySwimOffFiles(Meet& meet) {
    static const QRegularExpression muster(QStringLiteral("^MeldungN\\.(\\d{3})$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : meetDateien(meet)) {
        const auto m = muster.match(name);
        if (!m.hasMatch()) continue;
        const int nr = m.captured(1).toInt();
        const QString pfad = meet.path(name);
        if (nr >= 1 && nr <= 200 && QFileInfo(pfad).size() < 2 * qint64(sizeof(Meldesatz))) loescheDatei(pfad);
    }
}

namespace {

// Record numbers for a report line: the first ten, then how many more.
QString satzListe(const QList<qint64>& nummern) {
    QStringList t;
    for (qsizetype i = 0; i < nummern.size() && i < 10; ++i) t << QString::number(nummern[i]);
    QString text = t.join(QStringLiteral(", "));
    if (nummern.size() > 10) text += QStringLiteral(" und %1 weitere").arg(nummern.size() - 10);
    return text;
}

// Whole records of bytes FF, and of zero bytes from record `nullAb` on (-1: zeros
// are allowed everywhere): what a crash or a faulty copy leaves, never a record the
// programs write. Zeros are legitimate in a record 0 template and in a free person
// slot; a deleted club or official keeps its dots or blanks.
void leereSaetze(const RawRecordFile& f, qint64 nullAb, QStringList& probleme) {
    if (!f.exists()) return;
    const int groesse = f.recordSize();
    const qint64 n = QFileInfo(f.diskPath()).size() / groesse;
    if (n == 0) return;
    const QByteArray alle = f.readRangeRaw(0, n);
    const QByteArray ff(groesse, '\xFF'), null(groesse, '\0');
    QList<qint64> mitFF, mitNull;
    for (qint64 r = 0; r * groesse + groesse <= alle.size(); ++r) {
        const char* satz = alle.constData() + r * groesse;
        if (std::memcmp(satz, ff.constData(), size_t(groesse)) == 0) mitFF << r;
        else if (nullAb >= 0 && r >= nullAb && std::memcmp(satz, null.constData(), size_t(groesse)) == 0) mitNull << r;
    }
    const QString name = QFileInfo(f.diskPath()).fileName();
    const auto zeile = [&](const QList<qint64>& nummern, const QString& was) {
        if (nummern.isEmpty()) return;
        probleme << (nummern.size() == 1 ? QStringLiteral("%1: Satz %2 besteht nur aus %3")
                                         : QStringLiteral("%1: die Sätze %2 bestehen nur aus %3"))
                        .arg(name, satzListe(nummern), was);
    };
    zeile(mitFF, QStringLiteral("Bytes FF"));
    zeile(mitNull, QStringLiteral("Nullbytes"));
}

} // namespace

QStringList BeschaedigteDaten(const Meet& meet, bool* abgeschnitten) {
    QStringList probleme;
    if (abgeschnitten) *abgeschnitten = false;
    const auto name = [](const RawRecordFile& f) { return QFileInfo(f.diskPath()).fileName(); };
    const auto laenge = [&](const RawRecordFile& f) {
        const QFileInfo info(f.diskPath());
        if (!info.isFile() || info.size() % f.recordSize() == 0) return;
        if (abgeschnitten) *abgeschnitten = true;
        probleme << QStringLiteral("%1: die Länge (%2 Bytes) ist kein Vielfaches der Satzlänge (%3 Bytes)")
                        .arg(info.fileName())
                        .arg(info.size())
                        .arg(f.recordSize());
    };
    // One line per file and kind of number: the records that name what `ziel` lacks.
    const auto jenseits = [&](const QString& datei, const QList<qint64>& saetze, const QString& wer, const QString& was,
                              const QString& ziel) {
        if (saetze.isEmpty()) return;
        probleme << QStringLiteral("%1: %2 %3 nennen %4, die %5 nicht enthält").arg(datei, wer, satzListe(saetze), was, ziel);
    };
    for (const RawRecordFile& f : {static_cast<RawRecordFile>(meet.titelDatei()), static_cast<RawRecordFile>(meet.optDatei()),
                                   static_cast<RawRecordFile>(meet.vereineDatei()), static_cast<RawRecordFile>(meet.namenDatei()),
                                   static_cast<RawRecordFile>(meet.wkTitelDatei()), static_cast<RawRecordFile>(meet.kariDatei()),
                                   static_cast<RawRecordFile>(meet.wertungDatei()), static_cast<RawRecordFile>(meet.abschnittDatei())})
        laenge(f);
    leereSaetze(meet.titelDatei(), 0, probleme);
    leereSaetze(meet.wkTitelDatei(), -1, probleme);
    leereSaetze(meet.vereineDatei(), 1, probleme);
    leereSaetze(meet.kariDatei(), 1, probleme);
    leereSaetze(meet.namenDatei(), -1, probleme);

    // Every file is read as it lies, up to a cut record (named above): the check must
    // name all it sees, not end at the first damaged file.
    const std::vector<Namensatz> personenSaetze = ganzeSaetze(meet.namenDatei());
    const qint64 personen = qint64(personenSaetze.size());
    const QString namen = name(meet.namenDatei());

    // The persons' clubs (a relay team's club too: the team is a person record).
    const qint64 vereine = qint64(ganzeSaetze(meet.vereineDatei()).size());
    QList<qint64> ohneVerein;
    for (size_t p = 1; p < personenSaetze.size(); ++p)
        if (!nurBytesFF(personenSaetze[p]) && personenSaetze[p].Verein != 0 && qint64(personenSaetze[p].Verein) >= vereine)
            ohneVerein << qint64(p);
    jenseits(namen, ohneVerein, QStringLiteral("die Personen (Sätze)"), QStringLiteral("Vereine"), name(meet.vereineDatei()));
    const std::vector<WkTitelSatz> wks = ganzeSaetze(meet.wkTitelDatei());
    const QString wkTitel = name(meet.wkTitelDatei());

    // The events' scoring templates and sections.
    const auto wertungDatei = meet.wertungDatei();
    const auto abschnittDatei = meet.abschnittDatei();
    const qint64 konserven = qint64(ganzeSaetze(wertungDatei).size());
    const qint64 abschnitte = qint64(ganzeSaetze(abschnittDatei).size());
    QList<qint64> ohneKonserve, ohneAbschnitt;
    for (size_t wk = 1; wk < wks.size(); ++wk) {
        if (nurBytesFF(wks[wk])) continue; // named above as a whole
        for (const WkWertung& w : wks[wk].Wertung) {
            if (w.KonservenNr >= 0 && qint64(w.KonservenNr) >= konserven) {
                ohneKonserve << qint64(wk);
                break;
            }
        }
        if (abschnittDatei.exists() && qint64(wks[wk].Abschnitt) >= abschnitte) ohneAbschnitt << qint64(wk);
    }
    const QString lfdNr = QStringLiteral("die Wettkämpfe mit den lfd. WK-Nr.");
    jenseits(wkTitel, ohneKonserve, lfdNr, QStringLiteral("Wertungskonserven"), name(wertungDatei));
    jenseits(wkTitel, ohneAbschnitt, lfdNr, QStringLiteral("Abschnitte"), name(abschnittDatei));

    for (int wk = 1; wk < int(wks.size()); ++wk) {
        const auto staffelDatei = meet.eventFile<Staffelsatz>(wkdateien::Staffel, wk);
        laenge(staffelDatei);
        // A damaged event record does not say how many legs its entries have.
        const int teilnehmer = nurBytesFF(wks[size_t(wk)]) ? 0 : int(wks[size_t(wk)].Staffelteilnehmer);
        const Staffelbeine beine(teilnehmer > 0 ? ganzeSaetze(staffelDatei) : std::vector<Staffelsatz>{}, staffelDatei.path(),
                                 teilnehmer);
        const auto& staffel = beine.saetze();
        qint64 meldungenAnzahl = 0;
        QString meldungName;
        // Disqualification remarks of the entries and swim-off entries.
        const auto meldtextDatei = meet.eventFile<Meldetextsatz>(wkdateien::Meldtext, wk);
        laenge(meldtextDatei);
        const qint64 meldtexte = qint64(ganzeSaetze(meldtextDatei).size());
        for (const QString& art : {wkdateien::Meldung, wkdateien::MeldungN}) {
            const auto datei = meet.eventFile<Meldesatz>(art, wk);
            if (art == wkdateien::Meldung) meldungName = name(datei);
            if (!datei.exists()) continue;
            laenge(datei);
            QList<qint64> eintraege, ohneBeine, mitglieder, ohneText;
            const std::vector<Meldesatz> meldungen = ganzeSaetze(datei);
            if (art == wkdateien::Meldung) meldungenAnzahl = qint64(meldungen.size());
            std::vector<char> benutzt;
            for (size_t e = 1; e < meldungen.size(); ++e) {
                const Meldesatz& m = meldungen[e];
                if (m.Status == kStatusLeer) continue;
                if (qint64(m.Name) >= personen) eintraege << qint64(e);
                if (m.TextAngaben != 0 && qint64(m.TextAngaben) >= meldtexte) ohneText << qint64(e);
                if (beineHinterDemDateiende(beine, m)) ohneBeine << qint64(e);
                beine.markiere(m, benutzt);
            }
            for (size_t r = 1; r < benutzt.size(); ++r)
                if (benutzt[r] && qint64(staffel[r].Name) >= personen) mitglieder << qint64(r);
            const QString dateiName = name(datei);
            jenseits(dateiName, eintraege, QStringLiteral("die Meldungen"), QStringLiteral("Personen"), namen);
            jenseits(dateiName, ohneBeine, QStringLiteral("die Meldungen"), QStringLiteral("Staffelteilnehmer"),
                     name(staffelDatei));
            jenseits(name(staffelDatei), mitglieder, QStringLiteral("die Staffelteilnehmer"), QStringLiteral("Personen"), namen);
            jenseits(dateiName, ohneText, QStringLiteral("die Meldungen"), QStringLiteral("Bemerkungen"), name(meldtextDatei));
        }
        // Heats and the protocol order name entries of Meldung.NNN (0: an empty place).
        for (const QString& art : {wkdateien::Meldeerg, wkdateien::Protokol}) {
            const auto datei = meet.eventFile<IndexSatz>(art, wk);
            laenge(datei);
            const std::vector<IndexSatz> plaetze = ganzeSaetze(datei);
            QList<qint64> jenseitsDerMeldungen;
            for (size_t r = 1; r < plaetze.size(); ++r)
                if (uint16_t(plaetze[r]) != 0 && qint64(uint16_t(plaetze[r])) >= meldungenAnzahl) jenseitsDerMeldungen << qint64(r);
            jenseits(name(datei), jenseitsDerMeldungen,
                     art == wkdateien::Meldeerg ? QStringLiteral("die Bahnen (Sätze)") : QStringLiteral("die Plätze (Sätze)"),
                     QStringLiteral("Meldungen"), meldungName);
        }
    }
    return probleme;
}

bool MeldeBeschaedigteDaten(const Meet& meet, bool* nichtOeffnen) {
    bool abgeschnitten = false;
    QStringList probleme = BeschaedigteDaten(meet, &abgeschnitten);
    if (nichtOeffnen) *nichtOeffnen = abgeschnitten;
    if (probleme.isEmpty()) return false;
    constexpr int kZeilen = 15;
    if (probleme.size() > kZeilen) {
        const qsizetype weitere = probleme.size() - kZeilen;
        probleme = probleme.mid(0, kZeilen);
        probleme << QStringLiteral("... und %1 weitere").arg(weitere);
    }
    const QString kopf = QStringLiteral("Die Datenprüfung hat beschädigte Dateien gefunden:\n\n") + probleme.join(u'\n');
    if (abgeschnitten)
        fehler(kopf + QStringLiteral("\n\nEine Datei, deren Länge kein Vielfaches der Satzlänge ist, kann nicht gelesen werden.\n"
                                     "Die Veranstaltung wird daher  n i c h t  geöffnet und nichts repariert.\n\n"
                                     "Bitte die Veranstaltung aus einer Datensicherung zurückholen\n"
                                     "[ Datei / Datensicherung / zurückschreiben ]."),
               true);
    else
        fehler(kopf + QStringLiteral("\n\nAusdrucke und Exporte, die diese Daten brauchen, brechen mit einer Fehlermeldung ab.\n"
                                     "Bitte die Veranstaltung aus einer Datensicherung zurückholen\noder die genannten Meldungen korrigieren."),
               true);
    return true;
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

    if (schreiben) PrepareExtraNameFiles(meet);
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
        DeleteOrphanEventFiles(meet);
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
