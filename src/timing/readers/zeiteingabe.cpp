#include "zeiteingabe.h"
#include "platform/systemgrund.h"

#include "timing/bahnzeiten.h"
#include "rundenzeiten.h"

#include "hinweis.h"
#include "laufzahl.h"
#include "meet.h"
#include "meetverweise.h"
#include "vereinsdateiname.h"
#include "meldungsbestand.h"
#include "paths.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wktitel.h"
#include "satzbenennung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cstring>
#include <map>
#include <memory>

namespace wellar {

namespace {

// Files of the module are small; anything beyond this is not one of them.
constexpr qint64 kMaxDateigroesse = qint64(481) * 200000;

class WarteCursor {
public:
    WarteCursor() { if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WarteCursor() { if (qApp) QApplication::restoreOverrideCursor(); }
};

QString anzeige(const QString& pfad) {
    QString t = QDir::toNativeSeparators(pfad);
    t.replace(QLatin1Char('/'), QStringLiteral(" / "));
    t.replace(QLatin1Char('\\'), QStringLiteral(" \\ "));
    return t.trimmed();
}

int lanes(const WkTitelSatz& wk) { return std::max(1, int(wk.Bahnen) * (wk.Doppelbelegung ? 2 : 1)); }

QString laufText(int h, int H, bool buchstaben) {
    if (buchstaben && H - h < 26 && H - h >= 0) return QString(QChar(char16_t(65 + H - h)));
    return QString::number(h);
}

QByteArray satzBytes(const ZeiteingabeSatz& s) { return QByteArray(reinterpret_cast<const char*>(&s), sizeof s); }

} // namespace

QString PadBlanks(const QString& text, int breite, char seite) {
    if (seite == 'H' || seite == 'h') return text.leftJustified(breite, QLatin1Char(' '));
    if (seite == 'V' || seite == 'v') return text.rightJustified(breite, QLatin1Char(' '));
    return text;
}

QString ZeiteingabeVereinsdatei(const QString& langname, const QString& sgSchluessel) {
    const QString name = Vereinsdateiname(langname, sgSchluessel);
    if (name.isEmpty()) return QString();
    return name + QStringLiteral(".zuv");
}

// ------------------------------------------------------------------ writing

bool ExportZeiteingabeDateien(Meet& meet, const ZeiteingabeExport& e) {
    const QString ordner = QDir(e.exportOrdner).filePath(kZeiteingabeOrdner);
    if (!QDir().mkpath(ordner)) {
        zeigeFehler(QStringLiteral("Der Ordner\n\n%1\n\nkann nicht angelegt werden.").arg(anzeige(ordner)));
        return false;
    }
    try {
        const VeranstaltungTitSatz titel = meet.titelSatz();
        // No event lost from the end of WkTitel.Dat: its lanes would be left out in silence.
        Verweispruefung(meet).pruefeWettkaempfe();
        const Satzliste<Namensatz> namen(meet.namenDatei());
        const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
        const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
        bool alle = false;
        bool ok = true;
        WarteCursor cursor;
        for (const QString& item : e.gewaehlt) {
            QString datei;
            QString gewaehlteBahn;
            int verein = -1;
            if (!e.vereine) {
                const QString bahn = item.mid(6).trimmed();
                gewaehlteBahn = PadBlanks(bahn, 4, 'V');
                datei = QStringLiteral("Bahn ") + bahn + QStringLiteral(".zuv");
                if (bahn.contains(QLatin1Char('/')) || bahn.contains(QLatin1Char('\\')) || bahn.contains(QStringLiteral(".."))) continue;
            } else {
                const int tab = int(item.indexOf(QLatin1Char('\t')));
                bool zahl = false;
                verein = tab < 0 ? -1 : item.mid(tab + 1).trimmed().toInt(&zahl);
                if (!zahl) verein = -1;
                if (!vereine.hat(verein)) {
                    zeigeFehler(QStringLiteral("Der Verein\n\n%1\n\nist nicht in der Vereinsdatei.").arg(item.left(tab).trimmed()));
                    continue;
                }
                const Vereinssatz& v = vereine.satz(verein);
                datei = ZeiteingabeVereinsdatei(v.Langname.text(), v.SGSchluessel.text());
                if (datei.isEmpty()) {
                    zeigeFehler(QStringLiteral("Der Vereinsname\n\n%1\n\nergibt keinen gültigen Dateinamen.").arg(TrimBlanks(v.Langname.text())));
                    continue;
                }
                verein = v.SatzNr;
            }
            const QString pfad = QDir(ordner).filePath(datei);
            if (QFileInfo::exists(pfad) && !alle) {
                if (qApp) QApplication::restoreOverrideCursor();
                const int a = ZeigeMeldung(QStringLiteral("Die Datei existiert bereits:\n\n") + anzeige(pfad) +
                                               QStringLiteral("\n\nDatei überschreiben ?"),
                                           3, 3, skJa, skAlle, skNein, 0, 'W', 3, mrNein, true);
                if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
                if (a == mrNein) continue;
                if (a == mrAlle) alle = true;
            }

            ZeiteingabeSatz s{};
            s.Wettkampf.set(QStringLiteral("####"));
            s.Lauf.set(QStringLiteral("5700"));
            s.Bahn.set(QStringLiteral("    "));
            s.Position = 0;
            s.WkName.set(PadBlanks(titel.Ort.text(), 40, 'H'));
            s.Teilnehmer.set(PadBlanks(titel.Veranstaltungsname.text(), 70, 'H'));
            s.Vereinsname.set(PadBlanks(e.importServer, 70, 'H'));
            s.Kennung = uint16_t(e.vereine ? 'V' : 'B');
            for (auto& z : s.ZZeit) z.set(kLeereZeit);
            s.Endzeit.set(kLeereZeit);
            s.Zwischenzeiten = 0;
            QByteArray inhalt = satzBytes(s);
            s.Kennung = uint16_t(' ');

            for (int wkNr = std::max(1, e.vonWk); wkNr <= e.bisWk && size_t(wkNr) < wks.size(); ++wkNr) {
                meet.AssignEventFiles(wkNr);
                const WkTitelSatz& wk = wks[size_t(wkNr)];
                s.Wettkampf.set(PadBlanks(wk.WkNrAlpha.text(), 4, 'V'));
                s.WkName.set(PadBlanks(wk.Name.text(), 40, 'H'));
                s.Zwischenzeiten = wk.Zwischenzeiten;
                const auto ergDatei = meet.meldeergDatei();
                const std::vector<IndexSatz> erg = ergDatei.readAll();
                const Satzliste<Meldesatz> mld(meet.meldungDatei());
                const bool buchstaben = !erg.empty() && int(erg[0]) == 1;
                const int L = lanes(wk);
                // A last heat cut short is the file's error: its swimmers would be
                // missing from the files and the lettered heats shifted.
                const int H = ganzeLaeufe(erg, L, ergDatei.path());
                for (int h = 1; h <= H; ++h)
                    for (int p = 1; p <= L; ++p) {
                        const int nr = int(erg[size_t((h - 1) * L + p)]);
                        if (nr < 1) continue;
                        const Meldesatz& m = mld.satz(nr);
                        if (uint8_t(char(m.Status)) < uint8_t(' ')) continue;
                        const Namensatz& n = namen.satz(m.Name);
                        if (e.vereine && int(n.Verein) != verein) continue;
                        const Vereinssatz& v = vereine.satz(n.Verein);
                        s.Lauf.set(PadBlanks(laufText(h, H, buchstaben), 4, 'V'));
                        QString bahn;
                        if (wk.Doppelbelegung)
                            bahn = QString::number(ToDisplayedLane(meet, (p + 1) / 2)) + (p % 2 ? QStringLiteral("a") : QStringLiteral("b"));
                        else
                            bahn = QString::number(ToDisplayedLane(meet, p));
                        s.Bahn.set(PadBlanks(bahn, 4, 'V'));
                        s.Vereinsname.set(PadBlanks(TrimBlanks(v.Langname.text()), 70, 'H'));
                        if (!e.vereine && s.Bahn.text() != gewaehlteBahn) continue;
                        if (wk.Staffelteilnehmer >= 1) {
                            s.Teilnehmer.set(PadBlanks(n.Familienname.text(), 70, 'H'));
                            for (int k = 1; k <= int(wk.Staffelteilnehmer); ++k) {
                                s.Position = uint8_t(k);
                                inhalt += satzBytes(s);
                            }
                        } else {
                            s.Teilnehmer.set(PadBlanks(TrimBlanks(n.Familienname.text()) + QStringLiteral(", ") +
                                                           TrimBlanks(n.Vorname.text()),
                                                       70, 'H'));
                            s.Position = 0;
                            inhalt += satzBytes(s);
                        }
                    }
            }
            QSaveFile f(pfad);
            if (!(f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size() && f.commit())) {
                zeigeFehler(QStringLiteral("Die Datei\n\n%1\n\nkonnte nicht geschrieben werden.\n(%2)").arg(anzeige(pfad), systemgrundDeutsch(f.errorString())));
                ok = false;
            }
        }
        if (!ok) return false;
    } catch (const MeetIoError& err) {
        zeigeFehler(err.meldung());
        return false;
    }
    const QString text = e.gewaehlt.size() < 2 ? QStringLiteral("Die Datei wurde im Ordner\n\n")
                                               : QStringLiteral("Die Dateien wurden im Ordner\n\n");
    ZeigeMeldung(text + anzeige(withSlash(ordner)) + QStringLiteral("\n\nerfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 3,
                 mrOK, true);
    return true;
}

// ------------------------------------------------------------------ reading

namespace {

QString blank(const QString& t) { return TrimBlanks(t); }

// Whether a row of the module's file carries nothing: blank mark, every split and
// the final time empty.
bool satzOhneAngaben(const ZeiteingabeSatz& s) {
    const uint16_t k = uint16_t(s.Kennung);
    if (k != uint16_t(' ') && k != 0) return false;
    if (s.Endzeit.text() != kLeereZeit) return false;
    for (const auto& z : s.ZZeit)
        if (z.text() != kLeereZeit) return false;
    return true;
}

void meldeFehler(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false); }

// One event as the reader needs it, read once per file.
struct ZielWk {
    int nr = 0;
    WkTitelSatz wk;
    int L = 1;
    int H = 0;
    QStringList laeufe;     // the heat choice: "  1", "  2" … or "  C", "  B", "  A"
    std::vector<IndexSatz> erg;
    std::unique_ptr<Laufsperren> sperren;
    bool markiert = false;
    QSet<int> gemeldeteSperren;
};

} // namespace

bool LiesZeiteingabeDatei(Autozeitlauf& lauf, const QString& datei) {
    Meet& meet = lauf.meet;
    const Autozeitoptionen& opt = lauf.optionen;
    const bool vereine = !opt.versionBahnen;
    const QString name = anzeige(datei);

    // The file is read into memory once: no shared working copy in TEMP.
    QByteArray daten;
    {
        QFile f(datei);
        if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxDateigroesse) {
            meldeFehler(QStringLiteral("Die Datei\n\n%1\n\nkann nicht gelesen werden !").arg(name));
            return false;
        }
        daten = f.readAll();
    }
    const qint64 satzgroesse = qint64(sizeof(ZeiteingabeSatz));
    if (daten.size() < satzgroesse || daten.size() % satzgroesse != 0) {
        meldeFehler(QStringLiteral("Die Datei\n\n%1\n\nist keine Datei des Zeiteingabe-Moduls !\n\nEs wurden keine Zeiten übernommen.").arg(name));
        return false;
    }
    const auto satz = [&](qint64 r) {
        ZeiteingabeSatz s;
        std::memcpy(&s, daten.constData() + r * satzgroesse, sizeof s);
        return s;
    };
    const qint64 N = daten.size() / satzgroesse;
    const ZeiteingabeSatz kopf = satz(0);
    const QChar kennung(char16_t(uint16_t(kopf.Kennung)));
    if (!vereine && kennung != QLatin1Char('B')) return false;
    if (vereine && kennung != QLatin1Char('V')) {
        ZeigeMeldung(QStringLiteral("Die Datei\n\n") + name + QStringLiteral("\n\nist nicht vom Typ \"Vereine\" !"), 1, 1, skOK, 0,
                     0, 0, 'E', 3, mrOK, true);
        return false;
    }

    const int altesWk = opt.wk;
    bool weiter = true;
    // Each refused entry is named once: another station saved into it meanwhile.
    QStringList abgewiesen;
    const auto meldeAbgewiesen = [&](int wk, const Meldesatz& gelesen) {
        const QString wer = benenneMeldung(meet, wk, gelesen);
        if (abgewiesen.contains(wer)) return;
        abgewiesen << wer;
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + wer));
    };
    bool alleA = false, alleN = false;
    const VeranstaltungTitSatz titel = meet.titelSatz();
    if (blank(kopf.WkName.text()) != blank(titel.Ort.text()) || blank(kopf.Teilnehmer.text()) != blank(titel.Veranstaltungsname.text())) {
        weiter = ZeigeMeldung(QStringLiteral("Die Datei gehört zur Veranstaltung:\n") + blank(kopf.Teilnehmer.text()) +
                                  QStringLiteral("\nin ") + blank(kopf.WkName.text()) + QStringLiteral("\n\nDennoch einlesen ?"),
                              2, 2, skJa, skNein, 0, 0, 'E', 3, mrNein, true) == mrJa &&
                 ZeigeMeldung(QStringLiteral("Sind Sie sich\n\nw i r k l i c h\n\nsicher ?"), 2, 2, skJa, skNein, 0, 0, 'C', 3,
                              mrNein, true) == mrJa;
    }

    QStringList auswahl;
    const int anzahl = meet.anzahlWettkaempfe();
    for (int r = 1; r <= anzahl; ++r) auswahl << GetEventNumberText(meet, r).left(4).rightJustified(4, QLatin1Char(' '));

    std::map<int, ZielWk> cache;
    const auto ladeWk = [&](int nr) -> ZielWk& {
        auto it = cache.find(nr);
        if (it != cache.end()) {
            meet.AssignEventFiles(nr);
            return it->second;
        }
        ZielWk& z = cache[nr];
        z.nr = nr;
        meet.AssignEventFiles(nr);
        z.wk = meet.wkTitelDatei().read(nr);
        z.L = lanes(z.wk);
        const auto ergDatei = meet.meldeergDatei();
        z.erg = ergDatei.readAll();
        // A last heat cut short is the file's error before any time of the event is
        // taken: counted down, the lettered heats would shift and a time land in the
        // heat before its own.
        z.H = ganzeLaeufe(z.erg, z.L, ergDatei.path());
        const bool buchstaben = !z.erg.empty() && int(z.erg[0]) == 1;
        for (int h = 1; h <= z.H; ++h) z.laeufe << laufText(h, z.H, buchstaben).rightJustified(3, QLatin1Char(' '));
        // The takeover holds the heat locks of the event while the file is read.
        z.sperren = std::make_unique<Laufsperren>(meet, nr, 1, z.H, opt.eigeneSperre);
        return z;
    };

    try {
        for (qint64 r = 1; weiter && r < N; ++r) {
            const ZeiteingabeSatz s = satz(r);
            const QString wkText = s.Wettkampf.text();
            const QString wk = blank(wkText), laufT = blank(s.Lauf.text()), bahnT = blank(s.Bahn.text());
            const int wkIndex = int(auswahl.indexOf(wkText));
            if (wkIndex < 0) {
                meldeFehler(QStringLiteral("Fehler in der WK-Bezeichnung:\n\nWK:   ") + wk);
                weiter = false;
                break;
            }
            const int wkNr = wkIndex + 1;
            int ziel = opt.wk, von = opt.vonLauf, bis = opt.bisLauf, dopp = opt.doppelbelegung;
            if (opt.kompletteDatei) {
                ziel = wkNr;
                von = 1;
            }
            if (wkNr != ziel) continue;
            ZielWk& z = ladeWk(wkNr);
            if (opt.kompletteDatei) {
                bis = z.H;
                dopp = z.wk.Doppelbelegung ? 3 : -1;
            }
            QString lText = s.Lauf.text();
            if (lText.startsWith(QLatin1Char(' '))) lText.remove(0, 1);
            const int laufIndex = int(z.laeufe.indexOf(lText));
            if (laufIndex < 0) {
                meldeFehler(QStringLiteral("Fehler in der Lauf-Nummer:\n\nWK:   ") + wk + QStringLiteral("\nLauf:   ") + laufT);
                weiter = false;
                break;
            }
            const int h = laufIndex + 1;
            if (h < von || h > bis) continue;

            const auto bahnFehler = [&] {
                meldeFehler(QStringLiteral("Fehler in der Bahn-Nummer:\n\nWK:   ") + wk + QStringLiteral("          Lauf:   ") + laufT +
                            QStringLiteral("\nBahn:   ") + bahnT);
                weiter = false;
            };
            const auto zahl = [](const QString& t, int& n) {
                bool ok = false;
                n = t.toInt(&ok);
                return ok && n >= 0;
            };
            int p = 0;
            bool ueberspringen = false;
            const int bahnen = int(z.wk.Bahnen);
            if (z.wk.Doppelbelegung) {
                QString t = bahnT.toUpper();
                int n = 0;
                if (t.contains(QLatin1Char('A'))) {
                    t.remove(QLatin1Char('A'));
                    if (!zahl(t, n)) { bahnFehler(); break; }
                    const int intern = FromDisplayedLane(meet, n);
                    if (intern < 1 || intern > bahnen) { bahnFehler(); break; }
                    p = 2 * intern - 1;
                    if (dopp == 2) ueberspringen = true;
                } else if (t.contains(QLatin1Char('B'))) {
                    t.remove(QLatin1Char('B'));
                    if (!zahl(t, n)) { bahnFehler(); break; }
                    const int intern = FromDisplayedLane(meet, n);
                    if (intern < 1 || intern > bahnen) { bahnFehler(); break; }
                    p = 2 * intern;
                    if (dopp == 1) ueberspringen = true;
                } else {
                    bahnFehler();
                    break;
                }
            } else {
                int n = 0;
                if (!zahl(bahnT, n)) { bahnFehler(); break; }
                p = FromDisplayedLane(meet, n);
                if (p < 1 || p > bahnen) { bahnFehler(); break; }
            }
            if (ueberspringen) continue;

            // Every time of the record must be a time before anything of it is written.
            {
                QString falsch;
                for (int c = 0; c < 30 && falsch.isEmpty(); ++c)
                    if (!istZeittext(s.ZZeit[size_t(c)].text()))
                        falsch = QStringLiteral("Zwischenzeit ") + QString::number(c + 1) + QStringLiteral(":   \"") +
                                 s.ZZeit[size_t(c)].text() + QLatin1Char('"');
                if (falsch.isEmpty() && !istZeittext(s.Endzeit.text()))
                    falsch = QStringLiteral("Endzeit:   \"") + s.Endzeit.text() + QLatin1Char('"');
                if (!falsch.isEmpty()) {
                    meldeFehler(QStringLiteral("Keine gültige Zeit in der Datei\n\n") + name + QStringLiteral("\n\nDatensatz ") +
                                QString::number(r) + QStringLiteral(":   WK ") + wk + QStringLiteral(", Lauf ") + laufT +
                                QStringLiteral(", Bahn ") + bahnT + QStringLiteral("\n") + falsch);
                    weiter = false;
                    break;
                }
            }

            const int teilnehmer = z.wk.Staffelteilnehmer;
            const int position = s.Position;
            if (teilnehmer > 0 && (position < 1 || position > teilnehmer)) {
                meldeFehler(QStringLiteral("Fehler in der Staffel-Position:\n\nWK:   ") + wk + QStringLiteral("          Lauf:   ") + laufT +
                            QStringLiteral("\nBahn:   ") + bahnT + QStringLiteral("          Position:   ") + QString::number(position));
                weiter = false;
                break;
            }

            if (z.sperren->belegt(h)) {
                if (!z.gemeldeteSperren.contains(h)) {
                    z.gemeldeteSperren.insert(h);
                    ZeigeMeldung(QStringLiteral("Der Lauf ") + laufT + QStringLiteral(" des WK ") + wk +
                                     QStringLiteral("\nwird an einem anderen Arbeitsplatz bearbeitet.\n\nSeine Zeiten werden nicht übernommen."),
                                 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
                }
                continue;
            }

            const size_t slot = size_t((h - 1) * z.L + p);
            const int eintrag = slot < z.erg.size() ? int(z.erg[slot]) : 0;
            const auto mdatei = meet.meldungDatei();
            const Meldesatz gelesen = mdatei.read(eintrag);
            Meldesatz m = gelesen;
            const char status = char(m.Status);
            // A relay's legs as read with its entry, before the questions: the member's
            // times go only over them.
            const bool mitBeinen = teilnehmer > 0 && eintrag != 0 && status != kStatusLeer &&
                                   !QByteArray("BDUZ").contains(status);
            const std::vector<Staffelsatz> beineGelesen =
                mitBeinen ? liesStaffelbeine(meet.staffelDatei(), m, teilnehmer) : std::vector<Staffelsatz>{};
            const auto frage = [&](const QString& wort, bool mitAlle) {
                const QString text = FrageUeberschreiben(wort, wkText, s.Lauf.text(), s.Bahn.text());
                if (mitAlle) return ZeigeMeldung(text, 3, 3, skJa, skAlle, skNein, 0, 'W', 3, mrNein, false);
                return ZeigeMeldung(text, 2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, false);
            };
            if (status == kStatusLeer || eintrag == 0) {
                meldeFehler(QStringLiteral("Leere Bahn :\n\nWK:   ") + wk + QStringLiteral("\nLauf:   ") + laufT +
                            QStringLiteral("          Bahn:   ") + bahnT + QStringLiteral("\n\nEintrag wird übersprungen !"));
                continue;
            }
            // A row that holds nothing (no mark, no split, no final time: a swimmer the
            // module's user typed nothing for) brings nothing: the entry keeps what it
            // has, never its result blanked after an "Alle" given for another row.
            if (satzOhneAngaben(s)) continue;
            // A relay without member records (StaffelAbNr 0) takes only its last
            // member's row, the final time; the other rows pass without a question.
            const bool ohneBeine = mitBeinen && beineGelesen.empty();
            if (ohneBeine && position != teilnehmer) continue;
            if (status == 'A' || status == 'N') {
                bool& alle = status == 'A' ? alleA : alleN;
                if (!alle) {
                    const int a = frage(status == 'A' ? QStringLiteral("angetreten") : QStringLiteral("n.a.St."), true);
                    if (a == mrAlle) alle = true;
                    else if (a != mrJa) continue;
                }
            } else if (status == 'F' || status == 'k') {
                if (frage(status == 'F' ? QStringLiteral("aufgegeben") : QStringLiteral("außer Konkurrenz"), false) != mrJa) continue;
            } else if (status == 'B' || status == 'D' || status == 'U' || status == 'Z') {
                continue;
            }

            // A relay member is written only inside the relay's own member records; a
            // leg beyond Staffel. is the file error.
            if (teilnehmer > 0 && !ohneBeine && (position < 1 || position > int(beineGelesen.size()))) {
                meldeFehler(QStringLiteral("Staffelteilnehmer fehlen :\n\nWK:   ") + wk + QStringLiteral("\nLauf:   ") + laufT +
                            QStringLiteral("          Bahn:   ") + bahnT + QStringLiteral("\n\nEintrag wird übersprungen !"));
                continue;
            }

            if (status == 'A' || status == 'F' || status == 'N' || status == 'k') m.Status = ' ';
            if (teilnehmer == 0 || position == teilnehmer) {
                const QChar k(char16_t(uint16_t(s.Kennung)));
                if (k == QLatin1Char('F')) m.Status = 'F';
                else if (k == QLatin1Char('N')) m.Status = 'N';
                else m.Status = s.Endzeit.text() != kLeereZeit ? 'A' : ' ';
            }
            if (!z.markiert) {
                setzeProtokollSperre(meet, wkNr, 1);
                z.markiert = true;
            }
            // Only over the entry as read, before the questions: a correction, withdrawal
            // or proof another station saved while the user answered stays; a time or
            // status it set in the same field is not overwritten, and the user is told.
            const auto schreibe = [&] {
                Meldesatz vorher = gelesen;
                if (schreibeErgebnisUeberGelesenes(meet, mdatei, wkNr, eintrag, vorher, m) != Rueckschrieb::Abgewiesen) return;
                meldeAbgewiesen(wkNr, gelesen);
            };
            if (teilnehmer == 0) {
                for (int c = 0; c < 30; ++c) m.ZZeit[size_t(c)].set(s.ZZeit[size_t(c)].text());
                m.Endzeit.set(s.Endzeit.text());
                schreibe();
            } else if (ohneBeine) {
                for (auto& zz : m.ZZeit) zz.set(kLeereZeit);
                m.Endzeit.set(s.Endzeit.text());
                schreibe();
            } else {
                for (auto& zz : m.ZZeit) zz.set(kLeereZeit);
                if (position == teilnehmer) m.Endzeit.set(s.Endzeit.text());
                Staffelmeldung vorher{gelesen, beineGelesen}, neu{m, beineGelesen};
                Staffelsatz& sm = neu.beine[size_t(position - 1)];
                const int zw = s.Zwischenzeiten;
                for (int c = 0; c < 30; ++c) sm.Zeiten[size_t(c)].set(s.ZZeit[size_t(c)].text());
                if (zw < 30) {
                    sm.Zeiten[size_t(zw)].set(s.Endzeit.text());
                    sm.Zeiten[30].set(kLeereZeit);
                } else {
                    sm.Zeiten[30].set(s.Endzeit.text());
                }
                // The member's times and the team's entry in one step: a refused final
                // time leaves the leg unwritten too.
                if (schreibeStaffelmeldungUeberGelesenes(meet, mdatei, wkNr, eintrag, meet.staffelDatei(), vorher, neu) ==
                    Rueckschrieb::Abgewiesen)
                    meldeAbgewiesen(wkNr, gelesen);
            }
        }
    } catch (const MeetIoError& err) {
        zeigeFehler(err.meldung());
        weiter = false;
    }
    meet.AssignEventFiles(altesWk);
    if (!weiter) {
        ZeigeMeldung(kUebernahmeAbgebrochen, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
        return false;
    }
    if (vereine) ZeigeMeldung(kUebernahmeBeendet, 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
    return true;
}

void LiesZeiteingabeDateien(Autozeitlauf& lauf) {
    if (!lauf.optionen.versionBahnen) {
        LiesZeiteingabeDatei(lauf, lauf.optionen.quelle);
        return;
    }
    for (const QString& datei : dateienNachMaske(lauf.optionen.quelle, QStringLiteral("*.zuv"))) LiesZeiteingabeDatei(lauf, datei);
    ZeigeMeldung(kUebernahmeBeendet, 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
}

} // namespace wellar
