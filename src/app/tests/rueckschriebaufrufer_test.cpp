// Every writer above src/data, found in the sources: the write primitives are the
// functions of src/data's headers that reach a write of a record file (found through the
// bodies of src/data, from the functions that write the file's bytes), their callers every
// call in the sources above src/data. Each call is sorted from the code: over a copy read
// earlier (the write-back door, whose parameter `gelesen` takes the copy), in the step
// that reads the record under its lock (the primitive takes the lock itself), or with a
// right that only a whole-file rebuild, a new meet or a work copy hands out. A door's copy
// must not be read by its caller just before the write: that is a write over what was
// never shown, which the door cannot tell from another station's change.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

const QString kQuelle = QStringLiteral(WELLAR_SOURCE_DIR);

QString dateiText(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// The code without comments and the contents of string and character literals (their
// lines kept), so a name in a comment or a text is no call. Read as the compiler reads
// it: a literal's prefix (u8, u, U, L, R) belongs to it, a raw string ends only at its
// own delimiter, an escaped quote ends nothing, and a quote between digits (1'000) is a
// digit separator. With `texte`, a literal keeps its letters, digits, '.', '-' and '_'
// (a file name), every other character of it an '_', so no bracket, quote or comma in
// a text is read as code.
QString nurCode(const QString& text, bool texte = false) {
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    const auto an = [&](qsizetype i) { return i < n ? text.at(i) : QChar(); };
    const auto wortzeichen = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    // The newlines of text[von, bis): a comment's lines stay lines.
    const auto zeilen = [&](qsizetype von, qsizetype bis) {
        for (qsizetype k = von; k < bis && k < n; ++k)
            if (text.at(k) == u'\n') out += u'\n';
    };
    // A literal's contents text[von, bis): its lines, and with `texte` its name characters.
    const auto inhalt = [&](qsizetype von, qsizetype bis) {
        if (!texte) return zeilen(von, bis);
        for (qsizetype k = von; k < bis && k < n; ++k) {
            const QChar z = text.at(k);
            out += z == u'\n' || z.isLetterOrNumber() || z == u'.' || z == u'-' || z == u'_' ? z : QChar(u'_');
        }
    };
    static const QStringList praefixe{QStringLiteral("u8"), QStringLiteral("u"), QStringLiteral("U"), QStringLiteral("L")};
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'/' && an(i + 1) == u'/') {
            const qsizetype von = i;
            // A backslash at the line's end continues the comment.
            while (i < n && !(text.at(i) == u'\n' && text.at(i - 1) != u'\\')) ++i;
            zeilen(von, i);
            continue;
        }
        if (c == u'/' && an(i + 1) == u'*') {
            const qsizetype ende = text.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype bis = ende < 0 ? n : ende + 2;
            zeilen(i, bis);
            out += u' ';
            i = bis;
            continue;
        }
        // A number with its digit separators and exponent signs (1'000, 0x1'FF, 1.5e-3).
        if (c.isDigit() || (c == u'.' && an(i + 1).isDigit())) {
            const qsizetype von = i++;
            while (i < n) {
                const QChar d = text.at(i);
                if (wortzeichen(d) || d == u'.') ++i;
                else if (d == u'\'' && wortzeichen(an(i + 1))) i += 2;
                else if ((d == u'+' || d == u'-') && QStringLiteral("eEpP").contains(text.at(i - 1))) ++i;
                else break;
            }
            out += text.mid(von, i - von);
            continue;
        }
        // A name, or the prefix of the literal that follows it (u'"', u8"…", LR"(…)").
        if (wortzeichen(c)) {
            const qsizetype von = i;
            while (i < n && wortzeichen(text.at(i))) ++i;
            const QString wort = text.mid(von, i - von);
            out += wort;
            const bool roh = wort.endsWith(u'R') && (wort.size() == 1 || praefixe.contains(wort.chopped(1)));
            if (roh && an(i) == u'"') {
                // R"trenner( … )trenner": only its own end ends it.
                const qsizetype auf = text.indexOf(u'(', i + 1);
                const QString schluss = auf < 0 ? QString() : u')' + text.mid(i + 1, auf - i - 1) + u'"';
                const qsizetype ende = auf < 0 ? -1 : text.indexOf(schluss, auf + 1);
                const qsizetype bis = ende < 0 ? n : ende + schluss.size();
                out += u'"';
                if (auf < 0 || ende < 0) {
                    zeilen(i, bis);
                } else {
                    inhalt(auf + 1, ende);
                    zeilen(ende, bis);
                }
                out += u'"';
                i = bis;
                continue;
            }
            if (!praefixe.contains(wort) || (an(i) != u'"' && an(i) != u'\'')) continue;
        }
        if (i < n && (text.at(i) == u'"' || text.at(i) == u'\'')) {
            // A string or character literal; an escaped character ends nothing.
            const QChar q = text.at(i);
            const qsizetype von = ++i;
            while (i < n && text.at(i) != q && text.at(i) != u'\n') i += text.at(i) == u'\\' ? 2 : 1;
            i = std::min(i, n);
            out += q;
            inhalt(von, i);
            out += q;
            // The closing quote; an unclosed literal ends at its line.
            if (i < n && text.at(i) == q) ++i;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// The index of the bracket closing the one at `auf`, -1 when none.
qsizetype schliessende(const QString& s, qsizetype auf) {
    const QChar a = s.at(auf), z = a == u'(' ? u')' : a == u'{' ? u'}' : a == u'[' ? u']' : u'>';
    int tiefe = 0;
    for (qsizetype i = auf; i < s.size(); ++i) {
        if (s.at(i) == a) ++tiefe;
        else if (s.at(i) == z && --tiefe == 0) return i;
    }
    return -1;
}

struct Definition {
    QString name;
    QString parameter;
    QString rumpf;
    bool dateiKlasse = false;  // defined in recordfile.h or recordfile.cpp
};

// The function definitions of a source text: a name, its parameters and its body (a
// lambda, a control statement or a call is none).
std::vector<Definition> definitionen(const QString& code) {
    static const QRegularExpression name(QStringLiteral(R"(([~\w]+)\s*\()"));
    static const QStringList keine{QStringLiteral("if"),     QStringLiteral("for"),    QStringLiteral("while"),
                                   QStringLiteral("switch"), QStringLiteral("catch"),  QStringLiteral("return"),
                                   QStringLiteral("sizeof"), QStringLiteral("decltype"), QStringLiteral("static_assert")};
    std::vector<Definition> out;
    for (auto it = name.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        if (keine.contains(m.captured(1))) continue;
        const qsizetype auf = m.capturedEnd(0) - 1;
        if (m.capturedStart(1) > 0 && code.at(m.capturedStart(1) - 1) == u']') continue;
        const qsizetype zu = schliessende(code, auf);
        if (zu < 0) continue;
        // After the parameters: qualifiers, a trailing return type, a member initialiser
        // list, then the body.
        static const QRegularExpression nach(QStringLiteral(R"(^\s*(?:const|noexcept|override|final|mutable|\s)*(?:->\s*[\w:<>,\s*&]+?)?\s*(?::[^;{]*?)?\{)"));
        const auto n = nach.match(code.mid(zu + 1, 400));
        if (!n.hasMatch()) continue;
        const qsizetype rumpf = zu + 1 + n.capturedEnd(0) - 1;
        const qsizetype ende = schliessende(code, rumpf);
        if (ende < 0) continue;
        out.push_back({m.captured(1), code.mid(auf + 1, zu - auf - 1), code.mid(rumpf, ende - rumpf + 1)});
    }
    return out;
}

// The public functions of src/data's headers with their parameter lists.
std::map<QString, QStringList> oeffentlicheFunktionen() {
    std::map<QString, QStringList> out;
    static const QRegularExpression dekl(QStringLiteral(R"((?<![\w.>:])(~?\w+)\s*\(([^;{()]*(?:\([^()]*\)[^;{()]*)*)\)\s*(?:const\s*)?(?:override\s*)?[;{])"));
    for (const QFileInfo& f : QDir(kQuelle + QStringLiteral("/src/data")).entryInfoList({QStringLiteral("*.h")}, QDir::Files)) {
        const QString code = nurCode(dateiText(f.absoluteFilePath()));
        // A header only src/data compiles (the doors' own right) has nothing public.
        if (code.contains(QStringLiteral("WELLAR_MEETDATA_INTERN"))) continue;
        for (auto it = dekl.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            out[m.captured(1)] << m.captured(2);
        }
    }
    return out;
}

QStringList argumente(const QString& code, qsizetype auf);

struct Primitive {
    enum class Art { Tuer, GesperrterSchritt, MitRecht };
    Art art = Art::GesperrterSchritt;
    // A door's overloads: their least and most arguments and the one taking the copy as read.
    struct Form {
        int mindestens = 0, hoechstens = 0, gelesenAn = -1;
    };
    std::vector<Form> formen;
    bool methode = false;  // a method of the record file classes (called on a file)
    QRegularExpression muster;
    // The argument taking the copy as read, for a call with `n` arguments.
    int gelesenAn(int n) const {
        for (const Form& f : formen)
            if (f.gelesenAn >= 0 && n >= f.mindestens && n <= f.hoechstens) return f.gelesenAn;
        return -1;
    }
};

// The methods of the record file classes of recordfile.h.
QSet<QString> dateiMethoden() {
    QSet<QString> out;
    const QString code = nurCode(dateiText(kQuelle + QStringLiteral("/src/data/recordfile.h")));
    static const QRegularExpression klasse(QStringLiteral(R"(\bclass\s+(?:RawRecordFile|RecordFile)\b[^{;]*\{)"));
    for (auto it = klasse.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        const qsizetype ende = schliessende(code, m.capturedEnd(0) - 1);
        for (const Definition& d : definitionen(code.mid(m.capturedEnd(0), ende - m.capturedEnd(0)))) out.insert(d.name);
        static const QRegularExpression dekl(QStringLiteral(R"((\w+)\s*\([^;{]*\)\s*(?:const\s*)?;)"));
        for (auto d = dekl.globalMatch(code.mid(m.capturedEnd(0), ende - m.capturedEnd(0))); d.hasNext();) out.insert(d.next().captured(1));
    }
    return out;
}

// A call of `name` in `code`: a free function called as such; a method of the record
// file classes called on something (whether that is a record file is asked of the
// receiver, istDatei), or, inside src/data, on the file itself.
QRegularExpression aufrufMuster(const QString& name, bool methode, bool innen) {
    const QString n = QRegularExpression::escape(name);
    if (!methode) return QRegularExpression(QStringLiteral(R"((?<![\w.>])(?:\w+::)?%1\s*(?:<[\w:<>, ]*>)?\s*\()").arg(n));
    return QRegularExpression(innen ? QStringLiteral(R"((?<!\w)%1\s*\()").arg(n) : QStringLiteral(R"((?:\.|->)%1\s*\()").arg(n));
}

// Whether the receiver of a method call that ends at `vor` in `code` is a record file:
// a call that returns one (a meet's ...Datei(), file<>(), eventFile<>()) or a variable
// the file declares as one.
bool istDatei(const QString& code, qsizetype vor) {
    qsizetype i = vor;
    while (i > 0 && code.at(i - 1).isSpace()) --i;
    if (i > 0 && code.at(i - 1) == u')') {
        int tiefe = 0;
        qsizetype k = i - 1;
        for (; k >= 0; --k) {
            if (code.at(k) == u')') ++tiefe;
            else if (code.at(k) == u'(' && --tiefe == 0) break;
        }
        const QString davor = code.mid(std::max<qsizetype>(0, k - 60), std::min<qsizetype>(60, k));
        return davor.contains(QRegularExpression(QStringLiteral(R"((?:Datei|[Ff]ile)\s*(?:<[^<>()]*>)?\s*$)")));
    }
    qsizetype a = i;
    while (a > 0 && (code.at(a - 1).isLetterOrNumber() || code.at(a - 1) == u'_')) --a;
    const QString var = code.mid(a, i - a);
    if (var.isEmpty()) return false;
    const QRegularExpression dekl(QStringLiteral(R"((?:(?:Raw)?RecordFile\b[^;=(]*\b%1\b|\b%1\s*(?:=|\()[^;]*(?:Datei|[Ff]ile)\s*(?:<[^<>()]*>)?\s*\())").arg(var));
    return code.contains(dekl);
}

// The write primitives: every function of src/data's headers whose body (in a header or
// a source of src/data) reaches a write of a record file. Every such write takes a right
// (the compiler sees to that) or is written through the record lock's own descriptor: the
// functions that do are the start, and every function calling a writer is one too.
std::map<QString, Primitive> schreibPrimitive() {
    std::vector<Definition> alle;
    for (const QFileInfo& f : QDir(kQuelle + QStringLiteral("/src/data")).entryInfoList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files)) {
        const QString code = nurCode(dateiText(f.absoluteFilePath()));
        for (Definition& d : definitionen(code)) {
            d.dateiKlasse = f.baseName() == QStringLiteral("recordfile");
            alle.push_back(std::move(d));
        }
    }
    const QSet<QString> methoden = dateiMethoden();
    static const QRegularExpression recht(QStringLiteral(R"(\bconst\s+(?:Satz)?[Ss]chreibrecht\s*&)"));
    static const QRegularExpression ueberSperre(QStringLiteral(R"((?:schreibeGanz|::ftruncate|::pwrite|::write)\s*\(\s*sperre\.fd\(\))"));
    std::set<QString> schreiber;
    for (const Definition& d : alle)
        if (d.parameter.contains(recht) || d.rumpf.contains(ueberSperre)) schreiber.insert(d.name);
    for (bool weiter = true; weiter;) {
        weiter = false;
        QStringList frei, methode;
        for (const QString& s : schreiber) (methoden.contains(s) ? methode : frei) << QRegularExpression::escape(s);
        const QRegularExpression ruftFrei(
            QStringLiteral(R"((?<![\w.>])(?:\w+::)?(?:%1)\s*(?:<[\w:<>, ]*>)?\s*\()").arg(frei.isEmpty() ? QStringLiteral("$^") : frei.join(u'|')));
        const QRegularExpression ruftMethode(
            QStringLiteral(R"((\.|->)?(?<!\w)(?:%1)\s*\()").arg(methode.isEmpty() ? QStringLiteral("$^") : methode.join(u'|')));
        // A write the user is asked about first (a cut record mended after the read
        // names it) is the user's repair, not a write of the reader.
        static const QRegularExpression gefragt(QStringLiteral(R"(\bfrage\w*\s*\()"));
        const auto ruft = [&](const Definition& d) {
            for (auto it = ruftFrei.globalMatch(d.rumpf); it.hasNext();) {
                const auto m = it.next();
                const qsizetype von = d.rumpf.lastIndexOf(u'\n', m.capturedStart(0)) + 1;
                if (!d.rumpf.mid(von, m.capturedStart(0) - von).contains(gefragt)) return true;
            }
            // A method: called on a record file, or on the file itself inside its class.
            for (auto it = ruftMethode.globalMatch(d.rumpf); it.hasNext();) {
                const auto m = it.next();
                if (m.captured(1).isEmpty() ? d.dateiKlasse : istDatei(d.rumpf, m.capturedStart(0))) return true;
            }
            return false;
        };
        for (const Definition& d : alle) {
            if (schreiber.count(d.name) || !ruft(d)) continue;
            schreiber.insert(d.name);
            weiter = true;
        }
    }
    // Their public names, sorted by how they write.
    std::map<QString, Primitive> out;
    static const QRegularExpression gelesen(QStringLiteral(R"(\bgelesen\s*$)"));
    for (const auto& [name, listen] : oeffentlicheFunktionen()) {
        if (!schreiber.count(name)) continue;
        Primitive p;
        p.methode = methoden.contains(name);
        for (const QString& parameter : listen) {
            const QStringList teile = argumente(QLatin1Char('(') + parameter + QLatin1Char(')'), 0);
            Primitive::Form form{0, int(parameter.trimmed().isEmpty() ? 0 : teile.size()), -1};
            for (int i = 0; i < teile.size(); ++i) {
                if (!teile[i].contains(u'=')) form.mindestens = i + 1;
                if (QString(teile[i]).remove(QRegularExpression(QStringLiteral(R"(=.*$)"))).trimmed().contains(gelesen)) {
                    p.art = Primitive::Art::Tuer;
                    form.gelesenAn = i;
                }
            }
            p.formen.push_back(form);
            if (p.art != Primitive::Art::Tuer && parameter.contains(recht)) p.art = Primitive::Art::MitRecht;
        }
        p.muster = aufrufMuster(name, p.methode, false);
        out[name] = p;
    }
    return out;
}

// The read primitives of src/data: RecordFile's reads and the free readers of its headers.
QStringList lesePrimitive() {
    QStringList out;
    for (const auto& [name, _] : oeffentlicheFunktionen())
        if (name.startsWith(QStringLiteral("read")) || name.startsWith(QStringLiteral("lies")) || name == QStringLiteral("satzNachgelesen"))
            out << name;
    return out;
}

// The line at which the function that holds line `bis` begins: the last line before it
// that starts a definition at the line's start or one indent in (a method of a class).
qsizetype funktionsAnfang(const QStringList& zeilen, qsizetype bis) {
    static const QRegularExpression kopf(
        QStringLiteral(R"(^(?: {4})?(?=[A-Za-z_~])(?!namespace|using|template|struct|class|enum|static_assert|return|else|if|for|while|switch|case|throw|delete|new)[^(=;]*?\b[~\w]+\s*\([^;]*$)"));
    for (qsizetype i = bis; i >= 0; --i) {
        if (!kopf.match(zeilen[i]).hasMatch()) continue;
        const QString rest = zeilen.mid(i, 6).join(u' ');
        const qsizetype auf = rest.indexOf(u'{'), ende = rest.indexOf(u';');
        if (auf >= 0 && (ende < 0 || auf < ende)) return i;
    }
    return 0;
}

// The arguments of the call whose '(' stands at `auf`.
QStringList argumente(const QString& code, qsizetype auf) {
    QStringList out;
    const qsizetype zu = schliessende(code, auf);
    if (zu < 0) return out;
    int tiefe = 0;
    qsizetype von = auf + 1;
    for (qsizetype i = auf + 1; i < zu; ++i) {
        const QChar c = code.at(i);
        if (c == u'(' || c == u'{' || c == u'[') ++tiefe;
        else if (c == u')' || c == u'}' || c == u']') --tiefe;
        else if (c == u',' && tiefe == 0) {
            out << code.mid(von, i - von).trimmed();
            von = i + 1;
        }
    }
    out << code.mid(von, zu - von).trimmed();
    return out;
}

// The variable an expression starts from: `alle[i]` -> alle, `*e.gelesen2` -> e,
// `IndexSatz(x)` and `recordBytes(x)` -> x; none for a value made on the spot (`Satz{}`).
QString wurzel(const QString& ausdruck) {
    static const QRegularExpression ident(QStringLiteral(R"(^[A-Za-z_]\w*)"));
    static const QRegularExpression huelle(QStringLiteral(R"(^(?:[\w:]+(?:<[^<>]*>)?)\s*\((.*)\)$)"));
    static const QRegularExpression geschweift(QStringLiteral(R"(^[\w:]+(?:<[^<>]*>)?\s*\{)"));
    QString a = ausdruck.trimmed();
    for (int runde = 0; runde < 4; ++runde) {
        a.remove(QRegularExpression(QStringLiteral(R"(^[\s*&]+)")));
        if (a.startsWith(u'(') && schliessende(a, 0) == a.size() - 1) a = a.mid(1, a.size() - 2).trimmed();
        if (a.contains(geschweift)) return QString();
        const auto m = huelle.match(a);
        if (!m.hasMatch()) break;
        a = m.captured(1).trimmed();
        if (a.isEmpty()) return QString();
    }
    const auto m = ident.match(a);
    return m.hasMatch() ? m.captured(0) : QString();
}

struct Urteil {
    bool frisch = false;
    QString grund;
};

// The change of brace depth from the start of line `von` to the start of line `bis`, and
// its lowest point on the way (a scope of line `von` that closed before `bis`).
std::pair<int, int> tiefe(const QStringList& zeilen, qsizetype von, qsizetype bis) {
    int t = 0, tiefste = 0;
    for (qsizetype i = von; i < bis; ++i)
        for (QChar c : zeilen[i]) {
            if (c == u'{') ++t;
            else if (c == u'}') tiefste = std::min(tiefste, --t);
        }
    return {t, tiefste};
}

// Whether the copy `ausdruck`, handed to a door at line `zeile` of the function that
// begins at `anfang`, was read fresh just before: assigned from a read in that function,
// in a scope that holds the write, outside the record lock, and with neither a loop nor a
// closure (run later, after questions) begun between the read and the write. A run reads
// once before its loop; a dialog keeps what it showed; a caller holding the record lock
// from the read to the write writes in the step that read.
Urteil frischGelesen(const QStringList& zeilen, qsizetype anfang, qsizetype zeile, const QString& ausdruck,
                     const QRegularExpression& lesen, int stufe = 0) {
    const QString w = wurzel(ausdruck);
    if (w.isEmpty() || w.endsWith(u'_') || stufe > 3) return {};
    const QRegularExpression zuweisung(QStringLiteral(R"((?<![\w.>:])%1\s*(?:=(?!=)|\{|\((?!\)))(.*)$)").arg(QRegularExpression::escape(w)));
    static const QRegularExpression aufschub(QStringLiteral(R"(^\s*(?:\}\s*)?(?:for|while|do)\b|\[[\w&=, ]*\]\s*(?:\([^()]*\))?\s*(?:mutable\s*)?\{)"));
    static const QRegularExpression sperre(QStringLiteral(R"(\bSatzsperre\s+\w+\s*[({]|\bunterSatzsperre(?:Satz)?\s*\()"));
    static const QRegularExpression frage(QStringLiteral(R"(\b\w*[Ff]rage\w*\b|\bZeigeMeldung\s*\(|\bexec\s*\()"));
    for (qsizetype i = zeile; i >= anfang; --i) {
        const QString z = zeilen[i];
        const auto m = zuweisung.match(z);
        if (!m.hasMatch()) continue;
        if (i == zeile) {
            // On the call's own line only a declaration before the call counts.
            const qsizetype bei = z.indexOf(ausdruck);
            if (bei < 0 || m.capturedStart(0) >= bei) continue;
        }
        // A scope that closed before the write (another branch) is not the copy's.
        auto [bis, tiefste] = tiefe(zeilen, i + 1, zeile);
        // A branch closed on the call's own line before the call (`} else if (...)`).
        for (QChar c : zeilen[zeile].trimmed()) {
            if (c != u'}') break;
            tiefste = std::min(tiefste, --bis);
        }
        if (tiefste < 0 || bis < 0) continue;
        // The right-hand side up to the statement's end, or the next declarator.
        QString rechts = m.captured(1);
        for (qsizetype k = i + 1; k <= zeile && !rechts.contains(u';'); ++k) rechts += zeilen[k];
        int klammer = 0;
        for (qsizetype k = 0; k < rechts.size(); ++k) {
            const QChar c = rechts.at(k);
            if (c == u'(' || c == u'{' || c == u'[' || c == u'<') ++klammer;
            else if (c == u')' || c == u'}' || c == u']' || c == u'>') --klammer;
            else if ((c == u',' && klammer == 0) || c == u';') {
                rechts.truncate(k);
                break;
            }
        }
        // A loop or a closure begun, or a question put, between the read and the write:
        // a run's read before its loop, or the copy shown with the question.
        for (qsizetype k = i + 1; k <= zeile; ++k)
            if (aufschub.match(zeilen[k]).hasMatch() || (k < zeile && zeilen[k].contains(frage))) return {};
        if (rechts.contains(lesen)) {
            // The record lock taken before the read and held to the write: one step.
            for (qsizetype k = i; k >= anfang; --k) {
                if (!zeilen[k].contains(sperre)) continue;
                const auto [b, t] = tiefe(zeilen, k + 1, zeile);
                if (t >= 0 && b >= 0) return {};
            }
            return {true, QStringLiteral("`%1` read in line %2, written in line %3").arg(w).arg(i + 1).arg(zeile + 1)};
        }
        // A copy of another variable: where that one came from decides.
        const QString weiter = wurzel(rechts);
        if (weiter.isEmpty() || weiter == w) return {};
        return frischGelesen(zeilen, anfang, i, weiter, lesen, stufe + 1);
    }
    return {};  // a parameter, a member or a variable of an enclosing scope: read elsewhere
}

// A call of one of the read primitives.
QRegularExpression leseMuster(const QStringList& leser) {
    QStringList n;
    for (const QString& l : leser) n << QRegularExpression::escape(l);
    return QRegularExpression(QStringLiteral(R"(\b(?:%1)\s*(?:<[\w:]*>)?\s*\()").arg(n.join(u'|')));
}

struct Aufruf {
    QString datei;
    int zeile;
    QString primitive;
    Primitive art;
    Urteil urteil;
};

// Every call of a write primitive in `text` (a source file above src/data).
std::vector<Aufruf> aufrufeIn(const QString& datei, const QString& text, const std::map<QString, Primitive>& primitive,
                              const QRegularExpression& leser) {
    std::vector<Aufruf> out;
    const QString code = nurCode(text);
    const QStringList zeilen = code.split(u'\n');
    std::vector<qsizetype> zeilenAnfang{0};
    for (qsizetype i = 0; i < code.size(); ++i)
        if (code.at(i) == u'\n') zeilenAnfang.push_back(i + 1);
    static const QRegularExpression deklaration(
        QStringLiteral(R"((?:\b(?:void|bool|int|qint64|auto|Rueckschrieb|QStringList|inline)|[&*])\s+(?:\w+::)?$)"));
    for (const auto& [name, p] : primitive) {
        if (!code.contains(name)) continue;
        for (auto it = p.muster.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            const qsizetype beiName = m.capturedEnd(0) - 1 - (m.captured(0).size() - m.captured(0).indexOf(name));
            if (p.methode && !istDatei(code, m.capturedStart(0))) continue;
            // A declaration or definition of the name is no call.
            if (code.mid(std::max<qsizetype>(0, beiName - 40), std::min<qsizetype>(40, beiName)).contains(deklaration)) continue;
            const qsizetype zeile =
                qsizetype(std::upper_bound(zeilenAnfang.begin(), zeilenAnfang.end(), beiName) - zeilenAnfang.begin()) - 1;
            Aufruf a{datei, int(zeile) + 1, name, p, {}};
            if (p.art == Primitive::Art::Tuer) {
                const QStringList args = argumente(code, m.capturedEnd(0) - 1);
                const int an = p.gelesenAn(int(args.size()));
                if (an >= 0 && an < args.size())
                    a.urteil = frischGelesen(zeilen, funktionsAnfang(zeilen, zeile), zeile, args[an], leser);
            }
            out.push_back(a);
        }
    }
    return out;
}

// ------------------------------------------------------------------ files written raw

// A file written without the record layer: a QFile or QSaveFile opened for writing, a
// std::ofstream or std::fstream, the target of QFile::copy or QFile::rename, or a helper
// that writes the file its argument names (writeFileAtomically). `pfad` is the
// expression naming the file.
struct Rohschreibstelle {
    qsizetype bei = 0;  // the position in the code (with texts)
    QString art;        // "QSaveFile", "QFile::copy", the helper's name …
    QString pfad;
    QString innen;      // a helper's call: the path its write makes of the argument
};

// A function that writes the file its argument `an` names; `pfad` is the path its
// write makes of it (joinPath(ordner, "liste.txt")).
struct Helfer {
    int an = 0;
    QString pfad;
};

// The end of the innermost block around `bei`.
qsizetype blockEnde(const QString& code, qsizetype bei) {
    int tiefe = 0;
    for (qsizetype i = bei; i >= 0; --i) {
        if (code.at(i) == u'}') ++tiefe;
        else if (code.at(i) == u'{' && tiefe-- == 0) {
            const qsizetype zu = schliessende(code, i);
            return zu < 0 ? code.size() : zu;
        }
    }
    return code.size();
}

// Whether the path `ausdruck` is the variable `w` itself (possibly resolved or joined),
// not a path a member of `w` makes (meet.path(…)).
bool bloss(const QString& ausdruck, const QString& w) {
    return !w.isEmpty() && !ausdruck.contains(QRegularExpression(QStringLiteral(R"(\b%1\s*(?:\.|->|\[))").arg(QRegularExpression::escape(w))));
}

// The write sites of `code` (nurCode with texts) and the calls of `helfer` (name ->
// the argument naming the file).
std::vector<Rohschreibstelle> rohschreibstellen(const QString& code, const std::map<QString, Helfer>& helfer) {
    std::vector<Rohschreibstelle> out;
    static const QRegularExpression modus(QStringLiteral(R"(\b(?:WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b)"));
    // A QFile or QSaveFile named `var` and opened for writing after `ab`, in its block.
    const auto geoeffnet = [&](const QString& var, qsizetype ab) {
        const QRegularExpression oeffnen(QStringLiteral(R"((?<![\w.>])%1\s*(?:\.|->)\s*open\s*\()").arg(QRegularExpression::escape(var)));
        const qsizetype ende = blockEnde(code, ab);
        for (auto it = oeffnen.globalMatch(code, ab); it.hasNext();) {
            const auto m = it.next();
            if (m.capturedStart(0) > ende) break;
            if (argumente(code, m.capturedEnd(0) - 1).join(u',').contains(modus)) return true;
        }
        return false;
    };
    // QFile f(pfad); QSaveFile f{pfad}; std::ofstream f(pfad);
    static const QRegularExpression objekt(QStringLiteral(R"(\b(QSaveFile|QFile|(?:std::)?o?fstream)\s+(\w+)\s*[({])"));
    for (auto it = objekt.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        const QStringList args = argumente(code, m.capturedEnd(0) - 1);
        if (args.isEmpty() || args.front().isEmpty()) continue;
        if (m.captured(1).contains(QStringLiteral("fstream")) || geoeffnet(m.captured(2), m.capturedEnd(0)))
            out.push_back({m.capturedStart(0), m.captured(1), args.front()});
    }
    // f = std::make_unique<QSaveFile>(pfad); new QFile(pfad)
    static const QRegularExpression erzeugt(
        QStringLiteral(R"((\w+)\s*=\s*(?:(?:std::)?make_unique\s*<\s*(QSaveFile|QFile)\s*>|new\s+(QSaveFile|QFile))\s*\()"));
    for (auto it = erzeugt.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        const QStringList args = argumente(code, m.capturedEnd(0) - 1);
        if (!args.isEmpty() && !args.front().isEmpty() && geoeffnet(m.captured(1), m.capturedEnd(0)))
            out.push_back({m.capturedStart(0), m.captured(2) + m.captured(3), args.front()});
    }
    // f.setFileName(pfad)
    static const QRegularExpression name(QStringLiteral(R"((\w+)\s*(?:\.|->)\s*setFileName\s*\()"));
    for (auto it = name.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        const QStringList args = argumente(code, m.capturedEnd(0) - 1);
        if (!args.isEmpty() && geoeffnet(m.captured(1), m.capturedEnd(0))) out.push_back({m.capturedStart(0), QStringLiteral("QFile"), args.front()});
    }
    // QFile::copy(von, nach), QFile::rename(von, nach)
    static const QRegularExpression kopie(QStringLiteral(R"(\bQFile::(copy|rename)\s*\()"));
    for (auto it = kopie.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        const QStringList args = argumente(code, m.capturedEnd(0) - 1);
        if (args.size() == 2) out.push_back({m.capturedStart(0), QStringLiteral("QFile::") + m.captured(1), args[1]});
    }
    for (const auto& [helfername, h] : helfer) {
        if (!code.contains(helfername)) continue;
        const QRegularExpression ruf(QStringLiteral(R"((?<![\w.>])(?:\w+::)?%1\s*\()").arg(QRegularExpression::escape(helfername)));
        static const QRegularExpression deklaration(QStringLiteral(R"((?:\b(?:void|bool|int|auto|QString|inline)|[&*])\s+(?:\w+::)?$)"));
        for (auto it = ruf.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            if (code.mid(std::max<qsizetype>(0, m.capturedStart(0) - 40), std::min<qsizetype>(40, m.capturedStart(0))).contains(deklaration))
                continue;
            const QStringList args = argumente(code, m.capturedEnd(0) - 1);
            if (h.an < args.size()) out.push_back({m.capturedStart(0), helfername, args[h.an], h.pfad});
        }
    }
    return out;
}

// The names of a parameter list ("const QString& pfad, int n = 0" -> pfad, n).
QStringList parameterNamen(const QString& parameter) {
    QStringList out;
    static const QRegularExpression letzter(QStringLiteral(R"((\w+)\s*(?:\[[^\]]*\])?\s*$)"));
    for (QString p : argumente(QLatin1Char('(') + parameter + QLatin1Char(')'), 0)) {
        p.remove(QRegularExpression(QStringLiteral(R"(=.*$)")));
        const auto m = letzter.match(p.trimmed());
        out << (m.hasMatch() ? m.captured(1) : QString());
    }
    return out;
}

// The helpers among the functions of `code` (nurCode with texts): those that write the
// file a parameter names, directly or through another helper.
void findeHelfer(const QString& code, std::map<QString, Helfer>& helfer, const std::function<bool(const QString&)>& zaehlt) {
    const std::vector<Definition> alle = definitionen(code);
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (const Definition& d : alle) {
            if (helfer.count(d.name) || !zaehlt(d.name)) continue;
            const QStringList namen = parameterNamen(d.parameter);
            for (const Rohschreibstelle& s : rohschreibstellen(d.rumpf, helfer)) {
                const QString w = wurzel(s.pfad);
                const int an = int(namen.indexOf(w));
                if (an < 0 || !bloss(s.pfad, w)) continue;
                helfer[d.name] = Helfer{an, s.pfad + u' ' + s.innen};
                weiter = true;
                break;
            }
        }
    }
}

// The string constants of the sources: name -> text ("kDatei" -> "Meld_Adr.Dat",
// "dateien::VereineDat" -> "Vereine.Dat"), from `code` (nurCode with texts).
void sammleKonstanten(const QString& code, QMap<QString, QString>& konstanten) {
    static const QRegularExpression konstante(QStringLiteral(
        R"re(\b(?:const|constexpr)\s+(?:QString|QLatin1String|QStringView|char\s*\*?|auto)\s*(?:const\s*)?\*?\s*(\w+)\s*(?:\[\s*\])?\s*(?:=\s*)?(?:QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8|u)?\s*[({]?\s*"([^"]*)")re"));
    // The namespaces and where they end.
    static const QRegularExpression bereich(QStringLiteral(R"(\bnamespace\s+(\w+)\s*\{)"));
    std::vector<std::tuple<qsizetype, qsizetype, QString>> bereiche;
    for (auto b = bereich.globalMatch(code); b.hasNext();) {
        const auto bm = b.next();
        const qsizetype zu = schliessende(code, bm.capturedEnd(0) - 1);
        bereiche.emplace_back(bm.capturedStart(0), zu < 0 ? code.size() : zu, bm.captured(1));
    }
    for (auto it = konstante.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        konstanten.insert(m.captured(1), m.captured(2));
        // A constant of a namespace (dateien::VereineDat) under that name too.
        for (const auto& [von, bis, ns] : bereiche)
            if (von < m.capturedStart(0) && m.capturedStart(0) < bis) konstanten.insert(ns + QStringLiteral("::") + m.captured(1), m.captured(2));
    }
}

// Where the expression `ausdruck` at line `zeile` of the function beginning at `anfang`
// came from: the expression and the right-hand sides it was assigned from, and whether
// it was a parameter of the function (then its callers name the file).
struct Herkunft {
    QString text;
    bool parameter = false;
};
Herkunft herkunft(const QStringList& zeilen, qsizetype anfang, qsizetype zeile, const QString& ausdruck, int stufe = 0) {
    Herkunft h{ausdruck, false};
    const QString w = wurzel(ausdruck);
    if (w.isEmpty() || stufe > 4) return h;
    const QRegularExpression zuweisung(QStringLiteral(R"((?<![\w.>:])%1\s*(?:=(?!=)|\{|\((?!\)))(.*)$)").arg(QRegularExpression::escape(w)));
    for (qsizetype i = zeile; i >= anfang; --i) {
        const auto m = zuweisung.match(zeilen[i]);
        if (!m.hasMatch() || (i == zeile && !zeilen[i].left(m.capturedStart(0)).contains(QRegularExpression(QStringLiteral(R"(\w\s*$)")))))
            continue;
        QString rechts = m.captured(1);
        for (qsizetype k = i + 1; k <= zeile + 2 && k < zeilen.size() && !rechts.contains(u';'); ++k) rechts += zeilen[k];
        rechts = rechts.left(rechts.indexOf(u';'));
        const Herkunft weiter = herkunft(zeilen, anfang, i, rechts, stufe + 1);
        h.text += u' ' + weiter.text;
        h.parameter = weiter.parameter;
        return h;
    }
    // Not assigned in the function: a parameter when its head names it.
    QString kopf;
    for (qsizetype i = anfang; i <= zeile && !kopf.contains(u'{'); ++i) kopf += zeilen[i];
    h.parameter = bloss(ausdruck, w) &&
                  kopf.left(kopf.indexOf(u'{')).contains(QRegularExpression(QStringLiteral(R"(\b%1\b)").arg(QRegularExpression::escape(w))));
    return h;
}

// The file names an expression names: its texts and the constants it uses.
QStringList genannteNamen(const QString& text, const QMap<QString, QString>& konstanten) {
    QStringList out;
    static const QRegularExpression literal(QStringLiteral(R"re("([^"]*)")re"));
    for (auto it = literal.globalMatch(text); it.hasNext();) out << it.next().captured(1);
    static const QRegularExpression name(QStringLiteral(R"(\b(?:\w+::)?\w+\b)"));
    for (auto it = name.globalMatch(text); it.hasNext();) {
        const QString n = it.next().captured(0);
        if (konstanten.contains(n)) out << konstanten.value(n);
    }
    return out;
}

// A path inside a meet's folder: made by the meet's path functions.
const QRegularExpression& meetPfad() {
    static const QRegularExpression m(QStringLiteral(
        R"(\b\w*[Mm]eet\w*\s*(?:\(\s*\))?\s*(?:\.|->)\s*(?:path|diskPath|folder)\s*\(|\bsatzdateiPfad\s*\(|\bmeetFolder\s*\()"));
    return m;
}

struct Rohschreiben {
    QString datei;
    int zeile = 0;
    QString art;
    bool imMeet = false;
    QStringList namen;  // the file names its path names
    bool satzdatei = false;
};

// The record files of a meet, found in the sources: every name a record file is
// opened with (file<R>(…), eventFile<R>(…), RecordFile<R>(…)), lower case. A kind word
// of the per-event files ends with its point ("meldung.").
QSet<QString> satzdateiNamen(const std::vector<std::pair<QString, QString>>& quellen, const QMap<QString, QString>& konstanten) {
    QSet<QString> out;
    static const QRegularExpression offen(QStringLiteral(R"(\b(?:file|eventFile|RecordFile)\s*<[^<>;()]*(?:<[^<>;()]*>)?[^<>;()]*>\s*(?:\w+\s*)?[({])"));
    for (const auto& [datei, code] : quellen) {
        const QStringList zeilen = code.split(u'\n');
        QMap<QString, QString> k = konstanten;
        sammleKonstanten(code, k);
        for (auto it = offen.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            const QStringList args = argumente(code, m.capturedEnd(0) - 1);
            if (args.isEmpty()) continue;
            const qsizetype zeile = code.left(m.capturedStart(0)).count(u'\n');
            const Herkunft h = herkunft(zeilen, funktionsAnfang(zeilen, zeile), zeile, args.front());
            for (const QString& n : genannteNamen(h.text, k))
                if (n.contains(u'.')) out.insert(n.toLower());
        }
    }
    return out;
}

// Whether `name` is one of the record files `namen` (a per-event file by its kind word).
bool istSatzdatei(const QString& name, const QSet<QString>& namen) {
    const QString n = name.toLower();
    if (namen.contains(n)) return true;
    static const QRegularExpression proWettkampf(QStringLiteral(R"(^(.*\.)\d{3}$)"));
    const auto m = proWettkampf.match(n);
    return namen.contains(n.section(u'/', -1)) || (m.hasMatch() && namen.contains(m.captured(1)));
}

// Every file written raw in `code` (a source above src/data, nurCode with texts).
std::vector<Rohschreiben> rohschreibenIn(const QString& datei, const QString& code, std::map<QString, Helfer> helfer,
                                        const QMap<QString, QString>& konstanten, const QSet<QString>& satzdateien) {
    // The file's own helpers: functions writing the file a parameter names.
    findeHelfer(code, helfer, [](const QString&) { return true; });
    QMap<QString, QString> k = konstanten;
    sammleKonstanten(code, k);
    const QStringList zeilen = code.split(u'\n');
    std::vector<Rohschreiben> out;
    for (const Rohschreibstelle& s : rohschreibstellen(code, helfer)) {
        const qsizetype zeile = code.left(s.bei).count(u'\n');
        const Herkunft h = herkunft(zeilen, funktionsAnfang(zeilen, zeile), zeile, s.pfad);
        // A helper's own write of its parameter: its calls are the writes.
        if (h.parameter) continue;
        Rohschreiben r{datei, int(zeile) + 1, s.art, h.text.contains(meetPfad()), genannteNamen(h.text + u' ' + s.innen, k), false};
        for (const QString& n : r.namen) r.satzdatei = r.satzdatei || istSatzdatei(n, satzdateien);
        out.push_back(r);
    }
    return out;
}


// Every source of the tree with its texts (nurCode with texts), and what the raw write
// finder takes from all of them: the string constants of the headers, the helpers of
// src/data that write the file a parameter names, and the record files' names.
struct Quellen {
    std::vector<std::pair<QString, QString>> dateien;  // path below src/, code
    QMap<QString, QString> konstanten;
    std::map<QString, Helfer> helfer;
    QSet<QString> satzdateien;
};

bool oberhalbVonSrcData(const QString& rel) {
    return !(rel.startsWith(QStringLiteral("data/")) || rel.startsWith(QStringLiteral("platform/")) || rel.contains(QStringLiteral("/tests/")) ||
             rel.startsWith(QStringLiteral("testsupport/")));
}

const Quellen& quellen() {
    static const Quellen q = [] {
        Quellen q;
        const QString src = kQuelle + QStringLiteral("/src/");
        QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            const QString rel = pfad.mid(src.size());
            if (rel.contains(QStringLiteral("/tests/")) || rel.startsWith(QStringLiteral("testsupport/"))) continue;
            q.dateien.emplace_back(rel, nurCode(dateiText(pfad), true));
        }
        std::sort(q.dateien.begin(), q.dateien.end());
        for (const auto& [rel, code] : q.dateien)
            if (rel.endsWith(QStringLiteral(".h"))) sammleKonstanten(code, q.konstanten);
        const auto oeffentlich = oeffentlicheFunktionen();
        for (const auto& [rel, code] : q.dateien)
            if (rel.startsWith(QStringLiteral("data/")) || rel.startsWith(QStringLiteral("platform/")))
                findeHelfer(code, q.helfer, [&](const QString& name) { return oeffentlich.count(name) > 0; });
        q.satzdateien = satzdateiNamen(q.dateien, q.konstanten);
        return q;
    }();
    return q;
}

} // namespace

// The finder on code written for it: a dialog's OK that reads its copy just before the
// door is found fresh; the copy the dialog kept, and a run's read before its loop, are not.
TEST(Rueckschriebaufrufer, ACopyReadJustBeforeTheDoorIsFoundFresh) {
    const auto primitive = schreibPrimitive();
    ASSERT_TRUE(primitive.count(QStringLiteral("schreibeUeberGelesenes")));
    const QRegularExpression leser = leseMuster(lesePrimitive());
    const auto urteile = [&](const QString& code) {
        std::vector<bool> frisch;
        for (const Aufruf& a : aufrufeIn(QStringLiteral("probe.cpp"), code, primitive, leser))
            if (a.art.art == Primitive::Art::Tuer) frisch.push_back(a.urteil.frisch);
        return frisch;
    };
    EXPECT_EQ(urteile(QStringLiteral("bool Dialog::ok() {\n"
                                     "    Vereinssatz gelesen = datei.read(nr_);\n"
                                     "    Vereinssatz neu = gelesen;\n"
                                     "    neu.Ort.set(ort_->text());\n"
                                     "    return schreibeUeberGelesenes(datei, nr_, gelesen, neu, aufbauVereinssatz()) != Rueckschrieb::Abgewiesen;\n"
                                     "}\n")),
              std::vector<bool>{true});
    EXPECT_EQ(urteile(QStringLiteral("bool Dialog::ok() {\n"
                                     "    Vereinssatz neu = gelesen_;\n"
                                     "    neu.Ort.set(ort_->text());\n"
                                     "    return schreibeUeberGelesenes(datei, nr_, gelesen_, neu, aufbauVereinssatz()) != Rueckschrieb::Abgewiesen;\n"
                                     "}\n")),
              std::vector<bool>{false});
    EXPECT_EQ(urteile(QStringLiteral("void lauf(const Meet& meet) {\n"
                                     "    const auto alle = datei.readAll();\n"
                                     "    for (size_t i = 1; i < alle.size(); ++i) {\n"
                                     "        Meldesatz gelesen = alle[i], neu = alle[i];\n"
                                     "        schreibeUeberGelesenes(datei, i, gelesen, neu, aufbauMeldesatz());\n"
                                     "    }\n"
                                     "}\n")),
              std::vector<bool>{false});
}

// Every call of every write primitive above src/data, sorted from the code; none of the
// door's callers reads the copy it writes over just before the write.
TEST(Rueckschriebaufrufer, EveryWriterAboveSrcDataIsFoundAndNoDoorCallerReadsItsCopyFresh) {
    const auto primitive = schreibPrimitive();
    const QRegularExpression leser = leseMuster(lesePrimitive());
    QStringList tueren, schritt, mitRecht;
    for (const auto& [name, p] : primitive)
        (p.art == Primitive::Art::Tuer ? tueren : p.art == Primitive::Art::MitRecht ? mitRecht : schritt) << name;
    std::printf("%d write primitives in src/data: %d doors over a copy read earlier (%s), %d in the locked step "
                "that reads the record (%s), %d with a right (%s)\n",
                int(primitive.size()), int(tueren.size()), qPrintable(tueren.join(QStringLiteral(", "))), int(schritt.size()),
                qPrintable(schritt.join(QStringLiteral(", "))), int(mitRecht.size()), qPrintable(mitRecht.join(QStringLiteral(", "))));
    for (const char* muss : {"schreibeUeberGelesenes", "schreibeWertUeberGelesenen", "aendereSatz", "aendereSaetze", "baueDateiNeu",
                             "haengeSatzAn", "belegeSatz", "schreibeSaetze"})
        EXPECT_TRUE(primitive.count(QString::fromLatin1(muss))) << muss;
    // A read is no writer.
    EXPECT_FALSE(primitive.count(QStringLiteral("readAll")));

    std::vector<Aufruf> aufrufe;
    const QString src = kQuelle + QStringLiteral("/src/");
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString rel = pfad.mid(src.size());
        if (rel.startsWith(QStringLiteral("data/")) || rel.startsWith(QStringLiteral("platform/")) || rel.contains(QStringLiteral("/tests/")) ||
            rel.startsWith(QStringLiteral("testsupport/")))
            continue;
        for (Aufruf& a : aufrufeIn(rel, dateiText(pfad), primitive, leser)) aufrufe.push_back(std::move(a));
    }
    std::map<Primitive::Art, int> jeArt;
    QSet<QString> dateien;
    QStringList frisch;
    for (const Aufruf& a : aufrufe) {
        ++jeArt[a.art.art];
        dateien.insert(a.datei);
        if (a.urteil.frisch) frisch << QStringLiteral("%1:%2 %3: %4").arg(a.datei).arg(a.zeile).arg(a.primitive, a.urteil.grund);
    }
    std::printf("%d calls in %d files above src/data: %d over a copy read earlier, %d in the locked step that reads the "
                "record, %d with a right\n",
                int(aufrufe.size()), int(dateien.size()), jeArt[Primitive::Art::Tuer], jeArt[Primitive::Art::GesperrterSchritt],
                jeArt[Primitive::Art::MitRecht]);
    EXPECT_GT(jeArt[Primitive::Art::Tuer], 50);
    EXPECT_GT(jeArt[Primitive::Art::GesperrterSchritt], 50);
    EXPECT_TRUE(frisch.isEmpty()) << "door callers whose copy is read just before the write:\n"
                                  << frisch.join(u'\n').toStdString();
}

// The code stripper reads every literal as the compiler does: a name inside a literal
// is no code, and the code after a literal that holds a quote, a backslash or a raw
// string's parentheses is code. Every source of the tree keeps its lines and its
// brackets balanced once stripped (a literal read wrong drops the rest of its file,
// as u'"' did, or takes a text for code).
TEST(Rueckschriebaufrufer, TheCodeStripperReadsEveryLiteralAsTheCompilerDoes) {
    const QString probe = QStringLiteral(
        "const QChar a = u'\"'; echt1(a);\n"
        "const char b = '\"', c = '\\'', d = '\\\\'; echt2(b);\n"
        "const auto r = R\"x(falsch1(\" )\" ' )x\"; echt3(r);\n"
        "const auto r2 = uR\"(falsch2\n\"multi\" line)\"; echt4(r2);\n"
        "const auto s = \"\\\"falsch3(\\\\\"; echt5(s);\n"
        "const auto t = u8\"falsch4\" U\"falsch5'\" L\"falsch6\" u\"falsch7\"; echt6(t);\n"
        "const long z = 1'000'000 + 0x1'FF + 0b1010'1010 + 1'2.5e-3; echt7(z);\n"
        "const char32_t e = U'\\''; const wchar_t f = L'\"'; const char8_t g = u8'x'; echt8(e, f, g);\n"
        "// falsch8(\"\n"
        "/* falsch9 '\n"
        "   \" */ echt9();\n");
    const QString code = nurCode(probe);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(code.contains(QStringLiteral("echt%1(").arg(k))) << k << "\n" << code.toStdString();
        EXPECT_FALSE(code.contains(QStringLiteral("falsch%1").arg(k))) << k << "\n" << code.toStdString();
    }
    EXPECT_EQ(code.count(u'\n'), probe.count(u'\n'));
    // With texts, a literal keeps the characters of a file name, and nothing of it reads as code.
    const QString mitTexten = nurCode(QStringLiteral("QFile f(meet.path(QStringLiteral(\"Meld_Adr.Dat\"))); g(\"(,\\\"\");"), true);
    EXPECT_EQ(mitTexten, QStringLiteral("QFile f(meet.path(QStringLiteral(\"Meld_Adr.Dat\"))); g(\"____\");"));

    int dateien = 0;
    QDirIterator it(kQuelle + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString text = dateiText(pfad);
        const QString ohne = nurCode(text);
        ++dateien;
        EXPECT_EQ(ohne.count(u'\n'), text.count(u'\n')) << pfad.toStdString();
        for (const auto& [auf, zu] : {std::pair{u'{', u'}'}, std::pair{u'(', u')'}, std::pair{u'[', u']'}})
            EXPECT_EQ(ohne.count(QChar(auf)), ohne.count(QChar(zu))) << pfad.toStdString() << " " << char(auf);
    }
    std::printf("%d sources stripped\n", dateien);
    EXPECT_GT(dateien, 500);
}

// The raw write finder on code written for it: a QSaveFile, a std::ofstream, a helper of
// the file's own or of src/data and QFile::copy writing a record file of the meet are
// found as such; an export file is found as a raw write outside the meet, a file opened
// for reading is none, and a helper's write of its parameter counts at its calls.
TEST(Rueckschriebaufrufer, AFileWrittenRawIsFoundAndARecordFileOfTheMeetSoWrittenIsNamed) {
    const Quellen& q = quellen();
    ASSERT_TRUE(q.helfer.count(QStringLiteral("writeFileAtomically")));
    for (const char* n : {"vereine.dat", "namen.dat", "meldung.", "wktitel.dat"})
        EXPECT_TRUE(q.satzdateien.contains(QString::fromLatin1(n))) << n;
    const QString text = QStringLiteral(
        "namespace {\n"
        "const QString kDatei = QStringLiteral(\"Meld_Adr.Dat\");\n"
        "}\n"
        "Adresse lade(const Meet& meet) { return RecordFile<Adresse>(meet.diskPath(kDatei)).read(0); }\n"
        "bool speichere(const Meet& meet, const QByteArray& b) {\n"
        "    QSaveFile f(meet.diskPath(kDatei));\n"
        "    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size() && f.commit();\n"
        "}\n"
        "void liste(const QByteArray& b) {\n"
        "    QFile f(joinPath(sitzungsschalter().exportOrdner, QStringLiteral(\"liste.txt\")));\n"
        "    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(b);\n"
        "}\n"
        "void lies(const Meet& meet) {\n"
        "    QFile f(meet.path(dateien::VereineDat));\n"
        "    f.open(QIODevice::ReadOnly);\n"
        "}\n"
        "void strom(const Meet& meet) {\n"
        "    const QString pfad = meet.path(QStringLiteral(\"Vereine.Dat\"));\n"
        "    std::ofstream aus(pfad.toStdString());\n"
        "}\n"
        "static bool schreibe(const QString& pfad, const QByteArray& b) {\n"
        "    QSaveFile f(pfad);\n"
        "    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size() && f.commit();\n"
        "}\n"
        "void ueberHelfer(const Meet& meet) {\n"
        "    schreibe(meet.path(wkdateien::Meldung + dreistellig(3)), {});\n"
        "    writeFileAtomically(meet.diskPath(dateien::NamenDat), {});\n"
        "}\n"
        "void kopie(const Meet& meet, const QString& vorlage) { QFile::copy(vorlage, meet.path(QStringLiteral(\"Kari.dat\"))); }\n");
    const QString code = nurCode(text, true);
    QSet<QString> satzdateien = q.satzdateien;
    satzdateien.unite(satzdateiNamen({{QStringLiteral("probe.cpp"), code}}, q.konstanten));
    EXPECT_TRUE(satzdateien.contains(QStringLiteral("meld_adr.dat")));
    QStringList gefunden;
    for (const Rohschreiben& r : rohschreibenIn(QStringLiteral("probe.cpp"), code, q.helfer, q.konstanten, satzdateien))
        gefunden << QStringLiteral("%1 %2%3%4").arg(r.zeile).arg(r.art, r.imMeet ? QStringLiteral(" im Meet") : QString(),
                                                    r.satzdatei ? QStringLiteral(" Satzdatei") : QString());
    gefunden.sort();
    EXPECT_EQ(gefunden, (QStringList{QStringLiteral("10 QFile"), QStringLiteral("19 std::ofstream im Meet Satzdatei"),
                                     QStringLiteral("26 schreibe im Meet Satzdatei"),
                                     QStringLiteral("27 writeFileAtomically im Meet Satzdatei"),
                                     QStringLiteral("29 QFile::copy im Meet Satzdatei"),
                                     QStringLiteral("6 QSaveFile im Meet Satzdatei")}))
        << gefunden.join(u'\n').toStdString();
}

// Every file written raw above src/data (QFile, QSaveFile, streams, copies, renames and
// the helpers that do so), found in the sources: none is a record file of a meet written
// inside its folder, around the record layer and its doors.
TEST(Rueckschriebaufrufer, NoRecordFileOfAMeetIsWrittenRaw) {
    const Quellen& q = quellen();
    std::vector<Rohschreiben> alle;
    for (const auto& [rel, code] : q.dateien) {
        if (!oberhalbVonSrcData(rel)) continue;
        for (Rohschreiben& r : rohschreibenIn(rel, code, q.helfer, q.konstanten, q.satzdateien)) alle.push_back(std::move(r));
    }
    int imMeet = 0;
    QStringList satzdateien, meetDateien;
    for (const Rohschreiben& r : alle) {
        if (!r.imMeet) continue;
        ++imMeet;
        const QString wo = QStringLiteral("%1:%2 %3 (%4)").arg(r.datei).arg(r.zeile).arg(r.art, r.namen.join(QStringLiteral(", ")));
        meetDateien << wo;
        if (r.satzdatei) satzdateien << wo;
    }
    std::printf("%d record file names, %d helpers of src/data writing a file raw; %d files written raw above src/data, "
                "%d of them inside a meet folder:\n%s\n",
                int(q.satzdateien.size()), int(q.helfer.size()), int(alle.size()), imMeet, qPrintable(meetDateien.join(u'\n')));
    EXPECT_GT(alle.size(), 50u);
    EXPECT_GT(imMeet, 5);
    EXPECT_TRUE(satzdateien.isEmpty()) << "record files of a meet written around the record layer:\n"
                                       << satzdateien.join(u'\n').toStdString();
}
