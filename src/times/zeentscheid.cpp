#include "zeentscheid.h"

#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "print/druckauftrag.h"
#include "print/druckername.h"
#include "scaling.h"
#include "schreibrecht.h"
#include "texte.h"
#include "werkzeughelfer.h"
#include "wktitel.h"
#include "zeiten.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar {

int zeitInHundertstel(const QString& zeit) {
    QString t = zeit.left(8);
    if (t.size() > 5) t.remove(5, 1);
    if (t.size() > 2) t.remove(2, 1);
    const int minuten = t.left(2).trimmed().toInt();
    const int rest = t.mid(2).trimmed().toInt();
    return minuten * 6000 + rest;
}

QString hundertstelAlsZeit(int h) {
    QString t = QStringLiteral("    ") + SecondsToTimeText(h / 100.0, Zeitform::Minuten);
    while (t.indexOf(u':') > 2) t.remove(0, 1);
    return t;
}

void ZeEntscheidung::fuelle(const Laufuebersicht& lauf) {
    QStringList labels;
    for (int r = 0; r < lauf.zeilenZahl(); ++r) labels << lauf.label(r);
    const Meet& meet = const_cast<Laufuebersicht&>(lauf).meet();
    fuelle(lauf.angaben(), labels, GetLaneCount(meet));
}

void ZeEntscheidung::fuelle(const std::vector<Angabensatz>& angaben, const QStringList& labels, int bahnen) {
    labels_ = labels;
    for (size_t i = 0; i < 20; ++i) {
        ZeZeile& z = zeilen_[i];
        z = ZeZeile{};
        if (i >= angaben.size() || int(i) >= bahnen) continue;
        const Angabensatz& a = angaben[i];
        const char st = char(a.Status);
        if (st != 'A' && st != 'D' && st != 'k') continue;
        z.sichtbar = true;
        z.name = (QStringLiteral("Bahn ") + (int(i) < labels.size() ? labels.at(int(i)) : QString::number(i + 1)) + u':').left(10);
        if (a.Endzeit.text() != kLeereZeit) {
            z.endzeit = a.Endzeit.text();
            z.ze = a.ZE;
        }
    }
}

void ZeEntscheidung::waehle(int r) {
    if (r < 0 || r >= 20 || !zeilen_[size_t(r)].sichtbar) return;
    ZeZeile& z = zeilen_[size_t(r)];
    if (z.zustand == ZeZeile::Zustand::Gemittelt) return;
    z.zustand = z.zustand == ZeZeile::Zustand::Gewaehlt ? ZeZeile::Zustand::NichtGewaehlt : ZeZeile::Zustand::Gewaehlt;
}

int ZeEntscheidung::anzahlGewaehlt() const {
    return int(std::count_if(zeilen_.begin(), zeilen_.end(), [](const ZeZeile& z) { return z.zustand == ZeZeile::Zustand::Gewaehlt; }));
}

bool ZeEntscheidung::mitteln() {
    int kleinste = 599999, groesste = 0, n = 0;
    long long summe = 0;
    // A lane without a final time has nothing to average: counted as 0 it would put
    // half a time into the other lanes, whatever the referee consents to.
    QStringList ohneZeit;
    for (const ZeZeile& z : zeilen_)
        if (z.zustand == ZeZeile::Zustand::Gewaehlt && zeitInHundertstel(z.endzeit) <= 0) ohneZeit << z.name;
    if (!ohneZeit.isEmpty()) {
        ZeigeMeldung(ohneZeit.join(u'\n') + QStringLiteral(" ohne Endzeit\n\nEine Bahn ohne Endzeit\nkann nicht gemittelt werden !"), 1,
                     1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        return false;
    }
    for (const ZeZeile& z : zeilen_) {
        if (z.zustand != ZeZeile::Zustand::Gewaehlt) continue;
        const int h = zeitInHundertstel(z.endzeit);
        kleinste = std::min(kleinste, h);
        groesste = std::max(groesste, h);
        summe += h;
        ++n;
    }
    if (n < 2) return false;
    if (groesste - kleinste < 0 || groesste - kleinste > 20) {
        const int a = ZeigeMeldung(QStringLiteral("Große Zeitdifferenz !\n\nLiegt die Zustimmung des\nSchiedsrichters vor ?"), 3, 1,
                                   skJa, skNein, skIgnorieren, 0, 'C', 3, 0, false);
        if (a == mrIgnorieren) {
            ZeigeMeldung(QStringLiteral("Bitte drucken Sie einen Beleg\nfür die Zustimmung\ndes Schiedsrichters !"), 1, 1, skOK, 0, 0, 0,
                         'I', 3, mrOK, false);
        } else if (a != mrJa) {
            ZeigeMeldung(QStringLiteral("Bei dieser Diskrepanz\nist ein Mitteln\nohne Schiedsrichterzustimmung\nnicht möglich !"), 1, 1,
                         skOK, 0, 0, 0, 'E', 3, mrOK, false);
            return false;
        }
    }
    const QString mittel = hundertstelAlsZeit(int(summe / n));
    for (ZeZeile& z : zeilen_)
        if (z.zustand == ZeZeile::Zustand::Gewaehlt) {
            z.endzeit = mittel;
            z.zustand = ZeZeile::Zustand::Gemittelt;
        }
    return true;
}

QString ZeEntscheidung::neuerEinlauf() const {
    std::vector<EinlaufZeile> z;
    for (const ZeZeile& r : zeilen_) {
        if (!r.sichtbar) {
            z.push_back({});
            continue;
        }
        // The lane text is the row name without "Bahn " and ':'.
        z.push_back({r.name.mid(5).chopped(1), 'A', r.endzeit, r.ze});
    }
    return einlaufText(z);
}

void ZeEntscheidung::schreibeZurueck(const Satzschreibrecht& recht, std::vector<Angabensatz>& angaben, const QString& sperrdatei, int L, int Z) const {
    for (size_t i = 0; i < 20 && i < angaben.size(); ++i) {
        const ZeZeile& z = zeilen_[i];
        if (!z.sichtbar) continue;
        angaben[i].Endzeit.set(z.endzeit.left(8));
        angaben[i].ZE = uint8_t(z.ze);
        if (L < 1) continue;
        const RecordFile<Staffelsatz> datei(sperrdatei);
        const qint64 satz = qint64(L) * qint64(i + 1);
        Staffelsatz s = datei.read(satz);
        if (Z >= 0 && Z < 31) s.Zeiten[size_t(Z)].set(z.endzeit.left(8));
        datei.writeMitRecht(recht, satz, s);
    }
}

bool ZeEntscheidung::druckeBeleg(Druckauftraege& auftraege, const std::vector<Angabensatz>& vorher, const QString& wk,
                                 const QString& lauf) const {
    Druckkit& k = auftraege.kit();
    if (!auftraege.beginneAusdruck(QStringLiteral("ZE-Entscheidung"), 1)) return false;
    k.ResetPrintFont();
    k.SetFontSizeLarge();
    k.SetFontBoldOn();
    k.SetTextAlign(Textausrichtung::Mitte);
    k.PrintText(1200, 270, QStringLiteral("ZE-Entscheidung          WK: ") + TrimBlanks(wk) + QStringLiteral("          Lauf: ") +
                               TrimBlanks(lauf));
    int y = 470;
    k.SetFontSizeNormal();
    k.SetTextAlign(Textausrichtung::Links);
    k.SetFontUnderlineOn();
    k.PrintText(400, y, QStringLiteral("vor dem ZE-Entscheid"));
    k.PrintText(1400, y, QStringLiteral("nach dem ZE-Entscheid"));
    k.SetFontBoldOff();
    k.SetFontUnderlineOff();
    y += 120;
    const int oben = y;
    struct Zeile {
        QString name, text;
        bool gemittelt = false;
    };
    std::vector<Zeile> links, rechts;
    for (size_t i = 0; i < 20; ++i) {
        const ZeZeile& z = zeilen_[i];
        if (!z.sichtbar) continue;
        links.push_back({z.name.left(15), i < vorher.size() ? vorher[i].Endzeit.text() : kLeereZeit, false});
        rechts.push_back({z.name.left(15), z.endzeit + QStringLiteral("   ZE ") + QString::number(z.ze),
                          z.zustand == ZeZeile::Zustand::Gemittelt});
    }
    auto nachText = [](const Zeile& a, const Zeile& b) { return a.text < b.text; };
    std::stable_sort(links.begin(), links.end(), nachText);
    std::stable_sort(rechts.begin(), rechts.end(), nachText);
    for (const Zeile& z : links) {
        if (z.name.trimmed().isEmpty()) continue;
        k.PrintText(400, y, z.name);
        k.PrintText(650, y, z.text);
        y += 70;
    }
    y = oben;
    for (Zeile z : rechts) {
        if (z.text.endsWith(u'0')) z.text.chop(4);
        if (z.gemittelt && k.PrintHandle()) {
            k.PrintHandle()->setzeFuellung(QColor(255, 231, 0));
            k.PrintRectangle(1350, y, 2150, y + 60);
            k.PrintHandle()->setzeFuellung(std::nullopt);
        }
        k.PrintText(1400, y, z.name);
        k.PrintText(1650, y, z.text);
        y += 70;
    }
    y += 250;
    k.SetTextAlign(Textausrichtung::Mitte);
    k.PrintText(700, y, QString(25, u'_'));
    k.PrintText(1700, y, QString(25, u'_'));
    y += 45;
    k.PrintText(700, y, QStringLiteral("(Unterschrift Schiedsrichter)"));
    k.PrintText(1700, y, QStringLiteral("(Unterschrift Auswerter)"));
    k.SetTextAlign(Textausrichtung::Links);
    return auftraege.beendeAusdruck();
}

std::function<Druckauftraege*()>& zeBelegDruck() {
    static std::function<Druckauftraege*()> h;
    return h;
}

// ------------------------------------------------------------------ dialog

TZE_Entscheid::TZE_Entscheid(Laufuebersicht& lauf, QWidget* parent) : QDialog(parent), lauf_(lauf) {
    setObjectName(QStringLiteral("ZE_Entscheid"));
    setWindowTitle(QStringLiteral("ZE-Entscheidung"));
    auto* haupt = new QHBoxLayout(this);
    auto* gBisher = new QGroupBox(QStringLiteral(" bisheriger Einlauf "), this);
    gBisher->setObjectName(QStringLiteral("GruppeBisher"));
    auto* bL = new QVBoxLayout(gBisher);
    BisherLabel = new QLabel(gBisher);
    BisherLabel->setObjectName(QStringLiteral("BisherLabel"));
    BisherLabel->setTextFormat(Qt::PlainText);
    bL->addWidget(BisherLabel);
    auto* gTausch = new QGroupBox(QStringLiteral(" neuer Einlauf "), this);
    gTausch->setObjectName(QStringLiteral("GruppeTauschen"));
    auto* tL = new QVBoxLayout(gTausch);
    auto* memo = new QLabel(QStringLiteral("Bitte klicken Sie auf die Bahnen, deren Endzeiten Sie\n"
                                           "mitteln möchten, und geben ggf. ZE-Vermerke ein."),
                            gTausch);
    memo->setObjectName(QStringLiteral("Memo1"));
    tL->addWidget(memo);
    auto* scroll = new QScrollArea(gTausch);
    scroll->setObjectName(QStringLiteral("ScrollBoxZeiten"));
    auto* innen = new QWidget(scroll);
    auto* rL = new QVBoxLayout(innen);
    rL->setSpacing(1);
    for (int i = 0; i < 20; ++i) {
        auto* g = new QFrame(innen);
        g->setObjectName(QStringLiteral("Gruppe%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        g->setAutoFillBackground(true);
        auto* gl = new QHBoxLayout(g);
        gl->setContentsMargins(4, 1, 4, 1);
        auto* b = new QLabel(g);
        b->setObjectName(QStringLiteral("Bahn%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        auto* e = new QLabel(QStringLiteral(" 0:00,00"), g);
        e->setObjectName(QStringLiteral("Endzeit%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* tze = new QLabel(QStringLiteral("ZE"), g);
        auto* ze = new ui::Wertfeld(g);
        ze->setObjectName(QStringLiteral("ZE%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        ui::deklariereFeld(ze, ui::Feldart::Ganzzahl, QStringLiteral("0;1;_"));
        ze->setText(QStringLiteral("0"));
        ze->setMaximumWidth(30);
        ze->setEnabled(false);
        gl->addWidget(b);
        gl->addWidget(e, 1);
        gl->addWidget(tze);
        gl->addWidget(ze);
        for (QWidget* w : std::initializer_list<QWidget*>{g, b, e, tze}) w->installEventFilter(this);
        connect(ze, &QLineEdit::textEdited, this, [this, i, ze] {
            // A key the mask refuses empties the mark: the row keeps its mark, and the
            // field's leave step refuses the empty one.
            const QString t = ze->angezeigt().trimmed();
            if (t.isEmpty()) return;
            m_.zeilen()[size_t(i)].ze = t.toInt();
            SetzeNeuenEinlauf();
            // The mark typed stays as it is: a second digit finds the field full and is
            // refused with a message ("12" never becomes 2).
        });
        g->hide();
        Gruppe[size_t(i)] = g;
        Bahn[size_t(i)] = b;
        Endzeit[size_t(i)] = e;
        ZE[size_t(i)] = ze;
        rL->addWidget(g);
    }
    rL->addStretch(1);
    scroll->setWidget(innen);
    scroll->setWidgetResizable(true);
    tL->addWidget(scroll, 1);
    auto* mL = new QHBoxLayout;
    LabelMitteln = new QLabel(QStringLiteral("ausgewählte Bahnen"), gTausch);
    LabelMitteln->setObjectName(QStringLiteral("LabelMitteln"));
    SchalterMitteln = new QPushButton(QStringLiteral("jetzt mitteln"), gTausch);
    SchalterMitteln->setObjectName(QStringLiteral("SchalterMitteln"));
    SchalterMitteln->setEnabled(false);
    LabelAnzeige = new QLabel(gTausch);
    LabelAnzeige->setObjectName(QStringLiteral("LabelAnzeige"));
    mL->addWidget(LabelMitteln);
    mL->addWidget(SchalterMitteln);
    mL->addWidget(LabelAnzeige);
    tL->addLayout(mL);
    auto* l2 = new QLabel(QStringLiteral("neue Reihenfolge:"), gTausch);
    neuLabel = new QLabel(gTausch);
    neuLabel->setObjectName(QStringLiteral("neuLabel"));
    neuLabel->setTextFormat(Qt::PlainText);
    tL->addWidget(l2);
    tL->addWidget(neuLabel);
    auto* gKnoepfe = new QGroupBox(QStringLiteral(" ZE-Entscheid  "), this);
    gKnoepfe->setObjectName(QStringLiteral("GroupBox1"));
    auto* kL = new QVBoxLayout(gKnoepfe);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), gKnoepfe);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), gKnoepfe);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), gKnoepfe);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    SchalterAusdruck = new QPushButton(QStringLiteral("&Beleg"), gKnoepfe);
    SchalterAusdruck->setObjectName(QStringLiteral("SchalterAusdruck"));
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn, SchalterAusdruck}) kL->addWidget(b);
    kL->addStretch(1);
    haupt->addWidget(gBisher);
    haupt->addWidget(gTausch, 1);
    haupt->addWidget(gKnoepfe);

    connect(SchalterMitteln, &QPushButton::clicked, this, &TZE_Entscheid::SchalterMittelnClick);
    connect(SchalterOK, &QPushButton::clicked, this, &TZE_Entscheid::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterAusdruck, &QPushButton::clicked, this, &TZE_Entscheid::SchalterAusdruckClick);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Zielrichterentscheid")); });
}

void TZE_Entscheid::Scalieren() {
    ui::Scalieren(this);
    const QString drucker = ui::viewSizeDatei(QStringLiteral("printer.bmp"));
    if (!drucker.isEmpty()) ui::ladeSchalterBild(SchalterAusdruck, drucker);
}

void TZE_Entscheid::setzeBisher(const QString& text) { BisherLabel->setText(text); }

void TZE_Entscheid::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TZE_Entscheid::FormActivate() {
    neuLabelSperre = true;
    LabelAnzeige->setText(QStringLiteral("Es sind\nkeine Bahnen\nausgewählt."));
    m_.fuelle(lauf_);
    zeigeZeilen();
    neuLabel->setText(BisherLabel->text());
    SchalterOK->setEnabled(false);
    SchalterAusdruck->setEnabled(false);
    neuLabelSperre = false;
}

void TZE_Entscheid::zeigeZeilen() {
    for (size_t i = 0; i < 20; ++i) {
        const ZeZeile& z = m_.zeilen()[i];
        Gruppe[i]->setVisible(z.sichtbar);
        if (!z.sichtbar) continue;
        Bahn[i]->setText(z.name);
        Endzeit[i]->setText(z.endzeit);
        if (ZE[i]->angezeigt().trimmed().toInt() != z.ze) ZE[i]->setText(QString::number(z.ze));
        const bool rot = z.zustand == ZeZeile::Zustand::Gewaehlt;
        const QString farbe = rot ? QStringLiteral("color: rgb(255,0,0);") : QStringLiteral("color: black;");
        Bahn[i]->setStyleSheet(farbe);
        Endzeit[i]->setStyleSheet(farbe);
        Gruppe[i]->setStyleSheet(z.zustand == ZeZeile::Zustand::Gemittelt
                                     ? QStringLiteral("QFrame#%1 { background: rgb(255,255,0); }").arg(Gruppe[i]->objectName())
                                     : QString());
        ZE[i]->setEnabled(rot);
    }
}

bool TZE_Entscheid::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 20; ++i)
            if (o == Gruppe[size_t(i)] || Gruppe[size_t(i)]->isAncestorOf(qobject_cast<QWidget*>(o))) {
                // The mark being typed is left first: one its check refuses keeps the
                // focus, and the lanes stay as they are.
                if (auto* feld = qobject_cast<QLineEdit*>(focusWidget()); feld && !ui::verlasseFeld(feld)) return true;
                BahnAuswahl(i + 1);
                return true;
            }
    }
    return QDialog::eventFilter(o, e);
}

void TZE_Entscheid::BahnAuswahl(int bahn) {
    const int r = bahn - 1;
    if (r < 0 || r >= 20) return;
    m_.waehle(r);
    zeigeZeilen();
    if (m_.zeilen()[size_t(r)].zustand == ZeZeile::Zustand::Gewaehlt) ZE[size_t(r)]->setFocus();
    const int n = m_.anzahlGewaehlt();
    SchalterOK->setEnabled(n == 0);
    SchalterOK->setDefault(n == 0);
    // Enter after a mark typed must not cancel the decision: while lanes are chosen no
    // button is pressed by Enter.
    SchalterAbbruch->setDefault(false);
    SchalterMitteln->setEnabled(n >= 2);
    LabelMitteln->setStyleSheet(n >= 2 ? QStringLiteral("color: black;") : QStringLiteral("color: grey;"));
    LabelAnzeige->setText(n == 0   ? QStringLiteral("Es sind\nkeine Bahnen\nausgewählt.")
                          : n == 1 ? QStringLiteral("1 Bahn\nist\nausgewählt.")
                                   : QString::number(n) + QStringLiteral(" Bahnen\nsind\nausgewählt."));
    SchalterAusdruck->setEnabled(SchalterOK->isEnabled());
}

void TZE_Entscheid::SchalterMittelnClick() {
    if (m_.anzahlGewaehlt() < 2) return;
    if (!m_.mitteln()) return;
    zeigeZeilen();
    BahnAuswahl(0);
    const int n = m_.anzahlGewaehlt();
    SchalterOK->setEnabled(n == 0);
    SchalterAusdruck->setEnabled(n == 0);
    SchalterMitteln->setEnabled(false);
    LabelAnzeige->setText(QStringLiteral("Es sind\nkeine Bahnen\nausgewählt."));
    SetzeNeuenEinlauf();
}

void TZE_Entscheid::SetzeNeuenEinlauf() {
    if (neuLabelSperre) return;
    neuLabel->setText(m_.neuerEinlauf());
}

void TZE_Entscheid::SchalterOKClick() {
    if (m_.anzahlGewaehlt() > 0) return;
    const bool ok = zeitwerkzeug::mitFehlerbox([this] {
        const QString stf = lauf_.arbeitsdatei(QStringLiteral("STF"));
        m_.schreibeZurueck(schreibrechtArbeitskopie(lauf_.meet(), stf), lauf_.angaben(), stf, lauf_.anzahlStaffelteilnehmer(),
                           lauf_.wkSatz().Zwischenzeiten);
    });
    if (ok) accept();
}

void TZE_Entscheid::SchalterAusdruckClick() {
    Druckauftraege* d = druck ? druck : (zeBelegDruck() ? zeBelegDruck()() : nullptr);
    if (!d) {
        ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return;
    }
    if (ZeigeMeldung(QStringLiteral("Der Beleg zur ZE-Entscheidung\nwird auf\n\n") + druckernameOderPdf() +
                         QStringLiteral("\n\nausgedruckt."),
                     2, 1, skOK, skAbbruch, 0, 0, 'I', 2, mrOK, false) != mrOK)
        return;
    m_.druckeBeleg(*d, lauf_.angaben(), GetEventNumberText(lauf_.meet(), lauf_.wk()), lauf_.laufItems().value(lauf_.lauf() - 1));
}

bool zeEntscheidungZeigen(QWidget* parent, Laufuebersicht& lauf, const QString& bisher) {
    TZE_Entscheid d(lauf, parent);
    d.Scalieren();
    d.setzeBisher(bisher);
    return d.exec() == QDialog::Accepted;
}

} // namespace wellar
