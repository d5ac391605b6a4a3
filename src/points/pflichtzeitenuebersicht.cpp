#include "pflichtzeitenuebersicht.h"

#include "events/wettkampf.h"
#include "hinweis.h"
#include "punktewertung.h"
#include "texte.h"
#include "zeiten.h"

namespace wellar {

namespace {

const QString kAb = QStringLiteral("  ab ");

QString jaNein(bool b) { return b ? QStringLiteral(" ja ") : QStringLiteral(" nein "); }
QString jaNeinNach(bool b) { return b ? QStringLiteral("/ ja ") : QStringLiteral("/ nein "); }

// The first letter that is no blank before and after the '/' is a 'j'.
void jaNeinAus(const QString& text, bool& vor, bool& nach) {
    const int s = text.indexOf(QLatin1Char('/'));
    const QString a = TrimBlanks(s < 0 ? text : text.left(s));
    const QString b = s < 0 ? QString() : TrimBlanks(text.mid(s + 1));
    vor = a.startsWith(QLatin1Char('j'), Qt::CaseInsensitive);
    nach = b.startsWith(QLatin1Char('j'), Qt::CaseInsensitive);
}

bool offen(const QString& alt, const QString& jung) {
    return alt == QStringLiteral("u.ä.") && jung == QStringLiteral("u.j.");
}

} // namespace

bool Pflichtzeitenuebersicht::freiwasser() const { return meet_.puffer().titel.Freiwasser; }
bool Pflichtzeitenuebersicht::negativeGrenze() const { return meet_.optionen().negativeENMGrenze == 'J'; }

bool Pflichtzeitenuebersicht::istENM(const WkWertung& w) const {
    const int k = w.KonservenNr;
    return k >= 0 && size_t(k) < konserven_.size() && konserven_[size_t(k)].ENM;
}

void Pflichtzeitenuebersicht::lade() {
    if (meet_.optDatei().exists()) meet_.optionen() = meet_.optionenSatz();
    ladeWertungsraster(
        meet_, raster, 6, wettkaempfe, konserven_, [this](const WkWertung& w) { return istENM(w); },
        [this](const WkTitelSatz&, const WkWertung& w, int r, int c) {
            const ENMRegel regel = regelAusFeld(w);
            for (int s = 0; s < 6; ++s) raster.setzeZelle(s, r, c, zelltext(s, regel));
        });
}

ENMRegel Pflichtzeitenuebersicht::regelAusFeld(const WkWertung& w) const {
    ENMRegel r;
    const int datei = enmDateiNr(w);
    r.ausDatei = datei > 0;
    r.datei = datei > 0 ? datei : 1;
    const Zeitform form = zeitform(freiwasser());
    r.zeit = r.ausDatei ? (form == Zeitform::Stunden ? QStringLiteral(" 0:00:00,00") : QStringLiteral(" 0:00,00"))
                        : FormatTimeForOutput(w.ENMZeit.text(), form, false);
    r.erreichen = w.ENMErreichen;
    r.abPlatz = w.ENMPlatz == 0 ? 1 : int(w.ENMPlatz);
    r.jgBegrenzung = w.ENMBegrenzung;
    r.aeltester = w.ENMBegrenzung ? w.ENMAlt.text() : QStringLiteral("u.ä.");
    r.juengster = w.ENMBegrenzung ? w.ENMJung.text() : QStringLiteral("u.j.");
    r.ohnePlatz = w.ENMohnePlatz;
    r.ohneENM = w.ENMohneENM;
    r.einzelAbmeldung = w.ENMAbmeldung;
    r.globaleAbmeldung = w.ENMglobaleAbmeldung;
    r.disqu = w.ENMbeiDisqu;
    r.nast = w.ENMbeiNAST;
    r.aufgabe = w.ENMbeiAufgabe;
    r.ueberschreitung = w.ENMbeiUeberschreitung;
    return r;
}

QString Pflichtzeitenuebersicht::zelltext(int seite, const ENMRegel& r) const {
    switch (seite) {
    case Zeit:
        return (r.erreichen ? QString() : QStringLiteral("<")) +
               (r.ausDatei ? QStringLiteral(" [%1]    ").arg(r.datei) : r.zeit) + kAb + QString::number(r.abPlatz) +
               QLatin1Char('.');
    case Jahrgang: {
        if (!r.jgBegrenzung) return QStringLiteral(" nein ");
        const bool altOffen = r.aeltester == QStringLiteral("u.ä."), jungOffen = r.juengster == QStringLiteral("u.j.");
        if (altOffen && jungOffen) return QStringLiteral(" alle Jahrgänge");
        if (altOffen) return QLatin1Char(' ') + r.juengster + QStringLiteral(" u.ä.");
        if (jungOffen) return QLatin1Char(' ') + r.aeltester + QStringLiteral(" u.j.");
        return QLatin1Char(' ') + r.aeltester + QLatin1Char('-') + r.juengster;
    }
    case Extras: {
        QStringList t;
        if (r.ohnePlatz) t << QStringLiteral("¬Platz");
        if (r.ohneENM) t << QStringLiteral("¬ENM");
        return t.join(QLatin1Char(' '));
    }
    case Abmeldung: return jaNein(r.einzelAbmeldung) + jaNeinNach(r.globaleAbmeldung);
    case Disqu: return jaNein(r.disqu) + jaNeinNach(r.nast);
    case Abbrueche: return jaNein(r.aufgabe) + (freiwasser() ? jaNeinNach(r.ueberschreitung) : QString());
    default: return QString();
    }
}

ENMRegel Pflichtzeitenuebersicht::regel(int zeile, int spalte) const {
    ENMRegel r;
    QString z = raster.zelle(Zeit, zeile, spalte);
    r.erreichen = !z.startsWith(QLatin1Char('<'));
    if (!r.erreichen) z.remove(0, 1);
    const int ab = z.indexOf(kAb);
    const QString vorne = ab < 0 ? z : z.left(ab);
    const int klammer = vorne.indexOf(QLatin1Char('['));
    if (klammer >= 0) {
        r.ausDatei = true;
        r.datei = qBound(1, vorne.mid(klammer + 1, 1).toInt(), 5);
    } else {
        r.zeit = vorne;
    }
    if (ab >= 0) {
        QString platz = z.mid(ab + kAb.size());
        if (platz.endsWith(QLatin1Char('.'))) platz.chop(1);
        r.abPlatz = qBound(1, TrimBlanks(platz).toInt(), 255);
    }
    const QString jg = raster.zelle(Jahrgang, zeile, spalte);
    if (jg == QStringLiteral(" nein ") || jg == QStringLiteral(" alle Jahrgänge") || jg == kKeineZelle) {
        r.jgBegrenzung = false;
    } else if (jg.contains(QStringLiteral("u.ä."))) {
        r.jgBegrenzung = true;
        r.juengster = jg.mid(1, 4);
    } else if (jg.contains(QStringLiteral("u.j."))) {
        r.jgBegrenzung = true;
        r.aeltester = jg.mid(1, 4);
    } else {
        r.jgBegrenzung = true;
        r.aeltester = jg.mid(1, 4);
        r.juengster = jg.mid(6, 4);
    }
    const QString ex = raster.zelle(Extras, zeile, spalte);
    r.ohnePlatz = ex.contains(QStringLiteral("¬Platz"));
    r.ohneENM = ex.contains(QStringLiteral("¬ENM"));
    jaNeinAus(raster.zelle(Abmeldung, zeile, spalte), r.einzelAbmeldung, r.globaleAbmeldung);
    jaNeinAus(raster.zelle(Disqu, zeile, spalte), r.disqu, r.nast);
    jaNeinAus(raster.zelle(Abbrueche, zeile, spalte), r.aufgabe, r.ueberschreitung);
    if (!freiwasser()) r.ueberschreitung = false;
    return r;
}

int Pflichtzeitenuebersicht::zuweisen(int seite, const Zellbereich& b, const ENMRegel& r) {
    bool gemeldet = false;
    if (seite == Jahrgang) {
        ENMRegel regel = r;
        if (offen(regel.aeltester, regel.juengster)) regel.jgBegrenzung = false;
        const QString mitGrenze = zelltext(Jahrgang, regel);
        return raster.zuweisen(Jahrgang, b, [&](int zeile, int spalte) {
            if (!regel.jgBegrenzung || !raster.zelle(Zeit, zeile, spalte).contains(QLatin1Char('['))) return mitGrenze;
            if (!gemeldet) {
                gemeldet = true;
                ZeigeMeldung(QStringLiteral("\n\"ENM-Jahrgangs-Begrenzungen\"\nsind mit \"Pflichtzeiten aus Datei\"\nn i c h t   "
                                            "nutzbar !\n\n\"ENM-Jahrgangs-Begrenzungen\"\nwerden de-aktiviert."),
                             1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            }
            return QStringLiteral(" nein ");
        });
    }
    const QString text = zelltext(seite, r);
    const int n = raster.zuweisen(seite, b, [&text](int, int) { return text; });
    if (seite == Zeit && r.ausDatei)
        raster.zuweisen(Jahrgang, b, [](int, int) { return QStringLiteral(" nein "); });
    return n;
}

void Pflichtzeitenuebersicht::regelInFeld(const ENMRegel& r, WkWertung& w) const {
    w.ENMErreichen = r.erreichen;
    if (r.ausDatei) {
        setzeENMZeit(w, enmDateiText(r.datei));
    } else {
        QString gespeichert = r.zeit;
        try {
            gespeichert = FormatTimeForStorage(r.zeit, zeitform(freiwasser()));
        } catch (const ZeitFehler&) {
            // A shown time the checks let through is always storable; keep the text.
        }
        setzeENMZeit(w, gespeichert);
    }
    w.ENMPlatz = uint8_t(qBound(1, r.abPlatz, 255));
    w.ENMAbmeldung = r.einzelAbmeldung;
    w.ENMglobaleAbmeldung = r.globaleAbmeldung;
    // A year limit with both ends open is none; a file rule never has one.
    const bool grenze = r.jgBegrenzung && !offen(r.aeltester, r.juengster) && !r.ausDatei;
    w.ENMBegrenzung = grenze;
    w.ENMAlt.set(grenze ? r.aeltester : QStringLiteral("u.ä."));
    w.ENMJung.set(grenze ? r.juengster : QStringLiteral("u.j."));
    w.ENMohnePlatz = r.ohnePlatz;
    w.ENMohneENM = r.ohneENM;
    w.ENMbeiDisqu = r.disqu;
    w.ENMbeiNAST = r.nast;
    w.ENMbeiAufgabe = r.aufgabe;
    w.ENMbeiUeberschreitung = freiwasser() && r.ueberschreitung;
}

int Pflichtzeitenuebersicht::speichere() {
    return speichereMarkierteWettkaempfe(
        meet_, raster, wettkaempfe, konserven_, [this](const WkWertung& w) { return istENM(w); },
        [this](WkTitelSatz&, WkWertung& w, int z, int c) {
            if (raster.gueltig(z, c)) regelInFeld(regel(z, c), w);
        });
}

void meldePflichtzeitenGespeichert() {
    ZeigeMeldung(QStringLiteral("Das Protokoll der geänderten WKs wird gelöscht\nund muss komplett neu sortiert und "
                                "ausgedruckt werden !\n\nAlle ENM-Pflichtzeiten-Nachweise dieser WKs\ngehen verloren !"),
                 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
}

} // namespace wellar
