#include "nachschwimmer.h"

#include "dateientfernen.h"
#include "eintraege.h"
#include "entries/meldungsliste.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "satzbenennung.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "print/druckauftrag.h"
#include "texte.h"
#include "wktitel.h"
#include "wettkampftitel.h"

#include <algorithm>

namespace wellar {

namespace {

QString statusWort(char s) {
    switch (s) {
    case 'D': return QStringLiteral("disqualifiziert");
    case 'F': return QStringLiteral("aufgegeben");
    case 'N': return QStringLiteral("n.a.St.");
    default: return QString();
    }
}

bool hatNamen(const std::vector<Meldesatz>& meldungen, int name, bool abEins, bool nurNachschwimmer) {
    for (size_t i = abEins ? 1 : 0; i < meldungen.size(); ++i)
        if (meldungen[i].Name == name && (!nurNachschwimmer || meldungen[i].Nachschwimmer)) return true;
    return false;
}

std::vector<Meldesatz> leseFalls(const RecordFile<Meldesatz>& f) { return f.exists() ? f.readAll() : std::vector<Meldesatz>{}; }

} // namespace

bool HasSwimOffEntry(const Meet& meet, int event, int name) {
    const auto n = leseFalls(meet.eventFile<Meldesatz>(wkdateien::MeldungN, event));
    if (hatNamen(n, name, false, false)) return true;
    return hatNamen(leseFalls(meet.eventFile<Meldesatz>(wkdateien::Meldung, event)), name, true, true);
}

QStringList nachschwimmerKandidaten(const Meet& meet) {
    QStringList out;
    const Satzliste<Namensatz> namen(meet.namenDatei());
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    const int wks = meet.anzahlWettkaempfe();
    const QChar tab = QLatin1Char('\t');
    for (int e = 1; e <= wks; ++e) {
        const auto meldungen = leseFalls(meet.eventFile<Meldesatz>(wkdateien::Meldung, e));
        std::optional<std::vector<Meldesatz>> swimOffs;
        for (size_t r = 1; r < meldungen.size(); ++r) {
            const Meldesatz& m = meldungen[r];
            const char s = char(m.Status);
            if (m.Name == 0 || (s != 'D' && s != 'F' && s != 'N')) continue;
            if (!swimOffs) swimOffs = leseFalls(meet.eventFile<Meldesatz>(wkdateien::MeldungN, e));
            const bool marke = hatNamen(*swimOffs, m.Name, false, false) || hatNamen(meldungen, m.Name, true, true);
            const Namensatz& n = namen.satz(m.Name);
            const Vereinssatz& v = vereine.satz(n.Verein);
            QString verein = v.Bezeichnung.trimmed();
            const QString sg = v.SGSchluessel.trimmed();
            if (sg > QStringLiteral(" ")) verein += QStringLiteral(" [") + sg + QLatin1Char(']');
            QString name = n.Familienname.trimmed();
            if (char(n.Geschlecht) != 'S') name += QStringLiteral(", ") + n.Vorname.trimmed();
            const QString wk = size_t(e - 1) < size_t(meet.listeWkFolge.size()) ? meet.listeWkFolge[e - 1]
                                                                                  : GetEventNumberText(meet, e);
            out << (QString(marke ? kNachschwimmerMarke : QLatin1Char(' ')) + tab + QStringLiteral(" WK ") + wk + tab + verein +
                    tab + statusWort(s) + tab + name + tab + QString::number(m.Name))
                       .left(255);
        }
    }
    return out;
}

QStringList wkAngaben(const Meet& meet, int event) {
    QStringList z;
    if (event < 1) return z;
    const WkTitelSatz wk = meet.wkTitelDatei().read(event);
    QString name = wk.Name.text();
    while (name.startsWith(QLatin1Char(' '))) name.remove(0, 1);
    z << name;
    const char g = char(wk.Geschlecht);
    if (g == 'M') z << QStringLiteral("männlich");
    if (g == 'W') z << QStringLiteral("weiblich");
    if (g == 'X') z << QStringLiteral("mixed");
    const QString alt = wk.AeltesterJg.text(), jung = wk.JuengsterJg.text();
    const bool altOffen = alt == QStringLiteral("u.ä."), jungOffen = jung == QStringLiteral("u.j.");
    if (altOffen && jungOffen)
        z << QStringLiteral("alle Jahrgänge");
    else if (altOffen)
        z << jung + QStringLiteral(" u.ä.");
    else if (jungOffen)
        z << alt + QStringLiteral(" u.j.");
    else
        z << alt + QStringLiteral(" - ") + jung;
    return z;
}

QString nachschwimmerTitel(const Meet& meet, int event) {
    const WkTitelSatz wk = meet.wkTitelDatei().read(event);
    return QStringLiteral("Nachschwimmer eingeben    ( WK ") + GetEventNumberText(meet, event) + QStringLiteral("    \"") +
           wk.Name.trimmed() + ausuebungsZusatz(uint8_t(wk.Ausuebung)) + QStringLiteral("\"  )");
}

bool legeNachschwimmerAn(Meet& meet, int event, int name, const NachschwimmerAnzeige& zeige) {
    const int n = AddEntry(meet, false, event, name, kNullZeit, true, false, false);
    if (n < 0) {
        meet.AssignEventFiles(event);
        return false;
    }
    const auto datei = meet.eventFile<Meldesatz>(wkdateien::MeldungN, event);
    // The record as created, then as the correction read it: freed again only while
    // it is exactly so (a change another station saved meanwhile stays).
    Meldesatz wieGelesen = datei.read(n);
    bool angelegt = false;
    const QString zeile = QStringLiteral("\t\t\t\t\t%1\t%2").arg(event).arg(n);
    const bool geschrieben = KorrigiereMeldung(meet, HubModus::Nachschwimmer, zeile, [&](Korrekturvorgang& v, std::optional<Stammfelder>& stamm) {
        v.titel = nachschwimmerTitel(meet, event);
        wieGelesen = v.gelesen;
        if (!zeige(v, stamm)) return false;
        // A name that has a swim-off in this event already is asked about once more.
        const Korrektursatz k = RecordFile<Korrektursatz>(v.sperre.pfad(QStringLiteral("OAD"))).read(0);
        const auto alle = datei.readAll();
        for (size_t i = 1; i < alle.size(); ++i) {
            if (int(i) == n || alle[i].Name != k.Name || k.Name == 0) continue;
            const Namensatz p = meet.namenDatei().read(k.Name);
            const QString verein = meet.vereineDatei().read(p.Verein).Bezeichnung.text();
            const int antwort = ZeigeMeldung(QStringLiteral("Doppelte Meldung !\n\n") + p.Vorname.text() + QLatin1Char(' ') +
                                                 p.Familienname.text() + QLatin1Char('\n') + verein +
                                                 QStringLiteral("\nist zum WK ") + GetEventNumberText(meet, event) +
                                                 QStringLiteral(" bereits gemeldet! \n\nNeue Meldung dennoch akzeptieren ?"),
                                             2, 2, skJa, skNein, 0, 0, 'C', 3, mrJa, true);
            if (antwort != mrJa) return false;
            break;
        }
        angelegt = true;
        return true;
    });
    // OK in the dialog is not yet a swim-off: the correction may have been refused.
    angelegt = angelegt && geschrieben;
    if (!angelegt) {
        // The record becomes free again, and the legs it got are emptied as a deleted
        // entry leaves them.
        const WkTitelSatz wk = meet.wkTitelDatei().read(event);
        // Another station changed the new record meanwhile: it stays with that change,
        // and the user learns which record is left standing.
        QString bleibt;
        if (datei.exists() && n < datei.count()) {
            Meldesatz gelesen = wieGelesen;
            Meldesatz frei = datei.read(0);
            Meldesatz jetzt{};
            if (schreibeUeberGelesenes(datei, n, gelesen, frei, aufbauGeleerteMeldung(), &jetzt) == Rueckschrieb::Abgewiesen)
                bleibt = QStringLiteral("\n\n") +
                         textSatzInzwischenGeaendert(QStringLiteral("Nicht freigegeben: ") + benenneMeldung(meet, event, jetzt));
            else if (wk.Staffelteilnehmer > 0)
                gibStaffelbeineFrei(staffeldatei(meet, event), wieGelesen, wk.Staffelteilnehmer,
                                    meet.puffer().titel.Freiwasser);
        }
        ZeigeMeldung(QStringLiteral("Dieser Nachschwimmer wurde\nn i c h t   angelegt !") + bleibt, 1, 1, skOK, 0, 0, 0, 'W', 3,
                     0, true);
    } else {
        ZeigeMeldung(QStringLiteral("Dieser Nachschwimmer wurde angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 2, 0, true);
    }
    // A file of only empty records goes, under its lock: a swim-off another station
    // enters meanwhile keeps it.
    entferneUnterSatzsperre(datei, nurLeereMeldungen);
    meet.AssignEventFiles(event);
    return angelegt;
}

QString kurzerWkTitel(const QString& name, char geschlecht) {
    QString t = name.trimmed().left(50);
    static const char* const striche[][2] = {{" m Freistil", " m F"}, {" m Kraul", " m K"},        {" m Brust", " m B"},
                                              {" m Rücken", " m R"},   {" m Schmetterling", " m S"}, {" m Lagen", " m L"}};
    for (const auto& s : striche) {
        const QString lang = QString::fromUtf8(s[0]);
        const int i = t.indexOf(lang);
        if (i >= 0) {
            t.replace(i, lang.size(), QString::fromUtf8(s[1]));
            break;
        }
    }
    const int m = t.indexOf(QStringLiteral(" m "));
    if (m >= 0) t.remove(m, 2);
    if (geschlecht == 'M') t += QStringLiteral(", männl.");
    if (geschlecht == 'W') t += QStringLiteral(", weibl.");
    if (geschlecht == 'X') t += QStringLiteral(", mixed");
    return t;
}

bool druckeNachschwimmerListe(Druckauftraege& auftraege, Meet& meet, const QStringList& zeilen) {
    // The page frame shows the date of the meet's last event.
    const int letzter = meet.anzahlWettkaempfe();
    if (letzter >= 1) meet.puffer().wk = meet.wkTitelDatei().read(letzter);
    Druckkit& k = auftraege.kit();
    k.ladeVeranstaltung();
    if (!auftraege.beginneAusdruck(QStringLiteral("Disqualifikations-Liste"), 1)) return false;
    const auto titelZeile = [&k](int y, const QString& text, bool gross) {
        k.ResetPrintFont();
        if (gross) k.SetFontSizeLarge(); else k.SetFontHeight(50);
        k.SetFontBoldOn();
        k.SetTextAlign(Textausrichtung::Mitte);
        k.PrintText(1200, y, text);
        k.SetFontBoldOff();
        k.SetFontSizeNormal();
        k.SetTextAlign(Textausrichtung::Links);
    };
    int y = 120;
    titelZeile(y, QStringLiteral("nicht ordnungsgemäß abgeschlossene Meldungen"), true);
    y += 150;
    bool gestrichen = false;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QStringList s = zeilen[i].split(QLatin1Char('\t'));
        const auto col = [&s](int n) { return n <= s.size() ? s[n - 1] : QString(); };
        k.SetFontSizeSmall();
        if (Druckflaeche* f = k.PrintHandle(); f && i % 6 >= 3) {
            const QColor grau(216, 216, 216);
            f->setzeStift(grau, 0);
            f->setzeFuellung(grau);
            k.PrintRectangle(100, y - 5, 2300, y + 45);
            f->setzeStift(Qt::black, k.PageToDeviceX(3));
            f->setzeFuellung(std::nullopt);
        }
        const bool strich = col(1).trimmed() > QStringLiteral(" ");
        if (strich) {
            k.SetFontStrikeOutOn();
            gestrichen = true;
        }
        k.PrintTextFitted(100, y, 250, col(2));
        k.SetFontStrikeOutOff();
        const int wk = FindEventIndex(meet, col(2).mid(4).trimmed());
        if (wk >= 1) {
            const WkTitelSatz t = meet.wkTitelDatei().read(wk);
            k.PrintTextFitted(300, y, 800, kurzerWkTitel(t.Name.text(), char(t.Geschlecht)));
        }
        k.PrintTextFitted(850, y, 1400, col(3).left(50));
        k.PrintTextFitted(1450, y, 1700, col(4).left(50));
        k.PrintTextFitted(1750, y, 2300, col(5).left(50));
        y += 50;
        k.EndFontSizeSmall();
        if (k.AdjustBottomY(3050) < y) {
            k.StartNewPage();
            y = 120;
            titelZeile(y, QStringLiteral("nicht ordnungsgemäß abgeschlossene Meldungen     (Fortsetzung)"), false);
            y += 100;
        }
        if (auftraege.abgebrochen()) return false;
    }
    if (!zeilen.isEmpty()) {
        y += 45;
        k.PrintText(100, y, QStringLiteral("----- Ende der Einträge -----"));
    } else {
        k.PrintText(100, y, QStringLiteral("----- Kein Eintrag -----"));
    }
    if (gestrichen) {
        y += 90;
        k.PrintText(100, y, QStringLiteral("Durchgestrichene Einträge:     Auch als Nachschwimmer vorhanden"));
    }
    return auftraege.beendeAusdruck();
}

} // namespace wellar
