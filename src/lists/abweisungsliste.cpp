#include "abweisungsliste.h"
#include "laufdateinamen.h"

#include "listendruckhilfe.h"
#include "sonderlisten.h"

#include "entries/meldungsliste.h"
#include "print/druckauftrag.h"

#include "begriffe.h"
#include "exportdatei.h"
#include "satzzugriff.h"
#include "texte.h"
#include "vereinsdateiname.h"

#include <algorithm>

namespace wellar {

namespace {

RecordFile<RankingFehlerSatz> rankingErr(const Meet& meet) {
    return RecordFile<RankingFehlerSatz>(meet.diskPath(kRankingErr));
}

// The club of a record: trimmed long name + trimmed SG key (at most 10 characters).
QString vereinDerZeile(const QString& zeile) {
    return TrimBlanks(abweisungsFeld(zeile, 1)) + TrimBlanks(abweisungsFeld(zeile, 2)).left(10);
}

QString vereinsSchluessel(const Vereinssatz& v) {
    return TrimBlanks(v.Langname.text()) + TrimBlanks(v.SGSchluessel.text());
}

} // namespace

bool rankingErrVorhanden(const Meet& meet) { return rankingErr(meet).exists(); }

QStringList leseAbweisungen(const Meet& meet) {
    const auto datei = rankingErr(meet);
    if (!datei.exists()) return {};
    std::vector<QString> roh;
    for (const RankingFehlerSatz& r : datei.readAll()) roh.push_back(r.text());
    // Sorted in memory: the shared file is never rewritten for a list.
    std::stable_sort(roh.begin(), roh.end());
    QStringList out;
    for (const QString& t : roh) out << TrimBlanks(t);
    return out;
}

QString abweisungsFeld(const QString& zeile, int n) {
    const QStringList teile = zeile.split(u';');
    if (n >= 7) return teile.size() > 1 ? teile.last() : QString();
    return n - 1 < teile.size() ? teile.at(n - 1) : QString();
}

QString DropSgKeyField(const QString& zeile) {
    const int erstes = zeile.indexOf(u';');
    if (erstes < 0) return zeile;
    const int zweites = zeile.indexOf(u';', erstes + 1);
    if (zweites < 0) return zeile.left(erstes + 1);
    return zeile.left(erstes + 1) + zeile.mid(zweites + 1);
}

// ---------------------------------------------------------------- printout

namespace {

class AbweisungsDruck {
public:
    AbweisungsDruck(Druckauftraege& a, const AbweisungsOptionen& o, const QStringList& z)
        : auftraege(a), kit(a.kit()), meet(a.kit().meet()), o(o), zeilen(z) {}

    bool dokument(const QString& titel, const QString& verein) {
        setzeDatum();
        if (!auftraege.beginneAusdruck(titel, o.AbSeite)) return false;
        if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) {
            f->setzeBereich(0, 100);
            f->setzePosition(50);
        }
        y = 120;
        kopf();
        const int n = int(zeilen.size());
        for (int i = 0; i < n; ++i) {
            if (auftraege.abgebrochen()) return false;
            if (y > kit.AdjustBottomY(3000) || (i == n - 3 && y + 180 > kit.AdjustBottomY(3000))) neueSeite();
            const QString& z = zeilen[i];
            if (!verein.isNull() && vereinDerZeile(z) != verein) continue;
            kit.SetFontSizeSmall();
            kit.PrintTextFitted(150, y, 735, abweisungsFeld(z, 1));
            const QString sg = TrimBlanks(abweisungsFeld(z, 2));
            if (o.sgSchluessel && !sg.isEmpty()) textAufGrund(kit, 735, y, u' ' + sg, Qt::white);
            kit.PrintTextFitted(765, y, 1205, abweisungsFeld(z, 3));
            kit.PrintTextFitted(1215, y, 1370, kit.term(QStringLiteral("WK")) + u' ' + TrimBlanks(abweisungsFeld(z, 4)));
            kit.PrintTextFitted(1460, y, 1850, abweisungsFeld(z, 5));
            rechtsText(kit, 2050, y, abweisungsFeld(z, 6) + QStringLiteral("    "));
            rechtsText(kit, 2250, y, abweisungsFeld(z, 7) + QStringLiteral("    "));
            kit.SetFontSizeNormal();
            y += 45;
            if (Druckfortschritt* f = auftraege.aktuellerFortschritt())
                if (n > 1) f->setzePosition(50 + i * 50 / (n - 1));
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
        zeichneListenband(kit, 100, 2300, t, QColor(255, 64, 64));
        setzeTextfarbe(kit, Qt::white);
        y = t + 45;
        kit.SetFontSizeLarge();
        kit.SetFontBoldOn();
        kit.SetTextAlign(Textausrichtung::Mitte);
        kit.PrintText(1200, y, kit.term(QStringLiteral("abzuweisende Meldungen")));
        y = t + 145;
        kit.SetFontSizeNormal();
        kit.SetFontBoldOff();
        rechtsText(kit, 2250, y - 15, kit.term(QStringLiteral("max. Pos.")));
        rechtsText(kit, 2050, y - 15, kit.term(QStringLiteral("akt. Pos.")));
        setzeTextfarbe(kit, Qt::black);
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
    const AbweisungsOptionen& o;
    const QStringList& zeilen;
    int y = 120;
    int oben = 120;
};

} // namespace

void PrintRejectedList(Druckauftraege& auftraege, const AbweisungsOptionen& o, int kopie, int kopien) {
    Meet& meet = auftraege.kit().meet();
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt())
        f->setzeKopien(QStringLiteral("( Kopie %1 von %2 )").arg(kopie).arg(kopien));
    meet.puffer().titel = meet.titelSatz();
    const QStringList zeilen = leseAbweisungen(meet);
    AbweisungsDruck d(auftraege, o, zeilen);
    if (!o.proVerein) {
        d.dokument(QStringLiteral("abzuweisende Meldungen"), QString());
        return;
    }
    // The chosen clubs, looked up before the first document: a club beyond Vereine.Dat
    // is the file's error, never a club's document left out.
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    std::vector<const Vereinssatz*> gewaehlt;
    for (int nr : o.vereine) gewaehlt.push_back(&satzAus(vereine, nr, meet.vereineDatei().path()));
    for (const Vereinssatz* v : gewaehlt) {
        // Every chosen club gets its document, also without lines.
        if (!d.dokument(QStringLiteral("Abweis_") + Vereinsdateiname(*v), vereinsSchluessel(*v))) return;
    }
}

// ---------------------------------------------------------------- files

bool ExportRejectedList(const Meet& meet, const AbweisungsOptionen& o, const QString& ordner, QStringList* dateien,
                        QString* fehler) {
    const bool englisch = meet.titelSatz().AusdruckInEnglisch;
    const auto T = [englisch](const char* s) { return TranslateTerm(QString::fromUtf8(s), englisch); };
    const QStringList zeilen = leseAbweisungen(meet);
    const bool daten = o.dateiArt == 1;
    const auto schreibe = [&](const QString& name, const QString& verein) -> bool {
        ExportDatei datei(ordner + sichererDateiname(name, true), o.zeichensatz);
        if (!datei.oeffne(fehler)) return false;
        if (daten) {
            datei.SchreibeInDatei(o.sgSchluessel
                                      ? QStringLiteral("Verein;SG-Schlüssel;Name;WK-Nr.;WK-Titel;akt. Pos.;max. Pos.;")
                                      : QStringLiteral("Verein;Name;WK-Nr.;WK-Titel;akt. Pos.;max. Pos.;"));
        } else {
            datei.SchreibeInDatei(T("abzuweisende Meldungen"));
            datei.SchreibeInDatei(QString());
            datei.SchreibeInDatei((o.sgSchluessel ? QStringLiteral("\t\t\t\t\t") : QStringLiteral("\t\t\t\t")) +
                                  T("akt. Pos.") + u'\t' + T("max. Pos."));
            datei.SchreibeInDatei(QString());
        }
        for (const QString& z : zeilen) {
            if (!verein.isNull() && vereinDerZeile(z) != verein) continue;
            QString t = o.sgSchluessel ? z : DropSgKeyField(z);
            // Converted by the character set like the heading.
            if (daten) datei.SchreibeInDatei(t + u';');
            else datei.SchreibeInDatei(t.replace(u';', u'\t'));
        }
        if (!datei.schliesse(fehler)) return false;
        if (dateien) *dateien << datei.pfad();
        return true;
    };
    if (!o.proVerein || daten)
        return schreibe(daten ? QStringLiteral("abzuweisende-Meldungen-Daten.txt") : QStringLiteral("abzuweisende-Meldungen.txt"),
                        QString());
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    // The chosen clubs, looked up before the first file: a club beyond Vereine.Dat is
    // the file's error, never a club's file left out.
    std::vector<const Vereinssatz*> gewaehlt;
    for (int nr : o.vereine) gewaehlt.push_back(&satzAus(vereine, nr, meet.vereineDatei().path()));
    // Clubs whose names make the same file name keep a file each.
    Laufdateinamen vergeben;
    for (const Vereinssatz* v : gewaehlt) {
        const QString name = vergeben.vergib(sichererDateiname(QStringLiteral("abzuweisende-Meldungen_") + Vereinsdateiname(*v), false));
        if (!schreibe(name + QStringLiteral(".txt"), vereinsSchluessel(*v)))
            return false;
    }
    return true;
}

} // namespace wellar
