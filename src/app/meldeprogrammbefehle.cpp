#include "meldeprogrammbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "hinweis.h"
#include "nationscode.h"

#include "export/meldeprogrammdialoge.h"
#include "export/texportmeldeprogramm.h"
#include "people/tmeldegelddialog.h"
#include "rankings/tranglistenschluesseldlg.h"

namespace wellar {

void registriereMeldeprogrammBefehle(TForm1& f) {
    // The nation code of the club dialog, the import and the standard settings.
    NationsCodeAbfrage() = SchwimmverbandAbfrage;
    // The entry-address profiles through the profile dialog in its address mode.
    MeldeadressenProfilAbfrage() = [&f](QWidget* eltern, const ProgramContext&, bool speichern,
                                        const QString& vorgabe) -> std::optional<MeldeadressenProfilWahl> {
        ProfilDialogModus m;
        m.art = ProfilArt::Meldeadressen;
        m.speichern = speichern;
        m.meldeadresse = vorgabe;
        const auto wahl = waehleProfil(f.meet(), eltern, m);
        if (!wahl) return std::nullopt;
        return MeldeadressenProfilWahl{wahl->name, wahl->neu};
    };
    // "Meldeprogramm versenden" ('M') and "Wettkampffolge versenden" ('W'): the
    // export folder is put back on every way out.
    for (const auto& [handler, variante] : {std::pair{"MeldeprogrammVersenden1Click", 'M'}, std::pair{"Wettkampffolgeversenden1Click", 'W'}}) {
        const char v = variante;
        f.registriereBefehl(QString::fromLatin1(handler), [&f, v](QObject*) {
            Befehlsart art;
            art.sperre = Sperrmodus::Exklusiv;
            f.fuehreAus(
                art,
                [&f, v] {
                    SaveExportFolder();
                    struct Zurueck {
                        ~Zurueck() { RestoreExportFolder(); }
                    } zurueck;
                    Hauptfensterwerte& w = f.fensterwerte;
                    const MeldeschlussTexte labels{w.labelMeldeschluss, w.labelMeldeUhrzeit, w.labelAusschreibung, w.labelBesonderes};
                    TExportMeldeprogramm dialog(f.meet(), v, labels, &f);
                    dialog.Scalieren();
                    dialog.Meldegeld = [](Meet& m, QWidget* e, const QString& t) { return ZeigeMeldegeldDialog(m, e, t); };
                    dialog.exec();
                    if (dialog.labelsGeaendert()) {
                        w.labelMeldeschluss = dialog.labels().Meldeschluss;
                        w.labelMeldeUhrzeit = dialog.labels().MeldeUhrzeit;
                        w.labelAusschreibung = dialog.labels().Ausschreibung;
                        w.labelBesonderes = dialog.labels().Besonderes;
                    }
                },
                [v] {
                    if (v == 'M')
                        ZeigeMeldung(QStringLiteral("Bitte vergessen Sie nicht,\nauch die Wettkampf-Folge\nals DSV-Standard zu versenden."), 1, 1,
                                     skOK, 0, 0, 0, 'I', 2, mrOK, false);
                });
        });
    }
}

} // namespace wellar
