#include "punktetabellen.h"

#include "codepages.h"
#include "paths.h"
#include "punkte.h"
#include "recordfile.h"
#include "satzrueckschrieb.h"
#include "texte.h"

#include <QDir>
#include <QFileInfo>

namespace wellar {

bool PruefeMonotonie(const PunkteTabellenSatz& tabelle) {
    const auto p = [&](int platz) { return int(tabelle.Punkte[size_t(platz - 1)]); };
    int erster = 98;
    for (int platz = 1; platz <= 97; ++platz)
        if (p(platz) != 0) {
            erster = platz;
            break;
        }
    const bool fallend = p(erster) >= p(erster + 1);
    for (int platz = 2; platz <= 100; ++platz) {
        if (p(platz) <= 0 || p(platz - 1) <= 0) continue;
        if (fallend ? p(platz) > p(platz - 1) : p(platz) < p(platz - 1)) return false;
    }
    return true;
}

bool PruefeAltersgrenzen(const std::vector<Pkt_Alter_Satz>& saetze, int satz, int jung, int alt) {
    const auto innen = [](int x, int von, int bis) { return x >= von && x <= bis; };
    for (size_t i = 1; i < saetze.size(); ++i) {
        const Pkt_Alter_Satz& b = saetze[i];
        if (int(b.SatzNr) == satz) continue;
        if (innen(b.Jung, jung, alt) || innen(b.Alt, jung, alt) || innen(jung, b.Jung, b.Alt) || innen(alt, b.Jung, b.Alt))
            return false;
    }
    return true;
}

bool loescheAltersband(const QString& pfad, int satz, const Pkt_Alter_Satz& gelesen) {
    if (satz < 1) return false;
    return entferneGelesenen(RecordFile<Pkt_Alter_Satz>(pfad), satz, gelesen, {WELLAR_FELD(Pkt_Alter_Satz, SatzNr)}, 1,
                             [](Satzaenderung<Pkt_Alter_Satz>& r, qint64 n) { r.feld(&Pkt_Alter_Satz::SatzNr) = int16_t(n); });
}

qint64 findeAltersband(const std::vector<Pkt_Alter_Satz>& saetze, int satz, const Pkt_Alter_Satz& gelesen) {
    return findeGelesenenRaw(RecordFile<Pkt_Alter_Satz>::join(saetze), qint64(sizeof(Pkt_Alter_Satz)), satz,
                             recordBytes(gelesen), {WELLAR_FELD(Pkt_Alter_Satz, SatzNr)}, 1);
}

qint64 schreibeAltersband(const QString& pfad, int satz, const Pkt_Alter_Satz& gelesen, const Pkt_Alter_Satz& neu) {
    if (satz < 1) return -1;
    return schreibeUeberGelesenenAmOrt(RecordFile<Pkt_Alter_Satz>(pfad), satz, gelesen, neu,
                                       {WELLAR_FELD(Pkt_Alter_Satz, SatzNr)}, 1,
                                       [](Satzaenderung<Pkt_Alter_Satz>& r, qint64 n) { r.feld(&Pkt_Alter_Satz::SatzNr) = int16_t(n); });
}

bool kopiereAltersTabelle(const QString& quelle, const QString& ziel, const std::vector<Pkt_Alter_Satz>& gelesen) {
    const std::vector<Pkt_Alter_Satz> neu = leseAltersTabelle(quelle);
    const RecordFile<Pkt_Alter_Satz> datei(ziel);
    bool kopiert = false;
    // Under the lock the band editor of another station writes under too: a band saved
    // there since the user chose the table is never overwritten unseen.
    baueDateiNeu(datei, [&](std::vector<Pkt_Alter_Satz> saetze) -> std::optional<std::vector<Pkt_Alter_Satz>> {
        if (RecordFile<Pkt_Alter_Satz>::join(saetze) != RecordFile<Pkt_Alter_Satz>::join(gelesen)) return std::nullopt;
        if (saetze.size() < neu.size()) saetze.resize(neu.size());
        std::copy(neu.begin(), neu.end(), saetze.begin());
        kopiert = true;
        return saetze;
    });
    return kopiert;
}

std::vector<QStringList> leseTabellentext(const QByteArray& bytes) {
    std::vector<QStringList> zeilen;
    for (const QByteArray& z : dateiZeilen(bytes)) {
        const QString text = fromCp1252(z);
        QStringList felder = text.split(QLatin1Char(';'));
        if (!felder.isEmpty() && felder.last().isEmpty()) felder.removeLast();
        for (QString& f : felder) f = TrimBlanks(f.left(255));
        zeilen.push_back(felder);
    }
    return zeilen;
}

QByteArray schreibeTabellentext(const std::vector<QStringList>& zeilen) {
    QByteArray out;
    for (const QStringList& z : zeilen) {
        bool text = false;
        for (const QString& f : z)
            if (f > QStringLiteral(" ")) text = true;
        if (text)
            for (const QString& f : z) out += toCp1252(f) + ';';
        out += "\r\n";
    }
    return out;
}

QString rekordVerweis(const QString& praefix, const QString& gespeicherterPfad) {
    return (praefix.left(4) + QStringLiteral("    ")).left(4) + gespeicherterPfad;
}

void zerlegeRekordVerweis(const QString& satz, QString& praefix, QString& pfad) {
    if (satz.startsWith(QStringLiteral(":\\"))) {
        praefix = QStringLiteral("1");
        pfad = satz;
        return;
    }
    praefix = TrimBlanks(satz.left(4));
    pfad = satz.mid(4);
}

QString naechsterTabellenname(const QString& ordner, const QString& stamm) {
    const QStringList vorhanden = QDir(ordner).entryList(QDir::Files);
    for (int n = 1; n <= 999; ++n) {
        const QString name = stamm + QLatin1Char('_') + dreistellig(n) + QStringLiteral(".csv");
        if (!vorhanden.contains(name, Qt::CaseInsensitive)) return name;
    }
    return QString();
}

} // namespace wellar
