#include "werkzeugordner.h"

#include "befehle.h"
#include "dialoghelfer.h"
#include "fields.h"
#include "hauptfenster.h"
#include "hinweis.h"
#include "import/tzuordnungen.h"
#include "paths.h"
#include "print/druckauftrag.h"
#include "print/druckername.h"
#include "recordfile.h"
#include "scaling.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

const QList<Werkzeugordner>& werkzeugordner() {
    static const QList<Werkzeugordner> ordner = {
        {"Halbautomatik1Click", "Tools/Halbautomatik",
         "Im ZUV-WELLAR-Unterverzeichnis\n\"Tools\\Halbautomatik\"\nfinden Sie das Zusatzmodul \"Vexal.exe\"\nzur "
         "Zeitnahme bei Pool-Veranstaltungen.\nEs benötigt keine weiteren Dateien."},
        {"eStartkarte1Click", "Tools/Zeiteingabe",
         "Im ZUV-WELLAR-Unterverzeichnis\n\"Tools\\Zeiteingabe\"\nfinden Sie das Zusatzmodul \"Quarnet.exe\"\nzur "
         "Übermittlung von manuellen Zeiten.\n\nDie Daten werden via\n\"Export des Meldeergebnisses\"   bereitgestellt."},
        {"Stoppuhr1Click", "Tools/Stoppuhr",
         "Im ZUV-WELLAR-Unterverzeichnis\n\"Tools\\Stoppuhr\"\nfinden Sie das Zusatzmodul \"Dulmer.exe\"\nzur Zeitnahme "
         "bei Freiwasser-Veranstaltungen.\nEs benötigt keine weiteren Dateien."},
        {"Dovrak1Click", "Tools",
         "Im ZUV-WELLAR-Unterverzeichnis\n\"Tools\\Dovrak x.x.xx\"\nfinden Sie das Zusatzmodul \"Dovrak.exe\"\nzur "
         "Zusammenarbeit mit Zeitmessungs-Anlagen.\nEs benötigt keine weiteren Dateien."},
    };
    return ordner;
}

void zeigeWerkzeugordner(const QString& programmOrdner, const Werkzeugordner& w) {
    ZeigeMeldung(QString::fromUtf8(w.hinweis), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    // The file manager is asked through the desktop; whether it already runs does
    // not matter there.
    const QString ordner = resolvePath(joinPath(programmOrdner, QString::fromLatin1(w.unterordner)));
    if (!QFileInfo(ordner).isDir() || !oeffneUrl(QUrl::fromLocalFile(ordner)))
        ZeigeMeldung(QStringLiteral("Der Explorer konnte nicht gestartet werden !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
}

QStringList liesKioskAnleitung(const QString& programmOrdner) {
    const QString pfad = resolvePath(joinPath(programmOrdner, QStringLiteral("Kiosk.txt")));
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    QList<QByteArray> roh = f.readAll().split('\n');
    // The line end of the last line starts no further line.
    if (!roh.isEmpty() && roh.last().isEmpty()) roh.removeLast();
    QStringList zeilen;
    for (QByteArray z : roh) {
        if (z.endsWith('\r')) z.chop(1);
        zeilen << fromCp1252(z).left(255);
    }
    return zeilen;
}

bool DruckeKioskAnleitung(Druckauftraege& druck, const QStringList& zeilen, const QString& druckername) {
    if (ZeigeMeldung(QStringLiteral("Die Anleitung\nwird auf dem Drucker\n\n") + druckername + QStringLiteral("\n\nausgegeben."), 2, 1,
                     skOK, skAbbruch, 0, 0, 'I', 3, mrOK, false) != mrOK)
        return false;
    Druckkit& kit = druck.kit();
    kit.ladeVeranstaltung();
    if (!druck.beginneAusdruck(QStringLiteral("Anleitung zum Info-Kiosk"), 1, true)) return false;
    int y = kit.CurrentLineY;
    const auto titel = [&kit](int x, int yy, const QString& text) {
        kit.SetFontBoldOn();
        kit.SetTextAlign(Textausrichtung::Mitte);
        kit.PrintText(x, yy, text);
        kit.SetFontBoldOff();
        kit.SetTextAlign(Textausrichtung::Links);
    };
    kit.SetFontSizeLarge();
    titel(1200, y, QStringLiteral("Anleitung zum Info-Kiosk"));
    y += 150;
    kit.SetFontSizeNormal();
    for (const QString& zeile : zeilen) {
        kit.PrintText(300, y, zeile);
        y += 45;
        if (y > kit.AdjustBottomY(2915)) {
            kit.StartNewPage();
            y = 120;
            kit.SetFontHeight(50);
            titel(1200, y, QStringLiteral("Anleitung zum Info-Kiosk     (Fortsetzung)"));
            y += 100;
            kit.SetFontHeight(45);
        }
        if (druck.abgebrochen()) return false;
    }
    return druck.beendeAusdruck();
}

TKioskAnleitung::TKioskAnleitung(const QString& programmOrdner, Druckauftraege& druck, QWidget* parent)
    : QDialog(parent), druck_(druck) {
    setObjectName(QStringLiteral("TKioskAnleitung"));
    setWindowTitle(QStringLiteral("Info-Kiosk"));
    resize(600, 420);
    auto* lay = new QVBoxLayout(this);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    lay->addWidget(Memo);
    auto* knoepfe = new QHBoxLayout;
    SchalterDrucken = new QPushButton(QStringLiteral("Anleitung drucken"), this);
    SchalterDrucken->setObjectName(QStringLiteral("SchalterDrucken"));
    SchalterEnde = new QPushButton(this);
    SchalterEnde->setObjectName(QStringLiteral("SchalterEnde"));
    ui::setzeSchalterKind(SchalterEnde, skEnde);
    SchalterEnde->setText(QStringLiteral("&Ende"));
    knoepfe->addWidget(SchalterDrucken);
    knoepfe->addStretch();
    knoepfe->addWidget(SchalterEnde);
    lay->addLayout(knoepfe);
    connect(SchalterEnde, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterDrucken, &QPushButton::clicked, this, [this] { mitFehlermeldung([this] { SchalterDruckenClick(); }); });
    for (const QString& zeile : liesKioskAnleitung(programmOrdner)) Memo->appendPlainText(zeile);
    Memo->moveCursor(QTextCursor::Start);
}

void TKioskAnleitung::Scalieren() {
    ui::Scalieren(this);
    ui::ladeSchalterBild(SchalterDrucken, ui::viewSizeDatei(QStringLiteral("printer.bmp")));
}

void TKioskAnleitung::SchalterDruckenClick() {
    DruckeKioskAnleitung(druck_, Memo->toPlainText().split(QLatin1Char('\n')), druckernameOderPdf());
}

void registriereWerkzeugordnerBefehle(TForm1& f) {
    for (const Werkzeugordner& w : werkzeugordner())
        f.registriereBefehl(QString::fromLatin1(w.handler), [&f, &w](QObject*) { zeigeWerkzeugordner(f.ctx().programFolder, w); });
    // "FTP > Homepage einrichten": the kiosk instructions of the program folder.
    f.registriereBefehl(QStringLiteral("einrichten1Click"), [&f](QObject*) {
        f.fuehreAus(Befehlsart{}, [&f] {
            TKioskAnleitung d(f.ctx().programFolder, f.druckauftraege(), &f);
            d.Scalieren();
            d.exec();
        });
    });
    // "Handicaps > Zuordnungen": the slots of the three stroke groups.
    f.registriereBefehl(QStringLiteral("Zuordnungen1Click"), [&f](QObject*) {
        f.fuehreAus(Befehlsart{}, [&f] {
            TZuordnungen d(f.meet(), &f);
            d.Scalieren();
            d.exec();
        });
    });
}

} // namespace wellar
