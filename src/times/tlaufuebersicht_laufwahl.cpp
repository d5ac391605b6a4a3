// The heat overview: choosing the event and the heat, loading it and moving on
// to the next or previous heat.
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
#include "wartecursor.h"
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

#include <utility>

namespace wellar {

void TLaufUebersicht::versteckeLaufgruppen() {
    for (QWidget* w : std::initializer_list<QWidget*>{GruppeLauf, GruppeZeiten, GruppeAutomatik, GruppeLoeschen, GruppeEinlauf,
                                                      GruppeZwischenzeiten, GruppeEndzeit, GruppeDisqu, SchalterOptionen,
                                                      SchalterZuweisen, SchalterNamenwechsel})
        w->hide();
}

void TLaufUebersicht::FormActivate() {
    lu_ = std::make_unique<Laufuebersicht>(meet_, EinzelneBahnen);
    EinlaufLabel->clear();
    AktivierungLaeuft = true;
    setzeMasse();
    automatischerWechsel = false;
    DlgWK = 0;
    DlgLauf = 0;
    DialogGeaendert = false;
    DialogAbbruch = false;
    FixierteBahn.clear();
    GruppeWkTitel->hide();
    versteckeLaufgruppen();
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setDefault(false);
    auto* spalten = findChild<QLabel*>(QStringLiteral("Spalten"));
    spalten->setText(kopfzeile());
    if (EinzelneBahnen) {
        TextLauf->setText(QStringLiteral(" &Bahn"));
        GruppeOK->setTitle(QStringLiteral(" Bahn speichern "));
        BahnFixieren->setText(QStringLiteral(" Bahn\n fixieren"));
        BahnFixieren->show();
    }
    WKNr->clear();
    WKNr->addItems(meet_.listeWkFolge);
    const Meet::Laufuebersichtstand stand = meet_.laufuebersicht;
    if (WKNr->count() > 0) {
        const bool mitLauf = stand.letzterWk > 0 && stand.letzterWk <= WKNr->count() && stand.letzterLauf > 0;
        WKNr->setCurrentIndex(stand.letzterWk > 0 && stand.letzterWk <= WKNr->count() ? stand.letzterWk - 1 : 0);
        // The remembered heat is loaded straight away, not the event's first one.
        automatischerWechsel = mitLauf;
        WkNrChange(false);
        automatischerWechsel = false;
        if (mitLauf && stand.letzterLauf <= LaufNr->count()) {
            LaufNr->setCurrentIndex(stand.letzterLauf - 1);
            LiesLaufNr(true);
        } else if (mitLauf && LaufNr->count() > 0) {
            LiesLaufNr(true);
        }
    }
    CheckHTMLFTP->setChecked(stand.letztesHTMLFTP && CheckHTMLFTP->isEnabled());
    CheckSofortSortieren->setChecked(stand.letztesSofortSortieren && CheckSofortSortieren->isEnabled());
    AktivierungLaeuft = false;
    WKNr->setFocus();
}

void TLaufUebersicht::merkeStand() {
    if (AktivierungLaeuft) return;
    meet_.laufuebersicht.letzterWk = WKNr->currentIndex() + 1;
    meet_.laufuebersicht.letzterLauf = LaufNr->currentIndex() + 1;
    meet_.laufuebersicht.letztesHTMLFTP = CheckHTMLFTP->isChecked();
    meet_.laufuebersicht.letztesSofortSortieren = CheckSofortSortieren->isChecked();
}

void TLaufUebersicht::WkNrChange(bool vonBenutzer) {
    if (vonBenutzer) verlasseBahn();
    if (vonBenutzer && BahnFixieren->isChecked()) {
        BahnFixieren->setChecked(false);
        BahnFixierenClick();
    }
    mitLaufFehlermeldung([this] { LiesWkNr(); });
    merkeStand();
    WKNr->setFocus();
}

void TLaufUebersicht::LaufNrChange() {
    verlasseBahn();
    mitLaufFehlermeldung([this] { LiesLaufNr(true); });
    merkeStand();
    LaufNr->setFocus();
}

bool TLaufUebersicht::LiesWkNr() {
    if (DialogGeaendert && !VorherSpeichern()) return false;
    EinlaufLabel->clear();
    ui::Wartecursor warten;
    WKNr->setEnabled(false);
    LaufNr->setEnabled(false);
    struct Freigabe {
        TLaufUebersicht* d;
        ~Freigabe() {
            d->WKNr->setEnabled(true);
            d->LaufNr->setEnabled(!d->BahnFixieren->isChecked());
        }
    } freigabe{this};
    DlgWK = WKNr->currentIndex() + 1;
    DlgLauf = 0;
    lu_->ladeWettkampf(DlgWK);
    GruppeWkTitel->show();
    const Wettkampfkopf& k = lu_->kopf();
    Titelanzeige[0]->setText(k.titel);
    if (!k.geschlecht.isEmpty()) Titelanzeige[1]->setText(k.geschlecht);
    Titelanzeige[2]->setText(k.jahrgaenge);
    Titelanzeige[3]->setText(k.laeufe);
    LaufUeberblick->clear();
    gezeigteZeile_ = -1;
    SchalterOK->setEnabled(false);
    versteckeLaufgruppen();
    LaufNr->clear();
    QStringList items = lu_->laufItems();
    if (EinzelneBahnen && BahnFixieren->isChecked() && !items.contains(FixierteBahn)) items.clear();
    LaufNr->addItems(items);
    if (LaufNr->count() == 0) {
        LaufNr->setCurrentIndex(-1);
        return true;
    }
    GruppeLauf->show();
    LaufNr->setCurrentIndex(0);
    if (!automatischerWechsel) return LiesLaufNr(true);
    return true;
}

void TLaufUebersicht::zeigeLaufLeer() {
    versteckeLaufgruppen();
    DlgLauf = 0;
    LaufNr->setCurrentIndex(-1);
}

bool TLaufUebersicht::LiesLaufNr(bool pruefung) {
    if (DialogGeaendert && !VorherSpeichern()) return false;
    EinlaufLabel->clear();
    LaufNr->setEnabled(false);
    WKNr->setEnabled(false);
    struct Freigabe {
        TLaufUebersicht* d;
        ~Freigabe() {
            d->WKNr->setEnabled(true);
            d->LaufNr->setEnabled(!d->BahnFixieren->isChecked());
        }
    } freigabe{this};
    std::unique_ptr<ui::Wartecursor> warten = std::make_unique<ui::Wartecursor>();
    LaufUeberblick->clear();
    gezeigteZeile_ = -1;
    SchalterOK->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{SchalterOptionen, SchalterZuweisen, SchalterNamenwechsel, GruppeZeiten,
                                                      GruppeZwischenzeiten, GruppeEndzeit, GruppeDisqu})
        w->hide();
    const int pos = LaufNr->currentIndex() + 1;
    if (pos < 1) return true;
    QCoreApplication::processEvents();
    if (!lu_->ladeLauf(pos)) {
        warten.reset();
        zeigeLaufLeer();
        ZeigeMeldung(EinzelneBahnen ? QStringLiteral("Diese Bahn wird von einem anderen Anwender benutzt !\n\nBahn ist derzeit gesperrt.")
                                    : QStringLiteral("Dieser Lauf wird von einem anderen Anwender benutzt !\n\nLauf ist derzeit gesperrt."),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    DlgLauf = pos;
    for (QWidget* w : std::initializer_list<QWidget*>{GruppeLauf, GruppeAutomatik, GruppeLoeschen, GruppeEinlauf}) w->show();
    QStringList zeilen;
    for (int r = 0; r < lu_->zeilenZahl(); ++r) zeilen << lu_->zeilenText(r);
    LaufUeberblick->addItems(zeilen);
    // A name that came after the dialog measured its columns widens them.
    LaufUeberblick->weiteSpaltenFuer(zeilen);
    if (auto* spalten = findChild<QLabel*>(QStringLiteral("Spalten"))) spalten->update();
    SetzeEinlaufLabel(pruefung);
    ZEEntscheid->setEnabled(LaufUeberblick->count() > 0 && laufuebersichtHaken().zeEntscheidung);
    GruppeLoeschen->setEnabled(LaufUeberblick->count() > 0);
    if (EinzelneBahnen) {
        GruppeAutomatik->hide();
        GruppeEinlauf->hide();
        GruppeLoeschen->hide();
        CheckHTMLFTP->setChecked(false);
        CheckSofortSortieren->setChecked(false);
        GruppeAutomatismen->hide();
    }
    return true;
}

void TLaufUebersicht::SetzeEinlaufLabel(bool pruefung) {
    EinlaufLabel->clear();
    if (EinzelneBahnen) return;
    const bool zeilen = LaufUeberblick->count() > 0;
    ZEEntscheid->setEnabled(zeilen && laufuebersichtHaken().zeEntscheidung);
    GruppeLoeschen->setEnabled(zeilen);
    if (!zeilen) return;
    EinlaufLabel->setText(lu_->einlauf());
    if (pruefung && laufuebersichtHaken().rundenPruefung) laufuebersichtHaken().rundenPruefung(this, *lu_);
}

// ---------------------------------------------------------------- navigation

void TLaufUebersicht::naechsterLaufClick() {
    verlasseBahn();
    rahmeWeiter(false);
    naechsterLauf->setEnabled(false);
    automatischerWechsel = true;
    struct Ende {
        TLaufUebersicht* d;
        ~Ende() {
            d->automatischerWechsel = false;
            d->naechsterLauf->setEnabled(true);
        }
    } ende{this};
    int i = WKNr->currentIndex() + 1;
    int j = LaufNr->currentIndex() + 1;
    const int startWk = i, startLauf = j;
    Pruefe_HTMLFTP();
    bool sortiert = false;
    for (int runde = 0; runde < 100000; ++runde) {
        ++j;
        if (j > LaufNr->count() || BahnFixieren->isChecked()) {
            if (CheckSofortSortieren->isChecked() && !sortiert) {
                sortiert = true;
                sortierenUndDrucken(true);
            }
            do {
                ++i;
                if (i > WKNr->count()) {
                    // Past the last heat: the heat left stays loaded, so the dialog stays usable.
                    bleibeAufLauf(startWk, startLauf);
                    return;
                }
                WKNr->setCurrentIndex(i - 1);
                if (!LiesWkNr()) return;
                j = BahnFixieren->isChecked() ? LaufNr->findText(FixierteBahn) + 1 : 1;
            } while (!(LaufNr->count() > 0 && j >= 1));
        }
        if (lu_->gesperrt(i, j)) continue;
        LaufNr->setCurrentIndex(j - 1);
        // Taken meanwhile by another workstation: skipped like a locked heat.
        // Pending changes are saved with their messages; only the lock refusal is silent.
        if (DialogGeaendert && !VorherSpeichern()) return;
        {
            MeldungsStufeGuard still(100);
            if (!LiesLaufNr(true)) continue;
        }
        if (BahnFixieren->isChecked()) LaufNr->setEnabled(false);
        merkeStand();
        automatischerWechsel = false;
        LaufUeberblick->setFocus();
        return;
    }
}

void TLaufUebersicht::letzterLaufClick() {
    verlasseBahn();
    letzterLauf->setEnabled(false);
    automatischerWechsel = true;
    struct Ende {
        TLaufUebersicht* d;
        ~Ende() {
            d->automatischerWechsel = false;
            d->letzterLauf->setEnabled(true);
        }
    } ende{this};
    int i = WKNr->currentIndex() + 1;
    int j = LaufNr->currentIndex() + 1;
    const int startWk = i, startLauf = j;
    if (j < 1) j = 1;
    for (int runde = 0; runde < 100000; ++runde) {
        --j;
        if (j <= 0 || BahnFixieren->isChecked()) {
            do {
                --i;
                if (i <= 0) {
                    bleibeAufLauf(startWk, startLauf);
                    return;
                }
                WKNr->setCurrentIndex(i - 1);
                if (!LiesWkNr()) return;
                j = BahnFixieren->isChecked() ? LaufNr->findText(FixierteBahn) + 1 : LaufNr->count();
            } while (!(LaufNr->count() > 0 && j >= 1));
        }
        if (lu_->gesperrt(i, j)) continue;
        LaufNr->setCurrentIndex(j - 1);
        // Pending changes are saved with their messages; only the lock refusal is silent.
        if (DialogGeaendert && !VorherSpeichern()) return;
        {
            MeldungsStufeGuard still(100);
            if (!LiesLaufNr(true)) continue;
        }
        if (BahnFixieren->isChecked()) LaufNr->setEnabled(false);
        merkeStand();
        LaufUeberblick->setFocus();
        return;
    }
}

void TLaufUebersicht::bleibeAufLauf(int wk, int lauf) {
    WKNr->setCurrentIndex(std::max(0, wk - 1));
    automatischerWechsel = true;
    if (!mitLaufFehlermeldung([this] { LiesWkNr(); })) return;
    automatischerWechsel = false;
    if (lauf >= 1 && lauf <= LaufNr->count()) {
        LaufNr->setCurrentIndex(lauf - 1);
        if (!mitLaufFehlermeldung([this] { LiesLaufNr(true); })) return;
    } else {
        zeigeLaufLeer();
    }
    LaufNr->setEnabled(!BahnFixieren->isChecked());
    merkeStand();
    if (LaufUeberblick->isVisible()) LaufUeberblick->setFocus();
}

Zuweisung TLaufUebersicht::weiseZu(int r, bool fokusBeiAbweisung) {
    // A storno typed with "-" stores nothing and reads no field.
    const bool storno = std::exchange(stornoVerlangt_, false);
    std::array<QString, 30> zz;
    QString e = kStornoZeit, ze;
    if (!storno) {
        const auto werte = zeitwerte();
        if (!werte) return Zuweisung::Abgelehnt;
        std::tie(zz, e, ze) = *werte;
    }
    QString fokus;
    const Zuweisung z = lu_->zuweisen(r, e, zz, ze, fokus);
    if (z == Zuweisung::Abgelehnt) {
        nachAbweisung();
        QLineEdit* f = fokus == QStringLiteral("ZZeit1") ? ZZeit[0] : EZeit;
        if (fokusBeiAbweisung && f->isEnabled()) fokusInsFeld(f);
    } else if (z == Zuweisung::Storno) {
        EZeit->setText(kLeereZeit);
        eingabeVerworfen_ = true;
    } else {
        KorrigiereEintrag(r);
        geaendert();
    }
    return z;
}

std::optional<std::tuple<std::array<QString, 30>, QString, QString>> TLaufUebersicht::zeitwerte() {
    // Read as the field kinds check them: a text of a wrong form is never taken.
    std::array<QString, 30> zz;
    for (int i = 0; i < 30; ++i) {
        const auto z = ui::feldwert(ZZeit[size_t(i)]);
        if (!z) return std::nullopt;
        zz[size_t(i)] = z->left(8);
    }
    const auto e = ui::feldwert(EZeit);
    if (!e) return std::nullopt;
    const auto ze = ui::feldwert(ZE);
    if (!ze) return std::nullopt;
    return std::tuple{zz, e->left(8), *ze};
}

void TLaufUebersicht::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        // Return presses the focused button; elsewhere it does nothing.
        if (auto* b = qobject_cast<QAbstractButton*>(focusWidget()); b && b->isEnabled() && b->isVisible()) b->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TLaufUebersicht::rahmeWeiter(bool an) {
    // The frame keeps its width and only shows or hides its line: the heat's controls
    // and the lanes below them stay where they are between heats.
    QPalette p = Panel1->palette();
    p.setColor(QPalette::WindowText, an ? palette().color(QPalette::WindowText) : palette().color(QPalette::Window));
    Panel1->setPalette(p);
}

void TLaufUebersicht::BahnFixierenClick() {
    LaufNr->setEnabled(!BahnFixieren->isChecked());
    FixierteBahn = BahnFixieren->isChecked() ? LaufNr->currentText().left(8) : QString();
}

} // namespace wellar
