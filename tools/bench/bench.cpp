// The benchmark of the heavy operations on a large generated meet. For each
// operation: the median of several runs, the median of its floor (the least file
// work it could do) measured in the same run, their ratio, the peak memory of the
// process while it ran, and how the time grows with the meet (the exponent of a
// least-squares fit of log time over log size factor).
//
//   wellar_bench [--runs N] [--factors 0.5,1,2] [--main 1] [--only open,seed,sort,html,dsv,entrylist,import,reimport] [--messages]
#include "benchschritte.h"
#include "dateioeffnungen.h"

#include "grossmeet.h"
#include "scriptedmessages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

using namespace wellar;
using namespace wellar::bench;
using wellar::test::Grossmeet;

namespace {

struct Einstellungen {
    int runs = 5;
    std::vector<double> factors{0.5, 1.0, 2.0};
    double main = 1.0;
    QStringList only;
    bool messages = false;
};

// Peak resident memory since the last reset, in MB (Linux: VmHWM, reset through clear_refs).
void setzeSpitzeZurueck() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}
double spitzeMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("VmHWM:")) return z.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// An operation that did less than the meet asks measures other work than the
// sizes say: the benchmark stops.
void verlange(const char* operation, const char* was, int ist, int soll) {
    if (ist != soll)
        throw std::runtime_error(QStringLiteral("%1: %2 %3, the meet has %4")
                                     .arg(QString::fromLatin1(operation), QString::fromLatin1(was))
                                     .arg(ist)
                                     .arg(soll)
                                     .toStdString());
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Messung {
    double median = 0, boden = 0, spitze = 0;
    // Opens of meet files through the record file layer in the last run: in all, and
    // the file opened most often with its count.
    qint64 oeffnungen = 0, meisteOeffnungen = 0;
    QString meistGeoeffnet;
    int meldungen = 0;
    QStringList texte;
    bool ok = true;
};

// Times `op` and `floor` `runs` times each, `vorher` untimed before every run.
Messung miss(int runs, const std::function<void()>& vorher, const std::function<bool()>& op,
             const std::function<void()>& vorherBoden, const std::function<void()>& boden,
             test::ScriptedMessages& msgs) {
    Messung m;
    std::vector<double> t, b;
    for (int i = 0; i < runs; ++i) {
        if (vorher) vorher();
        msgs.shown.clear();
        setzeSpitzeZurueck();
        const Dateioeffnungen oeffnungen;
        QElapsedTimer u;
        u.start();
        m.ok = op() && m.ok;
        t.push_back(double(u.nsecsElapsed()) / 1e6);
        m.oeffnungen = oeffnungen.gesamt();
        m.meisteOeffnungen = 0;
        const QHash<QString, qint64> proDatei = oeffnungen.proDatei();
        for (auto it = proDatei.cbegin(); it != proDatei.cend(); ++it)
            if (it.value() > m.meisteOeffnungen || (it.value() == m.meisteOeffnungen && it.key() < m.meistGeoeffnet)) {
                m.meisteOeffnungen = it.value();
                m.meistGeoeffnet = it.key();
            }
        m.spitze = std::max(m.spitze, spitzeMB());
        m.meldungen = int(msgs.shown.size());
        for (const auto& s : msgs.shown)
            if (!m.texte.contains(s.text)) m.texte << s.text;
    }
    for (int i = 0; i < runs; ++i) {
        if (vorherBoden) vorherBoden();
        QElapsedTimer u;
        u.start();
        boden();
        b.push_back(double(u.nsecsElapsed()) / 1e6);
    }
    m.median = median(t);
    m.boden = median(b);
    return m;
}

const QStringList kOperationen = {QStringLiteral("open"), QStringLiteral("seed"), QStringLiteral("sort"), QStringLiteral("html"),
                                  QStringLiteral("dsv"),  QStringLiteral("entrylist"), QStringLiteral("import"), QStringLiteral("reimport")};
const std::map<QString, const char*> kNamen = {{QStringLiteral("open"), "open meet with checks"},
                                               {QStringLiteral("seed"), "seed all events"},
                                               {QStringLiteral("sort"), "sort protocols + placings"},
                                               {QStringLiteral("html"), "whole-meet HTML protocol"},
                                               {QStringLiteral("dsv"), "DSV 7 results, all clubs"},
                                               {QStringLiteral("entrylist"), "DSV 7 entry list, 1 club"},
                                               {QStringLiteral("import"), "LENEX results import"},
                                               {QStringLiteral("reimport"), "LENEX import, persons in"}};

std::map<QString, Messung> messeFaktor(const Einstellungen& e, double faktor, test::ScriptedMessages& msgs) {
    std::map<QString, Messung> aus;
    const auto gewollt = [&](const QString& op) { return e.only.isEmpty() || e.only.contains(op); };
    QElapsedTimer bau;
    bau.start();
    Grossmeet g({.faktor = faktor});
    Meet& meet = g.meet();
    const QString ordner = meet.folder();
    const QString lenex = g.builder().dataFolder() + QStringLiteral("ergebnis.lef");
    g.schreibeLenexErgebnisse(lenex);
    const auto& u = g.umfang();
    std::printf("factor %.2f: %d events (%d relay), %d clubs, %d swimmers, %d entries (%d relay), %d heats, "
                "meet folder %.1f MB, LENEX file %.1f MB; built in %.1f s\n",
                faktor, u.wettkaempfe, u.staffelWettkaempfe, u.vereine, u.schwimmer, u.meldungen, u.staffelMeldungen,
                u.laeufe, double(liesAlleDateien(ordner)) / 1e6, double(QFileInfo(lenex).size()) / 1e6,
                double(bau.elapsed()) / 1000.0);
    std::fflush(stdout);

    if (gewollt(QStringLiteral("open")))
        aus[QStringLiteral("open")] = miss(
            e.runs, {}, [&] { oeffneMitPruefungen(meet); return meet.isOpen(); }, {},
            [&] { liesAlleDateien(ordner); }, msgs);

    if (gewollt(QStringLiteral("seed"))) {
        Dateiinhalte startlisten;
        aus[QStringLiteral("seed")] = miss(
            e.runs, {}, [&] { return seedeAlle(meet); },
            [&] { startlisten = sammleWettkampfdateien(meet, wkdateien::Meldeerg); },
            [&] {
                liesWettkampfdateien(meet, wkdateien::Meldung);
                schreibeDateien(startlisten);
            },
            msgs);
        verlange("seeding", "entries in a heat", gelisteteMeldungen(meet, wkdateien::Meldeerg), u.meldungen);
    }

    if (gewollt(QStringLiteral("sort"))) {
        Dateiinhalte protokolle;
        aus[QStringLiteral("sort")] = miss(
            e.runs, {}, [&] { return sortiereProtokolle(meet); },
            [&] { protokolle = sammleWettkampfdateien(meet, wkdateien::Protokol); },
            [&] {
                liesWettkampfdateien(meet, wkdateien::Meldeerg);
                liesWettkampfdateien(meet, wkdateien::Meldung);
                schreibeDateien(protokolle);
            },
            msgs);
        verlange("sort", "entries in a protocol", gelisteteMeldungen(meet, wkdateien::Protokol), u.meldungen);
    }

    if (gewollt(QStringLiteral("html"))) {
        const QString html = g.builder().dataFolder() + QStringLiteral("Protokoll.htm");
        const QString gleichGross = g.builder().dataFolder() + QStringLiteral("gleichgross.htm");
        qint64 groesse = 0;
        aus[QStringLiteral("html")] = miss(
            e.runs, {}, [&] { return (groesse = schreibeHtmlProtokoll(meet, html)) > 0; }, {},
            [&] { schreibeDateiDerGroesse(gleichGross, groesse); }, msgs);
        std::printf("  HTML protocol %.1f MB\n", double(groesse) / 1e6);
    }

    if (gewollt(QStringLiteral("dsv"))) {
        // Every club's list once: the entries and legs read once, the lists written once.
        const QString listen = g.builder().dataFolder() + QStringLiteral("dsvlisten/");
        const auto leeren = [&] {
            QDir(listen).removeRecursively();
            QDir().mkpath(listen);
        };
        int anzahl = 0;
        Dateiinhalte geschrieben;
        aus[QStringLiteral("dsv")] = miss(
            e.runs, leeren, [&] { return (anzahl = schreibeDsvVereinslisten(meet, listen)) > 0; },
            [&] { geschrieben = sammleOrdner(listen); },
            [&] {
                liesWettkampfdateien(meet, wkdateien::Meldung);
                liesWettkampfdateien(meet, wkdateien::Staffel);
                schreibeDateien(geschrieben);
            },
            msgs);
        std::printf("  DSV 7 club result lists: %d of %d clubs\n", anzahl, u.vereine);
    }

    if (gewollt(QStringLiteral("entrylist"))) {
        // The entry list of a club that holds every swimmer: every event's entries and
        // legs read once, each person's starts found without a scan of every event.
        Grossmeet einer({.faktor = faktor, .einVerein = true});
        const QString ordner = einer.builder().dataFolder() + QStringLiteral("meldeliste/");
        QDir().mkpath(ordner);
        const QString gleichGross = einer.builder().dataFolder() + QStringLiteral("gleichgross.dsv");
        int starts = 0;
        QString datei;
        aus[QStringLiteral("entrylist")] = miss(
            e.runs, {}, [&] { return (starts = schreibeDsvMeldeliste(einer.meet(), ordner, &datei)) > 0; }, {},
            [&] {
                liesWettkampfdateien(einer.meet(), wkdateien::Meldung);
                liesWettkampfdateien(einer.meet(), wkdateien::Staffel);
                schreibeDateiDerGroesse(gleichGross, QFileInfo(datei).size());
            },
            msgs);
        std::printf("  DSV 7 entry list of a club of %d swimmers: %d starts\n", u.schwimmer, starts);
    }

    if (gewollt(QStringLiteral("import"))) {
        std::unique_ptr<Grossmeet> leer;
        int meldungen = 0;
        aus[QStringLiteral("import")] = miss(
            e.runs,
            [&] {
                leer.reset();
                leer = std::make_unique<Grossmeet>(test::GrossmeetOptionen{.faktor = faktor, .nurWettkaempfe = true});
            },
            [&] { return (meldungen = importiereLenex(leer->meet(), lenex)) > 0; }, {}, [&] { liesXmlStrom(lenex); }, msgs);
        std::printf("  LENEX import created %d entries (generated %d)\n", meldungen, u.meldungen);
        verlange("LENEX import", "entries created", meldungen, u.meldungen);
    }

    if (gewollt(QStringLiteral("reimport"))) {
        // The same file a second time: every person, team and entry is in the meet already.
        std::unique_ptr<Grossmeet> voll;
        int meldungen = 0;
        aus[QStringLiteral("reimport")] = miss(
            e.runs,
            [&] {
                voll.reset();
                voll = std::make_unique<Grossmeet>(test::GrossmeetOptionen{.faktor = faktor, .nurWettkaempfe = true});
                importiereLenex(voll->meet(), lenex);
            },
            [&] { return (meldungen = importiereLenex(voll->meet(), lenex)) > 0; }, {}, [&] { liesXmlStrom(lenex); }, msgs);
        std::printf("  second LENEX import: %d entries in the meet (generated %d)\n", meldungen, u.meldungen);
    }
    return aus;
}

double exponent(const std::vector<double>& f, const std::vector<double>& t) {
    const size_t n = f.size();
    if (n < 2) return std::nan("");
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x = std::log(f[i]), y = std::log(std::max(t[i], 1e-6));
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double d = double(n) * sxx - sx * sx;
    return d == 0 ? std::nan("") : (double(n) * sxy - sx * sy) / d;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Einstellungen e;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        const QString wert = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == u"--runs") e.runs = std::max(1, wert.toInt()), ++i;
        else if (a == u"--main") e.main = wert.toDouble(), ++i;
        else if (a == u"--only") e.only = wert.split(u','), ++i;
        else if (a == u"--messages") e.messages = true;
        else if (a == u"--factors") {
            e.factors.clear();
            for (const QString& f : wert.split(u',')) e.factors.push_back(f.toDouble());
            ++i;
        } else {
            std::fprintf(stderr, "usage: wellar_bench [--runs N] [--factors 0.5,1,2] [--main 1] [--only %s] [--messages]\n",
                         qPrintable(kOperationen.join(u',')));
            return 2;
        }
    }
    if (std::find(e.factors.begin(), e.factors.end(), e.main) == e.factors.end()) e.factors.push_back(e.main);
    std::sort(e.factors.begin(), e.factors.end());

    // Questions get their default answers and nothing is shown.
    test::ScriptedMessages msgs;
    std::map<double, std::map<QString, Messung>> alle;
    try {
        for (double f : e.factors) alle[f] = messeFaktor(e, f, msgs);
    } catch (const std::exception& x) {
        std::fprintf(stderr, "error: %s\n", x.what());
        return 1;
    }

    std::printf("\n%d cores, %d runs per operation; figures at size factor %.2f, exponent over factors", QThread::idealThreadCount(),
                e.runs, e.main);
    for (double f : e.factors) std::printf(" %.2f", f);
    std::printf("\n\n%-27s %10s %10s %7s %9s %9s %8s  %s\n", "operation", "median ms", "floor ms", "ratio", "exponent", "peak MB", "opens",
                "most opened");
    bool ok = true;
    for (const QString& op : kOperationen) {
        if (!alle[e.main].count(op)) continue;
        const Messung& m = alle[e.main][op];
        std::vector<double> fs, ts;
        for (double f : e.factors) {
            fs.push_back(f);
            ts.push_back(alle[f][op].median);
        }
        const QString meiste = m.meisteOeffnungen > 0 ? QStringLiteral("%1 (%2)").arg(m.meistGeoeffnet).arg(m.meisteOeffnungen) : QString();
        std::printf("%-27s %10.1f %10.1f %7.2f %9.2f %9.1f %8lld  %s%s\n", kNamen.at(op), m.median, m.boden,
                    m.boden > 0 ? m.median / m.boden : 0.0, exponent(fs, ts), m.spitze, m.oeffnungen, qPrintable(meiste),
                    m.ok ? "" : "  FAILED");
        ok = ok && m.ok;
        if (e.messages && !m.texte.isEmpty()) {
            std::printf("    %d messages in the last run, %d different texts:\n", m.meldungen, int(m.texte.size()));
            for (const QString& t : m.texte.mid(0, 5)) std::printf("      %s\n", qPrintable(QString(t).replace(u'\n', u' ')));
        }
    }
    return ok ? 0 : 1;
}
