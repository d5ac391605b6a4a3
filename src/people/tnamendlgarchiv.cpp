#include "tnamendlgarchiv.h"

#include "weisserdialog.h"
#include "aktivenarchiv.h"
#include "benannt.h"
#include "dateifehler.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "satzrueckschrieb.h"
#include "scaling.h"
#include "texte.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace wellar {

namespace {

// The text as checked: at most 21 characters, leading control characters and
// blanks dropped while two characters remain.
QString vorbereitet(const QString& text) {
    QString s = text.left(21);
    while (s.size() >= 2 && s.at(0) < QLatin1Char('!')) s.remove(0, 1);
    return s;
}

bool mehrAlsLeer(const QString& s) { return s.compare(QStringLiteral(" ")) > 0; }

const char* const kGeschlechter[] = {" männlich", " weiblich", " divers", " Staffel"};

} // namespace

std::optional<ArchivEingabeFehler> pruefeArchivEingabe(const ArchivEingabe& e) {
    const bool staffel = e.geschlecht == 3;
    const QString fam = vorbereitet(e.familienname);
    if (!mehrAlsLeer(fam) || fam.left(12) == QStringLiteral("Familienname"))
        return ArchivEingabeFehler{"EFamilienname",
                                   staffel ? QStringLiteral("Die Staffelbezeichnung ist ungültig !")
                                           : QStringLiteral("Der Familienname ist ungültig !"),
                                   2};
    if (!staffel) {
        const QString vor = vorbereitet(e.vorname);
        if (!mehrAlsLeer(vor) || vor.left(7) == QStringLiteral("Vorname"))
            return ArchivEingabeFehler{"EVorname", QStringLiteral("Der Vorname ist ungültig !"), 2};
        bool ok = false;
        const int jahr = vorbereitet(e.jahrgang).trimmed().toInt(&ok);
        if (!ok || jahr < 1900 || jahr > 2100)
            return ArchivEingabeFehler{"EJahrgang", QStringLiteral("Der Jahrgang ist ungültig !"), 1};
    }
    if (e.geschlecht < 0 || e.geschlecht > 3)
        return ArchivEingabeFehler{"ComboGeschlecht", QStringLiteral("Das Geschlecht ist ungültig !"), 2};
    return std::nullopt;
}

Aktivenarchivsatz archivSatzAusEingabe(const ArchivEingabe& e, int satzNr) {
    Aktivenarchivsatz s;
    s.SatzNr = uint16_t(satzNr);
    s.Familienname = e.familienname.left(20);
    s.Vorname = e.vorname.left(20);
    s.IdNr = e.wkPass.left(20);
    s.Jahrgang = e.jahrgang.left(4);
    static const char buchstabe[] = {'M', 'W', 'D', 'S'};
    s.Geschlecht = e.geschlecht >= 0 && e.geschlecht < 4 ? buchstabe[e.geschlecht] : ' ';
    if (s.Geschlecht == 'S') s.Vorname = QString();
    return s;
}

TNamenDlgArchiv::TNamenDlgArchiv(const ProgramContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("NamenDlgArchiv"));
    setWindowTitle(QStringLiteral("Datenstamm des Aktiven"));
    gestalteWeissenDialog(this, 346, 359);

    GroupBox2 = benannt(new QGroupBox(this), "GroupBox2");
    GroupBox2->setGeometry(32, 8, 281, 177);
    auto label = [this](const char* name, const QString& text, int y) {
        auto* l = benannt(new QLabel(text, GroupBox2), name);
        l->setGeometry(18, y, 95, 16);
        return l;
    };
    auto neu = [](auto* e, const char* name, int y, int w) {
        benannt(e, name);
        e->setGeometry(118, y, w, 22);
        e->setMaxLength(25);
        return e;
    };
    auto edit = [this, neu](const char* name, int y, int w) { return neu(new QLineEdit(GroupBox2), name, y, w); };
    TFamilienname = label("TFamilienname", QStringLiteral(" &Familienname"), 17);
    EFamilienname = edit("EFamilienname", 14, 145);
    TFamilienname->setBuddy(EFamilienname);
    TVorname = label("TVorname", QStringLiteral(" Vor&name"), 49);
    EVorname = edit("EVorname", 46, 145);
    TVorname->setBuddy(EVorname);
    Label3 = label("Label3", QStringLiteral(" &Jahrgang"), 81);
    EJahrgang = neu(new ui::Wertfeld(GroupBox2), "EJahrgang", 78, 49);
    ui::deklariereFeld(EJahrgang, ui::Feldart::Jahr, QStringLiteral("####;1; "));
    EJahrgang->setMaxLength(4);
    Label3->setBuddy(EJahrgang);
    Label4 = label("Label4", QStringLiteral(" &Geschlecht"), 113);
    ComboGeschlecht = benannt(new QComboBox(GroupBox2), "ComboGeschlecht");
    ComboGeschlecht->setGeometry(118, 110, 88, 22);
    Label4->setBuddy(ComboGeschlecht);
    TWkPass = label("TWkPass", QStringLiteral(" &Schwimmer-ID"), 145);
    EWkPass = edit("EWkPass", 142, 144);
    TWkPass->setBuddy(EWkPass);
    // The archive holds 20 characters of each name and of the ID: a field takes no more,
    // so nothing typed is cut off unseen when the entry is saved.
    EFamilienname->setMaxLength(decltype(Aktivenarchivsatz::Familienname)::capacity);
    EVorname->setMaxLength(decltype(Aktivenarchivsatz::Vorname)::capacity);
    EWkPass->setMaxLength(decltype(Aktivenarchivsatz::IdNr)::capacity);

    BevelLoeschen = benannt(new QGroupBox(this), "BevelLoeschen");
    BevelLoeschen->setGeometry(76, 200, 193, 33);
    CheckLoeschen = benannt(new QCheckBox(QStringLiteral("   &Datenstamm löschen"), BevelLoeschen), "CheckLoeschen");
    CheckLoeschen->setGeometry(20, 8, 160, 17);

    GroupBox1 = benannt(new QGroupBox(QStringLiteral(" speichern "), this), "GroupBox1");
    GroupBox1->setGeometry(32, 256, 281, 73);
    OKBtn = benannt(new QPushButton(GroupBox1), "OKBtn");
    ui::setzeSchalterKind(OKBtn, skOK);
    OKBtn->setText(QStringLiteral("&OK"));
    OKBtn->setGeometry(16, 25, 73, 31);
    OKBtn->setDefault(true);
    CancelBtn = benannt(new QPushButton(GroupBox1), "CancelBtn");
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    CancelBtn->setText(QStringLiteral("&Abbruch"));
    CancelBtn->setGeometry(104, 25, 73, 31);
    HelpBtn = benannt(new QPushButton(GroupBox1), "HelpBtn");
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    HelpBtn->setGeometry(192, 25, 73, 31);

    connect(ComboGeschlecht, &QComboBox::currentIndexChanged, this, [this] { ComboGeschlechtChange(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        OKBtnClick();
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Archiv_bearbeiten")); });
    // Leaving a field that failed its check takes the hint colour away.
    for (QLineEdit* f : std::initializer_list<QLineEdit*>{EFamilienname, EVorname, EJahrgang})
        ui::mitFeldschritten(f, {}, [f] {
            f->setPalette(QPalette());
            return true;
        });
    // The gender box loses its hint colour once another gender is chosen.
    connect(ComboGeschlecht, &QComboBox::currentIndexChanged, ComboGeschlecht, [this] { ComboGeschlecht->setPalette(QPalette()); });
}

void TNamenDlgArchiv::Scalieren() { ui::Scalieren(this); }

void TNamenDlgArchiv::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TNamenDlgArchiv::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    FormDeactivate();
}

void TNamenDlgArchiv::setzeStaffel(bool staffel) {
    TFamilienname->setText(staffel ? QStringLiteral(" Staffelbezeichnung") : QStringLiteral(" Familienname"));
    for (QWidget* w : std::initializer_list<QWidget*>{TVorname, EVorname, TWkPass, EWkPass}) w->setEnabled(!staffel);
}

void TNamenDlgArchiv::FormActivate() {
    ComboGeschlecht->blockSignals(true);
    ComboGeschlecht->clear();
    for (const char* g : kGeschlechter) ComboGeschlecht->addItem(QString::fromUtf8(g));
    ComboGeschlecht->setCurrentIndex(-1);
    ComboGeschlecht->blockSignals(false);
    CheckLoeschen->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{EFamilienname, EVorname, EJahrgang, ComboGeschlecht}) w->setPalette(QPalette());
    Aktivenarchivsatz s;
    if (!ohneDateifehler([&] { s = Aktivenarchiv(ctx_, Archivname).lies(KorrigiereSatzNr); })) return;
    gelesen_ = s;
    EFamilienname->setText(s.Familienname.text());
    EVorname->setText(s.Vorname.text());
    EJahrgang->setText(s.Jahrgang.text());
    EWkPass->setText(s.IdNr.text());
    const char g = s.Geschlecht;
    const int index = g == 'M' ? 0 : g == 'W' ? 1 : g == 'D' ? 2 : g == 'S' ? 3 : -1;
    ComboGeschlecht->blockSignals(true);
    ComboGeschlecht->setCurrentIndex(index);
    ComboGeschlecht->blockSignals(false);
    setzeStaffel(index == 3);
    EFamilienname->setFocus();
    viaSchalterOK = false;
}

void TNamenDlgArchiv::FormDeactivate() {
    TFamilienname->setText(QStringLiteral(" Familienname"));
    for (QWidget* w : std::initializer_list<QWidget*>{TVorname, EVorname, TWkPass, EWkPass}) w->setEnabled(true);
}

void TNamenDlgArchiv::ComboGeschlechtChange() {
    const bool staffel = ComboGeschlecht->currentIndex() == 3;
    if (staffel) EVorname->clear();
    setzeStaffel(staffel);
}

void TNamenDlgArchiv::OKBtnClick() { viaSchalterOK = true; }

void TNamenDlgArchiv::done(int r) {
    if (!FormClose()) return;
    QDialog::done(r);
}

bool TNamenDlgArchiv::FormClose() {
    if (!viaSchalterOK) return true;
    viaSchalterOK = false;
    if (CheckLoeschen->isChecked()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Frees the entry (the file keeps its length) and clears the links to it in
        // the meets whose clubs use this archive, only while it is the entry shown.
        bool frei = true;
        ohneDateifehler([&] { frei = Aktivenarchiv(ctx_, Archivname).loesche(KorrigiereSatzNr, gelesen_); });
        QApplication::restoreOverrideCursor();
        if (!frei)
            zeigeFehler(QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert oder gelöscht.\n\n"
                                       "Nicht gelöscht: ") +
                        TrimBlanks(gelesen_.Vorname.text() + QLatin1Char(' ') + gelesen_.Familienname.text()));
        return true;
    }
    const auto jahrgang = EJahrgang->wert();
    if (!jahrgang) return false;
    ArchivEingabe e{EFamilienname->text(), EVorname->text(), *jahrgang, EWkPass->text(), ComboGeschlecht->currentIndex()};
    if (const auto fehler = pruefeArchivEingabe(e)) {
        ZeigeMeldung(fehler->text, 1, 1, skOK, 0, 0, 0, 'E', fehler->stufe, mrOK, true);
        auto* feld = findChild<QWidget*>(QString::fromLatin1(fehler->feld));
        if (feld) {
            QPalette p = feld->palette();
            p.setColor(QPalette::Base, GetHintColor(fehler->stufe));
            feld->setPalette(p);
            // A new visit, also after Enter in the field itself: leaving it takes the colour away.
            ui::betreteFeld(feld);
        }
        return false;
    }
    // One positioned write: other entries of the archive stay as they are, and so does
    // what another station saved for this one since the form was filled.
    bool geschrieben = false;
    if (!ohneDateifehler([&] {
            Aktivenarchivsatz gelesen = gelesen_;
            geschrieben = Aktivenarchiv(ctx_, Archivname).aendere(gelesen, archivSatzAusEingabe(e, KorrigiereSatzNr));
        }))
        return false;
    if (!geschrieben)
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") +
                                                TrimBlanks(gelesen_.Vorname.text() + QLatin1Char(' ') + gelesen_.Familienname.text())));
    return geschrieben;
}

} // namespace wellar
