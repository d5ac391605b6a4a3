#include "archivpruefung.h"
#include "satzvergabe.h"

#include "context.h"
#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "records.h"
#include "texte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <set>

namespace wellar::meet {

namespace {

const QString kFehlerhaft = QStringLiteral("ÄÖÜß");

QString grossAZ(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

bool nurZiffernUndGrossbuchstaben(const QString& s) {
    for (const QChar c : s)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))) return false;
    return true;
}

bool brauchtReparatur(const QString& name) {
    for (const QChar c : name)
        if (kFehlerhaft.contains(c)) return true;
    return false;
}

void zeige(const std::function<void(const QString&)>& anzeige, const QString& text) {
    if (!anzeige) return;
    anzeige(text);
    QCoreApplication::processEvents();
}

} // namespace

QString korrigierterArchivname(const QString& name, const std::function<bool(const QString&)>& vergeben) {
    QString neu = grossAZ(name);
    for (int i = 0; i < neu.size(); ++i) {
        QChar ersatz;
        switch (neu.at(i).unicode()) {
        case 0x00C4: ersatz = QLatin1Char('A'); break;  // Ä
        case 0x00D6: ersatz = QLatin1Char('O'); break;  // Ö
        case 0x00DC: ersatz = QLatin1Char('U'); break;  // Ü
        case 0x00DF: ersatz = QLatin1Char('S'); break;  // ß
        default: continue;
        }
        neu[i] = ersatz;
        if (vergeben(neu)) {
            neu[i] = QLatin1Char('_');
            if (vergeben(neu)) return QString();
        }
    }
    return neu;
}

namespace {

// One pass over each meet's clubs for all renames together. `umbenannt` maps a file's
// name before the repair to its new one; `vorher` holds every file name of the folder
// before it. A club reaches its archive the way the file is opened: its name trimmed of
// blanks, in any letter case (a name stored as "Müller " or "mÜLLER" reaches the file
// MÜLLER); where two files of the folder differed only in case, the exact name decides.
void folgeUmbenennungen(const ProgramContext& ctx, const std::map<QString, QString>& umbenannt, const QStringList& vorher) {
    if (umbenannt.empty()) return;
    const auto neuerName = [&](const QString& archiv) -> const QString* {
        const QString name = TrimBlanks(archiv);
        if (name.isEmpty()) return nullptr;
        QString datei;
        if (vorher.contains(name)) datei = name;
        else
            for (const QString& n : vorher) {
                if (n.compare(name, Qt::CaseInsensitive) != 0) continue;
                if (!datei.isEmpty()) return nullptr;
                datei = n;
            }
        const auto it = umbenannt.find(datei);
        return it == umbenannt.end() || it->second == archiv ? nullptr : &it->second;
    };
    const QDir veran(resolvePath(ctx.veranFolder()));
    for (const QString& ordner : veran.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString datei = resolvePath(joinPath(veran.filePath(ordner), dateien::VereineDat));
        if (!QFileInfo(datei).isFile()) continue;
        const RecordFile<Vereinssatz> f(datei);
        const auto alle = f.readAll();
        for (size_t i = 0; i < alle.size(); ++i) {
            const QString alt = alle[i].Archiv.text();
            const QString* neu = neuerName(alt);
            if (!neu) continue;
            // Renamed where it still names the old archive, under the file's lock.
            aendereSatz(f, qint64(i), [&](Satzaenderung<Vereinssatz>& v) {
                if (v.jetzt().Archiv.text() == alt) v.feld(&Vereinssatz::Archiv).set(neu->left(20));
            });
        }
    }
}

} // namespace

void RenameClubArchiveEntries(const ProgramContext& ctx, const QString& alt, const QString& neu) {
    folgeUmbenennungen(ctx, {{alt, neu}}, {alt});
}

void CheckArchiveFolders(const ProgramContext& ctx, const std::function<void(const QString&)>& anzeige) {
    const QDir archiv(resolvePath(joinPath(ctx.dataFolder, QStringLiteral("ARCHIV"))));
    if (!archiv.exists()) return;
    const QStringList dateien = archiv.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    bool reparieren = false;
    for (const QString& n : dateien) {
        zeige(anzeige, QStringLiteral("Archiv: ") + n);
        reparieren = reparieren || brauchtReparatur(grossAZ(n));
    }
    if (!reparieren) return;

    // Renamed in place: ARCHIV stays reachable, its sub-folders stay where they are,
    // and no rename ever replaces a file (two names that differ only in case both stay).
    std::set<QString> namen(dateien.begin(), dateien.end());
    const auto vergeben = [&namen](const QString& n) { return namen.count(n) > 0; };
    QStringList behalten;
    std::map<QString, QString> umbenannt;
    const auto benenne = [&](const QString& alt, const QString& neu) {
        if (alt == neu) return true;
        if (vergeben(neu)) return false;
        if (!QFile::rename(archiv.filePath(alt), archiv.filePath(neu))) return false;
        namen.erase(alt);
        namen.insert(neu);
        return true;
    };
    QStringList zweiterGang;
    for (const QString& n : dateien) {
        const QString gross = grossAZ(n);
        if (!nurZiffernUndGrossbuchstaben(gross)) {
            zweiterGang << n;
            continue;
        }
        zeige(anzeige, QStringLiteral("Archiv verschieben: ") + n);
        if (!benenne(n, gross)) behalten << n;
    }
    for (const QString& n : std::as_const(zweiterGang)) {
        zeige(anzeige, QStringLiteral("Archiv umbenennen: ") + n);
        // The file's own name does not block its correction.
        namen.erase(n);
        const QString neu = korrigierterArchivname(n, vergeben);
        namen.insert(n);
        if (neu.isEmpty()) {
            ZeigeMeldung(QStringLiteral("Kann fehlerhaften Archivnamen\n\n") + n + QStringLiteral("\n\nnicht korrigieren !"), 1, 1,
                         skOK, 0, 0, 0, 'E', 3, mrOK, true);
            continue;
        }
        if (!benenne(n, neu)) {
            behalten << n;
            continue;
        }
        umbenannt[n] = neu;
    }
    if (!behalten.isEmpty())
        ZeigeMeldung(QStringLiteral("Diese Archivdateien behalten ihren Namen,\nweil der neue Name schon vergeben ist:\n\n") +
                         behalten.join(QLatin1Char('\n')),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    folgeUmbenennungen(ctx, umbenannt, dateien);
}

} // namespace wellar::meet
