#include "testhilfe.h"

#include <QDir>
#include <QFile>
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
    p.waitForFinished(30000);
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
