#include "urkundenformate.h"

#include "hinweis.h"
#include "recordfile.h"
#include "satzvergabe.h"
#include "texte.h"

#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QSaveFile>

namespace wellar {

QColor farbeAusWert(uint32_t wert) {
    if ((wert >> 24) == 0xFF) {
        const QPalette pal = qGuiApp ? QGuiApplication::palette() : QPalette();
        // The colour indices of the window system, as templates store them.
        switch (wert & 0xFF) {
        case 1: case 12: return pal.color(QPalette::Window);
        case 5: return pal.color(QPalette::Base);
        case 7: case 8: case 9: case 19: return pal.color(QPalette::WindowText);
        case 13: return pal.color(QPalette::Highlight);
        case 14: return pal.color(QPalette::HighlightedText);
        case 4: case 15: case 22: return pal.color(QPalette::Button);
        case 16: return pal.color(QPalette::Mid);
        case 17: return pal.color(QPalette::PlaceholderText);
        case 18: return pal.color(QPalette::ButtonText);
        case 20: return pal.color(QPalette::Light);
        case 21: return pal.color(QPalette::Shadow);
        case 23: return pal.color(QPalette::ToolTipText);
        case 24: return pal.color(QPalette::ToolTipBase);
        default: return QColor(Qt::black);
        }
    }
    return QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
}

uint32_t wertAusFarbe(const QColor& farbe) {
    return uint32_t(farbe.red()) | (uint32_t(farbe.green()) << 8) | (uint32_t(farbe.blue()) << 16);
}

Urkundenzeile leereUrkundenzeile() {
    Urkundenzeile z{};
    z.Farbe = 0u;
    z.Schriftart = QStringLiteral("Arial");
    z.Schriftgroesse = int16_t(8);
    z.Fett = true;
    return z;
}

TUrkundenIniSatz geloeschteUrkunde() {
    TUrkundenIniSatz s{};
    s.Bezeichnung = QString(QChar(31));
    for (auto& z : s.Angaben) z = leereUrkundenzeile();
    return s;
}

TMedaillenIniSatz geloeschteMedaille(const TMedaillenIniSatz& alt) {
    TMedaillenIniSatz s = alt;
    s.Bezeichnung = QString(QChar(31));
    s.Durchmesser = uint16_t(0);
    s.Zeilen = uint16_t(0);
    s.Spalten = uint16_t(0);
    s.oben = uint16_t(0);
    s.links = uint16_t(0);
    s.Abstand_h = uint16_t(0);
    s.Abstand_v = uint16_t(0);
    s.Kreistext_o = QString(50, QLatin1Char(' '));
    s.Kreistext_u = QString(50, QLatin1Char(' '));
    return s;
}

namespace {

// A name that sorts at or below a blank marks a free place.
bool freierPlatz(const QString& name) {
    return TrimBlanks(name).isEmpty() || name.at(0).unicode() < 32;
}

bool gleicherName(const QString& a, const QString& b, bool ohneGrossKlein) {
    if (!ohneGrossKlein) return a == b;
    return TrimBlanks(a).toUpper() == TrimBlanks(b).toUpper();
}

} // namespace

template <typename R>
void Formatvorlagen<R>::sicherstellen() const {
    RecordFile<R> f(pfad_);
    f.createIfMissing();
}

template <typename R>
QStringList Formatvorlagen<R>::namen() const {
    QStringList out;
    RecordFile<R> f(pfad_);
    for (const R& r : f.readAll()) {
        const QString n = r.Bezeichnung.text();
        if (!n.isEmpty() && n.at(0).unicode() == 31) continue;
        out << n;
    }
    return out;
}

template <typename R>
int Formatvorlagen<R>::finde(const QString& name, bool ohneGrossKlein) const {
    RecordFile<R> f(pfad_);
    const std::vector<R> alle = f.readAll();
    for (size_t i = 0; i < alle.size(); ++i)
        if (gleicherName(alle[i].Bezeichnung.text(), name, ohneGrossKlein)) return int(i);
    return -1;
}

template <typename R>
std::optional<R> Formatvorlagen<R>::lade(const QString& name, bool ohneGrossKlein) const {
    const int n = finde(name, ohneGrossKlein);
    if (n < 0) return std::nullopt;
    return RecordFile<R>(pfad_).read(n);
}

template <typename R>
int Formatvorlagen<R>::speichere(const R& satz) const {
    RecordFile<R> f(pfad_);
    const QString name = satz.Bezeichnung.text();
    // The record of that name, else a free one, else a new one: chosen and written in
    // one step under the lock, so two stations never save into the same free record.
    return int(belegeSatz(
        f,
        [&](const std::vector<R>& alle) {
            for (size_t i = 0; i < alle.size(); ++i)
                if (alle[i].Bezeichnung.text() == name) return qint64(i);
            for (size_t i = 0; i < alle.size(); ++i)
                if (freierPlatz(alle[i].Bezeichnung.text())) return qint64(i);
            return qint64(alle.size());
        },
        [&](qint64) { return satz; }));
}

template <typename R>
bool Formatvorlagen<R>::loesche(const QString& name, const R& geloescht) const {
    const int n = finde(name);
    if (n < 0) return false;
    // A named record: the free one written where that name stands now (at n while it
    // stands there), found under the file's lock; nothing while none carries it.
    return speichereUnterNamenRaw(RecordFile<R>(pfad_), n, recordBytes(geloescht), [&](const QByteArray& r) {
               return recordFromBytes<R>(r).Bezeichnung.text() == name;
           }) >= 0;
}

template class Formatvorlagen<TUrkundenIniSatz>;
template class Formatvorlagen<TMedaillenIniSatz>;

template <typename R>
int speichereFormatvorlageMitFragen(const Formatvorlagen<R>& datei, R satz, const QString& eingabe) {
    const QString name = TrimBlanks(eingabe);
    if (freierPlatz(name) || name == kVorlagenFormatname) {
        zeigeFehler(QStringLiteral("Der Formatname ist ungültig !\n\nAktion wurde abgebrochen !"));
        return -1;
    }
    datei.sicherstellen();
    if (datei.finde(name) >= 0) {
        const int antwort = ZeigeMeldung(QStringLiteral("Soll der bisherige Datensatz\n\"%1\"\nüberschrieben werden ?").arg(name),
                                         2, 2, skJa, skNein, 0, 0, 'C', 3, mrJa, false);
        if (antwort != mrJa) {
            zeigeWarnung(QStringLiteral("Aktion wurde abgebrochen !"));
            return -1;
        }
    }
    satz.Bezeichnung = name;
    const int nr = datei.speichere(satz);
    zeigeHinweis(QStringLiteral("Der Datensatz wurde gespeichert !"), 2);
    return nr;
}

template <typename R>
bool loescheFormatvorlageMitFragen(const Formatvorlagen<R>& datei, const QString& name, const R& geloescht) {
    const int antwort =
        ZeigeMeldung(QStringLiteral("Soll der Datensatz gelöscht werden ?"), 2, 2, skJa, skNein, 0, 0, 'C', 3, mrJa, false);
    if (antwort != mrJa) {
        zeigeWarnung(QStringLiteral("Aktion wurde abgebrochen !"), 2);
        return false;
    }
    if (!datei.loesche(name, geloescht)) {
        zeigeFehler(QStringLiteral("Der Datensatz konnte nicht identifiziert werden !"));
        return false;
    }
    zeigeHinweis(QStringLiteral("Der Datensatz wurde gelöscht !"), 2);
    return true;
}

template <typename R>
std::optional<R> ladeFormatvorlageMitMeldung(const Formatvorlagen<R>& datei, const QString& name, bool ohneGrossKlein) {
    auto r = datei.lade(name, ohneGrossKlein);
    if (!r) zeigeFehler(QStringLiteral("Der Datensatz konnte nicht geladen werden !"));
    return r;
}

template int speichereFormatvorlageMitFragen(const Formatvorlagen<TUrkundenIniSatz>&, TUrkundenIniSatz, const QString&);
template int speichereFormatvorlageMitFragen(const Formatvorlagen<TMedaillenIniSatz>&, TMedaillenIniSatz, const QString&);
template bool loescheFormatvorlageMitFragen(const Formatvorlagen<TUrkundenIniSatz>&, const QString&, const TUrkundenIniSatz&);
template bool loescheFormatvorlageMitFragen(const Formatvorlagen<TMedaillenIniSatz>&, const QString&, const TMedaillenIniSatz&);
template std::optional<TUrkundenIniSatz> ladeFormatvorlageMitMeldung(const Formatvorlagen<TUrkundenIniSatz>&, const QString&, bool);
template std::optional<TMedaillenIniSatz> ladeFormatvorlageMitMeldung(const Formatvorlagen<TMedaillenIniSatz>&, const QString&, bool);

QStringList uebernehmeMedaillenVorlagen(const Formatvorlagen<TMedaillenIniSatz>& meet, const QString& speicher) {
    meet.sicherstellen();
    QStringList namen = meet.namen();
    RecordFile<TMedaillenIniSatz> quelle(resolvePath(speicher));
    if (!quelle.exists()) return namen;
    RecordFile<TMedaillenIniSatz> ziel(meet.pfad());
    for (const TMedaillenIniSatz& r : quelle.readAll()) {
        const QString n = r.Bezeichnung.text();
        if (!n.isEmpty() && n.at(0).unicode() == 31) continue;
        if (namen.contains(n, Qt::CaseInsensitive)) continue;
        ziel.append(r);
        namen << n;
    }
    return namen;
}

void pruefeAlteUrkundenvorlagen(const QString& meetOrdner) {
    const QString pfad = resolvePath(joinPath(meetOrdner, kFontpoolDat));
    if (!QFile::exists(pfad)) return;
    const int antwort = ZeigeMeldung(QStringLiteral("Urkunden-Formatvorlagen\nder Versionen 4 und früher\nsind unbrauchbar.\n\n"
                                                    "Alte Urkunden-Formatvorlagen löschen ?"),
                                     2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false);
    if (antwort != mrJa) return;
    if (QFile::remove(pfad)) zeigeHinweis(QStringLiteral("Die alten Urkunden-Formatvorlagen wurden glöscht."));
    else zeigeFehler(QStringLiteral("Fehler beim Löschen der alten Urkunden-Formatvorlagen !"));
}

namespace {

QStringList leseZeilen(const QString& pfad, bool* vorhanden) {
    QFile f(resolvePath(pfad));
    *vorhanden = f.exists();
    if (!*vorhanden) return {};
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    QStringList out;
    for (const QByteArray& z : dateiZeilen(f.readAll())) out << fromCp1252(z);
    return out;
}

QString bisSemikolon(const QString& s) { return s.section(QLatin1Char(';'), 0, 0); }

bool schreibeZeilen(const QString& pfad, const QStringList& zeilen) {
    QSaveFile f(resolvePath(pfad));
    if (!f.open(QIODevice::WriteOnly)) return false;
    for (const QString& z : zeilen) f.write(toCp1252(z) + "\r\n");
    return f.commit();
}

} // namespace

std::optional<UrkundenOptionen> leseUrkundenOptionen(const QString& pfad) {
    bool da = false;
    QStringList z = leseZeilen(pfad, &da);
    if (!da) return std::nullopt;
    while (z.size() < 3) z << QString();
    UrkundenOptionen o;
    o.drucker = bisSemikolon(z[0]);
    o.vorlage = bisSemikolon(z[1]);
    o.hintergrund = z[1].section(QLatin1Char(';'), 1, 1);
    o.personalisiert = z[2] == QLatin1String("ja;");
    return o;
}

std::optional<MedaillenDruckOptionen> leseMedaillenOptionen(const QString& pfad) {
    bool da = false;
    // Short files read as if three ";" lines followed; the file itself stays as it is.
    QStringList z = leseZeilen(pfad, &da);
    if (!da) return std::nullopt;
    for (int i = 0; i < 3; ++i) z << QStringLiteral(";");
    MedaillenDruckOptionen o;
    o.drucker = bisSemikolon(z[0]);
    o.vorlage = bisSemikolon(z[1]);
    o.tiefer = z[2].startsWith(QLatin1Char('J'));
    return o;
}

bool schreibeUrkundenOptionen(const QString& pfad, const UrkundenOptionen& o) {
    return schreibeZeilen(pfad, {o.drucker + QLatin1Char(';'), o.vorlage + QLatin1Char(';') + o.hintergrund + QLatin1Char(';'),
                                 o.personalisiert ? QStringLiteral("ja;") : QStringLiteral("nein;")});
}

bool schreibeMedaillenOptionen(const QString& pfad, const MedaillenDruckOptionen& o) {
    return schreibeZeilen(pfad, {o.drucker + QLatin1Char(';'), o.vorlage + QLatin1Char(';'),
                                 o.tiefer ? QStringLiteral("J;") : QStringLiteral("N;")});
}

} // namespace wellar
