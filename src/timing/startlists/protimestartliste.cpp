#include "protimestartliste.h"

#include "timing/zuordnung.h"

#include "fields.h"
#include "hinweis.h"
#include "laufzahl.h"
#include "meet.h"
#include "paths.h"
#include "wktitel.h"

#include <QApplication>
#include <QDir>

namespace wellar {

namespace {

QString rechts(const QString& text, int breite) { return text.rightJustified(breite, QLatin1Char(' ')); }
QString rechts(int zahl, int breite) { return rechts(QString::number(zahl), breite); }

} // namespace

std::optional<QString> proTimeZeile(Meet& meet, int wk) {
    meet.AssignEventFiles(wk);
    const WkTitelSatz satz = meet.wkTitelDatei().read(wk);
    const int laeufe = GetSeededHeatCount(meet);
    const int teilnehmer = satz.Staffelteilnehmer;
    const bool staffel = teilnehmer >= 2;
    const int zwischen = satz.Zwischenzeiten;
    const int zeiten = staffel ? (zwischen + 1) * teilnehmer : zwischen;
    const QString titel = satz.Name.text();
    const qsizetype m = titel.indexOf(QStringLiteral(" m "));
    QString strecke = m < 0 ? QString() : titel.left(m);
    const qsizetype x = strecke.lastIndexOf(QLatin1Char('x'));
    if (x >= 0) strecke = strecke.mid(x + 1);
    if (staffel) {
        bool ok = false;
        const int d = strecke.trimmed().toInt(&ok);
        if (!ok) {
            zeigeFehler(QStringLiteral("Im Titel des Wettkampfs ") + GetEventNumberText(meet, wk).trimmed() +
                        QStringLiteral(" (\"") + titel.trimmed() +
                        QStringLiteral("\") ist keine Streckenlänge zu finden.\n\nDie ProTime-Datei wurde nicht angelegt."));
            return std::nullopt;
        }
        strecke = QString::number(d * teilnehmer);
    }
    return QStringLiteral("Wettkampf") + rechts(wk, 4) + rechts(laeufe, 3) + rechts(zeiten, 3) + rechts(strecke, 5) +
           rechts(int(satz.Bahnen), 3) + (satz.Doppelbelegung ? QStringLiteral(" Doppelt") : QString(8, QLatin1Char(' ')));
}

bool ExportMeldeergebnisProTime(Meet& meet, const ProTimeStartlistenOptionen& o) {
    QDir().mkpath(meet.path(QStringLiteral("ProTime")));
    const QString ordner = o.ordner.isEmpty() ? meet.folder() : o.ordner;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    // The whole file is made before anything is written.
    QByteArray inhalt;
    for (int wk = o.vonWk; wk <= o.bisWk; ++wk) {
        const std::optional<QString> zeile = proTimeZeile(meet, wk);
        if (!zeile) return false;
        inhalt += toCp1252(*zeile) + "\r\n";
    }
    QString fehler;
    if (o.rtLoeschen && !writeFileAtomically(resolvePath(joinPath(ordner, kProTimeErgebnisleer)), QByteArray(), &fehler)) {
        zeigeFehler(QStringLiteral("Die Datei\n\n") + joinPath(ordner, kProTimeErgebnisleer) +
                    QStringLiteral("\n\nkonnte nicht geleert werden !\n\n") + fehler);
        return false;
    }
    const QString ziel = resolvePath(joinPath(ordner, kProTimeEreignisdatei));
    if (!writeFileAtomically(ziel, inhalt, &fehler)) {
        zeigeFehler(QStringLiteral("Die Datei\n\n") + ziel + QStringLiteral("\n\nkonnte nicht geschrieben werden !\n\n") +
                    fehler);
        return false;
    }
    QString anzeige = ordner;
    anzeige.replace(QLatin1Char('/'), QStringLiteral(" / "));
    ZeigeMeldung(QStringLiteral("Die Datei wurde im Ordner\n\n") + anzeige + QStringLiteral("\n\nerfolgreich angelegt !"), 1,
                 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
    return true;
}

} // namespace wellar
