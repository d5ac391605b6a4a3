#include "wettkampffolge.h"

#include "begriffe.h"
#include "laufzahl.h"
#include "paths.h"
#include "sondertexte.h"
#include "standard.h"
#include "satzzugriff.h"
#include "texte.h"

namespace wellar {

namespace {

const QColor kHell(176, 255, 255);

QString tr(bool englisch, const char* deutsch) { return TranslateTerm(QString::fromUtf8(deutsch), englisch); }

// Reads a number as a Pascal Val would: blanks in front skipped, digits up to the
// first other character; nothing readable counts 0.
int leseZahl(const QString& t) {
    int i = 0;
    while (i < t.size() && t[i] == QLatin1Char(' ')) ++i;
    int wert = 0;
    while (i < t.size() && t[i].isDigit()) wert = wert * 10 + t[i++].digitValue();
    return wert;
}

// A start or end time as read: a blank first minute digit becomes '0'.
QString zeitGelesen(const QString& t) {
    QString s = t;
    if (s.size() >= 4 && s[3] == QLatin1Char(' ')) s[3] = QLatin1Char('0');
    return s;
}

// A leading blank or zero shown as an invisible zero, so columns keep their width.
QString HideLeadingZeroHtml(const QString& text) {
    QString t = text.left(30);
    if (t.startsWith(QLatin1Char(' '))) t[0] = QLatin1Char('0');
    if (t.startsWith(QLatin1Char('0'))) t = QStringLiteral("<font style=\"color:rgba(0,0,0,0)\">0</font>") + t.mid(1);
    return t.left(70);
}

QString unsichtbareNullen(int anzahl) {
    return QStringLiteral("<font style=\"color:rgba(0,0,0,0)\">") + QString(std::max(0, anzahl), QLatin1Char('0')) +
           QStringLiteral("</font>");
}

// The lines of a sequence text ("SDWKVOR.007"); control lines skipped.
std::vector<QString> folgetext(const Meet& meet, const QString& name) {
    std::vector<QString> out;
    const RecordFile<PStr<255>> datei = meet.file<PStr<255>>(name);
    if (!datei.exists()) return out;
    for (const PStr<255>& satz : datei.readAll()) {
        QString t = satz.text();
        if (t.startsWith(QChar(11))) continue;
        while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r'))) t.chop(1);
        out.push_back(t.isEmpty() ? QStringLiteral(" ") : t);
    }
    return out;
}

// What one event line shows, the same in print and export.
struct Ereignis {
    int wk = 0;
    QString nummer;       // WkNrAlpha
    QString strecke;      // the title up to the first " m "
    QString titelRest;    // the title from the first " m " on, with its additions
    QString titelGanz;    // the whole title with its additions, trimmed
    QString geschlecht;   // empty for other letters
    QString jahre;
    bool laeufe = false;  // a heats column is shown
    QString laufzahl;     // "1 ", "12 " or the maximum text
    QString laufwort;     // "Lauf " or "Läufe"
    bool ungesetzt = false;
    Uhrzeit beginn;
    QString ende;         // first 5 characters of the planned end
    bool geplant = true;  // the time plan holds times for the event
};

// The state of one call, shared by its steps.
class Folge {
public:
    Folge(Meet& meet, const Wettkampffolge& f) : m(meet), f(f) {
        m.puffer().abschnitt = m.abschnittDatei().read(f.abschnitt);
        titel = m.titelSatz();
        englisch = titel.AusdruckInEnglisch;
        gemerkt = m.aktuellerWk();
    }

    QString t(const char* deutsch) const { return tr(englisch, deutsch); }
    const Abschnittsatz& abschnitt() const { return m.puffer().abschnitt; }

    // Reads the events and plans once for the sequence.
    void ladeWettkaempfe() {
        wks = m.wkTitelDatei().readAll();
        runden = Runden(wks);
        const auto plan = m.meStartDatei();
        if (f.CheckUhrzeit && plan.exists()) starts = plan.readAll();
        for (size_t i = 1; i < wks.size(); ++i)
            if (wks[i].Abschnitt == f.abschnitt) letzter = int(i);
    }
    int anzahl() const { return int(wks.size()) - 1; }

    bool gelistet(int i) const {
        if (wks[size_t(i)].Abschnitt != f.abschnitt) return false;
        if (f.liste != 'M' && f.liste != 'S' && f.liste != 'P') return true;
        return size_t(i) >= f.WkFlags.size() || f.WkFlags[size_t(i)];
    }

    QString jahreText(const WkTitelSatz& wk) const {
        const QString alt = wk.AeltesterJg.text();
        const QString jung = wk.JuengsterJg.text();
        const bool altOffen = alt == QStringLiteral("u.ä.");
        const bool jungOffen = jung == QStringLiteral("u.j.");
        if (altOffen && jungOffen) return t("alle Jahrgänge");
        if (altOffen) return jung + QLatin1Char(' ') + t("u.ä.");
        if (jungOffen) return alt + QLatin1Char(' ') + t("u.j.");
        return alt + QLatin1Char('-') + jung;
    }

    // Makes event i current (its files bound) and collects its line.
    Ereignis ereignis(int i) {
        m.AssignEventFiles(i);
        const WkTitelSatz& wk = wks[size_t(i)];
        m.puffer().wk = wk;
        Ereignis e;
        e.wk = i;
        e.nummer = wk.WkNrAlpha.text();
        const QString name = wk.Name.text();
        const int p = name.indexOf(QStringLiteral(" m "));
        e.strecke = p < 0 ? QString() : name.left(p);
        const Titelangaben angaben = titelangaben(titel);
        e.titelRest = BuildEventTitle(p < 0 ? name : name.mid(p), wk.Bestenliste, wk.Ausuebung, wk.WkNr, true, angaben, runden);
        e.titelGanz = TrimBlanks(BuildEventTitle(name, wk.Bestenliste, wk.Ausuebung, wk.WkNr, true, angaben, runden));
        switch (char(wk.Geschlecht)) {
        case 'M': e.geschlecht = t("männlich"); break;
        case 'W': e.geschlecht = t("weiblich"); break;
        case 'X': e.geschlecht = t("mixed"); break;
        default: break;
        }
        e.jahre = jahreText(wk);
        if (f.liste == 'S') {
            const int bahnen = int(wk.Bahnen) * (wk.Doppelbelegung ? 2 : 1);
            const int laeufe = GetSeededHeatCount(m, bahnen);
            if (laeufe > 0) {
                e.laeufe = true;
                e.laufzahl = QString::number(laeufe) + QLatin1Char(' ');
                e.laufwort = laeufe == 1 ? t("Lauf ") : t("Läufe");
            } else if (!titel.Freiwasser) {
                e.laeufe = true;
                e.ungesetzt = true;
                e.laufzahl = GetMaxHeatsText(m, bahnen);
                e.laufwort = e.laufzahl == QStringLiteral("max. 1 ") ? t("Lauf ") : t("Läufe");
            }
        }
        if (f.CheckUhrzeit) {
            int pause = 0;
            if (const auto text = LiesSondertext(m, 'S', 'V', i); text && !text->empty() && text->front().zahl)
                pause = text->front().wert;
            const ME_Start_Satz& s = satzAus(starts, i, m.meStartDatei().path());
            e.geplant = !OhneZeitplan(s.Startzeit.text(), s.Endzeit.text());
            e.beginn = geschaetzteStartzeit(zeitGelesen(s.Startzeit.text()), pause);
            e.ende = zeitGelesen(s.Endzeit.text()).left(5);
        }
        return e;
    }

    QString zeitText(const Ereignis& e) const {
        if (!e.geplant) return QString();
        if (f.liste == 'M') return e.beginn.text() + QLatin1Char(' ') + t("Uhr");
        return e.beginn.text() + QLatin1Char('-') + e.ende + QLatin1Char(' ') + t("Uhr");
    }

    void wiederherstellen() {
        m.AssignEventFiles(gemerkt);
        if (gemerkt >= 1 && size_t(gemerkt) < wks.size()) m.puffer().wk = wks[size_t(gemerkt)];
        else if (gemerkt >= 1) {
            const auto datei = m.wkTitelDatei();
            if (datei.exists() && datei.count() > gemerkt) m.puffer().wk = datei.read(gemerkt);
        }
    }

    QString textName(char art, int wk) const {
        switch (art) {
        case 'A': return QStringLiteral("SDWKABSCHN.") + dreistellig(f.abschnitt);
        case 'V': return QStringLiteral("SDWKVOR.") + dreistellig(wk);
        default: return QStringLiteral("SDWKNACH.") + dreistellig(wk);
        }
    }

    Meet& m;
    const Wettkampffolge& f;
    VeranstaltungTitSatz titel;
    bool englisch = false;
    Runden runden;
    std::vector<WkTitelSatz> wks;
    std::vector<ME_Start_Satz> starts;
    int letzter = 0;
    int gemerkt = 0;
};

// ---------------------------------------------------------------- printout

class Folgedruck {
public:
    Folgedruck(Druckkit& kit, Folge& folge) : k(kit), f(folge) {}

    int grenze() const { return k.AdjustBottomY(2950); }

    void titel() {
        const char liste = f.f.liste;
        const bool uhr = f.f.CheckUhrzeit;
        rand = liste == 'M' ? (uhr ? 175 : 300) : liste == 'S' ? (uhr ? 0 : 170) : liste == 'P' ? 300 : 0;
        if (f.f.CheckSondertexte) rand = std::min(rand, 170);
        const int T = k.CurrentLineY;
        const int b = uhr ? 185 : 130;
        Druckflaeche* d = k.PrintHandle();
        if (d) {
            d->setzeStift(kHell, d->stiftbreite());
            d->setzeFuellung(kHell);
        }
        k.PrintRectangle(rand + 100, T + 100, 2300 - rand, T + b);
        k.PrintRoundRectangle(rand + 100, T, 2300 - rand, T + b, 50);
        if (d) {
            d->setzeStift(Qt::black, k.PageToDeviceX(3));
            d->setzeFuellung(std::nullopt);
        }
        kastenOben = T;
        k.CurrentLineY = int16_t(T + 45);
        k.SetFontBoldOn();
        k.SetTextAlign(Textausrichtung::Mitte);
        k.PrintText(1200, k.CurrentLineY, f.t("Wettkampffolge"));
        k.SetFontBoldOff();
        k.CurrentLineY = int16_t(k.CurrentLineY + 50);
        if (uhr) {
            k.SetFontSizeSmall();
            k.PrintText(1200, k.CurrentLineY, QStringLiteral("( ") + f.t("Uhrzeiten ohne Gewähr") + QStringLiteral(" )"));
            k.SetFontSizeNormal();
            k.CurrentLineY = int16_t(k.CurrentLineY + 55);
        }
        k.CurrentLineY = int16_t(k.CurrentLineY + 35);
        k.PrintLine(rand + 100, k.CurrentLineY, 2300 - rand, k.CurrentLineY);
        k.CurrentLineY = int16_t(k.CurrentLineY + 45);
        k.SetTextAlign(Textausrichtung::Links);
    }

    void schliessen() {
        k.CurrentLineY = int16_t(k.CurrentLineY + 45);
        if (Druckflaeche* d = k.PrintHandle()) {
            d->setzeStift(Qt::black, k.PageToDeviceX(3));
            d->setzeFuellung(std::nullopt);
        }
        k.PrintRoundRectangle(rand + 100, kastenOben, 2300 - rand, k.CurrentLineY, 50);
    }

    void neueSeite() {
        schliessen();
        k.StartNewPage();
        k.CurrentLineY = 120;
        titel();
    }

    void texte(char art, int wk) {
        if (!f.f.CheckSondertexte) return;
        for (const QString& zeile : folgetext(f.m, f.textName(art, wk))) {
            if (k.CurrentLineY > grenze()) neueSeite();
            k.SetFontSizeSmall();
            k.PrintTabbedText(300, k.CurrentLineY, zeile);
            k.SetFontSizeNormal();
            k.CurrentLineY = int16_t(k.CurrentLineY + 40);
        }
    }

    void zeile(const Ereignis& e) {
        const int y = k.CurrentLineY;
        k.SetTextAlign(Textausrichtung::Links);
        k.PrintText(rand + 200, y, f.t("WK"));
        k.PrintTextFitted(rand + 600, y, rand + 1150, e.titelRest);
        if (!e.geschlecht.isEmpty()) k.PrintText(rand + 1160, y, e.geschlecht);
        k.PrintText(rand + 1400, y, e.jahre);
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintText(rand + (f.englisch ? 400 : 360), y, e.nummer);
        k.PrintText(rand + 600, y, e.strecke);
        if (e.laeufe) {
            k.PrintText(rand + 1750, y, e.laufzahl);
            k.SetTextAlign(Textausrichtung::Links);
            k.PrintText(rand + 1750, y, e.laufwort);
            k.SetTextAlign(Textausrichtung::Rechts);
        }
        if (f.f.CheckUhrzeit) k.PrintText(rand + (f.f.liste == 'M' ? 1850 : 2210), y, f.zeitText(e));
        k.SetTextAlign(Textausrichtung::Links);
    }

    Druckkit& k;
    Folge& f;
    int rand = 0;
    int kastenOben = 0;
};

} // namespace

bool OhneZeitplan(const QString& startzeit, const QString& endzeit) {
    // Blanks read as '0' (" 0: 0" is 00:00).
    const auto leer = [](const QString& t) {
        QString z = t.left(5);
        z.replace(QLatin1Char(' '), QLatin1Char('0'));
        return TrimBlanks(t).isEmpty() || z == QStringLiteral("00:00");
    };
    return leer(startzeit) && leer(endzeit);
}

Uhrzeit geschaetzteStartzeit(const QString& startzeit, int pauseMinuten) {
    const QString s = startzeit.leftJustified(11, QLatin1Char(' '));
    const int t = leseZahl(s.mid(0, 2)) * 3600 + (leseZahl(s.mid(3, 2)) + pauseMinuten) * 60 + leseZahl(s.mid(6, 5));
    int stunden = t / 3600;
    while (stunden > 23) stunden -= 24;
    const int minuten = (t - (t / 3600) * 3600) / 60;
    return {QStringLiteral("%1").arg(stunden, 2, 10, QLatin1Char(' ')), QStringLiteral("%1").arg(minuten, 2, 10, QLatin1Char('0'))};
}

void PrintSectionTimesLine(Druckkit& kit, char liste) {
    const Abschnittsatz& a = kit.meet().puffer().abschnitt;
    const QString einheit = kit.term(a.NachEnde ? QStringLiteral("Std.*") : QStringLiteral("Uhr"));
    const QString datum = kit.meet().ctx().standard.StdDatumEuropa ? DateToIsoText(a.Datum.text()) : a.Datum.text();
    const int y = kit.CurrentLineY;
    kit.SetTextAlign(Textausrichtung::Links);
    kit.PrintTabbedText(200, y, kit.term(QStringLiteral("Datum")) + QStringLiteral(":  ") + datum);
    if (liste == 'M' || liste == 'S' || liste == 'W') {
        if (a.Einlass.text() != QStringLiteral("00:00"))
            kit.PrintTabbedText(750, y, kit.term(QStringLiteral("Einlass")) + QStringLiteral(":  ") + a.Einlass.text() + QLatin1Char(' ') + einheit);
        if (a.KariSitzung.text() != QStringLiteral("00:00"))
            kit.PrintTabbedText(1300, y, kit.term(QStringLiteral("Kari-Sitzung")) + QStringLiteral(":  ") + a.KariSitzung.text() + QLatin1Char(' ') + einheit);
    }
    kit.PrintTabbedText(1850, y, kit.term(QStringLiteral("Beginn")) + QStringLiteral(":  ") + a.Beginn.text() + QLatin1Char(' ') + einheit);
    if (a.NachEnde) {
        kit.CurrentLineY = int16_t(kit.CurrentLineY + 45);
        kit.SetTextAlign(Textausrichtung::Mitte);
        kit.PrintText(1200, kit.CurrentLineY, kit.term(QStringLiteral("* nach Ende des vorherigen Abschnitts")));
        kit.SetTextAlign(Textausrichtung::Links);
    }
}

void PrintEventSequence(Druckkit& kit, const Wettkampffolge& folge) {
    Folge f(kit.meet(), folge);
    const Abschnittsatz& a = f.abschnitt();
    kit.CurrentLineY = int16_t(kit.CurrentLineY + 45);
    const int y = kit.CurrentLineY;
    if (Druckflaeche* d = kit.PrintHandle()) {
        const int breite = d->stiftbreite();
        d->setzeStift(d->stiftfarbe(), kit.PageToDeviceX(3));
        d->setzeFuellung(kHell);
        kit.PrintRoundRectangle(150, y - 45, 2250, y + (a.NachEnde ? 225 : 180), 50);
        d->setzeStift(d->stiftfarbe(), breite);
        d->setzeFuellung(std::nullopt);
    }
    kit.SetFontBoldOn();
    kit.SetTextAlign(Textausrichtung::Links);
    kit.PrintText(200, y, QString::number(folge.abschnitt) + QStringLiteral(". ") + f.t("Veranstaltungs-Abschnitt"));
    kit.SetFontBoldOff();
    kit.CurrentLineY = int16_t(kit.CurrentLineY + 90);
    PrintSectionTimesLine(kit, folge.liste);
    kit.CurrentLineY = int16_t(kit.CurrentLineY + 90);
    if (Druckflaeche* d = kit.PrintHandle()) d->setzeFuellung(QColor(Qt::white));
    kit.CurrentLineY = int16_t(kit.CurrentLineY + 90);
    if (!folge.CheckWkFolge) return;

    Folgedruck druck(kit, f);
    druck.titel();
    f.ladeWettkaempfe();
    druck.texte('A', 0);
    for (int i = 1; i <= f.anzahl(); ++i) {
        if (!f.gelistet(i)) continue;
        const Ereignis e = f.ereignis(i);
        if (kit.CurrentLineY > druck.grenze() || (i == f.letzter - 3 && kit.CurrentLineY + 225 > druck.grenze()))
            druck.neueSeite();
        druck.texte('V', i);
        druck.zeile(e);
        kit.CurrentLineY = int16_t(kit.CurrentLineY + 45);
        druck.texte('N', i);
        kit.verarbeiteNachrichten();
    }
    druck.schliessen();
    kit.CurrentLineY = int16_t(kit.CurrentLineY + 90);
    f.wiederherstellen();
}

// ---------------------------------------------------------------- text export

namespace {

Zeilenschreiber schreiberVon(ExportDatei& datei, const Zeilenschreiber& schreiber) {
    return schreiber ? schreiber : datei.zeilenschreiber();
}

// Written directly: converted to the export's characters, not trimmed.
void direkt(ExportDatei& datei, const QString& zeile) { datei.schreibeRoh(WandleInHTML(datei.modus(), zeile)); }

struct Zeitteile {
    QString datum, einlass, kari, beginn, fussnote;
};

Zeitteile zeitteile(const Meet& meet, bool englisch, const QString& trenner) {
    const Abschnittsatz& a = meet.puffer().abschnitt;
    const QString einheit = tr(englisch, a.NachEnde ? "Std.*" : "Uhr");
    const QString datum = meet.ctx().standard.StdDatumEuropa ? DateToIsoText(a.Datum.text()) : a.Datum.text();
    Zeitteile z;
    z.datum = tr(englisch, "Datum") + trenner + datum;
    if (a.Einlass.text() != QStringLiteral("00:00"))
        z.einlass = tr(englisch, "Einlass") + trenner + a.Einlass.text() + QLatin1Char(' ') + einheit;
    if (a.KariSitzung.text() != QStringLiteral("00:00"))
        z.kari = tr(englisch, "Kari-Sitzung") + trenner + a.KariSitzung.text() + QLatin1Char(' ') + einheit;
    z.beginn = tr(englisch, "Beginn") + QStringLiteral(":  ") + a.Beginn.text() + QLatin1Char(' ') + einheit;
    if (a.NachEnde) z.fussnote = tr(englisch, "* nach Ende des vorherigen Abschnitts");
    return z;
}

bool englischVon(const Meet& meet) { return meet.titelSatz().AusdruckInEnglisch; }

} // namespace

void ExportSectionTimesLineTxt(const Meet& meet, ExportDatei& datei, const Zeilenschreiber& schreiber, char liste) {
    const Zeilenschreiber schreibe = schreiberVon(datei, schreiber);
    const Zeitteile z = zeitteile(meet, englischVon(meet), QStringLiteral(":  "));
    const bool alle = liste == 'M' || liste == 'S' || liste == 'W';
    const QString zeile = alle ? z.datum + QLatin1Char('\t') + z.einlass + QLatin1Char('\t') + z.kari + QLatin1Char('\t') + z.beginn
                               : z.datum + QStringLiteral("\t\t\t") + z.beginn;
    auto aus = [&](const QString& s) {
        if (liste == 'W') direkt(datei, s);
        else schreibe(s);
    };
    aus(zeile);
    if (!z.fussnote.isEmpty()) aus(z.fussnote);
}

void ExportEventSequenceTxt(Meet& meet, ExportDatei& datei, const Zeilenschreiber& schreiber, const Wettkampffolge& folge) {
    const Zeilenschreiber schreibe = schreiberVon(datei, schreiber);
    Folge f(meet, folge);
    auto leer = [&] { datei.schreibeRoh(QString()); };
    auto texte = [&](char art, int wk) {
        if (!folge.CheckSondertexte) return;
        for (const QString& zeile : folgetext(meet, f.textName(art, wk))) schreibe(QLatin1Char('\t') + zeile);
    };
    leer();
    if (folge.liste == 'M' || folge.liste == 'S' || folge.liste == 'P') {
        schreibe(QString::number(folge.abschnitt) + QStringLiteral(". ") + f.t("Veranstaltungs-Abschnitt"));
        leer();
    }
    ExportSectionTimesLineTxt(meet, datei, schreiber, folge.liste);
    leer();
    leer();
    if (!folge.CheckWkFolge) return;
    schreibe(f.t("Wettkampffolge"));
    leer();
    if (folge.CheckUhrzeit) schreibe(QStringLiteral("( ") + f.t("Uhrzeiten ohne Gewähr") + QStringLiteral(" )"));
    f.ladeWettkaempfe();
    texte('A', 0);
    for (int i = 1; i <= f.anzahl(); ++i) {
        if (!f.gelistet(i)) continue;
        const Ereignis e = f.ereignis(i);
        texte('V', i);
        QString zeile = QLatin1Char('\t') + f.t("WK") + QLatin1Char('\t') + e.nummer + QLatin1Char('\t') + e.titelGanz +
                        QLatin1Char('\t') + e.geschlecht + QLatin1Char('\t') + e.jahre;
        if (folge.liste == 'S') {
            zeile += QLatin1Char('\t');
            if (e.laeufe) zeile += e.laufzahl + (e.ungesetzt ? QStringLiteral(" ") : QString()) + e.laufwort;
        }
        if (folge.CheckUhrzeit) zeile += QLatin1Char('\t') + f.zeitText(e);
        direkt(datei, zeile);
        texte('N', i);
    }
    f.wiederherstellen();
    leer();
    leer();
}

// ---------------------------------------------------------------- HTML export

namespace {

QString H(const QString& text) { return WandleInHTML('H', text); }

void roh(ExportDatei& datei, std::initializer_list<const char*> zeilen) {
    for (const char* z : zeilen) datei.schreibeRoh(QString::fromUtf8(z));
}

} // namespace

void ExportSectionTimesLineHtml(const Meet& meet, ExportDatei& datei, const Zeilenschreiber& schreiber, char liste,
                                bool umrahmt) {
    const Zeilenschreiber schreibe = schreiberVon(datei, schreiber);
    const bool englisch = englischVon(meet);
    if (liste != 'W') {
        const Zeitteile z = zeitteile(meet, englisch, QStringLiteral(": "));
        auto zelle = [&](const QString& text) {
            datei.schreibeRoh(QStringLiteral("       <td id=\"L09T\">"));
            schreibe(text.isEmpty() ? QStringLiteral(" ") : text);
            datei.schreibeRoh(QStringLiteral("       </td>"));
        };
        roh(datei, {"      <tr>"});
        zelle(z.datum);
        if (liste == 'M' || liste == 'S') {
            zelle(z.einlass);
            zelle(z.kari);
        } else {
            roh(datei, {"       <td id=\"L09T\" colspan=\"2\">&nbsp;</td>"});
        }
        zelle(z.beginn);
        roh(datei, {"      </tr>"});
        if (!z.fussnote.isEmpty()) {
            roh(datei, {"      <tr>", "       <td id=\"C09T\" colspan=\"4\">"});
            schreibe(z.fussnote);
            roh(datei, {"       </td>", "      </tr>"});
        }
        return;
    }
    const Zeitteile z = zeitteile(meet, englisch, QStringLiteral(": "));
    if (umrahmt)
        roh(datei, {"<tr>", " <td align=\"center\">",
                    "  <table cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#80FF80\" width=\"620\" border=\"0\">"});
    else
        roh(datei, {"   <tr>", "    <td colspan=\"11\">",
                    "     <table align=\"left\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" width=\"100%\">"});
    roh(datei, {"      <colgroup>", "        <col width=\"25%\">", "        <col width=\"25%\">", "        <col width=\"25%\">",
                "        <col width=\"25%\">", "      </colgroup>", "      <tr>"});
    auto zelle = [&](const char* oeffnung, const QString& text) {
        datei.schreibeRoh(QString::fromUtf8(oeffnung) + (text.isEmpty() ? QStringLiteral("&nbsp;") : H(text)) +
                          (umrahmt ? QStringLiteral("</b>") : QString()) + QStringLiteral("</td>"));
    };
    zelle(umrahmt ? "       <td id=\"C09M\" height=\"30\"><b>" : "       <td id=\"L09T\">&nbsp;&nbsp;", z.datum);
    zelle(umrahmt ? "       <td id=\"C09M\"><b>" : "       <td id=\"L09T\">", z.einlass);
    zelle(umrahmt ? "       <td id=\"C09M\"><b>" : "       <td id=\"L09T\">", z.kari);
    zelle(umrahmt ? "       <td id=\"C09M\" height=\"30\"><b>" : "       <td id=\"L09T\">", z.beginn);
    roh(datei, {"      </tr>"});
    if (!z.fussnote.isEmpty()) {
        roh(datei, {"      <tr>"});
        zelle(umrahmt ? "       <td id=\"C09T\" colspan=\"4\"><b>" : "       <td id=\"C09T\" colspan=\"4\">", z.fussnote);
        roh(datei, {"      </tr>"});
    }
    if (umrahmt) roh(datei, {"  </table>", " </td>", "</tr>"});
    else roh(datei, {"      <tr><td id=\"L09T\" colspan=\"4\">&nbsp;</td></tr>", "     </table>", "    </td>", "   </tr>"});
}

void ExportEventSequenceHtml(Meet& meet, ExportDatei& datei, const Zeilenschreiber& schreiber, const Wettkampffolge& folge) {
    const Zeilenschreiber schreibe = schreiberVon(datei, schreiber);
    Folge f(meet, folge);
    const char liste = folge.liste;
    auto texte = [&](char art, int wk) {
        if (!folge.CheckSondertexte) return;
        for (const QString& zeile : folgetext(meet, f.textName(art, wk))) {
            datei.schreibeRoh(QStringLiteral(" <tr>"));
            datei.schreibeRoh(QStringLiteral("  <td id=\"L07T\" colspan=\"10\">&nbsp;&nbsp;") + H(zeile) + QStringLiteral("</td>"));
            datei.schreibeRoh(QStringLiteral(" </tr>"));
        }
    };
    roh(datei, {"", "<tr>", " <td colspan=\"20\">",
                "  <table align=\"left\" cellspacing=\"0\" cellpadding=\"5\" width=\"100%\" style=\"border-radius: 10px; border: 1px solid black;\">",
                "   <tr>", "    <td>", "     <table align=\"left\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\" width=\"100%\">",
                "      <tr>"});
    for (int i = 0; i < 4; ++i) roh(datei, {"       <td id=\"L09T\" width=\"25%\">&nbsp;</td>"});
    roh(datei, {"      </tr>"});
    if (liste == 'M' || liste == 'S' || liste == 'P') {
        roh(datei, {"      <tr>", "       <td id=\"L11T\" colspan=\"4\"><b>"});
        schreibe(QString::number(folge.abschnitt) + QStringLiteral(". ") + f.t("Veranstaltungs-Abschnitt"));
        roh(datei, {"        </b><br>&nbsp;", "       </td>", "      </tr>"});
    }
    ExportSectionTimesLineHtml(meet, datei, schreiber, liste, false);
    roh(datei, {"      <tr><td id=\"L09T\" colspan=\"4\">&nbsp;</td></tr>", "     </table>", "    </td>", "   </tr>", "  </table>",
                " </td>", "</tr>", "<tr><td id=\"09T\" colspan=\"20\">&nbsp;</td></tr>", ""});
    if (!folge.CheckWkFolge) return;

    roh(datei, {"<tr>", " <td colspan=\"20\">",
                "  <table cellpadding=\"0\" cellspacing=\"0\" style=\"border-radius: 10px; border: 1px solid black;\" align=\"center\">",
                "   <tr>", "    <td style=\"border-bottom: 1px solid black;\">",
                "     <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">", "      <tr><td id=\"L09T\">&nbsp;</td></tr>"});
    datei.schreibeRoh(QStringLiteral("      <tr><td id=\"C16T\"><b>") + H(f.t("Wettkampffolge")) + QStringLiteral("</b></td></tr>"));
    if (folge.CheckUhrzeit)
        datei.schreibeRoh(QStringLiteral("      <tr><td id=\"C09T\">( ") + H(f.t("Uhrzeiten ohne Gewähr")) + QStringLiteral(" )</td></tr>"));
    roh(datei, {"      <tr><td id=\"C09T\">&nbsp;</td></tr>", "     </table>", "    </td>", "   </tr>"});

    int breite = 455;
    if (liste == 'S') breite += 60;
    if (folge.CheckUhrzeit && liste == 'M') breite += 60;
    if (folge.CheckUhrzeit && liste == 'S') breite += 125;
    if (folge.CheckSondertexte) breite = std::max(breite, 500);
    datei.schreibeRoh(QStringLiteral("   <tr>"));
    datei.schreibeRoh(QStringLiteral("    <td id=\"L07T\" width=\"%1\">").arg(breite));
    roh(datei, {"", "     <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">", "      <tr>"});
    std::vector<int> spalten = {30, 25, 55, 215, 70, 90};
    if (liste == 'S') spalten.push_back(60);
    if (liste == 'P' && folge.CheckSondertexte) spalten.push_back(10);
    if (folge.CheckUhrzeit && liste == 'M') spalten.push_back(60);
    if (folge.CheckUhrzeit && liste == 'S') spalten.push_back(125);
    spalten.push_back(10);
    for (int w : spalten) datei.schreibeRoh(QStringLiteral("       <td id=\"L07T\" width=\"%1\">&nbsp;</td>").arg(w, 3));
    roh(datei, {"      </tr>", ""});

    f.ladeWettkaempfe();
    texte('A', 0);
    for (int i = 1; i <= f.anzahl(); ++i) {
        if (!f.gelistet(i)) continue;
        const Ereignis e = f.ereignis(i);
        texte('V', i);
        roh(datei, {"      <tr>"});
        datei.schreibeRoh(QStringLiteral("       <td id=\"L09T\">&nbsp;&nbsp;") + H(f.t("WK")) + QStringLiteral("</td>"));
        datei.schreibeRoh(QStringLiteral("       <td id=\"R09T\">") + H(e.nummer) + QStringLiteral("</td>"));
        datei.schreibeRoh(QStringLiteral("       <td id=\"R09T\">") + H(e.strecke) + QStringLiteral("</td>"));
        datei.schreibeRoh(QStringLiteral("       <td id=\"L09T\">&nbsp;") + H(TrimBlanks(e.titelRest)) + QStringLiteral("</td>"));
        if (!e.geschlecht.isEmpty())
            datei.schreibeRoh(QStringLiteral("       <td id=\"L09T\">") + H(e.geschlecht) + QStringLiteral("</td>"));
        datei.schreibeRoh(QStringLiteral("       <td id=\"L09T\">") + H(e.jahre) + QStringLiteral("</td>"));
        if (e.laeufe) {
            // Invisible zeros keep the numbers aligned.
            const QString zahl = e.ungesetzt ? e.laufzahl : TrimBlanks(e.laufzahl);
            datei.schreibeRoh(QStringLiteral("       <td id=\"L09T\">") + unsichtbareNullen(3 - int(zahl.size())) + H(zahl) +
                              QStringLiteral(" ") + H(e.laufwort) + QStringLiteral("</td>"));
        }
        if (folge.CheckUhrzeit) {
            QString zeit = HideLeadingZeroHtml(e.beginn.stunden) + QLatin1Char(':') + e.beginn.minuten;
            if (liste == 'M') zeit += QLatin1Char(' ') + H(f.t("Uhr"));
            else zeit += QStringLiteral(" - ") + HideLeadingZeroHtml(e.ende) + QLatin1Char(' ') + H(f.t("Uhr"));
            if (!e.geplant) zeit = QStringLiteral("&nbsp;");
            datei.schreibeRoh(QStringLiteral("       <td id=\"R09T\">") + zeit + QStringLiteral("</td>"));
        }
        roh(datei, {"       <td id=\"L09T\">&nbsp;</td>", "      </tr>"});
        texte('N', i);
    }
    roh(datei, {"      <tr>", "       <td id=\"L09T\" colspan=\"10\">&nbsp;</td>", "      </tr>", "     </table>", "    </td>",
                "   </tr>", "", "  </table>", " </td>", "</tr>", "<tr><td id=\"09T\" colspan=\"20\">&nbsp;</td></tr>", ""});
    f.wiederherstellen();
}

} // namespace wellar
