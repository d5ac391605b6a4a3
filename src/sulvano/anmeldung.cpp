#include "anmeldung.h"

#include "meetleser.h"
#include "paths.h"

#include <QFileInfo>

namespace wellar::sulvano {

bool LiveSitzung::verbinde(livedb::Verbindung& v) const {
    return v.verbinde(adresse, einstellungen.username, einstellungen.password, einstellungen.db);
}

bool anmelden(const SulvanoEinstellungen& e, SulvanoDialoge& dialoge, LiveSitzung* sitzung) {
    using namespace livedb;
    const QString meet = normalisiereMeetOrdner(e.veranstpfad);
    if (meet.isEmpty() || !QFileInfo(resolvePath(joinPath(meet, QStringLiteral("wktitel.dat")))).isFile()) {
        dialoge.fehler(QStringLiteral("Der eingegebene Pfad enthält keine ZUV Veranstaltung!"));
        return false;
    }
    if (!praefixGueltig(e.prefix)) {
        dialoge.fehler(QStringLiteral("Das Präfix darf nur Buchstaben, Ziffern und '_' enthalten "
                                      "(höchstens 39 Zeichen)!"));
        return false;
    }
    const auto adresse = serverAdresse(e.server);
    if (!adresse || adresse->host.isEmpty()) {
        dialoge.fehler(QStringLiteral("Die Angabe \"Server\" ist ungültig!\n\n"
                                      "Erwartet wird ein Rechnername oder Rechnername:Port."));
        return false;
    }

    Verbindung v;
    if (!v.verbinde(*adresse, e.username, e.password)) {
        dialoge.fehler(QStringLiteral("Verbindung zur Datenbank kann nicht aufgebaut werden!\n\n(") +
                       v.letzterFehler() + QLatin1Char(')'));
        return false;
    }
    const auto variante = varianteFuerVersion(v.serverVersion());
    if (!variante) {
        dialoge.fehler(versionNichtUnterstuetzt(v.serverVersion()));
        return false;
    }

    const QString praefix = tabellenPraefix(e.prefix);
    bool vorhanden = false;
    if (!v.datenbankVorhanden(e.db, &vorhanden)) {
        dialoge.fehler(QStringLiteral("Tabellen konnte nicht angelegt werden!\n\n(") + v.letzterFehler() +
                       QLatin1Char(')'));
        return false;
    }
    if (vorhanden) {
        QSet<QString> tabellen;
        bool ok = v.waehleDatenbank(e.db) && v.tabellenDerDatenbank(e.db, &tabellen);
        int gefunden = 0;
        for (const QString& name : tabellenNamen())
            if (tabellen.contains(praefix + name)) ++gefunden;
        if (!ok || gefunden < tabellenNamen().size()) {
            if (!dialoge.frage(QStringLiteral("Es sind nicht alle notwendigen Tabellen in der Datenbank vorhanden! "
                                              "Sollen die fehlenden Tabellen angelegt werden?")))
                return false;
            ok = ok && v.legeTabellenAn(praefix, *variante);
            if (!ok) {
                dialoge.fehler(QStringLiteral("Tabellen konnte nicht angelegt werden!\n\n(") + v.letzterFehler() +
                               QLatin1Char(')'));
                return false;
            }
            dialoge.information(QStringLiteral("Tabellen erfolgreich angelegt!"));
        }
    } else {
        if (!datenbankNameGueltig(e.db)) {
            dialoge.fehler(QStringLiteral("Die angegebene Datenbank existiert nicht und kann unter diesem Namen "
                                          "nicht angelegt werden!\n\nErlaubt sind 1 bis 64 Buchstaben, Ziffern "
                                          "und '_'."));
            return false;
        }
        if (!dialoge.frage(QStringLiteral("Die angegebene Datenbank existiert nicht! Soll diese jetzt angelegt werden?")))
            return false;
        const bool ok = v.legeDatenbankAn(e.db) && v.waehleDatenbank(e.db) && v.legeTabellenAn(praefix, *variante);
        if (!ok) {
            dialoge.fehler(QStringLiteral("Datenbank konnte nicht angelegt werden!\n\n(") + v.letzterFehler() +
                           QLatin1Char(')'));
            return false;
        }
        dialoge.information(QStringLiteral("Datenbank erfolgreich angelegt!"));
    }
    v.schliesse();

    sitzung->einstellungen = e;
    sitzung->einstellungen.veranstpfad = meet;
    sitzung->meetFolder = meet;
    sitzung->adresse = *adresse;
    sitzung->variante = *variante;
    return true;
}

} // namespace wellar::sulvano
