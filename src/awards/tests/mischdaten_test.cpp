#include "awards/mischdaten.h"

#include "fields.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

std::optional<Mischdaten> lies(QTemporaryDir& dir, const QByteArray& inhalt, bool urkunden, QString* fehler = nullptr) {
    const QString pfad = dir.filePath(QStringLiteral("daten.txt"));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(inhalt);
    f.close();
    return leseMischdaten(pfad, urkunden, fehler);
}

TEST(Mischdaten, HeaderRecordsQuotesAndMerge) {
    QTemporaryDir dir;
    for (const QByteArray& kopf : {QByteArray("Name; Platz ;Verein"), QByteArray("Name; Platz ;Verein;")}) {
        const auto d = lies(dir, kopf + "\r\n\r\n Anna Berg;1; SV \"Nord\"\r\n\x01steuer\r\n\"Berg; Carla\";2;\"TSV \"\"Sued\"\"\";\r\n", true);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->felder, (QStringList{QStringLiteral("Name"), QStringLiteral("Platz"), QStringLiteral("Verein")}));
        ASSERT_EQ(d->anzahl(), 2);   // the empty and the control line are dropped
        // Values untrimmed, names without regard to case, an unknown name merges empty.
        EXPECT_EQ(d->mische(0, QStringLiteral("<<name>>/<<PLATZ>>/<<Verein>>/<<Gibtsnicht>>.")),
                  QStringLiteral(" Anna Berg/1/ SV \"Nord\"/."));
        EXPECT_EQ(d->wert(1, QStringLiteral("Name")), QStringLiteral("Berg; Carla"));
        EXPECT_EQ(d->wert(1, QStringLiteral("Verein")), QStringLiteral("TSV \"Sued\""));
        EXPECT_EQ(d->unbekannteFelder(QStringLiteral("<<Name>> <<Jahr>>")), QStringList{QStringLiteral("Jahr")});
    }
    // Medals keep every line.
    const auto m = lies(dir, "Name;Platz\r\n\r\nA;1\r\n", false);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->anzahl(), 2);
}

TEST(Mischdaten, EmptyFileOrHeaderIsRefused) {
    QTemporaryDir dir;
    QString fehler;
    EXPECT_FALSE(lies(dir, "", true, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("keine Daten")));
    EXPECT_FALSE(lies(dir, " ; ;\r\nA;B\r\n", true, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("keine Datenfelder")));
    EXPECT_FALSE(leseMischdaten(dir.filePath(QStringLiteral("fehlt.txt")), true, &fehler));
}

TEST(Mischdaten, ClubFileNameFieldIsDerived) {
    QTemporaryDir dir;
    auto d = lies(dir, toCp1252(QStringLiteral("Name;Verein\r\nA;Müller Söhne\r\nB;Ärger;\r\nC\r\n")), true);
    ASSERT_TRUE(d);
    d->leiteVereinsdateinameAb(1);
    EXPECT_EQ(d->felder.last(), QStringLiteral("Vereinsdateiname"));
    EXPECT_EQ(d->wert(0, QStringLiteral("Vereinsdateiname")), QStringLiteral("Mueller_Soehne"));
    EXPECT_EQ(d->wert(1, QStringLiteral("vereinsdateiname")), QStringLiteral("Aerger"));
    EXPECT_EQ(d->wert(2, QStringLiteral("Vereinsdateiname")), QString());
}

TEST(Druckbedingung, Table) {
    Mischdaten d;
    d.felder = {QStringLiteral("Platz"), QStringLiteral("Name"), QStringLiteral("Leer")};
    d.haengeAn({QStringLiteral("1"), QStringLiteral("maier"), QString()});
    d.haengeAn({QStringLiteral("1."), QStringLiteral("Müller"), QString()});
    const QString nichtIn = QString(QChar(172)) + QStringLiteral("in");
    struct Fall {
        int satz;
        QString a, op, b;
        bool erwartet;
    } faelle[] = {
        {0, QStringLiteral("<<Platz>>"), QStringLiteral("="), QStringLiteral("1"), true},
        {1, QStringLiteral("<<Platz>>"), QStringLiteral("="), QStringLiteral("1"), false},
        {0, QStringLiteral("<<Name>>"), QStringLiteral("="), QStringLiteral("MAIER"), true},
        {1, QStringLiteral("<<Name>>"), QStringLiteral("="), QStringLiteral("MÜLLER"), false},
        {0, QStringLiteral("9"), QStringLiteral(">"), QStringLiteral("10"), true},
        {0, QStringLiteral("10"), QStringLiteral(">="), QStringLiteral("10"), true},
        {0, QStringLiteral("10"), QStringLiteral("<"), QStringLiteral("9"), true},
        {0, QStringLiteral("10"), QStringLiteral("<="), QStringLiteral("1"), false},
        {0, QStringLiteral("<<Platz>>"), QStringLiteral("<>"), QStringLiteral("1"), false},
        {0, QStringLiteral("<<Leer>>"), QStringLiteral("in"), QStringLiteral("abc"), false},
        {0, QStringLiteral("<<Leer>>"), nichtIn, QStringLiteral("abc"), true},
        {0, QStringLiteral("ai"), QStringLiteral("in"), QStringLiteral("<<Name>>"), true},
        {0, QStringLiteral("x"), nichtIn, QStringLiteral("<<Name>>"), true},
        {0, QStringLiteral("<<Gibtsnicht>>"), QStringLiteral("="), QString(), true},
        {0, QStringLiteral("a"), QStringLiteral("~"), QStringLiteral("b"), true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(PruefeBedingung(verbindeBedingung({f.a, f.op, f.b}), d, f.satz), f.erwartet) << f.a.toStdString() << " "
                                                                                                << f.op.toStdString() << " " << f.b.toStdString();
    EXPECT_TRUE(PruefeBedingung(QString(), d, 0));
    const Druckbedingung b = teileBedingung(QStringLiteral("a\t>=xyz\tb\tc"));
    EXPECT_EQ(b.relation, QStringLiteral(">=xy"));
    EXPECT_EQ(b.argument2, QStringLiteral("b\tc"));
}

TEST(Jobnamen, ParticipantNameAndDateStamp) {
    Mischdaten d;
    d.felder = {QStringLiteral("Familienname"), QStringLiteral("Vorname")};
    d.haengeAn({QStringLiteral("von der Langenstein-Berg"), QStringLiteral("Anna Maria")});
    EXPECT_EQ(BestimmeAktivenname(d, 0), QStringLiteral("vonderLangenste_AnnaMaria"));
    Mischdaten n;
    n.felder = {QStringLiteral("Name")};
    n.haengeAn({QStringLiteral("Berg, Anna")});
    EXPECT_EQ(BestimmeAktivenname(n, 0), QStringLiteral("Berg_Anna"));
    EXPECT_EQ(Datumsstempel(45424.125), QStringLiteral("4125"));
    EXPECT_EQ(Datumsstempel(45424.123456789), QStringLiteral("41234567"));
    EXPECT_EQ(Datumsstempel(45424.0), QStringLiteral("4424"));
}

} // namespace
} // namespace wellar::test
