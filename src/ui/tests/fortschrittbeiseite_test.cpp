#include "echtefragen.h"
#include "fortschrittbeiseite.h"
#include "scaling.h"

#include <QDialog>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// A question asked from inside a dialog's long run whose window-modal progress
// dialog is up (or only about to show itself) reaches the keyboard, and the
// progress dialog comes back afterwards.
TEST(FortschrittBeiseite, QuestionUnderAModalProgressDialogTakesKeys) {
    QWidget haupt;
    haupt.show();
    ui::setHauptfenster(&haupt);
    struct Zurueck {
        ~Zurueck() { ui::setHauptfenster(nullptr); }
    } zurueck;
    for (const bool schonSichtbar : {true, false}) {
        test::EchteFragen fragen;
        QDialog arbeit(&haupt);
        int antwort = 0;
        bool danachSichtbar = false;
        QTimer::singleShot(0, &arbeit, [&] {
            QProgressDialog fortschritt(QStringLiteral("Bitte warten ..."), QString(), 0, 5, &arbeit);
            fortschritt.setWindowModality(Qt::WindowModal);
            fortschritt.setMinimumDuration(schonSichtbar ? 0 : 300);
            fortschritt.setValue(0);
            if (schonSichtbar) fortschritt.setValue(1);
            EXPECT_EQ(fortschritt.isVisible(), schonSichtbar);
            antwort = ZeigeMeldung(QStringLiteral("Weiter ?"), 2, 1, skJa, skNein, 0, 0, 'C', 3, mrNein, false);
            danachSichtbar = fortschritt.isVisible();
            arbeit.accept();
        });
        arbeit.exec();
        EXPECT_EQ(fragen.blockiert, 0) << schonSichtbar;
        EXPECT_EQ(antwort, mrJa) << schonSichtbar;
        EXPECT_EQ(danachSichtbar, schonSichtbar);
    }
}

} // namespace
