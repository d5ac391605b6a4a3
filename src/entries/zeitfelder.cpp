#include "zeitfelder.h"

#include "hinweis.h"

namespace wellar {

namespace {

const QString kNull = QStringLiteral(" 0:00,00");

bool mitRunde(const Zeitfeld& f) {
    // Open-water split times are typed in the hour form, without laps.
    return !f.freiwasser && !f.vorgaenger.isEmpty() &&
           (f.art == Zeitfeldart::Zwischenzeit || f.art == Zeitfeldart::Endzeit);
}

Zeitform formVon(const Zeitfeld& f) {
    if (f.art == Zeitfeldart::Endzeit && !f.vorgaenger.isEmpty() && !f.freiwasser) return Zeitform::Minuten;
    return zeitform(f.freiwasser);
}

} // namespace

Zeitbearbeitung betreteZeitfeld(const Zeitfeld& f, const QString& text) {
    Zeitbearbeitung b;
    if (f.dezimal && f.art != Zeitfeldart::Zwischenzeit) {
        QString t = text;
        if (t.contains(u':')) {
            t = QString::number(TimeTextToSeconds(t, zeitform(f.freiwasser)), 'f', 2).rightJustified(8, u' ');
            t.replace(u'.', u',');
        }
        b.ziffern = t;
        b.betrag = true;
        return b;
    }
    const Zeitform form = formVon(f);
    const int stellen = form == Zeitform::Minuten ? 8 : 11;
    // An open-water time never set still holds the minute form's empty time (the
    // template of every entry): it is the empty time of the hour form, and leaving it
    // untouched passes.
    const QString zeit = form == Zeitform::Stunden && text.trimmed() == kNull.trimmed() ? QStringLiteral(" 0:00:00,00") : text;
    b.ziffern = StripTimeSeparators(zeit.left(stellen), form);
    if (mitRunde(f) && f.vorgaenger != kNull) {
        b.limette = true;
        b.maske = kMaskeRunde;
    } else {
        b.maske = form == Zeitform::Minuten ? kMaskeMinuten : kMaskeStunden;
    }
    return b;
}

bool verlasseZeitfeld(const Zeitfeld& f, const QString& eingabe, QString& text) {
    const Zeitform form = formVon(f);
    QString t = eingabe.left(form == Zeitform::Minuten ? 8 : 11);
    bool runde = false;
    if (mitRunde(f) && t.size() >= 6) {
        if (t.at(5) == u'+') {
            runde = true;
            t.remove(5, 1);
        } else if (t.at(5) == u'-' && f.art == Zeitfeldart::Zwischenzeit) {
            t.remove(5, 1);
        }
    }
    const QString getippt = t;
    bool gueltig = FormatTimeInput(t, form);
    if (gueltig && runde) {
        const double summe = TimeTextToSeconds(f.vorgaenger, Zeitform::Minuten) + TimeTextToSeconds(t, Zeitform::Minuten);
        if (summe >= 6000.0 - 0.005) {
            // The sum does not fit the minute form of the field.
            ZeigeMeldung(QStringLiteral("Syntax-Fehler bei der Zeiteingabe !\n\nEingegeben wurden: ") + getippt +
                             QLatin1Char('+'),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            gueltig = false;
        } else {
            t = SecondsToTimeText(summe, Zeitform::Minuten).mid(2, 8);
        }
    }
    text = t;
    return gueltig;
}

} // namespace wellar
