#include "tausdruckleerseiten.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "titelseiten.h"

#include "print/druckauftrag.h"
#include "print/druckername.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "standard.h"

#include <QAbstractSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

QString datumsMaske(bool iso) { return iso ? QStringLiteral("0000-00-00;1;_") : QStringLiteral("00\\.00\\.0000;1;_"); }

QString datumFuerFeld(const QString& d, bool iso) {
    if (!iso) return d;
    return d.mid(6, 4) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.mid(0, 2);
}

QString datumAusFeld(const QString& feld, bool iso) {
    if (!iso) return feld;
    return feld.mid(8, 2) + QLatin1Char('.') + feld.mid(5, 2) + QLatin1Char('.') + feld.mid(0, 4);
}

TAusdruckLeerseiten::TAusdruckLeerseiten(Meet& meet, Druckauftraege& auftraege, QWidget* parent)
    : QDialog(parent), meet_(meet), auftraege_(auftraege) {
    setWindowTitle(QStringLiteral("Ausdruck von Leerseiten"));
    auto* l = new QVBoxLayout(this);
    auto* seiten = new QGroupBox(QStringLiteral(" Seitenangaben "), this);
    auto* sf = new QFormLayout(seiten);
    auto spin = [this](const char* name) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(1, 999);
        return s;
    };
    vonSeite = spin("vonSeite");
    bisSeite = spin("bisSeite");
    EditDatum = new ui::Wertfeld(this);
    EditDatum->setObjectName(QStringLiteral("EditDatum"));
    sf->addRow(QStringLiteral(" von Seite Nr."), vonSeite);
    sf->addRow(QStringLiteral(" bis Seite Nr."), bisSeite);
    sf->addRow(QStringLiteral(" Datum"), EditDatum);
    l->addWidget(seiten);
    auto* drucker = new QGroupBox(QStringLiteral(" Drucker "), this);
    auto* dl = new QHBoxLayout(drucker);
    Druckername = new QLabel(drucker);
    Druckerwechsel = new QPushButton(QStringLiteral("&ändern"), drucker);
    Druckerwechsel->setObjectName(QStringLiteral("Druckerwechsel"));
    Kopien = spin("Kopien");
    dl->addWidget(Druckername, 1);
    dl->addWidget(Druckerwechsel);
    dl->addWidget(Kopien);
    dl->addWidget(new QLabel(QStringLiteral(" Kopien"), drucker));
    l->addWidget(drucker);
    auto* kn = new QHBoxLayout;
    SchalterOK = new QPushButton(QStringLiteral("&OK"), this);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterOK->setDefault(true);
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    kn->addWidget(SchalterOK);
    kn->addWidget(abbruch);
    kn->addWidget(hilfe);
    l->addLayout(kn);

    // From never exceeds to: each field drags the other along.
    connect(vonSeite, &QSpinBox::valueChanged, this, [this](int v) {
        if (bisSeite->value() < v) bisSeite->setValue(v);
    });
    connect(bisSeite, &QSpinBox::valueChanged, this, [this](int v) {
        if (vonSeite->value() > v) vonSeite->setValue(v);
    });
    connect(Druckerwechsel, &QPushButton::clicked, this, [this] {
        if (druckerAuswahl)
            druckerAuswahl(this);
        else {
            QPrintDialog d(&aktuellerDrucker(), this);
            d.exec();
        }
        Druckername->setText(druckernameOderPdf());
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        // The header date is printed: one that does not exist is refused, nothing printed.
        if (!EditDatum->wert() || !ui::pruefeDatumsfeld(EditDatum)) return;
        SchalterOKClick();
        accept();
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Ausdruck_Leerseite")); });
}

void TAusdruckLeerseiten::Scalieren() { ui::Scalieren(this); }

void TAusdruckLeerseiten::FormActivate() {
    const int naechste = std::clamp(auftraege_.kit().LastPrintedPageNumber + 1, 1, 999);
    vonSeite->setValue(naechste);
    bisSeite->setValue(naechste);
    Druckername->setText(druckernameOderPdf());
    Druckerwechsel->setEnabled(!(auftraege_.sammeln && auftraege_.sammeln()));
    Kopien->setValue(std::clamp(int(meet_.ctx().standard.StdKopien), 1, 999));
    const bool iso = meet_.ctx().standard.StdDatumEuropa;
    ui::deklariereFeld(EditDatum, ui::Feldart::Datum, datumsMaske(iso));
    try {
        EditDatum->setText(datumFuerFeld(erstesWkDatum(meet_), iso));
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    vonSeite->setFocus();
}

void TAusdruckLeerseiten::SchalterOKClick() {
    const QString datum = datumAusFeld(EditDatum->angezeigt(), meet_.ctx().standard.StdDatumEuropa);
    setEnabled(false);
    try {
        for (int k = 1; k <= Kopien->value(); ++k)
            if (!druckeLeerseiten(auftraege_, meet_, vonSeite->value(), bisSeite->value(), datum, k, Kopien->value()))
                break;
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    setEnabled(true);
}

} // namespace wellar
