#include "lists/wettkampfeinstellungen.h"

#include "print/druckauftrag.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {
std::string s(const QString& t) { return t.toStdString(); }
} // namespace

TEST(Wettkampfeinstellungen, BasicBlockTexts) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int wk = b.addEvent({.alpha = "1", .name = "4x50 m Brust", .bahnen = 8, .doppelt = true,
                               .staffelteilnehmer = 4, .zwischenzeiten = 2});
    b.changeEvent(wk, [](WkTitelSatz& w) {
        w.trenneHandicaps = 3;
        w.Bestenliste = 9;
        w.Ausuebung = 7;
    });
    Meet& m = b.meet();
    m.puffer().titel = m.titelDatei().read(0);
    const auto z = WkGrundeinstellungen(m, m.wkTitelDatei().read(wk));
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(s(z[0].rechtsWert), "Trennung entspr. Nr. 3");
    EXPECT_EQ(s(z[1].linksWert), "8, doppelt belegt");
    EXPECT_EQ(s(z[3].linksWert), "Staffelwettkampf, 4 Staffelteilnehmer");
    EXPECT_EQ(s(z[4].linksWert), "2 je Staffelteilnehmer   ( + Abschnittszeit je Staffelteilnehmer )");
    EXPECT_EQ(s(z[4].rechtsWert), "Brust");
    EXPECT_EQ(s(z[5].linksWert), "nicht ausgewählt");
    EXPECT_EQ(s(z[5].rechtsWert), "");
    EXPECT_EQ(s(z[6].rechtsWert), "andere Organe (Schule, Polizei, ...)");
    b.freiwasser(true);
    m.puffer().titel = m.titelDatei().read(0);
    EXPECT_EQ(s(WkGrundeinstellungen(m, m.wkTitelDatei().read(wk))[1].linksWert), "Freiwasser");
}

TEST(Wettkampfeinstellungen, ScoringBlocksAndPageBreak) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    VeranstaltungOptSatz opt = m.optDatei().read(0);
    opt.negativeENMGrenze = 'J';
    m.optDatei().write(0, opt);
    const int enm = b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set("2008");
        k.jung.set("2010");
        k.Serientitel = true;
        k.Einzelwertung = false;
        k.ENM = true;
        k.PunkteDruck = true;
    });
    const int gleich = b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set("2012");
        k.jung.set("2012");
        k.ENM = false;
        k.PunkteDruck = false;
    });
    const int wk = b.addEvent({.alpha = "1", .name = "100 m Freistil"});
    b.setCategory(wk, 1, enm, [](WkWertung& w) {
        w.ENMZeit.set("File 2");
        w.ENMErreichen = true;
        w.ENMPlatz = 3;
        w.ENMBegrenzung = true;
        w.ENMAlt.set("2008");
        w.ENMJung.set("2010");
        w.Punktewertung = 'L';
        w.PunkteM.set(" 2,5");
        w.PunkteW.set(" 10");
        w.PunkteFaktor = 1.0;
    });
    // Enough categories to run over the page.
    for (int k = 2; k <= 12; ++k) b.setCategory(wk, k, k % 2 ? enm : gleich);
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    EinstellungsOptionen o;
    o.von = o.bis = wk;
    o.Datum = "12.05.2024";
    AusdruckWettkampfEinstellungen(auftraege, o, 1, 1);
    const QString seite1 = flaeche.seitenText(1);
    for (const char* t : {"1. Wertung", "Jahrgänge 2008 - 2010", "Pflichtzeit (Datei 2) muss erreicht werden",
                          "ENM-pflichtig ab Platz 3", "ENM gilt nicht für die Jahrgänge 2008 - 2010",
                          "ja, Faktor   1,000000, aber nicht in die Vereinssumme speichern", "lineare Berechnung",
                          "Punkte = Ganzzahl-Anteil (2,5 * Leistung + 10)", "Jahrgang 2012", "Abschnitt, Datum:"})
        EXPECT_TRUE(seite1.contains(QString::fromUtf8(t))) << t << "\n" << s(seite1);
    // The same year twice: the year alone, no single/group suffix.
    EXPECT_FALSE(seite1.contains("2012, "));
    ASSERT_GE(flaeche.seiten(), 2);
    EXPECT_TRUE(flaeche.seitenText(2).contains("noch Wettkampf")) << s(flaeche.seitenText(2));
    bool trenner = false;
    for (const Aufzeichnungselement& el : flaeche.elemente())
        if (el.art == Aufzeichnungselement::Art::Linie && qAbs(el.x - 1290) < 2 && qAbs(el.x2 - 1290) < 2) trenner = true;
    EXPECT_TRUE(trenner);
}

namespace {

// The right end of a text as printed: its reference point plus its width in its font.
double rechtsVon(Aufzeichnungsflaeche& f, const Aufzeichnungselement& el) {
    f.setzeSchrift(el.schrift);
    return el.x + f.textBreite(el.text);
}

} // namespace

// A relay event's long values stay in their column, left of the line at 1290 and
// of the right column's labels; the footer is printed whole.
TEST(Wettkampfeinstellungen, LongValuesStayInTheirColumnAndTheFooterIsWhole) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const int wk = b.addEvent({.alpha = "1", .name = "4x100 m Lagen", .staffelteilnehmer = 4, .zwischenzeiten = 0});
    b.changeEvent(wk, [](WkTitelSatz& w) {
        w.AnschlussRangliste = true;
        w.RanglistenProfil.set(QStringLiteral("Mehrkampf"));
    });
    Werbezeilensatz werbung = m.werbeDatei().read(0);
    werbung.ungerade_links.set(QStringLiteral("ZUV-Wellar  -  die Software für Schwimmwettkämpfe"));
    m.werbeDatei().write(0, werbung);
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    EinstellungsOptionen o;
    o.von = o.bis = wk;
    o.Datum = "12.05.2024";
    o.wertungseinstellungen = false;
    AusdruckWettkampfEinstellungen(auftraege, o, 1, 1);
    int links = 0, fuss = 0;
    const std::vector<Aufzeichnungselement> elemente = flaeche.elemente();
    for (const Aufzeichnungselement& el : elemente) {
        if (el.art != Aufzeichnungselement::Art::Text || el.text.trimmed().isEmpty()) continue;
        if (el.x >= 750 && el.x < 1290 && el.y > 200 && el.y < 1000) {
            ++links;
            EXPECT_LE(rechtsVon(flaeche, el), 1290) << s(el.text);
        }
        // The footer's half of the frame ends at 1100.
        if (el.y > 3100 && el.x < 1100) {
            fuss += int(QString(el.text).remove(u' ').size());
            EXPECT_LE(rechtsVon(flaeche, el), 1100) << s(el.text);
            if (el.clip) {
                EXPECT_LE(rechtsVon(flaeche, el), el.clip->right() + 1) << s(el.text);
            }
        }
    }
    EXPECT_GE(links, 6);
    // Every letter of the footer is printed.
    EXPECT_EQ(fuss, int(QStringLiteral("ZUV-Wellar-dieSoftwarefürSchwimmwettkämpfe").size()));
}
