#include "tdms_initialisieren.h"
#include "sperren.h"

#include <optional>

#include "eingabefelder.h"
#include "feldart.h"
#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar::teams {

namespace {

QButtonGroup* radioGruppe(QWidget* parent, QGridLayout* layout, const QStringList& texte, int spalten, const char* name) {
    auto* g = new QButtonGroup(parent);
    g->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < texte.size(); ++i) {
        auto* r = new QRadioButton(texte[i], parent);
        g->addButton(r, i);
        layout->addWidget(r, i / spalten, i % spalten);
    }
    return g;
}

} // namespace

TDMS_Initialisieren::TDMS_Initialisieren(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TDMS_Initialisieren"));
    setWindowTitle(QStringLiteral("DMS  -  automatisch Initialisieren"));
    auto* haupt = new QVBoxLayout(this);

    auto* art = new QGroupBox(QStringLiteral(" &Form des DMS "), this);
    auto* artL = new QGridLayout(art);
    DMS_Art = radioGruppe(art, artL,
                          {QStringLiteral("   DMS   "), QStringLiteral("   DMS - J   "), QStringLiteral("   DMS - Masters   ")}, 3,
                          "DMS_Art");
    haupt->addWidget(art);

    auto* oben = new QHBoxLayout;
    auto* bahnen = benannt(new QGroupBox(QStringLiteral(" &Bahnen "), this), "Fenster204");
    auto* bahnenL = new QVBoxLayout(bahnen);
    ComboBahnen = benannt(new QComboBox(bahnen), "ComboBahnen");
    bahnenL->addWidget(ComboBahnen);
    oben->addWidget(bahnen);

    GruppeVereinsergebnis = new QGroupBox(QStringLiteral(" Vereinsergebnis "), this);
    auto* veL = new QGridLayout(GruppeVereinsergebnis);
    RadioVereinsergebnis = radioGruppe(GruppeVereinsergebnis, veL,
                                       {QStringLiteral(" nach jeder Wk-Nr."), QStringLiteral(" am Abschnittsende")}, 1,
                                       "RadioVereinsergebnis");
    oben->addWidget(GruppeVereinsergebnis);
    haupt->addLayout(oben);

    GruppeDMS = benannt(new QGroupBox(QStringLiteral(" &Datum "), this), "GruppeDMS");
    auto* dL = new QGridLayout(GruppeDMS);
    const char* bereichNamen[3] = {"Label2", "Label4", "Label8"};
    for (int i = 0; i < 3; ++i) {
        DatumLabel[size_t(i)] = new QLabel(QStringLiteral("%1. Veranstaltungs-Abschnitt").arg(i + 1), GruppeDMS);
        Datum[size_t(i)] = new ui::Wertfeld(GruppeDMS);
        Datum[size_t(i)]->setObjectName(QStringLiteral("Datum%1").arg(i + 1));
        Bereich[size_t(i)] = benannt(new QLabel(GruppeDMS), bereichNamen[i]);
        dL->addWidget(DatumLabel[size_t(i)], i, 0);
        dL->addWidget(Datum[size_t(i)], i, 1);
        dL->addWidget(Bereich[size_t(i)], i, 2);
    }
    haupt->addWidget(GruppeDMS);

    GruppeStruktur = benannt(new QGroupBox(QStringLiteral(" &Struktur "), this), "Gruppe7268");
    auto* sL = new QGridLayout(GruppeStruktur);
    Gruppe7268 = radioGruppe(GruppeStruktur, sL, dmsStrukturen(), 2, "Gruppe7268");
    haupt->addWidget(GruppeStruktur);

    GruppeDMSJ = benannt(new QGroupBox(QStringLiteral(" Lagen-Reihenfolge "), this), "GruppeDMSJ");
    auto* jL = new QGridLayout(GruppeDMSJ);
    for (int k = 0; k < 5; ++k) {
        const size_t i = size_t(k);
        jL->addWidget(new QLabel(QStringLiteral("%1.").arg(k + 1), GruppeDMSJ), k, 0);
        ComboBox_DMSJ_L[i] = new QComboBox(GruppeDMSJ);
        ComboBox_DMSJ_L[i]->setObjectName(QStringLiteral("ComboBox_DMSJ_L%1").arg(k + 1));
        for (const QString& l : lagenWorte()) ComboBox_DMSJ_L[i]->addItem(QLatin1Char(' ') + l);
        ComboBox_DMSJ_L[i]->setCurrentIndex(k);
        AbschnittDMSJ[i] = new QSpinBox(GruppeDMSJ);
        AbschnittDMSJ[i]->setObjectName(QStringLiteral("AbschnittDMSJ%1").arg(k + 1));
        AbschnittDMSJ[i]->setRange(1, 5);
        AbschnittDMSJ[i]->setValue(k + 1);
        DatumDMSJ[i] = new ui::Wertfeld(GruppeDMSJ);
        DatumDMSJ[i]->setObjectName(QStringLiteral("DatumDMSJ%1").arg(k + 1));
        jL->addWidget(ComboBox_DMSJ_L[i], k, 1);
        jL->addWidget(AbschnittDMSJ[i], k, 2);
        jL->addWidget(DatumDMSJ[i], k, 3);
        connect(ComboBox_DMSJ_L[i], &QComboBox::currentIndexChanged, this, [this] { LageDMSJChange(); });
        connect(AbschnittDMSJ[i], &QSpinBox::valueChanged, this, [this] { AbschnittDMSJChange(); });
        connect(DatumDMSJ[i], &QLineEdit::editingFinished, this, [this] { AbschnittDMSJChange(); });
    }
    haupt->addWidget(GruppeDMSJ);

    GruppeAltersklassen = benannt(new QGroupBox(QStringLiteral(" Altersklassen-Reihenfolge "), this), "GruppeAltersklassen");
    auto* akL = new QVBoxLayout(GruppeAltersklassen);
    ScrollAltersklassen = new QScrollArea(GruppeAltersklassen);
    ScrollAltersklassen->setWidgetResizable(true);
    auto* innen = new QWidget(ScrollAltersklassen);
    auto* iL = new QGridLayout(innen);
    static const std::array<int, 24> vorgabe{24, 19, 20, 16, 17, 13, 14, 10, 11};
    for (int r = 0; r < 24; ++r) {
        auto* l = new QLabel(QStringLiteral("%1.:").arg(r + 1), innen);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* c = new QComboBox(innen);
        c->setObjectName(QStringLiteral("Altersklasse%1").arg(r + 1));
        c->addItems(altersklassenEintraege());
        c->setCurrentIndex(vorgabe[size_t(r)]);
        Altersklasse[size_t(r)] = c;
        iL->addWidget(l, r, 0);
        iL->addWidget(c, r, 1);
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ComboAltersklasseChange(); });
    }
    // Entering the last row scrolls the box to its end.
    connect(Altersklasse[23], &QComboBox::highlighted, this,
            [this] { ScrollAltersklassen->verticalScrollBar()->setValue(ScrollAltersklassen->verticalScrollBar()->maximum()); });
    ScrollAltersklassen->setWidget(innen);
    akL->addWidget(ScrollAltersklassen);
    haupt->addWidget(GruppeAltersklassen);

    GruppeJugendE = benannt(new QGroupBox(QStringLiteral(" Jugend E "), this), "OptionenJugendE");
    auto* eL = new QGridLayout(GruppeJugendE);
    OptionenJugendE = radioGruppe(GruppeJugendE, eL, {QStringLiteral(" 4x25 m Lagen"), QStringLiteral(" 4x50 m Lagen")}, 2,
                                  "OptionenJugendE");
    OptionenJugendE->button(1)->setChecked(true);
    haupt->addWidget(GruppeJugendE);

    auto* knoepfe = new QHBoxLayout;
    OKBtn = benannt(new QPushButton(QStringLiteral("&OK"), this), "OKBtn");
    CancelBtn = benannt(new QPushButton(QStringLiteral("Abbruch"), this), "CancelBtn");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    OKBtn->setDefault(true);
    knoepfe->addStretch();
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    knoepfe->addWidget(HelpBtn);
    haupt->addLayout(knoepfe);

    connect(DMS_Art, &QButtonGroup::idClicked, this, [this] { DMS_ArtClick(); });
    connect(Gruppe7268, &QButtonGroup::idClicked, this, [this] { Gruppe7268Click(); });
    connect(RadioVereinsergebnis, &QButtonGroup::idClicked, this, [this] { RadioVereinsergebnisClick(); });
    connect(OptionenJugendE, &QButtonGroup::idClicked, this, [this] { RadioVereinsergebnisClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("DMS_Initialisierung")); });
}

void TDMS_Initialisieren::Scalieren() { ui::Scalieren(this); }

void TDMS_Initialisieren::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TDMS_Initialisieren::setzeDatumsfeld(ui::Wertfeld* feld) {
    ui::deklariereFeld(feld, ui::Feldart::Datum, iso_ ? QStringLiteral("0000-00-00;1;_") : QStringLiteral("00\\.00\\.0000;1;_"));
    feld->setText(iso_ ? QStringLiteral("2023-01-01") : QStringLiteral("01.01.2023"));
}

void TDMS_Initialisieren::FormActivate() {
    iso_ = meet_.ctx().standard.StdDatumEuropa;
    DMS_Art->button(0)->setChecked(true);
    DMS_ArtClick();
    for (ui::Wertfeld* f : Datum) setzeDatumsfeld(f);
    for (ui::Wertfeld* f : DatumDMSJ) setzeDatumsfeld(f);
    ComboBahnen->clear();
    ComboBahnen->addItems(bahnenEintraege());
    const int bahnen = meet_.titelSatz().Bahnen;
    const int i = ComboBahnen->findText(QString::number(bahnen).rightJustified(2, QLatin1Char(' ')));
    ComboBahnen->setCurrentIndex(std::max(0, i));
    AbschnittDMSJChange();
    LageDMSJChange();
    DMS_Art->button(0)->setFocus();
}

void TDMS_Initialisieren::DMS_ArtClick() {
    const int art = DMS_Art->checkedId();
    GruppeDMS->setVisible(art != 1);
    GruppeVereinsergebnis->setVisible(art != 1);
    GruppeStruktur->setVisible(art == 0);
    GruppeDMSJ->setVisible(art == 1);
    GruppeAltersklassen->setVisible(art == 1);
    if (art != 1) GruppeJugendE->setVisible(false);
    RadioVereinsergebnis->button(0)->setChecked(true);
    if (art == 0) {
        Gruppe7268->button(5)->setChecked(true);
        Gruppe7268Click();
    } else if (art == 1) {
        AbschnittDMSJ[0]->setValue(1);
        ComboAltersklasseChange();
    } else {
        Bereich[0]->setText(QStringLiteral("( Wk 1 bis Wk 12 )"));
        Bereich[1]->setText(QStringLiteral("( Wk 13 bis Wk 24 )"));
        for (QWidget* w : {static_cast<QWidget*>(DatumLabel[2]), static_cast<QWidget*>(Bereich[2]), static_cast<QWidget*>(Datum[2])})
            w->setVisible(false);
    }
}

void TDMS_Initialisieren::Gruppe7268Click() {
    struct Zeile {
        const char *a, *b, *c;
    };
    static const Zeile z[6] = {{"( Wk 1 bis Wk 24 )", "( Wk 25 bis Wk 48 )", "( Wk 49 bis Wk 72 )"},
                               {"( Wk 1 bis Wk 34 )", "( Wk 35 bis Wk 68 )", nullptr},
                               {"( Wk 1 bis Wk 32 )", "( Wk 33 bis Wk 64 )", nullptr},
                               {"( Wk 1 bis Wk 26 )", "( Wk 27 bis Wk 52 )", nullptr},
                               {"( Wk 1 bis Wk 26 )", "( Wk 27 bis Wk 52 )", "( Wk 53 bis Wk 78 )"},
                               {"( Wk 1 bis Wk 34 )", "( Wk 35 bis Wk 68 )", nullptr}};
    const int s = std::clamp(Gruppe7268->checkedId(), 0, 5);
    Bereich[0]->setText(QString::fromLatin1(z[s].a));
    Bereich[1]->setText(QString::fromLatin1(z[s].b));
    const bool dritte = z[s].c != nullptr;
    Bereich[2]->setText(dritte ? QString::fromLatin1(z[s].c) : QString());
    for (QWidget* w : {static_cast<QWidget*>(DatumLabel[2]), static_cast<QWidget*>(Bereich[2]), static_cast<QWidget*>(Datum[2])})
        w->setVisible(dritte);
}

void TDMS_Initialisieren::RadioVereinsergebnisClick() {
    if (DMS_Art->checkedId() != 1) return;
    const bool zwei = RadioVereinsergebnis->checkedId() == 1;
    Bereich[0]->setText(zwei ? QStringLiteral("( Freistil / Brust )") : QStringLiteral("( Freistil / Brust / Rücken )"));
    Bereich[1]->setText(zwei ? QStringLiteral("( Rücken / Schmetterling / Lagen )") : QStringLiteral("( Schmetterling / Lagen )"));
}

void TDMS_Initialisieren::markiere(QWidget* w, bool an) {
    w->setStyleSheet(an ? QStringLiteral("background-color: red; color: yellow;") : QString());
}

void TDMS_Initialisieren::ComboAltersklasseChange() {
    std::array<int, 25> anzahl{};
    int letzte = -1;
    for (int r = 0; r < 24; ++r) {
        const int i = Altersklasse[size_t(r)]->currentIndex();
        if (i > 0) {
            ++anzahl[size_t(i)];
            letzte = r;
        }
    }
    bool irgendeine = false;
    bool jugendE = false;
    for (int r = 0; r < 24; ++r) {
        const int i = Altersklasse[size_t(r)]->currentIndex();
        const bool doppelt = i > 0 && anzahl[size_t(i)] > 1;
        const bool luecke = i <= 0 && r < letzte;
        markiertAK_[size_t(r)] = doppelt || luecke;
        markiere(Altersklasse[size_t(r)], markiertAK_[size_t(r)]);
        irgendeine = irgendeine || markiertAK_[size_t(r)];
        jugendE = jugendE || Altersklasse[size_t(r)]->currentText().contains(QStringLiteral("Jugend E"));
    }
    ScrollAltersklassen->setStyleSheet(irgendeine ? QStringLiteral("QScrollArea { background-color: yellow; }") : QString());
    GruppeJugendE->setVisible(DMS_Art->checkedId() == 1 && jugendE);
}

void TDMS_Initialisieren::LageDMSJChange() {
    for (int k = 0; k < 5; ++k) {
        int gleich = 0;
        for (QComboBox* c : ComboBox_DMSJ_L)
            if (c->currentIndex() == ComboBox_DMSJ_L[size_t(k)]->currentIndex()) ++gleich;
        markiertLage_[size_t(k)] = gleich != 1;
        markiere(ComboBox_DMSJ_L[size_t(k)], markiertLage_[size_t(k)]);
    }
}

void TDMS_Initialisieren::AbschnittDMSJChange() {
    for (QSpinBox* s : AbschnittDMSJ) s->blockSignals(true);
    for (int k = 0; k < 5; ++k) {
        QSpinBox* s = AbschnittDMSJ[size_t(k)];
        const int unten = k == 0 ? 1 : AbschnittDMSJ[size_t(k - 1)]->value();
        const int oben = k == 0 ? 1 : k == 4 ? 5 : AbschnittDMSJ[size_t(k + 1)]->value();
        s->setRange(std::min(unten, oben), std::max(unten, oben));
    }
    for (int k = 0; k < 5; ++k) {
        const bool sprung = k > 0 && AbschnittDMSJ[size_t(k)]->value() > AbschnittDMSJ[size_t(k - 1)]->value() + 1;
        markiertAbschnitt_[size_t(k)] = sprung;
        markiere(AbschnittDMSJ[size_t(k)], sprung);
        if (k > 0) {
            const bool eigen = AbschnittDMSJ[size_t(k)]->value() != AbschnittDMSJ[size_t(k - 1)]->value();
            DatumDMSJ[size_t(k)]->setEnabled(eigen);
            if (!eigen) DatumDMSJ[size_t(k)]->setText(DatumDMSJ[size_t(k - 1)]->angezeigt());
        }
    }
    for (QSpinBox* s : AbschnittDMSJ) s->blockSignals(false);
}

DmsOptionen TDMS_Initialisieren::optionen() const {
    DmsOptionen o;
    o.form = DmsForm(std::clamp(DMS_Art->checkedId(), 0, 2));
    const QString bahn = ComboBahnen->currentText();
    o.bahnen = bahn.left(2).trimmed().toInt();
    o.doppelt = bahn.contains(QStringLiteral(", doppelt"));
    o.struktur = std::clamp(Gruppe7268->checkedId(), 0, 5);
    o.vereinsergebnis = std::max(0, RadioVereinsergebnis->checkedId());
    for (size_t i = 0; i < 3; ++i) o.datum[i] = datumAusEingabe(Datum[i]->angezeigt(), iso_);
    for (size_t k = 0; k < 5; ++k) {
        o.lage[k] = ComboBox_DMSJ_L[k]->currentText().trimmed();
        o.lageAbschnitt[k] = AbschnittDMSJ[k]->value();
        o.lageDatum[k] = datumAusEingabe(DatumDMSJ[k]->angezeigt(), iso_);
    }
    for (size_t r = 0; r < 24; ++r) o.altersklasse[r] = Altersklasse[r]->currentIndex();
    o.jugendE = std::max(0, OptionenJugendE->checkedId());
    return o;
}

void TDMS_Initialisieren::OKBtnClick() {
    // A date that does not exist would go into every section and event: refused, nothing written.
    for (ui::Wertfeld* f : Datum)
        if (f->isVisibleTo(this) && (!f->wert() || !ui::pruefeDatumsfeld(f))) return;
    for (ui::Wertfeld* f : DatumDMSJ)
        if (f->isVisibleTo(this) && f->isEnabled() && (!f->wert() || !ui::pruefeDatumsfeld(f))) return;
    const DmsOptionen o = optionen();
    // The new meet's files are written whole: under the meet lock, which no other
    // station can hold on a meet just created unless it opened it meanwhile (then the
    // lock routines say so and the set-up is not run). Given back before any message.
    bool ok = false;
    std::optional<QString> fehler;
    {
        Meetsperre sperre(meet_);
        if (!sperre.nimm()) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            ok = erzeugeProgramm(meet_, o, sperre.recht());
        } catch (const MeetIoError& e) {
            fehler = e.meldung();
        }
    }
    if (fehler) {
        QApplication::restoreOverrideCursor();
        zeigeFehler(*fehler);
        // What was read before the error is whole; the caller removes the new meet.
        reject();
        return;
    }
    QApplication::restoreOverrideCursor();
    if (!ok) return;
    QApplication::processEvents();
    ZeigeMeldung(o.form == DmsForm::Masters
                     ? QStringLiteral("Die Initialisierung wurde erfolgreich beendet !\n\nBitte geben Sie nun\ndie betreffenden Meldungen ein.")
                     : QStringLiteral("Die Initialisierung wurde erfolgreich beendet !\n\nBitte setzen Sie nun die Vereine\nauf die "
                                      "betreffenden Bahnen.\n( Sortieren des Meldeergebnisses / Rotationsverfahren )"),
                 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    accept();
}

bool dmsEinrichten(ProgramContext& ctx, const QString& meetFolder, QWidget* parent) {
    Meet meet(ctx);
    meet.setFolder(meetFolder);
    TDMS_Initialisieren dialog(meet, parent);
    dialog.Scalieren();
    return dialog.exec() == QDialog::Accepted;
}

} // namespace wellar::teams
