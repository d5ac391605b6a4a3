#include "titelseiten.h"

#include "print/druckauftrag.h"
#include "print/druckflaeche.h"
#include "print/druckkit.h"

#include "begriffe.h"
#include "standard.h"

#include <QPainter>
#include <QPainterPath>

namespace wellar {

namespace {

struct Datum {
    QString tag, monat, jahr;
};
Datum zerlege(const QString& d) { return {d.mid(0, 2), d.mid(3, 2), d.mid(6, 4)}; }

QString iso(const QString& d) {
    const Datum t = zerlege(d);
    return t.jahr + QLatin1Char('-') + t.monat + QLatin1Char('-') + t.tag;
}

// Restores the shared event buffer's date that the page frame prints.
struct RahmenDatum {
    Meet& meet;
    QString alt;
    RahmenDatum(Meet& m, const QString& datum) : meet(m), alt(m.puffer().wk.Datum.text()) {
        m.puffer().wk.Datum.set(datum);
    }
    ~RahmenDatum() { meet.puffer().wk.Datum.set(alt); }
};

void kopienzeile(Druckauftraege& a, int kopie, int kopien) {
    if (Druckfortschritt* f = a.aktuellerFortschritt())
        f->setzeKopie(kopie, kopien);
}

QString wkDatum(const Meet& meet, bool letztes) {
    const auto f = meet.wkTitelDatei();
    const qint64 n = f.exists() ? f.count() : 0;
    if (n < 2) return QString();
    return f.read(letztes ? n - 1 : 1).Datum.text();
}

} // namespace

QString titelDatumszeile(const QString& erstes, const QString& letztes, bool isoModus) {
    if (isoModus) return erstes == letztes ? iso(erstes) : iso(erstes) + QStringLiteral(" - ") + iso(letztes);
    if (erstes == letztes) return erstes;
    const Datum a = zerlege(erstes), b = zerlege(letztes);
    QString vorn = erstes;
    if (a.jahr == b.jahr) {
        vorn = a.tag + QLatin1Char('.') + a.monat + QLatin1Char('.');
        if (a.monat == b.monat) vorn = a.tag + QLatin1Char('.');
    }
    return vorn + QStringLiteral(" - ") + letztes;
}

QString aufbewahrungsfrist(const QString& letztesDatum, bool isoModus) {
    const Datum d = zerlege(letztesDatum);
    int monat = d.monat.toInt() + 7;
    int jahr = d.jahr.toInt();
    if (monat > 12) {
        monat -= 12;
        ++jahr;
    }
    const QString mm = QStringLiteral("%1").arg(monat, 2, 10, QLatin1Char('0'));
    if (isoModus) return QString::number(jahr) + QLatin1Char('-') + mm + QStringLiteral("-01");
    return QStringLiteral("01.") + mm + QLatin1Char('.') + QString::number(jahr);
}

QString erstesWkDatum(const Meet& meet) {
    const QString d = wkDatum(meet, false);
    return d.isEmpty() ? QStringLiteral("01.01.2023") : d;
}

QImage titelLogo() {
    // Our own mark: three waves in a rounded frame, 300 x 120 units.
    QImage bild(300, 120, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 191), 6));
    p.drawRoundedRect(QRectF(4, 4, 292, 112), 24, 24);
    for (int i = 0; i < 3; ++i) {
        QPainterPath welle;
        const double y = 40 + 20 * i;
        welle.moveTo(30, y);
        for (int k = 0; k < 4; ++k) welle.cubicTo(30 + 60 * k + 20, y - 14, 30 + 60 * k + 40, y + 14, 30 + 60 * (k + 1), y);
        p.drawPath(welle);
    }
    return bild;
}

void druckeTitelTexte(Druckkit& kit, const Meet& meet, const Titelseite& t) {
    const bool isoModus = meet.ctx().standard.StdDatumEuropa;
    auto zeile = [&kit](int y, const QString& text, const char* farbe, bool fett, int hoehe) {
        // The colour first: choosing it resets the font.
        kit.SetPrintColor(QString::fromLatin1(farbe));
        kit.SetFontHeight(hoehe);
        if (fett)
            kit.SetFontBoldOn();
        else
            kit.SetFontBoldOff();
        kit.SetTextAlign(Textausrichtung::Mitte);
        kit.PrintText(1200, y, text);
    };
    int dy = 0;
    zeile(700, t.titel1, "blau", true, 120);
    if (!t.titel2.trimmed().isEmpty()) {
        zeile(810, t.titel2, "blau", true, 120);
        dy = 110;
    }
    const VeranstaltungTitSatz titel = meet.titelSatz();
    zeile(850 + dy, titel.Ort.trimmed(), "schwarz", true, 90);
    const QString erstes = wkDatum(meet, false), letztes = wkDatum(meet, true);
    if (!erstes.isEmpty()) zeile(950 + dy, titelDatumszeile(erstes, letztes, isoModus), "schwarz", true, 90);
    const bool deckblatt = t.version == 'D';
    const char* farbe = deckblatt ? "rot" : "blau";
    if (deckblatt)
        zeile(1900, QStringLiteral("Wettkampf-Unterlagen"), farbe, true, 180);
    else
        zeile(1900, kit.term(t.titelVersion == 1 ? QStringLiteral("Protokoll") : QStringLiteral("Meldeergebnis")), farbe,
              true, 240);
    if (t.abschnitt > 0)
        zeile(2150, QString::number(t.abschnitt) + QStringLiteral(". ") + kit.term(QStringLiteral("Veranstaltungs-Abschnitt")),
              farbe, true, 120);
    if (!t.zusatz1.trimmed().isEmpty()) zeile(2290, t.zusatz1, "schwarz", false, 90);
    if (!t.zusatz2.trimmed().isEmpty()) zeile(2380, t.zusatz2, "schwarz", false, 90);
    if (deckblatt && !letztes.isEmpty())
        zeile(2550, QStringLiteral("Aufbewahrungsfrist:   ") + aufbewahrungsfrist(letztes, isoModus), "rot", true, 120);
    kit.SetPrintColor(QStringLiteral("schwarz"));
    kit.SetFontBoldOff();
    kit.SetTextAlign(Textausrichtung::Links);
    kit.ResetPrintFont();

    if (Druckflaeche* f = kit.PrintHandle()) {
        const QImage logo = titelLogo();
        const int unten = kit.AdjustBottomY(3050);
        const int links = 2320 - logo.width();
        const int oben = unten - logo.height();
        f->bild(logo, QRect(QPoint(kit.PageToDeviceX(links), kit.PageToDeviceY(oben)),
                            QPoint(kit.PageToDeviceX(2320), kit.PageToDeviceY(unten))));
    }
}

bool druckeTitelseite(Druckauftraege& a, Meet& meet, const Titelseite& t, int kopie, int kopien) {
    const QString titel = t.version == 'T'   ? QStringLiteral("Titelblatt")
                          : t.version == 'D' ? QStringLiteral("Deckblatt WK-Unterlagen")
                                             : QStringLiteral("Grafikseiten");
    RahmenDatum datum(meet, t.datum);
    a.kit().ladeVeranstaltung();
    if (!a.beginneAusdruck(titel, t.seite, false)) return false;
    kopienzeile(a, kopie, kopien);
    Druckkit& kit = a.kit();
    if (Druckflaeche* f = kit.PrintHandle(); f && !t.bild.isEmpty()) {
        const QImage bild(t.bild);
        if (!bild.isNull())
            f->bild(bild, QRect(0, 0, qRound(f->dpiX() * 200 / 25.4), qRound(f->dpiY() * 287 / 25.4)));
    }
    if (t.kopfFuss) kit.PrintPageHeader();
    if (t.version == 'T' || t.version == 'D') druckeTitelTexte(kit, meet, t);
    if (a.abgebrochen()) return false;
    return a.beendeAusdruck();
}

bool druckeLeerseiten(Druckauftraege& a, Meet& meet, int von, int bis, const QString& datum, int kopie, int kopien) {
    RahmenDatum rahmen(meet, datum);
    a.kit().ladeVeranstaltung();
    if (!a.beginneAusdruck(QStringLiteral("Leerseiten"), von, true)) return false;
    kopienzeile(a, kopie, kopien);
    Druckfortschritt* f = a.aktuellerFortschritt();
    if (f) f->setzeBereich(von, std::max(von, bis));
    for (int seite = von + 1; seite <= bis; ++seite) {
        if (a.abgebrochen()) return false;
        if (f) f->setzePosition(seite);
        a.kit().StartNewPage();
    }
    if (f) f->setzePosition(bis);
    if (a.abgebrochen()) return false;
    return a.beendeAusdruck();
}

} // namespace wellar
