#include "xlsxtabelle.h"

#include "fields.h"
#include "recordfile.h"
#include "texte.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <xlsxwriter.h>

#include <cstdio>

namespace wellar {

void XlsxTabelle::zeile(const QStringList& zellen) {
    QStringList z;
    z.reserve(zellen.size());
    for (const QString& zelle : zellen) z.append(zelle.left(kXlsxZellenLaenge));
    zeilen_.push_back(z);
}

bool XlsxTabelle::speichere(const QString& pfad, QString* fehler) const {
    const QFileInfo ziel(pfad);
    const QString arbeit = ziel.absolutePath() + QStringLiteral("/.") + ziel.fileName() + QStringLiteral(".neu");
    QFile::remove(arbeit);
    const QByteArray arbeitLokal = QFile::encodeName(arbeit);

    auto scheitern = [&](const QString& grund) {
        QFile::remove(arbeit);
        if (fehler)
            *fehler = QStringLiteral("Die Datei\n%1\nkonnte nicht gespeichert werden.\n\n%2")
                          .arg(QDir::toNativeSeparators(pfad), grund);
        return false;
    };

    lxw_workbook* buch = workbook_new(arbeitLokal.constData());
    if (!buch) return scheitern(QStringLiteral("Die Arbeitsmappe konnte nicht angelegt werden."));
    lxw_format* kopf = workbook_add_format(buch);
    format_set_bold(kopf);
    format_set_pattern(kopf, LXW_PATTERN_SOLID);
    format_set_bg_color(kopf, LXW_COLOR_YELLOW);
    const QByteArray blattName = kXlsxBlatt.toUtf8();
    lxw_worksheet* blatt = workbook_add_worksheet(buch, blattName.constData());

    for (size_t r = 0; r < zeilen_.size(); ++r) {
        lxw_format* format = int(r) < kopfzeilen_ ? kopf : nullptr;
        const QStringList& zellen = zeilen_[r];
        for (int c = 0; c < zellen.size(); ++c) {
            const QByteArray text = zellen.at(c).toUtf8();
            worksheet_write_string(blatt, lxw_row_t(r), lxw_col_t(c), text.constData(), format);
        }
    }
    const lxw_error e = workbook_close(buch);
    if (e != LXW_NO_ERROR) return scheitern(QString::fromUtf8(lxw_strerror(e)));

    // rename() replaces the target in one step; the old file stays on failure.
    if (std::rename(arbeitLokal.constData(), QFile::encodeName(pfad).constData()) != 0)
        return scheitern(QStringLiteral("Die Datei konnte nicht umbenannt werden."));
    return true;
}

QStringList XlsxZellenAusZeile(const QString& zeile) {
    QStringList zellen;
    qsizetype pos = 0;
    while (pos < zeile.size()) {
        const qsizetype ende = zeile.indexOf(QLatin1Char(';'), pos);
        if (ende < 0) {
            zellen.append(zeile.mid(pos).left(kXlsxZellenLaenge));
            break;
        }
        zellen.append(zeile.mid(pos, ende - pos).left(kXlsxZellenLaenge));
        pos = ende + 1;
    }
    return zellen;
}

bool CsvNachExcel(const QString& textPfad, const QString& xlsxPfad, bool loescheText, int kopfzeilen,
                  QString* fehler) {
    const QString quelle = resolvePath(textPfad);
    QFile datei(quelle);
    if (!datei.open(QIODevice::ReadOnly)) throw MeetIoError(quelle, datei.errorString());
    const QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError) throw MeetIoError(quelle, datei.errorString());
    datei.close();

    XlsxTabelle tabelle(kopfzeilen);
    for (const QByteArray& zeile : dateiZeilen(inhalt)) tabelle.zeile(XlsxZellenAusZeile(fromCp1252(zeile)));
    if (!tabelle.speichere(xlsxPfad, fehler)) return false;

    if (loescheText) {
        QFile::remove(quelle);
        QDeadlineTimer frist(5000);
        while (QFileInfo::exists(quelle)) {
            if (frist.hasExpired()) {
                if (fehler)
                    *fehler = QStringLiteral("Die Datei\n%1\nkonnte nicht gelöscht werden.")
                                  .arg(QDir::toNativeSeparators(quelle));
                return false;
            }
            QThread::msleep(50);
            QFile::remove(quelle);
        }
    }
    return true;
}

} // namespace wellar
