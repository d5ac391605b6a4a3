#include "datumaendern.h"

#include "hinweis.h"
#include "meet.h"
#include "satzvergabe.h"
#include "startlimits.h"
#include "texte.h"

namespace wellar::meet {

namespace {

int jahrAus(const QString& datum) { return datum.mid(6, 4).toInt(); }

template <int N>
void verschiebe(PStr<N>& feld, int delta) {
    feld.set(SetzeNeuerJahrgang(feld.text(), delta));
}

AK_Dateisatz akVorlage() {
    AK_Dateisatz s{};
    s.SatzNr = int16_t(0);
    for (AK_Gruppe& g : s.Daten) {
        g.alt.set(QStringLiteral("    "));
        g.jung.set(QStringLiteral("    "));
        g.Einzelwertung = false;
        g.Serientitel = true;
        g.Gruppentitel.set(QString(16, u' '));
    }
    return s;
}

} // namespace

void DatumAenderung::lade(const std::vector<WkTitelSatz>& wkTitel) {
    zeilen_ = {};
    DeltaJahr = 0;
    if (wkTitel.size() < 2) return;
    for (size_t e = 1; e < wkTitel.size(); ++e) {
        const int s = wkTitel[e].Abschnitt;
        if (s < 1 || s > 99) continue;
        AbschnittsZeile& z = zeilen_[size_t(s)];
        z.abschnitt = s;
        if (z.vonWk == 0) z.vonWk = int(e);
        if (int(e) > z.bisWk) {
            z.bisWk = int(e);
            z.altesDatum = wkTitel[e].Datum.text();
        }
    }
}

std::vector<AbschnittsZeile> DatumAenderung::benutzteZeilen() const {
    std::vector<AbschnittsZeile> out;
    for (int s = 1; s <= 99; ++s)
        if (zeilen_[size_t(s)].abschnitt != 0) out.push_back(zeilen_[size_t(s)]);
    return out;
}

int DatumAenderung::vorgeschlagenesJahr(int abschnitt) const {
    const int alt = jahrAus(zeilen_[size_t(abschnitt)].altesDatum);
    return DeltaJahr != 0 ? alt + DeltaJahr : alt;
}

void DatumAenderung::zuweisen(int abschnitt, int tag, int monat, int jahr, bool gleicherTag) {
    AbschnittsZeile& z = zeilen_[size_t(abschnitt)];
    DeltaJahr = jahr - jahrAus(z.altesDatum);
    const QString neu = QStringLiteral("%1.%2.%3")
                            .arg(tag, 2, 10, QLatin1Char('0'))
                            .arg(monat, 2, 10, QLatin1Char('0'))
                            .arg(jahr, 4, 10, QLatin1Char('0'));
    z.neuesDatum = neu;
    if (!gleicherTag) return;
    for (AbschnittsZeile& o : zeilen_)
        if (o.abschnitt != 0 && o.altesDatum == z.altesDatum) o.neuesDatum = neu;
}

void DatumAenderung::rueckgaengig() {
    for (AbschnittsZeile& z : zeilen_) z.neuesDatum = kLeeresDatum;
    DeltaJahr = 0;
}

bool DatumAenderung::vollstaendig() const {
    for (const AbschnittsZeile& z : zeilen_)
        if (z.abschnitt != 0 && z.neuesDatum == kLeeresDatum) return false;
    return true;
}

QString SetzeNeuerJahrgang(const QString& jahr, int delta) {
    if (jahr == QStringLiteral("u.ä.") || jahr == QStringLiteral("u.j.") || jahr == QStringLiteral("....") ||
        jahr.isEmpty() || jahr == QStringLiteral("    "))
        return jahr;
    bool ok = false;
    const int j = jahr.trimmed().toInt(&ok);
    return ok ? QString::number(j + delta) : jahr;
}

void schreibeDatumAenderung(const Meet& meet, const DatumAenderung& d, bool jahrgaenge,
                            const std::function<bool()>& istDmsJ) {
    const int delta = d.DeltaJahr;
    // Every file is changed record by record in place under its lock: the records other
    // stations write meanwhile stay.
    // 1. The sections' dates; sections without events get the blank date.
    const auto abschnitte = meet.abschnittDatei();
    if (abschnitte.exists())
        aendereSaetze(abschnitte, [&](Satzaenderung<Abschnittsatz>& a, qint64 s) {
            if (s >= 1 && s <= 99) a.feld(&Abschnittsatz::Datum).set(d.zeile(int(s)).neuesDatum);
        });
    // 2. The events.
    const auto wkDatei = meet.wkTitelDatei();
    if (wkDatei.count() >= 2)
        aendereSaetze(wkDatei, [&](Satzaenderung<WkTitelSatz>& wk, qint64 e) {
            if (e < 1) return;
            const int s = wk.jetzt().Abschnitt;
            if (s >= 1 && s <= 99) wk.feld(&WkTitelSatz::Datum).set(d.zeile(s).neuesDatum);
            if (!jahrgaenge) return;
            verschiebe(wk.feld(&WkTitelSatz::AeltesterJg), delta);
            verschiebe(wk.feld(&WkTitelSatz::JuengsterJg), delta);
            for (int k = 1; k <= kMaxWertungen; ++k) {
                WkWertung& w = wk.feld(&WkTitelSatz::Wertung)[size_t(k - 1)];
                if (w.KonservenNr < 0 || !w.ENMBegrenzung) continue;
                verschiebe(w.ENMAlt, delta);
                verschiebe(w.ENMJung, delta);
            }
        });
    if (!jahrgaenge) return;
    const qint64 anzahlWk = wkDatei.count();

    // 3. Scoring templates from 108 on, unless a youth team meet keeps them.
    if (!(meet.puffer().titel.DMSVeranstaltung && istDmsJ && istDmsJ())) {
        const auto wertung = meet.wertungDatei();
        if (wertung.exists()) {
            bool eigeneTitel = false;
            aendereSaetze(wertung, [&](Satzaenderung<Wertungskonservensatz>& k, qint64 i) {
                if (i < 108) return;
                verschiebe(k.feld(&Wertungskonservensatz::alt), delta);
                verschiebe(k.feld(&Wertungskonservensatz::jung), delta);
                if (!k.jetzt().Serientitel) eigeneTitel = true;
            });
            if (eigeneTitel)
                zeigeWarnung(QStringLiteral("Die Jahrgangsgrenzen in den Wertungskonserven wurden angepasst.\n\n"
                                            "Die Überschriften der Wertungen 108 - %1 müssen aber noch kontrolliert "
                                            "werden !\n[ Wertungskonserven ]")
                                 .arg(wertung.count() - 1),
                             3, true);
        }
    }
    // The entry lists' year groups: created or grown to one record per event (copies of
    // record 0 with their own number, added under the lock).
    const auto ak = meet.file<AK_Dateisatz>(QStringLiteral("Meldlist.AK"));
    ak.createIfMissing(akVorlage());
    const AK_Dateisatz erster = ak.read(0);
    fuelleAuf(ak, anzahlWk + 1, [&](qint64 n) {
        AK_Dateisatz neu = erster;
        neu.SatzNr = int16_t(n);
        return neu;
    });
    bool eigeneTitel = false;
    aendereSaetze(ak, [&](Satzaenderung<AK_Dateisatz>& s, qint64) {
        for (AK_Gruppe& g : s.feld(&AK_Dateisatz::Daten)) {
            verschiebe(g.alt, delta);
            verschiebe(g.jung, delta);
            if (!g.Serientitel) eigeneTitel = true;
        }
    });
    if (eigeneTitel)
        zeigeWarnung(QStringLiteral("Die Jahrgangsgrenzen für die Gruppenbildung der Meldungsliste wurden angepasst.\n\n"
                                    "Die Überschriften müssen aber noch kontrolliert werden !\n"
                                    "[ Ausdruck der Meldungsliste / Altersklassen (Angabe) ]"),
                     3, true);
    // The start limits.
    const auto limits = meet.file<StartLimitSatz>(kStartLimitsDat);
    if (limits.exists() && limits.count() >= 2)
        aendereSaetze(limits, [&](Satzaenderung<StartLimitSatz>& l, qint64 i) {
            if (i < 1) return;
            verschiebe(l.feld(&StartLimitSatz::AeltesterJg), delta);
            verschiebe(l.feld(&StartLimitSatz::JuengsterJg), delta);
        });
}

} // namespace wellar::meet
