#include "meldungenexport.h"
#include "platform/systemgrund.h"

#include "dsvkopf.h"
#include "dsvschreiber.h"
#include "hinweis.h"
#include "lenexschreiber.h"
#include "meldeversand.h"
#include "meldgeld.h"
#include "paths.h"
#include "texte.h"
#include "vereinsmeldelisteklassisch.h"
#include "platform/ziparchiv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace wellar {

namespace {

// Writes a file of the export in one go (beside its name, then renamed).
bool schreibeDatei(const QString& pfad, const QByteArray& bytes, QString& fehler) {
    QSaveFile f(pfad);
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit()) return true;
    fehler = QStringLiteral("Die Datei\n\n") + SpaceOutBackslashes(pfad) + QStringLiteral("\n\nkonnte nicht geschrieben werden:\n") + systemgrundDeutsch(f.errorString());
    return false;
}

// A name built from club data must stay in the export folder.
bool imOrdner(const QString& ordner, const QString& pfad) {
    return QFileInfo(pfad).absolutePath() == QFileInfo(QDir(ordner).absolutePath()).absoluteFilePath();
}

} // namespace

MeldegeldAbfrageHaken& MeldegeldAbfrage() {
    static MeldegeldAbfrageHaken h;
    return h;
}

KampfrichterAuswahlHaken& KampfrichterExportAuswahl() {
    static KampfrichterAuswahlHaken h;
    return h;
}

QString MeldeVereinsname(const Vereinssatz& v) {
    return v.Bezeichnung.text() + TrimBlanks(v.SGSchluessel.text());
}

QString KlassischerMeldedateiname(const Meet& meet, const QString& club, const QString& endung) {
    const auto wks = meet.wkTitelDatei().readAll();
    const QString ort = DsvDateinamenTeil(meet.titelSatz().Ort.text());
    QString name = DsvDatumKurz(wks) + u'-' + ort + QStringLiteral("-Me-") + club + u'.' + endung;
    name.remove(u' ');
    ReplaceUmlautsInPlace(name);
    for (QChar& c : name)
        if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.'))) c = u'_';
    return name;
}

bool MeldeFormatGewaehlt(int formatItem, int& zeichensatzItem, bool warnen) {
    if (warnen && formatItem < 5)
        ZeigeMeldung(QStringLiteral("Es ist nur in Ausnahmefällen sinnvoll,\nnicht den aktuellsten Stand zu nehmen !\n\nBitte, überprüfen Sie Ihre Auswahl !"),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
    const bool gruppe = formatItem <= 1;
    zeichensatzItem = gruppe ? 2 : 0;
    MeldeZeichensatzGewaehlt(formatItem, zeichensatzItem);
    return gruppe;
}

void MeldeZeichensatzGewaehlt(int formatItem, int& zeichensatzItem) {
    if (formatItem <= 1 && zeichensatzItem == 0) {
        zeigeFehler(QStringLiteral("Für das gewählte Format ist der ANSI-Zeichensatz nicht erlaubt !"));
        zeichensatzItem = 1;
    }
}

bool SpinAbschnittSchritt(int& tag, bool hoch, const QStringList& von, const QStringList& bis, int& vonIndex, int& bisIndex) {
    if (hoch) {
        if (tag >= von.size()) return false;
        ++tag;
    } else {
        if (tag <= 1) return false;
        --tag;
    }
    vonIndex = von.value(tag - 1).trimmed().toInt() - 1;
    bisIndex = bis.value(tag - 1).trimmed().toInt() - 1;
    return true;
}

QString ExportiereMeldungen(Meet& meet, const MeldungenExportAngaben& a, Meldedateidaten& d, const MeldungenExportSchritte& s,
                            Exportlauf& lauf) {
    lauf.abgebrochen = false;
    const Vereinssatz v = meet.vereineDatei().read(a.verein);
    const QString club = MeldeVereinsname(v);
    const QString clubMinus = VereinDateiname(club);
    d.zuruecksetzen(club);
    ErweitereMeldGeld(meet);
    auto abbruch = [&] {
        ZeigeMeldung(QStringLiteral("Export der Meldungen wurde abgebrochen !"), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
        return QString();
    };
    auto fehler = [&](const QString& text) {
        zeigeFehler(text);
        return QString();
    };

    if (s.meldegeld && !s.meldegeld()) return abbruch();
    QList<KampfrichterWahl> wahl;
    if (a.DSVFormat >= 4 && s.kampfrichter && !s.kampfrichter(a.verein, wahl)) return abbruch();
    const bool ohneKampfrichter = a.DSVFormat >= 4 && !s.kampfrichter;
    QList<int> gewaehlt;
    for (const KampfrichterWahl& k : wahl)
        if (k.gewaehlt) gewaehlt << k.satz;

    if (s.fortschrittStart) s.fortschrittStart(std::max(0, int(meet.namenDatei().count()) - 1));
    // The entry file keeps a scratch name ("x" after its extension) until the whole
    // export has succeeded; a cancel or a failure on the way removes what was written,
    // so nothing is left in the folder that looks finished.
    struct Aufraeumen {
        QStringList dateien;
        bool fertig = false;
        ~Aufraeumen() {
            if (!fertig)
                for (const QString& f : dateien) QFile::remove(f);
        }
    } aufraeumen;
    QString exportPfad, arbeitsPfad, grund;
    QStringList ohneBeine;  // relay legs the DSV list leaves empty, named in the closing message
    if (a.DSVFormat >= 2 && a.DSVFormat <= 5) {
        KlassischeMeldelisteAngaben ka;
        ka.DSVFormat = a.DSVFormat;
        ka.ZeichenSatz = a.ZeichenSatz;
        ka.verein = a.verein;
        ka.vonWK = a.vonWK;
        ka.bisWK = a.bisWK;
        ka.ausEndzeiten = a.ausEndzeiten;
        ka.kampfrichter = gewaehlt;
        lauf.ausgelassen.clear();
        const QByteArray bytes = SchreibeVereinsmeldelisteKlassisch(meet, ka, d, lauf);
        if (lauf.abgebrochen) return abbruch();
        if (!lauf.ausgelassen.isEmpty())
            return fehler(QStringLiteral("Die Meldedatei wurde nicht angelegt.\n\n") + lauf.ausgelassen);
        exportPfad = joinPath(a.ordner, KlassischerMeldedateiname(meet, club, QStringLiteral("DSV")));
        arbeitsPfad = exportPfad + u'x';
        aufraeumen.dateien << arbeitsPfad;
        if (!schreibeDatei(arbeitsPfad, bytes, grund)) return fehler(grund);
    } else if (a.DSVFormat == 0) {
        if (!s.lenexFrager) return abbruch();
        LenexAuftrag la;
        la.art = LenexExportArt::Vereinsmeldung;
        la.version = 3;
        for (int e = a.vonWK; e <= a.bisWK && e < int(la.auswahl.size()); ++e) la.auswahl[size_t(e)] = e > 0;
        la.verein = a.verein;
        la.vereinsKontakt = true;
        la.finalTimeAsEntryTime = a.ausEndzeiten;
        la.zaehler = &d;
        const std::optional<QByteArray> dok = SchreibeLenexDokument(meet, *s.lenexFrager, la);
        if (!dok) return abbruch();
        exportPfad = joinPath(a.ordner, KlassischerMeldedateiname(meet, club, QStringLiteral("LEF")));
        arbeitsPfad = exportPfad + u'x';
        aufraeumen.dateien << arbeitsPfad;
        if (!schreibeDatei(arbeitsPfad, *dok, grund)) return fehler(grund);
    } else {
        DsvMeldelisteAngaben ma;
        ma.ordner = a.ordner;
        ma.verein = a.verein;
        ma.ausEndzeiten = a.ausEndzeiten;
        ma.kampfrichter = gewaehlt;
        ma.entwurf = true;  // written again below with the contact the user confirms
        const DsvSchreibErgebnis e = SchreibeVereinsmeldeliste(meet, a.DSVFormat, ma);
        if (!e.geschrieben) return abbruch();
        ohneBeine = e.ohneBeine;
        d.SummeKaris += ma.SummeKaris;
        d.SummeAktive += ma.SummeAktive;
        d.SummeEinzelmeldungen += ma.SummeEinzelmeldungen;
        d.SummeStaffelmeldungen += ma.SummeStaffelmeldungen;
        d.SummeMeldegeldEinzel += ma.SummeMeldegeldEinzel;
        d.SummeMeldegeldStaffel += ma.SummeMeldegeldStaffel;
        arbeitsPfad = exportPfad = e.pfad;
        aufraeumen.dateien << arbeitsPfad;
        if (exportPfad.endsWith(QStringLiteral("DSVx"))) exportPfad = exportPfad.chopped(1) + QString::number(a.DSVFormat);
    }

    // The entry file dialog shows what was written and asks for the entry address.
    LadeMeldeadresse(meet, d);
    FuelleMeldendenVerein(meet, a.verein, d);
    BerechneSummeMeldegeld(meet, d);
    const QString exportName = QFileInfo(exportPfad).fileName();
    if (!s.transfer || !s.transfer(d, exportName, wahl)) return abbruch();
    if (a.DSVFormat >= 6) {
        // The contact the user confirmed in the dialog goes into the list: it is
        // written again, with the same entries, over its own scratch file.
        DsvMeldelisteAngaben ma;
        ma.ordner = a.ordner;
        ma.verein = a.verein;
        ma.ausEndzeiten = a.ausEndzeiten;
        ma.kampfrichter = gewaehlt;
        ma.kontakt = d.A;
        if (KontaktangabeFehlt(StripLeadingQuestionMarks(d.A.eMail))) ma.kontakt->eMail = d.M.eMail;
        if (KontaktangabeFehlt(StripLeadingQuestionMarks(d.A.Fax))) ma.kontakt->Fax = d.M.Fax;
        ma.ohneUeberschreibfrage = true;
        if (!SchreibeVereinsmeldeliste(meet, a.DSVFormat, ma).geschrieben) return abbruch();
    }

    QStringList dateien{exportPfad};
    const QString bogen = joinPath(a.ordner, QStringLiteral("Meldebogen - ") + clubMinus + QStringLiteral(".rtf"));
    if (!imOrdner(a.ordner, bogen)) return fehler(QStringLiteral("Ungültiger Dateiname:\n\n") + bogen);
    aufraeumen.dateien << bogen;
    if (!schreibeDatei(bogen, SchreibeMeldebogenRTF(meet, d, exportName), grund)) return fehler(grund);
    dateien << bogen;
    MeldelisteRtfAngaben la;
    la.verein = a.verein;
    la.vonWK = a.vonWK;
    la.bisWK = a.bisWK;
    la.kampfrichter = wahl;
    const std::vector<QByteArray> seiten = SchreibeMeldelisteRTF(meet, d, la);
    for (size_t i = 0; i < seiten.size(); ++i) {
        const QString seite = joinPath(a.ordner, QStringLiteral("Liste der Meldungen - ") + clubMinus +
                                                     QStringLiteral(" (%1).rtf").arg(int(i + 1), 3, 10, QLatin1Char('0')));
        aufraeumen.dateien << seite;
        if (!schreibeDatei(seite, seiten[i], grund)) return fehler(grund);
        dateien << seite;
    }
    // The entry address is kept for the next export; where another station changed the
    // same field meanwhile, the export goes on and the message names what was not kept.
    if (QString abgewiesen; !SpeichereMeldeadresse(meet, d, &abgewiesen)) zeigeFehler(abgewiesen);

    // Now the entry file takes its final name, for the archive only.
    if (arbeitsPfad != exportPfad) {
        QFile::remove(exportPfad);
        aufraeumen.dateien << exportPfad;
        if (!QFile::rename(arbeitsPfad, exportPfad))
            return fehler(QStringLiteral("Die Datei\n\n") + SpaceOutBackslashes(arbeitsPfad) +
                          QStringLiteral("\n\nkonnte nicht umbenannt werden !"));
    }

    const QString zip = joinPath(a.ordner, ZipNameVon(exportName, QStringLiteral("ZIP")));
    if (!zip::packeDateien(dateien, zip, &grund))
        return fehler(QStringLiteral("Die ZIP-Datei\n\n") + SpaceOutBackslashes(zip) + QStringLiteral("\n\nkonnte nicht angelegt werden:\n") + grund);
    aufraeumen.fertig = true;
    QStringList geblieben;
    for (const QString& f : dateien)
        if (!QFile::remove(f)) geblieben << QFileInfo(f).fileName();
    if (!geblieben.isEmpty())
        zeigeWarnung(QStringLiteral("Folgende Dateien konnten nach dem Packen nicht gelöscht werden:\n\n") + geblieben.join(u'\n'));
    ZeigeMeldung(QStringLiteral("Die Vereinsmeldeliste wurde im Ordner\n\n") + SpaceOutBackslashes(a.ordner) +
                     QStringLiteral("\n\nerfolgreich angelegt.") +
                     (ohneKampfrichter ? QStringLiteral("\n\nKampfrichter wurden nicht übertragen:\ndie Kampfrichterauswahl steht noch nicht zur Verfügung.")
                                       : QString()) +
                     (ohneBeine.isEmpty() ? QString()
                                          : QStringLiteral("\n\nOhne Jahrgang wurden diese Staffelschwimmer anderer Vereine nicht "
                                                           "übertragen, ihre Strecken bleiben in der Datei leer:\n") +
                                                ErsteZeilen(ohneBeine, 10)),
                 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    return zip;
}

} // namespace wellar
