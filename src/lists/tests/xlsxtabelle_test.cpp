// The spreadsheet writer, read back from the saved workbook.
#include "online/xlsxtabelle.h"

#include "fields.h"
#include "recordfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <zip.h>

#include <map>

using namespace wellar;

namespace {

QByteArray zipEintrag(const QString& pfad, const char* name) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(pfad).constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, name, 0);
        out.resize(qsizetype(st.size));
        zip_fread(f, out.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

struct Zelle {
    QString text;
    int stil = 0;
    bool istText = false;
};

// The cells of the one sheet by reference ("B3"), with their style indexes.
struct Mappe {
    QString blattName;
    std::map<QString, Zelle> zellen;
    std::vector<bool> stilFett;   // per cell style: bold font and solid yellow fill
};

Mappe lies(const QString& pfad) {
    Mappe m;
    QStringList strings;
    QXmlStreamReader sst(zipEintrag(pfad, "xl/sharedStrings.xml"));
    QString aktuell;
    while (!sst.atEnd()) {
        sst.readNext();
        if (sst.isStartElement() && sst.name() == u"si") aktuell.clear();
        if (sst.isStartElement() && sst.name() == u"t") aktuell += sst.readElementText();
        if (sst.isEndElement() && sst.name() == u"si") strings << aktuell;
    }
    QXmlStreamReader wb(zipEintrag(pfad, "xl/workbook.xml"));
    while (!wb.atEnd())
        if (wb.readNext() == QXmlStreamReader::StartElement && wb.name() == u"sheet")
            m.blattName = wb.attributes().value(QStringLiteral("name")).toString();

    QXmlStreamReader sh(zipEintrag(pfad, "xl/worksheets/sheet1.xml"));
    QString ref;
    while (!sh.atEnd()) {
        sh.readNext();
        if (sh.isStartElement() && sh.name() == u"c") {
            ref = sh.attributes().value(QStringLiteral("r")).toString();
            Zelle z;
            z.stil = sh.attributes().value(QStringLiteral("s")).toInt();
            z.istText = sh.attributes().value(QStringLiteral("t")) == u"s";
            m.zellen[ref] = z;
        }
        if (sh.isStartElement() && sh.name() == u"v") {
            const int i = sh.readElementText().toInt();
            m.zellen[ref].text = strings.value(i);
        }
    }
    // styles: fonts (bold?), fills (solid, FFFF00?), cellXfs (fontId, fillId)
    QXmlStreamReader st(zipEintrag(pfad, "xl/styles.xml"));
    std::vector<bool> fontFett, fillGelb;
    QString bereich;
    while (!st.atEnd()) {
        st.readNext();
        if (st.isStartElement()) {
            const auto n = st.name();
            if (n == u"fonts" || n == u"fills" || n == u"cellXfs" || n == u"cellStyleXfs") bereich = n.toString();
            else if (n == u"font" && bereich == u"fonts") fontFett.push_back(false);
            else if (n == u"b" && bereich == u"fonts") fontFett.back() = true;
            else if (n == u"fill" && bereich == u"fills") fillGelb.push_back(false);
            else if (n == u"patternFill" && bereich == u"fills" && st.attributes().value(QStringLiteral("patternType")) == u"solid")
                fillGelb.back() = true;
            else if (n == u"fgColor" && bereich == u"fills")
                fillGelb.back() = fillGelb.back() && st.attributes().value(QStringLiteral("rgb")).endsWith(u"FFFF00");
            else if (n == u"xf" && bereich == u"cellXfs") {
                const int font = st.attributes().value(QStringLiteral("fontId")).toInt();
                const int fill = st.attributes().value(QStringLiteral("fillId")).toInt();
                m.stilFett.push_back(fontFett.at(size_t(font)) && fillGelb.at(size_t(fill)));
            }
        }
        if (st.isEndElement() && st.name() == bereich) bereich.clear();
    }
    return m;
}

bool kopf(const Mappe& m, const QString& ref) {
    const auto it = m.zellen.find(ref);
    return it != m.zellen.end() && m.stilFett.at(size_t(it->second.stil));
}

QString text(const Mappe& m, const QString& ref) {
    const auto it = m.zellen.find(ref);
    return it == m.zellen.end() ? QString() : it->second.text;
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

TEST(XlsxZellen, SplitsAtEverySemicolonWithoutQuoting) {
    struct Fall {
        QString zeile;
        QStringList zellen;
    };
    const Fall faelle[] = {
        {QStringLiteral("a;;b"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("a;b;"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral(";"), {QString()}},
        {QStringLiteral(";x"), {QString(), QStringLiteral("x")}},
        {QString(), {}},
        {QStringLiteral("\"a;b\""), {QStringLiteral("\"a"), QStringLiteral("b\"")}},
        {QString(300, QLatin1Char('x')), {QString(255, QLatin1Char('x'))}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(XlsxZellenAusZeile(f.zeile), f.zellen) << f.zeile.toStdString();
}

TEST(CsvNachExcel, WritesTextCellsWithBoldYellowHeaderAndDeletesTheText) {
    QTemporaryDir dir;
    const QString txt = dir.filePath(QStringLiteral("Verein.xls"));
    const QString xlsx = dir.filePath(QStringLiteral("Verein.xlsx"));
    schreibe(txt, toCp1252(QStringLiteral("Verein;Name;Jahrgang;\r\n\r\nSV Nord;Müller, Jörg;0123;12,50;01.02.2024;\r\n"
                                          "a;;b\r\n") + QString(300, QLatin1Char('z'))));
    QString fehler;
    ASSERT_TRUE(CsvNachExcel(txt, xlsx, true, 1, &fehler)) << fehler.toStdString();
    EXPECT_FALSE(QFile::exists(txt));

    const Mappe m = lies(xlsx);
    EXPECT_EQ(m.blattName, QStringLiteral("Tabelle 1"));
    EXPECT_EQ(text(m, QStringLiteral("A1")), QStringLiteral("Verein"));
    EXPECT_TRUE(kopf(m, QStringLiteral("A1")));
    EXPECT_TRUE(kopf(m, QStringLiteral("C1")));
    EXPECT_EQ(m.zellen.count(QStringLiteral("D1")), 0u);  // trailing ';' adds no cell
    EXPECT_EQ(m.zellen.count(QStringLiteral("A2")), 0u);  // empty line: empty row
    EXPECT_EQ(text(m, QStringLiteral("B3")), QStringLiteral("Müller, Jörg"));
    EXPECT_FALSE(kopf(m, QStringLiteral("B3")));
    for (const char* r : {"C3", "D3", "E3"}) EXPECT_TRUE(m.zellen.at(QString::fromLatin1(r)).istText) << r;
    EXPECT_EQ(text(m, QStringLiteral("C3")), QStringLiteral("0123"));
    EXPECT_EQ(text(m, QStringLiteral("D3")), QStringLiteral("12,50"));
    EXPECT_EQ(text(m, QStringLiteral("C4")), QStringLiteral("b"));
    EXPECT_EQ(text(m, QStringLiteral("A5")), QString(255, QLatin1Char('z')));
}

TEST(CsvNachExcel, HeaderRowsCountAndEmptyFile) {
    QTemporaryDir dir;
    const QString txt = dir.filePath(QStringLiteral("l.txt"));
    schreibe(txt, "1\r\n2\r\n3\r\n4\r\n");
    ASSERT_TRUE(CsvNachExcel(txt, dir.filePath(QStringLiteral("drei.xlsx")), false, 3));
    EXPECT_TRUE(QFile::exists(txt));
    const Mappe drei = lies(dir.filePath(QStringLiteral("drei.xlsx")));
    EXPECT_TRUE(kopf(drei, QStringLiteral("A3")));
    EXPECT_FALSE(kopf(drei, QStringLiteral("A4")));
    ASSERT_TRUE(CsvNachExcel(txt, dir.filePath(QStringLiteral("null.xlsx")), false, 0));
    EXPECT_FALSE(kopf(lies(dir.filePath(QStringLiteral("null.xlsx"))), QStringLiteral("A1")));

    schreibe(dir.filePath(QStringLiteral("leer.txt")), QByteArray());
    ASSERT_TRUE(CsvNachExcel(dir.filePath(QStringLiteral("leer.txt")), dir.filePath(QStringLiteral("leer.xlsx")), true, 1));
    const Mappe leer = lies(dir.filePath(QStringLiteral("leer.xlsx")));
    EXPECT_EQ(leer.blattName, QStringLiteral("Tabelle 1"));
    EXPECT_TRUE(leer.zellen.empty());
}

TEST(CsvNachExcel, MissingTextThrowsAndFailedSaveKeepsTextAndOldWorkbook) {
    QTemporaryDir dir;
    EXPECT_THROW(CsvNachExcel(dir.filePath(QStringLiteral("fehlt.txt")), dir.filePath(QStringLiteral("x.xlsx")), true, 1),
                 MeetIoError);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.xlsx"))));

    const QString txt = dir.filePath(QStringLiteral("t.txt"));
    schreibe(txt, "a;b\r\n");
    QString fehler;
    EXPECT_FALSE(CsvNachExcel(txt, dir.filePath(QStringLiteral("gibtsnicht/x.xlsx")), true, 1, &fehler));
    EXPECT_TRUE(QFile::exists(txt));
    EXPECT_TRUE(fehler.contains(QStringLiteral("konnte nicht gespeichert werden")));
}
