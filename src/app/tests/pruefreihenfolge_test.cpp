// One data check at opening on a meet with a fault for each automatic entry check:
// the messages come in the order of the data check.
#include "updatefrei.h"
#include "opening/datenpruefung.h"
#include "hauptfenster.h"
#include "print/druckername.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Pruefreihenfolge, EntryChecksReportInTheOrderOfTheDataCheck) {
    QTemporaryDir home;
    test::ScriptedMessages msgs;
    StartOptionen opt;
    opt.programmOrdner = home.path() + QStringLiteral("/wellar");
    test::updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    opt.bildschirm = QSize(1366, 768);
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);

    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("MOEWE"));
    b.setClubDetails(club, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("Schwimmverein Möwe"));  // no club code
    const int wk = b.addEvent({});
    b.setCategory(wk, 1, b.addTemplate([](Wertungskonservensatz& k) {
        k.alt.set(QStringLiteral("2010"));
        k.jung.set(QStringLiteral("2011"));
    }), [](WkWertung& w) {
        w.Punktewertung = 'D';
        w.PunkteFaktor = 0.0;
    });
    b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Adler"), QStringLiteral("Eva"), QStringLiteral("2012"), 'W'));
    const int team = b.addSwimmer(club, QStringLiteral("Staffel A"), QString(), QStringLiteral("2010"), 'S');
    b.addEntry(wk, team);
    f.meet().setFolder(b.meetFolder());
    f.meet().listeWkFolge = b.meet().listeWkFolge;
    f.EinstellungMenue();

    Datenpruefung(f.meet(), f.befehlshaken().pruefung);
    const QStringList erwartet = {QStringLiteral("Im Wettkampf"), QStringLiteral("Bitte kontrollieren Sie die Vereinskennzahlen"),
                                  QStringLiteral("Bitte kontrollieren Sie die Punkte-Faktoren"), QStringLiteral("Der Staffelname"),
                                  QStringLiteral("Staffelmeldung in einem Einzelwettkampf")};
    QStringList gesehen;
    for (const auto& m : msgs.shown)
        for (const QString& anfang : erwartet)
            if (m.text.startsWith(anfang)) gesehen << anfang;
    EXPECT_EQ(gesehen, erwartet) << [&] { QStringList a; for (const auto& m : msgs.shown) a << m.text; return a.join(QStringLiteral("\n---\n")).toStdString(); }();
}

// The club ID question in the main window: "Ja" names the printer of the list
// (never a blank name), "Ignorieren" switches the check off for the rest of the
// session, so the next data check (as at the next opening of a meet) asks no more.
TEST(Pruefreihenfolge, IdCheckNamesThePrinterAndIgnoreHoldsForTheNextOpening) {
    // Answers by the text of the question; every other message takes its default.
    struct Antworten : MeldungsAnzeige {
        MeldungsAnzeige* vorher = meldungsAnzeige();
        int16_t stufe = meldungsStufe();
        QStringList texte;
        int idAntwort = mrNein;
        Antworten() {
            setMeldungsAnzeige(this);
            setMeldungsStufe(0);
        }
        ~Antworten() override {
            setMeldungsAnzeige(vorher);
            setMeldungsStufe(stufe);
        }
        int zeige(const Meldung& m) override {
            texte << m.text;
            if (m.text.startsWith(QStringLiteral("Bitte kontrollieren Sie die Vereinskennzahlen"))) return idAntwort;
            if (m.text.startsWith(QStringLiteral("Die Beanstandungsliste"))) return mrAbbruch;
            return m.vorgabe;
        }
        bool gefragt() const {
            for (const QString& t : texte)
                if (t.startsWith(QStringLiteral("Bitte kontrollieren Sie die Vereinskennzahlen"))) return true;
            return false;
        }
    } antworten;
    QTemporaryDir home;
    StartOptionen opt;
    opt.programmOrdner = home.path() + QStringLiteral("/wellar");
    test::updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    opt.bildschirm = QSize(1366, 768);
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);

    test::MeetBuilder b;
    const int club = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("MOEWE"));
    b.setClubDetails(club, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("Schwimmverein Möwe"));  // no club code
    b.addEvent({});
    f.meet().setFolder(b.meetFolder());
    f.meet().listeWkFolge = b.meet().listeWkFolge;
    f.EinstellungMenue();
    ASSERT_TRUE(f.automPruefung(1));

    // "Ja", then "Abbruch" at the printer note.
    antworten.idAntwort = mrJa;
    Datenpruefung(f.meet(), f.befehlshaken().pruefung);
    ASSERT_TRUE(antworten.gefragt());
    const QString drucker = druckernameOderPdf();
    ASSERT_FALSE(drucker.trimmed().isEmpty());
    EXPECT_TRUE(antworten.texte.contains(QStringLiteral("Die Beanstandungsliste\nwird auf dem Drucker\n\n") + drucker +
                                         QStringLiteral("\n\nausgegeben.")))
        << antworten.texte.join(QStringLiteral("\n---\n")).toStdString();

    antworten.texte.clear();
    antworten.idAntwort = mrIgnorieren;
    Datenpruefung(f.meet(), f.befehlshaken().pruefung);
    ASSERT_TRUE(antworten.gefragt());
    EXPECT_FALSE(f.automPruefung(1));

    antworten.texte.clear();
    Datenpruefung(f.meet(), f.befehlshaken().pruefung);
    EXPECT_FALSE(antworten.gefragt());
    EXPECT_FALSE(f.automPruefung(1));
}
