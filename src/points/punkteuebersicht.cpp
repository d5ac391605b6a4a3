#include "punkteuebersicht.h"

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
    alteDSVTabelle = false;
    ladeWertungsraster(
        meet_, raster, 4, wettkaempfe, konserven_, [this](const WkWertung& w) { return zaehlt(w); },
        [this](const WkTitelSatz& wk, const WkWertung& w, int r, int c) {
            raster.setzeZelle(Methode, r, c, methodenZelltext(wk, w));
            raster.setzeZelle(Faktor, r, c, faktorZelltext(w.PunkteFaktor));
            raster.setzeZelle(GrenzeWertung, r, c, wertungsGrenzeZelltext(w.BegrenzungWertung));
            raster.setzeZelle(GrenzeVerein, r, c, vereinsGrenzeZelltext(w.BegrenzungVerein));
            if (w.Punktewertung == 'D') alteDSVTabelle = true;
        });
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
    ohneBasiszeit.clear();
    for (int r = std::max(0, b.oben); r <= b.unten && r < raster.zeilen(); ++r) {
        QString z1 = QStringLiteral(" 0:00,00"), z2 = QStringLiteral(" 0:00,00");
        SucheOffizielle1000PktZeit(meet_, methode, wk(r), z1, z2);
        texte[size_t(r)] = tausenderText(methode, wk(r), z1, z2);
        const auto fehlt = [](const QString& z) {
            const QString t = z.trimmed();
            return t.isEmpty() || t == QStringLiteral("0:00,00") || t == QStringLiteral("99:59,99");
        };
        if (fehlt(z1) || (istMixedEinzel(wk(r)) && fehlt(z2))) ohneBasiszeit << wkBezeichnung(r);
    }
    return raster.zuweisen(Methode, b, [&texte](int r, int) { return texte[size_t(r)]; });
}

int Punkteuebersicht::speichere() {
    return speichereMarkierteWettkaempfe(
        meet_, raster, wettkaempfe, konserven_, [this](const WkWertung& w) { return zaehlt(w); },
        [this](WkTitelSatz& wk, WkWertung& w, int r, int c) {
            // Only a cell that shows something else than the category holds is read back:
            // a text cannot carry every stored value (a method code without a text, a
            // factor finer than six decimals), and an unchanged cell must not lose it.
            const WkWertung gelesen = w;
            const auto geaendert = [&](int seite, const QString& wieGelesen) { return raster.zelle(seite, r, c) != wieGelesen; };
            if (geaendert(Methode, methodenZelltext(wk, gelesen))) liesMethodenZelltext(raster.zelle(Methode, r, c), wk, w);
            if (geaendert(Faktor, faktorZelltext(gelesen.PunkteFaktor))) liesFaktorZelltext(raster.zelle(Faktor, r, c), w);
            if (geaendert(GrenzeWertung, wertungsGrenzeZelltext(gelesen.BegrenzungWertung)))
                w.BegrenzungWertung = uint8_t(liesGrenzeZelltext(raster.zelle(GrenzeWertung, r, c)));
            if (geaendert(GrenzeVerein, vereinsGrenzeZelltext(gelesen.BegrenzungVerein)))
                w.BegrenzungVerein = uint8_t(liesGrenzeZelltext(raster.zelle(GrenzeVerein, r, c)));
        });
}

QString Punkteuebersicht::wkBezeichnung(int zeile) const {
    return QStringLiteral("WK ") + wk(zeile).WkNrAlpha.text().trimmed() + QStringLiteral("  ") + wk(zeile).Name.text().trimmed();
}

void meldeOhneBasiszeit(const QStringList& wettkaempfe) {
    if (wettkaempfe.isEmpty()) return;
    const QString text = QStringLiteral("Die 1000-Punkte-Tabelle enthält keine Basiszeit für\n") +
                         wettkaempfe.join(QLatin1Char('\n')) +
                         QStringLiteral("\n\nOhne Basiszeit vergibt diese Punktewertung keine Punkte.\n"
                                        "Bitte tragen Sie die Basiszeit von Hand ein.");
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
}

void meldePunkteGespeichert() {
    ZeigeMeldung(QStringLiteral("Das Protokoll der geänderten WKs wird gelöscht\nund muss komplett neu sortiert und "
                                "ausgedruckt werden !\n\nAlle ENM-Pflichtzeiten-Nachweise dieser WKs gehen verloren !"),
                 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
}

} // namespace wellar
