#include "taltersbezogenepunkte.h"
#include "punktezeitfeld.h"

#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "hinweis.h"
#include "punkte.h"
#include "punktetabellen.h"
#include "recordfile.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "scaling.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace wellar {

namespace {

struct Seite {
    const char* titel;
    char lage;
    std::vector<const char*> strecken;
};

const std::vector<Seite>& seitenplan() {
    static const std::vector<Seite> s = {
        {"&Freistil", 'F', {"25", "50", "100", "200", "400", "800", "1500"}},
        {"&Brust", 'B', {"25", "50", "100", "200"}},
        {"&Rücken", 'R', {"25", "50", "100", "200"}},
        {"&Schmetterling", 'S', {"25", "50", "100", "200"}},
        {"&Lagen", 'L', {"100", "200", "400"}},
    };
    return s;
}

} // namespace

TaltersbezogenePunkte::TaltersbezogenePunkte(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("altersbezogenePunkte"));
    setWindowTitle(QStringLiteral("altersbezogene Punktetabelle"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* haupt = new QHBoxLayout(this);
    seiten_ = new QTabWidget(this);
    haupt->addWidget(seiten_, 1);
    const auto& plan = seitenplan();
    for (int s = 0; s < int(plan.size()); ++s) {
        const Seite& seite = plan[size_t(s)];
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        auto* strecke = new QGroupBox(QStringLiteral(" Strecke "), page);
        auto* sl = new QVBoxLayout(strecke);
        for (const char* st : seite.strecken) sl->addWidget(new QLabel(QString::fromLatin1(st) + QStringLiteral(" m"), strecke));
        grid->addWidget(strecke, 0, 0);
        int spalte = 1;
        for (QChar g : {QLatin1Char('M'), QLatin1Char('W')}) {
            auto* gruppe = new QGroupBox(g == u'M' ? QStringLiteral(" männlich ") : QStringLiteral(" weiblich "), page);
            auto* gl = new QVBoxLayout(gruppe);
            for (size_t k = 0; k < seite.strecken.size(); ++k) {
                const QString name = QString(QLatin1Char(seite.lage)) + g + QString::fromLatin1(seite.strecken[k]);
                auto* edit = new ui::Wertfeld(gruppe);
                edit->setObjectName(QStringLiteral("Zeit") + name);
                edit->setMaxLength(8);
                edit->installEventFilter(this);
                alsPunktezeitfeld(edit, true, [this, s] { seiten_->setCurrentIndex(s); });
                gl->addWidget(edit);
                felder_.push_back(Feld{edit, Pkt_Alter_Satz::index(name.toLatin1().constData()), s,
                                       g == u'W' && k + 1 == seite.strecken.size()});
            }
            grid->addWidget(gruppe, 0, spalte++);
        }
        seiten_->addTab(page, QString::fromUtf8(seite.titel));
    }
    // The right panel: age limits and the save buttons.
    ButtonPanel = new QWidget(this);
    ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    auto* rechts = new QVBoxLayout(ButtonPanel);
    rechts->setContentsMargins(0, 0, 0, 0);
    auto* alter = new QGroupBox(QStringLiteral(" Alter "), ButtonPanel);
    auto* al = new QGridLayout(alter);
    jung = new QSpinBox(alter);
    jung->setObjectName(QStringLiteral("jung"));
    alt = new QSpinBox(alter);
    alt->setObjectName(QStringLiteral("alt"));
    for (QSpinBox* sp : {jung, alt}) {
        sp->setRange(0, 99);
        // Changed by the arrows only.
        if (auto* e = sp->findChild<QLineEdit*>()) e->setReadOnly(true);
    }
    al->addWidget(new QLabel(QStringLiteral(" jung"), alter), 0, 0);
    al->addWidget(jung, 0, 1);
    al->addWidget(new QLabel(QStringLiteral("  Jahre"), alter), 0, 2);
    al->addWidget(new QLabel(QStringLiteral(" alt"), alter), 1, 0);
    al->addWidget(alt, 1, 1);
    al->addWidget(new QLabel(QStringLiteral("  Jahre"), alter), 1, 2);
    rechts->addWidget(alter);
    rechts->addStretch(1);
    auto* speichern = new QGroupBox(QStringLiteral(" speichern "), ButtonPanel);
    auto* kl = new QVBoxLayout(speichern);
    auto* ok = new QPushButton(QStringLiteral("&OK"), speichern);
    ok->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), speichern);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), speichern);
    for (QPushButton* b : {ok, SchalterAbbruch, hilfe}) {
        b->setAutoDefault(false);
        kl->addWidget(b);
    }
    rechts->addWidget(speichern);
    haupt->addWidget(ButtonPanel);
    // The older limit never goes below the younger, nor the younger above the older;
    // a limit whose range has shrunk to one value is disabled.
    connect(jung, &QSpinBox::valueChanged, this, &TaltersbezogenePunkte::jungChange);
    connect(alt, &QSpinBox::valueChanged, this, &TaltersbezogenePunkte::altChange);
    // Leaving the panel for another control of the dialog checks the bands.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* vorher, QWidget* neu) {
        if (vorher && neu && ButtonPanel->isAncestorOf(vorher) && !ButtonPanel->isAncestorOf(neu) && isAncestorOf(neu))
            ButtonPanelExit();
    });
    connect(ok, &QPushButton::clicked, this, &TaltersbezogenePunkte::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("altersbezogene_Punktetabelle_anlegen")); });
}

void TaltersbezogenePunkte::Scalieren() { ui::Scalieren(this); }

QLineEdit* TaltersbezogenePunkte::zeitfeld(const QString& feldname) const {
    return findChild<QLineEdit*>(QStringLiteral("Zeit") + feldname);
}

void TaltersbezogenePunkte::FormActivate() { zeigeGelesen(Satz, RecordFile<Pkt_Alter_Satz>(tabellenPfad).read(Satz)); }

void TaltersbezogenePunkte::zeigeGelesen(int nr, const Pkt_Alter_Satz& band) {
    Satz = nr;
    Pkt_Alter_Eintrag = band;
    gelesen_ = band;
    jung->setRange(0, 99);
    alt->setRange(0, 99);
    if (Pkt_Alter_Eintrag.SatzNr != 0) {
        jung->setValue(Pkt_Alter_Eintrag.Jung);
        alt->setValue(Pkt_Alter_Eintrag.Alt);
    } else {
        jung->setValue(0);
        alt->setValue(99);
    }
    for (Feld& f : felder_) setzePunktezeit(f.edit, Pkt_Alter_Eintrag.zeit(f.index).text().left(8));
    seiten_->setCurrentIndex(0);
    if (jung->isEnabled() || alt->isEnabled()) fokusAufAlter();
    else SchalterAbbruch->setFocus();
}

bool TaltersbezogenePunkte::PruefeAltersgrenzen() {
    const std::vector<Pkt_Alter_Satz> saetze = leseAltersTabelle(tabellenPfad);
    // The band itself takes no part where it stands now: another station's deletion
    // may have moved it up to the number of another band.
    qint64 eigener = Satz;
    if (Satz >= 1)
        if (const qint64 jetzt = findeAltersband(saetze, Satz, gelesen_); jetzt >= 1) eigener = jetzt;
    return wellar::PruefeAltersgrenzen(saetze, int(eigener), jung->value(), alt->value());
}

void TaltersbezogenePunkte::jungChange() {
    alt->setEnabled(true);
    alt->setMinimum(jung->value());
    alt->setEnabled(alt->minimum() != alt->maximum());
}

void TaltersbezogenePunkte::altChange() {
    jung->setEnabled(true);
    jung->setMaximum(alt->value());
    jung->setEnabled(jung->minimum() != jung->maximum());
}

bool TaltersbezogenePunkte::pruefeUndMelde() {
    if (PruefeAltersgrenzen()) return true;
    ZeigeMeldung(QStringLiteral("Die Altersgrenzen überlappen sich mit denen anderer Altersklassen dieser "
                                "Punktetabelle !"),
                 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    fokusAufAlter();
    return false;
}

void TaltersbezogenePunkte::ButtonPanelExit() {
    if (pruefend_) return;
    pruefend_ = true;
    try {
        pruefeUndMelde();
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    pruefend_ = false;
}

void TaltersbezogenePunkte::fokusAufAlter() {
    if (jung->isEnabled()) jung->setFocus();
    else if (alt->isEnabled()) alt->setFocus();
}

bool TaltersbezogenePunkte::eventFilter(QObject* obj, QEvent* e) {
    auto it = std::find_if(felder_.begin(), felder_.end(), [obj](const Feld& f) { return f.edit == obj; });
    if (it == felder_.end()) return QDialog::eventFilter(obj, e);
    const Feld& f = *it;
    if (e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (f.letztes) fokusAufAlter();
            else (it + 1)->edit->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

void TaltersbezogenePunkte::SchalterOKClick() {
    try {
        if (!pruefeUndMelde()) return;
        // A time refused, now or when its field was left, is never stored: its field
        // gets the focus back on its page and nothing is asked or written.
        std::vector<QString> zeiten;
        for (const Feld& f : felder_) {
            const auto z = f.edit->wert();
            if (!z || punktezeitAbgelehnt(f.edit)) {
                seiten_->setCurrentIndex(f.seite);
                f.edit->setFocus();
                return;
            }
            zeiten.push_back(z->left(8));
        }
        Pkt_Alter_Eintrag.Jung = uint8_t(jung->value());
        Pkt_Alter_Eintrag.Alt = uint8_t(alt->value());
        for (size_t i = 0; i < felder_.size(); ++i) Pkt_Alter_Eintrag.zeit(felder_[i].index) = zeiten[i];
        const int antwort = ZeigeMeldung(QStringLiteral("Sollen evtl. vorgenommene Änderungen in dieser Tabelle\n"
                                                        "gespeichert werden ?"),
                                         2, 2, skJa, skNein, 0, 0, 'C', 2, mrJa, true);
        if (antwort == mrJa) {
            const RecordFile<Pkt_Alter_Satz> datei(tabellenPfad);
            if (Pkt_Alter_Eintrag.SatzNr < 1) {
                // A new band is numbered and written in one step under the record lock.
                haengeMitNummerAn(datei, Pkt_Alter_Eintrag, &Pkt_Alter_Satz::SatzNr);
            } else {
                // Only over the band as read, where it stands now; changed or deleted by
                // another station meanwhile, it keeps what that station saved.
                const qint64 nr = schreibeAltersband(tabellenPfad, Satz, gelesen_, Pkt_Alter_Eintrag);
                if (nr < 0)
                    zeigeFehler(textSatzInzwischenGeaendert(
                        QStringLiteral("Nicht gespeichert: die Zeiten der Altersgruppe %1 bis %2 Jahre")
                            .arg(int(gelesen_.Jung))
                            .arg(int(gelesen_.Alt))));
                else Pkt_Alter_Eintrag.SatzNr = int16_t(nr);
            }
        }
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return;
    }
    accept();
}

} // namespace wellar
