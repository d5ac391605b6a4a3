#include "tranglistendlg.h"

#include "ranglistendateien.h"
#include "ranglistendatendatei.h"
#include "ranglistenprofil.h"
#include "tranglistenschluesseldlg.h"

#include "events/tjgueberschneidung.h"
#include "events/twertungsauswahl.h"
#include "events/twkauswahldialog.h"
#include "people/tvereinsauswahl.h"
#include "people/vereinsauswahl.h"
#include "print/druckauftrag.h"
#include "print/druckername.h"
#include "protocol/protokollexportteil.h"
#include "events/tdruckbegrenzung.h"

#include "dialoghelfer.h"
#include "htmlrahmen.h"
#include "hinweis.h"
#include "satzzugriff.h"
#include "scaling.h"
#include "texte.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace wellar {

RanglistenSchreiber& ranglistenSchreiber() {
    static RanglistenSchreiber s = [] {
        RanglistenSchreiber r;
        r.textDatei = ExportiereRanglisteTXT;
        r.htmlDatei = ExportiereRanglisteHTML;
        r.mergeDatei = SchreibeRanglistUrkunden;
        r.datenDatei = [](const RanglistenDateiAuftrag& a) {
            bool start = false;
            try {
                StoreRankingDataFile(*a.meet, *a.rangliste, a.gruppenlauf, a.gruppenStart ? *a.gruppenStart : start);
            } catch (const MeetIoError& e) {
                zeigeFehler(e.meldung());
            }
        };
        return r;
    }();
    return s;
}

namespace {

void setzeFarbe(QFrame* f, const QColor& c) {
    QPalette p = f->palette();
    p.setColor(QPalette::Window, c);
    f->setPalette(p);
}

QColor farbeVon(const QFrame* f) { return f->palette().color(QPalette::Window); }

// "$00BBGGRR" of the standard settings as a colour.
QColor ausFarbText(const QString& text) { return QColor(QStringLiteral("#") + HtmlFarbe(text)); }

const QString kTextFilter = QStringLiteral("Textdateien (*.TXT *.txt);;alle Dateien (*)");
const QString kHtmlFilter = QStringLiteral("HTML-Dateien (*.HTM *.htm);;alle Dateien (*)");
const QString kKeinDatensatz =
    QStringLiteral("Die Datei konnte\nn i c h t   angelegt werden,\nda kein Datensatz abzuspeichern war !");

} // namespace

TRanglistenDlg::TRanglistenDlg(Druckauftraege& auftraege, QWidget* parent) : QDialog(parent), auftraege_(&auftraege) {
    setObjectName(QStringLiteral("RanglistenDlg"));
    setWindowTitle(QStringLiteral("Ausdruck der Rangliste"));
    for (auto& wk : WertungBeruecksichtigen) wk.fill(true);
    WertungArray.fill(int16_t(-1));
    aufbauen();
}

Meet& TRanglistenDlg::meet() const { return auftraege_->kit().meet(); }

void TRanglistenDlg::AlleEintraegeHinweis() {
    zeigeWarnung(QStringLiteral("Die Option \"Alle Einzelergebnisse\" ist in Kombination mit \"Punkte-Addition\" nur sinnvoll, "
                                "wenn in der Veranstaltung auch tatsächlich Punkte vergeben werden.\n\n"
                                "Ansonsten wählen Sie bitte die \"Zeit-Addition\"."),
                 3, false);
}

RanglistenSteuerung TRanglistenDlg::steuerung() const {
    auto zustand = [](const QAbstractButton* b) { return Schalterzustand{b->isChecked(), b->isEnabled(), !b->isHidden()}; };
    RanglistenSteuerung z;
    z.Vereinsergebnis = Vereinsergebnis;
    z.anonym = !LabelAnonym->isHidden();
    z.planungVerfuegbar = bool(ranglistenSchreiber().profilgruppePlanen);
    z.wertungenGewaehlt = Wertungsliste->count() > 0;
    z.stdDirektausdruck = meet().ctx().standard.StdDirektausdruckUrkunden;
    z.addition = ComboAddition->currentIndex();
    z.additionFrei = ComboAddition->isEnabled();
    z.CheckBeste = zustand(CheckBeste);
    z.Beste = Beste->value();
    z.besteSichtbar = !Beste->isHidden();
    z.CheckMinimum = zustand(CheckMinimum);
    z.Minimum = Minimum->value();
    z.minimumFrei = Minimum->isEnabled();
    z.CheckNurStatusA = zustand(CheckNurStatusA);
    z.CheckEintraege = zustand(CheckEintraege);
    z.CheckAlleEintraege = zustand(CheckAlleEintraege);
    z.Check_SiegerehrungsDatei = zustand(Check_SiegerehrungsDatei);
    z.CheckDatenAusDatensatzDatei = zustand(CheckDatenAusDatensatzDatei);
    z.dateiart = RadioDatensatzDatei->isChecked() ? 2 : RadioHTMLDatei->isChecked() ? 1 : 0;
    z.datensatzDateiFrei = RadioDatensatzDatei->isEnabled();
    z.zeichensatzSichtbar = !GruppeZeichensatz->isHidden();
    z.htmlSichtbar = !GruppeHTML->isHidden();
    z.staffel = ComboStaffel->currentIndex();
    z.CheckAlleNamen = zustand(CheckAlleNamen);
    z.urkundenzahlSichtbar = !GruppeUrkundenzahl->isHidden();
    z.geschlechtFrei = ComboGeschlecht->isEnabled();
    z.staffelFrei = ComboStaffel->isEnabled();
    for (int i = 0; i < 5; ++i) z.schluessel[size_t(i)] = ComboSchluessel[size_t(i)]->currentIndex();
    z.schluesselFrei = ComboSchluessel[0]->isEnabled();
    z.wkGruppeFrei = GruppeWK->isEnabled();
    z.profilLadenFrei = ProfilLaden->isEnabled();
    z.profilSpeichernFrei = ProfilSpeichern->isEnabled();
    z.profilgruppePlanenFrei = ProfilgruppePlanen->isEnabled();
    z.profilgruppeStartenFrei = ProfilgruppeStarten->isEnabled();
    z.corel = RadioCorel->isChecked();
    z.CheckDirektausdruck = zustand(CheckDirektausdruck);
    z.CheckTextqualifizierer = zustand(CheckTextqualifizierer);
    z.CheckNachEintraegenSteigend = zustand(CheckNachEintraegenSteigend);
    z.CheckNachEintraegenSinkend = zustand(CheckNachEintraegenSinkend);
    z.CheckHandicaps = zustand(CheckHandicaps);
    z.SpinHandicaps = SpinHandicaps->value();
    z.spinHandicapsSichtbar = !SpinHandicaps->isHidden();
    return z;
}

void TRanglistenDlg::uebernehme(const RanglistenSteuerung& z) {
    // The widgets take the new state without running their own reactions again.
    std::vector<std::unique_ptr<QSignalBlocker>> still;
    for (QObject* o : findChildren<QWidget*>()) still.push_back(std::make_unique<QSignalBlocker>(o));
    auto setze = [](QAbstractButton* b, const Schalterzustand& s) {
        b->setChecked(s.an);
        b->setEnabled(s.frei);
        b->setVisible(s.sichtbar);
    };
    ComboAddition->setCurrentIndex(z.addition);
    ComboAddition->setEnabled(z.additionFrei);
    setze(CheckBeste, z.CheckBeste);
    Beste->setValue(z.Beste);
    Beste->setVisible(z.besteSichtbar);
    setze(CheckMinimum, z.CheckMinimum);
    Minimum->setValue(z.Minimum);
    Minimum->setEnabled(z.minimumFrei);
    setze(CheckNurStatusA, z.CheckNurStatusA);
    setze(CheckEintraege, z.CheckEintraege);
    setze(CheckAlleEintraege, z.CheckAlleEintraege);
    setze(Check_SiegerehrungsDatei, z.Check_SiegerehrungsDatei);
    setze(CheckDatenAusDatensatzDatei, z.CheckDatenAusDatensatzDatei);
    (z.dateiart == 2 ? RadioDatensatzDatei : z.dateiart == 1 ? RadioHTMLDatei : RadioTXTDatei)->setChecked(true);
    RadioDatensatzDatei->setEnabled(z.datensatzDateiFrei);
    GruppeZeichensatz->setVisible(z.zeichensatzSichtbar);
    GruppeHTML->setVisible(z.htmlSichtbar);
    ComboStaffel->setCurrentIndex(z.staffel);
    setze(CheckAlleNamen, z.CheckAlleNamen);
    GruppeUrkundenzahl->setVisible(z.urkundenzahlSichtbar);
    ComboGeschlecht->setEnabled(z.geschlechtFrei);
    ComboStaffel->setEnabled(z.staffelFrei);
    for (int i = 0; i < 5; ++i) {
        ComboSchluessel[size_t(i)]->setCurrentIndex(z.schluessel[size_t(i)]);
        ComboSchluessel[size_t(i)]->setEnabled(z.schluesselFrei);
    }
    GruppeWK->setEnabled(z.wkGruppeFrei);
    ProfilLaden->setEnabled(z.profilLadenFrei);
    ProfilSpeichern->setEnabled(z.profilSpeichernFrei);
    ProfilgruppePlanen->setEnabled(z.profilgruppePlanenFrei);
    ProfilgruppeStarten->setEnabled(z.profilgruppeStartenFrei);
    (z.corel ? RadioCorel : RadioTextverarbeitung)->setChecked(true);
    setze(CheckDirektausdruck, z.CheckDirektausdruck);
    setze(CheckTextqualifizierer, z.CheckTextqualifizierer);
    setze(CheckNachEintraegenSteigend, z.CheckNachEintraegenSteigend);
    setze(CheckNachEintraegenSinkend, z.CheckNachEintraegenSinkend);
    setze(CheckHandicaps, z.CheckHandicaps);
    SpinHandicaps->setValue(z.SpinHandicaps);
    SpinHandicaps->setVisible(z.spinHandicapsSichtbar);
}

void TRanglistenDlg::reagiereAuf(Steuerereignis e, bool warnen) {
    RanglistenSteuerung z = steuerung();
    const bool warnung = reagiere(z, e);
    uebernehme(z);
    if (warnung && warnen) AlleEintraegeHinweis();
}

void TRanglistenDlg::ComboStaffelChange() { reagiereAuf(Steuerereignis::Staffel); }

void TRanglistenDlg::DateiartClick() { reagiereAuf(Steuerereignis::Dateiart); }

void TRanglistenDlg::CheckDatenAusDatensatzDateiClick() { reagiereAuf(Steuerereignis::DatenDatei); }

void TRanglistenDlg::Scalieren() {
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skEnde);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    ui::Scalieren(this);
    SchalterAbbruch->setText(QStringLiteral("Ende"));
    const std::pair<QPushButton*, const char*> bilder[] = {
        {ProfilLaden, "open.bmp"}, {ProfilSpeichern, "disk.bmp"}, {ProfilgruppePlanen, "settings_k.bmp"}, {ProfilgruppeStarten, "start.bmp"}};
    for (const auto& [knopf, datei] : bilder)
        if (const QString pfad = ui::viewSizeDatei(QString::fromLatin1(datei)); !pfad.isEmpty()) ui::ladeSchalterBild(knopf, pfad);
    const bool englisch = meet().isOpen() && meet().titelDatei().exists() && meet().titelSatz().AusdruckInEnglisch;
    EditUeberschrift->setText(englisch ? QStringLiteral("Ranking list") : QStringLiteral("Rangliste"));
    const QColor farbe = GetAnonymousListColor();
    if (farbe != QColor(Qt::white)) {
        QPalette p = palette();
        p.setColor(QPalette::Window, farbe);
        setPalette(p);
        setAutoFillBackground(true);
        LabelAnonym->setVisible(true);
    }
}

void TRanglistenDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TRanglistenDlg::closeEvent(QCloseEvent* e) {
    if (!DialogSchliessen) {
        DialogSchliessen = true;
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TRanglistenDlg::reject() {
    viaSchalterOK = false;
    DialogSchliessen = true;
    QDialog::reject();
}

void TRanglistenDlg::CheckHandicapsClick() { reagiereAuf(Steuerereignis::Handicaps); }

void TRanglistenDlg::CheckBesteClick() { reagiereAuf(Steuerereignis::Beste); }

void TRanglistenDlg::ComboAdditionChange(bool warnen) { reagiereAuf(Steuerereignis::Addition, warnen); }

void TRanglistenDlg::FormActivate() {
    CheckDatenAusDatensatzDatei->setVisible(QFileInfo::exists(meet().diskPath(kRanglistSto)));
    if (!Erststart) return;
    Erststart = false;
    Sitzungsschalter& ss = sitzungsschalter();
    const Standardeinstellungen& st = meet().ctx().standard;
    const VeranstaltungTitSatz titel = meet().titelSatz();

    // 1. Which modes close on OK; old hand-over files go.
    const bool endlaufModus = UrkundenExport && Endlaufteilnehmer;
    const bool vereinsModus = UrkundenExport && Vereinsergebnis;
    if (endlaufModus) QFile::remove(meet().diskPath(QStringLiteral("Export/RangEndl.txt")));
    if (vereinsModus) {
        QFile::remove(meet().diskPath(QStringLiteral("Export/RangVereine.txt")));
        bisPlatz->setMaximum(9999);
        bisPlatz->setValue(9999);
        GruppePlatz->setVisible(false);
    }

    // 2. Event range.
    vonWK->clear();
    bisWK->clear();
    vonWK->addItems(meet().listeWkFolge);
    bisWK->addItems(meet().listeWkFolge);
    vonWK->setCurrentIndex(0);
    bisWK->setCurrentIndex(bisWK->count() - 1);
    SetzeWKBereich();
    SpinAbschnittTag = 0;
    SetzeBereichsSchalter();

    // 3. Defaults.
    vonPlatz->setValue(1);
    if (!vereinsModus) {
        if (UrkundenExport && MedaillenExport) {
            vonPlatz->setValue(st.StdMedaillenVonPlatz);
            bisPlatz->setValue(st.StdMedaillenBisPlatz);
        } else if (UrkundenExport) {
            vonPlatz->setValue(st.StdUrkundenVonPlatz);
            bisPlatz->setValue(st.StdUrkundenBisPlatz);
        } else {
            bisPlatz->setValue(st.StdRanglisteBisPlatz);
        }
    }
    CheckBeste->setChecked(st.StdRanglisteNurBeste > 0);
    Beste->setValue(st.StdRanglisteNurBeste > 0 ? st.StdRanglisteNurBeste : 3);
    Beste->setVisible(CheckBeste->isChecked());
    CheckMinimum->setChecked(true);
    Minimum->setValue(1);
    CheckVornameSeparat->setChecked(ss.CheckVornameSeparat);
    CheckHandicaps->setChecked(ss.CheckHandicapsRangliste);
    SpinHandicaps->setValue(std::clamp(ss.SpinHandicapsRangliste, 1, 16));
    CheckHandicapsClick();
    Check_SiegerehrungsDatei->setChecked(ss.CheckSiegerehrungsDatei);
    // The ceremony switch needs the ceremony list's writer.
    Check_SiegerehrungsDatei->setVisible(bool(ranglistenSchreiber().storeCeremonyPlaces));
    CheckSGSchluessel->setChecked(st.StdSGSchluessel);
    Kopien->setValue(std::clamp(int(st.StdKopien), 1, 999));
    AbSeite->setValue(std::clamp(auftraege_->kit().LastPrintedPageNumber + 1, 1, 999));
    const char zs = st.StdZeichensatz;
    (zs == '4' ? RadioASCII437 : zs == '8' ? RadioASCII850 : RadioAnsi)->setChecked(true);
    (st.StdDatensatzCorelDraw ? RadioCorel : RadioTextverarbeitung)->setChecked(true);
    CheckDirektausdruck->setChecked(st.StdDirektausdruckUrkunden);
    RadioTXTDatei->setChecked(true);
    setzeFarbe(ShapeHintergrund, ausFarbText(st.StdHTMLHintergrund));
    setzeFarbe(ShapeBanner, ausFarbText(st.StdHTMLBannerHintergrund));
    VarudEVAVidozed->setChecked(st.StdWerbebanner);
    VarudEVAVidozedClick();
    CheckVereine->setVisible(false);
    CheckNamen->setVisible(false);
    CheckVerein->setVisible(false);
    CheckAlleNamen->setVisible(false);
    GruppeZeichensatz->setVisible(false);
    GruppeDatensatz->setVisible(false);
    GruppeDateiart->setVisible(false);
    GruppeHTML->setVisible(false);

    if (UrkundenExport) {
        // 4. Merge data modes.
        if (MeldezeitExport) setWindowTitle(QStringLiteral("Meldezeiten aus der Rangliste"));
        else if (Endlaufteilnehmer) setWindowTitle(QStringLiteral("Rangliste für Endlaufteilnehmer"));
        else if (Vereinsergebnis) setWindowTitle(QStringLiteral("Rangliste für Vereins-Punktestand"));
        else if (MedaillenExport) setWindowTitle(QStringLiteral("Medaillen aus der Rangliste"));
        else setWindowTitle(QStringLiteral("Urkunden aus der Rangliste"));
        GruppeOK->setTitle(QStringLiteral(" Datei exportieren "));
        Druckergruppe->setVisible(false);
        CheckEintraege->setChecked(true);
        CheckEintraege->setVisible(false);
        CheckVereine->setVisible(true);
        CheckNamen->setVisible(true);
        CheckVerein->setVisible(true);
        CheckVerein->setChecked(MedaillenExport ? st.StdMedaillenNachVereinen : st.StdUrkundenNachVereinen);
        CheckAlleNamen->setText(QStringLiteral(" alle (%1) Namen").arg(kRangTeilnehmer));
        CheckAlleNamen->setVisible(true);
        GruppeSeite->setVisible(false);
        if (endlaufModus || vereinsModus) {
            RadioAnsi->setChecked(true);
            RadioTextverarbeitung->setChecked(true);
            CheckDirektausdruck->setChecked(false);
            CheckAlleEintraege->setVisible(false);
            CheckSGSchluessel->setVisible(false);
            if (vereinsModus) CheckSGSchluessel->setChecked(true);
            CheckVereine->setVisible(false);
            CheckNamen->setVisible(false);
            CheckVerein->setVisible(false);
            CheckVornameSeparat->setVisible(false);
            CheckAlleNamen->setVisible(false);
            EditUeberschrift->setVisible(false);
            Check_SiegerehrungsDatei->setChecked(false);
            Check_SiegerehrungsDatei->setVisible(false);
        } else if (MedaillenExport) {
            RadioAnsi->setChecked(true);
            RadioTextverarbeitung->setChecked(true);
            CheckDirektausdruck->setChecked(true);
            for (QCheckBox* c : {CheckSGSchluessel, CheckVornameSeparat, CheckAlleEintraege}) {
                c->setChecked(false);
                c->setEnabled(false);
            }
        } else {
            GruppeZeichensatz->setVisible(true);
            GruppeDatensatz->setVisible(true);
        }
    } else if (DateiAusgabe) {
        // 5. Export mode.
        setWindowTitle(QStringLiteral("Export der Rangliste"));
        GruppeOK->setTitle(QStringLiteral(" Datei exportieren "));
        Druckergruppe->setVisible(false);
        GruppeSeite->setVisible(false);
        GruppeDateiart->setVisible(true);
        (ss.CheckExportHTML ? RadioHTMLDatei : RadioTXTDatei)->setChecked(true);
        GruppeZeichensatz->setVisible(RadioTXTDatei->isChecked());
        GruppeHTML->setVisible(RadioHTMLDatei->isChecked());
        RadioDatensatzDatei->setEnabled(!LabelAnonym->isVisible());
        CheckFTP->setChecked(ss.CheckFTP);
    } else {
        // 6. Print mode.
        setWindowTitle(QStringLiteral("Ausdruck der Rangliste"));
        GruppeOK->setTitle(QStringLiteral(" Ausdruck "));
        GruppeSeite->setVisible(true);
        Druckergruppe->setVisible(true);
        Druckername->setText(druckernameOderPdf());
    }

    // 7. Scoring list.
    WertungArray = leseRangWert(meet());
    SetzeWertungsliste();
    if (Wertungsliste->count() > 0) Wertungsliste->setCurrentRow(0);
    (vonWK->isEnabled() ? static_cast<QWidget*>(vonWK) : SchalterOK)->setFocus();

    // 8. Team championships add times.
    if (titel.DMSVeranstaltung && !Vereinsergebnis) {
        ComboAddition->setCurrentIndex(1);
        ComboAddition->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{CheckWK, CheckVorlauf, CheckBeste, SchalterAnhaengen, SchalterEinfuegen,
                                                           SchalterLoeschen})
            w->setEnabled(false);
        if (UrkundenExport) {
            CheckAlleNamen->setText(QStringLiteral(" alle (%1) Namen angeben").arg(kRangTeilnehmer));
            CheckAlleNamen->setChecked(false);
            CheckAlleNamen->setVisible(true);
            CheckAlleNamen->setEnabled(true);
        }
    }
    ComboAdditionChange(false);
    ComboStaffelChange();
    SetzeSchalterProfilSpeichern();

    // 9. A profile waiting to be run.
    profilAutostart();
}

void TRanglistenDlg::profilAutostart() {
    Sitzungsschalter& ss = sitzungsschalter();
    const QString text = TrimBlanks(ss.PlannedJobParams.Text1.left(70));
    ss.PlannedJobParams.Text1 = QString(70, QLatin1Char(' '));
    if (text.isEmpty()) return;
    QString frage;
    if (text.startsWith(QStringLiteral("[ "))) {
        const QString gruppe = TrimBlanks(text.mid(1, text.size() - 2));
        RunRankingProfileGroup(*this, gruppe);
        frage = QStringLiteral("Die Ranglisten-Profilgruppe\n\" ") + gruppe +
                QStringLiteral(" \"\nwurde ausgegeben.\n\nRanglisten-Dialog schließen ?");
    } else {
        if (!LoadRankingProfileByName(*this, text) || text == kKeinProfil) return;
        SchalterOKClick();
        frage = QStringLiteral("Das Ranglisten-Profil\n\" ") + text + QStringLiteral(" \"\nwurde ausgegeben.\n\nRanglisten-Dialog schließen ?");
    }
    if (ZeigeMeldung(frage, 2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa)
        QTimer::singleShot(500, this, [this] {
            DialogSchliessen = true;
            done(QDialog::Accepted);
        });
}

void TRanglistenDlg::SetzeWertungsliste() {
    Wertungsliste->clear();
    const auto wd = meet().wertungDatei();
    const Satzliste<Wertungskonservensatz> k(wd.exists() ? wd.readAll() : std::vector<Wertungskonservensatz>{}, wd.path());
    for (int16_t w : WertungArray) {
        if (w < 0) continue;
        // The list shows the choice as the options hold it: a template gone from Wertung.Dat
        // keeps its (blank) line; the ranking itself ends with the file's error for it.
        const Wertungskonservensatz t = k.hat(w) ? k.saetze()[size_t(w)] : Wertungskonservensatz();
        QString zeile;
        if (t.Serientitel) {
            const QString alt = t.alt.text(), jung = t.jung.text();
            const bool oa = alt == QStringLiteral("u.ä."), oj = jung == QStringLiteral("u.j.");
            if (oa && oj) zeile = QStringLiteral(" alle Jahrgänge");
            else if (oa) zeile = QStringLiteral(" ") + jung + QStringLiteral(" ") + alt;
            else if (oj) zeile = QStringLiteral(" ") + alt + QStringLiteral(" ") + jung;
            else zeile = QStringLiteral(" ") + alt + QStringLiteral("-") + jung;
            zeile += t.Einzelwertung ? QStringLiteral("  ( einzeln )") : QStringLiteral("  ( Gruppe )");
        } else {
            zeile = QStringLiteral(" ") + t.Gruppentitel.text();
        }
        Wertungsliste->addItem(zeile);
    }
    const int n = Wertungsliste->count();
    SchalterOK->setEnabled(n > 0);
    SchalterOK->setDefault(n > 0);
    SchalterAbbruch->setDefault(n == 0);
    SchalterEinfuegen->setEnabled(n > 0 && n < kRangSlots);
    SchalterLoeschen->setEnabled(n > 0);
    SchalterAnhaengen->setEnabled(n < kRangSlots);
    if (n == 0) SchalterAnhaengen->setFocus();
    SetzeSchalterProfilSpeichern();
}

void TRanglistenDlg::fuegeWertungEin(int16_t konserve, bool anhaengen) {
    if (anhaengen) {
        for (auto& w : WertungArray)
            if (w < 0) {
                w = konserve;
                break;
            }
    } else {
        const int pos = std::clamp(Wertungsliste->currentRow(), 0, kRangSlots - 1);
        for (int i = kRangSlots - 1; i > pos; --i) WertungArray[size_t(i)] = WertungArray[size_t(i - 1)];
        WertungArray[size_t(pos)] = konserve;
    }
    const int zeile = Wertungsliste->currentRow();
    SetzeWertungsliste();
    Wertungsliste->setCurrentRow(std::max(0, zeile));
}

void TRanglistenDlg::anhaengenClick() {
    TWertungsauswahl d(meet(), this);
    d.Scalieren();
    d.Auswahl = 'R';
    d.gewaehlteKonserve = -1;
    if (d.exec() == QDialog::Accepted && d.gewaehlteKonserve >= 0) fuegeWertungEin(d.gewaehlteKonserve, true);
}

void TRanglistenDlg::einfuegenClick() {
    TWertungsauswahl d(meet(), this);
    d.Scalieren();
    d.Auswahl = 'R';
    d.gewaehlteKonserve = -1;
    if (d.exec() == QDialog::Accepted && d.gewaehlteKonserve >= 0) fuegeWertungEin(d.gewaehlteKonserve, false);
}

void TRanglistenDlg::loeschenClick() {
    const int pos = Wertungsliste->currentRow();
    if (pos < 0 || pos >= kRangSlots) return;
    for (int i = pos; i < kRangSlots - 1; ++i) WertungArray[size_t(i)] = WertungArray[size_t(i + 1)];
    WertungArray[kRangSlots - 1] = int16_t(-1);
    SetzeWertungsliste();
    if (Wertungsliste->count() > 0) Wertungsliste->setCurrentRow(std::min(pos, Wertungsliste->count() - 1));
}

void TRanglistenDlg::vonWKChange() {
    if (bisWK->currentIndex() < vonWK->currentIndex()) bisWK->setCurrentIndex(vonWK->currentIndex());
    SetzeWKBereich();
    SetzeBereichsSchalter();
}

void TRanglistenDlg::bisWKChange() {
    if (vonWK->currentIndex() > bisWK->currentIndex()) vonWK->setCurrentIndex(bisWK->currentIndex());
    SetzeWKBereich();
    SetzeBereichsSchalter();
}

void TRanglistenDlg::SpeedVonWKClick() {
    if (!vonWK->isEnabled() || vonWK->count() == 0) return;
    vonWK->setCurrentIndex(vonWK->currentIndex() != 0 ? 0 : bisWK->currentIndex());
    vonWK->setFocus();
    vonWKChange();
}

void TRanglistenDlg::SpeedBisWkClick() {
    if (!bisWK->isEnabled() || bisWK->count() == 0) return;
    const int letzter = bisWK->count() - 1;
    bisWK->setCurrentIndex(bisWK->currentIndex() != letzter ? letzter : vonWK->currentIndex());
    bisWK->setFocus();
    bisWKChange();
}

void TRanglistenDlg::SpinAbschnittClick(int schritt) {
    const QStringList& von = meet().listeAbschnittVon;
    const QStringList& bis = meet().listeAbschnittBis;
    const int anzahl = int(std::min(von.size(), bis.size()));
    const int neu = SpinAbschnittTag + schritt;
    // No change at the ends; the first step up goes to section 1.
    if (neu < 1 || neu > anzahl || vonWK->count() == 0 || !vonWK->isEnabled()) return;
    SpinAbschnittTag = neu;
    // The lists hold event numbers; a list position is the number less one.
    vonWK->setCurrentIndex(std::clamp(TrimBlanks(von[neu - 1]).toInt() - 1, 0, vonWK->count() - 1));
    bisWK->setCurrentIndex(std::clamp(TrimBlanks(bis[neu - 1]).toInt() - 1, 0, bisWK->count() - 1));
    if (bisWK->currentIndex() < vonWK->currentIndex()) bisWK->setCurrentIndex(vonWK->currentIndex());
    SetzeWKBereich();
    SetzeBereichsSchalter();
}

void TRanglistenDlg::SetzeBereichsSchalter() {
    const int letzter = bisWK->count() - 1;
    SpeedVonWK->setFlat(vonWK->currentIndex() == 0 && bisWK->currentIndex() == 0);
    SpeedBisWk->setFlat(letzter >= 0 && vonWK->currentIndex() == letzter && bisWK->currentIndex() == letzter);
}

void TRanglistenDlg::vonPlatzChange() {
    vonPlatz->setValue(std::clamp(vonPlatz->value(), vonPlatz->minimum(), vonPlatz->maximum()));
    bisPlatz->setMinimum(std::max(vonPlatz->value() - 1, vonPlatz->minimum()));
    if (bisPlatz->value() < vonPlatz->value()) bisPlatz->setValue(vonPlatz->value());
    bisPlatz->setEnabled(bisPlatz->minimum() != bisPlatz->maximum());
}

void TRanglistenDlg::bisPlatzChange() {
    bisPlatz->setValue(std::clamp(bisPlatz->value(), bisPlatz->minimum(), bisPlatz->maximum()));
}

void TRanglistenDlg::SetzeWKBereich() {
    if (SperreWkBereich) return;
    WkWahl.fill(false);
    const int von = vonWK->currentIndex() + 1, bis = bisWK->currentIndex() + 1;
    for (int i = std::max(1, von); i <= std::min(bis, kRangMaxWk); ++i) WkWahl[size_t(i)] = true;
    GruppeWK->setStyleSheet(QString());
}

bool TRanglistenDlg::CheckWkChecked() const {
    return wellar::CheckWkChecked(WkWahl, vonWK->currentIndex() + 1, bisWK->currentIndex() + 1);
}

void TRanglistenDlg::SetzeFarbe_GruppeWK() {
    GruppeWK->setStyleSheet(CheckWkChecked() ? QStringLiteral("QGroupBox { color: red; }") : QString());
}

void TRanglistenDlg::CheckWKClick() {
    TWkAuswahlDialog d(meet(), this);
    d.Scalieren();
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::Rangliste;
    e.vonWK = vonWK->currentIndex();
    e.bisWK = bisWK->currentIndex();
    for (size_t i = 1; i < e.WkWahl.size() && i < WkWahl.size(); ++i) e.WkWahl[i] = WkWahl[i];
    d.setzeEingabe(e);
    if (d.exec() == QDialog::Accepted)
        for (size_t i = 1; i < WkWahl.size() && i < d.ergebnis().WkWahl.size(); ++i) WkWahl[i] = d.ergebnis().WkWahl[i];
    SetzeFarbe_GruppeWK();
}

void TRanglistenDlg::CheckWertungenClick() {
    RanglistenWertungen rang;
    for (size_t i = 1; i < WkWahl.size() && i < rang.WkWahl.size(); ++i) {
        rang.WkWahl[i] = WkWahl[i];
        rang.WertungBeruecksichtigen[i] = WertungBeruecksichtigen[i];
    }
    // Cancelled: the choice stays as it was.
    const std::optional<RanglistenWertungen> neu = RanglistenWertungenBearbeiten(meet(), this, rang);
    if (!neu) return;
    for (size_t i = 1; i < WkWahl.size() && i < neu->WkWahl.size(); ++i) {
        WkWahl[i] = neu->WkWahl[i];
        WertungBeruecksichtigen[i] = neu->WertungBeruecksichtigen[i];
    }
    SetzeFarbe_GruppeWK();
}

void TRanglistenDlg::waehleFarbe(QFrame* feld) {
    const QColor vorher = farbeVon(feld);
    const QColor c = farbWahl ? farbWahl(vorher) : QColorDialog::getColor(vorher, this);
    if (c.isValid()) setzeFarbe(feld, c);
}

void TRanglistenDlg::VarudEVAVidozedClick() {
    const bool an = VarudEVAVidozed->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LabelBanner, ShapeBanner, TextBanner, SchalterBannerHintergrund})
        w->setVisible(an);
}

void TRanglistenDlg::SetzeSchalterProfilSpeichern() { reagiereAuf(Steuerereignis::Profile); }

void TRanglistenDlg::ProfilSpeichernClick() { SaveRankingProfile(*this); }

void TRanglistenDlg::ProfilLadenClick() {
    if (!LoadRankingProfile(*this)) return;
    SetzeFarbe_GruppeWK();
    SetzeWertungsliste();
    if (Wertungsliste->count() > 0) Wertungsliste->setCurrentRow(Wertungsliste->count() - 1);
    SetzeSchalterProfilSpeichern();
    ComboStaffelChange();
}

void TRanglistenDlg::ProfilgruppePlanenClick() {
    // The print planning of profile groups comes with the print jobs; until then the
    // button stays disabled.
    RanglistenSchreiber& rs = ranglistenSchreiber();
    if (rs.profilgruppePlanen) rs.profilgruppePlanen(*this);
}

void TRanglistenDlg::ProfilgruppeStartenClick() {
    struct Aufraeumen {
        TRanglistenDlg* d;
        ~Aufraeumen() { d->Export_Profilgruppe_Datensatz = d->Export_Profilgruppe_Datensatz_Start = false; }
    } aufraeumen{this};
    ProfilDialogModus m;
    m.gruppen = true;
    const std::optional<ProfilWahl> w = waehleProfil(meet(), this, m);
    if (!w || w->name.isEmpty()) return;
    const QString gruppe = w->name.left(70);
    if (DateiAusgabe && RadioDatensatzDatei->isChecked()) Export_Profilgruppe_Datensatz = Export_Profilgruppe_Datensatz_Start = true;
    RunRankingProfileGroup(*this, gruppe);
    zeigeHinweis(QStringLiteral("Die Ranglisten-Profilgruppe\n\n\" ") + TrimBlanks(gruppe) + QStringLiteral(" \"\n\nwurde ausgegeben."), 3);
}

void TRanglistenDlg::HelpBtnClick() {
    if (UrkundenExport)
        ShowHelpPage(MeldezeitExport   ? QStringLiteral("Meldezeiten_aus_der_Rangliste")
                     : MedaillenExport ? QStringLiteral("Medaillen_aus_der_Rangliste")
                                       : QStringLiteral("Urkunden_aus_der_Rangliste"));
    else if (DateiAusgabe) ShowHelpPage(QStringLiteral("Rangliste_exportieren"));
    else ShowHelpPage(QStringLiteral("Ausdruck_Rangliste"));
}

RanglistenOptionen TRanglistenDlg::optionen() const {
    RanglistenOptionen o;
    // The list positions are the events' numbers less one.
    o.prVonWk = vonWK->currentIndex() + 1;
    o.prBisWK = bisWK->currentIndex() + 1;
    o.WkWahl = WkWahl;
    o.WertungBeruecksichtigen = WertungBeruecksichtigen;
    o.WertungArray = WertungArray;
    o.PunkteAddition = ComboAddition->currentIndex() == 0;
    o.Geschlechtwahl = "MWXA"[std::clamp(ComboGeschlecht->currentIndex(), 0, 3)];
    const int st = ComboStaffel->currentIndex();
    o.Einzelstarts = st != 1;
    o.Staffelstarts = st != 0;
    for (int i = 0; i < 5; ++i) o.Schluessel[size_t(i)] = ComboSchluessel[size_t(i)]->currentIndex();
    o.Vorlauf = CheckVorlauf->isChecked();
    o.CheckBeste = CheckBeste->isChecked();
    o.Beste = Beste->value();
    o.CheckAlleEintraege = CheckAlleEintraege->isChecked();
    o.Minimum = Minimum->value();
    o.CheckNurStatusA = CheckNurStatusA->isChecked();
    o.CheckHandicaps = CheckHandicaps->isChecked();
    o.SpinHandicaps = SpinHandicaps->value();
    o.NachEintraegenSteigend = CheckNachEintraegenSteigend->isChecked();
    o.NachEintraegenSinkend = CheckNachEintraegenSinkend->isChecked();
    o.UmgekehrteReihenfolge = CheckUmgekehrteReihenfolge->isChecked();
    o.Endlaufteilnehmer = Endlaufteilnehmer;
    o.MedaillenExport = MedaillenExport;
    o.Vereinsergebnis = Vereinsergebnis;
    o.DateiAusgabe = DateiAusgabe;
    o.DatenAusDatensatzDatei = CheckDatenAusDatensatzDatei->isVisible() && CheckDatenAusDatensatzDatei->isChecked();
    return o;
}

RanglistenAusgabe TRanglistenDlg::ausgabe() const {
    RanglistenAusgabe a;
    a.prAbPos = vonPlatz->value();
    a.prBisPos = bisPlatz->value();
    a.ueberschrift = EditUeberschrift->text();
    a.DatenAusDatensatzDatei = CheckDatenAusDatensatzDatei->isVisible() && CheckDatenAusDatensatzDatei->isChecked();
    a.einzelneWk = CheckWkChecked();
    a.UrkundenExport = UrkundenExport;
    a.siegerehrung = !Check_SiegerehrungsDatei->isHidden() && Check_SiegerehrungsDatei->isChecked();
    a.storeCeremonyPlaces = ranglistenSchreiber().storeCeremonyPlaces;
    return a;
}

QString TRanglistenDlg::mergeVorschlag() const {
    const char g = "mwxa"[std::clamp(ComboGeschlecht->currentIndex(), 0, 3)];
    const char* s[] = {"-e", "-s", "-x"};
    return QStringLiteral("Rang-") + QLatin1Char(g) + QString::fromLatin1(s[std::clamp(ComboStaffel->currentIndex(), 0, 2)]) +
           QStringLiteral(".txt");
}

std::optional<std::vector<bool>> TRanglistenDlg::waehleWertungen(const Ueberschneidung& u) {
    JgUeberschneidungEingabe e;
    e.titel = u.titel;
    e.wertungen = u.wertungen;
    e.Version = 'R';
    return wellar::waehleWertungen(this, e);
}

void TRanglistenDlg::fortschritt(int position) {
    if (Druckfortschritt* f = auftraege_->aktuellerFortschritt()) f->setzePosition(position);
    auftraege_->kit().verarbeiteNachrichten();
}

bool TRanglistenDlg::abgebrochen() {
    auftraege_->kit().verarbeiteNachrichten();
    return auftraege_->kit().Druckabbruch;
}

QString TRanglistenDlg::waehleDatei(const QString& vorschlag, const QString& filter) {
    if (dateiWahl) return dateiWahl(vorschlag, filter);
    Sitzungsschalter& ss = sitzungsschalter();
    const QString ordner = ss.exportOrdner.isEmpty() ? meet().path(QStringLiteral("Export")) : ss.exportOrdner;
    const QString datei = QFileDialog::getSaveFileName(this, QString(), joinPath(ordner, vorschlag), filter);
    if (!datei.isEmpty()) setzeExportOrdner(QFileInfo(datei).absolutePath());
    return datei;
}

RanglistenDateiAuftrag TRanglistenDlg::dateiAuftrag(const Rangliste& r, const RanglistenOptionen& o, const RanglistenAusgabe& a,
                                                    const QString& datei, char zeichensatz) const {
    RanglistenDateiAuftrag d;
    d.meet = &meet();
    d.optionen = &o;
    d.ausgabe = &a;
    d.rangliste = &r;
    d.datei = datei;
    d.zeichensatz = zeichensatz;
    d.UrkundenExport = UrkundenExport;
    d.MedaillenExport = MedaillenExport;
    d.Endlaufteilnehmer = Endlaufteilnehmer;
    d.MeldezeitExport = MeldezeitExport;
    d.Vereinsergebnis = Vereinsergebnis;
    d.corelDraw = RadioCorel->isChecked();
    d.textqualifizierer = CheckTextqualifizierer->isChecked();
    d.nachVereinen = CheckVerein->isChecked();
    d.namen = CheckNamen->isChecked();
    d.alleNamen = CheckAlleNamen->isChecked();
    d.urkundenzahl = Radio_n1_Urkunden->isChecked() ? 3 : Radio_n_Urkunden->isChecked() ? 2 : 1;
    d.vornameSeparat = CheckVornameSeparat->isChecked();
    d.anzahlEintraege = CheckEintraege->isChecked();
    d.alleEintraege = CheckAlleEintraege->isChecked();
    d.sgSchluessel = CheckSGSchluessel->isChecked();
    d.werbebanner = VarudEVAVidozed->isChecked();
    d.htmlHintergrund = FarbText(farbeVon(ShapeHintergrund));
    d.htmlBanner = FarbText(farbeVon(ShapeBanner));
    d.siegerehrung = a.siegerehrung;
    Druckauftraege* auftraege = auftraege_;
    d.fortschritt = [auftraege](int p) {
        if (Druckfortschritt* f = auftraege->aktuellerFortschritt()) f->setzePosition(p);
        auftraege->kit().verarbeiteNachrichten();
    };
    d.abgebrochen = [auftraege] { return auftraege->kit().Druckabbruch; };
    return d;
}

void TRanglistenDlg::SchalterOKClick() {
    viaSchalterOK = true;
    DialogSchliessen = true;
    Sitzungsschalter& ss = sitzungsschalter();
    if (CheckVornameSeparat->isVisible() && CheckVornameSeparat->isEnabled()) ss.CheckVornameSeparat = CheckVornameSeparat->isChecked();
    if (CheckHandicaps->isVisible() && CheckHandicaps->isEnabled()) {
        ss.CheckHandicapsRangliste = CheckHandicaps->isChecked();
        ss.SpinHandicapsRangliste = SpinHandicaps->value();
    }
    if (!Check_SiegerehrungsDatei->isHidden()) ss.CheckSiegerehrungsDatei = Check_SiegerehrungsDatei->isChecked();

    if (!Check_SiegerehrungsDatei->isHidden() && Check_SiegerehrungsDatei->isChecked()) {
        const QString frage = QStringLiteral("Sollen   a l l e   Siegerehrungs-Einträge\n\naus dem Bereich \"Rangliste\"\n\n") +
                              QStringLiteral("vorher   g e l ö s c h t   werden ?");
        if (ZeigeMeldung(frage, 2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa)
            RemoveCeremonyEntries(meet(), 'r', 0);
    }
    if (!CheckVerein->isHidden() && CheckVerein->isChecked())
        zeigeHinweis(QStringLiteral("Das Sortieren nach Vereinen kann einige Minuten dauern !"));

    auftraege_->kit().Druckabbruch = false;
    if (UrkundenExport) mergeLauf();
    else if (DateiAusgabe) dateiLauf();
    else druckLauf();

    if (UrkundenExport && (Endlaufteilnehmer || Vereinsergebnis) && DialogSchliessen) done(QDialog::Accepted);
}

void TRanglistenDlg::druckLauf() {
    Druckauftraege& a = *auftraege_;
    a.kit().Druckabbruch = false;
    Druckfortschritt* f = a.aktuellerFortschritt();
    if (f) {
        f->setzeBereich(0, 100);
        f->setzePosition(0);
        f->setzeKopien(QStringLiteral("( Vorbereiten )"));
        f->zeige([&a] { a.kit().Druckabbruch = true; });
    }
    setEnabled(false);
    struct Wieder {
        TRanglistenDlg* d;
        ~Wieder() { d->setEnabled(true); }
    } wieder{this};
    const RanglistenOptionen o = optionen();
    Rangliste r = BereiteRangliste(meet(), o, *this, false);
    if (r.abgebrochen) {
        if (Druckfortschritt* fs = a.aktuellerFortschritt()) fs->schliesse();
        a.kit().Druckabbruch = false;
        return;
    }
    RanglistenDruck d;
    d.ausgabe = ausgabe();
    d.AbSeite = AbSeite->value();
    d.CheckBeste = o.CheckBeste;
    d.Beste = o.Beste;
    d.CheckEintraege = CheckEintraege->isChecked();
    d.CheckAlleEintraege = CheckAlleEintraege->isChecked();
    d.CheckSGSchluessel = CheckSGSchluessel->isChecked();
    bool ok = true;
    for (int c = 1; c <= Kopien->value() && ok && !a.kit().Druckabbruch; ++c) ok = DruckeRangliste(a, o, d, r, c, Kopien->value());
    if (ok && !a.kit().Druckabbruch) AbSeite->setValue(std::clamp(a.kit().LastPrintedPageNumber + 1, 1, 999));
    if (Druckfortschritt* fs = a.aktuellerFortschritt()) fs->schliesse();
    a.kit().Druckabbruch = false;
}

void TRanglistenDlg::dateiLauf() {
    RanglistenSchreiber& rs = ranglistenSchreiber();
    const bool datenDatei = RadioDatensatzDatei->isChecked();
    const bool html = RadioHTMLDatei->isChecked();
    if ((datenDatei && !rs.datenDatei) || (html && !rs.htmlDatei) || (!datenDatei && !html && !rs.textDatei)) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    const RanglistenOptionen o = optionen();
    const RanglistenAusgabe a = ausgabe();
    if (datenDatei) {
        const Rangliste r = BereiteRangliste(meet(), o, *this, false);
        if (r.abgebrochen) return;
        RanglistenDateiAuftrag auftrag = dateiAuftrag(r, o, a, meet().path(kRanglistSto), 'A');
        auftrag.gruppenlauf = Export_Profilgruppe_Datensatz;
        auftrag.gruppenStart = &Export_Profilgruppe_Datensatz_Start;
        rs.datenDatei(auftrag);
        return;
    }
    const char zs = html ? 'H' : RadioASCII437->isChecked() ? '4' : RadioASCII850->isChecked() ? '8' : 'A';
    const QString datei = waehleDatei(html ? QStringLiteral("Ranglist.htm") : QStringLiteral("Ranglist.txt"),
                                      html ? kHtmlFilter : kTextFilter);
    if (datei.isEmpty()) return;
    auftraege_->kit().Druckabbruch = false;
    const Rangliste r = BereiteRangliste(meet(), o, *this, false);
    if (r.abgebrochen) return;
    const RanglistenDateiAuftrag auftrag = dateiAuftrag(r, o, a, datei, zs);
    const Dateiergebnis e = html ? rs.htmlDatei(auftrag) : rs.textDatei(auftrag);
    mind1Datensatz = e == Dateiergebnis::Geschrieben;
    if (e == Dateiergebnis::Fehler) return;
    if (e == Dateiergebnis::KeinDatensatz) {
        QFile::remove(datei);
        zeigeFehler(kKeinDatensatz);
        return;
    }
    if (!html) {
        zeigeHinweis(QStringLiteral("Die Datei wurde erfolgreich angelegt !"));
        return;
    }
    zeigeHinweis(htmlGroessenHinweis(QFileInfo(datei).size()));
    Sitzungsschalter& ss = sitzungsschalter();
    ss.CheckFTP = CheckFTP->isChecked();
    ss.CheckExportHTML = true;
    if (CheckFTP->isChecked()) {
        if (rs.ftpUpload) rs.ftpUpload(QStringList{datei});
        else zeigeHinweis(kNochNichtVerfuegbar);
    }
}

void TRanglistenDlg::mergeLauf() {
    RanglistenSchreiber& rs = ranglistenSchreiber();
    if (!rs.mergeDatei) {
        zeigeHinweis(kNochNichtVerfuegbar);
        DialogSchliessen = false;
        viaSchalterOK = false;
        return;
    }
    // The clubs in the order of the club selection's list; all of them unless
    // " nur spezielle Vereine" asks for a choice.
    TVereinsauswahl v(this);
    v.Scalieren();
    v.fuelleVereinsliste(vereinsZeilen(meet()));
    v.SchalterAlleVereineClick();
    if (!CheckVereine->isHidden() && CheckVereine->isChecked() && v.exec() != QDialog::Accepted) {
        DialogSchliessen = false;
        return;
    }
    QList<int> vereine;
    for (int n : v.gewaehlteVereine()) vereine << n;
    QString ziel;
    if (Endlaufteilnehmer) ziel = meet().path(QStringLiteral("Export/RangEndl.txt"));
    else if (Vereinsergebnis) ziel = meet().path(QStringLiteral("Export/RangVereine.txt"));
    else {
        ziel = waehleDatei(mergeVorschlag(), kTextFilter);
        if (ziel.isEmpty()) return;
    }
    if (Endlaufteilnehmer || Vereinsergebnis) QDir().mkpath(QFileInfo(ziel).absolutePath());
    const char zs = RadioASCII437->isChecked() ? '4' : RadioASCII850->isChecked() ? '8' : 'A';
    const RanglistenOptionen o = optionen();
    RanglistenAusgabe a = ausgabe();
    if (Endlaufteilnehmer || Vereinsergebnis) a.siegerehrung = false;
    mind1Datensatz = false;
    const Rangliste r = BereiteRangliste(meet(), o, *this, true);
    if (r.abgebrochen) return;
    weitesteWkNr = r.weitesteWkNr;
    RanglistenDateiAuftrag auftrag = dateiAuftrag(r, o, a, ziel, zs);
    auftrag.vereine = vereine;
    auftrag.siegerehrung = a.siegerehrung;
    const Dateiergebnis e = rs.mergeDatei(auftrag);
    mind1Datensatz = e == Dateiergebnis::Geschrieben;
    if (e != Dateiergebnis::Geschrieben) {
        if (e == Dateiergebnis::KeinDatensatz) {
            QFile::remove(ziel);
            zeigeFehler(kKeinDatensatz);
        }
        if (Vereinsergebnis) viaSchalterOK = false;
        return;
    }
    if (Endlaufteilnehmer || Vereinsergebnis) return;
    if (!CheckDirektausdruck->isChecked()) {
        zeigeHinweis(QStringLiteral("Die Datei wurde erfolgreich angelegt !"));
        return;
    }
    // Direct printing hands the file to the certificate or medal label printing; until
    // that exists the file stays and the user hears that it was written.
    if (QFileInfo::exists(ziel) && rs.urkundenDruck) rs.urkundenDruck(ziel, MedaillenExport);
    else zeigeHinweis(QStringLiteral("Die Datei wurde erfolgreich angelegt !"));
}

QString htmlGroessenHinweis(qint64 bytes) {
    const qint64 k = bytes / 1024 + 1;
    if (bytes < 250000) return QStringLiteral("Die Datei wurde erfolgreich angelegt ( %1 kB ) !").arg(k);
    return QStringLiteral("Die Datei wurde angelegt, ist aber sehr groß ( %1 kB ).\n\nEs ist besser, mehrere kleine Dateien zu erstellen.")
        .arg(k);
}

std::optional<int> RanglisteFuerVereinsPunktestand(Druckauftraege& auftraege, QWidget* parent, bool punkte) {
    TRanglistenDlg d(auftraege, parent);
    d.Scalieren();
    d.UrkundenExport = true;
    d.Vereinsergebnis = true;
    d.ComboAddition->setCurrentIndex(punkte ? 0 : 1);
    d.ComboAddition->setEnabled(false);
    d.exec();
    if (!d.viaSchalterOK) return std::nullopt;
    return d.weitesteWkNr;
}

} // namespace wellar
