#include "disquauswk.h"
#include "satzvergabe.h"

#include "hinweis.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "satzzugriff.h"
#include "texte.h"
#include "zeiten.h"

#include <unordered_map>

namespace wellar {

namespace {

int jahrZahl(const QString& t, int leer) {
    bool ok = false;
    const int j = TrimBlanks(t).toInt(&ok);
    return ok ? j : leer;
}

// First entry per swimmer, built once per event.
std::unordered_map<int, int> ersteMeldungJeName(const std::vector<Meldesatz>& m) {
    std::unordered_map<int, int> k;
    for (size_t i = 1; i < m.size(); ++i) k.emplace(int(m[i].Name), int(i));
    return k;
}

// Points of the first selected line that fits the year and holds points >= 0.
bool punkteAus(const std::vector<DisquKategorie>& liste, const Meldesatz& m, const QString& jahr, double& p) {
    for (const DisquKategorie& k : liste) {
        if (!k.ausgewaehlt || !JahrgangPasst(jahr, k) || k.slot < 1 || k.slot > kMaxWertungen) continue;
        const double v = m.Wertung[size_t(k.slot - 1)].Punkte;
        if (v >= 0) {
            p = v;
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<DisquKategorie> disquKategorien(const Meet& meet, int wkNr, bool listeD) {
    const WkTitelSatz wk = meet.wkTitelDatei().read(wkNr);
    const Satzliste<Wertungskonservensatz> konserven(meet.wertungDatei());
    std::vector<DisquKategorie> l;
    for (int s = 1; s <= kMaxWertungen; ++s) {
        const int kn = wk.wertung(s).KonservenNr;
        if (kn < 0) continue;
        // A category whose template lies beyond Wertung.Dat is the file's error: left
        // out, its swimmers would be compared by no category.
        const Wertungskonservensatz& t = konserven.satz(kn);
        DisquKategorie k;
        k.slot = s;
        const QString alt = t.alt.text(), jung = t.jung.text();
        const bool altOffen = alt == QStringLiteral("u.ä."), jungOffen = jung == QStringLiteral("u.j.");
        QString label;
        if (altOffen && jungOffen) label = QStringLiteral("alle Jahrgänge");
        else if (jungOffen) label = alt + QStringLiteral(" u.j.");
        else if (altOffen) label = jung + QStringLiteral(" u.ä.");
        else label = alt + QStringLiteral(" - ") + jung;
        k.aeltester = altOffen ? 1900 : jahrZahl(alt, 1900);
        k.juengster = jungOffen ? 2110 : jahrZahl(jung, 2110);
        k.punkteDruck = t.PunkteDruck;
        k.vorwaehlbar = listeD || t.PunkteDruck;
        k.zeile = QStringList{label, t.Einzelwertung ? QStringLiteral("einzeln") : QStringLiteral("Gruppe"),
                              t.Serientitel ? QString() : t.Gruppentitel.text(), QString::number(k.aeltester),
                              QString::number(k.juengster), k.vorwaehlbar ? QStringLiteral("J#") : QStringLiteral("N#")}
                      .join(QLatin1Char('\t'));
        l.push_back(k);
    }
    return l;
}

bool disquUeberschneidung(const std::vector<DisquKategorie>& liste) {
    for (int j = 1900; j <= 2100; ++j) {
        int n = 0;
        for (const DisquKategorie& k : liste)
            if (k.punkteDruck && j >= k.aeltester && j <= k.juengster) ++n;
        if (n >= 2) return true;
    }
    return false;
}

void disquVorauswahl(std::vector<DisquKategorie>& liste, bool knopfSichtbar) {
    for (DisquKategorie& k : liste) k.ausgewaehlt = !knopfSichtbar && k.vorwaehlbar;
}

bool JahrgangPasst(const QString& PruefJg, const DisquKategorie& k) {
    const int j = jahrZahl(PruefJg, 2101);
    return j >= k.aeltester && j <= k.juengster;
}

int DisqualifiziereAusWk(Meet& meet, const DisquOptionen& opt) {
    const Zeitform form = meet.zeitform();
    const auto dateiD = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), opt.wkD);
    std::vector<Meldesatz> d = dateiD.readAll();
    const std::vector<Meldesatz> e = opt.wkE == opt.wkD ? d : meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), opt.wkE).readAll();
    const std::vector<Meldesatz> v = opt.wkV == opt.wkD ? d : meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), opt.wkV).readAll();
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    // A swimmer beyond Namen.DAT throws, naming it, before any entry is changed: no
    // decision on a blank year, no run stopped halfway.
    for (size_t i = 1; i < d.size(); ++i)
        if (char(d[i].Status) == 'A') satzAus(namen, d[i].Name, meet.namenDatei().path());
    const auto indexE = ersteMeldungJeName(e);
    const auto indexV = ersteMeldungJeName(v);

    bool okPct = false;
    int pct = TrimBlanks(opt.prozentText).toInt(&okPct);
    if (!okPct) pct = 100;
    double p;
    if (!opt.punkte) p = opt.ersteRichtung ? 100 - pct : 100 + pct;
    else p = opt.ersteRichtung ? 100 + pct : 100 - pct;
    const double w = opt.punkte ? double(TrimBlanks(opt.wert).toInt()) : TimeTextToSeconds(opt.wert, form);

    const bool mitText = opt.text > QStringLiteral(" ");
    const auto textDatei = meet.eventFile<Meldetextsatz>(QStringLiteral("Meldtext."), opt.wkD);
    int zaehler = 0;
    QStringList abgewiesen;
    for (size_t i = 1; i < d.size(); ++i) {
        Meldesatz& md = d[i];
        if (char(md.Status) != 'A') continue;
        const int person = md.Name;
        const int ie = opt.wkE == opt.wkD ? int(i) : (indexE.count(person) ? indexE.at(person) : -1);
        const int iv = opt.wkV == opt.wkD ? int(i) : (indexV.count(person) ? indexV.at(person) : -1);
        if (ie < 0 || iv < 0) continue;
        const Meldesatz& me = opt.wkE == opt.wkD ? d[size_t(ie)] : e[size_t(ie)];
        const Meldesatz& mv = opt.wkV == opt.wkD ? d[size_t(iv)] : v[size_t(iv)];
        const QString jahr = satzAus(namen, person, meet.namenDatei().path()).Jahrgang.text();

        bool bedingung = false;
        if (!opt.punkte) {
            // Open-water times are stored with an hour letter: read them as shown.
            const double tE = TimeTextToSeconds(FormatTimeForOutput(me.Endzeit.text(), form, false), form);
            const double tV = TimeTextToSeconds(FormatTimeForOutput(mv.Endzeit.text(), form, false), form);
            if (tE <= 0 || tV <= 0) continue;
            if (opt.prozent) bedingung = opt.ersteRichtung ? tE * 100 <= tV * p : tE * 100 >= tV * p;
            else bedingung = opt.ersteRichtung ? tE <= tV - w : tE >= tV + w;
        } else {
            double pE = 0, pV = 0;
            if (!punkteAus(opt.listeE, me, jahr, pE) || !punkteAus(opt.listeV, mv, jahr, pV)) continue;
            if (opt.prozent) bedingung = opt.ersteRichtung ? pE * 100 >= pV * p : pE * 100 <= pV * p;
            else bedingung = opt.ersteRichtung ? pE >= pV + w : pE <= pV - w;
        }
        if (!bedingung) continue;
        Meldesatz gelesen = md;
        if (!opt.enm) {
            md.Status = 'D';
            md.Endzeit.set(form == Zeitform::Stunden ? FormatTimeForStorage(QStringLiteral(" 0:00:00,00"), form)
                                                     : QStringLiteral(" 0:00,00"));
        } else {
            for (const DisquKategorie& k : opt.listeD)
                if (k.ausgewaehlt && JahrgangPasst(jahr, k) && k.slot >= 1 && k.slot <= kMaxWertungen)
                    md.Wertung[size_t(k.slot - 1)].ENM = 1;
        }
        if (mitText && md.TextAngaben == 0) {
            const Meldetextsatz vorlage = textDatei.read(0);
            md.TextAngaben = uint16_t(textDatei.append(vorlage));
        }
        if (opt.nachDemLesen) opt.nachDemLesen(int(i));
        // Only over the entry as the run read it: a result another station saved
        // meanwhile in the same field stays, and this entry counts as unchanged.
        if (schreibeUeberGelesenes(dateiD, qint64(i), gelesen, md, aufbauMeldesatz()) == Rueckschrieb::Abgewiesen) {
            abgewiesen << benenneMeldung(meet, opt.wkD, gelesen);
            continue;
        }
        ++zaehler;
        if (mitText) {
            // Into the text record the entry names as stored (another station may have given it one).
            // The first empty line as the record is now, under the file's lock.
            aendereSatz(textDatei, md.TextAngaben, [&](Satzaenderung<Meldetextsatz>& t) {
                for (auto& z : t.feld(&Meldetextsatz::Zeile))
                    if (TrimBlanks(z.text()).isEmpty()) {
                        z.set(opt.text.left(70));
                        break;
                    }
            });
        }
    }
    if (!abgewiesen.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + abgewiesen.join(u'\n')));
    return zaehler;
}

void meldeDisquAenderungen(int anzahl) {
    ZeigeMeldung(QStringLiteral("Es wurden\n\n") + QString::number(anzahl) + QStringLiteral(" Änderungen") +
                     QStringLiteral("\n\n") + QStringLiteral("vorgenommen."),
                 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
}

} // namespace wellar
