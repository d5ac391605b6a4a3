#include "veranstaltungsimportbefehle.h"
#include "sperren.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "import/tvereinsangaben.h"
#include "meet.h"
#include "meet/auswahlveranstaltung.h"
#include "meet/tnamenarchivieren.h"
#include "meet/twktitelvergleich.h"
#include "meet/veranstaltungsimport.h"
#include "people/tvereinsfilter.h"
#include "personen.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace wellar {

namespace {

// The wait cursor of the import; dialogs in between get the normal one.
struct Wartecursor {
    Wartecursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Wartecursor() { QApplication::restoreOverrideCursor(); }
};
struct NormalerCursor {
    NormalerCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~NormalerCursor() { QApplication::restoreOverrideCursor(); }
};

std::optional<meet::ImportVereinsziel> frageImportVerein(Meet& ziel, QWidget* eltern, const Vereinssatz& q) {
    NormalerCursor cursor;
    TVereinsangaben d(ziel, eltern);
    d.Scalieren();
    d.meldenderVerein->setText(q.Bezeichnung.text());
    d.VBezeichnung->setText(q.Bezeichnung.text());
    d.Archiv->setEditText(q.Archiv.text());
    d.VOrt->setText(q.Vereinsort.text());
    d.VSchluessel->setText(q.SGSchluessel.text());
    d.VereinsID->setText(q.Kennzahl.text());
    d.waehleVerband(q.Verband.text());
    d.Import = true;
    const bool ok = d.exec() == QDialog::Accepted && d.WSVVereinNr > 0;
    d.Import = false;
    if (!ok) return std::nullopt;
    return meet::ImportVereinsziel{d.WSVVereinNr, d.WSVVereinUeberschreiben};
}

} // namespace

void registriereVeranstaltungsimportBefehle(TForm1& f) {
    // "Veranstaltung importieren": the other meet is chosen in the meet list and read
    // through a meet object of its own, so the current meet stays bound throughout.
    f.registriereBefehl(QStringLiteral("Importieren1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Exklusiv;
        art.datenpruefung = true;
        f.fuehreAus(art, [&f] {
            Meet& ziel = f.meet();
            Meet quelle(f.ctx());
            quelle.setFolder(ziel.folder());
            TVereinsFilter filter(&f);
            {
                TAuswahlVeranstaltung liste(quelle, &f);
                liste.Scalieren();
                liste.Import = true;
                liste.UrkundenFormat = false;
                liste.MedaillenFormat = false;
                liste.eMail = false;
                liste.exec();
            }
            if (!quelle.isOpen() || quelle.folder() == ziel.folder()) return;
            quelle.OeffneVeranstaltungsdateien();
            ConvertJudgesArchive(quelle);

            meet::VeranstaltungsImportFragen fragen;
            fragen.verein = [&f, &ziel](const Vereinssatz& q) { return frageImportVerein(ziel, &f, q); };
            fragen.wkZuordnung = [&f](meet::WkZuordnung& karte) {
                NormalerCursor cursor;
                meet::TWkTitelVergleich d(karte, &f);
                d.Scalieren();
                return d.exec() == QDialog::Accepted;
            };
            Wartecursor cursor;
            // The exclusive frame holds the meet lock.
            if (const auto recht = schreibrechtDerMeetsperre(ziel))
                meet::ImportiereVeranstaltung(*recht, ziel, quelle, fragen);
        });
    });
    // "Namen archivieren", "Kampfrichter archivieren", "Kampfrichter laden": one dialog,
    // its mode from the menu item. Other workstations may go on working.
    f.registriereBefehl(QStringLiteral("Namenarchivieren1Click"), [&f](QObject* sender) {
        const QString name = sender ? sender->objectName() : QString();
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        f.fuehreAus(art, [&f, name] {
            meet::TNamenArchivieren dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.KampfrichterSpeichern = name.contains(QStringLiteral("Kampfrichterarchivieren"));
            dialog.KampfrichterLaden = name.contains(QStringLiteral("Kampfrichterladen"));
            dialog.exec();
        });
    });
}

} // namespace wellar
