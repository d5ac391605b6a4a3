#include "telefonfeld.h"

#include "eingabe.h"
#include "rufnummer.h"
#include "texte.h"
#include "veranstaltungsdaten.h"

#include <QLineEdit>
#include <QTimer>

namespace wellar::meet {

void telefonEintritt(QLineEdit* feld, const QString& land) {
    if (TrimBlanks(feld->text()) != QStringLiteral("???")) return;
    feld->setText(landesVorwahl(land));
    // After the focus event has placed the cursor.
    QTimer::singleShot(0, feld, [feld] { feld->end(false); });
}

bool telefonAustritt(QLineEdit* feld, const QString& land) {
    const QString vorwahl = landesVorwahl(land);
    const QString t = internationaleRufnummer(feld->text(), vorwahl);
    if (t.isEmpty() || t == vorwahl) {
        feld->setText(QStringLiteral("???"));
        return false;
    }
    if (t == QStringLiteral("???")) return false;
    if (t != TrimBlanks(feld->text())) feld->setText(t);
    if (!TelefonInternational(feld->text())) return false;
    QTimer::singleShot(0, feld, [feld] { feld->setFocus(); });
    return true;
}

bool TelefonInternational(const QString& text) { return CheckInternationalPhone(text); }

} // namespace wellar::meet
