#include "akgruppen.h"

#include "meet.h"
#include "satzrueckschrieb.h"
#include "texte.h"

namespace wellar {

namespace {

RecordFile<AK_Dateisatz> akDatei(const Meet& meet) { return meet.file<AK_Dateisatz>(kMeldlistAK); }

bool istGanzzahl(const QString& s, int* wert) {
    bool ok = false;
    const int v = s.toInt(&ok);
    if (ok && wert) *wert = v;
    return ok;
}

} // namespace

AK_Dateisatz akVorlage() {
    AK_Dateisatz s{};
    s.SatzNr = 0;
    for (AK_Gruppe& g : s.Daten) {
        g.alt.setPadded(QString());
        g.jung.setPadded(QString());
        g.Einzelwertung = false;
        g.Serientitel = true;
        g.Gruppentitel.setPadded(QString());
    }
    return s;
}

void AkGruppenModell::LiesGespeicherteAngaben(const Meet& meet, int satzNr) {
    aktSatzNr_ = satzNr;
    const auto datei = akDatei(meet);
    datei.createIfMissing(akVorlage());
    if (datei.count() <= satzNr) {
        // The records up to the event's, each a copy of the template with its own number.
        const AK_Dateisatz vorlage = datei.read(0);
        fuelleAuf(datei, qint64(satzNr) + 1, [&](qint64 n) {
            AK_Dateisatz s = vorlage;
            s.SatzNr = int16_t(n);
            return s;
        });
    }
    const AK_Dateisatz satz = datei.read(satzNr);
    gelesen_ = satz;

    zeilen_ = {};
    const AK_Gruppe& erste = satz.Daten[0];
    if (!(erste.alt.len == 4 && erste.alt.text() == QStringLiteral("    "))) {
        for (int k = 1; k <= kAnzahlAkGruppen; ++k) {
            const AK_Gruppe& g = satz.Daten[size_t(k - 1)];
            AkZeile& z = zeile(k);
            z.aeltester = g.alt.text();
            z.juengster = g.jung.text();
            z.einzeln = g.Einzelwertung;
            z.jahrgangstitel = g.Serientitel;
            z.titel = g.Gruppentitel.text();
        }
    }
    zeilenGelesen_ = zeilen_;
}

AkAngaben AkGruppenModell::SammleAngaben(int k) {
    letzte_.AK_Gruppentitel.clear();
    if (k >= 1 && k <= kAnzahlAkGruppen) {
        const AkZeile& z = zeile(k);
        letzte_.AK_Alt = z.aeltester.left(4);
        letzte_.AK_Jung = z.juengster.left(4);
        letzte_.AK_Einzelwertung = z.einzeln;
        letzte_.AK_Serientitel = z.jahrgangstitel;
        if (!z.jahrgangstitel) letzte_.AK_Gruppentitel = TrimBlanks(z.titel).left(20);
    }
    letzte_.AK_Alt = TrimBlanks(letzte_.AK_Alt);
    letzte_.AK_Jung = TrimBlanks(letzte_.AK_Jung);
    return letzte_;
}

bool AkGruppenModell::pruefeZeile(int k) {
    if (k < 1 || k > kAnzahlAkGruppen) return false;
    QString alt = TrimBlanks(zeile(k).aeltester.left(4));
    QString jung = TrimBlanks(zeile(k).juengster.left(4));
    if (alt.isEmpty() && jung.isEmpty()) {
        alt = QStringLiteral("1900");
        jung = QStringLiteral("2100");
    }
    int jahr = 0;
    const bool altOk = istGanzzahl(alt, &jahr) ? (jahr >= 1900 && jahr <= 2100) : alt == QStringLiteral("u.ä.");
    const bool jungOk = istGanzzahl(jung, &jahr) ? (jahr >= 1900 && jahr <= 2100) : jung == QStringLiteral("u.j.");
    if (!altOk || !jungOk) return false;
    if (alt == QStringLiteral("u.ä.")) alt = QStringLiteral("1900");
    if (jung == QStringLiteral("u.j.")) jung = QStringLiteral("2101");
    if (alt.compare(jung) > 0) return false;
    legeAus();
    return true;
}

void AkGruppenModell::legeAus() {
    auto leer = [&](int k) {
        return TrimBlanks(zeile(k).aeltester).isEmpty() && TrimBlanks(zeile(k).juengster).isEmpty();
    };
    auto gefuellt = [&](int k) {
        return !TrimBlanks(zeile(k).aeltester).isEmpty() && !TrimBlanks(zeile(k).juengster).isEmpty();
    };
    int r = kAnzahlAkGruppen + 1;
    for (int k = 1; k <= kAnzahlAkGruppen; ++k)
        if (leer(k)) { r = k; break; }
    layout_ = AkLayout{};
    layout_.ersteLeere = r;
    for (int k = 1; k <= kAnzahlAkGruppen; ++k) {
        const bool sichtbar = k == 1 || k <= r;
        if (r <= kAnzahlAkGruppen && (!sichtbar || k == r)) {
            zeile(k).aeltester.clear();
            zeile(k).juengster.clear();
            zeile(k).titel.clear();
        }
        layout_.zeileSichtbar[size_t(k)] = sichtbar;
        layout_.optionenSichtbar[size_t(k)] = k == 1 || (sichtbar && gefuellt(k));
    }
    layout_.okAktiv = r > 1;
}

bool AkGruppenModell::titelMoeglich(int k) const {
    const AkZeile& z = zeile(k);
    return !(z.einzeln && z.aeltester != z.juengster);
}

void AkGruppenModell::sortierungGewaehlt(int k, bool einzeln) {
    zeile(k).einzeln = einzeln;
    if (!titelMoeglich(k)) zeile(k).jahrgangstitel = true;
}

bool AkGruppenModell::speichere(const Meet& meet) {
    AK_Dateisatz s = akVorlage();
    s.SatzNr = int16_t(aktSatzNr_);
    for (int k = 1; k <= kAnzahlAkGruppen; ++k) {
        const AkZeile& z = zeile(k);
        AK_Gruppe& g = s.Daten[size_t(k - 1)];
        const AkZeile& war = zeilenGelesen_[size_t(k - 1)];
        if (z.aeltester == war.aeltester && z.juengster == war.juengster && z.einzeln == war.einzeln &&
            z.jahrgangstitel == war.jahrgangstitel && z.titel == war.titel) {
            g = gelesen_.Daten[size_t(k - 1)];  // not the user's change: as read
            continue;
        }
        g.alt.set(z.aeltester.left(4));
        g.jung.set(z.juengster.left(4));
        g.Einzelwertung = z.einzeln;
        g.Serientitel = z.jahrgangstitel;
        g.Gruppentitel.set(z.titel.left(16));
    }
    // Over the record as read: only the groups this user changed are written.
    return schreibeUeberGelesenes(akDatei(meet), aktSatzNr_, gelesen_, s, aufbauAkGruppensatz()) != Rueckschrieb::Abgewiesen;
}

} // namespace wellar
