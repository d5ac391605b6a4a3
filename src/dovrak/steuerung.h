// DovrakSteuerung: what Dovrak's main window does, without widgets. It owns the
// serial port, the device choice and the connection status (0 port closed,
// 1 connecting, 2 connected without a meet, 3 meet open), the request/answer wait
// of the protocols, the poll timer, the opened meet, StoreHeat and the Timy
// collector. The window shows it through SteuerungsAnsicht; a console protocol
// plugs in through Anlagenprotokoll.
#pragma once

#include "anlagen.h"
#include "laufannahme.h"
#include "timysammler.h"
#include "veranstaltungswahl.h"
#include "wkfolgeoptionen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <QUdpSocket>

#include <functional>
#include <memory>

namespace wellar::dovrak {

class DovrakSteuerung;

// One timing console's dialogue.
class Anlagenprotokoll {
public:
    explicit Anlagenprotokoll(DovrakSteuerung& s) : s_(s) {}
    virtual ~Anlagenprotokoll() = default;
    // After the port opened; without a connect dialogue the device is connected at once.
    virtual void verbinde();
    // Bytes of the console, in status 1 and 3 only.
    virtual void empfange(const QByteArray& bytes) = 0;
    // The poll timer and "&Abfragen".
    virtual void abfragen() {}
    // Sends the request of one race (the answer state is set by the protocol);
    // false when nothing was sent.
    virtual bool rennenAnfordern(int rennen) {
        (void)rennen;
        return false;
    }
    // "&Senden" > "Wettkampffolge".
    virtual void wettkampffolgeSenden() {}
    // The receive buffers are emptied (port opened, "C&lear Buffer", time-out).
    virtual void pufferLeeren() {}

protected:
    DovrakSteuerung& s_;
};

// Makes the protocol of a device; null for a device without one. The protocols
// install theirs at program start.
using ProtokollFabrik = std::function<std::unique_ptr<Anlagenprotokoll>(int anlage, DovrakSteuerung&)>;
void setzeProtokollFabrik(ProtokollFabrik fabrik);

// What the controller needs of the window.
class SteuerungsAnsicht {
public:
    virtual ~SteuerungsAnsicht() = default;
    // Status, device or auto poll changed: visibility and menus.
    virtual void zustandAnzeigen() = 0;
    virtual void verbindungsText(const QString& text, bool rot) = 0;
    virtual void titelSetzen(const QString& titel) = 0;
    virtual void umgebungZeile(const QString& zeile) = 0;
    virtual void ballon(const QString& titel, const QString& text, int ms) = 0;
    // The conflict dialog (modes 0, 1, 2); false when it is busy.
    virtual bool frageLaufNummern(int modus, bool& kopieren, LaufzeitenSatz& satz) = 0;
    virtual LogAnsicht* logAnsicht() = 0;
    // A window that does not wait ('E' error, 'W' warning, 'I' information).
    virtual void hinweis(const QString& text, char art) = 0;
    virtual void laufListenAuffrischen(bool springen) = 0;
    // The Timy control window for the collector; null closes it.
    virtual void timyFenster(TTimyTimeCollector* sammler, const QString& meet) = 0;
    virtual void empfangsBlitz() {}
    // The race state label of the results box; an empty text hides it.
    virtual void laufStatus(const QString& text, const QColor& farbe) {
        (void)text;
        (void)farbe;
    }
    virtual void piep() {}
    virtual void fortschritt(const QString&) {}
    virtual WkFolgeDialog* wkFolgeDialog() { return nullptr; }
};

class DovrakSteuerung : public QObject, private LaufannahmeFenster {
    Q_OBJECT
public:
    // `programmArgumente`: the program's command line, the program itself first.
    explicit DovrakSteuerung(SteuerungsAnsicht& ansicht, QObject* parent = nullptr,
                             const QStringList& programmArgumente = QCoreApplication::arguments());
    ~DovrakSteuerung() override;

    // Device and status.
    void SetAnlage(int anlage);
    // SetAnlage and the Anlage setting written.
    void anlageWaehlen(int anlage);
    int anlage() const { return anlage_; }
    void setStatus(int status);
    int status() const { return status_; }
    Anlagenprotokoll* protokoll() const { return protokoll_.get(); }

    // The serial port.
    void setzePortName(const QString& name);
    QString portName() const { return port_.portName(); }
    bool portOffen() const { return port_.isOpen(); }
    // "&Verbinden" / "&Trennen".
    void verbindenOderTrennen();
    bool oeffnePort();
    void schliessePort();
    // "C&lear Buffer": port and receive buffers emptied, log written.
    void pufferLeeren();
    // Both port buffers (and nothing else).
    void portPufferLeeren();
    bool sende(const QByteArray& bytes);

    // The request/answer wait of the protocols.
    int AnswerState() const { return answerState_; }
    void SetAnswerState(int s) { answerState_ = s; }
    int answerTimeout() const { return answerTimeout_; }
    void setzeAnswerTimeout(int ms) { answerTimeout_ = ms; }
    // Lets the window's events run for `ms` milliseconds (no busy loop).
    void PauseWithMessages(int ms);
    // True when the wait for `erwartet` is over; `zeitAus` tells a time-out.
    bool WaitForAnswer(int erwartet, bool& zeitAus);
    // Waits for the answer of a request just sent; false on a time-out.
    bool warteAufAntwort(int erwartet);

    // Polling (Colorado).
    void SetAutoPoll(bool an);
    bool autoPoll() const { return autoPoll_; }
    // The interval edit's "OK": "01" to "59" seconds; else the warning and false.
    bool intervallSetzen(const QString& text);
    int pollIntervallMs() const { return pollTimer_.interval(); }
    bool pollTimerLaeuft() const { return pollTimer_.isActive(); }
    void abfragen();
    void PauseAutoPoll();
    void ResumeAutoPoll();

    // The opened meet.
    const QString& meet() const { return veranstaltung_.meet; }
    const OffeneVeranstaltung& veranstaltung() const { return veranstaltung_; }
    // "Veranstaltung öffnen".
    bool veranstaltungOeffnen(VeranstaltungsAuswahl& auswahl);
    // Opens a meet folder without asking (also the test's way in).
    void oeffne(const QString& meet, const QString& name);
    // Event record from the meet files or the cache (file access setting).
    EventTitleRecord wettkampf(int nr) const;
    // The event a console's label names (blanks stripped); 0 when none.
    int wettkampfNachLabel(const QString& label) const;
    int streckeVon(int wettkampf) const;
    int wettkampfAnzahl() const;
    // Heats of an event; a heat file that cannot be read throws MeetIoError.
    int laufAnzahl(int wettkampf) const;
    // One running time to every configured live-results server.
    void zeitExportieren(const LaufZeit& zeit);

    // Races asked by hand; false when the console stayed silent.
    bool rennenAbfragen(int von, int bis);
    // The race shown in the results pane (-1 none), for "+1" / "-1".
    int gezeigtesRennen = -1;

    Laufannahme& laufannahme() { return annahme_; }
    void setzeLaufExport(LaufExport* e);
    // "Man. &Exportieren".
    bool manuellExportieren(int wettkampf, int lauf);
    // The inline editor: lap `runde` of lane `bahn` becomes `ms`, stored with overwrite.
    bool zeitKorrigieren(int wettkampf, int lauf, int bahn, int runde, uint32_t ms);
    // "Daten &ändern": renumber, copy or delete a stored heat.
    void datenAendern(int wettkampf, int lauf);
    // "&Senden" > "Wettkampffolge".
    void wettkampffolgeSenden();

    TTimyTimeCollector* timy() const { return timy_.get(); }
    // The Timy collector's completion: the heat record for StoreHeat.
    void BuildTimyHeat(TTimyTimeCollector& sammler);

    // Log lines into the panes.
    void log(const QString& text, int level);
    void LogDebug(const QString& text) { log(text, ltLog); }
    void verbindungsText(const QString& text, bool rot) { ansicht_.verbindungsText(text, rot); }
    void empfangsBlitz() { ansicht_.empfangsBlitz(); }
    SteuerungsAnsicht& ansicht() { return ansicht_; }
    static QString HexBytes(const QByteArray& bytes);

    // Meet name of the caption ("" without a meet).
    QString meetName() const { return veranstaltung_.name; }

private:
    // LaufannahmeFenster
    void umgebungZeile(const QString& zeile) override { ansicht_.umgebungZeile(zeile); }
    void ballon(const QString& titel, const QString& text, int ms) override { ansicht_.ballon(titel, text, ms); }
    void pollTimerAnhalten() override { pollTimer_.stop(); }
    void pollTimerFortsetzen() override;
    void ereignisseVerarbeiten() override;
    void laufListenAuffrischen() override { ansicht_.laufListenAuffrischen(false); }
    bool frageLaufNummern(int modus, bool& kopieren, LaufzeitenSatz& satz) override;
    LogAnsicht* logAnsicht() override { return ansicht_.logAnsicht(); }
    void hinweis(const QString& text, char art) override { ansicht_.hinweis(text, art); }
    void exportNotizSenden(const QString& host, int port, const QString& text) override;

    void empfangen();
    void serienFehler(QSerialPort::SerialPortError fehler);
    void seriellEinstellen();

    SteuerungsAnsicht& ansicht_;
    QSerialPort port_;
    QUdpSocket udp_;
    QTimer pollTimer_, logTimer_;
    int anlage_ = kOmegaAres21;
    int status_ = 0;
    int answerState_ = 0;
    bool warteLaeuft_ = false;
    QElapsedTimer warteUhr_;
    int answerTimeout_ = 4000;
    bool autoPoll_ = false;
    bool pollPausiert_ = false;
    bool steuerleitungen_ = false;
    bool empfangAktiv_ = false;
    QByteArray wartendeBytes_;
    std::unique_ptr<Anlagenprotokoll> protokoll_;
    Laufannahme annahme_;
    OffeneVeranstaltung veranstaltung_;
    std::unique_ptr<TTimyTimeCollector> timy_;
};

// Changes a stored heat as "Daten &ändern" asks: the new record is written with
// WriteColRecord (never two records of one event and heat), then, unless copied,
// the old one is removed (its file too when it was the only heat). New numbers
// 0/0 delete the heat. False with the reason when something could not be written;
// the old heat then stays.
bool aendereGespeichertenLauf(const QString& meet, const LaufzeitenSatz& alt, const LaufzeitenSatz& neu, bool kopieren,
                              QString* fehler = nullptr);

// Events with a heat file (DOVRAK/WK<nnn>.col) as "012", sorted by value; the
// heats of an event as "03", sorted by value.
QStringList gespeicherteWettkaempfe(const QString& meet);
QStringList gespeicherteLaeufe(const QString& meet, int wettkampf);

// "00".."59" as poll interval in ms; -1 outside 1 to 59 seconds.
int pollIntervallMs(const QString& text);

} // namespace wellar::dovrak
