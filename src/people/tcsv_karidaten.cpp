#include "tcsv_karidaten.h"

#include "weisserdialog.h"
#include "archivcsv.h"
#include "csvdatei.h"
#include "benannt.h"
#include "dateifehler.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "scaling.h"
#include "tbestimmefamilienname.h"
#include "texte.h"
#include "wartecursor.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace wellar {

namespace {

const char* const kListenNamen[12] = {"ComboBox_V01", "ComboBox_N01", "ComboBox_N11", "ComboBox_N12",
                                      "ComboBox_L01", "ComboBox_L11", "ComboBox_L12", "ComboBox_B01",
                                      "ComboBox_B02", "ComboBox_B03", "ComboBox_B04", "ComboBox_B05"};
const char* const kBeschriftung[12] = {" Vereins-ID",   " Name",        " Familienname", " Vorname",
                                       " Gruppe",       " Datum AW / PKF", " Datum SCH",  " Bemerkung 1",
                                       " Bemerkung 2",  " Bemerkung 3", " Bemerkung 4",  "Bemerkung 5"};
enum { V01, N01, N11, N12, L01, L11, L12 };

QStringList dateiZeilen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    return csvSaetze(csvText(f.readAll()));
}

} // namespace

QString& letzterImportOrdner() {
    static QString ordner;
    return ordner;
}

Tcsv_KariDaten::Tcsv_KariDaten(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("csv_KariDaten"));
    setWindowTitle(QStringLiteral("Import von Kampfrichterdaten"));
    gestalteWeissenDialog(this, 625, 401);

    SchalterDatei = benannt(new QPushButton(QStringLiteral("csv-Datei"), this), "SchalterDatei");
    SchalterDatei->setGeometry(16, 16, 97, 25);
    LabelDatei = benannt(new QLabel(this), "LabelDatei");
    LabelDatei->setGeometry(128, 12, 481, 33);
    LabelDatei->setWordWrap(true);
    LabelTitel = benannt(new QLabel(QStringLiteral("Bitte bestimmen Sie die passenden Datenfelder:"), this), "LabelTitel");
    LabelTitel->setGeometry(16, 56, 400, 16);
    auto kopf = [this](const QString& t, int x, int y) {
        auto* l = new QLabel(t, this);
        l->setGeometry(x, y, 150, 16);
        l->setProperty("zuordnung", true);
        return l;
    };
    kopf(QStringLiteral(" Feldnamen"), 16, 84);
    kopf(QStringLiteral(" Vereins-ID"), 16, 140);
    kopf(QStringLiteral(" Name"), 16, 196);
    kopf(QStringLiteral(" Lizenz"), 16, 284);
    kopf(QStringLiteral(" optional"), 320, 84);
    ComboBox_Zeile = benannt(new QComboBox(this), "ComboBox_Zeile");
    ComboBox_Zeile->setGeometry(130, 100, 150, 22);
    for (int i = 1; i <= 9; ++i) ComboBox_Zeile->addItem(QStringLiteral(" Zeile %1").arg(i));
    const int pos[12][2] = {{130, 156}, {130, 212}, {130, 236}, {130, 260}, {130, 300}, {130, 324}, {130, 348},
                            {440, 100}, {440, 124}, {440, 148}, {440, 172}, {440, 196}};
    for (int k = 0; k < 12; ++k) {
        auto* l = new QLabel(QString::fromUtf8(kBeschriftung[k]), this);
        l->setGeometry(pos[k][0] - 112, pos[k][1] + 3, 110, 16);
        l->setProperty("zuordnung", true);
        Listen[size_t(k)] = benannt(new QComboBox(this), kListenNamen[k]);
        Listen[size_t(k)]->setGeometry(pos[k][0], pos[k][1], 130, 22);
        Loeschen[size_t(k)] = new QPushButton(this);
        Loeschen[size_t(k)]->setObjectName(QStringLiteral("BitBtn_%1").arg(QString::fromLatin1(kListenNamen[k]).mid(9)));
        Loeschen[size_t(k)]->setToolTip(QStringLiteral("Auswahl löschen"));
        Loeschen[size_t(k)]->setGeometry(pos[k][0] + 133, pos[k][1] - 1, 24, 24);
        connect(Listen[size_t(k)], &QComboBox::currentIndexChanged, this, [this, k] { listeGeaendert(k); });
        connect(Loeschen[size_t(k)], &QPushButton::clicked, this, [this, k] { Listen[size_t(k)]->setCurrentIndex(-1); });
    }
    connect(ComboBox_Zeile, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (fuellt_ || i == Namenzeile) return;
        FelderSetzen(false);
        SchalterOK->setEnabled(false);
        Namenzeile = i;
    });

    GruppeImport = benannt(new QGroupBox(QStringLiteral(" Import "), this), "GruppeImport");
    GruppeImport->setGeometry(320, 300, 289, 81);
    SchalterOK = benannt(new QPushButton(GruppeImport), "SchalterOK");
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setText(QStringLiteral("&OK"));
    SchalterOK->setGeometry(16, 28, 73, 31);
    SchalterOK->setAutoDefault(false);
    SchalterAbbruch = benannt(new QPushButton(GruppeImport), "SchalterAbbruch");
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    SchalterAbbruch->setText(QStringLiteral("&Abbruch"));
    SchalterAbbruch->setGeometry(108, 28, 73, 31);
    HelpBtn = benannt(new QPushButton(GruppeImport), "HelpBtn");
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    HelpBtn->setGeometry(200, 28, 73, 31);

    connect(SchalterDatei, &QPushButton::clicked, this, [this] {
        QString start = letzterImportOrdner();
        if (start.isEmpty()) start = meet_.diskPath(QStringLiteral("Import"));
        QFileDialog dlg(this, windowTitle(), start,
                        QStringLiteral("Text-Dateien (*.TXT);;csv-Dateien (*.CSV);;alle Dateien (*.*)"));
        dlg.setFileMode(QFileDialog::ExistingFile);
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
        dlg.setDefaultSuffix(QStringLiteral("csv"));
        dlg.selectNameFilter(QStringLiteral("csv-Dateien (*.CSV)"));
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
        letzterImportOrdner() = QFileInfo(dlg.selectedFiles().first()).absolutePath();
        waehleDatei(dlg.selectedFiles().first());
    });
    connect(SchalterOK, &QPushButton::clicked, this, &Tcsv_KariDaten::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("csv_Datensaetze_Kari")); });

    markiereFamilienname = [this](const QString& text) {
        ui::Zeigerpause zeiger;
        TBestimmeFamilienname d(this);
        d.Scalieren();
        d.nurFamilienname();
        d.Vorgabe = text.left(70);
        d.exec();
        return d.Familienname;
    };
}

void Tcsv_KariDaten::Scalieren() {
    ui::Scalieren(this);
    const QString bild = ui::viewSizeDatei(QStringLiteral("no_klein.bmp"));
    for (QPushButton* k : Loeschen) {
        k->setText(QString());
        if (bild.isEmpty() || !ui::ladeSchalterBild(k, bild)) k->setText(QStringLiteral("x"));
    }
}

void Tcsv_KariDaten::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void Tcsv_KariDaten::zeigeZuordnung(bool an) {
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->property("zuordnung").toBool()) w->setVisible(an);
    LabelTitel->setVisible(an);
    ComboBox_Zeile->setVisible(an);
    for (QComboBox* c : Listen) c->setVisible(an);
    for (QPushButton* k : Loeschen) k->setVisible(an);
    GruppeImport->setVisible(an);
}

void Tcsv_KariDaten::FormActivate() {
    ohneDateifehler([this] { liesKariFeldwahl(meet_.folder()); });
    if (datei_.isEmpty()) {
        zeigeZuordnung(false);
        LabelDatei->clear();
    }
}

void Tcsv_KariDaten::waehleDatei(const QString& pfad) {
    datei_ = pfad;
    QString anzeige = QDir::toNativeSeparators(pfad);
    anzeige.replace(QLatin1Char('/'), QStringLiteral(" / "));
    LabelDatei->setText(anzeige);
    zeigeZuordnung(true);
    FelderSetzen(true);
    SetzeSchalterOK();
}

void Tcsv_KariDaten::FelderSetzen(bool mitVorgaben) {
    fuellt_ = true;
    KariFeldwahl wahl;
    const bool ok = ohneDateifehler([&] {
        if (mitVorgaben) wahl = liesKariFeldwahl(meet_.folder());
        if (mitVorgaben) ComboBox_Zeile->setCurrentIndex(ComboBox_Zeile->findText(wahl.zeile));
        const QStringList zeilen = dateiZeilen(datei_);
        const int zeile = std::max(0, ComboBox_Zeile->currentIndex());
        const QStringList namen = zeile < zeilen.size() ? csvKopfzeile(zeilen[zeile]) : QStringList();
        for (QComboBox* c : Listen) {
            c->clear();
            c->addItems(namen);
            c->setCurrentIndex(-1);
        }
    });
    if (ok && mitVorgaben)
        for (int k = 0; k < 7; ++k) Listen[size_t(k)]->setCurrentIndex(Listen[size_t(k)]->findText(wahl.felder[size_t(k)]));
    Namenzeile = ComboBox_Zeile->currentIndex();
    fuellt_ = false;
}

void Tcsv_KariDaten::listeGeaendert(int k) {
    if (fuellt_) return;
    if (k >= 7) return;  // remarks need no rule
    fuellt_ = true;
    if (Listen[size_t(k)]->currentIndex() >= 0) {
        if (k == N11 || k == N12) Listen[N01]->setCurrentIndex(-1);
        if (k == N01) {
            Listen[N11]->setCurrentIndex(-1);
            Listen[N12]->setCurrentIndex(-1);
        }
        if (k == L11 || k == L12) Listen[L01]->setCurrentIndex(-1);
        if (k == L01) {
            Listen[L11]->setCurrentIndex(-1);
            Listen[L12]->setCurrentIndex(-1);
        }
    }
    fuellt_ = false;
    SetzeSchalterOK();
}

KariSpalten Tcsv_KariDaten::spalten() const {
    KariSpalten s;
    s.vereinsID = Listen[V01]->currentIndex();
    s.name = Listen[N01]->currentIndex();
    s.familienname = Listen[N11]->currentIndex();
    s.vorname = Listen[N12]->currentIndex();
    s.gruppe = Listen[L01]->currentIndex();
    s.datumAW = Listen[L11]->currentIndex();
    s.datumSCH = Listen[L12]->currentIndex();
    for (int b = 0; b < 5; ++b) s.bemerkung[size_t(b)] = Listen[size_t(7 + b)]->currentIndex();
    return s;
}

void Tcsv_KariDaten::SetzeSchalterOK() { SchalterOK->setEnabled(!datei_.isEmpty() && kariSpaltenVollstaendig(spalten())); }

void Tcsv_KariDaten::SchalterOKClick() {
    KariFeldwahl wahl;
    wahl.zeile = ComboBox_Zeile->currentText();
    for (int k = 0; k < 7; ++k) wahl.felder[size_t(k)] = Listen[size_t(k)]->currentText();
    if (!ohneDateifehler([&] { speichereKariFeldwahl(meet_.folder(), wahl); })) return;
    KariImportErgebnis e;
    const bool ok = ohneDateifehler([&] {
        ui::Wartecursor warten;  // its question gets the arrow
        const QStringList zeilen = dateiZeilen(datei_);
        // Without a chosen line the names came from line 1, and line 1 is read as a judge too.
        const int erste = ComboBox_Zeile->currentIndex() + 1;
        e = importiereKampfrichter(
            meet_.ctx(), zeilen.mid(erste), erste + 1, spalten(), meet_.ctx().standard.StdVornamenNachVorne, markiereFamilienname,
            [](const QString& id) {
                const int a = ZeigeMeldung(QStringLiteral("Das bisherige Archiv \"%1\"\nwird   g e l ö s c h t   und\nmit den Daten der "
                                                          "einzulesenden\nDatei überschrieben.")
                                               .arg(id),
                                           3, 3, skOK, skAlle, skAbbruch, 0, 'W', 3, mrAbbruch, false);
                return a == mrOK ? KariFrage::OK : a == mrAlle ? KariFrage::Alle : KariFrage::Abbruch;
            });
    });
    if (!ok) return;
    if (e.abgebrochen) {
        reject();
        return;
    }
    if (!e.ungueltigeIDs.isEmpty())
        ZeigeMeldung(QStringLiteral("Diese Vereins-IDs sind keine Zahl bis 32767\nund wurden als \"ohne Verein\" gespeichert:\n\n") +
                         e.ungueltigeIDs.mid(0, 30).join(QLatin1Char('\n')),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
    if (!e.ungueltigeGruppen.isEmpty())
        ZeigeMeldung(QStringLiteral("Diese Lizenz-Gruppen sind keine Zahl von 1 bis 3\nund wurden als Gruppe 1 gespeichert:\n\n") +
                         e.ungueltigeGruppen.mid(0, 30).join(QLatin1Char('\n')),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
    accept();
}

} // namespace wellar
