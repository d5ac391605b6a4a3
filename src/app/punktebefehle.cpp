#include "punktebefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "hinweis.h"
#include "people/tvereinsfilter.h"
#include "points/tdisqualifikationauswk.h"
#include "points/tdms1000pkt.h"
#include "points/tdsvpunkte.h"
#include "points/thandicapuebersicht.h"
#include "points/tlenexenmdatei.h"
#include "points/tpflichtzeiten.h"
#include "points/tpunkteuebersicht.h"
#include "points/tauswahlpunktetabelle.h"
#include "points/thandicappunktetabellen.h"
#include "points/tpunktetabellen.h"
#include "opening/verknuepftetabellen.h"

#include <memory>

namespace wellar {

namespace {

Befehlsart exklusiv() {
    Befehlsart art;
    art.sperre = Sperrmodus::Exklusiv;
    return art;
}

} // namespace

void registrierePunkteBefehle(TForm1& f) {
    // "1.000-Punkte-Zeiten": one table each, edited under the meet lock.
    const std::pair<const char*, char> tabellen[] = {
        {"FINATabelle1Click", '2'}, {"FINATabelle2Click", '5'}, {"normaleDMS1Click", 'D'}};
    for (const auto& [handler, code] : tabellen)
        f.registriereBefehl(QString::fromLatin1(handler), [&f, c = code](QObject*) {
            f.fuehreAus(exklusiv(), [&f, c] {
                TDMS_1000_Pkt dialog(f.ctx(), &f);
                dialog.Scalieren();
                dialog.Tabelle = c;
                dialog.lade();
                dialog.exec();
            });
        });
    // "Punktetabellen > altersbezogen": the meet's five tables.
    f.registriereBefehl(QStringLiteral("altersbezogen1Click"), [&f](QObject*) {
        f.fuehreAus(exklusiv(), [&f] { OeffneAltersPunktetabellen(f.meet(), &f, 0); }, [] {
            // Whatever the dialog's result: changed tables reach the results only by a new sort.
            ZeigeMeldung(QStringLiteral("Sofern Sie Änderungen vorgenommen haben,\nmuss das Protokoll der Veranstaltung\n"
                                        "wahrscheinlich neu sortiert werden !"),
                         1, 1, skOK, 0, 0, 0, 'W', 2, mrOK, true);
        });
    });
    // "1.000-Punkte-Zeiten > Masters-Tabelle": both items share the handler.
    f.registriereBefehl(QStringLiteral("DMSMasters2Click"), [&f](QObject* sender) {
        const bool bahn25 = sender && sender->objectName().endsWith(QLatin1String("DMSMasters1"));
        f.fuehreAus(exklusiv(), [&f, bahn25] { OeffneAltersPunktetabellen(f.meet(), &f, bahn25 ? 25 : 50); });
    });
    // "Punktetabellen > platzbezogen": a changed table reaches results only by a new sort.
    f.registriereBefehl(QStringLiteral("Punktetabellen1Click"), [&f](QObject*) {
        auto ok = std::make_shared<bool>(false);
        f.fuehreAus(
            exklusiv(),
            [&f, ok] {
                TPunktetabellen dialog(f.meet(), &f);
                dialog.Scalieren();
                *ok = dialog.exec() == QDialog::Accepted;
            },
            [ok] {
                if (*ok)
                    ZeigeMeldung(QStringLiteral("Das Protokoll der Veranstaltung muss\nwahrscheinlich neu sortiert werden !"),
                                 1, 1, skOK, 0, 0, 0, 'W', 2, mrOK, true);
            });
    });
    // The meet's linked table files: handicap points, other points, compulsory times
    // share one handler; record files have their own. No lock; the links are checked
    // after the dialog, however it closed.
    const auto tabellenslots = [&f](char version) {
        f.fuehreAus(
            Befehlsart{},
            [&f, version] {
                THandicapPunktetabellen dialog(f.meet(), &f);
                dialog.Scalieren();
                dialog.Version = version;
                dialog.exec();
            },
            [&f] { CheckLinkedTableFiles(f.meet(), false); });
    };
    f.registriereBefehl(QStringLiteral("Handicap1Click"), [tabellenslots](QObject* sender) {
        const QString name = sender ? sender->objectName() : QString();
        tabellenslots(name.endsWith(QLatin1String("sonstige1"))       ? 'S'
                      : name.endsWith(QLatin1String("ENMTabellen1")) ? 'E'
                                                                      : 'P');
    });
    f.registriereBefehl(QStringLiteral("Rekorde1Click"), [tabellenslots](QObject*) { tabellenslots('R'); });

    // Scoring and ENM overviews (meet lock), calculator, proofs, disqualification
    // from final times and the handicap overviews (workstation marker).
    f.registriereBefehl(QStringLiteral("Punktewertungen1Click"), [&f](QObject*) {
        f.fuehreAus(exklusiv(), [&f] {
            TPunkteUebersicht dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.exec();
        });
    });
    f.registriereBefehl(QStringLiteral("ENMAngaben1Click"), [&f](QObject*) {
        f.fuehreAus(exklusiv(), [&f] {
            TPflichtzeiten dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.exec();
        });
    });
    f.registriereBefehl(QStringLiteral("PunkteBerechnung1Click"), [&f](QObject*) {
        f.fuehreAus(Befehlsart{}, [&f] {
            TDSV_Punkte dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.exec();
        });
    });
    f.registriereBefehl(QStringLiteral("ImportAntwortPflichtzeitnachweis1Click"), [&f](QObject*) {
        f.fuehreAus(Befehlsart{}, [&f] {
            TLenexENMDatei dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.exec();
        });
    });
    f.registriereBefehl(QStringLiteral("DisqualifikationENMausEndzeiten1Click"), [&f](QObject*) {
        f.fuehreAus(Befehlsart{}, [&f] {
            TDisqualifikation_aus_WK dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.exec();
        });
    });
    f.registriereBefehl(QStringLiteral("HandicapUebersicht1Click"), [&f](QObject* sender) {
        const QString n = sender ? sender->objectName() : QString();
        const char version = n.endsWith(QLatin1String("HandicapUebersichtWK"))              ? 'L'
                             : n.endsWith(QLatin1String("HandicapUebersichtML"))             ? 'M'
                             : n.endsWith(QLatin1String("RanglistenschlsselbersichtVerein")) ? 'R'
                             : n.endsWith(QLatin1String("RanglistenschlsselbersichtWK"))     ? 'W'
                             : n.endsWith(QLatin1String("anonymbersicht1"))                  ? 'A'
                             : n.endsWith(QLatin1String("Trainerbersicht1"))                 ? 'T'
                                                                                             : 'H';
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        f.fuehreAus(art, [&f, version] {
            TVereinsFilter filter(&f);
            filter.Scalieren();
            THandicapUebersicht dialog(f.meet(), version, &f);
            dialog.filter = &filter;
            dialog.Scalieren();
            dialog.exec();
        });
    });
}

} // namespace wellar
