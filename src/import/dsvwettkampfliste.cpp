// The event definition list of an announcement: meet data, events with their
// splits, scorings, qualifying times and fees, into an empty meet.
#include "dsvmeldeimport.h"
#include "ganzersatz.h"
#include "satzbenennung.h"

#include "events/umnummerierung.h"
#include "events/wettkampf.h"
#include "events/wettkampfdateien.h"
#include "fehlerliste.h"
#include "fields.h"
#include "hinweis.h"
#include "listenpfade.h"
#include "meldgeld.h"
#include "paths.h"
#include "satzvergabe.h"
#include "texte.h"
#include "wertungsgeschlecht.h"
#include "wktitel.h"
#include "zeiten.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace wellar {

namespace {

const QString kIgnorieren = QStringLiteral("\n\n[ Ignorieren  =  Fehlermeldungen deaktivieren ]");

bool istGanzzahl(const QString& t) {
    static const QRegularExpression z(QStringLiteral("^[+-]?\\d+$"));
    return z.match(t).hasMatch();
}

// The file is replaced whole, never left half written.
void schreibeDateiAtomar(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit()) throw MeetIoError(pfad, f.errorString());
}

} // namespace

bool DsvImport::lauf_W() {
    k_.schalterZuruecksetzen();
    LiesDSVVeranstaltung();
    if (!ImportAbbruch) LiesDSVAbschnitte();
    if (!ImportAbbruch) LiesDSVWettkaempfe();
    if (!ImportAbbruch) LiesDSVWertungen();
    if (!ImportAbbruch) LiesDSVPflichtzeiten();
    if (!ImportAbbruch) LiesDSVMeldegelder();
    aktualisiereWkFolge(meet_);
    frager_.meldeFortschritt(int(datei_.zeilen.size()), int(datei_.zeilen.size()));
    return !ImportAbbruch;
}

void DsvImport::LiesDSVVeranstaltung() {
    auto titel = meet_.titelDatei();
    // The title fields these lines fill: each line's goes over the record as it is now.
    static const std::vector<Feldbereich> felder = {
        WELLAR_FELD(VeranstaltungTitSatz, Veranstaltungsname), WELLAR_FELD(VeranstaltungTitSatz, Ort),
        WELLAR_FELD(VeranstaltungTitSatz, Freiwasser),         WELLAR_FELD(VeranstaltungTitSatz, Bahnlaenge),
        WELLAR_FELD(VeranstaltungTitSatz, Zeitnahme),          WELLAR_FELD(VeranstaltungTitSatz, BadName),
        WELLAR_FELD(VeranstaltungTitSatz, BadStrasse),         WELLAR_FELD(VeranstaltungTitSatz, BadPLZ),
        WELLAR_FELD(VeranstaltungTitSatz, BadOrt),             WELLAR_FELD(VeranstaltungTitSatz, BadLand),
        WELLAR_FELD(VeranstaltungTitSatz, BadTelefon),         WELLAR_FELD(VeranstaltungTitSatz, Veranstalter),
        WELLAR_FELD(VeranstaltungTitSatz, Ausrichter),         WELLAR_FELD(VeranstaltungTitSatz, AusrName),
        WELLAR_FELD(VeranstaltungTitSatz, AusrStrasse),        WELLAR_FELD(VeranstaltungTitSatz, AusrPLZ),
        WELLAR_FELD(VeranstaltungTitSatz, AusrOrt),            WELLAR_FELD(VeranstaltungTitSatz, AusrLand),
        WELLAR_FELD(VeranstaltungTitSatz, AusrTelefon),        WELLAR_FELD(VeranstaltungTitSatz, AusrFax),
        WELLAR_FELD(VeranstaltungTitSatz, IBAN),               WELLAR_FELD(VeranstaltungTitSatz, BIC),
    };
    for (const QString& z : datei_.zeilen) {
        const QString zeile = TrimBlanks(z);
        zeile_ = zeile;
        VeranstaltungTitSatz& t = meet_.puffer().titel;
        const VeranstaltungTitSatz vorher = t;
        if (zeile.startsWith(QStringLiteral("VERANSTALTUNG:"))) {
            ZerlegeDSVZeile(k_, zeile, 14);
            t.Veranstaltungsname = k_.feld(1).left(70);
            t.Ort = k_.feld(2).left(25);
            QString bahn = k_.feld(3);
            if (bahn == u"FW") {
                t.Freiwasser = true;
                t.Bahnlaenge = 0;
            } else {
                t.Freiwasser = false;
                if (bahn.toUpper() == u"X") {
                    bahn = QStringLiteral("25");
                    ZeigeMeldung(QStringLiteral("Bitte kontrollieren Sie die Angaben\nzur Bahnlänge der Veranstaltung !"), 1, 1, skOK, 0, 0,
                                 0, 'W', 3, mrOK, false);
                }
                if (istGanzzahl(bahn.left(2))) t.Bahnlaenge = uint8_t(bahn.left(2).toInt());
                else zahl(3);
            }
            const QString zeit = k_.feld(4).toUpper();
            if (zeit == u"HANDZEIT") t.Zeitnahme = 0;
            else if (zeit == u"AUTOMATISCH") t.Zeitnahme = 1;
            else if (zeit == u"HALBAUTOMATISCH") t.Zeitnahme = 2;
        } else if (zeile.startsWith(QStringLiteral("VERANSTALTUNGSORT:"))) {
            ZerlegeDSVZeile(k_, zeile, 18);
            t.BadName = k_.feld(1).left(40);
            t.BadStrasse = k_.feld(2).left(40);
            t.BadPLZ = k_.feld(3).left(40);
            t.BadOrt = k_.feld(4).left(40);
            t.BadLand = NationTextOfCode(k_.feld(5)).left(40);
            t.BadTelefon = k_.feld(6).left(40);
        } else if (zeile.startsWith(QStringLiteral("VERANSTALTER:"))) {
            ZerlegeDSVZeile(k_, zeile, 13);
            t.Veranstalter = k_.feld(1).left(40);
        } else if (zeile.startsWith(QStringLiteral("AUSRICHTER:"))) {
            ZerlegeDSVZeile(k_, zeile, 11);
            t.Ausrichter = k_.feld(1).left(40);
            t.AusrName = k_.feld(2).left(40);
            t.AusrStrasse = k_.feld(3).left(40);
            t.AusrPLZ = k_.feld(4).left(40);
            t.AusrOrt = k_.feld(5).left(40);
            t.AusrLand = NationTextOfCode(k_.feld(6)).left(40);
            t.AusrTelefon = k_.feld(7).left(40);
            t.AusrFax = k_.feld(8).left(40);
            // The host's e-mail over the options as this station holds them: one another
            // station saved meanwhile is not overwritten, and the line is reported.
            VeranstaltungOptSatz& o = meet_.optionen();
            VeranstaltungOptSatz gelesen = o, neu = o, jetzt;
            neu.AusreMail = k_.feld(9).left(60);
            if (!meet_.optDatei().exists()) {
                o = neu;
            } else {
                if (schreibeUeberGelesenes(meet_.optDatei(), 0, gelesen, neu,
                                           Satzaufbau{{WELLAR_FELD(VeranstaltungOptSatz, AusreMail)}, {}},
                                           &jetzt) == Rueckschrieb::Abgewiesen) {
                    const QString text = textSatzInzwischenGeaendert(
                        QStringLiteral("Nicht gespeichert: die E-Mail-Adresse des Ausrichters der Zeile\n") + zeile_);
                    melde(text, text + kIgnorieren, k_.FehlerdialogeZeigen, 'E', false);
                }
                o = jetzt;
            }
        } else if (zeile.startsWith(QStringLiteral("BANKVERBINDUNG:"))) {
            ZerlegeDSVZeile(k_, zeile, 15);
            t.IBAN = k_.feld(2).left(40);
            t.BIC = k_.feld(3).left(40);
        } else {
            continue;
        }
        // Only the fields this line set, over the title as this station holds it (read at
        // the meet's opening, changed by this station only): what another station saved
        // in the other fields since stays; a field it changed too is not overwritten.
        VeranstaltungTitSatz gelesen = vorher, neu = t, jetzt;
        if (schreibeUeberGelesenes(titel, 0, gelesen, neu, Satzaufbau{felder, {}}, &jetzt) == Rueckschrieb::Abgewiesen) {
            const QString text = textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: die Veranstaltungsdaten der Zeile\n") + zeile_);
            melde(text, text + kIgnorieren, k_.FehlerdialogeZeigen, 'E', false);
        }
        t = jetzt;
    }
}

void DsvImport::LiesDSVWettkaempfe() {
    int neu = 0;
    for (const QString& z : datei_.zeilen)
        if (TrimBlanks(z).startsWith(QStringLiteral("WETTKAMPF:"))) ++neu;
    // More events than the meet can hold refuse the file before anything is written.
    if (meet_.anzahlWettkaempfe() + neu > kMaxWettkaempfe) {
        meldeWettkampfGrenze();
        ImportAbbruch = true;
        return;
    }
    const VeranstaltungTitSatz& t = meet_.puffer().titel;
    WkTitelSatz vorlage = meet_.wkTitelDatei().read(0);
    // The list gives no years of an event; a template without limits leaves it open.
    oeffneLeereJahrgangsgrenzen(vorlage);
    durchlaufe(QStringLiteral("WETTKAMPF:"), [&] {
        // Each number within the field it goes to: section a byte, relay members up
        // to kMaxStaffelteilnehmer, the distance per swimmer 16 bits.
        const auto abschnitt = zahl(3, 0, 255);
        if (!abschnitt) return;
        const QString f4 = k_.feld(4);
        const auto staffelZahl = f4.isEmpty() ? std::optional<int>(0) : zahl(4, 0, kMaxStaffelteilnehmer);
        if (!staffelZahl) return;
        const auto streckeZahl = zahl(5, 0, 32767);
        if (!streckeZahl) return;
        const QString f5 = QString::number(*streckeZahl);
        WkTitelSatz wk = vorlage;
        wk.WkNrAlpha = k_.feld(1).left(4);
        wk.Abschnitt = uint8_t(*abschnitt);
        const auto adatei = meet_.abschnittDatei();
        wk.Datum = adatei.count() > *abschnitt && *abschnitt >= 0 ? adatei.read(*abschnitt).Datum.text().left(10) : QString();
        const int staffel = *staffelZahl;
        QString name;
        if (staffel < 2) {
            wk.Staffelteilnehmer = 0;
            name = u' ' + f5 + QStringLiteral(" m ");
        } else {
            wk.Staffelteilnehmer = uint16_t(staffel);
            name = u' ' + QString::number(staffel) + u'x' + f5 + QStringLiteral(" m ");
        }
        const QChar stil = k_.feld(6).isEmpty() ? QChar() : k_.feld(6).toUpper().at(0);
        const struct {
            char16_t c;
            const char* wort;
            int nr;
        } stile[] = {{u'B', "Brust", 1}, {u'F', "Freistil", 0}, {u'R', "Rücken", 2}, {u'S', "Schmetterling", 3}, {u'L', "Lagen", 4}};
        QString wort = QStringLiteral("Sonderstrecke");
        wk.Schwimmstil_DSV = 5;
        for (const auto& s : stile)
            if (stil == QChar(s.c)) {
                wort = QString::fromUtf8(s.wort);
                wk.Schwimmstil_DSV = uint8_t(s.nr);
            }
        wk.Name = (name + wort).left(40);
        const QString g = k_.feld(8).toUpper();
        wk.Geschlecht.setCode(g.isEmpty() ? 0 : uint8_t(g.at(0).unicode() < 256 ? g.at(0).unicode() : '?'));
        wk.Bahnen = t.Bahnen;
        const Zeitform form = meet_.zeitform();
        wk.minimalZeit = FormatTimeForStorage(t.Freiwasser ? QStringLiteral(" 0:00:10,00") : QStringLiteral(" 0:10,00"), form);
        wk.maximalZeit = FormatTimeForStorage(t.Freiwasser ? QStringLiteral(" 0:59:59,98") : QStringLiteral("59:59,98"), form);
        const QStringList ausuebung = {"GL", "BE", "AR", "ST", "WE", "GB"};
        const int a = int(ausuebung.indexOf(k_.feld(7).toUpper()));
        wk.Ausuebung = uint8_t(a < 0 ? 6 : a);
        const QStringList liste = {"SW", "MS", "KG", "EW", "PA", "XX"};
        const int b = int(liste.indexOf(k_.feld(9).toUpper()));
        wk.Bestenliste = uint8_t(b < 0 ? 255 : b == 5 ? 9 : b);
        if (k_.feld(9) == u"FS") wk.Ausuebung = 0;
        const int strecke = *streckeZahl;
        wk.Zwischenzeiten = uint8_t(std::clamp(strecke / 100 - 1, 0, 15));
        if (wk.Name.text() == u" 200 m Lagen") wk.Zwischenzeiten = 0;
        // Numbered and written in one step under the record lock.
        const int nr = int(haengeSatzAn(meet_.wkTitelDatei(), [&](qint64 n) {
            wk.WkNr = int16_t(n);
            return wk;
        }));
        meet_.AssignEventFiles(nr);
        CreateEventFiles(meet_);
        Zwischenzeitensatz s{};
        s.Strecke[30] = int16_t(strecke);
        for (int i = 1; i <= wk.Zwischenzeiten; ++i) s.Strecke[size_t(i - 1)] = int16_t(i * 100);
        setzeZwischenzeitenNeuerWettkampf(meet_, nr, s);
        meet_.listeWkFolge.append(wk.WkNrAlpha.text().left(4).rightJustified(4, u' '));
    });
    if (ImportAbbruch) return;
    ExtendProtocolLockFile(meet_);
    durchlaufe(QStringLiteral("WETTKAMPF:"), [&] {
        if (!(k_.feld(10) > QStringLiteral(" "))) return;
        const int vorlauf = FindEventIndex(meet_, k_.feld(10));
        const int dieser = FindEventIndex(meet_, k_.feld(1));
        if (vorlauf < 1 || dieser < 1) {
            melde(QStringLiteral("Fehler bei der Identifizierung der Wettkampf-Nr.:\n") + zeile_ + QStringLiteral("\nDiese Dateizeile wird ignoriert."),
                  QStringLiteral("Fehler bei der Identifizierung\nder Wettkampf-Nr.:\n") + zeile_ +
                      QStringLiteral("\n\nDiese Dateizeile wird ignoriert.") + kIgnorieren,
                  k_.FehlerdialogeZeigen, 'E', false);
            return;
        }
        aendereSatz(meet_.wkTitelDatei(), vorlauf,
                    [&](Satzaenderung<WkTitelSatz>& w) { w.feld(&WkTitelSatz::VorlaufVonWk) = uint16_t(dieser); });
    });
}

int DsvImport::SucheWertungskonserve(const Wertungskonservensatz& k) {
    const auto gleich = [&](const Wertungskonservensatz& w) {
        return w.alt.text() == k.alt.text() && w.jung.text() == k.jung.text() && bool(w.ENM) == bool(k.ENM) &&
               bool(w.Einzelwertung) == bool(k.Einzelwertung) && bool(w.Serientitel) == bool(k.Serientitel) &&
               w.Gruppentitel.text() == k.Gruppentitel.text();
    };
    if (konserven_.empty() && meet_.wertungDatei().exists()) konserven_ = meet_.wertungDatei().readAll();
    for (size_t i = 0; i < konserven_.size(); ++i)
        if (gleich(konserven_[i])) return int(i);
    // Not among those read: looked for again and appended in one step under the record
    // lock, so a category another workstation added meanwhile is found, never overwritten.
    int gefunden = -1;
    const qint64 neu = belegeSatz(
        meet_.wertungDatei(), nurAnhaengen,
        [&](const std::vector<Wertungskonservensatz>& alle) {
            konserven_ = alle;
            for (size_t i = 0; i < alle.size(); ++i)
                if (gleich(alle[i])) {
                    gefunden = int(i);
                    return qint64(-1);
                }
            return qint64(alle.size());
        },
        [&](qint64) { return k; });
    if (neu < 0) return gefunden;
    konserven_.push_back(k);
    return int(neu);
}

bool DsvImport::BestimmeWertungsgruppe(Wertungskonservensatz& k, const WkTitelSatz& wk, int art, int unten, int oben) {
    if (WertungsgruppeAusKlasse(k, wk, k_.feld(art), k_.feld(unten), k_.feld(oben))) return true;
    melde(QStringLiteral("Fehler bei der Identifizierung der Altersklasse:\n") + zeile_,
          QStringLiteral("Fehler bei der Identifizierung\nder Altersklasse:\n") + zeile_ + kIgnorieren, k_.FehlerdialogeZeigen, 'E', false);
    return false;
}

bool DsvImport::WertungsgruppeAusKlasse(Wertungskonservensatz& k, const WkTitelSatz& wk, const QString& kind, const QString& u,
                                        const QString& o) {
    const int Y = wk.Datum.text().mid(6, 4).toInt();
    if (kind.toUpper() == u"JG") {
        k.Serientitel = true;
        const QString lo = u.isEmpty() ? QStringLiteral("0") : u;
        k.alt = (lo == u"0" || lo < QStringLiteral("1900")) ? QStringLiteral("u.ä.") : lo.left(4);
        if (o.isEmpty()) k.jung = k.alt.text() == u"u.ä." ? QStringLiteral("u.j.") : k.alt.text();
        else if (o == u"0" || o > QStringLiteral("2100")) k.jung = QStringLiteral("u.j.");
        else k.jung = o.left(4);
        if (wk.Staffelteilnehmer != 0) k.Einzelwertung = false;
        return true;
    }
    k.Serientitel = false;
    k.Einzelwertung = false;
    static const struct {
        const char* code;
        const char* titel;
        const char* jahr;
    } gesamt[] = {{"80+", "80-99 Jahre", "1900"},     {"100+", "100-119 Jahre", "1901"}, {"120+", "120-159 Jahre", "1902"},
                  {"160+", "160-199 Jahre", "1903"},  {"200+", "200-239 Jahre", "1904"}, {"240+", "240-279 Jahre", "1905"},
                  {"280+", "280-319 Jahre", "1906"},  {"320+", "320-359 Jahre", "1907"}, {"360+", "360 Jahre u.ä.", "1908"}};
    for (const auto& g : gesamt)
        if (u == QLatin1String(g.code)) {
            k.Gruppentitel = QString::fromUtf8(g.titel);
            k.alt = QLatin1String(g.jahr);
            k.jung = QLatin1String(g.jahr);
            return true;
        }
    const QChar c = u.isEmpty() ? QChar() : u.at(0);
    if (c >= u'A' && c <= u'F') {
        static const int abstand[] = {17, 15, 13, 11, 9, 7};
        k.Gruppentitel = QStringLiteral("Jugend ") + u;
        const int alt = Y - abstand[c.unicode() - u'A'];
        k.alt = QString::number(alt);
        k.jung = QString::number(alt + 1);
        return true;
    }
    if (u == u"J") {
        const char g = wk.Geschlecht;
        if (g == 'M') k.Gruppentitel = QStringLiteral("Junioren");
        else if (g == 'W') k.Gruppentitel = QStringLiteral("Juniorinnen");
        else if (g == 'X') k.Gruppentitel = QStringLiteral("Junior(inn)en");
        k.alt = QString::number(Y - 19);
        k.jung = QString::number(Y - 18);
        return true;
    }
    if (istGanzzahl(u) && u.toInt() >= 20 && u.toInt() <= 100) {
        const int n = u.toInt();
        k.Gruppentitel = QStringLiteral("Altersklasse ") + u;
        k.alt = n == 100 ? QStringLiteral("u.ä.") : QString::number(Y - n - 4);
        k.jung = QString::number(Y - n);
        return true;
    }
    return false;
}

void DsvImport::LiesDSVWertungen() {
    const Wertungskonservensatz vorlage = meet_.wertungDatei().count() > 1 ? meet_.wertungDatei().read(1) : meet_.wertungDatei().read(0);
    durchlaufe(QStringLiteral("WERTUNG:"), [&] {
        const int n = FindEventIndex(meet_, k_.feld(1));
        const QString notiz = QStringLiteral("Fehler bei der Identifizierung der Wettkampf-Nr.:\n") + zeile_;
        const QString dialog = QStringLiteral("Fehler bei der Identifizierung\nder Wettkampf-Nr.:\n") + zeile_;
        if (n <= 0) {
            SchreibeInFehlerliste(meet_, notiz);
            ZeigeMeldung(dialog, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
            return;
        }
        if (n >= meet_.wkTitelDatei().count()) {
            melde(notiz, dialog + kIgnorieren, k_.FehlerdialogeZeigen, 'E', false);
            return;
        }
        WkTitelSatz wk = meet_.wkTitelDatei().read(n);
        const WkTitelSatz wkGelesen = wk;
        int slot = 0;
        // Every slot of the event record: the event definition list writes them all.
        for (int s = 1; s <= kMaxWertungen && slot == 0; ++s)
            if (wk.wertung(s).KonservenNr < 0) slot = s;
        if (slot == 0) {
            const QString t = QStringLiteral("Es werden maximal %1 Wertungen pro Wettkampf unterstützt.\nWettkampf-Nr. ").arg(kMaxWertungen) + wk.WkNrAlpha.text() +
                              QStringLiteral(" ist unvollständig.");
            melde(t, t + kIgnorieren, k_.FehlerdialogeZeigen, 'E', false);
            return;
        }
        // A women's or men's group of a mixed event stays a group of that gender
        // (the category keeps it); in an event of the other gender it fits nobody.
        const QString g = k_.feld(7).toUpper();
        const bool nachGeschlecht = g == u"M" || g == u"W";
        if (nachGeschlecht && wk.Geschlecht != 'X' && QChar(g.front()) != wk.Geschlecht.toQChar()) {
            const QString t = QStringLiteral("Wertung nach Geschlecht in einem Wettkampf anderen Geschlechts:\n") + zeile_ +
                              QStringLiteral("\nDiese Wertung wird nicht übernommen.");
            melde(t, t + kIgnorieren, k_.FehlerdialogeZeigen, 'E', false);
            return;
        }
        Wertungskonservensatz k = vorlage;
        if (!BestimmeWertungsgruppe(k, wk, 4, 5, 6)) return;
        WkWertung& w = wk.wertung(slot);
        w.KonservenNr = int16_t(SucheWertungskonserve(k));
        // A free slot may hold the gender of a group removed before.
        setzeWertungsGeschlecht(w, nachGeschlecht && wk.Geschlecht == 'X' ? char(g.front().unicode()) : char(0));
        schreibeGanzUeberGelesenes(meet_.wkTitelDatei(), n, wkGelesen, wk, benenneWettkampf(meet_, int(n)));
    });
}

void DsvImport::LiesDSVPflichtzeiten() {
    const Wertungskonservensatz vorlage = meet_.wertungDatei().count() > 1 ? meet_.wertungDatei().read(1) : meet_.wertungDatei().read(0);
    const bool fw = meet_.puffer().titel.Freiwasser;
    durchlaufe(QStringLiteral("PFLICHTZEIT:"), [&] {
        const int n = FindEventIndex(meet_, k_.feld(1));
        if (n < 1 || n >= meet_.wkTitelDatei().count()) {
            melde(QStringLiteral("Fehler bei der Identifizierung der Wettkampf-Nr.:\n") + zeile_,
                  QStringLiteral("Fehler bei der Identifizierung\nder Wettkampf-Nr.:\n") + zeile_ + kIgnorieren, k_.FehlerdialogeZeigen, 'E',
                  false);
            return;
        }
        WkTitelSatz wk = meet_.wkTitelDatei().read(n);
        const WkTitelSatz wkGelesen = wk;
        Wertungskonservensatz k = vorlage;
        if (!BestimmeWertungsgruppe(k, wk, 3, 4, 5)) return;
        // A time that cannot be read, or does not fit the stored form, is no time of
        // 0:00: the line is named and nothing of it is taken.
        bool zuLang = false, ungueltig = false;
        const QString zeit = DsvTimeToStored(k_.feld(6), fw, &zuLang, &ungueltig);
        if (zuLang || ungueltig) {
            const QString kopf = zuLang ? QStringLiteral("Pflichtzeit zu lang :     ") : QStringLiteral("Pflichtzeit-Fehler :     ");
            ignoriere(kopf + k_.feld(6) + u'\n' + zeile_, QStringLiteral("Diese Pflichtzeit wird nicht übernommen."),
                      k_.FehlerdialogeZeigen);
            return;
        }

        // The file of the qualifying times, kept inside the meet's data folder.
        auto liste = meet_.enmZeitenDatei();
        const std::optional<Pfadsatz> listeGelesen =
            liste.exists() && liste.count() > 0 ? std::optional<Pfadsatz>(liste.read(0)) : std::nullopt;
        QString eintrag = listeGelesen ? listeGelesen->text() : kNichtAusgewaehlt;
        QString pfad;
        if (eintrag == kNichtAusgewaehlt || eintrag.isEmpty()) {
            for (int i = 1; pfad.isEmpty(); ++i) {
                const QString p = meet_.path(QStringLiteral("Pflichtzeiten/Datei_%1.csv").arg(i));
                if (!QFile::exists(p)) pfad = p;
            }
            Pfadsatz ps;
            ps = gespeicherterListenpfad(meet_.ctx(), pfad);
            // Over the entry as read: a list another station chose meanwhile is not
            // overwritten (this line is then left out, with the refusal named).
            liste.createIfMissing(listeGelesen.value_or(ps));
            if (schreibeWertUeberGelesenen(liste, 0, listeGelesen.value_or(ps), ps) == Rueckschrieb::Abgewiesen) {
                const QString text =
                    textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: die Pflichtzeitendatei der Zeile\n") + zeile_);
                melde(text, text + kIgnorieren, k_.FehlerdialogeZeigen, 'E', false);
                return;
            }
        } else {
            pfad = nutzbarerListenpfad(meet_.ctx(), eintrag);
            if (pfad.isEmpty()) {
                melde(QStringLiteral("PflichtzeitenDatei   ( lfd.-Nr. 1 )   nicht gefunden !"),
                      QStringLiteral("PflichtzeitenDatei\n( lfd.-Nr. 1 )\n\nnicht gefunden !") + kIgnorieren, k_.FehlerdialogeZeigen, 'E',
                      false);
                return;
            }
        }
        QDir().mkpath(meet_.path(QStringLiteral("Pflichtzeiten")));
        QFile f(pfad);
        QByteArray inhalt;
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
            inhalt = f.readAll();
            f.close();
        } else {
            inhalt = "# WK;Geschlecht;alt;jung;Pflichtzeit;Handicap\r\n";
        }
        const QString alt = k.alt.text() == u"u.ä." ? QStringLiteral("0") : k.alt.text();
        const QString jung = k.jung.text() == u"u.j." ? QStringLiteral("0") : k.jung.text();
        // The table takes 'X' for a time of both genders, never an empty gender.
        const QString g = k_.feld(7).toUpper();
        const QString geschlecht = g == u"M" || g == u"W" || g == u"D" ? g : QStringLiteral("X");
        const QString zeile = (TrimBlanks(wk.WkNrAlpha.text()) + u';' + geschlecht + u';' + alt + u';' + jung + u';' +
                               zeit + QStringLiteral(";;"))
                                  .left(255);
        bool vorhanden = false;
        for (const QByteArray& z : dateiZeilen(inhalt))
            if (TrimBlanks(fromCp1252(z)).toUpper() == TrimBlanks(zeile).toUpper()) vorhanden = true;
        if (!vorhanden) {
            if (!inhalt.isEmpty() && !inhalt.endsWith('\n')) inhalt += "\r\n";
            inhalt += toCp1252(zeile) + "\r\n";
            schreibeDateiAtomar(pfad, inhalt);
        }
        for (int s = 1; s <= kMaxWertungen; ++s) {
            WkWertung& w = wk.wertung(s);
            if (w.KonservenNr < 0) continue;
            Wertungskonservensatz mitEnm = meet_.wertungDatei().read(w.KonservenNr);
            mitEnm.ENM = true;
            w.KonservenNr = int16_t(SucheWertungskonserve(mitEnm));
            w.ENMErreichen = true;
            w.ENMZeit = QStringLiteral("File 1");
        }
        schreibeGanzUeberGelesenes(meet_.wkTitelDatei(), n, wkGelesen, wk, benenneWettkampf(meet_, int(n)));
    });
}

void DsvImport::LiesDSVMeldegelder() {
    // The fees as the run found them: each amount is written over it.
    std::vector<Real48> geld = liesMeldegeldSaetze(meet_);
    const int anzahl = meet_.anzahlWettkaempfe();
    const auto wks = meet_.wkTitelDatei().readAll();
    durchlaufe(QStringLiteral("MELDEGELD:"), [&] {
        // Amounts are read as written, whatever their number of decimals.
        bool ok = false;
        const double betrag = TrimBlanks(k_.feld(2)).replace(u',', u'.').toDouble(&ok);
        if (!ok) {
            zahl(2);
            return;
        }
        // Each amount over the amount as read, under the file's lock: one another station
        // set meanwhile is not overwritten, and the line says so.
        const auto setze = [&](qint64 n) {
            if (setzeMeldegeld(meet_, geld, n, betrag)) return;
            const QString was = n == 0 ? QStringLiteral("die Meldegeldpauschale") : QStringLiteral("das Meldegeld von ") + benenneWettkampf(meet_, int(n));
            const QString text = textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + was + QStringLiteral(" der Zeile\n") + zeile_);
            melde(text, text + kIgnorieren, k_.FehlerdialogeZeigen, 'E', false);
        };
        // The format's own examples write the kinds in capitals.
        const QString art = k_.feld(1).toLower();
        if (art == u"meldegeldpauschale") {
            setze(0);
        } else if (art == u"einzelmeldegeld" || art == u"staffelmeldegeld") {
            for (size_t n = 1; n < wks.size(); ++n)
                if ((wks[n].Staffelteilnehmer > 1) == (art == u"staffelmeldegeld")) setze(qint64(n));
        } else if (art == u"wkmeldegeld") {
            const int n = FindEventIndex(meet_, k_.feld(3));
            if (n < 1 || n > anzahl) {
                melde(QStringLiteral("Fehler bei der Identifizierung der Wettkampf-Nr.:\n") + zeile_,
                      QStringLiteral("Fehler bei der Identifizierung\nder Wettkampf-Nr.:\n") + zeile_ + kIgnorieren,
                      k_.FehlerdialogeZeigen, 'E', false);
                return;
            }
            setze(n);
        } else {
            // A kind this list does not know (the format's other fees, a typing error):
            // named, never passed over in silence.
            ignoriere(QStringLiteral("Die Meldegeld-Art >%1< ist unbekannt:\n").arg(k_.feld(1)) + zeile_,
                      QStringLiteral("Die Meldegeld-Art >%1<\nist unbekannt:\n").arg(k_.feld(1)) + zeile_,
                      QStringLiteral("Diese Angabe wird ignoriert."), k_.FehlerdialogeZeigen);
        }
    });
}

} // namespace wellar
