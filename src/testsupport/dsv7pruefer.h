// A strict checker of DSV 7 (and 6) lists as the federation's format description
// states them: encoding and line ends, FORMAT first and DATEIENDE last, the record
// kinds of each list kind with their exact field counts, dates, times, codes and
// numbers in their forms, and the IDs that records refer to. Returns the faults,
// each naming its line; empty when the list is accepted.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

#include <functional>

namespace dsvpruefer {

// The lines of a list that begin with a keyword (with its colon).
inline QStringList zeilenMit(const QByteArray& b, const QString& kw) {
    QStringList aus;
    for (const QString& z : QString::fromUtf8(b).split(QStringLiteral("\r\n")))
        if (z.startsWith(kw)) aus << z;
    return aus;
}

inline QStringList pruefe(const QByteArray& bytes) {
    QStringList fehler;
    if (bytes.startsWith("\xEF\xBB\xBF")) fehler << QStringLiteral("BOM");
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError()) fehler << QStringLiteral("kein UTF-8");
    if (!text.endsWith(QStringLiteral("\r\n"))) fehler << QStringLiteral("letzte Zeile ohne CRLF");
    QStringList zeilen = text.split(QStringLiteral("\r\n"));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].contains(u'\r') || zeilen[i].contains(u'\n')) fehler << QStringLiteral("Zeile %1: einzelnes CR/LF").arg(i + 1);

    auto re = [](const char* m) { return QRegularExpression(QString::fromLatin1(m)); };
    const QRegularExpression datum = re("^\\d\\d\\.\\d\\d\\.\\d{4}$"), uhr = re("^(\\d\\d:\\d\\d)?$"), zeit = re("^\\d\\d:\\d\\d:\\d\\d,\\d\\d$"),
                             zahl = re("^\\d+$"), betrag = re("^\\d+,\\d\\d$"), jahr = re("^\\d{1,4}$"),
                             vierstellig = re("^\\d{4}$");
    auto passt = [](const QRegularExpression& r, const QString& t) { return r.match(t).hasMatch(); };

    int art = 0, version = 0;
    QSet<QString> abschnitte, wettkaempfe, personen, staffeln, karis, trainer;
    struct Verweis {
        int zeile;
        QString was, wert;
    };
    QList<Verweis> verweise;
    bool ende = false, erster = true;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString& z = zeilen[i];
        const QString ort = QStringLiteral("Zeile %1 (%2): ").arg(i + 1).arg(z);
        if (z.isEmpty() || (z.startsWith(QStringLiteral("(*")) && z.endsWith(QStringLiteral("*)")))) continue;
        if (ende) fehler << ort + QStringLiteral("nach DATEIENDE");
        if (z == u"DATEIENDE") {
            ende = true;
            continue;
        }
        const qsizetype doppel = z.indexOf(u':');
        if (doppel < 1 || !z.endsWith(u';')) {
            fehler << ort + QStringLiteral("kein Satz");
            continue;
        }
        const QString kw = z.left(doppel);
        QStringList f = z.mid(doppel + 1).split(u';');
        f.removeLast();
        if (erster) {
            erster = false;
            if (kw != u"FORMAT" || f.size() != 2) {
                fehler << ort + QStringLiteral("FORMAT fehlt");
                continue;
            }
            static const QStringList arten = {QString(), QStringLiteral("Wettkampfdefinitionsliste"), QStringLiteral("Vereinsmeldeliste"),
                                              QStringLiteral("Vereinsergebnisliste"), QStringLiteral("Wettkampfergebnisliste")};
            art = int(arten.indexOf(f[0]));
            version = f[1].toInt();
            if (art <= 0 || (version != 6 && version != 7)) fehler << ort + QStringLiteral("FORMAT unbekannt");
            continue;
        }
        // Field counts per list kind (definition list 1, club entry list 2).
        static const QHash<QString, int> def = {
            {"ERZEUGER", 3}, {"VERANSTALTUNG", 4}, {"VERANSTALTUNGSORT", 8}, {"AUSSCHREIBUNGIMNETZ", 1}, {"VERANSTALTER", 1},
            {"AUSRICHTER", 9}, {"MELDEADRESSE", 8}, {"MELDESCHLUSS", 2}, {"BANKVERBINDUNG", 3}, {"BESONDERES", 1},
            {"ABSCHNITT", 6}, {"WETTKAMPF", 11}, {"WERTUNG", 8}, {"PFLICHTZEIT", 7}, {"MELDEGELD", 3}};
        static const QHash<QString, int> meld = {
            {"ERZEUGER", 3},   {"VERANSTALTUNG", 4}, {"ABSCHNITT", 4},     {"WETTKAMPF", 10},  {"VEREIN", 4},
            {"ANSPRECHPARTNER", 8}, {"KARIMELDUNG", 3}, {"KARIABSCHNITT", 3}, {"TRAINER", 2},  {"PNMELDUNG", 7},
            {"HANDICAP", 7},  {"STMELDUNG", 6},     {"STARTPN", 3},       {"STARTST", 3},     {"STAFFELPERSON", 4}};
        static const QHash<QString, int> erg = {
            {"ERZEUGER", 3},      {"VERANSTALTUNG", 4},  {"VERANSTALTER", 1},   {"AUSRICHTER", 9},     {"ABSCHNITT", 4},
            {"WETTKAMPF", 11},    {"WERTUNG", 8},        {"VEREIN", 4},         {"KAMPFGERICHT", 4},   {"PERSON", 6},
            {"STAFFEL", 5},       {"PERSONENERGEBNIS", 9}, {"STAFFELERGEBNIS", 10}, {"PNERGEBNIS", 16}, {"STERGEBNIS", 13},
            {"STAFFELPERSON", 9}, {"STZWISCHENZEIT", 6}, {"PNZWISCHENZEIT", 5}};
        const QHash<QString, int>& tabelle = art == 1 ? def : art == 2 ? meld : erg;
        static const QSet<QString> nurVerein = {"PERSON", "STAFFEL", "PERSONENERGEBNIS", "STAFFELERGEBNIS"};
        if ((art == 3 && (kw == u"PNERGEBNIS" || kw == u"STERGEBNIS")) || (art == 4 && nurVerein.contains(kw))) {
            fehler << ort + QStringLiteral("Satzart nicht erlaubt");
            continue;
        }
        if (!tabelle.contains(kw) || (version == 6 && kw == u"HANDICAP")) {
            fehler << ort + QStringLiteral("Satzart nicht erlaubt");
            continue;
        }
        int soll = tabelle.value(kw);
        if (kw == u"PNMELDUNG" && version == 7) soll = 10;
        if (version == 7 && (kw == u"PERSON" || (art >= 3 && kw == u"STAFFELPERSON") || kw == u"PNERGEBNIS")) soll += 3;
        if (f.size() != soll) {
            fehler << ort + QStringLiteral("%1 statt %2 Felder").arg(f.size()).arg(soll);
            continue;
        }
        auto pruefeFeld = [&](int n, bool ok) {
            if (!ok) fehler << ort + QStringLiteral("Feld %1 falsch").arg(n);
        };
        // A field of blanks is no value: a required field must hold one, an
        // optional field is left empty.
        for (int n = 0; n < f.size(); ++n)
            if (!f[n].isEmpty() && f[n].trimmed().isEmpty()) fehler << ort + QStringLiteral("Feld %1 nur Leerzeichen").arg(n + 1);
        if (kw == u"VERANSTALTUNG") {
            pruefeFeld(3, QStringList({"16", "20", "25", "33", "50", "FW", "X"}).contains(f[2]));
            pruefeFeld(4, QStringList({"HANDZEIT", "AUTOMATISCH", "HALBAUTOMATISCH"}).contains(f[3]));
        } else if (kw == u"ABSCHNITT") {
            pruefeFeld(1, passt(zahl, f[0]));
            pruefeFeld(2, passt(datum, f[1]));
            for (int n = 2; n < f.size() - 1; ++n) pruefeFeld(n + 1, passt(uhr, f[n]));
            pruefeFeld(f.size(), f.last().isEmpty() || f.last() == u"J");
            abschnitte.insert(f[0]);
        } else if (kw == u"WETTKAMPF") {
            pruefeFeld(1, !f[0].isEmpty() && f[0].size() <= 10);
            pruefeFeld(2, QStringList({"V", "Z", "E", "F", "N"}).contains(f[1]));
            pruefeFeld(3, passt(zahl, f[2]));
            pruefeFeld(4, f[3].isEmpty() || (passt(zahl, f[3]) && f[3].toInt() > 1));
            pruefeFeld(5, passt(zahl, f[4]));
            pruefeFeld(6, QStringList({"F", "B", "R", "S", "L", "X"}).contains(f[5]));
            pruefeFeld(7, QStringList({"GL", "BE", "AR", "ST", "WE", "GB", "X"}).contains(f[6]));
            pruefeFeld(8, QStringList({"M", "W", "X"}).contains(f[7]));
            int n = 8;
            if (art != 2) {
                pruefeFeld(9, QStringList({"SW", "MS", "KG", "EW", "PA", "XX"}).contains(f[8]) && (version == 7 || (f[8] != u"EW" && f[8] != u"PA")));
                n = 9;
            }
            pruefeFeld(n + 2, f[n + 1].isEmpty() == f[n].isEmpty() && (f[n + 1].isEmpty() || QStringList({"V", "Z", "E", "F"}).contains(f[n + 1])));
            if (!f[n].isEmpty()) verweise << Verweis{i + 1, QStringLiteral("WK"), f[n]};
            verweise << Verweis{i + 1, QStringLiteral("AB"), f[2]};
            wettkaempfe.insert(f[0]);
        } else if (kw == u"WERTUNG") {
            verweise << Verweis{i + 1, QStringLiteral("WK"), f[0]};
            pruefeFeld(3, passt(zahl, f[2]));
            pruefeFeld(4, f[3] == u"JG" || f[3] == u"AK");
            if (f[3] == u"JG") pruefeFeld(5, passt(jahr, f[4]) && passt(jahr, f[5]));
            else pruefeFeld(6, f[5].isEmpty());
            pruefeFeld(7, f[6].isEmpty() || QStringList({"M", "W", "X"}).contains(f[6]));
        } else if (kw == u"PFLICHTZEIT") {
            verweise << Verweis{i + 1, QStringLiteral("WK"), f[0]};
            pruefeFeld(3, f[2] == u"JG" || f[2] == u"AK");
            pruefeFeld(6, passt(zeit, f[5]));
            pruefeFeld(7, f[6].isEmpty() || QStringList({"M", "W", "X"}).contains(f[6]));
        } else if (kw == u"MELDEGELD") {
            pruefeFeld(1, f[0] == u"Meldegeldpauschale" || f[0] == u"Wkmeldegeld");
            pruefeFeld(2, passt(betrag, f[1]));
            pruefeFeld(3, (f[0] == u"Meldegeldpauschale") == f[2].isEmpty());
            if (!f[2].isEmpty()) verweise << Verweis{i + 1, QStringLiteral("WK"), f[2]};
        } else if (kw == u"MELDESCHLUSS") {
            pruefeFeld(1, passt(datum, f[0]));
            pruefeFeld(2, passt(uhr, f[1]));
        } else if (kw == u"VEREIN") {
            pruefeFeld(2, passt(zahl, f[1]) && f[1].size() <= 4);
            pruefeFeld(3, passt(re("^\\d\\d$"), f[2]));
            pruefeFeld(4, passt(re("^[A-Z]{3}$"), f[3]));
        } else if (kw == u"KARIMELDUNG") {
            pruefeFeld(1, passt(zahl, f[0]));
            pruefeFeld(3, QStringList({"WKR", "AUS", "SCH"}).contains(f[2]));
            karis.insert(f[0]);
        } else if (kw == u"KARIABSCHNITT") {
            verweise << Verweis{i + 1, QStringLiteral("KARI"), f[0]} << Verweis{i + 1, QStringLiteral("AB"), f[1]};
        } else if (kw == u"TRAINER") {
            pruefeFeld(1, passt(zahl, f[0]));
            trainer.insert(f[0]);
        } else if (kw == u"PNMELDUNG") {
            pruefeFeld(2, passt(zahl, f[1]));
            pruefeFeld(3, passt(zahl, f[2]));
            pruefeFeld(4, QStringList({"M", "W", "D"}).contains(f[3]));
            pruefeFeld(5, passt(re("^\\d{4}$"), f[4]));
            if (!f[6].isEmpty()) verweise << Verweis{i + 1, QStringLiteral("TR"), f[6]};
            personen.insert(f[2]);
        } else if (kw == u"HANDICAP") {
            verweise << Verweis{i + 1, QStringLiteral("PN"), f[0]};
            pruefeFeld(4, passt(re("^(AB|S([1-9]|1[0-4]))?$"), f[3]));
            pruefeFeld(5, passt(re("^(AB|SB([1-9]|1[0-4]))?$"), f[4]));
            pruefeFeld(6, passt(re("^(AB|SM([1-9]|1[0-4]))?$"), f[5]));
        } else if (kw == u"STMELDUNG") {
            pruefeFeld(1, passt(zahl, f[0]));
            pruefeFeld(2, passt(zahl, f[1]));
            pruefeFeld(3, f[2] == u"JG" || f[2] == u"AK");
            staffeln.insert(f[1]);
        } else if (kw == u"STARTPN" || kw == u"STARTST") {
            verweise << Verweis{i + 1, kw == u"STARTPN" ? QStringLiteral("PN") : QStringLiteral("ST"), f[0]}
                     << Verweis{i + 1, QStringLiteral("WK"), f[1]};
            pruefeFeld(3, passt(zeit, f[2]));
        } else if (kw == u"PERSON") {
            pruefeFeld(2, passt(zahl, f[1]));
            pruefeFeld(4, QStringList({"M", "W", "D"}).contains(f[3]));
            pruefeFeld(5, passt(vierstellig, f[4]));
            personen.insert(f[2]);
        } else if (kw == u"STAFFEL") {
            pruefeFeld(2, passt(re("^\\d{9}$"), f[1]));
            staffeln.insert(f[1]);
        } else if (kw == u"PERSONENERGEBNIS" || kw == u"STAFFELERGEBNIS") {
            verweise << Verweis{i + 1, kw == u"PERSONENERGEBNIS" ? QStringLiteral("PN") : QStringLiteral("ST"), f[0]}
                     << Verweis{i + 1, QStringLiteral("WK"), f[1]};
            pruefeFeld(3, QStringList({"V", "Z", "E", "F", "N"}).contains(f[2]));
            pruefeFeld(4, passt(zahl, f[3]));
            pruefeFeld(5, passt(zahl, f[4]));
            pruefeFeld(6, passt(zeit, f[5]));
            pruefeFeld(7, QStringList({"", "NA", "DS", "AU", "ZU", "AB"}).contains(f[6]));
            pruefeFeld(f.size(), QStringList({"", "E", "N", "F"}).contains(f.last()));
        } else if (kw == u"PNERGEBNIS" || kw == u"STERGEBNIS") {
            verweise << Verweis{i + 1, QStringLiteral("WK"), f[0]};
            pruefeFeld(2, QStringList({"V", "Z", "E", "F", "N"}).contains(f[1]));
            pruefeFeld(3, passt(zahl, f[2]));
            pruefeFeld(4, passt(zahl, f[3]));
            pruefeFeld(5, QStringList({"", "NA", "DS", "AU", "ZU", "AB"}).contains(f[4]));
            const int t = kw == u"PNERGEBNIS" ? 13 : 9;
            pruefeFeld(t + 1, passt(zeit, f[t]));
            // The club number: a number, or empty when the club has none.
            pruefeFeld(t, f[t - 1].isEmpty() || passt(zahl, f[t - 1]));
            if (kw == u"PNERGEBNIS") pruefeFeld(10, passt(vierstellig, f[9]));
            if (kw == u"PNERGEBNIS") personen.insert(f[7]);
            else staffeln.insert(f[6]);
        } else if (kw == u"KAMPFGERICHT") {
            pruefeFeld(1, passt(zahl, f[0]));
        } else if (kw == u"STZWISCHENZEIT" || kw == u"PNZWISCHENZEIT") {
            verweise << Verweis{i + 1, QStringLiteral("WK"), f[1]};
            pruefeFeld(f.size(), passt(zeit, f.last()));
            // The distance (and a relay's leg) are numbers: no blanks in front.
            pruefeFeld(f.size() - 1, passt(zahl, f[f.size() - 2]));
            if (kw == u"STZWISCHENZEIT") pruefeFeld(4, passt(zahl, f[3]));
        } else if (art >= 3 && kw == u"STAFFELPERSON") {
            verweise << Verweis{i + 1, QStringLiteral("WK"), f[1]};
            pruefeFeld(6, passt(zahl, f[5]) && f[5].toInt() >= 1);
            pruefeFeld(7, QStringList({"M", "W", "D"}).contains(f[6]));
            pruefeFeld(8, passt(vierstellig, f[7]));
        } else if (kw == u"STAFFELPERSON") {
            verweise << Verweis{i + 1, QStringLiteral("ST"), f[0]} << Verweis{i + 1, QStringLiteral("WK"), f[1]}
                     << Verweis{i + 1, QStringLiteral("PN"), f[2]};
            pruefeFeld(4, passt(zahl, f[3]) && f[3].toInt() >= 1);
        }
    }
    if (!ende) fehler << QStringLiteral("DATEIENDE fehlt");
    for (const Verweis& v : verweise) {
        const QSet<QString>& menge = v.was == u"WK" ? wettkaempfe : v.was == u"AB" ? abschnitte : v.was == u"PN" ? personen
                                   : v.was == u"ST" ? staffeln : v.was == u"KARI" ? karis : trainer;
        if (!menge.contains(v.wert)) fehler << QStringLiteral("Zeile %1: unbekannter Verweis %2 %3").arg(v.zeile).arg(v.was, v.wert);
    }
    return fehler;
}

// Required fields of the DSV 7 lists as the format description states them: per list
// kind (1 definition, 2 club entries, 3 club results, 4 event results) and record,
// the field positions (from 1) that must hold a value. Returns one fault per empty
// required field, naming line and field.
inline QStringList leerePflichtfelder(const QByteArray& bytes) {
    using Tabelle = QHash<QString, QList<int>>;
    static const Tabelle gemeinsam = {
        {"FORMAT", {1, 2}},         {"ERZEUGER", {1, 2, 3}},     {"VERANSTALTUNG", {1, 2, 3, 4}}, {"VERANSTALTER", {1}},
        {"AUSRICHTER", {1, 2, 9}},  {"VEREIN", {1, 2, 3, 4}},    {"WERTUNG", {1, 2, 3, 4, 5, 8}}};
    static const Tabelle definition = {
        {"VERANSTALTUNGSORT", {1, 4, 5}}, {"MELDEADRESSE", {1, 8}},         {"MELDESCHLUSS", {1, 2}},
        {"BANKVERBINDUNG", {2}},          {"BESONDERES", {1}},              {"ABSCHNITT", {1, 2, 5}},
        {"WETTKAMPF", {1, 2, 3, 5, 6, 7, 8, 9}}, {"PFLICHTZEIT", {1, 2, 3, 4, 6}}, {"MELDEGELD", {1, 2}}};
    static const Tabelle meldung = {
        {"ABSCHNITT", {1, 2, 3}},        {"WETTKAMPF", {1, 2, 3, 5, 6, 7, 8}}, {"ANSPRECHPARTNER", {1, 8}},
        {"KARIMELDUNG", {1, 2, 3}},      {"KARIABSCHNITT", {1, 2}},            {"TRAINER", {1, 2}},
        {"PNMELDUNG", {1, 2, 3, 4, 5}},  {"HANDICAP", {1}},                    {"STMELDUNG", {1, 2, 3, 4}},
        {"STARTPN", {1, 2, 3}},          {"STARTST", {1, 2, 3}},               {"STAFFELPERSON", {1, 2, 3, 4}}};
    static const Tabelle ergebnis = {
        {"ABSCHNITT", {1, 2, 3}},          {"WETTKAMPF", {1, 2, 3, 5, 6, 7, 8, 9}}, {"KAMPFGERICHT", {1, 2, 3}},
        {"PERSON", {1, 2, 3, 4, 5}},       {"STAFFEL", {1, 2, 3, 4}},            {"PERSONENERGEBNIS", {1, 2, 3, 4, 5, 6}},
        {"STAFFELERGEBNIS", {1, 2, 3, 4, 5, 6}}, {"PNERGEBNIS", {1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 14}},
        {"STERGEBNIS", {1, 2, 3, 4, 6, 7, 8, 10}}, {"STAFFELPERSON", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"PNZWISCHENZEIT", {1, 2, 3, 4, 5}}, {"STZWISCHENZEIT", {1, 2, 3, 4, 5, 6}}};
    QStringList fehler;
    int art = 0;
    const QStringList zeilen = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString& z = zeilen[i];
        const qsizetype doppel = z.indexOf(u':');
        if (doppel < 1 || z.startsWith(QStringLiteral("(*")) || !z.endsWith(u';')) continue;
        const QString kw = z.left(doppel);
        QStringList f = z.mid(doppel + 1).split(u';');
        f.removeLast();
        if (kw == u"FORMAT") {
            static const QStringList arten = {QString(), QStringLiteral("Wettkampfdefinitionsliste"), QStringLiteral("Vereinsmeldeliste"),
                                              QStringLiteral("Vereinsergebnisliste"), QStringLiteral("Wettkampfergebnisliste")};
            art = int(arten.indexOf(f.value(0)));
        }
        const Tabelle& eigene = art == 1 ? definition : art == 2 ? meldung : ergebnis;
        const QList<int> pflicht = eigene.contains(kw) ? eigene.value(kw) : gemeinsam.value(kw);
        for (int n : pflicht)
            if (f.value(n - 1).trimmed().isEmpty())
                fehler << QStringLiteral("Zeile %1 (%2): Pflichtfeld %3 leer").arg(i + 1).arg(z).arg(n);
    }
    return fehler;
}

} // namespace dsvpruefer
