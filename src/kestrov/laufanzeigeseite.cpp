#include "laufanzeigeseite.h"
#include "ordnerarbeit.h"

#include "fields.h"
#include "gifschreiber.h"
#include "hinweis.h"
#include "paths.h"
#include "texte.h"

#include <QFileInfo>

namespace wellar::kestrov {

namespace {

QString zweistellig(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

std::unique_ptr<LaufanzeigeUpload>& upload() {
    static std::unique_ptr<LaufanzeigeUpload> u = std::make_unique<LaufanzeigeUploadFehlt>();
    return u;
}

} // namespace

QString zeitstempelText(const QDateTime& t) {
    const QDate d = t.date();
    const QTime z = t.time();
    // Built from the numbers: the system's date format must not shape a URL.
    return zweistellig(d.year() % 100) + zweistellig(d.month()) + zweistellig(d.day()) + zweistellig(z.hour()) +
           zweistellig(z.minute()) + zweistellig(z.second());
}

QByteArray laufanzeigeSeite(const QString& bildName, const QDateTime& t) {
    const QString bild = WandleInHTML('H', bildName);
    const QStringList zeilen{
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>ZUV - Laufanzeige</TITLE>"),
        QStringLiteral("<META NAME=\"author\" CONTENT=\"Kestrov\">"),
        QStringLiteral("<META NAME=\"description\" CONTENT=\"Laufanzeige\">"),
        QStringLiteral("<META http-equiv=\"Cache-Control\" content=\"no-cache, no-store, must-revalidate\">"),
        QStringLiteral("<META http-equiv=\"Pragma\" content=\"no-cache\">"),
        QStringLiteral("<META http-equiv=\"Expires\" content=\"0\"><META http-equiv=\"refresh\" content=\"5\">"),
        QStringLiteral("<style type=\"text/css\">"),
        QStringLiteral("body { margin-left:0px; margin-right:0px; margin-top:0px; margin-bottom:0px }"),
        QStringLiteral("</style>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY text=\"#000000\" bgcolor=\"#000080\" link=\"#FF0000\" alink=\"#FF0000\" vlink=\"#FF0000\">"),
        QStringLiteral("<img src=\"") + bild + QStringLiteral("?dummy=") + zeitstempelText(t) +
            QStringLiteral("\" width=\"100%\" height=\"100%\" alt=\"\" border=\"0\">"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
    QByteArray b;
    for (const QString& z : zeilen) b += toCp1252(z) + "\r\n";
    return b;
}

Laufanzeigeordner::Laufanzeigeordner(const QString& veranstaltungsordner)
    : veranstaltungsordner_(withSlash(veranstaltungsordner)) {}

QString Laufanzeigeordner::ordner() const { return resolvePath(joinPath(veranstaltungsordner_, QStringLiteral("Export/Laufanzeige"))); }

QStringList Laufanzeigeordner::schreibe(const QImage& bild, const QDateTime& t, QString* fehler) {
    // Never the meet folder itself: a meet deleted meanwhile is not made again.
    const QString o = ensureSubfolder(veranstaltungsordner_, QStringLiteral("Export/Laufanzeige"));
    if (o.isEmpty()) {
        if (fehler) *fehler = QStringLiteral("Der Ordner\n\"%1\"\nkonnte n i c h t angelegt werden !").arg(ordner());
        return {};
    }
    Dateizaehler = Dateizaehler + 1 > 5 ? 1 : Dateizaehler + 1;
    const QString bildName = QStringLiteral("laufanzeige_%1.gif").arg(Dateizaehler);
    const QString bildPfad = resolvePath(joinPath(o, bildName));
    const QString seitenPfad = resolvePath(joinPath(o, kSeitenName));
    QString grund;
    if (!schreibeGif(bild, bildPfad, &grund)) {
        if (fehler) *fehler = QStringLiteral("Die Datei\n\"%1\"\nkonnte n i c h t geschrieben werden !\n\n( %2 )").arg(bildPfad, grund);
        return {};
    }
    if (!writeFileAtomically(seitenPfad, laufanzeigeSeite(bildName, t), &grund)) {
        if (fehler) *fehler = QStringLiteral("Die Datei\n\"%1\"\nkonnte n i c h t geschrieben werden !\n\n( %2 )").arg(seitenPfad, grund);
        return {};
    }
    return {bildPfad, seitenPfad};
}

QString LaufanzeigeUploadFehlt::meldungstext(const QString& ordner) {
    return QStringLiteral("Das Hochladen der Laufanzeige steht in dieser Version noch nicht zur Verfügung.\n\n"
                          "Bild und Seite werden nur lokal gespeichert:\n%1")
        .arg(SpaceOutBackslashes(ordner));
}

void LaufanzeigeUploadFehlt::lade(const LaufanzeigeUploadAuftrag& auftrag) {
    if (gemeldet_) return;
    gemeldet_ = true;
    const QString ordner = auftrag.dateien.isEmpty() ? QString() : QFileInfo(auftrag.dateien.first()).absolutePath();
    zeigeHinweis(meldungstext(ordner));
}

LaufanzeigeUpload& laufanzeigeUpload() { return *upload(); }

void setzeLaufanzeigeUpload(std::unique_ptr<LaufanzeigeUpload> u) {
    upload() = u ? std::move(u) : std::make_unique<LaufanzeigeUploadFehlt>();
}

} // namespace wellar::kestrov
