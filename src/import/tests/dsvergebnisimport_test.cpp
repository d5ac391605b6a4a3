// Results lists of other programs: relay results under either of their names, and
// result lines that no step of the run can take named in the import's error list.
#include "import/dsvdatei.h"
#include "import/dsvergebnisimport.h"
#include "import/fehlerliste.h"

#include "codepages.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "staffelbeine.h"
#include "texte.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

class ErgebnislistenFrager : public ImportFrager {
public:
    int v = 0;
    VereinsAntwort verein(const ImportVerein&) override { return {v, false}; }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return false; }
};

// 100 m free women and a 4x50 m free mixed relay in section 1 on 12.05.2024, each
// with an open scoring; no entries.
struct Ergebnisziel {
    MeetBuilder b;
    int verein = 0;
    Ergebnisziel() {
        Abschnittsatz a{};
        a.Nummer = 1;
        a.Datum = QStringLiteral("12.05.2024");
        b.meet().abschnittDatei().write(1, a);
        verein = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
        const int offen = b.addTemplate([](Wertungskonservensatz& k) {
            k.Gruppentitel = QStringLiteral("offen");
            k.alt = QStringLiteral("u.ä.");
            k.jung = QStringLiteral("u.j.");
        });
        b.addEvent({.alpha = "1", .name = " 100 m Freistil", .geschlecht = 'W'});
        b.addEvent({.alpha = "2", .name = " 4x50 m Freistil", .geschlecht = 'X', .staffelteilnehmer = 4});
        for (int wk : {1, 2}) b.setCategory(wk, 1, offen);
        Zwischenzeitensatz z{};
        z.Strecke[30] = 50;
        b.meet().zZeitenDatei().write(2, z);
    }
    Meet& meet() { return b.meet(); }
    std::vector<Meldesatz> meldungen(int wk) {
        meet().AssignEventFiles(wk);
        return meet().meldungDatei().readAll();
    }
    // The list (its lines between the events and DATEIENDE) read as a results file.
    void importiere(const QString& art, const QString& zeilen) {
        DsvDatei d;
        d.vereinsergebnisliste = art == u"Vereinsergebnisliste";
        d.zeilen = dsvArbeitskopie(QStringLiteral("FORMAT:%1;7;\r\nABSCHNITT:1;12.05.2024;09:00;;\r\n"
                                                  "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\nWETTKAMPF:2;E;1;4;50;F;GL;X;SW;;;\r\n"
                                                  "VEREIN:SV Möwe;0012;09;GER;\r\n")
                                       .arg(art) +
                                   zeilen + QStringLiteral("DATEIENDE\r\n"));
        ErgebnislistenFrager f;
        f.v = verein;
        DsvKontext k;
        DsvErgebnisImport imp(meet(), f, d, k);
        EXPECT_TRUE(imp.lauf_E());
    }
    // The import's error list, removed.
    QString fehlerliste() {
        QFile f(fehlerlistenPfad(meet()));
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QString t = fromCp1252(f.readAll());
        f.remove();
        return t;
    }
};

} // namespace

// The format's record table names a relay result STAFFELERGEBNIS, its example
// STERGEBNIS, and lists in the wild carry either: both are read, in the layout of
// the list's kind, with the relay's split and member.
TEST(DsvErgebnisImport, RelayResultsArriveUnderEitherName) {
    const struct {
        const char* art;
        const char* kennwort;
    } faelle[] = {{"Wettkampfergebnisliste", "STERGEBNIS"},
                  {"Wettkampfergebnisliste", "STAFFELERGEBNIS"},
                  {"Vereinsergebnisliste", "STAFFELERGEBNIS"},
                  {"Vereinsergebnisliste", "STERGEBNIS"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + " " + f.kennwort);
        ScriptedMessages msgs;
        Ergebnisziel z;
        const QString art = QString::fromLatin1(f.art), kw = QString::fromLatin1(f.kennwort);
        const QString mitglied = QStringLiteral("STZWISCHENZEIT:000200001;2;E;1;50;00:00:30,00;\r\n"
                                                "STAFFELPERSON:000200001;2;E;Weiß, Anna;123456;1;W;2011;;GER;;;\r\n");
        if (art == u"Wettkampfergebnisliste")
            z.importiere(art, QStringLiteral("PNERGEBNIS:1;E;1010000;1;;Weiß, Anna;123456;11;W;2011;;SV Möwe;0012;00:01:02,34;;;GER;;;\r\n") +
                                  kw + QStringLiteral(":2;E;2010000;1;;1;000200001;SV Möwe;0012;00:02:01,00;;;;\r\n") + mitglied);
        else
            z.importiere(art, QStringLiteral("PERSON:Weiß, Anna;123456;11;W;2011;;GER;;;\r\nSTAFFEL:1;000200001;JG;0;;\r\n"
                                             "PERSONENERGEBNIS:11;1;E;1010000;1;00:01:02,34;;;;\r\n") +
                                  kw + QStringLiteral(":000200001;2;E;2010000;1;00:02:01,00;;;;;\r\n") + mitglied);
        const auto m1 = z.meldungen(1);
        ASSERT_EQ(m1.size(), 2u);
        EXPECT_EQ(m1[1].Endzeit.text(), QStringLiteral(" 1:02,34"));
        const auto m2 = z.meldungen(2);
        ASSERT_EQ(m2.size(), 2u);
        EXPECT_EQ(char(m2[1].Status.b[0]), 'A');
        EXPECT_EQ(m2[1].Endzeit.text(), QStringLiteral(" 2:01,00"));
        EXPECT_EQ(TrimBlanks(z.meet().namenDatei().read(m2[1].Name).Familienname.text()), QStringLiteral("1. Mannschaft"));
        const std::vector<Staffelsatz> beine = liesStaffelbeine(z.meet().staffelDatei(), m2[1], 4);
        ASSERT_EQ(beine.size(), 4u);
        EXPECT_EQ(int(beine[0].Name), int(m1[1].Name));
        EXPECT_EQ(beine[0].Zeiten[0].text(), QStringLiteral(" 0:30,00"));
        EXPECT_TRUE(z.fehlerliste().isEmpty());
    }
}

// A result line no step can take is named in the error list with its line: one whose
// club (event result list) or meet ID (club result list) the file defines nowhere,
// and a record kind of the other list kind. The results the steps can take arrive.
TEST(DsvErgebnisImport, ResultLinesNoStepCanTakeAreNamed) {
    ScriptedMessages msgs;
    {
        Ergebnisziel z;
        const QString fremderVerein = QStringLiteral("PNERGEBNIS:1;E;1010000;2;;Ost, Olga;0;12;W;2011;;SV Ost;0013;00:01:05,00;;;GER;;;");
        const QString fremdeSatzart = QStringLiteral("PERSONENERGEBNIS:11;1;E;1010000;1;00:01:02,34;;;;");
        const QString fremdeStaffel = QStringLiteral("STAFFELERGEBNIS:2;E;2010000;1;;1;000200009;SV Ost;0013;00:02:09,00;;;;");
        z.importiere(QStringLiteral("Wettkampfergebnisliste"),
                     QStringLiteral("PNERGEBNIS:1;E;1010000;1;;Weiß, Anna;123456;11;W;2011;;SV Möwe;0012;00:01:02,34;;;GER;;;\r\n") +
                         fremderVerein + QStringLiteral("\r\n") + fremdeSatzart + QStringLiteral("\r\n") + fremdeStaffel +
                         QStringLiteral("\r\n"));
        EXPECT_EQ(z.meldungen(1).size(), 2u);
        const QString liste = z.fehlerliste();
        for (const QString& zeile : {fremderVerein, fremdeStaffel})
            EXPECT_TRUE(liste.contains(QStringLiteral("Der Verein dieses Ergebnisses steht in keiner VEREIN-Zeile der Datei:\n") + zeile))
                << liste.toStdString();
        EXPECT_TRUE(liste.contains(QStringLiteral("Die Satzart PERSONENERGEBNIS gehört nicht in eine Wettkampfergebnisliste:\n") +
                                   fremdeSatzart))
            << liste.toStdString();
    }
    {
        Ergebnisziel z;
        const QString ohnePerson = QStringLiteral("PERSONENERGEBNIS:12;1;E;1010000;2;00:01:05,00;;;;");
        const QString ohneStaffel = QStringLiteral("STAFFELERGEBNIS:000200009;2;E;2010000;1;00:02:09,00;;;;;");
        z.importiere(QStringLiteral("Vereinsergebnisliste"),
                     QStringLiteral("PERSON:Weiß, Anna;123456;11;W;2011;;GER;;;\r\nPERSONENERGEBNIS:11;1;E;1010000;1;00:01:02,34;;;;\r\n") +
                         ohnePerson + QStringLiteral("\r\n") + ohneStaffel + QStringLiteral("\r\n"));
        EXPECT_EQ(z.meldungen(1).size(), 2u);
        const QString liste = z.fehlerliste();
        EXPECT_TRUE(liste.contains(QStringLiteral("Die Veranstaltungs-ID dieses Ergebnisses steht in keiner PERSON-Zeile der Datei:\n") +
                                   ohnePerson))
            << liste.toStdString();
        EXPECT_TRUE(liste.contains(QStringLiteral("Die Veranstaltungs-ID dieses Ergebnisses steht in keiner STAFFEL-Zeile der Datei:\n") +
                                   ohneStaffel))
            << liste.toStdString();
    }
}
