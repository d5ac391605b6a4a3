#include "heats/nachschwimmer.h"

#include "eintraege.h"
#include "entries/meldungsliste.h"
#include "entries/korrektursatz.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "paths.h"
#include "print/druckauftrag.h"
#include "print/druckflaeche.h"
#include "satzbenennung.h"
#include "scriptedmessages.h"

#include "satzvergabe.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace wellar;

namespace {

struct Meet3 {
    test::MeetBuilder b;
    int wk1 = 0, wk2 = 0, club = 0;
    std::vector<int> p;
    Meet3() {
        club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        b.setClubDetails(club, QString());
        wk1 = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'});
        wk2 = b.addEvent({.name = QStringLiteral(" 50 m Brust"), .geschlecht = 'M'});
        for (int i = 0; i < 4; ++i)
            p.push_back(b.addSwimmer(club, QStringLiteral("S%1").arg(i), QStringLiteral("V"), QStringLiteral("2010"), 'W'));
        const int a = b.addEntry(wk1, p[0]);
        const int c = b.addEntry(wk1, p[1]);
        const int d = b.addEntry(wk1, p[2]);
        b.addEntry(wk2, p[3]);
        b.setResult(wk1, a, 'D');
        b.setResult(wk1, c, 'A', QStringLiteral(" 1:10,00"));
        b.setResult(wk1, d, 'N');
        b.setResult(wk2, 1, 'F');
        b.meet().listeWkFolge = QStringList{QStringLiteral("   1"), QStringLiteral("   2")};
    }
    Meet& meet() { return b.meet(); }
    RecordFile<Meldesatz> swimOffs(int wk) { return meet().eventFile<Meldesatz>(wkdateien::MeldungN, wk); }
};

// Shows the correction by writing the handed-over record back with a new status.
NachschwimmerAnzeige korrekturMit(char status, bool ok) {
    return [status, ok](Korrekturvorgang& v, std::optional<Stammfelder>&) {
        const RecordFile<Korrektursatz> oad(v.sperre.pfad(QStringLiteral("OAD")));
        Korrektursatz k = oad.read(0);
        k.Status = status;
        oad.replaceAll({k});
        return ok;
    };
}

} // namespace

TEST(Nachschwimmer, KandidatenMitMarke) {
    Meet3 m;
    QStringList k = nachschwimmerKandidaten(m.meet());
    ASSERT_EQ(k.size(), 3);
    EXPECT_EQ(k[0], QStringLiteral(" \t WK    1\tSV Nord\tdisqualifiziert\tS0, V\t%1").arg(m.p[0]));
    EXPECT_EQ(k[1].section(QLatin1Char('\t'), 3, 3), QStringLiteral("n.a.St."));
    EXPECT_EQ(k[2].section(QLatin1Char('\t'), 3, 3), QStringLiteral("aufgegeben"));
    // An incorporated swim-off (flag in Meldung.) marks the line too.
    m.b.changeEntry(m.wk2, 1, [](Meldesatz& e) { e.Nachschwimmer = true; });
    k = nachschwimmerKandidaten(m.meet());
    EXPECT_EQ(k[2].at(0), kNachschwimmerMarke);
    EXPECT_TRUE(HasSwimOffEntry(m.meet(), m.wk2, m.p[3]));
    EXPECT_FALSE(HasSwimOffEntry(m.meet(), m.wk1, m.p[0]));
    EXPECT_EQ(wkAngaben(m.meet(), m.wk1),
              (QStringList{QStringLiteral("100 m Freistil"), QStringLiteral("weiblich"), QStringLiteral("alle Jahrgänge")}));
    EXPECT_EQ(nachschwimmerTitel(m.meet(), m.wk1), QStringLiteral("Nachschwimmer eingeben    ( WK    1    \"100 m Freistil\"  )"));
    EXPECT_EQ(kurzerWkTitel(QStringLiteral(" 100 m Freistil"), 'W'), QStringLiteral("100 F, weibl."));
    EXPECT_EQ(kurzerWkTitel(QStringLiteral("4x50 m Lagen"), 'X'), QStringLiteral("4x50 L, mixed"));
}

TEST(Nachschwimmer, AnlegenAbbrechenUndDoppelt) {
    test::ScriptedMessages msgs;
    Meet3 m;
    // Cancelled: the record is freed and the only swim-off file goes.
    EXPECT_FALSE(legeNachschwimmerAn(m.meet(), m.wk1, m.p[0], korrekturMit('A', false)));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("n i c h t   angelegt !")));
    EXPECT_FALSE(m.swimOffs(m.wk1).exists());
    EXPECT_TRUE(QDir(m.meet().path(QStringLiteral("TEMP"))).entryList(QDir::Files).filter(QStringLiteral("W000L")).isEmpty());

    // Stored: the swim-off carries its flag and the status of the correction.
    ASSERT_TRUE(legeNachschwimmerAn(m.meet(), m.wk1, m.p[0], korrekturMit('A', true)));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Dieser Nachschwimmer wurde angelegt !")));
    auto alle = m.swimOffs(m.wk1).readAll();
    ASSERT_EQ(alle.size(), 2u);
    EXPECT_EQ(int(alle[1].Name), m.p[0]);
    EXPECT_TRUE(bool(alle[1].Nachschwimmer));
    EXPECT_EQ(char(alle[1].Status), 'A');
    EXPECT_EQ(nachschwimmerKandidaten(m.meet())[0].at(0), kNachschwimmerMarke);
    EXPECT_EQ(m.meet().meldungDatei().path(), m.meet().path(QStringLiteral("Meldung.001")));

    // The same swimmer again: the duplicate question declined creates nothing.
    msgs.answer(mrNein);
    EXPECT_FALSE(legeNachschwimmerAn(m.meet(), m.wk1, m.p[0], korrekturMit('A', true)));
    EXPECT_EQ(m.swimOffs(m.wk1).count(), 2);

    // An empty swim-off after "&anlegen" takes the next record.
    ASSERT_TRUE(legeNachschwimmerAn(m.meet(), m.wk1, 0, korrekturMit('D', true)));
    EXPECT_EQ(m.swimOffs(m.wk1).count(), 3);
}

// A cancelled swim-off leaves a swim-off file of only empty records, which goes. While
// the note "nicht angelegt" is on screen another station takes that file's lock and
// enters a swim-off of its own: the removal waits for the lock, finds that swim-off and
// keeps the file with it.
TEST(Nachschwimmer, ASwimOffAnotherStationEntersMeanwhileKeepsTheFile) {
    test::ohneAnzeigeverbindung();
    Meet3 m;
    const auto datei = m.swimOffs(m.wk1);
    struct AndereStation : test::ScriptedMessages {
        RecordFile<Meldesatz> datei;
        int name = 0;
        pid_t pid = -1;
        int zeige(const Meldung& meldung) override {
            if (pid < 0 && meldung.text.contains(QStringLiteral("n i c h t   angelegt"))) {
                int rohr[2];
                EXPECT_EQ(pipe(rohr), 0);
                pid = test::kindprozess();
                if (pid == 0) {
                    close(rohr[0]);
                    int code = 1;
                    try {
                        unterSatzsperre(datei, [&](const QByteArray& jetzt) {
                            char c = 0;
                            (void)!write(rohr[1], &c, 1);
                            usleep(300 * 1000);  // the first station goes on meanwhile
                            Meldesatz s = RecordFile<Meldesatz>::split(jetzt).at(0);
                            s.SatzNr = uint16_t(jetzt.size() / qsizetype(sizeof(Meldesatz)));
                            s.Name = uint16_t(name);
                            s.Status = 'A';
                            s.Nachschwimmer = true;
                            datei.write(s.SatzNr, s);  // under the lock held here
                        });
                        code = 0;
                    } catch (...) {
                    }
                    _exit(code);
                }
                close(rohr[1]);
                char c = 0;
                EXPECT_EQ(read(rohr[0], &c, 1), 1);  // the other station holds the lock
                close(rohr[0]);
            }
            return ScriptedMessages::zeige(meldung);
        }
    } andere;
    andere.datei = datei;
    andere.name = m.p[1];
    EXPECT_FALSE(legeNachschwimmerAn(m.meet(), m.wk1, m.p[0], korrekturMit('A', false)));
    ASSERT_GT(andere.pid, 0);
    int status = 0;
    waitpid(andere.pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(datei.exists());
    const auto alle = datei.readAll();
    ASSERT_EQ(alle.size(), 3u);
    EXPECT_EQ(int(alle[2].Name), m.p[1]);
    EXPECT_EQ(char(alle[1].Status), kStatusLeer);  // the cancelled one is free again
}

// The correction of a new swim-off refused (another station changed the record
// meanwhile): no "angelegt", and the record keeps the other station's change; the
// note names the swimmer and event whose record is left standing.
TEST(Nachschwimmer, AbgewieseneKorrekturMeldetKeinAnlegen) {
    test::ScriptedMessages msgs;
    Meet3 m;
    const auto anzeige = korrekturMit('A', true);
    int satz = 0;
    EXPECT_FALSE(legeNachschwimmerAn(m.meet(), m.wk1, m.p[0], [&](Korrekturvorgang& v, std::optional<Stammfelder>& st) {
        const bool ok = anzeige(v, st);
        const auto datei = m.swimOffs(m.wk1);
        satz = int(datei.count()) - 1;
        Meldesatz x = datei.read(satz);
        x.Status = 'N';  // the other station
        datei.write(satz, x);
        return ok;
    }));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Dieser Nachschwimmer wurde angelegt !")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("n i c h t   angelegt !")));
    ASSERT_GT(satz, 0);
    const Meldesatz bleibt = m.swimOffs(m.wk1).read(satz);
    EXPECT_EQ(char(bleibt.Status), 'N');
    EXPECT_EQ(int(bleibt.Name), m.p[0]);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht freigegeben: ") + benenneMeldung(m.meet(), m.wk1, bleibt)));
}

// Two stations create empty swim-offs in one event: the second does not take the
// record the first is still filling in.
TEST(Nachschwimmer, LeererNachschwimmerInArbeitIstNichtFrei) {
    test::ScriptedMessages msgs;
    Meet3 m;
    Meet zweite(m.b.ctx());
    zweite.setFolder(m.b.meetFolder());
    zweite.OeffneVeranstaltungsdateien();
    int ersterSatz = 0, zweiterSatz = 0;
    const auto anzeige = korrekturMit('D', true);
    ASSERT_TRUE(legeNachschwimmerAn(m.meet(), m.wk1, 0, [&](Korrekturvorgang& v, std::optional<Stammfelder>& st) {
        ersterSatz = int(m.swimOffs(m.wk1).count()) - 1;
        zweiterSatz = AddEntry(zweite, false, m.wk1, 0, kNullZeit, true, false, false);
        return anzeige(v, st);
    }));
    EXPECT_GT(ersterSatz, 0);
    EXPECT_NE(zweiterSatz, ersterSatz);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Dieser Nachschwimmer wurde angelegt !")));
}

TEST(Nachschwimmer, KandidatenlisteDrucken) {
    test::ScriptedMessages msgs;
    Meet3 m;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m.meet());
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&flaeche](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    ASSERT_TRUE(druckeNachschwimmerListe(auftraege, m.meet(), {}));
    EXPECT_EQ(flaeche.titel(), QStringLiteral("Disqualifikations-Liste"));
    EXPECT_TRUE(flaeche.seitenText(1).contains(QStringLiteral("nicht ordnungsgemäß abgeschlossene Meldungen")));
    EXPECT_TRUE(flaeche.seitenText(1).contains(QStringLiteral("----- Kein Eintrag -----")));

    // Seven lines, the first with a swim-off: grey bands on lines 4 to 6 only, the
    // event column of the first line struck through.
    QStringList zeilen = nachschwimmerKandidaten(m.meet());
    zeilen[0][0] = kNachschwimmerMarke;
    while (zeilen.size() < 7) zeilen << zeilen.last();
    const size_t vorher = flaeche.elemente().size();
    ASSERT_TRUE(druckeNachschwimmerListe(auftraege, m.meet(), zeilen));
    int baender = 0;
    bool gestrichen = false, kurz = false;
    for (size_t i = vorher; i < flaeche.elemente().size(); ++i) {
        const auto& e = flaeche.elemente()[i];
        if (e.art == Aufzeichnungselement::Art::Rechteck && e.fuellung && *e.fuellung == QColor(216, 216, 216)) ++baender;
        // The event column (x 100 to 250) may be squeezed letter by letter.
        if (e.art == Aufzeichnungselement::Art::Text && e.schrift.durchgestrichen) {
            EXPECT_LT(e.x, 250) << e.text.toStdString();
            gestrichen = true;
        }
        if (e.text == QStringLiteral("100 F, weibl.")) kurz = true;
    }
    EXPECT_EQ(baender, 3);
    EXPECT_TRUE(gestrichen);
    EXPECT_TRUE(kurz);
    EXPECT_TRUE(flaeche.seitenText(flaeche.seiten())
                    .contains(QStringLiteral("Durchgestrichene Einträge:     Auch als Nachschwimmer vorhanden")));
}

#include "entries/tkorrekturmeldung.h"
#include "heats/tnachschwimmeranlegen.h"
#include "tablistbox.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

TEST(Nachschwimmer, StaffelMitgliederNieAufSatzNull) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.name = QStringLiteral("4x50 m Freistil"), .staffelteilnehmer = 2});
    const int team = b.addSwimmer(club, QStringLiteral("SV Nord 1"), QString(), QStringLiteral("2010"), 'S');
    const int schwimmerin = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    b.setResult(wk, b.addEntry(wk, team), 'D');
    Meet& meet = b.meet();
    const Staffelsatz null0 = meet.eventFile<Staffelsatz>(wkdateien::Staffel, wk).read(0);
    ASSERT_TRUE(legeNachschwimmerAn(meet, wk, team, [&](Korrekturvorgang& v, std::optional<Stammfelder>&) {
        const RecordFile<Staffelsatz> stf(v.sperre.pfad(QStringLiteral("STF")));
        Staffelsatz s = stf.read(1);
        s.Name = uint16_t(schwimmerin);
        stf.write(1, s);
        return true;
    }));
    const Meldesatz n = meet.eventFile<Meldesatz>(wkdateien::MeldungN, wk).read(1);
    const auto staffel = meet.eventFile<Staffelsatz>(wkdateien::Staffel, wk);
    ASSERT_GT(int(n.StaffelAbNr), 0);
    EXPECT_EQ(int(staffel.read(n.StaffelAbNr).Name), schwimmerin);
    EXPECT_EQ(recordBytes(staffel.read(0)), recordBytes(null0));

    // A swim-off that is not created leaves no legs naming the team's placeholder.
    const qint64 vorher = staffel.count();
    msgs.answer(mrJa);  // a second swim-off of the team
    EXPECT_FALSE(legeNachschwimmerAn(meet, wk, team, [](Korrekturvorgang&, std::optional<Stammfelder>&) { return false; }));
    ASSERT_EQ(staffel.count(), vorher + 2);
    for (qint64 r = vorher; r < vorher + 2; ++r) EXPECT_EQ(int(staffel.read(r).Name), 0) << r;
}

TEST(Nachschwimmer, DialogZeigtKandidatenUndWettkampf) {
    test::ScriptedMessages msgs;
    Meet3 m;
    TKorrekturMeldung korrektur(m.meet());
    korrektur.Scalieren();
    TNachschwimmerAnlegen d(m.meet(), korrektur);
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.ListBoxDisqu->count(), 3);
    EXPECT_FALSE(d.ButtonListendruck->isEnabled());  // no print jobs given
    d.ListBoxDisqu->item(2)->setSelected(true);
    d.ListBoxDisquClick();
    EXPECT_EQ(d.WkListe->currentIndex(), 1);
    EXPECT_EQ(d.WKAngaben->toPlainText(), QStringLiteral("50 m Brust\nmännlich\nalle Jahrgänge"));
}
