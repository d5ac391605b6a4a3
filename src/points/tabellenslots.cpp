#include "tabellenslots.h"
#include "platform/systemgrund.h"
#include "satzrueckschrieb.h"

#include "fields.h"
#include "hinweis.h"
#include "listenpfade.h"
#include "paths.h"
#include "punktetabellen.h"
#include "recordfile.h"
#include "satzzugriff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace wellar {

namespace {

const Tabellenart kArten[] = {
    {'P', dateien::HandicapPkt, 5, QStringLiteral("handicapbezogene Punktetabellen"), QStringLiteral("Punktetabellen"),
     QStringLiteral("Handicap_Punkte"),
     QStringLiteral("Disziplin;Geschlecht;Startklasse;min. Alter;max. Alter;Zeit;Exponent"),
     QStringLiteral("handicapbezogene_Punktetabellen")},
    {'S', dateien::SonstigePkt, 5, QStringLiteral("sonstige Punktetabellen"), QStringLiteral("Punktetabellen"),
     QStringLiteral("sonstige_Punkte"),
     QStringLiteral("jung;alt;Geschlecht;Handicap;Punkte;50F;100F;50B;100B;50R;100R;50S;100S;100L;200L;4x100F"),
     QStringLiteral("sonstige_Punktetabellen")},
    {'R', dateien::RekFilesDat, 10, QStringLiteral("Rekordzeiten"), QStringLiteral("Rekorde"), QStringLiteral("Rekorde"),
     QStringLiteral("Rekord;Bahn;min. Alter;max. Alter;Disziplin;Geschlecht;Zeit;Handicap"),
     QStringLiteral("Rekordzeiten")},
    {'E', dateien::ENMZeitenDat, 5, QStringLiteral("ENM - Pflichtzeiten"), QStringLiteral("Pflichtzeiten"),
     QStringLiteral("ENM_Pflichtzeiten"), QStringLiteral("# WK;Geschlecht;alt;jung;Pflichtzeit;Handicap"),
     QStringLiteral("ENM_Pflichtzeiten")},
};

// Path of a stored link that may be used: inside the meet folder; empty otherwise.
QString meetPfad(const Meet& meet, const QString& gespeichert) {
    if (gespeichert == kNichtAusgewaehlt || gespeichert.isEmpty()) return QString();
    const QString p = nutzbarerListenpfad(meet.ctx(), gespeichert);
    if (p.isEmpty() || !isInsideFolder(meet.folder(), p)) return QString();
    return resolvePath(p);
}

} // namespace

const Tabellenart* tabellenart(char version) {
    for (const Tabellenart& a : kArten)
        if (a.version == version) return &a;
    return nullptr;
}

Rekordtyp rekordtyp(const QString& pfad) {
    const QString e = pfad.right(3).toUpper();
    if (e == QLatin1String("LEF")) return Rekordtyp::Lenex;
    if (e == QLatin1String("TXT") || e == QLatin1String("CSV")) return Rekordtyp::Text;
    return Rekordtyp::Sonstige;
}

std::vector<QString> leseTabellenslotSaetze(const Meet& meet, char version) {
    const Tabellenart* a = tabellenart(version);
    if (!a) return {};
    const RecordFile<Pfadsatz> datei = meet.file<Pfadsatz>(a->listendatei);
    const std::vector<Pfadsatz> saetze = datei.readAll();
    // Every slot is a record of the list (the opening completes a list that lost some):
    // a slot beyond it is the file's error, never an empty slot.
    std::vector<QString> texte(size_t(a->slotAnzahl));
    for (size_t i = 0; i < texte.size(); ++i) texte[i] = satzAus(saetze, qint64(i), datei.path()).text();
    return texte;
}

std::vector<Tabellenslot> leseTabellenslots(const Meet& meet, char version) {
    const Tabellenart* a = tabellenart(version);
    if (!a) return {};
    const std::vector<QString> saetze = leseTabellenslotSaetze(meet, version);
    std::vector<Tabellenslot> liste(size_t(a->slotAnzahl));
    for (int i = 0; i < a->slotAnzahl && size_t(i) < saetze.size(); ++i) {
        Tabellenslot& s = liste[size_t(i)];
        QString satz = saetze[size_t(i)];
        if (satz.isEmpty()) continue;
        if (version == 'R' && satz != kNichtAusgewaehlt) {
            const Rekordtyp typ = rekordtyp(satz);
            if (typ != Rekordtyp::Sonstige) {
                QString praefix;
                zerlegeRekordVerweis(satz, praefix, satz);
                if (typ == Rekordtyp::Lenex) {
                    s.abkuerzung = praefix;
                } else {
                    // A prefix that is no slot number counts as handicap slot 1.
                    bool ok = false;
                    const int n = praefix.toInt(&ok);
                    s.handicap = ok && n >= 1 && n <= 16 ? n : 1;
                }
            }
        }
        s.gespeichert = satz;
    }
    return liste;
}

QString slotSatz(char version, const Tabellenslot& slot) {
    if (slot.leer()) return kNichtAusgewaehlt;
    QString satz = slot.gespeichert;
    if (version == 'R') {
        switch (rekordtyp(slot.gespeichert)) {
        case Rekordtyp::Lenex: satz = rekordVerweis(slot.abkuerzung, slot.gespeichert); break;
        case Rekordtyp::Text: satz = rekordVerweis(QString::number(slot.handicap), slot.gespeichert); break;
        case Rekordtyp::Sonstige: break;
        }
    }
    return satz.left(200);
}

QStringList schreibeTabellenslots(const Meet& meet, char version, const std::vector<QString>& gelesen,
                                  const std::vector<Tabellenslot>& slotListe) {
    QStringList nicht;
    const Tabellenart* a = tabellenart(version);
    if (!a) return nicht;
    const RecordFile<Pfadsatz> datei = meet.file<Pfadsatz>(a->listendatei);
    // Each slot over its record as read.
    for (int i = 0; i < a->slotAnzahl && size_t(i) < slotListe.size() && size_t(i) < gelesen.size(); ++i) {
        const QString text = slotSatz(version, slotListe[size_t(i)]);
        const QString& alt = gelesen[size_t(i)];
        if (text == alt) continue;  // not the user's change
        Pfadsatz p;
        p.set(text);
        if (schreibeTextUeberGelesenen(datei, i, alt, p) == Rueckschrieb::Abgewiesen) nicht << text;
    }
    return nicht;
}

QString anzeigeTabellenpfad(const Meet& meet, const QString& gespeichert) {
    if (gespeichert == kNichtAusgewaehlt) return gespeichert;
    QString t = RerootListPath(meet.ctx(), gespeichert);
    t.replace(QLatin1Char('\\'), QLatin1Char('/'));
    t.replace(QLatin1Char('/'), QStringLiteral(" / "));
    return t;
}

bool DateiVorhanden(const Meet& meet, const QString& gespeichert) {
    if (gespeichert == kNichtAusgewaehlt) return true;
    const QString p = meetPfad(meet, gespeichert);
    return !p.isEmpty() && QFileInfo(p).isFile();
}

bool bearbeitbar(const Meet& meet, const QString& gespeichert) {
    const QString p = meetPfad(meet, gespeichert);
    if (p.isEmpty() || !QFileInfo(p).isFile()) return false;
    const QString e = QFileInfo(p).suffix().toLower();
    return e == QLatin1String("txt") || e == QLatin1String("csv");
}

QString pruefeGewaehlteDatei(const Meet& meet, const QString& gewaehlt) {
    const QString kanonisch = QFileInfo(gewaehlt).canonicalFilePath();
    const QString gespeichert =
        kanonisch.isEmpty() || !isInsideFolder(meet.folder(), kanonisch) ? QString()
                                                                          : gespeicherterListenpfad(meet.ctx(), kanonisch);
    if (gespeichert.isEmpty()) {
        zeigeFehler(QStringLiteral("Sie können nur Dateien im Bereich\n") + meet.folder() + QStringLiteral("\n auswählen !"));
        return QString();
    }
    if (QFileInfo(kanonisch).suffix().toUpper() == QLatin1String("LXF")) {
        zeigeFehler(QStringLiteral("LXF-Dateien sind ZIP-Dateien !\n\nBitte entpacken Sie die Datei\n"
                                   "und laden dann die erhaltene LEF-Datei."));
        return QString();
    }
    return gespeichert.left(200);
}

QString legeNeueTabelleAn(const Meet& meet, char version) {
    const Tabellenart* a = tabellenart(version);
    if (!a) return QString();
    const QString ordner = ensureFolder(meet.path(a->ordner));
    if (ordner.isEmpty()) throw MeetIoError(meet.path(a->ordner), QStringLiteral("Ordner fehlt"));
    const QString name = naechsterTabellenname(ordner, a->stamm);
    if (name.isEmpty()) {
        zeigeFehler(QStringLiteral("Anlage einer neuen csv-Datei\nin diesem Kontext\nnicht möglich !"));
        return QString();
    }
    const QString pfad = joinPath(ordner, name);
    QFile f(pfad);
    // NewOnly: a file another workstation created meanwhile is never overwritten.
    const QByteArray inhalt = toCp1252(a->ersteZeile) + "\r\n\r\n\r\n\r\n";
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(inhalt) != inhalt.size() || !f.flush()) {
        const QString detail = systemgrundDeutsch(f.errorString());
        f.close();
        throw MeetIoError(pfad, detail);
    }
    f.close();
    const QString gespeichert = gespeicherterListenpfad(meet.ctx(), pfad);
    zeigeHinweis(QStringLiteral("Anlage der \"leeren\" Datei\n\n") +
                 (gespeichert.isEmpty() ? pfad : anzeigeTabellenpfad(meet, gespeichert)) +
                 QStringLiteral("\n\nerfolgreich abgeschlossen."));
    return pfad;
}

} // namespace wellar
