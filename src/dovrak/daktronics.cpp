#include "konsolen.h"

#include "fields.h"
#include "hilfen.h"
#include "recordfile.h"

#include <algorithm>

namespace wellar::dovrak {

namespace {

constexpr char kSyn = 0x16, kSoh = 0x01, kEot = 0x04, kEtb = 0x17;

// Cut to the width, blanks behind (links) or in front (rechts).
QString feld(const QString& t, int breite) { return t.left(breite).leftJustified(breite, QLatin1Char(' ')); }
QString rechts(const QString& t, int breite) { return t.left(breite).rightJustified(breite, QLatin1Char(' ')); }

QString geschlechtsWort(char g) {
    switch (g) {
    case 'M':
        return QStringLiteral("maennlich");
    case 'W':
        return QStringLiteral("weiblich");
    case 'X':
        return QStringLiteral("mixed");
    default:
        return QString();
    }
}

QString mindestensZwei(int n) { return n < 10 ? ZeroPad(n, 2) : QString::number(n); }

} // namespace

QByteArray DaktronicsProtokoll::rahmen(const QByteArray& typ, const QByteArray& daten) {
    const QByteArray innen = QByteArray("00000000") + kSoh + typ + daten + kEot;
    uint32_t summe = 0;
    for (char c : innen) summe += uint8_t(c);
    return kSyn + innen + QByteArray::number(summe & 0xFF, 16).toUpper().rightJustified(2, '0') + kEtb;
}

void DaktronicsProtokoll::sende(const QByteArray& typ, const QByteArray& daten) {
    s_.sende(rahmen(typ, daten));
    if (typ == "202") s_.log(QStringLiteral("Anfrage: Swimming data"), ltLog);
}

void DaktronicsProtokoll::empfange(const QByteArray& bytes) {
    std::vector<QByteArray> fertig;
    for (char c : bytes) {
        if (c == kSyn) {
            puffer_ = QByteArray(1, kSyn);
            continue;
        }
        // Bytes before a SYN belong to no frame.
        if (puffer_.isEmpty()) continue;
        puffer_.append(c);
        if (c == kEtb) fertig.push_back(std::exchange(puffer_, QByteArray()));
    }
    // Every frame of the read, in order.
    for (const QByteArray& f : fertig) ParseDaktronicsFrame(f);
}

void DaktronicsProtokoll::ParseDaktronicsFrame(const QByteArray& f) {
    if (f.size() < 17) return;
    const QByteArray typ = f.mid(10, 3);
    const int nr = zifferWert(typ);
    if (nr == 100) {
        s_.SetAnswerState(0);
        const QString label = QStringLiteral("Verbunden mit: ") + fromCp1252(f.mid(13, 40)).left(f.size() - 17);
        s_.verbindungsText(label, false);
        s_.setStatus(2);
        s_.log(QStringLiteral("Meldung: ") + label, ltLog);
    } else if (nr >= 101 && nr <= 166) {
        pakete_.push_back(f);
        if (typ != f.mid(13, 3)) {
            sende("900", "00");
            return;
        }
        s_.SetAnswerState(0);
        const std::vector<QByteArray> pakete = std::exchange(pakete_, {});
        LaufzeitenSatz satz;
        QString fehler;
        if (!baueRennen(pakete, satz, &fehler)) {
            s_.log(QStringLiteral("Rennen nicht gespeichert: ") + fehler, ltError);
            return;
        }
        s_.empfangsBlitz();
        AssignPlaces(satz);
        s_.laufannahme().StoreHeat(satz, false);
    } else if (nr == 171) {
        if (f.size() < 21 + 4) return;
        const QByteArray anfrage = f.mid(13, 8);
        const int wk = zifferWert(anfrage.mid(0, 3)), lauf = zifferWert(anfrage.mid(4, 2));
        const QString buchstabe = QString(QLatin1Char(anfrage.at(3))).trimmed();
        const QString wkText = mindestensZwei(std::max(0, wk)) + buchstabe + QStringLiteral(" L") + mindestensZwei(std::max(0, lauf));
        const char code = anfrage.at(7);
        if (code == '1') {
            s_.log(QStringLiteral("Empfang: Anfrage: Startlist WK") + wkText, ltLog);
            QByteArray text;
            if (!listenText(true, anfrage, text)) {
                s_.log(QStringLiteral("Startlist: Datei nicht gefunden"), ltWarning);
            } else {
                sende("004", text);
                s_.log(QStringLiteral("Sende: Startlist WK") + wkText, ltLog);
            }
            if (!s_.autoPoll()) return;
            int e = s_.wettkampfNachLabel(ZeroPad(std::max(0, wk), 3) + buchstabe);
            int h = lauf;
            try {
                if (e <= 0 || h < 0 || !StepBackOneHeat(e, h)) return;
            } catch (const MeetIoError& fehler) {
                s_.log(fehler.meldung().simplified(), ltError);
                return;
            }
            const QString label = s_.wettkampf(e).WkNrAlpha;
            QString nummer = label, b = QStringLiteral(" ");
            if (!label.isEmpty() && label.back().toUpper() >= QLatin1Char('A') && label.back().toUpper() <= QLatin1Char('Z')) {
                b = label.right(1);
                nummer = label.left(label.size() - 1);
            }
            sende("202", toCp1252(QStringLiteral("CURRFILE  ") + ZeroPad(nummer.toInt(), 3) + b + ZeroPad(h, 2) + QLatin1Char(' ')));
        } else if (code == '6') {
            s_.log(QStringLiteral("Empfang: Anfrage: FinishList by Heat WK") + wkText, ltLog);
            QByteArray text;
            if (!listenText(false, anfrage, text)) {
                s_.log(QStringLiteral("FinishList by Heat: Datei nicht gefunden"), ltWarning);
                return;
            }
            sende("004", text);
            s_.log(QStringLiteral("Sende: FinishList by Heat WK") + wkText, ltLog);
        } else if (code == '2') {
            // The finish list of a whole event is not sent; only its absence is noted.
            HeatLanes zehn;
            bool da = false;
            try {
                const int e = s_.wettkampfNachLabel(QStringLiteral("0"));
                da = e > 0 && FastestTenOfEvent(s_.meet(), e, zehn);
            } catch (const MeetIoError&) {
            }
            if (!da) s_.log(QStringLiteral("FinishList by Event: Datei nicht gefunden"), ltWarning);
        }
    } else if (nr == 900) {
        static const struct {
            const char* text;
            int level;
        } status[] = {{"OK", ltLog},
                      {"Buffer overrun", ltWarning},
                      {"Checksum Error", ltError},
                      {"Invalid Packet Type", ltError},
                      {"Invalid Filename", ltError},
                      {"Record not found", ltError},
                      {"Not ready to receive data", ltWarning},
                      {"Data received successfully", ltLog},
                      {"Ready to receive reqests", ltLog}};
        const int code = zifferWert(f.mid(13, 2));
        if (code >= 0 && code <= 8) s_.log(QString::fromLatin1(status[code].text), status[code].level);
    }
}

bool DaktronicsProtokoll::baueRennen(const std::vector<QByteArray>& pakete, LaufzeitenSatz& satz, QString* fehler) const {
    satz = LaufzeitenSatz{};
    auto nein = [&](const QString& t) {
        if (fehler) *fehler = t;
        return false;
    };
    if (pakete.empty() || pakete.size() > 60) return nein(QStringLiteral("%1 Pakete").arg(pakete.size()));
    const QByteArray& erstes = pakete.front();
    if (erstes.size() < 37 + 4) return nein(QStringLiteral("Paket zu kurz"));
    const int rennen = zifferWert(erstes.mid(26, 4));
    const int lauf = zifferWert(erstes.mid(34, 2));
    if (rennen < 0 || lauf < 0) return nein(QStringLiteral("Race- oder Laufnummer ist keine Zahl"));
    TConfig c;
    ReadSettings(c);
    const QByteArray wkFeld = erstes.mid(30, 4);
    const int wk = c.Anlagesendet ? zifferWert(wkFeld.trimmed()) : s_.wettkampfNachLabel(fromCp1252(wkFeld));
    if (wk < 0) return nein(QStringLiteral("Wettkampfnummer ist keine Zahl"));
    if (!setzeWettkampfUndLauf(satz, wk, lauf)) return nein(QStringLiteral("Wettkampf oder Lauf über 255"));
    satz.Rennen = uint16_t(rennen);
    satz.Strecke = int16_t(wk ? s_.streckeVon(wk) : 0);
    satz.Runden = uint8_t(pakete.size());
    int bahnen = 0;
    QByteArray letzterStatus;
    for (size_t k = 0; k < pakete.size(); ++k) {
        const QByteArray& p = pakete[k];
        const qsizetype ende = p.size() - 4;  // EOT, checksum, ETB
        if (ende < 37 || (ende - 37) % 10 != 0) return nein(QStringLiteral("Paket %1 unvollständig").arg(k + 1));
        bahnen = int((ende - 37) / 10);
        if (bahnen > 10) return nein(QStringLiteral("%1 Bahnen").arg(bahnen));
        letzterStatus.clear();
        for (int b = 1; b <= bahnen; ++b) {
            const QByteArray e = p.mid(37 + (b - 1) * 10, 10);
            const int min = zifferWert(e.mid(0, 2)), sek = zifferWert(e.mid(3, 2)), ms = zifferWert(e.mid(6, 3));
            if (min < 0 || sek < 0 || ms < 0) return nein(QStringLiteral("Zeit von Bahn %1 ist keine Zahl").arg(b));
            if (sek > 59) return nein(QStringLiteral("Zeit von Bahn %1 hat mehr als 59 Sekunden").arg(b));
            satz.bahn(b).Rundenzeit[k] = uint32_t(min * 60000 + sek * 1000 + ms);
            letzterStatus.append(e.at(9));
        }
    }
    satz.BahnenBelegt = uint8_t(bahnen);
    for (int b = 1; b <= bahnen; ++b) {
        const char st = letzterStatus.at(b - 1);
        int kennung = st == ' ' ? 1 : (st == 'D' || st == 'Q') ? -1 : st == 'F' ? -2 : 0;
        if (satz.endzeit(b) == 0) kennung = 0;
        satz.bahn(b).Kennung = int8_t(kennung);
    }
    return true;
}

bool DaktronicsProtokoll::listenText(bool startliste, const QByteArray& anfrage, QByteArray& text) const {
    const QString buchstabe = QString(QLatin1Char(anfrage.at(3))).trimmed();
    const int wk = s_.wettkampfNachLabel(fromCp1252(anfrage.left(3)) + buchstabe);
    const int lauf = zifferWert(anfrage.mid(4, 2));
    const EventTitleRecord e = wk > 0 ? s_.wettkampf(wk) : EventTitleRecord{};
    HeatLanes bahnen;
    try {
        if (wk <= 0 || lauf <= 0 || !ReadHeatLanesIfAny(s_.meet(), wk, lauf, bahnen)) return false;
    } catch (const MeetIoError&) {
        return false;
    }
    const QString name = StripBlanks(e.Name);
    const QString wort = geschlechtsWort(char(QChar(QLatin1Char(e.Geschlecht)).toUpper().toLatin1()));
    const QString kurz20 = name.size() > 20 ? name.left(19) + QLatin1Char('.') : name;
    const QString kurz14 = name.size() > 14 ? name.left(13) + QLatin1Char('.') : name;
    QString t = QStringLiteral("0100009") + QChar(0x02);
    t += feld(QStringLiteral("Wettkampf ") + e.WkNrAlpha + QStringLiteral(" Lauf ") + QString::number(lauf), 30);
    t += feld(kurz20 + QLatin1Char(' ') + wort, 30);
    t += feld(QStringLiteral("WK ") + e.WkNrAlpha + QStringLiteral(" L ") + QString::number(lauf) + QLatin1Char(' ') + kurz14 + QLatin1Char(' ') + wort.left(2), 30);
    t += rechts(fromCp1252(anfrage.left(3)), 3);
    t += QLatin1Char(anfrage.at(3));
    t += rechts(fromCp1252(anfrage.mid(4, 2)), 2);
    t += QString(20, QLatin1Char(' '));
    t += QLatin1Char(anfrage.at(6));
    const QString runden = startliste ? QStringLiteral(" 1") : rechts(QString::number(e.Zwischenzeiten + 1), 2);
    t += runden + runden;
    for (int i = 1; i <= 4; ++i)
        t += QStringLiteral("RekordBezeichnung%1").arg(i).left(12) + QStringLiteral("Rekordkürzel%1").arg(i).left(2) + QStringLiteral("00:00.00%1").arg(i);
    for (int b = 1; b <= 10; ++b) {
        const HeatLaneRecord& l = bahnen[size_t(b - 1)];
        if (l.Familienname.isEmpty()) {
            t += startliste ? QString(15, QLatin1Char(' ')) + feld(l.Verein.left(5), 5) + feld(QString::number(b), 2) + QString(3, QLatin1Char(' ')) +
                                  feld(l.Meldezeit, 9) + QStringLiteral(" 1")
                            : QString(36, QLatin1Char(' '));
            continue;
        }
        QString n;
        if (!l.Vorname.isEmpty()) {
            n = l.Familienname + QStringLiteral(", ") + l.Vorname;
            if (n.size() > 15) n = l.Familienname + QStringLiteral(", ") + l.Vorname.left(1) + QLatin1Char('.');
        } else if (l.Familienname.at(0).isDigit()) {
            const QString verein = l.Verein.size() > 11 ? l.Verein.left(10) + QLatin1Char('.') : l.Verein;
            n = feld(verein, 11) + QStringLiteral(" (") + l.Familienname.at(0) + QLatin1Char(')');
        } else {
            n = l.Verein.size() > 15 ? l.Verein.left(14) + QLatin1Char('.') : l.Verein;
        }
        t += feld(n, 15) + feld(l.Verein.left(5), 5);
        if (startliste) {
            t += feld(QString::number(b), 2) + QString(3, QLatin1Char(' ')) + feld(l.Meldezeit, 9) + QStringLiteral(" 1");
        } else {
            QString end = l.Endzeit;
            end.remove(QLatin1Char(' '));
            t += QStringLiteral("  ") + rechts(QString::number(PlaceInHeat(bahnen, b)), 3) +
                 feld(end.rightJustified(8, QLatin1Char('0')) + QLatin1Char('0'), 9) + rechts(QString::number(e.Zwischenzeiten + 1), 2);
        }
    }
    text = toCp1252(t);
    return true;
}

QByteArray DaktronicsProtokoll::GenderCode(char g) {
    switch (g) {
    case 'M':
        return "04";
    case 'W':
        return "03";
    case 'X':
        return "05";
    default:
        return "00";
    }
}

QByteArray DaktronicsProtokoll::StrokeCode(const QString& titel) {
    const QString t = StripBlanks(titel);
    const QString wort = fromCp1252(DosUmlautsToAnsi(toCp1252(t.section(QLatin1Char(' '), -1)))).toLower();
    static const QStringList lagen{QStringLiteral("freistil"), QStringLiteral("rücken"), QStringLiteral("brust"),
                                   QStringLiteral("schmetterling"), QStringLiteral("lagen")};
    static const char* einzel[] = {"01", "02", "03", "04", "05"};
    static const char* staffel[] = {"06", "08", "09", "10", "07"};
    const qsizetype i = lagen.indexOf(wort);
    if (i < 0) return "00";
    const bool istStaffel = t.size() > 1 && (t.at(1) == QLatin1Char('x') || t.at(1) == QLatin1Char('X'));
    return istStaffel ? staffel[i] : einzel[i];
}

bool DaktronicsProtokoll::StepBackOneHeat(int& wk, int& lauf) const {
    if (lauf >= 2) {
        --lauf;
        return true;
    }
    if (wk < 2) return false;
    --wk;
    lauf = s_.laufAnzahl(wk);
    return true;
}

std::vector<QByteArray> DaktronicsProtokoll::wettkampffolgeBloecke() const {
    std::vector<QByteArray> out;
    const int anzahl = s_.wettkampfAnzahl();
    QString block;
    for (int r = 1; r <= anzahl; ++r) {
        if ((r - 1) % 50 == 0) block = ZeroPad(r, 3) + ZeroPad(anzahl, 3);
        const EventTitleRecord e = s_.wettkampf(r);
        block += PadEventNumber(e.WkNrAlpha, 4, true).left(4) + QLatin1Char(' ') + ZeroPad(s_.streckeVon(r), 4) +
                 QString::fromLatin1(GenderCode(char(QChar(QLatin1Char(e.Geschlecht)).toUpper().toLatin1()))) + QStringLiteral("00    ") +
                 QString::fromLatin1(StrokeCode(e.Name)) + QStringLiteral("00") + QStringLiteral("00:00.000");
        if (r % 50 == 0 || r == anzahl) out.push_back(toCp1252(block));
    }
    return out;
}

void DaktronicsProtokoll::wettkampffolgeSenden() {
    for (const QByteArray& b : wettkampffolgeBloecke()) {
        s_.log(QStringLiteral("Sende: Wettkampffolge"), ltLog);
        sende("206", b);
    }
}

void DaktronicsProtokoll::verbinde() {
    s_.setStatus(1);
    s_.SetAnswerState(1);
    sende("200", QByteArray());
    s_.log(QStringLiteral("Anfrage: Verbinde mit Daktronics Omnisport 2000"), ltLog);
    if (s_.warteAufAntwort(1)) return;
    s_.log(QStringLiteral("Anlage antwortet nicht!"), ltError);
    s_.SetAnswerState(0);
    puffer_.clear();
    s_.setStatus(0);
    // After the closed-port text, so the operator sees why.
    s_.verbindungsText(QStringLiteral("Anlage antwortet nicht! Nicht verbunden!"), true);
}

bool DaktronicsProtokoll::rennenAnfordern(int rennen) {
    s_.SetAnswerState(3);
    sende("201", toCp1252(QStringLiteral("CURRFILE  ") + ZeroPad(rennen, 4)));
    return true;
}

} // namespace wellar::dovrak
