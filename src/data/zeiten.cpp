#include "zeiten.h"
#include "zeitpruefung.h"

#include "fields.h"
#include "hinweis.h"
#include "texte.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace wellar {

namespace {

const QChar kBlank(u' ');

// Times are computed in the 6-byte real of the records, so every intermediate value
// is rounded to that precision as the stored values are.
double r48(double v) { return Real48(v).get(); }

bool istZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

// Insert at a 1-based position; past the end it appends, as the time texts expect.
void einfuegen(QString& s, qsizetype pos, QChar c) { s.insert(std::min(pos - 1, s.size()), c); }

// Delete the character at a 1-based position, if there is one.
void loeschen(QString& s, qsizetype pos) {
    if (pos >= 1 && pos <= s.size()) s.remove(pos - 1, 1);
}

// The longest leading decimal number (leading blanks skipped); 0 when none.
double leseDezimal(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == kBlank) ++i;
    const qsizetype start = i;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-')) ++i;
    bool ziffern = false;
    while (i < s.size() && istZiffer(s.at(i))) { ++i; ziffern = true; }
    if (i < s.size() && s.at(i) == u'.') {
        ++i;
        while (i < s.size() && istZiffer(s.at(i))) { ++i; ziffern = true; }
    }
    if (!ziffern) return 0.0;
    bool ok = false;
    const double v = s.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0.0;
}

// Hours or minutes: a leading blank removed, a blank or empty part counts as 0.
int leseGanzzahl(QString s) {
    if (s.startsWith(kBlank)) s.remove(0, 1);
    return int(std::trunc(leseDezimal(s)));
}

// Seconds with hundredths from four characters "1234" -> 12.34; a missing or
// blank last digit counts as 0.
double leseSekunden(QString s) {
    if (s.size() >= 4 && s.at(3) == kBlank) s[3] = u'0';
    einfuegen(s, 3, u'.');
    s.remove(kBlank);
    return leseDezimal(s);
}

// Seconds part "05,30": two decimals in five places, zero-filled.
QString sekundenText(double rest) {
    return QString::number(rest, 'f', 2).rightJustified(5, u'0').replace(u'.', u',');
}

struct MinutenRest {
    double minuten;
    double rest;
};

// Whole minutes and the rest; a rest strictly above 59.995 carries into the next
// minute, so no text ever shows 60 seconds.
MinutenRest teileMinuten(double s) {
    MinutenRest m{std::floor(s / 60.0), 0.0};
    m.rest = r48(s - m.minuten * 60.0);
    if (m.rest > 59.995) {
        m.minuten += 1;
        m.rest = std::max(0.0, r48(m.rest - 60.0));
    }
    return m;
}

QString ganzzahlText(double v, int breite, QChar fuell = kBlank) {
    return QString::number(v, 'f', 0).rightJustified(breite, fuell);
}

QString zeitTextPositiv(double s, Zeitform form) {
    if (form == Zeitform::Minuten) {
        const MinutenRest m = teileMinuten(s);
        return ganzzahlText(m.minuten, 4) + u':' + sekundenText(m.rest);
    }
    double stunden = std::floor(s / 3600.0);
    double rest = r48(s - stunden * 3600.0);
    if (rest > 3599.995) {
        stunden += 1;
        rest = std::max(0.0, r48(rest - 3600.0));
    }
    MinutenRest m = teileMinuten(rest);
    if (m.minuten >= 60) { // cannot happen after the hour carry; kept as a guard
        stunden += 1;
        m.minuten -= 60;
    }
    return ganzzahlText(stunden, 4) + u':' + ganzzahlText(m.minuten, 2, u'0') + u':' + sekundenText(m.rest);
}

// Puts a '-' right before the first digit (in the blank before it when there is one).
QString mitMinus(QString t) {
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == kBlank) ++i;
    if (i > 0) t[i - 1] = u'-';
    else t.prepend(u'-');
    return t;
}

QString vorzeichenText(double sekunden, QString (*format)(double)) {
    const double s = r48(sekunden);
    const QString t = format(std::fabs(s));
    return (s < 0 && t != format(0.0)) ? mitMinus(t) : t;
}

bool passtZuMuster(const QString& t, const char* muster) {
    // 'b' blank or digit, 'd' digit, '5' a digit from 0 to 5, else the character itself.
    for (qsizetype i = 0; muster[i]; ++i) {
        if (i >= t.size()) return false;
        const QChar c = t.at(i);
        switch (muster[i]) {
        case 'b': if (c != kBlank && !istZiffer(c)) return false; break;
        case 'd': if (!istZiffer(c)) return false; break;
        case '5': if (c < u'0' || c > u'5') return false; break;
        default: if (c != QChar(char16_t(muster[i]))) return false;
        }
    }
    return true;
}

void zeigeSyntaxFehler(const QString& zeit) {
    ZeigeMeldung(QStringLiteral("Syntax-Fehler bei der Zeiteingabe !\n\nEingegeben wurden: ") + zeit, 1, 1, skOK, 0,
                 0, 0, 'E', 3, mrOK, true);
}

void zeigeFuehrendeNull(const QString& einheit) {
    ZeigeMeldung(QStringLiteral("Bei weniger als 10 %1\n\nbrauchen Sie bei den %1\n\nk e i n e   führende Null "
                                "einzugeben !")
                     .arg(einheit),
                 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, true);
}

} // namespace

ZeitFehler::ZeitFehler(const QString& meldung) : std::runtime_error(meldung.toStdString()), meldung_(meldung) {}

double TimeTextToSeconds(const QString& zeit, Zeitform form) {
    QString t = zeit.left(20);
    if (!t.contains(u':')) {
        t.replace(u',', u'.');
        return r48(leseDezimal(t));
    }
    const bool stundenForm = form == Zeitform::Stunden || t.size() > 8;
    while (t.indexOf(u':') < 2) t.prepend(kBlank);
    int stunden = 0;
    int minuten = 0;
    double sekunden = 0;
    if (stundenForm) {
        loeschen(t, 9);
        loeschen(t, 6);
        loeschen(t, 3);
        stunden = leseGanzzahl(t.mid(0, 2));
        minuten = leseGanzzahl(t.mid(2, 2));
        sekunden = r48(leseSekunden(t.mid(4, 4)));
    } else {
        loeschen(t, 6);
        loeschen(t, 3);
        minuten = leseGanzzahl(t.mid(0, 2));
        sekunden = r48(leseSekunden(t.mid(2, 4)));
    }
    return r48(stunden * 3600.0 + minuten * 60.0 + sekunden);
}

QString SecondsToTimeText(double sekunden, Zeitform form) {
    if (form == Zeitform::Minuten)
        return vorzeichenText(sekunden, [](double s) { return zeitTextPositiv(s, Zeitform::Minuten); });
    return vorzeichenText(sekunden, [](double s) { return zeitTextPositiv(s, Zeitform::Stunden); });
}

QString SecondsToShortTimeText(double sekunden) {
    return vorzeichenText(sekunden, [](double s) {
        const MinutenRest m = teileMinuten(s);
        return ganzzahlText(m.minuten, 2) + u':' + sekundenText(m.rest);
    });
}

QString StripTimeSeparators(const QString& zeit, Zeitform form) {
    QString t = zeit;
    if (form == Zeitform::Stunden) loeschen(t, 9);
    loeschen(t, 6);
    loeschen(t, 3);
    if (t.startsWith(kBlank)) t.remove(0, 1);
    return t;
}

bool FormatTimeInput(QString& zeit, Zeitform form) {
    // A masked field may leave a blank in its optional last place.
    const qsizetype stellen = form == Zeitform::Minuten ? 6 : 8;
    if (zeit.size() > stellen - 1 && zeit.at(stellen - 1) == kBlank) zeit.remove(stellen - 1, 1);
    if (zeit.size() < stellen) zeit.prepend(kBlank);
    if (zeit.startsWith(u'0')) {
        zeit[0] = kBlank;
        zeigeFuehrendeNull(form == Zeitform::Minuten ? QStringLiteral("Minuten") : QStringLiteral("Stunden"));
    }
    bool gueltig;
    if (form == Zeitform::Minuten) {
        einfuegen(zeit, 3, u':');
        einfuegen(zeit, 6, u',');
        gueltig = zeit.size() == 8 && zeit.at(3) < u'6' && !zeit.contains(u'+');
    } else {
        einfuegen(zeit, 3, u':');
        einfuegen(zeit, 6, u':');
        einfuegen(zeit, 9, u',');
        gueltig = zeit.size() == 11 && zeit.at(3) <= u'5' && zeit.at(6) <= u'5';
    }
    if (!gueltig) zeigeSyntaxFehler(zeit);
    return gueltig;
}

QString FormatTimeForOutput(const QString& gespeichert, Zeitform form, bool stunden) {
    if (form == Zeitform::Stunden) {
        // A text without an hour letter (an unset field still in the minute form)
        // has no hours to show and stays as it is.
        const int code = gespeichert.isEmpty() ? -1 : uint8_t(toCp1252(gespeichert.left(1)).at(0));
        if (code < 64) return gespeichert.left(15);
        const int h = code - 64;
        const QString hText = h < 10 ? QStringLiteral(" %1").arg(h) : QString::number(h);
        return hText + u':' + gespeichert.mid(1, 2) + u':' + gespeichert.mid(3, 5);
    }
    const QString t = gespeichert.left(15);
    if (!stunden || t.size() < 2 || !istZiffer(t.at(0)) || !istZiffer(t.at(1)) || t.left(2) <= QStringLiteral("59"))
        return t;
    int m = t.left(2).toInt();
    int h = 0;
    while (m > 59) {
        m -= 60;
        ++h;
    }
    return QString::number(h) + u':' + QString::number(m).rightJustified(2, u'0') + t.mid(2);
}

QString FormatTimeForStorage(const QString& angezeigt, Zeitform form) {
    if (form == Zeitform::Minuten) return angezeigt.left(15);
    QString t = angezeigt;
    // "1:05:12,34" (no blank before a single hour digit) is the same time.
    if (t.indexOf(u':') == 1) t.prepend(kBlank);
    const QString hText = t.left(2);
    const bool ganzeZahl = (hText.size() == 2 && (hText.at(0) == kBlank || istZiffer(hText.at(0))) &&
                            istZiffer(hText.at(1))) ||
                           (hText.size() == 1 && istZiffer(hText.at(0)));
    if (!ganzeZahl)
        throw ZeitFehler(QStringLiteral("Die Zeit \"%1\" hat keine gültige Stundenangabe.\n\n"
                                        "Erwartet wird eine Zeit wie \" 1:05:12,34\".")
                             .arg(angezeigt));
    const int h = hText.trimmed().toInt();
    QString rest = t.mid(3, 8);
    const qsizetype doppelpunkt = rest.indexOf(u':');
    if (doppelpunkt >= 0) rest.remove(doppelpunkt, 1);
    const char letter = char(64 + h);
    return fromCp1252(&letter, 1) + rest;
}

bool IsValidTimeText(const QString& zeit, Zeitform form) {
    QString t = zeit.left(12);
    if (form == Zeitform::Minuten) {
        if (t.size() < 8) t.prepend(kBlank);
        return passtZuMuster(t, "bd:5d,dd");
    }
    if (t.size() < 11) t.prepend(kBlank);
    return passtZuMuster(t, "bd:5d:5d,dd");
}

bool PruefeZeittext(const QString& zeit, Zeitform form) {
    if (IsValidTimeText(zeit, form)) return true;
    // A field left without digits holds blanks between its separators.
    QString ohne = zeit;
    ohne.remove(u':').remove(u',');
    if (TrimBlanks(ohne).isEmpty()) return true;
    // An hour-form time never set still holds the minute form's empty time (the
    // template of every entry): it is the empty time, not a wrong one.
    if (form == Zeitform::Stunden && zeit.trimmed() == QLatin1String("0:00,00")) return true;
    zeigeSyntaxFehler(zeit);
    return false;
}

bool PruefeErgebnistext(const QString& wert) {
    static const QRegularExpression dezimal(QStringLiteral("^ *-?\\d+,\\d\\d$"));
    return dezimal.match(wert).hasMatch() || PruefeZeittext(wert, Zeitform::Minuten);
}

} // namespace wellar
