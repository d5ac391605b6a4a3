// The backup commands of the main window (create, restore, delete old backups,
// unpack a ZIP or LXF file) and the backup steps of start-up, meet choice, closing
// and event renumbering.
#include "hauptfenster.h"

#include "events/umnummerierung.h"
#include "meet/tdatenretour.h"
#include "meet/tdatensicherung.h"
#include "meet/tdatensicherungloeschen.h"
#include "meet/tzipentpacken.h"
#include "sicherung.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>

namespace wellar {

namespace {

bool gleicherOrdner(const QString& a, const QString& b) {
    const auto form = [](const QString& p) {
        const QString echt = QFileInfo(resolvePath(p)).canonicalFilePath();
        return withSlash(echt.isEmpty() ? p : echt);
    };
    return form(a).compare(form(b), Qt::CaseInsensitive) == 0;
}

} // namespace

void TForm1::registriereSicherungsbefehle() {
    Befehlsart exklusiv;
    exklusiv.sperre = Sperrmodus::Exklusiv;

    registriereBefehl(QStringLiteral("DatensicherungErstellen1Click"), [this, exklusiv](QObject*) {
        fuehreAus(exklusiv, [this] {
            TDatensicherung dialog(meet_, this);
            dialog.Scalieren();
            dialog.exec();
        });
    });
    registriereBefehl(QStringLiteral("DatensicherungZurueck1Click"), [this, exklusiv](QObject*) {
        // Written into the open meet: its files, event order and menus are read again
        // once the lock is given back.
        auto neuLesen = std::make_shared<bool>(false);
        fuehreAus(
            exklusiv,
            [this, neuLesen] {
                TDatenRetour dialog(ctx_, this);
                dialog.Scalieren();
                dialog.nachRetour = [this, neuLesen](const QString& ordner) {
                    *neuLesen = meet_.isOpen() && gleicherOrdner(ordner, meet_.folder());
                };
                dialog.exec();
            },
            [this, neuLesen] {
                if (!*neuLesen) return;
                OeffnenHooks h;
                h.zeigeAuswahl = [](Meet&, bool) { return MeetAuswahl{}; };
                h.einstellungMenue = [this](Meet&) { EinstellungMenue(); };
                h.verarbeiteNachrichten = [] { QCoreApplication::processEvents(); };
                h.pruefung = befehlshaken_.pruefung;
                OpenMeet(meet_, fensterwerte, h, false);
                if (!fensterwerte.caption.isEmpty()) setWindowTitle(fensterwerte.caption);
                SetzeListeWkFolge();
            });
    });
    registriereBefehl(QStringLiteral("DatensicherungLoeschen1Click"), [this, exklusiv](QObject*) {
        fuehreAus(exklusiv, [this] {
            TDatensicherung_loeschen dialog(ctx_, this);
            dialog.Scalieren();
            dialog.exec();
        });
    });
    registriereBefehl(QStringLiteral("ZipDateientpacken1Click"), [this](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        art.fensterAus = true;
        fuehreAus(art, [this] {
            TZip_entpackenDlg dialog(meet_, this);
            dialog.Scalieren();
            dialog.exec();
        });
    });

    haken_.alteSicherungenAnbieten = [this] { LoescheAlteSicherungenBeimStart(ctx_, this); };
    haken_.datensicherungErstellen = [this] {
        befehl(QStringLiteral("DatensicherungErstellen1Click"), punkt("DatensicherungErstellen1"));
    };
    befehlshaken_.pruneTempBackups = [this](Meet&) { PruneTempBackups(ctx_); };
    // The hook outlives no window: it only reaches the label while that exists.
    setzeSicherungVorUmnummerierung([label = QPointer<QLabel>(LabelDatenpruefung)](Meet& m) {
        if (label) {
            label->setText(QStringLiteral(" - Datensicherung - \nBitte warten!"));
            label->show();
            label->raise();
        }
        QCoreApplication::processEvents();
        struct Verbergen {
            QPointer<QLabel> l;
            ~Verbergen() {
                if (l) l->hide();
                QCoreApplication::processEvents();
            }
        } verbergen{label};
        ErstelleTempSicherung(m, true, true, [](double) { QCoreApplication::processEvents(); });
    });
}

} // namespace wellar
