#include "meetbuilder.h"

#include "aktivenarchiv.h"
#include "eintraege.h"
#include "paths.h"
#include "satzvergabe.h"
#include "staffelbeine.h"

#include <algorithm>
#include <QDir>
#include <stdexcept>

namespace wellar::test {

namespace {

Wertungskonservensatz konserve0() {
    Wertungskonservensatz k;
    k.Sperre = true;
    k.alt.set(QStringLiteral("u.ä."));
    k.jung.set(QStringLiteral("u.j."));
    k.Serientitel = true;
    k.ErgebnisAusWK = 'N';
    return k;
}

WkWertung leereWertung() {
    WkWertung w;
    w.KonservenNr = -1;
    w.ENMZeit.set(QStringLiteral(" 0:00,00"));
    w.ENMAlt.set(QStringLiteral("u.ä."));
    w.ENMJung.set(QStringLiteral("u.j."));
    w.Punktewertung = 'K';
    w.PktWertungZusatz = ' ';
    w.PunkteM.set(QStringLiteral(" 0:00,00"));
    w.PunkteW.set(QStringLiteral(" 0:00,00"));
    w.DruckAlt.set(QStringLiteral("u.ä."));
    w.DruckJung.set(QStringLiteral("u.j."));
    w.PunkteFaktor = 1.0;
    w.HandicapTrennung = true;
    return w;
}

} // namespace

MeetBuilder::MeetBuilder(const QString& meetName) : dir_(std::make_unique<QTemporaryDir>()) {
    if (!dir_->isValid()) throw std::runtime_error("no temporary folder");
    ctx_.programFolder = dir_->path();
    ctx_.dataFolder = withSlash(dir_->path());
    const QString folder = ctx_.veranFolder() + meetName + QLatin1Char('/');
    for (const char* sub : {"TEMP", "TEMP/Transfer", "Import", "Export", "Omega"}) QDir().mkpath(folder + QLatin1String(sub));
    QDir().mkpath(ctx_.archivFolder());
    meet_ = std::make_unique<Meet>(ctx_);
    meet_->setFolder(folder);
    Meet& m = *meet_;

    VeranstaltungTitSatz t;
    t.Veranstaltungsname.set(QStringLiteral("Testmeeting"));
    t.Ort.set(QStringLiteral("Teststadt"));
    t.Datenversion = 51002.0;
    t.Bahnlaenge = 25;
    t.Bahnen = 6;
    t.IdNrAbAlter = 8;
    m.titelDatei().createWith(t);
    m.puffer().titel = t;

    WkTitelSatz wk0;
    for (auto& w : wk0.Wertung) w = leereWertung();
    m.wkTitelDatei().createWith(wk0);
    m.wertungDatei().createWith(konserve0());

    Abschnittsatz a;
    a.Datum.set(QStringLiteral("12.05.2024"));
    a.Einlass.set(QStringLiteral("00:00"));
    a.KariSitzung.set(QStringLiteral("00:00"));
    a.Beginn.set(QStringLiteral("00:00"));
    a.Frei40 = ' ';
    a.Frei41.setPadded(QString());
    m.abschnittDatei().replaceAll({a, [&] { Abschnittsatz s = a; s.Nummer = 1; return s; }()});

    Vereinssatz v0;
    v0.Archiv.set(QStringLiteral("........"));
    m.vereineDatei().createWith(v0);
    Namensatz n0;
    m.namenDatei().createWith(n0);
    m.werbeDatei().createWith(Werbezeilensatz{});
    m.meldGeldDatei().createWith(Real48(0.0));
    m.prSperreDatei().createWith(U8(0));
    m.zZeitenDatei().createWith(Zwischenzeitensatz{});
    m.meStartDatei().createWith(ME_Start_Satz{});
    m.siegerDatei().createWith(Siegertitelsatz{});
    m.OeffneVeranstaltungsdateien();
}

MeetBuilder& MeetBuilder::title(const QString& name, const QString& ort) {
    auto& t = meet_->puffer().titel;
    t.Veranstaltungsname.set(name);
    t.Ort.set(ort);
    meet_->titelDatei().write(0, t);
    return *this;
}

MeetBuilder& MeetBuilder::freiwasser(bool on) {
    auto& t = meet_->puffer().titel;
    t.Freiwasser = on;
    meet_->titelDatei().write(0, t);
    return *this;
}

int MeetBuilder::addClub(const QString& name, const QString& archiv) {
    const auto f = meet_->vereineDatei();
    Vereinssatz v;
    v.Bezeichnung.set(name);
    v.Archiv.set(archiv.isEmpty() ? QStringLiteral("........") : archiv);
    v.Vereinsort.set(QStringLiteral("Teststadt"));
    // A named archive exists as a file, as the club dialog leaves it.
    const Aktivenarchiv a = Aktivenarchiv::vonVerein(ctx_, v);
    if (a.gueltig() && !a.exists()) a.anlegen();
    return int(haengeSatzAn(f, [&](qint64 nr) {
        v.SatzNr = uint16_t(nr);
        return v;
    }));
}

int MeetBuilder::addSwimmer(int club, const QString& family, const QString& first, const QString& year, char gender) {
    Namensatz n;
    n.Verein = uint16_t(club);
    n.Familienname.set(family);
    n.Vorname.set(first);
    n.Jahrgang.set(year);
    n.Geschlecht = gender;
    n.Freifeld.set(QStringLiteral("....."));
    // Numbered where it lands: tests enter from several processes at once.
    return int(haengeSatzAn(meet_->namenDatei(), [&](qint64 nr) {
        n.SatzNr = uint16_t(nr);
        return n;
    }));
}

int MeetBuilder::addEvent(const EventSpec& s) {
    Meet& m = *meet_;
    const auto f = m.wkTitelDatei();
    WkTitelSatz wk = f.read(0);
    const int nr = int(f.count());
    wk.WkNr = int16_t(nr);
    wk.WkNrAlpha.set((s.alpha.isEmpty() ? QString::number(nr) : s.alpha).rightJustified(4, QLatin1Char(' ')));
    wk.Abschnitt = uint8_t(s.abschnitt);
    // A sound meet holds every section its events name (outputs check the link).
    const auto abschnitte = m.abschnittDatei();
    if (abschnitte.exists() && abschnitte.count() > 0)
        for (qint64 n = abschnitte.count(); n <= s.abschnitt; ++n) {
            Abschnittsatz neu = abschnitte.read(n - 1);
            neu.Nummer = uint8_t(n);
            abschnitte.append(neu);
        }
    wk.Name.set(s.name);
    wk.Datum.set(s.datum);
    wk.Geschlecht = s.geschlecht;
    wk.Bahnen = uint8_t(s.bahnen);
    wk.Doppelbelegung = s.doppelt;
    wk.AeltesterJg.set(s.aeltester);
    wk.JuengsterJg.set(s.juengster);
    wk.minimalZeit.set(QStringLiteral(" 0:00,00"));
    wk.maximalZeit.set(QStringLiteral(" 0:00,00"));
    wk.VorlaufVonWk = uint16_t(s.vorlaufVonWk);
    wk.Zwischenzeiten = uint8_t(s.zwischenzeiten);
    wk.Staffelteilnehmer = uint16_t(s.staffelteilnehmer);
    wk.Wertung[0].KonservenNr = 0;
    f.append(wk);
    schreibeLeereWettkampfdateien(Schreibrecht::fuerTests(), m, nr);
    m.prSperreDatei().append(U8(1));
    m.meldGeldDatei().append(Real48(0.0));
    m.zZeitenDatei().append(Zwischenzeitensatz{});
    m.meStartDatei().append(ME_Start_Satz{});
    m.listeWkFolge.append(wk.WkNrAlpha.text());
    return nr;
}

int MeetBuilder::addEntry(int event, int person, const QString& entryTime) {
    return AddEntry(*meet_, false, event, person, entryTime, false, false, false);
}

void MeetBuilder::setLane(int event, int heat, int lane, int entry) {
    Meet& m = *meet_;
    m.AssignEventFiles(event);
    const WkTitelSatz wk = m.wkTitelDatei().read(event);
    const int bahnen = wk.Doppelbelegung ? int(wk.Bahnen) * 2 : int(wk.Bahnen);
    const auto f = m.meldeergDatei();
    const qint64 pos = qint64(heat - 1) * bahnen + lane;
    // Heats are written whole, as the seeding writes them: the lanes after `lane` empty.
    const qint64 ende = std::max(pos + 1, qint64(heat) * bahnen + 1);
    if (f.count() < ende) f.appendAll(std::vector<IndexSatz>(size_t(ende - f.count()), U16(0)));
    f.write(pos, U16(uint16_t(entry)));
}

void MeetBuilder::reopen() { meet_->OeffneVeranstaltungsdateien(); }

void MeetBuilder::setResult(int event, int entry, char status, const QString& endzeit, const QStringList& zwischenzeiten) {
    const auto f = meet_->eventFile<Meldesatz>(wkdateien::Meldung, event);
    Meldesatz m = f.read(entry);
    m.Status = status;
    m.Endzeit.set(endzeit);
    for (int i = 0; i < 30; ++i)
        m.ZZeit[size_t(i)].set(i < zwischenzeiten.size() ? zwischenzeiten[i] : QStringLiteral(" 0:00,00"));
    f.write(entry, m);
}

void MeetBuilder::anonymise(int person, bool on) {
    const auto f = meet_->namen2Datei();
    if (!f.exists()) f.create();
    // As every opening makes it: 5000 records at least (a shorter one lost records).
    while (f.count() <= std::max(person, 4999)) f.append(Namen2Satz{});
    Namen2Satz n = f.read(person);
    n.Anonym = on;
    f.write(person, n);
}

void MeetBuilder::setClubDetails(int club, const QString& verband, const QString& langname) {
    const auto f = meet_->vereineDatei();
    Vereinssatz v = f.read(club);
    v.Verband.set(verband);
    v.Langname.set(langname);
    f.write(club, v);
}

int MeetBuilder::relayMember(int event, int entry, int leg, int person) {
    const Meldesatz m = meet_->eventFile<Meldesatz>(wkdateien::Meldung, event).read(entry);
    const int teilnehmer = meet_->wkTitelDatei().read(event).Staffelteilnehmer;
    const auto f = staffeldatei(*meet_, event);
    std::optional<Staffelsatz> s = liesStaffelbein(f, m, teilnehmer, leg);
    if (!s) return -1;  // the entry has no legs
    if (person >= 0) {
        s->Name = uint16_t(person);
        schreibeStaffelbein(Schreibrecht::fuerTests(), f, m, teilnehmer, leg, *s);
    }
    // Where the leg is stored (the legs carry their own number).
    return int(s->SatzNr);
}

StandardMeet makeStandardMeet() {
    StandardMeet s;
    s.builder = std::make_unique<MeetBuilder>();
    MeetBuilder& b = *s.builder;
    s.clubNord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    s.clubSued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
    s.anna = b.addSwimmer(s.clubNord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    s.berta = b.addSwimmer(s.clubNord, QStringLiteral("Kraus"), QStringLiteral("Berta"), QStringLiteral("2011"), 'W');
    s.carla = b.addSwimmer(s.clubSued, QStringLiteral("Özdemir"), QStringLiteral("Carla"), QStringLiteral("2011"), 'W');
    s.dirk = b.addSwimmer(s.clubSued, QStringLiteral("Weiß"), QStringLiteral("Dirk"), QStringLiteral("2009"), 'M');
    s.emil = b.addSwimmer(s.clubNord, QStringLiteral("Lange"), QStringLiteral("Emil"), QStringLiteral("2012"), 'M');
    s.wkFreistil = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'});
    s.wkBrust = b.addEvent({.name = QStringLiteral(" 50 m Brust"), .geschlecht = 'M'});
    s.wkStaffel = b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .geschlecht = 'X', .staffelteilnehmer = 4});
    b.addEntry(s.wkFreistil, s.anna, QStringLiteral(" 1:05,30"));
    b.addEntry(s.wkFreistil, s.berta, QStringLiteral(" 1:10,00"));
    b.addEntry(s.wkFreistil, s.carla, QStringLiteral(" 1:02,45"));
    b.addEntry(s.wkBrust, s.dirk, QStringLiteral(" 0:38,10"));
    b.addEntry(s.wkBrust, s.emil, QStringLiteral(" 0:41,00"));
    // Relays are entered under team records ('S', the team name as family name), as
    // the entry dialog enters them; the club's "." placeholder is no team.
    const int teamNord = b.addSwimmer(s.clubNord, QStringLiteral("SV Nord"), QString(), QString(), 'S');
    const int teamSued = b.addSwimmer(s.clubSued, QStringLiteral("SC Süd"), QString(), QString(), 'S');
    b.addEntry(s.wkStaffel, teamNord, QStringLiteral(" 2:10,00"));
    b.addEntry(s.wkStaffel, teamSued, QStringLiteral(" 2:15,00"));
    return s;
}

void MeetBuilder::setResult(int event, int entry, char status, const QString& endzeit, int ze) {
    setResult(event, entry, status, endzeit);
    changeEntry(event, entry, [ze](Meldesatz& m) { m.ZE = uint8_t(ze); });
}

int MeetBuilder::addTemplate(const std::function<void(Wertungskonservensatz&)>& anpassen) {
    const auto f = meet_->wertungDatei();
    Wertungskonservensatz k = f.read(0);
    k.Sperre = false;
    if (anpassen) anpassen(k);
    return int(f.append(k));
}

void MeetBuilder::setCategory(int event, int slot, int konserve, const std::function<void(WkWertung&)>& anpassen) {
    changeEvent(event, [&](WkTitelSatz& wk) {
        WkWertung& w = wk.wertung(slot);
        w.KonservenNr = int16_t(konserve);
        if (anpassen) anpassen(w);
    });
}

void MeetBuilder::changeEvent(int event, const std::function<void(WkTitelSatz&)>& aendern) {
    const auto f = meet_->wkTitelDatei();
    WkTitelSatz wk = f.read(event);
    aendern(wk);
    f.write(event, wk);
}

void MeetBuilder::changeEntry(int event, int entry, const std::function<void(Meldesatz&)>& aendern) {
    const auto f = meet_->eventFile<Meldesatz>(wkdateien::Meldung, event);
    Meldesatz m = f.read(entry);
    aendern(m);
    f.write(entry, m);
}

void MeetBuilder::setPlacing(int event, int entry, int slot, char status, const QString& endzeit, int place, double points) {
    // A place is given only to an entry of the protocol: a file of places without it
    // lost it (the reads say so).
    addToProtocol(event, entry);
    changeEntry(event, entry, [&](Meldesatz& m) {
        m.Status = status;
        m.Endzeit.setPadded(endzeit);
        m.Wertung[size_t(slot - 1)].Platz = uint16_t(place);
        m.Wertung[size_t(slot - 1)].Punkte = points;
    });
}

void MeetBuilder::addToProtocol(int event, int entry) {
    const auto protokoll = meet_->eventFile<IndexSatz>(wkdateien::Protokol, event);
    for (const IndexSatz& p : protokoll.readAll())
        if (int(uint16_t(p)) == entry) return;
    protokoll.append(U16(uint16_t(entry)));
}

} // namespace wellar::test
