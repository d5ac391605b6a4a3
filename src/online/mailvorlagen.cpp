#include "mailvorlagen.h"
#include "satzrueckschrieb.h"

#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "satzrueckschrieb.h"
#include "texte.h"

#include <QCollator>
#include <QFile>

#include <algorithm>

namespace wellar {

namespace {

using Feld = PStr<50> TeMailIniSatz::*;
constexpr Feld kMusterFelder[21] = {
    &TeMailIniSatz::VMeldeergebnisPDF, &TeMailIniSatz::VENMPDF,          &TeMailIniSatz::VTeilnehmerlisteHTML,
    &TeMailIniSatz::VTeilnehmerlistePDF, &TeMailIniSatz::VSpeziallistePDF, &TeMailIniSatz::MeldungslisteHTML,
    &TeMailIniSatz::MeldungslistePDF,  &TeMailIniSatz::MeldeergebnisHTML, &TeMailIniSatz::MeldeergebnisPDF,
    &TeMailIniSatz::ProtokollHTML,     &TeMailIniSatz::ProtokollPDF,      &TeMailIniSatz::ENMPDF,
    &TeMailIniSatz::WkFolgeHTML,       &TeMailIniSatz::WkFolgePDF,        &TeMailIniSatz::MeldezahlHTML,
    &TeMailIniSatz::MeldezahlPDF,      &TeMailIniSatz::PunkteStandHTML,   &TeMailIniSatz::PunkteStandPDF,
    &TeMailIniSatz::MedaillenHTML,     &TeMailIniSatz::MedaillenPDF,      &TeMailIniSatz::VUrkundenPDF,
};

RecordFile<TeMailIniSatz> formatDatei(const QString& pfad) { return RecordFile<TeMailIniSatz>(pfad); }

std::vector<TeMailIniSatz> alleVorlagen(const QString& pfad) {
    const auto f = formatDatei(pfad);
    return f.exists() ? f.readAll() : std::vector<TeMailIniSatz>{};
}

int findeVorlage(const std::vector<TeMailIniSatz>& alle, const QString& name) {
    for (size_t i = 0; i < alle.size(); ++i)
        if (!vorlageGeloescht(alle[i]) && alle[i].Bezeichnung.text() == name) return int(i);
    return -1;
}

void sortiert(QStringList& l) {
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(l.begin(), l.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
}

} // namespace

PStr<50>& musterFeld(TeMailIniSatz& s, int i) { return s.*kMusterFelder[i]; }
const PStr<50>& musterFeld(const TeMailIniSatz& s, int i) { return s.*kMusterFelder[i]; }

bool vorlageGeloescht(const TeMailIniSatz& s) { return s.Bezeichnung.c[0] == kGeloeschtMarke; }

QStringList SetzeComboFormatvorlagen(const QString& pfad) {
    QStringList namen;
    for (const TeMailIniSatz& s : alleVorlagen(pfad))
        if (!vorlageGeloescht(s)) namen << s.Bezeichnung.text();
    sortiert(namen);
    return namen;
}

std::optional<QStringList> ladeVorlage(const QString& pfad, const QString& name) {
    const std::vector<TeMailIniSatz> alle = alleVorlagen(pfad);
    const int i = findeVorlage(alle, name);
    if (i < 0) {
        ZeigeMeldung(QStringLiteral("Der Datensatz konnte nicht geladen werden !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return std::nullopt;
    }
    QStringList muster;
    for (int k = 0; k < 21; ++k) muster << musterFeld(alle[size_t(i)], k).text();
    return muster;
}

bool speichereVorlage(const QString& pfad, const QString& eingabe, const QStringList& muster) {
    const QString name = TrimBlanks(eingabe).left(40);
    if (name <= QStringLiteral(" ") || name == kFormatnameVorgabe) {
        ZeigeMeldung(QStringLiteral("Der Formatname ist ungültig !\n\nAktion wurde abgebrochen !"), 1, 1, skOK, 0, 0, 0,
                     'E', 3, mrOK, true);
        return false;
    }
    const std::vector<TeMailIniSatz> alle = alleVorlagen(pfad);
    int nr = findeVorlage(alle, name);
    if (nr >= 0) {
        const int a = ZeigeMeldung(QStringLiteral("Soll der bisherige Datensatz\n\"") + name +
                                       QStringLiteral("\"\nüberschrieben werden ?"),
                                   2, 2, skJa, skNein, 0, 0, 'C', 2, mrNein, false);
        if (a != mrJa) {
            ZeigeMeldung(QStringLiteral("Aktion wurde abgebrochen !"), 1, 1, skOK, 0, 0, 0, 'W', 2, mrOK, false);
            return false;
        }
    }
    const auto voll = [] {
        ZeigeMeldung(QStringLiteral("Es können höchstens 128 Formatvorlagen gespeichert werden !\n\nAktion wurde abgebrochen !"),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    };
    if (nr >= kMaxVorlagen) return voll();
    TeMailIniSatz s;
    s.Bezeichnung.set(name);
    for (int k = 0; k < 21; ++k) musterFeld(s, k).set(TrimBlanks(muster.value(k)).left(50));
    const auto f = formatDatei(pfad);
    f.createIfMissing();
    if (nr >= 0) {
        // A named template: written where that name stands now (found under the file's
        // lock: another station's deletion may have moved it), never over another one.
        if (speichereUnterNamen(f, nr, s, [](const TeMailIniSatz& r) { return r.Bezeichnung.text(); }) < 0) {
            ZeigeMeldung(textProfilInzwischenGeloescht(name), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return false;
        }
    } else {
        // A free or new record is chosen and written in one step under the lock: two
        // workstations saving new templates at once never take the same one.
        const qint64 neu = belegeSatz(
            f,
            [](const std::vector<TeMailIniSatz>& jetzt) {
                for (size_t i = 0; i < jetzt.size(); ++i)
                    if (jetzt[i].Bezeichnung.text() <= QStringLiteral(" ")) return qint64(i);
                return jetzt.size() < size_t(kMaxVorlagen) ? qint64(jetzt.size()) : qint64(-1);
            },
            [&](qint64) { return s; });
        if (neu < 0) return voll();
    }
    ZeigeMeldung(QStringLiteral("Der Datensatz wurde gespeichert !"), 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
    return true;
}

bool loescheVorlage(const QString& pfad, const QString& name) {
    const int a = ZeigeMeldung(QStringLiteral("Soll der Datensatz gelöscht werden ?"), 2, 2, skJa, skNein, 0, 0, 'C', 3,
                               mrNein, false);
    if (a != mrJa) {
        ZeigeMeldung(QStringLiteral("Aktion wurde abgebrochen !"), 1, 1, skOK, 0, 0, 0, 'W', 2, mrOK, false);
        return false;
    }
    const std::vector<TeMailIniSatz> alle = alleVorlagen(pfad);
    const int nr = findeVorlage(alle, name);
    if (nr < 0) {
        ZeigeMeldung(QStringLiteral("Der Datensatz konnte nicht identifiziert werden !"), 1, 1, skOK, 0, 0, 0, 'E', 3,
                     mrOK, true);
        return false;
    }
    // Marked deleted over the record as found: only while it is still exactly that one.
    TeMailIniSatz gelesen = alle[size_t(nr)], s = gelesen;
    s.Bezeichnung.len = 0;
    s.Bezeichnung.c[0] = kGeloeschtMarke;
    // The special list, certificate and reserved fields keep their bytes.
    for (int k = 0; k < 20; ++k)
        if (k != 4) musterFeld(s, k).len = 0;
    if (schreibeUeberGelesenes(formatDatei(pfad), nr, gelesen, s, Satzaufbau{}) == Rueckschrieb::Abgewiesen) {
        ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gelöscht: ") + TrimBlanks(name)), 1, 1, skOK, 0, 0, 0,
                     'E', 3, mrOK, true);
        return false;
    }
    ZeigeMeldung(QStringLiteral("Der Datensatz wurde gelöscht !"), 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
    return true;
}

const std::array<const char*, 28>& profilSchalter() {
    static const std::array<const char*, 28> t = {
        "CheckLesebestaetigung",     "CheckAnredeD",
        "CheckAnredeE",              "CheckVMeldeergebnispdf",
        "CheckVENMListepdf",         "CheckTeilnehmerlisteHTML",
        "CheckTeilnehmerlistepdf",   "CheckVereinsergebnisliste",
        "CheckVereinsergebnisliste_6", "CheckSpeziallistePDF",
        "CheckMeldungslisteHTML",    "CheckMeldungslistepdf",
        "CheckMeldeergebnisHTML",    "CheckMeldeergebnispdf",
        "CheckProtokollHTML",        "CheckProtokollpdf",
        "CheckENMListepdf",          "CheckWKFolgeHTML",
        "CheckWkFolgepdf",           "CheckMeldezahlHTML",
        "CheckMeldezahlpdf",         "CheckPunktestandHTML",
        "CheckPunktestandpdf",       "CheckMedaillenspiegelHTML",
        "CheckMedaillenspiegelpdf",  "CheckWettkampfergebnisliste",
        "CheckWettkampfergebnisliste_6", "CheckUrkundenPDF",
    };
    return t;
}

MailProfilSatz profilSatz(const QString& name, const MailProfil& p) {
    MailProfilSatz s;
    s.Bezeichnung.set(name.left(40));
    s.Null = 0u;
    s.BCC.set(TrimBlanks(p.bcc));
    // Lines after the hundredth do not fit the record.
    for (int i = 0; i < 100 && i < p.text.size(); ++i) {
        const QString z = p.text.at(i).left(kMaxTextzeile);
        s.Text[size_t(i)].set(z > QStringLiteral(" ") ? z : QStringLiteral("~"));
    }
    for (size_t i = 0; i < 28; ++i) s.Schalter[i] = p.schalter[i];
    for (int i = 0; i < 30 && i < p.dateien.size(); ++i)
        if (p.dateien.at(i).second) s.Dateien[size_t(i)].set(TrimBlanks(p.dateien.at(i).first));
    return s;
}

MailProfil ausProfilSatz(const MailProfilSatz& s) {
    MailProfil p;
    p.bcc = s.BCC.text();
    for (const auto& z : s.Text) {
        const QString t = z.text();
        if (t > QStringLiteral(" ")) p.text << (t == QLatin1String("~") ? QString() : t);
    }
    for (size_t i = 0; i < 28; ++i) p.schalter[i] = s.Schalter[i];
    for (const auto& d : s.Dateien)
        if (d.text() > QStringLiteral(" ")) p.dateien << std::make_pair(d.text(), true);
    return p;
}

bool speichereMailProfil(const QString& pfad, int index, const MailProfilSatz& s) {
    // Every workstation of the data folder saves and deletes profiles here: a new one
    // appended, an overwritten one written where its name stands now.
    if (speichereUnterNamen(RecordFile<MailProfilSatz>(pfad), index, s,
                            [](const MailProfilSatz& r) { return TrimBlanks(r.Bezeichnung.text()); }) >= 0)
        return true;
    zeigeFehler(textProfilInzwischenGeloescht(s.Bezeichnung.text()));
    return false;
}

std::optional<MailProfilSatz> leseMailProfil(const QString& pfad, int index) {
    const RecordFile<MailProfilSatz> f(pfad);
    if (!f.exists() || index < 0 || index >= f.count()) return std::nullopt;
    return f.read(index);
}

QStringList kuerzeTextzeilen(const QStringList& zeilen) {
    QStringList out;
    out.reserve(zeilen.size());
    for (const QString& z : zeilen) out << z.left(kMaxTextzeile);
    return out;
}

QStringList leseMailText(const QString& pfad) {
    QFile f(resolvePath(pfad));
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    QStringList zeilen;
    for (const QByteArray& z : dateiZeilen(f.readAll())) zeilen << fromCp1252(z).left(255);
    return kuerzeTextzeilen(zeilen);
}

bool schreibeTextzeilen(const QString& pfad, const QStringList& zeilen, QString* fehler) {
    QByteArray b;
    for (const QString& z : zeilen) b += toCp1252(z) + "\r\n";
    return writeFileAtomically(pfad, b, fehler);
}

QStringList leseAdressliste(const QString& pfad, bool* mehrAls50) {
    QFile f(resolvePath(pfad));
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    const QString leer(30, QLatin1Char('z'));
    QStringList eintraege;
    bool zuViele = false;
    for (const QByteArray& z : dateiZeilen(f.readAll())) {
        if (eintraege.size() == kMaxOffizielle) {
            zuViele = true;
            break;
        }
        const QString t = fromCp1252(z).left(255);
        eintraege << (t <= QStringLiteral(" ") ? leer : t);
    }
    if (mehrAls50) *mehrAls50 = zuViele;
    // Blank lines sort after the addresses and then show as one blank.
    sortiert(eintraege);
    for (QString& e : eintraege)
        if (e == leer) e = QStringLiteral(" ");
    return eintraege;
}

} // namespace wellar
