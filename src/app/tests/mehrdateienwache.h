// The watch over the walks for user actions that change several record files of a meet
// outside a note. The record file layer names every file it changes
// (dateiaenderungen.h); an operation over several files (mehrdateienvorgang.h) goes
// around it and reports its steps. A user action is what the program does from one key
// or click of the user to the next, split where a message or question is shown (the
// user may end the program while it waits) and where the walk starts a new run. An
// action that changes two or more files of one meet folder (TEMP aside) through the
// record file layer leaves a half-done state to a kill between them, unless each part
// done alone is whole: its code then says why (TeileEinzelnGanz). One that changes two
// or more files without such a word is a fault; the watch finds the actions itself, at
// run time, and counts them.
#pragma once

#include "dateiaenderungen.h"
#include "mehrdateienvorgang.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <execinfo.h>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace wellar::test {

class Mehrdateienwache : public QObject {
public:
    // `veran`: the VERAN folder whose meets are watched. `lauf`: the walk's run and the
    // number of messages shown so far; `wo`: the command at work, for the report.
    Mehrdateienwache(const QString& veran, std::function<std::pair<int, int>()> lauf, std::function<QString()> wo)
        : veran_(QDir::cleanPath(veran) + u'/'), lauf_(std::move(lauf)), wo_(std::move(wo)) {
        qApp->installEventFilter(this);
        vorherSchritt_ = mehrdateienSchrittHaken();
        vorherAenderung_ = dateiaenderungsHaken();
        mehrdateienSchrittHaken() = [this](int k) {
            if (vorherSchritt_) vorherSchritt_(k);
            aktion().mitNotiz = true;
        };
        dateiaenderungsHaken() = [this](const Dateiaenderung& a) {
            if (vorherAenderung_) vorherAenderung_(a);
            aendert(a);
        };
    }
    ~Mehrdateienwache() override {
        qApp->removeEventFilter(this);
        mehrdateienSchrittHaken() = vorherSchritt_;
        dateiaenderungsHaken() = vorherAenderung_;
    }
    Mehrdateienwache(const Mehrdateienwache&) = delete;
    Mehrdateienwache& operator=(const Mehrdateienwache&) = delete;

    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (o->isWidgetType()) {
                ++eingaben_;
                eingabe_ = static_cast<QWidget*>(o);
            }
            break;
        default:
            break;
        }
        return false;
    }

    // The report: how many actions changed files, how many several of one meet, and
    // each of those; a failure for each that changed two or more outside a note whose
    // changes no declaration calls whole alone.
    void bericht(const QString& titel) const {
        int mehrere = 0, erklaert = 0, fehler = 0, mitNotiz = 0;
        std::set<QString> gesehen;
        for (const Aktion& a : aktionen_) {
            mitNotiz += a.mitNotiz ? 1 : 0;
            for (const auto& [meet, dateien] : a.dateien) {
                if (dateien.size() < 2) continue;
                ++mehrere;
                QStringList ohne, gruende;
                for (const auto& [datei, g] : dateien) {
                    if (g.isEmpty()) ohne << datei;
                    for (const QString& x : g)
                        if (!gruende.contains(x)) gruende << x;
                }
                QStringList namen;
                for (const auto& [datei, g] : dateien) namen << datei;
                const QString zeile = QStringLiteral("%1 [%2] %3: %4").arg(a.wo, a.woKlick, meet, namen.join(QStringLiteral(", ")));
                if (!gesehen.insert(zeile).second) continue;
                if (ohne.size() >= 2) {
                    ++fehler;
                    ADD_FAILURE() << "mehrere Dateien ohne Vorgangsnotiz geändert: " << zeile.toStdString() << "; ohne Erklärung: "
                                  << ohne.join(QStringLiteral(", ")).toStdString()
                                  << (a.mitNotiz ? " (neben einer Vorgangsnotiz)" : "");
                } else {
                    ++erklaert;
                    std::printf("  erklärt: %s\n      %s\n", zeile.toUtf8().constData(),
                                gruende.join(QStringLiteral("\n      ")).toUtf8().constData());
                }
            }
        }
        std::printf("%s: %zu Aktionen mit Änderungen an Satzdateien gefunden, %d davon mit einer Vorgangsnotiz, %d über "
                    "mehrere Dateien einer Veranstaltung außerhalb einer Notiz (%d verschiedene erklärt, %d nicht)\n",
                    titel.toUtf8().constData(), aktionen_.size(), mitNotiz, mehrere, erklaert, fehler);
    }

private:
    struct Aktion {
        std::tuple<int, int, qint64> kennung;  // run, messages, input
        QString wo, woKlick;
        bool mitNotiz = false;
        // By meet folder: the files changed through the record file layer, each with
        // the declarations in force at its changes (empty: one change without any).
        std::map<QString, std::map<QString, QStringList>> dateien;
    };

    Aktion& aktion() {
        const auto [lauf, meldungen] = lauf_();
        const std::tuple<int, int, qint64> k{lauf, meldungen, eingaben_};
        if (aktionen_.empty() || aktionen_.back().kennung != k) {
            Aktion a;
            a.kennung = k;
            a.wo = wo_();
            if (eingabe_) {
                QWidget* w = eingabe_;
                a.woKlick = QString::fromLatin1(w->window()->metaObject()->className()) + u'.' +
                            (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
            }
            aktionen_.push_back(a);
        }
        return aktionen_.back();
    }

    void aendert(const Dateiaenderung& a) {
        const QString pfad = QDir::cleanPath(a.pfad);
        if (!pfad.startsWith(veran_, Qt::CaseInsensitive)) return;
        const QString rest = pfad.mid(veran_.size());
        const QString meet = rest.section(u'/', 0, 0);
        const QString datei = rest.section(u'/', 1);
        // TEMP holds a station's own work copies and locks, no data of the meet.
        if (meet.isEmpty() || datei.isEmpty() || datei.startsWith(QLatin1String("TEMP/"), Qt::CaseInsensitive)) return;
        // WACHE_STAPEL=<file name>: where each change of that file comes from, for the
        // developer who looks for the writer of an action the watch names.
        if (qEnvironmentVariableIsSet("WACHE_STAPEL") && datei.contains(qEnvironmentVariable("WACHE_STAPEL"))) {
            std::fprintf(stderr, "WACHE %s %s\n", qPrintable(wo_()), qPrintable(datei));
            void* f[40];
            backtrace_symbols_fd(f, backtrace(f, 40), 2);
        }
        Aktion& x = aktion();
        auto& gruende = x.dateien[meet];
        const bool neu = !gruende.count(datei);
        QStringList& g = gruende[datei];
        // A change without a declaration leaves the file without one.
        if (neu) g = a.erklaerungen;
        else if (a.erklaerungen.isEmpty()) g.clear();
    }

    QString veran_;
    std::function<std::pair<int, int>()> lauf_;
    std::function<QString()> wo_;
    std::function<void(int)> vorherSchritt_;
    std::function<void(const Dateiaenderung&)> vorherAenderung_;
    qint64 eingaben_ = 0;
    QPointer<QWidget> eingabe_;
    std::vector<Aktion> aktionen_;
};

} // namespace wellar::test
