// The four pages of the mail dialog: message, status, settings and server.
#include "temail_an_vereine.h"
#include "mailvereinehelfer.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "eingabe.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "mailserver.h"
#include "meet.h"
#include "paths.h"
#include "rankings/tranglistenschluesseldlg.h"
#include "recordfile.h"
#include "scaling.h"
#include "sperren.h"
#include "texte.h"
#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <future>

namespace wellar {

using namespace mailvereine;

void TeMail_an_Vereine::baueMailSeite(QWidget* seite) {
    auto* aussen = new QVBoxLayout(seite);
    ScrollBox = benannt(new QScrollArea(seite), "ScrollBox1");
    ScrollBox->setWidgetResizable(true);
    aussen->addWidget(ScrollBox);
    auto* innen = new QWidget;
    ScrollBox->setWidget(innen);
    auto* l = new QVBoxLayout(innen);

    // Clubs and further recipients side by side.
    auto* oben = new QHBoxLayout;
    auto* gv = new QGroupBox(QStringLiteral("Vereine"), innen);
    auto* lv = new QVBoxLayout(gv);
    ComboAuswahlVereine = benannt(new QComboBox(gv), "ComboAuswahlVereine");
    ComboAuswahlVereine->setVisible(false);
    lv->addWidget(ComboAuswahlVereine);
    CheckListBoxVereine = benannt(new QListWidget(gv), "CheckListBoxVereine");
    lv->addWidget(CheckListBoxVereine);
    auto* kv = new QHBoxLayout;
    auto* alleV = knopf(QStringLiteral("alle"), "SchalterAlle", gv);
    auto* invV = knopf(QStringLiteral("invertieren"), "SchalterInvertieren", gv);
    auto* keineV = knopf(QStringLiteral("keine"), "SchalterKeine", gv);
    AnzeigeV = benannt(new QLabel(ausgewaehltText(0), gv), "AnzeigeV");
    kv->addWidget(alleV);
    kv->addWidget(invV);
    kv->addWidget(keineV);
    kv->addWidget(AnzeigeV);
    lv->addLayout(kv);
    auto* kv2 = new QHBoxLayout;
    auto* vormerk = knopf(QStringLiteral("Vormerkungen Meldebestätigung"), "SchalterVormerkungen", gv);
    auto* passend = knopf(QStringLiteral("alle Vereine mit diesen Anhängen"), "SchalterpassendeAnhaenge", gv);
    kv2->addWidget(vormerk);
    kv2->addWidget(passend);
    lv->addLayout(kv2);
    Panel3 = benannt(new QFrame(gv), "Panel3");
    Panel3->setStyleSheet(QStringLiteral("#Panel3 { border: 2px solid red; }"));
    auto* lp = new QHBoxLayout(Panel3);
    VereineOhneMail = knopf(QStringLiteral("andere Vereine"), "VereineOhneMail", Panel3);
    lp->addWidget(VereineOhneMail);
    lv->addWidget(Panel3);
    oben->addWidget(gv);

    auto* go = new QGroupBox(QStringLiteral("weitere Empfänger"), innen);
    auto* lo = new QVBoxLayout(go);
    CheckListBoxOffizielle = benannt(new QListWidget(go), "CheckListBoxOffizielle");
    lo->addWidget(CheckListBoxOffizielle);
    auto* ko = new QHBoxLayout;
    auto* alleO = knopf(QStringLiteral("alle"), "SchalterAlleOffizielle", go);
    auto* invO = knopf(QStringLiteral("invertieren"), "SchalterInvertierenOffizielle", go);
    auto* keineO = knopf(QStringLiteral("keine"), "SchalterKeineOffizielle", go);
    AnzeigeW = benannt(new QLabel(ausgewaehltText(0), go), "AnzeigeW");
    ko->addWidget(alleO);
    ko->addWidget(invO);
    ko->addWidget(keineO);
    ko->addWidget(AnzeigeW);
    lo->addLayout(ko);
    auto* ko2 = new QHBoxLayout;
    SchalterOffizielleBearbeiten = knopf(QStringLiteral("akt. Empfänger bearbeiten"), "SchalterOffizielleBearbeiten", go);
    SchalterOffizielleBearbeiten->setEnabled(false);
    auto* adrLaden = knopf(QStringLiteral("laden"), "AdressenLaden", go);
    auto* adrSpeichern = knopf(QStringLiteral("speichern"), "AdressenSpeichern", go);
    ko2->addWidget(SchalterOffizielleBearbeiten);
    ko2->addWidget(adrLaden);
    ko2->addWidget(adrSpeichern);
    lo->addLayout(ko2);
    oben->addWidget(go);
    l->addLayout(oben);

    // Blind copies, subject, text.
    auto* gt = new QGroupBox(QString(), innen);
    auto* ft = new QGridLayout(gt);
    eBCC = benannt(new QLineEdit(gt), "eBCC");
    CheckBCCVeranstaltung = benannt(new QCheckBox(gt), "CheckBCCVeranstaltung");
    eSubj = benannt(new QLineEdit(gt), "eSubj");
    eMessage = benannt(new QPlainTextEdit(gt), "eMessage");
    for (QLineEdit* e : {eBCC, eSubj}) ui::deklariereFeld(e, ui::Textart::Text);
    ui::nichtBehalten(eSubj, QStringLiteral("Betreff dieser Sendung, vorbelegt mit dem Namen der Veranstaltung"));
    ui::deklariereFeld(eMessage);
    eMessage->setMinimumHeight(140);
    CheckAnredeD = benannt(new QCheckBox(QStringLiteral(" Sehr geehrte(r) <<Name>>,  "), gt), "CheckAnredeD");
    CheckAnredeE = benannt(new QCheckBox(QStringLiteral(" Dear <<Name>>,  "), gt), "CheckAnredeE");
    CheckLesebestaetigung = benannt(new QCheckBox(QStringLiteral(" beim Empfänger erbitten "), gt), "CheckLesebestaetigung");
    ft->addWidget(new QLabel(QStringLiteral("Blindkopie(n)"), gt), 0, 0);
    ft->addWidget(eBCC, 0, 1);
    ft->addWidget(CheckBCCVeranstaltung, 0, 2);
    ft->addWidget(new QLabel(QStringLiteral("Betreff"), gt), 1, 0);
    ft->addWidget(eSubj, 1, 1, 1, 2);
    ft->addWidget(new QLabel(QStringLiteral("Mail-Text"), gt), 2, 0);
    ft->addWidget(eMessage, 2, 1, 1, 2);
    auto* anr = new QHBoxLayout;
    anr->addWidget(CheckAnredeD);
    anr->addWidget(CheckAnredeE);
    anr->addStretch();
    anr->addWidget(new QLabel(QStringLiteral("Lesebestätigung"), gt));
    anr->addWidget(CheckLesebestaetigung);
    ft->addLayout(anr, 3, 1, 1, 2);
    auto* kt = new QHBoxLayout;
    auto* textLaden = knopf(QStringLiteral("laden"), "TextLaden", gt);
    auto* textSpeichern = knopf(QStringLiteral("speichern"), "TextSpeichern", gt);
    auto* profLaden = knopf(QStringLiteral("laden"), "ProfilLaden", gt);
    auto* profSpeichern = knopf(QStringLiteral("speichern"), "ProfilSpeichern", gt);
    kt->addWidget(new QLabel(QStringLiteral("Text:"), gt));
    kt->addWidget(textLaden);
    kt->addWidget(textSpeichern);
    kt->addSpacing(20);
    kt->addWidget(new QLabel(QStringLiteral("Profile"), gt));
    kt->addWidget(profLaden);
    kt->addWidget(profSpeichern);
    kt->addStretch();
    ft->addLayout(kt, 4, 1, 1, 2);
    l->addWidget(gt);

    // Attachments.
    auto* ga = new QGroupBox(QStringLiteral("Anhänge"), innen);
    auto* la = new QHBoxLayout(ga);
    auto* gverein = new QGroupBox(QStringLiteral("vereins- abhängige Dateien"), ga);
    auto* gfrei = new QGroupBox(QStringLiteral("vereins- unabhängige Dateien  ( im Export- Ordner )"), ga);
    auto* gvl = new QGridLayout(gverein);
    auto* gfl = new QGridLayout(gfrei);
    const char* zeilen[] = {"Meldeergebnis", "ENM-Liste", "Teilnehmerliste / Meldebestätigung", "Urkunden",
                            "spezielle Liste", "Vereins-Ergebnisliste", "Meldungsliste", "Meldeergebnis", "Protokoll",
                            "ENM-Liste", "Wk-Folge", "Zahl der Meldungen", "Punktestand", "Medaillenspiegel",
                            "Wettkampf-Ergebnisliste"};
    // Row of each kind in its group.
    const int reihe[kAnhangsarten] = {0, 1, 2, 2, 3, 4, 5, 5, 5, 0, 0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8};
    for (int r = 0; r < 6; ++r) gvl->addWidget(new QLabel(QString::fromUtf8(zeilen[r]), gverein), r, 0);
    for (int r = 0; r < 9; ++r) gfl->addWidget(new QLabel(QString::fromUtf8(zeilen[6 + r]), gfrei), r, 0);
    int spalte[2][9] = {};
    for (const AnhangsartInfo& a : anhangsarten()) {
        const size_t i = size_t(a.art);
        QWidget* g = a.verein ? gverein : gfrei;
        QGridLayout* gl = a.verein ? gvl : gfl;
        anhangBox[i] = benannt(new QCheckBox(QString::fromUtf8(a.text), g), a.box);
        anhangMarker[i] = benannt(new QLabel(QStringLiteral("  "), g), a.marker);
        anhangMarker[i]->setStyleSheet(QStringLiteral("background-color: rgb(255, 127, 128);"));
        anhangMarker[i]->setFixedWidth(10);
        anhangMarker[i]->setVisible(false);
        int& s = spalte[a.verein ? 0 : 1][reihe[i]];
        gl->addWidget(anhangBox[i], reihe[i], 1 + 2 * s);
        gl->addWidget(anhangMarker[i], reihe[i], 2 + 2 * s);
        ++s;
        connect(anhangBox[i], &QCheckBox::clicked, this, &TeMail_an_Vereine::PruefeVereinsDateien);
    }
    la->addWidget(gverein);
    la->addWidget(gfrei);
    auto* gw = new QGroupBox(QStringLiteral("weitere Dateien"), ga);
    auto* lw = new QVBoxLayout(gw);
    CheckWeitereDateien = benannt(new QListWidget(gw), "CheckWeitereDateien");
    lw->addWidget(CheckWeitereDateien);
    auto* kw = new QHBoxLayout;
    SchalterWeitereDateien = knopf(QStringLiteral("hinzufügen"), "SchalterWeitereDateien", gw);
    SchalterEntfernen = knopf(QStringLiteral("entfernen"), "SchalterEntfernen", gw);
    auto* alleD = knopf(QStringLiteral("alle"), "SchalterAlleDateien", gw);
    auto* invD = knopf(QStringLiteral("invertieren"), "SchalterInvertierenDateien", gw);
    auto* keineD = knopf(QStringLiteral("keine"), "SchalterKeineDateien", gw);
    AnzeigeD = benannt(new QLabel(ausgewaehltText(0), gw), "AnzeigeD");
    for (QWidget* w : {static_cast<QWidget*>(SchalterWeitereDateien), static_cast<QWidget*>(SchalterEntfernen),
                       static_cast<QWidget*>(alleD), static_cast<QWidget*>(invD), static_cast<QWidget*>(keineD),
                       static_cast<QWidget*>(AnzeigeD)})
        kw->addWidget(w);
    lw->addLayout(kw);
    la->addWidget(gw);
    l->addWidget(ga);
    auto* lz = new QHBoxLayout;
    AnhaengeZippen = benannt(new QCheckBox(QStringLiteral("  Anhänge in eine zip-Datei packen"), innen), "AnhaengeZippen");
    WarnungFehlendeDateien = benannt(new QLabel(QStringLiteral("⚠"), innen), "WarnungFehlendeDateien");
    WarnungFehlendeDateien->setToolTip(QStringLiteral("fehlende Dateien"));
    WarnungFehlendeDateien->setStyleSheet(QStringLiteral("color: red; font-size: 20pt;"));
    WarnungFehlendeDateien->setVisible(false);
    lz->addWidget(AnhaengeZippen);
    lz->addStretch();
    lz->addWidget(WarnungFehlendeDateien);
    l->addLayout(lz);

    // Behaviour.
    connect(alleV, &QPushButton::clicked, this, [this] { setzeListe(CheckListBoxVereine, 1); });
    connect(keineV, &QPushButton::clicked, this, [this] { setzeListe(CheckListBoxVereine, 0); });
    connect(invV, &QPushButton::clicked, this, [this] { setzeListe(CheckListBoxVereine, 2); });
    connect(CheckListBoxVereine, &QListWidget::itemChanged, this, [this] { if (aktiviert_) PruefeVereinsDateien(); });
    connect(vormerk, &QPushButton::clicked, this, &TeMail_an_Vereine::SchalterVormerkungenClick);
    connect(passend, &QPushButton::clicked, this, &TeMail_an_Vereine::SchalterpassendeAnhaengeClick);
    connect(ComboAuswahlVereine, &QComboBox::currentIndexChanged, this, [this] {
        if (aktiviert_) ComboAuswahlVereineChange();
    });
    connect(VereineOhneMail, &QPushButton::clicked, this, [this] {
        if (nichteMail_) nichteMail_->exec();
    });
    connect(alleO, &QPushButton::clicked, this, [this] { setzeListe(CheckListBoxOffizielle, 1); });
    connect(keineO, &QPushButton::clicked, this, [this] { setzeListe(CheckListBoxOffizielle, 0); });
    connect(invO, &QPushButton::clicked, this, [this] { setzeListe(CheckListBoxOffizielle, 2); });
    connect(CheckListBoxOffizielle, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        // Only an entry with an address can be checked.
        if (an(it) && !it->text().contains(QLatin1Char('@'))) {
            QSignalBlocker b(CheckListBoxOffizielle);
            setze(it, false);
        }
        if (aktiviert_) PruefeVereinsDateien();
    });
    connect(CheckListBoxOffizielle, &QListWidget::currentRowChanged, this,
            [this](int r) { SchalterOffizielleBearbeiten->setEnabled(r >= 0); });
    connect(SchalterOffizielleBearbeiten, &QPushButton::clicked, this, &TeMail_an_Vereine::SchalterOffizielleBearbeitenClick);
    // A .txt file of a folder of the data folder; empty when none (or another kind) was chosen.
    const auto textdateiWaehlen = [this](const QString& ordnerName, char art) {
        const QString ordner = datenPfad(ordnerName);
        QDir().mkpath(ordner);
        const QString datei = QFileDialog::getOpenFileName(this, QString(), ordner,
                                                           QStringLiteral("Textdateien (*.TXT *.txt);;alle Dateien (*)"));
        if (datei.isEmpty() || QFileInfo(datei).suffix().toUpper() == QLatin1String("TXT")) return datei;
        ZeigeMeldung(QStringLiteral("Es werden nur txt-Dateien geladen !"), 1, 1, skOK, 0, 0, 0, art, 3, mrOK, true);
        return QString();
    };
    connect(adrLaden, &QPushButton::clicked, this, [this, textdateiWaehlen] {
        const QString datei = textdateiWaehlen(kMailAdressenOrdner, 'W');
        if (datei.isEmpty()) return;
        mitFehlermeldung([&] {
            bool zuViele = false;
            const QStringList l = leseAdressliste(datei, &zuViele);
            if (zuViele) ZeigeMeldung(kMehrAls50, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            setzeAdressliste(l);
        });
    });
    const auto textSpeichernIn = [this](const QString& ordnerName, const QStringList& zeilen, bool hinweis) {
        const QString ordner = datenPfad(ordnerName);
        QDir().mkpath(ordner);
        const QString datei = QFileDialog::getSaveFileName(this, QString(), ordner,
                                                           QStringLiteral("Textdateien (*.TXT *.txt);;alle Dateien (*)"));
        if (datei.isEmpty()) return;
        if (QFileInfo(datei).absolutePath().toUpper() != QDir(ordner).absolutePath().toUpper() &&
            ZeigeMeldung(QStringLiteral("Sie haben das Standard-Verzeichnis verlassen !\n\nDennoch speichern ?"), 2, 2, skJa,
                         skNein, 0, 0, 'W', 3, mrNein, true) != mrJa)
            return;
        if (QFileInfo(datei).suffix().toUpper() != QLatin1String("TXT") &&
            ZeigeMeldung(QStringLiteral("Sie haben nicht die Datei-Endung \".txt\" angegeben !\n\nDennoch speichern ?"), 2,
                         2, skJa, skNein, 0, 0, 'W', 3, mrNein, true) != mrJa)
            return;
        QString grund;
        if (!schreibeTextzeilen(datei, zeilen, &grund)) {
            zeigeFehler(QStringLiteral("Die Datei\n\"%1\"\nkonnte n i c h t geschrieben werden !\n\n( %2 )").arg(datei, grund));
            return;
        }
        if (hinweis)
            ZeigeMeldung(QStringLiteral("Der E-Mail-Text wurde in der Datei\n\n") + datei + QStringLiteral("\n\ngespeichert."),
                         1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
    };
    connect(adrSpeichern, &QPushButton::clicked, this, [this, textSpeichernIn] {
        QStringList l;
        for (int i = 0; i < CheckListBoxOffizielle->count(); ++i) l << CheckListBoxOffizielle->item(i)->text();
        textSpeichernIn(kMailAdressenOrdner, l, false);
    });
    connect(textSpeichern, &QPushButton::clicked, this, [this, textSpeichernIn] {
        textSpeichernIn(kMailTexteOrdner, eMessage->toPlainText().split(QLatin1Char('\n')), true);
    });
    connect(textLaden, &QPushButton::clicked, this, [this, textdateiWaehlen] {
        const QString datei = textdateiWaehlen(kMailTexteOrdner, 'E');
        if (datei.isEmpty()) return;
        mitFehlermeldung([&] {
            eMessage->setPlainText(leseMailText(datei).join(QLatin1Char('\n')));
            eMessage->moveCursor(QTextCursor::Start);
        });
    });
    connect(profLaden, &QPushButton::clicked, this, &TeMail_an_Vereine::ProfilLadenClick);
    connect(profSpeichern, &QPushButton::clicked, this, &TeMail_an_Vereine::ProfilSpeichernClick);
    connect(eMessage, &QPlainTextEdit::textChanged, this, &TeMail_an_Vereine::eMessageChange);
    connect(CheckAnredeD, &QCheckBox::clicked, this, [this] { if (CheckAnredeD->isChecked()) CheckAnredeE->setChecked(false); });
    connect(CheckAnredeE, &QCheckBox::clicked, this, [this] { if (CheckAnredeE->isChecked()) CheckAnredeD->setChecked(false); });
    alsAdressfeld(eBCC, true);
    connect(SchalterWeitereDateien, &QPushButton::clicked, this, [this] {
        ScrollBox->verticalScrollBar()->setValue(ScrollBox->verticalScrollBar()->maximum());
        fuegeWeitereDateienHinzu(QFileDialog::getOpenFileNames(this, QString(), exportOrdner()));
    });
    connect(SchalterEntfernen, &QPushButton::clicked, this, &TeMail_an_Vereine::SchalterEntfernenClick);
    connect(alleD, &QPushButton::clicked, this, [this] { setzeListe(CheckWeitereDateien, 1); });
    connect(keineD, &QPushButton::clicked, this, [this] { setzeListe(CheckWeitereDateien, 0); });
    connect(invD, &QPushButton::clicked, this, [this] { setzeListe(CheckWeitereDateien, 2); });
    connect(CheckWeitereDateien, &QListWidget::itemChanged, this, [this] { Setze_SchalterEntfernen(); });
}

void TeMail_an_Vereine::baueStatusSeite(QWidget* seite) {
    auto* l = new QVBoxLayout(seite);
    eStatus = benannt(new QPlainTextEdit(seite), "eStatus");
    eStatus->setReadOnly(true);
    l->addWidget(eStatus);
    auto* unten = new QHBoxLayout;
    Label32 = benannt(new QLabel(seite), "Label32");
    Label32->setVisible(false);
    Versandergebnis = benannt(new QLabel(seite), "Versandergebnis");
    Versandergebnis->setVisible(false);
    PanelVersandteMails = benannt(new QFrame(seite), "PanelVersandteMails");
    auto* lp = new QHBoxLayout(PanelVersandteMails);
    Schalter_versandte_Mails = knopf(QStringLiteral("versandte Mails deaktivieren"), "Schalter_versandte_Mails",
                                     PanelVersandteMails);
    lp->addWidget(Schalter_versandte_Mails);
    PanelVersandteMails->setVisible(false);
    unten->addWidget(Label32);
    unten->addWidget(Versandergebnis, 1);
    unten->addWidget(PanelVersandteMails);
    l->addLayout(unten);
    connect(Schalter_versandte_Mails, &QPushButton::clicked, this, &TeMail_an_Vereine::Schalter_versandte_MailsClick);
}

void TeMail_an_Vereine::baueEinstellungsSeite(QWidget* seite) {
    auto* aussen = new QVBoxLayout(seite);
    auto* scroll = new QScrollArea(seite);
    scroll->setWidgetResizable(true);
    aussen->addWidget(scroll);
    auto* innen = new QWidget;
    scroll->setWidget(innen);
    auto* l = new QGridLayout(innen);
    int r = 0;
    for (const MusterInfo& m : musterTabelle()) {
        const int i = r;
        musterEdit[size_t(i)] = benannt(new QLineEdit(innen), m.edit);
        musterEdit[size_t(i)]->setMaxLength(50);
        ui::deklariereFeld(musterEdit[size_t(i)], ui::Textart::Text);
        l->addWidget(new QLabel(QString::fromUtf8(anhangsarten()[size_t(m.art)].box).mid(5), innen), r, 0);
        l->addWidget(musterEdit[size_t(i)], r, 1);
        mitRuecknahme(musterEdit[size_t(i)], [this, i] { return EditEinstellungenExit(i); });
        ++r;
    }
    auto* g = new QGroupBox(QStringLiteral(" Formatvorlage "), innen);
    auto* gl = new QGridLayout(g);
    ComboFormatvorlagen = benannt(new QComboBox(g), "ComboFormatvorlagen");
    laden = knopf(QStringLiteral("laden"), "laden", g);
    EditFormatname = benannt(new QLineEdit(kFormatnameVorgabe, g), "EditFormatname");
    EditFormatname->setMaxLength(40);
    ui::deklariereFeld(EditFormatname, ui::Textart::Text);
    speichern = knopf(QStringLiteral("speichern"), "speichern", g);
    loeschen = knopf(QStringLiteral("löschen"), "loeschen", g);
    auto* standard = knopf(QStringLiteral("Standard"), "SchalterStandard", g);
    gl->addWidget(ComboFormatvorlagen, 0, 0);
    gl->addWidget(laden, 0, 1);
    gl->addWidget(loeschen, 0, 2);
    gl->addWidget(EditFormatname, 1, 0);
    gl->addWidget(speichern, 1, 1);
    gl->addWidget(standard, 1, 2);
    l->addWidget(g, r, 0, 1, 2);
    connect(laden, &QPushButton::clicked, this, &TeMail_an_Vereine::ladenClick);
    connect(speichern, &QPushButton::clicked, this, &TeMail_an_Vereine::speichernClick);
    connect(loeschen, &QPushButton::clicked, this, &TeMail_an_Vereine::loeschenClick);
    connect(standard, &QPushButton::clicked, this, [this] {
        SetzeStandardHints();
        SetzeHints();
    });
}

void TeMail_an_Vereine::baueServerSeite(QWidget* seite) {
    auto* l = new QVBoxLayout(seite);
    auto* wahl = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        SpeedButton[size_t(i)] = benannt(new QToolButton(seite), i == 0 ? "SpeedButton1" : i == 1 ? "SpeedButton2" : "SpeedButton3");
        SpeedButton[size_t(i)]->setText(QString::number(i + 1));
        SpeedButton[size_t(i)]->setCheckable(true);
        SpeedButton[size_t(i)]->setAutoExclusive(true);
        wahl->addWidget(SpeedButton[size_t(i)]);
        connect(SpeedButton[size_t(i)], &QToolButton::clicked, this, [this, i] { SpeedButtonClick(i + 1); });
    }
    wahl->addStretch();
    l->addLayout(wahl);
    auto* gs = new QGroupBox(QStringLiteral("SMTP-Server"), seite);
    auto* fs = new QGridLayout(gs);
    eHost = benannt(new QLineEdit(gs), "eHost");
    EPort = benannt(new QComboBox(gs), "EPort");
    EPort->addItems(kMailPorts);
    CheckTLS = benannt(new QCheckBox(QStringLiteral(" SSL / TLS"), gs), "CheckTLS");
    eUser = benannt(new QLineEdit(gs), "eUser");
    ePass = benannt(new QLineEdit(gs), "ePass");
    for (QLineEdit* e : {eHost, eUser, ePass}) {
        e->setMaxLength(50);
        ui::deklariereFeld(e, ui::Textart::Text);
    }
    SpeedButton4 = benannt(new QToolButton(gs), "SpeedButton4");
    SpeedButton4->setText(QStringLiteral("🔒"));
    SpeedButton4->setToolTip(QStringLiteral(" Server-Daten unverschlüsselt anzeigen "));
    SpeedButton4->setCheckable(true);
    SpeedButton4->setChecked(true);
    CheckUnverschluesselt = benannt(new QCheckBox(gs), "CheckUnverschluesselt");
    CheckUnverschluesselt->setVisible(false);
    fs->addWidget(new QLabel(QStringLiteral("Server-Name"), gs), 0, 0);
    fs->addWidget(eHost, 0, 1);
    fs->addWidget(SpeedButton4, 0, 2);
    fs->addWidget(new QLabel(QStringLiteral("Port"), gs), 1, 0);
    fs->addWidget(EPort, 1, 1);
    fs->addWidget(CheckTLS, 1, 2);
    fs->addWidget(new QLabel(QStringLiteral("Anmeldename"), gs), 2, 0);
    fs->addWidget(eUser, 2, 1);
    fs->addWidget(new QLabel(QStringLiteral("Passwort"), gs), 3, 0);
    fs->addWidget(ePass, 3, 1);
    l->addWidget(gs);
    auto* ga = new QGroupBox(QStringLiteral("Absender"), seite);
    auto* fa = new QFormLayout(ga);
    eFromName = benannt(new QLineEdit(ga), "eFromName");
    eFromMail = benannt(new QLineEdit(ga), "eFromMail");
    for (QLineEdit* e : {eFromName, eFromMail}) {
        e->setMaxLength(50);
        ui::deklariereFeld(e, ui::Textart::Text);
    }
    fa->addRow(QStringLiteral("Name"), eFromName);
    fa->addRow(QStringLiteral("E-Mail-Adresse"), eFromMail);
    l->addWidget(ga);
    auto* gx = new QGroupBox(QStringLiteral("sonstiges"), seite);
    auto* fx = new QFormLayout(gx);
    eBCCZusatz = benannt(new QLineEdit(gx), "eBCCZusatz");
    eBCCZusatz->setMaxLength(50);
    ui::deklariereFeld(eBCCZusatz, ui::Textart::Text);
    SpinWartezeit = benannt(new QSpinBox(gx), "SpinWartezeit");
    SpinWartezeit->setRange(1, 60);
    SpinWartezeit->setValue(60);
    SpinWartezeit->setSuffix(QStringLiteral("   Sekunden   ( z.B. wegen Virenscanner )"));
    fx->addRow(QStringLiteral("zusätzliche BCC-Adresse(n)"), eBCCZusatz);
    fx->addRow(QStringLiteral("Wartezeit\nzwischen Mails"), SpinWartezeit);
    l->addWidget(gx);
    SchalterSpeichern = knopf(QStringLiteral("Daten (1)\nspeichern"), "SchalterSpeichern", seite);
    l->addWidget(SchalterSpeichern, 0, Qt::AlignLeft);
    l->addStretch();
    connect(EPort, &QComboBox::currentIndexChanged, this, &TeMail_an_Vereine::EPortChange);
    connect(SpeedButton4, &QToolButton::toggled, this, [this](bool gedrueckt) {
        CheckUnverschluesselt->setChecked(!gedrueckt);
        CheckUnverschluesseltClick();
    });
    connect(SchalterSpeichern, &QPushButton::clicked, this, &TeMail_an_Vereine::SchalterSpeichernClick);
    alsAdressfeld(eFromMail, false);
    alsAdressfeld(eBCCZusatz, true);
    CheckUnverschluesseltClick();
    EPortChange();
}

void TeMail_an_Vereine::alsAdressfeld(QLineEdit* feld, bool leerErlaubt) {
    mitRuecknahme(feld, [feld, leerErlaubt] {
        feld->setText(TrimBlanks(feld->text()));
        if (leerErlaubt && feld->text().isEmpty()) return true;
        return !CheckEmailAddressList(feld->text());
    });
}

void TeMail_an_Vereine::mitRuecknahme(QLineEdit* feld, std::function<bool()> pruefung) {
    // After the message the field gets back what it held when it was entered, and the
    // user's step (a click elsewhere, a button, OK) goes on: a refused text never holds
    // the user and is never taken over.
    ui::mitFeldschritten(
        feld, [this, feld] { wertBeimBetreten[feld] = feld->text(); },
        [this, feld, pruefung] {
            if (pruefung()) return true;
            const auto w = wertBeimBetreten.find(feld);
            feld->setText(w != wertBeimBetreten.end() ? w->second : QString());
            return true;
        });
}

} // namespace wellar
