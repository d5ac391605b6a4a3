#include "protokollexport.h"
#include "protokolltest.h"
#include "protokollexportteil.h"
#include "tausdruckprotokoll.h"

#include "heats/protokollsortierung.h"

#include "dialoghelfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include "codepages.h"
#include "dateioeffnungen.h"
#include "fields.h"
#include "texte.h"
#include "wertungsgeschlecht.h"
#include "testdateien.h"
#include "print/wkdateiname.h"
#include "warten.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace wellar;
using namespace wellar::test;

namespace {

const QString kNull = QStringLiteral(" 0:00,00");

struct Exportumgebung : Protokollumgebung {
    QTemporaryDir dir;
    ProtokollExportEinstellungen e;

    QString pfad(const QString& name) const { return dir.filePath(name); }

    Protokollexport::Ergebnis text(int von, int bis, char modus = 'A', int grenze = 32767) {
        e.ExportMode = modus;
        Protokollexport x(meet(), opt, e);
        return x.ExportiereProtokollText(pfad(QStringLiteral("Protokol.txt")), von, bis, grenze);
    }
    Protokollexport::Ergebnis html(int von, int bis, const QString& name = QStringLiteral("Protokol.htm")) {
        e.ExportMode = 'H';
        Protokollexport x(meet(), opt, e);
        return x.ExportiereProtokollHTML(pfad(name), von, bis, 32767);
    }
    // The lines of a written file in Windows-1252, CR LF checked.
    QStringList zeilen(const QString& name) const {
        const QByteArray b = lies(pfad(name));
        EXPECT_TRUE(b.endsWith("\r\n"));
        EXPECT_EQ(b.count("\r\n"), b.count('\n'));
        QStringList z = fromCp1252(b).split(QStringLiteral("\r\n"));
        z.removeLast();
        return z;
    }
    void splits(int wk, int e, const QStringList& zeiten) {
        aendere(wk, e, [&](Meldesatz& m) {
            for (int i = 0; i < zeiten.size(); ++i) m.ZZeit[size_t(i)].set(zeiten[i]);
        });
    }
    void strecken(int wk, int n, int schritt, int staffelstrecke = 0) {
        const auto f = meet().zZeitenDatei();
        Zwischenzeitensatz z{};
        for (int i = 0; i < n; ++i) z.Strecke[size_t(i)] = int16_t(schritt * (i + 1));
        z.Strecke[30] = int16_t(staffelstrecke);
        while (f.count() <= wk) f.append(Zwischenzeitensatz{});
        f.write(wk, z);
    }
    // A relay entry with `n` members whose times come from `zeiten(leg)`.
    int staffel(int wk, const std::function<QStringList(int)>& zeiten, char status = 'A', int n = 4) {
        const int team = b.addSwimmer(nord, QStringLiteral("SV Nord"), QString(), QStringLiteral("2008"), 'W');
        const int e = b.addEntry(wk, team);
        b.setResult(wk, e, status, QStringLiteral(" 4:20,00"));
        setzePlatz(wk, e, 1);
        for (int leg = 1; leg <= n; ++leg) {
            const int p = b.addSwimmer(nord, QStringLiteral("Leg%1").arg(leg), QStringLiteral("Ida"), QStringLiteral("2009"), 'W');
            const int nr = b.relayMember(wk, e, leg, p);
            const auto f = meet().eventFile<Staffelsatz>(wkdateien::Staffel, wk);
            Staffelsatz s = f.read(nr);
            const QStringList z = zeiten(leg);
            for (int i = 0; i < z.size(); ++i) s.Zeiten[size_t(i)].set(z[i]);
            f.write(nr, s);
        }
        return e;
    }
};

QStringList zeitenReihe(int n, int start = 30) {
    QStringList z;
    for (int i = 0; i < n; ++i) z << QStringLiteral(" 0:%1,00").arg(start + i, 2, 10, QLatin1Char('0'));
    return z;
}

// The part of `zeilen` from the first line that starts with `anfang` on, `n` lines.
QStringList ab(const QStringList& zeilen, const QString& anfang, int n) {
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].startsWith(anfang)) return zeilen.mid(i, n);
    return {};
}

} // namespace

TEST(Protokollexport, TextzeilenEinzelwettkampf) {
    Exportumgebung u;
    const int wk = u.b.addEvent({.name = QStringLiteral("100 m Freistil"), .geschlecht = 'M', .aeltester = QStringLiteral("2008"),
                                 .juengster = QStringLiteral("2010"), .zwischenzeiten = 12});
    u.strecken(wk, 12, 25);
    const int a = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2009"), 'A', QStringLiteral(" 1:01,00"), 1);
    u.splits(wk, a, zeitenReihe(12));
    const int d = u.eintrag(wk, QStringLiteral("Dorn"), QStringLiteral("2009"), 'D', kNull, 0);
    u.splits(wk, d, zeitenReihe(12));
    const int n = u.eintrag(wk, QStringLiteral("Nagel"), QStringLiteral("2010"), 'N', kNull, 0);
    const int z = u.eintrag(wk, QStringLiteral("Zorn"), QStringLiteral("2010"), 'Z', kNull, 0);
    const int l = u.eintrag(wk, QStringLiteral("Leer"), QStringLiteral("2010"), ' ', kNull, 0);
    u.aendere(wk, l, [](Meldesatz& m) { m.Rekord.set(QStringLiteral("VR")); });
    u.protokoll(wk, {a, d, n, z, l});
    u.opt.CheckRekorde = true;
    ASSERT_EQ(u.text(wk, wk), Protokollexport::Ergebnis::Geschrieben);
    EXPECT_TRUE(u.meldungen.anyContains(QStringLiteral("Die Datei wurde erfolgreich angelegt !")));
    const QStringList t = u.zeilen(QStringLiteral("Protokol.txt"));
    ASSERT_FALSE(t.isEmpty());
    const QStringList kopf = ab(t, QStringLiteral("Wettkampf    1\t"), 2);
    ASSERT_EQ(kopf.size(), 2);
    EXPECT_TRUE(kopf[0].endsWith(QStringLiteral("\t\t\t( männlich, 2008 - 2010 )"))) << kopf[0].toStdString();
    EXPECT_EQ(kopf[1], QString());
    EXPECT_EQ(ab(t, QStringLiteral("Rekorde:"), 2), (QStringList{QStringLiteral("Rekorde:\t--- keine ---"), QString()}));

    const QString club = QStringLiteral("Schwimmverein Nord 1920 e.V.");
    const QStringList ergebnis = ab(t, QStringLiteral("\t1."), 22);
    ASSERT_EQ(ergebnis.size(), 22);
    const QString r1 = QStringLiteral("\t\t\t 0:30,00   0:31,00   0:32,00   0:33,00   0:34,00");
    const QString r2 = QStringLiteral("\t\t\t 0:35,00   0:36,00   0:37,00   0:38,00   0:39,00");
    const QString r3 = QStringLiteral("\t\t\t 0:40,00   0:41,00");
    const QStringList erwartet = {
        QStringLiteral("\t1.\tAdler, Eva\t( 2009 )\t") + club + QStringLiteral("\t 1:01,00"),
        QStringLiteral("\t\t\t 25 m      50 m      75 m      100 m     125 m"),
        r1,
        QStringLiteral("\t\t\t 150 m     175 m     200 m     225 m     250 m"),
        r2,
        QStringLiteral("\t\t\t 275 m     300 m"),
        r3,
        QString(),
        QStringLiteral("\t\tDorn, Eva\t( 2009 )\t") + club,
        r1,
        r2,
        r3,
        QStringLiteral("\t\tDISQUALIFIZIERT:"),
        QString(),
        QStringLiteral("\t\tNagel, Eva\t( 2010 )\t") + club + QStringLiteral("\tnicht am Start"),
        QString(),
        QStringLiteral("\t\tZorn, Eva\t( 2010 )\t") + club + QStringLiteral("\tabgemeldet"),
        QString(),
        QStringLiteral("\t\tLeer, Eva\t( 2010 )\t") + club + QStringLiteral("\tVR"),
        QString(),
        QString(),
    };
    for (int i = 0; i < erwartet.size(); ++i) EXPECT_EQ(ergebnis[i], erwartet[i]) << i << " " << ergebnis[i].toStdString();
}

TEST(Protokollexport, TextStaffelUndZeichensaetze) {
    Exportumgebung u;
    const int wk = u.b.addEvent({.name = QStringLiteral("4x50 m Brust"), .geschlecht = 'W', .staffelteilnehmer = 4});
    const int e = u.staffel(wk, [](int leg) { return QStringList{QStringLiteral(" %1:05,00").arg(leg)}; });
    u.aendere(wk, e, [](Meldesatz& m) { m.RekordSt.set(QStringLiteral("LR")); });
    const int wk2 = u.b.addEvent({.name = QStringLiteral("4x100 m Lagen"), .geschlecht = 'W', .staffelteilnehmer = 4,
                                  .zwischenzeiten = 11});
    u.strecken(wk2, 11, 10, 100);
    const int e2 = u.staffel(wk2, [](int leg) { return zeitenReihe(12, 10 * leg); });
    u.protokoll(wk, {e});
    u.protokoll(wk2, {e2});
    u.b.changeEvent(wk, [](WkTitelSatz& t) { t.Name.set(QStringLiteral("4x50 m Brust Mädchen")); });
    ASSERT_EQ(u.text(wk, wk2), Protokollexport::Ergebnis::Geschrieben);
    const QStringList t = u.zeilen(QStringLiteral("Protokol.txt"));
    EXPECT_EQ(ab(t, QStringLiteral("\t\tLeg1"), 2),
              (QStringList{QStringLiteral("\t\tLeg1, Ida\t( 2009 )\t 1:05,00\t\tLR"), QStringLiteral("\t\tLeg2, Ida\t( 2009 )\t 2:05,00")}));
    // Eleven splits per member: rows of 5, 5 and 2 times, each under its distances.
    const QStringList m2 = ab(ab(t, QStringLiteral("Wettkampf    2"), 200), QStringLiteral("\t\tLeg2"), 7);
    ASSERT_EQ(m2.size(), 7);
    EXPECT_EQ(m2[1], QStringLiteral("\t\t\t 110 m     120 m     130 m     140 m     150 m"));
    EXPECT_EQ(m2[2], QStringLiteral("\t\t\t 0:20,00   0:21,00   0:22,00   0:23,00   0:24,00"));
    EXPECT_EQ(m2[5], QStringLiteral("\t\t\t 210 m     200 m"));
    EXPECT_EQ(m2[6], QStringLiteral("\t\t\t 0:30,00   0:31,00"));

    // The title's umlaut in the DOS code pages, read back with their tables.
    for (char modus : {'4', '8'}) {
        ASSERT_EQ(u.text(wk, wk, modus), Protokollexport::Ergebnis::Geschrieben);
        const QByteArray roh = lies(u.pfad(QStringLiteral("Protokol.txt")));
        EXPECT_TRUE(roh.contains("M\x84" "dchen")) << modus;
        EXPECT_TRUE(ConvertDosToAnsi(modus, roh).contains(QStringLiteral("Mädchen"))) << modus;
        EXPECT_TRUE(roh.contains("\r\n"));
    }
    ASSERT_EQ(u.text(wk, wk, 'A'), Protokollexport::Ergebnis::Geschrieben);
    EXPECT_TRUE(lies(u.pfad(QStringLiteral("Protokol.txt"))).contains("M\xE4" "dchen"));
}

TEST(Protokollexport, HtmlZeilen) {
    Exportumgebung u;
    const int wk = u.b.addEvent({.alpha = QStringLiteral("7<b>"), .name = QStringLiteral("200 m Lagen & mehr"), .geschlecht = 'W',
                                 .zwischenzeiten = 9});
    u.strecken(wk, 9, 20);
    const int a = u.eintrag(wk, QStringLiteral("Adler & Co"), QStringLiteral("2009"), 'A', QStringLiteral(" 2:31,00"), 1);
    QStringList z = zeitenReihe(9);
    z[3] = kNull;
    u.splits(wk, a, z);
    u.aendere(wk, a, [](Meldesatz& m) {
        m.Rekord.set(QStringLiteral("<R>"));
        m.weitereRekorde.set(QStringLiteral("LR & DR"));
    });
    const int k = u.eintrag(wk, QStringLiteral("Kurz"), QStringLiteral("2009"), 'k', QStringLiteral("75:12,34"), 0);
    const int d = u.eintrag(wk, QStringLiteral("Dorn"), QStringLiteral("2009"), 'D', kNull, 0);
    const int s = u.eintrag(wk, QStringLiteral("Still"), QStringLiteral("2009"), ' ', kNull, 0);
    u.protokoll(wk, {a, k, d, s});
    u.opt.CheckZeitstempel = true;
    u.opt.EditZeitstempel = QStringLiteral("14:30");
    ASSERT_EQ(u.html(wk, wk), Protokollexport::Ergebnis::Geschrieben);
    const QStringList h = u.zeilen(QStringLiteral("Protokol.htm"));
    const QString alles = h.join(QLatin1Char('\n'));
    EXPECT_TRUE(alles.contains(QStringLiteral("<b>ver&ouml;ffentlicht:<br>14:30 Uhr</b></td>"))) << alles.toStdString();
    EXPECT_TRUE(alles.contains(QStringLiteral(" <td id=\"L16B\" width=\"170\"><b>Wettkampf 7&lt;b&gt;</b></td>")));
    EXPECT_TRUE(alles.contains(QStringLiteral("200 m Lagen &amp; mehr")));
    // Pool widths and, with a final time above an hour, split cells of 60.
    EXPECT_TRUE(alles.contains(QStringLiteral(" <td id=\"L09T\" width=\" 55\">&nbsp;</td>\n <td id=\"L09T\" width=\" 35\">&nbsp;</td>")));
    EXPECT_TRUE(alles.contains(QStringLiteral("   <td id=\"R07T\" width=\"60\">20 m&nbsp;&nbsp;</td>")));
    EXPECT_TRUE(alles.contains(QStringLiteral(" <td id=\"L09T\">Adler &amp; Co, Eva</td>")));
    EXPECT_TRUE(alles.contains(QStringLiteral(" <td id=\"L09T\" style=\"color: #AC7A07\"><b><u>&lt;R&gt;</u></b></td>")));
    EXPECT_TRUE(alles.contains(QStringLiteral("<b><u>LR &amp; DR</u></b></td>")));
    EXPECT_TRUE(alles.contains(QStringLiteral(" <td id=\"R09T\">&nbsp;&nbsp;1:15:12,34</td>"))) << alles.toStdString();
    EXPECT_TRUE(alles.contains(QStringLiteral(" <td colspan=\"2\" id=\"L09T\"><b>au&szlig;er Konk.</b></td>")));

    // Nine splits: five timed cells with width, then four and one empty cell.
    const QStringList tabelle = ab(h, QStringLiteral("  <table align=\"right\""), 30);
    ASSERT_FALSE(tabelle.isEmpty());
    int breit = 0, schmal = 0, leer = 0;
    for (const QString& l : tabelle) {
        if (l == QStringLiteral("  </table>")) break;
        if (l.startsWith(QStringLiteral("   <td id=\"R09T\" width=\"60\">"))) ++breit;
        else if (l == QStringLiteral("   <td id=\"R09T\">&nbsp;</td>")) ++leer;
        else if (l.startsWith(QStringLiteral("   <td id=\"R09T\">"))) ++schmal;
    }
    EXPECT_EQ(breit, 5);
    EXPECT_EQ(schmal, 4);
    EXPECT_EQ(leer, 1);
    EXPECT_TRUE(tabelle.contains(QStringLiteral("   <td id=\"R09T\" width=\"60\">&nbsp;</td>"))); // the zero split

    // Separator rows between status groups: not before 'k' after 'A'? 'k' differs, so one; 'D' counts as its own.
    const QStringList rows = ab(h, QStringLiteral(" <td id=\"L09T\">Dorn"), 1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(alles.contains(QStringLiteral(" <td id=\"R09T\" colspan=\"3\">&nbsp;</td>")));
    // The entry not swum has place, name, year, club and ENM cells only.
    const QStringList still = ab(h, QStringLiteral(" <td id=\"L09T\">Still"), 5);
    EXPECT_EQ(still.value(2), QStringLiteral(" <td id=\"L09T\">Schwimmverein Nord 1920 e.V.</td>"));
    EXPECT_EQ(still.value(3), QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
    EXPECT_EQ(still.value(4), QStringLiteral("</tr>"));
    EXPECT_EQ(h.last(), QStringLiteral("</HTML>"));
}

TEST(Protokollexport, FehlendeEndzeitBleibtLeerWieImDruck) {
    Exportumgebung u;
    const int wk = u.b.addEvent({.name = QStringLiteral("100 m Freistil"), .geschlecht = 'W'});
    const int a = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2009"), 'A', kNull, 1);
    u.aendere(wk, a, [](Meldesatz& m) { m.Rekord.set(QStringLiteral("VR")); });
    const int k = u.eintrag(wk, QStringLiteral("Kurz"), QStringLiteral("2009"), 'k', QStringLiteral("  :  ,  "), 0);
    u.protokoll(wk, {a, k});
    const QString club = QStringLiteral("Schwimmverein Nord 1920 e.V.");

    ASSERT_EQ(u.text(wk, wk), Protokollexport::Ergebnis::Geschrieben);
    const QStringList t = u.zeilen(QStringLiteral("Protokol.txt"));
    // The time field stays in its place, empty; the record stays in its own field.
    EXPECT_EQ(ab(t, QStringLiteral("\t1."), 1), QStringList{QStringLiteral("\t1.\tAdler, Eva\t( 2009 )\t") + club + QStringLiteral("\t\tVR")});
    EXPECT_EQ(ab(t, QStringLiteral("\t\tKurz"), 1),
              QStringList{QStringLiteral("\t\tKurz, Eva\t( 2009 )\t") + club + QStringLiteral("\t\t\t\t\taußer Konkurrenz")});
    EXPECT_FALSE(t.join(QLatin1Char('\n')).contains(QStringLiteral("0:00,00"))) << t.join(QLatin1Char('\n')).toStdString();

    ASSERT_EQ(u.html(wk, wk), Protokollexport::Ergebnis::Geschrieben);
    const QStringList h = u.zeilen(QStringLiteral("Protokol.htm"));
    EXPECT_EQ(ab(h, QStringLiteral(" <td id=\"L09T\">Adler"), 4).value(3), QStringLiteral(" <td id=\"R09T\">&nbsp;</td>"));
    EXPECT_EQ(ab(h, QStringLiteral(" <td id=\"L09T\">Kurz"), 4).value(3), QStringLiteral(" <td id=\"R09T\">&nbsp;</td>"));
    EXPECT_FALSE(h.join(QLatin1Char('\n')).contains(QStringLiteral("0:00,00")));
}

TEST(Protokollexport, HtmlStaffelreihen) {
    Exportumgebung u;
    const int wk1 = u.b.addEvent({.name = QStringLiteral("4x50 m"), .geschlecht = 'X', .staffelteilnehmer = 4, .zwischenzeiten = 1});
    u.strecken(wk1, 1, 25, 50);
    const int e1 = u.staffel(wk1, [](int leg) { return QStringList{QStringLiteral(" 0:%1,00").arg(20 + leg), QStringLiteral("  :  ,  ")}; });
    u.aendere(wk1, e1, [](Meldesatz& m) { m.RekordSt.set(QStringLiteral("SR")); });
    const int wk2 = u.b.addEvent({.name = QStringLiteral("4x200 m"), .geschlecht = 'W', .staffelteilnehmer = 4, .zwischenzeiten = 10});
    u.strecken(wk2, 10, 20, 200);
    const int e2 = u.staffel(wk2, [](int) { return zeitenReihe(11); });
    const int wk3 = u.b.addEvent({.name = QStringLiteral("4x50 m Punkte"), .geschlecht = 'W', .staffelteilnehmer = 4, .zwischenzeiten = 2});
    u.b.changeEvent(wk3, [](WkTitelSatz& t) { t.EndzeitIstDezimal = true; });
    const int e3 = u.staffel(wk3, [](int leg) { return QStringList{QStringLiteral(" 0:11,00"), QStringLiteral(" 0:12,00"), QStringLiteral(" 0:%1,00").arg(40 + leg)}; });
    u.protokoll(wk1, {e1});
    u.protokoll(wk2, {e2});
    u.protokoll(wk3, {e3});
    ASSERT_EQ(u.html(wk1, wk3), Protokollexport::Ergebnis::Geschrieben);
    const QStringList h = u.zeilen(QStringLiteral("Protokol.htm"));

    // One split: a small table of two times in the member row; the record block of member 1.
    const QStringList m1 = ab(h, QStringLiteral(" <td id=\"L09T\">Leg1, Ida"), 20);
    ASSERT_GE(m1.size(), 16);
    EXPECT_EQ(m1[1], QStringLiteral(" <td id=\"L09T\">( 2009 )</td>"));
    EXPECT_EQ(m1[2], QStringLiteral(" <td id=\"R09T\">"));
    EXPECT_EQ(m1[5], QStringLiteral("   <td id=\"R07T\" width=\"55\">25 m&nbsp;&nbsp;</td>"));
    EXPECT_EQ(m1[6], QStringLiteral("   <td id=\"R07T\" width=\"55\">50 m&nbsp;&nbsp;</td>"));
    EXPECT_EQ(m1[9], QStringLiteral("   <td id=\"R09T\" width=\"55\"> 0:21,00</td>"));
    EXPECT_EQ(m1[10], QStringLiteral("   <td id=\"R09T\" width=\"55\">&nbsp;</td>"));
    EXPECT_EQ(m1[13], QStringLiteral(" </td>"));
    EXPECT_EQ(m1[15], QStringLiteral(" <td id=\"L09B\" style=\"color: #AC7A07\"><b><u>SR</u></b></td>"));
    // Mixed relay: the sex follows every member's name.
    EXPECT_TRUE(h.join('\n').contains(QStringLiteral(" <td id=\"L09T\">Leg2, Ida w</td>")));

    // Ten splits per member: groups 1-5, 6-8 with two empty cells, 9-11 with two.
    const QStringList m2 = ab(ab(ab(h, QStringLiteral(" <td id=\"L16B\" width=\"170\"><b>Wettkampf    2"), 2000),
                                 QStringLiteral(" <td id=\"L09T\">Leg3, Ida"), 1000),
                              QStringLiteral("  <table align=\"right\""), 60);
    ASSERT_FALSE(m2.isEmpty());
    int gruppen = 1, leerzellen = 0;
    for (const QString& l : m2) {
        if (l == QStringLiteral("  </table>")) break;
        if (l == QStringLiteral("  </tr>")) ++gruppen;
        if (l == QStringLiteral("   <td id=\"R09T\">&nbsp;</td>") || l == QStringLiteral("   <td id=\"R07T\">&nbsp;</td>")) ++leerzellen;
    }
    EXPECT_EQ(gruppen, 7); // three distance rows and three time rows, then the closing one
    EXPECT_EQ(leerzellen, 8);

    // A decimal-result relay shows no splits: each member its hand-over time.
    const QStringList m3 = ab(ab(h, QStringLiteral(" <td id=\"L16B\" width=\"170\"><b>Wettkampf    3"), 1000),
                              QStringLiteral(" <td id=\"L09T\">Leg4, Ida"), 3);
    ASSERT_EQ(m3.size(), 3);
    EXPECT_EQ(m3[2], QStringLiteral(" <td id=\"R09T\"> 0:44,00</td>"));
}

TEST(Protokollexport, HtmlSeitenVerlinktUndGeprueft) {
    Exportumgebung u;
    const int wk1 = u.b.addEvent({.alpha = QStringLiteral("1"), .name = QStringLiteral("50 m Brust")});
    const int wk2 = u.b.addEvent({.alpha = QStringLiteral("2a"), .name = QStringLiteral("100 m Rücken"), .zwischenzeiten = 2});
    const int wk3 = u.b.addEvent({.alpha = QStringLiteral("3"), .name = QStringLiteral("4x50 m"), .staffelteilnehmer = 4,
                                  .zwischenzeiten = 3});
    for (int wk : {wk1, wk2}) {
        const int a = u.eintrag(wk, QStringLiteral("Ärger"), QStringLiteral("2010"), 'A', QStringLiteral(" 0:41,00"), 1);
        const int b = u.eintrag(wk, QStringLiteral("Berg"), QStringLiteral("2011"), 'D', kNull, 0, u.sued);
        u.protokoll(wk, {a, b});
    }
    u.protokoll(wk3, {u.staffel(wk3, [](int) { return zeitenReihe(4); })});
    u.opt.CheckRekorde = true;
    u.e.wkListe = QStringList{QStringLiteral("   1"), QStringLiteral("  2a"), QStringLiteral("   3")};
    u.e.CheckHTMLeinzelneWK = true;
    u.e.CheckVerlinken = true;
    for (int wk : {wk1, wk2, wk3}) {
        u.e.listenPos = wk - 1;
        ASSERT_EQ(u.html(wk, wk, WkDateiname(QStringLiteral("Pro_"), u.e.wkListe[wk - 1])), Protokollexport::Ergebnis::Geschrieben);
    }
    // Per-event pages give no success message of their own.
    EXPECT_FALSE(u.meldungen.anyContains(QStringLiteral("erfolgreich")));
    const QString erste = u.zeilen(QStringLiteral("Pro_1.htm")).join('\n');
    const QString mitte = u.zeilen(QStringLiteral("Pro_2a.htm")).join('\n');
    const QString letzte = u.zeilen(QStringLiteral("Pro_3.htm")).join('\n');
    EXPECT_TRUE(erste.contains(QStringLiteral("<!--  <a href=\"???\"><b><font size=\"+1\">&larr;</font> ???" "</b></a>-->&nbsp;")));
    EXPECT_TRUE(erste.contains(QStringLiteral("  <a href=\"Pro_2a.htm\"><b>Wettkampf 2a <font size=\"+1\">&rarr;</font></b></a>")));
    EXPECT_TRUE(mitte.contains(QStringLiteral("  <a href=\"Pro_1.htm\"><b><font size=\"+1\">&larr;</font> Wettkampf 1</b></a>")));
    EXPECT_TRUE(letzte.contains(QStringLiteral("<!--  <a href=\"???\"><b>??? <font size=\"+1\">&rarr;</font></b></a>-->&nbsp;")));
    EXPECT_TRUE(erste.contains(QStringLiteral("   <td id=\"R09T\" width=\"125\">--- keine ---</td>")));

    // One page of the whole range as well; every page must parse as HTML.
    u.e = ProtokollExportEinstellungen{};
    ASSERT_EQ(u.html(wk1, wk3), Protokollexport::Ergebnis::Geschrieben);
    EXPECT_TRUE(u.meldungen.anyContains(QStringLiteral("Die Datei wurde erfolgreich angelegt (")));
    for (const QString& name : {QStringLiteral("Pro_1.htm"), QStringLiteral("Pro_2a.htm"), QStringLiteral("Pro_3.htm"),
                                QStringLiteral("Protokol.htm")}) {
        QProcess p;
        p.start(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"), u.pfad(name)});
        ASSERT_TRUE(wellar::test::wartetAufEnde(p)) << "xmllint fehlt (libxml2-utils)";
        const QString meldungen = QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
        EXPECT_FALSE(meldungen.contains(QStringLiteral("parser error"))) << name.toStdString() << meldungen.toStdString();
        EXPECT_FALSE(meldungen.contains(QStringLiteral("error"), Qt::CaseInsensitive) &&
                     !meldungen.contains(QStringLiteral("already defined")))
            << meldungen.toStdString();
    }
}

TEST(Protokollexport, GroesseAbbruchUndFehler) {
    {
        ScriptedMessages m;
        MeldeHtmlGroesse(249999, false);
        ASSERT_EQ(m.shown.size(), 1u);
        EXPECT_EQ(m.shown[0].text, QStringLiteral("Die Datei wurde erfolgreich angelegt ( 245 kB )!"));
        MeldeHtmlGroesse(250000, false);
        ASSERT_EQ(m.shown.size(), 2u);
        EXPECT_TRUE(m.shown[1].text.startsWith(QStringLiteral("Die Datei wurde angelegt, ist aber sehr groß ( 245 kB ).")));
        EXPECT_EQ(m.shown[1].art, 'W');
        MeldeHtmlGroesse(1000, true);
        EXPECT_EQ(m.shown.size(), 2u);
    }
    Exportumgebung u;
    const int wk = u.b.addEvent({.name = QStringLiteral("50 m Brust")});
    const int a = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2010"), 'A', QStringLiteral(" 0:41,00"), 1);
    u.protokoll(wk, {a});
    // A cancel keeps the old file as it was.
    schreibe(u.pfad(QStringLiteral("Protokol.txt")), "alt");
    Fortschrittsattrappe f;
    {
        Protokollexport x(u.meet(), u.opt, u.e);
        x.fortschritt = &f;
        f.abbrechen = nullptr;
        // Cancel as soon as the progress is shown.
        struct Sofort : Fortschrittsattrappe {
            void zeige(const std::function<void()>& a) override { a(); }
        } sofort;
        x.fortschritt = &sofort;
        EXPECT_EQ(x.ExportiereProtokollText(u.pfad(QStringLiteral("Protokol.txt")), wk, wk, 32767), Protokollexport::Ergebnis::Abgebrochen);
    }
    EXPECT_EQ(lies(u.pfad(QStringLiteral("Protokol.txt"))), QByteArray("alt"));
    EXPECT_TRUE(u.meldungen.anyContains(QStringLiteral("Der Export wurde abgebrochen !")));
    // A folder that does not exist is reported, nothing is taken for success.
    Protokollexport x(u.meet(), u.opt, u.e);
    EXPECT_EQ(x.ExportiereProtokollHTML(u.pfad(QStringLiteral("fehlt/Protokol.htm")), wk, wk, 32767), Protokollexport::Ergebnis::Fehler);
    EXPECT_FALSE(x.fehler.isEmpty());
}

TEST(Protokollexport, DialogSchreibtSeitenUndText) {
    Exportumgebung u;
    for (int i = 0; i < 3; ++i) {
        const int wk = u.b.addEvent({});
        const int e = u.eintrag(wk, QStringLiteral("Name%1").arg(i), QStringLiteral("2010"), 'A', QStringLiteral(" 1:00,00"), 1);
        u.protokoll(wk, {e});
    }
    Sitzungsschalter& s = sitzungsschalter();
    const Sitzungsschalter vorher = s;
    s.CheckExportHTML = true;
    s.CheckHTMLeinzelneWK = true;
    s.CheckVerlinken = true;
    s.CheckFTP = false;
    s.exportOrdner = u.dir.path() + QLatin1Char('/');
    {
        TAusdruckProtokoll d(u.auftraege);
        d.Scalieren();
        d.AusgabeAufDrucker = false;
        d.FormActivate();
        ProtokollExportTeil& x = *d.exportTeil;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Export des Protokolls"));
        EXPECT_TRUE(x.RadioHTML->isChecked());
        EXPECT_TRUE(x.CheckHTMLeinzelneWK->isChecked());
        EXPECT_TRUE(x.CheckVerlinken->isChecked());
        EXPECT_TRUE(d.GruppeDrucker->isHidden());
        EXPECT_TRUE(x.GruppeZeichensatz->isHidden());
        d.vonWK->setCurrentIndex(0);
        d.bisWK->setCurrentIndex(2);
        d.WkWahl[2] = false;
        QString vorschlag;
        x.speichernDialog = [&](const QString& v, const QString&) {
            vorschlag = v;
            return u.pfad(QStringLiteral("egal.htm"));
        };
        d.SchalterOKClick();
        EXPECT_TRUE(vorschlag.endsWith(QStringLiteral("Pro_xxxx.htm")));
        EXPECT_TRUE(QFile::exists(u.pfad(QStringLiteral("Pro_1.htm"))));
        EXPECT_FALSE(QFile::exists(u.pfad(QStringLiteral("Pro_2.htm"))));
        EXPECT_TRUE(QFile::exists(u.pfad(QStringLiteral("Pro_3.htm"))));
        EXPECT_FALSE(QFile::exists(u.pfad(QStringLiteral("egal.htm"))));
        EXPECT_EQ(d.vonWK->currentIndex(), 2);
        EXPECT_EQ(x.FTPListe.size(), 2);
        EXPECT_TRUE(u.meldungen.anyContains(QStringLiteral("Die Dateien wurden erfolgreich angelegt !")));
        EXPECT_EQ(protokollLaufwerte().ZuletztExportierterProtokollWK, 2);
        EXPECT_TRUE(d.isEnabled());

        // The text file in code page 850.
        x.RadioTXT->setChecked(true);
        EXPECT_FALSE(x.GruppeZeichensatz->isHidden());
        x.RadioASCII850->setChecked(true);
        x.speichernDialog = [&](const QString&, const QString&) { return u.pfad(QStringLiteral("Protokol.txt")); };
        d.vonWK->setCurrentIndex(0);
        d.bisWK->setCurrentIndex(0);
        d.SchalterOKClick();
        EXPECT_TRUE(lies(u.pfad(QStringLiteral("Protokol.txt"))).contains("Name0"));
        EXPECT_FALSE(s.CheckExportHTML);
    }
    s = vorher;
}

TEST(Protokollexport, NachschwimmerdateiSperrtDenExport) {
    Exportumgebung u;
    const int wk = u.b.addEvent({});
    EXPECT_FALSE(NachschwimmerDateiVorhanden(u.meet()));
    u.meet().eventFile<Meldesatz>(wkdateien::MeldungN, wk).createWith(Meldesatz{});
    EXPECT_TRUE(NachschwimmerDateiVorhanden(u.meet()));
}

TEST(Protokollexport, ZeilenDerZwischenzeiten) {
    struct Fall {
        int n;
        std::vector<int> text, html, staffel;
    };
    const Fall faelle[] = {
        {1, {1}, {1}, {2}},
        {6, {3, 3}, {6}, {4, 3}},
        {9, {5, 4}, {5, 4}, {5, 5}},
        {10, {5, 5}, {5, 5}, {5, 3, 3}},
        {11, {5, 3, 3}, {6, 5}, {5, 5, 2}},
        {12, {5, 5, 2}, {6, 6}, {5, 5, 3}},
        {15, {5, 5, 5}, {7, 4, 4}, {6, 5, 5}},
        {16, {5, 5, 3, 3}, {7, 5, 4}, {6, 6, 5}},
        {22, {5, 5, 5, 4, 3}, {7, 7, 4, 4}, {6, 6, 6, 5}},
        {29, {5, 5, 5, 5, 5, 4}, {7, 7, 7, 4, 4}, {6, 6, 6, 6, 6}},
        {30, {5, 5, 5, 5, 5, 5}, {7, 7, 7, 5, 4}, {6, 6, 6, 6, 4, 3}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(TextSplitZeilen(f.n), f.text) << f.n;
        EXPECT_EQ(HtmlSplitZeilen(f.n), f.html) << f.n;
        EXPECT_EQ(ExportStaffelZeilen(f.n), f.staffel) << f.n;
    }
    EXPECT_TRUE(TextSplitZeilen(31).empty());
    EXPECT_TRUE(HtmlSplitZeilen(0).empty());
    EXPECT_EQ(ExportStaffelZeilen(0), std::vector<int>{1});
}

// A relay entered without members (StaffelAbNr 0) shows no member lines in the
// printout, the text and the HTML export; before, records 0.. were read and
// another team's swimmers were shown as its members.
TEST(Protokollexport, StaffelOhneTeilnehmersaetzeZeigtKeineFremdenSchwimmer) {
    Exportumgebung u;
    const int wk = u.b.addEvent({.name = QStringLiteral("4x50 m Brust"), .geschlecht = 'W', .staffelteilnehmer = 4});
    const int mit = u.staffel(wk, [](int leg) { return QStringList{QStringLiteral(" %1:05,00").arg(leg)}; });
    const int ohne = u.b.addEntry(wk, u.b.addSwimmer(u.sued, QStringLiteral("SC Süd"), QString(), QStringLiteral("2008"), 'W'));
    u.b.setResult(wk, ohne, 'A', QStringLiteral(" 4:30,00"));
    u.setzePlatz(wk, ohne, 2);
    u.aendere(wk, ohne, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    u.protokoll(wk, {mit, ohne});

    ASSERT_EQ(u.text(wk, wk), Protokollexport::Ergebnis::Geschrieben);
    EXPECT_EQ(u.zeilen(QStringLiteral("Protokol.txt")).filter(QStringLiteral("Leg1, Ida")).size(), 1);
    ASSERT_EQ(u.html(wk, wk), Protokollexport::Ergebnis::Geschrieben);
    EXPECT_EQ(u.zeilen(QStringLiteral("Protokol.htm")).filter(QStringLiteral("Leg1, Ida")).size(), 1);
    ASSERT_TRUE(u.drucke(wk, wk));
    EXPECT_EQ(u.alle(QStringLiteral("Leg1, Ida")).size(), 1u);
}

// A damaged meet file ends the text, HTML and printed protocol with the file's error:
// no vanished winner, no empty ", ()" line, no run of empty relay members, and no
// "erfolgreich". One file damaged per case.
TEST(Protokollexport, BeschaedigteDateiBeendetJedeAusgabe) {
    struct Fall {
        const char* name;
        const char* datei;
        bool staffel;
        std::function<void(Exportumgebung&, int wk, int e)> beschaedige;
    };
    const std::vector<Fall> faelle{
        {"Meldung gekürzt", "Meldung.001", false,
         [](Exportumgebung& u, int wk, int) {
             QFile f(u.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).diskPath());
             ASSERT_TRUE(f.resize(f.size() - 10));
         }},
        {"Person fehlt", "Namen.DAT", false,
         [](Exportumgebung& u, int wk, int e) { u.aendere(wk, e, [](Meldesatz& m) { m.Name = 4000; }); }},
        {"Staffel mit 255 Teilnehmern", "Staffel.001", true,
         [](Exportumgebung& u, int wk, int) { u.b.changeEvent(wk, [](WkTitelSatz& t) { t.Staffelteilnehmer = 255; }); }},
        // Split distances not set up (-1, a record of bytes FF): never "-1 m".
        {"Zwischenzeiten-Strecken nicht festgelegt", "Z-Zeiten.dat", true,
         [](Exportumgebung& u, int wk, int) {
             u.b.changeEvent(wk, [](WkTitelSatz& t) { t.Zwischenzeiten = 1; });
             u.strecken(wk, 0, 0);
             u.meet().zZeitenDatei().writeRaw(wk, QByteArray(int(sizeof(Zwischenzeitensatz)), '\xFF'));
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Exportumgebung u;
        int wk = 0, sieger = 0;
        if (f.staffel) {
            wk = u.b.addEvent({.name = QStringLiteral("4x50 m Brust"), .geschlecht = 'W', .staffelteilnehmer = 4});
            sieger = u.staffel(wk, [](int) { return QStringList{QStringLiteral(" 0:35,00")}; });
            u.protokoll(wk, {sieger});
        } else {
            wk = u.b.addEvent({.name = QStringLiteral("100 m Freistil"), .geschlecht = 'W'});
            const int zweite = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2009"), 'A', QStringLiteral(" 1:02,00"), 2);
            sieger = u.eintrag(wk, QStringLiteral("Zorn"), QStringLiteral("2009"), 'A', QStringLiteral(" 1:01,00"), 1);
            u.protokoll(wk, {sieger, zweite});
        }
        f.beschaedige(u, wk, sieger);
        EXPECT_EQ(u.text(wk, wk), Protokollexport::Ergebnis::Fehler);
        EXPECT_EQ(u.html(wk, wk), Protokollexport::Ergebnis::Fehler);
        EXPECT_FALSE(QFile::exists(u.pfad(QStringLiteral("Protokol.txt"))));
        EXPECT_FALSE(QFile::exists(u.pfad(QStringLiteral("Protokol.htm"))));
        try {
            u.drucke(wk, wk);
            ADD_FAILURE() << "printout without error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QString::fromUtf8(f.datei), Qt::CaseInsensitive)) << e.path().toStdString();
        }
        EXPECT_EQ(u.flaeche.beendet(), 0);
        EXPECT_TRUE(u.meldungen.anyContains(QString::fromUtf8(f.datei)));
        EXPECT_FALSE(u.meldungen.anyContains(QStringLiteral("erfolgreich")));
    }
}

// An event whose number cannot be a file name ("1/2") gets no page; the closing
// message names it instead of reporting success, and the other pages are written.
TEST(Protokollexport, DialogNenntWettkaempfeOhneDateinamen) {
    Exportumgebung u;
    for (const char* alpha : {"1", "1/2", "3"}) {
        const int wk = u.b.addEvent({.alpha = QString::fromLatin1(alpha)});
        const int e = u.eintrag(wk, QStringLiteral("Name%1").arg(wk), QStringLiteral("2010"), 'A', QStringLiteral(" 1:00,00"), 1);
        u.protokoll(wk, {e});
    }
    Sitzungsschalter& s = sitzungsschalter();
    const Sitzungsschalter vorher = s;
    s.CheckExportHTML = true;
    s.CheckHTMLeinzelneWK = true;
    s.CheckVerlinken = false;
    s.CheckFTP = false;
    s.exportOrdner = u.dir.path() + QLatin1Char('/');
    {
        TAusdruckProtokoll d(u.auftraege);
        d.Scalieren();
        d.AusgabeAufDrucker = false;
        d.FormActivate();
        ProtokollExportTeil& x = *d.exportTeil;
        d.vonWK->setCurrentIndex(0);
        d.bisWK->setCurrentIndex(2);
        x.speichernDialog = [&](const QString&, const QString&) { return u.pfad(QStringLiteral("egal.htm")); };
        d.SchalterOKClick();
        EXPECT_TRUE(QFile::exists(u.pfad(QStringLiteral("Pro_1.htm"))));
        EXPECT_TRUE(QFile::exists(u.pfad(QStringLiteral("Pro_3.htm"))));
        EXPECT_FALSE(u.meldungen.anyContains(QStringLiteral("erfolgreich")));
        ASSERT_FALSE(u.meldungen.shown.empty());
        const auto& m = u.meldungen.shown.back();
        EXPECT_TRUE(m.text.contains(QStringLiteral("1/2"))) << m.text.toStdString();
        EXPECT_EQ(m.art, 'W');
    }
    s = vorher;
}

// A missing record file is reported once per output run, not once per event heading.
TEST(Protokollexport, MissingRecordFileIsReportedOncePerRun) {
    struct Fall {
        const char* name;
        std::function<bool(Exportumgebung&, int, int)> lauf;
    };
    const std::vector<Fall> faelle = {
        {"text", [](Exportumgebung& u, int v, int b) { return u.text(v, b) == Protokollexport::Ergebnis::Geschrieben; }},
        {"html", [](Exportumgebung& u, int v, int b) { return u.html(v, b) == Protokollexport::Ergebnis::Geschrieben; }},
        {"printout", [](Exportumgebung& u, int v, int b) { return u.drucke(v, b); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Exportumgebung u;
        Pfadsatz p;
        p = QStringLiteral("1   :\\VERAN\\TESTMEET\\Rekorde\\fehlt.csv");
        u.meet().rekFilesDatei().write(0, p);
        std::vector<int> wks;
        for (const char* name : {"100 m Freistil", "50 m Brust", "200 m Lagen"}) {
            const int wk = u.b.addEvent({.name = QString::fromLatin1(name)});
            u.protokoll(wk, {u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2009"), 'A', QStringLiteral(" 1:01,00"), 1)});
            wks.push_back(wk);
        }
        u.opt.CheckRekorde = true;
        ASSERT_TRUE(fall.lauf(u, wks.front(), wks.back()));
        int gemeldet = 0;
        for (const auto& m : u.meldungen.shown) gemeldet += m.text.startsWith(QStringLiteral("Rekord-Datei Nr. 1\nnicht gefunden !")) ? 1 : 0;
        EXPECT_EQ(gemeldet, 1);
    }
}

// A run reads each file of the meet once, its checks included: they work on the records
// the output read (the entries, places, remarks and persons of every event). The
// printout reads the events' titles for its job as well: of it, each event's files.
TEST(Protokollexport, EachFileIsReadOncePerRun) {
    struct Fall {
        const char* name;
        std::function<bool(Exportumgebung&, int, int)> lauf;
        bool jedeDatei;
    };
    const std::vector<Fall> faelle = {
        {"text", [](Exportumgebung& u, int v, int b) { return u.text(v, b) == Protokollexport::Ergebnis::Geschrieben; }, true},
        {"html", [](Exportumgebung& u, int v, int b) { return u.html(v, b) == Protokollexport::Ergebnis::Geschrieben; }, true},
        {"printout", [](Exportumgebung& u, int v, int b) { return u.drucke(v, b); }, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Exportumgebung u;
        std::vector<int> wks;
        for (const char* name : {"100 m Freistil", "50 m Brust"}) {
            const int wk = u.b.addEvent({.name = QString::fromLatin1(name)});
            const int a = u.eintrag(wk, QStringLiteral("Adler"), QStringLiteral("2009"), 'A', QStringLiteral(" 1:01,00"), 1);
            const int k = u.eintrag(wk, QStringLiteral("Kranich"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:02,00"), 2);
            u.protokoll(wk, {a, k});
            wks.push_back(wk);
        }
        const Dateilesungen lesungen;
        ASSERT_TRUE(fall.lauf(u, wks.front(), wks.back()));
        const QHash<QString, qint64> gelesen = lesungen.proDatei();
        std::printf("%s: %d files read whole\n", fall.name, int(gelesen.size()));
        for (const int wk : wks)
            for (const QString& art : {wkdateien::Meldung, wkdateien::Protokol})
                EXPECT_EQ(lesungen.von(Meet::eventFileName(art, wk)), 1) << qPrintable(Meet::eventFileName(art, wk));
        if (fall.jedeDatei) {
            const QString oefter = lesungen.oefterAls(1);
            EXPECT_TRUE(oefter.isEmpty()) << qPrintable(oefter);
        }
    }
}

// A mixed event with a women's and a men's group: the sort places each gender by
// itself, and each heading names its gender and lists that gender only.
TEST(Protokollexport, GeschlechtsgruppenEinesMixedWettkampfs) {
    Exportumgebung u;
    const int wk = u.b.addEvent({.name = QStringLiteral("100 m Freistil"), .geschlecht = 'X'});
    const int alle = u.b.addTemplate([](Wertungskonservensatz& k) {
        k.alt = QStringLiteral("u.ä.");
        k.jung = QStringLiteral("u.j.");
        k.Serientitel = true;
        k.Einzelwertung = false;
    });
    u.b.setCategory(wk, 1, alle, [](WkWertung& w) { setzeWertungsGeschlecht(w, 'W'); });
    u.b.setCategory(wk, 2, alle, [](WkWertung& w) { setzeWertungsGeschlecht(w, 'M'); });
    u.b.changeEvent(wk, [](WkTitelSatz& t) { t.wertung(3).KonservenNr = -1; });
    auto start = [&](const char* name, char g, const char* zeit) {
        const int e = u.b.addEntry(wk, u.b.addSwimmer(u.nord, QString::fromUtf8(name), QStringLiteral("Alex"), QStringLiteral("2005"), g));
        u.b.setResult(wk, e, 'A', QString::fromLatin1(zeit));
        return e;
    };
    start("Müller", 'M', " 0:58,00");
    start("Zimmermann", 'W', " 1:01,00");
    start("Jäger", 'W', " 1:02,00");
    start("Schulz", 'M', " 1:04,00");
    ProtokollSortierOptionen so;
    so.automatisch = true;
    ASSERT_TRUE(Protokollsortierung(u.meet(), wk, wk, so).lauf());

    ASSERT_EQ(u.text(wk, wk), Protokollexport::Ergebnis::Geschrieben);
    // The headings and the result lines in their order: "weiblich", then place and name.
    QStringList folge;
    for (const QString& z : u.zeilen(QStringLiteral("Protokol.txt"))) {
        const QString t = z.trimmed();
        if (t == u"weiblich" || t == u"männlich") folge << t;
        for (const char* n : {"Müller", "Zimmermann", "Jäger", "Schulz"})
            if (z.contains(QString::fromUtf8(n))) folge << t.section(u'\t', 0, 0) + u' ' + QString::fromUtf8(n);
    }
    EXPECT_EQ(folge, QStringList({QStringLiteral("weiblich"), QStringLiteral("1. Zimmermann"), QStringLiteral("2. Jäger"),
                                  QStringLiteral("männlich"), QStringLiteral("1. Müller"), QStringLiteral("2. Schulz")}))
        << folge.join(u'\n').toStdString();
}
