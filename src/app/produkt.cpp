#include "produkt.h"

namespace wellar::produkt {

QString versionsNummerText(int nummer) {
    QString s = QString::number(nummer).left(20);
    if (s.size() < 5) s.insert(1, QLatin1Char('0'));
    if (s.size() < 6) s.prepend(QLatin1Char('0'));
    s.insert(2, QLatin1Char('.'));
    s.insert(5, QLatin1Char('.'));
    if (s.size() > 3 && s[3] == QLatin1Char('0')) {
        s.remove(3, 1);
        s.append(QLatin1Char(' '));
    }
    if (!s.isEmpty() && s[0] == QLatin1Char('0')) {
        s.remove(0, 1);
        s.append(QLatin1Char(' '));
    }
    return s;
}

QString versionsText() { return QStringLiteral("Version ") + versionsNummerText(kProgrammVersion).trimmed(); }

QString produktName() { return QStringLiteral("ZUV-Wellar für Linux"); }

QString rechteHinweis() {
    return QStringLiteral("© Wellar-Entwicklergemeinschaft\nAlle Rechte vorbehalten");
}

QString herstellerAnschrift() {
    return QStringLiteral("Wellar-Entwicklergemeinschaft\nSchwimmbadstraße 1\n00000 Musterstadt\n"
                          "Telefon: 0000 000000\nTelefax: 0000 000001");
}

QString herstellerEMail() { return QStringLiteral("info@wellar.example"); }

QString webAdresse() { return QStringLiteral("https://wellar.example/"); }

QString dankListe() {
    return QStringLiteral("den Kampfrichterinnen und Kampfrichtern,\n"
                          "den Protokollführerinnen und Protokollführern\n"
                          "und allen Vereinen, die mit Hinweisen und Fehlerberichten\n"
                          "zur Entwicklung beigetragen haben.");
}

QString updateAdresse() { return QStringLiteral("https://update.example.org/wellar/"); }

} // namespace wellar::produkt
