// What the text file and the HTML page of the entry counts share: the counts and
// the meet data read once for one output, and the small pieces both write.
#pragma once

#include "zahldermeldungen.h"

#include "begriffe.h"
#include "texte.h"
#include "wktitel.h"

#include <QString>

#include <functional>
#include <vector>

namespace wellar::meldezahl {

// Everything an output of the counts needs, read once.
struct Lauf {
    const Meet& meet;
    const MeldezahlAusgabe& a;
    VeranstaltungTitSatz titel;
    bool englisch = false;
    bool d = false;   // diverse swimmers in the meet
    bool r = false;   // relay events in the meet
    std::vector<MeldezahlZeile> zeilen;

    Lauf(const Meet& m, const MeldezahlAusgabe& aus);
    QString T(const char* s) const { return TranslateTerm(QString::fromUtf8(s), englisch); }
    QString bereichZeile(bool html) const {
        if (a.daten.proAbschnitt)
            return QStringLiteral("( ") + T("Abschnitt") + QLatin1Char(' ') + TrimBlanks(a.vonText) +
                   QStringLiteral(" - ") + TrimBlanks(a.bisText) + (html ? QString() : QStringLiteral(" )"));
        return QStringLiteral("( ") + T("Wettkampf") + QLatin1Char(' ') + GetEventNumberText(meet, a.daten.von) +
               QStringLiteral(" - ") + GetEventNumberText(meet, a.daten.bis) + QStringLiteral(" )");
    }
    // The count columns of one row (or the sums) for index i, tab-joined pieces.
    QString aktiveText(const Meldezahlen& z) const {
        if (a.CheckAktive)
            return QString::number(z[AktiveW]) + u'\t' + QString::number(z[AktiveM]) + u'\t' +
                   (d ? QString::number(z[AktiveD]) + u'\t' : QString());
        return QString::number(z[AktiveW] + z[AktiveM] + z[AktiveD]) + u'\t';
    }
    QString startsText(const Meldezahlen& z) const {
        if (a.CheckMeldungen)
            return QString::number(z[StartsW]) + u'\t' + QString::number(z[StartsM]) + u'\t' +
                   (d ? QString::number(z[StartsD]) + u'\t' : QString());
        return QString::number(z[StartsW] + z[StartsM] + z[StartsD] + z[StartsSonstige]) + u'\t';
    }
};

// The empty line and heading before a new association.
struct Verbandswechsel {
    QString vorher = QStringLiteral("#####");
    template <typename Schreibe>
    void pruefe(const Lauf& l, const QString& verband, Schreibe leer, Schreibe kopf) {
        if (verband.left(40) == vorher) return;
        if (l.a.daten.CheckSortLSV) leer(QString());
        if (l.a.CheckLSVUeberschrift) kopf(VerbandsAnzeigename(verband, l.englisch));
        vorher = verband.left(40);
    }
};

QString vereinsName(const Lauf& l, const MeldezahlZeile& z);
void bemerkungen(const MeldezahlZeile& z, const std::function<void(const QString&)>& schreibe);
int spaltenJeAbschnitt(const Lauf& l);

} // namespace wellar::meldezahl
