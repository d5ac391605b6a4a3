// The heat overview: the time fields of a lane and the keys typed into them.
#include "tlaufuebersicht.h"
#include "tlaufuebersicht_intern.h"

#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "entries/tkorrekturmeldung.h"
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
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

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
            f.basis = n >= 1 && n <= 30 ? ZZeit[size_t(n - 1)]->text().left(8) : kLeereZeit;
        }
        return f;
    }
    if (feld == ZZeit[0]) {
        f.mitStorno = true;
        return f;
    }
    for (int i = 1; i < 30; ++i)
        if (ZZeit[size_t(i)] == feld) f.basis = ZZeit[size_t(i - 1)]->text().left(8);
    return f;
}

void TLaufUebersicht::betreteFeld(QLineEdit* feld) {
    if (inBearbeitung_ == feld) return;
    const Feldbearbeitung b = betreteLaufzeitfeld(feldart(feld), feld->text());
    feld->setInputMask(ui::qtEingabemaske(b.maske));
    feld->setText(b.ziffern);
    if (b.limette) feld->setStyleSheet(QStringLiteral("QLineEdit { background: lime; }"));
    LabelStorno->setVisible(b.storno);
    if (feld != EZeit) zwischenzeitenBox_->ensureWidgetVisible(feld);
    inBearbeitung_ = feld;
    ui::waehleAllesNachFokus(feld);
}

void TLaufUebersicht::fokusInsFeld(QLineEdit* feld) {
    feld->setFocus(Qt::OtherFocusReason);
    if (feld->hasFocus() || inBearbeitung_ == feld) return;
    // The window is not active (yet): no focus events come now, maybe never. The
    // field is left and entered here, so keys typed next find their mask.
    if (!beendeBearbeitung()) return;
    betreteFeld(feld);
}

void TLaufUebersicht::setzeFeldtext(QLineEdit* feld, const QString& text) {
    feld->setInputMask(QString());
    feld->setText(text);
    feld->setStyleSheet(QString());
}

void TLaufUebersicht::zurueckInsFeld(QLineEdit* feld) {
    QTimer::singleShot(0, feld, [this, f = QPointer<QLineEdit>(feld)] {
        if (f) fokusInsFeld(f);
    });
}

bool TLaufUebersicht::verlasseFeld(QLineEdit* feld) {
    if (inBearbeitung_ != feld) return true;
    LabelStorno->hide();
    // Qt lets a field with an incomplete mask go; the field keeps the focus. A time
    // begun with a digit is refused with the time check's syntax message, as a
    // complete wrong one is; a field without digits or with a bare sign says nothing.
    const Laufzeitfeld art = feldart(feld);
    if (!feld->hasAcceptableInput() && !feld->text().startsWith(u'-')) {
        QString begonnen = feld->text().left(8);
        if (!art.dezimal && !begonnen.isEmpty() && begonnen.at(0).isDigit()) FormatTimeInput(begonnen, Zeitform::Minuten);
        zurueckInsFeld(feld);
        return false;
    }
    QString text;
    const Feldausgang a = verlasseLaufzeitfeld(art, feld->text(), text);
    if (a == Feldausgang::Zurueck) {
        zurueckInsFeld(feld);
        return false;
    }
    inBearbeitung_ = nullptr;
    setzeFeldtext(feld, text);
    if (a == Feldausgang::Ungueltig) {
        zurueckInsFeld(feld);
        return false;
    }
    if (feld == EZeit) SchalterZuweisen->setEnabled(true);
    return true;
}

bool TLaufUebersicht::beendeBearbeitung() {
    return !inBearbeitung_ || verlasseFeld(inBearbeitung_);
}

void TLaufUebersicht::storniere(QLineEdit* feld) {
    feld->setText(QStringLiteral("00000"));
    verlasseFeld(feld);
    SchalterZuweisen->setFocus();
    setzeFeldtext(EZeit, kStornoZeit);
    SchalterZuweisenClick();
}

bool TLaufUebersicht::eventFilter(QObject* obj, QEvent* e) {
    if (obj == LaufUeberblick) {
        if (e->type() == QEvent::FocusIn) {
            if (LaufUeberblick->currentRow() < 0 && LaufUeberblick->count() > 0) LaufUeberblick->setCurrentRow(0);
            else LaufUeberblickClick();
        } else if (e->type() == QEvent::KeyPress) {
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
    switch (e->type()) {
    case QEvent::FocusIn:
        betreteFeld(feld);
        break;
    case QEvent::FocusOut: {
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) break;
        verlasseFeld(feld);
        break;
    }
    case QEvent::KeyPress: {
        const auto* taste = static_cast<QKeyEvent*>(e);
        // A key reaching a field that got the focus without a FocusIn enters it first.
        if (inBearbeitung_ != feld && !taste->text().isEmpty() && taste->text().at(0).isPrint() && beendeBearbeitung()) {
            betreteFeld(feld);
            feld->selectAll();
        }
        const int k = taste->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) break;
        // Taken here, so no character and no beep follow.
        const bool minus = feld->text().startsWith(u'-');
        if ((feld == ZZeit[0] || feld == EZeit) && minus && feldart(feld).mitStorno) {
            storniere(feld);
        } else if (feld == EZeit) {
            if (verlasseFeld(feld)) SchalterZuweisen->setFocus();
        } else {
            const auto it = std::find(ZZeit.begin(), ZZeit.end(), feld);
            const size_t n = size_t(it - ZZeit.begin());
            if (!verlasseFeld(feld)) return true;
            fokusInsFeld(n + 1 < 30 && ZZeit[n + 1]->isEnabled() ? ZZeit[n + 1] : EZeit);
        }
        return true;
    }
    default: break;
    }
    return QDialog::eventFilter(obj, e);
}

} // namespace wellar
