#include "testmeet.h"
#include "tranglistendlg.h"
#include "ranglistenprofil.h"
#include "tranglistenschluesseldlg.h"

#include "dialoghelfer.h"
#include "events/tdruckbegrenzung.h"
#include "print/druckauftrag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QDir>
#include "widgettest.h"
#include <QApplication>
#include <QTableWidget>
#include <QTimer>
#include <QLabel>
#include <QFrame>

using namespace wellar;
using namespace wellar::test;

TEST(RanglistenDialog, DruckLaufInEinePdfDatei) {
    ScriptedMessages msgs;
    RangMeet m(2, 2);
    m.ergebnis(1, m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 100);
    m.ergebnis(2, m.personen[1], 'A', QStringLiteral(" 1:00,00"), 1, 90);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rangliste.pdf"));
    Druckauftraege auftraege(m.meet());
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<PdfFlaeche>(pdf, 150); };

    TRanglistenDlg d(auftraege);
    d.Scalieren();
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Ausdruck der Rangliste"));
    EXPECT_EQ(d.vonWK->count(), 2);
    EXPECT_EQ(d.bisWK->currentIndex(), 1);
    EXPECT_FALSE(d.SchalterOK->isEnabled());  // no scoring chosen yet
    d.fuegeWertungEin(int16_t(m.konserve), true);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.Wertungsliste->item(0)->text(), QStringLiteral(" alle Jahrgänge  ( Gruppe )"));
    d.SchalterOKClick();
    ASSERT_TRUE(QFileInfo(pdf).exists());
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_EQ(d.AbSeite->value(), 2);
    EXPECT_TRUE(d.isVisible());  // the print mode stays open for further runs
    EXPECT_EQ(leseRangWert(m.meet())[0], m.konserve);
}

TEST(RanglistenDialog, ListeVorschlagUndFehlendeSchreiber) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    Druckauftraege auftraege(m.meet());
    TRanglistenDlg d(auftraege);
    d.DateiAusgabe = true;
    d.Scalieren();
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Export der Rangliste"));
    for (int i = 0; i < kRangSlots; ++i) d.fuegeWertungEin(int16_t(i % 2), true);
    EXPECT_FALSE(d.SchalterAnhaengen->isEnabled());
    d.Wertungsliste->setCurrentRow(0);
    d.fuegeWertungEin(int16_t(m.konserve), false);  // a full list drops its last entry
    EXPECT_EQ(d.WertungArray[0], m.konserve);
    EXPECT_EQ(d.WertungArray[19], 0);
    d.loeschenClick();
    EXPECT_EQ(d.WertungArray[19], -1);

    d.ComboGeschlecht->setCurrentIndex(1);
    d.ComboStaffel->setCurrentIndex(1);
    EXPECT_EQ(d.mergeVorschlag(), QStringLiteral("Rang-w-s.txt"));
    d.ComboGeschlecht->setCurrentIndex(3);
    d.ComboStaffel->setCurrentIndex(2);
    EXPECT_EQ(d.mergeVorschlag(), QStringLiteral("Rang-a-x.txt"));

    // Without the file writers the export says so and writes nothing.
    Tausch ohne(ranglistenSchreiber().textDatei, {});
    d.SchalterOKClick();
    EXPECT_TRUE(msgs.anyContains(kNochNichtVerfuegbar));

    EXPECT_EQ(htmlGroessenHinweis(1023), QStringLiteral("Die Datei wurde erfolgreich angelegt ( 1 kB ) !"));
    EXPECT_TRUE(htmlGroessenHinweis(250000).startsWith(QStringLiteral("Die Datei wurde angelegt, ist aber sehr groß ( 245 kB ).")));
}

TEST(RanglistenDialog, ExportOhneDatensatzLoeschtDieDatei) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("Ranglist.txt"));
    Tausch schreiber(ranglistenSchreiber().textDatei, {[](const RanglistenDateiAuftrag& a) {
                         QFile f(a.datei);
                         f.open(QIODevice::WriteOnly);
                         return Dateiergebnis::KeinDatensatz;
                     }});
    Druckauftraege auftraege(m.meet());
    TRanglistenDlg d(auftraege);
    d.DateiAusgabe = true;
    d.dateiWahl = [&](const QString& vorschlag, const QString&) {
        EXPECT_EQ(vorschlag, QStringLiteral("Ranglist.txt"));
        return ziel;
    };
    d.Scalieren();
    d.show();
    d.fuegeWertungEin(int16_t(m.konserve), true);
    d.SchalterOKClick();
    EXPECT_FALSE(QFileInfo::exists(ziel));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("da kein Datensatz abzuspeichern war !")));
}

TEST(RanglistenDialog, DatenDateiSchalter) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    m.meet().file<Listensatz>(kRanglistSto).replaceAll({frischerListensatz()});
    Druckauftraege auftraege(m.meet());
    TRanglistenDlg d(auftraege);
    d.DateiAusgabe = true;
    d.Scalieren();
    d.show();
    ASSERT_TRUE(d.CheckDatenAusDatensatzDatei->isVisible());
    d.ComboSchluessel[2]->setCurrentIndex(1);
    d.CheckBeste->setChecked(true);
    d.CheckDatenAusDatensatzDatei->setChecked(true);
    d.CheckDatenAusDatensatzDateiClick();
    EXPECT_EQ(d.ComboSchluessel[2]->currentIndex(), 0);
    EXPECT_FALSE(d.CheckBeste->isChecked());
    EXPECT_FALSE(d.GruppeWK->isEnabled());
    EXPECT_TRUE(d.optionen().DatenAusDatensatzDatei);
    d.CheckDatenAusDatensatzDatei->setChecked(false);
    d.CheckDatenAusDatensatzDateiClick();
    EXPECT_EQ(d.ComboSchluessel[2]->currentIndex(), 0);  // not restored
    d.ComboAddition->setCurrentIndex(1);
    d.ComboAdditionChange();
    EXPECT_FALSE(d.RadioDatensatzDatei->isEnabled());  // times cannot be stored
    d.ComboAddition->setCurrentIndex(0);
    d.ComboAdditionChange();
    d.CheckAlleEintraege->setChecked(true);
    d.RadioDatensatzDatei->click();
    EXPECT_FALSE(d.CheckAlleEintraege->isChecked());
    EXPECT_EQ(d.ComboAddition->currentIndex(), 0);
    EXPECT_FALSE(d.ComboAddition->isEnabled());
}

TEST(RanglistenDialog, SchnellwahlDesWkBereichs) {
    ScriptedMessages msgs;
    RangMeet m(5, 1);
    // Sections: events 1-2, 3-5.
    m.meet().listeAbschnittVon = {QStringLiteral("1"), QStringLiteral("3")};
    m.meet().listeAbschnittBis = {QStringLiteral("2"), QStringLiteral("5")};
    Druckauftraege auftraege(m.meet());
    TRanglistenDlg d(auftraege);
    d.Scalieren();
    d.show();
    auto bereich = [&] { return std::pair{d.vonWK->currentIndex(), d.bisWK->currentIndex()}; };
    auto gewaehlt = [&] {
        QString s;
        for (int wk = 1; wk <= 5; ++wk) s += d.WkWahl[size_t(wk)] ? QLatin1Char('x') : QLatin1Char('.');
        return s;
    };

    // "von WK" twice: to the first event, then to the event of "bis WK".
    d.vonWK->setCurrentIndex(2);
    d.bisWK->setCurrentIndex(3);
    d.SpeedVonWKClick();
    EXPECT_EQ(bereich(), (std::pair{0, 3}));
    d.SpeedVonWKClick();
    EXPECT_EQ(bereich(), (std::pair{3, 3}));
    EXPECT_EQ(gewaehlt(), QStringLiteral("...x."));
    // "bis WK" twice: to the last event, then to the event of "von WK".
    d.SpeedBisWkClick();
    EXPECT_EQ(bereich(), (std::pair{3, 4}));
    d.SpeedBisWkClick();
    EXPECT_EQ(bereich(), (std::pair{3, 3}));

    // Sections: the first step up goes to section 1; no change past either end.
    d.SpinAbschnitt->stepUp();
    EXPECT_EQ(bereich(), (std::pair{0, 1}));
    EXPECT_EQ(gewaehlt(), QStringLiteral("xx..."));
    EXPECT_FALSE(d.SpeedVonWK->isFlat());
    d.SpinAbschnitt->stepUp();
    d.SpinAbschnitt->stepUp();
    EXPECT_EQ(bereich(), (std::pair{2, 4}));
    EXPECT_EQ(d.SpinAbschnittTag, 2);
    EXPECT_EQ(gewaehlt(), QStringLiteral("..xxx"));
    d.SpinAbschnitt->stepDown();
    d.SpinAbschnitt->stepDown();
    EXPECT_EQ(bereich(), (std::pair{0, 1}));
    EXPECT_EQ(d.SpinAbschnittTag, 1);
    EXPECT_EQ(d.SpinAbschnitt->value(), 0);  // the box itself keeps no value

    // The quick buttons lie flat while the whole range stands on the first (last) event.
    d.SpeedBisWkClick();
    d.SpeedBisWkClick();
    EXPECT_EQ(bereich(), (std::pair{0, 0}));
    EXPECT_TRUE(d.SpeedVonWK->isFlat());
    EXPECT_FALSE(d.SpeedBisWk->isFlat());
    d.bisWK->setCurrentIndex(4);
    d.vonWK->setCurrentIndex(4);
    d.vonWKChange();
    EXPECT_FALSE(d.SpeedVonWK->isFlat());
    EXPECT_TRUE(d.SpeedBisWk->isFlat());
}

TEST(RanglistenDialog, WertungsUebersichtUebernimmtDieWahlNurNachOK) {
    ScriptedMessages msgs;
    RangMeet m(3, 1);
    Druckauftraege auftraege(m.meet());
    TRanglistenDlg d(auftraege);
    d.Scalieren();
    d.show();
    auto bediene = [](bool ok) {
        QTimer::singleShot(0, [ok] {
            auto* u = qobject_cast<TDruckbegrenzung*>(QApplication::activeModalWidget());
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->windowTitle(), QStringLiteral("Wertungs-Übersicht"));
            emit u->BegrenzungTabelle()->cellDoubleClicked(1, 0);  // event 2 out
            u->findChild<QPushButton*>(ok ? QStringLiteral("SchalterOK") : QStringLiteral("SchalterAbbruch"))->click();
        });
    };
    bediene(false);
    d.CheckWertungenClick();
    EXPECT_TRUE(d.WkWahl[2]);
    EXPECT_FALSE(d.CheckWkChecked());
    bediene(true);
    d.CheckWertungenClick();
    EXPECT_TRUE(d.WkWahl[1]);
    EXPECT_FALSE(d.WkWahl[2]);
    EXPECT_TRUE(d.CheckWkChecked());
    EXPECT_TRUE(d.GruppeWK->styleSheet().contains(QStringLiteral("red")));
    EXPECT_FALSE(d.optionen().WkWahl[2]);
}

TEST(RanglistenDialog, HtmlFarbenUndBannerGehenInDieDatei) {
    ScriptedMessages msgs;
    RangMeet m(1, 1);
    m.ergebnis(1, m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 100);
    QTemporaryDir dir;
    RanglistenDateiAuftrag erhalten;
    Tausch schreiber(ranglistenSchreiber().htmlDatei, {[&](const RanglistenDateiAuftrag& a) {
                         erhalten = a;
                         QFile f(a.datei);
                         f.open(QIODevice::WriteOnly);
                         f.write("<html></html>");
                         return Dateiergebnis::Geschrieben;
                     }});
    Druckauftraege auftraege(m.meet());
    TRanglistenDlg d(auftraege);
    d.DateiAusgabe = true;
    d.dateiWahl = [&](const QString& vorschlag, const QString&) { return dir.filePath(vorschlag); };
    d.Scalieren();
    d.show();
    d.fuegeWertungEin(int16_t(m.konserve), true);
    d.RadioHTMLDatei->click();
    ASSERT_TRUE(d.GruppeHTML->isVisible());
    // Starting from the standard settings: white page, no banner.
    d.VarudEVAVidozed->setChecked(false);
    EXPECT_FALSE(d.ShapeBanner->isVisible());
    d.VarudEVAVidozed->setChecked(true);
    EXPECT_TRUE(d.ShapeBanner->isVisible() && d.SchalterBannerHintergrund->isVisible() && d.TextBanner->isVisible());
    d.farbWahl = [](const QColor& vorher) {
        EXPECT_EQ(vorher, QColor(Qt::white));
        return QColor(0x12, 0x34, 0x56);
    };
    d.SchalterHTMLHintergrund->click();
    d.farbWahl = [](const QColor&) { return QColor(); };  // cancelled: the swatch stays
    d.SchalterHTMLHintergrund->click();
    d.farbWahl = [](const QColor&) { return QColor(0xAB, 0xCD, 0xEF); };
    d.SchalterBannerHintergrund->click();
    d.SchalterOKClick();
    EXPECT_EQ(erhalten.zeichensatz, 'H');
    EXPECT_EQ(erhalten.htmlHintergrund, QStringLiteral("$00563412"));
    EXPECT_EQ(erhalten.htmlBanner, QStringLiteral("$00EFCDAB"));
    EXPECT_TRUE(erhalten.werbebanner);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Datei wurde erfolgreich angelegt ( 1 kB ) !")));
}

TEST(RanglistenDialog, ProfilSchalter) {
    ScriptedMessages msgs;
    RangMeet m(2, 1);
    m.ergebnis(1, m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 100);
    m.meet().file<Listensatz>(kRanglistSto).replaceAll({frischerListensatz()});
    RanglistenProfilSatz kurz{};
    setzeRangText(kurz.Profilname, QStringLiteral("Kurz"));
    setzeRangText(kurz.Ueberschrift, QStringLiteral("Kurzliste"));
    kurz.VonPlatz = int16_t(1);
    kurz.BisPlatz = int16_t(99);
    kurz.Minimum = 1;
    for (auto& w : kurz.WertungArray) w = int16_t(-1);
    kurz.WertungArray[0] = kurz.WertungArray[1] = int16_t(m.konserve);
    for (auto& b : kurz.WkWahl) b = true;
    for (auto& b : kurz.WertungBeruecksichtigen) b = true;
    m.meet().file<RanglistenProfilSatz>(kRangProfDatei).replaceAll({kurz});
    QByteArray gruppen = profilgruppenVorlagesatz();
    QByteArray abend = profilgruppenVorlagesatz();
    abend[2] = char(5);
    abend.replace(3, 5, "Abend");
    abend[45] = char(4);
    abend.replace(46, 4, "Kurz");
    RawRecordFile(m.meet().path(kRangProfilgruppenDatei), kDruckePlanenSatzGroesse).replaceAllRaw(gruppen + abend);

    bool gruppenlauf = false, erster = false;
    Tausch daten(ranglistenSchreiber().datenDatei, {[&](const RanglistenDateiAuftrag& a) {
                     gruppenlauf = a.gruppenlauf;
                     erster = a.gruppenStart && *a.gruppenStart;
                 }});
    Druckauftraege auftraege(m.meet());
    TRanglistenDlg d(auftraege);
    d.DateiAusgabe = true;
    d.Scalieren();
    d.show();
    EXPECT_EQ(d.SchalterAbbruch->text(), QStringLiteral("Ende"));
    EXPECT_FALSE(d.ProfilSpeichern->isEnabled());      // nothing to save without a scoring
    EXPECT_FALSE(d.ProfilgruppePlanen->isEnabled());   // the print planning is not there yet

    auto waehle = [](int zeile) {
        return [zeile](TRanglistenSchluesselDlg* p) {
            if (zeile < 0) return p->reject();
            p->ListeLaden->setCurrentRow(zeile);
            p->SchalterOK->click();
        };
    };
    test::bedieneModal<TRanglistenSchluesselDlg>(waehle(0), [&] { d.ProfilLaden->click(); });
    EXPECT_EQ(d.EditUeberschrift->text(), QStringLiteral("Kurzliste"));
    EXPECT_EQ(d.Wertungsliste->count(), 2);
    EXPECT_EQ(d.Wertungsliste->currentRow(), 1);  // the last entry
    EXPECT_TRUE(d.ProfilSpeichern->isEnabled());

    d.RadioDatensatzDatei->click();
    test::bedieneModal<TRanglistenSchluesselDlg>(waehle(0), [&] { d.ProfilgruppeStarten->click(); });
    EXPECT_TRUE(gruppenlauf);
    EXPECT_TRUE(erster);
    EXPECT_FALSE(d.Export_Profilgruppe_Datensatz || d.Export_Profilgruppe_Datensatz_Start);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Ranglisten-Profilgruppe\n\n\" Abend \"\n\nwurde ausgegeben.")));
    gruppenlauf = false;
    msgs.shown.clear();
    test::bedieneModal<TRanglistenSchluesselDlg>(waehle(-1), [&] { d.ProfilgruppeStarten->click(); });
    EXPECT_FALSE(gruppenlauf);  // cancelled: nothing runs
    EXPECT_TRUE(msgs.shown.empty());

    // " Nutze Daten-Datei" takes the profile buttons away.
    d.RadioTXTDatei->click();
    d.CheckDatenAusDatensatzDatei->setChecked(true);
    d.CheckDatenAusDatensatzDateiClick();
    for (QPushButton* b : {d.ProfilLaden, d.ProfilSpeichern, d.ProfilgruppePlanen, d.ProfilgruppeStarten}) EXPECT_FALSE(b->isEnabled());
    d.CheckDatenAusDatensatzDatei->setChecked(false);
    d.CheckDatenAusDatensatzDateiClick();
    for (QPushButton* b : {d.ProfilLaden, d.ProfilSpeichern, d.ProfilgruppeStarten}) EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(d.ProfilgruppePlanen->isEnabled());
}

TEST(RanglistenDialog, VereinsPunktestandLiefertDenLetztenWettkampf) {
    ScriptedMessages msgs;
    RangMeet m(3, 2);
    m.ergebnis(1, m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 100);
    m.ergebnis(2, m.personen[1], 'A', QStringLiteral(" 1:01,00"), 1, 90);
    std::array<int16_t, kRangSlots> liste;
    liste.fill(int16_t(-1));
    liste[0] = int16_t(m.konserve);
    schreibeRangWert(m.meet(), liste);
    const QString ziel = m.meet().diskPath(QStringLiteral("Export/RangVereine.txt"));
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    auto altesZiel = [&] {
        QFile f(ziel);
        f.open(QIODevice::WriteOnly);
        f.write("alt");
    };
    Druckauftraege auftraege(m.meet());
    auftraege.kit().nachrichten = [] {};

    // Without the file writer the OK says so, the dialog stays, and "Ende" gives nothing.
    std::optional<Tausch<std::function<Dateiergebnis(const RanglistenDateiAuftrag&)>>> ohne;
    ohne.emplace(ranglistenSchreiber().mergeDatei, nullptr);
    altesZiel();
    test::bedieneModal<TRanglistenDlg>(
        [&](TRanglistenDlg* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Rangliste für Vereins-Punktestand"));
            EXPECT_FALSE(QFileInfo::exists(ziel));  // the old hand-over file went at the opening
            EXPECT_EQ(d->ComboAddition->currentIndex(), 1);
            EXPECT_FALSE(d->ComboAddition->isEnabled());
            EXPECT_EQ(d->bisPlatz->value(), 9999);
            d->SchalterOK->click();
            EXPECT_TRUE(d->isVisible());
            d->SchalterAbbruch->click();
        },
        [&] { EXPECT_EQ(RanglisteFuerVereinsPunktestand(auftraege, nullptr, false), std::nullopt); });
    EXPECT_TRUE(msgs.anyContains(kNochNichtVerfuegbar));
    ohne.reset();

    // With the writer: the last event evaluated goes back to the points standing.
    RanglistenDateiAuftrag erhalten;
    Tausch schreiber(ranglistenSchreiber().mergeDatei, {[&](const RanglistenDateiAuftrag& a) {
                         erhalten = a;
                         QFile f(a.datei);
                         f.open(QIODevice::WriteOnly);
                         f.write("x");
                         return Dateiergebnis::Geschrieben;
                     }});
    std::optional<int> letzter;
    test::bedieneModal<TRanglistenDlg>([&](TRanglistenDlg* d) { d->SchalterOK->click(); },
                                       [&] { letzter = RanglisteFuerVereinsPunktestand(auftraege, nullptr, true); });
    EXPECT_EQ(letzter, std::optional<int>(3));
    EXPECT_EQ(erhalten.datei, m.meet().path(QStringLiteral("Export/RangVereine.txt")));
    EXPECT_TRUE(erhalten.Vereinsergebnis);
}
