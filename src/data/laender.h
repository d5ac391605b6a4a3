// The countries of the venue, contact and club association lists, with their
// international dialling codes.
#pragma once

#include <QString>
#include <QStringList>

namespace wellar {

// The 50 countries of the venue and contact lists; entry 8 is Germany.
const QStringList& laenderListe();
inline constexpr int kLandDeutschland = 8;
// Index of a stored country in the list; Germany when it is not found.
int landIndex(const QString& land);
// International dialling code of a list entry ("+49" for "Deutschland   ( GER )").
QString landesVorwahl(const QString& landEintrag);

} // namespace wellar
