#include "einzelinstanz.h"
#include "platform/instanzsperre.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace wellar;

namespace {

struct GezeigteBox {
    QString titel;
    QString text;
    QMessageBox::Icon icon;
    QStringList knoepfe;
};

// Answers the message boxes that `aufruf` shows by pressing the named buttons in turn.
std::vector<GezeigteBox> beantworte(std::deque<QString> antworten, const std::function<void()>& aufruf) {
    std::vector<GezeigteBox> gezeigt;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        GezeigteBox g{box->windowTitle(), box->text(), box->icon(), {}};
        QAbstractButton* ziel = nullptr;
        const QString antwort = antworten.empty() ? QString() : antworten.front();
        if (!antworten.empty()) antworten.pop_front();
        for (QAbstractButton* k : box->buttons()) {
            g.knoepfe << k->text();
            if (k->text() == antwort) ziel = k;
        }
        gezeigt.push_back(g);
        if (ziel) ziel->click();
        else box->reject(); // closing the box
    });
    t.start();
    aufruf();
    return gezeigt;
}

} // namespace

TEST(Instanzsperre, MarksEveryRunningInstanceUntilAllHaveEnded) {
    QTemporaryDir dir;
    auto erste = std::make_unique<Instanzsperre>(QStringLiteral("zuv-wellar"), dir.path());
    EXPECT_FALSE(erste->belegeUndPruefe());
    auto zweite = std::make_unique<Instanzsperre>(QStringLiteral("zuv-wellar"), dir.path());
    EXPECT_TRUE(zweite->belegeUndPruefe());
    // The first ends; the second still runs, so a third start is asked too.
    erste.reset();
    Instanzsperre dritte(QStringLiteral("zuv-wellar"), dir.path());
    EXPECT_TRUE(dritte.belegeUndPruefe());
    zweite.reset();
    // Another name is another program.
    Instanzsperre andere(QStringLiteral("nuvoret"), dir.path());
    EXPECT_FALSE(andere.belegeUndPruefe());
}

TEST(Instanzsperre, EndedInstancesLeaveNoMark) {
    QTemporaryDir dir;
    { Instanzsperre a(QStringLiteral("zuv-wellar"), dir.path()); ASSERT_FALSE(a.belegeUndPruefe()); }
    Instanzsperre b(QStringLiteral("zuv-wellar"), dir.path());
    EXPECT_FALSE(b.belegeUndPruefe());
}

TEST(Einzelinstanz, FirstStartAsksNothing) {
    QTemporaryDir dir;
    Instanzsperre sperre(kInstanzName, dir.path());
    bool weiter = false;
    const auto boxen = beantworte({}, [&] { weiter = pruefeEinzelinstanz(sperre); });
    EXPECT_TRUE(weiter);
    EXPECT_TRUE(boxen.empty());
}

TEST(Einzelinstanz, SecondStartAsksTwiceAndRunsOnlyAfterJaAndOk) {
    struct Fall {
        std::deque<QString> antworten;
        bool weiter;
        size_t fragen;
    };
    const Fall faelle[] = {
        {{QStringLiteral("Nein")}, false, 1},
        {{QString()}, false, 1}, // box closed
        {{QStringLiteral("Ja"), QStringLiteral("Abbrechen")}, false, 2},
        {{QStringLiteral("Ja"), QStringLiteral("OK")}, true, 2},
    };
    QTemporaryDir dir;
    Instanzsperre laufende(kInstanzName, dir.path());
    ASSERT_FALSE(laufende.belegeUndPruefe());
    for (const Fall& f : faelle) {
        Instanzsperre sperre(kInstanzName, dir.path());
        bool weiter = !f.weiter;
        const auto boxen = beantworte(f.antworten, [&] { weiter = pruefeEinzelinstanz(sperre); });
        EXPECT_EQ(weiter, f.weiter);
        ASSERT_EQ(boxen.size(), f.fragen);
        EXPECT_EQ(boxen[0].titel, QStringLiteral("Warnung"));
        EXPECT_EQ(boxen[0].icon, QMessageBox::Warning);
        EXPECT_EQ(boxen[0].text, QStringLiteral("     zuv-wellar\n     ist bereits auf diesem Rechner gestartet !\n\n"
                                                "     Weitere Instanz öffnen ?\n "));
        EXPECT_EQ(boxen[0].knoepfe, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
        if (f.fragen == 2) {
            EXPECT_EQ(boxen[1].titel, QStringLiteral("Informationen"));
            EXPECT_EQ(boxen[1].icon, QMessageBox::Information);
            EXPECT_EQ(boxen[1].text, QStringLiteral("     Sie sind zu äußerster Vorsicht angehalten!\n "));
            EXPECT_EQ(boxen[1].knoepfe, (QStringList{QStringLiteral("OK"), QStringLiteral("Abbrechen")}));
        }
    }
}
