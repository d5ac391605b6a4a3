#include "kampfrichterliste.h"

#include "listendruckhilfe.h"

#include "online/xlsxtabelle.h"
#include "print/druckauftrag.h"

#include "begriffe.h"
#include "exportdatei.h"
#include "hinweis.h"
#include "texte.h"

#include <algorithm>

namespace wellar {

namespace {

bool gesetzt(const QString& s) { return !s.isEmpty() && s != QLatin1String(" "); }

// A value of the semicolon file, quoted when it holds the separator, a quote or a
// line break (a remark with ';' would otherwise shift every column after it).
QString csvWert(const QString& s) {
    if (!s.contains(QLatin1Char(';')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
        !s.contains(QLatin1Char('\r')))
        return s;
    QString t = s;
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString vereinMitSG(const KampfrichterZeile& z, const KampfrichterOptionen& o) {
    if (z.langname && o.CheckSGSchluessel) return z.vereinText + u' ' + z.verein.SGSchluessel.text();
    return z.vereinText;
}

} // namespace

std::vector<KampfrichterZeile> FuelleKariSortierListe(const Meet& meet, const KampfrichterOptionen& o) {
    const auto kariDatei = meet.kariDatei();
    if (!kariDatei.exists()) throw MeetIoError(kariDatei.path(), QStringLiteral("Datei nicht gefunden"));
    const std::vector<Kampfrichtersatz> karis = kariDatei.readAll();
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    struct Eintrag {
        QString schluessel;
        KampfrichterZeile z;
    };
    std::vector<Eintrag> liste;
    for (size_t i = 1; i < karis.size(); ++i) {
        const Kampfrichtersatz& k = karis[i];
        if (int(k.Gruppe) == 0) continue;
        bool imBereich = false;
        for (int s = std::max(0, o.vonAbschnitt); s <= std::min(255, o.bisAbschnitt) && !imBereich; ++s)
            imBereich = k.Abschnitt[size_t(s)];
        if (!imBereich) continue;
        const int v = std::max(0, int(k.Verein));
        if (v >= int(vereine.size()))
            throw MeetIoError(meet.vereineDatei().path(), QStringLiteral("Satz %1 fehlt").arg(v));
        KampfrichterZeile z;
        z.satz = int(i);
        z.kari = k;
        z.verein = vereine[size_t(v)];
        if (gesetzt(k.alternativVerein.text())) z.vereinText = k.alternativVerein.text();
        else if (int(k.Verein) < 1) z.vereinText = o.EditOhneVerein;
        else {
            z.vereinText = z.verein.Langname.text();
            z.langname = true;
        }
        QString s = z.verein.Bezeichnung.text();
        if (o.CheckSGSchluessel) s += QStringLiteral(" (") + z.verein.SGSchluessel.text() + u')';
        liste.push_back({s + u'\t' + k.Name.text(), z});
    }
    std::stable_sort(liste.begin(), liste.end(), [](const Eintrag& a, const Eintrag& b) {
        return a.schluessel.compare(b.schluessel, Qt::CaseInsensitive) < 0;
    });
    std::vector<KampfrichterZeile> out;
    out.reserve(liste.size());
    for (auto& e : liste) out.push_back(std::move(e.z));
    return out;
}

bool ExportiereKampfrichterTXT(const Meet& meet, const KampfrichterOptionen& o, const QString& datei, QString* fehler) {
    const std::vector<KampfrichterZeile> liste = FuelleKariSortierListe(meet, o);
    ExportDatei f(datei, o.zeichensatz);
    if (!f.oeffne(fehler)) return false;
    const auto feld = [&f](const QString& s) { f.SchreibeInDatei(u'\\' + s + u'\\'); };
    f.SchreibeInDatei(QString::number(o.bisAbschnitt - o.vonAbschnitt + 1 + 8));
    feld(QStringLiteral("Verein"));
    feld(QStringLiteral("Name"));
    feld(QStringLiteral("Gruppe"));
    for (int s = o.vonAbschnitt; s <= o.bisAbschnitt; ++s) feld(QStringLiteral("Abschnitt") + QString::number(s));
    for (int b = 1; b <= 5; ++b) feld(QStringLiteral("Bemerkung") + QString::number(b));
    f.SchreibeInDatei(QString());
    for (const KampfrichterZeile& z : liste) {
        feld(vereinMitSG(z, o));
        feld(z.kari.Name.text());
        feld(QString::number(int(z.kari.Gruppe)));
        for (int s = o.vonAbschnitt; s <= o.bisAbschnitt; ++s)
            feld(s >= 0 && s < 256 && z.kari.Abschnitt[size_t(s)] ? QStringLiteral("ja") : QStringLiteral("nein"));
        for (int b = 0; b < 5; ++b) feld(z.kari.Bemerkung[size_t(b)].text());
        f.SchreibeInDatei(QString());
    }
    if (!f.schliesse(fehler)) return false;
    ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    return true;
}

bool ExportiereKampfrichterCSV(const Meet& meet, const KampfrichterOptionen& o, const QString& datei, bool xlsx,
                               QString* fehler) {
    const std::vector<KampfrichterZeile> liste = FuelleKariSortierListe(meet, o);
    QStringList kopf{QStringLiteral("Verein"), QStringLiteral("Name"), QStringLiteral("Gruppe")};
    for (int s = o.vonAbschnitt; s <= o.bisAbschnitt; ++s) kopf << QStringLiteral("Abschnitt") + QString::number(s);
    for (int b = 1; b <= 5; ++b) kopf << QStringLiteral("Bemerkung") + QString::number(b);
    std::vector<QStringList> zeilen;
    for (const KampfrichterZeile& z : liste) {
        QStringList r{vereinMitSG(z, o), z.kari.Name.text(), QString::number(int(z.kari.Gruppe))};
        for (int s = o.vonAbschnitt; s <= o.bisAbschnitt; ++s)
            r << (s >= 0 && s < 256 && z.kari.Abschnitt[size_t(s)] ? QStringLiteral("ja") : QStringLiteral("nein"));
        for (int b = 0; b < 5; ++b) r << z.kari.Bemerkung[size_t(b)].text();
        zeilen.push_back(r);
    }
    bool ok = false;
    if (xlsx) {
        // The cells go straight into the workbook: no text file in TEMP.
        XlsxTabelle t(1);
        t.zeile(kopf);
        for (const QStringList& r : zeilen) t.zeile(r);
        ok = t.speichere(datei, fehler);
    } else {
        ExportDatei f(datei, o.zeichensatz);
        if (!f.oeffne(fehler)) return false;
        const auto zeile = [&](const QStringList& werte) {
            QStringList q;
            for (const QString& w : werte) q << csvWert(w);
            // The values keep their blanks.
            f.schreibeRoh(WandleInHTML(o.zeichensatz, q.join(QLatin1Char(';'))));
        };
        zeile(kopf);
        for (const QStringList& r : zeilen) zeile(r);
        ok = f.schliesse(fehler);
    }
    if (ok) ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    return ok;
}

void DruckeKampfrichterliste(Druckauftraege& auftraege, const KampfrichterOptionen& o, int kopie, int kopien) {
    Druckkit& kit = auftraege.kit();
    Meet& meet = kit.meet();
    // The page frame prints the current event's date: the dialog's date.
    QString datum = o.Datum;
    if (meet.ctx().standard.StdDatumEuropa && datum.size() >= 10)
        datum = datum.mid(8, 2) + u'.' + datum.mid(5, 2) + u'.' + datum.left(4);
    const auto setzeDatum = [&] { meet.puffer().wk.Datum.set(datum); };
    setzeDatum();
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt())
        f->setzeKopie(kopie, kopien);
    if (!auftraege.beginneAusdruck(QStringLiteral("Kampfrichterliste"), o.AbSeite)) return;
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) {
        f->setzeBereich(0, 100);
        f->setzePosition(0);
    }
    const std::vector<KampfrichterZeile> liste = FuelleKariSortierListe(meet, o);
    if (auftraege.abgebrochen()) return;
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(50);
    int y = 120;
    int oben = y;
    y += 45;
    kit.SetFontSizeLarge();
    kit.SetFontBoldOn();
    kit.SetTextAlign(Textausrichtung::Mitte);
    kit.PrintText(1200, y, kit.term(QStringLiteral("Kampfrichter-Liste")));
    y += 100;
    kit.SetFontSizeNormal();
    kit.SetFontBoldOff();
    kit.SetFontHeight(50);
    kit.PrintText(1200, y - 15,
                  QStringLiteral("( ") + kit.term(QStringLiteral("Veranstaltungs-Abschnitte")) + u' ' +
                      QString::number(o.vonAbschnitt) + QStringLiteral(" - ") + QString::number(o.bisAbschnitt) +
                      QStringLiteral(" )"));
    kit.SetFontHeight(45);
    kit.SetTextAlign(Textausrichtung::Links);
    kit.PrintLine(80, y + 50, 2320, y + 50);
    y += 100;
    const auto seitenwechsel = [&] {
        if (kit.AdjustBottomY(3000) >= y) return;
        kit.PrintRoundRectangle(80, oben, 2320, kit.AdjustBottomY(3075), 50);
        setzeDatum();
        kit.StartNewPage();
        oben = 120;
        y = 165;
    };
    for (const KampfrichterZeile& z : liste) {
        if (auftraege.abgebrochen()) return;
        seitenwechsel();
        kit.PrintTextFitted(130, y, 730, z.vereinText);
        if (z.langname && o.CheckSGSchluessel) {
            // The key covers the end of a long name on white.
            textAufGrund(kit, 730, y, u' ' + z.verein.SGSchluessel.text(), Qt::white);
        }
        kit.PrintTextFitted(755, y, 1230, z.kari.Name.text());
        kit.PrintText(1240, y,
                      QStringLiteral("Gr. ") + QString::number(int(z.kari.Gruppe)) + QStringLiteral("     ") +
                          kit.term(QStringLiteral("Abschnitt")) + u':');
        kit.SetTextAlign(Textausrichtung::Rechts);
        for (int s = o.vonAbschnitt; s <= o.bisAbschnitt; ++s)
            if (s >= 0 && s < 256 && z.kari.Abschnitt[size_t(s)]) kit.PrintNumber((s - o.vonAbschnitt) * 55 + 1650, y, s);
        kit.SetTextAlign(Textausrichtung::Links);
        kit.PrintLine((o.bisAbschnitt - o.vonAbschnitt + 1) * 55 + 1680, y + 50, 2300, y + 50);
        for (int b = 0; b < 5; ++b) {
            const QString t = z.kari.Bemerkung[size_t(b)].text();
            if (!gesetzt(t)) continue;
            y += 45;
            seitenwechsel();
            kit.SetFontSizeSmall();
            kit.PrintTextFitted(300, y, 2300, t);
            kit.EndFontSizeSmall();
        }
        y += 70;
    }
    y += 45;
    kit.PrintRoundRectangle(80, oben, 2320, y, 50);
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(100);
    auftraege.beendeAusdruck();
}

} // namespace wellar
