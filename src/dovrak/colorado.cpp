#include "konsolen.h"

#include "anlagen.h"
#include "fields.h"
#include "hilfen.h"
#include "recordfile.h"

#include <QDateTime>

#include <algorithm>

namespace wellar::dovrak {

namespace {

uint16_t wort(const QByteArray& b, int pos) { return uint16_t(uint8_t(b.at(pos)) | (uint8_t(b.at(pos + 1)) << 8)); }

QByteArray alsWort(int wert) {
    QByteArray b;
    b.append(char(wert & 0xFF));
    b.append(char((wert >> 8) & 0xFF));
    return b;
}

QByteArray text16(const QString& t, int breite) {
    QByteArray b = toCp1252(ColoradoProtokoll::ReplaceLowerUmlauts(t)).left(breite);
    b.append(QByteArray(breite - b.size(), '\0'));
    return b;
}

} // namespace

QByteArray ColoradoProtokoll::BuildColoradoFrame(const QByteArray& nutzdaten) {
    QByteArray f = alsWort(int(nutzdaten.size() + 4)) + nutzdaten;
    uint32_t summe = 0;
    for (char c : f) summe += uint8_t(c);
    return f + alsWort(int((0xFFFF - summe) & 0xFFFF));
}

bool ColoradoProtokoll::ColoradoChecksumOk(const QByteArray& f) {
    if (f.size() < 4) return false;
    uint32_t summe = 0;
    for (qsizetype i = 0; i < f.size() - 2; ++i) summe += uint8_t(f.at(i));
    return wort(f, int(f.size() - 2)) == ((0xFFFF - summe) & 0xFFFF);
}

bool ColoradoProtokoll::ColoradoErrorReply(const QByteArray& f, QString& text) {
    if (f.size() != 6) return false;
    const QByteArray p = f.mid(2, 2);
    if (p == QByteArray("3\0", 2) || p == QByteArray("2\0", 2) || p == "M+" || p == QByteArray("\x06\0", 2)) return false;
    if (p == QByteArray("d\0", 2)) text = QStringLiteral("Anlage befindet sich im Setup Modus!");
    else if (p == QByteArray("e\0", 2)) text = QStringLiteral("Remote Setup deaktiviert! (Setups -> Hardware -> Remote Setup)");
    else if (p == QByteArray("f\0", 2)) text = QStringLiteral("Aktives Rennen - keine Setup-Änderungen möglich");
    else text = QStringLiteral("Fehlermeldung von Anlage erhalten!");
    return true;
}

QString ColoradoProtokoll::ReplaceLowerUmlauts(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    t.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    t.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    t.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    return t;
}

QString ColoradoProtokoll::name() const {
    switch (s_.anlage()) {
    case kColorado4000a:
        return QStringLiteral("Colorado System 4000a");
    case kColoradoSystem6:
        return QStringLiteral("Colorado System 6");
    default:
        return QStringLiteral("Colorado System 5");
    }
}

void ColoradoProtokoll::empfange(const QByteArray& bytes) {
    puffer_ += bytes;
    // Every complete frame in order; a frame may come in pieces.
    while (puffer_.size() >= 5) {
        const int laenge = wort(puffer_, 0);
        if (laenge < 5 || laenge > 2461) {
            s_.log(QStringLiteral("Fehlerhafte Rahmenlänge, verworfen: ") + DovrakSteuerung::HexBytes(puffer_.left(64)), ltError);
            puffer_.clear();
            return;
        }
        if (puffer_.size() < laenge) return;
        const QByteArray f = puffer_.left(laenge);
        puffer_.remove(0, laenge);
        rahmen(f);
    }
}

void ColoradoProtokoll::rahmen(const QByteArray& f) {
    s_.log(QStringLiteral("Empfang: ") + DovrakSteuerung::HexBytes(f), ltLog);
    QString text;
    if (ColoradoErrorReply(f, text)) {
        s_.log(text, ltError);
        puffer_.clear();
        s_.portPufferLeeren();
        s_.SetAnswerState(0);
        fehler_ = true;
        return;
    }
    if (!ColoradoChecksumOk(f)) {
        s_.log(QStringLiteral("Fehlerhafte Prüfsumme! ") + DovrakSteuerung::HexBytes(f), ltError);
        return;
    }
    const QByteArray p = f.mid(2, f.size() - 4);
    switch (s_.AnswerState()) {
    case 1: {
        s_.SetAnswerState(0);
        version = fromCp1252(p);
        const QString label = QStringLiteral("Mit %1 verbunden. Timer arbeitet mit Version ").arg(name()) + version;
        s_.verbindungsText(label, false);
        s_.setStatus(2);
        s_.log(QStringLiteral("Meldung: ") + label, ltLog);
        break;
    }
    case 2:
        meetAktiv_ = p == QByteArray("3\0", 2);
        if (meetAktiv_) s_.SetAnswerState(0);
        break;
    case 3: {
        s_.SetAnswerState(0);
        if (p == QByteArray("2\0", 2)) break;
        LaufzeitenSatz satz;
        QString fehler;
        if (!baueRennen(p, satz, &fehler)) {
            s_.log(QStringLiteral("Rennen nicht gespeichert: ") + fehler, ltError);
            break;
        }
        s_.empfangsBlitz();
        s_.laufannahme().StoreHeat(satz, false);
        break;
    }
    case 4:
        s_.SetAnswerState(0);
        if (!p.isEmpty() && uint8_t(p.at(0)) >= 1 && uint8_t(p.at(0)) <= 8)
            speicherNamen[size_t(uint8_t(p.at(0)) - 1)] = fromCp1252(p.mid(1)).left(40);
        break;
    case 5:
        s_.SetAnswerState(0);
        break;
    default:
        s_.log(QStringLiteral("Unerwarteter Datenempfang: ") + DovrakSteuerung::HexBytes(f), ltWarning);
        break;
    }
}

bool ColoradoProtokoll::baueRennen(const QByteArray& p, LaufzeitenSatz& satz, QString* fehler) const {
    satz = LaufzeitenSatz{};
    auto nein = [&](const QString& t) {
        if (fehler) *fehler = t;
        return false;
    };
    if (p.size() < 47) return nein(QStringLiteral("Renndaten zu kurz"));
    const int bahnen = uint8_t(p.at(14)), runden = uint8_t(p.at(15));
    if (bahnen < 1 || bahnen > 10 || runden < 1 || runden > 60)
        return nein(QStringLiteral("%1 Bahnen, %2 Runden").arg(bahnen).arg(runden));
    if (p.size() < 47 + bahnen * (1 + 4 * runden)) return nein(QStringLiteral("Renndaten zu kurz"));
    const QDate datum(2000 + uint8_t(p.at(12)), uint8_t(p.at(10)), uint8_t(p.at(11)));
    const QTime zeit(uint8_t(p.at(8)), uint8_t(p.at(7)), uint8_t(p.at(6)));
    if (!datum.isValid() || !zeit.isValid()) return nein(QStringLiteral("ungültiges Datum"));
    TConfig c;
    ReadSettings(c);
    const int wk = c.Anlagesendet ? uint8_t(p.at(0)) : s_.wettkampfNachLabel(QString::number(wort(p, 42)));
    if (!setzeWettkampfUndLauf(satz, wk, uint8_t(p.at(1)))) return nein(QStringLiteral("Wettkampf oder Lauf über 255"));
    satz.Rennen = wort(p, 4);
    satz.Erstellt = alsTagesZahl(QDateTime(datum, zeit));
    satz.Strecke = int16_t(wk ? s_.streckeVon(wk) : 0);
    satz.BahnenBelegt = uint8_t(bahnen);
    satz.Runden = uint8_t(runden);
    for (int b = 1; b <= bahnen; ++b) {
        const int pos = 47 + (b - 1) * (1 + 4 * runden);
        const int status = uint8_t(p.at(pos));
        if (status >= 128 && status != 255) return nein(QStringLiteral("Bahn %1 mit Status %2").arg(b).arg(status));
        // 255 is a lane without result; -1 would read as a disqualification.
        satz.bahn(b).Kennung = int8_t(status == 255 ? 0 : status);
        for (int r = 0; r < runden; ++r) {
            const int q = pos + 1 + 4 * r;
            satz.bahn(b).Rundenzeit[size_t(r)] = uint32_t(uint8_t(p.at(q))) | uint32_t(uint8_t(p.at(q + 1))) << 8 |
                                                 uint32_t(uint8_t(p.at(q + 2))) << 16 | uint32_t(uint8_t(p.at(q + 3))) << 24;
        }
    }
    return true;
}

bool ColoradoProtokoll::anfrage(const QByteArray& nutzdaten, int zustand, bool portLeeren) {
    s_.SetAnswerState(zustand);
    s_.sende(BuildColoradoFrame(nutzdaten));
    if (s_.warteAufAntwort(zustand)) return true;
    s_.log(QStringLiteral("Anlage antwortet nicht!"), ltError);
    s_.SetAnswerState(0);
    puffer_.clear();
    if (portLeeren) s_.portPufferLeeren();
    return false;
}

void ColoradoProtokoll::verbinde() {
    s_.setStatus(1);
    s_.SetAnswerState(1);
    s_.sende(BuildColoradoFrame("W"));
    s_.log(QStringLiteral("Anfrage: Verbinde mit ") + name(), ltLog);
    if (s_.warteAufAntwort(1)) return;
    s_.log(QStringLiteral("Anlage antwortet nicht!"), ltError);
    s_.SetAnswerState(0);
    puffer_.clear();
    s_.portPufferLeeren();
    s_.setStatus(0);
    // After the closed-port text, so the operator sees why.
    s_.verbindungsText(QStringLiteral("Anlage antwortet nicht! Nicht verbunden!"), true);
}

bool ColoradoProtokoll::IsActualMeetcol() {
    if (s_.AnswerState() != 0) return false;
    s_.SetAnswerState(2);
    meetAktiv_ = false;
    bool zeitAus = false;
    // "M+" again about every 110 ms until the console answers.
    do {
        s_.sende(BuildColoradoFrame("M+"));
        s_.log(QStringLiteral("Anfrage: M+"), ltLog);
        s_.PauseWithMessages(100);
    } while (!s_.WaitForAnswer(2, zeitAus));
    if (meetAktiv_) return true;
    if (zeitAus) {
        s_.log(QStringLiteral("(M+) Anlage antwortet nicht!"), ltError);
        s_.SetAnswerState(0);
        puffer_.clear();
        s_.portPufferLeeren();
    }
    return false;
}

void ColoradoProtokoll::abfragen() {
    if (s_.AnswerState() != 0) return;
    if (s_.anlage() != kColoradoSystem6 && !IsActualMeetcol()) return;
    s_.SetAnswerState(3);
    s_.sende(BuildColoradoFrame("SSC"));
    s_.log(QStringLiteral("Anfrage: Swimming data"), ltLog);
    if (s_.warteAufAntwort(3)) return;
    s_.log(QStringLiteral("Anlage antwortet nicht!"), ltError);
    s_.SetAnswerState(0);
    puffer_.clear();
    s_.portPufferLeeren();
}

bool ColoradoProtokoll::rennenAnfordern(int rennen) {
    if (s_.anlage() != kColoradoSystem6 && !IsActualMeetcol()) return false;
    s_.SetAnswerState(3);
    s_.sende(BuildColoradoFrame(QByteArray("SSR") + alsWort(rennen)));
    return true;
}

bool ColoradoProtokoll::ReadStorageNames() {
    for (int n = 1; n <= 8; ++n)
        if (!anfrage(QByteArray("Rs") + char(n), 4)) return false;
    return true;
}

std::vector<QByteArray> ColoradoProtokoll::wettkampffolgeNachrichten(int p, bool wettkampfnummer) const {
    std::vector<QByteArray> out;
    out.push_back(QByteArray("Is") + char(p) + text16(s_.meetName().left(20), 20));
    static const char* arten[] = {"Maennlich", "Weiblich", "Mixed", "Maennl. Staffel", "Weibl. Staffel", "Mixed Staffel"};
    static const char* stufen[] = {"Vorlauf", "Finale", "Entscheidung", "Zwischenlauf", "Stechen", "Nachschwimmen"};
    for (int k = 0; k < 6; ++k) out.push_back(QByteArray("It") + char(0) + char(k) + text16(QString::fromLatin1(arten[k]), 16));
    for (int k = 0; k < 6; ++k) out.push_back(QByteArray("It") + char(3) + char(k) + text16(QString::fromLatin1(stufen[k]), 16));
    QStringList lagen, alter;
    const int anzahl = s_.wettkampfAnzahl();
    for (int i = 1; i <= anzahl; ++i) {
        const EventTitleRecord e = s_.wettkampf(i);
        const qsizetype m = e.Name.indexOf(QLatin1Char('m'));
        const QString lage = e.Name.mid(m < 0 ? 1 : m + 2);
        QString jg;
        const bool alle = e.AeltesterJg == QLatin1String("u.ä."), jung = e.JuengsterJg == QLatin1String("u.j.");
        if (alle && jung) jg = QStringLiteral("Alle Jg.");
        else if (alle) jg = QStringLiteral("Jg. ") + e.JuengsterJg + QStringLiteral(" u.ä.");
        else if (jung) jg = QStringLiteral("Jg. ") + e.AeltesterJg + QStringLiteral(" u.j.");
        else jg = QStringLiteral("Jg. ") + e.AeltesterJg + QLatin1Char('-') + e.JuengsterJg;
        if (!lagen.contains(lage)) {
            lagen << lage;
            out.push_back(QByteArray("It") + char(2) + char(lagen.size() - 1) + text16(lage, 16));
        }
        if (!alter.contains(jg)) {
            alter << jg;
            out.push_back(QByteArray("It") + char(1) + char(alter.size() - 1) + text16(jg, 16));
        }
        const char g = char(QChar(QLatin1Char(e.Geschlecht)).toUpper().toLatin1());
        const int art = (g == 'W' ? 1 : g == 'X' ? 2 : 0) + (e.Staffelteilnehmer != 0 ? 3 : 0);
        int stufe = 2;
        try {
            stufe = GetRoundKind(s_.meet(), i);
        } catch (const MeetIoError&) {
        }
        const int nummer = wettkampfnummer ? e.WkNrAlpha.toInt() : i;
        QByteArray iu("Iu");
        iu += char(p);
        iu += alsWort(nummer);
        iu += alsWort(DistanceFromText(e.Name));
        iu += char(art + 1);
        iu += char(lagen.indexOf(lage) + 10);
        iu += char(alter.indexOf(jg) + 20);
        iu += char(stufe + 40);
        iu += QByteArray(2, '\0');
        out.push_back(iu);
    }
    out.push_back(QByteArray("Ir") + char(p));
    return out;
}

void ColoradoProtokoll::wettkampffolgeSenden() {
    if (!ReadStorageNames()) return;
    WkFolgeDialog* dialog = s_.ansicht().wkFolgeDialog();
    if (!dialog) return;
    WkFolgeOptionen o;
    QStringList namen(speicherNamen.begin(), speicherNamen.end());
    if (!AskEventOrderOptions(s_.meet(), {}, namen, *dialog, o)) return;
    s_.log(QStringLiteral("Sende: Wettkampffolge"), ltLog);
    fehler_ = false;
    for (const QByteArray& n : wettkampffolgeNachrichten(std::max(1, o.speicherPosition), o.wettkampfnummer)) {
        const bool ok = anfrage(n, 5, false);
        if (fehler_) {
            fehler_ = false;
            return;
        }
        if (!ok) return;
    }
    s_.log(QStringLiteral("Wettkampffolge gesendet"), ltLog);
}

} // namespace wellar::dovrak
