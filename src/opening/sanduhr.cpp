#include "sanduhr.h"

#include <QCoreApplication>

namespace wellar {

namespace {

Sanduhrdienst& dienst() {
    static Sanduhrdienst d;
    return d;
}

void rufeDienst(const std::function<void()>& f) {
    if (f) f();
}

} // namespace

void setzeSanduhrdienst(Sanduhrdienst d) { dienst() = std::move(d); }

Sanduhr::Sanduhr() {
    rufeDienst(dienst().an);
    QCoreApplication::processEvents();
}

Sanduhr::~Sanduhr() { rufeDienst(dienst().aus); }

Sanduhrpause::Sanduhrpause() { rufeDienst(dienst().aus); }

Sanduhrpause::~Sanduhrpause() { rufeDienst(dienst().an); }

} // namespace wellar
