// The entry list's data file (CSV) and text file.
#include "meldungslistenexport.h"
#include "platform/systemgrund.h"

#include "exportdatei.h"
#include "hinweis.h"
#include "personen.h"
#include "texte.h"
#include "verbandscode.h"
#include "wertungslabel.h"
#include "wettkampftitel.h"
#include "wktitel.h"

#include "print/sondertexte.h"
#include "print/wettkampffolge.h"

#include <QFile>
#include <QFileInfo>

namespace wellar {

namespace {

const QString kErfolg = QStringLiteral("Die Datei wurde erfolgreich angelegt !");
const QString kFehlt = QStringLiteral("--- fehlt ---");

// A CSV value: quoted when it holds the separator, a quote or a line break.
QString csvWert(const QString& t) {
    if (!t.contains(QLatin1Char(';')) && !t.contains(QLatin1Char('"')) && !t.contains(QLatin1Char('\n')) &&
        !t.contains(QLatin1Char('\r')))
        return t;
    QString q = t;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

class TextMl : public Meldungslistenlauf {
public:
    TextMl(Meet& meet, const MlAusgabeOptionen& opt, MeldungslistenFragen& fragen, MlAusgabe art, ExportDatei& datei)
        : Meldungslistenlauf(meet, opt, fragen, art), d_(datei) {}

    void csv();
    void text();

private:
    QString vereinText(const Vereinssatz& v) const;
    QString csvFelder(const Namensatz& n, const Vereinssatz& v, bool team);
    void csvZeile(const Meldesatz& m);

    void zeile(const QString& t) { d_.SchreibeInDatei(t); }
    void direkt(const QString& t) { d_.schreibeRoh(t); }
    QString conv(const QString& t) const { return WandleInHTML(d_.modus(), t); }
    void block(const QString& kopf, const std::vector<BlockEintrag>& eintraege);
    void gruppeTxt(const MlGruppe& g);
    void eintragTxt(const MlPosten& p, bool jahrNur);
    QString jahrFeld(const Namensatz& n, bool jahrNur) {
        return jahrNur ? QLatin1Char('(') + n.Jahrgang.text() + QLatin1Char(')')
                       : QLatin1Char('(') + n.Jahrgang.text() + QLatin1Char('/') + Altersklasse1(n.Jahrgang.text()) + QLatin1Char(')');
    }

    ExportDatei& d_;
};

QString TextMl::vereinText(const Vereinssatz& v) const {
    QString t = TrimBlanks(mlOpt().CheckKurzeVereinsnamen ? v.Bezeichnung.text() : v.Langname.text());
    if (mlOpt().CheckSGSchluessel) t += QLatin1Char(' ') + v.SGSchluessel.text();
    else if (mlOpt().CheckNationalitaet || mlOpt().CheckVerband)
        t += QLatin1Char(' ') + GetNationOrAssociation(v.Verband.text(), mlOpt().CheckVerband);
    return TrimBlanks(t);
}

// ---- CSV ----

QString TextMl::csvFelder(const Namensatz& n, const Vereinssatz& v, bool team) {
    QStringList f;
    f << csvWert(TrimBlanks(GetNameAddition(n) + n.Familienname.text()));
    if (team) {
        f << csvWert(QLatin1Char('(') + QChar(char16_t(uint8_t(char(wk_.Geschlecht)))) + QLatin1Char(')')) << QStringLiteral("1980")
          << QStringLiteral("M");
    } else {
        f << csvWert(TrimBlanks(n.Vorname.text())) << csvWert(n.Jahrgang.text())
          << csvWert(QString(QChar(char16_t(uint8_t(char(n.Geschlecht))))));
    }
    f << csvWert(vereinText(v));
    f << csvWert(TrimBlanks(wk_.WkNrAlpha.text()) + QStringLiteral(" ~ ") + TrimBlanks(wk_.Name.text()));
    return f.join(QLatin1Char(';')) + QLatin1Char(';');
}

void TextMl::csvZeile(const Meldesatz& m) {
    const Namensatz& n = name(m.Name);
    const int teilnehmer = int(wk_.Staffelteilnehmer);
    if (teilnehmer == 0) {
        zeile(csvWert(TrimBlanks(startNr(m.SatzNr, 0))) + QLatin1Char(';') + csvFelder(n, verein(n.Verein), false));
        return;
    }
    // A team without members has no legs to list: it keeps its team line.
    const std::vector<Staffelsatz> beine = mlOpt().CheckStaffelteilnehmer ? mlBeine(m) : std::vector<Staffelsatz>();
    if (beine.empty()) {
        // The team's number is that of its last relay position; a team numbered
        // only as a whole keeps its own number.
        QString nr = startNr(m.SatzNr, teilnehmer);
        if (nr == kFehlt) nr = startNr(m.SatzNr, 0);
        zeile(csvWert(TrimBlanks(nr)) + QLatin1Char(';') + csvFelder(n, verein(n.Verein), true));
        return;
    }
    for (int p = 1; p <= int(beine.size()); ++p) {
        const Namensatz& t = name(beine[size_t(p - 1)].Name);
        zeile(csvWert(TrimBlanks(startNr(m.SatzNr, p))) + QLatin1Char(';') + csvFelder(t, verein(t.Verein), false));
    }
}

void TextMl::csv() {
    const MlAusgabeOptionen& o = mlOpt();
    alleWk() = false;
    for (int e = o.vonWk; e <= o.bisWk; ++e) {
        ladeMeldungsliste(e);
        setzeAusgabeDerAltersklasse(false);
        if (meldliste().empty()) continue;
        const MlWettkampf w = gruppiere();
        for (const MlGruppe& g : w.gruppen)
            for (const MlPosten& p : g.posten)
                if (p.art == MlArt::Eintrag) csvZeile(meldung(p.meldung));
    }
}

// ---- text ----

void TextMl::block(const QString& kopf, const std::vector<BlockEintrag>& eintraege) {
    QString z = conv(kopf);
    int zaehler = 0;
    for (const BlockEintrag& e : eintraege) {
        if (zaehler == 3) {
            direkt(z);
            z.clear();
            zaehler = 0;
        }
        z += QLatin1Char('\t') + conv(e.label) + QLatin1Char('\t') + e.zeit;
        ++zaehler;
    }
    if (eintraege.empty()) z += QLatin1Char('\t') + conv(term(QStringLiteral("--- keine ---")));
    direkt(z);
    direkt(QString());
}

void TextMl::eintragTxt(const MlPosten& p, bool jahrNur) {
    const MlAusgabeOptionen& o = mlOpt();
    const Meldesatz& m = meldung(p.meldung);
    const Namensatz& n = name(m.Name);
    const bool staffelWk = wk_.Staffelteilnehmer > 0;
    const bool zurueck = char(m.Status) == 'Z';
    QString z = p.zeigePosition ? QLatin1Char('\t') + QString::number(p.position) + QStringLiteral(".\t") : QStringLiteral("\t\t");
    if (!staffelWk) {
        z += FormatPersonName(meet_, n, o.CheckVorname) + QLatin1Char('\t');
    } else {
        z += GetNameAddition(n) + TrimBlanks(n.Familienname.text());
        if (ausgabeDerAltersklasse()) z += GetScoringLabelForYear(meet_, n.Jahrgang.text(), char(n.Geschlecht), wk_);
        z += QLatin1Char('\t');
    }
    if (o.CheckHandicaps || o.CheckCupSchluessel) {
        const QString mk = marken(n);
        if (!mk.isEmpty()) z += QLatin1Char('(') + mk + QLatin1Char(')');
    }
    z += staffelWk ? QStringLiteral("\t\t") : QLatin1Char('\t') + jahrFeld(n, jahrNur) + QLatin1Char('\t');
    z += vereinText(verein(n.Verein)) + QLatin1Char('\t');
    z += zeitAnzeige(m);
    if (freiwasser() && !zurueck) {
        QString nr;
        if (staffelWk && !o.CheckStaffelteilnehmer) {
            nr = startNr(m.SatzNr, 1);
            nr = nr == kFehlt ? QStringLiteral(" ") : StaffelStartnummerOhneBein(nr);
        } else {
            nr = startNr(m.SatzNr, 0);
            if (staffelWk && nr == kFehlt) nr = QStringLiteral(" ");
        }
        z += QLatin1Char('\t') + nr;
    }
    if (zurueck) z += QLatin1Char('\t') + term(QStringLiteral("abgemeldet"));
    if (freiwasser()) z = MoveStartNumberColumn(z);
    if (!zurueck && o.CheckTrennung && p.achtung) z += freiwasser() ? QStringLiteral("\t<<") : QStringLiteral("\t<<<");
    zeile(z);
    if (o.CheckStaffelteilnehmer && staffelWk) {
        const std::vector<Staffelsatz> beine = mlBeine(m);
        for (int k = 1; k <= int(beine.size()); ++k) {
            const Namensatz& t = name(beine[size_t(k - 1)].Name);
            QString b = QStringLiteral("\t\t") + FormatPersonName(meet_, t, o.CheckVorname) + QLatin1Char('\t');
            if (o.CheckHandicaps) b += TrimBlanks(BestimmeHandicap(t));
            b += QLatin1Char('\t') + jahrFeld(t, jahrNur) + QLatin1Char('\t');
            if (!zurueck) b += QStringLiteral("\t\t") + startNr(m.SatzNr, k);
            if (freiwasser()) b = MoveStartNumberColumn(b);
            zeile(b);
        }
    }
}

void TextMl::gruppeTxt(const MlGruppe& g) {
    const auto t = [this](const QString& s) { return term(s); };
    if (mlOpt().GruppeJahrgaenge == 0) {
        if (g.h > 0) zeile(g.kopf);
        zeile(freiwasser() ? QStringLiteral("\t\t") + t(QStringLiteral("Start-Nr.")) + QStringLiteral("\t\t\t\t\t") + t(QStringLiteral("Meldezeit"))
                           : QStringLiteral("\t\t\t\t\t\t") + t(QStringLiteral("Meldezeit")));
    } else {
        zeile(g.kopf + (freiwasser() ? QLatin1Char('\t') + t(QStringLiteral("Start-Nr.")) + QStringLiteral("\t\t\t\t\t") + t(QStringLiteral("Meldezeit"))
                                     : QStringLiteral("\t\t\t\t\t") + t(QStringLiteral("Meldezeit"))));
    }
    const size_t n = g.posten.size();
    for (size_t k = 0; k < n; ++k) {
        const MlPosten& p = g.posten[k];
        switch (p.art) {
        case MlArt::Lauf:
            if (k > 0) direkt(QString());
            direkt(t(QStringLiteral("Lauf")) + QLatin1Char(' ') + QString::number(p.zahl));
            break;
        case MlArt::Anzahl:
            if (freiwasser()) {
                direkt(QString());
                direkt(Anzahlzeile(p.zahl, t));
                direkt(QString());
            }
            break;
        case MlArt::Trennung: zeile(p.text); break;
        case MlArt::Eintrag: eintragTxt(p, !ausgabeDerAltersklasse()); break;
        }
    }
    direkt(QString());
}

void TextMl::text() {
    const MlAusgabeOptionen& o = mlOpt();
    const Zeilenschreiber schreiber = d_.zeilenschreiber();
    for (int e = o.vonWk; e <= o.bisWk; ++e) {
        if (!o.gewaehlt(e)) continue;
        ladeMeldungsliste(e);
        altersklasseEntscheiden();
        int nummer = 0;
        if (StartsNewSection(meet_, e)) {
            ExportEventSequenceTxt(meet_, d_, schreiber, abschnittsfolge('M', wk_.Abschnitt, o));
            ladeWk(e);
        }
        ExportSpecialTextTxt(meet_, d_, schreiber, 'M', 'V', e, nummer);
        zeile(term(QStringLiteral("Wettkampf")) + QLatin1Char(' ') + TrimBlanks(GetEventNumberText(meet_, e)) + QLatin1Char('\t') +
              BuildEventTitle(meet_, wk_, true) + QLatin1Char('\t') + geschlechtJahre());
        direkt(QString());
        ExportSpecialTextTxt(meet_, d_, schreiber, 'M', 'A', e, nummer);
        if (o.CheckRekorde) block(term(QStringLiteral("Rekorde")) + QLatin1Char(':'), rekordEintraege());
        if (o.CheckPflichtzeiten)
            block(term(titel_.OffizielleVeranstaltung ? QStringLiteral("Pflichtzeiten") : QStringLiteral("Richtzeiten")) + QLatin1Char(':'),
                  pflichtEintraege(false));
        if (o.CheckUhrzeit) {
            const ME_Start_Satz& r = planSatz(e);
            const QString s = r.Startzeit.text();
            const auto zwei = [](const QString& t) { return QStringLiteral("%1").arg(t.trimmed().toInt(), 2, 10, QLatin1Char('0')); };
            direkt(QStringLiteral("\t\t\t\t\t") + conv(term(QStringLiteral("Beginn")) + QLatin1Char(' ') + term(QStringLiteral("circa"))) +
                   QLatin1Char(' ') + zwei(s.mid(0, 2)) + QLatin1Char(':') + zwei(s.mid(3, 2)));
            direkt(QString());
            direkt(QString());
        }
        const MlWettkampf w = gruppiere();
        if (w.keineMeldungen) {
            zeile(QStringLiteral("\t\t") + term(QStringLiteral("--- keine Meldungen ---")));
        } else {
            for (const MlGruppe& g : w.gruppen) gruppeTxt(g);
            for (const MlPosten& p : w.abmeldungen) eintragTxt(p, !ausgabeDerAltersklasse());
        }
        direkt(QString());
        ExportSpecialTextTxt(meet_, d_, schreiber, 'M', 'N', e, nummer);
    }
}

bool schliesse(ExportDatei& d, bool melden) {
    QString fehler;
    if (!d.schliesse(&fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    if (melden) ZeigeMeldung(kErfolg, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    return true;
}

} // namespace

QString MoveStartNumberColumn(const QString& zeile) {
    if (!zeile.startsWith(QLatin1Char('\t'))) return zeile;
    const int zweiter = int(zeile.indexOf(QLatin1Char('\t'), 1));
    const int letzter = int(zeile.lastIndexOf(QLatin1Char('\t')));
    if (zweiter < 0 || letzter <= zweiter) return zeile;
    const QString a = zeile.mid(1, zweiter - 1);
    const QString r = zeile.mid(zweiter + 1, letzter - zweiter - 1);
    const QString z = zeile.mid(letzter + 1);
    return QLatin1Char('\t') + a + QLatin1Char('\t') + z + QLatin1Char('\t') + r;
}

bool ExportMeldungslisteCSV(Meet& meet, const MlAusgabeOptionen& opt, MeldungslistenFragen& fragen,
                            const QString& datei) {
    QByteArray alt;
    bool kopf = true;
    if (QFileInfo::exists(datei)) {
        const int r = ZeigeMeldung(QStringLiteral("Eine Datensatz-Datei dieses Namens\nexistiert bereits !\n\nSollen diese Daten jetzt gelöscht werden ?"),
                                   2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false);
        if (r != mrJa) {
            QFile f(datei);
            if (!f.open(QIODevice::ReadOnly)) {
                zeigeFehler(QStringLiteral("Die Datei\n\n%1\n\nkann nicht gelesen werden.\n(%2)").arg(datei, systemgrundDeutsch(f.errorString())));
                return false;
            }
            alt = f.readAll();
            kopf = false;
        }
    }
    ExportDatei d(datei, opt.prZS);
    QString fehler;
    if (!d.oeffne(&fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    // Continued files keep their old content; the whole is written beside and renamed.
    d.schreibeBytes(alt);
    if (kopf) d.SchreibeInDatei(QStringLiteral("Startnummer;Name;Vorname;Jahrgang;Geschlecht;Verein;Strecke;"));
    TextMl lauf(meet, opt, fragen, MlAusgabe::Csv, d);
    lauf.csv();
    return schliesse(d, true);
}

bool ExportMeldungslisteTXT(Meet& meet, const MlAusgabeOptionen& opt, MeldungslistenFragen& fragen,
                            const QString& datei, bool melden) {
    ExportDatei d(datei, opt.prZS);
    QString fehler;
    if (!d.oeffne(&fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    TextMl lauf(meet, opt, fragen, MlAusgabe::Text, d);
    lauf.text();
    return schliesse(d, melden);
}

} // namespace wellar
