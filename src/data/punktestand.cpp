#include "punktestand.h"
#include "csvtext.h"

#include "texte.h"
#include "vereinsdateiname.h"
#include "zeiten.h"

#include <QFile>

#include <algorithm>

namespace wellar {

namespace {

const QString kGeloeschterVerein = QString(20, QLatin1Char('.'));

// The records of the ranking export (Windows-1252), read with the quoting the
// ranking writes: a club name holding ';' is one quoted field.
QList<QStringList> exportZeilen(const Meet& meet) {
    const QString pfad = rangVereinePfad(meet);
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, QStringLiteral("Datei nicht gefunden"));
    QList<QStringList> zeilen = csvSaetze(fromCp1252(f.readAll()), QLatin1Char(';'));
    // Blank lines carry no row.
    zeilen.removeIf([](const QStringList& z) { return z.size() == 1 && TrimBlanks(z.front()).isEmpty(); });
    return zeilen;
}

QString wert(const QStringList& felder, int spalte) {
    if (spalte < 0 || spalte >= felder.size()) return QString();
    return felder.at(spalte);
}

int spalte(const QStringList& kopf, const QString& name) {
    for (int i = 0; i < kopf.size(); ++i)
        if (TrimBlanks(wert(kopf, i)).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool besser(const PunktestandEintrag& a, const PunktestandEintrag& b, bool punkte) {
    return punkte ? a.Wert > b.Wert : a.Wert < b.Wert;
}

} // namespace

QString rangVereinePfad(const Meet& meet) { return meet.diskPath(QStringLiteral("Export/RangVereine.txt")); }

QStringList punktestandFolge(char art) {
    static const char* const folgen[] = {"W",     "M",     "X",      "W,M", "W,X", "M,X",  "WM",
                                         "WX",    "MX",    "W,M,X",  "WM,X", "WX,M", "W,MX", "WMX"};
    const char gross = char(QChar::fromLatin1(art).toUpper().toLatin1());
    if (gross < 'A' || gross > 'N') return {};
    return QString::fromLatin1(folgen[gross - 'A']).split(QLatin1Char(','));
}

QStringList BuildRankingGroupList(const Meet& meet) {
    const QList<QStringList> zeilen = exportZeilen(meet);
    if (zeilen.isEmpty()) return {};
    const int gruppe = spalte(zeilen.at(0), QStringLiteral("GRUPPE"));
    if (gruppe < 0)
        throw MeetIoError(rangVereinePfad(meet), QStringLiteral("Die Spalte \"Gruppe\" fehlt in der ersten Zeile"));
    QStringList liste;
    QString vorher = QStringLiteral("#####");
    for (int i = 1; i < zeilen.size(); ++i) {
        const QString g = wert(zeilen.at(i), gruppe).left(20);
        if (g != vorher) liste.append(g);
        vorher = g;
    }
    return liste;
}

Punktestand ComputePointsStanding(const Meet& meet, const PunktestandParameter& p) {
    Punktestand stand;
    stand.gruppen.append(QString());
    const QString& g = p.geschlechter;
    const bool mitW = g.contains(QLatin1Char('W')), mitM = g.contains(QLatin1Char('M')),
               mitX = g.contains(QLatin1Char('X'));
    const Zeitform form = meet.zeitform();

    // Range -2: the rows of the ranking export, located by column name.
    struct Zeile {
        QString gruppe, verein;
        double wert = 0;
    };
    std::vector<Zeile> rangliste;
    if (p.bereich == -2) {
        const QList<QStringList> zeilen = exportZeilen(meet);
        if (!zeilen.isEmpty()) {
            const QStringList& kopf = zeilen.at(0);
            const int sGruppe = spalte(kopf, QStringLiteral("GRUPPE")), sVerein = spalte(kopf, QStringLiteral("VEREINSDATEINAME"));
            const int sVor = spalte(kopf, QStringLiteral("PKTVOR1")), sW = spalte(kopf, QStringLiteral("SUMMEW")),
                      sM = spalte(kopf, QStringLiteral("SUMMEM")), sX = spalte(kopf, QStringLiteral("SUMMEX"));
            // A column the standing adds up that the export lacks (a ranking written
            // without its club results) is the file's error, never a standing of zeros.
            const std::pair<int, const char*> noetig[] = {{sGruppe, "Gruppe"},   {sVerein, "Vereinsdateiname"},
                                                          {sVor, "PktVor1"},     {mitW ? sW : 0, "SummeW"},
                                                          {mitM ? sM : 0, "SummeM"}, {mitX ? sX : 0, "SummeX"}};
            for (const auto& [s, name] : noetig)
                if (s < 0)
                    throw MeetIoError(rangVereinePfad(meet), QStringLiteral("Die Spalte \"%1\" fehlt in der ersten Zeile")
                                                                 .arg(QLatin1String(name)));
            const auto zahl = [&](const QString& text) -> double {
                if (p.punkte) {
                    bool ok = false;
                    const int n = text.toInt(&ok);
                    return ok ? n : 0;
                }
                return TimeTextToSeconds(text, form);
            };
            for (int i = 1; i < zeilen.size(); ++i) {
                const QStringList& f = zeilen.at(i);
                Zeile z{wert(f, sGruppe), wert(f, sVerein), zahl(wert(f, sVor))};
                if (mitW) z.wert += zahl(wert(f, sW));
                if (mitM) z.wert += zahl(wert(f, sM));
                if (mitX) z.wert += zahl(wert(f, sX));
                rangliste.push_back(z);
            }
        }
    }

    std::vector<char> wkGeschlecht;
    if (p.bereich != -2) {
        const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
        for (size_t n = 1; n < wks.size(); ++n) wkGeschlecht.push_back(wks[n].Geschlecht);
    }

    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    std::vector<PunktestandEintrag>& liste = stand.vereine;
    for (size_t i = 1; i < vereine.size(); ++i) {
        const Vereinssatz& v = vereine[i];
        if (v.Bezeichnung.text() == kGeloeschterVerein) continue;
        PunktestandEintrag e;
        e.Anzeigename = p.langnamen ? v.Langname.text() : v.Bezeichnung.text();
        e.Langname = v.Langname.text();
        e.SGSchluessel = v.SGSchluessel.text();
        e.Dateiname = Vereinsdateiname(v);
        e.SortierSchluessel = v.SortierSchluessel.text();
        if (p.bereich == -2) {
            for (const Zeile& z : rangliste)
                if (z.gruppe == p.ranglistengruppe && z.verein == e.Dateiname) e.Wert += z.wert;
        } else {
            std::array<double, 3> start{v.PunkteM, v.PunkteW, v.PunkteG};
            if (const auto z = p.startZuschlaege.find(int(i)); z != p.startZuschlaege.end())
                for (size_t k = 0; k < 3; ++k) start[k] += z->second[k];
            if (g == QLatin1String("WMX")) e.Wert = start[2];
            else if (mitW && mitM) e.Wert = start[0] + start[1];
            else if (mitM) e.Wert = start[0];
            else if (mitW) e.Wert = start[1];
            bool ausgeschlossen = false;
            const size_t n = std::min(wkGeschlecht.size(), size_t(kMaxEventsSpeicher));
            for (size_t wk = 1; wk <= n; ++wk) {
                const bool gewaehlt = p.bereich == -1 ? p.auswahl[wk - 1] : int(wk) <= p.bereich;
                if (!gewaehlt) continue;
                const double s = v.Speicher[wk - 1];
                if (s < 0) ausgeschlossen = true;
                const char wg = wkGeschlecht[wk - 1];
                if (wg != 0 && g.contains(QLatin1Char(wg))) e.Wert += s;
            }
            if (ausgeschlossen) e.Wert = 0;
        }
        if (e.Wert > 0) {
            liste.push_back(e);
            if (!stand.gruppen.contains(e.SortierSchluessel)) stand.gruppen.append(e.SortierSchluessel);
        }
    }

    // Clubs of the same name (a club entered twice, an SG) are summed into the later one.
    if (!p.sgGetrennt) {
        for (size_t q = 0; q + 1 < liste.size(); ++q) {
            for (size_t r = q + 1; r < liste.size(); ++r) {
                if (liste[r].Anzeigename != liste[q].Anzeigename) continue;
                if (p.nachGruppen && liste[r].SortierSchluessel != liste[q].SortierSchluessel) continue;
                liste[r].Wert += liste[q].Wert;
                liste[q].Wert = 0;
                break;
            }
        }
    }
    std::erase_if(liste, [](const PunktestandEintrag& e) { return !(e.Wert > 0); });
    std::stable_sort(liste.begin(), liste.end(),
                     [&](const PunktestandEintrag& a, const PunktestandEintrag& b) { return besser(a, b, p.punkte); });
    std::sort(stand.gruppen.begin() + 1, stand.gruppen.end(),
              [](const QString& a, const QString& b) { return toCp1252(a) > toCp1252(b); });
    return stand;
}

} // namespace wellar
