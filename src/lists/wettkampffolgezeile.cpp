#include "wettkampffolgezeile.h"

#include "print/sondertexte.h"
#include "print/wettkampffolge.h"

#include "begriffe.h"
#include "laufzahl.h"
#include "paths.h"
#include "recordfile.h"
#include "standard.h"
#include "texte.h"

namespace wellar {

WettkampfNamensteile TeileWettkampfName(const QString& name) {
    const int p = name.indexOf(QStringLiteral(" m "));
    if (p < 0) return {QString(), name};
    return {name.left(p), name.mid(p)};
}

namespace {

QString jahreText(const QString& alt, const QString& jung, const QString& trenner, bool englisch) {
    const bool altOffen = alt == QStringLiteral("u.ä.");
    const bool jungOffen = jung == QStringLiteral("u.j.");
    if (altOffen && jungOffen) return TranslateTerm(QStringLiteral("alle Jahrgänge"), englisch);
    if (altOffen) return jung + QLatin1Char(' ') + TranslateTerm(QStringLiteral("u.ä."), englisch);
    if (jungOffen) return alt + QLatin1Char(' ') + TranslateTerm(QStringLiteral("u.j."), englisch);
    return alt + trenner + jung;
}

} // namespace

QString BuildEventYearsText(const WkTitelSatz& wk, const QString& trenner, bool englisch) {
    return jahreText(wk.AeltesterJg.text(), wk.JuengsterJg.text(), trenner, englisch);
}

QString WkZeitGelesen(const QString& zeit) {
    QString s = zeit;
    if (s.size() >= 4 && s[3] == QLatin1Char(' ')) s[3] = QLatin1Char('0');
    return s;
}

WettkampfZeiten BuildEventTimeRange(const Meet& meet, int wk, const ME_Start_Satz& s) {
    if (OhneZeitplan(s.Startzeit.text(), s.Endzeit.text())) return {QString(), QString(), false};
    int pause = 0;
    if (const auto text = LiesSondertext(meet, 'S', 'V', wk); text && !text->empty() && text->front().zahl)
        pause = text->front().wert;
    const Uhrzeit u = geschaetzteStartzeit(WkZeitGelesen(s.Startzeit.text()), pause);
    return {u.text(), WkZeitGelesen(s.Endzeit.text()).left(5)};
}

std::vector<QString> WkFolgeSondertext(const Meet& meet, char art, int nummer) {
    const QString name = (art == 'A' ? QStringLiteral("SDWKABSCHN.") : art == 'V' ? QStringLiteral("SDWKVOR.")
                                                                                  : QStringLiteral("SDWKNACH.")) +
                         dreistellig(nummer);
    std::vector<QString> zeilen;
    const RecordFile<PStr<255>> datei = meet.file<PStr<255>>(name);
    if (!datei.exists()) return zeilen;
    for (const PStr<255>& satz : datei.readAll()) {
        QString t = satz.text();
        if (t.startsWith(QChar(11))) continue;
        while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r'))) t.chop(1);
        zeilen.push_back(t.isEmpty() ? QStringLiteral(" ") : t);
    }
    return zeilen;
}

// ---------------------------------------------------------------- one line

QString WettkampffolgeZeile::jahre(const QString& trenner) const {
    return jahreText(jahreRoh[0], jahreRoh[1], trenner, englisch);
}

QString WettkampffolgeZeile::laufZahl() const {
    if (laeufe > 0) return QString::number(laeufe) + QLatin1Char(' ');
    return maxText;
}

bool WettkampffolgeZeile::einLauf() const {
    if (laeufe > 0) return laeufe == 1;
    return maxText.contains(QStringLiteral(" 1 "));
}

QString WettkampffolgeZeile::laufWort() const {
    if (!zeigtLaeufe()) return QString();
    return TranslateTerm(einLauf() ? QStringLiteral("Lauf ") : QStringLiteral("Läufe"), englisch);
}

// ---------------------------------------------------------------- reader

WettkampffolgeLeser::WettkampffolgeLeser(Meet& meet, bool mitZeiten) : meet_(&meet), mitZeiten_(mitZeiten) {
    titel_ = meet.titelSatz();
    meet.puffer().titel = titel_;
    const auto wkDatei = meet.wkTitelDatei();
    if (wkDatei.exists()) wks_ = wkDatei.readAll();
    if (wks_.empty()) wks_.resize(1);
    runden_ = Runden(wks_);
    if (mitZeiten_) {
        const auto plan = meet.meStartDatei();
        if (plan.exists()) starts_ = plan.readAll();
    }
}

QString WettkampffolgeLeser::t(const QString& deutsch) const { return TranslateTerm(deutsch, englisch()); }

const WkTitelSatz& WettkampffolgeLeser::wk(int i) const {
    if (i < 1 || size_t(i) >= wks_.size()) return leer_;
    return wks_[size_t(i)];
}

QString WettkampffolgeLeser::GetEventNumberText(int i) const {
    if (i < 0 || size_t(i) >= wks_.size()) return QStringLiteral("????");
    return wks_[size_t(i)].WkNrAlpha.text();
}

int WettkampffolgeLeser::startAbschnitt(int von, int bis) const {
    const int a = int(wk(von).Abschnitt);
    return int(wk(bis).Abschnitt) != a ? a - 1 : a;
}

QString WettkampffolgeLeser::datumText(int i) const {
    const QString d = wk(i).Datum.text();
    return meet_->ctx().standard.StdDatumEuropa ? DateToIsoText(d) : d;
}

WettkampffolgeZeile WettkampffolgeLeser::zeile(int i) {
    Meet& m = *meet_;
    m.AssignEventFiles(i);
    const WkTitelSatz& w = wk(i);
    m.puffer().wk = w;

    WettkampffolgeZeile z;
    z.wk = i;
    z.englisch = englisch();
    z.freiwasser = freiwasser();
    z.nummer = w.WkNrAlpha.text();
    const QString name = w.Name.text();
    const WettkampfNamensteile teile = TeileWettkampfName(name);
    z.strecke = teile.strecke;
    const Titelangaben angaben = titelangaben(titel_);
    z.titel = BuildEventTitle(teile.titel, w.Bestenliste, w.Ausuebung, w.WkNr, true, angaben, runden_);
    z.titelGanz = TrimBlanks(BuildEventTitle(name, w.Bestenliste, w.Ausuebung, w.WkNr, true, angaben, runden_));
    switch (char(w.Geschlecht)) {
    case 'M': z.geschlecht = t(QStringLiteral("männlich")); break;
    case 'W': z.geschlecht = t(QStringLiteral("weiblich")); break;
    case 'X': z.geschlecht = t(QStringLiteral("mixed")); break;
    default: break;
    }
    z.jahreRoh[0] = w.AeltesterJg.text();
    z.jahreRoh[1] = w.JuengsterJg.text();

    // An event without lanes has no heats (rather than a division by zero).
    const int bahnen = int(w.Bahnen) * (w.Doppelbelegung ? 2 : 1);
    z.laeufe = GetSeededHeatCount(m, bahnen);
    if (z.laeufe == 0 && !z.freiwasser) z.maxText = GetMaxHeatsText(m, bahnen);

    if (mitZeiten_) {
        if (size_t(i) >= starts_.size())
            throw MeetIoError(m.meStartDatei().diskPath(),
                              QStringLiteral("kein Eintrag für Wettkampf %1").arg(i));
        z.zeiten = BuildEventTimeRange(m, i, starts_[size_t(i)]);
    }
    return z;
}

// ---------------------------------------------------------------- printing

void DruckeWettkampffolgeZeile(Druckkit& kit, int y, const WettkampffolgeZeile& z, bool mitZeiten) {
    const auto T = [&z](const char* deutsch) { return TranslateTerm(QString::fromUtf8(deutsch), z.englisch); };
    kit.SetTextAlign(Textausrichtung::Links);
    kit.PrintText(200, y, T("WK"));
    kit.PrintTextFitted(600, y, 1150, z.titel);
    if (!z.geschlecht.isEmpty()) kit.PrintText(1160, y, z.geschlecht);
    kit.PrintText(1400, y, z.jahre(QStringLiteral("-")));
    kit.SetTextAlign(Textausrichtung::Rechts);
    kit.PrintText(z.englisch ? 400 : 360, y, z.nummer);
    kit.PrintText(600, y, z.strecke);
    if (z.zeigtLaeufe()) {
        kit.PrintText(1750, y, z.laufZahl());
        kit.SetTextAlign(Textausrichtung::Links);
        kit.PrintText(1750, y, z.laufWort());
        kit.SetTextAlign(Textausrichtung::Rechts);
    }
    if (mitZeiten && z.zeiten.geplant)
        kit.PrintText(2210, y, z.zeiten.start + QLatin1Char('-') + z.zeiten.ende + QLatin1Char(' ') + T("Uhr"));
    kit.SetTextAlign(Textausrichtung::Links);
}

} // namespace wellar
