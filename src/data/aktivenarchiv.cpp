#include "aktivenarchiv.h"
#include "dateientfernen.h"
#include "tuerrecht.h"
#include "satzweise.h"

#include "paths.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "texte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace wellar {

namespace {

bool gleicherName(const QString& a, const QString& b) {
    // Archive files are found case-insensitively, so names that differ only in case
    // are one archive.
    return TrimBlanks(a).compare(TrimBlanks(b), Qt::CaseInsensitive) == 0;
}

bool istFrei(const Aktivenarchivsatz& s, const Aktivenarchivsatz& vorlage) {
    return s.Familienname.text() == vorlage.Familienname.text() && s.Vorname.text() == vorlage.Vorname.text() &&
           s.Jahrgang.text() == vorlage.Jahrgang.text() && s.Geschlecht == vorlage.Geschlecht;
}

} // namespace

Aktivenarchiv::Aktivenarchiv(const ProgramContext& ctx, const QString& name)
    : ctx_(&ctx), name_(TrimBlanks(name)), pfad_(clubArchivePath(ctx, name)) {}

Aktivenarchiv Aktivenarchiv::vonVerein(const ProgramContext& ctx, const Vereinssatz& club) {
    return Aktivenarchiv(ctx, club.Archiv.text());
}

RecordFile<Aktivenarchivsatz> Aktivenarchiv::datei() const {
    pruefe();
    return RecordFile<Aktivenarchivsatz>(pfad_);
}

void Aktivenarchiv::pruefe() const {
    if (pfad_.isEmpty())
        throw MeetIoError(ctx_->archivFolder() + name_, QStringLiteral("ungültiger Archivname"));
}

bool Aktivenarchiv::exists() const { return gueltig() && RecordFile<Aktivenarchivsatz>(pfad_).exists(); }

void Aktivenarchiv::anlegen() const {
    pruefe();
    if (ensureFolder(ctx_->archivFolder()).isEmpty())
        throw MeetIoError(ctx_->archivFolder(), QStringLiteral("Ordner kann nicht angelegt werden"));
    // Another station may have created it a moment ago and added swimmers.
    datei().createIfMissing(archivVorlage());
}

std::vector<Aktivenarchivsatz> Aktivenarchiv::eintraege() const {
    // The list of an archive cut inside a record goes as far as whole records go; a
    // change of it still meets the damaged file's error.
    const auto f = datei();
    if (!f.exists()) throw MeetIoError(f.path(), QStringLiteral("Datei nicht gefunden"));
    const auto alle = f.readWholeRecords();
    std::vector<Aktivenarchivsatz> out;
    for (size_t i = 1; i < alle.size(); ++i)
        if (alle[i].SatzNr != 0) out.push_back(alle[i]);
    return out;
}

Aktivenarchivsatz Aktivenarchiv::lies(int n) const { return datei().read(n); }

bool Aktivenarchiv::aendere(Aktivenarchivsatz& gelesen, Aktivenarchivsatz neu) const {
    const auto f = datei();
    const int n = neu.SatzNr;
    if (n < 1 || n >= f.count()) throw MeetIoError(pfad_, QStringLiteral("Satz %1 existiert nicht").arg(n));
    return schreibeUeberGelesenes(f, n, gelesen, neu, aufbauNamenarchivsatz()) != Rueckschrieb::Abgewiesen;
}

int Aktivenarchiv::fuegeHinzu(Aktivenarchivsatz eintrag) const {
    // The free record is chosen and written under the archive's lock: the archive is
    // shared by every meet and workstation of the data folder.
    return int(belegeSatz(datei(),
        [&](const std::vector<Aktivenarchivsatz>& alle) {
            if (alle.empty()) throw MeetIoError(pfad_, QStringLiteral("Vorlagesatz fehlt"));
            for (size_t i = 1; i < alle.size(); ++i)
                if (istFrei(alle[i], alle[0])) return qint64(i);
            if (alle.size() > size_t(kMaxArchiveintraege)) throw MeetIoError(pfad_, QStringLiteral("Archiv ist voll"));
            return qint64(alle.size());
        },
        [&](qint64 n) {
            eintrag.SatzNr = uint16_t(n);
            return eintrag;
        }));
}

void Aktivenarchiv::loesche(int n) const {
    const auto f = datei();
    if (n < 1 || n >= f.count()) throw MeetIoError(pfad_, QStringLiteral("Satz %1 existiert nicht").arg(n));
    f.writeMitRecht(Schreibrechtquelle::tuer(), n, f.read(0));
    entferneVerweise(n);
}

bool Aktivenarchiv::loesche(int n, const Aktivenarchivsatz& gelesen) const {
    const auto f = datei();
    if (n < 1 || n >= f.count()) throw MeetIoError(pfad_, QStringLiteral("Satz %1 existiert nicht").arg(n));
    const QByteArray vorlage = recordBytes(f.read(0));
    bool frei = false;
    unterSatzsperreSatz(f, n, [&](const QByteArray& jetzt, const Satzschreibrecht& recht) {
        if (jetzt != recordBytes(gelesen)) return;
        schreibeSaetzeRaw(recht, f, {{n, vorlage}});
        frei = true;
    });
    if (frei) entferneVerweise(n);
    return frei;
}

int Aktivenarchiv::ersetzeInhalt(const std::vector<Aktivenarchivsatz>& neu) const {
    const auto f = datei();
    // Entry numbers have 16 bits: what lies beyond them is not taken (it would wrap
    // onto the template and the first entries).
    const size_t anzahl = std::min(neu.size(), size_t(kMaxArchiveintraege));
    // The template as it is now and the new content in one step under the archive's
    // lock: an entry another station is adding waits and then lands in the new file.
    unterSatzsperre(f, [&](const QByteArray& jetzt, const Satzschreibrecht& recht) {
        if (jetzt.size() < qsizetype(sizeof(Aktivenarchivsatz))) throw MeetIoError(pfad_, QStringLiteral("Satz 0 fehlt"));
        std::vector<Aktivenarchivsatz> alle;
        alle.reserve(anzahl + 1);
        alle.push_back(recordFromBytes<Aktivenarchivsatz>(jetzt.left(qsizetype(sizeof(Aktivenarchivsatz)))));
        for (size_t i = 0; i < anzahl; ++i) {
            Aktivenarchivsatz s = neu[i];
            s.SatzNr = uint16_t(alle.size());
            alle.push_back(s);
        }
        // One complete copy renamed over the old file: a failure leaves the old archive.
        f.replaceAllMitRecht(recht, alle);
    });
    entferneVerweise(0);
    return int(anzahl);
}

int Aktivenarchiv::entferneVerweise(int nr) const {
    int geaendert = 0;
    for (const QString& ordner : veranstaltungsordnerMitVereinen(*ctx_, true)) {
        const RecordFile<Vereinssatz> vereine(resolvePath(ordner + dateien::VereineDat));
        const RecordFile<Namensatz> namen(resolvePath(ordner + dateien::NamenDat));
        const auto clubs = vereine.readAll();
        std::vector<int> betroffen;
        for (size_t v = 0; v < clubs.size(); ++v)
            if (gleicherName(clubs[v].Archiv.text(), name_)) betroffen.push_back(int(v));
        if (betroffen.empty()) continue;
        const auto personen = namen.readAll();
        for (size_t i = 0; i < personen.size(); ++i) {
            const Namensatz& p = personen[i];
            if (p.ArchivNr == 0 || (nr != 0 && p.ArchivNr != nr)) continue;
            if (std::find(betroffen.begin(), betroffen.end(), int(p.Verein)) == betroffen.end()) continue;
            // Only the link of this record changes, on the record as it is now under the
            // file's lock: what another station saved for the swimmer meanwhile stays.
            const bool weg = aendereSatz(namen, qint64(i), [&](Satzaenderung<Namensatz>& s) {
                const Namensatz& x = s.jetzt();
                if (x.ArchivNr == 0 || (nr != 0 && x.ArchivNr != nr)) return;
                if (std::find(betroffen.begin(), betroffen.end(), int(x.Verein)) == betroffen.end()) return;
                s.feld(&Namensatz::ArchivNr) = 0;
            });
            if (weg) ++geaendert;
        }
    }
    return geaendert;
}

QStringList listeAktivenarchive(const ProgramContext& ctx) {
    QStringList out;
    const QString ordner = resolvePath(ctx.archivFolder());
    const QDir dir(ordner);
    if (!dir.exists()) return out;
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString n = fi.fileName();
        if (n.startsWith(QLatin1Char('.'))) continue;
        if (n.compare(QStringLiteral("Kampfrichter.ARC"), Qt::CaseInsensitive) == 0 ||
            n.compare(QStringLiteral("Vereinsnamen.ARC"), Qt::CaseInsensitive) == 0)
            continue;
        out << n;
    }
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return out;
}

QStringList veranstaltungsordnerMitVereinen(const ProgramContext& ctx, bool mitNamen) {
    QStringList out;
    const QDir veran(resolvePath(ctx.veranFolder()));
    if (!veran.exists()) return out;
    for (const QString& sub : veran.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString ordner = withSlash(veran.filePath(sub));
        if (!QFileInfo(resolvePath(ordner + dateien::VereineDat)).isFile()) continue;
        if (mitNamen && !QFileInfo(resolvePath(ordner + dateien::NamenDat)).isFile()) continue;
        out << ordner;
    }
    return out;
}

bool aktivenarchivInGebrauch(const ProgramContext& ctx, const QString& name) {
    for (const QString& ordner : veranstaltungsordnerMitVereinen(ctx, false)) {
        const RecordFile<Vereinssatz> vereine(resolvePath(ordner + dateien::VereineDat));
        for (const auto& v : vereine.readAll())
            if (gleicherName(v.Archiv.text(), name)) return true;
    }
    return false;
}

bool loescheAktivenarchiv(const ProgramContext& ctx, const QString& name) {
    const Aktivenarchiv a(ctx, name);
    if (!a.gueltig()) throw MeetIoError(ctx.archivFolder() + name, QStringLiteral("ungültiger Archivname"));
    if (aktivenarchivInGebrauch(ctx, name)) return false;
    entferneUnterSatzsperre(RecordFile<Aktivenarchivsatz>(a.pfad()), [](const QByteArray&) { return true; });
    return true;
}

} // namespace wellar
