#include "sondertextdialoge.h"

#include "print/druckauftrag.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "sperren.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

// The event box lines: the event's alphanumeric number right-aligned in 4 places.
void fuelleWettkaempfe(const Meet& meet, QComboBox* box) {
    box->clear();
    const auto d = meet.wkTitelDatei();
    if (!d.exists()) return;
    const auto alle = d.readAll();
    for (size_t i = 1; i < alle.size(); ++i) box->addItem(alle[i].WkNrAlpha.text().rightJustified(4));
}

void fuelleAbschnitte(const Meet& meet, QComboBox* box) {
    box->clear();
    int hoechster = 1;
    const auto d = meet.wkTitelDatei();
    if (d.exists()) {
        const auto alle = d.readAll();
        for (size_t i = 1; i < alle.size(); ++i) hoechster = std::max(hoechster, int(alle[i].Abschnitt));
    }
    for (int s = 1; s <= hoechster; ++s) box->addItem(QString::number(s).rightJustified(4));
}

QString grau(bool an) { return an ? QString() : QStringLiteral("QGroupBox { color: gray }"); }

// The place of a text as the editor and the copy dialog choose it: before a section,
// before the start, at the beginning or at the end of an event.
struct Druckstelle {
    QRadioButton *abschnitt, *anfang, *beginn, *ende;
    QLabel* labelWk;
    QComboBox* wk;
    QLabel* labelAbschnitt;
    QComboBox* abschnittNr;

    // The place of the text `datei`: a section's text ("ABSCHN") by its section, else
    // by its fifth letter (A beginning, N end, else before the start) and its event.
    void waehleAus(const QString& datei) const {
        const int nummer = datei.mid(datei.lastIndexOf(QLatin1Char('.')) + 1).toInt();
        if (datei.contains(QLatin1String("ABSCHN"))) {
            abschnitt->setChecked(true);
            abschnittNr->setCurrentIndex(nummer - 1);
        } else {
            const QChar f = datei.at(4);
            (f == QLatin1Char('A') ? beginn : f == QLatin1Char('N') ? ende : anfang)->setChecked(true);
            wk->setCurrentIndex(nummer - 1);
        }
    }
    // The section's number beside "vor Abschnitt", else the event's; neither with `keine`.
    void zeigeNummer(bool keine = false) const {
        const bool s = abschnitt->isChecked();
        abschnittNr->setVisible(s && !keine);
        labelAbschnitt->setVisible(s && !keine);
        wk->setVisible(!s && !keine);
        labelWk->setVisible(!s && !keine);
    }
};

} // namespace

// ---------------------------------------------------------------- editor

TBearbeitenSondertext::TBearbeitenSondertext(Meet& meet, SondertextVerwaltung& verwaltung, QWidget* parent)
    : QDialog(parent), meet_(meet), v_(verwaltung) {
    setObjectName(QStringLiteral("TBearbeitenSondertext"));
    setWindowTitle(QStringLiteral("Bearbeiten eines Sondertextes"));
    auto* haupt = new QVBoxLayout(this);

    GruppeAngaben = benannt(new QGroupBox(QStringLiteral(" Ausdruck "), this), "GruppeAngaben");
    auto* g = new QGridLayout(GruppeAngaben);
    Radio_Abschnitt = benannt(new QRadioButton(QStringLiteral("  vor Ab&schnitt"), GruppeAngaben), "Radio_Abschnitt");
    Anfang = benannt(new QRadioButton(QStringLiteral("  vor A&nfang"), GruppeAngaben), "Anfang");
    Beginn = benannt(new QRadioButton(QStringLiteral("  am &Beginn"), GruppeAngaben), "Beginn");
    Ende = benannt(new QRadioButton(QStringLiteral("  am &Ende"), GruppeAngaben), "Ende");
    g->addWidget(Radio_Abschnitt, 0, 0);
    g->addWidget(Anfang, 1, 0);
    g->addWidget(Beginn, 2, 0);
    g->addWidget(Ende, 3, 0);
    LabelWk = new QLabel(QStringLiteral(" von &WK"), GruppeAngaben);
    EWKNr = benannt(new QComboBox(GruppeAngaben), "EWKNr");
    LabelWk->setBuddy(EWKNr);
    LabelAbschnitt = new QLabel(QStringLiteral(" Nr."), GruppeAngaben);
    EAbschnitt = benannt(new QComboBox(GruppeAngaben), "EAbschnitt");
    g->addWidget(LabelWk, 0, 1);
    g->addWidget(EWKNr, 0, 2);
    g->addWidget(LabelAbschnitt, 1, 1);
    g->addWidget(EAbschnitt, 1, 2);
    AnzeigeDruckbereich = benannt(new QLabel(GruppeAngaben), "AnzeigeDruckbereich");
    g->addWidget(AnzeigeDruckbereich, 3, 1, 1, 2);
    haupt->addWidget(GruppeAngaben);

    auto* gText = new QGroupBox(QStringLiteral(" &Sondertext "), this);
    auto* t = new QGridLayout(gText);
    Schere = benannt(new QToolButton(gText), "Schere");
    Schere->setText(QStringLiteral("✂"));
    Schere->setToolTip(QStringLiteral(" Ausschneiden "));
    Kopieren = benannt(new QToolButton(gText), "Kopieren");
    Kopieren->setText(QStringLiteral("⎘"));
    Kopieren->setToolTip(QStringLiteral(" Kopieren "));
    Einfuegen = benannt(new QToolButton(gText), "Einfuegen");
    Einfuegen->setText(QStringLiteral("📋"));
    Einfuegen->setToolTip(QStringLiteral(" Einfügen "));
    auto* label2 = benannt(new QLabel(QStringLiteral("Tabulator-Sprung mit  Strg + Tab"), gText), "Label2");
    LabelPause = new QLabel(QStringLiteral("Pause:   "), gText);
    SpinPause = benannt(new QSpinBox(gText), "SpinPause");
    SpinPause->setRange(0, 99);
    LabelMinuten = new QLabel(QStringLiteral("  Minuten    "), gText);
    t->addWidget(Schere, 0, 0);
    t->addWidget(Kopieren, 0, 1);
    t->addWidget(Einfuegen, 0, 2);
    t->addWidget(label2, 0, 3);
    t->addWidget(LabelPause, 0, 4);
    t->addWidget(SpinPause, 0, 5);
    t->addWidget(LabelMinuten, 0, 6);
    Texteingabe = benannt(new QPlainTextEdit(gText), "Texteingabe");
    Texteingabe->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Texteingabe->setTabChangesFocus(true);
    t->addWidget(Texteingabe, 1, 0, 1, 7);
    haupt->addWidget(gText);

    auto* gOk = new QGroupBox(QStringLiteral(" Sondertext speichern "), this);
    auto* o = new QHBoxLayout(gOk);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), gOk), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), gOk), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), gOk), "HelpBtn");
    o->addWidget(SchalterOK);
    o->addWidget(SchalterAbbruch);
    o->addWidget(HelpBtn);
    haupt->addWidget(gOk);

    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Sondertext_bearbeiten")); });
    connect(Texteingabe, &QPlainTextEdit::textChanged, this, [this] { TexteingabeChange(); });
    connect(Texteingabe, &QPlainTextEdit::selectionChanged, this, [this] { SetzeSchereKopie(); });
    connect(SpinPause, qOverload<int>(&QSpinBox::valueChanged), this, [this] { TexteingabeChange(); });
    for (QRadioButton* r : {Radio_Abschnitt, Anfang, Beginn, Ende})
        connect(r, &QRadioButton::toggled, this, [this] { AnfangClick(); });
    connect(Schere, &QToolButton::clicked, this, [this] {
        Texteingabe->cut();
        Texteingabe->setFocus();
        SetzeSchereKopie();
    });
    connect(Kopieren, &QToolButton::clicked, this, [this] {
        Texteingabe->copy();
        Texteingabe->setFocus();
        SetzeSchereKopie();
    });
    connect(Einfuegen, &QToolButton::clicked, this, [this] {
        Texteingabe->paste();
        Texteingabe->setFocus();
    });
}

void TBearbeitenSondertext::Scalieren() { ui::Scalieren(this); }

void TBearbeitenSondertext::SetzeSchereKopie() {
    const bool markiert = Texteingabe->textCursor().hasSelection();
    Schere->setEnabled(markiert);
    Kopieren->setEnabled(markiert);
    const QClipboard* cb = QApplication::clipboard();
    Einfuegen->setEnabled(cb && !cb->text().isEmpty());
}

void TBearbeitenSondertext::FormActivate(const QString& datei) {
    SondertextDatei = datei;
    fuelleWettkaempfe(meet_, EWKNr);
    if (EWKNr->count() > 0) EWKNr->setCurrentIndex(0);
    Radio_Abschnitt->setVisible(false);
    Beginn->setVisible(true);
    const char art = datei.size() > 2 ? datei.at(2).toLatin1() : 'M';
    const bool pause = art == 'S';
    LabelPause->setVisible(pause);
    SpinPause->setVisible(pause);
    LabelMinuten->setVisible(pause);
    SpinPause->setValue(0);
    switch (art) {
    case 'M': AnzeigeDruckbereich->setText(QStringLiteral(" in der Meldungsliste")); break;
    case 'P': AnzeigeDruckbereich->setText(QStringLiteral(" im Protokoll")); break;
    case 'S': AnzeigeDruckbereich->setText(QStringLiteral(" im Meldeergebnis")); break;
    default:
        AnzeigeDruckbereich->setText(QStringLiteral(" in der Wettkampffolge"));
        Beginn->setVisible(false);
        Radio_Abschnitt->setVisible(true);
        fuelleAbschnitte(meet_, EAbschnitt);
        EAbschnitt->setCurrentIndex(0);
        break;
    }
    Radio_Abschnitt->setChecked(false);
    NeuerSondertext = datei.contains(QLatin1String("NEU"));
    Texteingabe->clear();
    if (NeuerSondertext) {
        Anfang->setChecked(true);
        Anfang->setFocus();
        GruppeAngaben->setEnabled(true);
        GruppeAngaben->setStyleSheet(grau(true));
    } else {
        Druckstelle{Radio_Abschnitt, Anfang, Beginn, Ende, LabelWk, EWKNr, LabelAbschnitt, EAbschnitt}.waehleAus(datei);
        GruppeAngaben->setEnabled(false);
        GruppeAngaben->setStyleSheet(grau(false));
        QStringList zeilen;
        for (const QString& z : leseSondertextZeilen(v_.arbeitsPfad(datei))) {
            if (z.startsWith(QChar(11))) SpinPause->setValue(z.mid(1).trimmed().toInt());
            else zeilen << z;
        }
        Texteingabe->setPlainText(zeilen.join(QLatin1Char('\n')));
        Texteingabe->moveCursor(QTextCursor::Start);
    }
    AnfangClick();
    SchalterOK->setEnabled(false);
    SchalterAbbruch->setDefault(true);
    SetzeSchereKopie();
}

void TBearbeitenSondertext::AnfangClick() {
    Druckstelle{Radio_Abschnitt, Anfang, Beginn, Ende, LabelWk, EWKNr, LabelAbschnitt, EAbschnitt}.zeigeNummer();
}

void TBearbeitenSondertext::TexteingabeChange() {
    const bool leer = Texteingabe->document()->isEmpty();
    SchalterOK->setEnabled(!leer);
    SchalterOK->setDefault(!leer);
    SchalterAbbruch->setDefault(leer);
}

QStringList TBearbeitenSondertext::gezeigteZeilen() const {
    const int rand = int(Texteingabe->document()->documentMargin() * 2);
    const int breite = std::max(1, Texteingabe->viewport()->width() - rand);
    return umbrocheneZeilen(Texteingabe->toPlainText(), Texteingabe->font(), breite);
}

void TBearbeitenSondertext::SchalterOKClick() {
    char position = 'V';
    int nummer = EWKNr->currentIndex() + 1;
    if (Radio_Abschnitt->isChecked()) {
        position = 'S';
        nummer = EAbschnitt->currentIndex() + 1;
    } else if (Beginn->isChecked()) {
        position = 'A';
    } else if (Ende->isChecked()) {
        position = 'N';
    }
    QStringList zeilen = gezeigteZeilen();
    const QStringList vorher = zeilen;
    if (!speichereSondertext(v_, SondertextDatei, position, nummer, SpinPause->value(), zeilen)) {
        (position == 'S' ? EAbschnitt : EWKNr)->setFocus();
        return; // the place is taken: the user chooses another
    }
    if (zeilen != vorher) Texteingabe->setPlainText(zeilen.join(QLatin1Char('\n')));
    accept();
}

// ---------------------------------------------------------------- copy dialog

TKopierenSondertext::TKopierenSondertext(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TKopierenSondertext"));
    setWindowTitle(QStringLiteral("Sondertext kopieren"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QGridLayout(this);
    Label2 = benannt(new QLabel(this), "Label2");
    haupt->addWidget(Label2, 0, 0, 1, 2);
    auto* panelListe = benannt(new QGroupBox(this), "PanelListe");
    auto* l = new QVBoxLayout(panelListe);
    Meldungsliste = benannt(new QRadioButton(QStringLiteral("  in der Meldungsliste"), panelListe), "Meldungsliste");
    Meldeergebnis = benannt(new QRadioButton(QStringLiteral("  im Meldeergebnis"), panelListe), "Meldeergebnis");
    Protokoll = benannt(new QRadioButton(QStringLiteral("  im Protokoll"), panelListe), "Protokoll");
    CheckWkFolge = benannt(new QRadioButton(QStringLiteral("  in der Wettkampffolge"), panelListe), "CheckWkFolge");
    for (QRadioButton* r : {Meldungsliste, Meldeergebnis, Protokoll, CheckWkFolge}) {
        l->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { PanelListeClick(); });
    }
    haupt->addWidget(panelListe, 1, 0);
    PanelPosition = benannt(new QGroupBox(this), "PanelPosition");
    auto* p = new QGridLayout(PanelPosition);
    Radio_Abschnitt = benannt(new QRadioButton(QStringLiteral("  vor Abschnitt"), PanelPosition), "Radio_Abschnitt");
    Anfang = benannt(new QRadioButton(QStringLiteral("  vor Anfang"), PanelPosition), "Anfang");
    Beginn = benannt(new QRadioButton(QStringLiteral("  am Beginn"), PanelPosition), "Beginn");
    Ende = benannt(new QRadioButton(QStringLiteral("  am Ende"), PanelPosition), "Ende");
    p->addWidget(Radio_Abschnitt, 0, 0);
    p->addWidget(Anfang, 1, 0);
    p->addWidget(Beginn, 2, 0);
    p->addWidget(Ende, 3, 0);
    LabelWk = new QLabel(QStringLiteral(" von WK"), PanelPosition);
    EWKNr = benannt(new QComboBox(PanelPosition), "EWKNr");
    LabelAbschnitt = new QLabel(QStringLiteral(" Nr. "), PanelPosition);
    EAbschnitt = benannt(new QComboBox(PanelPosition), "EAbschnitt");
    p->addWidget(LabelWk, 0, 1);
    p->addWidget(EWKNr, 0, 2);
    p->addWidget(LabelAbschnitt, 1, 1);
    p->addWidget(EAbschnitt, 1, 2);
    for (QRadioButton* r : {Radio_Abschnitt, Anfang, Beginn, Ende})
        connect(r, &QRadioButton::clicked, this, [this] { EWKNrChange(); });
    connect(EWKNr, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { EWKNrChange(); });
    connect(EAbschnitt, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { EWKNrChange(); });
    haupt->addWidget(PanelPosition, 1, 1);
    Label3 = benannt(new QLabel(this), "Label3");
    Label4 = benannt(new QLabel(this), "Label4");
    for (QLabel* w : {Label3, Label4}) w->setStyleSheet(QStringLiteral("color: red; background: yellow"));
    haupt->addWidget(Label3, 2, 0);
    haupt->addWidget(Label4, 2, 1);
    auto* achtung = new QLabel(QStringLiteral("A c h t u n g :\nEin eventuell bereits bestehender\n"
                                              "Sondertext wird dabei überschrieben !"),
                               this);
    achtung->setStyleSheet(QStringLiteral("color: white; background: red"));
    haupt->addWidget(achtung, 3, 0, 1, 2);
    auto* gOk = new QGroupBox(QStringLiteral(" kopieren "), this);
    auto* o = new QHBoxLayout(gOk);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), gOk), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), gOk), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), gOk), "HelpBtn");
    o->addWidget(SchalterOK);
    o->addWidget(SchalterAbbruch);
    o->addWidget(HelpBtn);
    haupt->addWidget(gOk, 4, 0, 1, 2);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Sondertext_kopieren")); });
}

void TKopierenSondertext::Scalieren() {
    ui::Scalieren(this);
    Verschieben = false;
    Label3->setText(QStringLiteral("Sondertexte  \"zu Beginn\"\nkönnen nicht\nin die Wettkampffolge\nkopiert werden !"));
    Label4->setText(
        QStringLiteral("Sondertexte  \"vor Abschnitt\"\nkönnen nicht\naus der Wettkampffolge\nkopiert werden !"));
}

void TKopierenSondertext::FormActivate(const QString& quelle, const QStringList& zeilen, char aktuelleArt) {
    quelle_ = quelle;
    zeilen_ = zeilen;
    aktuelleArt_ = aktuelleArt;
    mehrere_ = zeilen.size() > 1;
    const QSignalBlocker b1(EWKNr), b2(EAbschnitt);
    fuelleWettkaempfe(meet_, EWKNr);
    EWKNr->setCurrentIndex(-1);
    fuelleAbschnitte(meet_, EAbschnitt);
    EAbschnitt->setCurrentIndex(0);
    EAbschnitt->setVisible(false);
    LabelAbschnitt->setVisible(false);
    Label3->setVisible(false);
    Label4->setVisible(false);
    if (Verschieben) setWindowTitle(QStringLiteral("Sondertext verschieben"));
    Meldeergebnis->setVisible(!meet_.puffer().titel.Freiwasser);
    if (!mehrere_) {
        Label2->setText(Verschieben ? QStringLiteral("Der verschobene Sondertext soll erscheinen")
                                    : QStringLiteral("Der kopierte Sondertext soll erscheinen"));
        const char art = quelle.size() > 2 ? quelle.at(2).toLatin1() : 'M';
        (art == 'S' ? Meldeergebnis : art == 'P' ? Protokoll : art == 'W' ? CheckWkFolge : Meldungsliste)
            ->setChecked(true);
        Beginn->setVisible(art != 'W');
        Radio_Abschnitt->setVisible(art == 'W');
        Druckstelle{Radio_Abschnitt, Anfang, Beginn, Ende, LabelWk, EWKNr, LabelAbschnitt, EAbschnitt}.waehleAus(quelle);
        EWKNrChange();
    } else {
        PanelPosition->setVisible(false);
        Label2->setText(Verschieben ? QStringLiteral("Die verschobenen Sondertexte sollen erscheinen")
                                    : QStringLiteral("Die kopierten Sondertexte sollen erscheinen"));
        for (QRadioButton* r : {Meldungsliste, Meldeergebnis, Protokoll, CheckWkFolge}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
        const char arten[] = {'M', 'S', 'P', 'W'};
        QRadioButton* knoepfe[] = {Meldungsliste, Meldeergebnis, Protokoll, CheckWkFolge};
        for (int i = 0; i < 4; ++i) knoepfe[i]->setEnabled(arten[i] != aktuelleArt);
        SchalterOK->setEnabled(false);
    }
}

Kopierziel TKopierenSondertext::ziel() const {
    Kopierziel z;
    z.art = Meldungsliste->isChecked()   ? 'M'
            : Meldeergebnis->isChecked() ? 'S'
            : Protokoll->isChecked()     ? 'P'
            : CheckWkFolge->isChecked()  ? 'W'
                                         : 0;
    z.position = Radio_Abschnitt->isChecked() ? 'S'
                 : Anfang->isChecked()        ? 'V'
                 : Beginn->isChecked()        ? 'A'
                 : Ende->isChecked()          ? 'N'
                                              : 0;
    z.nummer = (z.position == 'S' ? EAbschnitt : EWKNr)->currentIndex() + 1;
    return z;
}

void TKopierenSondertext::PanelListeClick() {
    if (CheckWkFolge->isChecked()) {
        Beginn->setChecked(false);
        Beginn->setVisible(false);
        Radio_Abschnitt->setVisible(true);
    } else {
        Beginn->setVisible(true);
        if (Radio_Abschnitt->isChecked()) Anfang->setChecked(true);
        Radio_Abschnitt->setVisible(false);
    }
    if (mehrere_) {
        const int w = kopierWarnung(ziel().art, zeilen_);
        Label3->setVisible(w == 3);
        Label4->setVisible(w == 4);
    }
    EWKNrChange();
}

void TKopierenSondertext::EWKNrChange() {
    Druckstelle{Radio_Abschnitt, Anfang, Beginn, Ende, LabelWk, EWKNr, LabelAbschnitt, EAbschnitt}.zeigeNummer(mehrere_);
    SchalterOK->setEnabled(kopierzielErlaubt(quelle_, ziel(), mehrere_, aktuelleArt_, zeilen_));
}

// ---------------------------------------------------------------- manager

TVerwaltungSondertext::TVerwaltungSondertext(Meet& meet, Druckauftraege* auftraege, int client, QWidget* parent)
    : QDialog(parent), meet_(meet), auftraege_(auftraege),
      v_(std::make_unique<SondertextVerwaltung>(meet, client)) {
    setObjectName(QStringLiteral("TVerwaltungSondertext"));
    setWindowTitle(QStringLiteral("Verwalten der Sondertexte"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QGridLayout(this);
    auto* gArt = new QGroupBox(QStringLiteral(" Ausdruck "), this);
    auto* a = new QVBoxLayout(gArt);
    CheckMe = benannt(new QRadioButton(QStringLiteral("  &Meldungsliste"), gArt), "CheckMe");
    CheckSt = benannt(new QRadioButton(QStringLiteral("  M&eldeergebnis"), gArt), "CheckSt");
    CheckPro = benannt(new QRadioButton(QStringLiteral("  &Protokoll"), gArt), "CheckPro");
    CheckWkFolge = benannt(new QRadioButton(QStringLiteral("  &Wettkampffolge"), gArt), "CheckWkFolge");
    const char arten[] = {'M', 'S', 'P', 'W'};
    int i = 0;
    for (QRadioButton* r : {CheckMe, CheckSt, CheckPro, CheckWkFolge}) {
        a->addWidget(r);
        const char art = arten[i++];
        connect(r, &QRadioButton::clicked, this, [this, art] { Druckbereichwechsel(art); });
    }
    haupt->addWidget(gArt, 0, 0);

    GruppeTexte = benannt(new QGroupBox(QStringLiteral(" Textauswahl "), this), "GruppeTexte");
    auto* t = new QVBoxLayout(GruppeTexte);
    ZeigeListe = benannt(new QListWidget(GruppeTexte), "ZeigeListe");
    ZeigeListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t->addWidget(ZeigeListe);
    haupt->addWidget(GruppeTexte, 0, 1, 2, 1);
    connect(ZeigeListe, &QListWidget::itemSelectionChanged, this, [this] { ZeigeListeClick(); });
    connect(ZeigeListe, &QListWidget::itemDoubleClicked, this, [this] {
        if (SchalterBearbeiten->isEnabled()) SchalterBearbeitenClick();
    });

    auto* knoepfe = new QVBoxLayout;
    SchalterNeu = benannt(new QPushButton(QStringLiteral("&neu"), this), "SchalterNeu");
    SchalterBearbeiten = benannt(new QPushButton(QStringLiteral("&bearbeiten"), this), "SchalterBearbeiten");
    SchalterKopieren = benannt(new QPushButton(QStringLiteral("&kopieren"), this), "SchalterKopieren");
    SchalterVerschieben = benannt(new QPushButton(QStringLiteral("&verschieben"), this), "SchalterVerschieben");
    SchalterLoeschen = benannt(new QPushButton(QStringLiteral("&löschen"), this), "SchalterLoeschen");
    SchalterProbedruck = benannt(new QPushButton(QStringLiteral("P&robedruck"), this), "SchalterProbedruck");
    for (QPushButton* b : {SchalterNeu, SchalterBearbeiten, SchalterKopieren, SchalterVerschieben, SchalterLoeschen,
                           SchalterProbedruck})
        knoepfe->addWidget(b);
    haupt->addLayout(knoepfe, 1, 0);
    connect(SchalterNeu, &QPushButton::clicked, this, [this] { SchalterNeuClick(); });
    connect(SchalterBearbeiten, &QPushButton::clicked, this, [this] { SchalterBearbeitenClick(); });
    connect(SchalterKopieren, &QPushButton::clicked, this, [this] { SchalterKopierenClick(false); });
    connect(SchalterVerschieben, &QPushButton::clicked, this, [this] { SchalterKopierenClick(true); });
    connect(SchalterLoeschen, &QPushButton::clicked, this, [this] { SchalterLoeschenClick(); });
    connect(SchalterProbedruck, &QPushButton::clicked, this, [this] { SchalterProbedruckClick(); });

    auto* gOk = new QGroupBox(QStringLiteral(" Sondertexte "), this);
    auto* o = new QHBoxLayout(gOk);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), gOk), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), gOk), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), gOk), "HelpBtn");
    o->addWidget(SchalterOK);
    o->addWidget(SchalterAbbruch);
    o->addWidget(HelpBtn);
    haupt->addWidget(gOk, 2, 0, 1, 2);
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { SchalterAbbruchClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Sondertext_auswaehlen")); });

    editor_ = new TBearbeitenSondertext(meet, *v_, this);
    kopierDialog = [](TKopierenSondertext& d) -> std::optional<Kopierziel> {
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.ziel();
    };
}

TVerwaltungSondertext::~TVerwaltungSondertext() = default;

void TVerwaltungSondertext::Scalieren() {
    ui::Scalieren(this);
    editor_->Scalieren();
    CheckSt->setVisible(!meet_.puffer().titel.Freiwasser);
}

QRadioButton* TVerwaltungSondertext::knopf(char art) const {
    switch (art) {
    case 'M': return CheckMe;
    case 'S': return CheckSt;
    case 'P': return CheckPro;
    default: return CheckWkFolge;
    }
}

bool TVerwaltungSondertext::FormActivate() {
    DialogStart = false;
    if (!v_->sperre()) return false;
    SchalterProbedruck->setVisible(!(auftraege_ && auftraege_->sammeln && auftraege_->sammeln()));
    char art = DialogStartVariable;
    if (art == 'S' && meet_.puffer().titel.Freiwasser) art = 'M';
    knopf(art)->setChecked(true);
    Druckbereichwechsel(art);
    return true;
}

void TVerwaltungSondertext::Druckbereichwechsel(char art) {
    if (wechselLaeuft_) return;
    const char alt = v_->Druckbereich();
    if (alt != 0 && v_->DLGGeaendert) {
        const int r = ZeigeMeldung(QStringLiteral("Änderungen speichern ?"), 3, 1, skJa, skNein, skAbbruch, 0, 'C', 2,
                                   mrJa, false);
        if (r == mrAbbruch) {
            wechselLaeuft_ = true;
            knopf(alt)->setChecked(true);
            wechselLaeuft_ = false;
            return;
        }
        if (r == mrJa) v_->sichere();
    }
    v_->verwerfe();
    v_->uebernehme(art);
    SchalterOK->setEnabled(false);
    SchalterAbbruch->setDefault(true);
    SetzeZeigeListe();
}

void TVerwaltungSondertext::SetzeZeigeListe() {
    zeilen_ = v_->zeilen();
    ZeigeListe->clear();
    for (const auto& z : zeilen_) ZeigeListe->addItem(z.anzeige);
    GruppeTexte->setEnabled(!zeilen_.empty());
    GruppeTexte->setStyleSheet(grau(!zeilen_.empty()));
    setzeKnoepfe();
}

std::vector<int> TVerwaltungSondertext::auswahl() const {
    std::vector<int> out;
    for (int i = 0; i < ZeigeListe->count(); ++i)
        if (ZeigeListe->item(i)->isSelected()) out.push_back(i);
    return out;
}

void TVerwaltungSondertext::setzeKnoepfe() {
    const size_t n = auswahl().size();
    SchalterBearbeiten->setEnabled(n == 1);
    SchalterProbedruck->setEnabled(n == 1);
    SchalterKopieren->setEnabled(n >= 1);
    SchalterVerschieben->setEnabled(n >= 1);
    SchalterLoeschen->setEnabled(n >= 1);
}

void TVerwaltungSondertext::ZeigeListeClick() { setzeKnoepfe(); }

void TVerwaltungSondertext::bearbeite(const QString& datei) {
    editor_->FormActivate(datei);
    if (editor_->exec() != QDialog::Accepted) return;
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    v_->DLGGeaendert = true;
    SetzeZeigeListe();
}

void TVerwaltungSondertext::SchalterNeuClick() {
    bearbeite(QStringLiteral("SD") + QLatin1Char(v_->Druckbereich()) + QStringLiteral("X####.NEU"));
}

void TVerwaltungSondertext::SchalterBearbeitenClick() {
    const auto a = auswahl();
    if (a.size() != 1) return;
    bearbeite(zeilen_[size_t(a.front())].datei);
}

void TVerwaltungSondertext::SchalterLoeschenClick() {
    if (v_->loesche(auswahl(), true) == 0) return;
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    SetzeZeigeListe();
}

void TVerwaltungSondertext::SchalterKopierenClick(bool verschieben) {
    const auto a = auswahl();
    if (a.empty()) return;
    QStringList zeilen;
    for (int i : a) zeilen << zeilen_[size_t(i)].anzeige;
    const QString quelle = zeilen_[size_t(a.front())].datei;
    TKopierenSondertext d(meet_, this);
    d.Scalieren();
    d.Verschieben = verschieben;
    d.FormActivate(quelle, zeilen, v_->Druckbereich());
    const auto ziel = kopierDialog(d);
    if (!ziel) return;
    if (a.size() > 1) v_->kopiereMehrere(a, ziel->art, verschieben);
    else v_->kopiereEinzeln(quelle, ziel->art, ziel->position, ziel->nummer, verschieben);
    v_->DLGGeaendert = true;
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    SetzeZeigeListe();
}

void TVerwaltungSondertext::SchalterProbedruckClick() {
    const auto a = auswahl();
    if (a.size() != 1 || !auftraege_) return;
    if (auftraege_->sammeln && auftraege_->sammeln()) {
        druckeSondertextProbe(*auftraege_, *v_, zeilen_[size_t(a.front())].datei); // says why not
        return;
    }
    if (ZeigeMeldung(QStringLiteral("Probedruck des Sondertextes auf\n") + Druckername, 2, 1, skJa, skNein, 0, 0, 'C',
                     1, mrJa, false) != mrJa)
        return;
    setEnabled(false);
    druckeSondertextProbe(*auftraege_, *v_, zeilen_[size_t(a.front())].datei);
    setEnabled(true);
}

void TVerwaltungSondertext::SchalterOKClick() {
    v_->sichere();
    v_->gibFrei();
    accept();
}

void TVerwaltungSondertext::SchalterAbbruchClick() {
    v_->gibFrei();
    QDialog::reject();
}

void TVerwaltungSondertext::reject() { SchalterAbbruchClick(); }

bool zeigeSondertexte(Meet& meet, Druckauftraege* auftraege, char art, const QString& drucker, QWidget* parent) {
    if (CheckSpecialTextsFree(meet)) return false;
    TVerwaltungSondertext d(meet, auftraege, clientNummer(meet), parent);
    d.Scalieren();
    d.DialogStartVariable = art;
    d.DialogStart = true;
    d.Druckername = drucker;
    if (!d.FormActivate()) return false;
    d.exec();
    return true;
}

} // namespace wellar
