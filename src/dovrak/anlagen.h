// The timing systems Dovrak can talk to: index (key Anlage of the settings), menu
// caption, serial settings and what the window shows for them.
#pragma once

#include <QSerialPort>
#include <QString>

namespace wellar::dovrak {

enum Anlage : int {
    kColoradoSystem5 = 0,
    kDaktronics = 1,
    kColorado4000a = 2,
    kColoradoSystem6 = 3,
    kDigi = 4,
    kOmegaOsm6 = 5,
    kOmegaAres21 = 6,
    kAnzeigemodus = 7,
    kTimy2 = 8,
    kTimy3 = 9,
    kOmegaQuantum = 10,
};
constexpr int kAnlagenAnzahl = 11;

struct AnlagenEintrag {
    const char* objektName;   // menu item
    QString titel;            // menu caption
    bool menuSichtbar;        // 4 and 7 are reached through the settings only
    QSerialPort::BaudRate baud;
    QSerialPort::DataBits datenBits;
    QSerialPort::Parity paritaet;
    bool dtrRtsAn;
    qint64 eingabePuffer;
    QString verbundenText;    // label of status 2; empty: the protocol sets it
};

// Index 0..10; an index outside gives the entry of 6.
const AnlagenEintrag& anlagenEintrag(int anlage);
bool istColorado(int anlage);
bool istTimy(int anlage);
// The "Abfrage" box (race query) is offered for these devices.
bool hatAbfrage(int anlage);
// Menu "&Senden" for Colorado and Daktronics.
bool hatSendenMenu(int anlage);

} // namespace wellar::dovrak
