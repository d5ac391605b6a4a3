#include "trekorddateibearbeiten.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "people/tclientpasswort.h"
#include "punktetabellen.h"
#include "recordfile.h"
#include "scaling.h"
#include "texte.h"
#include "wktitel.h"
#include "wettkampftitel.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wellar {

TRekordDatei_Bearbeiten::TRekordDatei_Bearbeiten(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("RekordDatei_Bearbeiten"));
    setWindowTitle(QStringLiteral(" Rekorddatei bearbeiten "));
    auto* haupt = new QVBoxLayout(this);
    LabelDateiname = new QLabel(this);
    LabelDateiname->setObjectName(QStringLiteral("LabelDateiname"));
    haupt->addWidget(LabelDateiname);
    StringGrid1 = new QTableWidget(2, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setVisible(false);
    haupt->addWidget(StringGrid1, 1);
    TitelAnzeige = new QLabel(this);
    TitelAnzeige->setObjectName(QStringLiteral("TitelAnzeige"));
    TitelAnzeige->setVisible(false);
    haupt->addWidget(TitelAnzeige);
    auto* unten = new QHBoxLayout;
    ZeileEinfuegen = new QPushButton(this);
    ZeileLoeschen = new QPushButton(this);
    SpalteEinfuegen = new QPushButton(this);
    SpalteLoeschen = new QPushButton(this);
    const std::pair<QPushButton*, const char*> knoepfe[] = {{ZeileEinfuegen, "ZeileEinfuegen"},
                                                             {ZeileLoeschen, "ZeileLoeschen"},
                                                             {SpalteEinfuegen, "SpalteEinfuegen"},
                                                             {SpalteLoeschen, "SpalteLoeschen"}};
    for (const auto& [k, name] : knoepfe) {
        k->setObjectName(QString::fromLatin1(name));
        k->setAutoDefault(false);
        unten->addWidget(k);
    }
    auto* speichern = new QGroupBox(QStringLiteral(" Änderungen speichern "), this);
    auto* sl = new QHBoxLayout(speichern);
    auto* ok = new QPushButton(QStringLiteral("&OK"), speichern);
    ok->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), speichern);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), speichern);
    for (QPushButton* b : {ok, SchalterAbbruch, hilfe}) {
        b->setAutoDefault(false);
        sl->addWidget(b);
    }
    unten->addWidget(speichern);
    haupt->addLayout(unten);

    connect(ok, &QPushButton::clicked, this, &TRekordDatei_Bearbeiten::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("txt_csv_Dateien_bearbeiten")); });
    connect(ZeileEinfuegen, &QPushButton::clicked, this, &TRekordDatei_Bearbeiten::ZeileEinfuegenClick);
    connect(ZeileLoeschen, &QPushButton::clicked, this, &TRekordDatei_Bearbeiten::ZeileLoeschenClick);
    connect(SpalteEinfuegen, &QPushButton::clicked, this, &TRekordDatei_Bearbeiten::SpalteEinfuegenClick);
    connect(SpalteLoeschen, &QPushButton::clicked, this, &TRekordDatei_Bearbeiten::SpalteLoeschenClick);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            [this](int zeile, int spalte, int, int) {
                SetzeZelle(spalte, zeile);
                ZeigeWkTitel(zeile);
            });

    StringGrid1->installEventFilter(this);

    frageUeberschrift = [this](QString& text) {
        TClientPasswort p(this);
        p.Scalieren();
        p.setWindowTitle(QStringLiteral(" neue Spalte "));
        p.EingabeUeberschrift->setText(QStringLiteral("Überschrift der neuen Spalte:"));
        p.Password->setMaxLength(30);
        p.Password->clear();
        p.setPasswordChar(QChar());
        p.checkLesbar->setVisible(false);
        if (p.exec() != QDialog::Accepted) return false;
        text = p.Password->text();
        return true;
    };
}

void TRekordDatei_Bearbeiten::Scalieren() {
    ui::Scalieren(this);
    const std::pair<QPushButton*, const char*> bilder[] = {{ZeileEinfuegen, "Zeile_einfuegen.bmp"},
                                                            {ZeileLoeschen, "Zeile_loeschen.bmp"},
                                                            {SpalteEinfuegen, "Spalte_einfuegen.bmp"},
                                                            {SpalteLoeschen, "Spalte_loeschen.bmp"}};
    for (const auto& [knopf, datei] : bilder) {
        const QString pfad = ui::viewSizeDatei(QString::fromLatin1(datei));
        if (!pfad.isEmpty()) ui::ladeSchalterBild(knopf, pfad);
    }
}

bool TRekordDatei_Bearbeiten::eventFilter(QObject* obj, QEvent* e) {
    // Escape in the grid puts back the cell's text as it was when the cell was entered,
    // and does not close the dialog.
    if (obj == StringGrid1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        if (TabellenZeile >= 0 && TabellenSpalte >= 1) setzeText(TabellenSpalte, TabellenZeile, gemerkt_);
        return true;
    }
    return QDialog::eventFilter(obj, e);
}

void TRekordDatei_Bearbeiten::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Filled once: a second activation must not throw away the edits.
    if (gelesen_) return;
    try {
        LiesTabelle();
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
        reject();
    }
}

QString TRekordDatei_Bearbeiten::zelle(int spalte, int zeile) const {
    const QTableWidgetItem* i = StringGrid1->item(zeile, spalte);
    return i ? i->text() : QString();
}

void TRekordDatei_Bearbeiten::setzeText(int spalte, int zeile, const QString& text) {
    auto* i = new QTableWidgetItem(text);
    // Row 0 (headings) and column 0 (line numbers) are fixed.
    if (zeile == 0 || spalte == 0) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    StringGrid1->setItem(zeile, spalte, i);
}

void TRekordDatei_Bearbeiten::nummeriere() {
    for (int r = 0; r < StringGrid1->rowCount(); ++r) setzeText(0, r, QString::number(r + 1));
}

void TRekordDatei_Bearbeiten::LiesTabelle() {
    gelesen_ = true;
    const QString pfad = meet_.path(zuBearbeitendeDatei);
    QFile f(resolvePath(pfad));
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    std::vector<QStringList> zeilen = leseTabellentext(f.readAll());
    if (zeilen.empty()) zeilen.emplace_back();
    StringGrid1->clear();
    StringGrid1->setRowCount(std::max<int>(2, int(zeilen.size())));
    int spalten = 2;
    for (const QStringList& z : zeilen) spalten = std::max(spalten, int(z.size()) + 1);
    StringGrid1->setColumnCount(spalten);
    for (int r = 0; r < int(zeilen.size()); ++r)
        for (int c = 0; c < zeilen[size_t(r)].size(); ++c) setzeText(c + 1, r, zeilen[size_t(r)].at(c));
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 1; c < spalten; ++c)
            if (!StringGrid1->item(r, c)) setzeText(c, r, QString());
    nummeriere();
    const QFontMetrics fm(font());
    for (int c = 1; c < spalten; ++c) {
        QString t = zelle(c, 0);
        if (t == QLatin1String("Zeit"))
            t = meet_.zeitform() == Zeitform::Stunden ? QStringLiteral("00:00:00,00") : QStringLiteral("00:00,00");
        else if (t == QLatin1String("alt"))
            t = QStringLiteral("jung");
        StringGrid1->setColumnWidth(c, std::max(fm.horizontalAdvance(t + QStringLiteral("__")),
                                                fm.horizontalAdvance(QStringLiteral("00:00,00__"))));
    }
    StringGrid1->setCurrentCell(1, 1);
    SetzeZelle(1, 1);
    ZeigeWkTitel(1);
    StringGrid1->setFocus();
}

void TRekordDatei_Bearbeiten::SchreibeTabelle() {
    std::vector<QStringList> zeilen;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        QStringList z;
        for (int c = 1; c < StringGrid1->columnCount(); ++c) z << zelle(c, r);
        zeilen.push_back(z);
    }
    const QString pfad = meet_.path(zuBearbeitendeDatei);
    QSaveFile f(resolvePath(pfad));
    if (!f.open(QIODevice::WriteOnly)) throw MeetIoError(pfad, f.errorString());
    f.write(schreibeTabellentext(zeilen));
    if (!f.commit()) throw MeetIoError(pfad, f.errorString());
}

void TRekordDatei_Bearbeiten::SchalterOKClick() {
    try {
        SchreibeTabelle();
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return;
    }
    accept();
}

void TRekordDatei_Bearbeiten::SetzeZelle(int spalte, int zeile) {
    if (spalte < 0 || zeile < 0) return;
    gemerkt_ = zelle(spalte, zeile);
    TabellenZeile = zeile;
    TabellenSpalte = spalte;
    ZeileEinfuegen->setText(QStringLiteral("neue Zeile\neinfügen"));
    ZeileLoeschen->setText(QStringLiteral("Zeile ") + QString::number(zeile + 1) + QStringLiteral("\nlöschen"));
    SpalteEinfuegen->setText(QStringLiteral("neue Spalte\neinfügen"));
    SpalteLoeschen->setText(QStringLiteral("Spalte ") + QString::number(spalte + 1) + QStringLiteral("\nlöschen"));
    ZeileLoeschen->setVisible(StringGrid1->rowCount() > 2);
    SpalteLoeschen->setVisible(StringGrid1->columnCount() > 2);
}

void TRekordDatei_Bearbeiten::ZeigeWkTitel(int zeile) {
    if (WkInfos == 0) return;
    TitelAnzeige->clear();
    TitelAnzeige->setVisible(false);
    if (zeile < 0 || WkInfos >= StringGrid1->columnCount()) return;
    const int n = FindEventIndex(meet_, zelle(WkInfos, zeile).trimmed());
    if (n < 1) return;
    const auto datei = meet_.wkTitelDatei();
    if (n >= datei.count()) return;
    const WkTitelSatz wk = datei.read(n);
    QString t = wk.Name.text().trimmed() + ausuebungsZusatz(wk.Ausuebung);
    switch (char(wk.Geschlecht)) {
    case 'M': t += QStringLiteral(", männlich"); break;
    case 'W': t += QStringLiteral(", weiblich"); break;
    case 'X': t += QStringLiteral(", mixed"); break;
    default: break;
    }
    TitelAnzeige->setText(t);
    TitelAnzeige->setVisible(true);
}

void TRekordDatei_Bearbeiten::ZeileEinfuegenClick() {
    const int neu = TabellenZeile + 1;
    StringGrid1->insertRow(neu);
    for (int c = 1; c < StringGrid1->columnCount(); ++c) setzeText(c, neu, QString());
    nummeriere();
    ZeileLoeschen->setVisible(StringGrid1->rowCount() > 2);
}

void TRekordDatei_Bearbeiten::ZeileLoeschenClick() {
    if (TabellenZeile < 1 || StringGrid1->rowCount() <= 2) return;
    StringGrid1->removeRow(TabellenZeile);
    nummeriere();
    TabellenZeile = std::min(TabellenZeile, StringGrid1->rowCount() - 1);
    StringGrid1->setCurrentCell(TabellenZeile, TabellenSpalte);
    SetzeZelle(TabellenSpalte, TabellenZeile);
}

void TRekordDatei_Bearbeiten::SpalteEinfuegenClick() {
    QString text;
    if (!frageUeberschrift(text)) {
        ZeigeMeldung(QStringLiteral("Einfügen einer Spalte\nwurde abgebrochen."), 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
        return;
    }
    text = TrimBlanks(text.left(30));
    if (text.isEmpty()) {
        zeigeFehler(QStringLiteral("Die neue Spaltenüberschrift ist ungültig !\n\nEinfügen einer Spalte\nwird abgebrochen."));
        return;
    }
    const int neu = TabellenSpalte + 1;
    StringGrid1->insertColumn(neu);
    setzeText(neu, 0, text);
    for (int r = 1; r < StringGrid1->rowCount(); ++r) setzeText(neu, r, QString());
    SpalteLoeschen->setVisible(StringGrid1->columnCount() > 2);
}

void TRekordDatei_Bearbeiten::SpalteLoeschenClick() {
    if (TabellenSpalte < 1 || StringGrid1->columnCount() <= 2) return;
    StringGrid1->removeColumn(TabellenSpalte);
    TabellenSpalte = std::min(TabellenSpalte, StringGrid1->columnCount() - 1);
    StringGrid1->setCurrentCell(TabellenZeile, TabellenSpalte);
    SetzeZelle(TabellenSpalte, TabellenZeile);
}

} // namespace wellar
