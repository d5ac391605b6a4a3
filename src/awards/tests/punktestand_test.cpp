#include "awards/punktestandlauf.h"
#include "awards/tausdruckpunktestand.h"
#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include "dialoghelfer.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "siegerehrung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

// Event 1 for women, event 2 for men; clubs A, B, C with their women's values.
struct Standmeet {
    ScriptedMessages msgs;
    MeetBuilder b;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege a{b.meet()};
    Standmeet() {
        b.addEvent({.alpha = "1", .geschlecht = 'W'});
        b.addEvent({.alpha = "2", .geschlecht = 'M'});
        const double werte[] = {120, 95, 80};
        for (int i = 0; i < 3; ++i) {
            const QString name = QString(QChar(u'A' + i));
            const int nr = b.addClub(name);
            Vereinssatz v = b.meet().vereineDatei().read(nr);
            v.Langname.set(QStringLiteral("Verein ") + name);
            v.Speicher[0] = werte[i];
            b.meet().vereineDatei().write(nr, v);
        }
        a.kit().nachrichten = [] {};
        a.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    }
    Meet& m() { return b.meet(); }
    std::unique_ptr<TAusdruckPunkteStand> dialog(bool drucker, bool urkunden, bool medaillen) {
        auto d = std::make_unique<TAusdruckPunkteStand>(m(), a);
        d->Scalieren();
        d->AusgabeAufDrucker = drucker;
        d->AusgabeInUrkunden = urkunden;
        d->AusgabeInMedaillen = medaillen;
        d->dateiWahl = [this](const QString& vorschlag, const QString&) {
            vorgeschlagen = vorschlag;
            return ziel;
        };
        d->FormActivate();
        return d;
    }
    QString lies(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    QString vorgeschlagen;
    QString ziel;
};

} // namespace

TEST(Punktestand, NamesHeadingsAndSizeNotes) {
    EXPECT_EQ(gruppenBuchstabe(13, false), 'N');
    EXPECT_EQ(gruppenBuchstabe(13, true), 'n');
    EXPECT_EQ(gruppenBuchstabe(0, false), 'A');
    EXPECT_EQ(punktestandVorschlag(true, false, 7, "x", " 7"), "Urk PktSt 7.txt");
    EXPECT_EQ(punktestandVorschlag(false, true, 7, "x", "7"), "PktSt 7.htm");
    EXPECT_EQ(punktestandVorschlag(true, false, -1, "Damen/Herren", "7"), "Urk Damen-Herren.txt");
    EXPECT_EQ(punktestandVorschlag(false, false, -2, " Stand ", "7"), "Stand.txt");
    bool warnung = true;
    EXPECT_EQ(punktestandGroesse(249999, &warnung), "Die Datei wurde erfolgreich angelegt ( 245 kB )!");
    EXPECT_FALSE(warnung);
    EXPECT_EQ(punktestandGroesse(250000, &warnung),
              "Die Datei wurde angelegt, ist aber sehr groß ( 245 kB ).\n\nEs ist besser, mehrere kleine Dateien zu erstellen.");
    EXPECT_TRUE(warnung);
    EXPECT_EQ(punktestandGroesse(1535), "Die Datei wurde erfolgreich angelegt ( 2 kB )!"); // 1.5 rounds up
}

TEST(Punktestand, ExportTextUpToAnEvent) {
    Standmeet s;
    s.ziel = s.b.meetFolder() + "stand.txt";
    auto d = s.dialog(false, false, false);
    EXPECT_FALSE(d->GruppeDrucker->isVisibleTo(d.get()));
    EXPECT_EQ(d->bisWK->currentIndex(), 1); // the last event
    d->EditUeberschrift->setText("anders");
    d->RadioWkEinzeln->setChecked(true);
    d->RadioWKbis->setChecked(true);
    EXPECT_EQ(d->EditUeberschrift->text(), kPunktestandUeberschrift);
    EXPECT_FALSE(d->EditUeberschrift->isEnabled());
    d->RadioTXT->setChecked(true);
    ASSERT_TRUE(d->SchalterOKClick());
    EXPECT_TRUE(s.vorgeschlagen.endsWith("/PktSt 2.txt"));
    EXPECT_EQ(d->Pkt_1_bis_WK, 2);
    const QString t = s.lies(s.ziel);
    EXPECT_TRUE(t.contains("Ergebnis nach Wettkampf")) << t.toStdString();
    EXPECT_TRUE(t.contains("Verein A"));
    EXPECT_EQ(s.msgs.shown.back().text, "Die Datei wurde erfolgreich angelegt !");
}

TEST(Punktestand, HtmlPageFrameAndUpload) {
    Standmeet s;
    s.ziel = s.b.meetFolder() + "stand.htm";
    auto d = s.dialog(false, false, false);
    QStringList hochgeladen;
    d->ftpUpload = [&](const QStringList& l) { hochgeladen = l; };
    d->RadioHTML->setChecked(true);
    d->CheckFTP->setChecked(true);
    ASSERT_TRUE(d->SchalterOKClick());
    const QString t = s.lies(s.ziel);
    EXPECT_TRUE(t.contains("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\">\r\n<tr>\r\n <td id=\"L09T\" width=\"40\">&nbsp;</td>"));
    EXPECT_TRUE(t.endsWith("</table>\r\n\r\n</BODY>\r\n</HTML>\r\n\r\n"));
    EXPECT_EQ(hochgeladen, QStringList{s.ziel});
    EXPECT_TRUE(s.msgs.shown.back().text.startsWith("Die Datei wurde erfolgreich angelegt ( "));
    EXPECT_TRUE(sitzungsschalter().CheckExportHTML);
    sitzungsschalter().CheckExportHTML = false;
    sitzungsschalter().CheckFTP = false;
}

TEST(Punktestand, MedalDataWithCeremoniesFromChosenEvents) {
    Standmeet s;
    s.ziel = s.b.meetFolder() + "medaillen.txt";
    StoreCeremonyPlaces(s.m(), SiegerehrungEintrag{"P#alt", "", "", 1, "X", "", ""});
    auto d = s.dialog(false, true, true);
    EXPECT_FALSE(d->CheckSG->isEnabled());
    EXPECT_FALSE(d->GruppeDateiartU->isVisibleTo(d.get()));
    d->RadioWkEinzeln->setChecked(true);
    d->EditUeberschrift->setText("Damen/Herren");
    d->CheckSiegerehrung->setChecked(true);
    d->wkAuswahl = [] {
        std::array<bool, kMaxEventsSpeicher> w{};
        w[0] = true;
        return std::optional(w);
    };
    QString gedruckt;
    d->direktDruck = [&](const QString& f, bool medaillen) {
        EXPECT_TRUE(medaillen);
        gedruckt = f;
    };
    s.msgs.answer(mrJa); // delete the old points standing ceremonies
    ASSERT_TRUE(d->SchalterOKClick());
    EXPECT_TRUE(s.vorgeschlagen.endsWith("/Urk Damen-Herren.txt"));
    EXPECT_EQ(gedruckt, s.ziel);
    EXPECT_TRUE(s.lies(s.ziel).startsWith("bisWK;Geschlecht;Ueberschrift;Platz;Name;Ergebnis;Gruppe;Verein"));
    EXPECT_TRUE(sitzungsschalter().CheckSiegerehrungsDatei);
    sitzungsschalter().CheckSiegerehrungsDatei = false;
    const auto alle = siegerehrungDatei(s.m()).readAll();
    ASSERT_GE(alle.size(), 2u);
    EXPECT_TRUE(alle[1].Schluessel1.text().startsWith("P#Damen/Herren"));
    EXPECT_EQ(int(uint8_t(alle[1].Platz[0])), 1);
    EXPECT_EQ(alle[1].Name[0].trimmed(), "Verein A");
    for (size_t i = 1; i < alle.size(); ++i) EXPECT_NE(alle[i].Schluessel1.trimmed(), "P#alt");
}

TEST(Punktestand, CancelledChoicesWriteNothing) {
    Standmeet s;
    s.ziel = s.b.meetFolder() + "nie.txt";
    auto d = s.dialog(false, true, false);
    d->RadioWkEinzeln->setChecked(true);
    d->wkAuswahl = [] { return std::optional<std::array<bool, kMaxEventsSpeicher>>(); };
    EXPECT_FALSE(d->SchalterOKClick());
    d->RadioRangliste->setChecked(true);
    bool punkte = false;
    d->rangliste = [&](bool p) {
        punkte = p;
        return std::optional<int>();
    };
    EXPECT_FALSE(d->SchalterOKClick());
    EXPECT_TRUE(punkte);
    d->RadioWKbis->setChecked(true);
    s.ziel.clear(); // the save dialog cancelled
    EXPECT_FALSE(d->SchalterOKClick());
    EXPECT_FALSE(QFile::exists(s.b.meetFolder() + "nie.txt"));
}

TEST(Punktestand, CorelDrawSwitchesDirectPrintingOff) {
    Standmeet s;
    s.m().ctx().standard.StdDirektausdruckUrkunden = true;
    s.m().ctx().standard.StdDatensatzCorelDraw = false;
    auto d = s.dialog(false, true, false);
    EXPECT_TRUE(d->CheckDirektausdruck->isChecked());
    EXPECT_FALSE(d->CheckTextqualifizierer->isEnabled());
    d->RadioCorel->setChecked(true);
    EXPECT_FALSE(d->CheckDirektausdruck->isChecked());
    EXPECT_FALSE(d->CheckDirektausdruck->isEnabled());
    d->RadioTextverarbeitung->setChecked(true);
    EXPECT_TRUE(d->CheckDirektausdruck->isChecked());
    EXPECT_TRUE(d->CheckDirektausdruck->isEnabled());
}

TEST(Punktestand, PrintedCopiesNumberOn) {
    Standmeet s;
    auto d = s.dialog(true, false, false);
    d->abSeite->setValue(5);
    d->Kopien->setValue(2);
    d->CheckGruppen->setChecked(true);
    EXPECT_EQ(d->gruppenBuchstabe(), 'n');
    d->CheckGruppen->setChecked(false);
    ASSERT_TRUE(d->SchalterOKClick());
    EXPECT_EQ(s.flaeche.titel(), "Ergebnis nach Wettkampf 2");
    EXPECT_EQ(s.flaeche.seiten(), 2);
    EXPECT_EQ(s.a.kit().LastPrintedPageNumber, 6);
}
