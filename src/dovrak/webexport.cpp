#include "webexport.h"

#include "livedb.h"
#include "livezeilen.h"
#include "protokoll.h"
#include "recordfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>

namespace wellar::dovrak {

namespace {

const QString kFehler = QStringLiteral("Fehler beim exportieren der Daten in die Datenbank");

// Connects to the server of the block; reports the outcome.
bool verbinde(livedb::Verbindung& v, const WebExportServerBlock& s, const ExportBericht& bericht) {
    const auto adresse = livedb::serverAdresse(s.Server);
    if (!adresse || (!s.Prefix.isEmpty() && !livedb::praefixGueltig(s.Prefix)) ||
        !v.verbinde(*adresse, s.User, s.Pass, s.Database)) {
        bericht(QStringLiteral("Verbindung zu MySQL-Datenbank fehlgeschlagen"), ltError);
        return false;
    }
    bericht(QStringLiteral("Verbindung zu MySQL-Datenbank aufgebaut"), ltLog);
    return true;
}

bool vereinUndSchwimmer(livedb::LiveSchreiber& w, const HeatLaneRecord& l) {
    livedb::VereinZeile v;
    v.id = l.VereinNr;
    v.name = l.VereinLangname;
    v.kurzname = l.Verein;
    v.nation = l.Nation;
    v.verband = l.Bezirk;
    livedb::SchwimmerZeile s;
    s.id = l.NamenNr;
    s.vereinId = l.VereinNr;
    s.name = l.Familienname;
    s.vorname = l.Vorname;
    s.jahrgang = l.Jahrgang;
    // A swimmer without a club is sent with club 0 and no club row.
    const bool a = l.VereinNr == 0 || w.verein(v);
    return w.schwimmer(s) && a;
}

bool staffelMitglieder(livedb::LiveSchreiber& w, const QString& meet, int baId, const HeatLaneRecord& bahn,
                       const EventTitleRecord& wk) {
    bool ok = true;
    // A team without member records yet has none.
    const std::vector<Staffelsatz> beine = ReadRelayMembers(meet, wk, bahn);
    for (int k = 0; k < int(beine.size()); ++k) {
        const Staffelsatz* m = &beine[size_t(k)];
        if (int(m->Name) == 0) continue;
        const auto sw = ReadSwimmer(meet, m->Name);
        if (!sw) continue;
        const QString name = sw->Familienname.text(), vorname = sw->Vorname.text();
        if (name.startsWith(QLatin1Char('.')) || vorname.startsWith(QLatin1Char('.'))) continue;
        livedb::SchwimmerZeile s;
        s.id = m->Name;
        s.vereinId = sw->Verein;
        s.name = name;
        s.vorname = vorname;
        s.jahrgang = sw->Jahrgang.text();
        ok = w.schwimmer(s) && ok;
        ok = w.staffelMitglied(baId, m->Name, k + 1) && ok;
    }
    return ok;
}

} // namespace

bool exportiereLauf(const WebExportServerBlock& server, const LaufzeitenSatz& satz, const EventTitleRecord& wk,
                    const QString& meet, const ExportBericht& bericht, QString* fehlerCode) {
    livedb::Verbindung v;
    if (!verbinde(v, server, bericht)) return false;
    livedb::LiveSchreiber w(v, server.Prefix);
    const int event = satz.Wettkampf, heat = satz.Lauf;
    QString code;
    try {
        TConfig c;
        ReadSettings(c);
        int lfId = 0;
        HeatLanes lanes;
        if (!w.setzeUrkunden(event, false)) code = QStringLiteral("E1");
        else if (!w.laufZeile(event, heat, &lfId)) code = QStringLiteral("E2");
        if (code.isEmpty() && c.FileAccess && !ReadHeatLanesIfAny(meet, event, heat, lanes)) lanes = HeatLanes{};
        const int teile = std::min(255, (wk.Zwischenzeiten + 1) * (wk.Staffelteilnehmer > 0 ? wk.Staffelteilnehmer : 1));
        // Every slot of the heat: with double occupancy twice the lanes (the console's lane L is slot L).
        const int plaetze = std::min<int>(wk.slotsProLauf(), int(lanes.size()));
        for (int i = 1; code.isEmpty() && i <= plaetze; ++i) {
            const HeatLaneRecord& l = lanes[size_t(i - 1)];
            if (c.FileAccess) {
                if (l.Familienname.isEmpty()) {
                    // A lane the meet files show no swimmer in: a time the console gave it
                    // is not published, and said so.
                    if (satz.bahn(i).Kennung != 0)
                        bericht(QStringLiteral("WK %1 Lauf %2 Bahn %3: Zeit ohne Schwimmer in den Meldedateien, nicht exportiert")
                                    .arg(wk.WkNrAlpha)
                                    .arg(heat)
                                    .arg(i),
                                ltWarning);
                    continue;
                }
                if (!vereinUndSchwimmer(w, l)) {
                    code = QStringLiteral("E5/%1").arg(i - 1);
                    break;
                }
            }
            const int kennung = int8_t(satz.bahn(i).Kennung);
            int baId = 0;
            const int sw = l.NamenNr;
            if (!w.bahnPlatz(lfId, i, kennung, c.FileAccess ? &sw : nullptr, &baId)) {
                code = QStringLiteral("E7");
                break;
            }
            // Without the meet files a lane nobody created yet is skipped.
            if (baId == 0) continue;
            int letztes = 0;
            if (kennung >= 1) {
                for (int k = 1; k <= teile; ++k) {
                    const int strecke = satz.Strecke / teile * k;
                    const int runde = satz.Runden / teile * k;
                    letztes = k;
                    if (!w.zeit(baId, strecke, int(satz.bahn(i).runde(runde)))) {
                        code = QStringLiteral("E9/%1/%2").arg(i - 1).arg(k);
                        break;
                    }
                }
            }
            if (code.isEmpty() && wk.Staffelteilnehmer > 0 && c.FileAccess && !staffelMitglieder(w, meet, baId, l, wk))
                code = QStringLiteral("E10/%1/%2").arg(i - 1).arg(letztes);
        }
        if (code.isEmpty() && !w.setzeLaufErgebnisse(event, heat, 1)) code = QStringLiteral("E11");
    } catch (const MeetIoError& e) {
        bericht(kFehler, ltError);
        bericht(e.meldung(), ltError);
        return false;
    } catch (const std::exception& e) {
        bericht(kFehler, ltError);
        bericht(QString::fromLocal8Bit(e.what()), ltError);
        return false;
    }
    if (!code.isEmpty()) {
        bericht(kFehler, ltError);
        AddLogLine(QStringLiteral("Fehler beim WebExport: ") + code + QStringLiteral(" ") + v.letzterFehler(), ltError);
        if (fehlerCode) *fehlerCode = code;
        return false;
    }
    bericht(QStringLiteral("WK %1 Lauf %2 erfolgreich in DB exportiert").arg(wk.WkNrAlpha).arg(heat), ltLog);
    return true;
}

bool exportiereZeit(const WebExportServerBlock& server, const LaufZeit& z, const EventTitleRecord& wk, const QString& meet,
                    const ExportBericht& bericht) {
    livedb::Verbindung v;
    if (!verbinde(v, server, bericht)) return false;
    livedb::LiveSchreiber w(v, server.Prefix);
    bool ok = true;
    try {
        TConfig c;
        ReadSettings(c);
        int lfId = 0, ergebnisse = 0;
        bool gefunden = false;
        ok = w.laufZeile(z.wettkampf, z.lauf, &lfId) && w.laufStand(z.wettkampf, z.lauf, &lfId, &ergebnisse, &gefunden) && gefunden;
        if (ok && ergebnisse == 1) {
            bericht(QStringLiteral("Für WK/Lauf %1/%2 bereits Ergebnisse vorhanden").arg(z.wettkampf).arg(z.lauf), ltWarning);
            return false;
        }
        ok = ok && w.setzeUrkunden(z.wettkampf, false);
        HeatLaneRecord l;
        if (ok && c.FileAccess) {
            HeatLanes lanes;
            if (!ReadHeatLanesIfAny(meet, z.wettkampf, z.lauf, lanes) || z.bahn < 1 || z.bahn > 10) return false;
            l = lanes[size_t(z.bahn - 1)];
            if (l.Familienname.isEmpty()) {
                bericht(QStringLiteral("WK %1 Lauf %2 Bahn %3: Zeit ohne Schwimmer in den Meldedateien, nicht exportiert")
                            .arg(wk.WkNrAlpha)
                            .arg(z.lauf)
                            .arg(z.bahn),
                        ltWarning);
                return false;
            }
            ok = vereinUndSchwimmer(w, l);
        }
        int baId = 0;
        const int sw = l.NamenNr;
        if (ok) {
            ok = w.bahnPlatz(lfId, z.bahn, z.platz, c.FileAccess ? &sw : nullptr, &baId);
            if (!c.FileAccess && baId == 0) {
                bericht(QStringLiteral("Bahn %1 in DB nicht gefunden").arg(z.bahn), ltWarning);
                return false;
            }
        }
        if (ok && z.platz >= 1) ok = w.zeit(baId, z.strecke, int(z.ms));
        if (ok && wk.Staffelteilnehmer >= 1 && c.FileAccess) ok = staffelMitglieder(w, meet, baId, l, wk);
        if (ok) ok = w.setzeLaufErgebnisse(z.wettkampf, z.lauf, 2);
    } catch (const MeetIoError&) {
        ok = false;
    }
    if (ok)
        bericht(QStringLiteral("WK %1, Lauf %2, Bahn %3, %4m erfolgreich in DB exportiert").arg(wk.WkNrAlpha).arg(z.lauf).arg(z.bahn).arg(z.strecke),
                ltLog);
    else
        bericht(kFehler, ltError);
    return ok;
}

WebExport::WebExport(std::function<void(const QString&, int)> ansicht, QObject* parent)
    : QObject(parent), ansicht_(std::move(ansicht)) {}

WebExport::~WebExport() {
    // A write cut off in the middle could leave a heat half published.
    warte(5000);
    for (QThread* t : threads_) {
        if (t->isFinished()) {
            delete t;
        } else {
            QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
            t->setParent(nullptr);
        }
    }
}

int WebExport::laufend() const {
    return int(std::count_if(threads_.begin(), threads_.end(), [](QThread* t) { return !t->isFinished(); }));
}

bool WebExport::warte(int ms) {
    QDeadlineTimer frist(ms);
    for (QThread* t : threads_)
        if (!t->wait(frist)) return false;
    return true;
}

void WebExport::starteJob(std::function<void(const ExportBericht&)> arbeit) {
    // Ended jobs are let go.
    threads_.erase(std::remove_if(threads_.begin(), threads_.end(),
                                  [](QThread* t) {
                                      if (!t->isFinished()) return false;
                                      delete t;
                                      return true;
                                  }),
                   threads_.end());
    QPointer<WebExport> ziel(this);
    auto ansicht = ansicht_;
    ExportBericht bericht = [ziel, ansicht](const QString& text, int level) {
        if (!ziel || !ansicht) {
            AddLogLine(text, level);
            return;
        }
        QMetaObject::invokeMethod(ziel.data(), [ansicht, text, level] { ansicht(text, level); }, Qt::QueuedConnection);
    };
    QThread* t = QThread::create([arbeit, bericht] { arbeit(bericht); });
    threads_.push_back(t);
    t->start();
}

void WebExport::starte(const WebExportServerBlock& server, const LaufzeitenSatz& satz, const EventTitleRecord& wk,
                       const QString& meet) {
    // Copies: the caller's values may change at once.
    starteJob([server, satz, wk, meet](const ExportBericht& b) { exportiereLauf(server, satz, wk, meet, b); });
}

void WebExport::starteZeit(const WebExportServerBlock& server, const LaufZeit& zeit, const EventTitleRecord& wk,
                           const QString& meet) {
    starteJob([server, zeit, wk, meet](const ExportBericht& b) { exportiereZeit(server, zeit, wk, meet, b); });
}

} // namespace wellar::dovrak
