#include "tausdruckstartkarten.h"
#include "feldart.h"

#include "sondertexte.h"
#include "tnamenauswahl.h"
#include "people/tbestimmefamilienname.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "kalibrierdruck.h"
#include "laufzahl.h"
#include "recordfile.h"
#include "satzzugriff.h"
#include "scaling.h"
#include "texte.h"
#include "wktitel.h"
#include "wkbereich.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

StartkartenHaken& startkartenHaken() {
    static StartkartenHaken h;
    return h;
}

QString kurzerKariname(const QString& name, const std::function<QString(const QString&)>& familienname) {
    const QString n = TrimBlanks(name);
    if (n.size() <= 20) return n;
    const qsizetype komma = n.indexOf(QLatin1Char(','));
    if (komma >= 0) {
        const QString vorn = n.left(komma);
        QString rest = n.mid(komma + 1);
        const bool blank = rest.startsWith(QLatin1Char(' '));
        rest = TrimBlanks(rest);
        return vorn + (blank ? QStringLiteral(", ") : QStringLiteral(",")) + rest.left(1) + QLatin1Char('.');
    }
    const QString einfach = n.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    const QStringList woerter = einfach.split(QLatin1Char(' '));
    if (woerter.size() == 2) return woerter[0].left(1) + QStringLiteral(". ") + TrimBlanks(woerter[1]);
    const QString fam = familienname ? TrimBlanks(familienname(einfach)) : QString();
    if (fam.isEmpty()) return einfach.left(20);
    const qsizetype pos = einfach.indexOf(fam);
    if (pos < 0) return einfach.left(20);
    const QString rest = TrimBlanks(einfach.left(pos) + einfach.mid(pos + fam.size()));
    if (rest.isEmpty()) return fam;
    if (pos == 0) return fam + QLatin1Char(' ') + rest.left(1) + QLatin1Char('.');
    return rest.left(1) + QStringLiteral(". ") + fam;
}

std::optional<QStringList> zielrichterAusKampfgericht(const Meet& meet, int abschnitt, bool obmann,
                                                      const std::function<QString(const QString&)>& familienname) {
    const RecordFile<Kampfgerichtsatz> panel(meet.path(nrdateien::Kari + dreistellig(abschnitt)));
    if (!panel.exists()) return std::nullopt;
    const std::vector<Kampfgerichtsatz> zeilen = panel.readAll();
    const std::vector<Kampfrichtersatz> karis = meet.kariDatei().exists() ? meet.kariDatei().readAll()
                                                                          : std::vector<Kampfrichtersatz>{};
    QStringList namen;
    for (size_t i = 1; i < zeilen.size(); ++i) {
        const int code = uint8_t(zeilen[i].Position);
        const int nr = uint16_t(zeilen[i].KariNr);
        if (code != (obmann ? 10 : 11) || nr <= 0) continue;
        // A judge beyond Kari.dat is the file's error, never a name left out.
        namen << kurzerKariname(satzAus(karis, nr, meet.kariDatei().path()).Name.trimmed(), familienname);
    }
    return namen;
}

namespace {

QCheckBox* pruef(const QString& text, QWidget* eltern, const char* name) {
    return benannt(new QCheckBox(QStringLiteral("   ") + text, eltern), name);
}

const QStringList kWettkampfArten{QStringLiteral(" Einzel- & Staffel-Wettkämpfe"), QStringLiteral(" nur Einzel-Wettkämpfe"),
                                  QStringLiteral(" nur Staffel-Wettkämpfe")};

} // namespace

TAusdruckStartkarten::TAusdruckStartkarten(Druckauftraege& auftraege, const QString& programmOrdner, QWidget* parent)
    : QDialog(parent), auftraege_(&auftraege), programmOrdner_(programmOrdner) {
    setObjectName(QStringLiteral("AusdruckStartkarten"));
    setWindowTitle(QStringLiteral("Ausdruck der Startkarten"));
    drucker = kalibrierDruckername();
    familiennameFrage = [this](const QString& vorgabe) {
        TBestimmeFamilienname d(this);
        d.Scalieren();
        d.nurFamilienname();
        d.Vorgabe = vorgabe;
        d.exec();
        return d.Familienname;
    };

    auto* layout = new QVBoxLayout(this);
    GruppeWettkaempfe = benannt(new QGroupBox(QStringLiteral(" Wettkämpfe "), this), "GruppeWettkaempfe");
    auto* g = new QGridLayout(GruppeWettkaempfe);
    SpeedVonWK = benannt(new QPushButton(QStringLiteral("von WK"), GruppeWettkaempfe), "SpeedVonWK");
    SpeedBisWk = benannt(new QPushButton(QStringLiteral("bis WK"), GruppeWettkaempfe), "SpeedBisWk");
    vonWK = benannt(new QComboBox(GruppeWettkaempfe), "vonWK");
    bisWK = benannt(new QComboBox(GruppeWettkaempfe), "bisWK");
    SpinAbschnitt = benannt(new QSpinBox(GruppeWettkaempfe), "SpinAbschnitt");
    SpinAbschnitt->setRange(-1, 1);
    SpinAbschnitt->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    ui::nichtBehalten(SpinAbschnitt, ui::kSchnellwahl);
    vonLauf = benannt(new QComboBox(GruppeWettkaempfe), "vonLauf");
    bisLauf = benannt(new QComboBox(GruppeWettkaempfe), "bisLauf");
    ComboWettkampfArt = benannt(new QComboBox(GruppeWettkaempfe), "ComboWettkampfArt");
    ComboWettkampfArt->addItems(kWettkampfArten);
    g->addWidget(SpeedVonWK, 0, 0);
    g->addWidget(vonWK, 0, 1);
    g->addWidget(new QLabel(QStringLiteral(" von Lauf "), GruppeWettkaempfe), 0, 2);
    g->addWidget(vonLauf, 0, 3);
    g->addWidget(SpinAbschnitt, 0, 4, 2, 1);
    g->addWidget(SpeedBisWk, 1, 0);
    g->addWidget(bisWK, 1, 1);
    g->addWidget(new QLabel(QStringLiteral(" bis Lauf "), GruppeWettkaempfe), 1, 2);
    g->addWidget(bisLauf, 1, 3);
    g->addWidget(ComboWettkampfArt, 2, 0, 1, 4);
    layout->addWidget(GruppeWettkaempfe);

    GruppeFormular = benannt(new QGroupBox(QStringLiteral(" Formular "), this), "GruppeFormular");
    auto* fg = new QGridLayout(GruppeFormular);
    ComboFormular = benannt(new QComboBox(GruppeFormular), "ComboFormular");
    for (const Kartenform& k : kartenformen()) ComboFormular->addItem(QString::fromUtf8(k.comboText));
    RadioDSVLaufArt = benannt(new QGroupBox(QStringLiteral(" Ausdruck als "), GruppeFormular), "RadioDSVLaufArt");
    auto* rl = new QHBoxLayout(RadioDSVLaufArt);
    const char* arten[] = {" Vorlauf", " Zwischenlauf", " Endlauf"};
    for (int i = 0; i < 3; ++i) {
        LaufArt[i] = new QRadioButton(QString::fromUtf8(arten[i]), RadioDSVLaufArt);
        rl->addWidget(LaufArt[i]);
        connect(LaufArt[i], &QRadioButton::clicked, this, [this] { RadioDSVLaufArtClick(); });
    }
    LaufArt[2]->setChecked(true);
    SchalterSetUp = benannt(new QPushButton(QStringLiteral("kalibrieren"), GruppeFormular), "SchalterSetUp");
    Druckername = benannt(new QLabel(GruppeFormular), "Druckername");
    Druckerwechsel = benannt(new QPushButton(QStringLiteral("&ändern"), GruppeFormular), "Druckerwechsel");
    Kopien = benannt(new QSpinBox(GruppeFormular), "Kopien");
    Kopien->setRange(1, 999);
    ui::nichtBehalten(Kopien, ui::kNurFuerDiesenAusdruck);
    LabelKopien = new QLabel(QStringLiteral(" Kopien"), GruppeFormular);
    fg->addWidget(ComboFormular, 0, 0, 1, 3);
    fg->addWidget(RadioDSVLaufArt, 1, 0, 1, 3);
    fg->addWidget(SchalterSetUp, 2, 0);
    fg->addWidget(Druckername, 2, 1);
    fg->addWidget(Druckerwechsel, 2, 2);
    fg->addWidget(LabelKopien, 3, 0);
    fg->addWidget(Kopien, 3, 1);
    layout->addWidget(GruppeFormular);

    GruppeOptionen = benannt(new QGroupBox(QStringLiteral(" Optionen "), this), "GruppeOptionen");
    auto* og = new QVBoxLayout(GruppeOptionen);
    CheckSortBahnen = pruef(QStringLiteral("sortiert nach Bahnen"), GruppeOptionen, "CheckSortBahnen");
    CheckStapeln = pruef(QStringLiteral("stapelweise ausdrucken"), GruppeOptionen, "CheckStapeln");
    CheckUmgekehrteReihenfolge = pruef(QStringLiteral("umgekehrte Reihenfolge"), GruppeOptionen, "CheckUmgekehrteReihenfolge");
    CheckLeereBahnen = pruef(QStringLiteral("leere Bahnen ausdrucken"), GruppeOptionen, "CheckLeereBahnen");
    CheckSGSchluessel = pruef(QStringLiteral("SG-Schlüssel ausdrucken"), GruppeOptionen, "CheckSGSchluessel");
    CheckVorname = pruef(QStringLiteral("Vornamen nach vorne"), GruppeOptionen, "CheckVorname");
    CheckVereinsweise = pruef(QStringLiteral("sortiert nach Vereinen"), GruppeOptionen, "CheckVereinsweise");
    Check_Namen = pruef(QStringLiteral("einzelne Namen"), GruppeOptionen, "Check_Namen");
    CheckOhneLaufBahn = pruef(QStringLiteral("ohne Lauf- && Bahn-Angaben"), GruppeOptionen, "CheckOhneLaufBahn");
    CheckWkTitel = pruef(QStringLiteral("Wettkampf-Titel ausdrucken"), GruppeOptionen, "CheckWkTitel");
    CheckWkTitel->setChecked(true);
    CheckNamen = pruef(QStringLiteral("Namen-Eindruck"), GruppeOptionen, "CheckNamen");
    MemoKarinamen = benannt(new QPlainTextEdit(GruppeOptionen), "MemoKarinamen");
    SchalterKampfgericht = benannt(new QPushButton(QStringLiteral("aus\nKampfgericht"), GruppeOptionen), "SchalterKampfgericht");
    CheckZeilenabstand = pruef(QStringLiteral("großer Zeilenabstand"), GruppeOptionen, "CheckZeilenabstand");
    CheckSeitenwechselWK = pruef(QStringLiteral("Seitenwechsel nach jedem WK"), GruppeOptionen, "CheckSeitenwechselWK");
    CheckSeitenwechselLauf = pruef(QStringLiteral("Seitenwechsel nach jedem Lauf"), GruppeOptionen, "CheckSeitenwechselLauf");
    CheckSondertexte = pruef(QStringLiteral("Sondertexte ausdrucken"), GruppeOptionen, "CheckSondertexte");
    CheckWendetafel = pruef(QStringLiteral("Wendetafel-Kontrolle"), GruppeOptionen, "CheckWendetafel");
    Stexte = benannt(new QPushButton(QStringLiteral("Sonder&texte"), GruppeOptionen), "Stexte");
    for (QWidget* w : std::initializer_list<QWidget*>{
             CheckSortBahnen, CheckStapeln, CheckUmgekehrteReihenfolge, CheckLeereBahnen, CheckSGSchluessel, CheckVorname,
             CheckVereinsweise, Check_Namen, CheckOhneLaufBahn, CheckWkTitel, CheckNamen, MemoKarinamen,
             SchalterKampfgericht, CheckZeilenabstand, CheckSeitenwechselWK, CheckSeitenwechselLauf, CheckSondertexte,
             CheckWendetafel, Stexte})
        og->addWidget(w);
    MemoKarinamen->hide();
    SchalterKampfgericht->hide();
    layout->addWidget(GruppeOptionen);

    auto* knoepfe = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) knoepfe->addWidget(b);
    layout->addLayout(knoepfe);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);

    connect(vonWK, qOverload<int>(&QComboBox::activated), this, [this] { vonWKChange(); });
    connect(bisWK, qOverload<int>(&QComboBox::activated), this, [this] { bisWKChange(); });
    connect(vonLauf, qOverload<int>(&QComboBox::activated), this, [this] { PruefeLaufUeberschneidung(); });
    connect(bisLauf, qOverload<int>(&QComboBox::activated), this, [this] { PruefeLaufUeberschneidung(); });
    connect(SpeedVonWK, &QPushButton::clicked, this, [this] { SpeedVonWkClick(); });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] { SpeedBisWkClick(); });
    connect(SpinAbschnitt, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (v == 0) return;
        SpinAbschnittClick(v > 0);
        const QSignalBlocker sperre(SpinAbschnitt);
        SpinAbschnitt->setValue(0);
    });
    connect(ComboFormular, qOverload<int>(&QComboBox::activated), this, [this] { ZeigeRadioDSVLaufArt(); });
    connect(CheckSortBahnen, &QCheckBox::clicked, this, [this] { CheckSortBahnenClick(); });
    connect(CheckStapeln, &QCheckBox::clicked, this, [this] { CheckStapelnClick(); });
    connect(CheckVereinsweise, &QCheckBox::clicked, this, [this] { CheckVereinsweiseClick(); });
    connect(CheckOhneLaufBahn, &QCheckBox::clicked, this, [this] { CheckVereinsweiseClick(); });
    connect(CheckSeitenwechselLauf, &QCheckBox::clicked, this, [this] { CheckSeitenwechselLaufClick(); });
    connect(CheckWendetafel, &QCheckBox::clicked, this, [this] { CheckWendetafelClick(); });
    connect(CheckZeilenabstand, &QCheckBox::clicked, this, [this] { CheckZeilenabstandClick(); });
    connect(CheckNamen, &QCheckBox::clicked, this, [this] { CheckNamenClick(); });
    connect(MemoKarinamen, &QPlainTextEdit::textChanged, this, [this] { MemoKarinamenChange(); });
    connect(SchalterKampfgericht, &QPushButton::clicked, this, [this] { SchalterKampfgerichtClick(); });
    connect(SchalterSetUp, &QPushButton::clicked, this, [this] { SchalterSetUpClick(); });
    connect(Druckerwechsel, &QPushButton::clicked, this, [this] {
        if (startkartenHaken().druckerWechsel) startkartenHaken().druckerWechsel();
        drucker = kalibrierDruckername();
        Druckername->setText(drucker);
    });
    connect(Stexte, &QPushButton::clicked, this, [this] {
        if (startkartenHaken().sondertexte) startkartenHaken().sondertexte(this);
        else if (sondertextManager()) sondertextManager()('S', drucker, this);
        else zeigeHinweis(kNochNichtVerfuegbar);
        SchalterOK->setFocus();
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void TAusdruckStartkarten::Scalieren() { ui::Scalieren(this); }

void TAusdruckStartkarten::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!gezeigt_) FormShow();
}

void TAusdruckStartkarten::FormShow() {
    gezeigt_ = true;
    Meet& meet = auftraege_->kit().meet();
    Druckername->setText(drucker);
    Kopien->setValue(1);
    Kopien->setEnabled(false);
    LabelKopien->setEnabled(false);
    Druckerwechsel->setEnabled(!(auftraege_->sammeln && auftraege_->sammeln()));
    QStringList wks;
    for (const QString& t : meet.listeWkFolge) wks << t.rightJustified(4, QLatin1Char(' '));
    if (wks.isEmpty())
        for (int i = 1; i <= meet.anzahlWettkaempfe(); ++i)
            wks << GetEventNumberText(meet, i).rightJustified(4, QLatin1Char(' '));
    vonWK->clear();
    bisWK->clear();
    vonWK->addItems(wks);
    bisWK->addItems(wks);
    vonWK->setCurrentIndex(0);
    bisWK->setCurrentIndex(bisWK->count() - 1);
    // A meet of one event reads its heats once.
    if (SetzeLaufAngaben('V') || vonWK->currentIndex() != bisWK->currentIndex()) SetzeLaufAngaben('B');
    else bisLauf->clear();

    const Standardeinstellungen& s = meet.ctx().standard;
    CheckSortBahnen->setChecked(s.StdStartkartenSortiert);
    CheckStapeln->setEnabled(CheckSortBahnen->isChecked() || Version == 'Z');
    CheckStapeln->setChecked(s.StdStartkartenStapeln);
    CheckSGSchluessel->setChecked(s.StdSGSchluessel);
    CheckLeereBahnen->setChecked(s.StdStartkartenLeereBahnen);
    CheckUmgekehrteReihenfolge->setEnabled(CheckStapeln->isEnabled() && CheckStapeln->isChecked());
    CheckUmgekehrteReihenfolge->setChecked(s.StdUmgekehrteReihenfolge);
    CheckVorname->setChecked(s.StdVornamenNachVorne);
    ComboFormular->setCurrentIndex(kartenformIndex(s.StdStartkartenformular));
    CheckVereinsweise->setChecked(false);
    Check_Namen->setChecked(false);
    Check_Namen->setEnabled(false);
    ZeigeRadioDSVLaufArt();

    for (QWidget* w : std::initializer_list<QWidget*>{CheckWkTitel, CheckNamen, CheckZeilenabstand, CheckSeitenwechselWK,
                                                      CheckSeitenwechselLauf, CheckSondertexte, CheckWendetafel, Stexte})
        w->hide();
    if (Version == 'L') {
        setWindowTitle(QStringLiteral("Ausdruck der Start-Reihenfolge"));
        GruppeFormular->hide();
        CheckSortBahnen->setChecked(true);
        CheckSortBahnen->setEnabled(false);
        CheckLeereBahnen->setChecked(true);
        CheckLeereBahnen->setEnabled(false);
        CheckOhneLaufBahn->setChecked(false);
        for (QWidget* w : std::initializer_list<QWidget*>{CheckStapeln, CheckUmgekehrteReihenfolge, CheckVereinsweise,
                                                          Check_Namen, CheckOhneLaufBahn})
            w->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{CheckZeilenabstand, CheckSeitenwechselWK, CheckSeitenwechselLauf,
                                                          CheckSondertexte, CheckWendetafel, Stexte})
            w->show();
        CheckWendetafel->setChecked(false);
    } else if (Version == 'Z') {
        setWindowTitle(QStringLiteral("Ausdruck der Zielrichter-Formulare"));
        Kopien->setEnabled(true);
        LabelKopien->setEnabled(true);
        ComboWettkampfArt->setEnabled(false);
        CheckStapeln->setEnabled(true);
        CheckUmgekehrteReihenfolge->setEnabled(CheckStapeln->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{CheckSortBahnen, CheckSGSchluessel, CheckLeereBahnen, CheckVorname,
                                                          CheckVereinsweise, Check_Namen, CheckOhneLaufBahn})
            w->hide();
        CheckWkTitel->show();
        CheckNamen->show();
        LaufArt[0]->setText(QStringLiteral(" Zielrichter"));
        LaufArt[1]->setText(QStringLiteral(" Zielrichter-Obmann"));
        LaufArt[2]->hide();
        LaufArt[0]->setChecked(true);
        ComboFormular->clear();
        ComboFormular->addItem(QStringLiteral(" ZUV   DIN A4"));
        ComboFormular->setCurrentIndex(0);
        ZeigeRadioDSVLaufArt();
    }
    AusgangSperre = false;
    if (Version == 'K' || Version == 'Z') {
        if (auftraege_->ZeigePapierwechsel(Version == 'K' ? 4 : 5) && startkartenHaken().druckerWechsel) {
            startkartenHaken().druckerWechsel();
            drucker = kalibrierDruckername();
            Druckername->setText(drucker);
        }
    }
    if (vonWK->isEnabled()) vonWK->setFocus();
    else SchalterOK->setFocus();
}

bool TAusdruckStartkarten::SetzeLaufAngaben(char bereich) {
    Meet& meet = auftraege_->kit().meet();
    QComboBox* liste = bereich == 'V' ? vonLauf : bisLauf;
    const int wk = (bereich == 'V' ? vonWK : bisWK)->currentIndex() + 1;
    liste->clear();
    if (wk < 1 || wk > meet.anzahlWettkaempfe()) return true;
    const WkTitelSatz w = meet.wkTitelDatei().read(wk);
    const int bahnen = uint8_t(int(uint8_t(w.Bahnen)) * (bool(w.Doppelbelegung) ? 2 : 1));
    const auto me = meet.eventFile<IndexSatz>(QStringLiteral("Meldeerg."), wk);
    const std::vector<IndexSatz> werte = me.exists() ? me.readAll() : std::vector<IndexSatz>{};
    int laeufe = 0;
    try {
        laeufe = ganzeLaeufe(werte, bahnen, me.path());
    } catch (const MeetIoError& e) {
        // No heat choice without the cut heat: the file's error, and the list stays empty.
        zeigeFehler(e.meldung());
        return false;
    }
    const bool buchstaben = !werte.empty() && int(werte[0]) == 1;
    for (int j = 1; j <= laeufe; ++j) {
        if (buchstaben && laeufe - j < 26) liste->addItem(QStringLiteral("  ") + QChar(char16_t('A' + laeufe - j)));
        else liste->addItem(QString::number(j).rightJustified(3, QLatin1Char(' ')));
    }
    liste->setCurrentIndex(bereich == 'V' ? 0 : liste->count() - 1);
    return true;
}

// Both ends on one event read its heats once: a damaged list shows its error once.
void TAusdruckStartkarten::vonWKChange() {
    bool gelesen = true;
    if (bisWK->currentIndex() < vonWK->currentIndex()) {
        bisWK->setCurrentIndex(vonWK->currentIndex());
        gelesen = SetzeLaufAngaben('B');
    }
    if (gelesen) SetzeLaufAngaben('V');
    else vonLauf->clear();
    AktiviereSchalterKampfgericht();
}

void TAusdruckStartkarten::bisWKChange() {
    bool gelesen = true;
    if (bisWK->currentIndex() < vonWK->currentIndex()) {
        vonWK->setCurrentIndex(bisWK->currentIndex());
        gelesen = SetzeLaufAngaben('V');
    }
    if (gelesen) SetzeLaufAngaben('B');
    else bisLauf->clear();
    AktiviereSchalterKampfgericht();
}

void TAusdruckStartkarten::PruefeLaufUeberschneidung() {
    if (vonWK->currentIndex() != bisWK->currentIndex() || bisLauf->currentIndex() >= vonLauf->currentIndex()) return;
    QApplication::beep();
    bisLauf->setCurrentIndex(vonLauf->currentIndex());
}

void TAusdruckStartkarten::SpeedVonWkClick() {
    ui::springeVonWk(vonWK, bisWK);
    vonWKChange();
}

void TAusdruckStartkarten::SpeedBisWkClick() {
    ui::springeBisWk(vonWK, bisWK);
    bisWKChange();
}

void TAusdruckStartkarten::SpinAbschnittClick(bool hoch) {
    Meet& meet = auftraege_->kit().meet();
    const int anzahl = int(meet.listeAbschnittVon.size());
    if (hoch && abschnittTag_ < anzahl) ++abschnittTag_;
    if (!hoch && abschnittTag_ > 1) --abschnittTag_;
    if (abschnittTag_ < 1 || abschnittTag_ > anzahl || abschnittTag_ > meet.listeAbschnittBis.size()) return;
    vonWK->setCurrentIndex(meet.listeAbschnittVon[abschnittTag_ - 1].toInt() - 1);
    bisWK->setCurrentIndex(meet.listeAbschnittBis[abschnittTag_ - 1].toInt() - 1);
    vonWKChange();
    bisWKChange();
}

void TAusdruckStartkarten::ZeigeRadioDSVLaufArt() {
    const int i = Version == 'Z' ? 2 : ComboFormular->currentIndex();
    RadioDSVLaufArt->setVisible((i >= 3 && i <= 8) || Version == 'Z');
    const bool leer = Version != 'Z' && i == 9;
    SchalterSetUp->setVisible(!leer);
    GruppeWettkaempfe->setVisible(!leer);
    GruppeOptionen->setVisible(!leer);
    Kopien->setValue(leer ? 3 : 1);
}

void TAusdruckStartkarten::CheckSortBahnenClick() {
    CheckStapeln->setEnabled(CheckSortBahnen->isChecked() || (!CheckVereinsweise->isHidden() && CheckVereinsweise->isChecked()));
    if (!CheckStapeln->isEnabled()) CheckStapeln->setChecked(false);
    CheckStapelnClick();
}

void TAusdruckStartkarten::CheckStapelnClick() {
    CheckUmgekehrteReihenfolge->setEnabled(CheckStapeln->isChecked());
    if (!CheckUmgekehrteReihenfolge->isEnabled()) CheckUmgekehrteReihenfolge->setChecked(false);
}

void TAusdruckStartkarten::CheckVereinsweiseClick() {
    if (CheckVereinsweise->isChecked()) {
        for (QCheckBox* c : {CheckSortBahnen, CheckLeereBahnen}) {
            c->setChecked(false);
            c->setEnabled(false);
        }
        CheckStapeln->setEnabled(true);
        Check_Namen->setEnabled(true);
    } else {
        CheckSortBahnen->setEnabled(true);
        CheckLeereBahnen->setEnabled(true);
        CheckSortBahnenClick();
        Check_Namen->setChecked(false);
        Check_Namen->setEnabled(false);
    }
}

void TAusdruckStartkarten::CheckSeitenwechselLaufClick() {
    const bool an = CheckSeitenwechselLauf->isChecked();
    for (QCheckBox* c : {CheckSeitenwechselWK, CheckZeilenabstand}) {
        if (an) c->setChecked(true);
        c->setEnabled(!an);
    }
}

void TAusdruckStartkarten::CheckWendetafelClick() {
    if (CheckWendetafel->isChecked()) {
        CheckWendetafel->setText(QStringLiteral("   Wendetafel-Kontrolle  (ab 800 m)"));
        CheckZeilenabstand->setChecked(true);
    } else {
        CheckWendetafel->setText(QStringLiteral("   Wendetafel-Kontrolle"));
    }
}

void TAusdruckStartkarten::CheckZeilenabstandClick() {
    if (!CheckZeilenabstand->isChecked()) CheckWendetafel->setChecked(false);
    CheckWendetafelClick();
}

void TAusdruckStartkarten::RadioDSVLaufArtClick() {
    if (Version != 'Z') return;
    if (LaufArt[1]->isChecked()) {
        Kopien->setValue(1);
        Kopien->setEnabled(false);
        LabelKopien->setEnabled(false);
    } else if (!CheckNamen->isChecked()) {
        Kopien->setEnabled(true);
        LabelKopien->setEnabled(true);
    }
}

void TAusdruckStartkarten::CheckNamenClick() {
    if (CheckNamen->isChecked()) {
        CheckNamen->setText(QStringLiteral("   Namen-Eindruck für:    ( 1 Name / Zeile )"));
        MemoKarinamen->show();
        Kopien->setValue(1);
        Kopien->setEnabled(false);
        LabelKopien->setEnabled(false);
        SchalterKampfgericht->show();
        AktiviereSchalterKampfgericht();
    } else {
        CheckNamen->setText(QStringLiteral("   Namen-Eindruck"));
        MemoKarinamen->hide();
        SchalterKampfgericht->hide();
        if (!LaufArt[1]->isChecked()) {
            Kopien->setEnabled(true);
            LabelKopien->setEnabled(true);
        }
    }
}

void TAusdruckStartkarten::MemoKarinamenChange() {
    const QStringList zeilen = MemoKarinamen->toPlainText().split(QLatin1Char('\n'));
    bool zuLang = false;
    QStringList neu;
    for (const QString& z : zeilen) {
        zuLang = zuLang || z.size() > 20;
        neu << z.left(20);
    }
    if (!zuLang) return;
    const QSignalBlocker sperre(MemoKarinamen);
    MemoKarinamen->setPlainText(neu.join(QLatin1Char('\n')));
}

void TAusdruckStartkarten::AktiviereSchalterKampfgericht() {
    Meet& meet = auftraege_->kit().meet();
    const int a = GetEventSection(meet, vonWK->currentIndex() + 1);
    const bool gleich = a == GetEventSection(meet, bisWK->currentIndex() + 1);
    SchalterKampfgericht->setEnabled(gleich);
    SchalterKampfgericht->setText(gleich ? QStringLiteral("aus\nKampfgericht\n( Abschnitt %1 )").arg(a)
                                         : QStringLiteral("aus\nKampfgericht"));
}

void TAusdruckStartkarten::SchalterKampfgerichtClick() {
    Meet& meet = auftraege_->kit().meet();
    const int n = GetEventSection(meet, vonWK->currentIndex() + 1);
    std::optional<QStringList> namen;
    try {
        namen = zielrichterAusKampfgericht(meet, n, LaufArt[1]->isChecked(), familiennameFrage);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return;
    }
    if (!namen) {
        ZeigeMeldung(QStringLiteral("Kein Kampfgericht\nfür den\n%1. Veranstaltungs-Abschnitt\ngefunden !").arg(n), 1, 1,
                     skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    MemoKarinamen->setPlainText(namen->join(QLatin1Char('\n')));
}

void TAusdruckStartkarten::SchalterSetUpClick() {
    if (kalibrierDialog) kalibrierDialog();
    SchalterOK->setFocus();
}

StartkartenOptionen TAusdruckStartkarten::optionen() const {
    StartkartenOptionen o;
    o.vonWk = vonWK->currentIndex() + 1;
    o.bisWk = bisWK->currentIndex() + 1;
    o.vonLauf = vonLauf->currentIndex() + 1;
    o.bisLauf = bisLauf->count() > 0 ? bisLauf->currentIndex() + 1 : 0;
    o.wettkampfArt = ComboWettkampfArt->currentIndex();
    o.formIndex = Version == 'Z' ? 2 : ComboFormular->currentIndex();
    o.laufArt = LaufArt[0]->isChecked() ? 0 : LaufArt[1]->isChecked() ? 1 : 2;
    o.sortBahnen = CheckSortBahnen->isChecked();
    o.stapeln = CheckStapeln->isChecked();
    o.umgekehrt = CheckUmgekehrteReihenfolge->isChecked();
    o.leereBahnen = CheckLeereBahnen->isChecked();
    o.sgSchluessel = CheckSGSchluessel->isChecked();
    o.vornameVorne = CheckVorname->isChecked();
    o.vereinsweise = CheckVereinsweise->isChecked() && !CheckVereinsweise->isHidden();
    o.einzelneNamen = Check_Namen->isChecked() && !Check_Namen->isHidden();
    o.ohneLaufBahn = CheckOhneLaufBahn->isChecked();
    return o;
}

void TAusdruckStartkarten::SchalterOKClick() {
    if (Version == 'K') {
        Kartenfueller* f = kartenfueller();
        if (!f) {
            zeigeHinweis(kNochNichtVerfuegbar);
            return;
        }
        TNamenauswahl namenwahl(this);
        namenwahl.Scalieren();
        StartkartenFragen fragen;
        fragen.namenWaehlen = [&namenwahl](const QString& verein, const QStringList& namen, QStringList& gewaehlt) {
            namenwahl.GruppeNamen->setTitle(verein);
            namenwahl.Namenliste->clear();
            namenwahl.Namenliste->addItems(namen);
            namenwahl.SetzeAuswahlAnzeige();
            if (namenwahl.exec() != QDialog::Accepted) return false;
            gewaehlt = namenwahl.gewaehlteNamen();
            return true;
        };
        fragen.kalibrieren = kalibrierDialog;
        setEnabled(false);
        try {
            const Kartenlaufergebnis r = DruckeStartkarten(*auftraege_, optionen(), *f, fragen, programmOrdner_, drucker);
            AusgangSperre = r.AusgangSperre;
        } catch (const MeetIoError& e) {
            setEnabled(true);
            ZeigeMeldung(e.meldung(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return;
        }
        setEnabled(true);
    } else {
        const auto& haken = Version == 'L' ? startkartenHaken().startreihenfolge : startkartenHaken().zielrichterZettel;
        if (!haken) {
            zeigeHinweis(kNochNichtVerfuegbar);
            return;
        }
        haken(*this);
    }
    // A set AusgangSperre keeps the dialog open once.
    done(QDialog::Accepted);
}

bool TAusdruckStartkarten::schliessenErlaubt() {
    if (AusgangSperre) {
        AusgangSperre = false;
        return false;
    }
    if (Version == 'K' || Version == 'Z') auftraege_->ZeigePapierwechsel(1);
    return true;
}

void TAusdruckStartkarten::done(int r) {
    if (!schliessenErlaubt()) return;
    QDialog::done(r);
}

void TAusdruckStartkarten::closeEvent(QCloseEvent* e) {
    e->ignore();
    done(QDialog::Rejected);
}

void TAusdruckStartkarten::HelpBtnClick() {
    ShowHelpPage(Version == 'L'   ? QStringLiteral("Ausdruck_Startreihenfolge")
                 : Version == 'Z' ? QStringLiteral("Ausdruck_Zielrichter_Formular")
                                  : QStringLiteral("Ausdruck_Startkarten"));
}

} // namespace wellar
