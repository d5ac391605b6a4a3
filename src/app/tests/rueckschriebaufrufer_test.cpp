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
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

namespace {

const QString kQuelle = QStringLiteral(WELLAR_SOURCE_DIR);

QString dateiText(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// The code without comments and string literals (their lines kept), so a name in a
// comment or a text is no call.
QString nurCode(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'/' && i + 1 < text.size() && text.at(i + 1) == u'/') {
            while (i < text.size() && text.at(i) != u'\n') ++i;
            if (i < text.size()) out += u'\n';
            continue;
        }
        if (c == u'/' && i + 1 < text.size() && text.at(i + 1) == u'*') {
            i += 2;
            while (i + 1 < text.size() && !(text.at(i) == u'*' && text.at(i + 1) == u'/')) {
                if (text.at(i) == u'\n') out += u'\n';
                ++i;
            }
            ++i;
            continue;
        }
        if (c == u'"' || (c == u'\'' && !(i > 0 && text.at(i - 1).isLetterOrNumber()))) {
            out += c;
            ++i;
            while (i < text.size() && text.at(i) != c) {
                if (text.at(i) == u'\\') ++i;
                else if (text.at(i) == u'\n') out += u'\n';
                ++i;
            }
            out += c;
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
