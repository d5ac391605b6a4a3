#include "entries/meldungsliste.h"
#include "entries/teingabeabmeldungen.h"

#include "eintraege.h"
#include "korrekturanwenden.h"
#include "korrektursatz.h"
#include "laufsperre.h"
#include "satzrueckschrieb.h"
#include "wktitel.h"

#include "testsupport/fremdaenderungen.h"
#include "testsupport/kindprozesse.h"
#include "testsupport/meetbuilder.h"
#include "testsupport/scriptedmessages.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

struct Verein2 {
    MeetBuilder b;
    int nord = 0, sued = 0, anna = 0, berta = 0, carl = 0;
    int wk1 = 0, wk2 = 0, staffel = 0;
    int a1 = 0, b1 = 0, a2 = 0, c2 = 0, s1 = 0, relay = 0;
    Verein2() {
        nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        sued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
        b.setClubDetails(nord, QString(), QStringLiteral("Schwimmverein Nord"));
        anna = b.addSwimmer(nord, QStringLiteral("Zeller"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        berta = b.addSwimmer(nord, QStringLiteral("Adam"), QStringLiteral("Berta"), QStringLiteral("2011"), 'W');
        carl = b.addSwimmer(sued, QStringLiteral("Cramer"), QStringLiteral("Carl"), QStringLiteral("2009"), 'M');
        wk1 = b.addEvent({.alpha = QStringLiteral("1"), .abschnitt = 1});
        wk2 = b.addEvent({.alpha = QStringLiteral("2"), .abschnitt = 2});
        staffel = b.addEvent({.alpha = QStringLiteral("3"), .name = QStringLiteral(" 4x50 m Freistil"), .abschnitt = 2,
                              .staffelteilnehmer = 4});
        a1 = b.addEntry(wk1, anna);
        b1 = b.addEntry(wk1, berta);
        a2 = b.addEntry(wk2, anna);
        c2 = b.addEntry(wk2, carl);
        Namensatz r = b.meet().namenDatei().read(anna);
        r.Familienname.set(QStringLiteral("SV Nord I"));
        r.Vorname.set(QString());
        r.Geschlecht = 'S';
        r.SatzNr = uint16_t(b.meet().namenDatei().count());
        relay = int(b.meet().namenDatei().append(r));
        s1 = b.addEntry(staffel, relay);
    }
    QStringList liste(HubModus m, bool nachName = true) {
        ListenFilter f;
        f.verein = nord;
        f.sortierungNachName = nachName;
        return SetzeMeldungsliste(b.meet(), m, f);
    }
    std::vector<Meldungszeile> zeilen(HubModus m) {
        ListenFilter f;
        f.verein = nord;
        return meldungszeilen(b.meet(), m, f);
    }
};

QString teil(const QString& zeile, int k) { return zeile.section(u'\t', k - 1, k - 1); }

} // namespace

TEST(Meldungsliste, LinesAndModes) {
    ScriptedMessages msgs;
    Verein2 v;
    const QStringList alle = v.liste(HubModus::Korrektur);
    ASSERT_EQ(alle.size(), 4);
    // Sorted by name: Adam, SV Nord I, Zeller, Zeller.
    EXPECT_EQ(teil(alle[0], 1), QStringLiteral("Adam"));
    EXPECT_EQ(alle[0].count(u'\t'), 6);
    EXPECT_EQ(teil(alle[0], 4), QStringLiteral("   1"));
    EXPECT_EQ(teil(alle[0], 5), QStringLiteral("  1"));
    EXPECT_EQ(teil(alle[0], 6), QStringLiteral("001"));
    EXPECT_EQ(zeilenWettkampf(alle[0]), v.wk1);
    EXPECT_EQ(zeilenMeldung(alle[0]), v.b1);

    // By event: event order first, then name inside the event.
    const QStringList wk = v.liste(HubModus::Abmeldungen, false);
    ASSERT_EQ(wk.size(), 4);
    EXPECT_EQ(zeilenWettkampf(wk[0]), v.wk1);
    EXPECT_EQ(teil(wk[0], 1), QStringLiteral("Adam"));
    EXPECT_EQ(zeilenWettkampf(wk[3]), v.staffel);

    // Withdrawal mode lists blank statuses only; relay mode relay events only.
    v.b.setResult(v.wk1, v.a1, 'A', QStringLiteral(" 1:00,00"));
    EXPECT_EQ(v.liste(HubModus::Abmeldungen).size(), 3);
    const QStringList st = v.liste(HubModus::Staffeln);
    ASSERT_EQ(st.size(), 1);
    EXPECT_EQ(zeilenMeldung(st[0]), v.s1);
    EXPECT_TRUE(v.liste(HubModus::ENM).isEmpty());
    EXPECT_TRUE(v.liste(HubModus::Nachschwimmer).isEmpty());

    // Section filter.
    ListenFilter f;
    f.verein = v.nord;
    f.abschnitt = true;
    f.vonAbschnitt = f.bisAbschnitt = 2;
    EXPECT_EQ(SetzeMeldungsliste(v.b.meet(), HubModus::Korrektur, f).size(), 2);
}

TEST(Meldungsliste, WithdrawalsAndRejections) {
    ScriptedMessages msgs;
    Verein2 v;
    const std::vector<Meldungszeile> zeilen = v.zeilen(HubModus::Abmeldungen);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0].text, v.liste(HubModus::Abmeldungen)[0]);
    trageAbmeldungenEin(v.b.meet(), {zeilen[0], zeilen[1]});
    int notes = 0;
    for (const auto& m : msgs.shown) notes += m.text.startsWith(QStringLiteral("Die Abmeldungen wurden eingearbeitet."));
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(char(v.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, zeilen[0].wk).read(zeilen[0].nr).Status), 'Z');
    EXPECT_EQ(protokollSperre(v.b.meet(), zeilen[1].wk), 1);
    EXPECT_EQ(v.liste(HubModus::Abmeldungen).size(), 2);

    // Rejection: Ranking.Err is created when missing, the entry disappears from the list.
    QFile::remove(v.b.meet().path(kRankingErr));
    const std::vector<Meldungszeile> vorher = v.zeilen(HubModus::Abweisungen);
    ASSERT_EQ(vorher.size(), 4u);
    EXPECT_TRUE(QFileInfo::exists(v.b.meet().path(kRankingErr)));
    trageAbweisungenEin(v.b.meet(), {vorher[0]}, QStringLiteral("  zu langsam "));
    const auto rs = rankingFehlerDatei(v.b.meet()).readAll();
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(rs[0].text().size(), 130);
    EXPECT_TRUE(rs[0].text().startsWith(QStringLiteral("Schwimmverein Nord;;Adam, Berta;1;100 m Freistil;;zu langsam ")));
    EXPECT_EQ(rankingFeld(rs[0].text(), 3), QStringLiteral("Adam, Berta"));
    EXPECT_EQ(v.liste(HubModus::Abweisungen).size(), 3);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die abzuweisenden Meldungen wurden gespeichert.")));

    // Long texts are cut at 170.
    const QString lang = rankingFehlerText({QStringLiteral("A"), QString(200, u'x')});
    EXPECT_EQ(lang.size(), 170);
}

// A rejection's reason stands after the last ";" of its line of 170 characters in
// Ranking.Err: one that does not fit whole behind an entry's fields is refused before
// anything is recorded; one that fits is read back whole. Typed in the dialog, a ";"
// is refused by name.
TEST(Meldungsliste, ARejectionReasonIsStoredWholeOrRefused) {
    ScriptedMessages msgs;
    Verein2 v;
    std::vector<Meldungszeile> berta;
    for (const Meldungszeile& z : v.zeilen(HubModus::Abweisungen))
        if (z.nr == v.b1) berta.push_back(z);
    ASSERT_EQ(berta.size(), 1u);
    const int platz = 170 - int(QStringLiteral("Schwimmverein Nord;;Adam, Berta;1;100 m Freistil;;").size());
    EXPECT_FALSE(trageAbweisungenEin(v.b.meet(), berta, QString(platz + 1, u'x')));
    EXPECT_EQ(rankingFehlerDatei(v.b.meet()).count(), 0);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Der Abweisungsgrund ist zu lang !\n\nBei \"Berta Adam, WK 1\" nimmt die Liste "
                                                 "der abzuweisenden Meldungen höchstens %1 Zeichen des Grundes auf.")
                                      .arg(platz));
    const QString grund = QString(platz - 5, u'y') + QStringLiteral(" spät");
    EXPECT_TRUE(trageAbweisungenEin(v.b.meet(), berta, grund));
    const auto rs = rankingFehlerDatei(v.b.meet()).readAll();
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(rankingFeld(rs[0].text(), 7), grund);

    msgs.shown.clear();
    TEingabeAbmeldungen hub(v.b.meet(), HubModus::Abweisungen, false);
    hub.Scalieren();
    hub.show();
    hub.Abweisungsgrund->setFocus();
    QTest::keyClicks(hub.Abweisungsgrund, QStringLiteral("zu spaet; krank"));
    EXPECT_EQ(hub.Abweisungsgrund->text(), QStringLiteral("zu spaet krank"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Das Zeichen \";\" ist in diesem Feld nicht möglich !"));
}

// Station B deletes Anna's entries and enters Carl late, who gets Anna's freed slot,
// while station A's list still shows Anna's line: A's withdrawal or rejection of that
// line touches neither Carl's entry nor Ranking.Err, names Anna instead of the note,
// and the other selected line goes through.
TEST(Meldungsliste, ALineActsOnlyOnTheEntryItShowed) {
    for (const HubModus modus : {HubModus::Abmeldungen, HubModus::Abweisungen}) {
        SCOPED_TRACE(modus == HubModus::Abmeldungen ? "Abmeldungen" : "Abweisungen");
        ScriptedMessages msgs;
        Verein2 v;
        Meet& m = v.b.meet();
        rankingFehlerDatei(m);
        std::vector<Meldungszeile> gewaehlt;
        for (const Meldungszeile& z : v.zeilen(modus))
            if (z.wk == v.wk1) gewaehlt.push_back(z);  // Adam, Berta and Zeller, Anna
        ASSERT_EQ(gewaehlt.size(), 2u);
        ASSERT_EQ(gewaehlt[1].nr, v.a1);
        const std::vector<int> b = test::inKindprozessen(1, [&](int) {
            DeleteEntriesOfName(m, v.anna);
            return AddEntry(m, false, v.wk1, v.carl, QStringLiteral(" 1:10,00"), false, false, false) == v.a1 ? 0 : 1;
        });
        ASSERT_EQ(b, std::vector<int>{0});

        if (modus == HubModus::Abmeldungen) trageAbmeldungenEin(m, gewaehlt);
        else trageAbweisungenEin(m, gewaehlt, QStringLiteral("zu langsam"));

        const auto meldungen = m.eventFile<Meldesatz>(wkdateien::Meldung, v.wk1);
        EXPECT_EQ(int(meldungen.read(v.a1).Name), v.carl);
        EXPECT_EQ(char(meldungen.read(v.a1).Status), ' ');
        EXPECT_EQ(char(meldungen.read(v.b1).Status), modus == HubModus::Abmeldungen ? 'Z' : ' ');
        QStringList err;
        for (const auto& r : rankingFehlerDatei(m).readAll()) err << r.text();
        EXPECT_EQ(err.size(), modus == HubModus::Abweisungen ? 1 : 0);
        EXPECT_TRUE(err.filter(QStringLiteral("Cramer")).isEmpty());
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.shown[0].text.startsWith(test::kopfSatzInzwischenGeaendert())) << msgs.shown[0].text.toStdString();
        EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral(":\nAnna Zeller, WK 1\n\n")));
        EXPECT_FALSE(msgs.shown[0].text.contains(QStringLiteral("Berta")));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("Die Abmeldungen wurden eingearbeitet.")));
    }
}

TEST(Meldungsliste, HeatSearch) {
    MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV"), QStringLiteral("SV"));
    const int p = b.addSwimmer(club, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("2010"), 'W');
    const int wk = b.addEvent({.bahnen = 8});
    const int e = b.addEntry(wk, p);
    Meet& m = b.meet();
    auto finde = [&](int k, int mode, bool doppelt = false) {
        m.AssignEventFiles(wk);
        m.puffer().wk = m.wkTitelDatei().read(wk);
        m.puffer().wk.Doppelbelegung = doppelt;
        if (doppelt) m.puffer().wk.Bahnen = 4;
        std::vector<IndexSatz> idx(25, IndexSatz(0));
        idx[0] = uint16_t(mode);
        idx[size_t(k)] = uint16_t(e);
        m.meldeergDatei().replaceAll(idx);
        return sucheLaufplatz(m, e);
    };
    auto lp = finde(9, 0);
    EXPECT_EQ(lp.lauf, 2);
    EXPECT_EQ(lp.position, 1);
    EXPECT_EQ(lp.text, QStringLiteral("  Lauf 2  Bahn 1"));
    lp = finde(8, 0);
    EXPECT_EQ(lp.lauf, 1);
    EXPECT_EQ(lp.position, 8);
    EXPECT_EQ(finde(17, 1).text, QStringLiteral("  Lauf A  Bahn 1"));  // heat 3 of 3
    EXPECT_EQ(finde(1, 1).text, QStringLiteral("  Lauf C  Bahn 1"));
    EXPECT_EQ(finde(3, 0, true).text, QStringLiteral("  Lauf 1  Bahn 2a"));
    EXPECT_EQ(finde(4, 0, true).text, QStringLiteral("  Lauf 1  Bahn 2b"));
    // Record 0 (the mode word) is never matched.
    m.meldeergDatei().replaceAll({IndexSatz(uint16_t(e)), IndexSatz(0)});
    EXPECT_FALSE(sucheLaufplatz(m, e).gesetzt);
}

TEST(Laufsperre, ExclusiveAndReleased) {
    MeetBuilder b;
    Meet& m = b.meet();
    {
        Laufsperre a(m);
        ASSERT_TRUE(a.nimmLauf(1, 2, QByteArray("x")));
        EXPECT_EQ(a.name(), QStringLiteral("W001L002"));
        Laufsperre zweite(m);
        EXPECT_FALSE(zweite.nimmLauf(1, 2));
        // Another workstation's spelling counts too.
        QFile f(m.path(QStringLiteral("TEMP/w000l001.stf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        ASSERT_TRUE(zweite.nimmFrei());
        EXPECT_EQ(zweite.name(), QStringLiteral("W000L002"));
        QFile oad(zweite.pfad(QStringLiteral("OAD")));
        ASSERT_TRUE(oad.open(QIODevice::WriteOnly));
        oad.close();
    }
    EXPECT_FALSE(QFileInfo::exists(m.path(QStringLiteral("TEMP/W001L002.STF"))));
    EXPECT_FALSE(QFileInfo::exists(m.path(QStringLiteral("TEMP/W000L002.STF"))));
    EXPECT_FALSE(QFileInfo::exists(m.path(QStringLiteral("TEMP/W000L002.OAD"))));
    EXPECT_TRUE(QFileInfo::exists(m.path(QStringLiteral("TEMP/w000l001.stf"))));
}

TEST(KorrigiereMeldung, LockedHeatWritesNothing) {
    ScriptedMessages msgs;
    Verein2 v;
    v.b.setLane(v.wk1, 1, 3, v.a1);
    Laufsperre zeiten(v.b.meet());
    ASSERT_TRUE(zeiten.nimmLauf(v.wk1, 1));
    Meldesatz m = v.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, v.wk1).read(v.a1);
    m.Endzeit.set(QStringLiteral("  :  ,  "));
    v.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, v.wk1).write(v.a1, m);
    bool gezeigt = false;
    const QString zeile = QStringLiteral("Zeller\tAnna\t2010\t   1\t  1\t001\t") + QString::number(v.a1);
    EXPECT_FALSE(KorrigiereMeldung(v.b.meet(), HubModus::Korrektur, zeile, [&](Korrekturvorgang&, std::optional<Stammfelder>&) {
        gezeigt = true;
        return true;
    }));
    EXPECT_FALSE(gezeigt);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Diese Meldung wird von einem anderen Anwender benutzt !")));
    EXPECT_EQ(v.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, v.wk1).read(v.a1).Endzeit.text(), QStringLiteral("  :  ,  "));
}

namespace {

// A saving category on the relay event; the hub line of SV Nord's relay entry.
QString staffelMitPunkten(Verein2& v) {
    Meet& m = v.b.meet();
    Wertungskonservensatz t = m.wertungDatei().read(0);
    t.PunkteSpeichern = true;
    m.wertungDatei().write(0, t);
    return QStringLiteral("SV Nord I\t\t2010\t   3\t  2\t003\t") + QString::number(v.s1);
}

} // namespace

TEST(KorrigiereMeldung, ApplyTextLegsPointsAndRollback) {
    ScriptedMessages msgs;
    Verein2 v;
    Meet& m = v.b.meet();
    const QString zeile = staffelMitPunkten(v);
    // Legs lost: StaffelAbNr 0 in a relay event.
    m.AssignEventFiles(v.staffel);
    Meldesatz e = m.meldungDatei().read(v.s1);
    e.StaffelAbNr = 0;
    e.Endzeit.set(QStringLiteral("  :  ,  "));
    m.meldungDatei().write(v.s1, e);
    const qint64 beineVorher = m.staffelDatei().count();

    auto korrektur = [&](Korrekturvorgang& vg, std::optional<Stammfelder>& stamm) {
        Korrektursatz k = RecordFile<Korrektursatz>(vg.sperre.pfad(QStringLiteral("OAD"))).read(0);
        EXPECT_TRUE(vg.titel.startsWith(QStringLiteral("Korrektur der Meldung    ( WK    3    \"4x50 m Freistil\"  )")))
            << vg.titel.toStdString();
        k.TextAngaben = int16_t(-1);
        k.Text.Zeile[0].set(QStringLiteral("Wechsel zu früh"));
        k.Wertung[0].Punkte = double(k.Wertung[0].Punkte) + 2.5;
        RecordFile<Korrektursatz>(vg.sperre.pfad(QStringLiteral("OAD"))).replaceAll({k});
        const RecordFile<Staffelsatz> stf(vg.sperre.pfad(QStringLiteral("STF")));
        EXPECT_EQ(stf.count(), 5);
        Staffelsatz s = stf.read(4);
        s.Name = uint16_t(v.anna);
        stf.write(4, s);
        stamm = Stammfelder{QStringLiteral(" 2:22,22"), false, true, false};
        return true;
    };

    // A failing write of the club record puts everything back.
    korrekturSchreibPruefung() = [&](const QString& pfad) {
        if (pfad.endsWith(QStringLiteral("Vereine.Dat"), Qt::CaseInsensitive)) throw MeetIoError(pfad, QStringLiteral("Test"));
    };
    const QByteArray meldungVorher = m.meldungDatei().readRaw(v.s1);
    const qint64 texteVorher = m.meldtextDatei().count();
    EXPECT_FALSE(KorrigiereMeldung(m, HubModus::Korrektur, zeile, korrektur));
    korrekturSchreibPruefung() = nullptr;
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Korrektur wurde nicht gespeichert.")));
    Meldesatz zurueck = m.meldungDatei().read(v.s1);
    EXPECT_EQ(zurueck.Endzeit.text(), QStringLiteral(" 0:00,00"));  // the empty time stays mended
    zurueck.Endzeit.set(QStringLiteral("  :  ,  "));
    EXPECT_EQ(recordBytes(zurueck), meldungVorher);
    EXPECT_EQ(m.meldtextDatei().count(), texteVorher);
    EXPECT_EQ(m.staffelDatei().count(), beineVorher);
    EXPECT_EQ(double(m.vereineDatei().read(v.nord).Speicher[size_t(v.staffel - 1)]), 0.0);
    EXPECT_FALSE(QFileInfo::exists(m.path(QStringLiteral("TEMP/W000L001.STF"))));
    EXPECT_FALSE(QFileInfo::exists(m.path(QStringLiteral("TEMP/W000L001.OAD"))));

    // Now for real.
    msgs.shown.clear();
    ASSERT_TRUE(KorrigiereMeldung(m, HubModus::Korrektur, zeile, korrektur));
    const Meldesatz neu = m.meldungDatei().read(v.s1);
    EXPECT_EQ(neu.Meldezeit.text(), QStringLiteral(" 2:22,22"));
    EXPECT_TRUE(neu.keinePunkte);
    EXPECT_EQ(int(neu.TextAngaben), int(texteVorher));
    EXPECT_EQ(m.meldtextDatei().read(neu.TextAngaben).Zeile[0].text(), QStringLiteral("Wechsel zu früh"));
    EXPECT_EQ(int(neu.StaffelAbNr), int(beineVorher));
    EXPECT_EQ(m.staffelDatei().count(), beineVorher + 4);
    EXPECT_EQ(int(m.staffelDatei().read(neu.StaffelAbNr + 3).Name), v.anna);
    EXPECT_DOUBLE_EQ(double(m.vereineDatei().read(v.nord).Speicher[size_t(v.staffel - 1)]), 2.5);
    int notes = 0;
    for (const auto& s : msgs.shown) notes += s.text.startsWith(QStringLiteral("Die vorgenommenen Punkte-Änderungen"));
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(protokollSperre(m, v.staffel), 1);
}

// While the correction dialog is open another station ticks a compulsory-time proof
// and sets "no entry fee": the corrected time is written beside them. A status another
// station set meanwhile is not overwritten by the correction's status.
TEST(KorrigiereMeldung, WritesOnlyOverWhatTheDialogRead) {
    ScriptedMessages msgs;
    Verein2 v;
    Meet& m = v.b.meet();
    const QString zeile = QStringLiteral("Zeller\tAnna\t2010\t   1\t  1\t001\t") + QString::number(v.a1);
    const auto datei = [&] { return m.eventFile<Meldesatz>(wkdateien::Meldung, v.wk1); };
    const auto andererPlatz = [&](const std::function<void(Meldesatz&)>& aendere) {
        Meldesatz x = datei().read(v.a1);
        aendere(x);
        datei().write(v.a1, x);
    };
    ASSERT_TRUE(KorrigiereMeldung(m, HubModus::Korrektur, zeile, [&](Korrekturvorgang& vg, std::optional<Stammfelder>&) {
        Korrektursatz k = RecordFile<Korrektursatz>(vg.sperre.pfad(QStringLiteral("OAD"))).read(0);
        k.Endzeit.set(QStringLiteral(" 1:11,11"));
        k.Status = 'A';
        RecordFile<Korrektursatz>(vg.sperre.pfad(QStringLiteral("OAD"))).replaceAll({k});
        andererPlatz([](Meldesatz& x) {
            x.Wertung[0].Nachweis = 1u;
            x.keinMeldegeld = true;
        });
        return true;
    }));
    Meldesatz jetzt = datei().read(v.a1);
    EXPECT_EQ(jetzt.Endzeit.text(), QStringLiteral(" 1:11,11"));
    EXPECT_EQ(int(jetzt.Wertung[0].Nachweis), 1);
    EXPECT_TRUE(jetzt.keinMeldegeld);

    msgs.shown.clear();
    EXPECT_FALSE(KorrigiereMeldung(m, HubModus::Korrektur, zeile, [&](Korrekturvorgang& vg, std::optional<Stammfelder>&) {
        Korrektursatz k = RecordFile<Korrektursatz>(vg.sperre.pfad(QStringLiteral("OAD"))).read(0);
        k.Status = 'D';
        RecordFile<Korrektursatz>(vg.sperre.pfad(QStringLiteral("OAD"))).replaceAll({k});
        andererPlatz([](Meldesatz& x) { x.Status = 'Z'; });
        return true;
    }));
    EXPECT_EQ(char(datei().read(v.a1).Status), 'Z');
    // The refusal says whose correction was not saved.
    EXPECT_TRUE(msgs.anyContains(test::kopfSatzInzwischenGeaendert() + QStringLiteral("Nicht gespeichert: Anna Zeller, WK 1")));
}

// Another station saves the club's address while the correction writes its entry: the
// club's points of the event go over the club as the correction read it, only that
// field, so the address stays.
// The used categories of an event may have a gap: a saving category behind it still
// takes its points into the club's result.
TEST(KorrigiereMeldung, ClubPointsOfASavingCategoryBehindAnUnusedOne) {
    ScriptedMessages msgs;
    Verein2 v;
    Meet& m = v.b.meet();
    const int speichert = v.b.addTemplate([](Wertungskonservensatz& t) { t.PunkteSpeichern = true; });
    v.b.setCategory(v.staffel, 3, speichert);  // slot 1 used (not saving), slot 2 unused
    const QString zeile = QStringLiteral("SV Nord I\t\t2010\t   3\t  2\t003\t") + QString::number(v.s1);
    ASSERT_TRUE(KorrigiereMeldung(m, HubModus::Korrektur, zeile, [](Korrekturvorgang& vg, std::optional<Stammfelder>&) {
        const RecordFile<Korrektursatz> oad(vg.sperre.pfad(QStringLiteral("OAD")));
        Korrektursatz k = oad.read(0);
        k.Wertung[2].Punkte = double(k.Wertung[2].Punkte) + 4.0;
        oad.replaceAll({k});
        return true;
    }));
    EXPECT_DOUBLE_EQ(double(m.vereineDatei().read(v.nord).Speicher[size_t(v.staffel - 1)]), 4.0);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die vorgenommenen Punkte-Änderungen")));
}

TEST(KorrigiereMeldung, ClubPointsKeepTheAddressAnotherStationSavedMeanwhile) {
    ScriptedMessages msgs;
    Verein2 v;
    Meet& m = v.b.meet();
    const QString zeile = staffelMitPunkten(v);
    bool anderswo = false;
    korrekturSchreibPruefung() = [&](const QString&) {
        if (anderswo) return;
        anderswo = true;
        EXPECT_EQ(test::inKindprozessen(1, [&](int) {
                      Vereinssatz c = m.vereineDatei().read(v.nord);
                      c.Ort.set(QStringLiteral("Kiel"));
                      m.vereineDatei().write(v.nord, c);
                      return 0;
                  }),
                  std::vector<int>{0});
    };
    const bool ok = KorrigiereMeldung(m, HubModus::Korrektur, zeile, [&](Korrekturvorgang& vg, std::optional<Stammfelder>&) {
        const RecordFile<Korrektursatz> oad(vg.sperre.pfad(QStringLiteral("OAD")));
        Korrektursatz k = oad.read(0);
        k.Wertung[0].Punkte = double(k.Wertung[0].Punkte) + 2.5;
        oad.replaceAll({k});
        return true;
    });
    korrekturSchreibPruefung() = nullptr;
    ASSERT_TRUE(ok);
    ASSERT_TRUE(anderswo);
    const Vereinssatz c = m.vereineDatei().read(v.nord);
    EXPECT_EQ(c.Ort.text(), QStringLiteral("Kiel"));
    EXPECT_DOUBLE_EQ(double(c.Speicher[size_t(v.staffel - 1)]), 2.5);
}

// The correction shows the entry's remark; another station changes the remark while
// the dialog is open. Only the lines this user changed are written, over the lines as
// shown: the other station's line stays beside this user's status or line, and the
// same line changed at both stations refuses the correction (nothing written).
TEST(KorrigiereMeldung, TheRemarkIsWrittenOnlyWhereTheUserChangedIt) {
    struct Fall {
        const char* name;
        int meineZeile;  // -1: only the status changed here
        bool geschrieben;
        const char* zeile0;
        const char* zeile1;
    };
    for (const Fall& f : {Fall{"status only", -1, true, "von B", "zwei"}, Fall{"other line", 1, true, "von B", "von A"},
                          Fall{"same line", 0, false, "von B", "zwei"}}) {
        SCOPED_TRACE(f.name);
        ScriptedMessages msgs;
        Verein2 v;
        Meet& m = v.b.meet();
        const auto datei = [&] { return m.eventFile<Meldesatz>(wkdateien::Meldung, v.wk1); };
        m.AssignEventFiles(v.wk1);
        Meldetextsatz t = meldetextVorlage();
        t.Zeile[0].set(QStringLiteral("eins"));
        t.Zeile[1].set(QStringLiteral("zwei"));
        const int nr = int(m.meldtextDatei().append(t));
        Meldesatz a = datei().read(v.a1);
        a.TextAngaben = uint16_t(nr);
        datei().write(v.a1, a);
        const QString zeile = QStringLiteral("Zeller\tAnna\t2010\t   1\t  1\t001\t") + QString::number(v.a1);
        const bool ok = KorrigiereMeldung(m, HubModus::Korrektur, zeile, [&](Korrekturvorgang& vg, std::optional<Stammfelder>&) {
            const RecordFile<Korrektursatz> oad(vg.sperre.pfad(QStringLiteral("OAD")));
            Korrektursatz k = oad.read(0);
            k.Status = 'N';
            if (f.meineZeile >= 0) k.Text.Zeile[size_t(f.meineZeile)].set(QStringLiteral("von A"));
            oad.replaceAll({k});
            EXPECT_EQ(test::inKindprozessen(1, [&](int) {
                          Meldetextsatz b = m.meldtextDatei().read(nr);
                          b.Zeile[0].set(QStringLiteral("von B"));
                          m.meldtextDatei().write(nr, b);
                          return 0;
                      }),
                      std::vector<int>{0});
            return true;
        });
        EXPECT_EQ(ok, f.geschrieben);
        const Meldetextsatz jetzt = m.meldtextDatei().read(nr);
        EXPECT_EQ(jetzt.Zeile[0].text(), QString::fromUtf8(f.zeile0));
        EXPECT_EQ(jetzt.Zeile[1].text(), QString::fromUtf8(f.zeile1));
        EXPECT_EQ(char(datei().read(v.a1).Status), f.geschrieben ? 'N' : ' ');
        EXPECT_EQ(msgs.anyContains(test::kopfSatzInzwischenGeaendert() +
                                   QStringLiteral("Nicht gespeichert: Bemerkung von Anna Zeller, WK 1")),
                  !f.geschrieben);
    }
}

// A correction naming a remark beyond Meldtext.NNN (a file cut short) ends with that
// file's error and writes nothing; it never adds the record without the lock.
TEST(KorrigiereMeldung, ARemarkBeyondItsFileIsTheFileErrorNotANewRecord) {
    ScriptedMessages msgs;
    Verein2 v;
    Meet& m = v.b.meet();
    m.AssignEventFiles(v.wk1);
    m.puffer().wk = m.wkTitelDatei().read(v.wk1);
    const auto texte = m.meldtextDatei();
    const qint64 anzahl = texte.count();
    const QByteArray meldungVorher = m.meldungDatei().readRaw(v.a1);
    KorrekturErgebnis e;
    e.vorher = korrektursatzAus(m.meldungDatei().read(v.a1), meldetextVorlage());
    e.nachher = e.vorher;
    e.nachher.TextAngaben = int16_t(anzahl);
    e.nachher.Text.Zeile[0].set(QStringLiteral("Frühstart"));
    EXPECT_FALSE(wendeKorrekturAn(m, v.wk1, e));
    EXPECT_EQ(texte.count(), anzahl);
    EXPECT_EQ(m.meldungDatei().readRaw(v.a1), meldungVorher);
    EXPECT_TRUE(msgs.anyContains(QFileInfo(texte.path()).fileName())) << texte.path().toStdString();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Korrektur wurde nicht gespeichert.")));
}

TEST(KorrigiereMeldung, RelayYearGetsItsOwnNameRecord) {
    Verein2 v;
    Meet& m = v.b.meet();
    Laufsperre s(m);
    ASSERT_TRUE(s.nimmFrei());
    Korrektursatz k{};
    k.Name = uint16_t(v.relay);
    RecordFile<Korrektursatz>(s.pfad(QStringLiteral("OAD"))).replaceAll({k});
    const qint64 vorher = m.namenDatei().count();
    const int neu = PasseStaffelJahrgangAn(m, s.pfad(QStringLiteral("OAD")), QStringLiteral("1990"));
    EXPECT_EQ(neu, int(vorher));
    EXPECT_EQ(m.namenDatei().read(neu).Jahrgang.text(), QStringLiteral("1990"));
    EXPECT_EQ(int(RecordFile<Korrektursatz>(s.pfad(QStringLiteral("OAD"))).read(0).Name), neu);
    // The same year again finds that record.
    EXPECT_EQ(PasseStaffelJahrgangAn(m, s.pfad(QStringLiteral("OAD")), QStringLiteral("1990")), neu);
    EXPECT_EQ(m.namenDatei().count(), vorher + 1);
}

namespace {

// The relay entry of SV Nord with its line in the entry list and its files, as the
// relay corrections below take it.
struct Staffelkorrektur {
    Verein2 v;
    Meet& m = v.b.meet();
    QString zeile = QStringLiteral("SV Nord I\t\t2010\t   3\t  2\t003\t") + QString::number(v.s1);
    RecordFile<Meldesatz> meldungen = m.eventFile<Meldesatz>(wkdateien::Meldung, v.staffel);
    RecordFile<Staffelsatz> staffel = m.eventFile<Staffelsatz>(wkdateien::Staffel, v.staffel);
    qint64 ab = meldungen.read(v.s1).StaffelAbNr;
};

} // namespace

// While the relay members are being chosen another station saves into the team's legs:
// a time it gave leg 1 stays beside the swimmer chosen here for leg 2; where it put
// another swimmer into leg 2 itself, nothing of the correction is written and the user
// is told.
TEST(KorrigiereMeldung, RelayMembersGoOnlyOverTheLegsAsRead) {
    struct Fall {
        const char* name;
        int leg; // 0-based leg the other station changes
        std::function<void(Staffelsatz&, int person)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"time of leg 1", 0, [](Staffelsatz& s, int) { s.Zeiten[0].set(QStringLiteral(" 0:29,00")); }, false},
        {"another swimmer in leg 2", 1, [](Staffelsatz& s, int person) { s.Name = uint16_t(person); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ScriptedMessages msgs;
        Staffelkorrektur sk;
        auto& [v, m, zeile, meldungen, staffel, ab] = sk;
        ASSERT_GT(ab, 0);
        QByteArray meldungVorher, beineVorher;
        const bool ok = KorrigiereMeldung(m, HubModus::Staffeln, zeile, [&](Korrekturvorgang& vg, std::optional<Stammfelder>&) {
            // The members dialog's choice, as it leaves it in the working copy.
            const RecordFile<Staffelsatz> stf(vg.sperre.pfad(QStringLiteral("STF")));
            Staffelsatz s = stf.read(2);
            s.Name = uint16_t(v.berta);
            stf.write(2, s);
            Staffelsatz anders = staffel.read(ab + f.leg);
            f.andererPlatz(anders, v.carl);
            staffel.write(ab + f.leg, anders);
            meldungVorher = meldungen.readRaw(v.s1);
            beineVorher = RecordFile<Staffelsatz>::join(staffel.readAll());
            return true;
        });
        if (f.abgewiesen) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(meldungen.readRaw(v.s1), meldungVorher);
            EXPECT_EQ(RecordFile<Staffelsatz>::join(staffel.readAll()), beineVorher);
            EXPECT_TRUE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
            continue;
        }
        EXPECT_TRUE(ok);
        EXPECT_EQ(int(staffel.read(ab + 1).Name), v.berta);
        EXPECT_EQ(staffel.read(ab).Zeiten[0].text(), QStringLiteral(" 0:29,00"));
        EXPECT_FALSE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
    }
}

// The relay members are saved, then another station changes the final time the
// correction changes too and puts a swimmer into leg 3, which this correction did not
// touch: the correction is refused and its own leg is taken back, but the other
// station's swimmer in leg 3 stays.
TEST(KorrigiereMeldung, ARefusedCorrectionTakesBackOnlyItsOwnLegs) {
    ScriptedMessages msgs;
    Staffelkorrektur sk;
    auto& [v, m, zeile, meldungen, staffel, ab] = sk;
    ASSERT_GT(ab, 0);
    const Staffelsatz zweiterVorher = staffel.read(ab + 1);
    bool anderswo = false;
    korrekturSchreibPruefung() = [&](const QString& pfad) {
        // Between the legs' write and the entry's.
        if (anderswo || QFileInfo(pfad).fileName().compare(QStringLiteral("Meldung.003"), Qt::CaseInsensitive) != 0) return;
        anderswo = true;
        EXPECT_EQ(test::inKindprozessen(1, [&](int) {
                      test::aendereFremd(staffel, ab + 2, [&](Staffelsatz& s) { s.Name = uint16_t(v.carl); });
                      test::aendereFremd(meldungen, v.s1, [](Meldesatz& e) { e.Endzeit.set(QStringLiteral(" 2:59,99")); });
                      return 0;
                  }),
                  std::vector<int>{0});
    };
    const bool ok = KorrigiereMeldung(m, HubModus::Korrektur, zeile, [&](Korrekturvorgang& vg, std::optional<Stammfelder>&) {
        const RecordFile<Korrektursatz> oad(vg.sperre.pfad(QStringLiteral("OAD")));
        Korrektursatz k = oad.read(0);
        k.Endzeit.set(QStringLiteral(" 2:22,22"));
        oad.replaceAll({k});
        const RecordFile<Staffelsatz> stf(vg.sperre.pfad(QStringLiteral("STF")));
        Staffelsatz s = stf.read(2);
        s.Name = uint16_t(v.berta);
        stf.write(2, s);
        return true;
    });
    korrekturSchreibPruefung() = nullptr;
    ASSERT_TRUE(anderswo);
    EXPECT_FALSE(ok);
    EXPECT_EQ(meldungen.read(v.s1).Endzeit.text(), QStringLiteral(" 2:59,99"));
    EXPECT_EQ(recordBytes(staffel.read(ab + 1)), recordBytes(zweiterVorher));
    EXPECT_EQ(int(staffel.read(ab + 2).Name), v.carl);
    EXPECT_TRUE(msgs.anyContains(test::kopfSatzInzwischenGeaendert() + QStringLiteral("Nicht gespeichert: SV Nord I")));
}
