#include "tstaffelteilnehmer4dlg.h"

#include "zeitfeldbearbeitung.h"
#include "wertungsgruppen.h"
#include "zeitfelder.h"

#include "people/tnamendlg.h"

#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "personen.h"
#include "scaling.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace wellar {

namespace {

template <typename W>
W* benannt(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

void markiere(QLabel* l, bool rot) {
    l->setAutoFillBackground(rot);
    l->setStyleSheet(rot ? QStringLiteral("color: white; background: red;") : QStringLiteral("color: red;"));
}

} // namespace

TStaffelteilnehmer4Dlg::TStaffelteilnehmer4Dlg(Meet& meet, const StaffelKopf& kopf, QWidget* parent)
    : QDialog(parent), meet_(meet), modell_(meet, kopf) {
    setWindowTitle(QStringLiteral("Staffel-Daten"));
    // No system menu: the dialog ends only by OK or Abbruch.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* haupt = new QVBoxLayout(this);
    LabelWkTitel = benannt(new QLabel, QStringLiteral("LabelWkTitel"));
    LabelWkTitel->setAlignment(Qt::AlignCenter);
    LabelWkTitel->setStyleSheet(QStringLiteral("color: white; background: blue;"));
    haupt->addWidget(LabelWkTitel);

    auto* angaben = benannt(new QGroupBox(QStringLiteral(" Staffelangaben ")), QStringLiteral("GruppeStaffelangaben"));
    auto* ag = new QGridLayout(angaben);
    Staffeltitel = benannt(new QLabel, QStringLiteral("Staffeltitel"));
    Staffelverein = benannt(new QLabel, QStringLiteral("Staffelverein"));
    Endzeit = benannt(new QLabel, QStringLiteral("Endzeit"));
    Alter = benannt(new QLabel(QStringLiteral("0 Jahre")), QStringLiteral("Alter"));
    ag->addWidget(Staffeltitel, 0, 0);
    ag->addWidget(Staffelverein, 0, 1);
    ag->addWidget(new QLabel(QStringLiteral("Endzeit: ")), 1, 0);
    ag->addWidget(Endzeit, 1, 1);
    ag->addWidget(new QLabel(QStringLiteral("Gesamt-Alter: ")), 2, 0);
    ag->addWidget(Alter, 2, 1);
    PanelWertungsgruppe = benannt(new QFrame, QStringLiteral("PanelWertungsgruppe"));
    PanelWertungsgruppe->setAutoFillBackground(true);
    auto* pw = new QHBoxLayout(PanelWertungsgruppe);
    pw->addWidget(new QLabel(QStringLiteral("Wertungsgruppe")));
    ComboWertungen = benannt(new QComboBox, QStringLiteral("ComboWertungen"));
    pw->addWidget(ComboWertungen);
    Wertungsfehler = benannt(new QLabel(QStringLiteral("! ! !    fehlt    ! ! !")), QStringLiteral("Wertungsfehler"));
    Wertungsfehler->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    Wertungsfehler->hide();
    pw->addWidget(Wertungsfehler);
    ag->addWidget(PanelWertungsgruppe, 0, 2, 3, 1);
    haupt->addWidget(angaben);

    auto* mitte = new QHBoxLayout;
    PanelUmfang = benannt(new QFrame, QStringLiteral("PanelUmfang"));
    auto* pu = new QVBoxLayout(PanelUmfang);
    RadioNamenZeiten = benannt(new QRadioButton(QStringLiteral(" Na&men- && Zeiten-Eingabe")), QStringLiteral("RadioNamenZeiten"));
    RadioNurNamen = benannt(new QRadioButton(QStringLiteral(" nur &Namen-Eingabe")), QStringLiteral("RadioNurNamen"));
    RadioNurZeiten = benannt(new QRadioButton(QStringLiteral(" nur Z&eiten-Eingabe")), QStringLiteral("RadioNurZeiten"));
    RadioNamenZeiten->setChecked(true);
    for (QRadioButton* r : {RadioNamenZeiten, RadioNurNamen, RadioNurZeiten}) pu->addWidget(r);
    mitte->addWidget(PanelUmfang);
    auto* rechts = new QVBoxLayout;
    CheckPassendeJahrgaenge = benannt(new QCheckBox(QStringLiteral(" nur Aktive mit\n passenden Jahrgängen ")),
                                      QStringLiteral("CheckPassendeJahrgaenge"));
    SchalterNeu = benannt(new QPushButton(QStringLiteral("ne&uer Name")), QStringLiteral("SchalterNeu"));
    rechts->addWidget(CheckPassendeJahrgaenge);
    rechts->addWidget(SchalterNeu);
    mitte->addLayout(rechts);
    haupt->addLayout(mitte);

    LabelSGVerein = benannt(new QLabel(QStringLiteral("Für Aktive anderer SG-Vereine das gemeinsame Archiv aktualisieren !")),
                            QStringLiteral("LabelSGVerein"));
    LabelSGVerein->setStyleSheet(QStringLiteral("color: yellow; background: red;"));
    LabelSGVerein->hide();
    haupt->addWidget(LabelSGVerein);

    ScrollBox1 = benannt(new QScrollArea, QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    haupt->addWidget(ScrollBox1, 1);

    auto* gruppe = benannt(new QGroupBox(QStringLiteral(" Staffel ")), QStringLiteral("GruppeOK"));
    auto* gl = new QHBoxLayout(gruppe);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK")), QStringLiteral("SchalterOK"));
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch")), QStringLiteral("SchalterAbbruch"));
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe")), QStringLiteral("HelpBtn"));
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    SchalterOK->setAutoDefault(false);
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) gl->addWidget(b);
    PanelFalscherJahrgang = benannt(new QFrame, QStringLiteral("PanelFalscherJahrgang"));
    PanelDoppelterTeilnehmer = benannt(new QFrame, QStringLiteral("PanelDoppelterTeilnehmer"));
    SchalterFalscherJahrgang = benannt(new QPushButton(QStringLiteral("&falsche Jahrgänge akzeptieren")),
                                       QStringLiteral("SchalterFalscherJahrgang"));
    SchalterDoppelterTeilnehmer = benannt(new QPushButton(QStringLiteral("&doppelte Teilnehmer akzeptieren")),
                                          QStringLiteral("SchalterDoppelterTeilnehmer"));
    for (auto [panel, knopf] : {std::pair{PanelFalscherJahrgang, SchalterFalscherJahrgang},
                                std::pair{PanelDoppelterTeilnehmer, SchalterDoppelterTeilnehmer}}) {
        panel->setStyleSheet(QStringLiteral("QFrame { background: red; }"));
        (new QHBoxLayout(panel))->addWidget(knopf);
        panel->hide();
        gl->addWidget(panel);
    }
    haupt->addWidget(gruppe);

    connect(SchalterOK, &QPushButton::clicked, this, &TStaffelteilnehmer4Dlg::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &TStaffelteilnehmer4Dlg::SchalterAbbruchClick);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Staffelteilnehmer")); });
    connect(SchalterNeu, &QPushButton::clicked, this, &TStaffelteilnehmer4Dlg::SchalterNeuClick);
    connect(SchalterFalscherJahrgang, &QPushButton::clicked, this, &TStaffelteilnehmer4Dlg::SchalterFalscherJahrgangClick);
    connect(SchalterDoppelterTeilnehmer, &QPushButton::clicked, this,
            &TStaffelteilnehmer4Dlg::SchalterDoppelterTeilnehmerClick);
    connect(CheckPassendeJahrgaenge, &QCheckBox::clicked, this, &TStaffelteilnehmer4Dlg::CheckPassendeJahrgaengeClick);
    connect(ComboWertungen, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        modell_.waehleWertung(i);
        zeigeMarken();
    });
    connect(RadioNamenZeiten, &QRadioButton::toggled, this, [this](bool an) {
        if (an) setzeUmfang(Staffelteilnehmer::NamenZeiten);
    });
    connect(RadioNurNamen, &QRadioButton::toggled, this, [this](bool an) {
        if (an) setzeUmfang(Staffelteilnehmer::NurNamen);
    });
    connect(RadioNurZeiten, &QRadioButton::toggled, this, [this](bool an) {
        if (an) setzeUmfang(Staffelteilnehmer::NurZeiten);
    });
}

TStaffelteilnehmer4Dlg::~TStaffelteilnehmer4Dlg() {
    // The time fields go after this object: their visits end here, so losing the focus
    // as they go runs no leave step on the model that is gone by then.
    for (const auto& reihe : ZeitFeld)
        for (ui::Wertfeld* feld : reihe) ui::brichFeldAb(feld);
}

void TStaffelteilnehmer4Dlg::Aufbau() {
    modell_.aufbau();
    Staffeltitel->setText(modell_.kopf().titel);
    Staffelverein->setText(modell_.kopf().vereinsname);
    Endzeit->setText(modell_.endzeitAnzeige());
    // The team's club; beyond Vereine.Dat the file's error, as when the team was opened.
    const int v = modell_.kopf().vereinNr;
    LabelSGVerein->setVisible(v > 0 && !meet_.vereineDatei().read(v).SGSchluessel.trimmed().isEmpty());

    auto* innen = new QWidget;
    auto* g = new QGridLayout(innen);
    const int m = modell_.m(), n = modell_.n();
    const bool fw = modell_.freiwasser();
    JgLabel.clear();
    DTLabel.clear();
    ComboAktive.clear();
    ZeitFeld.assign(size_t(m), {});
    for (int a = 0; a < m; ++a) {
        const QString nr = QString::number(a + 1);
        auto* marken = new QHBoxLayout;
        for (auto* liste : {&JgLabel, &DTLabel}) {
            auto* l = benannt(new QLabel(nr + u' '), (liste == &JgLabel ? QStringLiteral("JgLabel") : QStringLiteral("DTLabel")) + nr);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            markiere(l, false);
            marken->addWidget(l);
            liste->push_back(l);
        }
        DTLabel.back()->setText(QString());
        g->addLayout(marken, a, 0);
        auto* c = benannt(new QComboBox, QStringLiteral("ComboAktive") + nr);
        c->setMinimumWidth(ui::skaliert(200));
        c->installEventFilter(this);
        connect(c, qOverload<int>(&QComboBox::activated), this, [this, a, c](int) {
            modell_.mitgliedGeaendert(a, c->currentText());
            zeigeMarken();
        });
        g->addWidget(c, a, 1);
        ComboAktive.push_back(c);
        for (int d = 0; d <= n; ++d) {
            auto* e = benannt(new ui::Wertfeld, QStringLiteral("ZeitFeld%1_%2").arg(a + 1).arg(d + 1));
            e->setMaxLength(fw ? 11 : 8);
            e->setMaximumWidth(ui::skaliert(fw ? 61 : 49) + 20);
            e->installEventFilter(this);
            // The leg's time is edited in its own form (digits, a lap "+", or an amount):
            // the shared field steps enter and leave it however it is reached.
            ui::mitFeldschritten(e, [this, e] { betreteFeld(e); }, [this, e] { return verlasseFeld(e); });
            // A leg holds a decimal result in an event scored by a number, else a time
            // (the hours form in open-water meets).
            if (modell_.dezimal()) ui::merkeFeldart(e, ui::Feldart::Ergebnis);
            else ui::deklariereZeitfeld(e, [fw] { return zeitform(fw); });
            g->addWidget(e, a, d + 2);
            ZeitFeld[size_t(a)].push_back(e);
        }
    }
    // Tab order row by row: the member, then its times.
    QWidget* vorher = nullptr;
    for (int a = 0; a < m; ++a) {
        for (QWidget* w : std::initializer_list<QWidget*>{ComboAktive[size_t(a)]}) {
            if (vorher) setTabOrder(vorher, w);
            vorher = w;
        }
        for (ui::Wertfeld* e : ZeitFeld[size_t(a)]) {
            setTabOrder(vorher, e);
            vorher = e;
        }
    }
    ScrollBox1->setWidget(innen);
    aufgebaut_ = true;
}

void TStaffelteilnehmer4Dlg::Scalieren() {
    ui::Scalieren(this);
    LabelWkTitel->setFont(font());
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) ui::LoadButtonGlyph(b);
    // The scoring groups come when the dialog shows: the box is wide enough beforehand.
    ui::zeigeTexteGanz(ComboWertungen, wertungsgruppenMuster());
    // Every leg row in view at once, where the screen has room for them: the rows
    // scroll only beyond half of the screen.
    if (QWidget* innen = ScrollBox1->widget()) {
        const int zeilen = innen->sizeHint().height() + 2 * ScrollBox1->frameWidth();
        ScrollBox1->setMinimumHeight(std::min(zeilen, ui::groessterInhalt().height() / 2));
    }
}

void TStaffelteilnehmer4Dlg::fuelleCombos() {
    for (int a = 0; a < int(ComboAktive.size()); ++a) {
        QComboBox* c = ComboAktive[size_t(a)];
        c->blockSignals(true);
        c->clear();
        c->addItems(modell_.aktive);
        // The row's stored swimmer the members do not offer stands in her row only.
        const QString& fremd = modell_.fremd.at(size_t(a));
        if (!fremd.isEmpty() && !modell_.aktive.contains(fremd)) c->insertItem(0, fremd);
        c->setCurrentIndex(c->findText(modell_.mitglied[size_t(a)]));
        c->blockSignals(false);
    }
}

void TStaffelteilnehmer4Dlg::zeigeMarken() {
    for (int a = 0; a < int(JgLabel.size()); ++a) {
        markiere(JgLabel[size_t(a)], modell_.jgRot[size_t(a)]);
        markiere(DTLabel[size_t(a)], modell_.dtRot[size_t(a)]);
    }
    PanelFalscherJahrgang->setVisible(modell_.panelFalscherJahrgang);
    PanelDoppelterTeilnehmer->setVisible(modell_.panelDoppelterTeilnehmer);
    const bool fehlt = modell_.wertungFehlt();
    PanelWertungsgruppe->setStyleSheet(fehlt ? QStringLiteral("QFrame#PanelWertungsgruppe { background: red; }") : QString());
    Wertungsfehler->setVisible(fehlt);
    SchalterOK->setEnabled(modell_.okMoeglich());
    Alter->setText(modell_.alter());
}

void TStaffelteilnehmer4Dlg::setzeUmfang(Staffelteilnehmer::Umfang u) {
    modell_.umfang = u;
    for (int a = 0; a < int(ComboAktive.size()); ++a) {
        ComboAktive[size_t(a)]->setEnabled(modell_.namenAktiv());
        for (int d = 0; d < int(ZeitFeld[size_t(a)].size()); ++d) ZeitFeld[size_t(a)][size_t(d)]->setEnabled(modell_.zeitAktiv(a, d));
    }
    if (u == Staffelteilnehmer::NurZeiten) {
        if (!ZeitFeld.empty() && ZeitFeld[0][0]->isEnabled()) ui::betreteFeld(ZeitFeld[0][0]);
        else SchalterAbbruch->setFocus();
    } else if (!ComboAktive.empty()) {
        ComboAktive[0]->setFocus();
    }
}

void TStaffelteilnehmer4Dlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TStaffelteilnehmer4Dlg::FormActivate() {
    if (!aufgebaut_) Aufbau();
    AusgangMoeglich = false;
    LabelWkTitel->setText(modell_.wkTitel());
    ComboWertungen->clear();
    ComboWertungen->addItems(modell_.wertungen);
    ComboWertungen->setCurrentIndex(modell_.wertungAuswahl);
    CheckPassendeJahrgaenge->setChecked(modell_.passendeJahrgaenge);
    fuelleCombos();
    for (int a = 0; a < modell_.m(); ++a)
        for (int d = 0; d <= modell_.n(); ++d) ZeitFeld[size_t(a)][size_t(d)]->setText(modell_.zeiten[size_t(a)][size_t(d)]);
    const auto u = modell_.startUmfang();
    PanelUmfang->setEnabled(!modell_.nurStaffelteilnehmer());
    QRadioButton* r = u == Staffelteilnehmer::NurNamen ? RadioNurNamen
                      : u == Staffelteilnehmer::NurZeiten ? RadioNurZeiten
                                                          : RadioNamenZeiten;
    if (r->isChecked()) setzeUmfang(u);
    else r->setChecked(true);
    zeigeMarken();
    SchalterOK->setDefault(false);
    QTimer::singleShot(0, this, [this] {
        if (!ComboAktive.empty() && ComboAktive[0]->isEnabled()) ComboAktive[0]->setFocus();
        else if (!ZeitFeld.empty() && ZeitFeld[0][0]->isEnabled()) ui::betreteFeld(ZeitFeld[0][0]);
        else SchalterAbbruch->setFocus();
    });
}

void TStaffelteilnehmer4Dlg::SchalterOKClick() {
    // Every leg's time as its kind lets it be taken: a field still in editing form is
    // left first, a refused or wrongly formed time keeps the focus there.
    std::vector<std::vector<QString>> zeiten(ZeitFeld.size());
    for (size_t a = 0; a < ZeitFeld.size(); ++a)
        for (ui::Wertfeld* feld : ZeitFeld[a]) {
            const auto z = feld->wert();
            if (!z) return;
            zeiten[a].push_back(*z);
        }
    for (int a = 0; a < modell_.m(); ++a) {
        modell_.mitglied[size_t(a)] = ComboAktive[size_t(a)]->currentIndex() >= 0 ? ComboAktive[size_t(a)]->currentText() : QString();
        for (int d = 0; d <= modell_.n(); ++d) modell_.zeiten[size_t(a)][size_t(d)] = zeiten[size_t(a)][size_t(d)];
    }
    AusgangMoeglich = true;
    bool gut = false;
    try {
        gut = modell_.ok();
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
    if (!gut) {
        AusgangMoeglich = false;
        Endzeit->setText(modell_.endzeitAnzeige());
        return;
    }
    Endzeit->setText(modell_.endzeitAnzeige());
    accept();
}

void TStaffelteilnehmer4Dlg::SchalterAbbruchClick() {
    AusgangMoeglich = true;
    QDialog::reject();
}

void TStaffelteilnehmer4Dlg::closeEvent(QCloseEvent* e) {
    if (!AusgangMoeglich) e->ignore();
    else QDialog::closeEvent(e);
}

void TStaffelteilnehmer4Dlg::SchalterFalscherJahrgangClick() {
    if (ZeigeMeldung(QStringLiteral("Sollen die falschen Jahrgänge\n(rot markierte Namen)\nakzeptiert werden ?"), 2, 2, skJa,
                     skNein, 0, 0, 'C', 3, mrJa, false) != mrJa)
        return;
    modell_.akzeptiereJahrgaenge();
    zeigeMarken();
}

void TStaffelteilnehmer4Dlg::SchalterDoppelterTeilnehmerClick() {
    if (ZeigeMeldung(QStringLiteral("Sollen die doppelten Teilnehmer\nakzeptiert werden ?"), 2, 2, skJa, skNein, 0, 0, 'C', 3,
                     mrJa, false) != mrJa)
        return;
    modell_.akzeptiereDoppelte();
    zeigeMarken();
}

void TStaffelteilnehmer4Dlg::CheckPassendeJahrgaengeClick() {
    modell_.passendeJahrgaenge = CheckPassendeJahrgaenge->isChecked();
    try {
        modell_.schreibeAktiveInListe();
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
    modell_.pruefeAuswahl();
    fuelleCombos();
    zeigeMarken();
}

void TStaffelteilnehmer4Dlg::SchalterNeuClick() {
    if (!NeuePersonMoeglich(meet_)) return;
    // Rows keep their member: a new person changes no existing text.
    std::vector<QString> vorher(modell_.mitglied);
    ProgramContext& ctx = meet_.ctx();
    const bool pflege = ctx.Datenstammpflege;
    TNamenDlg d(meet_, this);
    d.Scalieren();
    do {
        meet_.puffer().name = meet_.namenDatei().read(0);
        ctx.Datenstammpflege = false;
        d.AktuellBenutzterVerein = Staffelverein->text().left(24);
        d.exec();
        modell_.schreibeAktiveInListe();
    } while (d.Neustart);
    ctx.Datenstammpflege = pflege;
    modell_.mitglied = vorher;
    modell_.pruefeAuswahl();
    fuelleCombos();
    zeigeMarken();
}

bool TStaffelteilnehmer4Dlg::feldPosition(QObject* obj, int& i, int& j) const {
    for (i = 0; i < int(ZeitFeld.size()); ++i)
        for (j = 0; j < int(ZeitFeld[size_t(i)].size()); ++j)
            if (ZeitFeld[size_t(i)][size_t(j)] == obj) return true;
    return false;
}

Zeitfeld TStaffelteilnehmer4Dlg::zeitfeld(int i, int j) const {
    Zeitfeld z;
    z.freiwasser = modell_.freiwasser();
    z.dezimal = modell_.dezimal();
    // Amounts are edited like the final time; times like splits (with a lap "+").
    z.art = z.dezimal ? Zeitfeldart::Endzeit : Zeitfeldart::Zwischenzeit;
    z.vorgaenger = modell_.additionsbasis(i, j);
    return z;
}

bool TStaffelteilnehmer4Dlg::betreteFeld(QLineEdit* feld) {
    int i = 0, j = 0;
    // A field in editing form keeps what has been typed.
    if (!feldPosition(feld, i, j) || !feld->inputMask().isEmpty()) return false;
    for (int a = 0; a < modell_.m(); ++a)
        for (int d = 0; d <= modell_.n(); ++d) modell_.zeiten[size_t(a)][size_t(d)] = ZeitFeld[size_t(a)][size_t(d)]->angezeigt();
    zeigeZeitbearbeitung(feld, betreteZeitfeld(zeitfeld(i, j), feld->text()));
    return true;
}

bool TStaffelteilnehmer4Dlg::eventFilter(QObject* obj, QEvent* e) {
    // Enter moves on like Tab (the field's leave step has run before, on its own filter).
    if (e->type() == QEvent::KeyPress && obj->isWidgetType()) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextPrevChild(!(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

bool TStaffelteilnehmer4Dlg::verlasseFeld(QLineEdit* feld) {
    int i = 0, j = 0;
    if (!feldPosition(feld, i, j)) return true;
    feld->setPalette(QPalette());
    if (feld->inputMask().isEmpty()) return true;
    const Zeitfeld z = zeitfeld(i, j);
    if (z.dezimal) {
        ui::EndAmountEdit(feld);
        modell_.zeiten[size_t(i)][size_t(j)] = feld->text();
        return true;
    }
    const QString eingabe = ui::nimmZiffern(feld);
    QString text;
    const bool gueltig = verlasseZeitfeld(z, eingabe, text);
    feld->setText(text);
    modell_.zeiten[size_t(i)][size_t(j)] = text;
    return gueltig;
}

} // namespace wellar
