#include "lists/sondertextdialoge.h"
#include "lists/sondertexteditor.h"

#include "print/druckauftrag.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QComboBox>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

void touch(const QString& pfad) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

struct Editorfall {
    MeetBuilder b;
    ScriptedMessages msgs;
    SondertextVerwaltung v{b.meet(), 1};
    Editorfall() {
        b.addEvent({});
        b.addEvent({.abschnitt = 2});
        b.addEvent({.abschnitt = 3});
        touch(b.meetFolder() + "TEMP/Client.001");
        EXPECT_TRUE(v.sperre());
    }
    QString temp() const { return b.meetFolder() + "TEMP/"; }
};

} // namespace

TEST(SondertextEditor, WrapsAsTheBoxShowsIt) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    const QString absatz = QStringLiteral("Einlass ab acht Uhr morgens, Einschwimmen bis halb neun und dann Start");
    const QStringList z = umbrocheneZeilen(absatz + "\n\nZweiter\tAbsatz\n", f, 150);
    ASSERT_GE(z.size(), 4);
    // Wrapped at blanks: the lines give the paragraph back.
    QStringList ersterAbsatz = z.mid(0, z.size() - 2);
    EXPECT_EQ(ersterAbsatz.join(' '), absatz);
    EXPECT_EQ(z[z.size() - 2], "");
    EXPECT_EQ(z.last(), "Zweiter\tAbsatz");
    // A word longer than the box is broken anywhere.
    EXPECT_GT(umbrocheneZeilen(QString(200, 'x'), f, 150).size(), 1);
}

TEST(SondertextEditor, WritesPauseRecordAndCutsLongLines) {
    Editorfall e;
    QString datei = "SDSX####.NEU";
    QStringList zeilen{"Eins", "Zwei"};
    ASSERT_TRUE(speichereSondertext(e.v, datei, 'V', 1, 3, zeilen));
    EXPECT_EQ(datei, "SDSXVOR.001");
    EXPECT_EQ(leseSondertextZeilen(e.temp() + datei), (QStringList{QString(QChar(11)) + "3", "Eins", "Zwei"}));

    datei = "SDMX####.NEU";
    zeilen = QStringList{QString(251, 'a'), "b"};
    ASSERT_TRUE(speichereSondertext(e.v, datei, 'N', 2, 0, zeilen));
    EXPECT_TRUE(e.msgs.anyContains("Zeile 0 ist zu lang !\n\nText wird abgeschnitten !"));
    EXPECT_EQ(zeilen[0].size(), 250);
    const QStringList gelesen = leseSondertextZeilen(e.temp() + "SDMXNACH.002");
    ASSERT_EQ(gelesen.size(), 2); // no pause record outside the start list
    EXPECT_EQ(gelesen[0].size(), 250);
}

TEST(SondertextEditor, TakenPlaceKeepsTheTextForAnotherPlace) {
    Editorfall e;
    QString datei = "SDWX####.NEU";
    QStringList zeilen{"Abschnitt zwei"};
    ASSERT_TRUE(speichereSondertext(e.v, datei, 'S', 2, 0, zeilen));
    EXPECT_EQ(datei, "SDWXABSCHN.002");
    datei = "SDWX####.NEU";
    zeilen = QStringList{"noch einer"};
    EXPECT_FALSE(speichereSondertext(e.v, datei, 'S', 2, 0, zeilen));
    EXPECT_TRUE(e.msgs.anyContains("Gewünschte Position des Sondertextes ist bereits belegt !"));
    EXPECT_EQ(datei, "SDWX####.NEU");
    ASSERT_TRUE(speichereSondertext(e.v, datei, 'S', 3, 0, zeilen));
    EXPECT_EQ(datei, "SDWXABSCHN.003");
}

TEST(SondertextEditor, CopyTargets) {
    struct Fall {
        const char* quelle;
        Kopierziel ziel;
        bool mehrere;
        QStringList zeilen;
        bool erlaubt;
    };
    const std::vector<Fall> faelle = {
        {"SDMXVOR.001", {'M', 'V', 1}, false, {}, false},   // its own place
        {"SDMXVOR.001", {'M', 'V', 2}, false, {}, true},    // another event
        {"SDMXVOR.001", {'P', 'V', 1}, false, {}, true},    // another list
        {"SDMXVOR.001", {'M', 'V', 0}, false, {}, false},   // no event chosen
        {"SDMXVOR.001", {'W', 'A', 1}, false, {}, false},   // "am Beginn" in the event order
        {"SDWXABSCHN.001", {'M', 'S', 1}, false, {}, false},// "vor Abschnitt" elsewhere
        {"SDWXABSCHN.001", {'W', 'S', 2}, false, {}, true},
        {"SDWXVOR.001", {'W', 0, 1}, false, {}, false},     // no position
        {"SDMXVOR.001", {0, 0, 0}, true, {"WK 1\t(Anfang)", "WK 2\t(Ende)"}, false}, // no list yet
        {"SDMXVOR.001", {'P', 0, 0}, true, {"WK 1\t(Anfang)", "WK 2\t(Ende)"}, true},
        {"SDMXVOR.001", {'W', 0, 0}, true, {"WK 1\t(Beginn)", "WK 2\t(Ende)"}, false},
        {"SDWXVOR.001", {'P', 0, 0}, true, {"VA 001\t(Anfang)", "WK 2\t(Ende)"}, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(kopierzielErlaubt(f.quelle, f.ziel, f.mehrere, 'M', f.zeilen), f.erlaubt)
            << f.quelle << " -> " << f.ziel.art << f.ziel.position << f.ziel.nummer;
    EXPECT_EQ(kopierWarnung('W', {"WK 1\t(Beginn)"}), 3);
    EXPECT_EQ(kopierWarnung('P', {"VA 001\t(Anfang)"}), 4);
}

TEST(SondertextEditor, ManagerRunsNewEditChangeOfKindAndTestPrint) {
    MeetBuilder b;
    b.addEvent({});
    b.addEvent({});
    ScriptedMessages msgs;
    touch(b.meetFolder() + "TEMP/Client.001");
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(b.meet());
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    auftraege.kit().LastPrintedPageNumber = 7;

    TVerwaltungSondertext d(b.meet(), &auftraege, 1);
    d.Scalieren();
    d.DialogStartVariable = 'P';
    d.DialogStart = true;
    d.Druckername = "Testdrucker";
    ASSERT_TRUE(d.FormActivate());
    EXPECT_TRUE(d.CheckPro->isChecked());
    EXPECT_FALSE(d.GruppeTexte->isEnabled()); // a kind without texts
    EXPECT_TRUE(QFile::exists(b.meetFolder() + "TEMP/SDSPERRE"));

    // A new text through the editor, shown without its dialog.
    auto* ed = d.editor();
    ed->FormActivate("SDPX####.NEU");
    EXPECT_FALSE(ed->SchalterOK->isEnabled());
    ed->Texteingabe->setPlainText("Siegerehrung nach dem Wettkampf");
    EXPECT_TRUE(ed->SchalterOK->isEnabled());
    ed->Ende->setChecked(true);
    ed->EWKNr->setCurrentIndex(1);
    ed->SchalterOKClick();
    EXPECT_EQ(ed->SondertextDatei, "SDPXNACH.002");
    d.verwaltung().DLGGeaendert = true;
    d.SetzeZeigeListe();
    ASSERT_EQ(d.ZeigeListe->count(), 1);
    EXPECT_EQ(d.ZeigeListe->item(0)->text(), "WK    2\t(Ende)\t\tSiegerehrung nach dem Wettkampf");

    // Test print: asked, printed, page counter untouched.
    d.ZeigeListe->item(0)->setSelected(true);
    d.SchalterProbedruckClick();
    EXPECT_TRUE(msgs.anyContains("Probedruck des Sondertextes auf\nTestdrucker"));
    EXPECT_NE(flaeche.seitenText(1).indexOf("Sondertext im Protokoll nach Wettkampf"), -1);
    EXPECT_NE(flaeche.seitenText(1).indexOf("Siegerehrung nach dem Wettkampf"), -1);
    EXPECT_EQ(auftraege.kit().LastPrintedPageNumber, 7);

    // While print jobs are collected the test print is refused.
    auftraege.sammeln = [] { return true; };
    const int seiten = flaeche.seiten();
    d.SchalterProbedruckClick();
    EXPECT_TRUE(msgs.anyContains("solange die Option\n\"Druckaufträge sammeln\"\naktiviert ist."));
    EXPECT_EQ(flaeche.seiten(), seiten);
    auftraege.sammeln = {};

    // Changing the kind after a change: "Abbruch" keeps the kind, "Ja" saves.
    msgs.answer(mrAbbruch);
    d.CheckMe->click();
    EXPECT_TRUE(d.CheckPro->isChecked());
    EXPECT_EQ(d.ZeigeListe->count(), 1);
    msgs.answer(mrJa);
    d.CheckMe->click();
    EXPECT_TRUE(msgs.anyContains("Änderungen speichern ?"));
    EXPECT_TRUE(QFile::exists(b.meetFolder() + "SDPRNACH.002"));
    EXPECT_EQ(d.ZeigeListe->count(), 0);
    d.SchalterAbbruchClick();
    EXPECT_FALSE(QFile::exists(b.meetFolder() + "TEMP/SDSPERRE"));
    EXPECT_TRUE(QDir(b.meetFolder() + "TEMP").entryList({"SD*"}, QDir::Files).isEmpty());
}
