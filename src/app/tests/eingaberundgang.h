// The engine of the walks that type into the dialogs as a meet office does and judge
// what is stored. Every field of a dialog is found at run time: on every tab page,
// the cells of its tables, its multi-line texts. It is reached by mouse and keys
// only: a click on its tab page, a choice in the dialog's lists where the field waits
// for one (a club, a lane), then a click into it, Tab or Enter from the field before,
// in a window that is active or one the window system has not activated. A value of
// the field's kind is typed; the dialog's store buttons and its OK are clicked,
// questions answered "Ja" or with their default. The buttons that open further
// dialogs are pressed one by one, each on a fresh run, and the dialogs they open are
// typed into the same way.
//
// Each run is made twice with different values on the same meet, its files put back
// in between. A field counts as stored where the files (record files and settings,
// of the meet and of the program) hold the first value's stored form after the first
// run and the second value's after the second, at the same place: the stored form
// is worked out from the keys typed, never read from the field. A typed field that
// stores nothing fails its dialog, unless the field is declared as one whose value is
// not kept, with the reason.
#pragma once

#include "rundganghilfen.h"
#include "personen.h"
#include "opening/veranstaltungoeffnen.h"

#include "eingabefelder.h"
#include "eingabewege.h"
#include "feldart.h"
#include "feldgrenzen.h"
#include "fields.h"
#include "records.h"
#include "sperrdateien.h"
#include "hinweis.h"
#include "scaling.h"
#include "platform/ziparchiv.h"
#include "print/druckflaeche.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace wellar::test {

// ---- What is typed, and the forms it takes in a file ----

// The keys typed into a field and the forms the value they give takes in a file, any
// one of which must be stored, exactly (a text in its case, with its umlauts).
struct Probe {
    QString tasten;
    QList<QByteArray> formen;
    bool text = false;  // a word typed: a file made under it is named by it
};

inline QByteArray kleinLe(quint64 v, int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i, v >>= 8) b.append(char(v & 0xFF));
    return b;
}

inline QByteArray alsReal48(double v) {
    const Real48 r(v);
    return QByteArray(reinterpret_cast<const char*>(r.b), 6);
}

inline QByteArray alsF64(double v) {
    const F64 r(v);
    return QByteArray(reinterpret_cast<const char*>(r.b), 8);
}

// A number as a record or a settings file keeps it: as text (with a decimal comma or
// point) and in the binary forms of the record files. The same list of forms for every
// value with the same places.
inline QList<QByteArray> zahlformen(double v, int nachkomma) {
    QList<QByteArray> f;
    if (nachkomma == 0) {
        const qint64 g = qint64(std::llround(v));
        f << QByteArray::number(g) << kleinLe(quint64(g), 1) << kleinLe(quint64(g), 2) << kleinLe(quint64(g), 4);
        // A shift kept turned round, or a length in millimetres kept in the print
        // surface's units (1/300 inch).
        const qint64 einheiten = qint64(std::trunc(double(g) * 300.0 / 25.4));
        f << kleinLe(quint64(-g), 2) << kleinLe(quint64(einheiten), 2) << kleinLe(quint64(-einheiten), 2);
    } else {
        const QByteArray t = QByteArray::number(v, 'f', nachkomma);
        f << QByteArray(t).replace('.', ',') << t;
    }
    f << alsReal48(v) << alsF64(v);
    return f;
}

inline QByteArray latin1(const QString& s) { return s.toLatin1(); }

inline QString ziffernVon(const QString& s) {
    QString z;
    for (QChar c : s)
        if (c.isDigit()) z += c;
    return z;
}

inline QString ohneNullen(QString s) {
    while (s.startsWith(u'0')) s.remove(0, 1);
    return s;
}

// The digit places of a (Qt) input mask.
// The places of a field's mask a digit must fill (Qt's '9' and 'D').
inline int pflichtziffern(const QLineEdit* feld) {
    const QString maske = feld ? feld->inputMask().section(u';', 0, 0) : QString();
    int n = 0;
    for (qsizetype i = 0; i < maske.size(); ++i) {
        if (maske.at(i) == u'\\') ++i;
        else if (maske.at(i) == u'9' || maske.at(i) == u'D') ++n;
    }
    return n;
}

inline int maskenziffern(const QLineEdit* feld) {
    const QString maske = feld ? feld->inputMask().section(u';', 0, 0) : QString();
    int n = 0;
    for (qsizetype i = 0; i < maske.size(); ++i) {
        if (maske.at(i) == u'\\') ++i;
        else if (maske.at(i) == u'9' || maske.at(i) == u'0' || maske.at(i) == u'#' || maske.at(i) == u'D' || maske.at(i) == u'd')
            ++n;
    }
    return n;
}

// Three letters of a serial number, the middle one a capital; the second run's are others.
inline QString buchstabenVon(int n, int lauf) {
    QString s;
    for (int i = 0; i < 3; ++i, n /= 26) s.prepend(QChar(u'a' + (n % 26 + lauf * 13) % 26));
    s[1] = s.at(1).toUpper();
    return s;
}

// The word typed into a text: a capital, an umlaut and ß among its letters (the second
// run another capital and other umlauts), so a field that changes its case or loses a
// letter outside ASCII stores something else. The umlaut comes second, so a short field
// gets it too.
inline QString wortVon(int n, int lauf) {
    return (lauf == 0 ? QStringLiteral("Qü") : QStringLiteral("Zä")) + buchstabenVon(n, lauf) +
           (lauf == 0 ? QStringLiteral("ß") : QStringLiteral("Ö"));
}

// Its letters in ASCII, for what takes no other (an address, a mask's letter places).
inline QString asciiWortVon(int n, int lauf) { return (lauf == 0 ? QStringLiteral("Q") : QStringLiteral("Z")) + buchstabenVon(n, lauf); }

// The forms a text takes in a file: Windows-1252 in a record, UTF-8 in a settings file.
inline QList<QByteArray> textformen(const QString& t) { return {t.toLatin1(), t.toUtf8()}; }

// Fills a Qt input mask: the keys for its places (letters, then digits from `ziffern`)
// and the text it holds then, its fixed characters in place.
inline std::pair<QString, QString> fuelleMaske(const QString& maske, const QString& buchstaben, const QString& ziffern) {
    const QString m = maske.section(u';', 0, 0);
    QString tasten, text;
    int b = 0, z = 0;
    enum { Gleich, Gross, Klein } fall = Gleich;
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m.at(i);
        QChar t;
        switch (c.unicode()) {
        case u'>': fall = Gross; continue;
        case u'<': fall = Klein; continue;
        case u'!': fall = Gleich; continue;
        case u'\\':
            if (i + 1 < m.size()) text += m.at(++i);
            continue;
        case u'A': case u'a': case u'N': case u'n': case u'X': case u'x':
            t = buchstaben.at(b++ % buchstaben.size());
            break;
        case u'9': case u'0': case u'#': case u'H': case u'h':
            t = ziffern.at(z++ % ziffern.size());
            break;
        case u'D': case u'd': {
            const QChar d = ziffern.at(z++ % ziffern.size());
            t = d == u'0' ? u'1' : d;
            break;
        }
        case u'B': case u'b': t = u'1'; break;
        default: text += c; continue;
        }
        tasten += t;
        text += fall == Gross ? t.toUpper() : fall == Klein ? t.toLower() : t;
    }
    return {tasten, text};
}

// Types `tasten` into `w` key by key as QTest::keyClicks does, the letters outside ASCII
// (umlauts, ß) too, each with its key code and its text.
inline void tippeTasten(QWidget* w, const QString& tasten) {
    const QPointer<QWidget> ziel(w);
    for (QChar c : tasten) {
        if (!ziel) return;
        if (c.unicode() < 0x80) QTest::keyClick(ziel, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// Where a value is typed: the field's line (a line edit, or the one of a box), or
// none for a multi-line text and a table cell.
struct Feldlage {
    QWidget* feld = nullptr;    // the field (box, text) or table
    QLineEdit* zeile = nullptr; // the line keys go into, when there is one
    QModelIndex zelle;          // a table's cell
    QString vorher;             // what the field held before it was typed into
};

// The samples of a text that are numbers of the meet (an event): from the kAb-th on.
constexpr int kTextZahlAb = 5, kTextZahlBis = 7;

// The `k`-th value of its kind for serial number `n` in run `lauf` (0 or 1), typed
// into a field entered already (its entering step has set its mask); none when the
// kind has no more. The two runs give different values with the same list of forms.
inline std::optional<Probe> probeFuer(const Feldlage& lage, ui::Feldart art, int n, int lauf, int k) {
    using ui::Feldart;
    QLineEdit* zeile = lage.zeile;
    const int stellen = maskenziffern(zeile);
    const int laenge = zeile ? zeile->maxLength() : 32767;
    const auto zwei = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    // Rising with the field's number: a dialog that holds one field below another (a
    // first heat, an oldest year) mostly lists the lower first.
    const int ss = 10 + n % 49, cc = 11 + n % 88;
    if (auto* spin = qobject_cast<QSpinBox*>(lage.feld)) {
        if (spin->minimum() >= spin->maximum()) return std::nullopt;
        // Next to the number shown: what a box holds is often bound to what the
        // dialog holds elsewhere (splits to the split distances, a first heat below
        // the last), and a number next to it keeps the dialog as it is.
        std::vector<int> werte;
        for (int d : {1, 2, -1, -2, 3, 4, -3, -4})
            if (const qint64 v = qint64(spin->value()) + d; v >= spin->minimum() && v <= spin->maximum()) werte.push_back(int(v));
        const size_t i = size_t(lauf + 2 * k);
        if (werte.size() < 2 || i >= werte.size()) return std::nullopt;
        const int v = werte[i];
        // Kept as it is, or on a reversed scale (its distance from the top of the range).
        QList<QByteArray> formen = zahlformen(v, 0);
        const qint64 umgekehrt = qint64(spin->maximum()) - v;
        formen << QByteArray::number(umgekehrt) << kleinLe(quint64(umgekehrt), 1) << kleinLe(quint64(umgekehrt), 2);
        return Probe{QString::number(v), formen};
    }
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(lage.feld)) {
        if (k > 0 || spin->minimum() >= spin->maximum()) return std::nullopt;
        const double schritt = std::pow(10.0, -spin->decimals());
        double v = spin->minimum() + (spin->maximum() - spin->minimum()) * (0.2 + 0.05 * (n % 8) + 0.4 * lauf);
        v = std::round(v / schritt) * schritt;
        if (v == spin->value()) v += schritt;
        QLocale l = spin->locale();
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return Probe{l.toString(v, 'f', spin->decimals()), zahlformen(v, spin->decimals())};
    }
    switch (art) {
    case Feldart::Zeit: {
        if (k > 2) return std::nullopt;
        // An open-water time (its mask, or its text with hours) is typed with its hours.
        const bool stunden = stellen >= 8 || (zeile && zeile->text().count(u':') >= 2);
        // Kept as its text, or as seconds (a ranking time). The third sample lies below a
        // minute (a split below the final time).
        if (!stunden && k == 2) {
            const int sek = 10 + n % 19 + 20 * lauf;
            const double sekunden = sek + cc / 100.0;
            return Probe{QStringLiteral("%1%2").arg(sek).arg(cc), {latin1(QStringLiteral("0:%1,%2").arg(sek).arg(cc)), alsReal48(sekunden), alsF64(sekunden)}};
        }
        if (stunden && k == 2) return std::nullopt;
        if (!stunden) {
            const int m = 1 + lauf + 2 * k;
            const double sekunden = m * 60 + ss + cc / 100.0;
            return Probe{QStringLiteral("%1%2%3").arg(m).arg(ss).arg(cc),
                         {latin1(QStringLiteral("%1:%2,%3").arg(m).arg(ss).arg(cc)), alsReal48(sekunden), alsF64(sekunden)}};
        }
        const int mm = 2 + lauf + 2 * k;
        const double sekunden = 3600 + mm * 60 + ss + cc / 100.0;
        return Probe{QStringLiteral("01%1%2%3").arg(zwei(mm)).arg(ss).arg(cc),
                     {latin1(QStringLiteral("A%1%2,%3").arg(zwei(mm)).arg(ss).arg(cc)),
                      latin1(QStringLiteral("1:%1:%2,%3").arg(zwei(mm)).arg(ss).arg(cc)), alsReal48(sekunden), alsF64(sekunden)}};
    }
    case Feldart::Ergebnis: {
        if (k > 1) return std::nullopt;
        const int g = 12 + lauf + 2 * k;
        return Probe{QStringLiteral("%1%2").arg(g).arg(cc), zahlformen(g + cc / 100.0, 2)};
    }
    case Feldart::Datum: {
        if (k > 1) return std::nullopt;
        const bool iso = zeile && zeile->inputMask().contains(u'-');
        // Next year's: a deadline or a meet day lies ahead.
        const QDate d(QDate::currentDate().year() + 1, 6 + lauf + 2 * k, 1 + n % 28);
        const QString tag = zwei(d.day()), monat = zwei(d.month());
        if (stellen == 4)
            return Probe{iso ? monat + tag : tag + monat, {latin1(tag + u'.' + monat), latin1(monat + u'-' + tag)}};
        const QString tasten = stellen == 0 ? d.toString(QStringLiteral("dd.MM.yyyy"))
                                            : d.toString(iso ? QStringLiteral("yyyyMMdd") : QStringLiteral("ddMMyyyy"));
        const double serie = double(QDate(1899, 12, 30).daysTo(d));
        return Probe{tasten,
                     {latin1(d.toString(QStringLiteral("dd.MM.yyyy"))), latin1(d.toString(QStringLiteral("yyyy-MM-dd"))),
                      alsReal48(serie), alsF64(serie)}};
    }
    case Feldart::Uhrzeit: {
        if (k > 1) return std::nullopt;
        const int h = 18 + lauf + 2 * k, mi = 10 + n % 49;
        const QString hm = zwei(h) + u':' + zwei(mi);
        const double tagesteil = (h * 60 + mi) / 1440.0;
        const QString tasten = stellen == 0 ? hm : (zwei(h) + zwei(mi) + QStringLiteral("0000")).left(stellen);
        return Probe{tasten, {latin1(hm), alsReal48(tagesteil), alsF64(tagesteil)}};
    }
    case Feldart::Jahr: {
        if (k > 0) return std::nullopt;
        const int j = (lauf == 0 ? 1950 : 2000) + n % 50;
        return Probe{QString::number(j), {latin1(QString::number(j)), kleinLe(quint64(j), 2)}};
    }
    case Feldart::Betrag: {
        if (k > 0) return std::nullopt;
        // Typed as digits: cents in a field edited as digits, euros in a plain one.
        const int e = 7 + lauf;
        QList<QByteArray> f = zahlformen(e + cc / 100.0, 2);
        f += zahlformen(e * 100 + cc, 2);
        return Probe{QStringLiteral("%1%2").arg(e).arg(cc), f};
    }
    case Feldart::Ganzzahl: {
        // A mask of more required places than two (a four-digit ID): every one filled.
        if (const int pflicht = pflichtziffern(zeile); pflicht > 2) {
            if (k > 0) return std::nullopt;
            int v = 1;
            for (int i = 1; i < pflicht && i < 9; ++i) v *= 10;
            v += 10 * (n % 40) + 5 * lauf + 1;
            return Probe{QString::number(v), zahlformen(v, 0)};
        }
        const int platz = std::min({2, laenge, stellen > 0 ? stellen : 2});
        int v = 0;
        if (k == 0) v = platz >= 2 ? 10 + n % 40 + 50 * lauf : 3 + n % 3 + 4 * lauf;
        else if (k <= 6) v = k;  // a number of the meet (an event, a start number): the same choice in both runs
        else return std::nullopt;
        return Probe{QString::number(v), zahlformen(v, 0)};
    }
    case Feldart::Faktor: {
        if (k > 0) return std::nullopt;
        const int g = 1 + lauf, dd = 10 + n % 89;
        const double v = g + dd / 100.0;
        if (stellen >= 9) return Probe{QStringLiteral("00%1%2%3").arg(g).arg(dd).arg(QString(stellen - 5, u'0')), zahlformen(v, 2)};
        return Probe{QStringLiteral("%1,%2").arg(g).arg(dd), zahlformen(v, 2)};
    }
    case Feldart::Telefon: {
        if (k > 0) return std::nullopt;
        const QString rest = QStringLiteral("%1%2").arg(6 + lauf).arg(n % 100000, 5, 10, QLatin1Char('0'));
        return Probe{QStringLiteral("0221") + rest, {latin1(QStringLiteral("221") + rest), latin1(QStringLiteral("221 ") + rest)}};
    }
    case Feldart::Text: {
        // A word with umlauts; for a field that takes letters of ASCII only (a file's
        // name) one of those; for a field that checks its text an internet or e-mail
        // address; for one that wants a number of the meet (an event) small numbers; for
        // one that wants an event's title a distance and a word.
        const QString wort = wortVon(n, lauf), ascii = asciiWortVon(n, lauf);
        QString t;
        if (k == 0) t = wort;
        else if (k == 1) t = ascii;
        else if (k == 2) t = ascii + QStringLiteral(".de");
        else if (k == 3) t = ascii + QStringLiteral("@ab.de");
        else if (k == 4 && !lage.vorher.trimmed().isEmpty()) t = ascii + lage.vorher.trimmed();  // a pattern with its parts kept
        else if (k == 4) t = ascii + QStringLiteral(".pdf");
        else if (k <= kTextZahlBis) t = QString::number(k - kTextZahlAb + 1);  // a number of the meet: the same choice in both runs
        else if (k == kTextZahlBis + 1) t = QStringLiteral("%1 m %2").arg(50 * (lauf + 1)).arg(wort);  // an event's title
        else return std::nullopt;
        if (zeile && !zeile->inputMask().isEmpty()) {
            const auto [tasten, text] = fuelleMaske(zeile->inputMask(), ascii, QString::number(1000 + n * 7 + lauf * 5011));
            if (k > 0) return std::nullopt;
            return Probe{tasten, {latin1(text.trimmed()), latin1(tasten)}, true};
        }
        t = t.left(std::max(1, laenge));
        // A field that keeps its text in capitals stores the keys so.
        if (ui::istInGrossbuchstaben(lage.feld)) return Probe{t, textformen(t.toUpper()), true};
        return Probe{t, textformen(t), true};
    }
    }
    return std::nullopt;
}

// An invalid value of the kind, refused with a message by a field that checks its
// kind; none where the kind has none. Its forms are those the refused value would
// take stored.
inline std::optional<Probe> ungueltigFuer(const Feldlage& lage, ui::Feldart art) {
    using ui::Feldart;
    if (!lage.zeile || qobject_cast<QAbstractSpinBox*>(lage.feld)) return std::nullopt;
    const int stellen = maskenziffern(lage.zeile);
    switch (art) {
    case Feldart::Zeit:
        if (stellen >= 8 || lage.zeile->text().count(u':') >= 2) return Probe{QStringLiteral("01016199"), {"A0161,99", "1:01:61,99"}};
        return Probe{QStringLiteral("16199"), {"1:61,99"}};
    case Feldart::Datum:
        if (stellen != 8) return std::nullopt;
        if (lage.zeile->inputMask().contains(u'-')) return Probe{QStringLiteral("20250231"), {"2025-02-31", "31.02.2025"}};
        return Probe{QStringLiteral("31022025"), {"31.02.2025", "2025-02-31"}};
    case Feldart::Uhrzeit:
        if (stellen < 4) return std::nullopt;
        return Probe{QStringLiteral("25750000").left(stellen), {"25:75"}};
    case Feldart::Ganzzahl:
        // Letters into a whole number: under a mask they never land, without one they must not be taken.
        return Probe{QStringLiteral("Xq"), {"Xq"}};
    default: return std::nullopt;
    }
}

// The keys of a value one character longer than the field takes (its length, or its
// mask's places), each of a kind the field takes; none where the field has no limit.
inline std::optional<QString> zuLangFuer(const QLineEdit* zeile, ui::Feldart art, int n) {
    if (!zeile || qobject_cast<QAbstractSpinBox*>(zeile->parentWidget())) return std::nullopt;
    const QString maske = zeile->inputMask();
    if (!maske.isEmpty()) {
        const auto [tasten, text] = fuelleMaske(maske, asciiWortVon(n, 0), QStringLiteral("1"));
        Q_UNUSED(text);
        if (tasten.isEmpty()) return std::nullopt;
        return tasten + tasten.back();
    }
    if (zeile->maxLength() >= 32767) return std::nullopt;
    const bool text = art == ui::Feldart::Text || art == ui::Feldart::Telefon;
    QString t;
    while (t.size() <= zeile->maxLength()) t += text ? wortVon(n, 0) : QStringLiteral("1");
    return t.left(zeile->maxLength() + 1);
}

// A text pasted with a line break into a one-line text (a line from another program):
// the two lines it holds; one line after another where the field takes a plain word
// (`k` is the sample it took), else the field's sample with the break behind it (an
// address). None where the field is too short for a word of each.
inline std::optional<std::pair<QString, QString>> umbruchFuer(const QLineEdit* zeile, ui::Feldart art, int n, int k) {
    if (!zeile || !zeile->inputMask().isEmpty() || qobject_cast<QAbstractSpinBox*>(zeile->parentWidget())) return std::nullopt;
    if (art != ui::Feldart::Text || zeile->maxLength() < 8) return std::nullopt;
    if (k == 0) return std::pair{wortVon(n, 0).left(4), asciiWortVon(n, 1).left(3)};
    if (k == 1) return std::pair{asciiWortVon(n, 0).left(4), asciiWortVon(n, 1).left(3)};
    const auto probe = probeFuer(Feldlage{const_cast<QLineEdit*>(zeile), const_cast<QLineEdit*>(zeile), {}, {}}, art, n, 0, k);
    if (!probe || probe->tasten.size() + 2 > zeile->maxLength()) return std::nullopt;
    return std::pair{probe->tasten, QString()};
}

// ---- The files ----

using Dateistand = std::map<QString, QByteArray>;

inline bool veraendert(const QByteArray* alt, const QByteArray& neu, qsizetype pos, qsizetype len) {
    if (!alt) return true;
    for (qsizetype i = pos; i < pos + len && i < neu.size(); ++i)
        if (i >= alt->size() || alt->at(i) != neu.at(i)) return true;
    return false;
}

// The line a text file holds `pos` in, up to `pos`: the key of a settings line.
inline QByteArray zeilenanfang(const QByteArray& d, qsizetype pos) {
    const qsizetype anfang = d.lastIndexOf('\n', pos - 1) + 1;
    const QByteArray z = d.mid(anfang, pos - anfang);
    if (z.isEmpty() || z.size() > 64 || z.contains('\0')) return {};
    return z;
}

// Whether the first run's files hold the first value and the second run's the second
// at the same place: the same offset, or behind the same key of a settings line.
inline bool gespeichertIn(const Dateistand& anfang, const Dateistand& a, const Dateistand& b, const Probe& pa, const Probe& pb) {
    for (const auto& [pfad, inhaltA] : a) {
        const auto itB = b.find(pfad);
        if (itB == b.end()) continue;
        const auto itAlt = anfang.find(pfad);
        const QByteArray* alt = itAlt == anfang.end() ? nullptr : &itAlt->second;
        if (alt && *alt == inhaltA) continue;
        const QByteArray& da = inhaltA;
        const QByteArray& db = itB->second;
        for (qsizetype i = 0; i < pa.formen.size() && i < pb.formen.size(); ++i) {
            const QByteArray& fa = pa.formen[i];
            const QByteArray& fb = pb.formen[i];
            if (fa.isEmpty() || fb.isEmpty() || fa == fb) continue;
            for (qsizetype p = da.indexOf(fa); p >= 0; p = da.indexOf(fa, p + 1)) {
                if (!veraendert(alt, inhaltA, p, fa.size())) continue;
                if (db.mid(p, fb.size()) == fb) return true;
                const QByteArray schluessel = zeilenanfang(da, p);
                if (schluessel.isEmpty()) continue;
                for (qsizetype q = db.indexOf(fb); q >= 0; q = db.indexOf(fb, q + 1))
                    if (zeilenanfang(db, q) == schluessel) return true;
            }
        }
    }
    return false;
}

// Whether the runs' files hold, at the same place, the text typed in each cut short by
// the same number of characters (the last one dropped, a name cut to a field's length):
// the field stored less than was typed. The cut text ends there (a separator, the end
// of the file, or a record's length byte before it), so the start of another word of
// the run that goes on differently is not taken for it.
inline bool gekuerztIn(const Dateistand& anfang, const Dateistand& a, const Dateistand& b, const Probe& pa, const Probe& pb) {
    if (!pa.text || !pb.text || pa.formen.isEmpty() || pb.formen.isEmpty()) return false;
    const QString ta = QString::fromLatin1(pa.formen[0]), tb = QString::fromLatin1(pb.formen[0]);
    if (ta.size() != tb.size() || ta.size() < 3) return false;
    const auto endetHier = [](const QByteArray& d, qsizetype p, const QByteArray& teil, const QByteArray& ganz) {
        const qsizetype ende = p + teil.size();
        if (ende >= d.size()) return true;
        if (d.at(ende) == ganz.at(teil.size())) return false;
        const uchar c = uchar(d.at(ende));
        if (p > 0 && uchar(d.at(p - 1)) == uchar(teil.size())) return true;
        return !(c >= 0x80 || QChar::isLetterOrNumber(c));
    };
    for (const auto& [pfad, da] : a) {
        const auto itB = b.find(pfad);
        if (itB == b.end()) continue;
        const auto itAlt = anfang.find(pfad);
        const QByteArray* alt = itAlt == anfang.end() ? nullptr : &itAlt->second;
        if (alt && *alt == da) continue;
        const QByteArray& db = itB->second;
        for (qsizetype n = ta.size() - 1; n >= 3; --n) {
            for (int utf8 = 0; utf8 < 2; ++utf8) {
                const QByteArray ganzA = utf8 ? ta.toUtf8() : ta.toLatin1(), ganzB = utf8 ? tb.toUtf8() : tb.toLatin1();
                const QByteArray fa = utf8 ? ta.left(n).toUtf8() : ta.left(n).toLatin1();
                const QByteArray fb = utf8 ? tb.left(n).toUtf8() : tb.left(n).toLatin1();
                if (fa == fb) continue;
                for (qsizetype p = da.indexOf(fa); p >= 0; p = da.indexOf(fa, p + 1)) {
                    if (!veraendert(alt, da, p, fa.size()) || !endetHier(da, p, fa, ganzA)) continue;
                    if (db.mid(p, fb.size()) == fb && endetHier(db, p, fb, ganzB)) return true;
                    const QByteArray schluessel = zeilenanfang(da, p);
                    if (schluessel.isEmpty()) continue;
                    for (qsizetype q = db.indexOf(fb); q >= 0; q = db.indexOf(fb, q + 1))
                        if (zeilenanfang(db, q) == schluessel && endetHier(db, q, fb, ganzB)) return true;
                }
            }
        }
    }
    return false;
}

// Whether one run's files hold a value anywhere they changed.
inline bool irgendwoIn(const Dateistand& anfang, const Dateistand& a, const Probe& p) {
    for (const auto& [pfad, inhalt] : a) {
        const auto itAlt = anfang.find(pfad);
        const QByteArray* alt = itAlt == anfang.end() ? nullptr : &itAlt->second;
        if (alt && *alt == inhalt) continue;
        const QByteArray& d = inhalt;
        for (const QByteArray& f : p.formen) {
            if (f.size() < 2) continue;
            for (qsizetype q = d.indexOf(f); q >= 0; q = d.indexOf(f, q + 1))
                if (veraendert(alt, inhalt, q, f.size())) return true;
        }
    }
    return false;
}

// ---- Finding the fields ----

// One thing the user types into: a field, or a cell of a table.
struct Eingabe {
    QPointer<QWidget> feld;
    int zeile = -1, spalte = -1;
    QString name;
};

// The page of a tab widget that `w` lies on, when it is not the one shown.
inline std::pair<QTabWidget*, int> verdeckteSeite(const QWidget* w, const QWidget* fenster) {
    for (const QWidget* x = w; x && x != fenster; x = x->parentWidget()) {
        auto* stapel = qobject_cast<QStackedWidget*>(x->parentWidget());
        auto* tabs = stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
        if (tabs && tabs->currentWidget() != x) return {tabs, tabs->indexOf(const_cast<QWidget*>(x))};
    }
    return {nullptr, -1};
}

// Whether the dialog shows `w` in this use of it, on some tab page: nothing above it
// hidden but a tab page not chosen (a page or field the dialog hides is not shown here).
inline bool imDialog(const QWidget* w, const QWidget* fenster) {
    for (const QWidget* x = w; x && x != fenster; x = x->parentWidget()) {
        if (!x->isHidden()) continue;
        auto* stapel = qobject_cast<QStackedWidget*>(x->parentWidget());
        auto* tabs = stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
        if (!tabs || !tabs->isTabEnabled(tabs->indexOf(const_cast<QWidget*>(x))) || !tabs->isTabVisible(tabs->indexOf(const_cast<QWidget*>(x))))
            return false;
    }
    return true;
}

inline bool istTabelle(const QWidget* w) { return qobject_cast<const QTableView*>(w) != nullptr; }

// The fields of a dialog in their order, and the editable cells of the first row of
// each table.
inline QList<Eingabe> eingabenVon(QDialog* d) {
    QList<Eingabe> l;
    // Fields of the same name told apart by their turn among those: the same in every
    // run, whichever page the dialog shows first.
    std::map<QString, int> gleichnamige;
    for (QWidget* w : d->findChildren<QWidget*>()) {
        if (w->window() != d || !imDialog(w, d)) continue;
        const QString basis = w->objectName().isEmpty() ? klassenname(w) : w->objectName();
        // A spin box whose number takes no key is chosen with its arrows only.
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w); spin && spin->findChild<QLineEdit*>() && spin->findChild<QLineEdit*>()->isReadOnly())
            continue;
        if (ui::istEingabefeld(w)) {
            l << Eingabe{w, -1, -1, basis + u'#' + QString::number(gleichnamige[basis]++)};
        } else if (auto* t = qobject_cast<QTableView*>(w);
                   t && t->model() && t->model()->rowCount() > 0 && t->editTriggers() != QAbstractItemView::NoEditTriggers) {
            // Rows and columns the user can see: not hidden, not a header. The last row: a
            // value typed there keeps an order the dialog asks for from top to bottom (a
            // section never below the one above).
            int r = t->model()->rowCount() - 1;
            while (r > 0 && t->isRowHidden(r)) --r;
            for (int c = 0; c < t->model()->columnCount(); ++c) {
                if (t->isColumnHidden(c)) continue;
                const QModelIndex i = t->model()->index(r, c);
                if (!(t->model()->flags(i) & Qt::ItemIsEditable) || !(t->model()->flags(i) & Qt::ItemIsEnabled)) continue;
                l << Eingabe{t, r, c, QStringLiteral("%1[%2,%3]").arg(basis).arg(r).arg(c)};
            }
        }
    }
    return l;
}

// ---- The meet of a meet day ----

// Two clubs with their swimmers and relay teams; two individual events open to
// everyone (the first with a split at half way) and, in a pool, a relay, each with a
// heat: finished lanes whose times the office corrects (two equal times with
// finish-judge marks, one lap far off the others, a disqualification, a time far
// behind the others) and one lane still without a time.
inline std::unique_ptr<MeetBuilder> tagesmeet(const QString& name, bool freiwasser) {
    auto b = std::make_unique<MeetBuilder>(name);
    b->freiwasser(freiwasser);
    // The points tables every meet the program creates has.
    {
        const auto tabellen = b->meet().file<PunkteTabellenSatz>(dateien::PktTabelDat);
        tabellen.createIfMissing(PunkteTabellenSatz{});
        tabellen.appendAll(std::vector<PunkteTabellenSatz>(5));
    }
    {
        auto& t = b->meet().puffer().titel;
        t.Gleichmaessigkeit = 20;
        // What an event list for the clubs' programs needs of the meet.
        t.Veranstaltungsname.set(QStringLiteral("Pokal"));
        t.Ort.set(QStringLiteral("Köln"));
        t.BadName.set(QStringLiteral("Stadtbad"));
        t.BadOrt.set(QStringLiteral("Köln"));
        t.BadLand.set(QStringLiteral("Deutschland   ( GER )"));
        t.Veranstalter.set(QStringLiteral("Schwimmverband"));
        t.Ausrichter.set(QStringLiteral("SV Gastgeber"));
        t.AusrName.set(QStringLiteral("Hans Host"));
        b->meet().titelDatei().write(0, t);
        VeranstaltungOptSatz o = b->meet().optionenSatz();
        o.AusreMail.set(QStringLiteral("host@example.org"));
        b->meet().optDatei().write(0, o);
        b->meet().optionen() = o;
    }
    const int nord = b->addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int sued = b->addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
    const auto schwimmer = [&](int verein, const char* familie, const char* vor, const char* jahr, char g) {
        return b->addSwimmer(verein, QString::fromUtf8(familie), QString::fromUtf8(vor), QString::fromLatin1(jahr), g);
    };
    const int anna = schwimmer(nord, "Berg", "Anna", "2010", 'W'), cora = schwimmer(nord, "Lang", "Cora", "2011", 'W');
    const int dirk = schwimmer(nord, "Weiß", "Dirk", "2009", 'M'), gina = schwimmer(nord, "Ost", "Gina", "2012", 'W');
    const int emma = schwimmer(sued, "Richter", "Emma", "2010", 'W'), finn = schwimmer(sued, "Koch", "Finn", "2009", 'M');
    // Open-water times as stored: the hour as a letter ('@' none, 'A' one).
    const auto zeit = [freiwasser](const char* becken, const char* offen) { return QString::fromLatin1(freiwasser ? offen : becken); };
    const int wk1 = b->addEvent({.name = freiwasser ? QStringLiteral(" 5000 m Freiwasser") : QStringLiteral(" 100 m Freistil"),
                                 .geschlecht = 'X', .zwischenzeiten = 1});
    const int wk2 = b->addEvent({.name = freiwasser ? QStringLiteral(" 2500 m Freiwasser") : QStringLiteral(" 50 m Brust"), .geschlecht = 'X'});
    const int a1 = b->addEntry(wk1, anna, zeit(" 1:05,30", "A0530,00"));
    const int c1 = b->addEntry(wk1, cora, zeit(" 1:10,00", "A1000,00"));
    const int e1 = b->addEntry(wk1, emma, zeit(" 1:02,45", "A0245,00"));
    const int g1 = b->addEntry(wk1, gina, zeit(" 2:20,00", "B2000,00"));
    const int d2 = b->addEntry(wk2, dirk, zeit(" 0:38,10", "@3810,00"));
    const int f2 = b->addEntry(wk2, finn, zeit(" 0:41,00", "@4100,00"));
    // Times outside these are questioned as unexpected.
    for (int wk : {wk1, wk2})
        b->changeEvent(wk, [freiwasser](WkTitelSatz& w) {
            w.minimalZeit.set(freiwasser ? QStringLiteral("@0010,00") : QStringLiteral(" 0:10,00"));
            w.maximalZeit.set(freiwasser ? QStringLiteral("I5959,99") : QStringLiteral(" 9:59,99"));
        });
    b->setLane(wk1, 1, 3, a1);
    b->setLane(wk1, 1, 4, c1);
    b->setLane(wk1, 1, 5, e1);
    b->setLane(wk1, 1, 6, g1);
    b->setLane(wk2, 1, 4, d2);
    b->setLane(wk2, 1, 5, f2);
    if (freiwasser) {
        // Times are taken by start number.
        const auto starts = b->meet().startNrDatei();
        starts.createIfMissing(Startnummernsatz{});
        int nr = 1;
        for (const auto& [wk, satz] : {std::pair{wk1, a1}, {wk1, c1}, {wk1, e1}, {wk1, g1}, {wk2, d2}, {wk2, f2}}) {
            Startnummernsatz s{};
            s.Nr.set(QString::number(nr++));
            s.WK = int16_t(wk);
            s.Satz = int16_t(satz);
            starts.appendAll({s});
        }
    } else {
        b->setResult(wk1, a1, 'A', QStringLiteral(" 1:05,30"), QStringList{QStringLiteral(" 0:31,00")});
        b->changeEntry(wk1, a1, [](Meldesatz& m) { m.ZE = 1; });
        b->setResult(wk1, c1, 'A', QStringLiteral(" 1:05,30"), QStringList{QStringLiteral(" 0:20,00")});
        b->changeEntry(wk1, c1, [](Meldesatz& m) { m.ZE = 2; });
        b->setResult(wk1, e1, 'D', QStringLiteral(" 1:02,45"), QStringList{QStringLiteral(" 0:30,10")});
        // Far behind the others: disqualified by a run over the final times.
        b->setResult(wk1, g1, 'A', QStringLiteral(" 2:31,00"), QStringList{QStringLiteral(" 1:10,00")});
        b->setResult(wk2, d2, 'A', QStringLiteral(" 0:38,10"));
        const int wk3 = b->addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .geschlecht = 'X', .staffelteilnehmer = 4});
        b->changeEvent(wk3, [](WkTitelSatz& w) {
            w.minimalZeit.set(QStringLiteral(" 0:10,00"));
            w.maximalZeit.set(QStringLiteral(" 9:59,99"));
        });
        const int teamNord = b->addSwimmer(nord, QStringLiteral("SV Nord"), QString(), QString(), 'S');
        const int teamSued = b->addSwimmer(sued, QStringLiteral("SC Süd"), QString(), QString(), 'S');
        const int n3 = b->addEntry(wk3, teamNord, QStringLiteral(" 2:10,00"));
        const int s3 = b->addEntry(wk3, teamSued, QStringLiteral(" 2:15,00"));
        int bein = 1;
        for (int p : {anna, cora, dirk, gina}) b->relayMember(wk3, n3, bein++, p);
        b->setLane(wk3, 1, 4, n3);
        b->setLane(wk3, 1, 5, s3);
        b->setResult(wk3, n3, 'A', QStringLiteral(" 2:10,00"));
    }
    return b;
}

// ---- The walk ----

// Chooses entry `i` of a choice box as the user does: the box clicked open, the entry
// reached with the arrow keys and taken with Enter (a click at once after opening
// counts as the opening click's release). A list that closes before the entry is
// taken (another program taking the focus closes every open list of this one) is
// clicked open again, as the user does. True once the box took the entry.
inline bool waehleEintrag(QComboBox* box, int i) {
    const QPointer<QComboBox> b(box);
    for (int versuch = 0; versuch < 10 && b && b->isVisible() && b->isEnabled(); ++versuch) {
        if (versuch > 0) QTest::qWait(20);
        bool genommen = false;
        const QMetaObject::Connection c = QObject::connect(b, &QComboBox::activated, b, [&genommen] { genommen = true; });
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QPointer<QAbstractItemView> liste = b ? b->view() : nullptr;
        if (liste && liste->isVisible()) {
            QTest::keyClick(liste, Qt::Key_Home);
            for (int j = 0; j < i && liste; ++j) QTest::keyClick(liste, Qt::Key_Down);
            if (liste) QTest::keyClick(liste, Qt::Key_Return);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (liste && liste->isVisible()) QTest::keyClick(liste, Qt::Key_Escape);
        }
        QObject::disconnect(c);
        if (genommen) return true;
    }
    return false;
}

// The dialog's OK: the button marked as its OK, else the button box's, else the one
// named or labelled so, else its default button (not one that is default only because
// it has the focus).
inline QAbstractButton* okKnopfVon(QDialog* d) {
    const QList<QPushButton*> knoepfe = d->findChildren<QPushButton*>();
    const auto bereit = [d](const QPushButton* k) { return k->window() == d && k->isVisible() && k->isEnabled(); };
    for (QPushButton* k : knoepfe)
        if (bereit(k) && ui::schalterKindVon(k) == skOK) return k;
    for (auto* box : d->findChildren<QDialogButtonBox*>())
        if (QPushButton* k = box->button(QDialogButtonBox::Ok); k && k->isVisible() && k->isEnabled()) return k;
    for (QPushButton* k : knoepfe) {
        const QString t = k->text().remove(u'&').trimmed();
        if (bereit(k) && (k->objectName() == QLatin1String("SchalterOK") || t == QLatin1String("OK") || t == QLatin1String("Ok")))
            return k;
    }
    for (QPushButton* k : knoepfe)
        if (bereit(k) && k->isDefault() && !(k->autoDefault() && d->focusWidget() == k)) return k;
    return nullptr;
}

// A dialog without OK ends with its end button.
inline QAbstractButton* endeKnopfVon(QDialog* d) {
    static const QRegularExpression ende(QStringLiteral("^(ende|schlie(ß|ss)en|fertig|zurück)$"), QRegularExpression::CaseInsensitiveOption);
    for (QPushButton* k : d->findChildren<QPushButton*>())
        if (k->window() == d && k->isVisible() && k->isEnabled() &&
            (ui::schalterKindVon(k) == skEnde || QString(k->text()).remove(u'&').trimmed().contains(ende)))
            return k;
    return nullptr;
}

// A button that stores what was typed without ending the dialog ("Meldung OK",
// "zuweisen", "übernehmen", "speichern", "hinzufügen").
inline bool speichertNur(const QAbstractButton* k, const QAbstractButton* ok) {
    if (k == ok || !qobject_cast<const QPushButton*>(k) || k->isCheckable()) return false;
    if (ui::schalterKindVon(k) > 0) return false;
    static const QRegularExpression speichern(QStringLiteral("\\bOK\\b|übernehm|speicher|zuweis|eintrag|hinzuf"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    const QString text = QString(k->text()).remove(u'&').trimmed();
    return text.contains(speichern) || text.toLower().contains(speichern);
}

// A button that opens more (a dialog, a picker): not one that ends the dialog, helps,
// prints, sends, deletes or starts a run; found by its kind and its text.
inline bool oeffnetMehr(const QAbstractButton* k) {
    if (!qobject_cast<const QPushButton*>(k) && !qobject_cast<const QToolButton*>(k)) return false;
    if (k->isCheckable() || ui::schalterKindVon(k) > 0) return false;
    if (const auto* p = qobject_cast<const QPushButton*>(k); p && p->isDefault()) return false;
    static const QRegularExpression schluss(
        QStringLiteral("^(ok|abbruch|abbrechen|schlie(ß|ss)en|ende|beenden|hilfe|zurück|fertig|weiter|ja|nein|übernehmen|speichern)\\b|"
                       "\\bOK\\b|druck|drucken|l(ö|oe)sch|entfern|leeren|zurücksetzen|senden|versenden|mail|upload|hochladen|start|"
                       "export|import|einlesen|erstellen|anlegen|initialis|berechne|sortier|setzen|verteil|aktualis|übertrag|zuweis|"
                       "speicher|eintrag|hinzuf"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QString text = QString(k->text()).remove(u'&').trimmed() + u' ' + k->toolTip();
    return !text.contains(schluss) && !k->objectName().contains(schluss);
}

class Eingaberundgang : public RundgangTest {
protected:
    // How one run enters the fields.
    struct Lauf {
        Weg weg = Weg::Klick;
        bool aktiv = true;
    };
    struct Paar {
        Lauf a, b;
    };
    // The pairs of runs each command gets; then, where set, a run with a value of the
    // wrong form in each field that checks its form.
    std::vector<Paar> paare_;
    // Another station registered in the meet the whole walk (its client marker in TEMP),
    // as on meet day: the roads the commands take while others work (those that need the
    // meet alone refuse before a dialog shows).
    bool zweiteStation_ = false;
    bool ungueltigeWerte_ = false;
    int kuerzelGeprueft_ = 0;  // end buttons whose mnemonic was pressed
    bool ungueltigLauf_ = false;
    bool mitFormpruefung_ = false;  // a line typed into: worth that run
    struct Ungueltig {
        QString wo, feld;
        Probe probe;
        bool umbruch = false;   // pasted with a line break: kept as one line or not at all
        bool behalten = true;
        QString dialog;
        bool gross = false;     // kept in capitals
    };
    std::vector<Ungueltig> ungueltig_;

    // One field typed in one run.
    struct Getippt {
        QString dialog, feld;  // the dialog (its class and its turn in the command) and the field
        QString klasse;        // the dialog's class, for the counts
        QString art;
        Probe probe;
        QString weg;
        bool angenommen = true;
        QString meldung;        // the message a refusal showed
        bool behalten = true;
        QString grund;          // why its value is not kept, as declared
        QString vorher;         // what the field held before it was typed into
    };

    // A field typed in this dialog, to be typed again with another value.
    struct Getipptes {
        Eingabe e;
        ui::Feldart art;
        int n;
        size_t index;  // in getippt_
    };

    QStringList wurzeln;
    Dateistand anfang;
    Lauf lauf;
    int laufNr = 0;
    // The buttons pressed on the way to the dialog typed into, by dialog depth.
    QStringList pfad;
    QString befehl;

    // What a run found.
    std::vector<Getippt> getippt_;
    int serie_ = 0;
    int dialogeImLauf_ = 0;
    std::map<QString, int> dialogZaehler_;
    QList<QPointer<QDialog>> inArbeit_;
    std::set<QString> neuePfade_;   // buttons found on the way, "dialog|path"
    std::map<QString, QString> abgewiesen_;  // dialogs whose OK was refused, with the message
    std::map<QString, std::shared_ptr<Dateistand>> vorOk_;  // the files as each dialog's OK found them
    std::map<QString, std::vector<Getipptes>> hierVon_;  // the fields typed, by dialog
    int meldungen_ = 0;
    QString letzteMeldung_;
    char letzteArt_ = 'I';
    // What a dialog said after OK: a report of what it did (kind 'I') tells the user, a
    // refusal of valid values wrongs him.
    static inline const QString kBericht = QStringLiteral("Bericht: ");
    QString nachOk() const { return (letzteArt_ == 'I' ? kBericht : QString()) + letzteMeldung_.section(u'\n', 0, 0); }
    // A sample chosen for a field after its first was refused (a text that must be an
    // address, a number of the meet), kept for the second run.
    std::map<QString, int> probenwahl_;
    // Boxes typed back to their old value in this pair of runs: judged in neither.
    std::set<QString> ohneWert_;
    std::set<QString> zurueckgenommen_;  // fields that put back their value after a refusal
    // The field typed last in a run by clicks, left only by the next click: whether it
    // refused its value shows then.
    struct Offen {
        size_t index;
        QPointer<QWidget> feld;
        QPointer<QDialog> dialog;
        int meldungen;
        QString getippt;  // what it showed once typed, before it was left
        QString dialogName, name;  // the dialog (its class and turn) and the field, as judged
    };
    std::optional<Offen> offen_;
    // What a field showed once the run left it, by dialog and field: a later field that
    // sets it anew is judged against this, never against what it showed before its own
    // leaving step ran.
    std::map<QString, QString> nachVerlassen_;
    // Fields whose own leaving step changed what was typed (a character dropped, a word
    // cut), by dialog and field, with what it showed before and after; judged in the pair.
    std::map<QString, QString> verlassenGeaendert_;
    // The fields judged wrong (dialog class and field), for a run that plants a fault.
    std::set<QString> fehlerhafteFelder_;
    // Each field the walk types for judgement, by its widgets (the field and its line),
    // named as the judgement names it (dialog class and field); filled anew each run.
    std::map<const QWidget*, QString> feldNamen_;
    bool nurAufDemWeg_ = false;  // typing a dialog only passed on the way
    QPointer<QWidget> letzteEingabe_;  // the field typed into last
    // The dialogs ended while a button on the way was at work, with the messages shown
    // until then.
    std::map<QString, int> beendet_;
    // The dialogs of a run passed on the way to the one typed into.
    std::set<QString> aufDemWeg_;
    // Buttons to further dialogs taken already, by dialog class: each is walked once.
    std::set<QString> knopfGesehen_;

    // What the walk found, over all commands.
    struct Dialogbefund {
        std::set<QString> felder, getippt, gespeichert, unerreicht;
        std::set<QString> wege;
    };
    std::map<QString, Dialogbefund> befund_;
    std::set<QString> fehler_, hinweise_, gemeldet_;
    std::map<QString, QString> nichtBehalten_;  // field -> declared reason
    // Everything the runs printed (the window of each run prints into it).
    Aufzeichnungsflaeche ausdruck_;
    static inline const QString kAusdruck = QStringLiteral("<Ausdruck>");
    // The upload settings the program keeps in its memory until it ends or opens another
    // meet (no file holds them): a file of their own, one line each behind its number.
    static inline const QString kFtpDaten = QStringLiteral("<ftp-Daten>");
    QByteArray ftpAnfang_;
    QByteArray ftpDaten() const {
        QByteArray d;
        for (int i = 0; i < f->fensterwerte.ftpdaten.size(); ++i) d += QByteArray::number(i) + '=' + f->fensterwerte.ftpdaten[i].toUtf8() + '\n';
        return d;
    }
    int laeufe_ = 0;

    int zeige(const Meldung& m) override {
        if (qEnvironmentVariableIsSet("RUNDGANG_ZEIT")) std::fprintf(stderr, "MELDUNG %s %s\n", QTime::currentTime().toString("hh:mm:ss.zzz").toUtf8().constData(), QString(m.text).replace(u'\n', u'|').left(200).toUtf8().constData());
        ++meldungen_;
        letzteMeldung_ = m.text;
        letzteArt_ = m.art;
        if (m.text.endsWith(QLatin1String("Daten sichern ?"))) return mrAbbruch;
        // As a user who takes what the question proposes (Enter), but stores what was
        // typed when asked whether to store it; a question without a proposal gets "Ja"
        // where it offers it.
        const bool jaMoeglich = std::any_of(m.kinds.begin(), m.kinds.begin() + std::min<qsizetype>(m.anzahlSchalter, 4),
                                            [](int k) { return k == skJa; });
        if (jaMoeglich && (m.vorgabe == 0 || m.text.contains(QLatin1String("speicher"), Qt::CaseInsensitive) ||
                           m.text.contains(QStringLiteral("geändert werden"))))
            return mrJa;
        return m.vorgabe;
    }

    // The files of the program and the meet that differ from the start, the content
    // of a missing one empty; a file whose size and time are those of its last reading
    // is not read again.
    struct Gelesen {
        qint64 groesse = -1;
        std::filesystem::file_time_type zeit;
        QByteArray inhalt;
        bool wieAnfang = false;  // read as it was at the start
    };
    std::map<QString, Gelesen> gelesen_;
    std::set<QString> fehlend_;

    // Every file below the folders, read again only where its size or time changed;
    // `nurGeaendert`: only those that differ from the start.
    Dateistand alleDateien(bool nurGeaendert) {
        Dateistand s;
        std::set<QString> gesehen;
        for (const QString& w : wurzeln) {
            QDirIterator it(w, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString p = it.next();
                // Work files and locks come and go with every command.
                if (p.contains(QLatin1String("/TEMP/"), Qt::CaseInsensitive)) continue;
                std::error_code fehler;
                const auto zeit = std::filesystem::last_write_time(p.toStdString(), fehler);
                const qint64 groesse = it.fileInfo().size();
                Gelesen& g = gelesen_[p];
                gesehen.insert(p);
                if (fehler || g.groesse != groesse || g.zeit != zeit) {
                    QFile d(p);
                    if (!d.open(QIODevice::ReadOnly)) continue;
                    g.inhalt = d.readAll();
                    g.groesse = fehler ? -1 : groesse;
                    g.zeit = zeit;
                    const auto a = anfang.find(p);
                    g.wieAnfang = a != anfang.end() && a->second == g.inhalt;
                }
                if (!nurGeaendert || !g.wieAnfang) s[p] = g.inhalt;
            }
        }
        fehlend_.clear();
        for (const auto& [p, inhalt] : anfang)
            if (!gesehen.count(p)) fehlend_.insert(p);
        return s;
    }

    Dateistand dateien() { return alleDateien(true); }

    // Puts the meet and the program folder back as built: files written over in place
    // (open files stay valid), files a command added removed; the meet opened again.
    void stelleHer() {
        const Dateistand jetzt = dateien();
        for (const auto& [p, inhalt] : jetzt) {
            if (!anfang.count(p)) {
                QFile::remove(p);
                continue;
            }
            QFile d(p);
            if (d.open(QIODevice::WriteOnly | QIODevice::Truncate)) d.write(anfang.at(p));
        }
        for (const QString& p : fehlend_) {
            QDir().mkpath(QFileInfo(p).absolutePath());
            QFile d(p);
            if (d.open(QIODevice::WriteOnly | QIODevice::Truncate)) d.write(anfang.at(p));
        }
        // Folders a command made (a new meet's) go too, the deepest first.
        QStringList neueOrdner;
        for (const QString& w : wurzeln) {
            QDirIterator it(w, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString o = it.next();
                if (!anfangsOrdner_.count(o)) neueOrdner << o;
            }
        }
        std::sort(neueOrdner.begin(), neueOrdner.end(), [](const QString& a, const QString& b2) { return a.size() > b2.size(); });
        for (const QString& o : neueOrdner) QDir(o).removeRecursively();
        QDir(b->meetFolder() + QStringLiteral("TEMP")).removeRecursively();
        QDir().mkpath(b->meetFolder() + QStringLiteral("TEMP"));
        meldeZweiteStationAn();
        neuesFenster();
    }

    void meldeZweiteStationAn() {
        if (!zweiteStation_) return;
        QDir().mkpath(b->meetFolder() + QStringLiteral("TEMP"));
        QFile marker(b->meetFolder() + QStringLiteral("TEMP/") + sperrdateien::clientmarker(999));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }

    std::set<QString> anfangsOrdner_;

    void merkeOrdner() {
        for (const QString& w : wurzeln) {
            QDirIterator it(w, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) anfangsOrdner_.insert(it.next());
        }
    }

    // Each run starts as the program does, in a main window of its own: what a
    // command leaves in the program's memory (the event chosen last) is not taken into
    // the next run.
    void neuesFenster() {
        f.reset();
        starteFenster();
        // What the run prints goes into the recording, where a value typed for a
        // printout is looked for as in a file.
        f->druckauftraege().flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(ausdruck_); };
        f->SetzeListeWkFolge();
        // The entry deadline the opening shows for a meet without one.
        f->fensterwerte.labelMeldeschluss = QStringLiteral("01.01.2023");
        f->fensterwerte.labelMeldeUhrzeit = QStringLiteral("00:00");
        f->fensterwerte.labelAusschreibung = QStringLiteral("???");
        f->fensterwerte.labelBesonderes = QStringLiteral("???");
    }

    static QString befehlsname(const QAction* x) { return x->objectName().isEmpty() ? QString(x->text()).remove(u'&') : x->objectName(); }

    // The command of the classic menu of this name, in the window of the run.
    QAction* aktionNamens(const QString& name) const {
        for (QAction* x : f->MainMenu1().alle())
            if (!x->menu() && !x->isSeparator() && befehlsname(x) == name) return x;
        return nullptr;
    }

    QByteArray konfigVorher_;

    // The user's own settings (the password store) lie in the program folder of the
    // walk, where they are compared with the rest.
    void SetUp() override {
        RundgangTest::SetUp();
        konfigVorher_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/konfig")).toLocal8Bit());
    }
    void TearDown() override {
        RundgangTest::TearDown();
        if (konfigVorher_.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", konfigVorher_);
    }

    void starteMit(std::unique_ptr<MeetBuilder> meet) {
        b = std::move(meet);
        starteFenster();
        // The meet as opening it leaves it: its folder completed (the standard files
        // a meet has, the persons' extra data the data check prepares), the event order
        // listed.
        VervollstaendigeMeetOrdner(f->meet());
        PrepareExtraNameFiles(f->meet());
        neuesFenster();
        wurzeln = {home.path(), b->dataFolder()};
        ftpAnfang_ = ftpDaten();
        anfang = alleDateien(false);
        for (auto& [p, g] : gelesen_) g.wieAnfang = true;
        merkeOrdner();
        meldeZweiteStationAn();
    }

    static void aktiv(QWidget* fenster, bool ja) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(ja ? fenster : nullptr);
        QT_WARNING_POP
    }

    static void ereignisse() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Serves every modal dialog that shows while `tun` runs and is not being typed into
    // already; a timer of its own, as a timer does not fire while its slot runs.
    void mitDiener(const std::function<void(QDialog*)>& bedienen, const std::function<void()>& tun) {
        QTimer t;
        t.setInterval(2);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || inArbeit_.contains(d)) return;
            bedienen(d);
        });
        t.start();
        tun();
        t.stop();
    }

    // Closes a dialog (cancelled; a second time ended without asking).
    static void schliesse(QDialog* d) {
        const bool hart = d->property("rundgangZu").toBool();
        d->setProperty("rundgangZu", true);
        QMetaObject::invokeMethod(
            d,
            [p = QPointer<QDialog>(d), hart] {
                if (!p) return;
                if (hart) p->done(QDialog::Rejected);
                else p->reject();
            },
            Qt::QueuedConnection);
    }

    static void klicke(QAbstractButton* k) {
        if (k->isVisible()) QTest::mouseClick(k, Qt::LeftButton, {}, k->rect().center());
        else k->click();
    }

    // Shows the tab page a field lies on by clicking its tab, and scrolls it into view.
    // True when a tab was clicked (its page may have given the focus to a field).
    static bool zeigeFeld(QWidget* w, QWidget* fenster) {
        bool geklickt = false;
        for (int i = 0; i < 4; ++i) {
            const auto [tabs, seite] = verdeckteSeite(w, fenster);
            if (!tabs) break;
            QTabBar* leiste = tabs->tabBar();
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(seite).center());
            ereignisse();
            geklickt = true;
        }
        for (QWidget* x = w->parentWidget(); x && x != fenster; x = x->parentWidget())
            if (auto* rollen = qobject_cast<QScrollArea*>(x)) rollen->ensureWidgetVisible(w);
        return geklickt;
    }

    static QWidget* fokusIn(QWidget* fenster) { return fenster->focusWidget(); }

    static bool hatFokus(const Eingabe& e, QWidget* fenster) {
        QWidget* f = fokusIn(fenster);
        return f && (f == e.feld || e.feld->isAncestorOf(f));
    }

    static QLineEdit* zeileVon(QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
        if (auto* box = qobject_cast<QComboBox*>(w)) return box->lineEdit();
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) return spin->findChild<QLineEdit*>();
        return nullptr;
    }

    static QWidget* klickziel(QWidget* w) {
        if (QLineEdit* z = zeileVon(w)) return z;
        if (auto* t = qobject_cast<QTextEdit*>(w)) return t->viewport();
        if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->viewport();
        return w;
    }

    static bool mehrzeilig(const QWidget* w) { return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w); }

    // Whether the field typed last refused its value when the focus was to leave it:
    // the focus stayed in it and a message came.
    void pruefeOffenes() {
        if (!offen_) return;
        const Offen o = *offen_;
        offen_.reset();
        if (!o.feld || !o.dialog) return;
        // A field typed again (a value that opens others, one a later field set anew)
        // keeps its place among those typed.
        size_t index = getippt_.size();
        for (size_t i = 0; i < getippt_.size(); ++i)
            if (getippt_[i].dialog == o.dialogName && getippt_[i].feld == o.name) index = i;
        if (index >= getippt_.size()) return;
        QWidget* fokus = o.dialog->focusWidget();
        if (meldungen_ > o.meldungen && fokus && (fokus == o.feld || o.feld->isAncestorOf(fokus))) {
            getippt_[index].angenommen = false;
            getippt_[index].meldung = letzteMeldung_.section(u'\n', 0, 0);
            return;
        }
        verlassen(getippt_[index], o.feld, o.getippt, meldungen_ > o.meldungen);
    }

    // The field `feld` typed as `g` was left showing what it shows now; `getippt` is what
    // it showed before. Its own leaving step must keep what was typed: a text as typed (in
    // capitals where the field keeps it so), any other kind with the digits typed (a time
    // or date put into its form).
    // A change the user was told of as it was made (a message while the field was left)
    // is his to see.
    void verlassen(const Getippt& g, QWidget* feld, const QString& getippt, bool gesagt) {
        QLineEdit* z = zeileVon(feld);
        if (!z || mehrzeilig(feld) || qobject_cast<QAbstractSpinBox*>(feld)) return;
        const QString jetzt = z->text();
        const QString schluessel = g.dialog + u'.' + g.feld;
        nachVerlassen_[schluessel] = jetzt;
        // Refused on leaving with a message and put back to what it held: the user was
        // told, and the field takes no value of this kind here; judged in no run.
        if (gesagt && jetzt == g.vorher && getippt.trimmed() != g.vorher.trimmed()) {
            ohneWert_.insert(g.klasse + u'.' + g.feld);
            zurueckgenommen_.insert(g.klasse + u'.' + g.feld);
            hinweise_.insert(g.klasse + u'.' + g.feld + QStringLiteral(": \"%1\" mit Meldung abgewiesen, der alte Wert zurück").arg(getippt));
        }
        if (jetzt.trimmed() == getippt.trimmed() || gesagt) return;
        // A field only checked (a password) empties a value it refuses.
        if (jetzt.isEmpty() && !g.behalten) return;
        static const QRegularExpression buchstabe(QStringLiteral("[^\\d\\s]"));
        bool behalten;
        // A text keeps every character typed: a step that adds (an address's scheme) loses
        // nothing, one that drops or changes a character does.
        if (g.probe.text && g.probe.tasten.contains(buchstabe))
            behalten = jetzt.contains(getippt.trimmed()) || (ui::istInGrossbuchstaben(feld) && jetzt.contains(getippt.trimmed().toUpper()));
        else if (!g.probe.text)
            return;  // numbers: judged by what is stored
        else {
            // The digits typed, or those of a form the value is kept in (a phone number
            // put into its international form drops the 0 of its area code).
            const QString ziffern = ohneNullen(ziffernVon(jetzt));
            behalten = ziffern.contains(ohneNullen(ziffernVon(getippt)));
            for (const QByteArray& form : g.probe.formen) {
                const bool lesbar = std::all_of(form.begin(), form.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
                const QString z = ohneNullen(ziffernVon(QString::fromLatin1(form)));
                if (lesbar && !z.isEmpty() && ziffern.contains(z)) behalten = true;
            }
        }
        if (!behalten)
            verlassenGeaendert_.try_emplace(schluessel, QStringLiteral("\"%1\" getippt, beim Verlassen zu \"%2\" geändert").arg(getippt, jetzt));
    }

    static bool hatVorgabeknopf(const QWidget* fenster) {
        for (const QPushButton* k : fenster->findChildren<QPushButton*>())
            if (k->window() == fenster && k->isDefault() && k->isVisible()) return true;
        return false;
    }

    // Enters a field in the run's way; the way taken. `erstes`: the first field of the
    // dialog, where the dialog's own focus may be already (the program's way).
    Weg betrete(const Eingabe& e, QWidget* fenster, bool erstes) {
        QWidget* w = e.feld;
        // The dialog's own focus, or the focus a page gives when its tab is clicked.
        if ((zeigeFeld(w, fenster) || erstes) && hatFokus(e, fenster)) return Weg::Programm;
        if ((lauf.weg == Weg::Tab || lauf.weg == Weg::Enter) && !hatFokus(e, fenster)) {
            QWidget* vor = fokusIn(fenster);
            // Enter steps on in a dialog without a default button (which it would press).
            if (lauf.weg == Weg::Enter && vor && qobject_cast<QLineEdit*>(vor) && !mehrzeilig(w) && !hatVorgabeknopf(fenster)) {
                QTest::keyClick(vor, Qt::Key_Return);
                ereignisse();
                if (hatFokus(e, fenster)) return Weg::Enter;
            }
            // Tab through the controls between, as far as the window has them; in a
            // list or table Tab steps through its cells (and moves its choice): the
            // user clicks past it.
            bool getabbt = false;
            for (int i = 0; i < 40 && !hatFokus(e, fenster); ++i) {
                QWidget* jetzt = fokusIn(fenster);
                if (!jetzt || jetzt->window() != fenster) break;
                if (auto* liste = qobject_cast<QAbstractItemView*>(jetzt); liste && liste->tabKeyNavigation()) break;
                QTest::keyClick(jetzt, Qt::Key_Tab);
                getabbt = true;
                ereignisse();
                if (fokusIn(fenster) == jetzt) break;
            }
            // The focus came by itself meanwhile (a window activated late puts it into
            // its first field): the user takes it as the program gave it.
            if (hatFokus(e, fenster)) return getabbt ? Weg::Tab : Weg::Programm;
        } else if (hatFokus(e, fenster) && lauf.weg != Weg::Klick) {
            return lauf.weg;  // the step from the field before took it there
        }
        QWidget* ziel = klickziel(w);
        QTest::mouseClick(ziel, Qt::LeftButton, {}, mehrzeilig(w) ? QPoint(4, 6) : QPoint(3, ziel->height() / 2));
        ereignisse();
        pruefeOffenes();
        return Weg::Klick;
    }

    static QString feldName(const QString& dialog, const Eingabe& e) { return dialog + u'.' + e.name; }

    // A field left with a refused text must not hold the user: a field that cannot be
    // entered because a refused one keeps the focus is a failure of the dialog.
    void haeltFokusAbgewiesen(QDialog* d, const Eingabe& e, const QString& schluessel) {
        QLineEdit* abgewiesen = ui::abgewiesenesFeld(d);
        if (!abgewiesen || abgewiesen == e.feld.data() || (e.feld && abgewiesen->isAncestorOf(e.feld))) return;
        fehler_.insert(schluessel + QStringLiteral(": nicht zu betreten, das abgewiesene Feld %1 hält den Fokus")
                                        .arg(feldNamen_.count(abgewiesen) ? feldNamen_[abgewiesen] : abgewiesen->objectName()));
    }

    // Types one value into a field and leaves it as the run leaves fields (Tab, Enter;
    // in a run by clicks the next click leaves it); what was typed, or none when the
    // field takes no value of its kind here. A value refused on leaving is replaced by
    // the kind's next one, which the other runs then take too.
    std::optional<Getippt> tippe(QDialog* d, const Eingabe& e, const QString& dialog, ui::Feldart art, int n, bool erstes) {
        aktiv(d, lauf.aktiv);
        Getippt g{dialog, e.name, klassenname(d), ui::feldartName(art), {}, {}, true, {}, ui::wirdBehalten(e.feld), ui::nichtBehaltenGrund(e.feld)};
        const QString schluessel = klassenname(d) + u'.' + e.name;
        if (!nurAufDemWeg_) {
            feldNamen_[e.feld] = schluessel;
            if (QLineEdit* z = zeileVon(e.feld)) feldNamen_[z] = schluessel;
        }
        int k = probenwahl_.count(schluessel) ? probenwahl_[schluessel] : 0;
        // Typed again while the focus stayed in it (its Enter or Tab moves none): the
        // keys a user takes to replace what it holds.
        const bool nochDrin = letzteEingabe_ == e.feld.data() && hatFokus(e, d);
        Weg weg = nochDrin ? lauf.weg : betrete(e, d, erstes);
        if (!hatFokus(e, d)) {
            hinweise_.insert(schluessel + QStringLiteral(": nicht zu betreten (%1)").arg(QString::fromLatin1(wegName(weg))));
            haeltFokusAbgewiesen(d, e, schluessel);
            if (qEnvironmentVariableIsSet("RUNDGANG_ZEIT")) std::fprintf(stderr, "NICHT BETRETEN %s fokus %s enabled %d visible %d\n", schluessel.toUtf8().constData(), d->focusWidget() ? d->focusWidget()->objectName().toUtf8().constData() : "-", int(e.feld->isEnabled()), int(e.feld->isVisible()));
            return std::nullopt;
        }
        const Feldlage lage{e.feld, zeileVon(e.feld), {}, zeileVon(e.feld) ? zeileVon(e.feld)->text() : QString()};
        g.vorher = lage.vorher;
        // What a box held before it was first typed into, to be put back when OK
        // refuses every value of its kind (a first heat of the event itself).
        if (auto* sp = qobject_cast<QSpinBox*>(e.feld.data()); sp && !sp->property("rundgangVorher").isValid())
            sp->setProperty("rundgangVorher", sp->value());
        for (;; ++k) {
            QWidget* taste = fokusIn(d);
            auto probe = probeFuer(lage, art, n, laufNr, k);
            if (!probe) return std::nullopt;
            // A value the field shows already would store nothing new: the kind's next.
            if (lage.zeile && !qobject_cast<QAbstractSpinBox*>(e.feld) && ohneNullen(ziffernVon(lage.zeile->text())) == ohneNullen(ziffernVon(probe->tasten)) &&
                !ziffernVon(probe->tasten).isEmpty())
                if (auto andere = probeFuer(lage, art, n + 1, laufNr, k)) probe = andere;
            g.probe = *probe;
            g.weg = QString::fromLatin1(wegName(weg)) + (lauf.aktiv ? QStringLiteral(" aktiv") : QStringLiteral(" inaktiv"));
            // A plain text clicked into has the cursor where it was clicked, one the
            // focus came to by itself wherever the field leaves it: selected with the
            // keys a user takes; a multi-line text likewise.
            if (mehrzeilig(e.feld)) {
                QTest::keyClick(taste, Qt::Key_Home, Qt::ControlModifier);
                QTest::keyClick(taste, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
            } else if (nochDrin || ((weg == Weg::Klick || weg == Weg::Programm) && art == ui::Feldart::Text && lage.zeile &&
                                    lage.zeile->inputMask().isEmpty() && !qobject_cast<QAbstractSpinBox*>(e.feld))) {
                QTest::keyClick(taste, Qt::Key_Home);
                QTest::keyClick(taste, Qt::Key_End, Qt::ShiftModifier);
            }
            const int vorher = meldungen_;
            if (qEnvironmentVariableIsSet("RUNDGANG_ZEIT")) std::fprintf(stderr, "FELD %s %s %s %s %s\n", QTime::currentTime().toString("hh:mm:ss.zzz").toUtf8().constData(), schluessel.toUtf8().constData(), klassenname(taste).toUtf8().constData(), klassenname(e.feld).toUtf8().constData(), g.art.toUtf8().constData());
            tippeTasten(taste, probe->tasten);
            letzteEingabe_ = e.feld;
            if (qEnvironmentVariableIsSet("RUNDGANG_ZEIT")) std::fprintf(stderr, "GETIPPT %s %s -> %s\n", QTime::currentTime().toString("hh:mm:ss.zzz").toUtf8().constData(), probe->tasten.toUtf8().constData(), lage.zeile ? lage.zeile->text().toUtf8().constData() : "");
            const QString getippt = lage.zeile ? lage.zeile->text() : QString();
            if (lauf.weg == Weg::Klick || mehrzeilig(e.feld)) {
                offen_ = Offen{getippt_.size(), e.feld, d, meldungen_, getippt, dialog, e.name};
                break;
            }
            const bool enter = lauf.weg == Weg::Enter && qobject_cast<QLineEdit*>(taste) && !hatVorgabeknopf(d);
            QTest::keyClick(taste, enter ? Qt::Key_Return : Qt::Key_Tab);
            ereignisse();
            if (!d->isVisible()) break;
            if (meldungen_ == vorher || !hatFokus(e, d)) {
                verlassen(g, e.feld, getippt, meldungen_ > vorher);
                break;
            }
            // Refused: the focus stays, the text selected; the next value of the kind.
            g.angenommen = false;
            g.meldung = letzteMeldung_.section(u'\n', 0, 0);
            if (!probeFuer(lage, art, n, laufNr, k + 1)) break;
            probenwahl_[schluessel] = k + 1;
            g.angenommen = true;
            weg = hatFokus(e, d) ? weg : betrete(e, d, false);
        }
        return g;
    }

    // A cell of a table: chosen by a click, its editor opened by a double click, the
    // value typed, Enter.
    std::optional<Getippt> tippeZelle(QDialog* d, const Eingabe& e, const QString& dialog, int n) {
        auto* t = qobject_cast<QTableView*>(e.feld.data());
        if (!t) return std::nullopt;
        zeigeFeld(t, d);
        aktiv(d, lauf.aktiv);
        pruefeOffenes();
        const QModelIndex i = t->model()->index(e.zeile, e.spalte);
        t->scrollTo(i);
        const QPoint punkt = t->visualRect(i).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, punkt);
        ereignisse();
        // A table that edits the cell it comes to has its editor open after the click:
        // typed into at once, as the user does.
        auto* editor = qobject_cast<QLineEdit*>(fokusIn(d));
        if (!editor || !t->isAncestorOf(editor)) {
            QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, punkt);
            ereignisse();
            editor = qobject_cast<QLineEdit*>(fokusIn(d));
        }
        if (!editor || !t->isAncestorOf(editor)) {
            QTest::keyClick(t, Qt::Key_F2);
            ereignisse();
            editor = qobject_cast<QLineEdit*>(fokusIn(d));
        }
        if (!editor || !t->isAncestorOf(editor)) {
            hinweise_.insert(klassenname(d) + u'.' + e.name + QStringLiteral(": Zelle öffnet keinen Editor"));
            return std::nullopt;
        }
        // The kind the editor is declared with, else the one the cell shows.
        const QString zeigt = i.data().toString().trimmed();
        static const QRegularExpression zeitmuster(QStringLiteral("^\\d{1,2}:\\d\\d([:,]\\d\\d)*$"));
        static const QRegularExpression zahlmuster(QStringLiteral("^-?\\d+$"));
        ui::Feldart art = ui::Feldart::Text;
        if (const auto a = ui::feldartVon(editor)) art = *a;
        else if (zeitmuster.match(zeigt).hasMatch()) art = ui::Feldart::Zeit;
        else if (zahlmuster.match(zeigt).hasMatch()) art = ui::Feldart::Ganzzahl;
        const auto probe = probeFuer(Feldlage{editor, editor, i}, art, n, laufNr, 0);
        if (!probe) return std::nullopt;
        if (!nurAufDemWeg_) feldNamen_[editor] = klassenname(d) + u'.' + e.name;
        Getippt g{dialog, e.name, klassenname(d), ui::feldartName(art), *probe, QStringLiteral("Doppelklick"), true, {}, ui::wirdBehalten(t),
                  ui::nichtBehaltenGrund(t)};
        const int vorher = meldungen_;
        tippeTasten(editor, probe->tasten);
        QTest::keyClick(editor, Qt::Key_Return);
        ereignisse();
        if (meldungen_ > vorher) {
            g.angenommen = false;
            g.meldung = letzteMeldung_.section(u'\n', 0, 0);
        }
        return g;
    }

    // Chooses in the dialog's lists and choice boxes, one after the other, while fields
    // wait disabled for a choice (a club, a lane).
    // The fields that wait for a choice: disabled ones, and those in a group the
    // dialog hides until something is chosen (not a field hidden itself, which this
    // use of the dialog does not show).
    static int wartendeFelder(QDialog* d) {
        int n = 0;
        for (QWidget* w : d->findChildren<QWidget*>()) {
            if (w->window() != d || !ui::istEingabefeld(w) || w->isHidden()) continue;
            if (imDialog(w, d)) {
                if (!w->isEnabled()) ++n;
            } else {
                ++n;
            }
        }
        return n;
    }

    // Chooses in the dialog's lists (a row after the other) and empty choice boxes
    // while fields wait for a choice (a club, a lane), until one opens.
    void waehle(QDialog* d) {
        const int anfangs = wartendeFelder(d);
        if (anfangs == 0) return;
        for (QWidget* w : d->findChildren<QWidget*>()) {
            if (w->window() != d || !w->isVisible() || !w->isEnabled()) continue;
            // A table whose cells take no keys is a list too (a cell clicked shows its
            // correction field).
            if (auto* liste = qobject_cast<QAbstractItemView*>(w);
                liste && (!istTabelle(w) || liste->editTriggers() == QAbstractItemView::NoEditTriggers) && liste->model() &&
                liste->model()->rowCount() > 0) {
                // A click chooses a row; a double click takes it up (a lane into its fields).
                for (int r = 0; r < liste->model()->rowCount() && r < 12; ++r) {
                    const QModelIndex i = liste->model()->index(r, 0);
                    liste->scrollTo(i);
                    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
                    ereignisse();
                    if (!d->isVisible()) return;
                    if (wartendeFelder(d) < anfangs) break;
                    mitDiener([this](QDialog* neu) { schliesse(neu); }, [&] {
                        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
                        ereignisse();
                    });
                    if (!d->isVisible()) return;
                    if (wartendeFelder(d) < anfangs) break;
                }
            } else if (auto* box = qobject_cast<QComboBox*>(w); box && !box->isEditable() && box->count() > 0) {
                // The entry the box shows chosen (an event, then its heat); another
                // would change what the dialog holds.
                const int i = std::max(0, box->currentIndex());
                if (box->itemText(i).trimmed().isEmpty()) continue;
                mitDiener([this](QDialog* neu) { schliesse(neu); }, [&] { waehleEintrag(box, i); });
                if (!d->isVisible()) return;
            } else {
                continue;
            }
            // Once fields opened, the choice that opened them stays.
            if (wartendeFelder(d) < anfangs) return;
        }
        // A row of the dialog chosen by a click on it (a lane of the finish-judge
        // decision): its label clicked, the field beside it opens.
        for (QWidget* w : d->findChildren<QWidget*>()) {
            if (w->window() != d || !ui::istEingabefeld(w) || !w->isVisible() || w->isEnabled()) continue;
            QWidget* zeile = w->parentWidget();
            if (!zeile || zeile == d || !zeile->isEnabled()) continue;
            for (QLabel* l : zeile->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (!l->isVisible()) continue;
                QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
                ereignisse();
                if (!d->isVisible()) return;
                if (wartendeFelder(d) < anfangs) {
                    gewaehlteZeile_ = l;
                    return;
                }
            }
        }
    }

    // A dialog whose rows open their field by a click on the row (the lanes of the
    // finish-judge decision): the row chosen before is let go by a click on it again,
    // as the user does, and the next row whose field waits is clicked. False when none
    // opens.
    bool oeffneNaechsteZeile(QDialog* d, const std::set<QString>& erledigt) {
        if (!gewaehlteZeile_ || gewaehlteZeile_->window() != d || !gewaehlteZeile_->isVisible()) return false;
        QTest::mouseClick(gewaehlteZeile_, Qt::LeftButton, {}, gewaehlteZeile_->rect().center());
        ereignisse();
        pruefeOffenes();
        gewaehlteZeile_.clear();
        if (!d->isVisible()) return false;
        for (const Eingabe& e : eingabenVon(d)) {
            if (!e.feld || e.zeile >= 0 || erledigt.count(e.name) || e.feld->isEnabled() || !e.feld->isVisible()) continue;
            QWidget* zeile = e.feld->parentWidget();
            if (!zeile || zeile == d || !zeile->isEnabled()) continue;
            for (QLabel* l : zeile->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (!l->isVisible()) continue;
                QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
                ereignisse();
                if (!d->isVisible()) return false;
                if (e.feld->isEnabled()) {
                    gewaehlteZeile_ = l;
                    return true;
                }
            }
        }
        return false;
    }

    // The label clicked to open a row's field; clicked again before OK where OK
    // waits for the row to be let go (a lane chosen for the finish-judge decision).
    QPointer<QLabel> gewaehlteZeile_;

    void lasseZeileLos(QDialog* d) {
        if (!gewaehlteZeile_ || gewaehlteZeile_->window() != d) return;
        for (QPushButton* k : d->findChildren<QPushButton*>())
            if (k->window() == d && k->isVisible() && !k->isEnabled() && ui::schalterKindVon(k) == skOK) {
                QTest::mouseClick(gewaehlteZeile_, Qt::LeftButton, {}, gewaehlteZeile_->rect().center());
                ereignisse();
                break;
            }
        gewaehlteZeile_.clear();
    }

    // A table left at a cell typed into: the user clicks a cell of its row that takes no
    // keys, as a dialog may enable OK only once no cell is being edited.
    static void verlasseZellen(QDialog* d) {
        for (QTableView* t : d->findChildren<QTableView*>()) {
            if (t->window() != d || !t->isVisible() || !t->model()) continue;
            const QModelIndex i = t->currentIndex();
            if (!i.isValid() || !(t->model()->flags(i) & Qt::ItemIsEditable)) continue;
            for (int c = 0; c < t->model()->columnCount(); ++c) {
                const QModelIndex z = t->model()->index(i.row(), c);
                if (t->isColumnHidden(c) || (t->model()->flags(z) & Qt::ItemIsEditable)) continue;
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(z).center());
                ereignisse();
                break;
            }
        }
    }

    // A choice box that shows nothing is given its first entry before OK, as the user
    // fills in a form (a gender); a list to pick entries from (several at once) with
    // none picked gets its first picked (the entries a reason is given to).
    void fuelleLeereAuswahl(QDialog* d) {
        for (QAbstractItemView* liste : d->findChildren<QAbstractItemView*>()) {
            if (liste->window() != d || !liste->isVisible() || !liste->isEnabled() || istTabelle(liste) || !liste->model() ||
                liste->model()->rowCount() == 0 || !liste->selectionModel() || liste->selectionModel()->hasSelection() ||
                (liste->selectionMode() != QAbstractItemView::MultiSelection && liste->selectionMode() != QAbstractItemView::ExtendedSelection))
                continue;
            const QModelIndex i = liste->model()->index(0, 0);
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
            ereignisse();
        }
        for (QComboBox* box : d->findChildren<QComboBox*>()) {
            if (box->window() != d || !box->isVisible() || !box->isEnabled() || box->isEditable() || !box->currentText().trimmed().isEmpty())
                continue;
            for (int i = 0; i < box->count(); ++i)
                if (!box->itemText(i).trimmed().isEmpty()) {
                    mitDiener([this](QDialog* neu) { schliesse(neu); }, [&] { waehleEintrag(box, i); });
                    break;
                }
        }
        // An OK kept disabled until a row of a list is chosen (the relay whose members
        // are entered): the first row is clicked, as the user chooses what OK acts on.
        const auto okGesperrt = [d] {
            for (QPushButton* k : d->findChildren<QPushButton*>())
                if (k->window() == d && k->isVisible() && !k->isEnabled() && ui::schalterKindVon(k) == skOK) return true;
            return false;
        };
        for (QAbstractItemView* liste : d->findChildren<QAbstractItemView*>()) {
            if (!okGesperrt()) break;
            if (liste->window() != d || !liste->isVisible() || !liste->isEnabled() || istTabelle(liste) || !liste->model() ||
                liste->model()->rowCount() == 0 || !liste->selectionModel() || liste->selectionModel()->hasSelection())
                continue;
            const QModelIndex i = liste->model()->index(0, 0);
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
            ereignisse();
        }
    }

    // Every page of the dialog's tab widgets is looked at once, as a user does before
    // OK (a dialog may ask for it), the first shown again.
    static void besucheSeiten(QDialog* d) {
        for (QTabWidget* tabs : d->findChildren<QTabWidget*>()) {
            if (tabs->window() != d || !tabs->isVisible() || tabs->count() < 2) continue;
            const int vorher = tabs->currentIndex();
            QTabBar* leiste = tabs->tabBar();
            for (int i = 0; i < tabs->count(); ++i)
                if (i != tabs->currentIndex() && tabs->isTabEnabled(i) && tabs->isTabVisible(i)) {
                    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(i).center());
                    ereignisse();
                }
            if (tabs->currentIndex() != vorher && tabs->isTabEnabled(vorher)) {
                QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(vorher).center());
                ereignisse();
            }
        }
    }

    static int gesperrteFelder(QDialog* d, const std::set<QString>& erledigt) {
        int n = 0;
        for (const Eingabe& e : eingabenVon(d))
            if (e.feld && !erledigt.count(e.name) && !e.feld->isEnabled()) ++n;
        return n;
    }

    // Fields still disabled may wait for a value of a field typed before (an event
    // number that exists): those fields are given the next values of their kind, one
    // field after the other, until a waiting field opens; the value that opened it is
    // kept for the other runs. False when none opens.
    bool oeffneGesperrte(QDialog* d, const QString& dialog, std::vector<Getipptes>& hier, const std::set<QString>& erledigt) {
        const int offen = gesperrteFelder(d, erledigt);
        for (Getipptes& t : hier) {
            // A number of the meet typed as text (an event) opens fields; other kinds
            // have values of their own that do not.
            auto* zeile = qobject_cast<QLineEdit*>(t.e.feld.data());
            if (t.e.zeile >= 0 || !zeile || !zeile->isEnabled() || (t.art != ui::Feldart::Text && t.art != ui::Feldart::Ganzzahl) ||
                zeile->maxLength() > 6)
                continue;
            const QString schluessel = klassenname(d) + u'.' + t.e.name;
            const int vorher = probenwahl_.count(schluessel) ? probenwahl_[schluessel] : 0;
            for (int k = std::max(vorher + 1, t.art == ui::Feldart::Text ? kTextZahlAb : 1); k < 10; ++k) {
                if (!probeFuer(Feldlage{t.e.feld, zeileVon(t.e.feld), {}}, t.art, t.n, laufNr, k)) break;
                probenwahl_[schluessel] = k;
                const auto g = tippe(d, t.e, dialog, t.art, t.n, false);
                if (!g || !d->isVisible()) break;
                getippt_[t.index] = *g;
                if (gesperrteFelder(d, erledigt) < offen) return true;
            }
            probenwahl_[schluessel] = vorher;
            if (const auto g = tippe(d, t.e, dialog, t.art, t.n, false)) getippt_[t.index] = *g;
            if (!d->isVisible()) return false;
        }
        return false;
    }

    // Types into every field of the dialog, page by page; fields that open only for
    // a value typed before are typed once it has opened them.
    void tippeDialog(QDialog* d, const QString& dialog, int tiefe) {
        const QString klasse = klassenname(d);
        Dialogbefund& bf = befund_[klasse];
        const int meldungenVorher = meldungen_;
        waehle(d);
        besucheSeiten(d);
        // A field that refused to be left as it is while the pages were looked at (a
        // new table's 0:00,00) holds the focus: the user types it before any other.
        const bool fokusZuerst = meldungen_ > meldungenVorher;
        if (qEnvironmentVariableIsSet("RUNDGANG_ZEIT")) std::fprintf(stderr, "  NACH WAEHLE %lld eingaben, sichtbar %d\n", qint64(eingabenVon(d).size()), int(d->isVisible()));
        bool erstes = true;
        std::map<int, int> zaehler;
        std::set<QString> erledigt;
        std::vector<Getipptes>& hier = hierVon_[dialog];
        hier.clear();
        std::map<QString, QString> gezeigt;  // what a field typed showed when it was left
        for (int durchgang = 0; durchgang < 4; ++durchgang) {
            QList<Eingabe> eingaben = eingabenVon(d);
            if (fokusZuerst)
                std::stable_partition(eingaben.begin(), eingaben.end(), [&](const Eingabe& e) { return e.feld && e.zeile < 0 && hatFokus(e, d); });
            for (const Eingabe& e : eingaben) {
                if (!e.feld || erledigt.count(e.name)) continue;
                const QString name = klasse + u'.' + e.name;
                bf.felder.insert(e.name);
                if (!e.feld->isEnabled()) continue;
                // What a page holds is stored on it before the next page is shown.
                if (const auto [tabs, seite] = verdeckteSeite(e.feld, d); tabs) speichereAuf(d, tabs->currentWidget(), tiefe);
                erledigt.insert(e.name);
                std::optional<Getippt> g;
                ui::Feldart art = ui::Feldart::Text;
                int n = 0;
                if (e.zeile >= 0) {
                    g = tippeZelle(d, e, dialog, serie_++);
                } else {
                    const auto a = ui::feldartVon(e.feld);
                    if (!a) {
                        fehler_.insert(name + QStringLiteral(": ohne Feldart (%1)").arg(klassenname(e.feld)));
                        continue;
                    }
                    art = *a;
                    // Values rise with the fields of a kind in the dialog, which keeps a
                    // field below the next (a first year below the last); words differ
                    // over the whole run.
                    n = art == ui::Feldart::Text ? serie_++ : zaehler[int(art)]++;
                    g = tippe(d, e, dialog, art, n, erstes);
                }
                if (!g) continue;
                erstes = false;
                bf.getippt.insert(e.name);
                bf.wege.insert(g->weg);
                hier.push_back({e, art, n, getippt_.size()});
                getippt_.push_back(*g);
                if (!d->isVisible()) return;  // a field's Enter ended the dialog
                if (QLineEdit* z = e.zeile < 0 ? zeileVon(e.feld) : nullptr) gezeigt[e.name] = z->text();
            }
            if (gesperrteFelder(d, erledigt) == 0 || !(oeffneGesperrte(d, dialog, hier, erledigt) || oeffneNaechsteZeile(d, erledigt)))
                break;
        }
        // A field typed before another whose value sets it anew (split distances a new
        // title or relay count gives their standard): the user sees it changed and types it
        // again, in the order he typed the fields.
        // What the field showed once left is what a later field may have changed; a change
        // its own leaving step made is no later field's and is judged as such.
        for (const auto& [name, text] : gezeigt)
            if (const auto n = nachVerlassen_.find(dialog + u'.' + name); n != nachVerlassen_.end()) gezeigt[name] = n->second;
        for (const Getipptes& t : hier) {
            QLineEdit* z = t.e.zeile < 0 && t.e.feld ? zeileVon(t.e.feld) : nullptr;
            const auto it = gezeigt.find(t.e.name);
            if (!z || it == gezeigt.end() || z->text() == it->second || !t.e.feld->isEnabled()) continue;
            hinweise_.insert(QStringLiteral("%1.%2: von einem späteren Feld neu gesetzt, noch einmal getippt").arg(klasse, t.e.name));
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(t.e.feld.data())) {
                // A spin box's samples lie around what it shows: the value typed before, again.
                zeigeFeld(spin, d);
                spin->setFocus();
                spin->selectAll();
                QTest::keyClicks(z, it->second.trimmed());
                QTest::keyClick(z, Qt::Key_Tab);
                ereignisse();
            } else if (const auto g = tippe(d, t.e, dialog, t.art, t.n, false))
                getippt_[t.index] = *g;
            if (!d->isVisible()) return;
            gezeigt[t.e.name] = z->text();
            nachVerlassen_.erase(dialog + u'.' + t.e.name);
        }
        for (const Eingabe& e : eingabenVon(d))
            if (e.feld && !erledigt.count(e.name)) bf.unerreicht.insert(e.name + QStringLiteral(" (gesperrt)"));
        if (d->isVisible()) fuelleLeereAuswahl(d);
    }

    // Clicks the buttons inside `bereich` that store without ending the dialog.
    void speichereAuf(QDialog* d, QWidget* bereich, int tiefe) {
        QAbstractButton* ok = okKnopfVon(d);
        for (QAbstractButton* k : bereich->findChildren<QAbstractButton*>())
            if (k->window() == d && k->isVisible() && k->isEnabled() && speichertNur(k, ok)) klickeMitDiener(k, tiefe);
    }

    // Clicks a button; a dialog it opens is served at the next depth.
    void klickeMitDiener(QAbstractButton* k, int tiefe) {
        const QList<QWidget*> vorher = QApplication::topLevelWidgets();
        mitDiener([this, tiefe](QDialog* neu) { bediene(neu, tiefe + 1); }, [k] { klicke(k); });
        // A window the button showed beside the dialog goes again.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !vorher.contains(w) && !qobject_cast<QDialog*>(w)) w->close();
        ereignisse();
    }

    // OK refused with a message, the focus put into a field typed: that field gets
    // its kind's next value (kept for the other runs), and OK is clicked again; at
    // most three times. False when there is no such field or value.
    bool nochmalOk(QDialog* d) {
        if (meldungen_ <= d->property("rundgangMeldungen").toInt()) {
            // OK did nothing, without a word: it acts on what is chosen in the dialog's
            // lists (the entries a reason is given to). Their first rows are chosen, once.
            if (d->property("rundgangGewaehlt").toBool()) return false;
            d->setProperty("rundgangGewaehlt", true);
            bool gewaehlt = false;
            for (QAbstractItemView* liste : d->findChildren<QAbstractItemView*>()) {
                if (liste->window() != d || !liste->isVisible() || !liste->isEnabled() || istTabelle(liste) || !liste->model() ||
                    liste->model()->rowCount() == 0 || !liste->selectionModel() || liste->selectionModel()->hasSelection())
                    continue;
                const QModelIndex i = liste->model()->index(0, 0);
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(i).center());
                gewaehlt = true;
            }
            QAbstractButton* ok = okKnopfVon(d);
            if (qEnvironmentVariableIsSet("RUNDGANG_ZEIT")) std::fprintf(stderr, "NOCHMAL %s gewaehlt %d ok %d\n", klassenname(d).toUtf8().constData(), int(gewaehlt), int(ok != nullptr));
            if (!gewaehlt || !ok) return false;
            QMetaObject::invokeMethod(d, [p = QPointer<QAbstractButton>(ok)] { if (p) klicke(p); }, Qt::QueuedConnection);
            return true;
        }
        const int versuche = d->property("rundgangVersuche").toInt();
        if (versuche >= 3) return false;
        const QString dialog = d->property("rundgangDialog").toString();
        QWidget* fokus = d->focusWidget();
        if (!fokus) return false;
        for (const Getipptes& t : hierVon_[dialog]) {
            if (t.e.zeile >= 0 || !t.e.feld || (t.e.feld != fokus && !t.e.feld->isAncestorOf(fokus))) continue;
            const QString schluessel = klassenname(d) + u'.' + t.e.name;
            const int k = (probenwahl_.count(schluessel) ? probenwahl_[schluessel] : 0) + 1;
            if (!probeFuer(Feldlage{t.e.feld, zeileVon(t.e.feld), {}}, t.art, t.n, laufNr, k)) {
                // A box with no other value here (a first heat in a meet of two events,
                // refused as the event's own number): the user types back what it held
                // and the box is judged in no run of this pair.
                auto* sp = qobject_cast<QSpinBox*>(t.e.feld.data());
                if (!sp || !sp->property("rundgangVorher").isValid() || ohneWert_.count(schluessel)) return false;
                ohneWert_.insert(schluessel);
                sp->selectAll();
                tippeTasten(sp, QString::number(sp->property("rundgangVorher").toInt()));
                ereignisse();
                hinweise_.insert(schluessel + QStringLiteral(": kein anderer Wert angenommen, der alte zurückgetippt"));
                d->setProperty("rundgangVersuche", versuche + 1);
                return klickeOkNochmal(d);
            }
            probenwahl_[schluessel] = k;
            d->setProperty("rundgangVersuche", versuche + 1);
            inArbeit_ << d;
            const auto g = tippe(d, t.e, dialog, t.art, t.n, false);
            inArbeit_.removeAll(d);
            if (g) getippt_[t.index] = *g;
            return klickeOkNochmal(d);
        }
        return false;
    }

    // OK (or the button that ends the dialog) clicked again once the events are done;
    // false when the dialog has none or has gone.
    bool klickeOkNochmal(QDialog* d) {
        QAbstractButton* ok = okKnopfVon(d);
        if (!ok) ok = endeKnopfVon(d);
        if (!ok || !d->isVisible()) return false;
        d->setProperty("rundgangMeldungen", meldungen_);
        QMetaObject::invokeMethod(d, [p = QPointer<QAbstractButton>(ok)] { if (p) klicke(p); }, Qt::QueuedConnection);
        return true;
    }

    static QString knopfkennung(const QString& klasse, const QAbstractButton* k) {
        return klasse + u'|' + k->objectName() + u'|' + QString(k->text()).remove(u'&');
    }

    // One dialog of the command: typed into and stored, or, on the way to a dialog
    // behind one of its buttons, that button pressed; then OK.
    void bediene(QDialog* d, int tiefe) {
        if (d->property("rundgangBedient").toBool()) {
            pruefeOffenes();
            if (!d->property("rundgangZu").toBool() && nochmalOk(d)) return;
            // Still open after OK: refused with a message (the user was told what is
            // not stored), or the dialog goes on; closed.
            // A report shown while the dialog stored tells nothing of what it lost: the
            // dialog is judged by what it stored, as one that ended after its report.
            const QString name = d->property("rundgangDialog").toString();
            const auto vor = vorOk_.find(name);
            if (!d->property("rundgangZu").toBool() && meldungen_ > d->property("rundgangMeldungen").toInt() &&
                (letzteArt_ != 'I' || vor == vorOk_.end() || dateien() == *vor->second))
                abgewiesen_[name] = nachOk();
            schliesse(d);
            return;
        }
        d->setProperty("rundgangBedient", true);
        const QString klasse = klassenname(d);
        if (qEnvironmentVariableIsSet("RUNDGANG_ZEIT")) std::fprintf(stderr, "DIALOG %s %s tiefe %d\n", QTime::currentTime().toString("hh:mm:ss.zzz").toUtf8().constData(), klasse.toUtf8().constData(), tiefe);
        // A file picker and Qt's own dialogs hold nothing of the meet: cancelled. So is
        // a chain of dialogs that never ends.
        if (qobject_cast<QFileDialog*>(d) || klasse.startsWith(u'Q') || ++dialogeImLauf_ > 12) {
            schliesse(d);
            return;
        }
        struct Arbeit {
            QList<QPointer<QDialog>>& liste;
            qsizetype n;
            ~Arbeit() { liste.resize(n); }
        } arbeit{inArbeit_, inArbeit_.size()};
        inArbeit_ << d;
        const QString dialog = klasse + u'#' + QString::number(dialogZaehler_[klasse]++);
        d->setProperty("rundgangDialog", dialog);
        aktiv(d, lauf.aktiv);
        // Alt and the mnemonic of each of its end buttons reach that button (in the
        // active window, where shortcuts work).
        if (lauf.aktiv)
            for (const QString& k : kuerzelfehler(d, kuerzelGeprueft_)) fehler_.insert(klasse + QStringLiteral(": ") + k);
        if (tiefe < pfad.size()) {
            // On the way: the button of the path, then OK; another dialog of the
            // command (one before the dialog the path goes through) is only passed.
            if (pfad[tiefe].section(u'|', 0, 0) == klasse) {
                aufDemWeg_.insert(dialog);
                // Filled in as for its own OK (a new club needs its name), but judged
                // where it is typed for itself.
                const size_t schon = getippt_.size();
                nurAufDemWeg_ = true;
                tippeDialog(d, dialog, tiefe);
                nurAufDemWeg_ = false;
                getippt_.resize(schon);
                if (!d->isVisible()) return;
                QAbstractButton* k = nullptr;
                for (QAbstractButton* x : d->findChildren<QAbstractButton*>())
                    if (x->window() == d && knopfkennung(klasse, x) == pfad[tiefe]) k = x;
                if (!k || !k->isVisible() || !k->isEnabled()) {
                    schliesse(d);
                    return;
                }
                beendet_.clear();
                klickeMitDiener(k, tiefe);
                // A message after the dialog behind the button ended, before the button's
                // work is done, tells what of it was not taken (a corrected split above
                // the final time).
                for (const auto& [innen, n] : beendet_)
                    if (meldungen_ > n) abgewiesen_.try_emplace(innen, nachOk());
                beendet_.clear();
            }
        } else {
            tippeDialog(d, dialog, tiefe);
            // A line typed into: worth a run with wrong input.
            for (const Getipptes& t : hierVon_[dialog])
                if (t.e.zeile < 0 && zeileVon(t.e.feld.data()) && !qobject_cast<QAbstractSpinBox*>(t.e.feld.data())) mitFormpruefung_ = true;
            if (!d->isVisible()) return;
            if (ungueltigLauf_) {
                tippeUngueltige(d, dialog);
                if (!d->isVisible()) return;
            }
            speichereAuf(d, d, tiefe);
            // The buttons that open more, each for a run of its own.
            if (tiefe < 2 && d->isVisible())
                for (QAbstractButton* k : d->findChildren<QAbstractButton*>())
                    if (k->window() == d && k->isVisible() && k->isEnabled() && oeffnetMehr(k) &&
                        knopfGesehen_.insert(knopfkennung(klasse, k)).second) {
                        QStringList weiter = pfad.mid(0, tiefe);
                        weiter << knopfkennung(klasse, k);
                        neuePfade_.insert(weiter.join(u'\t'));
                    }
        }
        if (!d->isVisible()) return;
        lasseZeileLos(d);
        verlasseZellen(d);
        QAbstractButton* ok = okKnopfVon(d);
        if (!ok) ok = endeKnopfVon(d);
        if (!ok) {
            // An OK the dialog keeps disabled refuses what was typed where the user sees it.
            for (QPushButton* k : d->findChildren<QPushButton*>())
                if (k->window() == d && k->isVisible() && !k->isEnabled() && ui::schalterKindVon(k) == skOK)
                    abgewiesen_[d->property("rundgangDialog").toString()] = QStringLiteral("OK gesperrt");
            schliesse(d);
            return;
        }
        d->setProperty("rundgangMeldungen", meldungen_);
        // A message between OK and the dialog's end tells what was not done, where the
        // dialog ended without storing anything (a run that changed no record); one
        // that stored is judged by what it stored.
        auto vorOk = std::make_shared<Dateistand>(dateien());
        vorOk_[dialog] = vorOk;
        QObject::connect(d, &QDialog::finished, d, [this, d, dialog, vorOk] {
            // The field typed last, left by OK: what its leaving step made of it.
            if (offen_ && offen_->dialog == d) pruefeOffenes();
            beendet_[dialog] = meldungen_;
            if (meldungen_ > d->property("rundgangMeldungen").toInt() && dateien() == *vorOk)
                abgewiesen_.try_emplace(dialog, nachOk());
        });
        QMetaObject::invokeMethod(d, [p = QPointer<QAbstractButton>(ok)] { if (p) klicke(p); }, Qt::QueuedConnection);
    }

    // One run of a command: every dialog it shows is served; the files it left.
    Dateistand einLauf(const std::function<void()>& ausloesen) {
        ++laeufe_;
        getippt_.clear();
        abgewiesen_.clear();
        vorOk_.clear();
        nachVerlassen_.clear();
        verlassenGeaendert_.clear();
        feldNamen_.clear();
        aufDemWeg_.clear();
        hierVon_.clear();
        serie_ = 0;
        dialogeImLauf_ = 0;
        dialogZaehler_.clear();
        const int meldungenVorher = meldungen_;
        const size_t gedrucktVorher = ausdruck_.elemente().size();
        mitDiener([this](QDialog* d) { bediene(d, 0); }, ausloesen);
        ereignisse();
        // A user answers each message: a run of them that does not end is a trap (the
        // run with values of the wrong form has one for each).
        if (!ungueltigLauf_ && meldungen_ - meldungenVorher > 100)
            fehler_.insert(QStringLiteral("%1: %2 Meldungen in einem Lauf, zuletzt \"%3\"")
                               .arg(befehl).arg(meldungen_ - meldungenVorher).arg(letzteMeldung_.section(u'\n', 0, 0)));
        offen_.reset();
        Dateistand s = dateien();
        // The texts printed in this run, one a line behind its page and place (the key
        // of its line), as a file of their own.
        QByteArray gedruckt;
        for (size_t i = gedrucktVorher; i < ausdruck_.elemente().size(); ++i) {
            const Aufzeichnungselement& e = ausdruck_.elemente()[i];
            if (e.art != Aufzeichnungselement::Art::Text || e.uebermalt) continue;
            gedruckt += QStringLiteral("S%1 %2 %3: %4\n").arg(e.seite).arg(qRound(e.x)).arg(qRound(e.y)).arg(e.text).toUtf8();
        }
        if (!gedruckt.isEmpty()) s[kAusdruck] = gedruckt;
        if (const QByteArray ftp = ftpDaten(); ftp != ftpAnfang_) s[kFtpDaten] = ftp;
        stelleHer();
        return s;
    }

    // A file a command made under a typed name (a new meet's folder, an archive) is
    // named apart in each run: the typed words in its path are put as their field,
    // so the two runs' files pair up; the fields that named a file are noted.
    // A file named by a typed word cut short (its last character dropped) pairs up the
    // same way; the field is noted in `gekuerzt`: it named the file with less than typed.
    Dateistand ohneGetippteNamen(const Dateistand& s, const std::vector<Getippt>& getippt, std::set<QString>& benannt,
                                 std::set<QString>& gekuerzt) const {
        Dateistand n;
        for (const auto& [pfad, inhalt] : s) {
            QString p = pfad;
            if (!anfang.count(pfad)) {
                for (const Getippt& g : getippt) {
                    if (!g.probe.text || g.probe.formen.isEmpty() || g.probe.formen[0].size() < 3) continue;
                    const QString wort = QString::fromLatin1(g.probe.formen[0]);
                    if (!p.contains(wort, Qt::CaseInsensitive)) continue;
                    p.replace(wort, QStringLiteral("<%1>").arg(g.dialog + u'.' + g.feld), Qt::CaseInsensitive);
                    benannt.insert(g.dialog + u'.' + g.feld);
                }
                for (const Getippt& g : getippt) {
                    if (!g.probe.text || g.probe.formen.isEmpty() || g.probe.formen[0].size() < 4) continue;
                    const QString wort = QString::fromLatin1(g.probe.formen[0]);
                    for (qsizetype laenge = wort.size() - 1; laenge >= 3; --laenge) {
                        const QString teil = wort.left(laenge);
                        // A name of its own: from one separator to the next.
                        const qsizetype i = p.indexOf(teil, 0, Qt::CaseInsensitive);
                        if (i < 0 || (i > 0 && p.at(i - 1).isLetterOrNumber()) ||
                            (i + laenge < p.size() && p.at(i + laenge).isLetterOrNumber()))
                            continue;
                        p.replace(i, laenge, QStringLiteral("<%1>").arg(g.dialog + u'.' + g.feld));
                        gekuerzt.insert(g.dialog + u'.' + g.feld);
                        break;
                    }
                }
            }
            n[p] = inhalt;
        }
        return n;
    }

    // A ZIP archive a command wrote (a package for the clubs): its members are laid
    // out as files of their own, so a value packed in it is found as in a plain file.
    static void entpackeArchive(Dateistand& s) {
        Dateistand dazu;
        for (const auto& [pfad, inhalt] : s) {
            if (!inhalt.startsWith(QByteArrayLiteral("PK\x03\x04"))) continue;
            QTemporaryDir dir;
            if (!dir.isValid()) continue;
            QFile f(dir.filePath(QStringLiteral("archiv.zip")));
            if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) continue;
            f.close();
            QDir().mkpath(dir.filePath(QStringLiteral("inhalt")));
            QStringList geschrieben;
            if (!zip::entpacke(f.fileName(), dir.filePath(QStringLiteral("inhalt")), {}, nullptr, &geschrieben)) continue;
            for (const QString& name : geschrieben) {
                QFile m(dir.filePath(QStringLiteral("inhalt/") + name));
                if (m.open(QIODevice::ReadOnly)) dazu[pfad + u'#' + name] = m.readAll();
            }
        }
        s.insert(dazu.begin(), dazu.end());
    }

    // Values some files keep interleaved (access data, character k of value j at
    // position n*k + j): each long line is laid out again for n = 2 to 6, as files of
    // their own, so a value shows whole there.
    static void entflechte(Dateistand& s) {
        Dateistand dazu;
        for (const auto& [pfad, inhalt] : s) {
            if (inhalt.size() > 65536) continue;
            const QList<QByteArray> zeilen = inhalt.split('\n');
            for (int n = 2; n <= 6; ++n) {
                QByteArray neu;
                for (QByteArray z : zeilen) {
                    if (z.endsWith('\r')) z.chop(1);
                    if (z.size() < 100 || z.size() > 4000 || z.size() % n != 0) continue;
                    for (int j = 0; j < n; ++j) {
                        for (qsizetype k = j; k < z.size(); k += n) neu += z.at(k);
                        neu += '\n';
                    }
                }
                if (!neu.isEmpty()) dazu[pfad + QStringLiteral("#entflochten%1").arg(n)] = neu;
            }
        }
        s.insert(dazu.begin(), dazu.end());
    }

    // Runs a command twice, in the two ways given, and judges what each typed field
    // stored; the paths to the dialogs behind its buttons are returned.
    std::set<QString> paar(const QString& name, const std::function<void()>& ausloesen, Lauf a, Lauf b2) {
        befehl = name;
        neuePfade_.clear();
        ohneWert_.clear();
        laufNr = 0;
        lauf = a;
        std::set<QString> benanntA, benanntB, gekuerztBenannt;
        Dateistand sa = einLauf(ausloesen);
        std::set<QString> aufDemWeg = aufDemWeg_;
        const std::vector<Getippt> ga = getippt_;
        std::map<QString, QString> abgewiesen = abgewiesen_;
        std::map<QString, QString> verlassenGeaendert = verlassenGeaendert_;
        entpackeArchive(sa);
        entflechte(sa);
        sa = ohneGetippteNamen(sa, ga, benanntA, gekuerztBenannt);
        const std::set<QString> pfade = neuePfade_;
        // Nothing typed: nothing to compare, the second run is spared.
        if (ga.empty()) return pfade;
        laufNr = 1;
        lauf = b2;
        Dateistand sb = einLauf(ausloesen);
        aufDemWeg.insert(aufDemWeg_.begin(), aufDemWeg_.end());
        const std::vector<Getippt> gb = getippt_;
        abgewiesen.insert(abgewiesen_.begin(), abgewiesen_.end());
        verlassenGeaendert.insert(verlassenGeaendert_.begin(), verlassenGeaendert_.end());
        entpackeArchive(sb);
        entflechte(sb);
        sb = ohneGetippteNamen(sb, gb, benanntB, gekuerztBenannt);
        if (qEnvironmentVariableIsSet("RUNDGANG_DATEIEN")) {
            for (const auto& [p, d] : sa) std::fprintf(stderr, "A %s %lld\n", p.toUtf8().constData(), qint64(d.size()));
            for (const auto& [p, d] : sb) std::fprintf(stderr, "B %s %lld\n", p.toUtf8().constData(), qint64(d.size()));
            static int dumpNr = 0;
            const QString ziel = qEnvironmentVariable("RUNDGANG_DATEIEN") + u'/' + QString::number(dumpNr++);
            QDir().mkpath(ziel);
            for (const auto& [lauf, stand] : {std::pair{"A", &sa}, std::pair{"B", &sb}})
                for (const auto& [p, d] : *stand) {
                    QFile f(ziel + u'/' + QString::fromLatin1(lauf) + u'_' + QFileInfo(p).fileName());
                    if (f.open(QIODevice::WriteOnly)) f.write(d);
                    const auto alt = anfang.find(p);
                    QFile g(ziel + QStringLiteral("/0_") + QFileInfo(p).fileName());
                    if (alt != anfang.end() && g.open(QIODevice::WriteOnly)) g.write(alt->second);
                }
        }
        std::map<QString, const Getippt*> zweiter;
        for (const Getippt& g : gb) zweiter[g.dialog + u'.' + g.feld] = &g;
        QStringList knoepfe;
        for (const QString& p : pfad) knoepfe << p.section(u'|', 0, 0) + u':' + p.section(u'|', 2);
        const QString wo = pfad.isEmpty() ? name : name + QStringLiteral(" > ") + knoepfe.join(QStringLiteral(" > "));
        const auto falsch = [this](const QString& feld, const QString& text) {
            fehler_.insert(text);
            fehlerhafteFelder_.insert(feld);
        };
        // The fields each run stored; a dialog that stored some of them did its work.
        std::set<QString> gespeichert, dialogGespeichert;
        for (const Getippt& g : ga) {
            const auto it = zweiter.find(g.dialog + u'.' + g.feld);
            const QString schluessel = g.dialog + u'.' + g.feld;
            if (it == zweiter.end() || !g.angenommen || !it->second->angenommen) continue;
            if ((benanntA.count(schluessel) && benanntB.count(schluessel)) || gespeichertIn(anfang, sa, sb, g.probe, it->second->probe)) {
                gespeichert.insert(schluessel);
                if (g.behalten) dialogGespeichert.insert(g.dialog);
            }
        }
        for (const Getippt& g : ga) {
            const auto it = zweiter.find(g.dialog + u'.' + g.feld);
            const QString feld = g.klasse + u'.' + g.feld;
            if (it == zweiter.end()) {
                hinweise_.insert(QStringLiteral("%1 %2: nur im ersten Lauf getippt").arg(wo, feld));
                continue;
            }
            const Getippt& h = *it->second;
            if (ohneWert_.count(g.klasse + u'.' + g.feld)) continue;
            if (!g.angenommen || !h.angenommen) {
                falsch(feld, QStringLiteral("%1 %2 (%3): \"%4\" abgewiesen (%5)")
                                 .arg(wo, feld, g.art, g.angenommen ? h.probe.tasten : g.probe.tasten, g.angenommen ? h.meldung : g.meldung));
                continue;
            }
            const QString schluessel = g.dialog + u'.' + g.feld;
            if (gekuerztBenannt.count(schluessel)) {
                falsch(feld, QStringLiteral("%1 %2 (%3): \"%4\" (%5) und \"%6\" (%7) getippt, eine Datei gekürzt danach benannt")
                                 .arg(wo, feld, g.art, g.probe.tasten, g.weg, h.probe.tasten, h.weg));
                continue;
            }
            // Its own leaving step changed what was typed, whether or not it is kept.
            if (const auto v = verlassenGeaendert.find(schluessel); v != verlassenGeaendert.end()) {
                falsch(feld, QStringLiteral("%1 %2 (%3, %4): %5").arg(wo, feld, g.art, g.weg, v->second));
                continue;
            }
            if (gespeichert.count(schluessel)) {
                befund_[g.klasse].gespeichert.insert(g.feld);
                continue;
            }
            // Stored cut short: less than typed, whatever the dialog said after OK and
            // whatever its declaration says.
            if (gekuerztIn(anfang, sa, sb, g.probe, h.probe)) {
                falsch(feld, QStringLiteral("%1 %2 (%3): \"%4\" (%5) und \"%6\" (%7) getippt, gekürzt gespeichert")
                                 .arg(wo, feld, g.art, g.probe.tasten, g.weg, h.probe.tasten, h.weg));
                continue;
            }
            // A date typed for one printout or export is its date, which shows there once
            // it is printed (numbers for it, copies and pages, choose what is printed and
            // show nowhere; a text for it may have no place in this meet, as the name put
            // for judges without a club).
            const bool fuerDenAusdruck =
                !g.behalten && g.grund == ui::kNurFuerDiesenAusdruck && g.art == ui::feldartName(ui::Feldart::Datum);
            if (!g.behalten && !fuerDenAusdruck) {
                nichtBehalten_[feld] = g.grund;
                continue;
            }
            // The dialog refused its OK, or said after it what it did not do, or a dialog
            // on the way refused what the dialog behind its button gave it: a refusal
            // tells the user of wrong input, but these values are of their kind and fit
            // the meet, so the dialog wronged him.
            auto ab = abgewiesen.find(g.dialog);
            for (auto it = abgewiesen.begin(); ab == abgewiesen.end() && it != abgewiesen.end(); ++it)
                if (aufDemWeg.count(it->first)) ab = it;
            // Nothing printed, and the user told so ("Keine Liste"): the date had no printout.
            // A report after OK tells only where the dialog stored none of what was typed
            // into it (a run that found nothing to do); a dialog that stored its other
            // fields lost this one, whatever it said.
            if (ab != abgewiesen.end() && ((ab->second.startsWith(kBericht) && !dialogGespeichert.count(g.dialog)) || fuerDenAusdruck)) {
                gemeldet_.insert(QStringLiteral("%1 %2: nach OK \"%3\"")
                                     .arg(wo, feld, ab->second.startsWith(kBericht) ? ab->second.mid(kBericht.size()) : ab->second));
                continue;
            }
            if (ab != abgewiesen.end()) {
                falsch(feld, QStringLiteral("%1 %2 (%3): \"%4\" (%5) und \"%6\" (%7) getippt, nach OK abgewiesen: \"%8\"")
                                 .arg(wo, feld, g.art, g.probe.tasten, g.weg, h.probe.tasten, h.weg, ab->second));
                continue;
            }
            const bool inA = irgendwoIn(anfang, sa, g.probe), inB = irgendwoIn(anfang, sb, h.probe);
            fehlerhafteFelder_.insert(feld);
            fehler_.insert(QStringLiteral("%1 %2 (%3): \"%4\" (%5) und \"%6\" (%7) getippt, %8")
                               .arg(wo, feld, g.art, g.probe.tasten, g.weg, h.probe.tasten, h.weg,
                                    inA || inB ? QStringLiteral("nur im %1 Lauf gespeichert").arg(inA ? QStringLiteral("ersten") : QStringLiteral("zweiten"))
                                               : QStringLiteral("nichts davon gespeichert")));
        }
        return pfade;
    }

    // A command with its dialogs and, each for a pair of runs of its own, the dialogs
    // behind their buttons (two deep).
    void walk(const QString& name, const std::function<void()>& ausloesen) {
        std::vector<QStringList> offen{{}};
        std::set<QString> gesehen{QString()};
        while (!offen.empty()) {
            pfad = offen.back();
            offen.pop_back();
            mitFormpruefung_ = false;
            for (size_t i = 0; i < paare_.size(); ++i) {
                if (qEnvironmentVariableIsSet("RUNDGANG_PAAR") && i != size_t(qEnvironmentVariableIntValue("RUNDGANG_PAAR")) && i > 0) continue;
                const std::set<QString> pfade = paar(name, ausloesen, paare_[i].a, paare_[i].b);
                if (i == 0)
                    for (const QString& p : pfade)
                        if (gesehen.insert(p).second) offen.push_back(p.split(u'\t'));
            }
            if (ungueltigeWerte_ && mitFormpruefung_) ungueltigerLauf(name, ausloesen);
        }
        pfad.clear();
    }

    // A run that types wrong input into each field, as a user does by mistake: a value
    // of the wrong form (a time, a date, a clock time, letters into a whole number),
    // which OK must refuse and never store; one character more than the field takes,
    // which it must refuse as it is typed, with a message; a text pasted with a line
    // break, which a one-line field keeps as one line.
    void ungueltigerLauf(const QString& name, const std::function<void()>& ausloesen) {
        befehl = name;
        laufNr = 0;
        lauf = Lauf{Weg::Klick, false};
        ungueltig_.clear();
        ungueltigLauf_ = true;
        Dateistand s = einLauf(ausloesen);
        ungueltigLauf_ = false;
        for (const Ungueltig& u : ungueltig_) {
            if (!u.umbruch) {
                if (irgendwoIn(anfang, s, u.probe))
                    fehler_.insert(QStringLiteral("%1 %2: \"%3\" getippt, in falscher Form gespeichert").arg(u.wo, u.feld, u.probe.tasten));
                continue;
            }
            const QString getippt = QString(u.probe.tasten).replace(u'\n', QStringLiteral("⏎"));
            if (irgendwoIn(anfang, s, u.probe)) {
                fehler_.insert(QStringLiteral("%1 %2: \"%3\" eingefügt, mit dem Zeilenumbruch gespeichert").arg(u.wo, u.feld, getippt));
                continue;
            }
            // Kept as one line, unless the field keeps nothing or the dialog said what it did not store.
            QString eineZeile = u.probe.tasten.endsWith(u'\n') ? u.probe.tasten.chopped(1) : QString(u.probe.tasten).replace(u'\n', u' ');
            if (u.gross) eineZeile = eineZeile.toUpper();
            if (u.behalten && !abgewiesen_.count(u.dialog) && !irgendwoIn(anfang, s, Probe{eineZeile, textformen(eineZeile)}))
                fehler_.insert(QStringLiteral("%1 %2: \"%3\" eingefügt, nicht als eine Zeile gespeichert").arg(u.wo, u.feld, getippt));
        }
    }

    // Pastes `text` into the field with the focus, as a user does with Ctrl+V.
    void fuegeEin(QDialog* d, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(fokusIn(d), Qt::Key_V, Qt::ControlModifier);
        ereignisse();
    }

    // In the run with wrong input: each field of the dialog gets its wrong input; a value
    // of the wrong form is followed by OK, which must keep the dialog open; the field
    // then gets its valid value back, as the user corrects it. A pasted line stays for
    // the dialog's OK.
    void tippeUngueltige(QDialog* d, const QString& dialog) {
        QStringList knoepfe;
        for (const QString& p : pfad) knoepfe << p.section(u'|', 0, 0) + u':' + p.section(u'|', 2);
        const QString wo = pfad.isEmpty() ? befehl : befehl + QStringLiteral(" > ") + knoepfe.join(QStringLiteral(" > "));
        std::vector<const Getipptes*> eingefuegt;
        for (const Getipptes& t : hierVon_[dialog]) {
            QLineEdit* zeile = zeileVon(t.e.feld.data());
            if (t.e.zeile >= 0 || !zeile || !t.e.feld->isVisible() || !t.e.feld->isEnabled() || qobject_cast<QAbstractSpinBox*>(t.e.feld.data()) ||
                mehrzeilig(t.e.feld))
                continue;
            const QString feld = klassenname(d) + u'.' + t.e.name;
            // Clicked into, its whole text selected with the keys a user takes.
            const auto betreten = [&] {
                zeigeFeld(zeile, d);
                QTest::mouseClick(zeile, Qt::LeftButton, {}, QPoint(3, zeile->height() / 2));
                ereignisse();
                if (!hatFokus(t.e, d)) return false;
                QTest::keyClick(fokusIn(d), Qt::Key_Home);
                QTest::keyClick(fokusIn(d), Qt::Key_End, Qt::ShiftModifier);
                return true;
            };
            // Typed where the focus is; false where another field kept it (one that
            // refuses its text holds the keys until it is corrected).
            const auto tippeHinein = [&](const QString& tasten) {
                QWidget* ziel = fokusIn(d);
                tippeTasten(ziel, tasten);
                ereignisse();
                if (hatFokus(t.e, d)) return true;
                hinweise_.insert(QStringLiteral("%1 %2: \"%3\" getippt, der Fokus ging in ein anderes Feld").arg(wo, feld, tasten));
                return false;
            };
            // One character too many: refused as it is typed, with a message.
            if (!betreten()) continue;
            if (const auto zuLang = zuLangFuer(zeile, t.art, t.n)) {
                const int vorher = meldungen_;
                const bool drin = tippeHinein(*zuLang);
                if (drin && meldungen_ == vorher)
                    fehler_.insert(QStringLiteral("%1 %2 (%3): \"%4\" getippt, ein Zeichen mehr als das Feld nimmt, ohne Meldung")
                                       .arg(wo, feld, ui::feldartName(t.art), *zuLang));
                tippe(d, t.e, dialog, t.art, t.n, false);
                if (!d->isVisible()) return;
                if (!drin || !betreten()) continue;
            }
            // A value of the wrong form: refused as it is typed (a key the field does not
            // take, with a message), else by OK, which must keep the dialog open.
            if (const auto probe = ungueltigFuer(Feldlage{t.e.feld, zeile, {}, {}}, t.art)) {
                ungueltig_.push_back({wo, feld, *probe});
                const int getipptVorher = meldungen_;
                if (!tippeHinein(probe->tasten)) continue;
                const bool gleichAbgewiesen = meldungen_ > getipptVorher && !zeile->text().contains(probe->tasten.right(1));
                if (!gleichAbgewiesen) {
                    QAbstractButton* ok = okKnopfVon(d);
                    if (!ok) continue;
                    const int vorher = meldungen_;
                    mitDiener([this](QDialog* neu) { schliesse(neu); }, [ok] { klicke(ok); });
                    ereignisse();
                    if (!d->isVisible()) {
                        fehler_.insert(QStringLiteral("%1 %2: \"%3\" getippt, OK nicht abgewiesen").arg(wo, feld, probe->tasten));
                        return;
                    }
                    // Some fields keep the focus without a word (seconds of 60 in the entry
                    // dialog): the user sees the cursor stay; noted, not a fault.
                    if (meldungen_ == vorher)
                        hinweise_.insert(QStringLiteral("%1 %2: \"%3\" getippt, OK ohne Meldung abgewiesen").arg(wo, feld, probe->tasten));
                }
                // The valid value again, as the user corrects it.
                tippe(d, t.e, dialog, t.art, t.n, false);
                if (!d->isVisible()) return;
            }
            if (umbruchFuer(zeile, t.art, t.n, 0)) eingefuegt.push_back(&t);
        }
        // Lines pasted last, so they stay for OK.
        for (const Getipptes* t : eingefuegt) {
            QLineEdit* zeile = zeileVon(t->e.feld.data());
            const QString schluessel = klassenname(d) + u'.' + t->e.name;
            const int k = probenwahl_.count(schluessel) ? probenwahl_[schluessel] : 0;
            const auto teile = umbruchFuer(zeile, t->art, t->n, k);
            if (!zeile || !teile || !t->e.feld->isVisible() || !t->e.feld->isEnabled()) continue;
            zeigeFeld(zeile, d);
            QTest::mouseClick(zeile, Qt::LeftButton, {}, QPoint(3, zeile->height() / 2));
            ereignisse();
            if (!hatFokus(t->e, d)) continue;
            // The whole text replaced by the lines, as the user selects it first.
            QTest::keyClick(fokusIn(d), Qt::Key_Home);
            QTest::keyClick(fokusIn(d), Qt::Key_End, Qt::ShiftModifier);
            const bool gross = ui::istInGrossbuchstaben(t->e.feld);
            Probe p{teile->first + u'\n' + teile->second, {}, true};
            // Two lines stored as two (a break at the end would look like the end of a line of a file).
            if (!teile->second.isEmpty())
                for (const QString& umbruch : {QStringLiteral("\n"), QStringLiteral("\r\n")}) {
                    const QString zwei = teile->first + umbruch + teile->second;
                    p.formen << textformen(gross ? zwei.toUpper() : zwei);
                }
            ungueltig_.push_back({wo, schluessel, p, true, ui::wirdBehalten(t->e.feld), dialog, gross});
            fuegeEin(d, teile->first + QStringLiteral("\r\n") + teile->second);
            if (!d->isVisible()) return;
        }
    }

    // Every reachable command of the classic menu.
    // `teil` of `teile`: every teile-th command from the teil-th, so a walk runs in
    // parts of similar length.
    void jederBefehl(int teil = 0, int teile = 1) {
        QStringList namen;
        for (QAction* x : f->MainMenu1().alle()) {
            if (x->menu() || x->isSeparator() || !test::erreichbar(x)) continue;
            // Leaving the program ends the walk's window.
            if (x->objectName() == QLatin1String("Beenden1")) continue;
            namen << befehlsname(x);
        }
        // One command looked at on its own, whatever part holds it.
        if (qEnvironmentVariableIsSet("RUNDGANG_BEFEHL")) teil = 0, teile = 1;
        for (qsizetype i = teil; i < namen.size(); i += teile) {
            const QString& name = namen[i];
            if (qEnvironmentVariableIsSet("RUNDGANG_BEFEHL") && name != qEnvironmentVariable("RUNDGANG_BEFEHL")) continue;
            QElapsedTimer uhr;
            uhr.start();
            const int vorher = laeufe_;
            walk(name, [this, name] {
                if (QAction* x = aktionNamens(name)) x->trigger();
            });
            if (qEnvironmentVariableIsSet("RUNDGANG_ZEIT")) std::fprintf(stderr, "ZEIT %s %lld ms %d Läufe\n", name.toUtf8().constData(), uhr.elapsed(), laeufe_ - vorher);
        }
    }

    // The counts and every dialog reached; the faults.
    void bericht(const QString& titel) {
        std::set<QString> felder, getippt, gespeichert;
        for (const auto& [k, bf] : befund_) {
            for (const QString& x : bf.felder) felder.insert(k + u'.' + x);
            for (const QString& x : bf.getippt) getippt.insert(k + u'.' + x);
            for (const QString& x : bf.gespeichert) gespeichert.insert(k + u'.' + x);
        }
        std::printf("%s: %zu Dialoge, %zu Felder, %zu getippt, %zu gespeichert, %zu so deklariert nicht behalten; %d Läufe; "
                    "Kürzel von %d Knöpfen gedrückt\n",
                    titel.toUtf8().constData(), befund_.size(), felder.size(), getippt.size(), gespeichert.size(),
                    nichtBehalten_.size(), laeufe_, kuerzelGeprueft_);
        for (const auto& [k, bf] : befund_) {
            QStringList wege(bf.wege.begin(), bf.wege.end());
            std::printf("  %s: %zu Felder, %zu getippt, %zu gespeichert (%s)\n", k.toUtf8().constData(), bf.felder.size(), bf.getippt.size(),
                        bf.gespeichert.size(), wege.join(QStringLiteral(", ")).toUtf8().constData());
            for (const QString& u : bf.unerreicht) std::printf("      nicht erreicht: %s\n", u.toUtf8().constData());
        }
        std::printf("Nicht behalten, wie deklariert (%zu):\n", nichtBehalten_.size());
        for (const auto& [feld, grund] : nichtBehalten_) std::printf("  %s: %s\n", feld.toUtf8().constData(), grund.toUtf8().constData());
        std::printf("Nicht gespeichert, nach OK berichtet, was getan wurde (%zu):\n", gemeldet_.size());
        for (const QString& g : gemeldet_) std::printf("  %s\n", g.toUtf8().constData());
        std::printf("Hinweise (%zu):\n", hinweise_.size());
        for (const QString& h : hinweise_) std::printf("  %s\n", h.toUtf8().constData());
        for (const QString& x : fehler_) ADD_FAILURE() << x.toStdString();
    }
};

} // namespace wellar::test
