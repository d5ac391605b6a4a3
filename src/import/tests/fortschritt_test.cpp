#include "import/dsvdatei.h"
#include "import/importlauf.h"
#include "import/lenexdatei.h"
#include "import/tmeldungenimportieren.h"

#include "echtefragen.h"
#include "fortschrittsanzeige.h"
#include "meetbuilder.h"
#include "scaling.h"
#include "scriptedmessages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <tuple>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

// Takes every club as the meet's club and writes down the progress of the run; on
// request it asks to stop once `stoppBei` records are done.
class Mitschrift : public ImportFrager {
public:
    int vereinNr = 1;
    int stoppBei = -1;
    int vereinsfragen = 0;
    int enden = 0;
    QList<std::tuple<int, int, bool>> schritte;

    VereinsAntwort verein(const ImportVerein&) override {
        ++vereinsfragen;
        return {vereinNr, false};
    }
    bool titelAbweichungUebernehmen(const TitelAbweichung&) override { return true; }
    bool handicapZuordnung(Meet&) override { return false; }
    bool fortschritt(int schritt, int gesamt, bool abbrechbar) override {
        schritte << std::make_tuple(schritt, gesamt, abbrechbar);
        return !(abbrechbar && stoppBei >= 0 && schritt >= stoppBei);
    }
    void fortschrittEnde() override { ++enden; }
};

QByteArray lenexMitAthleten(int n, int mitNamenzusatz = -1) {
    QByteArray x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LENEX version=\"3.0\"><MEETS>"
                   "<MEET city=\"Teststadt\" name=\"Pokal\" course=\"SCM\" nation=\"GER\"><SESSIONS>"
                   "<SESSION date=\"2024-05-12\" number=\"1\"><EVENTS>"
                   "<EVENT number=\"1\" gender=\"F\" eventid=\"4001\"><SWIMSTYLE stroke=\"FREE\" distance=\"100\" relaycount=\"1\"/></EVENT>"
                   "</EVENTS></SESSION></SESSIONS><CLUBS>"
                   "<CLUB name=\"SV Möwe\" code=\"4711\" nation=\"GER\" region=\"17\"><ATHLETES>\n";
    for (int i = 1; i <= n; ++i)
        x += QStringLiteral("<ATHLETE athleteid=\"%1\" lastname=\"Name%1\" firstname=\"Vor%1\" birthdate=\"2011-03-04\" gender=\"F\"%2>"
                            "<ENTRIES><ENTRY eventid=\"4001\" entrytime=\"00:01:05.30\"/></ENTRIES></ATHLETE>\n")
                 .arg(i)
                 .arg(i == mitNamenzusatz ? QStringLiteral(" nameprefix=\"von\"") : QString())
                 .toUtf8();
    return x + "</ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>\n";
}

QByteArray dsv7Meldeliste(int n) {
    QByteArray x = "FORMAT:Vereinsmeldeliste;7;\nERZEUGER:Test;1.0;test@example.org;\n"
                   "VERANSTALTUNG:Pokal;Teststadt;25;AUTOMATISCH;\nABSCHNITT:1;12.05.2024;09:00;;\n"
                   "WETTKAMPF:1;E;1;;100;F;GL;W;;;\nVEREIN:SV Möwe;1234;09;GER;\n"
                   "ANSPRECHPARTNER:Kranich, Karla;Hafenweg 1;12345;Teststadt;GER;0123 456;;karla@example.org;\n";
    for (int i = 1; i <= n; ++i) x += QStringLiteral("PNMELDUNG:Name%1, Vor;;%1;W;2010;;;GER;;;\n").arg(i).toUtf8();
    for (int i = 1; i <= n; ++i) x += QStringLiteral("STARTPN:%1;1;00:01:05,34;\n").arg(i).toUtf8();
    return x + "DATEIENDE\n";
}

// The steps of a run go up, stay within their total and reach it; the run may be
// stopped at each of them or at none.
void pruefeSteigend(const Mitschrift& f, bool abbrechbar, const char* fall) {
    ASSERT_GE(f.schritte.size(), 10) << fall;
    int vorher = 0;
    QSet<int> werte;
    for (qsizetype i = 0; i < f.schritte.size(); ++i) {
        const auto& [s, g, a] = f.schritte[i];
        EXPECT_GE(s, vorher) << fall;
        EXPECT_LE(s, g) << fall;
        // The closing step only shows the end.
        if (i + 1 < f.schritte.size()) { EXPECT_EQ(a, abbrechbar) << fall; }
        vorher = s;
        werte << s;
    }
    EXPECT_EQ(std::get<0>(f.schritte.last()), std::get<1>(f.schritte.last())) << fall;
    EXPECT_GE(werte.size(), 10) << fall;
    EXPECT_GE(f.enden, 1) << fall;
}

struct Meet1 {
    MeetBuilder b;
    Mitschrift f;
    Meet1() {
        f.vereinNr = b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
        b.addEvent({.alpha = "1", .name = " 100 m Freistil", .geschlecht = 'W'});
    }
    QString schreibe(const QString& name, const QByteArray& inhalt) {
        const QString pfad = b.meetFolder() + QStringLiteral("Import/") + name;
        QDir().mkpath(b.meetFolder() + QStringLiteral("Import"));
        QFile d(pfad);
        d.open(QIODevice::WriteOnly);
        d.write(inhalt);
        return pfad;
    }
    qint64 meldungen() {
        b.meet().AssignEventFiles(1);
        return b.meet().meldungDatei().count() - 1;
    }
};

// An event result list of many clubs, as far as the club steps read it.
DsvDatei ergebnislisteMitVereinen(int n) {
    DsvDatei d;
    d.zeilen = {QStringLiteral("FORMAT:Wettkampfergebnisliste;7;"), QStringLiteral("ABSCHNITT:1;12.05.2024;09:00;;"),
                QStringLiteral("WETTKAMPF:1;E;1;;100;F;GL;W;;;")};
    for (int i = 1; i <= n; ++i) d.zeilen << QStringLiteral("VEREIN:Verein %1;%1;09;GER;").arg(i);
    d.zeilen << QStringLiteral("DATEIENDE");
    return d;
}

} // namespace

TEST(ImportFortschritt, LongRunsReportRisingProgressUpToTheirTotal) {
    {
        ScriptedMessages msgs;
        Meet1 m;
        const QString datei = m.schreibe(QStringLiteral("gross.lef"), lenexMitAthleten(300));
        const LenexDokument dok = liesLenexDatei(datei);
        const ImportErgebnis e = fuehreImportAus(m.b.meet(), m.f, {'M', datei, QStringLiteral("SV Möwe"), false, &dok});
        EXPECT_FALSE(e.abgebrochen);
        EXPECT_EQ(m.meldungen(), 300);
        pruefeSteigend(m.f, true, "LENEX");
        EXPECT_EQ(std::get<1>(m.f.schritte.last()), 300);
    }
    {
        ScriptedMessages msgs;
        Meet1 m;
        const QString datei = m.schreibe(QStringLiteral("gross.dsv7"), dsv7Meldeliste(300));
        const auto d = ladeDsvDatei(datei, 'M', m.f);
        ASSERT_TRUE(d.has_value());
        ImportAuftrag a{'M', datei, QStringLiteral("SV Möwe"), false};
        a.dsv = &*d;
        const ImportErgebnis e = fuehreImportAus(m.b.meet(), m.f, a);
        EXPECT_FALSE(e.abgebrochen);
        EXPECT_EQ(m.meldungen(), 300);
        // An entry list is one club's: it runs to its end.
        pruefeSteigend(m.f, false, "DSV 7 Meldeliste");
    }
    {
        ScriptedMessages msgs;
        Meet1 m;
        const DsvDatei d = ergebnislisteMitVereinen(30);
        ImportAuftrag a{'E', QStringLiteral("liste.dsv7"), QString(), false};
        a.dsv = &d;
        fuehreImportAus(m.b.meet(), m.f, a);
        EXPECT_EQ(m.f.vereinsfragen, 30);
        pruefeSteigend(m.f, true, "DSV 7 Ergebnisliste");
    }
}

// Stopped by the user: whole persons (clubs) stay stored, the file stays where it
// was, and the note says how far the run got.
TEST(ImportFortschritt, AStoppedRunKeepsWholeRecordsAndSaysHowFarItGot) {
    {
        ScriptedMessages msgs;
        Meet1 m;
        m.f.stoppBei = 50;
        const QString datei = m.schreibe(QStringLiteral("gross.lef"), lenexMitAthleten(300));
        const LenexDokument dok = liesLenexDatei(datei);
        const ImportErgebnis e = fuehreImportAus(m.b.meet(), m.f, {'M', datei, QStringLiteral("SV Möwe"), true, &dok});
        EXPECT_TRUE(e.abgebrochen);
        EXPECT_EQ(m.meldungen(), 50);
        EXPECT_TRUE(QFile::exists(datei));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("Die Meldungen wurden eingearbeitet.")));
        EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Importieren der Meldungen wurde abgebrochen !\n\n"
                                                         "Bis dahin wurden 50 von 300 Aktiven und Staffeln der Datei verarbeitet;\n"
                                                         "ihre Meldungen bleiben gespeichert.\nDie Datei bleibt in ihrem Ordner."));
    }
    {
        ScriptedMessages msgs;
        Meet1 m;
        m.f.stoppBei = 3;
        const DsvDatei d = ergebnislisteMitVereinen(12);
        ImportAuftrag a{'E', QStringLiteral("liste.dsv7"), QString(), false};
        a.dsv = &d;
        EXPECT_TRUE(fuehreImportAus(m.b.meet(), m.f, a).abgebrochen);
        EXPECT_EQ(m.f.vereinsfragen, 3);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Importieren der Ergebnisse wurde abgebrochen !\n\n"
                                                    "Bis dahin wurden 3 von 12 Vereinen der Datei verarbeitet;\n"
                                                    "ihre Ergebnisse bleiben gespeichert.")));
    }
}

// The import dialog's own progress dialog: a question of the run (a name prefix of
// an athlete) comes while it is up, window-modal over the import dialog, and must
// take keys; "Abbruch" of the progress dialog stops the run.
TEST(ImportFortschritt, QuestionDuringAnImportIsAnswerableUnderItsProgressDialog) {
    QWidget haupt;
    haupt.show();
    ui::setHauptfenster(&haupt);
    struct Zurueck {
        ~Zurueck() {
            ui::setHauptfenster(nullptr);
            ui::Fortschrittsanzeige::verzoegerung() = 500;
        }
    } zurueck;
    ui::Fortschrittsanzeige::verzoegerung() = 0;  // up from the first step

    // Notes whether the progress dialog was up when the question came.
    class Fragen : public test::EchteFragen {
    public:
        int unterFortschritt = 0;
        int zeige(const Meldung& m) override {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible() && m.text.contains(QStringLiteral("Namenzusatz")))
                    ++unterFortschritt;
            return EchteFragen::zeige(m);
        }
    } fragen;

    MeetBuilder b;
    b.addClub(QStringLiteral("SV Möwe"), QStringLiteral("Moewe"));
    b.addEvent({.alpha = "1", .name = " 100 m Freistil", .geschlecht = 'W'});
    const QString datei = b.meetFolder() + QStringLiteral("Import/gross.lef");
    QDir().mkpath(b.meetFolder() + QStringLiteral("Import"));
    {
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(lenexMitAthleten(40, 20));
    }
    // The club of the file is the meet's club.
    class Dialog : public TMeldungenImportieren {
    public:
        using TMeldungenImportieren::TMeldungenImportieren;
        VereinsAntwort verein(const ImportVerein&) override { return {1, false}; }
    } dlg(b.meet(), &haupt);
    dlg.Variante = 'E';
    dlg.Scalieren();
    dlg.show();
    ASSERT_TRUE(dlg.waehleDatei(datei));
    dlg.SchalterOK->click();
    EXPECT_EQ(fragen.blockiert, 0) << fragen.texte.join(u'|').toStdString();
    EXPECT_EQ(fragen.unterFortschritt, 1) << fragen.texte.join(u'|').toStdString();
    // The answer ("Ja", a title) reached the run.
    bool mitZusatz = false;
    const auto namen = b.meet().namenDatei().readAll();
    for (size_t i = 1; i < namen.size(); ++i) mitZusatz = mitZusatz || namen[i].Namenzusatz.text() == u"von";
    EXPECT_TRUE(mitZusatz);
    // No progress dialog outlives the run.
    EXPECT_EQ(dlg.fortschrittsanzeige(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<QProgressDialog*>(w) && w->isVisible());
}
