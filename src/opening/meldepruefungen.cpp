#include "meldepruefungen.h"

#include "sanduhr.h"
#include "vereinsnamen.h"
#include "wettkampfkurzcode.h"
#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "satzzugriff.h"
#include "sperren.h"
#include "texte.h"
#include "wktitel.h"
#include "zeiten.h"
#include "events/wettkampf.h"


#include <array>
#include <cmath>

namespace wellar {

namespace {

constexpr int kErstesJahr = 1890;
constexpr int kLetztesJahr = 2110;

// A year text as a table year: "u.ä." and "u.j." are the ends, a text that is no
// number counts as 2101, and years outside the table are drawn to its ends.
int tabellenJahr(const QString& text, int ohneZahl) {
    const QString t = TrimBlanks(text);
    if (t == u"u.ä.") return kErstesJahr;
    if (t == u"u.j.") return kLetztesJahr;
    bool ok = false;
    const int j = t.toInt(&ok);
    return std::clamp(ok ? j : ohneZahl, kErstesJahr, kLetztesJahr);
}

// A club beyond Vereine.Dat (`pfad`) is the file's error, never a swimmer without a club.
Vereinssatz vereinVon(const std::vector<Vereinssatz>& vereine, int nr, const QString& pfad) {
    return nr > 0 ? satzAus(vereine, nr, pfad) : Vereinssatz{};
}

// The entry's person; a number beyond Namen.DAT (`pfad`) is the file's error, never an
// entry left out of the check.
const Namensatz& personVon(const std::vector<Namensatz>& namen, int nr, const QString& pfad) {
    return satzAus(namen, nr, pfad);
}


} // namespace

void CheckEventYearCoverage(Meet& meet) {
    Sanduhr uhr;
    const auto wkDatei = meet.wkTitelDatei();
    const std::vector<WkTitelSatz> wks = wkDatei.readAll();
    const std::vector<Wertungskonservensatz> konserven = meet.wertungDatei().readAll();
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    for (int e = 1; e < int(wks.size()); ++e) {
        const WkTitelSatz& wk = wks[size_t(e)];
        // A damaged event, or one whose template is damaged, has no years to check
        // against: the opening's report named it, and the check reads past it.
        if (satzBeschaedigt(wkDatei, e, wk)) continue;
        std::array<bool, kLetztesJahr - kErstesJahr + 1> jahre{};
        bool vorlageBeschaedigt = false;
        for (int k = 0; k < kMaxWertungen; ++k) {
            const int nr = wk.Wertung[size_t(k)].KonservenNr;
            if (nr < 0) continue;
            if (size_t(nr) < konserven.size() && satzBeschaedigt(meet.wertungDatei(), nr, konserven[size_t(nr)])) {
                vorlageBeschaedigt = true;
                break;
            }
            // A template beyond Wertung.Dat (a file cut short) is the file's error; the
            // category stays, so that restoring the file restores it, and no entry's place
            // in its slot is orphaned.
            const Wertungskonservensatz& t = satzAus(konserven, nr, meet.wertungDatei().path());
            const int alt = tabellenJahr(t.alt.text(), kErstesJahr);
            const int jung = tabellenJahr(t.jung.text(), kLetztesJahr);
            for (int j = alt; j <= jung; ++j) jahre[size_t(j - kErstesJahr)] = true;
        }
        if (vorlageBeschaedigt) continue;
        const auto meldungen = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (!meldungen.exists()) continue;
        const std::vector<Meldesatz> alle = meldungen.readAll();
        for (size_t j = 1; j < alle.size(); ++j) {
            const Meldesatz& m = alle[j];
            if (m.Status.code() < uint8_t(' ') || satzBeschaedigt(meldungen, qint64(j), m)) continue;
            if (satzBeschaedigt(meet.namenDatei(), namen, m.Name)) continue;
            const Namensatz& p = personVon(namen, m.Name, meet.namenDatei().path());
            if (jahre[size_t(tabellenJahr(p.Jahrgang.text(), 2101) - kErstesJahr)]) continue;
            if (p.Verein > 0 && satzBeschaedigt(meet.vereineDatei(), vereine, p.Verein)) continue;
            const QString verein = vereinKurz(vereinVon(vereine, p.Verein, meet.vereineDatei().path()));
            const QString kopf = QStringLiteral("Im Wettkampf ") + wk.WkNrAlpha.text() + QStringLiteral(" wird mindestens \n\n");
            const QString text = wk.Staffelteilnehmer > 0
                ? kopf + TrimBlanks(p.Familienname.text()) + u'\n' + verein +
                      QStringLiteral("\n\nn i c h t   im Protokoll erscheinen,\n"
                                     "da der Jahrgang der Staffel nicht von den Wertungen abgedeckt wird !")
                : kopf + FormatPersonName(meet, p, false) + u'\n' + verein +
                      QStringLiteral("\n\nn i c h t   im Protokoll erscheinen\n"
                                     "da der Jahrgang nicht von den Wertungen abgedeckt wird !");
            {
                Sanduhrpause pause;
                ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
            }
            break;
        }
    }
}

void CheckPointsFactors(Meet& meet) {
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    for (size_t e = 1; e < wks.size(); ++e) {
        for (int k = 0; k < kMaxWertungen; ++k) {
            const WkWertung& w = wks[e].Wertung[size_t(k)];
            if (w.KonservenNr < 0 || char(w.Punktewertung) == 'K' || double(w.PunkteFaktor) != 0.0) continue;
            ZeigeMeldung(QStringLiteral("Bitte kontrollieren Sie die Punkte-Faktoren !\n\n( Punktewertungs-Übersicht )"), 1, 1, skOK,
                         0, 0, 0, 'E', 3, mrOK, false);
            return;
        }
    }
}

void CheckStartRestrictionGroups(Meet& meet) {
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const int N = int(wks.size()) - 1;
    if (N < 1) return;
    const int S = wks[size_t(N)].Abschnitt;
    if (S <= 1) return;
    const int P = int(std::nearbyint(double(N) / double(S)));  // halves to the even number
    if (P < 1) return;
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    std::vector<QString> kurz(size_t(N) + 1);
    std::vector<std::vector<Meldesatz>> meldungen(size_t(N) + 1);
    for (int e = 1; e <= N; ++e) {
        kurz[size_t(e)] = eventShortCode(wks[size_t(e)].Name.text(), char(wks[size_t(e)].Geschlecht));
        const auto d = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (d.exists()) meldungen[size_t(e)] = d.readAll();
    }
    const QString punkte(20, u'.');
    for (int i = 1; i <= S - 1; ++i) {
        for (int e = (i - 1) * P + 1; e <= i * P && e <= N; ++e) {
            const std::vector<Meldesatz>& liste = meldungen[size_t(e)];
            const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
            for (size_t j = 1; j < liste.size(); ++j) {
                // Free slots name no swimmer; damaged records are read past.
                if (liste[j].Name == 0 || satzBeschaedigt(datei, liste, qint64(j)) ||
                    satzBeschaedigt(meet.namenDatei(), namen, liste[j].Name))
                    continue;
                const Namensatz& p = personVon(namen, liste[j].Name, meet.namenDatei().path());
                if (p.Verein > 0 && satzBeschaedigt(meet.vereineDatei(), vereine, p.Verein)) continue;
                if (p.Familienname.text() == punkte && p.Vorname.text() == punkte && p.Jahrgang.text() == u"...." &&
                    char(p.Geschlecht) == '.')
                    continue;
                const Vereinssatz v = vereinVon(vereine, p.Verein, meet.vereineDatei().path());
                for (int s = i + 1; s <= S; ++s) {
                    const int partner = e + (s - i) * P;
                    if (partner > N || kurz[size_t(partner)] != kurz[size_t(e)]) continue;
                    const std::vector<Meldesatz>& andere = meldungen[size_t(partner)];
                    for (size_t k = 1; k < andere.size(); ++k) {
                        if (andere[k].Name != liste[j].Name) continue;
                        ZeigeMeldung(QStringLiteral("Verletzung der Start-Beschränkungen :\n\n") + FormatPersonName(meet, p, false) +
                                         QStringLiteral("\n( ") + TrimBlanks(v.Bezeichnung.text()) + TrimBlanks(v.SGSchluessel.text()) +
                                         QStringLiteral(" )\n\nist im WK ") + GetEventNumberText(meet, e) +
                                         QStringLiteral(" und auch\nim WK ") + GetEventNumberText(meet, partner) +
                                         QStringLiteral(" gemeldet !"),
                                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
                    }
                }
            }
        }
    }
}

QString sonderwertungsEndzeit(double rang, Zeitform form) {
    const QString text = SecondsToTimeText(rang, form);
    return form == Zeitform::Stunden ? FormatTimeForStorage(text.mid(2, 11), form) : text.mid(2, 8);
}

bool durchSonderwertungGewertet(const Meldesatz& m, Zeitform form) {
    const double rang = double(m.RanglistenZeitReal);
    return char(m.Status) == 'A' && rang > 0.005 && m.Endzeit.text() == sonderwertungsEndzeit(rang, form);
}

bool SonderwertungInKraft(const Meet& meet) {
    const int n = meet.anzahlWettkaempfe();
    const Zeitform form = meet.zeitform();
    for (int e = 1; e <= n; ++e) {
        const auto d = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (!d.exists()) continue;
        const std::vector<Meldesatz> alle = d.readAll();
        for (size_t j = 1; j < alle.size(); ++j)
            if (durchSonderwertungGewertet(alle[j], form)) return true;
    }
    return false;
}

} // namespace wellar
