#include "abmeldungsliste.h"
#include "laufdateinamen.h"

#include "listendruckhilfe.h"
#include "sonderlisten.h"

#include "online/xlsxtabelle.h"
#include "print/druckauftrag.h"

#include "begriffe.h"
#include "exportdatei.h"
#include "meldungsbestand.h"
#include "personen.h"
#include "texte.h"
#include "vereinsdateiname.h"
#include "satzzugriff.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace wellar {

std::vector<AbmeldungsZeile> sammleAbmeldungen(const Meet& meet, int von, int bis) {
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    std::vector<AbmeldungsZeile> zeilen;
    for (int e = std::max(1, von); e <= bis && e < int(wks.size()); ++e) {
        const auto datei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), e);
        if (!datei.exists()) continue;
        // Swim-off entries too: a withdrawal from the whole meet withdraws them as well.
        for (const Meldungseintrag& eintrag : meldungenDesWettkampfs(meet, e)) {
            const Meldesatz& m = eintrag.daten;
            if (char(m.Status) != 'Z') continue;
            // A swimmer or club another station added since the start is read from the disk.
            const Namensatz& n = satzAus(namen, int(m.Name), meet.namenDatei().path());
            const Vereinssatz& v = satzAus(vereine, int(n.Verein), meet.vereineDatei().path());
            AbmeldungsZeile z;
            z.vereinNr = int(n.Verein);
            z.langname = TrimBlanks(v.Langname.text()).left(40);
            z.kurzname = TrimBlanks(v.Bezeichnung.text()).left(20);
            z.sg = v.SGSchluessel.text();
            z.name = FormatPersonName(meet, n, false).left(40);
            z.jahrgang = n.Jahrgang.text();
            z.wkPass = n.WkPass.text();
            z.wk = e;
            z.wkAlpha = TrimBlanks(wks[size_t(e)].WkNrAlpha.text());
            z.wkTitel = TrimBlanks(wks[size_t(e)].Name.text());
            z.global = n.Abmeldung;
            zeilen.push_back(std::move(z));
        }
    }
    return zeilen;
}

void sortiereAbmeldungen(std::vector<AbmeldungsZeile>& z, bool sortWk, bool langname) {
    std::stable_sort(z.begin(), z.end(), [sortWk, langname](const AbmeldungsZeile& a, const AbmeldungsZeile& b) {
        if (sortWk && a.wk != b.wk) return a.wk < b.wk;
        const QString ka = (langname ? a.langname : a.kurzname) + a.sg;
        const QString kb = (langname ? b.langname : b.kurzname) + b.sg;
        if (ka != kb) return ka < kb;
        if (a.name != b.name) return a.name < b.name;
        return a.wk < b.wk;
    });
}

// ---------------------------------------------------------------- printout

namespace {

class AbmeldungsDruck {
public:
    AbmeldungsDruck(Druckauftraege& a, const AbmeldungsOptionen& o, const std::vector<AbmeldungsZeile>& z)
        : auftraege(a), kit(a.kit()), meet(a.kit().meet()), o(o), zeilen(z) {}

    bool dokument(const QString& titel, const std::function<bool(const AbmeldungsZeile&)>& nimm) {
        setzeDatum();
        if (!auftraege.beginneAusdruck(titel, o.AbSeite)) return false;
        if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) {
            f->setzeBereich(0, 100);
            f->setzePosition(50);
        }
        y = 120;
        kopf();
        const int n = int(zeilen.size());
        for (int i = 1; i <= n; ++i) {
            if (auftraege.abgebrochen()) return false;
            if (y > kit.AdjustBottomY(3000) || (i == n - 2 && y + 180 > kit.AdjustBottomY(3000))) neueSeite();
            const AbmeldungsZeile& z = zeilen[size_t(i - 1)];
            if (!nimm(z)) continue;
            kit.SetFontSizeSmall();
            kit.PrintTextFitted(150, y, 735, z.langname);
            if (o.sgSchluessel && !TrimBlanks(z.sg).isEmpty()) textAufGrund(kit, 735, y, u' ' + z.sg, Qt::white);
            kit.PrintTextFitted(765, y, 1205, z.name);
            kit.PrintTextFitted(1215, y, 1370, kit.term(QStringLiteral("WK")) + u' ' + z.wkAlpha);
            rechtsText(kit, 1510, y, GetStrokeCode(z.wkTitel));
            if (z.global) rechtsText(kit, 1800, y, kit.term(QStringLiteral("global")));
            rechtsText(kit, 2050, y, kit.term(QStringLiteral("abgemeldet")));
            kit.SetFontSizeNormal();
            y += 45;
            if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(50 + i * 50 / std::max(1, n));
        }
        y += 45;
        kit.PrintRoundRectangle(100, oben, 2300, y, 50);
        if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(100);
        return auftraege.beendeAusdruck();
    }

private:
    void setzeDatum() { meet.puffer().wk.Datum.set(seitenDatum(meet, o.Datum)); }
    void kopf() {
        oben = y;
        const int t = y;
        zeichneListenband(kit, 100, 2300, t, QColor(176, 255, 255));
        setzeTextfarbe(kit, Qt::black);
        y = t + 45;
        kit.SetFontSizeLarge();
        kit.SetFontBoldOn();
        kit.SetTextAlign(Textausrichtung::Mitte);
        kit.PrintText(1200, y, kit.term(QStringLiteral("Abmeldungen")));
        y = t + 145;
        kit.SetFontSizeNormal();
        kit.SetFontBoldOff();
        kit.SetFontHeight(50);
        kit.PrintText(1200, y - 15,
                      QStringLiteral("( ") + kit.term(QStringLiteral("Wettkampf")) + u' ' + TrimBlanks(kit.GetEventNumberText(o.von)) +
                          QStringLiteral(" - ") + TrimBlanks(kit.GetEventNumberText(o.bis)) + QStringLiteral(" )"));
        kit.SetFontHeight(45);
        kit.SetTextAlign(Textausrichtung::Links);
        kit.PrintLine(100, y + 50, 2300, y + 50);
        y = t + 245;
    }
    void neueSeite() {
        kit.PrintRoundRectangle(100, oben, 2300, kit.AdjustBottomY(3075), 50);
        setzeDatum();
        kit.StartNewPage();
        y = 120;
        kopf();
    }

    Druckauftraege& auftraege;
    Druckkit& kit;
    Meet& meet;
    const AbmeldungsOptionen& o;
    const std::vector<AbmeldungsZeile>& zeilen;
    int y = 120;
    int oben = 120;
};

} // namespace

void PrintWithdrawalList(Druckauftraege& auftraege, const AbmeldungsOptionen& o, int kopie, int kopien) {
    Meet& meet = auftraege.kit().meet();
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt())
        f->setzeKopien(QStringLiteral("( Kopie %1 von %2 )").arg(kopie).arg(kopien));
    meet.puffer().titel = meet.titelSatz();
    if (o.von >= 1 && o.von < meet.wkTitelDatei().count()) meet.puffer().wk = meet.wkTitelDatei().read(o.von);
    std::vector<AbmeldungsZeile> zeilen = sammleAbmeldungen(meet, o.von, o.bis);
    sortiereAbmeldungen(zeilen, o.sortWk, true);
    AbmeldungsDruck d(auftraege, o, zeilen);
    if (!o.proVerein) {
        d.dokument(QStringLiteral("Abmeldungs-Liste"), [](const AbmeldungsZeile&) { return true; });
        return;
    }
    // The chosen clubs, looked up before the first document: a club beyond Vereine.Dat
    // is the file's error, never a club's document left out.
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    std::vector<Vereinssatz> gewaehlt;
    for (int nr : o.vereine) gewaehlt.push_back(satzAus(vereine, nr, meet.vereineDatei().path()));
    for (const Vereinssatz& v : gewaehlt) {
        const QString schluessel = TrimBlanks(v.Langname.text()).left(40) + v.SGSchluessel.text();
        // Every chosen club gets its document, also without withdrawals.
        const QString titel =
            QStringLiteral("Abmeldungen_") + Vereinsdateiname(v);
        if (!d.dokument(titel, [&](const AbmeldungsZeile& z) { return z.langname + z.sg == schluessel; })) return;
    }
}

// ---------------------------------------------------------------- files

bool ExportWithdrawalList(const Meet& meet, const AbmeldungsOptionen& o, const QString& ordner, QStringList* dateien,
                          QString* fehler) {
    const VeranstaltungTitSatz titel = meet.titelSatz();
    const bool englisch = titel.AusdruckInEnglisch;
    const auto T = [englisch](const char* s) { return TranslateTerm(QString::fromUtf8(s), englisch); };
    std::vector<AbmeldungsZeile> zeilen = sammleAbmeldungen(meet, o.von, o.bis);
    sortiereAbmeldungen(zeilen, o.sortWk, false);
    const bool proVerein = o.proVerein && o.dateiArt == 0;
    const auto wkText = [&](int wk) {
        const auto d = meet.wkTitelDatei();
        return wk >= 0 && wk < d.count() ? TrimBlanks(d.read(wk).WkNrAlpha.text()) : QStringLiteral("????");
    };
    const QString basis = QStringLiteral("Abmeldungen-WK-") + QString::number(o.von) + u'-' + QString::number(o.bis);
    static const char* const endungen[] = {".txt", ".csv", ".xlsx"};
    const QString endung = QString::fromLatin1(endungen[std::clamp(o.dateiArt, 0, 2)]);
    const QString kopf = QStringLiteral("Verein;Name;Jahrgang;Reg-Nr;Wk-Nr;Wk-Titel;global;");
    const auto verein = [&](const AbmeldungsZeile& z) { return o.sgSchluessel ? z.kurzname + u' ' + z.sg : z.kurzname; };
    const auto zellen = [&](const AbmeldungsZeile& z) {
        return QStringList{TrimBlanks(verein(z)), TrimBlanks(z.name), TrimBlanks(z.jahrgang), TrimBlanks(z.wkPass),
                           QStringLiteral("WK ") + TrimBlanks(z.wkAlpha), z.wkTitel,
                           z.global ? T("global") : QString(), T("abgemeldet")};
    };
    if (o.dateiArt == 2) {
        XlsxTabelle t(1);
        t.zeile(XlsxZellenAusZeile(kopf));
        for (const AbmeldungsZeile& z : zeilen) t.zeile(zellen(z));
        const QString ziel = ordner + sichererDateiname(basis, false) + endung;
        if (!t.speichere(ziel, fehler)) return false;
        if (dateien) *dateien << ziel;
        return true;
    }
    std::unique_ptr<ExportDatei> datei;
    // "SV Nord" and "SV.Nord" make the same file name: each club keeps its own file.
    Laufdateinamen vergeben;
    const auto beginne = [&](const QString& name) -> bool {
        datei = std::make_unique<ExportDatei>(ordner + vergeben.vergib(sichererDateiname(name, false)) + endung, o.zeichensatz);
        if (!datei->oeffne(fehler)) return false;
        if (o.dateiArt == 1) {
            datei->SchreibeInDatei(kopf);
        } else {
            datei->SchreibeInDatei(T("Abmeldungen"));
            datei->SchreibeInDatei(QStringLiteral("( ") + T("Wettkampf") + u' ' + wkText(o.von) + QStringLiteral(" - ") +
                                   wkText(o.bis) + QStringLiteral(" )"));
            datei->SchreibeInDatei(QString());
        }
        return true;
    };
    const auto schliesse = [&]() -> bool {
        datei->SchreibeInDatei(QString());
        if (!datei->schliesse(fehler)) return false;
        if (dateien) *dateien << datei->pfad();
        return true;
    };
    QSet<QString> gewaehlteEintraege;
    if (proVerein) {
        const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
        // A chosen club beyond Vereine.Dat is the file's error, never a club left out.
        for (int nr : o.vereine) gewaehlteEintraege.insert(vereinsEintrag(satzAus(vereine, nr, meet.vereineDatei().path())));
    }
    QString vorher = QStringLiteral("#");
    for (const AbmeldungsZeile& z : zeilen) {
        if (proVerein) {
            const QString schluessel = z.kurzname + z.sg;
            if (!gewaehlteEintraege.contains(schluessel)) continue;
            if (schluessel != vorher) {
                if (datei && !schliesse()) return false;
                if (!beginne(basis + u'-' + schluessel)) return false;
            }
            vorher = schluessel;
        } else if (!datei && !beginne(basis)) {
            return false;
        }
        if (o.dateiArt == 1) {
            QStringList q;
            for (const QString& w : zellen(z)) q << listenCsvWert(w);
            datei->SchreibeInDatei(q.join(u';') + u';');
        } else {
            datei->SchreibeInDatei(TrimBlanks(verein(z)) + u'\t' + TrimBlanks(z.name) + u'\t' + T("WK") + u' ' +
                                   TrimBlanks(z.wkAlpha) + QStringLiteral(" / ") + GetStrokeCode(z.wkTitel) + u'\t' +
                                   (z.global ? T("global") : QString()) + u'\t' + T("abgemeldet"));
        }
    }
    // Nothing withdrawn (or no chosen club with withdrawals): the range's file with its heading.
    if (!datei && !beginne(basis)) return false;
    return schliesse();
}

} // namespace wellar
