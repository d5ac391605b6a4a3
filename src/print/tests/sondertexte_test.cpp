#include "sondertexte.h"
#include "testhilfe.h"

#include <QFile>

using namespace wellar;
using namespace wellar::test;

namespace {

void schreibeSondertext(Meet& m, char liste, char position, int wk, const QStringList& zeilen) {
    std::vector<PStr<255>> saetze;
    for (const QString& z : zeilen) {
        PStr<255> s;
        s.set(z);
        saetze.push_back(s);
    }
    m.file<PStr<255>>(SondertextDateiname(liste, position, wk)).replaceAll(saetze);
}

QStringList zeilen(int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << QStringLiteral("Zeile %1").arg(i);
    return out;
}

struct Sonderdruck : KitUmgebung {
    int wk = 0;
    Sonderdruck() {
        wk = builder.addEvent({.alpha = QStringLiteral("7"), .name = QStringLiteral("100 m Brust"), .geschlecht = 'M',
                               .aeltester = QStringLiteral("2008"), .juengster = QStringLiteral("2010")});
        meet().AssignEventFiles(wk);
        meet().puffer().wk = meet().wkTitelDatei().read(wk);
        kit.setzeFlaeche(&flaeche);
        kit.PageNumber = 1;
        kit.PrintPageHeader();
    }
    std::vector<Aufzeichnungselement> kaesten(int seite) const {
        std::vector<Aufzeichnungselement> out;
        for (const auto& e : flaeche.elemente())
            if (e.seite == seite && e.art == Aufzeichnungselement::Art::RundRechteck && e.fuellung == QColor(176, 255, 255))
                out.push_back(e);
        return out;
    }
    // The number as stored ("   7").
    QString nr() const { return kit.GetEventNumberText(wk); }
    QString kopf() const { return QStringLiteral("Wettkampf ") + nr(); }
    bool ueberschriftSichtbar(int seite) const {
        for (const auto& e : flaeche.texte(seite))
            if (e.text == kopf()) return true;
        return false;
    }
};

} // namespace

TEST(Ueberschrift, DeutschUndEnglisch) {
    Sonderdruck d;
    d.kit.PrintEventHeading(500);
    EXPECT_EQ(d.kit.HeadingLineY, 500);
    EXPECT_EQ(d.flaeche.zeile(1, 500), d.kopf());
    const QString titelzeile = d.flaeche.zeile(1, 525);
    EXPECT_TRUE(titelzeile.contains(QStringLiteral("100 m Brust"))) << titelzeile.toStdString();
    EXPECT_TRUE(titelzeile.contains(QStringLiteral("( männlich,")));
    EXPECT_TRUE(titelzeile.contains(QStringLiteral("2008 - 2010 )")));
    EXPECT_EQ(d.flaeche.schrift(), Druckschrift({.hoehe = 45}));

    setzeEnglisch(d.meet(), true);
    WkTitelSatz& wk = d.meet().puffer().wk;
    wk.AeltesterJg.set(QStringLiteral("u.ä."));
    wk.JuengsterJg.set(QStringLiteral("u.j."));
    d.kit.ladeVeranstaltung();
    d.kit.PrintEventHeading(800);
    EXPECT_EQ(d.flaeche.zeile(1, 800), QStringLiteral("Event ") + d.nr());
    const QString englisch = d.flaeche.zeile(1, 825);
    EXPECT_TRUE(englisch.contains(QStringLiteral("100 m Breaststroke"))) << englisch.toStdString();
    EXPECT_TRUE(englisch.contains(QStringLiteral("( male,")));
    EXPECT_TRUE(englisch.contains(QStringLiteral("all age groups )")));

    d.kit.HeadingLineY = 0;
    d.kit.PrintEventHeadingContinued(1200);
    EXPECT_EQ(d.kit.HeadingLineY, 0);
    EXPECT_TRUE(d.flaeche.zeile(1, 1225).startsWith(QStringLiteral("still Event ") + d.nr()));
    EXPECT_TRUE(d.flaeche.zeile(1, 1225).contains(QStringLiteral("( male )")));
}

TEST(Sondertext, PasstInDenKastenUndGibtDieZahlZurueck) {
    Sonderdruck d;
    ScriptedMessages meldungen;
    schreibeSondertext(d.meet(), 'S', 'V', d.wk, QStringList{QString(QChar(11)) + QStringLiteral("15")} + zeilen(3));
    int nummer = -1;
    d.kit.CurrentLineY = 1000;
    d.kit.PrintSpecialText('S', 'V', d.wk, nummer, false);
    EXPECT_EQ(nummer, 15);
    EXPECT_TRUE(d.kaesten(1).empty());
    EXPECT_EQ(d.kit.CurrentLineY, 1000);

    d.kit.PrintSpecialText('S', 'V', d.wk, nummer, true);
    const auto k = d.kaesten(1);
    ASSERT_EQ(k.size(), 1u);
    // Three lines: a box of 45 x (3 + 2), the number record takes no line.
    EXPECT_EQ(k[0].y, 1000);
    EXPECT_EQ(k[0].y2, 1225);
    EXPECT_EQ(d.flaeche.zeile(1, 1045), QStringLiteral("Zeile 0"));
    EXPECT_EQ(d.flaeche.zeile(1, 1135), QStringLiteral("Zeile 2"));
    EXPECT_EQ(d.kit.CurrentLineY, 1315);
    EXPECT_TRUE(meldungen.shown.empty());

    d.kit.PrintSpecialText('P', 'N', d.wk, nummer, true);  // no file
    EXPECT_EQ(nummer, 0);
    EXPECT_EQ(d.kit.CurrentLineY, 1315);
}

TEST(Sondertext, KurzerTextNimmtDieUeberschriftMitAufDieNeueSeite) {
    Sonderdruck d;
    ScriptedMessages meldungen;
    schreibeSondertext(d.meet(), 'S', 'V', d.wk, zeilen(3));
    d.kit.PrintEventHeading(2700);
    d.kit.CurrentLineY = 2820;
    int nummer = 0;
    d.kit.PrintSpecialText('S', 'V', d.wk, nummer, true);
    EXPECT_TRUE(meldungen.shown.empty());  // under 10 lines: no question
    EXPECT_FALSE(d.ueberschriftSichtbar(1));
    EXPECT_EQ(d.flaeche.zeile(2, 120), d.kopf());
    EXPECT_EQ(d.kit.HeadingLineY, 0);
    EXPECT_EQ(d.kaesten(2).at(0).y, 240);
    EXPECT_EQ(d.flaeche.zeile(2, 285), QStringLiteral("Zeile 0"));
    EXPECT_EQ(d.kit.PageNumber, 2);
}

TEST(Sondertext, LangerTextUeberZweiSeitenUnterGeleerterUeberschrift) {
    Sonderdruck d;
    ScriptedMessages meldungen;
    meldungen.answer(mrJa);
    schreibeSondertext(d.meet(), 'S', 'A', d.wk, zeilen(70));
    d.kit.PrintEventHeading(2000);
    d.kit.CurrentLineY = 2120;
    int nummer = 0;
    d.kit.PrintSpecialText('S', 'A', d.wk, nummer, true);

    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Seitenwechsel vor dem Sondertext\n\nWK%1  (Anfang)  ").arg(d.wk, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(meldungen.shown[0].art, 'C');

    // Page 1 lost its lone heading; page 2 starts with it and the text.
    EXPECT_FALSE(d.ueberschriftSichtbar(1));
    bool uebermalt = false;
    for (const auto& e : d.flaeche.texte(1, true))
        if (e.text == d.kopf()) uebermalt = e.uebermalt;
    EXPECT_TRUE(uebermalt);
    EXPECT_EQ(d.flaeche.zeile(2, 120), d.kopf());
    EXPECT_EQ(d.flaeche.zeile(2, 285), QStringLiteral("Zeile 0"));
    EXPECT_EQ(d.flaeche.zeile(2, 285 + 45 * 60), QStringLiteral("Zeile 60"));
    // The rest on page 3 in a box of its own, after the page frame.
    const auto k3 = d.kaesten(3);
    ASSERT_EQ(k3.size(), 1u);
    EXPECT_EQ(k3[0].y, 120);
    EXPECT_EQ(k3[0].y2, 120 + 45 * 11);
    EXPECT_EQ(d.flaeche.zeile(3, 165), QStringLiteral("Zeile 61"));
    EXPECT_EQ(d.flaeche.zeile(3, 165 + 45 * 8), QStringLiteral("Zeile 69"));
    // Every line once.
    int gezaehlt = 0;
    for (int s = 1; s <= 3; ++s)
        for (const auto& e : d.flaeche.texte(s))
            if (e.text.startsWith(QStringLiteral("Zeile "))) ++gezaehlt;
    EXPECT_EQ(gezaehlt, 70);
    EXPECT_EQ(d.kit.PageNumber, 3);
    EXPECT_TRUE(d.flaeche.seitenText(3).contains(QStringLiteral("3")));
}

TEST(Sondertext, NeinDrucktAufDerSeiteWeiterUndNachDemWkBleibtDieUeberschrift) {
    {
        Sonderdruck d;
        ScriptedMessages meldungen;
        meldungen.answer(mrNein);
        schreibeSondertext(d.meet(), 'S', 'A', d.wk, zeilen(40));
        d.kit.PrintEventHeading(2000);
        d.kit.CurrentLineY = 2120;
        int nummer = 0;
        d.kit.PrintSpecialText('S', 'A', d.wk, nummer, true);
        EXPECT_TRUE(d.ueberschriftSichtbar(1));
        EXPECT_EQ(d.flaeche.zeile(1, 2165), QStringLiteral("Zeile 0"));
        EXPECT_EQ(d.kaesten(1).at(0).y2, d.kit.AdjustBottomY(3075));
        EXPECT_FALSE(d.kaesten(2).empty());
    }
    {
        Sonderdruck d;
        ScriptedMessages meldungen;
        schreibeSondertext(d.meet(), 'P', 'N', d.wk, zeilen(5));
        d.kit.PrintEventHeading(2700);
        d.kit.CurrentLineY = 2820;
        int nummer = 0;
        d.kit.PrintSpecialText('P', 'N', d.wk, nummer, true);
        EXPECT_TRUE(meldungen.shown.empty());
        EXPECT_TRUE(d.ueberschriftSichtbar(1));
        EXPECT_FALSE(d.ueberschriftSichtbar(2));
        EXPECT_EQ(d.kaesten(2).at(0).y, 120);
    }
}

TEST(Sondertext, ExportAlsTextUndHtml) {
    MeetBuilder b;
    ScriptedMessages meldungen;
    Meet& m = b.meet();
    schreibeSondertext(m, 'M', 'V', 3, {QString(QChar(11)) + QStringLiteral("5"), QStringLiteral("Pause\tbis 10 Uhr"),
                                        QString(), QStringLiteral("Ende\r\n")});
    schreibeSondertext(m, 'M', 'N', 3, {QStringLiteral("a\tb")});
    EXPECT_EQ(SondertextDateiname('M', 'V', 3), QStringLiteral("SDMEVOR.003"));
    EXPECT_EQ(SondertextDateiname('P', 'N', 12), QStringLiteral("SDPRNACH.012"));

    const QString pfad = b.dataFolder() + QStringLiteral("liste.txt");
    auto lies = [&] {
        QFile f(pfad);
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readAll());
    };
    {
        ExportDatei e(pfad, 'A');
        ASSERT_TRUE(e.oeffne());
        int nummer = 0;
        ExportSpecialTextTxt(m, e, {}, 'M', 'V', 3, nummer);
        EXPECT_EQ(nummer, 5);
        ExportSpecialTextTxt(m, e, {}, 'M', 'A', 3, nummer);  // no file
        EXPECT_EQ(nummer, 0);
        ASSERT_TRUE(e.schliesse());
        EXPECT_EQ(lies(), QStringLiteral("\r\nPause\tbis 10 Uhr\r\n\r\nEnde\r\n\r\n\r\n\r\n"));
    }
    {
        ExportDatei e(pfad, 'H');
        ASSERT_TRUE(e.oeffne());
        e.beginneHtmlSeite();
        int nummer = 0;
        ExportSpecialTextHtml(m, e, {}, 'M', 'V', 3, nummer);
        ExportSpecialTextHtml(m, e, {}, 'M', 'N', 3, nummer);
        ASSERT_TRUE(e.schliesse());
        // Two texts with tabs on one page: one warning.
        ASSERT_EQ(meldungen.shown.size(), 1u);
        EXPECT_EQ(meldungen.shown[0].art, 'W');
        EXPECT_TRUE(meldungen.shown[0].text.startsWith(QStringLiteral("In Sondertexten enthaltene Tabulator-Sprünge")));
        const QString html = lies();
        EXPECT_TRUE(html.contains(QStringLiteral("       <b>\r\nPause bis 10 Uhr\r\n<br>\r\n\r\n<br>\r\nEnde\r\n<br>\r\n       </b>\r\n")))
            << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("<tr><td id=\"09T\" colspan=\"20\">&nbsp;</td></tr>\r\n")));
    }
}
