// The medal table as a tab-separated text file and as an HTML page, and the
// heading parts all its outputs share (category columns, runs of event numbers).
// Files are written beside the target and replace it only when complete.
#pragma once

#include "medaillenspiegel.h"

#include <QStringList>

#include <array>

namespace wellar {

struct MedaillenAusgabe {
    const Meet* meet = nullptr;
    MedaillenOptionen optionen;
    QString ueberschrift1, ueberschrift2;
    // The dialog's category list (German labels) and its translated companion.
    QStringList wertungsListe;
    QStringList wertungsListeUebersetzt;
    // HTML: certificate links (clubs version), page colours.
    bool urkunden = false;
    int maxUrkunden = 3;
    QString EUrkunden;
    QString htmlHintergrund;
    bool werbebanner = false;
    QString htmlBanner;

    // The chosen labels in list order, tabs turned into blanks and trimmed; empty
    // when every listed label is chosen (no category lines then).
    QStringList gewaehlteWertungen(bool uebersetzt) const;
    bool ueberschrift2Vorhanden() const { return ueberschrift2 > QStringLiteral(" "); }
};

// Labels per column when more than five labels are set in three columns.
std::array<int, 3> wertungsSpalten(int n);
// The chosen events as runs "1-3   5   12", ten runs a line, each line cut to `laenge`.
QStringList wettkampfZeilen(const Meet& meet, const std::vector<bool>& wkWahl, int laenge);

// The files; false when nothing could be written (the reason was shown).
bool ExportMedaillenspiegelTXT(const MedaillenAusgabe& a, const QString& FileName, char prZS);
bool ExportMedaillenspiegelHTML(const MedaillenAusgabe& a, const QString& FileName);

} // namespace wellar
