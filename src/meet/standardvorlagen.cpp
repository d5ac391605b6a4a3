#include "standardvorlagen.h"

namespace wellar::meet {

namespace {

const QString kNullzeit = QStringLiteral(" 0:00,00");
const QString kUnbegrenztAlt = QStringLiteral("u.ä.");
const QString kUnbegrenztJung = QStringLiteral("u.j.");

QString punkte(int n) { return QString(n, QLatin1Char('.')); }

} // namespace

WkWertung leereWertungskategorie() {
    WkWertung w;
    w.KonservenNr = -1;
    w.ENMZeit.set(kNullzeit);
    w.ENMAlt.set(kUnbegrenztAlt);
    w.ENMJung.set(kUnbegrenztJung);
    w.Punktewertung = ' ';
    w.PktWertungZusatz = ' ';
    w.PunkteM.set(kNullzeit);
    w.PunkteW.set(kNullzeit);
    w.DruckAlt.set(kUnbegrenztAlt);
    w.DruckJung.set(kUnbegrenztJung);
    w.PunkteFaktor = 1.0;
    w.HandicapTrennung = true;
    return w;
}

WkTitelSatz wkTitelVorlage() {
    WkTitelSatz wk;
    wk.WkNr = 0;
    wk.WkNrAlpha.set(QStringLiteral("0"));
    wk.Geschlecht = ' ';
    wk.AeltesterJg.set(kUnbegrenztAlt);
    wk.JuengsterJg.set(kUnbegrenztJung);
    wk.minimalZeit.set(kNullzeit);
    wk.maximalZeit.set(kNullzeit);
    for (auto& w : wk.Wertung) w = leereWertungskategorie();
    wk.RanglistenProfil.setPadded(QString());
    for (auto& s : wk.ReserveString) s.setPadded(QString());
    return wk;
}

Abschnittsatz abschnittVorlage(int nr) {
    Abschnittsatz a;
    a.Nummer = unsigned(nr);
    a.Datum.set(QStringLiteral("01.01.2023"));
    a.Einlass.set(QStringLiteral("00:00"));
    a.KariSitzung.set(QStringLiteral("00:00"));
    a.Beginn.set(QStringLiteral("00:00"));
    a.Frei40 = ' ';
    a.Frei41.setPadded(QString());
    return a;
}

Vereinssatz platzhalterVerein() {
    Vereinssatz v;
    v.Bezeichnung.set(punkte(20));
    v.Archiv.set(punkte(20));
    v.Vereinsort.set(punkte(20));
    for (auto* f : {&v.Partner, &v.Strasse, &v.PLZ, &v.Ort, &v.Land, &v.Telefon, &v.Fax}) f->set(punkte(30));
    v.eMail.set(punkte(100));
    v.SGSchluessel.set(punkte(4));
    v.Verband.set(punkte(40));
    v.Langname.set(punkte(50));
    v.Kennzahl.set(QStringLiteral("0000"));
    v.Meldegeld_Prozent = 100.0;
    return v;
}

Pkt_Alter_Satz leereAltersPunkte() {
    Pkt_Alter_Satz p;
    for (int i = 0; i < Pkt_Alter_Satz::kFelder; ++i) p.zeit(i).set(QStringLiteral("99:59,99"));
    return p;
}

} // namespace wellar::meet
