// Small helpers of the mail dialog, shared by its frame and its pages.
#pragma once

#include "benannt.h"
#include "hinweis.h"
#include "recordfile.h"

#include <QCollator>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace wellar::mailvereine {

// A file error ends the step with the standard message; the dialog stays.
inline bool mitFehlermeldung(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return false;
    }
}

inline QString ausgewaehltText(int n) { return QStringLiteral("( ") + QString::number(n) + QStringLiteral(" ausgewählt )"); }

inline QListWidgetItem* pruefEintrag(QListWidget* l, const QString& text, bool an) {
    auto* it = new QListWidgetItem(text, l);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    it->setCheckState(an ? Qt::Checked : Qt::Unchecked);
    return it;
}

inline bool an(const QListWidgetItem* it) { return it->checkState() == Qt::Checked; }
inline void setze(QListWidgetItem* it, bool wert) { it->setCheckState(wert ? Qt::Checked : Qt::Unchecked); }

inline void sortiere(QStringList& l) {
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(l.begin(), l.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
}

inline QPushButton* knopf(const QString& text, const char* name, QWidget* eltern) {
    return benannt(new QPushButton(text, eltern), name);
}

} // namespace wellar::mailvereine
