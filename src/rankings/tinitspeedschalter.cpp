#include "tinitspeedschalter.h"

#include "tranglistenschluesseldlg.h"

#include "dashboardknoepfe.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "satzrueckschrieb.h"
#include "meet.h"
#include "paths.h"
#include "scaling.h"
#include "texte.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

const QString kFehler = QStringLiteral(">>> Fehler <<<");

// The picture of the view-size folder; a missing one is a damaged installation and
// ends the command with the file error. Without a program folder nothing is shown.
QString bildDatei(const QString& name) {
    if (ui::programmordner().isEmpty()) return {};
    const QString pfad = resolvePath(joinPath(ui::programmordner(), ui::GetViewSizeText() + QLatin1Char('/') + name));
    if (!QFileInfo(pfad).isFile()) throw MeetIoError(pfad, QStringLiteral("Die Datei wurde nicht gefunden."));
    return pfad;
}

struct Legende {
    const char* poolBild;
    const char* poolHinweis;
    const char* freiBild;
    const char* freiHinweis;
};

const Legende kLegende[5] = {
    {"einzel.bmp", " Mannschafts-Aufstellung ", "start_nr.bmp", " Eingabe der Startnummern "},
    {"meldeergebnis.bmp", " Ausdruck des Meldeergebnisses ", "meldeergebnis.bmp", " Ausdruck der Meldungsliste "},
    {"startkarten.bmp", " Ausdruck der Startkarten ", "stoppuhr.bmp", " Stoppuhr "},
    {"zielrichter.bmp", " Ausdruck der Zielrichter-Formulare ", "no_klein.bmp", " - nicht verfügbar - "},
    {"laufanzeige.bmp", " Lauf-Anzeige ", "no_klein.bmp", " - nicht verfügbar - "},
};

} // namespace

TInitSpeedSchalter::TInitSpeedSchalter(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("InitSpeedSchalter"));
    setWindowTitle(QStringLiteral("Dashboard konfigurieren"));
    auto* haupt = new QGridLayout(this);

    GroupBox1 = new QGroupBox(QStringLiteral(" In diesem Profil zur Verfügung gestellt "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* raster = new QGridLayout(GroupBox1);
    raster->setSpacing(3);
    for (const SpeedButtonDef& def : speedButtonDefs()) {
        auto* b = new QToolButton(GroupBox1);
        b->setObjectName(QStringLiteral("CheckBox%1").arg(def.nr, 2, 10, QLatin1Char('0')));
        b->setCheckable(true);
        b->setFixedSize(37, 37);
        b->setToolTip(QString::fromUtf8(def.hinweis));
        raster->addWidget(b, def.tag / 100, def.tag % 100);
        CheckBox[size_t(def.nr - 1)] = b;
        const int n = def.nr;
        connect(b, &QToolButton::clicked, this, [this, n] { CheckBoxClick(n); });
    }
    haupt->addWidget(GroupBox1, 0, 0, 2, 1);

    GruppeProfil = new QGroupBox(QStringLiteral(" aktuelles Profil "), this);
    GruppeProfil->setObjectName(QStringLiteral("GruppeProfil"));
    auto* gp = new QVBoxLayout(GruppeProfil);
    LabelProfilname = new QLabel(GruppeProfil);
    LabelProfilname->setObjectName(QStringLiteral("LabelProfilname"));
    LabelGeaendert = new QLabel(QStringLiteral("geändert"), GruppeProfil);
    LabelGeaendert->setObjectName(QStringLiteral("LabelGeaendert"));
    LabelGeaendert->setStyleSheet(QStringLiteral("color: red; background: yellow;"));
    LabelGeaendert->setVisible(false);
    LabelAusgewaehlt = new QLabel(GruppeProfil);
    LabelAusgewaehlt->setObjectName(QStringLiteral("LabelAusgewaehlt"));
    Schalter_Speichern = new QPushButton(QStringLiteral("speichern"), GruppeProfil);
    Schalter_Speichern->setObjectName(QStringLiteral("Schalter_Speichern"));
    Schalter_Laden = new QPushButton(QStringLiteral("laden"), GruppeProfil);
    Schalter_Laden->setObjectName(QStringLiteral("Schalter_Laden"));
    for (QWidget* w : std::initializer_list<QWidget*>{LabelProfilname, LabelGeaendert, LabelAusgewaehlt}) gp->addWidget(w);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Schalter_Speichern);
    knoepfe->addWidget(Schalter_Laden);
    gp->addLayout(knoepfe);
    haupt->addWidget(GruppeProfil, 0, 1);

    GroupBox2 = new QGroupBox(QStringLiteral(" Pool  vs.  Freiwasser "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* lg = new QGridLayout(GroupBox2);
    for (int i = 0; i < 9; ++i) {
        Pool[size_t(i)] = new QLabel(GroupBox2);
        Pool[size_t(i)]->setObjectName(QStringLiteral("Pool%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        Freiwasser[size_t(i)] = new QLabel(GroupBox2);
        Freiwasser[size_t(i)]->setObjectName(QStringLiteral("Freiwasser%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        lg->addWidget(Pool[size_t(i)], i, 0);
        if (i < 5) lg->addWidget(new QLabel(QStringLiteral("↔"), GroupBox2), i, 1);
        lg->addWidget(Freiwasser[size_t(i)], i, 2);
    }
    haupt->addWidget(GroupBox2, 1, 1);

    GroupBoxOK = new QGroupBox(QStringLiteral(" anwenden "), this);
    GroupBoxOK->setObjectName(QStringLiteral("GroupBoxOK"));
    auto* ok = new QHBoxLayout(GroupBoxOK);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), GroupBoxOK);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), GroupBoxOK);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), GroupBoxOK);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    ok->addWidget(SchalterOK);
    ok->addWidget(SchalterAbbruch);
    ok->addWidget(HelpBtn);
    haupt->addWidget(GroupBoxOK, 2, 0, 1, 2);

    connect(Schalter_Speichern, &QPushButton::clicked, this, [this] { Profil_SpeichernClick(); });
    connect(Schalter_Laden, &QPushButton::clicked, this, [this] { Schalter_LadenClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { reject(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

bool TInitSpeedSchalter::freiwasser() const {
    return meet_.isOpen() && meet_.titelDatei().exists() && meet_.titelSatz().Freiwasser;
}

void TInitSpeedSchalter::Scalieren() {
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    ui::Scalieren(this);
    const bool frei = freiwasser();
    auto lade = [](QAbstractButton* b, const char* name) {
        if (const QString p = bildDatei(QString::fromUtf8(name)); !p.isEmpty()) ui::ladeSchalterBild(b, p);
    };
    for (const SpeedButtonDef& def : speedButtonDefs()) {
        const bool anders = frei && def.bildFreiwasser && *def.bildFreiwasser;
        lade(CheckBox[size_t(def.nr - 1)], anders ? def.bildFreiwasser : def.bild);
    }
    lade(Schalter_Laden, "open.bmp");
    lade(Schalter_Speichern, "disk.bmp");
    for (int i = 0; i < 9; ++i) {
        QLabel* p = Pool[size_t(i)];
        QLabel* f = Freiwasser[size_t(i)];
        if (i >= 5) {
            p->clear();
            f->clear();
            p->setToolTip(QString());
            f->setToolTip(QString());
            continue;
        }
        const Legende& l = kLegende[i];
        if (const QString b = bildDatei(QString::fromUtf8(l.poolBild)); !b.isEmpty()) p->setPixmap(QPixmap(b));
        if (const QString b = bildDatei(QString::fromUtf8(l.freiBild)); !b.isEmpty()) f->setPixmap(QPixmap(b));
        p->setToolTip(QString::fromUtf8(l.poolHinweis));
        f->setToolTip(QString::fromUtf8(l.freiHinweis));
    }
}

void TInitSpeedSchalter::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TInitSpeedSchalter::FormActivate() {
    const bool frei = freiwasser();
    CheckBox[4]->setToolTip(frei ? QStringLiteral(" Ausdruck der Meldungsliste ") : QStringLiteral(" Ausdruck des Meldeergebnisses "));
    CheckBox[5]->setToolTip(frei ? QStringLiteral(" Stoppuhr ") : QStringLiteral(" Ausdruck der Startkarten "));
    CheckBox[28]->setToolTip(frei ? QStringLiteral(" Eingabe der Startnummern ") : QStringLiteral(" Mannschafts-Aufstellung "));
    CheckMeetDashboardProfile(meet_);
    OptionenEintrag = meet_.optionenSatz();
    LadeProfil(OptionenEintrag.SpeedMenuProfil.text());
}

void TInitSpeedSchalter::zeigeName(const QString& name, bool geaendert) {
    LabelProfilname->setText(name);
    LabelProfilname->setStyleSheet(geaendert ? QStringLiteral("background: yellow;") : QString());
    LabelGeaendert->setVisible(geaendert);
}

void TInitSpeedSchalter::LadeProfil(const QString& name) {
    const QString gesucht = TrimBlanks(name.left(70));
    const RecordFile<SpeedInitSatz> datei(speedButtonIniPfad(meet_.ctx()));
    bool gefunden = false;
    for (const SpeedInitSatz& s : datei.exists() ? datei.readAll() : std::vector<SpeedInitSatz>{}) {
        if (s.Profilname.trimmed() != gesucht) continue;
        SpeedInitEintrag = s;
        gefunden = true;
        break;
    }
    if (gefunden) {
        LabelProfilname->setText(gesucht);
        for (int n = 1; n <= kAnzahlSpeedButtons; ++n) {
            QToolButton* b = CheckBox[size_t(n - 1)];
            b->setChecked(SpeedInitEintrag.SpeedButton[size_t(n - 1)]);
            b->setAutoRaise(!b->isChecked());
        }
    } else {
        LabelProfilname->setText(kFehler);
    }
    SchalterOK->setEnabled(gefunden);
    ZaehleAusgewaehlt();
    zeigeName(LabelProfilname->text(), false);
}

void TInitSpeedSchalter::CheckBoxClick(int n) {
    QToolButton* b = CheckBox[size_t(n - 1)];
    // The first seven buttons are always offered.
    if (n <= 7) {
        b->setChecked(true);
        return;
    }
    b->setAutoRaise(!b->isChecked());
    ZaehleAusgewaehlt();
    zeigeName(LabelProfilname->text(), true);
    SchalterOK->setEnabled(false);
}

void TInitSpeedSchalter::ZaehleAusgewaehlt() {
    int n = 0;
    for (const QToolButton* b : CheckBox) n += b->isChecked();
    LabelAusgewaehlt->setText(QStringLiteral("%1 von %2 ausgewählt").arg(n).arg(kAnzahlSpeedButtons));
}

void TInitSpeedSchalter::Profil_SpeichernClick() {
    ProfilDialogModus m;
    m.art = ProfilArt::Dashboard;
    m.speichern = true;
    const std::optional<ProfilWahl> w = waehleProfil(meet_, this, m);
    if (!w) return;
    SpeedInitSatz s{};
    s.Profilname.setPadded(w->name.left(40));
    for (int n = 1; n <= 50; ++n) s.SpeedButton[size_t(n - 1)] = n > kAnzahlSpeedButtons || CheckBox[size_t(n - 1)]->isChecked();
    // The file serves every meet and station: a new one appended, an overwritten one
    // written where its name stands now (another station's deletion moves the rest up).
    if (speichereUnterNamen(RecordFile<SpeedInitSatz>(speedButtonIniPfad(meet_.ctx())), w->neu ? -1 : w->index, s,
                            [](const SpeedInitSatz& r) { return TrimBlanks(r.Profilname.text()); }) < 0) {
        zeigeFehler(textProfilInzwischenGeloescht(w->name));
        return;
    }
    SpeedInitEintrag = s;
    zeigeName(TrimBlanks(w->name), false);
    SchalterOK->setEnabled(true);
}

void TInitSpeedSchalter::Schalter_LadenClick() {
    ProfilDialogModus m;
    m.art = ProfilArt::Dashboard;
    const std::optional<ProfilWahl> w = waehleProfil(meet_, this, m);
    LadeProfil(w ? w->name : LabelProfilname->text());
}

void TInitSpeedSchalter::SchalterOKClick() {
    const auto opt = meet_.optDatei();
    aendereSatz(opt, 0, [&](Satzaenderung<VeranstaltungOptSatz>& jetzt) {
        jetzt.feld(&VeranstaltungOptSatz::SpeedMenuProfil).set((TrimBlanks(LabelProfilname->text()) + QString(40, QLatin1Char(' '))).left(70));
        OptionenEintrag = jetzt.jetzt();
    });
    meet_.optionen() = OptionenEintrag;
    accept();
}

void TInitSpeedSchalter::HelpBtnClick() { ShowHelpPage(QStringLiteral("Dashboard_konfigurieren")); }

} // namespace wellar
