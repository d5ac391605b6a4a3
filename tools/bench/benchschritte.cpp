#include "benchschritte.h"

#include "opening/datenpruefung.h"
#include "opening/meldepruefungen.h"
#include "opening/pruefzustand.h"
#include "opening/staffelpruefungen.h"
#include "opening/startanzahlpruefung.h"
#include "opening/idpruefung.h"
#include "opening/veranstaltungoeffnen.h"
#include "opening/verknuepftetabellen.h"

#include "heats/protokollsortierung.h"
#include "heats/setzen.h"
#include "import/importlauf.h"
#include "import/lenexdatei.h"
#include "import/vereinsangaben.h"
#include "protocol/protokollexport.h"
#include "times/freiwasserzeiten.h"

#include "eintraege.h"
#include <QDir>
#include "texte.h"
#include "export/lenexschreiber.h"
#include "export/dsvschreiber.h"
#include "export/ergebnisexport.h"
#include "paths.h"

#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace wellar::bench {

namespace {

Pruefzustand allePruefungen() {
    Pruefzustand z;
    for (int n = 1; n <= 4; ++n) z.automPruefung[size_t(n)] = true;
    return z;
}

// The seeding questions answered as the dialog's defaults do.
struct SetzAntworten : SetzFragen {
    bool leereBahnImDrittenLauf() override { return true; }
    bool waehleJahrgangsgruppen(Setzlauf&, int) override { return false; }
};

// The import dialog's answers: each club of the file is created with its federation
// and an archive named after its code; differing titles are taken.
struct ImportAntworten : ImportFrager {
    VereinsAntwort verein(const ImportVerein& v) override {
        // A second import of the file finds its clubs in the meet.
        const auto vereine = meet->vereineDatei().readAll();
        for (size_t i = 1; i < vereine.size(); ++i)
            if (TrimBlanks(vereine[i].Kennzahl.text()) == v.code.left(4) && TrimBlanks(vereine[i].Bezeichnung.text()) == TrimBlanks(v.kurzname))
                return {int(i), false};
        NeuerImportVerein n;
        n.verband = v.verbandstext;
        n.archiv = QStringLiteral("V") + v.code;
        n.bezeichnung = v.kurzname;
        n.vereinsID = v.code;
        const ImportVereinErgebnis r = legeImportVereinAn(*meet, n);
        return {r.satzNr > 0 ? r.satzNr : -1, false};
    }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return true; }
    Meet* meet = nullptr;
};

} // namespace

void oeffneMitPruefungen(Meet& meet) {
    Hauptfensterwerte fenster;
    OeffnenHooks h;
    h.zeigeAuswahl = [](Meet&, bool) { return MeetAuswahl{.gewaehlt = true}; };
    DatenpruefungHooks& p = h.pruefung;
    p.checkLinkedTableFiles = [](Meet& m, bool umleiten) { CheckLinkedTableFiles(m, umleiten); };
    p.checkPointsFactors = [](Meet& m) { CheckPointsFactors(m); };
    p.pruefeVereinsUndSchwimmerIDs = [](Meet& m) {
        Pruefzustand z = allePruefungen();
        PruefeVereinsUndSchwimmerIDs(m, z);
    };
    p.pruefeStartanzahl = [](Meet& m) {
        Pruefzustand z = allePruefungen();
        PruefeStartanzahl(m, z, false);
    };
    p.checkRelayTeamNames = [](Meet& m) {
        Pruefzustand z = allePruefungen();
        CheckRelayTeamNames(m, z, false);
    };
    p.checkDuplicateRelaySwimmers = [](Meet& m) {
        Pruefzustand z = allePruefungen();
        CheckDuplicateRelaySwimmers(m, z, false);
    };
    p.checkRelayEntryKinds = [](Meet& m) { CheckRelayEntryKinds(m); };
    p.pruneStartNumberFile = [](Meet& m) { PruneStartNumberFile(m); };
    // The event set-up is a dialog: a finding that needs it ends the repetition.
    p.wettkampfEinrichten = [](Meet&) { return false; };
    OpenMeet(meet, fenster, h, false);
}

bool seedeAlle(Meet& meet) {
    SetzAntworten fragen;
    SetzOptionen opt;
    Setzlauf lauf(meet, opt, fragen);
    const int letzter = int(meet.wkTitelDatei().count()) - 1;
    return lauf.lauf(1, letzter) == SetzErgebnis::Erfolg;
}

bool sortiereProtokolle(Meet& meet) {
    ProtokollSortierOptionen opt;
    opt.automatisch = true;
    const int letzter = int(meet.wkTitelDatei().count()) - 1;
    Protokollsortierung s(meet, 1, letzter, opt);
    return s.lauf();
}

qint64 schreibeHtmlProtokoll(Meet& meet, const QString& datei) {
    ProtokollOptionen opt;
    opt.AusgabeAufDrucker = false;
    ProtokollExportEinstellungen e;
    e.ExportMode = 'H';
    e.wkListe = meet.listeWkFolge;
    Protokollexport x(meet, opt, e);
    x.meldungenZeigen = false;
    const int letzter = int(meet.wkTitelDatei().count()) - 1;
    if (x.ExportiereProtokollHTML(datei, 1, letzter, 32767) != Protokollexport::Ergebnis::Geschrieben) return -1;
    return x.groesse;
}

int importiereLenex(Meet& meet, const QString& datei) {
    const LenexDokument dok = ladeLenexDatei(datei);
    ImportAntworten frager;
    frager.meet = &meet;
    ImportAuftrag a;
    a.variante = 'E';
    a.datei = datei;
    a.erledigtVerschieben = false;
    a.lenex = &dok;
    const ImportErgebnis r = fuehreImportAus(meet, frager, a);
    if (r.abgebrochen || !r.gelesen) return -1;
    int meldungen = 0;
    const int letzter = int(meet.wkTitelDatei().count()) - 1;
    for (int wk = 1; wk <= letzter; ++wk) {
        const auto alle = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll();
        for (size_t i = 1; i < alle.size(); ++i) meldungen += alle[i].Name != 0;
    }
    return meldungen;
}

int schreibeDsvVereinslisten(Meet& meet, const QString& ordner) {
    ErgebnisExportOptionen o;
    o.formatItem = 5;  // DSV 7
    o.DateiArt = 'V';
    const int letzter = int(meet.wkTitelDatei().count()) - 1;
    for (int wk = 1; wk <= letzter; ++wk) o.wettkaempfe.insert(wk);
    const int vereine = int(meet.vereineDatei().count()) - 1;
    for (int v = 1; v <= vereine; ++v) o.vereine << v;
    struct KeineFragen : LenexFrager {
        bool handicapZuordnung(Meet&) override { return true; }
        QString familienname(const QString& name) override { return name; }
    } frager;
    Exportlauf lauf;
    if (!ExportiereErgebnisse(meet, o, ordner, frager, lauf) || lauf.abgebrochen) return -1;
    return int(QDir(ordner).entryList({QStringLiteral("*.DSV7")}, QDir::Files).size());
}

int schreibeDsvMeldeliste(Meet& meet, const QString& ordner, QString* datei) {
    QHash<int, int> personen;
    for (const Namensatz& n : meet.namenDatei().readAll())
        if (n.Verein > 0 && n.Geschlecht != '.') ++personen[int(n.Verein)];
    int verein = 0;
    for (auto it = personen.cbegin(); it != personen.cend(); ++it)
        if (verein == 0 || it.value() > personen.value(verein) || (it.value() == personen.value(verein) && it.key() < verein))
            verein = it.key();
    if (verein == 0) return -1;
    DsvMeldelisteAngaben a;
    a.ordner = ordner;
    a.verein = verein;
    a.ohneUeberschreibfrage = true;
    a.entwurf = true;  // the generated clubs carry no contact
    const DsvSchreibErgebnis e = SchreibeVereinsmeldeliste(meet, 7, a);
    if (!e.geschrieben) return -1;
    if (datei) *datei = e.pfad;
    return a.SummeEinzelmeldungen + a.SummeStaffelmeldungen;
}

Dateiinhalte sammleOrdner(const QString& ordner) {
    Dateiinhalte d;
    for (const QString& n : QDir(ordner).entryList(QDir::Files)) {
        QFile f(QDir(ordner).filePath(n));
        if (!f.open(QIODevice::ReadOnly)) continue;
        d.pfade << f.fileName();
        d.inhalte << f.readAll();
    }
    return d;
}

int gelisteteMeldungen(const Meet& meet, const QString& art) {
    int anzahl = 0;
    const int letzter = int(meet.wkTitelDatei().count()) - 1;
    for (int wk = 1; wk <= letzter; ++wk) {
        const auto alle = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll();
        std::vector<bool> gelistet(alle.size(), false);
        const auto liste = meet.eventFile<IndexSatz>(art, wk);
        if (!liste.exists()) continue;
        for (const IndexSatz& i : liste.readAll()) {
            const size_t e = uint16_t(i);
            if (e == 0 || e >= alle.size() || alle[e].Name == 0 || gelistet[e]) continue;
            gelistet[e] = true;
            ++anzahl;
        }
    }
    return anzahl;
}

qint64 liesAlleDateien(const QString& ordner) {
    qint64 summe = 0;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) summe += f.readAll().size();
    }
    return summe;
}

qint64 liesWettkampfdateien(const Meet& meet, const QString& art) {
    qint64 summe = 0;
    const int letzter = int(meet.wkTitelDatei().count()) - 1;
    for (int wk = 1; wk <= letzter; ++wk) {
        QFile f(meet.eventFile<IndexSatz>(art, wk).diskPath());
        if (f.open(QIODevice::ReadOnly)) summe += f.readAll().size();
    }
    return summe;
}

Dateiinhalte sammleWettkampfdateien(const Meet& meet, const QString& art) {
    Dateiinhalte d;
    const int letzter = int(meet.wkTitelDatei().count()) - 1;
    for (int wk = 1; wk <= letzter; ++wk) {
        const QString p = meet.eventFile<IndexSatz>(art, wk).diskPath();
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly)) continue;
        d.pfade << p;
        d.inhalte << f.readAll();
    }
    return d;
}

void schreibeDateien(const Dateiinhalte& d) {
    // The way the program writes every file it rebuilds as a whole: a new copy beside
    // it, flushed to disk and renamed over the old one.
    for (qsizetype i = 0; i < d.pfade.size(); ++i) writeFileAtomically(d.pfade[i], d.inhalte[i]);
}

void schreibeDateiDerGroesse(const QString& datei, qint64 groesse) {
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return;
    const QByteArray block(64 * 1024, 'x');
    for (qint64 rest = groesse; rest > 0; rest -= block.size()) f.write(block.constData(), std::min<qint64>(rest, block.size()));
    f.commit();
}

qint64 liesXmlStrom(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    QXmlStreamReader x(&f);
    qint64 elemente = 0;
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement) ++elemente;
    return x.hasError() ? -1 : elemente;
}

} // namespace wellar::bench
