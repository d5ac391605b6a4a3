// Opening the certificate and medal printing dialogs for a data file just written
// or chosen: the file is read first, so an empty file is refused before any dialog.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace wellar {

class Druckauftraege;
class Meet;

void oeffneUrkundendruck(Meet& meet, Druckauftraege& auftraege, const QString& datei, bool medaillen, QWidget* parent,
                         const std::function<bool(QWidget*)>& druckerAuswahl = {});

} // namespace wellar
