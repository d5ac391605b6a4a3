#include "lenexschreiber.h"

#include "print/wettkampffolge.h"

#include "lesepuffer.h"
#include "meldgeld.h"

#include "laufzahl.h"
#include "lenexcodes.h"

#include "import/handicapzuordnung.h"

#include "hinweis.h"
#include "meetverweise.h"
#include "paths.h"
#include "personen.h"
#include "satzzugriff.h"
#include "pflichtzeiten.h"
#include "standard.h"
#include "texte.h"
#include "ergebnisgruppe.h"
#include "wertungsgeschlecht.h"
#include "zeiten.h"

#include <cmath>

namespace wellar {

// ------------------------------------------------------------- run state

namespace {
LenexHersteller& hersteller() {
    static LenexHersteller h;
    return h;
}
} // namespace

void setzeLenexHersteller(const LenexHersteller& h) { hersteller() = h; }
const LenexHersteller& lenexHersteller() { return hersteller(); }

LenexKontakt& lenexMeetKontakt() {
    static LenexKontakt k;
    return k;
}

int& lenexIdScheme() {
    static int s = 0;
    return s;
}

LenexKontakt kontaktAusGastgeber(const Meet& meet) {
    const VeranstaltungTitSatz t = meet.titelSatz();
    const auto optDatei = meet.optDatei();
    const VeranstaltungOptSatz o = optDatei.exists() && optDatei.count() > 0 ? meet.optionenSatz() : VeranstaltungOptSatz{};
    LenexKontakt k;
    k.name = t.AusrName.text();
    k.street = t.AusrStrasse.text();
    k.city = t.AusrOrt.text();
    k.zip = t.AusrPLZ.text();
    k.country = t.AusrLand.text();
    k.phone = t.AusrTelefon.text();
    k.fax = t.AusrFax.text();
    k.email = o.AusreMail.text();
    return k;
}

// ------------------------------------------------------------- pure helpers

QString lenexWert(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) continue;
        if (u == 0xFFFE || u == 0xFFFF) continue;
        if (c.isHighSurrogate()) {
            if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out.append(c);
                out.append(text.at(++i));
            }
            continue;
        }
        if (c.isLowSurrogate()) continue;
        out.append(c);
    }
    // A cut must not split a surrogate pair.
    if (out.size() > 255) out.truncate(out.at(254).isHighSurrogate() ? 254 : 255);
    return out;
}

namespace {

// A user text: blanks at both ends removed, then the value rule.
QString txt(const QString& s) { return lenexWert(TrimBlanks(lenexWert(s))); }

bool offen(const QString& jahr) {
    const QString j = jahr.left(4);
    return j == QStringLiteral("u.ä.") || j == QStringLiteral("u.j.") || TrimBlanks(j).isEmpty();
}

int zahl(const QString& s) { return TrimBlanks(s).toInt(); }

template <typename R>
std::vector<R> liesAlle(const RecordFile<R>& f) {
    if (!f.exists()) return {};
    return f.readAll();
}

QString gender(char c, bool mitD) {
    switch (QChar::toUpper(char16_t(uint8_t(c)))) {
    case u'M': return QStringLiteral("M");
    case u'W': return QStringLiteral("F");
    case u'X': return mitD ? QString() : QStringLiteral("X");
    case u'D': return mitD ? QStringLiteral("D") : QString();
    default: return {};
    }
}

QString resultId(int wk, int r) {
    return QStringLiteral("%1%2").arg(wk, 3, 10, QLatin1Char('0')).arg(r, 5, 10, QLatin1Char('0'));
}

} // namespace

QString LenexTimeText(const QString& gespeichert, bool freiwasser) {
    // A field that holds no time at all is "no time", never a cut-off text such as "00:".
    if (TrimBlanks(gespeichert.left(8)).isEmpty()) return QStringLiteral("NT");
    QString t;
    if (freiwasser) {
        t = FormatTimeForOutput(gespeichert.left(8), Zeitform::Stunden, false);
        if (t.startsWith(QLatin1Char(' '))) t[0] = QLatin1Char('0');
    } else {
        t = QStringLiteral("00:") + gespeichert.left(8);
        if (t.size() > 3 && t.at(3) == QLatin1Char(' ')) t[3] = QLatin1Char('0');
    }
    if (t.size() > 8) t[8] = QLatin1Char('.');
    return t.left(20);
}

QString LenexHeatId(int wk, int lauf) { return QString::number(wk) + QStringLiteral("%1").arg(lauf, 3, 10, QLatin1Char('0')); }

QString LenexAgeAtEvent(const QString& jahr, int wkJahr) {
    const QString j = jahr.left(4);
    if (j == QStringLiteral("u.ä.") || j == QStringLiteral("u.j.")) return QStringLiteral("-1");
    return QString::number(wkJahr - zahl(j)).left(4);
}

QString lenexCent(double euro) {
    return TrimBlanks(QString::number(euro, 'f', 2).remove(QLatin1Char('.')));
}

QString lenexStaffelNummer(const QString& name) {
    QString n = name.left(20);
    const int p = n.indexOf(QLatin1Char('.'));
    if (p >= 0) n = n.left(p);
    return n.isEmpty() ? QStringLiteral("0") : n;
}

LenexStil lenexStil(const QString& titel, int ausuebung) {
    LenexStil s;
    const QString t = TrimBlanks(titel);
    const int m = t.indexOf(QStringLiteral(" m "));
    const QString teil = m >= 0 ? t.left(m).toUpper() : QString();
    const int x1 = teil.indexOf(QLatin1Char('X'));
    if (x1 >= 0) {
        s.relaycount = teil.left(x1);
        s.distance = teil.mid(teil.lastIndexOf(QLatin1Char('X')) + 1);
    } else {
        s.relaycount = QStringLiteral("1");
        s.distance = teil;
    }
    const QString g = t.toUpper();
    if (g.contains(QStringLiteral("FREISTIL"))) s.stroke = QStringLiteral("FREE");
    else if (g.contains(QStringLiteral("BRUST"))) s.stroke = QStringLiteral("BREAST");
    else if (g.contains(QStringLiteral("RÜCKEN")) || g.contains(QStringLiteral("RüCKEN"))) s.stroke = QStringLiteral("BACK");
    else if (g.contains(QStringLiteral("SCHMETTERLING"))) s.stroke = QStringLiteral("FLY");
    else if (g.contains(QStringLiteral("LAGEN"))) s.stroke = QStringLiteral("MEDLEY");
    else s.stroke = QStringLiteral("UNKNOWN");
    static const char* techniken[] = {"", "KICK", "PULL", "START", "TURN", "GLIDE"};
    if (ausuebung >= 1 && ausuebung <= 5) s.technique = QString::fromLatin1(techniken[ausuebung]);
    return s;
}

LenexAlter lenexAlterNachGruppentitel(const Wertungskonservensatz& t, int wkJahr) {
    const QString m1 = QStringLiteral("-1");
    if (!t.Serientitel) {
        const QString titel = RemoveAllBlanks(t.Gruppentitel.text()).left(40);
        struct Summe {
            int von, bis;
            const char* jahre;
        };
        static const Summe summen[] = {{80, 99, "80-99Jahre"},       {100, 119, "100-119Jahre"}, {120, 159, "120-159Jahre"},
                                       {160, 199, "160-199Jahre"},   {200, 239, "200-239Jahre"}, {240, 279, "240-279Jahre"},
                                       {280, 319, "280-319Jahre"},   {320, 359, "320-359Jahre"}, {360, -1, "360Jahreu.ä."}};
        for (const Summe& s : summen) {
            const QString ak = QString::number(s.von) + QLatin1Char('+');
            if (titel == QString::fromUtf8(s.jahre) || titel == QStringLiteral("AK") + ak ||
                titel == QStringLiteral("Alterklasse") + ak)
                return {m1, m1, QString::number(s.von), QString::number(s.bis)};
        }
        struct Jugend {
            const char* name;
            int min, max;
        };
        static const Jugend jugend[] = {{"JugendF", -1, 7},   {"JugendE", 8, 9},   {"JugendD", 10, 11},
                                        {"JugendC", 12, 13},  {"JugendB", 14, 15}, {"JugendA", 16, 17}};
        for (const Jugend& j : jugend)
            if (titel == QLatin1String(j.name)) return {QString::number(j.min), QString::number(j.max), m1, m1};
        if (titel.startsWith(QStringLiteral("Junior"))) return {QStringLiteral("18"), QStringLiteral("19"), m1, m1};
        for (int k = 20; k <= 100; k += 5) {
            if (titel == QStringLiteral("Altersklasse") + QString::number(k) ||
                titel.toUpper() == QStringLiteral("AK") + QString::number(k))
                return {QString::number(k), k == 100 ? m1 : QString::number(k + 4), m1, m1};
        }
    }
    return {LenexAgeAtEvent(t.jung.text(), wkJahr), LenexAgeAtEvent(t.alt.text(), wkJahr), m1, m1};
}

std::vector<std::pair<QString, QString>> lenexAusschlussBereiche(const QString& ta, const QString& tj, const QString& oa,
                                                                  const QString& oj) {
    const bool taOffen = offen(ta), tjOffen = offen(tj), oaOffen = offen(oa), ojOffen = offen(oj);
    const auto nachOa = [&] {  // up to OA - 1, lowered to TJ
        int bis = zahl(oa) - 1;
        if (!tjOffen && zahl(tj) < bis) bis = zahl(tj);
        return bis;
    };
    const auto abOj = [&] {  // from OJ + 1, raised to TA
        int von = zahl(oj) + 1;
        if (!taOffen && zahl(ta) > von) von = zahl(ta);
        return von;
    };
    std::vector<std::pair<QString, QString>> r;
    const auto dazu = [&](const QString& von, const QString& bis) {
        if (!von.isEmpty() && !bis.isEmpty() && zahl(von) > zahl(bis)) return;
        r.emplace_back(von, bis);
    };
    if (oaOffen && ojOffen) {
        dazu(QStringLiteral("2100"), QStringLiteral("2100"));
    } else if (oaOffen) {
        dazu(QString::number(abOj()), QString());
    } else if (ojOffen) {
        dazu(QString(), QString::number(nachOa()));
    } else {
        dazu(taOffen ? QString() : QString::number(zahl(ta)), QString::number(nachOa()));
        dazu(QString::number(abOj()), tjOffen ? QString() : QString::number(zahl(tj)));
    }
    return r;
}

// ------------------------------------------------------------- the writer


LenexSchreiber::LenexSchreiber(Meet& meet, LenexFrager& frager, const LenexEinstellungen& e)
    : meet_(meet), frager_(frager), e_(e), xml_(&text_) {
    xml_.setAutoFormatting(true);
    xml_.setAutoFormattingIndent(2);
    titel_ = meet.titelSatz();
    freiwasser_ = titel_.Freiwasser;
    const auto optDatei = meet.optDatei();
    opt_ = optDatei.exists() && optDatei.count() > 0 ? meet.optionenSatz() : VeranstaltungOptSatz{};
    wks_ = meet.wkTitelDatei().readAll();
    // Every event's section, heats-of event and templates within their files, and no
    // event lost from the end of WkTitel.Dat: before the first line is written.
    Verweispruefung(meet).pruefeWettkaempfe();
    konserven_ = liesAlle(meet.wertungDatei());
    if (e.kopien) {
        vereine_ = e.kopien->vereine;
        namen_ = e.kopien->namen;
    } else {
        vereine_ = meet.vereineDatei().readAll();
        namen_ = meet.namenDatei().readAll();
    }
    namen2_ = liesAlle(meet.namen2Datei());
    karis_ = liesAlle(meet.kariDatei());
    bearbeitet_.assign(karis_.size(), false);
    klassen_ = liesAlle(meet.schadenDatei());
    zz_ = liesAlle(meet.zZeitenDatei());
    gebuehren_ = LiesMeldegelder(meet);
    meStart_ = liesAlle(meet.meStartDatei());
}

LenexSchreiber::~LenexSchreiber() = default;

const LenexSchreiber::WkDaten& LenexSchreiber::wkDaten(int wk) {
    auto& p = wkDaten_[wk];
    if (p) return *p;
    p = std::make_unique<WkDaten>();
    WkDaten& d = *p;
    d.meldungen = liesAlle(meet_.eventFile<Meldesatz>(wkdateien::Meldung, wk));
    const WkTitelSatz& titel = satzAus(wks_, wk, meet_.wkTitelDatei().path());
    d.beine = Staffelbeine(meet_, wk, int(titel.Staffelteilnehmer));
    d.texte = liesAlle(meet_.eventFile<Meldetextsatz>(wkdateien::Meldtext, wk));
    d.meldeerg = liesAlle(meet_.eventFile<IndexSatz>(wkdateien::Meldeerg, wk));
    // A heat cut short is the file's error: no entry keeps the id of a heat left out.
    ganzeLaeufe(d.meldeerg, laneCount(titel), meet_.eventFile<IndexSatz>(wkdateien::Meldeerg, wk).path());
    d.protokol = liesAlle(meet_.eventFile<IndexSatz>(wkdateien::Protokol, wk));
    // The entries themselves first (an entry of bytes FF is the entry file's damage), the
    // heats and places that name them, and the protocol whole: one that lost places at
    // its end is the file's error, never a ranking without them.
    if (!verweise_) verweise_ = std::make_unique<Verweispruefung>(meet_);
    verweise_->pruefeVerweiseAuf(wkdateien::Meldung, wk);
    verweise_->pruefeDatei(wkdateien::Protokol, wk);
    for (size_t r = 1; r < d.meldungen.size(); ++r) d.nachName[int(d.meldungen[r].Name)].push_back(int(r));
    // The clubs' lists reach an entry only through its swimmer and the swimmer's club,
    // and a heat or place only through its entry: a number beyond its file is the
    // file's error here, never an entry, team or heat left out of the file.
    for (size_t r = 1; r < d.meldungen.size(); ++r) {
        const Meldesatz& m = d.meldungen[r];
        if (m.Status.code() < uint8_t(' ')) continue;
        const Namensatz& p = person(int(m.Name));
        if (int(p.Verein) > 0) satzAus(vereine_, int(p.Verein), meet_.vereineDatei().path());
    }
    for (size_t s = d.meldeerg.size(); s-- > 1;)
        if (int(d.meldeerg[s]) > 0) d.slot.insert(int(d.meldeerg[s]), int(s));
    return d;
}

const Namensatz& LenexSchreiber::person(int nr) const { return satzAus(namen_, nr, meet_.namenDatei().path()); }

void LenexSchreiber::element(const QString& name, const std::vector<std::pair<QString, QString>>& attribute, bool leer) {
    if (leer) xml_.writeEmptyElement(name);
    else xml_.writeStartElement(name);
    for (const auto& [n, w] : attribute) xml_.writeAttribute(n, lenexWert(w));
}

QString LenexSchreiber::course() const {
    if (titel_.Freiwasser) return QStringLiteral("OPEN");
    switch (int(titel_.Bahnlaenge)) {
    case 16: return QStringLiteral("SCM16");
    case 25: return QStringLiteral("SCM");
    case 33: return QStringLiteral("SCM33");
    case 50: return QStringLiteral("LCM");
    default: return {};
    }
}

int LenexSchreiber::laneCount(const WkTitelSatz& wk) const {
    const int b = wk.Bahnen;
    return wk.Doppelbelegung ? 2 * b : b;
}

void LenexSchreiber::WriteLenexHeader(bool isoDeclaration) {
    iso_ = isoDeclaration;
    if (e_.version != 2 && e_.version != 3) return;
    xml_.writeStartElement(QStringLiteral("LENEX"));
    xml_.writeAttribute(QStringLiteral("version"), e_.version == 2 ? QStringLiteral("2.0") : QStringLiteral("3.0"));
    const LenexHersteller& h = lenexHersteller();
    element(QStringLiteral("CONSTRUCTOR"),
            {{QStringLiteral("name"), txt(h.name)},
             {QStringLiteral("registration"), txt(titel_.Ausrichter.text())},
             {QStringLiteral("version"), txt(h.version)}},
            false);
    const LenexKontakt& k = h.kontakt;
    element(QStringLiteral("CONTACT"),
            {{QStringLiteral("name"), txt(k.name)},
             {QStringLiteral("street"), txt(k.street)},
             {QStringLiteral("city"), txt(k.city)},
             {QStringLiteral("zip"), txt(k.zip)},
             {QStringLiteral("country"), txt(k.country)},
             {QStringLiteral("phone"), txt(k.phone)},
             {QStringLiteral("fax"), txt(k.fax)},
             {QStringLiteral("email"), txt(k.email)}},
            true);
    ende();
}

void LenexSchreiber::OpenLenexMeet(bool withDeadlineAndFees) {
    xml_.writeStartElement(QStringLiteral("MEETS"));
    std::vector<std::pair<QString, QString>> a = {{QStringLiteral("name"), txt(titel_.Veranstaltungsname.text())},
                                                  {QStringLiteral("city"), txt(titel_.Ort.text())}};
    if (!course().isEmpty()) a.emplace_back(QStringLiteral("course"), course());
    const QString land = titel_.BadLand.text();
    const int k = land.indexOf(QStringLiteral("( "));
    a.emplace_back(QStringLiteral("nation"), txt(k >= 0 ? land.mid(k + 2, 3) : land.mid(1, 3)));
    a.emplace_back(QStringLiteral("promoter"), txt(titel_.Veranstalter.text()));
    a.emplace_back(QStringLiteral("organizer"), txt(titel_.Ausrichter.text()));
    const LenexKontakt& c = lenexMeetKontakt();
    if (withDeadlineAndFees) {
        a.emplace_back(QStringLiteral("deadline"), txt(c.deadline));
        a.emplace_back(QStringLiteral("deadlinetime"), txt(c.deadlinetime));
    }
    static const char* timing[] = {"MANUAL1", "AUTOMATIC", "SEMIAUTOMATIC"};
    if (int(titel_.Zeitnahme) <= 2) a.emplace_back(QStringLiteral("timing"), QString::fromLatin1(timing[int(titel_.Zeitnahme)]));
    element(QStringLiteral("MEET"), a, false);
    element(QStringLiteral("CONTACT"),
            {{QStringLiteral("name"), txt(c.name)},
             {QStringLiteral("street"), txt(c.street)},
             {QStringLiteral("city"), txt(c.city)},
             {QStringLiteral("zip"), txt(c.zip)},
             {QStringLiteral("country"), IsoCountryCode(c.country)},
             {QStringLiteral("phone"), txt(c.phone)},
             {QStringLiteral("fax"), txt(c.fax)},
             {QStringLiteral("email"), txt(c.email)}},
            true);
    const QString datum1 = wks_.size() > 1 ? wks_[1].Datum.text() : QString();
    element(QStringLiteral("AGEDATE"), {{QStringLiteral("type"), QStringLiteral("YEAR")}, {QStringLiteral("value"), DateToIsoText(datum1)}},
            true);
    if (withDeadlineAndFees) {
        xml_.writeStartElement(QStringLiteral("FEES"));
        const double pauschale = meldegeldPauschale(meet_, gebuehren_);
        element(QStringLiteral("FEE"),
                {{QStringLiteral("type"), QStringLiteral("CLUB")},
                 {QStringLiteral("value"), lenexCent(pauschale)},
                 {QStringLiteral("currency"), QStringLiteral("EUR")}},
                true);
        ende();
    }
}

void LenexSchreiber::WriteQualify(const QString& conversion, const QString& from, const QString& until) {
    element(QStringLiteral("QUALIFY"),
            {{QStringLiteral("conversion"), conversion},
             {QStringLiteral("from"), from},
             {QStringLiteral("until"), until},
             {QStringLiteral("relaymode"), QStringLiteral("CLUB")}},
            true);
}

void LenexSchreiber::CloseLenexMeet() {
    ende();  // MEET
    ende();  // MEETS
}

void LenexSchreiber::WriteLenexEnd() { xml_.writeEndDocument(); }

QByteArray LenexSchreiber::dokument() const {
    QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(iso_ ? QStringLiteral("iso-8859-1") : QStringLiteral("UTF-8"));
    QString rumpf = text_;
    while (rumpf.startsWith(QLatin1Char('\n'))) rumpf.remove(0, 1);
    if (!rumpf.endsWith(QLatin1Char('\n'))) rumpf.append(QLatin1Char('\n'));
    t += rumpf;
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (!iso_) return t.toUtf8();
    QByteArray b;
    b.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.unicode() < 0x100) {
            b.append(char(c.unicode()));
            continue;
        }
        char32_t cp = c.unicode();
        if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) cp = QChar::surrogateToUcs4(c, t.at(++i));
        b.append("&#" + QByteArray::number(uint(cp)) + ';');
    }
    return b;
}

// ------------------------------------------------------------- sessions

void LenexSchreiber::WriteLenexSessions(bool withFees, bool withTimeStandardRefs, bool withRankings, bool withHeats,
                                        bool withDaytimes) {
    xml_.writeStartElement(QStringLiteral("SESSIONS"));
    int abschnitt = 0, order = 0;
    bool offenerAbschnitt = false;
    const int letzter = int(wks_.size()) - 1;
    // The first event other than n whose heats feed n: n is a later round then.
    std::vector<int> vorlaufVon(size_t(std::max(letzter + 1, 1)), 0);
    for (int i = 1; i <= letzter; ++i) {
        const int z = wks_[size_t(i)].VorlaufVonWk;
        // A heats-of event beyond WkTitel.Dat is the file's error.
        if (z > 0) satzAus(wks_, z, meet_.wkTitelDatei().path());
        if (z > 0 && z <= letzter && z != i && vorlaufVon[size_t(z)] == 0) vorlaufVon[size_t(z)] = i;
    }
    const auto schliesse = [&] {
        ende();  // EVENTS
        if (withRankings || withHeats) WriteLenexJudges(abschnitt);
        ende();  // SESSION
    };
    for (int n = 1; n <= letzter && n <= kMaxWettkaempfe; ++n) {
        if (!e_.auswahl[size_t(n)]) continue;
        const WkTitelSatz& wk = wks_[size_t(n)];
        const WkDaten& d = wkDaten(n);
        // Events of section 0 get a session of their own rather than none.
        if (!offenerAbschnitt || int(wk.Abschnitt) != abschnitt) {
            if (offenerAbschnitt) schliesse();
            abschnitt = wk.Abschnitt;
            element(QStringLiteral("SESSION"),
                    {{QStringLiteral("date"), DateToIsoText(wk.Datum.text())}, {QStringLiteral("number"), QString::number(abschnitt)}},
                    false);
            xml_.writeStartElement(QStringLiteral("EVENTS"));
            offenerAbschnitt = true;
            order = 0;
        }
        ++order;
        std::vector<std::pair<QString, QString>> a = {{QStringLiteral("eventid"), QString::number(n)},
                                                      {QStringLiteral("number"), wk.WkNrAlpha.text()},
                                                      {QStringLiteral("order"), QString::number(order)}};
        const QString g = gender(wk.Geschlecht, false);
        if (!g.isEmpty()) a.emplace_back(QStringLiteral("gender"), g);
        if (e_.version == 2 && withTimeStandardRefs)
            a.emplace_back(QStringLiteral("timestandardlistname"), QStringLiteral("Limite eventid=") + QString::number(n));
        const bool runde = wk.VorlaufVonWk > 0, vorlauf = vorlaufVon[size_t(n)] > 0;
        a.emplace_back(QStringLiteral("round"), runde ? (vorlauf ? QStringLiteral("QUA") : QStringLiteral("PRE"))
                                                      : (vorlauf ? QStringLiteral("FIN") : QStringLiteral("TIM")));
        element(QStringLiteral("EVENT"), a, false);
        const LenexStil s = lenexStil(wk.Name.text(), wk.Ausuebung);
        std::vector<std::pair<QString, QString>> st = {{QStringLiteral("name"), txt(wk.Name.text())},
                                                       {QStringLiteral("relaycount"), s.relaycount},
                                                       {QStringLiteral("distance"), s.distance},
                                                       {QStringLiteral("stroke"), s.stroke}};
        if (!s.technique.isEmpty()) st.emplace_back(QStringLiteral("technique"), s.technique);
        element(QStringLiteral("SWIMSTYLE"), st, true);
        if (withFees) {
            const double fee = meldegeldSatz(gebuehren_, n, meet_.meldGeldDatei().path());
            element(QStringLiteral("FEE"), {{QStringLiteral("value"), lenexCent(fee)}, {QStringLiteral("currency"), QStringLiteral("EUR")}},
                    true);
        }
        writeAgeGroups(n, d, withRankings);
        if (e_.version == 3 && withTimeStandardRefs) {
            xml_.writeStartElement(QStringLiteral("TIMESTANDARDREFS"));
            element(QStringLiteral("TIMESTANDARDREF"), {{QStringLiteral("timestandardlistid"), QString::number(n)}}, true);
            ende();
        }
        if (e_.version == 3 && withHeats) writeHeats(n, d, withDaytimes);
        ende();  // EVENT
    }
    if (offenerAbschnitt) schliesse();
    ende();  // SESSIONS
}

void LenexSchreiber::writeAgeGroups(int n, const WkDaten& d, bool withRankings) {
    const WkTitelSatz& wk = wks_[size_t(n)];
    xml_.writeStartElement(QStringLiteral("AGEGROUPS"));
    const int ref = zahl(wk.Datum.text().right(4));
    const QString eAlt = wk.AeltesterJg.text(), eJung = wk.JuengsterJg.text();
    for (int g = 1; g <= kMaxWertungen; ++g) {
        const int kNr = wk.wertung(g).KonservenNr;
        if (kNr < 0) continue;
        const Wertungskonservensatz& t = satzAus(konserven_, kNr, meet_.wertungDatei().path());
        const QString tAlt = t.alt.text(), tJung = t.jung.text();
        QString agemax, agemin;
        if (tAlt == QStringLiteral("u.ä.")) {
            agemax = offen(eAlt) ? QStringLiteral("-1") : QString::number(ref - zahl(eAlt));
        } else {
            QString spaeter = tAlt;
            if (!offen(eAlt) && eAlt > spaeter) spaeter = eAlt;
            agemax = QString::number(ref - zahl(spaeter));
        }
        if (tJung == QStringLiteral("u.j.")) {
            agemin = offen(eJung) ? QStringLiteral("-1") : QString::number(ref - zahl(eJung));
        } else {
            QString frueher = tJung;
            if (!offen(eJung) && eJung < frueher) frueher = eJung;
            agemin = QString::number(ref - zahl(frueher));
        }
        std::vector<std::pair<QString, QString>> a = {{QStringLiteral("agemax"), agemax},
                                                      {QStringLiteral("agemin"), agemin},
                                                      {QStringLiteral("agegroupid"), QString::number(g)}};
        // A women's or men's group of a mixed event says so.
        const char geschlecht = wertungsGeschlecht(wk.wertung(g));
        if (geschlecht != 0) a.emplace_back(QStringLiteral("gender"), gender(geschlecht, false));
        if (int(wk.Bestenliste) == 1) a.emplace_back(QStringLiteral("type"), QStringLiteral("MASTERS"));
        const bool rankings = withRankings && e_.version == 3;
        element(QStringLiteral("AGEGROUP"), a, !rankings);
        if (!rankings) continue;
        xml_.writeStartElement(QStringLiteral("RANKINGS"));
        const Ergebnisgruppe gruppe = ergebnisgruppe(wk, g, t);
        for (size_t i = 1; i < d.protokol.size(); ++i) {
            const int r = d.protokol[i];
            if (r <= 0) continue;
            // An entry or person beyond its file throws, naming it.
            const Meldesatz& m = satzAus(d.meldungen, r, meet_.eventFile<Meldesatz>(wkdateien::Meldung, n).path());
            const Namensatz& p = person(m.Name);
            if (!gruppe.enthaelt(p)) continue;
            const MeldeWertung& w = m.Wertung[size_t(g - 1)];
            const int platz = w.Platz;
            element(QStringLiteral("RANKING"),
                    {{QStringLiteral("place"), platz == 0 ? QStringLiteral("-1") : QString::number(platz)},
                     {QStringLiteral("points"), QString::number(qRound64(double(w.Punkte)))},
                     {QStringLiteral("resultid"), resultId(n, r)}},
                    true);
        }
        ende();  // RANKINGS
        ende();  // AGEGROUP
    }
    ende();  // AGEGROUPS
}

void LenexSchreiber::writeHeats(int n, const WkDaten& dc, bool withDaytimes) {
    WkDaten& d = const_cast<WkDaten&>(dc);
    const WkTitelSatz& wk = wks_[size_t(n)];
    const int bahnen = laneCount(wk);
    const int laeufe = ganzeLaeufe(d.meldeerg, bahnen, meet_.eventFile<IndexSatz>(wkdateien::Meldeerg, n).path());
    const bool finale = !d.meldeerg.empty() && int(d.meldeerg[0]) == 1;
    const bool ohnePlan =
        withDaytimes && OhneZeitplan(satzAus(meStart_, n, meet_.meStartDatei().path()).Startzeit.text(),
                                     satzAus(meStart_, n, meet_.meStartDatei().path()).Endzeit.text());
    if (withDaytimes && d.uhrzeiten.empty()) {
        // Estimated starts: the event's start plus, per heat, its longest entry time
        // (the event's maximum for entries without time) and the pause.
        // ME-Start.Dat holds a record per event: one beyond it is the file's error, not a start at 00:00.
        const ME_Start_Satz& st = satzAus(meStart_, n, meet_.meStartDatei().path());
        const QString s = st.Startzeit.text();
        double uhr = zahl(s.mid(0, 2)) * 3600.0 + zahl(s.mid(3, 2)) * 60.0 + QString(s.mid(6)).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble();
        const auto sekunden = [&](const QString& zeit) {
            return freiwasser_ ? TimeTextToSeconds(FormatTimeForOutput(zeit, Zeitform::Stunden, false), Zeitform::Stunden)
                               : TimeTextToSeconds(zeit, Zeitform::Minuten);
        };
        const auto hhmm = [](double t) {
            const qint64 g = qint64(t);
            return QStringLiteral("%1:%2").arg((g / 3600) % 24, 2, 10, QLatin1Char('0')).arg((g / 60) % 60, 2, 10, QLatin1Char('0'));
        };
        d.uhrzeiten.push_back(QStringLiteral("00:00"));
        for (int i = 0; i <= laeufe; ++i) {
            if (i > 0) {
                double laengste = 0;
                for (int b = 1; b <= bahnen; ++b) {
                    const size_t slot = size_t((i - 1) * bahnen + b);
                    const int r = slot < d.meldeerg.size() ? int(d.meldeerg[slot]) : 0;
                    // An empty lane has no entry; one beyond Meldung.NNN throws, naming it.
                    const Meldesatz* m = r > 0 ? &satzAus(d.meldungen, r, meet_.eventFile<Meldesatz>(wkdateien::Meldung, n).path()) : nullptr;
                    QString zeit = m ? m->Meldezeit.text() : QString();
                    if (!m || zeit == QStringLiteral(" 0:00,00")) zeit = wk.maximalZeit.text();
                    laengste = std::max(laengste, sekunden(zeit));
                }
                uhr += laengste + int(st.PauseLauf);
            }
            d.uhrzeiten.push_back(hhmm(uhr));
        }
    }
    xml_.writeStartElement(QStringLiteral("HEATS"));
    for (int h = 1; h <= laeufe; ++h) {
        std::vector<std::pair<QString, QString>> a = {{QStringLiteral("heatid"), LenexHeatId(n, h)},
                                                      {QStringLiteral("number"), QString::number(h)}};
        if (finale && laeufe - h < 4) a.emplace_back(QStringLiteral("final"), QString(QChar(u'A' + (laeufe - h))));
        // An event the time plan holds no times for has no heat times: never 00:00 and
        // what follows from midnight.
        if (withDaytimes && !ohnePlan) a.emplace_back(QStringLiteral("daytime"), size_t(h) < d.uhrzeiten.size() ? d.uhrzeiten[size_t(h)] : QString());
        element(QStringLiteral("HEAT"), a, true);
    }
    ende();
}

QString LenexSchreiber::heatLaneAttribute(const WkDaten& d, int wk, int r, QString& lane) const {
    const auto it = d.slot.constFind(r);
    const WkTitelSatz& w = wks_[size_t(wk)];
    const int bahnen = laneCount(w);
    if (it == d.slot.constEnd() || bahnen <= 0) {
        lane = QStringLiteral("0");
        return QStringLiteral("0");
    }
    const int s = it.value();
    const int lauf = (s - 1) / bahnen + 1;
    const int pos = s - (lauf - 1) * bahnen;
    if (w.Doppelbelegung) lane = QString::number((pos + 1) / 2);
    else lane = QString::number(titel_.BahnenAbNull ? pos - 1 : pos);
    return e_.version == 2 ? QString::number(lauf) : LenexHeatId(wk, lauf);
}

void LenexSchreiber::WriteLenexJudges(int abschnitt) {
    xml_.writeStartElement(QStringLiteral("JUDGES"));
    const auto datei = meet_.file<Kampfgerichtsatz>(nrdateien::Kari + dreistellig(abschnitt));
    const std::vector<Kampfgerichtsatz> plaetze = liesAlle(datei);
    for (size_t i = 1; i < plaetze.size(); ++i) {
        const int pos = plaetze[i].Position, kari = plaetze[i].KariNr;
        if (pos == 0 || kari <= 0) continue;
        const QString rolle = GetJudgePositionCode(meet_, pos, false).left(10);
        if (TrimBlanks(rolle).isEmpty()) continue;
        element(QStringLiteral("JUDGE"), {{QStringLiteral("officialid"), QString::number(kari)}, {QStringLiteral("role"), TrimBlanks(rolle)}},
                true);
    }
    ende();
}

// ------------------------------------------------------------- the drivers

std::optional<QByteArray> SchreibeLenexDokument(Meet& meet, LenexFrager& frager, const LenexAuftrag& a) {
    if (a.kontakt) lenexMeetKontakt() = *a.kontakt;
    if (a.idScheme) lenexIdScheme() = *a.idScheme;
    // HANDICAP needs a complete slot mapping; ask before anything is written.
    // A mapping with slot 0 or a slot twice is no mapping: every class would come
    // from the wrong slot. Asked again until it is one; a cancelled dialog ends it.
    if (a.version == 3 && lenexIdScheme() > 0) {
        const auto zuordnung = [&meet] {
            const auto optDatei = meet.optDatei();
            return optDatei.exists() && optDatei.count() > 0 ? meet.optionenSatz().HandicapZuordnungen.text() : QString();
        };
        bool gefragt = true;
        for (int versuch = 0; !handicapZuordnungVollstaendig(zuordnung()) && gefragt && versuch < 5; ++versuch)
            gefragt = frager.handicapZuordnung(meet);
        if (!handicapZuordnungVollstaendig(zuordnung())) {
            ZeigeMeldung(QStringLiteral("Die Zuordnung der Handicaps ist nicht vollständig !\n\nDer Export wurde abgebrochen !"), 1, 1,
                         skOK, 0, 0, 0, 'E', 3, mrOK, false);
            return std::nullopt;
        }
    }
    // The document reads the meet only: each file once, whatever the number of events
    // and clubs (the events' files were read again by each part that needed them).
    Lesepuffer lesen;
    LenexEinstellungen e;
    e.version = a.version;
    e.auswahl = a.auswahl;
    e.zaehler = a.zaehler;
    e.kopien = a.kopien;
    using A = LenexExportArt;
    if (a.art == A::Vereinsmeldung) e.verein = a.verein;
    LenexSchreiber w(meet, frager, e);
    LenexFlags f;
    switch (a.art) {
    case A::Ergebnisse: f.WithResults = true; break;
    case A::Vereinsmeldung:
        f.WithEntryTimes = true;
        f.FinalTimeAsEntryTime = a.finalTimeAsEntryTime;
        break;
    case A::EnmAnfrage: f.WithEntryIds = true; break;
    case A::Startliste:
        f.WithEntryTimes = true;
        f.WithHeatLane = true;
        break;
    case A::Ausschreibung: break;
    }
    // LENEX requires every athlete's birth date: a person the document names without
    // a year is named before anything is written, and no document is made. Persons
    // with nothing to export (no entry, no result, no relay position) are left out.
    if (a.art != A::Ausschreibung) {
        QStringList ohneJahr;
        for (int c = 1; c < int(w.vereine().size()); ++c) {
            if (a.art == A::Vereinsmeldung ? c != a.verein : w.vereine()[size_t(c)].Archiv.text().startsWith(QStringLiteral("........")))
                continue;
            ohneJahr << w.athletenOhneJahrgang(c, f);
        }
        if (!ohneJahr.isEmpty()) {
            zeigeFehler(QStringLiteral("Ohne Jahrgang kann die LENEX-Datei nicht erstellt werden.\nEs fehlt der Jahrgang bei:\n\n") +
                        ErsteZeilen(ohneJahr, 15) + QStringLiteral("\n\nExport wird abgebrochen"));
            return std::nullopt;
        }
    }
    const bool enm = a.art == A::EnmAnfrage || a.art == A::Startliste;
    w.WriteLenexHeader(enm && a.isoDeclaration);
    w.OpenLenexMeet(a.art == A::Vereinsmeldung || a.art == A::Ausschreibung);
    if (a.art == A::EnmAnfrage) w.WriteQualify(a.conversion, a.from, a.until);
    switch (a.art) {
    case A::Ergebnisse: w.WriteLenexSessions(false, false, true, false, false); break;
    case A::Vereinsmeldung: w.WriteLenexSessions(true, false, false, false, false); break;
    case A::Ausschreibung: w.WriteLenexSessions(true, true, false, false, false); break;
    case A::EnmAnfrage:
    case A::Startliste: w.WriteLenexSessions(false, true, false, a.art == A::Startliste, a.withDaytimes); break;
    }
    w.OpenLenexClubs();
    if (a.art != A::Ausschreibung) {
        const int anzahl = int(w.vereine().size());
        const int maximum = std::max(0, anzahl - 1) * 5;
        int position = 0;
        const auto schritt = [&] {
            if (a.fortschritt) a.fortschritt(++position, maximum);
        };
        for (int c = 1; c < anzahl; ++c) {
            if (a.art == A::Vereinsmeldung && c != a.verein) continue;
            position = (c - 1) * 5;
            if (a.fortschritt) a.fortschritt(position, maximum);
            if (a.art != A::Vereinsmeldung && w.vereine()[size_t(c)].Archiv.text().startsWith(QStringLiteral("........")))
                continue;
            w.OpenLenexClub(c, a.art == A::Vereinsmeldung || (a.art == A::Ergebnisse && a.vereinsKontakt));
            schritt();
            w.WriteLenexAthletes(f);
            schritt();
            w.WriteLenexRelays(f);
            schritt();
            w.WriteLenexOfficials(false, false);
            schritt();
            w.CloseLenexClub();
            schritt();
        }
    }
    w.CloseLenexClubs();
    w.CloseLenexMeet();
    if (a.art == A::Ausschreibung || enm) {
        w.OpenLenexTimeStandardLists();
        w.WriteLenexTimeStandardLists();
        w.CloseLenexTimeStandardLists();
    }
    w.WriteLenexEnd();
    return w.dokument();
}

} // namespace wellar
