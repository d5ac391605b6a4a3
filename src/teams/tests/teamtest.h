// A new team competition meet as the meet creation leaves it: standard templates,
// sections, start limits and the points tables of the data folder.
#pragma once

#include "events/wertungskonserven.h"
#include "meet/startlimits.h"
#include "meetbuilder.h"
#include "punkte.h"
#include "scriptedmessages.h"

#include <QDir>

namespace wellar::teams::test {

// A 1000-point table whose every time names its table and field ("25:FW800" is
// too long, so the table letter and the field index: "2  123").
inline void schreibeTabelle(const ProgramContext& ctx, const QString& name, char kennung) {
    Pkt_1000_Satz s{};
    for (int i = 0; i < Pkt_1000_Satz::kFelder; ++i)
        s.zeit(i).set(QString(QChar::fromLatin1(kennung)) + QString::number(i).rightJustified(7, QLatin1Char(' ')));
    RecordFile<Pkt_1000_Satz>(ctx.veranFolder() + name).createWith(s);
}

inline QString tabellenZeit(char kennung, const char* feld) {
    return QString(QChar::fromLatin1(kennung)) + QString::number(Pkt_1000_Satz::index(feld)).rightJustified(7, QLatin1Char(' '));
}

struct TeamMeet {
    wellar::test::MeetBuilder b;
    Meet& meet() { return b.meet(); }

    explicit TeamMeet(int bahnlaenge = 25) {
        Meet& m = b.meet();
        VeranstaltungTitSatz t = m.titelDatei().read(0);
        t.Bahnlaenge = uint8_t(bahnlaenge);
        t.DMSVeranstaltung = true;
        m.titelDatei().write(0, t);
        m.wertungDatei().replaceAll(standardWertungskonserven());
        std::vector<Abschnittsatz> ab = m.abschnittDatei().readAll();
        while (ab.size() < 10) {
            Abschnittsatz a = ab.back();
            a.Nummer = uint8_t(ab.size());
            ab.push_back(a);
        }
        m.abschnittDatei().replaceAll(ab);
        meet::SpeichereStartBeschraenkungen(m.folder(), meet::StartLimitZeilen{}, meet::StartLimitZeilen{});
        RawRecordFile(m.path(dateien::RangWertDat), 2).create();
        QDir().mkpath(b.ctx().veranFolder());
        schreibeTabelle(b.ctx(), QStringLiteral("1000_PKT"), 'D');
        // Lower case on disk: the tables are found without regard to case.
        schreibeTabelle(b.ctx(), QStringLiteral("fina1000.25"), '2');
        schreibeTabelle(b.ctx(), QStringLiteral("FINA1000.50"), '5');
        for (const char* name : {"MASTERS1000.25", "MASTERS1000.50"}) {
            std::vector<Pkt_Alter_Satz> saetze(3);
            for (size_t r = 0; r < saetze.size(); ++r) {
                saetze[r].SatzNr = int16_t(r);
                saetze[r].Jung = uint8_t(20 + r);
                saetze[r].FM50.set(QString::fromLatin1(name).right(2) + QString::number(r));
            }
            RecordFile<Pkt_Alter_Satz>(b.ctx().veranFolder() + QLatin1String(name)).replaceAll(saetze);
        }
        vergissPunktetabellen();
    }
};

} // namespace wellar::teams::test
