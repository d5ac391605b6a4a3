#include "mannschaftsnummer.h"

#include "eintraege.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"

namespace wellar::teams {

namespace {

QString ohneLeerzeichen(QString s) { return s.remove(QLatin1Char(' ')); }

QString ohneNummer(QString s, int nummer) { return s.remove(QStringLiteral(" (%1)").arg(nummer)); }

// The name with " (n)" as stored in a field of `laenge` characters: the base name is
// shortened so that the number always fits whole. Cutting the number instead gave a
// long name the exact name of the club it was made from ("Schwimmverein Hameln"), or
// an unreadable "(" at its end.
QString mitNummer(const QString& name, int nummer, int laenge) {
    if (nummer <= 0) return name.trimmed().left(laenge);
    const QString zusatz = QStringLiteral(" (%1)").arg(nummer);
    return name.trimmed().left(laenge - int(zusatz.size())).trimmed() + zusatz;
}

} // namespace

Mannschaftsverein findeMannschaftsverein(const Meet& meet, const QString& vereinText) {
    Mannschaftsverein m;
    const auto alle = meet.vereineDatei().readAll();
    for (size_t v = 1; v < alle.size(); ++v) {
        if (alle[v].Archiv.text().startsWith(QStringLiteral("........"))) continue;
        if ((alle[v].Bezeichnung.text() + alle[v].SGSchluessel.text()).left(24) == vereinText) {
            m.verein = int(v);
            break;
        }
    }
    if (m.verein < 0) return m;
    const Vereinssatz& v = alle[size_t(m.verein)];
    const QString name = v.Bezeichnung.text();
    m.bezeichnung = name;
    m.rumpf = name;
    m.sg = v.SGSchluessel.text();
    const qsizetype klammer = name.indexOf(QStringLiteral(" ("));
    if (klammer >= 0) {
        m.rumpf = name.left(klammer + 1).trimmed();
        // The number stands behind the last " (".
        QString rest = name.mid(name.lastIndexOf(QStringLiteral(" (")) + 2);
        const qsizetype zu = rest.indexOf(QLatin1Char(')'));
        if (zu >= 0) rest = rest.left(zu);
        bool ok = false;
        const int n = rest.trimmed().toInt(&ok);
        if (ok && n > 0) m.nummer = n;
    }
    return m;
}

QString neuerVereinsname(const Mannschaftsverein& v, int nummer) {
    // The name exactly as WriteTeamClub stores it, so the duplicate check sees it.
    return (mitNummer(v.rumpf, nummer, 20) + v.sg).left(30);
}

bool aenderungMoeglich(const Mannschaftsverein& v, int nummer, const QStringList& vereinsliste) {
    if (v.verein < 0 || nummer == v.nummer) return false;
    const QString neu = ohneLeerzeichen(neuerVereinsname(v, nummer));
    for (const QString& item : vereinsliste)
        if (ohneLeerzeichen(item.left(30)) == neu) return false;
    return true;
}

QString WriteTeamClub(Meet& meet, const Mannschaftsverein& v, int nummer, bool anlegen) {
    const auto datei = meet.vereineDatei();
    // The club's names as they are now with the number put in (or taken out); every
    // other field as it is now.
    const auto benenne = [&](auto& bezeichnung, auto& langname) {
        QString bez = bezeichnung.text(), lang = langname.text();
        if (v.nummer > 0) {
            bez = ohneNummer(bez, v.nummer).left(20);
            lang = ohneNummer(lang, v.nummer).left(50);
        }
        bez = bez.trimmed();
        lang = lang.trimmed();
        bez = mitNummer(bez, nummer, 20);
        if (nummer > 0) lang = mitNummer(lang, nummer, 50);
        bezeichnung.set(bez);
        langname.set(lang);
    };
    if (anlegen) {
        Vereinssatz s = datei.read(v.verein);
        benenne(s.Bezeichnung, s.Langname);
        // The number it really gets: a club another workstation appended keeps its record.
        const qint64 nr = haengeSatzAn(datei, [&](qint64 satz) {
            s.SatzNr = uint16_t(satz);
            return s;
        });
        GetClubRelayNameRecord(meet, int(nr));
        return s.Bezeichnung.text() + s.SGSchluessel.text();
    }
    // Renamed in place under the file's lock, only while the record is still the club
    // the dialog found: renamed, deleted or replaced by another station meanwhile, it
    // keeps what that station saved and the user is told.
    QString text;
    bool anderer = false;
    aendereSatz(datei, v.verein, [&](Satzaenderung<Vereinssatz>& s) {
        if (s.jetzt().Bezeichnung.text() != v.bezeichnung || s.jetzt().SGSchluessel.text() != v.sg) {
            anderer = true;
            return;
        }
        benenne(s.feld(&Vereinssatz::Bezeichnung), s.feld(&Vereinssatz::Langname));
        text = s.jetzt().Bezeichnung.text() + s.jetzt().SGSchluessel.text();
    });
    if (anderer)
        throw MeetIoError(datei.path(), textSatzInzwischenGeaendert(QStringLiteral("Nicht umbenannt: ") +
                                                                    TrimBlanks(v.bezeichnung + u' ' + v.sg)));
    return text;
}

} // namespace wellar::teams
