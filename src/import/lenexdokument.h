// A LENEX file read once into a small element tree.
//
// The readers of entries, results and announcements work on this tree, so every
// element is seen with all its attributes wherever the writing program put its line
// breaks, entities are decoded and the nesting decides what belongs to what.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <stdexcept>
#include <utility>

namespace wellar {

// A file that cannot be taken: malformed XML, a value that must be a whole number
// and is not. `text` is the German message for the user and names the line.
class LenexFehler : public std::runtime_error {
public:
    LenexFehler(int zeile, const QString& text);
    int zeile() const { return zeile_; }
    QString text() const { return text_; }

private:
    int zeile_;
    QString text_;
};

// The attributes of one element. An element has a handful, and a results file has
// a hundred thousand elements: a short list costs far less than a hash table each.
class LenexAttribute {
public:
    bool contains(const QString& name) const { return finde(name) != nullptr; }
    QString value(const QString& name) const {
        const QString* v = finde(name);
        return v ? *v : QString();
    }
    // Adds the attribute or replaces the value of one of that name.
    void insert(const QString& name, const QString& value);
    qsizetype size() const { return paare_.size(); }
    // The same names with the same values, in any order.
    bool operator==(const LenexAttribute& o) const;

private:
    const QString* finde(const QString& name) const;
    QList<std::pair<QString, QString>> paare_;
};

struct LenexElement {
    LenexElement() = default;
    LenexElement(const LenexElement&) = default;
    LenexElement(LenexElement&&) noexcept = default;
    LenexElement& operator=(const LenexElement&) = default;
    LenexElement& operator=(LenexElement&&) noexcept = default;
    // Frees the subtree without recursion: a hostile file may nest deeply.
    ~LenexElement();

    QString tag;    // as written (LENEX uses upper case)
    int zeile = 0;  // line of the start tag in the file
    LenexAttribute attribute;
    QList<LenexElement> kinder;

    bool hat(const QString& name) const { return attribute.contains(name); }
    // Value as written (entities decoded); a missing attribute counts as empty.
    QString text(const QString& name) const { return attribute.value(name); }
    // Value stripped of blanks at both ends.
    QString wert(const QString& name) const;
    // Decimal whole number; anything else refuses the file naming this line.
    qint64 ganzzahl(const QString& name) const;
    // Decimal whole number within von .. bis (the field it goes to); anything else
    // refuses the file naming this line.
    qint64 ganzzahl(const QString& name, qint64 von, qint64 bis) const;
    // Decimal whole number, -1 when the value is none.
    qint64 ganzzahlOderMinus1(const QString& name) const;

    // Direct children with this tag, also those inside a plain collection element
    // ("EVENTS" holding "EVENT").
    QList<const LenexElement*> alle(const QString& tag) const;
    const LenexElement* erstes(const QString& tag) const;
};

enum class LenexZeichensatz { Utf8, Windows1252, Latin1 };

struct LenexDokument {
    LenexElement wurzel;  // the LENEX element
    QString datei;        // the file it was read from (empty: read from bytes)
    LenexZeichensatz zeichensatz = LenexZeichensatz::Utf8;
    bool mitBom = false;

    const LenexElement* meet() const;  // the first MEET, or null
};

// Decodes the bytes of a LENEX file: the encoding of the declaration (in any case);
// without one UTF-8 when the bytes are valid UTF-8, else Windows-1252. A byte order
// mark is skipped. Characters Windows-1252 lacks become their base letter (or "?"),
// since the meet files hold Windows-1252 text.
QString dekodiereLenex(const QByteArray& bytes, LenexZeichensatz* zeichensatz = nullptr, bool* mitBom = nullptr);

// Elements nested deeper than this are refused (LENEX itself needs about a dozen).
constexpr int kLenexMaxTiefe = 64;

// Reads the whole file; throws LenexFehler for malformed XML, a file that is not
// LENEX, one nested deeper than kLenexMaxTiefe or an EVENT inside another EVENT.
// `datei` (may be empty) is the file the bytes come from, named in the messages.
LenexDokument liesLenexDokument(const QByteArray& bytes, const QString& datei = {});
// Reads a file from disk; a file that cannot be read throws LenexFehler (line 0).
LenexDokument liesLenexDatei(const QString& pfad);

// A text cut to what Windows-1252 holds: letters with marks it lacks lose the marks.
QString aufWindows1252(const QString& text);

} // namespace wellar
