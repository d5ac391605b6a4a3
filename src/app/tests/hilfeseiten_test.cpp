// The help pages that ship in resources/: every topic a dialog, button or key can ask
// for has its page, and every link between the pages leads somewhere.
#include "lists/tausdruckverschiedeneregeln.h"
#include "points/tabellenslots.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kQuelle = QStringLiteral(WELLAR_SOURCE_DIR);

QString quellOrdner() { return kQuelle + QStringLiteral("/src"); }
QString hilfeOrdner() { return kQuelle + QStringLiteral("/resources/Hilfe"); }
QString handbuchOrdner() { return kQuelle + QStringLiteral("/resources/Handbuch"); }

QString lies(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// The string literals of a piece of code.
QStringList literale(const QString& code) {
    static const QRegularExpression re(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    QStringList l;
    for (auto it = re.globalMatch(code); it.hasNext();) l << it.next().captured(1);
    return l;
}

// From `offen` (an opening bracket) to its partner, skipping string literals.
int partner(const QString& code, int offen) {
    const QChar auf = code[offen];
    const QChar zu = auf == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char('}');
    int tiefe = 0;
    bool inText = false;
    for (int i = offen; i < code.size(); ++i) {
        const QChar c = code[i];
        if (inText) {
            if (c == QLatin1Char('\\')) ++i;
            else if (c == QLatin1Char('"')) inText = false;
            continue;
        }
        if (c == QLatin1Char('"')) inText = true;
        else if (c == auf) ++tiefe;
        else if (c == zu && --tiefe == 0) return i;
    }
    return -1;
}

// The literals in the body of the function whose head is `kopf`.
QStringList literaleImRumpf(const QString& datei, const QString& kopf) {
    const QString code = lies(quellOrdner() + QLatin1Char('/') + datei);
    const int k = code.indexOf(kopf);
    if (k < 0) return {};
    const int auf = code.indexOf(QLatin1Char('{'), k);
    const int zu = partner(code, auf);
    if (auf < 0 || zu < 0) return {};
    return literale(code.mid(auf, zu - auf));
}

struct Thema {
    QString name;
    QString herkunft;
};

// Where the topics chosen at run time come from: the function that picks them.
struct Laufzeitquelle {
    QString datei;
    QString argument;  // the argument of the help call
    QString kopfDatei; // file and head of the function whose literals are the topics
    QString kopf;
};

const std::vector<Laufzeitquelle>& laufzeitquellen() {
    static const std::vector<Laufzeitquelle> q{
        {QStringLiteral("heats/tsortieren_me_pro.cpp"), QStringLiteral("hilfeThema(SortierArt)"),
         QStringLiteral("heats/tsortieren_me_pro.cpp"), QStringLiteral("QString hilfeThema(char art)")},
        {QStringLiteral("events/tdruckbegrenzung.cpp"), QStringLiteral("hilfeThema()"),
         QStringLiteral("events/tdruckbegrenzung.cpp"), QStringLiteral("QString TDruckbegrenzung::hilfeThema() const")},
        {QStringLiteral("events/twkauswahldialog.cpp"), QStringLiteral("hilfeThema()"),
         QStringLiteral("events/twkauswahldialog.cpp"), QStringLiteral("QString TWkAuswahlDialog::hilfeThema() const")},
        {QStringLiteral("points/thandicapuebersicht.cpp"), QStringLiteral("hilfeThema(version)"),
         QStringLiteral("points/thandicapuebersicht.cpp"), QStringLiteral("QString hilfeThema(char v)")},
        {QStringLiteral("lists/texportvereine.cpp"), QStringLiteral("exportVereineHilfe(ExportGruppe)"),
         QStringLiteral("lists/texportvereine.cpp"), QStringLiteral("QString exportVereineHilfe(char gruppe)")},
        {QStringLiteral("meet/auswahlveranstaltung.cpp"), QStringLiteral("thema"),
         QStringLiteral("meet/auswahlveranstaltung.cpp"), QStringLiteral("void TAuswahlVeranstaltung::HelpBtnClick()")},
        {QStringLiteral("meet/neueveranstaltung.cpp"), QStringLiteral("QLatin1String(thema)"),
         QStringLiteral("meet/neueveranstaltung.cpp"), QStringLiteral("void TNeueVeranstaltung::HelpBtnClick()")},
        // Filled from the tables below.
        {QStringLiteral("points/thandicappunktetabellen.cpp"), QStringLiteral("a->hilfe"), QString(), QString()},
        {QStringLiteral("lists/tausdruckverschiedene.cpp"), QStringLiteral("t"), QString(), QString()},
    };
    return q;
}

// Every help topic the programs can ask for. A help call whose topic comes from
// somewhere this collection does not know is reported in `unbekannt`.
std::vector<Thema> sammleThemen(QStringList& unbekannt) {
    std::vector<Thema> themen;
    static const QRegularExpression aufruf(QStringLiteral(R"(\bShowHelpPage\s*\()"));
    QDirIterator it(quellOrdner(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString rel = QDir(quellOrdner()).relativeFilePath(pfad);
        if (rel.contains(QStringLiteral("/tests/")) || rel.startsWith(QStringLiteral("ui/dialoghelfer."))) continue;
        const QString code = lies(pfad);
        for (auto m = aufruf.globalMatch(code); m.hasNext();) {
            const auto treffer = m.next();
            const int zeilenAnfang = code.lastIndexOf(QLatin1Char('\n'), treffer.capturedStart()) + 1;
            if (code.mid(zeilenAnfang, treffer.capturedStart() - zeilenAnfang).contains(QStringLiteral("//"))) continue;
            const int auf = treffer.capturedEnd() - 1;
            const int zu = partner(code, auf);
            const QString arg = code.mid(auf + 1, zu - auf - 1).simplified();
            const QString ort = rel + QLatin1Char(':') + QString::number(code.left(auf).count(QLatin1Char('\n')) + 1);
            const QStringList l = literale(arg);
            for (const QString& t : l) themen.push_back({t, ort});
            if (!l.isEmpty()) continue;
            bool bekannt = false;
            for (const Laufzeitquelle& q : laufzeitquellen()) bekannt |= q.datei == rel && q.argument == arg;
            if (!bekannt) unbekannt << ort + QStringLiteral(" (") + arg + QLatin1Char(')');
        }
    }
    for (const Laufzeitquelle& q : laufzeitquellen()) {
        if (q.kopf.isEmpty()) continue;
        const QStringList l = literaleImRumpf(q.kopfDatei, q.kopf);
        if (l.isEmpty()) unbekannt << q.kopfDatei + QStringLiteral(": ") + q.kopf + QStringLiteral(" nicht gefunden");
        for (const QString& t : l) themen.push_back({t, q.kopfDatei});
    }
    // The tables of the list printouts and of the linked table files.
    for (int c = 1; c < 256; ++c) {
        for (bool drucker : {true, false}) {
            const QString t = wellar::hilfeThema(char(c), drucker);
            if (!t.isEmpty()) themen.push_back({t, QStringLiteral("lists/tausdruckverschiedeneregeln.cpp")});
        }
        if (const wellar::Tabellenart* a = wellar::tabellenart(char(c)))
            themen.push_back({a->hilfe, QStringLiteral("points/tabellenslots.cpp")});
    }
    return themen;
}

// Every page of a folder of pages.
QStringList seiten(const QString& ordner) {
    QStringList l;
    QDirIterator it(ordner, {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files);
    while (it.hasNext()) l << it.next();
    l.sort();
    return l;
}

} // namespace

TEST(Hilfeseiten, JedesThemaHatSeine) {
    QStringList unbekannt;
    const std::vector<Thema> themen = sammleThemen(unbekannt);
    EXPECT_TRUE(unbekannt.isEmpty()) << "Hilfethemen ohne bekannte Herkunft:\n"
                                     << unbekannt.join(QLatin1Char('\n')).toStdString();
    // The collection must have found the calls at all (and the topics of run time).
    QSet<QString> namen;
    for (const Thema& t : themen) namen.insert(t.name);
    for (const char* erwartet : {"Uebersicht", "Eingabe_der_Meldungen", "Sortieren_des_Testprotokolls",
                                 "Druckbegrenzungs_Uebersicht", "Export_Wettkampffolge", "Rekordzeiten",
                                 "Veranstaltung_kopieren", "Urkundenformate_importieren", "Meldegeld_Quittungen"})
        EXPECT_TRUE(namen.contains(QString::fromLatin1(erwartet))) << erwartet;
    QStringList fehlend;
    for (const Thema& t : themen) {
        const QString seite = hilfeOrdner() + QLatin1Char('/') + t.name + QStringLiteral(".htm");
        if (!QFileInfo(seite).isFile()) fehlend << t.name + QStringLiteral("  (") + t.herkunft + QLatin1Char(')');
    }
    fehlend.removeDuplicates();
    EXPECT_TRUE(fehlend.isEmpty()) << fehlend.size() << " Hilfeseiten fehlen:\n"
                                   << fehlend.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFileInfo(handbuchOrdner() + QStringLiteral("/Text-00.html")).isFile());
}

TEST(Hilfeseiten, VerweiseFuehrenZuVorhandenenSeiten) {
    static const QRegularExpression verweis(QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)")re"));
    QStringList kaputt;
    QStringList alle = seiten(hilfeOrdner()) + seiten(handbuchOrdner());
    ASSERT_GT(alle.size(), 1);
    for (const QString& seite : alle) {
        const QString text = lies(seite);
        const QString name = QFileInfo(seite).fileName();
        for (auto m = verweis.globalMatch(text); m.hasNext();) {
            const QString ziel = m.next().captured(1);
            const QUrl url(ziel);
            if (!url.scheme().isEmpty()) continue; // addresses outside the help (http:, mailto:)
            QString datei = url.path();
            const QString anker = url.fragment();
            const QString zielPfad = datei.isEmpty() ? seite : QFileInfo(seite).dir().filePath(datei);
            if (!QFileInfo(zielPfad).isFile()) {
                kaputt << name + QStringLiteral(" -> ") + ziel;
                continue;
            }
            if (!anker.isEmpty() && !lies(zielPfad).contains(QStringLiteral("id=\"") + anker + QLatin1Char('"')))
                kaputt << name + QStringLiteral(" -> ") + ziel + QStringLiteral(" (Anker fehlt)");
        }
    }
    EXPECT_TRUE(kaputt.isEmpty()) << "Verweise ins Leere:\n" << kaputt.join(QLatin1Char('\n')).toStdString();
}

TEST(Hilfeseiten, UebersichtFuehrtZuJederSeiteUndJedeSeiteZurueck) {
    const QString uebersicht = lies(hilfeOrdner() + QStringLiteral("/Uebersicht.htm"));
    ASSERT_FALSE(uebersicht.isEmpty());
    QStringList nichtGelistet, ohneRahmen;
    for (const QString& seite : seiten(hilfeOrdner())) {
        const QString name = QFileInfo(seite).fileName();
        if (name == QStringLiteral("Uebersicht.htm")) continue;
        if (!uebersicht.contains(QStringLiteral("href=\"") + name + QLatin1Char('"'))) nichtGelistet << name;
        const QString text = lies(seite);
        // The shared frame: the common style sheet and the way back to the overview.
        if (!text.contains(QStringLiteral("href=\"hilfe.css\"")) ||
            !text.contains(QStringLiteral("href=\"Uebersicht.htm\"")))
            ohneRahmen << name;
    }
    EXPECT_TRUE(nichtGelistet.isEmpty()) << "Nicht in der Übersicht:\n"
                                         << nichtGelistet.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ohneRahmen.isEmpty()) << "Ohne gemeinsamen Rahmen:\n" << ohneRahmen.join(QLatin1Char('\n')).toStdString();
}
