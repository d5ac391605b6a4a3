#include "tkari_qrcode.h"

#include "print/druckauftrag.h"
#include "print/druckflaeche.h"
#include "print/druckkit.h"
#include "print/kalibrierdruck.h"
#include "print/tstartkartensetup.h"

#include "context.h"
#include "dialoghelfer.h"
#include "feldart.h"
#include "fields.h"
#include "hinweis.h"
#include "kalibrierung.h"
#include "paths.h"
#include "texte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

namespace wellar {

namespace {
// Printouts to a PDF file are calibrated under this name.
const QString kPdfDruckerName = QStringLiteral("PDF");
} // namespace

QrKalibrierung& qrKalibrierung() {
    static QrKalibrierung k;
    return k;
}

bool sucheQrKalibrierung(const QString& programmOrdner, const QString& drucker, int& horizontal, int& vertikal) {
    const KalibrierEintrag k = findeKalibrierung(programmOrdner, Kalibrierart::QrEtiketten, drucker);
    if (!k.gefunden()) return false;
    horizontal = k.horizontal();
    vertikal = k.vertikal();
    return true;
}

bool druckeQrEtiketten(Druckauftraege& auftraege, const QList<QrZeile>& zeilen, int startNr, bool seitenwechsel, int horizontal,
                       int vertikal) {
    if (!auftraege.beginneAusdruck(QStringLiteral("Kampfrichter QR-Aufkleber"), 1, false)) return false;
    Druckflaeche* f = auftraege.kit().PrintHandle();
    const double dx = f->dpiX(), dy = f->dpiY();
    auto px = [dx](double mm) { return int(std::lround(mm / 25.4 * dx)); };
    auto py = [dy](double mm) { return int(std::lround(mm / 25.4 * dy)); };
    Druckschrift s;
    s.hoehe = int(std::lround(13.0 / 72.0 * dy * 1.15));
    f->setzeSchrift(s);
    f->setzeTextfarbe(Qt::black);
    const EtikettPosition erst = etikettAusNummer(startNr);
    int r = erst.reihe, c = erst.spalte - 1;
    QString altVerein = QStringLiteral("#");
    for (const QrZeile& z : zeilen) {
        if (seitenwechsel && altVerein != QStringLiteral("#") && altVerein != z.value(2)) {
            f->neueSeite();
            c = 0;
            r = 1;
        }
        altVerein = z.value(2);
        if (++c > 2) {
            c = 1;
            ++r;
        }
        if (r > 6) {
            f->neueSeite();
            r = 1;
        }
        const double x0 = etikettX(c, horizontal), y0 = etikettY(r, vertikal);
        f->text(px(x0 + 35), py(y0 + 5), z.value(0), Textausrichtung::Links);
        f->text(px(x0 + 35), py(y0 + 15), z.value(1), Textausrichtung::Links);
        f->text(px(x0 + 5), py(y0 + 30), z.value(2), Textausrichtung::Links);
        f->bild(qrBild(KampfrichterQrText(z)), QRect(px(x0 + 5), py(y0 + 5), px(22), py(22)));
        if (auftraege.abgebrochen()) return false;
    }
    return auftraege.beendeAusdruck();
}

namespace {
const char* const kKoepfe[] = {"", "Familienname", "Vorname", "Verein", "Vereins-ID", "Lizenz-Nr", "WKR", "ST", "AW", "SCH", "FW"};
}

TKari_QRCode::TKari_QRCode(Druckauftraege* druck, QWidget* parent) : QDialog(parent), druck_(druck) {
    setObjectName(QStringLiteral("Kari_QRCode"));
    setWindowTitle(QStringLiteral(" QR-Codes für Kampfrichter "));
    speichernDialog = [this](const QString& t, const QString& v, const QString& f) { return QFileDialog::getSaveFileName(this, t, v, f); };
    oeffnenDialog = [this](const QString& t, const QString& v, const QString& f) { return QFileDialog::getOpenFileName(this, t, v, f); };
    auto* g = new QGridLayout(this);
    StringGrid1 = new QTableWidget(1, 11, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    QStringList koepfe;
    for (const char* k : kKoepfe) koepfe << QString::fromUtf8(k);
    StringGrid1->setHorizontalHeaderLabels(koepfe);
    StringGrid1->verticalHeader()->hide();
    const int breiten[] = {30, 140, 140, 170, 60, 80, 30, 30, 30, 30, 30};
    for (int i = 0; i < 11; ++i) StringGrid1->setColumnWidth(i, breiten[i] + (i >= 6 ? 15 : 0));
    g->addWidget(StringGrid1, 0, 0, 1, 6);
    auto* datei = new QPushButton(QStringLiteral("csv-Datei\neinlesen"), this);
    auto* speichern = new QPushButton(QStringLiteral("csv-Datei\nspeichern"), this);
    auto* einfuegen = new QPushButton(QStringLiteral("neue Zeile\neinfügen"), this);
    auto* loeschen = new QPushButton(QStringLiteral("Zeile\nlöschen"), this);
    auto* sortieren = new QPushButton(QStringLiteral("Liste\nsortieren"), this);
    auto* ausdruck = new QPushButton(QStringLiteral("Etiketten"), this);
    CheckSeitenwechsel = new QCheckBox(QStringLiteral(" Seitenwechsel bei Vereinswechsel"), this);
    Spin_Start_Nr = new QSpinBox(this);
    Spin_Start_Nr->setRange(1, 12);
    ui::nichtBehalten(StringGrid1, QStringLiteral("Etiketten dieses Ausdrucks; gespeichert nur in eine csv-Datei, die der Benutzer wählt"));
    ui::nichtBehalten(Spin_Start_Nr, ui::kNurFuerDiesenAusdruck);
    auto* kalibrieren = new QPushButton(QStringLiteral("kalibrieren"), this);
    auto* ende = new QPushButton(QStringLiteral("&Ende"), this);
    auto* kn = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(datei), static_cast<QWidget*>(speichern), static_cast<QWidget*>(einfuegen),
                       static_cast<QWidget*>(loeschen), static_cast<QWidget*>(sortieren)})
        kn->addWidget(w);
    g->addLayout(kn, 1, 0, 1, 6);
    auto* et = new QHBoxLayout;
    et->addWidget(new QLabel(QStringLiteral("Etikettenformat:   AVERY Zweckform 3659")));
    et->addWidget(ausdruck);
    et->addWidget(CheckSeitenwechsel);
    et->addWidget(new QLabel(QStringLiteral("Start mit\nEtikett Nr.")));
    et->addWidget(Spin_Start_Nr);
    auto* druckerGruppe = new QGroupBox(QStringLiteral(" Drucker "), this);
    auto* dg = new QHBoxLayout(druckerGruppe);
    ComboBoxDrucker = new QComboBox(druckerGruppe);
    ComboBoxDrucker->setObjectName(QStringLiteral("ComboBoxDrucker"));
    SchalterDrucker = new QPushButton(QStringLiteral("Setup"), druckerGruppe);
    SchalterDrucker->setObjectName(QStringLiteral("SchalterDrucker"));
    Kopien = new QSpinBox(druckerGruppe);
    Kopien->setObjectName(QStringLiteral("Kopien"));
    Kopien->setRange(1, 999);
    Kopien->setEnabled(false);  // one label sheet per run
    Label12 = new QLabel(this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->hide();
    dg->addWidget(ComboBoxDrucker, 1);
    dg->addWidget(SchalterDrucker);
    dg->addWidget(new QLabel(QStringLiteral("Kopien"), druckerGruppe));
    dg->addWidget(Kopien);
    g->addWidget(druckerGruppe, 4, 0, 1, 6);
    connect(ComboBoxDrucker, &QComboBox::activated, this, &TKari_QRCode::ComboBoxDruckerChange);
    connect(SchalterDrucker, &QPushButton::clicked, this, &TKari_QRCode::SchalterDruckerClick);
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    hilfe->setObjectName(QStringLiteral("HelpBtn"));
    et->addWidget(kalibrieren);
    et->addWidget(ende);
    et->addWidget(hilfe);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Kampfrichter_QRCodes")); });
    g->addLayout(et, 2, 0, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Wechsel \"ja / nein\" auch mit Rechtsklick ")), 3, 0, 1, 6);
    setzeZeilen({leereQrZeile()});

    connect(ende, &QPushButton::clicked, this, &QDialog::accept);
    connect(datei, &QPushButton::clicked, this, &TKari_QRCode::SchalterDateiClick);
    connect(speichern, &QPushButton::clicked, this, &TKari_QRCode::SchalterSpeichernClick);
    connect(sortieren, &QPushButton::clicked, this, &TKari_QRCode::SchalterSortierenClick);
    connect(ausdruck, &QPushButton::clicked, this, &TKari_QRCode::SchalterAusdruckClick);
    connect(kalibrieren, &QPushButton::clicked, this, &TKari_QRCode::Schalter_kalibrierenClick);
    connect(einfuegen, &QPushButton::clicked, this, [this] {
        QList<QrZeile> z = zeilen();
        z.insert(std::clamp(zeile_ + 1, 0, int(z.size())), leereQrZeile());
        setzeZeilen(z);
    });
    connect(loeschen, &QPushButton::clicked, this, [this] {
        QList<QrZeile> z = zeilen();
        if (z.size() < 2 || zeile_ < 0 || zeile_ >= z.size()) return;
        z.removeAt(zeile_);
        setzeZeilen(z);
    });
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int c, int altR, int altC) {
        if (fuellt_ || altR < 0 || altC < 1) {
            zeile_ = r;
            spalte_ = c;
            return;
        }
        QList<QrZeile> z = zeilen();
        if (altR < z.size() && !zelleVerlassen(z[altR], altC)) {
            QSignalBlocker b(StringGrid1);
            StringGrid1->setCurrentCell(altR, altC);
            return;
        }
        fuellt_ = true;
        for (int i = 1; i <= 10; ++i) StringGrid1->item(altR, i)->setText(z[altR].value(i - 1));
        fuellt_ = false;
        zeile_ = r;
        spalte_ = c;
    });
    StringGrid1->viewport()->installEventFilter(this);
}

QList<QrZeile> TKari_QRCode::zeilen() const {
    QList<QrZeile> r;
    for (int i = 0; i < StringGrid1->rowCount(); ++i) {
        QrZeile z;
        for (int c = 1; c <= 10; ++c) z << (StringGrid1->item(i, c) ? StringGrid1->item(i, c)->text() : QString());
        r << z;
    }
    return r;
}

void TKari_QRCode::setzeZeilen(const QList<QrZeile>& z) {
    fuellt_ = true;
    StringGrid1->setRowCount(int(z.size()));
    for (int i = 0; i < z.size(); ++i) {
        auto* nr = new QTableWidgetItem(QStringLiteral("%1").arg(i + 1, 5));
        nr->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(i, 0, nr);
        for (int c = 1; c <= 10; ++c) StringGrid1->setItem(i, c, new QTableWidgetItem(z[i].value(c - 1)));
    }
    fuellt_ = false;
}

bool TKari_QRCode::eventFilter(QObject* o, QEvent* e) {
    if (o == StringGrid1->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        QTableWidgetItem* i = StringGrid1->itemAt(m->position().toPoint());
        if (m->button() == Qt::RightButton && i && i->column() >= 6) {
            i->setText(i->text().contains(QStringLiteral("ja")) ? QStringLiteral("nein") : QStringLiteral("ja"));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TKari_QRCode::SchalterSortierenClick() {
    QList<QrZeile> z = zeilen();
    sortiereQrZeilen(z);
    setzeZeilen(z);
}

void TKari_QRCode::SchalterSpeichernClick() {
    const QString datei = speichernDialog(QStringLiteral("csv-Datei speichern"),
                                          joinPath(sitzungsschalter().exportOrdner + u'/', QStringLiteral("Kari-QR-Codes.csv")),
                                          QStringLiteral("csv-Dateien (*.CSV *.csv);;Text-Dateien (*.TXT *.txt);;alle Dateien (*)"));
    if (datei.isEmpty()) return;
    QList<QrZeile> z = zeilen();
    entferneLeereQrZeilen(z);
    if (z.isEmpty()) z << leereQrZeile();
    setzeZeilen(z);
    QString fehler;
    if (!writeFileAtomically(datei, qrDateiInhalt(z), &fehler)) {
        zeigeFehler(fehler);
        return;
    }
    ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
}

void TKari_QRCode::SchalterDateiClick() {
    const QString datei = oeffnenDialog(QStringLiteral("csv-Datei einlesen"), sitzungsschalter().exportOrdner, QStringLiteral("csv-Dateien (*.csv)"));
    if (datei.isEmpty()) return;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        zeigeFehler(QStringLiteral("Die Datei\n\n%1\n\nkann nicht gelesen werden.").arg(datei));
        return;
    }
    QList<QrZeile> z = zeilen();
    entferneLeereQrZeilen(z);
    z += liesQrDatei(f.readAll());
    if (z.isEmpty()) z << leereQrZeile();
    setzeZeilen(z);
    StringGrid1->setCurrentCell(0, 1);
    StringGrid1->setFocus();
}

void TKari_QRCode::SchalterAusdruckClick() {
    QList<QrZeile> z = zeilen();
    for (QrZeile& r : z)
        for (QString& c : r) c = TrimBlanks(c);
    setzeZeilen(z);
    const QString fehler = pruefeQrZeilen(z);
    if (!fehler.isEmpty()) {
        ZeigeMeldung(fehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        return;
    }
    if (!druck_) return;
    const QString drucker = gewaehlterDrucker();
    int h = 0, v = 0;
    auto suche = [&] {
        if (qrKalibrierung().suche) return qrKalibrierung().suche(drucker, h, v);
        const ProgramContext* ctx = programmKontext();
        return ctx && sucheQrKalibrierung(ctx->programFolder, drucker, h, v);
    };
    // No record for the printer: calibrate first; a cancel prints nothing. A dialog
    // that reports OK without storing a record is not asked without end.
    int runde = 0;
    while (!suche()) {
        if (runde++ == 3) {
            zeigeFehler(QStringLiteral("Die Kalibrierung des Druckers\n%1\nwurde nicht gefunden !").arg(drucker));
            return;
        }
        if (!kalibriere(drucker)) return;
    }
    setEnabled(false);
    druckeQrEtiketten(*druck_, z, Spin_Start_Nr->value(), CheckSeitenwechsel->isChecked(), h, v);
    setEnabled(true);
}

void TKari_QRCode::Schalter_kalibrierenClick() { kalibriere(gewaehlterDrucker()); }

void TKari_QRCode::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) FormActivate();
}

void TKari_QRCode::FormActivate() {
    aktiviert_ = true;
    ComboBoxDrucker->clear();
    QStringList drucker = QPrinterInfo::availablePrinterNames();
    drucker.sort(Qt::CaseInsensitive);
    drucker << kPdfDruckerName;
    ComboBoxDrucker->addItems(drucker);
    Kopien->setValue(1);
    SetzeDrucker();
}

void TKari_QRCode::SetzeDrucker() {
    const QString name = kalibrierDruckername();
    const int i = ComboBoxDrucker->findText(name);
    if (i >= 0) ComboBoxDrucker->setCurrentIndex(i);
    Label12->setText(name);
}

void TKari_QRCode::ComboBoxDruckerChange() {
    QPrinter& p = aktuellerDrucker();
    if (ComboBoxDrucker->currentText() == kPdfDruckerName) {
        p.setOutputFormat(QPrinter::PdfFormat);
    } else {
        p.setOutputFormat(QPrinter::NativeFormat);
        p.setPrinterName(ComboBoxDrucker->currentText());
    }
    Label12->setText(kalibrierDruckername());
}

void TKari_QRCode::SchalterDruckerClick() {
    QPrintDialog d(&aktuellerDrucker(), this);
    if (d.exec() == QDialog::Accepted) SetzeDrucker();
}

QString TKari_QRCode::gewaehlterDrucker() const {
    const QString t = TrimBlanks(ComboBoxDrucker->currentText());
    return t.isEmpty() ? kalibrierDruckername() : t;
}

bool TKari_QRCode::kalibriere(const QString& drucker) {
    if (qrKalibrierung().kalibrieren) return qrKalibrierung().kalibrieren(this, drucker);
    const ProgramContext* ctx = programmKontext();
    if (!druck_ || !ctx) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return false;
    }
    TStartkartenSetup d(*druck_, ctx->programFolder, Kalibrierart::QrEtiketten, this);
    d.drucker = drucker;
    d.Scalieren();
    return d.exec() == QDialog::Accepted;
}

} // namespace wellar
