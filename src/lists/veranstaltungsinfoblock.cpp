#include "veranstaltungsinfoblock.h"

#include "print/druckkit.h"

#include "begriffe.h"
#include "dsvkopf.h"
#include "htmlrahmen.h"
#include "meet.h"
#include "standard.h"
#include "texte.h"

#include <cmath>

namespace wellar {

QString ZeitmessungText(int code, bool englisch) {
    static const char* const texte[] = {"Handzeitnahme", "automatische Zeitmessung", "halbautomatische Zeitmessung"};
    if (code < 0 || code > 2) return QString();
    return TranslateTerm(QString::fromUtf8(texte[code]), englisch);
}

QString InfoDatumText(const Meet& meet, const std::vector<WkTitelSatz>& wks) {
    if (wks.size() < 2) return QString();
    const bool iso = meet.ctx().standard.StdDatumEuropa;
    const auto datum = [iso](const WkTitelSatz& wk) {
        const QString d = wk.Datum.text();
        return iso ? DateToIsoText(d) : d;
    };
    QString text = datum(wks[1]);
    if (wks.back().Datum.text() != wks[1].Datum.text()) text += QStringLiteral(" - ") + datum(wks.back());
    return text.left(30);
}

bool InfoAngegeben(const QString& wert) { return TrimBlanks(wert) != QStringLiteral("???"); }

namespace {

const QColor kHellgelb(255, 255, 176);

} // namespace

void PrintMeetInfoBlock(Druckkit& k) {
    Meet& meet = k.meet();
    const VeranstaltungTitSatz t = meet.titelSatz();
    const bool englisch = t.AusdruckInEnglisch;
    const auto T = [englisch](const char* deutsch) { return TranslateTerm(QString::fromUtf8(deutsch), englisch); };
    const auto label = [&T](const char* deutsch) { return T(deutsch) + QLatin1Char(':'); };
    Druckflaeche* d = k.PrintHandle();
    const auto schwarzerStift = [&] {
        if (!d) return;
        d->setzeStift(Qt::black, k.PageToDeviceX(3));
        d->setzeFuellung(std::nullopt);
    };
    const auto gelb = [&] {
        if (!d) return;
        d->setzeStift(kHellgelb, d->stiftbreite());
        d->setzeFuellung(kHellgelb);
    };
    // Width of a text in page units, measured in the current font.
    const auto breite = [&](const QString& text) {
        if (!d || k.PrintScaleX <= 0) return 0;
        return int(std::lround(d->textBreite(text) / k.PrintScaleX));
    };

    int y = k.CurrentLineY + 90;
    const int oben = y;
    gelb();
    k.PrintRoundRectangle(80, oben, 2320, oben + 765, 50);
    schwarzerStift();
    k.SetTextAlign(Textausrichtung::Links);

    y += 45;
    k.SetFontBoldOn();
    k.PrintText(130, y, label("Veranstalter"));
    k.PrintText(480, y, t.Veranstalter.text());
    y += 90;
    k.PrintText(130, y, label("Ausrichter"));
    k.PrintText(480, y, t.Ausrichter.text());
    k.SetFontBoldOff();
    y += 45;
    k.PrintText(480, y, t.AusrName.text());
    y += 45;
    k.PrintTextFitted(480, y, 1150, t.AusrStrasse.text());
    y += 45;
    k.PrintTextFitted(480, y, 1150, t.AusrPLZ.text() + QLatin1Char(' ') + t.AusrOrt.text());
    y += 45;
    k.PrintTextFitted(480, y, 1150, t.AusrLand.text());
    int L = y;

    // Right column beside the host's address, from the street's line on.
    y = L - 90;
    if (InfoAngegeben(t.AusrTelefon.text())) {
        k.PrintText(1160, y, label("Telefon"));
        k.PrintText(1480, y, t.AusrTelefon.text());
        y += 45;
    }
    if (InfoAngegeben(t.AusrFax.text())) {
        k.PrintText(1160, y, QStringLiteral("Fax:"));
        k.PrintText(1480, y, t.AusrFax.text());
        y += 45;
    }
    const QString mail = meet.optionenSatz().AusreMail.text();
    if (InfoAngegeben(mail)) {
        k.PrintText(1160, y, QStringLiteral("E-Mail:"));
        if (breite(mail) > 820) {
            // Too long for one line: split before the '@', the venue moves down a line.
            L += 45;
            const int at = mail.indexOf(QLatin1Char('@'));
            const QString vorne = at < 0 ? mail : mail.left(at);
            const QString hinten = at < 0 ? QString() : mail.mid(at);
            if (breite(vorne) > 820) {
                y += 45;
                k.SetTextAlign(Textausrichtung::Rechts);
                k.PrintText(2300, y, mail);
                k.SetTextAlign(Textausrichtung::Links);
            } else {
                k.PrintTextFitted(1480, y, 2300, vorne);
                y += 45;
                k.SetTextAlign(Textausrichtung::Rechts);
                k.PrintText(2300, y, hinten);
                k.SetTextAlign(Textausrichtung::Links);
            }
        } else {
            k.PrintTextFitted(1480, y, 2300, mail);
        }
    }

    y = L + 90;
    k.SetFontBoldOn();
    k.PrintText(130, y, label("Wettkampfstätte"));
    k.PrintText(480, y, t.BadName.text());
    k.SetFontBoldOff();
    y += 45;
    k.PrintTextFitted(480, y, 1150, t.BadStrasse.text());
    y += 45;
    k.PrintTextFitted(480, y, 1150, t.BadPLZ.text() + QLatin1Char(' ') + t.BadOrt.text());
    y += 45;
    k.PrintTextFitted(480, y, 1150, t.BadLand.text());
    L = y;

    y = L - 90;
    if (!t.Freiwasser) {
        k.PrintText(1160, y, label("Bahnlänge"));
        const QString laenge = BahnlaengeText(t.Bahnlaenge);
        if (!laenge.isEmpty()) k.PrintText(1480, y, laenge + T("Meter"));
        y += 45;
        k.PrintText(1160, y, label("Startbahnen"));
        k.PrintNumber(1480, y, t.Bahnen);
        y += 45;
    }
    k.PrintText(1160, y, label("Wasser"));
    k.PrintText(1480, y, QString::number(int(t.Wassertemperatur)) + QStringLiteral(" °C"));
    y += 45;
    if (InfoAngegeben(t.BadTelefon.text())) {
        k.PrintText(1160, y, label("Telefon"));
        k.PrintText(1480, y, t.BadTelefon.text());
    }

    y = std::max(y, L) + 90;
    if (y > 840) {
        // The background was sized for two lines less.
        const int r = int(std::lround((y - 840) / 45.0));
        gelb();
        k.PrintRoundRectangle(80, oben + 720, 2320, oben + (r + 17) * 45, 50);
        schwarzerStift();
    }
    k.SetFontBoldOn();
    k.PrintText(130, y, label("Datum"));
    k.SetFontBoldOff();
    const auto wkDatei = meet.wkTitelDatei();
    k.PrintText(480, y, InfoDatumText(meet, wkDatei.exists() ? wkDatei.readAll() : std::vector<WkTitelSatz>{}));
    const QString erstellt = T("erstellt mit");
    k.PrintText(1600, y, erstellt);
    const int nach = breite(erstellt);
    k.SetPrintColor(QStringLiteral("blau"));
    k.SetFontBoldOn();
    k.PrintText(1600 + nach, y, QStringLiteral("  ZUV-WELLAR"));
    k.SetPrintColor(QStringLiteral("schwarz"));
    k.SetFontBoldOff();

    y += 45;
    k.SetFontBoldOn();
    k.PrintText(130, y, label("Zeitmessung"));
    k.SetFontBoldOff();
    k.PrintText(480, y, ZeitmessungText(t.Zeitnahme, englisch));
    k.PrintText(1600, y, QStringLiteral("Version ") + FormatVersionText(kProgrammVersion).trimmed() +
                             QStringLiteral("  (") + ProgrammDatum(meet) + QLatin1Char(')'));

    y += 90;
    schwarzerStift();
    k.PrintRoundRectangle(80, oben, 2320, y, 50);
    k.CurrentLineY = int16_t(y + 135);
}

} // namespace wellar
