#include "neueveranstaltung.h"
#include "neueveranstaltungbau.h"

#include "eingabe.h"
#include "hinweis.h"
#include "texte.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar::meet {

using namespace seitenbau;

// ---- Page 0: title, folder and the kind of meet

void TNeueVeranstaltung::baueSeiteTitel() {
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    auto* titel = new QGroupBox(QStringLiteral(" &Titel der Veranstaltung "));
    auto* tl = new QVBoxLayout(titel);
    EditVeranstaltung = edit("EditVeranstaltung", 70);
    tl->addWidget(EditVeranstaltung);
    l->addWidget(titel);
    auto* dms = new QHBoxLayout;
    CheckDMS = check("CheckDMS", QStringLiteral(" &DMS-Veranstaltung"));
    MemoDMS = label(QStringLiteral("( DMS, DMS - J,        DMS - Masters )"));
    MemoDMS->setObjectName(QStringLiteral("MemoDMS"));
    dms->addWidget(CheckDMS);
    dms->addWidget(MemoDMS);
    dms->addStretch();
    l->addLayout(dms);
    DatumAendern = check("DatumAendern", QStringLiteral(" Datum &ändern"));
    DatumAendern->setEnabled(false);
    l->addWidget(DatumAendern);
    auto* ordner = new QGroupBox(QStringLiteral(" Datei-Ver&zeichnis "));
    auto* ol = new QHBoxLayout(ordner);
    StatikOrdner = label(QString());
    StatikOrdner->setObjectName(QStringLiteral("StatikOrdner"));
    EditOrdner = edit("EditOrdner", 16);
    ol->addWidget(StatikOrdner);
    ol->addWidget(EditOrdner, 1);
    l->addWidget(ordner);
    CheckFreiwasser = check("CheckFreiwasser", QStringLiteral(" &Freiwasser-Veranstaltung"));
    CheckDBS = check("CheckDBS", QStringLiteral(" DB&S-Veranstaltung"));
    l->addWidget(CheckFreiwasser);
    l->addWidget(CheckDBS);
    l->addStretch();
    TabbedNotebook1->addTab(seite, QStringLiteral("      Titel      "));
}

// ---- Page 2: print, heat and title options, deviating folders

void TNeueVeranstaltung::baueSeiteZusaetze() {
    auto* seite = new QWidget;
    auto* g = new QGridLayout(seite);
    int r = 0;
    const auto zeileMitSpin = [&](const QString& vor, QSpinBox* s, const QString& nach) {
        auto* h = new QHBoxLayout;
        h->addWidget(label(vor));
        h->addWidget(s);
        h->addWidget(label(nach));
        h->addStretch();
        g->addLayout(h, r++, 0, 1, 2);
    };
    SpinUntererRand = spin("SpinUntererRand", 0, 30);
    zeileMitSpin(QStringLiteral(" unterer Rand wegen Werbung"), SpinUntererRand, QStringLiteral(" mm nach oben"));
    SpinZeitstempel = spin("SpinZeitstempel", 0, 10);
    zeileMitSpin(QStringLiteral(" Zeitstempel   (Ausdruck) "), SpinZeitstempel, QStringLiteral(" mm nach links "));
    SpinIdNrAbAlter = spin("SpinIdNrAbAlter", 3, 99);
    zeileMitSpin(QStringLiteral(" deutsche Aktive benötigen ab"), SpinIdNrAbAlter, QStringLiteral(" Jahren eine ID-Nr."));
    SpinGleichmaessigkeit = spin("SpinGleichmaessigkeit", 15, 40);
    SpinGleichmaessigkeit->setPrefix(QStringLiteral(" ±  "));
    zeileMitSpin(QStringLiteral(" Abweichung der Lap-Zeiten"), SpinGleichmaessigkeit, QStringLiteral(" Prozent"));
    CheckAusdruckInEnglisch = check("CheckAusdruckInEnglisch", QStringLiteral(" Ausdruck in englischer Sprache"));
    CheckFarbdrucker = check("CheckFarbdrucker", QStringLiteral(" Ausdruck auf Farbdrucker"));
    CheckLauf2Fuellen = check("CheckLauf2Fuellen", QStringLiteral(" Lauf 2 möglichst füllen"));
    CheckAnzahlDerLaeufe = check("CheckAnzahlDerLaeufe", QStringLiteral(" Anzahl der Läufe (Meldeergebnis)"));
    CheckUhrzeitAusgabe = check("CheckUhrzeitAusgabe", QStringLiteral(" Angabe der Uhrzeit (Meldeergebnis)"));
    CheckWkFolgeAbschnitt = check("CheckWkFolgeAbschnitt", QStringLiteral(" Wk-Folge am Abschnitts-Beginn "));
    CheckDistanzProStaffelteilnehmer =
        check("CheckDistanzProStaffelteilnehmer", QStringLiteral(" Distanz pro Staffelteilteilnehmer (Protokoll)"));
    for (QWidget* w : {static_cast<QWidget*>(CheckAusdruckInEnglisch), static_cast<QWidget*>(CheckFarbdrucker),
                       static_cast<QWidget*>(CheckLauf2Fuellen), static_cast<QWidget*>(CheckAnzahlDerLaeufe),
                       static_cast<QWidget*>(CheckUhrzeitAusgabe), static_cast<QWidget*>(CheckWkFolgeAbschnitt),
                       static_cast<QWidget*>(CheckDistanzProStaffelteilnehmer)})
        g->addWidget(w, r++, 0);
    int r2 = 4;
    g->addWidget(label(QStringLiteral("Dashboard-Profil")), r2++, 1);
    ComboSpeedSchalterProfil = combo("ComboSpeedSchalterProfil", {QStringLiteral("Standard")});
    g->addWidget(ComboSpeedSchalterProfil, r2++, 1);
    LabelZwischenzeiten = label(QStringLiteral("Zwischenzeiten"));
    g->addWidget(LabelZwischenzeiten, r2++, 1);
    ComboZwischenzeiten = combo("ComboZwischenzeiten", {QStringLiteral(" jeweils nach 100 m   (Standard)"),
                                                        QStringLiteral(" jeweils nach 50 m")});
    g->addWidget(ComboZwischenzeiten, r2++, 1);
    g->addWidget(label(QStringLiteral("Angaben im WK-Titel:")), r2++, 1);
    CheckAusuebung = check("CheckAusuebung", QStringLiteral(" Ausübung  (nur Beine, ...)"));
    CheckBestenliste = check("CheckBestenliste", QStringLiteral(" WK-Gruppe  (Masters, ...)"));
    CheckVorlaufEndlauf = check("CheckVorlaufEndlauf", QStringLiteral(" Vorlauf / Endlauf"));
    g->addWidget(CheckAusuebung, r2++, 1);
    g->addWidget(CheckBestenliste, r2++, 1);
    g->addWidget(CheckVorlaufEndlauf, r2++, 1);
    auto* abweichend = new QGroupBox(QStringLiteral(" vom Standard abweichende Verzeichnisse "));
    auto* al = new QGridLayout(abweichend);
    CheckBoxImport = check("CheckBoxImport", QStringLiteral(" Import"));
    EditVerzeichnisImport = edit("EditVerzeichnisImport", 70);
    CheckBoxExport = check("CheckBoxExport", QStringLiteral(" Export"));
    EditVerzeichnisExport = edit("EditVerzeichnisExport", 70);
    CheckBoxSicherungen = check("CheckBoxSicherungen", QStringLiteral(" Sicherungen"));
    EditVerzeichnisSicherungen = edit("EditVerzeichnisSicherungen", 70);
    int ra = 0;
    for (auto [c, e] : {std::pair{CheckBoxImport, EditVerzeichnisImport}, std::pair{CheckBoxExport, EditVerzeichnisExport},
                        std::pair{CheckBoxSicherungen, EditVerzeichnisSicherungen}}) {
        al->addWidget(c, ra, 0);
        al->addWidget(e, ra++, 1);
        e->setVisible(false);
        QLineEdit* feld = e;
        connect(c, &QCheckBox::toggled, this, [feld](bool an) { feld->setVisible(an); });
    }
    g->addWidget(abweichend, std::max(r, r2), 0, 1, 2);
    g->setRowStretch(std::max(r, r2) + 1, 1);
    TabbedNotebook1->addTab(seite, QStringLiteral("   Zusätze   "));
}

void TNeueVeranstaltung::EditOrdnerEnter() {
    if (modus() != DialogModus::Neu) return;
    // The proposal follows the title while the field holds the placeholder or an earlier
    // proposal; a name the user typed stays.
    const QString jetzt = EditOrdner->text();
    if (!jetzt.isEmpty() && jetzt != satz.Ordner && jetzt != ordnerVorschlag_) return;
    ordnerVorschlag_ = ordnerVorschlag(EditVeranstaltung->text());
    EditOrdner->setText(ordnerVorschlag_);
}

void TNeueVeranstaltung::ZeigeLokalesStammverzeichnis() {
    StatikOrdner2->setText(QStringLiteral("... / ") + EditOrdner->text() + QStringLiteral(" / Export / "));
}

void TNeueVeranstaltung::CheckFreiwasserClick() {
    const bool an = CheckFreiwasser->isChecked();
    if (an)
        ZeigeMeldung(QStringLiteral("Freiwasser bedeutet   N I C H T   Freibad !\n\n"
                                    "Freiwasser-Veranstaltungen finden in Seen und Flüssen\noder im Meer statt."),
                     1, 1, skOK, 0, 0, 0, 'W', 1, mrOK, true);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelBahnlaenge, LabelStartbahnen, ComboBahnlaenge, SpinBahnen,
                                                      ComboBahnNummerierung, LabelZwischenzeiten, ComboZwischenzeiten})
        w->setVisible(!an);
    if (an) ComboZwischenzeiten->setCurrentIndex(0);
    // The DMS box follows open water only where the mode allows it at all.
    const bool dmsErlaubt = modus() == DialogModus::Neu || modus() == DialogModus::Bearbeiten;
    CheckDMS->setEnabled(!an && dmsErlaubt);
    if (an) CheckDMS->setChecked(false);
    MemoDMS->setStyleSheet(CheckDMS->isEnabled() ? QStringLiteral("color: black") : QStringLiteral("color: gray"));
}

void TNeueVeranstaltung::CheckDBSClick() {
    if (CheckDBS->isChecked() && !DialogStart)
        ZeigeMeldung(QStringLiteral("Es ist   k e i n e   DSV-Veranstaltung\nund es gilt das Regelwerk des DBS.\n"
                                    "Startberechtigt sind Aktive mit\n- ausschließlich DSV-ID\n- ausschließlich DBS-ID\n"
                                    "- sowohl DSV- als auch DBS-ID"),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
}

void TNeueVeranstaltung::verzeichnisExit(QLineEdit* feld) {
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString t = TrimBlanks(feld->text());
    if (!t.isEmpty()) {
        if (!t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
        feld->setText(t);
        QApplication::restoreOverrideCursor();
        CheckFolderName(t);
    } else {
        feld->setText(t);
        QApplication::restoreOverrideCursor();
    }
    setEnabled(true);
}

} // namespace wellar::meet
