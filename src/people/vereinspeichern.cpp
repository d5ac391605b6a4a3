#include "vereinspeichern.h"
#include "dateiaenderungen.h"

#include "aktivenarchiv.h"
#include "eintraege.h"
#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "texte.h"
#include "vereindaten.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"

namespace wellar {

QString archivnameGross(const QString& text) {
    QString name = TrimBlanks(text);
    for (QChar& c : name)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return name;
}

bool archivnameGueltig(const QString& name) {
    if (name.isEmpty() || name == QStringLiteral("KARIS")) return false;
    for (QChar c : name)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    return true;
}

namespace {

bool gelistet(const QStringList& liste, const QString& name) {
    // File names count in any spelling: "abc1" on disk is the archive ABC1.
    for (const QString& l : liste)
        if (l.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

VereinSpeicherErgebnis abgelehnt(VereinSpeicherErgebnis r, VereinFeld feld) {
    r.feld = feld;
    return r;
}

} // namespace

VereinSpeicherErgebnis SpeichereVerein(Meet& meet, const VereinEingabe& e, Vereinssatz& puffer) {
    const TeileEinzelnGanz einzeln(QStringLiteral("der Verein wird vor seinem Staffel-Platzhalter und seinem Kampfrichter-Platzhalter "
                                                  "gespeichert; die legt jeder spätere Zugriff an, der sie nicht findet"));
    VereinSpeicherErgebnis r;
    // A separator line of the list ("--") is no association.
    if (e.verband.isEmpty() || e.verband.contains(QStringLiteral("--"))) {
        zeigeFehler(QStringLiteral("Der Verband ist ungültig !"));
        return abgelehnt(r, VereinFeld::Verband);
    }
    if (e.kennzifferAktiv && (e.kennziffer == QStringLiteral("0000") || e.kennziffer == QStringLiteral("9999"))) {
        zeigeFehler(QStringLiteral("Die Kennziffer ist ungültig !"));
        return abgelehnt(r, VereinFeld::Kennziffer);
    }
    const QString archiv = archivnameGross(e.archiv);
    r.archivName = archiv;
    if (!archivnameGueltig(archiv)) {
        zeigeFehler(kArchivnameUngueltig);
        return abgelehnt(r, VereinFeld::Archiv);
    }
    if (!gelistet(e.archivListe, archiv)) {
        if (ZeigeMeldung(QStringLiteral("Soll das Archiv \"%1\" angelegt werden ?").arg(archiv), 2, 1, skJa, skNein, 0, 0,
                         'C', 3, mrJa, true) != mrJa)
            return abgelehnt(r, VereinFeld::Archiv);
        try {
            Aktivenarchiv(meet.ctx(), archiv).anlegen();
        } catch (const MeetIoError& err) {
            zeigeFehler(QStringLiteral("Das Archiv \"%1\" konnte  n i c h t  angelegt werden !\n\n%2")
                            .arg(archiv, err.detail()));
            return abgelehnt(r, VereinFeld::Archiv);
        }
        r.archivAngelegt = true;
    }

    // The form goes into a copy: a refused save changes neither the file nor the
    // shared record.
    Vereinssatz v = puffer;
    v.Archiv.set(archiv);
    v.Bezeichnung.set(TrimBlanks(e.bezeichnung));
    if (v.Bezeichnung.text().isEmpty() || v.Bezeichnung.text() == kVereinsnameVorgabe) {
        zeigeFehler(QStringLiteral("Der Vereinsname ist ungültig !"));
        return abgelehnt(r, VereinFeld::Bezeichnung);
    }
    v.Langname.set(TrimBlanks(e.langname));
    if (v.Langname.text().isEmpty() || v.Langname.text() == kVereinsnameVorgabe) {
        zeigeFehler(QStringLiteral("Der Langname ist ungültig !"));
        return abgelehnt(r, VereinFeld::Langname);
    }
    // A field shows points as a whole number, times and amounts to the hundredth: a value
    // shown and left as it was keeps what is stored, so that a save never rounds it away.
    const auto punkte = [&](const QString& text, double alt) {
        return TrimBlanks(text) == TrimBlanks(punkteText(alt, e.zeitModus)) ? alt : punkteWert(text, e.zeitModus);
    };
    const auto betrag = [](const QString& text, double alt) {
        return TrimBlanks(text) == betragText(alt) ? alt : betragWert(text);
    };
    v.PunkteM = punkte(e.punkteM, puffer.PunkteM);
    v.PunkteW = punkte(e.punkteW, puffer.PunkteW);
    v.PunkteG = punkte(e.punkteG, puffer.PunkteG);
    v.Vereinsort.set(e.vereinsort);
    v.SGSchluessel.set(e.sgSchluessel);
    v.Partner.set(e.partner);
    v.Strasse.set(e.strasse);
    v.PLZ.set(e.plz);
    v.Ort.set(e.ort);
    v.Land.set(e.land);
    v.Telefon.set(e.telefon);
    v.Fax.set(e.fax);
    v.eMail.set(TrimBlanks(e.eMail));
    v.keinePunkte = e.keinePunkte;
    v.Vormerkung_MeldeBest = e.vormerkung;
    v.Verband.set(e.verband);
    for (int i = 0; i < 5; ++i) v.Bemerkung[size_t(i)].set(e.bemerkungen.value(i).left(80));
    v.SortierSchluessel.set(TrimBlanks(e.sortierSchluessel));
    v.Meldegeld_Prozent = betrag(e.prozentsatz, puffer.Meldegeld_Prozent);
    v.Pauschale = betrag(e.pauschale, puffer.Pauschale);
    v.Kennzahl.set(e.kennziffer);

    const auto datei = meet.vereineDatei();
    const std::vector<Vereinssatz> alle = datei.readAll();
    const bool neu = e.listenwahl == 0;
    if (neu) {
        int frei = 0;
        for (size_t i = 1; i < alle.size() && frei == 0; ++i)
            if (alle[i].Archiv.text() == QStringLiteral("........")) frei = int(i);
        v.SatzNr = uint16_t(frei == 0 ? int(alle.size()) : frei);
        for (auto& s : v.Speicher) s = 0.0;
    }

    for (size_t i = 1; i < alle.size(); ++i) {
        const Vereinssatz& a = alle[i];
        if (int(i) == int(v.SatzNr) || isDeletedClub(a)) continue;
        if (a.Bezeichnung.text() != v.Bezeichnung.text() || a.SGSchluessel.text() != v.SGSchluessel.text()) continue;
        const int antwort = ZeigeMeldung(
            QStringLiteral("Die gewünschte Bezeichnung ist bereits vorhanden! \nEs können erhebliche Probleme "
                           "auftreten!\n\nVereinsangaben dennoch speichern?"),
            3, 2, skJa, skNein, skAbbruch, 0, 'C', 3, mrJa, true);
        if (antwort == mrJa) continue;
        r.schliessen = antwort == mrNein;
        return abgelehnt(r, VereinFeld::Bezeichnung);
    }

    if (neu) {
        // The slot is chosen again under the file's lock and the record built for the
        // number it gets: a club another workstation saved meanwhile keeps its record.
        v.SatzNr = uint16_t(belegeSatz(datei, [](const Vereinssatz& s) { return s.Archiv.text() == QStringLiteral("........"); },
            [](const std::vector<Vereinssatz>& jetzt) {
                for (size_t i = 1; i < jetzt.size(); ++i)
                    if (jetzt[i].Archiv.text() == QStringLiteral("........")) return qint64(i);
                return qint64(jetzt.size());
            },
            [&](qint64 satz) {
                v.SatzNr = uint16_t(satz);
                return v;
            }));
    } else {
        // Only what the form changed goes over the club as it is now: an address or
        // points another station saved since the club was loaded stay.
        Vereinssatz gelesen = e.gelesen && e.gelesen->SatzNr == v.SatzNr ? *e.gelesen : puffer;
        if (schreibeUeberGelesenes(datei, v.SatzNr, gelesen, v, aufbauVereinssatz()) == Rueckschrieb::Abgewiesen) {
            zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + v.Bezeichnung.text()));
            return abgelehnt(r, VereinFeld::Keins);
        }
        // The club is saved: now the links into the archive it left are dropped, each
        // person changed under the file's lock as it is now.
        if (archiv.compare(TrimBlanks(e.altArchiv), Qt::CaseInsensitive) != 0)
            aendereSaetze(meet.namenDatei(), [&](Satzaenderung<Namensatz>& n, qint64) {
                if (n.jetzt().Verein == v.SatzNr) n.feld(&Namensatz::ArchivNr) = 0;
            });
    }
    r.satzNr = v.SatzNr;
    EnsureClubJudgeRecord(meet, r.satzNr);
    GetClubRelayNameRecord(meet, r.satzNr);
    puffer = datei.read(e.vereinsname);
    r.gespeichert = true;
    return r;
}

} // namespace wellar
