// A small meet, the print job frame on a recording surface and scripted answers
// for the protocol tests.
#pragma once

#include "protokolljob.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <memory>

namespace wellar::test {

struct Testfragen : ProtokollFragen {
    bool startzeitOk = true;
    QString startzeitText = QStringLiteral("0930");
    int startzeitFragen = 0;
    std::function<void()> waehrendStartzeit; // another station while the question is open
    int abschnittsenden = 0;
    std::function<void(AbschnittEndeSatz&, int, bool)> abschnitt;
    bool unterdruecken = false;
    std::vector<int> nachschwimmer;
    bool nachschwimmerOk = true;
    int nachschwimmerFragen = 0;

    bool startzeit(int, QString& hhmm) override {
        ++startzeitFragen;
        if (waehrendStartzeit) waehrendStartzeit();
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
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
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
