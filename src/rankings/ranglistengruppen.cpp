#include "ranglistengruppen.h"

#include "begriffe.h"
#include "ergebnisgruppe.h"
#include "jahrgangsueberschrift.h"
#include "personen.h"
#include "satzzugriff.h"
#include "texte.h"

#include <cmath>

namespace wellar {

bool CheckWkChecked(const std::array<bool, kRangMaxWk + 1>& WkWahl, int vonPos, int bisPos) {
    for (int i = std::max(1, vonPos); i <= std::min(bisPos, kRangMaxWk); ++i)
        if (!WkWahl[size_t(i)]) return true;
    return false;
}

QString ErstelleKomplettname_RL(const Listensatz& s) {
    QString t = TrimBlanks(s.Namenzusatz.text() + QStringLiteral(" ") + s.Familienname.text() + QStringLiteral(", ") +
                           s.Vorname.text())
                    .left(50);
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
    return t;
}

Auswahlhinweise auswahlhinweise(const Meet& meet, const RanglistenOptionen& o, const RanglistenAusgabe& a) {
    auto t = [&](const char* s) { return TranslateTerm(meet, QString::fromUtf8(s)); };
    Auswahlhinweise h;
    if (a.prAbPos > 1 || a.prBisPos != 32767)
        h.platz = QStringLiteral("( ") + t("Platz") + QStringLiteral(" %1 - %2 )").arg(a.prAbPos).arg(a.prBisPos);
    if (a.DatenAusDatensatzDatei) return h;
    const auto wks = meet.wkTitelDatei().readAll();
    auto nummer = [&](int wk) {
        return satzAus(wks, wk, meet.wkTitelDatei().path()).WkNrAlpha.trimmed();
    };
    h.wettkampf = QStringLiteral("( ") + (a.einzelneWk ? t("einzelne WK aus") + QStringLiteral(" ") : QString()) + t("Wettkampf") +
                  QStringLiteral(" ") + nummer(o.prVonWk) + QStringLiteral(" - ") + nummer(o.prBisWK) + QStringLiteral(" )");
    if (o.CheckBeste)
        h.beste = QStringLiteral("( ") + t("begrenzt auf die besten") + QStringLiteral(" %1 ").arg(o.Beste) + t("Einträge") +
                  QStringLiteral(" )");
    if (o.Minimum > 1)
        h.minimum = QStringLiteral("( ") + t("nur mit mind.") + QStringLiteral(" %1 ").arg(o.Minimum) + t("Einträgen") +
                    QStringLiteral(" )");
    if (o.Vorlauf) h.vorlauf = QStringLiteral("( ") + t("mit Vorlauf-Beachtung") + QStringLiteral(" )");
    const bool beide = o.Einzelstarts && o.Staffelstarts;
    const char* art = nullptr;
    switch (o.Geschlechtwahl) {
    case 'A': art = beide ? nullptr : (o.Einzelstarts ? "nur Einzelstarts" : "nur Staffeln"); break;
    case 'M': art = beide ? "nur männl. Wettkämpfe" : (o.Einzelstarts ? "nur männl. Einzelstarts" : "nur männl. Staffeln"); break;
    case 'W': art = beide ? "nur weibl. Wettkämpfe" : (o.Einzelstarts ? "nur weibl. Einzelstarts" : "nur weibl. Staffeln"); break;
    case 'X': art = beide ? "nur mixed Wettkämpfe" : (o.Einzelstarts ? "nur mixed Einzelstarts" : "nur mixed Staffeln"); break;
    default: break;
    }
    if (art && (o.Einzelstarts || o.Staffelstarts)) h.art = QStringLiteral("( ") + t(art) + QStringLiteral(" )");
    return h;
}

RanglistenGruppen::RanglistenGruppen(Meet& meet, const RanglistenOptionen& o, const RanglistenAusgabe& a, const Rangliste& r)
    : meet_(meet), o_(o), a_(a), r_(r) {
    englisch_ = meet.titelSatz().AusdruckInEnglisch;
    const auto wd = meet.wertungDatei();
    if (wd.exists()) konserven_ = wd.readAll();
    if (o.CheckHandicaps) klassen_ = LiesHandicapKlassen(meet);
}

QString RanglistenGruppen::ceremonyKey1() const {
    return (QStringLiteral("R#") + TrimBlanks(a_.ueberschrift)).left(50);
}

bool RanglistenGruppen::imJahrgang(const Listensatz& s) const {
    Ergebnisgruppe g;
    g.jgAlt = aktJgAlt_;
    g.jgJung = aktJgJung_;
    return g.nimmtJahrgang(s.Jahrgang.trimmed());
}

bool RanglistenGruppen::SchreibeWertungsUeberschrift() {
    int p = 1, q = 0, letzter = 0;
    double t = 0;
    for (size_t i = 1; i < r_.saetze.size(); ++i) {
        const Listensatz& s = r_.saetze[i];
        if (!imJahrgang(s)) continue;
        if (double(s.Real) != t) q = p;
        letzter = q;
        t = s.Real;
        ++p;
    }
    if (letzter < a_.prAbPos) return false;
    auto term = [&](const char* x) { return TranslateTerm(QString::fromUtf8(x), englisch_); };
    const QString sp = QStringLiteral(" ");
    if (k_.Einzelwertung) {
        ueberschrift_ = einzeljahrgangUeberschrift(aktJgAlt_, [&](const QString& x) { return TranslateTerm(x, englisch_); });
    } else if (k_.Serientitel) {
        const bool oa = aktJgAlt_ == QStringLiteral("1890"), oj = aktJgJung_ == QStringLiteral("2110");
        if (oa && oj) ueberschrift_ = term("alle Jahrgänge");
        else if (oa) ueberschrift_ = term("Jahrgänge") + sp + aktJgJung_ + sp + term("u.ä.");
        else if (oj) ueberschrift_ = term("Jahrgänge") + sp + aktJgAlt_ + sp + term("u.j.");
        else ueberschrift_ = term("Jahrgänge") + sp + aktJgAlt_ + QStringLiteral("-") + aktJgJung_;
    } else {
        ueberschrift_ = k_.Gruppentitel.text();
    }
    ueberschrift_ = ueberschrift_.left(100);
    return true;
}

void RanglistenGruppen::Bestimme_RL_Handicap(int klasse) {
    rlHandicap_.clear();
    if (!o_.CheckHandicaps || klasse < 0 || klasse >= int(klassen_.size())) return;
    const QString n = TrimBlanks(klassen_[klasse]).left(30);
    rlHandicap_ = n == QStringLiteral("ohne") ? QString() : n;
}

bool RanglistenGruppen::PruefeBenutzteHandicaps(int klasse) const {
    if (klasse < 0 || klasse >= kRangHandicapKlassen || !r_.BenutzteHandicaps[size_t(klasse)]) return false;
    for (size_t i = 1; i < r_.saetze.size(); ++i)
        if (r_.saetze[i].Handicap == klasse && imJahrgang(r_.saetze[i])) return true;
    return false;
}

void RanglistenGruppen::beginneVorlage(const Wertungskonservensatz& k) {
    k_ = k;
    auto grenze = [](const QString& s) {
        if (s == QStringLiteral("u.ä.")) return QStringLiteral("1890");
        if (s == QStringLiteral("u.j.")) return QStringLiteral("2110");
        return s;
    };
    grenzeAlt_ = grenze(k_.alt.text());
    grenzeJung_ = grenze(k_.jung.text());
    aktJgJung_ = grenzeJung_;
    aktJgAlt_ = k_.Einzelwertung ? grenzeJung_ : grenzeAlt_;
    runden_ = 0;
}

bool RanglistenGruppen::naechsterJahrgang() {
    // A year that is no number ends the template after one group.
    bool okA = false, okJ = false;
    const int alt = aktJgAlt_.toInt(&okA), jung = aktJgJung_.toInt(&okJ);
    // A bound that is no year would never end the walk.
    if (!okA || !okJ || ++runden_ > 1000) return false;
    aktJgJung_ = QString::number(jung - 1);
    aktJgAlt_ = QString::number(alt - 1);
    return !(aktJgAlt_ < grenzeAlt_);
}

bool RanglistenGruppen::lauf(const RanglistenDarstellung& d) {
    const QString key1 = ceremonyKey1();
    const Zeitform form = zeitform(meet_.titelSatz().Freiwasser);
    auto term = [&](const char* x) { return TranslateTerm(QString::fromUtf8(x), englisch_); };
    for (int slot = 1; slot <= kRangSlots; ++slot) {
        if (d.vorSlot && !d.vorSlot(slot)) return false;
        const int kn = o_.WertungArray[size_t(slot - 1)];
        if (kn < 0) {
            if (d.nachSlot) d.nachSlot(slot);
            continue;
        }
        // A template beyond Wertung.Dat is the file's error, never a group without headings.
        beginneVorlage(satzAus(konserven_, kn, meet_.wertungDatei().path()));
        do {
            if (SchreibeWertungsUeberschrift()) {
                if (!o_.CheckHandicaps && !a_.UrkundenExport && d.ueberschrift) d.ueberschrift(ueberschrift_);
                const int klassen = o_.CheckHandicaps ? kRangHandicapKlassen : 1;
                for (int s = 0; s < klassen; ++s) {
                    rlHandicap_.clear();
                    if (o_.CheckHandicaps) {
                        if (!PruefeBenutzteHandicaps(s)) continue;
                        Bestimme_RL_Handicap(s);
                        const QString text = ueberschrift_ > QStringLiteral(" ") ? ueberschrift_ + QStringLiteral("  ") + rlHandicap_
                                                                                 : rlHandicap_;
                        if (d.klassenUeberschrift) d.klassenUeberschrift(text);
                    }
                    const QString key3 = TrimBlanks(ueberschrift_ + QStringLiteral("  ") + rlHandicap_).left(50);
                    RemoveCeremonyEntries(meet_, 'R', 0, key1, QString(), key3);

                    int p = 1, q = 1;
                    double t = 0;
                    for (size_t i = 1; i < r_.saetze.size(); ++i) {
                        if (d.vorDatensatz && !d.vorDatensatz(int(i))) return false;
                        const Listensatz& z = r_.saetze[i];
                        if (o_.CheckHandicaps && z.Handicap != s) continue;
                        if (!imJahrgang(z)) continue;
                        bool neu = false;
                        if (double(z.Real) != t) {
                            q = p;
                            neu = true;
                        }
                        if (a_.prAbPos <= q && q <= a_.prBisPos) {
                            if (d.zeile) d.zeile(int(i), z, neu ? q : 0, p);
                            SiegerehrungEintrag e;
                            e.Schluessel1 = key1;
                            e.Schluessel3 = key3;
                            e.Platz = p;
                            e.Name = ErstelleKomplettname_RL(z);
                            e.Verein = z.Verein.text().left(50);
                            if (o_.PunkteAddition) {
                                e.Leistung = QString::number(double(std::llround(double(z.Real))), 'f', 0) + QStringLiteral(" ") +
                                             term("Punkte");
                            } else {
                                e.Leistung = TrimBlanks(SecondsToTimeText(z.Real, form)) + QStringLiteral(" ") +
                                             (form == Zeitform::Stunden ? term("Stunden") : term("Minuten"));
                            }
                            e.Leistung = e.Leistung.left(20);
                            if (a_.siegerehrung && a_.storeCeremonyPlaces) a_.storeCeremonyPlaces(e);
                        }
                        t = z.Real;
                        ++p;
                    }
                    if (d.gruppenEnde) d.gruppenEnde();
                }
            }
        } while (naechsterJahrgang());
        if (d.nachSlot) d.nachSlot(slot);
    }
    return true;
}

} // namespace wellar
