// The heat overview: the time fields of a lane and the keys typed into them.
#include "tlaufuebersicht.h"
#include "tlaufuebersicht_intern.h"

#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "entries/tkorrekturmeldung.h"
#include "feldart.h"
#include "hinweis.h"
#include "laufuebersichthaken.h"
#include "people/tauswahlaktiver.h"
#include "people/vereinsauswahl.h"
#include "scaling.h"
#include "tablistbox.h"
#include "texte.h"
#include "tfehlerdiagnose.h"
#include "wktitel.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace wellar {

// ---------------------------------------------------------------- time fields

Laufzeitfeld TLaufUebersicht::feldart(QLineEdit* feld) const {
    Laufzeitfeld f;
    const WkTitelSatz& wk = lu_->wkSatz();
    if (feld == EZeit) {
        if (wk.EndzeitIstDezimal) {
            f.dezimal = true;
        } else if (!GruppeZwischenzeiten->isEnabled()) {
            f.mitStorno = true;
        } else {
            const int n = wk.Zwischenzeiten;
            f.basis = n >= 1 && n <= 30 ? ZZeit[size_t(n - 1)]->angezeigt().left(8) : kLeereZeit;
        }
        return f;
    }
    if (feld == ZZeit[0]) {
        f.mitStorno = true;
        return f;
    }
    for (int i = 1; i < 30; ++i)
        if (ZZeit[size_t(i)] == feld) f.basis = ZZeit[size_t(i - 1)]->angezeigt().left(8);
    return f;
}

void TLaufUebersicht::betreteFeld(QLineEdit* feld) {
    if (inBearbeitung_ == feld || !lu_ || !lu_->geladen()) return;
    // Whether the field shows the lane's value as it opens: then leaving it untouched
    // leaves nothing to assign.
    QString gespeichert;
    if (lu_ && gezeigteZeile_ >= 0 && gezeigteZeile_ < lu_->zeilenZahl()) {
        const Angabensatz& a = lu_->angaben()[size_t(gezeigteZeile_)];
        gespeichert = feld == EZeit ? a.Endzeit.text() : QString();
        for (int i = 0; i < 30; ++i)
            if (ZZeit[size_t(i)] == feld) gespeichert = a.ZZeit[size_t(i)].text();
    }
    const bool wieGespeichert = !gespeichert.isNull() && feld->text().left(8) == gespeichert.left(8);
    const Feldbearbeitung b = betreteLaufzeitfeld(feldart(feld), feld->text());
    ui::zeigeZiffern(feld, b.maske, b.ziffern);
    if (b.limette) feld->setStyleSheet(QStringLiteral("QLineEdit { background: lime; }"));
    LabelStorno->setVisible(b.storno);
    if (feld != EZeit) zwischenzeitenBox_->ensureWidgetVisible(feld);
    inBearbeitung_ = feld;
    eingangsText_ = wieGespeichert ? feld->text() : QString();
}

void TLaufUebersicht::fokusInsFeld(QLineEdit* feld) {
    // Entered at once, also in a window the system has not activated, so keys typed next find their mask.
    if (!beendeBearbeitung()) return;
    ui::betreteFeld(feld);
}

void TLaufUebersicht::setzeFeldtext(QLineEdit* feld, const QString& text) {
    // The program's text: a visit under way ends without its leave step.
    ui::brichFeldAb(feld);
    if (inBearbeitung_ == feld) inBearbeitung_ = nullptr;
    feld->setText(text);
    feld->setStyleSheet(QString());
}

bool TLaufUebersicht::verlasseFeld(QLineEdit* feld) {
    if (inBearbeitung_ != feld) return true;
    LabelStorno->hide();
    // Qt lets a field with an incomplete mask go; the field keeps the focus. A time
    // begun with a digit is refused with the time check's syntax message, as a
    // complete wrong one is; a field without digits or with a bare sign says nothing.
    const Laufzeitfeld art = feldart(feld);
    if (!feld->hasAcceptableInput() && !feld->text().startsWith(u'-')) {
        QString begonnen = feld->text().left(8).trimmed();
        if (!art.dezimal && !begonnen.isEmpty() && begonnen.at(0).isDigit()) {
            FormatTimeInput(begonnen, Zeitform::Minuten);
            nachAbweisung();
        }
        abgewiesen_ = feld;
        return false;
    }
    QString text;
    const Feldausgang a = verlasseLaufzeitfeld(art, feld->text(), text);
    if (a == Feldausgang::Zurueck) {
        abgewiesen_ = feld;
        return false;
    }
    setzeFeldtext(feld, text);
    if (a == Feldausgang::Ungueltig) {
        nachAbweisung();
        abgewiesen_ = feld;
        return false;
    }
    if (abgewiesen_ == feld) abgewiesen_ = nullptr;
    if (feld == EZeit) SchalterZuweisen->setEnabled(true);
    return true;
}

bool TLaufUebersicht::beendeBearbeitung() {
    return !inBearbeitung_ || ui::verlasseFeld(inBearbeitung_);
}

void TLaufUebersicht::storniere(QLineEdit* feld) {
    feld->setText(QStringLiteral("00000"));
    ui::verlasseFeld(feld);
    SchalterZuweisen->setFocus();
    setzeFeldtext(EZeit, kStornoZeit);
    stornoVerlangt_ = true;
    SchalterZuweisenClick();
    stornoVerlangt_ = false;
}

void TLaufUebersicht::alsLaufzeitfeld(ui::Wertfeld* feld) {
    // Entered however it is reached (its digits under its mask, all selected), left by
    // Tab, Enter, a click elsewhere or the program; a refused time keeps the focus.
    ui::mitFeldschritten(
        feld, [this, feld] { betreteFeld(feld); }, [this, feld] { return verlasseFeld(feld); });
    ui::deklariereFeld(feld, ui::Feldart::Zeit);
    // Installed after the field steps, so Enter is taken here first (storno, next field).
    feld->installEventFilter(this);
}

bool TLaufUebersicht::endeEinesDoppelklicks(const QMouseEvent& m) {
    // A click followed at once by a double-click on a lane is three presses to the window
    // system: the second makes the double-click, which enters the lane's time field; the
    // third, still inside the double-click time and on the same lane, is the end of the
    // user's double-click. Taken here, before the list would take the focus from the field.
    const int zeile = std::exchange(doppelklickZeile_, -1);
    if (zeile < 0 || zeile != gezeigteZeile_ || m.button() != Qt::LeftButton ||
        m.timestamp() - doppelklickZeit_ >= ulong(QApplication::doubleClickInterval()))
        return false;
    QWidget* fokus = focusWidget();
    if (fokus != EZeit && std::find(ZZeit.begin(), ZZeit.end(), fokus) == ZZeit.end()) return false;
    const QPoint p = LaufUeberblick->viewport()->mapFrom(this, m.position().toPoint());
    return LaufUeberblick->viewport()->rect().contains(p) && LaufUeberblick->indexAt(p).row() == zeile;
}

bool TLaufUebersicht::eventFilter(QObject* obj, QEvent* e) {
    if (obj == LaufUeberblick->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        const auto* m = static_cast<QMouseEvent*>(e);
        doppelklickZeit_ = m->timestamp();
        doppelklickZeile_ = LaufUeberblick->indexAt(m->position().toPoint()).row();
        return QDialog::eventFilter(obj, e);
    }
    if (obj == windowHandle() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
        if (e->type() == QEvent::MouseButtonRelease) return std::exchange(freigabeSchlucken_, false);
        freigabeSchlucken_ = endeEinesDoppelklicks(*static_cast<QMouseEvent*>(e));
        return freigabeSchlucken_;
    }
    if (obj == LaufUeberblick) {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                LaufUeberblickDblClick();
                return true;
            }
        }
        return QDialog::eventFilter(obj, e);
    }
    auto* feld = qobject_cast<QLineEdit*>(obj);
    if (!feld || !lu_ || !lu_->geladen() || (feld != EZeit && std::find(ZZeit.begin(), ZZeit.end(), feld) == ZZeit.end()))
        return QDialog::eventFilter(obj, e);
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(obj, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter) return QDialog::eventFilter(obj, e);
    // Taken here, so no character and no beep follow.
    const bool minus = feld->text().startsWith(u'-');
    if ((feld == ZZeit[0] || feld == EZeit) && minus && feldart(feld).mitStorno) {
        storniere(feld);
    } else if (feld == EZeit) {
        if (ui::verlasseFeld(feld)) SchalterZuweisen->setFocus();
    } else {
        const auto it = std::find(ZZeit.begin(), ZZeit.end(), feld);
        const size_t n = size_t(it - ZZeit.begin());
        if (!ui::verlasseFeld(feld)) return true;
        fokusInsFeld(n + 1 < 30 && ZZeit[n + 1]->isEnabled() ? ZZeit[n + 1] : EZeit);
    }
    return true;
}

} // namespace wellar
