#include "wkdefinitionsliste.h"
#include "meldgeld.h"

#include "dsvkopf.h"
#include "exportdatei.h"
#include "hinweis.h"
#include "paths.h"
#include "pflichtzeiten.h"
#include "satzzugriff.h"
#include "texte.h"
#include "zeiten.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace wellar {

namespace {

constexpr int kErstesJahr = 1900;
constexpr int kLetztesJahr = 2100;

const QString kOffenAlt = QStringLiteral("u.ä.");
const QString kOffenJung = QStringLiteral("u.j.");

QString nullzeit(bool freiwasser) {
    return freiwasser ? FormatTimeForStorage(QStringLiteral(" 0:00:00,00"), Zeitform::Stunden).left(8) : QStringLiteral(" 0:00,00");
}

// " 1012" for an event numbered "12a" in record 12; the number itself otherwise.
QString wkNummerText(const WkTitelSatz& wk, int n) {
    bool ok = false;
    const int zahl = TrimBlanks(wk.WkNrAlpha.text()).toInt(&ok);
    return QString::number(ok ? zahl : 1000 + n).rightJustified(5, u' ');
}

std::optional<int> jahrOder(const QString& text) {
    bool ok = false;
    const int j = TrimBlanks(text).toInt(&ok);
    if (!ok) return std::nullopt;
    return j;
}

struct Jahrfehler {
    QString text;
};

int jahrVon(const QString& text, const WkTitelSatz& wk) {
    const auto j = jahrOder(text);
    if (!j) {
        throw Jahrfehler{QStringLiteral("Der Jahrgang \"") + TrimBlanks(text) + QStringLiteral("\" im Wettkampf ") +
                         TrimBlanks(wk.WkNrAlpha.text()) + QStringLiteral(" (") + TrimBlanks(wk.Name.text()) +
                         QStringLiteral(")\n\nist keine Jahreszahl !\n\nDie Wettkampf-Definitionsliste wurde n i c h t angelegt.")};
    }
    return std::clamp(*j, kErstesJahr, kLetztesJahr);
}

// An open oldest year becomes the event's, then 1900; an open youngest year the
// event's, then 2100; both bounded to the table.
std::pair<int, int> aufgeloest(QString alt, QString jung, const WkTitelSatz& wk) {
    if (TrimBlanks(alt) == kOffenAlt) alt = wk.AeltesterJg.text();
    if (TrimBlanks(jung) == kOffenJung) jung = wk.JuengsterJg.text();
    const int a = TrimBlanks(alt) == kOffenAlt ? kErstesJahr : jahrVon(alt, wk);
    const int j = TrimBlanks(jung) == kOffenJung ? kLetztesJahr : jahrVon(jung, wk);
    return {a, j};
}

bool leereZeit(const QString& z) {
    const QString t = TrimBlanks(z);
    return t.isEmpty() || t.contains(u'_');
}

class Jahrtabelle {
public:
    explicit Jahrtabelle(const QString& null) : null_(null), zeiten_(kLetztesJahr - kErstesJahr + 1, null) {}

    void trage(int von, int bis, const QString& zeit) {
        const QString z = zeit.left(8);
        for (int y = std::max(von, kErstesJahr); y <= std::min(bis, kLetztesJahr); ++y) {
            QString& e = zeiten_[size_t(y - kErstesJahr)];
            if (e == null_ || z < e) e = z;
        }
    }
    const QString& an(int jahr) const { return zeiten_[size_t(jahr - kErstesJahr)]; }

private:
    QString null_;
    std::vector<QString> zeiten_;
};

} // namespace

QString wkDefinitionslistenName(const Meet& meet) {
    const auto wkDatei = meet.wkTitelDatei();
    const qint64 anzahl = wkDatei.exists() ? wkDatei.count() : 0;
    const QString d = anzahl > 0 ? wkDatei.read(anzahl - 1).Datum.text() : QString();
    QString ort = TrimBlanks(meet.titelSatz().Ort.text());
    ReplaceUmlautsInPlace(ort);
    for (QChar& c : ort) {
        const char16_t u = c.unicode();
        const bool erlaubt = u == u'-' || u == u'.' || u == u'_' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') ||
                             (u >= u'a' && u <= u'z');
        if (!erlaubt) c = u'_';
    }
    return d.mid(8, 2) + d.mid(3, 2) + d.left(2) + u'-' + ort + QStringLiteral("-Wk.DSV");
}

std::vector<Pflichtzeitlauf> pflichtzeitenDesWettkampfs(Meet& meet, int n, QString* fehler) {
    const VeranstaltungTitSatz titel = meet.titelSatz();
    const bool freiwasser = titel.Freiwasser;
    const QString null = nullzeit(freiwasser);
    const auto optDatei = meet.optDatei();
    const char option = optDatei.exists() && optDatei.count() > 0 ? char(meet.optionenSatz().negativeENMGrenze) : ' ';
    const WkTitelSatz wk = meet.wkTitelDatei().read(n);
    const auto konserven = meet.wertungDatei().exists() ? meet.wertungDatei().readAll() : std::vector<Wertungskonservensatz>{};

    std::vector<Pflichtzeitlauf> laeufe;
    try {
        Jahrtabelle tabelle(null);
        const auto eintragen = [&](const WkWertung& w, const QString& ta, const QString& tj, const QString& zeitText) {
            const QString zeit = leereZeit(zeitText) ? null : zeitText;
            if (!w.ENMBegrenzung) {
                const auto [a, j] = aufgeloest(ta, tj, wk);
                tabelle.trage(a, j, zeit);
                return;
            }
            const QString oa = TrimBlanks(w.ENMAlt.text()), oj = TrimBlanks(w.ENMJung.text());
            if (option == 'N') {
                // The category's own years.
                const auto [a, j] = aufgeloest(oa == kOffenAlt ? ta : oa, oj == kOffenJung ? tj : oj, wk);
                tabelle.trage(a, j, zeit);
                return;
            }
            // Otherwise the time holds for the template's years outside the
            // category's own (its "free" years), as the LENEX export reads it.
            const auto [a, j] = aufgeloest(ta, tj, wk);
            if (oa != kOffenAlt) tabelle.trage(a, std::min(j, jahrVon(oa, wk) - 1), zeit);
            if (oj != kOffenJung) tabelle.trage(std::max(a, jahrVon(oj, wk) + 1), j, zeit);
        };
        for (int k = 1; k <= kMaxWertungen; ++k) {
            const WkWertung& w = wk.wertung(k);
            const int nr = w.KonservenNr;
            if (nr < 0) continue;
            // A template beyond Wertung.Dat is the file's error, never a category left out.
            const Wertungskonservensatz& t = satzAus(konserven, nr, meet.wertungDatei().path());
            if (!t.ENM) continue;
            const QString text = w.ENMZeit.text();
            if (text.left(5) == u"File ") {
                LoadQualifyingTimes(meet, wk.WkNrAlpha.text(), text);
                const int zeilen = int(meet.listePflichtzeiten.size());
                for (int z = 0; z < zeilen; ++z)
                    eintragen(w, GetQualifyingTimeField(meet, z, 1), GetQualifyingTimeField(meet, z, 2), GetQualifyingTimeField(meet, z, 4));
                meet.listePflichtzeiten.clear();
            } else {
                eintragen(w, t.alt.text(), t.jung.text(), text);
            }
        }
        const int von = TrimBlanks(wk.AeltesterJg.text()) == kOffenAlt ? kErstesJahr : jahrVon(wk.AeltesterJg.text(), wk);
        const int bis = TrimBlanks(wk.JuengsterJg.text()) == kOffenJung ? kLetztesJahr : jahrVon(wk.JuengsterJg.text(), wk);
        Pflichtzeitlauf lauf{von, von, tabelle.an(von)};
        for (int y = von + 1; y <= bis; ++y) {
            if (tabelle.an(y) != lauf.zeit) {
                laeufe.push_back(lauf);
                lauf = {y, y, tabelle.an(y)};
            } else {
                lauf.bis = y;
            }
        }
        lauf.bis = std::max(lauf.bis, lauf.von);
        laeufe.push_back(lauf);
        for (auto& l : laeufe)
            if (l.zeit == null) l.zeit.clear();
    } catch (const Jahrfehler& f) {
        if (fehler) *fehler = f.text;
        return {};
    }
    return laeufe;
}

QStringList wkDefinitionslistenZeilen(Meet& meet, const MeldeprogrammAngaben& angaben, const AbschnittsbeginnFrage& frage,
                                      QString* fehler) {
    const VeranstaltungTitSatz ti = meet.titelSatz();
    const bool freiwasser = ti.Freiwasser;
    const auto wks = meet.wkTitelDatei().readAll();
    const int letzter = int(wks.size()) - 1;
    const Meldeanschrift& a = angaben.anschrift;
    const auto t = [](const QString& s) { return TrimBlanks(s); };

    QStringList z;
    for (int art : {1, 2, 3, 4, 8, 4, 5}) z << BuildDsvHeaderLine(art);
    z << QStringLiteral("WETTKAMPFDEFINITIONSLISTE:");
    z << QStringLiteral("FORMAT: 5;");
    z << QStringLiteral("VERANSTALTUNG: ") + t(ti.Veranstaltungsname.text()) + QStringLiteral("; ") + t(ti.Ort.text()) +
             QStringLiteral("; ") + QString::number(int(ti.Bahnlaenge)) + QStringLiteral("; ") +
             (int(ti.Zeitnahme) == 1 ? QStringLiteral("AUTOMATISCH;") : QStringLiteral("HANDZEIT;"));
    QString ortZeile = QStringLiteral("VERANSTALTUNGSORT: ");
    for (const auto* f : {&ti.BadName, &ti.BadStrasse, &ti.BadPLZ, &ti.BadOrt, &ti.BadLand, &ti.BadTelefon}) ortZeile += t(f->text()) + u';';
    z << ortZeile + QStringLiteral(";;");
    z << QStringLiteral("AUSSCHREIBUNGIMNETZ: ???;");
    z << QStringLiteral("MELDEADRESSE: ") +
             QStringList{t(a.Partner), t(a.Strasse), t(a.PLZ), t(a.Ort), t(a.Land), t(a.Telefon), t(a.Fax), t(a.eMail)}.join(
                 QStringLiteral("; ")) +
             u';';
    z << QStringLiteral("MELDESCHLUSS: ") + t(angaben.schluss.Meldeschluss) + QStringLiteral("; ") + t(angaben.schluss.MeldeUhrzeit) +
             u';';
    z << QStringLiteral("BESONDERES: ???;");

    int abschnitt = 0;
    for (int n = 1; n <= letzter; ++n) {
        const WkTitelSatz& wk = wks[size_t(n)];
        if (int(wk.Abschnitt) == abschnitt) continue;
        abschnitt = int(wk.Abschnitt);
        const QString beginn = frage ? frage(abschnitt) : QStringLiteral("00:00");
        z << QStringLiteral("ABSCHNITT: ") + QString::number(abschnitt).rightJustified(2, u' ') + QStringLiteral("; ") + wk.Datum.text() +
                 QStringLiteral("; ") + beginn + u';';
    }

    std::vector<bool> vorlaufZiel(wks.size(), false);
    for (int n = 1; n <= letzter; ++n) {
        const int v = wks[size_t(n)].VorlaufVonWk;
        if (v > 0 && v <= letzter && v != n) vorlaufZiel[size_t(v)] = true;
    }
    for (int n = 1; n <= letzter; ++n) {
        if (!angaben.gewaehlt(n)) continue;
        const WkTitelSatz& wk = wks[size_t(n)];
        const QString titel = wk.Name.text();
        QChar art = int(wk.VorlaufVonWk) != 0 ? (vorlaufZiel[size_t(n)] ? u'Z' : u'V') : (vorlaufZiel[size_t(n)] ? u'F' : u'E');
        const int m = int(titel.indexOf(QStringLiteral(" m ")));
        QString strecke = m < 0 ? QString() : t(titel.left(m));
        if (strecke.isEmpty()) strecke = QStringLiteral("0");
        const QChar stil = titel.contains(QStringLiteral("Freistil"))        ? u'F'
                           : titel.contains(QStringLiteral("Brust"))         ? u'B'
                           : titel.contains(QStringLiteral("Rücken"))        ? u'R'
                           : titel.contains(QStringLiteral("Schmetterling")) ? u'S'
                           : titel.contains(QStringLiteral("Lagen"))         ? u'L'
                                                                             : u'X';
        const char g = char(wk.Geschlecht);
        const QString geschlecht = g == 'M' ? QStringLiteral("männlich *)") : g == 'W' ? QStringLiteral("weiblich *)") : QStringLiteral("mixed *)");
        z << QStringLiteral("WETTKAMPF: ") + wkNummerText(wk, n) + QStringLiteral("; ") + art + QStringLiteral("; ") +
                 QString::number(int(wk.Abschnitt)) + QStringLiteral("; ") + (strecke + u' ' + stil + u' ').rightJustified(10, u' ') +
                 QChar::fromLatin1(g) + QStringLiteral("; ") +
                 (freiwasser ? QStringLiteral("FS; ") : int(wk.Bestenliste) == 1 ? QStringLiteral("MS; ") : QStringLiteral("SW; ")) +
                 QStringLiteral("(* WK \"") + wk.WkNrAlpha.text() + QStringLiteral("\": ") + t(titel) + QStringLiteral(", ") + geschlecht;
    }

    for (int n = 1; n <= letzter; ++n) {
        if (!angaben.gewaehlt(n)) continue;
        const WkTitelSatz& wk = wks[size_t(n)];
        QString grund;
        const auto laeufe = pflichtzeitenDesWettkampfs(meet, n, &grund);
        if (!grund.isEmpty()) {
            if (fehler) *fehler = grund;
            return {};
        }
        for (const auto& l : laeufe) {
            QString zeile = QStringLiteral("WERTUNG: ") + wkNummerText(wk, n) + QStringLiteral("; JG: ") +
                            (l.von == kErstesJahr ? QStringLiteral("0000") : QString::number(l.von)) + QStringLiteral(" - ") +
                            QString::number(l.bis) + u';';
            if (!l.zeit.isEmpty()) {
                QString zeit = l.zeit;
                if (freiwasser) {
                    zeit = FormatTimeForOutput(zeit, Zeitform::Stunden, true);
                    if (zeit.size() > 2 && zeit.at(2) == u':') zeit[2] = u'h';
                }
                zeile += QStringLiteral(" PFLICHTZEIT: ") + zeit + u';';
            }
            z << zeile;
        }
    }

    const std::vector<double> gebuehren = LiesMeldegelder(meet);
    const auto betrag = [&](int i) {
        const double b = i == 0 ? meldegeldPauschale(meet, gebuehren) : meldegeldAus(gebuehren, i);
        return QString::number(b, 'f', 2).replace(u'.', u',').rightJustified(5, u' ');
    };
    z << QStringLiteral("MELDEGELDPAUSCHALE: ") + betrag(0) + u';';
    for (int n = 1; n <= letzter; ++n)
        if (angaben.gewaehlt(n)) z << QStringLiteral("WKMELDEGELD: ") + wkNummerText(wks[size_t(n)], n) + QStringLiteral("; ") + betrag(n) + u';';
    z << QStringLiteral("DATEIENDE");
    for (QString& zeile : z) zeile.truncate(255);
    return z;
}

WkDefinitionslistenErgebnis ErstelleWkAusschreibungsdatei_DSV(Meet& meet, MeldeprogrammAngaben& angaben, const QString& ordner,
                                                              const AbschnittsbeginnFrage& frage) {
    WkDefinitionslistenErgebnis e;
    if (!SpeichereMeldeanschrift(meet.ctx(), angaben.anschriftGelesen, angaben.anschrift))
        ZeigeMeldung(textMeldeanschriftNichtGespeichert(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    e.pfad = resolvePath(joinPath(ordner, wkDefinitionslistenName(meet)));
    if (QFileInfo::exists(e.pfad) &&
        ZeigeMeldung(QStringLiteral("Eine gleichnamige Datei besteht bereits !\n\nÜberschreiben ?"), 2, 1, skJa, skNein, 0, 0, 'W', 3,
                     mrJa, true) != mrJa) {
        zeigeHinweis(QStringLiteral("Der Export wurde abgebrochen !"));
        return e;
    }
    QString fehler;
    const QStringList zeilen = wkDefinitionslistenZeilen(meet, angaben, frage, &fehler);
    if (!fehler.isEmpty()) {
        zeigeFehler(fehler);
        return e;
    }
    ExportDatei datei(e.pfad, 'A');
    if (!datei.oeffne(&fehler)) {
        zeigeFehler(fehler);
        return e;
    }
    for (const QString& z : zeilen) datei.schreibeRoh(z);
    if (!datei.schliesse(&fehler)) {
        zeigeFehler(fehler);
        return e;
    }
    e.geschrieben = true;
    zeigeHinweis(QStringLiteral("Die Wettkampf-Definitionsliste\nwurde erfolgreich angelegt."));
    return e;
}

} // namespace wellar
