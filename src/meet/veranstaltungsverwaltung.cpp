#include "veranstaltungsverwaltung.h"
#include "mehrdateienvorgang.h"

#include "eintraege.h"
#include "fields.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "personen.h"
#include "rekorde.h"
#include "satzvergabe.h"
#include "siegerehrung.h"
#include "ordnersperre.h"
#include "sperren.h"
#include "standardvorlagen.h"
#include "texte.h"
#include "vorgabedateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <sys/stat.h>

namespace wellar::meet {

namespace {

const QString kLagen100 = QStringLiteral("100 m Lagen");
const QString kLagen200 = QStringLiteral("200 m Lagen");

int meldung(const QString& text, char art, int schalter1, int schalter2, bool ton) {
    const int anzahl = schalter2 ? 2 : 1;
    return ZeigeMeldung(text, anzahl, 1, schalter1, schalter2, 0, 0, art, 3, schalter2 ? mrJa : mrOK, ton);
}
void hinweis(const QString& text, char art, bool ton) { meldung(text, art, skOK, 0, ton); }
bool frage(const QString& text, char art = 'C') { return meldung(text, art, skJa, skNein, art == 'C') == mrJa; }

const QString kKopierVermerk = QStringLiteral(".sperre");

// The entry of `name` in `ordner`, any letter case; empty when none.
QString eintragIn(const QString& ordner, const QString& name) {
    const QDir d(ordner);
    for (const QString& e : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (e.compare(name, Qt::CaseInsensitive) == 0) return d.filePath(e);
    return QString();
}

// The meet folder `name` of VERAN as the list shows it: "Kreis" and "KREIS" are two
// meets on this file system, and the wrong one must never be deleted, copied or
// moved. Another letter case is taken only where it names a single folder.
QString meetOrdnerIn(const QString& veran, const QString& name) {
    const QDir d(veran);
    const QFileInfo f(d.filePath(name));
    if (f.exists() || f.isSymLink()) return f.filePath();
    QString treffer;
    for (const QString& e : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (e.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (!treffer.isEmpty()) return QString();
        treffer = d.filePath(e);
    }
    return treffer;
}

// A move or delete of a meet folder is noted in VERAN before its first step: the
// note (locked while the run goes on) names the folder, and beside it lies the
// run's identity file, of which the run's meet lock is a hard link. A delete
// takes the folder away under the note's name. A run cut off by a crash is thus
// finished or undone by the next clean-up, and its lock is told from any other.
const QString kLoeschen = QStringLiteral(".loeschen-");
const QString kVerschieben = QStringLiteral(".verschieben-");
const QString kKennung = QStringLiteral(".kennung");

struct Ordnerauftrag {
    Arbeitsvermerk vermerk;
    QString basis;    // VERAN/.loeschen-… : the note is basis + ".sperre", a deleted folder goes to basis
    QString kennung;  // basis + ".kennung"
    bool fertig = true;

    bool lege(const QString& veran, const QString& art, const QByteArray& inhalt) {
        for (int versuch = 0; versuch < 100 && basis.isEmpty(); ++versuch) {
            const QString b =
                veran + QLatin1Char('/') + art + QString::number(QRandomGenerator::global()->generate64(), 36).left(10);
            if (QFileInfo::exists(b) || !vermerk.lege(b + kKopierVermerk, inhalt)) continue;
            if (!createExclusively(b + kKennung, QByteArray(1, char(1)))) {
                vermerk.entferne();
                continue;
            }
            basis = b;
            kennung = b + kKennung;
        }
        return !basis.isEmpty();
    }
    // Work left for the next clean-up: the note stays.
    void offenLassen() {
        fertig = false;
        vermerk.behalte();
    }
    ~Ordnerauftrag() {
        if (basis.isEmpty() || !fertig) return;
        QFile::remove(kennung);
        vermerk.entferne();
    }
};

bool gleicheDatei(const QString& a, const QString& b) {
    struct stat sa {}, sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void schritt(const char* name) {
    if (ordnerauftragHaken()) ordnerauftragHaken()(QString::fromLatin1(name));
}

// Removes a folder of the hidden copy on every way out unless it was kept.
struct Aufraeumen {
    QString pfad;
    bool behalten = false;
    ~Aufraeumen() {
        if (!behalten && !pfad.isEmpty()) loescheOrdnerbaum(pfad);
    }
};

} // namespace

// ---------------------------------------------------------------- editing

int neueZwischenzeiten(const WkTitelSatz& wk, bool intervall50) {
    const QString name = wk.Name.text();
    const int m = int(name.indexOf(QStringLiteral(" m ")));
    QString d = TrimBlanks(m < 0 ? QString() : name.left(m));
    while (d.contains(QLatin1Char('x'))) d = d.mid(d.indexOf(QLatin1Char('x')) + 1);
    d = TrimBlanks(d);
    if (d.isEmpty()) d = QStringLiteral("0");
    if (wk.EndzeitIstDezimal) return 0;
    bool ok = false;
    const int strecke = d.toInt(&ok);
    if (!ok) return 0;
    // Rounded to the nearest integer, a tie going to the even neighbour.
    const double teiler = intervall50 ? 50.0 : 100.0;
    int s = int(std::nearbyint((strecke + 10) / teiler)) - 1;
    if (s < 0 || s > (intervall50 ? 60 : 30)) s = 0;
    const QString titel = TrimBlanks(name);
    if ((intervall50 && titel == kLagen100) || (!intervall50 && titel == kLagen200)) s = 0;
    return s;
}

void zaehleZwischenzeitenNeu(const Meet& meet, bool intervall50) {
    // Each event whose count changes, in its place.
    aendereSaetze(meet.wkTitelDatei(), [&](Satzaenderung<WkTitelSatz>& wk, qint64 nr) {
        if (nr > 0) wk.feld(&WkTitelSatz::Zwischenzeiten) = uint8_t(neueZwischenzeiten(wk.jetzt(), intervall50));
    });
}

Punktenutzung pruefePunktewertungen(const Meet& meet) {
    Punktenutzung p;
    for (const WkTitelSatz& wk : meet.wkTitelDatei().readAll()) {
        for (int k = 1; k <= kMaxWertungen && !(p.tausend && p.alters); ++k) {
            const WkWertung& w = wk.wertung(k);
            if (w.KonservenNr < 0) continue;
            const char c = w.Punktewertung;
            if (c == 'D' || c == 'F') p.tausend = true;
            if (c >= 'a' && c <= 'e') p.alters = true;
        }
        if (p.tausend && p.alters) break;
    }
    return p;
}

// ---------------------------------------------------------------- copy, move, delete

bool istOrdnername(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QStringLiteral(".") && name != QStringLiteral("..");
}

KopierErgebnis kopiereVeranstaltung(const ProgramContext& ctx, const QString& quelle, const QString& ziel,
                                    const DateiKopierer& kopierer) {
    const QString veran = QDir(ctx.veranFolder()).absolutePath();
    if (!istOrdnername(quelle) || !istOrdnername(ziel)) return KopierErgebnis::KopierenFehlgeschlagen;
    const QString von = meetOrdnerIn(veran, quelle);
    if (von.isEmpty() || !QFileInfo(von).isDir() || QFileInfo(von).isSymLink()) return KopierErgebnis::KopierenFehlgeschlagen;
    if (!eintragIn(veran, ziel).isEmpty()) return KopierErgebnis::ZielVorhanden;

    // A hidden folder no meet can be named like; the meet list skips it. Its note,
    // locked while the copy runs, is made before the folder: a folder without a
    // note is left by a copy that has ended. The note goes after the folder
    // (declared first, destroyed last).
    Arbeitsvermerk vermerk;
    QString versteckt;
    for (int versuch = 0; versuch < 100 && versteckt.isEmpty(); ++versuch) {
        const QString name = veran + QStringLiteral("/.kopie-") +
                             QString::number(QRandomGenerator::global()->generate64(), 36).left(10);
        if (!vermerk.lege(name + kKopierVermerk)) continue;
        if (::mkdir(QFile::encodeName(name).constData(), 0700) == 0) versteckt = name;
        else vermerk.entferne();
    }
    if (versteckt.isEmpty()) return KopierErgebnis::KopierenFehlgeschlagen;
    Aufraeumen versteck{versteckt};
    if (!kopiereOrdnerbaum(von, versteck.pfad, {QStringLiteral("TEMP")}, kopierer))
        return KopierErgebnis::KopierenFehlgeschlagen;
    // Restrict the folder's rights back to the usual ones of a meet folder.
    QFile::setPermissions(versteck.pfad, QFileInfo(von).permissions());
    if (!benenneUmOhneErsetzen(versteck.pfad, veran + QLatin1Char('/') + ziel))
        return KopierErgebnis::UmbenennenFehlgeschlagen;
    versteck.behalten = true;
    return KopierErgebnis::Kopiert;
}

QStringList raeumeKopierResteAuf(const ProgramContext& ctx) {
    QStringList offen;
    const QDir veran(resolvePath(ctx.veranFolder()));
    const QString muster = QStringLiteral(".kopie-*");
    for (const QString& n : veran.entryList({muster}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString ordner = veran.filePath(n);
        Arbeitsvermerk v;
        if (v.uebernimm(ordner + kKopierVermerk)) {
            if (loescheOrdnerbaum(ordner)) v.entferne();
            else offen << ordner;
        } else if (!QFileInfo::exists(ordner + kKopierVermerk)) {
            // Every copy makes its note before its folder: this one's copy has ended
            // without its note (cut off before the note existed, with an older
            // version), and it holds nothing but part of a meet that is still there.
            if (!loescheOrdnerbaum(ordner)) offen << ordner;
        }
    }
    // Notes whose copy is gone already.
    for (const QString& n : veran.entryList({muster + kKopierVermerk}, QDir::Files | QDir::Hidden)) {
        if (QFileInfo::exists(veran.filePath(n.chopped(kKopierVermerk.size())))) continue;
        Arbeitsvermerk v;
        if (v.uebernimm(veran.filePath(n))) v.entferne();
    }
    return offen;
}

std::function<void(const QString& schritt)>& ordnerauftragHaken() {
    static std::function<void(const QString&)> haken;
    return haken;
}

bool verschiebeVeranstaltung(const ProgramContext& ctx, const QString& alt, const QString& neu, bool* gesperrt,
                             const std::function<void()>& gesperrtDann) {
    if (gesperrt) *gesperrt = false;
    const QString veran = QDir::cleanPath(QDir(ctx.veranFolder()).absolutePath());
    if (!istOrdnername(alt) || !istOrdnername(neu)) return false;
    const QString von = meetOrdnerIn(veran, alt);
    if (von.isEmpty()) return false;
    const QString nach = veran + QLatin1Char('/') + neu;
    Ordnerauftrag auftrag;
    if (!auftrag.lege(veran, kVerschieben,
                      QByteArrayLiteral("verschieben\n") + QFile::encodeName(QFileInfo(von).fileName()) + '\n' +
                          QFile::encodeName(neu) + '\n'))
        return false;
    // No other workstation may work in the meet that is renamed; one that registers
    // meanwhile finds the lock in the folder, wherever it is by then, and backs off.
    // The lock goes before the note (declared after it).
    Ordnersperre sperre(ctx, withSlash(von));
    if (!sperre.nimm(auftrag.kennung, Ordnersperre::Vorgangsnotiz::Mitnehmen)) {
        if (gesperrt) *gesperrt = true;
        return false;
    }
    if (gesperrtDann) gesperrtDann();
    schritt("gesperrt");
    if (!benenneUmOhneErsetzen(von, nach)) return false;
    sperre.verschoben(withSlash(nach));
    schritt("verschoben");
    return true;
}

bool loescheVeranstaltungsordner(const ProgramContext& ctx, const QString& name, bool* gesperrt) {
    if (gesperrt) *gesperrt = false;
    if (!istOrdnername(name)) return false;
    const QString veran = QDir::cleanPath(QDir(ctx.veranFolder()).absolutePath());
    const QString pfad = meetOrdnerIn(veran, name);
    // Nothing of that name is gone already; two case twins without an exact match are no answer.
    if (pfad.isEmpty()) return eintragIn(veran, name).isEmpty();
    // Only an entry directly inside VERAN; a link is removed (in one step), never followed.
    if (QDir::cleanPath(QFileInfo(pfad).absolutePath()) != veran) return false;
    if (QFileInfo(pfad).isSymLink() || !QFileInfo(pfad).isDir()) return loescheOrdnerbaum(pfad);

    Ordnerauftrag auftrag;
    if (!auftrag.lege(veran, kLoeschen, QByteArrayLiteral("loeschen\n") + QFile::encodeName(QFileInfo(pfad).fileName()) + '\n'))
        return false;
    {
        Ordnersperre sperre(ctx, withSlash(pfad));
        if (!sperre.nimm(auftrag.kennung, Ordnersperre::Vorgangsnotiz::Mitnehmen)) {
            if (gesperrt) *gesperrt = true;
            return false;
        }
        schritt("gesperrt");
        // Out of reach in one step, under a hidden name that neither the meet list
        // nor a registration ever enters; only then is it taken apart.
        if (umbenennenOhneErsetzen(pfad, auftrag.basis) != Umbenennung::Ok) return false;
        sperre.verschoben(withSlash(auftrag.basis));
    }
    schritt("versteckt");
    // A station that registered just before the rename steps back by itself; its
    // marker may hold TEMP a moment longer.
    bool weg = false;
    for (int versuch = 0; versuch < 30 && !weg; ++versuch) {
        if (versuch) QThread::msleep(100);
        weg = loescheMeetordner(auftrag.basis);
    }
    if (!weg) auftrag.offenLassen();
    return weg;
}

QStringList raeumeOrdnerauftraegeAuf(const ProgramContext& ctx) {
    QStringList offen;
    const QDir veran(resolvePath(ctx.veranFolder()));
    for (const QString& art : {kLoeschen, kVerschieben}) {
        for (const QString& n : veran.entryList({art + QStringLiteral("*") + kKopierVermerk}, QDir::Files | QDir::Hidden)) {
            Arbeitsvermerk v;
            // A run still going on (here or at another workstation) holds its note.
            if (!v.uebernimm(veran.filePath(n))) continue;
            const QString basis = veran.filePath(n.chopped(kKopierVermerk.size()));
            const QString kennung = basis + kKennung;
            const QList<QByteArray> zeilen = v.inhalt().split('\n');
            bool ok = true;
            // The lock of the run, where it was left: in the folder before or after a
            // move, or in a folder a delete had not yet taken away.
            for (int i = 1; i <= 2; ++i) {
                const QString name = QFile::decodeName(zeilen.value(i));
                if (!istOrdnername(name)) continue;
                const QString sperre = resolvePath(joinPath(veran.filePath(name), dateien::ClSperre));
                if (gleicheDatei(sperre, kennung) && !QFile::remove(sperre)) ok = false;
            }
            // A folder taken out of reach is deleted to the end.
            if (art == kLoeschen && QFileInfo::exists(basis) && !loescheMeetordner(basis)) {
                ok = false;
                offen << basis;
            }
            if (!ok) continue;
            QFile::remove(kennung);
            v.entferne();
        }
    }
    return offen;
}

void loescheTeildaten(const Schreibrecht& recht, const ProgramContext& ctx, const QString& ordnerPfad, LoeschUmfang umfang, bool ordnerLeeren,
                      const std::function<void(const QString& ordner)>& ordnerFehler) {
    ProgramContext kopie = ctx;
    Meet sel(kopie);
    sel.setFolder(withSlash(ordnerPfad));
    const QString ordner = sel.folder();

    // The record files of the scope in one operation over several files: a kill leaves
    // them all as they were or all blank, never entries naming persons that are gone.
    static const QString bezeichnungen[] = {
        QStringLiteral("Startnummern löschen"), QStringLiteral("Meldungen und Startnummern löschen"),
        QStringLiteral("Meldungen, Startnummern und Schwimmer löschen"),
        QStringLiteral("Meldungen, Startnummern, Schwimmer und Vereine löschen")};
    Mehrdateienvorgang vorgang(sel, recht, bezeichnungen[int(umfang)]);
    Startnummernsatz leer;
    leer.Nr.set(QStringLiteral("0"));
    vorgang.schreibe(dateien::StartNrDat, recordBytes(leer));
    if (umfang == LoeschUmfang::Vereine) {
        vorgang.schreibe(dateien::VereineDat, recordBytes(platzhalterVerein()));
        vorgang.schreibe(dateien::KariDat, recordBytes(leererKampfrichter()));
        static const QRegularExpression kari(QStringLiteral("^kari\\.\\d{3}$"), QRegularExpression::CaseInsensitiveOption);
        for (const QString& e : QDir(ordner).entryList(QDir::Files | QDir::Hidden))
            if (kari.match(e).hasMatch()) vorgang.entferne(e);
        vorgang.entferne(dateien::KariPosDat);
    }
    const bool personenWeg = umfang == LoeschUmfang::Namen || umfang == LoeschUmfang::Vereine;
    if (personenWeg) {
        vorgang.schreibe(dateien::NamenDat, recordBytes(staffelPlatzhalter()));
        vorgang.schreibe(dateien::TrainerDat, recordBytes(trainerVorlage()));
        // The class names go back to those the next binding would make of a missing file:
        // written here, the meet is never without the file, so no opening takes the
        // deletion's own result for a lost file, and no station makes it beside the
        // operation.
        vorgang.schreibe(dateien::SchadenKla, RecordFile<Klassensatz>::join(neueHandicapKlassen()));
    }
    if (umfang != LoeschUmfang::Startnummern) {
        // The extra person data: where the persons go, every record the template of a
        // new file. Where they stay, the template is the file's own record 0 (places
        // completed first, as every opening does) and each person keeps below what
        // belongs to the person.
        if (!personenWeg) PrepareExtraNameFiles(sel);
        std::vector<Namen2Satz> saetze = personenWeg ? std::vector<Namen2Satz>{} : sel.namen2Datei().readAll();
        const Namen2Satz vorlage = mitNationenplaetzen(saetze.empty() ? namen2Vorlage() : saetze.front());
        if (saetze.size() < size_t(kMaxPersonensaetze) + 1) saetze.resize(size_t(kMaxPersonensaetze) + 1);
        // Swimmers who stay keep what belongs to them (nationality, coach, IDs,
        // exceptions, anonymisation); only what belongs to their entries goes.
        const size_t personen = personenWeg ? 0 : size_t(sel.namenDatei().count());
        for (size_t i = 0; i <= size_t(kMaxPersonensaetze); ++i) {
            Namen2Satz neu = vorlage;
            if (i >= 1 && i < personen) {
                const Namen2Satz& alt = saetze[i];
                neu.TrainerNr = alt.TrainerNr;
                neu.Anonym = alt.Anonym;
                neu.WkPassDBS = alt.WkPassDBS;
                neu.WkPassIPC = alt.WkPassIPC;
                neu.Exceptions = alt.Exceptions;
                neu.Nationen = alt.Nationen;
            }
            saetze[i] = neu;
        }
        vorgang.schreibe(dateien::Namen2Dat, RecordFile<Namen2Satz>::join(saetze));
    }
    if (umfang != LoeschUmfang::Startnummern) {
        vorgang.entferne(QStringLiteral("ABSCHNIT.END"));
        const int n = sel.anzahlWettkaempfe();
        for (int e = 1; e <= n; ++e) {
            for (const auto& [art, inhalt] : leereWettkampfdateien()) vorgang.schreibe(Meet::eventFileName(art, e), inhalt);
            // Swim-offs of deleted entries could otherwise be worked back in.
            for (const QString& art : {wkdateien::MeldungN, wkdateien::TestProt}) vorgang.entferne(Meet::eventFileName(art, e));
        }
        vorgang.entferne(kSiegerehrungDat);
        // The new records noted for swims that are deleted now are no longer the ones
        // to beat: kept, they would deny the next swims their records.
        vorgang.entferne(kNeueRekordeDat);
    }
    vorgang.fuehreAus();
    if (umfang == LoeschUmfang::Startnummern) return;

    if (ordnerLeeren) {
        for (const QString& name : {QStringLiteral("Import"), QStringLiteral("Export"), QStringLiteral("Omega"),
                                    QStringLiteral("Dovrak")}) {
            const QString pfad = eintragIn(ordner, name);
            if (pfad.isEmpty()) continue;
            if (!loescheOrdnerbaum(pfad) && ordnerFehler) ordnerFehler(name);
        }
    }
}

// ---------------------------------------------------------------- templates

void holeFormatdatei(const QString& quelle, const QString& ziel, bool urkunden) {
    const QString art = urkunden ? QStringLiteral("Urkunden") : QStringLiteral("Medaillen");
    if (urkunden) {
        const QString fontpool = eintragIn(ziel, QStringLiteral("Fontpool.dat"));
        if (!fontpool.isEmpty() &&
            frage(QStringLiteral("Urkunden-Formatvorlagen\nder Versionen 4 und früher\nsind unbrauchbar.\n\n"
                                 "Alte Urkunden-Formatvorlagen löschen ?"))) {
            if (QFile::remove(fontpool))
                hinweis(QStringLiteral("Die alten Urkunden-Formatvorlagen wurden glöscht."), 'I', false);
            else
                hinweis(QStringLiteral("Fehler beim Löschen der alten Urkunden-Formatvorlagen !"), 'E', false);
        }
    }
    const QString name = art + QStringLiteral("formate.dat");
    const QString von = eintragIn(quelle, name);
    if (von.isEmpty()) {
        hinweis(QStringLiteral("In dieser Veranstaltung wurden keine ") + art + QStringLiteral("-Formatvorlagen gefunden."),
                'E', true);
        return;
    }
    if (!frage(QStringLiteral("Evtl. bestehende ") + art +
               QStringLiteral("-Formatvorlagen\nwerden bei diesem Vorgang überschrieben !\n\nWeiter ?"))) {
        hinweis(QStringLiteral("Importieren der ") + art + QStringLiteral("-Formatvorlagen\nwurde abgebrochen !"), 'W', true);
        return;
    }
    QFile f(von);
    const QString nach = eintragIn(ziel, name).isEmpty() ? QDir(ziel).filePath(name) : eintragIn(ziel, name);
    if (f.open(QIODevice::ReadOnly) && writeFileAtomically(nach, f.readAll()))
        hinweis(QStringLiteral("Die ") + art + QStringLiteral("-Formatvorlagen wurden importiert."), 'I', false);
    else
        hinweis(QStringLiteral("Fehler beim Importieren der ") + art + QStringLiteral("-Formatvorlagen !"), 'E', false);
}

// ---------------------------------------------------------------- e-mail addresses

QStringList sammleMailZeilen(const std::vector<QString>& ordnerPfade) {
    QStringList zeilen;
    QSet<QString> gesehen;
    for (const QString& o : ordnerPfade) {
        const RecordFile<Vereinssatz> vereine(resolvePath(joinPath(o, dateien::VereineDat)));
        const auto alle = vereine.readAll();
        for (size_t i = 1; i < alle.size(); ++i) {
            const QString mail = alle[i].eMail.text();
            if (!mail.contains(QLatin1Char('@'))) continue;
            const QString zeile =
                TrimBlanks(alle[i].Langname.text()) + QStringLiteral(" <") + TrimBlanks(mail) + QLatin1Char('>');
            if (gesehen.contains(zeile.toLower())) continue;
            gesehen.insert(zeile.toLower());
            zeilen << zeile;
        }
    }
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return zeilen;
}

bool SammleMailAdressen(const ProgramContext& ctx, const std::vector<QString>& ordnerPfade, const DateiWahl& wahl) {
    const QStringList zeilen = sammleMailZeilen(ordnerPfade);
    const QString standard = joinPath(ctx.programFolder, QStringLiteral("eMail-Adressen"));
    for (;;) {
        const QString vorschlag = ensureFolder(standard);
        const QString pfad = wahl ? wahl(vorschlag.isEmpty() ? standard : vorschlag) : QString();
        if (pfad.isEmpty()) {
            meldung(QStringLiteral("Das Sammeln der E-Mail-Adressen wurde abgebrochen !"), 'W', skOK, 0, false);
            return false;
        }
        const QString gewaehlt = QFileInfo(QFileInfo(pfad).absolutePath()).canonicalFilePath();
        if (gewaehlt != QFileInfo(standard).canonicalFilePath() &&
            meldung(QStringLiteral("Sie haben das Standard-Verzeichnis verlassen !\n\nDennoch speichern ?"), 'W', skJa,
                    skNein, false) != mrJa)
            continue;
        if (QFileInfo(pfad).suffix().toUpper() != QStringLiteral("TXT") &&
            meldung(QStringLiteral("Sie haben nicht die Datei-Endung \".txt\" angegeben !\n\nDennoch speichern ?"), 'W',
                    skJa, skNein, false) != mrJa)
            continue;
        QByteArray inhalt;
        for (const QString& z : zeilen) inhalt += toCp1252(z) + QByteArrayLiteral("\r\n");
        QString fehler;
        if (!writeFileAtomically(pfad, inhalt, &fehler)) {
            zeigeFehler(QStringLiteral("Die Datei\n\n") + pfad + QStringLiteral("\n\nkonnte nicht geschrieben werden:\n") +
                        fehler);
            return false;
        }
        meldung(QStringLiteral("Die gesammelten E-Mail-Adressen wurden abgespeichert."), 'I', skOK, 0, false);
        return true;
    }
}

} // namespace wellar::meet
