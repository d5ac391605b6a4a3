#include "sprecherschirm.h"
#include "satzvergabe.h"

#include "ansagerlog.h"

#include "print/druckauftrag.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "laufzahl.h"
#include "paths.h"
#include "sperren.h"
#include "wktitel.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPrinter>
#include <QSaveFile>

#include <cmath>
#include <optional>

namespace wellar {

namespace {

Startuhr uhrAus(const AnnouncerOptions& o) {
    Startuhr u;
    u.stunden = int(o.UhrzeitStd);
    u.minuten = int(o.UhrzeitMin);
    u.sekunden = o.UhrzeitSek;
    return u;
}

void uhrNach(const Startuhr& u, AnnouncerOptions& o) {
    o.UhrzeitStd = u.stunden;
    o.UhrzeitMin = u.minuten;
    o.UhrzeitSek = u.sekunden;
}

QColor markenFarbe(bool markiert, int farbe) {
    if (!markiert) return Qt::white;
    switch (farbe) {
    case 1: return QColor(192, 192, 192);
    case 2: return QColor(0, 255, 255);
    case 3: return QColor(255, 0, 255);
    default: return QColor(0, 255, 0);
    }
}

bool folgtDemWk(char liste) { return liste == 'M' || liste == 'S' || liste == 'P' || liste == 'U'; }

// The standard message of an error that ended an action; from a poll only the log.
void meldeFehler(std::exception_ptr fehler, bool still) {
    QString text;
    try {
        std::rethrow_exception(fehler);
    } catch (const MeetIoError& e) {
        text = e.meldung();
    } catch (const std::exception& e) {
        text = QStringLiteral("Es ist ein Fehler aufgetreten:\n\n") + QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = QStringLiteral("Es ist ein unbekannter Fehler aufgetreten.");
    }
    qCWarning(lcAnnouncer).noquote() << "Liste nicht aufgebaut:" << text;
    if (!still) zeigeFehler(text);
}

// A record of a missing or short ME-Start.Dat reads as an empty one: a new meet has
// none yet.
ME_Start_Satz leseMEStart(const Meet& meet, int wk) {
    const auto datei = meet.meStartDatei();
    if (!datei.exists() || wk < 0 || datei.count() <= wk) {
        qCInfo(lcAnnouncer) << "ME-Start.Dat: kein Satz für WK" << wk << "- leer gelesen";
        return ME_Start_Satz{};
    }
    return datei.read(wk);
}

} // namespace

QString SprecherListenart(char liste) {
    switch (liste) {
    case 'M': return QStringLiteral("Meldungsliste");
    case 'S': return QStringLiteral("Meldeergebnis");
    case 'P': return QStringLiteral("Protokoll");
    case 'R': return QStringLiteral("Rangliste");
    case 'E': return QStringLiteral("ENM-Liste");
    case 'Z': return QStringLiteral("Zahl der Meldungen");
    case 'U': return QStringLiteral("Punktestand");
    case 'D': return QStringLiteral("Medaillenspiegel");
    case 'T': return QStringLiteral("Teilnehmerliste");
    case 'W': return QStringLiteral("Wettkampf-Folge");
    default: return QString();
    }
}

int SprecherKlickPosition(int pixelY, int ansicht) {
    const double v = ansicht > 0 ? ansicht : 640;
    // Rounded half to even, as the default floating-point rounding does.
    return int(std::nearbyint((pixelY - v * 14.0 / 1600.0) * 1600.0 / 176.0 * 270.0 / v));
}

void SprecherNaechsteMarke(bool& markiert, int& farbe) {
    if (!markiert) {
        markiert = true;
        farbe = 0;
    } else if (farbe < 3) {
        ++farbe;
    } else {
        markiert = false;
        farbe = 0;
    }
}

// ---------------------------------------------------------------- working lock

class SprecherSchirm::Arbeit {
public:
    explicit Arbeit(SprecherSchirm& s) : s_(s), aktiv_(!s.arbeitet_) {
        if (!aktiv_) return;
        s_.arbeitet_ = true;
        if (s_.sperre) s_.sperre(true);
    }
    ~Arbeit() {
        if (!aktiv_) return;
        s_.arbeitet_ = false;
        if (s_.sperre) s_.sperre(false);
        if (s_.anzeigen) s_.anzeigen();
    }
    bool aktiv() const { return aktiv_; }

private:
    SprecherSchirm& s_;
    bool aktiv_;
};

// ---------------------------------------------------------------- screen

SprecherSchirm::SprecherSchirm(Meet& meet, Druckkit& kit, AnnouncerBildSeiten& seiten, AnnouncerOptions& opt)
    : meet_(meet), kit_(kit), seiten_(seiten), opt_(opt), bild_(seiten.bild()) {
    anzahlWk = meet.isOpen() ? meet.anzahlWettkaempfe() : 0;
    bild_.fill(Qt::white);
}

SprecherSchirm::~SprecherSchirm() = default;

PunktestandFernsteuerung& SprecherSchirm::fernsteuerung() {
    if (!fernsteuerung_) fernsteuerung_ = std::make_unique<PunktestandFernsteuerung>(meet_.folder());
    return *fernsteuerung_;
}

Steuerwerte SprecherSchirm::steuerwerte() const {
    Steuerwerte w;
    w.BisWkNr = opt_.PresseBisWkNr;
    w.SGSchluessel = opt_.SGSchluessel;
    w.SummenSex = opt_.PresseSummenSex;
    w.AlsPunkte = opt_.PresseAlsPunkte;
    w.Gruppen = opt_.CheckGruppen;
    w.PktDifferenz = opt_.CheckPktDifferenz;
    return w;
}

SchirmKnoepfe SprecherSchirm::knoepfe() const {
    SchirmKnoepfe k;
    k.listenart = SprecherListenart(opt_.Liste);
    const int n = seiten_.seitenzahl();
    k.zurueck = n > 0 && seite_ > 0;
    k.weiter = n > 0 && seite_ < n - 1;
    k.wkSichtbar = !(opt_.Liste == 'U' && opt_.CheckBoxWkEinzeln);
    if (folgtDemWk(opt_.Liste)) {
        const int wk = opt_.PresseVonWkNr;
        k.wkZurueckText = QStringLiteral(" &WK ") + GetEventNumberText(meet_, wk - 1);
        k.wkWeiterText = QStringLiteral(" W&K ") + GetEventNumberText(meet_, wk + 1);
        // Without "wie zuletzt" the clock of a start list only runs forward.
        k.wkZurueck = wk > 1 && (opt_.Liste != 'S' || !opt_.UhrzeitAusgabe || opt_.UhrzeitWieZuletzt);
        k.wkWeiter = wk < anzahlWk;
    }
    return k;
}

bool SprecherSchirm::ListeSchreiben() {
    Arbeit arbeit(*this);
    if (!arbeit.aktiv()) return false;
    return baue(false);
}

bool SprecherSchirm::baue(bool ausAbfrage) {
    // The meet lock of the main station: nothing is built. A poll says nothing and
    // tries again at its next turn.
    if (meet_.isOpen() && QFileInfo::exists(meet_.diskPath(dateien::ClSperre))) {
        if (ausAbfrage) {
            qCInfo(lcAnnouncer) << "Punktestand: Veranstaltung gesperrt, nächster Versuch bei der nächsten Abfrage";
            return false;
        }
        PruefeSperre(meet_);
        return false;
    }
    bool angemeldet = false;
    const auto abmelden = [&] {
        if (!angemeldet) return;
        angemeldet = false;
        try {
            MeldeClientAb(meet_);
        } catch (...) {
            meldeFehler(std::current_exception(), ausAbfrage);
        }
    };
    try {
        angemeldet = MeldeClientAn(meet_);
        if (!angemeldet) return false;
        opt_.PresseVonWkNr = opt_.neueWkNr;
        if (opt_.Liste == 'U') opt_.PresseVonWkNr = opt_.PresseBisWkNr;
        // The main window's anonymous mode holds for every list drawn.
        meet_.ctx().anonymAusgabe = sitzungsschalter().anonymModus;
        seite_ = 0;
        wellar::ListeSchreiben(meet_, kit_, seiten_, opt_, fragen);
        if (opt_.Liste == 'U' && opt_.RadioFernsteuerung == 1) fernsteuerung().veroeffentliche(steuerwerte());
        ListeAnzeigen();
        abmelden();
        return true;
    } catch (...) {
        const std::exception_ptr fehler = std::current_exception();
        // Half a list is no list: its pages go, the last good page stays shown.
        seiten_.LoescheAlteSeiten();
        seite_ = 0;
        abmelden();
        meldeFehler(fehler, ausAbfrage);
        return false;
    }
}

bool SprecherSchirm::ListeAnzeigen() {
    const int n = seiten_.seitenzahl();
    if (n == 0) return false;
    seite_ = std::clamp(seite_, 0, n - 1);
    const QString datei = seiten_.dateien().at(seite_);
    QFile f(datei);
    QByteArray daten;
    if (f.open(QIODevice::ReadOnly)) daten = f.readAll();
    // The file size the bitmap's header announces: a shorter file was cut off.
    const auto angekuendigt = [&] {
        if (daten.size() < 14 || !daten.startsWith("BM")) return qint64(-1);
        const auto* b = reinterpret_cast<const uchar*>(daten.constData());
        return qint64(b[2]) | qint64(b[3]) << 8 | qint64(b[4]) << 16 | qint64(b[5]) << 24;
    }();
    QImage neu;
    // A page file that is missing or cut short keeps the last good page on screen.
    if (angekuendigt < 0 || daten.size() < angekuendigt || !neu.loadFromData(daten, "BMP") ||
        neu.size() != seiten_.bild().size()) {
        qCWarning(lcAnnouncer) << "Seitendatei nicht lesbar, letzte Seite bleibt stehen:" << datei;
        return false;
    }
    bild_ = neu.convertToFormat(QImage::Format_RGB32);
    bild_.setDotsPerMeterX(seiten_.bild().dotsPerMeterX());
    bild_.setDotsPerMeterY(seiten_.bild().dotsPerMeterY());
    return true;
}

void SprecherSchirm::blaettern(int richtung) {
    Arbeit arbeit(*this);
    if (!arbeit.aktiv()) return;
    const int neu = seite_ + richtung;
    if (neu < 0 || neu >= seiten_.seitenzahl()) return;
    const int alt = seite_;
    seite_ = neu;
    // The page shown and the page counted stay the same one.
    if (!ListeAnzeigen()) seite_ = alt;
}

bool SprecherSchirm::wkSchritt(int richtung) {
    const SchirmKnoepfe k = knoepfe();
    if ((richtung < 0 && !k.wkZurueck) || (richtung > 0 && !k.wkWeiter) || richtung == 0) return false;
    Arbeit arbeit(*this);
    if (!arbeit.aktiv()) return false;
    const AnnouncerOptions vorher = opt_;
    seiten_.LoescheAlteSeiten();
    seite_ = 0;
    const int neu = opt_.PresseVonWkNr + (richtung < 0 ? -1 : 1);
    opt_.neueWkNr = neu;
    if (opt_.Liste == 'U') {
        opt_.PresseBisWkNr = neu;
        opt_.Pkt_1_bis_WK = neu;
    }
    bool ok = false;
    try {
        if (opt_.Liste == 'S' && opt_.UhrzeitAusgabe) uhrFuerSchritt(neu);
        ok = baue(false);
    } catch (...) {
        meldeFehler(std::current_exception(), false);
    }
    // Nothing built: the event shown before stays the current one, so the step can
    // be tried again.
    if (!ok) opt_ = vorher;
    return ok;
}

void SprecherSchirm::uhrFuerSchritt(int neu) {
    if (opt_.UhrzeitWieZuletzt) {
        opt_.MEStart = leseMEStart(meet_, neu);
        uhrNach(Startuhr::ausText(opt_.MEStart.Startzeit.text()), opt_);
        opt_.InterLauf = opt_.MEStart.PauseLauf;
        return;
    }
    const auto titel = meet_.wkTitelDatei();
    const WkTitelSatz alt = titel.read(opt_.PresseVonWkNr);
    const WkTitelSatz naechster = titel.read(neu);
    Startuhr uhr = uhrAus(opt_);
    if (opt_.WkEinzeln || int(alt.Abschnitt) != int(naechster.Abschnitt) || alt.Datum.text() != naechster.Datum.text()) {
        if (startzeit) startzeit->frageStartzeit(uhr, int(naechster.Abschnitt), int(alt.Abschnitt));
        uhr.sekunden = 0;
        uhr.normalisiere();
    } else if (opt_.AnzahlLaeufeUhrzeit >= 1) {
        // The pause between events follows an event that had a timed heat.
        uhr.addiereSekunden(opt_.InterWK);
    } else {
        uhr.normalisiere();
    }
    uhrNach(uhr, opt_);
    opt_.MEStart.Startzeit.set(uhr.text());
    opt_.MEStart.PauseLauf = uint16_t(std::clamp(opt_.InterLauf, 0, 65535));
}

// ---------------------------------------------------------------- marks

namespace {

template <typename Satz>
int findeMarke(const std::vector<Satz>& saetze, int wk, int seite, int y) {
    // Record 0 is no line.
    for (size_t r = 1; r < saetze.size(); ++r) {
        const Satz& s = saetze[r];
        const int zeile = int(s.ZeilenPos);
        if (int(s.WkNr) == wk && int(s.SeitenPos) == seite && zeile - 45 <= y && y <= zeile + 30) return int(r);
    }
    return 0;
}

} // namespace

bool SprecherSchirm::PapierMouseDown(int x, int y) {
    if (opt_.InfoDesk || x >= 75) return false;
    if (opt_.Liste != 'S' && opt_.Liste != 'P') return false;
    if (seiten_.seitenzahl() == 0) return false;
    Arbeit arbeit(*this);
    if (!arbeit.aktiv()) return false;
    try {
        return markiere(SprecherKlickPosition(y, ansichtBreite), opt_.Liste == 'S');
    } catch (...) {
        meldeFehler(std::current_exception(), false);
        return false;
    }
}

namespace {

// Finds the mark of line y on the shown page, steps it on and writes it back: one
// positioned write, since other stations mark lines in the same file. The record
// is returned when it was found.
template <typename Satz, typename Datei>
std::optional<Satz> schalteMarke(const Datei& datei, int wk, int seite, int y) {
    if (!datei.exists()) return std::nullopt;
    std::optional<Satz> s;
    // The line is found and its mark stepped on in one step under the file's lock:
    // another station's sort or seeding drops the lines of its events and moves the
    // later ones up, so a number found before the lock may name another line by then.
    unterSatzsperre(datei, [&](const QByteArray& alle) {
        const int r = findeMarke(Datei::split(alle), wk, seite, y);
        if (!r) return;
        aendereSatz(datei, r, [&](Satzaenderung<Satz>& jetzt) {
            bool markiert = jetzt.jetzt().Markiert;
            int farbe = jetzt.jetzt().Farbe;
            SprecherNaechsteMarke(markiert, farbe);
            jetzt.feld(&Satz::Markiert) = markiert;
            jetzt.feld(&Satz::Farbe) = uint16_t(farbe);
            s = jetzt.jetzt();
        });
    });
    return s;
}

} // namespace

bool SprecherSchirm::markiere(int y, bool startliste) {
    const int wk = opt_.PresseVonWkNr;
    int zeile = 0, lauf = 0;
    bool markiert = false;
    int farbe = 0;
    // The heats of the start list are counted before the mark steps on: a damaged heat
    // file ends the click with its error and leaves the mark as it was.
    int laeufe = 0;
    bool buchstaben = false;
    if (startliste) {
        const WkTitelSatz w = meet_.wkTitelDatei().read(wk);
        const auto erg = meet_.eventFile<IndexSatz>(wkdateien::Meldeerg, wk);
        const std::vector<IndexSatz> index = erg.exists() ? erg.readAll() : std::vector<IndexSatz>();
        const int bahnen = int(w.Bahnen) * (w.Doppelbelegung ? 2 : 1);
        laeufe = bahnen > 0 ? ganzeLaeufe(index, bahnen, erg.path()) : 0;
        buchstaben = !index.empty() && int(index[0]) == 1;
    }
    if (startliste) {
        const auto s = schalteMarke<MEPixelSatz>(meet_.mePixelDatei(), wk, seite_, y);
        if (!s) return false;
        markiert = s->Markiert;
        farbe = s->Farbe;
        zeile = s->ZeilenPos;
        lauf = s->LaufNr;
    } else {
        const auto s = schalteMarke<PRPixelSatz>(meet_.prPixelDatei(), wk, seite_, y);
        if (!s) return false;
        markiert = s->Markiert;
        farbe = s->Farbe;
        zeile = s->ZeilenPos;
    }

    QString label;
    if (startliste) {
        // The heat label as the start list draws it.
        QString nr = QString::number(lauf);
        if (buchstaben && laeufe - lauf < 26 && laeufe - lauf >= 0) nr = QChar(char16_t(u'A' + laeufe - lauf));
        label = kit_.term(QStringLiteral("Lauf")) + QLatin1Char(' ') + nr;
        if (!(opt_.LaufAnzahl && !buchstaben)) label += QLatin1Char(':');
    }

    // The box and the label drawn again on the shown page, which is saved over its
    // file so that the mark stays when paging.
    const double sx = kit_.PrintScaleX, sy = kit_.PrintScaleY;
    {
        BildFlaeche flaeche(bild_);
        flaeche.beginneDokument(QStringLiteral("Sprecher"));
        kit_.setzeFlaeche(&flaeche);
        kit_.AnnouncerPageMode = true;
        kit_.PrintScaleX = seiten_.skalaX();
        kit_.PrintScaleY = seiten_.skalaY();
        kit_.SetPrintColor(QStringLiteral("schwarz"));
        kit_.ResetPrintFont();
        const QColor c = markenFarbe(markiert, farbe);
        const int breite = flaeche.textBreite(QString(startliste ? 14 : 9, QLatin1Char(' ')));
        const int links = kit_.PageToDeviceX(90);
        const int oben = kit_.PageToDeviceY(zeile);
        flaeche.setzeStift(c, 0);
        flaeche.setzeFuellung(c);
        flaeche.rechteck(QRect(QPoint(links, oben), QPoint(links + breite, oben + kit_.PrintFont().hoehe - 1)));
        flaeche.setzeFuellung(std::nullopt);
        flaeche.setzeStift(Qt::black, 0);
        if (startliste) {
            kit_.SetTextAlign(Textausrichtung::Links);
            kit_.PrintText(100, zeile, label);
        } else {
            kit_.SetTextAlign(Textausrichtung::Rechts);
            kit_.PrintText(170, zeile, QStringLiteral("1."));
            kit_.SetTextAlign(Textausrichtung::Links);
        }
        flaeche.beendeDokument();
        kit_.AnnouncerPageMode = false;
        kit_.loeseFlaeche();
        kit_.PrintScaleX = sx;
        kit_.PrintScaleY = sy;
    }
    const QString datei = seiten_.dateien().at(seite_);
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly)) throw MeetIoError(datei, ziel.errorString());
    QImageWriter schreiber(&ziel, "BMP");
    if (!schreiber.write(bild_)) {
        ziel.cancelWriting();
        throw MeetIoError(datei, schreiber.errorString());
    }
    if (!ziel.commit()) throw MeetIoError(datei, ziel.errorString());
    return true;
}

// ---------------------------------------------------------------- press printout

bool SprecherSchirm::SchalterAusdruckClick() {
    if (!druck) return false;
    Arbeit arbeit(*this);
    if (!arbeit.aktiv()) return false;
    druck->Jobtitel = QStringLiteral("Presse-Bildschirm");
    if (!druck->BeginPrintJob(false)) {
        ZeigeMeldung(Druckauftraege::kAbgebrochen, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
        return false;
    }
    Druckkit& k = druck->kit();
    k.AnnouncerPageMode = false;
    k.ResetPrintFont();
    // The page stretched over the paper's frame, in paper units.
    const QRect ziel(k.PageToDeviceX(80), k.PageToDeviceY(10), k.PageToDeviceX(2280), k.PageToDeviceY(3180));
    if (Druckflaeche* f = k.PrintHandle()) f->bild(bild_, ziel);
    if (!druck->EndPrintJob()) return false;
    const QString drucker = druckerInstalliert() ? aktuellerDrucker().printerName() : QStringLiteral("PDF-Datei");
    ZeigeMeldung(QStringLiteral("Der aktuell angezeigte Bildschirminhalt\nwird auf\n\n") + drucker + QStringLiteral("\n") +
                     QStringLiteral("\n") + QStringLiteral("ausgedruckt."),
                 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
    return true;
}

// ---------------------------------------------------------------- remote control

bool SprecherSchirm::TimerFernsteuerungTimer() {
    // Not while this station builds for another reason.
    if (arbeitet_ || !meet_.isOpen()) return false;
    Steuerwerte neu;
    if (fernsteuerung().frageAb(steuerwerte(), anzahlWk, neu) != PunktestandFernsteuerung::Abfrage::Neu) return false;
    Arbeit arbeit(*this);
    if (!arbeit.aktiv()) return false;
    const AnnouncerOptions vorher = opt_;
    opt_.PresseBisWkNr = neu.BisWkNr;
    opt_.SGSchluessel = neu.SGSchluessel;
    opt_.PresseSummenSex = neu.SummenSex;
    opt_.PresseAlsPunkte = neu.AlsPunkte;
    opt_.CheckGruppen = neu.Gruppen;
    opt_.CheckPktDifferenz = neu.PktDifferenz;
    opt_.Pkt_1_bis_WK = neu.BisWkNr;
    opt_.neueWkNr = neu.BisWkNr;
    seiten_.LoescheAlteSeiten();
    seite_ = 0;
    // Not built: the old values stay, so the next poll tries again.
    if (!baue(true)) {
        opt_ = vorher;
        return false;
    }
    return true;
}

void SprecherSchirm::veroeffentlicheAusstehend(bool sofort) {
    if (!fernsteuerung_ || !fernsteuerung_->ausstehend()) return;
    const int warten = fernsteuerung_->wartezeitMs;
    if (sofort) fernsteuerung_->wartezeitMs = 0;
    try {
        fernsteuerung_->veroeffentlicheAusstehend();
        fernsteuerung_->wartezeitMs = warten;
    } catch (...) {
        fernsteuerung_->wartezeitMs = warten;
        meldeFehler(std::current_exception(), false);
    }
}

bool SprecherSchirm::veroeffentlichungAusstehend() const { return fernsteuerung_ && fernsteuerung_->ausstehend(); }

} // namespace wellar
