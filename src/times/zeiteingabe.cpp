#include "zeiteingabe.h"

#include "eingabe.h"
#include "hinweis.h"
#include "zeiten.h"

namespace wellar {

namespace {
const QString kNull = QStringLiteral(" 0:00,00");
}

Feldbearbeitung betreteLaufzeitfeld(const Laufzeitfeld& feld, const QString& text) {
    Feldbearbeitung b;
    if (feld.dezimal) {
        QString t = text.left(8);
        if (t.contains(u':')) {
            t = QString::number(TimeTextToSeconds(t, Zeitform::Minuten), 'f', 2).rightJustified(8, u' ');
            t.replace(u'.', u',');
        }
        b.ziffern = betragsziffern(t);
        b.maske = QStringLiteral("0009999;1;_");
        return b;
    }
    b.ziffern = StripTimeSeparators(text.left(8), Zeitform::Minuten);
    if (feld.mitStorno) {
        b.maske = kMaskeVorzeichen;
        b.storno = true;
    } else if (feld.basis.isEmpty() || feld.basis.left(8) == kNull) {
        b.maske = kMaskeOhneRunde;
    } else {
        b.maske = kMaskeMitRunde;
        b.limette = true;
    }
    return b;
}

Feldausgang verlasseLaufzeitfeld(const Laufzeitfeld& feld, const QString& eingabe, QString& text) {
    QString t = eingabe.left(8);
    if (feld.dezimal) {
        text = betragstext(t);
        return Feldausgang::Gueltig;
    }
    if (t.isEmpty() || !t.at(0).isDigit()) return Feldausgang::Zurueck;
    bool runde = false;
    if (t.size() >= 6 && t.at(5) == u'-') t.remove(5, 1);
    if (t.size() >= 6 && t.at(5) == u'+') {
        runde = true;
        t.remove(5, 1);
    }
    const QString getippt = t;
    bool gueltig = FormatTimeInput(t, Zeitform::Minuten);
    if (gueltig && runde) {
        const QString basis = feld.basis.isEmpty() ? kNull : feld.basis.left(8);
        const double summe = TimeTextToSeconds(basis, Zeitform::Minuten) + TimeTextToSeconds(t, Zeitform::Minuten);
        if (summe >= 6000.0 - 0.005) {
            ZeigeMeldung(QStringLiteral("Syntax-Fehler bei der Zeiteingabe !\n\nEingegeben wurden: ") + getippt + u'+', 1, 1,
                         skOK, 0, 0, 0, 'E', 3, mrOK, true);
            gueltig = false;
        } else {
            t = SecondsToTimeText(summe, Zeitform::Minuten).mid(2, 8);
        }
    }
    text = t;
    return gueltig ? Feldausgang::Gueltig : Feldausgang::Ungueltig;
}

} // namespace wellar
