#include "ordnerupgrade.h"

#include "fields.h"
#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "tippsdatei.h"
#include "upgradearbeit.h"
#include "dsvkopf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace wellar::meet {

namespace {

const QString kMarker = QStringLiteral("~upgrade.");
const QString kKopie = QStringLiteral(".~upg");
const QString kTitel = QStringLiteral("VERANST.TIT");
constexpr int kVersionOffset = 98;
constexpr int kNeuesteVersion = 51002;

[[noreturn]] void fehler(const QString& pfad, const QString& text) { throw MeetIoError(pfad, text); }

// One checked rename that replaces the target (atomic on one file system).
void ersetze(const QString& von, const QString& nach) {
    if (std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) != 0)
        fehler(nach, QStringLiteral("Datei kann nicht umbenannt werden"));
}

void entferne(const QString& pfad) {
    if (QFileInfo::exists(pfad) && !QFile::remove(pfad)) fehler(pfad, QStringLiteral("Datei kann nicht gelöscht werden"));
}

QByteArray leseDatei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) fehler(pfad, QStringLiteral("Datei kann nicht gelesen werden"));
    return f.readAll();
}

int gerundeteVersion(const QByteArray& titel) { return int(std::lround(leseReal(titel, kVersionOffset))); }

void loescheImProgrammordner(const UpgradeUmgebung& u, const QString& name) {
    if (u.programmOrdner.isEmpty()) return;
    const QString p = resolvePath(joinPath(u.programmOrdner, name));
    if (QFileInfo::exists(p)) QFile::remove(p);
}

void warnung(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true); }

void WarnNewerMeetVersion(const QString& pfad, const QString& ordner, qint64 laenge) {
    if (laenge == 912) {
        const QByteArray titel = leseDatei(resolvePath(joinPath(pfad, kTitel)));
        const int v = gerundeteVersion(titel);
        if (v > kNeuesteVersion)
            warnung(QStringLiteral("Die Veranstaltung\n\"") + leseStr(titel, 0) + QStringLiteral("\"\nim Ordner \"") + ordner +
                    QStringLiteral("\"\nstammt von einer neueren Programmversion.\n\n") + FormatVersionText(v) +
                    QStringLiteral("\n\nDie Benutzung kann zu erheblichen Fehlern führen !"));
    }
    if (laenge > 912)
        warnung(QStringLiteral("Die Veranstaltung\nim Ordner \"") + ordner +
                QStringLiteral("\"\nstammt von einer neueren Programmversion.\n( FSVeranst = ") + QString::number(laenge) +
                QStringLiteral(" )\n\nDie Benutzung kann zu erheblichen Fehlern führen !"));
}

qint64 titelLaenge(const QString& pfad) {
    const QFileInfo fi(resolvePath(joinPath(pfad, kTitel)));
    return fi.isFile() ? fi.size() : -1;
}

// Runs the steps of a table the folder lies below; the title is kept in memory.
void fuehreAus(const UpgradeUmgebung& u, const QString& pfad, const QString& ordner, const std::vector<Schritt>& tabelle,
               QByteArray& titel) {
    for (const Schritt& s : tabelle) {
        const int v = gerundeteVersion(titel);
        if (!s.immer && !(v < s.nr || (s.auchGleich && v == s.nr))) continue;
        if (u.schrittAnzeige && !s.immer) u.schrittAnzeige(s.nr);
        Schrittarbeit a(u, pfad, ordner, s.nr);
        s.arbeit(a, titel);
        if (!s.immer) {
            setzeReal(titel, kVersionOffset, double(s.nr));
            a.schreibe(kTitel, titel);
        }
        a.commit();
    }
}

} // namespace

// ---- one step's files ----

QString Schrittarbeit::ziel(const QString& name) const { return resolvePath(joinPath(pfad_, name)); }

bool Schrittarbeit::gibt(const QString& name) const {
    const QString z = ziel(name);
    if (weg_.count(z)) return false;
    return neu_.count(z) || QFileInfo(z).isFile();
}

QByteArray Schrittarbeit::lies(const QString& name) const {
    const QString z = ziel(name);
    if (!weg_.count(z)) {
        const auto it = neu_.find(z);
        if (it != neu_.end()) return it->second;
        if (QFileInfo(z).isFile()) return leseDatei(z);
    }
    fehler(z, QStringLiteral("Datei nicht gefunden"));
}

void Schrittarbeit::schreibe(const QString& name, const QByteArray& bytes) {
    const QString z = ziel(name);
    weg_.erase(z);
    neu_[z] = bytes;
}

void Schrittarbeit::loesche(const QString& name) {
    const QString z = ziel(name);
    neu_.erase(z);
    if (QFileInfo(z).isFile()) weg_.insert(z);
}

void Schrittarbeit::kopiereVorlage(const QString& quelle, const QString& zielName) {
    QFile q(resolvePath(joinPath(u_.veranOrdner, quelle)));
    if (!q.open(QIODevice::ReadOnly)) return;
    // A target folder that is missing makes the copy fail like a missing source.
    const QString z = ziel(zielName);
    if (!QFileInfo(QFileInfo(z).path()).isDir()) return;
    schreibe(zielName, q.readAll());
}

void Schrittarbeit::hinweis(const QString& zeile) const {
    if (u_.hinweise) u_.hinweise->PrintUpgradeNote(ordner_, zeile);
}

void Schrittarbeit::commit() {
    if (neu_.empty() && weg_.empty()) return;
    // 1. Every new file beside its original. The marker names them relative to the
    // meet folder: another workstation (or this one after a restart) may reach the
    // folder by another path and has to finish the step all the same.
    const QDir ordner(pfad_);
    const auto relativ = [&](const QString& z) { return QFile::encodeName(ordner.relativeFilePath(z)); };
    QByteArray marker;
    for (const auto& [z, bytes] : neu_) {
        QFile f(z + kKopie);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
            fehler(z, QStringLiteral("Datei kann nicht geschrieben werden"));
        f.close();
        marker += relativ(z + kKopie) + '\t' + relativ(z) + '\n';
    }
    for (const QString& z : weg_) marker += '\t' + relativ(z) + '\n';
    // 2. The marker makes the step count as done.
    const QString markerPfad = joinPath(pfad_, kMarker + QString::number(schritt_));
    QString err;
    if (!writeFileAtomically(markerPfad, marker, &err)) fehler(markerPfad, err);
    // 3. The renames, then the marker goes.
    int k = 0;
    for (const auto& kv : neu_) {
        ++k;
        if (u_.vorUmbenennen) u_.vorUmbenennen(schritt_, k);
        ersetze(kv.first + kKopie, kv.first);
    }
    for (const QString& z : weg_) entferne(z);
    entferne(markerPfad);
    neu_.clear();
    weg_.clear();
}

namespace {

// Markers of older versions name files by absolute paths, which may belong to another
// mount of the folder: such a path is taken by the shortest tail of it that names an
// entry of this folder (the file name, then its sub-folder and name, ...).
int absoluterSchwanz(const QDir& dir, const QString& absolut) {
    const QStringList teile = absolut.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int n = 1; n <= teile.size(); ++n)
        if (QFileInfo::exists(resolvePath(dir.filePath(teile.mid(teile.size() - n).join(QLatin1Char('/')))))) return n;
    return 0;
}

QString schwanz(const QString& absolut, int n) {
    const QStringList teile = absolut.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return teile.mid(std::max<qsizetype>(0, teile.size() - n)).join(QLatin1Char('/'));
}

} // namespace

void beendeUnterbrochenenSchritt(const QString& pfad) {
    const QDir dir(pfad);
    for (const QString& m : dir.entryList({kMarker + QLatin1Char('*')}, QDir::Files)) {
        const QString markerPfad = dir.filePath(m);
        const QByteArray inhalt = leseDatei(markerPfad);
        for (const QByteArray& zeile : inhalt.split('\n')) {
            if (zeile.isEmpty()) continue;
            const int tab = zeile.indexOf('\t');
            QString von = QFile::decodeName(zeile.left(tab));
            QString nach = QFile::decodeName(zeile.mid(tab + 1));
            if (nach.startsWith(QLatin1Char('/')) && !QFileInfo::exists(von.isEmpty() ? nach : von)) {
                const int n = absoluterSchwanz(dir, von.isEmpty() ? nach : von);
                if (n == 0) continue;
                if (!von.isEmpty()) von = schwanz(von, n);
                nach = schwanz(nach, n);
            }
            // Relative names (and absolute ones that still exist) against this folder.
            const auto hier = [&](const QString& name) {
                return name.startsWith(QLatin1Char('/')) ? name : resolvePath(dir.filePath(name));
            };
            if (von.isEmpty()) entferne(hier(nach));
            else if (QFileInfo::exists(hier(von))) ersetze(hier(von), hier(nach));
        }
        entferne(markerPfad);
    }
    // Copies without a marker belong to a step that had not committed: its
    // originals are untouched and it runs again.
    for (const QString& c : dir.entryList({QLatin1Char('*') + kKopie}, QDir::Files)) entferne(dir.filePath(c));
}

// ---- the two stages ----

void UpgradeMeetFolder(const UpgradeUmgebung& u, const QString& pfad, const QString& ordner) {
    if (!u.programmOrdner.isEmpty()) EnsureTipsFile(u.programmOrdner);
    loescheImProgrammordner(u, QStringLiteral("M_Verein.dat"));
    beendeUnterbrochenenSchritt(pfad);
    qint64 laenge = titelLaenge(pfad);
    if (laenge < 0) return;
    if (laenge <= 562) {
        ZeigeMeldung(QStringLiteral("Veranstaltungs-Version im Ordner\n") + ordner +
                         QStringLiteral("\nist zu alt.\nEs wird davon ausgegangen, dass Sie\nbisher die Version 3.2.02 oder "
                                        "höher benutzten.\nBei noch früheren Versionen sind\nIhre Veranstaltungen von jetzt an "
                                        "unbrauchbar !"),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        return;
    }
    if (laenge == 614) {
        QByteArray titel = leseDatei(resolvePath(joinPath(pfad, kTitel)));
        fuehreAus(u, pfad, ordner, schritte614(), titel);
        laenge = titelLaenge(pfad);
    }
    if (laenge == 912) {
        QByteArray titel = leseDatei(resolvePath(joinPath(pfad, kTitel)));
        fuehreAus(u, pfad, ordner, schritte912(), titel);
    }
    // No form of the title file has this length: it was cut. The meet cannot be listed;
    // it is named, so that it is not taken for lost.
    if (laenge != 614 && laenge < 912)
        warnung(QStringLiteral("Die Datei VERANST.TIT im Ordner \"") + ordner +
                QStringLiteral("\"\nist beschädigt ( %1 statt 912 Bytes ).\n\n"
                               "Die Veranstaltung kann nicht angezeigt werden.")
                    .arg(laenge));
    WarnNewerMeetVersion(pfad, ordner, laenge);
}

void UpgradeMeetFiles(const UpgradeUmgebung& u, const QString& pfad, const QString& ordner) {
    loescheImProgrammordner(u, QStringLiteral("M_Verein.dat"));
    beendeUnterbrochenenSchritt(pfad);
    const qint64 laenge = titelLaenge(pfad);
    if (laenge < 0) return;
    if (laenge == 912) {
        QByteArray titel = leseDatei(resolvePath(joinPath(pfad, kTitel)));
        fuehreAus(u, pfad, ordner, schritteZweiteStufe(), titel);
    }
    WarnNewerMeetVersion(pfad, ordner, laenge);
}

// ---- field helpers ----

Satz& Satz::kopie(int nOff, const QByteArray& alt, int aOff, int len) {
    const int n = std::max(0, std::min<int>(len, int(alt.size()) - aOff));
    if (n > 0) std::memcpy(b.data() + nOff, alt.constData() + aOff, size_t(n));
    return *this;
}

Satz& Satz::str(int off, int cap, const QString& text) {
    const QByteArray t = toCp1252(text).left(cap);
    b[off] = char(t.size());
    std::memcpy(b.data() + off + 1, t.constData(), size_t(t.size()));
    return *this;
}

Satz& Satz::u8(int off, int v) {
    b[off] = char(uint8_t(v));
    return *this;
}

Satz& Satz::u16(int off, int v) {
    b[off] = char(v & 0xFF);
    b[off + 1] = char((v >> 8) & 0xFF);
    return *this;
}

Satz& Satz::real(int off, double v) {
    setzeReal(b, off, v);
    return *this;
}

Satz& Satz::f64(int off, double v) {
    F64 d(v);
    std::memcpy(b.data() + off, d.b, 8);
    return *this;
}

int leseU16(const QByteArray& b, int off) { return uint8_t(b[off]) | (uint8_t(b[off + 1]) << 8); }
int leseI16(const QByteArray& b, int off) { return int16_t(uint16_t(leseU16(b, off))); }

double leseReal(const QByteArray& b, int off) {
    Real48 r;
    std::memcpy(r.b, b.constData() + off, 6);
    return r.get();
}

void setzeReal(QByteArray& b, int off, double v) {
    Real48 r(v);
    std::memcpy(b.data() + off, r.b, 6);
}

QString leseStr(const QByteArray& b, int off) {
    const int n = uint8_t(b[off]);
    return fromCp1252(b.constData() + off + 1, std::min<int>(n, int(b.size()) - off - 1));
}

void konvertiere(Schrittarbeit& a, const QString& name, int alt, int neu,
                 const std::function<QByteArray(const QByteArray&)>& regel, bool pflicht) {
    if (!a.gibt(name)) {
        if (pflicht) a.lies(name);  // throws the file error
        return;
    }
    const QByteArray inhalt = a.lies(name);
    const qint64 n = inhalt.size();
    // Converted already by a step an older program cut off.
    if (n > 0 && n % neu == 0 && n % alt != 0) return;
    QByteArray out;
    out.reserve(qsizetype(n / alt * neu));
    for (qint64 r = 0; r < n / alt; ++r) {
        const QByteArray s = regel(inhalt.mid(r * alt, alt));
        out += s.left(neu);
    }
    a.schreibe(name, out);
}

int anzahlEvents(const Schrittarbeit& a, int wkGroesse) {
    return std::max<int>(0, int(a.lies(QStringLiteral("WkTitel.Dat")).size() / wkGroesse) - 1);
}

QString eventDatei(const QString& wort, int k) { return wort + dreistellig(k); }

} // namespace wellar::meet
