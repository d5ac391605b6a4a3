#include "dsvmeldeimport.h"
#include "dsvname.h"

#include "eingabe.h"
#include "codepages.h"
#include "eintraege.h"
#include "staffelbeine.h"
#include "fehlerliste.h"
#include "hinweis.h"
#include "leneximport.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "texte.h"
#include "wktitel.h"
#include "zeiten.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace wellar {

namespace {

const QString kIgnorieren = QStringLiteral("\n\n[ Ignorieren  =  Fehlermeldungen deaktivieren ]");
const QString kMeldungIgnoriert = QStringLiteral("Diese Meldung wird ignoriert.");
const QString kZeileIgnoriert = QStringLiteral("Diese Dateizeile wird ignoriert.");

QString geschlechtText(QChar g) {
    if (g == u'M') return QStringLiteral(" männlich");
    if (g == u'W') return QStringLiteral(" weiblich");
    if (g == u'X') return QStringLiteral(" mixed");
    return QStringLiteral(" !!! falsche Angabe !!!");
}

const char* const kStil[] = {"F", "B", "R", "S", "L", "X"};
const char* const kAusuebung[] = {"GL", "BE", "AR", "ST", "WE", "GB", "X"};

QString streckeAusTitel(const QString& name) {
    const qsizetype m = name.indexOf(QStringLiteral(" m "));
    return m < 0 ? QString() : TrimBlanks(name.left(m));
}

// "Familienname, Vorname" with the first name in front when the setting asks.
QString vornameVorn(const Meet& meet, const QString& name, int laenge) {
    const qsizetype k = name.indexOf(u',');
    if (!meet.ctx().standard.StdVornamenNachVorne || k < 1) return name.left(laenge);
    return (TrimBlanks(name.mid(k + 1)) + u' ' + TrimBlanks(name.left(k))).left(laenge);
}

bool istGanzzahl(const QString& t) {
    static const QRegularExpression z(QStringLiteral("^[+-]?\\d+$"));
    return z.match(t).hasMatch();
}

} // namespace

bool PruefeMeldezeitFormat(const QString& zeit) {
    const QString t = zeit.left(12).rightJustified(12, u' ');
    auto at = [&](int pos) { return t.at(pos - 1); };
    auto ziffer = [&](int pos) { return at(pos).isDigit() && at(pos).unicode() < 128; };
    auto bis5 = [&](int pos) { return at(pos) >= u'0' && at(pos) <= u'5'; };
    if (!(ziffer(12) && ziffer(11) && at(10) == u',' && ziffer(9) && bis5(8) && at(7) == u':' && ziffer(6))) return false;
    if (at(1) != u' ') return false;
    const bool ohneStunden = (at(5) == u' ' || ziffer(5)) && at(4) == u' ' && at(3) == u' ' && at(2) == u' ';
    const bool mitStunden = bis5(5) && at(4) == u':' && ziffer(3) && (at(2) == u' ' || ziffer(2));
    return ohneStunden || mitStunden;
}

QString DsvPersonFehler(const QString& geschlecht, const QString& jahrgang) {
    static const QRegularExpression jahr(QStringLiteral("^\\d{4}$"));
    const QString g = geschlecht.toUpper();
    if (!(g == u"M" || g == u"W" || g == u"D")) return QStringLiteral("Geschlecht ungültig (>") + geschlecht + QStringLiteral("<):\n");
    if (!jahr.match(jahrgang).hasMatch()) return QStringLiteral("Jahrgang ungültig (>") + jahrgang + QStringLiteral("<):\n");
    return {};
}

DsvImport::DsvImport(Meet& meet, ImportFrager& frager, const DsvDatei& datei, DsvKontext& kontext, char variante,
                     Optionen optionen)
    : meet_(meet), frager_(frager), datei_(datei), k_(kontext), variante_(variante), opt_(optionen), abgleich_(meet) {
    WKDatumInDatei.fill(kOhne);
    WKTitelInDatei.fill(kOhne);
}

bool DsvImport::lauf() {
    k_.schalterZuruecksetzen();
    LiesDSVAbschnitte();
    if (!ImportAbbruch) PruefeDSVWettkaempfe();
    if (!ImportAbbruch) LiesDSVVerein(QString());
    if (!ImportAbbruch) LiesDSVTrainer();
    if (!ImportAbbruch) LiesDSVPersonen();
    if (!ImportAbbruch) LiesDSVStaffeln();
    if (!ImportAbbruch) LiesDSVKampfrichter();
    frager_.meldeFortschritt(int(datei_.zeilen.size()), int(datei_.zeilen.size()));
    return !ImportAbbruch;
}

void DsvImport::durchlaufe(const QString& kennwort, const std::function<void()>& verarbeite) {
    for (const QString& z : datei_.zeilen) {
        if (ImportAbbruch) return;
        const QString zeile = TrimBlanks(z);
        if (!zeile.startsWith(kennwort)) continue;
        zeile_ = zeile;
        ZerlegeDSVZeile(k_, zeile, int(kennwort.size()));
        verarbeite();
        // Each line is of one kind, read in one pass: the lines done so far.
        if (zeilenFortschritt_) frager_.meldeFortschritt(std::min(++zeilenGelesen_, int(datei_.zeilen.size())), int(datei_.zeilen.size()));
    }
}

void DsvImport::melde(const QString& notiz, const QString& dialog, bool& schalter, char art, bool beep) {
    SchreibeInFehlerliste(meet_, notiz);
    if (!schalter) return;
    if (ZeigeMeldung(dialog, 2, 1, skOK, skIgnorieren, 0, 0, art, 3, 0, beep) == mrIgnorieren) schalter = false;
}

void DsvImport::ignoriere(const QString& fehler, const QString& dialogFehler, const QString& folge, bool& schalter) {
    melde(fehler + u'\n' + folge, dialogFehler + QStringLiteral("\n\n") + folge + kIgnorieren, schalter, 'E', false);
}

void DsvImport::ignoriere(const QString& fehler, const QString& folge, bool& schalter) {
    ignoriere(fehler, fehler, folge, schalter);
}

void DsvImport::meldeUnbekannt(const QString& was, const QString& folge, bool& schalter) {
    ignoriere(QStringLiteral("Fehler bei der Identifizierung der ") + was + QStringLiteral(":\n") + zeile_,
              QStringLiteral("Fehler bei der Identifizierung\nder ") + was + QStringLiteral(":\n") + zeile_, folge, schalter);
}

std::optional<int> DsvImport::identifiziere(const DsvSchluesselListe& liste, int feld, const QString& was, const QString& folge,
                                            bool& schalter) {
    const auto nr = liste.LookupDsvKey(k_.feld(feld));
    if (!nr) meldeUnbekannt(was, folge, schalter);
    return nr;
}

std::optional<int> DsvImport::wettkampfDerZeile(const QString& folge) {
    const int e = FindEventIndex(meet_, k_.feld(2));
    if (e < 1 || e > 200) {
        meldeUnbekannt(QStringLiteral("Wettkampf-Nr."), folge, k_.IgnorierdialogeZeigen);
        return std::nullopt;
    }
    if (wkAbgelehnt(e)) return std::nullopt;
    return e;
}

void DsvImport::meldeNichtGespeichert() {
    const QString notiz = textAngabenNichtUebernommen(zeile_);
    melde(notiz, notiz + kIgnorieren, k_.IgnorierdialogeZeigen, 'E', true);
}

std::optional<int> DsvImport::zahl(int feld, int von, int bis) {
    const QString t = k_.feld(feld);
    if (!istGanzzahl(t)) return zahl(feld);
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok && n >= von && n <= bis) return int(n);
    const QString text = QStringLiteral("Das Feld %1 liegt außerhalb des zulässigen Bereiches %2 .. %3 (>").arg(feld).arg(von).arg(bis) + t +
                         QStringLiteral("<):\n") + zeile_;
    ignoriere(text, kZeileIgnoriert, k_.FehlerdialogeZeigen);
    return std::nullopt;
}

std::optional<int> DsvImport::zahl(int feld) {
    const QString t = k_.feld(feld);
    bool ok = false;
    if (istGanzzahl(t)) t.toInt(&ok);
    if (ok) return t.toInt();
    // A broken field costs its line, not the rest of the import.
    ignoriere(QStringLiteral("Das Feld %1 ist keine Zahl (>").arg(feld) + t + QStringLiteral("<):\n") + zeile_, kZeileIgnoriert,
              k_.FehlerdialogeZeigen);
    return std::nullopt;
}

// ------------------------------------------------------------ sections and events

void DsvImport::LiesDSVAbschnitte() {
    k_.IstDSV7 = datei_.istDsv7();
    durchlaufe(QStringLiteral("ABSCHNITT:"), [this] {
        const QString f1 = k_.feld(1);
        if (!istGanzzahl(f1)) {
            SchreibeInFehlerliste(meet_, QStringLiteral("Der Abschnitt >") + f1 + QStringLiteral("< kann nicht numerisch interpretiert werden."));
            if (variante_ != 'W') {
                if (ZeigeMeldung(QStringLiteral("Der Abschnitt >") + f1 + QStringLiteral("<\nkann nicht numerisch interpretiert werden.\n\n"
                                                                                         "Meldungen dennoch importieren ?"),
                                 2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, true) == mrNein)
                    ImportAbbruch = true;
            } else {
                if (k_.FehlerdialogeZeigen)
                    ZeigeMeldung(QStringLiteral("Der Abschnitt >") + f1 + QStringLiteral("<\nkann nicht numerisch interpretiert werden.\n\n"
                                                                                         "Import wird abgebrochen !"),
                                 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
                k_.FehlerdialogeZeigen = false;
                ImportAbbruch = true;
            }
            return;
        }
        const int n = f1.toInt();
        const int grenze = variante_ == 'W' ? 99 : 200;
        if (n < 1 || n > grenze) {
            ignoriere(QStringLiteral("Der Abschnitt >") + f1 +
                          QStringLiteral("< liegt außerhalb des unterstützten Bereiches. (1 .. %1)").arg(grenze),
                      QStringLiteral("Der Abschnitt >") + f1 +
                          QStringLiteral("<\nliegt außerhalb des unterstützten Bereiches.\n(1 .. %1)").arg(grenze),
                      kZeileIgnoriert, k_.FehlerdialogeZeigen);
            return;
        }
        if (variante_ != 'W') {
            WKDatumInDatei[size_t(n)] = k_.feld(2).left(10);
            return;
        }
        const auto setze = [this](Abschnittsatz& a) {
            a.Datum = k_.feld(2).left(10);
            if (!k_.feld(3).isEmpty()) a.Einlass = k_.feld(3).left(5);
            if (!k_.feld(4).isEmpty()) a.KariSitzung = k_.feld(4).left(5);
            if (!k_.feld(5).isEmpty()) a.Beginn = k_.feld(5).left(5);
            a.NachEnde = !k_.feld(6).isEmpty() && k_.feld(6) == u"J";
        };
        const auto datei = meet_.abschnittDatei();
        if (datei.count() > n) {
            // Over the section as read: times another station set meanwhile stay.
            if (!aendereImportSatz(datei, n, aufbauAbschnittsatz(), setze, opt_.nachDemLesen)) meldeNichtGespeichert();
            return;
        }
        // A new section at its number, appended only while the file still ends there.
        const qint64 nr = belegeSatz(
            datei, nurAnhaengen, [&](const std::vector<Abschnittsatz>& alle) { return qint64(alle.size()) == n ? n : qint64(-1); },
            [&](qint64) {
                Abschnittsatz a{};
                setze(a);
                return a;
            });
        if (nr < 0) meldeNichtGespeichert();
    });
}

void DsvImport::PruefeDSVWettkaempfe() {
    durchlaufe(QStringLiteral("WETTKAMPF:"), [this] {
        const QString f1 = k_.feld(1);
        const int e = FindEventIndex(meet_, f1);
        if (e < 1) {
            SchreibeInFehlerliste(meet_, QStringLiteral("WETTKAMPF: >") + f1 + QStringLiteral("< kann nicht interpretiert werden."));
            if (k_.FehlerdialogeZeigen)
                ZeigeMeldung(QStringLiteral("WETTKAMPF: >") + f1 + QStringLiteral("<\nkann nicht interpretiert werden.\n\n"
                                                                                "Meldungen werden nicht importiert !"),
                             1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            k_.FehlerdialogeZeigen = false;
            ImportAbbruch = true;
            return;
        }
        if (e > 200) {
            SchreibeInFehlerliste(meet_, QStringLiteral("WETTKAMPF: >") + f1 +
                                             QStringLiteral("< liegt außerhalb des unterstützten Bereiches. (1 .. 200)\n"
                                                            "Meldungen werden nicht importiert !"));
            if (k_.FehlerdialogeZeigen)
                ZeigeMeldung(QStringLiteral("WETTKAMPF: >") + f1 + QStringLiteral("<\nliegt außerhalb des unterstützten Bereiches.\n"
                                                                                "(1 .. 200)\n\nMeldungen werden nicht importiert !"),
                             1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            k_.FehlerdialogeZeigen = false;
            ImportAbbruch = true;
            return;
        }
        const QString f4 = k_.feld(4);
        const WkFelder fd{(!f4.isEmpty() && f4 != u"1" ? f4 + u'x' : QString()) + k_.feld(5), k_.feld(6), k_.feld(7), k_.feld(8)};
        WKFelderInDatei[size_t(e)] = fd;
        WKTitelInDatei[size_t(e)] = (fd.strecke + fd.stil + fd.ausuebung + fd.geschlecht).left(10);
        const auto abschnitt = zahl(3);
        // A line that cannot be read refuses its event rather than the import.
        WKOK[size_t(e)] = abschnitt.has_value();
        WKAbschnittInDatei[size_t(e)] = abschnitt.value_or(0);
    });
    if (ImportAbbruch) return;

    const auto wks = meet_.wkTitelDatei().readAll();
    for (size_t i = 1; i < wks.size() && i <= 200; ++i) {
        if (!WKOK[i]) continue;
        const WkTitelSatz& wk = wks[i];
        const QString stil = wk.Schwimmstil_DSV <= 5 ? QString::fromLatin1(kStil[wk.Schwimmstil_DSV]) : QString();
        const QString ausuebung = wk.Ausuebung <= 6 ? QString::fromLatin1(kAusuebung[wk.Ausuebung]) : QString();
        const QString schluessel = (streckeAusTitel(wk.Name.text()) + stil + ausuebung + wk.Geschlecht.toQChar()).left(12);
        const int s = WKAbschnittInDatei[i];
        const QString datum = s >= 1 && s <= 200 ? WKDatumInDatei[size_t(s)] : kOhne;
        if (s == int(wk.Abschnitt) && datum == wk.Datum.text() && WKTitelInDatei[i] == schluessel) continue;

        const bool iso = meet_.ctx().standard.StdDatumEuropa;
        TitelAbweichung a;
        a.wkNrAlpha = GetEventNumberText(meet_, int(i));
        a.meet.abschnitt = QStringLiteral(" %1").arg(int(wk.Abschnitt));
        a.meet.titel = u' ' + TrimBlanks(wk.Name.text()) + QStringLiteral("   [ ") +
                       (wk.Ausuebung <= 6 ? QString::fromLatin1(kAusuebung[wk.Ausuebung]).leftJustified(2, u' ') : QStringLiteral("  ")) +
                       QStringLiteral(" ]");
        a.meet.datum = u' ' + (iso ? DateToIsoText(wk.Datum.text()) : wk.Datum.text());
        a.meet.geschlecht = geschlechtText(wk.Geschlecht.toQChar());
        a.datei.abschnitt = QStringLiteral(" %1").arg(s);
        a.datei.datum = u' ' + (iso && datum != kOhne ? DateToIsoText(datum) : datum);
        // Each part from its own field: an empty gender must not take the last
        // letter of the kind of swimming or the stroke in its place.
        const WkFelder& fd = WKFelderInDatei[i];
        a.datei.geschlecht = geschlechtText(fd.geschlecht.isEmpty() ? QChar() : fd.geschlecht.front());
        const QString code = fd.ausuebung.leftJustified(2, u' ', true);
        const QString ohneG = fd.strecke;
        const QChar st = fd.stil.size() == 1 ? fd.stil.front() : QChar();
        QString stilText;
        switch (st.unicode()) {
        case u'B': stilText = QStringLiteral(" m Brust"); break;
        case u'F': stilText = QStringLiteral(" m Freistil"); break;
        case u'L': stilText = QStringLiteral(" m Lagen"); break;
        case u'R': stilText = QStringLiteral(" m Rücken"); break;
        case u'S': stilText = QStringLiteral(" m Schmetterling"); break;
        default: stilText = QStringLiteral(" m \"Sonderdisziplin\"");
        }
        a.datei.titel = u' ' + ohneG + stilText + QStringLiteral("   [ ") + code + QStringLiteral(" ]");
        a.abschnittAnders = a.meet.abschnitt != a.datei.abschnitt;
        a.datumAnders = a.meet.datum != a.datei.datum;
        a.geschlechtAnders = a.meet.geschlecht != a.datei.geschlecht;
        a.titelAnders = a.meet.titel != a.datei.titel;
        WKOK[i] = frager_.titelAbweichungUebernehmen(a);
    }
}

bool DsvImport::wkAbgelehnt(int e) const {
    return e >= 1 && e <= 200 && WKTitelInDatei[size_t(e)] != kOhne && !WKOK[size_t(e)];
}

// ------------------------------------------------------------ club, contact, coaches

void DsvImport::LiesDSVVerein(const QString& name) {
    bool gefunden = false;
    durchlaufe(QStringLiteral("VEREIN:"), [&] {
        if (gefunden || (!name.isEmpty() && k_.feld(1) != name)) return;
        gefunden = true;
        ImportVerein v;
        v.langname = k_.feld(1).left(50);
        v.kurzname = k_.feld(1).left(20);
        v.code = k_.feld(2);
        v.region = k_.feld(3);
        v.nation = k_.feld(4);
        v.verbandstext = DSVVerbandstext(v.region, v.nation);
        const VereinsAntwort antwort = frager_.verein(v);
        if (antwort.verein < 0) {
            ImportAbbruch = true;
            return;
        }
        verein_ = antwort.verein;
        ueberschreiben_ = antwort.ueberschreiben;
    });
    if (!gefunden) ImportAbbruch = true;
    if (ImportAbbruch) return;
    EnsureClubJudgeRecord(meet_, verein_);
    meet_.puffer().verein = meet_.vereineDatei().read(verein_);

    QString verbandstext, vereinsId;
    durchlaufe(QStringLiteral("VEREIN:"), [&] {
        if (verbandstext.isEmpty() && (name.isEmpty() || k_.feld(1) == name)) {
            verbandstext = DSVVerbandstext(k_.feld(3), k_.feld(4));
            vereinsId = k_.feld(2);
        }
    });
    durchlaufe(QStringLiteral("ANSPRECHPARTNER:"), [&] {
        if (!ueberschreiben_) {
            meet_.puffer().verein = meet_.vereineDatei().read(verein_);
            return;
        }
        Vereinssatz jetzt;
        const bool geschrieben = aendereImportSatz(
            meet_.vereineDatei(), verein_, aufbauVereinssatz(),
            [&](Vereinssatz& r) {
                r.Partner = vornameVorn(meet_, k_.feld(1), 30);
                r.Strasse = k_.feld(2).left(30);
                r.PLZ = k_.feld(3).left(30);
                r.Ort = k_.feld(4).left(30);
                r.Land = NationTextOfCode(k_.feld(5)).left(30);
                r.Telefon = k_.feld(6).left(30);
                r.Fax = k_.feld(7).left(30);
                r.eMail = k_.feld(8).left(100);
                if (verbandstext.startsWith(QStringLiteral("DSV")) && istGanzzahl(vereinsId) && vereinsId.toInt() > 0)
                    r.Kennzahl = vereinsId.left(4);
            },
            opt_.nachDemLesen, &jetzt);
        if (!geschrieben) meldeNichtGespeichert();
        meet_.puffer().verein = jetzt;
    });
}

void DsvImport::LiesDSVTrainer() {
    PrepareExtraNameFiles(meet_);
    const auto datei = meet_.trainerDatei();
    datei.createIfMissing(Trainersatz{});
    durchlaufe(QStringLiteral("TRAINER:"), [&] {
        const QString id = k_.feld(1).left(5);
        const QString name = k_.feld(2).toUpper().left(40);
        // Found or appended under the lock of the coaches' file: a coach another
        // workstation adds meanwhile keeps its record.
        Trainersatz t;
        t = name;
        int nr = -1;
        const qint64 neu = belegeSatz(
            datei, nurAnhaengen,
            [&](const std::vector<Trainersatz>& trainer) {
                for (size_t i = 1; i < trainer.size() && nr < 0; ++i)
                    if (TrimBlanks(trainer[i].text()).toUpper() == TrimBlanks(name)) nr = int(i);
                return nr < 0 ? qint64(trainer.size()) : qint64(-1);
            },
            [&](qint64) { return t; });
        if (nr < 0) nr = int(neu);
        trainer_.fuegeHinzu(id, nr);
    });
}

// ------------------------------------------------------------ swimmers, handicaps, entries

int DsvImport::HandicapKlasseNr(const QString& name) {
    if (klassen_.isEmpty()) klassen_ = LiesHandicapKlassen(meet_);
    const QString key = RemoveAllBlanks(TrimBlanks(name).toUpper()).left(30);
    for (int i = 1; i < kAnzahlHandicapKlassen; ++i)
        if (RemoveAllBlanks(TrimBlanks(klassen_[i]).toUpper()) == key) return i;
    // A new class takes the first free slot, chosen and written under the lock of
    // Schaden.Kla: a class another workstation names meanwhile keeps its slot.
    const QString frei = QStringLiteral("???").leftJustified(30, u' ');
    Klassensatz k;
    k = TrimBlanks(name).left(30);
    int gefunden = -1;
    const qint64 nr = belegeSatz(
        meet_.schadenDatei(), [&](const Klassensatz& s) { return s.text() == frei; },
        [&](const std::vector<Klassensatz>& alle) {
            const int n = std::min(int(alle.size()), kAnzahlHandicapKlassen);
            for (int i = 1; i < n; ++i) klassen_[i] = alle[size_t(i)].text();
            for (int i = 1; i < n; ++i)
                if (RemoveAllBlanks(TrimBlanks(klassen_[i]).toUpper()) == key) {
                    gefunden = i;
                    return qint64(-1);
                }
            for (int i = 1; i < n; ++i)
                if (klassen_[i] == frei) return qint64(i);
            return qint64(-1);
        },
        [&](qint64) { return k; });
    if (gefunden > 0) return gefunden;
    if (nr > 0) {
        klassen_[int(nr)] = k.text();
        return int(nr);
    }
    ZeigeMeldung(QStringLiteral("Das Handicap\n\n") + TrimBlanks(name) + QStringLiteral("\n\nkonnte nicht angelegt werden."), 1, 1,
                 skOK, 0, 0, 0, 'E', 3, mrOK, false);
    return -1;
}

bool DsvImport::istPlatzhalter(int person) {
    // A person beyond Namen.DAT throws, naming it.
    if (person <= 0) return false;
    const Namensatz n = meet_.namenDatei().read(person);
    const QString punkte(20, u'.');
    return n.Familienname.text() == punkte && n.Vorname.text() == punkte && n.Jahrgang.text() == u"...." &&
           n.Geschlecht.toQChar() == u'.';
}

bool DsvImport::SuchePlatzhalterMeldung(int wk, int club, int& platzhalter) {
    platzhalter = -1;
    if (!opt_.platzhalter) return false;
    if (!platzhalterGelesen_) {
        platzhalterGelesen_ = true;
        const QString punkte(20, u'.');
        for (const Namensatz& n : meet_.namenDatei().readAll())
            if (n.SatzNr > 0 && n.Familienname.text() == punkte && n.Vorname.text() == punkte && n.Jahrgang.text() == u"...." &&
                n.Geschlecht.toQChar() == u'.')
                platzhalterNamen_.push_back(n);
    }
    for (const Namensatz& n : platzhalterNamen_)
        if (n.Verein == club) {
            platzhalter = n.SatzNr;
            meet_.AssignEventFiles(wk);
            return true;
        }
    return false;
}

qint64 uebernehmePlatzhalter(const Meet& meet, int platzhalter, int person, const QString& meldezeit, bool abgemeldet,
                             const std::function<void(qint64)>& nachDemFinden) {
    const auto datei = meet.meldungDatei();
    // Each refusal means another station took one of the placeholders meanwhile.
    for (int versuch = 0; versuch < 100; ++versuch) {
        const auto meldungen = datei.readAll();
        qint64 k = 0;
        for (size_t i = 1; i < meldungen.size() && k == 0; ++i)
            if (meldungen[i].Name == platzhalter) k = qint64(i);
        if (k == 0) return 0;
        if (nachDemFinden) nachDemFinden(k);
        Meldesatz gelesen = meldungen[size_t(k)];
        Meldesatz m = gelesen;
        m.Name = uint16_t(person);
        m.Meldezeit = meldezeit;
        if (abgemeldet) m.Status = 'Z';
        Meldesatz jetzt;
        if (schreibeUeberGelesenes(datei, k, gelesen, m, aufbauMeldesatz(), &jetzt) != Rueckschrieb::Abgewiesen) return k;
        if (int(uint16_t(jetzt.Name)) == platzhalter) return -1;
    }
    return -1;
}

std::optional<Meldesatz> gibStaffelBeine(const Meet& meet, qint64 nr, const Meldesatz& gelesen, int teilnehmer,
                                         int platzhalter, bool freiwasser) {
    const auto meldungen = meet.meldungDatei();
    Satzsperre sperre(meldungen);
    Meldesatz jetzt = meldungen.read(nr);
    if (jetzt.Name != gelesen.Name) return std::nullopt;
    if (uint16_t(jetzt.StaffelAbNr) != 0) return jetzt;
    Meldesatz neu = jetzt;
    legeStaffelbeineAn(meet.staffelDatei(), neu, leereStaffelbeine(teilnehmer, platzhalter, freiwasser));
    // Under the lock the entry is still as just read: written as given.
    schreibeUeberGelesenes(meldungen, nr, jetzt, neu, aufbauMeldesatz());
    return neu;
}

QString DsvImport::meldezeit(const WkTitelSatz& wk, const QString& name, bool formPruefen) {
    const bool fw = meet_.puffer().titel.Freiwasser;
    bool zuLang = false, ungueltig = false;
    QString t = DsvTimeToStored(k_.feld(3), fw, &zuLang, &ungueltig).left(20);
    const QString ohneZeit = fw ? FormatTimeForStorage(QStringLiteral(" 0:00:00,00"), Zeitform::Stunden) : kNullZeit;
    // A time in another form, or with 60 minutes or seconds, is not stored: the
    // entry is taken without it.
    if (ungueltig || (!fw && !PruefeMeldezeitFormat(t))) {
        const QString notiz = QStringLiteral("Meldezeit-Fehler :     ") + k_.feld(3) + QStringLiteral("\n") + zeile_ +
                              QStringLiteral("\nDie Meldung wird ohne Meldezeit übernommen:\n") + name + QStringLiteral("\nWK: ") +
                              wk.WkNrAlpha.text();
        melde(notiz, notiz + kIgnorieren, k_.FehlerdialogeZeigen, 'W', true);
        t = ohneZeit;
    }
    if (zuLang)
        melde(QStringLiteral("Meldezeit zu lang :     ") + k_.feld(3) + QStringLiteral("\nDie Meldung wird ohne Meldezeit übernommen:\n") +
                  name + QStringLiteral("\nWK: ") + wk.WkNrAlpha.text(),
              QStringLiteral("Meldezeit zu lang :     ") + k_.feld(3) + QStringLiteral("\n\nDie Meldung wird ohne Meldezeit übernommen:\n") +
                  name + QStringLiteral("\nWK: ") + wk.WkNrAlpha.text() + kIgnorieren,
              k_.FehlerdialogeZeigen, 'W', true);
    QString mi = wk.minimalZeit.text(), ma = wk.maximalZeit.text();
    QString null = kNullZeit;
    if (fw) {
        t = FormatTimeForOutput(t, Zeitform::Stunden, true);
        mi = FormatTimeForOutput(mi, Zeitform::Stunden, true);
        ma = FormatTimeForOutput(ma, Zeitform::Stunden, true);
        null = QStringLiteral(" 0:00:00,00");
    }
    // An event without an upper limit keeps the zero time there.
    if (t != null && (t < mi || (ma != null && t > ma)))
        melde(QStringLiteral("unerwartete Meldezeit :     ") + t + QStringLiteral("\nMeldezeit liegt nicht zwischen ") + mi +
                  QStringLiteral(" und ") + ma + QStringLiteral(" !\nBitte kontrollieren Sie:\n") + name + QStringLiteral("\nWK: ") +
                  wk.WkNrAlpha.text(),
              QStringLiteral("unerwartete Meldezeit :     ") + t + QStringLiteral("\n\nMeldezeit liegt nicht zwischen ") + mi +
                  QStringLiteral(" und ") + ma + QStringLiteral(" !\n\nBitte kontrollieren Sie:\n") + name + QStringLiteral("\nWK: ") +
                  wk.WkNrAlpha.text() + kIgnorieren,
              k_.FehlerdialogeZeigen, 'W', true);
    if (formPruefen && !PruefeMeldezeitFormat(t)) {
        const QString notiz = QStringLiteral("Meldezeit-Fehler :     ") + t + QStringLiteral("\nBitte kontrollieren Sie:\n") + name +
                              QStringLiteral("\nWK: ") + wk.WkNrAlpha.text();
        melde(notiz, notiz + kIgnorieren, k_.FehlerdialogeZeigen, 'W', true);
    }
    return t;
}

void DsvImport::speichereMeldung(int e, int person, const QString& t, const QString& name, const QString& relayId) {
    const Zeitform form = meet_.zeitform();
    QString gespeichert;
    try {
        gespeichert = FormatTimeForStorage(t, form).left(8);
    } catch (const ZeitFehler&) {
        gespeichert = nullZeitGespeichert(meet_.puffer().titel.Freiwasser);
    }
    const Namensatz n = meet_.namenDatei().read(person);
    const QString wkText = GetEventNumberText(meet_, e);
    int platzhalter = -1;
    qint64 k = 0;
    if (SuchePlatzhalterMeldung(e, n.Verein, platzhalter))
        k = uebernehmePlatzhalter(meet_, platzhalter, person, gespeichert, n.Abmeldung);
    if (k < 0) {
        const QString notiz = QStringLiteral("Meldung wurde nicht übernommen:\n") +
                              textSatzInzwischenGeaendert(name + QStringLiteral("\nWK: ") + wkText);
        melde(notiz, notiz + kIgnorieren, k_.IgnorierdialogeZeigen, 'E', true);
        return;
    }
    if (k > 0) {
        if (!relayId.isNull()) {
            QString id = relayId.left(40);
            id = TrimBlanks(id.mid(id.lastIndexOf(u':') + 1));
            merkeStaffelAltersangaben(meet_, 'D', e, int(k), staffeln_.angaben(id));
        }
        return;
    }
    if (opt_.platzhalter) {
        const QString notiz = QStringLiteral("Meldung wurde nicht übernommen:\n(Kein Platzhalter gefunden)\n") +
                              (relayId.isNull() ? QStringLiteral("\n") : QString()) + name + QStringLiteral("\nWK: ") + wkText;
        melde(notiz, QStringLiteral("Meldung wurde nicht übernommen:\n(Kein Platzhalter gefunden)\n\n") + name +
                         QStringLiteral("\nWK: ") + wkText + kIgnorieren,
              k_.IgnorierdialogeZeigen, 'E', true);
        return;
    }
    meet_.puffer().wk = meet_.wkTitelDatei().read(e);
    const int nr = AddEntry(meet_, false, e, person, gespeichert, false, false, false);
    if (nr < 0) {
        SchreibeInFehlerliste(meet_, QStringLiteral("Meldung wurde nicht übernommen:\n(Doppelte Meldung)\n\n") +
                                         TrimBlanks(n.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(n.Vorname.text()) +
                                         QStringLiteral("\nWK: ") + wkText);
        return;
    }
    if (!relayId.isNull()) {
        QString id = relayId.left(40);
        id = TrimBlanks(id.mid(id.lastIndexOf(u':') + 1));
        merkeStaffelAltersangaben(meet_, 'D', e, nr, staffeln_.angaben(id));
    }
}

namespace {

// Field n (from 1) of a line of the keyword `kennwort`, split as the readers split it.
QString feldDerZeile(const QString& zeile, const QString& kennwort, int n) {
    const QStringList f = zeile.mid(kennwort.size()).split(u';');
    return n < f.size() ? TrimBlanks(f[n - 1]).left(100) : QString();
}

// A DSV ID that names a swimmer: digits, not all of them zero.
bool istDsvId(const QString& pass) {
    static const QRegularExpression ziffern(QStringLiteral("^\\d+$"));
    const QString p = TrimBlanks(pass);
    return ziffern.match(p).hasMatch() && p.toLongLong() != 0;
}

} // namespace

int DsvImport::gastAusAnderemVerein(const Namensatz& such) {
    if (!istDsvId(such.WkPass.text())) return 0;
    if (!personenNachId_) {
        personenNachId_.emplace();
        const auto alle = meet_.namenDatei().readAll();
        for (size_t r = 1; r < alle.size(); ++r) {
            const Namensatz& n = alle[r];
            const char g = n.Geschlecht;
            if ((g == 'M' || g == 'W' || g == 'D') && istDsvId(n.WkPass.text()))
                personenNachId_->insert(TrimBlanks(n.WkPass.text()), n);
        }
    }
    int gefunden = 0;
    for (const Namensatz& n : personenNachId_->values(TrimBlanks(such.WkPass.text()))) {
        if (n.Verein == such.Verein || TrimBlanks(n.Familienname.text()) != TrimBlanks(such.Familienname.text()) ||
            TrimBlanks(n.Vorname.text()) != TrimBlanks(such.Vorname.text()))
            continue;
        // Two records of her ID and name: which one the leg means is not clear.
        if (gefunden != 0) return 0;
        gefunden = n.SatzNr;
    }
    return gefunden;
}

void DsvImport::LiesDSVPersonen() {
    PrepareExtraNameFiles(meet_);
    const Namensatz vorlage = meet_.namenDatei().read(0);
    // A person the list names only on legs of the club's relays, without a start of
    // her own, may be another club's swimmer swimming for this club's relay (a guest):
    // the list gives no club for her.
    QSet<QString> mitStart, aufBeinen;
    for (const QString& z : datei_.zeilen) {
        const QString zeile = TrimBlanks(z);
        if (zeile.startsWith(QStringLiteral("STARTPN:"))) mitStart.insert(feldDerZeile(zeile, QStringLiteral("STARTPN:"), 1));
        else if (zeile.startsWith(QStringLiteral("STAFFELPERSON:")))
            aufBeinen.insert(feldDerZeile(zeile, QStringLiteral("STAFFELPERSON:"), 3));
    }
    QSet<int> gaeste;
    durchlaufe(QStringLiteral("PNMELDUNG:"), [&] {
        Namensatz such = vorlage;
        such.Verein = uint16_t(verein_);
        such.ArchivNr = 0;
        such.SatzNr = 0;
        const DsvName name = zerlegeDsvName(k_.feld(1));
        such.Namenzusatz = name.zusatz;
        such.Vorname = name.vorname;
        such.Familienname = name.familienname;
        such.WkPass = k_.feld(2).left(25);
        such.Jahrgang = k_.feld(5).left(4);
        const QString g = k_.feld(4).toUpper();
        if (g.isEmpty()) {
            ignoriere(QStringLiteral("Geschlecht fehlt:\n") + zeile_, kZeileIgnoriert, k_.IgnorierdialogeZeigen);
            return;
        }
        // Gender and year as the format allows them, or the person is not stored.
        const QString falsch = DsvPersonFehler(k_.feld(4), k_.feld(5));
        if (!falsch.isEmpty()) {
            ignoriere(falsch + zeile_, kZeileIgnoriert, k_.IgnorierdialogeZeigen);
            return;
        }
        such.Geschlecht.setCode(uint8_t(cp1252Code(g.at(0))));
        // A guest the meet holds under her own club (same DSV ID and name), and not under
        // this one, swims the legs as herself: no second person of this club is made, and
        // her record stays as her own club's entries gave it.
        if (aufBeinen.contains(k_.feld(3)) && !mitStart.contains(k_.feld(3)) && abgleich_.finde(such) < 0)
            if (const int gast = gastAusAnderemVerein(such); gast > 0) {
                namen_.fuegeHinzu(k_.feld(3), gast);
                gaeste.insert(gast);
                return;
            }
        abgleich_.suche(such);
        const int nr = such.SatzNr;
        if (nr == 0) return;
        namen_.fuegeHinzu(k_.feld(3), nr);
        if (nr >= kMaxPersonensaetze) return;
        // The coach ID is looked up as the TRAINER lines gave it, whatever its form: an
        // ID the list does not hold is named, never passed over in silence.
        const QString trainerId = k_.feld(7);
        if (!trainerId.isEmpty()) {
            if (const auto t = trainer_.LookupDsvKey(trainerId)) {
                if (!aendereImportNamen2(
                        meet_.namenDatei(), meet_.namen2Datei(), nr, [&](Namen2Satz& n2) { n2.TrainerNr = int16_t(*t); },
                        opt_.nachDemLesen))
                    meldeNichtGespeichert();
            } else {
                meldeUnbekannt(QStringLiteral("Trainer-ID"), QStringLiteral("Diese Verknüpfung wird ignoriert."),
                               k_.FehlerdialogeZeigen);
            }
        }
        if (k_.IstDSV7) {
            const QString nationen = (k_.feld(8) + u';' + k_.feld(9) + u';' + k_.feld(10) + u';').left(70);
            if (!aendereImportNamen2(
                    meet_.namenDatei(), meet_.namen2Datei(), nr, [&](Namen2Satz& n2) { n2.Nationen = nationen; },
                    opt_.nachDemLesen))
                meldeNichtGespeichert();
        }
    });

    bool zuordnungGefragt = false, zuordnung = false;
    durchlaufe(QStringLiteral("HANDICAP:"), [&] {
        const auto nr =
            identifiziere(namen_, 1, QStringLiteral("Aktiven-ID (Handicap)"), kMeldungIgnoriert, k_.IgnorierdialogeZeigen);
        if (!nr || gaeste.contains(*nr)) return;
        if (!zuordnungGefragt) {
            zuordnungGefragt = true;
            zuordnung = LiesHandicapZuordnungen(meet_, k_, [this] { return frager_.handicapZuordnung(meet_); });
        }
        if (zuordnung) {
            // The classes first: finding or creating one writes Schaden.Kla.
            std::vector<std::pair<int, int>> klassen;
            const std::pair<int, int> felder[] = {{4, k_.HandicapSlotF}, {5, k_.HandicapSlotB}, {6, k_.HandicapSlotM}};
            for (const auto& [feld, slot] : felder) {
                // An empty class field leaves the slot as it is.
                if (TrimBlanks(k_.feld(feld)).isEmpty()) continue;
                const int c = HandicapKlasseNr(k_.feld(feld));
                if (c > 0) klassen.emplace_back(slot, c);
            }
            if (!aendereImportSatz(
                    meet_.namenDatei(), *nr, aufbauNamensatz(),
                    [&](Namensatz& n) {
                        for (const auto& [slot, c] : klassen) n.Handicap[size_t(slot)] = uint8_t(c);
                    },
                    opt_.nachDemLesen))
                meldeNichtGespeichert();
        } else {
            SchreibeInFehlerliste(meet_, QStringLiteral("Die Handicap-Klassen wurden nicht übernommen\n"
                                                        "(keine Zuordnung der Handicaps):\n") +
                                             zeile_);
        }
        if (*nr < kMaxPersonensaetze &&
            !aendereImportNamen2(
                meet_.namenDatei(), meet_.namen2Datei(), *nr,
                [&](Namen2Satz& n2) {
                    n2.WkPassDBS = k_.feld(2).left(25);
                    n2.WkPassIPC = k_.feld(3).left(25);
                    n2.Exceptions = k_.feld(7).left(70);
                },
                opt_.nachDemLesen))
            meldeNichtGespeichert();
    });

    if (opt_.nurStaffelteilnehmer) return;
    durchlaufe(QStringLiteral("STARTPN:"), [&] {
        const auto nr =
            identifiziere(namen_, 1, QStringLiteral("Veranstaltungs-ID (Name)"), kMeldungIgnoriert, k_.IgnorierdialogeZeigen);
        if (!nr) return;
        const Namensatz n = meet_.namenDatei().read(*nr);
        meet_.puffer().name = n;
        const auto wkNr = wettkampfDerZeile(kMeldungIgnoriert);
        if (!wkNr) return;
        const int e = *wkNr;
        const WkTitelSatz wk = meet_.wkTitelDatei().read(e);
        const QString name = TrimBlanks(n.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(n.Vorname.text());
        if (wk.Staffelteilnehmer > 0) {
            ignoriere(QStringLiteral("Einzelmeldung zu einem Staffelwettkampf:\n") + zeile_,
                      QStringLiteral("Einzelmeldung zu einem\nStaffelwettkampf:\n") + zeile_, kMeldungIgnoriert,
                      k_.IgnorierdialogeZeigen);
            return;
        }
        if (wk.Geschlecht.toQChar() != u'X' && wk.Geschlecht.toQChar() != n.Geschlecht.toQChar()) {
            const QString t = QStringLiteral("Geschlecht-Fehler:\n") + zeile_ + QStringLiteral("\nBitte kontrollieren Sie:\n") + name +
                              QStringLiteral("\nWK: ") + wk.WkNrAlpha.text();
            ignoriere(t, kMeldungIgnoriert, k_.IgnorierdialogeZeigen);
            return;
        }
        const QString alt = wk.AeltesterJg.text() == u"u.ä." ? QStringLiteral("1900") : wk.AeltesterJg.text();
        const QString jung = wk.JuengsterJg.text() == u"u.j." ? QStringLiteral("2100") : wk.JuengsterJg.text();
        if (n.Jahrgang.text() < alt || n.Jahrgang.text() > jung) {
            const QString t = QStringLiteral("Jahrgangs-Fehler:\n") + zeile_ + QStringLiteral("\nBitte kontrollieren Sie:\n") + name +
                              QStringLiteral(" (") + n.Jahrgang.text() + QStringLiteral(")\nWK: ") + wk.WkNrAlpha.text();
            ignoriere(t, kMeldungIgnoriert, k_.IgnorierdialogeZeigen);
            return;
        }
        const QString t = meldezeit(wk, name, true);
        speichereMeldung(e, *nr, t, name, QString());
    });
}

// ------------------------------------------------------------ relays

void DsvImport::LiesDSVStaffeln() {
    const bool dmsj = meet_.puffer().titel.DMSVeranstaltung && meet_.anzahlWettkaempfe() % 5 == 0;
    int jahr = 0;
    if (dmsj && meet_.abschnittDatei().count() > 1) jahr = meet_.abschnittDatei().read(1).Datum.text().mid(6, 4).toInt();
    const Namensatz vorlage = meet_.namenDatei().read(0);

    durchlaufe(QStringLiteral("STMELDUNG:"), [&] {
        Staffelmeldungen_vorhanden = true;
        Namensatz such = vorlage;
        such.Verein = uint16_t(verein_);
        such.ArchivNr = 0;
        such.SatzNr = 0;
        such.Vorname = QString();
        such.Namenzusatz = QString();
        such.WkPass = QString();
        such.Jahrgang = QString();
        such.Geschlecht = 'S';
        const QString f1 = k_.feld(1), f3 = k_.feld(3), f4 = k_.feld(4), f5 = k_.feld(5);
        QString name = f1 + QStringLiteral(". Mannschaft");
        if (dmsj) {
            QString c = f4.left(8);
            if (f3 == u"JG") {
                if (!istGanzzahl(f4)) {
                    zahl(4);
                    return;
                }
                const int d = jahr - f4.toInt();
                if (d == 8 || d == 9) c = QStringLiteral("E");
                else if (d == 10 || d == 11) c = QStringLiteral("D");
                else if (d == 12 || d == 13) c = QStringLiteral("C");
                else if (d == 14 || d == 15) c = QStringLiteral("B");
                else if (d == 16 || d == 17) c = QStringLiteral("A");
                else if (d == 18 || d == 19) c = QStringLiteral("J");
                else if (d >= 20 && d <= 24) c = QStringLiteral("20");
            }
            const QChar c0 = c.isEmpty() ? QChar() : c.at(0);
            const struct {
                char16_t zeichen;
                const char* text;
                const char* jahrgang;
            } klassen[] = {{u'0', "offene Klasse (", "1907"}, {u'J', "Junioren (", "1905"}, {u'A', "Jugend A (", "1904"},
                           {u'B', "Jugend B (", "1903"},      {u'C', "Jugend C (", "1902"}, {u'D', "Jugend D (", "1901"},
                           {u'E', "Jugend E (", "1900"}};
            bool gesetzt = false;
            if (c0 == u'2' && c.mid(1, 1) == u"0") {
                name = QStringLiteral("Altersklasse 20 (") + f1 + u')';
                such.Jahrgang = QStringLiteral("1906");
                gesetzt = true;
            }
            for (const auto& kl : klassen)
                if (!gesetzt && c0 == QChar(kl.zeichen)) {
                    name = QString::fromUtf8(kl.text) + f1 + u')';
                    such.Jahrgang = QString::fromLatin1(kl.jahrgang);
                    gesetzt = true;
                }
        }
        if (k_.StaffelFrageOffen) {
            k_.StaffelFrageOffen = false;
            k_.StaffelAngabenIntegrieren =
                !dmsj && ZeigeMeldung(QStringLiteral("Sollen die Angaben zu\nAltersklasse bzw. Jahrgang\nin die Staffelbezeichnung "
                                                     "integriert werden ?\n\n( \"1. Mannschaft (AK:2004-2007)\" )"),
                                      2, 2, skJa, skNein, 0, 0, 'C', 3, 0, false) == mrJa;
        }
        if (k_.StaffelAngabenIntegrieren) {
            auto kurz = [](const QString& t) { return t.size() == 4 ? t.mid(2, 2) : t; };
            if (f3 == u"AK") {
                name = (name + QStringLiteral(" (AK:")).left(25);
                if (!f4.contains(u'+')) {
                    name = (name + kurz(f4)).left(25);
                    name = (name + u'-').left(25);
                    name = (name + kurz(f5)).left(25);
                } else {
                    name = (name + f4).left(25);
                    if (f5 != f4 && !f5.isEmpty()) name = (name + u'-' + f5).left(25);
                }
                name = (name + u')').left(25);
            } else if (f3 == u"JG") {
                name = (name + QStringLiteral(" (") + f4 + u'-' + f5 + u')').left(25);
            }
        }
        such.Familienname = name.left(25);
        abgleich_.suche(such, dmsj, false);
        if (such.SatzNr == 0) return;
        staffeln_.fuegeHinzu(k_.feld(2), such.SatzNr, f3 + u':' + f4 + u'-' + f5);
    });

    if (!opt_.nurStaffelteilnehmer) {
        durchlaufe(QStringLiteral("STARTST:"), [&] {
            const auto nr = identifiziere(staffeln_, 1, QStringLiteral("Veranstaltungs-ID (Staffel)"), kMeldungIgnoriert,
                                          k_.IgnorierdialogeZeigen);
            if (!nr) return;
            const auto wkNr = wettkampfDerZeile(kMeldungIgnoriert);
            if (!wkNr) return;
            const int e = *wkNr;
            const WkTitelSatz wk = meet_.wkTitelDatei().read(e);
            if (wk.Staffelteilnehmer == 0) {
                ignoriere(QStringLiteral("Staffelmeldung zu einem\nEinzelwettkampf:\n") + zeile_, kMeldungIgnoriert,
                          k_.IgnorierdialogeZeigen);
                return;
            }
            const Namensatz s = meet_.namenDatei().read(*nr);
            const QString t = meldezeit(wk, TrimBlanks(s.Familienname.text()), false);
            speichereMeldung(e, *nr, t, TrimBlanks(s.Familienname.text()), k_.feld(1));
        });
    }

    durchlaufe(QStringLiteral("STAFFELPERSON:"), [&] {
        const auto staffel =
            identifiziere(staffeln_, 1, QStringLiteral("Veranstaltungs-ID (Staffel)"), kZeileIgnoriert, k_.IgnorierdialogeZeigen);
        if (!staffel) return;
        const auto wkNr = wettkampfDerZeile(kZeileIgnoriert);
        if (!wkNr) return;
        const int e = *wkNr;
        meet_.AssignEventFiles(e);
        const auto meldungen = meet_.meldungDatei().readAll();
        int meldung = -1;
        for (size_t i = 1; i < meldungen.size() && meldung < 0; ++i)
            if (meldungen[i].Name == *staffel) meldung = int(i);
        // A leg of a relay the event holds no entry of has nowhere to go: named in the
        // error list, never dropped in silence.
        if (meldung < 0) {
            SchreibeInFehlerliste(meet_, QStringLiteral("Die Staffel dieser Zeile ist im Wettkampf nicht gemeldet:\n") + zeile_ + u'\n' +
                                             kZeileIgnoriert);
            return;
        }
        const auto schwimmer =
            identifiziere(namen_, 3, QStringLiteral("Veranstaltungs-ID (Name)"), kZeileIgnoriert, k_.IgnorierdialogeZeigen);
        if (!schwimmer) return;
        const auto strecke = zahl(4);
        if (!strecke) return;
        const int teilnehmer = meet_.wkTitelDatei().read(e).Staffelteilnehmer;
        // Another position would overwrite the legs of another entry.
        if (*strecke < 1 || *strecke > teilnehmer) {
            ignoriere(QStringLiteral("Die Staffel-Position >%1< liegt außerhalb 1 .. %2:\n").arg(*strecke).arg(teilnehmer) + zeile_,
                      kZeileIgnoriert, k_.IgnorierdialogeZeigen);
            return;
        }
        Meldesatz m = meldungen[size_t(meldung)];
        const auto beine = meet_.staffelDatei();
        if (uint16_t(m.StaffelAbNr) == 0) {
            // A relay entered without members (a placeholder entry taken over) gets its
            // empty legs now, appended in one step under the record lock; the entry
            // points to them.
            const int verein = meet_.namenDatei().read(m.Name).Verein;
            const std::optional<Meldesatz> mitBeinen = gibStaffelBeine(
                meet_, meldung, m, teilnehmer, GetClubRelayNameRecord(meet_, verein), meet_.puffer().titel.Freiwasser);
            if (!mitBeinen) {
                const QString notiz = QStringLiteral("Meldung wurde nicht übernommen:\n") + textSatzInzwischenGeaendert(zeile_);
                melde(notiz, notiz + kIgnorieren, k_.IgnorierdialogeZeigen, 'E', false);
                return;
            }
            m = *mitBeinen;
        }
        // The legs read and the swimmer written in one step under the entry file's lock
        // (taken before the leg file's, as every writer of both does), through the door:
        // a swimmer another program puts into this leg meanwhile is not overwritten, and
        // the line is reported.
        const Satzsperre sperre(meet_.meldungDatei());
        std::vector<Staffelsatz> gelesen = liesStaffelbeine(beine, m, teilnehmer);
        if (gelesen.size() < size_t(*strecke)) return;
        if (opt_.nachDemLesen) opt_.nachDemLesen(QFileInfo(beine.path()).fileName(), gelesen[size_t(*strecke - 1)].SatzNr);
        if (opt_.nurStaffelteilnehmer && !istPlatzhalter(gelesen[size_t(*strecke - 1)].Name)) return;
        std::vector<Staffelsatz> neu = gelesen;
        neu[size_t(*strecke - 1)].Name = uint16_t(*schwimmer);
        if (schreibeStaffelbeineUeberGelesenes(meet_.meldungDatei(), meldung, beine, m, gelesen, neu) ==
            Rueckschrieb::Abgewiesen) {
            const QString notiz = QStringLiteral("Meldung wurde nicht übernommen:\n") + textSatzInzwischenGeaendert(zeile_);
            melde(notiz, notiz + kIgnorieren, k_.IgnorierdialogeZeigen, 'E', false);
        }
    });
}

// ------------------------------------------------------------ officials

void DsvImport::LiesDSVKampfrichter() {
    karis_.clear();
    const auto datei = meet_.kariDatei();
    durchlaufe(QStringLiteral("KARIMELDUNG:"), [&] {
        Kampfrichtersatz neu{};
        neu.Name = vornameVorn(meet_, k_.feld(2).left(30), 30);
        neu.Verein = int16_t(verein_);
        const QString gruppe = k_.feld(3).toUpper();
        neu.Gruppe = gruppe == u"WKR" ? 1 : gruppe == u"SCH" ? 3 : 2;
        const QString key = TrimBlanks(neu.Name.text()).toUpper();
        // Found or appended under the lock of Kari.DAT: a judge another workstation
        // adds meanwhile keeps its record.
        datei.createIfMissing(Kampfrichtersatz{});
        int nr = -1;
        const qint64 neuNr = belegeSatz(datei, nurAnhaengen,
            [&](const std::vector<Kampfrichtersatz>& karis) {
                for (size_t i = 1; i < karis.size(); ++i)
                    if (TrimBlanks(karis[i].Name.text()).toUpper() == key && karis[i].Verein == verein_) nr = int(i);
                return nr < 0 ? qint64(karis.size()) : qint64(-1);
            },
            [&](qint64) { return neu; });
        if (nr < 0) {
            nr = int(neuNr);
            // The format knows three groups; any other text (or none) makes the new judge
            // an AUS judge as before, but the list names the group the club gave.
            if (gruppe != u"WKR" && gruppe != u"AUS" && gruppe != u"SCH")
                SchreibeInFehlerliste(meet_, QStringLiteral("Kampfrichter-Gruppe >") + k_.feld(3) +
                                                 QStringLiteral("< unbekannt (WKR, AUS, SCH):\n") + zeile_ +
                                                 QStringLiteral("\nDer Kampfrichter wurde mit der Gruppe AUS angelegt."));
        }
        karis_.fuegeHinzu(k_.feld(1), nr);
    });
    durchlaufe(QStringLiteral("KARIABSCHNITT:"), [&] {
        const auto nr =
            identifiziere(karis_, 1, QStringLiteral("Veranstaltungs-ID (Kampfrichter)"), kZeileIgnoriert, k_.FehlerdialogeZeigen);
        if (!nr) return;
        const auto abschnitt = zahl(2);
        if (!abschnitt) return;
        if (*abschnitt < 0 || *abschnitt > 255) {
            ignoriere(QStringLiteral("Der Abschnitt >%1< liegt außerhalb des unterstützten Bereiches. (0 .. 255)\n").arg(*abschnitt) +
                          zeile_,
                      QStringLiteral("Der Abschnitt >%1< liegt außerhalb\ndes unterstützten Bereiches. (0 .. 255)\n").arg(*abschnitt) +
                          zeile_,
                      kZeileIgnoriert, k_.FehlerdialogeZeigen);
            return;
        }
        if (!aendereImportSatz(
                datei, *nr, aufbauKampfrichtersatz(), [&](Kampfrichtersatz& r) { r.Abschnitt[size_t(*abschnitt)] = true; },
                opt_.nachDemLesen))
            meldeNichtGespeichert();
    });
}

} // namespace wellar
