#include "vorgabedateien.h"

#include "dateianlage.h"
#include "satzvergabe.h"

#include <algorithm>
#include <vector>

namespace wellar {

namespace {

Klassensatz klasse(const QString& name) {
    Klassensatz k;
    k.setPadded(name);
    return k;
}

// Class n of a new Schaden.Kla: "ohne", "AB", S1 .. S15, SB1 .. SB15, SM1 .. SM15,
// then "???" (each padded with blanks to 30 characters).
Klassensatz handicapKlasse(qint64 n) {
    static const char* const reihen[] = {"S", "SB", "SM"};
    if (n == 0) return klasse(QStringLiteral("ohne"));
    if (n == 1) return klasse(QStringLiteral("AB"));
    if (n - 2 < 45) return klasse(QString::fromLatin1(reihen[(n - 2) / 15]) + QString::number((n - 2) % 15 + 1));
    return klasse(QStringLiteral("???"));
}

Pfadsatz nichtAusgewaehlt(qint64) {
    Pfadsatz p;
    p.set(kNichtAusgewaehlt);
    return p;
}

// A missing or empty file gets records 0 to `neu` - 1, then the file grows to the
// number the table asks for: both under one hold of the file's lock, over nothing another
// station wrote, and never beside an operation that removes the file.
template <typename R, typename F>
void ergaenze(const Meet& meet, const Satzdatei& art, const RecordFile<R>& f, qint64 neu, F satz) {
    std::vector<R> erste;
    for (qint64 n = 0; n < neu; ++n) erste.push_back(R(satz(n)));
    const qint64 soll = mindestzahl(meet, art);
    if (soll <= 0) {
        f.createIfMissing(erste);
        return;
    }
    // (A file cut inside a record is the fill's file error: its cut record is never
    // filled over.)
    unterAnlagesperre(f, RecordFile<R>::join(erste), [&] { fuelleAuf(f, soll, satz); });
}

} // namespace

Kampfrichtersatz leererKampfrichter() {
    Kampfrichtersatz k;
    k.Name.setPadded(QString());
    return k;
}

Zwischenzeitensatz ohneZwischenzeiten() {
    Zwischenzeitensatz z;
    for (auto& s : z.Strecke) s = int16_t(-1);
    return z;
}

std::vector<Klassensatz> neueHandicapKlassen() {
    std::vector<Klassensatz> k;
    for (qint64 n = 0; n < meetSatzdatei(dateien::SchadenKla)->mindestSaetze; ++n) k.push_back(handicapKlasse(n));
    return k;
}

Werbezeilensatz werbezeilenVorlage() {
    Werbezeilensatz w;
    w.gerade_links.set(QStringLiteral("ZUV-Wellar  -  die Software für Schwimmwettkämpfe"));
    w.gerade_rechts.set(kWerbezeileSystem);
    w.ungerade_links.set(QStringLiteral("Sie haben Interesse an ZUV-Wellar ?"));
    // No web address of the program to name: the line stays empty.
    w.ungerade_rechts.set(QString());
    return w;
}

bool ergaenzeFehlendeVorgabesaetze(const Meet& meet, const Satzdatei& art) {
    const QString& n = art.name;
    if (n == dateien::VeranstOpt)
        ergaenze(meet, art, meet.optDatei(), 1, [](qint64) { return standardOptionen(); });
    else if (n == dateien::KariDat)
        ergaenze(meet, art, meet.kariDatei(), 1, [](qint64) { return leererKampfrichter(); });
    else if (n == dateien::WerbeDat)
        ergaenze(meet, art, meet.werbeDatei(), 1, [](qint64) { return werbezeilenVorlage(); });
    // Record 0 belongs to no event; an event's lost mark says "out of date".
    else if (n == dateien::PrSperre)
        ergaenze(meet, art, meet.prSperreDatei(), 1, [](qint64 nr) { return U8(nr == 0 ? 0 : 1); });
    else if (n == dateien::SchadenKla)
        ergaenze(meet, art, meet.schadenDatei(), 48, handicapKlasse);
    else if (n == dateien::RekFilesDat)
        ergaenze(meet, art, meet.rekFilesDatei(), 5, nichtAusgewaehlt);
    else if (n == dateien::HandicapPkt)
        ergaenze(meet, art, meet.handicapPktDatei(), 5, nichtAusgewaehlt);
    else if (n == dateien::SonstigePkt)
        ergaenze(meet, art, meet.sonstigePktDatei(), 5, nichtAusgewaehlt);
    else if (n == dateien::ENMZeitenDat)
        ergaenze(meet, art, meet.enmZeitenDatei(), 5, nichtAusgewaehlt);
    // A lost event's split distances are not known: "no split" (-1) until it is set up again.
    else if (n == dateien::ZZeitenDat)
        ergaenze(meet, art, meet.zZeitenDatei(), 1, [](qint64) { return ohneZwischenzeiten(); });
    else if (n == dateien::MEPixelDat)
        ergaenze(meet, art, meet.mePixelDatei(), 1, [](qint64) { return MEPixelSatz{}; });
    else if (n == dateien::PRPixelDat)
        ergaenze(meet, art, meet.prPixelDatei(), 1, [](qint64) { return PRPixelSatz{}; });
    // The fees lost: 0 until they are set again.
    else if (n == dateien::MeldGeldDat)
        ergaenze(meet, art, meet.meldGeldDatei(), 1, [](qint64) { return MeldegeldSatz(0.0); });
    else
        return false;
    return true;
}

} // namespace wellar
