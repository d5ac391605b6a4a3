// The archive uses of "Auswahl des Aktiven": browsing, changing and deleting the
// swimmer archives, the judges archive and the club archive of the data folder.
#include "tauswahlaktiver.h"
#include "platform/systemgrund.h"

#include "satzrueckschrieb.h"

#include "aktivenarchiv.h"
#include "archivcsv.h"
#include "archivdruck.h"
#include "archivverwaltung.h"
#include "auswahlaktiver.h"
#include "dateifehler.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "kampfrichterarchivhaken.h"
#include "meet.h"
#include "scaling.h"
#include "tablistbox.h"
#include "tarchiviertevereinsnamen.h"
#include "texte.h"
#include "exportdatei.h"
#include "paths.h"
#include "recordfile.h"
#include "satzrueckschrieb.h"
#include "tcsv_karidaten.h"
#include "tcsvdatenfreiwasser.h"
#include "tnamendlgarchiv.h"
#include "vereinsarchiv.h"
#include "wartecursor.h"

#include "print/druckauftrag.h"
#include "print/druckername.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

namespace wellar {

namespace {

Archivart archivartVon(bool kampfrichter, bool vereinsnamen) {
    return kampfrichter ? Archivart::Kampfrichter : vereinsnamen ? Archivart::Vereine : Archivart::Schwimmer;
}

struct WarteCursor {
    WarteCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WarteCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void TAuswahlAktiver::archivAktivieren() {
    VereineFiltern->hide();
    GruppeVerein->setTitle(QStringLiteral(" Ar&chiv "));
    SchalterVerein->setText(QStringLiteral(" Archiv &löschen"));
    SchalterVerein->move(SchalterVerein->x(), SchalterImport->y());
    SchalterName->setText(QStringLiteral(" Archiv &drucken"));
    SchalterAlleLoeschen->show();
    SchalterExportieren->show();
    SchalterImportieren->show();
    GruppeVerein->show();
    SchalterAlleLoeschen->setVisible(!Vereinsnamen);
    SchalterVerein->setVisible(!Vereinsnamen);
    if (Vereinsnamen) {
        setWindowTitle(QStringLiteral("Vereins-Archiv"));
        GruppeVerein->hide();
        SchalterExportieren->setEnabled(true);
        SchalterImportieren->setEnabled(true);
        listeArchiv();
        SchalterName->setEnabled(true);
        return;
    }
    SchalterExportieren->setEnabled(false);
    SchalterImportieren->setEnabled(false);
    if (Kampfrichter) {
        setWindowTitle(QStringLiteral("Kampfrichter-Archiv"));
        GruppeVerein->setTitle(QStringLiteral(" Archiv der &Vereins-Kennzahl "));
        SchalterImportieren->setEnabled(true);
        Namen->SetTabStops({0, 150, 160, 300, 340});
    }
    fuelleArchivVereine();
}

void TAuswahlAktiver::fuelleArchivVereine() {
    Vereine->clear();
    QStringList eintraege;
    ohneDateifehler([&] {
        eintraege = Kampfrichter ? kampfrichterArchivVereine(meet_.ctx()) : listeAktivenarchive(meet_.ctx());
    });
    Vereine->addItems(eintraege);
    Vereine->setCurrentIndex(-1);
    Namen->clear();
    SchalterAendern->setEnabled(false);
    SchalterVerein->setEnabled(false);
    SchalterName->setEnabled(false);
    GruppeAktive->hide();
    setzeOK(false, false);
}

void TAuswahlAktiver::listeArchiv() {
    WarteCursor warten;
    Namen->setEnabled(true);
    Namen->clear();
    QStringList zeilen;
    ohneDateifehler([&] {
        if (Vereinsnamen) zeilen = vereinsarchivZeilen(meet_.ctx());
        else if (Kampfrichter) zeilen = kampfrichterArchivZeilen(meet_.ctx(), kampfrichterArchivID(Vereine->currentText()));
        else if (Vereine->currentIndex() >= 0) zeilen = aktivenarchivZeilen(meet_.ctx(), TrimBlanks(Vereine->currentText()));
    });
    Namen->addItems(zeilen);
    SchalterAendern->setEnabled(false);
}

void TAuswahlAktiver::archivAendern() {
    const auto sel = Namen->selectedItems();
    if (sel.isEmpty()) return;
    const int nr = archivZeilenNummer(sel.first()->text());
    if (nr < 1) return;
    const ProgramContext& ctx = meet_.ctx();
    if (Vereinsnamen) {
        TarchivierteVereinsnamen d(ctx, this);
        d.Scalieren();
        d.SatzNr = nr;
        d.exec();
        listeArchiv();
        return;
    }
    if (!Kampfrichter) {
        TNamenDlgArchiv d(ctx, this);
        d.Scalieren();
        d.Archivname = Vereine->currentText().left(20);
        d.KorrigiereSatzNr = int16_t(nr);
        d.exec();
        listeArchiv();
        return;
    }
    const auto& dialog = kampfrichterArchivDialog();
    if (!dialog) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    Kampfrichtersatz k;
    // The group box knows three groups and shows a higher one as group 3; what is stored
    // changes only when the user saves, never on opening.
    const bool ok = ohneDateifehler([&] { k = liesArchivKampfrichter(ctx, nr); });
    if (!ok) return;
    // What the dialog shows: the judge is written back only over this.
    Kampfrichtersatz gelesen = k;
    KampfrichterArchivVorgabe v;
    for (int i = 0; i < Vereine->count(); ++i) v.vereine << Vereine->itemText(i);
    v.vorgabeVerein = Vereine->currentText().left(30);
    v.name = k.Name.text();
    v.alternativVerein = k.alternativVerein.text();
    v.gruppe = k.Gruppe;
    // The remarks keep their places: an empty one before a filled one stays an empty line.
    for (const auto& b : k.Bemerkung) v.bemerkungen << b.text();
    while (!v.bemerkungen.isEmpty() && v.bemerkungen.last().isEmpty()) v.bemerkungen.removeLast();
    const KampfrichterArchivErgebnis e = dialog(meet_, this, v);
    if (e.angabenGeaendert) {
        // Another station may have changed the judge while the dialog was open: what
        // it saved is never overwritten, a refusal is told.
        const QString wer = TrimBlanks(gelesen.Name.text());
        bool geschrieben = true;
        if (e.gruppe < 1) {
            ohneDateifehler([&] { geschrieben = loescheArchivKampfrichter(ctx, nr, gelesen); });
        } else if (ZeigeMeldung(QStringLiteral("Sollen die Änderungen gespeichert werden ?"), 2, 1, skJa, skNein, 0, 0, 'C', 3,
                                mrJa, true) == mrJa) {
            ohneDateifehler([&] {
                Kampfrichtersatz neu = gelesen;
                neu.Name = TrimBlanks(e.name).left(30);
                neu.Gruppe = unsigned(e.gruppe);
                neu.alternativVerein = TrimBlanks(e.alternativVerein).left(50);
                for (int i = 0; i < 5; ++i) neu.Bemerkung[size_t(i)] = i < e.bemerkungen.size() ? e.bemerkungen[i].left(80) : QString();
                geschrieben = schreibeArchivKampfrichter(ctx, nr, gelesen, neu);
            });
        }
        if (!geschrieben) zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + wer));
    }
    listeArchiv();
}

void TAuswahlAktiver::archivLoeschen(bool alle) {
    const Archivart art = archivartVon(Kampfrichter, Vereinsnamen);
    const QString eintrag = Vereine->currentText();
    std::optional<QString> blockiert;
    {
        WarteCursor warten;
        ohneDateifehler([&] {
            const ArchivNutzung nutzung = sammleArchivNutzung(meet_.ctx());
            // The club IDs the meets use, as the hidden list keeps them while it works.
            if (Kampfrichter)
                for (const int k : nutzung.kennzahlen) ListBoxKennNr->addItem(QString::number(k));
            blockiert = loescheArchiv(meet_.ctx(), art, eintrag, nutzung);
        });
        ListBoxKennNr->clear();
    }
    if (blockiert && !alle) {
        QString text = Kampfrichter ? QStringLiteral("Das Archiv wird von einem Verein in einer Veranstaltung benutzt.\n\n"
                                                     "Archiv kann nicht gelöscht werden !")
                                    : QStringLiteral("Das Archiv wird von einem Verein in einer Veranstaltung benutzt.\n"
                                                     "( ... \\ VERAN \\ %1 )\n\nArchiv kann nicht gelöscht werden !")
                                          .arg(*blockiert);
        ZeigeMeldung(text.left(190), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    }
    fuelleArchivVereine();
    SchalterOK->setEnabled(true);
    SchalterExportieren->setEnabled(false);
    SchalterImportieren->setEnabled(Kampfrichter);
    Vereine->setFocus();
}

void TAuswahlAktiver::SchalterAlleLoeschenClick() {
    if (!Archiv || Vereinsnamen) return;
    QStringList eintraege;
    for (int i = 0; i < Vereine->count(); ++i) eintraege << Vereine->itemText(i);
    {
        WarteCursor warten;
        // Silently: whatever a meet still uses stays and is listed again.
        ohneDateifehler([&] { loescheUnbenutzteArchive(meet_.ctx(), archivartVon(Kampfrichter, Vereinsnamen), eintraege); });
    }
    fuelleArchivVereine();
    SchalterOK->setEnabled(true);
}

QString TAuswahlAktiver::archivBasisname() const {
    if (Vereinsnamen) return QStringLiteral("Vereinsarchiv");
    if (Kampfrichter) {
        const int id = kampfrichterArchivID(Vereine->currentText());
        return id == 0 ? QStringLiteral("KariOhne") : QStringLiteral("Kari") + TrimBlanks(Vereine->currentText());
    }
    return TrimBlanks(Vereine->currentText());
}

namespace {

QString anzeigePfad(const QString& basis) {
    return QStringLiteral("\" ... \\ Archiv \\ Service \\ %1.csv \"").arg(basis);
}

// The form takes no input while a file is written or read, and is enabled again on
// every way out.
struct FormAus {
    explicit FormAus(QWidget* w) : w(w) { w->setEnabled(false); }
    ~FormAus() { w->setEnabled(true); }
    QWidget* w;
};

} // namespace

void TAuswahlAktiver::SchalterExportierenClick() {
    const ProgramContext& ctx = meet_.ctx();
    const QString basis = archivBasisname();
    const QString pfad = archivCsvPfad(ctx, basis);
    if (pfad.isEmpty()) {
        zeigeFehler(QStringLiteral("Der Archivname \"%1\" ist ungültig.").arg(basis));
        return;
    }
    if (ZeigeMeldung(QStringLiteral("Das aktuelle Archiv wird in die Datei\n\n%1\n\nexportiert .").arg(anzeigePfad(basis)), 2, 2, skOK,
                     skAbbruch, 0, 0, 'I', 3, mrAbbruch, false) != mrOK)
        return;
    FormAus aus(this);
    if (ensureFolder(archivServiceOrdner(ctx)).isEmpty()) {
        zeigeFehler(QStringLiteral("Der Ordner\n%1\nkann nicht angelegt werden.").arg(archivServiceOrdner(ctx)));
        return;
    }
    if (QFileInfo::exists(resolvePath(pfad)) &&
        ZeigeMeldung(QStringLiteral("Die Datei\n%1\nexistiert bereits.\n\nDatei überschreiben ?").arg(anzeigePfad(basis)), 2, 2, skJa,
                     skNein, 0, 0, 'W', 3, mrNein, true) != mrJa)
        return;
    QStringList zeilen;
    if (!ohneDateifehler([&] {
            zeilen = archivCsvZeilen(ctx, archivartVon(Kampfrichter, Vereinsnamen), Vereine->currentText(), basis);
        }))
        return;
    // Written beside the target; the old file is replaced only when all went well.
    ExportDatei datei(resolvePath(pfad), 'A');
    QString fehler;
    if (datei.oeffne(&fehler)) {
        for (const QString& z : zeilen) datei.schreibeRoh(z);
        if (datei.schliesse(&fehler)) {
            zeigeHinweis(QStringLiteral("Die Datei wurde erfolgreich exportiert."));
            return;
        }
    }
    zeigeFehler(QStringLiteral("Die Datei\n%1\nkonnte nicht geschrieben werden.\n\n%2").arg(anzeigePfad(basis), fehler));
}

void TAuswahlAktiver::SchalterImportierenClick() {
    const ProgramContext& ctx = meet_.ctx();
    if (Kampfrichter) {
        {
            Tcsv_KariDaten d(meet_, this);
            d.Scalieren();
            d.exec();
        }
        fuelleArchivVereine();
        SchalterOK->setEnabled(true);
        return;
    }
    const QString basis = archivBasisname();
    const QString pfad = archivCsvPfad(ctx, basis);
    if (pfad.isEmpty()) {
        zeigeFehler(QStringLiteral("Der Archivname \"%1\" ist ungültig.").arg(basis));
        return;
    }
    if (ZeigeMeldung(QStringLiteral("Das aktuelle Archiv wird gelöscht\nund mit den Daten der Datei\n\n%1\n\nüberschrieben .")
                         .arg(anzeigePfad(basis)),
                     2, 2, skOK, skAbbruch, 0, 0, 'W', 3, mrAbbruch, true) != mrOK)
        return;
    FormAus aus(this);
    ensureFolder(archivServiceOrdner(ctx));
    QFile f(resolvePath(pfad));
    if (!f.exists()) {
        zeigeFehler(QStringLiteral("Die Datei\n%1\nwurde nicht gefunden.\n\nDatenimport wird abgebrochen !").arg(anzeigePfad(basis)), false);
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        zeigeFehler(QStringLiteral("Die Datei\n%1\nkann nicht gelesen werden.\n\n%2").arg(anzeigePfad(basis), systemgrundDeutsch(f.errorString())));
        return;
    }
    QString text;
    {
        ui::Wartecursor warten;  // a large file takes a while to read
        text = csvText(f.readAll());
    }
    f.close();
    const QString falsch = QStringLiteral("Die Datei\n%1\nhat ein falsches Datenformat.\n\nDatenimport wird abgebrochen !").arg(anzeigePfad(basis));
    const QString frage = QStringLiteral("Soll das bestehende Archiv wirklich gelöscht\nund durch den Inhalt der Datei\n%1\nersetzt werden ?")
                              .arg(anzeigePfad(basis));
    QStringList abgelehnt;
    bool fertig = false;
    int gelesen = 0, uebernommen = 0;
    if (Vereinsnamen) {
        Vereinsarchivsatz vorlage = Vereinsarchiv::leererSatz();
        ohneDateifehler([&] {
            const RecordFile<Vereinsarchivsatz> va(Vereinsarchiv(ctx).pfad());
            if (va.exists() && va.count() > 0) vorlage = va.read(0);
        });
        const auto import = liesVereinsarchivCsv(text, vorlage);
        if (!import.kopfRichtig) {
            zeigeFehler(falsch, false);
            return;
        }
        if (ZeigeMeldung(frage, 2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) != mrJa) return;
        fertig = ohneDateifehler([&] {
            ui::Wartecursor warten;
            ersetzeVereinsarchiv(ctx, import.saetze);
        });
        abgelehnt = import.fehler;
    } else {
        const auto import = liesSchwimmerarchivCsv(text);
        if (!import.kopfRichtig) {
            zeigeFehler(falsch, false);
            return;
        }
        if (ZeigeMeldung(frage, 2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) != mrJa) return;
        // The new content replaces the archive in one piece; the links of the meets
        // are cleared only after that.
        fertig = ohneDateifehler([&] {
            ui::Wartecursor warten;
            uebernommen = Aktivenarchiv(ctx, basis).ersetzeInhalt(import.saetze);
        });
        abgelehnt = import.fehler;
        gelesen = int(import.saetze.size());
    }
    listeArchiv();
    if (!fertig) return;
    zeigeAbgelehnteZeilen(abgelehnt);
    if (uebernommen < gelesen) {
        zeigeFehler(archivVollText(uebernommen, gelesen), true);
        return;
    }
    zeigeHinweis(QStringLiteral("Die Datei wurde erfolgreich importiert."));
}

void TAuswahlAktiver::SchalterImportClick() {
    QString start = letzterImportOrdner();
    if (start.isEmpty()) start = meet_.diskPath(QStringLiteral("Import"));
    QFileDialog dlg(this, windowTitle(), start, QStringLiteral("Text-Dateien (*.TXT);;csv-Dateien (*.CSV);;alle Dateien (*.*)"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setOption(QFileDialog::ReadOnly);
    dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
    dlg.setDefaultSuffix(QStringLiteral("csv"));
    dlg.selectNameFilter(QStringLiteral("csv-Dateien (*.CSV)"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    const QString datei = dlg.selectedFiles().first();
    letzterImportOrdner() = QFileInfo(datei).absolutePath();
    importiereNamenAus(datei);
}

bool TAuswahlAktiver::importiereNamenAus(const QString& datei) {
    NamenImportSpalten sp;
    {
        TcsvDatenFreiwasser d(datei, this);
        d.Scalieren();
        d.Aktivennamen = true;
        if (namenSpaltenWahl) {
            if (!namenSpaltenWahl(d)) return false;
        } else if (d.exec() != QDialog::Accepted) {
            return false;
        }
        sp = {d.spalte(1), d.spalte(2), d.spalte(3), d.spalte(4), d.spalte(5)};
    }
    NamenImportErgebnis e;
    const bool ok = ohneDateifehler([&] {
        QFile f(datei);
        if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(datei, f.errorString());
        ui::Wartecursor warten;
        e = importiereNamen(meet_, DLG_VereinNr, csvText(f.readAll()), sp);
    });
    if (ok) {
        zeigeAbgelehnteZeilen(e.fehler);
        if (e.voll) ZeigeMeldung(QStringLiteral("Keine weiteren Aktiven möglich !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    }
    VereineChange();
    return ok;
}

void TAuswahlAktiver::Ausdruck() {
    if (!druckauftraege) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    if (ZeigeMeldung(QStringLiteral("Ausdruck des Archivs auf\n\n%1").arg(druckernameOderPdf()), 2, 1, skOK, skAbbruch, 0,
                     0, 'C', 3, mrOK, false) != mrOK)
        return;
    QList<int> nummern;
    for (int i = 0; i < Namen->count(); ++i) nummern << archivZeilenNummer(Namen->item(i)->text());
    DruckDesArchivs = true;
    FormAus aus(this);
    DruckDesArchivs = false;
    ohneDateifehler([&] {
        DruckeArchiv(*druckauftraege, meet_.ctx(), archivartVon(Kampfrichter, Vereinsnamen), Vereine->currentText(), nummern);
    });
}

} // namespace wellar
