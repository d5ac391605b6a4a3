// The relay checks on small meets from the meet builder; answers scripted, lists
// read from a recording surface.
#include "schadensduldung.h"
#include "pruefzustand.h"
#include "staffelpruefungen.h"

#include "meetbuilder.h"
#include "print/druckauftrag.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// A recording surface that hands its drawing to the test when the job lets it go.
class Mitschrift : public Aufzeichnungsflaeche {
public:
    explicit Mitschrift(QStringList& ziel) : ziel_(ziel) {}
    ~Mitschrift() override {
        for (const auto& e : elemente())
            if (e.art == Aufzeichnungselement::Art::Text) ziel_ << e.text;
    }

private:
    QStringList& ziel_;
};

struct Umgebung {
    test::MeetBuilder b;
    test::ScriptedMessages msgs;
    Druckauftraege auftraege{b.meet()};
    QStringList gedruckt;
    Pruefzustand z;
    std::vector<int> ausgeschaltet;
    int club = 0;
    Umgebung() {
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Mitschrift>(gedruckt); };
        z.auftraege = &auftraege;
        z.druckername = QStringLiteral("Testdrucker");
        z.setzeAutomPruefung = [this](int n, bool) { ausgeschaltet.push_back(n); };
        club = b.addClub(QStringLiteral("SV Möwe"));
    }
    int team(const QString& name) { return b.addSwimmer(club, name, QString(), QStringLiteral("2010"), 'S'); }
    int schwimmer(const QString& name) { return b.addSwimmer(club, name, QStringLiteral("Eva"), QStringLiteral("2010"), 'W'); }
    QStringList texte() const {
        QStringList t;
        for (const auto& m : msgs.shown) t << m.text;
        return t;
    }
};

} // namespace

TEST(Staffelpruefungen, TeamNamesFollowTheNorm) {
    const struct {
        const char* name;
        bool norm;
    } faelle[] = {{"1. Mannschaft", true},  {"12. Mannschaft Damen", true}, {"Mannschaft 1", false},
                  {"0. Mannschaft", false}, {"A. Mannschaft", false},       {". Mannschaft", false}};
    for (const auto& f : faelle) EXPECT_EQ(staffelnameNormgerecht(QString::fromUtf8(f.name)), f.norm) << f.name;
    EXPECT_EQ(staffelnameRepariert(QStringLiteral("1.Mannschaft")), QStringLiteral("1. Mannschaft"));
    // The blank never costs a letter: a name of 25 characters stays as it is.
    EXPECT_EQ(staffelnameRepariert(QStringLiteral("2.Mannschaft Masters Dam")), QStringLiteral("2. Mannschaft Masters Dam"));
    EXPECT_EQ(staffelnameRepariert(QStringLiteral("2.Mannschaft Masters Dame")), QStringLiteral("2.Mannschaft Masters Dame"));
    EXPECT_FALSE(staffelnameNormgerecht(QStringLiteral("2.Mannschaft Masters Dame")));
}

// "Nein" asks again at the next faulty name; the missing blank is repaired silently;
// "Ja" prints every faulty name from there on; "Ignorieren" switches the check off.
TEST(Staffelpruefungen, RelayNamesAskPrintOrSwitchOff) {
    Umgebung u;
    const int repariert = u.team(QStringLiteral("1.Mannschaft"));
    u.team(QStringLiteral("Mannschaft 1"));
    u.team(QStringLiteral("A. Mannschaft"));
    u.team(QStringLiteral("Staffel Süd"));
    u.msgs.answer(mrNein);
    u.msgs.answer(mrJa);  // second faulty name: print
    u.msgs.answer(mrOK);  // printer question
    CheckRelayTeamNames(u.b.meet(), u.z, false);
    EXPECT_EQ(u.b.meet().namenDatei().read(repariert).Familienname.text(), QStringLiteral("1. Mannschaft"));
    const QStringList t = u.texte();
    ASSERT_EQ(t.size(), 3) << t.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_EQ(t[0], QStringLiteral("Der Staffelname\nMannschaft 1\n( SV Möwe )\nentspricht nicht der Norm \"x. Mannschaft\" .\n\n"
                                   "Ausdruck der Kontrolle ?\n[ Ignorieren  =  Kontrolle deaktivieren ]"));
    EXPECT_TRUE(t[2].contains(QStringLiteral("Testdrucker")));
    EXPECT_TRUE(u.gedruckt.contains(QStringLiteral("zu beanstandende Staffelnamen")));
    EXPECT_FALSE(u.gedruckt.contains(QStringLiteral("Mannschaft 1")));  // answered "Nein" before the list began
    EXPECT_TRUE(u.gedruckt.contains(QStringLiteral("A. Mannschaft")));
    EXPECT_TRUE(u.gedruckt.contains(QStringLiteral("Staffel Süd")));
    EXPECT_TRUE(u.gedruckt.contains(QStringLiteral("----- Ende der Beanstandungsliste -----")));

    u.msgs.shown.clear();
    u.msgs.answer(mrIgnorieren);
    CheckRelayTeamNames(u.b.meet(), u.z, false);
    EXPECT_EQ(u.ausgeschaltet, std::vector<int>({4}));
    EXPECT_EQ(u.texte().last(), QStringLiteral("Die automatische Kontrolle\n\nder Staffelnamen\n\nwird ausgeschaltet !"));
    // Switched off, only the print command checks; team competitions test no names.
    u.msgs.shown.clear();
    CheckRelayTeamNames(u.b.meet(), u.z, false);
    EXPECT_TRUE(u.msgs.shown.empty());
    VeranstaltungTitSatz t0 = u.b.meet().titelDatei().read(0);
    t0.DMSVeranstaltung = true;
    u.b.meet().titelDatei().write(0, t0);
    CheckRelayTeamNames(u.b.meet(), u.z, true);
    EXPECT_TRUE(u.msgs.shown.empty());
}

TEST(Staffelpruefungen, SwimmerInSeveralRelaysOfOneEvent) {
    Umgebung u;
    const int wk = u.b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .staffelteilnehmer = 4});
    const int andererWk = u.b.addEvent({.name = QStringLiteral(" 4x50 m Brust"), .staffelteilnehmer = 4});
    const int eva = u.schwimmer(QStringLiteral("Adler")), ida = u.schwimmer(QStringLiteral("Berg"));
    std::vector<int> staffeln;
    for (const char* n : {"1. Mannschaft", "2. Mannschaft", "3. Mannschaft", "4. Mannschaft"})
        staffeln.push_back(u.b.addEntry(wk, u.team(QString::fromUtf8(n))));
    for (int s : {0, 1, 2}) u.b.relayMember(wk, staffeln[size_t(s)], 1, eva);  // three relays: two complaints
    u.b.relayMember(wk, staffeln[0], 2, ida);  // twice in one relay: none
    u.b.relayMember(wk, staffeln[0], 3, ida);
    u.b.relayMember(wk, staffeln[3], 1, ida);  // a fourth relay that did not start
    u.b.setResult(wk, staffeln[3], 'N');
    const int anders = u.b.addEntry(andererWk, u.team(QStringLiteral("5. Mannschaft")));
    u.b.relayMember(andererWk, anders, 1, eva);  // another event: no complaint

    u.msgs.answer(mrNein);
    CheckDuplicateRelaySwimmers(u.b.meet(), u.z, false);
    ASSERT_EQ(u.msgs.shown.size(), 1u);  // "Nein" ends the asking
    EXPECT_EQ(u.msgs.shown[0].text.left(40), QStringLiteral("Adler, Eva\n( SV Möwe )\n\nist in mehreren Staffeln").left(40));

    u.msgs.shown.clear();
    u.msgs.answer(mrOK);
    CheckDuplicateRelaySwimmers(u.b.meet(), u.z, true);
    EXPECT_EQ(u.gedruckt.count(QStringLiteral("Adler, Eva")), 2);
    EXPECT_FALSE(u.gedruckt.contains(QStringLiteral("Berg, Eva")));
    EXPECT_TRUE(u.gedruckt.contains(QStringLiteral("zu beanstandende Staffel-Starts")));

    // Collecting print jobs refuses the list.
    u.gedruckt.clear();
    u.msgs.shown.clear();
    u.z.druckauftraegeSammeln = true;
    CheckDuplicateRelaySwimmers(u.b.meet(), u.z, true);
    EXPECT_TRUE(u.gedruckt.isEmpty());
    EXPECT_TRUE(u.msgs.anyContains(QStringLiteral("\"Druckaufträge sammeln\"")));
}

TEST(Staffelpruefungen, EntriesOfTheWrongKindAreNamedOneByOne) {
    Umgebung u;
    const int einzel = u.b.addEvent({});
    const int staffel = u.b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .staffelteilnehmer = 4});
    u.b.addEntry(einzel, u.team(QStringLiteral("1. Mannschaft")));
    u.b.addEntry(staffel, u.schwimmer(QStringLiteral("Adler")));
    u.b.addEntry(staffel, u.b.addSwimmer(u.club, QStringLiteral("...................."), QStringLiteral("...................."),
                                         QStringLiteral("...."), '.'));
    const int ok = u.b.addEntry(einzel, u.schwimmer(QStringLiteral("Berg")));
    u.b.changeEntry(einzel, ok, [](Meldesatz& m) { m.SatzNr = 77; });
    CheckRelayEntryKinds(u.b.meet());
    const QStringList t = u.texte();
    ASSERT_EQ(t.size(), 2) << t.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("Staffelmeldung in einem Einzelwettkampf:\n\nWK ")));
    EXPECT_TRUE(t[0].endsWith(QStringLiteral("\n1. Mannschaft\nSV Möwe")));
    EXPECT_TRUE(t[1].startsWith(QStringLiteral("Einzelmeldung in einem Staffelwettkampf:")));
    EXPECT_TRUE(t[1].endsWith(QStringLiteral("\nAdler, Eva\nSV Möwe")));
    EXPECT_EQ(int(u.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, einzel).read(ok).SatzNr), ok);
}

// An entry record of bytes FF is damage the opening has named; the check leaves it
// as it lies instead of writing its record number into it.
TEST(Staffelpruefungen, AnEntryRecordOfBytesFFStaysAsItLies) {
    Umgebung u;
    const int einzel = u.b.addEvent({});
    u.b.addEntry(einzel, u.schwimmer(QStringLiteral("Adler")));
    auto md = u.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, einzel);
    md.appendRaw(QByteArray(int(sizeof(Meldesatz)), char(0xFF)));
    // The opening runs the check after its damage report named the record.
    const Schadensduldung nachDemBericht;
    const QByteArray vorher = RecordFile<Meldesatz>::join(md.readAll());
    CheckRelayEntryKinds(u.b.meet());
    EXPECT_EQ(RecordFile<Meldesatz>::join(md.readAll()), vorher);
}
