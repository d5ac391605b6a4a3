#include "protokollinhalt.h"
#include "jahrgangsueberschrift.h"
#include "meetverweise.h"
#include "satzzugriff.h"

#include "begriffe.h"
#include "eintraege.h"
#include "hinweis.h"
#include "texte.h"
#include "wertungsgeschlecht.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wellar {

namespace {

template <typename R>
std::vector<R> alleOderLeer(const RecordFile<R>& f) {
    if (!f.exists()) return {};
    return f.readAll();
}

// The same as the file's bytes, for the checks to run over what was read.
QByteArray ganzOderLeer(const RawRecordFile& f) { return f.exists() ? f.readAllRaw() : QByteArray(); }

bool istZahl(const QString& t, int* wert = nullptr) {
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    if (wert) *wert = v;
    return ok;
}

} // namespace

// ---------------------------------------------------------------- data

ProtokollMeetDaten ProtokollMeetDaten::lade(const Meet& meet) {
    ProtokollMeetDaten d;
    d.titel = meet.titelSatz();
    // The job's check of what it prints takes the persons and templates as read here.
    d.verweise = std::make_shared<Verweispruefung>(meet);
    const QByteArray namen = ganzOderLeer(meet.namenDatei());
    d.verweise->kenne(dateien::NamenDat, 0, namen);
    d.namen = RecordFile<Namensatz>::split(namen);
    const QByteArray vereine = ganzOderLeer(meet.vereineDatei());
    d.verweise->kenne(dateien::VereineDat, 0, vereine);
    d.vereine = RecordFile<Vereinssatz>::split(vereine);
    d.namenPfad = meet.namenDatei().path();
    d.vereinePfad = meet.vereineDatei().path();
    const QByteArray konserven = ganzOderLeer(meet.wertungDatei());
    d.verweise->kenne(dateien::WertungDat, 0, konserven);
    d.konserven = RecordFile<Wertungskonservensatz>::split(konserven);
    d.konservenPfad = meet.wertungDatei().path();
    if (meet.siegerDatei().exists()) d.siegerPfad = meet.siegerDatei().path();
    if (meet.schadenDatei().exists()) d.klassenPfad = meet.schadenDatei().path();
    const QByteArray klassen = ganzOderLeer(meet.schadenDatei());
    d.verweise->kenne(dateien::SchadenKla, 0, klassen);
    d.klassen = RecordFile<Klassensatz>::split(klassen);
    for (const Siegertitelsatz& s : alleOderLeer(meet.siegerDatei())) d.siegertitel.push_back(s.text());
    // Every event's section, templates and titles within their files, and no event lost
    // from the end of WkTitel.Dat: once for the job.
    d.verweise->pruefeWettkaempfe();
    return d;
}

const Namensatz& ProtokollMeetDaten::name(int n) const {
    return satzAus(namen, n, namenPfad);
}

const Vereinssatz& ProtokollMeetDaten::verein(int n) const {
    return satzAus(vereine, n, vereinePfad);
}

const Wertungskonservensatz& ProtokollMeetDaten::konserve(int n) const {
    static const Wertungskonservensatz leer{};
    if (n < 0) return leer;
    return satzAus(konserven, n, konservenPfad);
}

QString ProtokollMeetDaten::klasse(int n) const {
    // A handicap class beyond Schaden.Kla is the file's error, never a group without its
    // name (no file: no class names).
    if (n < 0 || klassenPfad.isEmpty()) return QString();
    return satzAus(klassen, n, klassenPfad).text();
}

QString ProtokollMeetDaten::titelText(int n) const {
    if (n < 0) return QString();
    if (n < int(siegertitel.size())) return siegertitel[size_t(n)];
    // A title beyond Sieger.tit is the file's error, never an empty title.
    if (siegerPfad.isEmpty()) return QString();
    return satzNachgelesen<Siegertitelsatz>(n, siegerPfad).text();
}

ProtokollWkDaten ProtokollWkDaten::lade(const Meet& meet, const ProtokollMeetDaten& md, int wk, bool nachschwimmer) {
    ProtokollWkDaten d;
    d.wk = wk;
    d.titel = meet.wkTitelDatei().read(wk);
    // A damaged event record or a template, section or title beyond its file ends the
    // protocol with the file's error, never a result printed without it.
    // Nor a place lost from a protocol cut short, or an entry lost from Meldung.NNN.
    std::optional<Verweispruefung> eigene;
    if (!md.verweise) eigene.emplace(meet).pruefeWettkaempfe();
    Verweispruefung& verweise = md.verweise ? *md.verweise : *eigene;
    verweise.pruefe(dateien::WkTitelDat, 0, wk, d.titel);
    // What the protocol prints: the entries, and its places whole (a place that names an
    // entry lost from the entry file's end, or a place the protocol lost). Each file is
    // read once; the checks run over the bytes read.
    const auto test = meet.eventFile<IndexSatz>(wkdateien::TestProt, wk);
    d.testProtokoll = test.exists();
    const auto texteDatei = meet.eventFile<Meldetextsatz>(wkdateien::Meldtext, wk);
    const QByteArray texte = ganzOderLeer(texteDatei);
    verweise.kenne(wkdateien::Meldtext, wk, texte);
    const QString meldungArt = nachschwimmer ? wkdateien::MeldungN : wkdateien::Meldung;
    const auto meldungDatei = meet.eventFile<Meldesatz>(meldungArt, wk);
    const QByteArray meldungen = ganzOderLeer(meldungDatei);
    verweise.kenne(meldungArt, wk, meldungen);
    verweise.pruefeDatei(meldungArt, wk, meldungen);
    const auto protokollDatei = meet.eventFile<IndexSatz>(wkdateien::Protokol, wk);
    const QByteArray protokoll = ganzOderLeer(protokollDatei);
    verweise.pruefeDatei(wkdateien::Protokol, wk, protokoll);
    if (d.testProtokoll) {
        const QByteArray testProtokoll = test.readAllRaw();
        verweise.pruefeDatei(wkdateien::TestProt, wk, testProtokoll);
        d.protokoll = RecordFile<IndexSatz>::split(testProtokoll);
    } else {
        d.protokoll = RecordFile<IndexSatz>::split(protokoll);
    }
    d.meldungen = RecordFile<Meldesatz>::split(meldungen);
    d.beine = Staffelbeine(meet, wk, int(d.titel.Staffelteilnehmer));
    d.meldungPfad = meldungDatei.path();
    d.texte = RecordFile<Meldetextsatz>::split(texte);
    d.textePfad = texteDatei.path();
    for (size_t i = 1; i < d.meldungen.size(); ++i) {
        if (d.meldungen[i].Name == 0) continue;
        // The person as every output checks what it prints: a handicap class beyond
        // Schaden.Kla is Namen.DAT's damage, never a swimmer in no class's group.
        verweise.pruefe(dateien::NamenDat, 0, d.meldungen[i].Name, md.name(d.meldungen[i].Name));
        const int jahr = gruppenJahrgang(md.name(d.meldungen[i].Name)).toInt();
        d.jahre.set(size_t(jahr - 1890));
    }
    return d;
}

const Meldetextsatz& ProtokollWkDaten::text(int nr) const { return satzAus(texte, nr, textePfad); }

bool ProtokollWkDaten::jahrgangVorhanden(const QString& jung, const QString& alt, bool& ungueltig) const {
    bool ok1 = false, ok2 = false;
    int j = jung.left(4).toInt(&ok1);
    int a = alt.left(4).toInt(&ok2);
    if (!ok1) j = 0;
    if (!ok2) a = 0;
    if (j < 1890 || j > 2110 || a < 1890 || a > 2110) {
        ungueltig = true;
        ZeigeMeldung(QStringLiteral("Fehler\nbei der Bestimmung\nder vorhandenen Jahrgänge"), 1, 1, skOK, 0, 0, 0, 'E', 3,
                     mrOK, false);
        return true;
    }
    for (int y = a; y <= j; ++y)
        if (jahre.test(size_t(y - 1890))) return true;
    return false;
}

Meldesatz ProtokollWkDaten::eintrag(int satz) const {
    // -1: a position beyond the protocol order, which holds no entry.
    Meldesatz m = satz == -1 ? meldungsVorlage() : satzAus(meldungen, satz, meldungPfad);
    if (testProtokoll) m.Status = 'N';
    return m;
}

Meldesatz ProtokollWkDaten::eintragAnPosition(int p) const {
    const int satz = p >= 0 && p < int(protokoll.size()) ? int(protokoll[size_t(p)]) : -1;
    return eintrag(satz);
}

// ---------------------------------------------------------------- decisions


bool mitErgebnis(char s) {
    return s == 'A' || s == 'B' || s == 'D' || s == 'F' || s == 'U' || s == 'k';
}

int ZeilenProMeldung(int z, bool lap, bool staffel, int vorher) {
    struct Zeile {
        int bis;
        int werte[4]; // individual without/with, relay without/with
    };
    static const Zeile tabelle[] = {{0, {1, 1, 1, 1}},    {1, {3, 3, 2, 3}},    {4, {3, 4, 3, 4}},
                                    {6, {3, 4, 5, 7}},    {9, {5, 7, 5, 7}},    {11, {5, 7, 7, 10}},
                                    {17, {7, 10, 7, 10}}, {23, {9, 13, 9, 13}}, {29, {11, 16, 11, 16}},
                                    {30, {13, 19, 13, 19}}};
    if (z < 0 || z > 30) return vorher;
    for (const Zeile& t : tabelle)
        if (z <= t.bis) return t.werte[(staffel ? 2 : 0) + (lap ? 1 : 0)];
    return vorher;
}

Staffelhoehen BerechneStaffelhoehe(int z, bool lap, int vorherDruckhoehe) {
    Staffelhoehen h;
    h.einzelzeile = 45 + (z > 0 ? 40 : 0) + (lap ? 40 : 0);
    int faktor = -1;
    if (z == 0) {
        h.druckhoehe = 45;
        return h;
    }
    if (z <= 4) faktor = 1;
    else if (z <= 9) faktor = 2;
    else if (z <= 17) faktor = 3;
    else if (z <= 23) faktor = 4;
    else if (z <= 29) faktor = 5;
    else if (z == 30) faktor = 6;
    h.druckhoehe = faktor > 0 ? faktor * h.einzelzeile : vorherDruckhoehe;
    return h;
}

std::vector<int> SplitsProZeile(int n) {
    static const std::vector<int> tabelle[31] = {
        {},           {1},          {2},          {3},          {4},           {5},
        {6},          {4, 3},       {5, 3},       {5, 4},       {6, 4},        {6, 5},
        {5, 4, 3},    {5, 5, 3},    {5, 5, 4},    {6, 5, 4},    {6, 6, 4},     {6, 6, 5},
        {5, 5, 5, 3}, {5, 5, 5, 4}, {6, 6, 5, 3}, {6, 6, 5, 4}, {6, 6, 6, 4},  {6, 6, 6, 5},
        {5, 5, 5, 5, 4}, {6, 6, 6, 4, 3}, {6, 6, 6, 5, 3}, {6, 6, 6, 5, 4}, {6, 6, 6, 6, 4}, {6, 6, 6, 6, 5},
        {6, 6, 6, 5, 4, 3}};
    return n >= 1 && n <= 30 ? tabelle[n] : std::vector<int>{};
}

std::vector<int> StaffelZeitenProZeile(int z) {
    static const std::vector<int> tabelle[31] = {
        {1},             {2},             {3},             {4},             {5},
        {3, 3},          {4, 3},          {4, 4},          {5, 4},          {5, 5},
        {5, 3, 3},       {4, 4, 4},       {5, 5, 3},       {5, 5, 4},       {5, 5, 5},
        {6, 5, 5},       {6, 6, 5},       {6, 6, 6},       {5, 5, 5, 4},    {5, 5, 5, 5},
        {6, 5, 5, 5},    {6, 6, 5, 5},    {6, 6, 6, 5},    {6, 6, 6, 6},    {5, 5, 5, 5, 5},
        {6, 5, 5, 5, 5}, {6, 6, 5, 5, 5}, {6, 6, 6, 5, 5}, {6, 6, 6, 6, 5}, {6, 6, 6, 6, 6},
        {6, 5, 5, 5, 5, 5}};
    return z >= 0 && z <= 30 ? tabelle[z] : std::vector<int>{};
}

QString AltersklassenText(const QString& datum, const QString& jahrgang, bool englisch) {
    int geboren = 0;
    if (!istZahl(jahrgang, &geboren)) return QString();
    bool ok = false;
    const int jahr = datum.mid(6, 4).toInt(&ok); // not checked by itself: no year gives a negative age
    const int alter = (ok ? jahr : 0) - geboren;
    if (alter < 0 || alter > 130) return QString();
    QString wort, zusatz;
    if (alter <= 17) {
        static const char* buchstaben[] = {" F", " F", " F", " F", " F", " F", " F", " F", " E", " E",
                                           " D", " D", " C", " C", " B", " B", " A", " A"};
        wort = QStringLiteral("Jug.");
        zusatz = QString::fromLatin1(buchstaben[alter]);
    } else if (alter <= 19) {
        wort = QStringLiteral("Junior");
    } else {
        wort = QStringLiteral("AK");
        const int klasse = alter >= 125 ? 125 : alter / 5 * 5;
        zusatz = QLatin1Char(' ') + QString::number(klasse);
    }
    return (TranslateTerm(wort, englisch) + zusatz).left(10);
}

QString AltersklasseFuerJahrgang(const QString& datum, const QString& jahrgang) {
    int geboren = 0;
    if (!istZahl(jahrgang.left(4), &geboren)) return QString();
    const int alter = datum.mid(6, 4).toInt() - geboren;
    if (alter < 0 || alter > 130) return QString();
    if (alter <= 7) return QStringLiteral("F");
    if (alter <= 17) {
        static const char* b[] = {"E", "E", "D", "D", "C", "C", "B", "B", "A", "A"};
        return QString::fromLatin1(b[alter - 8]);
    }
    if (alter <= 19) return QStringLiteral("Jun");
    if (alter <= 89) return QString::number(alter / 5 * 5);
    return QStringLiteral("90");
}

bool EntscheideAltersklasse(bool CheckAltersklasse, Altersklassenwahl& wahl, bool festgelegt, int bestenliste,
                            const std::function<void(bool&, bool&, bool&)>& frage) {
    if (!CheckAltersklasse) return false;
    if (wahl.AltersklassenAlleWK) return true;
    if (wahl.AltersklasseAlleMasters && bestenliste == 1) return true;
    if (festgelegt || wahl.AltersklasseAlleMasters) return false;
    bool zeigen = false;
    if (frage) frage(zeigen, wahl.AltersklassenAlleWK, wahl.AltersklasseAlleMasters);
    return zeigen;
}

QString BestimmeHandicap(const ProtokollMeetDaten& md, const Namensatz& n, int trenneHandicaps, bool CheckHandicaps,
                         int SpinHandicap, bool mixed) {
    QString r;
    if (CheckHandicaps) {
        const int k = trenneHandicaps > 0 ? trenneHandicaps : SpinHandicap;
        if (k > 0 && k <= 16 && n.Handicap[size_t(k)] > 0)
            r = QLatin1Char('(') + TrimBlanks(md.klasse(n.Handicap[size_t(k)])) + QLatin1Char(')');
    }
    if (mixed) {
        if (!r.isEmpty() && !r.endsWith(QLatin1Char(' '))) r += QLatin1Char(' ');
        const char g = n.Geschlecht;
        if (g == 'D') r += QLatin1Char('d');
        else if (g == 'M') r += QLatin1Char('m');
        else if (g == 'W') r += md.englisch() ? QLatin1Char('f') : QLatin1Char('w');
    }
    if (!r.isEmpty() && !r.startsWith(QLatin1Char(' '))) r.prepend(QLatin1Char(' '));
    return r.left(35);
}

std::bitset<kHandicapKlassenJeByte> vorhandeneHandicapKlassen(const ProtokollMeetDaten& md, const ProtokollWkDaten& wd,
                                                             const WkWertung& w) {
    std::bitset<kHandicapKlassenJeByte> klassen;
    const int trenne = wd.titel.trenneHandicaps;
    if (trenne <= 0 || !w.HandicapTrennung) return klassen;
    for (int p = 1; p < wd.positionen(); ++p) {
        const int c = handicapKlasse(md.name(wd.eintragAnPosition(p).Name), trenne);
        if (!handicapKlasseZugelassen(w, c)) continue;
        if (c >= 0 && c < kHandicapKlassenJeByte) klassen.set(size_t(c));
    }
    return klassen;
}

bool ZeileWirdGezeigt(const Meldesatz& m, const Namensatz& n, const WkTitelSatz& wk, const Zeilenauswahl& a) {
    if (!a.gruppe.enthaelt(n)) return false;
    if (a.nachschwimmerModus && !m.Nachschwimmer) return false;
    if (a.protokollPos < a.abProtokollPos) return false;
    const int p = m.Wertung[size_t(a.wertungNr - 1)].Platz;
    const char s = m.Status;
    const bool imBereich = a.abNr <= p && p <= a.bisNr;
    if (!imBereich && !(p == 0 && a.bisNr == 32767) && !a.nachschwimmerModus && !(statusUeberA(s) && a.bisNr == 32767))
        return false;
    const WkWertung& w = wk.wertung(a.wertungNr);
    if (w.DruckBisPlatz > 0) {
        const QString jahr = testJahr(n);
        if (jahr >= offeneGrenze(w.DruckAlt.text()) && jahr <= offeneGrenze(w.DruckJung.text()))
            if (statusUeberA(s) || p > int(w.DruckBisPlatz)) return false;
    }
    return true;
}

QString StatusWort(char status) {
    switch (status) {
    case 'k': return QStringLiteral("außer Konkurrenz");
    case 'B': return QStringLiteral("Abbr. d. WK-Leitung");
    case 'F': return QStringLiteral("aufgegeben");
    case 'U': return QStringLiteral("Zeit überschritten");
    case 'N': return QStringLiteral("nicht am Start");
    case 'Z': return QStringLiteral("abgemeldet");
    default: return QString();
    }
}

bool PunkteZeigen(const Wertungskonservensatz& k, const WkWertung& w, char status, double punkte) {
    if (!k.PunkteDruck || status != 'A' || punkte == 0) return false;
    const char a = w.Punktewertung;
    return (a >= '1' && a <= '5') || a == 'D' || a == 'F' || (a >= 'L' && a <= 'Q') || (a >= 'a' && a <= 'e') ||
           (a >= 'g' && a <= 'k');
}

QString PunkteText(double punkte) { return QStringLiteral("%1").arg(qlonglong(std::llround(punkte)), 5); }

QString ENMVermerkWort(bool offiziell) { return offiziell ? QStringLiteral("ENM") : QStringLiteral("RZÜ"); }

bool ENMGestrichen(const Meet& meet, bool CheckENMstreichen, char status, uint8_t nachweis, bool abmeldung) {
    return CheckENMstreichen && IsStatusShown(meet, status, nachweis, abmeldung) != 0;
}

Wertungstitel BestimmeWertungstitel(const Wertungskonservensatz& k, const ProtokollGruppe& g,
                                    const std::function<QString(const QString&)>& term) {
    Wertungstitel t;
    const QString alt = g.jgAlt;
    const QString jung = g.jgJung;
    if (k.Einzelwertung) {
        t.text = einzeljahrgangUeberschrift(alt, term);
    } else if (k.Serientitel) {
        const QString jahrgaenge = term(QStringLiteral("Jahrgänge"));
        if (alt == QStringLiteral("1890") && jung == QStringLiteral("2110")) t.gezeigt = false;
        else if (alt == QStringLiteral("1890")) t.text = jahrgaenge + QLatin1Char(' ') + jung + QLatin1Char(' ') + term(QStringLiteral("u.ä."));
        else if (jung == QStringLiteral("2110")) t.text = jahrgaenge + QLatin1Char(' ') + alt + QLatin1Char(' ') + term(QStringLiteral("u.j."));
        else t.text = jahrgaenge + QLatin1Char(' ') + alt + QLatin1Char('-') + jung;
    } else {
        t.text = k.Gruppentitel.text();
    }
    if (g.geschlecht != 0) {
        t.text = titelMitGeschlecht(t.gezeigt ? t.text : QString(), g.geschlecht, term);
        t.gezeigt = true;
    }
    t.text = t.text.left(100);
    return t;
}

Rekordeintrag RekordzeileAufbereiten(const QString& zeile, int jahr, const std::function<QString(const QString&)>& term) {
    QStringList teile;
    int start = 0;
    for (int i = 0; i < 4; ++i) {
        const int pos = zeile.indexOf(QLatin1Char('#'), start);
        if (pos < 0) {
            teile << zeile.mid(start);
            start = int(zeile.size());
            continue;
        }
        teile << zeile.mid(start, pos - start);
        start = pos + 1;
    }
    while (teile.size() < 4) teile << QString();
    const QString label = TrimBlanks(teile[0]).left(20);
    QString a = TrimBlanks(teile[1]).left(20);
    QString b = TrimBlanks(teile[2]).left(20);
    const QString notiz = TrimBlanks(teile[3]).left(20);
    QString zeit = TrimBlanks(zeile.mid(start)).left(20);
    if (a == QStringLiteral("0")) a = QStringLiteral("-1");
    if (b == QStringLiteral("0")) b = QStringLiteral("-1");
    // A time without ':' cannot be padded to the ':' position: it stays as it is.
    if (zeit.contains(QLatin1Char(':'))) {
        while (zeit.indexOf(QLatin1Char(':')) < 2) zeit.prepend(QLatin1Char('0'));
        if (zeit.startsWith(QLatin1Char('0'))) zeit[0] = QLatin1Char(' ');
    }
    const int ia = a.toInt();
    const int ib = b.toInt();
    QString text = label;
    if (b != QStringLiteral("-1")) {
        if (a == QStringLiteral("-1")) text += QStringLiteral(", %1 ").arg(jahr - ib) + term(QStringLiteral("u.j."));
        else if (a != b) text += QStringLiteral(", %1-%2").arg(jahr - ib).arg(jahr - ia);
        else text += QStringLiteral(", %1").arg(jahr - ib);
    } else if (a != QStringLiteral("-1")) {
        text += QStringLiteral(", %1 ").arg(jahr - ia) + term(QStringLiteral("u.ä."));
    }
    if (!notiz.isEmpty()) text += QStringLiteral(" (") + notiz + QLatin1Char(')');
    text += QLatin1Char(':');
    return {text.left(30), zeit};
}

// ---------------------------------------------------------------- look-ahead

int EntscheideSeitenende(const std::vector<Vorschauzeile>& z, int B, int aktuell, int druckY) {
    if (z.empty()) return aktuell <= B ? B : druckY - 50;
    auto ende = [&z](int i) { return z[size_t(i)].y + 45 * z[size_t(i)].n; };
    const int last = int(z.size()) - 1;
    if (ende(last) <= B) return B;
    int j = last;
    while (j >= 0 && z[size_t(j)].y > B) --j;
    if (j <= 0) return druckY - 50;
    const char sj = z[size_t(j)].status;
    int i = j;
    while (i > 0 && z[size_t(i)].status == sj) --i;
    const int A = i == 0 ? 0 : i + 1;
    int E = last;
    while (E > 0 && z[size_t(E)].status != sj) --E;
    const int yA = z[size_t(A)].y;
    const int eE = ende(E);
    const int vorDemLauf = yA == z[0].y ? druckY - 50 : yA - 1;
    if (eE <= B) return eE;
    if (eE - yA < 360 || B < yA + 180) return vorDemLauf;
    int k = A;
    while (k < E && z[size_t(k)].y <= B) ++k;
    if (z[size_t(k)].y > B) --k;
    const int ek = ende(k);
    if (ek <= B && ek < yA + 180) return vorDemLauf;
    if (ek <= B && ek <= eE - 180) return ek;
    auto zurueck = [&] {
        while (z[size_t(k)].y > eE - 180 && k > 0) --k;
        return z[size_t(k)].y <= yA + 180 ? vorDemLauf : z[size_t(k)].y;
    };
    const int nk = z[size_t(k)].n;
    if (nk < 8) return zurueck();
    for (int s = 4;; ++s) {
        const int y = z[size_t(k)].y + 45 * (nk - s);
        if (y <= eE - 180) return y;
        if (nk - s <= 4) return zurueck();
    }
}

// ---------------------------------------------------------------- swim-offs

void SortiereNachschwimmerSaetze(std::vector<Meldesatz>& s) {
    if (s.size() < 3) return;
    auto vorher = [](const Meldesatz& a, const Meldesatz& b) {
        const auto sa = static_cast<unsigned char>(QChar::fromLatin1(char(a.Status)).toUpper().toLatin1());
        const auto sb = static_cast<unsigned char>(QChar::fromLatin1(char(b.Status)).toUpper().toLatin1());
        if (sa != sb) return sa < sb;
        const QByteArray ta = toCp1252(a.Endzeit.text());
        const QByteArray tb = toCp1252(b.Endzeit.text());
        if (ta != tb) return ta < tb;
        return uint8_t(a.ZE) < uint8_t(b.ZE);
    };
    std::stable_sort(s.begin() + 1, s.end(), vorher);
}

} // namespace wellar
