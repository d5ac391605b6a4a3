// Event headings and special texts of the print kit.
#include "druckkit.h"

#include "begriffe.h"
#include "hinweis.h"
#include "paths.h"
#include "sondertexte.h"

namespace wellar {

QString Druckkit::term(const QString& deutsch) const { return TranslateTerm(deutsch, titel_.AusdruckInEnglisch); }

QString Druckkit::GetEventNumberText(int wk) const {
    if (wk < 0 || size_t(wk) >= wkNummern_.size()) return QStringLiteral("????");
    return wkNummern_[size_t(wk)];
}

QString Druckkit::eventTitle(const WkTitelSatz& wk) const {
    return BuildEventTitle(wk.Name.text(), wk.Bestenliste, wk.Ausuebung, wk.WkNr, true, titelangaben(titel_), runden_);
}

namespace {

QString geschlechtText(char g, const std::function<QString(const QString&)>& term) {
    switch (g) {
    case 'M': return QStringLiteral("( ") + term(QStringLiteral("männlich"));
    case 'W': return QStringLiteral("( ") + term(QStringLiteral("weiblich"));
    case 'X': return QStringLiteral("( ") + term(QStringLiteral("mixed"));
    default: return {};
    }
}

} // namespace

void Druckkit::PrintEventHeading(int y) {
    const WkTitelSatz& wk = meet_->puffer().wk;
    auto t = [this](const QString& s) { return term(s); };
    HeadingLineY = int16_t(y);
    SetPrintColor(QStringLiteral("blau"));
    SetFontSizeLarge();
    SetFontBoldOn();
    PrintText(100, y, term(QStringLiteral("Wettkampf")) + QStringLiteral(" ") + GetEventNumberText(meet_->aktuellerWk()));
    SetFontSizeNormal();
    SetFontBoldOff();
    SetFontHeight(50);
    PrintTextFitted(800, y + 25, 1700, eventTitle(wk));
    const QString g = geschlechtText(wk.Geschlecht, t);
    if (!g.isEmpty()) PrintText(1750, y + 25, g + QStringLiteral(","));

    const QString alt = wk.AeltesterJg.text();
    const QString jung = wk.JuengsterJg.text();
    const bool altOffen = alt == QStringLiteral("u.ä.");
    const bool jungOffen = jung == QStringLiteral("u.j.");
    QString jahre;
    if (altOffen && jungOffen) jahre = term(QStringLiteral("alle Jahrgänge")) + QStringLiteral(" )");
    else if (altOffen) jahre = jung + QStringLiteral(" ") + term(QStringLiteral("u.ä.")) + QStringLiteral(" )");
    else if (jungOffen) jahre = alt + QStringLiteral(" ") + term(QStringLiteral("u.j.")) + QStringLiteral(" )");
    else jahre = alt + QStringLiteral(" - ") + jung + QStringLiteral(" )");
    SetTextAlign(Textausrichtung::Rechts);
    PrintText(2300, y + 25, jahre);
    SetTextAlign(Textausrichtung::Links);
    PrintLine(100, y + 80, 2300, y + 80);
    SetPrintColor(QStringLiteral("schwarz"));
    SetFontHeight(45);
}

void Druckkit::PrintEventHeadingContinued(int y) {
    const WkTitelSatz& wk = meet_->puffer().wk;
    auto t = [this](const QString& s) { return term(s); };
    SetPrintColor(QStringLiteral("blau"));
    SetFontHeight(50);
    SetFontBoldOn();
    PrintText(100, y + 25, term(QStringLiteral("noch Wettkampf")) + QStringLiteral(" ") + GetEventNumberText(meet_->aktuellerWk()));
    SetFontBoldOff();
    PrintTextFitted(800, y + 25, 1700, eventTitle(wk));
    const QString g = geschlechtText(wk.Geschlecht, t);
    if (!g.isEmpty()) PrintText(1750, y + 25, g + QStringLiteral(" )"));
    PrintLine(100, y + 80, 2300, y + 80);
    SetPrintColor(QStringLiteral("schwarz"));
    SetFontHeight(45);
}

void Druckkit::NewPageForSpecialText(char position) {
    const bool ueberschriftMit = position != 'N' && HeadingLineY > 0;
    if (ueberschriftMit) BlankPageFromHeading();
    StartNewPage();
    CurrentLineY = 120;
    if (ueberschriftMit) {
        PrintEventHeading(CurrentLineY);
        HeadingLineY = 0;
        CurrentLineY = int16_t(CurrentLineY + 120);
    }
}

void Druckkit::sondertextKasten(int oben, int unten) {
    if (!flaeche_) return;
    flaeche_->setzeStift(flaeche_->stiftfarbe(), PageToDeviceX(3));
    flaeche_->setzeFuellung(QColor(176, 255, 255));
    PrintRoundRectangle(150, oben, 2250, unten, 50);
    flaeche_->setzeFuellung(std::nullopt);
}

void Druckkit::PrintSpecialText(char liste, char position, int wk, int& nummer, bool drucken) {
    nummer = 0;
    const auto zeilen = LiesSondertext(*meet_, liste, position, wk);
    if (!zeilen) return;
    int L = int(zeilen->size()) + 2;
    if (!zeilen->empty() && zeilen->front().zahl) {
        --L;
        nummer = zeilen->front().wert;
    }
    if (!drucken) return;

    const int grenze = AdjustBottomY(3000);
    if (CurrentLineY + 45 * L > grenze) {
        if (CurrentLineY > grenze - 180 || L < 10) {
            NewPageForSpecialText(position);
        } else {
            const QString frage = QStringLiteral("Seitenwechsel vor dem Sondertext\n\nWK") + dreistellig(wk) +
                                  (position == 'N' ? QStringLiteral("  (Ende)    ") : QStringLiteral("  (Anfang)  "));
            if (ZeigeMeldung(frage, 2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa) NewPageForSpecialText(position);
        }
    }

    const int kastenOben = CurrentLineY;
    CurrentLineY = int16_t(CurrentLineY + 45);
    if (CurrentLineY + 45 * (L - 2) <= grenze) {
        sondertextKasten(kastenOben, CurrentLineY + 45 * (L - 1));
        for (const Sondertextzeile& z : *zeilen) {
            if (z.zahl) continue;
            PrintTabbedText(200, CurrentLineY, z.text);
            CurrentLineY = int16_t(CurrentLineY + 45);
        }
    } else {
        // The text runs over pages, each part in its own box.
        sondertextKasten(kastenOben, AdjustBottomY(3075));
        for (size_t i = 0; i < zeilen->size(); ++i) {
            const Sondertextzeile& z = (*zeilen)[i];
            if (z.zahl) continue;
            PrintTabbedText(200, CurrentLineY, z.text);
            CurrentLineY = int16_t(CurrentLineY + 45);
            if (CurrentLineY > grenze) {
                StartNewPage();
                CurrentLineY = 120;
                sondertextKasten(120, 120 + 45 * (L - 1 - int(i)));
                CurrentLineY = int16_t(CurrentLineY + 45);
            }
        }
    }
    CurrentLineY = int16_t(CurrentLineY + 45);
    if (flaeche_) flaeche_->setzeFuellung(QColor(Qt::white));
    CurrentLineY = int16_t(CurrentLineY + 90);
}

} // namespace wellar
