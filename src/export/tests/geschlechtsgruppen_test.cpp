// A mixed event whose scoring groups are a women's and a men's group, read from a
// DSV 7 event list: the groups keep their gender through the placing, the DSV 7
// results list and the LENEX results, so places are those of each gender.
#include "dsv7pruefer.h"

#include "entries/wertungsgruppen.h"
#include "export/dsvergebnisliste.h"
#include "export/lenexschreiber.h"
#include "heats/protokollsortierung.h"
#include "import/dsvdatei.h"
#include "import/dsvergebnisimport.h"
#include "import/dsvmeldeimport.h"
#include "import/fehlerliste.h"

#include "codepages.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "wertungsgeschlecht.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

class GgImportfragen : public ImportFrager {
public:
    VereinsAntwort verein(const ImportVerein&) override { return {0, false}; }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return false; }
};

class GgLenexFragen : public LenexFrager {
public:
    bool handicapZuordnung(Meet&) override { return true; }
    QString familienname(const QString& name) override { return name; }
};

QByteArray ggLies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Event 1: 100 m freestyle, mixed, a women's and a men's group of all years.
// Two women and two men swim it; the fastest is a man.
struct Geschlechtsmeet {
    MeetBuilder b;
    int verein = 0;
    int zimmermann = 0, jaeger = 0, mueller = 0, schulz = 0;
    Geschlechtsmeet() {
        b.title(QStringLiteral("Pokal"), QStringLiteral("Köln"));
        VeranstaltungTitSatz t = b.meet().titelDatei().read(0);
        t.Veranstalter.set(QStringLiteral("Schwimmverband"));
        t.Ausrichter.set(QStringLiteral("SV Gastgeber"));
        t.AusrName.set(QStringLiteral("Hans Host"));
        b.meet().titelDatei().write(0, t);
        b.meet().puffer().titel = t;
        VeranstaltungOptSatz o = b.meet().optDatei().read(0);
        o.AusreMail.set(QStringLiteral("host@example.org"));
        b.meet().optDatei().write(0, o);
        b.meet().optionen() = o;
        // The event template of a new meet: all years.
        b.changeEvent(0, [](WkTitelSatz& w) {
            w.AeltesterJg.set(QStringLiteral("u.ä."));
            w.JuengsterJg.set(QStringLiteral("u.j."));
        });
        ScriptedMessages msgs;
        DsvDatei d;
        d.zeilen = dsvArbeitskopie(QStringLiteral(
            "FORMAT:Wettkampfdefinitionsliste;7;\r\nVERANSTALTUNG:Pokal;Köln;25;HANDZEIT;\r\nABSCHNITT:1;12.05.2024;;;09:00;;\r\n"
            "WETTKAMPF:1;E;1;;100;F;GL;X;SW;;;\r\n"
            "WERTUNG:1;E;1;JG;0;0;W;offen weiblich;\r\nWERTUNG:1;E;2;JG;0;0;M;offen männlich;\r\nDATEIENDE\r\n"));
        GgImportfragen f;
        DsvKontext k;
        DsvImport imp(b.meet(), f, d, k, 'W', {});
        EXPECT_TRUE(imp.lauf_W());
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("Wertung nach Geschlecht")));
        QFile::remove(fehlerlistenPfad(b.meet()));
        Zwischenzeitensatz z{};
        z.Strecke[30] = 100;
        b.meet().zZeitenDatei().write(1, z);

        verein = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
        b.setClubDetails(verein, QStringLiteral("DSV - Niedersachsen [09]"), QStringLiteral("SV Möwe"));
        Vereinssatz v = b.meet().vereineDatei().read(verein);
        v.Kennzahl = QStringLiteral("0012");
        b.meet().vereineDatei().write(verein, v);
        auto start = [&](const char* name, char g, const char* zeit) {
            const int p = b.addSwimmer(verein, QString::fromUtf8(name), QStringLiteral("Alex"), QStringLiteral("2005"), g);
            const int e = b.addEntry(1, p);
            b.setResult(1, e, 'A', QString::fromLatin1(zeit));
            return e;
        };
        mueller = start("Müller", 'M', " 0:58,00");
        zimmermann = start("Zimmermann", 'W', " 1:01,00");
        jaeger = start("Jäger", 'W', " 1:02,00");
        schulz = start("Schulz", 'M', " 1:04,00");
        QDir().mkpath(b.meet().path(QStringLiteral("Export")));
    }
    Meet& meet() { return b.meet(); }
    int platz(int e, int slot) { return meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), 1).read(e).Wertung[size_t(slot - 1)].Platz; }
};

} // namespace

TEST(Geschlechtsgruppen, MixedEventIsPlacedAndExportedPerGender) {
    ScriptedMessages msgs;
    msgs.answer(mrJa);
    Geschlechtsmeet g;
    ProtokollSortierOptionen opt;
    opt.automatisch = true;
    Protokollsortierung sortierung(g.meet(), 1, 1, opt);
    ASSERT_TRUE(sortierung.lauf());

    // Each gender placed by itself; nobody is placed in the other gender's group.
    struct Platz {
        const char* name;
        int e, weiblich, maennlich;
    };
    for (const Platz& p : {Platz{"Zimmermann", g.zimmermann, 1, 0}, Platz{"Jäger", g.jaeger, 2, 0}, Platz{"Müller", g.mueller, 0, 1},
                           Platz{"Schulz", g.schulz, 0, 2}}) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(g.platz(p.e, 1), p.weiblich);
        EXPECT_EQ(g.platz(p.e, 2), p.maennlich);
    }

    // The DSV 7 results list writes the groups with their gender and each result
    // in its own gender's group only.
    DsvErgebnislisteAngaben a;
    a.ordner = g.meet().path(QStringLiteral("Export"));
    a.wettkaempfe = {1};
    const QByteArray liste = ggLies(SchreibeWettkampfergebnisliste(g.meet(), 7, a).pfad);
    ASSERT_FALSE(liste.isEmpty());
    EXPECT_TRUE(dsvpruefer::pruefe(liste).isEmpty()) << dsvpruefer::pruefe(liste).join(u'\n').toStdString();
    EXPECT_TRUE(dsvpruefer::leerePflichtfelder(liste).isEmpty()) << dsvpruefer::leerePflichtfelder(liste).join(u'\n').toStdString();
    const QStringList wertungen = dsvpruefer::zeilenMit(liste, QStringLiteral("WERTUNG:"));
    ASSERT_EQ(wertungen.size(), 2) << wertungen.join(u'\n').toStdString();
    EXPECT_EQ(wertungen[0].split(u';').value(6), QStringLiteral("W")) << wertungen[0].toStdString();
    EXPECT_EQ(wertungen[1].split(u';').value(6), QStringLiteral("M")) << wertungen[1].toStdString();
    // Group id, place and name of every result line.
    QStringList ergebnisse;
    for (const QString& z : dsvpruefer::zeilenMit(liste, QStringLiteral("PNERGEBNIS:"))) {
        const QStringList f = z.mid(11).split(u';');
        ergebnisse << f.value(2) + u' ' + f.value(3) + u' ' + f.value(5);
    }
    EXPECT_EQ(ergebnisse, QStringList({QStringLiteral("1010000 1 Zimmermann, Alex"), QStringLiteral("1010000 2 Jäger, Alex"),
                                       QStringLiteral("1020000 1 Müller, Alex"), QStringLiteral("1020000 2 Schulz, Alex")}))
        << ergebnisse.join(u'\n').toStdString();

    // LENEX: each age group with its gender, its rankings those of that gender.
    GgLenexFragen frager;
    LenexAuftrag la;
    la.art = LenexExportArt::Ergebnisse;
    la.version = 3;
    la.auswahl[1] = true;
    const auto doc = SchreibeLenexDokument(g.meet(), frager, la);
    ASSERT_TRUE(doc.has_value());
    std::map<QString, QString> resultVon;  // resultid -> athlete
    std::map<QString, QStringList> gruppen;  // gender of the age group -> "place athlete"
    std::vector<std::pair<QString, QString>> rankings;  // gender, "place resultid"
    QString athlet, gruppe;
    QXmlStreamReader x(*doc);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const auto at = [&](const char* n) { return x.attributes().value(QLatin1String(n)).toString(); };
        if (x.name() == u"ATHLETE") athlet = at("lastname");
        else if (x.name() == u"RESULT" && !athlet.isEmpty()) resultVon[at("resultid")] = athlet;
        else if (x.name() == u"AGEGROUP") gruppe = at("gender");
        else if (x.name() == u"RANKING") rankings.emplace_back(gruppe, at("place") + u' ' + at("resultid"));
    }
    ASSERT_FALSE(x.hasError()) << x.errorString().toStdString();
    for (const auto& [geschlecht, r] : rankings) gruppen[geschlecht] << r.section(u' ', 0, 0) + u' ' + resultVon[r.section(u' ', 1, 1)];
    EXPECT_EQ(gruppen[QStringLiteral("F")], QStringList({QStringLiteral("1 Zimmermann"), QStringLiteral("2 Jäger")}));
    EXPECT_EQ(gruppen[QStringLiteral("M")], QStringList({QStringLiteral("1 Müller"), QStringLiteral("2 Schulz")}));
    EXPECT_EQ(gruppen.size(), 2u);
}

namespace {

class GgErgebnisFrager : public ImportFrager {
public:
    int v = 0;
    VereinsAntwort verein(const ImportVerein&) override { return {v, false}; }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return false; }
};

// A meet with one section and one club, ready for DSV 7 lists.
struct GgMeet {
    MeetBuilder b;
    int verein = 0;
    GgMeet() {
        b.title(QStringLiteral("Pokal"), QStringLiteral("Köln"));
        Abschnittsatz a{};
        a.Nummer = 1;
        a.Datum = QStringLiteral("12.05.2024");
        a.Beginn = QStringLiteral("09:00");
        b.meet().abschnittDatei().write(1, a);
        verein = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
        b.setClubDetails(verein, QStringLiteral("DSV - Niedersachsen [09]"), QStringLiteral("SV Möwe"));
        Vereinssatz v = b.meet().vereineDatei().read(verein);
        v.Kennzahl = QStringLiteral("0012");
        b.meet().vereineDatei().write(verein, v);
        QDir().mkpath(b.meet().path(QStringLiteral("Export")));
    }
    Meet& meet() { return b.meet(); }
    void kategorie(int wk, int slot, int konserve, char geschlecht, const std::function<void(WkWertung&)>& mehr = {}) {
        b.setCategory(wk, slot, konserve, [&](WkWertung& w) {
            setzeWertungsGeschlecht(w, geschlecht);
            if (mehr) mehr(w);
        });
    }
    void sortiere(int wk) {
        ProtokollSortierOptionen opt;
        opt.automatisch = true;
        Protokollsortierung sortierung(meet(), wk, wk, opt);
        ASSERT_TRUE(sortierung.lauf());
    }
    std::vector<Meldesatz> meldungen(int wk) { return meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).readAll(); }
    // The event results list, checked by the project's DSV 7 checks.
    QByteArray ergebnisliste(int wk) {
        DsvErgebnislisteAngaben a;
        a.ordner = meet().path(QStringLiteral("Export"));
        a.wettkaempfe = {wk};
        const QByteArray liste = ggLies(SchreibeWettkampfergebnisliste(meet(), 7, a).pfad);
        EXPECT_FALSE(liste.isEmpty());
        EXPECT_TRUE(dsvpruefer::pruefe(liste).isEmpty()) << dsvpruefer::pruefe(liste).join(u'\n').toStdString();
        return liste;
    }
};

} // namespace

// A mixed relay team is neither a women's nor a men's team: a results list that names
// it in a women's group leaves it without a group when no group of both genders fits
// it, and a team is placed and written only in the event's groups of both genders.
TEST(Geschlechtsgruppen, MixedRelayTeamsBelongToNoGenderGroup) {
    ScriptedMessages msgs;
    msgs.answer(mrJa);
    GgMeet g;
    auto gruppe = [&](const char* titel, const char* jahr) {
        return g.b.addTemplate([&](Wertungskonservensatz& k) {
            k.Gruppentitel = QString::fromUtf8(titel);
            k.alt = QString::fromLatin1(jahr);
            k.jung = QString::fromLatin1(jahr);
            k.Serientitel = false;
            k.Einzelwertung = false;
        });
    };
    const int ak100 = gruppe("100-119 Jahre", "1901");
    const int ak120 = gruppe("120-159 Jahre", "1902");
    const int ak160 = gruppe("160-199 Jahre", "1903");
    const int wk = g.b.addEvent({.alpha = "1", .name = " 4x50 m Freistil", .geschlecht = 'X', .staffelteilnehmer = 4});
    g.kategorie(wk, 1, ak100, 'W');
    g.kategorie(wk, 2, ak100, 'M');
    g.kategorie(wk, 3, ak120, 0);
    g.kategorie(wk, 4, ak160, 0);
    Zwischenzeitensatz z{};
    z.Strecke[30] = 50;
    g.meet().zZeitenDatei().write(wk, z);
    // The entry dialogs offer a team the groups of both genders only.
    std::vector<int> angeboten;
    for (const Wertungsgruppe& w : wertungsgruppen(g.meet(), g.meet().wkTitelDatei().read(wk))) angeboten.push_back(w.slot);
    EXPECT_EQ(angeboten, (std::vector<int>{3, 4}));

    DsvDatei d;
    d.zeilen = dsvArbeitskopie(QStringLiteral(
        "FORMAT:Wettkampfergebnisliste;7;\r\nABSCHNITT:1;12.05.2024;09:00;;\r\nWETTKAMPF:1;E;1;4;50;F;GL;X;SW;;;\r\n"
        "WERTUNG:1;E;11;AK;100+;;W;100-119 Jahre;\r\nWERTUNG:1;E;12;AK;100+;;M;100-119 Jahre;\r\n"
        "WERTUNG:1;E;13;AK;120+;;;120-159 Jahre;\r\nVEREIN:SV Möwe;0012;09;GER;\r\n"
        "STERGEBNIS:1;E;11;1;;1;R1;SV Möwe;0012;00:02:10,00;;;;\r\nSTERGEBNIS:1;E;13;1;;2;R2;SV Möwe;0012;00:02:20,00;;;;\r\n"
        "DATEIENDE\r\n"));
    GgErgebnisFrager f;
    f.v = g.verein;
    DsvKontext k;
    DsvErgebnisImport imp(g.meet(), f, d, k);
    ASSERT_TRUE(imp.lauf_E());
    QFile liste(fehlerlistenPfad(g.meet()));
    ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
    const QString notiz = fromCp1252(liste.readAll());
    liste.close();
    EXPECT_TRUE(notiz.contains(QStringLiteral("Die Staffel 1. Mannschaft (SV Möwe) passt in keine Wertung des Wettkampfs."))) << notiz.toStdString();
    EXPECT_FALSE(notiz.contains(QStringLiteral("2. Mannschaft"))) << notiz.toStdString();
    QFile::remove(fehlerlistenPfad(g.meet()));

    g.sortiere(wk);
    const auto m = g.meldungen(wk);
    ASSERT_EQ(m.size(), 3u);
    for (size_t e : {1u, 2u}) {
        SCOPED_TRACE(e);
        EXPECT_EQ(int(m[e].Wertung[0].Platz), 0);
        EXPECT_EQ(int(m[e].Wertung[1].Platz), 0);
    }
    EXPECT_EQ(int(m[2].Wertung[2].Platz), 1);

    const QStringList st = dsvpruefer::zeilenMit(g.ergebnisliste(wk), QStringLiteral("STERGEBNIS:"));
    ASSERT_EQ(st.size(), 1) << st.join(u'\n').toStdString();
    EXPECT_TRUE(st[0].startsWith(QStringLiteral("STERGEBNIS:1;E;1030000;1;;2;"))) << st[0].toStdString();
}

// A results list's per-year groups with handicap classes: a women's or men's group
// names the years and classes of its own gender only, and its gender.
TEST(Geschlechtsgruppen, YearsAndClassesOfAGenderGroupAreThoseOfItsGender) {
    ScriptedMessages msgs;
    msgs.answer(mrJa);
    GgMeet g;
    const int jahre = g.b.addTemplate([](Wertungskonservensatz& k) {
        k.alt = QStringLiteral("2004");
        k.jung = QStringLiteral("2006");
        k.Serientitel = true;
        k.Einzelwertung = true;
    });
    const int wk = g.b.addEvent({.alpha = "1", .geschlecht = 'X'});
    g.b.changeEvent(wk, [](WkTitelSatz& w) { w.trenneHandicaps = 1; });
    g.kategorie(wk, 1, jahre, 'W', [](WkWertung& w) { w.HandicapTrennung = true; });
    g.kategorie(wk, 2, jahre, 'M', [](WkWertung& w) { w.HandicapTrennung = true; });
    Zwischenzeitensatz z{};
    z.Strecke[30] = 100;
    g.meet().zZeitenDatei().write(wk, z);
    auto start = [&](const char* name, const char* jahr, char geschlecht, int klasse, const char* zeit) {
        const int p = g.b.addSwimmer(g.verein, QString::fromUtf8(name), QStringLiteral("Alex"), QString::fromLatin1(jahr), geschlecht);
        Namensatz n = g.meet().namenDatei().read(p);
        n.Handicap[1] = uint8_t(klasse);
        g.meet().namenDatei().write(p, n);
        g.b.setResult(wk, g.b.addEntry(wk, p), 'A', QString::fromLatin1(zeit));
    };
    start("Anna", "2005", 'W', 3, " 1:01,00");
    start("Bernd", "2004", 'M', 5, " 1:00,00");
    start("Carl", "2006", 'M', 5, " 1:02,00");
    g.sortiere(wk);

    QStringList wertungen;
    for (const QString& z : dsvpruefer::zeilenMit(g.ergebnisliste(wk), QStringLiteral("WERTUNG:"))) wertungen << z.split(u';').mid(2, 5).join(u';');
    EXPECT_EQ(wertungen, QStringList({QStringLiteral("1010503;JG;2005;2005;W"), QStringLiteral("1020405;JG;2004;2004;M"),
                                      QStringLiteral("1020605;JG;2006;2006;M")}))
        << wertungen.join(u'\n').toStdString();
}
