// The event order's writers in the dialog "Ausdruck" (kind 'A').
#include "wettkampffolgeliste.h"

#include "print/druckauftrag.h"

#include "hinweis.h"

#include <QFileInfo>

namespace wellar {

WettkampffolgeOptionen wettkampffolgeOptionen(const Meet& meet, const AusdruckOptionen& a) {
    WettkampffolgeOptionen o;
    o.von = a.von;
    o.bis = a.bis;
    o.ganzerBereich = a.ganzerBereich;
    o.WkWahl = a.WkWahl;
    o.AbSeite = a.AbSeite;
    o.Datum = a.Datum;
    o.mitZeiten = a.an("CheckStartzeiten");
    o.allgemein = a.an("CheckAllgemein");
    o.sondertexte = a.an("CheckSondertexte");
    o.CheckAbschnittsAngaben = a.an("CheckAbschnittsAngaben");
    o.zeichensatz = a.zeichensatz;
    o.linkMeldungsliste = a.an("CheckLinkHTMLMeldungsliste");
    o.nurZwischenEndlauf = a.an("Radio_Endlauf");
    o.linkMeldeergebnis = a.an("CheckLinkHtmlME");
    o.linkProtokoll = a.an("CheckLinkHtmlPro");
    o.linkMeldezahl = a.an("CheckLinkHTMLMeldezahl");
    o.linkKampfgericht = a.an("CheckLinkHTMLKari");
    // The dialog passes the box as ticked only while it shows it (HTML files).
    o.smartphone = a.an("CheckSmartphone");
    const QStringList pfade = leseLinkPfade(meet);
    o.EMeldeergebnis = pfade.value(1);
    o.EProtokoll = pfade.value(2);
    o.EMeldezahl = pfade.value(3);
    o.EKampfgericht = pfade.value(4);
    o.EMeldungsliste = pfade.value(5);
    o.hintergrund = a.hintergrund;
    o.bannerFarbe = a.bannerFarbe;
    o.banner = a.banner;
    return o;
}

namespace {

// Size note of a written HTML page: kB = bytes div 1024 + 1; a warning from 250000 bytes.
void meldeSeitengroesse(const QString& datei) {
    const qint64 groesse = QFileInfo(datei).size();
    const qint64 kb = groesse / 1024 + 1;
    if (groesse > 249999)
        ZeigeMeldung(QStringLiteral("Die Datei wurde angelegt, ist aber sehr groß ( %1 kB ).\n\n"
                                    "Es ist besser, mehrere kleine Dateien zu erstellen.")
                         .arg(kb),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
    else
        ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt ( %1 kB )!").arg(kb), 1, 1, skOK, 0, 0, 0, 'I', 2,
                     mrOK, true);
}

} // namespace

void registriereWettkampffolgeSchreiber() {
    AusdruckSchreiberSatz& s = ausdruckSchreiber()['A'];
    s.drucken = [](AusdruckLauf& l) {
        if (l.auftraege) PrintEventOrder(*l.auftraege, wettkampffolgeOptionen(l.meet, l.o), l.kopie, l.kopien);
    };
    s.datei = [](AusdruckLauf& l) {
        WettkampffolgeOptionen o = wettkampffolgeOptionen(l.meet, l.o);
        QString fehler;
        if (l.o.dateiArt == 1) {
            if (WriteEventOrderHtml(l.meet, o, l.datei, nullptr, &fehler)) meldeSeitengroesse(l.datei);
            else zeigeFehler(fehler);
            return;
        }
        const WkFolgeDateiArt art = l.o.dateiArt == 2   ? WkFolgeDateiArt::Csv
                                    : l.o.dateiArt == 3 ? WkFolgeDateiArt::Xlsx
                                                        : WkFolgeDateiArt::Text;
        // Lists of values cover every event of the range.
        if (art != WkFolgeDateiArt::Text) o.WkWahl.clear();
        if (ExportEventOrderFile(l.meet, o, l.datei, art, &fehler))
            ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
        else
            zeigeFehler(fehler);
    };
}

} // namespace wellar
