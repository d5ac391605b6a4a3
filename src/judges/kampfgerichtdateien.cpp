#include "kampfgerichtdateien.h"
#include "schreibrecht.h"

#include "paths.h"
#include "personen.h"
#include "satzbenennung.h"
#include "hinweis.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "sperren.h"
#include "texte.h"

#include <QByteArrayView>
#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <optional>

namespace wellar {

KampfgerichtHaken& kampfgerichtHaken() {
    static KampfgerichtHaken h;
    return h;
}

int anzahlKampfgerichtZeilen(const ProgramContext& ctx) {
    return std::clamp(int(ctx.standard.StdKampfgerichtPositionen), 10, 99);
}

QString kariDateiname(int abschnitt) { return nrdateien::Kari + dreistellig(abschnitt); }
QString kariBemDateiname(int abschnitt) { return nrdateien::KariBem + dreistellig(abschnitt); }

QStringList poolPositionen(bool bahnenAbNull) {
    const int d = bahnenAbNull ? 1 : 0;
    auto n = [d](int bahn) { return QString::number(bahn - d); };
    const QString zn = QStringLiteral("Zeitnehmer  Bahn ");
    const QString wr = QStringLiteral("Wenderichter  Bahn ");
    QStringList l{kUnbenutzt,
                  QStringLiteral("Schiedsrichter"),
                  QStringLiteral("Schiedsrichter - Frauen"),
                  QStringLiteral("Schiedsrichter - Männer"),
                  QStringLiteral("Starter"),
                  QStringLiteral("Sprecher"),
                  QStringLiteral("Startordner"),
                  QStringLiteral("Schwimmrichter"),
                  QStringLiteral("Auswerter"),
                  QStringLiteral("Protokollführer"),
                  QStringLiteral("Zielrichter-Obmann"),
                  QStringLiteral("Zielrichter"),
                  QStringLiteral("Zeitnehmer-Obmann")};
    for (int b = 1; b <= 10; ++b) l << zn + n(b) << zn + n(b) + u'a' << zn + n(b) + u'b';
    for (int b = 11; b <= 20; ++b) l << zn + n(b);
    l << QStringLiteral("Reserve-Zeitnehmer") << QStringLiteral("Wenderichter-Obmann") << QStringLiteral("Wenderichter");
    for (int b = 1; b <= 20; ++b) l << wr + n(b);
    for (int b = 1; b <= 19; b += 2) l << wr + n(b) + u'/' + n(b + 1);
    for (int b = 1; b <= 10; ++b) l << wr + n(b) + u'a' << wr + n(b) + u'b';
    for (int b = 1; b <= 10; ++b) l << wr + n(b) + QStringLiteral("a/") + n(b) + u'b';
    return l;
}

QStringList freiwasserPositionen() {
    return {kUnbenutzt,
            QStringLiteral("Schiedsrichter"),
            QStringLiteral("Assistenz-Schiedsrichter"),
            QStringLiteral("Schiedsrichter - Frauen"),
            QStringLiteral("Schiedsrichter - Männer"),
            QStringLiteral("Starter"),
            QStringLiteral("Sprecher"),
            QStringLiteral("Startordner"),
            QStringLiteral("Schwimmrichter"),
            QStringLiteral("Protokollführer"),
            QStringLiteral("Zielrichter-Obmann"),
            QStringLiteral("Zielrichter"),
            QStringLiteral("Zeitnehmer-Obmann"),
            QStringLiteral("Zeitnehmer"),
            QStringLiteral("Reserve-Zeitnehmer"),
            QStringLiteral("Wenderichter-Obmann"),
            QStringLiteral("Wenderichter"),
            QStringLiteral("Sicherheitsbeauftragter"),
            QStringLiteral("Streckenaufseher"),
            QStringLiteral("Versorgungsordner"),
            QStringLiteral("Wettkampfhelfer")};
}

void KariPosAnlegen(const Meet& meet) {
    const auto pos = meet.kariPosDatei();
    if (pos.exists()) return;
    std::vector<Klassensatz> r(31);
    for (int i = 0; i <= 30; ++i)
        r[size_t(i)].set(QStringLiteral("zusätzliche Position ") + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char(' ')));
    pos.createIfMissing(r);
}

QStringList speichereZusatzpositionen(const Meet& meet, const std::vector<Klassensatz>& gelesen,
                                      const std::vector<Klassensatz>& neu) {
    const auto pos = meet.kariPosDatei();
    pos.createIfMissing();
    // A short file gets its empty names first, as the dialog showed them.
    fuelleAuf(pos, 31, [](qint64) { return Klassensatz{}; });
    QStringList nicht;
    // Each name the user changed, over the name as the dialog showed it.
    for (size_t i = 1; i <= 30 && i < neu.size(); ++i) {
        const Klassensatz alt = i < gelesen.size() ? gelesen[i] : Klassensatz{};
        if (recordBytes(neu[i]) == recordBytes(alt)) continue;
        if (schreibeWertUeberGelesenen(pos, qint64(i), alt, neu[i]) == Rueckschrieb::Abgewiesen) nicht << neu[i].text();
    }
    return nicht;
}

QStringList arbeitsPositionen(const Meet& meet) {
    KariPosAnlegen(meet);
    const VeranstaltungTitSatz t = meet.titelSatz();
    QStringList l = t.Freiwasser ? freiwasserPositionen() : poolPositionen(t.BahnenAbNull);
    const auto extra = meet.kariPosDatei().readAll();
    for (size_t i = 1; i < extra.size(); ++i) l << extra[i].text();
    return l;
}

int benoetigteStufe(int code) {
    if (code <= 0 || code == 5 || code >= 115) return 0;
    if (code <= 3) return 3;
    if (code == 8 || code == 9) return 2;
    return 1;
}

int kampfrichterStufe(int gruppe) {
    if (gruppe == 0) return 9;
    return QString::number(gruppe).at(0).digitValue();
}

namespace {

std::vector<KariBemerkungssatz> bemerkungsSaetze(const RecordFile<KariBemerkungssatz>& f) {
    std::vector<KariBemerkungssatz> r = f.exists() ? f.readAll() : std::vector<KariBemerkungssatz>{};
    if (r.size() < 6) {
        // A missing or short file keeps its records and gets empty ones under its lock.
        f.createIfMissing();
        fuelleAuf(f, 6, [](qint64) { return KariBemerkungssatz{}; });
        r = f.readAll();
    }
    return r;
}

// The default panel of section 1.
std::vector<Kampfgerichtsatz> standardKampfgericht(const Meet& meet) {
    std::vector<Kampfgerichtsatz> r(100);
    auto setze = [&r](int zeile, int code) {
        if (zeile >= 1 && zeile <= 99) r[size_t(zeile)].Position = unsigned(code);
    };
    const VeranstaltungTitSatz t = meet.titelSatz();
    if (t.Freiwasser) {
        const int tab[][2] = {{1, 1}, {2, 2}, {3, 2}, {5, 7}, {6, 5}, {7, 6}, {9, 8}, {10, 8}, {12, 9}, {14, 10}, {15, 11},
                              {16, 11}, {18, 12}, {19, 13}, {20, 13}, {22, 16}, {23, 16}, {24, 16}, {26, 18}, {27, 17}, {28, 19}};
        for (const auto& z : tab) setze(z[0], z[1]);
        return r;
    }
    const int tab[][2] = {{1, 1}, {2, 4}, {3, 5}, {4, 7}, {5, 7}, {7, 8}, {8, 9}, {10, 10}, {11, 11}, {12, 11}, {14, 12}};
    for (const auto& z : tab) setze(z[0], z[1]);
    const int L = std::clamp(int(t.Bahnen), 2, 20);
    const int W = (L - 1) / 2;
    // Every lane gets its own timekeeper: lanes 1 to 10 sit at 3p + 10 (with their
    // a and b entries between), lanes 11 to 20 follow one by one from code 43.
    for (int p = 1; p <= L; ++p) setze(14 + p, p <= 10 ? 3 * p + 10 : 43 + (p - 11));
    setze(L + 15, 53);
    setze(L + 17, 54);
    for (int z = L + 18; z <= L + 17 + W; ++z) setze(z, 55);
    if (t.Zeitnahme == 1 || t.Zeitnahme == 2) {
        QStringList liste = arbeitsPositionen(meet);
        int code = int(liste.indexOf(QStringLiteral("Zeitmessung")));
        if (code < 0) {
            const auto pos = meet.kariPosDatei();
            const auto extra = pos.readAll();
            const int fest = int(liste.size() - qsizetype(extra.size()) + 1);
            for (size_t i = 1; i < extra.size() && i <= 30; ++i) {
                if (extra[i].text().contains(QStringLiteral("zusätzliche Position "))) {
                    // Named only while the place is still free as read: one another
                    // station named meanwhile is not taken, the next free one is.
                    Klassensatz zeitmessung;
                    zeitmessung.set(QStringLiteral("Zeitmessung"));
                    if (schreibeWertUeberGelesenen(pos, qint64(i), extra[i], zeitmessung) == Rueckschrieb::Abgewiesen) continue;
                    code = fest + int(i) - 1;
                    break;
                }
            }
        }
        if (code > 0) setze(L + W + 19, code);
    }
    return r;
}

} // namespace

void FehlendeDateienAnlegen(const Meet& meet, int abschnitt) {
    const int N = anzahlKampfgerichtZeilen(meet.ctx());
    for (int s = 1; s <= abschnitt; ++s) {
        const auto bem = meet.file<KariBemerkungssatz>(kariBemDateiname(s));
        if (!bem.exists()) {
            std::vector<KariBemerkungssatz> r(6);
            r[0].set(QStringLiteral("Die Kontrolle der Stoppuhren ergab keinerlei Beanstandungen."));
            bem.createIfMissing(r);
        }
        const auto kari = meet.file<Kampfgerichtsatz>(kariDateiname(s));
        if (kari.exists()) continue;
        // Another station opening the section meanwhile may have created it already.
        if (s == 1) {
            kari.createIfMissing(standardKampfgericht(meet));
            continue;
        }
        kari.createIfMissing(liesKampfgericht(meet.file<Kampfgerichtsatz>(kariDateiname(s - 1)), N));
        const auto vorher = meet.file<KariBemerkungssatz>(kariBemDateiname(s - 1));
        const auto alt = vorher.exists() ? vorher.readAll() : std::vector<KariBemerkungssatz>{};
        KariBemerkungssatz titel;
        if (alt.size() > 5) titel = alt[5];
        // The previous section's title, over the empty one the new file was created with:
        // a title another station set meanwhile stays.
        fuelleAuf(bem, 6, [](qint64) { return KariBemerkungssatz{}; });
        schreibeWertUeberGelesenen(bem, 5, KariBemerkungssatz{}, titel);
    }
}

KariBemerkungen LiesBemerkungen(const Meet& meet, int abschnitt) {
    const auto r = bemerkungsSaetze(meet.file<KariBemerkungssatz>(kariBemDateiname(abschnitt)));
    KariBemerkungen b;
    for (int i = 0; i < 5; ++i) b.zeilen << r[size_t(i)].text();
    b.ohneVerein = r[5].text();
    return b;
}

QString arbeitskopieName(const Meet& meet, int abschnitt) {
    return QStringLiteral("TEMP/Kari.%1.C%2").arg(dreistellig(abschnitt)).arg(clientNummer(meet), 3, 10, QLatin1Char('0'));
}

// Every record of a judges file, as readAll reads them, copied from the view of the
// bytes: through constData() an optimised build sees a copy from Qt's one-byte empty
// array and warns.
namespace {
std::vector<Kampfgerichtsatz> alleKampfgerichtsaetze(const RecordFile<Kampfgerichtsatz>& datei) {
    const QByteArray bytes = datei.readRangeRaw(0, datei.count());
    const QByteArrayView quelle(bytes);
    std::vector<Kampfgerichtsatz> r(size_t(quelle.size()) / sizeof(Kampfgerichtsatz));
    if (!r.empty()) std::memcpy(static_cast<void*>(r.data()), quelle.data(), r.size() * sizeof(Kampfgerichtsatz));
    return r;
}
} // namespace

std::vector<Kampfgerichtsatz> liesKampfgericht(const RecordFile<Kampfgerichtsatz>& datei, int N, int positionen) {
    std::vector<Kampfgerichtsatz> r = datei.exists() ? alleKampfgerichtsaetze(datei) : std::vector<Kampfgerichtsatz>{};
    r.resize(size_t(N + 1));
    if (positionen >= 0)
        for (auto& z : r)
            if (int(z.Position) >= positionen) z.Position = 0u;
    return r;
}

void PruefeAnzahlEintraege(const Meet& meet, int abschnitt, int N) {
    QDir().mkpath(meet.path(QStringLiteral("TEMP")));
    // The station's own work copy in TEMP (its name carries the client number).
    const auto kopie = meet.file<Kampfgerichtsatz>(arbeitskopieName(meet, abschnitt));
    kopie.replaceAllMitRecht(schreibrechtArbeitskopie(meet, kopie.path()),
                             liesKampfgericht(meet.file<Kampfgerichtsatz>(kariDateiname(abschnitt)), N));
}

QStringList speichereAbschnittUeberGelesenes(const Meet& meet, int abschnitt, const KariBemerkungen& b,
                                             const KampfgerichtGelesen& gelesen) {
    QStringList nicht;
    const auto kopie = meet.file<Kampfgerichtsatz>(arbeitskopieName(meet, abschnitt));
    const std::vector<Kampfgerichtsatz> neu = alleKampfgerichtsaetze(kopie);
    std::vector<size_t> zeilenNicht;
    const auto datei = meet.file<Kampfgerichtsatz>(kariDateiname(abschnitt));
    datei.createIfMissing();
    const auto satz = [](const std::vector<Kampfgerichtsatz>& v, size_t i) {
        return i < v.size() ? recordBytes(v[i]) : recordBytes(Kampfgerichtsatz{});
    };
    // The panel rebuilt as a whole (lines beyond the dialog's go), each line from the
    // file as it is now or, where only this user changed it, from the working copy.
    baueDateiNeu(datei, [&](const std::vector<Kampfgerichtsatz>& jetzt) -> std::optional<std::vector<Kampfgerichtsatz>> {
        // The panel has the dialog's lines, as the working copy (lines beyond it go).
        const size_t anzahl = neu.size();
        std::vector<Kampfgerichtsatz> ergebnis(anzahl);
        for (size_t i = 0; i < anzahl; ++i) {
            const QByteArray j = satz(jetzt, i), n = satz(neu, i);
            const bool hier = i < neu.size() && n != satz(gelesen.zeilen, i);
            const bool dort = j != satz(gelesen.roh, i);
            QByteArray r = j;
            if (hier && (!dort || j == n)) r = n;
            else if (hier) zeilenNicht.push_back(i);
            ergebnis[i] = recordFromBytes<Kampfgerichtsatz>(r);
        }
        return ergebnis;
    });
    // A refused line named as the panel showed it: its position and the judge put there.
    for (const size_t i : zeilenNicht) {
        const Kampfgerichtsatz& z = neu[i];
        nicht << QStringLiteral("Zeile %1: ").arg(i) + GetJudgePositionCode(meet, z.Position, false) +
                     (z.KariNr > 0 ? u' ' + benenneKampfrichter(meet, int(z.KariNr)) : QString());
    }
    const auto bem = meet.file<KariBemerkungssatz>(kariBemDateiname(abschnitt));
    bemerkungsSaetze(bem);
    // Each remark line the user changed, over the line as shown.
    for (int i = 0; i <= 5; ++i) {
        const QString n = (i < 5 ? b.zeilen.value(i) : b.ohneVerein).left(90);
        const QString g = (i < 5 ? gelesen.bemerkungen.zeilen.value(i) : gelesen.bemerkungen.ohneVerein).left(90);
        if (n == g) continue;
        KariBemerkungssatz neu;
        neu.set(n);
        if (schreibeTextUeberGelesenen(bem, i, g, neu) == Rueckschrieb::Abgewiesen)
            nicht << (i < 5 ? QStringLiteral("Bemerkung %1").arg(i + 1) : QStringLiteral("ohne Verein"));
    }
    return nicht;
}

bool qrKurzcode(const QString& text, QString& kurz, int& unter) {
    static const QList<QPair<QString, QString>> fest = {
        {QStringLiteral("Schiedsrichter"), QStringLiteral("SCH")},
        {QStringLiteral("Schiedsrichter - Frauen"), QStringLiteral("SCH")},
        {QStringLiteral("Schiedsrichter - Männer"), QStringLiteral("SCH")},
        {QStringLiteral("Starter"), QStringLiteral("ST")},
        {QStringLiteral("Sprecher"), QStringLiteral("SPR")},
        {QStringLiteral("Startordner"), QStringLiteral("STO")},
        {QStringLiteral("Schwimmrichter"), QStringLiteral("SR")},
        {QStringLiteral("Auswerter"), QStringLiteral("AW")},
        {QStringLiteral("Protokollführer"), QStringLiteral("PKF")},
        {QStringLiteral("Zielrichter-Obmann"), QStringLiteral("ZRO")},
        {QStringLiteral("Zielrichter"), QStringLiteral("ZR")},
        {QStringLiteral("Zeitnehmer-Obmann"), QStringLiteral("ZNO")},
        {QStringLiteral("Reserve-Zeitnehmer"), QStringLiteral("RZN")},
        {QStringLiteral("Wenderichter-Obmann"), QStringLiteral("WRO")},
        {QStringLiteral("Wenderichter"), QStringLiteral("WR")},
    };
    unter = -1;
    for (const auto& [t, k] : fest)
        if (text == t) {
            kurz = k;
            return true;
        }
    const QString zn = QStringLiteral("Zeitnehmer  Bahn ");
    if (text.startsWith(zn)) {
        QString rest = text.mid(zn.size());
        if (rest.endsWith(u'a')) unter = 1;
        else if (rest.endsWith(u'b')) unter = 2;
        if (unter > 0) rest.chop(1);
        bool ok = false;
        const int bahn = rest.toInt(&ok);
        if (!ok || bahn < 0 || bahn > 20) return false;
        if (bahn > 10) {
            if (unter > 0) return false;
            kurz = QStringLiteral("ZN ") + QString::number(bahn - 10);
            unter = 2;
        } else {
            kurz = QStringLiteral("ZN ") + QString::number(bahn);
        }
        return true;
    }
    if (text.contains(QStringLiteral("Wenderichter  Bahn"))) {
        kurz = QStringLiteral("WR");
        return true;
    }
    return false;
}

bool PruefeQRPosition(const QString& zeilentext, const QString& kurz, const QString& nummer, int& zaehler) {
    if (zeilentext == kUnbenutzt) return false;
    QString k;
    int unter = -1;
    if (!qrKurzcode(zeilentext, k, unter)) return false;
    if (k != kurz) return false;
    bool ok = false;
    int n = nummer.trimmed().toInt(&ok);
    if (!ok) n = -1;
    if (unter > 0) return unter == n;
    ++zaehler;
    return n == zaehler;
}

} // namespace wellar

namespace wellar {

bool CheckJudgesPanelSize(const Meet& meet, int abschnitte) {
    const int N = anzahlKampfgerichtZeilen(meet.ctx());
    // Every section too long asks on its own; the first answer but "Ja" ends the check.
    for (int s = 1; s <= abschnitte; ++s) {
        const auto f = meet.file<Kampfgerichtsatz>(kariDateiname(s));
        if (!f.exists()) continue;
        const auto r = f.readAll();
        int letzte = 0;
        for (size_t i = 1; i < r.size(); ++i)
            if (r[i].Position != 0) letzte = int(i);
        if (letzte <= N) continue;
        if (ZeigeMeldung(QStringLiteral("Mindestens das Kampfgericht des Abschnittes %1\nenthält mehr Einträge (%2)\nals Ihre "
                                           "Standardeinstellungen (%3)\nvorsehen.\n\nVerkürztes Kampfgericht anzeigen ?")
                                .arg(s)
                                .arg(letzte)
                                .arg(N),
                         2, 1, skJa, skAbbruch, 0, 0, 'W', 3, mrJa, false) != mrJa)
            return false;
    }
    return true;
}

} // namespace wellar
