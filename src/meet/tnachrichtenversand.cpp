#include "tnachrichtenversand.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "recordfile.h"
#include "scaling.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace wellar::meet {

TNachrichtenversand::TNachrichtenversand(const QString& programmOrdner, QWidget* parent)
    : QDialog(parent), programmOrdner_(programmOrdner) {
    setObjectName(QStringLiteral("Nachrichtenversand"));
    setWindowTitle(QStringLiteral("Nachrichten versenden"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* haupt = new QVBoxLayout(this);
    Dateiverweis = benannt(new QLabel(this), "Dateiverweis");
    Dateiverweis->hide();

    auto* programm = new QGroupBox(QStringLiteral(" zu startendes Programm "), this);
    auto* pv = new QVBoxLayout(programm);
    DateiAnzeige = benannt(new QLabel(programm), "DateiAnzeige");
    DateiAnzeige->setAlignment(Qt::AlignCenter);
    DateiAnzeige->setWordWrap(true);
    pv->addWidget(DateiAnzeige);
    auto* pk = new QHBoxLayout;
    SchalterDatei = benannt(new QPushButton(QStringLiteral("aus&wählen"), programm), "SchalterDatei");
    SchalterLoeschen = benannt(new QPushButton(QStringLiteral("l&öschen"), programm), "SchalterLoeschen");
    pk->addWidget(SchalterDatei);
    pk->addWidget(SchalterLoeschen);
    pv->addLayout(pk);
    haupt->addWidget(programm);

    auto* start = new QGroupBox(QStringLiteral(" Startparameter "), this);
    auto* sv = new QVBoxLayout(start);
    Parameter = benannt(new QLineEdit(start), "Parameter");
    Parameter->setMaxLength(255);
    sv->addWidget(Parameter);
    haupt->addWidget(start);

    auto* speichern = new QGroupBox(QStringLiteral(" speichern "), this);
    auto* kv = new QHBoxLayout(speichern);
    OKBtn = benannt(new QPushButton(QStringLiteral("&OK"), speichern), "OKBtn");
    CancelBtn = benannt(new QPushButton(QStringLiteral("&Abbruch"), speichern), "CancelBtn");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), speichern), "HelpBtn");
    ui::setzeSchalterKind(OKBtn, skOK);
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) kv->addWidget(b);
    haupt->addWidget(speichern);

    dateiWahl = [](QWidget* eltern, const QString& start) {
        return QFileDialog::getOpenFileName(eltern, QStringLiteral("Programm auswählen"), start);
    };
    connect(SchalterDatei, &QPushButton::clicked, this, &TNachrichtenversand::SchalterDateiClick);
    connect(SchalterLoeschen, &QPushButton::clicked, this, &TNachrichtenversand::SchalterLoeschenClick);
    connect(OKBtn, &QPushButton::clicked, this, &TNachrichtenversand::SchalterOKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Nachrichten_versenden")); });
}

void TNachrichtenversand::Scalieren() { ui::Scalieren(this); }

void TNachrichtenversand::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TNachrichtenversand::FormActivate() {
    Nachrichteneinstellungen e;
    bool gelesen = true;
    try {
        e = liesNachrichteneinstellungen(programmOrdner_);
    } catch (const MeetIoError& f) {
        gelesen = false;
        zeigeFehler(f.meldung());
    }
    // A News.dat that is there but cannot be read is never rewritten from the empty
    // fields: only "Abbruch" leaves then. A missing one is made by OK.
    const QFileInfo datei(newsDatei(programmOrdner_));
    OKBtn->setEnabled(gelesen || !(datei.exists() || datei.isSymLink()));
    // A program not found now (a drive not connected, a folder of another machine)
    // stays as stored: the user clears or replaces it, and "Abbruch" keeps the file.
    CancelBtn->setEnabled(true);
    Dateiverweis->setText(e.programm);
    Parameter->setText(e.parameter);
    SetzeDateiAnzeige();
}

void TNachrichtenversand::SetzeDateiAnzeige() {
    QString anzeige = Dateiverweis->text();
    anzeige.replace(QLatin1Char('/'), QStringLiteral(" / "));
    anzeige.replace(QLatin1Char('\\'), QStringLiteral(" \\ "));
    DateiAnzeige->setText(anzeige);
    SchalterLoeschen->setEnabled(!Dateiverweis->text().trimmed().isEmpty());
}

void TNachrichtenversand::SchalterDateiClick() {
    const QString start = Dateiverweis->text().isEmpty() ? programmOrdner_ : Dateiverweis->text();
    const QString pfad = dateiWahl ? dateiWahl(this, start) : QString();
    if (!pfad.isEmpty()) uebernimmDatei(pfad);
}

void TNachrichtenversand::uebernimmDatei(const QString& pfad) {
    if (!istProgramm(pfad)) {
        zeigeFehler(QStringLiteral("Sie können nur Programme (*.exe) auswählen !"));
        return;
    }
    Dateiverweis->setText(QFileInfo(pfad).absoluteFilePath());
    SetzeDateiAnzeige();
}

void TNachrichtenversand::SchalterLoeschenClick() {
    Dateiverweis->clear();
    Parameter->clear();
    SetzeDateiAnzeige();
}

void TNachrichtenversand::SchalterOKClick() {
    if (!OKBtn->isEnabled()) return;
    QString fehler;
    if (!schreibeNachrichteneinstellungen(programmOrdner_, {Dateiverweis->text(), Parameter->text()}, &fehler)) {
        zeigeFehler(QStringLiteral("Die Datei News.dat konnte nicht geschrieben werden:\n") + fehler);
        return;
    }
    accept();
}

} // namespace wellar::meet
