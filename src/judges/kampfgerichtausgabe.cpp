#include "kampfgerichtausgabe.h"

#include "print/druckauftrag.h"
#include "print/druckflaeche.h"
#include "print/druckkit.h"

#include "begriffe.h"
#include "bahnlaenge.h"
#include "exportdatei.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "satzzugriff.h"
#include "standard.h"
#include "texte.h"
#include "vereinsdateiname.h"
#include "verbandscode.h"

#include <QFileInfo>

#include <cmath>

namespace wellar {

namespace {

bool leer(const QString& s) { return s.isEmpty() || s == QStringLiteral(" "); }

} // namespace

QString KorrigierePlatzhalter(const QString& Uebergabe) {
    return Uebergabe == kPlatzhalterName ? QString(45, u'.') : Uebergabe;
}

int anzahlAbschnitte(const Meet& meet) {
    int s = 1;
    const auto wks = meet.wkTitelDatei().readAll();
    for (size_t i = 1; i < wks.size(); ++i) s = std::max(s, int(wks[i].Abschnitt));
    return s;
}

KampfgerichtInhalt sammleKampfgericht(const Meet& meet, int abschnitt, const KampfgerichtAusgabeOptionen& o) {
    KampfgerichtInhalt r;
    r.abschnitt = abschnitt;
    r.mehrereAbschnitte = anzahlAbschnitte(meet) > 1;
    const QStringList pos = arbeitsPositionen(meet);
    const int N = anzahlKampfgerichtZeilen(meet.ctx());
    // A position beyond the list (an extra position the list no longer holds) keeps its
    // line and its judge in the output, with no position text: never a judge left out.
    const auto saetze = liesKampfgericht(meet.file<Kampfgerichtsatz>(kariDateiname(abschnitt)), N, -1);
    // An official or club beyond its file is the file's error, never a line without them.
    const Satzliste<Kampfrichtersatz> karis(meet.kariDatei());
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    const KariBemerkungen bem = LiesBemerkungen(meet, abschnitt);
    int L = 0;
    for (int n = 1; n <= N; ++n)
        if (saetze[size_t(n)].Position != 0) L = n;
    for (int n = 1; n <= L; ++n) {
        KampfgerichtAusgabeZeile z;
        z.code = saetze[size_t(n)].Position;
        if (z.code != 0) {
            z.P = TranslateTerm(meet, pos.value(z.code));
            const int k = saetze[size_t(n)].KariNr;
            if (k > 0) {
                const Kampfrichtersatz& kr = karis.satz(k);
                z.mitRichter = true;
                z.J = KorrigierePlatzhalter(kr.Name.text());
                const QString alternativ = kr.alternativVerein.text();
                z.verein = kr.Verein;
                if (kr.Verein > 0) {
                    const Vereinssatz& v = vereine.satz(kr.Verein);
                    if (!leer(alternativ)) {
                        z.C = alternativ;
                    } else {
                        z.C = o.kurzeVereinsnamen ? v.Bezeichnung.text() : v.Langname.text();
                        if (o.sgSchluessel) z.K = v.SGSchluessel.text();
                        else if (o.nationalitaet || o.verband) z.K = GetNationOrAssociation(v.Verband.text(), o.verband);
                    }
                } else if (!leer(alternativ)) {
                    z.C = alternativ;
                } else if (!leer(bem.ohneVerein)) {
                    z.C = bem.ohneVerein;
                }
            }
        }
        r.zeilen.push_back(z);
    }
    int R = 0;
    for (int i = 0; i < 5; ++i)
        if (!leer(bem.zeilen.value(i))) R = i + 1;
    r.bemerkungen = bem.zeilen.mid(0, R);
    return r;
}

// ---------------------------------------------------------------- printout

namespace {

class PanelDruck {
public:
    PanelDruck(Druckauftraege& a, const KampfgerichtInhalt& i, const KampfgerichtAusgabeOptionen& o)
        : a_(a), k_(a.kit()), i_(i), o_(o) {}

    // One printed panel; false when it could not start or was cancelled.
    bool drucke(const QString& titel, const QList<int>& markiert, int kopie);

private:
    int y() const { return k_.CurrentLineY; }
    void setzeY(int v) { k_.CurrentLineY = int16_t(v); }
    void kastenZu(int T, int unten) {
        k_.PrintHandle()->setzeFuellung(std::nullopt);
        k_.PrintRoundRectangle(150, T, 2250, unten, 50);
    }
    // Width of a text in the current font, in page units.
    int seitenBreite(const QString& t) {
        return k_.PrintScaleX > 0 ? int(std::lround(k_.PrintHandle()->textBreite(t) / k_.PrintScaleX)) : 0;
    }
    // Height of a character cell of the current font, in page units.
    int zellenHoehe() {
        return k_.PrintScaleY > 0 ? int(std::lround(k_.PrintHandle()->schrift().hoehe / k_.PrintScaleY)) : 45;
    }
    void fuellung(const QColor& c, int x1, int y1, int x2, int y2) {
        Druckflaeche* f = k_.PrintHandle();
        f->setzeFuellung(c);
        f->setzeStift(c, 0);
        k_.PrintRectangle(x1, y1, x2, y2);
        f->setzeStift(Qt::black, k_.PageToDeviceX(3));
        f->setzeFuellung(std::nullopt);
    }

    Druckauftraege& a_;
    Druckkit& k_;
    const KampfgerichtInhalt& i_;
    const KampfgerichtAusgabeOptionen& o_;
};

bool PanelDruck::drucke(const QString& titel, const QList<int>& markiert, int kopie) {
    Meet& meet = k_.meet();
    // The page frame shows the date of the section's first event (else the last event).
    const auto wks = meet.wkTitelDatei().readAll();
    if (wks.size() > 1) {
        size_t wk = wks.size() - 1;
        for (size_t e = 1; e < wks.size(); ++e)
            if (int(wks[e].Abschnitt) == i_.abschnitt) {
                wk = e;
                break;
            }
        meet.puffer().wk = wks[wk];
    }
    if (!a_.beginneAusdruck(titel, o_.abSeite)) return false;
    if (Druckfortschritt* f = a_.aktuellerFortschritt()) {
        f->setzeKopie(kopie, o_.kopien);
        f->setzeBereich(0, 100);
        f->setzePosition(0);
    }
    auto T = [&meet](const QString& t) { return TranslateTerm(meet, t); };
    k_.ResetPrintFont();
    setzeY(120);
    if (o_.allgemein) {
        if (kampfgerichtHaken().PrintMeetInfoBlock) kampfgerichtHaken().PrintMeetInfoBlock(k_);
        if (o_.neueSeite) {
            k_.StartNewPage();
            setzeY(120);
        }
    }
    int oben = y();
    const int B = i_.mehrereAbschnitte ? 215 : 170;
    const QColor cyan(0xB0, 0xFF, 0xFF);
    Druckflaeche* fl = k_.PrintHandle();
    fl->setzeFuellung(cyan);
    fl->setzeStift(cyan, 0);
    k_.PrintRectangle(150, oben + 150, 2250, oben + B);
    k_.PrintRoundRectangle(150, oben, 2250, oben + B, 50);
    fl->setzeStift(Qt::black, k_.PageToDeviceX(3));
    fl->setzeFuellung(std::nullopt);

    setzeY(y() + 45);
    k_.SetFontSizeLarge();
    k_.SetFontBoldOn();
    k_.SetTextAlign(Textausrichtung::Mitte);
    k_.PrintText(1200, y(), T(QStringLiteral("Kampfgericht")));
    setzeY(y() + 100);
    k_.SetFontSizeNormal();
    if (i_.mehrereAbschnitte) {
        k_.PrintText(1200, y(), T(QStringLiteral("für den")) + u' ' + QString::number(i_.abschnitt) + QStringLiteral(". ") +
                                    T(QStringLiteral("Veranstaltungs-Abschnitt")));
        setzeY(y() + 45);
    }
    k_.SetFontBoldOff();
    setzeY(y() + 25);
    k_.SetTextAlign(Textausrichtung::Links);
    k_.PrintLine(150, y(), 2250, y());
    setzeY(y() + 50);

    const int grenze = k_.AdjustBottomY(3000);
    auto neueSeite = [&] {
        kastenZu(oben, k_.AdjustBottomY(3075));
        k_.StartNewPage();
        oben = 120;
        setzeY(165);
    };
    const QColor gelb(0xFF, 0xFF, 0x00);
    for (size_t n = 0; n < i_.zeilen.size(); ++n) {
        const KampfgerichtAusgabeZeile& z = i_.zeilen[n];
        if (y() > grenze) neueSeite();
        if (z.code != 0) {
            k_.SetTextAlign(Textausrichtung::Links);
            k_.PrintText(200, y(), z.P);
            if (!z.mitRichter) {
                k_.PrintTextFitted(900, y(), 1500, QString(45, u'.'));
                if (o_.vereinsPlatzhalter) k_.PrintTextFitted(1590, y(), 2200, QString(65, u'.'));
            } else {
                const bool mark = z.verein > 0 && markiert.contains(z.verein);
                // The band of a marked club: the cells of 43 blanks from x 880 and of 86
                // blanks ending at x 2220, in the current font.
                if (mark) {
                    fuellung(gelb, 880, y(), 880 + seitenBreite(QString(43, u' ')), y() + zellenHoehe());
                    fuellung(gelb, 2220 - seitenBreite(QString(86, u' ')), y(), 2220, y() + zellenHoehe());
                }
                k_.PrintTextFitted(900, y(), 1500, z.J);
                if (!z.C.isEmpty()) k_.PrintTextFitted(1590, y(), 2200, z.C);
                if (!z.K.isEmpty()) {
                    // The key stands on its own cell: yellow in the band, white otherwise.
                    const QString k = u' ' + (o_.sgSchluessel ? z.K.left(4) : z.K);
                    fuellung(mark ? gelb : QColor(Qt::white), 2200 - seitenBreite(k), y(), 2200, y() + zellenHoehe());
                    k_.SetTextAlign(Textausrichtung::Rechts);
                    k_.PrintText(2200, y(), k);
                    k_.SetTextAlign(Textausrichtung::Links);
                }
            }
        }
        setzeY(y() + 45 + (o_.doppelterZeilenabstand ? 45 : 0));
        if (a_.abgebrochen()) return false;
    }
    const int R = int(i_.bemerkungen.size());
    if (y() + (R + 1) * 45 > grenze) neueSeite();
    if (R > 0) {
        setzeY(y() + 45);
        for (const QString& b : i_.bemerkungen) {
            k_.PrintTabbedText(200, y(), b);
            setzeY(y() + 45);
        }
    }
    setzeY(y() + 45);
    kastenZu(oben, y());
    if (Druckfortschritt* f = a_.aktuellerFortschritt()) f->setzePosition(100);
    return a_.beendeAusdruck();
}

} // namespace

bool AusdruckKampfgericht(Druckauftraege& auftraege, const KampfgerichtInhalt& inhalt, const KampfgerichtAusgabeOptionen& o,
                          const QList<MarkierterVerein>& vereine, bool vereineTrennen) {
    QList<int> gewaehlt;
    for (const MarkierterVerein& v : vereine)
        if (v.gewaehlt) gewaehlt << v.verein;
    const bool proVerein = vereineTrennen || gewaehlt.size() == 1;
    const auto alle = auftraege.kit().meet().vereineDatei().readAll();
    const QString va = QStringLiteral("_VA_") + QString::number(inhalt.abschnitt);
    PanelDruck d(auftraege, inhalt, o);
    for (int k = 1; k <= std::max(1, o.kopien); ++k) {
        if (!proVerein) {
            if (!d.drucke(QStringLiteral("Kampfgericht") + va, gewaehlt, k)) return false;
            continue;
        }
        for (const MarkierterVerein& v : vereine) {
            if (!v.gewaehlt || v.verein <= 0 || size_t(v.verein) >= alle.size()) continue;
            const Vereinssatz& c = alle[size_t(v.verein)];
            const QString titel = QStringLiteral("Kg_") + Vereinsdateiname(c) + va;
            if (!d.drucke(titel, {v.verein}, k)) return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- text file

bool ExportKampfgerichtTXT(const Meet& meet, const KampfgerichtInhalt& inhalt, const KampfgerichtAusgabeOptionen& o,
                           const QString& FileName, char zeichensatz, QString* fehler) {
    ExportDatei d(FileName, zeichensatz);
    if (!d.oeffne(fehler)) return false;
    auto c = [zeichensatz](const QString& s) { return WandleInHTML(zeichensatz, s); };
    auto T = [&meet](const QString& t) { return TranslateTerm(meet, t); };
    auto zeile = [&d](const QString& s) { d.schreibeRoh(s); };
    auto ohneFragezeichen = [](const QString& s) { return s == QStringLiteral("???") ? QStringLiteral(" ") : s; };
    const QString tab = QStringLiteral("\t");
    zeile(QString());
    if (o.allgemein) {
        const VeranstaltungTitSatz t = meet.titelSatz();
        const VeranstaltungOptSatz opt = meet.optionenSatz();
        zeile(c(T(QStringLiteral("Veranstalter")) + u':') + tab + c(t.Veranstalter.text()));
        zeile(c(T(QStringLiteral("Ausrichter")) + u':') + tab + c(t.Ausrichter.text()));
        zeile(tab + c(t.AusrName.text()));
        zeile(tab + c(t.AusrStrasse.text()));
        zeile(tab + c(t.AusrPLZ.text() + u' ' + t.AusrOrt.text()));
        zeile(tab + c(t.AusrLand.text()));
        zeile(tab + c(T(QStringLiteral("Telefon")) + u':') + tab + c(ohneFragezeichen(t.AusrTelefon.text())));
        zeile(QStringLiteral("\tFax:\t") + c(ohneFragezeichen(t.AusrFax.text())));
        zeile(QStringLiteral("\tE-Mail:\t") + c(ohneFragezeichen(opt.AusreMail.text())));
        zeile(QString());
        zeile(c(T(QStringLiteral("Wettkampfstätte")) + u':') + tab + c(t.BadName.text()));
        zeile(tab + c(t.BadStrasse.text()));
        zeile(tab + c(t.BadPLZ.text() + u' ' + t.BadOrt.text()));
        zeile(tab + c(t.BadLand.text()));
        zeile(tab + c(T(QStringLiteral("Telefon")) + u':') + tab + c(ohneFragezeichen(t.BadTelefon.text())));
        zeile(QString());
        if (!t.Freiwasser) {
            const QString laenge = BahnlaengeText(int(t.Bahnlaenge));
            if (!laenge.isEmpty()) zeile(c(T(QStringLiteral("Bahnlänge")) + u':') + tab + c(laenge + T(QStringLiteral("Meter"))));
            zeile(c(T(QStringLiteral("Startbahnen")) + u':') + tab + QString::number(int(t.Bahnen)));
            zeile(c(T(QStringLiteral("Wasser")) + u':') + tab + c(QString::number(int(t.Wassertemperatur)) + QStringLiteral(" °C")));
        }
        zeile(QString());
        const auto wks = meet.wkTitelDatei().readAll();
        if (wks.size() > 1) {
            auto datum = [&meet](const QString& d) { return meet.ctx().standard.StdDatumEuropa ? DateToIsoText(d) : d; };
            const QString erst = wks[1].Datum.text(), letzt = wks.back().Datum.text();
            zeile(c(T(QStringLiteral("Datum")) + u':') + tab + (erst == letzt ? datum(erst) : datum(erst) + QStringLiteral(" - ") + datum(letzt)));
        }
        const char* zeiten[] = {"Handzeitnahme", "automatische Zeitmessung", "halbautomatische Zeitmessung"};
        if (int(t.Zeitnahme) <= 2)
            zeile(c(T(QStringLiteral("Zeitmessung")) + u':') + tab + c(T(QString::fromUtf8(zeiten[int(t.Zeitnahme)]))));
        zeile(QString());
        zeile(QString());
    }
    zeile(c(T(QStringLiteral("Kampfgericht"))));
    if (inhalt.mehrereAbschnitte)
        zeile(c(T(QStringLiteral("für den")) + u' ' + QString::number(inhalt.abschnitt) + QStringLiteral(". ") +
                T(QStringLiteral("Veranstaltungs-Abschnitt"))));
    const QString punkte(45, u'.');
    for (const KampfgerichtAusgabeZeile& z : inhalt.zeilen) {
        if (z.code == 0) {
            zeile(QString());
            continue;
        }
        QString s = tab + c(z.P);
        if (!z.mitRichter) {
            s += tab + punkte;
            if (o.vereinsPlatzhalter) s += tab + tab + punkte + tab;
        } else {
            s += tab + c(z.J);
            if (!z.C.isEmpty()) s += tab + tab + c(z.C) + tab;
            if (!z.K.isEmpty()) s += c(TrimBlanks(z.K));
        }
        zeile(s);
    }
    if (!inhalt.bemerkungen.isEmpty()) {
        zeile(QString());
        for (const QString& b : inhalt.bemerkungen) zeile(tab + c(b));
    }
    zeile(QString());
    return d.schliesse(fehler);
}

// ---------------------------------------------------------------- HTML page

bool ExportKampfgerichtHTML(const Meet& meet, const KampfgerichtInhalt& inhalt, const KampfgerichtAusgabeOptionen& o,
                            const QString& FileName, QString* fehler) {
    ExportDatei d(FileName, 'H');
    if (!d.oeffne(fehler)) return false;
    auto h = [](const QString& s) { return WandleInHTML('H', TrimBlanks(s)); };
    auto nbsp = [&h](const QString& s) { return h(s).isEmpty() ? QStringLiteral("&nbsp;") : h(s); };
    auto T = [&meet](const QString& t) { return WandleInHTML('H', TranslateTerm(meet, t)); };
    auto z = [&d](const QString& s) { d.schreibeRoh(s); };
    const int w = (o.sgSchluessel || o.nationalitaet || o.verband) ? 50 : 0;

    WriteHtmlHead(meet, d, o.htmlHintergrund, o.banner, o.bannerFarbe);
    if (o.allgemein) WriteHtmlMeetInfo(meet, d);
    else WriteHtmlMeetHeader(meet, d);
    z(QString());
    z(QStringLiteral("<br>"));
    z(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">"));
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td style=\"border-bottom: 1px solid black;\">"));
    z(QStringLiteral("  <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
    z(QStringLiteral("  <tr><td id=\"L09T\">&nbsp;</td></tr>"));
    z(QStringLiteral("  <tr><td id=\"C16T\"><b>") + T(QStringLiteral("Kampfgericht")) + QStringLiteral("</b></td></tr>"));
    if (inhalt.mehrereAbschnitte)
        z(QStringLiteral("  <tr><td id=\"C09T\">") + T(QStringLiteral("für den")) + u' ' + QString::number(inhalt.abschnitt) +
          QStringLiteral(". ") + T(QStringLiteral("Veranstaltungs-Abschnitt")) + QStringLiteral("</td></tr>"));
    z(QStringLiteral("  <tr><td id=\"C09T\">&nbsp;</td></tr>"));
    z(QStringLiteral("  </table>"));
    z(QStringLiteral(" </td>"));
    z(QStringLiteral("</tr>"));
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td width=\"%1\">").arg(580 + w));
    z(QString());
    z(QStringLiteral(" <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
    z(QStringLiteral(" <tr>"));
    z(QStringLiteral("  <td id=\"L09T\" width=\"180\">&nbsp;</td>"));
    z(QStringLiteral("  <td id=\"L09T\" width=\"200\">&nbsp;</td>"));
    z(QStringLiteral("  <td id=\"L09T\" width=\" 10\">&nbsp;</td>"));
    z(QStringLiteral("  <td id=\"L09T\" width=\"%1\">&nbsp;</td>").arg(150 + w));
    z(QStringLiteral("  <td id=\"R09T\" width=\" 10\">&nbsp;</td>"));
    z(QStringLiteral(" </tr>"));
    z(QString());
    const QString punkte(45, u'.');
    for (const KampfgerichtAusgabeZeile& l : inhalt.zeilen) {
        z(QStringLiteral(" <tr>"));
        if (l.code == 0) {
            z(QStringLiteral("  <td id=\"L09T\" colspan=\"5\">&nbsp;</td>"));
        } else {
            z(QStringLiteral("  <td id=\"L09T\">") + WandleInHTML('H', l.P) + QStringLiteral("</td>"));
            if (!l.mitRichter) {
                z(QStringLiteral("  <td id=\"L09T\">") + punkte + QStringLiteral("</td>"));
                z(QStringLiteral("  <td id=\"L09T\" colspan=\"3\">") + (o.vereinsPlatzhalter ? punkte : QStringLiteral("&nbsp;")) +
                  QStringLiteral("</td>"));
            } else {
                z(QStringLiteral("  <td id=\"L09T\">") + nbsp(l.J) + QStringLiteral("</td>"));
                if (l.C.isEmpty()) {
                    z(QStringLiteral("  <td id=\"L09T\">&nbsp;</td>"));
                    z(QStringLiteral("  <td id=\"L09T\">&nbsp;</td>"));
                    z(QStringLiteral("  <td id=\"R09T\">&nbsp;</td>"));
                } else {
                    QString zelle = nbsp(l.C);
                    if (!l.K.isEmpty()) zelle += QStringLiteral("<div style=\"float: right;\">") + h(l.K) + QStringLiteral("</div>");
                    z(QStringLiteral("  <td id=\"L09T\" colspan=\"3\">") + zelle + QStringLiteral("</td>"));
                }
            }
        }
        z(QStringLiteral(" </tr>"));
    }
    if (!inhalt.bemerkungen.isEmpty()) {
        z(QStringLiteral(" <tr>"));
        z(QStringLiteral("  <td id=\"L09T\" colspan=\"5\">&nbsp;</td>"));
        z(QStringLiteral(" </tr>"));
        bool gewarnt = false;
        for (const QString& b : inhalt.bemerkungen) {
            if (!gewarnt && b.contains(u'\t')) {
                gewarnt = true;
                ZeigeMeldung(QStringLiteral("Im Bemerkungstext enthaltene Tabulator-Sprünge\nkönnen leider nicht in die HTML-Datei "
                                            "aufgenommen werden !\n\nBitte überprüfen Sie das Layout des Textes per Hand."),
                             1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
            }
            z(QStringLiteral(" <tr>"));
            z(QStringLiteral("  <td id=\"L09T\" colspan=\"5\">") + nbsp(b) + QStringLiteral("</td>"));
            z(QStringLiteral(" </tr>"));
        }
    }
    z(QStringLiteral(" <tr>"));
    z(QStringLiteral("  <td id=\"L09T\" colspan=\"5\">&nbsp;</td>"));
    z(QStringLiteral(" </tr>"));
    z(QString());
    z(QStringLiteral(" </table>"));
    z(QStringLiteral(" </td>"));
    z(QStringLiteral("</tr>"));
    z(QString());
    z(QStringLiteral("</table>"));
    z(QString());
    z(QStringLiteral("</BODY>"));
    z(QStringLiteral("</HTML>"));
    return d.schliesse(fehler);
}

void meldeHtmlGroesse(qint64 bytes) {
    const qint64 k = bytes / 1024 + 1;
    if (bytes > 249999)
        ZeigeMeldung(QStringLiteral("Die Datei wurde angelegt, ist aber sehr groß ( %1 kB ).\n\nEs ist besser, mehrere kleine "
                                    "Dateien zu erstellen.")
                         .arg(k),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
    else
        ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt ( %1 kB )!").arg(k), 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK,
                     false);
}

} // namespace wellar
