#include "anzeigedaten.h"

#include "laufzahl.h"
#include "meet.h"
#include "staffelbeine.h"
#include "texte.h"

#include <algorithm>

namespace wellar::kestrov {

namespace {

// The entry numbers of one heat: slot r at index r - 1 (fewer when the file ends).
std::vector<int> slotEintraege(const QString& meldeergPfad, int lauf, int slotZahl) {
    RecordFile<IndexSatz> f(meldeergPfad);
    const QByteArray roh = f.readRangeRaw(qint64(lauf - 1) * slotZahl + 1, slotZahl);
    std::vector<int> out;
    for (const IndexSatz& i : RecordFile<IndexSatz>::split(roh)) out.push_back(int(uint16_t(i)));
    return out;
}

} // namespace

int kleineSchriftgroesse(int designGroesse) { return int(double(designGroesse) / 23.0 * 20.0); }

QString bahnBezeichnung(int r, bool doppelt, bool bahnenAbNull) {
    int n = r;
    if (bahnenAbNull) n = doppelt ? r - 2 : r - 1;
    if (!doppelt) return QString::number(n);
    return QString::number((n + 1) / 2) + (r % 2 == 1 ? QLatin1Char('a') : QLatin1Char('b'));
}

QString anzeigeName(const QString& vorname, const QString& familienname) {
    const QString s = ((vorname + QLatin1Char(' ')).left(26) + familienname).left(51);
    return TrimBlanks(s);
}

QString EntferneFuehrendePunkte(const QString& text) {
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char('.')) ++i;
    return text.mid(i);
}

bool istKeineZeit(const QString& zeit) {
    return zeit == QLatin1String(" 0:00,00") || TrimBlanks(zeit).isEmpty();
}

int Zeitenstand::zeilenFuer(int slotZahl) {
    const int n = std::clamp(slotZahl, 1, kMaxSlots);
    return zeilenfaktor(n) * (n - 1) + 1;
}

void Zeitenstand::vorbereiten(const WkInfo& wk, bool nurEndzeiten) {
    slotZahl = std::min(wk.slotZahl(), kMaxSlots);
    // Every slot of the heat needs its line, the eighth of eight lanes too (line 21).
    zeilen = QStringList(zeilenFuer(slotZahl), QString());
    maxZeiten = wk.zwischenzeiten + 1;
    if (wk.staffel()) maxZeiten *= wk.staffelteilnehmer;
    if (nurEndzeiten) maxZeiten = 1;
    const int faktor = zeilenfaktor(slotZahl);
    for (int r = 1; r <= kMaxSlots; ++r) {
        BahnInZeile[size_t(r)] = faktor * (r - 1);
        AnzeigeInBahn[size_t(r)] = false;
        Anzeige_Start[size_t(r)] = 0;
        angezeigteZeiten[size_t(r)] = 0;
    }
}

Anzeigedaten::Anzeigedaten(const QString& veranstaltungsordner) : ordner_(withSlash(veranstaltungsordner)) {}

void Anzeigedaten::ladeTitel() {
    const auto t = RecordFile<VeranstaltungTitSatz>(dateiPfad(dateien::VeranstTit)).read(0);
    bahnenAbNull_ = t.BahnenAbNull;
}

int Anzeigedaten::anzahlWk() const {
    return int(RecordFile<WkTitelSatz>(dateiPfad(dateien::WkTitelDat)).count()) - 1;
}

WkInfo Anzeigedaten::info(int wk) const {
    const WkTitelSatz s = RecordFile<WkTitelSatz>(dateiPfad(dateien::WkTitelDat)).read(wk);
    WkInfo i;
    i.wk = wk;
    i.alpha = s.WkNrAlpha.text();
    i.abschnitt = int(s.Abschnitt);
    i.bahnen = int(s.Bahnen);
    i.doppelt = s.Doppelbelegung;
    i.zwischenzeiten = int(s.Zwischenzeiten);
    i.staffelteilnehmer = int(s.Staffelteilnehmer);
    return i;
}

int Anzeigedaten::laeufe(int wk) const {
    const int slotZahl = info(wk).slotZahl();
    const RecordFile<IndexSatz> f(dateiPfad(Meet::eventFileName(wkdateien::Meldeerg, wk)));
    // An event without a start list (or without lanes) has no heats.
    if (slotZahl <= 0 || !f.exists()) return 0;
    // A file cut inside its last heat (a station writing it this moment, or damage)
    // is refused: the display keeps what it shows and names the file.
    return ganzeLaeufe(f.readAll(), slotZahl, f.path());
}

Panelinhalt Anzeigedaten::SetzeLauf(int wk, int lauf, bool englisch) const {
    const WkInfo w = info(wk);
    const int slotZahl = w.slotZahl();
    Panelinhalt p;
    const QString meldeergPfad = dateiPfad(Meet::eventFileName(wkdateien::Meldeerg, wk));
    const RecordFile<IndexSatz> meldeerg(meldeergPfad);
    if (!meldeerg.exists() || slotZahl <= 0) {
        p.laufText = QString::number(lauf);
        return p;
    }

    // Counted first: a heat file cut inside its last heat shows no heat of it.
    const int anzahl = laeufe(wk);
    const QByteArray modus = meldeerg.readRangeRaw(0, 1);
    if (modus.size() == 2 && int(uint16_t(recordFromBytes<IndexSatz>(modus))) == 1) {
        const int d = anzahl - lauf;
        if (d >= 0 && d < 26) p.laufText = QChar(QLatin1Char('A').unicode() + d);
    } else {
        p.laufText = QString::number(lauf);
    }

    const std::vector<int> eintraege = slotEintraege(meldeergPfad, lauf, std::min(slotZahl, kMaxSlots));
    if (eintraege.empty()) return p;

    // A few records per lane, each read through its record file (which checks it).
    const RecordFile<Meldesatz> meldung(dateiPfad(Meet::eventFileName(wkdateien::Meldung, wk)));
    const RecordFile<Namensatz> namen(dateiPfad(dateien::NamenDat));
    const RecordFile<Vereinssatz> vereine(dateiPfad(dateien::VereineDat));
    const QString bahn = englisch ? QStringLiteral("Lane ") : QStringLiteral("Bahn ");
    p.kleineSchrift = slotZahl == 7 || slotZahl == 8;
    for (int r = 1; r <= int(eintraege.size()); ++r) {
        QString zeile = bahn + bahnBezeichnung(r, w.doppelt, bahnenAbNull_) + QStringLiteral(":\t");
        QString verein;
        const int eintrag = eintraege[size_t(r - 1)];
        if (eintrag != 0) {
            const Meldesatz m = meldung.read(eintrag);
            if (m.Name != 0) {
                const Namensatz n = namen.read(m.Name);
                verein = EntferneFuehrendePunkte(vereine.read(n.Verein).Langname.text());
                if (slotZahl > 10 && w.staffel())
                    zeile += QStringLiteral("  ") + verein;
                else
                    zeile += QStringLiteral("  ") + anzeigeName(n.Vorname.text(), n.Familienname.text());
            }
        }
        p.zeilen << zeile;
        if (slotZahl <= 10) p.zeilen << QStringLiteral("\t  ") + verein;
        if (slotZahl < 9 && r < slotZahl) p.zeilen << QString();
    }
    return p;
}

bool Anzeigedaten::aktualisiereZeiten(Zeitenstand& z, const WkInfo& wk, int lauf, bool nurEndzeiten, int anzeigeDauer,
                                      qint64 jetzt) const {
    if (z.zeilen.size() != Zeitenstand::zeilenFuer(z.slotZahl)) z.zeilen = QStringList(Zeitenstand::zeilenFuer(z.slotZahl), QString());
    const QString meldeergPfad = dateiPfad(Meet::eventFileName(wkdateien::Meldeerg, wk.wk));
    if (z.slotZahl <= 0 || !RecordFile<IndexSatz>(meldeergPfad).exists()) return false;
    const std::vector<int> eintraege = slotEintraege(meldeergPfad, lauf, wk.slotZahl() > 0 ? std::min(wk.slotZahl(), z.slotZahl) : 0);

    const RecordFile<Meldesatz> meldung(dateiPfad(Meet::eventFileName(wkdateien::Meldung, wk.wk)));
    const RecordFile<Staffelsatz> staffel(dateiPfad(Meet::eventFileName(wkdateien::Staffel, wk.wk)));
    auto staffelSatz = [&](const Meldesatz& m, int bein) { return liesStaffelbein(staffel, m, wk.staffelteilnehmer, bein); };

    bool geaendert = false;
    for (int r = 1; r <= z.slotZahl; ++r) {
        const size_t i = size_t(r);
        const int zeile = z.BahnInZeile[i];
        if (z.AnzeigeInBahn[i] && jetzt - z.Anzeige_Start[i] > anzeigeDauer && z.angezeigteZeiten[i] < z.maxZeiten) {
            if (zeile >= 0 && zeile < z.zeilen.size()) z.zeilen[zeile].clear();
            z.AnzeigeInBahn[i] = false;
            z.Anzeige_Start[i] = 0;
            geaendert = true;
        }
        if (z.AnzeigeInBahn[i] || r > int(eintraege.size()) || eintraege[size_t(r - 1)] == 0) continue;
        const Meldesatz m = meldung.read(eintraege[size_t(r - 1)]);
        const QString t = HoleNaechsteZeit(z.angezeigteZeiten[i], wk, nurEndzeiten, z.maxZeiten, m, staffelSatz);
        if (t.isEmpty()) continue;
        // A slot without a line is not marked as shown: its time would be lost.
        if (zeile < 0 || zeile >= z.zeilen.size()) continue;
        z.zeilen[zeile] = t;
        z.AnzeigeInBahn[i] = true;
        z.Anzeige_Start[i] = jetzt;
        z.angezeigteZeiten[i] += 1;
        geaendert = true;
    }
    return geaendert;
}

} // namespace wellar::kestrov
