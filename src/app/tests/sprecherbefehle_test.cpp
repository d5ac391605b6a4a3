// "Sprecher-Bildschirm" and "Info-Desk": the exit password of an info desk.
#include "sprecherbefehle.h"

#include "people/tclientpasswort.h"

#include "scriptedmessages.h"
#include "widgettest.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

// Types each entry into the password dialog and confirms it ("" cancels).
std::optional<QString> tippe(const QStringList& eingaben, QStringList* ueberschriften = nullptr) {
    int i = 0;
    std::optional<QString> r;
    bedieneModal<TClientPasswort>(
        [&](TClientPasswort* d) {
            if (ueberschriften) *ueberschriften << d->EingabeUeberschrift->text();
            EXPECT_TRUE(d->Password->text().isEmpty());
            EXPECT_EQ(d->Password->maxLength(), 20);
            const QString t = i < eingaben.size() ? eingaben[i] : QString();
            ++i;
            if (t.isEmpty()) {
                d->reject();
                return;
            }
            d->Password->setText(t);
            d->accept();
        },
        [&] { r = FrageInfoDeskPasswort(nullptr); });
    return r;
}

} // namespace

TEST(Sprecherbefehle, InfoDeskPasswortZweimalMitMindestensAchtZeichen) {
    ScriptedMessages msgs;
    QStringList fragen;
    // Too short: asked again with an empty field, then repeated.
    EXPECT_EQ(tippe({QStringLiteral("kurz"), QStringLiteral("Abcdefgh"), QStringLiteral("1234567"), QStringLiteral("Abcdefgh")}, &fragen),
              QStringLiteral("Abcdefgh"));
    EXPECT_EQ(fragen, (QStringList{QStringLiteral("Passwort für das Beenden (mind. 8 Stellen):"),
                                   QStringLiteral("Passwort für das Beenden (mind. 8 Stellen):"),
                                   QStringLiteral("Passwort zur Sicherheit erneut eingeben:"),
                                   QStringLiteral("Passwort zur Sicherheit erneut eingeben:")}));
    EXPECT_TRUE(msgs.shown.empty());
    // A repetition that differs, even in letter case only: an error, no info desk.
    EXPECT_FALSE(tippe({QStringLiteral("Abcdefgh"), QStringLiteral("abcdefgh")}));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Passwort wurde nicht korrekt wiederholt !"));
    EXPECT_EQ(msgs.shown[0].art, 'E');
    // Cancel on either question ends the command without a message.
    EXPECT_FALSE(tippe({QString()}));
    EXPECT_FALSE(tippe({QStringLiteral("Abcdefgh"), QString()}));
    EXPECT_EQ(msgs.shown.size(), 1u);
}
