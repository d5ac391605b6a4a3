#include "veranstaltungsimport.h"

#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "siegerehrung.h"
#include "texte.h"
#include "wktitel.h"

#include <QHash>

#include <cstring>
#include <map>

namespace wellar::meet {

namespace {

const QString kWkFolgeFalsch =
    QStringLiteral("Die Veranstaltung wurde nicht importiert !\n\n( Die WK-Folge stimmt nicht vollständig überein. )");
const QString kAbgebrochen = QStringLiteral(
    "Importieren der Veranstaltung wurde abgebrochen !\n\nImportierte Vereine müssen per Hand gelöscht werden.");
const QString kErfolg = QStringLiteral(
    "Das Importieren der Veranstaltung wurde erfolgreich abgeschlossen !\n\nDas Protokoll ist komplett neu zu sortieren.");

using Karte = std::vector<uint16_t>;

int abbild(const Karte& karte, int n) { return n >= 0 && n < int(karte.size()) ? karte[size_t(n)] : 0; }

void warnung(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true); }

template <typename R>
const R& satz(const std::vector<R>& saetze, int n, const RawRecordFile& datei) {
    if (n < 0 || n >= int(saetze.size())) throw MeetIoError(datei.diskPath(), QStringLiteral("Satz %1 fehlt").arg(n));
    return saetze[size_t(n)];
}

// Changes and appends of one record file, written at the end in one go: changed
// records in place, new ones in one append.
template <typename R>
class Schreibpuffer {
public:
    explicit Schreibpuffer(RecordFile<R> datei) : datei_(std::move(datei)), anzahl_(datei_.count()) {}
    qint64 naechste() const { return anzahl_ + qint64(neu_.size()); }
    // A record beyond the end of the file and its appends would leave a gap.
    void setze(qint64 n, const R& r) {
        if (n > naechste()) throw MeetIoError(datei_.diskPath(), QStringLiteral("Satz %1 fehlt").arg(n));
        if (n < anzahl_) geaendert_[n] = r;
        else if (n - anzahl_ < qint64(neu_.size())) neu_[size_t(n - anzahl_)] = r;
        else neu_.push_back(r);
    }
    void schreibe() const {
        for (const auto& [n, r] : geaendert_) datei_.write(n, r);
        if (!neu_.empty()) datei_.appendAll(neu_);
    }

private:
    RecordFile<R> datei_;
    qint64 anzahl_;
    std::map<qint64, R> geaendert_;
    std::vector<R> neu_;
};

bool ImportiereVereine(Meet& ziel, const std::vector<Vereinssatz>& quelle, const VeranstaltungsImportFragen& fragen,
                       Karte& verZiel) {
    const auto vereine = ziel.vereineDatei();
    for (size_t i = 1; i < quelle.size(); ++i) {
        const Vereinssatz& q = quelle[i];
        if (isDeletedClub(q)) continue;
        const std::optional<ImportVereinsziel> z = fragen.verein ? fragen.verein(q) : std::nullopt;
        if (!z) return false;
        verZiel[i] = uint16_t(z->verein);
        if (!z->ueberschreiben) continue;
        Vereinssatz v = vereine.read(z->verein);
        v.Partner = q.Partner;
        v.Strasse = q.Strasse;
        v.PLZ = q.PLZ;
        v.Ort = q.Ort;
        v.Land = q.Land;
        v.Telefon = q.Telefon;
        v.Kennzahl = q.Kennzahl;
        vereine.write(z->verein, v);
    }
    return true;
}

QString namensSchluessel(int verein, const Namensatz& n) {
    const QChar t(u'\x1f');
    return QString::number(verein) + t + TrimBlanks(n.Familienname.text()) + t + TrimBlanks(n.Vorname.text()) + t +
           TrimBlanks(n.Jahrgang.text()) + t + QChar::fromLatin1(char(n.Geschlecht));
}

// False (nothing appended) when the new names would exceed the person limit.
bool ImportiereNamen(Meet& ziel, const std::vector<Namensatz>& quelle, const Karte& verZiel, Karte& nameZiel) {
    const auto datei = ziel.namenDatei();
    const auto vorhanden = datei.readAll();
    QHash<QString, int> index;
    for (size_t k = 1; k < vorhanden.size(); ++k) {
        const QString s = namensSchluessel(vorhanden[k].Verein, vorhanden[k]);
        if (!index.contains(s)) index.insert(s, int(k));
    }
    std::vector<Namensatz> neu;
    int naechste = int(vorhanden.size());
    for (size_t i = 1; i < quelle.size(); ++i) {
        const Namensatz& q = quelle[i];
        if (q.Verein == 0) continue;
        const int verein = abbild(verZiel, q.Verein);
        const QString s = namensSchluessel(verein, q);
        const auto it = index.constFind(s);
        if (it != index.constEnd()) {
            nameZiel[i] = uint16_t(*it);
            continue;
        }
        Namensatz n = q;
        n.SatzNr = uint16_t(naechste);
        n.Verein = uint16_t(verein);
        n.ArchivNr = 0;
        neu.push_back(n);
        index.insert(s, naechste);
        nameZiel[i] = uint16_t(naechste);
        ++naechste;
    }
    if (!neu.empty() && naechste > kMaxPersonensaetze) {
        ZeigeMeldung(QStringLiteral("Keine weiteren Aktiven möglich !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    if (!neu.empty()) datei.appendAll(neu);
    return true;
}

void ImportiereWettkampf(Meet& ziel, const Meet& quelle, int k, int t, int staffelteilnehmer, const Karte& nameZiel) {
    const auto qMeldung = quelle.eventFile<Meldesatz>(wkdateien::Meldung, k);
    const auto qStaffel = quelle.eventFile<Staffelsatz>(wkdateien::Staffel, k);
    const auto qText = quelle.eventFile<Meldetextsatz>(wkdateien::Meldtext, k);
    const auto quellMeldungen = qMeldung.readAll();
    const auto quellStaffeln = qStaffel.readAll();
    const auto quellTexte = qText.readAll();

    const auto zMeldung = ziel.eventFile<Meldesatz>(wkdateien::Meldung, t);
    std::vector<Meldesatz> meldungen = zMeldung.readAll();
    if (meldungen.empty()) throw MeetIoError(zMeldung.diskPath(), QStringLiteral("Satz 0 fehlt"));
    const size_t alteAnzahl = meldungen.size();
    std::map<size_t, bool> geaendert;
    Schreibpuffer<Meldetextsatz> texte(ziel.eventFile<Meldetextsatz>(wkdateien::Meldtext, t));
    Schreibpuffer<Staffelsatz> staffeln(ziel.eventFile<Staffelsatz>(wkdateien::Staffel, t));

    // Swimmer -> first entry of the target event (from record 1).
    QHash<int, size_t> index;
    for (size_t r = 1; r < meldungen.size(); ++r)
        if (!index.contains(meldungen[r].Name)) index.insert(meldungen[r].Name, r);

    for (size_t i = 1; i < quellMeldungen.size(); ++i) {
        const Meldesatz& q = quellMeldungen[i];
        if (q.Name == 0) continue;
        const int name = abbild(nameZiel, q.Name);
        // The swimmer was not copied (no club): the entry would have nobody.
        if (name == 0) continue;
        Meldesatz m = q;
        m.Name = uint16_t(name);
        const int quellText = q.TextAngaben;
        const int quellStaffel = q.StaffelAbNr;
        size_t pos = 0;
        const auto it = index.constFind(name);
        if (it != index.constEnd()) {
            pos = *it;
            const Meldesatz& alt = meldungen[pos];
            if (quellText != 0) m.TextAngaben = uint16_t(alt.TextAngaben != 0 ? int(alt.TextAngaben) : int(texte.naechste()));
            if (quellStaffel != 0) m.StaffelAbNr = alt.StaffelAbNr;
        } else {
            pos = meldungen.size();
            if (quellText != 0) m.TextAngaben = uint16_t(texte.naechste());
            if (quellStaffel != 0) m.StaffelAbNr = uint16_t(staffelteilnehmer > 0 ? int(staffeln.naechste()) : 0);
            meldungen.push_back(m);
            index.insert(name, pos);
        }
        m.SatzNr = uint16_t(pos);
        meldungen[pos] = m;
        if (pos < alteAnzahl) geaendert[pos] = true;
        if (quellText != 0 && m.TextAngaben != 0) texte.setze(m.TextAngaben, satz(quellTexte, quellText, qText));
        if (quellStaffel != 0 && m.StaffelAbNr != 0) {
            for (int j = 0; j < staffelteilnehmer; ++j) {
                Staffelsatz s = satz(quellStaffeln, quellStaffel + j, qStaffel);
                const qint64 nr = qint64(m.StaffelAbNr) + j;
                s.SatzNr = uint16_t(nr);
                s.Name = uint16_t(abbild(nameZiel, s.Name));
                staffeln.setze(nr, s);
            }
        }
    }

    // Texts and legs first, the entries that refer to them last.
    texte.schreibe();
    staffeln.schreibe();
    for (const auto& [pos, _] : geaendert) zMeldung.write(qint64(pos), meldungen[pos]);
    if (meldungen.size() > alteAnzahl)
        zMeldung.appendAll(std::vector<Meldesatz>(meldungen.begin() + qsizetype(alteAnzahl), meldungen.end()));
}

// After the import: the ceremony list goes, every protocol is empty and out of date,
// and no entry keeps a place or points.
void SetzeWertungenZurueck(Meet& ziel) {
    RemoveCeremonyEntries(ziel, 'A', 0);
    const int anzahl = ziel.anzahlWettkaempfe();
    const MeldeWertung leer{};
    for (int k = 1; k <= anzahl; ++k) {
        ziel.eventFile<IndexSatz>(wkdateien::Protokol, k).replaceAll({U16(0)});
        const auto datei = ziel.eventFile<Meldesatz>(wkdateien::Meldung, k);
        auto meldungen = datei.readAll();
        for (size_t r = 1; r < meldungen.size(); ++r) {
            Meldesatz& m = meldungen[r];
            bool gesetzt = false;
            for (const auto& w : m.Wertung)
                if (std::memcmp(&w, &leer, sizeof(leer)) != 0) gesetzt = true;
            if (!gesetzt) continue;
            for (auto& w : m.Wertung) w = leer;
            datei.write(qint64(r), m);
        }
        setzeProtokollSperre(ziel, k, 1);
    }
}

} // namespace

std::optional<WkZuordnung> PruefeWkFolge(const Meet& ziel, const Meet& quelle, const VeranstaltungsImportFragen& fragen) {
    WkZuordnung karte(quelle.wkTitelDatei().readAll(), ziel.wkTitelDatei().readAll());
    if (karte.quellAnzahl() < 1 || karte.zielAnzahl() < 1) return std::nullopt;
    if (karte.quellAnzahl() != karte.zielAnzahl()) return std::nullopt;
    if (karte.gleicheFolge()) {
        karte.identitaet();
        return karte;
    }
    if (fragen.wkZuordnung && fragen.wkZuordnung(karte)) return karte;
    return std::nullopt;
}

ImportAusgang ImportiereVeranstaltung(Meet& ziel, const Meet& quelle, const VeranstaltungsImportFragen& fragen) {
    const auto quellVereine = quelle.vereineDatei().readAll();
    const auto quellNamen = quelle.namenDatei().readAll();
    const int quellWk = quelle.anzahlWettkaempfe();
    const auto zuGross = [](const QString& was) {
        warnung(QStringLiteral("Die Veranstaltung wurde nicht importiert !\n\n( Sie enthält mehr als ") + was +
                QStringLiteral(". )"));
        return ImportAusgang::ZuGross;
    };
    // The maps cover 200 events, 1000 clubs and 5000 names; larger sources are
    // refused before anything is written.
    if (quellWk > kImportMaxWettkaempfe || ziel.anzahlWettkaempfe() > kImportMaxWettkaempfe)
        return zuGross(QStringLiteral("%1 Wettkämpfe").arg(kImportMaxWettkaempfe));
    if (int(quellVereine.size()) - 1 > kImportMaxVereine)
        return zuGross(QStringLiteral("%1 Vereine").arg(kImportMaxVereine));
    if (int(quellNamen.size()) - 1 > kImportMaxNamen) return zuGross(QStringLiteral("%1 Namen").arg(kImportMaxNamen));

    const std::optional<WkZuordnung> wk = PruefeWkFolge(ziel, quelle, fragen);
    if (!wk) {
        warnung(kWkFolgeFalsch);
        return ImportAusgang::WkFolgeFalsch;
    }
    Karte verZiel(size_t(kImportMaxVereine + 1), 0);
    if (!ImportiereVereine(ziel, quellVereine, fragen, verZiel)) {
        warnung(kAbgebrochen);
        return ImportAusgang::Abgebrochen;
    }
    Karte nameZiel(size_t(kImportMaxNamen + 1), 0);
    if (!ImportiereNamen(ziel, quellNamen, verZiel, nameZiel)) {
        warnung(kAbgebrochen);
        return ImportAusgang::Abgebrochen;
    }
    const auto quellTitel = quelle.wkTitelDatei().readAll();
    for (int k = 1; k <= wk->quellAnzahl(); ++k) {
        const int t = wk->ziel(k);
        if (t == 0) continue;
        ImportiereWettkampf(ziel, quelle, k, t, quellTitel[size_t(k)].Staffelteilnehmer, nameZiel);
    }
    SetzeWertungenZurueck(ziel);
    ZeigeMeldung(kErfolg, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    return ImportAusgang::Importiert;
}

} // namespace wellar::meet
