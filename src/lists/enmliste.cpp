#include "enmliste.h"
#include "gruppenjahrgang.h"
#include "jahrgangsueberschrift.h"
#include "laufdateinamen.h"

#include "kastenliste.h"
#include "listendruckhilfe.h"
#include "sonderlisten.h"

#include "online/xlsxtabelle.h"
#include "print/druckauftrag.h"

#include "begriffe.h"
#include "eintraege.h"
#include "exportdatei.h"
#include "hinweis.h"
#include "paths.h"
#include "vereinsdateiname.h"
#include "personen.h"
#include "pflichtzeiten.h"
#include "texte.h"
#include "satzzugriff.h"

#include <QMap>
#include <QSet>

#include <algorithm>

namespace wellar {

namespace {

const QString kKeine = QStringLiteral("--- keine ---");

QString jahrWert(const QString& j) {
    if (j == QStringLiteral("u.ä.")) return QStringLiteral("1890");
    if (j == QStringLiteral("u.j.")) return QStringLiteral("2110");
    return j;
}

struct Ergebnis {
    QString text;
    double betrag = 0;
};

Ergebnis ergebnisNachStatus(const Meet& meet, const Meldesatz& m, const WkWertung& w, bool global) {
    switch (char(m.Status)) {
    case 'A': return {FormatTimeForOutput(m.Endzeit.text(), meet.zeitform(), true), double(w.BetragZeit)};
    case 'U': return {QStringLiteral("Zeitüberschr."), double(w.BetragZeit)};
    case 'D': return {QStringLiteral("disqu."), double(w.BetragDisqu)};
    case 'F': return {QStringLiteral("Aufgabe"), double(w.BetragAufgabe)};
    case 'N': return {QStringLiteral("n.a.Start"), double(w.BetragNaSt)};
    case 'Z': return {QStringLiteral("abgem."), global ? double(w.BetragAbmGlobal) : double(w.BetragAbmEinzel)};
    case 'k': return {QStringLiteral("außer Konk."), 0};
    default: return {};
    }
}

} // namespace

QString EnmWertungsLabel(const Wertungskonservensatz& k, const QString& jahrgang, bool datei, bool englisch) {
    const auto T = [englisch](const QString& s) { return TranslateTerm(s, englisch); };
    const QString alt = jahrWert(TrimBlanks(k.alt.text()));
    const QString jung = jahrWert(TrimBlanks(k.jung.text()));
    const QString jg = datei ? T(QStringLiteral("Jahrgänge")) : T(QStringLiteral("Jg."));
    QString t;
    if (k.Einzelwertung) t = einzeljahrgangUeberschrift(gruppenJahrgang(jahrgang), T);
    else if (k.Serientitel) {
        const bool offenAlt = alt == QLatin1String("1890"), offenJung = jung == QLatin1String("2110");
        if (offenAlt && offenJung) t = T(QStringLiteral("alle Jahrgänge"));
        else if (offenAlt) t = jg + u' ' + jung + u' ' + T(QStringLiteral("u.ä."));
        else if (offenJung) t = jg + u' ' + alt + u' ' + T(QStringLiteral("u.j."));
        else t = jg + u' ' + alt + u'-' + jung;
    } else {
        t = k.Gruppentitel.text();
    }
    return TrimBlanks(t).left(40);
}

std::vector<EnmZeile> CollectEnmLines(Meet& meet, int von, int bis, bool nachweisliste) {
    meet.puffer().titel = meet.titelSatz();
    const bool englisch = meet.puffer().titel.AusdruckInEnglisch;
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const auto wertungDatei = meet.wertungDatei();
    const std::vector<Wertungskonservensatz> konserven =
        wertungDatei.exists() ? wertungDatei.readAll() : std::vector<Wertungskonservensatz>{};
    const auto schaden = meet.schadenDatei();
    const bool mitKlassen = schaden.exists();
    const std::vector<Klassensatz> klassen = mitKlassen ? schaden.readAll() : std::vector<Klassensatz>{};
    // The compulsory time of a swimmer from a qualifying-time file, once per key.
    QMap<QString, QString> pflichtzeiten;
    std::vector<EnmZeile> zeilen;
    for (int e = std::max(1, von); e <= bis && e < int(wks.size()); ++e) {
        const WkTitelSatz& wk = wks[size_t(e)];
        const auto meldDatei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), e);
        if (!meldDatei.exists()) continue;
        const std::vector<Meldesatz> meldungen = meldDatei.readAll();
        for (size_t i = 1; i < meldungen.size(); ++i) {
            const Meldesatz& m = meldungen[i];
            // A swimmer or club another station added since the start is read from the disk.
            const Namensatz& n = satzAus(namen, int(m.Name), meet.namenDatei().path());
            const Vereinssatz& v = satzAus(vereine, int(n.Verein), meet.vereineDatei().path());
            for (int k = 1; k <= kMaxWertungen; ++k) {
                const WkWertung& w = wk.wertung(k);
                if (w.KonservenNr < 0) continue;
                const MeldeWertung& mw = m.Wertung[size_t(k - 1)];
                if (nachweisliste ? mw.Nachweis == 0 : mw.ENM == 0) continue;
                EnmZeile z;
                z.vereinNr = int(n.Verein);
                z.verein = TrimBlanks(v.Langname.text()).left(40);
                z.kurzname = TrimBlanks(v.Bezeichnung.text());
                z.sg = v.SGSchluessel.text();
                z.name = FormatPersonName(meet, n, false).left(40);
                z.jahrgang = n.Jahrgang.text();
                z.geschlecht = QString(QChar::fromLatin1(char(n.Geschlecht)));
                z.wkPass = n.WkPass.text();
                z.wk = e;
                z.wkAlpha = TrimBlanks(wk.WkNrAlpha.text());
                z.wkTitel = TrimBlanks(wk.Name.text());
                z.wertung = k;
                if (nachweisliste) {
                    z.nachweis = 1;
                    z.ergebnis = QStringLiteral("Nachweis");
                } else {
                    z.nachweis = IsStatusShown(meet, char(m.Status), uint8_t(mw.Nachweis), bool(n.Abmeldung)) ? 1 : 0;
                    const Ergebnis r = ergebnisNachStatus(meet, m, w, bool(n.Abmeldung));
                    z.ergebnis = r.text.left(15);
                    z.betrag = r.betrag;
                    if (int(wk.trenneHandicaps) > 0 && w.HandicapTrennung) {
                        const int nr = int(n.Handicap[std::min<size_t>(16, size_t(int(wk.trenneHandicaps)))]);
                        const int grenze = int(w.HandicapBeschraenkung);
                        const bool zugelassen = grenze == 0 || (grenze > 0 && nr == grenze - 1) || (grenze < 0 && nr != -grenze - 1);
                        // A class beyond Schaden.Kla is its error (no file: no class names).
                        if (zugelassen && mitKlassen) z.handicap = TrimBlanks(satzAus(klassen, nr, schaden.path()).text());
                    }
                }
                const Wertungskonservensatz& konserve = satzAus(konserven, int(w.KonservenNr), wertungDatei.path());
                z.labelDruck = EnmWertungsLabel(konserve, z.jahrgang, false, englisch);
                z.labelDatei = EnmWertungsLabel(konserve, z.jahrgang, true, englisch);
                const QString enmZeit = w.ENMZeit.text();
                if (enmZeit.startsWith(QLatin1String("File "))) {
                    const QString schluessel = QString::number(e) + u'|' + enmZeit + u'|' + z.jahrgang + u'|' +
                                               z.geschlecht + u'|' + z.handicap;
                    if (!pflichtzeiten.contains(schluessel)) {
                        FilterQualifyingTimesBySwimmer(meet, z.wkAlpha, enmZeit, z.jahrgang, z.geschlecht, z.handicap);
                        pflichtzeiten.insert(schluessel, meet.listePflichtzeiten.isEmpty()
                                                             ? kKeine
                                                             : GetQualifyingTimeField(meet, 0, 4));
                    }
                    z.pflichtzeit = pflichtzeiten.value(schluessel);
                } else {
                    z.pflichtzeit = FormatTimeForOutput(enmZeit, meet.zeitform(), true);
                }
                zeilen.push_back(std::move(z));
            }
        }
    }
    return zeilen;
}

void SortEnmLines(std::vector<EnmZeile>& zeilen, bool vereinZuerst) {
    std::stable_sort(zeilen.begin(), zeilen.end(), [vereinZuerst](const EnmZeile& a, const EnmZeile& b) {
        if (vereinZuerst && a.schluessel() != b.schluessel()) return a.schluessel() < b.schluessel();
        if (a.nachweis != b.nachweis) return a.nachweis < b.nachweis;
        if (a.schluessel() != b.schluessel()) return a.schluessel() < b.schluessel();
        if (a.name != b.name) return a.name < b.name;
        if (a.wk != b.wk) return a.wk < b.wk;
        return a.wertung > b.wertung;
    });
}

// ---------------------------------------------------------------- printout

namespace {

class EnmDruck : Kastenliste {
public:
    EnmDruck(Druckauftraege& a, const EnmOptionen& o, const std::vector<EnmZeile>& z)
        : Kastenliste(a, o.Datum, 80, 2320, [this] { kopf(); }), o(o), zeilen(z) {}

    // One document of the lines that `nimm` accepts; false when the run ends.
    bool dokument(const QString& titel, const std::function<bool(const EnmZeile&)>& nimm) {
        if (!beginne(titel, o.AbSeite)) return false;
        int vorher = 0;
        double summe = 0;
        const int n = int(zeilen.size());
        for (int i = 1; i <= n; ++i) {
            if (auftraege.abgebrochen()) return false;
            const EnmZeile& z = zeilen[size_t(i - 1)];
            if (!nimm(z)) continue;
            if (y > kit.AdjustBottomY(3000) || (i == n - 2 && y + 180 > kit.AdjustBottomY(3000))) neueSeite();
            if (z.nachweis != vorher) {
                y += 45;
                kit.SetFontBoldOn();
                kit.PrintText(110, y, T(offiziell() ? "mit Nachweis der Pflichtzeit" : "mit Nachweis der Richtzeit") + u':');
                kit.SetFontBoldOff();
                y += 45;
            }
            vorher = z.nachweis;
            kit.SetFontSizeSmall();
            if (z.nachweis == 1 && !o.nachweisliste) kit.SetFontStrikeOutOn();
            kit.PrintTextFitted(110, y, 650, z.verein);
            if (o.sgSchluessel && !TrimBlanks(z.sg).isEmpty()) textAufGrund(kit, 650, y, u' ' + z.sg, Qt::white);
            kit.PrintTextFitted(680, y, 1120, z.name);
            kit.PrintTextFitted(1130, y, 1285, T("WK") + u' ' + z.wkAlpha);
            rechtsText(kit, 1425, y, GetStrokeCode(z.wkTitel));
            kit.PrintTextFitted(1460, y, 1760, z.labelDruck);
            rechtsText(kit, 1940, y, z.pflichtzeit);
            rechtsText(kit, 2140, y, z.ergebnis);
            if (o.betraege) {
                rechtsText(kit, 2290, y, FormatEnmAmount(z.betrag));
                if (z.nachweis == 0) summe += z.betrag;
            }
            kit.SetFontStrikeOutOff();
            kit.SetFontSizeNormal();
            y += 45;
            if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(int(i * 50.0 / n) + 50);
        }
        schliesseKasten();
        if (o.betraege && o.summe) {
            if (y > kit.AdjustBottomY(2800)) neueSeite();
            y += 90;
            kit.PrintRoundRectangle(600, y, 1800, y + 100, 50);
            y += 10;
            kit.SetFontSizeLarge();
            kit.PrintText(700, y, T("Gesamtbetrag") + u':');
            rechtsText(kit, 1700, y, FormatEnmAmount(summe) + QStringLiteral(" €"));
            kit.SetFontSizeNormal();
        }
        return beende();
    }

private:
    QString T(const char* s) const { return kit.term(QString::fromUtf8(s)); }
    bool offiziell() const { return kit.titel().OffizielleVeranstaltung; }

    void kopf() {
        oben = y;
        zeichneListenband(kit, 80, 2320, y, o.nachweisliste ? QColor(Qt::yellow) : QColor(255, 64, 64));
        setzeTextfarbe(kit, o.nachweisliste ? Qt::black : Qt::white);
        y += 45;
        kit.SetFontSizeLarge();
        kit.SetFontBoldOn();
        kit.SetTextAlign(Textausrichtung::Mitte);
        const char* titel = o.nachweisliste ? (offiziell() ? "ENM-Nachweisliste" : "Nachweisliste der Richtzeiten")
                                            : (offiziell() ? "ENM-Liste" : "Richtzeit-Überschreitungen");
        kit.PrintText(1200, y, T(titel));
        y += 100;
        kit.SetFontSizeNormal();
        kit.SetFontBoldOff();
        wettkampfBereich(o.von, o.bis);
        kit.SetTextAlign(Textausrichtung::Rechts);
        if (o.betraege) kit.PrintText(2290, y - 15, T("Betrag"));
        kit.PrintText(2140, y - 15, T("Ergebnis"));
        kit.PrintText(1940, y - 15, T(offiziell() ? "Pflichtzeit" : "Richtzeit"));
        kit.SetTextAlign(Textausrichtung::Links);
        setzeTextfarbe(kit, Qt::black);
        kit.PrintLine(80, y + 50, 2320, y + 50);
        y += 100;
    }

    const EnmOptionen& o;
    const std::vector<EnmZeile>& zeilen;
};

} // namespace

void PrintEnmList(Druckauftraege& auftraege, const EnmOptionen& o, int kopie, int kopien) {
    Meet& meet = auftraege.kit().meet();
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt())
        f->setzeKopie(kopie, kopien);
    std::vector<EnmZeile> zeilen = CollectEnmLines(meet, o.von, o.bis, o.nachweisliste);
    SortEnmLines(zeilen, false);
    if (o.von >= 1 && o.von < meet.wkTitelDatei().count()) meet.puffer().wk = meet.wkTitelDatei().read(o.von);
    EnmDruck d(auftraege, o, zeilen);
    const QString art = o.nachweisliste ? QStringLiteral("ENM-Nachweisliste") : QStringLiteral("ENM-Liste");
    if (!o.proVerein) {
        d.dokument(art, [](const EnmZeile&) { return true; });
        return;
    }
    for (const Vereinssatz& v : gewaehlteVereine(meet, o.vereine)) {
        const QString schluessel = TrimBlanks(v.Langname.text()).left(40) + v.SGSchluessel.text();
        if (std::none_of(zeilen.begin(), zeilen.end(), [&](const EnmZeile& z) { return z.schluessel() == schluessel; }))
            continue;
        const QString titel = (o.nachweisliste ? QStringLiteral("ENM_Nachweis_") : QStringLiteral("ENM_")) + Vereinsdateiname(v);
        if (!d.dokument(titel, [&](const EnmZeile& z) { return z.schluessel() == schluessel; })) return;
    }
}

// ---------------------------------------------------------------- files

bool ExportEnmList(Meet& meet, const EnmOptionen& o, const QString& ordner, QStringList* dateien, QString* fehler) {
    std::vector<EnmZeile> zeilen = CollectEnmLines(meet, o.von, o.bis, o.nachweisliste);
    const bool proVerein = o.proVerein && o.dateiArt == 0;
    SortEnmLines(zeilen, proVerein);
    const bool englisch = meet.puffer().titel.AusdruckInEnglisch;
    const bool offiziell = meet.puffer().titel.OffizielleVeranstaltung;
    const auto T = [englisch](const char* s) { return TranslateTerm(QString::fromUtf8(s), englisch); };
    const auto wkText = [&](int wk) {
        const auto d = meet.wkTitelDatei();
        return wk >= 0 && wk < d.count() ? TrimBlanks(d.read(wk).WkNrAlpha.text()) : QStringLiteral("????");
    };
    const bool betraege = o.betraege || o.dateiArt > 0;
    const bool summe = o.summe && o.dateiArt == 0;
    const QString basis = (o.nachweisliste ? QStringLiteral("ENM-Nachweis-WK-") : QStringLiteral("ENM-WK-")) +
                          QString::number(o.von) + u'-' + QString::number(o.bis);
    static const char* const endungen[] = {".txt", ".csv", ".xlsx"};
    const QString endung = QString::fromLatin1(endungen[std::clamp(o.dateiArt, 0, 2)]);
    const QString csvKopf = offiziell
        ? QStringLiteral("Verein;Name;Jahrgang;Reg-Nr;Wk-Nr;Wk-Titel;Wertungsgruppe;Pflichtzeit;Ergebnis;Nachweis;Betrag;")
        : QStringLiteral("Verein;Name;Jahrgang;Reg-Nr;Wk-Nr;Wk-Titel;Wertungsgruppe;Richtzeit;Ergebnis;Nachweis;Betrag;");
    const auto vereinText = [&](const EnmZeile& z) { return o.sgSchluessel ? z.verein + u' ' + z.sg : z.verein; };
    const auto csvZeile = [&](const EnmZeile& z) {
        return QStringList{vereinText(z), z.name, z.jahrgang, z.wkPass, QStringLiteral("WK ") + z.wkAlpha, z.wkTitel,
                           z.labelDatei, z.pflichtzeit, z.ergebnis,
                           z.nachweis == 1 ? QStringLiteral("ja") : QStringLiteral("nein"),
                           FormatEnmAmount(z.betrag) + QStringLiteral(" €")};
    };

    if (o.dateiArt == 2) {
        XlsxTabelle t(1);
        t.zeile(XlsxZellenAusZeile(csvKopf));
        for (const EnmZeile& z : zeilen) t.zeile(csvZeile(z));
        const QString ziel = ordner + sichererDateiname(basis, false) + endung;
        if (!t.speichere(ziel, fehler)) return false;
        if (dateien) *dateien << ziel;
        return true;
    }

    std::unique_ptr<ExportDatei> datei;
    QString summenText;
    double gesamt = 0;
    int vorher = 0;
    // Clubs whose names make the same file name keep a file each.
    Laufdateinamen vergeben;
    const auto beginne = [&](const QString& name) -> bool {
        datei = std::make_unique<ExportDatei>(ordner + vergeben.vergib(sichererDateiname(name, false)) + endung, o.zeichensatz);
        if (!datei->oeffne(fehler)) return false;
        if (o.dateiArt == 1) {
            datei->SchreibeInDatei(csvKopf);
        } else {
            datei->SchreibeInDatei(T(o.nachweisliste ? (offiziell ? "ENM-Nachweisliste" : "Nachweisliste der Richtzeiten")
                                                     : (offiziell ? "ENM-Liste" : "Richtzeit-Überschreitungen")));
            datei->SchreibeInDatei(QStringLiteral("( ") + T("Wettkampf") + u' ' + wkText(o.von) + QStringLiteral(" - ") +
                                   wkText(o.bis) + QStringLiteral(" )"));
            datei->SchreibeInDatei(QString());
            // The labels stand over the compulsory time, the result and the amount.
            datei->SchreibeInDatei(QStringLiteral("\t\t\t\t") + T(offiziell ? "Pflichtzeit" : "Richtzeit") + u'\t' +
                                   T("Ergebnis") + QStringLiteral("\t\t") + T("Betrag"));
            datei->SchreibeInDatei(QString());
        }
        gesamt = 0;
        vorher = 0;
        return true;
    };
    const auto summenBlock = [&] {
        datei->SchreibeInDatei(QString());
        datei->SchreibeInDatei(QString());
        // Written as it stands: the euro sign stays the Windows character.
        datei->schreibeRoh(QStringLiteral("\t\t") + T("Gesamtbetrag") + QStringLiteral(":\t") + FormatEnmAmount(gesamt) +
                           QStringLiteral(" €"));
        datei->SchreibeInDatei(QString());
    };
    const auto schliesse = [&]() -> bool {
        if (!datei->schliesse(fehler)) return false;
        if (dateien) *dateien << datei->pfad();
        return true;
    };

    QSet<QString> gewaehlt;
    if (proVerein)
        for (const Vereinssatz& v : gewaehlteVereine(meet, o.vereine)) gewaehlt.insert(vereinsEintrag(v));
    QString vorherVerein = QStringLiteral("#");
    for (const EnmZeile& z : zeilen) {
        if (proVerein) {
            if (!gewaehlt.contains(z.eintrag())) continue;
            if (z.schluessel() != vorherVerein) {
                if (datei) {
                    if (summe) summenBlock();
                    if (!schliesse()) return false;
                }
                if (!beginne(basis + u'-' + z.schluessel())) return false;
            }
            vorherVerein = z.schluessel();
        } else if (!datei && !beginne(basis)) {
            return false;
        }
        if (o.dateiArt == 0) {
            if (z.nachweis != vorher) {
                datei->SchreibeInDatei(QString());
                datei->SchreibeInDatei(T(offiziell ? "mit Nachweis der Pflichtzeit" : "mit Nachweis der Richtzeit") + u':');
            }
            vorher = z.nachweis;
            QStringList f{vereinText(z), z.name,
                          T("WK") + u' ' + z.wkAlpha + QStringLiteral(" / ") + GetStrokeCode(z.wkTitel), z.labelDatei,
                          z.pflichtzeit, z.ergebnis,
                          z.nachweis == 1 && !o.nachweisliste ? T("Nachweis") : QString()};
            if (betraege) f << FormatEnmAmount(z.betrag) + QStringLiteral(" €");
            for (QString& w : f) w = TrimBlanks(w);
            datei->SchreibeInDatei(f.join(u'\t'));
        } else {
            QStringList q;
            for (const QString& w : csvZeile(z)) q << listenCsvWert(TrimBlanks(w));
            datei->SchreibeInDatei(q.join(u';') + u';');
        }
        if (betraege && z.nachweis == 0) gesamt += z.betrag;
    }
    // Nothing chosen: the range's file with its heading all the same.
    if (!datei && !beginne(basis)) return false;
    datei->SchreibeInDatei(QString());
    if (summe) summenBlock();
    return schliesse();
}

} // namespace wellar
