// The steps of both upgrade stages: which files each brings to which layout.
#include "altlayouts.h"
#include "paths.h"
#include "recordfile.h"
#include "standardvorlagen.h"
#include "upgradearbeit.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace wellar::meet {

using namespace alt;

namespace {

const QString kWkTitel = QStringLiteral("WkTitel.Dat");
const QString kMeldung = QStringLiteral("Meldung.");
const QString kMeldungN = QStringLiteral("MeldungN.");
const QString kNullZeit = QStringLiteral(" 0:00,00");
const QString kDeutschland = QStringLiteral("Deutschland   ( GER )");
const QString kFragezeichen = QStringLiteral("???") + QString(37, QLatin1Char(' '));

[[noreturn]] void zuKurz(const Schrittarbeit& a, const QString& name) {
    throw MeetIoError(joinPath(a.pfad(), name), QStringLiteral("Datei ist zu kurz"));
}

// Record `r` of a file as the step sees it; a short file is a file error.
QByteArray satz(const Schrittarbeit& a, const QString& name, int groesse, int r) {
    const QByteArray b = a.lies(name);
    if (b.size() < qsizetype(r + 1) * groesse) zuKurz(a, name);
    return b.mid(qsizetype(r) * groesse, groesse);
}

// ---- event titles ----

// Bytes 0-95, the entries one by one, the tail.
QByteArray wkNeu(const QByteArray& alt, const WkLayout& von, const WkLayout& nach,
                 const std::function<void(Satz&, int, const QByteArray&)>& eintrag,
                 const std::function<void(Satz&, const QByteArray&)>& schwanz) {
    Satz s(nach.groesse);
    s.kopie(0, alt, 0, 96);
    for (int i = 0; i < von.anzahl; ++i) {
        Satz e(nach.eintrag);
        eintrag(e, i, alt.mid(96 + i * von.eintrag, von.eintrag));
        s.kopie(96 + i * nach.eintrag, e.b, 0, nach.eintrag);
    }
    schwanz(s, alt.mid(von.schwanz));
    return s.b;
}

void wkKonvertiere(Schrittarbeit& a, const WkLayout& von, const WkLayout& nach,
                   const std::function<void(Satz&, int, const QByteArray&)>& eintrag,
                   const std::function<void(Satz&, const QByteArray&)>& schwanz) {
    konvertiere(a, kWkTitel, von.groesse, nach.groesse,
                [&](const QByteArray& alt) { return wkNeu(alt, von, nach, eintrag, schwanz); }, true);
}

// The empty scoring category of the 99-category layout ('K' at 26).
QByteArray leereWertung() {
    Satz e(166);
    e.u16(0, 0xFFFF).str(3, 8, kNullZeit).str(16, 4, QStringLiteral("u.ä.")).str(21, 4, QStringLiteral("u.j."));
    e.u8(26, 'K').u8(27, ' ').str(28, 8, kNullZeit).str(37, 8, kNullZeit);
    e.str(49, 4, QStringLiteral("u.ä.")).str(54, 4, QStringLiteral("u.j.")).f64(64, 1.0).u8(72, 1);
    return e.b;
}

// ---- entries ----

void meldungenKonvertieren(Schrittarbeit& a, int wkGroesse, int von, int nach,
                           const std::function<QByteArray(const QByteArray&)>& regel, bool pflicht, bool auchN) {
    const int n = anzahlEvents(a, wkGroesse);
    for (int k = 1; k <= n; ++k) {
        konvertiere(a, eventDatei(kMeldung, k), von, nach, regel, pflicht);
        if (auchN) konvertiere(a, eventDatei(kMeldungN, k), von, nach, regel, false);
    }
}

// ---- names and clubs ----

QByteArray namenNeu(const QByteArray& alt, const NamenLayout& von, const NamenLayout& nach) {
    Satz s(nach.groesse);
    s.kopie(0, alt, 0, 97);
    s.kopie(98, alt, 98, von.klassen);  // byte 97 belongs to no class
    s.kopie(nach.freifeld, alt, von.freifeld, 6);
    s.kopie(nach.zusatz, alt, von.zusatz, 11);
    return s.b;
}

QString vereinsLand(const QString& land) {
    const QString t = land.trimmed().toUpper();
    return t == QStringLiteral("DEUTSCHLAND") || t == QStringLiteral("GERMANY") ? kDeutschland : land;
}

// ---- the title record of 614 bytes into 912 ----

QByteArray titel912(const QByteArray& t) {
    Satz s(kTitel912);
    s.kopie(0, t, 0, 98).real(98, 5114);
    for (int off : {104, 145, 186, 227, 268, 309}) s.kopie(off, t, off, 41);
    s.str(350, 40, kDeutschland);
    for (int off : {391, 432, 473}) s.kopie(off, t, off, 41);
    s.str(514, 40, kFragezeichen).str(555, 40, kFragezeichen);
    s.kopie(596, t, 514, 41);
    s.leer(637, 40).leer(678, 40).str(719, 40, leseStr(t, 71)).str(760, 40, kDeutschland).str(801, 40, kFragezeichen);
    s.kopie(842, t, 555, 3);
    s.u8(845, uint8_t(t[558]) == 0 ? 1 : 0);
    s.kopie(846, t, 559, 1).kopie(847, t, 562, 1).kopie(848, t, 563, 1).kopie(849, t, 576, 2);
    s.kopie(851, t, 560, 1).kopie(852, t, 574, 2).kopie(854, t, 569, 1).kopie(855, t, 561, 1);
    s.kopie(856, t, 564, 1).kopie(857, t, 578, 2).kopie(859, t, 570, 1).kopie(860, t, 565, 1).kopie(861, t, 571, 1);
    return s.b;
}

// ---- paths, copies, small files ----

void pfadliste(Schrittarbeit& a, const QString& name, int anzahl, bool auffuellen) {
    if (!a.gibt(name)) return;
    const QByteArray alt = a.lies(name);
    const int vorhanden = int(alt.size() / kPfad91);
    QByteArray neu;
    for (int r = 0; r < anzahl; ++r) {
        Satz s(kPfad201);
        if (r < vorhanden) s.kopie(0, alt, r * kPfad91, kPfad91);
        else if (auffuellen) s.str(0, 200, QStringLiteral("--- nicht ausgewählt ---"));
        else zuKurz(a, name);
        neu += s.b;
    }
    a.schreibe(name, neu);
}

void loescheProgrammdatei(const Schrittarbeit& a, const QString& name) {
    const QString p = resolvePath(joinPath(a.umgebung().programmOrdner, name));
    if (!a.umgebung().programmOrdner.isEmpty() && QFileInfo::exists(p)) QFile::remove(p);
}

const QStringList kTestdateien = {QStringLiteral("URK_RL_E.TST"), QStringLiteral("URK_RL_S.TST"),
                                  QStringLiteral("URK_WK_E.TST"), QStringLiteral("URK_WK_S.TST")};

// Stroke code of an event name: case-sensitive tests in this order.
int schwimmstil(const QString& name) {
    if (name.contains(QStringLiteral(" m Freistil"))) return 0;
    if (name.contains(QStringLiteral(" m Brust"))) return 1;
    if (name.contains(QStringLiteral(" m Rücken"))) return 2;
    if (name.contains(QStringLiteral(" m Schmetter"))) return 3;
    if (name.contains(QStringLiteral(" m Lagen"))) return 4;
    return 5;
}

// The footer of meets made before the footer named no web address.
const QString kAlteFusszeileGeradeLinks = QStringLiteral("ZUV-Wellar  -  die Software für Schwimmwettkämpfe");
const QString kAlteFusszeileUngeradeLinks = QStringLiteral("Sie haben Interesse an ZUV-Wellar ?");
const QString kAlteFusszeileUngeradeRechts = QStringLiteral("Infos im Internet:   www.zuv-wellar.de");

} // namespace

// ---- first stage, old 614-byte title ----

const std::vector<Schritt>& schritte614() {
    static const std::vector<Schritt> s = {
        {4001, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             const QString zz = QStringLiteral("Z-Zeiten.dat");
             QByteArray zeiten = a.lies(zz);
             const int n = anzahlEvents(a, kWk1380.groesse);
             for (int k = 1; k <= n; ++k) {
                 const QByteArray wk = satz(a, kWkTitel, kWk1380.groesse, k);
                 if (zeiten.size() < qsizetype(k + 1) * kZZeiten32) zuKurz(a, zz);
                 const int off = k * kZZeiten32 + 30;
                 if (leseU16(zeiten, off) != 0) continue;
                 const QString name = leseStr(wk, kWkName);
                 const int p = name.indexOf(QStringLiteral(" m "));
                 QString t = p < 0 ? QString() : name.left(p + 1);
                 while (t.contains(QLatin1Char('x'))) t = t.mid(t.indexOf(QLatin1Char('x')) + 1);
                 t = t.trimmed();
                 if (t.isEmpty()) t = QStringLiteral("0");
                 const int d = t.toInt();
                 zeiten[off] = char(d & 0xFF);
                 zeiten[off + 1] = char((d >> 8) & 0xFF);
             }
             a.schreibe(zz, zeiten);
         }},
        {4102, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Namen.dat"), 120, 123,
                         [](const QByteArray& x) { return namenNeu(x, kNamen120, kNamen123); }, true);
         }},
        {4201, false, false, [](Schrittarbeit&, QByteArray& t) { t[576] = char(510 & 0xFF); t[577] = char(510 >> 8); }},
        {4302, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Vereine.dat"), kVerein2074, kVerein2094, [](const QByteArray& x) {
                 return Satz(kVerein2094).kopie(0, x, 0, 308).kopie(328, x, 308, kVerein2074 - 308).b;
             }, true);
         }},
        {4303, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Abschnit.End"), kAbschnEnde61, kAbschnEnde186, [](const QByteArray& x) {
                 return Satz(kAbschnEnde186).kopie(0, x, 0, 61).u8(61, 1).leer(62, 30).leer(93, 30).leer(124, 30).leer(155, 30).b;
             }, false);
         }},
        {5018, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             wkKonvertiere(a, kWk1380, kWk1540, [](Satz& e, int, const QByteArray& x) { e.kopie(0, x, 0, 64).f64(64, 1.0); },
                           [](Satz& s, const QByteArray& x) { s.kopie(1536, x, 0, 4); });
         }},
        {5103, false, false, [](Schrittarbeit&, QByteArray& t) { t[570] = char(25); }},
        {5105, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Urkundenformate.dat"), 3261, 3321, [](const QByteArray& x) {
                 Satz s(3321);
                 s.kopie(0, x, 0, 51);
                 for (int i = 0; i < 30; ++i) s.kopie(51 + i * kUrkEintrag109, x, 51 + i * kUrkEintrag107, kUrkEintrag107);
                 return s.b;
             }, false);
         }},
        {5110, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Veranst.Opt"), kOpt2, kOpt6,
                         [](const QByteArray& x) { return Satz(kOpt6).kopie(0, x, 0, 2).str(2, 3, QStringLiteral("GER")).b; }, true);
             meldungenKonvertieren(a, kWk1540.groesse, kMeldung370, kMeldung421,
                                   [](const QByteArray& x) { return Satz(kMeldung421).kopie(0, x, 0, 370).b; }, true, false);
         }},
        {5111, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             wkKonvertiere(a, kWk1540, kWk1980, [](Satz& e, int, const QByteArray& x) { e.kopie(0, x, 0, 72).u8(72, 1); },
                           [](Satz& s, const QByteArray& x) { s.kopie(1956, x, 0, 4); });
         }},
        {5114, false, false,
         [](Schrittarbeit& a, QByteArray& titel) {
             // Sections from the event dates: the last event of a section gives its date.
             QByteArray abschnitte;
             for (int r = 0; r < 100; ++r) {
                 Satz s(kAbschnitt);
                 s.u8(0, r).str(1, 10, QStringLiteral("01.01.1900"));
                 for (int off : {12, 18, 24}) s.str(off, 5, QStringLiteral("00:00"));
                 s.u8(40, ' ').leer(41, 10);
                 abschnitte += s.b;
             }
             QByteArray wk = a.lies(kWkTitel);
             const int n = anzahlEvents(a, kWk1980.groesse);
             for (int k = 1; k <= n; ++k) {
                 const int basis = k * kWk1980.groesse;
                 const int abschnitt = uint8_t(wk[basis + kWkAbschnitt]);
                 // Sections beyond the 100 records get no date.
                 if (abschnitt < 100) std::memcpy(abschnitte.data() + abschnitt * kAbschnitt + 1, wk.constData() + basis + kWkDatum, 11);
                 wk[basis + 1962] = 0;
                 wk[basis + 1963] = char(wk[basis + 1958] != 0 ? 1 : 0);
                 wk[basis + 1958] = 0;
             }
             a.schreibe(QStringLiteral("Abschnitt.Dat"), abschnitte);
             a.schreibe(kWkTitel, wk);
             a.hinweis(QStringLiteral("die WK-Titel auf \"Masters\", \"kindgerechter WK\" usw. !"));
             konvertiere(a, QStringLiteral("Vereine.dat"), kVerein2094, kVerein2106, [](const QByteArray& x) {
                 Satz s(kVerein2106);
                 s.kopie(0, x, 0, 50).kopie(62, x, 50, kVerein2094 - 50);
                 s.str(62 + 4 * 31, 30, vereinsLand(leseStr(x, 50 + 4 * 31)));
                 return s.b;
             }, true);
             titel = titel912(titel);
         }},
    };
    return s;
}

// ---- first stage, 912-byte title ----

const std::vector<Schritt>& schritte912() {
    static const std::vector<Schritt> s = {
        {5206, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Druckplanung.dat"), kPlan333, kPlan3883, [](const QByteArray& x) {
                 Satz s(kPlan3883);
                 s.kopie(0, x, 0, 33);
                 for (int i = 0; i < 50; ++i) s.kopie(33 + i * 77, x, 33 + i * 6, 6).leer(33 + i * 77 + 6, 70);
                 return s.b;
             }, false);
         }},
        {5211, false, false,
         [](Schrittarbeit& a, QByteArray& t) {
             a.hinweis(QStringLiteral("die maximal zulässigenen Starts der Aktiven !"));
             const QString limits = QStringLiteral("StartLimits.DAT");
             if (!a.gibt(limits)) {
                 QByteArray b;
                 for (int r = 0; r < 100; ++r)
                     b += Satz(kStartLimit).str(0, 4, QStringLiteral("u.ä.")).str(5, 4, QStringLiteral("u.j.")).u8(10, 1).u8(11, 1).b;
                 a.schreibe(limits, b);
             }
             for (int i = 846; i <= 850; ++i) t[i] = 0;
         }},
        {5215, false, false, [](Schrittarbeit&, QByteArray& t) { t[862] = 1; }},
        {5309, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Urkundenformate.dat"), 3321, 11001, [](const QByteArray& x) {
                 Satz s(11001);
                 s.kopie(0, x, 0, 51);
                 for (int i = 0; i < 30; ++i) s.kopie(51 + i * kUrkEintrag365, x, 51 + i * kUrkEintrag109, kUrkEintrag109);
                 return s.b;
             }, false);
             meldungenKonvertieren(a, kWk1980.groesse, kMeldung421, kMeldung492, [](const QByteArray& x) {
                 return Satz(kMeldung492).kopie(0, x, 0, 370).leer(370, 70).kopie(441, x, 370, kMeldungReserve).b;
             }, true, false);
         }},
        {5312, false, false, [](Schrittarbeit& a, QByteArray&) { loescheProgrammdatei(a, QStringLiteral("UrkDruck.opt")); }},
        {5313, false, false, [](Schrittarbeit&, QByteArray& t) { t[863] = 0; }},
        {5314, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Sieger.tit"), kSieger41, kSieger61,
                         [](const QByteArray& x) { return Satz(kSieger61).kopie(0, x, 0, kSieger41).b; }, true);
         }},
        {5315, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Veranst.Opt"), kOpt6, kOpt471, [](const QByteArray& x) {
                 Satz s(kOpt471);
                 s.kopie(0, x, 0, 6).leer(6, 50);
                 for (int off : {61, 132, 203, 274, 345}) s.leer(off, 70);
                 return s.b;
             }, true);
         }},
        {5316, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Namen.dat"), 123, 131,
                         [](const QByteArray& x) { return namenNeu(x, kNamen123, kNamen131); }, true);
             a.loesche(QStringLiteral("csv_Wahl.dat"));
             konvertiere(a, QStringLiteral("RangProf.Dat"), kRang343, kRang4343, [](const QByteArray& x) {
                 Satz s(kRang4343);
                 s.kopie(0, x, 0, kRang343);
                 for (int i = kRang343; i < kRang4343; ++i) s.b[i] = 1;
                 return s.b;
             }, false);
         }},
        {5323, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             meldungenKonvertieren(a, kWk1980.groesse, kMeldung492, kMeldung568, [](const QByteArray& x) {
                 return Satz(kMeldung568).kopie(0, x, 0, 441).leer(441, 4).leer(446, 70).kopie(517, x, 441, kMeldungReserve).b;
             }, true, true);
         }},
        {5407, false, false,
         [](Schrittarbeit& a, QByteArray& t) {
             loescheProgrammdatei(a, QStringLiteral("M_Verein_1.dat"));
             const QString mail = leseStr(t, 473);
             konvertiere(a, QStringLiteral("Veranst.Opt"), kOpt471, kOpt887, [&mail](const QByteArray& x) {
                 Satz s(kOpt887);
                 s.kopie(0, x, 0, 416).str(416, 60, mail);
                 for (int off : {477, 548, 619, 690, 761}) s.leer(off, 70);
                 s.kopie(832, x, 416, 55);
                 return s.b;
             }, true);
             t[473] = 0;
         }},
        {5416, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             wkKonvertiere(a, kWk1980, kWk2258, [](Satz& e, int, const QByteArray& x) { e.kopie(0, x, 0, 93); },
                           [](Satz& s, const QByteArray& x) {
                               // x starts at 1956.
                               s.kopie(1956, x, 0, 1).kopie(1957, x, 6, 1).kopie(1958, x, 7, 1).kopie(1959, x, 1, 1);
                               s.kopie(1960, x, 3, 1);
                               for (int i = 0; i < 6; ++i) s.leer(1962 + i * 41, 40);
                           });
         }},
        {5419, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             for (const char* n : {"ENM-Zeiten.dat", "Handicap.pkt", "Sonstige.pkt"}) pfadliste(a, QLatin1String(n), 5, false);
             pfadliste(a, QStringLiteral("RekFiles.dat"), 10, true);
         }},
        {5422, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("RangProf.Dat"), kRang4343, kRang4364,
                         [](const QByteArray& x) { return Satz(kRang4364).kopie(0, x, 0, kRang4343).b; }, false);
         }},
        {5423, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Vereine.dat"), kVerein2106, kVerein2146, [](const QByteArray& x) {
                 return Satz(kVerein2146).kopie(0, x, 0, 340).kopie(380, x, 340, kVerein2106 - 340).b;
             }, true);
         }},
        {5503, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Abschnit.End"), kAbschnEnde186, kAbschnEnde248, [](const QByteArray& x) {
                 return Satz(kAbschnEnde248).kopie(0, x, 0, 124).leer(124, 30).kopie(155, x, 124, 62).leer(217, 30).b;
             }, false);
         }},
        {5521, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             wkKonvertiere(a, kWk2258, kWk2398,
                           [](Satz& e, int, const QByteArray& x) {
                               e.kopie(0, x, 0, 75).kopie(78, x, 75, 2).kopie(80, x, 77, 2).kopie(82, x, 79, 2);
                               e.kopie(88, x, 81, 6).kopie(94, x, 87, 6);
                           },
                           [](Satz& s, const QByteArray& x) { s.kopie(2096, x, 0, 302); });
         }},
        {5602, false, false, [](Schrittarbeit&, QByteArray& t) { t[867] = 7; }},
        {5603, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             wkKonvertiere(a, kWk2398, kWk3718,
                           [](Satz& e, int, const QByteArray& x) {
                               e.kopie(0, x, 0, 78).kopie(81, x, 78, 2).kopie(86, x, 80, 8);
                               e.kopie(136, x, 88, 6).kopie(142, x, 94, 6);
                           },
                           [](Satz& s, const QByteArray& x) { s.kopie(3416, x, 0, 302); });
             konvertiere(a, QStringLiteral("Vereine.dat"), kVerein2146, kVerein2202,
                         [](const QByteArray& x) { return Satz(kVerein2202).kopie(0, x, 0, kVerein2146).real(2146, 100).b; }, true);
         }},
    };
    return s;
}

// ---- second stage ----

const std::vector<Schritt>& schritteZweiteStufe() {
    static const std::vector<Schritt> s = {
        {5605, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             static const QByteArray leer = leereWertung();
             wkKonvertiere(a, kWk3718, kWk16832, [](Satz& e, int, const QByteArray& x) { e.kopie(0, x, 0, 166); },
                           [](Satz& s, const QByteArray& x) {
                               for (int i = 20; i < 99; ++i) s.kopie(96 + i * 166, leer, 0, 166);
                               s.kopie(16530, x, 0, 302);
                           });
             meldungenKonvertieren(a, kWk16832.groesse, kMeldung568, kMeldung1358, [](const QByteArray& x) {
                 return Satz(kMeldung1358).kopie(0, x, 0, 363).kopie(1153, x, 363, kMeldungSchwanz).b;
             }, false, true);
         }},
        {5606, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             meldungenKonvertieren(a, kWk16832.groesse, kMeldung1358, kMeldung1493, [](const QByteArray& x) {
                 Satz s(kMeldung1493);
                 s.kopie(0, x, 0, 159);
                 for (int i = 15; i < 30; ++i) s.str(24 + i * 9, 8, kNullZeit);
                 s.kopie(294, x, 159, kMeldung1358 - 159);
                 return s.b;
             }, false, true);
             const int n = anzahlEvents(a, kWk16832.groesse);
             for (int k = 1; k <= n; ++k)
                 konvertiere(a, eventDatei(QStringLiteral("Staffel."), k), kStaffel148, kStaffel283, [](const QByteArray& x) {
                     Satz s(kStaffel283);
                     s.kopie(0, x, 0, kStaffel148);
                     for (int i = 16; i < 31; ++i) s.str(4 + i * 9, 8, kNullZeit);
                     return s.b;
                 }, false);
             const QString zz = QStringLiteral("Z-Zeiten.dat");
             const QByteArray zeiten = a.lies(zz);
             if (zeiten.size() % kZZeiten62 != 0 || zeiten.size() % kZZeiten32 == 0) {
                 QByteArray neu(n > 0 ? (n + 1) * kZZeiten62 : 0, '\0');
                 for (int k = 1; k <= n; ++k) {
                     if (zeiten.size() < qsizetype(k + 1) * kZZeiten32) zuKurz(a, zz);
                     std::memcpy(neu.data() + k * kZZeiten62, zeiten.constData() + k * kZZeiten32, 30);
                     std::memcpy(neu.data() + k * kZZeiten62 + 60, zeiten.constData() + k * kZZeiten32 + 30, 2);
                 }
                 a.schreibe(zz, neu);
             }
             konvertiere(a, QStringLiteral("SpiegelProfile.dat"), kSpiegel12737, kSpiegel12749,
                         [](const QByteArray& x) { return Satz(kSpiegel12749).kopie(0, x, 0, kSpiegel12737).b; }, false);
             konvertiere(a, QStringLiteral("RangProf.dat"), kRang4364, kRang20322, [](const QByteArray& x) {
                 Satz s(kRang20322);
                 s.kopie(0, x, 0, 343);
                 for (int i = 20; i < 99; ++i) s.u16(303 + 2 * i, 0xFFFF);
                 for (int e = 0; e < 200; ++e) s.kopie(501 + e * 99, x, 343 + e * 20, 20);
                 s.kopie(20301, x, 4343, 21);
                 return s.b;
             }, false);
             konvertiere(a, QStringLiteral("Pflichtteilnehmer.dat"), kPflicht200, kPflicht990, [](const QByteArray& x) {
                 Satz s(kPflicht990);
                 s.kopie(0, x, 0, 20).kopie(99, x, 20, 180);
                 for (int i = 20; i < 99; ++i) s.str(99 + i * 9, 8, kNullZeit);
                 return s.b;
             }, false);
         }},
        {5608, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             QByteArray wk = a.lies(kWkTitel);
             for (qsizetype off = 0; off + kWk16832.groesse <= wk.size(); off += kWk16832.groesse)
                 wk[off + 16787] = char(schwimmstil(leseStr(wk, int(off) + kWkName)));
             a.schreibe(kWkTitel, wk);
         }},
        {5609, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             const QString opt = QStringLiteral("Veranst.Opt");
             const QByteArray x = a.lies(opt);
             if (x.size() == kOpt1177) return;
             if (x.size() < kOpt887) zuKurz(a, opt);
             Satz s(kOpt1177);
             s.kopie(0, x, 0, 761);
             for (int off : {767, 838, 909, 980, 1051}) s.leer(off, 70);
             s.kopie(1122, x, 832, 55);
             a.schreibe(opt, s.b);
         }},
        {5611, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Wertung.Dat"), kWertung40, kWertung50, [](const QByteArray& x) {
                 return Satz(kWertung50).kopie(0, x, 0, 13).str(13, 30, leseStr(x, 13)).kopie(44, x, 34, 6).b;
             }, true);
         }},
        {5614, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Namen2.dat"), kNamen2_45, kNamen2_532, [](const QByteArray& x) {
                 Satz s(kNamen2_532);
                 s.kopie(0, x, 0, 6).kopie(12, x, 6, 24).kopie(36, x, 30, 2).kopie(40, x, 32, 8).kopie(48, x, 40, 1);
                 s.kopie(50, x, 41, 4).leer(54, 25).leer(80, 25);
                 for (int off : {106, 177, 248, 319, 390, 461}) s.leer(off, 70);
                 return s.b;
             }, false);
         }},
        {5702, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             for (const char* n : {"Rang_Profilgruppen.dat", "Druckplanung.dat"})
                 konvertiere(a, QLatin1String(n), kPlan3883, kPlan18383, [](const QByteArray& x) {
                     Satz s(kPlan18383);
                     s.kopie(0, x, 0, 33);
                     for (int i = 0; i < 50; ++i) {
                         const int neu = 33 + i * 367, alt = 33 + i * 77;
                         s.kopie(neu, x, alt, 6).kopie(neu + 12, x, alt + 6, 71);
                         for (int off : {83, 154, 225, 296}) s.leer(neu + off, 70);
                     }
                     return s.b;
                 }, false);
         }},
        {50707, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Kari.dat"), kKari697, kKari928,
                         [](const QByteArray& x) { return Satz(kKari928).kopie(0, x, 0, kKari697).b; }, false);
         }},
        {50804, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             QStringList namen = {QStringLiteral("Medaillenformate.dat"), QStringLiteral("MEDAILLE.TST")};
             namen += kTestdateien;
             for (const QString& n : namen) a.kopiereVorlage(n, n);
         }},
        {50813, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             const QString ftp = QStringLiteral("ftp.ini");
             if (a.gibt(ftp)) a.schreibe(ftp, a.lies(ftp) + "lokal_Dir Export\\\r\n\r\n\r\n\r\n\r\n\r\n");
         }},
        {0, false, true,
         [](Schrittarbeit& a, QByteArray&) {
             const QString n2 = QStringLiteral("Namen2.Dat");
             if (a.gibt(n2)) return;
             Satz s(kNamen2_532);
             s.leer(54, 25).leer(80, 25);
             for (int off : {106, 177, 248, 319, 390, 461}) s.leer(off, 70);
             a.schreibe(n2, s.b);
         }},
        {50825, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             QByteArray wk = a.lies(kWkTitel);
             for (qsizetype off = 0; off + kWk16832.groesse <= wk.size(); off += kWk16832.groesse)
                 if (uint8_t(wk[off + 16532]) == 3) wk[off + 16532] = 9;
             a.schreibe(kWkTitel, wk);
             const QString n2 = QStringLiteral("Namen2.Dat");
             QByteArray namen2 = a.lies(n2);
             for (qsizetype off = 0; off + kNamen2_532 <= namen2.size(); off += kNamen2_532) {
                 const QString t = leseStr(namen2, int(off) + 177).trimmed();
                 if (t.isEmpty() || t.at(0) < QLatin1Char(' ')) {
                     namen2[off + 177] = 3;
                     for (int i = 1; i <= 3; ++i) namen2[off + 177 + i] = ';';
                 }
             }
             a.schreibe(n2, namen2);
         }},
        {50826, false, false,
         [](Schrittarbeit& a, QByteArray& t) {
             if (t[855] == 0) return;
             const QString pos = QStringLiteral("KariPos.dat");
             if (!a.gibt(pos)) {
                 QByteArray b;
                 for (int i = 0; i <= 30; ++i)
                     b += Satz(kKariPos).str(0, 30, QStringLiteral("zusätzliche Position ") +
                                                         QString::number(i).rightJustified(2, QLatin1Char(' '))).b;
                 a.schreibe(pos, b);
             }
             const int n = int(a.lies(pos).size() / kKariPos) - 1;
             for (int sec = 1; sec <= 99; ++sec) {
                 const QString kari = eventDatei(nrdateien::Kari, sec);
                 if (!a.gibt(kari)) continue;
                 QByteArray b = a.lies(kari);
                 for (qsizetype off = 0; off + 3 <= b.size(); off += 3) {
                     const int code = uint8_t(b[off]);
                     if (code >= 20 && code <= n + 19) b[off] = char(code + 1);
                 }
                 a.schreibe(kari, b);
             }
         }},
        {50903, true, false,
         [](Schrittarbeit& a, QByteArray&) {
             for (const QString& n : kTestdateien) a.kopiereVorlage(n, n);
         }},
        {50904, false, false, [](Schrittarbeit&, QByteArray&) {}},
        {50905, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             // The meet's copy goes only where Export holds the sample now; without a
             // template its own copy is the sample and moves there (or stays, when the
             // meet has no Export folder).
             const bool exportOrdner = QFileInfo(resolvePath(joinPath(a.pfad(), QStringLiteral("Export")))).isDir();
             for (const QString& n : kTestdateien) {
                 const QString imExport = QStringLiteral("Export/") + n;
                 a.kopiereVorlage(n, imExport);
                 if (!a.gibt(imExport) && exportOrdner && a.gibt(n)) a.schreibe(imExport, a.lies(n));
                 if (a.gibt(imExport)) a.loesche(n);
             }
             konvertiere(a, QStringLiteral("Abschnit.End"), kAbschnEnde248, kAbschnEnde703, [](const QByteArray& x) {
                 Satz s(kAbschnEnde703);
                 s.kopie(0, x, 0, kAbschnEnde248);
                 for (int i = 0; i < 5; ++i) s.leer(248 + i * 91, 90);
                 return s.b;
             }, false);
         }},
        {50913, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Siegerehrung.dat"), kSieger649, kSieger910, [](const QByteArray& x) {
                 Satz s(kSieger910);
                 s.kopie(0, x, 0, kSieger649);
                 for (int i = 0; i < 5; ++i) s.leer(655 + i * 41, 40);
                 return s.b;
             }, false);
         }},
        {50916, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Medaillenformate.dat"), kMedaille167, kMedaille199,
                         [](const QByteArray& x) { return Satz(kMedaille199).kopie(0, x, 0, kMedaille167).b; }, false);
         }},
        {50917, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             konvertiere(a, QStringLiteral("Urkundenformate.dat"), 11001, 18301, [](const QByteArray& x) {
                 Satz s(18301);
                 s.kopie(0, x, 0, 11001);
                 for (int i = 30; i < 50; ++i) {
                     const int off = 51 + i * kUrkEintrag365;
                     s.str(off + 55, 40, QStringLiteral("Arial")).u16(off + 96, 8).u8(off + 98, 1);
                 }
                 return s.b;
             }, false);
         }},
        {51001, false, false,
         [](Schrittarbeit& a, QByteArray&) {
             const QString werbe = QStringLiteral("Werbe.Dat");
             const QByteArray w = satz(a, werbe, kWerbe, 0);
             if (leseStr(w, 0) != kAlteFusszeileGeradeLinks || leseStr(w, 102) != kAlteFusszeileUngeradeLinks ||
                 leseStr(w, 153) != kAlteFusszeileUngeradeRechts)
                 return;
             Satz s(kWerbe);
             s.kopie(0, w, 0, kWerbe).str(51, 50, werbezeilenVorlage().gerade_rechts.text());
             a.schreibe(werbe, s.b);
         }},
    };
    return s;
}

} // namespace wellar::meet
