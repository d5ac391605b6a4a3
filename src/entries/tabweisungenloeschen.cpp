#include "tabweisungenloeschen.h"

#include "abweisungen.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

namespace {
template <typename W>
W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
} // namespace

TAbweisungen_loeschen::TAbweisungen_loeschen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setWindowTitle(QStringLiteral("Löschen abzuweisender Meldungen"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(new QLabel(QStringLiteral("abzuweisende Meldungen")));
    NamenListe = benannt(new TTabListBox, "NamenListe");
    NamenListe->setSelectionMode(QAbstractItemView::MultiSelection);
    NamenListe->SetTabStops({100, 190, 230, 1200});
    haupt->addWidget(NamenListe);
    KeineTeilnehmer = benannt(new QPlainTextEdit(QStringLiteral("Keine\nabzuweisenden Meldungen\ngefunden !")), "KeineTeilnehmer");
    KeineTeilnehmer->setReadOnly(true);
    KeineTeilnehmer->setStyleSheet(QStringLiteral("color: red;"));
    KeineTeilnehmer->hide();
    haupt->addWidget(KeineTeilnehmer);
    GruppeOK = benannt(new QGroupBox(QStringLiteral("  ausgewählte Abweisungs-Vermerke löschen ")), "GruppeOK");
    auto* ol = new QHBoxLayout(GruppeOK);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK")), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch")), "SchalterAbbruch");
    SchalterHilfe = benannt(new QPushButton(QStringLiteral("&Hilfe")), "SchalterHilfe");
    ol->addWidget(SchalterOK);
    ol->addWidget(SchalterAbbruch);
    ol->addWidget(SchalterHilfe);
    haupt->addWidget(GruppeOK);
    connect(NamenListe, &QListWidget::itemClicked, this, [this] { NamenListeClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, &TAbweisungen_loeschen::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterHilfe, &QPushButton::clicked, this, [this] {
        ShowHelpPage(Vermerk_loeschen ? QStringLiteral("Loeschen_abzuweisender_Meldungen")
                                      : QStringLiteral("abzuweisende_Meldungen_abweisen"));
    });
}

void TAbweisungen_loeschen::Scalieren() {
    ui::Scalieren(this);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(SchalterHilfe, skHilfe);
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, SchalterHilfe}) ui::LoadButtonGlyph(b);
}

int TAbweisungen_loeschen::exec() {
    setWindowTitle(Vermerk_loeschen ? QStringLiteral("Abweisungs-Vermerk löschen")
                                    : QStringLiteral("abzuweisende Meldungen löschen"));
    SetzeNamenListe();
    return QDialog::exec();
}

void TAbweisungen_loeschen::SetzeNamenListe() {
    NamenListe->clear();
    // A sorted list: the kept marks are written back in its order.
    NamenListe->addItems(abweisungsZeilen(meet_));
    NamenListe->sortItems();
    NamenListe->clearSelection();
    SchalterOK->setEnabled(false);
    if (Meldung_loeschen) {
        SchalterOK->setEnabled(true);
        NamenListe->setStyleSheet(QStringLiteral("background: yellow;"));
        KeineTeilnehmer->setStyleSheet(QStringLiteral("color: red; background: yellow;"));
        GruppeOK->setTitle(QStringLiteral(" abzuweisende Meldungen löschen "));
    }
    const bool leer = NamenListe->count() == 0;
    NamenListe->setEnabled(!leer);
    KeineTeilnehmer->setVisible(leer);
    if (leer) SchalterOK->setEnabled(false);
}

void TAbweisungen_loeschen::NamenListeClick() {
    SchalterOK->setEnabled(true);
    if (Meldung_loeschen) NamenListe->clearSelection();
}

void TAbweisungen_loeschen::SchalterOKClick() {
    if (Vermerk_loeschen) {
        if (frageJaNein(QStringLiteral("Sollen die ausgewählten Abmeldungs-Vermerke\ngelöscht werden ?"))) {
            QStringList behalten;
            for (int i = 0; i < NamenListe->count(); ++i)
                if (!NamenListe->item(i)->isSelected()) behalten << NamenListe->item(i)->text();
            behalteAbweisungen(meet_, behalten);
        }
    } else if (frageJaNein(QStringLiteral("Sollen die abzuweisenden Meldungen\nund danach die Abweisungs-Vermerke\n\n"
                                          "u n w i e d e r b r i n g l i c h\n\ngelöscht werden ?"))) {
        loescheAbgewieseneMeldungen(meet_);
    }
    accept();
}

} // namespace wellar
