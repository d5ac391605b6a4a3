#include "anlagen.h"

#include <array>

namespace wellar::dovrak {

namespace {

using P = QSerialPort;

const std::array<AnlagenEintrag, kAnlagenAnzahl>& tabelle() {
    static const std::array<AnlagenEintrag, kAnlagenAnzahl> t{{
        {"ColoradoSystem51", QStringLiteral("Colorado System &5"), true, P::Baud9600, P::Data8, P::OddParity, false, 1024, {}},
        {"DaktronicsOmnisport20001", QStringLiteral("&Daktronics Omnisport 2000"), true, P::Baud9600, P::Data8, P::OddParity, false, 1024, {}},
        {"ColoradoSystem4000a1", QStringLiteral("Colorado System &4000a"), true, P::Baud9600, P::Data8, P::OddParity, false, 1024, {}},
        {"ColoradoSystem61", QStringLiteral("Colorado System &6"), true, P::Baud9600, P::Data8, P::OddParity, false, 1024, {}},
        {"DigiSportEventTimer1", QStringLiteral("D&igi Sport-Event-Timer"), false, P::Baud4800, P::Data8, P::NoParity, true, 16384,
         QStringLiteral("Verbunden mit: Digi Sport-Event-Timer")},
        {"OmegaOSM61", QStringLiteral("Omega &OSM 6 (UNT4)"), true, P::Baud9600, P::Data7, P::EvenParity, false, 1024,
         QStringLiteral("Verbunden mit: Omega OSM 6")},
        {"OmegaAres211", QStringLiteral("Omega &Ares 21"), true, P::Baud9600, P::Data7, P::EvenParity, false, 1024,
         QStringLiteral("Verbunden mit: Omega Ares 21")},
        {"KeineAnlageAnzeigemodus1", QStringLiteral("Offline (Di&splaymodus)"), false, P::Baud9600, P::Data8, P::OddParity, false, 1024, {}},
        {"TimyTrackTimer1", QStringLiteral("Timy Track Timer2"), true, P::Baud9600, P::Data8, P::NoParity, false, 1024,
         QStringLiteral("Verbunden mit: Timy Track Timer2")},
        {"TimyTrackTimer3", QStringLiteral("Timy Track Timer3"), true, P::Baud9600, P::Data8, P::NoParity, false, 1024,
         QStringLiteral("Verbunden mit: Timy Track Timer3")},
        {"OmegaQuantum", QStringLiteral("Omega &Quantum"), true, P::Baud9600, P::Data8, P::NoParity, false, 1024,
         QStringLiteral("Verbunden mit: Omega Quantum")},
    }};
    return t;
}

} // namespace

const AnlagenEintrag& anlagenEintrag(int anlage) {
    if (anlage < 0 || anlage >= kAnlagenAnzahl) anlage = kOmegaAres21;
    return tabelle()[size_t(anlage)];
}

bool istColorado(int anlage) { return anlage == kColoradoSystem5 || anlage == kColorado4000a || anlage == kColoradoSystem6; }
bool istTimy(int anlage) { return anlage == kTimy2 || anlage == kTimy3; }
bool hatAbfrage(int anlage) { return (anlage >= 0 && anlage <= 3) || istTimy(anlage); }
bool hatSendenMenu(int anlage) { return anlage >= 0 && anlage <= 3; }

} // namespace wellar::dovrak
