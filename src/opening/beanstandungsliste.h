// A complaint list of the automatic checks ("Beanstandungsliste"): a centred title,
// rows 45 units apart, page breaks at 2915 with the continuation title, and the end
// line. A list that was begun is always ended, also when a check fails midway.
#pragma once

#include "print/druckauftrag.h"

#include <QString>

namespace wellar {

class Beanstandungsliste {
public:
    // `spaltenkoepfe`: "Name" and "Verein" below the title and after every break.
    Beanstandungsliste(Druckauftraege& a, QString titel, bool spaltenkoepfe);
    ~Beanstandungsliste();
    Beanstandungsliste(const Beanstandungsliste&) = delete;
    Beanstandungsliste& operator=(const Beanstandungsliste&) = delete;

    // Starts the job (false after "Druckauftrag wurde abgebrochen !") and prints the title.
    bool beginne(const QString& jobtitel);
    int y() const { return y_; }
    Druckkit& kit() { return k_; }
    // The next row, with a new page when the row would not fit.
    void weiter();
    // The end line, then the job goes to the printer.
    void beende();

private:
    void koepfe();
    Druckauftraege& a_;
    Druckkit& k_;
    QString titel_;
    bool koepfe_;
    bool offen_ = false;
    int y_ = 120;
};

} // namespace wellar
