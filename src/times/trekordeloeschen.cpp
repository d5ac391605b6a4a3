#include "trekordeloeschen.h"

#include "heats/protokollsortierung.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

QVector<int> tabs(std::initializer_list<int> stops) {
    QVector<int> out;
    for (int s : stops) out << int(s * ui::tabFaktor()) + 1;
    return out;
}

} // namespace

TRekorde_loeschen::TRekorde_loeschen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TRekorde_loeschen"));
    setWindowTitle(QStringLiteral("Rekordvermerke löschen"));
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* haupt = new QHBoxLayout(this);
    Pass_Image = new QLabel(this);
    Pass_Image->setObjectName(QStringLiteral("Pass_Image"));
    Pass_Image->setVisible(false);
    haupt->addWidget(Pass_Image, 0, Qt::AlignTop);

    auto* rechts = new QVBoxLayout;
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QVBoxLayout(GroupBox1);
    Label1 = new QLabel(GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    g->addWidget(Label1);
    TabListBox1 = new TTabListBox(GroupBox1);
    TabListBox1->setObjectName(QStringLiteral("TabListBox1"));
    TabListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
    TabListBox1->setMinimumSize(480, 160);
    g->addWidget(TabListBox1);
    auto* hinweis = new QHBoxLayout;
    hinweis->setSpacing(0);
    hinweis->addStretch();
    const char* teile[] = {" Markieren Sie alle Meldungen, deren Rekordvermerk g", "elöscht", " werden soll. "};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(teile[i]), GroupBox1);
        l->setStyleSheet(i == 1 ? QStringLiteral("color: red; text-decoration: underline;") : QStringLiteral("color: red;"));
        hinweis->addWidget(l);
    }
    hinweis->addStretch();
    g->addLayout(hinweis);
    Check_deaktivieren =
        new QCheckBox(QStringLiteral(" Nationalitätsprüfung deaktivieren   (bis zum Sitzungsende)"), GroupBox1);
    Check_deaktivieren->setObjectName(QStringLiteral("Check_deaktivieren"));
    Check_deaktivieren->setVisible(false);
    g->addWidget(Check_deaktivieren);
    rechts->addWidget(GroupBox1);

    GruppeOK = new QGroupBox(QStringLiteral(" ausgewählte Rekordvermerke löschen "), this);
    GruppeOK->setObjectName(QStringLiteral("GruppeOK"));
    auto* k = new QHBoxLayout(GruppeOK);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), GruppeOK);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), GruppeOK);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    k->addWidget(SchalterOK);
    k->addWidget(HelpBtn);
    rechts->addWidget(GruppeOK);
    haupt->addLayout(rechts);

    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void TRekorde_loeschen::Scalieren() {
    ui::Scalieren(this);
    const QString bild = ui::viewSizeDatei(QStringLiteral("Passport.jpg"));
    if (!bild.isEmpty()) Pass_Image->setPixmap(QPixmap(bild));
}

void TRekorde_loeschen::fuelle(const RekordvermerkListe& l, const QVector<int>& stops) {
    liste_ = l;
    Label1->setText(l.ueberschrift);
    TabListBox1->clear();
    TabListBox1->SetTabStops(stops);
    for (const RekordvermerkZeile& z : l.zeilen) TabListBox1->addItem(z.zeile);
}

void TRekorde_loeschen::Aufbau(int prWK) {
    wk_ = prWK;
    Version = 'L';
    Check_deaktivieren->setVisible(false);
    Pass_Image->setVisible(false);
    fuelle(baueVermerkListe(meet_, prWK), tabs({5, 40, 80, 115, 220, 350}));
}

void TRekorde_loeschen::Aufbau_Nat(int prWK) {
    wk_ = prWK;
    Version = 'N';
    Check_deaktivieren->setVisible(true);
    Pass_Image->setVisible(!Pass_Image->pixmap().isNull());
    fuelle(baueNationalitaetenListe(meet_, prWK), tabs({5, 60, 145, 350}));
    liste_.satzNrListe.clear();
}

void TRekorde_loeschen::SchalterOKClick() {
    SchalterOK->setEnabled(false);
    std::vector<RekordvermerkZeile> gewaehlt;
    for (int i = 0; i < TabListBox1->count(); ++i)
        if (TabListBox1->item(i)->isSelected() && i < int(liste_.zeilen.size())) gewaehlt.push_back(liste_.zeilen[size_t(i)]);
    try {
        if (!gewaehlt.empty()) loescheRekordvermerke(meet_, wk_, gewaehlt);
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
    SchalterOK->setEnabled(true);
    if (Version == 'N' && Check_deaktivieren->isChecked()) protokollschalter().RekordNationalitaetspruefung = false;
    accept();
}

void TRekorde_loeschen::HelpBtnClick() { ShowHelpPage(QStringLiteral("Rekordvermerke_loeschen")); }

void RekordvermerkeNachSortierung(Meet& meet, int von, int bis) {
    auto& schalter = protokollschalter();
    if (schalter.RekordNationalitaetspruefung) {
        TRekorde_loeschen d(meet);
        d.Scalieren();
        for (int e = von; e <= bis; ++e) {
            d.Aufbau_Nat(e);
            if (d.TabListBox1->count() >= 1 && schalter.RekordNationalitaetspruefung) d.exec();
        }
    }
    TRekorde_loeschen d(meet);
    d.Scalieren();
    for (int e = von; e <= bis; ++e) {
        d.Aufbau(e);
        if (d.SatzNrListe().size() > 1) d.exec();
    }
}

} // namespace wellar
