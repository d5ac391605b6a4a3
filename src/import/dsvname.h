// The name field of a person in a DSV file: "Familienname, Vorname", with an
// addition to the name either in front ("Z#F, V") or, as our own writer puts it,
// behind the comma ("F, Z#V").
#pragma once

#include <QString>

namespace wellar {

struct DsvName {
    QString familienname;  // at most 25 characters, forbidden characters gone
    QString vorname;       // at most 25 characters, forbidden characters gone
    QString zusatz;        // at most 10 characters
};

// Without a comma the whole field is the first name.
DsvName zerlegeDsvName(const QString& feld);

} // namespace wellar
