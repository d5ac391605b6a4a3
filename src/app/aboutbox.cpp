#include "aboutbox.h"

#include "dialoghelfer.h"
#include "scaling.h"
#include "hinweis.h"
#include "produkt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace wellar {

namespace {

// A label that acts like a link and runs `klick` when clicked.
class KlickLabel : public QLabel {
public:
    KlickLabel(std::function<void()> klick, QWidget* parent) : QLabel(parent), klick_(std::move(klick)) {
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline;"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override {
        if (klick_) klick_();
    }

private:
    std::function<void()> klick_;
};

QPixmap logo(int groesse) {
    QPixmap pm(groesse, groesse);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x57, 0x92, 0xFF));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, groesse, groesse), groesse * 0.15, groesse * 0.15);
    p.setPen(QPen(Qt::white, groesse * 0.06, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double y = groesse * (0.45 + 0.15 * i);
        QPainterPath welle;
        welle.moveTo(groesse * 0.15, y);
        welle.cubicTo(groesse * 0.35, y - groesse * 0.1, groesse * 0.55, y + groesse * 0.1, groesse * 0.85, y);
        p.drawPath(welle);
    }
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(groesse * 3 / 10);
    p.setFont(f);
    p.drawText(QRectF(0, groesse * 0.05, groesse, groesse * 0.35), Qt::AlignCenter, QStringLiteral("W"));
    return pm;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    resize(420, 300);

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));

    auto* info = new QWidget;
    auto* infoLayout = new QHBoxLayout(info);
    Image1 = new QLabel(info);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(logo(72));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    infoLayout->addWidget(Image1);
    auto* texte = new QVBoxLayout;
    ProductName = new QLabel(produkt::produktName(), info);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont gross = ProductName->font();
    gross.setBold(true);
    gross.setPointSize(gross.pointSize() + 2);
    ProductName->setFont(gross);
    Version = new QLabel(info);
    Version->setObjectName(QStringLiteral("Version"));
    Label9 = new QLabel(info);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setWordWrap(true);
    Label15 = new KlickLabel([this] { Label15Click(); }, info);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->setText(produkt::herstellerEMail());
    Label17 = new KlickLabel([this] { Label17Click(); }, info);
    Label17->setObjectName(QStringLiteral("Label17"));
    Label17->setText(produkt::webAdresse());
    texte->addWidget(ProductName);
    texte->addWidget(Version);
    texte->addWidget(Label9);
    texte->addWidget(Label15);
    texte->addWidget(Label17);
    texte->addStretch();
    infoLayout->addLayout(texte, 1);
    TabbedNotebook1->addTab(info, QStringLiteral("        Info        "));

    auto* dank = new QWidget;
    auto* dankLayout = new QVBoxLayout(dank);
    dankLayout->addWidget(new QLabel(QStringLiteral("Mit Rat und Tat halfen bei der Entwicklung:"), dank));
    Dankliste = new QPlainTextEdit(dank);
    Dankliste->setObjectName(QStringLiteral("Memo1"));
    Dankliste->setReadOnly(true);
    Dankliste->setPlainText(produkt::dankListe());
    dankLayout->addWidget(Dankliste);
    TabbedNotebook1->addTab(dank, QStringLiteral("        Dank        "));

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    ui::setzeSchalterKind(OKButton, skOK);
    OKButton->setText(QStringLiteral("&OK"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabbedNotebook1, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(OKButton);
    unten->addStretch();
    layout->addLayout(unten);
}

void TAboutBox::Scalieren() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    setPalette(pal);
    // No close box: the dialog closes through OK.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint &
                   ~Qt::WindowSystemMenuHint);
    ui::Scalieren(this);
    TabbedNotebook1->tabBar()->setFont(font());
    TabbedNotebook1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { color: #0054E3; }"));
}

void TAboutBox::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TAboutBox::FormActivate() {
    Version->setText(produkt::versionsText());
    Label9->setText(produkt::rechteHinweis() + QStringLiteral("\n\n") + produkt::herstellerAnschrift());
    TabbedNotebook1->setCurrentIndex(0);
    OKButton->setFocus();
}

void TAboutBox::Label17Click() {
    if (!oeffneUrl(QUrl(produkt::webAdresse())))
        ZeigeMeldung(QStringLiteral("Der Internet-Browser konnte nicht gestartet werden !"), 1, 1, skOK, 0, 0, 0, 'E', 3,
                     mrOK, false);
}

void TAboutBox::Label15Click() {
    QUrl mail(QStringLiteral("mailto:") + produkt::herstellerEMail());
    QUrlQuery frage;
    frage.addQueryItem(QStringLiteral("subject"), QStringLiteral("ZUV-WELLAR"));
    mail.setQuery(frage);
    if (!oeffneUrl(mail))
        ZeigeMeldung(QStringLiteral("Das E-Mail-Programm konnte nicht gestartet werden !"), 1, 1, skOK, 0, 0, 0, 'E', 3,
                     mrOK, false);
}

} // namespace wellar
