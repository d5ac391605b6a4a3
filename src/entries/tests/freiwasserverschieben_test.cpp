// Moving open-water entries: list order and keys, conflicts, and the move of entries,
// texts, legs and start numbers.
#include "freiwasserverschieben.h"
#include "ttauschenvonmeldungen_freiwasser.h"

#include "fremdaenderungen.h"
#include "kindprozesse.h"
#include "meetverweise.h"
#include "aenderungsschritte.h"
#include "meetbuilder.h"
#include "ordnerstand.h"
#include "print/startnummern.h"
#include "scriptedmessages.h"
#include "sperren.h"
#include "staffelbeine.h"
#include "tablistbox.h"
#include "wktitel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>

using namespace wellar;

namespace {

void startnummer(Meet& m, int wk, int satz, int bein, const QString& nr) {
    Startnummernsatz s;
    s.Nr.set(nr);
    s.WK = int16_t(wk);
    s.Satz = int16_t(satz);
    s.Staffelpos = int16_t(bein);
    const auto d = m.startNrDatei();
    if (!d.exists()) d.createWith(Startnummernsatz{});
    d.append(s);
}

QStringList texte(const std::vector<FwListenEintrag>& l) {
    QStringList t;
    for (const auto& e : l) t << e.text;
    return t;
}

struct Freiwasser {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    int nord = 0, sued = 0, quelle = 0, ziel = 0;
    int berg = 0, abel = 0, cron = 0;  // entries of `quelle`
    Freiwasser() {
        b.freiwasser(true);
        b.reopen();
        nord = b.addClub(QStringLiteral("SV Nord"));
        sued = b.addClub(QStringLiteral("SC Süd"));
        quelle = b.addEvent({.alpha = "1", .name = " 5 km Freiwasser", .geschlecht = 'W'});
        ziel = b.addEvent({.alpha = "2", .name = " 10 km Freiwasser", .geschlecht = 'W'});
        berg = b.addEntry(quelle, b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2000"), 'W'),
                          QStringLiteral("@0100,00"));
        abel = b.addEntry(quelle, b.addSwimmer(sued, QStringLiteral("Abel"), QStringLiteral("Bea"), QStringLiteral("2001"), 'W'),
                          QStringLiteral("@0100,00"));
        cron = b.addEntry(quelle, b.addSwimmer(nord, QStringLiteral("Cron"), QStringLiteral("Cleo"), QStringLiteral("2002"), 'W'),
                          QStringLiteral("@0100,00"));
        startnummer(b.meet(), quelle, berg, 0, QStringLiteral("12A"));
        startnummer(b.meet(), quelle, abel, 0, QStringLiteral("7"));
        startnummer(b.meet(), quelle, cron, 0, QStringLiteral("B3"));
    }
    Meet& m() { return b.meet(); }
};

// The list lines of the entries `saetze` of event `wk` as the move dialog holds them.
std::vector<FwListenEintrag> zeilen(const Meet& m, int wk, const std::vector<int>& saetze) {
    std::vector<FwListenEintrag> z;
    const auto f = m.eventFile<Meldesatz>(wkdateien::Meldung, wk);
    for (int n : saetze) z.push_back({QString(), n, f.read(n)});
    return z;
}

// Every file of the meet folder with its bytes: a move that fails changes none.
std::map<QString, QByteArray> ordnerInhalt(const Meet& m) {
    std::map<QString, QByteArray> inhalt;
    const QDir d(m.folder());
    for (const QString& name : d.entryList(QDir::Files)) {
        QFile f(d.filePath(name));
        if (f.open(QIODevice::ReadOnly)) inhalt[name] = f.readAll();
    }
    return inhalt;
}

} // namespace

TEST(FreiwasserVerschieben, SortKeysAndOrders) {
    EXPECT_EQ(StartnummerSortierschluessel(QStringLiteral("12A")), QStringLiteral("0000000012A         "));
    EXPECT_EQ(StartnummerSortierschluessel(QStringLiteral("B3")), QStringLiteral("0000000000B3        "));
    EXPECT_TRUE(listenTextKleiner(QStringLiteral("Ab\tx"), QStringLiteral("Ab c")));
    EXPECT_TRUE(listenTextKleiner(QStringLiteral("SV~Z"), QStringLiteral("SV Nord~A")));
    EXPECT_TRUE(listenTextKleiner(QStringLiteral("Ärger"), QStringLiteral("Bach")));
    Freiwasser f;
    const auto nummernVor = f.m().startNrDatei().count();
    struct Fall {
        char art;
        QStringList namen;
    };
    for (const Fall& c : {Fall{'F', {"Abel", "Berg", "Cron"}}, Fall{'f', {"Cron", "Berg", "Abel"}}, Fall{'S', {"Cron", "Abel", "Berg"}},
                          Fall{'s', {"Berg", "Abel", "Cron"}}, Fall{'V', {"Abel", "Berg", "Cron"}}, Fall{'v', {"Cron", "Berg", "Abel"}}}) {
        QStringList namen;
        for (const auto& e : FreiwasserMeldungsliste(f.m(), f.quelle, c.art)) namen << e.text.section(QLatin1Char('\t'), 0, 0);
        EXPECT_EQ(namen, c.namen) << c.art;
    }
    EXPECT_EQ(texte(FreiwasserMeldungsliste(f.m(), f.quelle, 'F')).first(),
              QStringLiteral("Abel\tBea\tSC Süd\t7\t#%1").arg(f.abel));
    // Every entry had its number: nothing appended.
    EXPECT_EQ(f.m().startNrDatei().count(), nummernVor);
    // A listed entry without a start-number record gets one with a blank number.
    const int neu = f.b.addEntry(f.quelle, f.b.addSwimmer(f.nord, QStringLiteral("Dorn"), QStringLiteral("D"), QStringLiteral("2003"), 'W'),
                                 QStringLiteral("@0100,00"));
    FreiwasserMeldungsliste(f.m(), f.quelle, 'F');
    FreiwasserMeldungsliste(f.m(), f.quelle, 'F');
    ASSERT_EQ(f.m().startNrDatei().count(), nummernVor + 1);
    const Startnummernsatz s = f.m().startNrDatei().read(nummernVor);
    EXPECT_EQ(s.Nr.text(), QStringLiteral(" "));
    EXPECT_EQ(int(s.Satz), neu);
}

TEST(FreiwasserVerschieben, MovesEntryTextAndStartNumbersAndClearsOldPositions) {
    Freiwasser f;
    Meet& m = f.m();
    // A text record at the source; the heat assignment names the entry.
    const auto texte = m.eventFile<Meldetextsatz>(wkdateien::Meldtext, f.quelle);
    texte.createWith(Meldetextsatz{});
    Meldetextsatz t;
    t.Zeile[0].set(QStringLiteral("Bemerkung"));
    const qint64 tnr = texte.append(t);
    f.b.changeEntry(f.quelle, f.berg, [&](Meldesatz& s) { s.TextAngaben = uint16_t(tnr); });
    f.b.setLane(f.quelle, 1, 2, f.berg);
    // A swimmer with an entry in the target: a conflict.
    const Meldesatz abel = m.eventFile<Meldesatz>(wkdateien::Meldung, f.quelle).read(f.abel);
    f.b.addEntry(f.ziel, abel.Name, QStringLiteral("@0100,00"));
    EXPECT_FALSE(ohneFehler(m, f.quelle, f.ziel, {f.berg, f.abel}));
    EXPECT_TRUE(ohneFehler(m, f.quelle, f.ziel, {f.berg}));
    const auto zielMeldungen = m.eventFile<Meldesatz>(wkdateien::Meldung, f.ziel);
    const qint64 zielVor = zielMeldungen.count();
    const std::vector<int> neu = verschiebeFreiwasserMeldungen(m, f.quelle, f.ziel, zeilen(m, f.quelle, {f.berg}));
    ASSERT_EQ(neu, std::vector<int>{int(zielVor)});
    const Meldesatz z = zielMeldungen.read(neu[0]);
    EXPECT_EQ(int(z.SatzNr), neu[0]);
    EXPECT_NE(int(z.Name), 0);
    EXPECT_EQ(m.eventFile<Meldetextsatz>(wkdateien::Meldtext, f.ziel).read(z.TextAngaben).Zeile[0].text(), QStringLiteral("Bemerkung"));
    EXPECT_EQ(texte.read(tnr).Zeile[0].text(), QStringLiteral("Bemerkung"));  // the source keeps its text
    EXPECT_EQ(int(m.eventFile<Meldesatz>(wkdateien::Meldung, f.quelle).read(f.berg).Name), 0);
    // The emptied record is no longer in the source's heat.
    m.AssignEventFiles(f.quelle);
    for (const IndexSatz& i : m.meldeergDatei().readAll()) EXPECT_NE(int(i), f.berg);
    bool gefunden = false;
    for (const Startnummernsatz& s : m.startNrDatei().readAll())
        if (s.Nr.text() == QStringLiteral("12A")) {
            gefunden = true;
            EXPECT_EQ(int(s.WK), f.ziel);
            EXPECT_EQ(int(s.Satz), neu[0]);
        }
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(protokollSperre(m, f.quelle), 1);
    EXPECT_EQ(protokollSperre(m, f.ziel), 1);
}

// Another station saves into an entry between the move's read and its write: that
// entry stays in the source as that station left it, with its start number, and is
// not in the target; the others move; the user is told once.
TEST(FreiwasserVerschieben, EntryChangedElsewhereStaysInTheSource) {
    for (const test::Fremdaenderung& c : {test::Fremdaenderung{"final time", test::endzeitKorrigiert, true},
                                          test::Fremdaenderung{"disqualified", test::disqualifiziert, true},
                                          test::Fremdaenderung{"other swimmer", test::andererSchwimmer, true}}) {
        SCOPED_TRACE(c.name);
        Freiwasser f;
        Meet& m = f.m();
        const auto quelle = m.eventFile<Meldesatz>(wkdateien::Meldung, f.quelle);
        Meldesatz fremd{};
        const std::vector<int> neu = verschiebeFreiwasserMeldungen(m, f.quelle, f.ziel, zeilen(m, f.quelle, {f.berg, f.abel}), [&](int n) {
            if (n != f.berg) return;
            Meldesatz x = quelle.read(n);
            c.andererPlatz(x);
            quelle.write(n, x);
            fremd = x;
        });
        EXPECT_EQ(neu.size(), 1u);
        EXPECT_EQ(recordBytes(quelle.read(f.berg)), recordBytes(fremd));
        EXPECT_EQ(int(quelle.read(f.abel).Name), 0);
        const auto ziel = m.eventFile<Meldesatz>(wkdateien::Meldung, f.ziel).readAll();
        EXPECT_EQ(std::count_if(ziel.begin() + 1, ziel.end(), [](const Meldesatz& s) { return s.Name != 0; }), 1);
        for (const Startnummernsatz& s : m.startNrDatei().readAll()) {
            if (s.Nr.text() == QStringLiteral("12A")) {
                EXPECT_EQ(int(s.WK), f.quelle);
            }
        }
        EXPECT_EQ(f.msgs.shown.size(), 1u);
        EXPECT_TRUE(f.msgs.anyContains(QStringLiteral("Nicht verschoben:\nBerg, Anna")));
    }
}

// Station B gives the record of a listed entry to another swimmer after the list was
// shown: the move goes by the line as shown, so that swimmer stays where B put him and
// the listed swimmer is named; the other chosen line moves.
TEST(FreiwasserVerschieben, ALineMovesOnlyTheEntryItShowed) {
    Freiwasser f;
    Meet& m = f.m();
    const std::vector<FwListenEintrag> liste = FreiwasserMeldungsliste(m, f.quelle, 'F');
    std::vector<FwListenEintrag> gewaehlt;
    for (const FwListenEintrag& z : liste)
        if (z.satz == f.berg || z.satz == f.cron) gewaehlt.push_back(z);
    ASSERT_EQ(gewaehlt.size(), 2u);
    const auto quelle = m.eventFile<Meldesatz>(wkdateien::Meldung, f.quelle);
    const int dora = f.b.addSwimmer(f.sued, QStringLiteral("Dorn"), QStringLiteral("Dora"), QStringLiteral("2003"), 'W');
    ASSERT_EQ(test::inKindprozessen(1, [&](int) {
                  Meldesatz x = quelle.read(f.berg);
                  x.Name = U16(uint16_t(dora));
                  quelle.write(f.berg, x);
                  return 0;
              }),
              std::vector<int>{0});
    const Meldesatz vonB = quelle.read(f.berg);
    const std::vector<int> neu = verschiebeFreiwasserMeldungen(m, f.quelle, f.ziel, gewaehlt);
    EXPECT_EQ(neu.size(), 1u);
    EXPECT_EQ(recordBytes(quelle.read(f.berg)), recordBytes(vonB));
    EXPECT_EQ(int(quelle.read(f.cron).Name), 0);
    for (const Meldesatz& z : m.eventFile<Meldesatz>(wkdateien::Meldung, f.ziel).readAll()) EXPECT_NE(int(z.Name), dora);
    EXPECT_TRUE(f.msgs.anyContains(QStringLiteral("Nicht verschoben:\nBerg, Anna")));
}

// Four legs into a target relay file of five records: records 5 to 8, the team's start
// numbers 0 to 4 follow.
TEST(FreiwasserVerschieben, RelayLegsFollow) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.freiwasser(true);
    b.reopen();
    Meet& m = b.meet();
    const int club = b.addClub(QStringLiteral("SV Nord"));
    const int q = b.addEvent({.alpha = "1", .name = " 4x1 km Staffel", .geschlecht = 'X', .staffelteilnehmer = 4});
    const int z = b.addEvent({.alpha = "2", .name = " 4x1 km Staffel", .geschlecht = 'X', .staffelteilnehmer = 4});
    const int erste = b.addEntry(q, b.addSwimmer(club, QStringLiteral("Nord 1"), QString(), QStringLiteral("1980"), '.'), QStringLiteral("@0100,00"));
    const int team = b.addEntry(q, b.addSwimmer(club, QStringLiteral("Nord 2"), QString(), QStringLiteral("1980"), '.'), QStringLiteral("@0100,00"));
    Q_UNUSED(erste);
    std::vector<int> personen;
    for (int k = 1; k <= 4; ++k) {
        personen.push_back(b.addSwimmer(club, QStringLiteral("P%1").arg(k), QStringLiteral("V"), QStringLiteral("2000"), 'M'));
        b.relayMember(q, team, k, personen.back());
    }
    for (int k = 0; k <= 4; ++k) startnummer(m, q, team, k, QStringLiteral("40-%1").arg(k));
    // The target's relay file: record 0 and four legs of another team.
    b.addEntry(z, b.addSwimmer(club, QStringLiteral("Nord 3"), QString(), QStringLiteral("1980"), '.'), QStringLiteral("@0100,00"));
    const auto sZ = m.eventFile<Staffelsatz>(wkdateien::Staffel, z);
    ASSERT_EQ(sZ.count(), 5);
    const Meldesatz alt = m.eventFile<Meldesatz>(wkdateien::Meldung, q).read(team);
    const std::vector<int> neu = verschiebeFreiwasserMeldungen(m, q, z, zeilen(m, q, {team}));
    ASSERT_EQ(neu.size(), 1u);
    const Meldesatz e = m.eventFile<Meldesatz>(wkdateien::Meldung, z).read(neu[0]);
    EXPECT_EQ(int(e.StaffelAbNr), 5);
    ASSERT_EQ(sZ.count(), 9);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(int(sZ.read(5 + k).Name), personen[size_t(k)]);
        EXPECT_EQ(int(sZ.read(5 + k).SatzNr), 5 + k);
        EXPECT_EQ(int(m.eventFile<Staffelsatz>(wkdateien::Staffel, q).read(alt.StaffelAbNr + k).Name), 0);
    }
    int gefolgt = 0;
    for (const Startnummernsatz& s : m.startNrDatei().readAll())
        if (s.Nr.text().startsWith(QStringLiteral("40-"))) {
            EXPECT_EQ(int(s.WK), z);
            EXPECT_EQ(int(s.Satz), neu[0]);
            ++gefolgt;
        }
    EXPECT_EQ(gefolgt, 5);
}

// A relay entered without members (StaffelAbNr 0) moves without legs: the template
// and the other team's legs stay where they are, in both events.
TEST(FreiwasserVerschieben, RelayWithoutMemberRecordsTakesNoOtherLegs) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.freiwasser(true);
    b.reopen();
    Meet& m = b.meet();
    const int club = b.addClub(QStringLiteral("SV Nord"));
    const int q = b.addEvent({.alpha = "1", .name = " 4x1 km Staffel", .geschlecht = 'X', .staffelteilnehmer = 4});
    const int z = b.addEvent({.alpha = "2", .name = " 4x1 km Staffel", .geschlecht = 'X', .staffelteilnehmer = 4});
    const int andere = b.addEntry(q, b.addSwimmer(club, QStringLiteral("Nord 1"), QString(), QStringLiteral("1980"), '.'), QStringLiteral("@0100,00"));
    for (int k = 1; k <= 4; ++k)
        b.relayMember(q, andere, k, b.addSwimmer(club, QStringLiteral("P%1").arg(k), QStringLiteral("V"), QStringLiteral("2000"), 'M'));
    const int ohne = b.addEntry(q, b.addSwimmer(club, QStringLiteral("Nord 2"), QString(), QStringLiteral("1980"), '.'), QStringLiteral("@0100,00"));
    b.changeEntry(q, ohne, [](Meldesatz& e) { e.StaffelAbNr = 0; });
    const auto sQ = m.eventFile<Staffelsatz>(wkdateien::Staffel, q);
    const auto sZ = m.eventFile<Staffelsatz>(wkdateien::Staffel, z);
    const std::vector<Staffelsatz> vorher = sQ.readAll();
    const qint64 zielVorher = sZ.count();
    const std::vector<int> neu = verschiebeFreiwasserMeldungen(m, q, z, zeilen(m, q, {ohne}));
    ASSERT_EQ(neu.size(), 1u);
    EXPECT_EQ(int(m.eventFile<Meldesatz>(wkdateien::Meldung, z).read(neu[0]).StaffelAbNr), 0);
    EXPECT_EQ(sZ.count(), zielVorher);
    const std::vector<Staffelsatz> nachher = sQ.readAll();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(recordBytes(nachher[i]), recordBytes(vorher[i])) << i;
}

TEST(TTauschenVonMeldungen_Freiwasser, SelectionCountsAndButton) {
    Freiwasser f;
    TTauschenVonMeldungen_Freiwasser d(f.m());
    d.Scalieren();
    d.FormActivate();
    EXPECT_EQ(d.Meldungsliste->count(), 3);
    EXPECT_EQ(d.AusgewaehltM->text(), QStringLiteral("0 Einträge ausgewählt"));
    EXPECT_FALSE(d.verschieben->isEnabled());
    d.Meldungsliste->item(0)->setSelected(true);
    EXPECT_EQ(d.AusgewaehltM->text(), QStringLiteral("1 Eintrag ausgewählt"));
    EXPECT_FALSE(d.verschieben->isEnabled());  // source and target are the same event
    d.WK_Ziel->setCurrentIndex(1);
    EXPECT_TRUE(d.verschieben->isEnabled());
    EXPECT_EQ(d.Titelanzeige_Z->text(), QStringLiteral("10 km Freiwasser, weiblich"));
    // Club order twice gives the reverse of once.
    d.SchalterSortClick(d.SchalterVerein);
    const QString ersteV = d.Meldungsliste->item(0)->text();
    d.SchalterSortClick(d.SchalterVerein);
    EXPECT_EQ(d.Meldungsliste->item(2)->text(), ersteV);
    d.SchalterAlleM->click();
    d.verschiebenClick();
    EXPECT_EQ(d.Meldungsliste->count(), 0);
    EXPECT_FALSE(d.verschieben->isVisible());
    EXPECT_EQ(f.m().eventFile<Meldesatz>(wkdateien::Meldung, f.ziel).count(), 4);
}

// A remark beyond Meldtext.NNN or legs beyond Staffel.NNN of the second selected entry:
// the move ends with the file's error before its first write, so no file of the meet
// changes, the first entry included; in the dialog the error is shown and nothing moves.
TEST(FreiwasserVerschieben, FileErrorOfAnyEntryChangesNothing) {
    struct Fall {
        const char* name;
        int beine;
        std::function<void(Meldesatz&)> schaden;
        QString datei;
    };
    for (const Fall& c : {Fall{"remark beyond the text file", 0, [](Meldesatz& e) { e.TextAngaben = 40; }, QStringLiteral("Meldtext")},
                          Fall{"legs beyond the relay file", 4, [](Meldesatz& e) { e.StaffelAbNr = 60; }, QStringLiteral("Staffel")}}) {
        SCOPED_TRACE(c.name);
        test::ScriptedMessages msgs;
        test::MeetBuilder b;
        b.freiwasser(true);
        b.reopen();
        Meet& m = b.meet();
        const int club = b.addClub(QStringLiteral("SV Nord"));
        const int q = b.addEvent({.alpha = "1", .name = " 4x1 km", .geschlecht = 'X', .staffelteilnehmer = int16_t(c.beine)});
        const int z = b.addEvent({.alpha = "2", .name = " 4x1 km", .geschlecht = 'X', .staffelteilnehmer = int16_t(c.beine)});
        std::vector<int> meldungen;
        for (const char* n : {"Nord 1", "Nord 2"}) {
            meldungen.push_back(b.addEntry(q, b.addSwimmer(club, QString::fromLatin1(n), QString(), QStringLiteral("1980"), 'X'),
                                           QStringLiteral("@0100,00")));
            for (int k = 1; k <= c.beine; ++k)
                b.relayMember(q, meldungen.back(), k, b.addSwimmer(club, QStringLiteral("P%1").arg(k), QStringLiteral("V"), QStringLiteral("2000"), 'M'));
            startnummer(m, q, meldungen.back(), 0, QString::fromLatin1(n).right(1));
        }
        m.eventFile<Meldetextsatz>(wkdateien::Meldtext, q).createWith(Meldetextsatz{});
        b.addEntry(z, b.addSwimmer(club, QStringLiteral("Nord 3"), QString(), QStringLiteral("1980"), 'X'), QStringLiteral("@0100,00"));
        b.changeEntry(q, meldungen[1], c.schaden);
        const auto vorher = ordnerInhalt(m);
        try {
            verschiebeFreiwasserMeldungen(m, q, z, zeilen(m, q, meldungen));
            ADD_FAILURE() << "no file error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().contains(c.datei)) << e.path().toStdString();
        }
        EXPECT_TRUE(ordnerInhalt(m) == vorher);

        TTauschenVonMeldungen_Freiwasser d(m);
        d.Scalieren();
        d.FormActivate();
        d.WK_Ziel->setCurrentIndex(1);
        d.SchalterAlleM->click();
        const auto gelistet = ordnerInhalt(m);  // the list gives every entry its start-number record
        d.verschiebenClick();
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.shown[0].text.contains(c.datei));
        EXPECT_TRUE(ordnerInhalt(m) == gelistet);
        EXPECT_EQ(d.Meldungsliste->count(), 2);
    }
}

// A swum entry with places moves without them: the target's protocol does not list
// it yet, so a place kept would read as a protocol that lacks a record.
TEST(FreiwasserVerschieben, PlacedEntryArrivesWithoutItsPlaces) {
    Freiwasser f;
    Meet& m = f.m();
    f.b.setPlacing(f.quelle, f.berg, 1, 'A', QStringLiteral("@1002,30"), 1, 0);
    f.b.setPlacing(f.quelle, f.berg, 3, 'A', QStringLiteral("@1002,30"), 3, 0);
    m.eventFile<IndexSatz>(wkdateien::Protokol, f.ziel).createWith(IndexSatz{});
    const std::vector<int> neu = verschiebeFreiwasserMeldungen(m, f.quelle, f.ziel, zeilen(m, f.quelle, {f.berg}));
    ASSERT_EQ(neu.size(), 1u);
    const Meldesatz e = m.eventFile<Meldesatz>(wkdateien::Meldung, f.ziel).read(neu[0]);
    EXPECT_EQ(char(e.Status), 'A');
    for (const MeldeWertung& w : e.Wertung) EXPECT_EQ(int(w.Platz), 0);
    EXPECT_NO_THROW(Verweispruefung(m).pruefeDatei(wkdateien::Protokol, f.ziel));
}

// A station killed before any change of the disk the move makes: once the next station
// has taken the meet lock, the meet holds the state before the move or after it, whole,
// and each moved team exists exactly once (with its legs, remark and start numbers).
TEST(FreiwasserVerschieben, KilledAtAnyStepEachEntryIsInExactlyOneEvent) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.freiwasser(true);
    b.reopen();
    Meet& m = b.meet();
    const QString ordner = b.meetFolder();
    const int club = b.addClub(QStringLiteral("SV Nord"));
    const int q = b.addEvent({.alpha = "1", .name = " 4x1 km Staffel", .geschlecht = 'X', .staffelteilnehmer = 2});
    const int z = b.addEvent({.alpha = "2", .name = " 4x1 km Staffel", .geschlecht = 'X', .staffelteilnehmer = 2});
    std::vector<int> teams, namen;
    for (int t = 1; t <= 3; ++t) {
        namen.push_back(b.addSwimmer(club, QStringLiteral("Nord %1").arg(t), QString(), QStringLiteral("1980"), '.'));
        teams.push_back(b.addEntry(q, namen.back(), QStringLiteral("@0100,00")));
        for (int k = 1; k <= 2; ++k)
            b.relayMember(q, teams.back(), k, b.addSwimmer(club, QStringLiteral("P%1-%2").arg(t).arg(k), QStringLiteral("V"), QStringLiteral("2000"), 'M'));
        startnummer(m, q, teams.back(), 0, QStringLiteral("%1").arg(t));
    }
    const auto texte = m.eventFile<Meldetextsatz>(wkdateien::Meldtext, q);
    texte.createWith(Meldetextsatz{});
    Meldetextsatz t;
    t.Zeile[0].set(QStringLiteral("Bemerkung"));
    const qint64 tnr = texte.append(t);
    b.changeEntry(q, teams[0], [&](Meldesatz& e) { e.TextAngaben = uint16_t(tnr); });
    b.setLane(q, 1, 2, teams[0]);
    const std::vector<int> bewegt = {teams[0], teams[1]};
    const test::Stand anfang = test::standVon(ordner);
    const auto zurueck = [&] {
        test::setzeStand(ordner, anfang);
        m.setFolder(ordner);
        m.OeffneVeranstaltungsdateien();
    };
    const auto verschiebe = [&] { verschiebeFreiwasserMeldungen(m, q, z, zeilen(m, q, bewegt)); };
    // Each moved team once over both events, with both legs in the event naming it.
    const auto pruefe = [&] {
        for (int name : {namen[0], namen[1]}) {
            int gefunden = 0;
            for (int wk : {q, z})
                for (const Meldesatz& e : m.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll())
                    if (int(e.Name) == name && e.SatzNr != 0) {
                        ++gefunden;
                        const auto beine = liesStaffelbeine(m.eventFile<Staffelsatz>(wkdateien::Staffel, wk), e, 2);
                        ASSERT_EQ(beine.size(), 2u);
                        EXPECT_NE(int(beine[0].Name), 0);
                    }
            EXPECT_EQ(gefunden, 1) << name;
        }
    };
    zurueck();
    const int aenderungen = test::aenderungenVon(verschiebe);
    const test::Stand neu = test::standVon(ordner);
    ASSERT_NE(neu, anfang);
    pruefe();
    std::cout << "Meldungen verschieben: " << aenderungen << " Änderungen" << std::endl;
    int alte = 0, neue = 0;
    for (int k = 1; k <= aenderungen; ++k) {
        SCOPED_TRACE(k);
        zurueck();
        ASSERT_EQ(test::killeVorAenderung(k, verschiebe), 0) << "the station was not killed";
        // The next station to take the meet lock makes it whole.
        ASSERT_TRUE(SperreAnwendung(m));
        GibSperreFrei(m);
        const test::Stand s = test::standVon(ordner);
        if (s == anfang) ++alte;
        else if (s == neu) ++neue;
        else {
            QStringList anders;
            for (const auto& [n, bytes] : neu)
                if (!s.count(n) || s.at(n) != bytes) anders << n;
            ADD_FAILURE() << "neither before nor after the move; against after: " << anders.join(", ").toStdString();
        }
        pruefe();
    }
    EXPECT_GT(alte, 0);
    EXPECT_GT(neue, 0);
}
