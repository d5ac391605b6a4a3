// The table of the write-back door's callers (docs/rueckschrieb-aufrufer.md) against the
// sources: the doors are found in the headers of src/data, their callers in every source
// file above it, and each caller must stand in the table with a kind other than "fresh".
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

const QString kRueckschriebQuelle = QStringLiteral(WELLAR_SOURCE_DIR);

QString rueckschriebText(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// A line without its // comment and string literals, so a door named in a comment or a
// text is no call.
QString ohneKommentar(const QString& zeile) {
    QString z = zeile;
    z.remove(QRegularExpression(QStringLiteral(R"("(?:[^"\\]|\\.)*")")));
    const qsizetype k = z.indexOf(QStringLiteral("//"));
    return k >= 0 ? z.left(k) : z;
}

// The doors: the free functions of src/data's headers that take the copy as read, as a
// parameter named `gelesen` or as a struct of src/data that carries its `gelesen`.
QStringList rueckschriebTueren() {
    QStringList koepfe;
    for (const QFileInfo& f : QDir(kRueckschriebQuelle + QStringLiteral("/src/data")).entryInfoList({QStringLiteral("*.h")}, QDir::Files))
        koepfe << rueckschriebText(f.absoluteFilePath());
    // Structs that carry a record as read.
    QStringList traeger;
    static const QRegularExpression strukt(QStringLiteral(R"(^struct (\w+) \{\n((?:.*\n)*?)^\};)"),
                                           QRegularExpression::MultilineOption);
    static const QRegularExpression mitglied(QStringLiteral(R"(^\s+[\w:<>, ]+\s+gelesen\b)"), QRegularExpression::MultilineOption);
    for (const QString& kopf : koepfe)
        for (auto it = strukt.globalMatch(kopf); it.hasNext();) {
            const auto m = it.next();
            if (mitglied.match(m.captured(2)).hasMatch()) traeger << m.captured(1);
        }
    // Free functions: a declaration that starts at the line's beginning, up to its ')'.
    static const QRegularExpression funktion(QStringLiteral(R"(^(?=[A-Za-z_])(?!namespace|using|return|static_assert)[\w:<>, &*]+?\b(\w+)\(([^;{]*?)\)\s*(?:const\s*)?[;{])"),
                                             QRegularExpression::MultilineOption);
    QStringList tueren;
    for (const QString& kopf : koepfe)
        for (auto it = funktion.globalMatch(kopf); it.hasNext();) {
            const auto m = it.next();
            const QString parameter = m.captured(2);
            bool tuer = parameter.contains(QRegularExpression(QStringLiteral(R"(\bgelesen\b)")));
            for (const QString& t : traeger)
                tuer = tuer || parameter.contains(QRegularExpression(QStringLiteral(R"((?<!const )\b%1\s*&\s*\w)").arg(t)));
            if (tuer && !tueren.contains(m.captured(1))) tueren << m.captured(1);
        }
    return tueren;
}

// The function a line of a source file stands in: the last definition before it that
// begins at the start of a line, or one indented once (a method in a class of the
// file) whose head reaches its body's '{' before any ';'.
QString umgebendeFunktion(const QStringList& zeilen, qsizetype bis) {
    static const QRegularExpression kopf(
        QStringLiteral(R"(^(?=[A-Za-z_])(?!namespace|using|template|struct|class|enum|static_assert)[^(=]*?\b(\w+)\s*\()"));
    static const QRegularExpression methode(QStringLiteral(
        R"(^ {4}(?!return|else|throw|delete|new|case|if|for|while|switch)[A-Za-z_][\w:<>,*& ]*[\s*&](\w+)\s*\([^=]*$)"));
    for (qsizetype i = bis; i >= 0; --i) {
        if (const auto m = kopf.match(zeilen[i]); m.hasMatch()) return m.captured(1);
        const auto m = methode.match(zeilen[i]);
        if (!m.hasMatch()) continue;
        const QString kopfText = zeilen.mid(i, 4).join(u' ');
        const qsizetype auf = kopfText.indexOf(u'{'), ende = kopfText.indexOf(u';');
        if (auf >= 0 && (ende < 0 || auf < ende)) return m.captured(1);
    }
    return QString();
}

// True when the name at `ab` of a line is declared there (a type before it), not called.
bool istDeklaration(const QString& code, qsizetype ab) {
    const QString vor = code.left(ab);
    if (!vor.endsWith(u' ')) return false;
    static const QRegularExpression letztes(QStringLiteral(R"((\w+|>)\s*$)"));
    const auto m = letztes.match(vor);
    if (!m.hasMatch()) return false;
    static const QStringList schluessel{QStringLiteral("return"), QStringLiteral("co_return"), QStringLiteral("else"),
                                        QStringLiteral("throw"),  QStringLiteral("case"),      QStringLiteral("new"),
                                        QStringLiteral("delete"), QStringLiteral("not"),       QStringLiteral("and"),
                                        QStringLiteral("or")};
    return !schluessel.contains(m.captured(1));
}

struct TabellenZeile {
    QString datei;      // relative to src/
    QString aufrufer;   // the caller column
    QString art;
};

std::vector<TabellenZeile> rueckschriebTabelle() {
    std::vector<TabellenZeile> tabelle;
    const QStringList zeilen = rueckschriebText(kRueckschriebQuelle + QStringLiteral("/docs/rueckschrieb-aufrufer.md")).split(u'\n');
    for (const QString& z : zeilen) {
        if (!z.startsWith(QStringLiteral("| ")) || z.startsWith(QStringLiteral("| Caller")) || z.startsWith(QStringLiteral("|---")))
            continue;
        const QStringList spalten = z.split(u'|');
        if (spalten.size() < 5) continue;
        TabellenZeile t;
        t.aufrufer = spalten[1].trimmed();
        t.datei = t.aufrufer.section(u' ', 0, 0);
        t.art = spalten[3].trimmed();
        tabelle.push_back(t);
    }
    return tabelle;
}

} // namespace

// Every call of the write-back door outside the tests stands in the table, named by
// its file and function, with where its copy was read; none is of the kind "fresh"
// (read after the user's choice without comparing it with what was shown); and every
// file the table names still calls the door.
TEST(Rueckschriebaufrufer, EveryCallerOfTheDoorIsListedAndNoneReadsItsCopyFresh) {
    const QStringList tueren = rueckschriebTueren();
    std::printf("%d doors found in src/data: %s\n", int(tueren.size()), qPrintable(tueren.join(QStringLiteral(", "))));
    ASSERT_GE(tueren.size(), 3);
    ASSERT_TRUE(tueren.contains(QStringLiteral("schreibeUeberGelesenes")));
    ASSERT_TRUE(tueren.contains(QStringLiteral("schreibeMeldung")));
    const QRegularExpression aufruf(QStringLiteral(R"(\b(%1)\s*(?:<[\w:, ]*>)?\s*\()").arg(tueren.join(u'|')));

    std::map<QString, std::set<QString>> gefunden;  // file -> functions
    int aufrufe = 0;
    const QString src = kRueckschriebQuelle + QStringLiteral("/src/");
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString rel = pfad.mid(src.size());
        if (rel.startsWith(QStringLiteral("data/")) || rel.startsWith(QStringLiteral("platform/")) || rel.contains(QStringLiteral("/tests/")))
            continue;
        const QStringList zeilen = rueckschriebText(pfad).split(u'\n');
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            const QString code = ohneKommentar(zeilen[i]);
            const auto treffer = aufruf.match(code);
            if (!treffer.hasMatch() || istDeklaration(code, treffer.capturedStart(1))) continue;
            ++aufrufe;
            gefunden[rel].insert(umgebendeFunktion(zeilen, i));
        }
    }
    std::printf("%d calls in %d files\n", aufrufe, int(gefunden.size()));
    EXPECT_GT(aufrufe, 20);

    const std::vector<TabellenZeile> tabelle = rueckschriebTabelle();
    QStringList fehlt, frisch, veraltet;
    for (const auto& [datei, funktionen] : gefunden) {
        for (const QString& f : funktionen) {
            const QRegularExpression genannt(QStringLiteral("`(\\w+::)?%1`").arg(QRegularExpression::escape(f)));
            const TabellenZeile* zeile = nullptr;
            for (const TabellenZeile& t : tabelle)
                if (t.datei == datei && genannt.match(t.aufrufer).hasMatch()) zeile = &t;
            if (!zeile) fehlt << datei + QStringLiteral(" `") + f + u'`';
            else if (zeile->art.contains(QStringLiteral("fresh"))) frisch << datei + QStringLiteral(" `") + f + u'`';
        }
    }
    for (const TabellenZeile& t : tabelle)
        if (!gefunden.count(t.datei)) veraltet << t.aufrufer;
    EXPECT_TRUE(fehlt.isEmpty()) << "callers missing from docs/rueckschrieb-aufrufer.md:\n" << fehlt.join(u'\n').toStdString();
    EXPECT_TRUE(frisch.isEmpty()) << "callers whose copy is read fresh:\n" << frisch.join(u'\n').toStdString();
    EXPECT_TRUE(veraltet.isEmpty()) << "rows naming files without a call of the door:\n" << veraltet.join(u'\n').toStdString();
}
