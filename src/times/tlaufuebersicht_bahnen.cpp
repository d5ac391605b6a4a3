// The heat overview: the lanes of the heat, assigning a lane its times, the
// options of a lane and the other lane actions.
#include "tlaufuebersicht.h"
#include "schreibrecht.h"
#include "tlaufuebersicht_intern.h"

#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "entries/tkorrekturmeldung.h"
#include "hinweis.h"
#include "laufuebersichthaken.h"
#include "people/tauswahlaktiver.h"
#include "people/vereinsauswahl.h"
#include "scaling.h"
#include "tablistbox.h"
#include "tastenvorlauf.h"
#include "texte.h"
#include "tfehlerdiagnose.h"
#include "wktitel.h"
#include "wettkampftitel.h"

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
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

// Keeps the keys typed into `fenster` while it opens another dialog (a double click
// followed at once by the digits of a time): their text goes to that dialog's first
// field instead of the lane list. Return and Enter typed meanwhile do nothing.
class Tastensammler : public QObject {
public:
    explicit Tastensammler(QWidget* fenster) : fenster_(fenster) { qApp->installEventFilter(this); }
    ~Tastensammler() override { qApp->removeEventFilter(this); }
    QString text;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window() != fenster_) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return true;
        if (k->text().isEmpty() || !k->text().at(0).isPrint()) return false;
        if (e->type() == QEvent::KeyPress) text += k->text();
        return true;
    }

private:
    QWidget* fenster_;
};

} // namespace

// ---------------------------------------------------------------- lanes

int TLaufUebersicht::zeile() const { return LaufUeberblick->currentRow(); }

void TLaufUebersicht::LaufUeberblickClick() {
    const int neu = zeile();
    if (!lu_ || neu < 0 || neu >= lu_->zeilenZahl()) return;
    // The list taken again on the lane shown (a click into it, Shift+Tab): what was
    // typed stays in the fields, neither stored nor lost.
    if (neu == gezeigteZeile_) return;
    verlasseBahn();
    QSignalBlocker still(LaufUeberblick);
    LaufUeberblick->setCurrentRow(neu);
    ZeigeGewaehlteAngaben();
}

bool TLaufUebersicht::eingabeOffen() const {
    const int r = gezeigteZeile_;
    if (!lu_ || !lu_->geladen() || r < 0 || r >= lu_->zeilenZahl() || eingabeVerworfen_ || GruppeZeiten->isHidden() ||
        !EZeit->isEnabled())
        return false;
    if (inBearbeitung_ && (eingangsText_.isNull() || inBearbeitung_->text() != eingangsText_)) return true;
    const Angabensatz& a = lu_->angaben()[size_t(r)];
    const auto anders = [this](const ui::Wertfeld* f, const QString& gespeichert) {
        return f != inBearbeitung_ && f->isEnabled() && ausFeld(f) != gespeichert.left(8);
    };
    if (anders(EZeit, a.Endzeit.text())) return true;
    if (ZE->isEnabled() && ZE->angezeigt().trimmed() != QString::number(int(a.ZE)) &&
        !(ZE->angezeigt().trimmed().isEmpty() && a.ZE == 0))
        return true;
    for (int i = 0; i < 30; ++i)
        if (anders(ZZeit[size_t(i)], a.ZZeit[size_t(i)].text())) return true;
    return false;
}

void TLaufUebersicht::verlasseBahn() {
    // Times typed and not assigned are not the lane's: a timekeeper who began typing in
    // the wrong lane and leaves it must not store them there, and one who forgot to
    // assign must not lose them unseen. So one question, whichever way the lane is
    // left; "Nein" (and a question not shown) drops them, "Ja" assigns them as
    // "zuweisen" does. A refused time never holds the user: what its check refused is
    // dropped, and the way out goes on.
    if (!lu_ || !lu_->geladen()) return;
    vorAusweg();
    if (!eingabeOffen()) return;
    const int r = gezeigteZeile_;
    QString label = LaufUeberblick->item(r)->text();
    label = label.mid(1, label.indexOf(u':') - 1).trimmed();
    const QString wo = (EinzelneBahnen ? QStringLiteral("Lauf ") : QStringLiteral("Bahn ")) + label;
    if (ZeigeMeldung(QStringLiteral("Die für ") + wo + QStringLiteral(" getippte Zeit ist noch nicht zugewiesen.\n\n"
                                                                      "Soll sie ") +
                         wo + QStringLiteral(" zugewiesen werden ?\n\n(\"Nein\" verwirft sie.)"),
                     2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, true) == mrJa) {
        {
            QSignalBlocker still(LaufUeberblick);
            LaufUeberblick->setCurrentRow(r);
        }
        if (weiseZu(r, false) != Zuweisung::Abgelehnt) return;
    }
    zeigeGespeicherteZeiten();
}

bool TLaufUebersicht::istAusweg(QObject* ziel, QEvent* e) const {
    auto* w = qobject_cast<QWidget*>(ziel);
    if (!w || w->window() != this || !lu_ || !lu_->geladen()) return false;
    if (e->type() == QEvent::Shortcut)
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) w = l->buddy();
    if (w == LaufUeberblick->viewport()) {
        // Another lane; a press on the lane shown keeps what was typed in the fields.
        if (e->type() == QEvent::Shortcut) return false;
        const int zeile = LaufUeberblick->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint()).row();
        return zeile >= 0 && zeile != gezeigteZeile_;
    }
    for (QWidget* z : std::initializer_list<QWidget*>{naechsterLauf, letzterLauf, WKNr, LaufNr, SchalterOK, ZEEntscheid,
                                                      SchalterAutomatik, SchalterLoeschen, SchalterNamenwechsel})
        if (w == z || z->isAncestorOf(w)) return z->isEnabled() && z->isVisible();
    return false;
}

void TLaufUebersicht::vorAusweg() {
    QLineEdit* feld = inBearbeitung_ ? inBearbeitung_ : abgewiesen_.data();
    // Its leave step says what it refuses (once: a text refused before, with nothing
    // typed since, is refused without a second message); the text refused is dropped.
    if (feld && !ui::verlasseFeld(feld)) verwirfFeld(feld);
    abgewiesen_ = nullptr;
}

void TLaufUebersicht::verwirfFeld(QLineEdit* feld) {
    QString wert;
    const int r = gezeigteZeile_;
    if (lu_ && r >= 0 && r < lu_->zeilenZahl()) {
        const Angabensatz& a = lu_->angaben()[size_t(r)];
        if (feld == EZeit) wert = a.Endzeit.text();
        for (int i = 0; i < 30; ++i)
            if (ZZeit[size_t(i)] == feld) wert = a.ZZeit[size_t(i)].text();
    }
    LabelStorno->hide();
    setzeFeldtext(feld, wert);
    if (abgewiesen_ == feld) abgewiesen_ = nullptr;
}

void TLaufUebersicht::zeigeGespeicherteZeiten() {
    const int r = gezeigteZeile_;
    if (!lu_ || r < 0 || r >= lu_->zeilenZahl()) return;
    const int jetzt = zeile();
    QSignalBlocker still(LaufUeberblick);
    LaufUeberblick->setCurrentRow(r);
    ZeigeGewaehlteAngaben();
    LaufUeberblick->setCurrentRow(jetzt);
}

void TLaufUebersicht::nachAbweisung() { ui::verwirfVorgetippteTasten(); }

void TLaufUebersicht::ZeigeGewaehlteAngaben() {
    const int r = zeile();
    if (r < 0 || r >= lu_->zeilenZahl()) return;
    const Angabensatz& a = lu_->angaben()[size_t(r)];
    const WkTitelSatz& wk = lu_->wkSatz();
    gezeigteZeile_ = r;
    eingabeVerworfen_ = false;
    inBearbeitung_ = nullptr;
    abgewiesen_ = nullptr;
    for (QLineEdit* f : ZZeit) ui::brichFeldAb(f);
    ui::brichFeldAb(EZeit);
    // The final value of an event scored by a number is a decimal result, not a time.
    ui::merkeFeldart(EZeit, wk.EndzeitIstDezimal ? ui::Feldart::Ergebnis : ui::Feldart::Zeit);
    GruppeZeiten->show();
    GruppeZwischenzeiten->show();
    GruppeEndzeit->show();
    GruppeZwischenzeiten->setEnabled(false);
    GruppeEndzeit->setEnabled(false);
    GruppeDisqu->hide();
    SchalterZuweisen->show();
    SchalterOptionen->show();
    SchalterNamenwechsel->show();
    auto splitsAn = [&](int n) {
        for (int i = 0; i < 30; ++i) {
            ZZeit[size_t(i)]->setEnabled(i < n);
            TZeit[size_t(i)]->setEnabled(i < n);
        }
    };
    const char st = a.Status;
    if (uint8_t(st) == 31) {
        SchalterOptionen->setEnabled(true);
        SchalterZuweisen->setEnabled(false);
        SchalterNamenwechsel->setEnabled(false);
        for (QLineEdit* f : ZZeit) f->clear();
        EZeit->clear();
        ZE->clear();
        splitsAn(0);
        TZE->setEnabled(false);
        ZE->setEnabled(false);
        EZeit->setEnabled(false);
    } else {
        GruppeEndzeit->setEnabled(true);
        SchalterZuweisen->setEnabled(true);
        SchalterOptionen->setEnabled(true);
        SchalterNamenwechsel->setEnabled(true);
        for (int i = 0; i < 30; ++i) ZZeit[size_t(i)]->setText(a.ZZeit[size_t(i)].text());
        EZeit->setText(a.Endzeit.text());
        ZE->setText(QString::number(int(a.ZE)));
        TZE->setEnabled(true);
        ZE->setEnabled(true);
        EZeit->setEnabled(true);
        GruppeZwischenzeiten->setEnabled(wk.Zwischenzeiten > 0);
        splitsAn(wk.Zwischenzeiten);
    }
    if (uint8_t(st) != 31 && (wk.Staffelteilnehmer > 0 || (st != ' ' && st != 'A'))) {
        SchalterOptionen->setEnabled(true);
        SchalterZuweisen->setEnabled(false);
        SchalterNamenwechsel->setEnabled(wk.Staffelteilnehmer == 0);
        splitsAn(0);
        TZE->setEnabled(false);
        ZE->setEnabled(false);
        EZeit->setEnabled(false);
    }
    const bool verschieben = bool(laufuebersichtHaken().zwischenzeitVerschieben);
    const bool eOderL = GruppeZwischenzeiten->isEnabled() && ZZeit[0]->isEnabled() && verschieben;
    ZwischenzeitEinfuegen->setEnabled(eOderL);
    ZwischenzeitLoeschen->setEnabled(eOderL);
    for (QLabel* l : {ImageDisqu, ImageNaSt, ImageAbmeldung, ImageAufgabe}) l->hide();
    QLabel* bild = st == 'D' ? ImageDisqu : (st == 'F' || st == 'U') ? ImageAufgabe : st == 'N' ? ImageNaSt : st == 'Z' ? ImageAbmeldung : nullptr;
    if (bild) {
        GruppeDisqu->show();
        bild->show();
    }
}

void TLaufUebersicht::LaufUeberblickDblClick() {
    const int r = zeile();
    if (r < 0 || r >= lu_->zeilenZahl()) return;
    const Angabensatz& a = lu_->angaben()[size_t(r)];
    QString rest = LaufUeberblick->item(r)->text();
    rest = rest.mid(rest.indexOf(u':') + 1);
    while (rest.startsWith(u'.')) rest.remove(0, 1);
    const char st = a.Status;
    if (uint8_t(st) < 32 || rest.startsWith(QStringLiteral("\t\t"))) {
        SchalterNamenwechselClick();
    } else if (lu_->wkSatz().Staffelteilnehmer > 0 || (st != ' ' && st != 'A')) {
        SchalterOptionenClick();
    } else if (lu_->wkSatz().Zwischenzeiten > 0) {
        fokusInsFeld(ZZeit[0]);
    } else {
        fokusInsFeld(EZeit);
    }
}

void TLaufUebersicht::KorrigiereEintrag(int r) {
    if (r < 0 || r >= lu_->zeilenZahl()) return;
    mitLaufFehlermeldung([this, r] { LaufUeberblick->item(r)->setText(lu_->zeilenText(r, true)); });
    GruppeDisqu->setVisible(char(lu_->angaben()[size_t(r)].Status) == 'D');
    {
        QSignalBlocker still(LaufUeberblick);
        LaufUeberblick->setCurrentRow(r);
    }
    SetzeEinlaufLabel(true);
    ZeigeGewaehlteAngaben();
    LaufUeberblick->setFocus();
}

void TLaufUebersicht::geaendert() {
    DialogGeaendert = true;
    SchalterOK->setEnabled(true);
}

bool TLaufUebersicht::naechsteBahn() {
    // False when the rows ran out.
    for (;;) {
        const int r = zeile();
        if (r + 1 >= LaufUeberblick->count()) return false;
        LaufUeberblick->setCurrentRow(r + 1);
        QString rest = LaufUeberblick->item(r + 1)->text();
        rest = rest.mid(rest.indexOf(u':') + 1).replace(u'\t', u' ').trimmed();
        const bool leer = rest.isEmpty() || rest.contains(QStringLiteral("nicht am Start")) ||
                          rest.contains(QStringLiteral("abgemeldet")) || rest.contains(QStringLiteral("aufgegeben"));
        if (!leer) return true;
    }
}

void TLaufUebersicht::SchalterZuweisenClick() {
    const int r = zeile();
    if (r < 0 || r >= lu_->zeilenZahl()) return;
    if (!beendeBearbeitung()) return;
    if (weiseZu(r) == Zuweisung::Abgelehnt) return;
    const bool gefunden = naechsteBahn();
    SchalterAutomatik->setEnabled(false);
    if (!gefunden) {
        if (naechsterLauf->isEnabled()) {
            rahmeWeiter(true);
            naechsterLauf->setFocus();
        }
        return;
    }
    LaufUeberblickDblClick();
}

void TLaufUebersicht::SchalterOptionenClick() {
    const int r = zeile();
    if (r < 0 || r >= lu_->zeilenZahl() || !korrektur) return;
    if (!beendeBearbeitung()) return;
    const auto werte = zeitwerte();
    if (!werte) return;
    EintragIndex = r;
    Angabensatz& a = lu_->angaben()[size_t(r)];
    const char vorher = a.Status;
    const auto& [zz, e, ze] = *werte;
    for (int i = 0; i < 30; ++i) a.ZZeit[size_t(i)].set(zz[size_t(i)]);
    a.Endzeit.set(e);
    a.ZE = uint8_t(ze.trimmed().toInt());
    const QString oad = lu_->arbeitsdatei(QStringLiteral("OAD"));
    const QString lauf = LaufNr->currentText().left(6).trimmed();
    QString label = LaufUeberblick->item(r)->text();
    label = label.mid(1, label.indexOf(u':') - 1).left(6).trimmed();
    const WkTitelSatz& wk = lu_->wkSatz();
    const QString titel = QStringLiteral("Optionen zur Eingabe der Endzeit    ( WK ") + GetEventNumberText(meet_, DlgWK) +
                          QStringLiteral("  Lauf ") + (EinzelneBahnen ? label : lauf) + QStringLiteral("  Bahn ") +
                          (EinzelneBahnen ? lauf : label) + QStringLiteral("    \"") + wk.Name.trimmed() +
                          ausuebungsZusatz(wk.Ausuebung) + QStringLiteral("\"  )");
    bool ok = false;
    mitLaufFehlermeldung([&] {
        // The heat lock's work copy in TEMP, this station's own.
        RecordFile<Angabensatz>(oad).replaceAllMitRecht(schreibrechtArbeitskopie(meet_, oad), {a});
        meet_.puffer().wk = wk;
        meet_.AssignEventFiles(DlgWK);
        KorrekturRahmen rahmen;
        rahmen.arbeitsname = lu_->arbeitsname();
        rahmen.anzahlStaffelschwimmer = lu_->anzahlStaffelteilnehmer();
        rahmen.staffelBlock = r;
        QString vorgetippt;
        {
            Tastensammler sammler(this);
            korrektur->hide();
            QCoreApplication::processEvents();
            vorgetippt = sammler.text;
        }
        ok = korrektur->zeige(rahmen, titel, vorgetippt);
        if (ok) a = RecordFile<Angabensatz>(oad).read(0);
    });
    mitLaufFehlermeldung([&] {
        if (QFile::exists(oad) && !QFile::remove(oad))
            throw MeetIoError(oad, QStringLiteral("Datei kann nicht gelöscht werden"));
    });
    if (ok) {
        if (vorher == ' ' && char(a.Status) == 'N')
            ZeigeMeldung(QStringLiteral("Sie brauchen den Vermerk \"nicht am Start\"\nn i c h t   ausdrücklich auswählen.\n\n"
                                        "Beim Sortieren des Protokolls\nwerden noch nicht angetretene Meldungen\n"
                                        "a u t o m a t i s c h\nauf \"nicht am Start\" gesetzt."),
                         1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
        KorrigiereEintrag(r);
        geaendert();
        SchalterAutomatik->setEnabled(false);
    }
    SchalterZuweisen->setEnabled(false);
}

void TLaufUebersicht::SchalterNamenwechselClick() {
    const int r = zeile();
    if (r < 0 || r >= lu_->zeilenZahl()) return;
    verlasseBahn();
    if (!auswahl) auswahl = new TAuswahlAktiver(meet_, this);
    for (;;) {
        const int nr = lu_->angaben()[size_t(r)].Name;
        bool weiter = mitLaufFehlermeldung([&] {
            const Namensatz n = meet_.namenDatei().read(nr);
            const Vereinssatz v = meet_.vereineDatei().read(n.Verein);
            VereinsVorgabe = (v.Bezeichnung.text() + v.SGSchluessel.text()).left(25);
            meet_.puffer().name = n;
        });
        if (!weiter) return;
        meet_.ctx().Datenstammpflege = false;
        if (auswahl->isVisible()) {
            auswahl->hide();
            QCoreApplication::processEvents();
        }
        auswahl->AuswahlPerDoppelklick = true;
        const int ergebnis = auswahl->exec();
        auswahl->AuswahlPerDoppelklick = false;
        if (ergebnis != QDialog::Accepted) return;
        const Namensatz gewaehlt = meet_.puffer().name;
        if (!lu_->pruefeNamenwechsel(gewaehlt)) continue;
        lu_->setzeName(r, gewaehlt.SatzNr);
        KorrigiereEintrag(r);
        geaendert();
        return;
    }
}

void TLaufUebersicht::ZEEntscheidClick() {
    const auto& h = laufuebersichtHaken();
    if (!h.zeEntscheidung || !lu_->geladen()) return;
    verlasseBahn();
    bool ok = false;
    mitLaufFehlermeldung([&] { ok = h.zeEntscheidung(this, *lu_, EinlaufLabel->text()); });
    if (!ok) return;
    for (int r = 0; r < lu_->zeilenZahl(); ++r) KorrigiereEintrag(r);
    geaendert();
    SetzeEinlaufLabel(true);
}

void TLaufUebersicht::SchalterAutomatikClick() {
    const auto& h = laufuebersichtHaken();
    if (!h.zeitenEinlesen || !lu_->geladen()) return;
    verlasseBahn();
    // A pending change (a name, a finish-judge decision) is saved first, so that
    // the reload after the takeover has nothing left to write over the times read.
    if (DialogGeaendert && !VorherSpeichern()) return;
    mitLaufFehlermeldung([&] { h.zeitenEinlesen(this, meet_, DlgWK, DlgLauf, lu_->arbeitsname()); });
    mitLaufFehlermeldung([this] { LiesLaufNr(true); });
}

void TLaufUebersicht::SchalterLoeschenClick() {
    if (!lu_->geladen()) return;
    verlasseBahn();
    if (ZeigeMeldung(QStringLiteral("Sollen alle Zwischen- & Endzeiten\ndieses Laufes\ngelöscht werden ?\n\n"
                                    "(Eventuelle Disqu.-Angaben\nund Abmeldungen bleiben bestehen.)"),
                     2, 2, skJa, skNein, 0, 0, 'C', 3, mrJa, true) != mrJa)
        return;
    if (!mitLaufFehlermeldung([this] { lu_->loescheZeiten(); })) return;
    DialogGeaendert = true;
    mitLaufFehlermeldung([this] { LiesLaufNr(true); });
}

} // namespace wellar
