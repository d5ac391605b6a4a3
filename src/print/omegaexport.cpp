#include "omegaexport.h"

#include "meetverweise.h"
#include "startlistendateien.h"
#include "wettkampffolge.h"

#include "hinweis.h"
#include "laufzahl.h"
#include "personen.h"
#include "satzzugriff.h"
#include "texte.h"
#include "wktitel.h"
#include "zwischenstrecken.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cmath>

namespace wellar {

namespace {

class WarteCursor {
public:
    WarteCursor() { if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WarteCursor() { if (qApp) QApplication::restoreOverrideCursor(); }
};

const QString kMeter = QStringLiteral(" m ");

// The title's part before the first " m " (empty without one).
QString distanzText(const QString& titel) {
    const int p = int(titel.indexOf(kMeter));
    return p < 0 ? QString() : titel.left(p);
}

// The title's part after the first " m ", trimmed, at most 40 characters.
QString stilText(const QString& titel) {
    const int p = int(titel.indexOf(kMeter));
    return TrimBlanks(p < 0 ? titel.mid(2) : titel.mid(p + kMeter.size())).left(40);
}

QString links(const QString& t, int n) { return t.leftJustified(n, QLatin1Char(' ')); }
QString rechts(const QString& t, int n) { return t.rightJustified(n, QLatin1Char(' ')); }

QString geschlechtText(const MeldeergebnisOptionen& o, char g) {
    switch (g) {
    case 'M': return o.Omega_Edit_m;
    case 'W': return o.Omega_Edit_w;
    case 'X': return o.Omega_Edit_x;
    default: return QString();
    }
}

int ganzeZahl(const QString& t) {
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

int bahnenDes(const WkTitelSatz& wk) { return std::max(1, int(wk.Bahnen) * (wk.Doppelbelegung ? 2 : 1)); }

int zeitenJeMeldung(const WkTitelSatz& wk) {
    const int z = int(wk.Zwischenzeiten) + 1;
    return wk.Staffelteilnehmer >= 1 ? z * int(wk.Staffelteilnehmer) : z;
}

QString zielOrdner(const MeldeergebnisOptionen& o, int ziel) { return ziel == 2 ? o.omegaOrdner2 : o.omegaOrdner1; }

void erfolg(const QString& ordner) {
    ZeigeMeldung(QStringLiteral("Die Dateien wurden im Ordner\n\n") + OrdnerAnzeige(ordner) +
                     QStringLiteral("\n\nerfolgreich angelegt !"),
                 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
}

struct Stil {
    QString wort;
    QString abk;
};

Stil stilDes(const WkTitelSatz& wk) {
    const QString t = TrimBlanks(stilText(wk.Name.text()).toUpper());
    static const Stil tabelle[] = {{QStringLiteral("FREISTIL"), QStringLiteral("FR")},
                                   {QStringLiteral("BRUST"), QStringLiteral("BR")},
                                   {QStringLiteral("RÜCKEN"), QStringLiteral("BA")},
                                   {QStringLiteral("SCHMETTERLING"), QStringLiteral("BU")},
                                   {QStringLiteral("LAGEN"), QStringLiteral("ME")}};
    for (const Stil& s : tabelle)
        if (t.contains(s.wort)) return s;
    return {QStringLiteral("SONSTIGES"), QStringLiteral("XX")};
}

// Adds an entry unless an equal one (ignoring case) is there; its position.
int eintragen(QStringList& liste, const QString& eintrag) {
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i].compare(eintrag, Qt::CaseInsensitive) == 0) return i;
    liste << eintrag;
    return int(liste.size() - 1);
}

} // namespace

// ------------------------------------------------------------------ line pieces

int OmegaBahnlaengen(const QString& distanz, int bahnlaenge) {
    int faktor = 1;
    QString rest = distanz;
    const int x = int(distanz.indexOf(QLatin1Char('x')));
    if (x >= 0) {
        faktor = ganzeZahl(distanz.left(x));
        rest = distanz.mid(x + 1);
    }
    const double d = double(ganzeZahl(rest)) * faktor;
    double n;
    switch (bahnlaenge) {
    case 16: n = d * 6 / 100; break;
    case 20: n = d * 5 / 100; break;
    case 25: n = d * 4 / 100; break;
    case 33: n = d * 3 / 100; break;
    case 50: n = d * 2 / 100; break;
    default: return int(d);
    }
    // Halves to the even neighbour ("50 m" in a 33 1/3 m pool gives 2).
    return int(std::nearbyint(n));
}

QString OmegaSteuerZeile(const WkTitelSatz& wk, const QString& wkNr, const MeldeergebnisOptionen& opt) {
    const int personen = wk.Staffelteilnehmer >= 2 ? int(wk.Staffelteilnehmer) : 1;
    QString distanz = distanzText(wk.Name.text());
    while (distanz.contains(QLatin1Char('x'))) distanz.remove(0, 1);
    return links(TrimBlanks(wkNr), 4) + rechts(QString::number(personen), 3) + QStringLiteral(" x") + rechts(distanz, 6) +
           QLatin1Char(' ') + links(stilText(wk.Name.text()), 21) +
           links(TrimBlanks(geschlechtText(opt, char(wk.Geschlecht))), 8).left(8);
}

QString OmegaSteuer2Zeile(const WkTitelSatz& wk, const QString& wkNr, const MeldeergebnisOptionen& opt) {
    return OmegaSteuerZeile(wk, wkNr, opt) + QLatin1Char(';') + rechts(QString::number(zeitenJeMeldung(wk)), 5) +
           QStringLiteral(" Zeit(en) / Meldung");
}

QString OmegaSteuTabZeile(const WkTitelSatz& wk, int satzNr, int bahnlaenge) {
    const QString distanz = distanzText(wk.Name.text());
    const char g = char(wk.Geschlecht);
    const QString buchstabe = g == 'M' ? QStringLiteral("M") : g == 'W' ? QStringLiteral("F") : g == 'X' ? QStringLiteral("X") : QString();
    return QString::number(satzNr).rightJustified(3, QLatin1Char('0')) + rechts(distanz, 6) +
           rechts(QString::number(OmegaBahnlaengen(distanz, bahnlaenge)), 2) + links(stilText(wk.Name.text()), 13).left(13) +
           buchstabe + QString(28, QLatin1Char(' ')) + QStringLiteral("WR DR ER");
}

QString OmegaNamDateiname(const QString& wkNr, int lauf, bool bahnNummern, bool* gekuerzt) {
    QString nr = TrimBlanks(wkNr);
    if (gekuerzt) *gekuerzt = false;
    if (bahnNummern)
        return nr.rightJustified(5, QLatin1Char('0')) + QString::number(lauf).rightJustified(3, QLatin1Char('0')) +
               QStringLiteral(".NAM");
    if (nr.size() > 3) {
        nr = nr.left(3);
        if (gekuerzt) *gekuerzt = true;
    }
    return nr.rightJustified(3, QLatin1Char('0')) + QString::number(lauf).rightJustified(2, QLatin1Char('0')) +
           QStringLiteral(".NAM");
}

QString AresLaengenEintrag(const WkTitelSatz& wk, const Zwischenzeitensatz& zz) {
    const QString titel = wk.Name.text();
    const int p = int(titel.indexOf(kMeter));
    const QString distanz = p < 0 ? QString() : TrimBlanks(titel.left(p) + QStringLiteral(" m"));
    const int m = wk.Staffelteilnehmer > 0 ? int(wk.Staffelteilnehmer) : 1;
    return (InAnfuehrung(distanz) + QLatin1Char(';') + QString::number(int(zz.Strecke[30]) * m) + QLatin1Char(';') +
            QString::number(m))
        .left(40);
}

QString AresStilEintrag(const WkTitelSatz& wk) {
    const Stil s = stilDes(wk);
    return InAnfuehrung(s.wort) + QLatin1Char(';') + InAnfuehrung(s.abk);
}

bool HatVorlaufWettkampf(const Meet& meet, int wkNr) {
    const std::vector<WkTitelSatz> alle = meet.wkTitelDatei().readAll();
    for (size_t e = 1; e < alle.size(); ++e)
        if (int(e) != wkNr && int(alle[e].VorlaufVonWk) == wkNr) return true;
    return false;
}

char AresRundenKennung(const Meet& meet, const WkTitelSatz& wk, int wkNr) {
    const bool a = wk.VorlaufVonWk != 0;
    const bool b = HatVorlaufWettkampf(meet, wkNr);
    if (a && b) return 'Z';
    if (a) return 'V';
    if (b) return 'F';
    return 'E';
}

// ------------------------------------------------------------------ scoreboard

namespace {

// The files of one export, made whole before the first is written: a damaged record
// met on the way ends the run with no file written, and a write that fails takes the
// files this run wrote before it away again, so the console never reads a set that is
// partly new and partly missing.
using Exportdateien = std::vector<std::pair<QString, QStringList>>;

bool schreibeExportdateien(const QString& ordner, const Exportdateien& dateien) {
    if (!LegeZielordnerAn(ordner)) return false;
    const QDir dir(ordner);
    QStringList geschrieben;
    for (const auto& [name, zeilen] : dateien) {
        if (!SchreibeDateiErsetzend(dir.filePath(name), AnsiZeilen(zeilen))) {
            for (const QString& pfad : geschrieben) QFile::remove(pfad);
            return false;
        }
        geschrieben << dir.filePath(name);
    }
    return true;
}

} // namespace

bool SchreibeOmegaSteuerdateien(Meet& meet, const MeldeergebnisOptionen& opt, int Ziel) {
    const QString ordner = zielOrdner(opt, Ziel);
    WarteCursor cursor;
    Exportdateien dateien;
    const auto zeile = [&](const QString& z) { return WandleInHTML(opt.prZS, z); };
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const int bahnlaenge = meet.titelSatz().Bahnlaenge;
    QStringList steuer, steuer2, tab;
    for (size_t e = 1; e < wks.size(); ++e) {
        const QString nr = GetEventNumberText(meet, int(e));
        steuer << zeile(OmegaSteuerZeile(wks[e], nr, opt));
        steuer2 << zeile(OmegaSteuer2Zeile(wks[e], nr, opt));
    }
    for (size_t e = 1; e < wks.size(); ++e) tab << zeile(OmegaSteuTabZeile(wks[e], int(e), bahnlaenge));
    dateien.emplace_back(QStringLiteral("STEUER.TXT"), steuer);
    dateien.emplace_back(QStringLiteral("STEUER-2.TXT"), steuer2);
    dateien.emplace_back(QStringLiteral("steu_tab.asc"), tab);

    // A person or club beyond its file throws MeetIoError naming it.
    const Satzliste<Namensatz> namen(meet.namenDatei());
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    const auto name = [&](int n) -> const Namensatz& { return namen.satz(n); };
    const auto verein = [&](int n) -> const Vereinssatz& { return vereine.satz(n); };
    const bool mitBahn = opt.CheckBahnNummern;
    for (int e = opt.vonWk; e <= opt.bisWk && size_t(e) < wks.size(); ++e) {
        meet.AssignEventFiles(e);
        const WkTitelSatz& wk = wks[size_t(e)];
        const int L = bahnenDes(wk);
        const std::vector<IndexSatz> erg = meet.meldeergDatei().readAll();
        const std::vector<Meldesatz> mld = meet.meldungDatei().readAll();
        const int H = ganzeLaeufe(erg, L, meet.meldeergDatei().path());
        const QString nr = GetEventNumberText(meet, e);
        bool gemeldet = false;
        for (int h = 1; h <= H; ++h) {
            bool gekuerzt = false;
            const QString datei = OmegaNamDateiname(nr, h, mitBahn, &gekuerzt);
            if (gekuerzt && !gemeldet) {
                gemeldet = true;
                ZeigeMeldung(QStringLiteral("Die Wettkampf-Nr. ") + TrimBlanks(nr) +
                                 QStringLiteral("\nist zu länger als 3 Zeichen\nund wird für die NAM-Dateien\nabgeschnitten"),
                             1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            }
            QStringList zeilen;
            for (int l = 1; l <= L; ++l) {
                const size_t slot = size_t((h - 1) * L + l);
                const int eintrag = slot < erg.size() ? int(erg[slot]) : 0;
                const QString bahn = mitBahn ? rechts(QString::number(ToDisplayedLane(meet, l)), 2) : QString();
                if (eintrag == 0) {
                    zeilen << zeile(links(bahn, mitBahn ? 82 : 80));
                    continue;
                }
                const Namensatz& n = name(satzAus(mld, eintrag, meet.meldungDatei().path()).Name);
                const Vereinssatz& v = verein(n.Verein);
                zeilen << zeile(bahn + links((GetNameAddition(n) + n.Familienname.text()).left(40), mitBahn ? 31 : 30) +
                                links(n.Vorname.text(), mitBahn ? 29 : 30) + links(v.Bezeichnung.text(), 20));
            }
            dateien.emplace_back(datei, zeilen);
        }
    }
    if (!schreibeExportdateien(ordner, dateien)) return false;
    erfolg(ordner);
    return true;
}

// ------------------------------------------------------------------ ARES / Quantum

bool SchreibeAresListen(Meet& meet, const MeldeergebnisOptionen& opt, int Ziel) {
    const QString ordner = zielOrdner(opt, Ziel);
    WarteCursor cursor;
    Exportdateien dateien;
    const auto schreibe = [&](const QString& name, const QStringList& zeilen) {
        dateien.emplace_back(name, zeilen);
        return true;
    };
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const auto zz = meet.zZeitenDatei();
    // The day times of every event, read once: a record beyond the file or of bytes FF
    // is the file's error, never a start time of "ÿÿÿÿÿ".
    const auto meStart = meet.meStartDatei();
    const std::vector<ME_Start_Satz> plaene = meStart.readAll();

    QStringList distanzen;
    // The five standard strokes always hold the positions 0 to 4.
    QStringList stile{InAnfuehrung(QStringLiteral("FREISTIL")) + QStringLiteral(";") + InAnfuehrung(QStringLiteral("FR")),
             InAnfuehrung(QStringLiteral("RÜCKEN")) + QStringLiteral(";") + InAnfuehrung(QStringLiteral("BA")),
             InAnfuehrung(QStringLiteral("BRUST")) + QStringLiteral(";") + InAnfuehrung(QStringLiteral("BR")),
             InAnfuehrung(QStringLiteral("SCHMETTERLING")) + QStringLiteral(";") + InAnfuehrung(QStringLiteral("BU")),
             InAnfuehrung(QStringLiteral("LAGEN")) + QStringLiteral(";") + InAnfuehrung(QStringLiteral("ME"))};

    // Categories.
    QStringList cat{QStringLiteral("\"Kategorie\";\"AbrèvCat\"")};
    cat << InAnfuehrung(opt.Omega_Edit_w) + QLatin1Char(';') + InAnfuehrung(opt.Omega_Abk_w);
    cat << InAnfuehrung(opt.Omega_Edit_m) + QLatin1Char(';') + InAnfuehrung(opt.Omega_Abk_m);
    cat << InAnfuehrung(opt.Omega_Edit_x) + QLatin1Char(';') + InAnfuehrung(opt.Omega_Abk_x);
    if (!schreibe(QStringLiteral("LSTCAT.TXT"), cat)) return false;

    // Competitors.
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    QStringList konk{QStringLiteral("id;bib;lastname;firstname;birthyear;abNat;abCat")};
    for (size_t r = 0; r < namen.size(); ++r) {
        const Namensatz& n = namen[r];
        if (n.Verein < 1) continue;
        const Vereinssatz& v = satzAus(vereine, n.Verein, meet.vereineDatei().path());
        const QString id = QString::number(r);
        const QString jahr = QString::number(ganzeZahl(n.Jahrgang.text()));
        const char g = char(n.Geschlecht);
        QString z = id + QLatin1Char(';') + InAnfuehrung(id) + QLatin1Char(';');
        if (g == 'S') {
            z += InAnfuehrung(TrimBlanks(v.Bezeichnung.text())) + QLatin1Char(';') + InAnfuehrung(TrimBlanks(n.Familienname.text())) +
                 QLatin1Char(';') + InAnfuehrung(jahr) + QLatin1Char(';') + InAnfuehrung(TrimBlanks(v.Langname.text())) +
                 QLatin1Char(';') + InAnfuehrung(QStringLiteral("S"));
        } else {
            const QString abk = g == 'M' ? opt.Omega_Abk_m : g == 'W' ? opt.Omega_Abk_w : QString(QChar::fromLatin1(g));
            z += InAnfuehrung(GetNameAddition(n) + TrimBlanks(n.Familienname.text())) + QLatin1Char(';') +
                 InAnfuehrung(TrimBlanks(n.Vorname.text())) + QLatin1Char(';') + InAnfuehrung(jahr) + QLatin1Char(';') +
                 InAnfuehrung(TrimBlanks(v.Langname.text())) + QLatin1Char(';') + InAnfuehrung(abk);
        }
        konk << z;
    }
    if (!schreibe(opt.RadioQuantum ? QStringLiteral("LSTCOMP.TXT") : QStringLiteral("LSTCONC.TXT"), konk)) return false;

    // Distances and strokes; the race lines refer to their positions.
    std::vector<int> idLen(wks.size(), 0), idStil(wks.size(), 0);
    for (size_t e = 1; e < wks.size(); ++e) {
        // A distance not set up is the file's error, never a length of -1 m.
        const Zwischenzeitensatz z = zz.read(qint64(e));
        gesetzteStrecke(z, 31, zz.path(), qint64(e));
        idLen[e] = eintragen(distanzen, AresLaengenEintrag(wks[e], z));
    }
    for (size_t e = 1; e < wks.size(); ++e) idStil[e] = eintragen(stile, AresStilEintrag(wks[e]));
    QStringList lang{QStringLiteral("\"idLength\";\"Longueur\";\"Mlongueur\";\"Relais\"")};
    for (int i = 0; i < distanzen.size(); ++i) lang << QString::number(i) + QLatin1Char(';') + distanzen[i];
    if (!schreibe(QStringLiteral("LSTLONG.TXT"), lang)) return false;
    QStringList stil{QStringLiteral("idStyle;Style;StyleAbrév")};
    for (int i = 0; i < stile.size(); ++i) stil << QString::number(i) + QLatin1Char(';') + stile[i];
    if (!schreibe(QStringLiteral("LSTSTYLE.TXT"), stil)) return false;

    // Rounds, races, titles and the start list.
    QStringList runden{QStringLiteral("idRound;TITLE;RoundAbrev;roundtext;sequence")};
    QStringList rennen{QStringLiteral("event;round;nbHeat;idLen;idStyle;abCat;date;time")};
    QStringList titel{QStringLiteral("event;round;text")};
    QStringList start{QStringLiteral("event;round;heat;lane;relais;idBib")};
    for (size_t e = 1; e < wks.size(); ++e) {
        const WkTitelSatz& wk = wks[e];
        meet.AssignEventFiles(int(e));
        const int L = bahnenDes(wk);
        const std::vector<IndexSatz> erg = meet.meldeergDatei().readAll();
        const int H = ganzeLaeufe(erg, L, meet.meldeergDatei().path());
        const QString nr = TrimBlanks(wk.WkNrAlpha.text());
        const QString runde = QString::number(e - 1);

        const char k = AresRundenKennung(meet, wk, int(e));
        const QString rundenText = k == 'V' ? QStringLiteral("Vorlauf") : k == 'Z' ? QStringLiteral("Zwischenlauf")
                                 : k == 'F' ? QStringLiteral("Finale") : QStringLiteral("Entscheidung");
        QString folge;
        for (int h = 1; h <= H; ++h) folge += QString::number(h).leftJustified(3, QLatin1Char(' '));
        runden << runde + QLatin1Char(';') + InAnfuehrung(rundenText) + QLatin1Char(';') + InAnfuehrung(QString(QLatin1Char(k))) +
                      QLatin1Char(';') + InAnfuehrung(QStringLiteral("Lauf")) + QLatin1Char(';') + InAnfuehrung(folge);

        const QString datum = wk.Datum.text();
        // An event the time plan holds no times for has no start time, never "00:00".
        const ME_Start_Satz& plan = satzAus(plaene, qint64(e), meStart.path());
        QString zeit = OhneZeitplan(plan.Startzeit.text(), plan.Endzeit.text()) ? QString() : plan.Startzeit.text().left(5);
        if (zeit.size() >= 1 && zeit[0] == QLatin1Char(' ')) zeit[0] = QLatin1Char('0');
        if (zeit.size() >= 4 && zeit[3] == QLatin1Char(' ')) zeit[3] = QLatin1Char('0');
        QChar g = QChar::fromLatin1(char(wk.Geschlecht));
        if (g >= QLatin1Char('a') && g <= QLatin1Char('z')) g = g.toUpper();
        rennen << nr + QLatin1Char(';') + runde + QLatin1Char(';') + QString::number(H) + QLatin1Char(';') +
                      QString::number(idLen[e]) + QLatin1Char(';') + QString::number(idStil[e]) + QLatin1Char(';') +
                      InAnfuehrung(QString(g)) + QLatin1Char(';') +
                      InAnfuehrung(datum.mid(6, 4) + QLatin1Char('/') + datum.mid(3, 2) + QLatin1Char('/') + datum.left(2)) +
                      QLatin1Char(';') + InAnfuehrung(zeit);

        QString stilName = stilDes(wk).wort.toLower();
        if (!stilName.isEmpty() && stilName[0] >= QLatin1Char('a') && stilName[0] <= QLatin1Char('z'))
            stilName[0] = stilName[0].toUpper();
        QString t = TrimBlanks(distanzText(wk.Name.text())) + QStringLiteral("m ") + stilName + QLatin1Char(' ') +
                    TrimBlanks(geschlechtText(opt, char(wk.Geschlecht)));
        t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        titel << nr + QStringLiteral(";0;\"\"") + t + QStringLiteral("\" ;\"\"");

        const std::vector<Meldesatz> mld = meet.meldungDatei().readAll();
        const int vorlage = mld.empty() ? 0 : int(mld[0].Name);
        for (int h = 1; h <= H; ++h)
            for (int l = 1; l <= L; ++l) {
                const size_t slot = size_t((h - 1) * L + l);
                const int eintrag = slot < erg.size() ? int(erg[slot]) : 0;
                int name = vorlage;
                if (eintrag != 0) {
                    name = satzAus(mld, eintrag, meet.meldungDatei().path()).Name;
                    // The competitor lies within Namen.DAT (LSTCONC lists it), else the file's error.
                    if (name != 0) satzAus(namen, name, meet.namenDatei().path());
                }
                start << nr + QLatin1Char(';') + runde + QLatin1Char(';') + QString::number(h - 1) + QLatin1Char(';') +
                             QString::number(ToDisplayedLane(meet, l)) + QStringLiteral(";0;") + QString::number(name) +
                             QLatin1Char(';');
            }
    }
    if (!schreibe(QStringLiteral("LSTROUND.TXT"), runden) || !schreibe(QStringLiteral("LSTRACE.TXT"), rennen) ||
        !schreibe(QStringLiteral("LSTTITPR.TXT"), titel) || !schreibe(QStringLiteral("LSTSTART.TXT"), start) ||
        !schreibeExportdateien(ordner, dateien))
        return false;
    erfolg(ordner);
    return true;
}

bool ExportMeldeergebnisOMEGA(Meet& meet, const MeldeergebnisOptionen& opt) {
    try {
        const auto eins = [&](int ziel) {
            return opt.RadioAnzeigetafel ? SchreibeOmegaSteuerdateien(meet, opt, ziel) : SchreibeAresListen(meet, opt, ziel);
        };
        // The events the files describe: sections, heats-of events and templates within
        // their files, none lost from the end of WkTitel.Dat, before the first file.
        Verweispruefung(meet).pruefeWettkaempfe();
        if (!eins(1)) return false;
        if (opt.CheckZielverzeichnis2 && !eins(2)) return false;
        return true;
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return false;
    }
}

} // namespace wellar
