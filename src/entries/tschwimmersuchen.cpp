#include "tschwimmersuchen.h"

#include "listenordnung.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "context.h"
#include "scaling.h"
#include "tablistbox.h"
#include "satzzugriff.h"
#include "texte.h"

#include "people/tauswahlaktiver.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar {

namespace {

QString zeile(const Namensatz& n, const Vereinssatz& v, int satz) {
    return TrimBlanks(n.Familienname.text()) + QLatin1Char('\t') + TrimBlanks(n.Vorname.text()) + QLatin1Char('\t') + n.Jahrgang.text() +
           QLatin1Char('\t') + TrimBlanks(v.Bezeichnung.text()) + TrimBlanks(v.SGSchluessel.text()) + QLatin1Char('\t') +
           QString::number(satz);
}

bool gelistet(const Namensatz& n) {
    const char g = char(n.Geschlecht);
    return n.Verein != 0 && (g == 'D' || g == 'M' || g == 'W');
}

// The correction switch of the swimmer dialogs, off again on every way out.
class Korrekturschalter {
public:
    explicit Korrekturschalter(ProgramContext& ctx) : ctx_(ctx) { ctx_.Datenstammpflege = true; }
    ~Korrekturschalter() { ctx_.Datenstammpflege = false; }
    Korrekturschalter(const Korrekturschalter&) = delete;
    Korrekturschalter& operator=(const Korrekturschalter&) = delete;

private:
    ProgramContext& ctx_;
};

} // namespace

QStringList SchwimmerSuchListe(const Meet& meet) {
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    QStringList liste;
    for (size_t r = 1; r < namen.size(); ++r)
        if (gelistet(namen[r])) liste << zeile(namen[r], vereine.satz(namen[r].Verein), int(r));
    std::stable_sort(liste.begin(), liste.end(), listenTextKleiner);
    return liste;
}

TSchwimmerSuchen::TSchwimmerSuchen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("SchwimmerSuchen"));
    setWindowTitle(QStringLiteral("Schwimmer veranstaltungsweit suchen"));
    auto* l = new QVBoxLayout(this);
    NamenListe = benannt(new TTabListBox(this), "NamenListe");
    NamenListe->setMinimumSize(520, 360);
    l->addWidget(NamenListe);
    auto* k = new QHBoxLayout;
    SchalterKorrektur = benannt(new QPushButton(QStringLiteral("&Korrektur"), this), "SchalterKorrektur");
    SchalterEnde = benannt(new QPushButton(QStringLiteral("&Ende"), this), "SchalterEnde");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    ui::setzeSchalterKind(SchalterEnde, skEnde);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    k->addWidget(SchalterKorrektur);
    k->addStretch();
    k->addWidget(SchalterEnde);
    k->addWidget(HelpBtn);
    l->addLayout(k);
    connect(NamenListe, &QListWidget::itemSelectionChanged, this,
            [this] { SchalterKorrektur->setEnabled(!NamenListe->selectedItems().isEmpty()); });
    connect(SchalterKorrektur, &QPushButton::clicked, this, [this] { SchalterKorrekturClick(); });
    connect(SchalterEnde, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Schwimmer_suchen")); });
}

void TSchwimmerSuchen::Scalieren() { ui::Scalieren(this); }

void TSchwimmerSuchen::FormActivate() {
    QVector<int> stops;
    for (int s : {80, 160, 195, 400}) stops << int(s * double(ui::viewWidth()) / ui::DesignBreite) + 1;
    NamenListe->SetTabStops(stops);
    aktSchwimmer = 0;
    SetzeNamenListe();
}

void TSchwimmerSuchen::SetzeNamenListe() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Zurueck {
        ~Zurueck() { QApplication::restoreOverrideCursor(); }
    } zurueck;
    NamenListe->clear();
    NamenListe->addItems(SchwimmerSuchListe(*meet_));
    if (aktSchwimmer > 0) {
        const auto namen = meet_->namenDatei();
        if (aktSchwimmer < namen.count()) {
            const Namensatz n = namen.read(aktSchwimmer);
            const QString suche = zeile(n, meet_->vereineDatei().read(n.Verein), aktSchwimmer);
            const auto treffer = NamenListe->findItems(suche, Qt::MatchExactly);
            if (!treffer.isEmpty()) NamenListe->setCurrentItem(treffer.first());
        }
    }
    SchalterKorrektur->setEnabled(!NamenListe->selectedItems().isEmpty());
}

void TSchwimmerSuchen::SchalterKorrekturClick() {
    const auto auswahl = NamenListe->selectedItems();
    if (auswahl.isEmpty()) return;
    bool ok = false;
    const int satz = TTabListBox::schluessel(auswahl.first()->text()).toInt(&ok);
    if (!ok || satz <= 0) return;
    aktSchwimmer = satz;
    {
        Korrekturschalter schalter(meet_->ctx());
        meet_->puffer().name = meet_->namenDatei().read(satz);
        if (korrekturDialoge) {
            korrekturDialoge();
        } else {
            TAuswahlAktiver d(*meet_, this);
            d.Scalieren();
            d.exec();
        }
    }
    SetzeNamenListe();
    done(5);
}

} // namespace wellar
