// The choices before the event order is sent to a console: storage position,
// record file and which numbers identify the events. The dialog shows what
// wkFolgeVorschlag proposes and hands back the operator's choice.
#pragma once

#include <QString>
#include <QStringList>

namespace wellar::dovrak {

struct WkFolgeOptionen {
    QStringList rekordDateien;        // empty: list and label disabled
    QStringList speicherPositionen;   // "1: name" .. "8: name"; empty: disabled
    int rekordDatei = -1;             // selected row, -1 none
    int speicherPosition = 0;         // 1..8, 0 none
    bool wettkampfnummer = true;      // false: running numbers
    bool nummernWaehlbar = true;      // false when a label is no whole number ("12a")
};

// The proposal: first record file and first storage position selected; the
// event labels when every label is a whole number, else the running numbers, locked.
WkFolgeOptionen wkFolgeVorschlag(const QString& meet, const QStringList& rekordNamen, const QStringList& speicherNamen);

// The dialog: false for "&Abbrechen" (nothing is sent).
class WkFolgeDialog {
public:
    virtual ~WkFolgeDialog() = default;
    virtual bool frage(WkFolgeOptionen& optionen) = 0;
};

bool AskEventOrderOptions(const QString& meet, const QStringList& rekordNamen, const QStringList& speicherNamen,
                          WkFolgeDialog& dialog, WkFolgeOptionen& optionen);

} // namespace wellar::dovrak
