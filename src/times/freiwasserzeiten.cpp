#include "freiwasserzeiten.h"

#include "entries/meldungseingabe.h"
#include "hinweis.h"
#include "laufuebersicht.h"
#include "meldungsbestand.h"
#include "paths.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wktitel.h"
#include "zeiten.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace wellar {

namespace {

QString angezeigt(const QString& gespeichert) { return FormatTimeForOutput(gespeichert, Zeitform::Stunden, true); }

int alsZahl(const QString& s, bool& ok) {
    const QString t = s.trimmed();
    ok = !t.isEmpty();
    for (QChar c : t)
        if (!c.isDigit()) ok = false;
    return ok ? t.toInt() : 0;
}

QString textNichtMonoton() {
    return QStringLiteral("Die Zwischenzeiten dieser Staffel\nsind nicht streng monoton steigend !\n\n"
                          "Die soeben eingegebene Zeit\nwird  N I C H T  akzeptiert !");
}

bool vorher(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

// The files of one event, read once per list refill.
struct Eventdaten {
    WkTitelSatz wk{};
    Satzliste<Meldesatz> meldungen;
    Staffelbeine staffel;
};

} // namespace

QString freiwasserStatusText(char status) {
    switch (status) {
    case 'B': return QStringLiteral("Abbruch durch WK-Leitung");
    case 'D': return QStringLiteral("disqualifiziert");
    case 'F': return QStringLiteral("aufgegeben");
    case 'N': return QStringLiteral("nicht am Start");
    case 'U': return QStringLiteral("Zeit überschritten");
    case 'Z': return QStringLiteral("abgemeldet");
    case 'k': return QStringLiteral("außer Konkurrenz");
    default: return QString();
    }
}

QString freiwasserZeile(const QString& nr, const QString& text, int wk, int satz, int leg) {
    return u'\t' + nr + u'\t' + text + QStringLiteral("\t#") + QString::number(wk) + u'-' + QString::number(satz) + u'*' +
           QString::number(leg);
}

bool zerlegeFreiwasserZeile(const QString& zeile, QString& nr, QString& text, int& wk, int& satz, int& leg) {
    const QStringList t = zeile.split(u'\t');
    if (t.size() < 4) return false;
    nr = t.at(1);
    text = t.at(2);
    const QString rest = t.at(3);
    const int raute = rest.indexOf(u'#'), strich = rest.indexOf(u'-'), stern = rest.indexOf(u'*');
    if (raute < 0 || strich < raute || stern < strich) return false;
    wk = rest.mid(raute + 1, strich - raute - 1).trimmed().toInt();
    satz = rest.mid(strich + 1, stern - strich - 1).trimmed().toInt();
    leg = rest.mid(stern + 1).trimmed().toInt();
    return true;
}

FreiwasserListen fuelleFreiwasserListen(Meet& meet, int von, int bis) {
    FreiwasserListen l;
    legeStartnummernDateiAn(meet);
    const std::vector<Startnummernsatz> starts = meet.startNrDatei().readAll();
    std::map<int, Eventdaten> events;
    for (size_t i = 1; i < starts.size(); ++i) {
        const Startnummernsatz& s = starts[i];
        const int wk = s.WK;
        if (wk < von || wk > bis || wk < 1) continue;
        auto it = events.find(wk);
        if (it == events.end()) {
            Eventdaten d;
            d.wk = meet.wkTitelDatei().read(wk);
            d.meldungen = Satzliste<Meldesatz>(meet.eventFile<Meldesatz>(wkdateien::Meldung, wk));
            d.staffel = Staffelbeine(meet, wk, d.wk.Staffelteilnehmer);
            it = events.emplace(wk, std::move(d)).first;
        }
        const Eventdaten& d = it->second;
        if (s.Satz < 1) continue;
        const Meldesatz& m = d.meldungen.satz(s.Satz);
        const char st = char(m.Status);
        QString text;
        if (s.Staffelpos > 0) {
            // A relay without member records has no leg times yet.
            const Staffelsatz* bein = d.staffel.bein(m, s.Staffelpos);
            const QString zeit = bein ? angezeigt(bein->Zeiten[0].text()) : kFreiwasserNullzeit;
            text = st == 'A' || zeit != kFreiwasserNullzeit ? zeit : freiwasserStatusText(st);
        } else {
            text = st == 'A' ? angezeigt(m.Endzeit.text()) : freiwasserStatusText(st);
        }
        const QString zeile = freiwasserZeile(s.Nr.text(), text, wk, s.Satz, s.Staffelpos);
        (st == ' ' || st == 'A' ? l.haupt : l.sonstige) << zeile;
    }
    l.haupt = sortiereStarterliste(l.haupt, 'S');
    l.sonstige = sortiereSonstige(l.sonstige, 'N');
    return l;
}

namespace {

QStringList sortiere(const QStringList& zeilen, bool nachNummer, bool steigend) {
    QStringList num, alpha;
    for (const QString& z : zeilen) {
        const QStringList t = z.split(u'\t');
        if (t.size() < 4) continue;
        const QString nr = t.at(1), text = t.at(2), rest = t.mid(3).join(u'\t');
        if (nachNummer) {
            bool ok = false;
            alsZahl(nr, ok);
            if (ok) num << nr.trimmed().rightJustified(6, u' ') + u'\t' + text + u'\t' + rest;
            else alpha << z;
        } else {
            num << u'\t' + text + u'\t' + nr + u'\t' + rest;
        }
    }
    std::stable_sort(num.begin(), num.end(), vorher);
    std::stable_sort(alpha.begin(), alpha.end(), vorher);
    QStringList out;
    if (nachNummer) {
        auto zurueck = [](const QString& k) { return u'\t' + k.trimmed(); };
        if (steigend) {
            for (const QString& k : num) out << zurueck(k);
            out << alpha;
        } else {
            for (auto it = alpha.rbegin(); it != alpha.rend(); ++it) out << *it;
            for (auto it = num.rbegin(); it != num.rend(); ++it) out << zurueck(*it);
        }
    } else {
        auto zurueck = [](const QString& k) {
            const QStringList t = k.split(u'\t');
            return u'\t' + t.value(2) + u'\t' + t.value(1) + u'\t' + t.mid(3).join(u'\t');
        };
        if (steigend)
            for (const QString& k : num) out << zurueck(k);
        else
            for (auto it = num.rbegin(); it != num.rend(); ++it) out << zurueck(*it);
    }
    return out;
}

} // namespace

QStringList sortiereStarterliste(const QStringList& zeilen, char art) {
    return sortiere(zeilen, art == 'S' || art == 's', art == 'S' || art == 'E');
}

QStringList sortiereSonstige(const QStringList& zeilen, char art) {
    return sortiere(zeilen, art == 'N' || art == 'n', art == 'N' || art == 'S');
}

std::optional<Startnummer> loeseStartnummer(Meet& meet, const QStringList& haupt, const QString& nr, int nurWk) {
    for (int i = 0; i < haupt.size(); ++i) {
        QString n, text;
        int wk = 0, satz = 0, leg = 0;
        if (!zerlegeFreiwasserZeile(haupt.at(i), n, text, wk, satz, leg)) continue;
        if (n != nr) continue;
        if (nurWk > 0 && wk != nurWk) continue;
        meet.AssignEventFiles(wk);
        const WkTitelSatz t = meet.wkTitelDatei().read(wk);
        meet.puffer().wk = t;
        const auto mDatei = meet.meldungDatei();
        if (satz < 1 || satz >= mDatei.count()) return std::nullopt;
        const Meldesatz m = mDatei.read(satz);
        meet.puffer().meldung = m;
        Startnummer s;
        s.zeile = i;
        s.nr = n;
        s.wk = wk;
        s.satz = satz;
        s.staffelteilnehmer = t.Staffelteilnehmer;
        s.gelesen = m;
        if (t.Staffelteilnehmer > 0) {
            s.leg = leg < 1 || leg > int(t.Staffelteilnehmer) ? int(t.Staffelteilnehmer) : leg;
            // A relay without member records has nowhere to take a leg's time.
            s.beine = liesStaffelbeine(meet.staffelDatei(), m, t.Staffelteilnehmer);
            if (s.beine.empty()) return std::nullopt;
            s.zeit = angezeigt(s.beine[size_t(s.leg - 1)].Zeiten[0].text());
        } else {
            s.leg = leg;
            s.zeit = angezeigt(m.Endzeit.text());
        }
        return s;
    }
    return std::nullopt;
}

bool pruefeStaffelMonotonie(const std::vector<Staffelsatz>& beine) {
    QString letzte = kFreiwasserNullzeit;
    for (const Staffelsatz& b : beine) {
        const QString t = angezeigt(b.Zeiten[0].text()).left(12);
        if (t == kFreiwasserNullzeit) continue;
        if (!(t > letzte)) return false;
        letzte = t;
    }
    return true;
}

std::optional<QString> weiseFreiwasserzeitZu(Meet& meet, Startnummer& s, const QString& zeit) {
    if (zeit.left(11) == kFreiwasserNullzeit || TimeTextToSeconds(zeit, Zeitform::Stunden) == 0) {
        ZeigeMeldung(QStringLiteral("Die Endzeit ist ungültig !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return std::nullopt;
    }
    const QString neu = FormatTimeForStorage(zeit, Zeitform::Stunden);
    meet.AssignEventFiles(s.wk);
    const auto mDatei = meet.meldungDatei();
    // The entry and a relay's legs as the start number was resolved, written only where
    // the other station did not change the same field meanwhile (a disqualification, a
    // leg's time stays), the entry and the leg in one step: a refused final time leaves
    // the leg's time unwritten too.
    Staffelmeldung gelesen{s.gelesen, s.staffelteilnehmer > 0 ? s.beine : std::vector<Staffelsatz>{}};
    Staffelmeldung neuer = gelesen;
    Meldesatz& m = neuer.meldung;
    // The order of the legs' times is checked again on the legs as they are when the
    // time is written: a leg time another station saved meanwhile counts.
    bool nichtMonoton = false;
    bool neueZeit = true;  // false: the time shown before goes back, nothing to check
    const auto monoton = [&](const std::vector<Staffelsatz>& beine) {
        nichtMonoton = neueZeit && !pruefeStaffelMonotonie(beine);
        return !nichtMonoton;
    };
    const auto schreibe = [&](const QString& gezeigt) {
        if (schreibeStaffelmeldungUeberGelesenes(meet, mDatei, s.wk, s.satz, meet.staffelDatei(), gelesen, neuer,
                                                 s.staffelteilnehmer > 0 ? StaffelbeinPruefung(monoton)
                                                                         : StaffelbeinPruefung()) != Rueckschrieb::Abgewiesen) {
            s.gelesen = m;
            s.beine = neuer.beine;
            return true;
        }
        if (nichtMonoton) {
            ZeigeMeldung(textNichtMonoton(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return false;
        }
        ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Start-Nr. ") + s.nr + QStringLiteral(":   ") + gezeigt), 1, 1,
                     skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    };
    // Every writer of times marks the protocol out of date.
    setzeProtokollSperre(meet, s.wk, 1);
    QString gespeichert = neu;
    if (s.staffelteilnehmer > 0) {
        std::vector<Staffelsatz>& beine = neuer.beine;
        if (s.leg < 1 || s.leg > int(beine.size()))
            throw MeetIoError(meet.staffelDatei().path(), QStringLiteral("Die Staffelschwimmer dieser Meldung fehlen."));
        Staffelsatz& b = beine[size_t(s.leg - 1)];
        b.Zeiten[0].set(neu);
        if (!pruefeStaffelMonotonie(beine)) {
            ZeigeMeldung(textNichtMonoton(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            gespeichert = FormatTimeForStorage(s.zeit, Zeitform::Stunden);
            neueZeit = false;
            b.Zeiten[0].set(gespeichert);
        }
        if (s.leg == s.staffelteilnehmer) {
            m.Endzeit.set(gespeichert);
            m.Status = 'A';
        }
        if (!schreibe(angezeigt(gespeichert))) return std::nullopt;
    } else {
        m.Endzeit.set(neu);
        m.Status = 'A';
        if (!schreibe(angezeigt(neu))) return std::nullopt;
    }
    return freiwasserZeile(s.nr, angezeigt(gespeichert), s.wk, s.satz, s.leg);
}

void PruneStartNumberFile(Meet& meet) {
    if (!meet.titelSatz().Freiwasser) return;
    legeStartnummernDateiAn(meet);
    std::map<int, std::vector<Meldesatz>> meldungen;
    const auto gueltig = [&](const Startnummernsatz& s) {
        auto it = meldungen.find(s.WK);
        if (it == meldungen.end()) {
            const auto f = meet.eventFile<Meldesatz>(wkdateien::Meldung, s.WK);
            if (s.WK < 1 || !f.exists()) throw MeetIoError(f.path(), QStringLiteral("Datei nicht gefunden"));
            it = meldungen.emplace(int(s.WK), f.readAll()).first;
        }
        const auto& m = it->second;
        return s.Satz >= 1 && s.Satz < int(m.size()) && m[size_t(s.Satz)].Name != 0;
    };
    // The file replaced under its lock, built from it as it is then: a number another
    // station gives meanwhile waits and stays.
    entferneSaetze(
        meet.startNrDatei(),
        [&](const Startnummernsatz& s, qint64 nr) { return nr > 0 && (nr > 32767 || !gueltig(s)); });
}

// ------------------------------------------------------------------ import

QString LiesCsvFeld(int n, const QString& zeile) {
    QString rest = zeile;
    for (int i = 1; i < n; ++i) {
        const int k = rest.indexOf(u';');
        if (k < 0) break;
        rest = rest.mid(k + 1);
    }
    const int k = rest.indexOf(u';');
    if (k >= 0) rest = rest.left(k);
    if (rest.size() > 1 && rest.startsWith(u'"') && rest.endsWith(u'"')) rest = rest.mid(1, rest.size() - 2);
    return TrimBlanks(rest);
}

QString bereinigeWkFeld(const QString& feld) {
    QString f = feld;
    while (f.startsWith(u'"')) f.remove(0, 1);
    while (f.endsWith(u'"')) f.chop(1);
    if (f.contains(u'~')) f = f.left(f.indexOf(u'~'));
    if (f.contains(u'_')) f = f.left(f.indexOf(u'_'));
    return TrimBlanks(f).rightJustified(4, u' ');
}

std::optional<QString> bereiteImportzeitVor(const QString& feld) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):([0-5]\\d):([0-5]\\d)[,.](\\d\\d)$"));
    const QString t = feld.trimmed();
    const auto treffer = form.match(t);
    if (!treffer.hasMatch()) return std::nullopt;
    QString z = t;
    if (z.size() >= 3 && z.at(z.size() - 3) == u'.') z[z.size() - 3] = u',';
    while (z.indexOf(u':') < 2) z.prepend(u' ');
    return z;
}

int importiereFreiwasserzeiten(Meet& meet, const QString& pfad, const FreiwasserImport& opt, QStringList& haupt) {
    QFile f(resolvePath(pfad));
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    const QByteArray roh = f.readAll();
    f.close();
    const QList<QByteArray> zeilen = roh.split('\n');

    // First every line is checked; the bad ones are shown once together, and
    // nothing is written before the user has seen them.
    struct Zuweisung {
        Startnummer s;
        QString zeit;
    };
    std::vector<Zuweisung> gut;
    QStringList schlecht;
    for (int z = 1; z < zeilen.size(); ++z) {
        QByteArray b = zeilen.at(z);
        if (b.endsWith('\r')) b.chop(1);
        const QString zeile = fromCp1252(b);
        if (zeile.trimmed().isEmpty()) continue;
        const QString wkText = bereinigeWkFeld(LiesCsvFeld(opt.spalteWk, zeile));
        int pos = -1;
        for (int i = 0; i < meet.listeWkFolge.size(); ++i)
            if (QString::compare(meet.listeWkFolge.at(i).rightJustified(4, u' '), wkText, Qt::CaseInsensitive) == 0) {
                pos = i;
                break;
            }
        const QString nr = LiesCsvFeld(opt.spalteNr, zeile).toUpper();
        const QString vor = QStringLiteral("Zeile %1, Start-Nr. %2:   ").arg(z + 1).arg(nr);
        // Lines of other events of the meet belong to another import; a line naming no
        // event of the meet would lose its time without a word.
        if (pos < 0) {
            schlecht << vor + QStringLiteral("Wk-Nr. \"%1\" gibt es in dieser Veranstaltung nicht").arg(wkText.trimmed());
            continue;
        }
        if (pos < opt.vonPos || pos > opt.bisPos) continue;
        const int wk = pos + 1;
        const std::optional<Startnummer> s = loeseStartnummer(meet, haupt, nr, wk);
        if (!s) {
            schlecht << vor + QStringLiteral("Start-Nr. nicht gefunden");
            continue;
        }
        const QString zeitFeld = LiesCsvFeld(opt.spalteZeit, zeile);
        const std::optional<QString> zeit = bereiteImportzeitVor(zeitFeld);
        // Only h:mm:ss,hh (or with a decimal point) can be stored as an hour time.
        if (!zeit) {
            schlecht << vor + QStringLiteral("\"%1\" ist keine Zeit der Form Stunden:Minuten:Sekunden,Hundertstel").arg(zeitFeld);
            continue;
        }
        if (TimeTextToSeconds(*zeit, Zeitform::Stunden) == 0) {
            schlecht << vor + QStringLiteral("die Endzeit ist ungültig");
            continue;
        }
        gut.push_back({*s, *zeit});
    }

    if (!schlecht.isEmpty()) {
        constexpr int kGezeigt = 10;
        QString liste = schlecht.mid(0, kGezeigt).join(u'\n');
        if (schlecht.size() > kGezeigt)
            liste += QStringLiteral("\n... und %1 weitere Zeilen").arg(schlecht.size() - kGezeigt);
        const QString kopf = QStringLiteral("%1 Zeilen der Datei können nicht verarbeitet werden:\n\n").arg(schlecht.size());
        // Mostly bad lines mean a wrong column or file: nothing is written.
        if (schlecht.size() >= int(gut.size())) {
            ZeigeMeldung(kopf + liste + QStringLiteral("\n\nEs wurden keine Endzeiten übernommen.\nBitte prüfen Sie die Datei "
                                                    "und die gewählten Spalten."),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return 0;
        }
        if (ZeigeMeldung(kopf + liste + QStringLiteral("\n\nSollen die übrigen %1 Endzeiten übernommen werden ?").arg(gut.size()), 2,
                         2, skJa, skNein, 0, 0, 'W', 3, mrNein, true) != mrJa)
            return 0;
    }

    int geschrieben = 0;
    // An entry named twice in the file: the later time goes over the earlier one.
    // A relay's legs likewise, each named on a line of its own.
    std::map<std::pair<int, int>, std::pair<Meldesatz, std::vector<Staffelsatz>>> gespeichert;
    for (Zuweisung& g : gut) {
        const auto schluessel = std::make_pair(g.s.wk, g.s.satz);
        if (const auto it = gespeichert.find(schluessel); it != gespeichert.end()) {
            g.s.gelesen = it->second.first;
            g.s.beine = it->second.second;
        }
        const std::optional<QString> neu = weiseFreiwasserzeitZu(meet, g.s, g.zeit);
        if (!neu) continue;
        gespeichert[schluessel] = {g.s.gelesen, g.s.beine};
        haupt[g.s.zeile] = *neu;
        ++geschrieben;
    }
    if (!schlecht.isEmpty())
        ZeigeMeldung(QStringLiteral("Es wurden %1 Endzeiten übernommen.").arg(geschrieben), 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK,
                     false);
    return geschrieben;
}

} // namespace wellar
