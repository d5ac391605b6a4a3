// INI settings files as the helper programs share them with Windows workstations.
//
// The files are Windows-1252 with CRLF line ends. Section and key names compare
// without regard to case; a written file keeps the order of its sections and keys
// (new ones go to the end of their section or of the file) and every comment or
// line it does not understand. Values are read as Windows reads them: blanks
// around key and value dropped, one pair of enclosing quotes removed.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace wellar {

class IniDatei {
public:
    IniDatei() = default;

    // Reads the file. A missing or unreadable file leaves the table empty and
    // answers false; the defaults of the getters then apply.
    bool lesen(const QString& pfad);
    void ausBytes(const QByteArray& bytes);

    QByteArray alsBytes() const;
    // Replaces the file atomically (a complete copy renamed over the old one).
    // `nurBesitzer`: the file is readable by its owner only (mode 0600), for
    // files that hold passwords. A failed write answers false and keeps the old file.
    bool schreiben(const QString& pfad, QString* fehler = nullptr, bool nurBesitzer = false) const;

    QStringList abschnitte() const;
    QStringList schluessel(const QString& abschnitt) const;
    bool hatAbschnitt(const QString& abschnitt) const;
    bool hatSchluessel(const QString& abschnitt, const QString& schluessel) const;

    QString text(const QString& abschnitt, const QString& schluessel, const QString& vorgabe = QString()) const;
    // Decimal, or hexadecimal with "$" or "0x"; anything else gives `vorgabe`.
    qint32 zahl(const QString& abschnitt, const QString& schluessel, qint32 vorgabe) const;
    // A number; any non-zero number is true.
    bool schalter(const QString& abschnitt, const QString& schluessel, bool vorgabe) const;

    void setzeText(const QString& abschnitt, const QString& schluessel, const QString& wert);
    void setzeZahl(const QString& abschnitt, const QString& schluessel, qint32 wert);
    // Written as 1 or 0.
    void setzeSchalter(const QString& abschnitt, const QString& schluessel, bool wert);

    void entferneSchluessel(const QString& abschnitt, const QString& schluessel);
    void entferneAbschnitt(const QString& abschnitt);

private:
    struct Zeile {
        QString schluessel;  // empty for comments and other lines kept as they are
        QString wert;
        QString roh;
    };
    struct Abschnitt {
        QString name;        // as first written; the prelude before any section has none
        bool kopf = true;    // false for the prelude
        QList<Zeile> zeilen;
    };

    const Abschnitt* finde(const QString& abschnitt) const;
    Abschnitt* finde(const QString& abschnitt);
    const Zeile* findeZeile(const QString& abschnitt, const QString& schluessel) const;

    QList<Abschnitt> m_abschnitte;
};

} // namespace wellar
