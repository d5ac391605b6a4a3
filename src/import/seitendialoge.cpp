#include "seitendialoge.h"

#include "dialoghelfer.h"
#include "entries/wertungsgruppen.h"
#include "hinweis.h"
#include "leneximport.h"
#include "meet.h"
#include "records.h"
#include "scaling.h"
#include "texte.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

template <typename W>
W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPlainTextEdit* memo(QWidget* eltern, const QStringList& zeilen) {
    auto* m = benannt(new QPlainTextEdit(zeilen.join(u'\n'), eltern), "Memo1");
    m->setReadOnly(true);
    m->setFrameShape(QFrame::Box);
    m->setMaximumHeight(90);
    return m;
}

} // namespace

// ------------------------------------------------------------ code page

TBestimmeZeichensatz::TBestimmeZeichensatz(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TBestimmeZeichensatz"));
    setWindowTitle(QStringLiteral("Bestimmen des Zeichensatzes"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);
    Memo1 = memo(this, {QStringLiteral("Der ASCII-Zeichensatz kann   n i c h t"),
                        QStringLiteral("automatisch bestimmt werden !"),
                        QStringLiteral("Entscheiden Sie anhand der dargestellten Texte :")});
    haupt->addWidget(Memo1);
    Radio437 = benannt(new QRadioButton(QStringLiteral("Zeichensatz &437"), this), "Radio437");
    Anzeige437 = benannt(new QLabel(this), "Anzeige437");
    Radio850 = benannt(new QRadioButton(QStringLiteral("Zeichensatz &850"), this), "Radio850");
    Anzeige850 = benannt(new QLabel(this), "Anzeige850");
    for (QWidget* w : {static_cast<QWidget*>(Radio437), static_cast<QWidget*>(Anzeige437),
                       static_cast<QWidget*>(Radio850), static_cast<QWidget*>(Anzeige850)})
        haupt->addWidget(w);
    GruppeOk = benannt(new QGroupBox(QStringLiteral(" Zeichensatz "), this), "GruppeOk");
    auto* k = new QHBoxLayout(GruppeOk);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), GruppeOk), "SchalterOK");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), GruppeOk), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    k->addWidget(SchalterOK);
    k->addWidget(HelpBtn);
    haupt->addWidget(GruppeOk);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Zeichensatz_bestimmen")); });
}

void TBestimmeZeichensatz::Scalieren() { ui::Scalieren(this); }

void TBestimmeZeichensatz::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Radio437->setChecked(true);
    Radio437->setFocus();
}

bool frageZeichensatz(QWidget* eltern, const QString& als437, const QString& als850) {
    TBestimmeZeichensatz d(eltern);
    d.Scalieren();
    d.Anzeige437->setText(als437);
    d.Anzeige850->setText(als850);
    d.exec();
    return d.Radio437->isChecked();
}

// ------------------------------------------------------------ event title mismatch

TFehlerInWkTitel::TFehlerInWkTitel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFehlerInWkTitel"));
    setWindowTitle(QStringLiteral("Fehler im Wettkampf-Titel"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);
    Memo1 = memo(this, {QStringLiteral("Die Wettkampf-Titel in der Veranstaltung"),
                        QStringLiteral("und in der Datei stimmen nicht überein."), QStringLiteral("( WK X )")});
    haupt->addWidget(Memo1);
    auto seite = [&](const QString& titel, QLabel*& t, QLabel*& a, QLabel*& d, QLabel*& g, const char* suffix) {
        auto* box = new QGroupBox(titel, this);
        auto* raster = new QGridLayout(box);
        const QStringList captions = {QStringLiteral(" WK-Titel:"), QStringLiteral(" Abschnitt:"), QStringLiteral(" Datum:"),
                                      QStringLiteral(" Geschlecht:")};
        QLabel** felder[] = {&t, &a, &d, &g};
        const char* namen[] = {"AnzeigeWKTitel", "AnzeigeAbschnitt", "AnzeigeDatum", "AnzeigeGeschlecht"};
        for (int i = 0; i < 4; ++i) {
            raster->addWidget(new QLabel(captions[i], box), i, 0);
            *felder[i] = new QLabel(box);
            (*felder[i])->setObjectName(QString::fromLatin1(namen[i]) + QString::fromLatin1(suffix));
            raster->addWidget(*felder[i], i, 1);
        }
        haupt->addWidget(box);
    };
    seite(QStringLiteral(" Veranstaltung "), AnzeigeWKTitelV, AnzeigeAbschnittV, AnzeigeDatumV, AnzeigeGeschlechtV, "V");
    seite(QStringLiteral(" Datei "), AnzeigeWKTitelD, AnzeigeAbschnittD, AnzeigeDatumD, AnzeigeGeschlechtD, "D");
    auto* gruppe = new QGroupBox(QStringLiteral(" Meldungen für diesen WK einarbeiten "), this);
    auto* k = new QHBoxLayout(gruppe);
    SchalterJa = benannt(new QPushButton(QStringLiteral("&Ja"), gruppe), "SchalterJa");
    SchalterNein = benannt(new QPushButton(QStringLiteral("&Nein"), gruppe), "SchalterNein");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), gruppe), "HelpBtn");
    ui::setzeSchalterKind(SchalterJa, skJa);
    ui::setzeSchalterKind(SchalterNein, skNein);
    k->addWidget(SchalterJa);
    k->addWidget(SchalterNein);
    k->addWidget(HelpBtn);
    haupt->addWidget(gruppe);
    connect(SchalterJa, &QPushButton::clicked, this, [this] { done(kErgebnisJa); });
    connect(SchalterNein, &QPushButton::clicked, this, [this] { done(kErgebnisNein); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Fehler_im_Wk_Titel")); });
}

void TFehlerInWkTitel::Scalieren() {
    ui::Scalieren(this);
    Memo1->setFont(font());
}

void TFehlerInWkTitel::zeige(const TitelAbweichung& a) {
    QStringList zeilen = Memo1->toPlainText().split(u'\n');
    while (zeilen.size() < 3) zeilen << QString();
    zeilen[2] = QStringLiteral("( Wk ") + TrimBlanks(a.wkNrAlpha) + QStringLiteral(" )");
    Memo1->setPlainText(zeilen.join(u'\n'));
    AnzeigeWKTitelV->setText(a.meet.titel);
    AnzeigeAbschnittV->setText(a.meet.abschnitt);
    AnzeigeDatumV->setText(a.meet.datum);
    AnzeigeGeschlechtV->setText(a.meet.geschlecht);
    AnzeigeWKTitelD->setText(a.datei.titel);
    AnzeigeAbschnittD->setText(a.datei.abschnitt);
    AnzeigeDatumD->setText(a.datei.datum);
    AnzeigeGeschlechtD->setText(a.datei.geschlecht);
}

// ------------------------------------------------------------ archive pick

TAbfrage_Dlg::TAbfrage_Dlg(const QStringList& aktuell, const QStringList& veraltet, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAbfrage_Dlg"));
    setWindowTitle(QStringLiteral("Abfrage"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(new QLabel(QStringLiteral("Bitte wählen Sie die auszulesende Meldedatei:"), this));
    auto liste = [&](const QString& wort, const QStringList& eintraege, const char* name) {
        haupt->addWidget(new QLabel(QStringLiteral("Meldedateien nach <b>") + wort + QStringLiteral("</b> Datenstandard"), this));
        auto* l = benannt(new QListWidget(this), name);
        l->addItems(eintraege);
        haupt->addWidget(l);
        return l;
    };
    ListBox_aktuell = liste(QStringLiteral("aktuellem"), aktuell, "ListBox_aktuell");
    ListBox_veraltet = liste(QStringLiteral("veraltetem"), veraltet, "ListBox_veraltet");
    auto* gruppe = new QGroupBox(QStringLiteral(" Auswahl "), this);
    auto* k = new QHBoxLayout(gruppe);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), gruppe), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), gruppe), "SchalterAbbruch");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    k->addWidget(SchalterOK);
    k->addWidget(SchalterAbbruch);
    haupt->addWidget(gruppe);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox_aktuell, &QListWidget::itemSelectionChanged, this, [this] {
        if (!ListBox_aktuell->selectedItems().isEmpty()) ListBox_veraltet->clearSelection();
        pruefeOK();
    });
    connect(ListBox_veraltet, &QListWidget::itemSelectionChanged, this, [this] {
        if (!ListBox_veraltet->selectedItems().isEmpty()) ListBox_aktuell->clearSelection();
        pruefeOK();
    });
    SchalterOK->setEnabled(false);
}

void TAbfrage_Dlg::Scalieren() {
    ui::Scalieren(this);
    SchalterOK->setEnabled(false);
}

void TAbfrage_Dlg::pruefeOK() {
    SchalterOK->setEnabled(!ListBox_aktuell->selectedItems().isEmpty() || !ListBox_veraltet->selectedItems().isEmpty());
}

QString TAbfrage_Dlg::gewaehlt() const {
    if (!ListBox_aktuell->selectedItems().isEmpty()) return ListBox_aktuell->selectedItems().first()->text();
    if (!ListBox_veraltet->selectedItems().isEmpty()) return ListBox_veraltet->selectedItems().first()->text();
    return {};
}

int waehleArchivDatei(QWidget* eltern, const QStringList& namen) {
    QStringList aktuell, veraltet;
    for (const QString& n : namen) {
        const QString endung = QFileInfo(n).suffix().toUpper();
        (endung == u"DSV7" || endung == u"LEF" ? aktuell : veraltet) << n;
    }
    TAbfrage_Dlg d(aktuell, veraltet, eltern);
    d.Scalieren();
    if (d.exec() != QDialog::Accepted) return -1;
    return int(namen.indexOf(d.gewaehlt()));
}

// ------------------------------------------------------------ relay scoring group

TBestimmeStaffelwertung::TBestimmeStaffelwertung(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TBestimmeStaffelwertung"));
    setWindowTitle(QStringLiteral("Bestimmung der Staffelwertung"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(new QLabel(QStringLiteral("Bitte bestimmen Sie anhand der Meldedaten"), this));
    haupt->addWidget(new QLabel(QStringLiteral("die passende Wertungsgruppe dieser Staffel:"), this));
    Meldedaten_DSV = benannt(new QLabel(this), "Meldedaten_DSV");
    Meldedaten_LENEX_1 = benannt(new QLabel(this), "Meldedaten_LENEX_1");
    Meldedaten_LENEX_2 = benannt(new QLabel(this), "Meldedaten_LENEX_2");
    Meldedaten_LENEX_3 = benannt(new QLabel(this), "Meldedaten_LENEX_3");
    Meldedaten_LENEX_F = benannt(new QLabel(this), "Meldedaten_LENEX_F");
    for (QLabel* l : {Meldedaten_DSV, Meldedaten_LENEX_1, Meldedaten_LENEX_2, Meldedaten_LENEX_3, Meldedaten_LENEX_F})
        haupt->addWidget(l);
    ComboWertungen = benannt(new QComboBox(this), "ComboWertungen");
    haupt->addWidget(ComboWertungen);
    OKBtn = benannt(new QPushButton(QStringLiteral("&OK"), this), "OKBtn");
    ui::setzeSchalterKind(OKBtn, skOK);
    haupt->addWidget(OKBtn);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ComboWertungen, &QComboBox::activated, this, &TBestimmeStaffelwertung::ComboWertungenChange);
}

void TBestimmeStaffelwertung::Scalieren() { ui::Scalieren(this); }

void TBestimmeStaffelwertung::Vorbereiten(int prWK, int prSatzNr, const QString& Name) {
    StJ_WK = prWK;
    for (QLabel* l : {Meldedaten_DSV, Meldedaten_LENEX_1, Meldedaten_LENEX_2, Meldedaten_LENEX_3, Meldedaten_LENEX_F})
        l->hide();
    const WkTitelSatz wk = meet_.wkTitelDatei().read(StJ_WK);
    ComboWertungen->clear();
    slots_.clear();
    ComboWertungen->addItem(kKeineAngabe);
    for (const Wertungsgruppe& g : wertungsgruppen(meet_, wk)) {
        ComboWertungen->addItem(g.text);
        slots_ << g.slot;
    }
    ComboWertungen->setCurrentIndex(0);
    gewaehlterJahrgang.clear();
    const QString kopf = QStringLiteral("WK ") + wk.WkNrAlpha.text() + QStringLiteral("     ") + TrimBlanks(Name.left(50));
    Meldedaten_DSV->setText(kopf);
    Meldedaten_LENEX_1->setText(kopf);
    const StaffelAltersangabe a = liesStaffelAltersangabe(meet_, StJ_WK, prSatzNr);
    const QString nichts = QStringLiteral(">>>   keine Altersklassen-Angaben gefunden   <<<");
    const char art = a.art ? a.art : a.artDerDatei;
    if (art == 'D') {
        QString text = nichts;
        if (a.art) {
            text = TrimBlanks(a.angaben).replace(u':', QStringLiteral(": "));
            if (text.endsWith(u'-')) text.chop(1);
        }
        Meldedaten_DSV->setText(kopf + u'\n' + text);
        Meldedaten_DSV->show();
    } else if (art == 'L') {
        Meldedaten_LENEX_1->show();
        if (a.art) {
            const QString& t = a.angaben;
            const int erst = int(t.indexOf(u'\n')), letzt = int(t.lastIndexOf(u'\n'));
            Meldedaten_LENEX_2->setText(QString(erst < 0 ? t : t.left(erst)).replace(u'~', u'\n'));
            Meldedaten_LENEX_3->setText(QString(letzt < 0 ? t : t.mid(letzt + 1)).replace(u'~', u'\n'));
            Meldedaten_LENEX_2->show();
            Meldedaten_LENEX_3->show();
        } else {
            Meldedaten_LENEX_F->setText(nichts);
            Meldedaten_LENEX_F->show();
        }
    }
}

void TBestimmeStaffelwertung::ComboWertungenChange() {
    const int i = ComboWertungen->currentIndex();
    if (i <= 0) {
        // No group: no year, the same as leaving the choice alone, so the team is
        // matched as it was imported (without a year) and not made a second time.
        gewaehlterJahrgang.clear();
        return;
    }
    const WkTitelSatz wk = meet_.wkTitelDatei().read(StJ_WK);
    for (const Wertungsgruppe& g : wertungsgruppen(meet_, wk))
        if (g.slot == slots_.value(i - 1)) gewaehlterJahrgang = g.jahrgang;
}

} // namespace wellar
