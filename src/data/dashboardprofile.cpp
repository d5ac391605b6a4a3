#include "dashboardprofile.h"
#include "tuerrecht.h"

#include "hinweis.h"
#include "meet.h"
#include "satzvergabe.h"

namespace wellar {

QString speedButtonIniPfad(const QString& dataFolder) {
    return resolvePath(joinPath(dataFolder, QStringLiteral("SpeedButton.ini")));
}

void EnsureStandardDashboardProfile(const QString& dataFolder) {
    const RecordFile<SpeedInitSatz> datei(speedButtonIniPfad(dataFolder));
    datei.createIfMissing();
    SpeedInitSatz standard;
    standard.Profilname.setPadded(kStandardProfil);
    for (Bool8& b : standard.SpeedButton) b = true;
    // Looked for and appended in one step: stations starting together add it once.
    belegeSatz(
        datei,
        [](const std::vector<SpeedInitSatz>& alle) {
            for (const SpeedInitSatz& s : alle)
                if (s.Profilname.trimmed() == kStandardProfil) return qint64(-1);
            return qint64(alle.size());
        },
        [&](qint64) { return standard; });
}

QStringList dashboardProfile(const QString& dataFolder) {
    QStringList namen;
    const RecordFile<SpeedInitSatz> datei(speedButtonIniPfad(dataFolder));
    if (!datei.exists()) return namen;
    for (const SpeedInitSatz& s : datei.readAll()) namen << s.Profilname.trimmed();
    return namen;
}

bool CheckMeetDashboardProfile(const QString& dataFolder, const RecordFile<VeranstaltungOptSatz>& opt) {
    EnsureStandardDashboardProfile(dataFolder);
    VeranstaltungOptSatz o = opt.read(0);
    const QString profil = o.SpeedMenuProfil.trimmed();
    if (dashboardProfile(dataFolder).contains(profil)) return false;
    ZeigeMeldung(QStringLiteral("Das Anzeige-Profil\n\"") + profil +
                     QStringLiteral("\"\nwurde nicht gefunden\n\nund auf   \"Standard\"   geändert."),
                 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
    // Only the profile field, on the options as they are now under the file's lock.
    const QStringList profile = dashboardProfile(dataFolder);
    aendereSatz(opt, 0, [&](Satzaenderung<VeranstaltungOptSatz>& s) {
        if (!profile.contains(s.jetzt().SpeedMenuProfil.trimmed()))
            s.feld(&VeranstaltungOptSatz::SpeedMenuProfil).setPadded(kStandardProfil);
    });
    return true;
}

void CheckMeetDashboardProfile(Meet& meet) {
    if (!meet.isOpen()) {
        EnsureStandardDashboardProfile(meet.ctx());
        return;
    }
    if (CheckMeetDashboardProfile(meet.ctx().dataFolder, meet.optDatei())) meet.optionen() = meet.optionenSatz();
}

} // namespace wellar
