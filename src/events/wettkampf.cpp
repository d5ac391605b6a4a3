#include "wettkampf.h"
#include "mehrdateienvorgang.h"

#include "hinweis.h"

#include <QRegularExpression>

namespace wellar {

namespace {
const QString kNull = QStringLiteral(" 0:00,00");
}

WkWertung leereWertung() {
    WkWertung w;
    w.KonservenNr = -1;
    w.ENMZeit.set(kNull);
    w.ENMAlt.set(QStringLiteral("u.ä."));
    w.ENMJung.set(QStringLiteral("u.j."));
    w.Punktewertung = 'K';
    w.PktWertungZusatz = ' ';
    w.PunkteM.set(kNull);
    w.PunkteW.set(kNull);
    w.DruckAlt.set(QStringLiteral("u.ä."));
    w.DruckJung.set(QStringLiteral("u.j."));
    w.PunkteFaktor = 1.0;
    w.HandicapTrennung = true;
    return w;
}

QString freiwasserZeitgrenze(const QString& gespeichert) {
    const auto zahl = [](const QString& t) { return QString(t).replace(QLatin1Char(' '), QLatin1Char('0')).toInt(); };
    const auto stundenform = [](int minuten, const QString& sekunden, const QString& hundertstel) {
        return QString(QChar(64 + minuten / 60)) + QString::number(minuten % 60).rightJustified(2, QLatin1Char('0')) +
               sekunden + QLatin1Char(',') + hundertstel;
    };
    static const QRegularExpression minutenform(QStringLiteral("^([ \\d]{1,2}):([ \\d]{2}),([ \\d]{2})$"));
    static const QRegularExpression kurzform(QStringLiteral("^([@-Z])(\\d\\d),(\\d\\d)$"));
    if (const auto m = minutenform.match(gespeichert); m.hasMatch()) {
        const auto null = [&](int i) { return QString::number(zahl(m.captured(i))).rightJustified(2, QLatin1Char('0')); };
        return stundenform(zahl(m.captured(1)), null(2), null(3));
    }
    if (const auto m = kurzform.match(gespeichert); m.hasMatch())
        return stundenform(m.captured(1).at(0).unicode() - 64, m.captured(2), m.captured(3));
    return gespeichert;
}

void oeffneLeereJahrgangsgrenzen(WkTitelSatz& wk) {
    if (wk.AeltesterJg.trimmed().isEmpty()) wk.AeltesterJg.set(QStringLiteral("u.ä."));
    if (wk.JuengsterJg.trimmed().isEmpty()) wk.JuengsterJg.set(QStringLiteral("u.j."));
}

WkTitelSatz leererWettkampf(const WkTitelSatz& vorlage0, int nr, bool freiwasser) {
    WkTitelSatz wk = vorlage0;
    wk.WkNr = int16_t(nr);
    wk.WkNrAlpha.set(QString::number(nr));
    wk.VorlaufVonWk = 0;
    oeffneLeereJahrgangsgrenzen(wk);
    if (wk.minimalZeit.trimmed().isEmpty()) wk.minimalZeit.set(kNull);
    if (wk.maximalZeit.trimmed().isEmpty()) wk.maximalZeit.set(kNull);
    // A zero maximum would make every final time "unerwartet"; a new event gets the
    // limits the imports give their events.
    if (wk.maximalZeit.text() == kNull) {
        wk.minimalZeit.set(QStringLiteral(" 0:10,00"));
        wk.maximalZeit.set(QStringLiteral("59:59,98"));
    }
    if (freiwasser) {
        wk.minimalZeit.set(freiwasserZeitgrenze(wk.minimalZeit.text()));
        wk.maximalZeit.set(freiwasserZeitgrenze(wk.maximalZeit.text()));
    }
    packeWertungen(wk);
    if (ersteWertungFehlt(wk)) {
        WkWertung w = leereWertung();
        w.KonservenNr = 0;
        wk.Wertung[0] = w;
    }
    return wk;
}

// ---------------------------------------------------------------- categories

bool wertungAnhaengen(WkTitelSatz& wk, const WkWertung& w) {
    packeWertungen(wk);
    const int n = wk.anzahlWertungen();
    if (n >= kMaxWertungen) return false;
    wk.Wertung[size_t(n)] = w;
    return true;
}

void wertungEntfernen(WkTitelSatz& wk, int k) {
    if (k < 1 || k > kMaxWertungen) return;
    for (int i = k; i < kMaxWertungen; ++i) wk.Wertung[size_t(i - 1)] = wk.Wertung[size_t(i)];
    wk.Wertung[size_t(kMaxWertungen - 1)] = leereWertung();
}

void wertungVerschieben(WkTitelSatz& wk, int von, int nach) {
    const int n = wk.anzahlWertungen();
    if (von < 1 || von > n || nach < 1 || nach > n || von == nach) return;
    const WkWertung w = wk.Wertung[size_t(von - 1)];
    if (von < nach) {
        for (int i = von; i < nach; ++i) wk.Wertung[size_t(i - 1)] = wk.Wertung[size_t(i)];
    } else {
        for (int i = von; i > nach; --i) wk.Wertung[size_t(i - 1)] = wk.Wertung[size_t(i - 2)];
    }
    wk.Wertung[size_t(nach - 1)] = w;
}

void wertungenUebernehmen(WkTitelSatz& ziel, const WkTitelSatz& quelle) { ziel.Wertung = quelle.Wertung; }

void packeWertungen(WkTitelSatz& wk) {
    Arr<WkWertung, kMaxWertungen> neu;
    size_t n = 0;
    for (const WkWertung& w : wk.Wertung)
        if (w.KonservenNr >= 0) neu[n++] = w;
    // Slots behind the used ones are kept byte for byte while the list had no gap.
    if (n == size_t(wk.anzahlWertungen())) return;
    for (; n < neu.size(); ++n) neu[n] = leereWertung();
    wk.Wertung = neu;
}

bool ersteWertungFehlt(const WkTitelSatz& wk) { return wk.Wertung[0].KonservenNr < 0; }

int staffelJahrgangswertung(const WkTitelSatz& wk, const Satzliste<Wertungskonservensatz>& konserven) {
    if (wk.Staffelteilnehmer == 0) return 0;
    int k = 0;
    for (const WkWertung& w : wk.Wertung) {
        const int nr = w.KonservenNr;
        if (nr < 0) continue;
        ++k;
        if (konserven.hat(nr) && konserven.saetze()[size_t(nr)].Einzelwertung) return k;
    }
    return 0;
}

// ---------------------------------------------------------------- codecs

char handicapNrZeichen(int n) { return (n >= 1 && n <= 16) ? char('0' + n) : ' '; }

int handicapNrAusZeichen(char c) {
    const int n = int(uint8_t(c)) - '0';
    return (n >= 1 && n <= 16) ? n : 0;
}

int16_t handicapFilterWert(HandicapFilterArt art, int klasse) {
    if (klasse < 0) klasse = 0;
    switch (art) {
    case HandicapFilterArt::Nur: return int16_t(klasse + 1);
    case HandicapFilterArt::Ausser: return int16_t(-(klasse + 1));
    default: return 0;
    }
}

HandicapFilterArt handicapFilterArt(int16_t wert) {
    return wert > 0 ? HandicapFilterArt::Nur : wert < 0 ? HandicapFilterArt::Ausser : HandicapFilterArt::Keine;
}

int handicapFilterKlasse(int16_t wert) { return wert == 0 ? 0 : std::abs(int(wert)) - 1; }

bool setzeENMZeit(WkWertung& w, const QString& text) {
    if (toCp1252(text).size() > ZeitText::capacity) return false;
    w.ENMZeit.set(text);
    return true;
}

QString enmDateiText(int datei) { return QStringLiteral("File ") + QString::number(datei); }

int enmDateiNr(const WkWertung& w) {
    const QString t = w.ENMZeit.text();
    if (!t.startsWith(QStringLiteral("File ")) || t.size() < 6) return 0;
    const int n = t.at(5).digitValue();
    return n >= 1 && n <= 9 ? n : 0;
}

// ---------------------------------------------------------------- titles

const QStringList& standardWkTitel() {
    static const QStringList titel = [] {
        QStringList t;
        const auto add = [&](const char* lage, std::initializer_list<const char*> strecken) {
            for (const char* s : strecken)
                t << QStringLiteral(" %1 m %2").arg(QString::fromLatin1(s), QString::fromUtf8(lage));
        };
        add("Freistil", {"25", "50", "100", "200", "400", "800", "1500"});
        add("Brust", {"25", "50", "100", "200"});
        add("Rücken", {"25", "50", "100", "200"});
        add("Schmetterling", {"25", "50", "100", "200"});
        add("Lagen", {"100", "200", "400"});
        for (const char* lage : {"Freistil", "Brust", "Rücken", "Schmetterling"})
            add(lage, {"4x25", "4x50", "4x100", "4x200"});
        add("Lagen", {"4x25", "4x50", "4x100"});
        return t;
    }();
    return titel;
}

int ageTableColumn(const QString& titel) {
    const QStringList& t = standardWkTitel();
    for (int i = 0; i < 22; ++i)
        if (t.at(i).compare(titel, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// ---------------------------------------------------------------- splits

QString streckeAusTitel(const QString& name, bool staffel, bool ohneBrueche) {
    const int m = int(name.indexOf(QStringLiteral(" m ")));
    if (m < 0) return QString();
    QString s = name.left(m + 1);
    if (staffel) {
        const int x = int(s.indexOf(QLatin1Char('x')));
        if (x >= 0) s = s.mid(x + 1);
    }
    s = s.trimmed();
    if (ohneBrueche) {
        for (const char* b : {"1/3", "1/6", "2/3", "1/2", "5/6"}) {
            const int p = int(s.indexOf(QLatin1String(b)));
            if (p >= 0) {
                s.remove(p, 3);
                break;
            }
        }
        s = s.trimmed();
    }
    return s;
}

int streckeInMetern(const WkTitelSatz& wk) {
    bool ok = false;
    const int d = streckeAusTitel(wk.Name.text(), wk.Staffelteilnehmer != 0, true).toInt(&ok);
    return ok ? d : -1;
}

Zwischenzeitensatz standardZwischenzeiten(const WkTitelSatz& wk, int intervall, int* anzahl) {
    Zwischenzeitensatz z;
    const int d = streckeInMetern(wk);
    int n = 0;
    if (d <= 0) {
        for (auto& s : z.Strecke) s = -1;
    } else {
        if (intervall > 0)
            while (n < 30 && (n + 1) * intervall < d) {
                z.Strecke[size_t(n)] = int16_t((n + 1) * intervall);
                ++n;
            }
        z.Strecke[30] = int16_t(d);
    }
    if (anzahl) *anzahl = n;
    return z;
}

bool zwischenzeitenUnbestimmt(const Zwischenzeitensatz& z) {
    for (const auto& s : z.Strecke)
        if (s < 0) return true;
    return false;
}

bool zwischenzeitenGueltig(const WkTitelSatz& wk, const Zwischenzeitensatz& z) {
    if (zwischenzeitenUnbestimmt(z)) return false;
    if (wk.EndzeitIstDezimal) return true;
    int vorige = z.Strecke[0];
    for (int i = 1; i < 31; ++i) {
        const int s = z.Strecke[size_t(i)];
        if (s <= 0) continue;
        if (s <= vorige) return false;
        vorige = s;
    }
    return streckeInMetern(wk) == z.Strecke[30];
}

void TesteZwischenzeitenDatei(Meet& meet, const Schreibrecht& recht) {
    const auto titelDatei = meet.wkTitelDatei();
    const auto zDatei = meet.zZeitenDatei();
    auto titel = titelDatei.readAll();
    const int n = int(titel.size()) - 1;
    if (n < 1) return;
    auto strecken = zDatei.exists() ? zDatei.readAll() : std::vector<Zwischenzeitensatz>{};
    if (strecken.empty()) strecken.push_back(Zwischenzeitensatz{});

    if (meet.puffer().titel.Freiwasser) {
        // The events' split counts and their distances change together, in one operation
        // over several files: a kill never leaves events without splits beside distances
        // that still count them. Read again under the files' record locks, held to the end.
        Mehrdateienvorgang vorgang(meet, recht, QStringLiteral("Zwischenzeiten für Freiwasser setzen"));
        vorgang.sperreUndLies(titelDatei);
        titel = titelDatei.readAll();
        if (zDatei.exists()) {
            vorgang.sperreUndLies(zDatei);
            strecken = zDatei.readAll();
        }
        if (strecken.empty()) strecken.push_back(Zwischenzeitensatz{});
        const QByteArray titelVorher = RecordFile<WkTitelSatz>::join(titel);
        const QByteArray streckenVorher = zDatei.exists() ? RecordFile<Zwischenzeitensatz>::join(strecken) : QByteArray();
        const int anzahl = int(titel.size()) - 1;
        strecken.resize(std::max(strecken.size(), size_t(anzahl + 1)));
        for (int i = 1; i <= anzahl; ++i) {
            titel[size_t(i)].Zwischenzeiten = 0;
            Zwischenzeitensatz z;
            if (!titel[size_t(i)].EndzeitIstDezimal) {
                bool ok = false;
                const int d = streckeAusTitel(titel[size_t(i)].Name.text(), titel[size_t(i)].Staffelteilnehmer != 0,
                                              false).toInt(&ok);
                z.Strecke[30] = int16_t(ok ? d : 0);
            }
            strecken[size_t(i)] = z;
        }
        const QByteArray titelNeu = RecordFile<WkTitelSatz>::join(titel);
        const QByteArray streckenNeu = RecordFile<Zwischenzeitensatz>::join(strecken);
        if (titelNeu != titelVorher) vorgang.schreibe(dateien::WkTitelDat, titelNeu);
        if (streckenNeu != streckenVorher) vorgang.schreibe(dateien::ZZeitenDat, streckenNeu);
        vorgang.fuehreAus();
        return;
    }

    // An event without its record asks for its split distances like one not yet set.
    for (int i = 1; i <= n; ++i) {
        if (size_t(i) >= strecken.size() || zwischenzeitenUnbestimmt(strecken[size_t(i)])) {
            ZeigeMeldung(QStringLiteral("Bitte bestimmen Sie die Zwischenzeiten\nbei   a l l e n   Wettkampf-Nummern !\n\n"
                                        "( Modul: \"Wettkampf einrichten\" )\n( Sonst droht Programm-Instabilität )"),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return;
        }
    }
    for (int i = 1; i <= n; ++i) {
        if (!zwischenzeitenGueltig(titel[size_t(i)], strecken[size_t(i)])) {
            ZeigeMeldung(QStringLiteral("Bitte bestimmen Sie die Zwischenzeiten\nbei der lfd. WK-Nr. ") + QString::number(i) +
                             QStringLiteral(" !\n( ggf. Wert ändern und zurücksetzen )\n\n( Modul: \"Wettkampf einrichten\" )\n\n"
                                            "Sonst droht Programm-Instabilität !"),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return;
        }
    }
}

void meldeWettkampfGrenze() {
    ZeigeMeldung(QStringLiteral("Eine Veranstaltung kann höchstens ") + QString::number(kMaxWettkaempfe) +
                         QStringLiteral(" Wettkämpfe enthalten !\n\nDer Wettkampf wird   n i c h t   angelegt."),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
}

bool hat_Vorlauf(const Meet& meet, int n) {
    const auto titel = meet.wkTitelDatei().readAll();
    for (size_t i = 1; i < titel.size(); ++i)
        if (int(i) != n && titel[i].VorlaufVonWk == n) return true;
    return false;
}

} // namespace wellar
