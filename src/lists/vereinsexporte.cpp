#include "vereinsexporte.h"

#include "exportdatei.h"
#include "teilnehmerlistentext.h"
#include "hinweis.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wktitel.h"

#include "online/xlsxtabelle.h"

#include <QFile>

#include <algorithm>
#include <map>

namespace wellar {

namespace {

const QStringList kSchwimmerKopf = [] {
    QStringList k = {QStringLiteral("Familienname"), QStringLiteral("Vorname"), QStringLiteral("Jahrgang"), QStringLiteral("Geschlecht"),
                     QStringLiteral("Verein"), QStringLiteral("WK-Pass")};
    for (int i = 1; i <= 5; ++i) k << QStringLiteral("Schluessel%1").arg(i);
    for (int i = 1; i <= 16; ++i) k << QStringLiteral("Handicap%1").arg(i, 2, 10, QLatin1Char('0'));
    k << QStringLiteral("WKPass_DBS") << QStringLiteral("WKPass_IPC") << QStringLiteral("Exceptions_DBS") << QStringLiteral("Nationalitaeten")
      << QStringLiteral("Meldegeld_VZweck");
    return k;
}();

const QStringList kVereinsKopf = {QStringLiteral("Vereinsname"), QStringLiteral("Partner"),    QStringLiteral("Strasse"),
                                  QStringLiteral("PLZ"),         QStringLiteral("Wohnort"),    QStringLiteral("Land"),
                                  QStringLiteral("Telefon"),     QStringLiteral("Fax"),        QStringLiteral("E-Mail"),
                                  QStringLiteral("Vereinsort"),  QStringLiteral("Verband"),    QStringLiteral("ID"),
                                  QStringLiteral("Bemerkung1"),  QStringLiteral("Bemerkung2"), QStringLiteral("Bemerkung3"),
                                  QStringLiteral("Bemerkung4"),  QStringLiteral("Bemerkung5"), QStringLiteral("SortierSchluessel")};
const QStringList kGebuehrKopf = {QStringLiteral("Einzelmeldungen"), QStringLiteral("Staffelmeldungen"), QStringLiteral("Meldegeld")};

// The Namen2.dat list texts: trimmed, at most 70, one closing ';' dropped, ';' -> " - ".
QString listenText(const QString& t) {
    QString s = TrimBlanks(t).left(70);
    if (s.endsWith(QLatin1Char(';'))) s.chop(1);
    return TrimBlanks(s.replace(QLatin1Char(';'), QStringLiteral(" - ")));
}

QByteArray gross(const QString& s) {
    QByteArray b = toCp1252(s);
    for (char& c : b)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return b;
}

void schwimmer(const Meet& meet, const VereinsExportOptionen& o, VereinsExportTabelle& t) {
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const auto n2Datei = meet.namen2Datei();
    const std::vector<Namen2Satz> namen2 = n2Datei.exists() ? n2Datei.readAll() : std::vector<Namen2Satz>();
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    const auto kDatei = meet.schadenDatei();
    const std::vector<Klassensatz> klassen = kDatei.exists() ? kDatei.readAll() : std::vector<Klassensatz>();
    t.kopf = kSchwimmerKopf;
    const bool mitNummern = o.startnummern && o.dateiArt != 'C' && meet.titelSatz().Freiwasser;
    // Start-number pairs of every swimmer, gathered in one pass over the range.
    std::map<int, QStringList> paare;
    if (mitNummern) {
        for (int i = 1; i <= 10; ++i) t.kopf << QStringLiteral("Wk%1").arg(i, 2, 10, QLatin1Char('0')) << QStringLiteral("Startnummer%1").arg(i, 2, 10, QLatin1Char('0'));
        const auto nDatei = meet.startNrDatei();
        std::map<std::tuple<int, int, int>, QString> nummern;
        if (nDatei.exists()) {
            const std::vector<Startnummernsatz> alle = nDatei.readAll();
            for (size_t i = 1; i < alle.size(); ++i)
                nummern.emplace(std::tuple<int, int, int>{int(alle[i].WK), int(alle[i].Satz), int(alle[i].Staffelpos)}, alle[i].Nr.text());
        }
        const std::vector<WkTitelSatz> titel = meet.wkTitelDatei().readAll();
        const auto paar = [&](int person, const WkTitelSatz& wk, int e, int satz, int bein) {
            const auto it = nummern.find({e, satz, bein});
            const QString nr = it == nummern.end() ? QStringLiteral("--- fehlt ---") : TrimBlanks(it->second);
            paare[person] << TrimBlanks(wk.WkNrAlpha.text()) << nr;
        };
        for (int e = std::max(1, o.vonWk); e <= o.bisWk && size_t(e) < titel.size(); ++e) {
            const WkTitelSatz& wk = titel[size_t(e)];
            const auto mDatei = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
            if (!mDatei.exists()) continue;
            const std::vector<Meldesatz> meldungen = mDatei.readAll();
            const Staffelbeine beine(meet, e, int(wk.Staffelteilnehmer));
            for (size_t r = 1; r < meldungen.size(); ++r) {
                const Meldesatz& m = meldungen[r];
                if (m.Name == 0) continue;
                if (wk.Staffelteilnehmer > 0) {
                    // A team without members has no legs, so no numbers of other teams' swimmers.
                    const std::vector<Staffelsatz> legs = beine.von(m);
                    for (int k = 1; k <= int(legs.size()); ++k)
                        if (legs[size_t(k - 1)].Name != 0) paar(legs[size_t(k - 1)].Name, wk, e, int(r), k);
                } else {
                    paar(m.Name, wk, e, int(r), 0);
                }
            }
        }
    }
    for (size_t r = 1; r < namen.size(); ++r) {
        const Namensatz& n = namen[r];
        const char g = char(n.Geschlecht);
        if (n.Verein == 0 || (g != 'D' && g != 'M' && g != 'W')) continue;
        t.datensatz = true;
        // Namen2.dat holds the extra data of the persons it reaches (a missing file none).
        const Namen2Satz n2 = r < namen2.size() ? namen2[r] : Namen2Satz{};
        const Vereinssatz& v = vereine.satz(n.Verein);
        QStringList z;
        z << TrimBlanks(n.Familienname.text()) << TrimBlanks(n.Vorname.text()) << TrimBlanks(n.Jahrgang.text());
        z << (g == 'D' ? QStringLiteral("divers") : g == 'M' ? QStringLiteral("männlich") : QStringLiteral("weiblich"));
        QString verein = TrimBlanks(v.Langname.text());
        if (o.sgSchluessel) verein += TrimBlanks(v.SGSchluessel.text());
        z << verein << TrimBlanks(n.WkPass.text());
        for (int i = 0; i < 5; ++i) z << (bool(n.RangCup[size_t(i)]) ? QStringLiteral("ja") : QStringLiteral("nein"));
        // The class names as stored (untrimmed).
        for (int i = 1; i <= 16; ++i) {
            const int k = n.Handicap[size_t(i)];
            // A class beyond Schaden.Kla is the file's error (no file: no class names).
            z << (kDatei.exists() ? satzAus(klassen, k, kDatei.path()).text() : QString());
        }
        z << TrimBlanks(n2.WkPassDBS.text()) << TrimBlanks(n2.WkPassIPC.text()) << listenText(n2.Exceptions.text())
          << listenText(n2.Nationen.text()) << TrimBlanks(n2.Verwendungszweck.text());
        if (mitNummern) {
            const auto it = paare.find(int(r));
            if (it == paare.end() && o.nurMitStartnummern) continue;
            if (it != paare.end()) z << it->second;
            // Padded to the header's columns; more than ten pairs run longer.
            while (z.size() < t.kopf.size()) z << QString();
        }
        t.zeilen.push_back(z);
    }
}

void vereine(const Meet& meet, const VereinsExportOptionen& o, VereinsExportTabelle& t) {
    const std::vector<Vereinssatz> alle = meet.vereineDatei().readAll();
    t.kopf = kVereinsKopf;
    if (o.meldegeld) t.kopf << kGebuehrKopf;
    std::vector<size_t> liste;
    const QString punkte(20, QLatin1Char('.'));
    for (size_t c = 1; c < alle.size(); ++c)
        if (alle[c].Bezeichnung.text() != punkte) liste.push_back(c);
    t.datensatz = !liste.empty();
    const auto name = [&](size_t c) { return toCp1252(alle[c].Langname.text().left(40) + alle[c].SGSchluessel.text()); };
    std::stable_sort(liste.begin(), liste.end(), [&](size_t a, size_t b) {
        if (o.nachVerband && gross(TrimBlanks(alle[a].Verband.text())) != gross(TrimBlanks(alle[b].Verband.text())))
            return gross(TrimBlanks(alle[a].Verband.text())) < gross(TrimBlanks(alle[b].Verband.text()));
        if (o.nachOrt && gross(alle[a].Vereinsort.text()) != gross(alle[b].Vereinsort.text()))
            return gross(alle[a].Vereinsort.text()) < gross(alle[b].Vereinsort.text());
        QByteArray x = name(a), y = name(b);
        for (char& ch : x) if (ch >= 'a' && ch <= 'z') ch = char(ch - 32);
        for (char& ch : y) if (ch >= 'a' && ch <= 'z') ch = char(ch - 32);
        return x < y;
    });
    for (size_t c : liste) {
        const Vereinssatz& v = alle[c];
        QString n = TrimBlanks(v.Langname.text());
        if (o.sgSchluessel) n += QLatin1Char(' ') + TrimBlanks(v.SGSchluessel.text());
        QStringList z = {n,
                         TrimBlanks(v.Partner.text()),
                         TrimBlanks(v.Strasse.text()),
                         TrimBlanks(v.PLZ.text()),
                         TrimBlanks(v.Ort.text()),
                         TrimBlanks(v.Land.text()),
                         TrimBlanks(v.Telefon.text()),
                         TrimBlanks(v.Fax.text()),
                         TrimBlanks(v.eMail.text()),
                         TrimBlanks(v.Vereinsort.text()),
                         TrimBlanks(v.Verband.text()),
                         TrimBlanks(v.Kennzahl.text())};
        for (int i = 0; i < 5; ++i) z << TrimBlanks(v.Bemerkung[size_t(i)].text());
        z << TrimBlanks(v.SortierSchluessel.text());
        if (o.meldegeld)
            z << QString::number(o.meldegeld->einzel(int(c))) << QString::number(o.meldegeld->staffel(int(c)))
              << BetragText(o.meldegeld->meldegeld(int(c))).remove(QLatin1Char(' '));
        t.zeilen.push_back(z);
    }
}

void zwecke(const Meet& meet, VereinsExportTabelle& t) {
    const RecordFile<Verwendungszwecksatz> datei(meet.path(kVerwendungszweckDat));
    datei.createIfMissing(Verwendungszwecksatz{});
    const std::vector<Verwendungszwecksatz> alle = datei.readAll();
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    t.kopf = {QStringLiteral("Vereinsname"), QStringLiteral("SG-Schlüssel"), QStringLiteral("Verwendungszweck"), QStringLiteral("Betrag")};
    for (size_t r = 1; r < alle.size(); ++r) {
        t.datensatz = true;
        const int c = alle[r].Verein;
        // Club 0: a purpose of no club; a club beyond Vereine.Dat is the file error.
        const Vereinssatz v = c > 0 ? vereine.satz(c) : Vereinssatz{};
        t.zeilen.push_back({TrimBlanks(v.Langname.text()), TrimBlanks(v.SGSchluessel.text()), TrimBlanks(alle[r].Zweck.text()),
                            TrimBlanks(alle[r].Betrag.text())});
    }
}

} // namespace

VereinsExportTabelle VereinsExportDaten(const Meet& meet, const VereinsExportOptionen& o) {
    VereinsExportTabelle t;
    if (o.gruppe == 'S') schwimmer(meet, o, t);
    else if (o.gruppe == 'Z') zwecke(meet, t);
    else vereine(meet, o, t);
    return t;
}

bool ExportVereinsadressen(const Meet& meet, const VereinsExportOptionen& o, const QString& datei) {
    const VereinsExportTabelle t = VereinsExportDaten(meet, o);
    if (!t.datensatz) {
        // Nothing to write: the chosen file stays as it was.
        ZeigeMeldung(QStringLiteral("Die Datei konnte\nn i c h t   angelegt werden,\nda kein Datensatz abzuspeichern war !"), 1, 1, skOK, 0, 0, 0,
                     'E', 3, mrOK, false);
        return false;
    }
    QString fehler;
    bool ok = false;
    if (o.dateiArt == 'X') {
        XlsxTabelle x(1);
        x.zeile(t.kopf);
        for (const QStringList& z : t.zeilen) x.zeile(z);
        ok = x.speichere(datei, &fehler);
    } else {
        // The purposes are Windows text; the other kinds take the chosen code page.
        ExportDatei d(datei, o.gruppe == 'Z' ? 'A' : o.prZS);
        ok = d.oeffne(&fehler);
        if (ok) {
            if (o.dateiArt == 'C' && o.gruppe != 'Z') {
                d.schreibeRoh(QString::number(t.kopf.size()));
                for (const QString& k : t.kopf) d.schreibeRoh(QLatin1Char('\\') + k + QLatin1Char('\\'));
                d.schreibeRoh(QString());
                for (const QStringList& z : t.zeilen) {
                    for (const QString& w : z) d.SchreibeInDatei(QLatin1Char('\\') + w + QLatin1Char('\\'));
                    d.SchreibeInDatei(QString());
                }
            } else {
                const bool mitSchluss = o.gruppe == 'S';  // every swimmer value ends with ';'
                const auto zeile = [&](const QStringList& felder, bool kopf) {
                    QStringList f;
                    for (const QString& w : felder) f << (kopf ? w : CsvWert(w));
                    return f.join(QLatin1Char(';')) + (mitSchluss ? QStringLiteral(";") : QString());
                };
                d.schreibeRoh(zeile(t.kopf, true));
                for (const QStringList& z : t.zeilen) d.SchreibeInDatei(zeile(z, false));
            }
            ok = d.schliesse(&fehler);
        }
    }
    if (!ok) {
        ZeigeMeldung(QStringLiteral("Die Datei\n\n") + datei + QStringLiteral("\n\nkonnte nicht geschrieben werden:\n") + fehler, 1, 1, skOK, 0, 0,
                     0, 'E', 3, mrOK, false);
        return false;
    }
    ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    return true;
}

} // namespace wellar
