// The display's page goes to the meet's web server through the upload engine:
// always in the background, nothing saved, no success note; a failure is shown in a
// plain error box "Fehler" and the display carries on.
#pragma once

#include "hochladen.h"
#include "laufanzeigeseite.h"

#include <functional>

namespace wellar::kestrov {

// The engine's access for `z` (FTP, FTPS or SFTP by its protocol).
online::Zugang uploadZugang(const FtpZugang& z);

class LaufanzeigeFtp : public LaufanzeigeUpload {
public:
    void lade(const LaufanzeigeUploadAuftrag& auftrag) override;

    // Shows a failure (a plain error box by default; tests record it).
    std::function<void(const QString& text)> fehlerAnzeige;
    // Tests point these at their own files; empty = this user's defaults.
    QString knownHosts;
    QString zertifikate;
};

} // namespace wellar::kestrov
