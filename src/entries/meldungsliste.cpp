#include "meldungsliste.h"
#include "dateientfernen.h"
#include "schreibrecht.h"

#include "eintraege.h"
#include "hinweis.h"
#include "laufzahl.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wktitel.h"
#include "wettkampftitel.h"

#include <QFile>

#include <algorithm>

namespace wellar {

namespace {

const QString kPunkte20 = QStringLiteral("....................");

bool istPlatzhalter(const Namensatz& n) {
    return n.Familienname.text() == kPunkte20 && n.Vorname.text() == kPunkte20 && n.Jahrgang.text() == QStringLiteral("....") &&
           char(n.Geschlecht) == '.';
}

bool zeilenKleiner(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

} // namespace

RecordFile<RankingFehlerSatz> rankingFehlerDatei(const Meet& meet) {
    RecordFile<RankingFehlerSatz> f(meet.path(kRankingErr));
    f.createIfMissing();
    return RecordFile<RankingFehlerSatz>(f.diskPath());
}

QString rankingFehlerText(const QStringList& felder) {
    QStringList t;
    for (const QString& f : felder) t << TrimBlanks(f);
    QString s = t.join(u';').left(kRankingFehlerLaenge);
    if (s.size() < 130) s = s.leftJustified(130, u' ');
    return s;
}

int platzFuerLetztesFeld(const QStringList& davor) {
    QStringList t;
    for (const QString& f : davor) t << TrimBlanks(f);
    return kRankingFehlerLaenge - int(t.join(u';').size()) - 1;
}

QString rankingFeld(const QString& text, int k) {
    const QStringList teile = text.split(u';');
    if (k >= teile.size()) return teile.last();
    return teile.at(k - 1);
}

QString abweisungsSchluessel(const Vereinssatz& v, const Namensatz& p, const WkTitelSatz& wk) {
    return (v.Langname.trimmed() + u';' + v.SGSchluessel.trimmed() + u';' + p.Familienname.trimmed() +
            QStringLiteral(", ") + p.Vorname.trimmed() + u';' + wk.WkNrAlpha.trimmed() + u';')
        .left(170);
}

int zeilenWettkampf(const QString& zeile) { return zeile.left(100).section(u'\t', 5, 5).left(5).trimmed().toInt(); }
int zeilenMeldung(const QString& zeile) { return zeile.left(100).section(u'\t', 6).trimmed().toInt(); }

std::vector<Meldungszeile> meldungszeilen(Meet& meet, HubModus modus, const ListenFilter& filter) {
    const Satzliste<Namensatz> namen(meet.namenDatei());
    const Vereinssatz verein = filter.verein >= 0 ? meet.vereineDatei().read(filter.verein) : Vereinssatz{};
    QStringList abweisungen;
    if (modus == HubModus::Abweisungen)
        for (const auto& r : rankingFehlerDatei(meet).readAll()) abweisungen << r.text();

    const bool sortiert =
        (modus == HubModus::Abmeldungen || modus == HubModus::Staffeln) ? filter.sortierungNachName : true;
    const auto titel = meet.wkTitelDatei().readAll();
    std::vector<Meldungszeile> liste;
    const auto kleiner = [](const Meldungszeile& a, const Meldungszeile& b) { return zeilenKleiner(a.text, b.text); };
    for (int e = 1; e < int(titel.size()); ++e) {
        const WkTitelSatz& wk = titel[size_t(e)];
        if (filter.abschnitt && (wk.Abschnitt < filter.vonAbschnitt || wk.Abschnitt > filter.bisAbschnitt)) continue;
        const QString datei = Meet::eventFileName(modus == HubModus::Nachschwimmer ? wkdateien::MeldungN : wkdateien::Meldung, e);
        const RecordFile<Meldesatz> mf(meet.path(datei));
        if (!mf.exists()) continue;
        const auto meldungen = mf.readAll();
        Staffelbeine beine;
        if (modus == HubModus::Staffeln && filter.staffelnOhneTeilnehmer) beine = Staffelbeine(meet, e, wk.Staffelteilnehmer);
        std::vector<Meldungszeile> wkZeilen;
        for (size_t i = 1; i < meldungen.size(); ++i) {
            const Meldesatz& m = meldungen[i];
            bool passt = true;
            switch (modus) {
            case HubModus::ENM:
                passt = std::any_of(m.Wertung.begin(), m.Wertung.end(), [](const MeldeWertung& w) { return w.ENM != 0; });
                break;
            case HubModus::Staffeln: passt = wk.Staffelteilnehmer > 0; break;
            case HubModus::Abmeldungen: passt = char(m.Status) == ' '; break;
            default: break;
            }
            if (!passt || m.Name == 0) continue;
            const Namensatz& p = namen.satz(m.Name);
            if (p.Verein != filter.verein) continue;
            if (modus == HubModus::Staffeln && filter.staffelnOhneTeilnehmer) {
                // A relay without member records still lacks every member.
                const std::vector<Staffelsatz> mitglieder = beine.von(m);
                bool offen = mitglieder.empty();
                for (const Staffelsatz& s : mitglieder) offen = offen || istPlatzhalter(namen.satz(s.Name));
                if (char(m.Status) != ' ' || !offen) continue;
            }
            if (modus == HubModus::Abweisungen) {
                const QString key = abweisungsSchluessel(verein, p, wk);
                if (std::any_of(abweisungen.begin(), abweisungen.end(), [&](const QString& r) { return r.contains(key); }))
                    continue;
            }
            Meldungszeile z;
            z.text = p.Familienname.text() + u'\t' + p.Vorname.text() + u'\t' + p.Jahrgang.text() + u'\t' +
                     wk.WkNrAlpha.trimmed().rightJustified(4, u' ') + u'\t' +
                     QString::number(int(wk.Abschnitt)).rightJustified(3, u' ') + u'\t' + dreistellig(e) + u'\t' +
                     QString::number(i);
            z.wk = e;
            z.nr = int(i);
            z.gelesen = m;
            z.person = p;
            wkZeilen.push_back(std::move(z));
        }
        std::stable_sort(wkZeilen.begin(), wkZeilen.end(), kleiner);
        liste.insert(liste.end(), wkZeilen.begin(), wkZeilen.end());
    }
    if (sortiert) std::stable_sort(liste.begin(), liste.end(), kleiner);
    return liste;
}

QStringList SetzeMeldungsliste(Meet& meet, HubModus modus, const ListenFilter& filter) {
    QStringList out;
    for (const Meldungszeile& z : meldungszeilen(meet, modus, filter)) out << z.text;
    return out;
}

QStringList leereListeText(HubModus modus) {
    switch (modus) {
    case HubModus::Abmeldungen:
    case HubModus::Abweisungen:
        return {QStringLiteral("Dieser Verein hat keine Meldungen abgegeben"),
                QStringLiteral("bzw. alle gemeldeten Aktiven (Mannschaften)"), QStringLiteral("sind bereits angetreten !")};
    case HubModus::Nachschwimmer: return {QStringLiteral("Für diesen Verein sind keine Nachschwimmer vorhanden !")};
    case HubModus::ENM:
        return {QStringLiteral("Für diesen Verein sind keine"), QStringLiteral("ENM-pflichtigen Meldungen bekannt !")};
    case HubModus::Staffeln:
        return {QStringLiteral("Für diesen Verein sind keine"), QStringLiteral("Staffel-Meldungen bekannt !")};
    default: return {QStringLiteral("Dieser Verein hat keine Meldungen abgegeben !")};
    }
}

namespace {

// "Anna Zeller, WK 2": who and where a refused line stands, as the list showed it.
QString zeilenName(const Meldungszeile& z) {
    return TrimBlanks(z.person.Vorname.text()) + u' ' + TrimBlanks(z.person.Familienname.text()) +
           QStringLiteral(", WK ") + TrimBlanks(z.text.section(u'\t', 3, 3));
}

// The entry of a line written over the record as the list showed it, with its swimmer
// as the owner: a slot that holds another entry now (the shown one deleted and the
// slot given to a late entry), or a person record that is another person now, is
// refused. `neu` equal to the shown record writes nothing and only checks that.
Rueckschrieb schreibeUeberZeile(const Meet& meet, const Meldungszeile& z, Meldesatz neu) {
    Meldesatz gelesen = z.gelesen;
    const auto namen = meet.namenDatei();
    return schreibeUeberGelesenes(eignerPerson(namen, z.gelesen.Name, recordBytes(z.person)), meet.meldungDatei(), z.nr,
                                  gelesen, neu, aufbauMeldesatz());
}

// The refused lines named; the note of the rest only after all went through.
void meldeAbgewiesene(const QString& kopf, const QStringList& abgewiesen, qsizetype anzahl, const QString& nachsatz) {
    QString text = textSatzInzwischenGeaendert(kopf + u'\n' + abgewiesen.join(u'\n'));
    if (abgewiesen.size() < anzahl && !nachsatz.isEmpty()) text += QStringLiteral("\n\n") + nachsatz;
    zeigeFehler(text);
}

} // namespace

void trageAbmeldungenEin(Meet& meet, const std::vector<Meldungszeile>& zeilen) {
    QStringList abgewiesen;
    for (const Meldungszeile& z : zeilen) {
        meet.AssignEventFiles(z.wk);
        Meldesatz m = z.gelesen;
        m.Status = 'Z';
        // Only the status is this change: times saved meanwhile stay.
        if (schreibeUeberZeile(meet, z, m) == Rueckschrieb::Abgewiesen) {
            abgewiesen << zeilenName(z);
            continue;
        }
        setzeProtokollSperre(meet, z.wk, 1);
    }
    const QString sortieren =
        QStringLiteral("Vor dem Sortieren des Meldeergebnisses  m u s s\nerst die Meldungsliste neu sortiert werden !");
    // A refused withdrawal is named, never followed by the note that all were made.
    if (!abgewiesen.isEmpty()) {
        meldeAbgewiesene(QStringLiteral("Nicht abgemeldet:"), abgewiesen, qsizetype(zeilen.size()), sortieren);
        return;
    }
    ZeigeMeldung(QStringLiteral("Die Abmeldungen wurden eingearbeitet.\n\n") + sortieren, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK,
                 false);
}

bool trageAbweisungenEin(Meet& meet, const std::vector<Meldungszeile>& zeilen, const QString& grund) {
    const auto rf = rankingFehlerDatei(meet);
    // The reason stands last in the line of 170 characters: it must fit whole behind
    // every entry's fields, before the first is recorded.
    std::vector<QStringList> felder;
    int platz = kRankingFehlerLaenge;
    QString engste;
    for (const Meldungszeile& z : zeilen) {
        const Namensatz& p = z.person;
        const Vereinssatz v = meet.vereineDatei().read(p.Verein);
        const WkTitelSatz wk = meet.wkTitelDatei().read(z.wk);
        felder.push_back({v.Langname.text(), v.SGSchluessel.text(),
                          p.Familienname.trimmed() + QStringLiteral(", ") + p.Vorname.trimmed(), wk.WkNrAlpha.text(),
                          wk.Name.text(), QString()});
        if (const int hier = platzFuerLetztesFeld(felder.back()); hier < platz) {
            platz = hier;
            engste = zeilenName(z);
        }
    }
    if (TrimBlanks(grund).size() > platz) {
        zeigeFehler(QStringLiteral("Der Abweisungsgrund ist zu lang !\n\nBei \"%1\" nimmt die Liste der abzuweisenden "
                                   "Meldungen höchstens %2 Zeichen des Grundes auf.")
                        .arg(engste)
                        .arg(std::max(platz, 0)));
        return false;
    }
    QStringList abgewiesen;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const Meldungszeile& z = zeilen[i];
        meet.AssignEventFiles(z.wk);
        // The rejection names the entry shown: a slot that holds another one now is not recorded.
        if (schreibeUeberZeile(meet, z, z.gelesen) == Rueckschrieb::Abgewiesen) {
            abgewiesen << zeilenName(z);
            continue;
        }
        RankingFehlerSatz r;
        r.set(rankingFehlerText(felder[i] + QStringList{grund}));
        rf.append(r);
    }
    if (!abgewiesen.isEmpty()) {
        meldeAbgewiesene(QStringLiteral("Nicht als abgewiesen gespeichert:"), abgewiesen, qsizetype(zeilen.size()),
                         QStringLiteral("Die übrigen abzuweisenden Meldungen wurden gespeichert."));
        return true;
    }
    ZeigeMeldung(QStringLiteral("Die abzuweisenden Meldungen wurden gespeichert."), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK,
                 false);
    return true;
}

Laufplatz sucheLaufplatz(const Meet& meet, int entry) {
    Laufplatz lp;
    const auto idx = meet.meldeergDatei();
    if (!idx.exists()) return lp;
    const auto alle = idx.readAll();
    const int bahnen = std::max<int>(1, GetLaneCount(meet));
    if (alle.empty()) return lp;
    const bool buchstaben = alle[0] == 1;
    // Letters count back from the last heat: a last heat cut short is the file's error.
    const int laeufe = ganzeLaeufe(alle, bahnen, idx.path());
    for (size_t k = 1; k < alle.size(); ++k) {
        if (alle[k] != entry) continue;
        lp.gesetzt = true;
        lp.lauf = int((k - 1) / size_t(bahnen)) + 1;
        lp.position = int(k) - bahnen * (lp.lauf - 1);
        const QString bahn = meet.puffer().wk.Doppelbelegung
                                 ? QString::number(ToDisplayedLane(meet, (lp.position + 1) / 2)) +
                                       (lp.position % 2 ? QStringLiteral("a") : QStringLiteral("b"))
                                 : QString::number(ToDisplayedLane(meet, lp.position));
        const QString lauf = buchstaben && laeufe - lp.lauf < 26 ? QString(QChar(65 + laeufe - lp.lauf))
                                                                : QString::number(lp.lauf);
        lp.text = (QStringLiteral("  Lauf ") + lauf + QStringLiteral("  Bahn ") + bahn).left(30);
        break;
    }
    return lp;
}

bool bereiteKorrekturVor(Meet& meet, HubModus modus, const QString& zeile, Korrekturvorgang& v) {
    const int e = zeilenWettkampf(zeile);
    const int nr = zeilenMeldung(zeile);
    v.event = e;
    meet.AssignEventFiles(e);
    meet.puffer().wk = meet.wkTitelDatei().read(e);
    const WkTitelSatz& wk = meet.puffer().wk;
    const int n = wk.Staffelteilnehmer;
    // A swim-off entry stands in no heat of the start list: its correction does not
    // depend on that file.
    Laufplatz lp = modus == HubModus::Nachschwimmer ? Laufplatz{} : sucheLaufplatz(meet, nr);
    if (modus == HubModus::Nachschwimmer)
        meet.bindMeldungDatei(meet.path(Meet::eventFileName(wkdateien::MeldungN, e)));

    Meldesatz m = meet.meldungDatei().read(nr);
    Meldesatz gelesen = m;
    const auto staffel = meet.staffelDatei();
    std::vector<Staffelsatz> stf{staffel.exists() && staffel.count() > 0 ? staffel.read(0) : staffelVorlage()};
    // A relay without member records starts from empty ones (the file's template).
    std::vector<Staffelsatz> beine = liesStaffelbeine(staffel, m, n);
    if (beine.empty()) beine.assign(size_t(std::max(n, 0)), stf.front());
    v.beine = beine;
    stf.insert(stf.end(), beine.begin(), beine.end());
    const QByteArray inhalt = RecordFile<Staffelsatz>::join(stf);
    const bool gesperrt = lp.gesetzt ? !v.sperre.nimmLauf(e, lp.lauf, inhalt) : !v.sperre.nimmFrei(inhalt);
    if (gesperrt) {
        ZeigeMeldung(kMeldungGesperrt, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }

    // Empty times become the zero time for good, also when the correction is cancelled.
    const QString leer = QStringLiteral("  :  ,  ");
    bool geaendert = false;
    auto null = [&](ZeitText& z) {
        if (z.text() == leer) {
            z.set(kNullZeit);
            geaendert = true;
        }
    };
    null(m.Meldezeit);
    null(m.Endzeit);
    for (auto& z : m.ZZeit) null(z);
    if (geaendert &&
        schreibeUeberGelesenes(meet.meldungDatei(), nr, gelesen, m, aufbauMeldesatz(), &gelesen) == Rueckschrieb::Abgewiesen)
        m = gelesen;  // another station's times stand there now: the correction starts from them
    v.gelesen = m;
    meet.puffer().meldung = m;

    const auto texte = meet.meldtextDatei();
    const Meldetextsatz text = m.TextAngaben > 0 ? texte.read(m.TextAngaben) : meldetextVorlage();
    v.vorher = korrektursatzAus(m, text);
    const RecordFile<Korrektursatz> oad(v.sperre.pfad(QStringLiteral("OAD")));
    oad.replaceAllMitRecht(schreibrechtArbeitskopie(meet, oad.path()), {v.vorher});

    v.titel = (modus == HubModus::Nachschwimmer ? QStringLiteral("Korrektur der Nachschwimmer    ( WK ")
                                                : QStringLiteral("Korrektur der Meldung    ( WK ")) +
              GetEventNumberText(meet, e) + (modus == HubModus::Nachschwimmer ? QString() : lp.text) +
              QStringLiteral("    \"") + wk.Name.trimmed() + ausuebungsZusatz(wk.Ausuebung) + QStringLiteral("\"  )");
    return true;
}

bool KorrigiereMeldung(Meet& meet, HubModus modus, const QString& zeile, const KorrekturAnzeige& zeigeDialog) {
    Korrekturvorgang v(meet);
    if (!bereiteKorrekturVor(meet, modus, zeile, v)) return false;
    std::optional<Stammfelder> stamm;
    bool geschrieben = false;
    if (zeigeDialog(v, stamm)) {
        KorrekturErgebnis e;
        e.vorher = v.vorher;
        e.gelesen = v.gelesen;
        e.beineGelesen = v.beine;
        e.nachher = RecordFile<Korrektursatz>(v.sperre.pfad(QStringLiteral("OAD"))).read(0);
        const auto stf = RecordFile<Staffelsatz>(v.sperre.pfad(QStringLiteral("STF"))).readAll();
        for (size_t i = 1; i < stf.size() && int(i) <= meet.puffer().wk.Staffelteilnehmer; ++i) e.beine.push_back(stf[i]);
        e.stamm = stamm;
        e.nachschwimmer = modus == HubModus::Nachschwimmer;
        geschrieben = wendeKorrekturAn(meet, v.event, e);
    }
    v.sperre.gibFrei();
    if (modus == HubModus::Nachschwimmer) {
        // Under its lock: a swim-off another station enters meanwhile keeps the file.
        entferneUnterSatzsperre(meet.meldungDatei(), nurLeereMeldungen);
    }
    return geschrieben;
}

bool trageStaffelteilnehmerEin(Meet& meet, Korrekturvorgang& v, const StaffelAnzeige& zeige) {
    const RecordFile<Staffelsatz> stf(v.sperre.pfad(QStringLiteral("STF")));
    const RecordFile<Staffelsatz> opt(v.sperre.pfad(QStringLiteral("OPT")));
    // The heat lock's work copies in TEMP, this station's own.
    opt.replaceAllMitRecht(schreibrechtArbeitskopie(meet, opt.path()), stf.readAll());
    const Meldesatz& m = meet.puffer().meldung;
    const Namensatz staffel = meet.namenDatei().read(v.vorher.Name);
    const Vereinssatz verein = meet.vereineDatei().read(staffel.Verein);
    StaffelKopf kopf;
    kopf.titel = staffel.Familienname.text().left(25);
    kopf.vereinsname = (verein.Bezeichnung.text() + verein.SGSchluessel.text()).left(25);
    kopf.endzeit = m.Endzeit.text() + u'+';   // names only
    kopf.vereinNr = staffel.Verein;
    kopf.anzahl = meet.puffer().wk.Staffelteilnehmer;
    kopf.arbeitsdatei = opt.path();
    kopf.staffelJahrgang = staffel.Jahrgang.text();
    const std::optional<int> wertung = zeige(kopf);
    if (!wertung) return false;
    if (*wertung >= 1 && *wertung <= kMaxWertungen) {
        const int konserve = meet.puffer().wk.wertung(*wertung).KonservenNr;
        // A template beyond Wertung.Dat is the file's error, before anything is written.
        if (konserve >= 0) {
            const Wertungskonservensatz& t = satzNachgelesen<Wertungskonservensatz>(konserve, meet.wertungDatei().path());
            const QString alt = t.alt.text();
            if (!StaffelJahrgangStimmt(staffel.Jahrgang.text(), alt, t.jung.text()))
                PasseStaffelJahrgangAn(meet, v.sperre.pfad(QStringLiteral("OAD")),
                                       alt == QStringLiteral("u.ä.") ? QStringLiteral("1900") : alt);
        }
    }
    stf.replaceAllMitRecht(schreibrechtArbeitskopie(meet, stf.path()), opt.readAll());
    return true;
}

int PasseStaffelJahrgangAn(Meet& meet, const QString& oadPfad, const QString& jahr) {
    const RecordFile<Korrektursatz> oad(oadPfad);
    Korrektursatz k = oad.read(0);
    const int nr = staffelnameMitJahrgang(meet, k.Name, jahr);
    if (nr < 0) return -1;
    k.Name = uint16_t(nr);
    oad.replaceAllMitRecht(schreibrechtArbeitskopie(meet, oad.path()), {k});
    return nr;
}

} // namespace wellar
