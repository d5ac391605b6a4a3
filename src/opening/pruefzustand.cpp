#include "pruefzustand.h"

#include "hinweis.h"

namespace wellar {

bool beanstandungslisteDrucken(const Pruefzustand& z) {
    if (z.druckauftraegeSammeln) {
        ZeigeMeldung(QStringLiteral("Die Beanstandungsliste\nkann  n i c h t  ausgegeben werden,\nsolange die Option\n"
                                    "\"Druckaufträge sammeln\"\naktiviert ist."),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        return false;
    }
    return ZeigeMeldung(QStringLiteral("Die Beanstandungsliste\nwird auf dem Drucker\n\n") + z.druckername +
                            QStringLiteral("\n\nausgegeben."),
                        2, 1, skOK, skAbbruch, 0, 0, 'I', 3, mrAbbruch, false) == mrOK;
}

} // namespace wellar
