#include "zugang.h"

#include "context.h"
#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <atomic>

namespace wellar::meet {

namespace {

constexpr int kSalzLaenge = 16;
constexpr int kSchluesselLaenge = 32;
const QString kVerfahren = QStringLiteral("pbkdf2-sha256");

std::atomic<int> g_iterationen{kZugangIterationen};

QByteArray ableiten(const QString& passwort, const QByteArray& salz, int iterationen) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, toCp1252(passwort), salz, iterationen,
                                              kSchluesselLaenge);
}

// Compares without stopping at the first difference, so the time says nothing
// about how much of a password was right.
bool gleichKonstant(const QByteArray& a, const QByteArray& b) {
    unsigned char d = a.size() == b.size() ? 0 : 1;
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? uchar(a.at(i)) : 0;
        const unsigned char y = i < b.size() ? uchar(b.at(i)) : 0;
        d |= x ^ y;
    }
    return d == 0;
}

QString hashPfad(const QString& ordner) { return resolvePath(joinPath(ordner, kZugangHash)); }
QString savPfad(const QString& ordner) { return resolvePath(joinPath(ordner, kZugangSav)); }

QString programmDatenordner(const ProgramContext& ctx) { return withSlash(ctx.programFolder); }

} // namespace

int zugangIterationen() { return g_iterationen.load(); }
void setzeZugangIterationen(int n) { g_iterationen.store(n > 0 ? n : 1); }

ZugangPruefwert berechnePruefwert(const QString& passwort, int iterationen) {
    ZugangPruefwert w;
    w.iterationen = iterationen;
    w.salz.resize(kSalzLaenge);
    QRandomGenerator::system()->generate(w.salz.begin(), w.salz.end());
    w.schluessel = ableiten(passwort, w.salz, iterationen);
    return w;
}

bool passtZu(const ZugangPruefwert& wert, const QString& passwort) {
    if (wert.iterationen <= 0 || wert.salz.isEmpty() || wert.schluessel.size() != kSchluesselLaenge) return false;
    return gleichKonstant(ableiten(passwort, wert.salz, wert.iterationen), wert.schluessel);
}

QString hashZeile(const ZugangHashZeile& z) {
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(kVerfahren)
        .arg(z.wert.iterationen)
        .arg(QString::fromLatin1(z.wert.salz.toBase64()), QString::fromLatin1(z.wert.schluessel.toBase64()))
        .arg(z.presse ? 1 : 0)
        .arg(z.superVisor ? 1 : 0);
}

std::optional<ZugangHashZeile> leseHashZeile(const QString& zeile) {
    const QStringList t = zeile.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (t.size() != 6 || t.at(0) != kVerfahren) return std::nullopt;
    ZugangHashZeile z;
    bool ok = false;
    z.wert.iterationen = t.at(1).toInt(&ok);
    if (!ok || z.wert.iterationen <= 0) return std::nullopt;
    const auto b64 = [](const QString& s, int laenge) -> std::optional<QByteArray> {
        const auto r = QByteArray::fromBase64Encoding(s.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!r || r.decoded.size() != laenge) return std::nullopt;
        return r.decoded;
    };
    const auto salz = b64(t.at(2), kSalzLaenge);
    const auto schluessel = b64(t.at(3), kSchluesselLaenge);
    if (!salz || !schluessel) return std::nullopt;
    z.wert.salz = *salz;
    z.wert.schluessel = *schluessel;
    const auto flagge = [](const QString& s, bool& b) {
        if (s != QLatin1String("0") && s != QLatin1String("1")) return false;
        b = s == QLatin1String("1");
        return true;
    };
    if (!flagge(t.at(4), z.presse) || !flagge(t.at(5), z.superVisor)) return std::nullopt;
    return z;
}

QString zugangsdatei(const QString& ordner) {
    const QString p = savPfad(ordner);
    return QFileInfo(p).isFile() ? p : QString();
}

bool zugangVorhanden(const QString& ordner) {
    const QFileInfo fi(savPfad(ordner));
    return fi.exists() || fi.isSymLink();
}

Zugangsdaten leseZugangsdaten(const QString& ordner) {
    const QString sav = savPfad(ordner);
    if (!QFileInfo(sav).isFile()) throw MeetIoError(sav, QStringLiteral("Datei nicht gefunden"));
    Zugangsdaten d;
    d.saetze = RecordFile<ZugangSatz>(sav).readAll();
    QFile h(hashPfad(ordner));
    if (h.exists()) {
        if (!h.open(QIODevice::ReadOnly)) throw MeetIoError(h.fileName(), h.errorString());
        const QByteArray inhalt = h.readAll();
        for (const QByteArray& z : inhalt.split('\n')) d.hashZeilen << QString::fromLatin1(z).trimmed();
        // The line end of the last line leaves no extra record line.
        if (!d.hashZeilen.isEmpty() && inhalt.endsWith('\n')) d.hashZeilen.removeLast();
    }
    return d;
}

bool istKlartext(const ZugangSatz& s) { return !s.Passwort.trimmed().isEmpty(); }

ZugangSatz zugangSatz(bool presse, bool superVisor) {
    ZugangSatz s;
    s.Passwort.setBytes(QByteArray());
    std::memset(s.Passwort.c, ' ', sizeof(s.Passwort.c));
    s.Presse = presse;
    s.SuperVisor = superVisor;
    return s;
}

std::vector<GespeicherterZugang> gespeicherteZugaenge(const Zugangsdaten& d) {
    std::vector<GespeicherterZugang> r;
    for (size_t i = 0; i < d.saetze.size(); ++i) {
        GespeicherterZugang g;
        g.presse = d.saetze[i].Presse;
        g.superVisor = d.saetze[i].SuperVisor;
        if (i < size_t(d.hashZeilen.size())) {
            const auto z = leseHashZeile(d.hashZeilen.at(qsizetype(i)));
            if (z && z->presse == g.presse && z->superVisor == g.superVisor) g.wert = z->wert;
        }
        r.push_back(g);
    }
    return r;
}

namespace {

bool schreibeZugangMitKlartext(const QString& ordner, const std::vector<GespeicherterZugang>& eintraege,
                               const std::vector<std::optional<ZugangSatz>>& klartext, QString* fehler) {
    QByteArray hash;
    QByteArray sav;
    for (size_t i = 0; i < eintraege.size(); ++i) {
        const GespeicherterZugang& e = eintraege[i];
        // A record without a check value keeps its place and never matches.
        if (e.wert.iterationen > 0) hash += hashZeile({e.wert, e.presse, e.superVisor}).toLatin1();
        else hash += "-";
        hash += '\n';
        sav += recordBytes(i < klartext.size() && klartext[i] ? *klartext[i] : zugangSatz(e.presse, e.superVisor));
    }
    const QString hashDatei = hashPfad(ordner);
    const QString savDatei = savPfad(ordner);
    QString grund;
    if (!writeFileAtomically(hashDatei, hash, &grund)) {
        if (fehler) *fehler = QStringLiteral("Die Datei\n\"%1\"\nkonnte n i c h t geschrieben werden !\n\n( %2 )").arg(hashDatei, grund);
        return false;
    }
    if (!writeFileAtomically(savDatei, sav, &grund)) {
        if (fehler) *fehler = QStringLiteral("Die Datei\n\"%1\"\nkonnte n i c h t geschrieben werden !\n\n( %2 )").arg(savDatei, grund);
        return false;
    }
    return true;
}

} // namespace

bool schreibeZugang(const QString& ordner, const std::vector<GespeicherterZugang>& eintraege, QString* fehler) {
    return schreibeZugangMitKlartext(ordner, eintraege, {}, fehler);
}

bool stelleKlartextUm(const QString& ordner, QString* fehler) {
    Zugangsdaten d;
    try {
        if (zugangsdatei(ordner).isEmpty()) return true;
        d = leseZugangsdaten(ordner);
    } catch (const MeetIoError& e) {
        if (fehler) *fehler = e.meldung();
        return false;
    }
    bool klar = false;
    for (const ZugangSatz& s : d.saetze) klar = klar || istKlartext(s);
    if (!klar) return true;
    std::vector<GespeicherterZugang> eintraege = gespeicherteZugaenge(d);
    for (size_t i = 0; i < d.saetze.size(); ++i)
        if (istKlartext(d.saetze[i])) eintraege[i].wert = berechnePruefwert(d.saetze[i].Passwort.text());
    return schreibeZugang(ordner, eintraege, fehler);
}

Zugangspruefung pruefePasswort(const Zugangsdaten& d, const QString& passwort) {
    Zugangspruefung p;
    const std::vector<GespeicherterZugang> gespeichert = gespeicherteZugaenge(d);
    for (size_t i = 0; i < d.saetze.size(); ++i) {
        const ZugangSatz& s = d.saetze[i];
        const bool passt = istKlartext(s) ? gleichKonstant(s.Passwort.bytes(), toCp1252(passwort))
                                          : passtZu(gespeichert[i].wert, passwort);
        if (!passt) continue;
        p.gefunden = true;
        p.presse = s.Presse;
        p.superVisor = s.SuperVisor;
    }
    return p;
}

Anmeldung DatenordnerAnmeldung(ProgramContext& ctx, const QString& ordner,
                               const std::function<std::optional<QString>()>& passwortAbfrage) {
    const std::optional<QString> passwort = passwortAbfrage ? passwortAbfrage() : std::nullopt;
    if (!passwort) {
        ctx.dataFolder = programmDatenordner(ctx);
        return Anmeldung::Abgebrochen;
    }
    Zugangsdaten d;
    try {
        d = leseZugangsdaten(ordner);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return Anmeldung::Fehler;
    }
    const Zugangspruefung p = pruefePasswort(d, *passwort);
    if (!p.gefunden) {
        ZeigeMeldung(QStringLiteral("Sie sind nicht zugelassen !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        ctx.dataFolder = programmDatenordner(ctx);
        return Anmeldung::NichtZugelassen;
    }
    ctx.netzwerkPresse = p.presse;
    ctx.fullAccess = p.superVisor;
    const QString text = p.presse        ? QStringLiteral("\nSie können nur die Pressefunktionen benutzen !")
                         : p.superVisor ? QStringLiteral("Sie dürfen alle Funktionen benutzen !\n\n"
                                                          "Dabei sind Sie zu äußerster Vorsicht angehalten!")
                                        : QStringLiteral("\nSie können nur die Netzwerkfunktionen benutzen !");
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
    ctx.dataFolder = withSlash(QDir::cleanPath(ordner));
    return Anmeldung::Angemeldet;
}

} // namespace wellar::meet
