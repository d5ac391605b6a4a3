#include "rekorde.h"
#include "siegerehrung.h"
#include "umnummerierung.h"
#include "wettkampf.h"
#include "wettkampfdateien.h"
#include "wettkampfloeschen.h"
#include "wktitel.h"

#include "scriptedmessages.h"
#include "testhilfen.h"

#include <QCryptographicHash>
#include <QDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

const QStringList kArten{QStringLiteral("Meldung."), QStringLiteral("Staffel."), QStringLiteral("Meldlist."),
                         QStringLiteral("Meldeerg."), QStringLiteral("Protokol."), QStringLiteral("Meldtext.")};

QString name(const QString& art, int n) { return Meet::eventFileName(art, n); }

// The new-record lines of the three events (the event number last) and a line that
// names none.
const char* const kRekord1 = "DR; 25; 0; 0; 50F; W; 0:30,00; ; ";
const char* const kRekord2 = "DR; 25; 0; 0; 100B; M; 1:20,00; ; ";
const char* const kRekord3 = "DR; 25; 0; 0; 200L; M; 2:50,00; ; ";
QByteArray neueRekorde(std::initializer_list<std::pair<const char*, int>> zeilen) {
    QByteArray b;
    for (const auto& [zeile, wk] : zeilen) b += QByteArray(zeile) + (wk > 0 ? QByteArray::number(wk) : QByteArray()) + "\r\n";
    return b;
}

// Three events whose files and per-event records all differ, so a move to the
// wrong number shows.
struct DreiWettkaempfe {
    MeetBuilder b;
    std::map<QString, QByteArray> vorher;
    int verein = 0;

    DreiWettkaempfe() {
        verein = b.addClub(QStringLiteral("SV Nord"));
        const int anna = b.addSwimmer(verein, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        const int bert = b.addSwimmer(verein, QStringLiteral("Kurz"), QStringLiteral("Bert"), QStringLiteral("2011"), 'M');
        b.addEvent({.name = QStringLiteral(" 50 m Freistil")});
        b.addEvent({.name = QStringLiteral(" 100 m Brust"), .vorlaufVonWk = 3});
        b.addEvent({.name = QStringLiteral(" 200 m Lagen"), .vorlaufVonWk = 2});
        b.addEntry(1, anna, QStringLiteral(" 0:35,00"));
        b.addEntry(2, anna, QStringLiteral(" 1:35,00"));
        b.addEntry(3, bert, QStringLiteral(" 2:55,00"));
        b.addEntry(3, anna, QStringLiteral(" 2:59,00"));
        Meet& m = b.meet();
        for (int e = 1; e <= 3; ++e) {
            schreibeBytes(m, name(QStringLiteral("SDMEVOR."), e), QByteArray(256, char('a' + e)));
            schreibeBytes(m, name(QStringLiteral("MeldungN."), e), QByteArray(1493 * 2, char('0' + e)));
            m.meldGeldDatei().write(e, Real48(e * 1.5));
            Zwischenzeitensatz z;
            z.Strecke[30] = int16_t(e * 100);
            m.zZeitenDatei().write(e, z);
            m.prSperreDatei().write(e, U8(e == 2 ? 0 : 1));
        }
        // Two ranking profiles with a switch pattern per event and category.
        QByteArray profil(2 * kRangProfSatz, '\0');
        for (int p = 0; p < 2; ++p)
            for (int e = 1; e <= 3; ++e) {
                profil[p * kRangProfSatz + rangProfWkWahl(e)] = char(10 * e + p);
                for (int k = 1; k <= 99; ++k) profil[p * kRangProfSatz + rangProfWertung(e, k)] = char(e * 3 + k % 2);
            }
        schreibeBytes(m, kRangProfDat, profil);
        schreibeBytes(m, kNeueRekordeDat, neueRekorde({{kRekord1, 1}, {kRekord2, 2}, {kRekord3, 3}, {"von Hand", 0}}));
        Vereinssatz v = m.vereineDatei().read(verein);
        for (int e = 1; e <= 3; ++e) v.Speicher[size_t(e - 1)] = Real48(e * 10.0);
        m.vereineDatei().write(verein, v);
        // A ceremony of event 3 and one of event 2.
        EnsureCeremonyFile(m);
        SiegerehrungSatz s = leereSiegerehrung();
        s.Schluessel1.set(siegerehrungsSchluessel(3, m.wkTitelDatei().read(3).WkNrAlpha.text()));
        siegerehrungDatei(m).append(s);
        s.Schluessel1.set(siegerehrungsSchluessel(2, m.wkTitelDatei().read(2).WkNrAlpha.text()));
        siegerehrungDatei(m).append(s);
        QDir(m.folder()).entryList(QDir::Files);
        for (const QString& f : QDir(m.folder()).entryList(QDir::Files)) vorher[f] = dateiBytes(m, f);
    }
    Meet& meet() { return b.meet(); }
    QByteArray alt(const QString& n) const { return vorher.at(n); }
};

QByteArray hashAllerDateien(const Meet& m) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString& f : QDir(m.folder()).entryList(QDir::Files, QDir::Name)) {
        h.addData(f.toUtf8());
        h.addData(dateiBytes(m, f));
    }
    return h.result();
}

} // namespace

TEST(Wettkampfdateien, AppendOneEventGivesItsFiles) {
    MeetBuilder b;
    Meet& m = b.meet();
    WkTitelSatz wk = leererWettkampf(m.wkTitelDatei().read(0), 1, false);
    wk.Name.set(QStringLiteral(" 100 m Freistil"));
    wk.Geschlecht = 'W';
    wk.Bahnen = 6;
    ASSERT_TRUE(haengeWettkampfAn(m, wk));

    const QByteArray titel = dateiBytes(m, QStringLiteral("WkTitel.Dat"));
    ASSERT_EQ(titel.size(), 33664);
    const QByteArray r1 = titel.mid(16832);
    EXPECT_EQ(r1.mid(0, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(r1.mid(8, 16), QByteArray("\x0F 100 m Freistil"));
    EXPECT_EQ(r1[60], 'W');
    EXPECT_EQ(r1[61], 6);
    EXPECT_EQ(r1.mid(96, 2), QByteArray("\x00\x00", 2));
    EXPECT_EQ(r1.mid(262, 2), QByteArray("\xFF\xFF", 2));
    EXPECT_EQ(r1.mid(262 + 64, 8), QByteArray("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8));

    const QByteArray meldung = dateiBytes(m, QStringLiteral("Meldung.001"));
    EXPECT_EQ(meldung.size(), 1493);
    EXPECT_EQ(meldung[23], 0x1F);
    const QByteArray staffel = dateiBytes(m, QStringLiteral("Staffel.001"));
    EXPECT_EQ(staffel.size(), 283);
    EXPECT_EQ(staffel.mid(4, 9), QByteArray("\x08 0:00,00"));
    for (const char* f : {"Meldlist.001", "Meldeerg.001", "Protokol.001"})
        EXPECT_EQ(dateiBytes(m, QString::fromLatin1(f)), QByteArray(2, '\0')) << f;
    EXPECT_EQ(dateiBytes(m, QStringLiteral("Meldtext.001")).size(), 455);
    EXPECT_EQ(dateiBytes(m, QStringLiteral("PRSPERRE")), QByteArray("\x00\x01", 2));
    EXPECT_EQ(dateiBytes(m, QStringLiteral("MeldGeld.DAT")).size(), 12);
}

TEST(Wettkampfdateien, CreateEventFilesTruncatesAndClearsCeremonies) {
    DreiWettkaempfe d;
    Meet& m = d.meet();
    m.AssignEventFiles(3);
    CreateEventFiles(m);
    EXPECT_EQ(dateiBytes(m, name(QStringLiteral("Meldung."), 3)).size(), 1493);
    const auto zeremonien = siegerehrungDatei(m).readAll();
    ASSERT_EQ(zeremonien.size(), 3u);
    EXPECT_EQ(zeremonien[1].Schluessel1.trimmed(), QString());
    EXPECT_TRUE(zeremonien[2].Schluessel1.text().startsWith(QStringLiteral("W#0002#")));
    EXPECT_EQ(dateiBytes(m, name(QStringLiteral("Meldung."), 1)), d.alt(name(QStringLiteral("Meldung."), 1)));
}

TEST(Wettkampfdateien, ExtendProtocolLockFile) {
    MeetBuilder b;
    for (int i = 0; i < 3; ++i) b.addEvent({});
    Meet& m = b.meet();
    schreibeBytes(m, QStringLiteral("PRSPERRE"), QByteArray(1, '\0'));
    ExtendProtocolLockFile(m);
    EXPECT_EQ(dateiBytes(m, QStringLiteral("PRSPERRE")), QByteArray("\x00\x01\x01\x01", 4));
    ExtendProtocolLockFile(m);
    EXPECT_EQ(dateiBytes(m, QStringLiteral("PRSPERRE")), QByteArray("\x00\x01\x01\x01", 4));
    schreibeBytes(m, QStringLiteral("PRSPERRE"), QByteArray("\x00\x00\x00\x00\x00\x00", 6));
    ExtendProtocolLockFile(m); // never shortened
    EXPECT_EQ(dateiBytes(m, QStringLiteral("PRSPERRE")).size(), 6);
}

TEST(Umnummerierung, DeleteSecondOfThreeMovesEverything) {
    DreiWettkaempfe d;
    Meet& m = d.meet();
    ASSERT_TRUE(loescheWettkampf(m, 2));

    const auto titel = m.wkTitelDatei().readAll();
    ASSERT_EQ(titel.size(), 3u);
    EXPECT_EQ(int(titel[2].WkNr), 2);
    EXPECT_EQ(titel[2].Name.text(), QStringLiteral(" 200 m Lagen"));
    EXPECT_EQ(int(titel[2].VorlaufVonWk), 0); // its link pointed to the deleted event
    for (QString art : kArten + QStringList{QStringLiteral("SDMEVOR."), QStringLiteral("MeldungN.")}) {
        EXPECT_EQ(dateiBytes(m, name(art, 2)), d.alt(name(art, 3))) << art.toStdString();
        EXPECT_EQ(dateiBytes(m, name(art, 1)), d.alt(name(art, 1))) << art.toStdString();
        EXPECT_FALSE(gibtEs(m, name(art, 3))) << art.toStdString();
    }
    EXPECT_TRUE(QDir(m.folder()).entryList({QStringLiteral("*~*")}, QDir::Files).isEmpty());

    EXPECT_EQ(dateiBytes(m, QStringLiteral("MeldGeld.DAT")).mid(12, 6), d.alt(QStringLiteral("MeldGeld.DAT")).mid(18, 6));
    EXPECT_EQ(dateiBytes(m, QStringLiteral("MeldGeld.DAT")).size(), 18);
    EXPECT_EQ(m.zZeitenDatei().read(2).Strecke[30], 300);
    EXPECT_EQ(dateiBytes(m, QStringLiteral("PRSPERRE")), QByteArray("\x00\x01\x01", 3));
    EXPECT_EQ(dateiBytes(m, kNeueRekordeDat), neueRekorde({{kRekord1, 1}, {kRekord3, 2}, {"von Hand", 0}}));

    const QByteArray profil = dateiBytes(m, kRangProfDat);
    for (int p = 0; p < 2; ++p) {
        const QByteArray alt = d.alt(kRangProfDat).mid(p * kRangProfSatz, kRangProfSatz);
        const QByteArray neu = profil.mid(p * kRangProfSatz, kRangProfSatz);
        EXPECT_EQ(neu[46], alt[47]);
        EXPECT_EQ(neu[47], 0);
        EXPECT_EQ(neu.mid(600, 99), alt.mid(699, 99));
        EXPECT_EQ(neu.mid(699, 99), QByteArray(99, '\0'));
    }
    const Vereinssatz v = m.vereineDatei().read(d.verein);
    EXPECT_DOUBLE_EQ(v.Speicher[1], 30.0);
    EXPECT_DOUBLE_EQ(v.Speicher[2], 0.0);

    const auto zeremonien = siegerehrungDatei(m).readAll();
    EXPECT_TRUE(zeremonien[1].Schluessel1.text().startsWith(QStringLiteral("W#0002#")));
    EXPECT_EQ(zeremonien[2].Schluessel1.trimmed(), QString());
}

TEST(Umnummerierung, HeatsLinksFollowTheirEvents) {
    MeetBuilder b;
    b.addEvent({});
    b.addEvent({.vorlaufVonWk = 3});
    b.addEvent({});
    Meet& m = b.meet();
    ASSERT_TRUE(loescheWettkampf(m, 1));
    EXPECT_EQ(int(m.wkTitelDatei().read(1).VorlaufVonWk), 2);
    ASSERT_TRUE(fuegeWettkampfEin(m, 1, leererWettkampf(m.wkTitelDatei().read(0), 1, false)));
    EXPECT_EQ(int(m.wkTitelDatei().read(2).VorlaufVonWk), 3);
    EXPECT_TRUE(hat_Vorlauf(m, 3));
    EXPECT_FALSE(hat_Vorlauf(m, 2));
}

TEST(Umnummerierung, InsertAtTwoMovesUp) {
    DreiWettkaempfe d;
    Meet& m = d.meet();
    WkTitelSatz neu = leererWettkampf(m.wkTitelDatei().read(0), 2, false);
    neu.Name.set(QStringLiteral(" 25 m Rücken"));
    ASSERT_TRUE(fuegeWettkampfEin(m, 2, neu));

    EXPECT_EQ(m.anzahlWettkaempfe(), 4);
    EXPECT_EQ(m.wkTitelDatei().read(2).Name.text(), QStringLiteral(" 25 m Rücken"));
    EXPECT_EQ(int(m.wkTitelDatei().read(4).WkNr), 4);
    EXPECT_EQ(int(m.wkTitelDatei().read(3).VorlaufVonWk), 4);
    EXPECT_EQ(int(m.wkTitelDatei().read(4).VorlaufVonWk), 3);
    for (const QString& art : kArten) {
        EXPECT_EQ(dateiBytes(m, name(art, 4)), d.alt(name(art, 3))) << art.toStdString();
        EXPECT_EQ(dateiBytes(m, name(art, 3)), d.alt(name(art, 2))) << art.toStdString();
    }
    EXPECT_EQ(dateiBytes(m, name(QStringLiteral("Meldung."), 2)), recordBytes(m.meldungDatei().read(0)));
    EXPECT_EQ(dateiBytes(m, name(QStringLiteral("Meldung."), 2)).size(), 1493);
    EXPECT_FALSE(gibtEs(m, name(QStringLiteral("SDMEVOR."), 2)));
    EXPECT_EQ(dateiBytes(m, name(QStringLiteral("SDMEVOR."), 3)), d.alt(name(QStringLiteral("SDMEVOR."), 2)));

    const QByteArray profil = dateiBytes(m, kRangProfDat);
    EXPECT_EQ(profil[46], 0);
    EXPECT_EQ(profil[47], d.alt(kRangProfDat)[46]);
    EXPECT_EQ(dateiBytes(m, QStringLiteral("MeldGeld.DAT")).mid(12, 6), QByteArray(6, '\0'));
    EXPECT_EQ(dateiBytes(m, QStringLiteral("PRSPERRE"))[2], 1);
    EXPECT_EQ(dateiBytes(m, QStringLiteral("PRSPERRE"))[3], 0); // old event 2's mark moved along
    EXPECT_EQ(dateiBytes(m, kNeueRekordeDat), neueRekorde({{kRekord1, 1}, {kRekord2, 3}, {kRekord3, 4}, {"von Hand", 0}}));
}

TEST(Umnummerierung, TwoHundredOneIsRefusedAndChangesNothing) {
    MeetBuilder b;
    Meet& m = b.meet();
    std::vector<WkTitelSatz> titel{m.wkTitelDatei().read(0)};
    for (int i = 1; i <= kMaxWettkaempfe; ++i) titel.push_back(leererWettkampf(titel[0], i, false));
    m.wkTitelDatei().replaceAll(titel);
    const QByteArray vorher = hashAllerDateien(m);
    ScriptedMessages msgs;
    EXPECT_FALSE(fuegeWettkampfEin(m, 2, leererWettkampf(titel[0], 2, false)));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("200")));
    EXPECT_EQ(hashAllerDateien(m), vorher);
}

TEST(Umnummerierung, FailureHalfWayPutsEverythingBack) {
    DreiWettkaempfe d;
    Meet& m = d.meet();
    // A folder where a moved file has to go makes the move fail after others moved.
    QDir(m.folder()).mkdir(QStringLiteral("Meldtext.002~neu"));
    const QByteArray vorher = hashAllerDateien(m);
    EXPECT_THROW(loescheWettkampf(m, 2), MeetIoError);
    EXPECT_EQ(hashAllerDateien(m), vorher);
    EXPECT_EQ(m.anzahlWettkaempfe(), 3);
}

// A failure after the meet's files were replaced (a folder stands where the new event's
// Meldung.004 goes): every replaced file is put back through the lock's right.
TEST(Umnummerierung, FailureAfterTheFilesWereReplacedPutsEverythingBack) {
    DreiWettkaempfe d;
    Meet& m = d.meet();
    QDir(m.folder()).mkdir(QStringLiteral("Meldung.004"));
    const QByteArray vorher = hashAllerDateien(m);
    EXPECT_THROW(fuegeWettkampfEin(m, 4, leererWettkampf(m.wkTitelDatei().read(0), 4, false)), MeetIoError);
    EXPECT_EQ(hashAllerDateien(m), vorher);
    EXPECT_EQ(m.anzahlWettkaempfe(), 3);
}

TEST(Umnummerierung, BackupHookRunsFirst) {
    DreiWettkaempfe d;
    Meet& m = d.meet();
    int anzahl = -1;
    setzeSicherungVorUmnummerierung([&](Meet& mm) { anzahl = mm.anzahlWettkaempfe(); });
    loescheWettkampf(m, 1);
    setzeSicherungVorUmnummerierung(nullptr);
    EXPECT_EQ(anzahl, 3);
}

TEST(Umnummerierung, EntriesOnlyDelete) {
    DreiWettkaempfe d;
    Meet& m = d.meet();
    ScriptedMessages msgs;
    loescheMeldungenDesWettkampfs(m, 3);
    EXPECT_EQ(dateiBytes(m, name(QStringLiteral("Meldung."), 3)).size(), 1493);
    EXPECT_FALSE(gibtEs(m, name(QStringLiteral("MeldungN."), 3)));
    EXPECT_EQ(dateiBytes(m, QStringLiteral("PRSPERRE"))[3], 1);
    EXPECT_DOUBLE_EQ(m.vereineDatei().read(d.verein).Speicher[2], 0.0);
    EXPECT_DOUBLE_EQ(m.vereineDatei().read(d.verein).Speicher[1], 20.0);
    for (const QString& art : kArten) {
        EXPECT_EQ(dateiBytes(m, name(art, 1)), d.alt(name(art, 1)));
        EXPECT_EQ(dateiBytes(m, name(art, 2)), d.alt(name(art, 2)));
    }
    for (const auto& s : siegerehrungDatei(m).readAll())
        EXPECT_FALSE(s.Schluessel1.text().startsWith(QStringLiteral("W#0003#")));
    EXPECT_EQ(dateiBytes(m, kNeueRekordeDat), neueRekorde({{kRekord1, 1}, {kRekord2, 2}, {"von Hand", 0}}));
    EXPECT_EQ(m.anzahlWettkaempfe(), 3);
}

TEST(Loeschen, ChosenByPositionFromTheLast) {
    MeetBuilder b;
    for (int i = 1; i <= 7; ++i) b.addEvent({.alpha = i == 3 || i == 7 ? QStringLiteral("12a") : QString()});
    Meet& m = b.meet();
    ScriptedMessages msgs;
    std::vector<QString> gefragt;
    int antworten = 0;
    const bool ok = DeleteSelectedEvents(m, {3, 7}, [&](const LoeschAngaben& a, LoeschUmfang& u) {
        gefragt.push_back(a.nummer + QLatin1Char('|') + a.art);
        u = LoeschUmfang::GanzerWettkampf;
        return ++antworten == 1; // the second confirmation is refused
    });
    EXPECT_FALSE(ok);
    ASSERT_EQ(gefragt.size(), 2u);
    EXPECT_EQ(gefragt[0], QStringLiteral("12a|weiblich, Einzel"));
    EXPECT_EQ(m.anzahlWettkaempfe(), 6); // event 7 went, event 3 (the same number) stayed
    EXPECT_EQ(m.wkTitelDatei().read(3).WkNrAlpha.trimmed(), QStringLiteral("12a"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Vorgang wurde abgebrochen !")));
}

TEST(Umnummerierung, FilesPaddedToTwoHundredKeepTheirSize) {
    MeetBuilder b;
    for (int i = 0; i < 3; ++i) b.addEvent({});
    Meet& m = b.meet();
    // Offsets.dat holds records 0..200, each with its own number and a mark.
    QByteArray offsets;
    for (int r = 0; r <= 200; ++r) {
        QByteArray s(262, '\0');
        s[0] = char(r);
        s[5] = char(r == 0 ? 'V' : 'a' + r % 26);
        offsets.append(s);
    }
    schreibeBytes(m, QStringLiteral("Offsets.dat"), offsets);
    ASSERT_TRUE(fuegeWettkampfEin(m, 2, leererWettkampf(m.wkTitelDatei().read(0), 2, false)));
    QByteArray neu = dateiBytes(m, QStringLiteral("Offsets.dat"));
    ASSERT_EQ(neu.size(), 201 * 262);
    EXPECT_EQ(neu[2 * 262], 2);
    EXPECT_EQ(neu[2 * 262 + 5], 'V'); // the new event gets the template
    EXPECT_EQ(neu[3 * 262], 3);
    EXPECT_EQ(neu[3 * 262 + 5], char('a' + 2));
    ASSERT_TRUE(loescheWettkampf(m, 1));
    neu = dateiBytes(m, QStringLiteral("Offsets.dat"));
    ASSERT_EQ(neu.size(), 201 * 262);
    EXPECT_EQ(neu[2 * 262 + 5], char('a' + 2));
    EXPECT_EQ(neu[2 * 262], 2);
}
