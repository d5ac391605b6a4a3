#include "arbeitskopien.h"

#include "meet.h"
#include "satzzugriff.h"
#include "texte.h"
#include "verbandscode.h"

namespace wellar {

QString verbandAusserDsv() { return kDeutschlandAusserDSV; }

int Arbeitskopien::HoleVereinAusserDSV(int verein) {
    const auto it = ausserDsv.find(verein);
    if (it != ausserDsv.end()) return it->second;
    Vereinssatz kopie = vereine.at(size_t(verein));
    kopie.Verband.set(verbandAusserDsv());
    kopie.Kennzahl.set(QStringLiteral("0000"));
    const int nr = int(vereine.size());
    kopie.SatzNr = uint16_t(nr);
    vereine.push_back(kopie);
    ausserDsv[verein] = nr;
    return nr;
}

namespace {

bool ganzeZahlUngleichNull(const QString& t) {
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    return ok && v != 0;
}

} // namespace

Arbeitskopien LegeArbeitskopienAn(const Meet& meet, int lenexId) {
    Arbeitskopien k;
    k.vereine = meet.vereineDatei().readAll();
    k.namen = meet.namenDatei().readAll();
    const VeranstaltungTitSatz titel = meet.titelSatz();
    if (!titel.DBSVeranstaltung || lenexId < 0) return k;

    const auto namen2Datei = meet.namen2Datei();
    const std::vector<Namen2Satz> namen2 = namen2Datei.exists() ? namen2Datei.readAll() : std::vector<Namen2Satz>{};
    for (size_t p = 1; p < k.namen.size(); ++p) {
        Namensatz& n = k.namen[p];
        const int verein = n.Verein;
        if (verein <= 0) continue;
        // A club beyond Vereine.Dat throws, naming it.
        if (!satzAus(k.vereine, verein, meet.vereineDatei().path()).Verband.text().contains(QLatin1Char('['))) continue;
        const Namen2Satz n2 = p < namen2.size() ? namen2[p] : Namen2Satz{};
        QString dbs = n2.WkPassDBS.trimmed(), ipc = n2.WkPassIPC.trimmed();
        if (dbs.isEmpty()) dbs = QStringLiteral("000000");
        if (ipc.isEmpty()) ipc = QStringLiteral("000000");
        if (lenexId == 0) {
            if (!ganzeZahlUngleichNull(n.WkPass.trimmed()) && (ganzeZahlUngleichNull(dbs) || ganzeZahlUngleichNull(ipc)))
                n.Verein = uint16_t(k.HoleVereinAusserDSV(verein));
        } else if (lenexId == 1) {
            n.WkPass.set(dbs.left(25));
        } else if (lenexId == 2) {
            n.WkPass.set(ipc.left(25));
        }
    }
    return k;
}

} // namespace wellar
