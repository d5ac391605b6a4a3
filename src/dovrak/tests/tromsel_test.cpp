#include "dovrakordner.h"
#include "einstellungen.h"
#include "protokoll.h"
#include "tromsel.h"
#include "warten.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar::dovrak;

namespace {

// A Send.exe that writes each argument, then a line "--", into args.txt beside it.
QString stubSend(const QString& ordner) {
    const QString pfad = ordner + QStringLiteral("/Send.exe");
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\nd=$(dirname \"$0\")\nfor a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > \"$d/args.tmp\"\n"
            "mv \"$d/args.tmp\" \"$d/args.txt\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return pfad;
}

QByteArray warteAuf(const QString& pfad) {
    wellar::test::wartetBis([&] { return QFileInfo::exists(pfad); });
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DovrakTromsel, SendStartsWithRecipientsAndTextAsArguments) {
    QTemporaryDir dir;
    setzeDovrakOrdner(dir.path() + QStringLiteral("/Tools/Dovrak"));
    einstellungenCacheLeeren();
    logZuruecksetzen();
    const QString tromsel = dir.path() + QStringLiteral("/Tromsel");
    QDir().mkpath(tromsel);
    stubSend(tromsel);
    TConfig c;
    ReadSettings(c);
    c.TromselPath = tromsel;
    ASSERT_TRUE(WriteSettings(c));

    const QString text = QStringLiteral("Die Daten aus Wettkampf 7, Lauf 2 \"neu\"; $(rm -rf /) `x`");
    ASSERT_TRUE(SendTromselMessage(QStringLiteral("KAMPFRICHTER;SPRECHER"), text, true));
    const QByteArray args = warteAuf(tromsel + QStringLiteral("/args.txt"));
    EXPECT_EQ(QString::fromUtf8(args), QStringLiteral("KAMPFRICHTER;SPRECHER\n--\n") + text +
                                           QStringLiteral("\r\n*Nachricht automatisch erstellt von*\r\n*- ZUV-Dovrak -*\n--\n"));
    EXPECT_EQ(tromselText(QString(), false), QString());

    // Without Tromsel's folder the start fails; only the log says so.
    c.TromselPath.clear();
    ASSERT_TRUE(WriteSettings(c));
    EXPECT_FALSE(SendTromselMessage(QStringLiteral("X"), QStringLiteral("t"), false));
    ASSERT_EQ(wartendeLogZeilen().size(), 1);
    EXPECT_TRUE(wartendeLogZeilen()[0].contains(QStringLiteral("[ERROR]: Tromsel-Nachricht an X nicht gesendet")));
    einstellungenCacheLeeren();
    logZuruecksetzen();
}
