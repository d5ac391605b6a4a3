// Live-timing access data, the access dialog and the hand-over to Sulvano.
#include "livetiming.h"
#include "tlivetimingzugang.h"

#include "fremdaenderungen.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "programmpfad.h"
#include "scriptedmessages.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wellar::online {
namespace {

QByteArray lies(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Umfeld {
    QTemporaryDir programm;
    QTemporaryDir konfig;
    FtpPasswortSpeicher speicher{konfig.filePath(QStringLiteral("geheim.json"))};
    QString sulvano;
    Umfeld() {
        sulvano = programm.filePath(QStringLiteral("Tools/Sulvano/sulvano"));
        QDir().mkpath(QFileInfo(sulvano).path());
        QFile f(sulvano);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    LiveTickerDaten daten() const {
        return {QStringLiteral("db.example.org"), QStringLiteral("livetiming_data"), QStringLiteral("verein"),
                QStringLiteral("gehe1m"), sulvano};
    }
};

TEST(Livetiming, SatzMitLeeremPasswortfeldPasswortImSpeicher) {
    Umfeld u;
    QString fehler;
    ASSERT_TRUE(schreibeLiveticker(u.programm.path(), u.daten(), u.speicher, &fehler)) << fehler.toStdString();
    const QByteArray satz = lies(u.programm.filePath(kLivetickerIni));
    ASSERT_EQ(satz.size(), 365);
    EXPECT_EQ(satz.mid(0, 15), QByteArray("\x0e" "db.example.org"));
    EXPECT_EQ(satz.mid(61, 16), QByteArray("\x0f" "livetiming_data"));
    EXPECT_EQ(satz.mid(122, 7), QByteArray("\x06" "verein"));
    EXPECT_EQ(satz.at(183), '\0');  // no password in the program folder
    EXPECT_FALSE(satz.contains("gehe1m"));
    EXPECT_EQ(uint8_t(satz.at(244)), u.sulvano.toUtf8().size());
    const auto d = leseLiveticker(u.programm.path(), u.speicher);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Passwort, QStringLiteral("gehe1m"));
    EXPECT_EQ(d->Programm, u.sulvano);

    // An older file with the password in it: read, moved to the store, file rewritten.
    LiveTickerDaten alt = u.daten();
    alt.Passwort = QStringLiteral("alt");
    QFile f(u.programm.filePath(kLivetickerIni));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(liveTickerSatz(alt));
    f.close();
    EXPECT_EQ(leseLiveticker(u.programm.path(), u.speicher)->Passwort, QStringLiteral("alt"));
    EXPECT_FALSE(lies(u.programm.filePath(kLivetickerIni)).contains("alt"));
    EXPECT_EQ(leseLiveticker(u.programm.path(), u.speicher)->Passwort, QStringLiteral("alt"));
}

TEST(Livetiming, UebergabeSchreibtSulvanoIniUndLastFileUndStartet) {
    Umfeld u;
    test::ScriptedMessages msgs;
    ASSERT_TRUE(schreibeLiveticker(u.programm.path(), u.daten(), u.speicher, nullptr));
    QStringList gestartet;
    Uebergabe g;
    g.programmOrdner = u.programm.path();
    g.veranstaltungsordner = QStringLiteral("/daten/VERAN/Kreis Meister/");
    g.livetimingNr = 317;
    g.speicher = u.speicher;
    g.starte = [&](const QString& p, const QString& ordner) {
        gestartet << p + QLatin1Char('|') + ordner;
        return true;
    };
    for (int lauf = 0; lauf < 2; ++lauf) ASSERT_TRUE(uebergabeAnSulvano(g));
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(gestartet, QStringList(2, u.sulvano + QLatin1Char('|') + QFileInfo(u.sulvano).path()));
    const QString ordner = start::werkzeugOrdner(u.programm.path(), QStringLiteral("Sulvano"));
    const QString ini = ordner + QStringLiteral("/Sulvano.ini");
    EXPECT_EQ(lies(ini), QByteArray("[Liveticker]\r\nveranstpfad=/daten/VERAN/Kreis Meister\r\nserver=db.example.org\r\n"
                                    "db=livetiming_data\r\nusername=verein\r\npassword=gehe1m\r\nprefix=317\r\n"));
    EXPECT_EQ(QFileInfo(ini).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    const QByteArray last = lies(ordner + QStringLiteral("/lastFile"));
    ASSERT_EQ(last.size(), 256);
    EXPECT_EQ(last.left(12), QByteArray("\x0b" "Sulvano.ini"));

    // A program that is not an executable file is not started.
    QFile::setPermissions(u.sulvano, QFile::ReadOwner | QFile::WriteOwner);
    gestartet.clear();
    EXPECT_FALSE(uebergabeAnSulvano(g));
    EXPECT_TRUE(gestartet.isEmpty());
    ASSERT_EQ(msgs.shown.size(), 1u);
    QFile::remove(u.sulvano);
    EXPECT_FALSE(uebergabeAnSulvano(g));
    EXPECT_EQ(msgs.shown.back().text,
              QStringLiteral("Das unter \"Livetiming / Zugangsdaten\" hinterlegte Programm wurde nicht gefunden !"));
    // Without access data only the start is tried, with its message.
    ASSERT_TRUE(loescheLiveticker(u.programm.path(), nullptr));
    EXPECT_FALSE(uebergabeAnSulvano(g));
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral(" konnte nicht gestartet werden !"));
}

TEST(Livetiming, DialogOkLoeschfrageUndVeranstaltungsnummer) {
    Umfeld u;
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    // First use: request button, hidden fields keep their defaults.
    {
        TLivetimingZugang d(u.programm.path(), &b.meet(), nullptr, u.speicher);
        d.FormActivate();
        EXPECT_FALSE(d.Zugangsdaten_beantragen->isHidden());
        EXPECT_TRUE(d.VeranID->isHidden());
        d.Username->setText(QStringLiteral("verein"));
        d.Passwort->setText(QStringLiteral("gehe1m"));
        d.ProgrammPfad->setText(u.sulvano);
        d.SchalterOKClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        const auto gelesen = leseLiveticker(u.programm.path(), u.speicher);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->Servername, kLivetimingServer);
        EXPECT_EQ(gelesen->Datenbank, QStringLiteral("livetiming_data"));
    }
    // Password emptied: "Nein" keeps the dialog open; the meet number is stored anyway.
    TLivetimingZugang d(u.programm.path(), &b.meet(), nullptr, u.speicher);
    d.FormActivate();
    ASSERT_FALSE(d.VeranID->isHidden());
    d.VeranID->setText(QStringLiteral("42"));
    d.Passwort->clear();
    msgs.answer(mrNein);
    d.SchalterOKClick();
    EXPECT_TRUE(d.AusgangStopp);
    EXPECT_TRUE(livetickerVorhanden(u.programm.path()));
    EXPECT_EQ(b.meet().titelDatei().read(0).LivetimingNr.get(), 42);
    msgs.answer(mrJa);
    d.SchalterOKClick();
    EXPECT_FALSE(livetickerVorhanden(u.programm.path()));
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].art, 'W');
}

// Liveticker.ini keeps 120 characters of the program's path: a longer path chosen with
// the browse button is refused with a message (it would be another path once cut); one
// that fits is stored whole, also beyond the 60 characters the field takes when typed.
TEST(Livetiming, AChosenProgramPathIsStoredWholeOrRefused) {
    Umfeld u;
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    TLivetimingZugang d(u.programm.path(), &b.meet(), nullptr, u.speicher);
    d.FormActivate();
    d.Username->setText(QStringLiteral("verein"));
    d.Passwort->setText(QStringLiteral("gehe1m"));
    const QString passt = QStringLiteral("/opt/") + QString(100, u'p') + QStringLiteral("/sulva");
    const QString zuLang = QStringLiteral("/opt/") + QString(120, u'q') + QStringLiteral("/sulvano");
    for (const QString& gewaehlt : {passt, zuLang}) {
        d.programmWahl = [gewaehlt] { return gewaehlt; };
        d.SpeedButton2Click();
    }
    EXPECT_EQ(d.ProgrammPfad->text(), passt);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Der Programmpfad ist zu lang !"))) << msgs.shown[0].text.toStdString();
    d.SchalterOKClick();
    const auto gelesen = leseLiveticker(u.programm.path(), u.speicher);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Programm, passt);
}

// Another station (a process of its own) stores the meet's number at the service: the
// dialog opened afterwards shows that number, not the one this station read when it
// opened the meet; an OK that leaves the number alone writes nothing over it; a number
// typed here after another station changed it is not saved, the message says so and the
// dialog shows the number as it is; the hand-over gives Sulvano the number as stored.
TEST(Livetiming, DieVeranstaltungsnummerEinesAnderenArbeitsplatzesBleibt) {
    Umfeld u;
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    ASSERT_TRUE(schreibeLiveticker(u.programm.path(), u.daten(), u.speicher, nullptr));
    const auto anderswo = [&](int nr) {
        EXPECT_EQ(test::inKindprozessen(1, [&] {
                      test::aendereFremd(b.meet().titelDatei(), 0, [nr](VeranstaltungTitSatz& t) { t.LivetimingNr = int16_t(nr); });
                      return 0;
                  }),
                  std::vector<int>{0});
    };
    const auto nummer = [&] { return int(b.meet().titelDatei().read(0).LivetimingNr.get()); };
    ASSERT_EQ(b.meet().puffer().titel.LivetimingNr.get(), 0);

    // Stored by another station after this one opened the meet: shown, and kept on OK.
    anderswo(77);
    {
        TLivetimingZugang d(u.programm.path(), &b.meet(), nullptr, u.speicher);
        d.FormActivate();
        EXPECT_EQ(d.VeranID->angezeigt().trimmed(), QStringLiteral("77"));
        d.SchalterOKClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(nummer(), 77);
    }
    // Changed by another station while the dialog is open, the number left alone here.
    {
        TLivetimingZugang d(u.programm.path(), &b.meet(), nullptr, u.speicher);
        d.FormActivate();
        anderswo(78);
        d.SchalterOKClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(nummer(), 78);
    }
    // Changed there and here: this one is refused, named, and the dialog stays open.
    {
        TLivetimingZugang d(u.programm.path(), &b.meet(), nullptr, u.speicher);
        d.FormActivate();
        anderswo(79);
        d.VeranID->setText(QStringLiteral("42"));
        d.SchalterOKClick();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(nummer(), 79);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht gespeichert: die Veranstaltungs-ID 42")));
        EXPECT_EQ(d.VeranID->angezeigt().trimmed(), QStringLiteral("79"));
        // Typed again over what it shows now, it is stored.
        d.VeranID->setText(QStringLiteral("42"));
        d.SchalterOKClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(nummer(), 42);
    }
    // The hand-over gives Sulvano the number as stored now.
    anderswo(317);
    LivetimingUmgebung umgebung;
    umgebung.programmOrdner = u.programm.path();
    umgebung.meet = &b.meet();
    umgebung.speicher = u.speicher;
    umgebung.starte = [](const QString&, const QString&) { return true; };
    LivetimingMenue(QStringLiteral("LivetimingDatenbertragung2"), umgebung);
    const QString ini = start::werkzeugOrdner(u.programm.path(), QStringLiteral("Sulvano")) + QStringLiteral("/Sulvano.ini");
    QString gezeigt;
    for (const auto& m : msgs.shown) gezeigt += m.text + u'\n';
    EXPECT_TRUE(lies(ini).endsWith("prefix=317\r\n")) << lies(ini).toStdString() << gezeigt.toStdString();
}

// A program path longer than the 60 characters the field takes when typed (a path the
// browse button chose) is shown whole and kept by OK; the field cut it to 60 characters
// and OK stored the cut path, so the hand-over found no program.
TEST(Livetiming, EinLangerProgrammpfadBleibtBeimOk) {
    Umfeld u;
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    LiveTickerDaten d = u.daten();
    d.Programm = QStringLiteral("/srv/wettkampfbuero/programme/liveticker/sulvano-neueste-fassung/bin/sulvano");
    ASSERT_GT(d.Programm.size(), 60);
    ASSERT_TRUE(schreibeLiveticker(u.programm.path(), d, u.speicher, nullptr));
    TLivetimingZugang z(u.programm.path(), &b.meet(), nullptr, u.speicher);
    z.FormActivate();
    EXPECT_EQ(z.ProgrammPfad->text(), d.Programm);
    z.SchalterOKClick();
    EXPECT_EQ(z.result(), QDialog::Accepted);
    EXPECT_EQ(leseLiveticker(u.programm.path(), u.speicher)->Programm, d.Programm);
}

} // namespace
} // namespace wellar::online
