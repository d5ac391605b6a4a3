#include "teilnehmerdaten.h"

#include "altersklasse.h"
#include "laufzahl.h"
#include "meet.h"
#include "satzzugriff.h"
#include "texte.h"
#include "wettkampftitel.h"

#include <algorithm>
#include <cmath>

namespace wellar {

bool NamenPuffersatz::istStaffel() const { return TrimBlanks(Vorname).isEmpty(); }

bool NamenPuffersatz::gleichePerson(const NamenPuffersatz& b) const {
    return Familienname == b.Familienname && Vorname == b.Vorname && Namenzusatz == b.Namenzusatz &&
           Jahrgang == b.Jahrgang;
}

QString GetBufferNameAddition(const NamenPuffersatz& satz) {
    const QString z = TrimBlanks(satz.Namenzusatz).left(20);
    return z.isEmpty() ? QString() : z + QLatin1Char(' ');
}

QString AltersklasseText(const QString& jahrgang, const QString& datum, bool englisch) {
    return Altersklasse1(jahrgang, datum, englisch);
}

namespace {

// Digits from the start of `s` as a number; the first other character ends it.
double fuehrendeZahl(const QString& s) {
    double v = 0;
    for (QChar c : s) {
        if (!c.isDigit()) break;
        v = v * 10 + c.digitValue();
    }
    return v;
}

QString zweistellig(double v) { return QStringLiteral("%1").arg(int(v), 2, 10, QLatin1Char('0')); }

} // namespace

double MeldezeitInSekunden(const QString& zeit) {
    QString t = zeit.leftJustified(8, QLatin1Char(' '));
    t[5] = QLatin1Char('.');
    const double minuten = TrimBlanks(t.mid(0, 2)).toDouble();
    const double sekunden = TrimBlanks(t.mid(3, 5)).toDouble();
    return minuten * 60 + sekunden;
}

QString EstimateHeatStartTime(const ME_Start_Satz& start, const std::vector<double>& langsamste, int lauf) {
    const QString s = start.Startzeit.text();
    double stunden = fuehrendeZahl(s.mid(0, 2));
    double minuten = fuehrendeZahl(s.mid(3, 2));
    double sekunden = fuehrendeZahl(s.mid(6, 5));
    const double pause = double(start.PauseLauf.get());
    for (int h = 1; h < lauf; ++h) {
        const double langsam = h - 1 < int(langsamste.size()) ? langsamste[size_t(h - 1)] : 0;
        const double uhr = stunden * 3600 + minuten * 60 + sekunden + langsam + pause;
        stunden = std::floor(uhr / 3600);
        minuten = std::floor((uhr - stunden * 3600) / 60);
        sekunden = uhr - stunden * 3600 - minuten * 60;
        while (stunden > 23) stunden -= 24;
    }
    return QLatin1Char('~') + zweistellig(stunden) + QLatin1Char(':') + zweistellig(minuten);
}

const Meldesatz* Teilnehmerdaten::Wettkampf::meldung(int nr) const {
    if (nr < 0) return nullptr;
    if (nr == 0) return meldungen.empty() ? nullptr : &meldungen.front();
    return &satzAus(meldungen, nr, meldungPfad);
}

Teilnehmerdaten::Teilnehmerdaten(const Meet& meet, int vonWk, int bisWk)
    : meet_(&meet), vonWk_(vonWk), bisWk_(bisWk) {
    titel_ = meet.titelSatz();
    namen_ = meet.namenDatei().readAll();
    if (meet.namen2Datei().exists()) namen2_ = meet.namen2Datei().readAll();
    vereine_ = meet.vereineDatei().readAll();
    if (meet.schadenDatei().exists()) {
        klassenPfad_ = meet.schadenDatei().path();
        klassen_ = meet.schadenDatei().readAll();
    }
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    anzahlWk_ = std::max(0, int(wks.size()) - 1);
    for (const WkTitelSatz& w : wks) wkNummern_.push_back(w.WkNrAlpha.text());
    std::vector<ME_Start_Satz> starts;
    if (meet.meStartDatei().exists()) starts = meet.meStartDatei().readAll();

    for (int e = std::max(1, vonWk); e <= bisWk && e < int(wks.size()); ++e) {
        Wettkampf w;
        w.nr = e;
        w.wk = wks[size_t(e)];
        const auto meldung = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (meldung.exists()) w.meldungen = meldung.readAll();
        w.meldungPfad = meldung.path();
        w.beine = Staffelbeine(meet, e, int(w.wk.Staffelteilnehmer));
        const auto liste = meet.eventFile<IndexSatz>(wkdateien::Meldlist, e);
        if (liste.exists()) {
            const std::vector<IndexSatz> l = liste.readAll();
            for (size_t i = 0; i < l.size(); ++i) w.listenPosition.try_emplace(int(l[i].get()), int(i));
        }
        w.bahnen = w.wk.Bahnen * (w.wk.Doppelbelegung ? 2 : 1);
        const auto erg = meet.eventFile<IndexSatz>(wkdateien::Meldeerg, e);
        std::vector<IndexSatz> plaetze;
        if (erg.exists()) plaetze = erg.readAll();
        if (!plaetze.empty()) w.buchstaben = plaetze[0].get() == 1;
        if (w.bahnen > 0 && !plaetze.empty()) {
            w.laeufe = ganzeLaeufe(plaetze, w.bahnen, erg.path());
            for (size_t s = 1; s < plaetze.size(); ++s)
                if (plaetze[s].get() != 0) w.startSlot.try_emplace(int(plaetze[s].get()), int(s));
            const double maxZeit = MeldezeitInSekunden(w.wk.maximalZeit.text());
            for (int h = 1; h <= w.laeufe; ++h) {
                double langsam = 0;
                for (int b = 1; b <= w.bahnen; ++b) {
                    const size_t s = size_t((h - 1) * w.bahnen + b);
                    const int nr = s < plaetze.size() ? plaetze[s].get() : 0;
                    // A lane naming an entry beyond Meldung.NNN is its error, not an empty lane.
                    const Meldesatz* m = w.meldung(nr);
                    const QString zeit = m ? m->Meldezeit.text() : QStringLiteral(" 0:00,00");
                    const double t = zeit == QStringLiteral(" 0:00,00") ? maxZeit : MeldezeitInSekunden(zeit);
                    langsam = std::max(langsam, t);
                }
                w.langsamste.push_back(langsam);
            }
        }
        if (e < int(starts.size())) w.start = starts[size_t(e)];
        w.titelText = BuildEventTitle(meet, w.wk, true);
        wettkaempfe_.emplace(e, std::move(w));
    }
}

const Teilnehmerdaten::Wettkampf* Teilnehmerdaten::wettkampf(int nr) const {
    const auto it = wettkaempfe_.find(nr);
    return it == wettkaempfe_.end() ? nullptr : &it->second;
}

const Namensatz& Teilnehmerdaten::person(int nr) const { return satzAus(namen_, nr, meet_->namenDatei().path()); }

const Namen2Satz* Teilnehmerdaten::name2(int nr) const {
    return nr >= 0 && nr < int(namen2_.size()) ? &namen2_[size_t(nr)] : nullptr;
}

const Vereinssatz* Teilnehmerdaten::verein(int nr) const { return &satzAus(vereine_, nr, meet_->vereineDatei().path()); }

QString Teilnehmerdaten::handicapKlasse(int nr) const {
    if (nr < 0 || klassenPfad_.isEmpty()) return QString();
    return satzAus(klassen_, nr, klassenPfad_).trimmed();
}

QString Teilnehmerdaten::wkNummer(int nr) const {
    return nr >= 0 && nr < int(wkNummern_.size()) ? wkNummern_[size_t(nr)] : QStringLiteral("????");
}

NamenPuffersatz Teilnehmerdaten::eintrag(const Namensatz& n, int wk, int meldung) const {
    NamenPuffersatz p;
    p.Familienname = n.Familienname.text();
    p.Vorname = n.Vorname.text();
    p.Jahrgang = n.Jahrgang.text();
    p.Geschlecht = char(n.Geschlecht);
    p.WkPass = n.WkPass.text();
    p.Namenzusatz = n.Namenzusatz.text();
    p.WK = wk;
    p.Meldung = meldung;
    p.NamensNr = n.SatzNr.get();
    if (const Namen2Satz* z = name2(p.NamensNr)) {
        p.anonym = meet_->ctx().anonymAusgabe && bool(z->Anonym);
        p.WkPassDBS = z->WkPassDBS.trimmed();
        p.WkPassIPC = z->WkPassIPC.trimmed();
        p.Exceptions = z->Exceptions.trimmed();
    }
    for (size_t i = 0; i < 17; ++i) p.Handicap[i] = n.Handicap[i];
    for (size_t i = 0; i < 5; ++i) p.RangCup[i] = n.RangCup[i];
    return p;
}

std::vector<NamenPuffersatz> Teilnehmerdaten::NamenPufferAnlegen(int verein, const NamenPufferOptionen& o) const {
    std::vector<NamenPuffersatz> puffer;
    if (o.alleNamen) {
        for (const Namensatz& n : namen_)
            if (n.Verein.get() == verein) puffer.push_back(eintrag(n, bisWk_, 0));
    } else {
        for (int e = vonWk_; e <= bisWk_; ++e) {
            const Wettkampf* w = wettkampf(e);
            if (!w) continue;
            for (size_t i = 0; i < w->meldungen.size(); ++i) {
                const Meldesatz& m = w->meldungen[i];
                if (m.Name.get() == 0) continue;
                // A swimmer beyond Namen.DAT is the file error, never an entry left out.
                const Namensatz& n = person(m.Name.get());
                if (n.Verein.get() != verein) continue;
                puffer.push_back(eintrag(n, e, int(i)));
                if (!o.staffelteilnehmer || char(n.Geschlecht) != 'S') continue;
                for (const Staffelsatz& bein : w->beine.von(m)) {
                    const Namensatz& mitglied = person(bein.Name.get());
                    if (char(mitglied.Geschlecht) == 'M' || char(mitglied.Geschlecht) == 'W')
                        puffer.push_back(eintrag(mitglied, e, int(i)));
                }
            }
        }
    }
    // Texts compare by their Windows-1252 bytes, so umlauts sort after the letters.
    struct Schluessel {
        QByteArray fam, vor, jg, zus;
    };
    std::vector<std::pair<Schluessel, size_t>> folge;
    folge.reserve(puffer.size());
    for (size_t i = 0; i < puffer.size(); ++i)
        folge.push_back({{toCp1252(puffer[i].Familienname), toCp1252(puffer[i].Vorname),
                          toCp1252(puffer[i].Jahrgang), toCp1252(puffer[i].Namenzusatz)},
                         i});
    std::stable_sort(folge.begin(), folge.end(), [&](const auto& a, const auto& b) {
        const Schluessel& x = a.first;
        const Schluessel& y = b.first;
        if (o.nachJahrgang) {
            if (x.jg != y.jg) return x.jg > y.jg;
            if (x.fam != y.fam) return x.fam < y.fam;
            if (x.vor != y.vor) return x.vor < y.vor;
            if (x.zus != y.zus) return x.zus < y.zus;
        } else {
            if (x.fam != y.fam) return x.fam < y.fam;
            if (x.vor != y.vor) return x.vor < y.vor;
            if (x.jg != y.jg) return x.jg < y.jg;
            if (x.zus != y.zus) return x.zus < y.zus;
        }
        return puffer[a.second].WK < puffer[b.second].WK;
    });
    std::vector<NamenPuffersatz> sortiert;
    sortiert.reserve(puffer.size());
    for (const auto& f : folge) sortiert.push_back(std::move(puffer[f.second]));
    return sortiert;
}

std::optional<int> Teilnehmerdaten::listenPosition(int wk, int meldung) const {
    const Wettkampf* w = wettkampf(wk);
    if (!w) return std::nullopt;
    const auto it = w->listenPosition.find(meldung);
    if (it == w->listenPosition.end()) return std::nullopt;
    return it->second;
}

std::optional<Teilnehmerdaten::Startplatz> Teilnehmerdaten::startplatz(int wk, int meldung) const {
    const Wettkampf* w = wettkampf(wk);
    if (!w || w->bahnen <= 0) return std::nullopt;
    const auto it = w->startSlot.find(meldung);
    if (it == w->startSlot.end()) return std::nullopt;
    Startplatz p;
    p.lauf = (it->second - 1) / w->bahnen + 1;
    p.slot = it->second - (p.lauf - 1) * w->bahnen;
    return p;
}

QString Teilnehmerdaten::laufText(int wk, int lauf) const {
    const Wettkampf* w = wettkampf(wk);
    if (w && w->buchstaben && w->laeufe - lauf < 26 && w->laeufe - lauf >= 0)
        return QString(QChar(char16_t(u'A' + (w->laeufe - lauf))));
    return QString::number(lauf);
}

QString Teilnehmerdaten::bahnText(int wk, int slot) const {
    const Wettkampf* w = wettkampf(wk);
    const int ab = titel_.BahnenAbNull ? 1 : 0;
    if (w && w->wk.Doppelbelegung)
        return QString::number((slot + 1) / 2 - ab) + (slot % 2 == 1 ? QStringLiteral("a") : QStringLiteral("b"));
    return QString::number(slot - ab);
}

QString Teilnehmerdaten::EstimateHeatStartTime(int wk, int lauf) const {
    const Wettkampf* w = wettkampf(wk);
    if (!w) return QString();
    return wellar::EstimateHeatStartTime(w->start, w->langsamste, lauf);
}

} // namespace wellar
