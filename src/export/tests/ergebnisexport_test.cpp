#include "export/ergebnisexport.h"
#include "export/lenexschreiber.h"

#include "meetbuilder.h"
#include "kindprozesse.h"
#include "platform/ziparchiv.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

class KeineFragen : public LenexFrager {
public:
    bool handicapZuordnung(Meet&) override { return true; }
    QString familienname(const QString& name) override { return name; }
};

// Bad Köln, last event on 15 March 2024, one placed swimmer.
struct BadKoeln {
    MeetBuilder b;
    int club = 0, wk = 0;
    BadKoeln() {
        b.title(QStringLiteral("Pokal"), QStringLiteral("Bad Köln"));
        club = b.addClub(QStringLiteral("SV Bad"), QStringLiteral("SVBAD"));
        b.setClubDetails(club, QStringLiteral("DSV - Baden [01]"), QStringLiteral("SV Bad"));
        const int p = b.addSwimmer(club, QStringLiteral("Muster"), QStringLiteral("Max"), QStringLiteral("2008"), 'M');
        wk = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'M', .datum = QStringLiteral("15.03.2024")});
        Zwischenzeitensatz s{};
        s.Strecke[30] = 100;
        b.meet().zZeitenDatei().write(wk, s);
        const int m = b.addEntry(wk, p);
        b.setPlacing(wk, m, 1, 'A', QStringLiteral(" 1:02,34"), 1, 0);
        auto f = b.meet().eventFile<IndexSatz>(QStringLiteral("Protokol."), wk);
        f.createWith(U16(0));
        f.append(U16(uint16_t(m)));
    }
    QString exportOrdner() { return b.meetFolder() + QStringLiteral("Export/"); }
    ErgebnisExportOptionen optionen() {
        ErgebnisExportOptionen o;
        o.formatItem = 3;  // DSV 5
        o.wettkaempfe = {wk};
        return o;
    }
};

TEST(Ergebnisexport, DsvFormat5UndLenex3Lxf) {
    BadKoeln k;
    ScriptedMessages msgs;
    KeineFragen frager;
    Exportlauf lauf;
    ErgebnisExportOptionen o = k.optionen();
    EXPECT_EQ(ErgebnisDateiname(k.b.meet(), o), QStringLiteral("240315-Bad_Koeln-Pr.DSV"));
    ASSERT_TRUE(ExportiereErgebnisse(k.b.meet(), o, k.exportOrdner(), frager, lauf));
    QFile f(k.exportOrdner() + QStringLiteral("240315-Bad_Koeln-Pr.DSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.contains("FORMAT: 5;\r\n"));
    EXPECT_TRUE(inhalt.endsWith("DATEIENDE\r\n"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Wettkampfergebnisliste wurde im Ordner")));

    o.lenex = true;
    o.lenexItem = 3;
    ASSERT_TRUE(ExportiereErgebnisse(k.b.meet(), o, k.exportOrdner(), frager, lauf));
    EXPECT_TRUE(QFile::exists(k.exportOrdner() + QStringLiteral("240315-Bad_Koeln-Pr.LXF")));
    EXPECT_FALSE(QFile::exists(k.exportOrdner() + QStringLiteral("240315-Bad_Koeln-Pr.LEF")));
    QList<zip::Eintrag> e;
    ASSERT_TRUE(zip::listeEintraege(k.exportOrdner() + QStringLiteral("240315-Bad_Koeln-Pr.LXF"), e));
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e.front().name, QStringLiteral("240315-Bad_Koeln-Pr.LEF"));

    // A second export asks; "Nein" keeps the file.
    msgs.shown.clear();
    msgs.answer(mrNein);
    EXPECT_FALSE(ExportiereErgebnisse(k.b.meet(), o, k.exportOrdner(), frager, lauf));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Eine gleichnamige Datei besteht bereits !\n\nÜberschreiben ?")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Export wurde abgebrochen !")));
}

TEST(Ergebnisexport, VerbandsfehlerLaesstDieAlteDateiStehen) {
    BadKoeln k;
    ScriptedMessages msgs;
    KeineFragen frager;
    Exportlauf lauf;
    const ErgebnisExportOptionen o = k.optionen();
    const QString ziel = k.exportOrdner() + ErgebnisDateiname(k.b.meet(), o);
    QFile alt(ziel);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    k.b.setClubDetails(k.club, QStringLiteral("nirgendwo"), QStringLiteral("SV Bad"));
    msgs.answer(mrJa);
    EXPECT_FALSE(ExportiereErgebnisse(k.b.meet(), o, k.exportOrdner(), frager, lauf));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Export der Ergebnisse wurde abgebrochen !")));
    QFile wieder(ziel);
    ASSERT_TRUE(wieder.open(QIODevice::ReadOnly));
    EXPECT_EQ(wieder.readAll(), QByteArray("alt"));
    EXPECT_EQ(QDir(k.exportOrdner()).entryList(QDir::Files).size(), 1);
}

TEST(Ergebnisexport, SteuerregelnUndPruefungen) {
    ScriptedMessages msgs;
    ErgebnisExportOptionen o;
    o.formatItem = 0;
    ErgebnisSteuerung s = FormatGewaehlt(o, false);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es ist nur in Ausnahmefällen sinnvoll")));
    EXPECT_EQ(o.zeichensatzItem, 2);
    EXPECT_TRUE(s.zeichensatzAktiv);
    EXPECT_FALSE(s.halbautomatikAktiv);
    EXPECT_FALSE(o.kampfgericht);
    o.zeichensatzItem = 0;
    ZeichensatzGewaehlt(o);
    EXPECT_EQ(o.zeichensatzItem, 1);
    EXPECT_EQ(o.ZeichenSatz(), '4');
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Für das gewählte Format ist der ANSI-Zeichensatz nicht erlaubt !")));
    msgs.shown.clear();
    o.formatItem = 5;
    s = FormatGewaehlt(o, false);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_FALSE(s.zeichensatzSichtbar);
    EXPECT_TRUE(s.kampfgerichtAktiv && s.lenexIdAktiv && s.halbautomatikAktiv);
    o.formatItem = 2;
    s = FormatGewaehlt(o, false, false);
    EXPECT_TRUE(s.zeichensatzSichtbar);
    EXPECT_FALSE(s.zeichensatzAktiv);
    EXPECT_EQ(o.ZeichenSatz(), 'A');

    BadKoeln k;
    EXPECT_TRUE(PruefeZwischenzeitFehler(k.b.meet()));
    for (int i = 0; i < 6; ++i) k.b.addEvent({});
    // Events 3 and 7 have no split distance; the others get theirs.
    for (int e = 2; e <= 7; ++e) {
        Zwischenzeitensatz s2{};
        s2.Strecke[30] = e == 3 || e == 7 ? 0 : 100;
        k.b.meet().zZeitenDatei().write(e, s2);
    }
    EXPECT_EQ(ZwischenzeitFehlerListe(k.b.meet()), QStringLiteral(" 3, 7"));
    EXPECT_FALSE(PruefeZwischenzeitFehler(k.b.meet()));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Fehler bei den Zwischenzeiten der lfd. Wk-Nr.:\n\n 3, 7\n\n")));

    Abschnittsatz a = k.b.meet().abschnittDatei().read(1);
    a.Beginn.set(QStringLiteral("00:00"));
    k.b.meet().abschnittDatei().write(1, a);
    EXPECT_FALSE(PruefeAbschnittszeiten(k.b.meet(), {k.wk}));
    a.Beginn.set(QStringLiteral("09:00"));
    k.b.meet().abschnittDatei().write(1, a);
    EXPECT_TRUE(PruefeAbschnittszeiten(k.b.meet(), {k.wk}));
    // A section beyond Abschnitt.Dat is that file's error, not "Es fehlen die Anfangszeiten".
    k.b.changeEvent(k.wk, [](WkTitelSatz& w) { w.Abschnitt = 250; });
    msgs.shown.clear();
    try {
        PruefeAbschnittszeiten(k.b.meet(), {k.wk});
        ADD_FAILURE() << "check without error";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Abschnitt.Dat"), Qt::CaseInsensitive)) << e.path().toStdString();
    }
    EXPECT_TRUE(msgs.shown.empty());

    // No pending swim-off: nothing to wait for.
    bool gerufen = false;
    EXPECT_TRUE(PruefeNachschwimmer(k.b.meet(), [&] { return gerufen = true; }));
    EXPECT_FALSE(gerufen);
}

} // namespace

// Clubs whose names begin alike get a result list each within one run (classic DSV 5
// and DSV 7); a file of an earlier run is asked about, and "Nein" skips only that club.
TEST(Ergebnisexport, VereinslistenAehnlicherVereineJeEineDatei) {
    for (const int item : {3, 5}) {
        SCOPED_TRACE(item);
        BadKoeln k;
        ScriptedMessages msgs;
        KeineFragen frager;
        Exportlauf lauf;
        int hoechstens = 0;
        lauf.fortschritt = [&](int, int m) { hoechstens = m; };
        QList<int> vereine;
        for (const char* stadt : {"Essen", "Frankfurt"}) {
            const QString lang = QStringLiteral("Schwimmgemeinschaft %1 e.V.").arg(QLatin1String(stadt));
            const int c = k.b.addClub(QStringLiteral("SG %1").arg(QLatin1String(stadt)), QString::fromLatin1(stadt).toUpper());
            k.b.setClubDetails(c, QStringLiteral("DSV - Baden [01]"), lang);
            const int p = k.b.addSwimmer(c, QString::fromLatin1(stadt), QStringLiteral("Eva"), QStringLiteral("2008"), 'M');
            const int m = k.b.addEntry(k.wk, p);
            k.b.setPlacing(k.wk, m, 1, 'A', QStringLiteral(" 1:05,00"), 2, 0);
            // A placed entry stands in the protocol, as the placing run leaves it.
            k.b.meet().eventFile<IndexSatz>(QStringLiteral("Protokol."), k.wk).append(U16(uint16_t(m)));
            vereine << c;
        }
        ErgebnisExportOptionen o = k.optionen();
        o.formatItem = item;
        o.DateiArt = 'V';
        o.vereine = vereine;
        ASSERT_TRUE(ExportiereErgebnisse(k.b.meet(), o, k.exportOrdner(), frager, lauf));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("Überschreiben")));
        EXPECT_EQ(hoechstens, 2);
        const QStringList dateien = QDir(k.exportOrdner()).entryList({QStringLiteral("*Schwimm*")}, QDir::Files, QDir::Name);
        ASSERT_EQ(dateien.size(), 2) << dateien.join(u' ').toStdString();
        QByteArrayList inhalte;
        for (const QString& d : dateien) {
            QFile f(k.exportOrdner() + d);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            inhalte << f.readAll();
        }
        EXPECT_TRUE(inhalte[0].contains("Essen") != inhalte[1].contains("Essen"));
        EXPECT_TRUE(inhalte[0].contains("Frankfurt") != inhalte[1].contains("Frankfurt"));

        if (item != 5) continue;
        // The next run finds both files: "Nein" keeps the first and goes on with the second.
        msgs.shown.clear();
        msgs.answer(mrNein);
        msgs.answer(mrJa);
        EXPECT_TRUE(ExportiereErgebnisse(k.b.meet(), o, k.exportOrdner(), frager, lauf));
        int fragen = 0;
        for (const auto& s : msgs.shown) fragen += s.text.contains(QStringLiteral("Überschreiben ?")) ? 1 : 0;
        EXPECT_EQ(fragen, 2);
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("abgebrochen")));
    }
}

// The cancel of the progress display stops the run at its next step: no file, and
// the run says it was cancelled.
TEST(Ergebnisexport, AbbruchImFortschritt) {
    BadKoeln k;
    ScriptedMessages msgs;
    KeineFragen frager;
    Exportlauf lauf;
    lauf.schritt = [&lauf] { lauf.abgebrochen = true; };
    ErgebnisExportOptionen o = k.optionen();
    o.DateiArt = 'V';
    o.vereine = {k.club};
    EXPECT_FALSE(ExportiereErgebnisse(k.b.meet(), o, k.exportOrdner(), frager, lauf));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Export der Ergebnisse wurde abgebrochen !")));
    EXPECT_TRUE(QDir(k.exportOrdner()).entryList({QStringLiteral("*.DSV")}, QDir::Files).isEmpty());
}

// The split check of the results export gives events without a record in ZZeiten.dat
// one: stations exporting together add each once.
TEST(Ergebnisexport, SplitCheckOfStationsTogetherAddsEachRecordOnce) {
    wellar::test::ScriptedMessages msgs;
    MeetBuilder b;
    for (int i = 1; i <= 30; ++i) b.addEvent({.alpha = QString::number(i)});
    Meet& m = b.meet();
    const int fehl = wellar::test::fehlrundenInKindprozessen(
        10, 4, [&] { m.zZeitenDatei().replaceAll({Zwischenzeitensatz{}}); }, [&] { ZwischenzeitFehlerListe(m); return 0; },
        [&] { return m.zZeitenDatei().count() == m.wkTitelDatei().count(); });
    EXPECT_EQ(fehl, 0);
}
