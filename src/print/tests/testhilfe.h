// A small meet, a print kit and a recording surface for the print tests.
#pragma once

#include "druckkit.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <memory>

namespace wellar::test {

// Colour printing on or off in the meet title record.
inline void setzeFarbdruck(Meet& meet, bool an) {
    VeranstaltungTitSatz t = meet.titelDatei().read(0);
    t.Farbdrucker = an;
    meet.titelDatei().write(0, t);
}

inline void setzeEnglisch(Meet& meet, bool an) {
    VeranstaltungTitSatz t = meet.titelDatei().read(0);
    t.AusdruckInEnglisch = an;
    meet.titelDatei().write(0, t);
}

struct KitUmgebung {
    MeetBuilder builder;
    Aufzeichnungsflaeche flaeche;
    Druckkit kit;

    explicit KitUmgebung(int dpi = 300) : flaeche(dpi), kit(builder.meet()) {
        kit.nachrichten = [] {};
        flaeche.beginneDokument(QStringLiteral("Test"));
        kit.setzeFlaeche(&flaeche);
    }
    Meet& meet() { return builder.meet(); }
};

// A surface that the print job frame may own and destroy, drawing onto a recording
// that the test keeps.
class Weiterleitung : public Druckflaeche {
public:
    explicit Weiterleitung(Aufzeichnungsflaeche& ziel) : z_(ziel) {}
    double dpiX() const override { return z_.dpiX(); }
    double dpiY() const override { return z_.dpiY(); }
    bool beginneDokument(const QString& titel) override { seite_ = 1; return z_.beginneDokument(titel); }
    void neueSeite() override { ++seite_; z_.neueSeite(); }
    bool beendeDokument() override { return z_.beendeDokument(); }
    void verwerfeDokument() override { z_.verwerfeDokument(); }
    bool dokumentOffen() const override { return z_.dokumentOffen(); }
    int textBreite(const QString& t) override { sync(); return z_.textBreite(t); }
    int durchschnittsBreite() override { sync(); return z_.durchschnittsBreite(); }
    void text(int x, int y, const QString& t, Textausrichtung a, const std::optional<QRect>& clip) override {
        sync();
        z_.text(x, y, t, a, clip);
    }
    void linie(int x1, int y1, int x2, int y2) override { sync(); z_.linie(x1, y1, x2, y2); }
    void rechteck(const QRect& r) override { sync(); z_.rechteck(r); }
    void rundRechteck(const QRect& r, int ew, int eh) override { sync(); z_.rundRechteck(r, ew, eh); }
    void bild(const QImage& b, const QRect& r) override { sync(); z_.bild(b, r); }

private:
    void sync() {
        z_.setzeSchrift(schrift_);
        z_.setzeTextfarbe(textfarbe_);
        z_.setzeStift(stiftfarbe_, stiftbreite_);
        z_.setzeFuellung(fuellung_);
    }
    Aufzeichnungsflaeche& z_;
};

} // namespace wellar::test
