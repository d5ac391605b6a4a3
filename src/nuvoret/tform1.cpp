#include "tform1.h"

#include "hinweis.h"
#include "texte.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace wellar::nuvoret {

namespace {

QFont schrift(const QString& familie, int pixel, bool fett = true) {
    QFont f(familie);
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

template <typename W>
W* platziert(W* w, const char* name, int x, int y, int b, int h) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, b, h);
    return w;
}

} // namespace

TForm1::TForm1(const QString& parameter1, Austausch::Uhr uhr, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      parameter1_(parameter1), uhr_(std::move(uhr)) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("ZUV-Nuvoret"));
    setFixedSize(435, 638);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(197, 229, 245));
    setPalette(pal);
    setFont(schrift(QStringLiteral("Arial"), 17));

    labelBenutzer_ = platziert(new QLabel(QStringLiteral("Benutzername"), this), "LabelBenutzername", 142, 144, 151, 20);
    labelBenutzer_->setFont(schrift(QStringLiteral("Tahoma"), 17));
    labelBenutzer_->setAlignment(Qt::AlignCenter);
    Benutzername = platziert(new QLineEdit(this), "Benutzername", 127, 168, 180, 24);
    Benutzername->setMaxLength(16);
    namensFeld(Benutzername);
    anmelden = platziert(new QPushButton(QStringLiteral("anmelden"), this), "anmelden", 175, 210, 85, 25);
    anmelden->setDefault(true);
    anmelden->setEnabled(false);
    connect(anmelden, &QPushButton::clicked, this, &TForm1::anmeldenClick);
    connect(Benutzername, &QLineEdit::returnPressed, this, &TForm1::anmeldenClick);
    connect(Benutzername, &QLineEdit::textChanged, this,
            [this](const QString& t) { anmelden->setEnabled(t.size() > 2 && benutzer_.isEmpty()); });

    Label_Startfehler = platziert(new QLabel(this), "Label_Startfehler", 13, 270, 410, 84);
    Label_Startfehler->setFont(schrift(QStringLiteral("Arial"), 32));
    Label_Startfehler->setStyleSheet(QStringLiteral("color: red;"));
    Label_Startfehler->setAlignment(Qt::AlignCenter);
    Label_Startfehler->hide();

    ScrollBox1 = platziert(new QScrollArea(this), "ScrollBox1", 12, 25, 410, 329);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste = new QWidget;
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setAutoFillBackground(true);
    QPalette weiss = Liste->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    Liste->setPalette(weiss);
    Liste->resize(390, 329);
    ScrollBox1->setWidget(Liste);
    DummyLabel = platziert(new QLabel(Liste), "DummyLabel", 48, 0, 60, 4);
    DummyLabel->hide();

    auto* labelEmpfaenger = platziert(new QLabel(QStringLiteral(" Empfänger"), this), "LabelEmpfaenger", 38, 383, 204, 17);
    Empfaenger = platziert(new QComboBox(this), "Empfaenger", 38, 400, 204, 24);
    Empfaenger->setEditable(true);
    Empfaenger->setInsertPolicy(QComboBox::NoInsert);
    namensFeld(Empfaenger->lineEdit());
    connect(Empfaenger, &QComboBox::editTextChanged, this, [this] { EmpfaengerChange(); });
    auto* labelNachricht = platziert(new QLabel(QStringLiteral(" Nachricht"), this), "LabelNachricht", 38, 433, 204, 17);
    Nachricht = platziert(new QPlainTextEdit(this), "Nachricht", 38, 450, 359, 129);
    Nachricht->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(Nachricht, &QPlainTextEdit::textChanged, this, [this] { EmpfaengerChange(); });
    Senden = platziert(new QPushButton(QStringLiteral("✔ senden"), this), "Senden", 162, 593, 110, 30);
    connect(Senden, &QPushButton::clicked, this, &TForm1::SendenClick);

    // The small mark of thin blue bars between the message and "senden".
    auto* zeichen = platziert(new QFrame(this), "Zierde", 300, 597, 60, 22);
    for (int i = 0; i < 5; ++i) {
        auto* balken = new QFrame(zeichen);
        balken->setGeometry(i * 12, 22 - 6 - 4 * i, 6, 6 + 4 * i);
        balken->setStyleSheet(QStringLiteral("background: rgb(40, 90, 200);"));
    }
    nachLogin_ = {ScrollBox1, labelEmpfaenger, Empfaenger, labelNachricht, Nachricht, Senden, zeichen};
    for (QWidget* w : nachLogin_) w->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(30000);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
}

TForm1::~TForm1() = default;

void TForm1::namensFeld(QLineEdit* feld) {
    // Only letters and digits; letters become capitals as they are typed.
    connect(feld, &QLineEdit::textEdited, feld, [feld](const QString& t) {
        const QString n = normalisiereName(t);
        if (n == t) return;
        const int pos = feld->cursorPosition();
        feld->setText(n);
        feld->setCursorPosition(std::min(pos, int(n.size())));
    });
}

bool TForm1::FormActivate() {
    const QString ordner = austauschOrdnerAus(parameter1_);
    if (ordner.isEmpty()) {
        Benutzername->setEnabled(false);
        Label_Startfehler->setText(QStringLiteral("Parameter 1\n(Austauschverzeichnis)\nfehlt !"));
        Label_Startfehler->show();
        QTimer::singleShot(6000, this, [this] { emit programmEnde(); });
        return false;
    }
    austausch_ = std::make_unique<Austausch>(ordner, uhr_);
    QString fehler;
    if (!austausch_->anlegen(&fehler)) {
        zeigeFehler(fehler);
        QTimer::singleShot(0, this, [this] { emit programmEnde(); });
        return false;
    }
    Benutzername->clear();
    Benutzername->setFocus();
    return true;
}

void TForm1::anmeldenClick() {
    if (!austausch_ || !benutzer_.isEmpty()) return;
    const QString name = normalisiereName(Benutzername->text());
    if (!gueltigerName(name)) {
        Benutzername->setFocus();
        return;
    }
    benutzer_ = name;
    labelBenutzer_->hide();
    Benutzername->hide();
    anmelden->hide();
    for (QWidget* w : nachLogin_) w->show();
    ScrollBox1->raise();
    setWindowTitle(windowTitle() + QStringLiteral("        [ ") + benutzer_ + QStringLiteral(" ]"));
    EmpfaengerChange();
    Benutzername->setEnabled(false);
    anmelden->setEnabled(false);
    Timer2Timer();
    Timer1Timer();
    Timer_ein();
}

void TForm1::EmpfaengerChange() {
    const int i = Empfaenger->findText(Empfaenger->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    bool text = false;
    for (const QString& z : Nachricht->toPlainText().split(QLatin1Char('\n')))
        if (!TrimBlanks(z).isEmpty()) text = true;
    Senden->setEnabled(i >= 0 && text);
}

void TForm1::SendenClick() {
    if (!Senden->isEnabled() || !austausch_) return;
    Timer_aus();
    QString fehler;
    const QStringList zeilen = Nachricht->toPlainText().split(QLatin1Char('\n'));
    if (austausch_->sende(benutzer_, Empfaenger->currentText(), zeilen, &fehler)) {
        Empfaenger->setEditText(QString());
        Nachricht->clear();
    } else {
        // The text stays in the fields, so nothing typed is lost.
        zeigeFehler(fehler);
    }
    EmpfaengerChange();
    Timer_ein();
}

void TForm1::NachrichtLesen(const nuvoret::Nachricht& n) {
    Karte k;
    k.absender = n.absender;
    const QString titel = QStringLiteral("  ") + n.zeit + QStringLiteral("     ") + n.absender + QStringLiteral("  ");
    k.rahmen = new QGroupBox(titel, Liste);
    k.rahmen->setObjectName(QStringLiteral("Karte"));
    k.rahmen->setGeometry(12, 0, 370, 155);
    k.memo = new QPlainTextEdit(k.rahmen);
    k.memo->setGeometry(6, 20, 360, 95);
    k.memo->setReadOnly(true);
    k.memo->setFrameShape(QFrame::NoFrame);
    k.memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    k.memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    k.memo->setPlainText(n.zeilen.join(QLatin1Char('\n')));
    k.memo->moveCursor(QTextCursor::Start);
    k.antworten = new QPushButton(QStringLiteral("antworten"), k.rahmen);
    k.antworten->setGeometry(80, 121, 85, 25);
    k.loeschen = new QPushButton(QStringLiteral("löschen"), k.rahmen);
    k.loeschen->setGeometry(195, 121, 85, 25);
    for (const QRect& r : {QRect(0, 9, 370, 1), QRect(0, 9, 1, 137), QRect(369, 9, 1, 137), QRect(0, 145, 370, 1)}) {
        auto* linie = new QFrame(k.rahmen);
        linie->setGeometry(r);
        linie->setStyleSheet(QStringLiteral("background: gray;"));
    }
    k.titel = new QLabel(titel, k.rahmen);
    k.titel->setGeometry(8, 0, 360, 17);
    k.titel->adjustSize();
    k.titel->setAutoFillBackground(true);
    k.titel->setStyleSheet(QStringLiteral("color: red; background: white;"));
    QGroupBox* rahmen = k.rahmen;
    connect(k.antworten, &QPushButton::clicked, this, [this, rahmen] {
        for (size_t i = 0; i < karten_.size(); ++i)
            if (karten_[i].rahmen == rahmen) AntwortenClick(int(i));
    });
    connect(k.loeschen, &QPushButton::clicked, this, [this, rahmen] {
        for (size_t i = 0; i < karten_.size(); ++i)
            if (karten_[i].rahmen == rahmen) {
                LoeschenClick(int(i));
                return;
            }
    });
    Kontakt = n.absender;
    karten_.insert(karten_.begin(), k);
    k.rahmen->show();
    stapeln();
    if (isMinimized()) {
        showNormal();
        raise();
        activateWindow();
    }
}

void TForm1::stapeln() {
    const int oben = DummyLabel->y() + DummyLabel->height() + 16;
    QWidget* vorher = nullptr;
    for (size_t i = 0; i < karten_.size(); ++i) {
        karten_[i].rahmen->move(12, oben + int(i) * 171);
        // Tab order follows the cards from the newest down.
        if (vorher) QWidget::setTabOrder(vorher, karten_[i].antworten);
        QWidget::setTabOrder(karten_[i].antworten, karten_[i].loeschen);
        vorher = karten_[i].loeschen;
    }
    Liste->resize(390, std::max(ScrollBox1->viewport()->height(), oben + int(karten_.size()) * 171));
    ScrollBox1->verticalScrollBar()->setValue(0);
}

void TForm1::AntwortenClick(int index) {
    if (index < 0 || index >= int(karten_.size())) return;
    Timer_aus();
    Kontakt = karten_[size_t(index)].absender;
    Empfaenger->setEditText(Kontakt);
    Nachricht->setFocus();
    EmpfaengerChange();
    Timer_ein();
}

void TForm1::LoeschenClick(int index) {
    if (index < 0 || index >= int(karten_.size())) return;
    Timer_aus();
    karten_[size_t(index)].rahmen->deleteLater();
    karten_[size_t(index)].rahmen->hide();
    karten_.erase(karten_.begin() + index);
    stapeln();
    Timer_ein();
}

void TForm1::Timer1Timer() {
    if (!austausch_ || benutzer_.isEmpty()) return;
    Timer1->stop();
    QString fehler;
    for (const nuvoret::Nachricht& n : austausch_->holeNachrichten(benutzer_, &fehler)) NachrichtLesen(n);
    for (const QString& name : austausch_->anwesende())
        if (Empfaenger->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
            const QString text = Empfaenger->currentText();
            Empfaenger->addItem(name);
            Empfaenger->setEditText(text);
        }
    EmpfaengerChange();
    if (!fehler.isEmpty()) zeigeFehler(fehler);
    Timer1->start();
}

void TForm1::Timer2Timer() {
    if (!austausch_ || benutzer_.isEmpty()) return;
    Timer_aus();
    QStringList anwesend;
    QString fehler;
    if (austausch_->anwesenheitsTick(benutzer_, &anwesend, &fehler)) {
        const QString text = Empfaenger->currentText();
        for (int i = Empfaenger->count() - 1; i >= 0; --i)
            if (!anwesend.contains(Empfaenger->itemText(i))) Empfaenger->removeItem(i);
        Empfaenger->setEditText(text);
    } else {
        zeigeFehler(fehler);
    }
    EmpfaengerChange();
    Timer_ein();
}

void TForm1::Timer_aus() {
    Timer1->stop();
    Timer2->stop();
}

void TForm1::Timer_ein() {
    if (benutzer_.isEmpty()) return;
    Timer1->start();
    Timer2->start();
}

void TForm1::closeEvent(QCloseEvent* e) {
    Timer_aus();
    if (austausch_ && !benutzer_.isEmpty()) austausch_->abmelden(benutzer_);
    QWidget::closeEvent(e);
}

} // namespace wellar::nuvoret
