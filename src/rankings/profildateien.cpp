#include "profildateien.h"

#include "dashboardprofile.h"
#include "events/wettkampfdateien.h"
#include "paths.h"
#include "recordfile.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "texte.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace wellar {

namespace {

// A length-prefixed text at `ab` of a raw record.
QString text(const QByteArray& satz, int ab, int kapazitaet) {
    if (ab >= satz.size()) return {};
    const int len = std::min<int>(uint8_t(satz[ab]), kapazitaet);
    return fromCp1252(satz.constData() + ab + 1, std::min<int>(len, int(satz.size()) - ab - 1));
}

std::vector<QByteArray> saetze(const RawRecordFile& f) {
    std::vector<QByteArray> out;
    if (!f.exists()) return out;
    const QByteArray alle = f.readRangeRaw(0, f.count());
    for (qsizetype ab = 0; ab + f.recordSize() <= alle.size(); ab += f.recordSize()) out.push_back(alle.mid(ab, f.recordSize()));
    return out;
}

void sortiere(QStringList& l) {
    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(l.begin(), l.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
}

} // namespace

bool gleicherProfilname(const QString& a, const QString& b) {
    return TrimBlanks(a).compare(TrimBlanks(b), Qt::CaseInsensitive) == 0;
}

QByteArray profilgruppenVorlagesatz() { return profilgruppenVorlage(); }

std::vector<Profilgruppe> leseProfilgruppen(const QString& pfad) {
    std::vector<Profilgruppe> out;
    const std::vector<QByteArray> alle = saetze(RawRecordFile(pfad, kDruckePlanenSatzGroesse));
    for (size_t i = 1; i < alle.size(); ++i) {
        Profilgruppe g;
        g.Bezeichnung = text(alle[i], 2, 30);
        for (int e = 0; e < kProfilgruppeEintraege; ++e) g.profile << text(alle[i], 33 + e * 367 + 12, 70);
        out.push_back(g);
    }
    return out;
}

Profildateien::Profildateien(const Meet& meet, ProfilArt art, bool medaillenGruppen)
    : meet_(meet), art_(art), medaillenGruppen_(medaillenGruppen) {}

QString Profildateien::profilPfad() const {
    const QString daten = meet_.ctx().dataFolder;
    switch (art_) {
    case ProfilArt::Rangliste: return meet_.path(kRangProfDatei);
    case ProfilArt::Medaillenspiegel: return meet_.path(kSpiegelProfileDat);
    case ProfilArt::Mail: return joinPath(daten, kMailProfileDatei);
    case ProfilArt::Dashboard: return speedButtonIniPfad(daten);
    case ProfilArt::Meldeadressen: return joinPath(daten, kMeldeadressenDatei);
    }
    return {};
}

QString Profildateien::gruppenPfad() const {
    return meet_.path(medaillenGruppen_ ? kSpiegelProfilgruppenDatei : kRangProfilgruppenDatei);
}

int Profildateien::satzGroesse() const {
    switch (art_) {
    case ProfilArt::Rangliste: return kRangProfilSatzGroesse;
    case ProfilArt::Medaillenspiegel: return kSpiegelProfilSatzGroesse;
    case ProfilArt::Mail: return kMailProfilSatzGroesse;
    case ProfilArt::Dashboard: return kSpeedInitSatzGroesse;
    case ProfilArt::Meldeadressen: return kTransferVereinsSatzGroesse;
    }
    return 1;
}

void Profildateien::legeDateienAn() const {
    const RawRecordFile rang(meet_.path(kRangProfDatei), kRangProfilSatzGroesse);
    rang.createIfMissing();
    const RawRecordFile gruppen(gruppenPfad(), kDruckePlanenSatzGroesse);
    gruppen.createIfMissingRaw(profilgruppenVorlagesatz());
    for (const QString& ordner : {meet_.ctx().programFolder, meet_.ctx().dataFolder}) {
        if (ordner.isEmpty()) continue;
        const QString alt = resolvePath(joinPath(ordner, kMailAnhangProfileDatei));
        if (QFileInfo::exists(alt)) QFile::remove(alt);
    }
    const RawRecordFile spiegel(meet_.path(kSpiegelProfileDat), kSpiegelProfilSatzGroesse);
    spiegel.createIfMissing();
    const RawRecordFile mail(joinPath(meet_.ctx().dataFolder, kMailProfileDatei), kMailProfilSatzGroesse);
    mail.createIfMissing();
}

QStringList Profildateien::namen() const {
    QStringList l;
    const std::vector<QByteArray> alle = saetze(RawRecordFile(profilPfad(), satzGroesse()));
    if (art_ == ProfilArt::Meldeadressen) {
        for (size_t i = 1; i < alle.size(); ++i) {
            const int satzNr = uint8_t(alle[i][0]) | (uint8_t(alle[i][1]) << 8);
            if (satzNr != 0) l << text(alle[i], 2, 40);
        }
        sortiere(l);
        return l;
    }
    for (const QByteArray& s : alle) l << (art_ == ProfilArt::Dashboard ? TrimBlanks(text(s, 0, 40)) : text(s, 0, 40));
    return l;
}

QStringList Profildateien::gruppennamen() const {
    QStringList l;
    for (const Profilgruppe& g : leseProfilgruppen(gruppenPfad())) l << g.Bezeichnung;
    return l;
}

QStringList Profildateien::gruppenProfilnamen() const {
    QStringList l;
    for (const Profilgruppe& g : leseProfilgruppen(gruppenPfad()))
        for (const QString& p : g.profile) {
            const QString n = TrimBlanks(p).left(70);
            if (!n.isEmpty() && !l.contains(n)) l << n;
        }
    return l;
}

bool Profildateien::neuerNameErlaubt(const QString& name, const QStringList& namen, const QStringList& gruppen,
                                      bool mitGruppen) const {
    if (TrimBlanks(name).isEmpty()) return false;
    auto enthalten = [&](const QStringList& l) {
        return std::any_of(l.begin(), l.end(), [&](const QString& n) { return gleicherProfilname(n, name); });
    };
    return !enthalten(namen) && !(mitGruppen && enthalten(gruppen));
}

bool Profildateien::loeschbar(const QString& name, const QStringList& gruppenProfile) const {
    if (std::any_of(gruppenProfile.begin(), gruppenProfile.end(), [&](const QString& n) { return gleicherProfilname(n, name); }))
        return false;
    return ueberschreibbar(name);
}

bool Profildateien::ueberschreibbar(const QString& name) const {
    return !(art_ == ProfilArt::Dashboard && TrimBlanks(name).toUpper() == QStringLiteral("STANDARD"));
}

void Profildateien::loesche(int index, const QString& name) const {
    const RawRecordFile f(profilPfad(), satzGroesse());
    if (art_ == ProfilArt::Meldeadressen) {
        // Address records stay; each of the name is marked deleted in its place.
        const std::vector<QByteArray> alle = saetze(f);
        for (size_t i = 1; i < alle.size(); ++i) {
            if (TrimBlanks(text(alle[i], 2, 40)) != TrimBlanks(name)) continue;
            // Marked over the record as read, only while it still holds that name (its
            // identity): the mark is its first two bytes.
            QByteArray s = alle[i];
            s[0] = s[1] = '\0';
            schreibeUeberGelesenesRaw(f, qint64(i), alle[i], s, Satzaufbau{{{0, 2}}, {{2, 41}}});
        }
        return;
    }
    // Under the file's lock the profile of the name (at `index`, or where another
    // station's deletion moved it) goes; the rest is written whole beside the file and
    // renamed over it, so a profile another station saves meanwhile waits and stays.
    if (!f.exists()) return;
    const auto gleich = [&](const QByteArray& s) {
        const QString n = text(s, 0, 40);
        return art_ == ProfilArt::Dashboard ? TrimBlanks(n) == TrimBlanks(name) : n == name;
    };
    baueDateiNeuRaw(f, [&](const QByteArray& jetzt) -> std::optional<QByteArray> {
        const qint64 g = f.recordSize(), anzahl = jetzt.size() / g;
        qint64 nr = index >= 0 && index < anzahl && gleich(jetzt.mid(index * g, g)) ? index : -1;
        for (qint64 i = 0; i < anzahl && nr < 0; ++i)
            if (gleich(jetzt.mid(i * g, g))) nr = i;
        if (nr < 0) return std::nullopt;
        QByteArray neu = jetzt;
        neu.remove(nr * g, g);
        return neu;
    });
}

} // namespace wellar
