#include "personen.h"
#include "dateientfernen.h"
#include "beschaedigtersatz.h"
#include "tuerrecht.h"

#include "hinweis.h"
#include "texte.h"
#include "satzvergabe.h"
#include "vorgabedateien.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace wellar {

QString GetNameAddition(const Namensatz& person) {
    const QString z = person.Namenzusatz.trimmed().left(20);
    return z.isEmpty() ? QString() : z + QLatin1Char(' ');
}

bool IsNameAnonymised(const Meet& meet, const Namensatz& person) {
    const auto f = meet.namen2Datei();
    if (!f.exists() || person.SatzNr >= f.count()) return false;
    return f.read(person.SatzNr).Anonym;
}

QString FormatPersonName(const Meet& meet, const Namensatz& person, bool firstNameFirst) {
    if (meet.ctx().anonymAusgabe && IsNameAnonymised(meet, person))
        return meet.puffer().titel.AusdruckInEnglisch ? QStringLiteral("»anonymised«") : QStringLiteral("»anonymisiert«");
    if (firstNameFirst) return GetNameAddition(person) + person.Vorname.trimmed() + QLatin1Char(' ') + person.Familienname.trimmed();
    return GetNameAddition(person) + person.Familienname.trimmed() + QStringLiteral(", ") + person.Vorname.trimmed();
}

bool HasDiverseSwimmers(const Meet& meet) {
    const auto alle = meet.namenDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i)
        if (alle[i].Geschlecht == 'D') return true;
    return false;
}

QString GetHandicapClassName(const Meet& meet, int klasse, bool use) {
    return meet.schadenDatei().read(use ? klasse : 0).text();
}

QStringList LiesHandicapKlassen(const Meet& meet) {
    const auto f = meet.schadenDatei();
    auto alle = f.exists() ? f.readAll() : std::vector<Klassensatz>{};
    if (alle.size() < size_t(kAnzahlHandicapKlassen)) {
        Klassensatz leer;
        leer.setPadded(QStringLiteral("???"));
        // A missing file is made as the binding makes it, with the class names, never
        // with "???" alone.
        ergaenzeFehlendeVorgabesaetze(meet, *meetSatzdatei(dateien::SchadenKla));
        fuelleAuf(f, kAnzahlHandicapKlassen, [&](qint64) { return leer; });
        alle = f.readAll();
    }
    QStringList out;
    for (int i = 0; i < kAnzahlHandicapKlassen; ++i) out << alle[size_t(i)].text();
    return out;
}

QString GetStartNumberText(const Meet& meet, int event, int entry, int leg, bool html) {
    const auto f = meet.startNrDatei();
    if (f.exists()) {
        for (const auto& s : f.readAll()) {
            if (s.WK == event && s.Satz == entry && s.Staffelpos == leg)
                return s.Nr.text() + (html ? QStringLiteral("&nbsp;&nbsp;") : QStringLiteral("  "));
        }
    }
    return QStringLiteral("--- fehlt ---");
}

namespace {

QString poolCode(int p, int extra) {
    if (p <= 0) return QString();
    if (p <= 3) return QStringLiteral("SCH");
    if (p == 4) return QStringLiteral("STA");
    if (p == 5) return QStringLiteral("SP");
    if (p == 6) return QString();
    if (p == 7) return QStringLiteral("SR");
    if (p == 8) return QStringLiteral("AUS");
    if (p == 9) return QStringLiteral("PKF");
    if (p == 10) return QStringLiteral("ZRO");
    if (p == 11) return QStringLiteral("ZR");
    if (p == 12) return QStringLiteral("ZNO");
    if (p <= 52) return QStringLiteral("ZN");
    if (p == 53) return QStringLiteral("RZN");
    if (p == 54) return QStringLiteral("WRO");
    if (p <= 115) return QStringLiteral("WR");
    return p <= 115 + extra ? QStringLiteral("ZBV") : QString();
}

QString openWaterCode(int p, int extra) {
    static const char* const codes[] = {"",    "SCH", "ASCH", "SCH", "SCH", "STA",  "SP",  "STO", "SR", "PKF", "ZRO",
                                        "ZR",  "ZNO", "ZN",   "RZN", "WRO", "WR",   "SIB", "SAUF", "VER", "WKH"};
    if (p < 0) return QString();
    if (p <= 20) return QString::fromLatin1(codes[p]);
    return p <= 20 + extra ? QStringLiteral("ZBV") : QString();
}

QString englishCode(const QString& c) {
    static const QHash<QString, QString> map = {
        {"SCH", "REF"},   {"ASCH", "REF"}, {"SP", "ANN"},  {"STO", "COC"}, {"SR", "JOS"},  {"AUS", "REC"},
        {"PKF", "CREC"},  {"ZRO", "CFIN"}, {"ZR", "FIN"},  {"ZNO", "CTIK"}, {"ZN", "TIK"}, {"RZN", "TIK"},
        {"WRO", "CIOT"},  {"WR", "IOT"},   {"SIB", "OTH"}, {"SAUF", "OTH"}, {"VER", "OTH"}};
    return map.value(c, c);
}

} // namespace

QString GetJudgePositionCode(const Meet& meet, int position, bool english) {
    const auto f = meet.kariPosDatei();
    if (!f.exists()) {
        std::vector<Klassensatz> k;
        for (int i = 0; i <= 30; ++i) {
            Klassensatz s;
            s.set(QStringLiteral("zusätzliche Position ") + QString::number(i).rightJustified(2, QLatin1Char(' ')));
            k.push_back(s);
        }
        f.createIfMissing(k);
    }
    const int extra = int(f.count()) - 1;
    const QString code = meet.puffer().titel.Freiwasser ? openWaterCode(position, extra) : poolCode(position, extra);
    return english ? englishCode(code) : code;
}

Namen2Satz namen2Vorlage() {
    Namen2Satz t;
    t.WkPassDBS.setPadded(QString());
    t.WkPassIPC.setPadded(QString());
    t.Exceptions.setPadded(QString());
    t.Nationen.setPadded(QString());
    t.Verwendungszweck.setPadded(QString());
    for (auto& s : t.String2) s.setPadded(QString());
    return t;
}

Trainersatz trainerVorlage() {
    Trainersatz t;
    t.setPadded(QString());
    return t;
}

bool NameRecordExists(const Meet& meet, const Namenarchivsatz& archiv, int club) {
    const auto alle = meet.namenDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i) {
        const Namensatz& n = alle[i];
        if (n.Familienname.text() == archiv.Familienname.text() && n.Vorname.text() == archiv.Vorname.text() &&
            n.Jahrgang.text() == archiv.Jahrgang.text() && n.Geschlecht == archiv.Geschlecht && n.Verein == club)
            return true;
    }
    return false;
}

QString clubListText(const Vereinssatz& club) { return (club.Bezeichnung.text() + club.SGSchluessel.text()).left(24); }

bool isDeletedClub(const Vereinssatz& club) { return club.Archiv.text().startsWith(QStringLiteral("........")); }

QString clubArchivePath(const ProgramContext& ctx, const Vereinssatz& club) { return clubArchivePath(ctx, club.Archiv.text()); }

QString clubArchivePath(const ProgramContext& ctx, const QString& archivName) {
    const QString name = TrimBlanks(archivName);
    if (name.isEmpty() || name.startsWith(QStringLiteral("........"))) return QString();
    if (!isInsideFolder(ctx.archivFolder(), name) || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QString();
    return ctx.archivFolder() + name;
}

Namenarchivsatz archivVorlage() {
    Namenarchivsatz a;
    a.Familienname.set(QString(20, QLatin1Char('.')));
    a.Vorname.set(QString(20, QLatin1Char('.')));
    a.Jahrgang.set(QStringLiteral("...."));
    a.Geschlecht = 'M';
    return a;
}

bool NeuePersonMoeglich(const Meet& meet) {
    const auto f = meet.namenDatei();
    if (!f.exists() || f.count() < kMaxPersonensaetze) return true;
    ZeigeMeldung(QStringLiteral("Keine weiteren Aktiven möglich !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    return false;
}

bool AddNameFromArchive(Meet& meet, int& number, const QString& clubText) {
    const auto vereine = meet.vereineDatei().readAll();
    int club = -1;
    for (size_t i = 1; i < vereine.size() && club < 0; ++i) {
        const QString key = (vereine[i].Bezeichnung.text() + vereine[i].SGSchluessel.text()).left(24);
        if (key == clubText || key.trimmed() == clubText.trimmed()) club = int(i);
    }
    if (club < 0) throw MeetIoError(meet.path(dateien::VereineDat), QStringLiteral("Verein nicht gefunden: ") + clubText);
    const Vereinssatz& v = vereine[size_t(club)];
    const QString pfad = clubArchivePath(meet.ctx(), v);
    if (pfad.isEmpty()) throw MeetIoError(v.Archiv.trimmed(), QStringLiteral("kein Archiv"));
    const auto archiv = RecordFile<Namenarchivsatz>(pfad).readAll();
    const Namenarchivsatz* a = nullptr;
    for (size_t i = 1; i < archiv.size() && !a; ++i)
        if (archiv[i].SatzNr == number) a = &archiv[i];
    if (!a) throw MeetIoError(pfad, QStringLiteral("Archivsatz %1 nicht gefunden").arg(number));

    if (!NeuePersonMoeglich(meet)) return false;
    number = int(haengeSatzAn(meet.namenDatei(), [&](qint64 nr) {
        Namensatz n;
        n.SatzNr = uint16_t(nr);
        n.Verein = uint16_t(club);
        n.Familienname.set(a->Familienname.text());
        n.Vorname.set(a->Vorname.text());
        n.Jahrgang.set(a->Jahrgang.text());
        n.Geschlecht = char(a->Geschlecht);
        n.WkPass.set(a->IdNr.text());
        n.ArchivNr = a->SatzNr;
        n.Freifeld.set(QStringLiteral("....."));
        return n;
    }));
    meet.puffer().archiv = *a;
    return true;
}

void ConvertJudgesArchive(const Meet& meet) {
    const ProgramContext& ctx = meet.ctx();
    const auto vereine = meet.vereineDatei().readAll();
    for (size_t i = 1; i < vereine.size(); ++i) {
        const QString pfad = clubArchivePath(ctx, vereine[i]);
        if (pfad.isEmpty()) continue;
        RecordFile<Namenarchivsatz> archiv(pfad);
        if (archiv.exists()) continue;
        ensureFolder(ctx.archivFolder());
        archiv.createIfMissing(archivVorlage());
        const auto namen = meet.namenDatei();
        const auto personen = namen.readAll();
        for (size_t k = 0; k < personen.size(); ++k) {
            if (personen[k].Verein == int(i) && personen[k].ArchivNr != 0)
                // Only the link, on the person as it is now under the file's lock.
                aendereSatz(namen, qint64(k), [&](Satzaenderung<Namensatz>& s) {
                    if (s.jetzt().Verein == int(i)) s.feld(&Namensatz::ArchivNr) = 0;
                });
        }
    }

    RecordFile<KarisAltSatz> alt(ctx.archivFolder() + QStringLiteral("Karis.ARC"));
    RecordFile<Kampfrichtersatz> neu(ctx.archivFolder() + QStringLiteral("Kampfrichter.ARC"));
    if (alt.exists()) {
        std::vector<Kampfrichtersatz> saetze;
        for (const auto& a : alt.readAll()) {
            Kampfrichtersatz k;
            k.Name = a.Name;
            k.Verein = a.Verein;
            k.Gruppe = a.Gruppe;
            k.Abschnitt = a.Abschnitt;
            k.Bemerkung = a.Bemerkung;
            k.SatzNrArchiv = a.SatzNrArchiv;
            saetze.push_back(k);
        }
        neu.replaceAllMitRecht(Schreibrechtquelle::tuer(), saetze);
        entferneDateiMitRecht(Schreibrechtquelle::tuer(), alt);
    }
    if (!neu.exists()) {
        ensureFolder(ctx.archivFolder());
        Kampfrichtersatz k = meet.kariDatei().read(0);
        k.Name.set(k.Name.trimmed());
        for (auto& b : k.Bemerkung) b.set(b.trimmed());
        neu.createIfMissing(k);
    }
}

void EnsureClubJudgeRecord(const Meet& meet, int club) {
    Kampfrichtersatz k;
    k.Name.set(QString(30, QLatin1Char('.')));
    k.Verein = int16_t(club);
    k.Gruppe = 0;
    for (auto& a : k.Abschnitt) a = true;
    // Looked for and appended in one step: two workstations saving the club at once
    // add one record.
    belegeSatz(meet.kariDatei(), nurAnhaengen,
        [&](const std::vector<Kampfrichtersatz>& alle) {
            for (size_t i = 1; i < alle.size(); ++i)
                if (alle[i].Name.text() == k.Name.text() && alle[i].Verein == club && alle[i].Gruppe == 0) return qint64(-1);
            return qint64(alle.size());
        },
        [&](qint64) { return k; });
}

int belegeTrainer(const RecordFile<Trainersatz>& datei, const QString& name, std::vector<Trainersatz>* stand) {
    const QString gesucht = TrimBlanks(name);
    if (gesucht.isEmpty()) return 0;
    int gefunden = 0;
    Trainersatz neu;
    neu.set(gesucht.left(40));
    const qint64 nr = belegeSatz(
        datei, [](const Trainersatz& t) { return TrimBlanks(t.text()).isEmpty(); },
        [&](const std::vector<Trainersatz>& alle) {
            if (stand) *stand = alle;
            for (size_t i = 1; i < alle.size(); ++i) {
                if (TrimBlanks(alle[i].text()) == gesucht) {
                    gefunden = int(i);
                    return qint64(-1);
                }
            }
            for (size_t i = 1; i < alle.size(); ++i)
                if (TrimBlanks(alle[i].text()).isEmpty()) return qint64(i);
            return qint64(alle.size());
        },
        [&](qint64) { return neu; });
    if (nr < 0) return gefunden;
    if (stand) {
        if (size_t(nr) >= stand->size()) stand->resize(size_t(nr) + 1);
        (*stand)[size_t(nr)] = neu;
    }
    return int(nr);
}

} // namespace wellar
