// The web page of a steering display: a picture of the display and the page
// laufanzeige.htm that shows it full size and reloads itself every 5 seconds,
// both in the meet's Export/Laufanzeige folder.
#pragma once

#include "ftpzugang.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QStringList>

#include <memory>

namespace wellar::kestrov {

inline const QString kSeitenName = QStringLiteral("laufanzeige.htm");

// yymmddhhmmss of the moment.
QString zeitstempelText(const QDateTime& t);

// The 16 lines of the page (Windows-1252, CR LF) for picture `bildName`.
QByteArray laufanzeigeSeite(const QString& bildName, const QDateTime& t);

// Writes the pictures laufanzeige_1.gif to laufanzeige_5.gif in turn and the page.
class Laufanzeigeordner {
public:
    // `veranstaltungsordner` with a trailing '/'.
    explicit Laufanzeigeordner(const QString& veranstaltungsordner);

    QString ordner() const;
    // Number of the picture written last (5 before the first, so the first is 1).
    int Dateizaehler = 5;

    // Writes the next picture and the page. Returns the picture's and the page's
    // path, or an empty list with the German reason in `fehler`.
    QStringList schreibe(const QImage& bild, const QDateTime& t, QString* fehler);

private:
    QString veranstaltungsordner_;
};

// What an upload of the display's page needs.
struct LaufanzeigeUploadAuftrag {
    QStringList dateien;       // full local paths: picture, then page
    FtpZugang zugang;          // the meet's ftp.ini (password from this user's store)
    QString exportOrdner;      // the meet's Export folder, with a trailing '/'
};

// Uploads the display's page. The FTP/SFTP upload plugs in here; it reports its
// own failures to the user.
class LaufanzeigeUpload {
public:
    virtual ~LaufanzeigeUpload() = default;
    virtual void lade(const LaufanzeigeUploadAuftrag& auftrag) = 0;
};

// Until the upload exists: says once per run that the files stay local.
class LaufanzeigeUploadFehlt : public LaufanzeigeUpload {
public:
    void lade(const LaufanzeigeUploadAuftrag& auftrag) override;
    static QString meldungstext(const QString& ordner);

private:
    bool gemeldet_ = false;
};

// The upload the display uses (LaufanzeigeUploadFehlt until another is installed).
LaufanzeigeUpload& laufanzeigeUpload();
void setzeLaufanzeigeUpload(std::unique_ptr<LaufanzeigeUpload> upload);

} // namespace wellar::kestrov
