#include "gemischtesmeet.h"

#include "wertungsgeschlecht.h"

namespace wellar::test {

GemischtesMeet::GemischtesMeet() {
    b.title(QStringLiteral("Pokal"), QStringLiteral("Köln"));
    Meet& m = b.meet();
    // Section 1 with a start, as DSV 7 lists need it; host and e-mail for their header.
    Abschnittsatz a = m.abschnittDatei().read(1);
    a.Beginn = QStringLiteral("09:00");
    m.abschnittDatei().write(1, a);
    VeranstaltungTitSatz t = m.titelSatz();
    t.Veranstalter.set(QStringLiteral("Schwimmverband"));
    t.Ausrichter.set(QStringLiteral("SV Gastgeber"));
    t.AusrName.set(QStringLiteral("Hans Host"));
    m.titelDatei().write(0, t);
    m.puffer().titel = t;
    VeranstaltungOptSatz o = m.optionenSatz();
    o.AusreMail.set(QStringLiteral("host@example.org"));
    m.optDatei().write(0, o);
    m.optionen() = o;

    verein = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
    b.setClubDetails(verein, QStringLiteral("DSV - Niedersachsen [09]"), QStringLiteral("SV Möwe"));
    Vereinssatz v = m.vereineDatei().read(verein);
    v.Kennzahl = QStringLiteral("0012");
    m.vereineDatei().write(verein, v);

    const auto vorlage = [&](const char* alt, const char* jung) {
        return b.addTemplate([&](Wertungskonservensatz& k) {
            k.alt = QString::fromUtf8(alt);
            k.jung = QString::fromUtf8(jung);
            k.Serientitel = true;
            k.Einzelwertung = false;
            k.PunkteDruck = true;
        });
    };
    alle = vorlage("u.ä.", "u.j.");
    jugend = vorlage("2008", "2010");
    const auto gruppe = [&](int wk, int slot, int konserve, char geschlecht) {
        b.setCategory(wk, slot, konserve, [&](WkWertung& w) { setzeWertungsGeschlecht(w, geschlecht); });
    };

    wkEinzel = b.addEvent({.alpha = "1", .name = " 100 m Freistil", .geschlecht = 'X'});
    gruppe(wkEinzel, 1, alle, 'W');
    gruppe(wkEinzel, 2, alle, 'M');
    gruppe(wkEinzel, 3, jugend, 0);
    Zwischenzeitensatz z{};
    z.Strecke[30] = 100;
    m.zZeitenDatei().write(wkEinzel, z);

    wkStaffel = b.addEvent({.alpha = "2", .name = " 4x50 m Freistil", .geschlecht = 'X', .staffelteilnehmer = 4});
    gruppe(wkStaffel, 1, alle, 'W');
    gruppe(wkStaffel, 2, alle, 'M');
    gruppe(wkStaffel, 3, alle, 0);
    Zwischenzeitensatz r{};
    r.Strecke[30] = 50;
    m.zZeitenDatei().write(wkStaffel, r);

    anna = b.addSwimmer(verein, QStringLiteral("Anna"), QStringLiteral("Alex"), QStringLiteral("2006"), 'W');
    berta = b.addSwimmer(verein, QStringLiteral("Berta"), QStringLiteral("Alex"), QStringLiteral("2009"), 'W');
    dirk = b.addSwimmer(verein, QStringLiteral("Dirk"), QStringLiteral("Alex"), QStringLiteral("2005"), 'M');
    emil = b.addSwimmer(verein, QStringLiteral("Emil"), QStringLiteral("Alex"), QStringLiteral("2009"), 'M');
    team = b.addSwimmer(verein, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
    const struct {
        int person;
        const char* zeit;
    } starts[] = {{dirk, " 0:58,00"}, {anna, " 1:01,00"}, {emil, " 1:03,00"}, {berta, " 1:05,00"}};
    for (const auto& s : starts) {
        const int e = b.addEntry(wkEinzel, s.person, QString::fromLatin1(s.zeit));
        b.setLane(wkEinzel, 1, int(einzel.size()) + 1, e);
        b.setResult(wkEinzel, e, 'A', QString::fromLatin1(s.zeit));
        einzel.push_back(e);
    }
    staffel = b.addEntry(wkStaffel, team, QStringLiteral(" 2:10,00"));
    b.setLane(wkStaffel, 1, 1, staffel);
    b.setResult(wkStaffel, staffel, 'A', QStringLiteral(" 2:10,00"));
    int leg = 1;
    for (const int p : {anna, dirk, berta, emil}) b.relayMember(wkStaffel, staffel, leg++, p);
}

QStringList GemischtesMeet::erwartet(int wk, int slot) const {
    if (wk == wkStaffel) return slot == 3 ? QStringList{QStringLiteral("1. Mannschaft")} : QStringList{};
    switch (slot) {
    case 1: return {QStringLiteral("Anna"), QStringLiteral("Berta")};
    case 2: return {QStringLiteral("Dirk"), QStringLiteral("Emil")};
    case 3: return {QStringLiteral("Emil"), QStringLiteral("Berta")};
    default: return {};
    }
}

} // namespace wellar::test
