#include "siegerehrungsregie.h"

#include "begriffe.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace wellar {

namespace {

QString ohneRand(const QString& s) {
    int a = 0, e = int(s.size());
    while (a < e && s.at(a) == QLatin1Char(' ')) ++a;
    while (e > a && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.mid(a, e - a);
}

void schreibeGanz(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) throw MeetIoError(pfad, f.errorString());
    if (f.write(inhalt) != inhalt.size()) throw MeetIoError(pfad, f.errorString());
    if (!f.commit()) throw MeetIoError(pfad, f.errorString());
}

QByteArray alsZeilen(const QStringList& zeilen) {
    QByteArray b;
    for (const QString& z : zeilen) b += toCp1252(z) + "\r\n";
    return b;
}

} // namespace

SiegerehrungsFarben leseSiegerehrungsFarben(const Meet& meet) {
    SiegerehrungsFarben f;
    QFile datei(meet.diskPath(kSiegerehrungIni));
    if (!datei.exists()) return f;
    if (!datei.open(QIODevice::ReadOnly)) throw MeetIoError(datei.fileName(), datei.errorString());
    QString* werte[] = {&f.hintergrund, &f.bild, &f.titel, &f.name, &f.verein};
    for (QString* w : werte) {
        if (datei.atEnd()) break;
        QByteArray z = datei.readLine();
        while (z.endsWith('\n') || z.endsWith('\r')) z.chop(1);
        *w = fromCp1252(z.left(255));
    }
    return f;
}

void schreibeSiegerehrungsFarben(const Meet& meet, const SiegerehrungsFarben& f) {
    schreibeGanz(meet.diskPath(kSiegerehrungIni), alsZeilen({f.hintergrund, f.bild, f.titel, f.name, f.verein}));
}

Anzeigelayout setzeLayout(bool vier) {
    Anzeigelayout l{};
    const int titelOben[3] = {vier ? 4 : 10, vier ? 25 : 31, vier ? 44 : 50};
    for (int z = 0; z < 3; ++z)
        l[0][size_t(z)] = {10, z < 2 ? 19 : 16, titelOben[z], 460, z < 2 ? 12 : 10};
    for (int p = 1; p <= 4; ++p) {
        if (vier) {
            l[size_t(p)][0] = {170, 16, 50 * p + 17, 320, 10};
            l[size_t(p)][1] = {190, 14, 50 * p + 33, 300, 8};
            l[size_t(p)][2] = {190, 14, 50 * p + 47, 300, 8};
        } else {
            l[size_t(p)][0] = {170, 19, 56 * p + 27, 320, 12};
            l[size_t(p)][1] = {190, 16, 56 * p + 46, 300, 10};
            l[size_t(p)][2] = {190, 16, 56 * p + 62, 300, 10};
        }
    }
    return l;
}

Siegerehrungslisten ladeSiegerehrungen(const Meet& meet, bool ohneGeehrte) {
    Siegerehrungslisten l;
    const auto datei = siegerehrungDatei(meet);
    if (!datei.exists()) return l;
    // A record another workstation is just appending is waited for by the read; one left
    // unfinished is the file's damage.
    const auto alle = datei.readWholeRecords();
    for (size_t i = 0; i < alle.size(); ++i) {
        const SiegerehrungSatz& s = alle[i];
        const QString k1 = s.Schluessel1.text();
        const QChar art = k1.isEmpty() ? QChar() : k1.at(0);
        if (art == QLatin1Char('R')) l.mitRanglisten = true;
        if (art == QLatin1Char('P')) l.mitPunkten = true;
        if (art != QLatin1Char('W') && art != QLatin1Char('R') && art != QLatin1Char('P')) continue;
        if (ohneGeehrte && bool(s.geehrt)) continue;
        Siegerehrungseintrag e;
        e.nr = qint64(i);
        e.art = art;
        e.key1 = s.Schluessel1.trimmed();
        e.key2 = s.Schluessel2.trimmed();
        e.key3 = s.Schluessel3.trimmed();
        const QString titel = ohneRand(k1.mid(2));
        e.item = titel + QLatin1Char('#') + e.key2 + QLatin1Char('#') + e.key3 + QLatin1Char('#') + QString::number(i);
        if (art == QLatin1Char('W')) {
            e.knopf = {TranslateTerm(meet, QStringLiteral("Wettkampf")) + QLatin1Char(' ') + e.key2, e.key3, QString()};
        } else if (e.key2.isEmpty()) {
            e.knopf = {titel, e.key3, QString()};
        } else {
            e.knopf = {titel, e.key2, e.key3};
        }
        for (size_t k = 0; k < 4; ++k) {
            const int p = int(uint8_t(s.Platz[k]));
            if (p < 1 || p > 3) continue;
            e.memo << QString::number(p) + QLatin1Char('#') + s.Name[k].text() + QLatin1Char('#') + s.Verein[k].text() +
                          QLatin1Char('#') + s.Leistung[k].text() + QLatin1Char('#');
        }
        while (e.memo.size() < 4) e.memo << QStringLiteral(" # # # #");
        e.geehrt = bool(s.geehrt);
        auto& liste = art == QLatin1Char('W') ? l.wettkaempfe : art == QLatin1Char('R') ? l.ranglisten : l.punkte;
        liste.push_back(e);
    }
    auto ordne = [](std::vector<Siegerehrungseintrag>& v) {
        std::stable_sort(v.begin(), v.end(), [](const Siegerehrungseintrag& a, const Siegerehrungseintrag& b) {
            return QString::compare(a.item, b.item, Qt::CaseInsensitive) < 0;
        });
    };
    ordne(l.wettkaempfe);
    ordne(l.ranglisten);
    ordne(l.punkte);
    std::reverse(l.wettkaempfe.begin(), l.wettkaempfe.end());
    return l;
}

Siegerehrungsvorschau vorschauAus(const Siegerehrungseintrag& e) {
    Siegerehrungsvorschau v;
    v.zeile[0] = e.knopf;
    for (int j = 1; j <= 4 && j <= int(e.memo.size()); ++j) {
        const QString zeile = e.memo.at(j - 1);
        const QStringList teile = zeile.split(QLatin1Char('#'));
        const QChar c = zeile.isEmpty() ? QChar() : zeile.at(0);
        v.platz[size_t(j)] = (c >= QLatin1Char('1') && c <= QLatin1Char('3')) ? c.digitValue() : 0;
        QString name = teile.value(1).trimmed();
        if (name.endsWith(QLatin1Char(','))) name.chop(1);
        const QString verein = teile.value(2).trimmed();
        const QString ergebnis = teile.value(3).trimmed();
        if (verein.isEmpty())
            v.zeile[size_t(j)] = {name, ergebnis, QString()};
        else
            v.zeile[size_t(j)] = {name, verein, ergebnis};
    }
    return v;
}

Siegerehrungsregie::Knopf& Siegerehrungsregie::knopf(char k) {
    switch (k) {
    case 'T': return T;
    case 'B': return B;
    case 'S': return S;
    default: return G;
    }
}

bool Siegerehrungsregie::hatPlatz(int p) const {
    for (int b = 1; b <= 4; ++b)
        if (vorschau.platz[size_t(b)] == p) return true;
    return false;
}

void Siegerehrungsregie::aktivieren() {
    sendeSperre = false;
    pruefeLeereProjektion();
}

void Siegerehrungsregie::zeigeVorschau(const Siegerehrungsvorschau& v) {
    vorschau = v;
    B.frei = S.frei = G.frei = false;
    T.frei = A_frei = leereProjektion;
}

void Siegerehrungsregie::schalte(char k, bool tief, bool aktiv) {
    knopf(k).unten = tief;
    switch (k) {
    case 'T': klickT(tief); break;
    case 'B': klickB(tief); break;
    case 'S': klickS(tief); break;
    default: klickG(tief); break;
    }
    knopf(k).frei = aktiv;
}

void Siegerehrungsregie::klickT(bool unten) {
    T.unten = unten;
    const bool warGesperrt = sendeSperre;
    sendeSperre = true;
    schalte('B', false, T.unten);
    schalte('S', false, T.unten);
    schalte('G', false, T.unten);
    if (!warGesperrt) sendeSperre = false;
    pruefeLeereProjektion();
}

void Siegerehrungsregie::klickB(bool unten) {
    B.unten = unten;
    pruefeLeereProjektion();
}

void Siegerehrungsregie::klickS(bool unten) {
    S.unten = unten;
    pruefeLeereProjektion();
}

void Siegerehrungsregie::klickG(bool unten) {
    G.unten = unten;
    pruefeLeereProjektion();
}

void Siegerehrungsregie::klickL() {
    sendeSperre = true;
    schalte('T', false, true);
    A_frei = true;
    sendeSperre = false;
    pruefeLeereProjektion();
}

void Siegerehrungsregie::klickA() {
    sendeSperre = true;
    schalte('T', true, true);
    schalte('B', true, true);
    schalte('S', true, true);
    schalte('G', true, true);
    sendeSperre = false;
    pruefeLeereProjektion();
}

void Siegerehrungsregie::pruefeLeereProjektion() {
    sendeDaten();
    leereProjektion = !T.unten && !B.unten && !S.unten && !G.unten;
}

void Siegerehrungsregie::sendeDaten() {
    if (sendeSperre) return;
    if (senden_) senden_(satz(), iniZeilen());
}

AktSiegerehrungSatz Siegerehrungsregie::satz() const {
    AktSiegerehrungSatz s;
    const Anzeigelayout l = setzeLayout(vorschau.vierPlaetze());
    auto gezeigt = [this](int b) {
        if (b == 0) return T.unten;
        switch (vorschau.platz[size_t(b)]) {
        case 1: return G.unten;
        case 2: return S.unten;
        case 3: return B.unten;
        default: return false;
        }
    };
    for (int b = 0; b < 5; ++b) {
        const bool zeigen = gezeigt(b);
        for (int z = 0; z < 3; ++z) {
            const size_t i = size_t(3 * b + z);
            const Layoutwert& w = l[size_t(b)][size_t(z)];
            s.Oben[i] = int16_t(w.oben * 4);
            s.Links[i] = int16_t(w.links * 4);
            s.Hoehe[i] = int16_t(w.hoehe * 4);
            s.Breite[i] = int16_t(w.breite * 4);
            s.Schriftgroesse[i] = int16_t(w.schrift * 4);
            s.Texte[i].set(zeigen ? vorschau.zeile[size_t(b)][size_t(z)].left(50) : QString());
        }
        if (b >= 1) s.Platz[size_t(b - 1)] = s.Texte[size_t(3 * b)].length() == 0 ? 0u : unsigned(vorschau.platz[size_t(b)]);
    }
    // An empty second title line: the third moves up into its place.
    if (s.Texte[1].length() == 0 && s.Texte[2].length() != 0) s.Oben[2] = s.Oben[1];
    return s;
}

QStringList Siegerehrungsregie::iniZeilen() const {
    const QString werte[] = {farben.hintergrund, farben.bild, farben.titel, farben.name, farben.verein};
    QStringList z;
    for (size_t i = 0; i < kAktSiegerehrungIniLabels.size(); ++i) z << QLatin1String(kAktSiegerehrungIniLabels[i]) + werte[i];
    return z;
}

void schreibeUebergabe(const Meet& meet, const AktSiegerehrungSatz& satz, const QStringList& iniZeilen) {
    schreibeGanz(meet.diskPath(kAktSiegerehrungIni), alsZeilen(iniZeilen));
    schreibeGanz(meet.diskPath(kAktSiegerehrungDat), recordBytes(satz));
}

} // namespace wellar
