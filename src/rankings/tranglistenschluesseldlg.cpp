#include "tranglistenschluesseldlg.h"

#include "feldart.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar {

namespace {

QStringList eintraege(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

} // namespace

TRanglistenSchluesselDlg::TRanglistenSchluesselDlg(const Meet& meet, const ProfilDialogModus& modus, QWidget* parent)
    : QDialog(parent), meet_(meet), modus_(modus),
      dateien_(meet, modus.art, modus.art == ProfilArt::Medaillenspiegel) {
    setObjectName(QStringLiteral("RanglistenSchluesselDlg"));
    setWindowTitle(QStringLiteral("Ranglisten-Profile"));
    auto* haupt = new QVBoxLayout(this);

    GruppeLaden = new QGroupBox(QStringLiteral(" bestehende Ranglisten-Profile "), this);
    GruppeLaden->setObjectName(QStringLiteral("GruppeLaden"));
    auto* gl = new QVBoxLayout(GruppeLaden);
    ListeLaden = new QListWidget(GruppeLaden);
    ListeLaden->setObjectName(QStringLiteral("ListeLaden"));
    loeschen = new QPushButton(QStringLiteral("Profil löschen"), GruppeLaden);
    loeschen->setObjectName(QStringLiteral("loeschen"));
    loeschen->setEnabled(false);
    gl->addWidget(ListeLaden);
    gl->addWidget(loeschen);
    haupt->addWidget(GruppeLaden);

    GruppeSpeichern = new QGroupBox(QStringLiteral(" Ranglisten-Profil speichern "), this);
    GruppeSpeichern->setObjectName(QStringLiteral("GruppeSpeichern"));
    auto* gs = new QVBoxLayout(GruppeSpeichern);
    RadioAlt = new QRadioButton(QStringLiteral(" bestehendes Profil überschreiben "), GruppeSpeichern);
    RadioAlt->setObjectName(QStringLiteral("RadioAlt"));
    RadioAlt->setAutoExclusive(false);
    ListBoxBezeichnung = new QListWidget(GruppeSpeichern);
    ListBoxBezeichnung->setObjectName(QStringLiteral("ListBoxBezeichnung"));
    RadioNeu = new QRadioButton(QStringLiteral(" neues Profil anlegen "), GruppeSpeichern);
    RadioNeu->setObjectName(QStringLiteral("RadioNeu"));
    RadioNeu->setAutoExclusive(false);
    RadioNeu->setChecked(true);
    EditBezeichnung = new QLineEdit(GruppeSpeichern);
    EditBezeichnung->setObjectName(QStringLiteral("EditBezeichnung"));
    EditBezeichnung->setMaxLength(40);
    ui::deklariereFeld(EditBezeichnung, ui::Textart::Text);
    gs->addWidget(RadioAlt);
    gs->addWidget(ListBoxBezeichnung);
    gs->addWidget(RadioNeu);
    gs->addWidget(EditBezeichnung);
    haupt->addWidget(GruppeSpeichern);

    ListBoxProfilgruppen = new QListWidget(this);
    ListBoxProfilgruppen->setObjectName(QStringLiteral("ListBoxProfilgruppen"));
    ListBoxProfilgruppen->setVisible(false);

    GruppeOK = new QGroupBox(QStringLiteral(" laden "), this);
    GruppeOK->setObjectName(QStringLiteral("GruppeOK"));
    auto* gk = new QHBoxLayout(GruppeOK);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), GruppeOK);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), GruppeOK);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    gk->addWidget(SchalterOK);
    gk->addWidget(SchalterAbbruch);
    haupt->addWidget(GruppeOK);

    connect(ListeLaden, &QListWidget::itemSelectionChanged, this, [this] { ListeLadenClick(); });
    connect(loeschen, &QPushButton::clicked, this, [this] { loeschenClick(); });
    connect(RadioAlt, &QRadioButton::clicked, this, [this] { RadioAltClick(); });
    connect(RadioNeu, &QRadioButton::clicked, this, [this] { RadioNeuClick(); });
    connect(ListBoxBezeichnung, &QListWidget::itemSelectionChanged, this, [this] { ListBoxBezeichnungClick(); });
    connect(EditBezeichnung, &QLineEdit::textEdited, this, [this] { EditBezeichnungChange(); });
    connect(EditBezeichnung, &QLineEdit::editingFinished, this, [this] { EditBezeichnungExit(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { reject(); });
}

void TRanglistenSchluesselDlg::Scalieren() {
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::Scalieren(this);
    SchalterOK->setDefault(false);
    SchalterOK->setAutoDefault(false);
}

void TRanglistenSchluesselDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TRanglistenSchluesselDlg::FormActivate() {
    dateien_.legeDateienAn();
    if (modus_.gruppen) {
        const bool medaillen = modus_.art == ProfilArt::Medaillenspiegel;
        setWindowTitle(medaillen ? QStringLiteral("Medaillen-Profilgruppe starten") : QStringLiteral("Ranglisten-Profilgruppe starten"));
        GruppeLaden->setTitle(medaillen ? QStringLiteral(" bestehende Medaillen-Profilgruppen ")
                                        : QStringLiteral(" bestehende Ranglisten-Profilgruppen "));
        // The list takes the room of the hidden delete button.
        loeschen->setVisible(false);
        LesenDerProfilgruppen();
    } else {
        LesenDerProfile();
    }
}

void TRanglistenSchluesselDlg::LesenDerProfilgruppen() {
    ListeLaden->clear();
    ListBoxBezeichnung->clear();
    ListeLaden->addItems(dateien_.gruppennamen());
    GruppeOK->setTitle(QStringLiteral(" starten "));
    GruppeLaden->setVisible(true);
    GruppeSpeichern->setVisible(false);
    ListeLaden->setEnabled(ListeLaden->count() > 0);
    SchalterOK->setEnabled(false);
}

void TRanglistenSchluesselDlg::LesenDerProfile() {
    const QSignalBlocker s1(ListeLaden), s2(ListBoxBezeichnung);
    ListeLaden->clear();
    ListBoxBezeichnung->clear();
    switch (modus_.art) {
    case ProfilArt::Mail:
        setWindowTitle(QStringLiteral("Mail-Profile"));
        GruppeLaden->setTitle(QStringLiteral(" bestehende Mail-Profile "));
        break;
    case ProfilArt::Medaillenspiegel:
        setWindowTitle(QStringLiteral("Medaillenspiegel-Profile"));
        GruppeLaden->setTitle(QStringLiteral(" bestehende Medaillenspiegel-Profile "));
        break;
    case ProfilArt::Dashboard:
        setWindowTitle(QStringLiteral("SpeedSchalter-Profile"));
        GruppeLaden->setTitle(QStringLiteral(" bestehende SpeedSchalter-Profile "));
        break;
    case ProfilArt::Meldeadressen:
        setWindowTitle(QStringLiteral("Meldeadressen-Profile"));
        GruppeLaden->setTitle(QStringLiteral(" bestehende Meldeadressen-Profile "));
        break;
    case ProfilArt::Rangliste: break;
    }
    // Position i of both lists is record i (address profiles come sorted by name).
    const QStringList namen = dateien_.namen();
    ListBoxBezeichnung->addItems(namen);
    ListeLaden->addItems(namen);
    ListBoxProfilgruppen->clear();
    const bool mail = modus_.art == ProfilArt::Mail;
    if (modus_.speichern) {
        GruppeOK->setTitle(QStringLiteral(" speichern "));
        GruppeSpeichern->setVisible(true);
        GruppeLaden->setVisible(false);
        RadioNeu->setChecked(true);
        RadioAlt->setChecked(false);
        RadioAlt->setEnabled(!namen.isEmpty());
        ListBoxBezeichnung->setEnabled(false);
        EditBezeichnung->setEnabled(true);
        if (!mail)
            for (const QString& g : dateien_.gruppennamen()) ListBoxProfilgruppen->addItem(TrimBlanks(g));
        if (modus_.art == ProfilArt::Meldeadressen) EditBezeichnung->setText(TrimBlanks(modus_.meldeadresse));
    } else {
        GruppeOK->setTitle(QStringLiteral(" laden "));
        GruppeLaden->setVisible(true);
        GruppeSpeichern->setVisible(false);
        ListeLaden->setEnabled(!namen.isEmpty());
        if (!mail) ListBoxProfilgruppen->addItems(dateien_.gruppenProfilnamen());
    }
    loeschen->setEnabled(false);
    SchalterOK->setEnabled(false);
}

void TRanglistenSchluesselDlg::ListeLadenClick() {
    loeschen->setEnabled(false);
    const QListWidgetItem* item = ListeLaden->currentItem();
    if (!item || !item->isSelected()) {
        SchalterOK->setEnabled(false);
        return;
    }
    SchalterOK->setEnabled(true);
    if (modus_.gruppen) return;
    loeschen->setEnabled(!modus_.Sprecher && dateien_.loeschbar(item->text(), eintraege(ListBoxProfilgruppen)));
}

void TRanglistenSchluesselDlg::loeschenClick() {
    const int i = ListeLaden->currentRow();
    if (i < 0 || !loeschen->isEnabled()) return;
    dateien_.loesche(i, ListeLaden->item(i)->text());
    LesenDerProfile();
}

void TRanglistenSchluesselDlg::RadioAltClick() {
    if (!RadioAlt->isChecked()) return;
    RadioNeu->setChecked(false);
    ListBoxBezeichnung->setEnabled(true);
    EditBezeichnung->setEnabled(false);
    SchalterOK->setEnabled(ListBoxBezeichnung->currentItem() && ListBoxBezeichnung->currentItem()->isSelected());
}

void TRanglistenSchluesselDlg::RadioNeuClick() {
    if (!RadioNeu->isChecked()) return;
    RadioAlt->setChecked(false);
    ListBoxBezeichnung->setEnabled(false);
    EditBezeichnung->setEnabled(true);
    // Leaving the overwrite choice also checks the group names.
    SchalterOK->setEnabled(dateien_.neuerNameErlaubt(EditBezeichnung->text(), eintraege(ListBoxBezeichnung),
                                                     eintraege(ListBoxProfilgruppen), true));
}

void TRanglistenSchluesselDlg::ListBoxBezeichnungClick() {
    QListWidgetItem* item = ListBoxBezeichnung->currentItem();
    if (item && item->isSelected() && !dateien_.ueberschreibbar(item->text())) {
        const QSignalBlocker still(ListBoxBezeichnung);
        ListBoxBezeichnung->clearSelection();
        ListBoxBezeichnung->setCurrentRow(-1);
        item = nullptr;
    }
    SchalterOK->setEnabled(item && item->isSelected());
}

void TRanglistenSchluesselDlg::EditBezeichnungChange() {
    // Group names are not consulted while typing.
    SchalterOK->setEnabled(
        dateien_.neuerNameErlaubt(EditBezeichnung->text(), eintraege(ListBoxBezeichnung), QStringList{}, false));
}

void TRanglistenSchluesselDlg::EditBezeichnungExit() { EditBezeichnung->setText(TrimBlanks(EditBezeichnung->text())); }

ProfilWahl TRanglistenSchluesselDlg::ergebnis() const {
    ProfilWahl w;
    if (modus_.speichern && !modus_.gruppen) {
        if (RadioAlt->isChecked()) {
            w.index = ListBoxBezeichnung->currentRow();
            if (const QListWidgetItem* i = ListBoxBezeichnung->currentItem()) w.name = i->text();
        } else {
            w.neu = true;
            w.name = TrimBlanks(EditBezeichnung->text()).left(40);
        }
    } else {
        w.index = ListeLaden->currentRow();
        if (const QListWidgetItem* i = ListeLaden->currentItem()) w.name = i->text();
    }
    if (modus_.art == ProfilArt::Meldeadressen && !modus_.gruppen) w.index = -1;
    return w;
}

std::optional<ProfilWahl> waehleProfil(const Meet& meet, QWidget* parent, const ProfilDialogModus& modus) {
    TRanglistenSchluesselDlg d(meet, modus, parent);
    d.Scalieren();
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    const ProfilWahl w = d.ergebnis();
    if (!w.neu && w.name.isEmpty() && w.index < 0) return std::nullopt;
    return w;
}

} // namespace wellar
