#include "neueveranstaltung.h"
#include "neueveranstaltungbau.h"

#include "recordfile.h"
#include "satzrueckschrieb.h"
#include "context.h"
#include "feldart.h"
#include "hinweis.h"
#include "paths.h"
#include "texte.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wellar::meet {

using namespace seitenbau;

// ---- Page 5: start limits (rows built by Aufbau)

void TNeueVeranstaltung::baueSeiteBegrenzungen() {
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    auto* kopf = label(QStringLiteral("maximale Starts pro Aktiver"));
    kopf->setStyleSheet(QStringLiteral("color: blue"));
    l->addWidget(kopf);
    auto* bsp = label(QStringLiteral("( z.B.  max. 6 Starts pro Tag für Aktive bis 10 Jahre )"));
    bsp->setStyleSheet(QStringLiteral("color: red"));
    l->addWidget(bsp);
    LabelStichtag = label(QString());
    LabelStichtag->setObjectName(QStringLiteral("LabelStichtag"));
    LabelStichtag->setStyleSheet(QStringLiteral("color: yellow; background: red"));
    l->addWidget(LabelStichtag);
    auto* spalten = new QHBoxLayout;
    for (const QString& t : {QStringLiteral("ältester Jahrgang"), QStringLiteral("jüngster Jahrgang"),
                             QStringLiteral("von Abschnitt"), QStringLiteral("bis Abschnitt"),
                             QStringLiteral("Einzel- starts"), QStringLiteral("Staffel- starts"),
                             QStringLiteral("Einzel- & Staffel- starts")})
        spalten->addWidget(label(t));
    l->addLayout(spalten);
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    l->addWidget(ScrollBox1, 1);
    l->addWidget(label(QStringLiteral(" ( 0 = unbegrenzt )")));
    TabbedNotebook1->addTab(seite, QStringLiteral("Begrenzungen"));
}

void TNeueVeranstaltung::Aufbau() {
    if (JgGruppe[0]) return;
    auto* flaeche = new QWidget;
    flaeche->setObjectName(QStringLiteral("ScrollBox1Flaeche"));
    // Rows stand 25 pixels apart; the area reaches below row 30.
    flaeche->setMinimumSize(450, 25 * kStartLimitZeilen + 30);
    for (int n = 1; n <= kStartLimitZeilen; ++n) {
        const size_t i = size_t(n - 1);
        const int y = 4 + 25 * (n - 1);
        auto* nr = new QLabel(QStringLiteral("%1:").arg(n), flaeche);
        nr->setGeometry(1, y, 19, 24);
        nr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        auto* jg = new QFrame(flaeche);
        jg->setObjectName(QStringLiteral("JgGruppe%1").arg(n));
        jg->setGeometry(24, y, 106, 24);
        auto* alt = new ui::Wertfeld(jg);
        auto* jung = new ui::Wertfeld(jg);
        alt->setObjectName(QStringLiteral("EditAeltester%1").arg(n));
        jung->setObjectName(QStringLiteral("EditJuengster%1").arg(n));
        alt->setGeometry(8, 1, 33, 22);
        jung->setGeometry(64, 1, 33, 22);
        for (ui::Wertfeld* e : {alt, jung}) {
            e->setMaxLength(4);
            e->setAlignment(Qt::AlignCenter);
            ui::deklariereFeld(e, ui::Feldart::Jahr);
        }

        auto* ab = new QFrame(flaeche);
        ab->setObjectName(QStringLiteral("AbschnittGruppe%1").arg(n));
        ab->setGeometry(145, y, 110, 25);
        auto* von = new QSpinBox(ab);
        auto* bis = new QSpinBox(ab);
        von->setObjectName(QStringLiteral("SpinVonAbschnitt%1").arg(n));
        bis->setObjectName(QStringLiteral("SpinBisAbschnitt%1").arg(n));
        von->setGeometry(8, 1, 42, 23);
        bis->setGeometry(64, 1, 42, 23);
        for (QSpinBox* s : {von, bis}) {
            s->setRange(1, 99);
            // Changed by its arrows only.
            if (auto* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
        }

        const std::array<QSpinBox*, 3> grenzen{new QSpinBox(flaeche), new QSpinBox(flaeche), new QSpinBox(flaeche)};
        const char* namen[3] = {"SpinMaxEinzel%1", "SpinMaxStaffel%1", "SpinMaxGesamt%1"};
        for (int k = 0; k < 3; ++k) {
            grenzen[size_t(k)]->setObjectName(QString::fromLatin1(namen[k]).arg(n));
            grenzen[size_t(k)]->setRange(0, 99);
            grenzen[size_t(k)]->setGeometry(280 + 56 * k, y, 42, 23);
        }
        JgGruppe[i] = jg;
        EditAeltester[i] = alt;
        EditJuengster[i] = jung;
        AbschnittGruppe[i] = ab;
        SpinVonAbschnitt[i] = von;
        SpinBisAbschnitt[i] = bis;
        SpinMaxEinzel[i] = grenzen[0];
        SpinMaxStaffel[i] = grenzen[1];
        SpinMaxGesamt[i] = grenzen[2];
    }
    ScrollBox1->setWidget(flaeche);
    uebernimmStartLimitZeilen(StartLimitZeilen{});
    LabelNegENM->setText(
        QStringLiteral("Dies ist nur in Ausnahmefällen notwendig bzw. sinnvoll.\nBitte Hilfetext / Handbuch beachten !"));
}

std::optional<StartLimitZeilen> TNeueVeranstaltung::startLimitZeilen() {
    StartLimitZeilen z;
    for (size_t i = 0; i < z.size(); ++i) {
        const auto alt = EditAeltester[i]->wert(), jung = EditJuengster[i]->wert();
        if (!alt || !jung) return std::nullopt;
        z[i].aeltester = *alt;
        z[i].juengster = *jung;
        z[i].von = SpinVonAbschnitt[i]->value();
        z[i].bis = SpinBisAbschnitt[i]->value();
        z[i].einzel = SpinMaxEinzel[i]->value();
        z[i].staffel = SpinMaxStaffel[i]->value();
        z[i].gesamt = SpinMaxGesamt[i]->value();
    }
    return z;
}

void TNeueVeranstaltung::uebernimmStartLimitZeilen(const StartLimitZeilen& zeilen) {
    for (size_t i = 0; i < zeilen.size(); ++i) {
        EditAeltester[i]->setText(zeilen[i].aeltester);
        EditJuengster[i]->setText(zeilen[i].juengster);
        SpinVonAbschnitt[i]->setValue(zeilen[i].von);
        SpinBisAbschnitt[i]->setValue(zeilen[i].bis);
        SpinMaxEinzel[i]->setValue(zeilen[i].einzel);
        SpinMaxStaffel[i]->setValue(zeilen[i].staffel);
        SpinMaxGesamt[i]->setValue(zeilen[i].gesamt);
    }
}

void TNeueVeranstaltung::SetzeStartBeschraenkungen() {
    StartLimitZeilen zeilen;
    try {
        zeilen = meet::SetzeStartBeschraenkungen(joinPath(ctx_.veranFolder(), satz.Ordner));
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    startLimitsGelesen_ = zeilen;
    uebernimmStartLimitZeilen(zeilen);
}

bool TNeueVeranstaltung::SpeichereStartBeschraenkungen() {
    const auto zeilen = startLimitZeilen();
    if (!zeilen) return false;
    try {
        if (!meet::SpeichereStartBeschraenkungen(resolvePath(joinPath(ctx_.veranFolder(), satz.Ordner)),
                                                 startLimitsGelesen_, *zeilen)) {
            // Another station saved its rules meanwhile: they are shown, nothing is lost.
            zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: die Begrenzungen der Starts von \"") +
                                                    TrimBlanks(satz.titel.Veranstaltungsname.text()) + u'"'));
            SetzeStartBeschraenkungen();
            return false;
        }
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return false;
    }
    return true;
}

void TNeueVeranstaltung::JgGruppeExit(int zeile, bool zuSeitenreitern) {
    const size_t i = size_t(zeile - 1);
    fensterfarbe(EditAeltester[i]);
    fensterfarbe(EditJuengster[i]);
    const JahrgangsPruefung p = pruefeJahrgaenge(EditAeltester[i]->angezeigt(), EditJuengster[i]->angezeigt());
    if (p.ok()) return;
    const bool aelt = p.feld == JahrgangsPruefung::aeltester;
    ZeigeMeldung(p.meldung, 1, 1, skOK, 0, 0, 0, 'E', 1, mrOK, aelt);
    if (zuSeitenreitern) return;
    QLineEdit* feld = aelt ? EditAeltester[i] : EditJuengster[i];
    BegrenzungsFehler = true;
    waehleSeite(5);
    setzeFarbe(feld, 1);
    feld->setFocus();
}

void TNeueVeranstaltung::AbschnittGruppeExit(int zeile, bool zuSeitenreitern) {
    const size_t i = size_t(zeile - 1);
    fensterfarbe(SpinVonAbschnitt[i]);
    if (abschnitteOk(SpinVonAbschnitt[i]->value(), SpinBisAbschnitt[i]->value())) return;
    ZeigeMeldung(kAbschnittsMeldung, 1, 1, skOK, 0, 0, 0, 'E', 2, mrOK, false);
    if (zuSeitenreitern) return;
    BegrenzungsFehler = true;
    waehleSeite(5);
    setzeFarbe(SpinVonAbschnitt[i], 2);
    SpinVonAbschnitt[i]->setFocus();
}

int TNeueVeranstaltung::zeileVon(QWidget* w, const std::array<QFrame*, kStartLimitZeilen>& gruppen) const {
    for (QWidget* p = w; p; p = p->parentWidget())
        for (size_t i = 0; i < gruppen.size(); ++i)
            if (gruppen[i] == p) return int(i) + 1;
    return 0;
}

void TNeueVeranstaltung::fokusGewechselt(QWidget* alt, QWidget* neu) {
    // Only moves inside this form count as leaving a row; a message box coming up
    // or the OK check itself does not.
    if (imHandler_ || viaSchalterOK || !alt || !neu || alt->window() != this || neu->window() != this) return;
    const bool zuReitern = neu == TabbedNotebook1->tabBar();
    imHandler_ = true;
    const int jg = zeileVon(alt, JgGruppe);
    if (jg > 0 && zeileVon(neu, JgGruppe) != jg) {
        BegrenzungsFehler = false;
        JgGruppeExit(jg, zuReitern);
    }
    const int ab = zeileVon(alt, AbschnittGruppe);
    if (ab > 0 && zeileVon(neu, AbschnittGruppe) != ab) {
        BegrenzungsFehler = false;
        AbschnittGruppeExit(ab, zuReitern);
    }
    imHandler_ = false;
}

// ---- Page 6: ENM rules

void TNeueVeranstaltung::baueSeiteENM() {
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    auto* radio = new QGroupBox(QStringLiteral(" Veranlagung "));
    radio->setObjectName(QStringLiteral("RadioENM"));
    auto* rl = new QVBoxLayout(radio);
    RadioENMOffiziell = new QRadioButton(QStringLiteral("  offizielle Veranstaltung   ( Pflichtzeiten / ENM )"));
    RadioENMOffiziell->setObjectName(QStringLiteral("RadioENMOffiziell"));
    RadioENMNichtOffiziell =
        new QRadioButton(QStringLiteral("  nicht-offizielle Veranstaltung   ( Richtzeiten / RZÜ )"));
    RadioENMNichtOffiziell->setObjectName(QStringLiteral("RadioENMNichtOffiziell"));
    RadioENMOffiziell->setChecked(true);
    rl->addWidget(RadioENMOffiziell);
    rl->addWidget(RadioENMNichtOffiziell);
    l->addWidget(radio);
    CheckNegativeENMBegrenzung = check("CheckNegativeENMBegrenzung", QStringLiteral("  negative ENM-Begrenzung"));
    l->addWidget(CheckNegativeENMBegrenzung);
    LabelNegENM = label(QString());
    LabelNegENM->setObjectName(QStringLiteral("LabelNegENM"));
    LabelNegENM->setStyleSheet(QStringLiteral("color: red"));
    LabelNegENM->setVisible(false);
    l->addWidget(LabelNegENM);
    l->addWidget(label(QStringLiteral("ENM-Pflichtzeiten-Nachweise sind zulässig bei")));
    CheckENMZeit = check("CheckENMZeit", QStringLiteral("  Überschreiten der Pflichtzeit-Grenzen"));
    CheckENMDisqu = check("CheckENMDisqu", QStringLiteral("  Disqualifikation"));
    CheckENMnaSt = check("CheckENMnaSt", QStringLiteral("  nicht am Start"));
    CheckENMAufgabe = check("CheckENMAufgabe", QStringLiteral("  Aufgabe"));
    CheckENMAbmeldungGlobal = check("CheckENMAbmeldungGlobal", QStringLiteral("  Abmeldung   ( global )"));
    CheckENMAbmeldungEinzel = check("CheckENMAbmeldungEinzel", QStringLiteral("  Abmeldung   ( einzelner WK )"));
    for (QCheckBox* c : {CheckENMZeit, CheckENMDisqu, CheckENMnaSt, CheckENMAufgabe, CheckENMAbmeldungGlobal,
                         CheckENMAbmeldungEinzel})
        l->addWidget(c);
    l->addStretch();
    TabbedNotebook1->addTab(seite, QStringLiteral("     E N M     "));
    connect(CheckNegativeENMBegrenzung, &QCheckBox::toggled, LabelNegENM, &QLabel::setVisible);
}

} // namespace wellar::meet
