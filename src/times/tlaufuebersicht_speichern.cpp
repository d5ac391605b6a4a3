// The heat overview: leaving it, saving the heat, sorting and printing after it.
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

// ---------------------------------------------------------------- leaving and saving

void TLaufUebersicht::SchalterAbbruchClick() {
    AusgangStop = false;
    // Times typed and not assigned are changes too: they are dropped only on the word.
    if ((SchalterOK->isEnabled() || eingabeOffen()) &&
        ZeigeMeldung(QStringLiteral("Sollen die vorgenommenen Änderungen\nv e r w o r f e n   werden ?"), 2, 2, skJa, skNein, 0,
                     0, 'C', 3, mrNein, true) != mrJa) {
        AusgangStop = true;
        return;
    }
    if (lu_) lu_->gibFrei();
    GruppeDisqu->hide();
    DialogGeaendert = false;
    QDialog::reject();
}

bool TLaufUebersicht::LaufSpeichern() {
    if (!lu_ || !lu_->geladen()) {
        DialogGeaendert = false;
        return true;
    }
    const bool ok = mitLaufFehlermeldung([this] { lu_->speichern(); });
    if (!ok) {
        // Nothing is lost: the lane records and the lock stay, saving can be repeated.
        DialogAbbruch = true;
        return false;
    }
    DialogGeaendert = false;
    GruppeZwischenzeiten->hide();
    SchalterAutomatik->setEnabled(bool(laufuebersichtHaken().zeitenEinlesen));
    if (laufuebersichtHaken().automatischePruefungen)
        mitLaufFehlermeldung([this] { laufuebersichtHaken().automatischePruefungen(meet_); });
    return true;
}

bool TLaufUebersicht::VorherSpeichern() {
    LaufSpeichern();
    if (DialogAbbruch) {
        DialogAbbruch = false;
        return false;
    }
    DialogGeaendert = false;
    return true;
}

void TLaufUebersicht::SchalterOKClick() {
    AusgangStop = false;
    verlasseBahn();
    if (!VorherSpeichern()) {
        AusgangStop = true;
        return;
    }
    if (CheckHTMLFTP->isChecked()) Pruefe_HTMLFTP();
    if (DialogGeaendert) {
        AusgangStop = true;
        return;
    }
    if (lu_) lu_->gibFrei();
    if (CheckSofortSortieren->isChecked()) sortierenUndDrucken(false);
    GruppeDisqu->hide();
    accept();
}

void TLaufUebersicht::Pruefe_HTMLFTP() {
    if (!CheckHTMLFTP->isChecked() || !laufuebersichtHaken().laufergebnisseExportieren) return;
    sitzungsschalter().CheckFTP = true;
    if (!LiesLaufNr(false)) return;
    const int wk = WKNr->currentIndex() + 1;
    mitLaufFehlermeldung([this, wk] { laufuebersichtHaken().laufergebnisseExportieren(this, meet_, wk); });
}

void TLaufUebersicht::sortierenUndDrucken(bool weiter) {
    const LaufuebersichtHaken& h = laufuebersichtHaken();
    const QString t = TrimBlanks(WKNr->currentText());
    const int wk = WKNr->currentIndex() + 1;
    if (ZeigeMeldung(QStringLiteral("Soll das Protokoll für\n\nWettkampf ") + t + QStringLiteral("\n\nj e t z t   sortiert werden ?"),
                     2, 1, skJa, skNein, 0, 0, 'C', 3, 0, false) != mrJa)
        return;
    if (weiter && !LiesLaufNr(false)) return;
    if (!h.protokollSortieren) {
        ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return;
    }
    Sortierergebnis s;
    if (!mitLaufFehlermeldung([&] { s = h.protokollSortieren(this, meet_, wk); })) return;
    if (!s.ok) {
        ZeigeMeldung(QStringLiteral("Der Sortiervorgang war\nn i c h t   erfolgreich !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    if (h.sicherungNachSortieren) {
        Panel_Datensicherung->adjustSize();
        Panel_Datensicherung->move((width() - Panel_Datensicherung->width()) / 2, (height() - Panel_Datensicherung->height()) / 2);
        Panel_Datensicherung->show();
        Panel_Datensicherung->raise();
        QCoreApplication::processEvents();
        mitLaufFehlermeldung([&] { h.sicherungNachSortieren(meet_, s.sichern, s.mitUnterordnern); });
        Panel_Datensicherung->hide();
        QCoreApplication::processEvents();
    }
    if (ZeigeMeldung(QStringLiteral("Soll das Protokoll für\n\nWettkampf ") + t + QStringLiteral("\n\nj e t z t   gedruckt werden ?"),
                     2, 1, skJa, skNein, 0, 0, 'C', 3, 0, false) != mrJa)
        return;
    if (!h.protokollDrucken) {
        ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return;
    }
    mitLaufFehlermeldung([&] { h.protokollDrucken(this, meet_, wk); });
}

} // namespace wellar
