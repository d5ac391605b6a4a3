// Gives a control the object name the forms know it by, as it is created:
//   auto* ok = benannt(new QPushButton(tr("OK"), this), "SchalterOK");
#pragma once

#include <QString>

namespace wellar {

template <typename W>
W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace wellar
