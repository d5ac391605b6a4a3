#include "ranglistensteuerung.h"

#include <gtest/gtest.h>

using namespace wellar;

TEST(RanglistenSteuerung, ZeitAdditionMitBestenSperrtDasMinimum) {
    RanglistenSteuerung z;
    z.addition = 1;
    z.CheckBeste.an = true;
    reagiere(z, Steuerereignis::Beste);
    EXPECT_EQ(z.Beste, 3);
    EXPECT_TRUE(z.besteSichtbar);
    EXPECT_FALSE(z.minimumFrei);
    EXPECT_FALSE(z.CheckMinimum.frei);
    EXPECT_TRUE(z.minimumTextGrau);
    EXPECT_EQ(z.Minimum, 3);
    reagiere(z, Steuerereignis::Addition);
    EXPECT_FALSE(z.datensatzDateiFrei);
    z.Beste = 5;
    reagiere(z, Steuerereignis::BesteWert);
    EXPECT_EQ(z.Minimum, 5);
    EXPECT_FALSE(z.minimumFrei);
    z.Beste = 25;  // out of range: the nearer bound
    reagiere(z, Steuerereignis::BesteWert);
    EXPECT_EQ(z.Beste, 20);
    // Back to points: the minimum is free again, the data file may be chosen.
    z.addition = 0;
    reagiere(z, Steuerereignis::Addition);
    EXPECT_TRUE(z.minimumFrei && z.CheckMinimum.frei && !z.minimumTextGrau && z.datensatzDateiFrei);
    // Best N off with time addition frees the minimum too.
    z.addition = 1;
    reagiere(z, Steuerereignis::Addition);
    z.CheckBeste.an = false;
    reagiere(z, Steuerereignis::Beste);
    EXPECT_TRUE(z.minimumFrei);
    EXPECT_FALSE(z.besteSichtbar);
    // " nur bei mind." cannot be switched off.
    z.CheckMinimum.an = false;
    reagiere(z, Steuerereignis::MinimumKlick);
    EXPECT_TRUE(z.CheckMinimum.an);
    // The anonymous mode keeps the data file away.
    z.anonym = true;
    z.addition = 0;
    reagiere(z, Steuerereignis::Addition);
    EXPECT_FALSE(z.datensatzDateiFrei);
}

TEST(RanglistenSteuerung, AlleEintraegeWarntNurBeiPunkten) {
    struct Fall {
        int addition;
        bool an;
        bool warnung;
    };
    for (const Fall& f : {Fall{0, true, true}, Fall{1, true, false}, Fall{0, false, false}}) {
        RanglistenSteuerung z;
        z.addition = f.addition;
        z.CheckAlleEintraege.an = f.an;
        EXPECT_EQ(reagiere(z, Steuerereignis::AlleEintraege), f.warnung);
        EXPECT_EQ(reagiere(z, Steuerereignis::Addition), f.warnung);
    }
}

TEST(RanglistenSteuerung, Dateiarten) {
    struct Fall {
        int art;
        bool zeichensatz, html, alleFrei, additionFrei;
    };
    for (const Fall& f : {Fall{0, true, false, true, true}, Fall{1, false, true, true, true}, Fall{2, false, false, false, false}}) {
        RanglistenSteuerung z;
        z.addition = 1;
        z.CheckAlleEintraege.an = true;
        z.Check_SiegerehrungsDatei.an = true;
        z.CheckDatenAusDatensatzDatei.an = true;
        reagiere(z, Steuerereignis::DatenDatei);
        z.dateiart = f.art;
        reagiere(z, Steuerereignis::Dateiart);
        EXPECT_EQ(z.zeichensatzSichtbar, f.zeichensatz) << f.art;
        EXPECT_EQ(z.htmlSichtbar, f.html) << f.art;
        EXPECT_EQ(z.CheckAlleEintraege.frei, f.alleFrei) << f.art;
        EXPECT_EQ(z.Check_SiegerehrungsDatei.frei, f.alleFrei) << f.art;
        EXPECT_EQ(z.CheckDatenAusDatensatzDatei.frei, f.alleFrei) << f.art;
        EXPECT_EQ(z.additionFrei, f.additionFrei) << f.art;
        if (f.art == 2) {
            // "Daten-Datei" forces points and clears the three switches; the source's
            // own reaction gives the events back.
            EXPECT_EQ(z.addition, 0);
            EXPECT_FALSE(z.CheckAlleEintraege.an || z.Check_SiegerehrungsDatei.an || z.CheckDatenAusDatensatzDatei.an);
            EXPECT_TRUE(z.wkGruppeFrei);
        }
    }
    // Text or HTML while the club standing runs: the addition stays locked.
    RanglistenSteuerung v;
    v.Vereinsergebnis = true;
    v.dateiart = 1;
    reagiere(v, Steuerereignis::Dateiart);
    EXPECT_FALSE(v.additionFrei);
}

TEST(RanglistenSteuerung, NutzeDatenDatei) {
    RanglistenSteuerung z;
    z.wertungenGewaehlt = true;
    z.planungVerfuegbar = true;
    z.schluessel = {1, 2, 0, 1, 2};
    z.CheckBeste.an = z.CheckNurStatusA.an = z.CheckEintraege.an = z.CheckAlleEintraege.an = true;
    z.besteSichtbar = true;
    z.CheckDatenAusDatensatzDatei.an = true;
    reagiere(z, Steuerereignis::DatenDatei);
    EXPECT_EQ(z.schluessel, (std::array<int, 5>{0, 0, 0, 0, 0}));
    for (bool frei : {z.wkGruppeFrei, z.additionFrei, z.geschlechtFrei, z.staffelFrei, z.schluesselFrei, z.profilLadenFrei,
                      z.profilSpeichernFrei, z.profilgruppePlanenFrei, z.profilgruppeStartenFrei, z.datensatzDateiFrei})
        EXPECT_FALSE(frei);
    for (const Schalterzustand& s : {z.CheckBeste, z.CheckNurStatusA, z.CheckEintraege, z.CheckAlleEintraege})
        EXPECT_EQ(s, (Schalterzustand{false, false, true}));
    EXPECT_FALSE(z.besteSichtbar);
    // Off: everything free again, the key filters stay cleared.
    z.CheckDatenAusDatensatzDatei.an = false;
    reagiere(z, Steuerereignis::DatenDatei);
    for (bool frei : {z.wkGruppeFrei, z.additionFrei, z.geschlechtFrei, z.staffelFrei, z.schluesselFrei, z.profilLadenFrei,
                      z.profilSpeichernFrei, z.profilgruppePlanenFrei, z.profilgruppeStartenFrei, z.datensatzDateiFrei})
        EXPECT_TRUE(frei);
    EXPECT_EQ(z.schluessel, (std::array<int, 5>{0, 0, 0, 0, 0}));
    // Without the print planning its button stays off; without a scoring nothing is saved.
    z.planungVerfuegbar = false;
    z.wertungenGewaehlt = false;
    reagiere(z, Steuerereignis::Profile);
    EXPECT_FALSE(z.profilgruppePlanenFrei || z.profilSpeichernFrei);
}

TEST(RanglistenSteuerung, KleineRegeln) {
    RanglistenSteuerung z;
    // " alle Namen" only for relays; switched off whenever it is disabled.
    z.CheckAlleNamen.an = true;
    z.staffel = 1;
    reagiere(z, Steuerereignis::Staffel);
    EXPECT_TRUE(z.CheckAlleNamen.frei && z.CheckAlleNamen.an && z.urkundenzahlSichtbar);
    z.staffel = 2;
    reagiere(z, Steuerereignis::Staffel);
    EXPECT_FALSE(z.CheckAlleNamen.frei || z.CheckAlleNamen.an || z.urkundenzahlSichtbar);
    // The merge kinds and direct printing.
    z.CheckDirektausdruck.an = true;
    reagiere(z, Steuerereignis::Corel);
    EXPECT_EQ(z.CheckDirektausdruck, (Schalterzustand{false, false, true}));
    EXPECT_EQ(z.CheckTextqualifizierer, (Schalterzustand{false, false, true}));
    z.stdDirektausdruck = true;
    reagiere(z, Steuerereignis::Textverarbeitung);
    EXPECT_TRUE(z.CheckDirektausdruck.an && z.CheckDirektausdruck.frei);
    EXPECT_FALSE(z.CheckTextqualifizierer.frei);
    z.CheckDirektausdruck.an = false;
    reagiere(z, Steuerereignis::Direktausdruck);
    EXPECT_TRUE(z.CheckTextqualifizierer.frei);
    z.CheckTextqualifizierer.an = true;
    z.CheckDirektausdruck.an = true;
    reagiere(z, Steuerereignis::Direktausdruck);
    EXPECT_EQ(z.CheckTextqualifizierer, (Schalterzustand{false, false, true}));
    // The two entry orders exclude each other.
    z.CheckNachEintraegenSteigend.an = true;
    reagiere(z, Steuerereignis::NachSteigend);
    z.CheckNachEintraegenSinkend.an = true;
    reagiere(z, Steuerereignis::NachSinkend);
    EXPECT_FALSE(z.CheckNachEintraegenSteigend.an);
    // The handicap spin shows with its switch and never below 1.
    z.CheckHandicaps.an = true;
    z.SpinHandicaps = 0;
    reagiere(z, Steuerereignis::Handicaps);
    EXPECT_TRUE(z.spinHandicapsSichtbar);
    EXPECT_EQ(z.SpinHandicaps, 1);
}
