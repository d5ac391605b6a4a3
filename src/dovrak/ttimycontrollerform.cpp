#include "ttimycontrollerform.h"

#include "hilfen.h"
#include "protokoll.h"
#include "recordfile.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace wellar::dovrak {

TTimyControllerForm::TTimyControllerForm(TTimyTimeCollector& sammler, const QString& meet, QWidget* parent)
    : QDialog(parent), sammler_(sammler), meet_(meet) {
    setObjectName(QStringLiteral("TimyControllerForm"));
    setWindowTitle(QStringLiteral("TimyControllerForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    auto* l = new QGridLayout(this);
    labStaus = new QLabel(QStringLiteral("RESET"), this);
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setBold(true);
    f.setPointSize(20);
    labStaus->setFont(f);
    labRace = new QLabel(QStringLiteral("#0000"), this);
    cbWettkampf = new QComboBox(this);
    cbLauf = new QComboBox(this);
    labWkTitel = new QLabel(this);
    grdZeiten = new QTableWidget(this);
    grdZeiten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(labStaus, 0, 0, 1, 2);
    l->addWidget(labRace, 0, 2, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("WK:"), this), 1, 0);
    l->addWidget(cbWettkampf, 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Lauf:"), this), 1, 2);
    l->addWidget(cbLauf, 1, 3);
    l->addWidget(labWkTitel, 2, 0, 1, 4);
    l->addWidget(grdZeiten, 3, 0, 1, 4);
    resize(640, 360);

    try {
        wettkaempfe_ = ReadAllEventTitles(meet_);
    } catch (const MeetIoError&) {
    }
    for (const EventTitleRecord& w : wettkaempfe_) cbWettkampf->addItem(w.WkNrAlpha);
    connect(cbWettkampf, &QComboBox::activated, this, &TTimyControllerForm::wettkampfGewaehlt);
    connect(cbLauf, &QComboBox::activated, this, &TTimyControllerForm::laufGewaehlt);
    if (cbWettkampf->count() > 0) {
        cbWettkampf->setCurrentIndex(0);
        wettkampfGewaehlt();
    }

    sammler_.beiStart = [this] {
        // Closed with Escape in between: every start brings the window back.
        if (!isVisible()) show();
        raise();
        labStaus->setText(QStringLiteral("START"));
        labRace->setText(QLatin1Char('#') + ZeroPad(sammler_.rennen, 4));
        if (sammler_.wettkampf >= 1 && sammler_.wettkampf <= cbWettkampf->count()) {
            cbWettkampf->setCurrentIndex(sammler_.wettkampf - 1);
            const int lauf = sammler_.lauf;
            wettkampfGewaehlt();
            sammler_.lauf = lauf;
            cbLauf->setCurrentIndex(lauf - 1);
        }
        zeitenZeigen();
    };
    sammler_.beiReset = [this] { labStaus->setText(QStringLiteral("RESET")); };
    sammler_.beiNeuerZeit = [this] { zeitenZeigen(); };
}

TTimyControllerForm::~TTimyControllerForm() {
    sammler_.beiStart = nullptr;
    sammler_.beiReset = nullptr;
    sammler_.beiNeuerZeit = nullptr;
}

void TTimyControllerForm::wettkampfGewaehlt() {
    const int pos = cbWettkampf->currentIndex();
    if (pos < 0) return;
    const int nr = pos + 1;
    int laeufe = 0, strecke = 0;
    try {
        laeufe = GetHeatCount(meet_, nr);
        strecke = GetEventDistance(meet_, nr);
    } catch (const MeetIoError& e) {
        // A heat file cut inside its last heat offers no heat; the log says why.
        AddLogLine(e.meldung().simplified(), ltError);
    }
    cbLauf->clear();
    for (int i = 1; i <= laeufe; ++i) cbLauf->addItem(QString::number(i));
    if (cbLauf->count() > 0) cbLauf->setCurrentIndex(0);
    EventTitleRecord wk;
    for (const EventTitleRecord& w : wettkaempfe_)
        if (w.WkNr == nr) {
            wk = w;
            break;
        }
    bahnen_ = std::min<int>(wk.Bahnen, 10);
    runden_ = std::max<int>(wk.Staffelteilnehmer, 1) * (wk.Zwischenzeiten + 1);
    grdZeiten->clear();
    grdZeiten->setRowCount(bahnen_);
    grdZeiten->setColumnCount(runden_);
    QStringList zeilen, spalten;
    for (int b = 1; b <= bahnen_; ++b) zeilen << QStringLiteral("Bahn %1").arg(b);
    for (int k = 1; k <= runden_; ++k) spalten << QStringLiteral("%1 m").arg(k * (runden_ ? strecke / runden_ : 0));
    grdZeiten->setVerticalHeaderLabels(zeilen);
    grdZeiten->setHorizontalHeaderLabels(spalten);
    labWkTitel->setText(wk.Name + QLatin1Char(' ') + QLatin1Char(wk.Geschlecht));
    sammler_.wettkampf = wk.WkNr;
    if (cbLauf->count() > 0) sammler_.lauf = 1;
}

void TTimyControllerForm::laufGewaehlt() { sammler_.lauf = cbLauf->currentIndex() + 1; }

void TTimyControllerForm::zeitenZeigen() {
    for (int b = 1; b <= bahnen_; ++b)
        for (int k = 1; k <= runden_; ++k) {
            const uint32_t t = sammler_.GetLaneTime(b, k);
            grdZeiten->setItem(b - 1, k - 1, new QTableWidgetItem(t ? MsToTimeText(t) : QString()));
        }
}

} // namespace wellar::dovrak
