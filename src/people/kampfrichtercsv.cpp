#include "kampfrichtercsv.h"

#include "archivverwaltung.h"
#include "context.h"
#include "paths.h"
#include "recordfile.h"
#include "satzvergabe.h"
#include "tbestimmefamilienname.h"
#include "texte.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>
#include <limits>

namespace wellar {

namespace {

bool gleichFrei(const Kampfrichtersatz& s, const Kampfrichtersatz& vorlage) {
    return s.Name.text() == vorlage.Name.text() && s.Verein == vorlage.Verein;
}

QString ohneDoppelteLeerzeichen(QString s) {
    while (s.contains(QStringLiteral("  "))) s.replace(QStringLiteral("  "), QStringLiteral(" "));
    return s;
}

} // namespace

namespace {

void schreibeZeilen(const QString& meetOrdner, const QStringList& zeilen) {
    const QString pfad = resolvePath(meetOrdner + kCsvWahlKari);
    QString fehler;
    if (!writeFileAtomically(pfad, toCp1252(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), &fehler))
        throw MeetIoError(pfad, fehler);
}

} // namespace

KariFeldwahl liesKariFeldwahl(const QString& meetOrdner) {
    const QString pfad = resolvePath(meetOrdner + kCsvWahlKari);
    KariFeldwahl w;
    if (!QFile::exists(pfad)) {
        QStringList neu{w.zeile};
        for (int i = 0; i < 9; ++i) neu << QStringLiteral(" ");
        schreibeZeilen(meetOrdner, neu);
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    const QStringList zeilen = fromCp1252(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const auto zeile = [&](int i) { return i < zeilen.size() ? zeilen[i] : QString(); };
    w.zeile = zeile(0);
    for (int i = 0; i < 7; ++i) w.felder[size_t(i)] = zeile(i + 1);
    return w;
}

void speichereKariFeldwahl(const QString& meetOrdner, const KariFeldwahl& wahl) {
    QStringList zeilen{wahl.zeile};
    for (const QString& f : wahl.felder) zeilen << f;
    for (int i = 0; i < 5; ++i) zeilen << QStringLiteral(" ");
    schreibeZeilen(meetOrdner, zeilen);
}

bool kariSpaltenVollstaendig(const KariSpalten& s) {
    if (s.vereinsID < 0) return false;
    const bool nameOk = (s.name >= 0 && s.familienname < 0 && s.vorname < 0) ||
                        (s.name < 0 && s.familienname >= 0 && s.vorname >= 0);
    const bool gruppeOk = (s.gruppe >= 0 && s.datumAW < 0 && s.datumSCH < 0) ||
                          (s.gruppe < 0 && s.datumAW >= 0 && s.datumSCH >= 0);
    if (!nameOk || !gruppeOk) return false;
    QSet<int> gesehen;
    std::vector<int> alle{s.vereinsID, s.name, s.familienname, s.vorname, s.gruppe, s.datumAW, s.datumSCH};
    alle.insert(alle.end(), s.bemerkung.begin(), s.bemerkung.end());
    for (int k : alle) {
        if (k < 0) continue;
        if (gesehen.contains(k)) return false;
        gesehen.insert(k);
    }
    return true;
}

QString LiesKariCsvFeld(const QString& zeile, int k) {
    if (k < 0) return QString();
    QString z = zeile;
    if (!z.endsWith(QLatin1Char(';'))) z += QLatin1Char(';');
    const QStringList teile = z.split(QLatin1Char(';'));
    // The last part after the closing ';' is empty and no field.
    if (k >= teile.size() - 1) return QString();
    return TrimBlanks(teile[k]).left(100);
}

QString FamiliennameVorne(const QString& text, const std::function<QString(const QString&)>& markiere) {
    const QString t = TrimBlanks(text);
    if (t.isEmpty() || t.contains(QLatin1Char(','))) return t;
    const QString s = ohneDoppelteLeerzeichen(t);
    if (s.count(QLatin1Char(' ')) == 1) {
        const int b = int(s.indexOf(QLatin1Char(' ')));
        return s.mid(b + 1) + QStringLiteral(", ") + s.left(b);
    }
    const QString fam = TrimBlanks(markiere ? markiere(s) : QString());
    // Taking the family name out of the middle leaves two blanks side by side.
    return fam + QStringLiteral(", ") + ohneDoppelteLeerzeichen(vornameOhneFamilienname(s, fam));
}

KariZeile LiesKariZeile(const QString& zeile, const KariSpalten& s, bool vornamenNachVorne,
                        const std::function<QString(const QString&)>& markiere) {
    KariZeile k;
    k.vereinsID = LiesKariCsvFeld(zeile, s.vereinsID);
    if (s.name >= 0) {
        QString n = FamiliennameVorne(LiesKariCsvFeld(zeile, s.name), markiere);
        if (vornamenNachVorne) {
            const int c = int(n.indexOf(QLatin1Char(',')));
            if (c >= 0) n = TrimBlanks(n.mid(c + 1)) + QLatin1Char(' ') + TrimBlanks(n.left(c));
        }
        k.name = n.left(40);
    } else {
        const QString fam = LiesKariCsvFeld(zeile, s.familienname), vor = LiesKariCsvFeld(zeile, s.vorname);
        k.name = (vornamenNachVorne ? vor + QLatin1Char(' ') + fam : fam + QStringLiteral(", ") + vor).left(40);
    }
    if (s.gruppe >= 0) {
        bool ok = false;
        const QString gruppe = LiesKariCsvFeld(zeile, s.gruppe);
        k.lizenz = gruppe.toInt(&ok);
        if (!ok) k.lizenz = 1;
        // A group the archive does not know becomes group 1: named, so that no judge
        // holds a lower licence than the file gave without a word.
        if (!gruppe.isEmpty() && (!ok || k.lizenz < 1 || k.lizenz > 3)) k.ungueltigeGruppe = gruppe;
    } else {
        k.lizenz = 1;
        if (!LiesKariCsvFeld(zeile, s.datumAW).isEmpty()) k.lizenz = 2;
        if (!LiesKariCsvFeld(zeile, s.datumSCH).isEmpty()) k.lizenz = 3;
    }
    if (k.lizenz < 1 || k.lizenz > 3) k.lizenz = 1;
    for (int i = 0; i < 5; ++i) k.bemerkung[size_t(i)] = LiesKariCsvFeld(zeile, s.bemerkung[size_t(i)]);
    return k;
}

KariImportErgebnis importiereKampfrichter(const ProgramContext& ctx, const QStringList& zeilen, int ersteZeilennummer,
                                           const KariSpalten& s, bool vornamenNachVorne,
                                           const std::function<QString(const QString&)>& markiere,
                                           const std::function<KariFrage(const QString& vereinsID)>& frage) {
    KariImportErgebnis out;
    const RecordFile<Kampfrichtersatz> datei(kampfrichterArchivDatei(ctx));
    std::vector<Kampfrichtersatz> archiv = datei.exists() ? datei.readAll() : std::vector<Kampfrichtersatz>{};
    if (archiv.empty()) archiv.push_back(Kampfrichtersatz{});
    const Kampfrichtersatz vorlage = archiv[0];

    // First pass: which clubs of the file already have judges in the archive.
    QSet<QString> behandelt;
    QSet<int> ersetzen;
    bool alle = false;
    for (const QString& z : zeilen) {
        const QString id = LiesKariCsvFeld(z, s.vereinsID);
        if (behandelt.contains(id)) continue;
        bool ok = false;
        int nr = id.toInt(&ok);
        if (!ok) nr = -1;
        const bool vorhanden =
            std::any_of(archiv.begin(), archiv.end(), [nr](const Kampfrichtersatz& k) { return k.Verein == nr; });
        if (vorhanden) {
            if (!alle) {
                const KariFrage a = frage ? frage(id) : KariFrage::OK;
                if (a == KariFrage::Abbruch) {
                    out.abgebrochen = true;
                    return out;
                }
                alle = a == KariFrage::Alle;
            }
            ersetzen.insert(nr);
        }
        behandelt.insert(id);
    }
    // The lines are read first (a name may be asked for), then placed under the
    // archive's lock into the archive as it is then: a judge another station archives
    // meanwhile waits and stays.
    std::vector<std::pair<int, KariZeile>> gelesen;
    for (int i = 0; i < zeilen.size(); ++i)
        if (!TrimBlanks(zeilen[i]).isEmpty()) gelesen.emplace_back(i, LiesKariZeile(zeilen[i], s, vornamenNachVorne, markiere));
    datei.createIfMissing(vorlage);
    baueDateiNeu(datei, [&](const std::vector<Kampfrichtersatz>& jetzt) -> std::optional<std::vector<Kampfrichtersatz>> {
        archiv = jetzt;
        if (archiv.empty()) archiv.push_back(vorlage);
        for (size_t i = 1; i < archiv.size(); ++i)
            if (ersetzen.contains(archiv[i].Verein)) archiv[i] = vorlage;

        // Second pass: every line into the first free record, else at the end.
        size_t frei = 1;
        for (const auto& [i, k] : gelesen) {
            Kampfrichtersatz r = vorlage;
            while (frei < archiv.size() && !gleichFrei(archiv[frei], vorlage)) ++frei;
            if (frei >= size_t(std::numeric_limits<int16_t>::max()))
                throw MeetIoError(datei.path(), QStringLiteral("Das Archiv ist voll"));
            bool ok = false;
            const qlonglong id = k.vereinsID.toLongLong(&ok);
            int16_t verein = 0;
            if (ok && id >= std::numeric_limits<int16_t>::min() && id <= std::numeric_limits<int16_t>::max())
                verein = int16_t(id);
            else if (!k.vereinsID.isEmpty())
                out.ungueltigeIDs << QStringLiteral("Zeile %1: \"%2\"").arg(ersteZeilennummer + i).arg(k.vereinsID);
            if (!k.ungueltigeGruppe.isEmpty())
                out.ungueltigeGruppen << QStringLiteral("Zeile %1: \"%2\"").arg(ersteZeilennummer + i).arg(k.ungueltigeGruppe);
            r.Name = k.name.left(30);
            r.Verein = verein;
            r.Gruppe = unsigned(k.lizenz);
            for (int b = 0; b < 5; ++b) r.Bemerkung[size_t(b)] = k.bemerkung[size_t(b)].left(80);
            r.SatzNrArchiv = int16_t(frei);
            if (frei < archiv.size()) archiv[frei] = r;
            else archiv.push_back(r);
            ++frei;
            ++out.importiert;
        }
        // One complete copy renamed over the old archive.
        return archiv;
    });
    return out;
}

} // namespace wellar
