#include "aktivendaten.h"
#include "lesepuffer.h"
#include "dateiaenderungen.h"

#include "eintraege.h"
#include "hinweis.h"
#include "meet.h"
#include "meldungsbestand.h"
#include "personen.h"
#include "satzzugriff.h"
#include "texte.h"
#include "wktitel.h"
#include "zeiten.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"

#include <QSet>

namespace wellar {

// ---------------------------------------------------------------- nations

const std::vector<Land>& laender() {
    static const std::vector<Land> liste = {
    {"Afghanistan", "AFG"}, {"Ägypten", "EGY"}, {"Albanien", "ALB"}, {"Algerien", "ALG"},
    {"Jungferninseln", "ISV"}, {"Amerikanisch-Samoa", "ASA"}, {"Andorra", "AND"}, {"Angola", "ANG"},
    {"Anguilla", "AGU"}, {"Antigua & Barbuda", "ANT"}, {"Äquatorial Guinea", "GEQ"}, {"Argentinien", "ARG"},
    {"Armenien", "ARM"}, {"Aruba", "ARU"}, {"Äthiopien", "ETH"}, {"Australien", "AUS"},
    {"Azerbaijan", "AZE"}, {"Bahamas", "BAH"}, {"Bahrain", "BRN"}, {"Bangladesch", "BAN"},
    {"Barbados", "BAR"}, {"Belgien", "BEL"}, {"Belize", "BIZ"}, {"Benin", "BEN"}, {"Bermuda", "BER"},
    {"Bhutan", "BHU"}, {"Bolivien", "BOL"}, {"Bosnien-Herzegovina", "BIH"}, {"Botsuana", "BOT"},
    {"Brasilien", "BRA"}, {"brit. Jungferninseln", "IVB"}, {"Brunei", "BRU"}, {"Bulgarien", "BUL"},
    {"Burkina Faso", "BUR"}, {"Burundi", "BDI"}, {"Cape Verde", "CPV"}, {"Chile", "CHI"}, {"China", "CHN"},
    {"Cookinseln", "COK"}, {"Costa Rica", "CRC"}, {"Dänemark", "DEN"}, {"Demokr. Rep. Kongo", "COD"},
    {"Deutschland", "GER"}, {"Dominica", "DMA"}, {"Dominikanische Rep.", "DOM"}, {"Dschibuti", "DJI"},
    {"Ecuador", "ECU"}, {"El Salvador", "ESA"}, {"Elfenbeinküste", "CIV"}, {"Eritrea", "ERI"},
    {"Estland", "EST"}, {"Färoer", "FAR"}, {"Fidschi", "FIJ"}, {"Finnland", "FIN"}, {"Frankreich", "FRA"},
    {"Gambia", "GAM"}, {"Georgien", "GEO"}, {"Ghana", "GHA"}, {"Gibraltar", "GIB"}, {"Grenada", "GRN"},
    {"Griechenland", "GRE"}, {"Groß-Britannien", "GBR"}, {"Guam", "GUM"}, {"Guatemala", "GUA"},
    {"Guinea", "GUI"}, {"Guinea-Bissau", "GBS"}, {"Guyana", "GUY"}, {"Haiti", "HAI"}, {"Honduras", "HON"},
    {"Hong Kong", "HKG"}, {"Indien", "IND"}, {"Indonesien", "INA"}, {"Irak", "IRQ"}, {"Iran", "IRI"},
    {"Irland", "IRL"}, {"Island", "ISL"}, {"Israel", "ISR"}, {"Italien", "ITA"}, {"Jamaika", "JAM"},
    {"Japan", "JPN"}, {"Jordanien", "JOR"}, {"Kaimaninseln", "CAY"}, {"Kambodscha", "CAM"},
    {"Kamerun", "CMR"}, {"Kanada", "CAN"}, {"Kasachstan", "KAZ"}, {"Katar", "QAT"}, {"Kenia", "KEN"},
    {"Kirgisistan", "KGZ"}, {"Kiribati", "KIR"}, {"Kolumbien", "COL"}, {"Komoren", "COM"}, {"Korea", "KOR"},
    {"Kosovo", "KOS"}, {"Kroatien", "CRO"}, {"Kuba", "CUB"}, {"Kuwait", "KUW"}, {"Laos", "LAO"},
    {"Lesotho", "LES"}, {"Lettland", "LAT"}, {"Libanon", "LBN"}, {"Liberia", "LBR"}, {"Libyen", "LBA"},
    {"Liechtenstein", "LIE"}, {"Litauen", "LTU"}, {"Luxemburg", "LUX"}, {"Macau", "MAC"},
    {"Madagascar", "MAD"}, {"Malawi", "MAW"}, {"Malaysia", "MAS"}, {"Malediven", "MDV"}, {"Mali", "MLI"},
    {"Malta", "MLT"}, {"Marokko", "MAR"}, {"Marshallinseln", "MHL"}, {"Mauretanien", "MTN"},
    {"Mauritius", "MRI"}, {"Mexiko", "MEX"}, {"Micronesien", "FSM"}, {"Moldavien", "MDA"}, {"Monaco", "MON"},
    {"Mongolei", "MGL"}, {"Montenegro", "MNE"}, {"Mosambik", "MOZ"}, {"Myanmar", "MYA"}, {"Namibia", "NAM"},
    {"Nepal", "NEP"}, {"Neuseeland", "NZL"}, {"Nicaragua", "NCA"}, {"Niederlande", "NED"}, {"Niger", "NIG"},
    {"Nigeria", "NGR"}, {"Nordkorea", "PRK"}, {"Nördl. Marianan", "NMA"}, {"Nordmazedonien", "MKD"},
    {"Norwegen", "NOR"}, {"Oman", "OMA"}, {"Österreich", "AUT"}, {"Pakistan", "PAK"}, {"Palästina", "PLE"},
    {"Palau", "PLW"}, {"Panama", "PAN"}, {"Papua-Neuguinea", "PNG"}, {"Paraguay", "PAR"}, {"Peru", "PER"},
    {"Philippinen", "PHI"}, {"Polen", "POL"}, {"Portugal", "POR"}, {"Puerto Rico", "PUR"}, {"Ruanda", "RWA"},
    {"Rumänien", "ROM"}, {"Russland", "RUS"}, {"Salomonen", "SOL"}, {"Sambia", "ZAM"}, {"Samoa", "SAM"},
    {"San Marino", "SMR"}, {"Sankt Lucia", "LCA"}, {"Saudi Arabien", "KSA"}, {"Schweden", "SWE"},
    {"Schweiz", "SUI"}, {"Senegal", "SEN"}, {"Serbia", "SRB"}, {"Sierra Leone", "SLE"}, {"Simbabwe", "ZIM"},
    {"Singapur", "SGP"}, {"Slovenien", "SLO"}, {"Slowakei", "SVK"}, {"Somalia", "SOM"}, {"Spanien", "ESP"},
    {"Sri Lanka", "SRI"}, {"St. Vincent", "VIN"}, {"Südafrika", "RSA"}, {"Sudan", "SUD"},
    {"Suriname", "SUR"}, {"Swasiland", "SWZ"}, {"Syrien", "SYR"}, {"Tadschikistan", "TJK"},
    {"Tahiti", "TAH"}, {"Taiwan", "TPE"}, {"Tansania", "TAN"}, {"Thailand", "THA"}, {"Togo", "TOG"},
    {"Tonga", "TGA"}, {"Trinidad & Tobago", "TTO"}, {"Tschad", "CHA"}, {"Tschechien", "CZE"},
    {"Tunisien", "TUN"}, {"Türkei", "TUR"}, {"Turkmenistan", "TKM"}, {"Turks- & Caicos", "TCN"},
    {"Uganda", "UGA"}, {"Ukraine", "UKR"}, {"Ungarn", "HUN"}, {"Uruguay", "URU"}, {"Usbekistan", "UZB"},
    {"Vanuatu", "VAN"}, {"Venezuela", "VEN"}, {"Arab. Emirate", "UAE"}, {"Vereinigte Staten", "USA"},
    {"Vietnam", "VIE"}, {"Weißrussland", "BLR"}, {"Yemen", "YEM"}, {"Zentralafr. Republik", "CAF"},
    {"Zypern", "CYP"},
    };
    return liste;
}

QStringList nationenListe() {
    QStringList out{kNichtAusgewaehlt};
    for (const Land& l : laender())
        out << QString::fromUtf8(l.name) + QStringLiteral("   ( ") + QString::fromLatin1(l.code) + QStringLiteral(" )");
    return out;
}

int nationIndex(const QString& code) {
    const QStringList liste = nationenListe();
    const QString teil = QStringLiteral("( ") + code + QStringLiteral(" )");
    for (int i = 1; i < liste.size(); ++i)
        if (liste[i].contains(teil)) return i;
    return 0;
}

std::array<QString, 3> zerlegeNationen(const QString& text) {
    std::array<QString, 3> out;
    QString rest = text;
    for (auto& code : out) {
        const int p = int(rest.indexOf(QLatin1Char(';')));
        if (p >= 0) {
            code = rest.left(p);
            rest = rest.mid(p + 1);
        } else {
            code = QStringLiteral("###");
        }
    }
    return out;
}

QString verbindeNationen(const std::array<QString, 3>& codes) {
    QString s;
    int leer = 0;
    for (const QString& c : codes) {
        if (c.isEmpty()) ++leer;
        else s += c + QLatin1Char(';');
    }
    return (s + QString(leer, QLatin1Char(';'))).left(70);
}

QString nationCode(const QString& item) {
    if (item == kNichtAusgewaehlt) return QString();
    QString t = item;
    while (!t.isEmpty() && t.contains(QLatin1Char('('))) t.remove(0, 1);
    while (!t.isEmpty() && t.contains(QLatin1Char(')'))) t.chop(1);
    return TrimBlanks(t);
}

// ---------------------------------------------------------------- reading

int geschlechtIndex(char g) {
    switch (g) {
    case 'M': return 0;
    case 'W': return 1;
    case 'D': return 2;
    case 'S': return 3;
    default: return -1;
    }
}

namespace {

// The coach a Namen2.dat record names, as the form shows it. The form offers the
// coaches of Trainer.dat to choose from: a number beyond it shows no coach, and the
// record keeps its number unless the user chooses another.
QString trainerText(const Meet& meet, int nr) {
    const auto t = meet.trainerDatei();
    if (nr <= 0 || !t.exists()) return QString();
    const Satzliste<Trainersatz> trainer(t);
    return trainer.hat(nr) ? TrimBlanks(trainer.saetze()[size_t(nr)].text()) : QString();
}

QString punkteTextVon(double wert, bool alsZeit) {
    if (alsZeit) return SecondsToShortTimeText(wert);
    return TrimBlanks(QString::number(qint64(wert)).rightJustified(8, QLatin1Char(' ')));
}

// The three nation lists as a stored text selects them.
std::array<QString, 3> nationenDerListen(const QString& text) {
    std::array<QString, 3> out;
    const auto codes = zerlegeNationen(text);
    for (int i = 0; i < 3; ++i) {
        const int k = nationIndex(codes[size_t(i)]);
        out[size_t(i)] = k > 0 ? QString::fromLatin1(laender()[size_t(k - 1)].code) : QString();
    }
    return out;
}

} // namespace

QString punkteText(const Meet& meet, int satzNr, bool alsZeit) {
    const auto f = meet.namen2Datei();
    double wert = 0.0;
    if (f.exists() && satzNr < f.count()) wert = f.read(satzNr).PunkteVorWk1.get();
    return punkteTextVon(wert, alsZeit);
}

AktivenEingabe ladeAktiven(const Meet& meet, const Namensatz& p, bool punkteAlsZeit) {
    AktivenEingabe e;
    e.abmeldung = p.Abmeldung;
    e.keinePunkte = p.keinePunkte;
    for (int i = 0; i < 16; ++i) e.handicap[size_t(i)] = p.Handicap[size_t(i + 1)];
    e.punkteAlsZeit = punkteAlsZeit;
    e.punkte = punkteText(meet, p.SatzNr, punkteAlsZeit);
    // A new person starts without coach, nations and anonymisation.
    if (p.SatzNr == 0) return e;
    e.gelesen = p;
    e.familienname = p.Familienname.text();
    e.vorname = p.Vorname.text();
    e.jahrgang = p.Jahrgang.text();
    e.wkPass = p.WkPass.text();
    e.namenzusatz = p.Namenzusatz.text();
    for (int i = 0; i < 5; ++i) e.rangCup[size_t(i)] = p.RangCup[size_t(i)];
    e.geschlecht = geschlechtIndex(char(p.Geschlecht));
    const auto n2 = meet.namen2Datei();
    if (n2.exists() && p.SatzNr < n2.count()) {
        const Namen2Satz z = n2.read(p.SatzNr);
        e.gelesen2 = z;
        e.anonym = z.Anonym;
        e.wkPassDBS = z.WkPassDBS.trimmed();
        e.wkPassIPC = z.WkPassIPC.trimmed();
        e.exceptions = z.Exceptions.trimmed();
        e.verwendungszweck = z.Verwendungszweck.trimmed();
        e.nationen = nationenDerListen(z.Nationen.text());
        e.trainer = trainerText(meet, z.TrainerNr);
    }
    return e;
}

QStringList trainerListe(const Meet& meet) {
    QStringList out;
    QSet<QString> da;
    const auto t = meet.trainerDatei();
    if (!t.exists()) return out;
    for (const auto& r : t.readAll()) {
        QString s = r.text();
        if (TrimBlanks(s).isEmpty()) s = QString(40, QLatin1Char(' '));
        if (da.contains(s)) continue;
        da.insert(s);
        out << s;
    }
    return out;
}

QStringList vereinsListe(const Meet& meet) {
    QStringList out;
    const auto alle = meet.vereineDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i)
        if (!isDeletedClub(alle[i])) out << clubListText(alle[i]);
    return out;
}

int vereinNachText(const Meet& meet, const QString& text) {
    QString t = text;
    while (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
    const auto alle = meet.vereineDatei().readAll();
    int nr = 0;
    for (size_t i = 1; i < alle.size(); ++i)
        if (clubListText(alle[i]) == t) nr = int(i);
    return nr;
}

bool nurZiffernImWkPass(const Meet& meet, const QString& vereinText) {
    const auto alle = meet.vereineDatei().readAll();
    for (const auto& v : alle) {
        if (clubListText(v) != vereinText) continue;
        const QString verband = v.Verband.text();
        return verband.startsWith(QStringLiteral("DSV")) || verband.startsWith(QStringLiteral("Auswahlmannschaft DSV"));
    }
    return false;
}

bool IstStaffelteilnehmer(const Meet& meet, int person) {
    const int n = meet.anzahlWettkaempfe();
    for (int wk = 1; wk <= n; ++wk) {
        const auto f = meet.eventFile<Staffelsatz>(wkdateien::Staffel, wk);
        if (!f.exists()) continue;
        const auto alle = f.readAll();
        for (size_t i = 1; i < alle.size(); ++i)
            if (alle[i].Name == person) return true;
    }
    return false;
}

// ---------------------------------------------------------------- closing

namespace {

// Cut to `max` characters; leading blanks and control characters go while more
// than one character remains.
QString vorbereitet(const QString& text, int max) {
    QString t = text.left(max);
    while (t.size() > 1 && t.at(0).unicode() <= 32) t.remove(0, 1);
    return t;
}

bool ungueltig(const QString& t) { return t.isEmpty() || t == QStringLiteral(" "); }

AktivenAbschluss fehler(AktivenFeld feld, const QString& text, int stufe, bool faerben = true) {
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', stufe, mrOK, true);
    AktivenAbschluss a;
    a.feld = feld;
    a.faerben = faerben;
    a.stufe = stufe;
    return a;
}

const QString kPunkte20 = QString(20, QLatin1Char('.'));

// The refusal of a save: the person named, the rest of the message the door's.
QString nichtGespeichert(const Namensatz& p, const QString& was) {
    return textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + was +
                                       TrimBlanks(p.Vorname.text() + QLatin1Char(' ') + p.Familienname.text()));
}

QString nichtGeloescht(const Namensatz& p) {
    return textSatzInzwischenGeaendert(QStringLiteral("Nicht gelöscht: ") +
                                       TrimBlanks(p.Vorname.text() + QLatin1Char(' ') + p.Familienname.text()));
}

// The duplicate search's rule: club, names, year and gender all equal.
bool gleichePerson(const Namensatz& r, const Namensatz& neu) {
    return r.Verein == neu.Verein && r.Familienname.text() == neu.Familienname.text() &&
           r.Vorname.text() == neu.Vorname.text() && r.Jahrgang.text() == neu.Jahrgang.text() &&
           r.Geschlecht == neu.Geschlecht;
}

int trainerNummer(const Meet& meet, const QString& text) {
    const QString t = TrimBlanks(text).toUpper().left(40);
    // No coach is record 0, never a free record a later coach could take.
    if (t.isEmpty()) return 0;
    const auto f = meet.trainerDatei();
    if (!f.exists()) {
        Trainersatz leer;
        leer.setPadded(QString());
        f.createIfMissing(leer);
    }
    return belegeTrainer(f, t);
}

double punkteWert(const AktivenEingabe& e) {
    if (e.punkteAlsZeit) return TimeTextToSeconds(e.punkte, Zeitform::Minuten);
    QString ziffern;
    for (QChar c : e.punkte)
        if (c.isDigit() || (c == QLatin1Char('-') && ziffern.isEmpty())) ziffern += c;
    return ziffern.toLongLong();
}

AktivenAbschluss loeschen(Meet& meet, int& aktivenName, const Namensatz& treffer, const AktivenEingabe& e,
                          const UebernehmerWahl& waehle) {
    if (ZeigeMeldung(QStringLiteral("Soll der Name gelöscht werden?"), 2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) !=
        mrJa)
        return {};
    const int k = treffer.SatzNr;
    const int c = treffer.Verein;
    // The taking-over person is chosen before anything is written, so leaving the
    // search without a choice loses nothing.
    int m = 0;
    if (e.loeschart == Loeschart::Verschmelzen) {
        const std::optional<int> wahl = waehle ? waehle(k) : std::nullopt;
        if (!wahl || *wahl <= 0) return {};
        m = *wahl;
    }
    const auto namen = meet.namenDatei();
    // The record stays taken until the person's entries are gone or handed over: a
    // person another station saves meanwhile cannot take the freed record, and with it
    // entries a kill left behind. Deleted only while the person is as the form showed it
    // (`treffer` is the form's copy): a change another station saved meanwhile is not
    // deleted unseen.
    const Satzsperre halten(namen);
    {
        const Lesepufferpause frisch;
        if (namen.readRaw(k) != recordBytes(treffer)) return fehler(AktivenFeld::Keins, nichtGeloescht(treffer), 3, false);
    }
    // The club's last placeholder other than K takes the entries; without one, K
    // itself becomes it, written in the same step that deletes the person.
    Namensatz frei = staffelPlatzhalter();
    frei.SatzNr = uint16_t(k);
    frei.Verein = 0;
    if (e.loeschart == Loeschart::Reserviert) {
        const auto alle = namen.readAll();
        for (size_t i = alle.size(); i-- > 1;) {
            if (int(i) != k && alle[i].Verein == c && alle[i].Geschlecht == '.') {
                m = int(i);
                break;
            }
        }
        if (m == 0) {
            frei.Verein = uint16_t(c);
            m = k;
        }
    }
    if (e.loeschart == Loeschart::Komplett) {
        // Every entry goes, swim-off entries too; the events that lose one get their
        // protocols marked out of date there.
        DeleteEntriesOfName(meet, k);
    } else {
        if (m != k) uebergibMeldungen(meet, k, m);
    }
    const auto n2 = meet.namen2Datei();
    if (n2.exists() && k < n2.count() && e.gelesen2) {
        // Emptied over the second record as the form showed it, only while it is so.
        Namen2Satz alt = *e.gelesen2, leer = n2.read(0);
        schreibeUeberGelesenes(eignerPerson(namen, k, recordBytes(treffer)), n2, k, alt, leer, Satzaufbau{});
    }
    // The person last: under the lock held it is still as read.
    Namensatz gelesen = treffer;
    if (schreibeUeberGelesenes(namen, k, gelesen, frei, aufbauGeloeschterName()) == Rueckschrieb::Abgewiesen)
        return fehler(AktivenFeld::Keins, nichtGeloescht(treffer), 3, false);
    aktivenName = 0;
    AktivenAbschluss a;
    a.ausgang = AktivenAbschluss::Geloescht;
    return a;
}

} // namespace

AktivenAbschluss schliesseAktivenDialog(Meet& meet, int& aktivenName, const AktivenEingabe& e,
                                        const UebernehmerWahl& waehleUebernehmer) {
    const TeileEinzelnGanz einzeln(QStringLiteral(
        "ein neuer Trainer wird angelegt, bevor die Zusatzdaten ihn nennen, die Person vor ihren Zusatzdaten, ein Wettkampf "
        "als veraltet markiert, bevor eine Meldung abgemeldet wird; beim Löschen gehen die Meldungen, bevor der Satz der Person "
        "frei wird (bis dahin gesperrt): jeder Schritt für sich lässt nur gültige Verweise"));
    const bool staffel = e.geschlecht == 3;
    const QString familie = vorbereitet(e.familienname, 25);
    if (ungueltig(familie) || familie.left(12) == QStringLiteral("Familienname"))
        return fehler(AktivenFeld::Familienname,
                      staffel ? QStringLiteral("Die Staffelbezeichnung ist ungültig !")
                              : QStringLiteral("Der Familienname ist ungültig !"),
                      2);
    const QString vorname = vorbereitet(e.vorname, 25);
    const QString jahrgang = vorbereitet(e.jahrgang, 4);
    const bool platzhalter = TrimBlanks(e.familienname) == kPunkte20 && TrimBlanks(e.vorname) == kPunkte20 &&
                             TrimBlanks(e.jahrgang) == QStringLiteral("....");
    if (!staffel) {
        if (ungueltig(vorname) || vorname.left(7) == QStringLiteral("Vorname"))
            return fehler(AktivenFeld::Vorname, QStringLiteral("Der Vorname ist ungültig !"), 2);
        bool ok = false;
        const int jahr = TrimBlanks(jahrgang).toInt(&ok);
        if (!platzhalter && (!ok || jahr < 1900 || jahr > 2100))
            return fehler(AktivenFeld::Jahrgang, QStringLiteral("Der Jahrgang ist ungültig !"), 1);
    }
    if (e.geschlecht < 0 && !platzhalter)
        return fehler(AktivenFeld::Geschlecht, QStringLiteral("Das Geschlecht ist ungültig !"), 2);
    if (e.verein.isEmpty()) return fehler(AktivenFeld::Verein, QStringLiteral("Der Verein ist ungültig !"), 2);

    Namensatz neu;
    neu.Familienname.set(TrimBlanks(e.familienname).left(25));
    neu.Vorname.set(TrimBlanks(e.vorname).left(25));
    neu.WkPass.set(TrimBlanks(e.wkPass).left(25));
    neu.Jahrgang.set(TrimBlanks(e.jahrgang).left(4));
    neu.Geschlecht = e.geschlecht >= 0 ? kGeschlechtItems[e.geschlecht].trimmed().at(0).toUpper().toLatin1() : '.';
    for (int i = 0; i < 5; ++i) neu.RangCup[size_t(i)] = e.rangCup[size_t(i)];
    neu.Abmeldung = e.abmeldung;
    neu.keinePunkte = e.keinePunkte;
    neu.Handicap[0] = 0;
    for (int i = 0; i < 16; ++i) neu.Handicap[size_t(i + 1)] = e.handicap[size_t(i)];
    neu.Namenzusatz.set(e.namenzusatz.left(10));
    const int verein = vereinNachText(meet, e.verein);
    if (verein == 0)
        return fehler(AktivenFeld::Verein, QStringLiteral("Der Verein ist nicht decodierbar !"), 3, false);
    neu.Verein = uint16_t(verein);

    const auto namen = meet.namenDatei();
    const auto alle = namen.readAll();
    const Namensatz* treffer = nullptr;
    for (const auto& r : alle) {
        if (gleichePerson(r, neu)) {
            if (!e.loeschen && r.SatzNr == aktivenName) continue;
            treffer = &r;
            break;
        }
    }
    if (treffer) meet.puffer().name = *treffer;

    if (e.loeschen && aktivenName > 0) {
        // A shown person is deleted as the form showed it: the record the form was filled
        // from, never one the search finds in its place (an earlier duplicate, or the
        // person another station moved to another record meanwhile).
        if (!e.gelesen || e.gelesen->SatzNr != aktivenName)
            return fehler(AktivenFeld::Keins, nichtGeloescht(neu), 3, false);
        if (!gleichePerson(*e.gelesen, neu))
            return fehler(AktivenFeld::Keins, QStringLiteral("Name ist in der aktuellen Veranstaltung nicht vorhanden !"), 3,
                          false);
        return loeschen(meet, aktivenName, *e.gelesen, e, waehleUebernehmer);
    }
    if (e.loeschen) {
        if (!treffer)
            return fehler(AktivenFeld::Keins, QStringLiteral("Name ist in der aktuellen Veranstaltung nicht vorhanden !"), 3,
                          false);
        return loeschen(meet, aktivenName, *treffer, e, waehleUebernehmer);
    }

    if (treffer)
        return fehler(AktivenFeld::Familienname,
                      QStringLiteral("Name ist in der aktuellen Veranstaltung schon vorhanden !"), 3, false);
    neu.SatzNr = uint16_t(aktivenName);
    // The form shows the person as it was read when the dialog opened: only what the
    // user changed there is written, over the person as it is now.
    // A shown person is written only over the copy the form shows: one read here would
    // hold what another station saved since, which the form's stale fields overwrote.
    const bool ausDemFormular = aktivenName > 0 && e.gelesen && e.gelesen->SatzNr == aktivenName;
    if (aktivenName > 0 && !ausDemFormular) return fehler(AktivenFeld::Keins, nichtGespeichert(neu, QString()), 3, false);
    int nr = aktivenName;
    if (nr == 0) {
        // A free record or the end, chosen and written under the lock of Namen.DAT: a
        // person another workstation saved meanwhile keeps its record.
        nr = int(belegeSatz(namen, [](const Namensatz& p) { return p.Verein == 0; },
            [](const std::vector<Namensatz>& jetzt) {
                for (size_t i = 1; i < jetzt.size(); ++i)
                    if (jetzt[i].Verein == 0) return qint64(i);
                return jetzt.size() >= size_t(kMaxPersonensaetze) ? qint64(-1) : qint64(jetzt.size());
            },
            [&](qint64 satz) {
                neu.SatzNr = uint16_t(satz);
                return neu;
            }));
        if (nr < 0) {
            NeuePersonMoeglich(meet); // shows why
            return {};
        }
    } else {
        Namensatz gelesen = *e.gelesen;
        neu.ArchivNr = gelesen.ArchivNr;
        if (schreibeUeberGelesenes(namen, nr, gelesen, neu, aufbauNamensatz()) == Rueckschrieb::Abgewiesen)
            return fehler(AktivenFeld::Keins, nichtGespeichert(neu, QString()), 3, false);
    }
    meet.puffer().name = namen.read(nr);
    aktivenName = nr;
    // The form stays on the person just saved: a second OK writes over these copies.
    AktivenAbschluss a;
    a.gelesen = neu;

    bool zusatzAbgewiesen = false;
    const auto n2 = meet.namen2Datei();
    // Namen2.dat has records 0 .. 4999 only; persons beyond keep no extra data.
    if (n2.exists() && nr < n2.count()) {
        Namen2Satz gelesen = ausDemFormular && e.gelesen2 ? *e.gelesen2 : n2.read(nr);
        // A value the form shows as it stands keeps its stored form (the blanks of the
        // template, a coach text stored twice): only what the user changed is a change,
        // and only that meets what another station saved meanwhile.
        Namen2Satz z = gelesen;
        if (e.punkte != punkteTextVon(z.PunkteVorWk1.get(), e.punkteAlsZeit)) z.PunkteVorWk1 = punkteWert(e);
        z.Anonym = e.anonym;
        const auto setze = [](auto& feld, const QString& wert) {
            if (TrimBlanks(feld.text()) != wert) feld.set(wert);
        };
        setze(z.WkPassDBS, TrimBlanks(e.wkPassDBS).left(25));
        setze(z.WkPassIPC, TrimBlanks(e.wkPassIPC).left(25));
        setze(z.Exceptions, TrimBlanks(e.exceptions).left(70));
        setze(z.Verwendungszweck, TrimBlanks(e.verwendungszweck).left(70));
        if (TrimBlanks(e.trainer) != trainerText(meet, z.TrainerNr)) z.TrainerNr = int16_t(trainerNummer(meet, e.trainer));
        if (verbindeNationen(e.nationen) != verbindeNationen(nationenDerListen(z.Nationen.text())))
            z.Nationen.set(verbindeNationen(e.nationen));
        // Only while the person just saved still stands in its record: the extra data of a
        // person another station deleted meanwhile would go to the next one saved there.
        zusatzAbgewiesen = schreibeUeberGelesenes(eignerPerson(namen, nr, recordBytes(neu)), n2, nr, gelesen, z,
                                                  aufbauNamen2Satz()) == Rueckschrieb::Abgewiesen;
        a.gelesen2 = gelesen;
    }
    // The withdrawal belongs to the person record, which is saved.
    if (e.abmeldung) meldeAktivenUeberallAb(meet, meet.puffer().name);
    // The form stays open with the user's input: the person is saved, its extra data not.
    if (zusatzAbgewiesen) {
        AktivenAbschluss offen =
            fehler(AktivenFeld::Keins, nichtGespeichert(meet.puffer().name, QStringLiteral("Zusatzangaben von ")), 3, false);
        offen.gelesen = a.gelesen;
        offen.gelesen2 = a.gelesen2;
        return offen;
    }
    a.ausgang = AktivenAbschluss::Gespeichert;
    return a;
}

void meldeAktivenUeberallAb(Meet& meet, const Namensatz& person) {
    // Swim-off entries are withdrawn with the others.
    std::set<int> geaendert;
    for (Meldungseintrag& e : meldungenDerPerson(meet, person.SatzNr)) {
        Meldesatz& m = e.daten;
        const char s = char(m.Status);
        if (s == 'Z') continue;
        if (s != ' ' && s != 'N')
            ZeigeMeldung(person.Vorname.text() + QLatin1Char(' ') + person.Familienname.text() +
                             QStringLiteral("\nist in WK ") + TrimBlanks(GetEventNumberText(meet, e.wk)) +
                             QStringLiteral(" bereits angetreten.\n\nDer Status dieser Meldung wird auf "
                                            "\"abgemeldet\" geändert."),
                         1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
        m.Status = 'Z';
        // The protocol is marked out of date before it changes.
        if (geaendert.insert(e.wk).second) setzeProtokollSperre(meet, e.wk, 1);
        schreibeMeldung(meet, e);
    }
}

void uebergibMeldungen(Meet& meet, int von, int an) {
    // Swim-off entries go along: left behind, the next person saved on the freed
    // name record would take them over.
    std::set<int> geaendert;
    for (Meldungseintrag& e : meldungenDerPerson(meet, von)) {
        e.daten.Name = uint16_t(an);
        if (geaendert.insert(e.wk).second) setzeProtokollSperre(meet, e.wk, 1);
        schreibeMeldung(meet, e);
    }
}

} // namespace wellar
