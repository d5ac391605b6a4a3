// What the dialogs store: each command of the classic menu of a pool meet and an
// open-water meet is triggered on a fresh copy of the meet, and in every dialog that
// shows a valid value of each field's kind is typed with real keys (the field entered
// by a click, left by Tab), different from the value shown; then the dialog's OK is
// pressed, questions answered with "Ja" or their default. The command is triggered
// again and every field read back: a typed value that comes back was stored. In a
// dialog that stored something, a field that comes back with its old value lost what
// was typed, unless it is declared as one whose value is not kept (a search, a
// one-off choice). The meet's and the program's files are compared before and after.
#include "hauptfenster.h"
#include "rundganghilfen.h"
#include "scaling.h"

#include "feldart.h"
#include "hinweis.h"
#include "meetbuilder.h"
#include "menues.h"
#include "platform/programmstart.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <typeinfo>

#include <map>
#include <set>
#include <vector>

namespace wellar {
namespace {

using ui::Feldart;

// The digit places of a line edit's (Qt) input mask.
int maskenstellen(const QLineEdit* feld) {
    const QString maske = feld->inputMask().section(u';', 0, 0);
    int n = 0;
    for (qsizetype i = 0; i < maske.size(); ++i) {
        if (maske.at(i) == u'\\') ++i;
        else if (maske.at(i) == u'9' || maske.at(i) == u'0' || maske.at(i) == u'#') ++n;
    }
    return n;
}

// Where keys go: the line edit of a box, the box's own editor, the field itself.
QWidget* tippziel(QWidget* w) {
    if (auto* box = qobject_cast<QComboBox*>(w)) return box->lineEdit();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) return spin->findChild<QLineEdit*>();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->viewport();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->viewport();
    return w;
}

QString lies(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* box = qobject_cast<const QComboBox*>(w)) return box->currentText();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return spin->text();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->toPlainText();
    return {};
}

// Two valid values of a field's kind: the second is typed when the first gives
// what the field showed already.
QStringList werteFuer(QWidget* w, Feldart art) {
    if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        const int a = std::min(spin->maximum(), spin->minimum() + 1), b = std::min(spin->maximum(), spin->minimum() + 2);
        return {QString::number(a), QString::number(b)};
    }
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(w)) {
        const int a = int(std::min(spin->maximum(), spin->minimum() + 1)), b = int(std::min(spin->maximum(), spin->minimum() + 2));
        return {QString::number(a), QString::number(b)};
    }
    auto* feld = qobject_cast<QLineEdit*>(tippziel(w));
    const int n = feld ? maskenstellen(feld) : 0;
    const bool iso = feld && feld->inputMask().contains(u'-');
    const int laenge = feld ? feld->maxLength() : 32767;
    switch (art) {
    case Feldart::Zeit:
        if (n >= 8 || (feld && feld->text().count(u':') >= 2)) return {QStringLiteral("00010530"), QStringLiteral("00020744")};
        return {QStringLiteral("10530"), QStringLiteral("20744")};
    case Feldart::Ergebnis: return {QStringLiteral("1250"), QStringLiteral("1375")};
    case Feldart::Datum:
        if (n == 4) return iso ? QStringList{QStringLiteral("0607"), QStringLiteral("0608")} : QStringList{QStringLiteral("0706"), QStringLiteral("0806")};
        if (n == 0) return {QStringLiteral("07.06.2025"), QStringLiteral("08.06.2025")};
        return iso ? QStringList{QStringLiteral("20250607"), QStringLiteral("20250608")}
                   : QStringList{QStringLiteral("07062025"), QStringLiteral("08062025")};
    case Feldart::Uhrzeit:
        if (n == 0) return {QStringLiteral("18:05"), QStringLiteral("19:10")};
        return {QStringLiteral("18050000").left(n), QStringLiteral("19100000").left(n)};
    case Feldart::Jahr: return {QStringLiteral("2012"), QStringLiteral("2011")};
    case Feldart::Betrag: return {QStringLiteral("750"), QStringLiteral("825")};
    case Feldart::Ganzzahl: return {QStringLiteral("12").left(std::max(1, laenge)), QStringLiteral("7")};
    case Feldart::Faktor:
        if (n == 9) return {QStringLiteral("001500000"), QStringLiteral("002500000")};
        return {QStringLiteral("2"), QStringLiteral("3")};
    case Feldart::Telefon: return {QStringLiteral("0221654321"), QStringLiteral("0221765432")};
    case Feldart::Text:
        // A field that checks its text (an internet or e-mail address) takes a later sample.
        return {QStringLiteral("Abcd").left(laenge), QStringLiteral("Efgh").left(laenge), QStringLiteral("abc.de").left(laenge),
                QStringLiteral("abc@abc.de").left(laenge)};
    }
    return {};
}

// One field as the first run left it.
// The same value: a field that is entered when its dialog opens shows its digits
// bare, so every kind but text is compared by its digits.
bool gleich(const QWidget* w, const QString& a, const QString& b) {
    if (a == b) return true;
    const auto art = ui::feldartVon(w);
    if (!art || *art == Feldart::Text) return false;
    const auto ziffern = [](const QString& s) {
        QString z;
        for (QChar c : s)
            if (c.isDigit()) z += c;
        while (z.startsWith(u'0')) z.remove(0, 1);
        return z;
    };
    return ziffern(a) == ziffern(b);
}

struct Feldstand {
    QString name;
    QString alt, neu;
    bool geaendert = false;  // the typed value differs from the one shown
    bool behalten = true;
};

struct Dialogstand {
    QString klasse;
    std::vector<Feldstand> felder;
};

using Dateistand = std::map<QString, QByteArray>;

class Speicherrundgang : public test::RundgangTest {
protected:
    QStringList wurzeln;  // the folders whose files the run compares
    Dateistand anfang;    // the meet as built

    // The run of one command.
    enum class Lauf { Speichern, Lesen } lauf = Lauf::Speichern;
    std::vector<Dialogstand> gespeichert;  // in the order the dialogs showed
    size_t gelesen = 0;
    int dialogeImLauf = 0;
    QPointer<QDialog> inArbeit;
    QString befehl;

    // What the run found.
    std::set<QString> dialoge, ohneOk, neueSaetze, dateiauswahl, nichtsGespeichert, ausgelassen;
    int dialogeGespeichert = 0, felderZurueck = 0, felderGetippt = 0;
    std::set<QString> fehler, hinweise, gemeldet;
    int nichtBehalten = 0;
    QString fehlermeldung;  // the first error the first run of a command showed
    QString letzteMeldung;
    std::set<QString> nachOkOffen;  // dialogs OK did not close

    // A question is answered "Ja" where it offers it, otherwise with its default;
    // the backup question at the end is cancelled as the walk does.
    int zeige(const Meldung& m) override {
        letzteMeldung = m.text;
        // An error reported after OK (not the refusal of a typed sample, not a question).
        if (lauf == Lauf::Speichern && !inArbeit && (m.art == 'E' || m.art == 'F') && m.anzahlSchalter == 1 && fehlermeldung.isEmpty())
            fehlermeldung = m.text;
        if (m.text.endsWith(QLatin1String("Daten sichern ?"))) return mrAbbruch;
        for (int i = 0; i < m.anzahlSchalter && i < int(m.kinds.size()); ++i)
            if (m.kinds[size_t(i)] == skJa) return mrJa;
        return m.vorgabe;
    }

    Dateistand dateien() const {
        Dateistand s;
        for (const QString& w : wurzeln) {
            QDirIterator it(w, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString p = it.next();
                // Work files and locks come and go with every command.
                if (p.contains(QLatin1String("/TEMP/"), Qt::CaseInsensitive)) continue;
                QFile d(p);
                if (d.open(QIODevice::ReadOnly)) s[p] = d.readAll();
            }
        }
        return s;
    }

    // Puts the meet back as built: files written over in place (open files stay
    // valid), files the command added removed; the meet opened again.
    void stelleHer() {
        const Dateistand jetzt = dateien();
        for (const auto& [p, inhalt] : jetzt)
            if (!anfang.count(p)) QFile::remove(p);
        for (const auto& [p, inhalt] : anfang) {
            auto it = jetzt.find(p);
            if (it != jetzt.end() && it->second == inhalt) continue;
            QDir().mkpath(QFileInfo(p).absolutePath());
            QFile d(p);
            if (d.open(QIODevice::WriteOnly | QIODevice::Truncate)) d.write(inhalt);
        }
        QDir(b->meetFolder() + QStringLiteral("TEMP")).removeRecursively();
        QDir().mkpath(b->meetFolder() + QStringLiteral("TEMP"));
        f->ctx().dataFolder = b->dataFolder();
        f->meet().setFolder(b->meetFolder());
        f->meet().OeffneVeranstaltungsdateien();
        f->EinstellungMenue();
    }

    void starte(bool freiwasser) {
        b = test::kleinesRundgangMeet(QStringLiteral("SPEICHER"), freiwasser);
        starteFenster();
        wurzeln = {home.path(), b->dataFolder()};
        anfang = dateien();
    }

    static QList<QWidget*> felderVon(QDialog* d) {
        QList<QWidget*> eingaben;
        for (QWidget* w : d->findChildren<QWidget*>())
            if (w->window() == d && ui::istEingabefeld(w) && !w->isHidden()) eingaben << w;
        return eingaben;
    }

    static QString feldname(const QWidget* w, int i) {
        return (w->objectName().isEmpty() ? test::klassenname(w) : w->objectName()) + u'#' + QString::number(i);
    }

    // The dialog's OK: the button marked as its OK, else the button box's, else the one
    // named or labelled so, else its default button. A button that is default only
    // because it has the focus (a picker's button) is no OK.
    static QAbstractButton* okKnopf(QDialog* d) {
        const QList<QPushButton*> knoepfe = d->findChildren<QPushButton*>();
        const auto bereit = [d](const QPushButton* k) { return k->window() == d && k->isVisible() && k->isEnabled(); };
        for (QPushButton* k : knoepfe)
            if (bereit(k) && ui::schalterKindVon(k) == skOK) return k;
        for (auto* box : d->findChildren<QDialogButtonBox*>())
            if (QPushButton* k = box->button(QDialogButtonBox::Ok); k && k->isVisible() && k->isEnabled()) return k;
        for (QPushButton* k : knoepfe) {
            const QString t = k->text().remove(u'&');
            if (bereit(k) && (k->objectName() == QLatin1String("SchalterOK") || t == QLatin1String("OK") || t == QLatin1String("Ok")))
                return k;
        }
        for (QPushButton* k : knoepfe)
            if (bereit(k) && k->isDefault() && !(k->autoDefault() && d->focusWidget() == k)) return k;
        return nullptr;
    }

    // Enters the field by a click, selects what it shows and types `wert`, leaves it by
    // Tab. False when the field refuses the value (it keeps the focus).
    static bool tippe(QWidget* w, const QString& wert) {
        QWidget* ziel = tippziel(w);
        if (!ziel) return false;
        QTest::mouseClick(ziel, Qt::LeftButton, {}, QPoint(3, ziel->height() / 2));
        QWidget* taste = w->window()->focusWidget() ? w->window()->focusWidget() : ziel;
        QTest::keyClick(taste, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(taste, wert);
        QTest::keyClick(taste, Qt::Key_Tab);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QWidget* jetzt = w->window()->focusWidget();
        return !(jetzt == w || jetzt == ziel || (jetzt && w->isAncestorOf(jetzt)));
    }

    Dialogstand tippeDialog(QDialog* d) {
        Dialogstand stand{test::klassenname(d), {}};
        const QList<QWidget*> eingaben = felderVon(d);
        for (int i = 0; i < eingaben.size(); ++i) {
            QWidget* w = eingaben[i];
            Feldstand fs{feldname(w, i), lies(w), {}, false, ui::wirdBehalten(w)};
            const auto art = ui::feldartVon(w);
            if (!art || !w->isVisible() || !w->isEnabled()) {
                fs.neu = fs.alt;
                stand.felder.push_back(fs);
                continue;
            }
            const bool mehrzeilig = qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
            for (const QString& wert : werteFuer(w, *art)) {
                bool angenommen = true;
                if (mehrzeilig) {
                    QWidget* ziel = tippziel(w);
                    QTest::mouseClick(ziel, Qt::LeftButton, {}, QPoint(3, 5));
                    QTest::keyClick(ziel, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(ziel, wert);
                } else {
                    angenommen = tippe(w, wert);
                }
                fs.neu = lies(w);
                if (angenommen && fs.neu != fs.alt) {
                    fs.geaendert = true;
                    break;
                }
            }
            if (fs.geaendert) ++felderGetippt;
            else hinweise.insert(stand.klasse + u'.' + fs.name + QStringLiteral(": kein getippter Wert angenommen"));
            stand.felder.push_back(fs);
        }
        return stand;
    }

    void vergleiche(QDialog* d, const Dialogstand& soll, bool dateienGeaendert) {
        const QList<QWidget*> eingaben = felderVon(d);
        std::vector<std::pair<const Feldstand*, QString>> alt;
        int zurueck = 0;
        for (int i = 0; i < eingaben.size() && size_t(i) < soll.felder.size(); ++i) {
            const Feldstand& fs = soll.felder[size_t(i)];
            if (!fs.geaendert || fs.name != feldname(eingaben[i], i)) continue;
            const QString jetzt = lies(eingaben[i]);
            if (gleich(eingaben[i], jetzt, fs.neu)) ++zurueck;
            else if (fs.behalten) alt.emplace_back(&fs, jetzt);
            else ++nichtBehalten;
        }
        felderZurueck += zurueck;
        if (zurueck > 0 || dateienGeaendert) ++dialogeGespeichert;
        else nichtsGespeichert.insert(befehl + u' ' + soll.klasse);
        // Lost only where the dialog gives back another field: a dialog that changed
        // files but shows none of it again makes a new record at each call.
        if (zurueck == 0) {
            if (dateienGeaendert) neueSaetze.insert(befehl + u' ' + soll.klasse);
            return;
        }
        for (const auto& [fs, jetzt] : alt) {
            const QString x = QStringLiteral("%1 %2.%3: \"%4\" über \"%5\" getippt, nach OK \"%6\"").arg(befehl, soll.klasse, fs->name, fs->neu, fs->alt, jetzt);
            // Not silent: the user was told after OK that something was not done.
            if (fehlermeldung.isEmpty()) fehler.insert(x);
            else gemeldet.insert(x + QStringLiteral(" (gemeldet: \"%1\")").arg(fehlermeldung.section(u'\n', 0, 0)));
        }
    }

    bool dateienGeaendert = false;

    static void schliesse(QDialog* d, bool hart) {
        QMetaObject::invokeMethod(
            d,
            [p = QPointer<QDialog>(d), hart] {
                if (!p) return;
                if (hart) p->done(QDialog::Rejected);
                else p->reject();
            },
            Qt::QueuedConnection);
    }

    // One dialog of the command, as the run is.
    void bediene(QDialog* d) {
        const char* erledigt = lauf == Lauf::Speichern ? "speicherrundgangOk" : "speicherrundgangGelesen";
        if (d->property(erledigt).toBool()) {
            // Still open after OK (a refusal or a dialog for the next entry): closed.
            if (lauf == Lauf::Speichern && !d->property("speicherrundgangZu").toBool())
                nachOkOffen.insert(befehl + u' ' + test::klassenname(d) + QStringLiteral(" (zuletzt: \"%1\")").arg(letzteMeldung.section(u'\n', 0, 0)));
            schliesse(d, d->property("speicherrundgangZu").toBool());
            d->setProperty("speicherrundgangZu", true);
            return;
        }
        d->setProperty(erledigt, true);
        // A dialog chain that never ends is cut.
        if (++dialogeImLauf > 6) {
            schliesse(d, false);
            return;
        }
        const QString klasse = test::klassenname(d);
        // A file picker is the window system's: cancelled, as the user's choice of a
        // file is no value of the meet.
        if (qobject_cast<QFileDialog*>(d)) {
            dateiauswahl.insert(befehl);
            schliesse(d, false);
            return;
        }
        dialoge.insert(klasse);
        QAbstractButton* ok = okKnopf(d);
        if (lauf == Lauf::Speichern) {
            inArbeit = d;
            gespeichert.push_back(tippeDialog(d));
            inArbeit = nullptr;
            ok = okKnopf(d);
            if (!ok) ohneOk.insert(befehl + u' ' + klasse);
        } else {
            if (gelesen < gespeichert.size() && gespeichert[gelesen].klasse == klasse) vergleiche(d, gespeichert[gelesen], dateienGeaendert);
            ++gelesen;
        }
        if (!ok) {
            schliesse(d, false);
            return;
        }
        QMetaObject::invokeMethod(d, [p = QPointer<QAbstractButton>(ok)] { if (p) p->click(); }, Qt::QueuedConnection);
    }

    void loese(QAction* a) {
        dialogeImLauf = 0;
        QTimer diener;
        diener.setInterval(2);
        // A dialog opened by typing into another (a click that opens a picker) is
        // cancelled at once; a timer of its own, as a timer does not fire while its slot runs.
        QTimer schliesser;
        schliesser.setInterval(2);
        QObject::connect(&schliesser, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d && inArbeit && d != inArbeit) schliesse(d, true);
        });
        QObject::connect(&diener, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d && !inArbeit) bediene(d);
        });
        diener.start();
        schliesser.start();
        a->trigger();
        diener.stop();
        schliesser.stop();
    }

    void gehe() {
        for (QAction* a : f->MainMenu1().alle()) {
            if (a->menu() || a->isSeparator() || !test::erreichbar(a)) continue;
            befehl = a->objectName().isEmpty() ? a->text().remove(u'&') : a->objectName();
            // Leaving the program ends the run's window: named, not run.
            if (a->objectName() == QLatin1String("Beenden1")) {
                ausgelassen.insert(befehl + QStringLiteral(" (beendet das Programm)"));
                continue;
            }
            gespeichert.clear();
            gelesen = 0;
            fehlermeldung.clear();
            letzteMeldung.clear();
            lauf = Lauf::Speichern;
            loese(a);
            dateienGeaendert = dateien() != anfang;
            if (!gespeichert.empty()) {
                lauf = Lauf::Lesen;
                loese(a);
            }
            stelleHer();
        }
        std::printf("%zu Dialoge; %d speichern, %zu speichern nichts; %d Felder getippt, %d nach OK wieder gelesen, %d nicht behalten "
                    "(so deklariert)\n",
                    dialoge.size(), dialogeGespeichert, nichtsGespeichert.size(), felderGetippt, felderZurueck, nichtBehalten);
        const auto liste = [](const char* titel, const std::set<QString>& s) {
            std::printf("%s (%zu):\n", titel, s.size());
            for (const QString& x : s) std::printf("  %s\n", x.toUtf8().constData());
        };
        liste("Dialoge, die nichts speichern", nichtsGespeichert);
        liste("Dialoge ohne OK", ohneOk);
        liste("Dialoge, die nach OK offen blieben (abgewiesen oder für die nächste Eingabe)", nachOkOffen);
        liste("Dialoge, die bei jedem Aufruf einen neuen Satz anlegen (Dateien geändert, kein Feld wieder gelesen)", neueSaetze);
        liste("Befehle mit Dateiauswahl (abgebrochen)", dateiauswahl);
        liste("Befehle ausgelassen", ausgelassen);
        liste("Hinweise", hinweise);
        liste("Felder nicht gespeichert, nach OK mit einer Fehlermeldung gesagt", gemeldet);
        for (const QString& x : fehler) ADD_FAILURE() << x.toStdString();
        EXPECT_GT(dialogeGespeichert, 10);
    }
};

TEST_F(Speicherrundgang, PoolMeetWhatIsTypedIsStored) {
    starte(false);
    gehe();
}

TEST_F(Speicherrundgang, OpenWaterMeetWhatIsTypedIsStored) {
    starte(true);
    gehe();
}

} // namespace
} // namespace wellar
