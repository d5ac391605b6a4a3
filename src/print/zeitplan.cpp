#include "zeitplan.h"

#include "texte.h"

#include "satzrueckschrieb.h"

namespace wellar {

namespace {

QString alsZelle(QString zeit) {
    // As written by the start list ("hh:mm:ss.hh"), shown with the comma.
    if (zeit.size() > 3 && zeit[3] == QLatin1Char(' ')) zeit[3] = QLatin1Char('0');
    if (zeit.size() > 6 && zeit[6] == QLatin1Char(' ')) zeit[6] = QLatin1Char('0');
    if (zeit.size() > 8 && zeit[8] == QLatin1Char('.')) zeit[8] = QLatin1Char(',');
    return QStringLiteral("  ") + zeit;
}

QString pausenZelle(const ME_Start_Satz& s) { return QStringLiteral("  %1 Sek.").arg(uint16_t(s.PauseLauf)); }

QString ohneEinheit(QString text) {
    while (text.contains(QLatin1Char(' '))) text.chop(1);
    return text;
}

// A clock cell as stored: hours in two columns (a blank before a single digit), as the
// start list writes it and every reader takes hours, minutes and seconds by position.
QString zeitAusZelle(const QString& zelle) {
    QString t = zelle.trimmed();
    for (int i = 0; i < 2; ++i) {
        const int p = t.indexOf(QLatin1Char(':'));
        if (p < 0 || p >= 2) break;
        t.prepend(QLatin1Char(' '));
    }
    return t.left(11);
}

} // namespace

Zeitplantabelle LadeZeitplan(const Meet& meet) {
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const auto datei = meet.meStartDatei();
    const std::vector<ME_Start_Satz> plan = datei.readAll();
    Zeitplantabelle t;
    for (size_t n = 1; n < wks.size(); ++n) {
        if (n >= plan.size()) throw MeetIoError(datei.diskPath(), QStringLiteral("Satz %1 fehlt").arg(n));
        t.nummer.push_back(wks[n].WkNrAlpha.text().rightJustified(5, QLatin1Char(' ')));
        const ME_Start_Satz& s = plan[n];
        t.zellen.push_back({alsZelle(s.Startzeit.text()), pausenZelle(s), alsZelle(s.Endzeit.text())});
        t.gelesen.push_back(s);
        t.geladen.push_back(t.zellen.back());
        t.wettkampf.push_back(recordBytes(wks[n]));
    }
    return t;
}

QString ZelleFuerEdit(const QString& zelle, int spalte) {
    QString t = zelle.trimmed().left(25);
    if (spalte == 2) return ohneEinheit(t);
    // A single-digit hour gets its zero back; a text without ':' stays as it is.
    for (int i = 0; i < 2; ++i) {
        const int p = t.indexOf(QLatin1Char(':'));
        if (p < 0 || p >= 2) break;
        t.prepend(QLatin1Char('0'));
    }
    return t;
}

bool UhrzeitGueltig(const QString& text) {
    bool a = false, b = false, c = false;
    const int h = text.mid(0, 2).trimmed().toInt(&a);
    const int m = text.mid(3, 2).trimmed().toInt(&b);
    const int s = text.mid(6, 2).trimmed().toInt(&c);
    return a && b && c && h >= 0 && h <= 23 && m >= 0 && m <= 59 && s >= 0 && s <= 59;
}

bool PauseGueltig(const QString& text) {
    bool ok = false;
    const int s = text.trimmed().left(20).toInt(&ok);
    return ok && s >= 0 && s <= 300;
}

QString UhrzeitZelle(const QString& edit) {
    QString t = edit;
    if (t.startsWith(QLatin1Char('0'))) t[0] = QLatin1Char(' ');
    return QStringLiteral("  ") + t;
}

QString PauseZelle(const QString& sekunden) { return (QStringLiteral("  ") + sekunden.trimmed() + QStringLiteral(" Sek.")).left(25); }

void SetzeKorrekturVermerk(Zeitplantabelle& t, int zeile) {
    if (!t.markiert(zeile)) t.nummer[size_t(zeile)].prepend(QStringLiteral("» "));
}

int ErsterZeitplanFehler(const Zeitplantabelle& t) {
    for (int i = 0; i < t.zeilen(); ++i)
        if (t.zellen[size_t(i)][0] > t.zellen[size_t(i)][2]) return i;
    return -1;
}

QString ZeitplanFehlertext(const Zeitplantabelle& t, int zeile) {
    QString nr = t.nummer[size_t(zeile)];
    nr.remove(QStringLiteral("»"));
    return QStringLiteral("Fehler bei WK ") + nr.trimmed() + QStringLiteral(" !\n\n\"Beginn\" und \"Ende\" vertragen sich nicht.");
}

QStringList SpeichereZeitplan(Meet& meet, Zeitplantabelle& t) {
    const auto datei = meet.meStartDatei();
    // A cell the user left is not a change of the user's (the view's ',' included).
    const auto geaendert = [&](int i, int spalte) { return t.zellen[size_t(i)][size_t(spalte)] != t.geladen[size_t(i)][size_t(spalte)]; };
    const auto ausZellen = [&](int i, ME_Start_Satz s, bool alle) {
        const auto& z = t.zellen[size_t(i)];
        if (alle || geaendert(i, 0)) s.Startzeit.set(zeitAusZelle(z[0]));
        if (alle || geaendert(i, 1)) {
            bool ok = false;
            const int pause = ohneEinheit(z[1].trimmed()).toInt(&ok);
            s.PauseLauf = uint16_t(ok ? pause : 0);
        }
        if (alle || geaendert(i, 2)) s.Endzeit.set(zeitAusZelle(z[2]));
        return s;
    };
    QStringList nicht;
    const qint64 g = qint64(sizeof(ME_Start_Satz));
    // Other stations plan too: each marked record is written in its place, only over
    // what the row showed.
    // Which event a row is lies in WkTitel.Dat: its lock first, held through the write.
    const auto wkTitel = meet.wkTitelDatei();
    const qint64 gw = qint64(sizeof(WkTitelSatz));
    unterSatzsperre(wkTitel, [&](const QByteArray& wettkaempfe) {
        unterSatzsperre(datei, [&](const QByteArray& alle) {
            for (int i = 0; i < t.zeilen(); ++i) {
                if (!t.markiert(i)) continue;
                const qint64 n = i + 1;
                if ((n + 1) * g > alle.size()) throw MeetIoError(datei.diskPath(), QStringLiteral("Satz %1 fehlt").arg(n));
                const QByteArray wkJetzt = (n + 1) * gw <= wettkaempfe.size() ? wettkaempfe.mid(n * gw, gw) : QByteArray();
                if (size_t(i) < t.wettkampf.size() && !eignerGleich(eignerWettkampf(wkTitel, n, t.wettkampf[size_t(i)]), wkJetzt)) {
                    QString nr = t.nummer[size_t(i)];
                    nicht << QStringLiteral("WK ") + nr.remove(QStringLiteral("»")).trimmed();
                    continue;
                }
                const QByteArray jetzt = alle.mid(n * g, g);
                const QByteArray gelesen = recordBytes(t.gelesen[size_t(i)]);
                // Unchanged meanwhile: the row as shown, as the plan by hand always stored it.
                const QByteArray neu = recordBytes(ausZellen(i, t.gelesen[size_t(i)], jetzt == gelesen));
                // Through the door, in this step under both locks.
                const RueckschriebRoh r = schreibeUeberGelesenesRaw(datei, n, gelesen, neu, aufbauZeitplansatz());
                if (r.art == Rueckschrieb::Abgewiesen) {
                    QString nr = t.nummer[size_t(i)];
                    nicht << QStringLiteral("WK ") + nr.remove(QStringLiteral("»")).trimmed();
                    continue;
                }
                const ME_Start_Satz s = recordFromBytes<ME_Start_Satz>(r.jetzt);
                // The cells the user left show what another station saved there.
                auto& z = t.zellen[size_t(i)];
                if (!geaendert(i, 0)) z[0] = alsZelle(s.Startzeit.text());
                if (!geaendert(i, 1)) z[1] = pausenZelle(s);
                if (!geaendert(i, 2)) z[2] = alsZelle(s.Endzeit.text());
                t.gelesen[size_t(i)] = s;
                t.geladen[size_t(i)] = z;
            }
        });
    });
    return nicht;
}

} // namespace wellar
