#include "exportdatei.h"
#include "platform/systemgrund.h"
#include "laufdateinamen.h"

#include "fields.h"
#include "texte.h"

#include <QSaveFile>

namespace wellar {

QString Laufdateinamen::vergib(const QString& name) {
    QString kandidat = name;
    for (int n = 2; vergeben_.contains(kandidat.toCaseFolded()); ++n) kandidat = name + QStringLiteral("_%1").arg(n);
    vergeben_.insert(kandidat.toCaseFolded());
    return kandidat;
}

ExportDatei::ExportDatei(const QString& pfad, char modus) : pfad_(pfad), modus_(modus) {}

ExportDatei::~ExportDatei() { verwerfe(); }

bool ExportDatei::oeffne(QString* fehler) {
    datei_ = std::make_unique<QSaveFile>(pfad_);
    if (datei_->open(QIODevice::WriteOnly)) return true;
    if (fehler) *fehler = QStringLiteral("Die Datei\n\n%1\n\nkann nicht geschrieben werden.\n(%2)").arg(pfad_, systemgrundDeutsch(datei_->errorString()));
    datei_.reset();
    return false;
}

bool ExportDatei::offen() const { return datei_ && datei_->isOpen(); }

void ExportDatei::schreibeRoh(const QString& zeile) {
    if (!offen()) return;
    // A failed write is remembered by the save file and ends in a failed close.
    QByteArray b = toCp1252(zeile);
    b.append("\r\n", 2);
    datei_->write(b);
}

void ExportDatei::schreibeBytes(const QByteArray& bytes) {
    if (offen()) datei_->write(bytes);
}

void ExportDatei::SchreibeInDatei(const QString& text) {
    if (!offen()) return;
    QByteArray b = toCp1252(WandleInHTML(modus_, TrimBlanks(text)));
    b.append("\r\n", 2);
    datei_->write(b);
}

Zeilenschreiber ExportDatei::zeilenschreiber() {
    return [this](const QString& zeile) { SchreibeInDatei(zeile); };
}

bool ExportDatei::schliesse(QString* fehler) {
    if (!datei_) {
        if (fehler) *fehler = QStringLiteral("Die Datei\n\n%1\n\nwurde nicht geöffnet.").arg(pfad_);
        return false;
    }
    const bool ok = datei_->commit();
    if (!ok && fehler)
        *fehler = QStringLiteral("Die Datei\n\n%1\n\nkonnte nicht geschrieben werden.\n(%2)").arg(pfad_, systemgrundDeutsch(datei_->errorString()));
    datei_.reset();
    return ok;
}

void ExportDatei::verwerfe() {
    if (datei_) datei_->cancelWriting();
    datei_.reset();
}

} // namespace wellar
