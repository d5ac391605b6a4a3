#include "lists/abweisungsliste.h"

#include "entries/meldungsliste.h"
#include "print/druckauftrag.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

std::string s(const QString& t) { return t.toStdString(); }

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList zeilenVon(const QString& pfad) { return QString::fromLatin1(lies(pfad)).split(QStringLiteral("\r\n")); }

struct AbweisMeet {
    ScriptedMessages msgs;
    MeetBuilder b;
    int nord = 0, sued = 0, leer = 0;
    AbweisMeet() {
        nord = b.addClub("SVN", "NORD");
        b.setClubDetails(nord, "DSV - Bayern [02]", "SV Nord");
        sued = b.addClub("SCS", "SUED");
        b.setClubDetails(sued, "DSV - Bayern [02]", QString::fromUtf8("SC Süd"));
        Vereinssatz v = b.meet().vereineDatei().read(sued);
        v.SGSchluessel.set("SG1");
        b.meet().vereineDatei().write(sued, v);
        leer = b.addClub("TVL", "LEER");
        b.setClubDetails(leer, "DSV - Bayern [02]", "TV Leer");
        const RecordFile<RankingFehlerSatz> f(b.meet().path(kRankingErr));
        f.create();
        for (const char* z : {"SV Nord;;Berg, Anna;1;100 m Freistil;12;10",
                              "SC Süd;SG1;Adler, Berta;2;50 m Brust;;zu spät gemeldet",
                              "SV Nord;;Aal, Ida;3;200 m Lagen;5;3"}) {
            RankingFehlerSatz r;
            r.set(QString::fromUtf8(z).leftJustified(130));
            f.append(r);
        }
    }
    QString pfad() { return b.meet().path(kRankingErr); }
};

} // namespace

TEST(Abweisungsliste, FieldsAndOrder) {
    const QString z = QStringLiteral("A;B;C;4;T;;Grund; mit Semikolon");
    EXPECT_EQ(s(abweisungsFeld(z, 1)), "A");
    EXPECT_EQ(s(abweisungsFeld(z, 6)), "");
    EXPECT_EQ(s(abweisungsFeld(z, 7)), " mit Semikolon");
    EXPECT_EQ(s(DropSgKeyField("A;B;C;D")), "A;C;D");
    AbweisMeet e;
    const QStringList l = leseAbweisungen(e.b.meet());
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[0].startsWith(QString::fromUtf8("SC Süd")));
    EXPECT_TRUE(l[1].contains("Aal"));
    EXPECT_TRUE(l[2].endsWith(";10"));
}

TEST(Abweisungsliste, PrintoutAndFilesLeaveRankingErrAsItIs) {
    AbweisMeet e;
    Meet& m = e.b.meet();
    const QByteArray vorher = lies(e.pfad());
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    QStringList titel;
    auftraege.flaecheErzeugen = [&](const QString& t) {
        titel << t;
        return std::make_unique<Weiterleitung>(flaeche);
    };
    AbweisungsOptionen o;
    o.sgSchluessel = true;
    o.Datum = "12.05.2024";
    PrintRejectedList(auftraege, o, 1, 1);
    const QString text = flaeche.seitenText(1);
    EXPECT_TRUE(text.contains("abzuweisende Meldungen")) << s(text);
    EXPECT_TRUE(text.contains("akt. Pos.") && text.contains("max. Pos."));
    EXPECT_TRUE(text.contains(QString::fromUtf8("zu spät gemeldet")));
    bool rechts = false;
    for (const Aufzeichnungselement& el : flaeche.elemente())
        if (el.text.startsWith(QString::fromUtf8("zu spät")) && el.ausrichtung == Textausrichtung::Rechts &&
            qAbs(el.x - 2250) < 2)
            rechts = true;
    EXPECT_TRUE(rechts);

    // Per club: a document for each chosen club, also one without lines.
    titel.clear();
    o.proVerein = true;
    o.vereine = {e.nord, e.leer};
    PrintRejectedList(auftraege, o, 1, 1);
    EXPECT_EQ(s(titel.join("|")), "Abweis_SV_Nord|Abweis_TV_Leer");

    QTemporaryDir dir;
    const QString ordner = dir.path() + '/';
    QStringList dateien;
    o = AbweisungsOptionen{};
    o.sgSchluessel = true;
    ASSERT_TRUE(ExportRejectedList(m, o, ordner, &dateien));
    QStringList txt = zeilenVon(ordner + "abzuweisende-Meldungen.txt");
    EXPECT_EQ(s(txt[0]), "abzuweisende Meldungen");
    EXPECT_EQ(s(txt[2]), "\t\t\t\t\takt. Pos.\tmax. Pos.");
    EXPECT_EQ(s(txt[4]), s(QString::fromLatin1("SC S\xfc" "d\tSG1\tAdler, Berta\t2\t50 m Brust\t\tzu sp\xe4t gemeldet")));

    // Data file without SG key: the second field and its heading are gone, ';' at the end.
    o.sgSchluessel = false;
    o.dateiArt = 1;
    ASSERT_TRUE(ExportRejectedList(m, o, ordner, &dateien));
    txt = zeilenVon(ordner + "abzuweisende-Meldungen-Daten.txt");
    EXPECT_EQ(s(txt[0]), "Verein;Name;WK-Nr.;WK-Titel;akt. Pos.;max. Pos.;");
    EXPECT_EQ(s(txt[2]), "SV Nord;Aal, Ida;3;200 m Lagen;5;3;");

    // Character set 850: the lines are converted like the heading.
    o.dateiArt = 0;
    o.zeichensatz = '8';
    ASSERT_TRUE(ExportRejectedList(m, o, ordner, &dateien));
    EXPECT_TRUE(lies(ordner + "abzuweisende-Meldungen.txt").contains("SC S\x81" "d"));

    // Per club: one file per chosen club, the one without lines with its heading only.
    o = AbweisungsOptionen{};
    o.proVerein = true;
    o.vereine = {e.sued, e.leer};
    dateien.clear();
    ASSERT_TRUE(ExportRejectedList(m, o, ordner, &dateien));
    ASSERT_EQ(dateien.size(), 2);
    EXPECT_TRUE(dateien[0].endsWith("abzuweisende-Meldungen_SC_SuedSG1.txt")) << s(dateien[0]);
    EXPECT_EQ(zeilenVon(dateien[0]).size(), 6);
    EXPECT_EQ(zeilenVon(dateien[1]).size(), 5);

    EXPECT_EQ(lies(e.pfad()), vorher);
}
