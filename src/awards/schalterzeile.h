// The row "OK", "Abbruch", "Hilfe" under the small print dialogs of the ceremony
// (blank pages, graphic pages, points standing, footers).
#pragma once

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace wellar {

struct Schalterzeile {
    QPushButton* ok = nullptr;
    QPushButton* abbruch = nullptr;
    QPushButton* hilfe = nullptr;
};

// `okStandard`: Enter in a field presses "OK".
inline Schalterzeile baueSchalterzeile(QWidget* dialog, QBoxLayout* haupt, bool okStandard = true) {
    auto* kn = new QHBoxLayout;
    Schalterzeile s;
    s.ok = new QPushButton(QStringLiteral("&OK"), dialog);
    s.ok->setObjectName(QStringLiteral("SchalterOK"));
    if (okStandard) s.ok->setDefault(true);
    s.abbruch = new QPushButton(QStringLiteral("&Abbruch"), dialog);
    s.hilfe = new QPushButton(QStringLiteral("&Hilfe"), dialog);
    kn->addWidget(s.ok);
    kn->addWidget(s.abbruch);
    kn->addWidget(s.hilfe);
    haupt->addLayout(kn);
    return s;
}

} // namespace wellar
