#include "namenarchiv.h"

#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "people/vereinsfilter.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "texte.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <deque>

namespace wellar::meet {

namespace {

const QChar kTrenner(u'\x1f');

QString punkte(int n) { return QString(n, QLatin1Char('.')); }

bool istPlatzhalter(const Namensatz& n) {
    return n.Familienname.text() == punkte(20) && n.Vorname.text() == punkte(20) && n.Jahrgang.text() == punkte(4);
}

// Archive records are cut to 20 characters, so the meet's names are compared cut
// the same way; whole names would never find a longer name again.
QString archivSchluessel(const QString& familienname, const QString& vorname, const QString& jahrgang, char geschlecht) {
    return familienname.left(20) + kTrenner + vorname.left(20) + kTrenner + jahrgang + kTrenner + QChar::fromLatin1(geschlecht);
}
QString archivSchluessel(const Namenarchivsatz& a) {
    return archivSchluessel(a.Familienname.text(), a.Vorname.text(), a.Jahrgang.text(), char(a.Geschlecht));
}

QString kariSchluessel(int verein, const QString& name) { return QString::number(verein) + kTrenner + TrimBlanks(name); }

// Records of an archive in memory with an index by key and the free records (equal
// to record 0) in order. A record of a key already in the archive is written in
// place; a free record or a new one at the end is chosen and written under the
// archive's lock, on the archive as it is then: archives are shared by every meet and
// workstation of the data folder.
template <typename R>
class Archivdatei {
public:
    using Schluessel = QString (*)(const R&);
    using Nummer = void (*)(R&, int);
    Archivdatei(RecordFile<R> datei, Schluessel schluessel, Nummer nummer, const R& vorlage)
        : datei_(std::move(datei)), schluessel_(schluessel), nummer_(nummer) {
        std::vector<R> saetze = datei_.readAll();
        if (saetze.empty()) {
            datei_.append(vorlage);
            saetze.push_back(vorlage);
        }
        lade(std::move(saetze));
    }
    int groesse() const { return int(saetze_.size()); }
    const R& satz(int n) const { return saetze_.at(size_t(n)); }
    // The first record of that key, else the first free one, else a new one at the end.
    int suche(const QString& s) const {
        const auto it = index_.constFind(s);
        if (it != index_.constEnd()) return *it;
        return freie_.empty() ? groesse() : freie_.front();
    }
    // Writes `r` as record n, numbered with the record it gets; returns that number.
    // Record n is taken only while it still holds the person it held when the archive
    // was read (another station may have freed it and given it to another meanwhile);
    // otherwise the record of r's key, a free one or a new one, all under the lock.
    int schreibe(int n, R r) {
        const QString frei = schluessel_(saetze_[0]);
        const QString bisher = n > 0 && n < groesse() ? schluessel_(saetze_[size_t(n)]) : frei;
        const QString s = schluessel_(r);
        std::vector<R> jetzt;
        qint64 neu = -1;
        const auto gebaut = [&](qint64 nr) {
            nummer_(r, int(nr));
            return recordBytes(r);
        };
        unterSatzsperre(datei_, [&](const QByteArray& bytes) {
            jetzt = RecordFile<R>::split(bytes);
            const QString leer = schluessel_(jetzt.at(0));
            qint64 ziel = -1;
            if (bisher != frei && size_t(n) < jetzt.size() && schluessel_(jetzt[size_t(n)]) == bisher) ziel = n;
            for (size_t i = 1; ziel < 0 && i < jetzt.size(); ++i)
                if (schluessel_(jetzt[i]) == s) ziel = qint64(i);
            if (ziel >= 0) {
                // The person's archive record, replaced under its key where it stands now.
                const QString alt = schluessel_(jetzt[size_t(ziel)]);
                neu = schreibeUnterNamenRaw(datei_, ziel, gebaut,
                                            [&](const QByteArray& x) { return schluessel_(recordFromBytes<R>(x)) == alt; });
                return;
            }
            // Else a free record or a new one.
            const auto istFrei = [&](const R& x) { return schluessel_(x) == leer; };
            neu = belegeSatz(
                datei_, istFrei,
                [&](const std::vector<R>& alle) {
                    for (size_t i = 1; i < alle.size(); ++i)
                        if (istFrei(alle[i])) return qint64(i);
                    return qint64(alle.size());
                },
                [&](qint64 nr) {
                    nummer_(r, int(nr));
                    return r;
                });
        });
        if (size_t(neu) < jetzt.size()) jetzt[size_t(neu)] = r;
        else jetzt.push_back(r);
        lade(std::move(jetzt));
        return int(neu);
    }

private:
    void lade(std::vector<R> saetze) {
        saetze_ = std::move(saetze);
        index_.clear();
        freie_.clear();
        const QString frei = schluessel_(saetze_[0]);
        for (size_t i = 1; i < saetze_.size(); ++i) {
            const QString s = schluessel_(saetze_[i]);
            if (s == frei) freie_.push_back(int(i));
            else if (!index_.contains(s)) index_.insert(s, int(i));
        }
    }
    RecordFile<R> datei_;
    Schluessel schluessel_;
    Nummer nummer_;
    std::vector<R> saetze_;
    QHash<QString, int> index_;
    std::deque<int> freie_;
};

void setzeArchivNummer(Namenarchivsatz& a, int n) { a.SatzNr = uint16_t(n); }
void setzeKariArchivNummer(Kampfrichtersatz& k, int n) { k.SatzNrArchiv = int16_t(n); }

QString namensArchivSchluessel(const Namenarchivsatz& a) { return archivSchluessel(a); }
QString kariArchivSchluessel(const Kampfrichtersatz& k) { return kariSchluessel(k.Verein, k.Name.text()); }

Namenarchivsatz SetzeAktuellerArchivName(const Namensatz& n, int archivGroesse) {
    Namenarchivsatz a;
    a.SatzNr = uint16_t(int(n.ArchivNr) >= archivGroesse ? archivGroesse : int(n.ArchivNr));
    a.Familienname.set(n.Familienname.text().left(20));
    a.Vorname.set(n.Vorname.text().left(20));
    a.IdNr.set(n.WkPass.text().left(20));
    a.Jahrgang = n.Jahrgang;
    a.Geschlecht = char(n.Geschlecht);
    return a;
}

Kampfrichtersatz SetzeAktuellerKariArchivName(const Kampfrichtersatz& k, int vereinsschluessel, int archivGroesse) {
    Kampfrichtersatz a = k;
    a.Verein = int16_t(vereinsschluessel);
    for (auto& b : a.Abschnitt) b = false;
    a.alternativVerein.set(QString());
    a.Name.set(TrimBlanks(k.Name.text()));
    for (auto& b : a.Bemerkung) b.set(TrimBlanks(b.text()));
    if (int(a.SatzNrArchiv) >= archivGroesse || int(a.SatzNrArchiv) < 0) a.SatzNrArchiv = int16_t(archivGroesse);
    return a;
}

bool istDsvVerein(const Vereinssatz& v) { return v.Verband.text().startsWith(QStringLiteral("DSV")); }

RecordFile<Kampfrichtersatz> kariArchiv(const ProgramContext& ctx) { return RecordFile<Kampfrichtersatz>(kampfrichterArchivPfad(ctx)); }

Kampfrichtersatz leererKampfrichter(const Meet& meet) {
    const auto kari = meet.kariDatei();
    return kari.exists() && kari.count() > 0 ? kari.read(0) : Kampfrichtersatz{};
}

} // namespace

QString kampfrichterArchivPfad(const ProgramContext& ctx) { return ctx.archivFolder() + QStringLiteral("Kampfrichter.ARC"); }

QStringList archivVereinsliste(const Meet& meet, ArchivModus modus) {
    QStringList liste;
    const auto vereine = meet.vereineDatei().readAll();
    for (size_t i = 1; i < vereine.size(); ++i)
        if (!isDeletedClub(vereine[i]) && FilterPruefung(vereine[i].Verband.text())) liste << clubListText(vereine[i]);
    liste.sort();
    if (modus != ArchivModus::Namen) liste.prepend(kOhneVerein);
    return liste;
}

int archivVereinNr(const Meet& meet, const QString& eintrag) {
    if (eintrag == kOhneVerein) return 0;
    const QString text = eintrag.left(30);
    const auto vereine = meet.vereineDatei().readAll();
    for (size_t i = 1; i < vereine.size(); ++i)
        if (clubListText(vereine[i]) == text) return int(i);
    return -1;
}

int kennzahlSchluessel(const Vereinssatz& verein) {
    bool ok = false;
    const int n = TrimBlanks(verein.Kennzahl.text()).toInt(&ok);
    return ok ? n : 0;
}

bool pruefeArchivKennzahl(const Vereinssatz& verein, ArchivModus modus) {
    if (modus == ArchivModus::Namen || !istDsvVerein(verein)) return true;
    bool ok = false;
    const int n = TrimBlanks(verein.Kennzahl.text()).toInt(&ok);
    if (ok && n != 0 && n != 9999) return true;
    QString name = TrimBlanks(verein.Bezeichnung.text());
    const QString sg = TrimBlanks(verein.SGSchluessel.text());
    if (!sg.isEmpty()) name += QStringLiteral(" [") + sg + QStringLiteral("]");
    const QString schluss = modus == ArchivModus::KampfrichterLaden ? QStringLiteral("Laden von Kampfrichternamen nicht möglich !")
                                                                   : QStringLiteral("Archivierung nicht möglich !");
    ZeigeMeldung(QStringLiteral("Kennzahl des Vereins\n") + name + QStringLiteral("\nist fehlerhaft !\n\n") + schluss, 1, 1,
                 skOK, 0, 0, 0, 'E', 3, mrOK, true);
    return false;
}

int ladeSchluessel(const Meet& meet, int vereinNr) {
    if (vereinNr <= 0) return 0;
    const Vereinssatz v = meet.vereineDatei().read(vereinNr);
    return istDsvVerein(v) ? kennzahlSchluessel(v) : 0;
}

ArchivListe archivNamenliste(const Meet& meet, ArchivModus modus, int vereinNr) {
    ArchivListe liste;
    const QString tab(QLatin1Char('\t'));
    switch (modus) {
    case ArchivModus::Namen: {
        const auto namen = meet.namenDatei().readAll();
        for (size_t i = 1; i < namen.size(); ++i) {
            const Namensatz& n = namen[i];
            if (n.Verein != vereinNr || n.ArchivNr != 0 || istPlatzhalter(n)) continue;
            liste.zeilen << n.Familienname.text() + tab + n.Vorname.text() + tab + QString::number(i);
            liste.namen.emplace(int(i), n);
        }
        break;
    }
    case ArchivModus::KampfrichterSpeichern: {
        const auto kari = meet.kariDatei().readAll();
        for (size_t i = 1; i < kari.size(); ++i) {
            const Kampfrichtersatz& k = kari[i];
            const QString name = k.Name.text();
            if (k.Verein != vereinNr || k.SatzNrArchiv != 0 || name == punkte(30) || TrimBlanks(name).isEmpty()) continue;
            liste.zeilen << name + tab + tab + QString::number(i);
            liste.kampfrichter.emplace(int(i), k);
        }
        break;
    }
    case ArchivModus::KampfrichterLaden: {
        const int schluessel = ladeSchluessel(meet, vereinNr);
        const auto archiv = kariArchiv(meet.ctx()).readAll();
        for (size_t i = 1; i < archiv.size(); ++i) {
            const Kampfrichtersatz& k = archiv[i];
            if (TrimBlanks(k.Name.text()).isEmpty() || k.Verein != schluessel) continue;
            liste.zeilen << k.Name.text() + tab + tab + QString::number(i);
        }
        break;
    }
    }
    return liste;
}

int zeilenNummer(const QString& zeile) {
    bool ok = false;
    const int n = zeile.mid(zeile.lastIndexOf(QLatin1Char('\t')) + 1).toInt(&ok);
    return ok ? n : -1;
}

namespace {

// True while the record as the file holds it now is still the one the list showed
// (the fields that say who it is).
template <typename R>
bool archivSatzNochDerselbe(const R& gezeigt, const R& jetzt, const Satzaufbau& aufbau) {
    const QByteArray a = recordBytes(gezeigt), b = recordBytes(jetzt);
    for (const Feldbereich& k : aufbau.kennung)
        if (a.mid(k.ab, k.laenge) != b.mid(k.ab, k.laenge)) return false;
    return true;
}

QString archivPersonText(const Namensatz& n) {
    return TrimBlanks(n.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(n.Vorname.text());
}

// Refused write-backs of one pass, told once at its end.
bool meldeNichtGespeicherte(const QStringList& nichtGespeichert) {
    if (nichtGespeichert.isEmpty()) return true;
    ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nichtGespeichert.join(u'\n')), 1, 1,
                 skOK, 0, 0, 0, 'E', 3, mrOK, false);
    return false;
}

} // namespace

bool ArchiviereNamen(Meet& meet, int vereinNr, const std::map<int, Namensatz>& namen, bool korrigieren,
                     const std::function<void()>& nachDemLesen) {
    const ProgramContext& ctx = meet.ctx();
    const Vereinssatz verein = meet.vereineDatei().read(vereinNr);
    const QString pfad = clubArchivePath(ctx, verein);
    if (pfad.isEmpty())
        throw MeetIoError(ctx.archivFolder() + TrimBlanks(verein.Archiv.text()), QStringLiteral("Kein gültiges Archiv"));
    Archivdatei<Namenarchivsatz> archiv(RecordFile<Namenarchivsatz>(pfad), &namensArchivSchluessel, &setzeArchivNummer,
                                         archivVorlage());
    const auto namenDatei = meet.namenDatei();
    auto saetze = namenDatei.readAll();
    // The swimmers as read: only their archive link is written back, over what other
    // stations saved for them meanwhile (the person dialog, an import).
    auto gelesen = saetze;
    if (nachDemLesen) nachDemLesen();
    QStringList nichtGespeichert;
    const auto schreibeZurueck = [&](size_t i) {
        if (schreibeUeberGelesenes(namenDatei, qint64(i), gelesen[i], saetze[i], aufbauNamensatz()) !=
            Rueckschrieb::Abgewiesen)
            return;
        nichtGespeichert << archivPersonText(saetze[i]);
        saetze[i] = gelesen[i];
    };

    // The swimmers chosen in the list, which was read before `saetze`: one beyond
    // Namen.DAT (the file lost records since) is the file's error before anything is
    // written, never a swimmer left unarchived in silence. The link goes back over the
    // swimmer as listed; one whose record now holds another person is left alone.
    std::vector<int> gewaehlt;
    for (const auto& [nr, gezeigt] : namen) {
        if (nr < 1) continue;
        const Namensatz& jetzt = satzAus(saetze, nr, namenDatei.path());
        if (!archivSatzNochDerselbe(gezeigt, jetzt, aufbauNamensatz())) {
            nichtGespeichert << archivPersonText(gezeigt);
            continue;
        }
        gelesen[size_t(nr)] = gezeigt;
        gewaehlt.push_back(nr);
    }

    if (korrigieren) {
        for (size_t i = 1; i < saetze.size(); ++i) {
            Namensatz& n = saetze[i];
            if (n.Verein != vereinNr || n.ArchivNr == 0) continue;
            const Namenarchivsatz a = SetzeAktuellerArchivName(n, archiv.groesse());
            const int geschrieben = archiv.schreibe(a.SatzNr, a);
            // A link beyond the archive's end now points at the record written.
            if (geschrieben != n.ArchivNr) {
                n.ArchivNr = uint16_t(geschrieben);
                schreibeZurueck(i);
            }
        }
    }
    for (const int nr : gewaehlt) {
        Namensatz& n = saetze[size_t(nr)];
        n.ArchivNr = uint16_t(archiv.suche(
            archivSchluessel(n.Familienname.text(), n.Vorname.text(), n.Jahrgang.text(), char(n.Geschlecht))));
        const Namenarchivsatz a = SetzeAktuellerArchivName(n, archiv.groesse());
        n.ArchivNr = uint16_t(archiv.schreibe(a.SatzNr, a));
        schreibeZurueck(size_t(nr));
    }
    return meldeNichtGespeicherte(nichtGespeichert);
}

bool ArchiviereKampfrichter(Meet& meet, int vereinNr, const std::map<int, Kampfrichtersatz>& kampfrichter,
                            const std::function<void()>& nachDemLesen) {
    const auto vereine = meet.vereineDatei().readAll();
    // A club beyond Vereine.Dat is the file's error, never an official archived under no club.
    const auto schluesselVon = [&vereine, &meet](int verein) {
        return verein >= 0 ? kennzahlSchluessel(satzAus(vereine, verein, meet.vereineDatei().path())) : 0;
    };
    const int schluessel = schluesselVon(vereinNr);
    Archivdatei<Kampfrichtersatz> archiv(kariArchiv(meet.ctx()), &kariArchivSchluessel, &setzeKariArchivNummer,
                                          leererKampfrichter(meet));
    const auto kari = meet.kariDatei();
    auto saetze = kari.readAll();
    // Only the archive link goes back: a group or remark another station gave the
    // judge meanwhile stays.
    auto gelesen = saetze;
    if (nachDemLesen) nachDemLesen();
    QStringList nichtGespeichert;
    // The officials chosen in the list, which was read before `saetze`: one beyond
    // Kari.dat, or its club beyond Vereine.Dat, is the file's error before anything is written.
    // The link goes back over the judge as listed; a record that now holds another
    // judge is left alone.
    std::vector<int> gewaehlt;
    for (const auto& [nr, gezeigt] : kampfrichter) {
        if (nr < 1) continue;
        const Kampfrichtersatz& jetzt = satzAus(saetze, nr, kari.path());
        schluesselVon(jetzt.Verein);
        if (!archivSatzNochDerselbe(gezeigt, jetzt, aufbauKampfrichtersatz())) {
            nichtGespeichert << TrimBlanks(gezeigt.Name.text());
            continue;
        }
        gelesen[size_t(nr)] = gezeigt;
        gewaehlt.push_back(nr);
    }
    for (const int nr : gewaehlt) {
        Kampfrichtersatz& k = saetze[size_t(nr)];
        k.SatzNrArchiv = int16_t(archiv.suche(kariSchluessel(schluessel, k.Name.text())));
        const Kampfrichtersatz a = SetzeAktuellerKariArchivName(k, schluesselVon(k.Verein), archiv.groesse());
        k.SatzNrArchiv = int16_t(archiv.schreibe(a.SatzNrArchiv, a));
        if (schreibeUeberGelesenes(kari, qint64(nr), gelesen[size_t(nr)], k, aufbauKampfrichtersatz()) ==
            Rueckschrieb::Abgewiesen)
            nichtGespeichert << TrimBlanks(k.Name.text());
    }
    return meldeNichtGespeicherte(nichtGespeichert);
}

void LadeKampfrichter(Meet& meet, int vereinNr, const QList<int>& archivsaetze) {
    const auto archivDatei = kariArchiv(meet.ctx());
    const auto archiv = archivDatei.readAll();
    const auto kari = meet.kariDatei();
    const bool vornamenVorne = meet.ctx().standard.StdVornamenNachVorne;
    // The officials chosen from the archive's list: one beyond the archive (which lost
    // records since the list was read) is its error before any is loaded.
    for (const int nr : archivsaetze)
        if (nr >= 1) satzAus(archiv, nr, archivDatei.path());
    for (const int nr : archivsaetze) {
        if (nr < 1) continue;
        Kampfrichtersatz k = archiv[size_t(nr)];
        k.Verein = int16_t(vereinNr);
        k.SatzNrArchiv = int16_t(nr);
        for (auto& b : k.Abschnitt) b = true;
        const QString name = TrimBlanks(k.Name.text());
        QString gedreht = name;
        const int komma = int(name.indexOf(QLatin1Char(',')));
        if (vornamenVorne && komma > 0)
            gedreht = TrimBlanks(name.mid(komma + 1)) + QLatin1Char(' ') + TrimBlanks(name.left(komma));
        k.Name.set(gedreht);
        // A judge loaded before carries the turned name; both forms find it, so a
        // second load fills the same record. Record 0 is the template and stays.
        // Found or appended under the lock of Kari.DAT: a judge another workstation
        // adds meanwhile keeps its record.
        const QString schluessel[] = {kariSchluessel(vereinNr, name), kariSchluessel(vereinNr, gedreht)};
        // A judge found takes the archive's fields as it is now (a remark another
        // station saved in the meet stays). Her sections and the club she judges for
        // are the meet's own choice: the archive keeps neither (it stores every section
        // cleared and no such club), so loading her again never makes her available in
        // sections the office took her out of nor takes her club from her.
        unterSatzsperre(kari, [&](const QByteArray& jetzt) {
            const std::vector<Kampfrichtersatz> saetze = RecordFile<Kampfrichtersatz>::split(jetzt);
            if (saetze.empty()) throw MeetIoError(kari.diskPath(), QStringLiteral("Satz 0 fehlt"));
            for (size_t i = 1; i < saetze.size(); ++i) {
                const QString s = kariSchluessel(saetze[i].Verein, saetze[i].Name.text());
                if (s != schluessel[0] && s != schluessel[1]) continue;
                aendereSatz(kari, qint64(i), [&](Satzaenderung<Kampfrichtersatz>& z) {
                    using K = Kampfrichtersatz;
                    z.feld(&K::Name) = k.Name;
                    z.feld(&K::Verein) = k.Verein;
                    z.feld(&K::Gruppe) = k.Gruppe;
                    z.feld(&K::SatzNrArchiv) = k.SatzNrArchiv;
                });
                return;
            }
            haengeSatzAn(kari, [&](qint64) { return k; });
        });
    }
}

} // namespace wellar::meet
