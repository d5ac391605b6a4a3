// Every run and writer that puts result rows into a category's groups lists each row
// in the groups the scoring rule (ergebnisgruppe.h) gives it: on a mixed meet with a
// women's, a men's and an open group and a mixed relay, no man stands in the women's
// group, no woman in the men's, and the mixed team in the open group only.
//
// The writers are found in the sources: every file above src/data that asks the rule,
// and every file that reads a category's scoring template, a person's year of birth
// and an entry's place in a category (what putting placed rows into groups takes).
// Each found file must have asked the rule while the outputs below ran on the mixed
// meet, so a writer that groups rows on its own, or one that no output here runs,
// fails. The results export's writers are enumerated from the export dialog's own
// format lists.
#include "announcer/ansagerseiten.h"
#include "announcer/sprecherrangliste.h"
#include "awards/urkundenexport.h"
#include "awards/urkundenzaehlung.h"
#include "export/ergebnisexport.h"
#include "export/dsvklassisch.h"
#include "export/lenexschreiber.h"
#include "export/texportwsv.h"
#include "heats/protokollsortierung.h"
#include "print/druckauftrag.h"
#include "print/druckflaeche.h"
#include "protocol/protokollexport.h"
#include "protocol/protokolljob.h"
#include "rankings/medaillenspiegel.h"
#include "rankings/ranglistendateien.h"
#include "rankings/ranglistenschreiber.h"
#include "rankings/ranglistenberechnung.h"

#include "codepages.h"
#include "ergebnisgruppe.h"
#include "satztabelle.h"
#include "platform/ziparchiv.h"

#include "dsv7pruefer.h"
#include "gemischtesmeet.h"
#include "scriptedmessages.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace {
// Named inside: the unity batches put this file beside others with helpers of the same names.
namespace ergebnisgruppen {

using namespace wellar;
using namespace wellar::test;

const QString kQuelle = QStringLiteral(WELLAR_SOURCE_DIR);

// The source files (below src/) that asked the rule while the outputs ran.
std::set<QString>& fragende() {
    static std::set<QString> s;
    return s;
}

void bezeugt(const char* datei) {
    const QString p = QDir::fromNativeSeparators(QString::fromUtf8(datei));
    const qsizetype i = p.lastIndexOf(QStringLiteral("/src/"));
    fragende().insert(i >= 0 ? p.mid(i + 5) : p);
}

// Rows per category slot of one event, as an output lists them: family names.
using Gruppen = std::map<int, QStringList>;

QString text(const QByteArray& b) { return QString::fromUtf8(b); }

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The meet, sorted; then, as a station that sorted before the categories got their
// gender would have left it, a man holding first place of the women's group and the
// mixed team first place of the men's relay group: the writers ask the rule, not
// the stored places, which group a row belongs to.
struct Umgebung {
    GemischtesMeet g;
    QTemporaryDir ziel;
    Gruppen plaetzeNachSortierung[3];

    Umgebung() {
        ProtokollSortierOptionen opt;
        opt.automatisch = true;
        EXPECT_TRUE(Protokollsortierung(g.meet(), 1, 2, opt).lauf());
        for (int wk : {g.wkEinzel, g.wkStaffel}) plaetzeNachSortierung[wk] = gespeichertePlaetze(wk);
        // 100 points for every place, as a points method would give, for the rankings.
        const auto punkte = [](Meldesatz& m) {
            for (MeldeWertung& w : m.Wertung)
                if (w.Platz > 0) w.Punkte = 100.0;
        };
        for (int e : g.einzel) g.b.changeEntry(g.wkEinzel, e, punkte);
        g.b.changeEntry(g.wkStaffel, g.staffel, punkte);
        g.b.changeEntry(g.wkEinzel, g.einzel[0], [](Meldesatz& m) {
            m.Wertung[0].Platz = 1;
            m.Wertung[0].Punkte = 100.0;
        });
        g.b.changeEntry(g.wkStaffel, g.staffel, [](Meldesatz& m) {
            m.Wertung[1].Platz = 1;
            m.Wertung[1].Punkte = 100.0;
        });
    }
    Meet& meet() { return g.meet(); }
    int verein() const { return g.verein; }

    // The family name of person `nr`.
    QString name(int nr) { return meet().namenDatei().read(nr).Familienname.text().trimmed(); }
    // Rows in a group by their place in it, per slot.
    Gruppen gespeichertePlaetze(int wk) {
        Gruppen out;
        const auto meldungen = meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll();
        for (int s = 1; s <= 3; ++s) {
            std::map<int, QString> nachPlatz;
            for (size_t r = 1; r < meldungen.size(); ++r)
                if (const int p = meldungen[r].Wertung[size_t(s - 1)].Platz; p > 0) nachPlatz[p] = name(meldungen[r].Name);
            for (const auto& [p, n] : nachPlatz) out[s] << n;
        }
        return out;
    }
    // The row names of event `wk` that a line holds: a swimmer's family name in the
    // individual event, the team's name or its club in the relay (its members'
    // lines hold neither alone).
    QString zeilenName(int wk, const QString& zeile) const {
        if (wk == g.wkStaffel) return zeile.contains(QStringLiteral("Mannschaft")) ? QStringLiteral("1. Mannschaft") : QString();
        static const QRegularExpression namen(QStringLiteral("\\b(Anna|Berta|Dirk|Emil)\\b"));
        const auto m = namen.match(zeile);
        return m.hasMatch() ? m.captured(1) : QString();
    }
};

// Line outputs (protocols, screens, the classic DSV list): a heading naming "weiblich"
// or "männlich" opens the women's or men's group, one naming the years 2008-2010 the
// open group of event 1; rows before any heading belong to the open group of all
// years (event 2's, which has no heading). `zeile` tells a row line.
Gruppen ausZeilen(const Umgebung& u, int wk, const QStringList& zeilen, std::function<QString(const QString&)> zeile = {}) {
    if (!zeile) zeile = [&](const QString& z) { return u.zeilenName(wk, z); };
    Gruppen out;
    int slot = 3;
    for (const QString& z : zeilen) {
        if (z.contains(QStringLiteral("weiblich"))) slot = 1;
        else if (z.contains(QStringLiteral("männlich"))) slot = 2;
        else if (z.contains(QStringLiteral("2008-2010"))) slot = 3;
        else if (const QString n = zeile(z); !n.isEmpty()) out[slot] << n;
    }
    return out;
}

// The text lines of a recording: per page, the texts of one height left to right.
QStringList zeilenVon(const Aufzeichnungsflaeche& f) {
    QStringList out;
    for (int s = 1; s <= f.seiten(); ++s) {
        std::set<int> hoehen;
        for (const Aufzeichnungselement& e : f.texte(s)) hoehen.insert(int(e.y));
        for (int y : hoehen) out << f.zeile(s, y);
    }
    return out;
}

struct Protokollfragen : ProtokollFragen {
    bool startzeit(int, QString& hhmm) override {
        hhmm = QStringLiteral("0930");
        return true;
    }
    bool abschnittsende(AbschnittEndeSatz&, int, bool) override { return true; }
    bool nachschwimmerBereich(int, std::vector<int>&) override { return true; }
};

struct Lenexfragen : LenexFrager {
    bool handicapZuordnung(Meet&) override { return true; }
    QString familienname(const QString& name) override { return name; }
};

// ------------------------------------------------------------------ the outputs

using Lauf = std::function<Gruppen(Umgebung&, int wk)>;

Gruppen protokollDatei(Umgebung& u, int wk, bool html) {
    ProtokollOptionen o;
    o.AusgabeAufDrucker = false;
    ProtokollExportEinstellungen e;
    if (html) e.ExportMode = 'H';
    Protokollexport x(u.meet(), o, e);
    const QString pfad = u.ziel.filePath(html ? QStringLiteral("p.htm") : QStringLiteral("p.txt"));
    const auto r = html ? x.ExportiereProtokollHTML(pfad, wk, wk, 32767) : x.ExportiereProtokollText(pfad, wk, wk, 32767);
    EXPECT_EQ(r, Protokollexport::Ergebnis::Geschrieben);
    QString t = fromCp1252(lies(pfad));
    if (html) {
        QTextDocument d;
        d.setHtml(t);
        t = d.toPlainText();
    }
    return ausZeilen(u, wk, t.split(QRegularExpression(QStringLiteral("\r?\n"))));
}

Gruppen protokollDruck(Umgebung& u, int wk) {
    Aufzeichnungsflaeche flaeche;
    Druckauftraege a(u.meet());
    a.kit().nachrichten = [] {};
    a.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    ProtokollOptionen o;
    Protokollfragen f;
    ProtokollAuftrag auftrag;
    auftrag.F = auftrag.L = wk;
    EXPECT_TRUE(druckeProtokoll(a, o, f, auftrag, false));
    return ausZeilen(u, wk, zeilenVon(flaeche));
}

Gruppen sprecherProtokoll(Umgebung& u, int wk) {
    Druckkit kit(u.meet());
    AnnouncerAufzeichnung seiten;
    AnnouncerOptions o;
    o.Liste = 'P';
    o.PresseVonWkNr = o.PresseBisWkNr = wk;
    EXPECT_GT(ListeSchreiben(u.meet(), kit, seiten, o), 0);
    return ausZeilen(u, wk, zeilenVon(seiten.aufzeichnung()));
}

// Certificate data of one event (places 1 to 3), from its protocol or its test protocol.
Gruppen urkunden(Umgebung& u, int wk, bool testprotokoll) {
    const QString test = u.meet().path(Meet::eventFileName(wkdateien::TestProt, wk));
    if (testprotokoll) {
        EXPECT_TRUE(QFile::copy(u.meet().path(Meet::eventFileName(wkdateien::Protokol, wk)), test));
    }
    UrkundenExportOptionen o;
    o.wettkaempfe = {wk};
    o.alleMoeglichenWertungen = true;
    o.vereine = {u.verein()};
    const QString datei = u.ziel.filePath(QStringLiteral("u.txt"));
    EXPECT_TRUE(ExportUrkundenWk(u.meet(), datei, o));
    if (testprotokoll) QFile::remove(test);
    QStringList zeilen = fromCp1252(lies(datei)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList kopf = zeilen.takeFirst().split(u';');
    const qsizetype name = kopf.indexOf(QStringLiteral("Name")), gruppe = kopf.indexOf(QStringLiteral("Gruppe"));
    Gruppen out;
    for (const QString& z : zeilen) {
        const QStringList f = z.split(u';');
        const QString label = f.value(gruppe);
        // The label names the gender of a women's or men's group.
        const int slot = label.endsWith(QStringLiteral(", weiblich")) ? 1 : label.endsWith(QStringLiteral(", männlich")) ? 2 : 3;
        out[slot] << u.zeilenName(wk, f.value(name));
    }
    return out;
}

// LENEX 3: each age group's rankings; LENEX 2: each result's age group.
Gruppen lenex(int wk, const QByteArray& doc) {
    std::map<QString, QString> resultVon;  // resultid -> row
    std::vector<std::pair<int, QString>> rankings;
    Gruppen out;
    QString wer;
    int gruppe = 0;
    QXmlStreamReader x(doc);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const auto at = [&](const char* n) { return x.attributes().value(QLatin1String(n)).toString(); };
        if (x.name() == u"ATHLETE") wer = at("lastname");
        else if (x.name() == u"RELAY") wer = QStringLiteral("1. Mannschaft");
        else if (x.name() == u"AGEGROUP") gruppe = at("agegroupid").toInt();
        else if (x.name() == u"RANKING") rankings.emplace_back(gruppe, at("resultid"));
        else if (x.name() == u"RESULT" && at("eventid").toInt() == wk) {
            if (x.attributes().hasAttribute(QLatin1String("agegroupid"))) {
                out[at("agegroupid").toInt()] << wer;
            } else {
                resultVon[at("resultid")] = wer;
            }
        }
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    for (const auto& [g, r] : rankings)
        if (resultVon.count(r)) out[g] << resultVon[r];
    return out;
}

// A DSV 6 or 7 list: the category slot is the two digits after the event number in
// a result's scoring id. The event list names the swimmer in the result line, the
// club list in the PERSON line its result lines refer to.
Gruppen dsv7(int wk, const QByteArray& liste) {
    Gruppen out;
    const QString nummer = QString::number(wk);
    const auto felder = [](const QString& z) { return z.section(u':', 1).split(u';'); };
    std::map<QString, QString> person;  // id -> family name
    for (const QString& z : dsvpruefer::zeilenMit(liste, QStringLiteral("PERSON:")))
        person[felder(z).value(2)] = felder(z).value(0).section(u',', 0, 0).trimmed();
    const auto eintragen = [&](const QString& kw, int wkFeld, int idFeld, const std::function<QString(const QStringList&)>& wer) {
        for (const QString& z : dsvpruefer::zeilenMit(liste, kw)) {
            const QStringList f = felder(z);
            if (f.value(wkFeld) == nummer) out[f.value(idFeld).mid(nummer.size(), 2).toInt()] << wer(f);
        }
    };
    const auto team = [](const QStringList&) { return QStringLiteral("1. Mannschaft"); };
    eintragen(QStringLiteral("PNERGEBNIS:"), 0, 2, [](const QStringList& f) { return f.value(5).section(u',', 0, 0).trimmed(); });
    eintragen(QStringLiteral("STERGEBNIS:"), 0, 2, team);
    eintragen(QStringLiteral("PERSONENERGEBNIS:"), 1, 3, [&](const QStringList& f) { return person[f.value(0)]; });
    eintragen(QStringLiteral("STAFFELERGEBNIS:"), 1, 3, team);
    return out;
}

// The classic DSV results list: a "WK:" line opens a group (its comment names it);
// a row line begins with its five-character place field.
Gruppen dsvKlassisch(Umgebung& u, int wk, const QByteArray& liste) {
    QStringList zeilen;
    bool imWk = false;
    static const QRegularExpression wkZeile(QStringLiteral("^WK: +(\\d+);"));
    for (const QString& z : fromCp1252(liste).split(QStringLiteral("\r\n"))) {
        if (const auto m = wkZeile.match(z); m.hasMatch()) {
            imWk = m.captured(1).toInt() == wk;
            // A group without comment is the open group of all years.
            if (imWk) zeilen << (z.contains(QStringLiteral("(*")) ? z : QStringLiteral("Jahrgänge 2008-2010 alle"));
            continue;
        }
        if (imWk) zeilen << z;
    }
    static const QRegularExpression platz(QStringLiteral("^[ 0-9A-Z]{5};"));
    return ausZeilen(u, wk, zeilen, [&](const QString& z) {
        if (!platz.match(z).hasMatch()) return QString();
        // A relay row names its team by number only.
        return wk == u.g.wkStaffel ? QStringLiteral("1. Mannschaft") : u.zeilenName(wk, z);
    });
}

// The results export, once per format and list kind its dialog offers.
struct Exportformat {
    QString name;
    ErgebnisExportOptionen o;
};

std::vector<Exportformat> exportformate(Umgebung& u) {
    Lenexfragen frager;
    TExportWSV dialog(u.meet(), frager);
    const auto* dsv = dialog.findChild<QComboBox*>(QStringLiteral("ComboFormat"));
    const auto* lenexListe = dialog.findChild<QComboBox*>(QStringLiteral("ComboFormatLenex"));
    EXPECT_TRUE(dsv && lenexListe);
    std::vector<Exportformat> out;
    for (int i = 0; dsv && i < dsv->count(); ++i)
        for (char art : {'W', 'V'}) {
            Exportformat f{QStringLiteral("DSV-%1%2").arg(dsv->itemText(i).trimmed()).arg(QChar::fromLatin1(art)), {}};
            f.o.DateiArt = art;
            f.o.formatItem = i;
            out.push_back(f);
        }
    for (int i = 0; lenexListe && i < lenexListe->count(); ++i) {
        Exportformat f{lenexListe->itemText(i).trimmed(), {}};
        f.o.lenex = true;
        f.o.lenexItem = i;
        out.push_back(f);
    }
    return out;
}

Gruppen ergebnisexport(Umgebung& u, int wk, const ErgebnisExportOptionen& vorgabe) {
    ErgebnisExportOptionen o = vorgabe;
    o.vereine = {u.verein()};
    o.wettkaempfe = {wk};
    // The classic and LENEX lists go to the meet's export folder whatever folder is given.
    const QString ordner = u.meet().path(QStringLiteral("Export/"));
    for (const QString& alt : QDir(ordner).entryList(QDir::Files)) QFile::remove(ordner + alt);
    Lenexfragen frager;
    Exportlauf lauf;
    EXPECT_TRUE(ExportiereErgebnisse(u.meet(), o, ordner, frager, lauf));
    QDirIterator it(ordner, QDir::Files);
    EXPECT_TRUE(it.hasNext()) << "no file written";
    Gruppen out;
    while (it.hasNext()) {
        const QString pfad = it.next();
        QByteArray b = lies(pfad);
        if (o.lenex && o.lxf()) {
            // The archive's LEF file.
            QTemporaryDir aus;
            EXPECT_TRUE(zip::entpacke(pfad, aus.path(), {}));
            QDirIterator lef(aus.path(), QDir::Files);
            b = lef.hasNext() ? lies(lef.next()) : QByteArray();
        }
        Gruppen g;
        if (o.lenex) {
            g = lenex(wk, b);
        } else if (o.DSVFormat() >= 6) {
            if (o.DSVFormat() == 7) {
                EXPECT_TRUE(dsvpruefer::pruefe(b).isEmpty()) << dsvpruefer::pruefe(b).join(u'\n').toStdString();
                EXPECT_TRUE(dsvpruefer::leerePflichtfelder(b).isEmpty()) << dsvpruefer::leerePflichtfelder(b).join(u'\n').toStdString();
            }
            g = dsv7(wk, b);
        } else if (o.DateiArt == 'W') {
            g = dsvKlassisch(u, wk, b);
        } else {
            // The classic club list names each result once, with its first place: no groups.
            return {{0, {}}};
        }
        for (auto& [s, n] : g) out[s] << n;
    }
    return out;
}

void pruefeJedenSchreiber() {
    // The runs as logic, without a main window's hooks: another test's window that
    // installed them may be gone.
    struct OhneHaken {
        ProtokollSortierHaken sortieren = std::exchange(protokollSortierHaken(), ProtokollSortierHaken{});
        ProtokollHaken drucken = std::exchange(protokollHaken(), ProtokollHaken{});
        ~OhneHaken() {
            protokollSortierHaken() = sortieren;
            protokollHaken() = drucken;
        }
    } ohne;
    ScriptedMessages msgs;
    msgs.answer(mrJa);
    setzeGruppenfragenzeuge(&bezeugt);
    fragende().clear();
    Umgebung u;

    std::vector<std::pair<QString, Lauf>> laeufe{
        {QStringLiteral("Platzierung"), [](Umgebung& v, int wk) { return v.plaetzeNachSortierung[wk]; }},
        {QStringLiteral("Protokoll Text"), [](Umgebung& v, int wk) { return protokollDatei(v, wk, false); }},
        {QStringLiteral("Protokoll HTML"), [](Umgebung& v, int wk) { return protokollDatei(v, wk, true); }},
        {QStringLiteral("Protokoll Druck"), protokollDruck},
        {QStringLiteral("Sprecher Ergebnisse"), sprecherProtokoll},
        {QStringLiteral("Urkunden"), [](Umgebung& v, int wk) { return urkunden(v, wk, false); }},
        {QStringLiteral("Urkunden aus Testprotokoll"), [](Umgebung& v, int wk) { return urkunden(v, wk, true); }},
    };
    for (const Exportformat& f : exportformate(u))
        laeufe.emplace_back(f.name, [o = f.o](Umgebung& v, int wk) { return ergebnisexport(v, wk, o); });

    int geprueft = 0;
    for (const auto& [name, lauf] : laeufe)
        for (int wk : {u.g.wkEinzel, u.g.wkStaffel}) {
            SCOPED_TRACE(name.toStdString() + ", Wettkampf " + std::to_string(wk));
            Gruppen ist = lauf(u, wk);
            if (ist.count(0)) continue;  // lists no groups
            ++geprueft;
            for (int slot = 1; slot <= 3; ++slot) {
                QStringList soll = u.g.erwartet(wk, slot), gelistet = ist[slot];
                soll.sort();
                gelistet.sort();
                EXPECT_EQ(gelistet.join(u',').toStdString(), soll.join(u',').toStdString()) << "Wertung " << slot;
            }
        }

    // The counts and tables that put rows into groups without listing them.
    UrkundenZaehlung z;
    z.wettkaempfe = {u.g.wkEinzel, u.g.wkStaffel};
    for (int k : {u.g.alle, u.g.jugend}) z.wertungen.insert(urkundenWertungslabel(u.meet().wertungDatei().read(k)));
    std::array<int, 10> sollZahl{};
    for (int wk : {u.g.wkEinzel, u.g.wkStaffel})
        for (int slot = 1; slot <= 3; ++slot)
            for (int p = 1; p <= int(u.g.erwartet(wk, slot).size()); ++p) sollZahl[size_t(p - 1)] += 1;
    EXPECT_EQ(BerechneUrkunden(u.meet(), z), sollZahl);

    MedaillenOptionen mo;
    mo.vereine = false;
    mo.wkWahl = {false, true, true};
    for (int k : {u.g.alle, u.g.jugend}) mo.wertungen.insert(Wertungsbezeichnung(u.meet().wertungDatei().read(k), false, false));
    std::map<QString, std::array<int, kMedaillenPlaetze>> sollMedaillen;
    for (int wk : {u.g.wkEinzel, u.g.wkStaffel})
        for (int slot = 1; slot <= 3; ++slot) {
            const QStringList r = u.g.erwartet(wk, slot);
            for (int i = 0; i < int(r.size()); ++i) ++sollMedaillen[r[i]][size_t(i)];
        }
    std::map<QString, std::array<int, kMedaillenPlaetze>> medaillen;
    for (const MedaillenSatz& s : BerechneMedaillenspiegel(u.meet(), mo, true).zeilen)
        medaillen[s.Name.section(u',', 0, 0).trimmed()] = s.Anzahl;
    EXPECT_EQ(medaillen, sollMedaillen);

    // The rankings count a place where the rule puts the row: per swimmer as many
    // results as groups hold them.
    std::map<QString, int> sollEintraege;
    for (int wk : {u.g.wkEinzel, u.g.wkStaffel})
        for (int slot = 1; slot <= 3; ++slot)
            for (const QString& n : u.g.erwartet(wk, slot)) ++sollEintraege[n];
    const auto alleBehalten = [](const Ueberschneidung& f) { return std::vector<bool>(size_t(f.wertungen.size()), true); };
    struct Rangfragen : RanglistenRueckfragen {
        std::function<std::vector<bool>(const Ueberschneidung&)> antwort;
        std::optional<std::vector<bool>> waehleWertungen(const Ueberschneidung& f) override { return antwort(f); }
    } rf;
    rf.antwort = alleBehalten;
    RanglistenOptionen ro;
    ro.prVonWk = 1;
    ro.prBisWK = 2;
    ro.WkWahl[1] = ro.WkWahl[2] = true;
    ro.Staffelstarts = true;
    ro.WertungArray.fill(-1);
    ro.WertungArray[0] = int16_t(u.g.alle);
    std::map<QString, int> eintraege;
    const Rangliste rl = BereiteRangliste(u.meet(), ro, rf, false);
    for (size_t i = 1; i < rl.saetze.size(); ++i) eintraege[rl.saetze[i].Familienname.text().trimmed()] = rl.saetze[i].AnzahlEintraege;
    EXPECT_EQ(eintraege, sollEintraege);

    // The ranking's own groups (a template's years over several events) ask the rule
    // for the years; the ranking chooses the gender itself: everybody in "alle Jahrgänge".
    RanglistenAusgabe aus;
    RanglistenDateiAuftrag ra;
    ra.meet = &u.meet();
    ra.optionen = &ro;
    ra.ausgabe = &aus;
    ra.rangliste = &rl;
    ra.datei = u.ziel.filePath(QStringLiteral("r.txt"));
    EXPECT_EQ(ExportiereRanglisteTXT(ra), Dateiergebnis::Geschrieben);
    const QString rangtext = fromCp1252(lies(ra.datei));
    for (const auto& [n, _] : sollEintraege) EXPECT_TRUE(rangtext.contains(n)) << n.toStdString();

    sprecherWertungsWahl() = alleBehalten;
    AnnouncerOptions ao;
    ao.PresseVonWkNr = 1;
    ao.PresseBisWkNr = 2;
    ao.WkWahl[1] = ao.WkWahl[2] = true;
    ao.PresseAlsPunkte = true;
    ao.Einzelstarts = ao.Staffelstarts = true;
    eintraege.clear();
    for (const SprecherRanglistenSatz& r : SprecherRanglisteVorbereiten(u.meet(), ao).zeilen)
        eintraege[r.Anzeigename.section(u',', 0, 0).trimmed()] = r.Anzahl;
    EXPECT_EQ(eintraege, sollEintraege);
    Druckkit kit(u.meet());
    AnnouncerAufzeichnung rangseiten;
    ao.Liste = 'R';
    ao.WertungArray.fill(-1);
    ao.WertungArray[0] = int16_t(u.g.alle);
    EXPECT_GT(ListeSchreiben(u.meet(), kit, rangseiten, ao), 0);
    const QString seitentext = zeilenVon(rangseiten.aufzeichnung()).join(u'\n');
    for (const auto& [n, _] : sollEintraege) EXPECT_TRUE(seitentext.contains(n)) << n.toStdString();
    sprecherWertungsWahl() = nullptr;

    // A points ranking over a women's and a men's group of the same years scores
    // nobody twice: no question which of them counts.
    const Satzliste<Wertungskonservensatz> konserven(u.meet().wertungDatei());
    for (int wk : {u.g.wkEinzel, u.g.wkStaffel}) {
        std::array<bool, kMaxWertungen + 1> beachtet{};
        beachtet[1] = beachtet[2] = true;
        bool gefragt = false;
        EXPECT_EQ(PruefeUeberschneidungen(u.meet().wkTitelDatei().read(wk), QStringLiteral("1"), konserven, beachtet,
                                          [&](const Ueberschneidung&) {
                                              gefragt = true;
                                              return std::optional<std::vector<bool>>(std::vector<bool>{true, true});
                                          }),
                  UeberschneidungsErgebnis::Ok);
        EXPECT_FALSE(gefragt) << wk;
    }
    setzeGruppenfragenzeuge(nullptr);

    // The writers found in the sources: each asked the rule while the outputs ran.
    QStringList gefunden, ohneFrage;
    static const QRegularExpression regel(QStringLiteral(R"(#include "ergebnisgruppe\.h")"));
    static const QRegularExpression vorlage(QStringLiteral(R"([.>](alt|jung)\.text\(\))"));
    static const QRegularExpression jahrgang(QStringLiteral(R"([.>]Jahrgang\b)"));
    static const QRegularExpression platz(QStringLiteral(R"([.>]Platz\b)"));
    QDirIterator it(kQuelle + QStringLiteral("/src"), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString rel = pfad.mid(kQuelle.size() + 5);
        if (rel.startsWith(QStringLiteral("data/")) || rel.startsWith(QStringLiteral("platform/")) || rel.contains(QStringLiteral("/tests/")) ||
            rel.startsWith(QStringLiteral("testsupport/")))
            continue;
        const QString t = text(lies(pfad));
        const bool fragt = regel.match(t).hasMatch();
        const bool gruppiert = vorlage.match(t).hasMatch() && jahrgang.match(t).hasMatch() && platz.match(t).hasMatch();
        if (!fragt && !gruppiert) continue;
        gefunden << rel;
        if (!fragende().count(rel)) ohneFrage << rel;
    }
    gefunden.sort();
    std::printf("%d outputs checked on the mixed meet; %d writers found in the sources, %d asked the rule while they ran:\n%s\n",
                geprueft, int(gefunden.size()), int(gefunden.size() - ohneFrage.size()), qPrintable(gefunden.join(u' ')));
    EXPECT_GE(gefunden.size(), 10) << gefunden.join(u'\n').toStdString();
    EXPECT_TRUE(ohneFrage.isEmpty()) << "group rows without asking the rule, or are run by no output here:\n"
                                     << ohneFrage.join(u'\n').toStdString();
}

} // namespace ergebnisgruppen
} // namespace

TEST(Ergebnisgruppen, EveryWriterListsEachRowInTheGroupsTheRuleGivesIt) { ergebnisgruppen::pruefeJedenSchreiber(); }
