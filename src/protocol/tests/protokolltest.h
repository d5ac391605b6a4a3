// A small meet, the print job frame on a recording surface and scripted answers
// for the protocol tests.
#pragma once

#include "protokolljob.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <memory>

namespace wellar::test {

// A surface that the print job frame may own and destroy, drawing onto a recording
// that the test keeps.
class Umleitung : public Druckflaeche {
public:
    explicit Umleitung(Aufzeichnungsflaeche& ziel) : z_(ziel) {}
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

struct Testfragen : ProtokollFragen {
    bool startzeitOk = true;
    QString startzeitText = QStringLiteral("0930");
    int startzeitFragen = 0;
    int abschnittsenden = 0;
    std::function<void(AbschnittEndeSatz&, int, bool)> abschnitt;
    bool unterdruecken = false;
    std::vector<int> nachschwimmer;
    bool nachschwimmerOk = true;
    int nachschwimmerFragen = 0;

    bool startzeit(int, QString& hhmm) override {
        ++startzeitFragen;
        hhmm = startzeitText;
        return startzeitOk;
    }
    bool abschnittsende(AbschnittEndeSatz& satz, int s, bool ende) override {
        ++abschnittsenden;
        if (abschnitt) abschnitt(satz, s, ende);
        return unterdruecken;
    }
    bool nachschwimmerBereich(int, std::vector<int>& wks) override {
        ++nachschwimmerFragen;
        wks = nachschwimmer;
        return nachschwimmerOk;
    }
};

struct Fortschrittsattrappe : Druckfortschritt {
    QStringList kopien;
    std::function<void()> abbrechen;
    void zeige(const std::function<void()>& a) override { abbrechen = a; }
    void setzeBereich(int, int) override {}
    void setzePosition(int) override {}
    void setzeKopien(const QString& t) override { kopien << t; }
    void schliesse() override {}
};

struct Protokollumgebung {
    MeetBuilder b;
    ScriptedMessages meldungen;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege{b.meet()};
    Fortschrittsattrappe fortschritt;
    ProtokollOptionen opt;
    Testfragen fragen;
    std::function<void()> beiNachricht;
    int nord = 0, sued = 0;

    Protokollumgebung() {
        auftraege.kit().nachrichten = [this] {
            if (beiNachricht) beiNachricht();
        };
        auftraege.fortschritt = [this]() -> Druckfortschritt* { return &fortschritt; };
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Umleitung>(flaeche); };
        nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        sued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
        b.setClubDetails(nord, QStringLiteral("DSV - Bayern [02]"), QStringLiteral("Schwimmverein Nord 1920 e.V."));
        b.setClubDetails(sued, QStringLiteral("DSV - Baden [01]"), QStringLiteral("Schwimmclub Süd"));
        protokollWerteZuruecksetzen();
    }
    Meet& meet() { return b.meet(); }

    // An entry of a new swimmer with result, place and points in rating 1.
    int eintrag(int wk, const QString& name, const QString& jahr, char status, const QString& zeit, int platz,
                double punkte = 0, int club = -1) {
        const int person = b.addSwimmer(club < 0 ? nord : club, name, QStringLiteral("Eva"), jahr, 'W');
        const int e = b.addEntry(wk, person);
        b.setResult(wk, e, status, zeit);
        setzePlatz(wk, e, platz, punkte);
        return e;
    }
    void setzePlatz(int wk, int e, int platz, double punkte = 0) {
        const auto f = meet().eventFile<Meldesatz>(wkdateien::Meldung, wk);
        Meldesatz m = f.read(e);
        m.Wertung[0].Platz = uint16_t(platz);
        m.Wertung[0].Punkte = punkte;
        f.write(e, m);
    }
    void aendere(int wk, int e, const std::function<void(Meldesatz&)>& f) {
        const auto d = meet().eventFile<Meldesatz>(wkdateien::Meldung, wk);
        Meldesatz m = d.read(e);
        f(m);
        d.write(e, m);
    }
    void protokoll(int wk, const std::vector<int>& eintraege) {
        std::vector<IndexSatz> s(1);
        for (int e : eintraege) s.push_back(IndexSatz(uint16_t(e)));
        meet().eventFile<IndexSatz>(wkdateien::Protokol, wk).replaceAll(s);
        setzeProtokollSperre(wk, 0);
    }
    void setzeProtokollSperre(int wk, uint8_t v) {
        const auto f = meet().prSperreDatei();
        f.write(wk, U8(v));
    }
    bool drucke(int F, int L) {
        ProtokollAuftrag a;
        a.F = F;
        a.L = L;
        return druckeProtokoll(auftraege, opt, fragen, a, opt.CheckNachschwimmer);
    }
    // The visible texts at (x, y) of a page with their alignment.
    const Aufzeichnungselement* text(int seite, const QString& t) const {
        for (const auto& e : flaeche.elemente())
            if (e.seite == seite && e.art == Aufzeichnungselement::Art::Text && e.text == t && !e.uebermalt) return &e;
        return nullptr;
    }
    std::vector<Aufzeichnungselement> alle(const QString& t) const {
        std::vector<Aufzeichnungselement> out;
        for (const auto& e : flaeche.elemente())
            if (e.art == Aufzeichnungselement::Art::Text && e.text == t && !e.uebermalt) out.push_back(e);
        return out;
    }
};

} // namespace wellar::test
