#include "telefonfeld.h"
#include "export/lenexausschreibung.h"
#include "export/meldeanschrift.h"
#include "export/meldeprogrammpaket.h"
#include "export/wkdefinitionsliste.h"
#include "meldgeld.h"

#include "fremdaenderungen.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "paths.h"
#include "platform/ziparchiv.h"
#include "scriptedmessages.h"
#include "testdateien.h"
#include "warten.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

Meldeanschrift anschrift() {
    Meldeanschrift a;
    a.Verein = QStringLiteral("SV Möwe");
    a.Partner = QStringLiteral("Karla Kranich");
    a.Strasse = QStringLiteral("Am Teich 2");
    a.PLZ = QStringLiteral("50667");
    a.Ort = QStringLiteral("Köln");
    a.Land = QStringLiteral("Deutschland   ( GER )");
    a.Telefon = QStringLiteral("+49 221 2");
    a.Fax = QStringLiteral("  ");
    a.eMail = QStringLiteral("meldung@example.org");
    return a;
}

// Events over three sections (1, 2, back to 1), a heat event feeding a final, an
// event number with a letter, compulsory times of two templates and fees.
struct DefinitionsMeet {
    MeetBuilder b;
    int t2009 = 0, t2010 = 0, t2008 = 0, tOhneEnm = 0;
    DefinitionsMeet() {
        b.title(QStringLiteral("Pokal der Möwen"), QStringLiteral("Bad Köln"));
        auto& t = b.meet().puffer().titel;
        t.Bahnlaenge = 25;
        t.Zeitnahme = 1;
        t.BadName = QStringLiteral("Stadtbad");
        t.BadStrasse = QStringLiteral("Badweg 1");
        t.BadPLZ = QStringLiteral("50667");
        t.BadOrt = QStringLiteral("Köln");
        t.BadLand = QStringLiteral("Deutschland   ( GER )");
        t.BadTelefon = QStringLiteral("+49 221 1");
        b.meet().titelDatei().write(0, t);
        const auto vorlage = [&](const char* alt, const char* jung, bool enm) {
            return b.addTemplate([&](Wertungskonservensatz& k) {
                k.alt = QString::fromUtf8(alt);
                k.jung = QString::fromUtf8(jung);
                k.ENM = enm;
                k.Serientitel = false;
            });
        };
        t2009 = vorlage("u.ä.", "2009", true);
        t2010 = vorlage("2010", "2012", true);
        t2008 = vorlage("2008", "2011", true);
        tOhneEnm = vorlage("u.ä.", "u.j.", false);

        b.addEvent({.alpha = "1", .name = " 100 m Freistil", .geschlecht = 'M'});
        b.setCategory(1, 1, t2009, [](WkWertung& w) { w.ENMZeit = QStringLiteral(" 1:10,00"); });
        b.addEvent({.alpha = "12a", .name = " 50 m Brust", .geschlecht = 'W', .aeltester = "2008", .juengster = "2012"});
        b.setCategory(2, 1, t2010, [](WkWertung& w) { w.ENMZeit = QStringLiteral(" 0:40,00"); });
        b.setCategory(2, 2, t2008, [](WkWertung& w) { w.ENMZeit = QStringLiteral(" 0:45,00"); });
        b.addEvent({.name = " 200 m Lagen", .geschlecht = 'X', .abschnitt = 2, .vorlaufVonWk = 4});
        b.setCategory(3, 1, tOhneEnm, [](WkWertung& w) { w.ENMZeit = QStringLiteral(" 3:00,00"); });
        b.addEvent({.name = "4 x 50 m Lagen", .geschlecht = 'X', .abschnitt = 2, .staffelteilnehmer = 4});
        b.setCategory(4, 1, -1);
        b.addEvent({.name = "Springen", .geschlecht = 'W', .abschnitt = 1, .datum = "13.05.2024"});
        b.meet().meldGeldDatei().replaceAll({Real48(5.0), Real48(0.0), Real48(12.5), Real48(0.0), Real48(0.0), Real48(0.0)});
    }
    Meet& meet() { return b.meet(); }
    MeldeprogrammAngaben angaben() {
        MeldeprogrammAngaben a;
        a.anschrift = anschrift();
        a.schluss.Meldeschluss = QStringLiteral("01.05.2024");
        a.schluss.MeldeUhrzeit = QStringLiteral("18:00");
        a.auswahl = {false, true, true, true, true, false};
        return a;
    }
};

} // namespace

// ---------------------------------------------------------------- entry address

TEST(Meldeanschrift, NewFileHoldsPlaceholdersAndStoringFollowsTheRules) {
    MeetBuilder b;
    const TransferVereinssatz leer = LiesMeldeanschrift(b.ctx());
    EXPECT_EQ(leer.Verein.text(), QStringLiteral("???"));
    EXPECT_EQ(leer.Verband.text(), QStringLiteral("???"));
    for (const auto* f : {&leer.Familienname, &leer.Vorname, &leer.Strasse, &leer.PLZ, &leer.Ort, &leer.Land, &leer.Telefon, &leer.Fax})
        EXPECT_EQ(f->text(), QStringLiteral("???"));
    EXPECT_EQ(leer.eMail.text(), QStringLiteral("???"));
    EXPECT_EQ(leer.Kennzahl.text(), QStringLiteral("----"));
    EXPECT_EQ(transferVereinsDatei(b.ctx()).count(), 1);

    // A profile in record 1 stays as it is: record 0 is written in place.
    SpeichereProfil(b.ctx(), QStringLiteral("Bezirk"), true, anschrift());
    Meldeanschrift a = anschrift();
    a.Land = QStringLiteral("???");
    a.eMail = QString();
    a.Verein = QStringLiteral("  SV Möwe  ");
    TransferVereinssatz gelesen = leer;
    EXPECT_TRUE(SpeichereMeldeanschrift(b.ctx(), gelesen, a));
    const auto alle = transferVereinsDatei(b.ctx()).readAll();
    EXPECT_EQ(recordBytes(gelesen), recordBytes(alle[0]));
    ASSERT_EQ(alle.size(), 2u);
    EXPECT_EQ(alle[0].SatzNr, 0);
    EXPECT_EQ(alle[0].Verein.text(), QStringLiteral("SV Möwe"));
    EXPECT_EQ(alle[0].Verband.text(), QStringLiteral("???"));
    EXPECT_EQ(alle[0].Vorname.text(), QString());
    EXPECT_EQ(alle[0].Familienname.text(), QStringLiteral("Karla Kranich"));
    EXPECT_EQ(alle[0].Land.text(), QString());
    EXPECT_EQ(alle[0].Fax.text(), QStringLiteral("???"));
    EXPECT_EQ(alle[0].eMail.text(), QStringLiteral("???"));
    EXPECT_EQ(alle[1].Verein.text(), QStringLiteral("Bezirk"));
    EXPECT_EQ(a.Land, QString());  // the writers go on with the normalised texts
}

TEST(Meldeanschrift, ProfilesSaveLoadOverwriteAndDelete) {
    MeetBuilder b;
    EXPECT_EQ(SpeichereProfil(b.ctx(), QStringLiteral("Bezirk"), true, anschrift()), 1);
    Meldeanschrift zwei = anschrift();
    zwei.Ort = QStringLiteral("Bonn");
    EXPECT_EQ(SpeichereProfil(b.ctx(), QStringLiteral("Land NRW"), true, zwei), 2);
    EXPECT_EQ(meldeadressenProfile(b.ctx()), QStringList({QStringLiteral("Bezirk"), QStringLiteral("Land NRW")}));

    // Overwriting finds the record by its name; a name not there is appended.
    zwei.Ort = QStringLiteral("Aachen");
    EXPECT_EQ(SpeichereProfil(b.ctx(), QStringLiteral("Land NRW"), false, zwei), 2);
    EXPECT_EQ(SpeichereProfil(b.ctx(), QStringLiteral("Verband"), false, zwei), 3);
    const auto geladen = LadeProfil(b.ctx(), QStringLiteral("Land NRW"));
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->Ort, QStringLiteral("Aachen"));
    EXPECT_EQ(geladen->Verein, QStringLiteral("Land NRW"));  // the profile name becomes the club
    EXPECT_EQ(geladen->Fax, QStringLiteral("???"));
    EXPECT_FALSE(LadeProfil(b.ctx(), QStringLiteral("Unbekannt")));

    // A deleted profile frees its slot for the next new one.
    EXPECT_TRUE(LoescheProfil(b.ctx(), QStringLiteral("Bezirk")));
    EXPECT_EQ(meldeadressenProfile(b.ctx()), QStringList({QStringLiteral("Land NRW"), QStringLiteral("Verband")}));
    EXPECT_EQ(SpeichereProfil(b.ctx(), QStringLiteral("Neu"), true, anschrift()), 1);
    EXPECT_EQ(LiesMeldeanschrift(b.ctx()).Verein.text(), QStringLiteral("???"));  // record 0 untouched
}

TEST(Meldeanschrift, DeadlineFileRoundTripAndDefaults) {
    MeetBuilder b;
    const MeldeschlussTexte leer = LiesMeldeschluss(b.meet());
    EXPECT_EQ(leer.Meldeschluss, QStringLiteral("01.01.2023"));
    EXPECT_EQ(leer.MeldeUhrzeit, QStringLiteral("00:00"));
    EXPECT_EQ(leer.Ausschreibung, QStringLiteral("???"));
    MeldeschlussTexte t{QStringLiteral("15.06.2025"), QStringLiteral("18:30"), QStringLiteral("http://example.org"), QStringLiteral("Bitte pünktlich")};
    MeldeschlussTexte gezeigt = leer;
    EXPECT_TRUE(SchreibeMeldeschluss(b.meet(), gezeigt, t));
    EXPECT_TRUE(SchreibeMeldeschluss(b.meet(), gezeigt, t));
    EXPECT_EQ(QFileInfo(b.meet().path(QStringLiteral("Meldeschluss.dat"))).size(), 244);
    const MeldeschlussTexte r = LiesMeldeschluss(b.meet());
    EXPECT_EQ(r.Meldeschluss, t.Meldeschluss);
    EXPECT_EQ(r.MeldeUhrzeit, t.MeldeUhrzeit);
    EXPECT_EQ(r.Ausschreibung, t.Ausschreibung);
    EXPECT_EQ(r.Besonderes, t.Besonderes);
}

// The main window's texts are older than the file when another station saved the
// deadline since: a text left as shown keeps what that station saved, one typed here
// goes over it, and the same text changed on both sides is not written.
TEST(Meldeanschrift, DeadlineWrittenOnlyWhereChangedHere) {
    MeetBuilder b;
    const MeldeschlussTexte alt{QStringLiteral("15.06.2025"), QStringLiteral("18:30"), QStringLiteral("http://example.org"),
                                QStringLiteral("Bitte pünktlich")};
    MeldeschlussTexte gezeigt = LiesMeldeschluss(b.meet());
    ASSERT_TRUE(SchreibeMeldeschluss(b.meet(), gezeigt, alt));
    gezeigt = alt;

    MeldeschlussTexte anderswo = alt, vorher = alt;
    anderswo.Besonderes = QStringLiteral("Neue Halle");
    ASSERT_TRUE(SchreibeMeldeschluss(b.meet(), vorher, anderswo));

    MeldeschlussTexte hier = alt;
    hier.MeldeUhrzeit = QStringLiteral("20:00");
    MeldeschlussTexte g = gezeigt;
    EXPECT_TRUE(SchreibeMeldeschluss(b.meet(), g, hier));
    MeldeschlussTexte r = LiesMeldeschluss(b.meet());
    EXPECT_EQ(r.MeldeUhrzeit, QStringLiteral("20:00"));
    EXPECT_EQ(r.Besonderes, QStringLiteral("Neue Halle"));
    EXPECT_EQ(g.Besonderes, QStringLiteral("Neue Halle"));

    hier.Besonderes = QStringLiteral("Alte Halle");
    g = gezeigt;
    EXPECT_FALSE(SchreibeMeldeschluss(b.meet(), g, hier));
    r = LiesMeldeschluss(b.meet());
    EXPECT_EQ(r.Besonderes, QStringLiteral("Neue Halle"));
    EXPECT_EQ(g.Besonderes, QStringLiteral("Neue Halle"));
}

TEST(Meldeanschrift, DialogRules) {
    ScriptedMessages msgs;
    Meldeanschrift a = anschrift();
    EXPECT_TRUE(MeldeprogrammOkErlaubt(a));
    for (auto aendern : std::vector<std::function<void(Meldeanschrift&)>>{
             [](Meldeanschrift& x) { x.Verein = QStringLiteral(" ??? "); }, [](Meldeanschrift& x) { x.eMail = QStringLiteral("???"); },
             [](Meldeanschrift& x) { x.eMail = QString(); }, [](Meldeanschrift& x) { x.Land = QStringLiteral("???"); },
             [](Meldeanschrift& x) { x.Land = QString(); }}) {
        Meldeanschrift x = anschrift();
        aendern(x);
        EXPECT_FALSE(MeldeprogrammOkErlaubt(x));
    }

    const QString aut = QStringLiteral("Österreich   ( AUT )");
    EXPECT_EQ(meldeVorwahl(aut), QStringLiteral("+43"));
    EXPECT_EQ(meldeVorwahl(QStringLiteral("Yugoslavien   ( YUG )")), QStringLiteral("+"));
    EXPECT_EQ(ui::telefontextBeimBetreten(QStringLiteral("???"), meldeVorwahl(aut)), QStringLiteral("+43"));
    EXPECT_EQ(ui::telefontextBeimBetreten(QStringLiteral("+49 1"), meldeVorwahl(aut)), QStringLiteral("+49 1"));
    struct Fall {
        const char* text;
        const char* ergebnis;
        bool fehler;
    };
    for (const Fall& f : {Fall{"+43", "???", false}, Fall{"", "???", false}, Fall{"???", "???", false},
                          Fall{"+43 1 234", "+43 1 234", false}, Fall{"0221 1234", "+43 221 1234", false},
                          Fall{"+430221 1234", "+43 221 1234", false}, Fall{"221 1234", "221 1234", true}}) {
        msgs.shown.clear();
        bool fehler = false;
        EXPECT_EQ(ui::telefontextBeimVerlassen(QString::fromUtf8(f.text), meldeVorwahl(aut), &fehler), QString::fromUtf8(f.ergebnis)) << f.text;
        EXPECT_EQ(fehler, f.fehler) << f.text;
        EXPECT_EQ(msgs.shown.size(), f.fehler ? 1u : 0u) << f.text;
    }

    for (const auto& [zeit, gut] : std::vector<std::pair<QString, bool>>{
             {"00:00", true}, {"23:59", true}, {"24:00", false}, {"12:60", false}, {"1_:00", false}}) {
        msgs.shown.clear();
        EXPECT_EQ(pruefeMeldeUhrzeit(zeit), gut) << zeit.toStdString();
        EXPECT_EQ(msgs.shown.size(), gut ? 0u : 1u);
    }

    struct Url {
        const char* text;
        const char* ergebnis;
        bool fehler;
    };
    for (const Url& u : {Url{"example.org", "http://example.org", false}, Url{"HTTPS://Example.org", "HTTPS://Example.org", false},
                         Url{"  ", "???", false}, Url{"intranet", "http://intranet", true}}) {
        bool fehler = false;
        EXPECT_EQ(ausschreibungVerlassen(QString::fromUtf8(u.text), &fehler), QString::fromUtf8(u.ergebnis));
        EXPECT_EQ(fehler, u.fehler) << u.text;
    }
    bool fehler = true;
    EXPECT_EQ(eMailVerlassen(QStringLiteral("  "), &fehler), QStringLiteral("???"));
    EXPECT_FALSE(fehler);
    eMailVerlassen(QStringLiteral("kein-at-zeichen"), &fehler);
    EXPECT_TRUE(fehler);

    const QDate heute(2025, 6, 15);
    EXPECT_TRUE(meldeschlussVergangen(QStringLiteral("14.06.2025"), heute));
    EXPECT_FALSE(meldeschlussVergangen(QStringLiteral("15.06.2025"), heute));
    EXPECT_FALSE(meldeschlussVergangen(QStringLiteral("01.01.2026"), heute));

    // Germany only for no country; the first entry and a country the list lacks stay.
    EXPECT_EQ(meldeLandIndex(QStringLiteral("Albanien   ( ALB )")), 0);
    EXPECT_EQ(meldeLandIndex(QStringLiteral("Kanada   ( CAN )")), -1);
    EXPECT_EQ(meldeLandIndex(QStringLiteral("???")), 8);
    EXPECT_EQ(meldeLandIndex(QString()), 8);
    EXPECT_EQ(meldeLandIndex(aut), 32);
}

TEST(Meldeanschrift, EventsFedByHeatsStartDeselected) {
    MeetBuilder b;
    for (int i = 1; i <= 5; ++i) b.addEvent({.vorlaufVonWk = i == 3 || i == 4 ? 5 : 0});
    const auto a = anfangsAuswahl(b.meet().wkTitelDatei().readAll());
    EXPECT_EQ(a, std::vector<bool>({false, true, true, true, true, false}));
}

// ---------------------------------------------------------------- definition list

TEST(WkDefinitionsliste, GoldenListOfAFixture) {
    ScriptedMessages msgs;
    DefinitionsMeet m;
    QList<int> gefragt;
    const QStringList beginn = {QStringLiteral("09:00"), QStringLiteral("15:00"), QStringLiteral("09:30")};
    const AbschnittsbeginnFrage frage = [&](int abschnitt) {
        gefragt << abschnitt;
        return beginn.value(gefragt.size() - 1);
    };
    MeldeprogrammAngaben a = m.angaben();
    const QString ordner = m.meet().path(QStringLiteral("Export"));
    const auto e = ErstelleWkAusschreibungsdatei_DSV(m.meet(), a, ordner, frage);
    ASSERT_TRUE(e.geschrieben) << (msgs.shown.empty() ? std::string() : msgs.shown.back().text.toStdString());
    EXPECT_TRUE(e.pfad.endsWith(QStringLiteral("/240513-Bad_Koeln-Wk.DSV"))) << e.pfad.toStdString();
    EXPECT_EQ(gefragt, QList<int>({1, 2, 1}));
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Die Wettkampf-Definitionsliste\nwurde erfolgreich angelegt."));

    const QByteArray roh = test::lies(e.pfad);
    QStringList zeilen = fromCp1252(roh.constData(), int(roh.size())).split(QStringLiteral("\r\n"));
    ASSERT_GT(zeilen.size(), 8);
    EXPECT_TRUE(zeilen[4].startsWith(QStringLiteral("(*  Datei erstellt am:  ")));
    zeilen[4] = QStringLiteral("<erstellt>");
    const QString goldPfad = QStringLiteral(WELLAR_EXPORT_TESTDATA "/wkdefinition.DSV");
    // WELLAR_GOLDEN_NEU=1 writes the golden file anew (check it by eye before committing).
    if (qEnvironmentVariableIsSet("WELLAR_GOLDEN_NEU")) test::schreibe(goldPfad, toCp1252(zeilen.join(QStringLiteral("\r\n"))));
    const QByteArray gold = test::lies(goldPfad);
    EXPECT_EQ(zeilen.join(QStringLiteral("\r\n")), fromCp1252(gold.constData(), int(gold.size())));
    // The entry address was stored with its fax normalised.
    EXPECT_EQ(LiesMeldeanschrift(m.b.ctx()).Fax.text(), QStringLiteral("???"));
}

TEST(WkDefinitionsliste, CompulsoryTimeRunsOverTheYearTable) {
    struct Fall {
        const char* name;
        std::function<void(DefinitionsMeet&)> einrichten;
        std::vector<Pflichtzeitlauf> erwartet;
    };
    const std::vector<Fall> faelle = {
        {"one category up to 2009", [](DefinitionsMeet&) {}, {{1900, 2009, " 1:10,00"}, {2010, 2100, ""}}},
        {"two categories, smaller time wins",
         [](DefinitionsMeet& m) {
             m.b.setCategory(1, 2, m.t2008, [](WkWertung& w) { w.ENMZeit = QStringLiteral(" 1:05,00"); });
         },
         {{1900, 2007, " 1:10,00"}, {2008, 2009, " 1:05,00"}, {2010, 2011, " 1:05,00"}, {2012, 2100, ""}}},
        {"empty time clears",
         [](DefinitionsMeet& m) { m.b.setCategory(1, 2, m.t2008, [](WkWertung& w) { w.ENMZeit = QStringLiteral("__:__,__"); }); },
         {{1900, 2007, " 1:10,00"}, {2008, 2100, ""}}},
        {"ENM off contributes nothing",
         [](DefinitionsMeet& m) { m.b.setCategory(1, 1, m.tOhneEnm, [](WkWertung& w) { w.ENMZeit = QStringLiteral(" 1:00,00"); }); },
         {{1900, 2100, ""}}},
        {"own years (option N)",
         [](DefinitionsMeet& m) {
             auto o = m.meet().optDatei().read(0);
             o.negativeENMGrenze = 'N';
             m.meet().optDatei().write(0, o);
             m.b.setCategory(1, 1, m.t2009, [](WkWertung& w) {
                 w.ENMBegrenzung = true;
                 w.ENMAlt = QStringLiteral("2000");
                 w.ENMJung = QStringLiteral("u.j.");
             });
         },
         {{1900, 1999, ""}, {2000, 2009, " 1:10,00"}, {2010, 2100, ""}}},
        {"exclusion: the template's years outside the category's own",
         [](DefinitionsMeet& m) {
             auto o = m.meet().optDatei().read(0);
             o.negativeENMGrenze = 'J';
             m.meet().optDatei().write(0, o);
             m.b.setCategory(1, 1, m.t2009, [](WkWertung& w) {
                 w.ENMBegrenzung = true;
                 w.ENMAlt = QStringLiteral("2000");
                 w.ENMJung = QStringLiteral("2005");
             });
         },
         {{1900, 1999, " 1:10,00"}, {2000, 2005, ""}, {2006, 2009, " 1:10,00"}, {2010, 2100, ""}}},
    };
    for (const Fall& f : faelle) {
        DefinitionsMeet m;
        // "two categories" merges equal neighbours: the table compares whole runs.
        f.einrichten(m);
        QString fehler;
        auto laeufe = pflichtzeitenDesWettkampfs(m.meet(), 1, &fehler);
        EXPECT_TRUE(fehler.isEmpty()) << f.name;
        std::vector<Pflichtzeitlauf> erwartet = f.erwartet;
        // Neighbouring runs of the same time are one run.
        std::vector<Pflichtzeitlauf> zusammen;
        for (const auto& l : erwartet) {
            if (!zusammen.empty() && zusammen.back().zeit == l.zeit && zusammen.back().bis + 1 == l.von) zusammen.back().bis = l.bis;
            else zusammen.push_back(l);
        }
        ASSERT_EQ(laeufe.size(), zusammen.size()) << f.name;
        for (size_t i = 0; i < laeufe.size(); ++i) {
            EXPECT_EQ(laeufe[i].von, zusammen[i].von) << f.name;
            EXPECT_EQ(laeufe[i].bis, zusammen[i].bis) << f.name;
            EXPECT_EQ(laeufe[i].zeit, zusammen[i].zeit) << f.name;
        }
    }
}

TEST(WkDefinitionsliste, AYearThatIsNoYearWritesNothing) {
    ScriptedMessages msgs;
    DefinitionsMeet m;
    m.b.changeEvent(2, [](WkTitelSatz& wk) { wk.AeltesterJg = QStringLiteral("20x8"); });
    MeldeprogrammAngaben a = m.angaben();
    const auto e = ErstelleWkAusschreibungsdatei_DSV(m.meet(), a, m.meet().path(QStringLiteral("Export")), {});
    EXPECT_FALSE(e.geschrieben);
    EXPECT_FALSE(QFileInfo::exists(e.pfad));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("\"20x8\" im Wettkampf 12a"))) << msgs.shown[0].text.toStdString();
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
}

TEST(WkDefinitionsliste, RefusedOverwriteAndNoEventChosen) {
    ScriptedMessages msgs;
    DefinitionsMeet m;
    MeldeprogrammAngaben a = m.angaben();
    a.auswahl.assign(a.auswahl.size(), false);
    const QString ordner = m.meet().path(QStringLiteral("Export"));
    const auto e = ErstelleWkAusschreibungsdatei_DSV(m.meet(), a, ordner, {});
    ASSERT_TRUE(e.geschrieben);
    const QByteArray erst = test::lies(e.pfad);
    const QString text = QString::fromLatin1(erst);
    EXPECT_FALSE(text.contains(QStringLiteral("WETTKAMPF: ")));
    EXPECT_FALSE(text.contains(QStringLiteral("WERTUNG:")));
    EXPECT_FALSE(text.contains(QStringLiteral("WKMELDEGELD:")));
    EXPECT_EQ(text.count(QStringLiteral("ABSCHNITT:")), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("MELDEGELDPAUSCHALE:  5,00;\r\nDATEIENDE")));

    msgs.shown.clear();
    msgs.answer(mrNein);
    a.auswahl.assign(a.auswahl.size(), true);
    EXPECT_FALSE(ErstelleWkAusschreibungsdatei_DSV(m.meet(), a, ordner, {}).geschrieben);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[1].text, QStringLiteral("Der Export wurde abgebrochen !"));
    EXPECT_EQ(test::lies(e.pfad), erst);
}

// ---------------------------------------------------------------- LENEX announcement

namespace {

class StillerFrager : public LenexFrager {
public:
    bool handicapZuordnung(Meet&) override { return true; }
    QString familienname(const QString& name) override { return name; }
};

} // namespace

TEST(LenexAusschreibung, OnlyThePackedDocumentRemainsAndItParses) {
    ScriptedMessages msgs;
    DefinitionsMeet m;
    m.b.title(QStringLiteral("Pokal"), QStringLiteral("Bad-Köln.Süd"));
    EXPECT_EQ(lenexAusschreibungsName(m.meet()), QStringLiteral("240513-Bad_Koeln_Sued-Wk"));
    MeldeprogrammAngaben a = m.angaben();
    const QString ordner = m.meet().path(QStringLiteral("Export"));
    StillerFrager f;
    const auto e = ErstelleWkAusschreibungsdatei_Lenex2(m.meet(), f, a, ordner, ordner);
    ASSERT_TRUE(e.geschrieben) << msgs.shown.back().text.toStdString();
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Die Datei\n\n240513-Bad_Koeln_Sued-Wk.LXF\n\nwurde erfolgreich angelegt."));
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files), QStringList({QStringLiteral("240513-Bad_Koeln_Sued-Wk.LXF")}));

    QList<zip::Eintrag> eintraege;
    ASSERT_TRUE(zip::listeEintraege(e.pfad, eintraege));
    ASSERT_EQ(eintraege.size(), 1);
    EXPECT_EQ(eintraege[0].name, QStringLiteral("240513-Bad_Koeln_Sued-Wk.LEF"));
    QTemporaryDir aus;
    ASSERT_TRUE(zip::entpacke(e.pfad, aus.path(), {}));
    const QByteArray dok = test::lies(aus.filePath(eintraege[0].name));

    QXmlStreamReader r(dok);
    QStringList elemente;
    QString deadline, kontaktName;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement) continue;
        elemente << r.name().toString();
        if (r.name() == u"MEET") deadline = r.attributes().value(QStringLiteral("deadline")).toString();
        if (r.name() == u"CONTACT" && kontaktName.isEmpty()) kontaktName = r.attributes().value(QStringLiteral("name")).toString();
    }
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(deadline, QStringLiteral("2024-05-01"));
    EXPECT_TRUE(elemente.contains(QStringLiteral("SESSIONS")));
    EXPECT_TRUE(elemente.contains(QStringLiteral("CLUBS")) || !elemente.contains(QStringLiteral("CLUB")));
    EXPECT_FALSE(elemente.contains(QStringLiteral("ATHLETE")));
    EXPECT_FALSE(elemente.contains(QStringLiteral("RELAY")));

    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), aus.filePath(eintraege[0].name)});
    ASSERT_TRUE(wellar::test::wartetAufEnde(p)) << "xmllint fehlt (libxml2-utils)";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

TEST(LenexAusschreibung, AnExistingArchiveAloneAsksAndARefusalStoresNothing) {
    ScriptedMessages msgs;
    DefinitionsMeet m;
    const QString ordner = m.meet().path(QStringLiteral("Export"));
    test::schreibe(joinPath(ordner, lenexAusschreibungsName(m.meet()) + QStringLiteral(".LXF")), "alt");
    msgs.answer(mrNein);
    MeldeprogrammAngaben a = m.angaben();
    StillerFrager f;
    EXPECT_FALSE(ErstelleWkAusschreibungsdatei_Lenex2(m.meet(), f, a, ordner, ordner).geschrieben);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[1].text, QStringLiteral("Der Export wurde abgebrochen !"));
    EXPECT_FALSE(transferVereinsDatei(m.b.ctx()).exists());
}

// ---------------------------------------------------------------- package

namespace {

class ZaehlenderFrager : public MeldeprogrammFrager {
public:
    QStringList uebersetzt, konvertiert;
    std::pair<QString, QString> uebersetzung(const QString& titel, const QString& en, const QString& fr) override {
        uebersetzt << titel + u'|' + en + u'|' + fr;
        return {QStringLiteral("50 m Springen"), QStringLiteral("50 m Plongeon")};
    }
    QString gruppentitel(const QString& titel, const QString& vorgabe) override {
        konvertiert << titel + u'|' + vorgabe;
        return QStringLiteral("  AK: Offen  ");
    }
};

} // namespace

TEST(Meldeprogramm, TitlesTranslateByStroke) {
    struct Fall {
        const char* name;
        const char* en;
        const char* fr;
    };
    for (const Fall& f : {Fall{"4 x 100 m Lagen", "4 x 100 m Medley", "4 x 100 m Quatre Nage"},
                          Fall{"200 m Lagen", "200 m ind. Medley", "200 m Quatre Nage"},
                          Fall{"100 m Freistil", "100 m Freestyle", "100 m Nage Libre"},
                          Fall{"50 m Brust", "50 m Breaststroke", "50 m Brasse"}, Fall{"50 m Rücken", "50 m Backstroke", "50 m Dos"},
                          Fall{"4x50 m Schmetterling", "4x50 m Butterfly", "4x50 m Papillon"}}) {
        const auto t = uebersetzeTitel(QString::fromUtf8(f.name));
        ASSERT_TRUE(t) << f.name;
        EXPECT_EQ(t->first, QString::fromUtf8(f.en));
        EXPECT_EQ(t->second, QString::fromUtf8(f.fr));
    }
    QString praefix;
    EXPECT_FALSE(uebersetzeTitel(QStringLiteral("100 m Freistil Masters"), &praefix));
    EXPECT_EQ(praefix, QStringLiteral("100 m "));
    EXPECT_FALSE(uebersetzeTitel(QStringLiteral("Springen"), &praefix));
    EXPECT_EQ(praefix, QStringLiteral("Sp"));
}

TEST(Meldeprogramm, ConvertedEventRecordByteForByte) {
    MeetBuilder b;
    const int gruppe = b.addTemplate([](Wertungskonservensatz& k) {
        k.Serientitel = false;
        k.Gruppentitel = QStringLiteral("Jugend A");
    });
    const int serie = b.addTemplate([](Wertungskonservensatz& k) {
        k.Serientitel = true;
        k.alt = QStringLiteral("u.ä.");
        k.jung = QStringLiteral("u.j.");
    });
    b.addEvent({.alpha = "7", .name = "4 x 50 m Lagen", .geschlecht = 'W', .abschnitt = 3, .staffelteilnehmer = 4, .juengster = "2010"});
    b.changeEvent(1, [](WkTitelSatz& wk) { wk.Ausuebung = 2; });
    b.setCategory(1, 1, serie);
    b.setCategory(1, 2, gruppe);
    b.setCategory(1, 3, -1);
    b.addEvent({.alpha = "8", .name = "50 m Springen", .geschlecht = 'M'});
    b.setCategory(2, 1, gruppe);
    b.addEvent({.alpha = "9", .name = "Tauchen", .geschlecht = 'M'});
    const QByteArray wertungVorher = test::lies(b.meet().path(QStringLiteral("Wertung.Dat")));

    ZaehlenderFrager f;
    const auto recs = konvertiereWkTitel(b.meet().wkTitelDatei().readAll(), b.meet().wertungDatei().readAll(),
                                         b.meet().wertungDatei().path(), {false, true, true, false}, f);
    ASSERT_EQ(recs.size(), 4u);
    // A shared template is asked once; the meet's templates stay unchanged.
    EXPECT_EQ(f.konvertiert, QStringList({QStringLiteral("Jugend A|AK: Jugend A")}));
    EXPECT_EQ(test::lies(b.meet().path(QStringLiteral("Wertung.Dat"))), wertungVorher);
    // Only the chosen event with an unknown stroke asks for its titles.
    EXPECT_EQ(f.uebersetzt, QStringList({QStringLiteral("50 m Springen|50 m ???|50 m ???")}));

    const QByteArray r0(reinterpret_cast<const char*>(&recs[0]), sizeof(TransferWkTitelSatz));
    QByteArray n0;
    n0 += QByteArray(2, '\0') + '\x04' + "    " + '\x01';
    for (int i = 0; i < 3; ++i) n0 += '\x28' + QByteArray(40, ' ');
    n0 += '\0';
    n0 += '\x0a' + QByteArray("00.00.0000") + ' ' + '\x04' + "0000" + '\x04' + "0000";
    for (int i = 0; i < 99; ++i) n0 += '\x1e' + QByteArray(30, ' ');
    n0 += '\0';
    EXPECT_EQ(r0, n0);

    const QByteArray r1(reinterpret_cast<const char*>(&recs[1]), sizeof(TransferWkTitelSatz));
    EXPECT_EQ(r1.mid(0, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(r1.mid(2, 5), QByteArray("\x04   7"));
    EXPECT_EQ(r1.at(7), '\0');
    EXPECT_EQ(r1.mid(8, 15), QByteArray("\x0e" "4 x 50 m Lagen"));
    EXPECT_EQ(r1.mid(49, 16), QByteArray("\x0f" "4 x 50 m Medley"));
    EXPECT_EQ(r1.mid(90, 21), QByteArray("\x14" "4 x 50 m Quatre Nage"));
    EXPECT_EQ(r1.at(131), '\x03');
    EXPECT_EQ(r1.mid(132, 11), QByteArray("\x0a" "12.05.2024"));
    EXPECT_EQ(r1.at(143), 'w');
    EXPECT_EQ(r1.mid(144, 10), QByteArray("\x04u.\xe4.\x04" "2010"));
    EXPECT_EQ(r1.mid(154, 16), QByteArray("\x0f" "JG: 1900 - 2010"));
    EXPECT_EQ(r1.mid(185, 10), QByteArray("\x09" "AK: Offen"));
    EXPECT_EQ(r1.mid(216, 17), QByteArray("\x10" "################"));
    EXPECT_EQ(r1.at(3223), '\x02');
    EXPECT_EQ(recs[2].NameEnglisch.text(), QStringLiteral("50 m Springen"));
    EXPECT_EQ(recs[2].Geschlecht, 'M');
    EXPECT_EQ(recs[3].nichtMeldbar, true);
    EXPECT_EQ(recs[3].NameEnglisch.text(), QString());
}

TEST(Meldeprogramm, PackageAsZipListsItsFilesAndLeavesNothingInTemp) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({.name = "100 m Freistil"});
    b.addEvent({.name = "50 m Brust"});
    test::schreibe(joinPath(b.dataFolder(), QStringLiteral("gorvent.exe")), "MZ");
    test::schreibe(joinPath(b.dataFolder(), QStringLiteral("GORVENTHELP_D.PDF")), "%PDF");
    QDir().mkpath(joinPath(b.dataFolder(), QStringLiteral("DelZip190.dll")));  // a folder is no program file
    MeldeprogrammAngaben a;
    a.anschrift = anschrift();
    a.auswahl = {false, true, true};
    const QString ziel = joinPath(b.meetFolder(), QStringLiteral("Export/Transfer"));
    ZaehlenderFrager f;
    const auto e = MeldeprogrammErstellen(b.meet(), a, ziel, true, f);
    ASSERT_TRUE(e.erstellt) << msgs.shown.back().text.toStdString();
    QList<zip::Eintrag> eintraege;
    ASSERT_TRUE(zip::listeEintraege(e.ziel, eintraege));
    QStringList namen;
    for (const auto& x : eintraege) namen << x.name;
    namen.sort();
    EXPECT_EQ(namen, QStringList({QStringLiteral("GORVENTHELP_D.PDF"), QStringLiteral("M_Verein.dat"), QStringLiteral("MeldGeld.Dat"),
                                  QStringLiteral("Veranst.Tit"), QStringLiteral("WkTitel.Dat"), QStringLiteral("gorvent.exe")}));
    for (const auto& x : eintraege) {
        const qint64 erwartet = x.name == u"WkTitel.Dat"    ? 3 * 3224
                                : x.name == u"M_Verein.dat" ? 441
                                : x.name == u"Veranst.Tit"  ? 912
                                : x.name == u"MeldGeld.Dat" ? 3 * 6
                                                            : x.groesse;
        EXPECT_EQ(x.groesse, erwartet) << x.name.toStdString();
    }
    EXPECT_EQ(QDir(ziel).entryList(QDir::Files), QStringList({QStringLiteral("Gorvent.zip")}));
    EXPECT_TRUE(QDir(b.meet().path(QStringLiteral("TEMP"))).entryList({QStringLiteral("Paket-*")}, QDir::AllEntries).isEmpty());
    // The final note names what the package lacks.
    const QString note = msgs.shown.back().text;
    EXPECT_TRUE(note.startsWith(QStringLiteral("Das Meldeprogramm\nwurde erfolgreich angelegt.")));
    for (const char* fehlt : {"GORVENTHELP_E.PDF", "GORVENTHELP_F.PDF", "ssleay32.dll", "libeay32.dll", "DelZip190.dll"})
        EXPECT_TRUE(note.contains(QString::fromUtf8(fehlt))) << fehlt;
    EXPECT_FALSE(note.contains(QStringLiteral("Gorvent.exe")));
}

// Another station saves the entry address between what the dialog showed and its OK:
// the fields typed here go over the address as shown, a field the other station saved
// and the dialog left stays; where both changed the same field nothing is written, the
// user is told, and the package still carries the address as typed.
TEST(Meldeanschrift, SavingGoesOnlyOverTheAddressAsShown) {
    for (const bool gleichesFeld : {false, true}) {
        SCOPED_TRACE(gleichesFeld ? "the same field" : "another field");
        ScriptedMessages msgs;
        MeetBuilder b;
        b.addEvent({.name = "100 m Freistil"});
        MeldeprogrammAngaben a;
        a.anschriftGelesen = LiesMeldeanschrift(b.ctx());
        a.anschrift = meldeanschriftAus(a.anschriftGelesen);
        a.anschrift.Ort = QStringLiteral("Hafenstadt");
        a.auswahl = {false, true};
        const auto datei = transferVereinsDatei(b.ctx());
        ASSERT_EQ(test::inKindprozessen(1, [&](int) {
                      test::aendereFremd(datei, 0, [&](TransferVereinssatz& t) {
                          t.Telefon = QStringLiteral("0421 12345");
                          if (gleichesFeld) t.Ort = QStringLiteral("Seedorf");
                      });
                      return 0;
                  }),
                  std::vector<int>{0});
        ZaehlenderFrager f;
        const QString ziel = joinPath(b.meetFolder(), QStringLiteral("Export/Ordner"));
        ASSERT_TRUE(MeldeprogrammErstellen(b.meet(), a, ziel, false, f).erstellt);
        const TransferVereinssatz jetzt = datei.read(0);
        EXPECT_EQ(jetzt.Telefon.text(), QStringLiteral("0421 12345"));
        EXPECT_EQ(jetzt.Ort.text(), gleichesFeld ? QStringLiteral("Seedorf") : QStringLiteral("Hafenstadt"));
        EXPECT_EQ(msgs.anyContains(textMeldeanschriftNichtGespeichert()), gleichesFeld);
        const auto paket = RecordFile<TransferVereinssatz>(joinPath(ziel, QStringLiteral("M_Verein.dat"))).read(0);
        EXPECT_EQ(paket.Ort.text(), QStringLiteral("Hafenstadt"));
    }
}

TEST(Meldeprogramm, PackageIntoAFolderAndAFailedArchive) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({.name = "100 m Freistil"});
    MeldeprogrammAngaben a;
    a.anschrift = anschrift();
    a.auswahl = {false, true};
    ZaehlenderFrager f;
    const QString ziel = joinPath(b.meetFolder(), QStringLiteral("Export/Ordner"));
    ASSERT_TRUE(MeldeprogrammErstellen(b.meet(), a, ziel, false, f).erstellt);
    QStringList da = QDir(ziel).entryList(QDir::Files);
    da.sort();
    EXPECT_EQ(da, QStringList({QStringLiteral("M_Verein.dat"), QStringLiteral("MeldGeld.Dat"), QStringLiteral("Veranst.Tit"),
                               QStringLiteral("WkTitel.Dat")}));
    EXPECT_EQ(test::lies(joinPath(ziel, QStringLiteral("M_Verein.dat"))).mid(2, 8), QByteArray("\x07SV M\xf6we"));

    // The archive's place is a folder: the error, no success note.
    msgs.shown.clear();
    QDir().mkpath(joinPath(ziel, QStringLiteral("Gorvent.zip")));
    EXPECT_FALSE(MeldeprogrammErstellen(b.meet(), a, ziel, true, f).erstellt);
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_TRUE(msgs.shown.back().text.startsWith(QStringLiteral("Fehler beim Erstellen der Zip-Datei !")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
    EXPECT_TRUE(QDir(b.meet().path(QStringLiteral("TEMP"))).entryList({QStringLiteral("Paket-*")}, QDir::AllEntries).isEmpty());
}

// A fee file lost: the package is the file's error, never one whose fees read 0. The
// steps before the package (the dialog's extension of the fees) make no file either.
TEST(Meldeprogramm, AMissingFeeFileIsItsErrorNeverAPackageOfZeroFees) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({.name = "100 m Freistil"});
    ASSERT_TRUE(QFile::remove(b.meet().meldGeldDatei().diskPath()));
    ErweitereMeldGeld(b.meet());
    EXPECT_FALSE(b.meet().meldGeldDatei().exists());
    MeldeprogrammAngaben a;
    a.anschrift = anschrift();
    a.auswahl = {false, true};
    ZaehlenderFrager f;
    const QString ziel = joinPath(b.meetFolder(), QStringLiteral("Export/Ordner"));
    try {
        MeldeprogrammErstellen(b.meet(), a, ziel, false, f);
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("MeldGeld.DAT"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
    EXPECT_TRUE(QDir(ziel).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(b.meet().meldGeldDatei().exists());
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
}
