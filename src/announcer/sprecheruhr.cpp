#include "sprecheruhr.h"
#include "satzvergabe.h"

#include "print/meldeergebnis.h"
#include "print/startuhr.h"

#include "wktitel.h"

namespace wellar {

ME_Start_Satz liesMEStart(const Meet& meet, int wk) {
    const auto datei = meet.meStartDatei();
    if (wk < 0 || !datei.exists() || wk >= datei.count()) return ME_Start_Satz{};
    return datei.read(wk);
}

QString anfangAusStartzeit(const QString& startzeit) {
    const QString t = startzeit.leftJustified(5, QLatin1Char(' '));
    return t.mid(0, 2) + t.mid(3, 2);
}

std::optional<AbschnittBeginn> SetzeAbschnittBeginnZeit(const Meet& meet, int wk) {
    if (!StartsNewSection(meet, wk)) return std::nullopt;
    const int abschnitt = GetEventSection(meet, wk);
    const auto datei = meet.abschnittDatei();
    Abschnittsatz s{};
    if (datei.exists() && abschnitt < datei.count()) s = datei.read(abschnitt);
    const QString beginn = s.Beginn.text();
    if (beginn.isEmpty() || beginn == QStringLiteral("00:00")) return std::nullopt;
    QString anfang = beginn;
    anfang.remove(QLatin1Char(':'));
    return AbschnittBeginn{anfang.leftJustified(4, QLatin1Char(' ')).left(4), bool(s.NachEnde)};
}

UhrFelder uhrWieZuletztFelder(const Meet& meet, int wk, bool wieZuletzt) {
    const VeranstaltungOptSatz opt = meet.optionenSatz();
    UhrFelder f;
    f.EditWK = opt.UhrzeitInterWK;
    if (wieZuletzt) {
        const ME_Start_Satz s = liesMEStart(meet, wk);
        f.EditAnfang = anfangAusStartzeit(s.Startzeit.text());
        f.EditLauf = s.PauseLauf;
    } else {
        f.EditLauf = opt.UhrzeitInterLauf;
        if (const auto b = SetzeAbschnittBeginnZeit(meet, wk)) f.EditAnfang = b->anfang;
    }
    return f;
}

void UhrzeitUebernehmen(const Meet& meet, int vonWk, const UhrEingabe& e, AnnouncerOptions& o) {
    o.UhrzeitAusgabe = e.CheckUhrzeit;
    o.UhrzeitWieZuletzt = e.CheckUhrzeitWieZuletzt;
    if (e.CheckUhrzeitWieZuletzt) {
        o.MEStart = liesMEStart(meet, vonWk);
        const Startuhr u = Startuhr::ausText(o.MEStart.Startzeit.text());
        o.UhrzeitStd = u.stunden;
        o.UhrzeitMin = u.minuten;
        o.UhrzeitSek = u.sekunden;
        o.InterLauf = o.MEStart.PauseLauf;
    } else {
        const Startuhr u = Startuhr::ausAnfang(e.felder.EditAnfang);
        o.UhrzeitStd = u.stunden;
        o.UhrzeitMin = u.minuten;
        o.UhrzeitSek = 0;
        o.InterLauf = e.felder.EditLauf;
    }
    o.InterWK = e.felder.EditWK;
    o.WkEinzeln = e.ZeitEinzeln;
    if (!e.CheckUhrzeit || e.CheckUhrzeitWieZuletzt) return;

    const auto optDatei = meet.optDatei();
    aendereSatz(optDatei, 0, [&](Satzaenderung<VeranstaltungOptSatz>& opt) {
        opt.feld(&VeranstaltungOptSatz::UhrzeitInterLauf) = int16_t(e.felder.EditLauf);
        if (!e.ZeitEinzeln) opt.feld(&VeranstaltungOptSatz::UhrzeitInterWK) = int16_t(e.felder.EditWK);
    });

    Startuhr start;
    start.stunden = int(o.UhrzeitStd);
    start.minuten = int(o.UhrzeitMin);
    start.sekunden = o.UhrzeitSek;
    // The freshly opened screen holds no end time yet; the start-list pages write
    // the record again once they have computed it.
    o.MEStart = ME_Start_Satz{};
    o.MEStart.Startzeit.set(start.text());
    o.MEStart.PauseLauf = uint16_t(o.InterLauf);
    SchreibeZeitplansatz(meet, vonWk, o.MEStart);
}

} // namespace wellar
