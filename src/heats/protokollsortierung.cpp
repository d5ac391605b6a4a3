#include "protokollsortierung.h"
#include "dateiaenderungen.h"
#include "gruppenjahrgang.h"

#include "indexdatei.h"
#include "startliste.h"

#include "hinweis.h"
#include "paths.h"
#include "personen.h"
#include "rekorde.h"
#include "lesepuffer.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzweise.h"
#include "satzzugriff.h"
#include "satzzugriff.h"
#include "sperren.h"
#include "wktitel.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <set>

namespace wellar {

namespace {

const QString kKeineZeit = QStringLiteral(" 0:00,00");
const QString kKeinOffset = QStringLiteral("00:00:00,00");

const QString kAbgebrochen = QStringLiteral("Der Sortiervorgang wurde abgebrochen !");
const QString kErfolgreich = QStringLiteral("Der Sortiervorgang wurde erfolgreich beendet !");

// The sort lock for the whole run: created exclusively, removed on every way out.
class SortProtSperre {
public:
    explicit SortProtSperre(const Meet& meet) : pfad_(meet.path(kSortProtSperre)) {
        ensureFolder(meet.path(dateien::Temp));
        if (QFileInfo::exists(resolvePath(pfad_))) return;
        gehalten_ = createExclusively(pfad_);
    }
    ~SortProtSperre() {
        if (gehalten_) QFile::remove(pfad_);
    }
    SortProtSperre(const SortProtSperre&) = delete;
    SortProtSperre& operator=(const SortProtSperre&) = delete;
    bool gehalten() const { return gehalten_; }

private:
    QString pfad_;
    bool gehalten_ = false;
};

class WarteCursor {
public:
    WarteCursor() {
        if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WarteCursor() {
        if (qApp) QApplication::restoreOverrideCursor();
    }
};

bool kleiner(const QByteArray& a, const QByteArray& b) {
    const int n = int(std::min(a.size(), b.size()));
    const int c = std::memcmp(a.constData(), b.constData(), size_t(n));
    return c != 0 ? c < 0 : a.size() < b.size();
}

using Schluessel = std::pair<QByteArray, uint16_t>;

// The order of the exchange sort: stable, ascending or (decimal events) descending.
void sortiere(std::vector<Schluessel>& s, bool absteigend) {
    std::stable_sort(s.begin(), s.end(), [absteigend](const Schluessel& a, const Schluessel& b) {
        return absteigend ? kleiner(b.first, a.first) : kleiner(a.first, b.first);
    });
}

QByteArray zeitFeld(const Meldesatz& m) {
    QByteArray z = m.Endzeit.bytes();
    if (z.size() < 8) z.append(QByteArray(8 - z.size(), ' '));
    return z;
}

// Heat name in the messages: the number in three places, in A/B finals the letter.
QString laufNameMeldung(uint16_t modus, int h, int anzahl) {
    const int abEnde = anzahl - h;
    if (modus == kModusABFinale && abEnde >= 0 && abEnde < 26) return QString(QChar(char16_t(65 + abEnde)));
    return QString::number(h).rightJustified(3, QLatin1Char(' '));
}

bool istErgebnis(char s) { return s == 'A' || s == 'D' || s == 'F' || s == 'N' || s == 'U' || s == 'k'; }

// The entries of heats that hold no result yet while an earlier heat does: those heats
// are still to be swum, so their blank statuses stay blank (only sorted as "did not
// start"). A heat before the first result is the question's to decide.
std::set<uint16_t> nochZuSchwimmen(const Startliste& liste, int bahnen, const std::vector<Meldesatz>& alle) {
    std::set<uint16_t> offen;
    bool frueher = false;
    for (int h = 1; h <= liste.anzahlLaeufe(); ++h) {
        std::vector<uint16_t> lauf;
        bool ergebnis = false;
        for (int p = 1; p <= bahnen; ++p) {
            const uint16_t n = liste.platz(h, p);
            if (n == 0 || n >= alle.size()) continue;
            lauf.push_back(n);
            if (istErgebnis(char(alle[n].Status))) ergebnis = true;
        }
        if (!ergebnis && frueher) offen.insert(lauf.begin(), lauf.end());
        frueher = frueher || ergebnis;
    }
    return offen;
}

} // namespace

Protokollschalter& protokollschalter() {
    static Protokollschalter s;
    return s;
}

ProtokollSortierHaken& protokollSortierHaken() {
    static ProtokollSortierHaken h;
    return h;
}

QByteArray protokollSchluessel(uint8_t status, const QByteArray& zeitOderPunkte, int ze, int satzNr) {
    QByteArray k;
    k.append(char(status));
    k.append(zeitOderPunkte);
    k.append(QByteArray::number(std::clamp(ze, 0, 9)));
    k.append(QByteArray::number(satzNr).rightJustified(5, ' '));
    return k.left(15);
}

QByteArray PunkteSortierschluessel(const Meldesatz& m) {
    double hoechste = double(m.Wertung[0].Punkte);
    for (const auto& w : m.Wertung) hoechste = std::max(hoechste, double(w.Punkte));
    return QByteArray::number(qRound64(99999999.0 - hoechste)).rightJustified(8, ' ');
}

// ------------------------------------------------------------------ checks

std::vector<Offset_Satz> ergaenzeOffsetsDatei(Meet& meet) {
    const auto datei = meet.file<Offset_Satz>(kOffsetsDat);
    datei.createIfMissing();
    // Each missing event's record, numbered by its place, added under the file's lock.
    fuelleAuf(datei, 201, [](qint64 n) {
        Offset_Satz s;
        s.WK_Nr = int16_t(n);
        for (auto& o : s.Offset) o.set(kKeinOffset);
        return s;
    });
    return datei.readAll();
}

bool PruefeLaufOffsets(Meet& meet, int von, int bis) {
    const int vorher = meet.aktuellerWk();
    const std::vector<Offset_Satz> saetze = ergaenzeOffsetsDatei(meet);
    QStringList liste;
    for (int e = std::max(von, 1); e <= bis && e < int(saetze.size()); ++e) {
        const auto& s = saetze[size_t(e)];
        if (std::all_of(s.Offset.begin(), s.Offset.end(), [](const PStr<12>& o) { return o.text() == kKeinOffset; }))
            continue;
        meet.AssignEventFiles(e);
        const auto meldungen = meet.meldungDatei();
        if (!meldungen.exists()) continue;
        const std::vector<Meldesatz> alle = meldungen.readAll();
        for (size_t r = 1; r < alle.size(); ++r)
            if (char(alle[r].Status) == 'A' && alle[r].ZZeit[0].text() == kKeineZeit) {
                liste << GetEventNumberText(meet, e).trimmed();
                break;
            }
    }
    if (vorher > 0) meet.AssignEventFiles(vorher);
    if (liste.isEmpty()) return true;
    const QString text = (liste.size() == 1 ? QStringLiteral("In der WK-Nummer\n") : QStringLiteral("In den WK-Nummern\n")) +
                         liste.join(QStringLiteral(", ")) +
                         QStringLiteral("\nwurden die Lauf-Offsets nicht komplett eingearbeitet !");
    return ZeigeMeldung(text, 2, 1, skAbbrechen, skIgnorieren, 0, 0, 'W', 3, 0, true) == mrIgnorieren;
}

bool NachschwimmerAlterAbschnitt(Meet& meet, int bis) {
    const auto& aktiv = protokollSortierHaken().nachschwimmerAktiv;
    if (!aktiv || !aktiv()) return false;
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    if (bis < 1 || bis >= int(wks.size())) return false;
    const int s = uint8_t(wks[size_t(bis)].Abschnitt);
    for (size_t e = 1; e < wks.size(); ++e) {
        if (int(uint8_t(wks[e].Abschnitt)) >= s) continue;
        if (!meet.eventFile<Meldesatz>(wkdateien::MeldungN, int(e)).exists()) continue;
        ZeigeMeldung(QStringLiteral("Es wurden noch nicht alle Nachschwimmer\nder vorangegangenen Abschnitte eingearbeitet.\n\n"
                                    "Sortieren nicht möglich !"),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return true;
    }
    return false;
}

void Loesche_ProPixelDatei(Meet& meet, int von, int bis) {
    const auto datei = meet.prPixelDatei();
    if (!datei.exists()) return;
    entferneSaetze(
        datei, [&](const PRPixelSatz& s, qint64) { return uint16_t(s.WkNr) >= von && uint16_t(s.WkNr) <= bis; },
        [](Satzaenderung<PRPixelSatz>& s, size_t n) { s.feld(&PRPixelSatz::SatzNr) = uint16_t(n); });
}

void KompaktiereProtokolle(Meet& meet, int von, int bis) {
    for (int e = von; e <= bis; ++e) {
        const auto datei = meet.eventFile<IndexSatz>(wkdateien::Protokol, e);
        if (!datei.exists()) continue;
        // Read afresh and compacted in one step under the file's lock.
        baueDateiNeu(datei, [&](const std::vector<IndexSatz>& alle) -> std::optional<std::vector<IndexSatz>> {
            std::vector<IndexSatz> neu;
            neu.push_back(U16(0));
            for (size_t i = 1; i < alle.size(); ++i)
                if (uint16_t(alle[i]) != 0) neu.push_back(alle[i]);
            return neu;
        });
    }
}

// ------------------------------------------------------------------ the run

Protokollsortierung::Protokollsortierung(Meet& meet, int von, int bis, const ProtokollSortierOptionen& opt)
    : meet_(meet), von_(std::max(von, 1)), bis_(std::min(bis, meet.anzahlWettkaempfe())), opt_(opt) {
    freiwasser_ = meet.titelSatz().Freiwasser;
    namen_ = meet.namenDatei().readAll();
    verweise_ = std::make_unique<Verweispruefung>(meet);
    const auto konserven = meet.wertungDatei();
    if (konserven.exists()) konserven_ = konserven.readAll();
    const auto klassen = meet.schadenDatei();
    if (klassen.exists())
        for (const Klassensatz& k : klassen.readAll()) klassen_.push_back(k.trimmed());
}

const Namensatz* Protokollsortierung::name(int nr) const {
    if (nr <= 0) return nullptr;
    const Namensatz& n = satzAus(namen_, nr, meet_.namenDatei().path());
    if (namenGeprueft_.size() <= size_t(nr)) namenGeprueft_.resize(size_t(nr) + 1, 0);
    if (!namenGeprueft_[size_t(nr)]) {
        verweise_->pruefe(dateien::NamenDat, 0, nr, n);
        namenGeprueft_[size_t(nr)] = 1;
    }
    return &n;
}

Vereinssatz& Protokollsortierung::vereinSatz(size_t vnr) {
    if (vnr >= vereine_.size()) throw hinterDemDateiende(meet_.vereineDatei().path(), qint64(vnr));
    return vereine_[vnr];
}

void Protokollsortierung::meldeFortschritt(int e) const {
    if (fortschritt) fortschritt(e - von_ + 1, bis_ - von_ + 1);
}

void Protokollsortierung::gelesen(int e, const QByteArray& meldungen) {
    if (auto it = stand_.find(e); it != stand_.end() && it->second != meldungen) veraltet_.insert(e);
    stand_[e] = meldungen;
}

QByteArray Protokollsortierung::schreibeMeldungen(int e, const RecordFile<Meldesatz>& datei, const QByteArray& basis,
                                                  const std::vector<std::pair<qint64, QByteArray>>& geaendert,
                                                  const std::function<void()>& danach) {
    if (geaendert.empty() && !danach) return basis;
    QByteArray neu;
    unterSatzsperre(datei, [&](const QByteArray& jetzt) {
        // A heat save, a late entry or a correction landed since the read: the
        // records it wrote keep what it wrote, and the event needs a new sort.
        if (jetzt != basis) veraltet_.insert(e);
        const qint64 groesse = datei.recordSize();
        neu = jetzt;
        // Each over the record as the sort read it, in this one step under the lock.
        for (const auto& [n, bytes] : geaendert) {
            const qint64 pos = n * groesse;
            if (pos + groesse > jetzt.size() || pos + groesse > basis.size()) continue;
            if (schreibeUeberGelesenesRaw(datei, n, basis.mid(pos, groesse), bytes, Satzaufbau{}).art != Rueckschrieb::Abgewiesen)
                neu.replace(pos, groesse, bytes);
        }
        if (danach) danach();
    });
    stand_[e] = neu;
    return neu;
}

bool Protokollsortierung::laufGesperrt() {
    sperreGefunden_ = true;
    ZeigeMeldung(QStringLiteral("Dieser Menüpunkt wird von einem anderen Anwender benutzt !\nProgramm ist derzeit gesperrt"),
                 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    return false;
}

bool Protokollsortierung::lauf() {
    // One lock for the whole run: passes, placings, non-starter lock and compaction.
    // A run that finds another workstation's lock writes nothing at all.
    SortProtSperre sperre(meet_);
    if (!sperre.gehalten()) {
        laufGesperrt();
        if (opt_.modus != 'T') ZeigeMeldung(kAbgebrochen, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
        return false;
    }
    sperreGehalten_ = true;
    struct Frei {
        bool& b;
        ~Frei() { b = false; }
    } frei{sperreGehalten_};
    const TeileEinzelnGanz einzeln(QStringLiteral(
        "jeder Wettkampf ist als veraltet markiert, bevor sich seine Status, seine Protokollfolge oder seine Siegerehrungen "
        "ändern, und die Marke geht erst, wenn seine Plätze geschrieben sind: ein Abbruch dazwischen lässt ihn zum Sortieren "
        "markiert, und das nächste Sortieren schreibt alles neu"));
    try {
        // A category whose template lies beyond Wertung.Dat would be placed by blank
        // years: the file's error before any protocol or place is written.
        const QString wertungPfad = meet_.wertungDatei().path();
        for (int e = von_; e <= bis_; ++e)
            for (const WkWertung& w : meet_.wkTitelDatei().read(e).Wertung)
                if (const int kn = int16_t(w.KonservenNr); kn >= 0) satzAus(konserven_, kn, wertungPfad);
        if (opt_.modus == 'T') {
            const bool ok = SortiereProtokoll(false);
            if (ok) ZeigeMeldung(kErfolgreich, 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
            return ok;
        }
        if (freiwasser_ && !PruefeLaufOffsets(meet_, von_, bis_)) return false;
        if (NachschwimmerAlterAbschnitt(meet_, bis_)) return false;
        if (opt_.CheckLauf) {
            const auto& wahl = protokollSortierHaken().jahrgangsWahl;
            if (wahl) {
                jahrgangGewaehlt_ = wahl(meet_, von_);
            } else {
                opt_.CheckLauf = false;
            }
        }
        bool ok = SortiereProtokoll(false);
        if (ok) {
            LegePlatzierungenFest(false);
            if (opt_.NaStSperren) {
                SperreFallsNichtAmStart();
                LegePlatzierungenFest(false);
            }
            Loesche_ProPixelDatei(meet_, von_, bis_);
        }
        if (ok) {
            ok = SortiereProtokoll(true);
            if (ok) {
                LegePlatzierungenFest(true);
                Loesche_ProPixelDatei(meet_, von_, bis_);
                meldeOhneBasiszeit();
                const auto& rekorde = protokollSortierHaken().rekordvermerkeBearbeiten;
                if (rekorde && !opt_.unbeaufsichtigt) rekorde(meet_, von_, bis_);
                if (!opt_.automatisch) ZeigeMeldung(kErfolgreich, 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
            }
        }
        if (!ok && !sperreGefunden_) ZeigeMeldung(kAbgebrochen, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
        KompaktiereProtokolle(meet_, von_, bis_);
        return ok;
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    } catch (const std::exception& f) {
        zeigeFehler(QString::fromUtf8(f.what()));
    }
    return false;
}

void Protokollsortierung::meldeOhneBasiszeit() {
    if (ohneBasiszeit_.empty()) return;
    QStringList liste;
    for (int e : ohneBasiszeit_) liste << GetEventNumberText(meet_, e).trimmed();
    ohneBasiszeit_.clear();
    const QString text = (liste.size() == 1 ? QStringLiteral("In der WK-Nummer\n") : QStringLiteral("In den WK-Nummern\n")) +
                         liste.join(QStringLiteral(", ")) +
                         QStringLiteral("\nfehlt der Punktewertung (DSV/LEN bzw. WA) die 1000-Punkte-Basiszeit !\n\n"
                                        "Diese Ergebnisse erhalten keine Punkte.");
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
}

bool Protokollsortierung::SortiereProtokoll(bool prSortiertNachPunkten) {
    if (!sperreGehalten_) {
        // Called on its own: the pass takes the lock for itself.
        SortProtSperre sperre(meet_);
        if (!sperre.gehalten()) return laufGesperrt();
        sperreGehalten_ = true;
        const bool ok = SortiereProtokoll(prSortiertNachPunkten);
        sperreGehalten_ = false;
        return ok;
    }
    WarteCursor cursor;
    for (int e = von_; e <= bis_; ++e) {
        // The files of one event and the record checks of its entries are read once;
        // no copy outlives the event, as other workstations enter times meanwhile.
        Lesepuffer lesen;
        meldeFortschritt(e);
        meet_.AssignEventFiles(e);
        const WkTitelSatz wk = meet_.wkTitelDatei().read(e);
        if (prSortiertNachPunkten && !wk.SortiertNachPunkten) continue;
        if (opt_.modus != 'T' && !pruefeLaeufeOhneErgebnis(e, wk)) return false;
        // Marked out of date before its statuses, protocol or ceremonies change; the
        // placings clear the mark once everything is written.
        if (opt_.modus != 'T') setzeProtokollSperre(meet_, e, 1);
        if (opt_.modus == 'P' && !prSortiertNachPunkten && !entferneNeueRekordeDesWettkampfs(meet_, e))
            throw MeetIoError(meet_.path(kNeueRekordeDat), QStringLiteral("Die Datei kann nicht geschrieben werden."));
        const Startliste liste = Startliste::lesen(meet_, e, std::max(1, int(GetLaneCount(meet_))));
        if (opt_.modus == 'P' && liste.modus() == kModusABFinale)
            finalReihenfolge(e, wk);
        else
            normaleReihenfolge(e, wk, prSortiertNachPunkten);
    }
    return true;
}

bool Protokollsortierung::pruefeLaeufeOhneErgebnis(int e, const WkTitelSatz& wk) {
    const int bahnen = GetLaneCount(meet_);
    if (bahnen < 1) return true;
    const Startliste liste = Startliste::lesen(meet_, e, bahnen);
    const std::vector<Meldesatz> alle = meet_.meldungDatei().readAll();
    if (alle.size() <= 1) return true;
    int anzahl = 0;
    const int laeufe = liste.anzahlLaeufe();
    for (int h = 1; h <= laeufe; ++h) {
        bool belegt = false;
        for (int p = 1; p <= bahnen; ++p) {
            const uint16_t n = liste.platz(h, p);
            if (n == 0) continue;
            belegt = true;
            if (n < alle.size() && istErgebnis(char(alle[n].Status))) ++anzahl;
        }
        if (!belegt || anzahl != 0) continue;
        const QString text = QStringLiteral("Für Wettkampf ") + wk.WkNrAlpha.text() + QStringLiteral(" Lauf ") +
                             laufNameMeldung(liste.modus(), h, laeufe) +
                             QStringLiteral("\nwurden noch keine Endzeiten etc. eingegeben !\n\nAlle Meldungen dieses Laufes\n"
                                            "auf \"n.a.St.\" setzen ?");
        if (ZeigeMeldung(text, 2, 2, skJa, skNein, 0, 0, 'E', 3, 0, true) != mrJa) return false;
    }
    return true;
}

bool Protokollsortierung::JgOK(const Namensatz* n) const {
    // Asked by the year the choice lists: one outside the known years (0000 among them)
    // is "ohne" there as here, never a year no line offers.
    const QString gruppe = gruppenJahrgang(n ? n->Jahrgang.text() : QString());
    const QString jg = gruppe == QStringLiteral("2101") ? QStringLiteral("ohne") : gruppe;
    return jahrgangGewaehlt_ && jahrgangGewaehlt_(jg);
}

void Protokollsortierung::normaleReihenfolge(int e, const WkTitelSatz& wk, bool punkte) {
    const bool test = opt_.modus == 'T';
    const bool dezimal = wk.EndzeitIstDezimal;
    const auto meldungen = meet_.meldungDatei();
    const QByteArray roh = meldungen.readRangeRaw(0, meldungen.count());
    gelesen(e, roh);
    const std::vector<Meldesatz> alle = RecordFile<Meldesatz>::split(roh);
    std::set<uint16_t> erlaubt;
    if (opt_.CheckLauf && !freiwasser_) {
        const int bahnen = GetLaneCount(meet_);
        const Startliste liste = Startliste::lesen(meet_, e, std::max(1, bahnen));
        const auto& w = liste.werte();
        for (size_t i = 0; i < w.size() && int(i) < opt_.laufNr * bahnen; ++i) erlaubt.insert(w[i]);
    }
    std::set<uint16_t> offen;
    if (!test && !freiwasser_) {
        const int bahnen = std::max(1, int(GetLaneCount(meet_)));
        offen = nochZuSchwimmen(Startliste::lesen(meet_, e, bahnen), bahnen, alle);
    }
    std::vector<Schluessel> schluessel;
    std::vector<std::pair<qint64, QByteArray>> geaendert;
    for (size_t r = 1; r < alle.size(); ++r) {
        Meldesatz m = alle[r];
        const Namensatz* n = name(uint16_t(m.Name));
        if (opt_.CheckLauf) {
            const bool dabei = freiwasser_ ? JgOK(n) : (erlaubt.count(uint16_t(r)) && JgOK(n));
            if (!dabei) continue;
        }
        if (m.Status.code() <= 31) continue;
        bool nochOffen = false;
        if (!test) {
            bool neu = false;
            if (opt_.Abmeldungen_E && char(m.Status) == 'Z' && !(n && n->Abmeldung)) {
                m.Status = ' ';
                neu = true;
            }
            if (char(m.Status) == ' ') {
                if (offen.count(uint16_t(r)))
                    nochOffen = true;
                else {
                    m.Status = 'N';
                    neu = true;
                }
            }
            if (neu) geaendert.emplace_back(qint64(r), recordBytes(m));
        }
        uint8_t status = test || nochOffen ? uint8_t('N') : m.Status.code();
        if (!test && dezimal) status = InvertiereStatus(status);
        const QByteArray wert = punkte ? PunkteSortierschluessel(m) : zeitFeld(m);
        schluessel.emplace_back(protokollSchluessel(status, wert, uint8_t(m.ZE), int(r)), uint16_t(r));
    }
    schreibeMeldungen(e, meldungen, roh, geaendert);
    sortiere(schluessel, dezimal);
    std::vector<IndexSatz> protokoll{U16(0)};
    std::vector<uint16_t> speicher{0};
    for (const auto& s : schluessel) {
        protokoll.push_back(U16(s.second));
        speicher.push_back(s.second);
    }
    // An entry another station deleted meanwhile stays out of the new protocol.
    if (test) {
        ersetzeIndexdatei(meet_.eventFile<IndexSatz>(wkdateien::TestProt, e), protokoll, &meldungen);
        return;
    }
    RemoveCeremonyEntries(meet_, 'W', e);
    ersetzeIndexdatei(meet_.protokolDatei(), protokoll, &meldungen);
    protokolle_[e] = std::move(speicher);
}

void Protokollsortierung::finalReihenfolge(int e, const WkTitelSatz& wk) {
    const bool dezimal = wk.EndzeitIstDezimal;
    RemoveCeremonyEntries(meet_, 'W', e);
    const int bahnen = GetLaneCount(meet_);
    const Startliste liste = Startliste::lesen(meet_, e, std::max(1, bahnen));
    const auto meldungen = meet_.meldungDatei();
    const QByteArray roh = meldungen.readRangeRaw(0, meldungen.count());
    gelesen(e, roh);
    std::vector<Meldesatz> alle = RecordFile<Meldesatz>::split(roh);
    const std::set<uint16_t> offen = nochZuSchwimmen(liste, std::max(1, bahnen), alle);
    std::vector<std::pair<qint64, QByteArray>> neueStatus;
    std::vector<uint16_t> protokoll{0};
    std::vector<Schluessel> uebrige;
    const int laeufe = liste.anzahlLaeufe();
    for (int h = laeufe; h >= 1; --h) {
        std::vector<Schluessel> lauf;
        for (int p = 1; p <= bahnen; ++p) {
            const uint16_t r = liste.platz(h, p);
            if (r == 0 || r >= alle.size()) continue;
            Meldesatz& m = alle[r];
            const Namensatz* n = name(uint16_t(m.Name));
            const bool abgemeldet = n && n->Abmeldung;
            bool geaendert = false;
            if (opt_.Abmeldungen_E && char(m.Status) == 'Z' && !abgemeldet) {
                m.Status = ' ';
                geaendert = true;
            }
            const bool nochOffen = char(m.Status) == ' ' && offen.count(r);
            if (char(m.Status) == ' ' && !nochOffen) {
                m.Status = 'N';
                geaendert = true;
            }
            if (geaendert) neueStatus.emplace_back(qint64(r), recordBytes(m));
            uint8_t status = abgemeldet ? uint8_t('Z') : nochOffen ? uint8_t('N') : m.Status.code();
            if (dezimal) status = InvertiereStatus(status);
            Schluessel s{protokollSchluessel(status, zeitFeld(m), uint8_t(m.ZE), r), r};
            (char(m.Status) == 'A' ? lauf : uebrige).push_back(s);
        }
        sortiere(lauf, dezimal);
        for (const auto& s : lauf) protokoll.push_back(s.second);
        if (int(lauf.size()) < bahnen && h > 1) {
            const QString text = QStringLiteral("Wettkampf ") + wk.WkNrAlpha.text() + QStringLiteral(", Lauf ") +
                                 laufNameMeldung(liste.modus(), h, laeufe) +
                                 QStringLiteral(":\nEs werden weniger Aktive gewertet\nals Bahnen vorhanden sind.\n\n"
                                                "Sollen die restlichen Platzierungen\nübersprungen werden ?");
            if (ZeigeMeldung(text, 2, 1, skJa, skNein, 0, 0, 'C', 3, 0, true) == mrJa)
                protokoll.insert(protokoll.end(), size_t(bahnen - int(lauf.size())), uint16_t(0));
        }
    }
    // Entries outside the start list keep their letter as stored.
    for (size_t r = 1; r < alle.size(); ++r) {
        if (alle[r].Status.code() <= 31 || liste.enthaelt(uint16_t(r))) continue;
        uebrige.emplace_back(protokollSchluessel(alle[r].Status.code(), zeitFeld(alle[r]), uint8_t(alle[r].ZE), int(r)),
                             uint16_t(r));
    }
    sortiere(uebrige, false);
    for (const auto& s : uebrige) protokoll.push_back(s.second);
    schreibeMeldungen(e, meldungen, roh, neueStatus);

    std::vector<IndexSatz> datei;
    for (uint16_t r : protokoll)
        if (r != 0 || datei.empty()) datei.push_back(U16(r));
    ersetzeIndexdatei(meet_.protokolDatei(), datei, &meldungen);
    protokolle_[e] = std::move(protokoll);
}

bool SortiereProtokollEinesWettkampfs(Meet& meet, int event, const ProtokollSortierOptionen& opt) {
    Protokollsortierung s(meet, event, event, opt);
    return s.lauf();
}

} // namespace wellar
