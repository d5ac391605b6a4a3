#include "dovrakmeet.h"
#include "veranstaltungswahl.h"
#include "wkfolgeoptionen.h"

#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;
using namespace wellar::dovrak;
using wellar::dovrak::test::DovrakMeet;

namespace {

// Copies the meet's title and event files into VERAN/<name>, with the last event on `letzter`.
QString kopie(const DovrakMeet& t, const QString& name, const QString& titel, const QString& erster, const QString& letzter) {
    const QString ziel = t.b.dataFolder() + QStringLiteral("VERAN/") + name;
    QDir().mkpath(ziel);
    QFile::copy(t.meet() + QStringLiteral("/Veranst.Tit"), ziel + QStringLiteral("/VERANST.TIT"));
    QFile::copy(t.meet() + QStringLiteral("/WkTitel.Dat"), ziel + QStringLiteral("/wktitel.dat"));
    const RecordFile<VeranstaltungTitSatz> tit(ziel + QStringLiteral("/VERANST.TIT"));
    VeranstaltungTitSatz v = tit.read(0);
    v.Veranstaltungsname.set(titel);
    tit.write(0, v);
    const RecordFile<WkTitelSatz> wk(ziel + QStringLiteral("/wktitel.dat"));
    WkTitelSatz w = wk.read(1);
    w.Datum.set(erster);
    wk.write(1, w);
    w = wk.read(wk.count() - 1);
    w.Datum.set(letzter);
    wk.write(wk.count() - 1, w);
    return ziel;
}

} // namespace

TEST(DovrakVeranstaltungen, ListOfMeetsWithDatesSortedNewestFirst) {
    DovrakMeet t;
    kopie(t, QStringLiteral("Sommer24"), QStringLiteral("Sommerfest"), QStringLiteral("06.07.2024"), QStringLiteral("07.07.2024"));
    kopie(t, QStringLiteral("unZipped"), QStringLiteral("Entpackt"), QStringLiteral("01.01.2025"), QStringLiteral("01.01.2025"));
    kopie(t, QStringLiteral(".alt"), QStringLiteral("Versteckt"), QStringLiteral("01.01.2025"), QStringLiteral("01.01.2025"));
    QDir().mkpath(t.b.dataFolder() + QStringLiteral("VERAN/leer"));
    QStringList fortschritt;
    QList<VeranstaltungsEintrag> l =
        listeVeranstaltungen(t.b.dataFolder(), [&](const QString& s) { fortschritt << s; });
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].name, QStringLiteral("Sommerfest"));
    EXPECT_EQ(l[0].datum, QStringLiteral("06.07.2024 - 07.07.2024"));
    EXPECT_EQ(l[0].ordner, QStringLiteral("SOMMER24"));
    EXPECT_TRUE(l[0].pfad.endsWith(QStringLiteral("/VERAN/Sommer24")));
    EXPECT_EQ(l[1].name, QStringLiteral("Testmeeting"));
    EXPECT_EQ(l[1].datum, QStringLiteral("12.05.2024"));
    EXPECT_EQ(fortschritt, QStringList({"1 von 2 geladen", "2 von 2 geladen"}));

    sortiereVeranstaltungen(l, MeetSpalte::Datum, false);
    EXPECT_EQ(l[0].name, QStringLiteral("Testmeeting"));
    sortiereVeranstaltungen(l, MeetSpalte::Ordner, false);
    EXPECT_EQ(l[0].ordner, QStringLiteral("SOMMER24"));
}

TEST(DovrakVeranstaltungen, OpeningRenamesTheOldFolderAndCachesTheEvents) {
    DovrakMeet t;
    const QString m = t.meet();
    QDir().mkpath(m + QStringLiteral("/COLORADO"));
    QFile alt(m + QStringLiteral("/COLORADO/WK001.col"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.close();
    const OffeneVeranstaltung o = oeffneVeranstaltung(m, QStringLiteral("Testmeeting"), false);
    EXPECT_TRUE(QFileInfo::exists(m + QStringLiteral("/DOVRAK/WK001.col")));
    EXPECT_FALSE(QFileInfo::exists(m + QStringLiteral("/COLORADO")));
    ASSERT_EQ(o.wettkaempfe.size(), 3);
    EXPECT_EQ(o.laeufe, QList<int>({2, 1, 2}));
    EXPECT_EQ(o.strecken, QList<int>({200, 200, 50}));
    EXPECT_EQ(o.streckenTexte[1], QStringLiteral("WK 8: 4 x 50 m Lagen"));

    const OffeneVeranstaltung mitZugriff = oeffneVeranstaltung(m, QStringLiteral("Testmeeting"), true);
    EXPECT_TRUE(mitZugriff.wettkaempfe.isEmpty());

    EXPECT_TRUE(alleLabelsNumerisch(m));
    t.b.addEvent({.alpha = QStringLiteral("12a")});
    EXPECT_FALSE(alleLabelsNumerisch(m));
}


namespace {
struct Skript : WkFolgeDialog {
    bool ok = true;
    std::function<void(WkFolgeOptionen&)> aendern;
    bool frage(WkFolgeOptionen& o) override {
        if (aendern) aendern(o);
        return ok;
    }
};
} // namespace

TEST(DovrakWkFolge, LabelsDecideTheNumberKind) {
    DovrakMeet t;
    Skript s;
    WkFolgeOptionen o;
    ASSERT_TRUE(AskEventOrderOptions(t.meet(), {}, {QStringLiteral("Training"), QStringLiteral("Meet")}, s, o));
    EXPECT_TRUE(o.wettkampfnummer);
    EXPECT_TRUE(o.nummernWaehlbar);
    EXPECT_EQ(o.speicherPosition, 1);
    ASSERT_EQ(o.speicherPositionen.size(), 8);
    EXPECT_EQ(o.speicherPositionen[1], QStringLiteral("2: Meet"));
    EXPECT_EQ(o.rekordDatei, -1);

    s.aendern = [](WkFolgeOptionen& x) { x.wettkampfnummer = false; x.speicherPosition = 3; };
    s.ok = false;
    EXPECT_FALSE(AskEventOrderOptions(t.meet(), {}, {}, s, o));
    EXPECT_FALSE(o.wettkampfnummer);

    t.b.addEvent({.alpha = QStringLiteral("12a")});
    s.aendern = [](WkFolgeOptionen& x) { x.wettkampfnummer = true; };
    s.ok = true;
    ASSERT_TRUE(AskEventOrderOptions(t.meet(), {QStringLiteral("DSV")}, {}, s, o));
    EXPECT_FALSE(o.nummernWaehlbar);
    EXPECT_FALSE(o.wettkampfnummer);
    EXPECT_EQ(o.rekordDatei, 0);
    EXPECT_EQ(o.speicherPosition, 0);
}
