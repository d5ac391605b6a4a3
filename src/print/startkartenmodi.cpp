#include "startkartenmodi.h"

#include "kartentexte.h"
#include "tausdruckstartkarten.h"
#include "twkohnelauf.h"

#include "people/dateifehler.h"

#include "hinweis.h"
#include "recordfile.h"
#include "texte.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace wellar {

StartreihenfolgeOptionen startreihenfolgeOptionen(const TAusdruckStartkarten& d) {
    StartreihenfolgeOptionen o;
    o.karten = d.optionen();
    o.zeilenabstand = d.CheckZeilenabstand->isChecked();
    o.seitenwechselWk = d.CheckSeitenwechselWK->isChecked();
    o.seitenwechselLauf = d.CheckSeitenwechselLauf->isChecked();
    o.sondertexte = d.CheckSondertexte->isChecked();
    o.wendetafel = d.CheckWendetafel->isChecked();
    return o;
}

ZielrichterOptionen zielrichterOptionen(const TAusdruckStartkarten& d) {
    const StartkartenOptionen k = d.optionen();
    ZielrichterOptionen o;
    o.vonWk = k.vonWk;
    o.bisWk = k.bisWk;
    o.vonLauf = k.vonLauf;
    o.bisLauf = k.bisLauf;
    o.stapeln = d.CheckStapeln->isChecked();
    o.umgekehrt = d.CheckUmgekehrteReihenfolge->isChecked();
    o.namen = d.CheckNamen->isChecked();
    o.obmann = d.LaufArt[1]->isChecked();
    o.wkTitel = d.CheckWkTitel->isChecked();
    return o;
}

void StartreihenfolgeAusDialog(TAusdruckStartkarten& d) {
    const StartreihenfolgeOptionen o = startreihenfolgeOptionen(d);
    d.setEnabled(false);
    ohneDateifehler([&] { DruckeStartreihenfolge(d.auftraege(), o); });
    d.setEnabled(true);
}

void ZielrichterZettelAusDialog(TAusdruckStartkarten& d) {
    QStringList namen;
    for (const QString& z : d.MemoKarinamen->toPlainText().split(QLatin1Char('\n')))
        if (!TrimBlanks(z).isEmpty()) namen << z;
    {
        const QSignalBlocker sperre(d.MemoKarinamen);
        d.MemoKarinamen->setPlainText(namen.join(QLatin1Char('\n')));
    }
    const ZielrichterOptionen o = zielrichterOptionen(d);
    if (o.obmann && namen.size() > 1 &&
        ZeigeMeldung(QStringLiteral("Möchten Sie wirklich\n\nm e h r e r e   Ausdrucke\n\nfür den Zielrichter-Obmann erstellen ?"),
                     2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true) != mrJa) {
        d.AusgangSperre = true;
        return;
    }
    Druckauftraege& a = d.auftraege();
    Druckkit& kit = a.kit();
    d.setEnabled(false);
    ohneDateifehler([&] {
        const Zielrichterzettel z = BereiteZielrichterZettel(kit.meet(), o, [&d](const QString& wkNrAlpha) {
            TWkOhneLauf w(&d);
            w.Scalieren();
            w.Label2->setText(wkNrAlpha);
            w.exec();
            return w.SpinEdit1->value();
        });
        kit.Druckabbruch = false;
        const auto satz = [&](const QString& fuer, const QString& name) {
            if (!frageJaNein(QStringLiteral("Ausdruck der Zielrichter-Formulare für\n\n") + fuer +
                                 QStringLiteral("\n\nSollen diese Formulare gedruckt werden ?"),
                             1, 3)) {
                kit.Druckabbruch = true;
                return;
            }
            const Zettelergebnis r =
                DruckeZielrichterZettel(a, z, o, name, d.programmOrdner(), d.drucker, d.kalibrierDialog);
            if (r.AusgangSperre) {
                d.AusgangSperre = true;
                kit.Druckabbruch = true;
            }
        };
        const int kopien = d.Kopien->value();
        if (o.namen) {
            for (const QString& n : namen) {
                const QString name = TrimBlanks(n).left(30);
                for (int i = 1; i <= kopien && !kit.Druckabbruch; ++i) satz(name, name);
            }
        } else {
            for (int i = 1; i <= kopien && !kit.Druckabbruch; ++i)
                satz(QStringLiteral("die %1. Kopie").arg(i), QString());
        }
    });
    kit.Druckabbruch = false;
    d.setEnabled(true);
}

void installiereStartkartenDrucke() {
    kartenfueller() = &standardKartenfueller();
    startkartenHaken().startreihenfolge = &StartreihenfolgeAusDialog;
    startkartenHaken().zielrichterZettel = &ZielrichterZettelAusDialog;
}

} // namespace wellar
