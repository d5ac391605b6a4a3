#include "sprecherdaten.h"

#include "begriffe.h"
#include "satzzugriff.h"
#include "texte.h"
#include "verbandscode.h"
#include "wertungslabel.h"

#include "lists/teilnehmerdaten.h"

namespace wellar {

SprecherDaten::SprecherDaten(Meet& m) : meet(m) {
    titel = meet.titelSatz();
    englisch = titel.AusdruckInEnglisch;
    freiwasser = titel.Freiwasser;
    namen_ = meet.namenDatei().readAll();
    vereine_ = meet.vereineDatei().readAll();
    const auto w = meet.wertungDatei();
    if (w.exists()) konserven_ = w.readAll();
    leer_.Status = kStatusLeer;
}

void SprecherDaten::ladeWk(int n) {
    wkNr = n;
    meet.AssignEventFiles(n);
    wk = meet.wkTitelDatei().read(n);
    meet.puffer().wk = wk;
    const auto mld = meet.meldungDatei();
    meldungen = mld.exists() ? mld.readAll() : std::vector<Meldesatz>();
    leer_ = meldungen.empty() ? Meldesatz() : meldungen[0];
    leer_.Name = 0;
    beine_.reset();
}

QString SprecherDaten::term(const QString& deutsch) const { return TranslateTerm(deutsch, englisch); }

const Meldesatz& SprecherDaten::meldung(int nr) const {
    if (nr == 0) return leer_;
    return satzAus(meldungen, nr, meet.meldungDatei().path());
}

const Namensatz& SprecherDaten::name(int nr) const {
    if (nr == 0) return leerName_;
    const Namensatz& n = satzAus(namen_, nr, meet.namenDatei().path());
    if (namenGeprueft_.size() <= size_t(nr)) namenGeprueft_.resize(size_t(nr) + 1, 0);
    if (!namenGeprueft_[size_t(nr)]) {
        verweise_.pruefe(dateien::NamenDat, 0, nr, n);
        namenGeprueft_[size_t(nr)] = 1;
    }
    return n;
}

const Vereinssatz& SprecherDaten::verein(int nr) const {
    if (nr == 0) return leerVerein_;
    return satzAus(vereine_, nr, meet.vereineDatei().path());
}

std::vector<Staffelsatz> SprecherDaten::beine(const Meldesatz& m) {
    if (!beine_) beine_.emplace(meet.staffelDatei(), int(wk.Staffelteilnehmer));
    return beine_->von(m);
}

QString SprecherKlassennamen::name(int nr) {
    if (nr <= 0) return QString();
    const auto d = meet_.schadenDatei();
    if (!gelesen_) {
        gelesen_ = true;
        if (d.exists()) saetze_ = d.readAll();
    }
    if (!saetze_) return QString();
    return TrimBlanks(satzAus(*saetze_, nr, d.path()).text());
}

int SprecherDaten::handicapArt(int notHandicap) const {
    const int art = wk.trenneHandicaps > 0 ? int(wk.trenneHandicaps) : notHandicap;
    return art >= 0 && art <= 16 ? art : 0;
}

int SprecherDaten::handicapKlasse(const Namensatz& n, int art) const {
    if (art < 0 || art > 16) return 0;
    return n.Handicap[size_t(art)];
}

QString SprecherDaten::klammerText(const Namensatz& n, bool cup, bool handicaps, int notHandicap) {
    if (!cup && !handicaps) return QString();
    QString t;
    if (handicaps) {
        const int art = handicapArt(notHandicap);
        if (art > 0 && handicapKlasse(n, art) > 0) t = klasse(handicapKlasse(n, art));
    }
    t += QLatin1Char(' ');
    if (cup)
        for (int k = 0; k < 5; ++k)
            if (n.RangCup[size_t(k)]) t += QString::number(k + 1);
    return t.trimmed();
}

QString SprecherDaten::vereinsMarke(const Vereinssatz& v, int art) const {
    if (art <= 0) return QString();
    if (art == 1) return v.SGSchluessel.text();
    return GetNationOrAssociation(v.Verband.text(), art == 3);
}

QString SprecherDaten::startNummer(int wk, int eintrag, int bein) {
    if (!startNummern_) {
        startNummern_.emplace();
        const auto f = meet.startNrDatei();
        if (f.exists())
            for (const Startnummernsatz& s : f.readAll())
                startNummern_->emplace(std::make_tuple(int(s.WK), int(s.Satz), int(s.Staffelpos)), s.Nr.text());
    }
    const auto it = startNummern_->find(std::make_tuple(wk, eintrag, bein));
    return it == startNummern_->end() ? QStringLiteral("--- fehlt ---") : it->second + QStringLiteral("  ");
}

QString SprecherDaten::altersklasse(const QString& jahrgang) const {
    return AltersklasseText(jahrgang, wk.Datum.text(), englisch);
}

QString SprecherDaten::wertungsLabel(const QString& jahrgang, char geschlecht) const {
    return GetScoringLabelForYear(jahrgang, geschlecht, wk, konserven_);
}

} // namespace wellar
