#include "tkorrekturmeldung.h"

#include "tdisqueintraege.h"
#include "tformulierungen.h"
#include "tstaffelteilnehmer4dlg.h"
#include "zeitfeldbearbeitung.h"
#include "zeitfelder.h"

#include "people/tauswahlaktiver.h"

#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "recordfile.h"
#include "scaling.h"
#include "texte.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace wellar {

struct TKorrekturMeldung::Zeitinfo {
    bool zeit = false;
    Zeitfeld feld;
};

namespace {

template <typename W>
W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A time field is at least as wide as its whole time text: a narrower one shows
// only the end of it (")0,00" of " 0:00,00").
void zeigtGanz(QLineEdit* e, const QString& muster) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
    // The line edit's own margins: two pixels on each side and the cursor.
    const QSize text(e->fontMetrics().horizontalAdvance(muster) + 2 * 2 + 1, e->fontMetrics().height());
    const int breite = e->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text, e).width();
    e->setMinimumWidth(breite);
    if (e->maximumWidth() < breite) e->setMaximumWidth(breite);
}

// A record mark is a code of letters ("DR", "WR", "ER; LR"). A mark without any letter
// is a time typed on (a relay's next digits after its second Enter), never a mark.
bool istRekordvermerk(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() || std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
}

QString keinRekordvermerk(const QString& text) {
    return QStringLiteral("\"") + text.trimmed() +
           QStringLiteral("\" ist kein Rekordvermerk.\n\nEin Rekordvermerk ist ein Kürzel aus Buchstaben (z. B. \"DR\");\n"
                          "eine Zeit gehört in das Feld \"Endzeit\".");
}

template <typename F = QLineEdit>
F* feld(const char* name, int breite = 90) {
    auto* e = benannt(new F, name);
    e->setMaximumWidth(breite);
    return e;
}

} // namespace

TKorrekturMeldung::TKorrekturMeldung(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setWindowTitle(QStringLiteral("Korrektur der Meldung"));
    auto* haupt = new QVBoxLayout(this);

    auto* kopf = new QGridLayout;
    const char* kopfTexte[] = {"Familienname", "Vorname", "Jg.", "Verein"};
    for (int i = 0; i < 4; ++i) kopf->addWidget(new QLabel(QString::fromUtf8(kopfTexte[i])), 0, i);
    TFName = benannt(new QLabel, "TFName");
    TVName = benannt(new QLabel, "TVName");
    TJg = benannt(new QLabel, "TJg");
    TVerein = benannt(new QLabel, "TVerein");
    kopf->addWidget(TFName, 1, 0);
    kopf->addWidget(TVName, 1, 1);
    kopf->addWidget(TJg, 1, 2);
    kopf->addWidget(TVerein, 1, 3);
    SchalterNamenWechsel = benannt(new QPushButton(QStringLiteral("&wechseln")), "SchalterNamenWechsel");
    kopf->addWidget(SchalterNamenWechsel, 1, 4);
    haupt->addLayout(kopf);

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    GruppeMeldezeit = benannt(new QGroupBox(QStringLiteral(" &Meldezeit ")), "GruppeMeldezeit");
    EMZeit = feld<ui::Wertfeld>("EMZeit");
    (new QHBoxLayout(GruppeMeldezeit))->addWidget(EMZeit);
    links->addWidget(GruppeMeldezeit);

    GruppeStatus = benannt(new QGroupBox(QStringLiteral(" S&tatus ")), "GruppeStatus");
    auto* st = new QGridLayout(GruppeStatus);
    ComboStatus = benannt(new QComboBox, "ComboStatus");
    ComboStatus->setMaxVisibleItems(9);
    st->addWidget(ComboStatus, 0, 0, 1, 2);
    AbmeldungGanzeVeranstaltung = benannt(new QLabel, "AbmeldungGanzeVeranstaltung");
    SpinDisquStaffelschwimmer = benannt(new QSpinBox, "SpinDisquStaffelschwimmer");
    SpinDisquStaffelschwimmer->setRange(0, 4);
    st->addWidget(AbmeldungGanzeVeranstaltung, 1, 0);
    st->addWidget(SpinDisquStaffelschwimmer, 1, 1);
    CheckNachschwimmer = benannt(new QCheckBox(QStringLiteral(" Nachschwimmer")), "CheckNachschwimmer");
    CheckKeinePunkte = benannt(new QCheckBox(QStringLiteral(" keine Punkte")), "CheckKeinePunkte");
    CheckKeinMeldegeld = benannt(new QCheckBox(QStringLiteral(" kein Meldegeld")), "CheckKeinMeldegeld");
    st->addWidget(CheckNachschwimmer, 2, 0, 1, 2);
    st->addWidget(CheckKeinePunkte, 3, 0, 1, 2);
    st->addWidget(CheckKeinMeldegeld, 4, 0, 1, 2);
    MeldungLoeschen = benannt(new QPushButton(QStringLiteral("Meldung löschen")), "MeldungLoeschen");
    st->addWidget(MeldungLoeschen, 5, 0, 1, 2);
    auto* rl = new QHBoxLayout;
    for (const char* n : {"Label_RanglistenEndzeit_1", "Label_RanglistenEndzeit_2", "Label_RanglistenEndzeit_3"}) {
        static const QString texte[] = {QStringLiteral("Sonder-"), QStringLiteral("wertungs-"), QStringLiteral("Endzeit")};
        static int i = 0;
        rl->addWidget(benannt(new QLabel(texte[i++ % 3]), n));
    }
    RLZeit = feld<ui::Wertfeld>("RLZeit");
    rl->addWidget(RLZeit);
    st->addLayout(rl, 6, 0, 1, 2);
    links->addWidget(GruppeStatus);
    mitte->addLayout(links);

    GruppeZwischenzeit = benannt(new QGroupBox(QStringLiteral(" &Zwischenzeiten ")), "GruppeZwischenzeit");
    auto* scroll = benannt(new QScrollArea, "ScrollBox1");
    auto* innen = new QWidget;
    auto* zg = new QGridLayout(innen);
    for (int k = 0; k < 30; ++k) {
        TZeit[size_t(k)] = new QLabel(QString::number(k + 1) + QLatin1Char('.'));
        TZeit[size_t(k)]->setObjectName(QStringLiteral("TZeit") + QString::number(k + 1));
        ZZeit[size_t(k)] = new ui::Wertfeld;
        ZZeit[size_t(k)]->setObjectName(QStringLiteral("ZZeit") + QString::number(k + 1));
        ZZeit[size_t(k)]->setMaximumWidth(90);
        zg->addWidget(TZeit[size_t(k)], k, 0);
        zg->addWidget(ZZeit[size_t(k)], k, 1);
    }
    scroll->setWidget(innen);
    scroll->setWidgetResizable(true);
    auto* zl = new QVBoxLayout(GruppeZwischenzeit);
    auto* el = new QHBoxLayout;
    ZwischenzeitEinfuegen = benannt(new QToolButton, "ZwischenzeitEinfuegen");
    ZwischenzeitEinfuegen->setText(QStringLiteral("E"));
    ZwischenzeitEinfuegen->setToolTip(QStringLiteral("Zwischenzeit einfügen"));
    ZwischenzeitEinfuegen->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
    ZwischenzeitLoeschen = benannt(new QToolButton, "ZwischenzeitLoeschen");
    ZwischenzeitLoeschen->setText(QStringLiteral("L"));
    ZwischenzeitLoeschen->setToolTip(QStringLiteral("Zwischenzeit löschen"));
    ZwischenzeitLoeschen->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    for (QToolButton* b : {ZwischenzeitEinfuegen, ZwischenzeitLoeschen}) {
        // Speed buttons: the split field being edited keeps the focus.
        b->setFocusPolicy(Qt::NoFocus);
        el->addWidget(b);
    }
    el->addStretch();
    zl->addLayout(el);
    zl->addWidget(scroll);
    mitte->addWidget(GruppeZwischenzeit);

    auto* rechts = new QVBoxLayout;
    GruppeEndzeit = benannt(new QGroupBox(QStringLiteral(" &Endzeit ")), "GruppeEndzeit");
    auto* eg = new QGridLayout(GruppeEndzeit);
    EZeit = feld<ui::Wertfeld>("EZeit", 110);
    TZE = benannt(new QLabel(QStringLiteral("ZE")), "TZE");
    ZE = feld<ui::Wertfeld>("ZE", 30);
    ui::deklariereFeld(ZE, ui::Feldart::Ganzzahl, QStringLiteral("0;1;_"));
    TRekord = benannt(new QLabel(QStringLiteral("Rekord(e):")), "TRekord");
    Rekord = feld("Rekord", 50);
    Rekord->setMaxLength(4);
    weitereRekorde = feld("weitereRekorde", 200);
    weitereRekorde->setMaxLength(70);
    TRekordSt = benannt(new QLabel(QStringLiteral("Startschw.:")), "TRekordSt");
    RekordStartschwimmer = feld("RekordStartschwimmer", 50);
    RekordStartschwimmer->setMaxLength(4);
    weitereRekordeStartschwimmer = feld("weitereRekordeStartschwimmer", 200);
    weitereRekordeStartschwimmer->setMaxLength(70);
    eg->addWidget(EZeit, 0, 0);
    eg->addWidget(TZE, 0, 1);
    eg->addWidget(ZE, 0, 2);
    eg->addWidget(TRekord, 1, 0);
    eg->addWidget(Rekord, 1, 1);
    eg->addWidget(weitereRekorde, 1, 2);
    eg->addWidget(TRekordSt, 2, 0);
    eg->addWidget(RekordStartschwimmer, 2, 1);
    eg->addWidget(weitereRekordeStartschwimmer, 2, 2);
    rechts->addWidget(GruppeEndzeit);
    SchalterErgebnisse = benannt(new QPushButton(QStringLiteral("Erge&bnisse")), "SchalterErgebnisse");
    SchalterStaffel = benannt(new QPushButton(QStringLiteral("Sta&ffelteilnehmer")), "SchalterStaffel");
    SchalterDiagnose = benannt(new QPushButton(QStringLiteral("&Diagnose")), "SchalterDiagnose");
    SchalterDiagnose->setEnabled(false);
    rechts->addWidget(SchalterErgebnisse);
    rechts->addWidget(SchalterStaffel);
    rechts->addWidget(SchalterDiagnose);
    GruppeSondertext = benannt(new QGroupBox(QStringLiteral(" Disqualifikations- / &Sondertext ")), "GruppeSondertext");
    ESondertext = benannt(new QPlainTextEdit, "ESondertext");
    ESondertext->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* sg = new QVBoxLayout(GruppeSondertext);
    sg->addWidget(ESondertext);
    auto* sl2 = new QHBoxLayout;
    LabelESC = benannt(new QLabel(QStringLiteral(" ESC: Standard-Formulierungen ")), "LabelESC");
    LabelUeberschreiben = benannt(new QLabel(QStringLiteral(" Einfüge-Modus [einfg] ")), "LabelUeberschreiben");
    for (QLabel* l : {LabelESC, LabelUeberschreiben}) {
        l->hide();
        sl2->addWidget(l);
    }
    sg->addLayout(sl2);
    rechts->addWidget(GruppeSondertext);
    mitte->addLayout(rechts);
    haupt->addLayout(mitte);

    auto* speichern = benannt(new QGroupBox(QStringLiteral(" speichern ")), "GruppeOK");
    auto* sl = new QHBoxLayout(speichern);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK")), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch")), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe")), "HelpBtn");
    SchalterOK->setAutoDefault(false);
    sl->addWidget(SchalterOK);
    sl->addWidget(SchalterAbbruch);
    sl->addWidget(HelpBtn);
    haupt->addWidget(speichern);

    ESondertext->installEventFilter(this);
    // Enter moves on like Tab; the time fields' leave steps (installed after, so run
    // before) have taken or refused the text by then.
    for (ui::Wertfeld* e : zeitfelder()) e->installEventFilter(this);
    ZE->installEventFilter(this);
    // A time field is edited in its own form (digits, a lap "+", or an amount): the
    // shared field steps enter and leave it however it is reached.
    // Times are in the hours form in open-water meets; the kind of the entry, final and
    // ranking time follows the event (inWidgets).
    for (ui::Wertfeld* e : zeitfelder()) {
        ui::mitFeldschritten(e, [this, e] { betreteFeld(e); }, [this, e] { return verlasseFeld(e); });
        ui::deklariereZeitfeld(e, [this] { return k_ && k_->freiwasser() ? Zeitform::Stunden : Zeitform::Minuten; });
    }
    for (QLineEdit* e : {Rekord, weitereRekorde, RekordStartschwimmer, weitereRekordeStartschwimmer}) {
        ui::deklariereFeld(e, ui::Textart::Text);
        e->installEventFilter(this);
    }
    ui::deklariereFeld(SpinDisquStaffelschwimmer);
    ui::deklariereFeld(ESondertext);
    // The special text: its labels show while it is entered; entered by a click or Tab
    // while the template is open, the cursor goes to the first place to fill, not where
    // the click landed. Left, a text without status "disqualifiziert" asks whether it is one.
    ui::mitTextschritten(
        ESondertext,
        [this](Qt::FocusReason grund) {
            // No entry loaded (or the dialog going): nothing to show.
            if (!k_) return;
            if (grund == Qt::MouseFocusReason || grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason)
                QTimer::singleShot(0, ESondertext, [this] { zurErstenFreienStelle(); });
            ueberschreiben_ = false;
            LabelUeberschreiben->setText(QStringLiteral(" Einfüge-Modus [einfg] "));
            LabelESC->show();
            LabelUeberschreiben->show();
        },
        [this] {
            if (!k_) return;
            LabelESC->hide();
            LabelUeberschreiben->hide();
            if (!ausWidgets()) return;
            const int vorher = k_->werte.status;
            k_->sondertextVerlassen();
            if (k_->werte.status != vorher) inWidgets();
        });

    // What a status or the focus shows and hides keeps its room: nothing moves and the
    // dialog does not grow while a disqualification is entered.
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString n = w->objectName();
        if (w == RLZeit || w == SpinDisquStaffelschwimmer || w == AbmeldungGanzeVeranstaltung || w == LabelESC ||
            w == LabelUeberschreiben || w == TRekordSt || w == RekordStartschwimmer || w == weitereRekordeStartschwimmer ||
            n.startsWith(QLatin1String("Label_RanglistenEndzeit_"))) {
            QSizePolicy p = w->sizePolicy();
            p.setRetainSizeWhenHidden(true);
            w->setSizePolicy(p);
        }
    }

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* neu) { endzeitgruppeVerlassen(alt, neu); });
    connect(SchalterOK, &QPushButton::clicked, this, &TKorrekturMeldung::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &TKorrekturMeldung::SchalterAbbruchClick);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Korrektur_der_Meldung")); });
    connect(ComboStatus, qOverload<int>(&QComboBox::activated), this, &TKorrekturMeldung::ComboStatusChange);
    connect(MeldungLoeschen, &QPushButton::clicked, this, [this] {
        if (!ausWidgets()) return;
        k_->meldungLoeschen();
        inWidgets();
    });
    connect(SchalterStaffel, &QPushButton::clicked, this, &TKorrekturMeldung::SchalterStaffelClick);
    connect(SchalterNamenWechsel, &QPushButton::clicked, this, &TKorrekturMeldung::SchalterNamenWechselClick);
    connect(SchalterDiagnose, &QPushButton::clicked, this, &TKorrekturMeldung::SchalterDiagnoseClick);
    connect(ZwischenzeitEinfuegen, &QToolButton::clicked, this, [this] { ZwischenzeitEinfuegenClick(ZwischenzeitEinfuegen); });
    connect(ZwischenzeitLoeschen, &QToolButton::clicked, this, [this] { ZwischenzeitEinfuegenClick(ZwischenzeitLoeschen); });
    connect(ESondertext, &QPlainTextEdit::textChanged, this, &TKorrekturMeldung::begrenzeMemo);
    connect(SchalterErgebnisse, &QPushButton::clicked, this, [this] {
        if (!ergebnisKorrektur() || !ausWidgets()) return;
        if (ergebnisKorrektur()(k_->satz().Wertung)) k_->setzeGeaendert();
    });
    auto geaendert = [this] {
        if (!laedt_ && k_) k_->setzeGeaendert();
    };
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{EMZeit, EZeit, ZE, RLZeit, Rekord, weitereRekorde, RekordStartschwimmer,
                                                          weitereRekordeStartschwimmer})
        connect(e, &QLineEdit::textEdited, this, geaendert);
    for (QLineEdit* e : ZZeit) connect(e, &QLineEdit::textEdited, this, geaendert);
    connect(ESondertext, &QPlainTextEdit::textChanged, this, geaendert);
    for (QCheckBox* c : {CheckNachschwimmer, CheckKeinePunkte, CheckKeinMeldegeld}) connect(c, &QCheckBox::clicked, this, geaendert);
}

TKorrekturMeldung::~TKorrekturMeldung() {
    // The fields go after this object: their visits end here, so losing the focus as
    // they go runs no step on the entry that is gone by then.
    for (ui::Wertfeld* e : zeitfelder()) ui::brichFeldAb(e);
    // The fields going take the focus with them: no group is left then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    k_.reset();
}

QList<ui::Wertfeld*> TKorrekturMeldung::zeitfelder() const {
    QList<ui::Wertfeld*> l{EMZeit, EZeit, RLZeit};
    for (ui::Wertfeld* e : ZZeit) l << e;
    return l;
}

void TKorrekturMeldung::zurErstenFreienStelle() {
    const auto [stelle, laenge] = ersteFreieStelleImSondertext(ESondertext->toPlainText());
    if (stelle < 0) return;
    QTextCursor c = ESondertext->textCursor();
    c.setPosition(stelle);
    c.setPosition(stelle + laenge, QTextCursor::KeepAnchor);
    ESondertext->setTextCursor(c);
}

void TKorrekturMeldung::Scalieren() {
    ui::Scalieren(this);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) ui::LoadButtonGlyph(b);
    // Labels whose text changes take the room of their longest text from the start.
    const auto breitester = [](QLabel* l, std::initializer_list<QString> texte) {
        int b = 0;
        for (const QString& t : texte) b = std::max(b, l->fontMetrics().horizontalAdvance(t));
        l->setMinimumWidth(b + 2 * l->margin() + 4);
    };
    breitester(AbmeldungGanzeVeranstaltung, {QStringLiteral(" für die ganze Veranstaltung "), QStringLiteral(" wegen Staffelschwimmer Nr. ")});
    breitester(LabelUeberschreiben, {QStringLiteral(" Einfüge-Modus [einfg] "), QStringLiteral(" Überschreib-Modus [einfg] ")});
}

bool TKorrekturMeldung::zeige(const KorrekturRahmen& rahmen, const QString& titel, const QString& vorgetippt) {
    setWindowTitle(titel);
    k_ = std::make_unique<Meldungskorrektur>(meet_, rahmen);
    staffel_ = rahmen.anzahlStaffelschwimmer > 0;
    k_->lade();
    inWidgets();
    vorgetippt_ = vorgetippt;
    // The field has the focus as the dialog appears, before the first key comes;
    // keys typed ahead are in it before the window system shows the dialog.
    setzeFokus(k_->fokus());
    vorgetippt_.clear();
    // Showing the dialog may have moved the focus; a field that kept it keeps what was typed.
    QTimer::singleShot(0, this, [this] {
        const QString name = k_ ? k_->fokus() : QString();
        if (!name.isEmpty() && focusWidget() != findChild<QWidget*>(name)) setzeFokus(name);
    });
    const bool ok = exec() == QDialog::Accepted;
    vorgetippt_.clear();
    return ok;
}

void TKorrekturMeldung::inWidgets() {
    laedt_ = true;
    // The texts are set anew: a visit still open (the dialog ended without leaving the
    // field) ends without its leave step.
    for (ui::Wertfeld* e : zeitfelder()) ui::brichFeldAb(e);
    // An event scored by a number holds decimal results where other events hold times.
    for (ui::Wertfeld* e : {EMZeit, EZeit, RLZeit})
        ui::merkeFeldart(e, meet_.puffer().wk.EndzeitIstDezimal ? ui::Feldart::Ergebnis : ui::Feldart::Zeit);
    const KorrekturWerte& w = k_->werte;
    TFName->setText(w.fname);
    TVName->setText(w.vname);
    // A relay has no year of birth; its stored year only ties it to a category.
    TJg->setText(staffel_ ? QString() : w.jg);
    TVerein->setText(w.verein);
    const int lang = k_->freiwasser() ? 11 : 8;
    for (QLineEdit* e : {EMZeit, EZeit, RLZeit}) {
        e->setMaxLength(lang);
        zeigtGanz(e, lang == 11 ? QStringLiteral(" 0:00:00,00") : QStringLiteral(" 0:00,00"));
    }
    for (ui::Wertfeld* e : ZZeit) zeigtGanz(e, QStringLiteral(" 0:00,00"));
    EMZeit->setText(w.emZeit);
    EZeit->setText(w.eZeit);
    RLZeit->setText(w.rlZeit);
    ZE->setText(w.ze);
    for (int k = 0; k < 30; ++k) ZZeit[size_t(k)]->setText(w.zzeit[size_t(k)]);
    Rekord->setText(w.rekord);
    weitereRekorde->setText(w.weitereRekorde);
    RekordStartschwimmer->setText(w.rekordSt);
    weitereRekordeStartschwimmer->setText(w.weitereRekordeSt);
    ESondertext->setPlainText(w.sondertext.join(u'\n'));
    CheckNachschwimmer->setChecked(w.nachschwimmer);
    CheckKeinePunkte->setChecked(w.keinePunkte);
    CheckKeinMeldegeld->setChecked(w.keinMeldegeld);
    SpinDisquStaffelschwimmer->setMaximum(std::max(4, w.disquMax));
    SpinDisquStaffelschwimmer->setValue(w.disquSchwimmer);
    AbmeldungGanzeVeranstaltung->setText(w.abmeldungText);
    if (ComboStatus->count() == 0) ComboStatus->addItems(korrekturStatusListe(k_->freiwasser()));
    ComboStatus->setCurrentIndex(w.status);

    for (QWidget* c : findChildren<QWidget*>()) {
        const QString n = c->objectName();
        if (n.isEmpty() || n == QLatin1String("SchalterDiagnose") || n.startsWith(QLatin1String("Zwischenzeit")) ||
            n.startsWith(QLatin1String("Label")))
            continue;
        if (n.startsWith(QLatin1String("TZeit"))) {
            c->setEnabled(k_->aktiv(QStringLiteral("ZZeit") + n.mid(5)));
            continue;
        }
        c->setEnabled(k_->aktiv(n));
    }
    for (QWidget* c : {static_cast<QWidget*>(RLZeit), static_cast<QWidget*>(SpinDisquStaffelschwimmer),
                       static_cast<QWidget*>(AbmeldungGanzeVeranstaltung), static_cast<QWidget*>(TRekordSt),
                       static_cast<QWidget*>(RekordStartschwimmer), static_cast<QWidget*>(weitereRekordeStartschwimmer)})
        c->setVisible(k_->sichtbar(c->objectName()));
    for (const char* n : {"Label_RanglistenEndzeit_1", "Label_RanglistenEndzeit_2", "Label_RanglistenEndzeit_3"})
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(n))) l->setVisible(k_->sichtbar(QStringLiteral("RLZeit")));
    // The split shift and the lap diagnosis come with their dialogs.
    const bool verschieben = k_->einfuegenLoeschenAktiv() && static_cast<bool>(zwischenzeitenFrage());
    ZwischenzeitEinfuegen->setEnabled(verschieben);
    ZwischenzeitLoeschen->setEnabled(verschieben);
    SchalterDiagnose->setEnabled(static_cast<bool>(lapDiagnose()));
    laedt_ = false;
}

bool TKorrekturMeldung::ausWidgets() {
    // A field still being edited is taken as it is left, also while the dialog is not
    // the active window (focus moved there brings no FocusOut); a text of a wrong form
    // is taken nowhere.
    std::array<QString, 30> zz;
    for (int k = 0; k < 30; ++k) {
        const auto z = ZZeit[size_t(k)]->wert();
        if (!z) return false;
        zz[size_t(k)] = *z;
    }
    const auto em = EMZeit->wert(), e = EZeit->wert(), rl = RLZeit->wert(), ze = ZE->wert();
    if (!em || !e || !rl || !ze) return false;
    KorrekturWerte& w = k_->werte;
    w.emZeit = *em;
    w.eZeit = *e;
    w.rlZeit = *rl;
    w.ze = *ze;
    w.zzeit = zz;
    for (QLineEdit* f : {Rekord, weitereRekorde, RekordStartschwimmer, weitereRekordeStartschwimmer})
        if (!vermerkGenommen(f)) return false;
    w.rekord = Rekord->text();
    w.weitereRekorde = weitereRekorde->text();
    w.rekordSt = RekordStartschwimmer->text();
    w.weitereRekordeSt = weitereRekordeStartschwimmer->text();
    const QString text = ESondertext->toPlainText();
    w.sondertext = text.isEmpty() ? QStringList{} : text.split(u'\n');
    w.nachschwimmer = CheckNachschwimmer->isChecked();
    w.keinePunkte = CheckKeinePunkte->isChecked();
    w.keinMeldegeld = CheckKeinMeldegeld->isChecked();
    w.disquSchwimmer = SpinDisquStaffelschwimmer->value();
    return true;
}

bool TKorrekturMeldung::vermerkGenommen(QLineEdit* f) {
    // Only a mark the user changed is a typed one: a record list's code as the sort
    // stored it ("1", "*") stays as it is.
    const KorrekturWerte& g = k_->geladen();
    const QString& alt = f == Rekord ? g.rekord : f == weitereRekorde ? g.weitereRekorde
                         : f == RekordStartschwimmer ? g.rekordSt : g.weitereRekordeSt;
    if (TrimBlanks(f->text()) == TrimBlanks(alt) || istRekordvermerk(f->text())) return true;
    return ui::weiseZurueck(f, keinRekordvermerk(f->text()));
}

bool TKorrekturMeldung::endzeitgruppeVerlassen(QWidget* alt, QWidget* neu) {
    if (!k_ || laedt_ || rekordpruefung_ || !alt || !neu || neu->window() != this) return true;
    if (!GruppeEndzeit->isAncestorOf(alt) || GruppeEndzeit->isAncestorOf(neu)) return true;
    // OK checks the marks itself; Abbruch keeps nothing of them.
    if (neu == SchalterOK || neu == SchalterAbbruch || neu == HelpBtn) return true;
    const QScopedValueRollback<bool> laeuft(rekordpruefung_, true);
    KorrekturWerte& w = k_->werte;
    w.rekord = Rekord->text();
    w.weitereRekorde = weitereRekorde->text();
    w.rekordSt = RekordStartschwimmer->text();
    w.weitereRekordeSt = weitereRekordeStartschwimmer->text();
    if (k_->pruefeRekordfelder()) return true;
    setzeFokus(k_->fokus());
    return false;
}

bool TKorrekturMeldung::focusNextPrevChild(bool next) {
    // Tab out of the final-time group; an active window also tells it by focusChanged.
    QWidget* alt = focusWidget();
    const bool r = QDialog::focusNextPrevChild(next);
    endzeitgruppeVerlassen(alt, focusWidget());
    return r;
}

void TKorrekturMeldung::setzeFokus(const QString& name) {
    if (name.isEmpty()) return;
    auto* w = findChild<QWidget*>(name);
    if (!w || !w->isEnabled()) return;
    // Also where the dialog is hidden or not yet activated (no focus events now, maybe
    // never): the field before is left and this one entered, so keys find its mask.
    if (auto* alt = qobject_cast<QLineEdit*>(focusWidget()); alt && alt != w) ui::verlasseFeld(alt);
    ui::betreteFeld(w);
    if (auto* feld = qobject_cast<QLineEdit*>(w)) tippeVorgetippte(feld);
}

bool TKorrekturMeldung::betreteFeld(QLineEdit* feld) {
    if (!k_) return false;
    const Zeitinfo z = zeitinfo(feld);
    if (!z.zeit) return false;
    letztesSplitfeld_ = z.feld.art == Zeitfeldart::Zwischenzeit ? feld : nullptr;
    // Already in editing form (back from a message or another window): what has
    // been typed stays.
    if (!feld->inputMask().isEmpty()) return false;
    zeigeZeitbearbeitung(feld, betreteZeitfeld(z.feld, feld->text()));
    return true;
}

void TKorrekturMeldung::tippeVorgetippte(QLineEdit* feld) {
    if (vorgetippt_.isEmpty()) return;
    // Typed digits replace what entering selected, in the order typed.
    for (const QChar z : std::exchange(vorgetippt_, QString())) {
        QKeyEvent taste(QEvent::KeyPress, z.isDigit() ? Qt::Key_0 + (z.unicode() - u'0') : 0, Qt::NoModifier, QString(z));
        QApplication::sendEvent(feld, &taste);
    }
}

void TKorrekturMeldung::ComboStatusChange(int index) {
    // The status shown chosen again changes nothing, not even a field being typed in.
    if (index == k_->werte.status) return;
    if (!ausWidgets()) {
        // A field refused its text: the status waits until it is corrected.
        const QSignalBlocker still(ComboStatus);
        ComboStatus->setCurrentIndex(k_->werte.status);
        return;
    }
    // A damaged work copy of the legs is named; the status stays as it was.
    try {
        k_->waehleStatus(index);
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
    inWidgets();
    setzeFokus(k_->fokus() == QLatin1String("SpinDisquStaffelschwimmer") ? k_->fokus() : QString());
}

void TKorrekturMeldung::SchalterOKClick() {
    // A time its field refuses keeps the focus there; nothing is taken.
    // The special text is left too (OK by its access key leaves the focus in it).
    ui::verlasseFeld(ESondertext);
    if (!ausWidgets()) return;
    // A leg, person or template beyond its file is named; the dialog stays open.
    bool gut = false;
    try {
        gut = k_->ok();
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
    if (gut) {
        accept();
        return;
    }
    if (k_->hinweisStufe() > 0) {
        QPalette p = EZeit->palette();
        p.setColor(QPalette::Base, GetHintColor(k_->hinweisStufe()));
        EZeit->setPalette(p);
    }
    setzeFokus(k_->fokus());
}

void TKorrekturMeldung::SchalterAbbruchClick() {
    // Nothing is taken: whether anything was changed is known from the typing.
    if (k_ && !k_->abbrechen()) return;
    QDialog::reject();
}

TKorrekturMeldung::Zeitinfo TKorrekturMeldung::zeitinfo(QLineEdit* e) const {
    Zeitinfo z;
    z.feld.freiwasser = k_->freiwasser();
    z.feld.dezimal = meet_.puffer().wk.EndzeitIstDezimal;
    if (e == EMZeit) {
        z.zeit = true;
        z.feld.art = Zeitfeldart::Meldezeit;
    } else if (e == RLZeit) {
        z.zeit = true;
        z.feld.art = Zeitfeldart::Sonderwertung;
    } else if (e == EZeit) {
        z.zeit = true;
        z.feld.art = Zeitfeldart::Endzeit;
        const int n = meet_.puffer().wk.Zwischenzeiten;
        if (GruppeZwischenzeit->isEnabled())
            z.feld.vorgaenger = n > 0 && n <= 30 ? ZZeit[size_t(n - 1)]->angezeigt() : QStringLiteral(" 0:00,00");
    } else {
        for (int k = 0; k < 30; ++k) {
            if (ZZeit[size_t(k)] != e) continue;
            z.zeit = true;
            z.feld.art = Zeitfeldart::Zwischenzeit;
            if (k > 0) z.feld.vorgaenger = ZZeit[size_t(k - 1)]->angezeigt();
        }
    }
    return z;
}

bool TKorrekturMeldung::eventFilter(QObject* obj, QEvent* e) {
    if (obj == ESondertext && k_) {
        if (e->type() == QEvent::KeyPress) return sondertextTaste(static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::ShortcutOverride) {
            // Escape and the function keys belong to the phrases while the memo has the focus.
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape || (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12)) e->accept();
        }
        return QDialog::eventFilter(obj, e);
    }
    auto* feld = qobject_cast<QLineEdit*>(obj);
    if (feld && k_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const auto nutzbar = [](QWidget* w) { return w->isVisible() && w->isEnabled(); };
            if (feld == Rekord || feld == RekordStartschwimmer || feld == weitereRekorde || feld == weitereRekordeStartschwimmer) {
                // Digits that came on after the last time field are refused here, seen.
                if (!vermerkGenommen(feld)) return true;
                QLineEdit* weiter = feld == Rekord ? weitereRekorde : feld == RekordStartschwimmer ? weitereRekordeStartschwimmer : nullptr;
                QWidget* ziel = weiter && nutzbar(weiter) ? static_cast<QWidget*>(weiter)
                                : nutzbar(SchalterStaffel) ? static_cast<QWidget*>(SchalterStaffel)
                                                           : static_cast<QWidget*>(ESondertext);
                // Enter out of the final-time group leaves it, also in a window not active.
                if (!endzeitgruppeVerlassen(feld, ziel)) return true;
                ui::betreteFeld(ziel);
                return true;
            }
            if (feld == ZE) {
                if (Rekord->isVisible() && Rekord->isEnabled()) ui::betreteFeld(Rekord);
            } else {
                focusNextPrevChild(!(k->modifiers() & Qt::ShiftModifier));
            }
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

void TKorrekturMeldung::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    // Enter on a push button presses that button: OK too, which is no default button
    // and has the focus as the dialog opens from the entry side; never another one the
    // dialog took as its default.
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier)) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled() && b->isVisible()) {
            b->click();
            e->accept();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

bool TKorrekturMeldung::verlasseFeld(QLineEdit* feld) {
    if (!k_) return true;
    const Zeitinfo z = zeitinfo(feld);
    feld->setPalette(QPalette());
    // A field not in editing form was never entered (or is already left): nothing to take.
    if (feld->inputMask().isEmpty()) return true;
    if (z.feld.dezimal && z.feld.art != Zeitfeldart::Zwischenzeit) {
        ui::EndAmountEdit(feld);
        return true;
    }
    const QString eingabe = ui::nimmZiffern(feld);
    QString text;
    const bool gueltig = verlasseZeitfeld(z.feld, eingabe, text);
    feld->setText(text);
    return gueltig;
}

void TKorrekturMeldung::SchalterNamenWechselClick() {
    if (!ausWidgets()) return;
    const QString alterVerein = TVerein->text();
    ProgramContext& ctx = meet_.ctx();
    const bool pflege = ctx.Datenstammpflege;
    if (!auswahlAktiver) {
        auswahlAktiver = new TAuswahlAktiver(meet_, this);
        auswahlAktiver->Scalieren();
    }
    bool gewaehlt = false;
    try {
        for (;;) {
            meet_.puffer().name = meet_.namenDatei().read(k_->nameNr());
            ctx.Datenstammpflege = false;
            auswahlAktiver->hide();
            auswahlAktiver->AuswahlPerDoppelklick = true;
            const bool ok = auswahlAktiver->exec() == QDialog::Accepted;
            auswahlAktiver->AuswahlPerDoppelklick = false;
            if (!ok) break;
            if (k_->pruefeNamenswahl(meet_.puffer().name.SatzNr)) {
                gewaehlt = true;
                break;
            }
        }
        ctx.Datenstammpflege = pflege;
        k_->uebernimmNamen(gewaehlt ? int(meet_.puffer().name.SatzNr) : k_->nameNr(), gewaehlt, alterVerein);
    } catch (const MeetIoError& f) {
        ctx.Datenstammpflege = pflege;
        zeigeFehler(f.meldung());
    }
    inWidgets();
    setzeFokus(k_->fokus());
}

void TKorrekturMeldung::SchalterStaffelClick() {
    if (!ausWidgets()) return;
    try {
        if (!k_->staffelVorbereiten()) {
            inWidgets();
            setzeFokus(k_->fokus());
            return;
        }
        TStaffelteilnehmer4Dlg d(meet_, k_->staffelKopf(), this);
        d.Aufbau();
        d.Scalieren();
        if (d.exec() == QDialog::Accepted) k_->staffelUebernehmen(d.modell().staffelEndzeit(), d.modell().gewaehlteWertung());
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
    inWidgets();
    setzeFokus(QStringLiteral("SchalterOK"));
}

void TKorrekturMeldung::SchalterDiagnoseClick() {
    if (!lapDiagnose() || !ausWidgets()) return;
    try {
        DiagnoseGitter g = k_->diagnose();
        if (lapDiagnose()(g)) k_->diagnoseZurueck(g);
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
    inWidgets();
}

void TKorrekturMeldung::ZwischenzeitEinfuegenClick(QToolButton* sender) {
    if (!zwischenzeitenFrage()) return;
    int k0 = 0;
    for (int k = 0; k < 30; ++k)
        if (ZZeit[size_t(k)] == focusWidget() || (!focusWidget() && ZZeit[size_t(k)] == letztesSplitfeld_)) k0 = k + 1;
    // The split being edited is left first, so it is formatted.
    if (QWidget* f = focusWidget()) f->clearFocus();
    if (!ausWidgets()) return;
    const char version = sender == ZwischenzeitEinfuegen ? 'E' : 'L';
    const auto wahl = zwischenzeitenFrage()(version, meet_.puffer().wk.Zwischenzeiten, k0 > 0 ? k0 : 1);
    if (!wahl) return;
    k_->verschiebe(version, wahl->k, wahl->inclEndzeit);
    inWidgets();
    setzeFokus(k_->fokus());
}

void TKorrekturMeldung::FloskelEinsetzen(const QString& zeile) {
    if (ZeigeMeldung(QStringLiteral("Ein eventuell bestehender\nDisqualifikations- / Sondertext\nwird (teilweise) "
                                    "überschrieben !\n\nMöchten Sie fortfahren ?"),
                     2, 1, skJa, skNein, 0, 0, 'C', 2, mrJa, false) != mrJa)
        return;
    TDisqu_Eintraege d(this);
    d.Uebergabe = TrimBlanks(zeile.mid(2));
    if (!d.Aufbau()) return;
    d.Scalieren();
    if (d.exec() != QDialog::Accepted || !ausWidgets()) return;
    k_->setzeFloskel(d.Uebergabe, d.Bekanntgabe.left(10));
    inWidgets();
    QTextCursor c = ESondertext->textCursor();
    c.movePosition(QTextCursor::Start);
    ESondertext->setTextCursor(c);
}

void TKorrekturMeldung::begrenzeMemo() {
    const QString text = ESondertext->toPlainText();
    const QStringList zeilen = text.split(u'\n');
    const QStringList begrenzt = begrenzeSondertext(zeilen);
    if (begrenzt == zeilen) return;
    const int pos = ESondertext->textCursor().position();
    const QSignalBlocker b(ESondertext);
    ESondertext->setPlainText(begrenzt.join(u'\n'));
    QTextCursor c = ESondertext->textCursor();
    c.setPosition(std::min<int>(pos, int(ESondertext->toPlainText().size())));
    ESondertext->setTextCursor(c);
    if (!laedt_ && k_) k_->setzeGeaendert();
}

bool TKorrekturMeldung::sondertextTaste(QKeyEvent* k) {
    const auto mod = k->modifiers();
    if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12) {
        const int gruppe = ((mod & Qt::ShiftModifier) ? 1 : 0) + ((mod & Qt::ControlModifier) ? 2 : 0) +
                           ((mod & Qt::AltModifier) ? 4 : 0);
        try {
            if (const auto zeile = floskelFuerTaste(floskelDatei(meet_.ctx()), gruppe, k->key() - Qt::Key_F1 + 1))
                FloskelEinsetzen(*zeile);
            // F1 without a phrase of its own is the help key here too.
            else if (k->key() == Qt::Key_F1 && gruppe == 0)
                HelpBtn->click();
        } catch (const MeetIoError& f) {
            zeigeFehler(f.meldung());
        }
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        TFormulierungen d(meet_.ctx(), nullptr, this);
        d.Scalieren();
        if (d.exec() == QDialog::Accepted && !d.Uebergabe.isEmpty()) FloskelEinsetzen(d.Uebergabe);
        return true;
    }
    if (k->key() == Qt::Key_Insert && !(mod & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        ueberschreiben_ = !ueberschreiben_;
        LabelUeberschreiben->setText(ueberschreiben_ ? QStringLiteral(" Überschreib-Modus [einfg] ")
                                                     : QStringLiteral(" Einfüge-Modus [einfg] "));
        return true;
    }
    if (ueberschreiben_ && !k->text().isEmpty()) {
        const QChar c = k->text().at(0);
        // Overwrite: control characters (Backspace, Enter) do nothing; a character
        // replaces the one after the caret, a line break there pulls the next line up.
        if (c.unicode() <= 31) return true;
        QTextCursor t = ESondertext->textCursor();
        if (!t.hasSelection() && !t.atEnd()) {
            t.deleteChar();
            ESondertext->setTextCursor(t);
        }
    }
    return false;
}

} // namespace wellar
