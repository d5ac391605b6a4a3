// Commands whose function cannot be built on Linux, each with its reason. Such a
// command stays in its menu and says why it does nothing here. The list is empty
// while every command has its function.
#pragma once

#include <QList>
#include <QString>

namespace wellar {

class TForm1;

inline const QString kUnterLinuxNichtVerfuegbar = QStringLiteral("Diese Funktion steht unter Linux nicht zur Verfügung.");

struct NichtBaubarerBefehl {
    QString handler;  // "Meldungen1Click"
    QString grund;    // shown below the message
};

const QList<NichtBaubarerBefehl>& nichtBaubareBefehle();

// The reason for a handler on the list; empty when it is not on it.
QString nichtBaubarGrund(const QString& handler);

// The message of a command on the list: the common text and its reason.
void zeigeNichtBaubar(const QString& grund);

// Registers every command of the list with its message.
void registriereNichtBaubareBefehle(TForm1& f);

} // namespace wellar
