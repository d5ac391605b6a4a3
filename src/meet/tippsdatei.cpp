#include "tippsdatei.h"

#include "fields.h"
#include "paths.h"
#include "recordfile.h"
#include "satzvergabe.h"

#include <QFileInfo>

namespace wellar::meet {

namespace {

const char* const kTipps[kAnzahlTipps] = {
    "Mit dem Zusatzprogramm DOVRAK\nglänzt auch Ihre Veranstaltung\nmit einem\n\nL i v e t i c k e r",
    "Auf Urkunden ist man stolz:\n\nMit dem Liveticker\ndruckt sich jeder Teilnehmer\nseine eigenen Urkunden aus\n- egal für "
    "welchen Platz.",
    "Urkunden nach Namen sortieren\n\nund jeder erhält alle seine Urkunden\nauf einen Schlag.",
    "Nachmeldungen,\naber keine Bahn mehr frei ??\n\nTools - Lauf\nund (am Ende) einen leeren Lauf einfügen.",
    " \nZeiten der Zeitmessanlage\nmüssen nicht getippt werden:\n\nZeiten - automatische Zeiten\nliest sie lauf-weise ein.",
    " \nStartkarten für alle Läufe\nauf einen Schlag:\n\nAusdruck - Startkarten\nsortiert nach Lauf und Bahn.",
    " \nEigene Urkunden-Vorlagen?\n\nIm Urkunden-Druck lassen sich\nTexte, Schriften und Positionen\nfrei festlegen.",
    " \nZielrichter-Zettel\nfür jeden Lauf:\n\nAusdruck - Zielrichter\ndruckt sie passend zum Meldeergebnis.",
    " \nBahnen umverteilen?\n\nTools - Meldungen verschieben\nschiebt Meldungen zwischen Läufen,\nBahnen und Wettkämpfen.",
    " \nIn den Standardeinstellungen\nbestimmen Sie den Umfang\nder Hinweise und Fehlermeldungen.\n\n( Anfänger / Standard / "
    "Profi )",
    " \nWB-gerechte\nMeldeergebnisse und Protokolle:\n\nAusdruck - Druckaufträge planen\n\nund alles ist im grünen Bereich.",
    " \nTschüss Zettelwirtschaft:\n\nAusdruck - Druckaufträge sammeln\n\nund Sie erhalten ein Gesamt-Dokument\nstatt vieler "
    "einzelner.",
    " \nSchnelle Informationen\nzwischen Beckenrand\nund Protokollraum ??\n\nTools - Nachrichten - versenden",
    " \nDie Eingabe des Kampfgerichtes\nist mühsam und\nfehlerträchtig ??\n\nEinfach den QR-Code scannen.",
};

QByteArray tippSatz(int nr, const QString& text) {
    QByteArray b(kTippSatz, '\0');
    b[0] = char(nr & 0xFF);
    b[1] = char((nr >> 8) & 0xFF);
    const QByteArray t = toCp1252(text).left(250);
    b[2] = char(t.size());
    b.replace(3, t.size(), t);
    return b.left(kTippSatz);
}

} // namespace

QString tippText(int k) { return k >= 1 && k <= kAnzahlTipps ? QString::fromUtf8(kTipps[k - 1]) : QString(); }

void EnsureTipsFile(const QString& programmOrdner) {
    const RawRecordFile f(joinPath(programmOrdner, QStringLiteral("Tipps.Dat")), kTippSatz);
    f.createIfMissingRaw(tippSatz(0, QString()));
    // The missing tips are added under the file's lock, each numbered by its place:
    // two programs starting together add each once.
    belegeSatzRaw(
        f,
        [](const QByteArray& alle) {
            const qint64 n = alle.size() / kTippSatz;
            return n <= kAnzahlTipps ? n : qint64(-1);
        },
        [](qint64 n) {
            QByteArray neu;
            for (int k = int(std::max<qint64>(n, 1)); k <= kAnzahlTipps; ++k) neu += tippSatz(k, tippText(k));
            return neu;
        });
}

} // namespace wellar::meet
