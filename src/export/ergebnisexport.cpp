#include "ergebnisexport.h"
#include "platform/systemgrund.h"
#include "lesepuffer.h"
#include "meetverweise.h"
#include "ordnerpuffer.h"
#include "vereinsdateiteile.h"

#include "arbeitskopien.h"
#include "dsvergebnisklassisch.h"
#include "dsvergebnisliste.h"
#include "dsvkopf.h"
#include "hinweis.h"
#include "lenexschreiber.h"
#include "paths.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "texte.h"
#include "times/nachschwimmer.h"
#include "platform/ziparchiv.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace wellar {

namespace {

const QString kAelter = QStringLiteral("Es ist nur in Ausnahmefällen sinnvoll,\nnicht den aktuellsten Stand zu nehmen !\n\nBitte, überprüfen Sie Ihre Auswahl !");

template <typename R>
std::vector<R> lies(const RecordFile<R>& f) {
    return f.exists() ? f.readAll() : std::vector<R>{};
}

bool schreibeDatei(const QString& pfad, const QByteArray& bytes, QString& fehler) {
    QSaveFile f(pfad);
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit()) return true;
    fehler = QStringLiteral("Die Datei\n\n") + SpaceOutBackslashes(pfad) + QStringLiteral("\n\nkonnte nicht geschrieben werden:\n") + systemgrundDeutsch(f.errorString());
    return false;
}

QString vorsatz(const Meet& meet, const ErgebnisExportOptionen& o) {
    if (!meet.puffer().titel.DBSVeranstaltung || !o.lenexIdSichtbar) return QString();
    static const QString v[] = {QStringLiteral("DSV-"), QStringLiteral("DBS-"), QStringLiteral("IPC-")};
    return o.lenexIdItem >= 0 && o.lenexIdItem <= 2 ? v[o.lenexIdItem] : QString();
}

} // namespace

ErgebnisSteuerung FormatGewaehlt(ErgebnisExportOptionen& o, bool dbsVeranstaltung, bool warnen) {
    ErgebnisSteuerung s;
    if (o.lenex) {
        if (warnen && o.lenexItem < 2) ZeigeMeldung(kAelter, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
        s.zeichensatzSichtbar = s.zeichensatzAktiv = false;
        o.zeichensatzItem = 0;
        o.kampfgericht = true;
        s.kampfgerichtAktiv = true;
        s.halbautomatikAktiv = false;
        s.lenexIdAktiv = dbsVeranstaltung && o.lenexItem >= 2;
        if (!s.lenexIdAktiv) o.lenexIdItem = 0;
        return s;
    }
    if (warnen && o.formatItem != 5) ZeigeMeldung(kAelter, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
    if (o.formatItem <= 1) {
        s.zeichensatzSichtbar = s.zeichensatzAktiv = true;
        o.zeichensatzItem = 2;
    } else if (o.formatItem <= 3) {
        s.zeichensatzSichtbar = true;
        s.zeichensatzAktiv = false;
        o.zeichensatzItem = 0;
    } else {
        s.zeichensatzSichtbar = s.zeichensatzAktiv = false;
        o.zeichensatzItem = 0;
    }
    s.halbautomatikAktiv = o.formatItem >= 4;
    s.kampfgerichtAktiv = o.formatItem >= 4;
    o.kampfgericht = o.formatItem >= 4;
    s.lenexIdAktiv = o.formatItem >= 4;
    ZeichensatzGewaehlt(o);
    return s;
}

void ZeichensatzGewaehlt(ErgebnisExportOptionen& o) {
    if (!o.lenex && o.formatItem <= 1 && o.zeichensatzItem == 0) {
        zeigeFehler(QStringLiteral("Für das gewählte Format ist der ANSI-Zeichensatz nicht erlaubt !"));
        o.zeichensatzItem = 1;
    }
}

QString ZwischenzeitFehlerListe(Meet& meet) {
    const auto wks = lies(meet.wkTitelDatei());
    auto f = meet.zZeitenDatei();
    f.createIfMissing();
    Zwischenzeitensatz vorlage = f.count() > 0 ? f.read(0) : Zwischenzeitensatz{};
    vorlage.Strecke[30] = 0;
    // Events without their record get the template's, added under the file's lock.
    fuelleAuf(f, qint64(wks.size()), [&](qint64) { return vorlage; });
    const std::vector<Zwischenzeitensatz> zz = f.readAll();
    QString liste;
    for (size_t e = 1; e < wks.size(); ++e) {
        const Zwischenzeitensatz& s = zz[e];
        if (s.Strecke[30] == 0 && !wks[e].EndzeitIstDezimal) {
            if (!liste.isEmpty()) liste += u',';
            liste += u' ' + TrimBlanks(wks[e].WkNrAlpha.text());
        }
    }
    return liste;
}

bool PruefeZwischenzeitFehler(Meet& meet) {
    const QString liste = ZwischenzeitFehlerListe(meet);
    if (liste.isEmpty()) return true;
    zeigeFehler(QStringLiteral("Fehler bei den Zwischenzeiten der lfd. Wk-Nr.:\n\n") + liste + QStringLiteral("\n\n") +
                QStringLiteral("Bitte nehmen Sie die Änderungen unter") + u'\n' + QStringLiteral("\"Wettkampf einrichten\" vor.") + u'\n' +
                QStringLiteral("(Einstellung ändern und ggf. wieder zurücksetzen)"));
    return false;
}

bool PruefeAbschnittszeiten(const Meet& meet, const QSet<int>& wettkaempfe) {
    const auto wks = lies(meet.wkTitelDatei());
    const auto abschnitte = lies(meet.abschnittDatei());
    for (int e : wettkaempfe) {
        if (e < 1 || size_t(e) >= wks.size()) continue;
        // A section beyond Abschnitt.Dat is the file's error, not a missing start.
        const QString beginn = satzAus(abschnitte, wks[size_t(e)].Abschnitt, meet.abschnittDatei().path()).Beginn.text();
        if (beginn == u"00:00" || beginn.isEmpty()) {
            zeigeFehler(QStringLiteral("Es fehlen die Anfangszeiten\neinzelner Abschnitte !\n\n( Veranstaltungs-Abschnitte )"));
            return false;
        }
    }
    return true;
}

bool hatOffeneNachschwimmer(const Meet& meet) { return !nachschwimmerZumEinarbeiten(meet, 0).empty(); }

bool andereArbeitsplaetzeAktiv(const Meet& meet) {
    const QDir temp(meet.diskPath(QStringLiteral("TEMP")));
    if (!temp.exists()) return false;
    for (const QString& n : temp.entryList(QDir::Files | QDir::Hidden))
        if (n.startsWith(QStringLiteral("Client."), Qt::CaseInsensitive) || n.compare(QStringLiteral("CLSPERRE"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool PruefeNachschwimmer(Meet& meet, const std::function<bool()>& einarbeiten) {
    // Each round incorporates at least one event or ends the command.
    for (int runde = 0; runde < 200; ++runde) {
        if (!hatOffeneNachschwimmer(meet)) return true;
        ZeigeMeldung(QStringLiteral("A l l e   Nachschwimmer müssen\ne i n g e a r b e i t e t\nwerden !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK,
                     false);
        while (andereArbeitsplaetzeAktiv(meet)) {
            const int r = ZeigeMeldung(QStringLiteral("Es sind derzeit noch andere Anwender aktiv !\n\nWarten Sie, bis diese\n"
                                                      "ihre Programmteile geschlossen haben !"),
                                       2, 1, skNochmal, skAbbruch, 0, 0, 'E', 3, mrAbbruch, true);
            if (r != mrNochmal) return false;
        }
        if (!einarbeiten || !einarbeiten()) return false;
    }
    return false;
}

QString ErgebnisDateiname(const Meet& meet, const ErgebnisExportOptionen& o, int verein) {
    const auto wks = lies(meet.wkTitelDatei());
    const QString ort = DsvDateinamenTeil(meet.titelSatz().Ort.text());
    QString name;
    if (o.DateiArt == 'V') {
        const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
        vereine.satz(verein);  // a club beyond the file is an error, not an empty club
        // Clubs whose names coincide get a file each; the mail to clubs finds it by the same name.
        const QString club = DsvVereinsteil(vereine.saetze(), verein, DsvVereinsteilart::Klassisch);
        name = DsvDatumKurz(wks) + u'-' + ort + QStringLiteral("-Pr-") + club + QStringLiteral(".DSV");
    } else {
        name = DsvDatumKurz(wks) + u'-' + ort + (o.lenex ? QStringLiteral("-Pr.LEF") : QStringLiteral("-Pr.DSV"));
    }
    name.remove(u' ');
    return vorsatz(meet, o) + name;
}

bool ExportiereErgebnisse(Meet& meet, const ErgebnisExportOptionen& o, const QString& ordner, LenexFrager& frager, Exportlauf& lauf) {
    lauf.abgebrochen = false;
    const int format = o.DSVFormat();
    const bool klassisch = !o.lenex && format <= 5;
    std::shared_ptr<DsvErgebnislauf> gelesen;
    // One read of each file for the check and all the lists after it, the clubs' lists
    // included: between two clubs the progress display runs the event loop.
    Lesevorrat vorrat;
    Ordnerpuffer ordnerlisten;
    int maxWkNrNumerisch = 0;
    {
        Lesepuffer puffer(vorrat);
        // WkTitel.Dat read whole before any single record of it is asked for: a large
        // file is kept by the run only when it is read whole first.
        const auto wks = lies(meet.wkTitelDatei());
        maxWkNrNumerisch = BerechneMaxWkNrNumerisch(wks);
        // The meet title and every event exported: no damaged record, no link beyond its file.
        Verweispruefung verweise(meet);
        verweise.pruefe(dateien::VeranstTit, 0, 0, meet.titelSatz());
        verweise.pruefeWettkaempfe();
        for (const int wk : o.wettkaempfe)
            if (wk >= 1 && size_t(wk) < wks.size()) {
                verweise.pruefe(dateien::WkTitelDat, 0, wk, wks[size_t(wk)]);
                // Heats and protocol name only entries of Meldung.NNN, and the protocol every placed one.
                verweise.pruefeVerweiseAuf(wkdateien::Meldung, wk);
                verweise.pruefeDatei(wkdateien::Protokol, wk);
            }
        if (!klassisch && !o.lenex) gelesen = LiesDsvErgebnislauf(meet, o.wettkaempfe);
    }
    const QString exportOrdner = meet.diskPath(QStringLiteral("Export")) + u'/';
    KlassischeErgebnisAngaben ka;
    ka.DSVFormat = format;
    ka.ZeichenSatz = o.ZeichenSatz();
    ka.wettkaempfe = o.wettkaempfe;
    ka.sgSchluessel = o.sgSchluessel;
    ka.bahnlaenge = o.bahnlaenge;
    ka.handzeit = o.handzeit;
    ka.maxWkNrNumerisch = maxWkNrNumerisch;
    DsvErgebnislisteAngaben da;
    da.ordner = ordner;
    da.wettkaempfe = o.wettkaempfe;
    da.sgSchluessel = o.sgSchluessel;
    da.kampfgericht = o.kampfgericht;
    da.lenexId = o.lenexIdSichtbar ? o.lenexIdItem : -1;
    da.platz0Abfrage = true;
    da.keinPlatz0 = true;
    da.gelesen = gelesen;
    QString grund;
    QString zielordner = klassisch || o.lenex ? exportOrdner : ordner;
    // Relay legs the DSV lists leave empty (another club's swimmer without a year).
    QStringList ohneBeine;
    auto mitBeinen = [&](const QString& text) {
        return ohneBeine.isEmpty() ? text
                                   : text + QStringLiteral("\n\nOhne Jahrgang wurden diese Staffelschwimmer anderer Vereine nicht "
                                                           "übertragen, ihre Strecken bleiben in der Datei leer:\n") +
                                         ErsteZeilen(ohneBeine, 10);
    };
    auto fehler = [&](const QString& text) {
        zeigeFehler(text);
        return false;
    };

    if (o.DateiArt == 'V') {
        DsvKontext k;
        int geschrieben = 0;
        // A gap in one club's data leaves out that club's file only; the user is
        // told at the end which files are missing and why.
        QStringList ausgelassen;
        auto vereinsname = [&](int v) { return TrimBlanks(meet.vereineDatei().read(v).Langname.text()); };
        da.fehlerSammeln = true;
        lauf.beginne(int(o.vereine.size()));
        for (int i = 0; i < o.vereine.size(); ++i) {
            const int v = o.vereine[i];
            lauf.an(i);
            if (lauf.schritt) lauf.schritt();
            if (lauf.abgebrochen) break;
            Lesepuffer puffer(vorrat);
            if (klassisch) {
                lauf.ausgelassen.clear();
                const QByteArray bytes = ErstelleVereinsergebnisliste(meet, v, ka, lauf);
                if (lauf.abgebrochen) break;
                if (!lauf.ausgelassen.isEmpty()) {
                    ausgelassen << vereinsname(v) + QStringLiteral(": ") + QString(lauf.ausgelassen).replace(u'\n', u' ');
                    continue;
                }
                if (!schreibeDatei(joinPath(exportOrdner, ErgebnisDateiname(meet, o, v)), bytes, grund))
                    return fehler(grund);
            } else {
                k.IstDSV7 = format == 7;
                const DsvSchreibErgebnis r = SchreibeVereinsergebnisliste(meet, format, v, da, k);
                // A kept file of an earlier run skips only this club.
                if (r.uebersprungen) continue;
                if (!r.geschrieben && !r.grund.isEmpty()) {
                    ausgelassen << vereinsname(v) + QStringLiteral(": ") + QString(r.grund).replace(u'\n', u' ');
                    continue;
                }
                if (!r.geschrieben) lauf.abgebrochen = true;
                ohneBeine << r.ohneBeine;
            }
            ++geschrieben;
        }
        k.ClearFamilyNameCache();
        const QString fehlend = ausgelassen.isEmpty() ? QString()
                                                      : QStringLiteral("Nicht angelegt wurden die Listen der Vereine:\n\n") +
                                                            ErsteZeilen(ausgelassen, 15);
        if (lauf.abgebrochen) {
            ZeigeMeldung(QStringLiteral("Export der Ergebnisse wurde abgebrochen !") + (fehlend.isEmpty() ? QString() : QStringLiteral("\n\n") + fehlend), 1, 1,
                         skOK, 0, 0, 0, 'W', 2, mrOK, false);
            return geschrieben > 0;
        }
        if (!fehlend.isEmpty()) {
            ZeigeMeldung(mitBeinen((geschrieben > 0 ? QStringLiteral("Die übrigen Vereinsergebnislisten wurden im Ordner\n\n") +
                                                          SpaceOutBackslashes(zielordner) + QStringLiteral("\n\nangelegt.\n\n")
                                                    : QString()) +
                                       fehlend),
                         1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
            return geschrieben > 0;
        }
        ZeigeMeldung(mitBeinen(QStringLiteral("Die Vereinsergebnislisten wurden im Ordner\n\n") + SpaceOutBackslashes(zielordner) +
                               QStringLiteral("\n\nerfolgreich angelegt.")),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return true;
    }

    const int idItem = o.lenexIdSichtbar ? o.lenexIdItem : -1;
    if (!klassisch && !o.lenex) {
        // The list reads the files as the check above read them: each once for the run.
        Lesepuffer puffer(vorrat);
        lenexIdScheme() = o.lenexIdItem;
        const Arbeitskopien kopien = LegeArbeitskopienAn(meet, idItem);
        da.kopien = &kopien;
        const DsvSchreibErgebnis r = SchreibeWettkampfergebnisliste(meet, format, da);
        if (!r.geschrieben) lauf.abgebrochen = true;
        ohneBeine = r.ohneBeine;
    } else {
        // The list reads the files as the check above read them: each once for the run.
        Lesepuffer puffer(vorrat);
        const QString ziel = joinPath(exportOrdner, ErgebnisDateiname(meet, o));
        const QString lxf = ziel.chopped(3) + QStringLiteral("LXF");
        const bool vorhanden = QFile::exists(ziel) || (o.lenex && o.lxf() && QFile::exists(lxf));
        if (vorhanden && ZeigeMeldung(QStringLiteral("Eine gleichnamige Datei besteht bereits !\n\nÜberschreiben ?"), 2, 2, skJa, skNein, 0, 0,
                                      'W', 3, mrNein, true) != mrJa) {
            ZeigeMeldung(QStringLiteral("Der Export wurde abgebrochen !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
            return false;
        }
        const Arbeitskopien kopien = LegeArbeitskopienAn(meet, idItem);
        lauf.beginne(int(o.wettkaempfe.size()));
        QByteArray bytes;
        if (klassisch) {
            lauf.ausgelassen.clear();
            bytes = ErstelleWettkampfergebnisliste(meet, kopien, ka, lauf);
            if (!lauf.abgebrochen && !lauf.ausgelassen.isEmpty()) {
                zeigeFehler(QStringLiteral("Die Wettkampfergebnisliste wurde nicht angelegt.\n\n") + lauf.ausgelassen);
                lauf.abgebrochen = true;
            }
        } else {
            LenexAuftrag la;
            la.art = LenexExportArt::Ergebnisse;
            la.version = o.lenexVersion();
            for (int e : o.wettkaempfe)
                if (e > 0 && size_t(e) < la.auswahl.size()) la.auswahl[size_t(e)] = true;
            la.kontakt = kontaktAusGastgeber(meet);
            la.idScheme = o.lenexIdItem;
            la.vereinsKontakt = o.vereinsadressen;
            la.kopien = &kopien;
            la.fortschritt = [&](int position, int maximum) {
                lauf.maximum = maximum;
                lauf.position = position - 1;
                lauf.weiter();
            };
            const std::optional<QByteArray> dok = SchreibeLenexDokument(meet, frager, la);
            if (!dok) lauf.abgebrochen = true;
            else bytes = *dok;
        }
        if (!lauf.abgebrochen) {
            if (!schreibeDatei(ziel, bytes, grund)) return fehler(grund);
            if (o.lenex && o.lxf()) {
                const bool gepackt = zip::packeDateien({ziel}, lxf, &grund);
                QFile::remove(ziel);
                if (!gepackt)
                    return fehler(QStringLiteral("Die Datei\n\n") + SpaceOutBackslashes(lxf) + QStringLiteral("\n\nkonnte nicht angelegt werden:\n") + grund);
            }
        }
    }
    if (lauf.abgebrochen) {
        ZeigeMeldung(QStringLiteral("Export der Ergebnisse wurde abgebrochen !"), 1, 1, skOK, 0, 0, 0, 'W', 2, mrOK, false);
        return false;
    }
    ZeigeMeldung(mitBeinen(QStringLiteral("Die Wettkampfergebnisliste wurde im Ordner\n\n") + SpaceOutBackslashes(zielordner) +
                           QStringLiteral("\n\nerfolgreich angelegt.")),
                 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    return true;
}

} // namespace wellar
