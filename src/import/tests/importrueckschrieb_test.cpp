// The entry imports complete clubs, persons and judges that already stand in the meet
// (contact, coach, nations, handicaps, sections) only over what they read: another
// station's change made between the import's read and its write stays, and where it
// changed the same field the import's data are not taken and the user is told.
#include "import/dsvdatei.h"
#include "import/dsvergebnisimport.h"
#include "import/dsvklassisch.h"
#include "import/dsvmeldeimport.h"
#include "import/fehlerliste.h"
#include "import/handicapzuordnung.h"
#include "import/leneximport.h"
#include "import/vereinsangaben.h"

#include "codepages.h"
#include "fremdaenderungen.h"
#include "meetbuilder.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "staffelbeine.h"
#include "testdaten.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

class Frager : public ImportFrager {
public:
    int vereinNr = 0;
    VereinsAntwort verein(const ImportVerein&) override { return {vereinNr, true}; }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet& meet) override {
        meet.optionen().HandicapZuordnungen = handicapZuordnungText({1, 2, 3});
        if (meet.optDatei().exists()) meet.optDatei().write(0, meet.optionen());
        return true;
    }
};

// Every question answered "Ja", every other message with its default.
class JaAntworten : public ScriptedMessages {
public:
    int zeige(const Meldung& m) override {
        ScriptedMessages::zeige(m);
        return m.art == 'C' ? int(mrJa) : m.vorgabe;
    }
};

QString dateiname(const RawRecordFile& f) { return QFileInfo(f.path()).fileName(); }

// The meet of the fixtures: the club and the three events of the LENEX fixture.
struct Ziel {
    MeetBuilder b;
    int verein = 0;
    Ziel() {
        verein = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
        b.addEvent({.alpha = "1", .name = " 100 m Freistil", .geschlecht = 'W'});
        b.addEvent({.alpha = "2", .name = " 50 m Brust", .geschlecht = 'M'});
        b.addEvent({.alpha = "3", .name = " 4x50 m Freistil", .geschlecht = 'X', .staffelteilnehmer = 4});
    }
    Meet& meet() { return b.meet(); }
    Namensatz person(const QString& familie) {
        for (const Namensatz& n : meet().namenDatei().readAll())
            if (n.Familienname.text() == familie) return n;
        ADD_FAILURE() << "keine Person " << familie.toStdString();
        return {};
    }
};

// Another station's change at one record of the import: the first write-back into
// file `datei` (whose record `passt`) is preceded by `aendere` on the file.
struct Fremd {
    const char* name;
    std::function<QString(Meet&)> datei;
    std::function<bool(Meet&, qint64)> passt;
    std::function<void(Meet&, qint64)> aendere;
    bool abgewiesen;                     // the import's data of that record are not taken
    std::function<void(Ziel&)> pruefe;  // afterwards
};

NachDemLesen einmal(Ziel& z, const Fremd& f, bool& geschehen) {
    return [&z, &f, &geschehen](const QString& datei, qint64 nr) {
        if (geschehen || datei != f.datei(z.meet()) || (f.passt && !f.passt(z.meet(), nr))) return;
        geschehen = true;
        f.aendere(z.meet(), nr);
    };
}

QString vereine(Meet& m) { return dateiname(m.vereineDatei()); }
QString namen(Meet& m) { return dateiname(m.namenDatei()); }
QString namen2(Meet& m) { return dateiname(m.namen2Datei()); }
QString karis(Meet& m) { return dateiname(m.kariDatei()); }

void telefonAnderswo(Meet& m, qint64 nr) { test::aendereFremd(m.vereineDatei(), nr, [](Vereinssatz& v) { v.Telefon = QStringLiteral("0999"); }); }
void bemerkungAnderswo(Meet& m, qint64 nr) { test::aendereFremd(m.vereineDatei(), nr, [](Vereinssatz& v) { v.Bemerkung[0] = QStringLiteral("Kasse"); }); }
void handicapsAnderswo(Meet& m, qint64 nr) {
    test::aendereFremd(m.namenDatei(), nr, [](Namensatz& n) {
        for (int s = 1; s <= 3; ++s) n.Handicap[size_t(s)] = uint8_t(7);
    });
}
void handicapsSindAnderswo(Ziel& z, const QString& familie) {
    const Namensatz n = z.person(familie);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(int(n.Handicap[size_t(s)]), 7) << s;
}

// A case at the club record: `pruefe` sees the club afterwards.
Fremd vereinsfall(const char* name, void (*aendere)(Meet&, qint64), bool abgewiesen,
                  std::function<void(const Vereinssatz&)> pruefe) {
    return {name, vereine, {}, aendere, abgewiesen,
            [pruefe](Ziel& z) { pruefe(z.meet().vereineDatei().read(z.verein)); }};
}

// The two club cases of the DSV entry lists: the phone changed elsewhere refuses the
// contact line (whose street then is not taken); a remark elsewhere keeps both.
Fremd telefonfall(const QString& strasse) {
    return vereinsfall("Telefon des Vereins", telefonAnderswo, true, [strasse](const Vereinssatz& v) {
        EXPECT_EQ(v.Telefon.text(), QStringLiteral("0999"));
        EXPECT_NE(v.Strasse.text(), strasse);
    });
}
Fremd bemerkungsfall(const QString& strasse) {
    return vereinsfall("Bemerkung des Vereins", bemerkungAnderswo, false, [strasse](const Vereinssatz& v) {
        EXPECT_EQ(v.Bemerkung[0].text(), QStringLiteral("Kasse"));
        EXPECT_EQ(v.Strasse.text(), strasse);
    });
}

const QString kHinweis = QStringLiteral("inzwischen an einem anderen Arbeitsplatz geändert");

// Runs `lauf` (the import, with the hook) once per case; a refused record is named
// exactly once to the user, whether in a dialog or in the closing list.
template <size_t N, typename L>
void pruefeFaelle(const Fremd (&faelle)[N], L lauf) {
    for (const Fremd& fall : faelle) {
        SCOPED_TRACE(fall.name);
        JaAntworten msgs;
        Ziel z;
        Frager f;
        f.vereinNr = z.verein;
        bool geschehen = false;
        EXPECT_TRUE(lauf(z, f, einmal(z, fall, geschehen)));
        ASSERT_TRUE(geschehen);
        fall.pruefe(z);
        int genannt = 0;
        for (const Meldung& m : msgs.shown) genannt += int(m.text.count(kHinweis));
        EXPECT_EQ(genannt, fall.abgewiesen ? 1 : 0);
    }
}

} // namespace

TEST(ImportRueckschrieb, DsvEntryListCompletesOnlyWhatItRead) {
    const QByteArray text = "FORMAT:Vereinsmeldeliste;7;\r\nERZEUGER:Testprogramm;1.0;test@example.org;\r\n"
                            "VERANSTALTUNG:Pokal der Möwen;Teststadt;25;AUTOMATISCH;\r\nABSCHNITT:1;12.05.2024;09:00;;\r\n"
                            "WETTKAMPF:1;E;1;;100;F;GL;W;;;\r\nVEREIN:SV Möwe;1234;09;GER;\r\n"
                            "ANSPRECHPARTNER:Kranich, Karla;Hafenweg 1;12345;Teststadt;GER;0123 456;;karla@example.org;\r\n"
                            "KARIMELDUNG:1;Reiher, Rita;wkr;\r\nKARIABSCHNITT:1;1;\r\nTRAINER:1;Meise, Martin;\r\n"
                            "PNMELDUNG:Berg, Anna;123456;101;W;2010;;1;GER;;;\r\n"
                            "HANDICAP:101;DBS1;IPC1;S9;SB4;SM9;Ausnahme 1;\r\nDATEIENDE\r\n";
    const Fremd faelle[] = {
        telefonfall(QStringLiteral("Hafenweg 1")),
        bemerkungsfall(QStringLiteral("Hafenweg 1")),
        {"Trainer der Person", namen2, {},
         [](Meet& m, qint64 nr) { test::aendereFremd(m.namen2Datei(), nr, [](Namen2Satz& n) { n.TrainerNr = int16_t(42); }); }, true,
         [](Ziel& z) {
             const Namen2Satz n = z.meet().namen2Datei().read(z.person(QStringLiteral("Berg")).SatzNr);
             EXPECT_EQ(int(n.TrainerNr), 42);
             // The person's other lines are still taken.
             EXPECT_EQ(n.Nationen.text(), QStringLiteral("GER;;;"));
             EXPECT_EQ(n.WkPassDBS.text(), QStringLiteral("DBS1"));
         }},
        {"Handicaps der Person", namen, {}, handicapsAnderswo, true,
         [](Ziel& z) { handicapsSindAnderswo(z, QStringLiteral("Berg")); }},
        {"Bemerkung des Kampfrichters", karis, {},
         [](Meet& m, qint64 nr) {
             test::aendereFremd(m.kariDatei(), nr, [](Kampfrichtersatz& k) { k.Bemerkung[0] = QStringLiteral("nur vormittags"); });
         },
         false,
         [](Ziel& z) {
             bool gefunden = false;
             for (const Kampfrichtersatz& k : z.meet().kariDatei().readAll())
                 if (k.Name.text().contains(QStringLiteral("Reiher"))) {
                     gefunden = true;
                     EXPECT_EQ(k.Bemerkung[0].text(), QStringLiteral("nur vormittags"));
                     EXPECT_TRUE(bool(k.Abschnitt[1]));
                 }
             EXPECT_TRUE(gefunden);
         }},
    };
    pruefeFaelle(faelle, [&](Ziel& z, Frager& f, NachDemLesen hook) {
        DsvDatei d;
        d.zeilen = dsvArbeitskopie(dsvText(text));
        DsvKontext k;
        DsvImport imp(z.meet(), f, d, k, 'M', {.nachDemLesen = hook});
        return imp.lauf();
    });
}

TEST(ImportRueckschrieb, ClassicEntryListCompletesTheClubOnlyWhereItRead) {
    const QByteArray text = "VEREINSMELDELISTE: FORMAT:5;\r\nVERANSTALTUNG: Pokal; Teststadt;\r\nABSCHNITT: 1; 12.05.2024; 09:00;\r\n"
                            "WETTKAMPF: 1; 1; 100FW;\r\nVEREIN: SV Möwe;\r\nVEREINSNUMMER: 1234; LSV: 09; NATION: GER;\r\n"
                            "ANSPRECHPARTNER: Karla Kranich; Weg 1; 12345; Teststadt; GER; 0123 456; ; ;\r\nDATEIENDE\r\n";
    const Fremd faelle[] = {
        telefonfall(QStringLiteral("Weg 1")),
        bemerkungsfall(QStringLiteral("Weg 1")),
    };
    pruefeFaelle(faelle, [&](Ziel& z, Frager& f, NachDemLesen hook) {
        DsvDatei d;
        d.art = 'd';
        d.format = 5;
        d.zeilen = klassischeArbeitskopie(text, f);
        KlassischerImport imp(z.meet(), f, d, {.nachDemLesen = hook});
        const bool ok = imp.lauf();
        // The club the later readers take is the club as it stands.
        EXPECT_EQ(z.meet().puffer().verein.Telefon.text(), z.meet().vereineDatei().read(z.verein).Telefon.text());
        return ok;
    });
}

TEST(ImportRueckschrieb, LenexEntriesCompleteOnlyWhatTheyRead) {
    const auto gross = [](Meet& m, qint64 nr) { return m.namenDatei().read(nr).Familienname.text() == u"Groß"; };
    const Fremd faelle[] = {
        vereinsfall("Ort des Vereins",
                    [](Meet& m, qint64 nr) {
                        test::aendereFremd(m.vereineDatei(), nr, [](Vereinssatz& v) { v.Ort = QStringLiteral("Altstadt"); });
                    },
                    true,
                    [](const Vereinssatz& v) {
                        EXPECT_EQ(v.Ort.text(), QStringLiteral("Altstadt"));
                        EXPECT_NE(v.Partner.text(), QStringLiteral("Erika Muster"));
                    }),
        vereinsfall("Bemerkung des Vereins", bemerkungAnderswo, false,
                    [](const Vereinssatz& v) {
                        EXPECT_EQ(v.Bemerkung[0].text(), QStringLiteral("Kasse"));
                        EXPECT_EQ(v.Ort.text(), QStringLiteral("Neustadt"));
                    }),
        {"Startpass der Person", namen2, gross,
         [](Meet& m, qint64 nr) { test::aendereFremd(m.namen2Datei(), nr, [](Namen2Satz& n) { n.WkPassDBS = QStringLiteral("X-1"); }); },
         true,
         [](Ziel& z) {
             EXPECT_EQ(z.meet().namen2Datei().read(z.person(QStringLiteral("Groß")).SatzNr).WkPassDBS.text(), QStringLiteral("X-1"));
         }},
        {"Handicaps der Person", namen, gross, handicapsAnderswo, true,
         [](Ziel& z) { handicapsSindAnderswo(z, QStringLiteral("Groß")); }},
    };
    pruefeFaelle(faelle, [](Ziel& z, Frager& f, NachDemLesen hook) {
        const LenexDokument d = liesLenexDokument(testbytes(QStringLiteral("meldung.lef")));
        LenexMeldeImport imp(z.meet(), f, d, 'M', std::move(hook));
        return imp.lauf();
    });
}

// The club chosen in the club dialog gets its confirmation mark over the club as read:
// a change another station made meanwhile stays; a club renamed meanwhile is no longer
// the one chosen and is refused with the message, so the user chooses again.
TEST(ImportRueckschrieb, ClubChosenForTheImportKeepsAnotherStationsChange) {
    const Fremd faelle[] = {
        vereinsfall("Bemerkung", bemerkungAnderswo, false,
                    [](const Vereinssatz& v) {
                        EXPECT_EQ(v.Bemerkung[0].text(), QStringLiteral("Kasse"));
                        EXPECT_TRUE(bool(v.Vormerkung_MeldeBest));
                    }),
        vereinsfall("umbenannt",
                    [](Meet& m, qint64 nr) {
                        test::aendereFremd(m.vereineDatei(), nr, [](Vereinssatz& v) { v.Bezeichnung = QStringLiteral("SC Adler"); });
                    },
                    true,
                    [](const Vereinssatz& v) {
                        EXPECT_EQ(v.Bezeichnung.text(), QStringLiteral("SC Adler"));
                        EXPECT_FALSE(bool(v.Vormerkung_MeldeBest));
                    }),
    };
    pruefeFaelle(faelle, [](Ziel& z, Frager&, NachDemLesen hook) {
        const int nr = nimmImportVerein(z.meet(), importVereinsText(z.meet().vereineDatei().read(z.verein)), true, hook);
        // Refused: 0, and the dialog stays open for another choice.
        const bool umbenannt = z.meet().vereineDatei().read(z.verein).Bezeichnung.text() == u"SC Adler";
        return nr == (umbenannt ? 0 : z.verein);
    });
}

// A relay result goes into the new entry and the legs it got in one step over what was
// read: a swimmer another station gave another leg meanwhile stays; where it changed
// what the result sets (the final time, the leg's swimmer), neither the entry nor
// the legs take the result and the error list names it.
TEST(ImportRueckschrieb, DsvRelayResultGoesOnlyOverTheEntryAndLegsAsRead) {
    const QString text = QStringLiteral(
        "FORMAT:Wettkampfergebnisliste;7;\r\nERZEUGER:Testprogramm;1.0;test@example.org;\r\n"
        "VERANSTALTUNG:Pokal der Möwen;Teststadt;25;AUTOMATISCH;\r\nABSCHNITT:1;12.05.2024;09:00;;\r\n"
        "WETTKAMPF:3;E;1;4;50;F;GL;X;;;\r\nVEREIN:SV Möwe;1234;09;GER;\r\n"
        "STERGEBNIS:3;E;3010000;1;;1;000300001;SV Möwe;1234;00:02:10,00;;;;\r\n"
        "STAFFELPERSON:000300001;3;E;Feld, Clara;;1;W;2010;;GER;;;\r\nDATEIENDE\r\n");
    struct Fall {
        const char* name;
        int leg;  // the leg another station gives swimmer 99 (0: none)
        bool endzeit;  // it corrects the entry's final time
        bool abgewiesen;
    };
    const Fall faelle[] = {
        {"another leg's swimmer", 2, false, false},
        {"the same leg's swimmer", 1, false, true},
        {"the final time", 0, true, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        Ziel z;
        Frager f;
        f.vereinNr = z.verein;
        Meet& m = z.meet();
        const auto meldungen = m.eventFile<Meldesatz>(wkdateien::Meldung, 3);
        const auto staffel = m.eventFile<Staffelsatz>(wkdateien::Staffel, 3);
        bool geschehen = false;
        DsvImport::Optionen opt;
        // The members' nations are written while the result is held: another station there.
        opt.nachDemLesen = [&](const QString& datei, qint64) {
            if (geschehen || datei != dateiname(m.namen2Datei())) return;
            geschehen = true;
            const qint64 e = meldungen.count() - 1;
            const Meldesatz staffelmeldung = meldungen.read(e);
            if (fall.endzeit) test::aendereFremd(meldungen, e, [](Meldesatz& x) { test::endzeitKorrigiert(x); });
            if (fall.leg > 0)
                test::aendereFremd(staffel, uint16_t(staffelmeldung.StaffelAbNr) + fall.leg - 1, [](Staffelsatz& s) { s.Name = U16(99); });
        };
        DsvDatei d;
        d.zeilen = dsvArbeitskopie(text);
        DsvKontext k;
        DsvErgebnisImport imp(m, f, d, k, opt);
        EXPECT_TRUE(imp.lauf_E());
        ASSERT_TRUE(geschehen);
        const Meldesatz e = meldungen.read(meldungen.count() - 1);
        ASSERT_NE(uint16_t(e.StaffelAbNr), 0);
        const std::vector<Staffelsatz> beine = liesStaffelbeine(staffel, e, 4);
        const int clara = int(z.person(QStringLiteral("Feld")).SatzNr);
        QFile liste(fehlerlistenPfad(m));
        const QString notiz = liste.open(QIODevice::ReadOnly) ? fromCp1252(liste.readAll()) : QString();
        EXPECT_EQ(notiz.contains(QStringLiteral("Dieses Ergebnis wird nicht übernommen.")), fall.abgewiesen) << notiz.toStdString();
        if (fall.leg > 0) {
            EXPECT_EQ(int(beine[size_t(fall.leg - 1)].Name), 99);
        }
        if (fall.abgewiesen) {
            EXPECT_NE(e.Endzeit.text(), QStringLiteral(" 2:10,00"));
            if (fall.leg != 1) {
                EXPECT_NE(int(beine[0].Name), clara);
            }
            continue;
        }
        EXPECT_EQ(e.Endzeit.text(), QStringLiteral(" 2:10,00"));
        EXPECT_EQ(int(beine[0].Name), clara);
    }
}

// The results import writes a swimmer's nations only over his extra record as read:
// another station's change to another field stays; one to the nations themselves
// keeps its value and the import notes the line instead. A swimmer another station
// deleted meanwhile gets nothing: the extra record would go to the next person saved
// in his place.
TEST(ImportRueckschrieb, DsvResultsWriteNationsOnlyOverTheRecordAsRead) {
    const QString text = QStringLiteral(
        "FORMAT:Wettkampfergebnisliste;7;\r\nABSCHNITT:1;12.05.2024;09:00;;\r\nWETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\n"
        "VEREIN:SV Möwe;1234;09;GER;\r\n"
        "PNERGEBNIS:1;E;1010000;1;;Feld, Clara;;102;W;2010;;SV Möwe;1234;00:01:05,00;;;GER;;;\r\nDATEIENDE\r\n");
    struct Fall {
        const char* name;
        void (*anderswo)(Namen2Satz&);
        const char* nationen;
        const char* dbs;
        bool notiert;
        bool personGeloescht = false;
    };
    const Fall faelle[] = {
        {"unchanged", [](Namen2Satz&) {}, "GER;;;", "", false},
        {"another field", [](Namen2Satz& n) { n.WkPassDBS = QStringLiteral("DBS9"); }, "GER;;;", "DBS9", false},
        {"the nations", [](Namen2Satz& n) { n.Nationen = QStringLiteral("AUT;;;"); }, "AUT;;;", "", true},
        {"the person deleted", [](Namen2Satz&) {}, ";;;", "", true, true},  // the emptied record stays empty
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        Ziel z;
        Frager f;
        f.vereinNr = z.verein;
        Meet& m = z.meet();
        DsvImport::Optionen opt;
        qint64 person = 0;
        opt.nachDemLesen = [&](const QString& datei, qint64 nr) {
            if (datei != dateiname(m.namen2Datei())) return;
            person = nr;
            test::aendereFremd(m.namen2Datei(), nr, fall.anderswo);
            if (fall.personGeloescht) {
                // As the person dialog deletes: the record freed, its extra record emptied.
                test::aendereFremd(m.namenDatei(), nr, [&](Namensatz& p) { p = m.namenDatei().read(0); });
                test::aendereFremd(m.namen2Datei(), nr, [&](Namen2Satz& z) { z = m.namen2Datei().read(0); });
            }
        };
        DsvDatei d;
        d.zeilen = dsvArbeitskopie(text);
        DsvKontext k;
        DsvErgebnisImport imp(m, f, d, k, opt);
        EXPECT_TRUE(imp.lauf_E());
        ASSERT_GT(person, 0);
        const Namen2Satz n = m.namen2Datei().read(person);
        EXPECT_EQ(TrimBlanks(n.Nationen.text()), QString::fromLatin1(fall.nationen));
        EXPECT_EQ(TrimBlanks(n.WkPassDBS.text()), QString::fromLatin1(fall.dbs));
        QFile liste(fehlerlistenPfad(m));
        const QString notiz = liste.open(QIODevice::ReadOnly) ? fromCp1252(liste.readAll()) : QString();
        EXPECT_EQ(notiz.contains(QStringLiteral("Angaben wurden nicht übernommen:")), fall.notiert) << notiz.toStdString();
        EXPECT_EQ(notiz.contains(QStringLiteral("Feld, Clara")), fall.notiert) << notiz.toStdString();
        liste.close();
        QFile::remove(fehlerlistenPfad(m));
    }
}

TEST(ImportRueckschrieb, EventListCompletesSectionsOnlyWhatItRead) {
    const QByteArray text = "FORMAT:Wettkampfdefinitionsliste;7;\r\nABSCHNITT:1;12.05.2024;;;09:00;;\r\nDATEIENDE\r\n";
    const auto abschnitte = [](Meet& m) { return dateiname(m.abschnittDatei()); };
    const auto abschnitt = [](Ziel& z) { return z.meet().abschnittDatei().read(1); };
    const Fremd faelle[] = {
        {"Einlass anderswo", abschnitte, {},
         [](Meet& m, qint64 nr) { test::aendereFremd(m.abschnittDatei(), nr, [](Abschnittsatz& a) { a.Einlass = QStringLiteral("07:45"); }); },
         false,
         [&](Ziel& z) {
             EXPECT_EQ(abschnitt(z).Einlass.text(), QStringLiteral("07:45"));
             EXPECT_EQ(abschnitt(z).Beginn.text(), QStringLiteral("09:00"));
         }},
        {"Beginn anderswo", abschnitte, {},
         [](Meet& m, qint64 nr) { test::aendereFremd(m.abschnittDatei(), nr, [](Abschnittsatz& a) { a.Beginn = QStringLiteral("10:00"); }); },
         true,
         [&](Ziel& z) {
             EXPECT_EQ(abschnitt(z).Beginn.text(), QStringLiteral("10:00"));
             EXPECT_EQ(abschnitt(z).Datum.text(), QStringLiteral("01.01.2024"));
         }},
    };
    pruefeFaelle(faelle, [&](Ziel& z, Frager& f, NachDemLesen hook) {
        Abschnittsatz alt{};
        alt.Datum = QStringLiteral("01.01.2024");
        z.meet().abschnittDatei().replaceAll({Abschnittsatz{}, alt});
        DsvDatei d;
        d.zeilen = dsvArbeitskopie(dsvText(text));
        DsvKontext k;
        DsvImport imp(z.meet(), f, d, k, 'W', {.nachDemLesen = hook});
        imp.LiesDSVAbschnitte();
        return true;
    });
}

// A relay team is placed by its event's categories: one whose template lies beyond
// Wertung.Dat is the file's error before any result is taken over, never a team
// noted as fitting no category.
TEST(ImportRueckschrieb, DsvRelayResultsStopAtACategoryBeyondWertungDat) {
    const QString text = QStringLiteral(
        "FORMAT:Wettkampfergebnisliste;7;\r\nERZEUGER:Testprogramm;1.0;test@example.org;\r\n"
        "VERANSTALTUNG:Pokal der Möwen;Teststadt;25;AUTOMATISCH;\r\nABSCHNITT:1;12.05.2024;09:00;;\r\n"
        "WETTKAMPF:3;E;1;4;50;F;GL;X;;;\r\nVEREIN:SV Möwe;1234;09;GER;\r\n"
        "STERGEBNIS:3;E;3010000;1;;1;000300001;SV Möwe;1234;00:02:10,00;;;;\r\n"
        "STAFFELPERSON:000300001;3;E;Feld, Clara;;1;W;2010;;GER;;;\r\nDATEIENDE\r\n");
    ScriptedMessages msgs;
    Ziel z;
    z.b.setCategory(3, 1, 300);
    Frager f;
    f.vereinNr = z.verein;
    const auto meldungen = z.meet().eventFile<Meldesatz>(wkdateien::Meldung, 3);
    const qint64 vorher = meldungen.exists() ? meldungen.count() : 0;
    DsvDatei d;
    d.zeilen = dsvArbeitskopie(text);
    DsvKontext k;
    DsvErgebnisImport imp(z.meet(), f, d, k);
    try {
        imp.lauf_E();
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Wertung.Dat"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
    EXPECT_EQ(meldungen.exists() ? meldungen.count() : 0, vorher);
}

// The split distances of an event with splits in the file come from Z-Zeiten.dat: an
// event beyond it is that file's error before any result is taken over, never an event
// whose splits are dropped as if it had none.
TEST(ImportRueckschrieb, DsvResultsStopAtAnEventBeyondZZeiten) {
    const QString text = QStringLiteral(
        "FORMAT:Wettkampfergebnisliste;7;\r\nABSCHNITT:1;12.05.2024;09:00;;\r\nWETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\n"
        "VEREIN:SV Möwe;1234;09;GER;\r\n"
        "PNERGEBNIS:1;E;1010000;1;;Feld, Clara;;102;W;2010;;SV Möwe;1234;00:01:05,00;;;GER;;;\r\n"
        "PNZWISCHENZEIT:102;1;E;50;00:00:31,00;\r\nDATEIENDE\r\n");
    ScriptedMessages msgs;
    Ziel z;
    z.meet().zZeitenDatei().replaceAll({Zwischenzeitensatz{}});
    Frager f;
    f.vereinNr = z.verein;
    const auto meldungen = z.meet().eventFile<Meldesatz>(wkdateien::Meldung, 1);
    const qint64 vorher = meldungen.exists() ? meldungen.count() : 0;
    DsvDatei d;
    d.zeilen = dsvArbeitskopie(text);
    DsvKontext k;
    DsvErgebnisImport imp(z.meet(), f, d, k);
    try {
        imp.lauf_E();
        ADD_FAILURE() << "kein Dateifehler";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith(QStringLiteral("Z-Zeiten.dat"), Qt::CaseInsensitive)) << e.meldung().toStdString();
    }
    EXPECT_EQ(meldungen.exists() ? meldungen.count() : 0, vorher);
}
