#include "lists/enmliste.h"
#include "lists/sonderlisten.h"

#include "online/xlsxtabelle.h"
#include "print/druckauftrag.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {
std::string s(const QString& t) { return t.toStdString(); }
} // namespace


TEST(SonderlistenHelfer, StrokeCodeAmountsAndFileNames) {
    const std::pair<const char*, const char*> lagen[] = {
        {"100 m Freistil", "100 F"},  {" 50 m Rücken", "50 R"},      {"4x100 m Lagen", "4x100 L"},
        {"200 m Kraul", "200 F"},     {"Staffel Brust", "0 B"},      {"100 m Delphin", "100 X"},
        {"25 m Schmetterling", "25 S"}, {"m Brust", "0 B"}};
    for (const auto& [titel, code] : lagen) EXPECT_EQ(GetStrokeCode(QString::fromUtf8(titel)), code) << titel;
    const std::pair<double, const char*> betraege[] = {
        {5, "5,00"}, {0, "0,00"}, {1234.5, "1.234,50"}, {1234567.89, "1.234.567,89"}, {999.99, "999,99"}};
    for (const auto& [b, t] : betraege) EXPECT_EQ(FormatEnmAmount(b), t) << b;
    EXPECT_EQ(sichererDateiname(QStringLiteral("ENM-WK-1-20-SV Nord/../Ä.x"), false), "ENM-WK-1-20-SV_Nord____Ä_x");
    EXPECT_EQ(sichererDateiname(QStringLiteral("a b.txt"), true), "a_b.txt");
    EXPECT_EQ(listenCsvWert("a;b"), "\"a;b\"");
    EXPECT_EQ(listenCsvWert("Say \"hi\""), "\"Say \"\"hi\"\"\"");
    EXPECT_EQ(listenCsvWert("plain"), "plain");
}

TEST(SonderlistenHelfer, CategoryLabels) {
    struct Fall {
        const char *alt, *jung;
        bool einzel, serie;
        const char *druck, *datei;
    };
    const Fall faelle[] = {
        {"2010", "2010", true, false, "Jahrgang 2011", "Jahrgang 2011"},
        {"u.ä.", "u.j.", false, true, "alle Jahrgänge", "alle Jahrgänge"},
        {"u.ä.", "2009", false, true, "Jg. 2009 u.ä.", "Jahrgänge 2009 u.ä."},
        {"2012", "u.j.", false, true, "Jg. 2012 u.j.", "Jahrgänge 2012 u.j."},
        {"2008", "2010", false, true, "Jg. 2008-2010", "Jahrgänge 2008-2010"},
        {"2008", "2010", false, false, "Offene Wertung", "Offene Wertung"},
    };
    for (const Fall& f : faelle) {
        Wertungskonservensatz k;
        k.alt.set(QString::fromUtf8(f.alt));
        k.jung.set(QString::fromUtf8(f.jung));
        k.Einzelwertung = f.einzel;
        k.Serientitel = f.serie;
        k.Gruppentitel.set(" Offene Wertung ");
        EXPECT_EQ(EnmWertungsLabel(k, "2011", false, false), QString::fromUtf8(f.druck));
        EXPECT_EQ(EnmWertungsLabel(k, "2011", true, false), QString::fromUtf8(f.datei));
    }
    // A swimmer without a year (or with one no group can hold) is not shown a year.
    Wertungskonservensatz k;
    k.Einzelwertung = true;
    for (const char* jahr : {"", "ab", "1850"}) {
        EXPECT_EQ(EnmWertungsLabel(k, QString::fromLatin1(jahr), false, false), QStringLiteral("Jahrgang unbekannt")) << jahr;
        EXPECT_EQ(EnmWertungsLabel(k, QString::fromLatin1(jahr), true, false), QStringLiteral("Jahrgang unbekannt")) << jahr;
    }
}

namespace {

// Two clubs; one event with three categories: Anna owes in all three, Berta was
// disqualified with a proof that the meet does not accept for DQs, Carla exceeded
// the time with a proof (struck out), Dora withdrew from the whole meet.
struct EnmMeet {
    ScriptedMessages msgs;
    MeetBuilder b;
    int nord = 0, sued = 0, wk = 0, wk2 = 0;
    EnmMeet() {
        Meet& m = b.meet();
        VeranstaltungTitSatz t = m.titelDatei().read(0);
        t.OffizielleVeranstaltung = true;
        t.ENMMaske = 16;
        m.titelDatei().write(0, t);
        nord = b.addClub("SV Nord", "NORD");
        b.setClubDetails(nord, "DSV - Bayern [02]", "Schwimmverein Nord");
        sued = b.addClub("SC Süd", "SUED");
        b.setClubDetails(sued, "DSV - Bayern [02]", "Schwimmclub Süd");
        const int anna = b.addSwimmer(nord, "Berg", "Anna", "2010", 'W');
        const int berta = b.addSwimmer(sued, "Adler", "Berta", "2010", 'W');
        const int carla = b.addSwimmer(nord, "Cremer", "Carla", "2010", 'W');
        const int dora = b.addSwimmer(sued, "Dorn", "Dora", "2010", 'W');
        m.namenDatei().write(dora, [&] {
            Namensatz n = m.namenDatei().read(dora);
            n.Abmeldung = true;
            return n;
        }());
        const int t1 = b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set("2010");
            k.jung.set("2010");
            k.Einzelwertung = true;
        });
        const int t2 = b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set("2009");
            k.Serientitel = true;
        });
        const int t3 = b.addTemplate([](Wertungskonservensatz& k) {
            k.Einzelwertung = false;
            k.Serientitel = false;
            k.Gruppentitel.set("Offen");
        });
        wk = b.addEvent({.alpha = "1", .name = "100 m Freistil"});
        wk2 = b.addEvent({.alpha = "2", .name = "50 m Brust"});
        const auto betraege = [](WkWertung& w) {
            w.ENMZeit.set(" 1:20,00");
            w.BetragZeit = 5.0;
            w.BetragDisqu = 7.5;
            w.BetragAbmGlobal = 10.0;
            w.BetragAbmEinzel = 3.0;
        };
        b.setCategory(wk, 1, t1, betraege);
        b.setCategory(wk, 2, t2, [&](WkWertung& w) {
            betraege(w);
            w.ENMZeit.set("File 2");
        });
        b.setCategory(wk, 3, t3, betraege);
        const auto eintrag = [&](int person, char status, std::initializer_list<int> wertungen, bool nachweis) {
            const int e = b.addEntry(wk, person, " 1:10,00");
            b.changeEntry(wk, e, [&](Meldesatz& me) {
                me.Status = status;
                me.Endzeit.set(" 1:25,00");
                for (int k : wertungen) {
                    me.Wertung[size_t(k - 1)].ENM = 1;
                    me.Wertung[size_t(k - 1)].Nachweis = nachweis ? 1 : 0;
                }
            });
        };
        eintrag(anna, 'A', {1, 2, 3}, false);
        eintrag(berta, 'D', {1}, true);
        eintrag(carla, 'U', {3}, true);
        eintrag(dora, 'Z', {1}, false);
        b.addEntry(wk2, anna, " 0:40,00");
    }
    EnmOptionen optionen() const {
        EnmOptionen o;
        o.von = 1;
        o.bis = 2;
        o.betraege = true;
        o.summe = true;
        o.Datum = "12.05.2024";
        return o;
    }
};

} // namespace

TEST(EnmListe, CollectsSortsAndRatesEachLine) {
    EnmMeet e;
    std::vector<EnmZeile> z = CollectEnmLines(e.b.meet(), 1, 2, false);
    SortEnmLines(z, false);
    QStringList zeilen;
    for (const EnmZeile& l : z)
        zeilen << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                      .arg(l.verein, l.name)
                      .arg(l.wertung)
                      .arg(l.nachweis)
                      .arg(l.ergebnis, l.pflichtzeit, l.labelDruck, FormatEnmAmount(l.betrag));
    const QStringList erwartet = {
        "Schwimmclub Süd|Adler, Berta|1|0|disqu.| 1:20,00|Jahrgang 2010|7,50",
        "Schwimmclub Süd|Dorn, Dora|1|0|abgem.| 1:20,00|Jahrgang 2010|10,00",
        "Schwimmverein Nord|Berg, Anna|3|0| 1:25,00| 1:20,00|Offen|5,00",
        "Schwimmverein Nord|Berg, Anna|2|0| 1:25,00|--- keine ---|Jg. 2009 u.ä.|5,00",
        "Schwimmverein Nord|Berg, Anna|1|0| 1:25,00| 1:20,00|Jahrgang 2010|5,00",
        "Schwimmverein Nord|Cremer, Carla|3|1|Zeitüberschr.| 1:20,00|Offen|5,00",
    };
    EXPECT_EQ(zeilen.join('\n').toStdString(), erwartet.join('\n').toStdString());

    // The proof list: every proof, "Nachweis", no amount; club first for files.
    std::vector<EnmZeile> n = CollectEnmLines(e.b.meet(), 1, 2, true);
    ASSERT_EQ(n.size(), 2u);
    for (const EnmZeile& l : n) {
        EXPECT_EQ(l.nachweis, 1);
        EXPECT_EQ(l.ergebnis, "Nachweis");
        EXPECT_EQ(l.betrag, 0.0);
    }
}

TEST(EnmListe, PrintoutBandsStrikesAndTotal) {
    EnmMeet e;
    Meet& m = e.b.meet();
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    QStringList titel;
    auftraege.flaecheErzeugen = [&](const QString& t) {
        titel << t;
        return std::make_unique<Weiterleitung>(flaeche);
    };
    PrintEnmList(auftraege, e.optionen(), 1, 1);
    ASSERT_EQ(titel, QStringList{"ENM-Liste"});
    const QString text = flaeche.seitenText(1);
    EXPECT_TRUE(text.contains("ENM-Liste")) << text.toStdString();
    EXPECT_TRUE(text.contains("( Wettkampf 1 - 2 )"));
    EXPECT_TRUE(text.contains("mit Nachweis der Pflichtzeit:"));
    // The total leaves Carla's proved line out: 7,50 + 10,00 + 3 x 5,00.
    EXPECT_TRUE(text.contains("32,50 €")) << text.toStdString();
    bool rot = false, gestrichen = false, carlaNachUeberschrift = false;
    double yUeberschrift = 0;
    for (const Aufzeichnungselement& el : flaeche.elemente()) {
        if (el.fuellung && *el.fuellung == QColor(255, 64, 64)) rot = true;
        if (el.art != Aufzeichnungselement::Art::Text) continue;
        if (el.text == "mit Nachweis der Pflichtzeit:") yUeberschrift = el.y;
        if (el.text.contains("Cremer")) {
            gestrichen = el.schrift.durchgestrichen;
            carlaNachUeberschrift = yUeberschrift > 0 && el.y > yUeberschrift;
        }
        if (el.text.contains("Berg")) {
            EXPECT_FALSE(el.schrift.durchgestrichen);
        }
    }
    EXPECT_TRUE(rot);
    EXPECT_TRUE(gestrichen);
    EXPECT_TRUE(carlaNachUeberschrift);

    // Per club: one document per chosen club that has lines.
    titel.clear();
    EnmOptionen o = e.optionen();
    o.proVerein = true;
    o.vereine = {e.nord, e.sued};
    PrintEnmList(auftraege, o, 1, 1);
    EXPECT_EQ(s(titel.join("|")), "ENM_Schwimmverein_Nord|ENM_Schwimmclub_Sued");

    // No mark in the range: band, empty frame, total 0,00 €.
    Aufzeichnungsflaeche leer;
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(leer); };
    o = e.optionen();
    o.von = o.bis = 2;
    PrintEnmList(auftraege, o, 1, 1);
    EXPECT_TRUE(leer.seitenText(1).contains("0,00 €"));
    EXPECT_FALSE(leer.seitenText(1).contains("Berg"));
}

namespace {

QStringList zeilenVon(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<fehlt>")};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

} // namespace

TEST(EnmListe, TextCsvAndWorkbookFiles) {
    EnmMeet e;
    Meet& m = e.b.meet();
    QTemporaryDir dir;
    const QString ordner = dir.path() + '/';
    EnmOptionen o = e.optionen();
    QStringList dateien;
    ASSERT_TRUE(ExportEnmList(m, o, ordner, &dateien));
    ASSERT_EQ(dateien, QStringList{ordner + "ENM-WK-1-2.txt"});
    const QStringList txt = zeilenVon(ordner + "ENM-WK-1-2.txt");
    ASSERT_GE(txt.size(), 14);
    EXPECT_EQ(s(txt[0]), s(QStringLiteral("ENM-Liste")));
    EXPECT_EQ(s(txt[1]), s(QStringLiteral("( Wettkampf 1 - 2 )")));
    EXPECT_EQ(s(txt[3]), s(QStringLiteral("\t\t\t\tPflichtzeit\tErgebnis\t\tBetrag")));
    EXPECT_EQ(s(txt[5]), s(QString::fromLatin1("Schwimmclub S\xfc" "d\tAdler, Berta\tWK 1 / 100 F\tJahrgang 2010\t1:20,00\tdisqu.\t\t7,50 \x80")));
    EXPECT_EQ(s(txt[8]), s(QString::fromLatin1("Schwimmverein Nord\tBerg, Anna\tWK 1 / 100 F\tJahrg\xe4nge 2009 u.\xe4.\t--- keine ---\t1:25,00\t\t5,00 \x80")));
    EXPECT_EQ(s(txt[10]), s(QStringLiteral("")));
    EXPECT_EQ(s(txt[11]), s(QStringLiteral("mit Nachweis der Pflichtzeit:")));
    EXPECT_TRUE(txt[12].endsWith(QString::fromLatin1("Nachweis\t5,00 \x80")));
    EXPECT_TRUE(txt.contains(QString::fromLatin1("\t\tGesamtbetrag:\t32,50 \x80")));

    // CSV: exact header, amounts on every line, "ja"/"nein"; the proof list has 0,00 €.
    o.dateiArt = 1;
    o.nachweisliste = true;
    o.betraege = false;
    ASSERT_TRUE(ExportEnmList(m, o, ordner, &dateien));
    const QStringList csv = zeilenVon(ordner + "ENM-Nachweis-WK-1-2.csv");
    EXPECT_EQ(s(csv[0]), s(QStringLiteral("Verein;Name;Jahrgang;Reg-Nr;Wk-Nr;Wk-Titel;Wertungsgruppe;Pflichtzeit;Ergebnis;Nachweis;Betrag;")));
    EXPECT_EQ(s(csv[1]), s(QString::fromLatin1("Schwimmclub S\xfc" "d;Adler, Berta;2010;;WK 1;100 m Freistil;Jahrgang 2010;1:20,00;Nachweis;ja;0,00 \x80;")));
    // Names hold a comma, not the separator; only values with ';' or '"' are quoted.
    EXPECT_EQ(listenCsvWert("Adler, Berta"), "Adler, Berta");

    // Per club, text: one file per chosen club with lines, each with its own total.
    o = e.optionen();
    o.proVerein = true;
    o.vereine = {e.nord};
    dateien.clear();
    ASSERT_TRUE(ExportEnmList(m, o, ordner, &dateien));
    ASSERT_EQ(dateien, QStringList{ordner + "ENM-WK-1-2-Schwimmverein_Nord.txt"});
    const QStringList nord = zeilenVon(dateien[0]);
    EXPECT_TRUE(nord.contains(QString::fromLatin1("\t\tGesamtbetrag:\t15,00 \x80")));
    EXPECT_FALSE(nord.join('\n').contains("Adler"));

    // Workbook: only the .xlsx file.
    o = e.optionen();
    o.dateiArt = 2;
    dateien.clear();
    ASSERT_TRUE(ExportEnmList(m, o, ordner, &dateien));
    EXPECT_EQ(dateien, QStringList{ordner + "ENM-WK-1-2.xlsx"});
    EXPECT_FALSE(QFile::exists(ordner + "ENM-WK-1-2.xls"));
    EXPECT_TRUE(QFile::exists(ordner + "ENM-WK-1-2.xlsx"));

    // A folder that cannot be written: failure reported, nothing claimed.
    QString fehler;
    EXPECT_FALSE(ExportEnmList(m, e.optionen(), ordner + "fehlt/", &dateien, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}
