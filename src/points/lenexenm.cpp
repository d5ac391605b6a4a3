#include "lenexenm.h"
#include "platform/systemgrund.h"

#include "entries/meldungsliste.h"
#include "events/wettkampf.h"
#include "hinweis.h"
#include "meetverweise.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "pflichtzeiten.h"
#include "satzzugriff.h"
#include "texte.h"
#include "zeiten.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace wellar {

namespace {

const QString kPasstNicht = QStringLiteral("Dies passt nicht zur aktuellen Veranstaltung !");

int zahl(const QXmlStreamAttributes& a, const char* name) {
    return a.value(QLatin1String(name)).toString().trimmed().toInt();
}

QString jahrOderLeer(const QString& jahr, const char* leer) {
    bool ok = false;
    TrimBlanks(jahr).toInt(&ok);
    return ok ? TrimBlanks(jahr).left(4) : QString::fromLatin1(leer);
}

// Year bounds as 4-character texts: the open ends compare as 1890 and 2110.
QString grenzeJahr(const QString& jahr) {
    if (jahr == QStringLiteral("u.ä.")) return QStringLiteral("1890");
    if (jahr == QStringLiteral("u.j.")) return QStringLiteral("2110");
    return jahr;
}

QString name(const Namensatz& n) { return TrimBlanks(n.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(n.Vorname.text()); }

void melde(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true); }

// Only a swum time proves: "HH:MM:SS.hh" above zero; in a pool meet without hours,
// which its time fields cannot hold. Missing, "NT", empty and 00:00:00.00 prove nothing.
bool gueltigeNachweiszeit(const QString& lenexZeit, bool freiwasser) {
    static const QRegularExpression form(QStringLiteral("^(\\d\\d):\\d\\d:\\d\\d\\.\\d\\d$"));
    const QString t = lenexZeit.trimmed();
    const QRegularExpressionMatch m = form.match(t);
    if (!m.hasMatch() || t == u"00:00:00.00") return false;
    return freiwasser || m.captured(1) == u"00";
}

} // namespace

LenexENMAntwort liesLenexENMAntwort(const QByteArray& xml) {
    LenexENMAntwort a;
    QXmlStreamReader r(xml);
    int athlete = 0, event = 0, entry = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        const QStringView tag = r.name();
        const QXmlStreamAttributes at = r.attributes();
        if (tag == QLatin1String("MEET")) {
            if (at.hasAttribute(QLatin1String("name"))) a.meetName = at.value(QLatin1String("name")).toString();
        } else if (tag == QLatin1String("ATHLETE")) {
            if (at.hasAttribute(QLatin1String("athleteid"))) athlete = zahl(at, "athleteid");
        } else if (tag == QLatin1String("RELAY")) {
            if (at.hasAttribute(QLatin1String("relayid"))) athlete = zahl(at, "relayid");
        } else if (tag == QLatin1String("ENTRY")) {
            if (at.hasAttribute(QLatin1String("eventid"))) event = zahl(at, "eventid");
            if (at.hasAttribute(QLatin1String("entryid"))) entry = zahl(at, "entryid");
        } else if (tag == QLatin1String("MEETINFO")) {
            LenexENMNachweis n;
            n.athleteId = athlete;
            n.eventId = event;
            n.entryId = entry;
            n.datum = at.value(QLatin1String("date")).toString().left(20);
            n.zeit = at.value(QLatin1String("qualificationtime")).toString();
            n.requirements = zahl(at, "requirements");
            n.ranking = n.requirements == 2 ? zahl(at, "ranking") : 0;
            a.nachweise.push_back(n);
        }
    }
    if (r.hasError()) {
        a.fehler = QStringLiteral("Die Datei ist keine lesbare LENEX-Datei.\n\nZeile %1: %2")
                       .arg(r.lineNumber())
                       .arg(systemgrundDeutsch(r.errorString()));
        a.nachweise.clear();
    }
    return a;
}

QString lenexENMZeit(const QString& lenexZeit, bool freiwasser) {
    QString t = lenexZeit.trimmed();
    if (t.size() >= 9) t[8] = QLatin1Char(',');
    if (!freiwasser) {
        QString z = t.mid(3, 8);
        if (z.startsWith(QLatin1Char('0'))) z[0] = QLatin1Char(' ');
        return z;
    }
    if (t.startsWith(QLatin1Char('0'))) t[0] = QLatin1Char(' ');
    try {
        return FormatTimeForStorage(t, Zeitform::Stunden);
    } catch (const ZeitFehler&) {
        return t.left(8);
    }
}

LenexENMErgebnis wendeLenexENMAn(Meet& meet, const LenexENMAntwort& antwort, const LenexENMOptionen& opt,
                                 const std::function<void(int, int)>& fortschritt) {
    LenexENMErgebnis erg;
    const bool freiwasser = meet.puffer().titel.Freiwasser;
    const VeranstaltungOptSatz optionen = meet.optDatei().exists() ? meet.optionenSatz() : meet.optionen();
    const bool negativ = optionen.negativeENMGrenze == 'J';
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const std::vector<Wertungskonservensatz> konserven = meet.wertungDatei().readAll();
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const int letzterWk = int(wks.size()) - 1;
    // A proof of an event WkTitel.Dat lost is that file's error, not a proof left unapplied.
    Verweispruefung(meet).pruefeWettkaempfe();

    // Entries of each event read once, kept while the answer is checked and applied.
    std::map<int, std::vector<Meldesatz>> meldungen;
    // The entries as read: the changed ones are written back over these.
    std::map<int, std::vector<Meldesatz>> gelesenVon;
    std::map<std::pair<int, int>, int> gesetztBei;
    std::map<int, std::set<int>> geaendert;
    auto meldungenVon = [&](int wk) -> std::vector<Meldesatz>& {
        auto it = meldungen.find(wk);
        if (it == meldungen.end()) {
            const auto f = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
            it = meldungen.emplace(wk, f.exists() ? f.readAll() : std::vector<Meldesatz>{}).first;
            gelesenVon[wk] = it->second;
        }
        return it->second;
    };
    auto imZeitraum = [&](const LenexENMNachweis& n) {
        return n.datum >= opt.vonDatum && n.datum <= opt.bisDatum;
    };

    // Check the whole answer first.
    for (const LenexENMNachweis& n : antwort.nachweise) {
        if (!imZeitraum(n)) continue;
        if (n.eventId < 1 || n.eventId > letzterWk) {
            melde(QStringLiteral("In der auszulesenden Datei findet sich :\n\"lfd. WK-Nr. ") + QString::number(n.eventId) +
                  QStringLiteral("\"\n\n") + kPasstNicht);
            erg.abgebrochen = true;
            break;
        }
        if (n.eventId < opt.vonWk || n.eventId > opt.bisWk) continue;
        const std::vector<Meldesatz>& m = meldungenVon(n.eventId);
        // Record 0 is the template of new entries, never an entry.
        if (n.entryId < 1 || n.entryId >= int(m.size())) {
            melde(QStringLiteral("In der auszulesenden Datei findet sich\nbei lfd. WK-Nr. \"") + QString::number(n.eventId) +
                  QStringLiteral("\"\nein zu hoher Melde-Datensatz mit Nr. \"") + QString::number(n.entryId) +
                  QStringLiteral("\"\n") + kPasstNicht);
            erg.abgebrochen = true;
            break;
        }
        if (n.athleteId < 1 || n.athleteId >= int(namen.size())) {
            melde(QStringLiteral("In der auszulesenden Datei findet sich\nein zu hoher Namen-Datensatz mit Nr. \"") +
                  QString::number(n.athleteId) + QStringLiteral("\"\n") + kPasstNicht);
            erg.abgebrochen = true;
            break;
        }
        const int person = m[size_t(n.entryId)].Name;
        if (person != n.athleteId) {
            // An entry naming a swimmer beyond Namen.DAT throws, naming it.
            const QString statt = name(satzAus(namen, person, meet.namenDatei().path()));
            melde(QStringLiteral("In der auszulesenden Datei findet sich\nbei lfd. WK-Nr. \"") + QString::number(n.eventId) +
                  QStringLiteral("\"\nstatt \"") + statt + QStringLiteral("\"\nder Name \"") +
                  name(namen[size_t(n.athleteId)]) + QStringLiteral("\" (Athlete-ID \"") + QString::number(n.athleteId) +
                  QStringLiteral("\")\n") + kPasstNicht);
            erg.abgebrochen = true;
            break;
        }
    }
    if (erg.abgebrochen) {
        ZeigeMeldung(QStringLiteral("Das Einlesen der Datei wurde abgebrochen."), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
        return erg;
    }

    std::vector<Vereinssatz> vereine;
    QStringList abweisungen;
    QStringList ohneZeit;  // proofs not taken: no valid time
    QStringList ohnePflichtzeit;  // categories whose qualifying-time file has no row for the swimmer
    int engsterPlatz = kRankingFehlerLaenge;  // room for an error text that does not fit, at `engste`
    QString engste;
    const int anzahl = int(antwort.nachweise.size());
    int pos = 0;
    for (const LenexENMNachweis& n : antwort.nachweise) {
        if (fortschritt) fortschritt(++pos, anzahl);
        if (!imZeitraum(n) || n.eventId < opt.vonWk || n.eventId > opt.bisWk) continue;
        ++erg.angewendet;
        const WkTitelSatz& wk = wks[size_t(n.eventId)];
        Meldesatz& m = meldungenVon(n.eventId)[size_t(n.entryId)];
        const Namensatz& p = namen[size_t(n.athleteId)];
        const QString jahr = jahrOderLeer(p.Jahrgang.text(), "2101");
        const bool zeitGueltig = gueltigeNachweiszeit(n.zeit, freiwasser);
        const QString beweis = zeitGueltig ? lenexENMZeit(n.zeit, freiwasser) : QString();
        bool aenderung = false;
        if (!zeitGueltig)
            ohneZeit << name(p) + QStringLiteral(", WK ") + TrimBlanks(wk.WkNrAlpha.text()) + QStringLiteral(": \"") + n.zeit +
                            QStringLiteral("\"");
        for (int k = 1; k <= kMaxWertungen && zeitGueltig; ++k) {
            const WkWertung& w = wk.wertung(k);
            const int kn = w.KonservenNr;
            if (kn < 0) continue;
            // A template beyond Wertung.Dat is the file's error, never a proof left unset.
            const Wertungskonservensatz& t = satzAus(konserven, kn, meet.wertungDatei().path());
            if (!t.ENM) continue;
            if (jahr < grenzeJahr(t.alt.text()) || jahr > grenzeJahr(t.jung.text())) continue;
            QString soll = w.ENMZeit.text();
            const int datei = enmDateiNr(w);
            if (datei > 0) {
                QString klasse;
                if (wk.trenneHandicaps > 0 && wk.trenneHandicaps <= 16 && w.HandicapTrennung)
                    klasse = GetHandicapClassName(meet, p.Handicap[wk.trenneHandicaps], true);
                FilterQualifyingTimesBySwimmer(meet, wk.WkNrAlpha.text(), enmDateiText(datei), p.Jahrgang.text(),
                                               QString(QChar::fromLatin1(char(p.Geschlecht))), klasse);
                // A file without a row for this swimmer requires nothing it could name:
                // the proof is not taken, and the closing message names it.
                if (meet.listePflichtzeiten.isEmpty()) {
                    const QString wer = name(p) + QStringLiteral(", WK ") + TrimBlanks(wk.WkNrAlpha.text());
                    if (!ohnePflichtzeit.contains(wer)) ohnePflichtzeit << wer;
                    continue;
                }
                soll = GetQualifyingTimeField(meet, 0, 4);
            }
            const bool erfuellt = w.ENMErreichen ? beweis <= soll : beweis < soll;
            if (!erfuellt) continue;
            if (w.ENMBegrenzung) {
                const bool drin = jahr >= grenzeJahr(w.ENMAlt.text()) && jahr <= grenzeJahr(w.ENMJung.text());
                if (negativ == drin) continue;
            }
            m.Wertung[size_t(k - 1)].Nachweis = 1;
            ++erg.nachweiseGesetzt;
            ++gesetztBei[{n.eventId, n.entryId}];
            aenderung = true;
        }
        if (opt.meldezeitenUeberschreiben && zeitGueltig) {
            m.Meldezeit.set(beweis.left(8));
            aenderung = true;
        }
        if (aenderung) geaendert[n.eventId].insert(n.entryId);
        if (opt.meldungenAbweisen) {
            const int modus = opt.alleRequirements ? 2 : n.requirements;
            QStringList felder;
            if (modus == 0 || modus == 1 || (modus == 2 && n.ranking > opt.rankingGrenze)) {
                if (vereine.empty()) vereine = meet.vereineDatei().readAll();
                // A club beyond Vereine.Dat throws, naming it: no rejection of a blank club.
                const Vereinssatz& verein = satzAus(vereine, int(p.Verein), meet.vereineDatei().path());
                felder << verein.Langname.text() << verein.SGSchluessel.text() << name(p) << wk.WkNrAlpha.text()
                       << wk.Name.text();
                if (modus == 2) {
                    felder << QString::number(n.ranking) << QString::number(opt.rankingGrenze);
                } else {
                    felder << QString();
                    const QString& text = modus == 0 ? opt.fehlertext0 : opt.fehlertext1;
                    // The error text stands last in a line of 170 characters: it must fit whole.
                    if (const int platz = platzFuerLetztesFeld(felder); TrimBlanks(text).size() > platz && platz < engsterPlatz) {
                        engsterPlatz = platz;
                        engste = name(p) + QStringLiteral(", WK ") + TrimBlanks(wk.WkNrAlpha.text());
                    }
                    felder << text;
                }
                abweisungen << rankingFehlerText(felder);
            }
        }
    }
    if (!engste.isEmpty()) {
        melde(QStringLiteral("Der Fehlertext ist zu lang !\n\nBei \"%1\" nimmt die Liste der abzuweisenden Meldungen "
                             "höchstens %2 Zeichen des Fehlertextes auf.")
                  .arg(engste)
                  .arg(std::max(engsterPlatz, 0)));
        ZeigeMeldung(QStringLiteral("Das Einlesen der Datei wurde abgebrochen."), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
        erg.abgebrochen = true;
        return erg;
    }

    // Each changed entry through the write-back door over the entry as the run read it:
    // only the proof marks and entry times set here go over what other stations saved
    // meanwhile; an entry changed in the same field, or given to another swimmer, keeps
    // its state and is named.
    QStringList nichtGespeichert;
    for (const auto& [wkNr, saetze] : geaendert) {
        const auto f = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), wkNr);
        std::vector<Meldesatz>& m = meldungen[wkNr];
        for (int s : saetze) {
            Meldesatz alt = gelesenVon[wkNr][size_t(s)];
            Meldesatz neu = m[size_t(s)];
            if (schreibeUeberGelesenes(f, s, alt, neu, aufbauMeldesatz()) != Rueckschrieb::Abgewiesen) continue;
            erg.nachweiseGesetzt -= gesetztBei[{wkNr, s}];
            const int person = gelesenVon[wkNr][size_t(s)].Name;
            nichtGespeichert << (person > 0 && person < int(namen.size()) ? name(namen[size_t(person)]) : QString::number(s)) +
                                    QStringLiteral(", WK ") + TrimBlanks(wks[size_t(wkNr)].WkNrAlpha.text());
        }
    }
    if (!abweisungen.isEmpty() || opt.alteFehlerlisteLoeschen) {
        const auto f = rankingFehlerDatei(meet);
        std::vector<RankingFehlerSatz> neu;
        for (const QString& t : abweisungen) {
            RankingFehlerSatz s;
            s.set(t);
            neu.push_back(s);
        }
        if (opt.alteFehlerlisteLoeschen) {
            // The old list emptied and the new rejections written in one step under its
            // lock: a note another station stores meanwhile waits and lands behind them.
            f.createIfMissing();
            baueDateiNeu(f, [&](const std::vector<RankingFehlerSatz>&) -> std::optional<std::vector<RankingFehlerSatz>> { return neu; });
        } else {
            // Appended under the lock, after those other stations store meanwhile.
            f.appendAll(neu);
        }
        erg.abweisungen = int(abweisungen.size());
    }
    if (!nichtGespeichert.isEmpty())
        ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + ErsteZeilen(nichtGespeichert, 10)), 1,
                     1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
    erg.ohneZeit = int(ohneZeit.size());
    erg.ohnePflichtzeit = int(ohnePflichtzeit.size());
    if (ohneZeit.isEmpty() && ohnePflichtzeit.isEmpty()) {
        ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich eingelesen."), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    } else {
        QString text = QStringLiteral("Die Datei wurde eingelesen.");
        if (!ohneZeit.isEmpty())
            text += QStringLiteral("\n\n%1 Nachweise ohne gültige Zeit wurden nicht übernommen:\n\n").arg(ohneZeit.size()) +
                    ErsteZeilen(ohneZeit, 10);
        if (!ohnePflichtzeit.isEmpty())
            text += QStringLiteral("\n\nFür %1 Nachweise fand sich keine Pflichtzeit in der Pflichtzeiten-Datei; sie wurden "
                                   "nicht übernommen:\n\n")
                        .arg(ohnePflichtzeit.size()) +
                    ErsteZeilen(ohnePflichtzeit, 10);
        ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
    }
    return erg;
}

} // namespace wellar
