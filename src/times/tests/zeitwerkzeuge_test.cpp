#include "times/korrekturergebnisse.h"
#include "times/laufoffset.h"
#include "times/laufuebersicht.h"
#include "times/nachschwimmer.h"
#include "events/twkauswahldialog.h"
#include "widgettest.h"
#include "times/rundenpruefung.h"
#include "times/zeentscheid.h"

#include "heats/protokollsortierung.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "fremdaenderungen.h"
#include "print/druckauftrag.h"
#include "print/druckflaeche.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "wktitel.h"

#include <QDir>
#include <functional>
#include <QFile>
#include <QListWidget>
#include <QThread>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

Angabensatz bahn(char status, const QString& endzeit, int ze = 0) {
    Angabensatz a{};
    a.Status = status;
    a.Endzeit.set(endzeit);
    a.ZE = uint8_t(ze);
    for (auto& z : a.ZZeit) z.set(kLeereZeit);
    return a;
}

QStringList labels(int n) {
    QStringList l;
    for (int i = 1; i <= n; ++i) l << QString::number(i);
    return l;
}

} // namespace

// ------------------------------------------------------------ finish-judge decision

TEST(ZeEntscheidung, HundredthsAreCutAndTextsHaveTwoMinutePlaces) {
    EXPECT_EQ(zeitInHundertstel(QStringLiteral(" 1:00,01")), 6001);
    EXPECT_EQ(zeitInHundertstel(QStringLiteral(" 0:00,00")), 0);
    EXPECT_EQ(zeitInHundertstel(QStringLiteral("12:34,56")), 12 * 6000 + 3456);
    EXPECT_EQ(hundertstelAlsZeit(5999), QStringLiteral(" 0:59,99"));
    EXPECT_EQ(hundertstelAlsZeit(6001), QStringLiteral(" 1:00,01"));
}

TEST(ZeEntscheidung, ConsentIsAskedAboveTwentyHundredthsOnly) {
    struct Fall {
        QString a, b;
        bool frage;
        int antwort;
        bool gemittelt;
        QString mittel;
    };
    const std::vector<Fall> faelle{
        {QStringLiteral(" 1:00,00"), QStringLiteral(" 1:00,20"), false, 0, true, QStringLiteral(" 1:00,10")},
        {QStringLiteral(" 1:00,00"), QStringLiteral(" 1:00,21"), true, mrJa, true, QStringLiteral(" 1:00,10")},
        {QStringLiteral(" 1:00,00"), QStringLiteral(" 1:00,21"), true, mrIgnorieren, true, QStringLiteral(" 1:00,10")},
        {QStringLiteral(" 1:00,00"), QStringLiteral(" 1:00,21"), true, mrNein, false, QString()},
        {QStringLiteral(" 1:00,01"), QStringLiteral(" 1:00,02"), false, 0, true, QStringLiteral(" 1:00,01")},
        // A chosen lane without a final time is refused before any question: a "Ja"
        // would have put 0:30,00 into both lanes.
        {QStringLiteral(" 0:00,00"), QStringLiteral(" 1:00,00"), false, mrJa, false, QString()},
    };
    for (const Fall& f : faelle) {
        ScriptedMessages msgs;
        if (f.antwort) msgs.answer(f.antwort);
        ZeEntscheidung m;
        std::vector<Angabensatz> a{bahn('A', f.a), bahn('A', f.b), bahn(' ', kLeereZeit)};
        m.fuelle(a, labels(3), 8);
        m.waehle(0);
        m.waehle(1);
        m.waehle(2);  // not swum: hidden, never chosen
        EXPECT_EQ(m.anzahlGewaehlt(), 2);
        EXPECT_EQ(m.mitteln(), f.gemittelt) << f.a.toStdString() << f.b.toStdString();
        EXPECT_EQ(msgs.anyContains(QStringLiteral("Liegt die Zustimmung")), f.frage);
        EXPECT_EQ(msgs.anyContains(QStringLiteral("Bitte drucken Sie einen Beleg")), f.antwort == mrIgnorieren);
        EXPECT_EQ(msgs.anyContains(QStringLiteral("nicht möglich")), f.frage && !f.gemittelt);
        EXPECT_EQ(msgs.anyContains(QStringLiteral("Bahn 1: ohne Endzeit")), f.a == kLeereZeit);
        if (f.gemittelt) {
            EXPECT_EQ(m.zeilen()[0].endzeit, f.mittel);
            EXPECT_EQ(m.zeilen()[1].zustand, ZeZeile::Zustand::Gemittelt);
            m.waehle(0);  // an averaged row can no longer be chosen
            EXPECT_EQ(m.anzahlGewaehlt(), 0);
        } else {
            EXPECT_EQ(m.zeilen()[0].endzeit, f.a);
            EXPECT_EQ(m.anzahlGewaehlt(), 2);
        }
    }
}

TEST(ZeEntscheidung, ThreeLanesMeanIsCutAndMarksOrderEqualTimes) {
    ScriptedMessages msgs;
    ZeEntscheidung m;
    std::vector<Angabensatz> a{bahn('A', QStringLiteral(" 0:59,99")), bahn('A', QStringLiteral(" 1:00,00")),
                               bahn('D', QStringLiteral(" 1:00,00")), bahn('A', QStringLiteral(" 0:58,00"))};
    m.fuelle(a, labels(4), 8);
    for (int r : {0, 1, 2}) m.waehle(r);
    ASSERT_TRUE(m.mitteln());
    for (int r : {0, 1, 2}) EXPECT_EQ(m.zeilen()[size_t(r)].endzeit, QStringLiteral(" 0:59,99"));
    EXPECT_EQ(m.neuerEinlauf(), QStringLiteral("4   1/2/3   "));
    m.zeilen()[0].ze = 2;
    m.zeilen()[1].ze = 1;
    EXPECT_EQ(m.neuerEinlauf(), QStringLiteral("4   3   2   1   "));
}

TEST(ZeEntscheidung, WriteBackGoesIntoLanesAndTheLastLegOfEachRelayRow) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const QString sperre = b.meet().path(QStringLiteral("TEMP/W001L001.STF"));
    const RecordFile<Staffelsatz> datei(sperre);
    std::vector<Staffelsatz> legs(13);
    for (size_t i = 0; i < legs.size(); ++i) {
        legs[i].SatzNr = uint16_t(i);
        for (auto& z : legs[i].Zeiten) z.set(kLeereZeit);
    }
    datei.replaceAll(legs);
    std::vector<Angabensatz> a{bahn('A', QStringLiteral(" 2:00,00")), bahn('A', QStringLiteral(" 2:00,10")),
                               bahn('k', QStringLiteral(" 2:01,00"))};
    ZeEntscheidung m;
    m.fuelle(a, labels(3), 8);
    m.waehle(0);
    m.waehle(1);
    ASSERT_TRUE(m.mitteln());
    m.zeilen()[2].ze = 3;
    m.schreibeZurueck(Schreibrecht::fuerTests(), a, sperre, 4, 2);
    EXPECT_EQ(a[0].Endzeit.text(), QStringLiteral(" 2:00,05"));
    EXPECT_EQ(a[2].ZE, 3);
    const std::vector<Staffelsatz> nachher = datei.readAll();
    for (size_t i = 0; i < nachher.size(); ++i) {
        const QString slot3 = nachher[i].Zeiten[2].text();
        if (i == 4 || i == 8) EXPECT_EQ(slot3, QStringLiteral(" 2:00,05")) << i;
        else if (i == 12) EXPECT_EQ(slot3, QStringLiteral(" 2:01,00"));
        else EXPECT_EQ(slot3, kLeereZeit) << i;
        EXPECT_EQ(nachher[i].Zeiten[1].text(), kLeereZeit);
    }
}

TEST(ZeEntscheidung, ReceiptShowsBeforeAndAfterWithSignatures) {
    MeetBuilder b;
    ScriptedMessages msgs;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(b.meet());
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&flaeche](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    std::vector<Angabensatz> a{bahn('A', QStringLiteral(" 1:00,00")), bahn('A', QStringLiteral(" 1:00,04")),
                               bahn('A', QStringLiteral(" 0:59,00"), 0)};
    ZeEntscheidung m;
    m.fuelle(a, labels(3), 8);
    m.waehle(0);
    m.waehle(1);
    ASSERT_TRUE(m.mitteln());
    m.zeilen()[2].ze = 1;
    ASSERT_TRUE(m.druckeBeleg(auftraege, a, QStringLiteral("  7"), QStringLiteral("2")));
    EXPECT_EQ(flaeche.titel(), QStringLiteral("ZE-Entscheidung"));
    const QString seite = flaeche.seitenText(1);
    EXPECT_TRUE(seite.contains(QStringLiteral("ZE-Entscheidung          WK: 7          Lauf: 2")));
    QStringList texte;
    for (const auto& e : flaeche.texte(1)) texte << e.text;
    EXPECT_TRUE(texte.contains(QStringLiteral("vor dem ZE-Entscheid")));
    EXPECT_TRUE(texte.contains(QStringLiteral("nach dem ZE-Entscheid")));
    EXPECT_TRUE(texte.contains(QStringLiteral(" 1:00,04")));                  // before: the stored time
    EXPECT_TRUE(texte.contains(QStringLiteral(" 1:00,02   ")));               // after, mark 0 prints no "ZE"
    EXPECT_TRUE(texte.contains(QStringLiteral(" 0:59,00   ZE 1")));
    EXPECT_TRUE(texte.contains(QStringLiteral("(Unterschrift Schiedsrichter)")));
    EXPECT_TRUE(texte.contains(QStringLiteral("(Unterschrift Auswerter)")));
    int balken = 0;
    for (const auto& e : flaeche.elemente())
        if (e.art == Aufzeichnungselement::Art::Rechteck && e.fuellung && *e.fuellung == QColor(255, 231, 0)) ++balken;
    EXPECT_EQ(balken, 2);
}

// ------------------------------------------------------------ lap check and diagnosis

namespace {

WkTitelSatz wkMit(const QString& name, int splits, int staffel = 0) {
    WkTitelSatz w{};
    w.Name.set(name);
    w.Zwischenzeiten = uint8_t(splits);
    w.Staffelteilnehmer = uint8_t(staffel);
    return w;
}

RundenBahn einzel(const QString& label, std::initializer_list<QString> splits, const QString& endzeit, char status = 'A') {
    RundenBahn b;
    b.label = label;
    b.status = status;
    for (auto& z : b.zwischenzeiten) z = kLeereZeit;
    int i = 0;
    for (const QString& s : splits) b.zwischenzeiten[size_t(i++)] = s;
    b.endzeit = endzeit;
    return b;
}

} // namespace

TEST(Rundenpruefung, LapsAreComparedWithTheLapBefore) {
    const WkTitelSatz wk = wkMit(QStringLiteral("100 m Freistil"), 2);
    const auto gut = einzel(QStringLiteral("3"), {QStringLiteral(" 0:30,00"), QStringLiteral(" 1:05,00")}, QStringLiteral(" 1:45,00"));
    const auto schlecht = einzel(QStringLiteral("4"), {QStringLiteral(" 0:30,00"), QStringLiteral(" 1:05,00")}, QStringLiteral(" 1:50,00"));
    const Rundenergebnis e = pruefeGleichmaessigkeit(wk, 25, {gut, schlecht});
    ASSERT_TRUE(e.geprueft);
    EXPECT_EQ(e.abweichend, QStringList{QStringLiteral("4")});
    EXPECT_TRUE(e.fehlend.isEmpty());
    ASSERT_EQ(e.tabelle.spalten.size(), 1u);
    EXPECT_EQ(e.tabelle.koepfe.at(0), QStringLiteral("            Bahn 4"));
    EXPECT_EQ(e.tabelle.titel, (QStringList{QStringLiteral("  Zwischenzeit 1"), QStringLiteral("  Zwischenzeit 2"),
                                             QStringLiteral("  Endzeit")}));
    EXPECT_EQ(e.tabelle.spalten[0].at(0), QStringLiteral("     0:30,00    (0:30,00)"));
    EXPECT_EQ(e.tabelle.spalten[0].at(1), QStringLiteral("     1:05,00    (0:35,00)"));
    EXPECT_EQ(e.tabelle.spalten[0].at(2), QStringLiteral("     1:50,00    (0:45,00)"));
    const auto marken = diagnoseMarken(e.tabelle, 25);
    ASSERT_EQ(marken.size(), 1u);
    EXPECT_EQ(marken[0], std::make_pair(1, 3));
}

TEST(Rundenpruefung, MissingTimesMedleyAndStatusRules) {
    const WkTitelSatz wk = wkMit(QStringLiteral("100 m Brust"), 3);
    // Second split missing: estimated from the first lap, nothing judged.
    const auto zweite = einzel(QStringLiteral("1"), {QStringLiteral(" 0:30,00"), kLeereZeit, QStringLiteral(" 1:30,00")},
                               QStringLiteral(" 2:00,00"));
    // First split missing: the lane is named once.
    const auto erste = einzel(QStringLiteral("2"), {kLeereZeit, kLeereZeit, QStringLiteral(" 1:30,00")}, QStringLiteral(" 2:00,00"));
    const auto nichtGeschwommen = einzel(QStringLiteral("3"), {kLeereZeit}, kLeereZeit, 'N');
    const Rundenergebnis e = pruefeGleichmaessigkeit(wk, 25, {zweite, erste, nichtGeschwommen});
    EXPECT_TRUE(e.abweichend.isEmpty());
    EXPECT_EQ(e.fehlend, QStringList{QStringLiteral("2")});
    EXPECT_EQ(e.fehltZeit, (std::vector<bool>{false, true, false}));
    for (const QString& name : {QStringLiteral("200 m Lagen"), QStringLiteral("400 m Lagen")})
        EXPECT_FALSE(pruefeGleichmaessigkeit(wkMit(name, 3), 25, {erste}).geprueft);
    EXPECT_TRUE(pruefeGleichmaessigkeit(wkMit(QStringLiteral("100 m Lagen"), 3), 25, {erste}).geprueft);
    EXPECT_FALSE(pruefeGleichmaessigkeit(wkMit(QStringLiteral("100 m Freistil"), 0), 25, {erste}).geprueft);
}

TEST(Rundenpruefung, RelayFirstTimesOfLaterMembersAreNotJudged) {
    const WkTitelSatz wk = wkMit(QStringLiteral("4x50 m Freistil"), 1, 4);
    RundenBahn b;
    b.label = QStringLiteral("5");
    b.status = 'A';
    // Each member's first time (hand-over to split) is never judged, even when it
    // differs from the lap before.
    const QStringList zeiten{QStringLiteral(" 0:15,00"), QStringLiteral(" 0:30,00"), QStringLiteral(" 0:50,00"),
                             QStringLiteral(" 1:10,00"), QStringLiteral(" 1:25,00"), QStringLiteral(" 1:40,00"),
                             QStringLiteral(" 1:55,00"), QStringLiteral(" 2:10,00")};
    for (int m = 0; m < 4; ++m) {
        Staffelsatz s{};
        for (auto& z : s.Zeiten) z.set(kLeereZeit);
        s.Zeiten[0].set(zeiten.at(2 * m));
        s.Zeiten[1].set(zeiten.at(2 * m + 1));
        b.beine.push_back(s);
    }
    Rundenergebnis e = pruefeGleichmaessigkeit(wk, 25, {b});
    EXPECT_TRUE(e.abweichend.isEmpty());
    EXPECT_EQ(e.tabelle.titel.size(), 8);
    EXPECT_EQ(e.tabelle.titel.at(2), QStringLiteral("2. Schwimmer, 1. Zeit"));
    // The split of member 3 typed wrong: the lap after it deviates.
    b.beine[2].Zeiten[0].set(QStringLiteral(" 1:35,00"));
    e = pruefeGleichmaessigkeit(wk, 25, {b});
    EXPECT_EQ(e.abweichend, QStringList{QStringLiteral("5")});
    const auto marken = diagnoseMarken(e.tabelle, 25);
    for (const auto& [c, r] : marken) EXPECT_FALSE(e.tabelle.titel.at(r - 1).endsWith(QStringLiteral("1. Zeit")));
}

TEST(Rundenpruefung, CorrectionRecomputesTheLapsAroundIt) {
    Diagnosetabelle t;
    t.titel = {QStringLiteral("  Zwischenzeit 1"), QStringLiteral("  Zwischenzeit 2"), QStringLiteral("  Endzeit")};
    t.koepfe = {diagnoseKopf(QStringLiteral("4"))};
    t.spalten = {{QStringLiteral("     0:30,00    (0:30,00)"), QStringLiteral("     1:05,00    (0:35,00)"),
                  QStringLiteral("     1:40,00    (0:35,00)")}};
    diagnoseZuweisen(t, 1, 2, QStringLiteral(" 1:02,00"));
    EXPECT_EQ(diagnoseLap(t.spalten[0].at(1)), QStringLiteral("0:32,00"));
    EXPECT_EQ(diagnoseLap(t.spalten[0].at(2)), QStringLiteral("0:38,00"));  // +3,00 below
    EXPECT_EQ(diagnoseSplit(t.spalten[0].at(1)), QStringLiteral("1:02,00"));
    diagnoseZuweisen(t, 1, 2, kLeereZeit);
    EXPECT_EQ(diagnoseLap(t.spalten[0].at(1)), QStringLiteral("0:00,00"));
    EXPECT_EQ(diagnoseLap(t.spalten[0].at(2)), QStringLiteral("0:00,00"));
    EXPECT_TRUE(diagnoseMarken(t, 25).empty());
}

// ------------------------------------------------------------ heat offsets

namespace {

struct OffsetMeet {
    MeetBuilder b;
    ScriptedMessages msgs;
    int wk = 0;
    std::vector<int> m;
    OffsetMeet() {
        b.freiwasser(true);
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        wk = b.addEvent({.name = QStringLiteral(" 5 km Freiwasser")});
        for (int i = 0; i < 4; ++i) {
            const int p = b.addSwimmer(club, QStringLiteral("N%1").arg(i), QStringLiteral("V"), QStringLiteral("2000"), 'W');
            m.push_back(b.addEntry(wk, p, QStringLiteral("@0000,00")));
        }
        auto setze = [&](int i, char st, const QString& zeit, int lauf) {
            b.changeEntry(wk, m[size_t(i)], [&](Meldesatz& s) {
                s.Status = st;
                s.Endzeit.set(zeit);
                s.FreiwasserLaufNr = uint8_t(lauf);
                for (auto& z : s.ZZeit) z.set(kLeereZeit);
            });
        };
        setze(0, 'A', QStringLiteral("A0512,34"), 2);
        setze(1, 'A', QStringLiteral("@0100,00"), 2);  // offset above the final time
        setze(2, 'N', QStringLiteral("A0000,00"), 1);
        setze(3, 'A', QStringLiteral("A0000,00"), 0);  // no heat
    }
    Meldesatz satz(int i) { return b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(m[size_t(i)]); }
};

} // namespace

TEST(Laufoffset, OffsetsFileHasTwoHundredAndOneRecords) {
    MeetBuilder b;
    auto o = ladeLaufOffsets(b.meet(), 5);
    EXPECT_EQ(o[0], kKeinLaufOffset);
    const auto datei = b.meet().file<Offset_Satz>(kOffsetsDat);
    ASSERT_EQ(datei.count(), 201);
    EXPECT_EQ(int(datei.read(200).WK_Nr), 200);
    o[1] = QStringLiteral("00:03:00,00");
    Offset_Satz gelesen = ladeLaufOffsetSatz(b.meet(), 5);
    EXPECT_TRUE(speichereLaufOffsets(b.meet(), 5, gelesen, o));
    EXPECT_EQ(ladeLaufOffsets(b.meet(), 5)[1], QStringLiteral("00:03:00,00"));
    EXPECT_EQ(datei.count(), 201);
    EXPECT_THROW(speichereLaufOffsets(b.meet(), 201, gelesen, o), MeetIoError);
}

// An event's offsets of bytes FF (what a crash or a faulty copy leaves) are the file's
// error naming the record, never offsets "ÿÿÿÿÿÿÿÿÿÿÿÿ"; neither the load nor the save
// writes over them.
TEST(Laufoffset, OffsetsOfBytesFFAreTheFilesError) {
    MeetBuilder b;
    ladeLaufOffsets(b.meet(), 5);
    const auto datei = b.meet().file<Offset_Satz>(kOffsetsDat);
    datei.writeRaw(5, QByteArray(int(sizeof(Offset_Satz)), '\xFF'));
    const auto bytes = [&] {
        QFile f(datei.diskPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray vorher = bytes();
    Offset_Satz gelesen{};
    std::array<QString, 20> o;
    o.fill(kKeinLaufOffset);
    const std::vector<std::function<void()>> zugriffe{[&] { ladeLaufOffsets(b.meet(), 5); },
                                                      [&] { speichereLaufOffsets(b.meet(), 5, gelesen, o); }};
    for (const auto& zugriff : zugriffe) {
        try {
            zugriff();
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(kOffsetsDat)) << e.meldung().toStdString();
            EXPECT_TRUE(e.detail().contains(QStringLiteral("Satz 5"))) << e.meldung().toStdString();
        }
    }
    EXPECT_EQ(bytes(), vorher);
}

// Another station saves offsets of the event between what this one showed and its
// save: the heats changed here go over the record as shown, the other station's heat
// stays; where both changed the same heat nothing is written.
TEST(Laufoffset, SavingGoesOnlyOverTheOffsetsAsShown) {
    for (const bool gleicherLauf : {false, true}) {
        SCOPED_TRACE(gleicherLauf ? "the same heat" : "another heat");
        MeetBuilder b;
        Offset_Satz gelesen = ladeLaufOffsetSatz(b.meet(), 5);
        const auto datei = b.meet().file<Offset_Satz>(kOffsetsDat);
        ASSERT_EQ(test::inKindprozessen(1, [&](int) {
                      test::aendereFremd(datei, 5, [](Offset_Satz& s) {
                          s.Offset[1].set(QStringLiteral("00:01:00,00"));
                          s.Offset[3].set(QStringLiteral("00:04:00,00"));
                      });
                      return 0;
                  }),
                  std::vector<int>{0});
        auto o = laufOffsetTexte(gelesen);
        o[gleicherLauf ? 1 : 2] = QStringLiteral("00:02:00,00");
        EXPECT_EQ(speichereLaufOffsets(b.meet(), 5, gelesen, o), !gleicherLauf);
        const auto jetzt = laufOffsetTexte(datei.read(5));
        EXPECT_EQ(jetzt[1], QStringLiteral("00:01:00,00"));
        EXPECT_EQ(jetzt[2], gleicherLauf ? kKeinLaufOffset : QStringLiteral("00:02:00,00"));
        EXPECT_EQ(jetzt[3], QStringLiteral("00:04:00,00"));
        EXPECT_EQ(laufOffsetTexte(gelesen), jetzt);
    }
}

TEST(Laufoffset, FieldCheckAndMonotony) {
    EXPECT_TRUE(laufOffsetGueltig(QStringLiteral("01:59:59,99")));
    EXPECT_FALSE(laufOffsetGueltig(QStringLiteral("00:60:00,00")));
    EXPECT_FALSE(laufOffsetGueltig(QStringLiteral("00:00:6_,00")));
    std::array<QString, 20> o;
    o.fill(kKeinLaufOffset);
    o[1] = QStringLiteral("00:03:00,00");
    o[2] = QStringLiteral("00:03:00,00");
    EXPECT_TRUE(laufOffsetsNichtMonoton(o, 3));
    o[2] = QStringLiteral("00:06:00,00");
    EXPECT_FALSE(laufOffsetsNichtMonoton(o, 3));
    EXPECT_FALSE(laufOffsetsNichtMonoton(o, 0));
}

TEST(Laufoffset, CorrectionAndStornoRestoreTheTimeAndKeepALaterStatus) {
    OffsetMeet t;
    Meet& meet = t.b.meet();
    setzeProtokollSperre(meet, t.wk, 0);
    const auto vorher = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), t.wk).readAll();
    EXPECT_EQ(bestimmeMaxLauf(vorher), 2);
    EXPECT_TRUE(offsetDurchfuehrbar(vorher));
    EXPECT_FALSE(offsetStornierbar(vorher));
    std::array<QString, 20> o;
    o.fill(kKeinLaufOffset);
    o[1] = QStringLiteral("00:03:00,00");
    const OffsetKorrektur k = korrigiereEndzeiten(meet, t.wk, o);
    EXPECT_EQ(k.korrigiert, 1);
    ASSERT_EQ(k.uebergangen.size(), 1);
    EXPECT_TRUE(k.uebergangen.at(0).contains(QStringLiteral("Lauf 2")));
    EXPECT_EQ(t.satz(0).Endzeit.text(), QStringLiteral("A0212,34"));
    EXPECT_EQ(t.satz(0).ZZeit[0].text(), QStringLiteral("A0512,34"));
    EXPECT_EQ(t.satz(1).Endzeit.text(), QStringLiteral("@0100,00"));
    EXPECT_EQ(t.satz(1).ZZeit[0].text(), kLeereZeit);
    EXPECT_EQ(t.satz(2).ZZeit[0].text(), kLeereZeit);  // not swum
    EXPECT_EQ(t.satz(3).ZZeit[0].text(), kLeereZeit);  // no heat
    EXPECT_EQ(protokollSperre(meet, t.wk), 1);
    const auto nachher = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), t.wk).readAll();
    EXPECT_FALSE(offsetDurchfuehrbar(nachher));
    EXPECT_TRUE(offsetStornierbar(nachher));
    // Applied at most once.
    EXPECT_EQ(korrigiereEndzeiten(meet, t.wk, o).korrigiert, 0);
    EXPECT_EQ(t.satz(0).Endzeit.text(), QStringLiteral("A0212,34"));
    // Disqualified after the correction: the storno keeps the disqualification.
    t.b.changeEntry(t.wk, t.m[0], [](Meldesatz& s) { s.Status = 'D'; });
    setzeProtokollSperre(meet, t.wk, 0);
    EXPECT_EQ(storniereEndzeiten(meet, t.wk).storniert, 1);
    EXPECT_EQ(t.satz(0).Endzeit.text(), QStringLiteral("A0512,34"));
    EXPECT_EQ(t.satz(0).ZZeit[0].text(), kLeereZeit);
    EXPECT_EQ(char(t.satz(0).Status), 'D');
    EXPECT_EQ(protokollSperre(meet, t.wk), 1);
}

// A split time in the first split field is no final time saved by the correction:
// "stornieren" puts back only what the correction saved, never a split over the final
// time, and is not offered for splits alone.
TEST(Laufoffset, ASplitTimeInTheFirstSplitFieldIsNoSavedFinalTime) {
    OffsetMeet t;
    Meet& meet = t.b.meet();
    // Swum with splits: heat 2 in the hour form, no heat in the minute form.
    t.b.changeEntry(t.wk, t.m[1], [](Meldesatz& s) {
        s.Endzeit.set(QStringLiteral("A0400,00"));
        s.ZZeit[0].set(QStringLiteral("@3000,00"));
    });
    t.b.changeEntry(t.wk, t.m[3], [](Meldesatz& s) {
        s.Endzeit.set(QStringLiteral("20:00,00"));
        s.ZZeit[0].set(QStringLiteral("10:00,00"));
    });
    const auto datei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), t.wk);
    EXPECT_FALSE(offsetStornierbar(datei.readAll()));
    EXPECT_EQ(storniereEndzeiten(meet, t.wk).storniert, 0);
    EXPECT_EQ(t.satz(1).Endzeit.text(), QStringLiteral("A0400,00"));
    EXPECT_EQ(t.satz(3).Endzeit.text(), QStringLiteral("20:00,00"));

    std::array<QString, 20> o;
    o.fill(kKeinLaufOffset);
    o[1] = QStringLiteral("00:03:00,00");
    EXPECT_EQ(korrigiereEndzeiten(meet, t.wk, o).korrigiert, 1);
    EXPECT_TRUE(offsetStornierbar(datei.readAll()));
    EXPECT_EQ(storniereEndzeiten(meet, t.wk).storniert, 1);
    EXPECT_EQ(t.satz(0).Endzeit.text(), QStringLiteral("A0512,34"));
    for (int i : {1, 3}) {
        EXPECT_EQ(t.satz(i).Endzeit.text(), i == 1 ? QStringLiteral("A0400,00") : QStringLiteral("20:00,00"));
        EXPECT_NE(t.satz(i).ZZeit[0].text(), kLeereZeit);
    }
}

// Another station saves into an entry between the read and the write: the entry is
// refused and named as changed elsewhere, never under "offset larger than the final
// time", and the note leaves out the success text; the other entries are done.
TEST(Laufoffset, EntryChangedElsewhereIsNamedAsRefusedAndNoSuccessIsShown) {
    OffsetMeet t;
    Meet& meet = t.b.meet();
    // A second swum entry of heat 2 that the correction can take.
    t.b.changeEntry(t.wk, t.m[3], [](Meldesatz& s) { s.FreiwasserLaufNr = 2; s.Endzeit.set(QStringLiteral("A0600,00")); });
    std::array<QString, 20> o;
    o.fill(kKeinLaufOffset);
    o[1] = QStringLiteral("00:03:00,00");
    const auto datei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), t.wk);
    const auto andereStation = [&](int n) {
        if (n != t.m[0]) return;
        Meldesatz x = datei.read(n);
        x.Endzeit.set(QStringLiteral("A0513,00"));
        datei.write(n, x);
    };
    const OffsetKorrektur k = korrigiereEndzeiten(meet, t.wk, o, andereStation);
    EXPECT_EQ(k.korrigiert, 1);
    EXPECT_EQ(k.abgewiesen, QStringList{QStringLiteral("Lauf 2: V N0")});
    EXPECT_EQ(k.uebergangen, QStringList{QStringLiteral("Lauf 2: Meldung Nr. %1").arg(t.m[1])});
    EXPECT_EQ(t.satz(0).Endzeit.text(), QStringLiteral("A0513,00"));
    const QString kText = offsetKorrekturMeldung(k);
    EXPECT_FALSE(kText.contains(QStringLiteral("wurde durchgeführt")));
    EXPECT_TRUE(kText.contains(test::kopfSatzInzwischenGeaendert()));
    const QString teilGroesser = kText.mid(kText.indexOf(QStringLiteral("Der Offset ist größer")));
    EXPECT_TRUE(teilGroesser.contains(k.uebergangen[0]));
    EXPECT_FALSE(teilGroesser.contains(k.abgewiesen[0]));

    // The storno: entry m[3] is corrected; another station changes its time in between.
    const OffsetStorno s = storniereEndzeiten(meet, t.wk, [&](int n) {
        if (n != t.m[3]) return;
        Meldesatz x = datei.read(n);
        x.Endzeit.set(QStringLiteral("A0400,00"));
        datei.write(n, x);
    });
    EXPECT_EQ(s.storniert, 0);
    EXPECT_EQ(s.abgewiesen, QStringList{QStringLiteral("Lauf 2: V N3")});
    EXPECT_EQ(t.satz(3).Endzeit.text(), QStringLiteral("A0400,00"));
    EXPECT_FALSE(offsetStornoMeldung(s).contains(QStringLiteral("wurde storniert")));
    EXPECT_TRUE(offsetStornoMeldung(s).contains(s.abgewiesen[0]));
    // Without refusals both notes are the success texts.
    EXPECT_EQ(offsetKorrekturMeldung({.korrigiert = 1}), QStringLiteral("Die Endzeiten-Korrektur\n\nwurde durchgeführt."));
    EXPECT_EQ(offsetStornoMeldung({.storniert = 1}), QStringLiteral("Die Endzeiten-Korrektur\n\nwurde storniert."));
}

// ------------------------------------------------------------ swim-offs

TEST(Nachschwimmer, IncorporateAppendsAndRestoreFreesThem) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({});
    const int leer = b.addEvent({.abschnitt = 2});
    for (int i = 0; i < 39; ++i)
        b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N%1").arg(i), QStringLiteral("V"), QStringLiteral("2010"), 'W'));
    Meet& meet = b.meet();
    const auto mDatei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
    ASSERT_EQ(mDatei.count(), 40);
    const Meldesatz vorlage = mDatei.read(0);
    const auto nDatei = meet.eventFile<Meldesatz>(QStringLiteral("MeldungN."), wk);
    std::vector<Meldesatz> n{vorlage};
    for (int i = 0; i < 3; ++i) {
        Meldesatz s = mDatei.read(1 + i);
        s.SatzNr = uint16_t(n.size());
        s.Nachschwimmer = true;
        if (i == 1) s.Name = 0;  // a free swim-off record is dropped
        n.push_back(s);
    }
    nDatei.replaceAll(n);
    // A swim-off file of only free records lists nothing.
    meet.eventFile<Meldesatz>(QStringLiteral("MeldungN."), leer).replaceAll({vorlage, vorlage});
    EXPECT_EQ(nachschwimmerZumEinarbeiten(meet, 0), std::vector<int>{wk});
    EXPECT_TRUE(nachschwimmerZumEinarbeiten(meet, 1).empty());  // only earlier sections
    EXPECT_EQ(arbeiteNachschwimmerEin(Schreibrecht::fuerTests(), meet, wk), 2);
    EXPECT_FALSE(nDatei.exists());
    const auto alle = mDatei.readAll();
    ASSERT_EQ(alle.size(), 42u);
    EXPECT_EQ(int(alle[40].SatzNr), 40);
    EXPECT_EQ(int(alle[41].SatzNr), 41);
    EXPECT_TRUE(alle[41].Nachschwimmer);
    EXPECT_EQ(int(alle[40].Name), int(n[1].Name));
    EXPECT_TRUE(meet.eventFile<Meldesatz>(QStringLiteral("MeldungN."), leer).exists());

    EXPECT_EQ(nachschwimmerZumWiederherstellen(meet, 1), std::vector<int>{wk});
    EXPECT_TRUE(nachschwimmerZumWiederherstellen(meet, 2).empty());
    EXPECT_EQ(stelleNachschwimmerWiederHer(Schreibrecht::fuerTests(), meet, wk), 2);
    const auto danach = mDatei.readAll();
    ASSERT_EQ(danach.size(), 42u);
    EXPECT_EQ(int(danach[40].Name), 0);
    EXPECT_EQ(uint8_t(danach[41].Status), 31);
    const auto zurueck = nDatei.readAll();
    ASSERT_EQ(zurueck.size(), 3u);
    EXPECT_EQ(int(zurueck[1].SatzNr), 1);
    EXPECT_EQ(int(zurueck[2].SatzNr), 2);
    EXPECT_EQ(int(zurueck[1].Name), int(n[1].Name));
}

// Dovrak writes results without the meet lock: a final time it writes while the swim-offs
// are restored (the entry file read, the operation under way) is in the entry file after
// the restore, not lost under the file written from the restore's read.
TEST(Nachschwimmer, RestoreKeepsAFinalTimeWrittenMeanwhile) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({});
    for (int i = 0; i < 6; ++i)
        b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N%1").arg(i), QStringLiteral("V"), QStringLiteral("2010"), 'W'));
    Meet& meet = b.meet();
    const auto mDatei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
    const auto nDatei = meet.eventFile<Meldesatz>(QStringLiteral("MeldungN."), wk);
    std::vector<Meldesatz> n{mDatei.read(0)};
    Meldesatz s = mDatei.read(1);
    s.SatzNr = 1;
    s.Nachschwimmer = true;
    n.push_back(s);
    nDatei.replaceAll(n);
    ASSERT_EQ(arbeiteNachschwimmerEin(Schreibrecht::fuerTests(), meet, wk), 1);

    // The other program (a child started before, so it holds none of this station's
    // locks) writes entry 3's final time when the operation reaches its first step; it
    // is given a second to finish before the operation goes on.
    int los[2];
    ASSERT_EQ(pipe(los), 0);
    const pid_t station = starteStation(nullptr, [&] {
        close(los[1]);
        char c;
        (void)!read(los[0], &c, 1);
        aendereSatz(mDatei, 3, [](Satzaenderung<Meldesatz>& m) { m.feld(&Meldesatz::Endzeit).set(QStringLiteral(" 1:02,34")); });
    });
    close(los[0]);
    bool gestartet = false, fertig = false;
    mehrdateienSchrittHaken() = [&](int schritt) {
        if (schritt != 1 || gestartet) return;
        gestartet = true;
        close(los[1]);
        for (int i = 0; i < 100 && !fertig; ++i) {
            int status = 0;
            fertig = waitpid(station, &status, WNOHANG) == station;
            if (!fertig) QThread::msleep(10);
        }
    };
    EXPECT_EQ(stelleNachschwimmerWiederHer(Schreibrecht::fuerTests(), meet, wk), 1);
    mehrdateienSchrittHaken() = nullptr;
    ASSERT_TRUE(gestartet);
    if (!fertig) {
        EXPECT_EQ(warteAufStation(station), 1);
    }
    const auto danach = mDatei.readAll();
    ASSERT_EQ(danach.size(), 8u);
    EXPECT_EQ(danach[3].Endzeit.text(), QStringLiteral(" 1:02,34"));
    EXPECT_EQ(int(danach[7].Name), 0);
    EXPECT_EQ(nDatei.count(), 2);
}

TEST(Nachschwimmer, NothingFoundReleasesTheMeetLock) {
    MeetBuilder b;
    ScriptedMessages msgs;
    b.addEvent({});
    EXPECT_FALSE(NachschwimmerEinarbeiten(b.meet(), nullptr, 0, false, {}));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Keine Nachschwimmer gefunden!")));
    EXPECT_FALSE(QFile::exists(b.meet().diskPath(QStringLiteral("TEMP/CLSPERRE"))));
}

// An input/output error while merging ends with the error box alone: no success note.
TEST(Nachschwimmer, ErrorEndsWithoutTheSuccessNote) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({});
    b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("2010"), 'W'));
    Meet& meet = b.meet();
    const auto mDatei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
    Meldesatz s = mDatei.read(1);
    s.Nachschwimmer = true;
    meet.eventFile<Meldesatz>(QStringLiteral("MeldungN."), wk).replaceAll({mDatei.read(0), s});
    // The entry file cannot be read any more.
    const QString pfad = meet.diskPath(QStringLiteral("Meldung.001"));
    ASSERT_TRUE(QFile::remove(pfad));
    ASSERT_TRUE(QDir().mkdir(pfad));
    bedieneModal<TWkAuswahlDialog>(
        [](TWkAuswahlDialog* d) {
            QListWidget* l = d->WKListe();
            if (!l->item(0)->isSelected())
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
            klicke(d, "SchalterOK");
        },
        [&] { EXPECT_FALSE(NachschwimmerEinarbeiten(meet, nullptr, 0, false, {})); });
    // The standard file error box names the file.
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Fehler beim Zugriff auf die Datei")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Meldung.001")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("wurden eingearbeitet")));
}

// ------------------------------------------------------------ result correction

TEST(Ergebniskorrektur, RowsNameTheCategoriesAndShowWholePoints) {
    Wertungskonservensatz k{};
    k.Serientitel = true;
    k.alt.set(QStringLiteral("u.ä."));
    k.jung.set(QStringLiteral("2005"));
    EXPECT_EQ(ergebnisWertungstitel(k), QStringLiteral("2005 u.ä."));
    k.jung.set(QStringLiteral("u.j."));
    EXPECT_EQ(ergebnisWertungstitel(k), QStringLiteral("alle Jg."));
    k.alt.set(QStringLiteral("2008"));
    EXPECT_EQ(ergebnisWertungstitel(k), QStringLiteral("2008 u.j."));
    k.jung.set(QStringLiteral("2010"));
    EXPECT_EQ(ergebnisWertungstitel(k), QStringLiteral("2008-2010"));
    k.Einzelwertung = true;
    EXPECT_EQ(ergebnisWertungstitel(k), QStringLiteral("einzelner Jg."));
    Wertungskonservensatz g{};
    g.Gruppentitel.set(QStringLiteral("Masters"));
    EXPECT_EQ(ergebnisWertungstitel(g), QStringLiteral("Masters"));

    WkTitelSatz wk{};
    for (auto& w : wk.Wertung) w.KonservenNr = -1;
    wk.Wertung[0].KonservenNr = 1;
    wk.Wertung[1].KonservenNr = 0;
    ErgebnisDLGSatz werte{};
    werte[0].Platz = 3;
    werte[0].Punkte = 12.6;
    werte[0].ENM = 1;
    const QStringList z = ergebnisZeilen(wk, {g, k}, werte);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z.at(0), QStringLiteral("einzelner Jg.\t3\t13\tja\tnein"));
    EXPECT_EQ(z.at(1), QStringLiteral("Masters\t0\t0\tnein\tnein"));
    EXPECT_EQ(ergebnisZahl(QStringLiteral("0042")), 42);
    EXPECT_EQ(ergebnisZahl(QStringLiteral("  ")), 0);
}
