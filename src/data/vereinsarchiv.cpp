#include "vereinsarchiv.h"
#include "satzweise.h"
#include "tuerrecht.h"

#include "context.h"
#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "texte.h"

#include <QFileInfo>

namespace wellar {

namespace {

const QString kKeinDatensatz = QStringLiteral("Es wurde\n\nkein passender Datensatz\n\ngefunden.");

void setze(PStr<70>& feld, const QString& wert) { feld.setPadded(TrimBlanks(wert).left(70)); }

Vereinsarchivsatz alsSatz(const Vereinsarchivdaten& d) {
    Vereinsarchivsatz s = Vereinsarchiv::leererSatz();
    setze(s.Bezeichnung, d.bezeichnung);
    setze(s.Langname, d.langname);
    setze(s.Vereinsort, d.vereinsort);
    setze(s.Kennzahl, d.kennzahl);
    setze(s.Archiv, d.archiv);
    setze(s.DSV_Verband, d.verband);
    return s;
}

void keinDatensatz() { ZeigeMeldung(kKeinDatensatz, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false); }

} // namespace

Vereinsarchiv::Vereinsarchiv(const ProgramContext& ctx)
    : Vereinsarchiv(resolvePath(ctx.archivFolder() + QStringLiteral("Vereinsnamen.ARC"))) {}

Vereinsarchiv::Vereinsarchiv(const QString& pfad)
    : pfad_(pfad), ersetzer_([](const QString& p, const QByteArray& b, QString* f) { return writeFileAtomically(p, b, f); }) {}

Vereinsarchivsatz Vereinsarchiv::leererSatz() {
    Vereinsarchivsatz s{};
    const QString leer(70, u' ');
    for (PStr<70>* f : {&s.Bezeichnung, &s.Langname, &s.Vereinsort, &s.Kennzahl, &s.Archiv, &s.DSV_Verband}) f->set(leer);
    for (int i = 0; i < 7; ++i) s.Reserve[i].set(leer);
    return s;
}

bool Vereinsarchiv::vorhanden() const { return RecordFile<Vereinsarchivsatz>(pfad_).exists(); }

std::vector<Vereinsarchivdaten> Vereinsarchiv::liesAlle() const {
    std::vector<Vereinsarchivdaten> out;
    const RecordFile<Vereinsarchivsatz> f(pfad_);
    if (!f.exists()) return out;
    for (const Vereinsarchivsatz& s : f.readAll()) out.push_back(alsDaten(s));
    return out;
}

int Vereinsarchiv::suche(const QString& vereinsID) const {
    const auto alle = liesAlle();
    const QString id = TrimBlanks(vereinsID);
    for (size_t i = 1; i < alle.size(); ++i)
        if (alle[i].kennzahl == id) return int(i);
    return 0;
}

Vereinsarchivdaten Vereinsarchiv::alsDaten(const Vereinsarchivsatz& s) {
    return {TrimBlanks(s.Bezeichnung.text()), TrimBlanks(s.Langname.text()), TrimBlanks(s.Vereinsort.text()),
            TrimBlanks(s.Kennzahl.text()),    TrimBlanks(s.Archiv.text()),   TrimBlanks(s.DSV_Verband.text())};
}

Vereinsarchivdaten Vereinsarchiv::lies(int nr) const { return alsDaten(liesSatz(nr)); }

Vereinsarchivsatz Vereinsarchiv::liesSatz(int nr) const { return RecordFile<Vereinsarchivsatz>(pfad_).read(nr); }

void Vereinsarchiv::schreibe(int nr, const Vereinsarchivdaten& d) const {
    RecordFile<Vereinsarchivsatz>(pfad_).writeMitRecht(Schreibrechtquelle::tuer(), nr, alsSatz(d));
}

bool Vereinsarchiv::schreibeUeberGelesenes(int nr, Vereinsarchivsatz& gelesen, const Vereinsarchivdaten& d) const {
    const RecordFile<Vereinsarchivsatz> f(pfad_);
    // The user's change: only the fields whose shown text was edited, so a field the
    // user left alone meets nothing another station saved there meanwhile.
    Vereinsarchivsatz geaendert = gelesen;
    const Vereinsarchivdaten alt = alsDaten(gelesen);
    const auto nimm = [](PStr<70>& feld, const QString& vorher, const QString& wert) {
        if (vorher != TrimBlanks(wert)) setze(feld, wert);
    };
    nimm(geaendert.Bezeichnung, alt.bezeichnung, d.bezeichnung);
    nimm(geaendert.Langname, alt.langname, d.langname);
    nimm(geaendert.Vereinsort, alt.vereinsort, d.vereinsort);
    nimm(geaendert.Kennzahl, alt.kennzahl, d.kennzahl);
    nimm(geaendert.Archiv, alt.archiv, d.archiv);
    nimm(geaendert.DSV_Verband, alt.verband, d.verband);
    const qint64 g = f.recordSize();
    bool geschrieben = false;
    unterSatzsperre(f, [&](const QByteArray& alle) {
        // Removed meanwhile (the archive's deletion moves the rest down): refused.
        if (nr < 1 || (qint64(nr) + 1) * g > alle.size()) return;
        const QByteArray jetzt = alle.mid(qint64(nr) * g, g);
        QByteArray neu;
        if (jetzt == recordBytes(gelesen)) {
            neu = recordBytes(alsSatz(d));
        } else {
            const RueckschriebRoh r = fuehreUeberGelesenesZusammen(jetzt, recordBytes(gelesen), recordBytes(geaendert),
                                                                   aufbauVereinsarchivsatz());
            if (r.art == Rueckschrieb::Abgewiesen) {
                gelesen = recordFromBytes<Vereinsarchivsatz>(jetzt);
                return;
            }
            neu = r.jetzt;
        }
        if (neu != jetzt) schreibeSaetzeRaw(Schreibrechtquelle::tuer(), f, {{nr, neu}});
        gelesen = recordFromBytes<Vereinsarchivsatz>(neu);
        geschrieben = true;
    });
    return geschrieben;
}

void Vereinsarchiv::legeAn() const {
    const RecordFile<Vereinsarchivsatz> f(pfad_);
    if (f.exists()) return;
    const QString ordner = QFileInfo(pfad_).absolutePath();
    if (ensureFolder(ordner).isEmpty()) throw MeetIoError(ordner, QStringLiteral("Ordner kann nicht angelegt werden"));
    f.createIfMissing(leererSatz());
}

int Vereinsarchiv::haengeAn(const Vereinsarchivdaten& d) const {
    legeAn();
    return int(RecordFile<Vereinsarchivsatz>(pfad_).append(alsSatz(d)));
}

namespace {

// The first record from 1 of `alle` whose trimmed club ID is `id`; -1 when none.
qint64 ersterMitKennzahl(const QByteArray& alle, const QString& vereinsID) {
    const qint64 g = qint64(sizeof(Vereinsarchivsatz));
    const QString id = TrimBlanks(vereinsID);
    for (qint64 i = 1; (i + 1) * g <= alle.size(); ++i)
        if (Vereinsarchiv::alsDaten(recordFromBytes<Vereinsarchivsatz>(alle.mid(i * g, g))).kennzahl == id) return i;
    return -1;
}

} // namespace

Vereinsarchiv::Ergebnis Vereinsarchiv::archiviere(const Vereinsarchivdaten& d, bool ueberschreiben) const {
    legeAn();
    const RecordFile<Vereinsarchivsatz> f(pfad_);
    Ergebnis e = Ergebnis::Angehaengt;
    belegeSatzRaw(
        f,
        [&](const QByteArray& alle) {
            const qint64 nr = ersterMitKennzahl(alle, d.kennzahl);
            if (nr < 0) return qint64(alle.size() / f.recordSize());
            e = ueberschreiben ? Ergebnis::Ueberschrieben : Ergebnis::Vorhanden;
            return ueberschreiben ? nr : qint64(-1);
        },
        [&](qint64) { return recordBytes(alsSatz(d)); });
    return e;
}

Vereinsarchiv::Ergebnis Vereinsarchiv::loescheKennzahl(const QString& vereinsID, QString* fehler) const {
    return loescheGefundenen([&](const QByteArray& alle) { return ersterMitKennzahl(alle, vereinsID); }, fehler);
}

Vereinsarchiv::Ergebnis Vereinsarchiv::loescheGelesenen(int nr, const Vereinsarchivsatz& gelesen, QString* fehler) const {
    return loescheGefundenen(
        [&](const QByteArray& alle) {
            return findeGelesenenRaw(alle, qint64(sizeof(Vereinsarchivsatz)), nr, recordBytes(gelesen), {}, 1);
        },
        fehler);
}

Vereinsarchiv::Ergebnis Vereinsarchiv::loescheGefundenen(const std::function<qint64(const QByteArray&)>& finde,
                                                        QString* fehler) const {
    const RecordFile<Vereinsarchivsatz> f(pfad_);
    if (!f.exists()) return Ergebnis::NichtGefunden;
    Ergebnis e = Ergebnis::NichtGefunden;
    // Found and removed under the file's lock: a club another station adds meanwhile
    // waits and lands in the new file, and the record removed is the one meant.
    unterSatzsperre(f, [&](const QByteArray& jetzt) {
        const qint64 nr = finde(jetzt);
        if (nr < 1) return;
        QByteArray inhalt = jetzt;
        inhalt.remove(nr * f.recordSize(), f.recordSize());
        e = ersetzer_(f.diskPath(), inhalt, fehler) ? Ergebnis::Geloescht : Ergebnis::Fehlgeschlagen;
    });
    return e;
}

bool Vereinsarchiv::loesche(int nr, QString* fehler) const {
    const RecordFile<Vereinsarchivsatz> f(pfad_);
    // Under the file's lock: a club another station adds meanwhile waits and lands in
    // the new file instead of being lost with the old one.
    bool ersetzt = false;
    unterSatzsperre(f, [&](const QByteArray& jetzt) {
        const qint64 g = f.recordSize();
        if (nr < 1 || nr >= jetzt.size() / g) {
            if (fehler) *fehler = QStringLiteral("Datensatz %1 nicht vorhanden").arg(nr);
            return;
        }
        QByteArray inhalt = jetzt;
        inhalt.remove(qint64(nr) * g, g);
        ersetzt = ersetzer_(f.diskPath(), inhalt, fehler);
    });
    return ersetzt;
}

bool archiviereVerein(const ProgramContext& ctx, const Vereinsarchivdaten& d) {
    const Vereinsarchiv archiv(ctx);
    // Looked up and written in one locked step each: the entry overwritten is the
    // club's own wherever another station's deletion moved it.
    if (archiv.archiviere(d, false) != Vereinsarchiv::Ergebnis::Vorhanden) return true;
    if (ZeigeMeldung(QStringLiteral("Sollen die bisherigen Daten\n\nmit den aktuellen Daten\n\nüberschrieben werden ?"), 2,
                     2, skJa, skNein, 0, 0, 'C', 3, 0, true) != mrJa)
        return false;
    archiv.archiviere(d, true);
    return true;
}

std::optional<Vereinsarchivdaten> liesVereinAusArchiv(const ProgramContext& ctx, const QString& vereinsID) {
    const Vereinsarchiv archiv(ctx);
    const int nr = archiv.suche(vereinsID);
    if (nr == 0) {
        keinDatensatz();
        return std::nullopt;
    }
    return archiv.lies(nr);
}

namespace {

// The question, then `loesche`, and what came of it.
bool loescheNachFrage(const std::function<Vereinsarchiv::Ergebnis(QString* fehler)>& loesche, const QString& wegDerweil) {
    if (ZeigeMeldung(QStringLiteral("Sollen die gespeicherten Daten\n\ng e l ö s c h t\n\nwerden ?"), 2, 2, skJa, skNein, 0,
                     0, 'C', 3, 0, true) != mrJa)
        return false;
    QString fehler;
    switch (loesche(&fehler)) {
    case Vereinsarchiv::Ergebnis::Geloescht:
        ZeigeMeldung(QStringLiteral("Der Datensatz wurde gelöscht."), 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
        return true;
    case Vereinsarchiv::Ergebnis::NichtGefunden: zeigeFehler(wegDerweil); return false;
    default:
        zeigeFehler(QStringLiteral("Das Vereinsarchiv konnte nicht geschrieben werden:\n\n") + fehler +
                    QStringLiteral("\n\nEs bleibt unverändert."));
        return false;
    }
}

} // namespace

bool loescheVereinImArchiv(const ProgramContext& ctx, const QString& vereinsID) {
    const Vereinsarchiv archiv(ctx);
    if (archiv.suche(vereinsID) == 0) {
        keinDatensatz();
        return false;
    }
    // The entry goes by its club ID as the archive holds it after the question.
    return loescheNachFrage([&](QString* fehler) { return archiv.loescheKennzahl(vereinsID, fehler); },
                            QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz gelöscht."));
}

bool loescheVereinsarchivsatz(const ProgramContext& ctx, int nr, const Vereinsarchivsatz& gelesen) {
    const Vereinsarchiv archiv(ctx);
    return loescheNachFrage([&](QString* fehler) { return archiv.loescheGelesenen(nr, gelesen, fehler); },
                            QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert oder "
                                           "gelöscht.\n\nEr wird nicht gelöscht: ") +
                                TrimBlanks(gelesen.Bezeichnung.text()));
}

} // namespace wellar
