#include "announcer/sprecherfernsteuerung.h"
#include "announcer/sprecherschirm.h"

#include "bauerstub.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

using Abfrage = PunktestandFernsteuerung::Abfrage;

QByteArray lies(const QString& f) {
    QFile d(f);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}

void schreibe(const QString& f, const QByteArray& b) {
    QFile d(f);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write(b);
}

void altern(const QString& f, int sekunden) {
    QFile d(f);
    ASSERT_TRUE(d.open(QIODevice::ReadWrite));
    ASSERT_TRUE(d.setFileTime(QDateTime::currentDateTime().addSecs(-sekunden), QFileDevice::FileModificationTime));
}

Steuerwerte werte(int wk, char sex = 'N') {
    Steuerwerte w;
    w.BisWkNr = wk;
    w.SummenSex = sex;
    return w;
}

} // namespace

TEST(Fernsteuerung, SatzUndPruefung) {
    Steuerwerte w;
    w.BisWkNr = 0x0102;
    w.SGSchluessel = true;
    w.SummenSex = 'c';
    w.AlsPunkte = false;
    w.Gruppen = true;
    w.PktDifferenz = false;
    EXPECT_EQ(w.bytes(), QByteArray::fromHex("02010163000100"));
    const struct {
        QByteArray bytes;
        bool gueltig;
    } faelle[] = {
        {werte(1, 'A').bytes(), true},       {werte(300, 'N').bytes(), true},  {werte(3, 'a').bytes(), true},
        {werte(3, 'n').bytes(), true},       {werte(0, 'A').bytes(), false},   {werte(301, 'A').bytes(), false},
        {werte(-1, 'A').bytes(), false},     {werte(3, 'O').bytes(), false},   {werte(3, 'o').bytes(), false},
        {werte(3, '@').bytes(), false},      {werte(3).bytes().left(6), false}, {werte(3).bytes() + '\0', false},
    };
    for (const auto& f : faelle) {
        Steuerwerte r;
        EXPECT_EQ(Steuerwerte::ausBytes(f.bytes, 300, r), f.gueltig) << f.bytes.toHex().toStdString();
    }
    Steuerwerte r;
    ASSERT_TRUE(Steuerwerte::ausBytes(w.bytes(), 300, r));
    EXPECT_EQ(r, w);
}

TEST(Fernsteuerung, VeroeffentlichenUndAbfragenZweierEmpfaenger) {
    QTemporaryDir ordner;
    PunktestandFernsteuerung sender(ordner.path()), a(ordner.path()), b(ordner.path());
    Steuerwerte neu;
    // Nothing published yet.
    EXPECT_EQ(a.frageAb(werte(1), 10, neu), Abfrage::Nichts);
    EXPECT_TRUE(sender.veroeffentliche(werte(4)));
    EXPECT_FALSE(QFile::exists(sender.neuDatei()));
    EXPECT_EQ(lies(sender.datDatei()), werte(4).bytes());
    // Other values: taken; the state goes back for the other station.
    EXPECT_EQ(a.frageAb(werte(1), 10, neu), Abfrage::Neu);
    EXPECT_EQ(neu, werte(4));
    EXPECT_TRUE(QFile::exists(a.datDatei()));
    EXPECT_FALSE(QFile::exists(a.tmpDatei()));
    EXPECT_EQ(b.frageAb(werte(2), 10, neu), Abfrage::Neu);
    // Equal values: nothing to do, the state stays published.
    EXPECT_EQ(a.frageAb(werte(4), 10, neu), Abfrage::Gleich);
    EXPECT_TRUE(QFile::exists(a.datDatei()));

    // While a station reads (holds .tmp), the other one waits for the next poll ...
    ASSERT_TRUE(QFile::rename(a.datDatei(), a.tmpDatei()));
    EXPECT_EQ(b.frageAb(werte(2), 10, neu), Abfrage::Belegt);
    // ... and the sender keeps its new state until the reader is done.
    EXPECT_FALSE(sender.veroeffentliche(werte(5)));
    EXPECT_TRUE(sender.ausstehend());
    EXPECT_FALSE(sender.veroeffentlicheAusstehend());
    ASSERT_TRUE(QFile::rename(a.tmpDatei(), a.datDatei()));
    EXPECT_TRUE(sender.veroeffentlicheAusstehend());
    EXPECT_EQ(lies(sender.datDatei()), werte(5).bytes());
    // The wait is bounded: after it the state is published anyway.
    ASSERT_TRUE(QFile::rename(a.datDatei(), a.tmpDatei()));
    sender.wartezeitMs = 0;
    EXPECT_TRUE(sender.veroeffentliche(werte(6)));
    EXPECT_EQ(lies(sender.datDatei()), werte(6).bytes());
    EXPECT_TRUE(QFile::exists(a.tmpDatei()));
}

TEST(Fernsteuerung, VerwaisteUndUngueltigeStaende) {
    QTemporaryDir ordner;
    PunktestandFernsteuerung a(ordner.path());
    Steuerwerte neu;
    // A crashed station's claim goes back and is read.
    schreibe(a.tmpDatei(), werte(3).bytes());
    altern(a.tmpDatei(), 120);
    EXPECT_EQ(a.frageAb(werte(1), 10, neu), Abfrage::Neu);
    EXPECT_EQ(neu.BisWkNr, 3);
    EXPECT_FALSE(QFile::exists(a.tmpDatei()));
    // A fresh claim is another station's.
    ASSERT_TRUE(QFile::rename(a.datDatei(), a.tmpDatei()));
    EXPECT_EQ(a.frageAb(werte(1), 10, neu), Abfrage::Belegt);
    // A stale claim beside a newer publication is out of date: deleted.
    schreibe(a.datDatei(), werte(7).bytes());
    altern(a.tmpDatei(), 120);
    EXPECT_EQ(a.frageAb(werte(1), 10, neu), Abfrage::Neu);
    EXPECT_EQ(neu.BisWkNr, 7);
    EXPECT_FALSE(QFile::exists(a.tmpDatei()));
    // An invalid state is passed over and left in place.
    schreibe(a.datDatei(), werte(11).bytes());
    EXPECT_EQ(a.frageAb(werte(1), 10, neu), Abfrage::Ungueltig);
    EXPECT_EQ(lies(a.datDatei()), werte(11).bytes());
    EXPECT_FALSE(QFile::exists(a.tmpDatei()));
}

namespace {

struct Station {
    Station(MeetBuilder& b, const QString& programm, int rolle, int bisWk)
        : kit(b.meet()), seiten(programm, 640), s(b.meet(), kit, seiten, opt) {
        opt.Liste = 'U';
        opt.RadioFernsteuerung = rolle;
        opt.PresseBisWkNr = bisWk;
        opt.Pkt_1_bis_WK = bisWk;
        opt.PresseSummenSex = 'N';
        opt.neueWkNr = 1;
    }
    Druckkit kit;
    AnnouncerBildSeiten seiten;
    AnnouncerOptions opt;
    SprecherSchirm s;
};

} // namespace

TEST(Fernsteuerung, GesteuerteStationenFolgenDemSteuerndenPunktestand) {
    MeetBuilder b;
    for (int i = 1; i <= 4; ++i) b.addEvent({.alpha = QString::number(i)});
    QTemporaryDir programm;
    ScriptedMessages msgs;
    std::vector<int> gebaut;
    bool fehler = false;
    BauerStub stub('U', [&](Ansager& a) {
        a.beginne();
        gebaut.push_back(a.opt.Pkt_1_bis_WK);
        if (fehler) {
            fehler = false;
            throw MeetIoError(QStringLiteral("Meldung.003"), QStringLiteral("wird geschrieben"));
        }
    });
    Station steuer(b, programm.path(), 1, 2), eins(b, programm.path(), 2, 1), zwei(b, programm.path(), 2, 1);
    ASSERT_TRUE(steuer.s.ListeSchreiben());
    ASSERT_TRUE(eins.s.ListeSchreiben());
    ASSERT_TRUE(zwei.s.ListeSchreiben());
    gebaut.clear();
    // The controlled stations take the published event at their next poll, once.
    EXPECT_TRUE(eins.s.TimerFernsteuerungTimer());
    EXPECT_EQ(eins.opt.PresseBisWkNr, 2);
    EXPECT_EQ(eins.opt.Pkt_1_bis_WK, 2);
    EXPECT_FALSE(eins.s.TimerFernsteuerungTimer());
    // An event step of the controller is followed within one poll.
    ASSERT_TRUE(steuer.s.wkSchritt(1));
    EXPECT_TRUE(eins.s.TimerFernsteuerungTimer());
    EXPECT_TRUE(zwei.s.TimerFernsteuerungTimer());
    EXPECT_EQ(zwei.opt.PresseBisWkNr, 3);
    EXPECT_EQ(gebaut, (std::vector<int>{2, 3, 3, 3}));
    // A rebuild that fails on a file being written only logs and tries again.
    steuer.opt.PresseAlsPunkte = !steuer.opt.PresseAlsPunkte;
    ASSERT_TRUE(steuer.s.ListeSchreiben());
    fehler = true;
    EXPECT_FALSE(eins.s.TimerFernsteuerungTimer());
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_NE(eins.opt.PresseAlsPunkte, steuer.opt.PresseAlsPunkte);
    EXPECT_TRUE(eins.s.TimerFernsteuerungTimer());
    EXPECT_EQ(eins.opt.PresseAlsPunkte, steuer.opt.PresseAlsPunkte);
    // Pages of stations sharing one program folder never collide.
    EXPECT_NE(eins.seiten.dateien().value(0), zwei.seiten.dateien().value(0));
}
