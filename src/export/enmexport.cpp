#include "enmexport.h"
#include "platform/systemgrund.h"

#include "import/tzuordnungen.h"
#include "people/tbestimmefamilienname.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "paths.h"
#include "platform/ziparchiv.h"
#include "recordfile.h"
#include "texte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace wellar {

bool LenexDialogFrager::handicapZuordnung(Meet& meet) {
    TZuordnungen dlg(meet, eltern_);
    dlg.Scalieren();
    return dlg.exec() == QDialog::Accepted;
}

QString LenexDialogFrager::familienname(const QString& name) {
    TBestimmeFamilienname dlg(eltern_);
    dlg.nurFamilienname();
    dlg.Scalieren();
    dlg.Vorgabe = name;
    dlg.exec();
    return dlg.Familienname;
}

QString BuildEnmFileName(const Meet& meet, bool startliste, bool lxf) {
    const auto wks = meet.wkTitelDatei();
    const qint64 n = wks.exists() ? wks.count() : 0;
    const QString datum = n > 1 ? wks.read(n - 1).Datum.text() : QString();
    const QString yymmdd = datum.mid(8, 2) + datum.mid(3, 2) + datum.mid(0, 2);
    QString ort = ReplaceUmlauts(meet.titelSatz().Ort.text().left(100));
    for (QChar& c : ort) {
        const char16_t u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
        if (!ok) c = QLatin1Char('_');
    }
    QString name = yymmdd + QLatin1Char('-') + ort + (startliste ? QStringLiteral("-Me") : QStringLiteral("-ENM")) +
                   (lxf ? QStringLiteral(".LXF") : QStringLiteral(".LEF"));
    return name.left(100).remove(QLatin1Char(' '));
}

namespace {

void fehler(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true); }

} // namespace

bool ExportEnmLenex(Meet& meet, LenexFrager& frager, const EnmExportAngaben& a) {
    try {
        QString ordner = TrimBlanks(a.ordner);
        const bool eigenerOrdner = !ordner.isEmpty();
        if (!eigenerOrdner) ordner = sitzungsschalter().exportOrdner;
        if (TrimBlanks(ordner).isEmpty()) ordner = meet.path(QStringLiteral("Export"));
        if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
        ordner = resolvePath(ordner);
        if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
        QDir().mkpath(ordner);

        const QString lefName = BuildEnmFileName(meet, a.startliste, false);
        const QString lxfName = BuildEnmFileName(meet, a.startliste, true);
        const QString lef = resolvePath(ordner + lefName);
        const QString lxf = resolvePath(ordner + lxfName);
        if (QFileInfo::exists(lef) || QFileInfo::exists(lxf)) {
            if (ZeigeMeldung(QStringLiteral("Eine gleichnamige Datei besteht bereits !\n\nÜberschreiben ?"), 2, 1, skJa, skNein, 0, 0,
                             'W', 3, mrJa, true) != mrJa) {
                ZeigeMeldung(QStringLiteral("Der Export wurde abgebrochen !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
                return false;
            }
        }
        QCoreApplication::processEvents();

        LenexAuftrag auftrag;
        auftrag.art = a.startliste ? LenexExportArt::Startliste : LenexExportArt::EnmAnfrage;
        auftrag.version = a.version.toInt();
        auftrag.auswahl = a.auswahl;
        auftrag.isoDeclaration = a.ansi;
        auftrag.kontakt = kontaktAusGastgeber(meet);
        auftrag.withDaytimes = a.uhrzeit;
        auftrag.zaehler = a.zaehler;
        auftrag.fortschritt = a.fortschritt;
        if (!a.startliste) {
            const int bahn = meet.titelSatz().Bahnlaenge;
            auftrag.conversion = !a.CheckBahnlaenge ? QStringLiteral("NONE")
                                 : bahn == 25       ? QStringLiteral("LCM_AS_SCM")
                                 : bahn == 50       ? QStringLiteral("SCM_AS_LCM")
                                                    : QString();
            auftrag.from = a.von.toString(QStringLiteral("yyyy-MM-dd"));
            auftrag.until = a.bis.toString(QStringLiteral("yyyy-MM-dd"));
        }
        const std::optional<QByteArray> dok = SchreibeLenexDokument(meet, frager, auftrag);
        if (!dok) return false;

        // Written beside the final name and renamed over it when complete.
        QSaveFile datei(lef);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(*dok) != dok->size() || !datei.commit()) {
            fehler(QStringLiteral("Die Datei\n\n") + lefName + QStringLiteral("\n\nkonnte n i c h t geschrieben werden !\n\n") +
                   systemgrundDeutsch(datei.errorString()));
            return false;
        }
        if (a.fortschritt) a.fortschritt(1, 1);
        QString ergebnis = lefName;
        if (a.zip) {
            QString grund;
            if (!zip::packeDateien({lef}, lxf, &grund)) {
                fehler(QStringLiteral("Die Datei\n\n") + lxfName + QStringLiteral("\n\nkonnte n i c h t angelegt werden !\n\n") + grund);
                return false;
            }
            if (!QFile::remove(lef)) {
                fehler(QStringLiteral("Die Datei\n\n") + lefName + QStringLiteral("\n\nkonnte nicht gelöscht werden !"));
                return false;
            }
            ergebnis = lxfName;
        }
        ZeigeMeldung(QStringLiteral("Die Datei\n\n") + ergebnis + QStringLiteral("\n\n") +
                         (eigenerOrdner ? QStringLiteral("wurde erfolgreich angelegt.") : QStringLiteral("wurde im Export-Ordner erfolgreich angelegt.")),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return true;
    } catch (const MeetIoError& err) {
        fehler(err.meldung());
        return false;
    }
}

} // namespace wellar
