#include "konsolen.h"

#include "anlagen.h"
#include "fields.h"
#include "hilfen.h"
#include "recordfile.h"

#include <QDateTime>

#include <algorithm>

namespace wellar::dovrak {

void installiereKonsolenProtokolle() {
    setzeProtokollFabrik([](int anlage, DovrakSteuerung& s) -> std::unique_ptr<Anlagenprotokoll> {
        switch (anlage) {
        case kColoradoSystem5:
        case kColorado4000a:
        case kColoradoSystem6:
            return std::make_unique<ColoradoProtokoll>(s);
        case kDaktronics:
            return std::make_unique<DaktronicsProtokoll>(s);
        case kDigi:
            return std::make_unique<DigiProtokoll>(s);
        case kOmegaOsm6:
            return std::make_unique<Osm6Protokoll>(s);
        case kOmegaAres21:
        case kOmegaQuantum:
            return std::make_unique<OmegaProtokoll>(s);
        case kTimy2:
            return std::make_unique<TimyProtokoll>(s, false);
        case kTimy3:
            return std::make_unique<TimyProtokoll>(s, true);
        default:
            return nullptr;
        }
    });
}

int zifferWert(const QByteArray& text) {
    if (text.isEmpty() || text.size() > 9) return -1;
    int wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

int anzeigeZeitMs(const QByteArray& text) {
    QByteArray t = text.trimmed();
    if (t.size() > 8) return -1;
    const bool mitMinuten = t.size() > 5;
    t = QByteArray(8 - t.size(), '0') + t + '0';
    const int min = zifferWert(t.mid(0, 2)), sek = zifferWert(t.mid(3, 2)), ms = zifferWert(t.mid(6, 3));
    if (min < 0 || sek < 0 || ms < 0) return -1;
    // Behind minutes the seconds stay below 60: "01:75.00" is no time.
    if (mitMinuten && sek > 59) return -1;
    return min * 60000 + sek * 1000 + ms;
}

// ---------------------------------------------------------------- Timy

void TimyProtokoll::empfange(const QByteArray& bytes) {
    if (drei_) s_.log(QStringLiteral("RxCharTimy3: ") + fromCp1252(bytes), ltLog);
    else AddLogLine(QStringLiteral("%1 %2").arg(bytes.size()).arg(fromCp1252(bytes)), ltTrace);
    for (char c : bytes) {
        puffer_.append(c);
        if (c != '\r') continue;
        const QByteArray z = std::exchange(puffer_, QByteArray());
        zeile(z);
    }
}

void TimyProtokoll::zeile(const QByteArray& z) {
    const int stufe = drei_ ? ltLog : ltInfo;
    auto melde = [&](const QString& t, int level) {
        if (drei_) s_.log(t, level);
        else AddLogLine(t, level);
    };
    if (z.size() == 6) {
        melde(QStringLiteral("--RESET--"), stufe);
        if (TTimyTimeCollector* c = s_.timy()) c->FinishHeat();
        return;
    }
    const int laenge = drei_ ? 31 : 27;
    if (z.size() != laenge) {
        // An impulse lost to a line of the wrong length is said, never dropped unseen;
        // a lone carriage return is no line.
        if (z.size() > 1)
            melde(QStringLiteral("Timy: Zeile verworfen, falsche Länge (%1 statt %2 Zeichen): ").arg(z.size()).arg(laenge) +
                      fromCp1252(z.trimmed()),
                  ltError);
        return;
    }
    const int impuls = zifferWert(z.mid(1, 4).trimmed());
    const int kanal = zifferWert((drei_ ? z.mid(6, 3) : z.mid(7, 3)).trimmed());
    const QByteArray zeitFeld = (drei_ ? z.mid(10, 12) : z.mid(10, 11)) + '0';
    const int weiter = zifferWert(z.mid(23, 3).trimmed());
    const QByteArray zeitText = zeitFeld.mid(3, 9);
    const int min = zifferWert(zeitText.mid(0, 2)), sek = zifferWert(zeitText.mid(3, 2)), ms = zifferWert(zeitText.mid(6, 3));
    if (impuls < 0 || kanal < 0 || weiter < 0 || min < 0 || sek < 0 || ms < 0) {
        melde(QStringLiteral("Timy: Zeile verworfen, keine Zahl: ") + fromCp1252(z.trimmed()), ltError);
        return;
    }
    // A time of day: minutes and seconds stay below 60.
    if (min > 59 || sek > 59) {
        melde(QStringLiteral("Timy: Zeile verworfen, keine gültige Zeit: ") + fromCp1252(z.trimmed()), ltError);
        return;
    }
    TTimyTimeCollector* c = s_.timy();
    if (!c) return;
    if (kanal != 0) {
        melde(QStringLiteral("%1: Kanal %2: %3 (%4)").arg(impuls).arg(kanal).arg(fromCp1252(zeitFeld)).arg(weiter), stufe);
        c->AddChannelTime(kanal, uint32_t(min * 60000 + sek * 1000 + ms));
        return;
    }
    int wk = 0, lauf = 0;
    int bahnen = 4;
    try {
        getNaechstenWettkampfUndLauf(s_.meet(), wk, lauf);
        if (wk != 0) bahnen = ReadEventTitle(s_.meet(), wk).Bahnen;
    } catch (const MeetIoError& e) {
        s_.log(e.meldung().simplified(), ltError);
    }
    melde(QStringLiteral("%1: Start um: %2 mit %3 Bahnen").arg(impuls).arg(fromCp1252(zeitFeld)).arg(bahnen), stufe);
    c->StartHeat(bahnen, wk, impuls, lauf);
}

// ---------------------------------------------------------------- Digi

QByteArray DigiProtokoll::alsZiffern(const QByteArray& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = uint8_t(c);
        out.append(hex[b & 0x0F]);
        out.append(hex[b >> 4]);
    }
    return out;
}

void DigiProtokoll::empfange(const QByteArray& bytes) {
    ziffern_ += alsZiffern(bytes);
    // A whole number of records whose last one is the end record.
    if (ziffern_.size() < 18 || ziffern_.size() % 18 != 0 || ziffern_.at(ziffern_.size() - 18) != '3') return;
    const QByteArray nachricht = std::exchange(ziffern_, QByteArray());
    LaufzeitenSatz satz;
    QString fehler;
    if (!baueLauf(nachricht, satz, &fehler)) {
        s_.log(QStringLiteral("Digi: Rennen nicht gespeichert: ") + fehler, ltError);
        return;
    }
    s_.laufannahme().StoreHeat(satz, false);
}

bool DigiProtokoll::baueLauf(const QByteArray& z, LaufzeitenSatz& satz, QString* fehler) {
    satz = LaufzeitenSatz{};
    const int saetze = int(z.size() / 18);
    auto hexWert = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    const int rennen = zifferWert(z.mid(2, 4));
    if (rennen < 0) {
        if (fehler) *fehler = QStringLiteral("Race-Nummer ist keine Zahl");
        return false;
    }
    satz.Rennen = uint16_t(rennen);
    int bahnen = 0, runden = 0;
    for (int r = 1; r < saetze - 1; ++r) {
        const QByteArray s = z.mid(r * 18, 18);
        const int runde = zifferWert(s.mid(1, 2));
        const int bahn = hexWert(s.at(4));
        if (s.at(0) != '2') {
            bahnen = std::max(bahnen, bahn);
            runden = std::max(runden, runde);
            continue;
        }
        const int platz = hexWert(s.at(3));
        const int min = zifferWert(s.mid(7, 2)), sek = zifferWert(s.mid(9, 2)), hs = zifferWert(s.mid(11, 2));
        if (bahn < 1 || bahn > 10 || runde < 1 || runde > 60 || platz < 0 || min < 0 || sek < 0 || sek > 59 || hs < 0) {
            if (fehler) *fehler = QStringLiteral("Satz %1 ungültig (Bahn, Runde oder Zeit)").arg(r + 1);
            return false;
        }
        bahnen = std::max(bahnen, bahn);
        runden = std::max(runden, runde);
        const uint32_t t = uint32_t(min * 60000 + sek * 1000 + hs * 10);
        // Shorter times are false starts of the touch pads.
        if (t < 10000) continue;
        satz.bahn(bahn).Kennung = int8_t(platz);
        satz.bahn(bahn).Rundenzeit[size_t(runde - 1)] = t;
    }
    satz.BahnenBelegt = uint8_t(std::clamp(bahnen, 0, 10));
    satz.Runden = uint8_t(std::clamp(runden, 0, 60));
    return true;
}

// ---------------------------------------------------------------- OSM 6

void Osm6Protokoll::empfange(const QByteArray& bytes) {
    bool fertig = false;
    for (char c : bytes) {
        if (c == '\n') continue;
        puffer_.append(c);
        if (c != 0x04) continue;
        QByteArray f = std::exchange(puffer_, QByteArray());
        // Bytes before the frame's start belong to nothing.
        const qsizetype start = f.lastIndexOf('\x01');
        if (start > 0) f.remove(0, start);
        if (f.size() != 23 || f.at(0) != 0x01 || f.at(1) != 0x14 || f.at(22) != 0x04) {
            s_.log(QStringLiteral("Fehler bei Übertragung abgefangen"), ltWarning);
            continue;
        }
        const QByteArray code = f.mid(2, 3);
        if (code == "R02") {
            s_.ansicht().laufStatus(QStringLiteral("Gestartet"), Qt::red);
            if (f.mid(10, 10) == "       0.0") zeilen_.clear();
        } else if (code == "S02") {
            if (f.mid(10, 11) == "       0.00") {
                fertig = true;
                s_.ansicht().laufStatus(QStringLiteral("Bereit"), Qt::black);
            } else if (f.at(20) >= '0' && f.at(20) <= '9') {
                s_.empfangsBlitz();
                zeilen_.push_back(f);
            }
        }
        // The results are complete: the race goes to the store.
        if (fertig && !zeilen_.empty()) {
            s_.ansicht().laufStatus(QStringLiteral("Bereit"), Qt::black);
            ParseOsm6Results();
            zeilen_.clear();
            fertig = false;
        }
    }
}

void Osm6Protokoll::naechsterLauf(int& wk, int& lauf) const {
    const QString meet = s_.meet();
    const int e = getHoechsteEmpfangeneWettkampfNummer(meet);
    const int anzahl = s_.wettkampfAnzahl();
    if (e == 0) {
        wk = anzahl >= 1 ? 1 : 0;
        lauf = wk;
        return;
    }
    const int h = getHoechsteEmpfangeneLaufNummer(meet, e);
    if (h < s_.laufAnzahl(e)) {
        wk = e;
        lauf = h + 1;
        return;
    }
    // Every event without heats is skipped, not just one.
    for (int n = e + 1; n <= anzahl; ++n)
        if (s_.laufAnzahl(n) > 0) {
            wk = n;
            lauf = 1;
            return;
        }
    wk = lauf = 0;
}

void Osm6Protokoll::ParseOsm6Results() {
    LaufzeitenSatz satz;
    int wk = 0, lauf = 0;
    try {
        naechsterLauf(wk, lauf);
    } catch (const MeetIoError& e) {
        s_.log(e.meldung().simplified(), ltError);
    }
    if (!setzeWettkampfUndLauf(satz, wk, lauf)) return;
    satz.Strecke = int16_t(wk ? s_.streckeVon(wk) : 0);
    satz.Erstellt = alsTagesZahl(QDateTime::currentDateTime());
    std::array<int, 10> anzahl{};
    int bahnen = 0, runden = 0;
    for (const QByteArray& z : zeilen_) {
        const int bahn = zifferWert(z.mid(10, 2).trimmed());
        const int platz = zifferWert(z.mid(7, 1));
        const int ms = anzeigeZeitMs(z.mid(13, 9));
        if (bahn < 1 || bahn > 10 || platz < 0 || ms < 0 || anzahl[size_t(bahn - 1)] >= 60) {
            s_.log(QStringLiteral("OSM 6: Rennen nicht gespeichert, ungültige Ergebniszeile: ") + fromCp1252(z.mid(2, 20)), ltError);
            return;
        }
        const int n = ++anzahl[size_t(bahn - 1)];
        bahnen = std::max(bahnen, bahn);
        runden = std::max(runden, n);
        satz.bahn(bahn).Kennung = int8_t(platz);
        satz.bahn(bahn).Rundenzeit[size_t(n - 1)] = uint32_t(ms);
    }
    satz.BahnenBelegt = uint8_t(bahnen);
    satz.Runden = uint8_t(runden);
    s_.laufannahme().StoreHeat(satz, false);
}

} // namespace wellar::dovrak
