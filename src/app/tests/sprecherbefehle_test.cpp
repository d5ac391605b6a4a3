// "Sprecher-Bildschirm" and "Info-Desk": the exit password of an info desk.
#include "sprecherbefehle.h"
#include "updatefrei.h"
#include "hauptfenster.h"

#include "announcer/tsprecherdlg.h"
#include "announcer/tsprechervordlg.h"
#include "online/tinfodeskdlg.h"
#include "people/tclientpasswort.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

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

namespace {

// Drives the modal dialogs of one command, one step per dialog in front (the same
// dialog may come twice): each step waits for its dialog type and acts on it later
// (a click opens the next modal dialog, which must not run inside the driver).
class Drehbuch : public QObject {
public:
    template <typename D>
    void dann(std::function<void(D*)> tun) {
        bis<D>([tun](D* d) {
            tun(d);
            return true;
        });
    }
    // A step that waits (returns false) until its dialog is ready.
    template <typename D>
    void bis(std::function<bool(D*)> tun) {
        schritte_.push_back([tun](QWidget* w) {
            auto* d = qobject_cast<D*>(w);
            EXPECT_NE(d, nullptr) << w->metaObject()->className();
            return d && tun(d);
        });
    }
    void spiele(const std::function<void()>& lauf) {
        qApp->installEventFilter(this);
        QTimer t;
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || naechster_ >= schritte_.size()) return;
            // The window just served comes up again only after some dialog was shown.
            if (w == zuletzt_ && gezeigt_ == 0) return;
            if (schritte_[naechster_](w)) {
                ++naechster_;
                zuletzt_ = w;
                gezeigt_ = 0;
            }
        });
        t.start();
        lauf();
        qApp->removeEventFilter(this);
    }
    size_t gespielt() const { return naechster_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<QDialog*>(o)) ++gezeigt_;
        return false;
    }

private:
    std::vector<std::function<bool(QWidget*)>> schritte_;
    QPointer<QWidget> zuletzt_;
    int gezeigt_ = 0;
    size_t naechster_ = 0;
};

void spaeter(QAbstractButton* b) { QTimer::singleShot(0, b, [b] { b->click(); }); }

struct Hauptfenster {
    QTemporaryDir home;
    ScriptedMessages msgs;
    MeetBuilder b;
    std::unique_ptr<TForm1> f;
    Hauptfenster() {
        StartOptionen opt;
        opt.programmOrdner = home.path() + QStringLiteral("/wellar");
        updatePruefungHeuteErledigt(opt.programmOrdner);
        opt.wartezeitProzent = 0;
        opt.bildschirm = QSize(1366, 768);
        f = std::make_unique<TForm1>(opt);
        EXPECT_EQ(f->FormActivate(), TForm1::Startergebnis::Fertig);
        b.addEvent({.alpha = QStringLiteral("1")});
        b.addEvent({.alpha = QStringLiteral("2")});
        f->meet().setFolder(b.meetFolder());
        f->meet().OeffneVeranstaltungsdateien();
        f->SetzeListeWkFolge();
    }
    QStringList seitendateien() const {
        return QDir(home.path() + QStringLiteral("/wellar")).entryList({QStringLiteral("ZUV_*.bmp")}, QDir::Files);
    }
};

} // namespace

TEST(Sprecherbefehle, VonDerEinrichtungZumBildschirmUndZurueckAuchAlsInfoDesk) {
    Hauptfenster h;
    ASSERT_TRUE(h.f->befehlVerfuegbar(QStringLiteral("SprecherPresse1Click")));
    Drehbuch s;
    int seiten = -1;
    s.dann<TSprecherVorDlg>([](TSprecherVorDlg* d) {
        EXPECT_TRUE(d->LabelInfoDesk->isHidden());
        d->ComboListenart->setCurrentIndex(9);
        spaeter(d->OKBtn);
    });
    s.bis<TSprecherDlg>([&](TSprecherDlg* d) {
        // The screen builds its first list once it stands.
        if (d->seiten().dateien().isEmpty() || d->schirm().arbeitet()) return false;
        seiten = int(d->seiten().dateien().size());
        EXPECT_EQ(d->AnzeigeListenart->text(), QStringLiteral("Wettkampf-Folge"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("ZUV-Wellar          Sprecher-Bildschirm"));
        EXPECT_FALSE(d->SchalterAusdruck->isHidden());
        spaeter(d->SchalterOK);
        return true;
    });
    s.dann<TSprecherVorDlg>([](TSprecherVorDlg* d) { spaeter(d->CancelBtn); });
    s.spiele([&] { h.f->befehl(QStringLiteral("SprecherPresse1Click"), h.f->menuItem(QStringLiteral("SprecherPresse1"))); });
    EXPECT_EQ(s.gespielt(), 3u);
    EXPECT_GE(seiten, 1);
    // The pages went with the screen; no registration is left behind.
    EXPECT_TRUE(h.seitendateien().isEmpty());
    EXPECT_TRUE(QDir(h.b.meetFolder() + QStringLiteral("TEMP")).entryList({QStringLiteral("Client.*")}, QDir::Files).isEmpty());

    // The info desk: its password, its scope, and "&Ende" only with the exact password.
    Drehbuch i;
    const auto passwort = [](const QString& text) {
        return [text](TClientPasswort* d) {
            d->Password->setText(text);
            spaeter(d->OKBtn);
        };
    };
    i.dann<TClientPasswort>(passwort(QStringLiteral("Abcdefgh")));
    i.dann<TClientPasswort>(passwort(QStringLiteral("Abcdefgh")));
    i.dann<TInfoDeskDlg>([](TInfoDeskDlg* d) {
        // Only the start list and the event sequence for the public.
        for (QCheckBox* c : d->listen()) c->setChecked(false);
        d->CheckMeldeergebnis->setChecked(true);
        d->CheckWettkampffolge->setChecked(true);
        d->CheckDrucker->setChecked(false);
        spaeter(d->SchalterOK);
    });
    i.dann<TSprecherVorDlg>([](TSprecherVorDlg* d) {
        EXPECT_FALSE(d->LabelInfoDesk->isHidden());
        EXPECT_EQ(d->ComboListenart->itemText(0), QStringLiteral(" "));
        EXPECT_EQ(d->ComboListenart->itemText(9), QStringLiteral(" Wettkampf-Folge"));
        d->ComboListenart->setCurrentIndex(9);
        spaeter(d->OKBtn);
    });
    i.bis<TSprecherDlg>([](TSprecherDlg* d) {
        if (d->seiten().dateien().isEmpty() || d->schirm().arbeitet()) return false;
        EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(d->SchalterAusdruck->isHidden());
        spaeter(d->SchalterOK);
        return true;
    });
    // "&Ende" asks the password: the wrong letter case keeps the info desk open.
    i.dann<TSprecherVorDlg>([](TSprecherVorDlg* d) { spaeter(d->CancelBtn); });
    i.dann<TClientPasswort>(passwort(QStringLiteral("abcdefgh")));
    i.dann<TSprecherVorDlg>([](TSprecherVorDlg* d) { spaeter(d->CancelBtn); });
    i.dann<TClientPasswort>(passwort(QStringLiteral("Abcdefgh")));
    i.spiele([&] { h.f->befehl(QStringLiteral("SprecherPresse1Click"), h.f->menuItem(QStringLiteral("InfoDesk1"))); });
    EXPECT_EQ(i.gespielt(), 9u);
    EXPECT_TRUE(h.msgs.anyContains(QStringLiteral("( keine Tastatur o.ä. )")));
    EXPECT_TRUE(h.seitendateien().isEmpty());
}
