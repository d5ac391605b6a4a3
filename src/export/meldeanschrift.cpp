#include "meldeanschrift.h"

#include "rufnummer.h"
#include "satzrueckschrieb.h"

#include "eingabe.h"
#include "hinweis.h"
#include "paths.h"
#include "satzvergabe.h"
#include "texte.h"
#include "meet/veranstaltungsdaten.h"

namespace wellar {

namespace {

const QString& kFrage = kMeldeanschriftLeer;

QString oderFragezeichen(const QString& s) {
    const QString t = TrimBlanks(s);
    return t.isEmpty() ? kFrage : t;
}

} // namespace

RecordFile<TransferVereinssatz> transferVereinsDatei(const ProgramContext& ctx) {
    return RecordFile<TransferVereinssatz>(joinPath(ctx.dataFolder, QStringLiteral("M_Verein_2.dat")));
}

TransferVereinssatz leererTransferVereinssatz() {
    TransferVereinssatz t{};
    t.SatzNr = 0;
    t.Verein = kFrage;
    t.Verband = kFrage;
    for (auto* f : {&t.Familienname, &t.Vorname, &t.Strasse, &t.PLZ, &t.Ort, &t.Land, &t.Telefon, &t.Fax}) *f = kFrage;
    t.eMail = kFrage;
    t.Kennzahl = QStringLiteral("----");
    return t;
}

void legeTransferVereinsDateiAn(const ProgramContext& ctx) {
    const auto datei = transferVereinsDatei(ctx);
    datei.createIfMissing(leererTransferVereinssatz());
}

TransferVereinssatz LiesMeldeanschrift(const ProgramContext& ctx) {
    legeTransferVereinsDateiAn(ctx);
    return transferVereinsDatei(ctx).read(0);
}

void normalisiereMeldeanschrift(Meldeanschrift& a) {
    if (TrimBlanks(a.Land) == kFrage) a.Land.clear();
    if (TrimBlanks(a.Fax).isEmpty()) a.Fax = kFrage;
    if (TrimBlanks(a.eMail).isEmpty()) a.eMail = kFrage;
}

TransferVereinssatz transferVereinssatzAus(const Meldeanschrift& a, int satzNr) {
    TransferVereinssatz t = leererTransferVereinssatz();
    t.SatzNr = uint16_t(satzNr);
    t.Verein = TrimBlanks(a.Verein).left(40);
    t.Verband = kFrage;
    t.Familienname = TrimBlanks(a.Partner).left(40);
    t.Vorname = QString();
    t.Strasse = TrimBlanks(a.Strasse).left(40);
    t.PLZ = TrimBlanks(a.PLZ).left(40);
    t.Ort = TrimBlanks(a.Ort).left(40);
    t.Land = TrimBlanks(a.Land).left(40);
    t.Telefon = TrimBlanks(a.Telefon).left(40);
    t.Fax = TrimBlanks(a.Fax).left(40);
    t.eMail = TrimBlanks(a.eMail).left(60);
    return t;
}

TransferVereinssatz mitMeldeanschrift(TransferVereinssatz satz, const Meldeanschrift& a) {
    const TransferVereinssatz t = transferVereinssatzAus(a, 0);
    using T = TransferVereinssatz;
    for (auto feld : {&T::Verein, &T::Familienname, &T::Vorname, &T::Strasse, &T::PLZ, &T::Ort, &T::Land, &T::Telefon, &T::Fax})
        satz.*feld = t.*feld;
    satz.SatzNr = t.SatzNr;
    satz.Verband = t.Verband;
    satz.eMail = t.eMail;
    return satz;
}

bool SpeichereMeldeanschrift(const ProgramContext& ctx, TransferVereinssatz& gelesen, Meldeanschrift& a) {
    normalisiereMeldeanschrift(a);
    legeTransferVereinsDateiAn(ctx);
    return SchreibeMeldeanschriftSatz(ctx, gelesen, mitMeldeanschrift(gelesen, a));
}

bool SchreibeMeldeanschriftSatz(const ProgramContext& ctx, TransferVereinssatz& gelesen, TransferVereinssatz neu) {
    // Each field of its own: the code another program may have put into the record,
    // and an address field another station saved that the dialog left, stay.
    static const Satzaufbau aufbau{{WELLAR_FELD(TransferVereinssatz, SatzNr), WELLAR_FELD(TransferVereinssatz, Verein),
                                    WELLAR_FELD(TransferVereinssatz, Verband), WELLAR_FELD(TransferVereinssatz, Familienname),
                                    WELLAR_FELD(TransferVereinssatz, Vorname), WELLAR_FELD(TransferVereinssatz, Strasse),
                                    WELLAR_FELD(TransferVereinssatz, PLZ), WELLAR_FELD(TransferVereinssatz, Ort),
                                    WELLAR_FELD(TransferVereinssatz, Land), WELLAR_FELD(TransferVereinssatz, Telefon),
                                    WELLAR_FELD(TransferVereinssatz, Fax), WELLAR_FELD(TransferVereinssatz, eMail)},
                                   {}};
    TransferVereinssatz jetzt{};
    const bool geschrieben =
        schreibeUeberGelesenes(transferVereinsDatei(ctx), 0, gelesen, neu, aufbau, &jetzt) != Rueckschrieb::Abgewiesen;
    gelesen = jetzt;
    return geschrieben;
}

QString textMeldeanschriftNichtGespeichert() {
    return textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: die Meldeanschrift"));
}

Meldeanschrift meldeanschriftAus(const TransferVereinssatz& t) {
    Meldeanschrift a;
    a.Verein = t.Verein.text();
    a.Partner = t.Familienname.text();
    a.Strasse = t.Strasse.text();
    a.PLZ = t.PLZ.text();
    a.Ort = t.Ort.text();
    a.Land = t.Land.text();
    a.Telefon = t.Telefon.text();
    a.Fax = t.Fax.text();
    a.eMail = t.eMail.text();
    return a;
}

QStringList meldeadressenProfile(const ProgramContext& ctx) {
    QStringList namen;
    const auto datei = transferVereinsDatei(ctx);
    if (!datei.exists()) return namen;
    const auto alle = datei.readAll();
    for (size_t i = 1; i < alle.size(); ++i)
        if (alle[i].SatzNr != 0) namen << TrimBlanks(alle[i].Verein.text());
    return namen;
}

int SpeichereProfil(const ProgramContext& ctx, const QString& name, bool neu, const Meldeanschrift& a) {
    legeTransferVereinsDateiAn(ctx);
    const auto datei = transferVereinsDatei(ctx);
    const QString gesucht = TrimBlanks(name).left(40);
    Meldeanschrift p = a;
    p.Verein = gesucht;
    if (TrimBlanks(p.Land) == kFrage) p.Land.clear();
    p.Fax = oderFragezeichen(p.Fax);
    p.eMail = oderFragezeichen(p.eMail);
    // The record (the profile's own, a free one or a new one at the end) is chosen and
    // written, with its number, in one step under the record lock: the profile's own
    // under its name where it stands now.
    const auto gebaut = [&](qint64 ziel) { return transferVereinssatzAus(p, int(ziel)); };
    qint64 nr = -1;
    unterSatzsperre(datei, [&](const QByteArray&) {
        if (!neu)
            nr = schreibeUnterNamenRaw(datei, -1, [&](qint64 ziel) { return recordBytes(gebaut(ziel)); },
                                       [&](const QByteArray& r) {
                                           const TransferVereinssatz t = recordFromBytes<TransferVereinssatz>(r);
                                           return t.SatzNr != 0 && TrimBlanks(t.Verein.text()) == gesucht;
                                       });
        if (nr >= 0) return;
        const auto frei = [](const TransferVereinssatz& t) { return t.SatzNr == 0; };
        nr = belegeSatz(
            datei, frei,
            [&](const std::vector<TransferVereinssatz>& alle) {
                for (size_t i = 1; neu && i < alle.size(); ++i)
                    if (frei(alle[i])) return qint64(i);
                return qint64(alle.size());
            },
            gebaut);
    });
    return int(nr);
}

std::optional<Meldeanschrift> LadeProfil(const ProgramContext& ctx, const QString& name) {
    const auto datei = transferVereinsDatei(ctx);
    if (!datei.exists()) return std::nullopt;
    const auto alle = datei.readAll();
    const QString gesucht = TrimBlanks(name);
    for (size_t i = 1; i < alle.size(); ++i)
        if (alle[i].SatzNr != 0 && TrimBlanks(alle[i].Verein.text()) == gesucht) return meldeanschriftAus(alle[i]);
    return std::nullopt;
}

bool LoescheProfil(const ProgramContext& ctx, const QString& name) {
    const auto datei = transferVereinsDatei(ctx);
    if (!datei.exists()) return false;
    const auto alle = datei.readAll();
    const QString gesucht = TrimBlanks(name);
    for (size_t i = 1; i < alle.size(); ++i) {
        if (alle[i].SatzNr != 0 && TrimBlanks(alle[i].Verein.text()) == gesucht) {
            // Marked free only while it is still exactly that profile as read.
            TransferVereinssatz gelesen = alle[i], frei = gelesen;
            frei.SatzNr = 0;
            return schreibeUeberGelesenes(datei, qint64(i), gelesen, frei, Satzaufbau{}) != Rueckschrieb::Abgewiesen;
        }
    }
    return false;
}

// ---------------------------------------------------------------- Meldeschluss.dat

MeldeschlussTexte LiesMeldeschluss(const Meet& meet) {
    MeldeschlussTexte t;
    if (!meet.isOpen()) return t;
    const auto datei = meet.file<Meldeschlusssatz>(dateien::MeldeschlussDat);
    if (!datei.exists() || datei.count() == 0) return t;
    const Meldeschlusssatz s = datei.read(0);
    t.Meldeschluss = s.Datum.text();
    t.MeldeUhrzeit = s.Uhrzeit.text();
    t.Ausschreibung = s.Ausschreibung.text();
    t.Besonderes = s.Besonderes.text();
    return t;
}

namespace {

Meldeschlusssatz meldeschlusssatz(const MeldeschlussTexte& t) {
    Meldeschlusssatz s{};
    s.Datum = t.Meldeschluss.left(20);
    s.Uhrzeit = t.MeldeUhrzeit.left(20);
    s.Ausschreibung = t.Ausschreibung.left(100);
    s.Besonderes = t.Besonderes.left(100);
    return s;
}

} // namespace

bool SchreibeMeldeschluss(const Meet& meet, MeldeschlussTexte& gelesen, const MeldeschlussTexte& t) {
    const auto datei = meet.file<Meldeschlusssatz>(dateien::MeldeschlussDat);
    // A meet without the file gets the texts as shown; then the texts changed here go
    // over the record as it is now, field by field.
    Meldeschlusssatz alt = meldeschlusssatz(gelesen), neu = meldeschlusssatz(t);
    datei.createIfMissing(alt);
    static const Satzaufbau aufbau{{WELLAR_FELD(Meldeschlusssatz, Datum), WELLAR_FELD(Meldeschlusssatz, Uhrzeit),
                                    WELLAR_FELD(Meldeschlusssatz, Ausschreibung), WELLAR_FELD(Meldeschlusssatz, Besonderes)},
                                   {}};
    // Only the texts that differ from what was shown count as changed: the bytes behind
    // a shorter text are the record's own.
    Meldeschlusssatz jetzt = datei.read(0);
    const auto gleich = [](const auto& a, const auto& b) { return a.text() == b.text(); };
    Meldeschlusssatz vorlage = alt;
    if (gleich(jetzt.Datum, alt.Datum)) vorlage.Datum = jetzt.Datum;
    if (gleich(jetzt.Uhrzeit, alt.Uhrzeit)) vorlage.Uhrzeit = jetzt.Uhrzeit;
    if (gleich(jetzt.Ausschreibung, alt.Ausschreibung)) vorlage.Ausschreibung = jetzt.Ausschreibung;
    if (gleich(jetzt.Besonderes, alt.Besonderes)) vorlage.Besonderes = jetzt.Besonderes;
    Meldeschlusssatz ziel = vorlage;
    if (!gleich(neu.Datum, alt.Datum)) ziel.Datum = neu.Datum;
    if (!gleich(neu.Uhrzeit, alt.Uhrzeit)) ziel.Uhrzeit = neu.Uhrzeit;
    if (!gleich(neu.Ausschreibung, alt.Ausschreibung)) ziel.Ausschreibung = neu.Ausschreibung;
    if (!gleich(neu.Besonderes, alt.Besonderes)) ziel.Besonderes = neu.Besonderes;
    // Written or refused, the texts shown next are the record as it is now.
    Meldeschlusssatz danach;
    const bool ok = schreibeUeberGelesenes(datei, 0, vorlage, ziel, aufbau, &danach) != Rueckschrieb::Abgewiesen;
    gelesen.Meldeschluss = danach.Datum.text();
    gelesen.MeldeUhrzeit = danach.Uhrzeit.text();
    gelesen.Ausschreibung = danach.Ausschreibung.text();
    gelesen.Besonderes = danach.Besonderes.text();
    return ok;
}

// ---------------------------------------------------------------- dialog rules

bool MeldeprogrammOkErlaubt(const Meldeanschrift& a) {
    const QString verein = TrimBlanks(a.Verein), mail = TrimBlanks(a.eMail), land = TrimBlanks(a.Land);
    return verein != kFrage && mail != kFrage && !mail.isEmpty() && land != kFrage && !land.isEmpty();
}

QString meldeVorwahl(const QString& land) {
    // Yugoslavia has no code of its own any more: the '+' alone starts the number.
    if (land.contains(QStringLiteral("( YUG )"))) return QStringLiteral("+");
    const QString v = meet::landesVorwahl(land);
    return v.isEmpty() ? QStringLiteral("+") : v;
}

QString eMailVerlassen(const QString& text, bool* fehler) {
    if (fehler) *fehler = false;
    const QString t = TrimBlanks(text);
    if (t.isEmpty()) return kFrage;
    if (t != kFrage && CheckEmailAddressList(t) && fehler) *fehler = true;
    return t;
}

bool pruefeMeldeUhrzeit(const QString& text) {
    bool okH = false, okM = false;
    const int h = text.mid(0, 2).toInt(&okH);
    const int m = text.mid(3, 2).toInt(&okM);
    if (okH && okM && h >= 0 && h <= 23 && m >= 0 && m <= 59) return true;
    ZeigeMeldung(QStringLiteral("Es sind nur Uhrzeiten\n\nvon \"00:00\"   bis \"23:59\"\n\nerlaubt."), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK,
                 true);
    return false;
}

QString ausschreibungVerlassen(const QString& text, bool* fehler) {
    if (fehler) *fehler = false;
    QString t = TrimBlanks(text);
    if (t.isEmpty()) return kFrage;
    if (t == kFrage) return t;
    const QString gross = t.toUpper();
    if (!gross.startsWith(QStringLiteral("HTTP://")) && !gross.startsWith(QStringLiteral("HTTPS://")))
        t.prepend(QStringLiteral("http://"));
    if (!t.contains(QLatin1Char('.'))) {
        ZeigeMeldung(QStringLiteral("Die Internet-Adresse ist fehlerhaft !\n\n( \".\"  erwartet )"), 1, 1, skOK, 0, 0, 0, 'E', 3,
                     mrOK, true);
        if (fehler) *fehler = true;
    }
    return t;
}

bool meldeschlussVergangen(const QString& datum, const QDate& heute) {
    const QString d = TrimBlanks(datum);
    QString jahr = d.mid(6);
    if (jahr.size() == 2) jahr.prepend(QStringLiteral("20"));
    const QString schluss = jahr + d.mid(3, 2) + d.left(2);
    return schluss < heute.toString(QStringLiteral("yyyyMMdd"));
}

int meldeLandIndex(const QString& gespeichert) {
    const QString land = TrimBlanks(gespeichert);
    if (land.isEmpty() || land == kFrage) return meet::kLandDeutschland;
    // The first country of the list is a country like any other, and one the list
    // lacks is no reason to send Germany: -1 keeps it as it stands.
    return int(meet::laenderListe().indexOf(land));
}

std::vector<bool> anfangsAuswahl(const std::vector<WkTitelSatz>& wks) {
    std::vector<bool> a(wks.size(), true);
    if (!a.empty()) a[0] = false;
    for (size_t n = 1; n < wks.size(); ++n) {
        const int v = wks[n].VorlaufVonWk;
        if (v > 0 && size_t(v) < a.size()) a[size_t(v)] = false;
    }
    return a;
}

QString verzeichnisAnzeige(const QString& ordner) {
    QString t = ordner;
    t.replace(QLatin1Char('/'), QStringLiteral(" / "));
    t.replace(QLatin1Char('\\'), QStringLiteral(" \\ "));
    if (t.size() > 20 && !t.contains(QLatin1Char(' '))) t.replace(QLatin1Char('-'), QStringLiteral(" - "));
    return t;
}

} // namespace wellar
