#include "rekordliste.h"

#include "kastenliste.h"
#include "listendruckhilfe.h"
#include "sonderlisten.h"

#include "import/dsvcodec.h"
#include "print/druckauftrag.h"

#include "begriffe.h"
#include "exportdatei.h"
#include "htmlrahmen.h"
#include "paths.h"
#include "personen.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "verbandscode.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace wellar {

namespace {

bool gesetzt(const QString& s) {
    for (QChar c : s)
        if (c > u' ') return true;
    return false;
}

} // namespace

std::vector<RekordlistenZeile> sammleRekorde(const Meet& meet, int von, int bis) {
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    const Satzliste<Namensatz> namen(meet.namenDatei());
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const auto name = [&](int nr) -> const Namensatz& { return namen.satz(nr); };
    std::vector<RekordlistenZeile> zeilen;
    for (int e = std::max(1, von); e <= bis && e < int(wks.size()); ++e) {
        const WkTitelSatz& wk = wks[size_t(e)];
        const auto datei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), e);
        if (!datei.exists()) continue;
        const std::vector<Meldesatz> meldungen = datei.readAll();
        std::optional<Staffelbeine> beine;  // read at the first start swimmer's record
        for (size_t i = 1; i < meldungen.size(); ++i) {
            const Meldesatz& m = meldungen[i];
            const bool eigen = gesetzt(m.Rekord.text());
            const bool erster = gesetzt(m.RekordSt.text());
            if (!eigen && !erster) continue;
            const Namensatz& n = name(int(m.Name));
            const Vereinssatz& v = vereine.satz(n.Verein);
            RekordlistenZeile z;
            z.verein = TrimBlanks(v.Langname.text()).left(40);
            z.sg = v.SGSchluessel.text();
            z.verband = TrimBlanks(v.Verband.text());
            z.ort = v.Vereinsort.text();
            z.wk = e;
            z.wkAlpha = TrimBlanks(wk.WkNrAlpha.text());
            z.wkTitel = TrimBlanks(wk.Name.text());
            if (eigen) {
                RekordlistenZeile a = z;
                a.name = FormatPersonName(meet, n, false).left(40);
                a.zeit = m.Endzeit.text();
                a.marke = m.Rekord.text();
                a.weitere = m.weitereRekorde.text();
                zeilen.push_back(a);
            }
            if (erster) {
                // The start swimmer is leg 1; a record of it needs the leg.
                if (!beine) beine.emplace(meet, e, int(wk.Staffelteilnehmer));
                const Staffelsatz* bein = beine->bein(m, 1);
                if (!bein)
                    throw MeetIoError(beine->pfad(), QStringLiteral("Meldung %1 hat einen Rekord des Startschwimmers, aber keine Staffelteilnehmer")
                                                         .arg(i));
                const Staffelsatz& s = *bein;
                RekordlistenZeile b = z;
                b.name = FormatPersonName(meet, name(int(s.Name)), false).left(40);
                b.zeit = s.Zeiten[std::min<size_t>(30, size_t(int(wk.Zwischenzeiten)))].text();
                b.marke = m.RekordSt.text();
                b.weitere = m.weitereRekordeSt.text();
                zeilen.push_back(b);
            }
        }
    }
    return zeilen;
}

void sortiereRekorde(std::vector<RekordlistenZeile>& z, const RekordOptionen& o) {
    std::stable_sort(z.begin(), z.end(), [&o](const RekordlistenZeile& a, const RekordlistenZeile& b) {
        if (o.sortLSV && a.verband.toUpper() != b.verband.toUpper()) return a.verband.toUpper() < b.verband.toUpper();
        if (o.sortOrt && a.ort.toUpper() != b.ort.toUpper()) return a.ort.toUpper() < b.ort.toUpper();
        if (o.sortWk && a.wk != b.wk) return a.wk < b.wk;
        if (a.verein + a.sg != b.verein + b.sg) return a.verein + a.sg < b.verein + b.sg;
        if (a.name != b.name) return a.name < b.name;
        return a.wk < b.wk;
    });
}

QString rekordSeitenname(const Meet& meet, bool ganzerBereich, int von, int bis) {
    if (ganzerBereich) return QStringLiteral("Rekord-Liste.htm");
    const auto wks = meet.wkTitelDatei();
    const auto nr = [&](int wk) {
        return wk >= 0 && wk < wks.count() ? TrimBlanks(wks.read(wk).WkNrAlpha.text()) : QStringLiteral("????");
    };
    // The numbers come from the data: the name stays inside its folder.
    return QStringLiteral("Rekord-Liste_") + sichererDateiname(nr(von), false) + u'_' + sichererDateiname(nr(bis), false) +
           QStringLiteral(".htm");
}

// ---------------------------------------------------------------- printout

void PrintRecordList(Druckauftraege& auftraege, const RekordOptionen& o, int kopie, int kopien) {
    Druckkit& kit = auftraege.kit();
    Meet& meet = kit.meet();
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt())
        f->setzeKopie(kopie, kopien);
    meet.puffer().titel = meet.titelSatz();
    if (o.von >= 1 && o.von < meet.wkTitelDatei().count()) meet.puffer().wk = meet.wkTitelDatei().read(o.von);
    std::vector<RekordlistenZeile> zeilen = sammleRekorde(meet, o.von, o.bis);
    sortiereRekorde(zeilen, o);
    std::function<void()> kopf;
    Kastenliste liste(auftraege, o.Datum, 100, 2300, [&] { kopf(); });
    int& y = liste.y;
    kopf = [&] {
        liste.oben = y;
        zeichneListenband(kit, 100, 2300, y, QColor(255, 204, 0));
        setzeTextfarbe(kit, Qt::black);
        y += 45;
        kit.SetFontSizeLarge();
        kit.SetFontBoldOn();
        kit.SetTextAlign(Textausrichtung::Mitte);
        kit.PrintText(1200, y, kit.term(QStringLiteral("Liste neuer Rekorde")));
        y += 100;
        kit.SetFontSizeNormal();
        kit.SetFontBoldOff();
        liste.wettkampfBereich(o.von, o.bis);
        rechtsText(kit, 2000, y - 15, kit.term(QStringLiteral("Ergebnis")));
        kit.SetTextAlign(Textausrichtung::Links);
        kit.PrintText(2100, y - 15, kit.term(QStringLiteral("Rekord")));
        kit.PrintLine(100, y + 50, 2300, y + 50);
        y += 100;
    };
    if (!liste.beginne(QStringLiteral("Rekord-Liste"), o.AbSeite)) return;
    if (zeilen.empty()) {
        kit.PrintTextFitted(150, y, 740, kit.term(QStringLiteral("--- keine ---")));
        y += 45;
    }
    const int n = int(zeilen.size());
    for (int i = 1; i <= n; ++i) {
        if (auftraege.abgebrochen()) return;
        if (y > kit.AdjustBottomY(3000) || (i == n - 2 && y + 180 > kit.AdjustBottomY(3000))) liste.neueSeite();
        const RekordlistenZeile& z = zeilen[size_t(i - 1)];
        kit.SetFontSizeSmall();
        kit.PrintTextFitted(150, y, 740, z.verein);
        if (o.sgSchluessel && gesetzt(z.sg)) textAufGrund(kit, 810, y, u' ' + z.sg, Qt::white);
        kit.PrintTextFitted(865, y, 1390, z.name);
        kit.PrintText(1415, y, kit.term(QStringLiteral("WK")) + u' ' + z.wkAlpha);
        rechtsText(kit, 1710, y, GetStrokeCode(z.wkTitel));
        rechtsText(kit, 2000, y, FormatTimeForOutput(z.zeit, meet.zeitform(), true));
        kit.PrintText(2100, y, z.marke);
        if (gesetzt(z.weitere)) {
            y += 45;
            rechtsText(kit, 2200, y, z.weitere);
        }
        kit.SetFontSizeNormal();
        y += 45;
        if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(50 + i * 50 / n);
    }
    liste.schliesseKasten();
    liste.beende();
}

// ---------------------------------------------------------------- text and HTML

bool ExportRecordListText(const Meet& meet, const RekordOptionen& o, const QString& datei, QString* fehler) {
    const VeranstaltungTitSatz titel = meet.titelSatz();
    const auto T = [&](const char* s) { return TranslateTerm(QString::fromUtf8(s), titel.AusdruckInEnglisch); };
    std::vector<RekordlistenZeile> zeilen = sammleRekorde(meet, o.von, o.bis);
    sortiereRekorde(zeilen, o);
    const auto wks = meet.wkTitelDatei();
    const auto nr = [&](int wk) { return wk >= 0 && wk < wks.count() ? TrimBlanks(wks.read(wk).WkNrAlpha.text()) : QStringLiteral("????"); };
    ExportDatei f(datei, o.zeichensatz);
    if (!f.oeffne(fehler)) return false;
    f.SchreibeInDatei(T("Liste neuer Rekorde"));
    f.SchreibeInDatei(QStringLiteral("( ") + T("Wettkampf") + u' ' + nr(o.von) + QStringLiteral(" - ") + nr(o.bis) +
                      QStringLiteral(" )"));
    f.SchreibeInDatei(QString());
    f.SchreibeInDatei(QStringLiteral("\t\t\t") + T("Ergebnis") + u'\t' + T("Rekord"));
    f.SchreibeInDatei(QString());
    if (zeilen.empty()) f.SchreibeInDatei(T("--- keine ---"));
    for (const RekordlistenZeile& z : zeilen) {
        QString verein = TrimBlanks(z.verein);
        if (o.sgSchluessel) verein += u' ' + TrimBlanks(z.sg);
        f.SchreibeInDatei(verein + u'\t' + TrimBlanks(z.name) + u'\t' + T("WK") + u' ' + z.wkAlpha + QStringLiteral(" / ") +
                          GetStrokeCode(z.wkTitel) + u'\t' +
                          TrimBlanks(FormatTimeForOutput(z.zeit, meet.zeitform(), true)) + u'\t' + TrimBlanks(z.marke));
        if (gesetzt(z.weitere)) f.SchreibeInDatei(QStringLiteral("\t\t\t\t\t\t") + TrimBlanks(z.weitere));
    }
    return f.schliesse(fehler);
}

bool ExportRecordListHtml(const Meet& meet, const RekordOptionen& o, const QString& datei, QString* fehler) {
    const VeranstaltungTitSatz titel = meet.titelSatz();
    const auto T = [&](const char* s) { return TranslateTerm(QString::fromUtf8(s), titel.AusdruckInEnglisch); };
    const auto H = [](const QString& s) { return WandleInHTML('H', TrimBlanks(s)); };
    std::vector<RekordlistenZeile> zeilen = sammleRekorde(meet, o.von, o.bis);
    sortiereRekorde(zeilen, o);
    const auto wks = meet.wkTitelDatei();
    const auto nr = [&](int wk) { return wk >= 0 && wk < wks.count() ? TrimBlanks(wks.read(wk).WkNrAlpha.text()) : QStringLiteral("????"); };
    ExportDatei f(datei, 'H');
    if (!f.oeffne(fehler)) return false;
    WriteHtmlHead(meet, f, o.hintergrund, o.banner, o.bannerFarbe);
    WriteHtmlMeetHeader(meet, f);
    const auto z = [&f](const QString& s) { f.schreibeRoh(s); };
    z(QString());
    z(QStringLiteral("<br>"));
    z(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">"));
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td>"));
    z(QStringLiteral("  <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
    z(QStringLiteral("  <tr>"));
    for (const char* spalte : {"L09T\" width=\"220", "L09T\" width=\" 40", "L09T\" width=\"205", "L09T\" width=\" 60",
                               "R09T\" width=\" 50", "R09T\" width=\" 75", "L09T\" width=\" 20", "L09T\" width=\" 50"})
        z(QStringLiteral("   <td id=\"") + QString::fromLatin1(spalte) + QStringLiteral("\">&nbsp;</td>"));
    z(QStringLiteral("  </tr>"));
    z(QStringLiteral("  <tr><td colspan=\"8\" id=\"C16T\"><b>") + H(T("Liste neuer Rekorde")) + QStringLiteral("</b></td></tr>"));
    z(QStringLiteral("  <tr><td colspan=\"8\" id=\"C13T\">( ") + H(T("Wettkampf")) + u' ' + H(nr(o.von)) +
      QStringLiteral(" - ") + H(nr(o.bis)) + QStringLiteral(" )</td></tr>"));
    z(QStringLiteral("  <tr>"));
    z(QStringLiteral("   <td colspan=\"5\" id=\"L09T\">&nbsp;</td>"));
    z(QStringLiteral("   <td id=\"R09T\">") + H(T("Ergebnis")) + QStringLiteral("</td>"));
    z(QStringLiteral("   <td id=\"L09T\">&nbsp;</td>"));
    z(QStringLiteral("   <td id=\"L09T\">") + H(T("Rekord")) + QStringLiteral("</td>"));
    z(QStringLiteral("  </tr>"));
    z(QStringLiteral("  <tr><td colspan=\"8\" id=\"C09T\"><hr noshade size=\"1\"></td></tr>"));
    z(QStringLiteral("  <tr><td colspan=\"8\" id=\"C09T\">&nbsp;</td></tr>"));
    if (zeilen.empty()) {
        z(QStringLiteral("  <tr>"));
        z(QStringLiteral("   <td id=\"L09T\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;--- keine ---</td>"));
        z(QStringLiteral("  </tr>"));
    }
    for (const RekordlistenZeile& r : zeilen) {
        z(QStringLiteral("  <tr>"));
        z(QStringLiteral("   <td id=\"L09T\">&nbsp;") + H(r.verein) + QStringLiteral("</td>"));
        if (o.sgSchluessel && gesetzt(r.sg)) z(QStringLiteral("   <td id=\"L09T\">") + H(r.sg) + QStringLiteral("</td>"));
        else z(QStringLiteral("   <td id=\"L09T\">&nbsp;</td>"));
        z(QStringLiteral("   <td id=\"L09T\">") + H(r.name) + QStringLiteral("</td>"));
        z(QStringLiteral("   <td id=\"L09T\">") + H(T("WK") + u' ' + r.wkAlpha) + QStringLiteral("</td>"));
        z(QStringLiteral("   <td id=\"R09T\">") + H(GetStrokeCode(r.wkTitel)) + QStringLiteral("</td>"));
        z(QStringLiteral("   <td id=\"R09T\">") + H(FormatTimeForOutput(r.zeit, meet.zeitform(), true)) + QStringLiteral("</td>"));
        z(QStringLiteral("   <td id=\"L09T\">&nbsp;</td>"));
        z(QStringLiteral("   <td id=\"L09T\">") + H(r.marke) + QStringLiteral("&nbsp;</td>"));
        z(QStringLiteral("  </tr>"));
        if (gesetzt(r.weitere)) {
            z(QStringLiteral("  <tr>"));
            z(QStringLiteral("   <td id=\"R09T\" colspan=\"8\">") + H(r.weitere) + QStringLiteral("</td>"));
            z(QStringLiteral("  </tr>"));
        }
    }
    z(QStringLiteral("  <tr><td colspan=\"8\" id=\"C09T\">&nbsp;</td></tr>"));
    z(QStringLiteral("  </table>"));
    z(QStringLiteral(" </td>"));
    z(QStringLiteral("</tr>"));
    z(QStringLiteral("</table>"));
    z(QStringLiteral("</body>"));
    z(QStringLiteral("</html>"));
    return f.schliesse(fehler);
}

// ---------------------------------------------------------------- record forms

QString GetMastersAgeClass(const QString& jahrgang, const QString& wkDatum) {
    static const QString fehlt = QStringLiteral("AK >> fehlt <<");
    bool ok1 = false, ok2 = false;
    const int jahr = TrimBlanks(jahrgang).toInt(&ok1);
    const int wkJahr = wkDatum.mid(6, 4).toInt(&ok2);
    if (!ok1 || !ok2) return fehlt;
    const int alter = wkJahr - jahr;
    if (alter < 0 || alter > 130) return fehlt;
    static const char* const jugend[] = {"Jug. F", "Jug. F", "Jug. F", "Jug. F", "Jug. F", "Jug. F", "Jug. F", "Jug. F",
                                         "Jug. E", "Jug. E", "Jug. D", "Jug. D", "Jug. C", "Jug. C", "Jug. B", "Jug. B",
                                         "Jug. A", "Jug. A", "Junior", "Junior"};
    if (alter < 20) return QString::fromLatin1(jugend[alter]);
    if (alter >= 125) return QStringLiteral("AK 125");
    return QStringLiteral("AK ") + QString::number(alter / 5 * 5);
}

QString formularOrdner(const Meet& meet) {
    return resolvePath(joinPath(withSlash(meet.ctx().programFolder), QStringLiteral("Tools/Formulare")));
}

bool ExportRecordApplications(const Meet& meet, const RekordAnmeldungOptionen& o, const QString& datei, QString* fehler) {
    const VeranstaltungTitSatz titel = meet.titelSatz();
    const bool freiwasser = titel.Freiwasser;
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    const Satzliste<Namensatz> namen(meet.namenDatei());
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    QSet<QString> gewaehlt;
    for (const QString& m : o.marken) gewaehlt.insert(TrimBlanks(m).toLower());
    const auto name = [&](int nr) -> const Namensatz& { return namen.satz(nr); };
    ExportDatei f(datei, 'A');
    if (!f.oeffne(fehler)) return false;
    const QString kopf = o.format == 1 ? QStringLiteral("AK") : QStringLiteral("Jahrgang");
    f.schreibeRoh(QStringLiteral("Veranstaltung;WK-Datum;Wk-Titel;Endzeit;Zeit2;Zeit3;") + kopf +
                  QStringLiteral(";Schwimmer1;Reg1;Schwimmer2;Reg2;Schwimmer3;Reg3;Schwimmer4;Reg4;Verein;VID;LSV;System;Badname"));
    const QString bad = TrimBlanks(titel.BadName.text()) + QStringLiteral(", ") + TrimBlanks(titel.BadStrasse.text()) +
                        QStringLiteral(", ") + TrimBlanks(titel.BadPLZ.text()) + u' ' + TrimBlanks(titel.BadOrt.text());
    for (int e = std::max(1, o.von); e <= o.bis && e < int(wks.size()); ++e) {
        const WkTitelSatz& wk = wks[size_t(e)];
        const auto meldDatei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), e);
        if (!meldDatei.exists()) continue;
        const std::vector<Meldesatz> meldungen = meldDatei.readAll();
        // The legs, read at the first record that needs them; a team without members has none.
        std::optional<Staffelbeine> beine;
        const auto legs = [&](const Meldesatz& m) {
            if (!beine) beine.emplace(meet, e, int(wk.Staffelteilnehmer));
            return beine->von(m);
        };
        const int zz = std::min(30, int(wk.Zwischenzeiten));
        const auto jahrOderAk = [&](const Namensatz& n) {
            return o.format == 1 ? GetMastersAgeClass(n.Jahrgang.text(), wk.Datum.text()) : n.Jahrgang.text();
        };
        const auto schwimmer = [&](const Namensatz& n) {
            QString t = FormatPersonName(meet, n, false) + QStringLiteral(", ") + n.Jahrgang.text();
            if (o.format == 1) t += QStringLiteral(", ") + GetMastersAgeClass(n.Jahrgang.text(), wk.Datum.text());
            return t;
        };
        for (size_t i = 1; i < meldungen.size(); ++i) {
            const Meldesatz& m = meldungen[i];
            if (uint8_t(char(m.Status)) < 33) continue;
            const auto zeile = [&](const QString& marke, bool ersteStrecke) {
                const QString mk = TrimBlanks(marke).left(8);
                if (mk.isEmpty() || !gewaehlt.contains(mk.toLower())) return;
                const Namensatz& n = name(int(m.Name));
                const Vereinssatz& v = vereine.satz(n.Verein);
                const std::vector<Staffelsatz> beineDerMeldung =
                    int(wk.Staffelteilnehmer) > 0 || ersteStrecke ? legs(m) : std::vector<Staffelsatz>();
                const Staffelsatz* erster = beineDerMeldung.empty() ? nullptr : &beineDerMeldung.front();
                QStringList felder;
                felder << TrimBlanks(titel.Veranstaltungsname.text()) << wk.Datum.text();
                if (ersteStrecke) {
                    const QString t = wk.Name.text();
                    const int p = t.indexOf(QLatin1String(" m "));
                    QString strecke = TrimBlanks(p > 0 ? t.left(p) : QString());
                    while (strecke.contains(u'x')) strecke.remove(0, 1);
                    if (strecke.isEmpty()) strecke = QStringLiteral("0");
                    QString lage = QStringLiteral("Sonderstrecke");
                    if (t.contains(QLatin1String("Freistil"))) lage = QStringLiteral("Freistil");
                    else if (t.contains(QLatin1String("Brust"))) lage = QStringLiteral("Brust");
                    else if (t.contains(QStringLiteral("Rücken"))) lage = QStringLiteral("Rücken");
                    else if (t.contains(QLatin1String("Schmetterling"))) lage = QStringLiteral("Schmetterling");
                    else if (t.contains(QLatin1String("Lagen"))) lage = QStringLiteral("Rücken"); // the first leg of a medley relay
                    felder << strecke + QStringLiteral(" m ") + lage;
                    felder << FormatDsvTime(erster ? erster->Zeiten[size_t(zz)].text() : QString(), freiwasser);
                } else {
                    felder << TrimBlanks(wk.Name.text()) << FormatDsvTime(m.Endzeit.text(), freiwasser);
                }
                const QString zeit23 = o.zeitmessungSichtbar ? QString() : QStringLiteral("00:00:00,00");
                felder << zeit23 << zeit23;
                const char g = char(n.Geschlecht);
                if (g == 'D' || g == 'M' || g == 'W') felder << jahrOderAk(n);
                else if (ersteStrecke && erster) felder << jahrOderAk(name(int(erster->Name)));
                else felder << (o.format == 1 ? QStringLiteral("AK >> fehlt <<") : QString());
                // Always four swimmer pairs, so every line keeps the header's 20 fields.
                QStringList paare;
                if (int(wk.Staffelteilnehmer) == 0) {
                    paare << schwimmer(n) << TrimBlanks(n.WkPass.text());
                } else {
                    for (size_t k = 0; k < std::min<size_t>(4, beineDerMeldung.size()); ++k) {
                        const Namensatz& sn = name(int(beineDerMeldung[k].Name));
                        paare << schwimmer(sn) << TrimBlanks(sn.WkPass.text());
                    }
                }
                while (paare.size() < 8) paare << QString();
                felder << paare;
                felder << TrimBlanks(v.Langname.text()) << v.Kennzahl.text()
                       << GetAssociationCode(v.Verband.text()).mid(5, 2)
                       << (o.zeitmessungSichtbar ? TrimBlanks(o.zeitmessung) : QString()) << bad;
                QStringList q;
                for (const QString& w : felder) q << listenCsvWert(w);
                f.schreibeRoh(q.join(u';'));
            };
            zeile(m.Rekord.text(), false);
            if (gesetzt(m.weitereRekorde.text()))
                for (const QString& t : m.weitereRekorde.text().split(u';')) zeile(t, false);
            zeile(m.RekordSt.text(), true);
            if (gesetzt(m.weitereRekordeSt.text()))
                for (const QString& t : m.weitereRekordeSt.text().split(u';')) zeile(t, true);
        }
    }
    return f.schliesse(fehler);
}

} // namespace wellar
