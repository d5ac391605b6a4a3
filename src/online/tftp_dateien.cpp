#include "tftp_dateien.h"
#include "feldart.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "ftpstart.h"
#include "hinweis.h"
#include "scaling.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace wellar {

namespace {

bool istVerweis(const QString& t) { return t == QLatin1String("[..]") || t == QLatin1String("[.]"); }

QToolButton* speedKnopf(QWidget* parent, const char* name, const char* hinweis, const char* bild) {
    auto* b = benannt(new QToolButton(parent), name);
    b->setToolTip(QString::fromUtf8(hinweis));
    const QString datei = ui::viewSizeDatei(QString::fromLatin1(bild));
    if (!datei.isEmpty()) b->setIcon(QIcon(datei));
    else b->setText(QString::fromUtf8(hinweis));
    return b;
}

} // namespace

QString ordnerZahlText(int n) { return QString::number(n) + QStringLiteral(" Ordner"); }
QString dateiZahlText(int n) { return QString::number(n) + (n == 1 ? QStringLiteral(" Datei") : QStringLiteral(" Dateien")); }

void GetFilesInDirectory(const QString& ordner, QStringList& liste) {
    QDir d(ordner);
    if (!d.exists()) return;
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        liste << f.absoluteFilePath();
    for (const QFileInfo& f : d.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        if (!f.isSymLink()) GetFilesInDirectory(f.absoluteFilePath(), liste);
}

QStringList Verzeichnisse_Auslesen(const QString& ordner, const QStringList& eintraege) {
    QStringList liste;
    for (const QString& e : eintraege) {
        if (istVerweis(e)) continue;
        QString name = e;
        name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')))
            continue;
        const QFileInfo f(QDir(ordner).filePath(name));
        if (f.isDir() && !f.isSymLink()) GetFilesInDirectory(f.absoluteFilePath(), liste);
    }
    return liste;
}

Tftp_Dateien::Tftp_Dateien(const QString& exportOrdner, QWidget* parent) : QDialog(parent), export_(exportOrdner) {
    setObjectName(QStringLiteral("ftp_Dateien"));
    setWindowTitle(QStringLiteral("Dateiauswahl zum ftp-Upload"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(640, 420);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(new QLabel(QStringLiteral("Zum ftp-Upload werden bereitgestellt im Ordner"), this));
    Label_Pfad = benannt(new QLabel(this), "Label_Pfad");
    QPalette rot = Label_Pfad->palette();
    rot.setColor(QPalette::WindowText, Qt::red);
    Label_Pfad->setPalette(rot);
    haupt->addWidget(Label_Pfad);

    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte);
    modell_ = new QFileSystemModel(this);
    modell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modell_->setRootPath(export_);
    DirectoryListBox1 = benannt(new QTreeView(this), "DirectoryListBox1");
    DirectoryListBox1->setModel(modell_);
    DirectoryListBox1->setRootIndex(modell_->index(export_));
    for (int c = 1; c < modell_->columnCount(); ++c) DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->setHeaderHidden(true);
    mitte->addWidget(DirectoryListBox1);
    connect(DirectoryListBox1, &QTreeView::clicked, this, [this](const QModelIndex& i) { setzeOrdner(modell_->filePath(i)); });

    auto spalte = [&](const QString& titel, QListWidget*& liste, const char* name, QLabel*& zahl, const char* zahlName,
                      QToolButton*& a, QToolButton*& inv, QToolButton*& k, const char* an, const char* in, const char* kn) {
        auto* s = new QVBoxLayout;
        s->addWidget(new QLabel(titel, this));
        liste = benannt(new QListWidget(this), name);
        liste->setSelectionMode(QAbstractItemView::MultiSelection);
        s->addWidget(liste);
        auto* knoepfe = new QHBoxLayout;
        a = speedKnopf(this, an, "alle", "all.bmp");
        inv = speedKnopf(this, in, "invertieren", "swap.bmp");
        k = speedKnopf(this, kn, "keine", "no.bmp");
        knoepfe->addWidget(a);
        knoepfe->addWidget(inv);
        knoepfe->addWidget(k);
        s->addLayout(knoepfe);
        zahl = benannt(new QLabel(this), zahlName);
        s->addWidget(zahl);
        s->addWidget(new QLabel(QStringLiteral("ausgewählt"), this));
        mitte->addLayout(s);
    };
    spalte(QStringLiteral("komplette Unterordner"), FileListBox_V, "FileListBox_V", Label_V, "Label_V", Alle_V, Invertieren_V,
           Keine_V, "Alle_V", "Invertieren_V", "Keine_V");
    spalte(QStringLiteral("einzelne Dateien"), FileListBox_D, "FileListBox_D", Label_D, "Label_D", Alle_D, Invertieren_D,
           Keine_D, "Alle_D", "Invertieren_D", "Keine_D");

    Gauge1 = benannt(new QProgressBar(this), "Gauge1");
    Gauge1->hide();
    haupt->addWidget(Gauge1);
    auto* unten = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&Upload"), this), "SchalterOK");
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setDefault(true);
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Ende"), this), "SchalterAbbruch");
    ui::setzeSchalterKind(SchalterAbbruch, skEnde);
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    unten->addWidget(SchalterOK);
    unten->addWidget(SchalterAbbruch);
    unten->addWidget(HelpBtn);
    haupt->addLayout(unten);

    connect(FileListBox_V, &QListWidget::itemClicked, this, [this] {
        ohneVerweise();
        ZaehleAuswahl();
    });
    connect(FileListBox_D, &QListWidget::itemClicked, this, [this] { ZaehleAuswahl(); });
    connect(Alle_V, &QToolButton::clicked, this, [this] { alle(FileListBox_V, true); });
    connect(Invertieren_V, &QToolButton::clicked, this, [this] { invertieren(FileListBox_V); });
    connect(Keine_V, &QToolButton::clicked, this, [this] { keine(FileListBox_V); });
    connect(Alle_D, &QToolButton::clicked, this, [this] { alle(FileListBox_D, false); });
    connect(Invertieren_D, &QToolButton::clicked, this, [this] { invertieren(FileListBox_D); });
    connect(Keine_D, &QToolButton::clicked, this, [this] { keine(FileListBox_D); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("ftp_Dateien")); });

    setzeOrdner(export_);
}

void Tftp_Dateien::Scalieren() { ui::Scalieren(this); }

void Tftp_Dateien::setzeOrdner(const QString& ordner) {
    ordner_ = QDir::cleanPath(ordner);
    FileListBox_D->clear();
    FileListBox_V->clear();
    QDir d(ordner_);
    for (const QString& f : d.entryList(QDir::Files, QDir::Name)) FileListBox_D->addItem(f);
    FileListBox_V->addItem(QStringLiteral("[..]"));
    for (const QString& f : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        FileListBox_V->addItem(QLatin1Char('[') + f + QLatin1Char(']'));
    QString pfad = ordner_;
    Label_Pfad->setText(pfad.replace(QLatin1Char('/'), QStringLiteral(" / ")));
    ZaehleAuswahl();
}

void Tftp_Dateien::ohneVerweise() {
    for (int i = 0; i < FileListBox_V->count(); ++i)
        if (istVerweis(FileListBox_V->item(i)->text())) FileListBox_V->item(i)->setSelected(false);
}

void Tftp_Dateien::ZaehleAuswahl() {
    Label_V->setText(ordnerZahlText(int(FileListBox_V->selectedItems().size())));
    Label_D->setText(dateiZahlText(int(FileListBox_D->selectedItems().size())));
    SchalterOK->setEnabled(!(Label_V->text() == ordnerZahlText(0) && Label_D->text() == dateiZahlText(0)));
}

void Tftp_Dateien::alle(QListWidget* l, bool ordnerliste) {
    const int pos = l->verticalScrollBar()->value();
    ui::waehleAlleZeilen(l);
    if (ordnerliste) ohneVerweise();
    l->verticalScrollBar()->setValue(pos);
    ZaehleAuswahl();
}

void Tftp_Dateien::keine(QListWidget* l) {
    const int pos = l->verticalScrollBar()->value();
    l->clearSelection();
    l->verticalScrollBar()->setValue(pos);
    ZaehleAuswahl();
}

void Tftp_Dateien::invertieren(QListWidget* l) {
    const int pos = l->verticalScrollBar()->value();
    for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(!l->item(i)->isSelected());
    l->verticalScrollBar()->setValue(pos);
    ZaehleAuswahl();
}

void Tftp_Dateien::SchalterOKClick() {
    setEnabled(false);
    ListBox1.clear();
    QStringList ordner;
    for (int i = 0; i < FileListBox_V->count(); ++i)
        if (FileListBox_V->item(i)->isSelected()) ordner << FileListBox_V->item(i)->text();
    ListBox1 = Verzeichnisse_Auslesen(ordner_, ordner);
    for (int i = 0; i < FileListBox_D->count(); ++i)
        if (FileListBox_D->item(i)->isSelected()) ListBox1 << QDir(ordner_).filePath(FileListBox_D->item(i)->text());
    Gauge1->setRange(0, int(ListBox1.size()));
    Gauge1->setValue(0);
    Gauge1->setVisible(ListBox1.size() > 1);
    StartFtpUpload(ListBox1, false, true, [this](int nr, int) {
        Gauge1->setValue(nr);
        Gauge1->repaint();
    });
    Gauge1->hide();
    setEnabled(true);
}

} // namespace wellar
