#include "dsvlistenwache.h"

#include "dsv7pruefer.h"
#include "import/dsvcodec.h"

#include <gtest/gtest.h>

#include <atomic>

namespace wellar::test {

namespace {

std::atomic<int> geprueft{0};

void pruefeListe(const QString& pfad, const QByteArray& bytes) {
    ++geprueft;
    const QStringList fehler = dsvpruefer::pruefe(bytes);
    if (!fehler.isEmpty())
        ADD_FAILURE() << "DSV-Liste " << pfad.toStdString() << " verletzt das Format:\n" << fehler.join(u'\n').toStdString();
}

// Installed before main: the watch holds for every test of the program.
[[maybe_unused]] const bool installiert = [] {
    dsvListenHaken() = pruefeListe;
    return true;
}();

} // namespace

int dsvListenGeprueft() { return geprueft; }

} // namespace wellar::test
