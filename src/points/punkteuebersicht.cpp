#include "punkteuebersicht.h"
#include "ganzersatz.h"
#include "satzbenennung.h"

#include "events/wettkampf.h"
#include "hinweis.h"
#include "punktewertung.h"
#include "texte.h"

namespace wellar {

bool Punkteuebersicht::zaehlt(const WkWertung& w) const {
    const int k = w.KonservenNr;
    return k >= 0 && size_t(k) < konserven_.size() && konserven_[size_t(k)].PunkteDruck;
}

void Punkteuebersicht::lade() {
    const std::vector<WkTitelSatz> alle = meet_.wkTitelDatei().readAll();
    konserven_ = meet_.wertungDatei().readAll();
    wettkaempfe.assign(alle.size() > 1 ? alle.begin() + 1 : alle.end(), alle.end());
    QStringList labels, koepfe;
    for (const WkTitelSatz& wk : wettkaempfe) {
        koepfe << PadLeft(wk.WkNrAlpha.text(), 5);
        for (int k = 1; k <= kMaxWertungen; ++k)
            if (zaehlt(wk.wertung(k))) labels << kategorieLabel(konserven_[size_t(int(wk.wertung(k).KonservenNr))]);
    }
    raster.init(int(wettkaempfe.size()), sortierteLabels(labels), 4, koepfe);
    alteDSVTabelle = false;
    for (int r = 0; r < raster.zeilen(); ++r) {
        const WkTitelSatz& wk = wettkaempfe[size_t(r)];
        for (int k = 1; k <= kMaxWertungen; ++k) {
            const WkWertung& w = wk.wertung(k);
            if (!zaehlt(w)) continue;
            const int c = labelSpalte(raster.labels(), kategorieLabel(konserven_[size_t(int(w.KonservenNr))]));
            raster.setzeZelle(Methode, r, c, methodenZelltext(wk, w));
            raster.setzeZelle(Faktor, r, c, faktorZelltext(w.PunkteFaktor));
            raster.setzeZelle(GrenzeWertung, r, c, wertungsGrenzeZelltext(w.BegrenzungWertung));
            raster.setzeZelle(GrenzeVerein, r, c, vereinsGrenzeZelltext(w.BegrenzungVerein));
            if (w.Punktewertung == 'D') alteDSVTabelle = true;
        }
    }
}

bool Punkteuebersicht::altersMethodeErlaubt(int zeile) const {
    const QString name = wk(zeile).Name.text();
    const QStringList& titel = standardWkTitel();
    for (int i = 0; i < 22 && i < titel.size(); ++i)
        if (titel.at(i).compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

int Punkteuebersicht::zuweisen(int seite, const Zellbereich& b, const QString& text) {
    return raster.zuweisen(seite, b, [&text](int, int) { return text; });
}

QString Punkteuebersicht::tausenderText(char methode, const WkTitelSatz& wk, const QString& zeit1, const QString& zeit2) {
    QString s = methode == 'D' ? QStringLiteral(" DSV/LEN  ( ") : QStringLiteral(" WA       ( ");
    s += PadLeft(zeit1, 8);
    if (istMixedEinzel(wk)) s += QStringLiteral(" / ") + PadLeft(zeit2, 8);
    return s + QStringLiteral(" )");
}

int Punkteuebersicht::zuweisenOffiziell(const Zellbereich& b, char methode) {
    // Every row's own times, fetched before any cell changes.
    std::vector<QString> texte(size_t(raster.zeilen()));
    for (int r = std::max(0, b.oben); r <= b.unten && r < raster.zeilen(); ++r) {
        QString z1 = QStringLiteral(" 0:00,00"), z2 = QStringLiteral(" 0:00,00");
        SucheOffizielle1000PktZeit(meet_, methode, wk(r), z1, z2);
        texte[size_t(r)] = tausenderText(methode, wk(r), z1, z2);
    }
    return raster.zuweisen(Methode, b, [&texte](int r, int) { return texte[size_t(r)]; });
}

int Punkteuebersicht::speichere() {
    const auto datei = meet_.wkTitelDatei();
    int n = 0;
    for (int r = 0; r < raster.zeilen(); ++r) {
        if (!raster.markiert(r)) continue;
        const int nr = r + 1;
        // The record as read at opening: the meet lock keeps it unchanged meanwhile.
        WkTitelSatz wk = wettkaempfe[size_t(r)];
        for (int k = 1; k <= kMaxWertungen; ++k) {
            WkWertung& w = wk.wertung(k);
            if (!zaehlt(w)) continue;
            const int c = labelSpalte(raster.labels(), kategorieLabel(konserven_[size_t(int(w.KonservenNr))]));
            if (c < 0) continue;
            liesMethodenZelltext(raster.zelle(Methode, r, c), wk, w);
            liesFaktorZelltext(raster.zelle(Faktor, r, c), w);
            w.BegrenzungWertung = uint8_t(liesGrenzeZelltext(raster.zelle(GrenzeWertung, r, c)));
            w.BegrenzungVerein = uint8_t(liesGrenzeZelltext(raster.zelle(GrenzeVerein, r, c)));
        }
        // Through the write-back door over the record as read: never refused while the
        // meet lock is held, and never over another station's change without it.
        schreibeGanzUeberGelesenes(datei, nr, wettkaempfe[size_t(r)], wk, benenneWettkampf(meet_, int(nr)));
        wettkaempfe[size_t(r)] = wk;
        verwirfErgebnisse(meet_, nr);
        ++n;
    }
    return n;
}

void meldePunkteGespeichert() {
    ZeigeMeldung(QStringLiteral("Das Protokoll der geänderten WKs wird gelöscht\nund muss komplett neu sortiert und "
                                "ausgedruckt werden !\n\nAlle ENM-Pflichtzeiten-Nachweise dieser WKs gehen verloren !"),
                 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
}

} // namespace wellar
