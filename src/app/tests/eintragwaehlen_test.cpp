// The walks choose an entry of a choice box as the user does. Another program that
// takes the focus closes every open list of this one, also the list the walk just
// clicked open: the user opens it again, and so does the walk, or the fields the entry
// opens (a judge's name once his club is chosen) stay closed in one run of a pair only.
#include "eingaberundgang.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace wellar {
namespace {

// Another program takes the focus while the list opens, the first `wieOft` times.
class FokusWegnehmer : public QObject {
public:
    explicit FokusWegnehmer(int wieOft) : wieOft_(wieOft) {}
    int geoeffnet = 0;

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show && geoeffnet++ < wieOft_)
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    QEvent weg(QEvent::ApplicationDeactivate);
                    QCoreApplication::sendEvent(qApp, &weg);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    int wieOft_;
};

struct Vereinswahl {
    QDialog d;
    QComboBox* box = new QComboBox(&d);
    QLineEdit* name = new QLineEdit(&d);

    Vereinswahl() {
        auto* l = new QVBoxLayout(&d);
        box->addItems({QStringLiteral("SV Nord"), QStringLiteral("SC Süd"), QStringLiteral("TV West")});
        l->addWidget(box);
        l->addWidget(name);
        name->hide();
        QObject::connect(box, &QComboBox::activated, name, &QWidget::show);
        d.show();
    }
};

TEST(EintragWaehlen, AListClosedByAnotherProgramTakingTheFocusIsOpenedAgainUntilTheEntryIsTaken) {
    for (const int weg : {0, 1, 3}) {
        SCOPED_TRACE(weg);
        Vereinswahl v;
        FokusWegnehmer wegnehmer(weg);
        v.box->view()->window()->installEventFilter(&wegnehmer);
        EXPECT_TRUE(test::waehleEintrag(v.box, 2));
        EXPECT_EQ(v.box->currentIndex(), 2);
        EXPECT_TRUE(v.name->isVisibleTo(&v.d));
        EXPECT_EQ(wegnehmer.geoeffnet, weg + 1);
    }
}

TEST(EintragWaehlen, ABoxThatNeverKeepsItsListOpenIsReportedNotChosen) {
    Vereinswahl v;
    FokusWegnehmer wegnehmer(1000);
    v.box->view()->window()->installEventFilter(&wegnehmer);
    EXPECT_FALSE(test::waehleEintrag(v.box, 1));
    EXPECT_EQ(v.box->currentIndex(), 0);
    EXPECT_FALSE(v.name->isVisibleTo(&v.d));
}

} // namespace
} // namespace wellar
