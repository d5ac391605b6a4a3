#include "startdateien.h"

#include "formate.h"
#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "vereinsarchiv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace wellar::start {

namespace {

const QByteArray kZeilenende("\r\n");

QString datenDatei(const QString& ordner, const QString& name) { return resolvePath(joinPath(ordner, name)); }

QByteArray liesDatei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    return f.readAll();
}

void schreibeDatei(const QString& pfad, const QByteArray& inhalt) {
    QString fehler;
    if (!writeFileAtomically(pfad, inhalt, &fehler)) throw MeetIoError(pfad, fehler);
}

QByteArray textZeilen(const QStringList& zeilen) {
    QByteArray b;
    for (const QString& z : zeilen) b += toCp1252(z) + kZeilenende;
    return b;
}

QString ersteZeile(const QByteArray& inhalt) {
    qsizetype ende = inhalt.size();
    for (qsizetype i = 0; i < inhalt.size(); ++i)
        if (inhalt[i] == '\r' || inhalt[i] == '\n') {
            ende = i;
            break;
        }
    return fromCp1252(inhalt.left(ende));
}

QStringList textZeilenVon(const QByteArray& inhalt) {
    QStringList zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < inhalt.size(); ++i) {
        if (inhalt[i] != '\r' && inhalt[i] != '\n') continue;
        zeilen << fromCp1252(inhalt.mid(anfang, i - anfang));
        if (inhalt[i] == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    if (anfang < inhalt.size()) zeilen << fromCp1252(inhalt.mid(anfang));
    return zeilen;
}

QString tabellenDatum(const QString& datenOrdner, const QString& datei) {
    const QFileInfo info(datenDatei(datenOrdner, datei));
    // A missing table has no date; its empty text still differs from a real one.
    if (!info.exists()) return QString();
    return formate::datumUhrzeit(info.lastModified());
}

} // namespace

const QStringList& programmUnterordner() {
    static const QStringList o{QStringLiteral("Archiv"),    QStringLiteral("Transfer"), QStringLiteral("URKUNDEN"),
                               QStringLiteral("MEDAILLEN"), QStringLiteral("WERBUNG"),  QStringLiteral("TEMP")};
    return o;
}

void legeUnterordnerAn(const QString& programmOrdner) {
    QStringList ordner = programmUnterordner();
    ordner << QStringLiteral("Sicherungen");
    for (const QString& name : ordner) {
        const QString pfad = joinPath(programmOrdner, name);
        if (ensureFolder(pfad).isEmpty())
            throw MeetIoError(pfad, QStringLiteral("Der Ordner kann nicht angelegt werden."));
    }
}

void legeNewsDatAn(const QString& programmOrdner) {
    const QString pfad = datenDatei(programmOrdner, QStringLiteral("News.dat"));
    if (QFileInfo::exists(pfad)) return;
    schreibeDatei(pfad, kZeilenende + kZeilenende);
}

void EnsureClubArchive(const QString& datenOrdner) {
    const RecordFile<Vereinsarchivsatz> archiv(datenDatei(datenOrdner, QStringLiteral("ARCHIV/Vereinsnamen.ARC")));
    // An existing archive stays as it is, even an empty one.
    if (archiv.exists()) return;
    archiv.createIfMissing(Vereinsarchiv::leererSatz());
}

QString liesLastPath(const QString& programmOrdner) {
    const QString pfad = datenDatei(programmOrdner, QStringLiteral("LastPath.dat"));
    if (!QFileInfo::exists(pfad)) return QString();
    return ersteZeile(liesDatei(pfad));
}

void schreibeLastPath(const QString& programmOrdner, const QString& datenOrdner) {
    schreibeDatei(datenDatei(programmOrdner, QStringLiteral("LastPath.dat")), textZeilen({datenOrdner}));
}

int loescheBmpDateien(const QString& programmOrdner) {
    int geloescht = 0;
    const QFileInfoList dateien = QDir(programmOrdner).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& info : dateien) {
        const QString name = info.fileName();
        if (!name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) || name.size() > 30) continue;
        if (QFile::remove(info.absoluteFilePath())) ++geloescht;
    }
    return geloescht;
}

const std::vector<Punktetabelle>& punktetabellen() {
    static const std::vector<Punktetabelle> t{
        {QStringLiteral("VERAN/1000_PKT"), QStringLiteral("DSV-/LEN-Tabelle")},
        {QStringLiteral("VERAN/FINA1000.25"), QStringLiteral("WorldAquatics, 25-m-Bahn")},
        {QStringLiteral("VERAN/FINA1000.50"), QStringLiteral("WorldAquatics-Tabelle, 50-m-Bahn")},
        {QStringLiteral("VERAN/MASTERS1000.25"), QStringLiteral("Masters-Tabelle, 25-m-Bahn")},
        {QStringLiteral("VERAN/MASTERS1000.50"), QStringLiteral("Masters-Tabelle, 50-m-Bahn")},
    };
    return t;
}

void WritePointsTableDates(const QString& programmOrdner, const QString& datenOrdner) {
    QStringList zeilen;
    for (const Punktetabelle& t : punktetabellen()) zeilen << tabellenDatum(datenOrdner, t.datei);
    schreibeDatei(datenDatei(programmOrdner, QStringLiteral("onlineUpdate.dat")), textZeilen(zeilen));
}

QStringList AnnounceNewPointsTables(const QString& programmOrdner, const QString& datenOrdner) {
    const QString pfad = datenDatei(programmOrdner, QStringLiteral("onlineUpdate.dat"));
    if (!QFileInfo::exists(pfad)) return {};
    QStringList zeilen = textZeilenVon(liesDatei(pfad));
    // Missing lines never match a date.
    while (zeilen.size() < 5) zeilen << QStringLiteral("#####");

    QStringList neu;
    const auto& tabellen = punktetabellen();
    for (size_t i = 0; i < tabellen.size(); ++i) {
        const QString gemerkt = zeilen[qsizetype(i)].trimmed();
        if (gemerkt != tabellenDatum(datenOrdner, tabellen[i].datei).trimmed()) neu << tabellen[i].name;
    }

    // The notice is due once per update: the file goes, or the user learns why not.
    if (!QFile::remove(pfad) && QFileInfo::exists(pfad))
        zeigeFehler(QStringLiteral("Die Datei\n") + pfad + QStringLiteral("\nkonnte nicht gelöscht werden."));

    if (!neu.isEmpty()) {
        QString text = QStringLiteral("Neue Punktetabellen:");
        for (const QString& n : neu) text += QLatin1Char('\n') + n;
        text += QStringLiteral("\n\nBitte aktualisieren Sie für\na l l e   z u k ü n f t i g e n\n"
                               "Veranstaltungen die bereits jetzt hinterlegten\n1.000-Punkte-Zeiten.\n"
                               "( Punktewertungs-Übersicht )");
        ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
    }
    return neu;
}

} // namespace wellar::start
