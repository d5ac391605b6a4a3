#include "lenexdokument.h"

#include "codepages.h"
#include "fields.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace wellar {

LenexFehler::LenexFehler(int zeile, const QString& text)
    : std::runtime_error(text.toStdString()), zeile_(zeile), text_(text) {}

const QString* LenexAttribute::finde(const QString& name) const {
    for (const auto& [n, v] : paare_)
        if (n == name) return &v;
    return nullptr;
}

void LenexAttribute::insert(const QString& name, const QString& value) {
    for (auto& [n, v] : paare_)
        if (n == name) {
            v = value;
            return;
        }
    paare_.append({name, value});
}

bool LenexAttribute::operator==(const LenexAttribute& o) const {
    if (paare_.size() != o.paare_.size()) return false;
    for (const auto& [n, v] : paare_) {
        const QString* w = o.finde(n);
        if (!w || *w != v) return false;
    }
    return true;
}

LenexElement::~LenexElement() {
    // A child list shared with a copy stays with that copy.
    if (kinder.isEmpty() || !kinder.isDetached()) return;
    QList<LenexElement> stapel;
    stapel.swap(kinder);
    while (!stapel.isEmpty()) {
        LenexElement e = stapel.takeLast();
        if (e.kinder.isEmpty() || !e.kinder.isDetached()) continue;
        for (LenexElement& k : e.kinder) stapel.append(std::move(k));
        e.kinder.clear();
    }
}

QString LenexElement::wert(const QString& name) const {
    QString v = text(name);
    int a = 0, e = int(v.size());
    while (a < e && v.at(a) == u' ') ++a;
    while (e > a && v.at(e - 1) == u' ') --e;
    return v.mid(a, e - a);
}

static bool alsGanzzahl(const QString& text, qint64& zahl) {
    QString t = text.trimmed();
    static const QRegularExpression muster(QStringLiteral("^[+-]?[0-9]+$"));
    if (!muster.match(t).hasMatch()) return false;
    bool ok = false;
    zahl = t.toLongLong(&ok);
    return ok;
}

qint64 LenexElement::ganzzahl(const QString& name) const {
    qint64 zahl = 0;
    if (!alsGanzzahl(text(name), zahl))
        throw LenexFehler(zeile, QStringLiteral("Fehler in der LENEX-Datei, Zeile %1:\n"
                                                "Im Element <%2> ist das Attribut \"%3\" keine ganze Zahl (\"%4\").\n\n"
                                                "Der Import wird abgebrochen.")
                                     .arg(zeile).arg(tag, name, text(name)));
    return zahl;
}

qint64 LenexElement::ganzzahl(const QString& name, qint64 von, qint64 bis) const {
    const qint64 zahl = ganzzahl(name);
    if (zahl < von || zahl > bis)
        throw LenexFehler(zeile, QStringLiteral("Fehler in der LENEX-Datei, Zeile %1:\n"
                                                "Im Element <%2> liegt das Attribut \"%3\" (%4) außerhalb des "
                                                "zulässigen Bereiches %5 .. %6.\n\n"
                                                "Der Import wird abgebrochen.")
                                     .arg(zeile)
                                     .arg(tag, name)
                                     .arg(zahl)
                                     .arg(von)
                                     .arg(bis));
    return zahl;
}

qint64 LenexElement::ganzzahlOderMinus1(const QString& name) const {
    qint64 zahl = 0;
    return alsGanzzahl(text(name), zahl) ? zahl : -1;
}

static void sammle(const LenexElement& e, const QString& tag, QList<const LenexElement*>& aus) {
    for (const LenexElement& k : e.kinder) {
        if (k.tag == tag)
            aus.append(&k);
        else if (k.tag == tag + u'S' || (tag.endsWith(u'Y') && k.tag == tag.left(tag.size() - 1) + QStringLiteral("IES")))
            sammle(k, tag, aus);
    }
}

QList<const LenexElement*> LenexElement::alle(const QString& tag) const {
    QList<const LenexElement*> aus;
    sammle(*this, tag, aus);
    return aus;
}

const LenexElement* LenexElement::erstes(const QString& tag) const {
    auto l = alle(tag);
    return l.isEmpty() ? nullptr : l.first();
}

const LenexElement* LenexDokument::meet() const {
    return wurzel.erstes(QStringLiteral("MEET"));
}

QString aufWindows1252(const QString& text) {
    QString aus;
    aus.reserve(text.size());
    for (QChar c : text) {
        if (cp1252Code(c) >= 0) {
            aus.append(c);
            continue;
        }
        QString zerlegt = QString(c).normalized(QString::NormalizationForm_D);
        QChar basis = zerlegt.isEmpty() ? QChar(u'?') : zerlegt.at(0);
        aus.append(cp1252Code(basis) >= 0 && basis != c ? basis : QChar(u'?'));
    }
    return aus;
}

QString dekodiereLenex(const QByteArray& rohdaten, LenexZeichensatz* zeichensatz, bool* mitBom) {
    QByteArray bytes = rohdaten;
    bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (bom) bytes.remove(0, 3);
    if (mitBom) *mitBom = bom;

    LenexZeichensatz zs = LenexZeichensatz::Utf8;
    bool bestimmt = false;
    if (bom) {
        bestimmt = true;
    } else {
        // The declaration stands in the first line; ASCII there in every encoding we read.
        static const QRegularExpression dekl(QStringLiteral("<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']*)[\"']"),
                                             QRegularExpression::CaseInsensitiveOption);
        auto m = dekl.match(QString::fromLatin1(bytes.left(400)));
        if (m.hasMatch()) {
            QString name = m.captured(1).trimmed().toLower();
            if (name == u"utf-8" || name == u"utf8") {
                zs = LenexZeichensatz::Utf8;
                bestimmt = true;
            } else if (name == u"windows-1252" || name == u"cp1252" || name == u"ansi") {
                zs = LenexZeichensatz::Windows1252;
                bestimmt = true;
            } else if (name == u"iso-8859-1" || name == u"latin1" || name == u"latin-1" || name == u"iso8859-1") {
                zs = LenexZeichensatz::Latin1;
                bestimmt = true;
            }
        }
    }
    if (!bestimmt) {
        QStringDecoder probe(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString t = probe(bytes);
        zs = probe.hasError() ? LenexZeichensatz::Windows1252 : LenexZeichensatz::Utf8;
    }
    if (zeichensatz) *zeichensatz = zs;
    switch (zs) {
    case LenexZeichensatz::Utf8: return QString::fromUtf8(bytes);
    case LenexZeichensatz::Latin1: return QString::fromLatin1(bytes);
    case LenexZeichensatz::Windows1252: return fromCp1252(bytes);
    }
    return {};
}

static QString xmlFehler(qint64 zeile) {
    return QStringLiteral("Fehler in der LENEX-Datei, Zeile %1:\n"
                          "Die Datei ist kein gültiges XML-Dokument.\n\n"
                          "Der Import wird abgebrochen.")
        .arg(zeile);
}

LenexDokument liesLenexDokument(const QByteArray& bytes, const QString& datei) {
    LenexDokument dok;
    dok.datei = datei;
    // The lines of the EVENT elements open around the current one.
    QList<int> offeneWettkaempfe;
    QString text = dekodiereLenex(bytes, &dok.zeichensatz, &dok.mitBom);
    // Read from text, so the reader keeps to our decoding and ignores the declaration.
    QXmlStreamReader r(text);
    QList<LenexElement*> pfad;
    bool wurzelGesehen = false;
    while (!r.atEnd()) {
        auto art = r.readNext();
        if (art == QXmlStreamReader::StartElement) {
            LenexElement neu;
            neu.tag = r.name().toString();
            neu.zeile = int(r.lineNumber());
            for (const QXmlStreamAttribute& a : r.attributes())
                neu.attribute.insert(a.name().toString(), aufWindows1252(a.value().toString()));
            if (pfad.isEmpty()) {
                if (wurzelGesehen || neu.tag != u"LENEX")
                    throw LenexFehler(neu.zeile, QStringLiteral("Fehler in der LENEX-Datei, Zeile %1:\n"
                                                                "Die Datei ist keine LENEX-Datei.\n\n"
                                                                "Der Import wird abgebrochen.")
                                                     .arg(neu.zeile));
                wurzelGesehen = true;
                dok.wurzel = neu;
                pfad.append(&dok.wurzel);
            } else {
                if (pfad.size() >= kLenexMaxTiefe)
                    throw LenexFehler(neu.zeile, QStringLiteral("Fehler in der LENEX-Datei, Zeile %1:\n"
                                                                "Die Elemente sind tiefer verschachtelt, als LENEX es vorsieht "
                                                                "(mehr als %2 Ebenen).\n\n"
                                                                "Der Import wird abgebrochen.")
                                                     .arg(neu.zeile)
                                                     .arg(kLenexMaxTiefe));
                // An EVENT inside another EVENT: the file does not say which event its
                // swim style, entries and results belong to. Every reader refuses it
                // before anything is stored.
                if (neu.tag == u"EVENT" && !offeneWettkaempfe.isEmpty()) {
                    const QString name = datei.isEmpty() ? QString() : QStringLiteral("\n") + QFileInfo(datei).fileName();
                    throw LenexFehler(neu.zeile, QStringLiteral("Fehler in der LENEX-Datei%1, Zeile %2:\n"
                                                                "Der Wettkampf <EVENT> dieser Zeile steht innerhalb des Wettkampfs "
                                                                "aus Zeile %3.\nJeder Wettkampf muss für sich stehen.\n\n"
                                                                "Der Import wird abgebrochen.")
                                                     .arg(name, QString::number(neu.zeile), QString::number(offeneWettkaempfe.last())));
                }
                pfad.last()->kinder.append(neu);
                pfad.append(&pfad.last()->kinder.last());
                if (neu.tag == u"EVENT") offeneWettkaempfe.append(neu.zeile);
            }
        } else if (art == QXmlStreamReader::EndElement) {
            if (!pfad.isEmpty()) {
                if (pfad.last()->tag == u"EVENT" && !offeneWettkaempfe.isEmpty()) offeneWettkaempfe.removeLast();
                pfad.removeLast();
            }
        }
    }
    if (r.hasError()) throw LenexFehler(int(r.lineNumber()), xmlFehler(r.lineNumber()));
    if (!wurzelGesehen) throw LenexFehler(1, xmlFehler(1));
    return dok;
}

LenexDokument liesLenexDatei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        throw LenexFehler(0, QStringLiteral("Die Datei\n%1\nkann nicht gelesen werden.\n\n"
                                            "Der Import wird abgebrochen.")
                                 .arg(pfad));
    return liesLenexDokument(f.readAll(), pfad);
}

} // namespace wellar
