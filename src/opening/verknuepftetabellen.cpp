#include "verknuepftetabellen.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "beschaedigtersatz.h"
#include "dateifehlertext.h"

#include "punktetabellenzeile.h"

#include "hinweis.h"
#include "listenpfade.h"
#include "meet.h"
#include "paths.h"
#include "satzzugriff.h"
#include "texte.h"
#include "zeiten.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace wellar {

namespace {

enum class Art { Enm, Sonstige, Handicap, Rekorde };

struct Liste {
    Art art;
    RecordFile<Pfadsatz> datei;
    int links;
    QString wort;
    QString hinweis;
};

bool ganzzahl(const QString& s) {
    bool ok = false;
    TrimBlanks(s).toInt(&ok);
    return ok;
}

QString feld(const QStringList& f, int i) { return i < f.size() ? TrimBlanks(f.at(i)) : QString(); }

bool geschlechtIn(const QString& text, const char* erlaubt) {
    return !text.isEmpty() && QString::fromLatin1(erlaubt).contains(text.at(0).toUpper());
}

bool zeitGueltig(const QString& zeit, bool freiwasser) {
    QString t = zeit;
    if (t.size() < 8) t.prepend(QLatin1Char(' '));
    return IsValidTimeText(t, zeitform(freiwasser));
}

QString dateiname(const QString& pfad) { return QFileInfo(pfad).fileName(); }

// A link into another meet's folder: the same file in this meet's folder.
QString umgeleitet(const Meet& meet, const QString& pfad) {
    const int v = veranPosition(pfad);
    if (v < 0 || pfad.startsWith(meet.folder(), Qt::CaseInsensitive)) return pfad;
    QString rest = pfad.mid(v + 6);
    const int s = int(rest.indexOf(QRegularExpression(QStringLiteral("[\\\\/]"))));
    if (s < 0) return pfad;
    return resolvePath(joinPath(meet.folder(), rest.mid(s + 1)));
}

bool pruefeDatei(Art art, const QString& pfad, bool freiwasser, int& zeileNr, QString& fehler) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        zeileNr = 0;
        fehler = dateifehler(f);
        return false;
    }
    const QByteArray alles = f.readAll();
    if (art == Art::Enm && alles.startsWith("\xEF\xBB\xBF#")) {
        zeileNr = 1;
        fehler = QStringLiteral("Codierung: \"UTF-8 BOM\" statt \"ANSI\"");
        return false;
    }
    const QList<QByteArray> zeilen = dateiZeilen(alles);
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString zeile = fromCp1252(zeilen.at(i)).left(255);
        bool ok = true;
        switch (art) {
        case Art::Enm: ok = pruefeEnmZeile(zeile, freiwasser, fehler); break;
        case Art::Handicap: ok = pruefeHandicapZeile(zeile, freiwasser, fehler); break;
        case Art::Rekorde: ok = pruefeRekordZeile(zeile, freiwasser, fehler); break;
        case Art::Sonstige: ok = CheckPointsTableLine(zeile, fehler, zeitform(freiwasser)); break;
        }
        if (!ok) {
            zeileNr = i + 1;
            return false;
        }
    }
    return true;
}

void meldeFehler(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, 1, true); }

} // namespace

bool pruefeEnmZeile(const QString& zeile, bool freiwasser, QString& fehler) {
    fehler.clear();
    const QString t = TrimBlanks(zeile);
    if (t.isEmpty() || t.startsWith(QLatin1Char('#'))) return true;
    const QStringList f = t.split(QLatin1Char(';'));
    if (!geschlechtIn(feld(f, 1), "DMWX")) fehler += QStringLiteral(" >Geschlecht< ");
    if (!ganzzahl(feld(f, 2))) fehler += QStringLiteral(" >alt< ");
    if (!ganzzahl(feld(f, 3))) fehler += QStringLiteral(" >jung< ");
    if (f.size() < 6) fehler += QStringLiteral(" >Semikolon nach Pflichtzeit< ");
    else if (!zeitGueltig(feld(f, 4), freiwasser)) fehler += QStringLiteral(" >Zeitformat< ");
    return fehler.isEmpty();
}

bool pruefeHandicapZeile(const QString& zeile, bool freiwasser, QString& fehler) {
    fehler.clear();
    if (zeile.isEmpty() || !zeile.at(0).isDigit()) return true;
    const QStringList f = zeile.split(QLatin1Char(';'));
    if (!geschlechtIn(feld(f, 1), "DMW")) fehler += QStringLiteral(" >Geschlecht< ");
    if (!ganzzahl(feld(f, 3))) fehler += QStringLiteral(" >Alter von< ");
    if (!ganzzahl(feld(f, 4))) fehler += QStringLiteral(" >Alter bis< ");
    if (!zeitGueltig(feld(f, 5), freiwasser)) fehler += QStringLiteral(" >Zeitformat< ");
    for (const QChar c : feld(f, 6))
        if (!(c.isDigit() && c.unicode() < 128) && c != u',' && c != u'.') fehler += QStringLiteral(" >Exponent< ");
    return fehler.isEmpty();
}

bool pruefeRekordZeile(const QString& zeile, bool freiwasser, QString& fehler) {
    fehler.clear();
    const QString t = TrimBlanks(zeile);
    if (t.isEmpty() || t.toUpper().contains(QStringLiteral("DISZIPLIN"))) return true;
    const QStringList f = t.split(QLatin1Char(';'));
    if (!ganzzahl(feld(f, 1))) fehler += QStringLiteral(" >Bahn< ");
    if (!ganzzahl(feld(f, 2))) fehler += QStringLiteral(" >Alter von< ");
    if (!ganzzahl(feld(f, 3))) fehler += QStringLiteral(" >Alter bis< ");
    if (!geschlechtIn(feld(f, 5), "DMWX")) fehler += QStringLiteral(" >Geschlecht< ");
    if (f.size() < 8) fehler += QStringLiteral(" >abschl. Semikolon< ");
    else if (!zeitGueltig(feld(f, 6), freiwasser)) fehler += QStringLiteral(" >Zeitformat< ");
    return fehler.isEmpty();
}

void CheckLinkedTableFiles(Meet& meet, bool umleiten) {
    if (!meet.isOpen()) return;
    const bool freiwasser = meet.titelSatz().Freiwasser;
    const ProgramContext& ctx = meet.ctx();
    const Liste listen[] = {
        {Art::Enm, meet.enmZeitenDatei(), 5, QStringLiteral("ENM-Pflichtzeiten-Datei   Nr. "),
         QStringLiteral("\" ENM / Pflichtzeiten \"")},
        {Art::Sonstige, meet.sonstigePktDatei(), 5, QStringLiteral("sonstige Punkte-Datei   Nr. "),
         QStringLiteral("\" Punktetabellen / sonstige \"")},
        {Art::Handicap, meet.handicapPktDatei(), 5, QStringLiteral("handicapbezogene Punkte-Datei   Nr. "),
         QStringLiteral("\" Punktetabellen / Handicap \"")},
        {Art::Rekorde, meet.rekFilesDatei(), 10, QStringLiteral("Rekordzeiten-Datei   Nr. "),
         QStringLiteral("\" Rekordzeiten \"")},
    };
    const auto wks = meet.wkTitelDatei().readAll();
    const QString lf = QStringLiteral("\n");

    for (const Liste& l : listen) {
        std::vector<Pfadsatz> eintraege = l.datei.exists() ? l.datei.readAll() : std::vector<Pfadsatz>();
        bool gesetzt[11] = {};
        for (int i = 1; i <= l.links; ++i) {
            if (size_t(i) > eintraege.size()) continue;
            // A damaged slot (the opening's report named it) is no file name to look for,
            // nor a slot left empty.
            if (satzBeschaedigt(l.datei, eintraege, i - 1)) {
                gesetzt[i] = true;
                continue;
            }
            const QString eintrag = eintraege[size_t(i - 1)].text();
            if (eintrag == kNichtAusgewaehlt) continue;
            gesetzt[i] = true;
            QString pfad = RerootListPath(ctx, eintrag);
            const QString neu = umgeleitet(meet, pfad);
            // A link is turned to this meet only where this meet holds the file: turned
            // to a file that is not there, the link the office chose (a table kept in
            // another meet, which the readers still find) would be gone for good and
            // every reader would miss its table. It stays and is named as it is.
            if (neu != pfad && QFileInfo(neu).isFile()) {
                pfad = neu;
                const QString gespeichert = gespeicherterListenpfad(ctx, neu);
                if (umleiten && !gespeichert.isEmpty()) {
                    const QString text = l.art == Art::Rekorde ? eintrag.left(4) + gespeichert : gespeichert;
                    // Over the entry as read: one another station changed meanwhile stays.
                    Pfadsatz p;
                    p.set(text);
                    schreibeTextUeberGelesenen(l.datei, i - 1, eintrag, p);
                }
            }
            const QString kopf = l.wort + QString::number(i) + lf + QStringLiteral("[  ") + dateiname(pfad) +
                                 QStringLiteral("  ]") + lf;
            const QString korrektur = lf + lf + QStringLiteral("Korrektur via") + lf + l.hinweis;
            if (!QFileInfo(pfad).isFile()) {
                meldeFehler(kopf + QStringLiteral("nicht gefunden!") + korrektur);
                continue;
            }
            if (!isInsideFolder(meet.folder(), pfad)) {
                meldeFehler(kopf + lf + QStringLiteral("Datei liegt außerhalb der Veranstaltung!") + korrektur);
                continue;
            }
            if (l.art == Art::Rekorde && pfad.contains(QStringLiteral(".LEF"), Qt::CaseInsensitive)) continue;
            int zeileNr = 0;
            QString fehler;
            if (!pruefeDatei(l.art, pfad, freiwasser, zeileNr, fehler)) {
                if (zeileNr == 0) {
                    meldeFehler(kopf + lf + fehler);
                    continue;
                }
                meldeFehler(kopf + lf + QStringLiteral("Fehler in Zeile ") + QString::number(zeileNr) + QStringLiteral(" !") +
                            (l.art == Art::Rekorde ? lf : lf + lf) + fehler);
            }
        }
        if (l.art == Art::Rekorde) continue;

        // Links that a scoring category uses but that are not set, once each.
        QSet<QString> gemeldet;
        for (size_t w = 1; w < wks.size(); ++w) {
            for (int k = 1; k <= kMaxWertungen; ++k) {
                const WkWertung& kat = wks[w].wertung(k);
                QString nr;
                if (l.art == Art::Enm) {
                    const QString z = kat.ENMZeit.text();
                    if (!z.startsWith(QStringLiteral("File "))) continue;
                    nr = TrimBlanks(z.mid(5));
                } else {
                    const char c = kat.Punktewertung;
                    const char erster = l.art == Art::Sonstige ? 'M' : 'g';
                    if (c < erster || c > erster + 4) continue;
                    nr = QString::number(c - erster + 1);
                }
                bool ok = false;
                const int n = nr.toInt(&ok);
                if (ok && n >= 1 && n <= 5 && gesetzt[n]) continue;
                if (gemeldet.contains(nr)) continue;
                gemeldet.insert(nr);
                meldeFehler(l.wort + nr + lf + QStringLiteral("soll benutzt werden,") + lf +
                            QStringLiteral("ist aber nicht hinterlegt !") + lf + lf + QStringLiteral("Korrektur via") + lf +
                            l.hinweis);
            }
        }
    }

    // The advertising picture of the page footer.
    const QString werbung = meet.diskPath(QStringLiteral("Werbung.Dat"));
    QFile w(werbung);
    if (!w.exists()) {
        if (umleiten && !writeFileAtomically(werbung, QByteArray("\r\n")))
            meldeFehler(QStringLiteral("Die Datei\n\n%1\n\nkonnte nicht angelegt werden.").arg(werbung));
        return;
    }
    if (!w.open(QIODevice::ReadOnly)) return;
    const QList<QByteArray> zeilen = dateiZeilen(w.readAll());
    const QString name = zeilen.isEmpty() ? QString() : TrimBlanks(fromCp1252(zeilen.first()));
    if (name.isEmpty()) return;
    const QString u = name.toUpper();
    if (!u.contains(QStringLiteral(".BMP")) && !u.contains(QStringLiteral(".JPG")) && !u.contains(QStringLiteral(".GIF")))
        return;
    const QString ordner = joinPath(ctx.dataFolder, QStringLiteral("Werbung"));
    const QString bild = resolvePath(joinPath(ordner, name));
    if (!isInsideFolder(ordner, bild) || !QFileInfo(bild).isFile())
        meldeFehler(QStringLiteral("Werbegrafik-Datei ") + lf + QStringLiteral("[  ") + name + QStringLiteral("  ]") + lf +
                    QStringLiteral("nicht gefunden!") + lf + lf + QStringLiteral("Korrektur via") + lf +
                    QStringLiteral("\" Werbegrafik \""));
}

} // namespace wellar
