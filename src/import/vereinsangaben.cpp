#include "vereinsangaben.h"

#include "aktivenarchiv.h"
#include "context.h"
#include "eintraege.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "people/vereindaten.h"
#include "people/vereinsfilter.h"
#include "people/vereinspeichern.h"
#include "personen.h"
#include "records.h"
#include "texte.h"
#include "satzaenderung.h"
#include "satzvergabe.h"

#include <algorithm>

namespace wellar {

namespace {

const QString kGeloescht = QStringLiteral("........");

bool geloescht(const Vereinssatz& v) { return v.Archiv.text().startsWith(kGeloescht); }

void fehler(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true); }

} // namespace

QString importVereinsText(const Vereinssatz& v) { return (v.Bezeichnung.text() + v.SGSchluessel.text()).left(24); }

QStringList importVereinsListe(const Meet& meet) {
    QStringList l;
    const auto alle = meet.vereineDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i)
        if (!geloescht(alle[i]) && FilterPruefung(alle[i].Verband.text())) l << importVereinsText(alle[i]);
    std::sort(l.begin(), l.end());
    return l;
}

QString importVereinMitKennzahl(const Meet& meet, const QString& kennzahl) {
    bool ok = false;
    const int gesucht = TrimBlanks(kennzahl).toInt(&ok);
    if (!ok || gesucht <= 0) return {};
    const auto alle = meet.vereineDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i) {
        if (geloescht(alle[i]) || !FilterPruefung(alle[i].Verband.text())) continue;
        bool zahl = false;
        if (TrimBlanks(alle[i].Kennzahl.text()).toInt(&zahl) == gesucht && zahl) return importVereinsText(alle[i]);
    }
    return {};
}

int importVereinNachText(const Meet& meet, const QString& text) {
    const auto alle = meet.vereineDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i)
        if (importVereinsText(alle[i]) == text) return int(i);
    return 0;
}

QStringList importVerbandListe() { return vereinsVerbandListe(); }

QString setzeImportVerband(QStringList& liste, const QString& text) {
    if (!liste.isEmpty() && liste.last().contains(QStringLiteral("andere"))) liste.removeLast();
    if (!liste.contains(text) && text.contains(QStringLiteral("andere"))) liste << text;
    return liste.contains(text) ? text : QString();
}

bool vereinsarchivMoeglich(const QString& verband, const QString& vereinsID) {
    bool ok = false;
    const int id = TrimBlanks(vereinsID).toInt(&ok);
    return verband.startsWith(QStringLiteral("DSV")) && ok && id > 0;
}

ImportVereinErgebnis legeImportVereinAn(Meet& meet, const NeuerImportVerein& e) {
    ImportVereinErgebnis r;
    auto abgelehnt = [&r](ImportVereinFeld f) {
        r.feld = f;
        r.satzNr = 0;
        return r;
    };
    QString verband = TrimBlanks(e.verband).toUpper();
    if (verband.isEmpty()) verband = QStringLiteral(" ");
    if (verband.contains(QStringLiteral("ANDERE   (  )")) ||
        (verband.contains(QStringLiteral("ANDERE")) && verband.contains(QStringLiteral("DSV")))) {
        fehler(QStringLiteral("Der Verband ist ungültig !"));
        return abgelehnt(ImportVereinFeld::Verband);
    }
    QString archiv = TrimBlanks(e.archiv).toUpper();
    if (archiv.isEmpty()) archiv = QStringLiteral(" ");
    r.archivName = archiv;
    const bool gueltig = std::all_of(archiv.begin(), archiv.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
    if (!gueltig) {
        fehler(kArchivnameUngueltig);
        return abgelehnt(ImportVereinFeld::Archiv);
    }
    const bool gelistet = std::any_of(e.archivListe.begin(), e.archivListe.end(), [&](const QString& n) {
        return n.compare(archiv, Qt::CaseInsensitive) == 0;
    });
    if (!gelistet) {
        if (ZeigeMeldung(QStringLiteral("Soll das Archiv \"") + archiv + QStringLiteral("\" angelegt werden ?"), 2, 1, skJa,
                         skNein, 0, 0, 'C', 3, mrJa, true) != mrJa)
            return abgelehnt(ImportVereinFeld::Archiv);
        Aktivenarchiv a(meet.ctx(), archiv);
        if (!a.gueltig()) {
            fehler(kArchivnameUngueltig);
            return abgelehnt(ImportVereinFeld::Archiv);
        }
        a.anlegen();
    }
    if (e.verband.isEmpty()) {
        fehler(QStringLiteral("Der Verband ist ungültig !"));
        return abgelehnt(ImportVereinFeld::Verband);
    }
    const QString name = TrimBlanks(e.bezeichnung);
    if (name.isEmpty() || name == kVereinsnameVorgabe) {
        fehler(QStringLiteral("Der Vereinsname ist ungültig !"));
        return abgelehnt(ImportVereinFeld::Bezeichnung);
    }

    const auto datei = meet.vereineDatei();
    const std::vector<Vereinssatz> alle = datei.readAll();
    int nr = 0;
    for (size_t i = 1; i < alle.size() && nr == 0; ++i)
        if (geloescht(alle[i])) nr = int(i);
    if (nr == 0) nr = int(alle.size());

    Vereinssatz v = alle.empty() ? Vereinssatz{} : alle[0];
    v.Bezeichnung.set(name.left(20));
    v.Archiv.set(archiv.left(20));
    v.Verband.set(e.verband.left(40));
    v.SGSchluessel.set(TrimBlanks(e.sgSchluessel).left(4));
    for (size_t i = 1; i < alle.size(); ++i) {
        if (int(i) == nr || geloescht(alle[i])) continue;
        if (alle[i].Bezeichnung.text() != v.Bezeichnung.text() || alle[i].SGSchluessel.text() != v.SGSchluessel.text())
            continue;
        if (ZeigeMeldung(QStringLiteral("Die gewünschte Bezeichnung ist bereits vorhanden! \nEs können erhebliche "
                                        "Probleme auftreten!\n\nVereinsangaben dennoch speichern?"),
                         2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) != mrJa)
            return abgelehnt(ImportVereinFeld::Bezeichnung);
        break;
    }

    v.PunkteM = 0.0;
    v.PunkteG = 0.0;
    v.PunkteW = 0.0;
    const QString punkte30(30, u'.');
    for (PStr<30>* f : {&v.Partner, &v.Strasse, &v.PLZ, &v.Ort, &v.Land, &v.Telefon, &v.Fax}) f->set(punkte30);
    v.eMail.set(QString(100, u'.'));
    v.Vereinsort.set(e.vereinsort.left(20));
    v.keinePunkte = false;
    for (auto& b : v.Bemerkung) b.set(QString());
    v.SortierSchluessel.set(QString());
    v.Pauschale = 0.0;
    v.Kennzahl.set(e.vereinsID.left(4));
    v.Langname.set(TrimBlanks(e.meldenderVerein).left(50));
    v.Meldegeld_Prozent = 100.0;
    v.Vormerkung_MeldeBest = e.vormerkung;
    for (auto& b : v.ReserveBoolean) b = false;
    for (auto& b : v.ReserveByte) b = 0;
    for (auto& b : v.ReserveInt) b = 0;
    for (auto& b : v.ReserveReal) b = 0.0;
    for (auto& s : v.Speicher) s = 0.0;
    // The slot is chosen again under the file's lock: a club another workstation
    // saved meanwhile keeps its record.
    r.satzNr = int(belegeSatz(datei, [](const Vereinssatz& v) { return geloescht(v); },
        [](const std::vector<Vereinssatz>& jetzt) {
            for (size_t i = 1; i < jetzt.size(); ++i)
                if (geloescht(jetzt[i])) return qint64(i);
            return qint64(jetzt.size());
        },
        [&](qint64 satz) {
            v.SatzNr = uint16_t(satz);
            return v;
        }));
    // Every club has its relay placeholder, as a club saved in the club dialog.
    GetClubRelayNameRecord(meet, r.satzNr);
    return r;
}

int nimmImportVerein(Meet& meet, const QString& text, bool vormerkung, const NachDemLesen& nachDemLesen) {
    const int nr = text.isEmpty() ? 0 : importVereinNachText(meet, text);
    if (nr == 0) {
        fehler(QStringLiteral("Der Vereinsname ist ungültig !"));
        return 0;
    }
    // Renamed at another station meanwhile: it is no longer the club the user chose.
    if (!aendereImportSatz(
            meet.vereineDatei(), nr, aufbauVereinssatz(),
            // The box marks a club; it does not show the mark the club has. Left unticked,
            // a mark set earlier (not yet taken by the entry confirmation) stays.
            [&](Vereinssatz& v) {
                if (vormerkung) v.Vormerkung_MeldeBest = true;
            },
            nachDemLesen)) {
        fehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + TrimBlanks(text)));
        return 0;
    }
    return nr;
}

} // namespace wellar
