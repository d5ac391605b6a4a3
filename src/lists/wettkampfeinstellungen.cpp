#include "wettkampfeinstellungen.h"

#include "sonderlisten.h"

#include "print/druckauftrag.h"

#include "satzzugriff.h"
#include "texte.h"

namespace wellar {

namespace {

const QString kUae = QStringLiteral("u.ä.");
const QString kUj = QStringLiteral("u.j.");

QString schwimmstil(const QString& name) {
    if (name.contains(QLatin1String(" m Freistil"))) return QStringLiteral("Freistil");
    if (name.contains(QLatin1String(" m Brust"))) return QStringLiteral("Brust");
    if (name.contains(QStringLiteral(" m Rücken"))) return QStringLiteral("Rücken");
    if (name.contains(QLatin1String(" m Schmetter"))) return QStringLiteral("Schmetterling");
    if (name.contains(QLatin1String(" m Lagen"))) return QStringLiteral("Lagen");
    return QStringLiteral("sonstiger Schwimmstil");
}

QString ausuebung(int a) {
    static const char* const t[] = {"ganze Lage", "nur Beine", "nur Arme", "Start", "Wende", "Gleitübung",
                                    "andere Sonderform"};
    return a >= 0 && a <= 6 ? QString::fromUtf8(t[a]) : QString();
}

QString wkArt(int b) {
    switch (b) {
    case 0: return QStringLiteral("Standard-Wettkampf");
    case 1: return QStringLiteral("reiner Masters-Wettkampf");
    case 2: return QStringLiteral("kindgerechter Wettkampf");
    case 3: return QStringLiteral("vereinfachter Wettkampf");
    case 4: return QStringLiteral("Wettkampf für Para-Schwimmer");
    case 9: return QStringLiteral("andere Organe (Schule, Polizei, ...)");
    default: return QString();
    }
}

QString punktetabelle(char c) {
    if (c >= '1' && c <= '5') return QStringLiteral("platzbezogene Punktetabelle ") + QChar::fromLatin1(c);
    if (c >= 'a' && c <= 'e') return QStringLiteral("altersbezogene Punktetabelle ") + QChar::fromLatin1(char(c - 'a' + '1'));
    if (c >= 'g' && c <= 'k') return QStringLiteral("Handicap-Punktetabelle ") + QChar::fromLatin1(char(c - 'g' + '1'));
    if (c >= 'M' && c <= 'Q') return QStringLiteral("sonstige Punktetabelle ") + QChar::fromLatin1(char(c - 'M' + '1'));
    switch (c) {
    case 'K': return QStringLiteral("keine Punktewertung oder Zeitaddition");
    case 'Z': return QStringLiteral("Zeitaddition");
    case 'D': return QStringLiteral("DSV/LEN-Tabelle");
    case 'F': return QStringLiteral("WorldAquatics-Tabelle");
    case 'L': return QStringLiteral("lineare Berechnung");
    default: return QString();
    }
}

QString ergebnisAusWk(char c) {
    static const char* const t[] = {"nur weibl. WK",
                                    "nur männl. WK",
                                    "nur mixed WK",
                                    "erst weibl., dann männl. WK",
                                    "erst weibl., dann mixed WK",
                                    "erst männl., dann mixed WK",
                                    "weibl. und männl. WK",
                                    "weibl. und mixed WK",
                                    "männl. und mixed WK",
                                    "erst weibl., dann männl., dann mixed WK",
                                    "erst weibl. und männl., dann mixed WK",
                                    "erst weibl. und mixed, dann männl. WK",
                                    "erst weibl., dann männl. und mixed WK",
                                    "alle WK"};
    return c >= 'A' && c <= 'N' ? QString::fromUtf8(t[c - 'A']) : QString();
}

} // namespace

std::vector<EinstellungsZeile> WkGrundeinstellungen(const Meet& meet, const WkTitelSatz& wk) {
    const bool iso = meet.ctx().standard.StdDatumEuropa;
    const Zeitform form = meet.zeitform();
    const int staffel = int(wk.Staffelteilnehmer);
    QString vorlauf = QStringLiteral("nicht ausgewählt");
    // A heats-of event beyond WkTitel.Dat is the file's error, never "????" printed.
    if (int(wk.VorlaufVonWk) > 0)
        vorlauf = satzNachgelesen<WkTitelSatz>(int(wk.VorlaufVonWk), meet.wkTitelDatei().path()).WkNrAlpha.text();
    return {
        {QStringLiteral("Abschnitt, Datum:"),
         QString::number(int(wk.Abschnitt)) + QStringLiteral(", ") + (iso ? DateToIsoText(wk.Datum.text()) : wk.Datum.text()),
         QStringLiteral("Handicaps:"),
         int(wk.trenneHandicaps) > 0 ? QStringLiteral("Trennung entspr. Nr. ") + QString::number(int(wk.trenneHandicaps))
                                     : QStringLiteral("keine Handicap-Trennung")},
        {QStringLiteral("Anzahl der Startbahnen:"),
         meet.puffer().titel.Freiwasser
             ? QStringLiteral("Freiwasser")
             : QString::number(int(wk.Bahnen)) +
                   (wk.Doppelbelegung ? QStringLiteral(", doppelt belegt") : QStringLiteral(", einzeln belegt")),
         QStringLiteral("Protokoll:"),
         wk.SortiertNachPunkten ? QStringLiteral("sortiert nach Punkten") : QStringLiteral("sortiert nach Zeiten")},
        {QStringLiteral("erwartete Endzeiten:"),
         TrimBlanks(FormatTimeForOutput(wk.minimalZeit.text(), form, true)) + QStringLiteral(" bis ") +
             TrimBlanks(FormatTimeForOutput(wk.maximalZeit.text(), form, true)),
         QStringLiteral("Ergebnisse:"),
         wk.EndzeitIstDezimal ? QStringLiteral("keine Zeiten (z.B. Distanzen)") : QStringLiteral("normale Zeiten")},
        {QStringLiteral("Einzel-/Staffelwettkampf:"),
         staffel > 0 ? QStringLiteral("Staffelwettkampf, ") + QString::number(staffel) + QStringLiteral(" Staffelteilnehmer")
                     : QStringLiteral("Einzelwettkampf"),
         QStringLiteral("Rangliste:"),
         wk.AnschlussRangliste ? TrimBlanks(wk.RanglistenProfil.text()) : QStringLiteral("keine Rangliste anhängen")},
        {QStringLiteral("Zwischenzeiten:"),
         QString::number(int(wk.Zwischenzeiten)) +
             (staffel > 0 ? QStringLiteral(" je Staffelteilnehmer   ( + Abschnittszeit je Staffelteilnehmer )")
                          : QStringLiteral("   ( + Endzeit )")),
         QStringLiteral("DSV-Schwimmstil:"), schwimmstil(wk.Name.text())},
        {QStringLiteral("Vorlauf von WK-Nr.:"), vorlauf, QStringLiteral("DSV-Ausführung:"), ausuebung(int(wk.Ausuebung))},
        {QString(), QString(), QStringLiteral("DSV-WK-Art:"), wkArt(int(wk.Bestenliste))},
    };
}

void AusdruckWettkampfEinstellungen(Druckauftraege& auftraege, const EinstellungsOptionen& o, int kopie, int kopien) {
    Druckkit& kit = auftraege.kit();
    Meet& meet = kit.meet();
    const VeranstaltungOptSatz opt = meet.optDatei().exists() ? meet.optionenSatz() : standardOptionen();
    meet.puffer().titel = meet.titelSatz();
    const auto wkDatei = meet.wkTitelDatei();
    const std::vector<WkTitelSatz> wks = wkDatei.readAll();
    const auto konservenDatei = meet.wertungDatei();
    const std::vector<Wertungskonservensatz> konserven =
        konservenDatei.exists() ? konservenDatei.readAll() : std::vector<Wertungskonservensatz>{};
    const int von = std::max(1, o.von), bis = std::min(o.bis, int(wks.size()) - 1);
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt())
        f->setzeKopie(kopie, kopien);
    const int gebunden = meet.aktuellerWk();
    struct Bindung {
        Meet& m;
        int wk;
        ~Bindung() { m.AssignEventFiles(wk); }
    } bindung{meet, gebunden};
    const auto setzeDatum = [&] { meet.puffer().wk.Datum.set(seitenDatum(meet, o.Datum)); };
    if (von <= bis) meet.puffer().wk = wks[size_t(von)];
    setzeDatum();
    if (!auftraege.beginneAusdruck(QStringLiteral("WK-Liste"), o.AbSeite)) return;
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) {
        f->setzeBereich(von, std::max(von, bis));
        f->setzePosition(von);
    }
    int y = 120;
    const auto neueSeite = [&] {
        setzeDatum();
        kit.StartNewPage();
        y = 120;
    };
    const auto text = [&](int x, const QString& t) { kit.PrintText(x, y, t); };
    kit.SetTextAlign(Textausrichtung::Links);
    for (int e = von; e <= bis; ++e) {
        if (auftraege.abgebrochen()) return;
        if (kit.AdjustBottomY(2585) < y) neueSeite();
        meet.AssignEventFiles(e);
        const WkTitelSatz& wk = wks[size_t(e)];
        const QString seitenDatumText = meet.puffer().wk.Datum.text();
        meet.puffer().wk = wk;
        // The page frame keeps the dialog's date.
        meet.puffer().wk.Datum.set(seitenDatumText);
        kit.PrintEventHeading(y);
        y += 100;
        if (o.grundeinstellungen) {
            const int oben = y;
            const std::vector<EinstellungsZeile> zeilen = WkGrundeinstellungen(meet, wk);
            for (size_t i = 0; i < zeilen.size(); ++i) {
                const EinstellungsZeile& z = zeilen[i];
                if (!z.linksText.isEmpty()) {
                    text(100, z.linksText);
                    // A long value (a relay's members and splits) is pressed into its
                    // column, left of the line between the columns.
                    kit.PrintTextFitted(750, y, 1280, z.linksWert);
                }
                text(1350, z.rechtsText);
                if (i == 3 || i == 6) kit.PrintTextFitted(1720, y, 2300, z.rechtsWert);
                else text(1720, z.rechtsWert);
                if (i + 1 < zeilen.size()) y += 45;
            }
            kit.PrintLine(1290, oben, 1290, y + 45);
            y += 90;
        }
        if (o.wertungseinstellungen) {
            for (int k = 1; k <= kMaxWertungen; ++k) {
                const WkWertung& w = wk.wertung(k);
                if (w.KonservenNr < 0) continue;
                const Wertungskonservensatz& t = satzAus(konserven, int(w.KonservenNr), konservenDatei.path());
                int noetig = y;
                if (t.ENM) noetig += 90;
                if (t.PunkteDruck) noetig += 90;
                if (kit.AdjustBottomY(2730) < noetig) {
                    neueSeite();
                    kit.PrintEventHeadingContinued(y);
                    y += 100;
                }
                const QString alt = TrimBlanks(t.alt.text()), jung = TrimBlanks(t.jung.text());
                QString jahre;
                if (alt == kUae && jung == kUj) jahre = QStringLiteral("alle Jahrgänge");
                else if (alt == kUae) jahre = jung + QStringLiteral(" u.ä.");
                else if (jung == kUj) jahre = alt + QStringLiteral(" u.j.");
                else jahre = alt + QStringLiteral(" - ") + jung;
                kit.SetFontBoldOn();
                kit.SetFontUnderlineOn();
                text(100, QString::number(k) + QStringLiteral(". Wertung"));
                kit.SetFontUnderlineOff();
                if (alt == jung) {
                    text(750, QStringLiteral("Jahrgang ") + alt);
                    jahre = alt;
                } else if (t.Serientitel) {
                    if (jahre != QLatin1String("alle Jahrgänge")) text(750, QStringLiteral("Jahrgänge ") + jahre);
                } else {
                    text(750, TrimBlanks(t.Gruppentitel.text()));
                }
                kit.SetFontBoldOff();
                y += 45;
                text(150, QStringLiteral("Jahrgänge:"));
                QString j = jahre;
                if (alt != jung)
                    j += t.Einzelwertung ? QStringLiteral(", jeden Jahrgang einzeln") : QStringLiteral(", als Gruppe zusammenfassen");
                text(750, j);
                y += 45;
                if (int(wk.trenneHandicaps) > 0) {
                    text(150, QStringLiteral("nach Handicaps trennen:"));
                    QString h = QStringLiteral("nein");
                    if (w.HandicapTrennung) {
                        const int hk = int(w.HandicapBeschraenkung);
                        h = QStringLiteral("ja");
                        if (hk > 0) h += QStringLiteral(", nur lfd. Handycap Nr. ") + QString::number(hk);
                        else if (hk < 0) h += QStringLiteral(", alle außer lfd. Handycap Nr. ") + QString::number(-hk);
                    }
                    text(750, h);
                    y += 45;
                }
                text(150, QStringLiteral("ENM:"));
                if (!t.ENM) {
                    text(750, QStringLiteral("nein"));
                } else {
                    const QString zeit = w.ENMZeit.text();
                    QString p = zeit.startsWith(QLatin1String("File "))
                                    ? QStringLiteral("Pflichtzeit (Datei ") + zeit.mid(5, 1) + u')'
                                    : QStringLiteral("Pflichtzeit ") + TrimBlanks(FormatTimeForOutput(zeit, meet.zeitform(), true));
                    p += w.ENMErreichen ? QStringLiteral(" muss erreicht werden") : QStringLiteral(" muss unterboten werden");
                    text(750, p);
                    text(1600, QStringLiteral("ENM-pflichtig ab Platz ") + QString::number(int(w.ENMPlatz)));
                    y += 45;
                    text(750, w.ENMAbmeldung ? QStringLiteral("ENM für einzelne Abmeldungen")
                                             : QStringLiteral("kein ENM für einzelne Abmeldungen"));
                    QString g = QStringLiteral("ENM gilt für alle Jahrgänge");
                    if (w.ENMBegrenzung) {
                        const QString ev = TrimBlanks(w.ENMAlt.text()), eb = TrimBlanks(w.ENMJung.text());
                        g = char(opt.negativeENMGrenze) == 'N' ? QStringLiteral("ENM gilt ") : QStringLiteral("ENM gilt nicht ");
                        if (ev == kUae && eb == kUj) g += QStringLiteral("für alle Jahrgänge");
                        else if (ev == kUae) g += QStringLiteral("für die Jahrgänge ") + eb + QStringLiteral(" u.ä.");
                        else if (eb == kUj) g += QStringLiteral("für die Jahrgänge ") + ev + QStringLiteral(" u.j.");
                        else g += QStringLiteral("für die Jahrgänge ") + ev + QStringLiteral(" - ") + eb;
                    }
                    text(1600, g);
                    y += 45;
                    text(750, w.ENMglobaleAbmeldung ? QStringLiteral("ENM für globale Abmeldungen")
                                                    : QStringLiteral("kein ENM für globale Abmeldungen"));
                }
                y += 45;
                text(150, QStringLiteral("Punktedruck / Zeitaddition:"));
                if (!t.PunkteDruck) {
                    text(750, QStringLiteral("nein"));
                } else {
                    QString faktor = QString::asprintf("%10.6f", double(w.PunkteFaktor));
                    faktor.replace(u'.', u',');
                    text(750, QStringLiteral("ja, Faktor ") + faktor + QStringLiteral(", ") +
                                  (t.PunkteSpeichern ? QStringLiteral("in die Vereinssumme speichern")
                                                     : QStringLiteral("aber nicht in die Vereinssumme speichern")));
                    y += 45;
                    const char tab = char(w.Punktewertung);
                    text(750, punktetabelle(tab));
                    if (tab == 'D' || tab == 'F') {
                        if (char(wk.Geschlecht) == 'X')
                            text(1150, QStringLiteral("1.000-Punkte-Zeit:       männl.:  ") + w.PunkteM.text() +
                                           QStringLiteral("       weibl.:  ") + w.PunkteW.text());
                        else text(1150, QStringLiteral("1.000-Punkte-Zeit:  ") + w.PunkteM.text());
                    } else if (tab == 'L') {
                        text(1150, QStringLiteral("Punkte = Ganzzahl-Anteil (") + TrimBlanks(w.PunkteM.text()) +
                                       QStringLiteral(" * Leistung + ") + TrimBlanks(w.PunkteW.text()) + u')');
                    }
                    y += 45;
                    const int jeVerein = int(w.BegrenzungVerein), derWertung = int(w.BegrenzungWertung);
                    QString b = QStringLiteral("für alle Teilnehmer");
                    if (jeVerein > 0 || derWertung > 0) {
                        b = QStringLiteral("begrenzt auf die besten ");
                        if (jeVerein > 0) {
                            b += QString::number(jeVerein) + QStringLiteral(" jedes Vereins");
                            if (derWertung > 0) b += QStringLiteral(" und die besten ");
                        }
                        if (derWertung > 0) b += QString::number(derWertung) + QStringLiteral(" der Wertung");
                    }
                    text(750, b);
                }
                y += 45;
                text(150, QStringLiteral("Vereinsergebnisse:"));
                text(750, !t.ErgebnisDruck ? QStringLiteral("nein")
                                           : (t.ErgebnisAlsPunkte ? QStringLiteral("als Punkte, ") : QStringLiteral("als Zeiten, ")) +
                                                 ergebnisAusWk(char(t.ErgebnisAusWK)));
                y += 45;
                text(150, QStringLiteral("Begrenzung des Protokolls:"));
                text(750, int(w.DruckBisPlatz) > 0
                              ? QStringLiteral("Ausdruck bis Platz ") + QString::number(int(w.DruckBisPlatz)) +
                                    QStringLiteral("  ( ") + w.DruckAlt.text() + QStringLiteral(" - ") + w.DruckJung.text() +
                                    QStringLiteral(" )")
                              : QStringLiteral("nein"));
                y += 90;
            }
        }
        y += 90;
        if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(e);
    }
    auftraege.beendeAusdruck();
}

} // namespace wellar
