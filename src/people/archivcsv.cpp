#include "archivcsv.h"

#include "feldgrenzen.h"

#include "aktivenarchiv.h"
#include "archivverwaltung.h"
#include "context.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "personen.h"
#include "recordfile.h"
#include "texte.h"
#include "vereinsarchiv.h"
#include "satzvergabe.h"

#include <QLocale>
#include <QSet>
#include <QStringDecoder>

#include <optional>

namespace wellar {

namespace {

bool mehrAlsLeer(const QString& s) { return s.compare(QStringLiteral(" ")) > 0; }

// A value on the line of its record: a line break or tab a name holds (pasted into it
// before one-line fields took none) becomes a blank, so a program reading the file line
// by line sees every record whole.
QString csvWert(const QString& wert) {
    const QString w = TrimBlanks(ui::alsEineZeile(wert));
    if (!w.contains(QLatin1Char(';')) && !w.contains(QLatin1Char('"')) && !w.contains(QLatin1Char('\n')) &&
        !w.contains(QLatin1Char('\r')))
        return w;
    QString q = w;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Characters below 32 (line breaks of quoted values among them) do not go into a field.
QString ohneSteuerzeichen(const QString& s) {
    QString out;
    for (const QChar c : s)
        if (c.unicode() > 31) out += c;
    return out;
}

QString fehlerZeile(int n, const QString& grund) {
    return QStringLiteral("Fehler in Zeile %1 !  %2").arg(n).arg(grund);
}

bool istGeschlecht(QChar g) {
    return g == QLatin1Char('M') || g == QLatin1Char('W') || g == QLatin1Char('D') || g == QLatin1Char('S');
}

} // namespace

QString archivServiceOrdner(const ProgramContext& ctx) { return ctx.archivFolder() + QStringLiteral("SERVICE/"); }

QString archivCsvPfad(const ProgramContext& ctx, const QString& basis) {
    const QString ordner = archivServiceOrdner(ctx);
    const QString pfad = ordner + basis + QStringLiteral(".csv");
    if (basis.isEmpty() || basis.contains(QLatin1Char('/')) || basis.contains(QLatin1Char('\\')) || !isInsideFolder(ordner, pfad))
        return QString();
    return pfad;
}

QString csvZeileMitSemikolon(const QStringList& felder) {
    QString z;
    for (const QString& f : felder) z += csvWert(f) + QLatin1Char(';');
    return z;
}

QStringList csvSemikolonFelder(const QString& zeile, bool* geschlossen) {
    QStringList out;
    int i = 0;
    const int n = int(zeile.size());
    bool zu = true;
    while (i < n) {
        QString feld;
        if (zeile.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (zeile.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && zeile.at(i + 1) == QLatin1Char('"')) {
                        feld += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                feld += zeile.at(i++);
            }
        }
        while (i < n && zeile.at(i) != QLatin1Char(';')) feld += zeile.at(i++);
        out << feld;
        zu = i < n;
        if (i < n) ++i;  // the ';'
    }
    if (geschlossen) *geschlossen = zu;
    return out;
}

QStringList csvSaetze(const QString& text) {
    QStringList out;
    QString akt;
    bool inQuote = false;
    bool feldAnfang = true;
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (inQuote) {
            akt += c;
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) akt += text.at(++i);
                else inQuote = false;
            }
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ++i;
            out << akt;
            akt.clear();
            feldAnfang = true;
            continue;
        }
        if (c == QLatin1Char('"') && feldAnfang) inQuote = true;
        feldAnfang = c == QLatin1Char(';');
        akt += c;
    }
    if (!akt.isEmpty()) out << akt;
    return out;
}

QString csvText(const QByteArray& bytes) {
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(b.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString t = utf8.decode(b);
    if (!utf8.hasError()) return t;
    return fromCp1252(b);
}

QStringList archivCsvZeilen(const ProgramContext& ctx, Archivart art, const QString& eintrag, const QString& basis) {
    QStringList zeilen;
    if (art == Archivart::Schwimmer) {
        zeilen << kKopfSchwimmerarchiv;
        for (const auto& e : Aktivenarchiv(ctx, eintrag).eintraege())
            zeilen << csvZeileMitSemikolon({e.Familienname.text(), e.Vorname.text(), e.IdNr.text(), e.Jahrgang.text(),
                                            QString(QChar::fromLatin1(char(e.Geschlecht)))});
    } else if (art == Archivart::Vereine) {
        zeilen << kKopfVereinsarchiv;
        const auto alle = Vereinsarchiv(ctx).liesAlle();
        for (size_t i = 1; i < alle.size(); ++i) {
            const auto& v = alle[i];
            if (TrimBlanks(v.kennzahl).compare(QStringLiteral("0000")) <= 0) continue;
            zeilen << csvZeileMitSemikolon({v.bezeichnung, v.langname, v.vereinsort, v.kennzahl, v.verband, v.archiv});
        }
    } else {
        zeilen << kKopfKampfrichterarchiv;
        const int id = kampfrichterArchivID(eintrag);
        const QString idText = basis.mid(4, 4);
        const RecordFile<Kampfrichtersatz> f(kampfrichterArchivDatei(ctx));
        const auto alle = f.exists() ? f.readAll() : std::vector<Kampfrichtersatz>{};
        for (size_t i = 1; i < alle.size(); ++i) {
            const auto& k = alle[i];
            if (k.Verein != id || !mehrAlsLeer(k.Name.text())) continue;
            QStringList felder{k.Name.text(), idText, QString::number(int(k.Gruppe))};
            for (const auto& b : k.Bemerkung) felder << b.text();
            zeilen << csvZeileMitSemikolon(felder);
        }
    }
    return zeilen;
}

ArchivCsvImport<Aktivenarchivsatz> liesSchwimmerarchivCsv(const QString& text) {
    ArchivCsvImport<Aktivenarchivsatz> out;
    const QStringList saetze = csvSaetze(text);
    out.kopfRichtig = !saetze.isEmpty() && saetze.first().left(255) == kKopfSchwimmerarchiv;
    if (!out.kopfRichtig) return out;
    for (int z = 1; z < saetze.size(); ++z) {
        if (TrimBlanks(saetze[z]).isEmpty()) continue;
        QStringList f = csvSemikolonFelder(saetze[z]);
        while (f.size() < 5) f << QString();
        Aktivenarchivsatz s;
        s.Familienname = TrimBlanks(ohneSteuerzeichen(f[0])).left(20);
        s.Vorname = TrimBlanks(ohneSteuerzeichen(f[1])).left(20);
        s.IdNr = TrimBlanks(ohneSteuerzeichen(f[2])).left(20);
        s.Jahrgang = TrimBlanks(ohneSteuerzeichen(f[3])).left(4);
        const QString g = TrimBlanks(f[4]);
        const QChar geschlecht = g.isEmpty() ? QLatin1Char(' ') : g.at(0).toUpper();
        if (s.Familienname.text().isEmpty()) {
            out.fehler << fehlerZeile(z + 1, QStringLiteral("Der Familienname fehlt."));
            continue;
        }
        if (!istGeschlecht(geschlecht)) {
            out.fehler << fehlerZeile(z + 1, QStringLiteral("Das Geschlecht \"%1\" ist ungültig.").arg(g.left(1)));
            continue;
        }
        s.Geschlecht = char(geschlecht.toLatin1());
        out.saetze.push_back(s);
    }
    return out;
}

QString archivVollText(int uebernommen, int gelesen) {
    const QLocale de(QLocale::German);
    return QStringLiteral("Ein Archiv fasst höchstens %1 Schwimmer.\n\nÜbernommen wurden die ersten %2 von %3 Einträgen;\n"
                          "die übrigen %4 Einträge wurden  n i c h t  übernommen.")
        .arg(de.toString(kMaxArchiveintraege), de.toString(uebernommen), de.toString(gelesen), de.toString(gelesen - uebernommen));
}

ArchivCsvImport<Vereinsarchivsatz> liesVereinsarchivCsv(const QString& text, const Vereinsarchivsatz& vorlage) {
    ArchivCsvImport<Vereinsarchivsatz> out;
    const QStringList saetze = csvSaetze(text);
    out.kopfRichtig = !saetze.isEmpty() && saetze.first().left(255) == kKopfVereinsarchiv;
    if (!out.kopfRichtig) return out;
    const auto gepolstert = [](const QString& s, int n) { return TrimBlanks(s).left(n).leftJustified(70, QLatin1Char(' ')); };
    for (int z = 1; z < saetze.size(); ++z) {
        if (TrimBlanks(saetze[z]).isEmpty()) continue;
        bool geschlossen = true;
        QStringList f = csvSemikolonFelder(saetze[z], &geschlossen);
        // A field without its closing ';' is not taken.
        if (!geschlossen && !f.isEmpty()) f.removeLast();
        for (QString& feld : f) feld = TrimBlanks(ohneSteuerzeichen(feld));
        QString grund;
        if (f.size() < 6) grund = QStringLiteral("Es fehlen Felder (6 Felder, jedes mit \";\" abgeschlossen).");
        else if (f[0].isEmpty()) grund = QStringLiteral("Der Vereins-Kurzname fehlt.");
        else if (f[1].isEmpty()) grund = QStringLiteral("Der Vereins-Langname fehlt.");
        else if (f[4].isEmpty()) grund = QStringLiteral("Der Landesverband fehlt.");
        else if (f[5].isEmpty()) grund = QStringLiteral("Der Schwimmer-Archivname fehlt.");
        if (grund.isEmpty()) {
            const QString id = f[3].left(4);
            bool zahl = false;
            id.toInt(&zahl);
            if (!zahl || TrimBlanks(id).size() != 4)
                grund = QStringLiteral("Die Vereins-ID \"%1\" ist nicht vierstellig.").arg(f[3]);
        }
        if (!grund.isEmpty()) {
            out.fehler << fehlerZeile(z + 1, grund);
            continue;
        }
        Vereinsarchivsatz s = vorlage;
        s.Bezeichnung = gepolstert(f[0], 20);
        s.Langname = gepolstert(f[1], 50);
        s.Vereinsort = gepolstert(f[2], 20);
        s.Kennzahl = gepolstert(f[3], 4);
        s.DSV_Verband = gepolstert(f[4], 35);
        s.Archiv = gepolstert(f[5], 20);
        out.saetze.push_back(s);
    }
    return out;
}

void ersetzeVereinsarchiv(const ProgramContext& ctx, const std::vector<Vereinsarchivsatz>& saetze) {
    const RecordFile<Vereinsarchivsatz> f(Vereinsarchiv(ctx).pfad());
    f.createIfMissing();
    // Record 0 as the file holds it now and the new archive behind it, in one step
    // under the file's lock; the complete copy is renamed over the old one.
    baueDateiNeu(f, [&](const std::vector<Vereinsarchivsatz>& vorher) -> std::optional<std::vector<Vereinsarchivsatz>> {
        std::vector<Vereinsarchivsatz> alle;
        alle.push_back(vorher.empty() ? Vereinsarchiv::leererSatz() : vorher[0]);
        alle.insert(alle.end(), saetze.begin(), saetze.end());
        return alle;
    });
}

NamenImportErgebnis importiereNamen(Meet& meet, int verein, const QString& text, const NamenImportSpalten& sp) {
    NamenImportErgebnis out;
    const auto namen = meet.namenDatei();
    const auto vorhandene = namen.readAll();
    const auto schluessel = [](const Namensatz& n) {
        return QStringList{QString::number(int(n.Verein)), n.Familienname.text(), n.Vorname.text(), n.Jahrgang.text(),
                           QString(QChar::fromLatin1(char(n.Geschlecht)))}
            .join(QLatin1Char('\x1f'));
    };
    QSet<QString> bekannt;
    for (size_t i = 1; i < vorhandene.size(); ++i) bekannt.insert(schluessel(vorhandene[i]));

    const QStringList saetze = csvSaetze(text);
    std::vector<Namensatz> neu;
    qint64 naechste = qint64(vorhandene.size());
    const auto feld = [](const QStringList& f, int k) {
        if (k < 1 || k > f.size()) return QString();
        QString s = f[k - 1];
        while (s.startsWith(QLatin1Char('"'))) s.remove(0, 1);
        while (s.endsWith(QLatin1Char('"'))) s.chop(1);
        return TrimBlanks(ohneSteuerzeichen(s));
    };
    for (int z = 1; z < saetze.size(); ++z) {
        const QString zeile = TrimBlanks(saetze[z]);
        if (zeile.isEmpty()) continue;
        const QStringList f = csvSemikolonFelder(zeile);
        Namensatz n{};
        n.Verein = unsigned(verein);
        n.Familienname = feld(f, sp.familienname).left(25);
        n.Vorname = feld(f, sp.vorname).left(25);
        n.Jahrgang = feld(f, sp.jahrgang).left(4);
        const QString g = feld(f, sp.geschlecht).toUpper();
        const QChar geschlecht = g.isEmpty() ? QLatin1Char(' ') : g.at(0);
        n.Geschlecht = char(geschlecht.unicode() < 256 ? geschlecht.unicode() : '?');
        n.WkPass = sp.id > 0 ? feld(f, sp.id).left(25) : QString();
        n.Freifeld = ".....";
        const bool staffel = geschlecht == QLatin1Char('S');
        if (staffel) n.Vorname = QString();
        QString grund;
        bool jahrOk = false;
        const int jahr = n.Jahrgang.text().toInt(&jahrOk);
        if (n.Familienname.text().isEmpty()) grund = QStringLiteral("Der Familienname fehlt.");
        else if (!staffel && n.Vorname.text().isEmpty()) grund = QStringLiteral("Der Vorname fehlt.");
        else if (!istGeschlecht(geschlecht)) grund = QStringLiteral("Das Geschlecht \"%1\" ist ungültig.").arg(g.left(1));
        else if ((!staffel || !n.Jahrgang.text().isEmpty()) && (!jahrOk || jahr < 1900 || jahr > 2100))
            grund = QStringLiteral("Der Jahrgang \"%1\" ist ungültig.").arg(n.Jahrgang.text());
        if (!grund.isEmpty()) {
            out.fehler << fehlerZeile(z + 1, grund);
            continue;
        }
        const QString k = schluessel(n);
        if (bekannt.contains(k)) {
            ++out.doppelt;
            continue;
        }
        if (naechste >= kMaxPersonensaetze) {
            out.voll = true;
            break;
        }
        bekannt.insert(k);
        n.SatzNr = unsigned(naechste++);
        neu.push_back(n);
    }
    // New persons are appended as one write, numbered from where they really land
    // (another workstation may have appended meanwhile).
    if (!neu.empty())
        haengeSaetzeAn(namen, [&](qint64 erster) {
            for (size_t i = 0; i < neu.size(); ++i) neu[i].SatzNr = unsigned(erster + qint64(i));
            return neu;
        });
    out.uebernommen = int(neu.size());
    return out;
}

void zeigeAbgelehnteZeilen(const QStringList& fehler) {
    if (fehler.isEmpty()) return;
    QStringList zeilen = fehler.mid(0, 30);
    if (fehler.size() > 30) zeilen << QStringLiteral("... (%1 weitere)").arg(fehler.size() - 30);
    ZeigeMeldung(QStringLiteral("Folgende Zeilen wurden nicht übernommen:\n\n") + zeilen.join(QLatin1Char('\n')), 1, 1, skOK, 0, 0,
                 0, 'E', 3, mrOK, true);
}

} // namespace wellar
