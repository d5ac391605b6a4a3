#include "meldegeld.h"
#include "meetverweise.h"
#include "meldgeld.h"

#include "dateiaenderungen.h"
#include "meet.h"
#include "satzvergabe.h"
#include "satztabelle.h"
#include "satzzugriff.h"
#include "standard.h"
#include "texte.h"

namespace wellar {

bool IstVorlaufVerweis(const Meet& meet, int wk) {
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    for (size_t i = 1; i < wks.size(); ++i)
        if (int(wks[i].VorlaufVonWk.get()) == wk) return true;
    return false;
}

MeldegeldSumme SammleMeldegeldAngaben(const Meet& meet, int vonWk, int bisWk, bool ohneEndlaeufe,
                                      bool ohneAbmeldungen, const std::function<void(int)>& nachWettkampf) {
    std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    MeldegeldSumme s;
    const std::vector<double> gebuehren = LiesMeldegelder(meet);
    const double pauschale = meldegeldPauschale(meet, gebuehren);
    auto gebuehr = [&](int i) { return i == 0 ? pauschale : meldegeldAus(gebuehren, i); };
    // A club's columns start with its flat fee; one another station added during the
    // run gets its columns when an entry names it.
    auto neuerVerein = [&](const Vereinssatz& v) {
        const double pausch = gebuehr(0) + double(v.Pauschale);
        s.prMeldegeld.push_back(pausch);
        s.prMeldegeld_Pausch.push_back(pausch);
        s.prEinzelmeldungen.push_back(0);
        s.prStaffelmeldungen.push_back(0);
        return v;
    };
    for (const Vereinssatz& v : vereine) neuerVerein(v);

    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    auto istVerweis = [&](int wk) {
        for (size_t i = 1; i < wks.size(); ++i)
            if (int(wks[i].VorlaufVonWk.get()) == wk) return true;
        return false;
    };
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    Verweispruefung verweise(meet);
    verweise.pruefeWettkaempfe();
    for (int e = std::max(1, vonWk); e <= bisWk && e < int(wks.size()); ++e) {
        if (ohneEndlaeufe && istVerweis(e)) continue;
        // An entry lost from the end of Meldung.NNN (named still by the heats, the protocol
        // or the entry list) is the file's error, never a fee left out.
        verweise.pruefeVerweiseAuf(wkdateien::Meldung, e);
        const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (!datei.exists()) continue;
        const std::vector<Meldesatz> meldungen = datei.readAll();
        const double g = gebuehr(e);
        const bool staffel = wks[size_t(e)].Staffelteilnehmer.get() > 0;
        for (size_t i = 1; i < meldungen.size(); ++i) {
            const Meldesatz& m = meldungen[i];
            // A person or club beyond its file is the file error, never a fee left out.
            const int nameNr = m.Name.get();
            if (nameNr == 0) continue;
            const int c = satzAus(namen, nameNr, meet.namenDatei().path()).Verein.get();
            wachsendeTabelle<Vereinssatz>(vereine, c, meet.vereineDatei().path(),
                                          [&](const Vereinssatz& v, qint64) { return neuerVerein(v); });
            if (ohneAbmeldungen && char(m.Status) == 'Z') continue;
            if (!m.keinMeldegeld) s.prMeldegeld[size_t(c)] += g;
            (staffel ? s.prStaffelmeldungen : s.prEinzelmeldungen)[size_t(c)] += 1;
        }
        if (nachWettkampf) nachWettkampf(e);
    }
    for (size_t c = 0; c < vereine.size(); ++c) {
        const double pausch = s.prMeldegeld_Pausch[c];
        s.prMeldegeld[c] = (s.prMeldegeld[c] - pausch) * double(vereine[c].Meldegeld_Prozent) / 100 + pausch;
    }
    return s;
}

QString BetragText(double betrag) { return TrimBlanks(BetragFeld(betrag)); }

QString BetragFeld(double betrag) {
    return QStringLiteral("%1").arg(betrag, 12, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString FristEnde(const QString& rueckmeldefrist, bool iso, const QString& uhr) {
    const QString frist = rueckmeldefrist.leftJustified(17, QLatin1Char(' '));
    QString text = QStringLiteral("bis ") + (iso ? DateToIsoText(frist.left(10)) : frist.left(10));
    if (!rueckmeldefrist.contains(QStringLiteral("00:00"))) text += frist.mid(10, 7) + QLatin1Char(' ') + uhr;
    return text + QLatin1Char('!');
}

QString FristVorgabe(const Meet& meet) {
    const QString frist = meet.optionenSatz().Rueckmeldefrist.text();
    if (frist.isEmpty() || frist.at(0) == QLatin1Char(' ')) return QStringLiteral("01.01.2023, 00:00");
    return frist;
}

void SpeichereFrist(const Meet& meet, const QString& datum, const QString& uhrzeit) {
    const auto datei = meet.optDatei();
    aendereSatz(datei, 0, [&](Satzaenderung<VeranstaltungOptSatz>& o) {
        o.feld(&VeranstaltungOptSatz::Rueckmeldefrist).set((datum + QStringLiteral(", ") + uhrzeit).left(70));
    });
}

void SetzeVZweck(const Meet& meet, int verein, const QString& vzweck, double betrag) {
    const auto datei = meet.file<Verwendungszwecksatz>(kVerwendungszweckDat);
    if (!datei.exists()) {
        Verwendungszwecksatz vorlage{};
        vorlage.Verein = 0;
        vorlage.Zweck.set(QString(40, QLatin1Char(' ')));
        vorlage.Betrag.set(QString(20, QLatin1Char(' ')));
        datei.createIfMissing(vorlage);
    }
    const QString zweck = vzweck.left(70);
    const TeileEinzelnGanz einzeln(QStringLiteral(
        "der Verwendungszweck steht beim Verein (Verwendungszweck.dat) und bei jeder seiner Personen (Namen2.dat) in einem "
        "Satz für sich; er wird gesetzt, bevor die Meldebestätigung des Vereins fertig gedruckt ist, und jeder neue Ausdruck "
        "setzt ihn wieder bei allen"));
    // The club's record of this purpose gets the amount as it is now, else a new one
    // is appended: found and written in one step under the lock, so two stations never
    // add the purpose twice.
    unterSatzsperre(datei, [&](const QByteArray& jetzt) {
        const std::vector<Verwendungszwecksatz> saetze = RecordFile<Verwendungszwecksatz>::split(jetzt);
        for (size_t i = 1; i < saetze.size(); ++i)
            if (saetze[i].Verein.get() == verein && saetze[i].Zweck.text() == zweck) {
                aendereSatz(datei, qint64(i), [&](Satzaenderung<Verwendungszwecksatz>& s) {
                    s.feld(&Verwendungszwecksatz::Betrag).set(BetragFeld(betrag));
                });
                return;
            }
        haengeSatzAn(datei, [&](qint64) {
            Verwendungszwecksatz satz = saetze.at(0);
            satz.Verein = verein;
            satz.Zweck.set(zweck);
            satz.Betrag.set(BetragFeld(betrag));
            return satz;
        });
    });

    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const auto namen2 = meet.namen2Datei();
    if (!namen2.exists()) return;
    const qint64 anzahl2 = namen2.count();
    for (size_t i = 1; i < namen.size(); ++i) {
        if (namen[i].Verein.get() != verein || qint64(i) >= anzahl2) continue;
        aendereSatz(namen2, qint64(i), [&](Satzaenderung<Namen2Satz>& z) { z.feld(&Namen2Satz::Verwendungszweck).set(zweck); });
    }
}

} // namespace wellar
