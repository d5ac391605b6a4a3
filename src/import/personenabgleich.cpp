#include "personenabgleich.h"

#include "hinweis.h"
#include "personen.h"
#include "texte.h"
#include "satzvergabe.h"

namespace wellar {

namespace {

QString archivSchluessel(const QString& familie, const QString& vorname, const QString& jahr, const QString& g) {
    return familie + QChar(0x1f) + vorname + QChar(0x1f) + jahr + QChar(0x1f) + g;
}

} // namespace

PersonenAbgleich::PersonenAbgleich(Meet& meet) : meet_(meet) {
    const auto alle = meet_.namenDatei().readAll();
    for (size_t i = 0; i < alle.size(); ++i) {
        const QString k = schluessel(alle[i]);
        if (!namen_.contains(k)) namen_.insert(k, alle[i].SatzNr);
    }
}

QString PersonenAbgleich::schluessel(const Namensatz& n) {
    return QString::number(n.Verein) + QChar(0x1f) + n.Familienname.text() + QChar(0x1f) + n.Namenzusatz.text() +
           QChar(0x1f) + n.Vorname.text() + QChar(0x1f) + n.Jahrgang.text() + QChar(0x1f) + n.Geschlecht.toQChar();
}

int PersonenAbgleich::archivNummer(const Namensatz& such) {
    const int club = such.Verein;
    if (!archive_.contains(club)) {
        QHash<QString, int> index;
        const qint64 anzahlVereine = meet_.vereineDatei().exists() ? meet_.vereineDatei().count() : 0;
        if (club < anzahlVereine) {
            const QString pfad = clubArchivePath(meet_.ctx(), meet_.vereineDatei().read(club));
            // A club without an archive file has no archive numbers to give.
            if (!pfad.isEmpty()) {
                RecordFile<Namenarchivsatz> archiv(pfad);
                if (archiv.exists()) {
                    for (const Namenarchivsatz& a : archiv.readAll()) {
                        const QString k = archivSchluessel(a.Familienname.text(), a.Vorname.text(), a.Jahrgang.text(),
                                                           QString(a.Geschlecht.toQChar()));
                        if (!index.contains(k)) index.insert(k, a.SatzNr);
                    }
                }
            }
        }
        archive_.insert(club, index);
    }
    const QString k = archivSchluessel(such.Familienname.text(), such.Vorname.text(), such.Jahrgang.text(),
                                       QString(such.Geschlecht.toQChar()));
    return archive_.value(club).value(k, -1);
}

PersonenAbgleich::Ergebnis PersonenAbgleich::suche(Namensatz& such, bool dmsj, bool staffelkorrektur) {
    Ergebnis e;
    int gefunden = namen_.value(schluessel(such), -1);
    if (gefunden < 0 && dmsj && such.Familienname.text().contains(u'(')) {
        const QString f = such.Familienname.text();
        such.Familienname = TrimBlanks(f.left(f.indexOf(u'('))).left(25);
        gefunden = namen_.value(schluessel(such), -1);
        // A new team keeps its full name: two teams of one class must not become one.
        if (gefunden < 0) such.Familienname = f;
    }
    if (gefunden >= 0) {
        e.satzNr = gefunden;
    } else if (NeuePersonMoeglich(meet_)) {
        const int archivNr = archivNummer(such);
        if (archivNr >= 0) such.ArchivNr = uint16_t(archivNr);
        for (int i = 0; i < 5; ++i) such.RangCup[i] = false;
        such.Abmeldung = false;
        such.keinePunkte = false;
        for (int i = 0; i < 17; ++i) such.Handicap[i] = 0;
        such.Freifeld = QStringLiteral(".....");
        // The record that is free when it is written: a relay placeholder or a person
        // another workstation appended since the run began keeps its record.
        const qint64 nr = haengeSatzAn(meet_.namenDatei(), [&](qint64 n) {
            such.SatzNr = uint16_t(n);
            return such;
        });
        namen_.insert(schluessel(such), int(nr));
        e.satzNr = int(nr);
    }
    such.SatzNr = uint16_t(e.satzNr);
    e.ignorieren = e.satzNr == 0 && !staffelkorrektur;
    if (e.ignorieren)
        ZeigeMeldung(QStringLiteral("Die Meldungen von\n") + such.Vorname.text() + QLatin1Char(' ') +
                         such.Familienname.text() + QStringLiteral("\nwerden   n i c h t   eingearbeitet."),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
    return e;
}

} // namespace wellar
