#include "tdisqueintraege.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace wellar {

namespace {

// One area: rows of texts and number fields, wrapped at blanks when a line is full.
class Flaeche {
public:
    Flaeche(QWidget* w, int start) : layout_(new QVBoxLayout(w)), start_(start) {
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(2);
    }
    QHBoxLayout* zeile() {
        if (!zeile_) {
            zeile_ = new QHBoxLayout;
            zeile_->setSpacing(0);
            zeile_->addSpacing(start_);
            layout_->addLayout(zeile_);
            x_ = start_;
        }
        return zeile_;
    }
    void neueZeile() {
        if (zeile_) zeile_->addStretch();
        zeile_ = nullptr;
    }
    void schliesse() { neueZeile(); }
    QVBoxLayout* layout() { return layout_; }
    int& x() { return x_; }

private:
    QVBoxLayout* layout_;
    QHBoxLayout* zeile_ = nullptr;
    int start_;
    int x_ = 0;
};

} // namespace

TDisqu_Eintraege::TDisqu_Eintraege(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Disqualifikation vervollständigen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* haupt = new QVBoxLayout(this);
    auto* bevel = new QFrame;
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::StyledPanel);
    bereichLayout_ = new QVBoxLayout(bevel);
    haupt->addWidget(bevel, 1);
    auto* zeit = new QHBoxLayout;
    zeit->addWidget(new QLabel(QStringLiteral(" Uhrzeit der Bekanntgabe:")));
    Uhrzeit = new ui::Wertfeld;
    Uhrzeit->setObjectName(QStringLiteral("Uhrzeit"));
    ui::deklariereFeld(Uhrzeit, ui::Feldart::Uhrzeit, QStringLiteral("!90:00;1;_"));
    Uhrzeit->setText(QStringLiteral("00:00"));
    Uhrzeit->setMaximumWidth(70);
    zeit->addWidget(Uhrzeit);
    zeit->addWidget(new QLabel(QStringLiteral(" Uhr ")));
    zeit->addStretch();
    haupt->addLayout(zeit);
    auto* gruppe = new QGroupBox(QStringLiteral(" Text eintragen "));
    auto* gl = new QHBoxLayout(gruppe);
    SchalterOK = new QPushButton(QStringLiteral("&OK"));
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"));
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"));
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) gl->addWidget(b);
    haupt->addWidget(gruppe);
    connect(SchalterOK, &QPushButton::clicked, this, &TDisqu_Eintraege::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Disqualifikation_vervollstaendigen")); });
}

void TDisqu_Eintraege::Scalieren() {
    ui::Scalieren(this);
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) ui::LoadButtonGlyph(b);
}

bool TDisqu_Eintraege::Aufbau() {
    const auto m = zerlegeFloskel(Uebergabe);
    if (!m) return false;
    modell_ = *m;
    const QFontMetrics fm(font());
    const int grenze = ui::skaliert(525);
    auto* hauptBereich = new QWidget;
    hauptBereich->setObjectName(QStringLiteral("Bereich0"));
    Bereich.assign(1, hauptBereich);
    bereichLayout_->addWidget(hauptBereich);
    Flaeche haupt(hauptBereich, ui::skaliert(8));
    std::vector<std::unique_ptr<Flaeche>> alternativen;
    // The text of a piece on labels, wrapped only at blanks.
    auto setzeText = [&](Flaeche& f, const QString& stueck) {
        QString zeile = stueck, rest;
        auto label = [&](const QString& t) {
            auto* l = new QLabel(t);
            l->setObjectName(QStringLiteral("TextFeld") + QString::number(TextFeld.size() + 1));
            TextFeld.push_back(l);
            f.zeile()->addWidget(l);
            f.x() += fm.horizontalAdvance(t);
        };
        while (f.x() + fm.horizontalAdvance(zeile) > grenze && !zeile.isEmpty()) {
            rest.prepend(zeile.back());
            zeile.chop(1);
            if (zeile.endsWith(u' ') && f.x() + fm.horizontalAdvance(zeile) <= grenze) {
                label(zeile);
                f.neueZeile();
                zeile = rest;
                rest.clear();
            }
        }
        // No blank left to break at: the piece stays whole on one label.
        if (!(zeile + rest).isEmpty()) label(zeile + rest);
    };
    // Alternative k: its choice in the main area and its own area beside it.
    auto neueAlternative = [&] {
        haupt.neueZeile();
        const int k = int(RadioFeld.size()) + 1;
        auto* zeile = new QHBoxLayout;
        auto* r = new QRadioButton;
        r->setObjectName(QStringLiteral("RadioFeld") + QString::number(k));
        r->setFocusPolicy(Qt::NoFocus);
        r->setChecked(k == 1);
        connect(r, &QRadioButton::toggled, this, [this] { RadioButtonClick(); });
        RadioFeld.push_back(r);
        auto* b = new QWidget;
        b->setObjectName(QStringLiteral("Bereich") + QString::number(k));
        Bereich.push_back(b);
        zeile->addSpacing(ui::skaliert(8));
        zeile->addWidget(r, 0, Qt::AlignTop);
        zeile->addWidget(b, 1);
        haupt.layout()->addLayout(zeile);
        alternativen.push_back(std::make_unique<Flaeche>(b, ui::skaliert(4)));
    };
    int aktuell = 0;
    for (const FloskelTeil& t : modell_.teile) {
        while (int(alternativen.size()) < t.bereich) neueAlternative();
        if (t.bereich == 0 && aktuell != 0) haupt.neueZeile();
        aktuell = t.bereich;
        Flaeche& f = t.bereich == 0 ? haupt : *alternativen[size_t(t.bereich - 1)];
        if (t.art == FloskelTeil::Text) {
            setzeText(f, t.text);
        } else {
            auto* e = new QLineEdit;
            e->setObjectName(QStringLiteral("EingabeFeld") + QString::number(EingabeFeld.size() + 1));
            e->setAlignment(Qt::AlignRight);
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
            e->setFixedWidth(ui::skaliert(33));
            EingabeFeld.push_back(e);
            f.zeile()->addWidget(e);
            f.x() += e->width();
        }
    }
    // Alternatives without any piece still get their choice.
    while (int(alternativen.size()) < modell_.alternativen) neueAlternative();
    for (auto& a : alternativen) a->schliesse();
    haupt.schliesse();
    haupt.layout()->addStretch();
    if (!RadioFeld.empty()) RadioButtonClick();
    return true;
}

void TDisqu_Eintraege::RadioButtonClick() {
    for (size_t k = 0; k < RadioFeld.size() && k + 1 < Bereich.size(); ++k) Bereich[k + 1]->setEnabled(RadioFeld[k]->isChecked());
}

void TDisqu_Eintraege::SchalterOKClick() {
    if (!Uhrzeit->wert() || !ui::pruefeUhrzeitfeld(Uhrzeit)) return;
    Bekanntgabe = Uhrzeit->angezeigt();
    int gewaehlt = 0;
    for (size_t k = 0; k < RadioFeld.size(); ++k)
        if (RadioFeld[k]->isChecked()) gewaehlt = int(k + 1);
    QStringList zahlen;
    for (QLineEdit* e : EingabeFeld) zahlen << e->text();
    Uebergabe = fuegeFloskelZusammen(modell_, gewaehlt, zahlen);
    accept();
}

} // namespace wellar
