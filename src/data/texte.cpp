#include "texte.h"
#include "csvtext.h"

#include "codepages.h"
#include "fields.h"

#include <QRegularExpression>

#include <array>
#include <cstdint>

namespace wellar {

namespace {

const QChar kBlank(u' ');

// Entities of the Windows-1252 codes 128..159; nullptr: unassigned, dropped.
const std::array<const char*, 32> kEntities128 = {
    "&euro;",  nullptr,    "&sbquo;", "&fnof;",  "&bdquo;",  "&hellip;", "&dagger;", "&Dagger;",
    "&circ;",  "&permil;", "&Scaron;", "&lsaquo;", "&OElig;", nullptr,    "&Zcaron;", nullptr,
    nullptr,   "&lsquo;",  "&rsquo;", "&ldquo;", "&rdquo;",  "&bull;",   "&ndash;",  "&mdash;",
    "&tilde;", "&trade;",  "&scaron;", "&rsaquo;", "&oelig;", nullptr,    "&zcaron;", "&Yuml;"};

// HTML 4 entities of the Latin-1 characters 161..255.
const std::array<const char*, 95> kEntities161 = {
    "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",
    "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34",
    "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave",
    "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve",
    "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",
    "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",
    "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave", "uacute",
    "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// One byte as the Windows-1252 character that stands for it.
QChar alsZeichen(uint8_t byte) {
    const char b = char(byte);
    return fromCp1252(&b, 1).at(0);
}

// Replacement of a Windows-1252 letter from 192 up that the DOS code page lacks
// (or that the export deliberately writes differently); 0 = use the code page.
uint8_t dosErsatz(DosCodepage cp, uint8_t code) {
    const bool cp437 = cp == DosCodepage::Cp437;
    switch (code) {
    case 0xD0: return cp437 ? 'D' : 165;  // Ð
    case 0xF0: return cp437 ? '?' : 165;  // ð
    case 0xF5: return cp437 ? 'o' : '?';  // õ
    case 0xD7: return 'x';                // ×
    case 0xE3: return 'a';                // ã
    case 0xF8: return 'o';                // ø
    default: break;
    }
    if (!cp437) return 0;
    switch (code) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: return 'A';
    case 0xC8: case 0xCA: case 0xCB: return 'E';
    case 0xCC: case 0xCD: case 0xCE: case 0xCF: return 'I';
    case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD8: return 'O';
    case 0xD9: case 0xDA: case 0xDB: return 'U';
    case 0xDD: return 'Y';
    case 0xDE: return 'P';
    case 0xFD: return 'y';
    case 0xFE: return 'p';
    default: return 0;
    }
}

// Windows-1252 code -> DOS byte as the text exports write it.
uint8_t zuDos(DosCodepage cp, uint8_t code) {
    if (code == 138 || code == 154) return 'S'; // Š š
    if (code == 159) return 'Y';                // Ÿ
    if (code < 192) return code;
    if (const uint8_t e = dosErsatz(cp, code)) return e;
    const int d = dosCode(cp, QChar(char16_t(code)));
    return d < 0 ? uint8_t('?') : uint8_t(d);
}

// DOS bytes whose reading differs from the plain code page -> Windows-1252 rule;
// -1 = by the rule.
int dosSonderfall(DosCodepage cp, uint8_t b) {
    const bool cp437 = cp == DosCodepage::Cp437;
    switch (b) {
    case 158: return cp437 ? 'P' : -1;
    case 159: return 'f';
    case 167: return 0xB0;               // degree sign
    case 169: return cp437 ? 0xAF : -1;  // macron
    case 179: return '|';
    case 207: return cp437 ? 'o' : -1;
    case 208: return cp437 ? -1 : 'd';
    case 209: return cp437 ? -1 : 'D';
    case 213: return cp437 ? -1 : 0xE3;  // ã
    case 227: return cp437 ? 0xB6 : -1;  // pilcrow
    case 228: return cp437 ? 'S' : -1;
    case 229: return cp437 ? 'o' : -1;
    case 242: return cp437 ? -1 : '=';
    case 248: return 0xBA;               // masculine ordinal
    case 254: return 0xB7;               // middle dot
    case 255: return ' ';
    default: return -1;
    }
}

void appendLatin1(QString& out, const char* s) { out.append(QLatin1String(s)); }

QString inHtml(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const int code = cp1252Code(ch);
        if (code < 0) {
            // Not a Windows-1252 character (text from a UTF-8 source): a numeric
            // reference keeps it intact.
            char32_t cp = ch.unicode();
            if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                cp = QChar::surrogateToUcs4(ch, text.at(i + 1));
                ++i;
            }
            out.append(QStringLiteral("&#%1;").arg(uint(cp)));
            continue;
        }
        if (code < 32) {
            out.append(kBlank);
        } else if (code == '"') {
            appendLatin1(out, "&quot;");
        } else if (code == '&') {
            appendLatin1(out, "&amp;");
        } else if (code == '<') {
            appendLatin1(out, "&lt;");
        } else if (code == '>') {
            appendLatin1(out, "&gt;");
        } else if (code >= 128 && code < 160) {
            if (const char* e = kEntities128[size_t(code - 128)]) appendLatin1(out, e);
        } else if (code > 160) {
            out.append(u'&');
            appendLatin1(out, kEntities161[size_t(code - 161)]);
            out.append(u';');
        } else {
            out.append(ch); // printable ASCII, 127 and the no-break space
        }
    }
    return out;
}

QString inDos(DosCodepage cp, const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const int code = cp1252Code(ch);
        out.append(code < 0 ? QChar(u'?') : alsZeichen(zuDos(cp, uint8_t(code))));
    }
    return out;
}

} // namespace

QString OhneLeereBekanntgabezeit(const QString& zeile) {
    static const QRegularExpression platzhalter(
        QStringLiteral(" *\\( *(Uhrzeit der Bekanntgabe|Time of announcement): *__:__ *(Uhr|h) *\\)"));
    QString ohne = zeile;
    ohne.remove(platzhalter);
    return ohne.trimmed().isEmpty() ? QString() : ohne;
}

QString ErsteZeilen(const QStringList& zeilen, int gezeigt) {
    QString text = zeilen.mid(0, gezeigt).join(u'\n');
    if (zeilen.size() > gezeigt) text += QStringLiteral("\n... und %1 weitere").arg(zeilen.size() - gezeigt);
    return text;
}

QString TrimBlanks(const QString& text) {
    qsizetype a = 0, e = text.size();
    while (a < e && text.at(a) == kBlank) ++a;
    while (e > a && text.at(e - 1) == kBlank) --e;
    return text.mid(a, e - a);
}

QString RemoveAllBlanks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text)
        if (ch != kBlank) out.append(ch);
    return out;
}

QString PadLeft(const QString& text, int width) {
    const QString t = TrimBlanks(text);
    return t.size() >= width ? t : QString(width - t.size(), kBlank) + t;
}

QString WandleInHTML(char modus, const QString& text) {
    switch (modus) {
    case 'H': return inHtml(text);
    case '4': return inDos(DosCodepage::Cp437, text);
    case '8': return inDos(DosCodepage::Cp850, text);
    default: return text;
    }
}

QString ConvertDosToAnsi(char modus, const QByteArray& dosText) {
    const DosCodepage cp = modus == '4' ? DosCodepage::Cp437 : DosCodepage::Cp850;
    QString out;
    out.reserve(dosText.size());
    for (char c : dosText) {
        const uint8_t b = uint8_t(c);
        if (b < 128) {
            out.append(QChar(char16_t(b)));
            continue;
        }
        const int sonder = dosSonderfall(cp, b);
        if (sonder >= 0) {
            out.append(QChar(char16_t(sonder)));
            continue;
        }
        const QChar u = dosZeichen(cp, b);
        out.append(cp1252Code(u) >= 0 ? u : kBlank);
    }
    return out;
}

QString ConvertDosToAnsi(char modus, const QString& dosText) { return ConvertDosToAnsi(modus, toCp1252(dosText)); }

QString ReplaceUmlauts(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case u'Ä': out.append(u"Ae"); break;
        case u'Ö': out.append(u"Oe"); break;
        case u'Ü': out.append(u"Ue"); break;
        case u'ß': out.append(u"ss"); break;
        case u'ä': out.append(u"ae"); break;
        case u'ö': out.append(u"oe"); break;
        case u'ü': out.append(u"ue"); break;
        default: out.append(ch);
        }
    }
    for (QChar& ch : out) {
        const char16_t u = ch.unicode();
        const bool ok = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'_';
        if (!ok) ch = u'_';
    }
    return out;
}

QString TransliterateToAscii(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        const char16_t* r = nullptr;
        switch (u) {
        case u'Œ': r = u"OE"; break;
        case u'œ': r = u"oe"; break;
        case u'Ÿ': r = u"Ye"; break;
        case u'ÿ': r = u"ye"; break;
        case u'¡': r = u"i"; break;
        case u'¢': r = u"c"; break;
        case u'À': case u'Á': case u'Â': case u'Ã': case u'Å': r = u"A"; break;
        case u'à': case u'á': case u'â': case u'ã': case u'å': r = u"a"; break;
        case u'Ä': r = u"Ae"; break;
        case u'ä': r = u"ae"; break;
        case u'Æ': r = u"AE"; break;
        case u'æ': r = u"ae"; break;
        case u'Ç': r = u"C"; break;
        case u'ç': r = u"c"; break;
        case u'È': case u'É': case u'Ê': case u'Ë': r = u"E"; break;
        case u'è': case u'é': case u'ê': case u'ë': r = u"e"; break;
        case u'Ì': case u'Í': case u'Î': case u'Ï': r = u"I"; break;
        case u'ì': case u'í': case u'î': case u'ï': r = u"i"; break;
        case u'Ð': r = u"D"; break;
        case u'ð': r = u"d"; break;
        case u'Ñ': r = u"N"; break;
        case u'ñ': r = u"n"; break;
        case u'Ò': case u'Ó': case u'Ô': case u'Õ': case u'Ø': r = u"O"; break;
        case u'ò': case u'ó': case u'ô': case u'õ': case u'ø': r = u"o"; break;
        case u'Ö': r = u"Oe"; break;
        case u'ö': r = u"oe"; break;
        case u'Ù': case u'Ú': case u'Û': r = u"U"; break;
        case u'ù': case u'ú': case u'û': r = u"u"; break;
        case u'Ü': r = u"Ue"; break;
        case u'ü': r = u"ue"; break;
        case u'Ý': r = u"Y"; break;
        case u'ý': r = u"y"; break;
        case u'ß': r = u"ss"; break;
        default: break;
        }
        if (r) out.append(QStringView(r));
        else out.append(ch);
    }
    return out;
}

QString SpaceOutBackslashes(const QString& path) {
    // '#' is spaced out as a backslash too, as the path display always did; '/'
    // is the separator of the paths on this system.
    QString out;
    out.reserve(path.size() + 16);
    for (QChar ch : path) {
        if (ch == u'\\' || ch == u'#') out.append(u" \\ ");
        else if (ch == u'/') out.append(u" / ");
        else out.append(ch);
    }
    return out;
}

QString ColorNameToHex(const QString& farbe) {
    struct Farbe { const char16_t* name; const char16_t* hex; };
    static const Farbe kFarben[] = {
        {u"clRed", u"$000000FF"},   {u"clGreen", u"$00008000"},  {u"clYellow", u"$0000FFFF"},
        {u"clBlue", u"$00FF0000"},  {u"clAqua", u"$00FFFF00"},   {u"clPurple", u"$00800080"},
        {u"clFuchsia", u"$00FF00FF"}, {u"clNavy", u"$00800000"}, {u"clLime", u"$0000FF00"},
        {u"clBlack", u"$00000000"}, {u"clTeal", u"$00808000"},   {u"clOlive", u"$00008080"},
        {u"clMaroon", u"$00000080"}, {u"clGray", u"$00808080"},  {u"clSilver", u"$00C0C0C0"},
        {u"clWhite", u"$00FFFFFF"},
    };
    const QString t = farbe.left(10);
    for (const auto& f : kFarben)
        if (t == QStringView(f.name)) return QString::fromUtf16(f.hex);
    return t;
}

QList<QByteArray> dateiZeilen(const QByteArray& bytes) {
    QList<QByteArray> zeilen = bytes.split('\n');
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    for (auto& z : zeilen)
        if (z.endsWith('\r')) z.chop(1);
    return zeilen;
}

QString csvWert(const QString& wert, QChar trenner, bool immer) {
    const bool noetig = wert.contains(trenner) || wert.contains(QLatin1Char('"')) || wert.contains(QLatin1Char('\n')) ||
                        wert.contains(QLatin1Char('\r'));
    if (!immer && !noetig) return wert;
    QString q = wert;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QList<QStringList> csvSaetze(const QString& text, QChar trenner) {
    QList<QStringList> saetze;
    QStringList satz;
    QString feld;
    bool inQuotes = false, offen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        offen = true;
        if (inQuotes) {
            if (c != QLatin1Char('"')) feld += c;
            else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                feld += c;
                ++i;
            } else {
                inQuotes = false;
            }
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
        } else if (c == trenner) {
            satz << feld;
            feld.clear();
        } else if (c == QLatin1Char('\n')) {
            if (feld.endsWith(QLatin1Char('\r'))) feld.chop(1);
            satz << feld;
            saetze << satz;
            satz.clear();
            feld.clear();
            offen = false;
        } else {
            feld += c;
        }
    }
    if (offen) {
        satz << feld;
        saetze << satz;
    }
    return saetze;
}

} // namespace wellar
