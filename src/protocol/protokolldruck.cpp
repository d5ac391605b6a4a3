#include "protokolldruck.h"

#include "print/wettkampffolge.h"

#include "dialoghelfer.h"
#include "eintraege.h"
#include "hinweis.h"
#include "personen.h"
#include "pflichtzeiten.h"
#include "rekorde.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "texte.h"
#include "verbandscode.h"
#include "wertungsgeschlecht.h"
#include "wktitel.h"

#include <QTime>

#include <algorithm>
#include <cmath>

namespace wellar {

ProtokollLaufwerte& protokollLaufwerte() {
    static ProtokollLaufwerte w;
    return w;
}

void protokollWerteZuruecksetzen() { protokollLaufwerte() = ProtokollLaufwerte{}; }

ProtokollHaken& protokollHaken() {
    static ProtokollHaken h;
    return h;
}

// ---------------------------------------------------------------- Abschnit.End

AbschnittEndeSatz abschnittEndeVorlage() {
    AbschnittEndeSatz s{};
    s.Schiris = 0;
    s.ZeitAbschnitt.set(QStringLiteral("00:00"));
    s.ZeitVeranstaltung.set(QStringLiteral("00:00"));
    s.ZeitProtokoll.set(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    s.Einspruch = false;
    s.TextEinspruch.setPadded(QString());
    s.Linie = true;
    for (auto& n : s.Schiri) n.setPadded(QString());
    for (auto& n : s.PKF) n.setPadded(QString());
    for (auto& z : s.Zeile) z.setPadded(QString());
    return s;
}

namespace {

RecordFile<AbschnittEndeSatz> abschnittEndeDatei(const Meet& meet) {
    return meet.file<AbschnittEndeSatz>(dateien::AbschnittEnde);
}

bool leer(const QString& t) { return TrimBlanks(t).isEmpty(); }

} // namespace

AbschnittEndeSatz leseAbschnittEnde(const Meet& meet, int abschnitt) {
    const auto datei = abschnittEndeDatei(meet);
    datei.createIfMissing(abschnittEndeVorlage());
    // Read through the check of records looked up by number: a record of bytes FF is
    // the file's error, never printed nor copied into the new records.
    if (datei.count() <= abschnitt) {
        // Dovrak adds section ends too: the missing records are added under the lock.
        const AbschnittEndeSatz vorlage = satzNachgelesen<AbschnittEndeSatz>(0, datei.path());
        fuelleAuf(datei, qint64(abschnitt) + 1, [&](qint64) { return vorlage; });
    }
    return satzNachgelesen<AbschnittEndeSatz>(abschnitt, datei.path());
}

bool schreibeAbschnittEnde(const Meet& meet, int abschnitt, AbschnittEndeSatz& gelesen, AbschnittEndeSatz& satz) {
    return schreibeUeberGelesenes(abschnittEndeDatei(meet), abschnitt, gelesen, satz, aufbauAbschnittEndeSatz()) !=
           Rueckschrieb::Abgewiesen;
}

bool kampfgerichtNamen(const Meet& meet, int abschnitt, QStringList& schiris, QStringList& pkf) {
    const auto panel = meet.file<Kampfgerichtsatz>(nrdateien::Kari + dreistellig(abschnitt));
    if (!panel.exists()) return false;
    const auto saetze = panel.readAll();
    const auto karis = meet.kariDatei().exists() ? meet.kariDatei().readAll() : std::vector<Kampfrichtersatz>{};
    for (size_t i = 1; i < saetze.size(); ++i) {
        const int nr = saetze[i].KariNr;
        if (nr <= 0) continue;
        // An official beyond Kari.dat is the file's error, never a panel without the name.
        const QString name = TrimBlanks(satzAus(karis, nr, meet.kariDatei().path()).Name.text());
        const int pos = saetze[i].Position;
        if (pos >= 1 && pos <= 3) schiris << name;
        else if (pos == 9) pkf << name;
    }
    return true;
}

// ---------------------------------------------------------------- driver

Protokolldruck::Protokolldruck(Druckauftraege& auftraege, const ProtokollOptionen& optionen, ProtokollFragen& fragen)
    : auftraege_(&auftraege), opt_(&optionen), fragen_(&fragen) {}

QString Protokolldruck::NehmeZeitstempel() const {
    if (!opt_->CheckZeitstempel) return QString();
    return (term(QStringLiteral("veröffentlicht")) + QStringLiteral(": ") + opt_->EditZeitstempel + QLatin1Char(' ') +
            term(QStringLiteral("Uhr")))
        .left(40);
}

void Protokolldruck::DruckeZeitstempel() {
    if (!opt_->CheckZeitstempel) return;
    Druckkit& k = kit();
    k.SetPrintColor(QStringLiteral("rot"));
    k.SetFontSizeNormal();
    k.SetFontAngle(90);
    const Textausrichtung a = k.textAlign();
    k.SetTextAlign(Textausrichtung::Links);
    k.PrintText(k.TimestampX(2330), k.AdjustBottomY(3050), NehmeZeitstempel());
    k.SetTextAlign(a);
    k.SetFontAngle(0);
    k.SetPrintColor(QStringLiteral("schwarz"));
}

bool Protokolldruck::abbruchTest() {
    if (dokumentAbgebrochen_) return true;
    if (!auftraege_->abgebrochen()) return false;
    dokumentAbgebrochen_ = true;
    protokollLaufwerte().AngabenSeitenstart = AngabenSeitenstartAlt;
    return true;
}

void Protokolldruck::neueSeiteEinfach() {
    kit().StartNewPage();
    DruckeZeitstempel();
    setzeY(120);
    LetzterStatus = '#';
    ErlaubeAngabenSeitenstart = true;
}

void Protokolldruck::neueSeite(bool mitFortsetzung) {
    neueSeiteEinfach();
    if (mitFortsetzung) {
        kit().PrintEventHeadingContinued(Y());
        plusY(100);
    }
}

void Protokolldruck::ladeWk(int n, bool nachschwimmer) {
    meet().AssignEventFiles(n);
    if (nachschwimmer) meet().bindMeldungDatei(meet().path(Meet::eventFileName(wkdateien::MeldungN, n)));
    wd_ = ProtokollWkDaten::lade(meet(), md_, n, nachschwimmer);
    zwischenzeitenGespeichert_ = wd_.titel.Zwischenzeiten;
    // The ceremony printout without splits shows one line per entry and member.
    if (opt_->Siegerehrung && !opt_->CheckSiegerehrungZwischenZeiten) wd_.titel.Zwischenzeiten = 0;
    meet().puffer().wk = wd_.titel;
    PruefeStundenformat();
}

void Protokolldruck::PruefeStundenformat() {
    ZeitMitStunden = md_.freiwasser();
    for (size_t i = 1; i < wd_.meldungen.size() && !ZeitMitStunden; ++i)
        if (wd_.meldungen[i].Endzeit.text().left(2) > QStringLiteral("59")) ZeitMitStunden = true;
}

QString Protokolldruck::zeitAusgabe(const QString& zeit) const {
    return FormatTimeForOutput(zeit, wellar::zeitform(md_.freiwasser()), true);
}

QString Protokolldruck::Altersklasse(const QString& jahrgang) const {
    return AltersklassenText(wd_.titel.Datum.text(), jahrgang, md_.englisch());
}

void Protokolldruck::textAufWeiss(int x, int y, const QString& text) {
    Druckkit& k = kit();
    Druckflaeche* f = k.PrintHandle();
    if (!f) return;
    const int breite = f->textBreite(text);
    const auto fuellung = f->fuellung();
    const QColor stift = f->stiftfarbe();
    const int stiftbreite = f->stiftbreite();
    f->setzeFuellung(QColor(Qt::white));
    f->setzeStift(Qt::white, 0);
    const int dx = k.PageToDeviceX(x);
    const int dy = k.PageToDeviceY(y);
    f->rechteck(QRect(QPoint(dx - breite, dy), QPoint(dx, dy + k.PrintFont().hoehe)));
    f->setzeFuellung(fuellung);
    f->setzeStift(stift, stiftbreite);
    const Textausrichtung a = k.textAlign();
    k.SetTextAlign(Textausrichtung::Rechts);
    k.PrintText(x, y, text);
    k.SetTextAlign(a);
}

int Protokolldruck::StaffelMindestRaum() const {
    return kit().AdjustBottomY(3100) - 45 - 4 * staffelHoehe_.einzelzeile - 100;
}

std::vector<int> Protokolldruck::BerechneStaffelUmbrueche() const {
    std::vector<int> b(5, 200);
    const int unten = kit().AdjustBottomY(3100);
    const int d = std::max(1, staffelHoehe_.druckhoehe);
    const int st = wd_.titel.Staffelteilnehmer;
    b[0] = (unten - kit().CurrentLineY) / d + 1;
    for (size_t k = 1; k < 5; ++k)
        if (unten < d * (st - b[k - 1] + 1) + 220) b[k] = b[k - 1] + (unten - 220) / d;
    return b;
}

void Protokolldruck::DruckeTextInMeldung(const Meldesatz& m) {
    const int nr = m.TextAngaben;
    if (nr <= 0) return;
    const Meldetextsatz& text = wd_.text(nr);
    Druckkit& k = kit();
    k.SetFontItalicOn();
    for (const auto& z : text.Zeile) {
        if (leer(z.text())) continue;
        k.PrintTabbedText(300, Y(), z.text());
        plusY(45);
    }
    k.SetFontItalicOff();
}

void Protokolldruck::DruckeDisqualifiziert() {
    Druckkit& k = kit();
    k.SetFontBoldOn();
    k.SetFontUnderlineOn();
    k.SetTextAlign(Textausrichtung::Links);
    k.PrintText(300, Y(), term(QStringLiteral("DISQUALIFIZIERT")) + QLatin1Char(':'));
    plusY(45);
    k.SetFontUnderlineOff();
    k.SetFontBoldOff();
}

void Protokolldruck::DruckeStaffelRekord(const Meldesatz& m) {
    if (leer(m.RekordSt.text())) return;
    Druckkit& k = kit();
    plusY(-45);
    k.SetPrintColor(QStringLiteral("gold"));
    k.SetFontBoldOn();
    k.SetFontUnderlineOn();
    k.SetTextAlign(Textausrichtung::Links);
    k.PrintText(1910, Y(), TrimBlanks(m.RekordSt.text()));
    if (!leer(m.weitereRekordeSt.text())) {
        plusY(45);
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintText(2010, Y(), TrimBlanks(m.weitereRekordeSt.text()));
        k.SetTextAlign(Textausrichtung::Links);
    }
    k.SetPrintColor(QStringLiteral("schwarz"));
    plusY(45);
}

void Protokolldruck::Ausdruck(int prStartWk, int prBisWK, int& prAbWertung, QString& prAbJahrgang, int prBisNr,
                              int KopieNr, int Kopienzahl) {
    Druckkit& k = kit();
    dokumentAbgebrochen_ = false;
    const int ersteSeite = k.PageNumber;
    if (Druckfortschritt* f = auftraege_->aktuellerFortschritt())
        f->setzeKopie(KopieNr, Kopienzahl);
    if (!auftraege_->beginneAusdruck(QStringLiteral("Protokoll"), ersteSeite)) {
        // Nothing can be printed: the job must not go on as if this copy were done.
        k.Druckabbruch = true;
        dokumentAbgebrochen_ = true;
        return;
    }
    md_ = ProtokollMeetDaten::lade(meet());
    StartWk = prStartWk;
    const std::vector<WkTitelSatz> wks = meet().wkTitelDatei().readAll();
    letzterWk_ = int(wks.size()) - 1;
    MeldesummeAkt = 0;
    MeldesummeAbs = 0;
    for (int n = prStartWk; n <= prBisWK && n < int(wks.size()); ++n)
        for (int w = 1; w <= kMaxWertungen; ++w) {
            const WkWertung& ww = wks[size_t(n)].wertung(w);
            if (ww.KonservenNr < 0) continue;
            const Wertungskonservensatz& ks = md_.konserve(ww.KonservenNr);
            if (!ks.Einzelwertung) ++MeldesummeAbs;
            else MeldesummeAbs += offeneGrenze(ks.jung.text()).toInt() - offeneGrenze(ks.alt.text()).toInt() + 1;
        }
    Druckfortschritt* fortschritt = auftraege_->aktuellerFortschritt();
    if (fortschritt) {
        fortschritt->setzeBereich(0, std::max(1, MeldesummeAbs));
        fortschritt->setzePosition(0);
    }
    if (prStartWk >= 1 && prStartWk < int(wks.size())) {
        seitenDatum_ = wks[size_t(prStartWk)].Datum.text();
        seitenAbschnitt_ = wks[size_t(prStartWk)].Abschnitt;
    }
    DruckeZeitstempel();
    setzeY(120);
    LetzteDruckZeile = 3065;

    for (int n = prStartWk; n <= prBisWK && n <= letzterWk_; ++n) {
        if (!opt_->gewaehlt(n)) continue;
        if (abbruchTest()) break;
        if (n != StartWk) {
            prAbWertung = 1;
            DruckAbNr = 1;
            AbProtokollPos = -1;
        }
        WertungNr = prAbWertung;
        ladeWk(n, false);
        AusgabeDerAltersklasse = EntscheideAltersklasse(
            opt_->CheckAltersklasse, altersklassen, sitzungsschalter().Altersklassen_festgelegt, wd_.titel.Bestenliste,
            [this](bool& zeigen, bool& alle, bool& masters) { AskShowAgeClasses(meet(), zeigen, alle, masters); });
        const bool staffel = wd_.titel.Staffelteilnehmer > 0;
        const int z = wd_.titel.Zwischenzeiten;
        const bool lapIndividuell = opt_->CheckLapZeiten;
        const bool lapStaffel = opt_->CheckLapZeiten && !wd_.titel.EndzeitIstDezimal;
        zeilenProMeldung_ = ZeilenProMeldung(z, staffel ? lapStaffel : lapIndividuell, staffel, zeilenProMeldung_);

        // A new page unless the event goes on the same day, section and page.
        const int umbruch = wd_.titel.Seitenumbruch;
        const bool bleibt = wd_.titel.Datum.text() == seitenDatum_ && int(wd_.titel.Abschnitt) == seitenAbschnitt_ &&
                            k.AdjustBottomY(3065) - 400 >= Y() && (umbruch < 4 || umbruch > 7 || Y() <= 120);
        if (!bleibt) {
            neueSeiteEinfach();
            seitenDatum_ = wd_.titel.Datum.text();
            seitenAbschnitt_ = wd_.titel.Abschnitt;
        }
        if (DruckAbNr == 1 && prAbWertung == 1 && StartsNewSection(meet(), n)) {
            const int s = wd_.titel.Abschnitt;
            const auto abschnitte = meet().abschnittDatei();
            // A section beyond Abschnitt.Dat or a damaged one is the file's error (the
            // read says so), never a blank section.
            Abschnittsatz a = abschnitte.read(s);
            if (a.NachEnde) {
                QString hhmm;
                if (!fragen_->startzeit(s, hhmm)) {
                    // A start that cannot be printed ends the job, not only this copy.
                    auftraege_->CancelCollectedPrintJobs();
                    dokumentAbgebrochen_ = true;
                    k.Druckabbruch = true;
                    break;
                }
                // Only the start goes back, over the section as read before the question:
                // a date or time saved at another station meanwhile stays.
                Abschnittsatz gelesen = a;
                Abschnittsatz neu = a;
                neu.Beginn.set(hhmm.left(2) + QLatin1Char(':') + hhmm.mid(2, 2));
                neu.NachEnde = false;
                if (schreibeUeberGelesenes(abschnitte, s, gelesen, neu, aufbauAbschnittsatz(), &gelesen) ==
                    Rueckschrieb::Abgewiesen)
                    ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: Beginn %1 von Abschnitt %2")
                                                                 .arg(neu.Beginn.text())
                                                                 .arg(s)),
                                 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
                a = gelesen;
            }
            meet().puffer().abschnitt = a;
            Wettkampffolge folge;
            folge.liste = 'P';
            folge.abschnitt = s;
            folge.CheckWkFolge = opt_->CheckWkFolge;
            folge.CheckSondertexte = opt_->CheckSondertexte;
            PrintEventSequence(k, folge);
            meet().AssignEventFiles(n);
            meet().puffer().wk = wd_.titel;
        }
        int nummer = 0;
        if (DruckAbNr == 1 && prAbWertung == 1) k.PrintSpecialText('P', 'V', n, nummer, true);

        const int abW = std::clamp(prAbWertung, 1, kMaxWertungen);
        konserve_ = md_.konserve(wd_.titel.wertung(abW).KonservenNr);
        WertungJgAlt = offeneGrenze(konserve_.alt.text());
        WertungJgJung = prAbJahrgang != QStringLiteral("####") ? prAbJahrgang : offeneGrenze(konserve_.jung.text());
        GruppeJgJung = WertungJgJung;
        GruppeJgAlt = konserve_.Einzelwertung ? WertungJgJung : WertungJgAlt;
        HandicapVon = 0;
        HandicapBis = wd_.titel.trenneHandicaps > 0 && wd_.titel.wertung(abW).HandicapTrennung ? 0 : 75;
        const int startRecord = n == StartWk && DruckAbNr > 1 ? DruckAbNr : 1;
        SetzeLetzteDruckZeile(true, true, startRecord, 'A', 0, abW);
        if (staffel) staffelHoehe_ = BerechneStaffelhoehe(z, lapStaffel, staffelHoehe_.druckhoehe);
        if (staffel ? StaffelMindestRaum() < Y() : Y() > LetzteDruckZeile) {
            neueSeiteEinfach();
            SetzeLetzteDruckZeile(true, true, startRecord, 'A', 0, abW);
        }
        if (n == StartWk && !opt_->CheckKorrektur &&
            (DruckAbNr > 1 || prAbWertung > 1 || prAbJahrgang != QStringLiteral("####"))) {
            k.PrintEventHeadingContinued(Y());
            plusY(100);
        } else {
            k.PrintEventHeading(Y());
            plusY(100);
            k.PrintSpecialText('P', 'A', n, nummer, true);
        }
        if (opt_->CheckRekorde) DruckeRekorde(abW);

        Wertungsschleife(n, prStartWk, prBisWK, prAbWertung, prAbJahrgang, prBisNr, KopieNr);
        if (dokumentAbgebrochen_) break;

        plusY(90);
        k.PrintSpecialText('P', 'N', n, nummer, true);
        DruckeTextAbschnittsende(n >= letzterWk_);

        if (wd_.titel.AnschlussRangliste) {
            const auto& haken = protokollHaken();
            if (!haken.anschlussRangliste) {
                fehlendeTeile.insert(kRanglisteFehlt);
            } else {
                auftraege_->EndPrintJob();
                haken.anschlussRangliste(n, TrimBlanks(wd_.titel.RanglistenProfil.text()));
                if (n != prBisWK) {
                    const int seite = k.PageNumber + 1;
                    if (!auftraege_->beginneAusdruck(QStringLiteral("Protokoll"), seite)) {
                        dokumentAbgebrochen_ = true;
                        k.Druckabbruch = true;
                        break;
                    }
                    DruckeZeitstempel();
                    setzeY(120);
                    LetzteDruckZeile = 3065;
                } else {
                    dokumentAbgebrochen_ = true; // the document has ended
                }
            }
        }
    }

    if (!dokumentAbgebrochen_) {
        if (fortschritt) fortschritt->setzePosition(MeldesummeAbs);
        k.verarbeiteNachrichten();
        auftraege_->beendeAusdruck();
    } else if (!k.Druckabbruch) {
        if (Druckfortschritt* f = auftraege_->aktuellerFortschritt()) f->schliesse();
    }
}

void Protokolldruck::DruckeRekorde(int abW) {
    Druckkit& k = kit();
    k.SetPrintColor(QStringLiteral("gold"));
    k.SetFontBoldOn();
    k.SetTextAlign(Textausrichtung::Links);
    k.PrintText(100, Y(), term(QStringLiteral("Rekorde")) + QLatin1Char(':'));
    k.SetFontBoldOff();
    const int jahr = wd_.titel.Datum.text().mid(6, 4).toInt();
    int c = 0;
    bool gedruckt = false;
    for (const RekordZeile& r : rekordListe(meet(), wd_.titel, wd_.wk, &rekordpruefung_)) {
        const QString zeile = TrimBlanks(r.alsText());
        if (zeile.isEmpty()) continue;
        if (c == 3) {
            plusY(45);
            c = 0;
            if (k.AdjustBottomY(3100) < Y()) {
                k.StartNewPage();
                DruckeZeitstempel();
                setzeY(120);
                k.PrintEventHeadingContinued(Y());
                plusY(100);
                SetzeLetzteDruckZeile(true, true, 1, 'A', 0, abW);
                k.SetPrintColor(QStringLiteral("gold"));
            }
        }
        const Rekordeintrag e = RekordzeileAufbereiten(zeile, jahr, [this](const QString& t) { return term(t); });
        if (e.zeit.size() > 8) k.SetFontHeight(40);
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintText(860 + 630 * c, Y(), e.label);
        k.PrintText(1040 + 630 * c, Y(), e.zeit);
        k.SetFontSizeNormal();
        ++c;
        gedruckt = true;
    }
    if (!gedruckt) {
        k.SetTextAlign(Textausrichtung::Rechts);
        k.PrintText(860, Y(), term(QStringLiteral("--- keine ---")));
    }
    k.SetTextAlign(Textausrichtung::Links);
    plusY(90);
    SetzeLetzteDruckZeile(true, true, 1, 'A', 0, abW);
    k.SetPrintColor(QStringLiteral("schwarz"));
}

void Protokolldruck::Wertungsschleife(int n, int prStartWk, int prBisWK, int& prAbWertung, QString& prAbJahrgang,
                                      int prBisNr, int /*KopieNr*/) {
    (void)prStartWk;
    if (n != StartWk) prAbWertung = 1;
    Druckfortschritt* fortschritt = auftraege_->aktuellerFortschritt();
    for (WertungNr = std::max(1, prAbWertung); WertungNr <= AusdruckBisWertung && WertungNr <= kMaxWertungen;
         ++WertungNr) {
        if (WertungNr != prAbWertung) {
            DruckAbNr = 1;
            if (opt_->CheckKorrektur) continue;
        }
        if (abbruchTest()) return;
        const WkWertung& w = wd_.titel.wertung(WertungNr);
        if (w.KonservenNr < 0 || w.ProtokollUnterdruecken) continue;
        konserve_ = md_.konserve(w.KonservenNr);
        LetzterPlatz = 0;
        WertungJgAlt = offeneGrenze(konserve_.alt.text());
        WertungJgJung = offeneGrenze(konserve_.jung.text());
        if (prAbJahrgang != QStringLiteral("####")) {
            WertungJgJung = prAbJahrgang;
            prAbJahrgang = QStringLiteral("####");
        }
        GruppeJgJung = WertungJgJung;
        GruppeJgAlt = konserve_.Einzelwertung ? WertungJgJung : WertungJgAlt;
        auto jahrText = [](const QString& t) { return t == QStringLiteral("ohne") ? QStringLiteral("2101") : t; };
        if (opt_->CheckVorab && WertungNr == AusdruckBisWertung && konserve_.Einzelwertung && !opt_->bisJahrgang.isEmpty())
            WertungJgAlt = jahrText(opt_->bisJahrgang);
        if (opt_->CheckKorrektur && konserve_.Einzelwertung && !opt_->abJahrgang.isEmpty())
            WertungJgAlt = jahrText(opt_->abJahrgang);

        const bool getrennt = wd_.titel.trenneHandicaps > 0 && w.HandicapTrennung;
        const std::bitset<kHandicapKlassenJeByte> klassen = vorhandeneHandicapKlassen(md_, wd_, w);

        int runden = 0;
        jahrgaengeUngueltig_ = false;
        do {
            if (wd_.jahrgangVorhanden(GruppeJgJung, GruppeJgAlt, jahrgaengeUngueltig_)) {
                HandicapVon = 0;
                HandicapBis = getrennt ? 0 : 75;
                do {
                    if (getrennt) {
                        while (HandicapBis < kHandicapKlassenJeByte && !klassen.test(size_t(HandicapBis))) {
                            ++HandicapVon;
                            ++HandicapBis;
                        }
                        if (HandicapBis >= kHandicapKlassenJeByte) break;
                    }
                    LetzterPlatz = 0;
                    if (n == StartWk && DruckAbNr > 1 && prAbWertung == WertungNr)
                        SetzeLetzteDruckZeile(false, false, DruckAbNr, 'A', 0, WertungNr);
                    else
                        SetzeLetzteDruckZeile(false, true, 1, 'A', 0, WertungNr);
                    const bool staffel = wd_.titel.Staffelteilnehmer > 0;
                    if (staffel ? StaffelMindestRaum() < Y() : Y() > LetzteDruckZeile) {
                        neueSeiteEinfach();
                        if (n == StartWk && DruckAbNr > 1 && WertungNr == 1)
                            SetzeLetzteDruckZeile(true, false, DruckAbNr, 'A', 0, WertungNr);
                        else
                            SetzeLetzteDruckZeile(true, true, 1, 'A', 0, WertungNr);
                        kit().PrintEventHeadingContinued(Y());
                        plusY(100);
                    }
                    if (SchreibeWertungsUeberschrift(true, WertungNr)) {
                        LetzterStatus = '#';
                        for (int p = 1; p < wd_.positionen(); ++p) {
                            Position(p, prBisNr);
                            if (dokumentAbgebrochen_) return;
                        }
                        plusY(45);
                    }
                    DruckAbNr = 1;
                    AbProtokollPos = -1;
                    ++HandicapVon;
                    ++HandicapBis;
                } while (getrennt && HandicapBis < kHandicapKlassenJeByte);
            }
            ++MeldesummeAkt;
            if (!kit().Druckabbruch && fortschritt) {
                fortschritt->setzePosition(MeldesummeAkt);
                kit().verarbeiteNachrichten();
            }
            if (abbruchTest()) return;
            GruppeJgJung = QString::number(GruppeJgJung.toInt() - 1);
            GruppeJgAlt = QString::number(GruppeJgAlt.toInt() - 1);
        } while (!(GruppeJgAlt < WertungJgAlt) && ++runden < 400 && !jahrgaengeUngueltig_);

        const bool letzteWertung = WertungNr == kMaxWertungen || wd_.titel.wertung(WertungNr + 1).KonservenNr < 0;
        if (n == prBisWK && letzteWertung) {
            if (opt_->CheckNachschwimmer) {
                const int wertung = WertungNr;
                PruefeNachschwimmer();
                if (kit().Druckabbruch && !dokumentAbgebrochen_ && abbruchTest()) return;
                WertungNr = wertung;
                ladeWk(n, false);
                konserve_ = md_.konserve(wd_.titel.wertung(WertungNr).KonservenNr);
            }
        }
        if (konserve_.ErgebnisDruck) {
            const auto& haken = protokollHaken();
            if (haken.punktestand)
                haken.punktestand(kit(), n, konserve_.ErgebnisAusWK, konserve_.ErgebnisAlsPunkte, opt_->CheckSGSchluessel,
                                  NehmeZeitstempel(), nachschwimmerPunkte);
            else
                fehlendeTeile.insert(kPunktestandFehlt);
        }
    }
}

void Protokolldruck::Position(int pos, int prBisNr) {
    if (abbruchTest()) return;
    Druckkit& k = kit();
    ProtokollPos = pos;
    const Meldesatz m = wd_.eintragAnPosition(pos);
    EndzeitVorgaenger = md_.freiwasser() ? QStringLiteral("@0000,00") : QStringLiteral(" 0:00,00");
    const bool staffel = wd_.titel.Staffelteilnehmer > 0;
    if (staffel ? k.AdjustBottomY(3100) - staffelHoehe_.druckhoehe < Y() : LetzteDruckZeile - zeilenProMeldung_ * 45 < Y()) {
        neueSeiteEinfach();
        SetzeLetzteDruckZeile(true, false, pos, 'A', 0, WertungNr);
        k.PrintEventHeadingContinued(Y());
        plusY(100);
    }
    if (k.Druckabbruch) return;
    if (!DruckeProtokollzeile(pos, m, DruckAbNr, prBisNr)) return;
    // A relay entered without members (StaffelAbNr 0) has no legs to print.
    const std::vector<Staffelsatz> beine = mitErgebnis(m.Status) && staffel ? wd_.beine.von(m) : std::vector<Staffelsatz>{};
    if (!beine.empty()) {
        const std::vector<int> umbrueche = BerechneStaffelUmbrueche();
        for (int t = 1; t <= int(beine.size()); ++t) {
            if (std::find(umbrueche.begin(), umbrueche.end(), t) != umbrueche.end()) {
                neueSeiteEinfach();
                SetzeLetzteDruckZeile(true, false, pos, 'S', t, WertungNr);
                k.PrintEventHeadingContinued(Y());
                plusY(100);
            }
            DruckeStaffelteilnehmer(beine[size_t(t - 1)], t);
            if (t == 1) DruckeStaffelRekord(m);
        }
    }
    if (m.Status == 'D') {
        plusY(-(zeilenProMeldung_ - 1) * 45);
        DruckeDisqualifiziert();
    }
    if (Y() > LetzteDruckZeile) {
        neueSeiteEinfach();
        SetzeLetzteDruckZeile(true, false, pos, 'T', 0, WertungNr);
        k.PrintEventHeadingContinued(Y());
        plusY(100);
    }
    if (m.TextAngaben) DruckeTextInMeldung(m);
}

// ---------------------------------------------------------------- page handling

void Protokolldruck::SetzeAngabenSeitenstart() {
    if (ErlaubeAngabenSeitenstart) {
        AngabenSeitenstartSatz& a = protokollLaufwerte().AngabenSeitenstart;
        a.Wk = meet().aktuellerWk();
        a.BisNr = opt_->bisNr;
        a.SeitenNr = kit().PageNumber;
        a.WertungNr = WertungNr;
        a.ProtokollPos = ProtokollPos;
        a.LetzterPlatz = LetzterPlatz;
        a.GruppeJgJung = GruppeJgJung;
        a.BisEnde = opt_->RadioBisEnde;
        a.BisPosition = !opt_->RadioBisEnde;
    }
    ErlaubeAngabenSeitenstart = false;
}

void Protokolldruck::SetzeLetzteDruckZeile(bool WKStart, bool GruppenStart, int StartRecord, char PosInMeldung,
                                           int StaffelPos, int aktWertung) {
    aktuelleZeile = Y() + (WKStart ? 100 : 0);
    if (GruppenStart) SchreibeWertungsUeberschrift(false, 1);
    const bool staffel = wd_.titel.Staffelteilnehmer > 0;
    const int z = wd_.titel.Zwischenzeiten;
    const int l = ZeilenProMeldung(z, opt_->CheckLapZeiten && !wd_.titel.EndzeitIstDezimal, true, 1);
    const int st = wd_.titel.Staffelteilnehmer;
    const bool titel = aktWertung >= 1 && aktWertung <= kMaxWertungen && wd_.titel.wertung(aktWertung).SiegertitelNr != 0;
    const ProtokollGruppe g = gruppe();
    std::vector<Vorschauzeile> zeilen;
    int sy = aktuelleZeile;
    char vorher = '#';
    auto zaehle = [&](const Meldesatz& m, bool istStart) {
        const Namensatz& nm = md_.name(m.Name);
        if (!g.enthaelt(nm)) return;
        if (NachschwimmerModus && !m.Nachschwimmer) return;
        const char s = m.Status;
        if (vorher != '#' && vorher != s) sy += 45;
        int r = 0;
        if (!NachschwimmerModus && titel && m.Wertung[size_t(aktWertung - 1)].Platz == 1 && vorher == '#' && s == 'A' &&
            PosInMeldung != 'S' && PosInMeldung != 'T')
            r += 1;
        vorher = s == 'D' ? 'A' : s;
        if (PosInMeldung != 'T') {
            if (PosInMeldung != 'S') {
                if (s == 'N' || s == 'Z') r += 1;
                else if (mitErgebnis(s) && !staffel) r += zeilenProMeldung_;
            }
            if (staffel && mitErgebnis(s)) {
                r += l * st + 1;
                if (istStart && PosInMeldung == 'S') r -= (StaffelPos - 1) * l + 1;
            }
            if (s == 'D') r += 1;
        }
        if (m.TextAngaben)
            for (const auto& t : wd_.text(m.TextAngaben).Zeile)
                if (!leer(t.text())) ++r;
        zeilen.push_back({sy, r, s});
        sy = std::min(sy + r * 45, 4000);
    };
    if (NachschwimmerModus) {
        for (int i = 1; i < int(wd_.meldungen.size()); ++i) zaehle(wd_.eintrag(i), i == StartRecord);
    } else {
        for (int p = std::max(1, StartRecord); p < wd_.positionen(); ++p) zaehle(wd_.eintragAnPosition(p), p == StartRecord);
    }
    const int B = kit().AdjustBottomY(3065);
    LetzteDruckZeile = std::min(EntscheideSeitenende(zeilen, B, aktuelleZeile, Y()) - 1, B);
}

bool Protokolldruck::gruppeHatSchwimmer() const {
    const ProtokollGruppe g = gruppe();
    for (size_t i = 1; i < wd_.meldungen.size(); ++i) {
        const Meldesatz m = wd_.eintrag(int(i));
        if (m.Name == 0) continue;
        if (!g.enthaelt(md_.name(m.Name))) continue;
        if ((opt_->RadioBisEnde && mitProtokollzeile(char(m.Status))) || m.Status == 'A') return true;
    }
    return false;
}

bool Protokolldruck::SchreibeWertungsUeberschrift(bool echterAusdruck, int aktuelleWertung) {
    if (!gruppeHatSchwimmer()) return false;
    if (DruckAbNr != 1 && !opt_->CheckKorrektur) return true;
    Druckkit& k = kit();
    Wertungstitel t = BestimmeWertungstitel(konserve_, gruppe(),
                                            [this](const QString& s) { return term(s); });
    QString klassenname;
    if (wd_.titel.trenneHandicaps > 0 && aktuelleWertung >= 1 && wd_.titel.wertung(aktuelleWertung).HandicapTrennung &&
        HandicapBis > 0) {
        klassenname = TrimBlanks(md_.klasse(HandicapBis));
        if (!leer(t.text)) t.text += QStringLiteral("  ");
        t.text += klassenname;
        t.gezeigt = true;
    }
    if (NachschwimmerModus) {
        if (!leer(t.text)) t.text += QStringLiteral("  ");
        t.text += QStringLiteral("(Nachschwimmer)");
        t.gezeigt = true;
    }
    if (opt_->CheckKorrektur) t.gezeigt = true;
    const int wn = std::clamp(WertungNr, 1, kMaxWertungen);
    QString pflicht = wd_.titel.wertung(wn).ENMZeit.text();
    if (pflicht == QStringLiteral(" 0:00,00") ||
        (md_.freiwasser() && FormatTimeForOutput(pflicht, Zeitform::Stunden, true) == QStringLiteral(" 0:00:00,00")))
        pflicht = QStringLiteral("__:__,__");
    const bool mitPflicht = konserve_.ENM && pflicht != QStringLiteral("__:__,__");
    if (!echterAusdruck) {
        aktuelleZeile += mitPflicht || t.gezeigt ? 70 : 35;
        return true;
    }
    if (t.gezeigt) {
        k.SetFontHeight(60);
        k.SetFontBoldOn();
        k.SetTextAlign(Textausrichtung::Links);
        k.PrintText(100, Y(), t.text);
        k.SetFontBoldOff();
        if (opt_->CheckKorrektur) {
            k.SetFontBoldOn();
            k.SetFontUnderlineOn();
            k.SetTextAlign(Textausrichtung::Mitte);
            k.PrintText(1010, Y(), QStringLiteral("> > >     ") + term(QStringLiteral("Korrektur")) + QStringLiteral("     < < <"));
            k.SetFontUnderlineOff();
            k.SetFontBoldOff();
            k.SetTextAlign(Textausrichtung::Links);
        }
        k.SetFontSizeNormal();
    }
    if (mitPflicht) {
        plusY(13);
        k.SetPrintColor(QStringLiteral("rot"));
        k.SetFontUnderlineOn();
        k.SetTextAlign(Textausrichtung::Rechts);
        const bool offiziell = md_.titel.OffizielleVeranstaltung;
        const QString W = term(offiziell ? QStringLiteral("Pflichtzeit") : QStringLiteral("Richtzeit"));
        const QString Wp = term(offiziell ? QStringLiteral("Pflichtzeiten") : QStringLiteral("Richtzeiten"));
        if (!pflicht.startsWith(QStringLiteral("File "))) {
            k.PrintText(1921, Y(), QStringLiteral("( ") + W + QStringLiteral(": ") +
                                       FormatTimeForOutput(pflicht, wellar::zeitform(md_.freiwasser()), true) +
                                       QStringLiteral(" )"));
        } else {
            FilterQualifyingTimesByYear(meet(), wd_.titel.WkNrAlpha.text(), pflicht, GruppeJgAlt, GruppeJgJung, klassenname);
            const int zeilen = int(meet().listePflichtzeiten.size());
            if (zeilen == 0) {
                k.PrintText(1921, Y(), QStringLiteral("( ") + W + QStringLiteral(": ") + term(QStringLiteral("--- keine ---")) +
                                           QStringLiteral(" )"));
            } else if (zeilen == 1) {
                k.PrintText(1921, Y(), QStringLiteral("( ") + W + QStringLiteral(": ") + GetQualifyingTimeField(meet(), 0, 4) +
                                           QStringLiteral(" )"));
            } else {
                k.SetTextAlign(Textausrichtung::Links);
                k.SetFontUnderlineOff();
                plusY(57);
                k.SetFontBoldOn();
                k.PrintText(100, Y(), Wp + QLatin1Char(':'));
                k.SetFontBoldOff();
                int c = 0;
                const QString alle = term(QStringLiteral("alle Jahrgänge"));
                for (int i = 0; i < zeilen; ++i) {
                    if (c == 3) {
                        plusY(45);
                        c = 0;
                    }
                    const QString von = GetQualifyingTimeField(meet(), i, 1);
                    const QString bis = GetQualifyingTimeField(meet(), i, 2);
                    QString label;
                    if (von == QStringLiteral("u.ä.") && bis == QStringLiteral("u.j.")) label = alle;
                    else if (von == QStringLiteral("u.ä.")) label = bis + QLatin1Char(' ') + term(QStringLiteral("u.ä."));
                    else if (bis == QStringLiteral("u.j.")) label = von + QLatin1Char(' ') + term(QStringLiteral("u.j."));
                    else if (von == bis) label = von;
                    else label = von + QLatin1Char('-') + bis;
                    const QString name = TrimBlanks(GetQualifyingTimeField(meet(), i, 5));
                    if (!name.isEmpty()) label = label == alle ? name : label + QStringLiteral(", ") + name;
                    const QString g = GetQualifyingTimeField(meet(), i, 3);
                    if (wd_.titel.Staffelteilnehmer == 0 && char(wd_.titel.Geschlecht) == 'X' && g != QStringLiteral("X")) {
                        if (label == alle) {
                            if (g == QStringLiteral("D")) label = term(QStringLiteral("divers"));
                            else if (g == QStringLiteral("M")) label = term(QStringLiteral("männl."));
                            else if (g == QStringLiteral("W")) label = term(QStringLiteral("weibl."));
                        } else {
                            label += QStringLiteral(", ") +
                                     (md_.englisch() && g == QStringLiteral("W") ? QStringLiteral("f") : g.toLower());
                        }
                    }
                    label += QLatin1Char(':');
                    const QString zeit = GetQualifyingTimeField(meet(), i, 4);
                    if (zeit.size() > 8) k.SetFontHeight(40);
                    k.SetTextAlign(Textausrichtung::Rechts);
                    k.PrintText(860 + 630 * c, Y(), label);
                    k.PrintText(1040 + 630 * c, Y(), zeit);
                    ++c;
                    k.SetFontSizeNormal();
                }
            }
        }
        k.SetTextAlign(Textausrichtung::Links);
        k.SetFontUnderlineOff();
        k.SetPrintColor(QStringLiteral("schwarz"));
        plusY(57);
    } else {
        plusY(t.gezeigt ? 70 : 35);
    }
    return true;
}

} // namespace wellar
