#include "startkarten.h"

#include "kalibrierdruck.h"

#include "hinweis.h"
#include "laufzahl.h"
#include "personen.h"
#include "recordfile.h"
#include "satzzugriff.h"
#include "texte.h"
#include "vereinsdateiname.h"
#include "wktitel.h"

#include <algorithm>
#include <map>
#include <set>

namespace wellar {

namespace {

// One club of the run: its display name and record number.
struct Verein {
    QString anzeige;
    int nr = 0;
};

// A card found for a job, before it is printed (the stacked order is made from these).
struct Kartenplatz {
    int wk = 0;
    QString wkText, laufText, bahnText;
    int slot = 0;
    int eintrag = 0;   // entry record in Meldung.NNN
};

bool wettkampfArtGewaehlt(int art, int staffelteilnehmer) {
    if (art == 1) return staffelteilnehmer < 2;
    if (art == 2) return staffelteilnehmer > 1;
    return true;
}

int bahnenVon(const WkTitelSatz& wk) { return uint8_t(int(uint8_t(wk.Bahnen)) * (bool(wk.Doppelbelegung) ? 2 : 1)); }

// The meet's files that a job reads once: persons, clubs and the events.
struct Meetdaten {
    std::vector<WkTitelSatz> wks;
    Satzliste<Namensatz> namen;
    Satzliste<Vereinssatz> vereine;

    static Meetdaten lies(const Meet& meet) {
        Meetdaten d;
        d.wks = meet.wkTitelDatei().readAll();
        d.namen = Satzliste<Namensatz>(meet.namenDatei());
        d.vereine = Satzliste<Vereinssatz>(meet.vereineDatei());
        return d;
    }
    // None for 0; a number beyond the file throws MeetIoError naming it.
    const Namensatz* person(int nr) const { return nr > 0 ? &namen.satz(nr) : nullptr; }
    const Vereinssatz* verein(int nr) const { return nr > 0 ? &vereine.satz(nr) : nullptr; }
};

// The per-event files of one event, read once per pass.
struct Wkdaten {
    std::vector<IndexSatz> meldeerg;
    Satzliste<Meldesatz> meldungen;
    static Wkdaten lies(const Meet& meet, int wk) {
        Wkdaten d;
        const auto me = meet.eventFile<IndexSatz>(QStringLiteral("Meldeerg."), wk);
        if (me.exists()) d.meldeerg = me.readAll();
        const auto m = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
        d.meldungen = m.exists() ? Satzliste<Meldesatz>(m) : Satzliste<Meldesatz>({}, m.path());
        return d;
    }
    // The entry in a lane (0: an empty lane, the template); an entry beyond
    // Meldung.NNN throws MeetIoError naming it, never a blank card.
    Meldesatz meldung(int nr) const { return nr == 0 && meldungen.anzahl() == 0 ? Meldesatz{} : meldungen.satz(nr); }
};

class Lauf {
public:
    Lauf(Druckauftraege& a, const StartkartenOptionen& o, Kartenfueller& f)
        : a_(a), meet_(a.kit().meet()), o_(o), f_(f) {}

    Kartenlaufergebnis fuehreAus(const StartkartenFragen& fragen, const QString& programmOrdner, const QString& drucker);

private:
    // vereine: the clubs of a club-wise pass; none in a run for all clubs, which takes
    // every swimmer, also one without a club.
    std::vector<Kartenplatz> sammle(int bahnindex, const std::set<int>* vereine, const QStringList* namen);
    void drucke(const std::vector<Kartenplatz>& karten, const QString& titel, bool vereinsweise);
    Startkarte karteVon(const Kartenplatz& p);
    void neueSeite();

    Druckauftraege& a_;
    Meet& meet_;
    StartkartenOptionen o_;
    Kartenfueller& f_;
    Kartenlauf lauf_;
    Meetdaten daten_;
    std::map<int, Wkdaten> wkCache_;
    Kartenlaufergebnis ergebnis_;
};

void Lauf::neueSeite() {
    Druckkit& kit = a_.kit();
    kit.PrintHandle()->neueSeite();
    kit.ResetPrintFont();
    if (lauf_.felder.Kartenformular.startsWith(QLatin1Char('D'))) kit.SetFontHeight(50);
    lauf_.KarteAufSeite = 0;
}

Startkarte Lauf::karteVon(const Kartenplatz& p) {
    Startkarte k;
    k.wk = p.wk;
    k.wkText = p.wkText.left(4);
    k.laufText = p.laufText.left(4);
    k.bahnText = p.bahnText.left(4);
    k.slot = p.slot;
    k.wettkampf = p.wk < int(daten_.wks.size()) ? &daten_.wks[size_t(p.wk)] : nullptr;
    const Wkdaten& wd = wkCache_[p.wk];
    k.meldung = wd.meldung(p.eintrag);
    if (const Namensatz* n = daten_.person(k.meldung.Name)) {
        k.person = *n;
        if (const Vereinssatz* v = daten_.verein(n->Verein)) k.verein = *v;
    }
    return k;
}

std::vector<Kartenplatz> Lauf::sammle(int bahnindex, const std::set<int>* vereine, const QStringList* namen) {
    std::vector<Kartenplatz> karten;
    for (int w = o_.vonWk; w <= o_.bisWk && w < int(daten_.wks.size()); ++w) {
        const WkTitelSatz& wk = daten_.wks[size_t(w)];
        if (!wettkampfArtGewaehlt(o_.wettkampfArt, wk.Staffelteilnehmer)) continue;
        const bool doppelt = bool(wk.Doppelbelegung);
        if (bahnindex > 0 && (doppelt ? bahnindex <= 20 : bahnindex > 20)) continue;
        if (!wkCache_.count(w)) wkCache_[w] = Wkdaten::lies(meet_, w);
        const Wkdaten& wd = wkCache_[w];
        const int bahnen = bahnenVon(wk);
        if (bahnen == 0 || wd.meldeerg.empty()) continue;
        const bool buchstaben = int(wd.meldeerg[0]) == 1;
        const int laeufe = ganzeLaeufe(wd.meldeerg, bahnen, meet_.eventFile<IndexSatz>(wkdateien::Meldeerg, w).path());
        const QString wkText = wk.WkNrAlpha.text();
        for (int j = 1; j <= laeufe; ++j) {
            if (w == o_.vonWk && j < o_.vonLauf) continue;
            if (w == o_.bisWk && j > o_.bisLauf) continue;
            for (int m = 1; m <= bahnen; ++m) {
                const QString bahnText =
                    doppelt ? QString::number(ToDisplayedLane(meet_, (m + 1) / 2)).rightJustified(3, QLatin1Char(' ')) +
                                  QLatin1Char(m % 2 ? 'a' : 'b')
                            : QString::number(ToDisplayedLane(meet_, m)).rightJustified(4, QLatin1Char(' '));
                if (bahnindex > 0 && bahnText != lauf_.Bahnbezeichnung) continue;
                const int slot = (j - 1) * bahnen + m;
                const int eintrag = int(wd.meldeerg[size_t(slot)]);
                const Meldesatz ms = wd.meldung(eintrag);
                const bool leer = int(ms.Name) == 0;
                if (leer && !o_.leereBahnen) continue;
                if (!leer) {
                    const Namensatz* n = daten_.person(ms.Name);
                    // A club beyond Vereine.Dat is the file's error, not a card left out.
                    if (!n) continue;
                    daten_.verein(int(n->Verein));
                    if (vereine && !vereine->count(int(n->Verein))) continue;
                    if (namen && !namen->contains(FormatPersonName(meet_, *n, false))) continue;
                }
                Kartenplatz p{w, wkText, laufText(j, laeufe, buchstaben), bahnText, slot, eintrag};
                if (o_.ohneLaufBahn) p.laufText = p.bahnText = QStringLiteral(" ");
                karten.push_back(p);
            }
        }
    }
    return karten;
}

void Lauf::drucke(const std::vector<Kartenplatz>& gefunden, const QString& titel, bool vereinsweise) {
    // A club-wise job without a card makes no document at all (also none within a
    // collected print job).
    if (vereinsweise && gefunden.empty()) return;
    Druckkit& kit = a_.kit();
    if (Druckfortschritt* fp = a_.aktuellerFortschritt())
        fp->setzeKopien(lauf_.Bahnindex > 0 ? QStringLiteral("Bahn:") + lauf_.Bahnbezeichnung : QString());
    if (!a_.beginneAusdruck(titel, 1, false)) return;
    kit.ResetPrintFont();
    if (lauf_.felder.Kartenformular.startsWith(QLatin1Char('D'))) kit.SetFontHeight(50);
    lauf_.titel = meet_.titelSatz();
    lauf_.KarteAufSeite = 0;

    // The stacked order: each card position through all pages is one run of cards.
    std::vector<std::optional<Kartenplatz>> folge(gefunden.begin(), gefunden.end());
    if (o_.stapeln) {
        if (o_.umgekehrt) std::reverse(folge.begin(), folge.end());
        const int proSeite = lauf_.felder.KartenProSeite;
        while (folge.size() % size_t(proSeite)) folge.emplace_back(std::nullopt);
        const int seiten = int(folge.size()) / proSeite;
        std::vector<std::optional<Kartenplatz>> gestapelt;
        for (int s = 0; s < seiten; ++s)
            for (int c = 0; c < proSeite; ++c) gestapelt.push_back(folge[size_t(c * seiten + s)]);
        folge = std::move(gestapelt);
    }
    if (Druckfortschritt* fp = a_.aktuellerFortschritt()) {
        fp->setzeBereich(0, 100);
        fp->setzePosition(0);
    }
    const int proSeite = lauf_.felder.KartenProSeite;
    for (size_t i = 0; i < folge.size(); ++i) {
        if (a_.abgebrochen()) return;
        // Stacked pages keep their places, fillers included.
        if (lauf_.KarteAufSeite >= proSeite) neueSeite();
        if (folge[i]) {
            PlatziereKarte(kit, lauf_, f_, karteVon(*folge[i]));
            ++ergebnis_.karten;
        }
        ++lauf_.KarteAufSeite;
        if (Druckfortschritt* fp = a_.aktuellerFortschritt()) fp->setzePosition(int((i + 1) * 100 / folge.size()));
    }
    if (a_.abgebrochen()) return;
    if (a_.beendeAusdruck()) ++ergebnis_.jobs;
}

Kartenlaufergebnis Lauf::fuehreAus(const StartkartenFragen& fragen, const QString& programmOrdner,
                                   const QString& drucker) {
    Druckkit& kit = a_.kit();
    // The calibration of the printer; none: the dialog, and a cancel keeps the start
    // cards dialog open.
    const QString datei = kalibrierDatei(programmOrdner, Kalibrierart::Startkarten);
    KalibrierEintrag k = findeKalibrierung(datei, drucker);
    if (!k.gefunden()) {
        if (!fragen.kalibrieren || !fragen.kalibrieren()) {
            ergebnis_.AusgangSperre = true;
            return ergebnis_;
        }
        k = findeKalibrierung(datei, drucker);
    }
    lauf_.optionen = o_;
    lauf_.felder = SetzeKartenfelder(o_.formIndex, k.horizontal(), k.vertikal(), meet_.ctx().dataFolder);
    if (lauf_.felder.Kartenformular == QLatin1String("DL")) {
        f_.DruckeDSVLeerkarten(a_, lauf_);
        return ergebnis_;
    }
    daten_ = Meetdaten::lies(meet_);

    std::vector<Verein> wartend;
    for (size_t i = 1; i < daten_.vereine.saetze().size(); ++i) {
        const Vereinssatz& v = daten_.vereine.saetze()[i];
        if (v.Archiv.text().startsWith(QStringLiteral("........"))) continue;
        QString anzeige = v.Bezeichnung.trimmed();
        if (!v.SGSchluessel.trimmed().isEmpty()) anzeige += QStringLiteral("   [ ") + v.SGSchluessel.text() + QStringLiteral(" ]");
        wartend.push_back({anzeige, int(i)});
    }
    std::stable_sort(wartend.begin(), wartend.end(), [](const Verein& a, const Verein& b) {
        return a.anzeige.compare(b.anzeige, Qt::CaseInsensitive) < 0;
    });
    const auto bahnen = bahnbezeichnungen(meet_);

    bool alle = false, keine = false;
    do {
        std::set<int> vereine;
        QStringList namen;
        bool mitNamen = false;
        QString titel = QStringLiteral("Startkarten");
        if (o_.vereinsweise) {
            if (wartend.empty()) break;
            const Verein v = wartend.front();
            wartend.erase(wartend.begin());
            vereine.insert(v.nr);
            if (keine) continue;
            // A club without an entry among the chosen heats is passed over unasked,
            // also after "Alle".
            const std::vector<Kartenplatz> c = sammle(0, &vereine, nullptr);
            const bool hat = std::any_of(c.begin(), c.end(), [&](const Kartenplatz& p) {
                return int(wkCache_[p.wk].meldung(p.eintrag).Name) != 0;
            });
            if (!hat) continue;
            bool ja = alle;
            if (!alle) {
                const int r = ZeigeMeldung(QStringLiteral("Ausdruck der Startkarten für\n") + v.anzeige +
                                               QStringLiteral("\n\nSollen diese Startkarten gedruckt werden ?"),
                                           4, 1, skJa, skAlle, skNein, skAbbrechen, 'C', 3, mrJa, false);
                if (r == mrAlle) alle = true;
                if (r == mrAbbrechen) keine = true;
                ja = r == mrJa || r == mrAlle;
            }
            if (!ja) continue;
            const Vereinssatz& vs = daten_.vereine.satz(v.nr);
            titel += QLatin1Char(' ') + Vereinsdateiname(vs);
            if (o_.einzelneNamen) {
                mitNamen = true;
                QStringList auswahl;
                for (size_t i = 1; i < daten_.namen.saetze().size(); ++i)
                    if (int(daten_.namen.saetze()[i].Verein) == v.nr) auswahl << FormatPersonName(meet_, daten_.namen.saetze()[i], false);
                auswahl.sort(Qt::CaseInsensitive);
                if (fragen.namenWaehlen) fragen.namenWaehlen(QStringLiteral(" ") + v.anzeige + QStringLiteral(" "), auswahl, namen);
            }
        } else {
            wartend.clear();
        }
        const std::set<int>* vereinsauswahl = o_.vereinsweise ? &vereine : nullptr;

        kit.Druckabbruch = false;
        lauf_.Bahnindex = 0;
        lauf_.Bahnbezeichnung.clear();
        if (o_.sortBahnen) {
            std::array<bool, 41> belegt{};
            for (int w = o_.vonWk; w <= o_.bisWk && w < int(daten_.wks.size()); ++w) {
                const WkTitelSatz& wk = daten_.wks[size_t(w)];
                if (!wettkampfArtGewaehlt(o_.wettkampfArt, wk.Staffelteilnehmer)) continue;
                const bool d = bool(wk.Doppelbelegung);
                const int erste = d ? 21 : 1;
                const int letzte = d ? 20 + 2 * int(uint8_t(wk.Bahnen)) : int(uint8_t(wk.Bahnen));
                for (int i = erste; i <= letzte && i <= 40; ++i) belegt[size_t(i)] = true;
            }
            for (int i = 1; i <= 40; ++i) {
                lauf_.Bahnindex = i;
                lauf_.Bahnbezeichnung = bahnen[size_t(i - 1)];
                if (!belegt[size_t(i)] || kit.Druckabbruch) continue;
                if (!frageJaNein(QStringLiteral("Ausdruck der Startkarten für\nBahn") + lauf_.Bahnbezeichnung +
                                     QStringLiteral("\n\nSollen diese Startkarten gedruckt werden ?"),
                                 1, 3))
                    continue;
                drucke(sammle(i, vereinsauswahl, mitNamen ? &namen : nullptr), titel + QStringLiteral(" Bahn") + lauf_.Bahnbezeichnung,
                       o_.vereinsweise);
            }
        } else {
            drucke(sammle(0, vereinsauswahl, mitNamen ? &namen : nullptr), titel, o_.vereinsweise);
        }
    } while (!wartend.empty());
    kit.ResetPrintFont();
    kit.Druckabbruch = false;
    return ergebnis_;
}

} // namespace

Kartenfueller*& kartenfueller() {
    static Kartenfueller* f = nullptr;
    return f;
}

std::array<QString, 40> bahnbezeichnungen(const Meet& meet) {
    std::array<QString, 40> b;
    for (int i = 1; i <= 20; ++i) b[size_t(i - 1)] = QString::number(ToDisplayedLane(meet, i)).rightJustified(4, QLatin1Char(' '));
    for (int i = 21; i <= 40; ++i) {
        const int bahn = (i - 19) / 2;
        b[size_t(i - 1)] = QString::number(ToDisplayedLane(meet, bahn)).rightJustified(3, QLatin1Char(' ')) +
                           QLatin1Char(i % 2 ? 'a' : 'b');
    }
    return b;
}

QString laufText(int lauf, int laeufe, bool buchstaben) {
    if (buchstaben && laeufe - lauf < 26) return QString(QChar(char16_t('A' + (laeufe - lauf))));
    return QString::number(lauf).rightJustified(4, QLatin1Char(' '));
}

void PlatziereKarte(Druckkit& kit, Kartenlauf& lauf, Kartenfueller& fueller, const Startkarte& karte) {
    const QString& code = lauf.felder.Kartenformular;
    if (code.startsWith(QLatin1Char('Z'))) fueller.DruckeEigeneKarte(kit, lauf, karte);
    else if (code == QLatin1String("D2")) fueller.DruckeDSV2014Karte(kit, lauf, karte);
    else fueller.DruckeDSVKarte(kit, lauf, karte);
}

Kartenlaufergebnis DruckeStartkarten(Druckauftraege& auftraege, const StartkartenOptionen& o, Kartenfueller& fueller,
                                     const StartkartenFragen& fragen, const QString& programmOrdner,
                                     const QString& drucker) {
    Lauf lauf(auftraege, o, fueller);
    return lauf.fuehreAus(fragen, programmOrdner, drucker);
}

bool ProbedruckStartkarten(Druckauftraege& auftraege, Kartenfueller& fueller, int formIndex,
                           const Kalibrierwerte& werte) {
    Meet& meet = auftraege.kit().meet();
    Kartenlauf lauf;
    lauf.optionen.formIndex = formIndex;
    lauf.felder = SetzeKartenfelder(formIndex, kalibrierEinheiten(werte.horizontal), -kalibrierEinheiten(werte.vertikal),
                                    meet.ctx().dataFolder);
    if (meet.isOpen()) lauf.titel = meet.titelSatz();
    // Sample records in place of an entry.
    WkTitelSatz wk{};
    wk.WkNrAlpha.set(QStringLiteral("000"));
    wk.Name.set(QStringLiteral("25 m Wettkampftitel"));
    Startkarte k;
    k.wkText = QStringLiteral("000");
    k.laufText = QStringLiteral("00");
    k.bahnText = QStringLiteral("00");
    k.wettkampf = &wk;
    k.meldung.Meldezeit.set(QStringLiteral("00:00,00"));
    Namensatz n{};
    n.SatzNr = 1;  // a card with a person
    n.Vorname.set(QStringLiteral("Vorname"));
    n.Familienname.set(QStringLiteral("Familienname"));
    n.Jahrgang.set(QStringLiteral("0000"));
    k.person = n;
    Vereinssatz v{};
    v.Bezeichnung.set(QStringLiteral("Vereinsname"));
    v.Langname.set(QStringLiteral("Vereinsname"));
    k.verein = v;
    return Probedruck(auftraege, QStringLiteral("Startkarten-Probe"), [&](Druckflaeche&) {
        Druckkit& kit = auftraege.kit();
        if (lauf.felder.Kartenformular.startsWith(QLatin1Char('D'))) kit.SetFontHeight(50);
        for (int c = 0; c < lauf.felder.KartenProSeite && !kit.Druckabbruch; ++c) {
            lauf.KarteAufSeite = c;
            PlatziereKarte(kit, lauf, fueller, k);
        }
    });
}

} // namespace wellar
