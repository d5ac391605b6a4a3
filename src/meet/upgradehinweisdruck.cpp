#include "upgradehinweisdruck.h"

#include "hinweis.h"
#include "print/druckauftrag.h"

namespace wellar::meet {

namespace {

void warnung(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false); }

} // namespace

void UpgradeHinweisDruck::PrintUpgradeNote(const QString& ordner, const QString& zeile) {
    Druckkit& kit = druck_.kit();
    if (!UpdateMeldungen) {
        warnung(QStringLiteral("Bitte beachten Sie die\nnun auszudruckenden Hinweise !"));
        if (druckerEinrichten) druckerEinrichten();
        druck_.Jobtitel = QStringLiteral("Update-Meldungen");
        if (!druck_.BeginPrintJob(false)) {
            // The conversion goes on; the next note asks again.
            warnung(Druckauftraege::kAbgebrochen);
            return;
        }
        UpdateMeldungen = true;
        kit.ResetPrintFont();
        kit.CurrentLineY = 120;
    }
    if (kit.CurrentLineY > 2900) {
        if (kit.PrintHandle()) kit.PrintHandle()->neueSeite();
        kit.CurrentLineY = 120;
    }
    kit.PrintText(150, kit.CurrentLineY,
                  QStringLiteral("Bitte kontrollieren Sie bei der Veranstaltung im Ordner \"") + ordner + QLatin1Char('"'));
    kit.PrintText(150, kit.CurrentLineY + 45, zeile);
    kit.CurrentLineY = int16_t(kit.CurrentLineY + 135);
}

void UpgradeHinweisDruck::beenden() {
    if (!UpdateMeldungen) return;
    druck_.EndPrintJob();
    UpdateMeldungen = false;
}

} // namespace wellar::meet
