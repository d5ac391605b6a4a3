// The small dialogs of the event order and the entry program package: the
// translation of an event title ("Übersetzungs-Problem"), the group title of a
// scoring template ("Titel-Konvertierung") and the three-letter nation code
// ("Schwimmverband"), which also serves as a one-field prompt.
#pragma once

#include "wertfeld.h"

#include "meldeprogrammpaket.h"
#include "wkdefinitionsliste.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace wellar {

// The check of a translated title: it needs " m " and a whole number before it (one
// lower-case "x" allowed). Shows the error for each fault; true when it passes.
bool PruefeUebersetztenTitel(const QString& titel);

class TUebersetzung : public QDialog {
    Q_OBJECT
public:
    explicit TUebersetzung(QWidget* parent = nullptr);
    void Scalieren();
    void setzeTitel(const QString& titel);

    QPlainTextEdit* Memo = nullptr;
    QLineEdit* Englisch = nullptr;
    QLineEdit* Franzoesisch = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* OKBtn = nullptr;

    bool EnglischExit();
    bool FranzoesischExit();
};

class TTitelKonvertierung : public QDialog {
    Q_OBJECT
public:
    explicit TTitelKonvertierung(QWidget* parent = nullptr);
    void Scalieren();
    void setzeTitel(const QString& titel);

    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* TransferTitel = nullptr;
    QCheckBox* CheckBoxOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* HelpBtn = nullptr;

    void CheckBoxOKClick();
    void HelpBtnClick();

protected:
    void showEvent(QShowEvent* e) override;
};

class TSchwimmverband : public QDialog {
    Q_OBJECT
public:
    explicit TSchwimmverband(QWidget* parent = nullptr);
    void Scalieren();

    QLabel* Label1 = nullptr;
    ui::Wertfeld* EditFina = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* HilfeButton = nullptr;

    void HilfeButtonClick();

protected:
    void showEvent(QShowEvent* e) override;
};

// The nation code asked in TSchwimmverband; empty when cancelled. What the club
// dialog, the import and the standard settings install as NationsCodeAbfrage.
QString SchwimmverbandAbfrage(QWidget* parent);

// The start time of a section asked in the retitled nation code dialog.
AbschnittsbeginnFrage abschnittsbeginnDialog(QWidget* parent);
// The nation dialog turned into the question for the start time of section `abschnitt`.
void alsAbschnittsbeginn(TSchwimmverband& d, int abschnitt);

// The questions of the package through TUebersetzung and TTitelKonvertierung.
class DialogMeldeprogrammFrager : public MeldeprogrammFrager {
public:
    explicit DialogMeldeprogrammFrager(QWidget* parent) : parent_(parent) {}
    std::pair<QString, QString> uebersetzung(const QString& titel, const QString& englisch, const QString& franzoesisch) override;
    QString gruppentitel(const QString& titel, const QString& vorgabe) override;

private:
    QWidget* parent_;
};

} // namespace wellar
