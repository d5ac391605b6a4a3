#include "tabschlussdialoge.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "protokolldruck.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"
#include "wktitel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wellar {

// ---------------------------------------------------------------- swim-off choice

TNachschwimmerBereich::TNachschwimmerBereich(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("NachschwimmerBereich"));
    setWindowTitle(QStringLiteral("Ausdruck der Nachschwimmer"));
    auto* lay = new QVBoxLayout(this);
    GruppeWK = benannt(new QGroupBox(QStringLiteral(" &Wk-Auswahl "), this), "GruppeWK");
    auto* gl = new QHBoxLayout(GruppeWK);
    WKListe = benannt(new QListWidget(GruppeWK), "WKListe");
    WKListe->setSelectionMode(QAbstractItemView::MultiSelection);
    gl->addWidget(WKListe);
    Hinweistafel = benannt(new QFrame(GruppeWK), "Hinweistafel");
    Hinweistafel->setStyleSheet(QStringLiteral("background: red; color: yellow; font-weight: bold"));
    auto* hl = new QVBoxLayout(Hinweistafel);
    auto* memo = new QLabel(QStringLiteral("Auswahl geht\nüber mehrere\nAbschnitte !"), Hinweistafel);
    memo->setAlignment(Qt::AlignCenter);
    hl->addWidget(memo);
    Hinweistafel->hide();
    gl->addWidget(Hinweistafel);
    lay->addWidget(GruppeWK);
    auto* ok = new QGroupBox(QStringLiteral(" Ausdruck "), this);
    auto* ol = new QHBoxLayout(ok);
    OKBtn = benannt(new QPushButton(QStringLiteral("&OK"), ok), "OKBtn");
    CancelBtn = benannt(new QPushButton(QStringLiteral("&Abbruch"), ok), "CancelBtn");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), ok), "HelpBtn");
    ui::setzeSchalterKind(OKBtn, skOK);
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    ol->addWidget(OKBtn);
    ol->addWidget(CancelBtn);
    ol->addWidget(HelpBtn);
    lay->addWidget(ok);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(WKListe, &QListWidget::itemSelectionChanged, this, [this] { SetzeHinweistafel(); });
}

void TNachschwimmerBereich::Scalieren() { ui::Scalieren(this); }

bool TNachschwimmerBereich::FormShow() {
    WKListe->clear();
    wks_.clear();
    Hinweistafel->hide();
    for (int n = 1; n <= PruefEnde; ++n) {
        if (!meet_->eventFile<Meldesatz>(wkdateien::MeldungN, n).exists()) continue;
        wks_.push_back(n);
        WKListe->addItem(GetEventNumberText(*meet_, n));
    }
    if (wks_.empty()) {
        zeigeFehler(QStringLiteral("Keine Nachschwimmer gefunden !"));
        OKBtn->setEnabled(false);
        return false;
    }
    ui::waehleAlleZeilen(WKListe);
    SetzeHinweistafel();
    return true;
}

void TNachschwimmerBereich::SetzeHinweistafel() {
    const std::vector<int> g = gewaehlt();
    if (g.empty()) {
        Hinweistafel->hide();
        return;
    }
    const int s1 = GetEventSection(*meet_, g.front());
    const int s2 = GetEventSection(*meet_, g.back());
    Hinweistafel->setVisible(s1 != s2);
}

std::vector<int> TNachschwimmerBereich::gewaehlt() const {
    std::vector<int> out;
    for (int i = 0; i < WKListe->count() && i < int(wks_.size()); ++i)
        if (WKListe->item(i)->isSelected()) out.push_back(wks_[size_t(i)]);
    return out;
}

void TNachschwimmerBereich::HelpBtnClick() { ShowHelpPage(QStringLiteral("Nachschwimmer_ausdrucken")); }

// ---------------------------------------------------------------- section end

TZeitAbschnittEnde::TZeitAbschnittEnde(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("ZeitAbschnittEnde"));
    setWindowTitle(QStringLiteral("Abschnittsende"));
    satz = abschnittEndeVorlage();
    auto* lay = new QVBoxLayout(this);
    auto* box = benannt(new QGroupBox(this), "GroupBox1");
    auto* g = new QGridLayout(box);
    Label1 = benannt(new QLabel(QStringLiteral("Ende des 1. Veranstaltungs-Abschnittes:"), box), "Label1");
    EditZeit = benannt(new ui::Wertfeld(box), "EditZeit");
    ui::deklariereFeld(EditZeit, ui::Feldart::Uhrzeit, QStringLiteral("!90:00;1;_"));
    g->addWidget(Label1, 0, 0);
    g->addWidget(EditZeit, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Ende des Protokolls:"), box), 1, 0);
    EditProtokoll = benannt(new ui::Wertfeld(box), "EditProtokoll");
    ui::deklariereFeld(EditProtokoll, ui::Feldart::Uhrzeit, QStringLiteral("!90:00;1;_"));
    g->addWidget(EditProtokoll, 1, 1);
    RadioSchiris = benannt(new QGroupBox(QStringLiteral(" Unterschriften "), box), "RadioSchiris");
    auto* rl = new QVBoxLayout(RadioSchiris);
    schirisGruppe = new QButtonGroup(this);
    const char* items[] = {"  keine Unterschriften", "  1 SCH  /  1 PKF", "  2 SCH  /  1 PKF", "  3 SCH  /  1 PKF",
                           "  1 SCH  /  2 PKF",      "  2 SCH  /  2 PKF", "  1 SCH  /  3 PKF"};
    for (int i = 0; i < 7; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(items[i]), RadioSchiris);
        schirisGruppe->addButton(r, i);
        rl->addWidget(r);
    }
    g->addWidget(RadioSchiris, 0, 2, 4, 1);
    CheckEinspruch = benannt(new QCheckBox(QStringLiteral("  &Einsprüchen wurde nicht stattgegeben"), box), "CheckEinspruch");
    LabelEinspruch = benannt(new QLabel(QStringLiteral(" für die Wk-Nummern:"), box), "LabelEinspruch");
    EditEinspruch = benannt(new QLineEdit(box), "EditEinspruch");
    EditEinspruch->setMaxLength(40);
    g->addWidget(CheckEinspruch, 2, 0, 1, 2);
    g->addWidget(LabelEinspruch, 3, 0);
    g->addWidget(EditEinspruch, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("  Info-Text"), box), 4, 0);
    ESondertext = benannt(new QPlainTextEdit(box), "ESondertext");
    g->addWidget(ESondertext, 5, 0, 1, 3);
    LabelSCH = benannt(new QLabel(QStringLiteral("Schieds- richter:"), box), "LabelSCH");
    LabelPKF = benannt(new QLabel(QStringLiteral("Protokoll- führer:"), box), "LabelPKF");
    g->addWidget(LabelSCH, 6, 0);
    g->addWidget(LabelPKF, 7, 0);
    for (int i = 0; i < 3; ++i) {
        ComboBoxSCH[i] = new QComboBox(box);
        ComboBoxSCH[i]->setObjectName(QStringLiteral("ComboBoxSCH%1").arg(i + 1));
        ComboBoxPKF[i] = new QComboBox(box);
        ComboBoxPKF[i]->setObjectName(QStringLiteral("ComboBoxPKF%1").arg(i + 1));
        for (QComboBox* c : {ComboBoxSCH[i], ComboBoxPKF[i]}) {
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            // Abschnit.End keeps 30 characters of each name: the box takes no more.
            c->lineEdit()->setMaxLength(30);
        }
        g->addWidget(ComboBoxSCH[i], 6, 1 + i);
        g->addWidget(ComboBoxPKF[i], 7, 1 + i);
    }
    SchalterKampfgericht = benannt(new QPushButton(QStringLiteral("aus Kampfgericht"), box), "SchalterKampfgericht");
    CheckUnterschriftslinie =
        benannt(new QCheckBox(QStringLiteral(" Linien für\n Original-Unterschriften"), box), "CheckUnterschriftslinie");
    g->addWidget(SchalterKampfgericht, 8, 0);
    g->addWidget(CheckUnterschriftslinie, 8, 1, 1, 2);
    lay->addWidget(box);
    auto* ok = benannt(new QGroupBox(QStringLiteral(" Angaben "), this), "GruppeOK");
    auto* ol = new QHBoxLayout(ok);
    CheckUnterdruecken = benannt(new QCheckBox(QStringLiteral(" KEINE Angaben\n zum Abschnittsende"), ok), "CheckUnterdruecken");
    CheckUnterdruecken->hide();
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), ok), "SchalterOK");
    SchalterNochmal = benannt(new QPushButton(QStringLiteral("&Nochmal"), ok), "SchalterNochmal");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), ok), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (QWidget* w : {static_cast<QWidget*>(CheckUnterdruecken), static_cast<QWidget*>(SchalterOK),
                       static_cast<QWidget*>(SchalterNochmal), static_cast<QWidget*>(HelpBtn)})
        ol->addWidget(w);
    lay->addWidget(ok);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterNochmal, &QPushButton::clicked, this, [this] { SetzeStartangaben(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Abschnittsende")); });
    connect(schirisGruppe, &QButtonGroup::idClicked, this, [this](int) { RadioSchirisClick(); });
    connect(CheckEinspruch, &QCheckBox::toggled, this, [this] { CheckEinspruchClick(); });
    connect(SchalterKampfgericht, &QPushButton::clicked, this, [this] { SchalterKampfgerichtClick(); });
    connect(CheckUnterdruecken, &QCheckBox::toggled, this, [box](bool an) { box->setVisible(!an); });
    connect(ESondertext, &QPlainTextEdit::textChanged, this, [this] {
        // At most five lines of 90 characters.
        const QStringList zeilen = ESondertext->toPlainText().split(QLatin1Char('\n'));
        QStringList neu;
        for (int i = 0; i < zeilen.size() && i < 5; ++i) neu << zeilen[i].left(90);
        if (neu != zeilen) {
            const QSignalBlocker b(ESondertext);
            ESondertext->setPlainText(neu.join(QLatin1Char('\n')));
        }
    });
}

void TZeitAbschnittEnde::Scalieren() {
    ui::Scalieren(this);
    QStringList namen;
    if (meet_->kariDatei().exists()) {
        const auto karis = meet_->kariDatei().readAll();
        for (size_t i = 1; i < karis.size(); ++i) {
            const QString n = karis[i].Name.text();
            if (n == QString(30, QLatin1Char('.')) || TrimBlanks(n).isEmpty()) continue;
            namen << n;
        }
    }
    namen.sort();
    for (int i = 0; i < 3; ++i) {
        ComboBoxSCH[i]->addItems(namen);
        ComboBoxPKF[i]->addItems(namen);
    }
}

void TZeitAbschnittEnde::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    SetzeStartangaben();
}

void TZeitAbschnittEnde::SetzeStartangaben() {
    CheckUnterdruecken->setChecked(false);
    if (Version == 'A') {
        Label1->setText(QStringLiteral("Ende des %1. Veranstaltungs-Abschnittes:").arg(Abschnitt));
        EditZeit->setText(satz.ZeitAbschnitt.text());
    } else {
        Label1->setText(QStringLiteral("Ende der Veranstaltung:"));
        EditZeit->setText(satz.ZeitVeranstaltung.text());
    }
    EditProtokoll->setText(satz.ZeitProtokoll.text());
    if (QAbstractButton* b = schirisGruppe->button(std::clamp(int(satz.Schiris), 0, 6))) b->setChecked(true);
    RadioSchirisClick();
    EditZeit->setFocus();
    CheckEinspruch->setChecked(satz.Einspruch);
    EditEinspruch->setText(TrimBlanks(satz.TextEinspruch.text()));
    CheckEinspruchClick();
    CheckUnterschriftslinie->setChecked(satz.Linie);
    for (int i = 0; i < 3; ++i) {
        ComboBoxSCH[i]->setEditText(satz.Schiri[size_t(i)].text());
        ComboBoxPKF[i]->setEditText(satz.PKF[size_t(i)].text());
    }
    QStringList zeilen;
    for (const auto& z : satz.Zeile) zeilen << z.text();
    while (!zeilen.isEmpty() && TrimBlanks(zeilen.last()).isEmpty()) zeilen.removeLast();
    ESondertext->setPlainText(zeilen.join(QLatin1Char('\n')));
}

void TZeitAbschnittEnde::RadioSchirisClick() {
    static const int sch[7] = {0, 1, 2, 3, 1, 2, 1};
    static const int pkf[7] = {0, 1, 1, 1, 2, 2, 3};
    const int i = std::max(0, schirisGruppe->checkedId());
    for (QWidget* w : {static_cast<QWidget*>(LabelSCH), static_cast<QWidget*>(LabelPKF),
                       static_cast<QWidget*>(CheckUnterschriftslinie), static_cast<QWidget*>(SchalterKampfgericht)})
        w->setVisible(i > 0);
    for (int k = 0; k < 3; ++k) {
        ComboBoxSCH[k]->setVisible(k < sch[i]);
        ComboBoxPKF[k]->setVisible(k < pkf[i]);
    }
}

void TZeitAbschnittEnde::CheckEinspruchClick() {
    const bool an = CheckEinspruch->isChecked();
    LabelEinspruch->setVisible(an);
    EditEinspruch->setVisible(an);
    if (!an) EditEinspruch->clear();
}

void TZeitAbschnittEnde::SchalterKampfgerichtClick() {
    QStringList schiris, pkf;
    bool gefunden = false;
    try {
        gefunden = kampfgerichtNamen(*meet_, Abschnitt, schiris, pkf);
    } catch (const MeetIoError& e) {
        // An official beyond Kari.dat: the file's error, no panel filled in part.
        zeigeFehler(e.meldung());
        return;
    }
    if (!gefunden) {
        zeigeFehler(QStringLiteral("Kein Kampfgericht\nfür den\n%1. Veranstaltungs-Abschnitt\ngefunden !").arg(Abschnitt));
        return;
    }
    for (int i = 0; i < 3; ++i) {
        ComboBoxSCH[i]->setEditText(QString());
        ComboBoxPKF[i]->setEditText(QString());
    }
    auto fuelle = [](QComboBox* const* boxen, const QStringList& namen) {
        for (int i = 0; i < 3 && i < namen.size(); ++i) {
            if (boxen[i]->isHidden()) break;
            boxen[i]->setEditText(namen[i]);
        }
    };
    fuelle(ComboBoxSCH, schiris);
    fuelle(ComboBoxPKF, pkf);
}

void TZeitAbschnittEnde::FormClose() {
    satz.Schiris = unsigned(std::max(0, schirisGruppe->checkedId()));
    if (Version == 'A') satz.ZeitAbschnitt.set(EditZeit->angezeigt().left(5));
    else satz.ZeitVeranstaltung.set(EditZeit->angezeigt().left(5));
    satz.ZeitProtokoll.set(EditProtokoll->angezeigt().left(5));
    satz.Einspruch = CheckEinspruch->isChecked();
    satz.TextEinspruch.set(EditEinspruch->text().left(40));
    satz.Linie = CheckUnterschriftslinie->isChecked();
    for (int i = 0; i < 3; ++i) {
        satz.Schiri[size_t(i)].set(ComboBoxSCH[i]->currentText().left(30));
        satz.PKF[size_t(i)].set(ComboBoxPKF[i]->currentText().left(30));
    }
    const QStringList zeilen = ESondertext->toPlainText().split(QLatin1Char('\n'));
    for (int i = 0; i < 5; ++i) satz.Zeile[size_t(i)].set(i < zeilen.size() ? TrimBlanks(zeilen[i]).left(90) : QString());
}

bool TZeitAbschnittEnde::unterdrueckt() const { return CheckUnterdruecken->isChecked(); }

void TZeitAbschnittEnde::done(int r) {
    // A time that is none keeps the dialog open on its field.
    for (ui::Wertfeld* e : {EditZeit, EditProtokoll})
        if (!e->wert() || !ui::pruefeUhrzeitfeld(e)) return;
    FormClose();
    QDialog::done(r);
}

} // namespace wellar
