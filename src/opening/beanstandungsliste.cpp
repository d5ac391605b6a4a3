#include "beanstandungsliste.h"

#include <QCoreApplication>

namespace wellar {

Beanstandungsliste::Beanstandungsliste(Druckauftraege& a, QString titel, bool spaltenkoepfe)
    : a_(a), k_(a.kit()), titel_(std::move(titel)), koepfe_(spaltenkoepfe) {}

Beanstandungsliste::~Beanstandungsliste() {
    if (offen_) {
        offen_ = false;
        a_.beendeAusdruck();
    }
}

bool Beanstandungsliste::beginne(const QString& jobtitel) {
    if (!a_.beginneAusdruck(jobtitel, 1)) return false;
    offen_ = true;
    y_ = 120;
    k_.SetFontSizeLarge();
    k_.SetFontBoldOn();
    k_.SetFontUnderlineOn();
    k_.SetTextAlign(Textausrichtung::Mitte);
    k_.PrintText(1200, y_, titel_);
    k_.SetFontSizeNormal();
    k_.SetFontBoldOff();
    k_.SetFontUnderlineOff();
    k_.SetTextAlign(Textausrichtung::Links);
    y_ += 150;
    if (koepfe_) {
        koepfe();
        y_ += 90;
    }
    return true;
}

void Beanstandungsliste::weiter() {
    y_ += 45;
    if (k_.AdjustBottomY(2915) < y_) {
        k_.StartNewPage();
        y_ = 120;
        k_.SetFontHeight(50);
        k_.SetFontBoldOn();
        k_.SetFontUnderlineOn();
        k_.SetTextAlign(Textausrichtung::Mitte);
        k_.PrintText(1200, y_, titel_ + QStringLiteral("     (Fortsetzung)"));
        y_ += 100;
        k_.SetFontHeight(45);
        k_.SetTextAlign(Textausrichtung::Links);
        if (koepfe_) {
            koepfe();
            y_ += 90;
        }
        k_.SetFontBoldOff();
        k_.SetFontUnderlineOff();
    }
    k_.verarbeiteNachrichten();
}

void Beanstandungsliste::beende() {
    if (!offen_) return;
    offen_ = false;
    y_ += 45;
    k_.PrintText(100, y_, QStringLiteral("----- Ende der Beanstandungsliste -----"));
    a_.beendeAusdruck();
    QCoreApplication::processEvents();
}

void Beanstandungsliste::koepfe() {
    k_.PrintText(100, y_, QStringLiteral("Name"));
    k_.PrintText(900, y_, QStringLiteral("Verein"));
}

} // namespace wellar
