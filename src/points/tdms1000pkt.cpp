#include "tdms1000pkt.h"
#include "punktezeitfeld.h"
#include "satzrueckschrieb.h"

#include "eingabefelder.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "paths.h"
#include "punkte.h"
#include "scaling.h"
#include "wktitel.h"
#include "zeiten.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace wellar {

namespace {

struct Seite {
    const char* titel;
    char lage;
    std::vector<const char*> strecken;
    bool mixed;
};

const std::vector<Seite>& seitenplan() {
    static const std::vector<Seite> s = {
        {"&Freistil", 'F', {"50", "100", "200", "400", "800", "1500", "4x50", "4x100", "4x200"}, true},
        {"&Brust", 'B', {"50", "100", "200"}, false},
        {"&Rücken", 'R', {"50", "100", "200"}, false},
        {"&Schmetterling", 'S', {"50", "100", "200"}, false},
        {"&Lagen", 'L', {"100", "200", "400", "4x50", "4x100"}, true},
    };
    return s;
}

QString streckenText(const QString& s) {
    return s.startsWith(QLatin1String("4x")) ? QStringLiteral("4 x ") + s.mid(2) + QStringLiteral(" m")
                                              : s + QStringLiteral(" m");
}

} // namespace

QString TDMS_1000_Pkt::ueberschrift(char tabelle) {
    switch (tabelle) {
    case '2': return QStringLiteral("WorldAquatics 25-m-Bahn");
    case '5': return QStringLiteral("WorldAquatics 50-m-Bahn");
    default: return QStringLiteral("DSV / LEN\n(veraltet)");
    }
}

TDMS_1000_Pkt::TDMS_1000_Pkt(const ProgramContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("DMS_1000_Pkt"));
    setWindowTitle(QStringLiteral("1.000 - Punkte - Zeiten"));
    // Ends through its buttons or Esc only.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowSystemMenuHint, false);

    auto* haupt = new QHBoxLayout(this);
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName(QStringLiteral("TabSet"));
    haupt->addWidget(seiten_, 1);

    const auto& plan = seitenplan();
    for (int s = 0; s < int(plan.size()); ++s) {
        const Seite& seite = plan[size_t(s)];
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        auto* strecke = new QGroupBox(QStringLiteral(" Strecke "), page);
        auto* sl = new QVBoxLayout(strecke);
        for (const char* st : seite.strecken) sl->addWidget(new QLabel(streckenText(QString::fromLatin1(st)), strecke));
        grid->addWidget(strecke, 0, 0);
        const int erstes = int(felder_.size());
        std::vector<QChar> geschlechter = {QLatin1Char('M'), QLatin1Char('W')};
        if (seite.mixed) geschlechter.push_back(QLatin1Char('X'));
        int spalte = 1;
        for (QChar g : geschlechter) {
            auto* gruppe = new QGroupBox(g == u'M' ? QStringLiteral(" männlich ")
                                         : g == u'W' ? QStringLiteral(" weiblich ") : QStringLiteral(" mixed "), page);
            auto* gl = new QVBoxLayout(gruppe);
            for (const char* st : seite.strecken) {
                const QString name = QString(QLatin1Char(seite.lage)) + g + QString::fromLatin1(st);
                const int index = Pkt_1000_Satz::index(name.toLatin1().constData());
                if (index < 0) {
                    // Mixed relays exist only for 4 x 50 m and 4 x 100 m.
                    gl->addWidget(new QLabel(QString(), gruppe));
                    continue;
                }
                auto* edit = new ui::Wertfeld(gruppe);
                edit->setObjectName(QStringLiteral("Zeit") + name);
                edit->setMaxLength(8);
                edit->installEventFilter(this);
                gl->addWidget(edit);
                alsPunktezeitfeld(edit, false, [this, s] { seiten_->setCurrentIndex(s); });
                felder_.push_back(Feld{edit, index, s, 0});
            }
            grid->addWidget(gruppe, 0, spalte++);
        }
        // Enter goes down the columns and from the last edit back to the first.
        for (int i = erstes; i < int(felder_.size()); ++i)
            felder_[size_t(i)].naechstes = i + 1 < int(felder_.size()) ? i + 1 : erstes;
        grid->setRowStretch(1, 1);
        seiten_->addTab(page, QString::fromUtf8(seite.titel));
    }
    connect(seiten_->tabBar(), &QTabBar::tabBarClicked, this, [this](int) {
        QTimer::singleShot(0, this, [this] { SchalterOK->setFocus(); });
    });

    auto* rechts = new QVBoxLayout;
    LabelTabelle = new QLabel(this);
    LabelTabelle->setObjectName(QStringLiteral("LabelTabelle"));
    LabelTabelle->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    LabelTabelle->setAlignment(Qt::AlignCenter);
    rechts->addWidget(LabelTabelle);
    rechts->addStretch(1);
    auto* speichern = new QGroupBox(QStringLiteral(" speichern "), this);
    auto* kl = new QVBoxLayout(speichern);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), speichern);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    CancelBtn = new QPushButton(QStringLiteral("&Abbruch"), speichern);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), speichern);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    for (QPushButton* b : {SchalterOK, CancelBtn, HelpBtn}) {
        b->setAutoDefault(false);
        kl->addWidget(b);
    }
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    SchalterOK->setText(QStringLiteral("&OK"));
    CancelBtn->setText(QStringLiteral("&Abbruch"));
    rechts->addWidget(speichern);
    haupt->addLayout(rechts);

    connect(SchalterOK, &QPushButton::clicked, this, &TDMS_1000_Pkt::SchalterOKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("LEN_Punktetabelle")); });
}

void TDMS_1000_Pkt::Scalieren() { ui::Scalieren(this); }

QLineEdit* TDMS_1000_Pkt::zeitfeld(const QString& feldname) const {
    return findChild<QLineEdit*>(QStringLiteral("Zeit") + feldname);
}

void TDMS_1000_Pkt::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TDMS_1000_Pkt::lade() {
    const QString pfad = AssignPointsTableFile(ctx_, Tabelle, QString());
    if (!QFileInfo::exists(resolvePath(pfad))) {
        Pkt_1000_Satz leer;
        for (int i = 0; i < Pkt_1000_Satz::kZeitfelder; ++i) leer.zeit(i).set(QStringLiteral(" 0:00,00"));
        Pkt_1000_Eintrag = leer;
        gelesen_ = leer;
        ZeigeMeldung(QStringLiteral("Die 1.000-Punkte-Tabelle\n\n%1\n\nfehlt noch im Datenordner.\n\n"
                                    "Die Zeiten können hier eingetragen werden: beim Speichern wird die Tabelle "
                                    "(Datei \"%2\") angelegt.\nOder die Datei des Verbands wird unter diesem Namen in den Ordner\n%3\nkopiert.")
                         .arg(punktetabellenName(pfad), QFileInfo(pfad).fileName(), QFileInfo(pfad).absolutePath()),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        geladen_ = true;
        return;
    }
    Pkt_1000_Eintrag = lese1000PunkteTabelle(pfad);
    gelesen_ = Pkt_1000_Eintrag;
    geladen_ = true;
}

void TDMS_1000_Pkt::FormActivate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LabelTabelle->setText(ueberschrift(Tabelle));
    for (Feld& f : felder_) setzePunktezeit(f.edit, Pkt_1000_Eintrag.zeit(f.index).text().left(8));
    seiten_->setCurrentIndex(0);
    SchalterOK->setDefault(false);
    felder_.front().edit->setFocus();
    QApplication::restoreOverrideCursor();
}

bool TDMS_1000_Pkt::eventFilter(QObject* obj, QEvent* e) {
    auto it = std::find_if(felder_.begin(), felder_.end(), [obj](const Feld& f) { return f.edit == obj; });
    if (it == felder_.end()) return QDialog::eventFilter(obj, e);
    const Feld& f = *it;
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            felder_[size_t(f.naechstes)].edit->setFocus(Qt::TabFocusReason);
            return true;
        }
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(obj, e);
}

void TDMS_1000_Pkt::SchalterOKClick() {
    // A time still being edited is checked first, as leaving it would. A time
    // refused when its edit was left (a mouse click on OK leaves the edit before
    // the click arrives) is not stored either: the edit gets the focus back.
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
    // A time left as shown keeps its bytes: only the times typed count as changed.
    for (size_t i = 0; i < felder_.size(); ++i)
        if (Pkt_1000_Eintrag.zeit(felder_[i].index).text().left(8) != zeiten[i]) Pkt_1000_Eintrag.zeit(felder_[i].index) = zeiten[i];
    const int antwort = ZeigeMeldung(QStringLiteral("Sollen evtl. vorgenommene Änderungen in dieser Tabelle\n"
                                                    "gespeichert werden ?"),
                                     2, 2, skJa, skNein, 0, 0, 'C', 2, mrJa, true);
    if (antwort == mrJa) {
        try {
            if (!schreibe1000PunkteTabelle(AssignPointsTableFile(ctx_, Tabelle, QString()), gelesen_, Pkt_1000_Eintrag)) {
                // Another station saved one of the same times meanwhile: nothing written,
                // the table as it is now is shown again.
                zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") +
                                                        punktetabellenName(AssignPointsTableFile(ctx_, Tabelle, QString()))));
                lade();
                FormActivate();
                return;
            }
        } catch (const MeetIoError& e) {
            // Nothing written: the dialog stays open with the input.
            zeigeFehler(e.meldung());
            return;
        }
    }
    accept();
}

} // namespace wellar
