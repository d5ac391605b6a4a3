// StoreHeat: the one door through which a finished heat enters Dovrak. It compares
// the heat with the heat store, asks the operator on conflicts, stores it, hands it
// to the main program (meet files or import file), writes the section end, starts
// the live-results exports and refreshes the window.
//
// The window and the dialogs stay outside: they come in through LaufannahmeFenster.
#pragma once

#include "einstellungen.h"
#include "laufspeicher.h"
#include "meetdateien.h"
#include "protokoll.h"

#include <QList>
#include <QString>

#include <deque>

namespace wellar::dovrak {

// What StoreHeat needs of the main window.
class LaufannahmeFenster {
public:
    virtual ~LaufannahmeFenster() = default;
    // A line of the "Umgebung" pane.
    virtual void umgebungZeile(const QString& zeile) = 0;
    // A balloon message of the tray icon (when there is one).
    virtual void ballon(const QString& titel, const QString& text, int ms) = 0;
    virtual void pollTimerAnhalten() = 0;
    // Back to the auto-poll state the operator chose.
    virtual void pollTimerFortsetzen() = 0;
    virtual void ereignisseVerarbeiten() = 0;
    virtual void laufListenAuffrischen() = 0;
    // The conflict dialog (modes 0, 1, 2): false when it cannot be shown now;
    // else the record's event and heat as answered (0/0 = discard).
    virtual bool frageLaufNummern(int modus, bool& kopieren, LaufzeitenSatz& satz) = 0;
    virtual LogAnsicht* logAnsicht() = 0;
    // A notice window that does not wait for the operator ('E' error, 'I' information).
    virtual void hinweis(const QString& text, char art) = 0;
    // The UDP export notice to the host and port of the settings.
    virtual void exportNotizSenden(const QString& host, int port, const QString& text) = 0;
};

// One running time of one lane (Omega consoles).
struct LaufZeit {
    int wettkampf = 0;
    int lauf = 0;
    int bahn = 0;
    int platz = 0;
    int strecke = 0;   // metres reached
    uint32_t ms = 0;
};

// Starts one live-results export of a heat (or of a running time) for one server;
// nothing waits for it.
class LaufExport {
public:
    virtual ~LaufExport() = default;
    virtual void starte(const WebExportServerBlock& server, const LaufzeitenSatz& satz, const EventTitleRecord& wk,
                        const QString& meet) = 0;
    virtual void starteZeit(const WebExportServerBlock& server, const LaufZeit& zeit, const EventTitleRecord& wk,
                            const QString& meet) {
        (void)server, (void)zeit, (void)wk, (void)meet;
    }
};

class Laufannahme {
public:
    Laufannahme(LaufannahmeFenster& fenster, LaufExport* export_ = nullptr) : fenster_(fenster), export_(export_) {}

    // The open meet (folder without a trailing separator) and its events as cached at opening.
    void setzeVeranstaltung(const QString& meet, const QList<EventTitleRecord>& wettkaempfe);
    const QString& meet() const { return meet_; }
    void setzeExport(LaufExport* e) { export_ = e; }
    LaufExport* laufExport() const { return export_; }
    // "-n" as first program argument.
    void setzeAlleRundenAlsZwischenzeiten(bool an) { minusN_ = an; }

    void StoreHeat(const LaufzeitenSatz& satz, bool ueberschreiben);

    // The event record from the meet files (file access on) or from the cache.
    EventTitleRecord wettkampf(int nr, const TConfig& c) const;

    // Texts of the panes and of the Tromsel message.
    static QString empfangenText(const QString& label, int lauf, bool geaendert);
    static QString exportiertText(const QString& label, int lauf, bool geaendert);
    static QString nachrichtText(const QString& label, int lauf, bool geaendert);
    // Time stamp of the record plus the longest final time, to the second.
    static QTime laufEnde(const LaufzeitenSatz& satz);

    // Heats waiting for the conflict dialog.
    size_t wartend() const { return warteschlange_.size(); }
    // "Man. Exportieren": hands the stored heat over again, starts the live-results
    // exports and, with web export and networking on, sends the export notice.
    bool manuellExportieren(int wettkampf, int lauf);

    // Asks for the waiting heats once more (the window calls it when the dialog is free).
    void wartendeAbfragen();

private:
    void speichere(const LaufzeitenSatz& satz, int code, const TConfig& c, const EventTitleRecord& wk);
    bool uebergib(const LaufzeitenSatz& satz, const TConfig& c, const EventTitleRecord& wk, bool geaendert);
    void frage(LaufzeitenSatz satz, int code, const TConfig& c);
    void setzeStrecke(LaufzeitenSatz& satz, const TConfig& c) const;

    LaufannahmeFenster& fenster_;
    LaufExport* export_;
    QString meet_;
    QList<EventTitleRecord> wettkaempfe_;
    bool minusN_ = false;
    bool dialogOffen_ = false;
    bool wartendeLaufen_ = false;
    std::deque<LaufzeitenSatz> warteschlange_;
};

} // namespace wellar::dovrak
