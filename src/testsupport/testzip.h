// ZIP archives for tests, made in the test's own process with libzip: entries with
// any name as stored (also names a sound archive never holds, "../x"), no helper
// program to start and wait for.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace wellar::test {

// The bytes of an archive holding `eintraege` (name as stored, content) in this
// order. Empty when libzip refused (the test then fails at what it unpacks).
QByteArray zipMit(const QList<QPair<QString, QByteArray>>& eintraege);

} // namespace wellar::test
