// A damaged meet opened with every question answered "Nein": the damage report names
// the damage, and no step of the opening changes a byte of the meet folder, its checks
// (IDs, start counts, relays, entries) included, which read past the damaged record and
// never write into it or show it as data. The next opening names the damage again.
// Every damage shape of every record file of the meet, and every link between them,
// taken from the table of record files at run time.
#include "oeffnungspruefungen.h"
#include "pruefzustand.h"
#include "veranstaltungoeffnen.h"

#include "lists/zahldermeldungen.h"
#include "meet/startlimits.h"

#include "meetbuilder.h"
#include "meetverweise.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

// A namespace of its own: the sources of this test program are compiled together.
namespace wellar::neinbeimoeffnen {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

// Two federation clubs with their codes; swimmers with IDs; an individual event with two
// heats, a sorted protocol, an entry list, a winners' title, a disqualification remark and
// a swim-off with a remark; its final; a relay of two teams with their legs; an official; a
// swimmer's extra record and coach; a start limit that one swimmer exceeds.
struct Neinmeet {
    MeetBuilder b{"MEET"};
    Meet& meet = b.meet();
    int nord = 0, sued = 0, vorlage = 0, einzel = 0, staffel = 0, finale = 0;
    std::vector<int> personen, meldungen, teams;

    Neinmeet() {
        b.title(QStringLiteral("Pokal"), QStringLiteral("Köln"));
        nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        sued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
        b.setClubDetails(nord, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("Schwimmverein Nord"));
        b.setClubDetails(sued, QStringLiteral("DSV - Baden [01]"), QStringLiteral("Schwimmclub Süd"));
        for (const auto& [club, code] : {std::pair{nord, "1234"}, std::pair{sued, "2345"}}) {
            Vereinssatz v = meet.vereineDatei().read(club);
            v.Kennzahl.set(QString::fromLatin1(code));
            meet.vereineDatei().write(club, v);
        }
        vorlage = b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
        });
        einzel = b.addEvent({.alpha = QStringLiteral("1"), .name = QStringLiteral(" 100 m Freistil"), .bahnen = 4});
        staffel = b.addEvent({.alpha = QStringLiteral("2"), .name = QStringLiteral(" 4x50 m Freistil"), .bahnen = 4,
                              .staffelteilnehmer = 4});
        // The final of the individual event, from its heats.
        finale = b.addEvent({.alpha = QStringLiteral("3"), .name = QStringLiteral(" 100 m Freistil"), .bahnen = 4,
                             .vorlaufVonWk = einzel});
        // A winners' title for the individual event's category.
        meet.siegerDatei().replaceAll({Siegertitelsatz{}, Siegertitelsatz{}});
        Siegertitelsatz titel{};
        titel.set(QStringLiteral("Bezirksmeisterin"));
        meet.siegerDatei().write(1, titel);
        b.setCategory(einzel, 1, vorlage, [](WkWertung& w) { w.SiegertitelNr = 1; });
        for (int wk : {staffel, finale}) b.setCategory(wk, 1, vorlage);
        const char* namen[] = {"Adler", "Berg", "Christ", "Dorn", "Eule", "Fink", "Grau", "Hahn"};
        for (int i = 0; i < 8; ++i) {
            const int p = b.addSwimmer(i % 2 ? sued : nord, QString::fromLatin1(namen[i]), QStringLiteral("Eva"),
                                       QString::number(2008 + i % 3), 'W');
            Namensatz n = meet.namenDatei().read(p);
            n.WkPass.set(QString::number(100001 + i));
            meet.namenDatei().write(p, n);
            personen.push_back(p);
        }
        for (int i = 0; i < 6; ++i) {
            const int e = b.addEntry(einzel, personen[size_t(i)], QStringLiteral(" 1:0%1,00").arg(i));
            meldungen.push_back(e);
            b.setLane(einzel, 1 + i / 3, 1 + i % 3, e);
            b.setPlacing(einzel, e, 1, 'A', QStringLiteral(" 1:0%1,50").arg(i), i + 1, 0);
        }
        b.setLane(einzel, 2, 4, 0);
        std::vector<IndexSatz> protokoll(1);
        for (int e : meldungen) protokoll.push_back(IndexSatz(uint16_t(e)));
        meet.eventFile<IndexSatz>(wkdateien::Protokol, einzel).replaceAll(protokoll);
        meet.eventFile<IndexSatz>(wkdateien::TestProt, einzel).replaceAll(protokoll);
        meet.eventFile<IndexSatz>(wkdateien::Meldlist, einzel).replaceAll(protokoll);
        // A disqualification with its remark.
        const auto texte = meet.eventFile<Meldetextsatz>(wkdateien::Meldtext, einzel);
        if (!texte.exists() || texte.count() == 0) texte.replaceAll({Meldetextsatz{}});
        Meldetextsatz t{};
        t.Zeile[0].set(QStringLiteral("Wende nicht regelgerecht"));
        const qint64 text = texte.append(t);
        b.changeEntry(einzel, meldungen.back(), [&](Meldesatz& m) {
            m.Status = 'D';
            m.TextAngaben = uint16_t(text);
            m.Wertung[0].Platz = 0;
        });
        // The relay: a team of each club, four legs each.
        for (int s = 0; s < 2; ++s) {
            const int team = b.addSwimmer(s ? sued : nord, QStringLiteral("1. Mannschaft"), QString(), QString(), 'S');
            const int e = b.addEntry(staffel, team, QStringLiteral(" 2:0%1,00").arg(s));
            teams.push_back(e);
            for (int leg = 1; leg <= 4; ++leg) b.relayMember(staffel, e, leg, personen[size_t(s + 2 * (leg - 1))]);
            b.setLane(staffel, 1, 1 + s, e);
        }
        b.setLane(staffel, 1, 4, 0);
        // A swim-off of the individual event.
        std::vector<Meldesatz> n(2, meet.eventFile<Meldesatz>(wkdateien::Meldung, einzel).read(0));
        n[1].Name = uint16_t(personen[6]);
        n[1].Status = 'A';
        n[1].Endzeit.set(QStringLiteral(" 1:00,50"));
        n[1].Nachschwimmer = true;
        Meldetextsatz nt{};
        nt.Zeile[0].set(QStringLiteral("Stechen um Platz 1"));
        n[1].TextAngaben = uint16_t(texte.append(nt));
        meet.eventFile<Meldesatz>(wkdateien::MeldungN, einzel).replaceAll(n);
        // An official of the southern club.
        Kampfrichtersatz k = meet.kariDatei().exists() && meet.kariDatei().count() > 0 ? meet.kariDatei().read(0) : Kampfrichtersatz{};
        if (!meet.kariDatei().exists() || meet.kariDatei().count() == 0) meet.kariDatei().replaceAll({k});
        k.Name.setPadded(QStringLiteral("Richter, Rita"));
        k.Verein = int16_t(sued);
        meet.kariDatei().append(k);
        // The first swimmer's coach.
        Trainersatz trainer{};
        trainer.set(QStringLiteral("Trainer, Tom"));
        meet.trainerDatei().replaceAll({Trainersatz{}, trainer});
        std::vector<Namen2Satz> zusatz(5000);
        zusatz[size_t(personen[0])].TrainerNr = 1;
        meet.namen2Datei().replaceAll(zusatz);
        // At most one individual start in section 1: the first swimmer has two (and a swim-off).
        std::vector<meet::StartLimitSatz> limits(meet::kStartLimitSaetze, meet::standardStartLimit());
        limits[1].MaxEinzel = 1;
        RecordFile<meet::StartLimitSatz>(meet.path(meet::kStartLimitsDat)).replaceAll(limits);
        b.reopen();
    }

    QString pfad(const QString& name) const { return resolvePath(b.meetFolder() + name); }

    // Every file of the meet folder, byte for byte (its TEMP folder aside: locks and
    // work files).
    std::map<QString, QByteArray> stand() const {
        std::map<QString, QByteArray> st;
        const QString ordner = b.meetFolder();
        QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QString rel = p.mid(ordner.size());
            if (rel.startsWith(QStringLiteral("Temp/"), Qt::CaseInsensitive)) continue;
            QFile f(p);
            if (f.open(QIODevice::ReadOnly)) st[rel] = f.readAll();
        }
        return st;
    }

    // The opening after a choice, as the meet list starts it, with the checks the main
    // program runs (every automatic check switched on). A file error that ends it is
    // kept: it changes no byte either.
    QString dateifehler;
    void oeffne() {
        Hauptfensterwerte fenster;
        OeffnenHooks hooks;
        const QString ordner = b.ctx().veranFolder() + "MEET/";
        hooks.zeigeAuswahl = [ordner](Meet& m, bool) {
            m.setFolder(ordner);
            return MeetAuswahl{true, QString()};
        };
        hooks.pruefung = PruefungenDerOeffnung([] { return Pruefzustand{}; });
        meet.close();
        dateifehler.clear();
        try {
            OpenMeet(meet, fenster, hooks, false);
        } catch (const MeetIoError& e) {
            dateifehler = e.meldung();
        }
        meet.setFolder(ordner);
    }
};

// Every question answered "Nein"; other messages get their preset answer.
struct AllesNein : ScriptedMessages {
    int zeige(const Meldung& m) override {
        const int antwort = ScriptedMessages::zeige(m);
        return std::find(m.kinds.begin(), m.kinds.end(), int(skNein)) == m.kinds.end() ? antwort : mrNein;
    }
};

// ------------------------------------------------------------------ the damages

enum class Form { Abgeschnitten, BytesFF, Nullbytes, Dahinter, Routine };

struct Fall {
    QString name;
    Form form;
    const Satzdatei* datei = nullptr;  // the damaged file (all but Dahinter)
    const Verweis* verweis = nullptr;  // Dahinter: the link whose target is cut short
    // Routine: damage that looks like what the opening's routine clean-ups tidy (whole
    // records lost, a file gone); returns the file the opening must name.
    std::function<QString(Neinmeet&)> routine = {};
};

QString formName(Form f) {
    switch (f) {
    case Form::Abgeschnitten: return QStringLiteral("abgeschnitten");
    case Form::BytesFF: return QStringLiteral("BytesFF");
    case Form::Nullbytes: return QStringLiteral("Nullbytes");
    case Form::Dahinter: return QStringLiteral("dahinter");
    case Form::Routine: return QStringLiteral("wie_Routine");
    }
    return {};
}

QByteArray lies(const QString& pfad);
void schreibe(const QString& pfad, const QByteArray& bytes);

// Every shape of damage the table says a file can take: cut inside a record, a record of
// bytes FF (where FF is no value), a record of zeros (where zeros are damage), and for
// every link a record naming one beyond its target file.
const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = [] {
        std::vector<Fall> f;
        for (const Satzdatei& d : meetSatzdateien()) {
            if (d.satzlaenge > 1) f.push_back({d.name, Form::Abgeschnitten, &d});
            if (d.ffIstSchaden) f.push_back({d.name, Form::BytesFF, &d});
            if (d.nullAb >= 0) f.push_back({d.name, Form::Nullbytes, &d});
        }
        for (const Verweis& v : meetVerweise()) f.push_back({v.von + u'.' + v.feld, Form::Dahinter, nullptr, &v});
        // Whole records or whole files lost: nothing the record layout shows.
        const auto kuerze = [](Neinmeet& s, const QString& name, qint64 saetze, qint64 laenge) {
            const QString pfad = s.pfad(name);
            schreibe(pfad, lies(pfad).left(int(saetze * laenge)));
            return QFileInfo(pfad).fileName();
        };
        const auto routine = [&f](const char* name, std::function<QString(Neinmeet&)> an) {
            f.push_back({QString::fromLatin1(name), Form::Routine, nullptr, nullptr, std::move(an)});
        };
        routine("MeldungN_geleert", [kuerze](Neinmeet& s) {
            return kuerze(s, Meet::eventFileName(wkdateien::MeldungN, s.einzel), 0, 1);
        });
        routine("MeldungN_bis_auf_Satz_0", [kuerze](Neinmeet& s) {
            return kuerze(s, Meet::eventFileName(wkdateien::MeldungN, s.einzel), 1, sizeof(Meldesatz));
        });
        routine("Namen2_ohne_letzte_Saetze", [kuerze](Neinmeet& s) { return kuerze(s, dateien::Namen2Dat, 4000, sizeof(Namen2Satz)); });
        routine("Trainer_fehlt", [](Neinmeet& s) {
            QFile::remove(s.pfad(dateien::TrainerDat));
            return QStringLiteral("Trainer.dat");
        });
        // The last event lost with the end of WkTitel.Dat: its files stay beyond it.
        routine("WkTitel_ohne_letzten_Wettkampf", [kuerze](Neinmeet& s) {
            kuerze(s, dateien::WkTitelDat, s.finale, sizeof(WkTitelSatz));
            return QFileInfo(s.pfad(Meet::eventFileName(wkdateien::Meldung, s.finale))).fileName();
        });
        return f;
    }();
    return f;
}

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The file of kind `d` that holds the most records (per event: of the two events). A
// numbered kind ("Kari." the panels by section) is its file 001, made by the damage
// where the meet lacks it: the kind word alone names no file of the meet.
QString dateiDerArt(const Neinmeet& s, const Satzdatei& d) {
    if (d.nummeriert) return Meet::eventFileName(d.name, 1);
    if (!d.proWettkampf) return d.name;
    QString beste = Meet::eventFileName(d.name, s.einzel);
    for (const int wk : {s.einzel, s.staffel})
        if (lies(s.pfad(Meet::eventFileName(d.name, wk))).size() > lies(s.pfad(beste)).size()) beste = Meet::eventFileName(d.name, wk);
    return beste;
}

// Damages the meet as `fall` says; the file the damage report must name, or an empty
// text when the meet offers nothing to damage so (a link no record uses).
QString beschaedige(Neinmeet& s, const Fall& fall) {
    if (fall.form == Form::Routine) return fall.routine(s);
    if (fall.form != Form::Dahinter) {
        const Satzdatei& d = *fall.datei;
        const QString name = dateiDerArt(s, d);
        const QString pfad = s.pfad(name);
        QByteArray bytes = lies(pfad);
        const qint64 l = d.satzlaenge, n = bytes.size() / l;
        if (fall.form == Form::Abgeschnitten) {
            // The last byte of its last record lost, or half a record where it had none.
            if (bytes.isEmpty()) bytes = QByteArray(int(l / 2), 'x');
            else bytes.chop(1);
        } else {
            const char b = fall.form == Form::BytesFF ? '\xFF' : '\0';
            // The first record other records name (record 1), else record 0 or the one
            // from which zeros are damage.
            qint64 k = fall.form == Form::BytesFF ? (n >= 2 ? 1 : n) : (n >= 2 ? std::max<qint64>(d.nullAb, 1) : d.nullAb);
            bytes = bytes.left(int(n * l));
            while (bytes.size() < (k + 1) * l) bytes.append(QByteArray(int(l), b));
            bytes.replace(int(k * l), int(l), QByteArray(int(l), b));
        }
        schreibe(pfad, bytes);
        return QFileInfo(pfad).fileName();
    }
    // A link: its target file cut short before the highest number its records name.
    const Verweis& v = *fall.verweis;
    const Satzdatei& von = *meetSatzdatei(v.von);
    const Satzdatei& nach = *meetSatzdatei(v.nach);
    std::vector<int> wks{0};
    if (von.proWettkampf) wks = {s.einzel, s.staffel};
    qint64 hoechste = 0;
    int wkDerHoechsten = 0;
    for (const int wk : wks) {
        const QByteArray alle = lies(s.pfad(von.proWettkampf ? Meet::eventFileName(v.von, wk) : v.von));
        std::vector<qint64> nummern;
        for (qint64 r = 1; (r + 1) * von.satzlaenge <= alle.size(); ++r) {
            nummern.clear();
            v.nummern(alle.constData() + r * von.satzlaenge, nummern);
            for (const qint64 nr : nummern)
                if (nr > hoechste) {
                    hoechste = nr;
                    wkDerHoechsten = wk;
                }
        }
    }
    const QString ziel = s.pfad(nach.proWettkampf ? Meet::eventFileName(v.nach, wkDerHoechsten) : v.nach);
    const QByteArray bytes = lies(ziel);
    if (hoechste < 1 || bytes.size() / nach.satzlaenge <= hoechste) return {};
    schreibe(ziel, bytes.left(int(hoechste * nach.satzlaenge)));
    return QFileInfo(ziel).fileName();
}

class JederSchaden : public ::testing::TestWithParam<int> {};

// The meet (opened once before, so the routine repairs have nothing left to do) damaged
// one way: opened with every question answered "Nein", it keeps every byte; the damage
// report names the damaged file first; no later message shows a damaged record as data
// ("ÿ"); and the next opening names the same damage again.
TEST_P(JederSchaden, NeinAendertKeinByteUndDerSchadenBleibtGenannt) {
    const Fall& fall = faelle().at(size_t(GetParam()));
    SCOPED_TRACE((fall.name + u' ' + formName(fall.form)).toStdString());
    if (GetParam() == 0) std::printf("%zu Schäden aus der Tabelle der Satzdateien\n", faelle().size());
    Neinmeet s;
    {
        ScriptedMessages erstesMal;
        s.oeffne();
        ASSERT_TRUE(s.dateifehler.isEmpty()) << s.dateifehler.toStdString();
    }
    const QString genannt = beschaedige(s, fall);
    if (genannt.isEmpty()) GTEST_SKIP() << "kein Satz nennt einen Satz von " << fall.verweis->nach.toStdString();
    const auto vorher = s.stand();

    QString bericht;
    {
        AllesNein msgs;
        s.oeffne();
        const auto nachher = s.stand();
        for (const auto& [datei, inhalt] : vorher)
            EXPECT_TRUE(nachher.count(datei) && nachher.at(datei) == inhalt) << "verändert: " << datei.toStdString();
        for (const auto& [datei, inhalt] : nachher) EXPECT_TRUE(vorher.count(datei)) << "neu: " << datei.toStdString();
        ASSERT_FALSE(msgs.shown.empty());
        bericht = msgs.shown.front().text;
        // Damage the record layout shows is named first, by the damage report; what
        // looks routine by the question before the clean-up.
        if (fall.form == Form::Routine) EXPECT_TRUE(msgs.anyContains(genannt)) << bericht.toStdString();
        else EXPECT_TRUE(bericht.contains(genannt, Qt::CaseInsensitive)) << bericht.toStdString();
        for (size_t i = 1; i < msgs.shown.size(); ++i)
            EXPECT_FALSE(msgs.shown[i].text.contains(QChar(0xFF))) << "Schaden als Daten gezeigt:\n" << msgs.shown[i].text.toStdString();
    }
    AllesNein nochmal;
    s.oeffne();
    ASSERT_FALSE(nochmal.shown.empty());
    EXPECT_EQ(nochmal.shown.front().text, bericht) << "beim nächsten Öffnen nicht mehr genannt";
}

INSTANTIATE_TEST_SUITE_P(NeinBeimOeffnen, JederSchaden, ::testing::Range(0, int(faelle().size())),
                         [](const ::testing::TestParamInfo<int>& i) {
                             const Fall& f = faelle().at(size_t(i.param));
                             QString n = QString::number(i.param).rightJustified(2, u'0') + u'_' + f.name + u'_' + formName(f.form);
                             for (QChar& c : n)
                                 if (!(c.isLetterOrNumber() && c.unicode() < 128)) c = u'_';
                             return n.toStdString();
                         });

// The case of the club record of bytes FF, with every answer "Nein": the club ID check
// wrote its record number and the code "0000" into it, the next opening named nothing,
// and the entry counts printed the club as "ÿÿÿ…" with a fee of -1.7e38. Now the record
// stays as it lies, the next opening names it, and the counts end with the file's error.
TEST(NeinBeimOeffnen, EinVereinAusBytesFFBleibtUndWirdGenannt) {
    Neinmeet s;
    {
        ScriptedMessages erstesMal;
        s.oeffne();
    }
    const QByteArray ff(int(sizeof(Vereinssatz)), '\xFF');
    {
        QByteArray vereine = lies(s.pfad(dateien::VereineDat));
        vereine.replace(s.sued * int(sizeof(Vereinssatz)), ff.size(), ff);
        schreibe(s.pfad(dateien::VereineDat), vereine);
    }
    for (int mal = 0; mal < 2; ++mal) {
        AllesNein msgs;
        s.oeffne();
        ASSERT_FALSE(msgs.shown.empty());
        EXPECT_TRUE(msgs.shown.front().text.contains(QStringLiteral("Vereine.Dat: Satz %1 besteht nur aus Bytes FF").arg(s.sued)))
            << msgs.shown.front().text.toStdString();
        EXPECT_EQ(lies(s.pfad(dateien::VereineDat)).mid(s.sued * int(sizeof(Vereinssatz)), ff.size()), ff);
    }
    ScriptedMessages msgs;
    QTemporaryDir ziel;
    MeldezahlAusgabe a;
    a.daten.von = 1;
    a.daten.bis = 2;
    a.CheckMeldegeld = true;
    a.allgemein = true;
    QString fehler;
    try {
        ExportZahlDerMeldungenTXT(s.meet, a, ziel.filePath(QStringLiteral("z.txt")));
    } catch (const MeetIoError& e) {
        fehler = e.meldung();
    }
    EXPECT_TRUE(fehler.contains(QStringLiteral("Vereine.Dat"))) << fehler.toStdString();
    EXPECT_FALSE(QFile::exists(ziel.filePath(QStringLiteral("z.txt"))) && lies(ziel.filePath(QStringLiteral("z.txt"))).contains('\xFF'));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
}

} // namespace
} // namespace wellar::neinbeimoeffnen
