#include "omegadatei.h"

#include "timing/zuordnung.h"

#include "hinweis.h"
#include "meet.h"
#include "paths.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdlib>
#include <optional>

namespace wellar {

bool istOmegaKopf(const QString& ersteZeile) {
    QString z = ersteZeile;
    z.remove(QLatin1Char(' '));
    return z.toUpper() == kOmegaKopf;
}

QString omegaKopfFehler(const QString& a) {
    if (a == anlage::Omega)
        return QStringLiteral("Die ausgewählte Datei ist keine Exportdatei\ndes OMEGA-TimeHandling-Moduls   "
                              "( Dateityp:  lstrslt.* ) !");
    return QStringLiteral("Die ausgewählte Datei ist keine Exportdatei\nim Sinne der gewählten Anlage   "
                          "( Dateityp:  WK???.txt ) !");
}

namespace {

// RESULT read: the time in hundredths, -1 for a text that holds no time (empty, a
// status such as DSQ), nothing when it ends in a digit but is no time.
std::optional<long long> omegaHundertstel(const QString& result) {
    QString r = result.size() >= 2 ? result.mid(1, result.size() - 2) : QString();
    r = r.trimmed();
    if (r.isEmpty() || !r.back().isDigit() || r.back().unicode() > 127) return -1;
    // [[hours:]minutes:]seconds, then one to three decimals (thousandths are cut off).
    static const QRegularExpression muster(
        QStringLiteral("^(?:(?:([0-9]{1,2}):)?([0-9]{1,3}):)?([0-9]{1,5})[.,]([0-9]{1,3})$"));
    const QRegularExpressionMatch m = muster.match(r);
    if (!m.hasMatch()) return std::nullopt;
    const bool mitStunden = m.capturedLength(1) > 0;
    const bool mitMinuten = m.capturedLength(2) > 0;
    const int stunden = m.captured(1).toInt();
    const int minuten = m.captured(2).toInt();
    const int sekunden = m.captured(3).toInt();
    // Behind minutes the seconds, behind hours the minutes have two places below 60.
    if (mitMinuten && (m.capturedLength(3) != 2 || sekunden > 59)) return std::nullopt;
    if (mitStunden && (m.capturedLength(2) != 2 || minuten > 59)) return std::nullopt;
    const int hundertstel = (m.captured(4) + QStringLiteral("0")).left(2).toInt();
    return ((stunden * 60LL + minuten) * 60 + sekunden) * 100 + hundertstel;
}

constexpr long long kLaengsteZeit = 99LL * 6000 + 5999;  // 99:59,99

} // namespace

std::optional<QString> omegaZeit(const QString& result) {
    const std::optional<long long> h = omegaHundertstel(result);
    if (!h) return std::nullopt;
    // Longer than 99:59,99 does not fit the 8-character time: no time (the
    // pre-check names it, omegaZeitZuLang).
    if (*h < 0 || *h > kLaengsteZeit) return kLeereZeit;
    const long long gesamt = *h / 100;
    return QString::number(gesamt / 60).rightJustified(2, QLatin1Char(' ')) + QLatin1Char(':') +
           QString::number(gesamt % 60).rightJustified(2, QLatin1Char('0')) + QLatin1Char(',') +
           QString::number(*h % 100).rightJustified(2, QLatin1Char('0'));
}

bool omegaZeitZuLang(const QString& result) {
    const std::optional<long long> h = omegaHundertstel(result);
    return h && *h > kLaengsteZeit;
}

namespace {

// The fields of a line, read one after the other.
class Felder {
public:
    explicit Felder(const QString& zeile) : rest_(zeile) {}
    // The text before the next ';', or nothing when the ';' is missing.
    std::optional<QString> lies() const {
        const qsizetype p = rest_.indexOf(QLatin1Char(';'));
        if (p < 0) return std::nullopt;
        return rest_.left(p);
    }
    void weg() {
        const qsizetype p = rest_.indexOf(QLatin1Char(';'));
        if (p < 0)
            rest_.clear();
        else
            rest_.remove(0, p + 1);
    }

private:
    QString rest_;
};

int ganzeZahl(Felder& f, const Dateizeile& zeile, const char* spalte) {
    const std::optional<QString> t = f.lies();
    bool ok = false;
    const int v = t ? t->toInt(&ok) : 0;
    if (!ok) throw Zeilenfehler(zeile.nr, QString::fromLatin1(spalte), zeile.text);
    // Small out-of-range values are named by the takeover's check ("zu niedrig",
    // "zu hoch"); beyond 16 bits a value is no heat, lap or lane at all.
    if (v < -kOmegaHoechsteZahl || v > kOmegaHoechsteZahl)
        throw Zeilenfehler(zeile.nr, QString::fromLatin1(spalte), zeile.text,
                           QStringLiteral("enthält keine Zahl von -%1 bis %1.").arg(kOmegaHoechsteZahl));
    f.weg();
    return v;
}

// Thousandths -> hundredths, halves to the even number; 0 for a text that is none.
int hundertstel(const std::optional<QString>& t) {
    bool ok = false;
    const long long v = t ? t->toLongLong(&ok) : 0;
    if (!ok) return 0;
    const long long a = std::llabs(v);
    long long q = a / 10;
    const long long r = a % 10;
    if (r > 5 || (r == 5 && q % 2 == 1)) ++q;
    return int(v < 0 ? -q : q);
}

} // namespace

Ergebniszeile ZerlegeOmegaZeile(const Dateizeile& zeile, int doppelbelegung) {
    Ergebniszeile z;
    Felder f(zeile.text);
    f.weg();  // EVENT
    f.weg();  // ROUND
    z.autoLauf = ganzeZahl(f, zeile, "HEAT") + 1;
    z.autoStrecke = ganzeZahl(f, zeile, "LAP");
    z.autoBahn = ganzeZahl(f, zeile, "LANE");
    if (doppelbelegung == 1) {
        z.autoBahn = 2 * z.autoBahn - 1;
        if (z.autoBahn < 0) z.autoBahn = 0;
    } else if (doppelbelegung == 2) {
        z.autoBahn = 2 * z.autoBahn;
    }
    f.weg();  // IDSTATUS
    f.weg();  // RANK
    const int t = hundertstel(f.lies());
    f.weg();
    QString r = f.lies().value_or(QString());
    f.weg();
    f.weg();  // MOD
    const int b = hundertstel(f.lies());
    if (r == QStringLiteral("\"\"")) {
        f.weg();  // BTIME
        r = f.lies().value_or(QString());
        f.weg();
    }
    z.BackupAbweichung = t > 0 && b > 0 ? std::abs(t - b) : 0;
    const std::optional<QString> zeit = omegaZeit(r);
    if (!zeit) throw Zeilenfehler(zeile.nr, QStringLiteral("RESULT"), zeile.text, QStringLiteral("enthält keine gültige Zeit."));
    z.autoZeit = *zeit;
    if (omegaZeitZuLang(r)) z.zuLangeZeit = r.mid(1, r.size() - 2).trimmed();
    return z;
}

std::optional<Arbeitskopie> FiltereOmegaWettkampf(const Arbeitskopie& kopie, const QString& zielWk,
                                                  WkNummerWahl& wahl) {
    auto wert = [](const QString& zeile) {
        const qsizetype p = zeile.indexOf(QLatin1Char(';'));
        return (p < 0 ? QString() : zeile.left(p)).trimmed().left(20);
    };
    QStringList werte;
    for (const Dateizeile& z : kopie) {
        const QString w = wert(z.text);
        // An empty line names no event.
        if (w.isEmpty() || w.toLower() == QStringLiteral("event") || werte.contains(w)) continue;
        werte << w;
    }
    if (werte.isEmpty()) {
        ZeigeMeldung(QStringLiteral("Die ausgewählte Datei\nenthält keine wettkampfbezogenen Daten !"), 1, 1, skOK, 0,
                     0, 0, 'E', 3, mrOK, true);
        return std::nullopt;
    }
    QString gewaehlt;
    if (werte.size() < 2)
        gewaehlt = werte.first();
    else if (werte.contains(zielWk.trimmed()))
        gewaehlt = zielWk.trimmed();
    else
        gewaehlt = wahl.waehleWkNummer(werte);
    if (gewaehlt.isEmpty()) return std::nullopt;

    Arbeitskopie out;
    for (const Dateizeile& z : kopie) {
        const QString w = wert(z.text);
        if (w == gewaehlt || w.toLower() == QStringLiteral("event")) out.push_back(z);
    }
    return out;
}

void UebernimmOmegaZeiten(Autozeitlauf& lauf, const Arbeitskopie& kopie) {
    auto abgebrochen = [] { ZeigeMeldung(kUebernahmeAbgebrochen, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true); };
    const Autozeitoptionen& opt = lauf.optionen;
    const std::optional<Arbeitskopie> gefiltert = FiltereOmegaWettkampf(kopie, opt.wkNrAlpha, lauf.wkWahl);
    if (!gefiltert) {
        abgebrochen();
        return;
    }
    const int dopp = opt.doppelbelegung;
    try {
        const Laufsperren sperren(lauf.meet, opt.wk, opt.vonLauf, opt.bisLauf, opt.eigeneSperre);
        Bahnzeitenuebernahme u(lauf.meet, opt, [dopp](const Dateizeile& z) { return ZerlegeOmegaZeile(z, dopp); },
                               sperren);
        if (!u.pruefe(*gefiltert, lauf.fehler)) {
            abgebrochen();
            return;
        }
        u.lies(*gefiltert);
    } catch (const Zeilenfehler& f) {
        zeigeFehler(QStringLiteral("Datei:   ") + anzeigePfad(opt.quelle) + QStringLiteral("\n\n") + f.meldung());
        abgebrochen();
        return;
    }
    ZeigeMeldung(kUebernahmeBeendet, 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
}

void OmegaLeser::uebernimm(Autozeitlauf& lauf) {
    const Autozeitoptionen& opt = lauf.optionen;
    if (opt.anlage == anlage::Omega) {
        lauf.gedaechtnis.CheckBackupAbgleich = opt.backupAbgleich;
        lauf.gedaechtnis.LabelZeitmessanlage = opt.quelle;
    } else {
        lauf.gedaechtnis.LabelZeitmessanlage = lauf.gedaechtnis.Importordner;
    }
    // The chosen file is read once and never changed.
    QFile datei(resolvePath(opt.quelle));
    if (!datei.open(QIODevice::ReadOnly)) {
        zeigeFehler(dateiFehltText(opt.quelle));
        return;
    }
    const QByteArray inhalt = datei.readAll();
    datei.close();
    const Arbeitskopie kopie = ErstelleArbeitskopie(inhalt, opt.anlage);
    if (kopie.empty() || !istOmegaKopf(kopie.front().text)) {
        zeigeFehler(omegaKopfFehler(opt.anlage));
        return;
    }
    UebernimmOmegaZeiten(lauf, kopie);
}

} // namespace wellar
