#include "lists/abmeldungsliste.h"

#include "print/druckauftrag.h"

#include "eintraege.h"
#include "meetbuilder.h"
#include "meldungsbestand.h"
#include "scriptedmessages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

std::string s(const QString& t) { return t.toStdString(); }

QStringList zeilenVon(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<fehlt>")};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

// Two events; Anna (withdrawn from the whole meet) in both, Berta in the second,
// Carla swims.
struct AbmeldeMeet {
    ScriptedMessages msgs;
    MeetBuilder b;
    int nord = 0, sued = 0, leer = 0, anna = 0, wk1 = 0;
    AbmeldeMeet() {
        nord = b.addClub("SV Nord", "NORD");
        b.setClubDetails(nord, "DSV - Bayern [02]", "Schwimmverein Nord");
        sued = b.addClub("S.C. Süd", "SUED");
        b.setClubDetails(sued, "DSV - Bayern [02]", "Schwimmclub Süd");
        leer = b.addClub("TV Leer", "LEER");
        b.setClubDetails(leer, "DSV - Bayern [02]", "Turnverein Leer");
        Meet& m = b.meet();
        anna = b.addSwimmer(nord, "Berg", "Anna", "2010", 'W');
        const int berta = b.addSwimmer(sued, "Adler", "Berta", "2011", 'W');
        const int carla = b.addSwimmer(leer, "Cremer", "Carla", "2012", 'W');
        Namensatz n = m.namenDatei().read(anna);
        n.Abmeldung = true;
        m.namenDatei().write(anna, n);
        wk1 = b.addEvent({.alpha = "1", .name = "100 m Freistil"});
        const int wk2 = b.addEvent({.alpha = "2", .name = "50 m Brust"});
        b.setResult(wk1, b.addEntry(wk1, anna), 'Z');
        b.setResult(wk2, b.addEntry(wk2, berta), 'Z');
        b.setResult(wk2, b.addEntry(wk2, anna), 'Z');
        b.setResult(wk2, b.addEntry(wk2, carla), 'A', " 0:40,00");
    }
    AbmeldungsOptionen optionen() const {
        AbmeldungsOptionen o;
        o.von = 1;
        o.bis = 2;
        o.Datum = "12.05.2024";
        return o;
    }
};

} // namespace

TEST(Abmeldungsliste, OrderByClubOrByEvent) {
    AbmeldeMeet e;
    auto folge = [&](bool sortWk) {
        std::vector<AbmeldungsZeile> z = sammleAbmeldungen(e.b.meet(), 1, 2);
        sortiereAbmeldungen(z, sortWk, false);
        QStringList t;
        for (const AbmeldungsZeile& l : z) t << l.name + u'/' + QString::number(l.wk) + (l.global ? "/global" : "");
        return s(t.join(" | "));
    };
    EXPECT_EQ(folge(false), "Adler, Berta/2 | Berg, Anna/1/global | Berg, Anna/2/global");
    EXPECT_EQ(folge(true), "Berg, Anna/1/global | Adler, Berta/2 | Berg, Anna/2/global");
}

// A withdrawal from the whole meet withdraws a swim-off entry too: it is listed.
TEST(Abmeldungsliste, WithdrawnSwimOffEntriesAreListed) {
    AbmeldeMeet e;
    Meet& m = e.b.meet();
    const int nr = AddEntry(m, false, e.wk1, e.anna, " 0:00,00", true, false, false);
    ASSERT_GT(nr, 0);
    auto datei = meldungsdatei(m, e.wk1, true);
    Meldesatz sw = datei.read(nr);
    sw.Status = 'Z';
    datei.write(nr, sw);
    int zeilen = 0;
    for (const AbmeldungsZeile& l : sammleAbmeldungen(m, 1, 2)) zeilen += l.name == u"Berg, Anna" && l.wk == e.wk1 ? 1 : 0;
    EXPECT_EQ(zeilen, 2);
}

TEST(Abmeldungsliste, PrintoutAndPerClubDocuments) {
    AbmeldeMeet e;
    Meet& m = e.b.meet();
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    QStringList titel;
    auftraege.flaecheErzeugen = [&](const QString& t) {
        titel << t;
        return std::make_unique<Weiterleitung>(flaeche);
    };
    PrintWithdrawalList(auftraege, e.optionen(), 1, 1);
    ASSERT_EQ(s(titel.join("|")), "Abmeldungs-Liste");
    const QString text = flaeche.seitenText(1);
    EXPECT_TRUE(text.contains("Abmeldungen")) << s(text);
    EXPECT_TRUE(text.contains("( Wettkampf 1 - 2 )")) << s(text);
    EXPECT_EQ(text.count("global"), 2);
    EXPECT_EQ(text.count("abgemeldet"), 3);
    bool cyan = false;
    for (const Aufzeichnungselement& el : flaeche.elemente())
        if (el.fuellung && *el.fuellung == QColor(176, 255, 255)) cyan = true;
    EXPECT_TRUE(cyan);

    // Per club: a document for every chosen club, also one without withdrawals.
    titel.clear();
    AbmeldungsOptionen o = e.optionen();
    o.proVerein = true;
    o.vereine = {e.leer, e.nord};
    PrintWithdrawalList(auftraege, o, 1, 1);
    EXPECT_EQ(titel.size(), 2);
}

TEST(Abmeldungsliste, Files) {
    AbmeldeMeet e;
    Meet& m = e.b.meet();
    QTemporaryDir dir;
    const QString ordner = dir.path() + '/';
    AbmeldungsOptionen o = e.optionen();
    o.sgSchluessel = false;
    QStringList dateien;
    ASSERT_TRUE(ExportWithdrawalList(m, o, ordner, &dateien));
    ASSERT_EQ(s(dateien.join("|")), s(ordner + "Abmeldungen-WK-1-2.txt"));
    const QStringList txt = zeilenVon(dateien[0]);
    EXPECT_EQ(s(txt[0]), "Abmeldungen");
    EXPECT_EQ(s(txt[1]), "( Wettkampf 1 - 2 )");
    EXPECT_EQ(s(txt[3]), s(QString::fromLatin1("S.C. S\xfc" "d\tAdler, Berta\tWK 2 / 50 B\t\tabgemeldet")));
    EXPECT_EQ(s(txt[4]), "SV Nord\tBerg, Anna\tWK 1 / 100 F\tglobal\tabgemeldet");

    o.dateiArt = 1;
    dateien.clear();
    ASSERT_TRUE(ExportWithdrawalList(m, o, ordner, &dateien));
    const QStringList csv = zeilenVon(ordner + "Abmeldungen-WK-1-2.csv");
    EXPECT_EQ(s(csv[0]), "Verein;Name;Jahrgang;Reg-Nr;Wk-Nr;Wk-Titel;global;");
    EXPECT_EQ(s(csv[2]), "SV Nord;Berg, Anna;2010;;WK 1;100 m Freistil;global;abgemeldet;");

    // Per club (text): a file per chosen club with withdrawals; blanks and points become '_'.
    o = e.optionen();
    o.proVerein = true;
    o.vereine = {e.sued, e.leer};
    dateien.clear();
    ASSERT_TRUE(ExportWithdrawalList(m, o, ordner, &dateien));
    EXPECT_EQ(s(dateien.join("|")), s(ordner + QString::fromUtf8("Abmeldungen-WK-1-2-S_C__Süd.txt")));

    o = e.optionen();
    o.dateiArt = 2;
    dateien.clear();
    ASSERT_TRUE(ExportWithdrawalList(m, o, ordner, &dateien));
    EXPECT_EQ(s(dateien.join("|")), s(ordner + "Abmeldungen-WK-1-2.xlsx"));

    // No withdrawal in the range: heading and an empty line.
    o = e.optionen();
    o.von = o.bis = 3;
    ASSERT_TRUE(ExportWithdrawalList(m, o, ordner, &dateien));
    EXPECT_EQ(zeilenVon(ordner + "Abmeldungen-WK-3-3.txt").size(), 5);
}

// Clubs whose names make one file name ("SV Nord", "SV.Nord") keep a file each.
TEST(Abmeldungsliste, SimilarClubNamesKeepAFileEach) {
    AbmeldeMeet e;
    Meet& m = e.b.meet();
    const int punkt = e.b.addClub("SV.Nord", "PNORD");
    const int dora = e.b.addSwimmer(punkt, "Dorn", "Dora", "2010", 'W');
    e.b.setResult(1, e.b.addEntry(1, dora), 'Z');
    QTemporaryDir dir;
    const QString ordner = dir.path() + '/';
    AbmeldungsOptionen o = e.optionen();
    o.proVerein = true;
    o.vereine = {e.nord, punkt};
    QStringList dateien;
    ASSERT_TRUE(ExportWithdrawalList(m, o, ordner, &dateien));
    ASSERT_EQ(dateien.size(), 2);
    EXPECT_NE(dateien[0].toCaseFolded(), dateien[1].toCaseFolded());
    QStringList inhalt;
    for (const QString& d : dateien) inhalt << zeilenVon(d).join('\n');
    EXPECT_EQ(int(inhalt.filter("Berg, Anna").size()), 1) << s(inhalt.join("\n----\n"));
    EXPECT_EQ(int(inhalt.filter("Dorn, Dora").size()), 1) << s(inhalt.join("\n----\n"));
    for (const QString& t : inhalt) EXPECT_FALSE(t.contains("Berg, Anna") && t.contains("Dorn, Dora"));
}
