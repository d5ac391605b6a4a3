#include "punktezeitfeld.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"

#include <QLineEdit>
#include <QTimer>
#include <QVariant>

namespace wellar {

namespace {

constexpr char kAbgelehnt[] = "wellarPunktezeitAbgelehnt";

bool verlassePunktezeit(QLineEdit* feld, bool mitTon) {
    bool gueltig = ui::EndTimeEdit(feld, Zeitform::Minuten);
    if (gueltig && feld->text() == QStringLiteral(" 0:00,00")) {
        ZeigeMeldung(QStringLiteral("\" 0:00,00\" ist hier nicht erlaubt !"), 1, 1, skOK, 0, 0, 0, 'E', 2, mrOK, mitTon);
        gueltig = false;
    }
    return gueltig;
}

} // namespace

void alsPunktezeitfeld(ui::Wertfeld* feld, bool mitTon, std::function<void()> zeigeSeite) {
    ui::mitFeldschritten(
        feld, [feld] { ui::BeginTimeEdit(feld, Zeitform::Minuten); },
        [feld, mitTon, zeigeSeite = std::move(zeigeSeite)] {
            const bool gueltig = verlassePunktezeit(feld, mitTon);
            feld->setProperty(kAbgelehnt, !gueltig);
            // The page first, so that the focus can return into the field (after the
            // leaving now under way, which may be a change of page itself).
            if (!gueltig && zeigeSeite) QTimer::singleShot(0, feld, zeigeSeite);
            return gueltig;
        });
    ui::deklariereFeld(feld, ui::Feldart::Zeit);
}

void setzePunktezeit(QLineEdit* feld, const QString& text) {
    ui::brichFeldAb(feld);
    feld->setProperty(kAbgelehnt, false);
    feld->setText(text);
}

bool punktezeitAbgelehnt(const QLineEdit* feld) { return feld->property(kAbgelehnt).toBool(); }

} // namespace wellar
