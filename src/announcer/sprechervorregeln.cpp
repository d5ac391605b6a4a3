#include "sprechervorregeln.h"

#include <algorithm>

namespace wellar {

const std::array<QString, kListenarten>& listenartTexte() {
    static const std::array<QString, kListenarten> t{
        QStringLiteral(" Meldungsliste"),      QStringLiteral(" Meldeergebnis"),    QStringLiteral(" Protokoll"),
        QStringLiteral(" Rangliste"),          QStringLiteral(" ENM-Liste"),        QStringLiteral(" Zahl der Meldungen"),
        QStringLiteral(" Punktestand"),        QStringLiteral(" Medaillenspiegel"), QStringLiteral(" Teilnehmerliste"),
        QStringLiteral(" Wettkampf-Folge")};
    return t;
}

ListenartAngebot angeboteneListenarten(const ListenartKontext& k) {
    const QString leer = QStringLiteral(" ");
    ListenartAngebot a;
    a.items = listenartTexte();
    a.startIndex = 0;
    if (k.mannschaft) {
        a.items[0] = a.items[3] = a.items[4] = leer;
        a.startIndex = 1;
        // No events count as a multiple of 5 too.
        if (k.wkAnzahl % 5 == 0) {
            a.items[3] = listenartTexte()[3];
            a.items[6] = leer;
            a.rangZeitStaffelFest = true;
        }
    }
    if (k.freiwasser) a.items[6] = leer;
    if (!k.ranglisteDruckbar) a.items[3] = leer;
    if (!k.teilnehmerDruckbar || k.infoDesk) a.items[8] = leer;
    // The scope chosen for an info desk binds whatever the meet offers.
    if (k.infoDesk)
        for (int i = 0; i < kListenarten; ++i)
            if (!k.infoDeskListen[size_t(i)]) a.items[size_t(i)] = leer;
    return a;
}

char listeBuchstabe(const ListenartAngebot& a, int index, bool freiwasser) {
    static const char buchstaben[kListenarten + 1] = "MSPREZUDTW";
    if (!a.angeboten(index)) return '?';
    if (index == 1 && freiwasser) return 'M';
    return buchstaben[index];
}

bool ranglisteGesperrt(bool infoDesk, bool netzlaufwerk, bool fullAccess) {
    return infoDesk || (netzlaufwerk && !fullAccess);
}

char ranglisteSummenSex(int comboGeschlecht) {
    static const char s[] = "MWXA";
    return comboGeschlecht >= 0 && comboGeschlecht < 4 ? s[comboGeschlecht] : 'A';
}

char punktestandSummenSex(int comboBeruecksichtigung, bool gruppen) {
    const int i = std::clamp(comboBeruecksichtigung, 0, 13);
    return char((gruppen ? 'a' : 'A') + i);
}

namespace {
int halte(int v, int lo, int hi) {
    // A spin edit whose limits crossed holds nothing back but the upper limit.
    if (lo > hi) return hi;
    return std::clamp(v, lo, hi);
}
} // namespace

void PlatzBereich::vonPlatzChange(int neu) {
    von.wert = halte(neu, von.min, von.max);
    bis.min = std::min(std::max(von.wert - 1, von.min), bis.max);
    if (bis.wert < von.wert) bis.wert = std::min(von.wert, bis.max);
    bis.aktiv = bis.min != bis.max;
}

void PlatzBereich::bisPlatzChange(int neu) {
    bis.wert = halte(neu, bis.min, bis.max);
    von.max = std::max(bis.wert + 1, bis.max);
    if (von.wert > bis.wert) von.wert = std::max(bis.wert, von.min);
    von.aktiv = von.min != von.max;
}

void BesteMinimum::CheckBesteClick(bool tick) {
    const bool warSichtbar = besteSichtbar;
    checkBeste = tick;
    besteSichtbar = tick;
    if (tick && !warSichtbar) beste = 3;
    if (zeitAddition) {
        minimumAktiv = !tick;
        if (tick) minimum = beste;
    }
}

void BesteMinimum::ComboAdditionChange(int index) {
    zeitAddition = index == 1;
    if (zeitAddition && checkBeste) {
        minimumAktiv = false;
        minimum = beste;
    } else if (!zeitAddition && !minimumAktiv) {
        minimumAktiv = true;
    }
}

void BesteMinimum::BesteChange(int neu) {
    beste = std::clamp(neu, 1, 20);
    if (zeitAddition) minimum = beste;
}

TeilnehmerSchalter teilnehmerVersion(int radio, bool freiwasser) {
    const Kastenzustand aus{false, false, false};
    const Kastenzustand frei{true, false, true};       // keeps its tick, enabled
    const Kastenzustand ausFrei{false, false, true};   // unticked, enabled
    TeilnehmerSchalter t{aus, aus, aus, aus, aus, aus, aus};
    switch (radio) {
    case 0:
        t.alleNamen = ausFrei;
        break;
    case 1:
    case 4:
        t.abmeldungMeldezeit = frei;
        t.staffel = frei;
        t.startnummern = frei;
        t.handicapsRang = ausFrei;
        break;
    case 2:
        t.abmeldungMeldezeit = frei;
        t.uhrzeit = frei;
        t.staffel = frei;
        t.startnummern = Kastenzustand{false, false, freiwasser};
        t.handicapsRang = ausFrei;
        break;
    case 3:
        t.staffel = Kastenzustand{false, true, false};
        t.zeitenPunkte = frei;
        break;
    default:
        break;
    }
    return t;
}

char teilnehmerVersionBuchstabe(int radio) {
    switch (radio) {
    case 1:
    case 4:
        return 'M';
    case 2:
        return 'S';
    case 3:
        return 'P';
    default:
        return 'N';
    }
}

void SetzeWKBereich(SprecherWkFlags& wkWahl, int von, int bis) {
    wkWahl.fill(false);
    for (int i = std::max(von, 1); i <= std::min(bis, 200); ++i) wkWahl[size_t(i)] = true;
}

int punktestandBasis(const SprecherWkFlags& wkWahl, int gelistet, SprecherWkFlags& basisWKs) {
    basisWKs.fill(false);
    int weiteste = 0;
    for (int i = 1; i <= std::min(gelistet, 200); ++i) {
        basisWKs[size_t(i)] = wkWahl[size_t(i)];
        if (basisWKs[size_t(i)]) weiteste = i;
    }
    return weiteste;
}

} // namespace wellar
