#include "vereindaten.h"

#include "aktivendaten.h"
#include "context.h"
#include "eingabe.h"
#include "laender.h"
#include "paths.h"
#include "records.h"
#include "rufnummer.h"
#include "texte.h"
#include "verbandscode.h"
#include "zeiten.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace wellar {

QStringList vereinsVerbandListe() {
    QStringList l = regionalverbandListe();
    l << kVerbandTrenner << kDeutschlandAusserDSV << kVerbandTrenner;
    // The European nations of the meet's country list, without Germany.
    const QStringList& europa = laenderListe();
    for (int i = 0; i < europa.size(); ++i)
        if (i != kLandDeutschland) l << europa[i];
    return l;
}

QString kennzifferFuerVerband(const QString& eintrag) {
    return eintrag.startsWith(QStringLiteral("Auswahlmannschaft")) ? QStringLiteral("9999") : QStringLiteral("0000");
}

VerbandAnzeige verbandFuerAnzeige(const QString& gespeichert, const QStringList& eintraege) {
    VerbandAnzeige a;
    a.text = gespeichert;
    if (eintraege.contains(gespeichert)) return a;
    if (gespeichert.contains(QStringLiteral("andere"))) {
        a.andereEintrag = true;
    } else if (gespeichert.contains(QStringLiteral("DSV")) && !gespeichert.contains(QLatin1Char('['))) {
        bool gefunden = false;
        const QString code = GetAssociationCode(gespeichert, &gefunden);
        if (gefunden) {
            a.text = TrimBlanks(gespeichert) + QStringLiteral(" [") + code.mid(5, 2) + QLatin1Char(']');
            a.repariert = true;
        } else {
            a.nichtGefunden = true;
        }
    }
    a.dsvEintrag = istDsvEintrag(a.text) && !eintraege.contains(a.text);
    return a;
}

AndererVerband andererVerband(const QString& code, const QStringList& eintraege) {
    AndererVerband a;
    if (code == QStringLiteral("GER") || code == QStringLiteral("DSV")) {
        a.eintrag = eintraege.value(0);
        a.landesverbandWaehlen = true;
        return a;
    }
    const QString teil = QStringLiteral("( ") + code + QStringLiteral(" )");
    for (const QString& e : eintraege)
        if (e.contains(teil)) {
            a.eintrag = e;
            return a;
        }
    a.eintrag = QStringLiteral("andere   ( ") + code + QStringLiteral(" )");
    a.hinzufuegen = true;
    return a;
}

QStringList vereinsLaenderListe() {
    QStringList l = nationenListe();
    l.removeFirst();  // "--- nicht ausgewählt ---"
    return l;
}

const QStringList& LandesVorwahlen() {
    // Parallel to laender(): entry i is the prefix of country i.
    static const QStringList vorwahlen = {
        "+93", "+20", "+355", "+213", "+1 340", "+1 684", "+376", "+244", "+1 264", "+1 268",
        "+240", "+54", "+374", "+297", "+251", "+61", "+994", "+1 242", "+973", "+880",
        "+1 246", "+32", "+501", "+229", "+1 441", "+975", "+591", "+387", "+267", "+55",
        "+1 284", "+673", "+359", "+226", "+257", "+238", "+56", "+86", "+682", "+506",
        "+45", "+243", "+49", "+1 767", "+1 809", "+253", "+593", "+503", "+225", "+291",
        "+372", "+298", "+679", "+358", "+33", "+220", "+995", "+233", "+350", "+1 473",
        "+30", "+44", "+1 671", "+502", "+224", "+245", "+592", "+509", "+504", "+852",
        "+91", "+62", "+964", "+98", "+353", "+354", "+972", "+39", "+1 876", "+81",
        "+962", "+1", "+855", "+237", "+1", "+7", "+974", "+254", "+996", "+686",
        "+57", "+269", "+82", "+381", "+385", "+53", "+965", "+856", "+266", "+371",
        "+961", "+231", "+218", "+423", "+370", "+352", "+853", "+261", "+265", "+60",
        "+960", "+223", "+356", "+212", "+692", "+222", "+230", "+52", "+691", "+373",
        "+377", "+976", "+382", "+258", "+95", "+264", "+977", "+64", "+505", "+31",
        "+227", "+234", "+850", "+1", "+389", "+47", "+968", "+43", "+92", "+970",
        "+680", "+507", "+675", "+595", "+51", "+63", "+48", "+351", "+1 787", "+250",
        "+40", "+7", "+677", "+260", "+685", "+378", "+1 758", "+966", "+46", "+41",
        "+221", "+381", "+232", "+263", "+65", "+386", "+421", "+252", "+34", "+94",
        "+1 784", "+27", "+249", "+597", "+268", "+963", "+992", "+689", "+886", "+255",
        "+66", "+228", "+676", "+1 868", "+235", "+420", "+216", "+90", "+993", "+1 649",
        "+256", "+380", "+36", "+598", "+998", "+678", "+58", "+971", "+1", "+84",
        "+375", "+967", "+236", "+357",    };
    return vorwahlen;
}

QString vorwahlVon(const QString& land) {
    const int i = int(vereinsLaenderListe().indexOf(land));
    return i < 0 ? QString() : LandesVorwahlen().value(i);
}

QString betragZiffern(const QString& betrag) {
    QString t = TrimBlanks(betrag);
    t.remove(QLatin1Char(','));
    return t;
}

QString betragAusZiffern(const QString& ziffern) {
    QString t = TrimBlanks(ziffern);
    QString vorzeichen;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        vorzeichen = t.left(1);
        t.remove(0, 1);
    }
    // Two places behind the comma and one before it, however few digits were typed.
    while (t.size() > 3 && t.startsWith(QLatin1Char('0'))) t.remove(0, 1);
    while (t.size() < 3) t.prepend(QLatin1Char('0'));
    t.insert(t.size() - 2, QLatin1Char(','));
    return vorzeichen + t;
}

QString betragText(double wert) { return QString::number(wert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }

double betragWert(const QString& text) {
    QString t = TrimBlanks(text);
    if (t.size() >= 3) t[t.size() - 3] = QLatin1Char('.');
    bool ok = false;
    const double w = t.toDouble(&ok);
    return ok ? w : 0.0;
}

QString punkteText(double wert, bool zeitModus) {
    return zeitModus ? SecondsToShortTimeText(wert) : QString::number(std::llround(wert));
}

double punkteWert(const QString& text, bool zeitModus) {
    if (zeitModus) return TimeTextToSeconds(text, Zeitform::Minuten);
    bool ok = false;
    const long long n = TrimBlanks(text).toLongLong(&ok);
    return ok ? double(n) : 0.0;
}

QStringList archivDateien(const ProgramContext& ctx) {
    QString ordner = resolvePath(ctx.archivFolder());
    const QDir dir(ordner);
    QStringList out;
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot))
        if (name.compare(QStringLiteral("Kampfrichter.ARC"), Qt::CaseInsensitive) != 0) out << name;
    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(out.begin(), out.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    return out;
}

QStringList vereinsGruppen(const std::vector<Vereinssatz>& vereine) {
    QStringList out;
    for (size_t i = 1; i < vereine.size(); ++i) {
        const QString g = vereine[i].SortierSchluessel.trimmed();
        if (!g.isEmpty() && !out.contains(g)) out << g;
    }
    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(out.begin(), out.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    return out;
}

} // namespace wellar
