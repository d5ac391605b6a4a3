#include "geschlechtjahrgang.h"
#include "satzvergabe.h"

#include "hinweis.h"
#include "recordfile.h"
#include "satzzugriff.h"
#include "opening/staffelpruefungen.h"

namespace wellar {

namespace {

void ReportEntryMismatch(const QString& art, const WkTitelSatz& wk, const Namensatz& p, const Satzliste<Vereinssatz>& vereine) {
    // A club beyond Vereine.Dat is the file's error, never a report without its club.
    const Vereinssatz& v = vereine.satz(p.Verein);
    QString verein = v.Bezeichnung.trimmed();
    if (!v.SGSchluessel.trimmed().isEmpty()) verein += QStringLiteral(" (") + v.SGSchluessel.trimmed() + QLatin1Char(')');
    ZeigeMeldung(art + QStringLiteral(":\n\nWK ") + wk.WkNrAlpha.text() + QLatin1Char('\n') + p.Familienname.trimmed() +
                     QStringLiteral(", ") + p.Vorname.trimmed() + QLatin1Char('\n') + verein,
                 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
}

} // namespace

int CheckEntryGenderAndYear(Meet& meet) {
    const std::vector<WkTitelSatz> titel = meet.wkTitelDatei().readAll();
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    int berichte = 0;
    for (size_t e = 1; e < titel.size(); ++e) {
        const WkTitelSatz& wk = titel[e];
        if (wk.Staffelteilnehmer != 0) continue;
        const QString aeltester = wk.AeltesterJg.text() == QStringLiteral("u.ä.") ? QStringLiteral("1900") : wk.AeltesterJg.text();
        const QString juengster = wk.JuengsterJg.text() == QStringLiteral("u.j.") ? QStringLiteral("2100") : wk.JuengsterJg.text();
        const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, int(e));
        if (!datei.exists()) continue;
        const std::vector<Meldesatz> meldungen = datei.readAll();
        for (size_t i = 1; i < meldungen.size(); ++i) {
            const Meldesatz& m = meldungen[i];
            if (m.Name == 0) continue;
            if (m.SatzNr != i) {
                aendereSatz(datei, qint64(i), [&](Satzaenderung<Meldesatz>& neu) { neu.feld(&Meldesatz::SatzNr) = uint16_t(i); });
            }
            const Namensatz& p = satzAus(namen, m.Name, meet.namenDatei().path());
            if (char(wk.Geschlecht) != 'X' && char(wk.Geschlecht) != char(p.Geschlecht)) {
                ReportEntryMismatch(QStringLiteral("Geschlecht-Fehler"), wk, p, vereine);
                ++berichte;
            }
            const QString jahrgang = p.Jahrgang.text();
            if (jahrgang < aeltester || jahrgang > juengster) {
                ReportEntryMismatch(QStringLiteral("Jahrgangs-Fehler"), wk, p, vereine);
                ++berichte;
            }
        }
    }
    CheckRelayEntryKinds(meet);
    return berichte;
}

} // namespace wellar
