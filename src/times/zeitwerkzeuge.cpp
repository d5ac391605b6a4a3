#include "zeitwerkzeuge.h"

#include "entries/korrektur.h"
#include "entries/splitwerkzeuge.h"
#include "korrekturergebnisse.h"
#include "laufuebersichthaken.h"
#include "meet.h"
#include "tfehlerdiagnose.h"
#include "tendzeitfreiwasser.h"
#include "tlaufuebersicht.h"
#include "tzwischenzeiten.h"
#include "zeentscheid.h"

#include <QApplication>

namespace wellar {

void installiereZeitwerkzeuge(Meet& meet) {
    LaufuebersichtHaken& h = laufuebersichtHaken();
    h.zeEntscheidung = [](QWidget* parent, Laufuebersicht& lauf, const QString& bisher) {
        return zeEntscheidungZeigen(parent, lauf, bisher);
    };
    h.rundenPruefung = [](QWidget* parent, Laufuebersicht&) {
        if (auto* d = qobject_cast<TLaufUebersicht*>(parent)) pruefeRundenDerBahnen(*d);
    };
    h.zwischenzeitVerschieben = [](QWidget* parent, Laufuebersicht&, int feld, bool einfuegen) {
        if (auto* d = qobject_cast<TLaufUebersicht*>(parent)) verschiebeZwischenzeitenDerBahn(*d, feld, einfuegen);
    };
    h.freiwasserZeiten = [](QWidget* parent, Meet& m) { zeigeFreiwasserZeiten(parent, m); };
    zwischenzeitenFrage() = [](char version, int n, int k0) {
        return frageZwischenzeiten(QApplication::activeModalWidget(), version, n, k0);
    };
    lapDiagnose() = [&meet](DiagnoseGitter& g) {
        Diagnosetabelle t;
        t.titel = g.titel;
        t.koepfe = QStringList{g.kopf};
        QStringList zellen = g.zellen;
        while (zellen.size() < t.titel.size()) zellen << QStringLiteral("     0:00,00    (0:00,00)");
        t.spalten.push_back(zellen);
        if (!zeigeLapDiagnose(QApplication::activeModalWidget(), meet.puffer().titel.Gleichmaessigkeit, t, !g.staffel))
            return false;
        // A swim whose status shows no times hands nothing back.
        if (g.zellen.isEmpty()) return false;
        g.zellen = t.spalten.front().mid(0, g.zellen.size());
        return true;
    };
    ergebnisKorrektur() = [&meet](Arr<MeldeWertung, kMaxWertungen>& werte) {
        return korrigiereErgebnisse(meet, QApplication::activeModalWidget(), werte);
    };
}

} // namespace wellar
