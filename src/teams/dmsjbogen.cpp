#include "dmsjbogen.h"

#include "dmsbogen.h"
#include "print/druckauftrag.h"
#include "print/druckkit.h"

#include "satzzugriff.h"
#include "staffelbeine.h"
#include "standard.h"
#include "wktitel.h"
#include "zeiten.h"

#include <QImage>
#include <QPainter>

#include <map>
#include <set>

namespace wellar::teams {

namespace {

void stift(Druckkit& k, int breite) {
    if (Druckflaeche* f = k.PrintHandle()) f->setzeStift(Qt::black, std::max<int>(1, k.PageToDeviceX(breite)));
}
void fuellung(Druckkit& k, std::optional<QColor> c) {
    if (Druckflaeche* f = k.PrintHandle()) f->setzeFuellung(c);
}

QString ohneUmlaute(QString t) {
    static const std::pair<const char*, const char*> ersatz[] = {{"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"},
                                                                 {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}};
    for (const auto& [von, nach] : ersatz) t.replace(QString::fromUtf8(von), QString::fromLatin1(nach));
    return t;
}

const QImage& emblem() {
    static const QImage img = [] {
        QImage i(336, 150, QImage::Format_RGB32);
        i.fill(Qt::white);
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0, 70, 140));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(118, 25, 100, 100));
        p.setPen(QPen(Qt::white, 6));
        for (int r = 0; r < 3; ++r) p.drawLine(138, 55 + 20 * r, 198, 55 + 20 * r);
        return i;
    }();
    return img;
}

int blockSchritt(const Meet& meet) { return meet.anzahlWettkaempfe() / 5; }

} // namespace

const QStringList& dmsjKlassen() {
    static const QStringList l{QStringLiteral(" Jugend E"), QStringLiteral(" Jugend D"), QStringLiteral(" Jugend C"),
                               QStringLiteral(" Jugend B"), QStringLiteral(" Jugend A"), QStringLiteral(" Junioren"),
                               QStringLiteral(" Altersklasse 20"), QStringLiteral(" offene Klasse")};
    return l;
}

const QStringList& dmsjGeschlechter() {
    static const QStringList l{QStringLiteral(" männlich"), QStringLiteral(" weiblich"), QStringLiteral(" mixed")};
    return l;
}

int BestimmeStartWK(const Meet& meet, int klasse, int geschlecht) {
    const char g = "MWX"[std::clamp(geschlecht, 0, 2)];
    const QString wort = dmsjKlassen().value(klasse).trimmed();
    const auto alle = meet.wkTitelDatei().readAll();
    for (size_t e = 1; e < alle.size(); ++e)
        if (alle[e].Name.text().contains(wort) && alle[e].Geschlecht == g) return int(e);
    return 0;
}

DmsjTeilnahme dmsjMannschaften(Meet& meet, int klasse, int geschlecht) {
    DmsjTeilnahme t;
    const int start = BestimmeStartWK(meet, klasse, geschlecht);
    if (start == 0) return t;
    const int fswkt = int(meet.wkTitelDatei().count());
    const int s = std::max(1, blockSchritt(meet));
    // Per event the names that its entry list holds, read once.
    std::map<int, std::set<int>> gelistet;
    for (int e = start; e > 0 && e < fswkt; e += s) {
        const auto liste = meet.eventFile<IndexSatz>(wkdateien::Meldlist, e);
        const auto meldungen = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (!liste.exists() || !meldungen.exists()) continue;
        const auto m = meldungen.readAll();
        // An entry list naming an entry beyond Meldung.NNN is the file's error, never a
        // team left out of the sheet.
        for (IndexSatz nr : liste.readAll())
            if (int(nr) > 0) gelistet[e].insert(satzAus(m, int(nr), meldungen.path()).Name);
    }
    const auto namen = meet.namenDatei().readAll();
    const QString jahr = QString::number(1900 + klasse);
    for (size_t n = 1; n < namen.size(); ++n) {
        if (namen[n].Geschlecht != 'S' || namen[n].Jahrgang.trimmed().toInt() != 1900 + klasse) continue;
        bool dabei = false;
        for (const auto& [e, satz] : gelistet) dabei = dabei || satz.count(int(n)) > 0;
        if (!dabei) continue;
        const int verein = namen[n].Verein;
        if (std::find(t.vereine.begin(), t.vereine.end(), verein) == t.vereine.end()) t.vereine.push_back(verein);
        t.mannschaften.push_back(int(n));
    }
    (void)jahr;
    return t;
}

QString kategorieLabel(int klasse) {
    const QString k = dmsjKlassen().value(klasse).trimmed();
    if (k.contains(QStringLiteral("Jugend"))) return QStringLiteral("Jug") + QString(k).remove(QStringLiteral("Jugend"));
    if (k == QStringLiteral("Junioren")) return QStringLiteral("Jun");
    if (k.contains(QStringLiteral("Altersklasse"))) return QStringLiteral("AK") + QString(k).remove(QStringLiteral("Altersklasse"));
    return QStringLiteral("OK");
}

void SetzeDSVFormular111(Druckkit& k, const DmsjOptionen& o) {
    k.SetFontAngle(0);
    stift(k, 10);
    fuellung(k, std::nullopt);
    k.PrintRoundRectangle(150, 550, 2320, 3065, 50);
    for (int y : {1037, 1195, 2700, 667}) k.PrintLine(150, y, 2320, y);
    k.PrintLine(1600, 550, 1600, 1195);
    static const int marke[17][4] = {{1077, 1391, 2800, 2814}, {1077, 1091, 2800, 2934}, {1377, 1391, 2800, 2934},
                                     {1077, 1181, 2920, 2934}, {1227, 1391, 2920, 2934}, {1107, 1181, 2830, 2844},
                                     {1107, 1121, 2830, 2904}, {1107, 1181, 2889, 2904}, {1197, 1271, 2830, 2844},
                                     {1197, 1211, 2830, 2934}, {1197, 1271, 2889, 2904}, {1257, 1271, 2830, 2904},
                                     {1287, 1361, 2830, 2844}, {1287, 1361, 2860, 2874}, {1287, 1361, 2889, 2904},
                                     {1287, 1301, 2830, 2874}, {1347, 1361, 2860, 2904}};
    if (Druckflaeche* f = k.PrintHandle()) f->setzeStift(Qt::black, 1);
    fuellung(k, QColor(Qt::black));
    for (const auto& r : marke) k.PrintRectangle(r[0], r[2], r[1], r[3]);
    fuellung(k, std::nullopt);
    stift(k, 3);
    k.PrintLine(220, 2990, 1000, 2990);
    k.PrintLine(1470, 2990, 2250, 2990);
    k.SetTextAlign(Textausrichtung::Mitte);
    k.SetFontSizeNormal();
    k.PrintText(610, 2730, QStringLiteral("meldender Verein"));
    k.PrintText(1860, 2730, QStringLiteral("Schiedsrichter"));
    k.PrintText(1235, 3150,
                QStringLiteral("Vermerk für die Teilnahme am LSV/DSV-Endkampf:          Mannschaft  ja / nein          "
                               "Einzelstaffel  ja / nein"));
    k.SetFontSizeSmall();
    k.PrintText(610, 3000, QStringLiteral("Datum, Unterschrift"));
    k.PrintText(1860, 3000, QStringLiteral("Datum, Unterschrift"));
    k.SetFontSizeLarge();
    k.SetFontBoldOn();
    k.PrintText(1235, 60, QStringLiteral("Deutscher Schwimm-Verband e.V."));
    k.PrintText(1235, 270, QStringLiteral("E R G E B N I S B O G E N"));
    const QString g = dmsjGeschlechter().value(o.geschlecht).trimmed();
    k.PrintText(1960, 690, o.geschlecht < 2 ? g + QLatin1Char('e') : g);
    k.PrintText(1960, 780, dmsjKlassen().value(o.klasse).trimmed());
    k.PrintText(1235, 1250, QStringLiteral("Staffelergebnisse"));
    k.SetFontHeight(55);
    k.PrintText(1235, 360, QStringLiteral("für den"));
    k.SetFontHeight(70);
    k.PrintText(1235, 415, QStringLiteral("Deutschen Mannschaftswettbewerb Schwimmen der Jugend (DMS-J)"));
    k.SetFontSizeNormal();
    k.SetFontBoldOff();
    if (Druckflaeche* f = k.PrintHandle()) {
        for (int x : {150, 1984}) {
            const QRect ziel(QPoint(k.PageToDeviceX(x), k.PageToDeviceY(10)), QPoint(k.PageToDeviceX(x + 336), k.PageToDeviceY(160)));
            f->bild(emblem(), ziel);
        }
    }
    k.SetTextAlign(Textausrichtung::Links);
    const std::pair<int, const char*> labels[] = {{610, "Verein:"}, {700, "Anschrift:"}, {880, "Telefon:"}, {925, "Fax:"},
                                                  {970, "E-Mail:"}, {1070, "Veranstaltungsort:"}, {1115, "Liga:"}};
    for (const auto& [y, t] : labels) k.PrintText(170, y, QString::fromUtf8(t));
    k.PrintText(1200, 1070, QStringLiteral("Datum:"));
    const std::pair<int, const char*> lagen[] = {{1400, "Freistil"}, {1625, "Brust"}, {1850, "Rücken"}, {2075, "Schmetterling"},
                                                 {2300, "Lagen"}};
    for (const auto& [y, t] : lagen) k.PrintText(250, y, QString::fromUtf8(t));
}

void SetzeVereinsangaben111(Druckkit& k, Meet& meet, int verein, int mannschaft, int startWk, const DmsjOptionen& o) {
    const Vereinssatz v = meet.vereineDatei().read(verein);
    const auto titel = meet.wkTitelDatei();
    const int fswkt = int(titel.count());
    const WkTitelSatz letztes = titel.read(fswkt - 1);
    k.SetFontAngle(0);
    k.SetFontSizeLarge();
    k.SetFontBoldOn();
    k.SetTextAlign(Textausrichtung::Links);
    QString name = v.Langname.trimmed();
    if (o.sgSchluessel) name += QLatin1Char(' ') + v.SGSchluessel.trimmed();
    k.PrintTextFitted(550, 575, 1580, name);
    QString verband = verbandstext(v.Verband.text());
    verband = verband.mid(1, verband.size() - 2);
    k.SetTextAlign(Textausrichtung::Mitte);
    k.PrintText(1960, 575, verband);
    k.SetFontSizeNormal();
    k.SetFontBoldOff();
    k.SetTextAlign(Textausrichtung::Links);
    k.PrintTextFitted(550, 700, 1580, v.Partner.trimmed());
    k.PrintTextFitted(550, 745, 1580, v.Strasse.trimmed());
    k.PrintTextFitted(550, 790, 1580, v.PLZ.trimmed() + QLatin1Char(' ') + v.Ort.trimmed());
    k.PrintTextFitted(550, 835, 1580, v.Land.trimmed());
    k.PrintTextFitted(550, 880, 1580, v.Telefon.trimmed());
    k.PrintTextFitted(550, 925, 1580, v.Fax.trimmed());
    k.PrintTextFitted(550, 970, 1580, v.eMail.trimmed());
    k.PrintTextFitted(550, 1070, 1100, meet.titelSatz().Ort.trimmed());
    k.PrintTextFitted(1350, 1070, 1580, o.iso ? DateToIsoText(letztes.Datum.text()) : letztes.Datum.text());
    k.PrintTextFitted(550, 1115, 1580, o.liga);

    const Namensatz team = meet.namenDatei().read(mannschaft);
    const QString fam = team.Familienname.text();
    const qsizetype auf = fam.indexOf(QLatin1Char('('));
    if (auf >= 0) {
        const qsizetype zu = fam.indexOf(QLatin1Char(')'), auf);
        if (zu > auf) {
            k.SetTextAlign(Textausrichtung::Mitte);
            k.PrintText(1960, 940, fam.mid(auf + 1, zu - auf - 1).trimmed() + QStringLiteral(". Mannschaft"));
            k.SetTextAlign(Textausrichtung::Links);
        }
    }

    const Zeitform form = meet.zeitform();
    const QString null = QStringLiteral(" 0:00,00");
    const int s = std::max(1, blockSchritt(meet));
    double gesamt = 0;
    int geschwommen = 0;
    int block = 1;
    for (int e = startWk; e > 0 && e < fswkt; e += s, ++block) {
        const auto y = [block](int q) { return 1175 + 225 * block + 45 * q; };
        const WkTitelSatz wk = titel.read(e);
        const auto liste = meet.eventFile<IndexSatz>(wkdateien::Meldlist, e);
        const auto meldDatei = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        const std::vector<Meldesatz> meldungen = meldDatei.readAll();
        int treffer = 0;
        Meldesatz staffel{};
        if (liste.exists())
            for (IndexSatz nr : liste.readAll()) {
                if (int(nr) <= 0) continue;
                const Meldesatz& m = satzAus(meldungen, int(nr), meldDatei.path());
                if (m.Name == mannschaft && m.Status == 'A') {
                    ++treffer;
                    staffel = m;
                }
            }
        k.SetTextAlign(Textausrichtung::Links);
        if (treffer > 1) {
            k.PrintText(650, y(0), QStringLiteral("--- F e h l e r ---"));
            continue;
        }
        if (treffer == 0) {
            k.PrintText(650, y(0), QStringLiteral("--- kein Eintrag ---"));
            continue;
        }
        // The team's legs (none for a team without members, never another team's).
        const std::vector<Staffelsatz> beine = liesStaffelbeine(staffeldatei(meet, e), staffel, int(wk.Staffelteilnehmer));
        QString vorher = null;
        for (int q = 0; q < 4 && q < int(beine.size()); ++q) {
            const Staffelsatz& m = beine[size_t(q)];
            const Namensatz n = meet.namenDatei().read(m.Name);
            k.SetTextAlign(Textausrichtung::Links);
            k.PrintTextFitted(570, y(q), 1100, n.Familienname.trimmed() + QStringLiteral(", ") + n.Vorname.trimmed());
            k.PrintTextFitted(1280, y(q), 1650, n.WkPass.trimmed());
            k.SetTextAlign(Textausrichtung::Rechts);
            k.PrintText(1210, y(q), n.Jahrgang.text());
            const QString zeit = wk.Zwischenzeiten <= 30 ? m.Zeiten[size_t(wk.Zwischenzeiten)].text() : QString();
            if (!zeit.isEmpty() && zeit != null) {
                k.PrintText(2000, y(q), zeit);
                if (o.lapZeiten) k.PrintSplitDifference(1825, y(q) - 45, vorher, zeit);
            }
            vorher = zeit.isEmpty() ? null : zeit;
        }
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintText(2220, 1310 + 225 * block, staffel.Endzeit.text());
        gesamt += TimeTextToSeconds(staffel.Endzeit.text(), form);
        ++geschwommen;
    }
    if (geschwommen == 5) {
        k.SetFontSizeLarge();
        k.SetFontBoldOn();
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintText(1820, 2570, QStringLiteral("Gesamtzeit:"));
        k.PrintText(2220, 2570, SecondsToTimeText(gesamt, form));
        k.SetFontSizeNormal();
        k.SetFontBoldOff();
    } else {
        k.SetTextAlign(Textausrichtung::Mitte);
        k.PrintText(1960, 1092, QString::number(geschwommen) +
                                    (geschwommen == 1 ? QStringLiteral(" Einzelstaffel") : QStringLiteral(" Einzelstaffeln")));
    }
    k.SetTextAlign(Textausrichtung::Links);
}

bool DruckeDmsjBoegen(Druckauftraege& a, Meet& meet, const DmsjOptionen& o, const std::vector<int>& vereine, int kopien,
                      const std::function<void(int, int, int, int)>& fortschritt) {
    const DmsjTeilnahme t = dmsjMannschaften(meet, o.klasse, o.geschlecht);
    const int startWk = BestimmeStartWK(meet, o.klasse, o.geschlecht);
    const QString jahr = meet.anzahlWettkaempfe() > 0 ? meet.wkTitelDatei().read(1).Datum.text().mid(6, 4) : QString();
    const QString form = jahr < QStringLiteral("2003") ? QStringLiteral("DSV-Form 111 - ") : QStringLiteral("DSV-Form 106 - ");
    const int gesamt = int(vereine.size()) * kopien * 2;
    int schritt = 0;
    for (int verein : vereine) {
        const Vereinssatz v = meet.vereineDatei().read(verein);
        for (int mannschaft : t.mannschaften) {
            if (meet.namenDatei().read(mannschaft).Verein != verein) continue;
            const QString titel = ohneUmlaute(form + kategorieLabel(o.klasse) + QLatin1Char(' ') +
                                              QChar::fromLatin1("MWX"[std::clamp(o.geschlecht, 0, 2)]) + QStringLiteral(" - ") +
                                              v.Langname.trimmed() + v.SGSchluessel.trimmed());
            for (int kopie = 1; kopie <= kopien; ++kopie) {
                if (fortschritt) fortschritt(kopie, kopien, schritt, gesamt);
                if (!a.beginneAusdruck(titel, 0, false)) continue;
                Druckkit& k = a.kit();
                k.ResetPrintFont();
                SetzeDSVFormular111(k, o);
                ++schritt;
                if (a.abgebrochen()) return false;
                SetzeVereinsangaben111(k, meet, verein, mannschaft, startWk, o);
                if (a.abgebrochen()) return false;
                ++schritt;
                if (fortschritt) fortschritt(kopie, kopien, schritt, gesamt);
                a.beendeAusdruck();
            }
        }
    }
    return true;
}

} // namespace wellar::teams
