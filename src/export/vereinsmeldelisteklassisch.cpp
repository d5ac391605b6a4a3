#include "vereinsmeldelisteklassisch.h"
#include "meldgeld.h"

#include "dsvkopf.h"
#include "import/dsvcodec.h"
#include "hinweis.h"
#include "lesepuffer.h"
#include "meetverweise.h"
#include "ordnerpuffer.h"
#include "personen.h"
#include "satzzugriff.h"
#include "texte.h"
#include "verbandscode.h"

#include <array>

namespace wellar {

namespace {

template <typename R>
std::vector<R> lies(const RecordFile<R>& f) {
    return f.exists() ? f.readAll() : std::vector<R>{};
}

} // namespace

QString MeldezeitText(const QString& gespeichert, bool freiwasser) {
    QString t = gespeichert;
    if (freiwasser) {
        // A stored hour time has eight characters; anything else counts as no time.
        if (TrimBlanks(t).isEmpty() || istLeereZeit(t.left(8)) || t.contains(u'_')) t = QStringLiteral("@0000,00");
    } else if (istLeereZeit(t) || TrimBlanks(t).isEmpty()) {
        t = QStringLiteral(" 0:00,00");
    }
    t = FormatTimeForOutput(t, zeitform(freiwasser), true);
    if (freiwasser && t.size() > 2) t[2] = u'h';
    return t;
}

QByteArray SchreibeVereinsmeldelisteKlassisch(Meet& meet, const KlassischeMeldelisteAngaben& a, Meldedateidaten& daten,
                                              Exportlauf& lauf) {
    // The list reads the meet only: each file once (the links of an event's files are
    // checked on the copies the list then reads), and the folder listed once for the
    // optional files it asks for.
    Ordnerpuffer ordner;
    Lesepuffer lesen;
    DsvKlassischText t(a.ZeichenSatz);
    const auto wks = lies(meet.wkTitelDatei());
    const VeranstaltungTitSatz titel = meet.titelSatz();
    const bool fw = titel.Freiwasser;
    const int f = a.DSVFormat;

    for (int art : {1, 2, 3, 4, 8, 4, 5}) t.zeile(BuildDsvHeaderLine(art, a.jetzt));
    t.zeile(QStringLiteral("VEREINSMELDELISTE:"));
    if (f == 4) t.zeile(QStringLiteral("FORMAT: 4; ") + (a.ZeichenSatz == 'A' ? QStringLiteral("ANSI;") : QStringLiteral("IBM;")));
    else t.zeile(QStringLiteral("FORMAT: %1;").arg(f));
    t.zeile(QStringLiteral("VERANSTALTUNG: ") + titel.Veranstaltungsname.text() + QStringLiteral("; ") + titel.Ort.text() + u';');
    int abschnitt = 0;
    std::array<bool, 256> benutzt{};
    for (size_t e = 1; e < wks.size(); ++e) {
        benutzt[wks[e].Abschnitt] = true;
        if (wks[e].Abschnitt == abschnitt) continue;
        abschnitt = wks[e].Abschnitt;
        t.zeile(QStringLiteral("ABSCHNITT: ") + QString::number(abschnitt).rightJustified(2, u' ') + QStringLiteral("; ") +
                wks[e].Datum.text() + QStringLiteral("; 00:00;"));
    }
    bool gewarnt = false;
    for (size_t e = 1; e < wks.size(); ++e) {
        const WkTitelSatz& wk = wks[e];
        if (wk.EndzeitIstDezimal) {
            if (!gewarnt)
                ZeigeMeldung(QStringLiteral("Wettkampf-Nummern mit dem Vermerk\n\"Ergebnis ist nicht im Zeitformat\"\nwerden nicht übernommen !"), 1, 1,
                             skOK, 0, 0, 0, 'W', 3, mrOK, false);
            gewarnt = true;
            continue;
        }
        t.zeile(QStringLiteral("WETTKAMPF: ") + DsvWkNummerFeld(wk.WkNrAlpha.text(), int(e), 1000) + QStringLiteral("; ") +
                QString::number(wk.Abschnitt) + QStringLiteral("; ") + DsvStreckenFeld(wk.Name.text()) + DsvWkGeschlecht(wk) +
                QStringLiteral("; (* WK \"") + TrimBlanks(wk.WkNrAlpha.text()) + QStringLiteral("\": ") +
                DsvGeschlechtKommentar(char(wk.Geschlecht.b[0]), wk.Name.text()));
    }

    const auto vereine = lies(meet.vereineDatei());
    // A club beyond Vereine.Dat throws, naming it: no list of a blank club.
    Vereinssatz club = satzAus(vereine, a.verein, meet.vereineDatei().path());
    QString v = QStringLiteral("VEREIN: ") + TrimBlanks(club.Langname.text()) + club.SGSchluessel.text() + QStringLiteral("; ");
    if (f <= 3) {
        v += TrimBlanks(club.Partner.text()) + QStringLiteral("; ") + TrimBlanks(club.Strasse.text()) + QStringLiteral("; ") +
             TrimBlanks(club.PLZ.text()) + QStringLiteral("; ") + TrimBlanks(club.Ort.text()) + QStringLiteral("; ") +
             TrimBlanks(club.Land.text()) + QStringLiteral("; ") + TrimBlanks(club.Telefon.text()) + u';';
        t.zeile(v);
    } else {
        if (f == 5) {
            if (TrimBlanks(club.Kennzahl.text()).isEmpty()) club.Kennzahl.set(QStringLiteral("0000"));
            v += QStringLiteral("VNKENNZAHL: ") + club.Kennzahl.text() + QStringLiteral("; ");
        }
        bool ok = false;
        v += GetAssociationCode(club.Verband.text(), &ok);
        t.zeile(v);
        if (!ok) {
            zeigeFehler(QStringLiteral("Der Verband \"") + club.Verband.text() + QStringLiteral("\" konnte nicht korrekt verschlüsselt werden !"));
            lauf.abgebrochen = true;
        }
        t.zeile(QStringLiteral("ANSPRECHPARTNER: ") + TrimBlanks(club.Partner.text()) + QStringLiteral("; ") + TrimBlanks(club.Strasse.text()) +
                QStringLiteral("; ") + TrimBlanks(club.PLZ.text()) + QStringLiteral("; ") + TrimBlanks(club.Ort.text()) + QStringLiteral("; ") +
                TrimBlanks(club.Land.text()) + QStringLiteral("; ") + TrimBlanks(club.Telefon.text()) + QStringLiteral("; ") +
                TrimBlanks(club.Fax.text()) + QStringLiteral("; ") + TrimBlanks(club.eMail.text()) + u';');
        const auto karis = lies(meet.kariDatei());
        for (int k : a.kampfrichter) {
            // An official chosen in the dialog and no longer in Kari.dat is the file's
            // error, never an official left out of the list.
            const Kampfrichtersatz& kr = satzAus(karis, k, meet.kariDatei().path());
            QString z = QStringLiteral("KARIMELDUNG: ") + kr.Name.text() + QStringLiteral("; ") + QString::number(kr.Gruppe) +
                        QStringLiteral("; ABSCHNITTE:");
            for (int s = 1; s <= 255; ++s)
                if (benutzt[size_t(s)] && kr.Abschnitt[size_t(s)]) z += u' ' + QString::number(s) + u';';
            t.zeile(z);
            ++daten.SummeKaris;
        }
    }

    // The range's entries and fees, each event file read once.
    struct Ereignis {
        int e;
        QString nummer;
        double gebuehr;
        std::vector<Meldesatz> meldungen;
    };
    std::vector<Ereignis> ereignisse;
    const std::vector<double> gebuehren = LiesMeldegelder(meet);
    Verweispruefung verweise(meet);
    verweise.pruefeWettkaempfe();
    for (int e = std::max(1, a.vonWK); e <= a.bisWK && e < int(wks.size()); ++e) {
        if (wks[size_t(e)].EndzeitIstDezimal) continue;
        // An entry lost from the end of Meldung.NNN (still named by the heats, the protocol
        // or the entry list) is the file's error, never a start left out of the list.
        verweise.pruefeVerweiseAuf(wkdateien::Meldung, e);
        ereignisse.push_back({e, DsvWkNummerFeld(wks[size_t(e)].WkNrAlpha.text(), e, 1000) + QStringLiteral("; "),
                              meldegeldAus(gebuehren, e),
                              lies(meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), e))});
    }

    const auto namen = lies(meet.namenDatei());
    const QString kz = TrimBlanks(club.Kennzahl.text());
    QStringList ohneJahrgang;
    for (size_t r = 1; r < namen.size() && !lauf.abgebrochen; ++r) {
        const Namensatz& n = namen[r];
        if (n.Verein != a.verein) {
            lauf.weiter();
            continue;
        }
        const bool staffel = n.Geschlecht == 'S';
        QString personenzeile;
        if (staffel) {
            const QString fam = TrimBlanks(n.Familienname.text());
            personenzeile = QStringLiteral("STMELDUNG: ") +
                            (!fam.isEmpty() && fam.at(0) >= u'1' && fam.at(0) <= u'9' ? QString(fam.at(0)) : QStringLiteral("1")) +
                            QStringLiteral("; ;");
        } else {
            QString name = TrimBlanks(n.Familienname.text()) + QStringLiteral(", ");
            const QString zusatz = GetNameAddition(n);
            if (!zusatz.isEmpty()) name += TrimBlanks(zusatz) + u'#';
            name += TrimBlanks(n.Vorname.text());
            QString pass = kz == u"9999" ? QStringLiteral("999999") : kz == u"0000" ? QStringLiteral("000000") : n.WkPass.text();
            pass = TrimBlanks(pass).left(25);
            if (f == 5 && pass.isEmpty()) pass = QStringLiteral("000000");
            personenzeile = QStringLiteral("PNMELDUNG: ") + name.leftJustified(40, u' ') + u';' + pass.rightJustified(15, u' ') +
                            QStringLiteral("; ") + n.Geschlecht.toQChar() + QStringLiteral("; ") +
                            (f >= 4 ? n.Jahrgang.text() : n.Jahrgang.text().mid(2, 2)) + QStringLiteral("; ;");
        }
        bool geschrieben = false;
        // A person with entries but without a year would reach the federation as an invalid line.
        const bool ohneJahr = !staffel && !dsvGanzzahl(n.Jahrgang.text());
        for (const Ereignis& ev : ereignisse)
            for (size_t i = 1; i < ev.meldungen.size(); ++i) {
                const Meldesatz& m = ev.meldungen[i];
                if (m.Name != r) continue;
                if (!geschrieben) {
                    if (ohneJahr) ohneJahrgang << TrimBlanks(n.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(n.Vorname.text());
                    t.zeile(personenzeile);
                    t.teil(QStringLiteral("STARTS:"));
                    ++daten.SummeAktive;
                    geschrieben = true;
                }
                t.teil(ev.nummer + MeldezeitText(a.ausEndzeiten ? m.Endzeit.text() : m.Meldezeit.text(), fw) + u';');
                if (personenzeile.startsWith(u'P')) {
                    ++daten.SummeEinzelmeldungen;
                    if (!m.keinMeldegeld) daten.SummeMeldegeldEinzel += ev.gebuehr;
                } else {
                    ++daten.SummeStaffelmeldungen;
                    if (!m.keinMeldegeld) daten.SummeMeldegeldStaffel += ev.gebuehr;
                }
            }
        if (geschrieben) t.zeile();
        lauf.weiter();
    }
    if (!ohneJahrgang.isEmpty()) {
        lauf.ausgelassen = QStringLiteral("Es fehlt der Jahrgang bei:\n") + ErsteZeilen(ohneJahrgang, 5);
        return {};
    }
    t.zeile(QStringLiteral("DATEIENDE"));
    return t.bytes();
}

} // namespace wellar
