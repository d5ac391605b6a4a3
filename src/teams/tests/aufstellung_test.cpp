#include "teams/mannschaftsaufstellung.h"
#include "teams/teingabemannschaft.h"

#include "aktivenarchiv.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "widgettest.h"

#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::teams;

namespace {

struct AufstellungsMeet {
    wellar::test::MeetBuilder b;
    int nord = 0, sued = 0;
    int anna = 0, ben = 0, staffel = 0, platzhalter = 0;
    int wkW = 0, wkM = 0, wkX = 0, wkStaffel = 0, wkOhneLauf = 0;
    Meet& meet() { return b.meet(); }

    AufstellungsMeet() {
        nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
        sued = b.addClub(QStringLiteral("SV Süd"), QStringLiteral("SUED"));
        anna = b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        ben = b.addSwimmer(nord, QStringLiteral("Alt"), QStringLiteral("Ben"), QStringLiteral("2009"), 'M');
        staffel = b.addSwimmer(nord, QStringLiteral("Jugend B"), QString(), QStringLiteral("1903"), 'S');
        platzhalter = b.addSwimmer(nord, QString(20, QLatin1Char('.')), QString(20, QLatin1Char('.')), QStringLiteral("...."), '.');
        const int fremd = b.addSwimmer(sued, QStringLiteral("Fremd"), QStringLiteral("Fritz"), QStringLiteral("2009"), 'M');
        wkW = b.addEvent({.name = QStringLiteral(" 100 m Brust"), .geschlecht = 'W', .bahnen = 4, .aeltester = QStringLiteral("2008"),
                          .juengster = QStringLiteral("2009")});
        wkM = b.addEvent({.name = QStringLiteral(" 100 m Brust"), .geschlecht = 'M', .bahnen = 4, .doppelt = true});
        wkX = b.addEvent({.name = QStringLiteral(" 50 m Freistil"), .geschlecht = 'X', .bahnen = 4});
        wkStaffel = b.addEvent({.name = QStringLiteral(" 4x100 m Brust, Jugend B"), .geschlecht = 'X', .bahnen = 4,
                                .staffelteilnehmer = 4});
        wkOhneLauf = b.addEvent({.name = QStringLiteral(" 50 m Brust"), .geschlecht = 'W', .bahnen = 4});
        b.setLane(wkW, 1, 2, b.addEntry(wkW, platzhalter));
        b.setLane(wkW, 1, 3, b.addEntry(wkW, fremd));
        b.setLane(wkM, 2, 3, b.addEntry(wkM, platzhalter)); // heat 2, lane 2a
        b.setLane(wkX, 1, 1, b.addEntry(wkX, platzhalter));
        b.setLane(wkStaffel, 1, 4, b.addEntry(wkStaffel, staffel));
        b.addEntry(wkOhneLauf, platzhalter);
        Aktivenarchiv a = Aktivenarchiv::vonVerein(b.ctx(), meet().vereineDatei().read(nord));
        Namenarchivsatz s{};
        s.Familienname.set(QStringLiteral("Neu"));
        s.Vorname.set(QStringLiteral("Nina"));
        s.Jahrgang.set(QStringLiteral("2008"));
        s.Geschlecht = 'W';
        a.fuegeHinzu(s);
        s.Familienname.set(QStringLiteral("Berg"));
        s.Vorname.set(QStringLiteral("Anna"));
        s.Jahrgang.set(QStringLiteral("2010"));
        a.fuegeHinzu(s); // already in the meet
    }
};

} // namespace

TEST(Aufstellung, SeededEntriesOfTheClubOnly) {
    AufstellungsMeet m;
    auto zeilen = meldungenDesVereins(m.meet(), m.nord, 1, 5, GeschlechtsFilter::Alle);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0].zeile(), QStringLiteral("\t   1\t  1\t   2\t....................\t....................\t....\t  1\t%1\t1")
                                     .arg(m.platzhalter));
    EXPECT_EQ(zeilen[1].lauf, QStringLiteral("  2"));
    EXPECT_EQ(zeilen[1].bahn, QStringLiteral("  2a"));
    EXPECT_EQ(zeilen[3].wk, m.wkStaffel);

    zeilen = meldungenDesVereins(m.meet(), m.nord, 1, 5, GeschlechtsFilter::Maennlich);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].wk, m.wkM);
    EXPECT_TRUE(meldungenDesVereins(m.meet(), m.nord, 5, 5, GeschlechtsFilter::Alle).empty());

    // Names of the club and archive persons not in the meet; by sex with the filter.
    const auto alle = aktiveDesVereins(m.meet(), m.nord, GeschlechtsFilter::Alle);
    QStringList texte;
    for (const auto& p : alle) texte << p.zeile();
    EXPECT_EQ(texte.size(), 5);
    EXPECT_TRUE(texte.contains(QStringLiteral("Neu\tNina\t2008\tA1")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Berg\tAnna\t2010\tA2")));
    const auto maenner = aktiveDesVereins(m.meet(), m.nord, GeschlechtsFilter::Maennlich);
    ASSERT_EQ(maenner.size(), 1u);
    EXPECT_EQ(maenner[0].nr, m.ben);
}

// A lane naming an entry beyond Meldung. is the file error naming the file, never a
// line-up without that start.
TEST(Aufstellung, LaneBeyondMeldungIsTheFileError) {
    AufstellungsMeet m;
    m.b.setLane(m.wkW, 1, 4, 40);
    try {
        meldungenDesVereins(m.meet(), m.nord, 1, 5, GeschlechtsFilter::Alle);
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Meldung.001"))) << e.meldung().toStdString();
    }
}

// A start list cut inside its last heat: choosing the club names the file and shows no
// line-up, never one without the starts of that heat.
TEST(Aufstellung, DialogNamesAStartListCutInsideItsLastHeat) {
    wellar::test::ScriptedMessages msgs;
    AufstellungsMeet m;
    {
        // Heat 2 of the doubled event loses its last place; its place 3 still names an entry.
        QFile f(m.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, m.wkM).diskPath());
        ASSERT_TRUE(f.resize(f.size() - qint64(sizeof(IndexSatz))));
    }
    TEingabeMannschaft d(m.meet());
    d.Scalieren();
    wellar::test::zeigeOhneAktivierung(&d);
    ASSERT_TRUE(msgs.shown.empty());
    QTest::keyClick(d.Vereine, Qt::Key_Down);
    EXPECT_EQ(d.VereinNr, m.nord);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("Meldeerg.002"))) << msgs.shown[0].text.toStdString();
    EXPECT_TRUE(d.zeilen().empty());
    EXPECT_EQ(d.Meldungen->count(), 0);
}

TEST(Aufstellung, ChecksInTheirOrder) {
    struct Fall {
        const char* titel;
        char wkGeschlecht;
        int staffel;
        char person;
        const char* jahrgang;
        bool platzhalter;
        Zuweisung erwartet;
    };
    const Fall faelle[] = {
        {" 4x100 m Lagen", 'X', 4, 'W', "2010", false, Zuweisung::EinzelZuStaffel},
        {" 4x100 m Lagen", 'X', 4, 'S', "1903", false, Zuweisung::Ok},
        {" 100 m Brust", 'W', 0, 'S', "1903", false, Zuweisung::StaffelZuEinzel},
        {" 100 m Brust", 'M', 0, 'W', "2008", false, Zuweisung::FalschesGeschlecht},
        {" 100 m Brust", 'X', 0, 'W', "2008", false, Zuweisung::Ok},
        {" 100 m Brust", 'M', 0, '.', "....", true, Zuweisung::Ok},
        {" 100 m Brust", 'W', 0, 'W', "2010", false, Zuweisung::FalscherJahrgang},
        {" 100 m Brust", 'W', 0, 'W', "2007", false, Zuweisung::FalscherJahrgang},
        {" 100 m Brust", 'W', 0, 'W', "2009", false, Zuweisung::Ok},
    };
    for (const Fall& f : faelle) {
        WkTitelSatz wk{};
        wk.Name.set(QString::fromUtf8(f.titel));
        wk.Geschlecht = f.wkGeschlecht;
        wk.Staffelteilnehmer = uint16_t(f.staffel);
        wk.AeltesterJg.set(QStringLiteral("2008"));
        wk.JuengsterJg.set(QStringLiteral("2009"));
        Namensatz n{};
        n.Familienname.set(f.platzhalter ? QString(20, QLatin1Char('.')) : QStringLiteral("Berg"));
        n.Geschlecht = f.person;
        n.Jahrgang.set(QString::fromLatin1(f.jahrgang));
        EXPECT_EQ(pruefeZuweisung(wk, n), f.erwartet) << f.titel << " " << f.person << " " << f.jahrgang;
    }
    EXPECT_EQ(zuweisungsMeldung(Zuweisung::FalscherJahrgang), QStringLiteral("Falscher Jahrgang !\n\nDennoch akzeptieren ?"));
}

TEST(Aufstellung, AssignArchivePersonOnceAndSaveEveryLine) {
    AufstellungsMeet m;
    wellar::test::ScriptedMessages msg;
    auto zeilen = meldungenDesVereins(m.meet(), m.nord, 1, 5, GeschlechtsFilter::Alle);
    auto personen = aktiveDesVereins(m.meet(), m.nord, GeschlechtsFilter::Alle);
    const auto finde = [&](const QString& name) {
        for (const auto& p : personen)
            if (p.familienname == name) return p;
        return AufstellungsPerson{};
    };
    // Wrong year: "Nein" keeps the line.
    msg.answer(mrNein);
    EXPECT_FALSE(weiseZu(m.meet(), zeilen[0], finde(QStringLiteral("Berg")), QStringLiteral("SC Nord")));
    EXPECT_EQ(zeilen[0].name, m.platzhalter);
    EXPECT_EQ(msg.shown.back().text, QStringLiteral("Falscher Jahrgang !\n\nDennoch akzeptieren ?"));
    // A man in the women's event.
    EXPECT_FALSE(weiseZu(m.meet(), zeilen[0], finde(QStringLiteral("Alt")), QStringLiteral("SC Nord")));
    EXPECT_EQ(msg.shown.back().text, QStringLiteral("Falsches Geschlecht !"));

    const qint64 vorher = m.meet().namenDatei().count();
    ASSERT_TRUE(weiseZu(m.meet(), zeilen[0], finde(QStringLiteral("Neu")), QStringLiteral("SC Nord")));
    EXPECT_EQ(m.meet().namenDatei().count(), vorher + 1);
    EXPECT_EQ(zeilen[0].name, int(vorher));
    EXPECT_EQ(zeilen[0].familienname, QStringLiteral("Neu"));
    personen = aktiveDesVereins(m.meet(), m.nord, GeschlechtsFilter::Alle);
    EXPECT_EQ(finde(QStringLiteral("Neu")).art, 'N');

    // Ben is withdrawn: his entry gets 'Z'.
    Namensatz ben = m.meet().namenDatei().read(m.ben);
    ben.Abmeldung = true;
    m.meet().namenDatei().write(m.ben, ben);
    ASSERT_TRUE(weiseZu(m.meet(), zeilen[1], finde(QStringLiteral("Alt")), QStringLiteral("SC Nord")));
    speichereAufstellung(m.meet(), zeilen);
    const Meldesatz w = m.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), m.wkW).read(zeilen[0].eintrag);
    EXPECT_EQ(int(w.Name), int(vorher));
    const Meldesatz b = m.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), m.wkM).read(zeilen[1].eintrag);
    EXPECT_EQ(int(b.Name), m.ben);
    EXPECT_EQ(char(b.Status), 'Z');
    // Unchanged lines are written as well.
    const Meldesatz x = m.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), m.wkX).read(zeilen[2].eintrag);
    EXPECT_EQ(int(x.Name), m.platzhalter);
}

// A withdrawn swimmer's entry that was swum already keeps the status its result stands
// on when the line-up is saved; one not swum gets 'Z'.
TEST(Aufstellung, AWithdrawnSwimmersEntryWithAResultKeepsItsStatus) {
    wellar::test::ScriptedMessages msgs;
    AufstellungsMeet m;
    const int karla = m.b.addSwimmer(m.nord, QStringLiteral("Kurz"), QStringLiteral("Karla"), QStringLiteral("2009"), 'W');
    Namensatz n = m.meet().namenDatei().read(karla);
    n.Abmeldung = true;
    m.meet().namenDatei().write(karla, n);
    const auto datei = m.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), m.wkX);
    const int mixed = 1;
    for (auto [vorher, nachher] : {std::pair{'A', 'A'}, std::pair{'D', 'D'}, std::pair{'k', 'k'}, std::pair{'N', 'Z'}}) {
        Meldesatz x = datei.read(mixed);
        x.Name = uint16_t(karla);
        x.Status = vorher;
        x.Endzeit.set(QStringLiteral(" 1:02,34"));
        datei.write(mixed, x);
        const auto zeilen = meldungenDesVereins(m.meet(), m.nord, 1, 5, GeschlechtsFilter::Alle);
        EXPECT_TRUE(speichereAufstellung(m.meet(), zeilen).isEmpty());
        const Meldesatz gespeichert = datei.read(mixed);
        EXPECT_EQ(char(gespeichert.Status), nachher) << vorher;
        EXPECT_EQ(gespeichert.Endzeit.text(), QStringLiteral(" 1:02,34")) << vorher;
    }
}

TEST(Aufstellung, TitleOfTheSelectedEvent) {
    WkTitelSatz wk{};
    wk.Name.set(QStringLiteral(" 100 m Brust "));
    wk.Geschlecht = 'W';
    wk.Ausuebung = 1;
    wk.AeltesterJg.set(QStringLiteral("2008"));
    wk.JuengsterJg.set(QStringLiteral("u.j."));
    EXPECT_EQ(aufstellungsTitel(wk), QStringLiteral("100 m Brust (Beine)     weiblich     2008 u.j."));
    wk.Ausuebung = 0;
    wk.Geschlecht = 'X';
    wk.AeltesterJg.set(QStringLiteral("u.ä."));
    EXPECT_EQ(aufstellungsTitel(wk), QStringLiteral("100 m Brust     mixed     alle Jahrgänge"));
}

// A line the meet office leaves alone whose swimmer has withdrawn: OK gives its entry
// the status 'Z' like every line it writes, over the entry as the list showed it.
TEST(Aufstellung, AWithdrawnSwimmersLineLeftAloneGetsZ) {
    wellar::test::ScriptedMessages msgs;
    AufstellungsMeet m;
    const int karla = m.b.addSwimmer(m.nord, QStringLiteral("Kurz"), QStringLiteral("Karla"), QStringLiteral("2009"), 'W');
    const auto meldung = [&](int wk) { return m.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk); };
    const int mixed = 1;
    Meldesatz x = meldung(m.wkX).read(mixed);
    ASSERT_EQ(int(x.Name), m.platzhalter);
    x.Name = uint16_t(karla);
    meldung(m.wkX).write(mixed, x);
    Namensatz n = m.meet().namenDatei().read(karla);
    n.Abmeldung = true;
    m.meet().namenDatei().write(karla, n);

    TEingabeMannschaft d(m.meet());
    d.Scalieren();
    wellar::test::zeigeOhneAktivierung(&d);
    QTest::keyClick(d.Vereine, Qt::Key_Down);
    ASSERT_EQ(d.VereinNr, m.nord);
    ASSERT_EQ(d.zeilen().size(), 4u);
    ASSERT_EQ(d.zeilen()[2].eintrag, mixed);
    ASSERT_EQ(d.zeilen()[2].name, karla);
    const auto klicke = [](TTabListBox* liste, int zeile) {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
    };
    // Ben into the men's event; the mixed line stays as it is.
    klicke(d.Meldungen, 1);
    int p = 0;
    while (p < d.Aktive->count() && !d.Aktive->item(p)->text().startsWith(QStringLiteral("Alt\tBen"))) ++p;
    ASSERT_LT(p, d.Aktive->count());
    klicke(d.Aktive, p);
    QTest::mouseClick(d.SchalterZuweisen, Qt::LeftButton);
    ASSERT_TRUE(d.SchalterOK->isEnabled());
    QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
    const Meldesatz gespeichert = meldung(m.wkX).read(mixed);
    EXPECT_EQ(int(gespeichert.Name), karla);
    EXPECT_EQ(char(gespeichert.Status), 'Z');
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("erfolgreich gespeichert")));
}

// Another station works on the same club while the line-up dialog is open: it puts a
// swimmer into a line this station leaves alone, and the record of a line this station
// assigns is given to another club's late entry. OK writes the lines over the entries
// as the list showed them; a line left alone that changes nothing is not written: the
// other station's swimmer stays, the late entry is not overwritten but named, and no
// success note follows.
TEST(Aufstellung, LinesAreWrittenOverTheEntriesAsShown) {
    wellar::test::ScriptedMessages msgs;
    AufstellungsMeet m;
    const int karla = m.b.addSwimmer(m.nord, QStringLiteral("Kurz"), QStringLiteral("Karla"), QStringLiteral("2009"), 'W');
    const int spaet = m.b.addSwimmer(m.sued, QStringLiteral("Spät"), QStringLiteral("Sina"), QStringLiteral("2009"), 'W');
    const auto meldung = [&](int wk) { return m.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk); };

    TEingabeMannschaft d(m.meet());
    d.Scalieren();
    wellar::test::zeigeOhneAktivierung(&d);
    QTest::keyClick(d.Vereine, Qt::Key_Down);
    ASSERT_EQ(d.VereinNr, m.nord);
    ASSERT_EQ(d.zeilen().size(), 4u);
    const auto klicke = [](TTabListBox* liste, int zeile) {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
    };
    const auto weiseZu = [&](int zeile, const QString& person) {
        klicke(d.Meldungen, zeile);
        int p = 0;
        while (p < d.Aktive->count() && !d.Aktive->item(p)->text().startsWith(person)) ++p;
        ASSERT_LT(p, d.Aktive->count()) << person.toStdString();
        klicke(d.Aktive, p);
        QTest::mouseClick(d.SchalterZuweisen, Qt::LeftButton);
    };
    weiseZu(0, QStringLiteral("Kurz\tKarla"));  // women's event, heat 1 lane 2
    weiseZu(1, QStringLiteral("Alt\tBen"));     // men's event
    ASSERT_EQ(d.zeilen()[0].name, karla);
    ASSERT_EQ(d.zeilen()[1].name, m.ben);
    const int frauen = d.zeilen()[0].eintrag, maenner = d.zeilen()[1].eintrag, mixed = d.zeilen()[2].eintrag;

    const auto codes = wellar::test::inKindprozessen(1, [&] {
        Meldesatz x = meldung(m.wkX).read(mixed);
        x.Name = uint16_t(m.anna);
        meldung(m.wkX).write(mixed, x);
        Meldesatz w = meldung(m.wkW).read(frauen);
        w.Name = uint16_t(spaet);
        w.Meldezeit.set(QStringLiteral(" 1:30,00"));
        meldung(m.wkW).write(frauen, w);
        return 0;
    });
    ASSERT_EQ(codes, std::vector<int>{0});

    msgs.shown.clear();
    QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
    EXPECT_EQ(int(meldung(m.wkX).read(mixed).Name), m.anna);
    EXPECT_EQ(int(meldung(m.wkW).read(frauen).Name), spaet);
    EXPECT_EQ(int(meldung(m.wkM).read(maenner).Name), m.ben);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              wellar::test::kopfSatzInzwischenGeaendert() + QStringLiteral("Nicht gespeichert:\nWK 1, Lauf 1, Bahn 2: Kurz, Karla"));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich gespeichert")));
}
