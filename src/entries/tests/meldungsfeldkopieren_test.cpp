// Copying an entry field: the target filter, the warning and count, the files copied,
// the swim-off file of a target, other lanes, and a failed write.
#include "meldungsfeldkopieren.h"
#include "tmeldungsfeldkopieren.h"

#include "kindprozesse.h"
#include "mehrdateienvorgang.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "wktitel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <map>

using namespace wellar;

namespace {

QByteArray inhalt(const Meet& m, const QString& art, int wk) {
    QFile f(m.diskPath(Meet::eventFileName(art, wk)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files of a meet folder (not its sub-folders), byte for byte.
std::map<QString, QByteArray> ordnerstand(const QString& ordner) {
    std::map<QString, QByteArray> s;
    const QDir d(ordner);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(d.filePath(n));
        if (f.open(QIODevice::ReadOnly)) s[n] = f.readAll();
    }
    return s;
}

void stelleHer(const QString& ordner, const std::map<QString, QByteArray>& stand) {
    const QDir d(ordner);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) QFile::remove(d.filePath(n));
    for (const auto& [n, bytes] : stand) {
        QFile f(d.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
}

} // namespace

TEST(Meldungsfeldkopieren, TargetFilter) {
    WkTitelSatz einzelM, einzelW, staffel4X, staffel3X, staffel1;
    einzelM.Geschlecht = 'M';
    einzelW.Geschlecht = 'W';
    staffel4X.Geschlecht = staffel3X.Geschlecht = 'X';
    staffel4X.Staffelteilnehmer = 4;
    staffel3X.Staffelteilnehmer = 3;
    staffel1.Geschlecht = 'M';
    staffel1.Staffelteilnehmer = 1;
    KopierFilter f;
    f.quelle = 1;
    // A male single source: only male single events stay.
    KopierFilterSperren s = kopierFilterFuerQuelle(einzelM, f);
    EXPECT_FALSE(s.mixed);
    EXPECT_FALSE(s.weiblich);
    EXPECT_TRUE(kopierZielErlaubt(einzelM, 2, f));
    EXPECT_FALSE(kopierZielErlaubt(einzelM, 1, f));  // the source itself
    EXPECT_FALSE(kopierZielErlaubt(einzelW, 2, f));
    EXPECT_FALSE(kopierZielErlaubt(staffel4X, 2, f));
    // One relay swimmer counts as a single event.
    s = kopierFilterFuerQuelle(staffel1, f);
    EXPECT_FALSE(s.staffel);
    EXPECT_TRUE(s.einzel);
    // A relay of four: relays of three go although relays are ticked.
    kopierFilterFuerQuelle(staffel4X, f);
    EXPECT_TRUE(kopierZielErlaubt(staffel4X, 2, f));
    EXPECT_FALSE(kopierZielErlaubt(staffel3X, 2, f));
    // Only section 2.
    f.nurAbschnitt = true;
    f.abschnitt = 2;
    staffel4X.Abschnitt = 1;
    EXPECT_FALSE(kopierZielErlaubt(staffel4X, 2, f));
    staffel4X.Abschnitt = 2;
    EXPECT_TRUE(kopierZielErlaubt(staffel4X, 2, f));
}

TEST(Meldungsfeldkopieren, CopiesFilesDropsStaleSwimOffsAndReportsFailures) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    Meet& m = b.meet();
    const int club = b.addClub(QStringLiteral("SV Nord"));
    const int q = b.addEvent({.alpha = "1", .geschlecht = 'W'});
    const int gleich = b.addEvent({.alpha = "2", .geschlecht = 'W'});
    const int anders = b.addEvent({.alpha = "3", .geschlecht = 'W'});
    b.changeEvent(anders, [](WkTitelSatz& w) { w.Bahnen = uint8_t(w.Bahnen + 2); });
    b.addEntry(q, b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W'), QStringLiteral(" 1:05,00"));
    b.setLane(q, 1, 3, 1);
    // The target had its own swim-off entries; the source has none.
    m.eventFile<Meldesatz>(wkdateien::MeldungN, gleich).createWith(Meldesatz{});
    EXPECT_TRUE(zielHatMeldungen(m, gleich));
    EXPECT_FALSE(zielHatMeldungen(m, anders));
    const KopierErgebnis e = kopiereMeldungsfeld(m, Schreibrecht::fuerTests(), q, {gleich, anders});
    EXPECT_TRUE(e.ok()) << e.fehler.join(QLatin1Char('\n')).toStdString();
    for (const QString& art : {wkdateien::Meldung, wkdateien::Meldlist, wkdateien::Meldeerg})
        EXPECT_EQ(inhalt(m, art, gleich), inhalt(m, art, q)) << art.toStdString();
    EXPECT_FALSE(m.eventFile<Meldesatz>(wkdateien::MeldungN, gleich).exists());
    EXPECT_EQ(inhalt(m, wkdateien::Meldung, anders), inhalt(m, wkdateien::Meldung, q));
    EXPECT_EQ(inhalt(m, wkdateien::Meldeerg, anders).size(), qsizetype(sizeof(IndexSatz)));  // unseeded
    EXPECT_EQ(e.ohneLaufeinteilung, QStringList{QStringLiteral("3")});
    EXPECT_EQ(protokollSperre(m, gleich), 1);
    meldeKopierErgebnis(e);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Das Meldungsfeld wurde kopiert.")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("WK 3")));

    // A target file that cannot be replaced is named; no success note, and the
    // target's protocol keeps its mark (nothing changed, nothing to sort again).
    msgs.shown.clear();
    setzeProtokollSperre(m, gleich, 0);
    const QString pfad = m.diskPath(Meet::eventFileName(wkdateien::Meldlist, gleich));
    QFile::remove(pfad);
    ASSERT_TRUE(QDir().mkpath(pfad + QStringLiteral("/gesperrt")));
    const KopierErgebnis f = kopiereMeldungsfeld(m, Schreibrecht::fuerTests(), q, {gleich});
    ASSERT_FALSE(f.ok());
    EXPECT_TRUE(f.fehler.first().startsWith(QFileInfo(pfad).fileName())) << f.fehler.first().toStdString();
    EXPECT_EQ(protokollSperre(m, gleich), 0);
    meldeKopierErgebnis(f);
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Das Meldungsfeld wurde kopiert.")));
    EXPECT_TRUE(msgs.anyContains(QFileInfo(pfad).fileName()));
}

TEST(TMeldungsfeldKopieren, FilterWarningCountAndTwoEventsWithOneNumber) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    Meet& m = b.meet();
    const int club = b.addClub(QStringLiteral("SV Nord"));
    const int q = b.addEvent({.alpha = "1", .geschlecht = 'M'});
    b.addEvent({.alpha = "2", .geschlecht = 'W'});
    const int z1 = b.addEvent({.alpha = "5", .geschlecht = 'M'});
    const int z2 = b.addEvent({.alpha = "5", .geschlecht = 'M'});  // the same number twice
    b.addEntry(q, b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Ben"), QStringLiteral("2010"), 'M'), QStringLiteral(" 1:05,00"));
    b.addEntry(z1, b.addSwimmer(club, QStringLiteral("Alt"), QStringLiteral("Al"), QStringLiteral("2010"), 'M'), QStringLiteral(" 1:05,00"));
    TMeldungsfeldKopieren d(m, Schreibrecht::fuerTests());
    d.Scalieren();
    d.FormActivate();
    EXPECT_FALSE(d.CheckMixed->isEnabled());
    EXPECT_FALSE(d.CheckWeiblich->isEnabled());
    EXPECT_EQ(d.LabelAnzahlAusgewaehlt->text(), QStringLiteral("0 Wettkämpfe ausgewählt"));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.SchalterAlleClick();
    EXPECT_EQ(d.LabelAnzahlAusgewaehlt->text(), QStringLiteral("2 Wettkämpfe ausgewählt"));
    EXPECT_TRUE(d.RahmenAchtung->isVisibleTo(&d));  // z1 holds an entry
    d.WKListe->item(z1 - 1)->setSelected(false);
    d.WKListeClick();
    EXPECT_EQ(d.LabelAnzahlAusgewaehlt->text(), QStringLiteral("1 Wettkampf ausgewählt"));
    EXPECT_FALSE(d.RahmenAchtung->isVisibleTo(&d));
    // The copy goes to the event of the line, not the first event with its number.
    d.SchalterOKClick();
    EXPECT_EQ(inhalt(m, wkdateien::Meldung, z2), inhalt(m, wkdateien::Meldung, q));
    EXPECT_NE(inhalt(m, wkdateien::Meldung, z1), inhalt(m, wkdateien::Meldung, q));
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// A copy killed at any of its steps and completed or taken back afterwards: the
// targets' protocol marks change with their fields, never alone (a copy taken back
// left them marked out of date, and the office was asked to sort them again).
TEST(Meldungsfeldkopieren, KilledAtAnyStepTheProtocolMarksChangeOnlyWithTheField) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    Meet& m = b.meet();
    const int club = b.addClub(QStringLiteral("SV Nord"));
    const int q = b.addEvent({.alpha = "1", .geschlecht = 'W'});
    const int ziel = b.addEvent({.alpha = "2", .geschlecht = 'W'});
    b.addEntry(q, b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W'), QStringLiteral(" 1:05,00"));
    b.setLane(q, 1, 3, 1);
    setzeProtokollSperre(m, q, 0);
    setzeProtokollSperre(m, ziel, 0);
    const QString ordner = b.meetFolder();
    const auto anfang = ordnerstand(ordner);
    const QByteArray feldVorher = inhalt(m, wkdateien::Meldung, ziel);
    const auto kopiere = [&] { kopiereMeldungsfeld(m, Schreibrecht::fuerTests(), q, {ziel}); };
    const int schritte = test::schritteVon(kopiere);
    ASSERT_GT(schritte, 3);
    ASSERT_EQ(protokollSperre(m, ziel), 1);
    int alt = 0, neu = 0;
    for (int k = 1; k <= schritte; ++k) {
        SCOPED_TRACE(k);
        stelleHer(ordner, anfang);
        ASSERT_EQ(test::warteAufStation(test::starteStation(test::killBeiSchritt(k), kopiere)), 0) << "the station was not killed";
        vollendeUnterbrochenenVorgang(ordner, Schreibrecht::fuerTests());
        const bool kopiert = inhalt(m, wkdateien::Meldung, ziel) != feldVorher;
        (kopiert ? neu : alt) += 1;
        EXPECT_EQ(protokollSperre(m, ziel), kopiert ? 1 : 0);
        EXPECT_EQ(protokollSperre(m, q), 0);
    }
    EXPECT_GT(alt, 0);
    EXPECT_GT(neu, 0);
}
