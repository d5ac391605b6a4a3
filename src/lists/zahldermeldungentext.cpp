// The entry counts as a tab-separated text file.
#include "meldezahllauf.h"

#include "people/aktivendaten.h"
#include "vereinsdateiname.h"
#include "bahnlaenge.h"
#include "begriffe.h"
#include "exportdatei.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "paths.h"
#include "personen.h"
#include "standard.h"
#include "texte.h"
#include "verbandscode.h"
#include "wktitel.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace wellar {

using namespace meldezahl;

namespace {

void allgemeineAngaben(const Lauf& l, ExportDatei& f) {
    const VeranstaltungTitSatz& t = l.titel;
    const VeranstaltungOptSatz opt = l.meet.optionenSatz();
    const auto wert = [](const QString& s) { return s == QLatin1String("???") ? QString() : s; };
    f.SchreibeInDatei(l.T("Veranstalter") + QStringLiteral(":\t") + t.Veranstalter.text());
    f.SchreibeInDatei(l.T("Ausrichter") + QStringLiteral(":\t") + t.Ausrichter.text());
    f.SchreibeInDatei(u'\t' + t.AusrName.text());
    f.SchreibeInDatei(u'\t' + t.AusrStrasse.text());
    f.SchreibeInDatei(u'\t' + t.AusrPLZ.text() + u' ' + t.AusrOrt.text());
    f.SchreibeInDatei(u'\t' + t.AusrLand.text());
    f.SchreibeInDatei(u'\t' + l.T("Telefon") + QStringLiteral(":\t") + wert(t.AusrTelefon.text()));
    f.SchreibeInDatei(QStringLiteral("\tFax:\t") + wert(t.AusrFax.text()));
    f.SchreibeInDatei(QStringLiteral("\tE-Mail:\t") + wert(opt.AusreMail.text()));
    f.SchreibeInDatei(QString());
    f.SchreibeInDatei(l.T("Wettkampfstätte") + QStringLiteral(":\t") + t.BadName.text());
    f.SchreibeInDatei(u'\t' + t.BadStrasse.text());
    f.SchreibeInDatei(u'\t' + t.BadPLZ.text() + u' ' + t.BadOrt.text());
    f.SchreibeInDatei(u'\t' + t.BadLand.text());
    f.SchreibeInDatei(u'\t' + l.T("Telefon") + QStringLiteral(":\t") + wert(t.BadTelefon.text()));
    f.SchreibeInDatei(QString());
    if (!t.Freiwasser) {
        const QString laenge = BahnlaengeText(int(t.Bahnlaenge));
        if (!laenge.isEmpty()) f.SchreibeInDatei(l.T("Bahnlänge") + QStringLiteral(":\t") + laenge + l.T("Meter"));
        f.SchreibeInDatei(l.T("Startbahnen") + QStringLiteral(":\t") + QString::number(int(t.Bahnen)));
    }
    f.SchreibeInDatei(l.T("Wasser") + QStringLiteral(":\t") + QString::number(int(t.Wassertemperatur)) +
                      QStringLiteral(" °C"));
    f.SchreibeInDatei(QString());
    const auto wks = l.meet.wkTitelDatei().readAll();
    if (wks.size() > 1) {
        QString a = wks[1].Datum.text(), b = wks.back().Datum.text();
        if (l.meet.ctx().standard.StdDatumEuropa) {
            a = DateToIsoText(a);
            b = DateToIsoText(b);
        }
        f.SchreibeInDatei(l.T("Datum") + QStringLiteral(":\t") + (a == b ? a : a + QStringLiteral(" - ") + b));
    } else {
        f.SchreibeInDatei(l.T("Datum") + QStringLiteral(":\t"));
    }
    const char* zeit[] = {"Handzeitnahme", "automatische Zeitmessung", "halbautomatische Zeitmessung"};
    if (int(t.Zeitnahme) <= 2)
        f.SchreibeInDatei(l.T("Zeitmessung") + QStringLiteral(":\t") + l.T(zeit[int(t.Zeitnahme)]));
    f.SchreibeInDatei(QString());
    f.SchreibeInDatei(QString());
}

void textGesamt(const Lauf& l, ExportDatei& f) {
    const auto& a = l.a;
    f.SchreibeInDatei(l.T("Zahl der Meldungen"));
    f.SchreibeInDatei(l.bereichZeile(false));
    f.SchreibeInDatei(QString());
    QString k1 = a.CheckAktive ? QStringLiteral("\t\t\t") + l.T("weibl.") + u'\t' + l.T("männl.") + u'\t' +
                                     (l.d ? l.T("diverse") + u'\t' : QString())
                               : QStringLiteral("\t\t\t\t\t");
    k1 += a.CheckMeldungen ? l.T("weibl.") + u'\t' + l.T("männl.") + u'\t' + (l.d ? l.T("diverse") + u'\t' : QString())
                           : QStringLiteral("\t\t");
    if (a.CheckMeldegeld) k1 += u'\t' + l.T("Meldegeld");
    f.SchreibeInDatei(k1);
    QString k2 = QStringLiteral("\t\t\t\t") + l.T("Aktive") + u'\t';
    if (a.CheckAktive && l.d) k2 += u'\t';
    k2 += u'\t' + l.T("Einzelstarts") + u'\t';
    if (a.CheckMeldungen && l.d) k2 += u'\t';
    if (l.r) k2 += l.T("Staffeln");
    if (a.CheckMeldegeld) k2 += QStringLiteral("\t(Euro)");
    f.SchreibeInDatei(k2);
    f.SchreibeInDatei(QString());

    Meldezahlen summe{};
    double geld = 0;
    Verbandswechsel vw;
    const auto schreibe = [&f](const QString& s) { f.SchreibeInDatei(s); };
    for (size_t k = 1; k < l.zeilen.size(); ++k) {
        const MeldezahlZeile& z = l.zeilen[k];
        vw.pruefe(l, z.Verband, schreibe, schreibe);
        const Meldezahlen& c = z.zahlen[0];
        QString zeile = QString::number(k) + QStringLiteral(".\t") + vereinsName(l, z) + u'\t' +
                        VerbandsSpalte(z.Verband, a.daten.CheckLSVKuerzel) + u'\t';
        zeile += a.CheckAktive ? l.aktiveText(c) : u'\t' + l.aktiveText(c);
        zeile += a.CheckMeldungen ? l.startsText(c) : u'\t' + l.startsText(c);
        if (l.r) zeile += QString::number(c[Staffelstarts]);
        if (a.CheckMeldegeld) zeile += u'\t' + Meldegeldtext(z.Meldegeld);
        f.SchreibeInDatei(zeile);
        if (a.CheckVereinsBem) bemerkungen(z, schreibe);
        for (int i = 0; i < kMeldezahlen; ++i) summe[size_t(i)] += c[size_t(i)];
        geld += z.Meldegeld;
    }
    f.SchreibeInDatei(QString());
    QString s = a.CheckAktive ? QStringLiteral("\t\t\t") + l.aktiveText(summe) : QStringLiteral("\t\t\t\t") + l.aktiveText(summe);
    s += a.CheckMeldungen ? l.startsText(summe) : u'\t' + l.startsText(summe);
    if (l.r) s += QString::number(summe[Staffelstarts]);
    if (a.CheckMeldegeld) s += u'\t' + Meldegeldtext(geld);
    f.SchreibeInDatei(s);
}

void textAbschnitte(const Lauf& l, ExportDatei& f) {
    const auto& a = l.a;
    const int erster = a.daten.von, letzter = a.daten.bis;
    const int n = letzter - erster + 1;
    const int c = spaltenJeAbschnitt(l);
    const int p = AbschnitteProBlock(c, n);
    const int bloecke = AnzahlBloecke(p, n);
    std::vector<Meldezahlen> summen(100, Meldezahlen{});
    const auto schreibe = [&f](const QString& s) { f.SchreibeInDatei(s); };
    for (int b = 1; b <= bloecke; ++b) {
        std::vector<int> abschnitte;
        for (int j = 1; j <= p; ++j) {
            const int s = erster + (b - 1) * p + j - 1;
            if (s <= letzter) abschnitte.push_back(s);
        }
        f.SchreibeInDatei(l.T("Zahl der Meldungen"));
        f.SchreibeInDatei(l.bereichZeile(false));
        f.SchreibeInDatei(QString());
        QString kopf = QStringLiteral("\t\t\t");
        for (int s : abschnitte)
            kopf += l.T("Abschnitt") + u' ' + QString::number(s) +
                    QString(a.daten.CheckKampfrichter ? c : c + 1, QLatin1Char('\t'));
        f.SchreibeInDatei(kopf);
        QString spalten = QStringLiteral("\t\t");
        for (size_t i = 0; i < abschnitte.size(); ++i) {
            spalten += u'\t';
            if (a.CheckAktive)
                spalten += l.T("weibl.") + u' ' + l.T("Aktive") + u'\t' + l.T("männl.") + u' ' + l.T("Aktive") + u'\t' +
                           (l.d ? l.T("diverse") + u' ' + l.T("Aktive") + u'\t' : QString());
            else spalten += l.T("Aktive") + u'\t';
            if (a.CheckMeldungen)
                spalten += l.T("weibl.") + u' ' + l.T("Einzelstarts") + u'\t' + l.T("männl.") + u' ' +
                           l.T("Einzelstarts") + u'\t' +
                           (l.d ? l.T("diverse") + u' ' + l.T("Einzelstarts") + u'\t' : QString());
            else spalten += l.T("Einzelstarts") + u'\t';
            if (l.r) spalten += l.T("Staffeln") + u'\t';
            if (a.daten.CheckKampfrichter) spalten += l.T("Kampfrichter");
        }
        f.SchreibeInDatei(spalten);
        f.SchreibeInDatei(QString());
        f.SchreibeInDatei(QString());
        Verbandswechsel vw;
        for (size_t k = 1; k < l.zeilen.size(); ++k) {
            const MeldezahlZeile& z = l.zeilen[k];
            vw.pruefe(l, z.Verband, schreibe, schreibe);
            QString zeile = QString::number(k) + QStringLiteral(".\t") + vereinsName(l, z) + u'\t' +
                            VerbandsSpalte(z.Verband, a.daten.CheckLSVKuerzel);
            for (int s : abschnitte) {
                const Meldezahlen& w = z.zahlen[size_t(s)];
                zeile += u'\t' + l.aktiveText(w) + l.startsText(w);
                if (l.r) zeile += QString::number(w[Staffelstarts]) + u'\t';
                if (a.daten.CheckKampfrichter) zeile += QString::number(w[Kampfrichter]);
                for (int i = 0; i < Kampfrichter; ++i) summen[size_t(s)][size_t(i)] += w[size_t(i)];
            }
            f.SchreibeInDatei(zeile);
            if (b == 1 && a.CheckVereinsBem) bemerkungen(z, schreibe);
        }
        f.SchreibeInDatei(QString());
        QString s = QStringLiteral("\t\t");
        for (int ab : abschnitte) {
            const Meldezahlen& w = summen[size_t(ab)];
            s += u'\t' + l.aktiveText(w) + l.startsText(w);
            if (l.r) s += QString::number(w[Staffelstarts]) + u'\t';
        }
        f.SchreibeInDatei(s);
    }
    f.SchreibeInDatei(QString());
}

} // namespace

bool ExportZahlDerMeldungenTXT(const Meet& meet, const MeldezahlAusgabe& a, const QString& datei, QString* fehler) {
    ExportDatei f(datei, a.zeichensatz);
    if (!f.oeffne(fehler)) return false;
    const Lauf l(meet, a);
    if (a.allgemein) allgemeineAngaben(l, f);
    if (a.daten.proAbschnitt) textAbschnitte(l, f);
    else textGesamt(l, f);
    return f.schliesse(fehler);
}

} // namespace wellar
