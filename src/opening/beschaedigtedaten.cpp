#include "beschaedigtedaten.h"
#include "pruefhilfen.h"

#include "beschaedigtersatz.h"
#include "eintraege.h"
#include "hinweis.h"
#include "laufzahl.h"
#include "lesepuffer.h"
#include "meetverweise.h"
#include "ordnerpuffer.h"
#include "satzvergabe.h"
#include "schadensduldung.h"
#include "staffelbeine.h"
#include "vorgabedateien.h"

#include <QFileInfo>
#include <QStringList>

#include <cstring>
#include <vector>

namespace wellar {

namespace {

using pruefhilfen::beineHinterDemDateiende;
using pruefhilfen::fehler;
using pruefhilfen::ganzeSaetze;
using pruefhilfen::satzListe;

} // namespace

namespace {

// Whole records of bytes FF, and of zero bytes from record `nullAb` on (-1: zeros
// are allowed everywhere): what a crash or a faulty copy leaves, never a record the
// programs write. Zeros are legitimate in a record 0 template and in a free person
// slot; a deleted club or official keeps its dots or blanks.
void leereSaetze(const RawRecordFile& f, qint64 nullAb, bool ff, QStringList& probleme) {
    const int groesse = f.recordSize();
    const qint64 n = f.wholeRecordsOnDisk();
    if (n == 0) return;
    const QByteArray alle = f.readRangeRaw(0, n);
    const QByteArray ffSatz(groesse, '\xFF'), null(groesse, '\0');
    QList<qint64> mitFF, mitNull;
    for (qint64 r = 0; r * groesse + groesse <= alle.size(); ++r) {
        const char* satz = alle.constData() + r * groesse;
        if (ff && std::memcmp(satz, ffSatz.constData(), size_t(groesse)) == 0) mitFF << r;
        else if (nullAb >= 0 && r >= nullAb && std::memcmp(satz, null.constData(), size_t(groesse)) == 0) mitNull << r;
    }
    const auto zeile = [&](const QList<qint64>& nummern, const QString& was) {
        if (nummern.isEmpty()) return;
        const QString name = QFileInfo(f.diskPath()).fileName();
        probleme << (nummern.size() == 1 ? QStringLiteral("%1: Satz %2 besteht nur aus %3")
                                         : QStringLiteral("%1: die Sätze %2 bestehen nur aus %3"))
                        .arg(name, satzListe(nummern), was);
    };
    zeile(mitFF, QStringLiteral("Bytes FF"));
    zeile(mitNull, QStringLiteral("Nullbytes"));
}

// The whole records of a file as raw bytes, up to a cut record; none when missing.
QByteArray ganzeSaetzeRoh(const RawRecordFile& f) {
    const qint64 n = f.wholeRecordsOnDisk();
    return n > 0 ? f.readRangeRaw(0, n) : QByteArray();
}

// Every record file of the meet as the table names it, per-event files for each
// event of WkTitel.Dat as far as its whole records go.
struct MeetSatzdatei {
    const Satzdatei* art;
    int wk;
    RawRecordFile datei;
};
std::vector<MeetSatzdatei> alleSatzdateien(const Meet& meet) {
    const qint64 wkAnzahl = RawRecordFile(meet.path(dateien::WkTitelDat), int(sizeof(WkTitelSatz))).wholeRecordsOnDisk() - 1;
    std::vector<MeetSatzdatei> d;
    for (const Satzdatei& art : meetSatzdateien()) {
        if (art.nummeriert) {
            for (const int nr : nummernImOrdner(meet.folder(), art))
                d.push_back({&art, nr, RawRecordFile(satzdateiPfad(meet, art.name, nr), art.satzlaenge)});
        } else if (!art.proWettkampf) {
            d.push_back({&art, 0, RawRecordFile(meet.path(art.name), art.satzlaenge)});
        } else {
            for (int wk = 1; wk <= wkAnzahl; ++wk)
                d.push_back({&art, wk, RawRecordFile(satzdateiPfad(meet, art.name, wk), art.satzlaenge)});
        }
    }
    return d;
}

// A file of the meet that ends inside a record, with its length then.
struct UnvollstaendigeDatei {
    const Satzdatei* art;
    RawRecordFile datei;
    qint64 laenge;
};
std::vector<UnvollstaendigeDatei> unvollstaendigeDateien(const Meet& meet) {
    std::vector<UnvollstaendigeDatei> u;
    for (const auto& m : alleSatzdateien(meet)) {
        const QFileInfo info(m.datei.diskPath());
        if (info.isFile() && info.size() % m.datei.recordSize() != 0) u.push_back({m.art, m.datei, info.size()});
    }
    return u;
}

// The files the opening would make anew: missing or empty files the meet needs that
// hold defaults or, per event, begin with their record 0.
std::vector<MeetSatzdatei> neuAnzulegendeDateien(const Meet& meet) {
    std::vector<MeetSatzdatei> n;
    for (const auto& m : alleSatzdateien(meet))
        if ((m.art->proWettkampf || m.art->bedarf != Satzdatei::Bedarf::Daten) && !fehlendeDatei(meet, *m.art, m.wk).isEmpty())
            n.push_back(m);
    return n;
}

// A file of the meet that holds fewer whole records than the table says (it lost its
// last records), with how many it holds and must hold. An empty one is named as such.
struct VerkuerzteDatei {
    const Satzdatei* art;
    RawRecordFile datei;
    qint64 ist, soll;
};
std::vector<VerkuerzteDatei> verkuerzteDateien(const Meet& meet) {
    std::vector<VerkuerzteDatei> v;
    for (const Satzdatei& art : meetSatzdateien()) {
        const qint64 soll = mindestzahl(meet, art);
        if (soll == 0) continue;
        const RawRecordFile f(meet.path(art.name), art.satzlaenge);
        const qint64 ist = f.wholeRecordsOnDisk();
        if (ist > 0 && ist < soll) v.push_back({&art, f, ist, soll});
    }
    return v;
}

// Whether record 0 of file `name` of the meet is a damaged record (as the table says).
bool satzNullBeschaedigt(const Meet& meet, const QString& name) {
    const Satzdatei& art = *meetSatzdatei(name);
    const RawRecordFile f(meet.path(art.name), art.satzlaenge);
    if (f.wholeRecordsOnDisk() < 1) return false;
    try {
        pruefeSatzUnbeschaedigt(f.path(), art, 0, f.readRaw(0).constData());
    } catch (const MeetIoError&) {
        return true;
    }
    return false;
}

// A per-event file made anew with its blank record 0.
void legeWettkampfdateiAn(const RawRecordFile& f, const Satzdatei& art) {
    if (art.name == wkdateien::Meldung) f.createIfMissingRaw(recordBytes(meldungsVorlage()));
    else if (art.name == wkdateien::Staffel) f.createIfMissingRaw(recordBytes(staffelVorlage()));
    else if (art.name == wkdateien::Meldtext) f.createIfMissingRaw(recordBytes(meldetextVorlage()));
    else f.createIfMissingRaw(recordBytes(U16(0)));
}

} // namespace

QStringList BeschaedigteDaten(const Meet& meet, bool* abgeschnitten) {
    // The check only reads: each file once, and the folder listed once for the many
    // per-event files a meet lacks. It reads the files as they lie, damage included,
    // to name all of it.
    Ordnerpuffer ordner;
    Lesepuffer lesen;
    const Schadensduldung duldung;
    QStringList probleme;
    if (abgeschnitten) *abgeschnitten = false;
    const auto name = [](const RawRecordFile& f) { return QFileInfo(f.diskPath()).fileName(); };
    // One line per file and kind of number: the records that name what `ziel` lacks.
    const auto jenseits = [&](const QString& datei, const QList<qint64>& saetze, const QString& wer, const QString& was,
                              const QString& ziel) {
        if (saetze.isEmpty()) return;
        probleme << QStringLiteral("%1: %2 %3 nennen %4, die %5 nicht enthält").arg(datei, wer, satzListe(saetze), was, ziel);
    };
    // Every file is read as it lies, up to a cut record (named first): the check must
    // name all it sees, not end at the first damaged file.
    const std::vector<WkTitelSatz> wks = ganzeSaetze(meet.wkTitelDatei());
    const int wkAnzahl = int(wks.size()) - 1;
    // Every record file of the meet, per-event files for each event.
    const auto dateienVon = [&](const Satzdatei& art) {
        std::vector<std::pair<int, RawRecordFile>> d;
        if (art.nummeriert) {
            for (const int nr : nummernImOrdner(meet.folder(), art))
                d.emplace_back(nr, RawRecordFile(satzdateiPfad(meet, art.name, nr), art.satzlaenge));
        } else if (!art.proWettkampf) {
            d.emplace_back(0, RawRecordFile(meet.path(art.name), art.satzlaenge));
        } else {
            for (int wk = 1; wk <= wkAnzahl; ++wk) d.emplace_back(wk, RawRecordFile(satzdateiPfad(meet, art.name, wk), art.satzlaenge));
        }
        return d;
    };
    for (const Satzdatei& art : meetSatzdateien()) {
        for (const auto& [wk, f] : dateienVon(art)) {
            const qint64 laenge = f.bytesOnDisk();
            if (laenge < 0 || laenge % f.recordSize() == 0) continue;
            if (abgeschnitten) *abgeschnitten = true;
            probleme << QStringLiteral("%1: die Länge (%2 Bytes) ist kein Vielfaches der Satzlänge (%3 Bytes)")
                            .arg(name(f))
                            .arg(laenge)
                            .arg(f.recordSize());
        }
    }
    // Files the meet needs that are missing or empty: without one that holds its data
    // the meet cannot be opened.
    for (const auto& m : alleSatzdateien(meet)) {
        const QString fehlt = fehlendeDatei(meet, *m.art, m.wk);
        if (fehlt.isEmpty()) continue;
        if (abgeschnitten && !m.art->proWettkampf && m.art->bedarf == Satzdatei::Bedarf::Daten) *abgeschnitten = true;
        probleme << name(m.datei) + QStringLiteral(": ") + fehlt;
    }
    for (const auto& v : verkuerzteDateien(meet))
        probleme << QStringLiteral("%1: der Datei fehlen Sätze an ihrem Ende (sie hält %2 Sätze, es gehören mindestens %3 hinein)")
                        .arg(name(v.datei))
                        .arg(v.ist)
                        .arg(v.soll);
    for (const Satzdatei& art : meetSatzdateien())
        for (const auto& [wk, f] : dateienVon(art)) leereSaetze(f, art.nullAb, art.ffIstSchaden, probleme);

    // The links of the table: a number beyond its file. Record 0 is a template and
    // names nothing; a damaged record (named above) names nothing either.
    for (const Verweis& v : meetVerweise()) {
        const Satzdatei& von = *meetSatzdatei(v.von);
        const Satzdatei& nach = *meetSatzdatei(v.nach);
        for (const auto& [wk, f] : dateienVon(von)) {
            const RawRecordFile ziel(satzdateiPfad(meet, v.nach, wk), nach.satzlaenge);
            // A missing file names nothing, and misses what it must name.
            if ((!f.exists() && !v.mussGenanntSein) || (v.nurWennZielDa && !ziel.exists())) continue;
            qint64 zielAnzahl = ziel.wholeRecordsOnDisk();
            const QByteArray alle = ganzeSaetzeRoh(f);
            const qint64 l = von.satzlaenge;
            QList<qint64> saetze;
            std::vector<qint64> nummern;
            const QByteArray ffSatz(int(l), '\xFF'), null(int(l), '\0');
            for (qint64 r = 1; (r + 1) * l <= alle.size(); ++r) {
                const char* satz = alle.constData() + r * l;
                if ((von.ffIstSchaden && std::memcmp(satz, ffSatz.constData(), size_t(l)) == 0) ||
                    (von.nullAb >= 0 && std::memcmp(satz, null.constData(), size_t(l)) == 0))
                    continue;
                nummern.clear();
                v.nummern(satz, nummern);
                for (const qint64 n : nummern)
                    if (!liegtInDatei(ziel, zielAnzahl, n)) {
                        saetze << r;
                        break;
                    }
            }
            if (!saetze.isEmpty()) jenseits(name(f), saetze, v.wer, v.was, name(ziel));
            // Records the file must name and does not: it lost records at its end.
            if (!v.mussGenanntSein || !ziel.exists()) continue;
            const QList<qint64> fehlend = ungenannteSaetze(v, alle, ganzeSaetzeRoh(ziel));
            if (!fehlend.isEmpty())
                probleme << QStringLiteral("%1: %2 von %3 (Sätze %4) stehen nicht darin, der Datei fehlen Sätze "
                                               "(Sortieren des Protokolls stellt sie wieder her)")
                                .arg(name(f), v.genanntWerdenMuessen, name(ziel), satzListe(fehlend));
        }
    }

    // Relay legs: through the door of the legs, which alone turns an entry into leg
    // numbers; only legs an entry names are checked for their person.
    const std::vector<Namensatz> personenSaetze = ganzeSaetze(meet.namenDatei());
    qint64 personen = qint64(personenSaetze.size());
    const QString namen = name(meet.namenDatei());
    for (int wk = 1; wk <= wkAnzahl; ++wk) {
        // A damaged event record does not say how many legs its entries have.
        const int teilnehmer = nurBytesFF(wks[size_t(wk)]) ? 0 : int(wks[size_t(wk)].Staffelteilnehmer);
        if (teilnehmer <= 0) continue;
        const auto staffelDatei = meet.eventFile<Staffelsatz>(wkdateien::Staffel, wk);
        const Staffelbeine beine(ganzeSaetze(staffelDatei), staffelDatei.path(), teilnehmer);
        const auto& staffel = beine.saetze();
        for (const QString& art : {wkdateien::Meldung, wkdateien::MeldungN}) {
            const auto datei = meet.eventFile<Meldesatz>(art, wk);
            if (!datei.exists()) continue;
            QList<qint64> ohneBeine, mitglieder;
            const std::vector<Meldesatz> meldungen = ganzeSaetze(datei);
            std::vector<char> benutzt;
            for (size_t e = 1; e < meldungen.size(); ++e) {
                const Meldesatz& m = meldungen[e];
                if (m.Status == kStatusLeer || nurBytesFF(m) || nurNullbytes(m)) continue;
                if (beineHinterDemDateiende(beine, m)) ohneBeine << qint64(e);
                beine.markiere(m, benutzt);
            }
            for (size_t r = 1; r < benutzt.size(); ++r)
                if (benutzt[r] && !liegtInDatei(meet.namenDatei(), personen, qint64(staffel[r].Name))) mitglieder << qint64(r);
            jenseits(name(datei), ohneBeine, QStringLiteral("die Meldungen"), QStringLiteral("Staffelteilnehmer"),
                     name(staffelDatei));
            jenseits(name(staffelDatei), mitglieder, QStringLiteral("die Staffelteilnehmer"), QStringLiteral("Personen"), namen);
        }
    }

    // A heat cut short whose lanes still name entries (lane records lost at its end).
    for (int wk = 1; wk <= wkAnzahl; ++wk) {
        if (nurBytesFF(wks[size_t(wk)])) continue;
        const auto datei = meet.eventFile<IndexSatz>(wkdateien::Meldeerg, wk);
        const int bahnen = int(wks[size_t(wk)].Bahnen) * (wks[size_t(wk)].Doppelbelegung ? 2 : 1);
        try {
            ganzeLaeufe(ganzeSaetze(datei), bahnen, datei.path());
        } catch (const MeetIoError& e) {
            probleme << name(datei) + QStringLiteral(": ") + e.detail().section(QStringLiteral(": "), 1);
        }
    }

    // Entries of events the event file no longer holds (it lost its last records).
    const Wettkampfwaisen w = verwaisteWettkampfdateien(meet);
    for (const int nr : w.mitMeldungen)
        probleme << QStringLiteral("%1: Meldungen eines Wettkampfs (lfd. WK-Nr. %2), den %3 nicht enthält")
                        .arg(name(meet.eventFile<Meldesatz>(wkdateien::Meldung, nr)))
                        .arg(nr)
                        .arg(name(meet.wkTitelDatei()));
    return probleme;
}

bool MeldeBeschaedigteDaten(const Meet& meet, bool* nichtOeffnen) {
    QStringList probleme = BeschaedigteDaten(meet);
    const Schadensduldung duldung;
    if (nichtOeffnen) *nichtOeffnen = false;
    if (probleme.isEmpty()) return false;
    constexpr int kZeilen = 15;
    if (probleme.size() > kZeilen) {
        const qsizetype weitere = probleme.size() - kZeilen;
        probleme = probleme.mid(0, kZeilen);
        probleme << QStringLiteral("... und %1 weitere").arg(weitere);
    }
    const QString kopf = QStringLiteral("Die Datenprüfung hat beschädigte Dateien gefunden:\n\n") + probleme.join(u'\n');
    const auto unvollstaendig = unvollstaendigeDateien(meet);
    const auto neu = neuAnzulegendeDateien(meet);
    const auto verkuerzt = verkuerzteDateien(meet);
    const auto name = [](const RawRecordFile& f) { return QFileInfo(f.diskPath()).fileName(); };
    // A file that holds the meet's data is missing or empty: nothing can be repaired.
    // The same for one of them that holds less than its record 0: cut, it would be empty.
    bool datenFehlen = false;
    for (const auto& m : alleSatzdateien(meet))
        datenFehlen = datenFehlen || (!m.art->proWettkampf && m.art->bedarf == Satzdatei::Bedarf::Daten &&
                                      !fehlendeDatei(meet, *m.art, m.wk).isEmpty());
    for (const auto& u : unvollstaendig)
        datenFehlen = datenFehlen || (!u.art->proWettkampf && u.art->bedarf == Satzdatei::Bedarf::Daten &&
                                      u.laenge < u.datei.recordSize());
    // The title and the options every opening reads first (the window's caption, the
    // import and export folders): a damaged record 0 cannot be read past.
    for (const QString& datei : {dateien::VeranstTit, dateien::VeranstOpt})
        datenFehlen = datenFehlen || satzNullBeschaedigt(meet, datei);
    if (datenFehlen) {
        if (nichtOeffnen) *nichtOeffnen = true;
        fehler(kopf + QStringLiteral("\n\nOhne diese Daten kann die Veranstaltung nicht gelesen werden.\n"
                                     "Die Veranstaltung wird daher  n i c h t  geöffnet und nichts repariert.\n\n"
                                     "Bitte die Veranstaltung aus einer Datensicherung zurückholen\n"
                                     "[ Datei / Datensicherung / zurückschreiben ]."),
               true);
        return true;
    }
    if (!unvollstaendig.empty() || !neu.empty() || !verkuerzt.empty()) {
        // An unfinished last record is what an append leaves when its station is ended
        // during the write; a missing file is made anew. Both only after a "Ja": until
        // then the opening writes nothing.
        QString frage = kopf;
        if (!unvollstaendig.empty()) {
            QStringList zeilen;
            for (const auto& u : unvollstaendig)
                zeilen << QStringLiteral("%1: Satz %2 (%3 von %4 Bytes)")
                              .arg(name(u.datei))
                              .arg(u.laenge / u.datei.recordSize())
                              .arg(u.laenge % u.datei.recordSize())
                              .arg(u.datei.recordSize());
            frage += QStringLiteral("\n\nDiese Dateien enden in einem unvollständigen Satz, wie ihn ein Arbeitsplatz "
                                    "hinterlässt,\nder beendet wurde, während er den Satz anhängte:\n\n") +
                     zeilen.join(u'\n') +
                     QStringLiteral("\n\nDiese unvollständigen Sätze werden abgeschnitten; nur sie gehen verloren.");
        }
        QStringList namen;
        for (const auto& n : neu) namen << name(n.datei);
        // A file the opening makes with defaults that is cut inside its record 0 is empty
        // once the cut record is cut off.
        for (const auto& u : unvollstaendig)
            if (!u.art->proWettkampf && u.art->bedarf == Satzdatei::Bedarf::Vorgabe && u.laenge < u.datei.recordSize())
                namen << name(u.datei);
        if (!namen.isEmpty()) {
            frage += QStringLiteral("\n\nDiese Dateien fehlen oder sind leer und werden neu angelegt (mit ihren "
                                    "Vorgabe-Sätzen):\n\n") +
                     namen.join(QStringLiteral(", "));
        }
        if (!verkuerzt.empty()) {
            QStringList zeilen;
            for (const auto& v : verkuerzt) zeilen << QStringLiteral("%1: Sätze %2 bis %3").arg(name(v.datei)).arg(v.ist).arg(v.soll - 1);
            frage += QStringLiteral("\n\nDiesen Dateien fehlen Sätze an ihrem Ende; sie werden mit ihren Vorgabe-Sätzen "
                                    "ergänzt\n(die Sätze, die sie halten, bleiben, wie sie sind):\n\n") +
                     zeilen.join(u'\n');
        }
        frage += QStringLiteral("\n\nSoll das jetzt geschehen?\n\n(Bei \"Nein\" wird die Veranstaltung  n i c h t  "
                                "geöffnet und nichts repariert.\nBitte dann die Veranstaltung aus einer Datensicherung "
                                "zurückholen [ Datei / Datensicherung / zurückschreiben ].)");
        const bool ja = ZeigeMeldung(frage, 2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, true) == mrJa;
        if (!ja) {
            if (nichtOeffnen) *nichtOeffnen = true;
            return true;
        }
        // Another station may have cut a record meanwhile (and appended after it): the
        // file is whole then and stays as it is.
        for (const auto& u : unvollstaendig) {
            if (!schneideUnvollstaendigenSatzAb(u.datei, u.laenge))
                throw MeetIoError(u.datei.path(), QStringLiteral("Die Datei wurde inzwischen geändert: der unvollständige "
                                                                 "Satz wurde nicht abgeschnitten."));
        }
        // The files made anew now (one that the cut left empty too), with their default
        // records, and the records lost at a file's end; the files whose records src/data
        // does not keep are made by the data check.
        for (const auto& n : neuAnzulegendeDateien(meet)) {
            if (n.art->proWettkampf) legeWettkampfdateiAn(n.datei, *n.art);
            else ergaenzeFehlendeVorgabesaetze(meet, *n.art);
        }
        for (const auto& v : verkuerzteDateien(meet)) ergaenzeFehlendeVorgabesaetze(meet, *v.art);
        return true;
    }
    fehler(kopf + QStringLiteral("\n\nAusdrucke und Exporte, die diese Daten brauchen, brechen mit einer Fehlermeldung ab.\n"
                                 "Bitte die Veranstaltung aus einer Datensicherung zurückholen\noder die genannten Meldungen korrigieren."),
           true);
    return true;
}

} // namespace wellar
