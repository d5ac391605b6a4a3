// The upload dialog and the commands of the online subsystem: "ftp-Daten" and every
// StartFtpUpload through the long-lived Tftp_Upload, "FTP-Upload" (file choice),
// "Homepage vorbereiten", the live-timing items and "online-Update".
#pragma once

namespace wellar {

class TForm1;

void registriereOnlineBefehle(TForm1& fenster);

} // namespace wellar
