#include "vereinsaktionen.h"

#include "context.h"
#include "dateifehler.h"
#include "events/twkauswahldialog.h"
#include "fortschrittsdialog.h"
#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "texte.h"
#include "tvereinsauswahl.h"
#include "vereinloeschen.h"
#include "vereinsarchiv.h"
#include "vereinsauswahl.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressDialog>

namespace wellar {

namespace {

bool frage(const QString& text) { return ZeigeMeldung(text, 2, 2, skJa, skNein, 0, 0, 'C', 3, 0, true) == mrJa; }

// The events chosen for a club action; empty on cancel.
std::optional<std::vector<int>> waehleWettkaempfe(TVereinDlg& d, bool platzhalter) {
    TWkAuswahlDialog w(d.meet(), &d);
    w.Scalieren();
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::Loeschen;
    e.Platzhalter = platzhalter;
    w.setzeEingabe(e);
    if (w.exec() != QDialog::Accepted) return std::nullopt;
    return w.ergebnis().wettkaempfe;
}

// A progress display over the events; the actions run to their end, so no cancel.
struct Fortschrittsanzeige {
    explicit Fortschrittsanzeige(QWidget* eltern, const QString& text) : p(ui::neuerFortschrittsdialog(text, 0, eltern, 300)) {}
    VereinsFortschritt rueckruf() {
        return [this](int i, int n) {
            p->setMaximum(n);
            p->setValue(i);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    }
    std::unique_ptr<QProgressDialog> p;
};

} // namespace

void fuehreVereinsarchivAktionAus(TVereinDlg& d, VereinsarchivAktion aktion) {
    const ProgramContext& ctx = d.meet().ctx();
    // The club ID is the archive's key: taken as its field lets it be, or nothing is done.
    const auto kennziffer = d.VKennziffer->wert();
    if (!kennziffer) return;
    ohneDateifehler([&] {
        switch (aktion) {
        case VereinsarchivAktion::Archivieren:
            archiviereVerein(ctx, {d.VBezeichnung->text(), d.VLangname->text(), d.VOrt->text(), *kennziffer,
                                   d.Archiv->currentText(), d.Verband->currentText()});
            break;
        case VereinsarchivAktion::Lesen:
            if (const auto a = liesVereinAusArchiv(ctx, *kennziffer)) d.uebernimmArchivdaten(*a);
            break;
        case VereinsarchivAktion::Loeschen:
            loescheVereinImArchiv(ctx, *kennziffer);
            break;
        }
    });
}

bool VerschiebeAktive(Meet& meet, QWidget* eltern, int verein) {
    QString herkunft;
    QStringList zeilen;
    if (!ohneDateifehler([&] {
            const Vereinssatz v = meet.vereineDatei().read(verein);
            herkunft = TrimBlanks(v.Bezeichnung.text()) + v.SGSchluessel.text();
            zeilen = vereinsZeilen(meet, [verein](const Vereinssatz&, int nr) { return nr != verein; });
        }))
        return false;
    TVereinsauswahl a(eltern);
    a.Mehrfachauswahl = false;
    a.Scalieren();
    a.setzeMemo({QStringLiteral("Bitte wählen Sie den Verein aus,"), QStringLiteral("der die Aktiven des Vereins"), herkunft,
                 QStringLiteral("aufnehmen soll.")});
    a.fuelleVereinsliste(zeilen);
    if (a.exec() != QDialog::Accepted) return false;
    const std::vector<int> gewaehlt = a.gewaehlteVereine();
    if (gewaehlt.size() != 1 || gewaehlt.front() < 1) {
        zeigeFehler(QStringLiteral("Fehler beim Identifizieren des aufnehmenden Vereins.\n\nAktion wird abgebrochen !"));
        return false;
    }
    // A person not moved (changed elsewhere meanwhile) keeps the club from being deleted.
    bool verschoben = false;
    return ohneDateifehler([&] { verschoben = verschiebeNamen(meet, verein, gewaehlt.front()); }) && verschoben;
}

VereinLoeschErgebnis fuehreVereinLoeschAktionAus(TVereinDlg& d, const VereinLoeschWahl& wahl) {
    Meet& meet = d.meet();
    const int verein = meet.puffer().verein.SatzNr;
    if (verein < 1) return VereinLoeschErgebnis::Abgebrochen;

    if (wahl.platzhalter) {
        if (!frage(QStringLiteral("Soll in allen Meldungen dieses Vereins\nder Aktivenname gelöscht\nund durch einen "
                                  "Platzhalter ersetzt werden?\n[ WK-Auswahl folgt im nächsten Schritt ]")))
            return VereinLoeschErgebnis::Abgebrochen;
        const auto wks = waehleWettkaempfe(d, true);
        if (!wks) return VereinLoeschErgebnis::Abgebrochen;
        Fortschrittsanzeige f(&d, QStringLiteral("Platzhalter-Namen werden eingesetzt ..."));
        return ohneDateifehler([&] { gibMeldungenPlatzhalter(meet, verein, *wks, f.rueckruf()); })
                   ? VereinLoeschErgebnis::Ausgefuehrt
                   : VereinLoeschErgebnis::Abgebrochen;
    }
    if (wahl.meldungen) {
        if (!frage(QStringLiteral("Sollen alle Meldungen dieses Vereins\ngelöscht werden?")))
            return VereinLoeschErgebnis::Abgebrochen;
        const auto wks = waehleWettkaempfe(d, false);
        if (!wks) return VereinLoeschErgebnis::Abgebrochen;
        Fortschrittsanzeige f(&d, QStringLiteral("Meldungen werden gelöscht ..."));
        return ohneDateifehler([&] { loescheMeldungenDesVereins(meet, verein, *wks, f.rueckruf()); })
                   ? VereinLoeschErgebnis::Ausgefuehrt
                   : VereinLoeschErgebnis::Abgebrochen;
    }
    if (wahl.unbenutzteNamen) {
        if (!frage(QStringLiteral("Sollen unbenutzte Namen dieses Vereins\ngelöscht werden?")))
            return VereinLoeschErgebnis::Abgebrochen;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        int frei = -1;
        const bool ok = ohneDateifehler([&] { frei = loescheUnbenutzteNamen(meet, verein); }) && frei >= 0;
        QApplication::restoreOverrideCursor();
        return ok ? VereinLoeschErgebnis::Ausgefuehrt : VereinLoeschErgebnis::Abgebrochen;
    }
    if (!wahl.komplett) return VereinLoeschErgebnis::Ausgefuehrt;

    Vereinssatz gespeichert;
    if (!ohneDateifehler([&] { gespeichert = meet.vereineDatei().read(verein); })) return VereinLoeschErgebnis::Abgebrochen;
    if (!angezeigterVereinStimmt(gespeichert, d.VBezeichnung->text(), d.VSchluessel->text(), d.Archiv->currentText())) {
        zeigeFehler(QStringLiteral(
            "Der angezeigte stimmt mit dem gespeicherten Datensatz nicht überein.\n\nLöschen nicht möglich !"));
        return VereinLoeschErgebnis::Abgebrochen;
    }
    if (wahl.namenVerschieben) {
        if (!frage(QStringLiteral("Sollen der Verein gelöscht\nund alle seine Aktiven\nzu einem anderen Verein\n"
                                  "verschoben werden?")))
            return VereinLoeschErgebnis::Abgebrochen;
        if (!VerschiebeAktive(meet, &d, verein)) return VereinLoeschErgebnis::Abgebrochen;
    } else if (!frage(QStringLiteral("Soll der Verein\nsammt aller Aktiven und Meldungen\ngelöscht werden?"))) {
        return VereinLoeschErgebnis::Abgebrochen;
    }
    Fortschrittsanzeige f(&d, QStringLiteral("Der Verein wird gelöscht ..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool geloescht = false;
    const bool ok = ohneDateifehler([&] { geloescht = loescheVerein(meet, verein, f.rueckruf()); });
    QApplication::restoreOverrideCursor();
    return ok && geloescht ? VereinLoeschErgebnis::VereinGeloescht : VereinLoeschErgebnis::Abgebrochen;
}

} // namespace wellar
