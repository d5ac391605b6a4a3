#include "fenstertasten.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <deque>
#include <memory>
#include <utility>

namespace wellar::ui {

namespace {

// Events of the keyboard extension that bring another keymap (xcb/xkb.h is not C++).
constexpr uint8_t kXkbNeueTastatur = 0, kXkbNeueBelegung = 1;

// The top-level widget of an X window of the program.
QWidget* fensterZu(xcb_window_t id) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId() == id) return w;
    for (QWindow* win : QGuiApplication::allWindows()) {
        // Asking a window without its platform window for its id would create one.
        if (!win->handle() || win->winId() != id) continue;
        QWindow* oben = win;
        while (oben->parent()) oben = oben->parent();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == oben) return w;
    }
    return nullptr;
}

// The Qt key of a key symbol that writes no character of its own.
int sondertaste(xkb_keysym_t sym) {
    if (sym >= XKB_KEY_F1 && sym <= XKB_KEY_F35) return Qt::Key_F1 + int(sym - XKB_KEY_F1);
    switch (sym) {
    case XKB_KEY_Return: return Qt::Key_Return;
    case XKB_KEY_KP_Enter: return Qt::Key_Enter;
    case XKB_KEY_Tab: case XKB_KEY_KP_Tab: return Qt::Key_Tab;
    case XKB_KEY_ISO_Left_Tab: return Qt::Key_Backtab;
    case XKB_KEY_BackSpace: return Qt::Key_Backspace;
    case XKB_KEY_Escape: return Qt::Key_Escape;
    case XKB_KEY_Delete: case XKB_KEY_KP_Delete: return Qt::Key_Delete;
    case XKB_KEY_Insert: case XKB_KEY_KP_Insert: return Qt::Key_Insert;
    case XKB_KEY_Home: case XKB_KEY_KP_Home: return Qt::Key_Home;
    case XKB_KEY_End: case XKB_KEY_KP_End: return Qt::Key_End;
    case XKB_KEY_Left: case XKB_KEY_KP_Left: return Qt::Key_Left;
    case XKB_KEY_Right: case XKB_KEY_KP_Right: return Qt::Key_Right;
    case XKB_KEY_Up: case XKB_KEY_KP_Up: return Qt::Key_Up;
    case XKB_KEY_Down: case XKB_KEY_KP_Down: return Qt::Key_Down;
    case XKB_KEY_Prior: case XKB_KEY_KP_Prior: return Qt::Key_PageUp;
    case XKB_KEY_Next: case XKB_KEY_KP_Next: return Qt::Key_PageDown;
    case XKB_KEY_Shift_L: case XKB_KEY_Shift_R: return Qt::Key_Shift;
    case XKB_KEY_Control_L: case XKB_KEY_Control_R: return Qt::Key_Control;
    case XKB_KEY_Alt_L: case XKB_KEY_Alt_R: return Qt::Key_Alt;
    case XKB_KEY_Meta_L: case XKB_KEY_Meta_R: case XKB_KEY_Super_L: case XKB_KEY_Super_R: return Qt::Key_Meta;
    case XKB_KEY_ISO_Level3_Shift: return Qt::Key_AltGr;
    case XKB_KEY_Caps_Lock: return Qt::Key_CapsLock;
    case XKB_KEY_Num_Lock: return Qt::Key_NumLock;
    case XKB_KEY_Menu: return Qt::Key_Menu;
    default: return 0;
    }
}

// The key event Qt makes of an X key event: key, modifiers and text from the keymap
// of the window system with the modifiers and group the event carries.
class Uebersetzer {
public:
    ~Uebersetzer() {
        if (keymap_) xkb_keymap_unref(keymap_);
        if (kontext_) xkb_context_unref(kontext_);
    }

    // Whether `e` is an event of the keyboard extension that brings another keymap,
    // which is then read anew when a key needs it.
    bool neueBelegung(const xcb_generic_event_t* e) {
        if (xkbBasis_ < 0 || (e->response_type & 0x7f) != xkbBasis_) return false;
        const uint8_t xkbArt = reinterpret_cast<const uint8_t*>(e)[1];
        if (xkbArt == kXkbNeueTastatur || xkbArt == kXkbNeueBelegung) vergiss();
        return true;
    }

    std::unique_ptr<QKeyEvent> taste(const xcb_key_press_event_t& k) {
        if (!keymap()) return nullptr;
        xkb_state* zustand = xkb_state_new(keymap_);
        if (!zustand) return nullptr;
        xkb_mod_mask_t mods = 0;
        static const char* const namen[] = {XKB_MOD_NAME_SHIFT, XKB_MOD_NAME_CAPS, XKB_MOD_NAME_CTRL, "Mod1", "Mod2", "Mod3", "Mod4", "Mod5"};
        for (int i = 0; i < 8; ++i) {
            const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap_, namen[i]);
            if ((k.state & (1u << i)) && index != XKB_MOD_INVALID) mods |= 1u << index;
        }
        xkb_state_update_mask(zustand, mods, 0, 0, 0, 0, (k.state >> 13) & 3);
        const xkb_keysym_t sym = xkb_state_key_get_one_sym(zustand, k.detail);
        char utf8[64] = {};
        xkb_state_key_get_utf8(zustand, k.detail, utf8, sizeof utf8);
        xkb_state_unref(zustand);

        Qt::KeyboardModifiers qmods;
        if (k.state & XCB_MOD_MASK_SHIFT) qmods |= Qt::ShiftModifier;
        if (k.state & XCB_MOD_MASK_CONTROL) qmods |= Qt::ControlModifier;
        if (k.state & XCB_MOD_MASK_1) qmods |= Qt::AltModifier;
        if (k.state & XCB_MOD_MASK_4) qmods |= Qt::MetaModifier;
        if (sym >= XKB_KEY_KP_Space && sym <= XKB_KEY_KP_Equal) qmods |= Qt::KeypadModifier;
        int key = sondertaste(sym);
        if (!key) {
            // A key that writes a character is named by that character, upper case.
            const char32_t zeichen = xkb_keysym_to_utf32(sym);
            if (zeichen >= 0x20 && zeichen != 0x7f) key = int(QChar::toUpper(zeichen));
        }
        const bool druck = (k.response_type & 0x7f) == XCB_KEY_PRESS;
        auto t = std::make_unique<QKeyEvent>(druck ? QEvent::KeyPress : QEvent::KeyRelease, key, qmods, k.detail, sym, k.state,
                                             QString::fromUtf8(utf8));
        t->setTimestamp(k.time);
        return t;
    }

private:
    xkb_keymap* keymap() {
        if (keymap_) return keymap_;
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c) return nullptr;
        if (!kontext_) kontext_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (!kontext_) return nullptr;
        if (xkbBasis_ < 0) {
            uint8_t basis = 0;
            if (!xkb_x11_setup_xkb_extension(c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                             XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &basis, nullptr))
                return nullptr;
            xkbBasis_ = basis;
        }
        const int32_t geraet = xkb_x11_get_core_keyboard_device_id(c);
        if (geraet < 0) return nullptr;
        keymap_ = xkb_x11_keymap_new_from_device(kontext_, c, geraet, XKB_KEYMAP_COMPILE_NO_FLAGS);
        return keymap_;
    }

    void vergiss() {
        if (keymap_) xkb_keymap_unref(keymap_);
        keymap_ = nullptr;
    }

    xkb_context* kontext_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    int xkbBasis_ = -1;  // the first event number of the keyboard extension
};

// Which X key event a key event Qt delivers came from.
struct Kennung {
    xcb_timestamp_t zeit;
    uint8_t code;
    bool druck;
    bool operator==(const Kennung&) const = default;
};

Kennung kennung(const xcb_key_press_event_t& k) { return {k.time, k.detail, (k.response_type & 0x7f) == XCB_KEY_PRESS}; }

class Fenstertasten : public QObject, public QAbstractNativeEventFilter {
public:
    Fenstertasten() {
        qGuiApp->installNativeEventFilter(this);
        qGuiApp->installEventFilter(this);
        // Once the program waits for events, Qt has delivered or dropped every key it had.
        if (auto* d = QAbstractEventDispatcher::instance())
            connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
                unterwegs_.clear();
                genommen_.clear();
            });
    }
    ~Fenstertasten() override { qGuiApp->removeNativeEventFilter(this); }

    static Fenstertasten* instanz() {
        static QPointer<Fenstertasten> f;
        if (!f && qGuiApp && qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            f = new Fenstertasten;
            f->setParent(qGuiApp);
        }
        return f;
    }

    std::function<bool(QWidget*)> nimmt;
    Fenstertaste umgeleitet;

    bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr*) override {
        if (typ != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        if (uebersetzer_.neueBelegung(e)) return false;
        const uint8_t art = e->response_type & 0x7f;
        if (art != XCB_KEY_PRESS && art != XCB_KEY_RELEASE) return false;
        const auto& k = *static_cast<const xcb_key_press_event_t*>(nachricht);
        QWidget* fenster = fensterZu(k.event);
        if (!fenster) return false;
        if (nimmt && umgeleitet && nimmt(fenster)) {
            if (auto t = uebersetzer_.taste(k)) {
                umgeleitet(fenster, *t);
                return true;
            }
        }
        // On its way through Qt's queue until it is delivered.
        if (unterwegs_.size() >= kHoechstensUnterwegs) unterwegs_.pop_front();
        unterwegs_.push_back(k);
        return false;
    }

    bool eventFilter(QObject* obj, QEvent* e) override {
        if ((e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) || !e->spontaneous() || !qobject_cast<QWindow*>(obj))
            return false;
        const auto* k = static_cast<const QKeyEvent*>(e);
        const Kennung geliefert{xcb_timestamp_t(k->timestamp()), uint8_t(k->nativeScanCode()), e->type() == QEvent::KeyPress};
        for (auto it = unterwegs_.begin(); it != unterwegs_.end(); ++it)
            if (kennung(*it) == geliefert) {
                // Those before it were dropped on the way (an input method took them).
                unterwegs_.erase(unterwegs_.begin(), it + 1);
                return false;
            }
        // Taken on the way and given already: not a second time.
        for (auto it = genommen_.begin(); it != genommen_.end(); ++it)
            if (*it == geliefert) {
                genommen_.erase(it);
                return true;
            }
        return false;
    }

    void nimmUnterwegs(const Fenstertaste& nimm) {
        // Ahead of every other filter, so that a key given here is not delivered again.
        qGuiApp->installEventFilter(this);
        while (!unterwegs_.empty()) {
            const xcb_key_press_event_t k = unterwegs_.front();
            unterwegs_.pop_front();
            QWidget* fenster = fensterZu(k.event);
            auto t = fenster ? uebersetzer_.taste(k) : nullptr;
            if (!t) continue;
            genommen_.push_back(kennung(k));
            nimm(fenster, *t);
        }
    }

private:
    static constexpr size_t kHoechstensUnterwegs = 512;
    Uebersetzer uebersetzer_;
    std::deque<xcb_key_press_event_t> unterwegs_;
    std::deque<Kennung> genommen_;
};

} // namespace

void beobachteFenstertasten() { Fenstertasten::instanz(); }

void nimmUnterwegsBefindlicheTasten(const Fenstertaste& nimm) {
    if (auto* f = Fenstertasten::instanz()) f->nimmUnterwegs(nimm);
}

void leiteFenstertastenUm(std::function<bool(QWidget*)> nimmt, Fenstertaste taste) {
    if (auto* f = Fenstertasten::instanz()) {
        f->nimmt = std::move(nimmt);
        f->umgeleitet = std::move(taste);
    }
}

} // namespace wellar::ui
