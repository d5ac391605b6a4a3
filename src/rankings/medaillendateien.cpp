#include "medaillendateien.h"

#include "begriffe.h"
#include "exportdatei.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "texte.h"
#include "vereinsdateiname.h"
#include "wktitel.h"

#include <QFileInfo>

namespace wellar {

namespace {

const QString kTab = QStringLiteral("\t");

QString anzahlText(int n) { return n == 0 ? QStringLiteral("-") : QString::number(n); }

// Characters that would end the link attribute or tag are percent-encoded; the
// link keeps working.
QString attributSicher(const QString& s) {
    QString r = s;
    r.replace(QLatin1Char('"'), QStringLiteral("%22"));
    r.replace(QLatin1Char('<'), QStringLiteral("%3C"));
    r.replace(QLatin1Char('>'), QStringLiteral("%3E"));
    return r;
}

// Column c of the labels set in three columns.
QStringList spalte(const QStringList& labels, int c) {
    const auto n = wertungsSpalten(int(labels.size()));
    int start = 0;
    for (int i = 0; i < c; ++i) start += n[size_t(i)];
    return labels.mid(start, n[size_t(c)]);
}

bool oeffne(ExportDatei& d) {
    QString fehler;
    if (d.oeffne(&fehler)) return true;
    zeigeFehler(fehler);
    return false;
}

bool schliesse(ExportDatei& d) {
    QString fehler;
    if (d.schliesse(&fehler)) return true;
    zeigeFehler(fehler);
    return false;
}

template <class F>
bool mitDateifehler(ExportDatei& d, F f) {
    try {
        f();
        return schliesse(d);
    } catch (const MeetIoError& e) {
        d.verwerfe();
        zeigeFehler(e.meldung());
        return false;
    }
}

// Rows to write: with "nur bis Platz-Nr." (swimmers) the first place beyond it ends them.
int zeilenBis(const MedaillenOptionen& o, const std::vector<MedaillenSatz>& z) {
    if (!o.bisPlatzAn || o.vereine) return int(z.size());
    for (int k = 0; k < int(z.size()); ++k)
        if (PlatzDruck(z, k) && k >= o.bisPlatz) return k;
    return int(z.size());
}

} // namespace

QStringList MedaillenAusgabe::gewaehlteWertungen(bool uebersetzt) const {
    QStringList r;
    int gewaehlt = 0;
    for (int i = 0; i < wertungsListe.size(); ++i) {
        if (!optionen.wertungen.contains(wertungsListe[i])) continue;
        ++gewaehlt;
        QString l = uebersetzt && i < wertungsListeUebersetzt.size() ? wertungsListeUebersetzt[i] : wertungsListe[i];
        l = l.left(uebersetzt ? 70 : 40);
        l.replace(QLatin1Char('\t'), QLatin1Char(' '));
        r << l.trimmed();
    }
    if (gewaehlt == wertungsListe.size()) return {};
    return r;
}

std::array<int, 3> wertungsSpalten(int n) {
    const int q = n / 3, r = n % 3;
    const int c1 = r >= 1 ? q + 1 : q;
    const int c2 = r == 2 ? q + 1 : q;
    return {c1, c2, n - c1 - c2};
}

QStringList wettkampfZeilen(const Meet& meet, const std::vector<bool>& wkWahl, int laenge) {
    QStringList laeufe;
    const int n = int(wkWahl.size()) - 1;
    int beginn = 0;
    auto lauf = [&](int von, int bis) {
        QString t = GetEventNumberText(meet, von).trimmed();
        if (bis > von) t += QLatin1Char('-') + GetEventNumberText(meet, bis).trimmed();
        laeufe << t;
    };
    for (int e = 1; e <= n; ++e) {
        if (wkWahl[size_t(e)]) {
            if (beginn == 0) beginn = e;
        } else if (beginn > 0) {
            lauf(beginn, e - 1);
            beginn = 0;
        }
    }
    if (beginn > 0) lauf(beginn, n);
    QStringList zeilen;
    for (int i = 0; i < laeufe.size(); i += 10) zeilen << laeufe.mid(i, 10).join(QStringLiteral("   ")).left(laenge);
    return zeilen;
}

bool ExportMedaillenspiegelTXT(const MedaillenAusgabe& a, const QString& FileName, char prZS) {
    ExportDatei d(FileName, prZS);
    if (!oeffne(d)) return false;
    const bool ok = mitDateifehler(d, [&] {
        const Meet& meet = *a.meet;
        const MedaillenOptionen& o = a.optionen;
        const bool englisch = meet.titelSatz().AusdruckInEnglisch;
        auto T = [&](const QString& t) { return TranslateTerm(t, englisch); };
        auto zeile = [&](const QString& z) { d.schreibeRoh(WandleInHTML(prZS, z)); };
        const Medaillenspiegel m = BerechneMedaillenspiegel(meet, o, false);

        d.SchreibeInDatei(a.ueberschrift1);
        if (a.ueberschrift2Vorhanden()) d.SchreibeInDatei(a.ueberschrift2);
        zeile(QString());
        const QStringList labels = a.gewaehlteWertungen(false);
        if (!labels.isEmpty()) {
            d.SchreibeInDatei(T(labels.size() == 1 ? QStringLiteral("in der Wertung") : QStringLiteral("in den Wertungen")));
            if (labels.size() <= 5) {
                for (const QString& l : labels) d.SchreibeInDatei(l);
            } else {
                const QStringList s1 = spalte(labels, 0), s2 = spalte(labels, 1), s3 = spalte(labels, 2);
                for (int r = 0; r < s1.size(); ++r) {
                    QString z = s1[r];
                    if (r < s2.size()) z += kTab + s2[r];
                    if (r < s3.size()) z += kTab + s3[r];
                    zeile(z);
                }
            }
            zeile(QString());
            if (labels.size() % 3 != 0) zeile(QString());
        }
        const QStringList wkz = wettkampfZeilen(meet, o.wkWahl, 40);
        int gewaehlt = 0;
        for (bool b : o.wkWahl) gewaehlt += b;
        d.SchreibeInDatei(T(gewaehlt == 1 ? QStringLiteral("in der Wettkampf-Nummer") : QStringLiteral("in den Wettkampf-Nummern")));
        for (const QString& z : wkz) d.SchreibeInDatei(z);
        zeile(QString());

        QString kopf = o.vereine ? QStringLiteral("\t\t") : QStringLiteral("\t\t\t");
        for (int i = 1; i <= o.plaetze(); ++i) kopf += kTab + QString::number(i) + QLatin1Char('.');
        zeile(kopf);
        zeile(QString());

        const int bis = zeilenBis(o, m.zeilen);
        for (int k = 0; k < bis; ++k) {
            const MedaillenSatz& s = m.zeilen[size_t(k)];
            QString z = PlatzDruck(m.zeilen, k) ? kTab + QString::number(k + 1) + QStringLiteral(".\t") : QStringLiteral("\t\t");
            z += TrimBlanks(s.Name);
            if (!o.vereine) z += kTab + TrimBlanks(s.Verein);
            if (o.sgSchluessel) z += QLatin1Char(' ') + s.SGSchluessel.trimmed();
            for (int i = 0; i < o.plaetze(); ++i) z += kTab + anzahlText(s.Anzahl[size_t(i)]);
            zeile(z);
        }
        if (bis < int(m.zeilen.size())) zeile(QString());
        zeile(QString());
    });
    if (ok) zeigeHinweis(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 3);
    return ok;
}

bool ExportMedaillenspiegelHTML(const MedaillenAusgabe& a, const QString& FileName) {
    ExportDatei d(FileName, 'H');
    if (!oeffne(d)) return false;
    const bool ok = mitDateifehler(d, [&] {
        const Meet& meet = *a.meet;
        const MedaillenOptionen& o = a.optionen;
        const bool englisch = meet.titelSatz().AusdruckInEnglisch;
        auto T = [&](const QString& t) { return TranslateTerm(t, englisch); };
        auto H = [](const QString& t) { return WandleInHTML('H', t); };
        auto roh = [&](const QString& z) { d.schreibeRoh(z); };
        WriteHtmlHead(meet, d, a.htmlHintergrund, a.werbebanner, a.htmlBanner);
        WriteHtmlMeetHeader(meet, d);
        const Medaillenspiegel m = BerechneMedaillenspiegel(meet, o, false);
        const bool links = a.urkunden && o.vereine;

        if (links) {
            for (const char* z : {"", "<br>",
                                  "<table cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#FFFFC0\" style=\"border-radius: 10px; border: 1px solid black;\">",
                                  "<tr>", " <td id=\"L07T\" width=\"150\">&nbsp;</td>", " <td id=\"L07T\" width=\"535\">&nbsp;</td>", "</tr>",
                                  "<tr>"})
                roh(QString::fromLatin1(z));
            roh(QStringLiteral(" <td id=\"C11M\" colspan=\"2\"><b>") + H(T(QStringLiteral("Urkunden"))) +
                QStringLiteral("?&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") + H(T(QStringLiteral("Bitte den Verein anklicken"))) +
                QStringLiteral(".</b></td>"));
            for (const char* z : {"</tr>", "<tr>", " <td id=\"L07T\" colspan=\"2\">&nbsp;</td>", "</tr>", "</table>"})
                roh(QString::fromLatin1(z));
        }
        for (const char* z : {"", "<br>", "<table cellpadding=\"0\" cellspacing=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">",
                              "<tr>", " <td style=\"border-bottom: 1px solid black;\">",
                              "  <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">",
                              "  <tr><td id=\"C09T\" colspan=\"3\">&nbsp;</td></tr>", "  <tr>"})
            roh(QString::fromLatin1(z));
        roh(QStringLiteral("   <td id=\"C16T\" colspan=\"3\"><b>") + H(TrimBlanks(a.ueberschrift1)) +
            (a.ueberschrift2Vorhanden() ? QStringLiteral("<br>") + H(TrimBlanks(a.ueberschrift2)) : QString()) +
            QStringLiteral("</b></td>"));
        roh(QStringLiteral("  </tr>"));
        roh(QString());

        const QStringList labels = a.gewaehlteWertungen(false);
        if (!labels.isEmpty()) {
            roh(QStringLiteral("  <tr>"));
            roh(QStringLiteral("   <td id=\"C09T\" colspan=\"3\"><br><b>") +
                H(T(labels.size() == 1 ? QStringLiteral("in der Wertung") : QStringLiteral("in den Wertungen"))) +
                QStringLiteral("</b></td>"));
            roh(QStringLiteral("  </tr>"));
            if (labels.size() <= 5) {
                for (const QString& l : labels) {
                    roh(QStringLiteral("  <tr>"));
                    roh(QStringLiteral("   <td id=\"L09T\">&nbsp;</td>"));
                    roh(QStringLiteral("   <td id=\"C09T\">") + H(l) + QStringLiteral("</td>"));
                    roh(QStringLiteral("  </tr>"));
                }
            } else {
                const QStringList s[3] = {spalte(labels, 0), spalte(labels, 1), spalte(labels, 2)};
                for (int r = 0; r < s[0].size(); ++r) {
                    roh(QStringLiteral("  <tr>"));
                    QString z;
                    for (const QStringList& sp : s)
                        if (r < sp.size()) z += QStringLiteral("   <td id=\"C09T\" width=\"150\">") + H(sp[r]) + QStringLiteral("</td>");
                    roh(z);
                    roh(QStringLiteral("  </tr>"));
                }
            }
        }
        int gewaehlt = 0;
        for (bool b : o.wkWahl) gewaehlt += b;
        roh(QString());
        roh(QStringLiteral("  <tr>"));
        roh(QStringLiteral("   <td id=\"C09T\" colspan=\"3\"><br><b>") +
            H(T(gewaehlt == 1 ? QStringLiteral("in der Wettkampf-Nummer") : QStringLiteral("in den Wettkampf-Nummern"))) +
            QStringLiteral("</b></td>"));
        roh(QStringLiteral("  </tr>"));
        roh(QStringLiteral("  <tr>"));
        const QStringList wkz = wettkampfZeilen(meet, o.wkWahl, 40);
        for (int i = 0; i < wkz.size(); ++i) {
            roh(QStringLiteral("   <td id=\"C09T\" colspan=\"3\">") + H(wkz[i]) + QStringLiteral("</td>"));
            if (i + 1 < wkz.size()) {
                roh(QStringLiteral("  </tr>"));
                roh(QStringLiteral("  <tr>"));
            }
        }
        for (const char* z : {"  </tr>", "  </table>", " <br>", " </td>", "</tr>", "", "<tr>", " <td>", " <br>",
                              "  <table align=\"left\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">", "   <tr>",
                              "    <td id=\"L09T\" width=\" 35\">&nbsp;</td>", "    <td id=\"L09T\" width=\"250\">&nbsp;</td>"})
            roh(QString::fromLatin1(z));
        if (!o.vereine) roh(QStringLiteral("    <td id=\"L09T\" width=\"250\">&nbsp;</td>"));
        for (int i = 1; i <= o.plaetze(); ++i)
            roh(QStringLiteral("    <td id=\"R09T\" width=\"40\">") + H(QString::number(i) + QLatin1Char('.')) +
                QStringLiteral("&nbsp;&nbsp;</td>"));
        roh(QStringLiteral("   </tr>"));
        roh(QStringLiteral("   <tr>"));
        roh(QStringLiteral("    <td id=\"L09T\">&nbsp;</td>"));
        roh(QStringLiteral("    <td id=\"L09T\">&nbsp;</td>"));
        if (o.vereine) {
            roh(QStringLiteral("    <td id=\"L09T\" colspan=\"10\"><hr noshade size=\"1\"></td>"));
        } else {
            roh(QStringLiteral("    <td id=\"L09T\">&nbsp;</td>"));
            roh(QStringLiteral("    <td id=\"L09T\" colspan=\"5\"><hr noshade size=\"1\"></td>"));
        }
        roh(QStringLiteral("   </tr>"));
        roh(QString());

        const int maxU = std::clamp(a.maxUrkunden, 1, 10);
        for (int k = 0; k < int(m.zeilen.size()); ++k) {
            const MedaillenSatz& s = m.zeilen[size_t(k)];
            roh(QStringLiteral("   <tr>"));
            const bool neu = PlatzDruck(m.zeilen, k);
            if (neu && o.bisPlatzAn && !o.vereine && k >= o.bisPlatz) {
                roh(QStringLiteral("   </tr>"));
                roh(QString());
                break;
            }
            roh(neu ? QStringLiteral("    <td id=\"R09T\">") + QString::number(k + 1) + QStringLiteral(".&nbsp;&nbsp;</td>")
                    : QStringLiteral("    <td id=\"R09T\">&nbsp;</td>"));
            const QString sg = o.sgSchluessel ? H(QLatin1Char(' ') + s.SGSchluessel.trimmed()) : QString();
            if (o.vereine) {
                bool link = false;
                for (int i = 0; i < maxU && links; ++i) link = link || s.Anzahl[size_t(i)] > 0;
                QString z = QStringLiteral("    <td id=\"L09T\">");
                if (link) {
                    const QString name = TrimBlanks(s.Name);
                    z += QStringLiteral("<a href=\"") + attributSicher(a.EUrkunden) + QStringLiteral("split_urk.htm?sprache=") +
                         T(QStringLiteral("d")) + QStringLiteral("&name=") + UrlEncode(name) + QStringLiteral("&link=Urk_") +
                         attributSicher(s.Vereinsdatei) +
                         QStringLiteral(".pdf\">");
                }
                z += H(TrimBlanks(s.Name)) + sg + (link ? QStringLiteral("</a>") : QString()) + QStringLiteral("</td>");
                roh(z);
            } else {
                roh(QStringLiteral("    <td id=\"L09T\">") + H(TrimBlanks(s.Name)) + QStringLiteral("</td>"));
                roh(QStringLiteral("    <td id=\"L09T\">") + H(TrimBlanks(s.Verein)) + sg + QStringLiteral("</td>"));
            }
            for (int i = 0; i < o.plaetze(); ++i)
                roh(QStringLiteral("    <td id=\"R09T\">") + anzahlText(s.Anzahl[size_t(i)]) + QStringLiteral("&nbsp;&nbsp;&nbsp;</td>"));
            roh(QStringLiteral("   </tr>"));
            roh(QString());
        }
        for (const char* z : {"   <tr>", "    <td id=\"L09T\" colspan=\"12\">&nbsp;</td>", "   </tr>", "  </table>", " <br>",
                              " </td>", "</tr>", "", "</table>", "", "</BODY>", "</HTML>", ""})
            roh(QString::fromLatin1(z));
    });
    if (!ok) return false;
    const qint64 bytes = QFileInfo(FileName).size();
    const QString kb = QString::number(bytes / 1024 + 1);
    if (bytes > 249999)
        zeigeWarnung(QStringLiteral("Die Datei wurde angelegt, ist aber sehr groß ( ") + kb + QStringLiteral(" kB ).\n\n") +
                         QStringLiteral("Es ist besser, mehrere kleine Dateien zu erstellen."),
                     3);
    else
        zeigeHinweis(QStringLiteral("Die Datei wurde erfolgreich angelegt ( ") + kb + QStringLiteral(" kB )!"), 2);
    return true;
}

} // namespace wellar
