#include "mailanhaenge.h"

#include "dsvkopf.h"
#include "export/vereinsdateiteile.h"
#include "import/dsvcodec.h"
#include "vereinsdateiname.h"
#include "meet.h"
#include "paths.h"
#include "texte.h"
#include "platform/ziparchiv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace wellar {

namespace {

const QString kPlatzhalter = QStringLiteral("<Vereinsname>");

QString vorErstemKleiner(const QString& zeile) {
    const qsizetype p = zeile.indexOf(QLatin1Char('<'));
    return (p < 0 ? zeile : zeile.left(p)).trimmed();
}

QString umlauteAus(QString s) {
    ReplaceUmlautsInPlace(s);
    return s;
}

// Everything but 0-9, A-Z, a-z and "_" becomes "_".
QString nurDateizeichen(QString s) {
    for (QChar& c : s) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_'))
            c = QLatin1Char('_');
    }
    return s;
}

struct Datumsteile {
    QString tt, mm, jjjj;
};
Datumsteile datumsteile(const QString& datum) {
    return {datum.mid(0, 2), datum.mid(3, 2), datum.mid(6, 4)};
}

QString klassischerOrt(const DsvNamensDaten& d) { return nurDateizeichen(umlauteAus(d.ort.trimmed())); }
QString kurzdatum(const DsvNamensDaten& d) {
    const Datumsteile t = datumsteile(d.datum);
    return t.jjjj.right(2) + t.mm + t.tt;
}
QString dsv6Anfang(const DsvNamensDaten& d) {
    const Datumsteile t = datumsteile(d.datum);
    return t.jjjj + QLatin1Char('-') + t.mm + QLatin1Char('-') + t.tt + QLatin1Char('-') +
           MakeAsciiName(d.ort.trimmed(), QString(), 8);
}
QString mit7(QString s) {
    if (!s.isEmpty()) s[s.size() - 1] = QLatin1Char('7');
    return s;
}

} // namespace

const std::array<AnhangsartInfo, kAnhangsarten>& anhangsarten() {
    using A = Anhangsart;
    static const std::array<AnhangsartInfo, kAnhangsarten> t = {{
        {A::VMeldeergebnisPDF, "CheckVMeldeergebnispdf", "LabelVMeldeergebnisPdf", "pdf", true, 0},
        {A::VENMPDF, "CheckVENMListepdf", "LabelVENMListePDF", "pdf", true, 1},
        {A::VTeilnehmerlisteHTML, "CheckTeilnehmerlisteHTML", "LabelTeilnehmerlistehtml", "HTML", true, 2},
        {A::VTeilnehmerlistePDF, "CheckTeilnehmerlistepdf", "LabelTeilnehmerlistepdf", "pdf", true, 3},
        {A::VUrkundenPDF, "CheckUrkundenPDF", "LabelUrkundenPDF", "pdf", true, 20},
        {A::VSpeziallistePDF, "CheckSpeziallistePDF", "LabelSpeziallistePDF", "pdf", true, 4},
        {A::VDsv7, "CheckVereinsergebnisliste_7", "LabelVereinsergebnisliste_7", "DSV-7", true, -1},
        {A::VDsv6, "CheckVereinsergebnisliste_6", "LabelVereinsergebnisliste_6", "DSV-6", true, -1},
        {A::VDsv, "CheckVereinsergebnisliste", "LabelVereinsergebnisliste", "DSV", true, -1},
        {A::MeldungslisteHTML, "CheckMeldungslisteHTML", "LabelMeldungslisteHTML", "HTML", false, 5},
        {A::MeldungslistePDF, "CheckMeldungslistepdf", "LabelMeldungslistePDF", "pdf", false, 6},
        {A::MeldeergebnisHTML, "CheckMeldeergebnisHTML", "LabelMeldeergebnisHTML", "HTML", false, 7},
        {A::MeldeergebnisPDF, "CheckMeldeergebnispdf", "LabelMeldeergebnisPDF", "pdf", false, 8},
        {A::ProtokollHTML, "CheckProtokollHTML", "LabelProtokollHTML", "HTML", false, 9},
        {A::ProtokollPDF, "CheckProtokollpdf", "LabelProtokollPDF", "pdf", false, 10},
        {A::ENMPDF, "CheckENMListepdf", "LabelENMListePDF", "pdf", false, 11},
        {A::WkFolgeHTML, "CheckWKFolgeHTML", "LabelWkFolgeHTML", "HTML", false, 12},
        {A::WkFolgePDF, "CheckWkFolgepdf", "LabelWkFolgePDF", "pdf", false, 13},
        {A::MeldezahlHTML, "CheckMeldezahlHTML", "LabelMeldezahlHTML", "HTML", false, 14},
        {A::MeldezahlPDF, "CheckMeldezahlpdf", "LabelMeldezahlPDF", "pdf", false, 15},
        {A::PunkteStandHTML, "CheckPunktestandHTML", "LabelPunktestandHTML", "HTML", false, 16},
        {A::PunkteStandPDF, "CheckPunktestandpdf", "LabelPunktestandPDF", "pdf", false, 17},
        {A::MedaillenHTML, "CheckMedaillenspiegelHTML", "LabelMedaillenspiegelHTML", "HTML", false, 18},
        {A::MedaillenPDF, "CheckMedaillenspiegelpdf", "LabelMedaillenspiegelPDF", "pdf", false, 19},
        {A::WkDsv7, "CheckWettkampfergebnisliste_7", "LabelWettkampfergebnisliste_7", "DSV-7", false, -1},
        {A::WkDsv6, "CheckWettkampfergebnisliste_6", "LabelWettkampfergebnisliste_6", "DSV-6", false, -1},
        {A::WkDsv, "CheckWettkampfergebnisliste", "LabelWettkampfergebnisliste", "DSV", false, -1},
    }};
    return t;
}

const std::array<MusterInfo, kMuster>& musterTabelle() {
    using A = Anhangsart;
    static const std::array<MusterInfo, kMuster> t = {{
        {"VMeldeergebnisPDF", "EditVMeldeergebnisPDF", A::VMeldeergebnisPDF, "ME_<Vereinsname>.pdf", true, true},
        {"VENMPDF", "EditVENMPDF", A::VENMPDF, "ENM_<Vereinsname>.pdf", true, true},
        {"VTeilnehmerlisteHTML", "EditVTeilnehmerlisteHTML", A::VTeilnehmerlisteHTML, "<Vereinsname>.htm", true, false},
        {"VTeilnehmerlistePDF", "EditVTeilnehmerlistePDF", A::VTeilnehmerlistePDF, "TL_<Vereinsname>.pdf", true, true},
        {"VSpeziallistePDF", "EditVSpeziallistePDF", A::VSpeziallistePDF, "SL_<Vereinsname>.pdf", true, true},
        {"MeldungslisteHTML", "EditMeldungslisteHTML", A::MeldungslisteHTML, "Meldlist.htm", false, false},
        {"MeldungslistePDF", "EditMeldungslistePDF", A::MeldungslistePDF, "Meldungsliste.pdf", false, true},
        {"MeldeergebnisHTML", "EditMeldeergebnisHTML", A::MeldeergebnisHTML, "Meldeerg.htm", false, false},
        {"MeldeergebnisPDF", "EditMeldeergebnisPDF", A::MeldeergebnisPDF, "Meldeergebnis.pdf", false, true},
        {"ProtokollHTML", "EditProtokollHTML", A::ProtokollHTML, "Protokol.htm", false, false},
        {"ProtokollPDF", "EditProtokollPDF", A::ProtokollPDF, "Protokoll.pdf", false, true},
        {"ENMPDF", "EditENMPDF", A::ENMPDF, "ENM-Liste.pdf", false, true},
        {"WkFolgeHTML", "EditWKFolgeHTML", A::WkFolgeHTML, "Wk-Folge.htm", false, false},
        {"WkFolgePDF", "EditWKFolgePDF", A::WkFolgePDF, "Wettkampffolge.pdf", false, true},
        {"MeldezahlHTML", "EditMeldezahlHTML", A::MeldezahlHTML, "Meldzahl.htm", false, false},
        {"MeldezahlPDF", "EditMeldezahlPDF", A::MeldezahlPDF, "Anzahl_Meldungen.pdf", false, true},
        {"PunkteStandHTML", "EditPunktestandHTML", A::PunkteStandHTML, "PktStand.htm", false, false},
        {"PunkteStandPDF", "EditPunktestandPDF", A::PunkteStandPDF, "Punktestand.pdf", false, true},
        {"MedaillenHTML", "EditMedaillenHTML", A::MedaillenHTML, "MedSpieg.htm", false, false},
        {"MedaillenPDF", "EditMedaillenPDF", A::MedaillenPDF, "Medaillenspiegel.pdf", false, true},
        {"VUrkundenPDF", "EditVUrkundenPDF", A::VUrkundenPDF, "Urk_<Vereinsname>.pdf", true, true},
    }};
    return t;
}

QStringList standardMuster() {
    QStringList l;
    for (const MusterInfo& m : musterTabelle()) l << QString::fromUtf8(m.standard);
    return l;
}

QString pruefeMuster(int index, const QString& muster) {
    const MusterInfo& m = musterTabelle()[size_t(index)];
    const QString t = TrimBlanks(muster.left(50));
    const QString ende = t.right(4).toUpper();
    if (m.pdf && ende != QLatin1String(".PDF")) return QStringLiteral("Die Datei-Endung \".pdf\" muss angegeben sein !");
    if (!m.pdf && ende != QLatin1String(".HTM")) return QStringLiteral("Die Datei-Endung \".HTM\" muss angegeben sein !");
    if (m.verein && !t.contains(kPlatzhalter)) return QStringLiteral("Im Dateinamen muss \"<Vereinsname>\" angegeben sein !");
    return {};
}

QString zipName(const QString& zeile) {
    QString s = vorErstemKleiner(zeile);
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x00A6));
    s = umlauteAus(s.trimmed());
    // Club data must not lead the path out of the attachment folder.
    s.replace(QLatin1Char('/'), QLatin1Char('_'));
    s.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return s;
}

VereinsDateiteilListe::VereinsDateiteilListe(const std::vector<Vereinssatz>& vereine)
    : dsv_(DsvVereinsteile(vereine, DsvVereinsteilart::Klassisch)), dsv6_(DsvVereinsteile(vereine, DsvVereinsteilart::Dsv6)) {
    datei_.reserve(vereine.size());
    for (const Vereinssatz& v : vereine) datei_.push_back(Vereinsdateiname(v));
}

VereinsDateiteile VereinsDateiteilListe::teile(int verein) const {
    if (verein < 1 || size_t(verein) >= datei_.size()) return {};
    return {datei_[size_t(verein)], dsv_[size_t(verein)], dsv6_[size_t(verein)]};
}

QString ErstelleVDateiname(const QString& muster, const QString& vereinsteil) {
    QString s = muster;
    const qsizetype p = s.indexOf(kPlatzhalter);
    if (p >= 0) s.replace(p, kPlatzhalter.size(), vereinsteil);
    return s;
}

DsvNamensDaten leseDsvNamensDaten(const Meet& meet) {
    DsvNamensDaten d;
    const auto wk = meet.wkTitelDatei();
    if (wk.exists()) {
        const qint64 n = wk.count();
        if (n > 0) d.datum = wk.read(n - 1).Datum.text();
    }
    const auto tit = meet.titelDatei();
    if (tit.exists() && tit.count() > 0) d.ort = meet.titelSatz().Ort.trimmed();
    return d;
}

QString SetzeTitelWKErgebnisDatei(const DsvNamensDaten& d) {
    return kurzdatum(d) + QLatin1Char('-') + klassischerOrt(d) + QStringLiteral("-Pr.DSV");
}
QString SetzeTitelWKErgebnisDatei_6(const DsvNamensDaten& d) { return dsv6Anfang(d) + QStringLiteral("-Pr.DSV6"); }
QString SetzeTitelWKErgebnisDatei_7(const DsvNamensDaten& d) { return mit7(SetzeTitelWKErgebnisDatei_6(d)); }
QString SetzeTitelVereinsErgebnisDatei(const DsvNamensDaten& d, const QString& VereinsUebergabe) {
    return kurzdatum(d) + QLatin1Char('-') + klassischerOrt(d) + QStringLiteral("-Pr-") + VereinsUebergabe +
           QStringLiteral(".DSV");
}
QString SetzeTitelVereinsErgebnisDatei_6(const DsvNamensDaten& d, const QString& VereinsUebergabe) {
    return dsv6Anfang(d) + QLatin1Char('-') + VereinsUebergabe + QStringLiteral("-Pr.DSV6");
}
QString SetzeTitelVereinsErgebnisDatei_7(const DsvNamensDaten& d, const QString& VereinsUebergabe) {
    return mit7(SetzeTitelVereinsErgebnisDatei_6(d, VereinsUebergabe));
}

QString anhangsDateiname(Anhangsart a, const AnhangAuswahl& w, const VereinsDateiteile& verein, const DsvNamensDaten& d) {
    const AnhangsartInfo& info = anhangsarten()[size_t(a)];
    // Without a club there is no club file: never one of another club.
    if (info.verein && verein.leer()) return {};
    if (info.muster >= 0) {
        const QString muster = w.muster.value(info.muster);
        return info.verein ? ErstelleVDateiname(muster, verein.datei) : muster;
    }
    switch (a) {
    case Anhangsart::VDsv: return SetzeTitelVereinsErgebnisDatei(d, verein.dsv);
    case Anhangsart::VDsv6: return SetzeTitelVereinsErgebnisDatei_6(d, verein.dsv6);
    case Anhangsart::VDsv7: return SetzeTitelVereinsErgebnisDatei_7(d, verein.dsv6);
    case Anhangsart::WkDsv: return SetzeTitelWKErgebnisDatei(d);
    case Anhangsart::WkDsv6: return SetzeTitelWKErgebnisDatei_6(d);
    case Anhangsart::WkDsv7: return SetzeTitelWKErgebnisDatei_7(d);
    default: return {};
    }
}

Exportverzeichnis::Exportverzeichnis(const QString& ordner) : ordner_(resolvePath(ordner)) {
    const QDir dir(ordner_);
    for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden)) namen_.insert(n.toLower(), n);
}

QString Exportverzeichnis::finde(const QString& name) const {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return {};
    const auto it = namen_.constFind(name.toLower());
    return it == namen_.constEnd() ? QString() : joinPath(ordner_, *it);
}

bool alleVereinsdateienDa(const AnhangAuswahl& w, const VereinsDateiteile& verein, const Exportverzeichnis& export_,
                          const DsvNamensDaten& d) {
    for (const AnhangsartInfo& a : anhangsarten())
        if (a.verein && w.gewaehltArt(a.art) && export_.finde(anhangsDateiname(a.art, w, verein, d)).isEmpty())
            return false;
    return true;
}

Dateipruefung PruefeVereinsDateien(const AnhangAuswahl& w, const QList<VereinsDateiteile>& gewaehlteVereine,
                                   bool weitereEmpfaenger, const Exportverzeichnis& export_, const DsvNamensDaten& d) {
    Dateipruefung p;
    for (const AnhangsartInfo& a : anhangsarten()) {
        if (!a.verein) continue;
        if (weitereEmpfaenger) {
            // Club files cannot go to further recipients.
            p.fehlt[size_t(a.art)] = true;
            if (w.gewaehltArt(a.art)) p.warnung = true;
            continue;
        }
        if (!w.gewaehltArt(a.art)) continue;
        for (const VereinsDateiteile& verein : gewaehlteVereine)
            if (export_.finde(anhangsDateiname(a.art, w, verein, d)).isEmpty()) {
                p.fehlt[size_t(a.art)] = true;
                p.warnung = true;
                break;
            }
    }
    for (const AnhangsartInfo& a : anhangsarten())
        if (!a.verein && w.gewaehltArt(a.art) && export_.finde(anhangsDateiname(a.art, w, {}, d)).isEmpty()) {
            p.fehlt[size_t(a.art)] = true;
            p.warnung = true;
        }
    return p;
}

Anhangssammlung sammleAnhaenge(const AnhangAuswahl& w, const VereinsDateiteile& verein, const Exportverzeichnis& export_,
                               const DsvNamensDaten& d) {
    Anhangssammlung s;
    for (const AnhangsartInfo& a : anhangsarten()) {
        if (!w.gewaehltArt(a.art)) continue;
        if (a.verein && verein.leer()) continue;
        const QString name = anhangsDateiname(a.art, w, verein, d);
        const QString pfad = export_.finde(name);
        if (!pfad.isEmpty()) s.dateien << pfad;
        else s.fehlendeArten << name;
    }
    for (const QString& f : w.weitereDateien) {
        const QString pfad = resolvePath(f);
        if (!QFileInfo(pfad).isFile()) s.fehlendeWeitere << f;
        s.dateien << pfad;
        if (f.toUpper().endsWith(QLatin1String(".EXE"))) s.exeDatei = true;
    }
    return s;
}

QString mailanhangOrdner(const QString& exportOrdner, int clientNummer, QString* fehler) {
    const QString basis = resolvePath(joinPath(exportOrdner, QStringLiteral("Mailanhang")));
    const QString ordner = joinPath(basis, QString::number(clientNummer));
    if (!QDir().mkpath(ordner)) {
        if (fehler) *fehler = QStringLiteral("Der Ordner \"%1\" konnte nicht angelegt werden.").arg(ordner);
        return {};
    }
    return ordner;
}

QString ErstelleZipDatei(const QStringList& dateien, const QString& ordner, const QString& zeile, QString* fehler) {
    const QString name = zipName(zeile) + QStringLiteral(".zip");
    const QString pfad = QDir::cleanPath(joinPath(ordner, name));
    if (QFileInfo(pfad).absolutePath() != QDir::cleanPath(QFileInfo(ordner).absoluteFilePath())) {
        if (fehler) *fehler = QStringLiteral("Ungültiger Name der zip-Datei: ") + name;
        return {};
    }
    QFile::remove(pfad);
    QString piz = pfad;
    piz.chop(4);
    QFile::remove(piz + QStringLiteral(".piz"));
    QString grund;
    if (!zip::packeDateien(dateien, pfad, &grund) || !QFileInfo(pfad).isFile()) {
        if (fehler)
            *fehler = QStringLiteral("Die zip-Datei \"%1\" konnte nicht erstellt werden ( %2 )").arg(pfad, grund);
        return {};
    }
    return pfad;
}

} // namespace wellar
