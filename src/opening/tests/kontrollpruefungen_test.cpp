// The club and swimmer ID check and the start count check on small meets: answers
// are scripted, lists are read from a recording print surface.
#include "idpruefung.h"
#include "pruefzustand.h"
#include "startanzahlpruefung.h"

#include "meet/startlimits.h"
#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QFile>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

struct Fortschritt : Druckfortschritt {
    void zeige(const std::function<void()>&) override {}
    void setzeBereich(int, int) override {}
    void setzePosition(int) override {}
    void setzeKopien(const QString&) override {}
    void schliesse() override {}
};

// A meet with one federation club, the print frame on a recording and the check's state.
struct Umgebung {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    Aufzeichnungsflaeche flaeche;
    Fortschritt fortschritt;
    Druckauftraege auftraege{b.meet()};
    QStringList jobs;
    Pruefzustand z;
    std::vector<bool> versenden;
    int club = 0;

    Umgebung() {
        auftraege.fortschritt = [this]() -> Druckfortschritt* { return &fortschritt; };
        auftraege.flaecheErzeugen = [this](const QString& titel) {
            jobs << titel;
            return std::make_unique<Weiterleitung>(flaeche);
        };
        z.auftraege = &auftraege;
        z.druckername = QStringLiteral("Testdrucker");
        z.exportOrdner = b.meetFolder();
        z.versendenFreigeben = [this](bool an) { versenden.push_back(an); };
        club = verein(QStringLiteral("SV Nord"), QStringLiteral("DSV - Bayern [02]"), QStringLiteral("1234"),
                      QStringLiteral("Schwimmverein Nord"));
        auto t = b.meet().titelDatei();
        VeranstaltungTitSatz s = t.read(0);
        s.IdNrAbAlter = 8;
        t.write(0, s);
        b.addEvent({.datum = QStringLiteral("14.06.2026")});
    }
    int verein(const QString& name, const QString& verband, const QString& code, const QString& lang = {}) {
        const int c = b.addClub(name, QStringLiteral("ARCH"));
        b.setClubDetails(c, verband, lang.isEmpty() ? name : lang);
        const auto f = b.meet().vereineDatei();
        Vereinssatz v = f.read(c);
        v.Kennzahl.set(code);
        f.write(c, v);
        return c;
    }
    int schwimmer(const QString& name, const QString& id, const QString& jahr = QStringLiteral("2010"), int c = -1) {
        const int p = b.addSwimmer(c < 0 ? club : c, name, QStringLiteral("Eva"), jahr, 'W');
        const auto f = b.meet().namenDatei();
        Namensatz s = f.read(p);
        s.WkPass.set(id);
        f.write(p, s);
        return p;
    }
    QString id(int p) { return b.meet().namenDatei().read(p).WkPass.text(); }
    QString code(int c) { return b.meet().vereineDatei().read(c).Kennzahl.text(); }
    void pruefe() { PruefeVereinsUndSchwimmerIDs(b.meet(), z); }
    // All visible texts of the recording joined by page line.
    QString zeileMit(const QString& teil) const {
        for (const auto& e : flaeche.elemente())
            if (e.art == Aufzeichnungselement::Art::Text && e.text.contains(teil)) return flaeche.zeile(e.seite, e.y);
        return {};
    }
    bool gedruckt(const QString& teil) const { return !zeileMit(teil).isEmpty(); }
};

} // namespace

// Club codes of federation clubs are checked, the others get their fixed code; the
// nation of a foreign club must be in capitals.
TEST(IdPruefung, ClubCodesByFederationClass) {
    const struct {
        const char* verband;
        const char* code;
        bool fehler;
        const char* danach;
    } faelle[] = {
        {"DSV - Bayern [02]", "0000", true, "0000"},   {"DSV - Bayern [02]", "9999", true, "9999"},
        {"DSV - Bayern [02]", "12a4", true, "12a4"},   {"DSV - Bayern [02]", "", true, ""},
        {"DSV - Bayern [02]", "1234", false, "1234"},  {"Auswahlmannschaft Bayern", "1234", false, "9999"},
        {"andere (aut)", "1234", true, "0000"},        {"andere (AUT)", "", false, "0000"},
        {"andere", "", false, "0000"},                 {"Schulen", "4711", false, "0000"},
    };
    for (const auto& f : faelle) {
        Umgebung u;
        const int c = u.verein(QStringLiteral("SC Test"), QString::fromUtf8(f.verband), QString::fromUtf8(f.code));
        u.pruefe();
        const bool andere = QString::fromUtf8(f.verband).startsWith(QStringLiteral("andere"));
        EXPECT_EQ(u.msgs.shown.size(), f.fehler ? 1u : 0u) << f.verband << " " << f.code;
        if (f.fehler) {
            EXPECT_EQ(u.msgs.shown[0].text, QStringLiteral("Bitte kontrollieren Sie die Vereinskennzahlen !\n\n( u.a. bei \"SC Test\" )\n\n"
                                                           "Ausdruck der ID-Kontrolle ?\n[ Ignorieren  =  Kontrolle deaktivieren ]"));
        }
        EXPECT_EQ(u.code(c), QString::fromUtf8(f.danach)) << f.verband;
        // A faulty nation disables sending entries and results.
        EXPECT_EQ(!u.versenden.empty() && !u.versenden.back(), andere && f.fehler) << f.verband;
    }
}

TEST(IdPruefung, SwimmerIdsOfFederationClubs) {
    const struct {
        const char* id;
        const char* jahr;
        bool gemeldet;
        const char* danach;
    } faelle[] = {
        {"12345", "2010", true, "12345"},        {"ABC", "2010", true, "ABC"},
        {" 123456 ", "2010", false, " 123456 "}, {"1234567", "2010", true, "1234567"},
        {"999999", "2010", true, "999999"},      {"", "2018", true, ""},
        {"", "2019", false, ""},                 {"000000", "2010", true, "000000"},
    };
    for (const auto& f : faelle) {
        Umgebung u;
        const int p = u.schwimmer(QStringLiteral("Adler"), QString::fromUtf8(f.id), QString::fromUtf8(f.jahr));
        u.pruefe();
        ASSERT_EQ(u.msgs.shown.size(), f.gemeldet ? 1u : 0u) << f.id << " " << f.jahr;
        if (f.gemeldet) {
            EXPECT_EQ(u.msgs.shown[0].text, QStringLiteral("Bitte kontrollieren Sie die Schwimmer-ID, u.a. bei\n\nAdler, Eva\nSV Nord\n\n"
                                                           "Ausdruck der ID-Kontrolle ?\n[ Ignorieren  =  Kontrolle deaktivieren ]"));
        }
        EXPECT_EQ(u.id(p), QString::fromUtf8(f.danach)) << f.id;
    }
}

TEST(IdPruefung, SelectionTeamsNeedTheirCommonIdAndIgnoreSwitchesTheCheckOff) {
    Umgebung u;
    const int auswahl = u.verein(QStringLiteral("Auswahl"), QStringLiteral("Auswahlmannschaft DSV, LGrp. etc. [99]"), QString());
    u.schwimmer(QStringLiteral("Gut"), QStringLiteral("999999"), QStringLiteral("2010"), auswahl);
    u.pruefe();
    EXPECT_TRUE(u.msgs.shown.empty());
    EXPECT_EQ(u.code(auswahl), QStringLiteral("9999"));
    u.schwimmer(QStringLiteral("Falsch"), QStringLiteral("123456"), QStringLiteral("2010"), auswahl);
    u.msgs.answer(mrIgnorieren);
    u.pruefe();
    ASSERT_EQ(u.msgs.shown.size(), 2u);
    EXPECT_TRUE(u.msgs.shown[0].text.contains(QStringLiteral("Falsch, Eva\nAuswahl")));
    EXPECT_EQ(u.msgs.shown[1].text, QStringLiteral("Die automatische Kontrolle\n\nder Vereins- und Schwimmer-IDs\n\nwird ausgeschaltet !"));
    EXPECT_FALSE(u.z.pruefungAn(1));
    u.pruefe();
    EXPECT_EQ(u.msgs.shown.size(), 2u);
}

// IDs are compared as numbers; "Nein" goes on to the next pair.
TEST(IdPruefung, DuplicateIdsInRecordOrder) {
    Umgebung u;
    u.schwimmer(QStringLiteral("Erste"), QStringLiteral("012345"));
    u.schwimmer(QStringLiteral("Zweite"), QStringLiteral("12345"));
    u.schwimmer(QStringLiteral("Dritte"), QStringLiteral("999999"));
    u.schwimmer(QStringLiteral("Vierte"), QStringLiteral("999999"));
    u.schwimmer(QStringLiteral("Fuenfte"), QStringLiteral("12345"));
    EXPECT_FALSE(PruefeDoppelteSchwimmerIDs(u.b.meet(), u.z));
    ASSERT_EQ(u.msgs.shown.size(), 3u);
    EXPECT_EQ(u.msgs.shown[0].text, QStringLiteral("Gleiche ID für mehrere Schwimmer:\n\nZweite, Eva\nSV Nord\n\nErste, Eva\nSV Nord\n\n"
                                                   "Ausdruck der ID-Kontrolle ?\n[ Ignorieren  =  Kontrolle deaktivieren ]"));
    EXPECT_TRUE(u.msgs.shown[1].text.contains(QStringLiteral("Fuenfte, Eva\nSV Nord\n\nErste, Eva")));
    EXPECT_TRUE(u.msgs.shown[2].text.contains(QStringLiteral("Fuenfte, Eva\nSV Nord\n\nZweite, Eva")));
}

// In a meet of the disabled swimmers' federation the heading names DSV swimmer IDs.
TEST(IdPruefung, PrintedHeadingFollowsTheFederationFlagOfTheTitle) {
    Umgebung u;
    VeranstaltungTitSatz t = u.b.meet().titelDatei().read(0);
    t.DBSVeranstaltung = true;
    u.b.meet().titelDatei().write(0, t);
    u.schwimmer(QStringLiteral("Leer"), QString());
    u.msgs.answer(mrOK); // printer
    PrintIdCheckComplaints(u.b.meet(), u.z, false);
    EXPECT_TRUE(u.gedruckt(QStringLiteral("zu beanstandende Vereins- bzw. DSV-Schwimmer-IDs")));
}

// The printed list fills short IDs up with zeros; the check accepts them afterwards.
TEST(IdPruefung, PrintedListFillsShortIdsAndListsTheRest) {
    Umgebung u;
    const int kurz = u.schwimmer(QStringLiteral("Kurz"), QStringLiteral("12345"));
    u.schwimmer(QStringLiteral("Lang"), QStringLiteral("1234567"));
    u.schwimmer(QStringLiteral("Leer"), QString());
    u.verein(QStringLiteral("SC Null"), QStringLiteral("DSV - Baden [01]"), QStringLiteral("0000"), QStringLiteral("Schwimmclub Null"));
    u.msgs.answer(mrOK);  // printer
    PrintIdCheckComplaints(u.b.meet(), u.z, false);
    EXPECT_EQ(u.id(kurz), QStringLiteral("012345"));
    EXPECT_EQ(u.jobs, QStringList{QStringLiteral("ID-Prüfung")});
    EXPECT_TRUE(u.gedruckt(QStringLiteral("zu beanstandende Vereins- bzw. Schwimmer-IDs")));
    EXPECT_TRUE(u.zeileMit(QStringLiteral("Schwimmclub Null")).contains(QStringLiteral("fehlerhafte ID:")));
    EXPECT_TRUE(u.zeileMit(QStringLiteral("Leer, Eva")).contains(QStringLiteral("-----fehlt-----")));
    EXPECT_FALSE(u.gedruckt(QStringLiteral("Kurz, Eva")));
    EXPECT_FALSE(u.gedruckt(QStringLiteral("Lang, Eva")));
    EXPECT_TRUE(u.gedruckt(QStringLiteral("----- Ende der Beanstandungsliste -----")));

    // The check now passes the filled ID and names the next swimmer.
    u.msgs.shown.clear();
    u.b.meet().vereineDatei().write(2, [&] {
        Vereinssatz v = u.b.meet().vereineDatei().read(2);
        v.Kennzahl.set(QStringLiteral("4321"));
        return v;
    }());
    u.pruefe();
    ASSERT_EQ(u.msgs.shown.size(), 1u);
    EXPECT_TRUE(u.msgs.shown[0].text.contains(QStringLiteral("Lang, Eva")));
}

TEST(IdPruefung, PerClubListsAreOneJobPerClub) {
    Umgebung u;
    const int sued = u.verein(QStringLiteral("SC Süd"), QStringLiteral("DSV - Baden [01]"), QStringLiteral("4321"),
                              QStringLiteral("Schwimmclub Süd"));
    u.verein(QStringLiteral("SC Ohne"), QStringLiteral("DSV - Baden [01]"), QStringLiteral("4322"));
    u.schwimmer(QStringLiteral("Nord"), QString());
    u.schwimmer(QStringLiteral("Sued"), QStringLiteral("ABC"), QStringLiteral("2010"), sued);
    u.msgs.answer(mrOK);
    PrintIdCheckComplaints(u.b.meet(), u.z, true);
    EXPECT_EQ(u.jobs, (QStringList{QStringLiteral("ID-Prüfung"), QStringLiteral("SL_Schwimmverein_Nord"),
                                   QStringLiteral("SL_Schwimmclub_Sued")}));
    EXPECT_TRUE(u.zeileMit(QStringLiteral("Sued, Eva")).contains(QStringLiteral("ABC")));

    // Collected print jobs refuse the list.
    u.jobs.clear();
    u.z.druckauftraegeSammeln = true;
    PrintIdCheckComplaints(u.b.meet(), u.z, true);
    EXPECT_TRUE(u.jobs.isEmpty());
    EXPECT_TRUE(u.msgs.shown.back().text.contains(QStringLiteral("\"Druckaufträge sammeln\"")));
}

TEST(IdPruefung, HtmlListInTheExportFolder) {
    Umgebung u;
    u.verein(QStringLiteral("SC <Null>"), QStringLiteral("DSV - Baden [01]"), QStringLiteral("0000"), QStringLiteral("Schwimmclub <Null>"));
    u.schwimmer(QStringLiteral("Müller"), QStringLiteral("12345 "));
    u.schwimmer(QStringLiteral("Zwilling"), QStringLiteral("222222"));
    u.schwimmer(QStringLiteral("Zwilling2"), QStringLiteral("222222"));
    u.msgs.answer(mrOK);
    WriteIdCheckComplaintsHtml(u.b.meet(), u.z);
    ASSERT_EQ(u.msgs.shown.size(), 1u);
    EXPECT_TRUE(u.msgs.shown[0].text.startsWith(QStringLiteral("Die Beanstandungsliste\nwird in die Datei\n\n")));
    QFile f(u.b.meetFolder() + QStringLiteral("ID_Error.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray roh = f.readAll();
    EXPECT_FALSE(roh.contains("<Null>"));
    EXPECT_TRUE(roh.trimmed().endsWith("</HTML>"));
    QTextDocument doc;
    doc.setHtml(QString::fromLatin1(roh));
    const QString text = doc.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("zu beanstandende Vereins- bzw. Schwimmer-IDs")));
    EXPECT_TRUE(text.contains(QStringLiteral("Schwimmclub <Null>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Müller, Eva")));  // blanks after the digits
    EXPECT_EQ(text.count(QStringLiteral("doppelte ID:")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("----- Ende der Beanstandungsliste -----")));
}

// ---- start counts ----

namespace {

struct Startumgebung : Umgebung {
    int wks[8] = {};
    Startumgebung() {
        wks[0] = 1;
        for (int i = 1; i < 7; ++i) wks[i] = b.addEvent({.name = QStringLiteral(" %1 m Freistil").arg(50 * (i + 1))});
        wks[7] = b.addEvent({.abschnitt = 2});
    }
    void regeln(std::initializer_list<meet::StartLimitZeile> r) {
        meet::StartLimitZeilen zeilen{};
        int i = 0;
        for (const auto& z : r) zeilen[size_t(i++)] = z;
        meet::SpeichereStartBeschraenkungen(b.meetFolder(), meet::SetzeStartBeschraenkungen(b.meetFolder()), zeilen);
    }
    // Seven entries in section 1 (the seventh a swim-off), `geschwommen` of them swum,
    // one withdrawn; a compulsory entry and one in section 2 that never count.
    int sieben(const QString& name, int geschwommen) {
        const int p = schwimmer(name, QStringLiteral("123456"));
        for (int i = 0; i < 6; ++i) {
            const int e = b.addEntry(wks[i], p);
            b.setResult(wks[i], e, i < geschwommen ? 'A' : (i == 5 ? 'Z' : ' '));
        }
        const auto n = b.meet().eventFile<Meldesatz>(wkdateien::MeldungN, wks[6]);
        std::vector<Meldesatz> nach = n.exists() ? n.readAll() : std::vector<Meldesatz>{Meldesatz{}};
        Meldesatz m{};
        m.Name = uint16_t(p);
        m.Status = geschwommen >= 7 ? 'A' : ' ';
        nach.push_back(m);
        n.replaceAll(nach);
        const int pflicht = b.addEntry(wks[6], p);
        b.changeEntry(wks[6], pflicht, [](Meldesatz& x) {
            x.Pflichtteilnehmer = true;
            x.Status = 'A';
        });
        b.setResult(wks[7], b.addEntry(wks[7], p), 'A');
        return p;
    }
};

meet::StartLimitZeile maxEinzel(int n) {
    meet::StartLimitZeile z;
    z.einzel = n;
    return z;
}

} // namespace

TEST(Startanzahl, WarningBeforeTheSwimsErrorAfterThem) {
    const struct {
        int geschwommen;
        char art;
        const char* text;
        bool fehlerZeichen;
    } faelle[] = {
        {4, 'W', "Adler, Eva\n( SV Nord )\n\nwurde mit insgesamt 7 Einzel-Starts gemeldet,\nist aber erst 4 Strecken geschwommen !\n\n"
                 "Ausdruck der Startanzahl-Kontrolle ?\n[ Ignorieren  =  Kontrolle deaktivieren ]",
         false},
        {6, 'E', "Adler, Eva\n( SV Nord )\n\nwurde mit insgesamt 7 Einzel-Starts gemeldet\nund ist bereits 6 Strecken geschwommen !\n\n"
                 "Ausdruck der Startanzahl-Kontrolle ?",
         false},
        {7, 'E', nullptr, true},
    };
    for (const auto& f : faelle) {
        Startumgebung u;
        u.regeln({maxEinzel(6)});
        u.sieben(QStringLiteral("Adler"), f.geschwommen);
        u.msgs.answer(mrJa);
        u.msgs.answer(mrOK);  // printer
        PruefeStartanzahl(u.b.meet(), u.z, false);
        ASSERT_EQ(u.msgs.shown.size(), 2u) << f.geschwommen;
        EXPECT_EQ(u.msgs.shown[0].art, f.art);
        if (f.text) { EXPECT_EQ(u.msgs.shown[0].text, QString::fromUtf8(f.text)); }
        EXPECT_EQ(u.jobs, QStringList{QStringLiteral("StartAnzahl-Prüfung - Abschnitt 1-1")});
        const QString zeile = u.zeileMit(QStringLiteral("Adler, Eva"));
        EXPECT_TRUE(zeile.contains(QStringLiteral("7 Einzel-Meldungen"))) << zeile.toStdString();
        EXPECT_TRUE(zeile.contains(QStringLiteral("%1 angetreten").arg(f.geschwommen))) << zeile.toStdString();
        EXPECT_EQ(zeile.contains(QStringLiteral("« Fehler")), f.fehlerZeichen) << zeile.toStdString();
        EXPECT_TRUE(u.gedruckt(QStringLiteral("zu beanstandende Start-Anzahlen   (Abschnitt 1-1)")));
    }
}

TEST(Startanzahl, IgnoreSilencesWarningsButNotErrors) {
    Startumgebung u;
    u.regeln({maxEinzel(6)});
    u.sieben(QStringLiteral("Adler"), 4);
    u.sieben(QStringLiteral("Berg"), 3);
    u.sieben(QStringLiteral("Cramer"), 6);
    u.msgs.answer(mrIgnorieren);
    PruefeStartanzahl(u.b.meet(), u.z, false);
    ASSERT_EQ(u.msgs.shown.size(), 3u);
    EXPECT_TRUE(u.msgs.shown[0].text.startsWith(QStringLiteral("Adler")));
    EXPECT_EQ(u.msgs.shown[1].text, QStringLiteral("Die automatische Kontrolle\n\n>>  Start-Anzahl  <<\n\nwird ausgeschaltet !"));
    EXPECT_TRUE(u.msgs.shown[2].text.startsWith(QStringLiteral("Cramer")));
    EXPECT_FALSE(u.z.pruefungAn(2));
    EXPECT_TRUE(u.jobs.isEmpty());
}

TEST(Startanzahl, OneYesPrintsEveryRuleAndYearsBoundTheRule) {
    Startumgebung u;
    meet::StartLimitZeile jahre = maxEinzel(6);
    jahre.aeltester = QStringLiteral("2014");
    jahre.juengster = QStringLiteral("2016");
    u.regeln({maxEinzel(6), maxEinzel(5), jahre});
    u.sieben(QStringLiteral("Adler"), 4);
    u.msgs.answer(mrJa);
    u.msgs.answer(mrOK);
    PruefeStartanzahl(u.b.meet(), u.z, false);
    EXPECT_EQ(u.msgs.shown.size(), 2u);
    EXPECT_EQ(u.jobs.size(), 3);
    // The swimmer (born 2010) is outside the third rule's years.
    EXPECT_TRUE(u.gedruckt(QStringLiteral("----- Keine Beanstandungen -----")));

    // Print mode: no questions; without rules only the note.
    u.jobs.clear();
    u.msgs.shown.clear();
    u.msgs.answer(mrOK);
    PruefeStartanzahl(u.b.meet(), u.z, true);
    EXPECT_EQ(u.jobs.size(), 3);
    u.regeln({});
    u.msgs.shown.clear();
    PruefeStartanzahl(u.b.meet(), u.z, true);
    ASSERT_EQ(u.msgs.shown.size(), 1u);
    EXPECT_EQ(u.msgs.shown[0].text, QStringLiteral("In dieser Veranstaltung\n\nsind keine Startbeschränkungen\n\nhinterlegt."));
}

TEST(Startanzahl, RelayMembersCountOncePerLeg) {
    Startumgebung u;
    meet::StartLimitZeile r;
    r.staffel = 1;
    u.regeln({r});
    const int staffel = u.b.addEvent({.name = QStringLiteral(" 4x50 m Lagen"), .staffelteilnehmer = 4});
    const int team = u.b.addSwimmer(u.club, QStringLiteral("SV Nord 1. Mannschaft"), QString(), QStringLiteral("2010"), 'S');
    const int ida = u.schwimmer(QStringLiteral("Ida"), QStringLiteral("123456"));
    const int eva = u.schwimmer(QStringLiteral("Eva"), QStringLiteral("123457"));
    const int e = u.b.addEntry(staffel, team);
    u.b.setResult(staffel, e, 'A');
    u.b.relayMember(staffel, e, 1, ida);
    u.b.relayMember(staffel, e, 2, ida);
    u.b.relayMember(staffel, e, 3, eva);
    PruefeStartanzahl(u.b.meet(), u.z, false);
    ASSERT_EQ(u.msgs.shown.size(), 1u);
    EXPECT_TRUE(u.msgs.shown[0].text.startsWith(QStringLiteral("Ida, Eva")));
    EXPECT_TRUE(u.msgs.shown[0].text.contains(QStringLiteral("2 Staffel-Starts gemeldet\nund ist bereits 2 Strecken")));
}
