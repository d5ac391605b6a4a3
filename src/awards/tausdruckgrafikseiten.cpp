#include "tausdruckgrafikseiten.h"
#include "druckerwechsel.h"
#include "schalterzeile.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "grafikordner.h"
#include "tdateiauswahl.h"
#include "tausdruckleerseiten.h"
#include "titelseiten.h"

#include "print/druckauftrag.h"
#include "print/druckername.h"
#include "print/druckplanung.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "standard.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QImage>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

TAusdruckGrafikseiten::TAusdruckGrafikseiten(Meet& meet, Druckauftraege& auftraege, QWidget* parent)
    : QDialog(parent), meet_(meet), auftraege_(auftraege) {
    auto* l = new QVBoxLayout(this);
    auto* design = new QGroupBox(QStringLiteral(" Design "), this);
    auto* dl = new QVBoxLayout(design);
    auto* bz = new QHBoxLayout;
    SchalterGrafik = new QPushButton(QStringLiteral("&Bilddatei"), design);
    SchalterGrafik->setObjectName(QStringLiteral("SchalterGrafik"));
    LabelBildDatei = new QLabel(design);
    LabelBildDatei->setObjectName(QStringLiteral("LabelBildDatei"));
    LabelBildDatei->setWordWrap(true);
    Bild_loeschen = new QToolButton(design);
    Bild_loeschen->setObjectName(QStringLiteral("Bild_loeschen"));
    Bild_loeschen->setText(QStringLiteral("X"));
    Bild_loeschen->setToolTip(QStringLiteral("kein Bild"));
    bz->addWidget(SchalterGrafik);
    bz->addWidget(LabelBildDatei, 1);
    bz->addWidget(Bild_loeschen);
    dl->addLayout(bz);
    Vorschau = new QLabel(design);
    Vorschau->setObjectName(QStringLiteral("Vorschau"));
    Vorschau->setFixedSize(201, 288);
    Vorschau->setScaledContents(true);
    Vorschau->setFrameShape(QFrame::Box);
    dl->addWidget(Vorschau);
    auto* kf = new QHBoxLayout;
    CheckKopfFusszeile = new QCheckBox(QStringLiteral(" Kopf- && Fußzeile"), design);
    CheckKopfFusszeile->setObjectName(QStringLiteral("CheckKopfFusszeile"));
    SpinSeite = new QSpinBox(design);
    SpinSeite->setObjectName(QStringLiteral("SpinSeite"));
    SpinSeite->setRange(1, 999);
    EditDatum = new ui::Wertfeld(design);
    EditDatum->setObjectName(QStringLiteral("EditDatum"));
    auto* seiteLabel = new QLabel(QStringLiteral(" Seite Nr."), design);
    auto* datumLabel = new QLabel(QStringLiteral(" Datum"), design);
    kf->addWidget(CheckKopfFusszeile);
    kf->addWidget(seiteLabel);
    kf->addWidget(SpinSeite);
    kf->addWidget(datumLabel);
    kf->addWidget(EditDatum);
    dl->addLayout(kf);
    GruppeTitel = new QGroupBox(design);
    auto* tl = new QFormLayout(GruppeTitel);
    GruppeVersion = new QGroupBox(QStringLiteral(" Version "), GruppeTitel);
    auto* vl = new QHBoxLayout(GruppeVersion);
    RadioMeldeergebnis = new QRadioButton(QStringLiteral(" Meldeergebnis "), GruppeVersion);
    RadioProtokoll = new QRadioButton(QStringLiteral(" Protokoll "), GruppeVersion);
    RadioMeldeergebnis->setChecked(true);
    vl->addWidget(RadioMeldeergebnis);
    vl->addWidget(RadioProtokoll);
    tl->addRow(GruppeVersion);
    auto* az = new QHBoxLayout;
    CheckAbschnitt = new QCheckBox(QStringLiteral(" Abschnitt"), GruppeTitel);
    CheckAbschnitt->setObjectName(QStringLiteral("CheckAbschnitt"));
    SpinAbschnitt = new QSpinBox(GruppeTitel);
    SpinAbschnitt->setObjectName(QStringLiteral("SpinAbschnitt"));
    SpinAbschnitt->setRange(1, 1);
    if (auto* feld = SpinAbschnitt->findChild<QLineEdit*>()) feld->setReadOnly(true);
    az->addWidget(CheckAbschnitt);
    az->addWidget(SpinAbschnitt);
    az->addStretch();
    tl->addRow(az);
    auto feld = [this](const char* name) {
        auto* e = new QLineEdit(this);
        ui::deklariereFeld(e, ui::Textart::Text);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(60);
        connect(e, &QLineEdit::editingFinished, e, [e] { e->setText(e->text().trimmed()); });
        return e;
    };
    EditTitel1 = feld("EditTitel1");
    EditTitel2 = feld("EditTitel2");
    EditZusatz1 = feld("EditZusatz1");
    EditZusatz2 = feld("EditZusatz2");
    tl->addRow(QStringLiteral(" Titelzeile 1"), EditTitel1);
    tl->addRow(QStringLiteral(" Titelzeile 2"), EditTitel2);
    tl->addRow(QStringLiteral(" Zusatz 1"), EditZusatz1);
    tl->addRow(QStringLiteral(" Zusatz 2"), EditZusatz2);
    dl->addWidget(GruppeTitel);
    l->addWidget(design);

    auto* drucker = new QGroupBox(QStringLiteral(" Drucker "), this);
    auto* drl = new QHBoxLayout(drucker);
    Druckername = new QLabel(drucker);
    Druckerwechsel = new QPushButton(QStringLiteral("&ändern"), drucker);
    Druckerwechsel->setObjectName(QStringLiteral("Druckerwechsel"));
    Kopien = new QSpinBox(drucker);
    Kopien->setObjectName(QStringLiteral("Kopien"));
    Kopien->setRange(1, 999);
    ui::nichtBehalten(Kopien, QStringLiteral("jeder Ausdruck beginnt mit der üblichen Zahl der Kopien"));
    drl->addWidget(Druckername, 1);
    drl->addWidget(Druckerwechsel);
    drl->addWidget(Kopien);
    drl->addWidget(new QLabel(QStringLiteral(" Kopien"), drucker));
    l->addWidget(drucker);
    const Schalterzeile schalter = baueSchalterzeile(this, l, false);
    SchalterOK = schalter.ok;
    auto* abbruch = schalter.abbruch;
    HelpBtn = schalter.hilfe;

    auto kopfFuss = [this, seiteLabel, datumLabel] {
        const bool an = CheckKopfFusszeile->isChecked();
        for (QWidget* w : std::initializer_list<QWidget*>{seiteLabel, datumLabel, SpinSeite, EditDatum}) w->setVisible(an);
    };
    connect(CheckKopfFusszeile, &QCheckBox::toggled, this, kopfFuss);
    connect(CheckAbschnitt, &QCheckBox::toggled, SpinAbschnitt, &QWidget::setVisible);
    bildwahl = [this](const QString& ordner) {
        QFileDialog d(this, QString(), ordner);
        d.setNameFilters({QStringLiteral("Alle (*.gif *.jpg *.png *.bmp)"), QStringLiteral("GIF-Bild (*.gif)"),
                          QStringLiteral("JPEG-Grafikdatei (*.jpg)"), QStringLiteral("PNG-Grafikdatei (*.png)"),
                          QStringLiteral("Bitmaps (*.bmp)")});
        d.setFileMode(QFileDialog::ExistingFile);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    textBreite = [](const QString& text) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(120);
        f.setBold(true);
        return QFontMetrics(f).horizontalAdvance(text);
    };
    connect(SchalterGrafik, &QPushButton::clicked, this, [this] {
        try {
            const QString datei = bildwahl(grafikOrdner(meet_));
            if (!datei.isEmpty()) waehleBild(datei);
        } catch (const MeetIoError& e) {
            zeigeFehler(e.meldung());
        }
    });
    connect(Bild_loeschen, &QToolButton::clicked, this, [this] { Bild_loeschenClick(); });
    connect(Druckerwechsel, &QPushButton::clicked, this, [this] { wechsleDrucker(this, druckerAuswahl, Druckername); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        // The header date is printed: one that does not exist is refused, nothing printed.
        if (EditDatum->isVisibleTo(this) && (!EditDatum->wert() || !ui::pruefeDatumsfeld(EditDatum))) return;
        if (SchalterOKClick()) accept();
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        ShowHelpPage(Version == 'T' ? QStringLiteral("Ausdruck_Titelblatt") : QStringLiteral("Ausdruck_Grafikseite"));
    });
}

void TAusdruckGrafikseiten::Scalieren() {
    ui::Scalieren(this);
    Version = 'G';
}

void TAusdruckGrafikseiten::FormActivate() {
    const bool iso = meet_.ctx().standard.StdDatumEuropa;
    const bool titel = Version == 'T' || Version == 'D';
    setWindowTitle(Version == 'T'   ? QStringLiteral(" Ausdruck von Titelblättern ")
                   : Version == 'D' ? QStringLiteral(" Ausdruck von Deckblättern (WK-Unterlagen) ")
                                    : QStringLiteral(" Ausdruck von Grafikseiten "));
    Druckername->setText(druckernameOderPdf());
    Druckerwechsel->setEnabled(!(auftraege_.sammeln && auftraege_.sammeln()));
    SpinSeite->setValue(std::clamp(auftraege_.kit().LastPrintedPageNumber + 1, 1, 999));
    Kopien->setValue(std::clamp(int(meet_.ctx().standard.StdKopien), 1, 999));
    ui::deklariereFeld(EditDatum, ui::Feldart::Datum, datumsMaske(iso));
    int letzterAbschnitt = 1;
    try {
        EditDatum->setText(datumFuerFeld(erstesWkDatum(meet_), iso));
        const auto wk = meet_.wkTitelDatei();
        if (wk.exists() && wk.count() > 1) letzterAbschnitt = std::max(1, int(uint8_t(wk.read(wk.count() - 1).Abschnitt)));
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    Vorschau->hide();
    Bild_loeschen->hide();
    SchalterOK->setEnabled(titel);
    GruppeTitel->setVisible(titel);
    SpinAbschnitt->setRange(1, letzterAbschnitt);
    if (titel) {
        QString name;
        try {
            name = meet_.titelSatz().Veranstaltungsname.text();
        } catch (const MeetIoError&) {
        }
        const auto [z1, z2] = teileTitelzeilen(name, textBreite);
        EditTitel1->setText(z1);
        EditTitel2->setText(z2);
    }

    const PlannedJobParamsSatz& p = sitzungsschalter().PlannedJobParams;
    CheckKopfFusszeile->setChecked(p.Wert1 != 0);
    (p.Wert2 == 1 ? RadioProtokoll : RadioMeldeergebnis)->setChecked(true);
    CheckAbschnitt->setChecked(p.Wert3 != 0);
    if (p.Wert3 != 0) SpinAbschnitt->setValue(p.Wert3);
    SpinAbschnitt->setVisible(CheckAbschnitt->isChecked());
    CheckKopfFusszeile->toggled(CheckKopfFusszeile->isChecked());
    EditZusatz1->setText(p.Text2.trimmed());
    EditZusatz2->setText(p.Text3.trimmed());
    if (titel && !p.Text4.trimmed().isEmpty()) EditTitel1->setText(p.Text4.trimmed());
    if (titel && !p.Text5.trimmed().isEmpty()) EditTitel2->setText(p.Text5.trimmed());
    bild_.clear();
    LabelBildDatei->clear();
    const QString gespeichert = p.Text1.trimmed();
    // Only a plain file name is taken: the picture lies directly in "Grafik".
    if (!gespeichert.isEmpty() && !gespeichert.contains(QLatin1Char('/')) && !gespeichert.contains(QLatin1Char('\\')))
        SetzeLabelBildDatei(joinPath(meet_.diskPath(QStringLiteral("Grafik")), gespeichert));

    if (Version == 'D') {
        HelpBtn->setEnabled(false);
        SchalterGrafik->setEnabled(false);
        CheckKopfFusszeile->setEnabled(false);
        CheckKopfFusszeile->setChecked(false);
        EditZusatz1->clear();
        EditZusatz2->clear();
        EditZusatz1->hide();
        EditZusatz2->hide();
        RadioMeldeergebnis->setText(QStringLiteral(" WK-Unterlagen"));
        RadioMeldeergebnis->setChecked(true);
        RadioProtokoll->hide();
    }
}

void TAusdruckGrafikseiten::SetzeLabelBildDatei(const QString& datei) {
    LabelBildDatei->clear();
    const QString name = QFileInfo(datei).fileName();
    if (name.trimmed().isEmpty()) return;
    bild_ = datei;
    QString ordner = meet_.folder();
    const qsizetype veran = ordner.indexOf(QStringLiteral("VERAN"), 0, Qt::CaseInsensitive);
    ordner = veran >= 0 ? QStringLiteral("...\\Veran") + ordner.mid(veran + 5) : ordner;
    LabelBildDatei->setText(DehneAnzeige(ordner + QStringLiteral("Grafik\\") + name).trimmed().toLower());
    const QPixmap bild(resolvePath(datei));
    Vorschau->setPixmap(bild);
    Vorschau->setVisible(!bild.isNull());
    Bild_loeschen->show();
    SchalterOK->setEnabled(true);
}

bool TAusdruckGrafikseiten::waehleBild(const QString& datei) {
    const auto rel = bildImGrafikordner(meet_, datei);
    if (!rel) {
        Vorschau->clear();
        Vorschau->hide();
        zeigeFehler(kBildNichtImGrafikordner);
        return false;
    }
    SetzeLabelBildDatei(datei);
    return true;
}

void TAusdruckGrafikseiten::Bild_loeschenClick() {
    bild_.clear();
    LabelBildDatei->clear();
    Vorschau->clear();
    Vorschau->hide();
    Bild_loeschen->hide();
}

bool TAusdruckGrafikseiten::SchalterOKClick() {
    const QString bild = resolvePath(bild_);
    // A chosen picture that can no longer be read is said before anything is printed:
    // the page would come out without it, and the stored choice would be lost.
    if (!bild_.isEmpty() && QImage(bild).isNull()) {
        zeigeFehler(QStringLiteral("Die Bilddatei\n\n") + QFileInfo(bild).fileName() +
                    QStringLiteral("\n\nkann nicht gelesen werden.\nBitte eine andere Bilddatei wählen oder das Bild löschen."));
        return false;
    }
    PlannedJobParamsSatz& p = sitzungsschalter().PlannedJobParams;
    p.Wert1 = CheckKopfFusszeile->isChecked() ? 1 : 0;
    p.Wert2 = RadioProtokoll->isChecked() && Version != 'D' ? 1 : 0;
    p.Wert3 = CheckAbschnitt->isChecked() ? int16_t(SpinAbschnitt->value()) : 0;
    p.Wert4 = p.Wert5 = 0;
    p.Text1 = !bild_.isEmpty() && QFileInfo(bild).isFile() ? QFileInfo(bild).fileName().left(70) : QString(70, QLatin1Char(' '));
    p.Text2 = EditZusatz1->text().trimmed();
    p.Text3 = EditZusatz2->text().trimmed();
    p.Text4 = EditTitel1->text().trimmed();
    p.Text5 = EditTitel2->text().trimmed();

    Titelseite t;
    t.version = char(Version);
    t.kopfFuss = CheckKopfFusszeile->isChecked();
    t.seite = SpinSeite->value();
    t.datum = datumAusFeld(EditDatum->angezeigt(), meet_.ctx().standard.StdDatumEuropa);
    t.titelVersion = p.Wert2;
    t.abschnitt = p.Wert3;
    t.titel1 = p.Text4;
    t.titel2 = p.Text5;
    t.zusatz1 = p.Text2;
    t.zusatz2 = p.Text3;
    t.bild = QFileInfo(bild).isFile() ? bild : QString();
    const int kopien = Kopien->value();
    bool abgebrochen = false;
    setEnabled(false);
    try {
        for (int k = 1; k <= kopien && !abgebrochen; ++k)
            if (!druckeTitelseite(auftraege_, meet_, t, k, kopien)) abgebrochen = auftraege_.kit().Druckabbruch;
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    setEnabled(true);
    if (abgebrochen) {
        zeigeWarnung(QStringLiteral("Der Ausdruck wurde abgebrochen !"));
        return true;
    }
    zeigeHinweis(Version == 'T' ? QStringLiteral("Die Titelseite(n) wurde(n) gedruckt.")
                                : QStringLiteral("Die Grafikseite(n) wurde(n) gedruckt."),
                 1);
    // Without the frame the page takes no number.
    if (!t.kopfFuss) auftraege_.kit().LastPrintedPageNumber = int16_t(t.seite - 1);
    return true;
}

} // namespace wellar
