#include "punktestandausgabe.h"

#include "print/druckkit.h"

#include "begriffe.h"
#include "texte.h"
#include "wktitel.h"

#include <cmath>

namespace wellar {

namespace {

const QColor kHellgelb(255, 255, 176);

struct Block {
    bool ersterDesStands = false;
    QString titel;            // printed title
    QString titelSchluessel;  // title part of the ceremony key
    QString eventFeld;        // first field of the certificate data
    QString geschlechtszeile; // "( nur weibl. Wettkämpfe )", empty for every event
    QString geschlechtsfeld;  // the same without parentheses, "alle" for every event
    bool nachGruppen = false;
    QString gruppe;           // as stored
    std::vector<PunktestandEintrag> vereine;
    std::vector<int> plaetze;
};

struct Umgebung {
    bool englisch = false;
    bool freiwasser = false;
    QString term(const QString& t) const { return TranslateTerm(t, englisch); }
};

Umgebung umgebung(const Meet& meet) {
    Umgebung u;
    const auto datei = meet.titelDatei();
    if (datei.exists() && datei.count() > 0) {
        const VeranstaltungTitSatz t = meet.titelSatz();
        u.englisch = t.AusdruckInEnglisch;
        u.freiwasser = t.Freiwasser;
    }
    return u;
}

QString geschlechtsworte(const QString& g, const Umgebung& u) {
    QString w;
    if (g.contains(QLatin1Char('W'))) w += u.term(QStringLiteral("weibl. "));
    if (g.contains(QLatin1Char('M'))) w += u.term(QStringLiteral("männl. "));
    if (g.contains(QLatin1Char('X'))) w += QStringLiteral("mixed ");
    // The words of both languages are padded to seven characters, so "und" always
    // goes behind the first word.
    if (g.size() == 2) w.insert(7, u.term(QStringLiteral("und")) + QLatin1Char(' '));
    return w;
}

std::vector<int> plaetze(const std::vector<PunktestandEintrag>& v) {
    std::vector<int> p(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        p[i] = (i > 0 && v[i].Wert == v[i - 1].Wert) ? p[i - 1] : int(i) + 1;
    return p;
}

// Every block of a call, in the order they are rendered.
std::vector<Block> bloecke(const Meet& meet, const PunktestandAusgabe& a, const Umgebung& u, bool langnamen,
                           bool titelUebersetzen) {
    std::vector<Block> alle;
    const QStringList folge = punktestandFolge(a.art);
    if (folge.isEmpty()) return alle;
    const bool nachGruppen = QChar::fromLatin1(a.art).isLower();
    const QStringList ranglistengruppen = a.bereich == -2 ? BuildRankingGroupList(meet) : QStringList{QString()};

    QString titel, schluessel, eventFeld;
    if (a.bereich < 0) {
        titel = a.ueberschrift;
        schluessel = TrimBlanks(a.ueberschrift);
        eventFeld = a.ueberschrift;
    } else {
        const QString nr = GetEventNumberText(meet, a.bereich);
        titel = u.term(a.ueberschrift) + QLatin1Char(' ') + nr;
        schluessel = TrimBlanks(titelUebersetzen ? u.term(a.ueberschrift) : a.ueberschrift) + QLatin1Char(' ') +
                     TrimBlanks(nr);
        eventFeld = TrimBlanks(nr);
    }

    for (const QString& g : folge) {
        for (const QString& rg : ranglistengruppen) {
            PunktestandParameter p;
            p.bereich = a.bereich;
            p.geschlechter = g;
            p.punkte = a.punkte;
            p.ranglistengruppe = rg;
            p.auswahl = a.auswahl;
            p.langnamen = langnamen;
            p.sgGetrennt = a.sgZeigen;
            p.nachGruppen = nachGruppen;
            p.startZuschlaege = a.startZuschlaege;
            const Punktestand stand = ComputePointsStanding(meet, p);

            QString innen;
            if (g != QLatin1String("WMX")) {
                innen = u.term(QStringLiteral("nur")) + QLatin1Char(' ') + geschlechtsworte(g, u) +
                        u.term(QStringLiteral("Wettkämpfe"));
                if (a.bereich == -2) innen += QStringLiteral(", ") + rg;
            }
            Block vorlage;
            vorlage.titel = titel;
            vorlage.titelSchluessel = QStringLiteral("P#") + schluessel;
            vorlage.eventFeld = eventFeld;
            vorlage.geschlechtszeile = innen.isEmpty() ? QString() : QStringLiteral("( ") + innen + QStringLiteral(" )");
            vorlage.geschlechtsfeld = innen.isEmpty() ? QStringLiteral("alle") : TrimBlanks(innen);
            if (innen.isEmpty() && a.bereich == -2) vorlage.geschlechtsfeld += QStringLiteral(", ") + rg;
            vorlage.nachGruppen = nachGruppen;

            bool erster = true;
            const auto neu = [&](const QString& gruppe, std::vector<PunktestandEintrag> vereine) {
                Block b = vorlage;
                b.ersterDesStands = erster;
                erster = false;
                b.gruppe = gruppe;
                b.plaetze = plaetze(vereine);
                b.vereine = std::move(vereine);
                alle.push_back(std::move(b));
            };
            if (!nachGruppen) {
                neu(QString(), stand.vereine);
            } else {
                for (int i = 1; i < stand.gruppen.size(); ++i) {
                    std::vector<PunktestandEintrag> teil;
                    for (const PunktestandEintrag& e : stand.vereine)
                        if (e.SortierSchluessel == stand.gruppen.at(i)) teil.push_back(e);
                    neu(stand.gruppen.at(i), std::move(teil));
                }
            }
        }
    }
    return alle;
}

QString einheit(bool punkte, const Umgebung& u) {
    if (punkte) return u.term(QStringLiteral("Punkte"));
    return u.term(u.freiwasser ? QStringLiteral("Stunden") : QStringLiteral("Minuten"));
}

// The block's old ceremony is cleared; with the list on its places are stored anew.
void siegerehrung(const Meet& meet, const PunktestandAusgabe& a, const Block& b, const Umgebung& u) {
    // Without the ceremony switch (the announcer screen) the ceremony list stays as it is.
    if (!a.siegerehrung) return;
    const QString k2 = TrimBlanks(b.geschlechtszeile), k3 = b.nachGruppen ? TrimBlanks(b.gruppe) : QString();
    RemoveCeremonyEntries(meet, 'P', 0, b.titelSchluessel, k2, k3);
    if (!a.storeCeremonyPlaces) return;
    for (size_t i = 0; i < b.vereine.size(); ++i) {
        SiegerehrungEintrag e;
        e.Schluessel1 = b.titelSchluessel.left(50);
        e.Schluessel2 = k2.left(50);
        e.Schluessel3 = k3.left(50);
        e.Platz = b.plaetze[i];
        e.Name = b.vereine[i].Langname;
        e.Leistung = (TrimBlanks(punktestandWert(b.vereine[i].Wert, a.punkte)) + QLatin1Char(' ') + einheit(a.punkte, u)).left(20);
        a.storeCeremonyPlaces(e);
    }
}

QString differenzText(const Block& b, size_t i, bool punkte) {
    if (i == 0 || b.vereine[i].Wert == b.vereine[i - 1].Wert) return QString();
    return punktestandDifferenz(std::abs(b.vereine[i].Wert - b.vereine[i - 1].Wert), punkte);
}

QString nameMitSg(const PunktestandEintrag& e, bool sg) {
    return sg ? e.Anzeigename + QLatin1Char(' ') + e.SGSchluessel : e.Anzeigename;
}

QString gruppenzeile(const QString& gruppe) { return QStringLiteral("( ") + gruppe + QStringLiteral(" )"); }

// A CSV value: with the qualifier in double quotes; without it quoted only when it
// holds the separator, a quote or a line break, so the columns stay in place.
QString csvFeld(const QString& text, bool qualifier) {
    const bool noetig = text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!qualifier && !noetig) return text;
    QString t = text;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Seconds with two decimals, the first digit zero-filled ("05,30").
QString sekundenText(double s) {
    return QString::asprintf("%05.2f", s).replace(QLatin1Char('.'), QLatin1Char(','));
}

void minutenUndRest(double wert, long long& minuten, double& rest) {
    minuten = (long long)std::floor(wert / 60);
    rest = wert - minuten * 60.0;
    if (rest > 59.995) {
        ++minuten;
        rest = 0;
    }
}

} // namespace

QString punktestandWert(double wert, bool punkte) {
    if (punkte) return QString::number(std::nearbyint(wert), 'f', 0).rightJustified(8);
    long long m = 0;
    double rest = 0;
    minutenUndRest(wert, m, rest);
    return QString::number(m).rightJustified(5) + QLatin1Char(':') + sekundenText(rest);
}

QString punktestandDifferenz(double differenz, bool punkte) {
    if (punkte) return QStringLiteral("- ") + QString::number(std::nearbyint(differenz), 'f', 0);
    long long m = 0;
    double rest = 0;
    minutenUndRest(differenz, m, rest);
    return QStringLiteral("+ ") + QString::number(m) + QLatin1Char(':') + sekundenText(rest);
}

// ---------------------------------------------------------------- printout

void PrintPointsStanding(Druckkit& kit, const PunktestandAusgabe& a, const QString& seitennotiz,
                         const AnsagerSeite* ansager) {
    Meet& meet = kit.meet();
    const Umgebung u = umgebung(meet);
    const std::vector<Block> alle = bloecke(meet, a, u, true, true);
    Druckflaeche* f = kit.PrintHandle();
    const bool papier = ansager == nullptr;
    const double s = papier ? 1.0 : ansager->skala;
    const auto sk = [s](double v) { return int(v * s); };
    const int unten = papier ? kit.AdjustBottomY(3000) : 3000;
    const int unten3 = papier ? kit.AdjustBottomY(3075) : 3075;

    const auto fuelle = [&](bool rund, int y1, int y2) {
        if (!papier || !f) return;
        f->setzeFuellung(kHellgelb);
        f->setzeStift(kHellgelb, 0);
        if (rund) kit.PrintRoundRectangle(225, y1, 2075, y2, 50);
        else kit.PrintRectangle(225, y1, 2075, y2);
        f->setzeFuellung(std::nullopt);
        f->setzeStift(Qt::black, kit.PageToDeviceX(3));
    };
    const auto umriss = [&](int oben, int y) {
        if (!f) return;
        f->setzeFuellung(std::nullopt);
        f->setzeStift(Qt::black, kit.PageToDeviceX(3));
        kit.PrintRoundRectangle(225, oben, 2075, y, 50);
    };
    const auto seitennotizDrucken = [&] {
        if (!papier || TrimBlanks(seitennotiz).isEmpty()) return;
        const Druckschrift alt = kit.PrintFont();
        kit.SetFontSizeSmall();
        kit.SetFontAngle(90);
        kit.SetTextAlign(Textausrichtung::Links);
        kit.PrintText(kit.TimestampX(2330), kit.AdjustBottomY(3050), seitennotiz);
        kit.SetFontAngle(0);
        kit.SetFontHeight(45);
        if (alt.gewicht == 700) kit.SetFontBoldOn();
    };
    const auto neueSeite = [&](int yPapier, int yAnsager) {
        if (papier) {
            kit.StartNewPage();
            seitennotizDrucken();
            return yPapier;
        }
        if (ansager->seiteSpeichern) ansager->seiteSpeichern();
        return yAnsager;
    };

    int y = kit.CurrentLineY;
    for (size_t bi = 0; bi < alle.size(); ++bi) {
        if (kit.Druckabbruch) break;
        const Block& b = alle[bi];
        siegerehrung(meet, a, b, u);
        if (bi > 0) y += 25;
        const bool gruppeSichtbar = b.nachGruppen && !TrimBlanks(b.gruppe).isEmpty();
        const int extra = (!b.geschlechtszeile.isEmpty() || gruppeSichtbar) ? sk(45) : 0;
        const int n = int(b.vereine.size());
        bool wechsel;
        if (papier) wechsel = n < 8 ? y + 45 * n + extra + 220 > unten : y + extra + 425 > unten;
        else wechsel = n < 8 ? y + sk(70) * n + sk(175) + extra + sk(45) > 3000 : y + sk(200) + extra + sk(350) > 3000;
        if (wechsel) y = neueSeite(120, 30);

        // Head of the block: title, gender line, group line in a yellow band.
        int kastenOben = y;
        int bandUnten = y + 125 + (b.geschlechtszeile.isEmpty() ? 0 : 80) + (b.nachGruppen ? 80 : 0);
        fuelle(true, y, bandUnten);
        fuelle(false, y + 60, bandUnten);
        kit.SetPrintColor(QStringLiteral("schwarz"));
        y += sk(45);
        kit.SetTextAlign(Textausrichtung::Mitte);
        kit.SetFontHeight(sk(80));
        kit.SetFontBoldOn();
        kit.PrintText(1150, y, b.titel);
        kit.SetFontBoldOff();
        y += extra;
        kit.SetFontHeight(sk(60));
        if (!b.geschlechtszeile.isEmpty()) kit.PrintText(1150, y + sk(30), b.geschlechtszeile);
        if (b.nachGruppen) {
            y += sk(60);
            if (gruppeSichtbar) kit.PrintText(1150, y + sk(30), gruppenzeile(TrimBlanks(b.gruppe)));
            else y -= sk(60);
        }
        y += sk(130);
        fuelle(false, bandUnten, y);

        const int zeilenhoehe = papier ? 45 : sk(60);
        for (size_t i = 0; i < b.vereine.size(); ++i) {
            if (kit.Druckabbruch) break;
            const int rest = n - int(i);
            const bool umbruch = papier ? (y > unten || (rest == 3 && y + 180 > unten3))
                                        : (y > 3000 || (rest == 3 && y + sk(255) > 3075));
            if (umbruch) {
                fuelle(false, y, y + 20);
                fuelle(true, y, y + 45);
                y += 45;
                umriss(kastenOben, y);
                y = neueSeite(165, 75);
                kastenOben = papier ? 120 : 30;
                fuelle(true, 120, 165);
            }
            const PunktestandEintrag& e = b.vereine[i];
            fuelle(false, y, y + zeilenhoehe + 2);
            kit.SetFontHeight(papier ? 45 : sk(60));
            if (!papier) kit.SetFontBoldOn();
            kit.SetTextAlign(Textausrichtung::Rechts);
            kit.PrintText(385, y, QString::number(b.plaetze[i]) + QLatin1Char('.'));
            kit.SetTextAlign(Textausrichtung::Links);
            kit.PrintText(425, y, e.Anzeigename);
            kit.SetTextAlign(Textausrichtung::Rechts);
            if (a.sgZeigen) kit.PrintText(1300, y, e.SGSchluessel);
            kit.PrintText(1725, y, punktestandWert(e.Wert, a.punkte));
            const QString d = differenzText(b, i, a.punkte);
            if (!d.isEmpty() && (papier || ansager->differenzZeigen)) {
                kit.SetFontSizeSmall();
                kit.PrintText(1975, y, d);
            }
            kit.SetFontBoldOff();
            kit.SetTextAlign(Textausrichtung::Links);
            y += zeilenhoehe;
            kit.verarbeiteNachrichten();
        }
        fuelle(false, y, y + 20);
        fuelle(true, y, y + 45);
        y += sk(45);
        umriss(kastenOben, y);
        kit.SetFontHeight(45);
    }
    kit.SetTextAlign(Textausrichtung::Links);
    kit.CurrentLineY = int16_t(y);
}

// ---------------------------------------------------------------- text and HTML

void ExportPointsStandingText(const Meet& meet, const PunktestandAusgabe& a, const Zeilenschreiber& zeile) {
    const Umgebung u = umgebung(meet);
    for (const Block& b : bloecke(meet, a, u, true, true)) {
        siegerehrung(meet, a, b, u);
        zeile(QString());
        zeile(QStringLiteral("\t\t\t") + b.titel);
        if (!b.geschlechtszeile.isEmpty()) zeile(QStringLiteral("\t\t\t") + b.geschlechtszeile);
        if (b.nachGruppen) zeile(QStringLiteral("\t\t\t") + gruppenzeile(b.gruppe));
        for (size_t i = 0; i < b.vereine.size(); ++i)
            zeile(QStringLiteral("\t\t") + QString::number(b.plaetze[i]) + QStringLiteral(".\t") +
                  nameMitSg(b.vereine[i], a.sgZeigen) + QLatin1Char('\t') + punktestandWert(b.vereine[i].Wert, a.punkte) +
                  QLatin1Char('\t') + differenzText(b, i, a.punkte));
        zeile(QString());
        zeile(QString());
    }
}

void ExportPointsStandingHtml(const Meet& meet, const PunktestandAusgabe& a, char modus, const Zeilenschreiber& roh) {
    const Umgebung u = umgebung(meet);
    const auto h = [modus](const QString& t) { return WandleInHTML(modus, t); };
    const auto z = [&roh](int ebene, const QString& text) { roh(QString(ebene, QLatin1Char(' ')) + text); };
    for (const Block& b : bloecke(meet, a, u, true, true)) {
        siegerehrung(meet, a, b, u);
        roh(QString());
        z(0, QStringLiteral("<tr>"));
        z(1, QStringLiteral("<td colspan=\"20\">"));
        z(2, QStringLiteral("<table align=\"center\" width=\"500\" cellpadding=\"0\" cellspacing=\"0\" "
                            "style=\"border-radius: 10px; border: 1px solid black;\">"));
        z(3, QStringLiteral("<tr>"));
        z(4, QStringLiteral("<td style=\"border-bottom: 1px solid black;\">"));
        z(5, QStringLiteral("<table align=\"center\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"));
        const auto kopfzeile = [&](const QString& id, const QString& text) {
            z(6, QStringLiteral("<tr>"));
            z(7, QStringLiteral("<td id=\"%1\"><b>%2</b></td>").arg(id, h(text)));
            z(6, QStringLiteral("</tr>"));
        };
        kopfzeile(QStringLiteral("C16T"), b.titel);
        if (!b.geschlechtszeile.isEmpty()) kopfzeile(QStringLiteral("C11T"), b.geschlechtszeile);
        if (b.nachGruppen) kopfzeile(QStringLiteral("C11T"), gruppenzeile(b.gruppe));
        z(5, QStringLiteral("</table>"));
        z(4, QStringLiteral("</td>"));
        z(3, QStringLiteral("</tr>"));
        roh(QString());
        z(3, QStringLiteral("<tr>"));
        z(4, QStringLiteral("<td>"));
        z(5, QStringLiteral("<table align=\"center\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"));
        for (size_t i = 0; i < b.vereine.size(); ++i) {
            z(6, QStringLiteral("<tr>"));
            z(7, QStringLiteral("<td id=\"R09T\"><b>%1.</b></td>").arg(b.plaetze[i]));
            z(7, QStringLiteral("<td id=\"L09T\" width=\"10\">&nbsp;</td>"));
            z(7, QStringLiteral("<td id=\"L09T\" width=\"200\"><b>%1</b></td>").arg(h(nameMitSg(b.vereine[i], a.sgZeigen))));
            z(7, QStringLiteral("<td id=\"R09T\" width=\"100\"><b>%1</b></td>").arg(h(punktestandWert(b.vereine[i].Wert, a.punkte))));
            z(7, QStringLiteral("<td id=\"R07B\" width=\"60\">%1</td>").arg(h(differenzText(b, i, a.punkte))));
            z(6, QStringLiteral("</tr>"));
        }
        z(5, QStringLiteral("</table>"));
        z(4, QStringLiteral("</td>"));
        z(3, QStringLiteral("</tr>"));
        z(2, QStringLiteral("</table>"));
        roh(QString());
        z(1, QStringLiteral("</td>"));
        z(0, QStringLiteral("</tr>"));
        for (int k = 0; k < 2; ++k) {
            z(0, QStringLiteral("<tr>"));
            z(1, QStringLiteral("<td id=\"L09T\" colspan=\"5\">&nbsp;</td>"));
            z(0, QStringLiteral("</tr>"));
        }
        roh(QString());
    }
}

// ---------------------------------------------------------------- certificate data

void WritePointsStandingCertificateCsv(const Meet& meet, const PunktestandAusgabe& a, bool medaillen,
                                       bool textqualifier, const Zeilenschreiber& roh, const Zeilenschreiber& zeile) {
    const Umgebung u = umgebung(meet);
    const auto q = [textqualifier](const QString& t) { return csvFeld(t, textqualifier); };
    const QStringList spalten =
        medaillen ? QStringList{"bisWK", "Geschlecht", "Ueberschrift", "Platz", "Name", "Ergebnis", "Gruppe", "Verein"}
                  : QStringList{"bisWK", "Geschlecht", "Gruppe", "Platz", "Verein", "Ergebnis", "Vereinsdateiname"};
    for (const Block& b : bloecke(meet, a, u, !medaillen, false)) {
        siegerehrung(meet, a, b, u);
        if (b.ersterDesStands) {
            QStringList k;
            for (const QString& s : spalten) k << q(s);
            roh(k.join(QLatin1Char(';')));
        }
        const QString anfang = q(b.eventFeld) + QLatin1Char(';') + q(b.geschlechtsfeld) + QLatin1Char(';') +
                               q(b.nachGruppen ? TrimBlanks(b.gruppe) : QString()) + QLatin1Char(';');
        for (size_t i = 0; i < b.vereine.size(); ++i) {
            const PunktestandEintrag& e = b.vereine[i];
            const QString name = TrimBlanks(nameMitSg(e, a.sgZeigen));
            const QString wert = TrimBlanks(punktestandWert(e.Wert, a.punkte));
            QString rest;
            if (medaillen) {
                const QString ergebnis =
                    wert + (a.punkte ? QStringLiteral(" Punkte") : QLatin1Char(' ') + einheit(false, u));
                rest = u.term(QStringLiteral("Platz")) + QLatin1Char(' ') + q(QString::number(b.plaetze[i])) +
                       QLatin1Char(';') + q(name) + QLatin1Char(';') + q(ergebnis) + QStringLiteral(";;");
            } else {
                rest = q(QString::number(b.plaetze[i])) + QLatin1Char(';') + q(name) + QLatin1Char(';') + q(wert) +
                       QLatin1Char(';') + q(e.Dateiname);
            }
            zeile(anfang + rest);
        }
    }
}

void WritePointsStandingCertificateData(const Meet& meet, const PunktestandAusgabe& a, char modus,
                                        const Zeilenschreiber& roh) {
    const Umgebung u = umgebung(meet);
    const auto feld = [&](const QString& text) { roh(WandleInHTML(modus, QLatin1Char('\\') + text + QLatin1Char('\\'))); };
    // The first three fields have room for 40 characters with their backslashes: a
    // longer text is shortened, the closing backslash stays.
    const auto kurz = [&](const QString& text) { feld(text.left(38)); };
    for (const Block& b : bloecke(meet, a, u, true, true)) {
        siegerehrung(meet, a, b, u);
        if (b.ersterDesStands) {
            roh(QStringLiteral("7"));
            for (const char* n : {"bisWK", "Geschlecht", "Gruppe", "Platz", "Verein", "Ergebnis", "Vereinsdateiname"})
                feld(QString::fromLatin1(n));
            roh(QString());
        }
        for (size_t i = 0; i < b.vereine.size(); ++i) {
            const PunktestandEintrag& e = b.vereine[i];
            kurz(b.eventFeld);
            kurz(b.geschlechtsfeld);
            kurz(b.nachGruppen ? TrimBlanks(b.gruppe) : QString());
            feld(QString::number(b.plaetze[i]));
            feld(TrimBlanks(nameMitSg(e, a.sgZeigen)));
            feld(TrimBlanks(punktestandWert(e.Wert, a.punkte)));
            feld(e.Dateiname);
            roh(QString());
        }
    }
}

} // namespace wellar
