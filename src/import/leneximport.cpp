#include "leneximport.h"

#include "eingabe.h"
#include "eintraege.h"
#include "handicapzuordnung.h"
#include "hinweis.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "satzvergabe.h"
#include "sperren.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wktitel.h"
#include "zeiten.h"

#include <QRegularExpression>
#include <QSet>

namespace wellar {

// ------------------------------------------------------------ small converters

QString lenexZeit(const QString& wert, bool freiwasser, Zeitpruefung* pruefung) {
    static const QRegularExpression muster(QStringLiteral("^(\\d{1,2}):(\\d{2}):(\\d{2})[.,](\\d{2})$"));
    const QString t = wert.trimmed();
    QString gezeigt = freiwasser ? QStringLiteral(" 0:00:00,00") : kNullZeit;
    Zeitpruefung p = Zeitpruefung::Gut;
    const auto m = muster.match(t);
    if (m.hasMatch())
        p = zeitAusTeilen(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), freiwasser,
                          gezeigt);
    else if (!t.isEmpty() && t.toUpper() != u"NT")
        p = Zeitpruefung::Ungueltig;
    if (pruefung) *pruefung = p;
    return gezeigt;
}

namespace {

struct Land {
    const char* text;  // UTF-8
    const char* drei;  // club nation code, "" = none
    const char* zwei;  // contact code, "" = none
};

const Land kLaender[] = {
    {"Albanien   ( ALB )", "ALB", "AL"},        {"Andorra   ( AND )", "AND", "AD"},
    {"Armenien   ( ARM )", "ARM", "AM"},        {"Azerbaijan   ( AZE )", "AZE", "AZ"},
    {"Belgien   ( BEL )", "BEL", "BE"},         {"Bosnien-Herzegovina   ( BIH )", "BIH", "BA"},
    {"Bulgarien   ( BUL )", "BUL", "BG"},       {"Deutschland   ( GER )", "", "DE"},
    {"Dänemark   ( DEN )", "DEN", "DK"},        {"Estland   ( EST )", "EST", "EE"},
    {"Finnland   ( FIN )", "FIN", "FI"},        {"Frankreich   ( FRA )", "FRA", "FR"},
    {"Färoer   ( FAR )", "FAR", "FO"},          {"Georgien   ( GEO )", "GEO", "GE"},
    {"Gibraltar   ( GIB )", "GIB", "GI"},       {"Griechenland   ( GRE )", "GRE", "GR"},
    {"Groß-Britannien   ( GBR )", "GBR", "GB"}, {"Irland   ( IRL )", "IRL", "IE"},
    {"Island   ( ISL )", "ISL", "IS"},          {"Israel   ( ISR )", "ISR", "IL"},
    {"Italien   ( ITA )", "ITA", "IT"},         {"Kroatien   ( CRO )", "CRO", "HR"},
    {"Lettland  ( LAT )", "LAT", "LV"},         {"Liechtenstein   ( LIE )", "LIE", "LI"},
    {"Litauen   ( LTU )", "LTU", "LT"},         {"Luxemburg   ( LUX )", "LUX", "LU"},
    {"Macedonien   ( MKD )", "MKD", "MK"},      {"Malta   ( MLT )", "MLT", "MT"},
    {"Moldavien   ( MDA )", "MDA", "MD"},       {"Monaco   ( MON )", "MON", "MC"},
    {"Niederlande   ( NED )", "NED", "NL"},     {"Norwegen   ( NOR )", "NOR", "NO"},
    // Austria's two-letter code is AT (AU is Australia).
    {"Österreich   ( AUT )", "AUT", "AT"},      {"Polen   ( POL )", "POL", "PL"},
    {"Portugal   ( POR )", "POR", "PT"},        {"Rumänien   ( ROM )", "ROM", "RO"},
    {"Russland   ( RUS )", "RUS", "RU"},        {"San Marino   ( SMR )", "SMR", "SM"},
    {"Schweden   ( SWE )", "SWE", "SE"},        {"Schweiz   ( SUI )", "SUI", "CH"},
    {"Slovenien   ( SLO )", "SLO", "SI"},       {"Slowakei   ( SVK )", "SVK", "SK"},
    {"Spanien   ( ESP )", "ESP", "ES"},         {"Tschechien   ( CZE )", "CZE", "CZ"},
    {"Türkei   ( TUR )", "TUR", "TR"},          {"Ukraine   ( UKR )", "UKR", "UA"},
    {"Ungarn   ( HUN )", "HUN", "HU"},          {"Weißrussland   ( BLR )", "BLR", "BY"},
    {"Yugoslavien   ( YUG )", "YUG", ""},       {"Zypern   ( CYP )", "CYP", "CY"},
};

const char* const kDsvVerbaende[] = {
    "DSV - Baden [01]",          "DSV - Bayern [02]",         "DSV - Berlin [03]",
    "DSV - Brandenburg [04]",    "DSV - Bremen [05]",         "DSV - Hamburg [06]",
    "DSV - Hessen [07]",         "DSV - Mecklenburg/Vorpommern [08]", "DSV - Niedersachsen [09]",
    "DSV - Rheinland [10]",      "DSV - Saarland [11]",       "DSV - Sachsen [12]",
    "DSV - Sachsen-Anhalt [13]", "DSV - Schleswig-Holstein [14]", "DSV - Südwest [15]",
    "DSV - Thüringen [16]",      "DSV - Nordrhein-Westfalen [17]", "DSV - Württemberg [18]",
};

QString geschlechtText(QChar g) {
    if (g == u'M') return QStringLiteral(" männlich");
    if (g == u'W') return QStringLiteral(" weiblich");
    if (g == u'X') return QStringLiteral(" mixed");
    return {};
}

QString titelAusSchluessel(const QString& schluessel) {
    const QString strecke = schluessel.left(schluessel.size() - 1);
    switch (schluessel.isEmpty() ? u'X' : schluessel.back().unicode()) {
    case u'B': return strecke + QStringLiteral(" m Brust");
    case u'F': return strecke + QStringLiteral(" m Freistil");
    case u'L': return strecke + QStringLiteral(" m Lagen");
    case u'R': return strecke + QStringLiteral(" m Rücken");
    case u'S': return strecke + QStringLiteral(" m Schmetterling");
    default: return strecke + QStringLiteral(" m Sonderstrecke");
    }
}

QChar geschlechtAusLenex(const QString& g, QChar sonst) {
    const QChar c = g.isEmpty() ? QChar() : g.at(0);
    if (c == u'A' || c == u'X') return u'X';
    if (c == u'F' || c == u'W') return u'W';
    if (c == u'M') return u'M';
    return sonst;
}

} // namespace

QString lenexVerbandstext(const QString& region, const QString& nation) {
    if (nation.toUpper() == u"GER") {
        bool ok = false;
        const int r = region.trimmed().toInt(&ok);
        if (ok && r >= 1 && r <= 18) return QString::fromUtf8(kDsvVerbaende[r - 1]);
        if (ok && r == 99) return QStringLiteral("Auswahlmannschaft DSV, LGrp. etc. [99]");
        // Also a GER club without a numeric region: it is simply not a DSV club.
        return QStringLiteral("Deutschland außer DSV   ( GER )");
    }
    for (const Land& l : kLaender)
        if (*l.drei && nation == QLatin1String(l.drei)) return QString::fromUtf8(l.text);
    return QStringLiteral("andere   ( ") + nation + QStringLiteral(" )");
}

QString landAusLaendercode(const QString& code) {
    for (const Land& l : kLaender)
        if (*l.zwei && code == QLatin1String(l.zwei)) return QString::fromUtf8(l.text);
    return {};
}

QString titelSchluessel(const QString& titel) {
    QChar s = u'X';
    if (titel.contains(QStringLiteral("Freistil"))) s = u'F';
    if (titel.contains(QStringLiteral("Brust"))) s = u'B';
    if (titel.contains(QStringLiteral("Rücken"))) s = u'R';
    if (titel.contains(QStringLiteral("Schmetter"))) s = u'S';
    if (titel.contains(QStringLiteral("Lagen"))) s = u'L';
    QString strecke = TrimBlanks(titel);
    const int m = int(strecke.lastIndexOf(QStringLiteral(" m ")));
    if (m >= 0) strecke = strecke.left(m);
    return (TrimBlanks(strecke) + s).left(10);
}

QString stilSchluessel(const LenexElement& stil) {
    const QString stroke = stil.wert(QStringLiteral("stroke"));
    QChar s = u'X';
    if (stroke == u"BACK") s = u'R';
    else if (stroke == u"BREAST") s = u'B';
    else if (stroke == u"FLY") s = u'S';
    else if (stroke == u"MEDLEY") s = u'L';
    else if (stroke == u"FREE") s = u'F';
    QString key = (stil.wert(QStringLiteral("distance")) + s).left(10);
    if (stil.ganzzahl(QStringLiteral("relaycount")) > 1)
        key = (stil.wert(QStringLiteral("relaycount")) + u'x' + key).left(10);
    return key;
}

QString handicapKlassenname(char strich, const QString& wert) {
    const QString text = wert.left(70);
    if (text.isEmpty() || text == u"20" || text == u"34" || text == u"49") return {};
    if (text == u"0") return QStringLiteral("ohne");
    if (text.toUpper() == u"GER.AB") return QStringLiteral("AB");
    const QString name = text.toUpper() == u"GER.GB" ? QStringLiteral("14") : text;
    return (QString::fromLatin1(strich == 'F' ? "S" : strich == 'B' ? "SB" : "SM") + name).left(70);
}

// ------------------------------------------------------------ relay age file

namespace {

#pragma pack(push, 1)
struct StaffelJgAKSatz {
    U16 Art;  // one 16-bit character
    I16 WkNr;
    I16 SatzNr;
    PStr<255> Angaben;
};
#pragma pack(pop)
static_assert(sizeof(StaffelJgAKSatz) == 262);

} // namespace

QString staffelJgAKPfad(const Meet& meet) {
    // One file per workstation: two imports at once must not mix their relays.
    return meet.path(QStringLiteral("TEMP/StaffelJgAK%1.dat").arg(clientNummer(meet)));
}

void merkeStaffelAltersangaben(const Meet& meet, char art, int wk, int satzNr, const QString& angaben) {
    RecordFile<StaffelJgAKSatz> datei(staffelJgAKPfad(meet));
    if (!datei.exists()) {
        StaffelJgAKSatz kopf{};
        kopf.Art = uint16_t('D');
        kopf.Angaben = QString(60, u' ');
        datei.createIfMissing(kopf);
    }
    StaffelJgAKSatz s{};
    s.Art = uint16_t(uint8_t(art));
    s.WkNr = int16_t(wk);
    s.SatzNr = int16_t(satzNr);
    s.Angaben = angaben.left(255);
    datei.append(s);
}

StaffelAltersangabe liesStaffelAltersangabe(const Meet& meet, int wk, int satzNr) {
    StaffelAltersangabe a;
    RecordFile<StaffelJgAKSatz> datei(staffelJgAKPfad(meet));
    if (!datei.exists()) return a;
    const auto alle = datei.readAll();
    for (size_t i = 1; i < alle.size(); ++i) {
        if (a.artDerDatei == 0) a.artDerDatei = char(uint16_t(alle[i].Art));
        if (alle[i].WkNr == wk && alle[i].SatzNr == satzNr) {
            a.art = char(uint16_t(alle[i].Art));
            a.angaben = alle[i].Angaben.text();
            return a;
        }
    }
    return a;
}

bool staffelAltersangabenVorhanden(const Meet& meet) {
    RecordFile<StaffelJgAKSatz> datei(staffelJgAKPfad(meet));
    return datei.exists() && datei.count() > 1;
}

// ------------------------------------------------------------ the run

LenexMeldeImport::LenexMeldeImport(Meet& meet, ImportFrager& frager, const LenexDokument& dok, char modus,
                                   NachDemLesen nachDemLesen)
    : meet_(meet), frager_(frager), dok_(dok), modus_(modus), nachDemLesen_(std::move(nachDemLesen)), abgleich_(meet) {}

QString LenexMeldeImport::personText() const {
    const QString vorname = TrimBlanks(such_.Vorname.text());
    return TrimBlanks(such_.Familienname.text()) + (vorname.isEmpty() ? QString() : QStringLiteral(", ") + vorname);
}

void LenexMeldeImport::nichtGespeichert(const LenexElement& e, const QString& wer) {
    nichtUebernommen_ << QStringLiteral("Zeile %1: <%2> für %3: der Datensatz wurde inzwischen an einem anderen "
                                        "Arbeitsplatz geändert")
                             .arg(e.zeile)
                             .arg(e.tag, wer);
}

void LenexMeldeImport::pruefeZahlen() const {
    const LenexElement* m = dok_.meet();
    if (!m) return;
    // Entries and results find their event by its id: an id given twice would put
    // them into the wrong event.
    QSet<qint64> ids;
    for (const LenexElement* s : m->alle(QStringLiteral("SESSION"))) {
        s->ganzzahl(QStringLiteral("number"));
        for (const LenexElement* e : s->alle(QStringLiteral("EVENT"))) {
            const qint64 id = e->ganzzahl(QStringLiteral("eventid"));
            if (ids.contains(id))
                throw LenexFehler(e->zeile, QStringLiteral("Fehler in der LENEX-Datei, Zeile %1:\n"
                                                           "Die Wettkampf-ID \"%2\" (eventid) steht bei mehreren Wettkämpfen.\n\n"
                                                           "Der Import wird abgebrochen.")
                                                .arg(e->zeile)
                                                .arg(id));
            ids.insert(id);
            if (const LenexElement* st = e->erstes(QStringLiteral("SWIMSTYLE"))) st->ganzzahl(QStringLiteral("relaycount"));
        }
    }
    const QString art = modus_ == 'E' ? QStringLiteral("RESULT") : QStringLiteral("ENTRY");
    for (const LenexElement* c : m->alle(QStringLiteral("CLUB")))
        for (const QString& p : {QStringLiteral("ATHLETE"), QStringLiteral("RELAY")})
            for (const LenexElement* person : c->alle(p))
                for (const LenexElement* x : person->alle(art)) x->ganzzahl(QStringLiteral("eventid"));
}

bool LenexMeldeImport::lauf() {
    pruefeZahlen();
    const LenexElement* m = dok_.meet();
    if (!m) return true;
    if (!liesWettkaempfe()) return false;
    PrepareExtraNameFiles(meet_);
    personen_ = 0;
    for (const LenexElement* club : m->alle(QStringLiteral("CLUB")))
        personen_ += int(club->alle(QStringLiteral("ATHLETE")).size() + club->alle(QStringLiteral("RELAY")).size());
    gelesen_ = 0;
    athletenDerDatei_.clear();
    for (const LenexElement* club : m->alle(QStringLiteral("CLUB")))
        for (const LenexElement* a : club->alle(QStringLiteral("ATHLETE"))) athletenDerDatei_.insert(a->ganzzahlOderMinus1(QStringLiteral("athleteid")));
    staffelpositionen_.clear();
    for (const LenexElement* club : m->alle(QStringLiteral("CLUB"))) {
        liesVerein(*club);
        if (gestoppt_) break;
    }
    // A leg may name an athlete of a club further down the file: the legs get their
    // swimmers once every athlete is read (also those of a run the user stopped: its
    // relays are stored).
    besetzeStaffelbeine();
    frager_.meldeFortschritt(gelesen_, personen_);
    if (!nichtUebernommen_.isEmpty() || !ohneJahrgang_.isEmpty() || !ohneNummer_.isEmpty()) {
        // One message for the whole file, however many times it refuses.
        auto liste = [](const QStringList& l) { return ErsteZeilen(l, 10); };
        QStringList teile;
        if (!nichtUebernommen_.isEmpty())
            teile << QStringLiteral("%1 Angaben der Datei konnten nicht übernommen werden:\n\n").arg(nichtUebernommen_.size()) +
                         liste(nichtUebernommen_);
        // A person without a year cannot go into a DSV list: the user shall know whom to complete.
        if (!ohneJahrgang_.isEmpty())
            teile << QStringLiteral("%1 Aktive wurden ohne Jahrgang übernommen:\n\n").arg(ohneJahrgang_.size()) + liste(ohneJahrgang_);
        if (!ohneNummer_.isEmpty())
            teile << QStringLiteral("%1 Staffeln ohne Nummer erhielten die nächste freie Nummer ihres Vereins:\n\n").arg(ohneNummer_.size()) +
                         liste(ohneNummer_);
        zeigeWarnung(teile.join(QStringLiteral("\n\n")));
    }
    return !gestoppt_;
}

bool LenexMeldeImport::weiter() {
    if (!frager_.weiter(gelesen_, personen_)) gestoppt_ = true;
    return !gestoppt_;
}

bool LenexMeldeImport::zeit(const LenexElement& e, const QString& attribut, QString& gespeichert) {
    const bool freiwasser = meet_.puffer().titel.Freiwasser;
    Zeitpruefung p = Zeitpruefung::Gut;
    gespeichert = FormatTimeForStorage(lenexZeit(e.text(attribut), freiwasser, &p), meet_.zeitform());
    if (p == Zeitpruefung::Gut) return true;
    nichtUebernommen_ << QStringLiteral("Zeile %1: <%2 %3=\"%4\"> ").arg(e.zeile).arg(e.tag, attribut, e.text(attribut)) +
                       (p == Zeitpruefung::ZuLang ? QStringLiteral("ist zu lang") : QStringLiteral("ist keine gültige Zeit"));
    return false;
}

bool LenexMeldeImport::liesWettkaempfe() {
    const LenexElement* m = dok_.meet();
    const auto wks = meet_.wkTitelDatei().readAll();
    for (const LenexElement* s : m->alle(QStringLiteral("SESSION"))) {
        const QString d = s->text(QStringLiteral("date"));
        const QString datum = (d.mid(8, 2) + u'.' + d.mid(5, 2) + u'.' + d.left(4)).left(10);
        const qint64 abschnitt = s->ganzzahl(QStringLiteral("number"));
        for (const LenexElement* e : s->alle(QStringLiteral("EVENT"))) {
            const QChar geschlecht = geschlechtAusLenex(e->text(QStringLiteral("gender")), u'X');
            const QString nummer = e->text(QStringLiteral("number")).left(4);
            const qint64 id = e->ganzzahl(QStringLiteral("eventid"));
            wkIds_.insert(id);
            const LenexElement* stil = e->erstes(QStringLiteral("SWIMSTYLE"));
            const QString stilKey = stil ? stilSchluessel(*stil) : QString();

            int gefunden = -1;
            for (size_t i = 1; i < wks.size() && gefunden < 0; ++i)
                if (TrimBlanks(wks[i].WkNrAlpha.text()) == TrimBlanks(nummer)) gefunden = int(i);
            if (gefunden < 0) {
                ZeigeMeldung(QStringLiteral("Der Wettkampf \"") + TrimBlanks(nummer) +
                                 QStringLiteral("\"\nist in der aktuellen Veranstaltung\nn i c h t   bekannt !"),
                             1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
                return false;
            }
            const WkTitelSatz& wk = wks[size_t(gefunden)];
            meet_.puffer().wk = wk;
            const int wkNr = wk.WkNr;
            const QString titelKey = titelSchluessel(wk.Name.text());
            TitelAbweichung a;
            a.geschlechtAnders = wk.Geschlecht.toQChar() != geschlecht;
            a.abschnittAnders = qint64(wk.Abschnitt) != abschnitt;
            a.datumAnders = wk.Datum.text() != datum;
            a.titelAnders = titelKey != stilKey;
            bool ok = true;
            if (a.geschlechtAnders || a.abschnittAnders || a.datumAnders || a.titelAnders) {
                a.wkNrAlpha = wk.WkNrAlpha.text().rightJustified(4, u' ');
                a.meet = {geschlechtText(wk.Geschlecht.toQChar()), QStringLiteral(" %1").arg(int(wk.Abschnitt)),
                          u' ' + wk.Datum.text(), titelAusSchluessel(titelKey)};
                a.datei = {geschlechtText(geschlecht), QStringLiteral(" %1").arg(abschnitt), u' ' + datum,
                           titelAusSchluessel(stilKey)};
                ok = frager_.titelAbweichungUebernehmen(a);
            }
            wkOk_[wkNr] = ok;
            // Other programs number their events with ids of any size.
            if (ok) wkZiel_[id] = wkNr;
        }
    }
    return true;
}

void LenexMeldeImport::liesVerein(const LenexElement& club) {
    ImportVerein v;
    v.langname = club.wert(QStringLiteral("name")).left(50);
    v.kurzname = club.hat(QStringLiteral("shortname")) ? club.wert(QStringLiteral("shortname")).left(20) : v.langname.left(20);
    v.code = club.hat(QStringLiteral("code")) ? club.wert(QStringLiteral("code")).left(4) : QStringLiteral("0000");
    v.nation = club.hat(QStringLiteral("nation")) ? club.wert(QStringLiteral("nation")).left(4) : QStringLiteral("XXX");
    v.region = club.wert(QStringLiteral("region")).left(4);
    v.verbandstext = lenexVerbandstext(v.region, v.nation);
    const VereinsAntwort antwort = frager_.verein(v);
    if (antwort.verein < 0) {
        gelesen_ += int(club.alle(QStringLiteral("ATHLETE")).size() + club.alle(QStringLiteral("RELAY")).size());
        return;
    }
    const int verein = antwort.verein;
    letzterVerein_ = verein;
    ueberschreiben_ = antwort.ueberschreiben;
    EnsureClubJudgeRecord(meet_, verein);

    if (ueberschreiben_) {
        for (const LenexElement& k : club.kinder) {
            if (k.tag != u"CONTACT") continue;
            const QString land = k.hat(QStringLiteral("nation")) ? k.wert(QStringLiteral("nation")) : k.wert(QStringLiteral("country"));
            // A code the country table does not know would blank the stored country:
            // that one stays, and the code is named.
            const QString landtext = landAusLaendercode(land);
            const bool landUnbekannt = !TrimBlanks(land).isEmpty() && landtext.isEmpty();
            if (landUnbekannt)
                nichtUebernommen_ << QStringLiteral("Zeile %1: <CONTACT> von %2: das Land \"%3\" ist unbekannt; "
                                                    "das gespeicherte Land bleibt")
                                         .arg(k.zeile)
                                         .arg(TrimBlanks(v.langname))
                                         .arg(land);
            const bool geschrieben = aendereImportSatz(
                meet_.vereineDatei(), verein, aufbauVereinssatz(),
                [&](Vereinssatz& r) {
                    r.Partner = k.wert(QStringLiteral("name")).left(30);
                    r.Strasse = k.wert(QStringLiteral("street")).left(30);
                    r.PLZ = k.wert(QStringLiteral("zip")).left(30);
                    r.Ort = k.wert(QStringLiteral("city")).left(30);
                    if (!landUnbekannt) r.Land = landtext.left(30);
                    r.Telefon = k.wert(QStringLiteral("phone")).left(30);
                    r.Fax = k.wert(QStringLiteral("fax")).left(30);
                    r.eMail = k.wert(QStringLiteral("email")).left(100);
                },
                nachDemLesen_);
            if (!geschrieben) nichtGespeichert(k, v.langname);
        }
    }
    // Athletes first: relay legs refer to them.
    // The user may stop between two persons, each stored whole with its entries.
    for (const LenexElement* a : club.alle(QStringLiteral("ATHLETE"))) {
        if (!weiter()) return;
        liesPerson(*a, false, verein);
        ++gelesen_;
    }
    // A relay without its number takes the next free one of its club, the same in an
    // entries and a results run of the file.
    staffelNummern_.clear();
    staffelVerein_ = TrimBlanks(v.langname);
    int hoechste = 0;
    for (const LenexElement* s : club.alle(QStringLiteral("RELAY"))) {
        bool ok = false;
        const int n = s->wert(QStringLiteral("number")).toInt(&ok);
        if (ok) hoechste = std::max(hoechste, n);
    }
    for (const LenexElement* s : club.alle(QStringLiteral("RELAY")))
        if (s->wert(QStringLiteral("number")).isEmpty()) staffelNummern_.insert(s, ++hoechste);
    for (const LenexElement* s : club.alle(QStringLiteral("RELAY"))) {
        if (!weiter()) return;
        liesPerson(*s, true, verein);
        ++gelesen_;
    }
}

void LenexMeldeImport::liesPerson(const LenexElement& p, bool staffel, int verein) {
    QString athletId;
    staffelAltersangaben_.clear();
    QString nation, lizenz, lizenzDbs, lizenzDsv, lizenzIpc;
    such_ = meet_.namenDatei().read(0);
    such_.Verein = uint16_t(verein);
    if (!staffel) {
        // Gender and year of birth as LENEX writes them, or the athlete is not taken.
        static const QRegularExpression geburt(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$"));
        const QString gText = p.text(QStringLiteral("gender")), dText = p.text(QStringLiteral("birthdate"));
        const bool gOk = gText.isEmpty() || gText == u"M" || gText == u"F" || gText == u"W" || gText == u"D";
        if (!gOk || (!dText.isEmpty() && !geburt.match(dText).hasMatch())) {
            nichtUebernommen_ << QStringLiteral("Zeile %1: <ATHLETE %2=\"%3\"> ist ungültig, der Aktive wird nicht übernommen")
                                     .arg(p.zeile)
                                     .arg(gOk ? QStringLiteral("birthdate") : QStringLiteral("gender"), gOk ? dText : gText);
            return;
        }
        athletId = p.wert(QStringLiteral("athleteid")).left(15);
        such_.Vorname = RemoveForbiddenCharacters(p.wert(QStringLiteral("firstname")).left(25));
        such_.Familienname = RemoveForbiddenCharacters(p.wert(QStringLiteral("lastname")).left(25));
        such_.Jahrgang = p.text(QStringLiteral("birthdate")).left(4);
        if (dText.isEmpty())
            ohneJahrgang_ << QStringLiteral("Zeile %1: %2, %3").arg(p.zeile).arg(such_.Familienname.text(), such_.Vorname.text());
        const QString g = p.text(QStringLiteral("gender"));
        const QChar c = g.isEmpty() ? QChar() : g.at(0);
        such_.Geschlecht = c == u'D' ? 'D' : c == u'M' ? 'M' : 'W';
        nation = p.wert(QStringLiteral("nation")).left(70);
        lizenz = p.wert(QStringLiteral("license")).left(70);
        lizenzDbs = p.wert(QStringLiteral("license_dbs")).left(70);
        lizenzDsv = p.wert(QStringLiteral("license_dsv")).left(70);
        lizenzIpc = p.wert(QStringLiteral("license_ipc")).left(70);
        if (!lizenzDsv.isEmpty()) such_.WkPass = lizenzDsv.left(25);
        else if (lizenzDbs.isEmpty() && lizenzIpc.isEmpty()) such_.WkPass = lizenz.left(25);
        else such_.WkPass = QString();
        if (p.hat(QStringLiteral("nameprefix"))) {
            const QString zusatz = RemoveForbiddenCharacters(p.wert(QStringLiteral("nameprefix")));
            const int r = ZeigeMeldung(QStringLiteral("Handelt es sich bei dem Namenzusatz\n\n\"") + zusatz +
                                           QStringLiteral("\"\n\num einen akadem. Titel,\neinen Dienstgrad o.ä. ?"),
                                       2, 1, skJa, skNein, 0, 0, 'C', 3, 0, false);
            if (r == mrJa) such_.Namenzusatz = zusatz.left(10);
            else such_.Familienname = (zusatz + u' ' + such_.Familienname.text()).left(25);
        }
    } else {
        such_.Geschlecht = 'S';
        such_.Vorname = QString();
        such_.Jahrgang = QString();
        QString nummer = p.wert(QStringLiteral("number"));
        if (const auto it = staffelNummern_.constFind(&p); it != staffelNummern_.cend()) {
            nummer = QString::number(*it);
            // Many clubs' relays may take a number: the note names the club.
            ohneNummer_ << QStringLiteral("Zeile %1: %2, %3. Mannschaft").arg(p.zeile).arg(staffelVerein_, nummer);
        }
        such_.Familienname = (nummer + QStringLiteral(". Mannschaft")).left(25);
        staffelnVorhanden_ = true;
        QStringList teile;
        for (const QString& k : {QStringLiteral("agetotalmin"), QStringLiteral("agetotalmax"), QStringLiteral("agemin"),
                                 QStringLiteral("agemax")}) {
            const QString w = p.hat(k) ? p.text(k).toLower().remove(u' ') : QStringLiteral("????");
            teile << k + QStringLiteral("=\"") + w + u'"';
        }
        staffelAltersangaben_ = (teile[0] + u'~' + teile[1] + u'\n' + teile[2] + u'~' + teile[3]).left(255);
    }

    abgleich_.suche(such_);
    const int nr = such_.SatzNr;
    if (nr != 0) {
        if (!athletId.isEmpty()) merkeAthlet(nr, p.ganzzahlOderMinus1(QStringLiteral("athleteid")));
        if (nr < kMaxPersonensaetze &&
            !aendereImportNamen2(
                meet_.namenDatei(), meet_.namen2Datei(), nr,
                [&](Namen2Satz& n2) {
                    if (!lizenzDbs.isEmpty()) n2.WkPassDBS = lizenzDbs.left(25);
                    if (!lizenzIpc.isEmpty()) n2.WkPassIPC = lizenzIpc.left(25);
                    if (!nation.isEmpty()) n2.Nationen = (nation + QStringLiteral(";;;")).left(70);
                },
                nachDemLesen_))
            nichtGespeichert(p, personText());
        for (const LenexElement& k : p.kinder)
            if (k.tag == u"HANDICAP") liesHandicap(k);
    }
    if (modus_ == 'E')
        for (const LenexElement* r : p.alle(QStringLiteral("RESULT"))) liesErgebnis(*r);
    else
        for (const LenexElement* e : p.alle(QStringLiteral("ENTRY"))) liesMeldung(*e);
}

void LenexMeldeImport::merkeAthlet(int person, qint64 athlet) {
    const auto alt = athletIds_.constFind(person);
    if (alt != athletIds_.constEnd()) personenZuAthlet_[alt.value()].erase(person);
    athletIds_[person] = athlet;
    personenZuAthlet_[athlet].insert(person);
}

void LenexMeldeImport::liesHandicap(const LenexElement& h) {
    const int nr = such_.SatzNr;
    if (h.hat(QStringLiteral("exception")) && nr < kMaxPersonensaetze &&
        !aendereImportNamen2(
            meet_.namenDatei(), meet_.namen2Datei(), nr,
            [&](Namen2Satz& n2) { n2.Exceptions = h.wert(QStringLiteral("exception")).left(70); }, nachDemLesen_))
        nichtGespeichert(h, personText());
    auto zuordnung = [this] {
        return meet_.optDatei().exists() && meet_.optDatei().count() > 0
                   ? meet_.optionenSatz().HandicapZuordnungen.text()
                   : meet_.optionen().HandicapZuordnungen.text();
    };
    QString z = zuordnung();
    // Asked again until complete, but a cancelled dialog ends the asking.
    for (int versuch = 0; !handicapZuordnungVollstaendig(z) && versuch < 5; ++versuch) {
        if (!frager_.handicapZuordnung(meet_)) break;
        z = zuordnung();
    }
    if (!handicapZuordnungVollstaendig(z)) return;
    const struct {
        const char* attr;
        char strich;
    } lagen[] = {{"free", 'F'}, {"breast", 'B'}, {"medley", 'M'}};
    // The classes first (finding or creating one writes Schaden.Kla), then the
    // person's slots in one write.
    std::vector<std::pair<int, int>> klassen;
    for (const auto& l : lagen) {
        const QString a = QString::fromLatin1(l.attr);
        if (!h.hat(a)) continue;
        const int slot = handicapSlot(z, QLatin1Char(l.strich));
        if (slot < 1 || slot > 16) continue;
        const int klasse = handicapKlasse(l.strich, h.wert(a));
        if (klasse >= 0) klassen.emplace_back(slot, klasse);
    }
    if (klassen.empty()) return;
    if (!aendereImportSatz(
            meet_.namenDatei(), such_.SatzNr, aufbauNamensatz(),
            [&](Namensatz& n) {
                for (const auto& [slot, klasse] : klassen) n.Handicap[size_t(slot)] = uint8_t(klasse);
            },
            nachDemLesen_))
        nichtGespeichert(h, personText());
}

int LenexMeldeImport::handicapKlasse(char strich, const QString& wert) {
    const QString name = handicapKlassenname(strich, wert);
    if (name.isEmpty()) return -1;

    LiesHandicapKlassen(meet_);  // the file holds every slot
    // Found, or the first free slot taken, under the lock of Schaden.Kla: a class
    // another workstation names meanwhile keeps its slot.
    Klassensatz k;
    k.setPadded(name.leftJustified(30, u' ').left(30));
    int klasse = -1;
    const qint64 neu = belegeSatz(
        meet_.schadenDatei(), [](const Klassensatz& k) { return TrimBlanks(k.text()) == u"???"; },
        [&](const std::vector<Klassensatz>& klassen) {
            const int n = std::min(int(klassen.size()), kAnzahlHandicapKlassen);
            for (int i = 0; i < n && klasse < 0; ++i)
                if (TrimBlanks(klassen[size_t(i)].text()).toUpper() == name.toUpper()) klasse = i;
            if (klasse >= 0) return qint64(-1);
            for (int i = 0; i < n; ++i)
                if (TrimBlanks(klassen[size_t(i)].text()) == u"???") return qint64(i);
            return qint64(-1);
        },
        [&](qint64) { return k; });
    if (klasse < 0 && neu >= 0) klasse = int(neu);
    if (klasse < 0)
        zeigeFehler(QStringLiteral("Das gemeldete Handicap\n\"") + name +
                    QStringLiteral("\"\nkonnte nicht angelegt werden.\n\nBitte prüfen Sie\n") +
                    such_.Familienname.text() + QStringLiteral(", ") + such_.Vorname.text());
    return klasse;
}

int LenexMeldeImport::wkVon(const LenexElement& e) const {
    const int wk = wkZiel_.value(e.ganzzahl(QStringLiteral("eventid")), 0);
    if (wk == 0 || !wkOk_.value(wk, false) || such_.SatzNr == 0) return 0;
    return wk;
}

int LenexMeldeImport::legeMeldungAn(int wk, const QString& zeit) {
    // AddEntry reads the event's title record into the shared buffer itself.
    const int nr = AddEntry(meet_, false, wk, such_.SatzNr, zeit, false, false, false);
    if (nr < 0) {
        zeigeWarnung(QStringLiteral("Meldung wurde nicht übernommen:\n(Anlage einer neuen Meldung)\n\n") +
                     TrimBlanks(such_.Vorname.text()) + u' ' + TrimBlanks(such_.Familienname.text()) +
                     QStringLiteral("\nWK: %1").arg(wk));
        return -1;
    }
    ++meldungen_;
    return nr;
}

void LenexMeldeImport::ohneWettkampf(const LenexElement& e) {
    nichtUebernommen_ << QStringLiteral("Zeile %1: <%2 eventid=\"%3\"> nennt keinen Wettkampf der Datei")
                             .arg(e.zeile)
                             .arg(e.tag, e.wert(QStringLiteral("eventid")));
}

void LenexMeldeImport::liesMeldung(const LenexElement& e) {
    if (!wkIds_.contains(e.ganzzahl(QStringLiteral("eventid")))) return ohneWettkampf(e);
    const int wk = wkVon(e);
    if (wk == 0) return;
    // An entry time that cannot be stored leaves the entry without one.
    QString gespeichert;
    zeit(e, QStringLiteral("entrytime"), gespeichert);
    const int nr = legeMeldungAn(wk, gespeichert);
    if (nr < 0) return;
    if (!staffelAltersangaben_.isEmpty()) merkeStaffelAltersangaben(meet_, 'L', wk, nr, staffelAltersangaben_);
    for (const LenexElement* pos : e.alle(QStringLiteral("RELAYPOSITION"))) liesStaffelposition(wk, nr, *pos);
}

namespace {
// Lines 1 and 2 of an entry's text take 80 and 20 characters of a remark, lines 3 to 5 90 each.
constexpr int kLaengsteBemerkung = 100 + 3 * 90;
} // namespace

void LenexMeldeImport::liesErgebnis(const LenexElement& r) {
    const bool freiwasser = meet_.puffer().titel.Freiwasser;
    const QString status = r.hat(QStringLiteral("status")) ? r.text(QStringLiteral("status")).left(4) : QString();
    const QString bemerkung = r.hat(QStringLiteral("comment")) ? r.text(QStringLiteral("comment")) : QString();
    if (!wkIds_.contains(r.ganzzahl(QStringLiteral("eventid")))) return ohneWettkampf(r);
    const int wk = wkVon(r);
    if (wk == 0) return;
    // A status the meet has no letter for ("SICK", "ERR", ...) would be taken as a swim
    // with the time given: such a result is named and not taken.
    static const QStringList bekannt = {QString(), QStringLiteral("EXH"), QStringLiteral("DSQ"), QStringLiteral("DNS"),
                                        QStringLiteral("DNF"), QStringLiteral("WDR")};
    if (!bekannt.contains(status)) {
        nichtUebernommen_ << QStringLiteral("Zeile %1: <RESULT status=\"%2\"> ist kein Status, den die Veranstaltung kennt; "
                                            "das Ergebnis wird nicht übernommen")
                                 .arg(r.zeile)
                                 .arg(r.text(QStringLiteral("status")));
        return;
    }
    // A swum result without a time that can be stored is not taken at all.
    QString endzeit;
    if (!zeit(r, QStringLiteral("swimtime"), endzeit) && status.isEmpty()) return;
    const int nr = legeMeldungAn(wk, nullZeitGespeichert(freiwasser));
    if (nr < 0) return;
    meet_.AssignEventFiles(wk);
    // The entry just written, as the shared buffer holds it, and a relay's legs added
    // with it: result, note and splits go into them in memory and they are written
    // once, together, only over what was written.
    Staffelmeldung gelesen{meet_.puffer().meldung, {}};
    gelesen.beine = liesStaffelbeine(meet_.staffelDatei(), gelesen.meldung, meet_.puffer().wk.Staffelteilnehmer);
    Staffelmeldung neu = gelesen;
    Meldesatz& m = neu.meldung;
    m.Status = 'A';
    m.Endzeit = endzeit;
    if (status == u"EXH") {
        m.Status = 'k';
        zeigeWarnung(QStringLiteral("Es wurde eine im DSV verbotene\nMeldung \"außer Konkurrenz\" wurde übernommen:\n\n") +
                     TrimBlanks(such_.Vorname.text()) + u' ' + TrimBlanks(such_.Familienname.text()) +
                     QStringLiteral("\nWK: %1").arg(wk));
    } else if (status == u"DSQ") {
        m.Status = 'D';
    } else if (status == u"DNS") {
        m.Status = 'N';
    } else if (status == u"DNF") {
        m.Status = 'F';
    } else if (status == u"WDR") {
        m.Status = 'Z';
    }
    if (!bemerkung.isEmpty()) {
        const auto texte = meet_.meldtextDatei();
        if (m.TextAngaben == 0) {
            // The number the append gave, not one counted before it.
            m.TextAngaben = uint16_t(texte.append(texte.read(0)));
        }
        const QString voll = bemerkung.leftJustified(100, u' ');
        // The lines over the text record as it is now, under the file's lock. A long
        // remark goes on in lines 3 to 5 (90 characters each), as the correction
        // dialog keeps a remark; what does not fit even there is named.
        aendereSatz(texte, m.TextAngaben, [&](Satzaenderung<Meldetextsatz>& t) {
            t.feld(&Meldetextsatz::Zeile)[0] = voll.left(80);
            t.feld(&Meldetextsatz::Zeile)[1] = voll.mid(80, 20);
            for (int z = 2; z < 5; ++z) {
                const int ab = 100 + (z - 2) * 90;
                if (bemerkung.size() > ab) t.feld(&Meldetextsatz::Zeile)[size_t(z)] = bemerkung.mid(ab, 90);
            }
        });
        if (bemerkung.size() > kLaengsteBemerkung)
            nichtUebernommen_ << QStringLiteral("Zeile %1: die Bemerkung hat %2 Zeichen; übernommen wurden die ersten %3, "
                                                "nicht übernommen: \"%4\"")
                                     .arg(r.zeile)
                                     .arg(bemerkung.size())
                                     .arg(kLaengsteBemerkung)
                                     .arg(bemerkung.mid(kLaengsteBemerkung));
    }
    liesZwischenzeiten(wk, m, neu.beine, r.alle(QStringLiteral("SPLIT")));
    // Another station may have given the new entry a status or a time, or its legs a
    // swimmer or a time meanwhile: what it saved stays, and a result that contradicts
    // it is not taken at all, neither into the entry nor into the legs.
    if (schreibeStaffelmeldungUeberGelesenes(meet_, meet_.meldungDatei(), wk, m.SatzNr, meet_.staffelDatei(), gelesen, neu) ==
        Rueckschrieb::Abgewiesen) {
        zeigeWarnung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + TrimBlanks(such_.Vorname.text()) +
                                                 u' ' + TrimBlanks(such_.Familienname.text()) +
                                                 QStringLiteral("\nWK: %1").arg(wk)));
        return;
    }
    for (const LenexElement* pos : r.alle(QStringLiteral("RELAYPOSITION"))) liesStaffelposition(wk, nr, *pos);
}

void LenexMeldeImport::liesZwischenzeiten(int wk, Meldesatz& m, std::vector<Staffelsatz>& beine,
                                          const QList<const LenexElement*>& splits) {
    if (splits.isEmpty()) return;
    // The split distances of an event, read once per run.
    auto gefunden = distanzen_.find(wk);
    if (gefunden == distanzen_.end()) {
        const auto zz = meet_.zZeitenDatei();
        std::optional<Zwischenzeitensatz> z;
        if (zz.exists() && zz.count() > wk) z = zz.read(wk);
        gefunden = distanzen_.insert(wk, z);
    }
    if (!gefunden->has_value()) return;
    const Zwischenzeitensatz& z = **gefunden;
    const int teilnehmer = meet_.puffer().wk.Staffelteilnehmer;
    // Every split of the result goes into the legs in memory; the caller writes them
    // with the entry in one step (a large results file holds tens of thousands of splits).
    // A relay entry without legs (StaffelAbNr 0) has none to fill.
    if (teilnehmer > 0 && beine.empty()) return;
    for (const LenexElement* split : splits) {
        const QString strecke = split->wert(QStringLiteral("distance")).left(15);
        QString zeit;
        if (!this->zeit(*split, QStringLiteral("swimtime"), zeit)) continue;
        if (teilnehmer == 0) {
            for (int pos = 1; pos <= 30; ++pos) {
                if (QString::number(int(z.Strecke[size_t(pos - 1)])) == strecke) {
                    m.ZZeit[size_t(pos - 1)] = zeit;
                    break;
                }
            }
            continue;
        }
        const int proSchwimmer = z.Strecke[30];
        // The leg's end follows its own splits, where both writers and the DSV
        // results reader keep it.
        const size_t beinende = size_t(std::min(int(meet_.puffer().wk.Zwischenzeiten), 30));
        for (int k = 1; k <= teilnehmer; ++k) {
            Staffelsatz& s = beine[size_t(k - 1)];
            for (int pos = 1; pos <= 31; ++pos) {
                const int d = z.Strecke[size_t(pos - 1)];
                // Positions without a distance are no split of this leg.
                if (pos <= 30 && d <= 0) continue;
                if (QString::number((k - 1) * proSchwimmer + d) == strecke) {
                    s.Zeiten[pos <= 30 ? size_t(pos - 1) : beinende] = zeit;
                    break;
                }
            }
        }
    }
}

void LenexMeldeImport::liesStaffelposition(int wk, int nr, const LenexElement& pos) {
    if (!pos.hat(QStringLiteral("athleteid"))) return;
    Staffelposition p;
    p.wk = wk;
    p.meldung = nr;
    p.team = such_.SatzNr;
    p.strecke = pos.ganzzahlOderMinus1(QStringLiteral("number"));
    p.athlet = pos.ganzzahlOderMinus1(QStringLiteral("athleteid"));
    p.zeile = pos.zeile;
    p.nummerText = pos.text(QStringLiteral("number"));
    p.athletText = pos.text(QStringLiteral("athleteid"));
    staffelpositionen_ << p;
}

void LenexMeldeImport::besetzeStaffelbeine() {
    // The positions of one entry together, entries in the order the file gave them.
    QList<std::pair<int, int>> meldungen;
    QHash<std::pair<int, int>, QList<Staffelposition>> positionen;
    for (const Staffelposition& p : staffelpositionen_) {
        const std::pair<int, int> k{p.wk, p.meldung};
        if (!positionen.contains(k)) meldungen << k;
        positionen[k] << p;
    }
    for (const auto& [wk, nr] : meldungen) {
        const int teilnehmer = meet_.wkTitelDatei().read(wk).Staffelteilnehmer;
        const QList<Staffelposition> liste = positionen.value({wk, nr});
        std::vector<std::pair<int, int>> besetzt;  // leg, person
        for (const Staffelposition& p : liste) {
            const QString bein = QStringLiteral("Zeile %1: <RELAYPOSITION number=\"%2\" athleteid=\"%3\">").arg(p.zeile).arg(p.nummerText, p.athletText);
            if (p.strecke <= 0 || p.strecke > teilnehmer) {
                nichtUebernommen_ << bein + QStringLiteral(": die Staffel hat die Strecken 1 .. %1").arg(teilnehmer);
                continue;
            }
            if (p.athlet <= 0) {
                nichtUebernommen_ << bein + QStringLiteral(": keine gültige Athleten-ID, die Strecke bleibt leer");
                continue;
            }
            // The lowest person record that holds this athlete id.
            const auto it = personenZuAthlet_.constFind(p.athlet);
            if (it == personenZuAthlet_.constEnd() || it->empty()) {
                nichtUebernommen_ << bein + (athletenDerDatei_.contains(p.athlet)
                                                 ? QStringLiteral(": der Aktive wurde nicht übernommen, die Strecke bleibt leer")
                                                 : QStringLiteral(": kein Aktiver der Datei hat diese ID, die Strecke bleibt leer"));
                continue;
            }
            besetzt.emplace_back(int(p.strecke), *it->begin());
        }
        if (besetzt.empty()) continue;
        meet_.AssignEventFiles(wk);
        const auto meldungDatei = meet_.meldungDatei();
        // The entry keeps naming these legs while the swimmers go in: its lock is held.
        const Satzsperre sperre(meldungDatei);
        const Meldesatz m = meldungDatei.read(nr);
        // Another station may have put another entry there since the relay was stored:
        // its legs are not this relay's.
        if (m.Name != liste.first().team) {
            zeigeWarnung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: Staffelschwimmer von %1\nWK: %2")
                                                         .arg(benennePerson(meet_, liste.first().team))
                                                         .arg(wk)));
            continue;
        }
        const auto staffel = meet_.staffelDatei();
        // A relay entry without legs (StaffelAbNr 0) has none to fill.
        std::vector<Staffelsatz> gelesen = liesStaffelbeine(staffel, m, teilnehmer);
        if (gelesen.empty()) continue;
        std::vector<Staffelsatz> neu = gelesen;
        for (const auto& [strecke, person] : besetzt) neu[size_t(strecke - 1)].Name = uint16_t(person);
        // A time another station gave a leg meanwhile stays beside the swimmer.
        if (schreibeStaffelbeineUeberGelesenes(meldungDatei, nr, staffel, m, gelesen, neu) == Rueckschrieb::Abgewiesen) {
            QStringList beine;
            for (const auto& [strecke, person] : besetzt) beine << QStringLiteral("%1 (%2)").arg(strecke).arg(benennePerson(meet_, person));
            zeigeWarnung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: Staffelschwimmer %1\nWK: %2")
                                                         .arg(beine.join(QStringLiteral(", ")))
                                                         .arg(wk)));
        }
    }
    staffelpositionen_.clear();
}

} // namespace wellar
