#include "tpapierhinweis.h"

#include "benannt.h"
#include "hinweis.h"
#include "scaling.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wellar {

namespace {

struct Papier {
    const char* bild;
    const char* name;
};
const Papier kPapiere[] = {
    {"Normalpapier.png", "N o r m a l p a p i e r"},
    {"Urkundenpapier.png", "U r k u n d e n p a p i e r"},
    {"Medaillenpapier.png", "M e d a i l l e n a u f k l e b e r"},
    {"STK_Papier.png", "S t a r t k a r t e n"},
    {"ZR_Papier.png", "Z i e l r i c h t e r - F o r m u l a r e"},
};

QString text(const QString& papier) {
    return QStringLiteral("Bitte legen Sie\n\n%1\n\nin den Drucker\noder wählen Sie den passenden Drucker.").arg(papier);
}

} // namespace

TPapierhinweis::TPapierhinweis(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Papierhinweis"));
    setWindowTitle(QStringLiteral("Papierwechsel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    f.setBold(true);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(404, 232);
    move(221, 110);

    auto* panel = benannt(new QFrame(this), "Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(8, 16, 393, 113);
    Tipp = benannt(new QLabel(panel), "Tipp");
    Tipp->setGeometry(8, 7, 100, 100);
    Tipp->setAlignment(Qt::AlignCenter);
    Textfeld = benannt(new QPlainTextEdit(panel), "Textfeld");
    Textfeld->setGeometry(114, 16, 267, 88);
    Textfeld->setReadOnly(true);
    Textfeld->setFrameShape(QFrame::NoFrame);
    Textfeld->setPlainText(text(QStringLiteral("...")));
    CheckUnterdruecken = benannt(new QCheckBox(QStringLiteral("  Diese Art der Meldung nicht mehr anzeigen"), this),
                                 "CheckUnterdruecken");
    CheckUnterdruecken->move(70, 144);
    auto* gruppe = benannt(new QFrame(this), "Gruppe3");
    gruppe->setGeometry(62, 174, 281, 53);
    gruppe->setStyleSheet(QStringLiteral("QFrame#Gruppe3 { background: rgb(0, 0, 160); }"));
    SchalterOK = benannt(new QPushButton(gruppe), "SchalterOK");
    SchalterOK->setGeometry(26, 11, 105, 31);
    Papierfach = benannt(new QPushButton(gruppe), "Papierfach");
    Papierfach->setGeometry(150, 11, 105, 31);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Papierfach, &QPushButton::clicked, this, [this] { PapierfachClick(); });
}

void TPapierhinweis::Scalieren() {
    ui::Scalieren(this);
    ui::setzeSchalterKind(SchalterOK, skOK);
    const QString ok = ui::viewSizeDatei(QStringLiteral("OK.bmp"));
    if (!ok.isEmpty()) Papierfach->setIcon(QPixmap(ok));
    SchalterOK->setText(QStringLiteral("Wechsel\nper Hand"));
    Papierfach->setText(QStringLiteral("Drucker- /\nFach-Wechsel"));
    Druckerwechsel = false;
}

void TPapierhinweis::setzeArt(int art) {
    if (art < 1 || art > 5) return;
    const Papier& p = kPapiere[art - 1];
    Textfeld->setPlainText(text(QString::fromUtf8(p.name)));
    // A missing picture leaves the prompt without one.
    const QString datei = ui::viewSizeDatei(QString::fromUtf8(p.bild));
    const QPixmap bild(datei);
    if (!datei.isEmpty() && !bild.isNull())
        Tipp->setPixmap(bild.scaled(Tipp->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else Tipp->clear();
}

void TPapierhinweis::PapierfachClick() {
    Druckerwechsel = true;
    accept();
}

bool PapierhinweisDialog::zeige(int art, bool& unterdruecken) {
    TPapierhinweis d(eltern_);
    d.Scalieren();
    d.setzeArt(art);
    d.exec();
    unterdruecken = d.CheckUnterdruecken->isChecked();
    return d.Druckerwechsel;
}

QString PdfDateiDialog::frage(const QString& vorschlag) {
    return QFileDialog::getSaveFileName(eltern_, QStringLiteral("Ausdruck als pdf-Datei speichern"), vorschlag,
                                        QStringLiteral("pdf-Dateien (*.pdf)"));
}

} // namespace wellar
