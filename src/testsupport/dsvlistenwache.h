// The watch over the DSV lists of a test program: every test program that links the
// DSV writers carries it (the build links it into each), and it checks every list a
// writer puts in place with the strict checker (dsv7pruefer.h). A list the checker
// refuses fails the running test with the file's path and its faults.
#pragma once

#include <QByteArray>
#include <QString>

namespace wellar::test {

// The lists checked so far in this program.
int dsvListenGeprueft();

} // namespace wellar::test
