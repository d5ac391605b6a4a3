// The set-up dialog's panels: every control of the ten list kinds and their signals.
#include "tsprechervordlg.h"
#include "eingabefelder.h"

#include "events/tdruckbegrenzung.h"
#include "events/twkauswahldialog.h"
#include "people/tclientpasswort.h"
#include "rankings/ranglistengruppen.h"
#include "rankings/tranglistenschluesseldlg.h"

#include "platform/laufwerk.h"

#include "benannt.h"
#include "context.h"
#include "dialoghelfer.h"
#include "feldart.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"
#include "wktitel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

const QString kNummerierung[2][2] = {
    {QStringLiteral("  von langsam zu schnell nummerieren"), QStringLiteral("  von schnell zu langsam nummerieren")},
    {QStringLiteral("  steigende Startnummern"), QStringLiteral("  fallende Startnummern")}};


} // namespace

void TSprecherVorDlg::aufbauen() {
    setWindowTitle(QStringLiteral("ZUV-Wellar          Sprecher-Bildschirm"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    haupt->addLayout(links);

    auto check = [](QWidget* eltern, QLayout* l, const char* name, const QString& text) {
        auto* c = benannt(new QCheckBox(text, eltern), name);
        l->addWidget(c);
        return c;
    };
    auto spin = [](QWidget* eltern, const char* name, int lo, int hi, int wert) {
        auto* s = benannt(new QSpinBox(eltern), name);
        s->setRange(lo, hi);
        s->setValue(wert);
        return s;
    };
    auto combo = [](QWidget* eltern, const char* name, const QStringList& items) {
        auto* c = benannt(new QComboBox(eltern), name);
        c->addItems(items);
        return c;
    };
    auto zeile = [](QVBoxLayout* l, std::initializer_list<QWidget*> ws) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws) h->addWidget(w);
        h->addStretch();
        l->addLayout(h);
    };

    // ---- list kind ----
    GruppeListenart = benannt(new QGroupBox(QStringLiteral(" Listenart "), this), "GruppeListenart");
    auto* gl = new QVBoxLayout(GruppeListenart);
    ComboListenart = benannt(new QComboBox(GruppeListenart), "ComboListenart");
    gl->addWidget(ComboListenart);
    links->addWidget(GruppeListenart);
    LabelInfoDesk = benannt(new QLabel(QStringLiteral("Info- Desk"), this), "LabelInfoDesk");
    LabelInfoDesk->setVisible(false);
    links->addWidget(LabelInfoDesk);

    // ---- event range ----
    WkOptionen = benannt(new QGroupBox(QStringLiteral(" Wettkämpfe "), this), "WkOptionen");
    auto* wl = new QGridLayout(WkOptionen);
    LabelVonWK = new QLabel(QStringLiteral("von WK"), WkOptionen);
    vonWK = benannt(new QComboBox(WkOptionen), "vonWK");
    LabelBisWK = new QLabel(QStringLiteral("bis WK"), WkOptionen);
    bisWK = benannt(new QComboBox(WkOptionen), "bisWK");
    wl->addWidget(LabelVonWK, 0, 0);
    wl->addWidget(vonWK, 0, 1);
    wl->addWidget(LabelBisWK, 1, 0);
    wl->addWidget(bisWK, 1, 1);
    CheckBoxWkEinzeln = benannt(new QCheckBox(QStringLiteral(" WK einzeln auswählen"), WkOptionen), "CheckBoxWkEinzeln");
    wl->addWidget(CheckBoxWkEinzeln, 2, 0, 1, 2);
    CheckSGSchluessel = benannt(new QCheckBox(QStringLiteral(" SG-Schlüssel angeben"), WkOptionen), "CheckSGSchluessel");
    wl->addWidget(CheckSGSchluessel, 3, 0, 1, 2);
    ComboSGSchluessel = combo(WkOptionen, "ComboSGSchluessel",
                              {QStringLiteral(" keine Vereinskennzeichen"), QStringLiteral(" SG-Schlüssel angeben "),
                               QStringLiteral(" Nationalitäts-Abkürzung angeben"), QStringLiteral(" Verbands-Abkürzung angeben")});
    wl->addWidget(ComboSGSchluessel, 4, 0, 1, 2);
    links->addWidget(WkOptionen);

    GruppeVollbild = benannt(new QGroupBox(QStringLiteral(" &Anzeige "), this), "GruppeVollbild");
    auto* vl = new QVBoxLayout(GruppeVollbild);
    CheckVollbildmodus = check(GruppeVollbild, vl, "CheckVollbildmodus", QStringLiteral(" Vollbildmodus"));
    CheckVollbildmodus->setChecked(true);
    links->addWidget(GruppeVollbild);

    GruppeOK = benannt(new QGroupBox(this), "GruppeOK");
    auto* ol = new QVBoxLayout(GruppeOK);
    OKBtn = benannt(new QPushButton(QStringLiteral("&Zeigen"), GruppeOK), "OKBtn");
    CancelBtn = benannt(new QPushButton(QStringLiteral("&Ende"), GruppeOK), "CancelBtn");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), GruppeOK), "HelpBtn");
    OKBtn->setDefault(true);
    ol->addWidget(OKBtn);
    ol->addWidget(CancelBtn);
    ol->addWidget(HelpBtn);
    links->addWidget(GruppeOK);
    links->addStretch();

    // ---- options ----
    GruppeOptionen = benannt(new QGroupBox(QStringLiteral(" Optionen "), this), "GruppeOptionen");
    auto* opt = new QVBoxLayout(GruppeOptionen);
    haupt->addWidget(GruppeOptionen, 1);

    // entry list
    MeldungslisteOptionen = benannt(new QWidget(GruppeOptionen), "MeldungslisteOptionen");
    {
        QWidget* p = MeldungslisteOptionen;
        auto* l = new QVBoxLayout(p);
        CheckAltersklasseMe = check(p, l, "CheckAltersklasseMe", QStringLiteral("  Angabe der Altersklasse"));
        CheckVorname = check(p, l, "CheckVorname", QStringLiteral("  Vornamen nach vorne"));
        CheckCupSchluesselMe = check(p, l, "CheckCupSchluesselMe", QStringLiteral("  Ranglisten-Schlüssel"));
        CheckHandicapsME = check(p, l, "CheckHandicapsME", QStringLiteral("  Handicaps"));
        TextHandicapME = new QLabel(QStringLiteral("Not-Handicap:"), p);
        SpinHandicapME = spin(p, "SpinHandicapME", 0, 16, 0);
        zeile(l, {TextHandicapME, SpinHandicapME});
        CheckPflichtzeitenME = check(p, l, "CheckPflichtzeitenME", QStringLiteral("  Pflichtzeiten"));
        CheckTrennung = check(p, l, "CheckTrennung", QStringLiteral("  Trennung"));
        EditTrennung = benannt(new QLineEdit(QStringLiteral("---------------  ab hier: Reserve  ---------------"), p), "EditTrennung");
        EditTrennung->setMaxLength(50);
        ui::deklariereFeld(EditTrennung, ui::Textart::Text);
        TextTrennung = new QLabel(QStringLiteral("nach Position:"), p);
        SpinTrennung = spin(p, "SpinTrennung", 1, 99, 1);
        l->addWidget(EditTrennung);
        zeile(l, {TextTrennung, SpinTrennung});
        CheckStaffelteilnehmerMe = check(p, l, "CheckStaffelteilnehmerMe", QStringLiteral("  Staffelteilnehmer"));
        GruppeJahrgaenge = combo(p, "GruppeJahrgaenge",
                                 {QStringLiteral("  alle Jahrgänge zusammen"), QStringLiteral("  jeden Jahrgang einzeln  ( von jung zu alt )"),
                                  QStringLiteral("  jeden Jahrgang einzeln  ( von alt zu jung )"),
                                  QStringLiteral("  Altersklassen  ( gespeicherte Angaben )"),
                                  QStringLiteral("  Altersklassen  ( wie im Protokoll )")});
        l->addWidget(GruppeJahrgaenge);
        GruppeNummerierung = combo(p, "GruppeNummerierung", {kNummerierung[0][0], kNummerierung[0][1]});
        l->addWidget(GruppeNummerierung);
        SortiertNachStartNummer = check(p, l, "SortiertNachStartNummer", QStringLiteral("  nach Startnummern sortiert"));
        CheckKurzeVereinsnamenME = check(p, l, "CheckKurzeVereinsnamenME", QStringLiteral("  kurze Vereinsnamen"));
        CheckHandicapTrennungME = check(p, l, "CheckHandicapTrennungME", QStringLiteral("  Jahrgänge nach Handicaps trennen"));
        CheckRekordeME = check(p, l, "CheckRekordeME", QStringLiteral("  Rekorde"));
        CheckAbmeldungenSeparat = check(p, l, "CheckAbmeldungenSeparat", QStringLiteral("  Abmeldungen separieren"));
        CheckUhrzeitME = check(p, l, "CheckUhrzeitME", QStringLiteral("  Uhrzeit (wie zuletzt)"));
        CheckLaufeinteilung = check(p, l, "CheckLaufeinteilung", QStringLiteral("  Laufeinteilung"));
        CheckLaufeinteilung->setVisible(false);
        opt->addWidget(p);
    }
    // start list
    MeldeergebnisOptionen = benannt(new QWidget(GruppeOptionen), "MeldeergebnisOptionen");
    {
        QWidget* p = MeldeergebnisOptionen;
        auto* l = new QVBoxLayout(p);
        CheckAltersklasseM = check(p, l, "CheckAltersklasseM", QStringLiteral("  Angabe der Altersklasse"));
        CheckVornameME = check(p, l, "CheckVornameME", QStringLiteral("  Vornamen nach vorne"));
        CheckCupSchluessel = check(p, l, "CheckCupSchluessel", QStringLiteral("  Ranglisten-Schlüssel"));
        CheckPflichtzeiten = check(p, l, "CheckPflichtzeiten", QStringLiteral("  Pflichtzeiten"));
        CheckHandicaps = check(p, l, "CheckHandicaps", QStringLiteral("  Handicaps"));
        TextHandicap = new QLabel(QStringLiteral("Not-Handicap:"), p);
        SpinHandicap = spin(p, "SpinHandicap", 0, 16, 0);
        zeile(l, {TextHandicap, SpinHandicap});
        CheckStaffelteilnehmer = check(p, l, "CheckStaffelteilnehmer", QStringLiteral("  Staffelteilnehmer"));
        CheckMeldezeiten = check(p, l, "CheckMeldezeiten", QStringLiteral("  Meldezeiten"));
        CheckMeldezeiten->setChecked(true);
        LaufAnzahl = check(p, l, "LaufAnzahl", QStringLiteral("  Anzahl der Läufe"));
        CheckKurzeVereinsnamen = check(p, l, "CheckKurzeVereinsnamen", QStringLiteral("  kurze Vereinsnamen"));
        CheckRekordeST = check(p, l, "CheckRekordeST", QStringLiteral("  Rekorde"));
        CheckAbmeldungenST = check(p, l, "CheckAbmeldungenST", QStringLiteral("  Abmeldungen ohne Bahn"));
        Seitenumbruch = check(p, l, "Seitenumbruch", QStringLiteral("  Seitenumbruch im Lauf zulassen"));
        Seitenumbruch->setChecked(true);
        CheckUhrzeit = check(p, l, "CheckUhrzeit", QStringLiteral("  Uhrzeit angeben"));
        CheckUhrzeitWieZuletzt = check(p, l, "CheckUhrzeitWieZuletzt", QStringLiteral(" Uhrzeit wie zuletzt"));
        CheckUhrzeitWieZuletzt->setChecked(true);
        ZeitSteuerelemente = benannt(new QWidget(p), "ZeitSteuerelemente");
        auto* z = new QGridLayout(ZeitSteuerelemente);
        EditAnfang = benannt(new ui::Wertfeld(ZeitSteuerelemente), "EditAnfang");
        // Hours (the first digit optional) and minutes; see setzeAnfang.
        ui::deklariereFeld(EditAnfang, ui::Feldart::Uhrzeit, QStringLiteral("!90:00;0;_"));
        EditLauf = spin(ZeitSteuerelemente, "EditLauf", 0, 300, 30);
        EditWK = spin(ZeitSteuerelemente, "EditWK", 0, 300, 90);
        LabelEditWK1 = new QLabel(QStringLiteral("zwischen WK"), ZeitSteuerelemente);
        LabelEditWK2 = new QLabel(QStringLiteral("Sekunden"), ZeitSteuerelemente);
        z->addWidget(new QLabel(QStringLiteral("Anfang  "), ZeitSteuerelemente), 0, 0);
        z->addWidget(EditAnfang, 0, 1);
        z->addWidget(new QLabel(QStringLiteral("Uhr"), ZeitSteuerelemente), 0, 2);
        z->addWidget(new QLabel(QStringLiteral("zwischen Läufen"), ZeitSteuerelemente), 1, 0);
        z->addWidget(EditLauf, 1, 1);
        z->addWidget(new QLabel(QStringLiteral("Sekunden"), ZeitSteuerelemente), 1, 2);
        z->addWidget(LabelEditWK1, 2, 0);
        z->addWidget(EditWK, 2, 1);
        z->addWidget(LabelEditWK2, 2, 2);
        ZeitAutomatisch = benannt(new QRadioButton(QStringLiteral("  fortlaufend"), ZeitSteuerelemente), "ZeitAutomatisch");
        ZeitEinzeln = benannt(new QRadioButton(QStringLiteral("  jeden WK einzeln"), ZeitSteuerelemente), "ZeitEinzeln");
        ZeitAutomatisch->setChecked(true);
        z->addWidget(ZeitAutomatisch, 3, 0, 1, 3);
        z->addWidget(ZeitEinzeln, 4, 0, 1, 3);
        l->addWidget(ZeitSteuerelemente);
        opt->addWidget(p);
    }
    // results
    ProtokollOptionen = benannt(new QWidget(GruppeOptionen), "ProtokollOptionen");
    {
        QWidget* p = ProtokollOptionen;
        auto* l = new QVBoxLayout(p);
        CheckAltersklasseP = check(p, l, "CheckAltersklasseP", QStringLiteral("  Angabe der Altersklasse"));
        CheckLapZeiten = check(p, l, "CheckLapZeiten", QStringLiteral("  LAP-Zeiten"));
        CheckVornamePro = check(p, l, "CheckVornamePro", QStringLiteral("  Vornamen nach vorne"));
        CheckStaffelalter = check(p, l, "CheckStaffelalter", QStringLiteral("  Staffelalter"));
        CheckENMstreichen = check(p, l, "CheckENMstreichen", QStringLiteral("  ENM-Vermerk bei Nachweis streichen"));
        CheckENMstreichen->setChecked(true);
        CheckPlatzierungen = check(p, l, "CheckPlatzierungen", QStringLiteral("  Platzierungen"));
        CheckPlatzierungen->setChecked(true);
        CheckKurzeVereinsnamenPro = check(p, l, "CheckKurzeVereinsnamenPro", QStringLiteral("  kurze Vereinsnamen"));
        CheckRekordePr = check(p, l, "CheckRekordePr", QStringLiteral("  Rekorde"));
        RahmenAchtung = benannt(new QLabel(QStringLiteral("Achtung:\nMindestens 1 Test-Protokoll ist vorhanden !"), p), "RahmenAchtung");
        RahmenAchtung->setStyleSheet(QStringLiteral("color: red;"));
        RahmenAchtung->setVisible(false);
        l->addWidget(RahmenAchtung);
        opt->addWidget(p);
    }
    // ranking
    RanglistOptionen = benannt(new QWidget(GruppeOptionen), "RanglistOptionen");
    {
        QWidget* p = RanglistOptionen;
        auto* l = new QVBoxLayout(p);
        vonPlatz = spin(p, "vonPlatz", 1, 999, 1);
        bisPlatz = spin(p, "bisPlatz", 1, 100, 10);
        zeile(l, {new QLabel(QStringLiteral(" von Platz"), p), vonPlatz, new QLabel(QStringLiteral(" bis Platz"), p), bisPlatz});
        ComboAddition = combo(p, "ComboAddition", {QStringLiteral("Punkte-Addition"), QStringLiteral("Zeit-Addition")});
        ComboGeschlecht = combo(p, "ComboGeschlecht",
                                {QStringLiteral("nur männliche WK"), QStringLiteral("nur weibliche WK"),
                                 QStringLiteral("nur mixed WK"), QStringLiteral("alle WK gemischt")});
        ComboStaffel = combo(p, "ComboStaffel",
                             {QStringLiteral("nur Einzelstarts"), QStringLiteral("nur Staffeln"), QStringLiteral("Einzelstarts & Staffeln")});
        zeile(l, {ComboAddition, ComboGeschlecht, ComboStaffel});
        CheckVorlauf = check(p, l, "CheckVorlauf", QStringLiteral(" Vorlauf beachten"));
        CheckBeste = benannt(new QCheckBox(QStringLiteral(" nur die besten"), p), "CheckBeste");
        Beste = spin(p, "Beste", 1, 20, 3);
        BesteText = benannt(new QLabel(QStringLiteral(" Ergebnisse"), p), "BesteText");
        zeile(l, {CheckBeste, Beste, BesteText});
        CheckEintraege = check(p, l, "CheckEintraege", QStringLiteral(" Anzahl der Einträge"));
        CheckMinimum = benannt(new QCheckBox(QStringLiteral(" nur bei mind."), p), "CheckMinimum");
        CheckMinimum->setChecked(true);
        Minimum = spin(p, "Minimum", 1, 20, 1);
        MinimumText = benannt(new QLabel(QStringLiteral(" Einträgen"), p), "MinimumText");
        zeile(l, {CheckMinimum, Minimum, MinimumText});
        auto* sl = new QGridLayout;
        for (int i = 0; i < 5; ++i) {
            const QByteArray name = "ComboSchluessel" + QByteArray::number(i + 1);
            ComboSchluessel[size_t(i)] = combo(p, name.constData(),
                                               {QStringLiteral("nicht beachten"), QStringLiteral("nur ja"), QStringLiteral("nur nein")});
            sl->addWidget(new QLabel(QStringLiteral("Schlüssel %1").arg(i + 1), p), i, 0);
            sl->addWidget(ComboSchluessel[size_t(i)], i, 1);
        }
        l->addLayout(sl);
        EditUeberschrift = benannt(new QLineEdit(QStringLiteral("Rangliste"), p), "EditUeberschrift");
        EditUeberschrift->setMaxLength(35);
        ui::deklariereFeld(EditUeberschrift, ui::Textart::Text);
        zeile(l, {new QLabel(QStringLiteral("Titel"), p), EditUeberschrift});
        CheckUmgekehrteReihenfolge = check(p, l, "CheckUmgekehrteReihenfolge", QStringLiteral(" umgekehrte Reihenfolge"));
        CheckHandicapsRL = benannt(new QCheckBox(QStringLiteral(" Handicap"), p), "CheckHandicapsRL");
        SpinHandicapsRL = spin(p, "SpinHandicapsRL", 1, 16, 1);
        SpinHandicapsRL->setVisible(false);
        zeile(l, {CheckHandicapsRL, SpinHandicapsRL});
        CheckAlleEintraege = check(p, l, "CheckAlleEintraege", QStringLiteral(" alle (20) Einzelergebnisse"));
        CheckNachEintraegenSteigend = check(p, l, "CheckNachEintraegenSteigend", QStringLiteral(" nach Einträgen steigend"));
        CheckNachEintraegenSinkend = check(p, l, "CheckNachEintraegenSinkend", QStringLiteral(" nach Einträgen sinkend"));
        CheckNurStatusA = check(p, l, "CheckNurStatusA", QStringLiteral(" nur \"angetretene\" Einträge"));
        ProfilLaden = benannt(new QPushButton(QStringLiteral("Profil laden"), p), "ProfilLaden");
        ProfilSpeichern = benannt(new QPushButton(QStringLiteral("Profil speichern"), p), "ProfilSpeichern");
        CheckWK = benannt(new QPushButton(QStringLiteral("WK einzeln"), p), "CheckWK");
        CheckWertungen = benannt(new QPushButton(QStringLiteral("WK-Wertung"), p), "CheckWertungen");
        zeile(l, {ProfilLaden, ProfilSpeichern, CheckWK, CheckWertungen});
        opt->addWidget(p);
    }
    // entry counts
    MeldungenOptionen = benannt(new QWidget(GruppeOptionen), "MeldungenOptionen");
    {
        QWidget* p = MeldungenOptionen;
        auto* l = new QVBoxLayout(p);
        CheckAktive = check(p, l, "CheckAktive", QStringLiteral(" Aktive nach Geschlecht"));
        CheckMeldungen = check(p, l, "CheckMeldungen", QStringLiteral(" Meldungen nach Geschlecht"));
        CheckSortiertNachOrt = check(p, l, "CheckSortiertNachOrt", QStringLiteral(" sortiert nach Vereinsort"));
        CheckSortiertNachVerband = check(p, l, "CheckSortiertNachVerband", QStringLiteral(" sortiert nach Verband"));
        CheckLSVKuerzel = check(p, l, "CheckLSVKuerzel", QStringLiteral(" LSV-Kürzel statt -Kennziffer"));
        CheckVorlaufBeachten = check(p, l, "CheckVorlaufBeachten", QStringLiteral(" Zwischen-/Endläufe nicht zählen"));
        CheckVorlaufBeachten->setChecked(true);
        CheckKurzeVereinsnamenZahl = check(p, l, "CheckKurzeVereinsnamenZahl", QStringLiteral(" kurze Vereinsnamen"));
        CheckAbmeldungen = check(p, l, "CheckAbmeldungen", QStringLiteral(" Abmeldungen nicht zählen"));
        opt->addWidget(p);
    }
    // points standing
    PunktestandOptionen = benannt(new QWidget(GruppeOptionen), "PunktestandOptionen");
    {
        QWidget* p = PunktestandOptionen;
        auto* l = new QVBoxLayout(p);
        ComboBeruecksichtigung = combo(
            p, "ComboBeruecksichtigung",
            {QStringLiteral(" nur weibl. WK"), QStringLiteral(" nur männl. WK"), QStringLiteral(" nur mixed WK"),
             QStringLiteral(" erst weibl., dann männl. WK"), QStringLiteral(" erst weibl., dann mixed WK"),
             QStringLiteral(" erst männl., dann mixed WK"), QStringLiteral(" weibl. und männl. WK"),
             QStringLiteral(" weibl. und mixed WK"), QStringLiteral(" männl. und mixed WK"),
             QStringLiteral(" erst weibl., dann männl., dann mixed WK"), QStringLiteral(" erst weibl. und männl., dann mixed WK"),
             QStringLiteral(" erst weibl. und mixed, dann männl. WK"), QStringLiteral(" erst weibl., dann männl. und mixed WK"),
             QStringLiteral(" alle WK")});
        ComboBeruecksichtigung->setCurrentIndex(13);
        zeile(l, {new QLabel(QStringLiteral("Geschlecht"), p), ComboBeruecksichtigung});
        CheckGruppen = check(p, l, "CheckGruppen", QStringLiteral("  nach Gruppen sortieren"));
        RadioPunkte = benannt(new QRadioButton(QStringLiteral(" Punkte"), p), "RadioPunkte");
        RadioZeiten = benannt(new QRadioButton(QStringLiteral(" Zeiten"), p), "RadioZeiten");
        RadioPunkte->setChecked(true);
        zeile(l, {new QLabel(QStringLiteral("Ausgabe als"), p), RadioPunkte, RadioZeiten});
        SpinProzent = spin(p, "SpinProzent", 80, 130, 100);
        SpinProzent->setSingleStep(1);
        zeile(l, {new QLabel(QStringLiteral("Schriftgröße"), p), SpinProzent, new QLabel(QStringLiteral("  Prozent "), p)});
        CheckPktDifferenz = check(p, l, "CheckPktDifferenz", QStringLiteral("  Differenz ausgeben"));
        CheckPktDifferenz->setChecked(true);
        RadioFernsteuerung = combo(p, "RadioFernsteuerung",
                                   {QStringLiteral(" keine Fernsteuerung"), QStringLiteral(" steuern"), QStringLiteral(" gesteuert werden")});
        zeile(l, {new QLabel(QStringLiteral(" Fernsteuerung "), p), RadioFernsteuerung});
        LabelUeberschriftPkt = new QLabel(QStringLiteral("Überschrift"), p);
        EditUeberschriftPkt = benannt(new QLineEdit(QStringLiteral("Ergebnis nach Wettkampf"), p), "EditUeberschriftPkt");
        EditUeberschriftPkt->setMaxLength(35);
        ui::deklariereFeld(EditUeberschriftPkt, ui::Textart::Text);
        zeile(l, {LabelUeberschriftPkt, EditUeberschriftPkt});
        opt->addWidget(p);
    }
    // medal table
    MedaillenOptionen = benannt(new QWidget(GruppeOptionen), "MedaillenOptionen");
    {
        QWidget* p = MedaillenOptionen;
        auto* l = new QGridLayout(p);
        auto liste = [&](const char* name, QListWidget*& lw, QLabel*& anz, QPushButton*& a, QPushButton*& k, int spalte) {
            lw = benannt(new QListWidget(p), name);
            lw->setSelectionMode(QAbstractItemView::MultiSelection);
            anz = new QLabel(p);
            a = new QPushButton(QStringLiteral("alle"), p);
            k = new QPushButton(QStringLiteral("keine"), p);
            l->addWidget(lw, 0, spalte, 1, 2);
            l->addWidget(anz, 1, spalte, 1, 2);
            l->addWidget(a, 2, spalte);
            l->addWidget(k, 2, spalte + 1);
        };
        liste("WKListe", WKListe, AnzeigeWK, SchalterAlleWK, SchalterKeineWK, 0);
        liste("Wertungsliste", Wertungsliste, AnzeigeW, SchalterAlleWertungen, SchalterKeineWertungen, 2);
        liste("Jahrgaenge", Jahrgaenge, AnzeigeJ, SchalterAlleJahrgaenge, SchalterKeineJahrgaenge, 4);
        auto* fl = new QVBoxLayout;
        CheckMaennlich = check(p, fl, "CheckMaennlich", QStringLiteral("  männl. WK"));
        CheckWeiblich = check(p, fl, "CheckWeiblich", QStringLiteral("  weibl. WK"));
        CheckMixed = check(p, fl, "CheckMixed", QStringLiteral("  mixed WK"));
        CheckEinzel = check(p, fl, "CheckEinzel", QStringLiteral("  Einzel-WK"));
        CheckStaffel = check(p, fl, "CheckStaffel", QStringLiteral("  Staffel-WK"));
        for (QCheckBox* c : {CheckMaennlich, CheckWeiblich, CheckMixed, CheckEinzel, CheckStaffel}) c->setChecked(true);
        GruppeVersion = combo(p, "GruppeVersion", {QStringLiteral(" Vereine"), QStringLiteral(" Aktive")});
        fl->addWidget(GruppeVersion);
        CheckKeineHandicaps = check(p, fl, "CheckKeineHandicaps", QStringLiteral("  keine Handicap-Wertungen"));
        CheckNurHandicaps = check(p, fl, "CheckNurHandicaps", QStringLiteral("  nur Handicap-Wertungen"));
        CheckSGSchluessel2 = check(p, fl, "CheckSGSchluessel2", QStringLiteral("  SG-Schlüssel angeben"));
        CheckBisPlatz = check(p, fl, "CheckBisPlatz", QStringLiteral(" nur bis Platz-Nr. "));
        SpinBisPlatz = spin(p, "SpinBisPlatz", 1, 999, 50);
        fl->addWidget(SpinBisPlatz);
        SpiegelProfilLaden = benannt(new QPushButton(QStringLiteral("Profil laden"), p), "SpiegelProfilLaden");
        fl->addWidget(SpiegelProfilLaden);
        l->addLayout(fl, 0, 6, 3, 1);
        opt->addWidget(p);
    }
    // participants
    TeilnehmerlisteOptionen = benannt(new QWidget(GruppeOptionen), "TeilnehmerlisteOptionen");
    {
        QWidget* p = TeilnehmerlisteOptionen;
        auto* h = new QHBoxLayout(p);
        Vereinsliste = benannt(new QListWidget(p), "Vereinsliste");
        h->addWidget(Vereinsliste, 1);
        auto* l = new QVBoxLayout;
        h->addLayout(l);
        auto radio = [&](const char* name, const QString& text) {
            auto* r = benannt(new QRadioButton(text, p), name);
            l->addWidget(r);
            return r;
        };
        RadioName = radio("RadioName", QStringLiteral("  nur Name"));
        RadioME = radio("RadioME", QStringLiteral("  Meldungslisten-Position"));
        RadioST = radio("RadioST", QStringLiteral("  Meldeergebnis-Position"));
        RadioPro = radio("RadioPro", QStringLiteral("  Endzeit, Punkte"));
        RadioMelde = radio("RadioMelde", QStringLiteral("  Meldungsliste"));
        CheckMeldezeit = check(p, l, "CheckMeldezeit", QStringLiteral("  Meldezeit"));
        CheckAbmeldung = check(p, l, "CheckAbmeldung", QStringLiteral("  Abmeldungsvermerk"));
        CheckStartnummern = check(p, l, "CheckStartnummern", QStringLiteral("  Startnummern"));
        CheckZeiten = check(p, l, "CheckZeiten", QStringLiteral("  Zeitaddition"));
        CheckPunkte = check(p, l, "CheckPunkte", QStringLiteral("  Punkteaddition"));
        AlleNamen = check(p, l, "AlleNamen", QStringLiteral("  alle Namen"));
        auto* sortGruppe = new QWidget(p);
        auto* sl = new QVBoxLayout(sortGruppe);
        RadioSortiertName = benannt(new QRadioButton(QStringLiteral("  nach Namen sortiert"), sortGruppe), "RadioSortiertName");
        RadioSortiertJahrgang = benannt(new QRadioButton(QStringLiteral("  nach Jahrgang sortiert"), sortGruppe), "RadioSortiertJahrgang");
        sl->addWidget(RadioSortiertName);
        sl->addWidget(RadioSortiertJahrgang);
        l->addWidget(sortGruppe);
        CheckHandicapsTL = check(p, l, "CheckHandicapsTL", QStringLiteral("  Handicaps"));
        SpinHandicapTL = spin(p, "SpinHandicapTL", 0, 16, 0);
        SpinHandicapTL->setVisible(false);
        l->addWidget(SpinHandicapTL);
        CheckTLUhrzeit = check(p, l, "CheckTLUhrzeit", QStringLiteral("  Uhrzeit (wie zuletzt)"));
        CheckTLStaffelteilnehmer = check(p, l, "CheckTLStaffelteilnehmer", QStringLiteral("  Staffelteilnehmer"));
        CheckRangSchluesselTL = check(p, l, "CheckRangSchluesselTL", QStringLiteral("  Ranglisten-Schlüssel"));
        CheckGeschlechtTL = check(p, l, "CheckGeschlechtTL", QStringLiteral("  Geschlecht"));
        CheckAltersklasseTL = check(p, l, "CheckAltersklasseTL", QStringLiteral("  Altersklasse"));
        opt->addWidget(p);
    }
    // event sequence
    WkFolgeOptionen = benannt(new QWidget(GruppeOptionen), "WkFolgeOptionen");
    {
        auto* l = new QVBoxLayout(WkFolgeOptionen);
        CheckWkUhrzeit = check(WkFolgeOptionen, l, "CheckWkUhrzeit", QStringLiteral("  Start-/Endzeiten der Wettkämpfe"));
        opt->addWidget(WkFolgeOptionen);
    }
    opt->addStretch();
}

void TSprecherVorDlg::verbinden() {
    connect(ComboListenart, &QComboBox::currentIndexChanged, this, [this] {
        if (aktiviert_) ComboListenartChange();
    });
    connect(vonWK, &QComboBox::currentIndexChanged, this, [this] {
        if (!synchron_) vonWKChange();
    });
    connect(bisWK, &QComboBox::currentIndexChanged, this, [this] {
        if (!synchron_) bisWKChange();
    });
    connect(vonWK, &QComboBox::activated, this, [this] { SetzeWKBereich(); });
    connect(CheckBoxWkEinzeln, &QCheckBox::toggled, this, [this] { CheckBoxWkEinzelnClick(); });
    connect(ComboSGSchluessel, &QComboBox::currentIndexChanged, this, [this](int i) { ComboSGSchluessel->setProperty("Tag", i); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(CheckVollbildmodus, &QCheckBox::clicked, this, [this] { CheckVollbildmodusClick(); });

    // entry list
    auto handicapME = [this] {
        const bool an = CheckHandicapsME->isChecked() || CheckHandicapTrennungME->isChecked();
        TextHandicapME->setVisible(an);
        SpinHandicapME->setVisible(an);
    };
    connect(CheckHandicapsME, &QCheckBox::toggled, this, handicapME);
    connect(CheckHandicapTrennungME, &QCheckBox::toggled, this, handicapME);
    handicapME();
    auto trennung = [this] {
        const bool an = CheckTrennung->isChecked();
        EditTrennung->setVisible(an);
        TextTrennung->setVisible(an);
        SpinTrennung->setVisible(an);
    };
    connect(CheckTrennung, &QCheckBox::toggled, this, trennung);
    connect(CheckTrennung, &QCheckBox::clicked, this, [](bool an) {
        if (an)
            zeigeWarnung(QStringLiteral("Die Ausgabe einer Trennung\nund die gewählte Nummerierung\nkönnen sich unter Umständen widersprechen !"));
    });
    trennung();
    connect(SortiertNachStartNummer, &QCheckBox::toggled, this, [this](bool an) {
        const int i = GruppeNummerierung->currentIndex();
        const QSignalBlocker b(GruppeNummerierung);
        GruppeNummerierung->setItemText(0, kNummerierung[an ? 1 : 0][0]);
        GruppeNummerierung->setItemText(1, kNummerierung[an ? 1 : 0][1]);
        GruppeNummerierung->setCurrentIndex(i);
    });
    connect(CheckUhrzeitME, &QCheckBox::clicked, this, [this](bool an) {
        CheckUhrzeit->setChecked(an);
        CheckUhrzeitClick();
        sitzungsschalter().CheckUhrzeitAusgabe = an;
    });

    // start list
    auto handicap = [this] {
        TextHandicap->setVisible(CheckHandicaps->isChecked());
        SpinHandicap->setVisible(CheckHandicaps->isChecked());
    };
    connect(CheckHandicaps, &QCheckBox::toggled, this, handicap);
    handicap();
    auto nachfragen = [](QCheckBox* c, const QString& text) {
        QObject::connect(c, &QCheckBox::clicked, c, [c, text](bool an) {
            if (an) return;
            const int r = ZeigeMeldung(text, 2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true);
            if (r != mrJa) c->setChecked(true);
        });
    };
    nachfragen(CheckMeldezeiten,
               QStringLiteral("Die Meldezeiten gehören üblicherweise in das Meldeergebnis !\n\nMöchten Sie diese wirklich weglassen ?"));
    nachfragen(CheckPlatzierungen,
               QStringLiteral("Die Platzierungen gehören üblicherweise in das Protokoll !\n\nMöchten Sie diese wirklich weglassen ?"));
    connect(LaufAnzahl, &QCheckBox::clicked, this, [](bool an) { sitzungsschalter().CheckAnzahlDerLaeufe = an; });
    connect(CheckUhrzeit, &QCheckBox::clicked, this, [this] { CheckUhrzeitClick(); });
    connect(CheckUhrzeitWieZuletzt, &QCheckBox::clicked, this, [this] { CheckUhrzeitWieZuletztClick(); });
    connect(ZeitAutomatisch, &QRadioButton::clicked, this, [this] { ZeitAutomatischClick(); });
    connect(ZeitEinzeln, &QRadioButton::clicked, this, [this] { ZeitEinzelnClick(); });

    // ranking
    connect(vonPlatz, &QSpinBox::valueChanged, this, [this](int v) {
        if (synchron_) return;
        platz_.vonPlatzChange(v);
        zeigePlatz();
    });
    connect(bisPlatz, &QSpinBox::valueChanged, this, [this](int v) {
        if (synchron_) return;
        platz_.bisPlatzChange(v);
        zeigePlatz();
    });
    connect(CheckBeste, &QCheckBox::toggled, this, [this](bool an) {
        if (synchron_) return;
        besteMinimum_.CheckBesteClick(an);
        zeigeBesteMinimum();
    });
    connect(ComboAddition, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (synchron_) return;
        besteMinimum_.ComboAdditionChange(i);
        zeigeBesteMinimum();
    });
    connect(Beste, &QSpinBox::valueChanged, this, [this](int v) {
        if (synchron_) return;
        besteMinimum_.BesteChange(v);
        zeigeBesteMinimum();
    });
    connect(Minimum, &QSpinBox::valueChanged, this, [this](int v) {
        if (!synchron_) besteMinimum_.minimum = v;
    });
    // The minimum cannot be switched off.
    connect(CheckMinimum, &QCheckBox::toggled, this, [this](bool an) {
        if (!an) CheckMinimum->setChecked(true);
    });
    connect(CheckHandicapsRL, &QCheckBox::toggled, this, [this](bool an) {
        SpinHandicapsRL->setVisible(an);
        if (an && SpinHandicapsRL->value() < 1) SpinHandicapsRL->setValue(1);
    });
    connect(CheckNachEintraegenSteigend, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckNachEintraegenSinkend->setChecked(false);
    });
    connect(CheckNachEintraegenSinkend, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckNachEintraegenSteigend->setChecked(false);
    });
    connect(EditUeberschrift, &QLineEdit::editingFinished, this, [this] { EditUeberschrift->setText(TrimBlanks(EditUeberschrift->text())); });
    connect(ProfilLaden, &QPushButton::clicked, this, [this] { ProfilLadenClick(); });
    connect(ProfilSpeichern, &QPushButton::clicked, this, [this] { ProfilSpeichernClick(); });
    connect(CheckWK, &QPushButton::clicked, this, [this] { CheckWKClick(); });
    connect(CheckWertungen, &QPushButton::clicked, this, [this] { CheckWertungenClick(); });

    // medal table
    connect(WKListe, &QListWidget::itemSelectionChanged, this, [this] {
        if (synchron_ || !medaillen_) return;
        uebernimmMedaillenAuswahl();
        medaillen_->SetzeWertungsliste();
        zeigeMedaillenListen();
    });
    connect(Wertungsliste, &QListWidget::itemSelectionChanged, this, [this] {
        if (synchron_ || !medaillen_) return;
        uebernimmMedaillenAuswahl();
        medaillen_->SetzeJahrgaenge();
        zeigeMedaillenListen();
    });
    connect(Jahrgaenge, &QListWidget::itemSelectionChanged, this, [this] {
        if (synchron_ || !medaillen_) return;
        uebernimmMedaillenAuswahl();
        zeigeMedaillenListen();
    });
    auto knopf = [this](QPushButton* b, void (SprecherMedaillenListen::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] {
            if (!medaillen_) return;
            uebernimmMedaillenAuswahl();
            ((*medaillen_).*f)();
            zeigeMedaillenListen();
        });
    };
    knopf(SchalterAlleWK, &SprecherMedaillenListen::SchalterAlleWKClick);
    knopf(SchalterKeineWK, &SprecherMedaillenListen::SchalterKeineWKClick);
    knopf(SchalterAlleWertungen, &SprecherMedaillenListen::SchalterAlleWertungenClick);
    knopf(SchalterKeineWertungen, &SprecherMedaillenListen::SchalterKeineWertungenClick);
    knopf(SchalterAlleJahrgaenge, &SprecherMedaillenListen::SchalterAlleJahrgaengeClick);
    knopf(SchalterKeineJahrgaenge, &SprecherMedaillenListen::SchalterKeineJahrgaengeClick);
    for (QCheckBox* c : {CheckMaennlich, CheckWeiblich, CheckMixed, CheckEinzel, CheckStaffel})
        connect(c, &QCheckBox::clicked, this, [this] {
            if (!medaillen_) return;
            uebernimmMedaillenAuswahl();
            medaillen_->SchalterAlleWKClick();
            zeigeMedaillenListen();
        });
    connect(GruppeVersion, &QComboBox::currentIndexChanged, this, [this] { GruppeVersionClick(); });
    connect(CheckBisPlatz, &QCheckBox::toggled, this, [this](bool an) { SpinBisPlatz->setVisible(an); });
    SpinBisPlatz->setVisible(false);
    connect(SpiegelProfilLaden, &QPushButton::clicked, this, [this] { SpiegelProfilLadenClick(); });

    // participants
    const std::array<QRadioButton*, 5> radios{RadioName, RadioME, RadioST, RadioPro, RadioMelde};
    for (int i = 0; i < 5; ++i)
        connect(radios[size_t(i)], &QRadioButton::clicked, this, [this, i] { TeilnehmerVersionClick(i); });
    connect(AlleNamen, &QCheckBox::clicked, this, [this] { AlleNamenClick(); });
    connect(CheckAbmeldung, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckStartnummern->setChecked(false);
    });
    connect(CheckStartnummern, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckAbmeldung->setChecked(false);
    });
    connect(CheckHandicapsTL, &QCheckBox::toggled, this, [this](bool an) {
        CheckHandicapsTL->setText(an ? QStringLiteral("  Handicaps   Not-Handicap:") : QStringLiteral("  Handicaps"));
        SpinHandicapTL->setVisible(an);
    });
    connect(Vereinsliste, &QListWidget::currentRowChanged, this, [this] { okFreigeben(); });
}

} // namespace wellar
