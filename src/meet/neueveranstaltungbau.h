// Control building shared by the page files of the meet data dialog.
#pragma once

#include "texte.h"
#include "veranstaltungsdaten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>

namespace wellar::meet::seitenbau {

inline const QString kIbanPlatzhalter = QStringLiteral("XX00 0000 0000 0000 0000 00");
inline const QString kMaskeIban = QStringLiteral("LL00\\ 0000\\ 0000\\ 0000\\ 9999\\ 9999\\ 9999\\ 9999;1; ");
inline const QString kMaskePort = QStringLiteral("00999;0; ");

inline QString ohneFuehrendeBlanks(const QString& s) {
    int a = 0;
    while (a < s.size() && s.at(a) == QLatin1Char(' ')) ++a;
    return s.mid(a);
}

template <typename F = QLineEdit>
F* edit(const char* name, int maxLaenge) {
    auto* e = new F;
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLaenge);
    return e;
}

inline QCheckBox* check(const char* name, const QString& text) {
    auto* c = new QCheckBox(text);
    c->setObjectName(QLatin1String(name));
    return c;
}

inline QSpinBox* spin(const char* name, int von, int bis) {
    auto* s = new QSpinBox;
    s->setObjectName(QLatin1String(name));
    s->setRange(von, bis);
    return s;
}

inline QComboBox* combo(const char* name, const QStringList& eintraege) {
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(name));
    c->addItems(eintraege);
    return c;
}

inline QPushButton* knopf(const char* name, const QString& text) {
    auto* k = new QPushButton(text);
    k->setObjectName(QLatin1String(name));
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

inline QGroupBox* resetGruppe(const char* name, const QString& text, QPushButton*& schalter, const char* schalterName) {
    auto* g = new QGroupBox;
    g->setObjectName(QLatin1String(name));
    auto* l = new QVBoxLayout(g);
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    l->addWidget(label);
    schalter = knopf(schalterName, QStringLiteral("neu laden"));
    l->addWidget(schalter);
    g->setVisible(false);
    return g;
}

inline QLabel* label(const QString& text) { return new QLabel(text); }

// Selects a country of the list. With `gespeichert` (a meet's stored value) a country the
// list lacks is offered after the list and selected, so that OK writes back what the meet
// holds; a new meet's default that is no country of the list shows Germany.
inline void setzeLand(QComboBox* c, const QString& land, bool gespeichert = false) {
    while (c->count() > laenderListe().size()) c->removeItem(c->count() - 1);
    if (gespeichert && !TrimBlanks(land).isEmpty() && !laenderListe().contains(TrimBlanks(land))) {
        c->addItem(land);
        c->setCurrentIndex(c->count() - 1);
        return;
    }
    c->setCurrentIndex(landIndex(land));
}


} // namespace wellar::meet::seitenbau
