#include "tdateiauswahl.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "paths.h"
#include "scaling.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

struct Muster {
    const char* datei;
    bool medaille;
    const char* text;
};
const Muster kMuster[] = {
    {"EXPORT/URK_WK_E.TST", false, "Musterdatei:   Urkunden aus Einzel-Wettkämpfen"},
    {"EXPORT/URK_WK_S.TST", false, "Musterdatei:   Urkunden aus Staffel-Wettkämpfen"},
    {"EXPORT/URK_RL_E.TST", false, "Musterdatei:   Urkunden aus der Rangliste (Einzel-Wk)"},
    {"EXPORT/URK_RL_S.TST", false, "Musterdatei:   Urkunden aus der Rangliste (Staffel-Wk)"},
    {"EXPORT/MEDAILLE.TST", true, "Musterdatei:   Medaillen"},
};

} // namespace

QString DehneAnzeige(const QString& pfad) {
    QString s = pfad;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    s.replace(QLatin1Char('/'), QStringLiteral(" \\ "));
    return s;
}

Musterhinweis musterhinweis(const Meet& meet, const QString& datei, bool medaillen) {
    const QString voll = QDir::cleanPath(QFileInfo(datei).absoluteFilePath());
    for (const Muster& m : kMuster) {
        const QString muster = QDir::cleanPath(QFileInfo(meet.path(QString::fromLatin1(m.datei))).absoluteFilePath());
        if (QString::compare(voll, muster, Qt::CaseInsensitive) == 0)
            return {QString::fromUtf8(m.text), m.medaille == medaillen};
    }
    return {};
}

QStringList werbegrafiken(const QString& ordner) {
    QStringList out;
    for (const QFileInfo& fi : QDir(ordner).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const QString s = fi.suffix().toLower();
        if (s == QLatin1String("bmp") || s == QLatin1String("jpg") || s == QLatin1String("gif")) out << fi.fileName();
    }
    return out;
}

TDateiAuswahl::TDateiAuswahl(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setWindowTitle(QStringLiteral("Datei-Auswahl"));
    auto* l = new QVBoxLayout(this);
    GruppeDatei = new QGroupBox(QStringLiteral(" Datei-Angaben "), this);
    auto* gl = new QVBoxLayout(GruppeDatei);
    AnzeigeDateiname = new QLabel(GruppeDatei);
    AnzeigeDateiname->setObjectName(QStringLiteral("AnzeigeDateiname"));
    AnzeigeDateiname->setWordWrap(true);
    AnzeigeDateiname->setMinimumWidth(360);
    gl->addWidget(AnzeigeDateiname);
    auto* kz = new QHBoxLayout;
    SchalterDatei = new QPushButton(QStringLiteral("Datei"), GruppeDatei);
    SchalterDatei->setObjectName(QStringLiteral("SchalterDatei"));
    SchalterMuster = new QPushButton(QStringLiteral("Muster–Datei"), GruppeDatei);
    SchalterMuster->setObjectName(QStringLiteral("SchalterMuster"));
    kz->addWidget(SchalterDatei);
    kz->addWidget(SchalterMuster);
    gl->addLayout(kz);
    Musterhinweis_ = new QLabel(GruppeDatei);
    Musterhinweis_->setObjectName(QStringLiteral("Musterhinweis"));
    Musterhinweis_->hide();
    gl->addWidget(Musterhinweis_);
    FileListBox1 = new QListWidget(GruppeDatei);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    gl->addWidget(FileListBox1);
    AuswahlLoeschen = new QPushButton(QStringLiteral("Auswahl löschen"), GruppeDatei);
    AuswahlLoeschen->setObjectName(QStringLiteral("AuswahlLoeschen"));
    gl->addWidget(AuswahlLoeschen);
    l->addWidget(GruppeDatei);

    GruppeOK = new QGroupBox(QStringLiteral(" Urkunden-Ausdruck "), this);
    auto* ok = new QHBoxLayout(GruppeOK);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), GruppeOK);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), GruppeOK);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), GruppeOK);
    ok->addWidget(SchalterOK);
    ok->addWidget(SchalterAbbruch);
    ok->addWidget(hilfe);
    l->addWidget(GruppeOK);

    dateiwahl = [this](bool muster) {
        QFileDialog d(this, QString(), meet_.ctx().dataFolder);
        d.setNameFilters({QStringLiteral("ZUV-Urkunden-Datei (*.txt)"), QStringLiteral("ZUV-Urk.-Test-Datei (*.tst)"),
                          QStringLiteral("alle Dateien (*)")});
        d.selectNameFilter(d.nameFilters().at(muster ? 1 : 0));
        d.setDefaultSuffix(QStringLiteral("txt"));
        d.setFileMode(QFileDialog::ExistingFile);
        if (muster) d.setDirectory(meet_.diskPath(QStringLiteral("Export")));
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    auto waehle = [this](bool muster) {
        const QString d = dateiwahl(muster);
        if (!d.isEmpty()) dateiGewaehlt(d);
    };
    connect(SchalterDatei, &QPushButton::clicked, this, [waehle] { waehle(false); });
    connect(SchalterMuster, &QPushButton::clicked, this, [waehle] { waehle(true); });
    connect(FileListBox1, &QListWidget::itemClicked, this, [this] {
        SchalterOK->setEnabled(true);
        SchalterOK->setDefault(true);
    });
    connect(AuswahlLoeschen, &QPushButton::clicked, this, [this] { AuswahlLoeschenClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        if (SchalterOKClick()) accept();
    });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] {
        ShowHelpPage(Version == 'W'   ? QStringLiteral("Werbegrafik")
                     : Version == 'M' ? QStringLiteral("Medaillen_aus_Datei")
                                      : QStringLiteral("Urkunden_aus_Datei"));
    });
}

void TDateiAuswahl::Scalieren() { ui::Scalieren(this); }

QString TDateiAuswahl::werbeOrdner() const {
    return resolvePath(joinPath(meet_.ctx().dataFolder, QStringLiteral("Werbung")));
}

void TDateiAuswahl::FormActivate() {
    const bool werbung = Version == 'W';
    for (QWidget* w : std::initializer_list<QWidget*>{SchalterDatei, SchalterMuster}) w->setVisible(!werbung);
    for (QWidget* w : std::initializer_list<QWidget*>{FileListBox1, AuswahlLoeschen}) w->setVisible(werbung);
    Musterhinweis_->hide();
    GruppeOK->setTitle(werbung            ? QStringLiteral(" Werbegrafik ")
                       : Version == 'M' ? QStringLiteral(" Medaillen-Ausdruck ")
                                        : QStringLiteral(" Urkunden-Ausdruck "));
    AnzeigeDateiname->clear();
    SchalterOK->setEnabled(false);
    if (!werbung) return;

    const QString ordner = werbeOrdner();
    AnzeigeDateiname->setText(DehneAnzeige(ordner));
    FileListBox1->clear();
    FileListBox1->addItems(werbegrafiken(ordner));
    FileListBox1->clearSelection();
    FileListBox1->setCurrentRow(-1);
    const QString pfad = meet_.diskPath(kWerbungDat);
    // Without the file the page frame prints no banner; it is created empty.
    if (!QFile::exists(pfad)) {
        QString fehler;
        if (!writeFileAtomically(pfad, QByteArray("\r\n"), &fehler)) {
            zeigeFehler(MeetIoError(pfad, fehler).meldung());
            return;
        }
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        zeigeFehler(MeetIoError(pfad, f.errorString()).meldung());
        return;
    }
    QByteArray zeile = f.readLine(4096);
    while (zeile.endsWith('\n') || zeile.endsWith('\r')) zeile.chop(1);
    const QString name = fromCp1252(zeile).trimmed();
    const QString gross = name.toUpper();
    if (name.isEmpty() || !(gross.contains(QLatin1String(".BMP")) || gross.contains(QLatin1String(".JPG")) ||
                            gross.contains(QLatin1String(".GIF"))))
        return;
    for (int i = 0; i < FileListBox1->count(); ++i)
        if (QString::compare(FileListBox1->item(i)->text(), name, Qt::CaseInsensitive) == 0) {
            FileListBox1->setCurrentRow(i);
            FileListBox1->item(i)->setSelected(true);
        }
}

void TDateiAuswahl::dateiGewaehlt(const QString& datei) {
    datei_ = datei;
    AnzeigeDateiname->setText(DehneAnzeige(datei));
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    Musterhinweis_->hide();
    const Musterhinweis h = musterhinweis(meet_, datei, Version == 'M');
    if (h.text.isEmpty()) return;
    Musterhinweis_->setText(h.text);
    // The sample of the other kind is shown in purple and cannot be printed here.
    Musterhinweis_->setStyleSheet(h.passt ? QStringLiteral("background: red; color: white;")
                                          : QStringLiteral("background: purple; color: white;"));
    Musterhinweis_->show();
    if (!h.passt) SchalterOK->setEnabled(false);
}

void TDateiAuswahl::AuswahlLoeschenClick() {
    FileListBox1->clearSelection();
    FileListBox1->setCurrentRow(-1);
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    SchalterAbbruch->setDefault(false);
}

bool TDateiAuswahl::SchalterOKClick() {
    if (Version != 'W') {
        if (direktDruck) direktDruck(datei_, Version == 'M');
        return true;
    }
    const auto gewaehlt = FileListBox1->selectedItems();
    const QString name = gewaehlt.isEmpty() ? QString() : gewaehlt.first()->text();
    const QString pfad = meet_.diskPath(kWerbungDat);
    QString fehler;
    if (!writeFileAtomically(pfad, toCp1252(name) + "\r\n", &fehler)) {
        zeigeFehler(MeetIoError(pfad, fehler).meldung());
        return false;
    }
    return true;
}

} // namespace wellar
