#include "druckauftrag.h"
#include "druckername.h"
#include "tabortdlg.h"
#include "testhilfe.h"
#include "tpapierhinweis.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinter>
#include <QProgressBar>

using namespace wellar;
using namespace wellar::test;

namespace {

struct FakeFortschritt : Druckfortschritt {
    std::function<void()> abbrechen;
    int gezeigt = 0, geschlossen = 0;
    void zeige(const std::function<void()>& a) override {
        abbrechen = a;
        ++gezeigt;
    }
    void setzeBereich(int, int) override {}
    void setzePosition(int) override {}
    void setzeKopien(const QString&) override {}
    void schliesse() override { ++geschlossen; }
};

struct Rahmen {
    MeetBuilder builder;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege{builder.meet()};
    FakeFortschritt fortschritt;
    bool sammeln = false;
    int sammelnBeendet = 0;
    int erzeugt = 0;

    Rahmen() {
        auftraege.kit().nachrichten = [] {};
        auftraege.sammeln = [this] { return sammeln; };
        auftraege.sammelnBeendet = [this] {
            sammeln = false;
            ++sammelnBeendet;
        };
        auftraege.fortschritt = [this]() -> Druckfortschritt* { return &fortschritt; };
        auftraege.flaecheErzeugen = [this](const QString&) {
            ++erzeugt;
            return std::make_unique<Weiterleitung>(flaeche);
        };
    }
    // One printout of `zeilen` lines, numbered on from the last printed page.
    bool drucke(const QString& titel, int zeilen = 1) {
        Druckkit& k = auftraege.kit();
        if (!auftraege.beginneAusdruck(titel, k.LastPrintedPageNumber + 1)) return false;
        for (int i = 0; i < zeilen; ++i) {
            k.PrintText(100, k.CurrentLineY, titel + QStringLiteral(" Zeile %1").arg(i));
            k.CurrentLineY = int16_t(k.CurrentLineY + 45);
            if (auftraege.abgebrochen()) return false;
        }
        return auftraege.beendeAusdruck();
    }
};

} // namespace

TEST(Druckauftrag, OhneSammelnJederAusdruckEinDokument) {
    Rahmen r;
    ScriptedMessages meldungen;
    EXPECT_TRUE(r.drucke(QStringLiteral("Startliste")));
    EXPECT_TRUE(r.drucke(QStringLiteral("Protokoll")));
    EXPECT_EQ(r.flaeche.beendet(), 2);
    EXPECT_EQ(r.erzeugt, 2);
    EXPECT_EQ(r.fortschritt.gezeigt, 2);
    EXPECT_EQ(r.fortschritt.geschlossen, 2);
    EXPECT_EQ(r.flaeche.titel(), QStringLiteral("Protokoll"));
    // The second printout numbers on: its frame shows page 2.
    EXPECT_EQ(r.flaeche.zeile(2, 3125), QStringLiteral("2"));
    EXPECT_TRUE(meldungen.shown.empty());
}

TEST(Druckauftrag, SammelnHaeltEinDokumentOffen) {
    Rahmen r;
    r.sammeln = true;
    for (const char* t : {"Meldeliste", "Startliste", "Protokoll"}) EXPECT_TRUE(r.drucke(QString::fromLatin1(t)));
    EXPECT_EQ(r.erzeugt, 1);
    EXPECT_EQ(r.flaeche.beendet(), 0);  // nothing reached the printer yet
    EXPECT_TRUE(r.auftraege.gesammelterDruckauftrag());
    EXPECT_EQ(r.flaeche.seiten(), 3);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(r.flaeche.zeile(s, 3125), QString::number(s));
    EXPECT_EQ(r.flaeche.zeile(3, 120), QStringLiteral("Protokoll Zeile 0"));

    // A printout that manages its pages itself: the page counter keeps its value.
    Druckkit& k = r.auftraege.kit();
    k.PageNumber = 7;
    ASSERT_TRUE(r.auftraege.BeginPrintJob(true));
    EXPECT_EQ(k.PageNumber, 7);
    ASSERT_TRUE(r.auftraege.EndPrintJob());
    EXPECT_EQ(r.flaeche.seiten(), 4);
    EXPECT_EQ(r.flaeche.zeile(4, 3125), QStringLiteral("7"));
    ASSERT_TRUE(r.auftraege.BeginPrintJob(false));
    EXPECT_EQ(k.PageNumber, 7);
    ASSERT_TRUE(r.auftraege.EndPrintJob());
    EXPECT_EQ(r.flaeche.seiten(), 5);
    EXPECT_TRUE(r.flaeche.texte(5).empty());

    r.auftraege.gesammeltenDruckauftragBeenden();
    EXPECT_EQ(r.flaeche.beendet(), 1);
    EXPECT_FALSE(r.auftraege.gesammelterDruckauftrag());
}

// A printout that fails on the way (a file error) adds nothing to the collection,
// whether it was the first one or a later one; the collection and its mode go on.
TEST(Druckauftrag, FehlerEinesAusdrucksLaesstDieSammlungStehen) {
    for (const bool zuerst : {true, false}) {
        Rahmen r;
        ScriptedMessages meldungen;
        r.sammeln = true;
        if (!zuerst) {
            EXPECT_TRUE(r.drucke(QStringLiteral("Meldeliste")));
        }
        Druckkit& k = r.auftraege.kit();
        const int seite = k.LastPrintedPageNumber + 1;
        ASSERT_TRUE(r.auftraege.beginneAusdruck(QStringLiteral("Wettkampffolge"), seite));
        k.PrintText(100, 120, QStringLiteral("halb gedruckt"));
        // It never ends; the next printout drops it, and so does the one after that.
        ASSERT_TRUE(r.auftraege.beginneAusdruck(QStringLiteral("Wettkampffolge"), seite));
        k.PrintText(100, 120, QStringLiteral("halb gedruckt"));
        EXPECT_TRUE(r.drucke(QStringLiteral("Protokoll")));
        r.auftraege.gesammeltenDruckauftragBeenden();

        EXPECT_EQ(r.sammelnBeendet, 0) << zuerst;
        EXPECT_TRUE(r.sammeln);
        EXPECT_EQ(r.flaeche.verworfen(), 0) << zuerst;
        EXPECT_EQ(r.flaeche.beendet(), 1) << zuerst;
        EXPECT_EQ(r.flaeche.seiten(), zuerst ? 1 : 2);
        for (const auto& e : r.flaeche.elemente()) EXPECT_NE(e.text, QStringLiteral("halb gedruckt"));
        EXPECT_EQ(r.flaeche.zeile(r.flaeche.seiten(), 120), QStringLiteral("Protokoll Zeile 0"));
        if (!zuerst) {
            EXPECT_EQ(r.flaeche.zeile(1, 120), QStringLiteral("Meldeliste Zeile 0"));
        }
    }
}

TEST(Druckauftrag, AbbruchVerwirftAllesGesammelte) {
    Rahmen r;
    ScriptedMessages meldungen;
    r.sammeln = true;
    EXPECT_TRUE(r.drucke(QStringLiteral("Meldeliste")));
    // The user cancels the second printout through the progress dialog.
    Druckkit& k = r.auftraege.kit();
    ASSERT_TRUE(r.auftraege.beginneAusdruck(QStringLiteral("Startliste"), 2));
    ASSERT_TRUE(r.fortschritt.abbrechen);
    EXPECT_FALSE(r.auftraege.abgebrochen());
    r.fortschritt.abbrechen();
    EXPECT_TRUE(k.Druckabbruch);
    EXPECT_TRUE(r.auftraege.abgebrochen());
    EXPECT_FALSE(r.auftraege.beendeAusdruck());

    EXPECT_EQ(r.flaeche.verworfen(), 1);
    EXPECT_EQ(r.flaeche.beendet(), 0);  // no empty document follows
    EXPECT_EQ(r.sammelnBeendet, 1);
    EXPECT_FALSE(r.auftraege.gesammelterDruckauftrag());
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Druckauftrag wurde abgebrochen !"));
    EXPECT_EQ(meldungen.shown[0].art, 'W');
    EXPECT_EQ(meldungen.shown[0].stufe, 2);

    // The next printout starts a document of its own and clears the request.
    EXPECT_TRUE(r.drucke(QStringLiteral("Protokoll")));
    EXPECT_FALSE(k.Druckabbruch);
    EXPECT_EQ(r.flaeche.beendet(), 1);
}

TEST(Druckauftrag, EinAuftragDerNichtBeginntMeldetSich) {
    Rahmen r;
    ScriptedMessages meldungen;
    r.auftraege.flaecheErzeugen = [](const QString&) { return std::unique_ptr<Druckflaeche>(); };
    EXPECT_FALSE(r.drucke(QStringLiteral("Startliste")));
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(meldungen.shown[0].text, Druckauftraege::kAbgebrochen);
    EXPECT_EQ(meldungen.shown[0].stufe, 3);
    EXPECT_EQ(r.fortschritt.gezeigt, 0);
}

TEST(Druckauftrag, PdfDruckerFragtNachDemNamenUndAbbruchHinterlaesstNichts) {
    MeetBuilder b;
    ScriptedMessages meldungen;
    Druckauftraege a(b.meet());
    a.kit().nachrichten = [] {};
    struct Frage : PdfDateiFrage {
        QString antwort, vorschlag;
        QString frage(const QString& v) override {
            vorschlag = v;
            return antwort;
        }
    } frage;
    a.pdfFrage = &frage;
    QPrinter& drucker = aktuellerDrucker();
    const auto altesFormat = drucker.outputFormat();
    drucker.setOutputFormat(QPrinter::PdfFormat);

    // Cancelled in the file dialog: no job.
    EXPECT_FALSE(a.beginneAusdruck(QStringLiteral("Protokoll"), 1));
    EXPECT_TRUE(frage.vorschlag.endsWith(QStringLiteral("Export/Protokoll.pdf")));

    frage.antwort = b.dataFolder() + QStringLiteral("protokoll.pdf");
    ASSERT_TRUE(a.beginneAusdruck(QStringLiteral("Protokoll"), 1));
    a.kit().PrintText(100, 200, QStringLiteral("halb"));
    a.kit().Druckabbruch = true;
    EXPECT_TRUE(a.abgebrochen());
    a.beendeAusdruck();
    EXPECT_FALSE(QFile::exists(frage.antwort));
    EXPECT_TRUE(QDir(b.dataFolder()).entryList({QStringLiteral("*.pdf*")}, QDir::Files).isEmpty());

    ASSERT_TRUE(a.beginneAusdruck(QStringLiteral("Protokoll"), 1));
    EXPECT_TRUE(a.beendeAusdruck());
    EXPECT_TRUE(QFile::exists(frage.antwort));
    drucker.setOutputFormat(altesFormat);
}

TEST(Papierwechsel, ArtenUndUnterdrueckung) {
    MeetBuilder b;
    Druckauftraege a(b.meet());
    EXPECT_FALSE(a.ZeigePapierwechsel(2));  // no prompt installed
    struct Hinweis : Papierhinweis {
        std::vector<int> arten;
        bool antwort = false, unterdruecken = false;
        bool zeige(int art, bool& u) override {
            arten.push_back(art);
            u = unterdruecken;
            return antwort;
        }
    } h;
    a.papierhinweis = &h;
    h.antwort = true;
    EXPECT_TRUE(a.ZeigePapierwechsel(4));
    h.antwort = false;
    h.unterdruecken = true;
    EXPECT_FALSE(a.ZeigePapierwechsel(1));
    h.antwort = true;
    EXPECT_FALSE(a.ZeigePapierwechsel(5));  // suppressed for the rest of the run
    EXPECT_EQ(h.arten, (std::vector<int>{4, 1}));
    EXPECT_TRUE(a.papierwechselUnterdrueckt());
}

TEST(Papierwechsel, DialogOhneBildUndMitFachwechsel) {
    TPapierhinweis d;
    d.Scalieren();
    d.setzeArt(4);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Papierwechsel"));
    EXPECT_EQ(d.Textfeld->toPlainText().split(QLatin1Char('\n')).at(2), QStringLiteral("S t a r t k a r t e n"));
    // The picture is missing in this program folder: the prompt shows without it.
    EXPECT_TRUE(d.Tipp->pixmap().isNull());
    EXPECT_EQ(d.SchalterOK->text(), QStringLiteral("Wechsel\nper Hand"));
    EXPECT_EQ(d.Papierfach->text(), QStringLiteral("Drucker- /\nFach-Wechsel"));
    d.setzeArt(9);  // unknown kind keeps the text
    EXPECT_EQ(d.Textfeld->toPlainText().split(QLatin1Char('\n')).at(2), QStringLiteral("S t a r t k a r t e n"));

    PapierhinweisDialog dialog;
    bool unterdruecken = false;
    bool wechsel = false;
    bedieneModal<TPapierhinweis>(
        [](TPapierhinweis* p) {
            p->CheckUnterdruecken->setChecked(true);
            klicke(p, "Papierfach");
        },
        [&] { wechsel = dialog.zeige(3, unterdruecken); });
    EXPECT_TRUE(wechsel);
    EXPECT_TRUE(unterdruecken);
    bedieneModal<TPapierhinweis>([](TPapierhinweis* p) { klicke(p, "SchalterOK"); },
                                 [&] { wechsel = dialog.zeige(1, unterdruecken); });
    EXPECT_FALSE(wechsel);
    EXPECT_FALSE(unterdruecken);
}

TEST(AbortDlg, AbbruchUndZuruecksetzen) {
    TAbortDlg d;
    d.Scalieren();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Drucken"));
    bool abbruch = false;
    d.zeige([&] { abbruch = true; });
    EXPECT_TRUE(d.isVisible());
    d.setzeBereich(1, 12);
    d.setzePosition(5);
    d.setzeKopien(QStringLiteral("Wettkampf 3"));
    EXPECT_EQ(d.Kopien->text(), QStringLiteral("Wettkampf 3"));
    klicke(&d, "CancelBtn");
    EXPECT_TRUE(abbruch);
    d.schliesse();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Fortschritt->minimum(), 0);
    EXPECT_EQ(d.Fortschritt->maximum(), 100);
    EXPECT_EQ(d.Fortschritt->value(), 0);
}

// Notes such as "wird auf dem Drucker ... ausgegeben" never name an empty printer.
TEST(Druckername, PdfOutputIsNamedPdf) {
    QPrinter& p = wellar::aktuellerDrucker();
    const QPrinter::OutputFormat vorher = p.outputFormat();
    p.setOutputFormat(QPrinter::PdfFormat);
    EXPECT_EQ(wellar::druckernameOderPdf(), QStringLiteral("PDF"));
    p.setOutputFormat(vorher);
    if (p.printerName().isEmpty()) { EXPECT_EQ(wellar::druckernameOderPdf(), QStringLiteral("PDF")); }
}
