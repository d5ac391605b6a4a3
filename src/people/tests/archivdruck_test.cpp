#include "aktivenarchiv.h"
#include "archivdruck.h"
#include "archivverwaltung.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "vereinsarchiv.h"

#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Fortschritt : Druckfortschritt {
    void zeige(const std::function<void()>&) override {}
    void setzeBereich(int, int b) override { bis = b; }
    void setzePosition(int) override {}
    void setzeKopien(const QString& t) override { kopien = t; }
    void schliesse() override {}
    int bis = -1;
    QString kopien;
};

struct Druck {
    ScriptedMessages msgs;
    MeetBuilder b;
    Aufzeichnungsflaeche flaeche;
    Fortschritt fortschritt;
    Druckauftraege auftraege{b.meet()};
    QStringList jobs;
    Druck() {
        b.title(QStringLiteral("Stadtmeisterschaft"), QStringLiteral("Bonn"));
        auftraege.fortschritt = [this]() -> Druckfortschritt* { return &fortschritt; };
        auftraege.flaecheErzeugen = [this](const QString& titel) {
            jobs << titel;
            return std::make_unique<Weiterleitung>(flaeche);
        };
    }
    bool seiteHat(int seite, const QString& text) const { return flaeche.seitenText(seite).contains(text); }
};

QByteArray titelBytes(Meet& m) {
    QFile f(m.diskPath(dateien::VeranstTit));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ArchivDruck, SwimmersContinueOnANewPageUnderTheBannerAndTheMeetTitleStays) {
    Druck d;
    const Aktivenarchiv a(d.b.ctx(), "NORD");
    a.anlegen();
    QList<int> nummern;
    for (int i = 0; i < 70; ++i) {
        Aktivenarchivsatz s;
        s.Familienname = QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0'));
        s.Vorname = "Vor";
        s.Jahrgang = "2010";
        s.Geschlecht = i == 0 ? 'D' : 'W';
        nummern << a.fuegeHinzu(s);
    }
    const QByteArray titel = titelBytes(d.b.meet());
    ASSERT_TRUE(DruckeArchiv(d.auftraege, d.b.ctx(), Archivart::Schwimmer, "NORD", nummern));
    EXPECT_EQ(d.jobs, QStringList{"NORD"});
    EXPECT_EQ(d.fortschritt.kopien, "( Kopie 1 von 1 )");
    EXPECT_EQ(d.fortschritt.bis, 70);
    ASSERT_EQ(d.flaeche.seiten(), 2);
    EXPECT_TRUE(d.flaeche.zeile(1, 20).contains(kArchivBanner));
    EXPECT_FALSE(d.seiteHat(1, "Stadtmeisterschaft"));
    EXPECT_TRUE(d.flaeche.zeile(1, 370).contains("Name00, Vor"));
    EXPECT_TRUE(d.flaeche.zeile(1, 370).contains("divers"));
    EXPECT_TRUE(d.flaeche.zeile(1, 255).contains("Familienname, Vorname"));
    EXPECT_TRUE(d.seiteHat(2, "Gespeicherte Namen im Archiv:"));
    EXPECT_TRUE(d.seiteHat(2, "Name69"));
    EXPECT_FALSE(d.seiteHat(1, "Name69"));
    // The meet's own title record and the next printout's header are the meet's again.
    EXPECT_EQ(titelBytes(d.b.meet()), titel);
    EXPECT_FALSE(d.auftraege.kit().eigeneKopftexte.has_value());
}

TEST(ArchivDruck, AJudgesRemarksContinueAfterARepeatedTitleBlock) {
    Druck d;
    std::vector<Kampfrichtersatz> r(1);
    QList<int> nummern;
    // Plain judges take 70 units each; the last one starts where his first remark
    // still fits and the last does not.
    const int unten = d.auftraege.kit().AdjustBottomY(3065);
    const int n = (unten - 370 - 45) / 70;
    for (int i = 0; i <= n; ++i) {
        Kampfrichtersatz k;
        k.Name = QStringLiteral("Richter%1").arg(i);
        k.Verein = 1234;
        k.Gruppe = i == 0 ? 7 : 2;
        if (i == n)
            for (int b = 0; b < 5; ++b) k.Bemerkung[size_t(b)] = QStringLiteral("Bemerkung-%1").arg(b + 1);
        nummern << int(r.size());
        r.push_back(k);
    }
    QDir().mkpath(d.b.ctx().archivFolder());
    RecordFile<Kampfrichtersatz>(kampfrichterArchivDatei(d.b.ctx())).replaceAll(r);
    ASSERT_TRUE(DruckeArchiv(d.auftraege, d.b.ctx(), Archivart::Kampfrichter, "    1234", nummern));
    ASSERT_EQ(d.flaeche.seiten(), 2);
    EXPECT_TRUE(d.flaeche.zeile(1, 370).contains(">>>>> Fehler <<<<<      (Gruppe 7)"));
    EXPECT_TRUE(d.seiteHat(1, QStringLiteral("Richter%1").arg(n)));
    EXPECT_TRUE(d.seiteHat(1, "Bemerkung-1"));
    EXPECT_FALSE(d.seiteHat(1, "Bemerkung-5"));
    EXPECT_TRUE(d.seiteHat(2, "Gespeicherte Namen im Archiv:"));
    EXPECT_TRUE(d.seiteHat(2, "Bemerkung-5"));
    EXPECT_TRUE(d.flaeche.zeile(2, 255).contains("Lizenzgruppe"));
}

TEST(ArchivDruck, ClubsKeepTheirLinesTogether) {
    Druck d;
    const Vereinsarchiv va(d.b.ctx());
    QList<int> nummern;
    const int unten = d.auftraege.kit().AdjustBottomY(3065);
    const int proSeite = (unten - 325) / 250 + 1;
    for (int i = 0; i <= proSeite; ++i)
        nummern << va.haengeAn({QStringLiteral("Club%1").arg(i), "Langname", "Ort", QStringLiteral("%1").arg(1000 + i), "ARCH", "DSV"});
    ASSERT_TRUE(DruckeArchiv(d.auftraege, d.b.ctx(), Archivart::Vereine, QString(), nummern));
    EXPECT_EQ(d.jobs, QStringList{"Archiv der Vereinsnamen"});
    EXPECT_TRUE(d.flaeche.zeile(1, 155).contains("archivierte Vereinsnamen"));
    EXPECT_TRUE(d.flaeche.zeile(1, 325).contains("Club0"));
    EXPECT_TRUE(d.flaeche.zeile(1, 325).contains("Langname:"));
    EXPECT_TRUE(d.flaeche.zeile(1, 325 + 4 * 45).contains("Aktiven-Archiv:"));
    // 250 units per club: the club that starts below the page test goes to page 2 as a whole.
    ASSERT_EQ(d.flaeche.seiten(), 2);
    EXPECT_TRUE(d.flaeche.zeile(2, 325).contains(QStringLiteral("Club%1").arg(proSeite)));
    EXPECT_TRUE(d.flaeche.zeile(2, 325 + 4 * 45).contains("ARCH"));
}

// A number beyond the archive (changed by another workstation since the list was
// shown) is the file error naming the archive, before any page is started.
TEST(ArchivDruck, NumberBeyondTheArchiveIsAFileErrorNotABlankLine) {
    Druck d;
    const Aktivenarchiv a(d.b.ctx(), "NORD");
    a.anlegen();
    Aktivenarchivsatz s;
    s.Familienname = "Berg";
    s.Vorname = "Anna";
    s.Jahrgang = "2010";
    s.Geschlecht = 'W';
    const int anna = a.fuegeHinzu(s);
    try {
        DruckeArchiv(d.auftraege, d.b.ctx(), Archivart::Schwimmer, "NORD", {anna, anna + 1});
        ADD_FAILURE() << "printed";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith("NORD")) << e.path().toStdString();
    }
    EXPECT_TRUE(d.jobs.isEmpty());
}
