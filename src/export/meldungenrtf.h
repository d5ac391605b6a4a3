// The RTF documents that go with a club's entries: the entry form (one page) and
// the entry list (one document per page).
#pragma once

#include "meldedatei.h"
#include "meet.h"

#include <QByteArray>
#include <QList>

#include <vector>

namespace wellar {

// Text for an RTF document: '\', '{' and '}' escaped, characters above 127 as
// \'hh (Windows-1252) or \uN? when the code page lacks them.
QString RTFText(const QString& text);

// "dd.mm.yyyy  -  dd.mm.yyyy" over the dates of all events ("31.12.3000  -  01.01.1800"
// without events).
QString Meldezeitraum(const std::vector<WkTitelSatz>& wks);

// Amount right-aligned in ten characters with two decimals and a point ("     12.50").
QString Betragstext(double betrag);

// The club part of the file names inside the entries ZIP: '/' and the characters
// Windows refuses in file names (\ : * ? " < > |) become '-'.
QString VereinDateiname(const QString& club);

// Name of the ZIP that holds an export file: its extension replaced by `endung`
// ("DSV6"/"DSV7" count as four characters, others as three).
QString ZipNameVon(const QString& exportdatei, const QString& endung);

// The entry form. `exportdatei` is the final name of the entries file (without folder).
QByteArray SchreibeMeldebogenRTF(const Meet& meet, const Meldedateidaten& d, const QString& exportdatei);

// An official of the club as the officials choice lists it.
struct KampfrichterWahl {
    int satz = 0;            // record in Kari.dat
    bool gewaehlt = false;
};

struct MeldelisteRtfAngaben {
    int verein = 0;
    int vonWK = 1, bisWK = 1;           // event range (record numbers)
    QList<KampfrichterWahl> kampfrichter;
};

// The pages of the entry list; sets `d.maxSeiten`. A list longer than planned
// continues on the last planned page.
std::vector<QByteArray> SchreibeMeldelisteRTF(const Meet& meet, Meldedateidaten& d, const MeldelisteRtfAngaben& a);

} // namespace wellar
