// Every export of a generated meet reads each file once, however many rows it writes:
// the record layer counts every open of a file while the export runs (a list that asked
// a file for each of its rows opened it thousands of times).
#include "export/dsvergebnisliste.h"
#include "export/dsvschreiber.h"
#include "export/enmexport.h"
#include "export/ergebnisexport.h"
#include "export/lenexschreiber.h"
#include "export/meldungenexport.h"
#include "export/vereinsmeldelisteklassisch.h"

#include "dateioeffnungen.h"
#include "grossmeet.h"
#include "scriptedmessages.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace wellar;

namespace {

class OhneFragen : public LenexFrager {
public:
    bool handicapZuordnung(Meet&) override { return true; }
    QString familienname(const QString& name) override { return name; }
};

struct Exportfall {
    const char* name;
    std::function<void(Meet& meet, const QString& ordner)> lauf;
    // One pass over the meet: each file read once. The exports with a dialog between
    // their steps (the entry file dialog) read again after it, a few times each.
    bool einmal = true;
};

ErgebnisExportOptionen ergebnisse(Meet& meet, char art, int formatItem, bool lenex = false) {
    ErgebnisExportOptionen o;
    o.DateiArt = art;
    o.formatItem = formatItem;
    o.lenex = lenex;
    o.lenexItem = 2;  // LENEX 3, .LEF
    const int letzter = int(meet.wkTitelDatei().count()) - 1;
    for (int wk = 1; wk <= letzter; ++wk) o.wettkaempfe.insert(wk);
    for (int v = 1; v < int(meet.vereineDatei().count()); ++v) o.vereine << v;
    return o;
}

void exportiereErgebnisse(Meet& meet, const QString& ordner, const ErgebnisExportOptionen& o) {
    OhneFragen frager;
    Exportlauf lauf;
    ExportiereErgebnisse(meet, o, ordner, frager, lauf);
}

std::optional<QByteArray> lenex(Meet& meet, LenexExportArt art) {
    OhneFragen frager;
    LenexAuftrag a;
    a.art = art;
    a.verein = art == LenexExportArt::Vereinsmeldung ? 1 : 0;
    for (size_t wk = 1; wk < size_t(meet.wkTitelDatei().count()) && wk < a.auswahl.size(); ++wk) a.auswahl[wk] = true;
    return SchreibeLenexDokument(meet, frager, a);
}

// A club's entries as the export sends them (entry list, entry form and pages), the
// entry file dialog confirmed.
void exportiereMeldungen(Meet& meet, const QString& ordner, int format) {
    OhneFragen frager;
    MeldungenExportAngaben a;
    a.ordner = ordner;
    a.DSVFormat = format;
    a.verein = 1;
    a.vonWK = 1;
    a.bisWK = int(meet.wkTitelDatei().count()) - 1;
    MeldungenExportSchritte s;
    s.lenexFrager = &frager;
    s.transfer = [](Meldedateidaten& d, const QString&, const QList<KampfrichterWahl>&) {
        d.A = Meldeadresse{QStringLiteral("SV"), QStringLiteral("Eva Eintrag"), QStringLiteral("Weg 2"), QStringLiteral("50667"),
                           QStringLiteral("Köln"), QStringLiteral("Deutschland   ( GER )"), QStringLiteral("+49 221 2"), QStringLiteral("???"),
                           QStringLiteral("eva@example.org")};
        return true;
    };
    Meldedateidaten d;
    Exportlauf lauf;
    ExportiereMeldungen(meet, a, d, s, lauf);
}

const std::vector<Exportfall>& exportfaelle() {
    static const std::vector<Exportfall> f = {
        {"DSV 7 event results", [](Meet& m, const QString& o) { exportiereErgebnisse(m, o, ergebnisse(m, 'W', 5)); }},
        {"DSV 6 event results", [](Meet& m, const QString& o) { exportiereErgebnisse(m, o, ergebnisse(m, 'W', 4)); }},
        {"DSV 7 club results", [](Meet& m, const QString& o) { exportiereErgebnisse(m, o, ergebnisse(m, 'V', 5)); }},
        {"DSV 5 event results", [](Meet& m, const QString& o) { exportiereErgebnisse(m, o, ergebnisse(m, 'W', 3)); }},
        {"DSV 5 club results", [](Meet& m, const QString& o) { exportiereErgebnisse(m, o, ergebnisse(m, 'V', 3)); }},
        {"LENEX results", [](Meet& m, const QString& o) { exportiereErgebnisse(m, o, ergebnisse(m, 'W', 5, true)); }},
        {"DSV 7 club entry list",
         [](Meet& m, const QString& o) {
             DsvMeldelisteAngaben a;
             a.ordner = o;
             a.verein = 1;
             a.entwurf = true;
             SchreibeVereinsmeldeliste(m, 7, a);
         }},
        {"DSV 5 club entry list",
         [](Meet& m, const QString&) {
             KlassischeMeldelisteAngaben a;
             a.verein = 1;
             a.vonWK = 1;
             a.bisWK = int(m.wkTitelDatei().count()) - 1;
             Meldedateidaten d;
             Exportlauf lauf;
             SchreibeVereinsmeldelisteKlassisch(m, a, d, lauf);
         }},
        {"DSV 7 definition list",
         [](Meet& m, const QString& o) {
             DsvDefinitionslisteAngaben a;
             a.ordner = o;
             for (int wk = 1; wk < int(m.wkTitelDatei().count()); ++wk) a.wettkaempfe.insert(wk);
             SchreibeWettkampfdefinitionsliste(m, 7, a);
         }},
        {"LENEX announcement", [](Meet& m, const QString&) { lenex(m, LenexExportArt::Ausschreibung); }},
        {"LENEX club entries", [](Meet& m, const QString&) { lenex(m, LenexExportArt::Vereinsmeldung); }},
        {"LENEX start list", [](Meet& m, const QString&) { lenex(m, LenexExportArt::Startliste); }},
        {"LENEX qualification request", [](Meet& m, const QString&) { lenex(m, LenexExportArt::EnmAnfrage); }},
        {"ENM request file",
         [](Meet& m, const QString& o) {
             OhneFragen frager;
             EnmExportAngaben a;
             a.ordner = o;
             for (size_t wk = 1; wk < size_t(m.wkTitelDatei().count()) && wk < a.auswahl.size(); ++wk) a.auswahl[wk] = true;
             a.von = QDate(2024, 1, 1);
             a.bis = QDate(2024, 12, 31);
             ExportEnmLenex(m, frager, a);
         },
         false},
        {"club entries export, DSV 7", [](Meet& m, const QString& o) { exportiereMeldungen(m, o, 7); }, false},
        {"club entries export, LENEX", [](Meet& m, const QString& o) { exportiereMeldungen(m, o, 0); }, false},
    };
    return f;
}

} // namespace

// Each export over every event and club of two generated meets, one three times the
// other (a few hundred and a few thousand rows): no file is opened more often in the
// larger one, so none is opened per row; and an export in one pass opens each file once.
TEST(Exportoeffnungen, EachExportOpensEachFileOnceWhateverTheRows) {
    test::ScriptedMessages msgs;
    test::Grossmeet klein({.faktor = 0.1});
    test::Grossmeet gross({.faktor = 0.3});
    const auto zaehle = [](test::Grossmeet& g, const Exportfall& fall) {
        const QString ordner = g.builder().dataFolder() + QStringLiteral("exporte/");
        QDir(ordner).removeRecursively();
        EXPECT_TRUE(QDir().mkpath(ordner));
        const Dateioeffnungen oeffnungen;
        fall.lauf(g.meet(), ordner);
        return std::pair{oeffnungen.proDatei(), oeffnungen.oefterAls(1)};
    };
    for (const Exportfall& fall : exportfaelle()) {
        SCOPED_TRACE(fall.name);
        const auto [wenige, _] = zaehle(klein, fall);
        const auto [viele, oefter] = zaehle(gross, fall);
        qint64 gesamt = 0;
        QStringList mehr;
        for (auto it = viele.cbegin(); it != viele.cend(); ++it) {
            gesamt += it.value();
            if (it.value() > wenige.value(it.key())) mehr << QStringLiteral("%1 (%2 statt %3)").arg(it.key()).arg(it.value()).arg(wenige.value(it.key()));
        }
        std::printf("%s: %lld opens; more than once: %s\n", fall.name, qlonglong(gesamt), qPrintable(oefter));
        EXPECT_EQ(mehr.join(QStringLiteral(", ")).toStdString(), "") << "opened more often with more rows";
        if (fall.einmal) {
            EXPECT_EQ(oefter.toStdString(), "");
        }
    }
}
