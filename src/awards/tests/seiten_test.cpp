#include "awards/tausdruckgrafikseiten.h"
#include "awards/tausdruckleerseiten.h"
#include "awards/tdateiauswahl.h"
#include "awards/tfusstexte.h"
#include "awards/titelseiten.h"
#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include "dialoghelfer.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

// Events on the given dates; the meet placed in "Teststadt".
struct Seitenmeet {
    ScriptedMessages msgs;
    MeetBuilder b;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege a{b.meet()};
    explicit Seitenmeet(const QStringList& daten = {"10.05.2024", "11.05.2024"}) {
        for (const QString& d : daten) b.addEvent({.datum = d});
        a.kit().nachrichten = [] {};
        a.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    }
    Meet& m() { return b.meet(); }
    // Texts drawn on a page at y (page units), left to right.
    QString bei(int seite, int y) { return flaeche.zeile(seite, y); }
    // The page numbers the frame printed, page by page.
    std::vector<int> seitenzahlen() {
        std::vector<int> out;
        for (int s = 1; s <= flaeche.seiten(); ++s)
            for (const auto& e : flaeche.texte(s))
                if (qAbs(e.x - 1200) < 2 && e.y > 3000) {
                    bool ok = false;
                    const int n = e.text.trimmed().toInt(&ok);
                    if (ok) out.push_back(n);
                }
        return out;
    }
};

} // namespace

TEST(Titelseiten, DatesAndRetention) {
    struct Reihe {
        const char* erstes;
        const char* letztes;
        bool iso;
        const char* zeile;
    };
    const Reihe reihen[] = {
        {"10.05.2024", "11.05.2024", false, "10. - 11.05.2024"},
        {"30.04.2024", "01.05.2024", false, "30.04. - 01.05.2024"},
        {"31.12.2024", "01.01.2025", false, "31.12.2024 - 01.01.2025"},
        {"11.05.2024", "11.05.2024", false, "11.05.2024"},
        {"10.05.2024", "11.05.2024", true, "2024-05-10 - 2024-05-11"},
    };
    for (const Reihe& r : reihen) EXPECT_EQ(titelDatumszeile(r.erstes, r.letztes, r.iso), r.zeile) << r.zeile;
    EXPECT_EQ(aufbewahrungsfrist("11.05.2024", false), "01.12.2024");
    EXPECT_EQ(aufbewahrungsfrist("30.06.2024", false), "01.01.2025");
    EXPECT_EQ(aufbewahrungsfrist("01.12.2024", false), "01.07.2025");
    EXPECT_EQ(aufbewahrungsfrist("30.06.2024", true), "2025-01-01");
}

TEST(Titelseiten, TitleAndCoverTexts) {
    Seitenmeet s;
    Titelseite t;
    t.version = 'T';
    t.titel1 = "Sommer";
    t.titel2 = "Meeting";
    t.zusatz1 = "Zusatz eins";
    t.abschnitt = 2;
    t.titelVersion = 1;
    t.datum = "10.05.2024";
    ASSERT_TRUE(druckeTitelseite(s.a, s.m(), t, 1, 1));
    EXPECT_EQ(s.bei(1, 700), "Sommer");
    EXPECT_EQ(s.bei(1, 810), "Meeting");
    EXPECT_EQ(s.bei(1, 960), "Teststadt"); // moved down by the second title line
    EXPECT_EQ(s.bei(1, 1060), "10. - 11.05.2024");
    EXPECT_EQ(s.bei(1, 1900), "Protokoll");
    EXPECT_EQ(s.bei(1, 2150), "2. Veranstaltungs-Abschnitt");
    EXPECT_EQ(s.bei(1, 2290), "Zusatz eins");
    EXPECT_EQ(s.bei(1, 2380), "");
    const auto texte = s.flaeche.texte(1);
    const auto titel = std::find_if(texte.begin(), texte.end(), [](const auto& e) { return e.text == "Sommer"; });
    ASSERT_NE(titel, texte.end());
    EXPECT_EQ(titel->ausrichtung, Textausrichtung::Mitte);
    EXPECT_EQ(titel->schrift.hoehe, 120);
    // The logo: right edge 2320, bottom 3050 (no bottom margin in the test meet).
    const auto& alle = s.flaeche.elemente();
    const auto logo = std::find_if(alle.begin(), alle.end(), [](const auto& e) { return e.art == Aufzeichnungselement::Art::Bild; });
    ASSERT_NE(logo, alle.end());
    EXPECT_NEAR(std::max(logo->x, logo->x2), 2320, 2);
    EXPECT_NEAR(std::max(logo->y, logo->y2), s.a.kit().AdjustBottomY(3050), 2);

    // Cover page: one title line, "Wettkampf-Unterlagen" and the retention date.
    t.version = 'D';
    t.titel2.clear();
    t.abschnitt = 0;
    ASSERT_TRUE(druckeTitelseite(s.a, s.m(), t, 1, 1));
    EXPECT_EQ(s.bei(2, 850), "Teststadt");
    EXPECT_EQ(s.bei(2, 1900), "Wettkampf-Unterlagen");
    EXPECT_EQ(s.bei(2, 2550), "Aufbewahrungsfrist:   01.12.2024");
}

TEST(Titelseiten, BlankPagesAndGraphicCopies) {
    Seitenmeet s;
    for (int k = 1; k <= 2; ++k) ASSERT_TRUE(druckeLeerseiten(s.a, s.m(), 3, 4, "10.05.2024", k, 2));
    EXPECT_EQ(s.seitenzahlen(), (std::vector<int>{3, 4, 3, 4}));
    EXPECT_EQ(s.a.kit().LastPrintedPageNumber, 4);

    // Ten copies of a numbered graphic page all carry the same number.
    Seitenmeet g;
    Titelseite t;
    t.kopfFuss = true;
    t.seite = 7;
    t.datum = "10.05.2024";
    for (int k = 1; k <= 10; ++k) ASSERT_TRUE(druckeTitelseite(g.a, g.m(), t, k, 10));
    EXPECT_EQ(g.seitenzahlen(), std::vector<int>(10, 7));
}

TEST(Titelseiten, BlankPageDialogDragsTheOtherNumber) {
    Seitenmeet s;
    TAusdruckLeerseiten d(s.m(), s.a);
    d.FormActivate();
    d.bisSeite->setValue(5);
    d.vonSeite->setValue(8);
    EXPECT_EQ(d.bisSeite->value(), 8);
    d.bisSeite->setValue(2);
    EXPECT_EQ(d.vonSeite->value(), 2);
    EXPECT_EQ(d.EditDatum->angezeigt(), "10.05.2024");
}

TEST(Titelseiten, GraphicDialogPicturesAndStoredParameters) {
    Seitenmeet s({"10.05.2024"});
    QDir().mkpath(s.m().path("Grafik"));
    QDir().mkpath(s.m().path("Anders"));
    QImage bild(20, 30, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(s.m().path("Grafik/Bild.png")));
    ASSERT_TRUE(bild.save(s.m().path("Anders/Fremd.png")));

    PlannedJobParamsSatz& p = sitzungsschalter().PlannedJobParams;
    p.leeren();
    TAusdruckGrafikseiten d(s.m(), s.a);
    d.Scalieren();
    d.FormActivate();
    EXPECT_FALSE(d.SchalterOK->isEnabled()); // a graphic page needs a picture first
    EXPECT_FALSE(d.waehleBild(s.m().path("Anders/Fremd.png")));
    EXPECT_EQ(s.msgs.shown.back().text, QStringLiteral("Die Bilddatei\n\nliegt   n i c h t   im\n\nvorgegebenen Verzeichnis."));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    ASSERT_TRUE(d.waehleBild(s.m().path("Grafik/Bild.png")));
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.SchalterOKClick();
    EXPECT_EQ(p.Text1.trimmed(), "Bild.png");
    EXPECT_EQ(s.flaeche.seiten(), 1);
    // The picture file is gone: OK names it and neither prints nor forgets the choice;
    // once the picture is deleted in the dialog, the frame alone prints.
    QFile::remove(s.m().path("Grafik/Bild.png"));
    p.Text1 = QStringLiteral("Bild.png");
    EXPECT_FALSE(d.SchalterOKClick());
    EXPECT_TRUE(s.msgs.shown.back().text.contains(QStringLiteral("Bild.png"))) << s.msgs.shown.back().text.toStdString();
    EXPECT_EQ(p.Text1.trimmed(), "Bild.png");
    EXPECT_EQ(s.flaeche.seiten(), 1);
    d.Bild_loeschenClick();
    EXPECT_TRUE(d.SchalterOKClick());
    EXPECT_EQ(p.Text1, QString(70, ' '));
    EXPECT_EQ(s.flaeche.seiten(), 2);

    // Title page presets: the meet name, replaced by stored title lines.
    p.leeren();
    p.Text4 = "Gespeicherter Titel";
    TAusdruckGrafikseiten t(s.m(), s.a);
    t.Scalieren();
    t.Version = 'T';
    t.FormActivate();
    EXPECT_TRUE(t.SchalterOK->isEnabled());
    EXPECT_EQ(t.EditTitel1->text(), "Gespeicherter Titel");
    p.leeren();
}

TEST(Titelseiten, PdfOfTitleCoverAndBlankPages) {
    Seitenmeet s;
    const QString pdf = QCoreApplication::applicationDirPath() + QStringLiteral("/Titel_Deckblatt_Leerseiten.pdf");
    QFile::remove(pdf);
    auto* alt = &s.a;
    Druckauftraege a(s.m());
    a.kit().nachrichten = [] {};
    a.sammeln = [] { return true; }; // one document for all three printouts
    a.flaecheErzeugen = [&](const QString&) { return std::make_unique<PdfFlaeche>(pdf, 300); };
    Titelseite t;
    t.version = 'T';
    t.titel1 = "Bezirksmeisterschaften";
    t.datum = "10.05.2024";
    ASSERT_TRUE(druckeTitelseite(a, s.m(), t, 1, 1));
    t.version = 'D';
    ASSERT_TRUE(druckeTitelseite(a, s.m(), t, 1, 1));
    ASSERT_TRUE(druckeLeerseiten(a, s.m(), 1, 2, "10.05.2024", 1, 1));
    a.gesammeltenDruckauftragBeenden();
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    (void)alt;
}

TEST(Fusstexte, FourTextsUntrimmedAndCut) {
    ScriptedMessages msgs;
    MeetBuilder b;
    TFussTexte d(b.meet());
    ASSERT_TRUE(d.FormActivate());
    d.gerade_links->setText("  links mit Blanks");
    d.gerade_rechts->setText(QString(60, 'x'));
    d.ungerade_links->clear();
    d.ungerade_rechts->clear();
    ASSERT_TRUE(d.SchalterOKClick());
    const Werbezeilensatz w = b.meet().werbeDatei().read(0);
    EXPECT_EQ(w.gerade_links.text(), "  links mit Blanks");
    EXPECT_EQ(w.gerade_rechts.text(), QString(50, 'x'));
    EXPECT_EQ(w.ungerade_links.text(), "");
    EXPECT_EQ(w.ungerade_rechts.text(), "");
}

// Another station saves a footer text while the dialog is open: a text this user left
// keeps it; the same text changed at both stations refuses the save, and the dialog
// shows the texts as they are now.
TEST(Fusstexte, ATextAnotherStationSavedWhileShownStays) {
    struct Fall {
        const char* name;
        bool gleichesFeld;
    };
    for (const Fall f : {Fall{"other text", false}, Fall{"same text", true}}) {
        SCOPED_TRACE(f.name);
        ScriptedMessages msgs;
        MeetBuilder b;
        const auto datei = b.meet().werbeDatei();
        TFussTexte d(b.meet());
        ASSERT_TRUE(d.FormActivate());
        ASSERT_EQ(inKindprozessen(1, [&] {
                      Werbezeilensatz w = datei.read(0);
                      (f.gleichesFeld ? w.gerade_links : w.ungerade_rechts).set(QStringLiteral("von B"));
                      datei.write(0, w);
                      return 0;
                  }),
                  std::vector<int>{0});
        d.gerade_links->setText(QStringLiteral("von A"));
        EXPECT_EQ(d.SchalterOKClick(), !f.gleichesFeld);
        const Werbezeilensatz w = datei.read(0);
        if (f.gleichesFeld) {
            EXPECT_EQ(w.gerade_links.text(), QStringLiteral("von B"));
            EXPECT_TRUE(msgs.anyContains(kopfSatzInzwischenGeaendert()));
            EXPECT_EQ(d.gerade_links->text(), QStringLiteral("von B"));
        } else {
            EXPECT_EQ(w.gerade_links.text(), QStringLiteral("von A"));
            EXPECT_EQ(w.ungerade_rechts.text(), QStringLiteral("von B"));
        }
    }
}

TEST(DateiAuswahl, SampleFilesOfTheWrongKindCannotBeConfirmed) {
    ScriptedMessages msgs;
    MeetBuilder b;
    QDir().mkpath(b.meet().path("Export"));
    struct Reihe {
        const char* datei;
        char version;
        const char* hinweis;
        bool ok;
    };
    const Reihe reihen[] = {
        {"Export/URK_WK_E.TST", 'U', "Musterdatei:   Urkunden aus Einzel-Wettkämpfen", true},
        {"Export/urk_rl_s.tst", 'U', "Musterdatei:   Urkunden aus der Rangliste (Staffel-Wk)", true},
        {"Export/MEDAILLE.TST", 'U', "Musterdatei:   Medaillen", false},
        {"Export/MEDAILLE.TST", 'M', "Musterdatei:   Medaillen", true},
        {"Export/URK_WK_S.TST", 'M', "Musterdatei:   Urkunden aus Staffel-Wettkämpfen", false},
        {"Export/eigene.txt", 'M', "", true},
    };
    for (const Reihe& r : reihen) {
        TDateiAuswahl d(b.meet());
        d.Version = r.version;
        d.FormActivate();
        EXPECT_FALSE(d.SchalterOK->isEnabled());
        d.dateiGewaehlt(b.meet().path(r.datei));
        EXPECT_EQ(d.Musterhinweis_->isHidden() ? QString() : d.Musterhinweis_->text(), QString::fromUtf8(r.hinweis)) << r.datei;
        EXPECT_EQ(d.SchalterOK->isEnabled(), r.ok) << r.datei;
    }
    TDateiAuswahl d(b.meet());
    d.Version = 'M';
    d.FormActivate();
    d.dateiGewaehlt(b.meet().path("Export/eigene.txt"));
    QString gedruckt;
    bool medaillen = false;
    d.direktDruck = [&](const QString& f, bool m) {
        gedruckt = f;
        medaillen = m;
    };
    ASSERT_TRUE(d.SchalterOKClick());
    EXPECT_EQ(gedruckt, b.meet().path("Export/eigene.txt"));
    EXPECT_TRUE(medaillen);
    EXPECT_EQ(DehneAnzeige("a/b\\c"), "a \\ b \\ c");
}

TEST(DateiAuswahl, BannerPictureChoice) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const QString ordner = b.dataFolder() + "Werbung/";
    QDir().mkpath(ordner);
    for (const char* n : {"b.JPG", "a.gif", "c.png", "d.bmp"}) {
        QFile f(ordner + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFile::remove(m.path(kWerbungDat));
    TDateiAuswahl d(m);
    d.Version = 'W';
    d.FormActivate();
    // Without the file it is created with one empty line: no banner.
    QFile w(m.path(kWerbungDat));
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    EXPECT_EQ(w.readAll(), QByteArray("\r\n"));
    w.close();
    ASSERT_EQ(d.FileListBox1->count(), 3);
    EXPECT_TRUE(d.FileListBox1->selectedItems().isEmpty());
    d.FileListBox1->item(1)->setSelected(true); // b.JPG
    ASSERT_TRUE(d.SchalterOKClick());
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    EXPECT_EQ(w.readAll(), QByteArray("b.JPG\r\n"));
    w.close();

    TDateiAuswahl d2(m);
    d2.Version = 'W';
    d2.FormActivate();
    ASSERT_EQ(d2.FileListBox1->selectedItems().size(), 1);
    EXPECT_EQ(d2.FileListBox1->selectedItems().first()->text(), "b.JPG");
    d2.AuswahlLoeschenClick();
    EXPECT_TRUE(d2.SchalterOK->isEnabled());
    ASSERT_TRUE(d2.SchalterOKClick());
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    EXPECT_EQ(w.readAll(), QByteArray("\r\n"));
    w.close();

    // A picture that is no longer in the folder: nothing selected.
    QFile::remove(ordner + "b.JPG");
    TDateiAuswahl d3(m);
    d3.Version = 'W';
    writeFileAtomically(m.path(kWerbungDat), "b.JPG\r\n");
    d3.FormActivate();
    EXPECT_TRUE(d3.FileListBox1->selectedItems().isEmpty());
}
