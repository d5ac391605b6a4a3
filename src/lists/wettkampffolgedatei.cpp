// The event order as a text or CSV file, and the event definition list as an XLSX
// book.
#include "wettkampffolgeliste.h"

#include "veranstaltungsinfoblock.h"
#include "wettkampffolgezeile.h"

#include "online/xlsxtabelle.h"
#include "print/wettkampffolge.h"

#include "exportdatei.h"
#include "texte.h"

namespace wellar {

namespace {

const QChar TAB(u'\t');

// A CSV value holding the separator, a quote or a line break is quoted.
QString csvWert(const QString& wert) {
    if (!wert.contains(QLatin1Char(';')) && !wert.contains(QLatin1Char('"')) && !wert.contains(QLatin1Char('\n')) &&
        !wert.contains(QLatin1Char('\r')))
        return wert;
    QString q = wert;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The end time as the files show it: a leading '0' becomes a blank.
QString endeText(const QString& ende) {
    if (ende.startsWith(QLatin1Char('0'))) return QLatin1Char(' ') + ende.mid(1);
    return ende;
}

class Dateischreiber {
public:
    Dateischreiber(ExportDatei& d, WettkampffolgeLeser& l, const WettkampffolgeOptionen& o, bool csv)
        : d_(d), l_(l), o_(o), csv_(csv) {}

    // Converted by the export's character set, not trimmed.
    void direkt(const QString& zeile) { d_.schreibeRoh(WandleInHTML(d_.modus(), zeile)); }
    void zeile(const QString& text) { d_.SchreibeInDatei(text); }
    QString T(const char* deutsch) const { return l_.t(QString::fromUtf8(deutsch)); }

    void telefon(const QString& nummer) {
        zeile(TAB + T("Telefon") + QLatin1Char(':') + TAB + (InfoAngegeben(nummer) ? nummer : QStringLiteral(" ")));
    }

    void veranstaltung() {
        const VeranstaltungTitSatz& t = l_.titel();
        zeile(T("Veranstalter") + QLatin1Char(':') + TAB + t.Veranstalter.text());
        zeile(T("Ausrichter") + QLatin1Char(':') + TAB + t.Ausrichter.text());
        zeile(TAB + t.AusrName.text());
        zeile(TAB + t.AusrStrasse.text());
        zeile(TAB + t.AusrPLZ.text() + QLatin1Char(' ') + t.AusrOrt.text());
        zeile(TAB + t.AusrLand.text());
        telefon(t.AusrTelefon.text());
        const QString fax = t.AusrFax.text();
        zeile(TAB + QStringLiteral("Fax:") + TAB + (InfoAngegeben(fax) ? fax : QStringLiteral(" ")));
        zeile(TAB + QStringLiteral("E-Mail:") + TAB + l_.meet().optionenSatz().AusreMail.text());
        zeile(QString());
        zeile(T("Wettkampfstätte") + QLatin1Char(':') + TAB + t.BadName.text());
        zeile(TAB + t.BadStrasse.text());
        zeile(TAB + t.BadPLZ.text() + QLatin1Char(' ') + t.BadOrt.text());
        zeile(TAB + t.BadLand.text());
        telefon(t.BadTelefon.text());
        zeile(QString());
        if (!t.Freiwasser) {
            const QString laenge = BahnlaengeText(t.Bahnlaenge);
            if (!laenge.isEmpty()) zeile(T("Bahnlänge") + QLatin1Char(':') + TAB + laenge + T("Meter"));
            zeile(T("Startbahnen") + QLatin1Char(':') + TAB + QString::number(int(t.Bahnen)));
        }
        zeile(T("Wasser") + QLatin1Char(':') + TAB + QString::number(int(t.Wassertemperatur)) + QStringLiteral(" °C"));
        zeile(QString());
        zeile(T("Datum") + QLatin1Char(':') + TAB + InfoDatumText(l_.meet(), l_.alle()));
        const QString zeitnahme = ZeitmessungText(t.Zeitnahme, l_.englisch());
        if (!zeitnahme.isEmpty()) zeile(T("Zeitmessung") + QLatin1Char(':') + TAB + zeitnahme);
        zeile(QString());
        zeile(QString());
    }

    void sondertext(char art, int wk) {
        if (!o_.sondertexte || csv_) return;
        for (const QString& z : WkFolgeSondertext(l_.meet(), art, art == 'A' ? abschnitt : wk)) zeile(TAB + z);
    }

    void abschnittsKopf(int i) {
        if (i != o_.von) zeile(QString());
        abschnitt = int(l_.wk(i).Abschnitt);
        sondertext('A', i);
        direkt(QString::number(abschnitt) + QStringLiteral(". ") + T("Veranstaltungs-Abschnitt") + TAB +
               (o_.CheckAbschnittsAngaben ? QString() : l_.datumText(i)));
    }

    void ereignis(int i, const WettkampffolgeZeile& z) {
        if (csv_) {
            QStringList felder{QString::number(i), QString::number(int(l_.wk(i).Abschnitt)), z.nummer, z.titelGanz,
                               z.geschlecht, z.jahre(QStringLiteral(" - "))};
            felder << (z.laeufe > 0 ? QString::number(z.laeufe) : z.maxText);
            if (o_.mitZeiten) felder << z.zeiten.start << endeText(z.zeiten.ende);
            for (QString& f : felder) f = csvWert(f);
            direkt(felder.join(QLatin1Char(';')));
            return;
        }
        QString text = TAB + T("WK") + TAB + z.nummer + TAB + z.titelGanz + TAB + z.geschlecht + TAB +
                       z.jahre(QStringLiteral(" - "));
        if (z.laeufe > 0) text += TAB + z.laufZahl() + z.laufWort();
        else if (z.zeigtLaeufe()) text += TAB + z.maxText + QLatin1Char(' ') + z.laufWort();
        if (o_.mitZeiten && z.zeiten.geplant)
            text += TAB + z.zeiten.start + QStringLiteral(" - ") + endeText(z.zeiten.ende) + QLatin1Char(' ') + T("Uhr");
        else if (o_.mitZeiten)
            text += TAB;
        direkt(text);
    }

    int abschnitt = 0;

private:
    ExportDatei& d_;
    WettkampffolgeLeser& l_;
    const WettkampffolgeOptionen& o_;
    bool csv_;
};

QString stilText(int code) {
    static const char* const texte[] = {"F", "B", "R", "S", "L", "X"};
    return code >= 0 && code <= 5 ? QString::fromLatin1(texte[code]) : QString();
}

QString ausuebungText(int code) {
    static const char* const texte[] = {"ganze Lage", "Beinschlag", "Armzug", "Start", "Wende", "Gleiten", "sonstiges"};
    return code >= 0 && code <= 6 ? QString::fromLatin1(texte[code]) : QString();
}

QString artText(int code) {
    switch (code) {
    case 0: return QStringLiteral("Standard");
    case 1: return QStringLiteral("Masters");
    case 2: return QStringLiteral("kindgerecht");
    case 3: return QStringLiteral("vereinfacht");
    case 4: return QStringLiteral("Para");
    case 9: return QStringLiteral("andere Organe");
    default: return QString();
    }
}

QString jaNein(bool an) { return an ? QStringLiteral("ja") : QStringLiteral("nein"); }

} // namespace

QStringList WkDefinitionsZeile(int i, const WkTitelSatz& wk) {
    QString strecke = wk.Name.text().left(20);
    const int p = strecke.indexOf(QStringLiteral(" m "));
    strecke = TrimBlanks(p < 0 ? QString() : strecke.left(p));
    if (strecke.isEmpty()) strecke = QStringLiteral("0");
    char geschlecht = char(wk.Geschlecht);
    if (geschlecht >= 'a' && geschlecht <= 'z') geschlecht = char(geschlecht - 32);
    return {QString::number(i),
            wk.WkNrAlpha.text(),
            strecke + QLatin1Char(' ') + stilText(wk.Schwimmstil_DSV),
            QString::number(int(wk.Abschnitt)),
            geschlecht ? QString(QLatin1Char(geschlecht)) : QString(),
            wk.VorlaufVonWk != 0 ? QString::number(int(wk.VorlaufVonWk)) : QString(),
            QString::number(int(wk.Staffelteilnehmer)),
            QString::number(int(wk.Bahnen)),
            jaNein(wk.Doppelbelegung),
            wk.AeltesterJg.text(),
            wk.JuengsterJg.text(),
            TrimBlanks(wk.minimalZeit.text()),
            TrimBlanks(wk.maximalZeit.text()),
            ausuebungText(wk.Ausuebung),
            artText(wk.Bestenliste),
            jaNein(wk.SortiertNachPunkten),
            jaNein(!wk.EndzeitIstDezimal),
            QString::number(int(wk.trenneHandicaps))};
}

bool ExportEventOrderFile(Meet& meet, const WettkampffolgeOptionen& optionen, const QString& datei,
                          WkFolgeDateiArt art, QString* fehler) {
    WettkampffolgeOptionen o = optionen;
    if (art != WkFolgeDateiArt::Text) {
        // Lists of values: no information block, special texts or section lines.
        o.allgemein = false;
        o.sondertexte = false;
        o.CheckAbschnittsAngaben = false;
        if (art == WkFolgeDateiArt::Xlsx) o.mitZeiten = false;
    }
    WettkampffolgeLeser leser(meet, o.mitZeiten);

    if (art == WkFolgeDateiArt::Xlsx) {
        XlsxTabelle tabelle(3);
        for (const char* kopf :
             {"lfd. Nr.;Wk-Nr.;Titel;Abschnitt;Geschlecht;Vorlauf von WK-Nr.;Staffel-Teilnehmer;Bahnen;doppelt belegt;"
              "ältester Jahrgang;jüngster Jahrgang;min. Endzeit;max. Endzeit;Lage;Wettkampf-Art;Protokoll nach Punkten;"
              "Ergebnis in Zeitformat;benutze Handicap;",
              ";X 1;100 F;1;W;;0;5;nein;u.ä.;u.j.;0:55,00;1:50,00;ganze Lage;Standard;nein;ja;0;",
              ";X 2;4x50 F;1;X;;4;5;nein;u.ä.;u.j.;1:40,00;4:00,00;ganze Lage;Standard;nein;ja;3;"})
            tabelle.zeile(XlsxZellenAusZeile(QString::fromUtf8(kopf)));
        for (int i = o.von; i <= o.bis; ++i)
            if (o.gewaehlt(i)) tabelle.zeile(WkDefinitionsZeile(i, leser.wk(i)));
        return tabelle.speichere(datei, fehler);
    }

    const bool csv = art == WkFolgeDateiArt::Csv;
    ExportDatei d(datei, o.zeichensatz);
    if (!d.oeffne(fehler)) return false;
    Dateischreiber s(d, leser, o, csv);
    if (csv) s.zeile(QStringLiteral("lfd. Nr.;Abschnitt; WK-Nr.;WK-Titel;Geschlecht;Jahrgang;Läufe;Beginn;Ende"));
    if (o.allgemein) s.veranstaltung();
    if (!csv) {
        s.zeile(s.T("Wettkampffolge"));
        if (o.mitZeiten) s.zeile(QStringLiteral("( ") + s.T("Uhrzeiten ohne Gewähr") + QStringLiteral(" )"));
        s.zeile(QString());
    }
    s.abschnitt = leser.startAbschnitt(o.von, o.bis);
    for (int i = o.von; i <= o.bis; ++i) {
        if (!o.gewaehlt(i)) continue;
        const WettkampffolgeZeile z = leser.zeile(i);
        if (!csv && int(leser.wk(i).Abschnitt) != s.abschnitt) s.abschnittsKopf(i);
        const bool neuerAbschnitt = i == 1 || leser.wk(i).Abschnitt != leser.wk(i - 1).Abschnitt;
        if (o.CheckAbschnittsAngaben && neuerAbschnitt) {
            meet.puffer().abschnitt = meet.abschnittDatei().read(int(leser.wk(i).Abschnitt));
            ExportSectionTimesLineTxt(meet, d, {}, 'W');
            d.schreibeRoh(QString());
            d.schreibeRoh(QString());
        }
        s.sondertext('V', i);
        s.ereignis(i, z);
        s.sondertext('N', i);
    }
    return d.schliesse(fehler);
}

} // namespace wellar
