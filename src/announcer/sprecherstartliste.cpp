#include "sprecherstartliste.h"

#include "satzzugriff.h"
#include "sprecherbloecke.h"
#include "sprecherdaten.h"

#include "laufzahl.h"
#include "personen.h"
#include "satzvergabe.h"
#include "texte.h"
#include "wktitel.h"
#include "zeiten.h"

#include "lists/teilnehmerdaten.h"
#include "print/meldeergebnis.h"
#include "print/sondertexte.h"
#include "print/startuhr.h"

#include <algorithm>
#include <cmath>

namespace wellar {

namespace {

const QString kKeineZeit = QStringLiteral(" 0:00,00");

Startuhr uhrAus(const AnnouncerOptions& o) {
    Startuhr u;
    u.stunden = int(o.UhrzeitStd);
    u.minuten = int(o.UhrzeitMin);
    u.sekunden = o.UhrzeitSek;
    return u;
}

QColor markierFarbe(int farbe) {
    switch (farbe) {
    case 1: return QColor(192, 192, 192);
    case 2: return QColor(0, 255, 255);
    case 3: return QColor(255, 0, 255);
    default: return QColor(0, 255, 0);
    }
}

class Startliste {
public:
    explicit Startliste(Ansager& a) : a_(a), kit_(a.kit), o_(a.opt), d_(a.meet) {}
    void zeichne();

private:
    void planen(int slot);
    void seitenwechsel(int slot);
    bool staffelAnzeige() const { return o_.CheckStaffelteilnehmer && d_.wk.Staffelteilnehmer > 0; }
    void staffelPruefung(int slot, const Meldesatz& m, int& b1, int& b2);
    void zeile(int lauf, int bahn, const Meldesatz& m, int b1, int b2);
    void laufzahlZeile();
    void markierung(int y);
    QString laufLabel(int lauf) const;
    QString bahnText(int bahn) const;
    void ohneLaeufe();
    void abmeldungen();

    Ansager& a_;
    Druckkit& kit_;
    AnnouncerOptions& o_;
    SprecherDaten d_;
    std::vector<IndexSatz> meldeerg_;
    int bahnen_ = 0;
    int laufzahl_ = 0;
    bool buchstaben_ = false;
    bool laufzahlGesetzt_ = false;
    int seitenzaehler_ = 0;
    int zeilenzaehler_ = 0;
    double laufdauer_ = 0;
    MEPixelSatz pixel_;
};

void Startliste::planen(int slot) {
    int h = 0;
    const int zeilen = staffelAnzeige() ? (d_.wk.Staffelteilnehmer + 1 > 7 ? 4 : d_.wk.Staffelteilnehmer + 1) : bahnen_;
    a_.AnnouncerBreakMark =
        SprecherLaufUmbruchPlanen(a_.y(), slot, int(meldeerg_.size()), bahnen_, zeilen, o_.Seitenumbruch, &h);
    if (!laufzahlGesetzt_) {
        laufzahl_ = h;
        laufzahlGesetzt_ = true;
    }
}

void Startliste::seitenwechsel(int slot) {
    a_.SaveAnnouncerPage();
    ++seitenzaehler_;
    a_.y() = 30;
    planen(slot);
    kit_.PrintEventHeadingContinued(a_.y());
    a_.y() = int16_t(a_.y() + 120);
}

void Startliste::staffelPruefung(int slot, const Meldesatz& m, int& b1, int& b2) {
    if (!staffelAnzeige()) return;
    const int mz = d_.wk.Staffelteilnehmer;
    const int unten = kit_.AdjustBottomY(3100);
    const bool belegt = m.Name != 0;
    const int zeilen = belegt ? mz + 1 : 1;
    if (unten >= a_.y() + zeilen * 45) return;
    const int passt = (unten - a_.y()) / 45;
    if (!belegt || mz < 8 || passt < 5) {
        seitenwechsel(slot);
        return;
    }
    b1 = std::min(passt, mz - 3);
    const int rest = mz - b1 + 1;
    if (unten < rest * 45 + 240) b2 = std::min((unten - 240) / 45 + b1, mz - 3);
}

QString Startliste::laufLabel(int lauf) const {
    QString nr = QString::number(lauf);
    if (buchstaben_ && laufzahl_ - lauf < 26 && laufzahl_ - lauf >= 0) nr = QChar(char16_t(65 + laufzahl_ - lauf));
    QString t = d_.term(QStringLiteral("Lauf")) + QLatin1Char(' ') + nr;
    if (!(o_.LaufAnzahl && !buchstaben_)) t += QLatin1Char(':');
    return t;
}

QString Startliste::bahnText(int bahn) const {
    if (d_.wk.Doppelbelegung)
        return QString::number(ToDisplayedLane(d_.meet, (bahn + 1) / 2)) + (bahn % 2 ? QStringLiteral("a") : QStringLiteral("b"));
    return QString::number(ToDisplayedLane(d_.meet, bahn));
}

void Startliste::laufzahlZeile() {
    if (zeilenzaehler_ != 2 || !o_.LaufAnzahl || buchstaben_) return;
    kit_.SetFontHeight(40);
    kit_.SetFontItalicOn();
    kit_.PrintText(100, a_.y(), QStringLiteral(" ") + d_.term(QStringLiteral("von")) + QStringLiteral(" ") +
                                    QString::number(laufzahl_) + QStringLiteral(":"));
    kit_.SetFontItalicOff();
    kit_.SetFontHeight(45);
}

void Startliste::markierung(int y) {
    Druckflaeche* f = kit_.PrintHandle();
    if (!f) return;
    // The coloured bar of a highlighted heat: as wide as 14 blanks.
    const int breite = f->textBreite(QString(14, QLatin1Char(' ')));
    const QColor farbe = markierFarbe(pixel_.Farbe);
    const QColor stift = f->stiftfarbe();
    f->setzeStift(farbe, 0);
    f->setzeFuellung(farbe);
    const int x = kit_.PageToDeviceX(90);
    const int oben = kit_.PageToDeviceY(y);
    f->rechteck(QRect(QPoint(x, oben), QPoint(x + breite, oben + kit_.PrintFont().hoehe - 1)));
    f->setzeFuellung(std::nullopt);
    f->setzeStift(stift, 0);
}

void Startliste::zeile(int lauf, int bahn, const Meldesatz& m, int b1, int b2) {
    const Namensatz& n = d_.name(m.Name);
    const Vereinssatz& v = d_.verein(n.Verein);
    const bool nurJahrgang = o_.PresseNurJahrgang;
    const int y = a_.y();
    if (bahn == 1) {
        zeilenzaehler_ = 1;
        if (!o_.InfoDesk && pixel_.Markiert) markierung(y);
        kit_.PrintText(100, y, laufLabel(lauf));
        if (o_.UhrzeitAusgabe) {
            a_.rechts(2300, y, d_.term(QStringLiteral("circa")));
            a_.rechts(2300, y + 45, uhrAus(o_).anzeige());
        }
    }
    laufzahlZeile();
    if (bahn >= 0) {
        const QString nr = bahnText(bahn) + QLatin1Char(':');
        if (d_.wk.Bahnen <= 9) {
            kit_.PrintText(275, y, d_.term(QStringLiteral("Bahn")) + QLatin1Char(' ') + nr);
        } else {
            kit_.PrintText(275, y, d_.term(QStringLiteral("Bahn")));
            a_.rechts(450, y, nr);
        }
    }
    ++zeilenzaehler_;
    if (m.Name != 0) {
        const bool klammerAn = o_.CupSchluessel || o_.Handicaps;
        const QString klammer = d_.klammerText(n, o_.CupSchluessel, o_.Handicaps, o_.NotHandicap);
        const QString klammerText = klammer.isEmpty() ? QString() : QStringLiteral(" (") + klammer + QLatin1Char(')');
        const bool streichen = char(m.Status) == 'Z' && bahn >= 0;
        if (d_.wk.Staffelteilnehmer > 0) {
            QString t = GetNameAddition(n) + n.Familienname.text();
            if (!nurJahrgang) {
                const QString w = d_.wertungsLabel(n.Jahrgang.text(), char(n.Geschlecht));
                if (!w.isEmpty()) t += QLatin1Char(' ') + w;
            }
            if (streichen) kit_.SetFontStrikeOutOn();
            kit_.PrintTextFitted(480, y, 1055, t);
            kit_.SetFontStrikeOutOff();
            a_.rechtsAufWeiss(nurJahrgang ? 1250 : 1130, y, klammerText);
        } else {
            if (streichen) kit_.SetFontStrikeOutOn();
            kit_.PrintTextFitted(480, y, 1055, FormatPersonName(d_.meet, n, o_.VornameNachVorne));
            kit_.SetFontStrikeOutOff();
            a_.rechtsAufWeiss(1055, y, klammerText);
            const QString jg = n.Jahrgang.text();
            if (!nurJahrgang) {
                const int dx = klammerAn ? 0 : -75;
                kit_.PrintText(1080 + dx, y, QStringLiteral("("));
                a_.rechts(1370 + dx, y, QStringLiteral(")"));
                a_.mitte(1150 + dx, y, jg);
                a_.mitte(1210 + dx, y, QStringLiteral("/"));
                a_.mitte(1290 + dx, y, d_.altersklasse(jg));
            } else if (klammerAn) {
                kit_.PrintText(1080, y, QStringLiteral("("));
                a_.rechts(1220, y, QStringLiteral(")"));
                a_.mitte(1150, y, jg);
            } else {
                kit_.PrintText(1005, y, QStringLiteral("(  "));
                a_.rechts(1145, y, QStringLiteral("  )"));
                a_.mitte(1075, y, jg);
            }
        }
        kit_.PrintTextFitted(1400, y, 1970,
                             QLatin1Char(' ') + (o_.CheckKurzeVereinsnamen ? v.Bezeichnung.text() : v.Langname.text()));
        if (o_.ComboSGSchluessel > 0) {
            const QString marke = d_.vereinsMarke(v, o_.ComboSGSchluessel);
            a_.seiten.seiteEinrichten(kit_);
            kit_.ResetPrintFont();
            a_.rechtsAufWeiss(1970, y, QLatin1Char(' ') + marke);
        }
        if (bahn < 0) {
            a_.rechts(2175, y, d_.term(QStringLiteral("abgemeldet")));
        } else {
            const QString mz = m.Meldezeit.text();
            if (o_.CheckMeldezeiten)
                a_.rechts(2175, y, mz == kKeineZeit ? QStringLiteral("__:__,__") : FormatTimeForOutput(mz, d_.meet.zeitform(), true));
            if (o_.UhrzeitAusgabe)
                laufdauer_ = std::max(laufdauer_, MeldezeitInSekunden(mz == kKeineZeit ? d_.wk.maximalZeit.text() : mz));
        }
        if (staffelAnzeige()) {
            const int art = d_.handicapArt(o_.NotHandicap);
            const std::vector<Staffelsatz> beine = d_.beine(m);
            for (int i = 1; i <= int(beine.size()); ++i) {
                a_.y() = int16_t(a_.y() + 45);
                if (i == b1 || i == b2) {
                    a_.SaveAnnouncerPage();
                    ++seitenzaehler_;
                    a_.y() = 30;
                    kit_.PrintEventHeadingContinued(30);
                    a_.y() = int16_t(a_.y() + 100);
                }
                laufzahlZeile();
                const int yy = a_.y();
                const Namensatz& t = d_.name(beine[size_t(i - 1)].Name);
                QString hc;
                if (o_.Handicaps && art > 0 && d_.handicapKlasse(t, art) > 0)
                    hc = (QStringLiteral(" (") + d_.klasse(d_.handicapKlasse(t, art)) + QLatin1Char(')')).left(35);
                const QString jg = t.Jahrgang.text();
                if (!nurJahrgang) {
                    kit_.PrintTextFitted(550, yy, 1125, FormatPersonName(d_.meet, t, o_.VornameNachVorne));
                    if (o_.Handicaps) a_.rechtsAufWeiss(1130, yy, hc);
                    kit_.PrintText(1185, yy, QStringLiteral("("));
                    a_.rechts(1475, yy, QStringLiteral(")"));
                    a_.mitte(1255, yy, jg);
                    a_.mitte(1315, yy, QStringLiteral("/"));
                    a_.mitte(1395, yy, d_.altersklasse(jg));
                } else {
                    kit_.PrintTextFitted(550, yy, 1255, FormatPersonName(d_.meet, t, o_.VornameNachVorne));
                    if (o_.Handicaps) a_.rechtsAufWeiss(1250, yy, hc);
                    kit_.PrintText(1260, yy, QStringLiteral("("));
                    a_.rechts(1400, yy, QStringLiteral(")"));
                    a_.mitte(1330, yy, jg);
                }
                ++zeilenzaehler_;
            }
        }
    }
    a_.y() = int16_t(a_.y() + 45);
}

void Startliste::ohneLaeufe() {
    int n = 0;
    if (o_.UhrzeitAusgabe && !o_.UhrzeitWieZuletzt) {
        n = a_.fragen ? a_.fragen->AskHeatCountWithoutHeats(d_.wk.WkNrAlpha.text()) : 0;
        for (int i = 0; i < n; ++i) SprecherUhrAddieren(o_, MeldezeitInSekunden(d_.wk.maximalZeit.text()) + o_.InterLauf);
    }
    o_.AnzahlLaeufeUhrzeit = n;
    kit_.PrintTextFitted(480, a_.y(), 1235, d_.term(QStringLiteral("--- keine Meldungen ---")));
    a_.y() = int16_t(a_.y() + 45);
}

void Startliste::abmeldungen() {
    std::vector<bool> gesetzt(d_.meldungen.size() + 1, false);
    for (size_t s = 1; s < meldeerg_.size(); ++s)
        if (size_t(meldeerg_[s]) < gesetzt.size()) gesetzt[size_t(meldeerg_[s])] = true;
    std::vector<int> liste;  // ListBoxAbmeldungen, ascending
    for (size_t i = 1; i < d_.meldungen.size(); ++i)
        if (char(d_.meldungen[i].Status) == 'Z' && !gesetzt[i]) liste.push_back(int(i));
    for (size_t i = 0; i < liste.size(); ++i) {
        const int rest = int(liste.size() - i);
        const int zeilen = rest < 6 ? rest : 3;
        if (kit_.AdjustBottomY(2900) < a_.y() + zeilen * 45) {
            a_.SaveAnnouncerPage();
            a_.y() = 30;
            kit_.PrintEventHeadingContinued(a_.y());
            a_.y() = int16_t(a_.y() + 120);
        }
        kit_.SetPrintColor(QStringLiteral("schwarz"));
        zeile(-1, -1, d_.meldung(liste[i]), 200, 200);
    }
}

void Startliste::zeichne() {
    a_.beginne();
    const int wk = o_.PresseVonWkNr;
    d_.ladeWk(wk);
    SprecherUhrAddieren(o_, 60.0 * SondertextMinuten(d_.meet, 'V', wk));
    const auto erg = d_.meet.meldeergDatei();
    meldeerg_ = erg.exists() ? erg.readAll() : std::vector<IndexSatz>();
    buchstaben_ = !meldeerg_.empty() && int(meldeerg_[0]) == 1;
    bahnen_ = int(d_.wk.Bahnen) * (d_.wk.Doppelbelegung ? 2 : 1);
    // A last heat cut short is the file's error, never a heat left out.
    ganzeLaeufe(meldeerg_, bahnen_, erg.path());
    std::vector<SprecherZelle> rekorde;
    if (o_.CheckRekordeST) rekorde = SprecherRekordZellen(d_.meet, d_.wk, wk);

    kit_.PrintEventHeading(a_.y());
    a_.y() = int16_t(a_.y() + 120);
    SprecherUhrAddieren(o_, 60.0 * SondertextMinuten(d_.meet, 'A', wk));
    if (o_.CheckRekordeST) SprecherZellenBlock(a_, d_.term(QStringLiteral("Rekorde")), QStringLiteral("gold"), rekorde, true);
    if (o_.Pflichtzeiten) {
        const QString kopf = d_.titel.OffizielleVeranstaltung ? QStringLiteral("Pflichtzeiten") : QStringLiteral("Richtzeiten");
        SprecherZellenBlock(a_, d_.term(kopf), QStringLiteral("rot"), SprecherPflichtzeitZellen(d_.meet, d_.wk, d_.englisch), false);
        a_.SchriftWiederherstellen();
    }

    planen(1);
    const int H = laufzahl_;

    // Heat positions: a missing record is appended; an existing one keeps its mark.
    // Found and appended in one step under the lock, so every heat's record number is
    // the one it really has, whatever other stations add to the file meanwhile.
    const auto pixelDatei = d_.meet.mePixelDatei();
    pixelDatei.createIfMissing(MEPixelSatz{});
    std::vector<qint64> pixelNr(size_t(std::max(H, 0)) + 1, 0);
    std::vector<MEPixelSatz> pixel(pixelNr.size());
    belegeSaetze(
        pixelDatei,
        [&](const std::vector<MEPixelSatz>& alle) -> qint64 {
            for (size_t r = 1; r < alle.size(); ++r) {
                const int lauf = alle[r].LaufNr;
                if (int(alle[r].WkNr) != wk || lauf < 1 || lauf > H || pixelNr[size_t(lauf)]) continue;
                pixelNr[size_t(lauf)] = qint64(r);
                pixel[size_t(lauf)] = alle[r];
            }
            const bool fehlt = std::find(pixelNr.begin() + 1, pixelNr.end(), 0) != pixelNr.end();
            return fehlt ? qint64(alle.size()) : qint64(-1);
        },
        [&](qint64 erster) {
            std::vector<MEPixelSatz> neu;
            for (int h = 1; h <= H; ++h) {
                if (pixelNr[size_t(h)]) continue;
                MEPixelSatz p{};
                pixelNr[size_t(h)] = erster + qint64(neu.size());
                p.SatzNr = uint16_t(pixelNr[size_t(h)]);
                p.WkNr = uint16_t(wk);
                p.LaufNr = uint16_t(h);
                pixel[size_t(h)] = p;
                neu.push_back(p);
            }
            return neu;
        });

    if (auto& haken = startlisteLaufsaetzeHaken()) haken();

    if (H < 1) {
        ohneLaeufe();
    } else {
        for (int h = 1; h <= H; ++h) {
            laufdauer_ = 0;
            const qint64 r = pixelNr[size_t(h)];
            pixel_ = pixel[size_t(h)];
            for (int k = 1; k <= bahnen_; ++k) {
                const int s = (h - 1) * bahnen_ + k;
                if (a_.AnnouncerBreakMark < s) seitenwechsel(s);
                if (k == 1 && !o_.InfoDesk) {
                    // The two positions into the record that holds this heat now, found and
                    // changed in one step under the file's lock: other stations mark heats in
                    // the same file, and a seeding there drops its event's records and moves
                    // the later ones up. Dropped, the heat keeps its mark as read.
                    unterSatzsperre(pixelDatei, [&](const QByteArray& alle) {
                        const std::vector<MEPixelSatz> jetzt = RecordFile<MEPixelSatz>::split(alle);
                        const auto istLauf = [&](qint64 i) {
                            return i > 0 && i < qint64(jetzt.size()) && int(jetzt[size_t(i)].WkNr) == wk &&
                                   int(jetzt[size_t(i)].LaufNr) == h;
                        };
                        qint64 nr = istLauf(r) ? r : -1;
                        for (qint64 i = 1; nr < 0 && i < qint64(jetzt.size()); ++i)
                            if (istLauf(i)) nr = i;
                        if (nr < 0) return;
                        aendereSatz(pixelDatei, nr, [&](Satzaenderung<MEPixelSatz>& satz) {
                            satz.feld(&MEPixelSatz::SeitenPos) = uint16_t(seitenzaehler_);
                            satz.feld(&MEPixelSatz::ZeilenPos) = uint16_t(a_.y());
                            pixel_ = satz.jetzt();
                        });
                    });
                    pixel[size_t(h)] = pixel_;
                }
                const int nr = int(satzAus(meldeerg_, s, d_.meet.meldeergDatei().path()));
                const Meldesatz m = d_.meldung(nr);
                int b1 = 200, b2 = 200;
                staffelPruefung(s, m, b1, b2);
                zeile(h, k, m, b1, b2);
            }
            a_.y() = int16_t(a_.y() + 45);
            if (o_.UhrzeitAusgabe) SprecherUhrAddieren(o_, laufdauer_ + o_.InterLauf);
        }
        o_.AnzahlLaeufeUhrzeit = H;
    }

    if (o_.CheckAbmeldungenST) abmeldungen();
    a_.y() = int16_t(a_.y() + 90);
    SprecherUhrAddieren(o_, 60.0 * SondertextMinuten(d_.meet, 'N', wk));

    Startuhr ende = uhrAus(o_);
    o_.MEStart.Endzeit.set(ende.text());
    if (o_.UhrzeitAusgabe && !o_.UhrzeitWieZuletzt) SchreibeZeitplansatz(d_.meet, wk, o_.MEStart);
}

} // namespace

int16_t SprecherLaufUmbruchPlanen(int y, int ersterSlot, int indexSaetze, int bahnen, int zeilenProLauf,
                                  bool seitenumbruch, int* laufzahl) {
    const int n = zeilenProLauf;
    const int L = (2890 - y) / 45;
    // No lanes: no heats (never a division by zero).
    const int H = bahnen > 0 ? std::max(0, (indexSaetze - ersterSlot) / bahnen) : 0;
    if (laufzahl) *laufzahl = H;
    if (H * (n + 1) - 1 <= L) return 32767;
    if (L < n) return 0;
    const int k = (L + 1) / (n + 1);
    int marke = k * n + ersterSlot - 1;
    if (n > 9 && seitenumbruch) {
        int e = 0;
        for (int i = 4; i <= n - 4; ++i)
            if (k * (n + 1) + i <= L) e = i;
        marke += e;
    }
    return int16_t(std::min(marke, 32767));
}

void SprecherUhrAddieren(AnnouncerOptions& o, double sekunden) {
    double c = o.UhrzeitStd * 3600 + o.UhrzeitMin * 60 + o.UhrzeitSek + sekunden;
    double h = std::trunc(c / 3600);
    const double r = c - h * 3600;
    const double m = std::trunc(r / 60);
    o.UhrzeitSek = r - m * 60;
    o.UhrzeitMin = m;
    while (h > 23) h -= 24;
    o.UhrzeitStd = h;
}

int SondertextMinuten(const Meet& meet, char art, int wk) {
    const RecordFile<PStr<255>> datei = meet.file<PStr<255>>(SondertextDateiname('S', art, wk));
    if (!datei.exists() || datei.count() < 1) return 0;
    const QString t = datei.read(0).text();
    if (!t.startsWith(QChar(11))) return 0;
    bool ok = false;
    const int n = t.mid(1).trimmed().toInt(&ok);
    return ok ? n : 0;
}

void SprecherMeldeergebnis(Ansager& a) {
    Startliste s(a);
    s.zeichne();
}

std::function<void()>& startlisteLaufsaetzeHaken() {
    static std::function<void()> haken;
    return haken;
}

} // namespace wellar
