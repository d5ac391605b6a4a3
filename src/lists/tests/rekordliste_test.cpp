#include "lists/rekordliste.h"

#include "print/druckauftrag.h"

#include "dialoghelfer.h"
#include "eintraege.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "texte.h"
#include "warten.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

std::string s(const QString& t) { return t.toStdString(); }

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QStringList zeilenVon(const QString& pfad) { return QString::fromLatin1(lies(pfad)).split(QStringLiteral("\r\n")); }

// Anna set a record with two further marks; a medley relay set a record and its
// first swimmer Carla one over the first leg; Dora's mark stands on an entry
// without result.
struct RekordMeet {
    ScriptedMessages msgs;
    MeetBuilder b;
    int nord = 0, sued = 0, wkEinzel = 0, wkStaffel = 0;
    RekordMeet() {
        Meet& m = b.meet();
        VeranstaltungTitSatz t = m.titelDatei().read(0);
        t.Veranstaltungsname.set("Stadtmeisterschaften");
        t.BadName.set("Hallenbad");
        t.BadStrasse.set("Badweg 1");
        t.BadPLZ.set("12345");
        t.BadOrt.set("Teststadt");
        m.titelDatei().write(0, t);
        nord = b.addClub("SV Nord", "NORD");
        b.setClubDetails(nord, "DSV - Bayern [02]", "Schwimmverein Nord");
        sued = b.addClub("SC Süd", "SUED");
        b.setClubDetails(sued, "DSV - Baden [01]", "Schwimmclub Süd");
        Vereinssatz v = m.vereineDatei().read(nord);
        v.Kennzahl.set("1234");
        v.Vereinsort.set("Aach");
        m.vereineDatei().write(nord, v);
        v = m.vereineDatei().read(sued);
        v.Vereinsort.set("Zell");
        m.vereineDatei().write(sued, v);
        const int anna = b.addSwimmer(nord, "Berg", "Anna", "1975", 'W');
        const int carla = b.addSwimmer(sued, "Cremer", "Carla", "2010", 'W');
        const int dora = b.addSwimmer(sued, "Dorn", "Dora", "2011", 'W');
        wkEinzel = b.addEvent({.alpha = "1", .name = "100 m Freistil", .datum = "12.05.2024"});
        wkStaffel = b.addEvent({.alpha = "2", .name = "4x100 m Lagen", .staffelteilnehmer = 4, .datum = "12.05.2024",
                                .zwischenzeiten = 1});
        const int e1 = b.addEntry(wkEinzel, anna);
        b.changeEntry(wkEinzel, e1, [](Meldesatz& me) {
            me.Status = 'A';
            me.Endzeit.set(" 1:02,50");
            me.Rekord.set("DR");
            me.weitereRekorde.set("LR ; BR");
        });
        const int e2 = b.addEntry(wkEinzel, dora);
        b.changeEntry(wkEinzel, e2, [](Meldesatz& me) {
            me.Status = ' ';
            me.Rekord.set("DR");
        });
        const int staffel = b.addEntry(wkStaffel, GetClubRelayNameRecord(m, sued));
        b.changeEntry(wkStaffel, staffel, [](Meldesatz& me) {
            me.Status = 'A';
            me.Endzeit.set(" 4:30,00");
            me.Rekord.set("VR");
            me.RekordSt.set("JR");
        });
        const int erster = b.relayMember(wkStaffel, staffel, 1, carla);
        const auto sf = m.eventFile<Staffelsatz>("Staffel.", wkStaffel);
        Staffelsatz st = sf.read(erster);
        st.Zeiten[1].set(" 1:05,20");
        sf.write(erster, st);
    }
    RekordOptionen optionen() const {
        RekordOptionen o;
        o.von = 1;
        o.bis = 2;
        o.Datum = "12.05.2024";
        return o;
    }
};

} // namespace

TEST(Rekordliste, LinesAndOrder) {
    RekordMeet e;
    RekordOptionen o = e.optionen();
    auto folge = [&] {
        std::vector<RekordlistenZeile> z = sammleRekorde(e.b.meet(), 1, 2);
        sortiereRekorde(z, o);
        QStringList t;
        for (const RekordlistenZeile& r : z) t << (r.name.startsWith('.') ? QStringLiteral("Staffel") : r.name) + u'/' + r.marke + u'/' + TrimBlanks(r.zeit);
        return s(t.join(" | "));
    };
    // The relay gives two lines: the team with its final time, Carla with the first leg;
    // Dora's mark stands although she has no result.
    EXPECT_EQ(folge(), "Staffel/VR/4:30,00 | Cremer, Carla/JR/1:05,20 | Dorn, Dora/DR/0:00,00 | Berg, Anna/DR/1:02,50");
    o.sortOrt = true;
    EXPECT_EQ(folge(), "Berg, Anna/DR/1:02,50 | Staffel/VR/4:30,00 | Cremer, Carla/JR/1:05,20 | Dorn, Dora/DR/0:00,00");
    o.sortLSV = true;  // the association comes before the town
    EXPECT_EQ(folge(), "Staffel/VR/4:30,00 | Cremer, Carla/JR/1:05,20 | Dorn, Dora/DR/0:00,00 | Berg, Anna/DR/1:02,50");
}

TEST(Rekordliste, PrintoutTextAndHtml) {
    RekordMeet e;
    Meet& m = e.b.meet();
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    PrintRecordList(auftraege, e.optionen(), 1, 1);
    const QString text = flaeche.seitenText(1);
    EXPECT_TRUE(text.contains("Liste neuer Rekorde")) << s(text);
    bool weitere = false, band = false;
    for (const Aufzeichnungselement& el : flaeche.elemente()) {
        if (el.text == "LR ; BR" && qAbs(el.x - 2200) < 2 && el.ausrichtung == Textausrichtung::Rechts) weitere = true;
        if (el.fuellung && *el.fuellung == QColor(255, 204, 0)) band = true;
    }
    EXPECT_TRUE(weitere);
    EXPECT_TRUE(band);

    QTemporaryDir dir;
    const QString txt = dir.path() + "/Rek_List.txt";
    ASSERT_TRUE(ExportRecordListText(m, e.optionen(), txt));
    const QStringList t = zeilenVon(txt);
    EXPECT_EQ(s(t[0]), "Liste neuer Rekorde");
    EXPECT_EQ(s(t[3]), "\t\t\tErgebnis\tRekord");
    EXPECT_EQ(s(t.last().isEmpty() ? t[t.size() - 2] : t.last()), "\t\t\t\t\t\tLR ; BR");

    const QString htm = dir.path() + "/" + rekordSeitenname(m, true, 1, 2);
    RekordOptionen o = e.optionen();
    o.sgSchluessel = true;
    ASSERT_TRUE(ExportRecordListHtml(m, o, htm));
    const QString html = QString::fromLatin1(lies(htm));
    EXPECT_TRUE(html.contains("   <td id=\"R09T\" colspan=\"8\">LR ; BR</td>"));
    EXPECT_TRUE(html.contains("   <td id=\"L09T\">&nbsp;Schwimmclub S&uuml;d</td>")) << s(html);
    EXPECT_TRUE(html.contains("   <td id=\"L09T\">DR&nbsp;</td>"));
    EXPECT_TRUE(html.trimmed().endsWith("</html>"));
    QProcess x;
    x.start("xmllint", {"--html", "--noout", htm});
    ASSERT_TRUE(wellar::test::wartetAufEnde(x));
    EXPECT_FALSE(x.readAllStandardError().contains("parser error"));
    EXPECT_EQ(rekordSeitenname(m, false, 1, 2), "Rekord-Liste_1_2.htm");

    // Nothing in the range: "--- keine ---".
    Aufzeichnungsflaeche leer;
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(leer); };
    o = e.optionen();
    o.von = o.bis = 3;
    PrintRecordList(auftraege, o, 1, 1);
    EXPECT_TRUE(leer.seitenText(1).contains("--- keine ---"));
}

TEST(Rekordliste, AgeClasses) {
    const std::pair<const char*, const char*> faelle[] = {
        {"1975", "AK 45"}, {"2017", "Jug. F"}, {"2010", "Jug. B"},  {"2005", "Junior"},  {"2004", "AK 20"},
        {"1900", "AK 120"}, {"1899", "AK 125"}, {"1890", "AK >> fehlt <<"}, {"abcd", "AK >> fehlt <<"},
        {"2030", "AK >> fehlt <<"}};
    for (const auto& [jahr, ak] : faelle) EXPECT_EQ(s(GetMastersAgeClass(jahr, "12.05.2024")), ak) << jahr;
}

TEST(Rekordliste, ApplicationFile) {
    RekordMeet e;
    Meet& m = e.b.meet();
    QTemporaryDir dir;
    const QString datei = dir.path() + "/Rekord_Anmeldungen.csv";
    RekordAnmeldungOptionen o;
    o.von = 1;
    o.bis = 2;
    o.marken = {"dr", "BR", "JR"};
    ASSERT_TRUE(ExportRecordApplications(m, o, datei));
    QStringList z = zeilenVon(datei);
    EXPECT_EQ(s(z[0]), "Veranstaltung;WK-Datum;Wk-Titel;Endzeit;Zeit2;Zeit3;Jahrgang;Schwimmer1;Reg1;Schwimmer2;Reg2;"
                       "Schwimmer3;Reg3;Schwimmer4;Reg4;Verein;VID;LSV;System;Badname");
    ASSERT_EQ(z.size(), 5);  // Anna's DR and BR, Carla's first leg, the final line end
    EXPECT_EQ(s(z[1]), "Stadtmeisterschaften;12.05.2024;100 m Freistil;00:01:02,50;00:00:00,00;00:00:00,00;1975;"
                       "Berg, Anna, 1975;;;;;;;;Schwimmverein Nord;1234;02;;Hallenbad, Badweg 1, 12345 Teststadt");
    EXPECT_TRUE(z[2].contains("100 m Freistil;00:01:02,50"));
    const QStringList staffel = z[3].split(';');
    EXPECT_EQ(s(staffel[2]), "100 m Rücken");
    EXPECT_EQ(s(staffel[3]), "00:01:05,20");

    // Masters format with automatic timing.
    o.format = 1;
    o.marken = {"DR"};
    o.zeitmessungSichtbar = true;
    o.zeitmessung = " Omega ";
    ASSERT_TRUE(ExportRecordApplications(m, o, datei));
    z = zeilenVon(datei);
    EXPECT_TRUE(z[0].contains(";AK;Schwimmer1;"));
    EXPECT_EQ(s(z[1]), "Stadtmeisterschaften;12.05.2024;100 m Freistil;00:01:02,50;;;AK 45;"
                       "Berg, Anna, 1975, AK 45;;;;;;;;Schwimmverein Nord;1234;02;Omega;Hallenbad, Badweg 1, 12345 Teststadt");
}
