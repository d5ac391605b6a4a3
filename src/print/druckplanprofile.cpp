#include "druckplanprofile.h"
#include "satzvergabe.h"

#include "druckplanung.h"

namespace wellar {

namespace {
constexpr int kMedaillenspiegelAuftrag = 12;
}

int FillMissingMedalProfiles(const Meet& meet) {
    const RecordFile<DruckePlanenSatz> datei = meet.file<DruckePlanenSatz>(kDruckplanungDat);
    if (!datei.exists()) return 0;
    const qint64 n = datei.count();
    int geschrieben = 0;
    for (qint64 satz = 0; satz < n; ++satz) {
        DruckePlanenSatz s = datei.read(satz);
        bool geaendert = false;
        for (int i = 0; i < kEinzelAuftraege; ++i) {
            EinzelAuftragSatz& a = s.EinzelAuftrag[i];
            if (a.Art != kMedaillenspiegelAuftrag || !a.Text1.trimmed().isEmpty()) continue;
            a.Text1.set(kKeinProfilPlan);
            geaendert = true;
        }
        if (!geaendert) continue;
        // Filled in the plan as it is now, under the file's lock.
        aendereSatz(datei, satz, [&](Satzaenderung<DruckePlanenSatz>& jetzt) {
            for (int i = 0; i < kEinzelAuftraege; ++i) {
                EinzelAuftragSatz& a = jetzt.feld(&DruckePlanenSatz::EinzelAuftrag)[i];
                if (a.Art == kMedaillenspiegelAuftrag && a.Text1.trimmed().isEmpty()) a.Text1.set(kKeinProfilPlan);
            }
        });
        ++geschrieben;
    }
    return geschrieben;
}

} // namespace wellar
