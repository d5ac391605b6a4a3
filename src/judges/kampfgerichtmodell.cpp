#include "kampfgerichtmodell.h"
#include "schreibrecht.h"

#include "hinweis.h"
#include "kampfrichterdaten.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "texte.h"

#include <QCollator>
#include <QFile>

#include <algorithm>
#include <set>

namespace wellar {

namespace {

QString oben(const QString& s) { return TrimBlanks(s).toUpper(); }

bool istGeloeschterVerein(const Vereinssatz& v) {
    const QString punkte = QStringLiteral("........");
    return TrimBlanks(v.Bezeichnung.text()).isEmpty() || v.Bezeichnung.text().startsWith(punkte) ||
           v.Archiv.text().startsWith(punkte);
}

} // namespace

KampfgerichtModell::KampfgerichtModell(Meet& meet, int N) : meet_(&meet), N_(std::clamp(N, 10, 99)) {
    zeilen_.resize(size_t(N_ + 1));
}

void KampfgerichtModell::liesKaris() {
    const auto f = meet_->kariDatei();
    karis_ = f.exists() ? f.readAll() : std::vector<Kampfrichtersatz>{};
    if (karis_.empty()) karis_.resize(1);
}

void KampfgerichtModell::baueListen() {
    positionen_ = arbeitsPositionen(*meet_);
    vereine_ = meet_->vereineDatei().readAll();
    QStringList texte;
    std::vector<int> nummern{0};
    for (size_t i = 0; i < vereine_.size(); ++i) {
        if (istGeloeschterVerein(vereine_[i])) continue;
        const QString t = vereinsText(int(i));
        if (!texte.contains(t)) texte << t;
        if (i > 0) nummern.push_back(int(i));
    }
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(texte.begin(), texte.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    vereinsliste_ = QStringList{kOhneVerein} + texte;

    // Every listed club (and "no club") has its placeholder judge: the missing ones
    // are found and appended in one step under the file's lock.
    std::vector<Kampfrichtersatz> neu;
    haengeKampfrichterAn(
        *meet_,
        [&](const std::vector<Kampfrichtersatz>& alle) {
            std::set<int> vorhanden;
            for (size_t i = 1; i < alle.size(); ++i)
                if (alle[i].Name.text() == kPlatzhalterName) vorhanden.insert(alle[i].Verein);
            neu.clear();
            for (int v : nummern) {
                if (vorhanden.count(v)) continue;
                Kampfrichtersatz k = alle.empty() ? Kampfrichtersatz{} : alle[0];
                k.Name.set(kPlatzhalterName);
                k.Verein = int16_t(v);
                for (auto& a : k.Abschnitt) a = true;
                neu.push_back(k);
            }
            return !neu.empty();
        },
        [&] { return neu; });
    liesKaris();
}

QString KampfgerichtModell::vereinsText(int verein) const {
    if (verein == 0) return kOhneVerein;
    if (verein < 0 || size_t(verein) >= vereine_.size()) return QString();
    const Vereinssatz& v = vereine_[size_t(verein)];
    return (v.Bezeichnung.text() + v.SGSchluessel.text()).left(24);
}

int KampfgerichtModell::SucheVereinsNr(const QString& text) const {
    if (text == kOhneVerein) return 0;
    for (size_t i = 1; i < vereine_.size(); ++i)
        if (vereinsText(int(i)) == text) return int(i);
    return 0;
}

QStringList KampfgerichtModell::namenliste(int verein) const {
    QStringList l;
    if (verein < 0) return l;
    for (size_t i = 1; i < karis_.size(); ++i) {
        const Kampfrichtersatz& k = karis_[i];
        if (k.Verein == verein && abschnitt_ >= 0 && abschnitt_ <= 255 && k.Abschnitt[size_t(abschnitt_)]) {
            const QString n = TrimBlanks(k.Name.text());
            if (!l.contains(n)) l << n;
        }
    }
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(l.begin(), l.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    return l;
}

int KampfgerichtModell::SucheKariNr(int n) const {
    const KampfgerichtZeile& z = zeile(n);
    if (z.verein < 0) return 0;
    const int verein = SucheVereinsNr(vereinsText(z.verein));
    const QString name = oben(z.name);
    for (size_t i = 1; i < karis_.size(); ++i)
        if (karis_[i].Verein == verein && oben(karis_[i].Name.text()) == name) return int(i);
    return 0;
}

int KampfgerichtModell::kariNrFuerSpeichern(int n) const {
    const KampfgerichtZeile& z = zeile(n);
    if (!z.nameSichtbar()) return 0;
    if (z.behalteneKariNr > 0) return z.behalteneKariNr;
    const QStringList l = namenliste(z.verein);
    for (const QString& e : l)
        if (e.compare(TrimBlanks(z.name), Qt::CaseInsensitive) == 0) return SucheKariNr(n);
    return 0;
}

void KampfgerichtModell::setzePosition(int n, int code) {
    KampfgerichtZeile& z = zeilen_[size_t(n)];
    z.position = (code >= 0 && code < positionen_.size()) ? code : 0;
    if (!z.vereinSichtbar()) {
        z.verein = -1;
        z.name.clear();
        z.behalteneKariNr = 0;
    }
}

void KampfgerichtModell::setzeVerein(int n, int verein) {
    KampfgerichtZeile& z = zeilen_[size_t(n)];
    if (!z.vereinSichtbar()) return;
    z.verein = verein;
    z.behalteneKariNr = 0;
    if (verein < 0) {
        z.name.clear();
        return;
    }
    const QStringList l = namenliste(verein);
    bool da = false;
    for (const QString& e : l)
        if (e.compare(TrimBlanks(z.name), Qt::CaseInsensitive) == 0) {
            z.name = e;
            da = true;
        }
    if (!da) z.name = kPlatzhalterName;
}

void KampfgerichtModell::setzeName(int n, const QString& name) {
    KampfgerichtZeile& z = zeilen_[size_t(n)];
    z.name = name;
    z.behalteneKariNr = 0;
}

void KampfgerichtModell::nameVerlassen(int n) {
    KampfgerichtZeile& z = zeilen_[size_t(n)];
    if (!z.nameSichtbar() || z.behalteneKariNr > 0) return;
    // Cut to the stored length before the lookup, so the typed name finds the
    // record it creates the next time.
    const QString text = TrimBlanks(z.name).left(70).left(30).trimmed();
    if (text.isEmpty()) return;
    const QStringList l = namenliste(z.verein);
    for (const QString& e : l)
        if (e.compare(text, Qt::CaseInsensitive) == 0) {
            z.name = e;
            return;
        }
    const int verein = SucheVereinsNr(vereinsText(z.verein));
    const auto f = meet_->kariDatei();
    for (size_t i = 1; i < karis_.size(); ++i) {
        Kampfrichtersatz& k = karis_[i];
        if (k.Verein == verein && oben(k.Name.text()) == text.toUpper()) {
            // Only this section's flag is the panel's change: a group, a remark or
            // other sections another station gave the judge since the panel read him stay.
            Kampfrichtersatz neu = k;
            if (abschnitt_ >= 0 && abschnitt_ <= 255) neu.Abschnitt[size_t(abschnitt_)] = true;
            // Refused, the panel's copy is the judge as he is now: another assignment starts from it.
            if (schreibeUeberGelesenes(f, qint64(i), k, neu, aufbauKampfrichtersatz(), &k) == Rueckschrieb::Abgewiesen)
                zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht eingeteilt: ") + benenneKampfrichter(*meet_, neu)));
            z.name = TrimBlanks(k.Name.text());
            return;
        }
    }
    Kampfrichtersatz k;
    k.Name.set(text);
    k.Verein = int16_t(verein);
    k.Gruppe = 1u;
    for (auto& a : k.Abschnitt) a = true;
    f.append(k);
    liesKaris();
    z.name = TrimBlanks(k.Name.text());
}

void KampfgerichtModell::LadeKampfgerichtDatei(int abschnitt) {
    abschnitt_ = abschnitt;
    FehlendeDateienAnlegen(*meet_, abschnitt);
    PruefeAnzahlEintraege(*meet_, abschnitt, N_);
    geladen_ = true;
    liesKaris();
    LiesKampfgerichtEintraegeAusDatei();
    bemerkungen = LiesBemerkungen(*meet_, abschnitt);
    // Another station may save this section while the dialog is open: the save
    // writes only what was changed here over the panel as it was loaded.
    gelesen_.roh = meet_->file<Kampfgerichtsatz>(arbeitskopieName(*meet_, abschnitt_)).readAll();
    gelesen_.zeilen = zeilenSaetze(-1, -1);
    gelesen_.bemerkungen = bemerkungen;
}

void KampfgerichtModell::LiesKampfgerichtEintraegeAusDatei() {
    const auto saetze = liesKampfgericht(meet_->file<Kampfgerichtsatz>(arbeitskopieName(*meet_, abschnitt_)), N_,
                                         int(positionen_.size()));
    for (int n = 1; n <= N_; ++n) {
        KampfgerichtZeile z;
        z.position = saetze[size_t(n)].Position;
        zeilen_[size_t(n)] = z;
        setzeRichter(n, saetze[size_t(n)].KariNr);
    }
}

void KampfgerichtModell::setzeRichter(int n, int k) {
    KampfgerichtZeile& r = zeilen_[size_t(n)];
    r.verein = -1;
    r.name.clear();
    r.behalteneKariNr = 0;
    if (r.position == 0 || k <= 0 || size_t(k) >= karis_.size()) return;
    const Kampfrichtersatz& kr = karis_[size_t(k)];
    const int verein = kr.Verein;
    if (verein != 0 && vereinsText(verein).isEmpty()) return;
    setzeVerein(n, SucheVereinsNr(vereinsText(verein)));
    const QString name = TrimBlanks(kr.Name.text());
    bool da = false;
    for (const QString& e : namenliste(r.verein))
        if (e == name) da = true;
    r.name = name;
    // A judge the row's list does not offer stays on the line, shown by name.
    if (!da || SucheKariNr(n) != k) r.behalteneKariNr = k;
}

void KampfgerichtModell::SchreibeKampfgerichtEintraegeInDatei(int prPosition, int prEintrag) {
    // The station's own work copy in TEMP (its name carries the client number).
    const auto kopie = meet_->file<Kampfgerichtsatz>(arbeitskopieName(*meet_, abschnitt_));
    kopie.replaceAllMitRecht(schreibrechtArbeitskopie(*meet_, kopie.path()), zeilenSaetze(prPosition, prEintrag));
}

std::vector<Kampfgerichtsatz> KampfgerichtModell::zeilenSaetze(int prPosition, int prEintrag) const {
    std::vector<Kampfgerichtsatz> r(size_t(N_ + 1));
    for (int n = 1; n <= N_; ++n) {
        r[size_t(n)].Position = unsigned(zeilen_[size_t(n)].position);
        const int k = !zeilen_[size_t(n)].nameSichtbar() ? 0 : (n == prPosition ? prEintrag : kariNrFuerSpeichern(n));
        r[size_t(n)].KariNr = unsigned(std::max(0, k));
    }
    return r;
}

bool KampfgerichtModell::geaendert() {
    const auto kopie = meet_->file<Kampfgerichtsatz>(arbeitskopieName(*meet_, abschnitt_));
    const auto datei = meet_->file<Kampfgerichtsatz>(kariDateiname(abschnitt_));
    if (!datei.exists() || kopie.count() != datei.count()) return true;
    if (kopie.readRangeRaw(0, kopie.count()) != datei.readRangeRaw(0, datei.count())) return true;
    const auto bem = meet_->file<KariBemerkungssatz>(kariBemDateiname(abschnitt_));
    const auto r = bem.exists() ? bem.readAll() : std::vector<KariBemerkungssatz>{};
    // The file is filled to its six lines when the panel is loaded; one that lost them since differs.
    if (r.size() < 6) return true;
    auto satz = [&r](int i) { return r[size_t(i)].text(); };
    for (int i = 0; i < 5; ++i)
        if (satz(i) != bemerkungen.zeilen.value(i).left(90)) return true;
    return satz(5) != bemerkungen.ohneVerein.left(90);
}

bool KampfgerichtModell::SpeichernFallsGeaendert(bool viaOK) {
    if (!geladen_) return false;
    struct Aufraeumen {
        KampfgerichtModell* m;
        ~Aufraeumen() {
            try {
                m->verwirf();
            } catch (...) {
            }
        }
    } aufraeumen{this};
    SchreibeKampfgerichtEintraegeInDatei();
    if (!geaendert()) return false;
    if (!viaOK && ZeigeMeldung(QStringLiteral("Soll das geänderte Kampfgericht\n\ngespeichert werden ?"), 2, 1, skJa, skNein,
                               0, 0, 'C', 3, mrJa, true) != mrJa)
        return false;
    const QStringList nicht = speichereAbschnittUeberGelesenes(*meet_, abschnitt_, bemerkungen, gelesen_);
    if (!nicht.isEmpty())
        ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nicht.join(u'\n')), 1, 1, skOK, 0,
                     0, 0, 'E', 3, mrOK, true);
    return true;
}

void KampfgerichtModell::verwirf() {
    geladen_ = false;
    QFile::remove(meet_->diskPath(arbeitskopieName(*meet_, abschnitt_)));
}

QStringList KampfgerichtModell::PruefeMehrfachEinsatz() const {
    QStringList l;
    std::vector<int> nr(size_t(N_ + 1), 0);
    std::vector<bool> markiert(size_t(N_ + 1), false);
    for (int n = 1; n <= N_; ++n)
        if (zeile(n).nameSichtbar()) nr[size_t(n)] = zeile(n).behalteneKariNr > 0 ? zeile(n).behalteneKariNr : SucheKariNr(n);
    for (int n = 1; n < N_; ++n) {
        const KampfgerichtZeile& z = zeile(n);
        const QString name = TrimBlanks(z.name);
        if (markiert[size_t(n)] || !z.nameSichtbar() || name.isEmpty() || name.contains(QString(10, u'.')) || nr[size_t(n)] <= 0)
            continue;
        for (int m = n + 1; m <= N_; ++m) {
            if (markiert[size_t(m)] || !zeile(m).nameSichtbar() || nr[size_t(m)] != nr[size_t(n)]) continue;
            if (!markiert[size_t(n)]) {
                l << z.name << vereinsText(z.verein) << QString(50, u'-') << TrimBlanks(positionen_.value(z.position));
                markiert[size_t(n)] = true;
            }
            l << TrimBlanks(positionen_.value(zeile(m).position));
            markiert[size_t(m)] = true;
        }
        if (markiert[size_t(n)]) l << QString() << QString();
    }
    return l;
}

bool KampfgerichtModell::unterqualifiziert(int n) const {
    const KampfgerichtZeile& z = zeile(n);
    int k = z.nameSichtbar() ? (z.behalteneKariNr > 0 ? z.behalteneKariNr : SucheKariNr(n)) : 0;
    if (size_t(k) >= karis_.size()) k = 0;
    const int gruppe = karis_.empty() ? 0 : int(karis_[size_t(k)].Gruppe);
    return kampfrichterStufe(gruppe) < benoetigteStufe(z.position);
}

bool KampfgerichtModell::irgendeineUnterqualifiziert() const {
    for (int n = 1; n <= N_; ++n)
        if (unterqualifiziert(n)) return true;
    return false;
}

void KampfgerichtModell::zeileLoeschen(int a) {
    if (a < 1 || a > N_) return;
    for (int r = a; r < N_; ++r) zeilen_[size_t(r)] = zeilen_[size_t(r + 1)];
    zeilen_[size_t(N_)] = KampfgerichtZeile{};
}

void KampfgerichtModell::zeileEinfuegen(int v) {
    if (v < 1 || v >= N_) return;
    for (int r = N_; r > v; --r) zeilen_[size_t(r)] = zeilen_[size_t(r - 1)];
    zeilen_[size_t(v)] = KampfgerichtZeile{};
}

void KampfgerichtModell::vereinLoeschen(int n) {
    KampfgerichtZeile& z = zeilen_[size_t(n)];
    z.verein = -1;
    z.name.clear();
    z.behalteneKariNr = 0;
}

void KampfgerichtModell::alleVereineLoeschen() {
    for (int n = 1; n <= N_; ++n)
        if (zeile(n).nameSichtbar()) vereinLoeschen(n);
}

void KampfgerichtModell::standardVerein(int verein) {
    for (int n = 1; n <= N_; ++n)
        if (zeile(n).vereinSichtbar() && zeile(n).verein < 0) setzeVerein(n, verein);
}

QStringList KampfgerichtModell::positionenNeu() {
    QStringList alt;
    for (int n = 1; n <= N_; ++n) alt << positionen_.value(zeile(n).position);
    positionen_ = arbeitsPositionen(*meet_);
    QStringList weg;
    for (int n = 1; n <= N_; ++n) {
        int i = int(positionen_.indexOf(alt[n - 1]));
        // A renamed extra position keeps its code; an emptied one is gone.
        const int code = zeile(n).position;
        if (i < 0 && code > 0 && code < positionen_.size() && !TrimBlanks(positionen_[code]).isEmpty()) i = code;
        if (i < 0) {
            weg << alt[n - 1];
            setzePosition(n, 0);
        } else {
            zeilen_[size_t(n)].position = i;
        }
    }
    return weg;
}

void KampfgerichtModell::uebernehmen(int quelle) {
    FehlendeDateienAnlegen(*meet_, std::max(quelle, abschnitt_));
    // The user chose to replace this section's panel by that one: written whole under
    // the panel file's lock, the source read under it, so a save of either panel at
    // another station is taken in whole or comes after.
    const RawRecordFile ziel(meet_->path(kariDateiname(abschnitt_)), int(sizeof(Kampfgerichtsatz)));
    baueDateiNeuRaw(ziel, [&](const QByteArray&) -> std::optional<QByteArray> {
        const QString von = meet_->diskPath(kariDateiname(quelle));
        QFile f(von);
        if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(von, f.errorString());
        return f.readAll();
    });
    LadeKampfgerichtDatei(abschnitt_);
    bemerkungen = LiesBemerkungen(*meet_, quelle);
}

} // namespace wellar
