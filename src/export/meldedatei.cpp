#include "meldedatei.h"

namespace wellar {

void Meldedateidaten::zuruecksetzen(const QString& vereinsname) {
    SummeAktive = SummeEinzelmeldungen = SummeStaffelmeldungen = SummeKaris = 0;
    SummeMeldegeldEinzel = SummeMeldegeldStaffel = 0;
    prVereinsname = vereinsname;
}

int BerechneSeitenzahl(const Meldedateidaten& d) {
    const int n = d.SummeAktive + d.SummeEinzelmeldungen + d.SummeStaffelmeldungen + d.SummeKaris + 4;
    return (n + 49) / 50;
}

} // namespace wellar
