#include "meetleser.h"

#include "laufzahl.h"
#include "paths.h"
#include "satzzugriff.h"

#include <QElapsedTimer>
#include <QThread>

namespace wellar::sulvano {

namespace {

// Leading blanks, then digits; a part without digits counts 0.
int zahlAm(const QString& s, int von, int laenge) {
    const QString teil = s.mid(von, laenge);
    int i = 0;
    while (i < teil.size() && teil.at(i) == QLatin1Char(' ')) ++i;
    int n = 0;
    while (i < teil.size() && teil.at(i).isDigit()) n = n * 10 + teil.at(i++).digitValue();
    return n;
}

QString ohneRechteBlanks(const QString& s) {
    int e = int(s.size());
    while (e > 0 && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.left(e);
}

} // namespace

int statusCode(char status) {
    switch (status) {
    case ' ': return scOffen;
    case 'A': return scGeschwommen;
    case 'D': return scDisqualifiziert;
    case 'F': return scAufgegeben;
    case 'N': return scNichtAngetreten;
    case 'Z': return scZurueckgezogen;
    case 'k': return scAusserKonkurrenz;
    case char(31): return scLeer;
    default: return scOffen;
    }
}

int makebloedezeit(const QString& zeit) {
    if (zeit.isEmpty()) return 0;
    const QString t = zeit + QLatin1Char('0');
    return zahlAm(t, 0, 2) * 60000 + zahlAm(t, 3, 2) * 1000 + zahlAm(t, 6, 3);
}

void streckeAusTitel(const QString& name, int staffelteilnehmer, QString* streckenTitel, int* distanz) {
    int erste = 0;
    while (erste < name.size() && !name.at(erste).isDigit()) ++erste;
    QString t = name.mid(erste);
    if (staffelteilnehmer != 0) {
        const qsizetype x = t.indexOf(QLatin1Char('x'));
        if (x >= 0) t = t.mid(x + 1);
    }
    int i = 0, d = 0;
    while (i < t.size() && i < 40 && t.at(i).isDigit()) d = d * 10 + t.at(i++).digitValue();
    if (staffelteilnehmer != 0) d *= staffelteilnehmer;
    *distanz = d;
    *streckenTitel = t.left(50);
}

QString ErsetzeUmlaute(const QString& text) {
    QByteArray b = toCp1252(text);
    for (char& c : b) {
        switch (uint8_t(c)) {
        case 129: c = char(0xFC); break;  // ü
        case 132: c = char(0xE4); break;  // ä
        case 148: c = char(0xF6); break;  // ö
        case 225: c = char(0xDF); break;  // ß
        default: break;
        }
    }
    return fromCp1252(b);
}

TGetStrokeResult getStroke(const QString& streckenTitel) {
    TGetStrokeResult r{QLatin1Char('f'), QString()};
    if (streckenTitel.size() <= 2) return r;
    QString t = streckenTitel;
    for (int i = 0; i < 2; ++i) t = t.mid(t.indexOf(QLatin1Char(' ')) + 1);
    const QString klein = ErsetzeUmlaute(t).toLower();
    if (klein.startsWith(QStringLiteral("rücken"))) r.lage = QLatin1Char('r');
    else if (klein.startsWith(QStringLiteral("brust"))) r.lage = QLatin1Char('b');
    else if (klein.startsWith(QStringLiteral("schmetterling"))) r.lage = QLatin1Char('s');
    else if (klein.startsWith(QStringLiteral("lagen"))) r.lage = QLatin1Char('l');
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    if (blank >= 0) r.rest = t.mid(blank + 1);
    return r;
}

void nationUndVerband(const QString& verbandText, QString* nation, int* nummer) {
    const QString v = ohneRechteBlanks(verbandText);
    const int n = int(v.size());
    *nummer = 0;
    if (v.startsWith(QStringLiteral("DSV")) || v.startsWith(QStringLiteral("Auswahl"))) {
        *nation = QStringLiteral("ger");
        if (n >= 3) {
            bool ok = false;
            const int z = v.mid(n - 3, 2).toInt(&ok);
            if (ok) *nummer = z;
        }
        return;
    }
    // "Albanien   ( ALB )": the three letters before " )".
    const int von = n - 5;
    *nation = (von >= 0 ? v.mid(von, 3) : v.left(qMax(0, n - 2))).toLower();
}

int platzinlauf(const Lauf& lauf, int platz) {
    if (platz < 1 || platz > int(lauf.size())) return 0;
    const TBahn& b = lauf[size_t(platz - 1)];
    if (b.status != scGeschwommen || b.endzeit <= 0) return 0;
    int besser = 0;
    for (const TBahn& a : lauf)
        if (a.status == scGeschwommen && a.endzeit > 0 && a.endzeit < b.endzeit) ++besser;
    return besser + 1;
}

QString normalisiereMeetOrdner(const QString& pfad) {
    QString p = pfad.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}

// ------------------------------------------------------------------ MeetLeser

MeetLeser::MeetLeser(const QString& meetFolder, int namen2WarteMs)
    : folder_(normalisiereMeetOrdner(meetFolder)), namen2WarteMs_(namen2WarteMs) {}

QString MeetLeser::pfad(const QString& name) const { return joinPath(folder_, name); }

const std::vector<WkTitelSatz>& MeetLeser::wkTitel() {
    if (!wkTitel_) wkTitel_ = RecordFile<WkTitelSatz>(pfad(dateien::WkTitelDat)).readAll();
    return *wkTitel_;
}

int MeetLeser::GetAnzahlWKs() { return qMax(0, int(wkTitel().size()) - 1); }

EventSummary MeetLeser::readWKTitel(int wk) {
    EventSummary e;
    if (wk < 1 || wk > GetAnzahlWKs()) return e;
    const WkTitelSatz& t = wkTitel()[size_t(wk)];
    e.WkNr = t.WkNr;
    e.WkNrAlpha = t.WkNrAlpha.text();
    e.Geschlecht = t.Geschlecht.toQChar();
    e.Bahnen = t.Bahnen;
    e.Plaetze = t.Doppelbelegung ? 2 * int(t.Bahnen) : int(t.Bahnen);
    e.Zwischenzeiten = t.Zwischenzeiten;
    e.Staffelteilnehmer = t.Staffelteilnehmer;
    e.Vorlauf = t.VorlaufVonWk != 0;
    streckeAusTitel(t.Name.text(), e.Staffelteilnehmer, &e.StreckenTitel, &e.Distanz);
    for (int k = 1; k <= kMaxWertungen; ++k) {
        const WkWertung& w = t.wertung(k);
        // A slot left unused between two categories hides none behind it.
        if (w.KonservenNr < 0) continue;
        e.Wertung.push_back({int(w.KonservenNr), int(w.DruckBisPlatz), w.DruckAlt.text(), w.DruckJung.text()});
    }
    return e;
}

MeetLeser::Wettkampfdateien& MeetLeser::dateien(int wk, bool mitMeldungen) {
    auto [it, neu] = wk_.try_emplace(wk);
    Wettkampfdateien& d = it->second;
    if (neu) {
        RecordFile<IndexSatz> erg(pfad(wkdateien::Meldeerg + dreistellig(wk)));
        d.meldeergDa = erg.exists();
        if (d.meldeergDa)
            for (const IndexSatz& s : erg.readAll()) d.meldeerg.push_back(s);
    }
    if (mitMeldungen && d.meldungen.empty())
        d.meldungen = RecordFile<Meldesatz>(pfad(wkdateien::Meldung + dreistellig(wk))).readAll();
    return d;
}

int MeetLeser::GetAnzahlLaeufe(int wk) {
    if (wk < 1 || wk > GetAnzahlWKs()) return 0;
    const EventSummary e = readWKTitel(wk);
    if (e.Plaetze <= 0) return 0;
    const Wettkampfdateien& d = dateien(wk, false);
    // An event that has no heats yet has no Meldeerg. file.
    if (!d.meldeergDa || d.meldeerg.empty()) return 0;
    // A file cut inside its last heat (Wellar writing it this moment, or damage) is
    // refused, never sent one heat short.
    return ganzeLaeufe(std::vector<IndexSatz>(d.meldeerg.begin(), d.meldeerg.end()), e.Plaetze,
                       pfad(wkdateien::Meldeerg + dreistellig(wk)));
}

const Meldesatz* MeetLeser::LeseMeldung(int wk, Wettkampfdateien& d, int nr) {
    if (nr == 0) return nullptr;
    const auto& m = d.meldungen;
    const auto finde = [&] {
        int pos = -1;
        if (nr > 0 && size_t(nr) < m.size() && m[size_t(nr)].SatzNr == nr) pos = nr;
        for (size_t i = 0; pos < 0 && i < m.size(); ++i)
            if (m[i].SatzNr == nr) pos = int(i);
        return pos;
    };
    int pos = finde();
    const QString datei = pfad(wkdateien::Meldung + dreistellig(wk));
    if (pos < 0) {
        // Wellar may have added the entry since the file was read.
        d.meldungen = RecordFile<Meldesatz>(datei).readAll();
        pos = finde();
    }
    if (pos < 0) throw MeetIoError(datei, QStringLiteral("Die Meldung %1 fehlt in der Datei.").arg(nr));
    const Meldesatz& gefunden = m[size_t(pos)];
    // A disqualified or abandoned swim followed by its swim-off counts as the swim-off.
    if (gefunden.Status == 'D' || gefunden.Status == 'F')
        for (size_t i = size_t(pos) + 1; i < m.size(); ++i)
            if (m[i].Name == gefunden.Name && m[i].Nachschwimmer) return &m[i];
    return &gefunden;
}

Namensatz MeetLeser::LeseName(int nr) {
    // Read again for a person added since (a late entry).
    if (!personenGelesen_ || (nr != 0 && !namen_.contains(nr))) {
        for (const Namensatz& n : RecordFile<Namensatz>(pfad(dateien::NamenDat)).readAll())
            if (!namen_.contains(n.SatzNr)) namen_.insert(n.SatzNr, n);
        personenGelesen_ = true;
    }
    Namensatz n = namen_.value(nr);
    if (anonym(nr)) {
        n.Familienname.set(QStringLiteral("anonymisiert"));
        n.Vorname.set(QStringLiteral("anonymisiert"));
    }
    return n;
}

bool MeetLeser::anonym(int nr) {
    if (!namen2Gelesen_) {
        // Another workstation may just be rewriting the file: wait a few seconds for it.
        RecordFile<Namen2Satz> f(pfad(dateien::Namen2Dat));
        QElapsedTimer uhr;
        uhr.start();
        for (;;) {
            try {
                const auto alle = f.readAll();
                for (const Namen2Satz& s : alle) anonym_.push_back(bool(s.Anonym));
                break;
            } catch (const MeetIoError&) {
                if (uhr.elapsed() >= namen2WarteMs_)
                    throw MeetIoError(f.path(), QStringLiteral("Die Datei fehlt oder kann nicht gelesen werden."));
                QThread::msleep(100);
            }
        }
        namen2Gelesen_ = true;
    }
    return nr >= 0 && size_t(nr) < anonym_.size() && anonym_[size_t(nr)];
}

Vereinssatz MeetLeser::LeseVerein(int nr) {
    // Read again for a club added since.
    if (!vereineGelesen_ || (nr != 0 && !vereine_.contains(nr))) {
        for (const Vereinssatz& v : RecordFile<Vereinssatz>(pfad(dateien::VereineDat)).readAll())
            if (!vereine_.contains(v.SatzNr)) vereine_.insert(v.SatzNr, v);
        vereineGelesen_ = true;
    }
    return vereine_.value(nr);
}

QString MeetLeser::LeseMeldtext(int wk, Wettkampfdateien& d, int nr) {
    if (nr == 0) return QString();
    if (!d.meldtextGelesen) {
        d.meldtexte = RecordFile<Meldetextsatz>(pfad(wkdateien::Meldtext + dreistellig(wk))).readAll();
        d.meldtextGelesen = true;
    }
    // A text beyond the file is the file's error, not an entry without its text.
    const Meldetextsatz& text = satzAus(d.meldtexte, nr, pfad(wkdateien::Meldtext + dreistellig(wk)));
    QStringList zeilen;
    for (const auto& z : text.Zeile) {
        if (z.length() == 0) break;
        zeilen << z.text();
    }
    return zeilen.join(QStringLiteral("<br>"));
}

const Staffelbeine& MeetLeser::LeseStaffel(int wk, Wettkampfdateien& d, int teilnehmer) {
    if (!d.staffel) {
        const RecordFile<Staffelsatz> f(pfad(wkdateien::Staffel + dreistellig(wk)));
        d.staffel.emplace(f.readAll(), f.path(), teilnehmer);
    }
    return *d.staffel;
}

Lauf MeetLeser::LeseLauf(int wk, int lauf) {
    const EventSummary e = readWKTitel(wk);
    const int heats = GetAnzahlLaeufe(wk);
    if (lauf < 1 || lauf > heats) return Lauf(size_t(qMax(0, qMin(e.Plaetze, kMaxPlaetze))));
    if (e.Plaetze > kMaxPlaetze)
        throw MeetIoError(pfad(dateien::WkTitelDat),
                          QStringLiteral("Wettkampf %1 hat %2 Bahnplätze; höchstens %3 können übertragen werden.")
                              .arg(e.WkNrAlpha.trimmed())
                              .arg(e.Plaetze)
                              .arg(kMaxPlaetze));
    Wettkampfdateien& d = dateien(wk, true);
    Lauf l(size_t(e.Plaetze));
    const int sprung = e.Zwischenzeiten + 1;
    for (int platz = 1; platz <= e.Plaetze; ++platz) {
        const int eintrag = d.meldeerg[size_t((lauf - 1) * e.Plaetze + platz)];
        const Meldesatz* m = LeseMeldung(wk, d, eintrag);
        if (!m) continue;
        const Namensatz n = LeseName(m->Name);
        // A swimmer or club the files do not hold is the file's error: the lane would
        // go out empty or without its club.
        if (m->Name != 0 && n.SatzNr != m->Name)
            throw MeetIoError(pfad(dateien::NamenDat), QStringLiteral("Die Person %1 fehlt in der Datei.").arg(int(m->Name)));
        // An empty slot names nobody; a swimmer without a club (club 0) keeps her lane,
        // without club data.
        if (m->Name == 0) continue;
        TBahn& b = l[size_t(platz - 1)];
        b.schwimmer = n.SatzNr;
        b.verein = n.Verein;
        b.familienname = n.Familienname.text();
        b.vorname = n.Vorname.text();
        b.jahrgang = n.Jahrgang.text();
        if (n.Verein != 0) {
            const Vereinssatz v = LeseVerein(n.Verein);
            if (v.SatzNr != n.Verein)
                throw MeetIoError(pfad(dateien::VereineDat),
                                  QStringLiteral("Der Verein %1 fehlt in der Datei.").arg(int(n.Verein)));
            const QString sg = v.SGSchluessel.trimmed();
            b.vereinsname = v.Langname.text() + (sg.isEmpty() ? QString() : QLatin1Char(' ') + sg);
            b.vereinskurzname = v.Bezeichnung.text() + (sg.isEmpty() ? QString() : QLatin1Char(' ') + sg);
            nationUndVerband(v.Verband.text(), &b.nation, &b.verband);
        }
        b.meldezeit = makebloedezeit(m->Meldezeit.text());
        b.endzeit = makebloedezeit(m->Endzeit.text());
        b.text = LeseMeldtext(wk, d, m->TextAngaben);
        b.rekord = m->Rekord.trimmed();
        if (e.Staffelteilnehmer == 0) {
            for (int i = 0; i < 30; ++i) b.zwischenzeiten[size_t(i)] = makebloedezeit(m->ZZeit[size_t(i)].text());
        } else {
            if (e.Staffelteilnehmer * sprung > kMaxZwischenzeiten)
                throw MeetIoError(pfad(wkdateien::Staffel + dreistellig(wk)),
                                  QStringLiteral("Wettkampf %1: mehr als %2 Staffelzeiten je Mannschaft.")
                                      .arg(e.WkNrAlpha.trimmed())
                                      .arg(kMaxZwischenzeiten));
            // A team without member records has no leg times; a leg beyond Staffel.
            // is the file error.
            b.beine = LeseStaffel(wk, d, e.Staffelteilnehmer).von(*m);
            for (int k = 0; k < int(b.beine.size()); ++k)
                for (int j = 0; j < sprung; ++j)
                    b.zwischenzeiten[size_t(k * sprung + j)] = makebloedezeit(b.beine[size_t(k)].Zeiten[size_t(j)].text());
        }
        b.status = statusCode(m->Status);
        if (b.status == scLeer || b.status == scAusserKonkurrenz) {
            b.familienname.clear();
            b.vorname.clear();
            b.jahrgang.clear();
            b.vereinsname.clear();
            b.endzeit = 0;
            for (int i = 0; i < 15; ++i) b.zwischenzeiten[size_t(i)] = 0;
        }
    }
    return l;
}

Wertungskonservensatz MeetLeser::readwertung(int nr) {
    if (!wertung_) wertung_ = RecordFile<Wertungskonservensatz>(pfad(dateien::WertungDat)).readAll();
    if (nr < 0 || size_t(nr) >= wertung_->size())
        throw MeetIoError(pfad(dateien::WertungDat),
                          QStringLiteral("Die Wertungskonserve %1 ist nicht vorhanden.").arg(nr));
    return (*wertung_)[size_t(nr)];
}

int MeetLeser::TranslateWkNameToWKNr(const QString& label) {
    const QString gesucht = label.trimmed();
    for (int wk = 1; wk <= GetAnzahlWKs(); ++wk)
        if (wkTitel()[size_t(wk)].WkNrAlpha.trimmed() == gesucht) return wk;
    return 0;
}

QStringList MeetLeser::wkNamen() {
    QStringList l;
    for (int wk = 1; wk <= GetAnzahlWKs(); ++wk) l << wkTitel()[size_t(wk)].WkNrAlpha.text();
    return l;
}

bool MeetLeser::laufleer(int wk, int lauf) {
    for (const TBahn& b : LeseLauf(wk, lauf))
        if (b.status != scOffen && b.status != scZurueckgezogen && b.status != scLeer) return false;
    return true;
}

bool MeetLeser::wkleer(int wk) {
    const int heats = GetAnzahlLaeufe(wk);
    if (heats == 0) return true;
    for (int h = 1; h <= heats; ++h)
        if (laufleer(wk, h)) return true;
    return false;
}

std::vector<StaffelMitglied> MeetLeser::staffelMitglieder(const TBahn& b, std::vector<int>* positionen) {
    std::vector<StaffelMitglied> out;
    positionen->clear();
    for (int k = 0; k < int(b.beine.size()); ++k) {
        const Staffelsatz* s = &b.beine[size_t(k)];
        if (s->Name == 0) continue;
        const Namensatz n = LeseName(s->Name);
        // A member the files do not hold is the file's error, as for a lane: the team
        // would go out without that leg.
        if (n.SatzNr != s->Name)
            throw MeetIoError(pfad(dateien::NamenDat), QStringLiteral("Die Person %1 fehlt in der Datei.").arg(int(s->Name)));
        const QString fam = n.Familienname.text(), vor = n.Vorname.text();
        if (fam.startsWith(QLatin1Char('.')) || vor.startsWith(QLatin1Char('.'))) continue;
        out.push_back({int(n.SatzNr), int(n.Verein), fam, vor, n.Jahrgang.text()});
        positionen->push_back(k + 1);
    }
    return out;
}

} // namespace wellar::sulvano
