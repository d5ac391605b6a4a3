// Relay teams without members (StaffelAbNr 0, as imports and the heat overview enter
// them) have no legs: no list counts or names another team's swimmers as theirs, and
// an event whose only team has none is listed like any other.
#include "meldungslistenexport.h"
#include "meldungslistentest.h"
#include "teilnehmerdaten.h"
#include "teilnehmerlistentext.h"
#include "zahldermeldungen.h"

#include "fields.h"
#include "scriptedmessages.h"
#include "testdateien.h"

#include <gtest/gtest.h>

#include <functional>

using namespace wellar;
using namespace wellar::mltest;

namespace {

// An open-water meet (its entry list shows the legs). Event 1, a relay of two: in
// record 1 Süd's team, imported without members; in record 2 Nord's team with Berg
// and Kurz, whose legs are records 1 and 2 of Staffel.001 - the very records a team
// without members would read if its StaffelAbNr were counted from. Event 2: its
// only team (Süd's second) has no members, and its leg file holds the template only.
struct OhneMitglieder {
    test::MeetBuilder b;
    test::ScriptedMessages msgs;
    int nord = 0, sued = 0, wk = 0, allein = 0;

    OhneMitglieder() {
        b.freiwasser(true);
        nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        b.setClubDetails(nord, QStringLiteral("DSV"), QStringLiteral("SV Nord"));
        sued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
        b.setClubDetails(sued, QStringLiteral("DSV"), QStringLiteral("SC Süd"));
        const int berg = b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        const int kurz = b.addSwimmer(nord, QStringLiteral("Kurz"), QStringLiteral("Bea"), QStringLiteral("2011"), 'W');
        const int nordTeam = b.addSwimmer(nord, QStringLiteral("SV Nord 1"), QString(), QString(), 'S');
        const int suedTeam = b.addSwimmer(sued, QStringLiteral("SC Süd 1"), QString(), QString(), 'S');
        const int suedTeam2 = b.addSwimmer(sued, QStringLiteral("SC Süd 2"), QString(), QString(), 'S');

        wk = b.addEvent({.alpha = "1", .name = " 2x1 km Staffel", .geschlecht = 'X', .staffelteilnehmer = 2});
        const int mit = b.addEntry(wk, nordTeam, QStringLiteral("@0100,00"));
        b.relayMember(wk, mit, 1, berg);
        b.relayMember(wk, mit, 2, kurz);
        const int ohne = b.addEntry(wk, suedTeam, QStringLiteral("@0110,00"));
        // The import's order: Süd's team without members first, Nord's after it.
        const auto meldungen = b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk);
        Meldesatz m1 = meldungen.read(mit), m2 = meldungen.read(ohne);
        std::swap(m1, m2);
        m1.SatzNr = uint16_t(mit);
        m1.StaffelAbNr = 0;
        m2.SatzNr = uint16_t(ohne);
        meldungen.write(mit, m1);
        meldungen.write(ohne, m2);
        schreibeMeldliste(b.meet(), wk, {mit, ohne});

        allein = b.addEvent({.alpha = "2", .name = " 2x1 km Staffel", .geschlecht = 'X', .staffelteilnehmer = 2});
        const int einzige = b.addEntry(allein, suedTeam2, QStringLiteral("@0120,00"));
        b.changeEntry(allein, einzige, [](Meldesatz& m) { m.StaffelAbNr = 0; });
        const auto staffel = b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, allein);
        staffel.replaceAll({staffel.read(0)});
        schreibeMeldliste(b.meet(), allein, {einzige});
    }
    Meet& meet() { return b.meet(); }
};

// What an output run wrote, or the file error that ended it.
QString oderFehler(const std::function<QString()>& lauf) {
    try {
        return lauf();
    } catch (const MeetIoError& e) {
        return QStringLiteral("<Fehler: ") + e.meldung() + QLatin1Char('>');
    }
}

QString teilnehmerliste(OhneMitglieder& f, Dateiart art) {
    const Teilnehmerdaten d(f.meet(), 1, 2);
    TeilnehmerlistenOptionen o;
    o.prVonWK = 1;
    o.prBisWK = 2;
    o.variante = Listenvariante::Melde;
    o.art = art;
    o.CheckStaffelteilnehmer = true;
    TeilnehmerlistenText t(d, o);
    t.SchreibeMeldebestaetigungText(f.sued, true);
    return t.zeilen().join(QLatin1Char('\n'));
}

QString meldungsliste(OhneMitglieder& f, int wk, char art) {
    MlAusgabeOptionen o;
    o.vonWk = o.bisWk = wk;
    o.CheckStaffelteilnehmer = true;
    if (art == 'h') o.prZS = 'H';
    GespeicherteJahrgangsgruppen fragen(f.meet());
    const QString datei = f.b.dataFolder() + QStringLiteral("Meldungsliste.") + QLatin1Char(art);
    QFile::remove(datei);
    QStringList ftp;
    const bool ok = art == 'c'   ? ExportMeldungslisteCSV(f.meet(), o, fragen, datei)
                    : art == 'h' ? ExportMeldungslisteHTML(f.meet(), o, fragen, datei, false, ftp)
                                 : ExportMeldungslisteTXT(f.meet(), o, fragen, datei, false);
    return ok ? fromCp1252(test::lies(datei)) : QStringLiteral("<nicht geschrieben>");
}

} // namespace

// Every list of the teams: Nord's swimmers stand under Nord's team only, Süd's teams
// list no members, and the team of the second event is listed.
TEST(StaffelOhneMitglieder, ListenNennenKeineFremdenSchwimmer) {
    OhneMitglieder f;
    struct Fall {
        const char* liste;
        std::function<QString()> lauf;
        int berg;        // lines naming Nord's Berg
        QString team;    // a team the output must show
    };
    const Fall faelle[] = {
        {"Teilnehmerliste SC Süd, Text", [&] { return teilnehmerliste(f, Dateiart::TXT); }, 0, QStringLiteral("SC Süd 1")},
        {"Teilnehmerliste SC Süd, CSV", [&] { return teilnehmerliste(f, Dateiart::CSV); }, 0, QStringLiteral("SC Süd 1")},
        {"Meldungsliste, Text", [&] { return meldungsliste(f, f.wk, 't'); }, 1, QStringLiteral("SC Süd 1")},
        {"Meldungsliste, CSV", [&] { return meldungsliste(f, f.wk, 'c'); }, 1, QStringLiteral("SC Süd 1")},
        {"Meldungsliste, HTML", [&] { return meldungsliste(f, f.wk, 'h'); }, 1, QStringLiteral("SC S&uuml;d 1")},
        {"Meldungsliste nur einer Staffel ohne Mitglieder, Text", [&] { return meldungsliste(f, f.allein, 't'); }, 0,
         QStringLiteral("SC Süd 2")},
        {"Meldungsliste nur einer Staffel ohne Mitglieder, CSV", [&] { return meldungsliste(f, f.allein, 'c'); }, 0,
         QStringLiteral("SC Süd 2")},
    };
    for (const Fall& c : faelle) {
        const QString text = oderFehler(c.lauf);
        EXPECT_EQ(int(text.count(QStringLiteral("Berg"))), c.berg) << c.liste << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(c.team)) << c.liste << "\n" << text.toStdString();
    }
}

// The entry counts credit each club its own swimmers: Süd's team without members none,
// Nord both of its relay swimmers.
TEST(StaffelOhneMitglieder, ZahlDerMeldungenZaehltNurEigeneSchwimmer) {
    OhneMitglieder f;
    for (const bool proAbschnitt : {false, true}) {
        MeldezahlOptionen o;
        o.proAbschnitt = proAbschnitt;
        o.von = 1;
        o.bis = 2;
        const std::vector<MeldezahlZeile> z = MeldezahlenSammeln(f.meet(), o);
        const int spalte = proAbschnitt ? 1 : 0;
        int nord = -1, sued = -1;
        for (size_t i = 1; i < z.size(); ++i) {
            if (z[i].SatzNr == f.nord) nord = z[i].zahlen[size_t(spalte)][AktiveW];
            if (z[i].SatzNr == f.sued) {
                sued = z[i].zahlen[size_t(spalte)][AktiveW];
                EXPECT_EQ(z[i].zahlen[size_t(spalte)][Staffelstarts], 2) << proAbschnitt;
            }
        }
        EXPECT_EQ(nord, 2) << proAbschnitt;
        EXPECT_EQ(sued, 0) << proAbschnitt;
    }
}
