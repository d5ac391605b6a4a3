#include "sondertextdateien.h"

#include "hinweis.h"
#include "paths.h"
#include "sperren.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace wellar {

namespace {

const char kArten[] = {'M', 'S', 'P', 'W'};

QStringList dateienIn(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

// Number behind the point of a special-text name ("SDMXVOR.001" -> 1), -1 if none.
int nummerNachPunkt(const QString& name) {
    const int p = name.lastIndexOf(QLatin1Char('.'));
    if (p < 0) return -1;
    const QString z = name.mid(p + 1);
    if (z.size() != 3) return -1;
    bool ok = false;
    const int n = z.toInt(&ok);
    return ok && n >= 0 ? n : -1;
}

int leseSperrNummer(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    bool ok = false;
    const int n = QString::fromLatin1(f.readAll()).trimmed().toInt(&ok);
    return ok ? n : -1;
}

QString sperrPfad(const QString& temp) {
    for (const QString& n : dateienIn(temp))
        if (n.compare(kSondertextSperre, Qt::CaseInsensitive) == 0) return joinPath(temp, n);
    return joinPath(temp, kSondertextSperre);
}

const QString kGesperrt =
    QStringLiteral("Die Sondertexte werden von einem anderen Anwender bearbeitet !\n\nSondertexte sind derzeit gesperrt.");

} // namespace

QString sondertextKuerzel(char art) {
    switch (art) {
    case 'M': return QStringLiteral("ME");
    case 'S': return QStringLiteral("ST");
    case 'P': return QStringLiteral("PR");
    case 'W': return QStringLiteral("WK");
    default: return QString();
    }
}

QString sondertextPosition(char position) {
    switch (position) {
    case 'V': return QStringLiteral("VOR");
    case 'A': return QStringLiteral("ANF");
    case 'N': return QStringLiteral("NACH");
    case 'S': return QStringLiteral("ABSCHN");
    default: return QString();
    }
}

QString sondertextMeetName(char art, char position, int nummer) {
    return QStringLiteral("SD") + sondertextKuerzel(art) + sondertextPosition(position) + QLatin1Char('.') +
           dreistellig(nummer);
}

QString sondertextArbeitsName(char art, char position, int nummer) {
    return QStringLiteral("SD") + QLatin1Char(art) + QLatin1Char('X') + sondertextPosition(position) +
           QLatin1Char('.') + dreistellig(nummer);
}

bool zerlegeSondertextName(const QString& name, SondertextOrt& ort) {
    const QString n = name.toUpper();
    if (!n.startsWith(QLatin1String("SD")) || n.size() < 9) return false;
    const char art = n.at(2).toLatin1();
    if (sondertextKuerzel(art).isEmpty()) return false;
    const QChar vierter = n.at(3);
    if (vierter != QLatin1Char('X') && vierter != QLatin1Char(sondertextKuerzel(art).at(1).toLatin1())) return false;
    const QString rest = n.mid(4);
    const int nr = nummerNachPunkt(n);
    if (nr < 0) return false;
    for (char p : {'V', 'A', 'N', 'S'}) {
        if (rest == sondertextPosition(p) + QLatin1Char('.') + dreistellig(nr)) {
            if (p == 'S' && art != 'W') return false;
            ort = {art, p, nr};
            return true;
        }
    }
    return false;
}

QStringList leseSondertextZeilen(const QString& pfad) {
    QStringList zeilen;
    for (const SondertextZeile& s : RecordFile<SondertextZeile>(pfad).readAll()) zeilen << s.text();
    return zeilen;
}

void schreibeSondertextZeilen(const QString& pfad, const QStringList& zeilen) {
    QByteArray bytes;
    for (const QString& z : zeilen) {
        SondertextZeile s{};
        s.set(z);
        bytes.append(recordBytes(s));
    }
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw MeetIoError(pfad, QStringLiteral("Sondertext kann nicht geschrieben werden"));
}

SondertextAngaben NehmeZusatzAngaben(const QStringList& zeilen) {
    SondertextAngaben a;
    bool pauseGefunden = false;
    for (const QString& roh : zeilen) {
        if (a.zusammenfassung.size() > 70) break;
        if (roh.startsWith(QChar(11))) {
            a.pause = roh.mid(1).trimmed().left(4);
            pauseGefunden = true;
            continue;
        }
        QString t = roh;
        t.replace(QLatin1Char('\t'), QLatin1Char(' '));
        a.zusammenfassung = (a.zusammenfassung + QLatin1Char(' ') + t.trimmed()).trimmed();
    }
    if (!pauseGefunden || a.pause.isEmpty()) a.pause = QStringLiteral("0");
    a.zusammenfassung = a.zusammenfassung.left(70);
    return a;
}

bool sondertexteFremdGesperrt(const Meet& meet, int eigenerClient) {
    return sondertextSperreFremd(meet, eigenerClient);
}

// ---- SondertextVerwaltung ----

SondertextVerwaltung::SondertextVerwaltung(const Meet& meet, int client) : meet_(meet), client_(client) {}

SondertextVerwaltung::~SondertextVerwaltung() {
    try {
        gibFrei();
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

QString SondertextVerwaltung::tempOrdner() const {
    const QString t = meet_.diskPath(dateien::Temp);
    if (!QFileInfo(t).isDir()) throw MeetIoError(t, QStringLiteral("Ordner nicht gefunden"));
    return t;
}

QString SondertextVerwaltung::arbeitsPfad(const QString& name) const { return joinPath(tempOrdner(), name.toUpper()); }

bool SondertextVerwaltung::arbeitskopieExistiert(const QString& name) const {
    return QFileInfo::exists(arbeitsPfad(name));
}

QStringList SondertextVerwaltung::arbeitskopien() const {
    QStringList out;
    for (const QString& n : dateienIn(tempOrdner())) {
        SondertextOrt o;
        if (zerlegeSondertextName(n, o) && n.at(3).toUpper() == QLatin1Char('X')) out << n;
    }
    return out;
}

bool SondertextVerwaltung::sperre() {
    if (gesperrt_) return true;
    const QString temp = tempOrdner();
    const QString vorhanden = sperrPfad(temp);
    if (QFileInfo::exists(vorhanden)) {
        const int n = leseSperrNummer(vorhanden);
        if (sondertextSperreFremd(meet_, client_)) {
            ZeigeMeldung(kGesperrt, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return false;
        }
        // A leftover: move it aside under this station's name, and remove it only
        // when it is still the lock judged stale (another station may have
        // replaced it in between).
        const QString beiseite = joinPath(temp, sperrdateien::sondertextsperreBeiseite(client_));
        QFile::remove(beiseite);
        if (QFile::rename(vorhanden, beiseite)) {
            if (leseSperrNummer(beiseite) == n) QFile::remove(beiseite);
            else QFile::rename(beiseite, vorhanden);
        }
    }
    const QString pfad = joinPath(temp, kSondertextSperre);
    if (!createExclusively(pfad, dreistellig(client_).toLatin1())) {
        ZeigeMeldung(kGesperrt, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    gesperrt_ = true;
    // Holding the lock, every work copy in TEMP is a leftover.
    verwerfe();
    return true;
}

void SondertextVerwaltung::gibFrei() {
    if (!gesperrt_) return;
    verwerfe();
    gesperrt_ = false;
    const QString pfad = joinPath(tempOrdner(), kSondertextSperre);
    if (QFileInfo::exists(pfad) && !QFile::remove(pfad))
        throw MeetIoError(pfad, QStringLiteral("Sperre der Sondertexte kann nicht entfernt werden"));
}

void SondertextVerwaltung::verwerfe() {
    if (!gesperrt_) return;
    for (const QString& n : arbeitskopien()) {
        const QString pfad = joinPath(tempOrdner(), n);
        if (!QFile::remove(pfad) && QFileInfo::exists(pfad))
            throw MeetIoError(pfad, QStringLiteral("Arbeitskopie kann nicht gelöscht werden"));
    }
}

bool SondertextVerwaltung::uebernehme(char art) {
    druckbereich_ = art;
    DLGGeaendert = false;
    uebernommen_.clear();
    if (!gesperrt_) return false;
    bool alleOk = true;
    const QString ordner = meet_.folder();
    for (const QString& n : dateienIn(ordner)) {
        SondertextOrt o;
        if (!zerlegeSondertextName(n, o) || o.art != art || n.at(3).toUpper() == QLatin1Char('X')) continue;
        QString pfad = joinPath(ordner, n);
        const QString gross = n.toUpper();
        if (n != gross) {
            const QString ziel = joinPath(ordner, gross);
            if (!QFile::rename(pfad, ziel)) {
                zeigeFehler(QStringLiteral("Der Sondertext \"%1\" kann nicht in \"%2\" umbenannt werden !\n\n"
                                           "Er wird nicht übernommen.")
                                .arg(n, gross));
                alleOk = false;
                continue;
            }
            pfad = ziel;
        }
        const QString kopie = arbeitsPfad(sondertextArbeitsName(o.art, o.position, o.nummer));
        QFile::remove(kopie);
        if (!QFile::copy(pfad, kopie)) throw MeetIoError(kopie, QStringLiteral("Arbeitskopie kann nicht angelegt werden"));
        uebernommen_ << QFileInfo(pfad).fileName();
    }
    return alleOk;
}

std::vector<SondertextVerwaltung::Zeile> SondertextVerwaltung::zeilen() const {
    std::vector<Zeile> out;
    for (const QString& n : arbeitskopien()) {
        SondertextOrt o;
        zerlegeSondertextName(n, o);
        if (o.art != druckbereich_) continue;
        const SondertextAngaben a = NehmeZusatzAngaben(leseSondertextZeilen(joinPath(tempOrdner(), n)));
        const QString etikett = o.position == 'A'   ? QStringLiteral("(Beginn)")
                                : o.position == 'N' ? QStringLiteral("(Ende)")
                                                    : QStringLiteral("(Anfang)");
        const int pause = a.pause.toInt();
        const QString rest = pause >= 1 ? a.pause + QStringLiteral(" min\t") + a.zusammenfassung
                                        : QStringLiteral("\t") + a.zusammenfassung;
        const QString kopf = o.position == 'S' ? QStringLiteral("VA ") : QStringLiteral("WK ");
        Zeile z;
        z.liste = kopf + dreistellig(o.nummer) + QLatin1Char('\t') + etikett + QLatin1Char('\t') + rest;
        z.anzeige = o.position == 'S' ? z.liste
                                      : kopf + GetEventNumberText(meet_, o.nummer) + QLatin1Char('\t') + etikett +
                                            QLatin1Char('\t') + rest;
        z.datei = n.toUpper();
        out.push_back(z);
    }
    std::stable_sort(out.begin(), out.end(), [](const Zeile& a, const Zeile& b) {
        return a.liste.compare(b.liste, Qt::CaseInsensitive) < 0;
    });
    return out;
}

int SondertextVerwaltung::loesche(const std::vector<int>& positionen, bool fragen) {
    const std::vector<Zeile> liste = zeilen();
    std::vector<int> weg;
    bool alle = !fragen;
    for (int p : positionen) {
        if (p < 0 || p >= int(liste.size())) continue;
        if (!alle) {
            QString t = liste[size_t(p)].anzeige;
            t.replace(t.indexOf(QLatin1Char('\t')), 1, QStringLiteral("  "));
            const int tab = t.indexOf(QLatin1Char('\t'));
            if (tab >= 0) t.truncate(tab);
            const QString frage = QStringLiteral("Soll der Sondertext\n\n") + t + QStringLiteral("\n\ngelöscht werden?");
            const int r = positionen.size() == 1
                              ? ZeigeMeldung(frage, 2, 2, skJa, skNein, 0, 0, 'C', 3, mrJa, false)
                              : ZeigeMeldung(frage, 3, 3, skJa, skAlle, skNein, 0, 'C', 3, mrJa, false);
            if (r == mrAlle) alle = true;
            else if (r != mrJa) continue;
        }
        weg.push_back(p);
    }
    for (auto it = weg.rbegin(); it != weg.rend(); ++it) {
        const QString pfad = arbeitsPfad(liste[size_t(*it)].datei);
        if (!QFile::remove(pfad) && QFileInfo::exists(pfad))
            throw MeetIoError(pfad, QStringLiteral("Arbeitskopie kann nicht gelöscht werden"));
    }
    if (!weg.empty()) DLGGeaendert = true;
    return int(weg.size());
}

void SondertextVerwaltung::kopiereDatei(const QString& quelle, const QString& ziel, bool pauseBehalten) const {
    QStringList zeilen;
    for (const QString& z : leseSondertextZeilen(arbeitsPfad(quelle)))
        if (pauseBehalten || !z.startsWith(QChar(11))) zeilen << z;
    schreibeSondertextZeilen(arbeitsPfad(ziel), zeilen);
}

void SondertextVerwaltung::kopiereEinzeln(const QString& quelle, char zielArt, char zielPosition, int zielNummer,
                                          bool verschieben) {
    const QString ziel = sondertextArbeitsName(zielArt, zielPosition, zielNummer);
    if (ziel.compare(quelle, Qt::CaseInsensitive) == 0) return;
    kopiereDatei(quelle, ziel, zielArt == 'S');
    if (verschieben) QFile::remove(arbeitsPfad(quelle));
    DLGGeaendert = true;
}

void SondertextVerwaltung::kopiereMehrere(const std::vector<int>& positionen, char zielArt, bool verschieben) {
    const std::vector<Zeile> liste = zeilen();
    for (int p : positionen) {
        if (p < 0 || p >= int(liste.size())) continue;
        const QString quelle = liste[size_t(p)].datei;
        QString ziel = quelle;
        ziel[2] = QLatin1Char(zielArt);
        if (ziel == quelle) continue;
        kopiereDatei(quelle, ziel, false);
        DLGGeaendert = true;
    }
    if (verschieben)
        for (int p : positionen)
            if (p >= 0 && p < int(liste.size()) && liste[size_t(p)].datei.at(2) != QLatin1Char(zielArt))
                QFile::remove(arbeitsPfad(liste[size_t(p)].datei));
}

void SondertextVerwaltung::sichere() {
    const QString ordner = meet_.folder();
    QStringList behalten;
    for (char art : kArten) {
        for (const QString& n : arbeitskopien()) {
            SondertextOrt o;
            zerlegeSondertextName(n, o);
            if (o.art != art) continue;
            const QString name = sondertextMeetName(o.art, o.position, o.nummer);
            // An existing text of another spelling is replaced, not doubled.
            const QString ziel = resolvePath(joinPath(ordner, name));
            schreibeSondertextZeilen(ziel, leseSondertextZeilen(joinPath(tempOrdner(), n)));
            if (art == druckbereich_) behalten << QFileInfo(ziel).fileName();
        }
    }
    // The shown kind's texts that were deleted or moved away (only those taken
    // over: a file the list never showed stays).
    for (const QString& n : uebernommen_) {
        if (behalten.contains(n)) continue;
        const QString pfad = joinPath(ordner, n);
        if (!QFile::remove(pfad) && QFileInfo::exists(pfad))
            throw MeetIoError(pfad, QStringLiteral("Sondertext kann nicht gelöscht werden"));
    }
    uebernommen_ = behalten;
    DLGGeaendert = false;
}

} // namespace wellar
