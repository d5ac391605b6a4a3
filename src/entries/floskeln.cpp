#include "floskeln.h"

#include "context.h"
#include "fields.h"
#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "satzvergabe.h"
#include "texte.h"

#include "print/druckauftrag.h"

#include <QFile>

#include <algorithm>

namespace wellar {

namespace {

const char* const kSeiten[] = {" Start ", " Freistil ", " Brust ", " Rücken ", "Schmetterling", " Lagen ", "Wettkampf", " Staffel "};
const char* const kNamen[] = {"Start", "Freistil", "Brust", "Rücken", "Schmetterling", "Lagen", "Wettkampf", "Staffel"};
const char* const kTasten[] = {"",         "( Shift )",       "( Strg )", "( Strg / Shift )", "( Alt )", "( Alt / Shift )",
                               "( Alt / Strg )", "( Alt / Strg / Shift )"};

bool kleiner(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

// The lines of the file as read (at most 255 characters each).
QStringList dateiText(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    QStringList zeilen;
    for (const QByteArray& b : dateiZeilen(f.readAll())) zeilen << fromCp1252(b).left(255);
    return zeilen;
}

// Breaks off the first line of at most `breite` characters at the last blank.
QString brich(QString& rest, int breite) {
    int cut = breite + 1;
    while (cut > 0 && (cut > rest.size() || rest.at(cut - 1) != u' ')) --cut;
    if (cut == 0) cut = breite + 1;
    const QString zeile = rest.left(cut - 1);
    rest = TrimBlanks(rest.mid(cut - 1));
    return zeile;
}

} // namespace

QString floskelSeite(int liste) { return QString::fromUtf8(kSeiten[liste]); }
QString floskelName(int liste) { return QString::fromUtf8(kNamen[liste]); }
QString floskelTaste(int liste) { return QString::fromUtf8(kTasten[liste]); }

QString floskelDatei(const ProgramContext& ctx) {
    const QString ordner = ensureFolder(ctx.veranFolder());
    if (ordner.isEmpty()) throw MeetIoError(ctx.veranFolder(), QStringLiteral("Ordner fehlt"));
    const QString pfad = resolvePath(joinPath(ordner, QStringLiteral("FLOSKELN.DAT")));
    if (!QFile::exists(pfad)) {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !QFile::exists(pfad))
            throw MeetIoError(pfad, f.errorString());
    }
    return pfad;
}

void sortiereFloskeln(QStringList& liste) { std::stable_sort(liste.begin(), liste.end(), kleiner); }

int findeFloskel(const QStringList& liste, const QString& text) {
    for (int i = 0; i < liste.size(); ++i)
        if (liste.at(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

FloskelListen leseFloskeln(const QString& pfad) {
    FloskelListen l;
    for (const QString& z : dateiText(pfad)) {
        if (TrimBlanks(z).isEmpty()) continue;
        const QChar c = z.at(0);
        if (c < u'0' || c > u'7') continue;
        l[size_t(c.unicode() - u'0')] << z.mid(2);
    }
    for (auto& liste : l) sortiereFloskeln(liste);
    return l;
}

void schreibeFloskeln(const QString& pfad, const FloskelListen& listen, const QList<QByteArray>& uebrige) {
    QByteArray inhalt;
    for (int i = 0; i < kFloskelListen; ++i)
        for (const QString& p : listen[size_t(i)])
            inhalt += toCp1252(QString::number(i) + u'#' + TrimBlanks(p)) + "\r\n";
    for (const QByteArray& z : uebrige) inhalt += z + "\r\n";
    QString fehler;
    if (!writeFileAtomically(pfad, inhalt, &fehler)) throw MeetIoError(pfad, fehler);
}

void speichereFloskelAenderungen(const QString& pfad, const FloskelListen& gelesen, const FloskelListen& neu) {
    if (neu == gelesen) return;
    // The file's lock also covers its replacement: a station waiting meanwhile locks the new copy.
    const Satzsperre sperre(RawRecordFile(pfad, 1));
    const FloskelListen jetzt = leseFloskeln(pfad);
    FloskelListen ergebnis = jetzt;
    for (int n = 0; n < kFloskelListen; ++n) {
        const QStringList& vorher = gelesen[size_t(n)];
        const QStringList& nachher = neu[size_t(n)];
        QStringList& liste = ergebnis[size_t(n)];
        for (const QString& p : vorher)
            if (!nachher.contains(p)) liste.removeAll(p);
        for (const QString& p : nachher)
            if (!vorher.contains(p) && findeFloskel(liste, p) < 0) liste << p;
        sortiereFloskeln(liste);
    }
    // A line of no list is not the dialog's: written again as it stands.
    QList<QByteArray> uebrige;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    for (const QByteArray& z : dateiZeilen(f.readAll()))
        if (!TrimBlanks(fromCp1252(z)).isEmpty() && (z.at(0) < '0' || z.at(0) > '7')) uebrige << z;
    if (ergebnis != jetzt) schreibeFloskeln(pfad, ergebnis, uebrige);
}

bool floskelKlammernOk(const QString& phrase) {
    QChar letzte;
    for (const QChar c : phrase) {
        if (c != u'<' && c != u'>') continue;
        if (letzte.isNull() ? c != u'<' : c == letzte) return false;
        letzte = c;
    }
    return letzte.isNull() || letzte == u'>';
}

bool Pruefung(const QString& phrase) {
    if (floskelKlammernOk(phrase)) return true;
    ZeigeMeldung(QStringLiteral("Strukturfehler !\n\n\"<\" und \">\" sind falsch angeordnet."), 1, 1, skOK, 0, 0, 0, 'E', 3,
                 mrOK, true);
    return false;
}

std::optional<QString> floskelFuerTaste(const QString& pfad, int gruppe, int n) {
    int gezaehlt = 0;
    for (const QString& z : dateiText(pfad)) {
        if (TrimBlanks(z).isEmpty() || z.at(0) != QChar(u'0' + gruppe)) continue;
        if (++gezaehlt == n) return z;
    }
    return std::nullopt;
}

QStringList brichFuerDruck(const QString& phrase) {
    QStringList teile;
    QString rest = TrimBlanks(phrase);
    while (rest.size() > 90) teile << brich(rest, 90);
    teile << rest;
    return teile;
}

bool DruckeFormulierungen(Druckauftraege& auftraege, const FloskelListen& listen, bool pkf) {
    Druckkit& k = auftraege.kit();
    const QString titel = QStringLiteral("Disqualifikations-Formulierungen");
    if (!auftraege.beginneAusdruck(titel, 1)) return false;
    int y = 120;
    bool ersteSeite = true;
    auto ueberschrift = [&] {
        y = 120;
        k.SetPrintColor(QStringLiteral("rot"));
        k.SetFontSizeLarge();
        k.SetFontBoldOn();
        k.SetTextAlign(Textausrichtung::Mitte);
        k.PrintText(1200, y, titel);
        y += ersteSeite ? 100 : 150;
        ersteSeite = false;
        k.SetPrintColor(QStringLiteral("schwarz"));
        k.SetFontSizeNormal();
        k.SetFontBoldOff();
        k.SetTextAlign(Textausrichtung::Links);
    };
    auto neueSeite = [&] {
        k.StartNewPage();
        ueberschrift();
    };
    ueberschrift();
    for (int l = 0; l < kFloskelListen; ++l) {
        if (y > k.AdjustBottomY(3120) - 285) neueSeite();
        y += 50;
        k.SetFontSizeLarge();
        k.SetFontBoldOn();
        k.SetTextAlign(Textausrichtung::Links);
        k.PrintText(200, y, floskelName(l));
        k.SetFontBoldOff();
        if (pkf && l > 0) k.PrintText(1200, y, floskelTaste(l));
        k.SetFontSizeNormal();
        y += 100;
        int n = 0;
        for (const QString& p : listen[size_t(l)]) {
            if (y > k.AdjustBottomY(3120) - 135) neueSeite();
            ++n;
            k.SetTextAlign(Textausrichtung::Rechts);
            k.PrintText(300, y, (pkf && n <= 12 ? QStringLiteral("F") : QString()) + QString::number(n) + u':');
            k.SetTextAlign(Textausrichtung::Links);
            const QStringList teile = brichFuerDruck(p);
            for (int i = 0; i < teile.size(); ++i) {
                if (i > 0) y += 45;
                k.PrintText(350, y, teile.at(i));
            }
            y += 65;
            k.CurrentLineY = int16_t(y);
            if (auftraege.abgebrochen()) return false;
        }
    }
    return auftraege.beendeAusdruck();
}

std::optional<FloskelModell> zerlegeFloskel(const QString& phrase) {
    FloskelModell m;
    QString text = phrase;
    if (text.startsWith(u'<')) text.prepend(u' ');
    QString stueck;
    int bereich = 0;
    auto fehler = [](const QString& grund) {
        ZeigeMeldung(QStringLiteral("Diese Formulierung kann nicht vervollständigt werden:\n\n") + grund, 1, 1, skOK, 0, 0,
                     0, 'E', 3, mrOK, true);
        return std::optional<FloskelModell>{};
    };
    auto setze = [&]() -> bool {
        if (stueck.isEmpty()) return true;
        if (++m.texte > kMaxFloskelTexte) return false;
        m.teile.push_back({FloskelTeil::Text, stueck, bereich});
        stueck.clear();
        return true;
    };
    const QString zuViele = QStringLiteral("sie enthält mehr als %1 Textstücke.").arg(kMaxFloskelTexte);
    // The last character counts too: only a single blank left over ends the walk.
    int i = 0;
    while (text.size() - i > 1 || (text.size() - i == 1 && text.at(i) != u' ')) {
        const QChar c = text.at(i++);
        if (c == u'<') {
            if (bereich != 0) return fehler(QStringLiteral("eine Auswahl \"<\" beginnt innerhalb einer anderen Auswahl."));
            if (!setze()) return fehler(zuViele);
            if (++m.alternativen > kMaxFloskelAlternativen)
                return fehler(QStringLiteral("sie enthält mehr als %1 Auswahlen \"<...>\".").arg(kMaxFloskelAlternativen));
            bereich = m.alternativen;
        } else if (c == u'>') {
            if (!setze()) return fehler(zuViele);
            bereich = 0;
        } else if (c == u'#') {
            if (!setze()) return fehler(zuViele);
            if (++m.zahlen > kMaxFloskelZahlen)
                return fehler(QStringLiteral("sie enthält mehr als %1 Zahlenfelder \"#\".").arg(kMaxFloskelZahlen));
            m.teile.push_back({FloskelTeil::Zahl, QString(), bereich});
        } else {
            stueck += c;
        }
    }
    if (!setze()) return fehler(zuViele);
    return m;
}

QString fuegeFloskelZusammen(const FloskelModell& m, int gewaehlt, const QStringList& zahlen) {
    QString r;
    int z = 0;
    for (const FloskelTeil& t : m.teile) {
        const bool an = t.bereich == 0 || t.bereich == gewaehlt;
        if (t.art == FloskelTeil::Zahl) {
            if (an && z < zahlen.size()) r += zahlen.at(z);
            ++z;
        } else if (an) {
            r += t.text;
        }
    }
    return TrimBlanks(r).left(255);
}

QStringList begrenzeSondertext(const QStringList& zeilen) {
    QStringList r = zeilen.mid(0, 5);
    for (QString& z : r) z = z.left(90);
    return r;
}

QStringList setzeFloskelEin(const QStringList& memo, const QString& text, const QString& uhrzeit, bool englisch) {
    QStringList r = memo;
    int i = 0;
    auto setzeZeile = [&](const QString& z) {
        while (r.size() <= i) r << QString();
        r[i++] = z;
    };
    QString rest = TrimBlanks(text);
    while (rest.size() > 90) setzeZeile(brich(rest, 90));
    setzeZeile(rest);
    setzeZeile(englisch ? QStringLiteral("(Time of announcement: ") + uhrzeit + QStringLiteral(" h)")
                        : QStringLiteral("(Uhrzeit der Bekanntgabe: ") + uhrzeit + QStringLiteral(" Uhr)"));
    return begrenzeSondertext(r);
}

} // namespace wellar
