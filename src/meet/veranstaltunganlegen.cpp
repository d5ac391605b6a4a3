#include "veranstaltunganlegen.h"
#include "platform/systemgrund.h"
#include "dateiaenderungen.h"
#include "schreibrecht.h"

#include "context.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "eintraege.h"
#include "paths.h"
#include "personen.h"
#include "recordfile.h"
#include "standardvorlagen.h"

#include "events/wertungskonserven.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace wellar::meet {

namespace {

StandardDateien leseDa3(const ProgramContext& ctx) {
    const QString pfad = resolvePath(joinPath(ctx.veranFolder(), QStringLiteral("Standard.da3")));
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    StandardDateien d;
    leseStandardDa3(f.readAll(), d, pfad);
    return d;
}

template <typename R>
RecordFile<R> meetDatei(const QString& ordner, const QString& name) {
    return RecordFile<R>(joinPath(ordner, name));
}

// A name taken from the settings must stay a plain file inside the archive folder.
bool archivnameGueltig(const QString& archivOrdner, const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QStringLiteral(".") && name != QStringLiteral("..") && isInsideFolder(archivOrdner, name);
}

void legeVereinsarchivAn(const ProgramContext& ctx, const QString& name) {
    const QString archivOrdner = ctx.archivFolder();
    if (!archivnameGueltig(archivOrdner, name)) {
        zeigeFehler(QStringLiteral("Der Archiv-Name \"%1\" des Standard-Vereins ist ungültig.\n\n"
                                   "Das Schwimmer-Archiv wurde   n i c h t   angelegt.")
                        .arg(name));
        return;
    }
    const QString pfad = resolvePath(joinPath(archivOrdner, name));
    if (QFileInfo::exists(pfad)) {
        // An archive that exists but does not open (locked, no rights) holds the
        // club's swimmers: it is reported, never replaced by an empty one.
        QFile f(pfad);
        if (!f.open(QIODevice::ReadWrite))
            zeigeFehler(QStringLiteral("Das Schwimmer-Archiv\n\"%1\"\nkonnte nicht geöffnet werden !\n\n( %2 )\n\n"
                                       "Es wurde   n i c h t   verändert.")
                            .arg(pfad, systemgrundDeutsch(f.errorString())));
        return;
    }
    if (ensureFolder(archivOrdner).isEmpty())
        throw MeetIoError(archivOrdner, QStringLiteral("Ordner konnte nicht angelegt werden"));
    // Another station may have created it a moment ago.
    RecordFile<Namenarchivsatz>(pfad).createIfMissing(archivVorlage());
}

void legeOrdnerAn(const QString& pfad) {
    if (ensureFolder(pfad).isEmpty()) throw MeetIoError(pfad, QStringLiteral("Ordner konnte nicht angelegt werden"));
}

} // namespace

NeuVorbelegung vorbelegungNeueVeranstaltung(const ProgramContext& ctx) {
    const Standardeinstellungen& s = ctx.standard;
    NeuVorbelegung v;
    VeranstaltungTitSatz& t = v.satz.titel;

    t.Veranstaltungsname.set(QStringLiteral("neue Veranstaltung"));
    t.Ort.set(s.StdBadOrt.left(25));
    t.DMSVeranstaltung = false;
    v.satz.Ordner = QStringLiteral("Ordner");
    t.Veranstalter.set(s.StdVeranstalter.left(40));
    t.Ausrichter.set(s.StdAusrichter.left(40));
    for (auto* f : {&t.AusrName, &t.AusrStrasse, &t.AusrPLZ, &t.AusrOrt, &t.AusrLand, &t.AusrTelefon, &t.AusrFax})
        f->set(QStringLiteral("???"));
    t.ReserveString1.setPadded(QString());

    const StandardDateien d = leseDa3(ctx);
    t.IBAN.set(d.iban.left(40));
    t.BIC.set(d.bic.left(40));
    t.AusrName.set(d.ausrPartner.left(40));
    t.AusrStrasse.set(d.ausrStrasse.left(40));
    t.AusrPLZ.set(d.ausrPLZ.left(40));
    t.AusrOrt.set(d.ausrOrt.left(40));
    t.AusrLand.set(d.ausrLand.left(40));
    t.AusrTelefon.set(d.ausrTelefon.left(40));
    t.AusrFax.set(d.ausrFax.left(40));
    v.opt.ausreMail = d.ausrEMail;
    v.opt.kontoinhaber = d.kontoinhaber;
    v.opt.uhrzeitausgabe = d.uhrzeit;
    v.opt.lauf2fuellen = d.lauf2Fuellen;
    v.opt.distanzProStaffelteilnehmer = d.distanzProStaffelteilnehmer;
    v.satz.DistanzProStaffelteilnehmer = d.distanzProStaffelteilnehmer;
    t.AnzahlDerLaeufe = d.laufanzahl;
    v.anzahlDerLaeufe = d.laufanzahl;
    t.WkFolgeAbschnitt = d.wkFolgeAmAbschnittStart;

    t.BadName.set(s.StdBadName.left(40));
    t.BadStrasse.set(s.StdBadStrasse.left(40));
    t.BadPLZ.set(s.StdBadPLZ.left(40));
    t.BadOrt.set(s.StdBadOrt.left(40));
    t.BadLand.set(s.StdBadLand.left(40));
    t.BadTelefon.set(s.StdBadTelefon.left(40));
    t.Bahnlaenge = s.StdBahnlaenge;
    t.Bahnen = unsigned(s.StdBahnen);
    t.Wassertemperatur = s.StdWassertemperatur;
    t.Zeitnahme = s.StdZeitnahme;
    t.OffizielleVeranstaltung = true;
    t.ENMMaske = 0;
    t.IdNrAbAlter = 8;
    t.Freiwasser = false;
    t.AusdruckInEnglisch = false;
    t.LivetimingNr = 0;
    t.Gleichmaessigkeit = 25;
    t.Farbdrucker = true;
    t.BahnenAbNull = d.bahnenAbNull;
    t.DBSVeranstaltung = false;
    t.WkTitelAngaben = 7;
    return v;
}

void schreibeNeueVeranstaltung(const ProgramContext& ctx, const VeranstaltungDialogSatz& satz,
                               const VeranstaltungOptWerte& opt) {
    const QString ordner = resolvePath(joinPath(ctx.veranFolder(), satz.Ordner));
    // No station has a meet open here yet: its first files are written whole.
    const Satzschreibrecht recht = schreibrechtNeueVeranstaltung(ordner);
    // A folder is a meet once it holds its title file (the meet list shows no other):
    // that is written last, so a kill before leaves a folder without a meet, never
    // part of one in the list.
    const TeileEinzelnGanz einzeln(QStringLiteral("eine neue Veranstaltung ist erst mit ihrer VERANST.TIT eine; die wird zuletzt "
                                                  "geschrieben, ein Abbruch davor hinterlässt keinen Teil einer Veranstaltung"));

    meetDatei<VeranstaltungOptSatz>(ordner, dateien::VeranstOpt).createWithMitRecht(recht, neueOptionen(opt));

    const auto prSperre = meetDatei<U8>(ordner, dateien::PrSperre);
    prSperre.createWithMitRecht(recht, U8(0));

    std::vector<Abschnittsatz> abschnitte;
    for (int n = 0; n < kAnzahlAbschnittsaetze; ++n) abschnitte.push_back(abschnittVorlage(n));
    meetDatei<Abschnittsatz>(ordner, dateien::AbschnittDat).replaceAllMitRecht(recht, abschnitte);

    meetDatei<WkTitelSatz>(ordner, dateien::WkTitelDat).createWithMitRecht(recht, wkTitelVorlage());
    meetDatei<Wertungskonservensatz>(ordner, dateien::WertungDat).replaceAllMitRecht(recht, wellar::standardWertungskonserven());

    const auto vereine = meetDatei<Vereinssatz>(ordner, dateien::VereineDat);
    vereine.createWithMitRecht(recht, platzhalterVerein());
    meetDatei<Namensatz>(ordner, dateien::NamenDat).createWithMitRecht(recht, staffelPlatzhalter());

    // The organiser club of the data folder's settings.
    const StandardDateien standard = leseStandardDateien(ctx.veranFolder());
    const StandardVerein& sv = standard.verein;
    if (sv.kurzname != QStringLiteral("???") && !sv.kurzname.isEmpty()) {
        Vereinssatz v = vereine.read(0);
        v.SatzNr = 1;
        v.Bezeichnung.set(sv.kurzname);
        v.Vereinsort.set(sv.vereinsort);
        v.SGSchluessel.set(sv.sgSchluessel);
        v.Partner.set(sv.partner);
        v.Strasse.set(sv.strasse);
        v.PLZ.set(sv.plz);
        v.Ort.set(sv.ort);
        v.Land.set(sv.land);
        v.Telefon.set(sv.telefon);
        v.Fax.set(sv.fax);
        v.eMail.set(sv.eMail);
        v.Verband.set(sv.verband);
        v.Kennzahl.set(sv.kennziffer);
        v.Langname.set(sv.langname);
        v.Archiv.set(sv.archiv);

        legeVereinsarchivAn(ctx, sv.archiv);
        vereine.writeMitRecht(recht, 1, v);

        const auto kari = meetDatei<Kampfrichtersatz>(ordner, dateien::KariDat);
        kari.createWithMitRecht(recht, leererKampfrichter());
        Kampfrichtersatz k = kari.read(0);
        k.Name.set(QString(30, QLatin1Char('.')));
        k.Verein = 1;
        k.Gruppe = 0;
        for (auto& a : k.Abschnitt) a = true;
        kari.append(k);
    }

    meetDatei<PunkteTabellenSatz>(ordner, dateien::PktTabelDat).replaceAllMitRecht(recht, std::vector<PunkteTabellenSatz>(6));
    for (int n = 1; n <= 5; ++n)
        meetDatei<Pkt_Alter_Satz>(ordner, nrdateien::PktAlter + dreistellig(n)).createWithMitRecht(recht, leereAltersPunkte());
    meetDatei<Werbezeilensatz>(ordner, dateien::WerbeDat).createWithMitRecht(recht, werbezeilenVorlage());
    meetDatei<RangWertSatz>(ordner, dateien::RangWertDat).replaceAllMitRecht(recht, {});

    for (const char* sub : {"TEMP", "Export", "Import", "Omega"}) legeOrdnerAn(joinPath(ordner, QLatin1String(sub)));

    // Certificate and medal templates; a template that cannot be copied is left out.
    const QString export_ = resolvePath(joinPath(ordner, QStringLiteral("Export")));
    for (const char* name : {"URK_WK_E.TST", "URK_WK_S.TST", "URK_RL_E.TST", "URK_RL_S.TST", "MEDAILLE.TST"}) {
        QFile quelle(resolvePath(joinPath(ctx.veranFolder(), QLatin1String(name))));
        if (!quelle.open(QIODevice::ReadOnly)) continue;
        writeFileAtomically(resolvePath(joinPath(export_, QLatin1String(name))), quelle.readAll());
    }

    VeranstaltungTitSatz basis;
    basis.Datenversion = kDatenversion;
    meetDatei<VeranstaltungTitSatz>(ordner, dateien::VeranstTit).createWithMitRecht(recht, titelAusDialogSatz(satz, basis));
}

namespace {

// Where the events of a meet are set up, in the menu the main window shows.
QString wettkampfMenue() {
    return sitzungsschalter().klassischesMenue ? QStringLiteral("\" Init | Wettkampf \"")
                                               : QStringLiteral("\" Veranstaltung | Wettkampf-Folge \"");
}

} // namespace

bool AnlegenUmgebung::dmsEinrichten(const QString& meetFolder) {
    (void)meetFolder;
    // The team competition set-up is not part of this version: the meet stays and
    // its events are set up by hand.
    ZeigeMeldung(QStringLiteral("Die automatische DMS-Einrichtung steht\nin dieser Version noch nicht zur Verfügung.\n\n"
                                "Bitte geben Sie im Bereich\n\n") +
                     wettkampfMenue() + QStringLiteral("\n\ndie Wettkampf-Folge an."),
                 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    return true;
}

QString listenzeile(const QString& name, const QString& datum, const QString& ordner) {
    return name.left(45) + QLatin1Char('\t') + datum + QLatin1Char('\t') + ordner;
}

QString SchalterNeuClick(ProgramContext& ctx, AnlegenUmgebung& umgebung) {
    NeuVorbelegung v;
    try {
        v = vorbelegungNeueVeranstaltung(ctx);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return {};
    }
    if (!umgebung.zeigeDialog(v)) return {};

    const VeranstaltungDialogSatz& satz = v.satz;
    const QString datum = ctx.standard.StdDatumEuropa ? QStringLiteral("????" "-" "??" "-" "??") : QStringLiteral("??.??.????");
    if (!umgebung.listenzeileHinzufuegen(listenzeile(satz.titel.Veranstaltungsname.text(), datum, satz.Ordner))) {
        ZeigeMeldung(QStringLiteral("Fehler beim Einlesen in die Listbox !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return {};
    }

    umgebung.warteCursor(true);
    try {
        schreibeNeueVeranstaltung(ctx, satz, v.opt);
    } catch (const MeetIoError& e) {
        umgebung.warteCursor(false);
        zeigeFehler(e.meldung());
        umgebung.markiereVeranstaltung(satz.Ordner);
        return satz.Ordner;
    }
    umgebung.warteCursor(false);

    if (satz.titel.DMSVeranstaltung) {
        const QString meetFolder = withSlash(resolvePath(joinPath(ctx.veranFolder(), satz.Ordner)));
        if (!umgebung.dmsEinrichten(meetFolder)) {
            umgebung.listenzeileEntfernen();
            umgebung.warteCursor(true);
            QDir(meetFolder).removeRecursively();
            umgebung.warteCursor(false);
            umgebung.markiereVeranstaltung(QString());
            return {};
        }
    } else {
        ZeigeMeldung(QStringLiteral("Bitte wählen Sie die Veranstaltung aus\nund geben dann im Bereich\n\n") + wettkampfMenue() +
                         QStringLiteral("\n\ndie Wettkampf-Folge an."),
                     1, 1, skOK, 0, 0, 0, 'I', 1, mrOK, false);
    }
    umgebung.markiereVeranstaltung(satz.Ordner);
    return satz.Ordner;
}

} // namespace wellar::meet
