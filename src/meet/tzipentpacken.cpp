#include "tzipentpacken.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "scaling.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

TZip_entpackenDlg::TZip_entpackenDlg(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TZip_entpackenDlg"));
    setWindowTitle(QStringLiteral("ZIP- / LXF-Datei entpacken"));
    auto* haupt = new QVBoxLayout(this);

    auto* datei = new QGroupBox(QStringLiteral(" ZIP- / LXF-Datei "), this);
    auto* dl = new QVBoxLayout(datei);
    LabelZipDatei = new QLabel(datei);
    LabelZipDatei->setObjectName(QStringLiteral("LabelZipDatei"));
    LabelZipDatei->setAlignment(Qt::AlignCenter);
    LabelZipDatei->setWordWrap(true);
    SchalterDatei = sicherungsdialog::knopf(QStringLiteral("Datei"), "SchalterDatei", skEigener, datei);
    dl->addWidget(LabelZipDatei);
    dl->addWidget(SchalterDatei, 0, Qt::AlignCenter);
    haupt->addWidget(datei);

    GruppePfadanzeige = new QGroupBox(QStringLiteral(" Ursprungs- && Zielordner "), this);
    GruppePfadanzeige->setObjectName(QStringLiteral("GruppePfadanzeige"));
    auto* gl = new QVBoxLayout(GruppePfadanzeige);
    Pfadanzeige = new QLabel(GruppePfadanzeige);
    Pfadanzeige->setObjectName(QStringLiteral("Pfadanzeige"));
    Pfadanzeige->setAlignment(Qt::AlignCenter);
    Pfadanzeige->setWordWrap(true);
    gl->addWidget(Pfadanzeige);
    GruppePfadanzeige->hide();
    haupt->addWidget(GruppePfadanzeige);

    Achtung = new QLabel(QStringLiteral("Bitte den Hilfetext beachten !"), this);
    Achtung->setObjectName(QStringLiteral("Achtung"));
    Achtung->setAlignment(Qt::AlignCenter);
    Achtung->setStyleSheet(QStringLiteral("background: red; color: white;"));
    haupt->addWidget(Achtung);

    Fortschritt = new QProgressBar(this);
    Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    Fortschritt->hide();
    haupt->addWidget(Fortschritt);

    auto* entpacken = new QGroupBox(QStringLiteral(" ZIP-Datei entpacken "), this);
    auto* el = new QHBoxLayout(entpacken);
    SchalterOK = sicherungsdialog::knopf(QStringLiteral("&OK"), "SchalterOK", skOK, entpacken);
    SchalterAbbruch = sicherungsdialog::knopf(QStringLiteral("&Abbruch"), "SchalterAbbruch", skAbbruch, entpacken);
    SchalterHilfe = sicherungsdialog::knopf(QStringLiteral("&Hilfe"), "SchalterHilfe", skHilfe, entpacken);
    el->addWidget(SchalterOK);
    el->addWidget(SchalterAbbruch);
    el->addWidget(SchalterHilfe);
    haupt->addWidget(entpacken);

    connect(SchalterDatei, &QPushButton::clicked, this, &TZip_entpackenDlg::SchalterDateiClick);
    connect(SchalterOK, &QPushButton::clicked, this, &TZip_entpackenDlg::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterHilfe, &QPushButton::clicked, this, &TZip_entpackenDlg::SchalterHilfeClick);
}

void TZip_entpackenDlg::Scalieren() { ui::Scalieren(this); }

void TZip_entpackenDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) FormActivate();
}

void TZip_entpackenDlg::FormActivate() {
    aktiviert_ = true;
    ZipDatei.clear();
    LabelZipDatei->clear();
    SchalterOK->setEnabled(false);
    SchalterAbbruch->setDefault(true);
}

void TZip_entpackenDlg::leereAuswahl() {
    ZipDatei.clear();
    LabelZipDatei->clear();
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setDefault(true);
    GruppePfadanzeige->hide();
}

void TZip_entpackenDlg::SchalterDateiClick() {
    const QString start = meet_.isOpen() ? meet_.folder() : meet_.ctx().dataFolder;
    const QString datei = dateiDialog ? dateiDialog(this, QStringLiteral("ZIP- / LXF-Datei öffnen"), start,
                                                    QStringLiteral("Zip-Dateien (*.zip *.ZIP);;Lenex-Zip-Dateien (*.lxf *.LXF)"),
                                                    QStringLiteral("zip"))
                                      : QString();
    if (!datei.isEmpty()) waehleDatei(datei);
}

void TZip_entpackenDlg::waehleDatei(const QString& datei) {
    if (!istZipOderLxf(datei)) {
        leereAuswahl();
        return;
    }
    const QFileInfo fi(datei);
    ZipDatei = fi.absoluteFilePath();
    LabelZipDatei->setText(BlancsEinfuegen(fi.fileName()));
    Pfadanzeige->setText(BlancsEinfuegen(fi.absolutePath() + QLatin1Char('/')));
    GruppePfadanzeige->show();
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    SchalterOK->setFocus();
}

void TZip_entpackenDlg::SchalterOKClick() {
    QString grund;
    bool ok = false;
    {
        sicherungsdialog::Warten warten(this, Fortschritt);
        ok = entpackeInEigenenOrdner(ZipDatei, warten.fortschritt(), &grund);
    }
    if (ok)
        ZeigeMeldung(QStringLiteral("Zip-Datei wurde erfolgreich entpackt."), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    else
        ZeigeMeldung(QStringLiteral("Fehler beim Entpacken der zip-Datei !\n\n") + grund, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    accept();
}

void TZip_entpackenDlg::SchalterHilfeClick() { ShowHelpPage(QStringLiteral("Zip_Datei_entpacken")); }

} // namespace wellar
