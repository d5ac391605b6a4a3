#include "export/meldeversand.h"
#include "export/meldungendruck.h"
#include "export/meldungenexport.h"
#include "export/meldungenrtf.h"

#include "fields.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "print/druckflaeche.h"
#include "print/druckkit.h"
#include "scriptedmessages.h"
#include "platform/ziparchiv.h"
#include "warten.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

QString unrtf(const QByteArray& rtf) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("t.rtf"));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(rtf);
    f.close();
    QProcess p;
    p.setWorkingDirectory(dir.path());  // unrtf leaves the pictures of the document there
    p.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), pfad});
    if (!wellar::test::wartetAufEnde(p)) return QStringLiteral("<unrtf fehlt>");
    // unrtf writes its text in the document's 8-bit code page.
    return fromCp1252(p.readAllStandardOutput());
}

// Köln, last event 09.03.2024, club "SV Nord/West" with S&G key 12.
struct KoelnMeet {
    MeetBuilder b;
    int club = 0, anna = 0, team = 0, wk1 = 0, wk2 = 0, wk3 = 0;
    KoelnMeet() {
        b.title(QStringLiteral("Frühjahrsmeeting"), QStringLiteral("Köln"));
        club = b.addClub(QStringLiteral("SV Nord/West"), QStringLiteral("SVNW"));
        auto f = b.meet().vereineDatei();
        Vereinssatz v = f.read(club);
        v.SGSchluessel.set(QStringLiteral("12"));
        v.Langname.set(QStringLiteral("SV Nord/West"));
        v.Verband.set(QStringLiteral("DSV - Baden [01]"));
        v.Kennzahl.set(QStringLiteral("1234"));
        v.Partner.set(QStringLiteral("Paula Partner"));
        v.Strasse.set(QStringLiteral("Hafenweg 1"));
        v.PLZ.set(QStringLiteral("50667"));
        v.Ort.set(QStringLiteral("Köln"));
        v.Land.set(QStringLiteral("Deutschland   ( GER )"));
        v.Telefon.set(QStringLiteral("+49 221 1"));
        f.write(club, v);
        anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        team = b.addSwimmer(club, QStringLiteral("2. Mannschaft"), QString(), QString(), 'S');
        wk1 = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .datum = QStringLiteral("08.03.2024")});
        wk2 = b.addEvent({.name = QStringLiteral("4x50 m Freistil"), .geschlecht = 'X', .staffelteilnehmer = 4, .datum = QStringLiteral("09.03.2024")});
        wk3 = b.addEvent({.name = QStringLiteral(" 50 m Brust"), .datum = QStringLiteral("09.03.2024")});
        b.addEntry(wk1, anna, QStringLiteral(" 1:05,30"));
        b.addEntry(wk3, anna, QStringLiteral(" 0:40,10"));
        b.addEntry(wk2, team, QStringLiteral(" 2:10,00"));
        b.meet().meldGeldDatei().write(0, Real48(10.0));
        b.meet().meldGeldDatei().write(wk1, Real48(5.0));
        b.meet().meldGeldDatei().write(wk3, Real48(5.0));
        b.meet().meldGeldDatei().write(wk2, Real48(12.0));
    }
    QString exportOrdner() { return b.meetFolder() + QStringLiteral("Export/"); }
    // The club's entries of every event, exported in the format `format` into exportOrdner().
    MeldungenExportAngaben angaben(int format = 5) {
        MeldungenExportAngaben a;
        a.ordner = exportOrdner();
        a.DSVFormat = format;
        a.verein = club;
        a.vonWK = wk1;
        a.bisWK = wk3;
        return a;
    }
};

TEST(Meldungen, RtfTextUndHilfstexte) {
    EXPECT_EQ(RTFText(QStringLiteral("a{b}c\\d")), QStringLiteral("a\\{b\\}c\\\\d"));
    EXPECT_EQ(RTFText(QStringLiteral("Köln €")), QStringLiteral("K\\'f6ln \\'80"));
    EXPECT_EQ(RTFText(QString(QChar(0x0142))), QStringLiteral("\\u322?"));
    EXPECT_EQ(Betragstext(12.5), QStringLiteral("     12.50"));
    EXPECT_EQ(Meldezeitraum({WkTitelSatz{}}), QStringLiteral("31.12.3000  -  01.01.1800"));
    EXPECT_EQ(VereinDateiname(QStringLiteral("SV Nord/West:1*?\"<>|\\")), QStringLiteral("SV Nord-West-1-------"));
    EXPECT_EQ(ZipNameVon(QStringLiteral("2024-03-09-Koeln-SVNW-Me.DSV7"), QStringLiteral("Zip")), QStringLiteral("2024-03-09-Koeln-SVNW-Me.Zip"));
    EXPECT_EQ(ZipNameVon(QStringLiteral("240309-Koeln-Me-X.LEF"), QStringLiteral("ZIP")), QStringLiteral("240309-Koeln-Me-X.ZIP"));
}

TEST(Meldungen, MeldebogenRtfGoldenUndLesbar) {
    KoelnMeet k;
    Meldedateidaten d;
    d.prVereinsname = QStringLiteral("SV Nord/West12");
    d.A = Meldeadresse{QStringLiteral("Ausrichter {e.V.}"), QStringLiteral("Eva Ä"), QStringLiteral("Weg 1\\2"), QStringLiteral("50667"),
                       QStringLiteral("Köln"), QStringLiteral("Deutschland   ( GER )"), QStringLiteral("+49 1"), QStringLiteral("???"),
                       QStringLiteral("a@b.de")};
    FuelleMeldendenVerein(k.b.meet(), k.club, d);
    d.MemoBemerkungen = {QStringLiteral("Startgeld 5 €"), QString(), QStringLiteral("Zeile drei")};
    d.SummeEinzelmeldungen = 2;
    d.SummeStaffelmeldungen = 1;
    d.SummeMeldegeldEinzel = 22.5;
    d.SummeMeldegeldStaffel = 12;
    d.SummeMeldegeld = 44.5;
    const QByteArray rtf = SchreibeMeldebogenRTF(k.b.meet(), d, QStringLiteral("240309-Koeln-Me-SVNord_West12.DSV"));
    QFile golden(QStringLiteral(WELLAR_EXPORT_TESTDATA "/meldebogen.rtf"));
    if (!golden.exists() && golden.open(QIODevice::WriteOnly)) {
        golden.write(rtf);  // first run: the reviewed document becomes the golden file
        golden.close();
        FAIL() << "golden file written";
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    EXPECT_EQ(rtf, golden.readAll());
    EXPECT_TRUE(rtf.contains("{\\plain \\fs18 \\f1\\fs18      12.00 Euro}"));
    EXPECT_TRUE(rtf.contains("{\\plain \\fs18 \\f1\\fs18      10.00 Euro}"));  // the flat fee
    EXPECT_TRUE(rtf.contains("\\pngblip"));
    EXPECT_TRUE(rtf.contains("Startgeld 5 \\'80"));  // unrtf shows the euro sign of the ANSI code page as another one
    const QString text = unrtf(rtf);
    for (const char* t : {"Ausrichter {e.V.}", "Eva Ä", "Weg 1\\2", "Startgeld 5 ", "240309-Koeln-Me-SVNord_West12.Zip",
                          "Meldebogen - SV Nord-West12.rtf", "08.03.2024", "Versicherungen gemäß deutscher Wettkampf-Bestimmungen"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
}

TEST(Meldungen, MeldelisteRtfSeitenUndMannschaft) {
    KoelnMeet k;
    Meldedateidaten d;
    FuelleMeldendenVerein(k.b.meet(), k.club, d);
    d.SummeAktive = 2;
    d.SummeEinzelmeldungen = 2;
    d.SummeStaffelmeldungen = 1;
    MeldelisteRtfAngaben a;
    a.verein = k.club;
    a.vonWK = k.wk1;
    a.bisWK = k.wk3;
    const auto seiten = SchreibeMeldelisteRTF(k.b.meet(), d, a);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(d.maxSeiten, 1);
    const QString text = unrtf(seiten[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("Mannschaft / Team / Équipe 2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Berg, Anna"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1:05,30")));
    EXPECT_TRUE(seiten[0].contains("{\\plain \\fs36 \\f1\\fs36 1}"));

    // 48 entries of one swimmer over a two-page plan: the page ends after the 47th
    // line step from 1135 (3250), and the name comes again on the new page.
    MeetBuilder b;
    const int c = b.addClub(QStringLiteral("SV Lang"), QStringLiteral("SVL"));
    const int p = b.addSwimmer(c, QStringLiteral("Viel"), QStringLiteral("Schwimmer"), QStringLiteral("2000"), 'M');
    for (int i = 0; i < 60; ++i) b.addEntry(b.addEvent({}), p);
    Meldedateidaten d2;
    d2.SummeAktive = 1;
    d2.SummeEinzelmeldungen = 60;
    MeldelisteRtfAngaben a2;
    a2.verein = c;
    a2.vonWK = 1;
    a2.bisWK = 60;
    const auto s2 = SchreibeMeldelisteRTF(b.meet(), d2, a2);
    ASSERT_EQ(d2.maxSeiten, 2);
    ASSERT_EQ(s2.size(), 2u);
    auto zeilen = [](const QByteArray& s) { return int(s.count("\\tab ") ); };
    EXPECT_GT(zeilen(s2[0]), 0);
    EXPECT_TRUE(QString::fromLatin1(s2[1]).contains(QStringLiteral("Viel, Schwimmer")));
    EXPECT_TRUE(s2[1].contains("{\\plain \\fs36 \\f1\\fs36 2}"));
}

TEST(Meldungen, TransferRegelnUndMeldeadresse) {
    ScriptedMessages msgs;
    TransferEingaben e;
    e.A = Meldeadresse{QStringLiteral("V"), QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("O"),
                       QStringLiteral("Deutschland   ( GER )"), QStringLiteral("+49"), QStringLiteral("???"), QStringLiteral("???")};
    e.M = e.A;
    e.landAGewaehlt = e.landMGewaehlt = true;
    e.versicherungen.fill(true);
    EXPECT_TRUE(TransferOkMoeglich(e));
    struct Fall {
        const char* was;
        std::function<void(TransferEingaben&)> aendern;
    } faelle[] = {
        {"Ort ???", [](TransferEingaben& t) { t.A.Ort = QStringLiteral("???"); }},
        {"leere Strasse M", [](TransferEingaben& t) { t.M.Strasse = QStringLiteral("  "); }},
        {"Land nicht in der Liste", [](TransferEingaben& t) { t.landAGewaehlt = false; }},
        {"Versicherung 3", [](TransferEingaben& t) { t.versicherungen[3] = false; }},
        {"Telefon mit ?", [](TransferEingaben& t) { t.A.Telefon = QStringLiteral("+49?"); }},
    };
    for (const Fall& f : faelle) {
        TransferEingaben t = e;
        f.aendern(t);
        EXPECT_FALSE(TransferOkMoeglich(t)) << f.was;
    }

    EXPECT_EQ(europaLaender().size(), 50);
    EXPECT_EQ(europaLaender().value(kDeutschlandIndex), QStringLiteral("Deutschland   ( GER )"));
    EXPECT_TRUE(europaLaender().first().startsWith(QStringLiteral("Albanien")));
    EXPECT_TRUE(europaLaender().last().startsWith(QStringLiteral("Zypern")));

    KoelnMeet k;
    Meldedateidaten d;
    d.SummeMeldegeldEinzel = 22.5;
    d.SummeMeldegeldStaffel = 12;
    BerechneSummeMeldegeld(k.b.meet(), d);
    EXPECT_EQ(MemoAngabenZeilen(d).value(3), QStringLiteral("Meldegeld:        44,50 Euro"));

    // First use: the host; after saving, the stored address with its remarks.
    VeranstaltungTitSatz t = k.b.meet().titelDatei().read(0);
    t.Ausrichter.set(QStringLiteral(" SV Gastgeber "));
    k.b.meet().titelDatei().write(0, t);
    LadeMeldeadresse(k.b.meet(), d);
    EXPECT_EQ(d.A.Vereinsname, QStringLiteral("SV Gastgeber"));
    d.A.eMail = QString(60, u'e');
    d.A.Ort = QStringLiteral("Bonn");
    d.MemoBemerkungen = BegrenzeBemerkungen({QString(100, u'x'), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    EXPECT_EQ(d.MemoBemerkungen.size(), 7);
    EXPECT_EQ(d.MemoBemerkungen[0].size(), 90);
    ASSERT_TRUE(SpeichereMeldeadresse(k.b.meet(), d));
    EXPECT_EQ(QFileInfo(k.b.meetFolder() + QStringLiteral("Meld_Adr.Dat")).size(), 1279);
    Meldedateidaten n;
    LadeMeldeadresse(k.b.meet(), n);
    EXPECT_EQ(n.A.Ort, QStringLiteral("Bonn"));
    EXPECT_EQ(n.A.eMail.size(), kMeldeadresseLaenge);
    EXPECT_EQ(n.MemoBemerkungen.value(6), QStringLiteral("7"));
}

MeldungenExportSchritte schritte(bool ok) {
    MeldungenExportSchritte s;
    s.transfer = [ok](Meldedateidaten& d, const QString&, const QList<KampfrichterWahl>&) {
        d.A = Meldeadresse{QStringLiteral("Ausrichter"), QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("O"),
                           QStringLiteral("Deutschland   ( GER )"), QStringLiteral("+49"), QString(), QString()};
        return ok;
    };
    return s;
}

TEST(Meldungen, ExportKoelnAlsZipUndNichtsSonst) {
    KoelnMeet k;
    ScriptedMessages msgs;
    Meldedateidaten d;
    MeldungenExportAngaben a = k.angaben();
    Exportlauf lauf;
    const QString zip = ExportiereMeldungen(k.b.meet(), a, d, schritte(true), lauf);
    EXPECT_EQ(QFileInfo(zip).fileName(), QStringLiteral("240309-Koeln-Me-SVNord_West12.ZIP"));
    EXPECT_EQ(QDir(a.ordner).entryList(QDir::Files), QStringList{QStringLiteral("240309-Koeln-Me-SVNord_West12.ZIP")});
    QList<zip::Eintrag> eintraege;
    ASSERT_TRUE(zip::listeEintraege(zip, eintraege));
    QStringList namen;
    for (const auto& e : eintraege) namen << e.name;
    namen.sort();
    EXPECT_EQ(namen, (QStringList{QStringLiteral("240309-Koeln-Me-SVNord_West12.DSV"), QStringLiteral("Liste der Meldungen - SV Nord-West12 (001).rtf"),
                                  QStringLiteral("Meldebogen - SV Nord-West12.rtf")}));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Vereinsmeldeliste wurde im Ordner")));
    EXPECT_EQ(d.SummeEinzelmeldungen, 2);
    EXPECT_EQ(d.SummeStaffelmeldungen, 1);
    EXPECT_DOUBLE_EQ(d.SummeMeldegeld, 32.0);
    EXPECT_TRUE(QFile::exists(k.b.meetFolder() + QStringLiteral("Meld_Adr.Dat")));
}

// The fee file lost: the club's entries end with its error, never with a flat fee of 0
// summed into the list; the export makes no fee file that would hide the loss.
TEST(Meldungen, EineVerloreneMeldGeldDatEndetMitIhremFehler) {
    KoelnMeet k;
    ScriptedMessages msgs;
    ASSERT_TRUE(QFile::remove(k.b.meet().meldGeldDatei().diskPath()));
    Meldedateidaten d;
    MeldungenExportAngaben a = k.angaben();
    Exportlauf lauf;
    try {
        ExportiereMeldungen(k.b.meet(), a, d, schritte(true), lauf);
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("MeldGeld.DAT"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
    for (const QString& n : QDir(a.ordner).entryList(QDir::Files)) EXPECT_FALSE(n.endsWith(QStringLiteral(".ZIP"))) << n.toStdString();
    EXPECT_FALSE(k.b.meet().meldGeldDatei().exists());
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Die Vereinsmeldeliste wurde im Ordner")));
}

TEST(Meldungen, AbbruchUndSchreibgeschuetzterOrdner) {
    KoelnMeet k;
    ScriptedMessages msgs;
    Meldedateidaten d;
    MeldungenExportAngaben a = k.angaben();
    Exportlauf lauf;
    EXPECT_TRUE(ExportiereMeldungen(k.b.meet(), a, d, schritte(false), lauf).isEmpty());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Export der Meldungen wurde abgebrochen !")));
    for (const QString& n : QDir(a.ordner).entryList(QDir::Files)) EXPECT_FALSE(n.endsWith(QStringLiteral(".ZIP"))) << n.toStdString();
    EXPECT_FALSE(QFile::exists(k.b.meetFolder() + QStringLiteral("Meld_Adr.Dat")));

    // A folder that cannot take files (a plain file stands in its place, which also
    // holds when the tests run with every right).
    QFile sperre(k.b.meetFolder() + QStringLiteral("nurlesen"));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    a.ordner = k.b.meetFolder() + QStringLiteral("nurlesen/");
    msgs.shown.clear();
    EXPECT_TRUE(ExportiereMeldungen(k.b.meet(), a, d, schritte(true), lauf).isEmpty());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("konnte nicht geschrieben werden")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
}

TEST(Meldungen, FormatregelnUndAbschnittswahl) {
    ScriptedMessages msgs;
    int zs = 0;
    EXPECT_TRUE(MeldeFormatGewaehlt(0, zs));
    EXPECT_EQ(zs, 2);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es ist nur in Ausnahmefällen sinnvoll")));
    zs = 0;
    MeldeZeichensatzGewaehlt(1, zs);
    EXPECT_EQ(zs, 1);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Für das gewählte Format ist der ANSI-Zeichensatz nicht erlaubt !")));
    msgs.shown.clear();
    zs = 2;
    EXPECT_FALSE(MeldeFormatGewaehlt(5, zs));
    EXPECT_EQ(zs, 0);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(MeldeDSVFormat(6), 0);

    const QStringList von{QStringLiteral("1"), QStringLiteral("5")}, bis{QStringLiteral("4"), QStringLiteral("9")};
    int tag = 0, v = 0, b = 0;
    EXPECT_TRUE(SpinAbschnittSchritt(tag, true, von, bis, v, b));
    EXPECT_EQ(std::tuple(tag, v, b), std::tuple(1, 0, 3));
    EXPECT_TRUE(SpinAbschnittSchritt(tag, true, von, bis, v, b));
    EXPECT_EQ(std::tuple(tag, v, b), std::tuple(2, 4, 8));
    EXPECT_FALSE(SpinAbschnittSchritt(tag, true, von, bis, v, b));
    EXPECT_TRUE(SpinAbschnittSchritt(tag, false, von, bis, v, b));
    EXPECT_FALSE(SpinAbschnittSchritt(tag, false, von, bis, v, b));
}

TEST(Meldungen, Ausdrucke) {
    KoelnMeet k;
    Aufzeichnungsflaeche flaeche;
    Druckkit kit(k.b.meet());
    kit.nachrichten = [] {};
    flaeche.beginneDokument(QStringLiteral("Test"));
    kit.setzeFlaeche(&flaeche);
    Meldedateidaten d;
    d.prVereinsname = QStringLiteral("SV Nord/West12");
    d.SummeEinzelmeldungen = 2;
    d.SummeMeldegeldEinzel = 22.5;
    d.SummeMeldegeldStaffel = 12;
    d.SummeMeldegeld = 44.5;
    const Vereinssatz club = k.b.meet().vereineDatei().read(k.club);
    ZeichneMeldebogen(kit, d, club, QStringLiteral("2024-03-09-Koeln-SVNord-Me.DSV7"));
    EXPECT_TRUE(flaeche.zeile(1, 1350).endsWith(QStringLiteral("2024-03-09-Koeln-SVNord-Me.ZIP"))) << flaeche.zeile(1, 1350).toStdString();
    EXPECT_TRUE(flaeche.zeile(1, 1590).endsWith(QStringLiteral("Meldebogen - SV Nord-West12.rtf")));
    EXPECT_TRUE(flaeche.zeile(1, 1895).contains(QStringLiteral("10.00 Euro")));
    EXPECT_TRUE(flaeche.zeile(1, 1235).contains(QStringLiteral("08.03.2024")));

    // 46 counted lines give one page, 47 two; a name repeats after the break.
    Meldedateidaten z;
    z.SummeEinzelmeldungen = 46;
    EXPECT_EQ(BerechneSeitenzahl(z), 1);
    z.SummeEinzelmeldungen = 47;
    EXPECT_EQ(BerechneSeitenzahl(z), 2);

    MeetBuilder b;
    const int c = b.addClub(QStringLiteral("SV Lang"), QStringLiteral("SVL"));
    const int p = b.addSwimmer(c, QStringLiteral("Viel"), QStringLiteral("Schwimmer"), QStringLiteral("2000"), 'M');
    for (int i = 0; i < 60; ++i) b.addEntry(b.addEvent({}), p);
    Aufzeichnungsflaeche f2;
    Druckkit kit2(b.meet());
    kit2.nachrichten = [] {};
    f2.beginneDokument(QStringLiteral("Test"));
    kit2.setzeFlaeche(&f2);
    Meldedateidaten d2;
    d2.SummeAktive = 1;
    d2.SummeEinzelmeldungen = 60;
    MeldelisteRtfAngaben a2;
    a2.verein = c;
    a2.vonWK = 1;
    a2.bisWK = 60;
    ZeichneMeldeliste(kit2, d2, b.meet().vereineDatei().read(c), a2);
    EXPECT_EQ(d2.maxSeiten, 2);
    ASSERT_EQ(f2.seiten(), 2);
    EXPECT_TRUE(f2.zeile(2, 1000).startsWith(QStringLiteral("Schwimmer Viel")) || f2.zeile(2, 1000).startsWith(QStringLiteral("Viel, Schwimmer")))
        << f2.zeile(2, 1000).toStdString();
    EXPECT_TRUE(f2.seitenText(1).contains(QStringLiteral("Meldeliste")));
}

} // namespace

// A cancel in the entry file dialog leaves no entry file behind (DSV 5 and DSV 7):
// until the whole export succeeds it carries a scratch name, and the dialog is shown
// the final one.
TEST(Meldungen, AbbruchHinterlaesstKeineMeldedatei) {
    for (const int format : {5, 7}) {
        SCOPED_TRACE(format);
        KoelnMeet k;
        ScriptedMessages msgs;
        Meldedateidaten d;
        MeldungenExportAngaben a = k.angaben(format);
        Exportlauf lauf;
        MeldungenExportSchritte s = schritte(false);
        QString gezeigt;
        QStringList imOrdner;
        s.transfer = [&](Meldedateidaten&, const QString& datei, const QList<KampfrichterWahl>&) {
            gezeigt = datei;
            imOrdner = QDir(a.ordner).entryList(QDir::Files);
            return false;
        };
        EXPECT_TRUE(ExportiereMeldungen(k.b.meet(), a, d, s, lauf).isEmpty());
        EXPECT_EQ(gezeigt, format == 5 ? QStringLiteral("240309-Koeln-Me-SVNord_West12.DSV") : gezeigt);
        EXPECT_FALSE(gezeigt.endsWith(u'x'));
        // While the dialog was open the file existed under its scratch name only.
        EXPECT_FALSE(imOrdner.contains(gezeigt)) << imOrdner.join(u' ').toStdString();
        EXPECT_EQ(imOrdner.size(), 1);
        const QStringList danach = QDir(a.ordner).entryList({QStringLiteral("*Koeln*")}, QDir::Files);
        EXPECT_TRUE(danach.isEmpty()) << danach.join(u' ').toStdString();
    }
}

TEST(Meldungen, FehlendeVereinsangabenWerdenGenannt) {
    KoelnMeet k;
    EXPECT_TRUE(FehlendeVereinsangaben(k.b.meet(), k.club).isEmpty());
    auto f = k.b.meet().vereineDatei();
    Vereinssatz v = f.read(k.club);
    v.Partner.set(QString());
    v.Telefon.set(QStringLiteral("???"));
    f.write(k.club, v);
    EXPECT_EQ(FehlendeVereinsangaben(k.b.meet(), k.club), (QStringList{QStringLiteral("Ansprechpartner"), QStringLiteral("Telefon")}));
}

// A chosen official gone from Kari.dat is the file's error in the printed and the RTF
// entry list, never a list printed without that line.
TEST(Meldungen, KampfrichterHinterKariDatIstDerDateifehler) {
    for (const bool rtf : {false, true}) {
        SCOPED_TRACE(rtf ? "RTF" : "Druck");
        KoelnMeet k;
        Kampfrichtersatz kr{};
        kr.Name.set(QStringLiteral("Ober, Schiri"));
        k.b.meet().kariDatei().replaceAll({Kampfrichtersatz{}, kr});
        Meldedateidaten d;
        FuelleMeldendenVerein(k.b.meet(), k.club, d);
        MeldelisteRtfAngaben a;
        a.verein = k.club;
        a.vonWK = k.wk1;
        a.bisWK = k.wk3;
        a.kampfrichter = {KampfrichterWahl{1, true}, KampfrichterWahl{40, true}};
        Aufzeichnungsflaeche flaeche;
        Druckkit kit(k.b.meet());
        kit.nachrichten = [] {};
        flaeche.beginneDokument(QStringLiteral("Test"));
        kit.setzeFlaeche(&flaeche);
        try {
            if (rtf) SchreibeMeldelisteRTF(k.b.meet(), d, a);
            else ZeichneMeldeliste(kit, d, k.b.meet().vereineDatei().read(k.club), a);
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QStringLiteral("Kari.dat"), Qt::CaseInsensitive)) << e.meldung().toStdString();
        }
    }
}

// Another station (a process of its own) saves the entry address while this one shows
// it in the entry file dialog of its export: what that station changed stays beside
// what this user changed (the file was written whole from the dialog's copy and lost
// the other station's contact, e-mail and remarks); where both changed the same field,
// this station's change is not saved, the message says so, and the export goes on.
TEST(Meldungen, DieMeldeanschriftEinesAnderenArbeitsplatzesBleibt) {
    struct Fall {
        const char* name;
        bool dateiVorher;      // Meld_Adr.Dat exists before the export
        QString hierStrasse;   // what this user types as the street
        bool abgewiesen;
    };
    const Fall faelle[] = {
        {"Datei vorhanden, andere Felder", true, QStringLiteral("Domplatz 2"), false},
        {"erste Meldung, andere Felder", false, QStringLiteral("Domplatz 2"), false},
        {"Datei vorhanden, dasselbe Feld", true, QStringLiteral("Rheinufer 9"), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KoelnMeet k;
        ScriptedMessages msgs;
        const QString pfad = k.b.meetFolder() + QStringLiteral("Meld_Adr.Dat");
        if (f.dateiVorher) {
            Meldedateidaten erst;
            LadeMeldeadresse(k.b.meet(), erst);
            erst.A = Meldeadresse{QStringLiteral("Ausrichter"), QStringLiteral("Petra Alt"), QStringLiteral("Ring 1"),
                                  QStringLiteral("50667"), QStringLiteral("Köln"), QStringLiteral("Deutschland   ( GER )"),
                                  QStringLiteral("+49 221 2"), QString(), QStringLiteral("alt@example.org")};
            erst.MemoBemerkungen = {QStringLiteral("Erste Zeile")};
            ASSERT_TRUE(SpeichereMeldeadresse(k.b.meet(), erst));
        }
        MeldungenExportSchritte s;
        s.transfer = [&](Meldedateidaten& d, const QString&, const QList<KampfrichterWahl>&) {
            // While this user fills the dialog, the other station saves its changes.
            const std::vector<int> codes = test::inKindprozessen(1, [&] {
                Meldedateidaten anders;
                LadeMeldeadresse(k.b.meet(), anders);
                anders.A.Partner = QStringLiteral("Klara Neu");
                anders.A.eMail = QStringLiteral("neu@example.org");
                anders.A.Strasse = f.abgewiesen ? QStringLiteral("Hafenstraße 5") : anders.A.Strasse;
                anders.MemoBemerkungen = {QStringLiteral("Erste Zeile"), QStringLiteral("Bitte bis Freitag")};
                return SpeichereMeldeadresse(k.b.meet(), anders) ? 0 : 1;
            });
            EXPECT_EQ(codes, std::vector<int>{0});
            d.A.Vereinsname = QStringLiteral("Ausrichter");
            d.A.Strasse = f.hierStrasse;
            d.A.PLZ = QStringLiteral("50667");
            d.A.Ort = QStringLiteral("Köln");
            d.A.Telefon = QStringLiteral("+49 221 2");
            return true;
        };
        Meldedateidaten d;
        MeldungenExportAngaben a = k.angaben();
        Exportlauf lauf;
        EXPECT_FALSE(ExportiereMeldungen(k.b.meet(), a, d, s, lauf).isEmpty());
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Vereinsmeldeliste wurde im Ordner")));
        EXPECT_EQ(msgs.anyContains(QStringLiteral("Nicht gespeichert: die Meldeanschrift")), f.abgewiesen);
        ASSERT_EQ(QFileInfo(pfad).size(), 1279);
        const MeldeadressSatz jetzt = RecordFile<MeldeadressSatz>(pfad).read(0);
        EXPECT_EQ(jetzt.Partner.text(), QStringLiteral("Klara Neu"));
        EXPECT_EQ(jetzt.eMail.text(), QStringLiteral("neu@example.org"));
        EXPECT_EQ(jetzt.Bemerkung[1].text(), QStringLiteral("Bitte bis Freitag"));
        EXPECT_EQ(jetzt.Strasse.text(), f.abgewiesen ? QStringLiteral("Hafenstraße 5") : f.hierStrasse);
    }
}
