// What the upgrade steps share: one step's file changes, kept in memory until the
// step commits them, and small writers of fields into raw records.
#pragma once

#include "ordnerupgrade.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace wellar::meet {

// A new record of `groesse` bytes, zero unless written.
class Satz {
public:
    explicit Satz(int groesse) : b(groesse, '\0') {}
    // `len` bytes of `alt` from `aOff` to `nOff`.
    Satz& kopie(int nOff, const QByteArray& alt, int aOff, int len);
    // A string of `cap`: length byte and the text (cut to cap) in Windows ANSI.
    Satz& str(int off, int cap, const QString& text);
    // A blank string of `cap`: `cap` spaces.
    Satz& leer(int off, int cap) { return str(off, cap, QString(cap, QLatin1Char(' '))); }
    Satz& u8(int off, int v);
    Satz& u16(int off, int v);
    Satz& real(int off, double v);
    Satz& f64(int off, double v);
    QByteArray b;
};

int leseU16(const QByteArray& b, int off);
int leseI16(const QByteArray& b, int off);
double leseReal(const QByteArray& b, int off);
QString leseStr(const QByteArray& b, int off);
void setzeReal(QByteArray& b, int off, double v);

// The files of one step. Reading sees the step's own changes first.
class Schrittarbeit {
public:
    Schrittarbeit(const UpgradeUmgebung& u, const QString& pfad, const QString& ordner, int schritt)
        : u_(u), pfad_(pfad), ordner_(ordner), schritt_(schritt) {}

    bool gibt(const QString& name) const;
    // The file as the step sees it; throws MeetIoError when it is missing.
    QByteArray lies(const QString& name) const;
    void schreibe(const QString& name, const QByteArray& bytes);
    void loesche(const QString& name);
    // A file of the data folder's VERAN copied in (nothing when it cannot be read).
    void kopiereVorlage(const QString& quelle, const QString& ziel);

    // Writes the copies, the marker, renames, removes the marker.
    void commit();

    int schritt() const { return schritt_; }
    const QString& pfad() const { return pfad_; }
    const QString& ordner() const { return ordner_; }
    // An update note about this folder, when notes can be printed.
    void hinweis(const QString& zeile) const;
    const UpgradeUmgebung& umgebung() const { return u_; }

private:
    QString ziel(const QString& name) const;

    const UpgradeUmgebung& u_;
    QString pfad_;
    QString ordner_;
    int schritt_;
    std::map<QString, QByteArray> neu_;  // by on-disk target path
    std::set<QString> weg_;
};

// Converts every whole record of a file to a new size by `regel` (record 0 included).
// A file whose length fits the new size and not the old one was converted already
// and is left alone. Missing: an error when `pflicht`, else nothing.
void konvertiere(Schrittarbeit& a, const QString& name, int alt, int neu,
                 const std::function<QByteArray(const QByteArray&)>& regel, bool pflicht);

// Number of events: records of WkTitel.Dat in the given record size, minus one.
int anzahlEvents(const Schrittarbeit& a, int wkGroesse);

// "Meldung." + three digits.
QString eventDatei(const QString& wort, int k);

// One step: its data version and its work on the folder, with the title record in
// memory (614 or 912 bytes; step 5114 turns it into the 912-byte record). The frame
// raises the version in the title and commits.
struct Schritt {
    int nr = 0;
    bool auchGleich = false;  // runs also when the folder is at exactly this version
    bool immer = false;       // no number: runs on every call, raises nothing
    std::function<void(Schrittarbeit&, QByteArray&)> arbeit;
};
const std::vector<Schritt>& schritte614();
const std::vector<Schritt>& schritte912();
const std::vector<Schritt>& schritteZweiteStufe();

} // namespace wellar::meet
