#include "lenexausschreibung.h"
#include "satzrueckschrieb.h"

#include "events/umnummerierung.h"
#include "events/wettkampf.h"
#include "events/wettkampfdateien.h"
#include "dsvcodec.h"
#include "hinweis.h"
#include "meldgeld.h"
#include "satzvergabe.h"
#include "texte.h"
#include "wertungsgeschlecht.h"

#include <QFileInfo>

#include <utility>
#include <vector>

namespace wellar {

namespace {

QString abschnittsdatum(const QString& d) { return (d.mid(8, 2) + u'.' + d.mid(5, 2) + u'.' + d.left(4)).left(10); }

QString jahrText(int jahr, int alter, bool offen, const char* sonst) {
    return offen ? QString::fromUtf8(sonst) : QString::number(jahr - alter);
}

} // namespace

LenexAusschreibungImport::LenexAusschreibungImport(Meet& meet, const LenexDokument& dok, NachDemLesen nachDemLesen)
    : meet_(meet), dok_(dok), nachDemLesen_(std::move(nachDemLesen)) {}

int LenexAusschreibungImport::jahr(const LenexElement& e) const {
    bool ok = false;
    const int j = wk_.Datum.text().mid(6, 4).toInt(&ok);
    if (!ok)
        throw LenexFehler(e.zeile, QStringLiteral("Fehler in der LENEX-Datei, Zeile %1:\n"
                                                  "Der Abschnitt hat kein gültiges Datum.\n\n"
                                                  "Der Import wird abgebrochen.")
                                       .arg(e.zeile));
    return j;
}

namespace {

// The fees the import stores, in the nesting the walk below follows: those of the meet
// and of its events, not those of a club.
void gespeicherteGebuehren(const LenexElement& e, bool imVerein, QList<const LenexElement*>& aus) {
    for (const LenexElement& k : e.kinder) {
        if (k.tag == u"FEE" && !imVerein) aus << &k;
        gespeicherteGebuehren(k, imVerein || k.tag == u"CLUB", aus);
    }
}

} // namespace

void LenexAusschreibungImport::pruefe() const {
    const LenexElement* m = dok_.meet();
    // A fee stored as a number it is not would stand as 0,00 in the meet.
    QList<const LenexElement*> gebuehren;
    gespeicherteGebuehren(*m, false, gebuehren);
    for (const LenexElement* g : gebuehren)
        if (g->wert(QStringLiteral("currency")) == u"EUR") g->ganzzahl(QStringLiteral("value"), 0, 99999999);
    const qint64 abschnitte = meet_.abschnittDatei().exists() ? meet_.abschnittDatei().count() : 0;
    const qint64 konserven = meet_.wertungDatei().exists() ? meet_.wertungDatei().count() : 0;
    for (const LenexElement* s : m->alle(QStringLiteral("SESSION"))) {
        const qint64 nr = s->ganzzahl(QStringLiteral("number"), 0, 255);
        if (nr >= abschnitte)
            throw LenexFehler(s->zeile, QStringLiteral("Fehler in der LENEX-Datei, Zeile %1:\n"
                                                       "Den Abschnitt %2 gibt es in der Veranstaltung nicht.\n\n"
                                                       "Der Import wird abgebrochen.")
                                            .arg(s->zeile)
                                            .arg(nr));
        bool datumOk = false;
        s->text(QStringLiteral("date")).left(4).toInt(&datumOk);
        for (const LenexElement* e : s->alle(QStringLiteral("EVENT"))) {
            if (const LenexElement* st = e->erstes(QStringLiteral("SWIMSTYLE"))) {
                // Each number within the field it goes to.
                st->ganzzahl(QStringLiteral("distance"), 0, 32767);
                st->ganzzahl(QStringLiteral("relaycount"), 0, kMaxStaffelteilnehmer);
            }
            for (const LenexElement* a : e->alle(QStringLiteral("AGEGROUP"))) {
                // Every category is made from scoring template 1.
                if (konserven < 2)
                    throw LenexFehler(a->zeile, QStringLiteral("Die Veranstaltung hat keine Wertungsvorlage 1 "
                                                               "(Wertung.Dat).\n\nDer Import wird abgebrochen."));
                const qint64 max = a->ganzzahl(QStringLiteral("agemax"), -1, 999);
                const qint64 min = a->ganzzahl(QStringLiteral("agemin"), -1, 999);
                if ((max >= 0 || min >= 0) && !datumOk)
                    throw LenexFehler(a->zeile, QStringLiteral("Fehler in der LENEX-Datei, Zeile %1:\n"
                                                               "Der Abschnitt hat kein gültiges Datum.\n\n"
                                                               "Der Import wird abgebrochen.")
                                                    .arg(a->zeile));
            }
        }
    }
}

bool LenexAusschreibungImport::lauf() {
    const LenexElement* m = dok_.meet();
    if (!m) return true;
    pruefe();
    int neu = 0;
    for (const LenexElement* s : m->alle(QStringLiteral("SESSION"))) neu += int(s->alle(QStringLiteral("EVENT")).size());
    if (meet_.wkTitelDatei().count() - 1 + neu > kMaxWettkaempfe) {
        meldeWettkampfGrenze();
        return false;
    }
    besuche(*m, 'M');
    ExtendProtocolLockFile(meet_);
    aktualisiereWkFolge(meet_);
    // The meet keeps its fees in euros: a fee in another currency is not taken, and
    // the user learns which ones.
    if (!fremdeWaehrung_.isEmpty())
        ZeigeMeldung(QStringLiteral("Diese Meldegelder sind nicht in Euro angegeben\nund wurden nicht übernommen:\n\n") +
                         fremdeWaehrung_.join(u'\n'),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
    return true;
}

// Walks the tree in file order; the fee context follows the nesting.
void LenexAusschreibungImport::besuche(const LenexElement& e, char kontext) {
    for (const LenexElement& k : e.kinder) {
        if (k.tag == u"SESSION") {
            abschnittDatum_ = abschnittsdatum(k.text(QStringLiteral("date")));
            abschnitt_ = int(k.ganzzahl(QStringLiteral("number"), 0, 255));
            besuche(k, kontext);
        } else if (k.tag == u"CLUB") {
            besuche(k, 'C');
        } else if (k.tag == u"EVENT") {
            beginneWettkampf(k);
            besuche(k, 'E');
            beendeWettkampf();
        } else if (k.tag == u"SWIMSTYLE" && kontext == 'E') {
            schwimmstil(k);
        } else if (k.tag == u"FEE") {
            gebuehr(k, kontext);
        } else if (k.tag == u"AGEGROUP" && kontext == 'E') {
            altersgruppe(k);
            besuche(k, kontext);
        } else {
            besuche(k, kontext);
        }
    }
}

void LenexAusschreibungImport::beginneWettkampf(const LenexElement& e) {
    wk_ = meet_.wkTitelDatei().read(0);
    // The event's record is taken now, in one step under the record lock (its fee is
    // filed under its number before the event is complete); beendeWettkampf writes it whole.
    wk_.WkNr = int16_t(haengeSatzAn(meet_.wkTitelDatei(), [&](qint64 nr) {
        WkTitelSatz w = wk_;
        w.WkNr = int16_t(nr);
        return w;
    }));
    wkAngelegt_ = wk_;
    // Its split record as it lies now: written over at the event's end, so distances
    // another station sets for the new event meanwhile are not overwritten unseen.
    const auto zz = meet_.zZeitenDatei();
    zz.createIfMissing(Zwischenzeitensatz{});
    const Zwischenzeitensatz vorlage = zz.read(0);
    fuelleAuf(zz, qint64(wk_.WkNr) + 1, [&](qint64) { return vorlage; });
    zzAngelegt_ = zz.read(wk_.WkNr);
    aendereSatz(meet_.abschnittDatei(), abschnitt_,
                [&](Satzaenderung<Abschnittsatz>& a) { a.feld(&Abschnittsatz::Datum) = abschnittDatum_.left(10); });

    wk_.Datum = abschnittDatum_;
    wk_.Abschnitt = uint8_t(abschnitt_);
    wk_.Bahnen = meet_.puffer().titel.Bahnen;
    wk_.Doppelbelegung = false;
    wk_.minimalZeit = QStringLiteral(" 0:10,00");
    wk_.maximalZeit = QStringLiteral("59:59,98");
    wk_.AeltesterJg = QStringLiteral("u.ä.");
    wk_.JuengsterJg = QStringLiteral("u.j.");
    wk_.VorlaufVonWk = 0;
    wk_.trenneHandicaps = 0;
    wk_.Ausuebung = 0;
    wk_.Bestenliste = 0;
    wk_.SortiertNachPunkten = false;
    wk_.EndzeitIstDezimal = false;
    wk_.AnschlussRangliste = false;
    wk_.RanglistenProfil = QString(40, u' ');
    for (auto& r : wk_.ReserveString) r = QString(40, u' ');
    for (auto& r : wk_.ReserveBoolean) r = false;
    wk_.Schwimmstil_DSV = 0;
    wk_.Seitenumbruch = 0;
    for (auto& r : wk_.ReserveByte) r = 0;
    for (auto& r : wk_.ReserveInt) r = 0;
    for (auto& r : wk_.ReserveReal) r = 0.0;

    anzahlGruppen_ = 0;
    groesstesMax_ = kleinstesMin_ = -1;
    maxOffen_ = minOffen_ = false;
    streckeProSchwimmer_ = 0;

    const QString g = e.text(QStringLiteral("gender"));
    // LENEX leaves the gender out for a mixed event: read as the results import does.
    const QChar c = g.isEmpty() ? QChar(u'X') : g.at(0);
    if (c == u'A' || c == u'X') wk_.Geschlecht = 'X';
    else if (c == u'F' || c == u'W') wk_.Geschlecht = 'W';
    else if (c == u'M') wk_.Geschlecht = 'M';
    wk_.WkNrAlpha = e.text(QStringLiteral("number")).left(4);
}

void LenexAusschreibungImport::schwimmstil(const LenexElement& e) {
    const QString stroke = e.wert(QStringLiteral("stroke"));
    QString wort = QStringLiteral("Sonderstrecke");
    // The DSV stroke follows the name, so the DSV and the LENEX export name the same one.
    wk_.Schwimmstil_DSV = 5;
    if (stroke == u"BACK") wort = QStringLiteral("Rücken"), wk_.Schwimmstil_DSV = 2;
    else if (stroke == u"BREAST") wort = QStringLiteral("Brust"), wk_.Schwimmstil_DSV = 1;
    else if (stroke == u"FLY") wort = QStringLiteral("Schmetterling"), wk_.Schwimmstil_DSV = 3;
    else if (stroke == u"MEDLEY") wort = QStringLiteral("Lagen"), wk_.Schwimmstil_DSV = 4;
    else if (stroke == u"FREE") wort = QStringLiteral("Freistil"), wk_.Schwimmstil_DSV = 0;
    QString name = (e.wert(QStringLiteral("distance")) + QStringLiteral(" m ") + wort).left(40);
    streckeProSchwimmer_ = int(e.ganzzahl(QStringLiteral("distance")));
    wk_.Zwischenzeiten = uint8_t(qBound(0, streckeProSchwimmer_ / 100 - 1, 15));
    const qint64 staffel = e.ganzzahl(QStringLiteral("relaycount"));
    if (staffel > 1) {
        name = (e.wert(QStringLiteral("relaycount")) + u'x' + name).left(40);
        wk_.Staffelteilnehmer = uint16_t(staffel);
    }
    name = (u' ' + TrimBlanks(name)).left(40);
    wk_.Name = name;
    if (name == u" 200 m Lagen") wk_.Zwischenzeiten = 0;
}

void LenexAusschreibungImport::gebuehr(const LenexElement& e, char kontext) {
    const QString waehrung = e.wert(QStringLiteral("currency"));
    if (waehrung != u"EUR") {
        if (kontext == 'M' || kontext == 'E') {
            // LENEX gives the amount in cents.
            bool zahl = false;
            const qint64 cent = e.wert(QStringLiteral("value")).toLongLong(&zahl);
            const QString betrag = zahl ? QString::number(double(cent) / 100.0, 'f', 2).replace(u'.', u',')
                                        : e.wert(QStringLiteral("value"));
            fremdeWaehrung_ << QStringLiteral("Zeile %1: %2 %3")
                                   .arg(e.zeile)
                                   .arg(betrag, waehrung.isEmpty() ? QStringLiteral("(ohne Währung)") : waehrung);
        }
        return;
    }
    if (!geldGelesen_) {
        const auto geld = meet_.meldGeldDatei();
        geld.createIfMissing();
        fuelleAuf(geld, kMaxWettkaempfe, [](qint64) { return MeldegeldSatz(0.0); });
        geldGelesen_ = geld.readAll();
    }
    // A whole number of cents (checked before anything was written).
    const double betrag = double(e.ganzzahl(QStringLiteral("value"))) / 100.0;
    // Over the fee as this run read it: one another station set meanwhile is not overwritten.
    const auto setze = [&](qint64 n) {
        if (nachDemLesen_) nachDemLesen_(QFileInfo(meet_.meldGeldDatei().path()).fileName(), n);
        if (!setzeMeldegeld(meet_, *geldGelesen_, n, betrag))
            throw MeetIoError(meet_.meldGeldDatei().path(),
                              textSatzInzwischenGeaendert(n == 0 ? QStringLiteral("Nicht gespeichert: die Meldegeldpauschale")
                                                                 : QStringLiteral("Nicht gespeichert: das Meldegeld von WK %1 (%2)")
                                                                       .arg(TrimBlanks(wk_.WkNrAlpha.text()), TrimBlanks(wk_.Name.text()))));
    };
    if (kontext == 'M') setze(0);
    else if (kontext == 'E' && wk_.WkNr < kMaxWettkaempfe) setze(wk_.WkNr);
}

int LenexAusschreibungImport::konserve(const Wertungskonservensatz& vorlage) {
    // Looked for and appended in one step under the record lock: two workstations never
    // add the same category twice.
    const QByteArray soll = recordBytes(vorlage);
    int gefunden = -1;
    const qint64 neu = belegeSatz(
        meet_.wertungDatei(), nurAnhaengen,
        [&](const std::vector<Wertungskonservensatz>& alle) {
            for (size_t i = 0; i < alle.size(); ++i)
                if (recordBytes(alle[i]) == soll) {
                    gefunden = int(i);
                    return qint64(-1);
                }
            return qint64(alle.size());
        },
        [&](qint64) { return vorlage; });
    return neu < 0 ? gefunden : int(neu);
}

void LenexAusschreibungImport::altersgruppe(const LenexElement& e) {
    ++anzahlGruppen_;
    if (anzahlGruppen_ == 100)
        zeigeFehler(QStringLiteral("In Wettkampf ") + wk_.WkNrAlpha.text() +
                    QStringLiteral("\nkönnen nicht mehr als\n99 Wertungen\neingefügt werden."));
    const int max = int(e.ganzzahl(QStringLiteral("agemax")));
    const int min = int(e.ganzzahl(QStringLiteral("agemin")));
    // The event's range spans all age groups; an open end (-1) stays open.
    if (max < 0) maxOffen_ = true;
    else groesstesMax_ = qMax(groesstesMax_, max);
    if (min < 0) minOffen_ = true;
    else kleinstesMin_ = kleinstesMin_ < 0 ? min : qMin(kleinstesMin_, min);

    const int j = (max >= 0 || min >= 0) ? jahr(e) : 0;
    Wertungskonservensatz v = meet_.wertungDatei().read(1);
    v.alt = jahrText(j, max, max < 0, "u.ä.");
    v.jung = jahrText(j, min, min < 0, "u.j.");
    const int nr = konserve(v);
    if (anzahlGruppen_ > kMaxWertungen) return;
    WkWertung& w = wk_.wertung(anzahlGruppen_);
    w.KonservenNr = int16_t(nr);
    // A women's or men's group of a mixed event stays a group of that gender; any
    // other group (and every group of a one-gender event) takes the event's swimmers.
    const QString g = e.wert(QStringLiteral("gender"));
    char geschlecht = 0;
    if (wk_.Geschlecht == 'X' && !g.isEmpty()) {
        if (g.front() == u'F' || g.front() == u'W') geschlecht = 'W';
        else if (g.front() == u'M') geschlecht = 'M';
    }
    setzeWertungsGeschlecht(w, geschlecht);
}

void LenexAusschreibungImport::beendeWettkampf() {
    bool ok = false;
    const int j = wk_.Datum.text().mid(6, 4).toInt(&ok);
    wk_.AeltesterJg = (maxOffen_ || groesstesMax_ < 0 || !ok) ? QStringLiteral("u.ä.") : QString::number(j - groesstesMax_);
    wk_.JuengsterJg = (minOffen_ || kleinstesMin_ < 0 || !ok) ? QStringLiteral("u.j.") : QString::number(j - kleinstesMin_);
    for (int k = 1; k <= kMaxWertungen; ++k) {
        WkWertung& w = wk_.wertung(k);
        if (w.KonservenNr < 0) continue;
        const Wertungskonservensatz v = meet_.wertungDatei().read(w.KonservenNr);
        if (v.alt.text() == wk_.AeltesterJg.text() && v.jung.text() == wk_.JuengsterJg.text()) w.KonservenNr = 1;
    }
    const int nr = wk_.WkNr;
    // Over the record as this run appended it: one another station changed meanwhile
    // is not overwritten.
    WkTitelSatz angelegt = wkAngelegt_;
    WkTitelSatz fertig = wk_;
    if (schreibeUeberGelesenes(meet_.wkTitelDatei(), nr, angelegt, fertig, Satzaufbau{}) == Rueckschrieb::Abgewiesen)
        throw MeetIoError(meet_.wkTitelDatei().path(),
                          textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: WK %1 (%2)")
                                                          .arg(TrimBlanks(wk_.WkNrAlpha.text()), TrimBlanks(wk_.Name.text()))));
    meet_.AssignEventFiles(nr);
    CreateEventFiles(meet_);

    Zwischenzeitensatz z = meet_.zZeitenDatei().exists() && meet_.zZeitenDatei().count() > 0
                               ? meet_.zZeitenDatei().read(0)
                               : Zwischenzeitensatz{};
    for (int s = 0; s < 30; ++s) z.Strecke[size_t(s)] = 0;
    z.Strecke[30] = int16_t(streckeProSchwimmer_);
    for (int s = 1; s <= wk_.Zwischenzeiten; ++s) z.Strecke[size_t(s - 1)] = int16_t(s * 100);
    // Over the split record as the event's start found it, the event as its owner.
    if (nachDemLesen_) nachDemLesen_(QFileInfo(meet_.zZeitenDatei().path()).fileName(), nr);
    Zwischenzeitensatz gelesen = zzAngelegt_;
    if (schreibeUeberGelesenes(eignerWettkampf(meet_.wkTitelDatei(), nr, recordBytes(fertig)), meet_.zZeitenDatei(), nr,
                               gelesen, z, aufbauZwischenzeitensatz()) == Rueckschrieb::Abgewiesen)
        throw MeetIoError(meet_.zZeitenDatei().path(),
                          textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: die Zwischenzeiten von WK %1 (%2)")
                                                          .arg(TrimBlanks(wk_.WkNrAlpha.text()), TrimBlanks(wk_.Name.text()))));
    ++angelegt_;
}

} // namespace wellar
