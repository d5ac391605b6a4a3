#include "livezeilen.h"

namespace wellar::livedb {

namespace {
// A null QString binds as NULL; the text columns want an empty text.
QString t(const QString& s, int laenge = -1) {
    const QString r = laenge < 0 ? s : s.left(laenge);
    return r.isNull() ? QStringLiteral("") : r;
}
} // namespace

LiveSchreiber::LiveSchreiber(Verbindung& v, const QString& praefixEinstellung)
    : v_(v), praefix_(tabellenPraefix(praefixEinstellung)) {}

QString LiveSchreiber::tabelle(const char* name) const {
    return QLatin1Char('`') + praefix_ + QLatin1String(name) + QLatin1Char('`');
}

bool LiveSchreiber::eineZahl(const QString& sql, const QVariantList& werte, int* zahl, bool* gefunden) {
    QList<QVariantList> z;
    if (!v_.abfrage(sql, werte, &z)) return false;
    *gefunden = !z.isEmpty();
    *zahl = *gefunden ? z.first().value(0).toInt() : 0;
    return true;
}

bool LiveSchreiber::laufZeile(int wk, int lauf, int* lfId) {
    const QString select =
        QStringLiteral("SELECT lf_id FROM ") + tabelle("laeufe") + QStringLiteral(" WHERE lf_wf_id=? AND lf_nr=?");
    bool gefunden = false;
    if (!eineZahl(select, {wk, lauf}, lfId, &gefunden)) return false;
    if (gefunden) return true;
    bool ok = v_.ausfuehren(QStringLiteral("INSERT INTO ") + tabelle("laeufe") +
                                QStringLiteral("(lf_wf_id,lf_nr,lf_ergebnisse) VALUES(?,?,?)"),
                            {wk, lauf, 0});
    ok = eineZahl(select, {wk, lauf}, lfId, &gefunden) && ok;
    return ok && gefunden;
}

bool LiveSchreiber::setzeLaufErgebnisse(int wk, int lauf, int wert) {
    return v_.ausfuehren(QStringLiteral("UPDATE ") + tabelle("laeufe") +
                             QStringLiteral(" SET lf_ergebnisse=? WHERE lf_wf_id=? AND lf_nr=?"),
                         {wert, wk, lauf});
}

bool LiveSchreiber::loescheLaeufeUeber(int wk, int anzahl) {
    return v_.ausfuehren(QStringLiteral("DELETE FROM ") + tabelle("laeufe") +
                             QStringLiteral(" WHERE lf_wf_id=? AND lf_nr>?"),
                         {wk, anzahl});
}

bool LiveSchreiber::verein(const VereinZeile& z) {
    return v_.ausfuehren(QStringLiteral("REPLACE INTO ") + tabelle("vereine") +
                             QStringLiteral("(vr_id,vr_name,vr_kurzname,vr_nation,vr_verband) VALUES(?,?,?,?,?)"),
                         {z.id, t(z.name, 100), t(z.kurzname, 100), t(z.nation, 3), z.verband});
}

bool LiveSchreiber::schwimmer(const SchwimmerZeile& z) {
    return v_.ausfuehren(QStringLiteral("REPLACE INTO ") + tabelle("schwimmer") +
                             QStringLiteral("(sw_id,sw_vr_id,sw_name,sw_vorname,sw_jahrgang) VALUES(?,?,?,?,?)"),
                         {z.id, z.vereinId, t(z.name, 50), t(z.vorname, 50), t(z.jahrgang, 4)});
}

bool LiveSchreiber::bahnMeldung(int lfId, int bahn, int schwimmer, int meldezeit, int* baId) {
    const QString select =
        QStringLiteral("SELECT ba_id FROM ") + tabelle("bahnen") + QStringLiteral(" WHERE ba_lf_id=? AND ba_nr=?");
    bool gefunden = false;
    int id = 0;
    if (!eineZahl(select, {lfId, bahn}, &id, &gefunden)) return false;
    bool ok;
    if (!gefunden) {
        ok = v_.ausfuehren(QStringLiteral("INSERT INTO ") + tabelle("bahnen") +
                               QStringLiteral("(ba_lf_id,ba_sw_id,ba_nr,ba_meldezeit,ba_text,ba_rekord) "
                                              "VALUES(?,?,?,?,?,?)"),
                           {lfId, schwimmer, bahn, meldezeit, t(QString()), t(QString())});
    } else {
        ok = v_.ausfuehren(QStringLiteral("UPDATE ") + tabelle("bahnen") +
                               QStringLiteral(" SET ba_sw_id=?, ba_meldezeit=? WHERE ba_lf_id=? AND ba_nr=?"),
                           {schwimmer, meldezeit, lfId, bahn});
    }
    ok = eineZahl(select, {lfId, bahn}, baId, &gefunden) && ok;
    return ok && gefunden;
}

bool LiveSchreiber::bahnErgebnis(int lfId, int bahn, const BahnErgebnis& e, int* baId) {
    const QString select =
        QStringLiteral("SELECT ba_id FROM ") + tabelle("bahnen") + QStringLiteral(" WHERE ba_lf_id=? AND ba_nr=?");
    bool gefunden = false;
    int id = 0;
    if (!eineZahl(select, {lfId, bahn}, &id, &gefunden)) return false;
    bool ok;
    if (gefunden) {
        ok = v_.ausfuehren(QStringLiteral("UPDATE ") + tabelle("bahnen") +
                               QStringLiteral(" SET ba_sw_id=?, ba_platz=?, ba_meldezeit=?, ba_text=?, ba_rekord=? "
                                              "WHERE ba_lf_id=? AND ba_nr=?"),
                           {e.schwimmer, e.platz, e.meldezeit, t(e.text), t(e.rekord, 4), lfId, bahn});
    } else {
        ok = v_.ausfuehren(QStringLiteral("INSERT INTO ") + tabelle("bahnen") +
                               QStringLiteral("(ba_lf_id,ba_sw_id,ba_nr,ba_platz,ba_meldezeit,ba_text,ba_rekord) "
                                              "VALUES(?,?,?,?,?,?,?)"),
                           {lfId, e.schwimmer, bahn, e.platz, e.meldezeit, t(e.text), t(e.rekord, 4)});
    }
    ok = eineZahl(select, {lfId, bahn}, baId, &gefunden) && ok;
    return ok && gefunden;
}

bool LiveSchreiber::loescheBahn(int lfId, int bahn) {
    return v_.ausfuehren(QStringLiteral("DELETE FROM ") + tabelle("bahnen") +
                             QStringLiteral(" WHERE ba_lf_id=? AND ba_nr=?"),
                         {lfId, bahn});
}

bool LiveSchreiber::bahnPlatz(int lfId, int bahn, int platz, const int* schwimmer, int* baId) {
    const QString select =
        QStringLiteral("SELECT ba_id FROM ") + tabelle("bahnen") + QStringLiteral(" WHERE ba_lf_id=? AND ba_nr=?");
    bool gefunden = false;
    *baId = 0;
    if (!eineZahl(select, {lfId, bahn}, baId, &gefunden)) return false;
    bool ok;
    if (gefunden && schwimmer) {
        ok = v_.ausfuehren(QStringLiteral("UPDATE ") + tabelle("bahnen") +
                               QStringLiteral(" SET ba_sw_id=?, ba_platz=? WHERE ba_lf_id=? AND ba_nr=?"),
                           {*schwimmer, platz, lfId, bahn});
    } else if (gefunden) {
        ok = v_.ausfuehren(QStringLiteral("UPDATE ") + tabelle("bahnen") +
                               QStringLiteral(" SET ba_platz=? WHERE ba_lf_id=? AND ba_nr=?"),
                           {platz, lfId, bahn});
    } else if (schwimmer) {
        ok = v_.ausfuehren(QStringLiteral("INSERT INTO ") + tabelle("bahnen") +
                               QStringLiteral("(ba_lf_id,ba_sw_id,ba_nr,ba_platz,ba_text,ba_rekord) VALUES(?,?,?,?,?,?)"),
                           {lfId, *schwimmer, bahn, platz, t(QString()), t(QString())});
    } else {
        return true;
    }
    ok = eineZahl(select, {lfId, bahn}, baId, &gefunden) && ok;
    return ok && gefunden;
}

bool LiveSchreiber::laufStand(int wk, int lauf, int* lfId, int* ergebnisse, bool* gefunden) {
    QList<QVariantList> z;
    if (!v_.abfrage(QStringLiteral("SELECT lf_id,lf_ergebnisse FROM ") + tabelle("laeufe") +
                        QStringLiteral(" WHERE lf_wf_id=? AND lf_nr=?"),
                    {wk, lauf}, &z))
        return false;
    *gefunden = !z.isEmpty();
    *lfId = *gefunden ? z.first().value(0).toInt() : 0;
    *ergebnisse = *gefunden ? z.first().value(1).toInt() : 0;
    return true;
}

bool LiveSchreiber::zeit(int baId, int strecke, int zeit) {
    bool gefunden = false;
    int id = 0;
    if (!eineZahl(QStringLiteral("SELECT ze_id FROM ") + tabelle("zeiten") +
                      QStringLiteral(" WHERE ze_ba_id=? AND ze_strecke=?"),
                  {baId, strecke}, &id, &gefunden))
        return false;
    if (gefunden)
        return v_.ausfuehren(QStringLiteral("UPDATE ") + tabelle("zeiten") +
                                 QStringLiteral(" SET ze_zeit=? WHERE ze_ba_id=? AND ze_strecke=?"),
                             {zeit, baId, strecke});
    return v_.ausfuehren(QStringLiteral("INSERT INTO ") + tabelle("zeiten") +
                             QStringLiteral("(ze_ba_id,ze_strecke,ze_zeit) VALUES(?,?,?)"),
                         {baId, strecke, zeit});
}

bool LiveSchreiber::staffelMitglied(int baId, int schwimmer, int pos) {
    return v_.ausfuehren(QStringLiteral("REPLACE INTO ") + tabelle("staffeln") +
                             QStringLiteral("(st_ba_id,st_sw_id,st_pos) VALUES(?,?,?)"),
                         {baId, schwimmer, pos});
}

bool LiveSchreiber::wettkampfVorhanden(int wk, bool* vorhanden) {
    int id = 0;
    return eineZahl(QStringLiteral("SELECT wf_id FROM ") + tabelle("wettkampffolge") + QStringLiteral(" WHERE wf_id=?"),
                    {wk}, &id, vorhanden);
}

bool LiveSchreiber::setzeMeldeliste(int wk, int art) {
    return v_.ausfuehren(QStringLiteral("UPDATE ") + tabelle("wettkampffolge") +
                             QStringLiteral(" SET wf_meldeliste=? WHERE wf_id=?"),
                         {art, wk});
}

bool LiveSchreiber::setzeUrkunden(int wk, bool freigegeben) {
    return v_.ausfuehren(QStringLiteral("UPDATE ") + tabelle("wettkampffolge") +
                             QStringLiteral(" SET wf_urkunden=? WHERE wf_id=?"),
                         {freigegeben ? 1 : 0, wk});
}

bool LiveSchreiber::wettkampf(const WettkampfZeile& z, Variante v) {
    const QVariantList beschreibung{z.id,     t(z.name, 10),       t(z.kuerzel, 1),    t(z.zusatz, 15),
                                    z.laenge, t(z.geschlecht, 1), z.staffelteilnehmer};
    if (v == Variante::A) {
        QList<QVariantList> alt;
        bool ok = v_.abfrage(QStringLiteral("SELECT wf_meldeliste,wf_urkunden FROM ") + tabelle("wettkampffolge") +
                                 QStringLiteral(" WHERE wf_id=?"),
                             {z.id}, &alt);
        const int meldeliste = alt.isEmpty() ? 0 : alt.first().value(0).toInt();
        const int urkunden = alt.isEmpty() ? 0 : alt.first().value(1).toInt();
        QVariantList werte = beschreibung;
        werte << meldeliste << urkunden << (z.vorlauf ? 1 : 0);
        ok = v_.ausfuehren(QStringLiteral("REPLACE INTO ") + tabelle("wettkampffolge") +
                               QStringLiteral(" SET wf_id=?, wf_name=?, wf_st_kuerzel=?, wf_st_zusatz=?, wf_laenge=?, "
                                              "wf_geschl=?, wf_staffelteilnehmer=?, wf_meldeliste=?, wf_urkunden=?, "
                                              "wf_vorlauf=?"),
                           werte) &&
             ok;
        return ok;
    }
    QVariantList werte = beschreibung;
    werte << (z.vorlauf ? 1 : 0);
    return v_.ausfuehren(
        QStringLiteral("INSERT INTO ") + tabelle("wettkampffolge") +
            QStringLiteral(" SET wf_id=?, wf_name=?, wf_st_kuerzel=?, wf_st_zusatz=?, wf_laenge=?, wf_geschl=?, "
                           "wf_staffelteilnehmer=?, wf_vorlauf=? ON DUPLICATE KEY UPDATE wf_id=VALUES(wf_id), "
                           "wf_name=VALUES(wf_name), wf_st_kuerzel=VALUES(wf_st_kuerzel), "
                           "wf_st_zusatz=VALUES(wf_st_zusatz), wf_laenge=VALUES(wf_laenge), "
                           "wf_geschl=VALUES(wf_geschl), wf_staffelteilnehmer=VALUES(wf_staffelteilnehmer)"),
        werte);
}

bool LiveSchreiber::loescheWertungen() {
    return v_.ausfuehren(QStringLiteral("DELETE FROM ") + tabelle("wertungen"));
}

bool LiveSchreiber::wertungskonserve(const KonservenZeile& z) {
    return v_.ausfuehren(QStringLiteral("REPLACE INTO ") + tabelle("wertungskonserven") +
                             QStringLiteral(" SET wk_id=?, wk_jung_jg=?, wk_alt_jg=?, wk_einzelwertung=?, "
                                            "wk_jg_angabe=?, wk_titel=?"),
                         {z.id, z.jungJg, z.altJg, z.einzelwertung ? 1 : 0, z.jgAngabe ? 1 : 0, t(z.titel)});
}

bool LiveSchreiber::wertung(const WertungZeile& z) {
    return v_.ausfuehren(QStringLiteral("INSERT INTO ") + tabelle("wertungen") +
                             QStringLiteral("(we_wk_id,we_wf_id,we_druck_bis_platz,we_dbp_jung_jg,we_dbp_alt_jg) "
                                            "VALUES(?,?,?,?,?)"),
                         {z.konserve, z.wettkampf, z.druckBisPlatz, z.jungJg, z.altJg});
}

} // namespace wellar::livedb
