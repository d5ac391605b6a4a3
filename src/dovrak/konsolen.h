// The console protocols: one class per timing system, fed with the bytes the
// serial port delivers, building the heat record for StoreHeat.
//
// Every protocol takes each complete frame of a read in order (two frames in one
// read, a frame split over reads), drops bytes before a frame's start byte, and
// refuses a race it cannot store whole (a lane outside 1 to 10, more than 60 laps,
// event or heat above 255, other characters where digits belong, seconds of 60 and
// above behind minutes) with a log line. Omega Ares/Quantum pass over a single
// message whose lane or length the record cannot hold and store the rest.
#pragma once

#include "steuerung.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <vector>

namespace wellar::dovrak {

// Installs the factory that gives each device its protocol.
void installiereKonsolenProtokolle();

// Digits only (at least one); else -1.
int zifferWert(const QByteArray& text);
// "1:05.23", "28.41" (blanks around allowed) in milliseconds: blanks stripped,
// '0' in front up to 8 characters, '0' appended; -1 when the digits are not digits
// or seconds behind minutes reach 60.
int anzeigeZeitMs(const QByteArray& text);

// ALGE Timy Track Timer 2 and 3: one line per impulse.
class TimyProtokoll : public Anlagenprotokoll {
public:
    TimyProtokoll(DovrakSteuerung& s, bool generation3) : Anlagenprotokoll(s), drei_(generation3) {}
    void empfange(const QByteArray& bytes) override;
    void pufferLeeren() override { puffer_.clear(); }

private:
    void zeile(const QByteArray& z);
    bool drei_;
    QByteArray puffer_;
};

// Digi Sport-Event-Timer: 9-byte records, head, impulses, end.
class DigiProtokoll : public Anlagenprotokoll {
public:
    using Anlagenprotokoll::Anlagenprotokoll;
    void empfange(const QByteArray& bytes) override;
    void pufferLeeren() override { ziffern_.clear(); }
    // Each byte as two hexadecimal digits, low half first: 12 34 -> "2143".
    static QByteArray alsZiffern(const QByteArray& bytes);
    // The race of a complete message; false (with the reason) when it cannot be stored.
    static bool baueLauf(const QByteArray& ziffern, LaufzeitenSatz& satz, QString* fehler);

private:
    QByteArray ziffern_;
};

// Omega OSM 6 in UNT4 form: 23-byte frames after the line feeds are removed.
class Osm6Protokoll : public Anlagenprotokoll {
public:
    using Anlagenprotokoll::Anlagenprotokoll;
    void empfange(const QByteArray& bytes) override;
    void pufferLeeren() override {
        puffer_.clear();
        zeilen_.clear();
    }
    // The heat after the last stored one; events without heats are skipped.
    void naechsterLauf(int& wettkampf, int& lauf) const;

private:
    void ParseOsm6Results();
    QByteArray puffer_;
    std::vector<QByteArray> zeilen_;
};

// Omega Ares 21 and Quantum: 41-byte scoreboard messages.
class OmegaProtokoll : public Anlagenprotokoll {
public:
    using Anlagenprotokoll::Anlagenprotokoll;
    void empfange(const QByteArray& bytes) override;
    void pufferLeeren() override {
        puffer_.clear();
        ergebnisZeilen_.clear();
        zusatzZeilen_.clear();
    }
    void ParseOmegaResults(const std::vector<QByteArray>& zeilen);

private:
    void behandle(const QByteArray& m);
    void laufzeit(const QByteArray& m);
    QByteArray puffer_;
    std::vector<QByteArray> ergebnisZeilen_, zusatzZeilen_;
};

// Colorado System 5, 4000a and 6: length-framed requests and answers.
class ColoradoProtokoll : public Anlagenprotokoll {
public:
    using Anlagenprotokoll::Anlagenprotokoll;
    void verbinde() override;
    void empfange(const QByteArray& bytes) override;
    void abfragen() override;
    bool rennenAnfordern(int rennen) override;
    void wettkampffolgeSenden() override;
    void pufferLeeren() override { puffer_.clear(); }

    static QByteArray BuildColoradoFrame(const QByteArray& nutzdaten);
    static bool ColoradoChecksumOk(const QByteArray& frame);
    static bool ColoradoErrorReply(const QByteArray& frame, QString& text);
    static QString ReplaceLowerUmlauts(const QString& text);
    // The race of an answer's payload; false (with the reason) when it cannot be stored.
    bool baueRennen(const QByteArray& nutzdaten, LaufzeitenSatz& satz, QString* fehler) const;
    // The messages of the event order upload after "Is" (stroke and age texts, events, end).
    std::vector<QByteArray> wettkampffolgeNachrichten(int speicher, bool wettkampfnummer) const;

    bool IsActualMeetcol();
    bool ReadStorageNames();
    std::array<QString, 8> speicherNamen;
    QString version;

private:
    // Sets the answer state, sends and waits; false on a time-out (then logged and reset).
    bool anfrage(const QByteArray& nutzdaten, int zustand, bool portLeeren = true);
    void rahmen(const QByteArray& frame);
    QString name() const;
    QByteArray puffer_;
    bool meetAktiv_ = false;
    bool fehler_ = false;
};

// Daktronics Omnisport 2000: SYN ... ETB frames with a type.
class DaktronicsProtokoll : public Anlagenprotokoll {
public:
    using Anlagenprotokoll::Anlagenprotokoll;
    void verbinde() override;
    void empfange(const QByteArray& bytes) override;
    bool rennenAnfordern(int rennen) override;
    void wettkampffolgeSenden() override;
    void pufferLeeren() override {
        puffer_.clear();
        pakete_.clear();
    }

    static QByteArray rahmen(const QByteArray& typ, const QByteArray& daten);
    // The race of a result file's packets; false (with the reason) when it cannot be stored.
    bool baueRennen(const std::vector<QByteArray>& pakete, LaufzeitenSatz& satz, QString* fehler) const;
    // The list text of "004" for a request (false: no lanes in the meet files).
    bool listenText(bool startliste, const QByteArray& anfrage, QByteArray& text) const;
    // The "206" blocks of the event order.
    std::vector<QByteArray> wettkampffolgeBloecke() const;
    static QByteArray StrokeCode(const QString& titel);
    static QByteArray GenderCode(char geschlecht);
    bool StepBackOneHeat(int& wettkampf, int& lauf) const;

private:
    void ParseDaktronicsFrame(const QByteArray& f);
    void sende(const QByteArray& typ, const QByteArray& daten);
    QByteArray puffer_;
    std::vector<QByteArray> pakete_;
};

} // namespace wellar::dovrak
