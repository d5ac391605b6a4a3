#include "importdatei.h"
#include "ordnerarbeit.h"

#include "dateizugriff.h"
#include "hilfen.h"
#include "paths.h"
#include "protokoll.h"

namespace wellar::dovrak {

QByteArray importText(const std::vector<LaufzeitenSatz>& laeufe) {
    QByteArray out = QByteArray(kImportKopf) + "\r\n";
    for (const LaufzeitenSatz& s : laeufe) {
        const int runden = std::min<int>(s.Runden, 60);
        const int bahnen = std::min<int>(s.BahnenBelegt, 10);
        const int proRunde = runden > 0 ? int(int16_t(s.Strecke)) / runden : 0;
        for (int b = 1; b <= bahnen; ++b) {
            const int kennung = int8_t(s.bahn(b).Kennung);
            if (kennung == 0) continue;
            for (int r = 1; r <= runden; ++r) {
                const uint32_t ms = s.bahn(b).runde(r);
                const QString zeile = QStringLiteral("%1;0;%2;%3;%4;0;%5;%6;\"%7\";\"\";0;\"\";\"\";0;\"\";\"\";")
                                          .arg(int(s.Wettkampf))
                                          .arg(int(s.Lauf) - 1)
                                          .arg(proRunde * r)
                                          .arg(b)
                                          .arg(kennung)
                                          .arg(ms)
                                          .arg(MsToTimeText(ms));
                out += zeile.toLatin1() + "\r\n";
            }
        }
    }
    return out;
}

QString importDateiPfad(const QString& meet, int wettkampf) {
    const QString ordner = resolvePath(joinPath(meet, QStringLiteral("IMPORT")));
    return joinPath(ordner, QStringLiteral("WK") + ZeroPad(wettkampf, 3) + QStringLiteral(".txt"));
}

bool WriteImportFile(const QString& meet, int wettkampf, QString* fehler) {
    QString grund;
    try {
        const RecordFile<LaufzeitenSatz> col(joinPath(meet, colDateiName(wettkampf)));
        std::vector<LaufzeitenSatz> laeufe;
        if (col.exists()) laeufe = mitWiederholung([&] { return col.readAll(); });
        const QByteArray text = importText(laeufe);
        // Wellar creates "Import"; any spelling of the folder is the same folder.
        // Never the meet folder itself: a meet deleted meanwhile is not made again.
        const QString ordner = ensureSubfolder(meet, QStringLiteral("IMPORT"));
        if (ordner.isEmpty()) {
            grund = QStringLiteral("Der Ordner IMPORT kann nicht angelegt werden.");
        } else {
            const QString ziel = resolvePath(joinPath(ordner, QStringLiteral("WK") + ZeroPad(wettkampf, 3) + QStringLiteral(".txt")));
            const int gesamt = wiederholZeitMs();
            for (int gewartet = 0;; gewartet += 100) {
                QString e;
                if (writeFileAtomically(ziel, text, &e)) return true;
                grund = e;
                if (gewartet >= gesamt) break;
                warte(100);
            }
        }
    } catch (const MeetIoError& e) {
        grund = e.meldung();
    }
    AddLogLine(QStringLiteral("Importdatei für Wettkampf %1 nicht geschrieben: %2").arg(wettkampf).arg(grund.simplified()),
               ltError);
    if (fehler) *fehler = grund;
    return false;
}

} // namespace wellar::dovrak
