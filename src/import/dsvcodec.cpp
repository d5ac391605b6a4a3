#include "dsvcodec.h"
#include "platform/systemgrund.h"

#include "handicapzuordnung.h"
#include "hinweis.h"
#include "leneximport.h"
#include "personen.h"
#include "texte.h"
#include "zeiten.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace wellar {

// ------------------------------------------------------------ line splitter

QString ZerlegeDSVZeile(DsvKontext& k, const QString& zeile, int keywortLaenge) {
    k.DsvFelder = QStringList(kDsvFelder);
    QString rest = TrimBlanks(zeile.mid(keywortLaenge));
    int j = 0;
    bool gemeldet = false;
    for (qsizetype p = rest.indexOf(u';'); p >= 0; p = rest.indexOf(u';')) {
        if (j < kDsvFelder) {
            k.DsvFelder[j] = TrimBlanks(rest.left(p)).left(kDsvFeldlaenge);
        } else if (!gemeldet) {
            gemeldet = true;
            ZeigeMeldung(QStringLiteral("Es werden nicht mehr als %1\nDatenfelder pro Zeile verarbeitet !").arg(kDsvFelder),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        }
        ++j;
        rest.remove(0, p + 1);
    }
    return rest;
}

// ------------------------------------------------------------ key lists

void DsvSchluesselListe::fuegeHinzu(const QString& schluessel, int satzNr, const QString& angaben) {
    const QString key = schluessel.left(20);
    if (!index_.contains(key)) index_.insert(key, {satzNr, angaben});
}

std::optional<int> DsvSchluesselListe::LookupDsvKey(const QString& schluessel) const {
    const auto it = index_.constFind(schluessel.left(20));
    if (it == index_.cend()) return std::nullopt;
    return it->satzNr;
}

QString DsvSchluesselListe::angaben(const QString& schluessel) const {
    return index_.value(schluessel.left(20)).angaben;
}

// ------------------------------------------------------------ times

Zeitpruefung zeitAusTeilen(int stunden, int minuten, int sekunden, int hundertstel, bool freiwasser, QString& gezeigt) {
    gezeigt = freiwasser ? QStringLiteral(" 0:00:00,00") : QStringLiteral(" 0:00,00");
    if (stunden < 0 || minuten < 0 || minuten > 59 || sekunden < 0 || sekunden > 59 || hundertstel < 0 || hundertstel > 99)
        return Zeitpruefung::Ungueltig;
    auto zwei = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (freiwasser) {
        if (stunden > 99) return Zeitpruefung::ZuLang;
        gezeigt = QStringLiteral("%1:").arg(stunden, 2, 10, QLatin1Char(' ')) + zwei(minuten) + u':' + zwei(sekunden) + u',' + zwei(hundertstel);
        return Zeitpruefung::Gut;
    }
    // Hours become minutes; they are never dropped.
    const int gesamt = stunden * 60 + minuten;
    if (gesamt > 99) return Zeitpruefung::ZuLang;
    gezeigt = QStringLiteral("%1:").arg(gesamt, 2, 10, QLatin1Char(' ')) + zwei(sekunden) + u',' + zwei(hundertstel);
    return Zeitpruefung::Gut;
}

QString DsvTimeToStored(const QString& zeit, bool freiwasser, bool* zuLang, bool* ungueltig) {
    if (zuLang) *zuLang = false;
    if (ungueltig) *ungueltig = false;
    QString t = zeit;
    if (t.isEmpty() || t == u" ") t = QStringLiteral("00:00:00,00");
    static const QRegularExpression voll(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d),(\\d\\d)$"));
    const auto m = voll.match(t);
    QString gezeigt;
    const Zeitpruefung p = m.hasMatch() ? zeitAusTeilen(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                                                        m.captured(4).toInt(), freiwasser, gezeigt)
                                        : Zeitpruefung::Ungueltig;
    if (p == Zeitpruefung::ZuLang && zuLang) *zuLang = true;
    if (p == Zeitpruefung::Ungueltig && ungueltig) *ungueltig = true;
    if (p != Zeitpruefung::Gut)
        gezeigt = freiwasser ? QStringLiteral(" 0:00:00,00") : QStringLiteral(" 0:00,00");
    return FormatTimeForStorage(gezeigt, zeitform(freiwasser));
}

QString FormatDsvTime(const QString& gespeichert, bool freiwasser) {
    QString t = FormatTimeForOutput(gespeichert.left(8), zeitform(freiwasser), true);
    if (t.startsWith(u' ')) t[0] = u'0';
    if (t.size() > 1 && t[1] == u':') t.prepend(u'0');
    if (t.size() == 8) t.prepend(QStringLiteral("00:"));
    return t;
}

// ------------------------------------------------------------ names and fields

namespace {

QString asciiTeil(const QString& text) {
    QString r;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) r += c;
        else if (u == u'Ä') r += QStringLiteral("Ae");
        else if (u == u'Ö') r += QStringLiteral("Oe");
        else if (u == u'Ü') r += QStringLiteral("Ue");
        else if (u == u'ä') r += QStringLiteral("ae");
        else if (u == u'ö') r += QStringLiteral("oe");
        else if (u == u'ü') r += QStringLiteral("ue");
        else if (u == u'ß') r += QStringLiteral("ss");
    }
    return r;
}

struct Nation {
    const char* code;
    const char* text;  // UTF-8
};

const Nation kNationen[] = {
    {"ALB", "Albanien   ( ALB )"},       {"AND", "Andorra   ( AND )"},
    {"ARM", "Armenien   ( ARM )"},       {"AZE", "Azerbaijan   ( AZE )"},
    {"BEL", "Belgien   ( BEL )"},        {"BIH", "Bosnien-Herzegovina   ( BIH )"},
    {"BUL", "Bulgarien   ( BUL )"},      {"DEN", "Dänemark   ( DEN )"},
    {"GER", "Deutschland   ( GER )"},    {"EST", "Estland   ( EST )"},
    {"FAR", "Färoer   ( FAR )"},         {"FIN", "Finnland   ( FIN )"},
    {"FRA", "Frankreich   ( FRA )"},     {"GEO", "Georgien   ( GEO )"},
    {"GIB", "Gibraltar   ( GIB )"},      {"GRE", "Griechenland   ( GRE )"},
    {"GBR", "Groß-Britannien   ( GBR )"},{"IRL", "Irland   ( IRL )"},
    {"ISL", "Island   ( ISL )"},         {"ISR", "Israel   ( ISR )"},
    {"ITA", "Italien   ( ITA )"},        {"CRO", "Kroatien   ( CRO )"},
    {"LAT", "Lettland  ( LAT )"},        {"LIE", "Liechtenstein   ( LIE )"},
    {"LTU", "Litauen   ( LTU )"},        {"LUX", "Luxemburg   ( LUX )"},
    {"MKD", "Macedonien   ( MKD )"},     {"MLT", "Malta   ( MLT )"},
    {"MDA", "Moldavien   ( MDA )"},      {"MON", "Monaco   ( MON )"},
    {"NED", "Niederlande   ( NED )"},    {"NOR", "Norwegen   ( NOR )"},
    {"AUT", "Österreich   ( AUT )"},     {"POL", "Polen   ( POL )"},
    {"POR", "Portugal   ( POR )"},       {"ROM", "Rumänien   ( ROM )"},
    {"RUS", "Russland   ( RUS )"},       {"SMR", "San Marino   ( SMR )"},
    {"SWE", "Schweden   ( SWE )"},       {"SUI", "Schweiz   ( SUI )"},
    {"SLO", "Slovenien   ( SLO )"},      {"SVK", "Slowakei   ( SVK )"},
    {"ESP", "Spanien   ( ESP )"},        {"CZE", "Tschechien   ( CZE )"},
    {"TUR", "Türkei   ( TUR )"},         {"UKR", "Ukraine   ( UKR )"},
    {"HUN", "Ungarn   ( HUN )"},         {"BLR", "Weißrussland   ( BLR )"},
    {"YUG", "Yugoslavien   ( YUG )"},    {"CYP", "Zypern   ( CYP )"},
};

bool istGanzzahl(const QString& text) {
    static const QRegularExpression zahl(QStringLiteral("^ *[+-]?\\d+$"));
    return zahl.match(text).hasMatch();
}

} // namespace

QString MakeAsciiName(const QString& text, const QString& zusatz, int maxLaenge) {
    QString name = asciiTeil(text).left(maxLaenge);
    if (zusatz.isEmpty()) return name;
    const QString z = asciiTeil(zusatz).left(10);
    while (!name.isEmpty() && name.size() + z.size() > maxLaenge) name.chop(1);
    return name + z;
}

QString StripLeadingQuestionMarks(const QString& text) {
    QString t = TrimBlanks(text);
    while (t.startsWith(u'?')) t.remove(0, 1);
    return t;
}

QString CleanDsvField(const QString& text) {
    QString t = StripLeadingQuestionMarks(text);
    for (QChar& c : t)
        if (c == u';' || c == u'\r' || c == u'\n') c = u'#';
    return t;
}

QString NationTextOfCode(const QString& code) {
    const QString c = code.toUpper();
    for (const Nation& n : kNationen)
        if (c == QLatin1String(n.code)) return QString::fromUtf8(n.text);
    if (c.isEmpty()) return QStringLiteral("Deutschland   ( GER )");
    return QStringLiteral("andere   ( ") + c + QStringLiteral(" )");
}

QString NationCodeOfText(const QString& text) {
    QString t = text;
    while (t.contains(u'(')) t.remove(0, 1);
    while (t.contains(u')')) t.chop(1);
    return TrimBlanks(t);
}

QString DSVVerbandstext(const QString& lsv, const QString& nation) { return lenexVerbandstext(lsv, nation); }

// ------------------------------------------------------------ events and scorings

QString DsvEventNumber(const WkTitelSatz& wk, int satzNr) {
    const QString alpha = wk.WkNrAlpha.text();
    const QString t = istGanzzahl(alpha) ? alpha : QString::number(800 + satzNr);
    return TrimBlanks(t).left(10);
}

int FindFollowingEvent(const std::vector<WkTitelSatz>& wks, int n) {
    for (size_t k = 1; k < wks.size(); ++k)
        if (int(k) != n && wks[k].VorlaufVonWk == n) return int(k);
    return 0;
}

QChar DsvWkGeschlecht(const WkTitelSatz& wk) {
    const char g = char(wk.Geschlecht.b[0]);
    return g == 'M' || g == 'W' ? QChar(QLatin1Char(g)) : QChar(u'X');
}

QChar DsvEventKind(const std::vector<WkTitelSatz>& wks, int n, bool nachschwimmen) {
    if (nachschwimmen) return u'N';
    const bool folgt = FindFollowingEvent(wks, n) != 0;
    const bool vorlauf = n >= 1 && size_t(n) < wks.size() && wks[size_t(n)].VorlaufVonWk != 0;
    if (vorlauf) return folgt ? u'Z' : u'V';
    return folgt ? u'F' : u'E';
}

QString BildeWertungsID(int wk, int slot, int jahr, bool nachschwimmen, int klasse) {
    const qint64 id = qint64(wk) * 1000000 + qint64(slot) * 10000 + qint64(jahr % 100) * 100 + klasse;
    const QString t = QString::number(id);
    return nachschwimmen ? u'1' + t.rightJustified(9, u'0') : t;
}

QString WriteDsvAgeClass(const QString& alt, const QString& jung, bool staffelform, const WkTitelSatz& wk,
                         const Wertungskonservensatz& konserve) {
    if (!konserve.Serientitel) {
        const QString g = RemoveAllBlanks(konserve.Gruppentitel.text());
        if (staffelform || wk.Staffelteilnehmer > 1) {
            static const struct {
                const char* code;
                const char* jahre;
            } kGesamt[] = {{"80+", "80-99Jahre"},     {"100+", "100-119Jahre"}, {"120+", "120-159Jahre"},
                           {"160+", "160-199Jahre"},  {"200+", "200-239Jahre"}, {"240+", "240-279Jahre"},
                           {"280+", "280-319Jahre"},  {"320+", "320-359Jahre"}, {"360+", "360Jahreu.ä."}};
            for (const auto& e : kGesamt) {
                const QString code = QString::fromUtf8(e.code);
                if (g == QString::fromUtf8(e.jahre) || g == QStringLiteral("AK") + code ||
                    g == QStringLiteral("Alterklasse") + code)
                    return QStringLiteral("AK;") + code + QStringLiteral(";;");
            }
            for (const char* j : {"F", "E", "D", "C", "B", "A"})
                if (g == QStringLiteral("Jugend") + QLatin1String(j)) return QStringLiteral("AK;%1;;").arg(QLatin1String(j));
            if (g.left(6) == u"Junior") return QStringLiteral("AK;J;;");
        }
        for (int a = 20; a <= 100; a += 5)
            if (g == QStringLiteral("Altersklasse%1").arg(a)) return QStringLiteral("AK;%1;;").arg(a);
    }
    const QString wkAlt = wk.AeltesterJg.text(), wkJung = wk.JuengsterJg.text();
    QString unten, oben;
    if (alt == u"u.ä.") unten = wkAlt == u"u.ä." ? QStringLiteral("0") : wkAlt;
    else unten = wkAlt == u"u.ä." ? alt : std::max(alt, wkAlt);
    if (jung == u"u.j.") oben = wkJung == u"u.j." ? QStringLiteral("0") : wkJung;
    else oben = wkJung == u"u.j." ? jung : std::min(jung, wkJung);
    return QStringLiteral("JG;") + unten + u';' + oben + u';';
}

// ------------------------------------------------------------ persons and clubs

QString DsvSwimmerName(const Meet& meet, const Namensatz& n) {
    if (meet.ctx().anonymAusgabe && IsNameAnonymised(meet, n))
        return QStringLiteral("»anonymisiert«, »anonymisiert«");
    const QString zusatz = TrimBlanks(GetNameAddition(n));
    return TrimBlanks(n.Familienname.text()) + QStringLiteral(", ") + (zusatz.isEmpty() ? QString() : zusatz + u'#') +
           TrimBlanks(n.Vorname.text());
}

QString ClubNameWithSgKey(const Vereinssatz& v, bool mitSchluessel) {
    QString t = TrimBlanks(v.Langname.text());
    const QString sg = TrimBlanks(v.SGSchluessel.text());
    if (mitSchluessel && !sg.isEmpty()) t += QStringLiteral(" [") + sg + u']';
    return t;
}

QString FamilyNameFirst(DsvKontext& k, const QString& name) {
    const QString text = TrimBlanks(name);
    if (text.isEmpty() || text.contains(u',')) return text;
    static const QRegularExpression blanks(QStringLiteral(" +"));
    QString einfach = text;
    einfach.replace(blanks, QStringLiteral(" "));
    if (einfach.count(u' ') == 1) {
        const qsizetype p = einfach.indexOf(u' ');
        return TrimBlanks(einfach.mid(p + 1)) + QStringLiteral(", ") + TrimBlanks(einfach.left(p));
    }
    QString familie;
    if (k.FamilyNameCache.contains(text)) {
        familie = k.FamilyNameCache.value(text);
    } else {
        familie = k.familiennameFrage ? k.familiennameFrage(text.left(70)) : QString();
        // Beyond 200 answers the name is simply asked again.
        if (k.FamilyNameCache.size() < 200) k.FamilyNameCache.insert(text, familie);
    }
    QString rest = text;
    const qsizetype p = familie.isEmpty() ? -1 : rest.indexOf(familie);
    if (p >= 0) rest.remove(p, familie.size());
    return TrimBlanks(familie) + QStringLiteral(", ") + TrimBlanks(rest);
}

// ------------------------------------------------------------ handicap slots

bool LiesHandicapZuordnungen(Meet& meet, DsvKontext& k, const std::function<bool()>& zuordnen) {
    auto lies = [&] {
        const QString z = meet.optDatei().exists() && meet.optDatei().count() > 0
                              ? meet.optionenSatz().HandicapZuordnungen.text()
                              : meet.optionen().HandicapZuordnungen.text();
        k.HandicapSlotF = std::max(0, handicapSlot(z, u'F'));
        k.HandicapSlotB = std::max(0, handicapSlot(z, u'B'));
        k.HandicapSlotM = std::max(0, handicapSlot(z, u'M'));
    };
    auto gesetzt = [&] { return k.HandicapSlotF > 0 && k.HandicapSlotB > 0 && k.HandicapSlotM > 0; };
    lies();
    // Asked again until complete, but a cancelled dialog ends the asking.
    for (int versuch = 0; !gesetzt() && versuch < 5 && zuordnen; ++versuch) {
        if (!zuordnen()) break;
        lies();
    }
    // A person has 16 slots; a hand-edited higher number is refused.
    if (k.HandicapSlotF > 16 || k.HandicapSlotB > 16 || k.HandicapSlotM > 16) {
        k.HandicapSlotF = k.HandicapSlotB = k.HandicapSlotM = 0;
        return false;
    }
    return gesetzt();
}

// ------------------------------------------------------------ writers' frame

DsvListe::DsvListe(const QString& pfad) : pfad_(pfad) {}

DsvListe::~DsvListe() {
    if (datei_) datei_->cancelWriting();
}

bool DsvListe::oeffne(const QString& frage) {
    if (!frage.isEmpty() && QFileInfo::exists(pfad_) &&
        ZeigeMeldung(frage, 2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true) != mrJa)
        return false;
    datei_ = std::make_unique<QSaveFile>(pfad_);
    if (!datei_->open(QIODevice::WriteOnly)) {
        zeigeFehler(QStringLiteral("Die Datei\n\n") + pfad_ + QStringLiteral("\n\nkonnte nicht angelegt werden.\n\n") +
                    systemgrundDeutsch(datei_->errorString()));
        datei_.reset();
        return false;
    }
    puffer_.clear();
    return true;
}

void DsvListe::schreibe(const QString& text) { puffer_ += text.toUtf8(); }

void DsvListe::zeile(const QString& text) {
    schreibe(text);
    puffer_ += "\r\n";
}

bool DsvListe::schliesse() {
    if (!datei_) return false;
    const bool ok = datei_->write(puffer_) == puffer_.size() && datei_->commit();
    if (!ok) {
        zeigeFehler(QStringLiteral("Die Datei\n\n") + pfad_ + QStringLiteral("\n\nkonnte nicht geschrieben werden.\n\n") +
                    systemgrundDeutsch(datei_->errorString()));
        datei_->cancelWriting();
    }
    datei_.reset();
    if (ok && dsvListenHaken()) dsvListenHaken()(pfad_, puffer_);
    return ok;
}

std::function<void(const QString&, const QByteArray&)>& dsvListenHaken() {
    static std::function<void(const QString&, const QByteArray&)> haken;
    return haken;
}

} // namespace wellar
