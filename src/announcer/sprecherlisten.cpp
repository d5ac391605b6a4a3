#include "sprecherlisten.h"

#include "rankings/medaillenspiegel.h"
#include "rankings/ranglistenberechnung.h"
#include "rankings/ranglistenprofil.h"

#include "hinweis.h"
#include "namenswahl.h"
#include "texte.h"
#include "wktitel.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace wellar {

QString Wertungsbezeichnung(const Wertungskonservensatz& k, int sprache, bool englisch) {
    // The medal table's label; here both languages keep 70 characters.
    return wellar::Wertungsbezeichnung(k, true, sprache == 1 && englisch);
}

int gewaehlteZeilen(const AuswahlListe& l) {
    return int(std::count_if(l.begin(), l.end(), [](const AuswahlZeile& z) { return z.gewaehlt; }));
}

QString auswahlAnzeige(const AuswahlListe& l) {
    return QStringLiteral("( ") + QString::number(gewaehlteZeilen(l)) + QStringLiteral(" ausgewählt )");
}

namespace {

void alle(AuswahlListe& l, bool an) {
    for (AuswahlZeile& z : l) z.gewaehlt = an;
}

// The sorted lists order like the list boxes: case-insensitive.
bool vor(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

void sortiereEin(AuswahlListe& l, const QString& text) {
    auto it = std::upper_bound(l.begin(), l.end(), text, [](const QString& t, const AuswahlZeile& z) { return vor(t, z.text); });
    l.insert(it, AuswahlZeile{text, false});
}

bool enthaelt(const AuswahlListe& l, const QString& text) {
    return std::any_of(l.begin(), l.end(), [&](const AuswahlZeile& z) { return z.text == text; });
}

int jahrAus(const QString& t, int ersatz) {
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : ersatz;
}

} // namespace

SprecherMedaillenListen::SprecherMedaillenListen(const Meet& meet) : meet_(meet) {
    englisch_ = meet.titelDatei().exists() && meet.titelSatz().AusdruckInEnglisch;
    wks_ = meet.wkTitelDatei().readAll();
    const auto wd = meet.wertungDatei();
    if (wd.exists()) konserven_ = Satzliste<Wertungskonservensatz>(wd);
    const auto nd = meet.namenDatei();
    if (nd.exists()) namen_ = Satzliste<Namensatz>(nd);
}

const std::vector<Meldesatz>& SprecherMedaillenListen::meldungen(int wk) {
    auto it = meldungen_.find(wk);
    if (it != meldungen_.end()) return it->second;
    const auto f = meet_.eventFile<Meldesatz>(wkdateien::Meldung, wk);
    return meldungen_[wk] = f.exists() ? f.readAll() : std::vector<Meldesatz>{};
}

void SprecherMedaillenListen::RadioMedaillenClick(const QStringList& wkZeilen) {
    WKListe.clear();
    for (const QString& z : wkZeilen) WKListe.push_back({z, true});
    SetzeWertungsliste();
}

void SprecherMedaillenListen::SetzeWertungsliste() {
    Wertungsliste.clear();
    WertungslisteSprache.clear();
    Jahrgaenge.clear();
    for (size_t i = 0; i < WKListe.size(); ++i) {
        AuswahlZeile& z = WKListe[i];
        if (!z.gewaehlt || i + 1 >= wks_.size()) continue;
        const WkTitelSatz& wk = wks_[i + 1];
        const char g = char(wk.Geschlecht);
        const bool staffel = wk.Staffelteilnehmer >= 1;
        if ((g == 'M' && !CheckMaennlich) || (g == 'W' && !CheckWeiblich) || (g == 'X' && !CheckMixed) ||
            (!staffel && !CheckEinzel) || (staffel && !CheckStaffel))
            z.gewaehlt = false;
    }
    std::vector<QString> sprache;
    for (size_t i = 0; i < WKListe.size(); ++i) {
        if (!WKListe[i].gewaehlt || i + 1 >= wks_.size()) continue;
        const WkTitelSatz& wk = wks_[i + 1];
        for (int s = 1; s <= kMaxWertungen; ++s) {
            const int kn = wk.wertung(s).KonservenNr;
            if (!konserven_.hat(kn)) continue;
            const Wertungskonservensatz& k = konserven_.saetze()[size_t(kn)];
            const QString de = Wertungsbezeichnung(k, 0, englisch_);
            if (enthaelt(Wertungsliste, de)) continue;
            sortiereEin(Wertungsliste, de);
            sprache.push_back(de + QChar(15) + Wertungsbezeichnung(k, 1, englisch_));
        }
    }
    std::stable_sort(sprache.begin(), sprache.end(), vor);
    for (const QString& s : sprache) WertungslisteSprache << s;
    SchalterAlleWertungenClick();
}

void SprecherMedaillenListen::SetzeJahrgaenge() {
    Jahrgaenge.clear();
    std::set<QString> gewaehlt;
    for (const AuswahlZeile& z : Wertungsliste)
        if (z.gewaehlt) gewaehlt.insert(z.text);
    for (size_t i = 0; i < WKListe.size(); ++i) {
        if (!WKListe[i].gewaehlt || i + 1 >= wks_.size()) continue;
        const int n = int(i + 1);
        const WkTitelSatz& wk = wks_[size_t(n)];
        for (int s = 1; s <= kMaxWertungen; ++s) {
            const int kn = wk.wertung(s).KonservenNr;
            if (!konserven_.hat(kn)) continue;
            const Wertungskonservensatz& k = konserven_.saetze()[size_t(kn)];
            if (!k.Einzelwertung || !gewaehlt.count(Wertungsbezeichnung(k, 0, englisch_))) continue;
            // 1900..2102; 2102 stands for swimmers without a valid year.
            std::array<bool, 203> jahr{};
            const int aeltester = jahrAus(k.alt.text(), 1900);
            int juengster = jahrAus(k.jung.text(), 2100);
            if (aeltester == 1900 && juengster == 2100) juengster = 2102;
            const std::vector<Meldesatz>& ms = meldungen(n);
            for (size_t r = 1; r < ms.size(); ++r) {
                const Meldesatz& m = ms[r];
                if (uint8_t(char(m.Status)) <= 31) continue;
                const int nr = m.Name;
                const QString jg = namen_.hat(nr) ? namen_.saetze()[size_t(nr)].Jahrgang.text() : QString();
                int j = jahrAus(jg, 2102);
                if (j < 1900) j = 2102;
                if (j >= aeltester && j <= juengster && j <= 2102) jahr[size_t(j - 1900)] = true;
            }
            for (int j = 0; j < 203; ++j) {
                if (!jahr[size_t(j)]) continue;
                const QString t = QLatin1Char(' ') + QString::number(1900 + j);
                if (!enthaelt(Jahrgaenge, t)) sortiereEin(Jahrgaenge, t);
            }
        }
    }
    SchalterAlleJahrgaengeClick();
}

void SprecherMedaillenListen::SchalterAlleWKClick() {
    alle(WKListe, true);
    SetzeWertungsliste();
}

void SprecherMedaillenListen::SchalterKeineWKClick() {
    alle(WKListe, false);
    SetzeWertungsliste();
}

void SprecherMedaillenListen::SchalterAlleWertungenClick() {
    alle(Wertungsliste, true);
    SetzeJahrgaenge();
}

void SprecherMedaillenListen::SchalterKeineWertungenClick() {
    alle(Wertungsliste, false);
    SetzeJahrgaenge();
}

void SprecherMedaillenListen::SchalterAlleJahrgaengeClick() { alle(Jahrgaenge, true); }
void SprecherMedaillenListen::SchalterKeineJahrgaengeClick() { alle(Jahrgaenge, false); }

namespace {

// Selects the line equal to each stored text; a text without line is reported.
template <typename Feld, size_t N>
void waehleAus(AuswahlListe& l, const std::array<Feld, N>& texte, const QString& was) {
    alle(l, false);
    for (const Feld& f : texte) {
        const QString t = f.text();
        if (t.trimmed().isEmpty()) continue;
        auto it = std::find_if(l.begin(), l.end(), [&](const AuswahlZeile& z) { return z.text == t; });
        if (it != l.end()) it->gewaehlt = true;
        else zeigeFehler(was + QStringLiteral("\n\n") + t.trimmed() + QStringLiteral("\n\nkann nicht ausgewählt werden !"));
    }
}

} // namespace

SpiegelProfilWerte SpiegelProfilAnwenden(SprecherMedaillenListen& l, const SpiegelProfilSatz& p,
                                         const QStringList& versionen, int gruppeVersion) {
    SpiegelProfilWerte w;
    l.CheckMaennlich = p.Maennlich;
    l.CheckWeiblich = p.Weiblich;
    l.CheckMixed = p.Mixed;
    l.CheckEinzel = p.Einzel;
    l.CheckStaffel = p.Staffel;
    w.CheckSGSchluessel2 = p.SGSchluessel;
    w.CheckKeineHandicaps = p.KeineHandicaps;
    w.CheckNurHandicaps = p.NurHandicaps;
    if (p.BisPlatz > 0) {
        w.CheckBisPlatz = true;
        w.SpinBisPlatz = p.BisPlatz;
    }
    const QString version = p.Version.text();
    w.GruppeVersion = int(versionen.indexOf(version));
    if (w.GruppeVersion < 0) {
        zeigeFehler(QStringLiteral("Die Version\n\n") + version.trimmed() + QStringLiteral("\n\nkann nicht ausgewählt werden !"));
        w.GruppeVersion = gruppeVersion;
    }
    waehleAus(l.WKListe, p.WkTexte, QStringLiteral("Der Wettkampf"));
    l.SetzeWertungsliste();
    QCoreApplication::processEvents();
    waehleAus(l.Wertungsliste, p.WertungsTexte, QStringLiteral("Die Wertung"));
    l.SetzeJahrgaenge();
    QCoreApplication::processEvents();
    waehleAus(l.Jahrgaenge, p.JahrgangsTexte, QStringLiteral("Der Jahrgang"));
    QCoreApplication::processEvents();
    return w;
}

std::optional<SpiegelProfilSatz> liesSpiegelProfil(const Meet& meet, int index, const QString& name) {
    const auto f = meet.file<SpiegelProfilSatz>(kSpiegelProfileDat);
    if (index < 0 || !f.exists()) return std::nullopt;
    const std::optional<SpiegelProfilSatz> p =
        waehleUnterNamen(f.readAll(), index, name, [](const SpiegelProfilSatz& r) { return r.Profilname.text(); });
    if (!p) zeigeFehler(textProfilNichtGeladen(name));
    return p;
}

void RanglistenProfilUebernehmen(const RanglistenProfilSatz& p, SprecherRanglistenWahl& w) {
    w.vonWK = p.VonWk;
    w.bisWK = p.BisWk;
    for (int i = 1; i <= 200; ++i) w.WkWahl[size_t(i)] = p.WkWahl[size_t(i - 1)];
    w.CheckVorlauf = p.VorlaufBeachten;
    w.vonPlatz = p.VonPlatz;
    w.bisPlatz = p.BisPlatz;
    w.CheckNachEintraegenSteigend = p.NachEintraegenSteigend;
    w.CheckNachEintraegenSinkend = p.NachEintraegenSinkend;
    w.CheckNurStatusA = p.NurAngetretene;
    const int addition = p.Addition;
    w.CheckUmgekehrteReihenfolge = (addition & 128) != 0;
    w.ComboAddition = addition & 127;
    w.ComboGeschlecht = p.Geschlecht;
    w.ComboStaffel = p.Starts;
    w.CheckBeste = p.Beste > 0;
    if (p.Beste > 0) w.Beste = p.Beste;
    w.Minimum = p.Minimum;
    w.CheckEintraege = p.AnzahlDerEintraege;
    w.CheckAlleEintraege = p.AlleEintraege;
    w.CheckSGSchluessel = p.SGSchluessel;
    for (size_t i = 0; i < 5; ++i) w.ComboSchluessel[i] = p.Schluessel[i];
    w.EditUeberschrift = p.Ueberschrift.text();
    for (int k = 1; k <= 20; ++k) w.WertungArray[size_t(k)] = p.WertungArray[size_t(k - 1)];
    for (int i = 1; i <= 200; ++i)
        for (int j = 1; j <= kMaxWertungen; ++j)
            w.WertungBeruecksichtigen[size_t(i)][size_t(j)] = p.WertungBeruecksichtigen[size_t(99 * (i - 1) + (j - 1))];
    w.CheckHandicapsRL = p.HandicapKlasse > 0;
    w.SpinHandicapsRL = p.HandicapKlasse > 0 ? int(p.HandicapKlasse) : 1;
}

std::array<int16_t, 100> ladeWertungArray(const Meet& meet) {
    std::array<int16_t, 100> a;
    a.fill(int16_t(-1));
    const auto liste = leseRangWert(meet);
    for (size_t k = 0; k < liste.size() && k + 1 < a.size(); ++k) a[k + 1] = liste[k];
    return a;
}

} // namespace wellar
