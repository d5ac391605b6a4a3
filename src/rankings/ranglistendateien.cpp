#include "ranglistendateien.h"
#include "csvtext.h"

#include "begriffe.h"
#include "exportdatei.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "personen.h"
#include "recordfile.h"
#include "satzzugriff.h"
#include "texte.h"

#include <QSet>

#include <cmath>

namespace wellar {

namespace {

const QString kTab = QStringLiteral("\t");

QString punkte(double p) { return QString::number(double(std::llround(p)), 'f', 0); }

// The total as the lists show it: points rounded, time text untrimmed.
QString summeText(const Listensatz& s, bool punkteAddition, Zeitform form) {
    return punkteAddition ? punkte(s.Real) : SecondsToTimeText(s.Real, form);
}

bool best1Layout(const RanglistenDateiAuftrag& a) {
    return !a.anzahlEintraege && a.optionen->CheckBeste && a.optionen->Beste == 1;
}

// Opens the target's work copy; a failure is shown.
bool oeffne(ExportDatei& d) {
    QString fehler;
    if (d.oeffne(&fehler)) return true;
    zeigeFehler(fehler);
    return false;
}

// Replaces the target when something was written; a failed write is shown.
Dateiergebnis schliesse(ExportDatei& d, bool geschrieben) {
    if (!geschrieben) {
        d.verwerfe();
        return Dateiergebnis::KeinDatensatz;
    }
    QString fehler;
    if (d.schliesse(&fehler)) return Dateiergebnis::Geschrieben;
    zeigeFehler(fehler);
    return Dateiergebnis::Fehler;
}

// Runs a writer; a file error while reading the meet ends it with the standard message.
Dateiergebnis mitDateifehler(ExportDatei& d, const std::function<Dateiergebnis()>& f) {
    try {
        return f();
    } catch (const MeetIoError& e) {
        d.verwerfe();
        zeigeFehler(e.meldung());
        return Dateiergebnis::Fehler;
    }
}

} // namespace

Dateiergebnis ExportiereRanglisteTXT(const RanglistenDateiAuftrag& a) {
    ExportDatei d(a.datei, a.zeichensatz);
    if (!oeffne(d)) return Dateiergebnis::Fehler;
    return mitDateifehler(d, [&] {
        Meet& meet = *a.meet;
        const RanglistenOptionen& o = *a.optionen;
        const bool englisch = meet.titelSatz().AusdruckInEnglisch;
        const Zeitform form = meet.zeitform();
        auto term = [&](const QString& t) { return TranslateTerm(t, englisch); };
        // Lines are converted whole; tabs and inner blanks stay.
        auto zeile = [&](const QString& z) { d.schreibeRoh(WandleInHTML(a.zeichensatz, z)); };

        zeile(kTab + TrimBlanks(a.ausgabe->ueberschrift));
        const Auswahlhinweise h = auswahlhinweise(meet, o, *a.ausgabe);
        if (a.ausgabe->DatenAusDatensatzDatei) {
            zeile(h.platz.isEmpty() ? QString() : kTab + h.platz);
        } else {
            if (o.CheckBeste) zeile(h.beste);
            zeile(kTab + h.wettkampf + (o.Vorlauf && o.Minimum > 1 ? kTab + h.minimum : QString()));
            QString z = h.art + kTab + h.platz;
            if (o.Vorlauf) z += kTab + h.vorlauf;
            else if (o.Minimum > 1) z += kTab + h.minimum;
            zeile(z);
        }
        zeile(QString());
        zeile(QString());

        bool geschrieben = false;
        const bool best1 = best1Layout(a);
        RanglistenGruppen gruppen(meet, o, *a.ausgabe, *a.rangliste);
        RanglistenDarstellung dar;
        dar.ueberschrift = [&](const QString& t) { zeile(t); };
        dar.klassenUeberschrift = [&](const QString& t) { zeile(t); };
        dar.vorSlot = [&](int) { return !(a.abgebrochen && a.abgebrochen()); };
        dar.zeile = [&](int, const Listensatz& s, int platz, int) {
            geschrieben = true;
            QString z = platz > 0 ? kTab + QString::number(platz) + QStringLiteral(".") + kTab : kTab + kTab;
            z += s.Name.text() + kTab;
            if (char(s.Geschlecht) != 'S') z += QStringLiteral("(") + s.Jahrgang.text() + QStringLiteral(")");
            z += kTab + s.Verein.text();
            if (a.sgSchluessel) z += QStringLiteral(" ") + TrimBlanks(s.Schluessel.text());
            z += kTab + summeText(s, o.PunkteAddition, form);
            if (a.anzahlEintraege)
                z += kTab + QString::number(int(s.AnzahlEintraege)) + QStringLiteral(" ") + term(QStringLiteral("Einträge"));
            else if (best1)
                z += kTab + TrimBlanks(s.Einzelstrecke[0].text());
            zeile(z);
            if (!a.alleEintraege) return;
            for (int k = 0; k < kRangSlots; ++k) {
                if (s.Einzelergebnis[size_t(k)].text() == kAchtLeer) continue;
                QString e = kTab + kTab + kTab + kTab + TrimBlanks(s.Einzelstrecke[size_t(k)].text()) + kTab;
                if (o.PunkteAddition) e += TrimBlanks(term(s.EinzelAngabe[size_t(k)].text())) + kTab;
                e += TrimBlanks(s.Einzelergebnis[size_t(k)].text());
                zeile(e);
            }
        };
        dar.gruppenEnde = [&] { zeile(QString()); };
        dar.nachSlot = [&](int slot) {
            if (a.fortschritt) a.fortschritt(50 + slot * 50 / kRangSlots);
        };
        gruppen.lauf(dar);
        return schliesse(d, geschrieben);
    });
}

Dateiergebnis ExportiereRanglisteHTML(const RanglistenDateiAuftrag& a) {
    ExportDatei d(a.datei, 'H');
    if (!oeffne(d)) return Dateiergebnis::Fehler;
    return mitDateifehler(d, [&] {
        Meet& meet = *a.meet;
        const RanglistenOptionen& o = *a.optionen;
        const bool englisch = meet.titelSatz().AusdruckInEnglisch;
        const Zeitform form = meet.zeitform();
        auto term = [&](const QString& t) { return TranslateTerm(t, englisch); };
        auto h = [](const QString& t) { return WandleInHTML('H', t); };
        auto roh = [&](const QString& z) { d.schreibeRoh(z); };

        WriteHtmlHead(meet, d, a.htmlHintergrund, a.werbebanner, a.htmlBanner);
        WriteHtmlMeetHeader(meet, d);
        for (const char* z : {"<br>", "", "<table cellpadding=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">", "<tr>",
                              " <td width=\"685\" style=\"border-bottom: 1px solid black;\">",
                              " <table align=\"center\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">", " <tr>"})
            roh(QString::fromLatin1(z));
        roh(QStringLiteral("  <td id=\"C16T\" colspan=\"3\"><b>") + h(TrimBlanks(a.ausgabe->ueberschrift)) +
            QStringLiteral("</b></td>"));
        roh(QStringLiteral(" </tr>"));
        const Auswahlhinweise n = auswahlhinweise(meet, o, *a.ausgabe);
        if (a.ausgabe->DatenAusDatensatzDatei) {
            roh(QStringLiteral(" <tr>"));
            roh(QStringLiteral("  <td id=\"C09T\" colspan=\"3\">") + h(n.platz) + QStringLiteral("</td>"));
            roh(QStringLiteral(" </tr>"));
        } else {
            roh(QStringLiteral(" <tr>"));
            roh(QStringLiteral("  <td id=\"L09T\" width=\"205\">&nbsp;") + (o.CheckBeste ? h(n.beste) : QStringLiteral("&nbsp;")) +
                QStringLiteral("&nbsp;</td>"));
            roh(QStringLiteral("  <td id=\"C09T\" width=\"275\">") + h(n.wettkampf) + QStringLiteral("</td>"));
            if (o.Vorlauf && o.Minimum > 1)
                roh(QStringLiteral("  <td id=\"R09T\" width=\"205\">&nbsp;") + h(n.minimum) + QStringLiteral("&nbsp;</td>"));
            else
                roh(QStringLiteral("  <td id=\"L09T\" width=\"205\">&nbsp;</td>"));
            roh(QStringLiteral(" </tr>"));
            roh(QStringLiteral(" <tr>"));
            roh(QStringLiteral("  <td id=\"L09T\">&nbsp;") + h(n.art) + QStringLiteral("&nbsp;</td>"));
            roh(QStringLiteral("  <td id=\"C09T\">") + h(n.platz) + QStringLiteral("</td>"));
            const QString rechts = o.Vorlauf ? n.vorlauf : (o.Minimum > 1 ? n.minimum : QString());
            roh(QStringLiteral("  <td id=\"R09T\">&nbsp;") + h(rechts) + QStringLiteral("&nbsp;</td>"));
            roh(QStringLiteral(" </tr>"));
        }
        for (const char* z : {" </table>", " </td>", "</tr>", "<tr>", " <td width=\"670\">",
                              " <table align=\"center\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">", " <tr>"})
            roh(QString::fromLatin1(z));
        for (const char* w : {" 30", "  5", "170", " 55", "250", " 50", " 20", "125"})
            roh(QStringLiteral(" <td id=\"L09T\" width=\"") + QString::fromLatin1(w) + QStringLiteral("\">&nbsp;</td>"));
        roh(QStringLiteral(" </tr>"));

        bool geschrieben = false;
        const bool best1 = best1Layout(a);
        auto kopf = [&](const QString& zelle) {
            if (geschrieben) roh(QStringLiteral(" <tr><td id=\"L13T\" colspan=\"7\">&nbsp;</td></tr>"));
            roh(QString());
            roh(QStringLiteral(" <tr>"));
            roh(QStringLiteral("  <td id=\"L11T\" colspan=\"8\"><b>") + zelle + QStringLiteral("</b></td>"));
            roh(QStringLiteral(" </tr>"));
        };
        RanglistenGruppen gruppen(meet, o, *a.ausgabe, *a.rangliste);
        RanglistenDarstellung dar;
        dar.ueberschrift = [&](const QString& t) { kopf(h(t)); };
        dar.klassenUeberschrift = [&](const QString&) {
            // The cell joins the two encoded parts with two hard blanks.
            const QString u = gruppen.WertungsUeberschrift(), k = gruppen.RL_Handicap();
            kopf(u > QStringLiteral(" ") ? h(u) + QStringLiteral("&nbsp;&nbsp;") + h(k) : h(k));
        };
        dar.vorSlot = [&](int) { return !(a.abgebrochen && a.abgebrochen()); };
        dar.zeile = [&](int, const Listensatz& s, int platz, int) {
            geschrieben = true;
            roh(QStringLiteral(" <tr>"));
            roh(QStringLiteral("  <td id=\"R09T\">") + (platz > 0 ? h(QString::number(platz) + QStringLiteral(".")) : QString()) +
                QStringLiteral("</td>"));
            roh(QStringLiteral("  <td id=\"L09T\">&nbsp;</td>"));
            roh(QStringLiteral("  <td id=\"L09T\">") + h(s.Name.text()) + QStringLiteral("</td>"));
            QString jv = char(s.Geschlecht) != 'S'
                             ? QStringLiteral("  <td id=\"L09T\">") + h(QStringLiteral("(") + s.Jahrgang.text() + QStringLiteral(")")) +
                                   QStringLiteral("</td>")
                             : QStringLiteral("  <td id=\"L09T\">&nbsp;</td>");
            jv += QStringLiteral("  <td id=\"L09T\">") + h(s.Verein.text());
            if (a.sgSchluessel) jv += QStringLiteral(" ") + h(TrimBlanks(s.Schluessel.text()));
            roh(jv + QStringLiteral("</td>"));
            roh(QStringLiteral("  <td id=\"R09T\">") + h(summeText(s, o.PunkteAddition, form)) + QStringLiteral("</td>"));
            roh(QStringLiteral("  <td id=\"L09T\">&nbsp;</td>"));
            if (a.anzahlEintraege)
                roh(QStringLiteral("  <td id=\"R09T\">") +
                    h(QString::number(int(s.AnzahlEintraege)) + QStringLiteral(" ") + term(QStringLiteral("Einträge"))) +
                    QStringLiteral("</td>"));
            else if (best1)
                roh(QStringLiteral("  <td id=\"L09T\">") + h(TrimBlanks(s.Einzelstrecke[0].text())) + QStringLiteral("</td>"));
            else
                roh(QStringLiteral("  <td id=\"L09T\">&nbsp;</td>"));
            roh(QStringLiteral(" </tr>"));
            if (!a.alleEintraege) return;
            for (int k = 0; k < kRangSlots; ++k) {
                if (s.Einzelergebnis[size_t(k)].text() == kAchtLeer) continue;
                for (const char* z : {" <tr>", "  <td id=\"L07T\" colspan=\"2\">&nbsp;</td>", "  <td id=\"L07T\" colspan=\"3\">",
                                      "    <table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">", "      <tr>",
                                      "        <td id=\"L07T\" width=\"70\">&nbsp;</td>"})
                    roh(QString::fromLatin1(z));
                roh(QStringLiteral("        <td id=\"L07T\" width=\"150\">") + h(TrimBlanks(s.Einzelstrecke[size_t(k)].text())) +
                    QStringLiteral("</td>"));
                const QString ergebnis = h(TrimBlanks(s.Einzelergebnis[size_t(k)].text()));
                if (o.PunkteAddition) {
                    roh(QStringLiteral("        <td id=\"R07T\" width=\"70\">") +
                        h(TrimBlanks(term(s.EinzelAngabe[size_t(k)].text()))) + QStringLiteral("</td>"));
                    roh(QStringLiteral("        <td id=\"R07T\" width=\"50\">") + ergebnis + QStringLiteral("</td>"));
                } else {
                    roh(QStringLiteral("        <td id=\"R07T\" width=\"70\">") + ergebnis + QStringLiteral("</td>"));
                }
                for (const char* z : {"      </tr>", "    </table> ", "  </td> ", " </tr>"}) roh(QString::fromLatin1(z));
            }
        };
        dar.nachSlot = [&](int slot) {
            if (a.fortschritt) a.fortschritt(50 + slot * 50 / kRangSlots);
        };
        gruppen.lauf(dar);
        for (const char* z : {" <tr><td id=\"L13T\" colspan=\"8\">&nbsp;</td></tr>", " </table>", " </td>", "</tr>", "</table>", "",
                              "</BODY>", "</HTML>"})
            roh(QString::fromLatin1(z));
        return schliesse(d, geschrieben);
    });
}

// ---------------------------------------------------------------------------
// Merge data file

namespace {

struct Merge {
    const RanglistenDateiAuftrag& a;
    Meet& meet;
    const RanglistenOptionen& o;
    bool englisch = false;
    Zeitform form = Zeitform::Minuten;
    bool corel = false;
    bool finalist = false;
    Satzliste<Namensatz> namen;

    explicit Merge(const RanglistenDateiAuftrag& auftrag)
        : a(auftrag), meet(*auftrag.meet), o(*auftrag.optionen) {
        const VeranstaltungTitSatz t = meet.titelSatz();
        englisch = t.AusdruckInEnglisch;
        form = meet.zeitform();
        finalist = a.Endlaufteilnehmer;
        // Finalists and club standings always use the word-processor kind.
        corel = a.corelDraw && !a.Endlaufteilnehmer && !a.Vereinsergebnis;
        if (a.alleNamen) namen = Satzliste<Namensatz>(meet.namenDatei());
    }
    QString term(const char* t) const { return TranslateTerm(QString::fromUtf8(t), englisch); }

    QStringList feldnamen() const {
        QStringList f;
        if (a.vornameSeparat) f << QStringLiteral("Vorname") << QStringLiteral("Familienname") << QStringLiteral("Namenzusatz");
        else f << QStringLiteral("Name");
        f << QStringLiteral("Jahrgang") << QStringLiteral("Handicap") << QStringLiteral("Geschlecht") << QStringLiteral("Verein")
          << QStringLiteral("Ueberschrift") << QStringLiteral("Ergebnis") << QStringLiteral("Gruppe") << QStringLiteral("WKGeschlecht")
          << QStringLiteral("Platz") << QStringLiteral("Eintraege");
        if (a.alleEintraege)
            for (int i = 1; i <= kRangSlots; ++i)
                f << QStringLiteral("Strecke%1").arg(i) << QStringLiteral("Ergebnis%1").arg(i) << QStringLiteral("Platz%1").arg(i)
                  << QStringLiteral("Zusatz%1").arg(i);
        if (a.alleNamen)
            for (int i = 1; i <= kRangTeilnehmer; ++i) f << QStringLiteral("Teilnehmer%1").arg(i);
        f << QStringLiteral("Vereinsdateiname");
        if (a.Vereinsergebnis && !corel) f << QStringLiteral("PktVor1") << QStringLiteral("SummeW") << QStringLiteral("SummeM") << QStringLiteral("SummeX");
        return f;
    }

    QStringList kopf() const {
        const QStringList f = feldnamen();
        if (finalist) return {};
        if (!corel) return {f.join(QLatin1Char(';'))};
        QStringList z{QString::number(f.size())};
        for (const QString& n : f) z << QStringLiteral("\\") + n + QStringLiteral("\\");
        z << QString();
        return z;
    }

    QString ergebnis(const Listensatz& s) const {
        QString e;
        if (o.PunkteAddition) e = TrimBlanks(punkte(s.Real).rightJustified(30, QLatin1Char(' ')).left(40));
        else e = TrimBlanks(SecondsToTimeText(s.Real, form));
        if (!corel && a.MedaillenExport) e += o.PunkteAddition ? QStringLiteral(" Punkte") : QStringLiteral(" Minuten");
        if (finalist && o.PunkteAddition && o.UmgekehrteReihenfolge) e = QStringLiteral("+") + e;
        return e;
    }

    QStringList werte(const Listensatz& s, int platz, const QString& gruppe, const QString& handicap) const {
        QStringList w;
        if (a.vornameSeparat) w << s.Vorname.text() << s.Familienname.text() << s.Namenzusatz.text();
        else w << s.Name.text();
        const char g = char(s.Geschlecht);
        w << (g == 'S' ? QString() : s.Jahrgang.text());
        w << handicap;
        if (corel) w << (g == 'M' ? term("männlich") : g == 'W' ? term("weiblich") : g == 'D' ? term("divers") : g == 'S' ? term("Staffel") : term("unbekannt"));
        else w << QString(QChar::fromLatin1(g));
        QString verein = s.Verein.text();
        if (a.sgSchluessel && !TrimBlanks(s.Schluessel.text()).isEmpty()) verein += QStringLiteral(" ") + TrimBlanks(s.Schluessel.text());
        w << verein;
        w << TrimBlanks(a.ausgabe->ueberschrift);
        w << ergebnis(s);
        w << gruppe;
        switch (o.Geschlechtwahl) {
        case 'M': w << term("männlich"); break;
        case 'W': w << term("weiblich"); break;
        case 'X': w << QStringLiteral("mixed"); break;
        default: w << QString(); break;
        }
        w << (!corel && a.MedaillenExport ? term("Platz") + QStringLiteral(" ") + QString::number(platz) : QString::number(platz));
        w << QString::number(int(s.AnzahlEintraege));
        if (a.alleEintraege)
            for (int i = 0; i < kRangSlots; ++i) {
                w << TrimBlanks(s.Einzelstrecke[size_t(i)].text().left(40)) << TrimBlanks(s.Einzelergebnis[size_t(i)].text().left(40));
                const int p = s.EinzelPlatz[size_t(i)];
                w << (p > 0 ? QString::number(p) : QString());
                w << TrimBlanks(TranslateTerm(s.EinzelAngabe[size_t(i)].text(), englisch).left(40));
            }
        if (a.alleNamen)
            for (int i = 0; i < kRangTeilnehmer; ++i) {
                const int t = s.Teilnehmer[size_t(i)];
                w << (t >= 0 ? TrimBlanks(FormatPersonName(meet, namen.satz(t), true)) : QString());
            }
        w << s.Vereinsdateiname.text();
        if (a.Vereinsergebnis && !corel)
            for (double v : {double(s.StartVorWk1), double(s.SummeW), double(s.SummeM), double(s.SummeX)})
                w << TrimBlanks(punkte(v).rightJustified(30, QLatin1Char(' ')).left(40));
        return w;
    }

    // A value as the word-processor kind writes it: with the text qualifier ticked,
    // and always when it holds the separator, a quote or a line break, in quotes
    // (inner quotes doubled), so every field stays in its column.
    QString feld(const QString& v) const { return csvWert(v, QLatin1Char(';'), a.textqualifizierer); }

    // The lines of one record (the word-processor line with its closing ";").
    QStringList satz(const Listensatz& s, int platz, const QString& gruppe, const QString& handicap) const {
        if (finalist) {
            // Read by column (record number, result): never quoted.
            return {s.Familienname.text() + QStringLiteral(";") + ergebnis(s) + QStringLiteral(";;") + s.Vereinsdateiname.text() +
                    QStringLiteral(";")};
        }
        const QStringList w = werte(s, platz, gruppe, handicap);
        if (corel) {
            QStringList z;
            for (const QString& v : w) z << QStringLiteral("\\") + v + QStringLiteral("\\");
            z << QString();
            return z;
        }
        QStringList q;
        for (const QString& v : w) q << feld(v);
        return {q.join(QLatin1Char(';')) + QStringLiteral(";")};
    }
};

} // namespace

QStringList mergeDateiZeilen(const RanglistenDateiAuftrag& a, bool* mind1Datensatz) {
    Merge m(a);
    QStringList datei = m.kopf();
    bool geschrieben = false;
    const QSet<int> gewaehlt(a.vereine.begin(), a.vereine.end());
    // One pass per chosen club in list order, or one pass for all chosen clubs.
    std::vector<QSet<int>> durchgaenge;
    if (a.nachVereinen && !a.vereine.isEmpty())
        for (int v : a.vereine) durchgaenge.push_back(QSet<int>{v});
    else
        durchgaenge.push_back(gewaehlt);
    const std::vector<Wertungskonservensatz> konserven = a.meet->wertungDatei().exists() ? a.meet->wertungDatei().readAll()
                                                                                         : std::vector<Wertungskonservensatz>{};
    const QStringList klassen = a.optionen->CheckHandicaps ? LiesHandicapKlassen(*a.meet) : QStringList{};
    auto klassenName = [&](int k) {
        if (!a.optionen->CheckHandicaps || k < 0 || k >= int(klassen.size())) return QString();
        const QString n = TrimBlanks(klassen[k]).left(30);
        return n == QStringLiteral("ohne") ? QString() : n;
    };
    const Rangliste& r = *a.rangliste;
    const QString key1 = (QStringLiteral("R#") + TrimBlanks(a.ausgabe->ueberschrift)).left(50);
    // The ceremony entries of a group are cleared once per output, so the places
    // stored for the first records of a group (or of an earlier club pass) stay.
    QSet<QString> geleert;
    RanglistenAusgabe ausgabe = *a.ausgabe;
    ausgabe.UrkundenExport = true;

    for (const QSet<int>& vereine : durchgaenge) {
        QStringList zeilen;
        RanglistenGruppen g(*a.meet, *a.optionen, ausgabe, r);
        bool abbruch = false;
        for (int slot = 1; slot <= kRangSlots && !abbruch; ++slot) {
            if (a.abgebrochen && a.abgebrochen()) {
                abbruch = true;
                break;
            }
            const int kn = a.optionen->WertungArray[size_t(slot - 1)];
            if (kn < 0) continue;
            if (m.finalist) zeilen << QStringLiteral("K%1;").arg(kn);
            const Wertungskonservensatz& k = satzAus(konserven, kn, a.meet->wertungDatei().path());
            g.beginneVorlage(k);
            do {
                if (!g.SchreibeWertungsUeberschrift()) continue;
                const int klassenZahl = a.optionen->CheckHandicaps ? kRangHandicapKlassen : 1;
                for (int h = 0; h < klassenZahl && !abbruch; ++h) {
                    if (a.optionen->CheckHandicaps && !r.BenutzteHandicaps[size_t(h)]) continue;
                    int lauf = 1, platz = 1;
                    double vorher = 0;
                    for (size_t i = 1; i < r.saetze.size(); ++i) {
                        if (a.abgebrochen && a.abgebrochen()) {
                            abbruch = true;
                            break;
                        }
                        const Listensatz& s = r.saetze[i];
                        if (a.optionen->CheckHandicaps && s.Handicap != h) continue;
                        if (!g.imJahrgang(s)) continue;
                        const QString handicap = klassenName(s.Handicap);
                        if (double(s.Real) != vorher) platz = lauf;
                        if (ausgabe.prAbPos <= platz && platz <= ausgabe.prBisPos && (vereine.isEmpty() || vereine.contains(s.VereinNr))) {
                            geschrieben = true;
                            int kopien = 1;
                            if (a.alleNamen && a.urkundenzahl > 1) {
                                kopien = 0;
                                for (int t : s.Teilnehmer)
                                    if (t >= 0) ++kopien;
                                if (a.urkundenzahl == 3) ++kopien;
                                kopien = std::max(kopien, 1);
                            }
                            const QStringList z = m.satz(s, platz, g.WertungsUeberschrift(), handicap);
                            for (int c = 0; c < kopien; ++c) zeilen << z;
                            SiegerehrungEintrag e;
                            e.Schluessel1 = key1;
                            e.Schluessel3 = TrimBlanks(g.WertungsUeberschrift() + QStringLiteral("  ") + handicap).left(50);
                            e.Platz = lauf;
                            e.Name = ErstelleKomplettname_RL(s);
                            e.Verein = s.Verein.text().left(50);
                            e.Leistung = (a.optionen->PunkteAddition ? TrimBlanks(punkte(s.Real)) + QStringLiteral(" ") + m.term("Punkte")
                                                      : TrimBlanks(SecondsToTimeText(s.Real, m.form)) + QStringLiteral(" ") +
                                                            (m.form == Zeitform::Stunden ? m.term("Stunden") : m.term("Minuten")))
                                             .left(20);
                            if (!geleert.contains(e.Schluessel3)) {
                                geleert.insert(e.Schluessel3);
                                RemoveCeremonyEntries(*a.meet, 'R', 0, key1, QString(), e.Schluessel3);
                            }
                            if (a.siegerehrung && a.ausgabe->storeCeremonyPlaces) a.ausgabe->storeCeremonyPlaces(e);
                        }
                        vorher = s.Real;
                        ++lauf;
                    }
                }
            } while (!abbruch && g.naechsterJahrgang());
            if (a.fortschritt) a.fortschritt(slot * 50 / kRangSlots + 50);
        }
        if (a.namen) std::sort(zeilen.begin(), zeilen.end());
        for (QString z : zeilen) {
            if (!TrimBlanks(z).isEmpty() && z.endsWith(QLatin1Char(';'))) z.chop(1);
            datei << z;
        }
        if (abbruch) break;
    }
    if (mind1Datensatz) *mind1Datensatz = geschrieben;
    return datei;
}

Dateiergebnis SchreibeRanglistUrkunden(const RanglistenDateiAuftrag& a) {
    ExportDatei d(a.datei, a.zeichensatz);
    if (!oeffne(d)) return Dateiergebnis::Fehler;
    return mitDateifehler(d, [&] {
        bool geschrieben = false;
        const QStringList zeilen = mergeDateiZeilen(a, &geschrieben);
        for (const QString& z : zeilen) d.schreibeRoh(WandleInHTML(a.zeichensatz, z));
        return schliesse(d, geschrieben);
    });
}

} // namespace wellar
