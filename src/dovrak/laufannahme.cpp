#include "laufannahme.h"

#include "handeingaben.h"
#include "hilfen.h"
#include "importdatei.h"
#include "recordfile.h"
#include "tromsel.h"
#include "uebergabe.h"

#include <algorithm>

namespace wellar::dovrak {

namespace {

// Restarts the poll timer however the hand-over ends.
struct PollWieder {
    LaufannahmeFenster& f;
    ~PollWieder() { f.pollTimerFortsetzen(); }
};

} // namespace

void Laufannahme::setzeVeranstaltung(const QString& meet, const QList<EventTitleRecord>& wettkaempfe) {
    meet_ = meet;
    wettkaempfe_ = wettkaempfe;
}

EventTitleRecord Laufannahme::wettkampf(int nr, const TConfig& c) const {
    if (c.FileAccess) return ReadEventTitle(meet_, nr);
    if (nr >= 1 && nr <= wettkaempfe_.size()) return wettkaempfe_[nr - 1];
    return EventTitleRecord{};
}

QString Laufannahme::empfangenText(const QString& label, int lauf, bool geaendert) {
    return (geaendert ? QStringLiteral("*Wk ") : QStringLiteral("Wk ")) + PadEventNumber(label, 2, true) +
           QStringLiteral(", Lauf ") + ZeroPad(lauf, 2) + QStringLiteral(" empfangen.");
}

QString Laufannahme::exportiertText(const QString& label, int lauf, bool geaendert) {
    return (geaendert ? QStringLiteral("*") : QString()) + QStringLiteral("WK ") + PadEventNumber(label, 2, false) +
           QStringLiteral(", Lauf ") + ZeroPad(lauf, 2) + QStringLiteral(" exportiert.");
}

QString Laufannahme::nachrichtText(const QString& label, int lauf, bool geaendert) {
    QString t = QStringLiteral("Die Daten aus Wettkampf ") + PadEventNumber(label, 2, true) + QStringLiteral(" / Lauf ") +
                ZeroPad(lauf, 2) + QStringLiteral(" wurden geschrieben.");
    if (geaendert) t += QStringLiteral("\r\n>>Dies geschah wegen einer Änderung in den Daten!<<");
    return t;
}

QTime Laufannahme::laufEnde(const LaufzeitenSatz& satz) {
    uint32_t laengste = 0;
    for (int b = 1; b <= std::min<int>(satz.BahnenBelegt, 10); ++b) laengste = std::max(laengste, satz.endzeit(b));
    const QDateTime ende = ausTagesZahl(satz.Erstellt).addSecs(qint64(laengste / 1000));
    const QTime t = ende.time();
    return QTime(t.hour(), t.minute(), t.second());
}

void Laufannahme::setzeStrecke(LaufzeitenSatz& satz, const TConfig& c) const {
    if (c.FileAccess)
        satz.Strecke = int16_t(GetEventDistance(meet_, satz.Wettkampf));
    else
        satz.Strecke = int16_t(EventDistanceFromTitle(wettkampf(satz.Wettkampf, c).Name));
}

void Laufannahme::StoreHeat(const LaufzeitenSatz& eingang, bool ueberschreiben) {
    TConfig c;
    ReadSettings(c);
    const LaufzeitenSatz satz = eingang;
    int code = 3;
    try {
        if (!ueberschreiben) code = CompareWithStoredHeat(meet_, satz);
        const EventTitleRecord wk = wettkampf(satz.Wettkampf, c);
        if (code == 0) return;
        if (code == 1 || code == 3) {
            speichere(satz, code, c, wk);
            // Heats left without an answer are asked for again now that the console has moved on.
            if (!dialogOffen_ && !wartendeLaufen_) wartendeAbfragen();
            return;
        }
    } catch (const MeetIoError& e) {
        LogToView(QStringLiteral("Lauf %1 von Wettkampf %2: %3").arg(int(satz.Lauf)).arg(int(satz.Wettkampf)).arg(e.meldung().simplified()),
                  fenster_.logAnsicht(), ltError);
        return;
    }
    frage(satz, code, c);
}

// Hands a stored heat over (into the meet files or as import file) and announces it.
bool Laufannahme::uebergib(const LaufzeitenSatz& satz, const TConfig& c, const EventTitleRecord& wk, bool geaendert)
{
    bool erfolg = false;
    if (c.ExportWrite) {
        const UebergabeErgebnis r = WriteResultsToMeetFiles(meet_, satz, minusN_);
        erfolg = r.ergebnis;
        if (!r.fehler.isEmpty()) LogToView(r.fehler.simplified(), fenster_.logAnsicht(), ltError);
    } else {
        QString f;
        erfolg = WriteImportFile(meet_, satz.Wettkampf, &f);
        if (!erfolg) LogToView(QStringLiteral("Importdatei nicht geschrieben: ") + f.simplified(), fenster_.logAnsicht(), ltError);
    }
    if (erfolg) {
        SendTromselMessage(c.MessageReceive, nachrichtText(wk.WkNrAlpha, satz.Lauf, geaendert), true);
        const QString zeile = exportiertText(wk.WkNrAlpha, satz.Lauf, geaendert);
        fenster_.umgebungZeile(zeile);
        fenster_.ballon(QStringLiteral("ZUV-Dovrak"), zeile, 5000);
    }
    return erfolg;
}

void Laufannahme::speichere(const LaufzeitenSatz& satz, int code, const TConfig& c, const EventTitleRecord& wk) {
    const bool geaendert = code == 3;
    QString fehler;
    if (!WriteColRecord(meet_, satz, &fehler)) {
        LogToView(QStringLiteral("Wk %1, Lauf %2 konnte nicht gespeichert werden: %3")
                      .arg(wk.WkNrAlpha).arg(int(satz.Lauf)).arg(fehler.simplified()),
                  fenster_.logAnsicht(), ltError);
        return;
    }
    fenster_.umgebungZeile(empfangenText(wk.WkNrAlpha, satz.Lauf, geaendert));
    fenster_.pollTimerAnhalten();
    PollWieder wieder{fenster_};

    uebergib(satz, c, wk, geaendert);
    try {
        if (c.FileAccess && code == 1 && IsLastHeatOfSection(meet_, satz.Wettkampf, satz.Lauf)) {
            QString f;
            if (WriteSectionEnd(meet_, satz.Wettkampf, laufEnde(satz), &f)) {
                LogToView(QStringLiteral("Abschnittsende"), fenster_.logAnsicht(), ltLog);
                fenster_.umgebungZeile(QStringLiteral("--Abschnittsende--"));
            } else {
                LogToView(f.simplified(), fenster_.logAnsicht(), ltError);
            }
        }
    } catch (const MeetIoError& e) {
        LogToView(e.meldung().simplified(), fenster_.logAnsicht(), ltError);
    }
    fenster_.ereignisseVerarbeiten();
    if (c.WebExportEnabled && export_)
        for (const WebExportServerBlock& s : c.WebExportServer)
            if (!s.Server.isEmpty()) export_->starte(s, satz, wk, meet_);
    fenster_.laufListenAuffrischen();
}

void Laufannahme::frage(LaufzeitenSatz satz, int code, const TConfig& c) {
    const bool gleich = code == 2;
    AddLogLine(gleich ? QStringLiteral("pre equal") : QStringLiteral("pre null"), ltDebug);
    if (dialogOffen_) {
        // The dialog is busy with another heat: this one is asked for next, not lost.
        warteschlange_.push_back(satz);
        LogToView(QStringLiteral("Wk %1, Lauf %2 wartet auf die Nummernabfrage.").arg(int(satz.Wettkampf)).arg(int(satz.Lauf)),
                  fenster_.logAnsicht(), ltWarning);
        return;
    }
    const LaufzeitenSatz vorher = satz;
    bool kopieren = false;
    dialogOffen_ = true;
    const bool beantwortet = fenster_.frageLaufNummern(gleich ? 2 : 1, kopieren, satz);
    dialogOffen_ = false;
    if (beantwortet) {
        AddLogLine(gleich ? QStringLiteral("in equal") : QStringLiteral("in null"), ltDebug);
        const bool verwerfen = gleich ? (satz.Wettkampf == 0 && satz.Lauf == 0) : (satz.Wettkampf == 0 || satz.Lauf == 0);
        if (!verwerfen) {
            if (satz.Wettkampf != vorher.Wettkampf) setzeStrecke(satz, c);
            const bool ueber = gleich && satz.Wettkampf == vorher.Wettkampf && satz.Lauf == vorher.Lauf;
            StoreHeat(satz, ueber);
            AddLogLine(gleich ? QStringLiteral("post equal") : QStringLiteral("post null"), ltDebug);
            fenster_.laufListenAuffrischen();
        }
    } else {
        // Not answered (Escape, or the dialog could not be shown): nothing is lost,
        // the heat is asked for again after the next heat from the console.
        warteschlange_.push_back(vorher);
        LogToView(QStringLiteral("Wk %1, Lauf %2 wartet auf die Nummernabfrage.").arg(int(vorher.Wettkampf)).arg(int(vorher.Lauf)),
                  fenster_.logAnsicht(), ltWarning);
    }
    while (!dialogOffen_ && !warteschlange_.empty() && beantwortet) {
        const LaufzeitenSatz naechster = warteschlange_.front();
        warteschlange_.pop_front();
        StoreHeat(naechster, false);
    }
}

void Laufannahme::wartendeAbfragen() {
    if (wartendeLaufen_) return;
    wartendeLaufen_ = true;
    // Each waiting heat once; one that cannot be asked again waits for the next round.
    for (size_t n = warteschlange_.size(); n > 0 && !dialogOffen_ && !warteschlange_.empty(); --n) {
        const LaufzeitenSatz s = warteschlange_.front();
        warteschlange_.pop_front();
        StoreHeat(s, false);
    }
    wartendeLaufen_ = false;
}

bool Laufannahme::manuellExportieren(int wettkampf, int lauf) {
    if (wettkampf <= 0 || lauf <= 0) {
        fenster_.hinweis(QStringLiteral("Bitte erst zu exportierender Wettkampf und Lauf auswählen!"), 'E');
        return false;
    }
    TConfig c;
    ReadSettings(c);
    LaufzeitenSatz satz;
    EventTitleRecord wk;
    try {
        if (!ReadColRecord(meet_, wettkampf, lauf, satz)) {
            fenster_.hinweis(QStringLiteral("Datei nicht gefunden!"), 'E');
            return false;
        }
        wk = this->wettkampf(wettkampf, c);
    } catch (const MeetIoError& e) {
        LogToView(e.meldung().simplified(), fenster_.logAnsicht(), ltError);
        return false;
    }
    fenster_.pollTimerAnhalten();
    PollWieder wieder{fenster_};
    const bool erfolg = uebergib(satz, c, wk, false);
    if (erfolg) fenster_.hinweis(QStringLiteral("Daten erfolgreich exportiert!"), 'I');
    if (c.WebExportEnabled) {
        if (export_)
            for (const WebExportServerBlock& s : c.WebExportServer)
                if (!s.Server.isEmpty()) export_->starte(s, satz, wk, meet_);
        if (c.NetworkingEnabled) fenster_.exportNotizSenden(c.Host, c.Port, exportNotizText(satz.Wettkampf, satz.Lauf));
    }
    return erfolg;
}

} // namespace wellar::dovrak
