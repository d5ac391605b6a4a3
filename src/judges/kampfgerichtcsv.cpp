#include "kampfgerichtcsv.h"

#include "online/xlsxtabelle.h"

#include "codepages.h"
#include "fields.h"
#include "hinweis.h"
#include "kampfrichterdaten.h"
#include "paths.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "satzzugriff.h"
#include "texte.h"

#include <QRegularExpression>

namespace wellar {

// ---------------------------------------------------------------- position codes

CsvEinsatz PositionZuCsvCode(const QString& name, bool bahnSpalte) {
    const QString n = TrimBlanks(name);
    static const QList<QPair<QString, QString>> fest = {
        {QStringLiteral("Schiedsrichter"), QStringLiteral("SCH")},
        {QStringLiteral("Schiedsrichter - Männer"), QStringLiteral("SCH M")},
        {QStringLiteral("Schiedsrichter - Frauen"), QStringLiteral("SCH W")},
        {QStringLiteral("Starter"), QStringLiteral("ST")},
        {QStringLiteral("Sprecher"), QStringLiteral("SPR")},
        {QStringLiteral("Startordner"), QStringLiteral("STO")},
        {QStringLiteral("Schwimmrichter"), QStringLiteral("SR")},
        {QStringLiteral("Auswerter"), QStringLiteral("AW")},
        {QStringLiteral("Protokollführer"), QStringLiteral("PKF")},
        {QStringLiteral("Zielrichter-Obmann"), QStringLiteral("ZRO")},
        {QStringLiteral("Zielrichter"), QStringLiteral("ZR")},
        {QStringLiteral("Zeitnehmer-Obmann"), QStringLiteral("ZNO")},
        {QStringLiteral("Reserve-Zeitnehmer"), QStringLiteral("RZN")},
    };
    CsvEinsatz e;
    auto mitBahn = [&](const QString& kurz, int stamm) {
        const QString bahn = n.mid(stamm).toUpper();
        if (bahnSpalte) {
            e.code = kurz;
            e.bahn = bahn;
        } else {
            e.code = kurz + u' ' + bahn;
        }
    };
    for (const auto& [t, k] : fest)
        if (n == t) {
            e.code = k;
            return e;
        }
    if (n.contains(QStringLiteral("Zeitnehmer"))) {
        mitBahn(QStringLiteral("ZN"), 17);
        return e;
    }
    if (n == QStringLiteral("Wenderichter-Obmann")) e.code = QStringLiteral("WRO");
    else if (n == QStringLiteral("Wenderichter")) e.code = QStringLiteral("WR");
    else if (n.contains(QStringLiteral("Wenderichter"))) mitBahn(QStringLiteral("WR"), 19);
    else if (n != kUnbenutzt) e.code = n;
    return e;
}

namespace {

// The lane number (20 down to 0) that the code contains, with "a"/"b"; empty when none.
QString bahnAusCode(const QString& code) {
    for (int b = 20; b >= 0; --b) {
        if (!code.contains(QString::number(b))) continue;
        QString r = QString::number(b);
        if (code.contains(u'A')) r += u'a';
        if (code.contains(u'B')) r += u'b';
        return r;
    }
    return QString();
}

} // namespace

QString CsvCodeZuPosition(const QString& codeIn, const QString& bahn, const QStringList& zusatz) {
    QString code = codeIn.toUpper();
    auto enthaelt = [&code](const char* t) { return code.contains(QLatin1String(t)); };
    if (enthaelt("SCH")) {
        if (enthaelt("W") || enthaelt("F")) return QStringLiteral("Schiedsrichter - Frauen");
        if (enthaelt("M")) return QStringLiteral("Schiedsrichter - Männer");
        return QStringLiteral("Schiedsrichter");
    }
    if (enthaelt("STO")) return QStringLiteral("Startordner");
    if (enthaelt("ST")) return QStringLiteral("Starter");
    if (enthaelt("SPR")) return QStringLiteral("Sprecher");
    if (enthaelt("SR")) return QStringLiteral("Schwimmrichter");
    if (enthaelt("AW")) return QStringLiteral("Auswerter");
    if (enthaelt("PKF")) return QStringLiteral("Protokollführer");
    if (enthaelt("ZRO")) return QStringLiteral("Zielrichter-Obmann");
    if (enthaelt("ZR")) return QStringLiteral("Zielrichter");
    if (enthaelt("ZNO")) return QStringLiteral("Zeitnehmer-Obmann");
    if (enthaelt("RZN")) return QStringLiteral("Reserve-Zeitnehmer");
    if (code == QStringLiteral("ZN")) {
        if (bahn.isEmpty()) return QStringLiteral("Zeitnehmer  Bahn 1");
        code = QStringLiteral("ZN ") + bahn;
    }
    if (code.contains(QStringLiteral("ZN"))) {
        const QString b = bahnAusCode(code);
        if (!b.isEmpty()) return QStringLiteral("Zeitnehmer  Bahn ") + b;
    }
    if (enthaelt("WRO")) return QStringLiteral("Wenderichter-Obmann");
    if (enthaelt("WR")) {
        if (!bahn.isEmpty()) code = QStringLiteral("WR ") + bahn;
        if (!code.contains(u'/')) {
            const QString b = bahnAusCode(code);
            return b.isEmpty() ? QStringLiteral("Wenderichter") : QStringLiteral("Wenderichter  Bahn ") + b;
        }
        QString c = code;
        c.remove(u' ');
        QStringList paare{QStringLiteral("10A/10B")};
        for (int i = 10; i <= 19; ++i) paare << QStringLiteral("%1/%2").arg(i).arg(i + 1);
        for (int i = 0; i <= 9; ++i) paare << QStringLiteral("%1A/%1B").arg(i);
        paare << QStringLiteral("9/10");
        for (int i = 0; i <= 8; ++i) paare << QStringLiteral("%1/%2").arg(i).arg(i + 1);
        for (const QString& p : paare)
            if (c.contains(p)) return QStringLiteral("Wenderichter  Bahn ") + p.toLower();
        return QStringLiteral("Wenderichter");
    }
    for (const QString& z : zusatz)
        if (z.contains(QStringLiteral("zusätzliche Position"))) return z;
    return QString();
}

// ---------------------------------------------------------------- fields and names

namespace {

// The raw fields of a line: quoted fields unquoted (kept apart so that their
// quotes and blanks are not touched again).
struct Feld {
    QString text;
    bool zitiert = false;
};

QList<Feld> felder(const QString& zeile) {
    QList<Feld> r;
    int i = 0;
    const int n = int(zeile.size());
    while (true) {
        Feld f;
        if (i < n && zeile[i] == u'"') {
            int j = i + 1;
            bool zu = false;
            QString t;
            while (j < n) {
                if (zeile[j] == u'"') {
                    if (j + 1 < n && zeile[j + 1] == u'"') {
                        t += u'"';
                        j += 2;
                        continue;
                    }
                    zu = true;
                    ++j;
                    break;
                }
                t += zeile[j++];
            }
            if (zu) {
                f.zitiert = true;
                const int ende = int(zeile.indexOf(u';', j));
                t += zeile.mid(j, ende < 0 ? -1 : ende - j);
                f.text = t;
                r << f;
                if (ende < 0) break;
                i = ende + 1;
                continue;
            }
        }
        const int ende = int(zeile.indexOf(u';', i));
        f.text = zeile.mid(i, ende < 0 ? -1 : ende - i);
        r << f;
        if (ende < 0) break;
        i = ende + 1;
    }
    return r;
}

} // namespace

QString LiesCsvFeld(const QString& zeile, int k) {
    const QList<Feld> f = felder(zeile);
    const Feld& x = f[std::clamp(k, 1, int(f.size())) - 1];
    QString t = x.text;
    if (!x.zitiert) {
        while (t.startsWith(u'"')) t.remove(0, 1);
        while (t.endsWith(u'"')) t.chop(1);
    }
    return TrimBlanks(t).left(255);
}

QStringList csvZeilen(const QString& text) {
    QStringList r;
    QString aktuell;
    bool inZitat = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') inZitat = !inZitat;
        if (!inZitat && (c == u'\n' || c == u'\r')) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            r << aktuell;
            aktuell.clear();
            continue;
        }
        aktuell += c;
    }
    if (!aktuell.isEmpty()) r << aktuell;
    return r;
}

QString csvWert(const QString& wert) {
    if (!wert.contains(u';') && !wert.contains(u'"') && !wert.contains(u'\n') && !wert.contains(u'\r')) return wert;
    QString w = wert;
    w.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + w + u'"';
}

namespace {

QString einfacheBlanks(const QString& s) { return TrimBlanks(s).split(u' ', Qt::SkipEmptyParts).join(u' '); }

// Family name in front by asking: family name, ", ", the rest of the name.
QString mitFamilienname(const QString& name, const QString& familie) {
    QString rest = name;
    const int i = int(rest.indexOf(familie));
    if (!familie.isEmpty() && i >= 0) rest.remove(i, familie.size());
    return TrimBlanks(familie) + QStringLiteral(", ") + einfacheBlanks(rest);
}

} // namespace

QString FamiliennameVorne(const QString& Uebergabe, bool Semikolon, KampfgerichtFragen& fragen) {
    QString n = TrimBlanks(Uebergabe);
    if (n.isEmpty() || n.contains(u',')) {
        if (!Semikolon) return n;
    } else {
        n = einfacheBlanks(n);
        const int blanks = int(n.count(u' '));
        if (blanks == 1) {
            const int i = int(n.indexOf(u' '));
            n = n.mid(i + 1) + QStringLiteral(", ") + n.left(i);
        } else {
            n = mitFamilienname(n, fragen.familienname(n));
        }
    }
    if (Semikolon) {
        n.replace(u',', u';');
        n.replace(QStringLiteral("; "), QStringLiteral(";"));
    }
    return n;
}

int lizenzGruppe(const QString& lizenz) {
    const QString l = lizenz.toUpper();
    if (l.contains(QStringLiteral("SCH")) || l.contains(u'3')) return 3;
    if (l.contains(QStringLiteral("AW")) || l.contains(QStringLiteral("PKF")) || l.contains(u'2')) return 2;
    return 1;
}

QString gruppenLizenz(int gruppe) {
    switch (gruppe) {
    case 1: return QStringLiteral("WKR");
    case 2: return QStringLiteral("PKF");
    case 3: return QStringLiteral("SCH");
    default: return QString();
    }
}

// ---------------------------------------------------------------- clubs and judges

QString entscheidungsEintrag(const QString& gemeldet, bool alternativ, const QString& wahl) {
    return gemeldet + u'\t' + (alternativ ? QStringLiteral("ja") : QStringLiteral("nein")) + u'\t' + wahl;
}

QString sucheEntscheidung(const QStringList& ImportListe, const QString& gemeldet) {
    for (const QString& e : ImportListe)
        if (e.section(u'\t', 0, 0).compare(gemeldet, Qt::CaseInsensitive) == 0) return e;
    return QString();
}

int vereinAusEintrag(const std::vector<Vereinssatz>& vereine, const QString& eintrag) {
    if (eintrag == kOhneVerein) return 0;
    const int raute = int(eintrag.indexOf(u'#'));
    const QString name = TrimBlanks(raute < 0 ? eintrag : eintrag.left(raute));
    const QString sg = raute < 0 ? QString() : TrimBlanks(eintrag.mid(raute + 1));
    for (size_t i = 1; i < vereine.size(); ++i) {
        const Vereinssatz& v = vereine[i];
        if (v.Archiv.text().startsWith(QStringLiteral("........"))) continue;
        if (TrimBlanks(v.Bezeichnung.text()) == name && TrimBlanks(v.SGSchluessel.text()) == sg) return int(i);
    }
    return 0;
}

QString schnelleingabeEintrag(const Vereinssatz& v) {
    QString e = (v.Bezeichnung.text() + u'#' + v.SGSchluessel.text()).left(25);
    if (e.endsWith(u'#')) e.chop(1);
    return e;
}

GefundenerVerein VereinAbgleichen(const std::vector<Vereinssatz>& vereine, const QString& kennzahl, const QString& name,
                                  QStringList& ImportListe, KampfgerichtFragen& fragen, bool nachName) {
    GefundenerVerein g;
    auto aktiv = [&vereine](size_t i) { return !vereine[i].Archiv.text().startsWith(QStringLiteral("........")); };
    if (!kennzahl.isEmpty())
        for (size_t i = 1; i < vereine.size(); ++i)
            if (aktiv(i) && vereine[i].Kennzahl.text() == kennzahl) {
                g.verein = int(i);
                return g;
            }
    const QString gross = name.toUpper();
    if (nachName && !gross.isEmpty())
        for (size_t i = 1; i < vereine.size(); ++i)
            if (aktiv(i) && (TrimBlanks(vereine[i].Bezeichnung.text()).toUpper() == gross ||
                             TrimBlanks(vereine[i].Langname.text()).toUpper() == gross)) {
                g.verein = int(i);
                return g;
            }
    const QString gemeldet = name.isEmpty() ? kOhneVerein : name;
    QString e = sucheEntscheidung(ImportListe, gemeldet);
    if (e.isEmpty()) {
        const QString wahl = fragen.vereinWaehlen(gemeldet);
        bool alternativ = false;
        if (wahl != kOhneVerein && !wahl.isEmpty())
            alternativ = ZeigeMeldung(QStringLiteral("Soll der Stammverein\n\nals \"alternativer Verein\"\n\neingetragen werden ?"), 2,
                                      2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) == mrJa;
        e = entscheidungsEintrag(gemeldet, alternativ, wahl);
        ImportListe << e;
    }
    g.verein = vereinAusEintrag(vereine, e.section(u'\t', 2));
    if (e.section(u'\t', 1, 1) == QStringLiteral("ja")) g.alternativ = TrimBlanks(e.section(u'\t', 0, 0)).left(50);
    return g;
}

int KampfrichterEintragen(const Meet& meet, const QString& name, int verein, int gruppe, int abschnitt,
                          const QString& alternativVerein, bool alternativNurNeu) {
    const QString gross = TrimBlanks(name).toUpper();
    // Found or appended in one step under the file's lock: two workstations never
    // both add the same judge.
    int gefunden = -1;
    Kampfrichtersatz k;
    const int neu = haengeKampfrichterAn(
        meet,
        [&](const std::vector<Kampfrichtersatz>& alle) {
            for (size_t i = 1; i < alle.size(); ++i) {
                if (alle[i].Verein != verein || TrimBlanks(alle[i].Name.text()).toUpper() != gross) continue;
                gefunden = int(i);
                k = alle[i];
                return false;
            }
            return true;
        },
        [&] {
            k.Name.set(name.left(30));
            k.Verein = int16_t(verein);
            k.Gruppe = unsigned(gruppe);
            for (auto& a : k.Abschnitt) a = true;
            k.alternativVerein.set(alternativVerein.left(50));
            return std::vector<Kampfrichtersatz>{k};
        });
    if (gefunden < 0) return neu;
    Kampfrichtersatz geaendert = k;
    if (abschnitt >= 0 && abschnitt <= 255) geaendert.Abschnitt[size_t(abschnitt)] = true;
    if (!alternativNurNeu && !alternativVerein.isEmpty()) geaendert.alternativVerein.set(alternativVerein.left(50));
    if (schreibeUeberGelesenes(meet.kariDatei(), gefunden, k, geaendert, aufbauKampfrichtersatz()) == Rueckschrieb::Abgewiesen)
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + benenneKampfrichter(meet, geaendert)));
    return gefunden;
}

// ---------------------------------------------------------------- export

QList<QStringList> KampfgerichtCsvZeilen(const KampfgerichtModell& m, const CsvExportOptionen& o, KampfgerichtFragen& fragen) {
    QList<QStringList> r;
    QStringList kopf{QStringLiteral("Abschnitt"), QStringLiteral("Einsatz")};
    if (o.bahnSpalte) kopf << QStringLiteral("BahnNr");
    kopf << QStringLiteral("Name");
    if (o.vornameSpalte) kopf << QStringLiteral("Vorname");
    kopf << QStringLiteral("Verein") << QStringLiteral("Lizenz");
    r << kopf;
    for (int n = 1; n <= m.N(); ++n) {
        const KampfgerichtZeile& z = m.zeile(n);
        if (z.position == 0) {
            r << QStringList();  // an empty row
            continue;
        }
        const CsvEinsatz e = PositionZuCsvCode(m.positionen().value(z.position), o.bahnSpalte);
        QStringList l{QString::number(m.abschnitt()), e.code};
        if (o.bahnSpalte) l << e.bahn;
        const QString name = z.nameSichtbar() ? TrimBlanks(z.name) : QString();
        if (o.vornameSpalte) {
            const QString v = FamiliennameVorne(name, false, fragen);
            const int k = int(v.indexOf(u','));
            l << (k < 0 ? v : TrimBlanks(v.left(k))) << (k < 0 ? QString() : TrimBlanks(v.mid(k + 1)));
        } else {
            l << name;
        }
        l << (z.nameSichtbar() ? TrimBlanks(m.vereinsText(z.verein)) : QString());
        int kari = z.nameSichtbar() ? (z.behalteneKariNr > 0 ? z.behalteneKariNr : m.SucheKariNr(n)) : 0;
        // An official beyond Kari.dat is the file's error, never a line without licence.
        const int gruppe = kari > 0 ? int(satzAus(m.karis(), kari, m.meet().kariDatei().path()).Gruppe) : 0;
        l << gruppenLizenz(gruppe);
        r << l;
    }
    return r;
}

bool ExportiereKampfgerichtCsv(const KampfgerichtModell& m, const CsvExportOptionen& o, bool xlsx, const QString& pfad,
                               KampfgerichtFragen& fragen, QString* fehler) {
    const QList<QStringList> zeilen = KampfgerichtCsvZeilen(m, o, fragen);
    if (xlsx) {
        XlsxTabelle t(1);
        for (const QStringList& z : zeilen) t.zeile(z.isEmpty() ? QStringList(5) : z);
        return t.speichere(pfad, fehler);
    }
    QByteArray b;
    for (const QStringList& z : zeilen) {
        // An empty row is five separators whatever the columns.
        QString s = z.isEmpty() ? QStringLiteral(";;;;;") : QString();
        for (const QString& f : z) s += csvWert(f) + u';';
        b += toCp1252(s) + "\r\n";
    }
    return writeFileAtomically(resolvePath(pfad), b, fehler);
}

// ---------------------------------------------------------------- import

QStringList ImportiereKampfgericht(KampfgerichtModell& m, const QString& text, const KariCsvSpalten& s,
                                   QStringList& ImportListe, KampfgerichtFragen& fragen) {
    const Meet& meet = m.meet();
    for (int n = 1; n <= m.N(); ++n) m.zeilen()[size_t(n)] = KampfgerichtZeile{};
    QStringList zusatz;
    for (const auto& k : meet.kariPosDatei().readAll()) zusatz << k.text();
    if (!zusatz.isEmpty()) zusatz.removeFirst();
    const auto vereine = meet.vereineDatei().readAll();
    const bool vornamenVorne = meet.ctx().standard.StdVornamenNachVorne;
    QList<QPair<QString, QString>> familien;  // decisions of this import
    ImportListe.clear();

    const QStringList zeilen = csvZeilen(text).mid(s.kopfzeile);
    // A line of this section whose judge does not reach the panel is named in the
    // closing note, never dropped without a word.
    QStringList nicht;
    auto gemeldet = [&](int n, const QString& code, const QString& name, const QString& grund) {
        nicht << QStringLiteral("Zeile %1: ").arg(n + s.kopfzeile) + code + (name.isEmpty() ? QString() : u' ' + name) +
                     QStringLiteral(" (") + grund + u')';
    };
    auto nameDerZeile = [&s](const QString& zeile) {
        if (s.name) return LiesCsvFeld(zeile, s.name);
        const QString nach = LiesCsvFeld(zeile, s.nachname), vor = LiesCsvFeld(zeile, s.vorname);
        return !nach.isEmpty() && !vor.isEmpty() ? nach + QStringLiteral(", ") + vor : QString();
    };
    auto dieserAbschnitt = [&](const QString& zeile) {
        const QString abschnitt = LiesCsvFeld(zeile, s.abschnitt).toUpper();
        return !abschnitt.isEmpty() && TrimBlanks(abschnitt) == QString::number(m.abschnitt());
    };
    for (int n = 1; n <= std::min(int(zeilen.size()), m.N()); ++n) {
        const QString& zeile = zeilen[n - 1];
        auto feld = [&zeile](int k) { return LiesCsvFeld(zeile, k); };
        if (!dieserAbschnitt(zeile)) continue;
        const QString code = feld(s.position).toUpper();
        if (code.isEmpty()) continue;
        const QString positionsName = CsvCodeZuPosition(code, s.bahn ? feld(s.bahn) : QString(), zusatz);
        const int position = int(m.positionen().indexOf(positionsName));
        m.setzePosition(n, std::max(0, position));
        const GefundenerVerein v = VereinAbgleichen(vereine, s.vereinsId ? feld(s.vereinsId).toUpper() : QString(),
                                                    feld(s.verein), ImportListe, fragen);
        QString lizenz = QStringLiteral("1");
        if (s.lizenz) {
            lizenz = feld(s.lizenz);
            if (lizenz.isEmpty()) {
                if (!nameDerZeile(zeile).isEmpty()) gemeldet(n, code, nameDerZeile(zeile), QStringLiteral("ohne Lizenz"));
                continue;
            }
        }
        QString name = nameDerZeile(zeile);
        if (name.isEmpty()) continue;
        if (position <= 0) gemeldet(n, code, name, QStringLiteral("Position nicht vorhanden"));
        const int komma = int(name.indexOf(u','));
        if (vornamenVorne && komma > 0) {
            name = TrimBlanks(TrimBlanks(name.mid(komma + 1)).left(30) + u' ' + TrimBlanks(name.left(komma)));
        } else if (!vornamenVorne && komma < 0) {
            const QString e = einfacheBlanks(name);
            if (e.count(u' ') == 1) {
                const int i = int(e.indexOf(u' '));
                name = e.mid(i + 1) + QStringLiteral(", ") + e.left(i);
            } else {
                QString familie;
                bool bekannt = false;
                for (const auto& [voll, fam] : familien)
                    if (voll == e) {
                        familie = fam;
                        bekannt = true;
                    }
                if (!bekannt) {
                    familie = fragen.familienname(e);
                    familien.append({e, familie});
                }
                name = mitFamilienname(e, familie);
            }
        }
        name = name.left(30);
        QString alternativ = v.alternativ;
        bool nurNeu = true;
        if (alternativ.isEmpty() && s.alternativ && !feld(s.alternativ).isEmpty()) {
            alternativ = feld(s.alternativ);
            nurNeu = false;
        }
        const int kari = KampfrichterEintragen(meet, name, v.verein, lizenzGruppe(lizenz), m.abschnitt(), alternativ, nurNeu);
        m.liesKaris();
        m.setzeRichter(n, kari);
    }
    for (int n = m.N() + 1; n <= int(zeilen.size()); ++n) {
        const QString& zeile = zeilen[n - 1];
        const QString code = LiesCsvFeld(zeile, s.position).toUpper();
        if (dieserAbschnitt(zeile) && !code.isEmpty())
            gemeldet(n, code, nameDerZeile(zeile), QStringLiteral("mehr Zeilen als das Kampfgericht hat"));
    }
    m.SchreibeKampfgerichtEintraegeInDatei();
    return nicht;
}

void meldeKampfgerichtImport(const QStringList& nichtUebernommen) {
    if (nichtUebernommen.isEmpty()) {
        ZeigeMeldung(QStringLiteral("Die Datei wurde eingelesen."), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return;
    }
    ZeigeMeldung(QStringLiteral("Die Datei wurde eingelesen.\n\n%1 Kampfrichter wurden nicht ins Kampfgericht übernommen:\n\n")
                         .arg(nichtUebernommen.size()) +
                     ErsteZeilen(nichtUebernommen, 10),
                 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
}

} // namespace wellar
