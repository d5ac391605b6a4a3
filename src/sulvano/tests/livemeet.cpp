#include "livemeet.h"

#include "eintraege.h"

namespace wellar::sulvano::test {

void LiveMeet::ergebnis(int wk, int eintrag, char status, const QString& endzeit, const QString& zz1) {
    Meet& m = b->meet();
    m.AssignEventFiles(wk);
    const auto f = m.meldungDatei();
    Meldesatz s = f.read(eintrag);
    s.Status = status;
    s.Endzeit.set(endzeit);
    if (!zz1.isEmpty()) s.ZZeit[0].set(zz1);
    f.write(eintrag, s);
}

LiveMeet baueLiveMeet() {
    LiveMeet t;
    t.b = std::make_unique<wellar::test::MeetBuilder>();
    auto& b = *t.b;
    Meet& m = b.meet();
    auto verein = [&](const QString& kurz, const QString& lang, const QString& verband, const QString& sg) {
        const int nr = b.addClub(kurz);
        Vereinssatz v = m.vereineDatei().read(nr);
        v.Langname.set(lang);
        v.Verband.set(verband);
        v.SGSchluessel.set(sg);
        m.vereineDatei().write(nr, v);
        return nr;
    };
    t.nord = verein(QStringLiteral("SV Nord"), QStringLiteral("Schwimmverein Nord"), QStringLiteral("DSV - Bayern [17]"), QString());
    t.koeln = verein(QStringLiteral("SG Köln"), QStringLiteral("SG Köln-Süd"), QStringLiteral("DSV - NRW [05]"), QStringLiteral("SGK"));
    t.tirana = verein(QStringLiteral("KS Tirana"), QStringLiteral("Klubi Tirana"), QStringLiteral("Albanien   ( ALB )"), QString());
    t.koeln2 = verein(QStringLiteral("Köln II"), QStringLiteral("SG Köln-Süd"), QStringLiteral("DSV - NRW [05]"), QStringLiteral("SGK"));

    t.anna = b.addSwimmer(t.nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    t.berta = b.addSwimmer(t.koeln, QStringLiteral("Krämer"), QStringLiteral("Berta"), QStringLiteral("2011"), 'W');
    t.carla = b.addSwimmer(t.tirana, QStringLiteral("Hoxha"), QStringLiteral("Carla"), QStringLiteral("2011"), 'W');
    t.dora = b.addSwimmer(t.nord, QStringLiteral("Dorn"), QStringLiteral("Dora"), QStringLiteral("2009"), 'W');
    t.emil = b.addSwimmer(t.koeln2, QStringLiteral("Ernst"), QStringLiteral("Emil"), QStringLiteral("2012"), 'W');
    t.fiona = b.addSwimmer(t.nord, QStringLiteral("Fink"), QStringLiteral("Fiona"), QStringLiteral("2010"), 'W');
    t.anon1 = b.addSwimmer(t.nord, QStringLiteral("Geheim"), QStringLiteral("Gina"), QStringLiteral("2013"), 'W');
    t.anon2 = b.addSwimmer(t.nord, QStringLiteral("Verborgen"), QStringLiteral("Vera"), QStringLiteral("2013"), 'W');

    // Anonymisation flags in Namen2.dat, parallel to Namen.DAT.
    std::vector<Namen2Satz> n2(size_t(t.anon2 + 1));
    n2[size_t(t.anon1)].Anonym = true;
    n2[size_t(t.anon2)].Anonym = true;
    m.namen2Datei().replaceAll(n2);

    t.wkFrei = b.addEvent({.alpha = QStringLiteral("1"), .name = QStringLiteral(" 100 m Freistil"), .bahnen = 4, .zwischenzeiten = 1});
    const int e1 = b.addEntry(t.wkFrei, t.anna, QStringLiteral(" 1:03,00"));
    const int e2 = b.addEntry(t.wkFrei, t.berta, QStringLiteral(" 1:04,00"));
    const int e3 = b.addEntry(t.wkFrei, t.carla, QStringLiteral(" 1:05,00"));
    const int e4 = b.addEntry(t.wkFrei, t.dora, QStringLiteral(" 1:06,00"));
    const int e5 = b.addEntry(t.wkFrei, t.emil, QStringLiteral(" 1:07,00"));
    const int e6 = b.addEntry(t.wkFrei, t.fiona, QStringLiteral(" 1:08,00"));
    const int e7 = b.addEntry(t.wkFrei, t.anon1, QStringLiteral(" 1:09,00"));
    const int e8 = b.addEntry(t.wkFrei, t.anon2, QStringLiteral(" 1:10,00"));
    t.ergebnis(t.wkFrei, e1, 'A', QStringLiteral(" 1:02,00"), QStringLiteral(" 0:30,10"));
    t.ergebnis(t.wkFrei, e2, 'A', QStringLiteral(" 1:05,30"), QStringLiteral(" 0:31,00"));
    t.ergebnis(t.wkFrei, e3, 'A', QStringLiteral(" 1:05,30"), QStringLiteral(" 0:31,50"));
    t.ergebnis(t.wkFrei, e4, 'A', QStringLiteral(" 1:10,00"), QStringLiteral(" 0:33,00"));
    t.ergebnis(t.wkFrei, e5, 'D', QStringLiteral(" 0:59,00"), QStringLiteral(" 0:28,00"));
    t.ergebnis(t.wkFrei, e6, 'A', QStringLiteral(" 1:03,00"), QStringLiteral(" 0:30,00"));
    t.ergebnis(t.wkFrei, e7, 'D', QStringLiteral(" 1:01,00"));
    t.ergebnis(t.wkFrei, e8, 'k', QStringLiteral(" 1:00,00"));
    // The swim-off of e7's swimmer, later in the file.
    {
        m.AssignEventFiles(t.wkFrei);
        const auto f = m.meldungDatei();
        Meldesatz s = f.read(e7);
        s.SatzNr = uint16_t(f.count());
        s.Status = 'A';
        s.Endzeit.set(QStringLiteral(" 1:04,00"));
        s.ZZeit[0].set(QStringLiteral(" 0:30,50"));
        s.Nachschwimmer = true;
        s.Rekord.set(QStringLiteral(" VR "));
        s.TextAngaben = 1;
        f.append(s);
        Meldetextsatz mt;
        mt.Zeile[0].set(QStringLiteral("Stechen"));
        mt.Zeile[1].set(QStringLiteral("nach Gleichstand"));
        m.meldtextDatei().append(mt);
    }
    const int lauf1[] = {e1, e2, e3, e4}, lauf2[] = {e5, e6, e7, e8};
    for (int i = 0; i < 4; ++i) {
        b.setLane(t.wkFrei, 1, i + 1, lauf1[i]);
        b.setLane(t.wkFrei, 2, i + 1, lauf2[i]);
    }

    t.wkStaffel = b.addEvent({.alpha = QStringLiteral("2"), .name = QStringLiteral(" 4x100 m Lagen"), .geschlecht = 'X',
                              .bahnen = 4, .staffelteilnehmer = 4, .zwischenzeiten = 1});
    t.mannschaft = b.addSwimmer(t.nord, QStringLiteral("SV Nord I"), QString(), QString(), 'X');
    const int team = b.addEntry(t.wkStaffel, t.mannschaft, QStringLiteral(" 4:40,00"));
    m.AssignEventFiles(t.wkStaffel);
    {
        Meldesatz s = m.meldungDatei().read(team);
        s.Status = 'A';
        s.Endzeit.set(QStringLiteral(" 4:30,00"));
        m.meldungDatei().write(team, s);
        const int mitglieder[] = {t.anna, t.dora, t.fiona, 0};
        for (int k = 0; k < 4; ++k) {
            Staffelsatz st = m.staffelDatei().read(s.StaffelAbNr + k);
            if (mitglieder[k]) st.Name = uint16_t(mitglieder[k]);
            // Times from the start: leg k's 50 m and 100 m marks.
            st.Zeiten[0].set(QStringLiteral(" %1:%2,00").arg((k * 67 + 30) / 60).arg((k * 67 + 30) % 60, 2, 10, QLatin1Char('0')));
            st.Zeiten[1].set(QStringLiteral(" %1:%2,00").arg((k * 67 + 67) / 60).arg((k * 67 + 67) % 60, 2, 10, QLatin1Char('0')));
            m.staffelDatei().write(s.StaffelAbNr + k, st);
        }
    }
    b.setLane(t.wkStaffel, 1, 2, team);
    b.setLane(t.wkStaffel, 1, 4, 0);

    t.wkRuecken = b.addEvent({.alpha = QStringLiteral("3"), .name = QStringLiteral(" 50 m Rücken"), .bahnen = 3});
    const int r1 = b.addEntry(t.wkRuecken, t.anon1, QStringLiteral(" 0:40,00"));
    const int r2 = b.addEntry(t.wkRuecken, t.anon2, QStringLiteral(" 0:41,00"));
    b.setLane(t.wkRuecken, 1, 1, r1);
    b.setLane(t.wkRuecken, 1, 3, r2);
    return t;
}

} // namespace wellar::sulvano::test
