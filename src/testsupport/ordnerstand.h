// A meet folder's files, byte for byte: taken before a station is killed and put back
// for the next kill, compared with what the folder holds afterwards.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace wellar::test {

using Stand = std::map<QString, QByteArray>;

// The files directly in `ordner` (not its sub-folders), byte for byte.
inline Stand standVon(const QString& ordner) {
    Stand s;
    const QDir d(ordner);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(d.filePath(n));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << n.toStdString();
        s[n] = f.readAll();
    }
    return s;
}

// `ordner` holds exactly the files of `s` again, and an empty TEMP (a killed run leaves
// its locks there).
inline void setzeStand(const QString& ordner, const Stand& s) {
    QDir d(ordner);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) QFile::remove(d.filePath(n));
    QDir(ordner + "TEMP").removeRecursively();
    ASSERT_TRUE(d.mkpath("TEMP"));
    for (const auto& [n, bytes] : s) {
        QFile f(d.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
}

// The names of the files that differ between `a` and `b`, or lie in only one of them.
inline QStringList unterschiede(const Stand& a, const Stand& b) {
    QStringList d;
    for (const auto& [n, bytes] : a)
        if (!b.count(n) || b.at(n) != bytes) d << n;
    for (const auto& [n, bytes] : b)
        if (!a.count(n)) d << n;
    return d;
}

} // namespace wellar::test
