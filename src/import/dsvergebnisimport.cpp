#include "dsvergebnisimport.h"
#include "dsvname.h"
#include "satzvergabe.h"

#include "codepages.h"
#include "eingabe.h"
#include "eintraege.h"
#include "fehlerliste.h"
#include "meldungsbestand.h"
#include "personen.h"
#include "satzaenderung.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wertungsgeschlecht.h"
#include "wktitel.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace wellar {

DsvErgebnisImport::DsvErgebnisImport(Meet& meet, ImportFrager& frager, const DsvDatei& datei, DsvKontext& kontext,
                                     Optionen optionen)
    : DsvImport(meet, frager, datei, kontext, 'E', std::move(optionen)) {}

void DsvErgebnisImport::Liste::add(const QStringList& z) {
    const QString schluessel = z.join(u';').toUpper();
    if (gesehen.contains(schluessel)) return;
    gesehen.insert(schluessel);
    zeilen << z;
}

QStringList DsvErgebnisImport::felder(const QList<int>& nummern) const {
    QStringList aus;
    for (int n : nummern) aus << k_.feld(n);
    return aus;
}

bool DsvErgebnisImport::lauf_E() {
    // Every club makes its own passes over the file: progress goes by the clubs, and
    // the user may stop between two of them.
    zeilenFortschritt_ = false;
    k_.schalterZuruecksetzen();
    LiesDSVAbschnitte();
    if (!ImportAbbruch) PruefeDSVWettkaempfe();
    if (ImportAbbruch) return false;
    // A relay team is placed by its event's categories: one whose template lies
    // beyond Wertung.Dat is the file's error before any result is taken over.
    {
        const auto wd = meet_.wertungDatei();
        const Satzliste<Wertungskonservensatz> konserven =
            wd.exists() ? Satzliste<Wertungskonservensatz>(wd) : Satzliste<Wertungskonservensatz>({}, wd.path());
        const std::vector<WkTitelSatz> wks = meet_.wkTitelDatei().readAll();
        for (size_t e = 1; e < wks.size() && e < WKOK.size(); ++e)
            if (WKOK[e] && wks[e].Staffelteilnehmer > 0)
                for (int w = 1; w <= kMaxWertungen; ++w)
                    if (const int nr = wks[e].wertung(w).KonservenNr; nr >= 0) konserven.satz(nr);
    }
    PasseZwischenzeitenAn();
    PrepareExtraNameFiles(meet_);
    meldeNichtZuzuordnendeErgebnisse();
    const QStringList vereine = SammleDSVVereine();
    for (int i = 0; i < vereine.size(); ++i) {
        if (!frager_.weiter(i, int(vereine.size()))) return false;
        ImportAbbruch = false;
        LiesDSVVerein(vereine[i]);
        if (!ImportAbbruch) LiesDSVPersonenergebnisse(vereine[i]);
        if (!ImportAbbruch) LiesDSVStaffelergebnisse(vereine[i]);
    }
    frager_.meldeFortschritt(int(vereine.size()), int(vereine.size()));
    meldeVerworfeneZwischenzeiten();
    return true;
}

namespace {

// Relay results go by both names in the wild: the format's record table says
// STAFFELERGEBNIS, its example STERGEBNIS. Each list kind gives them one layout.
const QStringList& staffelErgebnisKennworte() {
    static const QStringList k = {QStringLiteral("STERGEBNIS:"), QStringLiteral("STAFFELERGEBNIS:")};
    return k;
}

bool hatZeit(const QString& t, bool fw) {
    const QString x = TrimBlanks(t);
    return !x.isEmpty() && t != kNullZeit && t != nullZeitGespeichert(fw);
}

int streckeAusFeld(const QString& t) {
    bool ok = false;
    const int n = TrimBlanks(t).toInt(&ok);
    return ok ? n : 0;
}

} // namespace

bool DsvErgebnisImport::schreibeErgebnisUeberGelesenes(int nr, Meldesatz& gelesen, Meldesatz& m) {
    const auto datei = meet_.meldungDatei();
    const Meldesatz wie = gelesen;
    if (schreibeUeberGelesenes(datei, nr, gelesen, m, aufbauMeldesatz()) != Rueckschrieb::Abgewiesen) return true;
    meldeAbgewiesen(meet_.aktuellerWk(), wie);
    return false;
}

void DsvErgebnisImport::meldeAbgewiesen(int wk, const Meldesatz& gelesen) {
    SchreibeInFehlerliste(meet_, textSatzInzwischenGeaendert(QStringLiteral("Nicht übernommen: ") + benenneMeldung(meet_, wk, gelesen))
                                         .replace(QStringLiteral("\n\n"), QStringLiteral(" ")) +
                                     QStringLiteral("\nDieses Ergebnis wird nicht übernommen."));
}

void DsvErgebnisImport::PasseZwischenzeitenAn() {
    const bool fw = meet_.puffer().titel.Freiwasser;
    auto zz = meet_.zZeitenDatei();
    if (!zz.exists()) return;
    const std::vector<Zwischenzeitensatz> alle = zz.readAll();
    std::map<int, std::set<int>> noetig;  // event -> distances within one swimmer's (leg's) distance
    durchlaufe(QStringLiteral("PNZWISCHENZEIT:"), [&] {
        if (const int e = wkAngenommen(k_.feld(2)); e > 0) noetig[e].insert(streckeAusFeld(k_.feld(4)));
    });
    durchlaufe(QStringLiteral("STZWISCHENZEIT:"), [&] {
        const int e = wkAngenommen(k_.feld(2));
        const int bein = streckeAusFeld(k_.feld(4));
        if (e <= 0 || bein < 1) return;
        const int leg = satzAus(alle, e, zz.path()).Strecke[30];
        if (leg > 0) noetig[e].insert(streckeAusFeld(k_.feld(5)) - (bein - 1) * leg);
    });
    // Z-Zeiten.dat holds a record for every event: an event with splits in the file that
    // lies beyond it is the file's error before anything is written, never an event
    // whose splits are taken without their distances.
    for (const auto& [e, strecken] : noetig) satzAus(alle, e, zz.path());
    for (const auto& [e, strecken] : noetig) {
        const Zwischenzeitensatz& d = satzAus(alle, e, zz.path());
        const int ende = d.Strecke[30];
        std::set<int> plaetze;
        for (int k = 0; k < 30; ++k)
            if (d.Strecke[size_t(k)] > 0) plaetze.insert(d.Strecke[size_t(k)]);
        bool fehlt = false;
        for (int s : strecken)
            if (s > 0 && (ende <= 0 || s < ende) && !plaetze.count(s)) fehlt = true;
        if (!fehlt) continue;
        // Positions are only laid anew while no split of the event is stored:
        // a stored split keeps its position and its meaning.
        WkTitelSatz wk = meet_.wkTitelDatei().read(e);
        meet_.AssignEventFiles(e);
        bool gespeichert = false;
        if (wk.Staffelteilnehmer > 0) {
            for (const Staffelsatz& st : meet_.staffelDatei().readAll())
                for (const ZeitText& t : st.Zeiten) gespeichert = gespeichert || hatZeit(t.text(), fw);
        } else {
            // Swim-off entries keep splits at the same positions.
            for (const Meldungseintrag& m : meldungenDesWettkampfs(meet_, e, Meldungssaetze::Alle))
                for (const ZeitText& t : m.daten.ZZeit) gespeichert = gespeichert || hatZeit(t.text(), fw);
        }
        if (gespeichert) continue;
        for (int s : strecken)
            if (s > 0 && (ende <= 0 || s < ende)) plaetze.insert(s);
        Zwischenzeitensatz neu = d;
        int k = 0;
        for (int s : plaetze) {
            if (k >= 30) break;
            neu.Strecke[size_t(k++)] = int16_t(s);
        }
        for (int i = k; i < 30; ++i) neu.Strecke[size_t(i)] = 0;
        // The distances and their count over the records as they are now, under the
        // files' locks.
        aendereSatz(zz, e, [&](Satzaenderung<Zwischenzeitensatz>& jetzt) {
            for (size_t i = 0; i < 30; ++i) jetzt.feld(&Zwischenzeitensatz::Strecke)[i] = neu.Strecke[i];
        });
        wk.Zwischenzeiten = uint8_t(k);
        aendereSatz(meet_.wkTitelDatei(), e,
                    [&](Satzaenderung<WkTitelSatz>& jetzt) { jetzt.feld(&WkTitelSatz::Zwischenzeiten) = wk.Zwischenzeiten; });
    }
}

int DsvErgebnisImport::zwischenzeitPosition(int e, const Zwischenzeitensatz& d, const QString& strecke) {
    const QString s = TrimBlanks(strecke);
    for (int k = 1; k <= 30; ++k)
        if (d.Strecke[size_t(k - 1)] > 0 && QString::number(d.Strecke[size_t(k - 1)]) == s) return k;
    // A split at the full distance is the final time, no split to miss.
    const int distanz = streckeAusFeld(s);
    if (distanz > 0 && (d.Strecke[30] <= 0 || distanz < d.Strecke[30])) verworfen_[e].insert(distanz);
    return 0;
}

void DsvErgebnisImport::meldeVerworfeneZwischenzeiten() {
    for (const auto& [e, strecken] : verworfen_) {
        QStringList l;
        for (int s : strecken) l << QString::number(s);
        SchreibeInFehlerliste(meet_, QStringLiteral("Wettkampf ") + TrimBlanks(GetEventNumberText(meet_, e)) +
                                         QStringLiteral(": Zwischenzeiten über ") + l.join(QStringLiteral(", ")) +
                                         QStringLiteral(" m haben im Wettkampf keinen Platz.\nDiese Zwischenzeiten werden nicht übernommen."));
    }
    verworfen_.clear();
}

void DsvErgebnisImport::meldeNichtZuzuordnendeErgebnisse() {
    const bool verein = datei_.vereinsergebnisliste;
    QSet<QString> vereine, personen, staffeln;
    durchlaufe(QStringLiteral("VEREIN:"), [&] { vereine.insert(k_.feld(1)); });
    durchlaufe(QStringLiteral("PERSON:"), [&] { personen.insert(k_.feld(3)); });
    durchlaufe(QStringLiteral("STAFFEL:"), [&] { staffeln.insert(k_.feld(2)); });
    auto nichtUebernommen = [&](const QString& warum) {
        SchreibeInFehlerliste(meet_, warum + QStringLiteral(":\n") + zeile_ + QStringLiteral("\nDieses Ergebnis wird nicht übernommen."));
    };
    // A record kind of the other list kind carries its results in a layout this list
    // does not have.
    const QStringList fremd = verein ? QStringList{QStringLiteral("PNERGEBNIS:")}
                                     : QStringList{QStringLiteral("PERSONENERGEBNIS:"), QStringLiteral("PERSON:"), QStringLiteral("STAFFEL:")};
    for (const QString& kw : fremd)
        durchlaufe(kw, [&] {
            nichtUebernommen(QStringLiteral("Die Satzart ") + kw.chopped(1) + QStringLiteral(" gehört nicht in eine ") +
                             (verein ? QStringLiteral("Vereinsergebnisliste") : QStringLiteral("Wettkampfergebnisliste")));
        });
    // A result finds its swimmer or team through its club (event result list) or its
    // meet ID (club result list): one that names neither is found by no step.
    if (verein) {
        durchlaufe(QStringLiteral("PERSONENERGEBNIS:"), [&] {
            if (!personen.contains(k_.feld(1)))
                nichtUebernommen(QStringLiteral("Die Veranstaltungs-ID dieses Ergebnisses steht in keiner PERSON-Zeile der Datei"));
        });
        for (const QString& kw : staffelErgebnisKennworte())
            durchlaufe(kw, [&] {
                if (!staffeln.contains(k_.feld(1)))
                    nichtUebernommen(QStringLiteral("Die Veranstaltungs-ID dieses Ergebnisses steht in keiner STAFFEL-Zeile der Datei"));
            });
    } else {
        durchlaufe(QStringLiteral("PNERGEBNIS:"), [&] {
            if (!vereine.contains(k_.feld(12)))
                nichtUebernommen(QStringLiteral("Der Verein dieses Ergebnisses steht in keiner VEREIN-Zeile der Datei"));
        });
        for (const QString& kw : staffelErgebnisKennworte())
            durchlaufe(kw, [&] {
                if (!vereine.contains(k_.feld(8)))
                    nichtUebernommen(QStringLiteral("Der Verein dieses Ergebnisses steht in keiner VEREIN-Zeile der Datei"));
            });
    }
}

QStringList DsvErgebnisImport::SammleDSVVereine() {
    QStringList vereine;
    durchlaufe(QStringLiteral("VEREIN:"), [&] { vereine << k_.feld(1); });
    return vereine;
}

int DsvErgebnisImport::wkAngenommen(const QString& nummer) const {
    const int e = FindEventIndex(meet_, nummer);
    return e >= 1 && e <= 200 && WKOK[size_t(e)] ? e : 0;
}

Namensatz DsvErgebnisImport::suchname(const QString& feld, const QString& pass, const QString& geschlecht, const QString& jahrgang) const {
    Namensatz such = meet_.namenDatei().read(0);
    such.Verein = uint16_t(verein_);
    such.ArchivNr = 0;
    such.SatzNr = 0;
    const DsvName name = zerlegeDsvName(feld);
    such.Namenzusatz = name.zusatz;
    such.Familienname = name.familienname;
    such.Vorname = name.vorname;
    such.WkPass = pass.left(25);
    const QString g = geschlecht.toUpper();
    such.Geschlecht.setCode(g.isEmpty() ? 0 : uint8_t(cp1252Code(g.at(0))));
    such.Jahrgang = jahrgang.left(4);
    return such;
}

void DsvErgebnisImport::setzeNationen(int person, const QString& a, const QString& b, const QString& c,
                                      const QStringList& zeile) {
    if (!k_.IstDSV7 || person <= 0 || person >= kMaxPersonensaetze) return;
    const QString nationen = (a + u';' + b + u';' + c + u';').left(70);
    if (!aendereImportNamen2(meet_.namenDatei(), meet_.namen2Datei(), person,
                           [&](Namen2Satz& n2) { n2.Nationen = nationen; }, opt_.nachDemLesen))
        SchreibeInFehlerliste(meet_, textAngabenNichtUebernommen(zeile.join(u';')));
}

bool DsvErgebnisImport::ergebniszeit(const QString& zeit, QString& gespeichert) {
    bool zuLang = false, ungueltig = false;
    gespeichert = DsvTimeToStored(zeit, meet_.puffer().titel.Freiwasser, &zuLang, &ungueltig).left(8);
    if (!zuLang && !ungueltig) return true;
    SchreibeInFehlerliste(meet_, (zuLang ? QStringLiteral("Zeit zu lang :     ") : QStringLiteral("Zeit-Fehler :     ")) + zeit +
                                     QStringLiteral("\nDiese Zeit wird nicht übernommen."));
    return false;
}

void DsvErgebnisImport::setzeStatus(Meldesatz& m, int e, const QString& grund, const QString& zeit, const QString& bemerkung) {
    if (grund.isEmpty()) {
        // Without a readable time the entry stays without a result.
        QString t;
        if (ergebniszeit(zeit, t)) {
            m.Status = 'A';
            m.Endzeit = t;
        }
    } else if (grund == u"DS") {
        m.Status = 'D';
        // The time of a disqualified swim stays, when the file carries one.
        if (const QString z = TrimBlanks(zeit); !z.isEmpty() && z != u"00:00:00,00")
            if (QString t; ergebniszeit(z, t)) m.Endzeit = t;
        auto texte = meet_.meldtextDatei();
        if (m.TextAngaben == 0) {
            // The number the append gave, not one counted before it.
            m.TextAngaben = uint16_t(texte.append(texte.read(0)));
        }
        const QString voll = bemerkung.leftJustified(100, u' ').left(100);
        // The two lines over the text record as it is now, under the file's lock.
        aendereSatz(texte, m.TextAngaben, [&](Satzaenderung<Meldetextsatz>& t) {
            t.feld(&Meldetextsatz::Zeile)[0] = voll.left(80);
            t.feld(&Meldetextsatz::Zeile)[1] = voll.mid(80, 20);
        });
    } else if (grund == u"NA") {
        m.Status = 'N';
    } else if (grund == u"AB") {
        m.Status = 'Z';
    } else if (grund == u"AU") {
        m.Status = 'F';
    } else if (grund == u"ZU") {
        m.Status = 'U';
    }
    // The protocol of the event no longer matches its entries.
    setzeProtokollSperre(meet_, e, 1);
}

void DsvErgebnisImport::LiesDSVPersonenergebnisse(const QString& vereinsname) {
    Liste ergebnisse, zwischenzeiten;
    if (!datei_.vereinsergebnisliste) {
        QSet<QString> ids;
        durchlaufe(QStringLiteral("PNERGEBNIS:"), [&] {
            if (k_.feld(12) != vereinsname) return;
            ergebnisse.add(felder({1, 6, 7, 8, 9, 10, 14, 5, 15, 17, 18, 19}));
            ids.insert(k_.feld(8));
        });
        durchlaufe(QStringLiteral("PNZWISCHENZEIT:"), [&] {
            if (ids.contains(k_.feld(1))) zwischenzeiten.add(felder({1, 2, 4, 5}));
        });
    } else {
        QList<QStringList> personen;
        durchlaufe(QStringLiteral("PERSON:"), [&] { personen << felder({1, 2, 3, 4, 5, 6, 7, 8, 9}); });
        QHash<QString, QList<QStringList>> nachId;
        durchlaufe(QStringLiteral("PERSONENERGEBNIS:"), [&] { nachId[k_.feld(1)] << felder({2, 6, 7, 8}); });
        for (const QStringList& p : personen)
            for (const QStringList& r : nachId.value(p[2]))
                ergebnisse.add({r[0], p[0], p[1], p[2], p[3], p[4], r[1], r[2], r[3], p[6], p[7], p[8]});
        durchlaufe(QStringLiteral("PNZWISCHENZEIT:"), [&] { zwischenzeiten.add(felder({1, 2, 4, 5})); });
    }
    UebernehmeDSVPersonenergebnisse(ergebnisse, zwischenzeiten);
}

void DsvErgebnisImport::LiesDSVStaffelergebnisse(const QString& vereinsname) {
    Liste ergebnisse, zwischenzeiten, personen;
    vereinsname_ = vereinsname;
    staffelWertungen_.clear();
    staffelKlassen_.clear();
    if (!datei_.vereinsergebnisliste) {
        QSet<QString> ids;
        for (const QString& kw : staffelErgebnisKennworte())
            durchlaufe(kw, [&] {
                if (k_.feld(8) != vereinsname) return;
                ergebnisse.add(felder({1, 5, 6, 7, 10, 11, 12}));
                ids.insert(k_.feld(7));
                staffelWertungen_[k_.feld(7) + u';' + k_.feld(1)] << k_.feld(3);
            });
        durchlaufe(QStringLiteral("STZWISCHENZEIT:"), [&] {
            if (ids.contains(k_.feld(1))) zwischenzeiten.add(felder({1, 2, 4, 5, 6}));
        });
        durchlaufe(QStringLiteral("STAFFELPERSON:"), [&] {
            if (ids.contains(k_.feld(1))) personen.add(felder({1, 2, 4, 5, 6, 7, 8, 10, 11, 12}));
        });
    } else {
        QList<QStringList> staffeln;
        durchlaufe(QStringLiteral("STAFFEL:"), [&] { staffeln << felder({1, 2, 3, 4, 5}); });
        QHash<QString, QList<QStringList>> nachId;
        for (const QString& kw : staffelErgebnisKennworte())
            durchlaufe(kw, [&] { nachId[k_.feld(1)] << felder({2, 7, 6, 8, 9, 4}); });
        for (const QStringList& s : staffeln) {
            staffelKlassen_[s[1]] = {s[2], s[3], s[4]};
            for (const QStringList& r : nachId.value(s[1])) {
                ergebnisse.add({r[0], r[1], s[0], s[1], r[2], r[3], r[4]});
                staffelWertungen_[s[1] + u';' + r[0]] << r[5];
            }
        }
        durchlaufe(QStringLiteral("STZWISCHENZEIT:"), [&] { zwischenzeiten.add(felder({1, 2, 4, 5, 6})); });
        durchlaufe(QStringLiteral("STAFFELPERSON:"), [&] { personen.add(felder({1, 2, 4, 5, 6, 7, 8, 10, 11, 12})); });
    }
    UebernehmeDSVStaffelergebnisse(ergebnisse, zwischenzeiten, personen);
}

void DsvErgebnisImport::UebernehmeDSVPersonenergebnisse(const Liste& ergebnisse, const Liste& zwischenzeiten) {
    const bool fw = meet_.puffer().titel.Freiwasser;
    for (const QStringList& f : ergebnisse.zeilen) {
        const int e = wkAngenommen(f[0]);
        if (e == 0) continue;
        if (const QString falsch = DsvPersonFehler(f[4], f[5]); !falsch.isEmpty()) {
            SchreibeInFehlerliste(meet_, falsch + f.join(u';') + QStringLiteral("\nDieses Ergebnis wird nicht übernommen."));
            continue;
        }
        Namensatz such = suchname(f[1], f[2], f[4], f[5]);
        abgleich_.suche(such);
        const int n = such.SatzNr;
        if (n == 0) continue;
        setzeNationen(n, f.value(9), f.value(10), f.value(11), f);
        meet_.puffer().wk = meet_.wkTitelDatei().read(e);
        const int nr = AddEntry(meet_, false, e, n, nullZeitGespeichert(fw), false, false, false);
        if (nr < 0) continue;
        meet_.AssignEventFiles(e);
        Meldesatz gelesen = meet_.meldungDatei().read(nr);
        Meldesatz m = gelesen;
        setzeStatus(m, e, f[7], f[6], f[8]);
        // A disqualified swim keeps the splits the file carries, as a swum one.
        if (f[7].isEmpty() || f[7] == u"DS") {
            // The event's split distances, read at its first split (checked up front, in
            // PasseZwischenzeitenAn): beyond Z-Zeiten.dat the file's error.
            std::optional<Zwischenzeitensatz> d;
            for (const QStringList& s : zwischenzeiten.zeilen) {
                if (s[0] != f[3] || s[1] != f[0]) continue;
                if (!d) d = meet_.zZeitenDatei().read(e);
                if (const int k = zwischenzeitPosition(e, *d, s[2]); k > 0)
                    if (QString t; ergebniszeit(s[3], t)) m.ZZeit[size_t(k - 1)] = t;
            }
        }
        schreibeErgebnisUeberGelesenes(nr, gelesen, m);
    }
}

void DsvErgebnisImport::UebernehmeDSVStaffelergebnisse(const Liste& ergebnisse, const Liste& zwischenzeiten, const Liste& personen) {
    const bool fw = meet_.puffer().titel.Freiwasser;
    for (const QStringList& f : ergebnisse.zeilen) {
        const int e = wkAngenommen(f[0]);
        if (e == 0) continue;
        Namensatz such = meet_.namenDatei().read(0);
        such.Verein = uint16_t(verein_);
        such.ArchivNr = 0;
        such.SatzNr = 0;
        such.Familienname = (f[2] + QStringLiteral(". Mannschaft")).left(25);
        such.Vorname = QString();
        such.Namenzusatz = QString();
        such.WkPass = QString();
        const WkTitelSatz wk = meet_.wkTitelDatei().read(e);
        // The team's year places it in its scoring group; a team that fits none is
        // named now, before the protocol is sorted.
        bool passt = false;
        such.Jahrgang = staffelJahrgang(wk, f, personen, passt);
        if (!passt)
            SchreibeInFehlerliste(meet_, QStringLiteral("Wettkampf ") + TrimBlanks(GetEventNumberText(meet_, e)) + QStringLiteral(": Die Staffel ") +
                                             such.Familienname.text() + QStringLiteral(" (") + vereinsname_ +
                                             QStringLiteral(") passt in keine Wertung des Wettkampfs.\n"
                                                            "Ihr Ergebnis wird übernommen, erhält aber keinen Platz und erscheint in keiner Liste."));
        such.Geschlecht = 'S';
        abgleich_.suche(such);
        if (such.SatzNr == 0) continue;
        meet_.puffer().wk = wk;
        const int nr = AddEntry(meet_, false, e, such.SatzNr, nullZeitGespeichert(fw), false, false, false);
        if (nr < 0) continue;
        meet_.AssignEventFiles(e);
        // The new entry and the legs it got, read together: the result, the file's
        // splits and members go into them in memory, and they are written back in one
        // step over what was read.
        const auto meldungen = meet_.meldungDatei();
        const auto staffel = meet_.staffelDatei();
        Staffelmeldung gelesen;
        gelesen.meldung = meldungen.read(nr);
        gelesen.beine = liesStaffelbeine(staffel, gelesen.meldung, wk.Staffelteilnehmer);
        Staffelmeldung neu = gelesen;
        Meldesatz& m = neu.meldung;
        std::vector<Staffelsatz>& beine = neu.beine;
        setzeStatus(m, e, f[1], f[4], f[6]);
        if (f[1] == u"DS") {
            bool ok = false;
            const int bein = f[5].toInt(&ok);
            m.DisquStaffelSchwimmer = uint8_t(ok ? bein : 1);
        }
        if (!beine.empty()) uebernimmStaffelbeine(f, e, wk, zwischenzeiten, personen, beine);
        if (opt_.nachDemLesen) opt_.nachDemLesen(QFileInfo(meldungen.path()).fileName(), nr);
        // Another station may have given the new entry a status or a time, or its legs a
        // swimmer or a time meanwhile: what it saved stays, and a result that contradicts
        // it is taken neither into the entry nor into the legs.
        const Meldesatz wie = gelesen.meldung;
        if (schreibeStaffelmeldungUeberGelesenes(meet_, meldungen, e, nr, staffel, gelesen, neu) == Rueckschrieb::Abgewiesen)
            meldeAbgewiesen(e, wie);
    }
}

namespace {

// The writers' rule: a year (blank as "0001") between the template's oldest and
// youngest year, compared as text.
bool jahrInWertung(const Wertungskonservensatz& k, const QString& jahr) {
    const QString unten = k.alt.text() == u"u.ä." ? QStringLiteral("0001") : k.alt.text();
    const QString oben = k.jung.text() == u"u.j." ? QStringLiteral("9999") : k.jung.text();
    const QString j = TrimBlanks(jahr).isEmpty() ? QStringLiteral("0001") : jahr;
    return j >= unten && j <= oben;
}

// The masters relay class of a total age ("100+" for 100 to 119 years); empty below 80.
QString gesamtalterKlasse(int alter) {
    static const int grenzen[] = {360, 320, 280, 240, 200, 160, 120, 100, 80};
    for (int g : grenzen)
        if (alter >= g) return QString::number(g) + u'+';
    return QString();
}

} // namespace

QStringList DsvErgebnisImport::wertungsklasse(const QString& wkNummer, const QString& id) {
    if (!wertungslinien_) {
        wertungslinien_.emplace();
        durchlaufe(QStringLiteral("WERTUNG:"), [&] {
            wertungslinien_->insert(TrimBlanks(k_.feld(1)) + u';' + TrimBlanks(k_.feld(3)), felder({4, 5, 6}));
        });
    }
    const QString nr = TrimBlanks(wkNummer);
    if (const auto it = wertungslinien_->constFind(nr + u';' + TrimBlanks(id)); it != wertungslinien_->cend()) return *it;
    // Our own lists name a result's scoring with the year, class and swim-off mark
    // added to the ID of its WERTUNG line.
    bool ok = false;
    const qint64 n = TrimBlanks(id).toLongLong(&ok);
    if (!ok || n <= 0) return {};
    return wertungslinien_->value(nr + u';' + QString::number(n % 1000000000 / 10000 * 10000));
}

QString DsvErgebnisImport::staffelJahrgang(const WkTitelSatz& wk, const QStringList& f, const Liste& personen, bool& passt) {
    std::vector<std::pair<int, Wertungskonservensatz>> gruppen;  // slot, template
    const auto wd = meet_.wertungDatei();
    const std::vector<Wertungskonservensatz> konserven = wd.exists() ? wd.readAll() : std::vector<Wertungskonservensatz>{};
    for (int s = 1; s <= kMaxWertungen; ++s) {
        const int nr = wk.wertung(s).KonservenNr;
        // A women's or men's group of a mixed relay takes no team: its year comes
        // from the groups that place it.
        if (nr >= 0 && wertungNimmtGeschlecht(wk.wertung(s), 'S')) gruppen.emplace_back(s, satzAus(konserven, nr, wd.path()));
    }
    // The year of a group; none for a group of all years, which takes every team.
    auto jahrDer = [](const Wertungskonservensatz& k) {
        if (k.alt.text() == u"u.ä.") return k.jung.text() == u"u.j." ? QString() : QStringLiteral("1900");
        return k.alt.text();
    };
    // The event's group of a class: the same years, else the first whose years hold the class's.
    auto gruppeDerKlasse = [&](const QStringList& klasse) -> std::optional<QString> {
        if (klasse.size() < 3) return std::nullopt;
        Wertungskonservensatz k{};
        if (!WertungsgruppeAusKlasse(k, wk, klasse[0], klasse[1], klasse[2])) return std::nullopt;
        for (const auto& [s, g] : gruppen)
            if (g.alt.text() == k.alt.text() && g.jung.text() == k.jung.text()) return jahrDer(g);
        const QString unten = k.alt.text() == u"u.ä." ? QStringLiteral("0001") : k.alt.text();
        const QString oben = k.jung.text() == u"u.j." ? QStringLiteral("9999") : k.jung.text();
        for (const auto& [s, g] : gruppen) {
            const QString gu = g.alt.text() == u"u.ä." ? QStringLiteral("0001") : g.alt.text();
            const QString go = g.jung.text() == u"u.j." ? QStringLiteral("9999") : g.jung.text();
            if (gu <= unten && oben <= go) return jahrDer(g);
        }
        return std::nullopt;
    };
    std::optional<QString> jahr;
    for (const QString& id : staffelWertungen_.value(f[3] + u';' + f[0])) {
        jahr = gruppeDerKlasse(wertungsklasse(f[0], id));
        if (jahr) break;
    }
    if (!jahr) jahr = gruppeDerKlasse(staffelKlassen_.value(f[3]));
    if (!jahr) {
        // The members: their total age (masters), else the range of their years.
        QList<int> jahre;
        for (const QStringList& p : personen.zeilen) {
            if (p[0] != f[3] || p[1] != f[0]) continue;
            bool ok = false;
            const int j = TrimBlanks(p[6]).toInt(&ok);
            if (ok && j > 1800) jahre << j;
        }
        if (!jahre.isEmpty() && jahre.size() >= wk.Staffelteilnehmer) {
            const int Y = wk.Datum.text().mid(6, 4).toInt();
            int alter = 0;
            for (int j : jahre) alter += Y - j;
            if (const QString ak = gesamtalterKlasse(alter); !ak.isEmpty()) jahr = gruppeDerKlasse({QStringLiteral("AK"), ak, QString()});
            if (!jahr) {
                const auto [mi, ma] = std::minmax_element(jahre.begin(), jahre.end());
                jahr = gruppeDerKlasse({QStringLiteral("JG"), QString::number(*mi), QString::number(*ma)});
            }
        }
    }
    if (!jahr && gruppen.size() == 1) jahr = jahrDer(gruppen[0].second);
    const QString ergebnis = jahr.value_or(QString());
    passt = false;
    for (const auto& [s, g] : gruppen) passt = passt || jahrInWertung(g, ergebnis);
    return ergebnis;
}

void DsvErgebnisImport::uebernimmStaffelbeine(const QStringList& f, int e, const WkTitelSatz& wk, const Liste& zwischenzeiten,
                                              const Liste& personen, std::vector<Staffelsatz>& beine) {
    // The event's split distances, read at its first split (checked up front, in
    // PasseZwischenzeitenAn): beyond Z-Zeiten.dat the file's error.
    std::optional<Zwischenzeitensatz> zwischen;
    for (const QStringList& s : zwischenzeiten.zeilen) {
        if (s[0] != f[3] || s[1] != f[0]) continue;
        if (!zwischen) zwischen = meet_.zZeitenDatei().read(e);
        const Zwischenzeitensatz& d = *zwischen;
        bool ok = false;
        const int t = s[2].toInt(&ok);
        if (!ok || t < 1 || t > wk.Staffelteilnehmer) continue;
        Staffelsatz& st = beine[size_t(t - 1)];
        bool genommen = false;
        for (int k = 1; k <= 31 && !genommen; ++k) {
            const int wort = d.Strecke[size_t(k - 1)];
            // Positions without a distance are no split of the leg.
            if (k <= 30 && wort <= 0) continue;
            if (QString::number((t - 1) * d.Strecke[30] + wort) != TrimBlanks(s[3])) continue;
            // The end of the leg follows its splits, where the writer takes it from.
            const int platz = k <= 30 ? k : wk.Zwischenzeiten + 1;
            if (QString t; platz >= 1 && platz <= 31 && ergebniszeit(s[4], t)) st.Zeiten[size_t(platz - 1)] = t;
            genommen = true;
        }
        if (!genommen) verworfen_[e].insert(streckeAusFeld(s[3]));
    }
    for (const QStringList& p : personen.zeilen) {
        if (p[0] != f[3] || p[1] != f[0]) continue;
        bool ok = false;
        const int t = p[4].toInt(&ok);
        if (!ok || t < 1 || t > wk.Staffelteilnehmer) continue;
        if (const QString falsch = DsvPersonFehler(p[5], p[6]); !falsch.isEmpty()) {
            SchreibeInFehlerliste(meet_, falsch + p.join(u';') + QStringLiteral("\nDieser Staffelschwimmer wird nicht übernommen."));
            continue;
        }
        Namensatz schwimmer = suchname(p[2], p[3], p[5], p[6]);
        // Another club's swimmer on the team's leg (a guest) whom the meet holds under her
        // own club with the DSV ID and name of the line swims it as herself: no second
        // person of the team's club is made, and her record stays as her club gave it.
        if (abgleich_.finde(schwimmer) < 0)
            if (const int gast = gastAusAnderemVerein(schwimmer); gast > 0) {
                beine[size_t(t - 1)].Name = uint16_t(gast);
                continue;
            }
        abgleich_.suche(schwimmer);
        if (schwimmer.SatzNr == 0) continue;
        setzeNationen(schwimmer.SatzNr, p.value(7), p.value(8), p.value(9), p);
        beine[size_t(t - 1)].Name = schwimmer.SatzNr;
    }
}

} // namespace wellar
