#include "thandicappunktetabellen.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "listenpfade.h"
#include "recordfile.h"
#include "satzrueckschrieb.h"
#include "scaling.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

template <typename F>
void mitMeldung(F&& f) {
    try {
        f();
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

} // namespace

THandicapPunktetabellen::THandicapPunktetabellen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("HandicapPunktetabellen"));
    auto* haupt = new QVBoxLayout(this);
    auto* gitter = new QGridLayout;
    for (int i = 0; i < kSlots; ++i) {
        const QString nr = QString::number(i + 1);
        const QString nr2 = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        durchsuchen[size_t(i)] = new QPushButton(nr + QLatin1Char(':'), this);
        durchsuchen[size_t(i)]->setObjectName(QStringLiteral("durchsuchen") + nr);
        durchsuchen[size_t(i)]->setContextMenuPolicy(Qt::CustomContextMenu);
        Anzeige[size_t(i)] = new QLabel(kNichtAusgewaehlt, this);
        Anzeige[size_t(i)]->setObjectName(QStringLiteral("Anzeige") + nr);
        Anzeige[size_t(i)]->setWordWrap(true);
        Anzeige[size_t(i)]->setAutoFillBackground(true);
        Anzeige[size_t(i)]->setMinimumWidth(360);
        TLabel[size_t(i)] = new QLabel(this);
        TLabel[size_t(i)]->setObjectName(QStringLiteral("TLabel") + nr);
        EditRekord[size_t(i)] = new QLineEdit(this);
        EditRekord[size_t(i)]->setObjectName(QStringLiteral("EditRekord") + nr);
        EditRekord[size_t(i)]->setMaxLength(4);
        SpinHandicap[size_t(i)] = new QSpinBox(this);
        SpinHandicap[size_t(i)]->setObjectName(QStringLiteral("SpinHandicap") + nr);
        SpinHandicap[size_t(i)]->setRange(1, 16);
        Setup[size_t(i)] = new QPushButton(QStringLiteral("..."), this);
        Setup[size_t(i)]->setObjectName(QStringLiteral("Setup") + nr2);
        Setup[size_t(i)]->setToolTip(QStringLiteral(" Datensätze bearbeiten "));
        int s = 0;
        gitter->addWidget(durchsuchen[size_t(i)], i, s++);
        gitter->addWidget(Anzeige[size_t(i)], i, s++);
        gitter->addWidget(TLabel[size_t(i)], i, s++);
        gitter->addWidget(EditRekord[size_t(i)], i, s);
        gitter->addWidget(SpinHandicap[size_t(i)], i, s++);
        gitter->addWidget(Setup[size_t(i)], i, s++);
        for (QWidget* w : std::initializer_list<QWidget*>{TLabel[size_t(i)], EditRekord[size_t(i)],
                                                          SpinHandicap[size_t(i)], Setup[size_t(i)]})
            w->setVisible(false);
        connect(durchsuchen[size_t(i)], &QPushButton::clicked, this, [this, i] { durchsuchenClick(i); });
        connect(durchsuchen[size_t(i)], &QWidget::customContextMenuRequested, this, [this, i] { leereSlot(i); });
        connect(Setup[size_t(i)], &QPushButton::clicked, this, [this, i] { SetupSchalterClick(i); });
        connect(EditRekord[size_t(i)], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { slots_[size_t(i)].abkuerzung = t; });
        connect(SpinHandicap[size_t(i)], &QSpinBox::valueChanged, this,
                [this, i](int v) { slots_[size_t(i)].handicap = v; });
    }
    haupt->addLayout(gitter);

    auto* unten = new QHBoxLayout;
    neueDateiAnlegen = new QPushButton(QStringLiteral("neue\ncsv-Datei"), this);
    neueDateiAnlegen->setObjectName(QStringLiteral("neueDateiAnlegen"));
    neueDateiAnlegen->setToolTip(QStringLiteral(" neue csv-Datei anlegen "));
    auto* Panel1 = new QLabel(QStringLiteral("ausgewählte Datei löschen mit Rechtsklick"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    SchalterOK = new QPushButton(QStringLiteral("&OK"), this);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    hilfe->setObjectName(QStringLiteral("HelpBtn"));
    unten->addWidget(neueDateiAnlegen);
    unten->addWidget(Panel1, 1);
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, hilfe}) unten->addWidget(b);
    haupt->addLayout(unten);

    connect(neueDateiAnlegen, &QPushButton::clicked, this, &THandicapPunktetabellen::neueDateiAnlegenClick);
    connect(SchalterOK, &QPushButton::clicked, this, &THandicapPunktetabellen::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] {
        if (const Tabellenart* a = tabellenart(Version)) ShowHelpPage(a->hilfe);
    });
}

void THandicapPunktetabellen::Scalieren() {
    ui::Scalieren(this);
    const QString einstellen = ui::viewSizeDatei(QStringLiteral("settings_k.bmp"));
    if (!einstellen.isEmpty())
        for (QPushButton* b : Setup)
            if (ui::ladeSchalterBild(b, einstellen)) b->setText(QString());
    const QString disk = ui::viewSizeDatei(QStringLiteral("disk.bmp"));
    if (!disk.isEmpty()) ui::ladeSchalterBild(neueDateiAnlegen, disk);
}

int THandicapPunktetabellen::anzahl() const {
    const Tabellenart* a = tabellenart(Version);
    return a ? a->slotAnzahl : 0;
}

void THandicapPunktetabellen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Read once when the dialog opens: later activations keep choices not yet saved.
    if (!gelesen_) {
        gelesen_ = true;
        FormActivate();
    }
}

void THandicapPunktetabellen::FormActivate() {
    gelesen_ = true;
    const Tabellenart* a = tabellenart(Version);
    if (!a) return;
    setWindowTitle(a->titel);
    for (int i = 0; i < kSlots; ++i) {
        const bool sichtbar = i < a->slotAnzahl;
        durchsuchen[size_t(i)]->setVisible(sichtbar);
        Anzeige[size_t(i)]->setVisible(sichtbar);
    }
    mitMeldung([&] {
        gelesenSaetze_ = leseTabellenslotSaetze(meet_, Version);
        const std::vector<Tabellenslot> gelesen = leseTabellenslots(meet_, Version);
        for (size_t i = 0; i < gelesen.size() && i < slots_.size(); ++i) slots_[i] = gelesen[i];
    });
    for (int i = 0; i < a->slotAnzahl; ++i) zeigeSlot(i);
    SetzeBearbeitenSchalter();
}

void THandicapPunktetabellen::zeigeSlot(int i) {
    const Tabellenslot& s = slots_[size_t(i)];
    QLabel* anzeige = Anzeige[size_t(i)];
    anzeige->setText(anzeigeTabellenpfad(meet_, s.gespeichert));
    QPalette p = anzeige->palette();
    p.setColor(QPalette::Window, DateiVorhanden(meet_, s.gespeichert) ? QColor(Qt::transparent) : QColor(Qt::yellow));
    anzeige->setPalette(p);
    const Rekordtyp typ = Version == 'R' && !s.leer() ? rekordtyp(s.gespeichert) : Rekordtyp::Sonstige;
    EditRekord[size_t(i)]->setVisible(typ == Rekordtyp::Lenex);
    SpinHandicap[size_t(i)]->setVisible(typ == Rekordtyp::Text);
    TLabel[size_t(i)]->setVisible(typ != Rekordtyp::Sonstige);
    TLabel[size_t(i)]->setText(typ == Rekordtyp::Lenex ? QStringLiteral("Rekord- Abk.:") : QStringLiteral("Not- Handicap:"));
    const Tabellenslot kopie = s;  // the setters below report back into the slot
    EditRekord[size_t(i)]->setText(kopie.abkuerzung);
    SpinHandicap[size_t(i)]->setValue(kopie.handicap);
}

void THandicapPunktetabellen::durchsuchenClick(int i) {
    if (i < 0 || i >= anzahl()) return;
    const Tabellenart* a = tabellenart(Version);
    const Tabellenslot& s = slots_[size_t(i)];
    QString ordner = meet_.path(a->ordner);
    QString vorwahl = QStringLiteral("*.*");
    if (!s.leer()) {
        const QString p = nutzbarerListenpfad(meet_.ctx(), s.gespeichert);
        if (!p.isEmpty()) {
            ordner = QFileInfo(p).path();
            vorwahl = QFileInfo(p).fileName();
        }
    }
    QString filter = QStringLiteral("Textdateien  (*.txt);;csv-Dateien  (*.csv)");
    if (Version == 'R') filter += QStringLiteral(";;Lenex-Dateien  (*.lef);;gepacktes Lenex  (*.lxf)");
    filter += QStringLiteral(";;alle Dateien  (*.*)");
    const QString gewaehlt =
        waehleDatei ? waehleDatei(ordner, vorwahl, filter)
                    : QFileDialog::getOpenFileName(this, QString(), joinPath(ordner, vorwahl), filter);
    if (gewaehlt.isEmpty()) return;
    const QString gespeichert = pruefeGewaehlteDatei(meet_, gewaehlt);
    if (gespeichert.isEmpty()) return;
    Tabellenslot& z = slots_[size_t(i)];
    z.gespeichert = gespeichert;
    if (Version == 'R' && rekordtyp(gespeichert) == Rekordtyp::Lenex) z.abkuerzung = QStringLiteral("WR");
    zeigeSlot(i);
    if (Version == 'R') {
        if (EditRekord[size_t(i)]->isVisibleTo(this)) EditRekord[size_t(i)]->setFocus();
        if (SpinHandicap[size_t(i)]->isVisibleTo(this)) SpinHandicap[size_t(i)]->setFocus();
    }
    SetzeBearbeitenSchalter();
}

void THandicapPunktetabellen::leereSlot(int i) {
    if (i < 0 || i >= anzahl()) return;
    slots_[size_t(i)] = Tabellenslot{};
    zeigeSlot(i);
    Setup[size_t(i)]->setVisible(false);
}

void THandicapPunktetabellen::SetzeBearbeitenSchalter() {
    for (int i = 0; i < kSlots; ++i)
        Setup[size_t(i)]->setVisible(i < anzahl() && bearbeitbar(meet_, slots_[size_t(i)].gespeichert));
}

void THandicapPunktetabellen::SetupSchalterClick(int i) {
    if (i < 0 || i >= anzahl() || slots_[size_t(i)].leer()) return;
    mitMeldung([&] { BearbeiteTabellendatei(meet_, Version, slots_[size_t(i)].gespeichert, this, editorAnzeige); });
    zeigeSlot(i);
    SetzeBearbeitenSchalter();
}

void THandicapPunktetabellen::neueDateiAnlegenClick() {
    mitMeldung([&] { legeNeueTabelleAn(meet_, Version); });
    for (int i = 0; i < anzahl(); ++i) zeigeSlot(i);
    SetzeBearbeitenSchalter();
}

void THandicapPunktetabellen::SchalterOKClick() {
    bool ok = false;
    QStringList nicht;
    mitMeldung([&] {
        nicht = schreibeTabellenslots(meet_, Version, gelesenSaetze_,
                                      std::vector<Tabellenslot>(slots_.begin(), slots_.begin() + anzahl()));
        ok = true;
    });
    if (ok && !nicht.isEmpty()) {
        // A slot another station chose meanwhile keeps its choice: the user reads which.
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nicht.join(QLatin1Char('\n'))));
        FormActivate();
        return;
    }
    if (ok) accept();
}

} // namespace wellar
