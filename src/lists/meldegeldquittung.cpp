#include "meldegeldquittung.h"
#include "meldgeld.h"

#include "meet.h"
#include "dsvkopf.h"
#include "texte.h"

#include "print/druckauftrag.h"

#include <algorithm>

namespace wellar {

namespace {

QString betrag(double b) { return QString::number(b, 'f', 2).rightJustified(12, QLatin1Char(' ')).replace(QLatin1Char('.'), QLatin1Char(',')); }

} // namespace

QString QuittungsDatum(const QString& eingabe, bool iso) {
    const QString t = eingabe.trimmed();
    if (iso && t.size() == 10 && t[4] == QLatin1Char('-') && t[7] == QLatin1Char('-'))
        return t.mid(8, 2) + QLatin1Char('.') + t.mid(5, 2) + QLatin1Char('.') + t.left(4);
    return t;
}

QStringList QuittungsVereinszeilen(const Meet& meet) {
    QStringList z;
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    const QString punkte(20, QLatin1Char('.'));
    for (size_t c = 1; c < vereine.size(); ++c) {
        if (vereine[c].Bezeichnung.text() == punkte) continue;
        z << TrimBlanks(TrimBlanks(vereine[c].Bezeichnung.text()) + QLatin1Char(' ') + TrimBlanks(vereine[c].SGSchluessel.text())) +
                 QLatin1Char('\t') + QString::number(c);
    }
    return z;
}

bool Quittungsdruck(Druckauftraege& auftraege, const Meet& meet, const QString& titel, int verein, const MeldegeldSumme& summe,
                    const QuittungsAngaben& a) {
    Druckkit& k = auftraege.kit();
    Meet& m = k.meet();
    // The page head shows the receipt date; the event record in use is put back after.
    struct Zurueck {
        Meet& m;
        WkTitelSatz wk;
        ~Zurueck() { m.puffer().wk = wk; }
    } zurueck{m, m.puffer().wk};
    m.puffer().wk.Datum.set(a.datum.left(10));
    k.ladeVeranstaltung();
    if (!auftraege.beginneAusdruck(QStringLiteral("Quittung ") + titel, 1)) return false;
    const Vereinssatz v = meet.vereineDatei().read(verein);
    const double pauschale = meldegeldPauschale(meet, LiesMeldegelder(meet));
    const auto links = [&k](int x, int y, const QString& t) {
        k.SetTextAlign(Textausrichtung::Links);
        k.PrintText(x, y, t);
    };
    const auto rechts = [&k](int x, int y, const QString& t) {
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintText(x, y, t);
    };
    k.SetFontHeight(45);
    links(200, 500, TrimBlanks(v.Langname.text()));
    links(200, 545, TrimBlanks(v.Partner.text()));
    links(200, 590, TrimBlanks(v.Strasse.text()));
    k.SetFontBoldOn();
    links(200, 680, TrimBlanks(v.PLZ.text()) + QLatin1Char(' ') + TrimBlanks(v.Ort.text()));
    links(200, 725, TrimBlanks(v.Land.text()));
    k.SetFontHeight(80);
    k.SetTextAlign(Textausrichtung::Mitte);
    k.PrintText(1300, 1220, QStringLiteral("Meldegeld-Quittung"));
    k.SetFontBoldOff();
    k.SetFontHeight(50);
    k.PrintText(1300, 1305, (QStringLiteral("( WK ") + a.vonText + QStringLiteral(" - ") + a.bisText + QStringLiteral(" )")).left(40));
    k.PrintLine(400, 1370, 2200, 1370);
    k.SetFontBoldOn();
    links(500, 1440, QStringLiteral("meldender Verein:"));
    links(1300, 1440, TrimBlanks(v.Langname.text()));
    links(1300, 1500, TrimBlanks(v.SGSchluessel.text()));
    k.SetFontBoldOff();
    links(500, 1620, QStringLiteral("Anzahl der Einzelmeldungen:"));
    links(500, 1670, QStringLiteral("Anzahl der Staffelmeldungen:"));
    links(500, 1750, QStringLiteral("Vereinspauschale:"));
    links(500, 1800, QStringLiteral("vereinsspezifischer Zuschlag / Rabatt:"));
    const QString stueck = a.ohneAbmeldungen ? QStringLiteral("Stück   *)") : QStringLiteral("Stück");
    links(1580, 1620, stueck);
    links(1580, 1670, stueck);
    links(1580, 1750, QStringLiteral("Euro"));
    links(1580, 1800, QStringLiteral("Euro"));
    k.SetFontBoldOn();
    links(1300, 1920, QStringLiteral("Meldegeld:"));
    links(2000, 1920, QStringLiteral("Euro"));
    k.SetFontBoldOff();
    rechts(1550, 1620, QStringLiteral("%1").arg(summe.einzel(verein), 5));
    rechts(1550, 1670, QStringLiteral("%1").arg(summe.staffel(verein), 5));
    rechts(1550, 1750, betrag(pauschale));
    rechts(1550, 1800, betrag(double(v.Pauschale)));
    k.SetFontBoldOn();
    rechts(1950, 1920, betrag(summe.meldegeld(verein)));
    k.SetFontBoldOff();
    k.PrintLine(400, 2030, 2200, 2030);
    links(700, 2100, QStringLiteral("Meldegeld dankend erhalten per"));
    links(800, 2200, QStringLiteral("O   Barzahlung"));
    links(800, 2260, QStringLiteral("O   Scheck"));
    links(800, 2320, QStringLiteral("O   Überweisung"));
    k.SetTextAlign(Textausrichtung::Mitte);
    k.PrintText(1650, 2570, QStringLiteral("______________________________"));
    k.PrintText(1650, 2615, QStringLiteral("Unterschrift"));
    if (a.ohneAbmeldungen) links(200, 2855, QStringLiteral("*)  Abmeldungen: nicht gezählt"));
    if (Druckflaeche* f = k.PrintHandle()) f->setzeFuellung(std::nullopt);
    k.PrintRoundRectangle(400, 1175, 2200, 2705, 50);
    return auftraege.beendeAusdruck();
}

void AusdruckMeldegeldQuittungen(Druckauftraege& auftraege, const Meet& meet, const std::vector<std::pair<QString, int>>& vereine,
                                 int kopien, const MeldegeldSumme& summe, const QuittungsAngaben& a) {
    for (const auto& [titel, verein] : vereine)
        for (int k = 0; k < std::clamp(kopien, 1, 999); ++k) {
            QString t = titel;
            ReplaceUmlautsInPlace(t);
            Quittungsdruck(auftraege, meet, t, verein, summe, a);
        }
}

} // namespace wellar
