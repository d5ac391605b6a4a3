#include "startanzahlpruefung.h"

#include "beanstandungsliste.h"
#include "meldepruefungen.h"
#include "pruefzustand.h"
#include "vereinsnamen.h"

#include "meet/startlimits.h"

#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace wellar {

namespace {

// Entries and swims of one swimmer within one rule.
struct Startzaehler {
    int einzel = 0, staffel = 0, einzelGeschwommen = 0, staffelGeschwommen = 0;
};

bool geschwommen(char status) {
    return status == 'A' || status == 'D' || status == 'F' || status == 'U' || status == 'k';
}

bool personMitStarts(char g) { return g == 'D' || g == 'M' || g == 'W'; }


// One of the three maxima of a rule with the counters it limits.
struct Test {
    int maximum;
    int meldungen;
    int geschwommen;
    const char* art;     // " Einzel-Starts gemeldet" ...
    const char* zeile;   // " Einzel-Meldungen" ...
};

std::vector<Test> tests(const meet::StartLimitSatz& r, const Startzaehler& c) {
    return {
        {int(r.MaxEinzel), c.einzel, c.einzelGeschwommen, " Einzel-Starts gemeldet", " Einzel-Meldungen"},
        {int(r.MaxStaffel), c.staffel, c.staffelGeschwommen, " Staffel-Starts gemeldet", " Staffel-Meldungen"},
        {int(r.MaxGesamt), c.einzel + c.staffel, c.einzelGeschwommen + c.staffelGeschwommen,
         " Einzel- und Staffel-Starts gemeldet", " Meldungen"},
    };
}

void zaehle(const Meet& meet, const meet::StartLimitSatz& regel, const std::vector<Namensatz>& namen,
            std::vector<Startzaehler>& zaehler) {
    const QString alt = regel.AeltesterJg.text(), jung = regel.JuengsterJg.text();
    std::vector<bool> gehoert(namen.size());
    for (size_t p = 1; p < namen.size(); ++p)
        gehoert[p] = personMitStarts(char(namen[p].Geschlecht)) && IsInStartLimitYears(namen[p].Jahrgang.text(), alt, jung) &&
                     !satzBeschaedigt(meet.namenDatei(), namen, qint64(p));
    const auto zaehlt = [&](int person) { return person > 0 && person < int(namen.size()) && gehoert[size_t(person)]; };

    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    for (int e = 1; e < int(wks.size()); ++e) {
        const WkTitelSatz& wk = wks[size_t(e)];
        if (wk.Abschnitt < regel.VonAbschnitt || wk.Abschnitt > regel.BisAbschnitt) continue;
        if (satzBeschaedigt(meet.wkTitelDatei(), wks, e)) continue;
        const int n = wk.Staffelteilnehmer;
        const Staffelbeine staffel(meet, e, n);
        for (const QString& art : {wkdateien::Meldung, wkdateien::MeldungN}) {
            const auto datei = meet.eventFile<Meldesatz>(art, e);
            if (art == wkdateien::MeldungN && !datei.exists()) continue;
            const std::vector<Meldesatz> meldungen = datei.readAll();
            for (size_t j = 1; j < meldungen.size(); ++j) {
                const Meldesatz& m = meldungen[j];
                if (m.Name == 0 || m.Pflichtteilnehmer || satzBeschaedigt(datei, meldungen, qint64(j))) continue;
                const bool swim = geschwommen(char(m.Status));
                if (n <= 0) {
                    if (!zaehlt(m.Name)) continue;
                    Startzaehler& c = zaehler[m.Name];
                    ++c.einzel;
                    if (swim) ++c.einzelGeschwommen;
                    continue;
                }
                // Members beyond the relay file name nobody (the data check reports them).
                for (const Staffelsatz& bein : staffel.vorhandeneVon(m)) {
                    const int person = bein.Name;
                    if (!zaehlt(person)) continue;
                    Startzaehler& c = zaehler[size_t(person)];
                    ++c.staffel;
                    if (swim) ++c.staffelGeschwommen;
                }
            }
        }
    }
}

void druckeListe(Meet& meet, Beanstandungsliste& liste, const meet::StartLimitSatz& regel, const std::vector<Namensatz>& namen,
                 const std::vector<Vereinssatz>& vereine, const std::vector<Startzaehler>& zaehler) {
    Druckkit& k = liste.kit();
    bool zeilen = false;
    for (size_t p = 1; p < zaehler.size(); ++p) {
        for (const Test& t : tests(regel, zaehler[p])) {
            if (t.maximum == 0 || t.meldungen <= t.maximum) continue;
            zeilen = true;
            const Namensatz& person = namen[p];
            k.PrintText(100, liste.y(), FormatPersonName(meet, person, false));
            // A club beyond Vereine.Dat is the file's error, never a blank club printed.
            const Vereinssatz& verein = satzAus(vereine, person.Verein, meet.vereineDatei().path());
            k.PrintTextFitted(700, liste.y(), 1300, vereinLang(verein).left(70));
            k.PrintText(1400, liste.y(), QString::number(t.meldungen) + QString::fromLatin1(t.zeile));
            k.PrintText(1850, liste.y(), QString::number(t.geschwommen) + QStringLiteral(" angetreten"));
            if (t.geschwommen > t.maximum) k.PrintText(2150, liste.y(), QStringLiteral("« Fehler"));
            liste.weiter();
        }
    }
    if (!zeilen) k.PrintText(100, liste.y(), QStringLiteral("----- Keine Beanstandungen -----"));
    liste.beende();
}

} // namespace

bool IsInStartLimitYears(const QString& jahrgang, const QString& aeltester, const QString& juengster) {
    if (jahrgang == u"....") return false;
    const QString von = aeltester == u"u.ä." ? QStringLiteral("1900") : aeltester;
    const QString bis = juengster == u"u.j." ? QStringLiteral("2100") : juengster;
    return von <= jahrgang && jahrgang <= bis;
}

void PruefeStartanzahl(Meet& meet, Pruefzustand& z, bool printMode) {
    bool drucken = printMode;
    bool druckerGefragt = false;
    bool regelGefunden = false;
    // A meet without the file has no rules (the meet dialog writes it when it closes).
    const RecordFile<meet::StartLimitSatz> limits(meet.path(meet::kStartLimitsDat));
    const std::vector<meet::StartLimitSatz> regeln = limits.exists() ? limits.readAll() : std::vector<meet::StartLimitSatz>{};
    std::vector<Namensatz> namen;
    std::vector<Vereinssatz> vereine;
    for (int r = 1; r < meet::kStartLimitSaetze && r < int(regeln.size()); ++r) {
        const meet::StartLimitSatz& regel = regeln[size_t(r)];
        if (int(regel.MaxEinzel) + int(regel.MaxStaffel) + int(regel.MaxGesamt) == 0 || satzBeschaedigt(limits, regeln, r)) continue;
        if (!regelGefunden) {
            namen = meet.namenDatei().readAll();
            vereine = meet.vereineDatei().readAll();
        }
        regelGefunden = true;
        std::vector<Startzaehler> zaehler(namen.size());
        zaehle(meet, regel, namen, zaehler);

        for (size_t p = 1; p < zaehler.size() && !drucken; ++p) {
            for (const Test& t : tests(regel, zaehler[p])) {
                if (drucken) break;
                if (t.maximum == 0 || t.meldungen <= t.maximum) continue;
                const bool warnung = t.geschwommen < t.maximum;
                if (warnung && !z.pruefungAn(2)) continue;
                const Namensatz& person = namen[p];
                // The message names the swimmer's club: one that is damaged is read past.
                if (satzBeschaedigt(meet.vereineDatei(), vereine, person.Verein)) continue;
                const Vereinssatz v = satzAus(vereine, person.Verein, meet.vereineDatei().path());
                const QString kopf = FormatPersonName(meet, person, false) + QStringLiteral("\n( ") + TrimBlanks(v.Bezeichnung.text()) +
                                     TrimBlanks(v.SGSchluessel.text()) + QStringLiteral(" )\n\nwurde mit insgesamt ");
                int antwort;
                if (warnung) {
                    antwort = ZeigeMeldung(kopf + QString::number(t.meldungen) + QString::fromLatin1(t.art) +
                                               QStringLiteral(",\nist aber erst ") + QString::number(t.geschwommen) +
                                               QStringLiteral(" Strecken geschwommen !\n\nAusdruck der Startanzahl-Kontrolle ?\n"
                                                              "[ Ignorieren  =  Kontrolle deaktivieren ]"),
                                           3, 1, skJa, skNein, skIgnorieren, 0, 'W', 3, mrNein, true);
                } else {
                    antwort = ZeigeMeldung(kopf + QString::number(t.meldungen) + QString::fromLatin1(t.art) +
                                               QStringLiteral("\nund ist bereits ") + QString::number(t.geschwommen) +
                                               QStringLiteral(" Strecken geschwommen !\n\nAusdruck der Startanzahl-Kontrolle ?"),
                                           2, 1, skJa, skNein, 0, 0, 'E', 3, mrNein, true);
                }
                if (antwort == mrJa) {
                    drucken = true;
                } else if (antwort == mrIgnorieren) {
                    z.schalteAus(2);
                    ZeigeMeldung(QStringLiteral("Die automatische Kontrolle\n\n>>  Start-Anzahl  <<\n\nwird ausgeschaltet !"), 1, 1, skOK, 0,
                                 0, 0, 'W', 3, mrOK, true);
                }
            }
        }

        if (drucken && !druckerGefragt && !beanstandungslisteDrucken(z)) drucken = false;
        if (drucken && !z.auftraege) drucken = false;
        if (drucken) {
            druckerGefragt = true;
            const QString abschnitte = QString::number(regel.VonAbschnitt) + u'-' + QString::number(regel.BisAbschnitt);
            QCoreApplication::processEvents();
            Beanstandungsliste liste(*z.auftraege, QStringLiteral("zu beanstandende Start-Anzahlen   (Abschnitt ") + abschnitte + u')',
                                     false);
            if (liste.beginne(QStringLiteral("StartAnzahl-Prüfung - Abschnitt ") + abschnitte))
                druckeListe(meet, liste, regel, namen, vereine, zaehler);
            else
                drucken = false;
        }
    }

    if (printMode && !regelGefunden)
        ZeigeMeldung(QStringLiteral("In dieser Veranstaltung\n\nsind keine Startbeschränkungen\n\nhinterlegt."), 1, 1, skOK, 0, 0, 0,
                     'I', 3, mrOK, false);
    if (z.pruefungAn(2) && z.dsvFormularAktiv) CheckStartRestrictionGroups(meet);
}

} // namespace wellar
