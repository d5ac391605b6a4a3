#include "entries/korrektur.h"
#include "entries/meldungsliste.h"
#include "entries/staffelteilnehmer.h"
#include "entries/tdisqueintraege.h"
#include "entries/teingabeabmeldungen.h"
#include "entries/tformulierungen.h"
#include "entries/tkorrekturmeldung.h"
#include "entries/tstaffelteilnehmer4dlg.h"

#include "aktivenarchiv.h"
#include "eintraege.h"
#include "personen.h"
#include "wktitel.h"

#include "testsupport/meetbuilder.h"
#include "testsupport/scriptedmessages.h"
#include "testsupport/widgettest.h"

#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "hilfetaste.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

// A women's 4 x 50 m relay (one split per leg) of SV Nord, dated 2025.
struct Staffelfall {
    MeetBuilder b;
    int nord = 0, sued = 0, staffel = 0, wk = 0, nr = 0;
    int anna = 0, berta = 0, carla = 0, dora = 0, emil = 0, xaver = 0;

    explicit Staffelfall(const QString& alt = QStringLiteral("u.ä."), const QString& jung = QStringLiteral("u.j.")) {
        nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        sued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
        anna = b.addSwimmer(nord, "Adam", "Anna", "1980", 'W');
        berta = b.addSwimmer(nord, "Berg", "Berta", "1985", 'W');
        carla = b.addSwimmer(nord, "Cramer", "Carla", "1990", 'W');
        dora = b.addSwimmer(nord, "Dorn", "Dora", "1995", 'W');
        emil = b.addSwimmer(nord, "Engel", "Emil", "1990", 'M');
        xaver = b.addSwimmer(nord, "Xen", "Xa", "1991", 'X');
        staffel = b.addSwimmer(nord, "SV Nord I", "", "1980", 'S');
        wk = b.addEvent({.geschlecht = 'W', .staffelteilnehmer = 4, .aeltester = alt, .juengster = jung,
                         .datum = QStringLiteral("12.05.2025"), .zwischenzeiten = 1});
        nr = b.addEntry(wk, staffel);
    }
    Meet& m() { return b.meet(); }
    QString zeile() const {
        return QStringLiteral("SV Nord I\t\t1980\t   1\t  1\t") + dreistellig(wk) + u'\t' + QString::number(nr);
    }
    // The relay members of the entry through the hub's relay mode; `tun` works on
    // the dialog's model and returns whether it ended with OK.
    bool hub(const std::function<bool(Staffelteilnehmer&)>& tun, int* wertung = nullptr) {
        return KorrigiereMeldung(m(), HubModus::Staffeln, zeile(), [&](Korrekturvorgang& v, std::optional<Stammfelder>&) {
            return trageStaffelteilnehmerEin(m(), v, [&](const StaffelKopf& k) -> std::optional<int> {
                Staffelteilnehmer st(m(), k);
                st.aufbau();
                if (!tun(st)) return std::nullopt;
                return wertung ? *wertung : st.gewaehlteWertung();
            });
        });
    }
    QString text(int p) { return mitgliedText(m().namenDatei().read(p)); }
    // Picks the persons for the relay dialog's rows, in order, as the user does.
    void waehleMitglieder(TStaffelteilnehmer4Dlg& d, const std::vector<int>& personen) {
        for (size_t i = 0; i < personen.size(); ++i) {
            QComboBox* c = d.ComboAktive[i];
            c->setCurrentIndex(c->findText(text(personen[i])));
            emit c->activated(c->currentIndex());
        }
    }
    Staffelsatz bein(int i) {
        m().AssignEventFiles(wk);
        return m().staffelDatei().read(m().meldungDatei().read(nr).StaffelAbNr + i - 1);
    }
};

} // namespace

TEST(Staffelteilnehmer, YearRulesAndTotalAge) {
    const std::tuple<const char*, const char*, const char*, bool> faelle[] = {
        {"2010", "2008", "2011", true},  {"2007", "2008", "2011", false}, {"2012", "2008", "2011", false},
        {"2010", "u.ä.", "u.j.", true},  {"....", "u.ä.", "u.j.", true},  {"2010", "2008", "u.j.", true},
        {"....", "2008", "u.j.", false}, {"....", "u.ä.", "2011", false}, {"1900", "u.ä.", "2011", true},
    };
    for (const auto& [jg, alt, jung, gut] : faelle) EXPECT_EQ(StaffelJahrgangStimmt(jg, alt, jung), gut) << jg << alt << jung;
    // Born 1980, 1985, 1990, 1995 in an event of 2025: 45 + 40 + 35 + 30.
    EXPECT_EQ(gesamtAlter("12.05.2025", {"A, a, 1980, W", "B, b, 1985, W", "C, c, 1990, W", "D, d, 1995, W"}),
              QStringLiteral("150 Jahre"));
    EXPECT_EQ(gesamtAlter("12.05.2025", {"A, a, 1980, W", kPlatzhalterMitglied, QString()}), QStringLiteral("45 Jahre"));
}

TEST(Staffelteilnehmer, MembersOfferedAndMarks) {
    ScriptedMessages msgs;
    Staffelfall f(QStringLiteral("1985"), QStringLiteral("1995"));
    // The club's archive holds one swimmer the meet does not know and one it does.
    Aktivenarchiv archiv(f.b.ctx(), QStringLiteral("NORD"));
    Aktivenarchivsatz a = archivVorlage();
    a.Familienname.set("Frei");
    a.Vorname.set("Frida");
    a.Jahrgang.set("1988");
    a.Geschlecht = 'W';
    const int fridaNr = archiv.fuegeHinzu(a);
    a.Familienname.set("Berg");
    a.Vorname.set("Berta");
    a.Jahrgang.set("1985");
    archiv.fuegeHinzu(a);
    ASSERT_TRUE(f.hub([&](Staffelteilnehmer& st) {
        EXPECT_TRUE(st.nurStaffelteilnehmer());
        EXPECT_EQ(st.startUmfang(), Staffelteilnehmer::NurNamen);
        // All legs stand on the club placeholder; the year filter is on (no row is wrong).
        EXPECT_TRUE(st.passendeJahrgaenge);
        EXPECT_EQ(st.mitglied, std::vector<QString>(4, kPlatzhalterMitglied));
        // Women of the years 1985..1995, the odd gender code, the placeholder and the archive's new swimmer.
        EXPECT_EQ(st.aktive, (QStringList{kPlatzhalterMitglied, f.text(f.berta), f.text(f.carla), f.text(f.dora),
                                          "Frei, Frida, 1988, W", f.text(f.xaver)}));
        st.passendeJahrgaenge = false;
        st.schreibeAktiveInListe();
        EXPECT_TRUE(st.aktive.contains(f.text(f.anna)));
        EXPECT_FALSE(st.aktive.contains(f.text(f.emil)));
        EXPECT_FALSE(st.aktive.contains(f.text(f.staffel)));

        // Anna (1980) is outside the years; Carla twice is a duplicate; placeholders never are.
        st.mitgliedGeaendert(0, f.text(f.anna));
        st.mitgliedGeaendert(1, f.text(f.carla));
        st.mitgliedGeaendert(2, f.text(f.carla));
        EXPECT_EQ(st.jgRot, (std::vector<bool>{true, false, false, false}));
        EXPECT_EQ(st.dtRot, (std::vector<bool>{false, true, true, false}));
        EXPECT_TRUE(st.panelFalscherJahrgang);
        EXPECT_TRUE(st.panelDoppelterTeilnehmer);
        EXPECT_FALSE(st.okMoeglich());
        st.akzeptiereJahrgaenge();
        EXPECT_FALSE(st.okMoeglich());
        st.akzeptiereDoppelte();
        EXPECT_TRUE(st.okMoeglich());
        EXPECT_EQ(st.alter(), QStringLiteral("115 Jahre"));   // 45 + 35 + 35 + placeholder

        // The archive's swimmer becomes a new name of the club when OK needs her number.
        st.mitgliedGeaendert(2, "Frei, Frida, 1988, W");
        st.akzeptiereJahrgaenge();
        return st.ok();
    }));
    const int frida = f.bein(3).Name;
    const Namensatz n = f.m().namenDatei().read(frida);
    EXPECT_EQ(n.Familienname.text(), QStringLiteral("Frei"));
    EXPECT_EQ(n.Verein, f.nord);
    EXPECT_EQ(n.ArchivNr, fridaNr);
    EXPECT_EQ(n.Freifeld.text(), QStringLiteral("....."));
    EXPECT_EQ(int(f.bein(1).Name), f.anna);
    EXPECT_EQ(int(f.bein(2).Name), f.carla);
    EXPECT_EQ(protokollSperre(f.m(), f.wk), 1);
}

TEST(Staffelteilnehmer, MonotonyAndFinalTime) {
    ScriptedMessages msgs;
    Staffelfall f;
    const QString leer = QStringLiteral(" 0:00,00");
    struct Fall {
        std::array<const char*, 8> zeiten;
        bool monoton;
    };
    const Fall faelle[] = {
        {{" 0:30,00", " 1:05,00", " 0:00,00", " 2:10,00", " 0:00,00", " 0:00,00", " 0:00,00", " 4:01,30"}, true},
        {{" 1:05,00", " 1:05,00", " 0:00,00", " 0:00,00", " 0:00,00", " 0:00,00", " 0:00,00", " 4:01,30"}, false},
        {{" 0:30,00", " 1:05,00", " 1:00,00", " 2:10,00", " 0:00,00", " 0:00,00", " 0:00,00", " 4:01,30"}, false},
    };
    EXPECT_FALSE(f.hub([&](Staffelteilnehmer& st) {
        EXPECT_EQ(st.m(), 4);
        EXPECT_EQ(st.n(), 1);
        for (const Fall& fall : faelle) {
            for (int i = 0; i < 8; ++i) st.zeiten[size_t(i / 2)][size_t(i % 2)] = QString::fromLatin1(fall.zeiten[size_t(i)]);
            msgs.shown.clear();
            msgs.answer(mrNein);
            // The entry's final time is zero: monotone times lead to the question, answered "Nein".
            EXPECT_FALSE(st.ok());
            EXPECT_EQ(msgs.shown.size(), 1u);
            if (msgs.shown.empty()) continue;
            if (fall.monoton)
                EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Die Zeiten vertragen sich nicht mit der Endzeit")));
            else
                EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Die Zeiten sind nicht streng monoton !\n\nOK ist nicht möglich !"));
        }
        return false;
    }));

    // The last leg end 4:01,20 against a final time of 4:01,30: "Ja" takes the leg end.
    Meldesatz m = f.m().meldungDatei().read(f.nr);
    m.Endzeit.set(" 4:01,30");
    f.m().meldungDatei().write(f.nr, m);
    QString endzeit;
    ASSERT_TRUE(f.hub([&](Staffelteilnehmer& st) {
        // The empty leg end of the last member shows the final time.
        EXPECT_EQ(st.zeiten[3][1], QStringLiteral(" 4:01,30"));
        st.zeiten[3][1] = " 4:01,20";
        msgs.shown.clear();
        msgs.answer(mrNein);
        EXPECT_FALSE(st.ok());
        msgs.answer(mrJa);
        EXPECT_TRUE(st.ok());
        endzeit = st.staffelEndzeit();
        return true;
    }));
    EXPECT_EQ(endzeit, QStringLiteral(" 4:01,20"));
    EXPECT_EQ(f.bein(4).Zeiten[1].text(), QStringLiteral(" 4:01,20"));
    (void)leer;
}

TEST(Staffelteilnehmer, LapBaseAndDisqualifiedMember) {
    ScriptedMessages msgs;
    Staffelfall f;
    StaffelKopf k;
    k.anzahl = 4;
    k.vereinNr = f.nord;
    k.endzeit = " 4:01,30";
    k.arbeitsdatei = f.b.dataFolder() + "leer.OPT";
    f.m().puffer().wk = f.m().wkTitelDatei().read(f.wk);
    Staffelteilnehmer st(f.m(), k);
    st.aufbau();
    for (auto& r : st.zeiten) r = {" 0:30,00", " 1:00,00"};
    st.zeiten[1] = {" 0:00,00", " 2:00,00"};
    st.zeiten[2] = {" 2:30,00", " 0:00,00"};
    EXPECT_EQ(st.additionsbasis(0, 0), QString());            // the relay's first field
    EXPECT_EQ(st.additionsbasis(0, 1), QStringLiteral(" 0:30,00"));
    EXPECT_EQ(st.additionsbasis(1, 0), QStringLiteral(" 1:00,00"));   // the previous member's leg end
    EXPECT_EQ(st.additionsbasis(1, 1), QString());            // base empty
    EXPECT_EQ(st.additionsbasis(3, 0), QString());            // previous leg end empty
    EXPECT_EQ(st.additionsbasis(3, 1), QString());            // the relay's last field
    f.m().puffer().titel.Freiwasser = true;
    EXPECT_EQ(st.additionsbasis(0, 1), QString());            // never in open water
    f.m().puffer().titel.Freiwasser = false;

    // Member 2 of 4 disqualified: its leg end and everything after it are locked.
    k.disquSchwimmer = 2;
    Staffelteilnehmer d(f.m(), k);
    d.aufbau();
    d.umfang = Staffelteilnehmer::NamenZeiten;
    const std::vector<std::vector<bool>> erwartet = {{true, true}, {true, false}, {false, false}, {false, false}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) EXPECT_EQ(d.zeitAktiv(i, j), erwartet[size_t(i)][size_t(j)]) << i << j;
    d.umfang = Staffelteilnehmer::NurNamen;
    EXPECT_FALSE(d.zeitAktiv(0, 0));
}

TEST(Staffelteilnehmer, OkRefusesAnUnidentifiedRowAndKeepsThePersonLimit) {
    ScriptedMessages msgs;
    Staffelfall f;
    Aktivenarchiv archiv(f.b.ctx(), QStringLiteral("NORD"));
    Aktivenarchivsatz a = archivVorlage();
    a.Familienname.set("Frei");
    a.Vorname.set("Frida");
    a.Jahrgang.set("1988");
    a.Geschlecht = 'W';
    archiv.fuegeHinzu(a);
    const auto vorher = f.m().namenDatei().readAll();
    EXPECT_FALSE(f.hub([&](Staffelteilnehmer& st) {
        st.mitglied[2].clear();
        EXPECT_FALSE(st.ok());
        EXPECT_TRUE(msgs.shown.back().text.endsWith(QStringLiteral("( Staffelschwimmer Nr. 3 )")));
        // A full meet takes no archive swimmer.
        std::vector<Namensatz> voll = vorher;
        voll.resize(size_t(kMaxPersonensaetze), vorher.back());
        f.m().namenDatei().replaceAll(voll);
        st.mitglied[2] = "Frei, Frida, 1988, W";
        msgs.shown.clear();
        EXPECT_FALSE(st.ok());
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Keine weiteren Aktiven möglich !")));
        EXPECT_EQ(f.m().namenDatei().count(), kMaxPersonensaetze);
        return false;
    }));
    // Nothing reached the legs.
    EXPECT_EQ(f.bein(1).Name, f.bein(2).Name);
}

TEST(Staffelteilnehmer, CategoryOfAnotherYearMovesTheRelay) {
    ScriptedMessages msgs;
    Staffelfall f;
    // Category 2 of the event: years 1990 u.j.
    Wertungskonservensatz t{};
    t.alt.set("1990");
    t.jung.set("u.j.");
    t.Einzelwertung = true;
    const int konserve = int(f.m().wertungDatei().append(t));
    WkTitelSatz w = f.m().wkTitelDatei().read(f.wk);
    w.wertung(2).KonservenNr = int16_t(konserve);
    f.m().wkTitelDatei().write(f.wk, w);
    int wertung = 2;
    ASSERT_TRUE(f.hub(
        [&](Staffelteilnehmer& st) {
            EXPECT_EQ(st.wertungen, (QStringList{QStringLiteral(" "), QStringLiteral(" 1990 u.j.")}));
            EXPECT_EQ(st.wertungSlots, (std::vector<int>{1, 2}));
            EXPECT_EQ(st.gewaehlteWertung(), 1);   // the relay's 1980 fits category 1 only
            return st.ok();
        },
        &wertung));
    const Meldesatz m = f.m().meldungDatei().read(f.nr);
    EXPECT_NE(int(m.Name), f.staffel);
    const Namensatz neu = f.m().namenDatei().read(m.Name);
    EXPECT_EQ(neu.Jahrgang.text(), QStringLiteral("1990"));
    EXPECT_EQ(neu.Familienname.text(), QStringLiteral("SV Nord I"));
}

// A category of the relay event names a template beyond Wertung.Dat: the relay dialog
// is not shown with a blank category, the file's error comes first and nothing is written.
TEST(Staffelteilnehmer, ACategoryBeyondWertungDatIsItsErrorAndWritesNothing) {
    ScriptedMessages msgs;
    Staffelfall f;
    WkTitelSatz w = f.m().wkTitelDatei().read(f.wk);
    w.wertung(2).KonservenNr = int16_t(f.m().wertungDatei().count() + 3);
    f.m().wkTitelDatei().write(f.wk, w);
    const auto bytes = [&] {
        QByteArray alles;
        for (const QString& p : {f.m().namenDatei().diskPath(), f.m().eventFile<Meldesatz>(wkdateien::Meldung, f.wk).diskPath(),
                                 f.m().eventFile<Staffelsatz>(wkdateien::Staffel, f.wk).diskPath()}) {
            QFile d(p);
            if (d.open(QIODevice::ReadOnly)) alles += d.readAll();
        }
        return alles;
    };
    const QByteArray vorher = bytes();
    int wertung = 2;
    bool gezeigt = false;
    try {
        f.hub([&](Staffelteilnehmer& st) { gezeigt = true; return st.ok(); }, &wertung);
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Wertung.Dat"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(bytes(), vorher);
}

namespace {

// A correction of the relay entry (or of a swimmer's entry) with its model.
struct Korrektur {
    Staffelfall& f;
    std::unique_ptr<Korrekturvorgang> v;
    std::unique_ptr<Meldungskorrektur> k;
    Korrektur(Staffelfall& fall, const QString& zeile) : f(fall) {
        v = std::make_unique<Korrekturvorgang>(f.m());
        EXPECT_TRUE(bereiteKorrekturVor(f.m(), HubModus::Korrektur, zeile, *v));
        KorrekturRahmen r;
        r.arbeitsname = v->sperre.name();
        r.datenstammpflege = true;
        r.anzahlStaffelschwimmer = f.m().puffer().wk.Staffelteilnehmer;
        k = std::make_unique<Meldungskorrektur>(f.m(), r);
        k->lade();
    }
    std::vector<Staffelsatz> opt() { return RecordFile<Staffelsatz>(v->sperre.pfad("OPT")).readAll(); }
};

} // namespace

// A leg whose swimmer the team's members do not offer (here a swimmer of another
// club of the start community) keeps her: the dialog shows her in her row only, and
// OK with the row unchanged writes her record back, beside the rows the user picked.
TEST(Staffelteilnehmer, ALegOfAnotherClubKeepsItsSwimmer) {
    ScriptedMessages msgs;
    Staffelfall f;
    const int gast = f.b.addSwimmer(f.sued, "Gast", "Greta", "1988", 'W');
    ASSERT_GT(f.b.relayMember(f.wk, f.nr, 2, gast), 0);
    {
        Korrektur k(f, f.zeile());
        TStaffelteilnehmer4Dlg d(f.m(), k.k->staffelKopf());
        d.Aufbau();
        d.Scalieren();
        d.show();
        ASSERT_EQ(d.ComboAktive.size(), 4u);
        EXPECT_EQ(d.ComboAktive[1]->currentText(), f.text(gast));
        EXPECT_EQ(d.ComboAktive[0]->findText(f.text(gast)), -1);
        d.reject();
    }
    EXPECT_TRUE(f.hub([&](Staffelteilnehmer& st) {
        EXPECT_EQ(st.mitglied[1], f.text(gast));
        st.mitglied[0] = f.text(f.anna);
        st.mitglied[2] = f.text(f.carla);
        st.mitglied[3] = f.text(f.dora);
        return st.ok();
    }));
    EXPECT_EQ(int(f.bein(2).Name), gast);
    EXPECT_EQ(int(f.bein(1).Name), f.anna);
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("identifiziert")));
}

TEST(Namenswechsel, PickChecks) {
    ScriptedMessages msgs;
    Staffelfall f;
    const int solo = f.b.addEvent({.geschlecht = 'M', .aeltester = "1988", .juengster = "1992"});
    const int emilNr = f.b.addEntry(solo, f.emil);
    const int platzhalter = GetClubRelayNameRecord(f.m(), f.nord);
    const int alt = f.b.addSwimmer(f.nord, "Alt", "Albert", "1970", 'M');
    Korrektur einzel(f, QStringLiteral("Engel\tEmil\t1990\t   2\t  1\t") + dreistellig(solo) + u'\t' + QString::number(emilNr));
    struct Fall {
        int person;
        int antwort;
        bool gut;
        const char* meldung;
    };
    const Fall faelle[] = {
        {f.staffel, 0, false, "Staffel-Meldung zu einem Einzel-Wettkampf !"},
        {f.anna, 0, false, "Falsches Geschlecht !"},
        {platzhalter, mrNein, false, "Falscher Jahrgang !\n\nDennoch akzeptieren ?"},   // fits the gender, not the years
        {alt, mrNein, false, "Falscher Jahrgang !\n\nDennoch akzeptieren ?"},
        {alt, mrJa, true, "Falscher Jahrgang !\n\nDennoch akzeptieren ?"},
        {f.emil, 0, true, nullptr},
    };
    for (const Fall& fall : faelle) {
        msgs.shown.clear();
        if (fall.antwort) msgs.answer(fall.antwort);
        EXPECT_EQ(einzel.k->pruefeNamenswahl(fall.person), fall.gut) << fall.person;
        if (fall.meldung) {
            ASSERT_EQ(msgs.shown.size(), 1u);
            EXPECT_EQ(msgs.shown[0].text, QString::fromUtf8(fall.meldung));
        } else {
            EXPECT_TRUE(msgs.shown.empty());
        }
    }
    einzel.v->sperre.gibFrei();

    // A relay event takes relay teams of any year, never a swimmer.
    Korrektur staffel(f, f.zeile());
    msgs.shown.clear();
    EXPECT_FALSE(staffel.k->pruefeNamenswahl(f.anna));
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Einzel-Meldung zu einem Staffel-Wettkampf !"));
    const int suedStaffel = f.b.addSwimmer(f.sued, "SC Süd I", "", "2015", 'S');
    EXPECT_TRUE(staffel.k->pruefeNamenswahl(suedStaffel));
    EXPECT_TRUE(staffel.k->pruefeNamenswahl(platzhalter));
}

TEST(Namenswechsel, ClubChangeClearsLegsAndEmptyLaneStarts) {
    ScriptedMessages msgs;
    Staffelfall f;
    f.b.relayMember(f.wk, f.nr, 1, f.anna);
    Korrektur k(f, f.zeile());
    ASSERT_EQ(k.opt()[1].Name, f.anna);
    const int suedStaffel = f.b.addSwimmer(f.sued, "SC Süd I", "", "1980", 'S');
    // The status is an empty lane: the pick makes it started with zero times.
    k.k->werte.status = ksLeereBahn;
    k.k->werte.eZeit = " 1:00,00";
    msgs.answer(mrJa);   // clear the legs
    k.k->uebernimmNamen(suedStaffel, true, QStringLiteral("SV Nord"));
    EXPECT_EQ(msgs.shown.back().text,
              QStringLiteral("Wechsel des Vereinsnamens !\n\nSollen die bisherigen Staffelangaben gelöscht werden ?"));
    const int suedPlatzhalter = GetClubRelayNameRecord(f.m(), f.sued);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(int(k.opt()[size_t(i)].Name), suedPlatzhalter);
        EXPECT_EQ(k.opt()[size_t(i)].Zeiten[30].text(), QStringLiteral(" 0:00,00"));
    }
    EXPECT_EQ(k.k->werte.status, ksAngetreten);
    EXPECT_EQ(k.k->vorStatus(), ksAngetreten);
    EXPECT_EQ(k.k->werte.eZeit, QStringLiteral(" 0:00,00"));
    EXPECT_EQ(k.k->werte.verein, QStringLiteral("SC Süd"));
    EXPECT_EQ(k.k->nameNr(), suedStaffel);
    EXPECT_TRUE(k.k->dialogGeaendert());
}

// The work copy of the legs one record short (cut by a crash while it was written):
// every step that shows, checks or saves the team's legs names it and leaves it as it
// is, never the template or another record shown and saved as the team's last leg.
TEST(Namenswechsel, LegsBeyondTheWorkCopyAreItsError) {
    struct Fall {
        const char* name;
        std::function<void(Korrektur&)> lauf;
    };
    const Fall faelle[] = {
        {"Diagnose", [](Korrektur& k) { k.k->diagnose(); }},
        {"Staffelteilnehmer anzeigen",
         [](Korrektur& k) {
             Staffelteilnehmer st(k.f.m(), k.k->staffelKopf());
             st.aufbau();
         }},
        {"leere Bahn", [](Korrektur& k) { k.k->waehleStatus(ksLeereBahn); }},
        // Answered before with "the last swimmer's last time" missing.
        {"Endzeit gegen die Staffelzeiten",
         [](Korrektur& k) {
             k.k->werte.eZeit = " 4:01,30";
             k.k->ok();
         }},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ScriptedMessages msgs;
        msgs.answer(mrJa);
        Staffelfall f;
        const int personen[] = {f.anna, f.berta, f.carla, f.dora};
        for (int i = 1; i <= 4; ++i) f.b.relayMember(f.wk, f.nr, i, personen[i - 1]);
        Korrektur k(f, f.zeile());
        k.k->waehleStatus(ksAngetreten);
        QFile opt(k.v->sperre.pfad("OPT"));
        ASSERT_TRUE(opt.resize(opt.size() - qint64(sizeof(Staffelsatz))));
        const QByteArray vorher = RecordFile<Staffelsatz>::join(k.opt());
        try {
            c.lauf(k);
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QStringLiteral(".OPT"), Qt::CaseInsensitive)) << e.meldung().toStdString();
        }
        EXPECT_EQ(RecordFile<Staffelsatz>::join(k.opt()), vorher);
        EXPECT_EQ(k.k->werte.status, ksAngetreten);
    }
}

// The relay dialog's OK over a work copy that lost the last leg since it was shown:
// nothing is saved, never the template written as the team's last leg.
TEST(Staffelteilnehmer, SavingLegsBeyondTheWorkCopyWritesNothing) {
    ScriptedMessages msgs;
    msgs.answer(mrJa);
    Staffelfall f;
    const int personen[] = {f.anna, f.berta, f.carla, f.dora};
    for (int i = 1; i <= 4; ++i) f.b.relayMember(f.wk, f.nr, i, personen[i - 1]);
    Korrektur k(f, f.zeile());
    Staffelteilnehmer st(f.m(), k.k->staffelKopf());
    st.aufbau();
    EXPECT_EQ(st.mitglied[3], f.text(f.dora));
    QFile opt(k.v->sperre.pfad("OPT"));
    ASSERT_TRUE(opt.resize(opt.size() - qint64(sizeof(Staffelsatz))));
    const QByteArray vorher = RecordFile<Staffelsatz>::join(k.opt());
    try {
        st.ok();
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral(".OPT"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
    EXPECT_EQ(RecordFile<Staffelsatz>::join(k.opt()), vorher);
}

TEST(Namenswechsel, RelayMembersNeedAFinalTimeAndDisqualifiedSwimmerClearsLegs) {
    ScriptedMessages msgs;
    Staffelfall f;
    for (int i = 1; i <= 4; ++i) {
        const int nr = f.b.relayMember(f.wk, f.nr, i);
        Staffelsatz s = f.m().staffelDatei().read(nr);
        s.Zeiten[0].set(QStringLiteral(" 0:3%1,00").arg(i));
        s.Zeiten[1].set(QStringLiteral(" 1:0%1,00").arg(i));
        s.Zeiten[2].set(QStringLiteral(" 9:99,99"));
        f.m().staffelDatei().write(nr, s);
    }
    Korrektur k(f, f.zeile());
    k.k->waehleStatus(ksAngetreten);
    k.k->werte.eZeit = " 0:00,00";
    EXPECT_FALSE(k.k->staffelVorbereiten());
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Endzeit fehlt !\n\nBitte zuerst die Endzeit eingeben !"));
    EXPECT_EQ(k.k->fokus(), QStringLiteral("EZeit"));

    // Disqualified because of swimmer 2: swimmer 1 stays, swimmer 2 keeps its split, 3 and 4 are cleared.
    k.k->waehleStatus(ksDisqualifiziert);
    EXPECT_TRUE(k.k->sichtbar("SpinDisquStaffelschwimmer"));
    k.k->werte.disquSchwimmer = 2;
    ASSERT_TRUE(k.k->staffelVorbereiten());
    const auto opt = k.opt();
    EXPECT_EQ(opt[1].Zeiten[0].text(), QStringLiteral(" 0:31,00"));
    EXPECT_EQ(opt[1].Zeiten[1].text(), QStringLiteral(" 1:01,00"));
    EXPECT_EQ(opt[1].Zeiten[2].text(), QStringLiteral(" 9:99,99"));
    EXPECT_EQ(opt[2].Zeiten[0].text(), QStringLiteral(" 0:32,00"));
    EXPECT_EQ(opt[2].Zeiten[1].text(), QStringLiteral(" 0:00,00"));
    EXPECT_EQ(opt[2].Zeiten[30].text(), QStringLiteral(" 0:00,00"));
    for (int i = 3; i <= 4; ++i)
        for (int s : {0, 1, 2, 30}) EXPECT_EQ(opt[size_t(i)].Zeiten[size_t(s)].text(), QStringLiteral(" 0:00,00")) << i << s;
    const StaffelKopf kopf = k.k->staffelKopf();
    EXPECT_EQ(kopf.disquSchwimmer, 2);
    EXPECT_EQ(kopf.titel, QStringLiteral("SV Nord I"));
    EXPECT_EQ(kopf.vereinsname, QStringLiteral("SV Nord"));
}

// The relay members' scoring group box shows each group whole when it is chosen by
// key, in the 640 and the 1024 view: " alle Jahrgänge" and a title of its full 16
// characters.
TEST(Staffelteilnehmer4Dlg, TheScoringGroupBoxShowsEachGroupWhole) {
    for (const int ansicht : {640, 1024}) {
        SCOPED_TRACE(ansicht);
        ui::setViewWidth(ansicht);
        ScriptedMessages msgs;
        Staffelfall f;
        const int alle = f.b.addTemplate([](Wertungskonservensatz& k) {
            k.Einzelwertung = true;
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
        });
        const int gruppe = f.b.addTemplate([](Wertungskonservensatz& k) { k.Gruppentitel.set(QStringLiteral("Masters AK 50-59")); });
        f.b.setCategory(f.wk, 1, alle);
        f.b.setCategory(f.wk, 2, gruppe);
        Korrektur k(f, f.zeile());
        TStaffelteilnehmer4Dlg d(f.m(), k.k->staffelKopf());
        d.Aufbau();
        d.Scalieren();
        int gesehen = 0;
        QTimer::singleShot(0, &d, [&] {
            test::aktiviere(&d);
            QApplication::processEvents();
            d.ComboWertungen->setFocus();
            QTest::keyClick(d.ComboWertungen, Qt::Key_Home);
            for (int i = 0; i < d.ComboWertungen->count(); ++i) {
                if (i > 0) QTest::keyClick(d.ComboWertungen, Qt::Key_Down);
                QApplication::processEvents();
                ASSERT_EQ(d.ComboWertungen->currentIndex(), i);
                EXPECT_EQ(test::fehlendeBreite(d.ComboWertungen), 0) << d.ComboWertungen->currentText().toStdString();
                ++gesehen;
            }
            d.reject();
        });
        d.exec();
        EXPECT_EQ(gesehen, 2);
    }
    ui::setViewWidth(640);
}

TEST(Staffelteilnehmer4Dlg, NamesAndTimesThroughTheDialog) {
    ScriptedMessages msgs;
    Staffelfall f;
    Korrektur k(f, f.zeile());
    k.k->werte.eZeit = " 4:01,30";
    StaffelKopf kopf = k.k->staffelKopf();
    TStaffelteilnehmer4Dlg d(f.m(), kopf);
    d.Aufbau();
    d.Scalieren();
    QTimer::singleShot(0, &d, [&] {
        // Focus events need the active window: a lap adds up when its field is left.
        test::aktiviere(&d);
        EXPECT_TRUE(d.RadioNamenZeiten->isChecked());   // all members are placeholders
        EXPECT_EQ(d.Endzeit->text(), QStringLiteral(" 4:01,30"));
        EXPECT_EQ(d.LabelWkTitel->text(), QStringLiteral("WK    1:   100 m Freistil, weiblich, alle Jahrgänge"));
        ASSERT_EQ(d.ComboAktive.size(), 4u);
        ASSERT_EQ(d.ZeitFeld[0].size(), 2u);
        f.waehleMitglieder(d, {f.anna, f.berta, f.carla, f.dora});
        EXPECT_EQ(d.Alter->text(), QStringLiteral("150 Jahre"));
        // A lap typed with "+" on member 2's first field adds to member 1's leg end.
        d.ZeitFeld[0][1]->setFocus();
        d.ZeitFeld[0][1]->setText(" 1:00,00");
        d.ZeitFeld[1][0]->setFocus();
        d.ZeitFeld[1][0]->setText("03100+");
        d.ZeitFeld[3][1]->setFocus();
        EXPECT_EQ(d.ZeitFeld[1][0]->angezeigt(), QStringLiteral(" 1:31,00"));
        d.ZeitFeld[3][1]->setText("40130");
        d.SchalterOK->setFocus();
        d.SchalterOK->click();
    });
    ASSERT_EQ(d.exec(), QDialog::Accepted);
    const auto opt = k.opt();
    EXPECT_EQ(int(opt[1].Name), f.anna);
    EXPECT_EQ(int(opt[4].Name), f.dora);
    EXPECT_EQ(opt[1].Zeiten[1].text(), QStringLiteral(" 1:00,00"));
    EXPECT_EQ(opt[2].Zeiten[0].text(), QStringLiteral(" 1:31,00"));
    EXPECT_EQ(opt[4].Zeiten[1].text(), QStringLiteral(" 4:01,30"));
    k.k->staffelUebernehmen(d.modell().staffelEndzeit(), d.modell().gewaehlteWertung());
    EXPECT_EQ(k.k->werte.eZeit, QStringLiteral(" 4:01,30"));
}

// Times only, on a laptop screen, with the dialog shown but never activated: all
// four legs are in view, and a leg time entered and left untouched passes, also
// when the field is entered twice (by the dialog's focus and again when the window
// system activates it) in either order of the two.
TEST(Staffelteilnehmer4Dlg, TimesOnlyUntouchedFieldsPassAndAllLegsAreInView) {
    ui::installiereBildschirmpassung();
    ui::setViewWidth(1024);
    ScriptedMessages msgs;
    Staffelfall f;
    Korrektur k(f, f.zeile());
    k.k->werte.eZeit = " 4:01,30";
    TStaffelteilnehmer4Dlg d(f.m(), k.k->staffelKopf());
    d.Aufbau();
    d.Scalieren();
    d.setAttribute(Qt::WA_ShowWithoutActivating);
    d.show();
    d.RadioNurZeiten->setChecked(true);
    ASSERT_EQ(d.ZeitFeld.size(), 4u);
    const auto fokus = [](QWidget* w, QEvent::Type art, Qt::FocusReason grund) {
        QFocusEvent e(art, grund);
        QApplication::sendEvent(w, &e);
    };
    for (size_t bein = 0; bein < 4; ++bein) {
        for (Qt::FocusReason zweiter : {Qt::ActiveWindowFocusReason, Qt::TabFocusReason}) {
            QLineEdit* feld = d.ZeitFeld[bein][0];
            const size_t vorher = msgs.shown.size();
            fokus(feld, QEvent::FocusIn, Qt::TabFocusReason);
            fokus(feld, QEvent::FocusIn, zweiter);
            EXPECT_EQ(feld->displayText(), QStringLiteral("00000_")) << bein << zweiter;
            fokus(feld, QEvent::FocusOut, Qt::TabFocusReason);
            EXPECT_EQ(msgs.shown.size(), vorher) << bein << zweiter << msgs.shown.back().text.toStdString();
            EXPECT_EQ(feld->text(), QStringLiteral(" 0:00,00")) << bein << zweiter;
        }
    }
    // The first leg's field is the one the dialog enters first: typed digits land
    // under its mask although the window never got activated.
    QTest::keyClicks(d.ZeitFeld[0][0], QStringLiteral("3050"));
    EXPECT_EQ(d.ZeitFeld[0][0]->QLineEdit::displayText(), QStringLiteral("3050__"));

    // All four leg rows at once, inside the window and inside the screen.
    const QRect sichtbar(d.ScrollBox1->viewport()->mapTo(&d, QPoint(0, 0)), d.ScrollBox1->viewport()->size());
    for (size_t bein = 0; bein < 4; ++bein) {
        QWidget* zeile[] = {d.ComboAktive[bein], d.ZeitFeld[bein].front(), d.ZeitFeld[bein].back()};
        for (QWidget* w : zeile)
            EXPECT_TRUE(sichtbar.contains(QRect(w->mapTo(&d, QPoint(0, 0)), w->size()))) << bein << w->objectName().toStdString();
    }
    EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
    EXPECT_TRUE(test::imFenster(d.SchalterOK));
    d.SchalterAbbruchClick();
    ui::setViewWidth(640);
}

// Times only: the dialog opens in leg 1's time. A click into it (here right of the
// text) selects the time, so the digits typed replace it, and Tab takes them.
TEST(Staffelteilnehmer4Dlg, AClickIntoTheEnteredLegTimeSelectsItAndTabTakesTheDigits) {
    for (const auto& [getippt, zeit] : {std::pair{"03707", " 0:37,07"}, std::pair{"04211", " 0:42,11"}}) {
        SCOPED_TRACE(getippt);
        ScriptedMessages msgs;
        Staffelfall f;
        Korrektur k(f, f.zeile());
        k.k->werte.eZeit = " 4:01,30";
        TStaffelteilnehmer4Dlg d(f.m(), k.k->staffelKopf());
        d.Aufbau();
        d.Scalieren();
        test::zeigeOhneAktivierung(&d);
        test::aktiviere(&d);
        d.RadioNurZeiten->setChecked(true);
        QApplication::processEvents();
        QLineEdit* feld = d.ZeitFeld[0][0];
        ASSERT_TRUE(feld->hasFocus());
        QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() - 3, feld->height() / 2));
        QTest::keyClicks(feld, QString::fromLatin1(getippt));
        QTest::keyClick(feld, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(feld->text(), QString::fromLatin1(zeit));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("führende")));
        d.SchalterAbbruchClick();
    }
}

// Times only, in a window activated or never activated: leg 1's time, left and clicked
// into again (in its middle or right of its text), is selected by the click, so the
// digits typed replace it ("03707" over 0:35,50 gives 0:37,07), without a message.
TEST(Staffelteilnehmer4Dlg, ALegTimeClickedIntoAgainTakesTheDigitsTypedInEveryWindow) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "aktiv" : "inaktiv");
        ScriptedMessages msgs;
        Staffelfall f;
        Korrektur k(f, f.zeile());
        k.k->werte.eZeit = " 4:01,30";
        TStaffelteilnehmer4Dlg d(f.m(), k.k->staffelKopf());
        d.Aufbau();
        d.Scalieren();
        test::zeigeOhneAktivierung(&d);
        if (aktiv) test::aktiviere(&d);
        d.RadioNurZeiten->setChecked(true);
        QApplication::processEvents();
        QLineEdit* feld = d.ZeitFeld[0][0];
        ASSERT_EQ(d.focusWidget(), feld);
        QTest::keyClicks(feld, QStringLiteral("03550"));
        QTest::keyClick(feld, Qt::Key_Tab);
        EXPECT_EQ(feld->text(), QStringLiteral(" 0:35,50"));
        ASSERT_NE(d.focusWidget(), feld);
        for (const auto& [x, getippt, zeit] : {std::tuple{feld->width() / 2, "03707", " 0:37,07"},
                                               std::tuple{feld->width() - 3, "04211", " 0:42,11"}}) {
            QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(x, feld->height() / 2));
            QTest::keyClicks(feld, QString::fromLatin1(getippt));
            QTest::keyClick(feld, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(feld->text(), QString::fromLatin1(zeit)) << getippt;
        }
        EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
        d.SchalterAbbruchClick();
    }
}

// A relay whose result is a number: leg results are amounts, typed and left or
// confirmed with OK while still being typed, in a dialog that is never activated.
TEST(Staffelteilnehmer4Dlg, DecimalLegResultsAreStoredAsAmounts) {
    ScriptedMessages msgs;
    Staffelfall f;
    f.b.changeEvent(f.wk, [](WkTitelSatz& t) { t.EndzeitIstDezimal = true; });
    Korrektur k(f, f.zeile());
    k.k->werte.eZeit = QStringLiteral("   40,00");
    TStaffelteilnehmer4Dlg d(f.m(), k.k->staffelKopf());
    d.Aufbau();
    d.Scalieren();
    d.setAttribute(Qt::WA_ShowWithoutActivating);
    d.show();
    const auto fokus = [](QWidget* w, QEvent::Type art) {
        QFocusEvent e(art, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    };
    ASSERT_EQ(d.ZeitFeld.size(), 4u);
    ASSERT_EQ(d.ZeitFeld[0].size(), 2u);
    f.waehleMitglieder(d, {f.anna, f.berta, f.carla, f.dora});
    QLineEdit* bein = d.ZeitFeld[0][0];
    QLineEdit* ende = d.ZeitFeld[3][1];
    EXPECT_EQ(bein->text(), QStringLiteral("    0,00"));
    EXPECT_EQ(ende->text(), QStringLiteral("   40,00"));   // the relay's result
    fokus(bein, QEvent::FocusIn);
    EXPECT_EQ(bein->displayText(), QStringLiteral("000____"));
    bein->selectAll();
    QTest::keyClicks(bein, QStringLiteral("1250"));
    fokus(bein, QEvent::FocusOut);
    EXPECT_EQ(bein->text(), QStringLiteral("   12,50"));
    EXPECT_TRUE(bein->inputMask().isEmpty());
    // Entered and left untouched: the amount it showed, without a message.
    fokus(d.ZeitFeld[1][0], QEvent::FocusIn);
    fokus(d.ZeitFeld[1][0], QEvent::FocusOut);
    EXPECT_EQ(d.ZeitFeld[1][0]->angezeigt(), QStringLiteral("    0,00"));
    EXPECT_TRUE(msgs.shown.empty());

    fokus(ende, QEvent::FocusIn);
    EXPECT_EQ(ende->displayText(), QStringLiteral("4000___"));
    ende->selectAll();
    QTest::keyClicks(ende, QStringLiteral("4875"));
    d.SchalterOK->click();   // the last result differs from the relay's: "Ja" takes it over
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(ende->text(), QStringLiteral("   48,75"));
    EXPECT_TRUE(ende->inputMask().isEmpty());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Zeiten vertragen sich nicht mit der Endzeit !")));
    const auto opt = k.opt();
    EXPECT_EQ(opt[1].Zeiten[0].text(), QStringLiteral("   12,50"));
    EXPECT_EQ(opt[2].Zeiten[0].text(), QStringLiteral("    0,00"));
    EXPECT_EQ(opt[4].Zeiten[1].text(), QStringLiteral("   48,75"));
    EXPECT_EQ(d.modell().staffelEndzeit(), QStringLiteral("   48,75"));
}

TEST(Hub, RelayMembersThroughTheRelayDialog) {
    ScriptedMessages msgs;
    Staffelfall f;
    TEingabeAbmeldungen hub(f.m(), HubModus::Staffeln, true);
    hub.Scalieren();
    bool gezeigt = false;
    QTimer::singleShot(0, &hub, [&] {
        hub.Vereine->setCurrentIndex(hub.Vereine->findText(QStringLiteral("SV Nord")));
        hub.VereineChange();
        EXPECT_TRUE(hub.SchalterBezeichnung->isVisible());
        EXPECT_FALSE(hub.LabelFamilienname->isVisible());
        ASSERT_EQ(hub.Meldungen->count(), 1);
        hub.Meldungen->item(0)->setSelected(true);
        test::bedieneModal<TStaffelteilnehmer4Dlg>(
            [&](TStaffelteilnehmer4Dlg* d) {
                gezeigt = true;
                // Opened from the hub: names only.
                EXPECT_TRUE(d->RadioNurNamen->isChecked());
                EXPECT_FALSE(d->PanelUmfang->isEnabled());
                EXPECT_FALSE(d->ZeitFeld[0][0]->isEnabled());
                f.waehleMitglieder(*d, {f.dora, f.carla, f.berta, f.anna});
                d->SchalterOK->click();
            },
            [&] { hub.SchalterOK->click(); });
        hub.done(QDialog::Rejected);
    });
    hub.exec();
    ASSERT_TRUE(gezeigt);
    EXPECT_EQ(int(f.bein(1).Name), f.dora);
    EXPECT_EQ(int(f.bein(4).Name), f.anna);
    EXPECT_EQ(protokollSperre(f.m(), f.wk), 1);
    EXPECT_FALSE(QFileInfo::exists(f.m().path(QStringLiteral("TEMP/W000L001.STF"))));
}

namespace {

// A new individual entry of Anna handed over for correction, and the frame of the dialog.
bool einzelKorrektur(Staffelfall& f, Korrekturvorgang& v, KorrekturRahmen& r) {
    const int solo = f.b.addEvent({});
    const int nr = f.b.addEntry(solo, f.anna);
    if (!bereiteKorrekturVor(f.m(), HubModus::Korrektur,
                             QStringLiteral("x\tx\tx\t   2\t  1\t") + dreistellig(solo) + u'\t' + QString::number(nr), v))
        return false;
    r.arbeitsname = v.sperre.name();
    r.datenstammpflege = true;
    return true;
}

// The relay lane's correction, prepared as the correction command does (four swimmers).
bool staffelKorrektur(Staffelfall& f, Korrekturvorgang& v, KorrekturRahmen& r) {
    if (!bereiteKorrekturVor(f.m(), HubModus::Korrektur, f.zeile(), v)) return false;
    r.arbeitsname = v.sperre.name();
    r.anzahlStaffelschwimmer = 4;
    return true;
}

} // namespace

TEST(TKorrekturMeldung, PhraseKeyCompletesIntoTheSpecialText) {
    ScriptedMessages msgs;
    Staffelfall f;
    const QString pfad = floskelDatei(f.b.ctx());
    schreibeFloskeln(pfad, {QStringList{}, QStringList{}, QStringList{"Wende auf Bahn # <ohne Anschlag><zu spät>"}});
    Korrekturvorgang v(f.m());
    KorrekturRahmen r;
    ASSERT_TRUE(einzelKorrektur(f, v, r));
    TKorrekturMeldung k(f.m());
    k.Scalieren();
    k.setAttribute(Qt::WA_ShowWithoutActivating);  // keys go to their field, activated or not
    QTimer::singleShot(0, &k, [&] {
        k.ComboStatus->setCurrentIndex(ksDisqualifiziert);
        k.ComboStatusChange(ksDisqualifiziert);
        k.ESondertext->setFocus();
        test::bedieneModal<TDisqu_Eintraege>(
            [&](TDisqu_Eintraege* d) {
                ASSERT_EQ(d->EingabeFeld.size(), 1u);
                ASSERT_EQ(d->RadioFeld.size(), 2u);
                d->EingabeFeld[0]->setText("4");
                d->RadioFeld[1]->setChecked(true);
                d->Uhrzeit->setText("14:05");
                d->SchalterOK->click();
            },
            [&] { QTest::keyClick(k.ESondertext, Qt::Key_F1, Qt::ControlModifier); });
        EXPECT_EQ(k.ESondertext->toPlainText(),
                  QStringLiteral("Wende auf Bahn 4 zu spät\n(Uhrzeit der Bekanntgabe: 14:05 Uhr)"));
        k.done(QDialog::Rejected);
    });
    k.zeige(r, QStringLiteral("Korrektur der Meldung"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Möchten Sie fortfahren ?")));
}

TEST(TKorrekturMeldung, FirstPlaceToFillInTheDisqualificationTemplate) {
    const QString zeit = QStringLiteral("(Uhrzeit der Bekanntgabe: __:__ Uhr)");
    const struct {
        QString text;
        std::pair<int, int> stelle;
    } faelle[] = {
        {u'\n' + zeit, {0, 0}},                                        // the empty line for the reason
        {QStringLiteral("Wende\n") + zeit, {6 + 26, 5}},                // reason given: the time
        {QStringLiteral("Wende\n  \n") + zeit, {6, 0}},                 // an empty line left above
        {QStringLiteral("(Time of announcement: __:__ h)"), {23, 5}},
        {QStringLiteral("Wende\n(Uhrzeit der Bekanntgabe: 14:05 Uhr)"), {-1, 0}},
        {QString(), {-1, 0}},
    };
    for (const auto& f : faelle) EXPECT_EQ(ersteFreieStelleImSondertext(f.text), f.stelle) << f.text.toStdString();
}

TEST(TKorrekturMeldung, AClickIntoTheDisqualificationTemplateTypesIntoItsFirstPlace) {
    ScriptedMessages msgs;
    Staffelfall f;
    Korrekturvorgang v(f.m());
    KorrekturRahmen r;
    ASSERT_TRUE(einzelKorrektur(f, v, r));
    TKorrekturMeldung k(f.m());
    k.Scalieren();
    QTimer::singleShot(0, &k, [&] {
        test::aktiviere(&k);  // entering the text by Tab is part of what is tested
        k.ComboStatus->setCurrentIndex(ksDisqualifiziert);
        k.ComboStatusChange(ksDisqualifiziert);
        k.ComboStatus->setFocus();
        ASSERT_EQ(k.ESondertext->toPlainText(), QStringLiteral("\n(Uhrzeit der Bekanntgabe: __:__ Uhr)"));
        // A click in the middle of the time line.
        const QRect zeile2 = k.ESondertext->cursorRect(QTextCursor(k.ESondertext->document()->findBlockByNumber(1)));
        QTest::mouseClick(k.ESondertext->viewport(), Qt::LeftButton, {}, QPoint(zeile2.x() + 60, zeile2.center().y()));
        QApplication::processEvents();
        QTest::keyClicks(k.ESondertext, QStringLiteral("Wende"));
        EXPECT_EQ(k.ESondertext->toPlainText(), QStringLiteral("Wende\n(Uhrzeit der Bekanntgabe: __:__ Uhr)"));
        // Back in with Tab: the time is selected and typed over.
        k.ComboStatus->setFocus();
        QApplication::processEvents();
        k.ESondertext->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(k.ESondertext, QStringLiteral("14:05"));
        EXPECT_EQ(k.ESondertext->toPlainText(), QStringLiteral("Wende\n(Uhrzeit der Bekanntgabe: 14:05 Uhr)"));
        k.done(QDialog::Rejected);
    });
    k.zeige(r, QStringLiteral("Korrektur der Meldung"));
}

// The correction of a swum entry: a letter typed over its finish-judge mark (the mask
// refuses it, and the mark is gone) is refused when OK is clicked, nothing is stored;
// the digit typed then is what the entry holds.
TEST(TKorrekturMeldung, ALetterTypedOverTheFinishJudgeMarkIsRefusedAndNeverStoredAsZero) {
    ScriptedMessages msgs;
    Staffelfall f;
    const int solo = f.b.addEvent({});
    {
        auto titel = f.m().wkTitelDatei();
        WkTitelSatz t = titel.read(solo);
        t.minimalZeit.set(QStringLiteral(" 0:10,00"));
        t.maximalZeit.set(QStringLiteral("59:59,98"));
        titel.write(solo, t);
    }
    const int nr = f.b.addEntry(solo, f.anna);
    f.b.setResult(solo, nr, 'A', QStringLiteral(" 1:05,00"), 3);
    const QString zeile = QStringLiteral("x\tx\tx\t   2\t  1\t") + dreistellig(solo) + u'\t' + QString::number(nr);
    TKorrekturMeldung k(f.m());
    k.Scalieren();
    bool abgewiesen = false;
    bool ok = false;
    test::bedieneModal<TKorrekturMeldung>(
        [&](TKorrekturMeldung* d) {
            test::aktiviere(d);
            const auto schliesse = [d] {
                if (d->isVisible()) d->done(QDialog::Rejected);
            };
            if (!d->ZE->isEnabled() || d->ZE->angezeigt() != QStringLiteral("3")) {
                ADD_FAILURE() << "ZE " << d->ZE->isEnabled() << " " << d->ZE->angezeigt().toStdString();
                return schliesse();
            }
            QTest::mouseClick(d->ZE, Qt::LeftButton);
            QTest::keyClicks(d->ZE, QStringLiteral("a"));
            QTest::mouseClick(d->SchalterOK, Qt::LeftButton);
            QApplication::processEvents();
            abgewiesen = d->isVisible() && msgs.anyContains(QStringLiteral("Bitte geben Sie eine ganze Zahl ein !"));
            if (!d->isVisible()) return;
            EXPECT_EQ(d->focusWidget(), d->ZE);
            QTest::keyClicks(d->ZE, QStringLiteral("5"));
            QTest::mouseClick(d->SchalterOK, Qt::LeftButton);
            schliesse();
        },
        [&] {
            ok = KorrigiereMeldung(f.m(), HubModus::Korrektur, zeile, [&](Korrekturvorgang& v, std::optional<Stammfelder>& stamm) {
                KorrekturRahmen r;
                r.arbeitsname = v.sperre.name();
                r.datenstammpflege = true;
                if (!k.zeige(r, v.titel)) return false;
                stamm = k.korrektur()->stammfelder();
                return true;
            });
        });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(abgewiesen);
    f.m().AssignEventFiles(solo);
    EXPECT_EQ(int(f.m().meldungDatei().read(nr).ZE), 5);
}

TEST(TFormulierungen, EditChooseAndSaveOnClose) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const QString pfad = floskelDatei(b.ctx());
    schreibeFloskeln(pfad, {QStringList{}, QStringList{}, QStringList{"Beinschlag", "Arme"}});
    TFormulierungen d(b.ctx());
    d.Scalieren();
    QTimer::singleShot(0, &d, [&] {
        d.TabbedNotebook1->setCurrentIndex(2);
        EXPECT_FALSE(d.SchalterOK->isEnabled());
        EXPECT_EQ(d.Liste[2]->count(), 2);
        // An existing phrase in other letters offers only deleting.
        d.Liste[2]->setCurrentRow(0);
        d.Edit[2]->setText("ARME");
        EXPECT_FALSE(d.hinzufuegen[2]->isEnabled());
        EXPECT_TRUE(d.loeschen[2]->isEnabled());
        // Badly ordered brackets are refused; a good phrase is added in order.
        d.Edit[2]->setText("<<a>");
        d.hinzufuegen[2]->click();
        EXPECT_EQ(d.Liste[2]->count(), 2);
        d.Edit[2]->setText("  Brustbeinschlag <links><rechts>  ");
        d.hinzufuegen[2]->click();
        ASSERT_EQ(d.Liste[2]->count(), 3);
        EXPECT_EQ(d.Liste[2]->item(2)->text(), QStringLiteral("Brustbeinschlag <links><rechts>"));
        d.Liste[2]->setCurrentRow(0);
        EXPECT_TRUE(d.SchalterOK->isEnabled());
        d.SchalterOK->click();
    });
    ASSERT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(d.Uebergabe, QStringLiteral("2#Arme"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Strukturfehler !")));
    EXPECT_EQ(leseFloskeln(pfad)[2], (QStringList{"Arme", "Beinschlag", "Brustbeinschlag <links><rechts>"}));
}

// Closing writes only what this dialog changed, merged into the file as it is then:
// a phrase another station added while the dialog was open stays; only choosing a
// phrase writes nothing.
TEST(TFormulierungen, CloseMergesIntoThePhrasesAnotherStationSavedMeanwhile) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const QString pfad = floskelDatei(b.ctx());
    schreibeFloskeln(pfad, {QStringList{}, QStringList{}, QStringList{"Beinschlag", "Arme"}});
    const auto datei = [&] {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        TFormulierungen d(b.ctx());
        d.Scalieren();
        QTimer::singleShot(0, &d, [&] {
            schreibeFloskeln(pfad, {QStringList{}, QStringList{}, QStringList{"Beinschlag", "Arme", "Fremd"}});
            d.TabbedNotebook1->setCurrentIndex(2);
            d.Liste[2]->setCurrentRow(0);  // "Arme"
            QTest::keyClicks(d.Edit[2], QStringLiteral("Arme"));
            d.loeschen[2]->click();
            QTest::keyClicks(d.Edit[2], QStringLiteral("Eigen"));
            d.hinzufuegen[2]->click();
            d.SchalterAbbruch->click();
        });
        d.exec();
    }
    EXPECT_EQ(leseFloskeln(pfad)[2], (QStringList{"Beinschlag", "Eigen", "Fremd"}));
    {
        TFormulierungen d(b.ctx());
        d.Scalieren();
        QTimer::singleShot(0, &d, [&] {
            // Another station's file, in its own order: only choosing leaves it as it is.
            schreibeFloskeln(pfad, {QStringList{}, QStringList{}, QStringList{"Zuletzt", "Beinschlag", "Eigen", "Fremd"}});
            d.TabbedNotebook1->setCurrentIndex(2);
            d.Liste[2]->setCurrentRow(0);
            d.SchalterOK->click();
        });
        ASSERT_EQ(d.exec(), QDialog::Accepted);
        EXPECT_EQ(leseFloskeln(pfad)[2], (QStringList{"Beinschlag", "Eigen", "Fremd", "Zuletzt"}));
        EXPECT_TRUE(datei().startsWith("2#Zuletzt")) << datei().constData();
    }
}

TEST(TKorrekturMeldung, OverwriteModeAndEscapeToTheLists) {
    ScriptedMessages msgs;
    Staffelfall f;
    schreibeFloskeln(floskelDatei(f.b.ctx()), {QStringList{}, QStringList{}, QStringList{}, QStringList{"Rückenlage verlassen"}});
    Korrekturvorgang v(f.m());
    KorrekturRahmen r;
    ASSERT_TRUE(einzelKorrektur(f, v, r));
    TKorrekturMeldung k(f.m());
    k.Scalieren();
    QTimer::singleShot(0, &k, [&] {
        test::aktiviere(&k);  // the hint shows while the text has the focus
        k.ComboStatus->setCurrentIndex(ksDisqualifiziert);
        k.ComboStatusChange(ksDisqualifiziert);
        k.ESondertext->setPlainText("ab\ncd");
        k.ESondertext->setFocus();
        EXPECT_TRUE(k.LabelESC->isVisible());
        QTextCursor c = k.ESondertext->textCursor();
        c.setPosition(2);   // end of the first line
        k.ESondertext->setTextCursor(c);
        QTest::keyClick(k.ESondertext, Qt::Key_Insert);
        EXPECT_EQ(k.LabelUeberschreiben->text(), QStringLiteral(" Überschreib-Modus [einfg] "));
        // Overwrite: the line break after the caret goes, the next line moves up; Backspace does nothing.
        QTest::keyClick(k.ESondertext, Qt::Key_X);
        EXPECT_EQ(k.ESondertext->toPlainText(), QStringLiteral("abxcd"));
        QTest::keyClick(k.ESondertext, Qt::Key_Backspace);
        QTest::keyClick(k.ESondertext, Qt::Key_Return);
        EXPECT_EQ(k.ESondertext->toPlainText(), QStringLiteral("abxcd"));
        // ESC opens the lists; the chosen phrase is completed and put in.
        test::bedieneModal<QDialog>(
            [&](QDialog* d) {
                if (auto* l = qobject_cast<TFormulierungen*>(d)) {
                    l->TabbedNotebook1->setCurrentIndex(3);
                    l->Liste[3]->setCurrentRow(0);
                    l->SchalterOK->click();
                } else if (auto* e = qobject_cast<TDisqu_Eintraege*>(d)) {
                    e->SchalterOK->click();
                }
            },
            [&] { QTest::keyClick(k.ESondertext, Qt::Key_Escape); });
        EXPECT_TRUE(k.isVisible());
        EXPECT_EQ(k.ESondertext->toPlainText(), QStringLiteral("Rückenlage verlassen\n(Uhrzeit der Bekanntgabe: 00:00 Uhr)"));
        k.done(QDialog::Rejected);
    });
    k.zeige(r, QStringLiteral("Korrektur der Meldung"));
}

// The options of a relay lane on a laptop in the 1024 view: choosing "disqualifiziert"
// and typing the reason move nothing and cut no caption.
TEST(TKorrekturMeldung, NothingMovesWhileADisqualificationIsEnteredOnALaptop) {
    ui::installiereBildschirmpassung();
    ui::setViewWidth(1024);
    ScriptedMessages msgs;
    Staffelfall f;
    Korrekturvorgang v(f.m());
    KorrekturRahmen r;
    ASSERT_TRUE(staffelKorrektur(f, v, r));
    TKorrekturMeldung k(f.m());
    k.Scalieren();
    k.setAttribute(Qt::WA_ShowWithoutActivating);  // keys go to their field, activated or not
    QTimer::singleShot(0, &k, [&] {
        const std::initializer_list<QPushButton*> knoepfe{k.SchalterNamenWechsel, k.SchalterErgebnisse, k.SchalterStaffel,
                                                          k.SchalterDiagnose, k.SchalterOK, k.SchalterAbbruch, k.HelpBtn};
        const auto lage = [&] {
            QList<QRect> l;
            for (QPushButton* b : knoepfe) l << QRect(b->mapTo(&k, QPoint(0, 0)), b->size());
            return l;
        };
        const QList<QRect> vorher = lage();
        const QSize groesse = k.size();
        k.ComboStatus->setCurrentIndex(ksDisqualifiziert);
        k.ComboStatusChange(ksDisqualifiziert);
        k.ESondertext->setFocus();
        QTest::keyClicks(k.ESondertext, QStringLiteral("Wechsel zu frueh, der Schwimmer hatte die Wand noch nicht beruehrt"));
        QApplication::processEvents();
        EXPECT_TRUE(k.SpinDisquStaffelschwimmer->isVisible());
        EXPECT_EQ(lage(), vorher);
        EXPECT_EQ(k.size(), groesse);
        EXPECT_TRUE(k.screen()->availableGeometry().contains(k.frameGeometry()));
        for (QPushButton* b : knoepfe) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            EXPECT_TRUE(k.rect().contains(QRect(b->mapTo(&k, QPoint(0, 0)), b->size()))) << b->text().toStdString();
        }
        k.done(QDialog::Rejected);
    });
    k.zeige(r, QStringLiteral("Optionen zur Eingabe der Endzeit"));
    ui::setViewWidth(640);
}

// Without a phrase for F1 the key in the disqualification text opens the help, as
// everywhere else in the dialog.
TEST(TKorrekturMeldung, F1WithoutItsPhraseOpensTheHelpInTheText) {
    ScriptedMessages msgs;
    Staffelfall f;
    schreibeFloskeln(floskelDatei(f.b.ctx()), {QStringList{}, QStringList{"Wende"}, QStringList{}});
    Korrekturvorgang v(f.m());
    KorrekturRahmen r;
    ASSERT_TRUE(einzelKorrektur(f, v, r));
    ui::installiereHilfetaste({});
    TKorrekturMeldung k(f.m());
    k.Scalieren();
    k.setAttribute(Qt::WA_ShowWithoutActivating);
    QTimer::singleShot(0, &k, [&] {
        k.ComboStatus->setCurrentIndex(ksDisqualifiziert);
        k.ComboStatusChange(ksDisqualifiziert);
        k.ESondertext->setFocus();
        const QString vorher = k.ESondertext->toPlainText();
        QTest::keyClick(k.ESondertext, Qt::Key_F1);
        // This program folder has no help pages: the help button's way ends in its message.
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Hilfe konnte nicht gestartet werden !")));
        EXPECT_EQ(k.ESondertext->toPlainText(), vorher);
        k.done(QDialog::Rejected);
    });
    k.zeige(r, QStringLiteral("Korrektur der Meldung"));
    ui::installiereHilfetaste({});
}

// F1 in the disqualification text picks its phrase; everywhere else in the dialog it
// opens the dialog's help, as its help button does.
TEST(TKorrekturMeldung, F1PicksThePhraseInTheTextAndOpensTheHelpElsewhere) {
    ScriptedMessages msgs;
    Staffelfall f;
    schreibeFloskeln(floskelDatei(f.b.ctx()), {QStringList{"Fehlstart"}, QStringList{}, QStringList{}});
    Korrekturvorgang v(f.m());
    KorrekturRahmen r;
    ASSERT_TRUE(einzelKorrektur(f, v, r));
    QStringList seiten;
    setzeUrlOeffner([&](const QUrl& u) {
        seiten << QFileInfo(u.toLocalFile()).fileName();
        return true;
    });
    ui::installiereHilfetaste({});
    TKorrekturMeldung k(f.m());
    k.Scalieren();
    k.setAttribute(Qt::WA_ShowWithoutActivating);  // keys go to their field, activated or not
    QTimer::singleShot(0, &k, [&] {
        k.ComboStatus->setCurrentIndex(ksDisqualifiziert);
        k.ComboStatusChange(ksDisqualifiziert);
        k.ESondertext->setFocus();
        test::bedieneModal<TDisqu_Eintraege>([&](TDisqu_Eintraege* d) { d->SchalterOK->click(); },
                                             [&] { QTest::keyClick(k.ESondertext, Qt::Key_F1); });
        EXPECT_TRUE(k.ESondertext->toPlainText().startsWith(QStringLiteral("Fehlstart")));
        EXPECT_TRUE(seiten.isEmpty());
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("Die Hilfe konnte nicht gestartet werden !")));
        // This program folder has no help pages: the help button's way ends in its message.
        k.SchalterAbbruch->setFocus();
        QTest::keyClick(k.SchalterAbbruch, Qt::Key_F1);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Hilfe konnte nicht gestartet werden !")));
        k.done(QDialog::Rejected);
    });
    k.zeige(r, QStringLiteral("Korrektur der Meldung"));
    ui::installiereHilfetaste({});
    setzeUrlOeffner({});
}

// The final time in the correction, in an active window and in one the window system
// has not activated: clicked into, the digits typed replace it; a time its field
// refuses keeps OK from taking anything and the focus in the field; typed anew, OK takes it.
TEST(TKorrekturMeldung, AFinalTimeTypedIsTakenAndARefusedOneStopsOK) {
    for (const bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "aktiv" : "nicht aktiv");
        ScriptedMessages msgs;
        Staffelfall f;
        Korrekturvorgang v(f.m());
        KorrekturRahmen r;
        ASSERT_TRUE(einzelKorrektur(f, v, r));
        TKorrekturMeldung k(f.m());
        k.Scalieren();
        k.setAttribute(Qt::WA_ShowWithoutActivating);
        QString getippt, abgewiesen;
        bool offenNachAbweisung = false, fokusImFeld = false;
        QTimer::singleShot(0, &k, [&] {
            if (aktiv) test::aktiviere(&k);
            k.ComboStatus->setCurrentIndex(ksAngetreten);
            k.ComboStatusChange(ksAngetreten);
            QTest::mouseClick(k.EZeit, Qt::LeftButton);
            QTest::keyClicks(k.EZeit, QStringLiteral("10450"));
            QTest::keyClick(k.EZeit, Qt::Key_Tab);
            getippt = k.EZeit->angezeigt();
            QTest::mouseClick(k.EZeit, Qt::LeftButton);
            QTest::keyClicks(k.EZeit, QStringLiteral("17500"));
            msgs.shown.clear();
            QTest::mouseClick(k.SchalterOK, Qt::LeftButton);
            fokusImFeld = k.focusWidget() == k.EZeit;
            QApplication::processEvents();
            abgewiesen = msgs.shown.empty() ? QString() : msgs.shown.front().text;
            offenNachAbweisung = k.isVisible();
            // Clicked into again, the digits typed replace the refused time.
            QTest::mouseClick(k.EZeit, Qt::LeftButton);
            QTest::keyClicks(k.EZeit, QStringLiteral("10520"));
            msgs.answer(mrJa);  // this event has no time range: the time is accepted
            QTest::mouseClick(k.SchalterOK, Qt::LeftButton);
            if (k.isVisible()) k.done(QDialog::Rejected);
        });
        EXPECT_TRUE(k.zeige(r, QStringLiteral("Korrektur der Meldung")));
        EXPECT_EQ(getippt, QStringLiteral(" 1:04,50"));
        EXPECT_TRUE(abgewiesen.contains(QStringLiteral("Syntax-Fehler"))) << abgewiesen.toStdString();
        EXPECT_TRUE(offenNachAbweisung);
        EXPECT_TRUE(fokusImFeld);
        EXPECT_EQ(k.korrektur()->werte.eZeit, QStringLiteral(" 1:05,20"));
    }
}

// A disqualified relay needs the number of its disqualified swimmer: OK without it
// names it and keeps the leg times; the number chosen with the keys, OK takes it.
TEST(TKorrekturMeldung, ADisqualifiedRelayWithoutItsSwimmerIsRefusedOnOK) {
    for (const bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "aktiv" : "nicht aktiv");
        ScriptedMessages msgs;
        Staffelfall f;
        Korrekturvorgang v(f.m());
        KorrekturRahmen r;
        ASSERT_TRUE(staffelKorrektur(f, v, r));
        TKorrekturMeldung k(f.m());
        k.Scalieren();
        k.setAttribute(Qt::WA_ShowWithoutActivating);
        bool offen = false, fokus = false;
        QTimer::singleShot(0, &k, [&] {
            if (aktiv) test::aktiviere(&k);
            k.ComboStatus->setCurrentIndex(ksDisqualifiziert);
            k.ComboStatusChange(ksDisqualifiziert);
            ASSERT_TRUE(k.SpinDisquStaffelschwimmer->isVisible());
            ASSERT_EQ(k.SpinDisquStaffelschwimmer->value(), 0);
            QTest::mouseClick(k.SchalterOK, Qt::LeftButton);
            QApplication::processEvents();
            offen = k.isVisible();
            fokus = k.focusWidget() == k.SpinDisquStaffelschwimmer;
            QTest::keyClick(k.SpinDisquStaffelschwimmer, Qt::Key_Up);
            QTest::mouseClick(k.SchalterOK, Qt::LeftButton);
            if (k.isVisible()) k.done(QDialog::Rejected);
        });
        EXPECT_TRUE(k.zeige(r, QStringLiteral("Korrektur der Meldung")));
        EXPECT_TRUE(msgs.anyContains(kMeldungDisquSchwimmer));
        EXPECT_TRUE(offen);
        EXPECT_TRUE(fokus);
        EXPECT_EQ(k.korrektur()->werte.disquSchwimmer, 1);
    }
}

// The time of the announcement, given the focus by the program and then clicked into:
// what is typed replaces it ("0930" is 09:30, not 90:30); a second click places the cursor.
TEST(TDisqu_Eintraege, TheAnnouncementTimeClickedIntoTakesWhatIsTyped) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        ScriptedMessages msgs;
        TDisqu_Eintraege d;
        d.Uebergabe = QStringLiteral("Wende auf Bahn #");
        ASSERT_TRUE(d.Aufbau());
        if (aktiv) {
            d.show();
            test::aktiviere(&d);
        } else {
            test::zeigeOhneAktivierung(&d);
        }
        d.Uhrzeit->setFocus();
        const int mitte = d.Uhrzeit->height() / 2;
        QTest::mouseClick(d.Uhrzeit, Qt::LeftButton, {}, QPoint(d.Uhrzeit->width() / 2, mitte));
        QTest::keyClicks(d.Uhrzeit, QStringLiteral("0930"));
        EXPECT_EQ(d.Uhrzeit->angezeigt().toStdString(), "09:30");
        QTest::mouseClick(d.Uhrzeit, Qt::LeftButton, {}, QPoint(4, mitte), 500);
        QTest::keyClicks(d.Uhrzeit, QStringLiteral("1"));
        EXPECT_EQ(d.Uhrzeit->angezeigt().toStdString(), "19:30");
    }
}

namespace {

// Where ink begins in each run of ink along the middle of `bild`, the runs split by a
// gap of at least `luecke` pixels of background.
QList<int> tintenanfaenge(const QImage& bild, int luecke) {
    QList<int> anfaenge;
    int zuletzt = -luecke - 1;
    for (int x = 0; x < bild.width(); ++x) {
        bool tinte = false;
        for (int y = bild.height() / 4; y < bild.height() * 3 / 4 && !tinte; ++y) tinte = qGray(bild.pixel(x, y)) < 128;
        if (!tinte) continue;
        if (x - zuletzt > luecke) anfaenge << x;
        zuletzt = x;
    }
    return anfaenge;
}

} // namespace

// The column headings of the correction, the withdrawal and the relay-member list,
// shown for a club chosen by key in the 640 and the 1024 view: the text of each
// heading starts where its column's text starts in the list (within a blank).
TEST(Hub, ColumnHeadingsStandOverTheirColumns) {
    for (const int ansicht : {640, 1024})
        for (const HubModus modus : {HubModus::Korrektur, HubModus::Staffeln, HubModus::Abmeldungen}) {
            SCOPED_TRACE(ansicht);
            SCOPED_TRACE(int(modus));
            ui::setViewWidth(ansicht);
            ScriptedMessages msgs;
            Staffelfall f;
            f.b.addEntry(f.b.addEvent({.geschlecht = 'W'}), f.anna);
            TEingabeAbmeldungen hub(f.m(), modus, false);
            hub.Scalieren();
            int geprueft = 0;
            QTimer::singleShot(0, &hub, [&] {
                hub.Vereine->setFocus();
                for (int i = 0; i < hub.Vereine->count() && hub.Vereine->currentText() != QStringLiteral("SV Nord"); ++i)
                    QTest::keyClick(hub.Vereine, Qt::Key_Down);
                QApplication::processEvents();
                ASSERT_TRUE(hub.GruppeMeldungen->isVisible());
                // A line whose five columns each begin with ink at their stop.
                auto* zeile = new QListWidgetItem(QStringLiteral("Wmwm\tWmwm\tWmwm\tWmwm\tWmwm\t999\t1"), hub.Meldungen);
                QApplication::processEvents();
                const QRect r = hub.Meldungen->visualItemRect(zeile);
                const QPoint ursprung = hub.Meldungen->viewport()->mapTo(&hub, r.topLeft());
                const int blank = hub.Meldungen->fontMetrics().horizontalAdvance(u' ');
                const QList<int> spalten = tintenanfaenge(hub.Meldungen->viewport()->grab(r).toImage(), 2 * blank);
                ASSERT_GE(spalten.size(), 5);
                const std::pair<int, std::vector<QWidget*>> koepfe[] = {
                    {0, {hub.LabelFamilienname, hub.SchalterFamilienname, hub.SchalterBezeichnung}},
                    {1, {hub.LabelVorname}},
                    {2, {hub.Label17}},
                    {3, {hub.LabelWkNr, hub.SchalterWkNr}},
                    {4, {hub.Label2}}};
                for (const auto& [spalte, widgets] : koepfe)
                    for (QWidget* w : widgets) {
                        if (!w->isVisible()) continue;
                        const QList<int> tinte = tintenanfaenge(w->grab().toImage(), w->width());
                        ASSERT_FALSE(tinte.isEmpty()) << w->objectName().toStdString();
                        const int x = w->mapTo(&hub, QPoint(tinte.first(), 0)).x();
                        EXPECT_NEAR(x, ursprung.x() + spalten[spalte], blank + 2) << w->objectName().toStdString();
                        ++geprueft;
                    }
                hub.done(QDialog::Rejected);
            });
            hub.exec();
            std::printf("%d Spaltenköpfe geprüft\n", geprueft);
            EXPECT_GE(geprueft, modus == HubModus::Staffeln ? 4 : 5);
        }
    ui::setViewWidth(640);
}
