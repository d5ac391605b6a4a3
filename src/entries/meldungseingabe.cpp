#include "meldungseingabe.h"
#include "dateiaenderungen.h"

#include "aktivenarchiv.h"
#include "eintraege.h"
#include "hinweis.h"
#include "meet.h"
#include "people/vereinsfilter.h"
#include "personen.h"
#include "records.h"
#include "texte.h"
#include "zeiten.h"
#include "satzvergabe.h"
#include "wettkampftitel.h"

#include <QCollator>

#include <algorithm>

namespace wellar {

namespace {

bool geloescht(const Vereinssatz& v) { return v.Archiv.text().startsWith(QStringLiteral("........")); }

// Valid when something other than blanks and control characters remains.
bool textGueltig(const QString& t) {
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() > 32; });
}

QString ohneFuehrendeSteuerzeichen(QString t) {
    while (t.size() > 1 && t.at(0).unicode() <= 32) t.remove(0, 1);
    return t;
}

MeldungsPruefErgebnis abgelehnt(MeldungsPruefErgebnis r, MeldungsFeld feld, int stufe) {
    r.ok = false;
    r.feld = feld;
    r.stufe = stufe;
    return r;
}

int fehlerMeldung(const QString& text, int stufe, bool sound = true) {
    return ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', stufe, mrOK, sound);
}

} // namespace

QStringList eingabeVereine(const Meet& meet) {
    QStringList l;
    const auto alle = meet.vereineDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i)
        if (!geloescht(alle[i]) && FilterPruefung(alle[i].Verband.text())) l << clubListText(alle[i]);
    std::sort(l.begin(), l.end());
    return l;
}

int eingabeVereinNr(const Meet& meet, const QString& zeile) {
    const auto alle = meet.vereineDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i)
        if (clubListText(alle[i]) == zeile) return int(i);
    return 0;
}

QString geschlechtsWort(char g) {
    switch (g) {
    case 'D': return QStringLiteral(" divers");
    case 'M': return QStringLiteral(" männlich");
    case 'S': return QStringLiteral(" Staffel");
    case 'W': return QStringLiteral(" weiblich");
    default: return {};
    }
}

char geschlechtAusWort(const QString& wort) {
    const QString t = TrimBlanks(wort).toUpper();
    return t.isEmpty() ? char(0) : char(t.at(0).toLatin1());
}

QStringList eingabePersonen(const Meet& meet, int verein) {
    QStringList l;
    if (verein <= 0) return l;
    const auto namen = meet.namenDatei().readAll();
    for (size_t i = 1; i < namen.size(); ++i) {
        const Namensatz& n = namen[i];
        if (n.Verein != verein) continue;
        l << QStringList{n.Familienname.text(), n.Vorname.text(), n.Jahrgang.text(), geschlechtsWort(n.Geschlecht),
                         n.WkPass.text(), n.Namenzusatz.text()}
                 .join(u'\t');
    }
    const Vereinssatz v = meet.vereineDatei().read(verein);
    const Aktivenarchiv archiv = Aktivenarchiv::vonVerein(meet.ctx(), v);
    if (archiv.exists()) {
        for (const Namenarchivsatz& a : archiv.eintraege()) {
            bool bekannt = false;
            for (size_t i = 1; i < namen.size() && !bekannt; ++i) {
                const Namensatz& n = namen[i];
                bekannt = n.Verein == verein && n.Familienname.text() == a.Familienname.text() &&
                          n.Vorname.text() == a.Vorname.text() && n.Jahrgang.text() == a.Jahrgang.text() &&
                          n.Geschlecht == a.Geschlecht;
            }
            if (bekannt) continue;
            l << QStringList{a.Familienname.text(), a.Vorname.text(), a.Jahrgang.text(), geschlechtsWort(a.Geschlecht),
                             a.IdNr.text(), QString()}
                     .join(u'\t');
        }
    }
    std::sort(l.begin(), l.end());
    return l;
}

int besteNamenszeile(const QStringList& zeilen, const QString& text) {
    const QString t = text.left(25).toUpper();
    int beste = -1, besteLaenge = 0;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString z = zeilen[i].left(25).toUpper();
        int n = 0;
        while (n < t.size() && n < z.size() && t.at(n) == z.at(n)) ++n;
        if (n > besteLaenge) {
            besteLaenge = n;
            beste = i;
        }
    }
    return beste;
}

WkAnzeige wkAnzeige(const Meet& meet, const QString& nummer, char g, const QString& jahrgang) {
    WkAnzeige a;
    const QString gesucht = TrimBlanks(nummer);
    if (gesucht.isEmpty()) return a;
    for (int i = 0; i < meet.listeWkFolge.size() && a.wk == 0; ++i)
        if (TrimBlanks(meet.listeWkFolge[i]).compare(gesucht, Qt::CaseInsensitive) == 0) a.wk = i + 1;
    if (a.wk == 0 || a.wk >= meet.wkTitelDatei().count()) {
        a.wk = 0;
        return a;
    }
    const WkTitelSatz wk = meet.wkTitelDatei().read(a.wk);
    a.titel = TrimBlanks(wk.Name.text()) + ausuebungsZusatz(wk.Ausuebung);
    const char wg = wk.Geschlecht;
    a.geschlecht = wg == 'M' ? QStringLiteral("männlich") : wg == 'W' ? QStringLiteral("weiblich") : QStringLiteral("mixed");
    const QString alt = wk.AeltesterJg.text(), jung = wk.JuengsterJg.text();
    const bool altOffen = alt == QStringLiteral("u.ä."), jungOffen = jung == QStringLiteral("u.j.");
    if (altOffen && jungOffen) a.jahrgaenge = QStringLiteral("alle Jahrgänge");
    else if (jungOffen) a.jahrgaenge = alt + QStringLiteral(" u.j.");
    else if (altOffen) a.jahrgaenge = jung + QStringLiteral(" u.ä.");
    else a.jahrgaenge = alt + QStringLiteral(" - ") + jung;
    a.staffel = wk.Staffelteilnehmer != 0;
    if (a.staffel != (g == 'S')) a.rot = true;
    else if (g != 'S' && ((wg == 'M' && g != 'M') || (wg == 'W' && g != 'W'))) a.rot = true;
    else if (!a.staffel && ((!altOffen && alt > jahrgang) || (!jungOffen && jung < jahrgang))) a.rot = true;
    return a;
}

QString meldungsFeld(const QString& zeile, int n) { return zeile.split(u'\t').value(n - 1); }

MeldungsPruefErgebnis pruefeMeldung(Meet& meet, const MeldungsFelder& f, MeldungsAbfragen& abfragen) {
    MeldungsPruefErgebnis r;
    const bool staffel = f.geschlecht == 'S';
    if (!textGueltig(ohneFuehrendeSteuerzeichen(f.familienname))) {
        fehlerMeldung(staffel ? QStringLiteral("Die Staffelbezeichnung ist ungültig !")
                              : QStringLiteral("Der Familienname ist ungültig !"),
                      2);
        return abgelehnt(r, MeldungsFeld::Familienname, 2);
    }
    if (!staffel) {
        if (!textGueltig(ohneFuehrendeSteuerzeichen(f.vorname))) {
            fehlerMeldung(QStringLiteral("Der Vorname ist ungültig !"), 2);
            return abgelehnt(r, MeldungsFeld::Vorname, 2);
        }
        const int jahr = TrimBlanks(f.jahrgang).toInt();
        if (!textGueltig(ohneFuehrendeSteuerzeichen(f.jahrgang)) || jahr < 1900 || jahr > 2100) {
            fehlerMeldung(QStringLiteral("Der Jahrgang ist ungültig !"), 1);
            return abgelehnt(r, MeldungsFeld::Jahrgang, 1);
        }
    }
    if (f.geschlecht == 0) {
        fehlerMeldung(QStringLiteral("Das Geschlecht ist ungültig !"), 2);
        return abgelehnt(r, MeldungsFeld::Geschlecht, 2);
    }
    const QString familie = f.familienname.trimmed().left(25), vorname = f.vorname.trimmed().left(25),
                  jahrgang = f.jahrgang.trimmed().left(4), zusatz = TrimBlanks(f.namenzusatz).left(10),
                  pass = TrimBlanks(f.wkPass).left(25);

    const auto namen = meet.namenDatei();
    const std::vector<Namensatz> alle = namen.readAll();
    for (size_t i = 0; i < alle.size() && r.person == 0; ++i) {
        const Namensatz& n = alle[i];
        if (n.Verein == f.verein && n.Familienname.text() == familie && n.Vorname.text() == vorname &&
            n.Jahrgang.text() == jahrgang && n.Geschlecht == f.geschlecht && n.Namenzusatz.text() == zusatz &&
            n.WkPass.text() == pass)
            r.person = int(i);
    }
    if (r.person == 0) {
        const Vereinssatz v = meet.vereineDatei().read(f.verein);
        const Aktivenarchiv archiv = Aktivenarchiv::vonVerein(meet.ctx(), v);
        // A club without an archive file has no archive to take people from.
        const std::vector<Namenarchivsatz> eintraege =
            archiv.exists() ? RecordFile<Namenarchivsatz>(archiv.pfad()).readAll() : std::vector<Namenarchivsatz>{};
        for (const Namenarchivsatz& a : eintraege) {
            if (a.Familienname.text() != familie || a.Vorname.text() != vorname || a.Jahrgang.text() != jahrgang ||
                a.Geschlecht != f.geschlecht || a.IdNr.text() != pass)
                continue;
            if (!NeuePersonMoeglich(meet)) return abgelehnt(r, MeldungsFeld::Familienname, 3);
            Namensatz n{};
            n.Verein = uint16_t(f.verein);
            n.Familienname = a.Familienname.text();
            n.Vorname = a.Vorname.text();
            n.WkPass = a.IdNr.text();
            n.Jahrgang = a.Jahrgang.text();
            n.Geschlecht = char(a.Geschlecht);
            n.ArchivNr = a.SatzNr;
            n.Freifeld = QStringLiteral(".....");
            r.person = int(haengeSatzAn(namen, [&](qint64 satz) {
                n.SatzNr = uint16_t(satz);
                return n;
            }));
            r.personAngelegt = true;
            break;
        }
    }
    if (r.person == 0) {
        if (!NeuePersonMoeglich(meet)) return abgelehnt(r, MeldungsFeld::Familienname, 3);
        const QString frage = QStringLiteral("Name weder in der aktuellen Veranstaltung noch im Archiv gefunden !\n\nName neu anlegen ?");
        int antwort = mrJa;
        if (f.csv && abfragen.neuerName) {
            antwort = ZeigeMeldung(frage + QStringLiteral("\n\n[ Ignorieren  =  Abfrage ausschalten ]"), 3, 1, skJa, skNein,
                                   skIgnorieren, 0, 'C', 3, mrJa, false);
            if (antwort == mrIgnorieren) {
                abfragen.neuerName = false;
                antwort = mrJa;
            }
        } else if (!f.csv) {
            antwort = ZeigeMeldung(frage, 2, 1, skJa, skNein, 0, 0, 'C', 2, mrJa, false);
        }
        if (antwort != mrJa) return abgelehnt(r, MeldungsFeld::Familienname, 2);
        if (std::any_of(f.handicaps.begin(), f.handicaps.end(), [](int h) { return h < 0; })) {
            fehlerMeldung(QStringLiteral("Die Handicaps sind nicht richtig ausgewählt !"), 3, false);
            return abgelehnt(r, MeldungsFeld::Handicaps, 3);
        }
        if (!f.csv && std::any_of(f.handicaps.begin(), f.handicaps.end(), [](int h) { return h > 0; })) {
            if (abfragen.handicapSeite) abfragen.handicapSeite(true);
            const int a = ZeigeMeldung(QStringLiteral("Sind die Handicaps richtig ausgewählt ?"), 2, 1, skJa, skNein, 0, 0,
                                       'C', 2, mrJa, false);
            if (abfragen.handicapSeite) abfragen.handicapSeite(false);
            if (a != mrJa) return abgelehnt(r, MeldungsFeld::Familienname, 2);
        }
        Namensatz n{};
        n.Verein = uint16_t(f.verein);
        n.Familienname = familie;
        n.Vorname = vorname;
        n.WkPass = pass;
        n.Jahrgang = jahrgang;
        n.Geschlecht = f.geschlecht;
        for (int k = 0; k < 16; ++k) n.Handicap[size_t(k + 1)] = uint8_t(std::max(0, f.handicaps[size_t(k)]));
        n.Freifeld = QStringLiteral(".....");
        n.Namenzusatz = zusatz;
        r.person = int(haengeSatzAn(namen, [&](qint64 satz) {
            n.SatzNr = uint16_t(satz);
            return n;
        }));
        r.personAngelegt = true;
    }

    if (f.wk <= 0 || f.wk >= meet.wkTitelDatei().count()) return abgelehnt(r, MeldungsFeld::Keins, 3);
    const WkTitelSatz wk = meet.wkTitelDatei().read(f.wk);
    meet.puffer().wk = wk;
    if (wk.Staffelteilnehmer != 0 && !staffel) {
        fehlerMeldung(QStringLiteral("Einzel-Meldung zu einem Staffel-Wettkampf !"), 3);
        return abgelehnt(r, MeldungsFeld::Geschlecht, 3);
    }
    if (wk.Staffelteilnehmer == 0 && staffel) {
        fehlerMeldung(QStringLiteral("Staffel-Meldung zu einem Einzel-Wettkampf !"), 3);
        return abgelehnt(r, MeldungsFeld::Geschlecht, 3);
    }
    if (wk.Staffelteilnehmer == 0) {
        const QString alt = wk.AeltesterJg.text(), jung = wk.JuengsterJg.text();
        if ((alt != QStringLiteral("u.ä.") && alt > jahrgang) || (jung != QStringLiteral("u.j.") && jung < jahrgang)) {
            if (ZeigeMeldung(QStringLiteral("Falscher Jahrgang !\n\nMeldung dennoch akzeptieren ?"), 2, 2, skJa, skNein, 0,
                             0, 'E', 3, mrNein, true) != mrJa)
                return abgelehnt(r, MeldungsFeld::Jahrgang, 3);
        }
    }
    const char wg = wk.Geschlecht;
    if (((wg == 'M' && f.geschlecht != 'M') || (wg == 'W' && f.geschlecht != 'W')) &&
        !(wk.Staffelteilnehmer != 0 && staffel)) {
        if (ZeigeMeldung(QStringLiteral("Falsches Geschlecht !\n\nMeldung dennoch akzeptieren ?"), 2, 2, skJa, skAbbruch,
                         0, 0, 'E', 3, mrAbbruch, true) != mrJa)
            return abgelehnt(r, MeldungsFeld::Geschlecht, 3);
    }
    QString zeit = f.meldezeit.left(11);
    if (zeit.startsWith(u'0')) zeit[0] = u' ';
    const Zeitform form = meet.zeitform();
    const QString min = FormatTimeForOutput(wk.minimalZeit.text(), form, false);
    const QString max = FormatTimeForOutput(wk.maximalZeit.text(), form, false);
    if (!(min <= zeit && zeit <= max)) {
        const QString frage = QStringLiteral("unerwartete Meldezeit in WK ") + wk.WkNrAlpha.text() + QStringLiteral("!\n") +
                              QStringLiteral("Meldezeit liegt nicht zwischen ") + min + QStringLiteral(" und ") + max +
                              QStringLiteral(" !\n\nMeldezeit akzeptieren ?");
        int antwort = mrJa;
        if (f.csv && abfragen.falscheMeldezeit) {
            antwort = ZeigeMeldung(frage + QStringLiteral("\n\n[ Ignorieren  =  Abfrage ausschalten ]"), 3, 1, skJa, skNein,
                                   skIgnorieren, 0, 'C', 3, mrJa, true);
            if (antwort == mrIgnorieren) {
                abfragen.falscheMeldezeit = false;
                antwort = mrJa;
            }
        } else if (!f.csv) {
            antwort = ZeigeMeldung(frage, 2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, true);
        }
        if (antwort != mrJa) return abgelehnt(r, MeldungsFeld::Meldezeit, 3);
    }
    r.ok = true;
    r.zeile = QStringList{u' ' + wk.WkNrAlpha.text().rightJustified(4, u' '),
                          familie,
                          staffel ? QString() : vorname,
                          jahrgang,
                          f.vereinZeile,
                          zeit,
                          QString::number(f.wk),
                          QString::number(r.person),
                          staffel ? QString() : TrimBlanks(f.startnummer).left(6)}
                  .join(u'\t');
    return r;
}

void legeStartnummernDateiAn(const Meet& meet) {
    const auto f = meet.startNrDatei();
    if (f.exists()) return;
    Startnummernsatz s{};
    s.Nr = QStringLiteral("0");
    f.createIfMissing(s);
}

int speichereMeldungen(Meet& meet, QStringList& zeilen) {
    const TeileEinzelnGanz einzeln(QStringLiteral("jede Meldung wird für sich angelegt, ihre Startnummer erst danach, da sie die "
                                                  "Meldung nennt"));
    legeStartnummernDateiAn(meet);
    int gespeichert = 0;
    const Zeitform form = meet.zeitform();
    while (!zeilen.isEmpty()) {
        const QString z = zeilen.first();
        bool okWk = false, okPerson = false;
        const int wk = meldungsFeld(z, 7).toInt(&okWk);
        const int person = meldungsFeld(z, 8).toInt(&okPerson);
        if (!okPerson || !okWk || wk <= 0 || wk >= meet.wkTitelDatei().count()) {
            fehlerMeldung(QStringLiteral("Namen-Nr. ist nicht decodierbar!\nSpeichern wird abgebrochen !"), 3);
            break;
        }
        const QString zeit = FormatTimeForStorage(meldungsFeld(z, 6), form).left(8);
        const QString start = meldungsFeld(z, 9).left(6);
        meet.puffer().wk = meet.wkTitelDatei().read(wk);
        const int nr = AddEntry(meet, false, wk, person, zeit, false, false, false);
        if (nr >= 0) {
            ++gespeichert;
            if (!start.isEmpty()) {
                Startnummernsatz s{};
                s.Nr = start;
                s.WK = int16_t(wk);
                s.Satz = int16_t(nr);
                s.Staffelpos = 0;
                meet.startNrDatei().append(s);
            }
        }
        zeilen.removeFirst();
    }
    return gespeichert;
}

} // namespace wellar
