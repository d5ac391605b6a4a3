#include "meldeprogrammdialoge.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "paths.h"
#include "scaling.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace wellar {

namespace {

QPlainTextEdit* leseMemo(QWidget* eltern, const char* name) {
    auto* m = benannt(new QPlainTextEdit(eltern), name);
    m->setReadOnly(true);
    return m;
}

void fehlerTitel(const QString& zeile2) {
    ZeigeMeldung(QStringLiteral("Der Titel ist ungültig !\n") + zeile2, 1, 1, skOK, 0, 0, 0, 'E', 3, 0, true);
}

} // namespace

bool PruefeUebersetztenTitel(const QString& titel) {
    bool gut = true;
    const int m = int(titel.indexOf(QStringLiteral(" m ")));
    if (m < 0) {
        fehlerTitel(QStringLiteral("( Die Angabe \" m \" fehlt ! )"));
        gut = false;
    }
    QString distanz = m < 0 ? QString() : titel.left(m).left(20);
    const int x = int(distanz.indexOf(u'x'));
    if (x >= 0) distanz.remove(x, 1);
    const bool zahl = !distanz.isEmpty() && std::all_of(distanz.begin(), distanz.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!zahl) {
        fehlerTitel(QStringLiteral("( Die Distanz ist fehlerhaft ! )"));
        gut = false;
    }
    return gut;
}

// ---------------------------------------------------------------- TUebersetzung

TUebersetzung::TUebersetzung(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Uebersetzung"));
    setWindowTitle(QStringLiteral("Übersetzungs-Problem"));
    auto* l = new QVBoxLayout(this);
    Memo = leseMemo(this, "Memo");
    Memo->setPlainText(QStringLiteral("Der Wk-Titel\n???\nkann nicht automatisch übersetzt werden."));
    Memo->setMaximumHeight(70);
    l->addWidget(Memo);
    auto* en = new QHBoxLayout;
    en->addWidget(new QLabel(QStringLiteral("englisch:"), this));
    Englisch = benannt(new QLineEdit(QStringLiteral("???"), this), "Englisch");
    Englisch->setMaxLength(40);
    en->addWidget(Englisch);
    l->addLayout(en);
    auto* fr = new QHBoxLayout;
    fr->addWidget(new QLabel(QStringLiteral("französisch:"), this));
    Franzoesisch = benannt(new QLineEdit(QStringLiteral("???"), this), "Franzoesisch");
    Franzoesisch->setMaxLength(40);
    fr->addWidget(Franzoesisch);
    l->addLayout(fr);
    Memo1 = leseMemo(this, "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setPlainText(QStringLiteral("deutsch\tenglisch\tfranzösisch\n\n"
                                       "Freistil\tFreestyle\tNage Libre\n"
                                       "Brust\tBreaststroke\tBrasse\n"
                                       "Rücken\tBackstroke\tDos\n"
                                       "Schmetterling\tButterfly\tPapillon\n"
                                       "Lagenschwimmen\tind. Medley\tQuatre Nage\n"
                                       "Lagenstaffel\tMedley\tQuatre Nage"));
    l->addWidget(Memo1);
    OKBtn = benannt(new QPushButton(QStringLiteral("OK"), this), "OKBtn");
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(OKBtn, 0, Qt::AlignHCenter);
    // A title that cannot be read is refused when its field is left, by the shared steps.
    ui::mitFeldschritten(Englisch, {}, [this] { return !isVisible() || EnglischExit(); });
    ui::mitFeldschritten(Franzoesisch, {}, [this] { return !isVisible() || FranzoesischExit(); });
    for (QLineEdit* e : {Englisch, Franzoesisch}) ui::deklariereFeld(e, ui::Textart::Text);
}

void TUebersetzung::Scalieren() {
    ui::Scalieren(this);
    ui::LoadButtonGlyph(OKBtn);
}

void TUebersetzung::setzeTitel(const QString& titel) {
    Memo->setPlainText(QStringLiteral("Der Wk-Titel\n") + titel + QStringLiteral("\nkann nicht automatisch übersetzt werden."));
}

bool TUebersetzung::EnglischExit() { return PruefeUebersetztenTitel(Englisch->text()); }

bool TUebersetzung::FranzoesischExit() { return PruefeUebersetztenTitel(Franzoesisch->text()); }

// ---------------------------------------------------------------- TTitelKonvertierung

TTitelKonvertierung::TTitelKonvertierung(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TitelKonvertierung"));
    setWindowTitle(QStringLiteral("Titel-Konvertierung"));
    auto* l = new QVBoxLayout(this);
    Memo1 = leseMemo(this, "Memo1");
    setzeTitel(QStringLiteral("xxx"));
    l->addWidget(Memo1);
    TransferTitel = benannt(new QLineEdit(QStringLiteral("AK:"), this), "TransferTitel");
    TransferTitel->setMaxLength(30);
    ui::deklariereFeld(TransferTitel, ui::Textart::Text);
    l->addWidget(TransferTitel);
    CheckBoxOK = benannt(new QCheckBox(QStringLiteral(" Ich habe den Hilfe-Text gelesen"), this), "CheckBoxOK");
    CheckBoxOK->setStyleSheet(QStringLiteral("color: red"));
    l->addWidget(CheckBoxOK);
    auto* knoepfe = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("OK"), this), "SchalterOK");
    HelpBtn = benannt(new QPushButton(QStringLiteral("Hilfe"), this), "HelpBtn");
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(HelpBtn);
    l->addLayout(knoepfe);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(CheckBoxOK, &QCheckBox::toggled, this, [this] { CheckBoxOKClick(); });
    CheckBoxOKClick();
}

void TTitelKonvertierung::Scalieren() {
    ui::Scalieren(this);
    ui::LoadButtonGlyph(SchalterOK);
    ui::LoadButtonGlyph(HelpBtn);
    CheckBoxOK->setChecked(false);
}

void TTitelKonvertierung::setzeTitel(const QString& titel) {
    Memo1->setPlainText(QStringLiteral("Eine benötigte Wertungskonserve hat den Titel:\n") + titel +
                        QStringLiteral("\n\nFür das Meldeprogramm\nmuss dieser aber ggf. angepasst werden.\n\nGruppentitel im Meldeprogramm:"));
}

void TTitelKonvertierung::CheckBoxOKClick() { SchalterOK->setEnabled(CheckBoxOK->isChecked()); }

void TTitelKonvertierung::HelpBtnClick() { ShowHelpPage(QStringLiteral("Titelkonvertierung")); }

void TTitelKonvertierung::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    CheckBoxOKClick();
    TransferTitel->setFocus();
}

// ---------------------------------------------------------------- TSchwimmverband

TSchwimmverband::TSchwimmverband(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Schwimmverband"));
    setWindowTitle(QStringLiteral("Schwimmverband"));
    auto* l = new QVBoxLayout(this);
    Label1 = benannt(new QLabel(QStringLiteral("Bitte geben Sie das 3-stellige WorldAquatics-Nationen-Kürzel an:"), this), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    l->addWidget(Label1);
    EditFina = benannt(new ui::Wertfeld(this), "EditFina");
    ui::deklariereFeld(EditFina, ui::Textart::Text, QStringLiteral(">LLL;0;_"));
    EditFina->setMaxLength(3);
    l->addWidget(EditFina, 0, Qt::AlignHCenter);
    auto* knoepfe = new QHBoxLayout;
    OKButton = benannt(new QPushButton(QStringLiteral("OK"), this), "OKButton");
    OKButton->setDefault(true);
    HilfeButton = benannt(new QPushButton(QStringLiteral("Hilfe"), this), "HilfeButton");
    knoepfe->addWidget(OKButton);
    knoepfe->addWidget(HilfeButton);
    l->addLayout(knoepfe);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(HilfeButton, &QPushButton::clicked, this, [this] { HilfeButtonClick(); });
}

void TSchwimmverband::Scalieren() {
    ui::Scalieren(this);
    ui::LoadButtonGlyph(OKButton);
    ui::LoadButtonGlyph(HilfeButton);
}

void TSchwimmverband::HilfeButtonClick() {
    const ProgramContext* ctx = programmKontext();
    const QString ordner = ctx ? ctx->programFolder : ui::programmordner();
    const QString pfad = resolvePath(joinPath(ordner, QStringLiteral("Tools/Fina/Fina_Nat.txt")));
    if (!QFileInfo(pfad).isFile()) {
        ZeigeMeldung(pfad + QStringLiteral("\n\nwurde nicht gefunden !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    if (!oeffneUrl(QUrl::fromLocalFile(pfad)))
        ZeigeMeldung(u'"' + pfad + QStringLiteral("\" konnte nicht geöffnet werden !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
}

void TSchwimmverband::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    EditFina->setFocus();
}

QString SchwimmverbandAbfrage(QWidget* parent) {
    TSchwimmverband d(parent);
    d.Scalieren();
    if (d.exec() != QDialog::Accepted) return {};
    return d.EditFina->angezeigt().trimmed();
}

AbschnittsbeginnFrage abschnittsbeginnDialog(QWidget* parent) {
    return [parent](int abschnitt) {
        TSchwimmverband d(parent);
        d.Scalieren();
        alsAbschnittsbeginn(d, abschnitt);
        // Closed in any way, the text counts: a time that is none is asked again.
        do d.exec();
        while (!d.EditFina->wert() || !ui::pruefeUhrzeitfeld(d.EditFina));
        return d.EditFina->angezeigt();
    };
}

void alsAbschnittsbeginn(TSchwimmverband& d, int abschnitt) {
    d.setWindowTitle(QStringLiteral("Abschnittsbeginn"));
    d.EditFina->setMaxLength(5);
    ui::deklariereFeld(d.EditFina, ui::Feldart::Uhrzeit, QStringLiteral("!00:00;1;_"));
    d.EditFina->setText(QStringLiteral("00:00"));
    d.Label1->setText(QStringLiteral("Bitte geben Sie die Startzeit\nfür den ") + QString::number(abschnitt) +
                      QStringLiteral(". Abschnitt an:"));
    d.HilfeButton->setEnabled(false);
    QObject::disconnect(d.OKButton, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(d.OKButton, &QPushButton::clicked, &d, [&d] {
        if (d.EditFina->wert() && ui::pruefeUhrzeitfeld(d.EditFina)) d.accept();
    });
}

std::pair<QString, QString> DialogMeldeprogrammFrager::uebersetzung(const QString& titel, const QString& englisch,
                                                                    const QString& franzoesisch) {
    TUebersetzung d(parent_);
    d.Scalieren();
    d.setzeTitel(titel);
    d.Englisch->setText(englisch);
    d.Franzoesisch->setText(franzoesisch);
    d.exec();
    return {d.Englisch->text().left(40), d.Franzoesisch->text().left(40)};
}

QString DialogMeldeprogrammFrager::gruppentitel(const QString& titel, const QString& vorgabe) {
    TTitelKonvertierung d(parent_);
    d.Scalieren();
    d.setzeTitel(titel);
    d.TransferTitel->setText(vorgabe);
    d.exec();
    return d.TransferTitel->text().trimmed().left(30);
}

} // namespace wellar
