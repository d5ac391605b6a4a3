#include "auswahlveranstaltung.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace wellar {

namespace {

QPushButton* knopf(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// Colour of the panel of the mode in use ($00FF9257: BGR).
const QString kPanelAktiv = QStringLiteral("QPushButton { background-color: #5792FF; border: 2px inset gray; }");
const QString kPanelFrei = QStringLiteral("QPushButton { border: 2px outset gray; }");

} // namespace

TAuswahlVeranstaltung::TAuswahlVeranstaltung(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("AuswahlVeranstaltung"));
    setWindowTitle(QStringLiteral("Auswahl der Veranstaltung"));
    // No close box: the dialog ends through OK or Abbruch.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* haupt = new QVBoxLayout(this);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* p2 = new QVBoxLayout(Panel2);
    Label1 = new QLabel(QStringLiteral("Die ausgewählte Veranstaltung wird in die aktuelle Veranstaltung importiert."), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    p2->addWidget(Label1);
    haupt->addWidget(Panel2);

    GroupBox1 = new QGroupBox(QStringLiteral(" &Veranstaltung "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gb = new QVBoxLayout(GroupBox1);
    auto* kopf = new QHBoxLayout;
    SchalterBezeichnung = knopf(QStringLiteral("Bezeichnung"), QStringLiteral("SchalterBezeichnung"), GroupBox1);
    SchalterDatum = knopf(QStringLiteral("Datum"), QStringLiteral("SchalterDatum"), GroupBox1);
    SchalterOrdner = knopf(QStringLiteral("Ordner"), QStringLiteral("SchalterOrdner"), GroupBox1);
    kopf->addWidget(SchalterBezeichnung, 175);
    kopf->addWidget(SchalterDatum, 56);
    kopf->addWidget(SchalterOrdner, 60);
    gb->addLayout(kopf);
    LBox = new TTabListBox(GroupBox1);
    LBox->setObjectName(QStringLiteral("LBox"));
    LBox->SetTabStops({1, 176, 232});
    LBox->setMinimumSize(560, 220);
    gb->addWidget(LBox);
    haupt->addWidget(GroupBox1);

    MemoUpdate = new QPlainTextEdit(this);
    MemoUpdate->setObjectName(QStringLiteral("MemoUpdate"));
    MemoUpdate->setReadOnly(true);
    MemoUpdate->setStyleSheet(QStringLiteral("background-color: red; color: yellow; font-weight: bold;"));
    MemoUpdate->setPlainText(QStringLiteral("- Daten-Update läuft -\nDies kann einige Minuten dauern !\n\n"));
    MemoUpdate->setMaximumHeight(80);
    MemoUpdate->hide();
    haupt->addWidget(MemoUpdate);

    auto* ordnerZeile = new QHBoxLayout;
    SchalterNeu = knopf(QStringLiteral("&neu"), QStringLiteral("SchalterNeu"), this);
    SchalterUmbenennen = knopf(QStringLiteral("&bearbeiten"), QStringLiteral("SchalterUmbenennen"), this);
    SchalterLoeschen = knopf(QStringLiteral("l&öschen"), QStringLiteral("SchalterLoeschen"), this);
    SchalterKopieren = knopf(QStringLiteral("&kopieren"), QStringLiteral("SchalterKopieren"), this);
    SchalterVerschieben = knopf(QStringLiteral("ver&schieben"), QStringLiteral("SchalterVerschieben"), this);
    for (auto* b : {SchalterNeu, SchalterUmbenennen, SchalterLoeschen, SchalterKopieren, SchalterVerschieben})
        ordnerZeile->addWidget(b);
    ordnerZeile->addStretch();
    PanelLokal = knopf(QStringLiteral("lokaler Betrieb"), QStringLiteral("PanelLokal"), this);
    PanelNetzwerk = knopf(QStringLiteral("Netzwerk-Betrieb"), QStringLiteral("PanelNetzwerk"), this);
    ordnerZeile->addWidget(PanelLokal);
    ordnerZeile->addWidget(PanelNetzwerk);
    haupt->addLayout(ordnerZeile);

    auto* unten = new QHBoxLayout;
    SchalterOK = knopf(QStringLiteral("&OK"), QStringLiteral("SchalterOK"), this);
    SchalterAbbruch = knopf(QStringLiteral("&Abbruch"), QStringLiteral("SchalterAbbruch"), this);
    HelpBtn = knopf(QStringLiteral("&Hilfe"), QStringLiteral("HelpBtn"), this);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    SchalterOK->setText(QStringLiteral("&OK"));
    SchalterAbbruch->setText(QStringLiteral("&Abbruch"));
    unten->addStretch();
    unten->addWidget(SchalterOK);
    unten->addWidget(SchalterAbbruch);
    unten->addWidget(HelpBtn);
    haupt->addLayout(unten);

    connect(SchalterOK, &QPushButton::clicked, this, &TAuswahlVeranstaltung::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &TAuswahlVeranstaltung::SchalterAbbruchClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TAuswahlVeranstaltung::HelpBtnClick);
    connect(LBox, &QListWidget::itemDoubleClicked, this, [this] { LBoxDblClick(); });
    connect(LBox, &QListWidget::itemSelectionChanged, this, &TAuswahlVeranstaltung::TabListBox1Click);
    connect(SchalterBezeichnung, &QPushButton::clicked, this, [this] {
        SortiertNach = naechsteSortierung('B', SortiertNach);
        setzeKopfbilder('B');
        SchalterBezeichnungClick();
    });
    connect(SchalterDatum, &QPushButton::clicked, this, [this] {
        SortiertNach = naechsteSortierung('D', SortiertNach);
        setzeKopfbilder('D');
        SchalterDatumClick();
    });
    connect(SchalterOrdner, &QPushButton::clicked, this, [this] {
        SortiertNach = naechsteSortierung('O', SortiertNach);
        setzeKopfbilder('O');
        SchalterOrdnerClick();
    });
    auto befehl = [this](QPushButton* b, std::function<void(TAuswahlVeranstaltung&)> TAuswahlVeranstaltung::*h) {
        connect(b, &QPushButton::clicked, this, [this, h] {
            if (this->*h) (this->*h)(*this);
        });
    };
    befehl(SchalterNeu, &TAuswahlVeranstaltung::SchalterNeuHandler);
    befehl(SchalterUmbenennen, &TAuswahlVeranstaltung::SchalterUmbenennenHandler);
    befehl(SchalterLoeschen, &TAuswahlVeranstaltung::SchalterLoeschenHandler);
    befehl(SchalterKopieren, &TAuswahlVeranstaltung::SchalterKopierenHandler);
    befehl(SchalterVerschieben, &TAuswahlVeranstaltung::SchalterVerschiebenHandler);
    connect(PanelLokal, &QPushButton::clicked, this, &TAuswahlVeranstaltung::PanelLokalClick);
    connect(PanelNetzwerk, &QPushButton::clicked, this, &TAuswahlVeranstaltung::PanelNetzwerkClick);
}

void TAuswahlVeranstaltung::Scalieren() {
    ui::Scalieren(this);
    setzeKopfbilder('B');
    nurBearbeiten = false;
}

void TAuswahlVeranstaltung::setzeKopfbilder(char gedrueckt) {
    auto bild = [](QPushButton* b, const QString& name) {
        const QString datei = ui::viewSizeDatei(name);
        b->setIcon(datei.isEmpty() ? QIcon() : QIcon(datei));
    };
    const bool auf = SortiertNach == 'b' || SortiertNach == 'o' || SortiertNach == 'd';
    const QString gedrueckterName = auf ? QStringLiteral("sort_up.bmp") : QStringLiteral("sort_down.bmp");
    const QString blind = QStringLiteral("sort_blind.bmp");
    bild(SchalterBezeichnung, gedrueckt == 'B' ? gedrueckterName : blind);
    bild(SchalterDatum, gedrueckt == 'D' ? gedrueckterName : blind);
    bild(SchalterOrdner, gedrueckt == 'O' ? gedrueckterName : blind);
}

bool TAuswahlVeranstaltung::istLokal() const {
    // The local data folder is the program folder's; any other was chosen as the
    // network data folder.
    return withSlash(meet_.ctx().programFolder) == withSlash(meet_.ctx().dataFolder);
}

void TAuswahlVeranstaltung::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Filled once per showing: message boxes of the list build would otherwise
    // deactivate and reactivate the dialog over and over.
    QTimer::singleShot(0, this, &TAuswahlVeranstaltung::FormActivate);
}

void TAuswahlVeranstaltung::FormActivate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SortiertNach = 'B';
    SchalterBezeichnung->setText(QStringLiteral("Bezeichnung"));
    DialogStart = true;

    const bool importModus = Import;
    if (importModus) {
        if (UrkundenFormat) {
            setWindowTitle(QStringLiteral("Importieren von Urkunden-Formatvorlagen"));
            Label1->setText(QStringLiteral("Die Urkunden-Formatvorlagen der aktuellen Veranstaltung\nwerden mit denen der "
                                           "ausgewählten Veranstaltung überschrieben."));
        } else if (MedaillenFormat) {
            setWindowTitle(QStringLiteral("Importieren von Medaillen-Formatvorlagen"));
            Label1->setText(QStringLiteral("Die Medaillen-Formatvorlagen der aktuellen Veranstaltung\nwerden mit denen der "
                                           "ausgewählten Veranstaltung überschrieben."));
        } else {
            setWindowTitle(QStringLiteral("Importieren einer Veranstaltung"));
        }
    }
    if (importModus || eMail) {
        Panel2->show();
        for (auto* b : {SchalterNeu, SchalterUmbenennen, SchalterLoeschen, SchalterKopieren, SchalterVerschieben})
            b->hide();
        PanelLokal->hide();
        PanelNetzwerk->hide();
    }
    if (eMail) {
        setWindowTitle(QStringLiteral("E-Mail-Adressen sammeln"));
        Label1->setText(QStringLiteral("Die E-Mail-Adressen    a l l e r    Vereine\nin den    a u s g e w ä h l t e n    "
                                       "Veranstaltungen werden gesammelt."));
        LBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    } else if (!importModus) {
        setWindowTitle(QStringLiteral("Auswahl der Veranstaltung"));
        Panel2->hide();
        for (auto* b : {SchalterNeu, SchalterUmbenennen, SchalterLoeschen, SchalterKopieren, SchalterVerschieben})
            b->show();
        setzeOrdnerSchalter(false);
        const bool lokal = istLokal();
        PanelLokal->setStyleSheet(lokal ? kPanelAktiv : kPanelFrei);
        PanelLokal->setEnabled(!lokal);
        PanelNetzwerk->setStyleSheet(lokal ? kPanelFrei : kPanelAktiv);
        PanelNetzwerk->setEnabled(lokal);
    }
    GroupBox1->setEnabled(false);
    if (!meet_.ctx().fullAccess)
        for (auto* b : {SchalterNeu, SchalterUmbenennen, SchalterLoeschen, SchalterKopieren, SchalterVerschieben})
            b->hide();

    bool ok = true;
    try {
        SetzeVeranstaltungslisteBezeichnung();
        MarkiereVeranstaltung(meet_.folder());
        QApplication::restoreOverrideCursor();
        SortiertNach = naechsteSortierung('D', SortiertNach);
        setzeKopfbilder('D');
        SchalterDatumClick();
    } catch (const MeetIoError& err) {
        QApplication::restoreOverrideCursor();
        zeigeFehler(err.meldung());
        ok = false;
    }
    if (!ok) {
        DialogStart = false;
        reject();
        return;
    }

    if ((importModus || eMail) && LBox->currentRow() >= 0 && !LBox->selectedItems().isEmpty()) {
        // The current meet is no source for itself.
        delete LBox->takeItem(LBox->currentRow());
        KeineAuswahl();
    }
    DialogStart = false;
    if (!importModus && !eMail && LBox->count() == 0 && SchalterNeuHandler) SchalterNeuHandler(*this);
    if (nurBearbeiten && SchalterUmbenennenHandler) SchalterUmbenennenHandler(*this);
    Ausgang_mit_DoppelClick = false;
}

void TAuswahlVeranstaltung::FormDeactivate() {
    LBox->clear();
    Auswahl = false;
}

void TAuswahlVeranstaltung::SetzeVeranstaltungslisteBezeichnung() { baueListe(SortiertNach == 'b' ? 'b' : 'B', true); }

void TAuswahlVeranstaltung::baueListe(char art, bool pflege) {
    Auswahl = false;
    ListenAufbau aufbau;
    aufbau.ordnerPflegen = pflege;
    aufbau.dialogStart = DialogStart && pflege;
    aufbau.fortschritt = [this](int, const QString& ordner) {
        GroupBox1->setEnabled(true);
        QStringList zeilen = MemoUpdate->toPlainText().split(QLatin1Char('\n'));
        while (zeilen.size() < 4) zeilen << QString();
        zeilen[3] = ordner;
        MemoUpdate->setPlainText(zeilen.mid(0, 4).join(QLatin1Char('\n')));
        if (!ordner.isEmpty()) {
            MemoUpdate->show();
            QCoreApplication::processEvents();
        }
    };
    aufbau.hinweise = upgradeHinweise;
    const auto eintraege = leseVeranstaltungen(meet_.ctx(), aufbau);
    if (aufbau.dialogStart && upgradeHinweise) upgradeHinweise->beenden();
    MemoUpdate->hide();
    zeigeZeilen(sortierteZeilen(eintraege, art, meet_.ctx().standard.StdDatumEuropa));
}

void TAuswahlVeranstaltung::zeigeZeilen(const QStringList& zeilen) {
    const QSignalBlocker block(LBox);
    LBox->clear();
    LBox->addItems(zeilen);
    KeineAuswahl();
}

QStringList TAuswahlVeranstaltung::zeilen() const {
    QStringList z;
    for (int i = 0; i < LBox->count(); ++i) z << LBox->item(i)->text();
    return z;
}

void TAuswahlVeranstaltung::ReorganisiereListe(char art) {
    const QString behalten = LBox->currentItem() && LBox->currentItem()->isSelected() ? LBox->currentItem()->text() : QString();
    const char alt = SortiertNach;
    SortiertNach = art;
    try {
        baueListe(art, art == 'B' || art == 'b');
    } catch (const MeetIoError& err) {
        SortiertNach = alt;
        zeigeFehler(err.meldung());
        return;
    }
    SortiertNach = alt;
    if (!behalten.isEmpty()) {
        const auto treffer = LBox->findItems(behalten, Qt::MatchExactly);
        if (!treffer.isEmpty()) waehleZeile(LBox->row(treffer.first()));
    }
    setzeFocus();
}

void TAuswahlVeranstaltung::SchalterBezeichnungClick() { ReorganisiereListe(SortiertNach); }
void TAuswahlVeranstaltung::SchalterDatumClick() { ReorganisiereListe(SortiertNach); }
void TAuswahlVeranstaltung::SchalterOrdnerClick() { ReorganisiereListe(SortiertNach); }

void TAuswahlVeranstaltung::setzeFocus() {
    if (LBox->count() > 0)
        LBox->setFocus();
    else
        SchalterAbbruch->setFocus();
}

void TAuswahlVeranstaltung::setzeOrdnerSchalter(bool an) {
    for (auto* b : {SchalterUmbenennen, SchalterLoeschen, SchalterKopieren, SchalterVerschieben}) b->setEnabled(an);
}

void TAuswahlVeranstaltung::waehleZeile(int i) {
    const QSignalBlocker block(LBox);
    LBox->clearSelection();
    LBox->setCurrentRow(i);
    LBox->item(i)->setSelected(true);
    Auswahl = true;
    setzeOrdnerSchalter(true);
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    SchalterAbbruch->setDefault(false);
}

void TAuswahlVeranstaltung::KeineAuswahl() {
    const QSignalBlocker block(LBox);
    LBox->clearSelection();
    LBox->setCurrentRow(-1);
    Auswahl = false;
    setzeOrdnerSchalter(false);
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setDefault(true);
}

void TAuswahlVeranstaltung::MarkiereVeranstaltung(const QString& pfad) {
    const int i = wellar::MarkiereVeranstaltung(meet_.ctx(), zeilen(), pfad, meet_.folder());
    if (i >= 0)
        waehleZeile(i);
    else
        KeineAuswahl();
    GroupBox1->setEnabled(LBox->count() > 0);
    LBox->setEnabled(LBox->count() > 0);
}

QString TAuswahlVeranstaltung::gewaehlterOrdner() const {
    const auto sel = LBox->selectedItems();
    return sel.isEmpty() ? QString() : ordnerAusZeile(sel.first()->text());
}

void TAuswahlVeranstaltung::TabListBox1Click() {
    const bool markiert = !LBox->selectedItems().isEmpty();
    if (eMail) {
        SchalterOK->setEnabled(markiert);
        SchalterOK->setDefault(markiert);
        SchalterAbbruch->setDefault(!markiert);
        return;
    }
    if (!markiert) return;
    Auswahl = true;
    if (meet_.ctx().fullAccess) setzeOrdnerSchalter(true);
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
}

void TAuswahlVeranstaltung::SchalterOKClick() {
    QStringList ordner;
    for (auto* item : LBox->selectedItems()) ordner << ordnerAusZeile(item->text());
    AuswahlModus modus{Import, UrkundenFormat, MedaillenFormat, eMail, nurBearbeiten};
    const AuswahlOk r = wellar::SchalterOK(meet_, modus, ordner, SicherePfad, wechselHooks);
    if (r == AuswahlOk::Gewaehlt || r == AuswahlOk::EMail) accept();
}

void TAuswahlVeranstaltung::LBoxDblClick() {
    if (eMail || LBox->selectedItems().isEmpty()) return;
    QStringList ordner{gewaehlterOrdner()};
    AuswahlModus modus{Import, UrkundenFormat, MedaillenFormat, eMail, nurBearbeiten};
    if (wellar::SchalterOK(meet_, modus, ordner, SicherePfad, wechselHooks) != AuswahlOk::Gewaehlt) return;
    Ausgang_mit_DoppelClick = true;
    accept();
}

void TAuswahlVeranstaltung::SchalterAbbruchClick() {
    // In the import and e-mail modes the caller learns from "########" that nothing
    // was chosen; opening keeps its meet.
    if (Import || eMail) meet_.close();
    reject();
}

void TAuswahlVeranstaltung::HelpBtnClick() {
    QString thema = QStringLiteral("Auswahl_der_Veranstaltung");
    if (Import && UrkundenFormat)
        thema = QStringLiteral("Urkundenformate_importieren");
    else if (Import && MedaillenFormat)
        thema = QStringLiteral("Medaillenformate_importieren");
    else if (Import)
        thema = QStringLiteral("Veranstaltung_importieren");
    else if (eMail)
        thema = QStringLiteral("E_Mail_Adressen_sammeln");
    ShowHelpPage(thema);
    setzeFocus();
}

void TAuswahlVeranstaltung::PanelLokalClick() {
    ZeigeMeldung(QStringLiteral("Für den lokalen Betrieb\n\nbitte das Programm neu starten."), 1, 1, skOK, 0, 0, 0, 'I', 3,
                 mrOK, false);
}

void TAuswahlVeranstaltung::PanelNetzwerkClick() {
    ZeigeMeldung(QStringLiteral("Für den Betrieb im Netzwerk\n\nwählen Sie   v o r   Auswahl einer Veranstaltung\n\n\" "
                                "Datei / Netzwerk / Datenordner \""),
                 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
}

} // namespace wellar
