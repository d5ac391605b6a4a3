#include "bahnzeiten.h"

#include "zuordnung.h"

#include "hinweis.h"
#include "laufzahl.h"
#include "meet.h"
#include "meldungsbestand.h"
#include "staffelbeine.h"
#include "wktitel.h"
#include "satzbenennung.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace wellar {

Zeilenfehler::Zeilenfehler(int zeile, const QString& spalte, const QString& text, const QString& grund)
    : std::runtime_error("Zeilenfehler"),
      meldung_(QStringLiteral("Die Zeile ") + QString::number(zeile) +
               QStringLiteral(" der Datei ist fehlerhaft:\n\n") + text.left(80) + QStringLiteral("\n\nDie Spalte ") +
               spalte + QLatin1Char(' ') + grund + QStringLiteral("\nEs wurden keine Zeiten übernommen.")) {}

void leereErgebniszeiten(Meldesatz& m) {
    m.Endzeit.set(kLeereZeit);
    for (auto& zz : m.ZZeit) zz.set(kLeereZeit);
    m.ZE = 0;
    if (m.Status == 'A') m.Status = ' ';
}

void EntferneLeerzeichen(QString& zeile) { zeile.remove(QLatin1Char(' ')); }

QString backupWarnung(int lauf, int bahn, int strecke, int teilnehmer) {
    QString a = QStringLiteral("Zeit bei ") + QString::number(strecke) + QStringLiteral(" m");
    if (teilnehmer > 0) a = QString::number(teilnehmer) + QStringLiteral(". Staffelteilnehmer\n") + a;
    return QStringLiteral("Große Abweichung einer Backup-Zeit !\n\nBitte kontrollieren Sie:\nLauf ") +
           QString::number(lauf) + QStringLiteral("        Bahn ") + QString::number(bahn) + QStringLiteral("\n") + a;
}

// ------------------------------------------------------------------ heat locks

Laufsperren::Laufsperren(const Meet& meet, int wk, int vonLauf, int bisLauf, const QString& eigeneSperre) {
    if (bisLauf < vonLauf) return;
    const QString temp = meet.diskPath(dateien::Temp);
    const QString eigen = eigeneSperre.toUpper();
    const QString wkTeil = QStringLiteral("W") + dreistellig(wk);
    // Lane-by-lane locks of the event hold every heat; the own one counts as free.
    const QRegularExpression bahnweise(QStringLiteral("^") + wkTeil + QStringLiteral("B\\d{3}\\.STF$"),
                                       QRegularExpression::CaseInsensitiveOption);
    bool fremdBahnweise = false;
    bool eigenBahnweise = false;
    for (const QString& n : QDir(temp).entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (!bahnweise.match(n).hasMatch()) continue;
        if (QFileInfo(n).completeBaseName().toUpper() == eigen)
            eigenBahnweise = true;
        else
            fremdBahnweise = true;
    }
    for (int h = vonLauf; h <= bisLauf; ++h) {
        const QString name = sperrdateiname(wk, h);
        if (name == eigen) continue;
        if (fremdBahnweise) {
            belegt_.insert(h);
            continue;
        }
        if (eigenBahnweise) {
            // Nobody can take a heat of the event while the own lane lock exists;
            // only a lock that was there before counts.
            if (QFileInfo::exists(resolvePath(joinPath(temp, name + QStringLiteral(".STF"))))) belegt_.insert(h);
            continue;
        }
        auto sperre = std::make_unique<Laufsperre>(meet);
        if (sperre->nimmUebersicht(wk, h, false))
            gehalten_.push_back(std::move(sperre));
        else
            belegt_.insert(h);
    }
}

// ------------------------------------------------------------------ takeover

struct Bahnzeitenuebernahme::Wettkampf {
    WkTitelSatz satz;
    int L = 0;             // lanes per heat, doubled with double occupancy
    int H = 0;             // heats
    int D = 0;             // greatest distance
    int teilnehmer = 0;    // relay members, 0 for individual events
    bool abNull = false;   // lanes numbered from 0
    std::vector<IndexSatz> meldeerg;
    qint64 meldungen = 0;

    int eintrag(int lauf, int bahn) const {
        const qint64 i = qint64(lauf - 1) * L + bahn;
        if (lauf < 1 || bahn < 1 || i >= qint64(meldeerg.size())) return 0;
        return int(uint16_t(meldeerg[size_t(i)]));
    }
};

Bahnzeitenuebernahme::Bahnzeitenuebernahme(Meet& meet, const Autozeitoptionen& optionen, Zeilenzerleger zerleger,
                                           const Laufsperren& sperren)
    : meet_(meet), opt_(optionen), zerleger_(std::move(zerleger)), sperren_(sperren) {}

Bahnzeitenuebernahme::Wettkampf Bahnzeitenuebernahme::lade() const {
    Wettkampf w;
    meet_.AssignEventFiles(opt_.wk);
    w.satz = meet_.wkTitelDatei().read(opt_.wk);
    w.L = uint8_t(w.satz.Doppelbelegung ? int(w.satz.Bahnen) * 2 : int(w.satz.Bahnen));
    const auto meldeerg = meet_.meldeergDatei();
    w.meldeerg = meldeerg.readAll();
    // Before any time is taken: a last heat cut short is the file's error.
    w.H = ganzeLaeufe(w.meldeerg, w.L, meldeerg.path());
    w.teilnehmer = w.satz.Staffelteilnehmer;
    w.D = w.teilnehmer > 0 ? opt_.Strecke[31] * w.teilnehmer : opt_.Strecke[31];
    w.abNull = meet_.titelSatz().BahnenAbNull;
    w.meldungen = meet_.meldungDatei().count();
    return w;
}

bool Bahnzeitenuebernahme::verwendbar(const QString& zeile) const {
    return !zeile.isEmpty() && zeile.at(0).unicode() >= 32;
}

namespace {

QString lauf(int h) { return QStringLiteral(" Lauf ") + QString::number(h); }
QString bahn(int b) { return QStringLiteral("Bahn ") + QString::number(b); }

// Leg of a relay distance: an exact multiple k x leg belongs to leg k.
int staffelAbschnitt(int strecke, int abschnitt) {
    return int(std::trunc((double(strecke) - 0.5) / double(abschnitt))) + 1;
}

} // namespace

bool Bahnzeitenuebernahme::pruefe(const Arbeitskopie& kopie, Fehlerabfrage& abfrage) {
    const Wettkampf w = lade();
    if (w.teilnehmer > 0 && opt_.Strecke[31] <= 0) {
        // Without a leg distance no time can find its member.
        ZeigeMeldung(QStringLiteral("Der Abschnittszeit der Staffel ist keine Strecke zugeordnet !\n\n"
                                    "Die Zeiten können nicht übernommen werden."),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    QStringList fehler;
    auto melde = [&fehler](const QString& text) {
        if (!fehler.contains(text)) fehler << text;
    };
    for (int h : sperren_.belegte())
        melde(lauf(h) + QStringLiteral("\t\tLauf wird an einem anderen Arbeitsplatz bearbeitet"));

    const auto meldung = meet_.meldungDatei();
    // The event's legs read once for the check.
    const Staffelbeine beine(meet_.staffelDatei(), w.teilnehmer);
    for (size_t i = 1; i < kopie.size(); ++i) {
        QString text = kopie[i].text;
        EntferneLeerzeichen(text);
        if (!verwendbar(text)) continue;
        const Ergebniszeile z = zerleger_({kopie[i].nr, text});
        const int schluessel = w.abNull ? z.autoStrecke : z.autoBahn;
        const int intern = w.abNull ? z.autoBahn + 1 : z.autoBahn;
        if (z.autoLauf > w.H) {
            melde(lauf(z.autoLauf) + QStringLiteral("\t\tLauf-Nr. ist zu hoch"));
        } else if (z.autoLauf < 1) {
            melde(lauf(z.autoLauf) + QStringLiteral("\t\tLauf-Nr. ist zu niedrig"));
        } else if (schluessel == 0) {
            continue;
        } else if (intern < 1 || intern > w.L) {
            melde(lauf(z.autoLauf) + QLatin1Char('\t') + bahn(z.autoBahn) + QStringLiteral("\tBahn-Nr. ist zu hoch"));
        } else if (z.autoStrecke > w.D) {
            melde(lauf(z.autoLauf) + QLatin1Char('\t') + bahn(z.autoBahn) + QStringLiteral("\tStreckenlänge  \" ") +
                  QString::number(z.autoStrecke) + QStringLiteral(" m \"  ist zu hoch"));
        } else {
            const int e = w.eintrag(z.autoLauf, intern);
            const QString ort = lauf(z.autoLauf) + QLatin1Char('\t') + bahn(z.autoBahn) + QLatin1Char('\t');
            // A time the meet files cannot hold is no time: the lane keeps what it has.
            if (!z.zuLangeZeit.isEmpty())
                melde(ort + QStringLiteral("Zeit ") + z.zuLangeZeit + QStringLiteral(" ist länger als 99:59,99"));
            if (e == 0) {
                melde(ort + QStringLiteral("Bahn ist leer"));
            } else if (e >= w.meldungen) {
                melde(ort + QStringLiteral("Meldung nicht gefunden"));
            } else {
                const Meldesatz m = meldung.read(e);
                if (m.Status == 'Z') {
                    melde(ort + QStringLiteral("Abmeldung"));
                } else if (w.teilnehmer > 0 && z.autoStrecke >= 1) {
                    // A relay without member records is reported; a leg beyond
                    // Staffel. is the file error.
                    const int n = staffelAbschnitt(z.autoStrecke, opt_.Strecke[31]);
                    if (!beine.bein(m, n)) melde(ort + QStringLiteral("Staffelteilnehmer fehlen"));
                }
            }
        }
    }
    if (fehler.isEmpty()) return true;
    return abfrage.uebrigeZeitenEinlesen(fehler);
}

Meldesatz Bahnzeitenuebernahme::liesMeldung(const RecordFile<Meldesatz>& datei, int e) const {
    const Meldesatz m = datei.read(e);
    if (nachDemLesen) nachDemLesen(e);
    return m;
}

Staffelmeldung Bahnzeitenuebernahme::liesStaffelmeldung(const RecordFile<Meldesatz>& datei,
                                                        const RecordFile<Staffelsatz>& staffel, int e,
                                                        int teilnehmer) const {
    Staffelmeldung s;
    s.meldung = datei.read(e);
    if (s.meldung.Status != 'Z') s.beine = liesStaffelbeine(staffel, s.meldung, teilnehmer);
    if (nachDemLesen) nachDemLesen(e);
    return s;
}

bool Bahnzeitenuebernahme::schreibe(const RecordFile<Meldesatz>& datei, int e, const Meldesatz& gelesen, Meldesatz& m) {
    // A correction, withdrawal or proof another station saved since the read stays;
    // a time or status it set in the same field is not overwritten.
    Meldesatz vorher = gelesen;
    if (schreibeErgebnisUeberGelesenes(meet_, datei, opt_.wk, e, vorher, m) != Rueckschrieb::Abgewiesen) return true;
    meldeAbgewiesen(gelesen);
    return false;
}

bool Bahnzeitenuebernahme::schreibe(const RecordFile<Meldesatz>& datei, int e, Staffelmeldung gelesen, Staffelmeldung neu) {
    // A leg's swimmer or time another station saved since the read stays beside ours.
    if (schreibeStaffelmeldungUeberGelesenes(meet_, datei, opt_.wk, e, meet_.staffelDatei(), gelesen, neu) !=
        Rueckschrieb::Abgewiesen)
        return true;
    meldeAbgewiesen(gelesen.meldung);
    return false;
}

void Bahnzeitenuebernahme::meldeAbgewiesen(const Meldesatz& gelesen) {
    const QString wer = benenneMeldung(meet_, opt_.wk, gelesen);
    if (abgewiesen_.contains(wer)) return;
    abgewiesen_ << wer;
    zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + wer));
}

void Bahnzeitenuebernahme::lies(const Arbeitskopie& kopie) {
    abgewiesen_.clear();
    const Wettkampf w = lade();
    const auto meldung = meet_.meldungDatei();
    const auto staffel = meet_.staffelDatei();
    bool markiert = false;
    // The results protocol is out of date from the first changed record on.
    auto markiere = [&] {
        if (markiert) return;
        setzeProtokollSperre(meet_, opt_.wk, 1);
        markiert = true;
    };
    const int dopp = opt_.doppelbelegung;
    const auto& S = opt_.Strecke;
    auto trifftStrecke = [&](int strecke) {
        if (strecke == 0) return false;
        for (int k = 1; k <= 31; ++k)
            if (S[size_t(k)] == strecke) return true;
        return false;
    };

    // The lanes the file gives a usable time for: only these are cleared, so a time
    // typed in by hand in a lane the file has none for stays as it was.
    std::set<int> mitZeit;
    for (size_t i = 1; i < kopie.size(); ++i) {
        QString text = kopie[i].text;
        EntferneLeerzeichen(text);
        if (!verwendbar(text)) continue;
        const Ergebniszeile z = zerleger_({kopie[i].nr, text});
        const int intern = w.abNull ? z.autoBahn + 1 : z.autoBahn;
        if ((w.abNull ? z.autoStrecke : z.autoBahn) == 0 || intern < 1 || intern > w.L) continue;
        if (z.autoLauf < 1 || z.autoLauf > w.H || z.autoStrecke > w.D) continue;
        if (z.autoLauf < opt_.vonLauf || z.autoLauf > opt_.bisLauf || z.autoZeit == kLeereZeit) continue;
        int strecke = z.autoStrecke;
        if (w.teilnehmer != 0) {
            if (strecke < 1) continue;
            strecke -= (staffelAbschnitt(strecke, S[31]) - 1) * S[31];
        }
        if (!trifftStrecke(strecke)) continue;
        mitZeit.insert(w.eintrag(z.autoLauf, intern));
    }

    // Clearing of the chosen heats.
    for (int h = opt_.vonLauf; h <= opt_.bisLauf; ++h) {
        if (sperren_.belegt(h)) continue;
        for (int l = 1; l <= w.L; ++l) {
            if (dopp == 1 && l % 2 == 0) continue;
            if (dopp == 2 && l % 2 == 1) continue;
            const int e = w.eintrag(h, l);
            if (e == 0 || e >= w.meldungen || !mitZeit.contains(e)) continue;
            const Meldesatz gelesen = liesMeldung(meldung, e);
            // A withdrawal takes no time from the file: what it holds stays.
            if (gelesen.Status == 'Z') continue;
            Meldesatz m = gelesen;
            leereErgebniszeiten(m);
            schreibe(meldung, e, gelesen, m);
        }
    }

    for (size_t i = 1; i < kopie.size(); ++i) {
        QString text = kopie[i].text;
        EntferneLeerzeichen(text);
        if (!verwendbar(text)) continue;
        Ergebniszeile z = zerleger_({kopie[i].nr, text});
        const int schluessel = w.abNull ? z.autoStrecke : z.autoBahn;
        const int intern = w.abNull ? z.autoBahn + 1 : z.autoBahn;
        if (schluessel == 0) continue;
        if (intern < 1 || intern > w.L) continue;
        if (z.autoLauf > w.H || z.autoLauf < 1) continue;
        if (z.autoStrecke > w.D) continue;
        if (z.autoLauf < opt_.vonLauf || z.autoLauf > opt_.bisLauf) continue;
        if (sperren_.belegt(z.autoLauf)) continue;
        if (z.autoZeit == kLeereZeit) continue;
        const int e = w.eintrag(z.autoLauf, intern);
        if (e == 0 || e >= w.meldungen) continue;
        // A relay's legs are read with its entry: both go back together, only over this.
        const Staffelmeldung gelesenS = liesStaffelmeldung(meldung, staffel, e, w.teilnehmer);
        const Meldesatz& gelesen = gelesenS.meldung;
        Meldesatz m = gelesen;
        if (m.Status == 'Z') continue;

        int teilnehmer = 0;
        int strecke = z.autoStrecke;
        if (w.teilnehmer == 0) {
            if (strecke == 0) continue;
            bool passt = false;
            for (int k = 1; k <= 31; ++k)
                if (S[size_t(k)] == strecke) passt = true;
            if (!passt) continue;
            for (int k = 1; k <= 30; ++k)
                if (S[size_t(k)] == strecke) m.ZZeit[size_t(k - 1)].set(z.autoZeit);
            if (S[31] == strecke) {
                m.Endzeit.set(z.autoZeit);
                m.Status = 'A';
            }
            schreibe(meldung, e, gelesen, m);
        } else {
            if (strecke < 1) continue;
            const int n = staffelAbschnitt(strecke, S[31]);
            strecke -= (n - 1) * S[31];
            if (strecke == 0) continue;
            bool passt = false;
            for (int k = 1; k <= 31; ++k)
                if (S[size_t(k)] == strecke) passt = true;
            if (!passt) continue;
            // A relay without member records has no place for leg times (the check
            // named it), but its final time must not stay cleared.
            if (n < 1 || n > int(gelesenS.beine.size())) {
                if (gelesenS.beine.empty() && n == w.teilnehmer && strecke == S[31]) {
                    markiere();
                    m.Endzeit.set(z.autoZeit);
                    m.Status = 'A';
                    schreibe(meldung, e, gelesen, m);
                }
                continue;
            }
            Staffelmeldung neu = gelesenS;
            Staffelsatz& s = neu.beine[size_t(n - 1)];
            const int zz = w.satz.Zwischenzeiten;
            if (zz <= 30) {
                for (int k = 1; k <= zz; ++k)
                    if (S[size_t(k)] == strecke) s.Zeiten[size_t(k - 1)].set(z.autoZeit);
                if (S[31] == strecke) s.Zeiten[size_t(zz)].set(z.autoZeit);
            }
            markiere();
            if (n == w.teilnehmer && strecke == S[31]) {
                neu.meldung.Endzeit.set(z.autoZeit);
                neu.meldung.Status = 'A';
            }
            schreibe(meldung, e, gelesenS, neu);
            teilnehmer = n;
        }

        if (opt_.backupAbgleich && z.BackupAbweichung > 20)
            ZeigeMeldung(backupWarnung(z.autoLauf, z.autoBahn, strecke, teilnehmer), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK,
                         true);
    }
}

} // namespace wellar
