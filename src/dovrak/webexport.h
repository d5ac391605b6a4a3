// The live-results export: every stored heat (and every running time of the Omega
// consoles) goes to each configured database server in a worker thread of its own,
// so a slow or unreachable server never holds up the serial reception.
//
// A job works on copies of everything it needs and has its own named connection.
// Its reports reach the window through queued calls (never a blocking call, which
// would deadlock the bounded wait at exit).
#pragma once

#include "laufannahme.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

namespace wellar::dovrak {

// What a job has to say: the log text and its level.
using ExportBericht = std::function<void(const QString& text, int level)>;

// The steps of one heat for one server; false when the heat did not reach it.
// `code` gets the first refused statement ("E1" ... "E11").
bool exportiereLauf(const WebExportServerBlock& server, const LaufzeitenSatz& satz, const EventTitleRecord& wk,
                    const QString& meet, const ExportBericht& bericht, QString* code = nullptr);
// The steps of one running time for one server.
bool exportiereZeit(const WebExportServerBlock& server, const LaufZeit& zeit, const EventTitleRecord& wk,
                    const QString& meet, const ExportBericht& bericht);

class WebExport : public QObject, public LaufExport {
    Q_OBJECT
public:
    // `ansicht` receives the reports in the thread of this object.
    explicit WebExport(std::function<void(const QString&, int)> ansicht, QObject* parent = nullptr);
    // Waits a bounded time for running jobs; a job still running then is left to end on its own.
    ~WebExport() override;

    void starte(const WebExportServerBlock& server, const LaufzeitenSatz& satz, const EventTitleRecord& wk,
                const QString& meet) override;
    void starteZeit(const WebExportServerBlock& server, const LaufZeit& zeit, const EventTitleRecord& wk,
                    const QString& meet) override;

    // Jobs still running.
    int laufend() const;
    // Waits until every job ended or `ms` passed; true when all ended.
    bool warte(int ms);

private:
    void starteJob(std::function<void(const ExportBericht&)> arbeit);

    std::function<void(const QString&, int)> ansicht_;
    std::vector<QThread*> threads_;
};

} // namespace wellar::dovrak
