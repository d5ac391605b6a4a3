#include "sprecherbefehle.h"

#include "people/tclientpasswort.h"

#include "hinweis.h"

#include <QLabel>
#include <QLineEdit>

namespace wellar {

std::optional<QString> FrageInfoDeskPasswort(QWidget* parent) {
    TClientPasswort p(parent);
    p.Scalieren();
    QFont f = p.font();
    f.setPointSize(8);
    p.setFont(f);
    p.Password->setMaxLength(20);
    const auto frage = [&p](const QString& ueberschrift) -> std::optional<QString> {
        p.EingabeUeberschrift->setText(ueberschrift);
        // Fewer than eight characters: the same question with an empty field.
        for (;;) {
            p.Password->clear();
            if (p.exec() != QDialog::Accepted) return std::nullopt;
            const QString t = p.Password->text();
            if (t.size() >= 8) return t;
        }
    };
    const std::optional<QString> erstes = frage(QStringLiteral("Passwort für das Beenden (mind. 8 Stellen):"));
    if (!erstes) return std::nullopt;
    const std::optional<QString> zweites = frage(QStringLiteral("Passwort zur Sicherheit erneut eingeben:"));
    if (!zweites) return std::nullopt;
    if (*zweites != *erstes) {
        ZeigeMeldung(QStringLiteral("Passwort wurde nicht korrekt wiederholt !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return std::nullopt;
    }
    return erstes;
}

} // namespace wellar
