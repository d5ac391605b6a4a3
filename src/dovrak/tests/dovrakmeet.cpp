#include "dovrakmeet.h"

#include "eintraege.h"

namespace wellar::dovrak::test {

DovrakMeet::DovrakMeet() {
    nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    wien = b.addClub(QStringLiteral("WSC Wien"), QStringLiteral("WIEN"));
    b.setClubDetails(nord, QStringLiteral("DSV - Bayern [05]"), QStringLiteral("Schwimmverein Nord 1898"));
    b.setClubDetails(wien, QStringLiteral("Österreich   ( AUT )"), QStringLiteral("Wiener Schwimmclub"));
    anna = b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    berta = b.addSwimmer(nord, QStringLiteral("Kraus"), QStringLiteral("Berta"), QStringLiteral("2011"), 'W');
    carla = b.addSwimmer(wien, QStringLiteral("Özdemir"), QStringLiteral("Carla"), QStringLiteral("2011"), 'W');
    doris = b.addSwimmer(wien, QStringLiteral("Lang"), QStringLiteral("Doris"), QStringLiteral("2012"), 'W');
    emma = b.addSwimmer(nord, QStringLiteral("Roth"), QStringLiteral("Emma"), QStringLiteral("2012"), 'W');

    wkEinzel = b.addEvent({.alpha = QStringLiteral("7"), .name = QStringLiteral(" 200 m Freistil"), .bahnen = 4,
                           .abschnitt = 1, .zwischenzeiten = 3});
    wkStaffel = b.addEvent({.alpha = QStringLiteral("8"), .name = QStringLiteral(" 4 x 50 m Lagen"), .bahnen = 4,
                            .abschnitt = 2, .staffelteilnehmer = 4, .zwischenzeiten = 1});
    wkDoppelt = b.addEvent({.alpha = QStringLiteral("9"), .name = QStringLiteral(" 50 m Brust"), .bahnen = 2,
                            .doppelt = true, .abschnitt = 2});

    eAnna = b.addEntry(wkEinzel, anna, QStringLiteral(" 2:20,00"));
    eBerta = b.addEntry(wkEinzel, berta, QStringLiteral(" 2:25,00"));
    eCarla = b.addEntry(wkEinzel, carla, QStringLiteral(" 2:30,00"));
    eDoris = b.addEntry(wkEinzel, doris, QStringLiteral(" 2:35,00"));
    eEmma = b.addEntry(wkEinzel, emma, QStringLiteral(" 2:40,00"));
    // Heat 1: lanes 1, 3, 4; heat 2: lanes 1 and 2.
    b.setLane(wkEinzel, 1, 1, eAnna);
    b.setLane(wkEinzel, 1, 3, eBerta);
    b.setLane(wkEinzel, 1, 4, eCarla);
    b.setLane(wkEinzel, 2, 1, eDoris);
    b.setLane(wkEinzel, 2, 2, eEmma);
    b.setLane(wkEinzel, 2, 4, 0);  // Meldeerg. holds whole heats

    Meet& m = b.meet();
    staffelNord = b.addEntry(wkStaffel, GetClubRelayNameRecord(m, nord), QStringLiteral(" 2:10,00"));
    staffelWien = b.addEntry(wkStaffel, GetClubRelayNameRecord(m, wien), QStringLiteral(" 2:15,00"));
    b.setLane(wkStaffel, 1, 1, staffelNord);
    b.setLane(wkStaffel, 1, 2, staffelWien);
    b.setLane(wkStaffel, 1, 4, 0);
    for (int leg = 1; leg <= 4; ++leg) b.relayMember(wkStaffel, staffelNord, leg, leg == 1 ? anna : berta);

    // Double occupancy: 2 lanes, 4 slots per heat (1a, 1b, 2a, 2b).
    const int d1 = b.addEntry(wkDoppelt, anna);
    const int d2 = b.addEntry(wkDoppelt, berta);
    const int d3 = b.addEntry(wkDoppelt, carla);
    const int d4 = b.addEntry(wkDoppelt, doris);
    const int d5 = b.addEntry(wkDoppelt, emma);
    b.setLane(wkDoppelt, 1, 1, d1);
    b.setLane(wkDoppelt, 1, 2, d2);
    b.setLane(wkDoppelt, 1, 3, d3);
    b.setLane(wkDoppelt, 1, 4, d4);
    b.setLane(wkDoppelt, 2, 2, d5);
    b.setLane(wkDoppelt, 2, 4, 0);
}

QString DovrakMeet::meet() const {
    QString f = b.meetFolder();
    while (f.endsWith(QLatin1Char('/'))) f.chop(1);
    return f;
}

} // namespace wellar::dovrak::test
