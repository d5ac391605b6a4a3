#include "druckauftrag.h"
#include "testhilfe.h"
#include "warten.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

using namespace wellar;
using namespace wellar::test;

namespace {

// The text of a PDF file as pdftotext reads it, pages separated by form feeds.
QString pdfText(const QString& datei) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        ADD_FAILURE() << "pdftotext fehlt (Paket poppler-utils)";
        return {};
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    wellar::test::wartetAufEnde(p);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(PdfFlaeche, SchreibtSeitenUndVerwirftOhneSpur) {
    MeetBuilder b;
    b.title(QStringLiteral("Bezirksmeisterschaften Süd"), QStringLiteral("Wörth"));
    Druckkit kit(b.meet());
    kit.nachrichten = [] {};
    const QString datei = b.dataFolder() + QStringLiteral("seite.pdf");

    PdfFlaeche pdf(datei);
    ASSERT_TRUE(pdf.beginneDokument(QStringLiteral("Test")));
    kit.setzeFlaeche(&pdf);
    kit.PageNumber = 1;
    kit.PrintPageHeader();
    kit.PrintText(100, 200, QStringLiteral("Übergröße à 100 m"));
    kit.StartNewPage();
    kit.PrintText(100, 200, QStringLiteral("Zweite Seite"));
    EXPECT_FALSE(QFile::exists(datei));  // nothing before the end
    ASSERT_TRUE(pdf.beendeDokument());

    const QString text = pdfText(datei);
    const QStringList seiten = text.split(QLatin1Char('\f'));
    ASSERT_GE(seiten.size(), 2);
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Bezirksmeisterschaften Süd"))) << text.toStdString();
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Wörth")));
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Übergröße à 100 m")));
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("Zweite Seite")));
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("2")));

    // A thrown-away document leaves the old file as it was.
    const QByteArray alt = [&] {
        QFile f(datei);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    PdfFlaeche nochmal(datei);
    ASSERT_TRUE(nochmal.beginneDokument(QStringLiteral("Test")));
    kit.setzeFlaeche(&nochmal);
    kit.PrintText(100, 200, QStringLiteral("verworfen"));
    nochmal.verwerfeDokument();
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), alt);
    EXPECT_EQ(QDir(b.dataFolder()).entryList({QStringLiteral("*.pdf*")}, QDir::Files), QStringList{"seite.pdf"});
}

TEST(PdfFlaeche, KleineVeranstaltungAlsPdfDurchDenDruckauftrag) {
    StandardMeet sm = makeStandardMeet();
    Meet& m = sm.meet();
    sm.builder->title(QStringLiteral("Kreismeisterschaften"), QStringLiteral("Nordstadt"));
    Werbezeilensatz w;
    w.ungerade_links.set(QStringLiteral("Gedruckt mit Wellar"));
    w.ungerade_rechts.set(QStringLiteral("www.sv-nord.de"));
    m.werbeDatei().write(0, w);
    {
        std::vector<PStr<255>> text(2);
        text[0].set(QStringLiteral("Siegerehrung nach diesem Wettkampf"));
        text[1].set(QStringLiteral("im Foyer"));
        m.file<PStr<255>>(QStringLiteral("SDSTVOR.") + dreistellig(sm.wkBrust)).replaceAll(text);
    }

    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    struct Frage : PdfDateiFrage {
        QString datei;
        QString frage(const QString&) override { return datei; }
    } frage;
    frage.datei = sm.builder->dataFolder() + QStringLiteral("Startliste.pdf");
    auftraege.pdfFrage = &frage;
    QPrinter& drucker = aktuellerDrucker();
    const auto altesFormat = drucker.outputFormat();
    drucker.setOutputFormat(QPrinter::PdfFormat);

    ASSERT_TRUE(auftraege.beginneAusdruck(QStringLiteral("Startliste"), 1));
    Druckkit& k = auftraege.kit();
    for (int wk : {sm.wkFreistil, sm.wkBrust, sm.wkStaffel}) {
        m.AssignEventFiles(wk);
        m.puffer().wk = m.wkTitelDatei().read(wk);
        k.PrintEventHeading(k.CurrentLineY);
        k.CurrentLineY = int16_t(k.CurrentLineY + 120);
        k.HeadingLineY = 0;
        int pause = 0;
        k.PrintSpecialText('S', 'V', wk, pause, true);
        for (int bahn = 1; bahn <= 3; ++bahn) {
            k.PrintText(100, k.CurrentLineY, QStringLiteral("Bahn %1").arg(bahn));
            k.CurrentLineY = int16_t(k.CurrentLineY + 45);
        }
        ASSERT_FALSE(auftraege.abgebrochen());
    }
    k.StartNewPage();
    k.PrintText(100, 120, QStringLiteral("Ende der Startliste"));
    ASSERT_TRUE(auftraege.beendeAusdruck());
    drucker.setOutputFormat(altesFormat);

    const QStringList seiten = pdfText(frage.datei).split(QLatin1Char('\f'));
    ASSERT_GE(seiten.size(), 2);
    const QString s1 = seiten[0];
    for (const char* erwartet : {"Kreismeisterschaften", "Nordstadt", "Wettkampf", "100 m Freistil", "( weiblich,",
                                 "Siegerehrung nach diesem Wettkampf", "im Foyer", "Bahn 3", "Gedruckt mit Wellar",
                                 "www.sv-nord.de"})
        EXPECT_TRUE(s1.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << s1.toStdString();
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("Ende der Startliste")));
    EXPECT_FALSE(seiten[1].contains(QStringLiteral("Gedruckt mit Wellar")));  // page 2 takes the even texts
}
