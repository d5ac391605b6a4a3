#include "meldeergebnislauf.h"
#include "wettkampffolge.h"
#include "meetverweise.h"
#include "laufzahl.h"
#include "satzzugriff.h"

#include "altersklasse.h"
#include "begriffe.h"
#include "dialoghelfer.h"
#include "pflichtzeiten.h"
#include "rekorde.h"
#include "texte.h"
#include "wktitel.h"
#include "zeiten.h"

#include <algorithm>

namespace wellar {

namespace {

const QString kKeineZeit = QStringLiteral(" 0:00,00");
const QString kLeerZeit = QStringLiteral("__:__,__");

int jahrDes(const QString& datum, bool* ok) { return datum.mid(6, 4).trimmed().toInt(ok); }

} // namespace

bool MeldeergebnisOptionen::VereinAusgewaehlt(int verein) const {
    return std::find(markierteVereine.begin(), markierteVereine.end(), verein) != markierteVereine.end();
}

MeldeergebnisExporte& meldeergebnisExporte() {
    static MeldeergebnisExporte e;
    return e;
}

QString rekordzeitText(const QString& zeit) {
    QString t = zeit;
    // Bounded: a time without a colon is taken as it stands.
    const int doppelpunkt = int(t.indexOf(QLatin1Char(':')));
    if (doppelpunkt < 0) return t;
    for (int i = doppelpunkt; i < 2; ++i) t.prepend(QLatin1Char('0'));
    if (t.startsWith(QLatin1Char('0'))) t[0] = QLatin1Char(' ');
    return t;
}

MeldeergebnisLauf::MeldeergebnisLauf(Meet& meet, const MeldeergebnisOptionen& opt, MeldeergebnisFragen& fragen)
    : meet_(meet), opt_(opt), fragen_(fragen) {
    titel_ = meet.titelSatz();
    englisch_ = titel_.AusdruckInEnglisch;
    // Names and clubs once per run: a meet holds thousands of them.
    namen_ = meet.namenDatei().readAll();
    vereine_ = meet.vereineDatei().readAll();
    if (meet.meStartDatei().exists()) meStart_ = meet.meStartDatei().readAll();
    // The events the run goes over: sections, heats-of events and templates within their
    // files, none lost from the end of WkTitel.Dat, before anything is written.
    Verweispruefung(meet).pruefeWettkaempfe();
    leer_.Status = kStatusLeer;
    GetSessionAgeClassChoice(alleWk_, alleMasters_);
    uhrAn_ = opt.CheckUhrzeit;
    if (uhrAn_) {
        uhr = Startuhr::ausAnfang(opt.EditAnfang);
        pauseLauf_ = opt.EditLauf;
        pauseWk_ = opt.EditWK;
    }
}

void MeldeergebnisLauf::ladeWk(int wk) {
    wkNr_ = wk;
    meet_.AssignEventFiles(wk);
    wk_ = meet_.wkTitelDatei().read(wk);
    {
        // The event record, and the entries with the heats that name them: an entry of
        // bytes FF is the entry file's damage, never a swimmer looked up from its bytes.
        Verweispruefung verweise(meet_);
        verweise.pruefe(dateien::WkTitelDat, 0, wk, wk_);
        verweise.pruefeVerweiseAuf(wkdateien::Meldung, wk);
    }
    meet_.puffer().wk = wk_;
    bahnen_ = std::max(1, int(wk_.Bahnen) * (wk_.Doppelbelegung ? 2 : 1));
    const auto erg = meet_.meldeergDatei();
    meldeerg_ = erg.exists() ? erg.readAll() : std::vector<IndexSatz>();
    const auto mld = meet_.meldungDatei();
    meldungen_ = mld.exists() ? mld.readAll() : std::vector<Meldesatz>();
    if (!meldungen_.empty()) leer_ = meldungen_[0];
    leer_.Name = 0;
    beine_.reset();
    laufzahl_ = laufzahlDatei();
    buchstaben_ = !meldeerg_.empty() && int(meldeerg_[0]) == 1;
}

int MeldeergebnisLauf::laufzahlDatei() const {
    return ganzeLaeufe(meldeerg_, bahnen_, meet_.meldeergDatei().path());
}

int MeldeergebnisLauf::eintrag(int slot) const {
    if (slot < 1 || size_t(slot) >= meldeerg_.size()) return 0;
    return int(meldeerg_[size_t(slot)]);
}

const Meldesatz& MeldeergebnisLauf::meldung(int nr) const {
    // 0 is an empty lane; a number beyond the file is a damaged file, never a blank line.
    if (nr < 1) return leer_;
    return satzAus(meldungen_, nr, meet_.meldungDatei().path());
}

const Namensatz& MeldeergebnisLauf::name(int nr) const {
    if (nr < 1) return leerName_;
    return satzAus(namen_, nr, meet_.namenDatei().path());
}

const Vereinssatz& MeldeergebnisLauf::verein(int nr) const {
    if (nr < 1) return leerVerein_;
    return satzAus(vereine_, nr, meet_.vereineDatei().path());
}

const Staffelbeine& MeldeergebnisLauf::beine() {
    // Staffel.NNN of the loaded event, whatever event a heading bound meanwhile.
    if (!beine_) beine_.emplace(meet_, wkNr_, int(wk_.Staffelteilnehmer));
    return *beine_;
}

const Namensatz& MeldeergebnisLauf::staffelmitglied(const Meldesatz& m, int leg) {
    const Staffelsatz* s = beine().bein(m, leg);
    return s ? name(s->Name) : leerName_;
}

const Namen2Satz* MeldeergebnisLauf::namen2(int nr) {
    if (!namen2_) {
        const auto d = meet_.namen2Datei();
        namen2_ = d.exists() ? d.readAll() : std::vector<Namen2Satz>();
    }
    if (nr < 0 || size_t(nr) >= namen2_->size()) return nullptr;
    return &(*namen2_)[size_t(nr)];
}

QString MeldeergebnisLauf::schadenKlasse(int nr) {
    if (!schaden_) {
        const auto d = meet_.schadenDatei();
        schaden_ = d.exists() ? d.readAll() : std::vector<Klassensatz>();
    }
    if (nr < 0 || size_t(nr) >= schaden_->size())
        throw MeetIoError(meet_.schadenDatei().path(), QStringLiteral("Klasse %1 fehlt").arg(nr));
    return TrimBlanks((*schaden_)[size_t(nr)].text());
}

bool MeldeergebnisLauf::Leeren_Lauf_unterdruecken(int lauf) const {
    if (!opt_.Check_kein_leerer_Lauf) return false;
    for (int b = 1; b <= bahnen_; ++b)
        if (char(meldung(eintrag((lauf - 1) * bahnen_ + b)).Status) != kStatusLeer) return false;
    return true;
}

std::vector<int> MeldeergebnisLauf::SammleAbmeldungen() const {
    std::set<int> gesetzt;
    for (size_t s = 1; s < meldeerg_.size(); ++s) gesetzt.insert(int(meldeerg_[s]));
    std::vector<int> liste;
    for (size_t i = 1; i < meldungen_.size(); ++i)
        if (char(meldungen_[i].Status) == 'Z' && !gesetzt.count(int(i))) liste.push_back(int(i));
    return liste;
}

QString MeldeergebnisLauf::Altersklasse1(const QString& jahrgang) const {
    return wellar::Altersklasse1(jahrgang, wk_.Datum.text(), englisch_);
}

QString MeldeergebnisLauf::BestimmeHandicap(const Namensatz& n) {
    const int kategorie = wk_.trenneHandicaps > 0 ? int(wk_.trenneHandicaps) : opt_.SpinHandicap;
    if (kategorie <= 0 || kategorie > 16 || n.Handicap[size_t(kategorie)] == 0) return QString();
    return (QStringLiteral(" (") + schadenKlasse(n.Handicap[size_t(kategorie)]) + QLatin1Char(')')).left(35);
}

QString MeldeergebnisLauf::term(const QString& deutsch) const { return TranslateTerm(deutsch, englisch_); }

QString MeldeergebnisLauf::laufLabel(int lauf) const {
    QString nr = QString::number(lauf);
    if (buchstaben_ && laufzahl_ - lauf < 26 && laufzahl_ - lauf >= 0) nr = QChar(char16_t(65 + laufzahl_ - lauf));
    QString t = term(QStringLiteral("Lauf")) + QLatin1Char(' ') + nr;
    if (!(opt_.Laufanzahl && !buchstaben_)) t += QLatin1Char(':');
    return t;
}

QString MeldeergebnisLauf::bahnText(int bahn) const {
    if (wk_.Doppelbelegung)
        return QString::number(ToDisplayedLane(meet_, (bahn + 1) / 2)) + (bahn % 2 ? QStringLiteral("a") : QStringLiteral("b"));
    return QString::number(ToDisplayedLane(meet_, bahn));
}

double MeldeergebnisLauf::dauer(const Meldesatz& m) const {
    const QString z = m.Meldezeit.text();
    return StringzeitNachReal(z == kKeineZeit ? wk_.maximalZeit.text() : z);
}

QString MeldeergebnisLauf::zeitText(const Meldesatz& m) const {
    const QString z = m.Meldezeit.text();
    if (z == kKeineZeit) return kLeerZeit;
    return FormatTimeForOutput(z, meet_.zeitform(), true);
}

std::vector<BlockEintrag> MeldeergebnisLauf::rekordEintraege() const {
    std::vector<BlockEintrag> liste;
    const std::vector<RekordZeile> zeilen = rekordListe(meet_, wk_, wkNr_, &rekordpruefung_);
    if (zeilen.empty()) return liste;
    bool ok = false;
    const int y = jahrDes(wk_.Datum.text(), &ok);
    if (!ok) throw MeetIoError(meet_.wkTitelDatei().path(), QStringLiteral("Datum \"%1\" ohne Jahr").arg(wk_.Datum.text()));
    for (const RekordZeile& r : zeilen) {
        const QString label = TrimBlanks(r.code.left(20));
        const int a = r.minAlter > 0 ? r.minAlter : 0;
        const int b = r.maxAlter > 0 ? r.maxAlter : 0;
        QString t = label;
        if (a == 0 && b == 0) t += QLatin1Char(':');
        else if (b == 0) t += QStringLiteral(", %1 ").arg(y - a) + term(QStringLiteral("u.ä.")) + QLatin1Char(':');
        else if (a == 0) t += QStringLiteral(", %1 ").arg(y - b) + term(QStringLiteral("u.j.")) + QLatin1Char(':');
        else if (a == b) t += QStringLiteral(", %1:").arg(y - b);
        else t += QStringLiteral(", %1-%2:").arg(y - b).arg(y - a);
        const QString notiz = TrimBlanks(r.text.left(20));
        if (!notiz.isEmpty()) t += QStringLiteral(" (") + notiz + QLatin1Char(')');
        liste.push_back({t, rekordzeitText(TrimBlanks(r.zeit).left(20))});
    }
    return liste;
}

std::vector<BlockEintrag> MeldeergebnisLauf::pflichtEintraege(bool druck) {
    std::vector<BlockEintrag> liste;
    const auto wertungDatei = meet_.wertungDatei();
    const std::vector<Wertungskonservensatz> konserven =
        wertungDatei.exists() ? wertungDatei.readAll() : std::vector<Wertungskonservensatz>();
    const auto konserve = [&](int nr) -> Wertungskonservensatz { return satzAus(konserven, nr, wertungDatei.path()); };
    const QString alle = term(QStringLiteral("alle Jahrgänge"));
    const auto jahrText = [&](const QString& alt, const QString& jung) {
        const bool altOffen = alt == QStringLiteral("u.ä.");
        const bool jungOffen = jung == QStringLiteral("u.j.");
        const QString jg = term(QStringLiteral("Jahrgang")) + QLatin1Char(' ');
        if (altOffen && jungOffen) return alle;
        if (altOffen) return jg + jung + QLatin1Char(' ') + term(QStringLiteral("u.ä."));
        if (jungOffen) return (druck ? jg : QString()) + alt + QLatin1Char(' ') + term(QStringLiteral("u.j."));
        if (alt == jung) return jg + alt;
        return jg + alt + QLatin1Char('-') + jung;
    };
    std::set<QString> dateien;
    for (int k = 1; k <= kMaxWertungen; ++k) {
        const WkWertung& w = wk_.wertung(k);
        if (w.KonservenNr < 0) continue;
        const Wertungskonservensatz kon = konserve(w.KonservenNr);
        QString zeit = w.ENMZeit.text();
        if (zeit == kKeineZeit ||
            (titel_.Freiwasser && FormatTimeForOutput(zeit, Zeitform::Stunden, true) == QStringLiteral(" 0:00:00,00")))
            zeit = kLeerZeit;
        if (!kon.ENM || zeit == kLeerZeit) continue;
        if (zeit.startsWith(QStringLiteral("File "))) {
            if (dateien.count(zeit)) continue;
            dateien.insert(zeit);
            LoadQualifyingTimes(meet_, wk_.WkNrAlpha.text(), zeit);
            for (int z = int(meet_.listePflichtzeiten.size()) - 1; z >= 0; --z) {
                const QString alt = GetQualifyingTimeField(meet_, z, 1);
                const QString jung = GetQualifyingTimeField(meet_, z, 2);
                const QString g = GetQualifyingTimeField(meet_, z, 3).trimmed();
                const QString rzeit = GetQualifyingTimeField(meet_, z, 4);
                QString label;
                if (druck) {
                    for (int j = 1; j <= kMaxWertungen && label.isEmpty(); ++j) {
                        const WkWertung& wj = wk_.wertung(j);
                        if (wj.KonservenNr < 0) continue;
                        const Wertungskonservensatz kj = konserve(wj.KonservenNr);
                        if (!kj.Serientitel && kj.ENM && kj.alt.text() == alt && kj.jung.text() == jung)
                            label = kj.Gruppentitel.text();
                    }
                }
                if (label.isEmpty()) {
                    label = jahrText(alt, jung);
                    const QString name = GetQualifyingTimeField(meet_, z, 5).trimmed();
                    if (!name.isEmpty()) label = label == alle ? name : label + QStringLiteral(", ") + name;
                    if (wk_.Staffelteilnehmer == 0 && char(wk_.Geschlecht) == 'X' && g != QStringLiteral("X")) {
                        if (label == alle) {
                            if (g == QStringLiteral("D")) label = term(QStringLiteral("divers"));
                            else if (g == QStringLiteral("M")) label = term(QStringLiteral("männl."));
                            else if (g == QStringLiteral("W")) label = term(QStringLiteral("weibl."));
                        } else {
                            label += QStringLiteral(", ") + (g == QStringLiteral("W") && englisch_ ? QStringLiteral("f") : g.toLower());
                        }
                    }
                }
                liste.push_back({(label + QLatin1Char(':')), rzeit.left(20)});
            }
        } else {
            const QString label =
                kon.Serientitel ? jahrText(kon.alt.text(), kon.jung.text()) + QLatin1Char(':') : (kon.Gruppentitel.text() + QLatin1Char(':')).left(31);
            liste.push_back({label, zeit});
        }
    }
    return liste;
}

void MeldeergebnisLauf::altersklasseEntscheiden() {
    AusgabeDerAltersklasse_ = false;
    if (!opt_.DruckAltersklasse) return;
    if (alleWk_ || (alleMasters_ && wk_.Bestenliste == 1) || opt_.nurZeitplan) {
        AusgabeDerAltersklasse_ = true;
        return;
    }
    if (!sitzungsschalter().Altersklassen_festgelegt && !alleMasters_)
        AskShowAgeClasses(TrimBlanks(wk_.WkNrAlpha.text()), AusgabeDerAltersklasse_, alleWk_, alleMasters_);
}

const ME_Start_Satz& MeldeergebnisLauf::planSatz(int wk) const { return satzAus(meStart_, wk, meet_.meStartDatei().path()); }

void MeldeergebnisLauf::uhrWkBeginn() {
    if (opt_.CheckUhrzeitWieZuletzt) {
        // A plan shorter than the events is a read error, as everywhere.
        const ME_Start_Satz r = meet_.meStartDatei().read(wkNr_);
        uhr = Startuhr::ausText(r.Startzeit.text());
        pauseLauf_ = r.PauseLauf;
        ohnePlan_ = OhneZeitplan(r.Startzeit.text(), r.Endzeit.text());
    }
    plan_ = planSatz(wkNr_);
    plan_.Startzeit.set(uhr.text());
    plan_.PauseLauf = uint16_t(std::max(0.0, pauseLauf_));
}

void MeldeergebnisLauf::uhrWkEnde() {
    uhr.normalisiere();
    plan_.Endzeit.set(uhr.text());
    if (!opt_.CheckUhrzeit || opt_.CheckUhrzeitWieZuletzt) return;
    SchreibeZeitplansatz(meet_, wkNr_, plan_);
    if (size_t(wkNr_) >= meStart_.size()) meStart_.resize(size_t(wkNr_) + 1, LeererZeitplansatz());
    meStart_[size_t(wkNr_)] = plan_;
}

void MeldeergebnisLauf::uhrNaechsterWk(bool hatteLaeufe, bool druck) {
    if (!uhrAn_ || wkNr_ >= opt_.bisWk) return;
    const WkTitelSatz naechster = meet_.wkTitelDatei().read(wkNr_ + 1);
    if (!opt_.CheckUhrzeitWieZuletzt &&
        (opt_.ZeitEinzeln || naechster.Datum.text() != tag_ || int(naechster.Abschnitt) != abschnitt_)) {
        const bool ok = fragen_.Startzeit(naechster.Abschnitt, abschnitt_, uhr);
        if (!ok && druck) abbruch_ = true;
        if (!druck) {
            tag_ = naechster.Datum.text();
            abschnitt_ = naechster.Abschnitt;
        }
    } else if (hatteLaeufe) {
        uhr.addiereSekunden(pauseWk_);
    }
}

} // namespace wellar
