#include "entries/korrektur.h"
#include "entries/korrektursatz.h"
#include "entries/meldungsliste.h"
#include "entries/zeitfelder.h"

#include "eintraege.h"

#include "testsupport/meetbuilder.h"
#include "testsupport/scriptedmessages.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

// One swimmer entered in an event with four splits (or a relay).
struct Korrekturfall {
    MeetBuilder b;
    int club = 0, anna = 0, wk = 0, nr = 0;
    std::unique_ptr<Korrekturvorgang> v;
    std::unique_ptr<Meldungskorrektur> k;

    explicit Korrekturfall(int zwischenzeiten = 4, int staffel = 0) {
        club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        wk = b.addEvent({.staffelteilnehmer = staffel, .zwischenzeiten = zwischenzeiten});
        Meet& m = b.meet();
        WkTitelSatz t = m.wkTitelDatei().read(wk);
        t.maximalZeit.set(QStringLiteral("59:59,99"));
        m.wkTitelDatei().write(wk, t);
        nr = b.addEntry(wk, anna, QStringLiteral(" 1:10,00"));
    }
    QString zeile() const { return QStringLiteral("Berg\tAnna\t2010\t   1\t  1\t") + dreistellig(wk) + u'\t' + QString::number(nr); }
    Meldungskorrektur& lade(bool stamm = true, HubModus modus = HubModus::Korrektur) {
        k.reset();
        v = std::make_unique<Korrekturvorgang>(b.meet());
        EXPECT_TRUE(bereiteKorrekturVor(b.meet(), modus, zeile(), *v));
        KorrekturRahmen r;
        r.arbeitsname = v->sperre.name();
        r.datenstammpflege = stamm;
        r.anzahlStaffelschwimmer = b.meet().puffer().wk.Staffelteilnehmer;
        k = std::make_unique<Meldungskorrektur>(b.meet(), r);
        k->lade();
        return *k;
    }
    Korrektursatz oad() const { return RecordFile<Korrektursatz>(v->sperre.pfad(QStringLiteral("OAD"))).read(0); }
};

} // namespace

TEST(Korrektursatz, GoldenBytesAndRoundTrip) {
    Meldesatz m = meldungsVorlage();
    m.SatzNr = 0x0102;
    m.Name = 0x0304;
    m.Status = 'D';
    m.TextAngaben = 7;
    m.StaffelAbNr = 0x0506;
    m.DisquStaffelSchwimmer = 3;
    m.ZZeit[0].set(QStringLiteral(" 0:30,00"));
    m.ZZeit[29].set(QStringLiteral(" 9:59,99"));
    m.Endzeit.set(QStringLiteral(" 1:05,30"));
    m.ZE = 2;
    m.Rekord.set(QStringLiteral("WR  "));
    m.weitereRekorde.set(QStringLiteral("ER"));
    m.RekordSt.set(QStringLiteral("DR  "));
    m.weitereRekordeSt.set(QStringLiteral("LR"));
    m.Wertung[98].Platz = 9;
    m.Wertung[98].Nachweis = 1;
    m.RanglistenZeitReal = 100.0;
    Meldetextsatz t = meldetextVorlage();
    t.Zeile[4].set(QStringLiteral("Zeile 5"));

    const Korrektursatz k = korrektursatzAus(m, t);
    const QByteArray b = recordBytes(k);
    ASSERT_EQ(b.size(), 1893);
    EXPECT_EQ(b.mid(0, 5), QByteArray("\x02\x01\x04\x03" "D", 5));
    EXPECT_EQ(b.mid(5, 2), QByteArray("\x07\x00", 2));
    EXPECT_EQ(b.mid(7 + 364, 8), QByteArray("\x07Zeile 5"));
    EXPECT_EQ(b.mid(462, 3), QByteArray("\x06\x05\x03", 3));
    EXPECT_EQ(b.mid(465, 9), QByteArray("\x08 0:30,00"));
    EXPECT_EQ(b.mid(465 + 29 * 9, 9), QByteArray("\x08 9:59,99"));
    EXPECT_EQ(b.mid(735, 10), QByteArray("\x08 1:05,30\x02"));
    EXPECT_EQ(b.mid(745, 5), QByteArray("\x04WR  "));
    EXPECT_EQ(b.mid(750, 3), QByteArray("\x02" "ER"));
    EXPECT_EQ(b.mid(821, 5), QByteArray("\x04" "DR  "));
    EXPECT_EQ(b.mid(826, 3), QByteArray("\x02LR"));
    EXPECT_EQ(b.mid(897 + 98 * 10, 2), QByteArray("\x09\x00", 2));
    EXPECT_EQ(b.mid(1887, 6), QByteArray("\x87\x00\x00\x00\x00\x48", 6));

    // Back into an entry: every corrected field, the entry-only fields untouched.
    Meldesatz z = meldungsVorlage();
    z.Meldezeit.set(QStringLiteral(" 1:11,11"));
    uebernimmKorrektur(z, recordFromBytes<Korrektursatz>(b));
    EXPECT_EQ(z.Meldezeit.text(), QStringLiteral(" 1:11,11"));
    z.Meldezeit = m.Meldezeit;
    z.SatzNr = m.SatzNr;
    z.TextAngaben = m.TextAngaben;
    EXPECT_EQ(recordBytes(z), recordBytes(m));
}

TEST(Meldungskorrektur, BlankStatusOpensByCaller) {
    ScriptedMessages msgs;
    Korrekturfall f;
    auto& hub = f.lade(true);
    EXPECT_EQ(hub.werte.status, ksNichtAngetreten);
    EXPECT_EQ(hub.fokus(), QStringLiteral("SchalterOK"));
    EXPECT_TRUE(hub.aktiv(QStringLiteral("EMZeit")));
    EXPECT_EQ(hub.werte.emZeit, QStringLiteral(" 1:10,00"));
    EXPECT_EQ(hub.werte.fname, QStringLiteral("Berg"));
    EXPECT_EQ(hub.werte.verein, QStringLiteral("SV Nord"));

    auto& zeiten = f.lade(false);
    EXPECT_EQ(zeiten.werte.status, ksAngetreten);
    EXPECT_FALSE(zeiten.aktiv(QStringLiteral("EMZeit")));
    EXPECT_TRUE(zeiten.aktiv(QStringLiteral("ZZeit4")));
    EXPECT_FALSE(zeiten.aktiv(QStringLiteral("ZZeit5")));
    EXPECT_EQ(zeiten.fokus(), QStringLiteral("ZZeit1"));
    zeiten.werte.eZeit = QStringLiteral(" 1:05,30");
    ASSERT_TRUE(zeiten.ok());
    EXPECT_EQ(char(f.oad().Status), 'A');
    EXPECT_EQ(f.oad().Endzeit.text(), QStringLiteral(" 1:05,30"));
}

TEST(Meldungskorrektur, StatusChangesWithAnswers) {
    struct Fall {
        const char* name;
        int von, nach;
        std::vector<int> antworten;
        int erwartet;
        bool eZeitAktiv;
        bool zeitenGeloescht;
    };
    const std::vector<Fall> faelle = {
        {"leere Bahn, Nein", ksAngetreten, ksLeereBahn, {mrNein}, ksAngetreten, true, false},
        {"leere Bahn, Ja", ksAngetreten, ksLeereBahn, {mrJa}, ksLeereBahn, false, true},
        {"disqualifiziert sperrt", ksAngetreten, ksDisqualifiziert, {}, ksDisqualifiziert, false, true},
        {"aufgegeben sperrt", ksAngetreten, ksAufgegeben, {}, ksAufgegeben, false, true},
        {"außer Konkurrenz, Nein", ksAngetreten, ksAusserKonkurrenz, {mrNein}, ksAngetreten, true, false},
        {"außer Konkurrenz, Ja", ksAngetreten, ksAusserKonkurrenz, {mrJa}, ksAusserKonkurrenz, true, false},
        {"nicht am Start", ksAngetreten, ksNichtAmStart, {}, ksNichtAmStart, false, true},
        {"von n.a.St., Nein", ksNichtAmStart, ksAngetreten, {mrNein}, ksNichtAmStart, false, false},
        {"von n.a.St., Ja", ksNichtAmStart, ksAngetreten, {mrJa}, ksAngetreten, true, false},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ScriptedMessages msgs;
        Korrekturfall f;
        f.b.setResult(f.wk, f.nr, c.von == ksNichtAmStart ? 'N' : 'A', QStringLiteral(" 1:05,30"),
                      {QStringLiteral(" 0:15,00")});
        auto& k = f.lade(false);
        ASSERT_EQ(k.werte.status, c.von);
        msgs.shown.clear();
        for (int a : c.antworten) msgs.answer(a);
        k.waehleStatus(c.nach);
        EXPECT_EQ(k.werte.status, c.erwartet);
        EXPECT_EQ(k.vorStatus(), c.erwartet);
        EXPECT_EQ(k.aktiv(QStringLiteral("EZeit")), c.eZeitAktiv);
        if (c.zeitenGeloescht) {
            EXPECT_EQ(k.werte.zzeit[0], QStringLiteral(" 0:00,00"));
            EXPECT_EQ(k.werte.rekord, QString());  // shown empty; OK pads it again
        } else if (c.von != ksNichtAmStart) {
            EXPECT_EQ(k.werte.eZeit, QStringLiteral(" 1:05,30"));
        }
        EXPECT_EQ(k.dialogGeaendert(), c.erwartet != c.von);
    }
}

TEST(Meldungskorrektur, DisqualificationTextAndLeaving) {
    ScriptedMessages msgs;
    Korrekturfall f;
    auto& k = f.lade(false);
    k.waehleStatus(ksDisqualifiziert);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Bitte den Disqualifikationstext nicht vergessen !")));
    ASSERT_EQ(k.werte.sondertext.size(), 2);
    EXPECT_EQ(k.werte.sondertext[1], QStringLiteral("(Uhrzeit der Bekanntgabe: __:__ Uhr)"));
    EXPECT_TRUE(k.sichtbar(QStringLiteral("RLZeit")));
    EXPECT_FALSE(k.aktiv(QStringLiteral("ZZeit1")));
    k.werte.sondertext = QStringList{QStringLiteral("Wende nicht regelgerecht")};

    // Leaving the disqualification asks about the text; "Nein" keeps it.
    msgs.answer(mrNein);
    k.waehleStatus(ksAngetreten);
    EXPECT_EQ(k.werte.sondertext, QStringList{QStringLiteral("Wende nicht regelgerecht")});
    EXPECT_FALSE(k.sichtbar(QStringLiteral("RLZeit")));
    EXPECT_EQ(k.werte.rlZeit, QStringLiteral(" 0:00,00"));
}

TEST(Meldungskorrektur, OkChecks) {
    struct Fall {
        const char* name;
        int status;
        QString eZeit;
        QStringList splits;
        bool ok;
        QString meldung;
        QString fokus;
    };
    const QString vertragen = QStringLiteral("\"Endzeit\" und \"Status\" vertragen sich nicht!");
    const QString monoton = QStringLiteral("nicht streng monoton\n      oder");
    const std::vector<Fall> faelle = {
        {"aufgegeben mit Zeit", ksAufgegeben, QStringLiteral(" 1:05,30"), {}, false, vertragen, QStringLiteral("EZeit")},
        {"angetreten ohne Zeit", ksAngetreten, QStringLiteral(" 0:00,00"), {}, false, vertragen, QStringLiteral("EZeit")},
        {"Null zwischen Splits", ksAngetreten, QStringLiteral(" 3:00,00"),
         {QStringLiteral(" 1:00,00"), QStringLiteral(" 0:00,00"), QStringLiteral(" 2:00,00")}, true, QString(), QString()},
        {"Split über Endzeit", ksAngetreten, QStringLiteral(" 1:00,00"), {QStringLiteral(" 1:30,00")}, false, monoton,
         QStringLiteral("ZZeit1")},
        {"nicht monoton", ksAngetreten, QStringLiteral(" 3:00,00"),
         {QStringLiteral(" 1:30,00"), QStringLiteral(" 1:00,00")}, false, monoton, QStringLiteral("ZZeit1")},
        {"disqualifiziert ohne Zeit", ksDisqualifiziert, QStringLiteral(" 0:00,00"), {}, true, QString(), QString()},
        {"abgemeldet ohne Zeit", ksAbgemeldet, QStringLiteral(" 0:00,00"), {}, true, QString(), QString()},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ScriptedMessages msgs;
        Korrekturfall f;
        auto& k = f.lade(false);
        k.waehleStatus(c.status);
        msgs.shown.clear();
        k.werte.eZeit = c.eZeit;
        for (int i = 0; i < c.splits.size(); ++i) k.werte.zzeit[size_t(i)] = c.splits[i];
        EXPECT_EQ(k.ok(), c.ok);
        if (!c.ok) {
            ASSERT_FALSE(msgs.shown.empty());
            EXPECT_TRUE(msgs.shown.back().text.contains(c.meldung)) << msgs.shown.back().text.toStdString();
            EXPECT_EQ(k.fokus(), c.fokus);
            // The hand-over stays as it was.
            EXPECT_EQ(f.oad().Endzeit.text(), QStringLiteral(" 0:00,00"));
        }
    }
}

TEST(Meldungskorrektur, OutOfRangeAsksAndStoredForms) {
    ScriptedMessages msgs;
    Korrekturfall f;
    WkTitelSatz t = f.b.meet().wkTitelDatei().read(f.wk);
    t.maximalZeit.set(QStringLiteral(" 2:00,00"));
    f.b.meet().wkTitelDatei().write(f.wk, t);
    auto& k = f.lade(true);
    k.waehleStatus(ksAngetreten);
    k.werte.eZeit = QStringLiteral(" 2:30,00");
    msgs.answer(mrNein);
    EXPECT_FALSE(k.ok());
    EXPECT_TRUE(msgs.shown.back().text.contains(QStringLiteral("Endzeit akzeptieren ?")));
    EXPECT_EQ(k.fokus(), QStringLiteral("EZeit"));

    msgs.answer(mrJa);
    k.werte.rekord = QStringLiteral(" AB");
    k.werte.weitereRekorde = QStringLiteral("  ER ");
    k.werte.emZeit = QStringLiteral(" 1:01,00");
    k.werte.keinMeldegeld = true;
    ASSERT_TRUE(k.ok());
    const Korrektursatz s = f.oad();
    EXPECT_EQ(s.Rekord.text(), QStringLiteral("AB  "));
    EXPECT_EQ(s.weitereRekorde.text(), QStringLiteral("ER"));
    EXPECT_EQ(s.RekordSt.text(), QStringLiteral("    "));
    EXPECT_EQ(char(s.Status), 'A');
    ASSERT_TRUE(k.stammfelder().has_value());
    EXPECT_EQ(k.stammfelder()->meldezeit, QStringLiteral(" 1:01,00"));
    EXPECT_TRUE(k.stammfelder()->keinMeldegeld);
    // The entry itself is not written by the dialog.
    EXPECT_EQ(f.b.meet().meldungDatei().read(f.nr).Meldezeit.text(), QStringLiteral(" 1:10,00"));

    // "noch nicht angetreten" stores a blank although its text contains "angetreten".
    auto& n = f.lade(true);
    n.werte.sondertext = QStringList{QStringLiteral("  "), QString()};
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(char(f.oad().Status), ' ');
    EXPECT_EQ(int(f.oad().TextAngaben), 0);
}

TEST(Meldungskorrektur, CancelAsksOnlyAfterChange) {
    ScriptedMessages msgs;
    Korrekturfall f;
    auto& k = f.lade(false);
    EXPECT_TRUE(k.abbrechen());
    EXPECT_TRUE(msgs.shown.empty());
    k.waehleStatus(ksNichtAmStart);
    msgs.answer(mrNein);
    EXPECT_FALSE(k.abbrechen());
    msgs.answer(mrJa);
    EXPECT_TRUE(k.abbrechen());
}

TEST(Zeitfelder, LapsAndChecks) {
    struct Fall {
        const char* name;
        Zeitfeldart art;
        QString vorgaenger;
        QString eingabe;
        bool gueltig;
        QString text;
        bool hinweis;
    };
    const std::vector<Fall> faelle = {
        {"Runde auf Split 1", Zeitfeldart::Zwischenzeit, QStringLiteral(" 0:30,00"), QStringLiteral("12345+"), true,
         QStringLiteral(" 1:53,45"), false},
        {"Minus wird ignoriert", Zeitfeldart::Zwischenzeit, QStringLiteral(" 0:30,00"), QStringLiteral("12345-"), true,
         QStringLiteral(" 1:23,45"), false},
        {"führende Null", Zeitfeldart::Zwischenzeit, QString(), QStringLiteral("012345"), true,
         QStringLiteral(" 1:23,45"), true},
        {"60 Sekunden", Zeitfeldart::Zwischenzeit, QStringLiteral(" 0:30,00"), QStringLiteral("16000+"), false,
         QString(), true},
        {"Endzeit mit Runde", Zeitfeldart::Endzeit, QStringLiteral(" 2:10,00"), QStringLiteral("31000+"), true,
         QStringLiteral(" 5:20,00"), false},
        {"Summe ab 100 Minuten", Zeitfeldart::Zwischenzeit, QStringLiteral("98:00,00"), QStringLiteral("20000+"), false,
         QString(), true},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ScriptedMessages msgs;
        Zeitfeld f;
        f.art = c.art;
        f.vorgaenger = c.vorgaenger;
        QString text;
        EXPECT_EQ(verlasseZeitfeld(f, c.eingabe, text), c.gueltig);
        if (c.gueltig) {
            EXPECT_EQ(text, c.text);
        }
        EXPECT_EQ(!msgs.shown.empty(), c.hinweis);
        if (!c.gueltig) {
            EXPECT_TRUE(msgs.anyContains(QStringLiteral("Syntax-Fehler bei der Zeiteingabe !")));
        }
    }
}

TEST(Zeitfelder, EnteringChoosesMask) {
    Zeitfeld split2{Zeitfeldart::Zwischenzeit, false, false, QStringLiteral(" 0:00,00")};
    auto b = betreteZeitfeld(split2, QStringLiteral(" 1:23,45"));
    EXPECT_FALSE(b.limette);
    EXPECT_EQ(b.maske, kMaskeMinuten);
    EXPECT_EQ(b.ziffern, QStringLiteral("12345"));
    split2.vorgaenger = QStringLiteral(" 0:30,00");
    b = betreteZeitfeld(split2, QStringLiteral(" 1:23,45"));
    EXPECT_TRUE(b.limette);
    EXPECT_EQ(b.maske, kMaskeRunde);

    // Open water: hour form, never a lap.
    Zeitfeld fw{Zeitfeldart::Zwischenzeit, true, false, QStringLiteral(" 0:30,00")};
    b = betreteZeitfeld(fw, QStringLiteral(" 1:05:12,34"));
    EXPECT_FALSE(b.limette);
    EXPECT_EQ(b.maske, kMaskeStunden);
    ScriptedMessages msgs;
    QString text;
    EXPECT_TRUE(verlasseZeitfeld(fw, QStringLiteral("01051234"), text));
    EXPECT_EQ(text, QStringLiteral(" 1:05:12,34"));
    // An open-water final time never set holds the minute form's empty time: entered and
    // left untouched, it is the empty time of the hour form, not a syntax error.
    Zeitfeld fwEnde{Zeitfeldart::Endzeit, true, false, QString()};
    b = betreteZeitfeld(fwEnde, QStringLiteral(" 0:00,00"));
    EXPECT_EQ(b.maske, kMaskeStunden);
    msgs.shown.clear();
    EXPECT_TRUE(verlasseZeitfeld(fwEnde, b.ziffern, text));
    EXPECT_EQ(text, QStringLiteral(" 0:00:00,00"));
    EXPECT_TRUE(msgs.shown.empty());

    // Decimal events: the time becomes an amount.
    Zeitfeld dez{Zeitfeldart::Endzeit, false, true, QString()};
    b = betreteZeitfeld(dez, QStringLiteral(" 1:00,00"));
    EXPECT_TRUE(b.betrag);
    EXPECT_EQ(b.ziffern, QStringLiteral("   60,00"));
}
