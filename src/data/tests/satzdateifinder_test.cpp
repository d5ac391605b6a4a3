// The table of the meet's record files (meetverweise.h) names every record file a meet
// holds. The files are found here without the table: in the sources, at every place
// that opens a record file of the meet (a RecordFile or RawRecordFile over a path of the
// meet folder, the meet's file<R>() and eventFile<R>()), with the name the place opens
// it by, followed through the constants, variables and functions that make the name.
// Each such file must have its row: a file without one is read unchecked (a record of
// bytes FF read as data) and never named by the opening's damage report. A place whose
// name comes from a variable the finder cannot follow (the table itself, a parameter, a
// member) is counted, not judged; SATZDATEIEN_STELLEN=1 lists every place with its names.
#include "meetverweise.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace wellar {
namespace {

const QString kQuelle = QStringLiteral(WELLAR_SOURCE_DIR);

// The text without comments; string and character literals kept whole (a quote in a
// character literal, u'"', starts no string).
QString ohneKommentare(const QString& t) {
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == u'/' && i + 1 < t.size() && t.at(i + 1) == u'/') {
            while (i < t.size() && t.at(i) != u'\n') ++i;
            if (i < t.size()) out += u'\n';
            continue;
        }
        if (c == u'/' && i + 1 < t.size() && t.at(i + 1) == u'*') {
            for (i += 2; i + 1 < t.size() && !(t.at(i) == u'*' && t.at(i + 1) == u'/'); ++i)
                if (t.at(i) == u'\n') out += u'\n';
            ++i;
            continue;
        }
        // A raw string literal: R"x( ... )x".
        if (c == u'R' && i + 1 < t.size() && t.at(i + 1) == u'"' && (i == 0 || !t.at(i - 1).isLetterOrNumber())) {
            const qsizetype auf = t.indexOf(u'(', i + 2);
            const QString ende = u')' + t.mid(i + 2, auf - i - 2) + u'"';
            const qsizetype zu = t.indexOf(ende, auf);
            if (auf < 0 || zu < 0) break;
            out += t.mid(i, zu + ende.size() - i);
            i = zu + ende.size() - 1;
            continue;
        }
        // A quote opens a literal unless it separates digits (1'000).
        qsizetype w = i;
        while (w > 0 && (t.at(w - 1).isLetterOrNumber() || t.at(w - 1) == u'_')) --w;
        const QString vorsatz = t.mid(w, i - w);
        const bool zeichen = c == u'\'' && (vorsatz.isEmpty() || vorsatz == u"u" || vorsatz == u"U" || vorsatz == u"L" || vorsatz == u"u8");
        if (c == u'"' || zeichen) {
            qsizetype j = i + 1;
            while (j < t.size() && t.at(j) != c) j += t.at(j) == u'\\' ? 2 : 1;
            out += t.mid(i, j - i + 1);
            i = j;
            continue;
        }
        out += c;
    }
    return out;
}

// The index of the bracket closing the one at `auf`, -1 when none.
qsizetype schliessende(const QString& s, qsizetype auf) {
    const QChar a = s.at(auf), z = a == u'(' ? u')' : a == u'{' ? u'}' : a == u'[' ? u']' : u'>';
    int tiefe = 0;
    for (qsizetype i = auf; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'"') {
            for (++i; i < s.size() && s.at(i) != u'"'; i += s.at(i) == u'\\' ? 2 : 1) {}
            continue;
        }
        if (c == a) ++tiefe;
        else if (c == z && --tiefe == 0) return i;
    }
    return -1;
}

// The parts of `s` split at `trenner` outside brackets and literals.
QStringList teile(const QString& s, QChar trenner) {
    QStringList out;
    QString cur;
    int tiefe = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'"') {
            const qsizetype j = [&] {
                qsizetype k = i + 1;
                while (k < s.size() && s.at(k) != u'"') k += s.at(k) == u'\\' ? 2 : 1;
                return k;
            }();
            cur += s.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c == u'(' || c == u'[' || c == u'{') ++tiefe;
        if (c == u')' || c == u']' || c == u'}') --tiefe;
        if (c == trenner && tiefe == 0 && !(c == u':' && ((i + 1 < s.size() && s.at(i + 1) == u':') || (i > 0 && s.at(i - 1) == u':')))) {
            out << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur.trimmed();
    return out;
}

struct Quelle {
    QString pfad;  // relative to src/
    QString code;
};

// A definition of a name (a constant, a variable) or a function's returns.
struct Definition {
    const Quelle* quelle;
    qsizetype stelle;
    QString ausdruck;
};
struct Funktion {
    const Quelle* quelle;
    QStringList parameter;
    QStringList rueckgaben;
};

// What the way from a place to its names went through: the meet's path of a name, or a
// folder of the data, the program, an archive or a work copy.
struct Spur {
    bool meet = false;
    bool andere = false;
};

// A folder of the data, program or archive folder.
bool andererOrdner(const QString& ausdruck) {
    static const QRegularExpression andere(QStringLiteral("dataFolder|datenOrdner|datenPfad|programmOrdner|archiv|veranFolder"),
                                           QRegularExpression::CaseInsensitiveOption);
    return andere.match(ausdruck).hasMatch();
}

class Finder {
public:
    explicit Finder(const std::vector<Quelle>& q) : quellen_(q) {
        static const QRegularExpression konstante(
            QStringLiteral(R"((?:\bQString|\bauto)\s+(?:const\s+)?(\w+)\s*(?:=\s*([^;]+);|\{([^;{}]*)\}\s*;))"));
        static const QRegularExpression funktion(QStringLiteral(R"(\bQString\s+(?:\w+::)*(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?\{)"));
        for (const Quelle& s : quellen_) {
            for (auto it = konstante.globalMatch(s.code); it.hasNext();) {
                const auto m = it.next();
                const QString a = m.captured(2).isNull() ? m.captured(3) : m.captured(2);
                namen_[m.captured(1)].push_back({&s, m.capturedStart(0), a.trimmed()});
            }
            for (auto it = funktion.globalMatch(s.code); it.hasNext();) {
                const auto m = it.next();
                const qsizetype auf = m.capturedEnd(0) - 1, zu = schliessende(s.code, auf);
                if (zu < 0) continue;
                Funktion f{&s, {}, {}};
                for (const QString& p : teile(m.captured(2), u',')) {
                    static const QRegularExpression name(QStringLiteral(R"((\w+)\s*(?:=.*)?$)"));
                    if (const auto n = name.match(p); n.hasMatch()) f.parameter << n.captured(1);
                }
                static const QRegularExpression rueckgabe(QStringLiteral(R"(\breturn\s+([^;]+);)"));
                for (auto r = rueckgabe.globalMatch(s.code.mid(auf, zu - auf)); r.hasNext();) f.rueckgaben << r.next().captured(1).trimmed();
                funktionen_[m.captured(1)].push_back(f);
            }
        }
    }

    // The names `ausdruck` (at `stelle` of `quelle`) can make: a file name, or a kind
    // word followed by '#' where a number follows it; none when it cannot be told.
    std::optional<std::set<QString>> namen(const QString& ausdruck, const Quelle& quelle, qsizetype stelle, Spur& spur,
                                           const std::map<QString, QString>& gebunden = {}, int tiefe = 0) const {
        QString e = ausdruck.trimmed();
        if (tiefe > 8 || e.isEmpty()) return std::nullopt;
        while (e.startsWith(u'(') && schliessende(e, 0) == e.size() - 1) e = e.mid(1, e.size() - 2).trimmed();
        static const QRegularExpression literal(
            QStringLiteral(R"re(^(?:QStringLiteral|QLatin1String|QString|QString::fromLatin1|QString::fromUtf8)?\(?"([^"]*)"\)?$)re"));
        if (const auto m = literal.match(e); m.hasMatch()) return std::set<QString>{m.captured(1)};
        const auto weiter = [&](const QString& a) { return namen(a, quelle, stelle, spur, gebunden, tiefe + 1); };
        // c ? a : b
        if (const QStringList frage = teile(e, u'?'); frage.size() == 2) {
            const QStringList zweige = teile(frage[1], u':');
            if (zweige.size() != 2) return std::nullopt;
            auto a = weiter(zweige[0]), b = weiter(zweige[1]);
            if (!a || !b) return std::nullopt;
            a->insert(b->begin(), b->end());
            return a;
        }
        // a + b: a number appended makes a kind word.
        if (const QStringList summe = teile(e, u'+'); summe.size() > 1) {
            std::set<QString> out{QString()};
            for (const QString& s : summe) {
                static const QRegularExpression nummer(QStringLiteral(R"(^(?:dreistellig|QString::number|ZeroPad)\()"));
                if (nummer.match(s).hasMatch()) {
                    std::set<QString> n;
                    for (const QString& o : out) n.insert(o + u'#');
                    out = n;
                    continue;
                }
                const auto r = weiter(s);
                if (!r) return std::nullopt;
                std::set<QString> n;
                for (const QString& o : out)
                    for (const QString& x : *r) n.insert(o + x);
                out = n;
            }
            return out;
        }
        static const QRegularExpression aufruf(QStringLiteral(R"(^([\w:]+(?:\(\))?(?:\.|->))*([\w:]+)\s*\((.*)\)$)"),
                                               QRegularExpression::DotMatchesEverythingOption);
        if (const auto m = aufruf.match(e); m.hasMatch()) {
            const QString f = m.captured(2).section(QStringLiteral("::"), -1);
            const QStringList args = teile(m.captured(3), u',');
            if (f == u"eventFileName") {
                const auto r = weiter(args.value(0));
                if (!r) return std::nullopt;
                std::set<QString> n;
                for (const QString& x : *r) n.insert(x + u'#');
                return n;
            }
            // The meet's path of a name, a name joined to a folder.
            if (f == u"path" || f == u"diskPath") {
                spur.meet = true;
                return weiter(args.value(0));
            }
            if (f == u"resolvePath") return weiter(args.value(0));
            if (f == u"joinPath" && args.size() == 2) {
                static const QRegularExpression meetOrdner(QStringLiteral("meet|ordner"), QRegularExpression::CaseInsensitiveOption);
                if (andererOrdner(args[0])) spur.andere = true;
                else if (meetOrdner.match(args[0]).hasMatch()) spur.meet = true;
                return weiter(args[1]);
            }
            const auto it = funktionen_.find(f);
            if (it == funktionen_.end() || it->second.size() != 1) return std::nullopt;
            const Funktion& fn = it->second.front();
            std::map<QString, QString> bindung;
            for (qsizetype i = 0; i < fn.parameter.size() && i < args.size(); ++i) bindung[fn.parameter[i]] = args[i];
            std::set<QString> out;
            for (const QString& r : fn.rueckgaben) {
                // Parameters stand for the caller's arguments, read where the call is.
                const auto x = namenMitBindung(r, *fn.quelle, bindung, quelle, stelle, spur, gebunden, tiefe + 1);
                if (!x) return std::nullopt;
                out.insert(x->begin(), x->end());
            }
            return out;
        }
        static const QRegularExpression bezeichner(QStringLiteral(R"(^[\w:]+$)"));
        if (!bezeichner.match(e).hasMatch()) return std::nullopt;
        const QString n = e.section(QStringLiteral("::"), -1);
        if (const auto g = gebunden.find(n); g != gebunden.end()) return weiter(g->second);
        const auto it = namen_.find(n);
        if (it == namen_.end()) return std::nullopt;
        // The last definition before the place in its own file, else the one definition.
        const Definition* d = nullptr;
        for (const Definition& x : it->second)
            if (x.quelle == &quelle && x.stelle < stelle) d = &x;
        if (!d) {
            std::set<QString> ausdruecke;
            for (const Definition& x : it->second) ausdruecke.insert(x.ausdruck);
            if (ausdruecke.size() != 1) return std::nullopt;
            d = &it->second.front();
        }
        return namen(d->ausdruck, *d->quelle, d->stelle, spur, {}, tiefe + 1);
    }

private:
    std::optional<std::set<QString>> namenMitBindung(const QString& ausdruck, const Quelle& fnQuelle, const std::map<QString, QString>& bindung,
                                                     const Quelle& aufrufer, qsizetype stelle, Spur& spur,
                                                     const std::map<QString, QString>& gebunden, int tiefe) const {
        // A parameter's argument is read at the call; anything else in the function.
        bool nutztParameter = false;
        for (const auto& [p, _] : bindung)
            nutztParameter = nutztParameter || QRegularExpression(QStringLiteral("\\b") + p + QStringLiteral("\\b")).match(ausdruck).hasMatch();
        if (!nutztParameter) return namen(ausdruck, fnQuelle, fnQuelle.code.size(), spur, {}, tiefe);
        std::map<QString, QString> b = gebunden;
        for (const auto& [p, a] : bindung) b[p] = a;
        return namen(ausdruck, aufrufer, stelle, spur, b, tiefe);
    }

    const std::vector<Quelle>& quellen_;
    std::map<QString, std::vector<Definition>> namen_;
    std::map<QString, std::vector<Funktion>> funktionen_;
};

std::vector<Quelle> quellen() {
    std::vector<Quelle> q;
    QDirIterator it(kQuelle + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (pfad.contains(QStringLiteral("/tests/"))) continue;
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) continue;
        q.push_back({pfad.mid(kQuelle.size() + 5), ohneKommentare(QString::fromUtf8(f.readAll()))});
    }
    return q;
}

// A place that opens a record file, with the expression of its path or name.
struct Stelle {
    const Quelle* quelle;
    qsizetype pos;
    QString ausdruck;
    bool imMeet;  // a name relative to the meet folder (file<R>, eventFile<R>)
    int zeile() const { return int(quelle->code.left(pos).count(u'\n')) + 1; }
};

std::vector<Stelle> stellen(const std::vector<Quelle>& q) {
    static const QRegularExpression oeffnen(
        QStringLiteral(R"((?:(?:\.|->|\breturn\s)\s*(file|eventFile)\s*<)|(?:\b(RecordFile)\s*<)|(?:\b(RawRecordFile)\b))"));
    std::vector<Stelle> out;
    for (const Quelle& s : q) {
        for (auto it = oeffnen.globalMatch(s.code); it.hasNext();) {
            const auto m = it.next();
            qsizetype i = m.capturedEnd(0);
            if (!m.captured(3).isEmpty()) {
                // RawRecordFile [name](path, size)
            } else {
                const qsizetype zu = schliessende(s.code, i - 1);
                if (zu < 0) continue;
                i = zu + 1;
            }
            while (i < s.code.size() && s.code.at(i).isSpace()) ++i;
            if (m.captured(1).isEmpty()) {
                // A variable's name between the type and its arguments.
                static const QRegularExpression name(QStringLiteral(R"(^\w+\s*)"));
                if (const auto n = name.match(s.code.mid(i, 80)); n.hasMatch()) i += n.capturedLength(0);
            }
            if (i >= s.code.size() || (s.code.at(i) != u'(' && s.code.at(i) != u'{')) continue;
            const qsizetype zu = schliessende(s.code, i);
            if (zu < 0) continue;
            const QStringList args = teile(s.code.mid(i + 1, zu - i - 1), u',');
            const QString a = args.value(0);
            // Declarations and definitions take parameters, not paths.
            static const QRegularExpression deklaration(QStringLiteral(R"(^(?:const\s+)?(?:QString|Meet|ProgramContext|RawRecordFile)\b)"));
            if (a.isEmpty() || deklaration.match(a).hasMatch()) continue;
            // The lock of a file (a text file's too) opens no record file.
            const qsizetype anweisung = std::max({s.code.lastIndexOf(u';', m.capturedStart(0)), s.code.lastIndexOf(u'{', m.capturedStart(0)),
                                                  s.code.lastIndexOf(u'}', m.capturedStart(0))});
            if (s.code.mid(anweisung + 1, m.capturedStart(0) - anweisung - 1).contains(QStringLiteral("Satzsperre"))) continue;
            if (m.captured(1) == u"eventFile") out.push_back({&s, m.capturedStart(0), QStringLiteral("eventFileName(") + a + QStringLiteral(", n)"), true});
            else out.push_back({&s, m.capturedStart(0), a, !m.captured(1).isEmpty()});
        }
    }
    return out;
}

TEST(Satzdateien, EveryRecordFileTheCodeOpensInAMeetHasItsRowInTheTable) {
    const std::vector<Quelle> q = quellen();
    ASSERT_GT(q.size(), 500u) << kQuelle.toStdString();
    const Finder finder(q);
    std::map<QString, QString> gefunden;  // the name in lower case -> as first found
    int gelesen = 0, offen = 0;
    std::map<QString, QStringList> fehlend;  // a file the table lacks -> the places that open it
    for (const Stelle& s : stellen(q)) {
        Spur spur;
        spur.meet = s.imMeet;
        const auto namen = finder.namen(s.ausdruck, *s.quelle, s.pos, spur);
        if (spur.andere) continue;
        if (qEnvironmentVariableIsSet("SATZDATEIEN_STELLEN"))
            std::printf("%s:%d %s -> %s\n", qPrintable(s.quelle->pfad), s.zeile(), qPrintable(s.ausdruck),
                        namen ? qPrintable(QStringList(namen->begin(), namen->end()).join(u',')) : "?");
        if (!namen) {
            // A path from a variable or the table itself, a parameter, a member.
            ++offen;
            continue;
        }
        // A name joined to a folder that is none of the meet's counts where the table knows it.
        if (!spur.meet && !std::all_of(namen->begin(), namen->end(), [](const QString& n) {
                return meetSatzdatei(QString(n).remove(u'#')) != nullptr;
            }))
            continue;
        ++gelesen;
        const QString ort = s.quelle->pfad + u':' + QString::number(s.zeile());
        for (const QString& n : *namen) {
            // Files of sub-folders (TEMP, work copies) are no files of the meet's table.
            if (n.contains(u'/') || n.contains(u'\\') || n.isEmpty()) continue;
            const bool nummer = n.endsWith(u'#');
            const QString name = nummer ? n.chopped(1) : n;
            if (!gefunden.count(name.toLower())) gefunden[name.toLower()] = name;
            const Satzdatei* art = meetSatzdatei(name);
            if (!art || art->artwort() != nummer) fehlend[nummer ? name + QStringLiteral("NNN") : name] << ort;
        }
    }
    QStringList namen;
    for (const auto& [_, name] : gefunden) namen << name;
    std::printf("%zu Satzdateien der Veranstaltung an %d Stellen gefunden, %d Stellen ohne festen Namen:\n%s\n", gefunden.size(),
                gelesen, offen, qPrintable(namen.join(QStringLiteral(", "))));
    QStringList ohneZeile;
    for (const auto& [name, orte] : fehlend) ohneZeile << name + QStringLiteral(" (") + orte.join(QStringLiteral(", ")) + u')';
    EXPECT_TRUE(fehlend.empty()) << "Satzdateien ohne Zeile in meetSatzdateien:\n" << ohneZeile.join(u'\n').toStdString();
    // The files of the meet opening and the outputs read at least.
    EXPECT_GE(gefunden.size(), 40u);
}

} // namespace
} // namespace wellar
