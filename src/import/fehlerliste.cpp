#include "fehlerliste.h"

#include "fields.h"
#include "hinweis.h"
#include "meet.h"
#include "print/druckflaeche.h"
#include "print/druckkit.h"
#include "sperren.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace wellar {

namespace {

// Notes written since the list was last created; kept for the program run only.
int anzahlHinweise = 0;

} // namespace

QString fehlerlistenPfad(const Meet& meet) {
    return meet.path(QStringLiteral("TEMP/Fehlerliste%1.txt").arg(clientNummer(meet)));
}

void SchreibeInFehlerliste(const Meet& meet, const QString& hinweis) {
    const QString pfad = fehlerlistenPfad(meet);
    QFile f(pfad);
    if (!f.exists()) anzahlHinweise = 0;
    if (!f.open(QIODevice::Append) || f.write(toCp1252(hinweis) + "\r\n\r\n") < 0)
        throw MeetIoError(pfad, f.errorString());
    ++anzahlHinweise;
}

void DruckeFehlerliste(Meet& meet, Druckkit& kit, Druckflaeche& flaeche, const QString& druckername) {
    const QString pfad = fehlerlistenPfad(meet);
    if (!QFile::exists(pfad)) return;
    const QString anzahl = anzahlHinweise == 1 ? QStringLiteral("1 Hinweis") : QStringLiteral("%1 Hinweise").arg(anzahlHinweise);
    const int antwort = ZeigeMeldung(QStringLiteral("Die Fehlerliste beeinhaltet\n") + anzahl +
                                         QStringLiteral("\nund wird auf dem Drucker\n\n") + druckername +
                                         QStringLiteral("\n\nausgegeben."),
                                     2, 1, skOK, skAbbruch, 0, 0, 'I', 3, 0, false);
    if (antwort == mrOK) {
        kit.setzeFlaeche(&flaeche);
        if (!flaeche.beginneDokument(QStringLiteral("Fehlerliste"))) {
            zeigeWarnung(QStringLiteral("Druckauftrag wurde abgebrochen !"), 3, false);
        } else {
            QFile f(pfad);
            if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
            const QList<QByteArray> zeilen = f.readAll().split('\n');
            kit.ResetPrintFont();
            kit.ladeVeranstaltung();
            const auto wks = meet.wkTitelDatei();
            meet.puffer().wk = wks.read(wks.count() - 1);
            kit.PageNumber = 1;
            kit.PrintPageHeader();
            int y = 120;
            kit.SetFontSizeLarge();
            kit.SetFontBoldOn();
            kit.SetFontUnderlineOn();
            kit.SetTextAlign(Textausrichtung::Mitte);
            kit.PrintText(1200, y, QStringLiteral("Fehlerliste"));
            y += 150;
            kit.SetFontSizeNormal();
            kit.SetFontBoldOff();
            kit.SetFontUnderlineOff();
            kit.SetTextAlign(Textausrichtung::Links);
            // The file ends with a line end: no line follows it.
            const int anzahlZeilen = int(zeilen.size()) - (zeilen.isEmpty() || !zeilen.last().isEmpty() ? 0 : 1);
            for (int i = 0; i < anzahlZeilen; ++i) {
                if (kit.AdjustBottomY(2915) < y) {
                    kit.StartNewPage();
                    y = 120;
                    kit.SetFontBoldOn();
                    kit.SetFontUnderlineOn();
                    kit.SetFontHeight(50);
                    kit.SetTextAlign(Textausrichtung::Mitte);
                    kit.PrintText(1200, y, QStringLiteral("Fehlerliste     (Fortsetzung)"));
                    y += 100;
                    kit.SetFontHeight(45);
                    kit.SetFontBoldOff();
                    kit.SetFontUnderlineOff();
                    kit.SetTextAlign(Textausrichtung::Links);
                }
                QByteArray z = zeilen[i];
                if (z.endsWith('\r')) z.chop(1);
                kit.PrintText(100, y, fromCp1252(z).left(255));
                y += 45;
            }
            y += 45;
            kit.PrintText(100, y, QStringLiteral("----- Ende der Fehlerliste -----"));
            if (!flaeche.beendeDokument()) zeigeFehler(flaeche.fehler());
        }
    }
    QFile::remove(pfad);
    QDeadlineTimer frist(3000);
    while (QFile::exists(pfad) && !frist.hasExpired()) QThread::msleep(10);
}

} // namespace wellar
