#include "verbandscode.h"

namespace wellar {

const Regionalverband* regionalverbaende() {
    static const Regionalverband liste[kAnzahlRegionalverbaende] = {
        {"DSV - Baden", "01", "'BAD'"},
        {"DSV - Bayern", "02", "'BAY'"},
        {"DSV - Berlin", "03", "'BLN'"},
        {"DSV - Brandenburg", "04", "'BB'"},
        {"DSV - Bremen", "05", "'HB'"},
        {"DSV - Hamburg", "06", "'HH'"},
        {"DSV - Hessen", "07", "'HES'"},
        {"DSV - Mecklenburg/Vorpommern", "08", "'MV'"},
        {"DSV - Niedersachsen", "09", "'NSN'"},
        {"DSV - Nordrhein-Westfalen", "17", "'NRW'"},
        {"DSV - Rheinland", "10", "'RL'"},
        {"DSV - Saarland", "11", "'SL'"},
        {"DSV - Sachsen", "12", "'SN'"},
        {"DSV - Sachsen-Anhalt", "13", "'SNA'"},
        {"DSV - Schleswig-Holstein", "14", "'SH'"},
        {"DSV - Südwest", "15", "'SW'"},
        {"DSV - Thüringen", "16", "'TH'"},
        {"DSV - Württemberg", "18", "'WTB'"},
        {"Auswahlmannschaft DSV, LGrp. etc.", "99", "Auswahl"},
    };
    return liste;
}

QStringList regionalverbandListe() {
    QStringList out;
    for (int i = 0; i < kAnzahlRegionalverbaende; ++i) {
        const Regionalverband& v = regionalverbaende()[i];
        out << QString::fromUtf8(v.name) + QStringLiteral(" [") + QLatin1String(v.nummer) + QLatin1Char(']');
    }
    return out;
}

QString GetAssociationCode(const QString& verband, bool* gefunden) {
    QString code;
    if (verband.contains(QLatin1String("DSV")) && !verband.contains(QStringLiteral("außer DSV"))) {
        QString t = verband;
        const int klammer = int(t.indexOf(QLatin1Char('[')));
        if (klammer >= 0) t.remove(klammer, 4);
        // Only the blank counts: a stored text never holds other white space.
        while (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        for (int i = 0; i < kAnzahlRegionalverbaende; ++i) {
            const Regionalverband& v = regionalverbaende()[i];
            if (t == QString::fromUtf8(v.name)) {
                code = QStringLiteral("LSV: ") + QLatin1String(v.nummer) + QStringLiteral("; NATION: GER;");
                break;
            }
        }
    } else {
        const int p = int(verband.indexOf(QStringLiteral("( ")));
        if (p >= 0) code = (QStringLiteral("LSV: 00; NATION: ") + verband.mid(p + 2, 3) + QLatin1Char(';')).left(30);
    }
    if (gefunden) *gefunden = !code.isEmpty();
    return code;
}

QString GetAssociationShortName(const QString& lsv) {
    if (lsv == QStringLiteral("LSV 00")) return QStringLiteral("GER");
    for (int i = 0; i < kAnzahlRegionalverbaende; ++i) {
        const Regionalverband& v = regionalverbaende()[i];
        if (lsv == QStringLiteral("LSV ") + QLatin1String(v.nummer)) return QString::fromUtf8(v.kurz);
    }
    return QStringLiteral("LSV ???");
}

QString GetNationOrAssociation(const QString& verband, bool kurzname) {
    QString code = GetAssociationCode(verband);
    if (code.contains(QStringLiteral("NATION: GER;"))) {
        if (!kurzname) return QStringLiteral("GER");
        code.remove(3, 1); // the ':' after "LSV"
        return GetAssociationShortName(code.left(6));
    }
    if (code.isEmpty()) return {};
    code.chop(1);
    return code.right(3);
}

} // namespace wellar
