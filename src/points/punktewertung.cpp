#include "punktewertung.h"

#include "events/druckbegrenzung.h"
#include "events/wettkampf.h"
#include "punkte.h"
#include "texte.h"
#include "wktitel.h"

#include <QRegularExpression>

namespace wellar {

namespace {

const QString kNullzeit = QStringLiteral(" 0:00,00");
const QString kKeinZeit = QStringLiteral("99:59,99");

// Characters von..bis (1-based, both included) of a text, as far as it reaches.
QString zeichen(const QString& t, int von, int bis) { return t.mid(von - 1, bis - von + 1); }

QString rechtsbuendig(const QString& t, int breite) { return t.length() >= breite ? t : QString(breite - t.length(), QLatin1Char(' ')) + t; }

} // namespace

const QStringList& punktewertungsTexte() {
    static const QStringList t = [] {
        QStringList l;
        for (const PunkteMethode& m : punkteMethoden()) l << m.text;
        return l;
    }();
    return t;
}

char punktewertungsCode(int pos) {
    const auto& m = punkteMethoden();
    return pos >= 0 && pos < int(m.size()) ? m[size_t(pos)].code : 'K';
}

int punktewertungsPosition(const QString& text) {
    const QStringList& l = punktewertungsTexte();
    for (int i = 0; i < l.size(); ++i)
        if (l.at(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool istMixedEinzel(const WkTitelSatz& wk) { return wk.Geschlecht == 'X' && wk.Staffelteilnehmer == 0; }

QString methodenZelltext(const WkTitelSatz& wk, const WkWertung& w) {
    const char c = w.Punktewertung;
    if (c == 'D' || c == 'F') {
        QString t1 = w.PunkteM.text();
        if (t1 == kNullzeit) t1 = kKeinZeit;
        QString s = c == 'D' ? QStringLiteral(" DSV/LEN  ( ") : QStringLiteral(" WA       ( ");
        s += rechtsbuendig(t1, 8);
        if (istMixedEinzel(wk)) {
            QString t2 = w.PunkteW.text();
            if (t2 == kNullzeit) t2 = kKeinZeit;
            s += QStringLiteral(" / ") + rechtsbuendig(t2, 8);
        }
        return s + QStringLiteral(" )");
    }
    if (c == 'L')
        return QStringLiteral(" linear   ( ") + rechtsbuendig(w.PunkteM.text(), 8) + QStringLiteral("x +") +
               rechtsbuendig(w.PunkteW.text(), 8) + QStringLiteral(" )");
    if (c >= '1' && c <= '5') return QStringLiteral(" platzbezogen, Tabelle %1").arg(c - '0');
    if (c >= 'a' && c <= 'e') {
        const int max = w.maxAltersbezPunkte == 0 ? 1250 : int(w.maxAltersbezPunkte);
        return QStringLiteral(" altersbez., Tabelle %1  (%2)").arg(c - 'a' + 1).arg(max);
    }
    if ((c >= 'g' && c <= 'k') || (c >= 'M' && c <= 'Q')) {
        int nr = handicapNrAusZeichen(w.PktWertungZusatz);
        if (nr == 0) nr = 1;
        const bool handicap = c >= 'g' && c <= 'k';
        const int tabelle = handicap ? c - 'g' + 1 : c - 'M' + 1;
        return (handicap ? QStringLiteral(" Handicap, Tabelle %1") : QStringLiteral(" sonstige, Tabelle %1")).arg(tabelle) +
               QStringLiteral(" (%1)").arg(nr);
    }
    if (c == 'Z') return QStringLiteral(" Zeitaddition");
    return QStringLiteral(" keine ");
}

QString faktorZelltext(double faktor) {
    QString s = rechtsbuendig(QString::number(faktor, 'f', 6), 10);
    for (int i = 0; i < 2 && i < s.size(); ++i)
        if (!s.at(i).isDigit()) s[i] = QLatin1Char('0');
    return s;
}

QString wertungsGrenzeZelltext(int n) {
    return n == 0 ? QStringLiteral(" in der Wertung nicht begrenzt")
                  : QStringLiteral(" begrenzt auf ") + QString::number(n) + QStringLiteral(" der Wertung");
}

QString vereinsGrenzeZelltext(int n) {
    return n == 0 ? QStringLiteral(" im Verein nicht begrenzt")
                  : QStringLiteral(" begrenzt auf ") + QString::number(n) + QStringLiteral(" des Vereins");
}

int handicapNrAusZelltext(const QString& text) {
    // The number stands in brackets behind the 20 characters of the table's text;
    // two digits for the handicaps 10 to 16.
    const QString rest = text.mid(20);
    const int auf = rest.indexOf(QLatin1Char('('));
    const int zu = rest.indexOf(QLatin1Char(')'));
    if (auf < 0 || zu <= auf) return 1;
    bool ok = false;
    const int n = rest.mid(auf + 1, zu - auf - 1).trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 16 ? n : 1;
}

int altersMaximumAusZelltext(const QString& text) {
    bool ok = false;
    const int n = text.mid(25, text.length() - 26).trimmed().toInt(&ok);
    return ok ? n : 1250;
}

QString listentextAusZelltext(const QString& text) {
    if (text.contains(QLatin1String("Handicap")) || text.contains(QLatin1String("sonstige"))) return text.left(20);
    if (text.contains(QLatin1String("alters"))) {
        QString t = text.left(22);
        t.remove(10, 1);
        t.insert(10, QStringLiteral("ogen"));
        return t;
    }
    return text;
}

void liesMethodenZelltext(const QString& text, const WkTitelSatz& wk, WkWertung& w) {
    w.PktWertungZusatz = ' ';
    if (text.contains(QLatin1String("DSV")) || text.contains(QLatin1String("WA"))) {
        w.Punktewertung = text.contains(QLatin1String("DSV")) ? 'D' : 'F';
        w.PunkteM.set(zeichen(text, 13, 20));
        w.PunkteW.set(istMixedEinzel(wk) ? zeichen(text, 24, 31) : kNullzeit);
        return;
    }
    if (text.contains(QLatin1String("linear")) || text.contains(QLatin1String("Jugendmehrkampf"))) {
        w.Punktewertung = 'L';
        w.PunkteM.set(zeichen(text, 13, 20));
        w.PunkteW.set(zeichen(text, 24, 31));
        return;
    }
    if (text.contains(QLatin1String("Handicap")) || text.contains(QLatin1String("sonstige")))
        w.PktWertungZusatz = handicapNrZeichen(handicapNrAusZelltext(text));
    if (text.contains(QLatin1String("alters"))) w.maxAltersbezPunkte = int16_t(altersMaximumAusZelltext(text));
    const int pos = punktewertungsPosition(listentextAusZelltext(text));
    w.Punktewertung = pos < 0 ? 'K' : punktewertungsCode(pos);
    w.PunkteM.set(kNullzeit);
    w.PunkteW.set(kNullzeit);
}

void liesFaktorZelltext(const QString& text, WkWertung& w) {
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char('_'), QLatin1Char('0'));
    bool ok = false;
    const double f = t.toDouble(&ok);
    if (ok) w.PunkteFaktor = f;
}

int liesGrenzeZelltext(const QString& text) {
    if (text.contains(QLatin1String("nicht begrenzt"))) return 0;
    bool ok = false;
    const int n = text.mid(14, text.length() - 26).trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool pruefeDezimalfeld(QString& text) {
    const QString t = TrimBlanks(text);
    static const QRegularExpression form(QStringLiteral("^-?[0-9]*,[0-9]{2}$"));
    if (t.length() > 8 || !form.match(t).hasMatch()) return false;
    text = rechtsbuendig(t, 8);
    return true;
}

QString offiziellerTitel(const QString& name) {
    QString key = QLatin1Char(' ') + TrimBlanks(name);
    const int m = key.indexOf(QLatin1String(" m "));
    if (m < 0) return key.left(3);
    key = key.left(m + 4);
    const struct { const char* teil; const char* rest; } endungen[] = {
        {" M F", "reistil"}, {" M B", "rust"}, {" M R", "ücken"}, {" M S", "chmetterling"}, {" M L", "agen"}};
    for (const auto& e : endungen)
        if (key.toUpper().contains(QLatin1String(e.teil))) key += QString::fromUtf8(e.rest);
    return key;
}

void SucheOffizielle1000PktZeit(const Meet& meet, char methode, const WkTitelSatz& wk, QString& Rueckgabe1,
                                QString& Rueckgabe2) {
    char tabelle = 'D';
    if (methode == 'F') tabelle = meet.puffer().titel.Bahnlaenge >= 50 ? '5' : '2';
    const Pkt_1000_Satz satz = lese1000PunkteTabelle(AssignPointsTableFile(meet.ctx(), tabelle, QString()));

    struct Eintrag { const char* titel; const char* m; const char* w; const char* x; };
    static const Eintrag titel[] = {
        {" 50 m Freistil", "FM50", "FW50", nullptr},        {" 100 m Freistil", "FM100", "FW100", nullptr},
        {" 200 m Freistil", "FM200", "FW200", nullptr},     {" 400 m Freistil", "FM400", "FW400", nullptr},
        {" 800 m Freistil", "FM800", "FW800", nullptr},     {" 1500 m Freistil", "FM1500", "FW1500", nullptr},
        {" 50 m Brust", "BM50", "BW50", nullptr},           {" 100 m Brust", "BM100", "BW100", nullptr},
        {" 200 m Brust", "BM200", "BW200", nullptr},        {" 50 m Rücken", "RM50", "RW50", nullptr},
        {" 100 m Rücken", "RM100", "RW100", nullptr},       {" 200 m Rücken", "RM200", "RW200", nullptr},
        {" 50 m Schmetterling", "SM50", "SW50", nullptr},   {" 100 m Schmetterling", "SM100", "SW100", nullptr},
        {" 200 m Schmetterling", "SM200", "SW200", nullptr}, {" 100 m Lagen", "LM100", "LW100", nullptr},
        {" 200 m Lagen", "LM200", "LW200", nullptr},        {" 400 m Lagen", "LM400", "LW400", nullptr},
        {" 4x50 m Freistil", "FM4x50", "FW4x50", "FX4x50"}, {" 4x100 m Freistil", "FM4x100", "FW4x100", "FX4x100"},
        {" 4x200 m Freistil", "FM4x200", "FW4x200", nullptr}, {" 4x50 m Lagen", "LM4x50", "LW4x50", "LX4x50"},
        {" 4x100 m Lagen", "LM4x100", "LW4x100", "LX4x100"},
    };
    const QString key = offiziellerTitel(wk.Name.text());
    const Eintrag* e = nullptr;
    for (const Eintrag& t : titel)
        if (QString::fromUtf8(t.titel).compare(key, Qt::CaseInsensitive) == 0) e = &t;
    auto feld = [&satz](const char* name) {
        const int i = name ? Pkt_1000_Satz::index(name) : -1;
        return i < 0 ? kKeinZeit : satz.zeit(i).text();
    };
    const char g = wk.Geschlecht;
    if (g != 'M' && g != 'W' && g != 'X') return;
    if (!e) {
        Rueckgabe1 = kKeinZeit;
        if (g == 'X') Rueckgabe2 = kKeinZeit;
        return;
    }
    if (g == 'M') Rueckgabe1 = feld(e->m);
    else if (g == 'W') Rueckgabe1 = feld(e->w);
    else if (wk.Staffelteilnehmer == 0) {
        Rueckgabe1 = feld(e->m);
        Rueckgabe2 = feld(e->w);
    } else {
        Rueckgabe1 = feld(e->x);
    }
}

QString kategorieLabel(const Wertungskonservensatz& k) {
    return k.Serientitel ? jahrgangsText(k.alt.text(), k.jung.text()) : k.Gruppentitel.text();
}

bool textVor(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

} // namespace wellar
