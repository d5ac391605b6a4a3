#include "vereinsfilter.h"

#include "verbandscode.h"

namespace wellar {

const QStringList& vereinsFilterEintraege() {
    static const QStringList eintraege = [] {
        QStringList l{QStringLiteral("Deutschland"), QStringLiteral("DSV"), kDeutschlandAusserDSV, kVerbandTrenner};
        l << regionalverbandListe();
        return l;
    }();
    return eintraege;
}

namespace {

bool passtNur(int eintrag, const QString& code) {
    static const QString ger = QStringLiteral("NATION: GER;");
    switch (eintrag) {
    case 0: return code.contains(ger);
    case 1: return code.contains(ger) && !code.contains(QStringLiteral("LSV: 00;"));
    case 2: return code == QStringLiteral("LSV: 00; NATION: GER;");
    case kFilterTrenner: return false;
    default: break;
    }
    const int i = eintrag - (kFilterTrenner + 1);
    if (i < 0 || i >= kAnzahlRegionalverbaende) return false;
    return code == QStringLiteral("LSV: ") + QLatin1String(regionalverbaende()[i].nummer) +
                       QStringLiteral("; NATION: GER;");
}

} // namespace

bool FilterPruefung(const VereinsFilterZustand& zustand, const QString& verband) {
    if (zustand.modus == VereinsFilterModus::Alle) return true;
    const bool nur = passtNur(zustand.eintrag, GetAssociationCode(verband.left(40)));
    return zustand.modus == VereinsFilterModus::AlleAusser ? !nur : nur;
}

VereinsFilterZustand& vereinsFilterZustand() {
    static VereinsFilterZustand zustand;
    return zustand;
}

bool FilterPruefung(const QString& verband) { return FilterPruefung(vereinsFilterZustand(), verband); }

} // namespace wellar
