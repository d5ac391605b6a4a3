#include "rundenzeiten.h"

#include "timing/zuordnung.h"

#include "hinweis.h"
#include "laufzahl.h"
#include "staffelbeine.h"
#include "meet.h"
#include "meldungsbestand.h"
#include "paths.h"
#include "wktitel.h"
#include "satzbenennung.h"

#include <QFile>
#include <QRegularExpression>

namespace wellar {

Dateifehler::Dateifehler(const QString& datei, int zeile, const QString& text, const QString& grund)
    : std::runtime_error("Dateifehler"),
      meldung_(QStringLiteral("Die Datei\n\n") + anzeigePfad(datei) + QStringLiteral("\n\nist in Zeile ") +
               QString::number(zeile) + QStringLiteral(" fehlerhaft:\n\n") + text.left(80) + QStringLiteral("\n\n") +
               grund + QStringLiteral("\nEs wurden keine Zeiten übernommen.")) {}

std::optional<QByteArray> liesZeitdatei(const QString& pfad) {
    QFile datei(resolvePath(pfad));
    if (!datei.open(QIODevice::ReadOnly)) {
        zeigeFehler(dateiFehltText(pfad));
        return std::nullopt;
    }
    return datei.readAll();
}

std::optional<int> ganzzahl(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    // Heats, lanes, laps and time numbers are never negative nor beyond 16 bits.
    if (!ok || v < 0 || v > kHoechsteZahl) return std::nullopt;
    return v;
}

bool istZeittext(const QString& zeit) {
    static const QRegularExpression muster(QStringLiteral("^[ 0-9][0-9]:[0-5][0-9],[0-9][0-9]$"));
    return muster.match(zeit).hasMatch();
}

QStringList laufTexteVon(Meet& meet, int wk) {
    meet.AssignEventFiles(wk);
    const auto meldeerg = meet.meldeergDatei();
    const qint64 saetze = meldeerg.exists() ? meldeerg.count() : 0;
    const bool buchstaben = saetze > 0 && meldeerg.read(0) == 1;
    // Lettered heats count from the last: a last heat cut short is the file's error.
    return laufTexte(GetSeededHeatCount(meet), buchstaben);
}

QString aufgefuellt(const QString& text, int breite, QChar zeichen) {
    return text.trimmed().left(8).rightJustified(breite, zeichen);
}

void zeigeBeendet(int stufe) { ZeigeMeldung(kUebernahmeBeendet, 1, 1, skOK, 0, 0, 0, 'I', stufe, mrOK, false); }

void zeigeAbgebrochen() { ZeigeMeldung(kUebernahmeAbgebrochen, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true); }

// ------------------------------------------------------------------ target event

Zielwettkampf::Zielwettkampf(Meet& meet, const Autozeitoptionen& opt, const Laufsperren* sperren)
    : meet_(meet), opt_(opt), sperren_(sperren) {
    meet_.AssignEventFiles(opt_.wk);
    satz = meet_.wkTitelDatei().read(opt_.wk);
    bahnen = satz.Bahnen;
    doppel = satz.Doppelbelegung;
    L = uint8_t(doppel ? bahnen * 2 : bahnen);
    teilnehmer = satz.Staffelteilnehmer;
    zwischenzeiten = satz.Zwischenzeiten;
    const auto meldeerg = meet_.meldeergDatei();
    if (meldeerg.exists()) meldeerg_ = meldeerg.readAll();
    // Before any time is taken: a last heat cut short is the file's error.
    H = ganzeLaeufe(meldeerg_, L, meldeerg.path());
    const auto meldung = meet_.meldungDatei();
    meldungen_ = meldung.exists() ? meldung.count() : 0;
}

int Zielwettkampf::eintrag(int lauf, int pos) const {
    if (lauf < 1 || pos < 1 || pos > L) return 0;
    const qint64 i = qint64(lauf - 1) * L + pos;
    if (i >= qint64(meldeerg_.size())) return 0;
    return int(uint16_t(meldeerg_[size_t(i)]));
}

Meldesatz Zielwettkampf::meldung(int e) const {
    const Meldesatz m = meet_.meldungDatei().read(e);
    if (nachDemLesen) nachDemLesen(e);
    return m;
}

void Zielwettkampf::meldeBelegte(Fehlersammlung& f) const {
    if (!sperren_) return;
    for (int h : sperren_->belegte())
        f.neu(QStringLiteral(" Lauf ") + QString::number(h) +
                  QStringLiteral("\t\tLauf wird an einem anderen Arbeitsplatz bearbeitet"),
              true);
}

bool Zielwettkampf::ZeitNichtZugeordnet(int t) const {
    for (int k = 1; k <= 31; ++k)
        if (opt_.Strecke[size_t(k)] == t) return false;
    return true;
}

Staffelmeldung Zielwettkampf::staffelmeldung(int e) const {
    Staffelmeldung s;
    s.meldung = meet_.meldungDatei().read(e);
    s.beine = liesStaffelbeine(meet_.staffelDatei(), s.meldung, teilnehmer);
    if (nachDemLesen) nachDemLesen(e);
    return s;
}

void Zielwettkampf::markiere() {
    if (markiert_) return;
    setzeProtokollSperre(meet_, opt_.wk, 1);
    markiert_ = true;
}

bool Zielwettkampf::schreibe(int e, const Meldesatz& gelesen, const Meldesatz& m) {
    markiere();
    // A correction, withdrawal or proof another station saved since the read stays;
    // a time another station set in the same field is not overwritten.
    Meldesatz vorher = gelesen, neu = m;
    if (schreibeErgebnisUeberGelesenes(meet_, meet_.meldungDatei(), opt_.wk, e, vorher, neu) != Rueckschrieb::Abgewiesen)
        return true;
    meldeAbgewiesen(gelesen);
    return false;
}

bool Zielwettkampf::schreibe(int e, Staffelmeldung gelesen, Staffelmeldung neu) {
    markiere();
    // A leg's swimmer or time another station saved since the read stays beside ours.
    if (schreibeStaffelmeldungUeberGelesenes(meet_, meet_.meldungDatei(), opt_.wk, e, meet_.staffelDatei(), gelesen, neu) !=
        Rueckschrieb::Abgewiesen)
        return true;
    meldeAbgewiesen(gelesen.meldung);
    return false;
}

void Zielwettkampf::meldeAbgewiesen(const Meldesatz& gelesen) {
    const QString wer = benenneMeldung(meet_, opt_.wk, gelesen);
    if (abgewiesen_.contains(wer)) return;
    abgewiesen_ << wer;
    zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + wer));
}

void Zielwettkampf::loescheLauf(int lauf, int dopp, bool mitStaffel) {
    if (belegt(lauf)) return;
    for (int p = 1; p <= L; ++p) {
        if (dopp == 1 && p % 2 == 0) continue;
        if (dopp == 2 && p % 2 == 1) continue;
        const int e = eintrag(lauf, p);
        if (!vorhanden(e)) continue;
        // Cleared only with the first usable time the file gives the lane: a time
        // typed in by hand where the file has none stays as it was.
        zuLeeren_[e] = mitStaffel;
    }
}

bool Zielwettkampf::leereVorDerZeit(int e, Staffelmeldung& neu) const {
    const auto it = zuLeeren_.find(e);
    if (it == zuLeeren_.end()) return false;
    leereErgebniszeiten(neu.meldung);
    if (it->second)
        for (Staffelsatz& s : neu.beine)
            for (auto& z : s.Zeiten) z.set(kLeereZeit);
    return true;
}

void Zielwettkampf::SchreibeEinzelZeit(int lauf, int pos, int t, const QString& zeit) {
    if (t < 1 || zeit == kLeereZeit || belegt(lauf)) return;
    const int e = eintrag(lauf, pos);
    if (!vorhanden(e)) return;
    if (ZeitNichtZugeordnet(t)) return;
    const Meldesatz gelesen = meldung(e);
    if (gelesen.Status == 'Z') return;
    Staffelmeldung neu{gelesen, {}};
    const bool leeren = leereVorDerZeit(e, neu);
    Meldesatz& m = neu.meldung;
    for (int k = 1; k <= 30; ++k)
        if (opt_.Strecke[size_t(k)] == t) m.ZZeit[size_t(k - 1)].set(zeit.left(8));
    if (opt_.Strecke[31] == t) {
        m.Endzeit.set(zeit.left(8));
        m.Status = 'A';
    }
    if (schreibe(e, gelesen, m) && leeren) zuLeeren_.erase(e);
}

void Zielwettkampf::SchreibeStaffelZeit(int lauf, int pos, int nr, int k, const QString& zeit) {
    if (k < 1 || zeit == kLeereZeit || belegt(lauf)) return;
    const int e = eintrag(lauf, pos);
    if (!vorhanden(e)) return;
    const Staffelmeldung gelesen = staffelmeldung(e);
    if (gelesen.meldung.Status == 'Z') return;
    const bool endzeit = opt_.Strecke[31] == k && nr == teilnehmer;
    const bool mitBein = nr >= 1 && nr <= int(gelesen.beine.size());
    const int z = zwischenzeiten;
    bool beinZeit = false;
    if (mitBein && z <= 30) {
        for (int i = 1; i <= z; ++i) beinZeit = beinZeit || opt_.Strecke[size_t(i)] == k;
        beinZeit = beinZeit || opt_.Strecke[31] == k;
    }
    // A time with no place in the relay clears nothing.
    if (!endzeit && !beinZeit) return;
    Staffelmeldung neu = gelesen;
    const bool leeren = leereVorDerZeit(e, neu);
    Meldesatz& m = neu.meldung;
    if (endzeit) {
        m.Endzeit.set(zeit.left(8));
        m.Status = 'A';
    }
    if (!mitBein) {
        // A relay without member records still gets its final time, as the
        // cleared heat would otherwise lose it; its leg times have no place.
        if (schreibe(e, gelesen.meldung, m) && leeren) zuLeeren_.erase(e);
        return;
    }
    Staffelsatz& s = neu.beine[size_t(nr - 1)];
    if (z <= 30) {
        for (int i = 1; i <= z; ++i)
            if (opt_.Strecke[size_t(i)] == k) s.Zeiten[size_t(i - 1)].set(zeit.left(8));
        if (opt_.Strecke[31] == k) s.Zeiten[size_t(z)].set(zeit.left(8));
    }
    if (schreibe(e, gelesen, neu) && leeren) zuLeeren_.erase(e);
}

Platz platz(const Zielwettkampf& z, int b, bool zeitB, int dopp) {
    Platz p;
    if (z.doppel) {
        if ((dopp == 1 && zeitB) || (dopp == 2 && !zeitB)) return p;
        p.pos = zeitB ? 2 * b : 2 * b - 1;
        p.bahn = b;
        p.buchstabe = zeitB ? QStringLiteral("b") : QStringLiteral("a");
    } else {
        p.bahn = zeitB ? b + 10 : b;
        p.pos = p.bahn;
    }
    if (b < 1) p.pos = 0;
    return p;
}

QString platzFehler(const Zielwettkampf& z, int lauf, int pos) {
    const int e = z.eintrag(lauf, pos);
    if (e == 0) return QStringLiteral("Bahn ist leer");
    if (!z.vorhanden(e)) return QStringLiteral("Meldung nicht gefunden");
    if (z.meldung(e).Status == 'Z') return QStringLiteral("Abmeldung");
    return {};
}

void zeigeKeineLaufdatei(const Autozeitoptionen& o, const QString& laufText) {
    zeigeFehler(QStringLiteral("Für den WK ") + o.wkNrAlpha.trimmed() + QStringLiteral(", Lauf ") + laufText.trimmed() +
                QStringLiteral("\n\nwurde keine Datei gefunden."));
}

} // namespace wellar
