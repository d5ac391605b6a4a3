#include "zielrichterzettel.h"

#include "kalibrierung.h"

#include "hinweis.h"
#include "laufzahl.h"
#include "recordfile.h"
#include "texte.h"
#include "wktitel.h"
#include "wettkampftitel.h"

#include <cmath>

namespace wellar {

namespace {

int plaetzeVon(const WkTitelSatz& wk) { return int(uint8_t(wk.Bahnen)) * (bool(wk.Doppelbelegung) ? 2 : 1); }

// The list boxes kept every slip within 70 characters: the title gives way.
Zielrichterposten gekuerzt(Zielrichterposten p) {
    const qsizetype frei = std::max<qsizetype>(0, 70 - p.wk.size() - p.lauf.size() - 2);
    p.titel = p.titel.left(frei);
    return p;
}

} // namespace

QString ZielrichterTitel(const WkTitelSatz& wk) {
    QString t = TrimBlanks(wk.Name.text()).left(70);
    t += ausuebungsZusatz(uint8_t(wk.Ausuebung));
    switch (char(wk.Geschlecht)) {
    case 'M': t += QStringLiteral(", männlich"); break;
    case 'W': t += QStringLiteral(", weiblich"); break;
    case 'X': t += QStringLiteral(", mixed"); break;
    default: break;
    }
    return t.left(70);
}

Zielrichterzettel BereiteZielrichterZettel(const Meet& meet, const ZielrichterOptionen& o,
                                           const std::function<int(const QString&)>& laeufeOhneLauf) {
    Zielrichterzettel z;
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    for (int w = o.vonWk; w <= o.bisWk && w < int(wks.size()); ++w) {
        const WkTitelSatz& wk = wks[size_t(w)];
        const QString wkText = TrimBlanks(wk.WkNrAlpha.text()).left(10);
        const QString titel = ZielrichterTitel(wk);
        const auto me = meet.eventFile<IndexSatz>(QStringLiteral("Meldeerg."), w);
        const std::vector<IndexSatz> index = me.exists() ? me.readAll() : std::vector<IndexSatz>{};
        const int plaetze = plaetzeVon(wk);
        int laeufe = plaetze > 0 ? ganzeLaeufe(index, plaetze, me.path()) : 0;
        const bool buchstaben = !index.empty() && int(index[0]) == 1;
        // An event without heats: the user says how many; all of them are made.
        bool bereich = true;
        if (laeufe == 0) {
            laeufe = laeufeOhneLauf ? std::max(0, laeufeOhneLauf(wk.WkNrAlpha.text())) : 0;
            bereich = false;
        }
        for (int r = 1; r <= laeufe; ++r) {
            if (bereich && ((w == o.vonWk && r < o.vonLauf) || (w == o.bisWk && r > o.bisLauf))) continue;
            const QString lauf = buchstaben && laeufe - r < 26 ? QString(QChar(char16_t('A' + laeufe - r)))
                                                               : QString::number(r);
            z.alle.push_back(gekuerzt({wkText, lauf, titel}));
        }
    }
    const Zielrichterposten fueller{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    while (z.alle.size() % 4) z.alle.push_back(fueller);
    const size_t q = z.alle.size() / 4;
    for (size_t i = 0; i < z.alle.size(); ++i) {
        if (o.stapeln) {
            auto& liste = z.position[i / q];
            if (o.umgekehrt) liste.insert(liste.begin(), z.alle[i]);
            else liste.push_back(z.alle[i]);
        } else {
            z.position[i % 4].push_back(z.alle[i]);
        }
    }
    return z;
}

Zettelergebnis DruckeZielrichterZettel(Druckauftraege& auftraege, const Zielrichterzettel& z,
                                       const ZielrichterOptionen& o, const QString& name,
                                       const QString& programmOrdner, const QString& drucker,
                                       const std::function<bool()>& kalibrieren) {
    Zettelergebnis ergebnis;
    const QString richter = name.left(30);
    const QString datei = kalibrierDatei(programmOrdner, Kalibrierart::Zielrichter);
    KalibrierEintrag k = findeKalibrierung(datei, drucker);
    while (!k.gefunden()) {
        if (!kalibrieren || !kalibrieren()) {
            ergebnis.AusgangSperre = true;
            return ergebnis;
        }
        k = findeKalibrierung(datei, drucker);
    }

    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzeKopien(QString());
    if (!auftraege.beginneAusdruck(QStringLiteral("Zielrichter-Formular"), 1, false)) return ergebnis;
    Druckkit& kit = auftraege.kit();
    Druckflaeche* fl = kit.PrintHandle();
    kit.ResetPrintFont();
    const int seiten = z.seiten();
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) {
        f->setzeBereich(0, std::max(1, seiten));
        f->setzePosition(0);
    }
    const int H = k.horizontal(), V = k.vertikal();
    const std::array<QPoint, 4> ursprung{QPoint(H + 200, V + 60), QPoint(H + 1437, V + 60), QPoint(H + 200, V + 1810),
                                         QPoint(H + 1437, V + 1810)};
    // The slips lie on their own paper: page units scaled straight, as in the
    // calibration's test print, so both agree.
    const double sx = fl->dpiX() / 300.0, sy = fl->dpiY() / 300.0;
    const auto text = [&](int x, int y, const QString& t, Textausrichtung a) {
        fl->text(int(std::lround(x * sx)), int(std::lround(y * sy)), t, a);
    };
    const auto schrift = [&](int hoehe, int gewicht, int winkel) {
        Druckschrift s = kit.PrintFont();
        s.hoehe = int(std::lround(hoehe * sy));
        s.gewicht = gewicht;
        s.winkel = winkel;
        fl->setzeSchrift(s);
    };
    const QString rolle = o.obmann ? QStringLiteral("ZRO") : QStringLiteral("ZR");
    for (int p = 0; p < seiten; ++p) {
        if (auftraege.abgebrochen()) return ergebnis;
        if (p > 0) fl->neueSeite();
        schrift(70, 400, 0);
        for (const QPoint& u : ursprung) {
            if (o.namen) text(u.x() + 550, u.y() + 100, richter, Textausrichtung::Mitte);
            text(u.x() + 550, u.y() + 200, rolle, Textausrichtung::Mitte);
        }
        for (int pos = 0; pos < 4; ++pos) {
            const Zielrichterposten& s = z.position[size_t(pos)][size_t(p)];
            const QPoint& u = ursprung[size_t(pos)];
            schrift(70, 700, 0);
            text(u.x() + 330, u.y() + 300, s.wk, Textausrichtung::Mitte);
            text(u.x() + 750, u.y() + 300, s.lauf, Textausrichtung::Mitte);
            if (o.wkTitel) {
                schrift(45, 400, 900);
                text(u.x() - 70, u.y() + 760, s.titel, Textausrichtung::Mitte);
            }
        }
        if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(p);
    }
    kit.ResetPrintFont();
    ergebnis.gedruckt = auftraege.beendeAusdruck();
    return ergebnis;
}

} // namespace wellar
