#include "punkterechner.h"

#include "events/wettkampf.h"
#include "punkte.h"
#include "texte.h"
#include "wktitel.h"

#include <cmath>

namespace wellar {

namespace {

const char* const kFelderM[] = {"FM50", "FM100", "FM200", "FM400", "FM800", "FM1500", "FM4x50", "FM4x100",
                                "FM4x200", "BM50", "BM100", "BM200", "RM50", "RM100", "RM200", "SM50",
                                "SM100", "SM200", "LM100", "LM200", "LM400", "LM4x50", "LM4x100"};
const char* const kFelderW[] = {"FW50", "FW100", "FW200", "FW400", "FW800", "FW1500", "FW4x50", "FW4x100",
                                "FW4x200", "BW50", "BW100", "BW200", "RW50", "RW100", "RW200", "SW50",
                                "SW100", "SW200", "LW100", "LW200", "LW400", "LW4x50", "LW4x100"};

const QStringList& listeDSV() {
    static const QStringList l{
        QStringLiteral(" 50 m Freistil"),      QStringLiteral(" 100 m Freistil"),      QStringLiteral(" 200 m Freistil"),
        QStringLiteral(" 400 m Freistil"),     QStringLiteral(" 800 m Freistil"),      QStringLiteral(" 1500 m Freistil"),
        QStringLiteral(" 4x50 m Freistil"),    QStringLiteral(" 4x100 m Freistil"),    QStringLiteral(" 4x200 m Freistil"),
        QStringLiteral(" 50 m Brust"),         QStringLiteral(" 100 m Brust"),         QStringLiteral(" 200 m Brust"),
        QStringLiteral(" 50 m Rücken"),        QStringLiteral(" 100 m Rücken"),        QStringLiteral(" 200 m Rücken"),
        QStringLiteral(" 50 m Schmetterling"), QStringLiteral(" 100 m Schmetterling"), QStringLiteral(" 200 m Schmetterling"),
        QStringLiteral(" 100 m Lagen"),        QStringLiteral(" 200 m Lagen"),         QStringLiteral(" 400 m Lagen"),
        QStringLiteral(" 4x50 m Lagen"),       QStringLiteral(" 4x100 m Lagen")};
    return l;
}

const QStringList& listeMasters() {
    static const QStringList l = [] {
        QStringList m;
        for (const QString& s : listeDSV())
            if (!s.contains(QLatin1String("4x"))) m << s;
        return m;
    }();
    return l;
}

} // namespace

QStringList rechnerTabellen(bool offen) {
    QStringList l{QStringLiteral(" DSV / LEN - Tabelle  (Formel 2005)"), QStringLiteral(" FINA - Tabelle  (25-m-Bahn)"),
                  QStringLiteral(" FINA - Tabelle  (50-m-Bahn)"), QStringLiteral(" Masters - Tabelle  (25-m-Bahn)"),
                  QStringLiteral(" Masters - Tabelle  (50-m-Bahn)")};
    if (offen)
        for (int i = 1; i <= 5; ++i) l << QStringLiteral(" altersbezogene Tabelle %1").arg(i);
    return l;
}

const QStringList& rechnerDisziplinen(int tabelle) { return tabelle <= 2 ? listeDSV() : listeMasters(); }

WkTitelSatz rechnerWettkampf(const Meet& meet, const RechnerEingabe& e) {
    WkTitelSatz wk{};
    for (int k = 1; k <= kMaxWertungen; ++k) wk.wertung(k) = leereWertung();
    wk.Datum.set(QStringLiteral("01.01.2023"));
    wk.Geschlecht = e.maennlich ? 'M' : 'W';
    wk.Name.set(e.disziplin);
    WkWertung& w = wk.wertung(1);
    w.KonservenNr = 0;
    QString f = e.faktor;
    f.remove(QLatin1Char(' '));
    f.replace(QLatin1Char('_'), QLatin1Char('0'));
    w.PunkteFaktor = f.toDouble();
    if (e.tabelle <= 2) {
        static const char tabellen[] = {'D', '2', '5'};
        const Pkt_1000_Satz satz = lese1000PunkteTabelle(AssignPointsTableFile(meet.ctx(), tabellen[e.tabelle], QString()));
        w.Punktewertung = e.tabelle == 0 ? 'D' : 'F';
        const int pos = listeDSV().indexOf(e.disziplin);
        if (pos >= 0) w.PunkteM = satz.zeit(Pkt_1000_Satz::index(e.maennlich ? kFelderM[pos] : kFelderW[pos]));
    } else {
        w.Punktewertung = e.tabelle == 3 ? 'f' : e.tabelle == 4 ? 'm' : char('a' + e.tabelle - 5);
        w.maxAltersbezPunkte = 1250;
    }
    return wk;
}

QString berechneRechnerPunkte(const Meet& meet, const RechnerEingabe& e) {
    if (e.zeit == QStringLiteral(" 0:00,00") || !rechnerDisziplinen(e.tabelle).contains(e.disziplin)) return QString();
    const WkTitelSatz wk = rechnerWettkampf(meet, e);
    if (!rechnerMitAlter(e.tabelle)) {
        // The table holds no time for this discipline: "99:59,99" would give millions of points.
        const QString referenz = TrimBlanks(wk.wertung(1).PunkteM.text());
        if (referenz.isEmpty() || referenz == QStringLiteral("99:59,99") || referenz == QStringLiteral("0:00,00"))
            return kKeineReferenzzeit;
    } else {
        // An age the table has no band for scores nothing: that is no result of 0 points.
        const QString pfad = e.tabelle == 3   ? mastersTabellenPfad(meet.ctx(), false)
                             : e.tabelle == 4 ? mastersTabellenPfad(meet.ctx(), true)
                                              : altersTabellenPfad(meet, e.tabelle - 4);
        const std::vector<Pkt_Alter_Satz> baender = leseAltersTabelle(pfad);
        bool mitBand = false;
        for (size_t i = 1; i < baender.size() && !mitBand; ++i)
            mitBand = baender[i].Jung <= e.alter && baender[i].Alt >= e.alter;
        if (!mitBand) return kKeineAltersklasse;
    }
    const QString jahrgang = e.tabelle <= 2 ? QStringLiteral("2000") : QString::number(2023 - e.alter);
    const double p = ComputeAgePoints(meet, wk, 0, e.zeit, jahrgang, e.maennlich ? 'M' : 'W', QString(), 1);
    return QString::number(std::llround(p)) + QStringLiteral(" Punkte");
}

} // namespace wellar
