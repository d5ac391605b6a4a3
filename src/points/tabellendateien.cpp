#include "tabellendateien.h"

#include "hinweis.h"
#include "listenpfade.h"
#include "paths.h"
#include "sperren.h"
#include "trekorddateibearbeiten.h"

#include <QFile>
#include <QLabel>
#include <QSaveFile>

namespace wellar {

namespace {

struct Art {
    char art;
    const char* titel;
    const char* arbeitskopie;
};

const Art kArten[] = {
    {'E', " ENM-Pflichtzeitendatei bearbeiten ", "PflichtzeitenDatei"},
    {'P', " Handicap-Punktetabelle bearbeiten ", "Handicap_Pkt_Datei"},
    {'R', " Rekorddatei bearbeiten ", "RekordDatei"},
    {'S', " Sonstige Punktetabelle bearbeiten ", "sonstige_Pkt_Datei"},
};

// The display form: " / " between folders.
QString anzeigePfad(const QString& gespeichert) {
    QString t = gespeichert;
    t.replace(QLatin1Char('\\'), QStringLiteral(" / "));
    return t;
}

// Replaces `ziel` with the bytes of `quelle` (written beside it and renamed).
bool kopiere(const QString& quelle, const QString& ziel) {
    QFile q(quelle);
    if (!q.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = q.readAll();
    if (q.error() != QFileDevice::NoError) return false;
    QSaveFile z(ziel);
    if (!z.open(QIODevice::WriteOnly)) return false;
    if (z.write(b) != b.size()) return false;
    return z.commit();
}

} // namespace

bool BearbeiteTabellendatei(Meet& meet, char art, const QString& gespeicherterPfad, QWidget* eltern,
                            const TabelleneditorAnzeige& anzeige) {
    const Art* a = nullptr;
    for (const Art& k : kArten)
        if (k.art == art) a = &k;
    if (!a || gespeicherterPfad == kNichtAusgewaehlt) return false;
    const QString pfad = nutzbarerListenpfad(meet.ctx(), gespeicherterPfad);
    // Only files of the open meet are copied or overwritten.
    if (pfad.isEmpty() || !isInsideFolder(meet.folder(), pfad)) {
        zeigeFehler(QStringLiteral("Sie können nur Dateien im Bereich\n") + meet.folder() + QStringLiteral("\n auswählen !"));
        return false;
    }
    if (art == 'R')
        ZeigeMeldung(QStringLiteral("Korrigieren Sie  K E I N E  Werte,\nwenn in der laufenden Veranstaltung\n"
                                    "ein neuer Rekord aufgestellt wurde !"),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
    // Two workstations may edit at once: the working copy carries the client number.
    const QString relativ = QStringLiteral("TEMP/") + QString::fromLatin1(a->arbeitskopie) + QLatin1Char('_') +
                            dreistellig(clientNummer(meet)) + QStringLiteral(".txt");
    const QString kopie = meet.path(relativ);
    if (!kopiere(resolvePath(pfad), kopie)) {
        zeigeFehler(QStringLiteral("Die Datei\n") + pfad + QStringLiteral("\nkonnte nicht nach\n") + kopie +
                    QStringLiteral("\nkopiert werden !"));
        return false;
    }
    TRekordDatei_Bearbeiten editor(meet, eltern);
    editor.Scalieren();
    editor.setWindowTitle(QString::fromLatin1(a->titel));
    editor.LabelDateiname->setText(anzeigePfad(gespeicherterPfad));
    editor.zuBearbeitendeDatei = relativ;
    editor.WkInfos = art == 'E' ? 1 : 0;
    const bool ok = anzeige ? anzeige(editor) : editor.exec() == QDialog::Accepted;
    if (!ok) {
        QFile::remove(kopie);
        return false;
    }
    if (!kopiere(kopie, resolvePath(pfad))) {
        // The edits stay in the working copy so that nothing typed is lost.
        zeigeFehler(QStringLiteral("Die geänderte Tabelle konnte nicht nach\n") + pfad +
                    QStringLiteral("\nzurückkopiert werden !\n\nIhre Änderungen stehen in\n") + kopie);
        return false;
    }
    QFile::remove(kopie);
    return true;
}

} // namespace wellar
