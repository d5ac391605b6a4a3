#include "speedbuttons.h"

#include "context.h"
#include "hinweis.h"
#include "meet.h"

#include <QFileInfo>

namespace wellar {

std::optional<std::array<bool, 50>> dashboardProfil(const Meet& meet) {
    const QString profil = meet.optionenSatz().SpeedMenuProfil.trimmed();
    const auto profile = RecordFile<SpeedInitSatz>(speedButtonIniPfad(meet.ctx())).readAll();
    if (profile.empty()) return std::nullopt;
    const SpeedInitSatz* gewaehlt = &profile.back();
    for (const SpeedInitSatz& s : profile) {
        if (s.Profilname.trimmed() == profil) {
            gewaehlt = &s;
            break;
        }
    }
    std::array<bool, 50> flags{};
    for (int i = 0; i < 50; ++i) flags[size_t(i)] = gewaehlt->SpeedButton[size_t(i)];
    return flags;
}

} // namespace wellar
