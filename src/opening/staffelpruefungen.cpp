#include "staffelpruefungen.h"

#include "beanstandungsliste.h"
#include "pruefzustand.h"
#include "vereinsnamen.h"

#include "ganzersatz.h"
#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "satzbenennung.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "sperren.h"
#include "texte.h"
#include "wktitel.h"


namespace wellar {

namespace {

// The club of a team or swimmer that a check names or prints: beyond Vereine.Dat the
// file's error, never a blank club.
const Vereinssatz& vereinVon(const Meet& meet, const std::vector<Vereinssatz>& vereine, int nr) {
    return satzAus(vereine, nr, meet.vereineDatei().path());
}


} // namespace

bool staffelnameNormgerecht(const QString& name) {
    const int p = name.indexOf(QStringLiteral(". Mannschaft"));
    if (p < 1) return false;
    return name.left(p).left(4).toInt() >= 1;
}

QString staffelnameRepariert(const QString& name) {
    const int p = name.indexOf(QStringLiteral(".Mannschaft"));
    if (p < 0) return name;
    QString repariert = name.left(p + 1) + u' ' + name.mid(p + 1);
    while (repariert.endsWith(u' ')) repariert.chop(1);
    // A name the blank would push beyond the 25 characters the record holds stays as
    // it is: cut, it would lose its last letter in silence. It is then named as a name
    // against the norm, for the office to shorten.
    return repariert.size() <= 25 ? repariert : name;
}

void CheckRelayTeamNames(Meet& meet, Pruefzustand& z, bool printMode) {
    if (meet.titelSatz().DMSVeranstaltung) return;
    if (!z.pruefungAn(4) && !printMode) return;
    const auto namenDatei = meet.namenDatei();
    std::vector<Namensatz> namen = namenDatei.readAll();
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    bool gefunden = false, ignoriert = false, druckMoeglich = z.auftraege != nullptr;
    std::unique_ptr<Beanstandungsliste> liste;
    for (size_t i = 1; i < namen.size(); ++i) {
        Namensatz& p = namen[i];
        if (char(p.Geschlecht) != 'S' || satzBeschaedigt(namenDatei, namen, qint64(i))) continue;
        const QString repariert = staffelnameRepariert(p.Familienname.text());
        if (repariert != p.Familienname.text()) {
            const Namensatz gelesen = p;
            p.Familienname.set(repariert);
            unterMeetsperre(meet, [&](const Schreibrecht& recht) {
                repariereUeberGelesenes(recht, namenDatei, qint64(i), gelesen, p, benennePerson(gelesen));
            });
        }
        if (ignoriert || staffelnameNormgerecht(p.Familienname.text()) || satzBeschaedigt(meet.vereineDatei(), vereine, p.Verein))
            continue;
        const Vereinssatz& v = vereinVon(meet, vereine, p.Verein);
        if (druckMoeglich && !liste) {
            gefunden = true;
            const int r = ZeigeMeldung(QStringLiteral("Der Staffelname\n") + TrimBlanks(p.Familienname.text()) + QStringLiteral("\n( ") +
                                           TrimBlanks(v.Bezeichnung.text()) +
                                           QStringLiteral(" )\nentspricht nicht der Norm \"x. Mannschaft\" .\n\n"
                                                          "Ausdruck der Kontrolle ?\n[ Ignorieren  =  Kontrolle deaktivieren ]"),
                                       3, 1, skJa, skNein, skIgnorieren, 0, 'W', 3, mrNein, false);
            if (r == mrIgnorieren) {
                ignoriert = true;
                continue;
            }
            if (r == mrJa) {
                if (!beanstandungslisteDrucken(z)) {
                    druckMoeglich = false;
                } else {
                    auto l = std::make_unique<Beanstandungsliste>(*z.auftraege, QStringLiteral("zu beanstandende Staffelnamen"), true);
                    if (l->beginne(QStringLiteral("Staffelnamen-Prüfung"))) liste = std::move(l);
                }
            }
        }
        if (liste) {
            liste->kit().PrintText(100, liste->y(), TrimBlanks(p.Familienname.text()));
            liste->kit().PrintText(900, liste->y(), vereinLang(v).left(100));
            liste->weiter();
        }
    }
    if (liste) liste->beende();
    if (ignoriert) {
        z.schalteAus(4);
        ZeigeMeldung(QStringLiteral("Die automatische Kontrolle\n\nder Staffelnamen\n\nwird ausgeschaltet !"), 1, 1, skOK, 0, 0, 0, 'W', 3,
                     mrOK, true);
    }
    if (printMode && !gefunden)
        ZeigeMeldung(QStringLiteral("Keine Beanstandungen gefunden."), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
}

void CheckDuplicateRelaySwimmers(Meet& meet, Pruefzustand& z, bool printMode) {
    if (!z.pruefungAn(3) && !printMode) return;
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const Satzliste<Namensatz> namen(meet.namenDatei());
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    struct Beanstandung {
        int person;
        int wk;
    };
    std::vector<Beanstandung> fehler;
    for (int e = 1; e < int(wks.size()); ++e) {
        const int n = wks[size_t(e)].Staffelteilnehmer;
        if (n <= 0 || satzBeschaedigt(meet.wkTitelDatei(), wks, e)) continue;
        const auto md = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (!md.exists()) continue;
        const std::vector<Meldesatz> meldungen = md.readAll();
        const Staffelbeine staffel(meet, e, n);
        std::vector<int> imWk;
        for (size_t j = 1; j < meldungen.size(); ++j) {
            const Meldesatz& m = meldungen[j];
            const char st = char(m.Status);
            if (m.Name == 0 || m.Status.code() < uint8_t(' ') || st == 'N' || st == 'Z' || m.Nachschwimmer ||
                satzBeschaedigt(md, meldungen, qint64(j)))
                continue;
            // This check runs on with what it can read: an entry or member naming a record
            // beyond Namen.DAT, and members beyond the relay file, are the damage report's
            // (which runs first), and name nobody here.
            if (!namen.hat(m.Name) || namen.saetze()[m.Name].Abmeldung) continue;
            std::vector<int> inStaffel;
            for (const Staffelsatz& bein : staffel.vorhandeneVon(m)) {
                const int person = bein.Name;
                if (person <= 0 || !namen.hat(person)) continue;
                const Namensatz& p = namen.saetze()[size_t(person)];
                const char g = QChar(char(p.Geschlecht)).toUpper().toLatin1();
                if (g != 'D' && g != 'M' && g != 'W') continue;
                // A swimmer whose club is damaged is left out: the message names the club.
                if (p.Verein > 0 && satzBeschaedigt(meet.vereineDatei(), vereine, p.Verein)) continue;
                if (std::find(inStaffel.begin(), inStaffel.end(), person) == inStaffel.end()) inStaffel.push_back(person);
            }
            for (int person : inStaffel) {
                if (std::find(imWk.begin(), imWk.end(), person) == imWk.end()) imWk.push_back(person);
                else fehler.push_back({person, e});
            }
        }
    }
    if (fehler.empty()) {
        if (printMode) ZeigeMeldung(QStringLiteral("Keine Beanstandungen gefunden."), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return;
    }
    bool drucken = printMode;
    if (!printMode) {
        const Beanstandung& b = fehler.front();
        const Namensatz& p = namen.satz(b.person);
        const Vereinssatz& v = vereinVon(meet, vereine, p.Verein);
        const int r = ZeigeMeldung(FormatPersonName(meet, p, false) + QStringLiteral("\n( ") + TrimBlanks(v.Bezeichnung.text()) +
                                       TrimBlanks(v.SGSchluessel.text()) + QStringLiteral(" )\n\nist in mehreren Staffeln\ndes WK ") +
                                       GetEventNumberText(meet, b.wk) +
                                       QStringLiteral(" gemeldet !\n\nAusdruck der Kontrolle ?\n[ Ignorieren  =  Kontrolle deaktivieren ]"),
                                   3, 1, skJa, skNein, skIgnorieren, 0, 'E', 3, mrNein, true);
        if (r == mrJa) drucken = true;
        if (r == mrIgnorieren) {
            z.schalteAus(3);
            ZeigeMeldung(QStringLiteral("Die automatische Kontrolle\n\n>>  doppelte Staffelteilnehmer  <<\n\nwird ausgeschaltet !"), 1, 1,
                         skOK, 0, 0, 0, 'W', 3, mrOK, true);
        }
    }
    if (!drucken || !z.auftraege || !beanstandungslisteDrucken(z)) return;
    Beanstandungsliste liste(*z.auftraege, QStringLiteral("zu beanstandende Staffel-Starts"), false);
    if (!liste.beginne(QStringLiteral("Staffelstart-Prüfung"))) return;
    Druckkit& k = liste.kit();
    for (const Beanstandung& b : fehler) {
        const Namensatz& p = namen.satz(b.person);
        k.PrintText(100, liste.y(), FormatPersonName(meet, p, false));
        k.PrintTextFitted(700, liste.y(), 1300, vereinLang(vereinVon(meet, vereine, p.Verein)).left(70));
        k.PrintText(1400, liste.y(), QStringLiteral("Einsatz in mehreren Staffeln des WKs ") + GetEventNumberText(meet, b.wk));
        liste.weiter();
    }
    liste.beende();
}

void CheckRelayEntryKinds(Meet& meet) {
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const Satzliste<Namensatz> namen(meet.namenDatei());
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    for (int e = 1; e < int(wks.size()); ++e) {
        const auto md = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (!md.exists() || satzBeschaedigt(meet.wkTitelDatei(), wks, e)) continue;
        std::vector<Meldesatz> meldungen = md.readAll();
        const bool staffel = wks[size_t(e)].Staffelteilnehmer > 0;
        for (size_t j = 1; j < meldungen.size(); ++j) {
            Meldesatz& m = meldungen[j];
            // A damaged record is damage the opening named: it stays as it lies.
            if (m.Name == 0 || satzBeschaedigt(md, meldungen, qint64(j))) continue;
            if (int(m.SatzNr) != int(j)) {
                const Meldesatz gelesen = m;
                m.SatzNr = uint16_t(j);
                unterMeetsperre(meet, [&](const Schreibrecht& recht) {
                    repariereUeberGelesenes(recht, md, qint64(j), gelesen, m, benenneMeldung(meet, e, gelesen));
                });
            }
            // An entry naming a record beyond Namen.DAT is the damage report's (which runs
            // first); this check goes on with the others.
            if (!namen.hat(m.Name) || satzBeschaedigt(meet.namenDatei(), namen.saetze(), m.Name)) continue;
            const Namensatz& p = namen.saetze()[m.Name];
            const char g = char(p.Geschlecht);
            const bool falsch = staffel ? (g != '.' && g != 'S') : g == 'S';
            if (!falsch || (p.Verein > 0 && satzBeschaedigt(meet.vereineDatei(), vereine, p.Verein))) continue;
            const Vereinssatz& v = vereinVon(meet, vereine, p.Verein);
            const QString sg = TrimBlanks(v.SGSchluessel.text());
            const QString verein = TrimBlanks(v.Bezeichnung.text()) + (sg.isEmpty() ? QString() : QStringLiteral(" (") + sg + u')');
            const QString text = staffel
                ? QStringLiteral("Einzelmeldung in einem Staffelwettkampf:\n\nWK ") + wks[size_t(e)].WkNrAlpha.text() + u'\n' +
                      TrimBlanks(p.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(p.Vorname.text()) + u'\n' + verein
                : QStringLiteral("Staffelmeldung in einem Einzelwettkampf:\n\nWK ") + wks[size_t(e)].WkNrAlpha.text() + u'\n' +
                      TrimBlanks(p.Familienname.text()) + u'\n' + verein;
            ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        }
    }
}

} // namespace wellar
