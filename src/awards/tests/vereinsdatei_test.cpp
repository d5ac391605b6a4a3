#include "awards/mischdaten.h"
#include "awards/urkundendruck.h"
#include "awards/urkundenexport.h"
#include "awards/urkundenformate.h"

#include "meet.h"
#include "online/mailanhaenge.h"
#include "print/druckauftrag.h"
#include "rankings/medaillendateien.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

struct VorschlagAnnehmen : PdfDateiFrage {
    QString frage(const QString& vorschlag) override { return vorschlag; }
};

QString lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// A club whose name holds umlauts, blanks, a hyphen and dots: its certificates are
// printed into PDF files as the certificate printout names them; the medal table's
// link, the mail attachment and the certificate data's club file name all lead to
// that very file.
TEST(Vereinsdatei, CertificatesArePrintedUnderTheNameTheLinksAndAttachmentsUse) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Erding"), QStringLiteral("ERDI"));
    b.setClubDetails(club, QStringLiteral("DSV"), QStringLiteral(" Schwimmverein Höhenkirchen-Süd e.V. "));
    {
        const auto f = b.meet().vereineDatei();
        Vereinssatz v = f.read(club);
        v.SGSchluessel.set(QStringLiteral("SG-1"));
        f.write(club, v);
    }
    const int k = b.addTemplate([](Wertungskonservensatz& w) {
        w.alt.set(QStringLiteral("u.ä."));
        w.jung.set(QStringLiteral("u.j."));
        w.Serientitel = true;
    });
    const int wk = b.addEvent({.alpha = QStringLiteral("1"), .name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'});
    b.changeEvent(wk, [](WkTitelSatz& w) {
        for (auto& c : w.Wertung) c.KonservenNr = int16_t(-1);
    });
    b.setCategory(wk, 1, k);
    const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int e = b.addEntry(wk, anna);
    b.setPlacing(wk, e, 1, ' ', QStringLiteral(" 1:05,30"), 1, 0);
    b.meet().eventFile<IndexSatz>(wkdateien::Protokol, wk).replaceAll({IndexSatz(uint16_t(0)), IndexSatz(uint16_t(e))});

    // The certificate data of the event.
    const QString datei = b.meetFolder() + QStringLiteral("urk.txt");
    UrkundenExportOptionen o;
    o.wettkaempfe = {wk};
    o.alleMoeglichenWertungen = true;
    o.vereine = {club};
    o.frageAltersklassen = [](int, bool& a, bool&, bool&) { a = true; };
    ASSERT_TRUE(ExportUrkundenWk(b.meet(), datei, o));
    QString fehler;
    std::optional<Mischdaten> d = leseMischdaten(datei, false, &fehler);
    ASSERT_TRUE(d) << fehler.toStdString();
    ASSERT_EQ(d->anzahl(), 1);
    const QString vereinsdatei = d->wert(0, QStringLiteral("Vereinsdateiname"));
    EXPECT_EQ(vereinsdatei, QStringLiteral("Schwimmverein_Hoehenkirchen_Sued_e_V_SG_1"));

    // One certificate document per club, printed into a PDF file in Export.
    QDir().mkpath(b.meetFolder() + QStringLiteral("Export"));
    QPrinter& drucker = aktuellerDrucker();
    const QPrinter::OutputFormat altesFormat = drucker.outputFormat();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    VorschlagAnnehmen annehmen;
    {
        Druckauftraege a(b.meet());
        a.kit().nachrichten = [] {};
        a.pdfFrage = &annehmen;
        UrkundenDruck job;
        job.daten = &*d;
        job.vorlage = geloeschteUrkunde();
        job.vorlage.Angaben[0].Text = QStringLiteral("<<Name>>");
        job.einzelnerVerein = true;
        job.alleVereine = true;
        EXPECT_EQ(druckeUrkunden(a, job), 1);
    }
    drucker.setOutputFormat(altesFormat);
    const QStringList pdfs = QDir(b.meetFolder() + QStringLiteral("Export")).entryList({QStringLiteral("Urk_*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs, QStringList{QStringLiteral("Urk_") + vereinsdatei + QStringLiteral(".pdf")});
    const QString pdf = b.meetFolder() + QStringLiteral("Export/") + pdfs.first();

    // The medal table's certificate link, with and without the SG key shown.
    for (const bool sg : {false, true}) {
        MedaillenAusgabe m;
        m.meet = &b.meet();
        m.optionen.wkWahl = {false, true};
        m.optionen.sgSchluessel = sg;
        m.wertungsListe = {QStringLiteral(" alle Jahrgänge\t( Gruppe )")};
        m.wertungsListeUebersetzt = m.wertungsListe;
        m.optionen.wertungen = {m.wertungsListe[0]};
        m.ueberschrift1 = QStringLiteral("Medaillenspiegel");
        m.ueberschrift2 = QStringLiteral(" ");
        m.urkunden = true;
        const QString html = b.meetFolder() + QStringLiteral("Export/MedSpieg.htm");
        ASSERT_TRUE(ExportMedaillenspiegelHTML(m, html));
        const QRegularExpressionMatch link = QRegularExpression(QStringLiteral("&link=([^\"]*)\"")).match(lies(html));
        ASSERT_TRUE(link.hasMatch()) << sg;
        EXPECT_TRUE(QFile::exists(b.meetFolder() + QStringLiteral("Export/") + link.captured(1)))
            << sg << " " << link.captured(1).toStdString();
    }

    // The club's certificates as the mail attachment finds them.
    const VereinsDateiteilListe teile(b.meet().vereineDatei().readAll());
    const QString anhang = anhangsDateiname(Anhangsart::VUrkundenPDF, AnhangAuswahl{}, teile.teile(club), DsvNamensDaten{});
    EXPECT_TRUE(QFile::exists(b.meetFolder() + QStringLiteral("Export/") + anhang)) << anhang.toStdString();
    EXPECT_TRUE(QFile::remove(pdf));
}

} // namespace
} // namespace wellar::test
