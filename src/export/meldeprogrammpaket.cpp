#include "meldeprogrammpaket.h"
#include "platform/systemgrund.h"
#include "meldgeld.h"

#include "hinweis.h"
#include "paths.h"
#include "satzzugriff.h"
#include "texte.h"
#include "platform/ziparchiv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <map>

namespace wellar {

namespace {

const QString kOffenAlt = QStringLiteral("u.ä.");
const QString kOffenJung = QStringLiteral("u.j.");

template <typename R>
QByteArray alsBytes(const std::vector<R>& rs) {
    QByteArray b;
    for (const R& r : rs) b.append(reinterpret_cast<const char*>(&r), qsizetype(sizeof(R)));
    return b;
}

QString serientitel(Wertungskonservensatz t, const WkTitelSatz& wk) {
    QString alt = TrimBlanks(t.alt.text()), jung = TrimBlanks(t.jung.text());
    if (alt == kOffenAlt && TrimBlanks(wk.AeltesterJg.text()) != kOffenAlt) alt = wk.AeltesterJg.text();
    if (jung == kOffenJung && TrimBlanks(wk.JuengsterJg.text()) != kOffenJung) jung = wk.JuengsterJg.text();
    const bool aOffen = alt == kOffenAlt, jOffen = jung == kOffenJung;
    if (aOffen && jOffen) return QStringLiteral("JG: 1900 - 2100");
    if (aOffen) return QStringLiteral("JG: 1900 - ") + jung;
    if (jOffen) return QStringLiteral("JG: ") + alt + QStringLiteral(" - 2100");
    return QStringLiteral("JG: ") + alt + u'-' + jung;
}

} // namespace

const QStringList& meldeprogrammDateien() {
    static const QStringList d = {QStringLiteral("Gorvent.exe"),  QStringLiteral("GORVENTHELP_D.PDF"), QStringLiteral("GORVENTHELP_E.PDF"),
                                  QStringLiteral("GORVENTHELP_F.PDF"), QStringLiteral("ssleay32.dll"), QStringLiteral("libeay32.dll"),
                                  QStringLiteral("DelZip190.dll")};
    return d;
}

std::optional<std::pair<QString, QString>> uebersetzeTitel(const QString& name, QString* praefixAus) {
    const int m = int(name.indexOf(QStringLiteral(" m ")));
    const QString praefix = m < 0 ? name.left(2) : name.left(m + 3);
    const QString rest = m < 0 ? name.mid(2) : name.mid(m + 3);
    if (praefixAus) *praefixAus = praefix;
    static const QMap<QString, std::pair<QString, QString>> stile = {
        {QStringLiteral("Freistil"), {QStringLiteral("Freestyle"), QStringLiteral("Nage Libre")}},
        {QStringLiteral("Brust"), {QStringLiteral("Breaststroke"), QStringLiteral("Brasse")}},
        {QStringLiteral("Rücken"), {QStringLiteral("Backstroke"), QStringLiteral("Dos")}},
        {QStringLiteral("Schmetterling"), {QStringLiteral("Butterfly"), QStringLiteral("Papillon")}},
    };
    if (const auto it = stile.find(rest); it != stile.end()) return std::make_pair(praefix + it->first, praefix + it->second);
    if (rest == u"Lagen") {
        const bool staffel = praefix.contains(u'x');
        return std::make_pair(praefix + (staffel ? QStringLiteral("Medley") : QStringLiteral("ind. Medley")),
                              praefix + QStringLiteral("Quatre Nage"));
    }
    return std::nullopt;
}

TransferWkTitelSatz neutralerTransferWkTitelSatz() {
    TransferWkTitelSatz t{};
    t.WkNr = 0;
    t.WkNrAlpha = QString(4, u' ');
    t.nichtMeldbar = true;
    t.Name = QString(40, u' ');
    t.NameEnglisch = QString(40, u' ');
    t.NameFranzoesisch = QString(40, u' ');
    t.Abschnitt = 0;
    t.Datum = QStringLiteral("00.00.0000");
    t.Geschlecht = ' ';
    t.AeltesterJg = QStringLiteral("0000");
    t.JuengsterJg = QStringLiteral("0000");
    for (auto& w : t.Wertungstitel) w = QString(30, u' ');
    t.Ausuebung = 0;
    return t;
}

std::vector<TransferWkTitelSatz> konvertiereWkTitel(const std::vector<WkTitelSatz>& wks,
                                                    const std::vector<Wertungskonservensatz>& konservenDerMeet,
                                                    const QString& wertungPfad, const std::vector<bool>& auswahl,
                                                    MeldeprogrammFrager& frager) {
    // The group titles are changed in copies, asked once per template: the meet's
    // templates stay as they are.
    std::map<int, Wertungskonservensatz> umgesetzt;
    std::vector<TransferWkTitelSatz> out;
    out.push_back(neutralerTransferWkTitelSatz());
    for (size_t n = 1; n < wks.size(); ++n) {
        const WkTitelSatz& wk = wks[n];
        const bool gewaehlt = n < auswahl.size() && auswahl[n];
        TransferWkTitelSatz t{};
        t.WkNr = int16_t(n);
        t.WkNrAlpha = wk.WkNrAlpha.text();
        t.nichtMeldbar = !gewaehlt;
        const QString name = wk.Name.text();
        t.Name = name;
        QString praefix;
        if (const auto ue = uebersetzeTitel(name, &praefix)) {
            t.NameEnglisch = ue->first.left(40);
            t.NameFranzoesisch = ue->second.left(40);
        } else if (gewaehlt) {
            const auto [en, fr] = frager.uebersetzung(name, praefix + QStringLiteral("???"), praefix + QStringLiteral("???"));
            t.NameEnglisch = en.left(40);
            t.NameFranzoesisch = fr.left(40);
        }
        t.Abschnitt = wk.Abschnitt;
        t.Datum = wk.Datum.text();
        char g = char(wk.Geschlecht);
        if (int(wk.Staffelteilnehmer) > 0 && g >= 'A' && g <= 'Z') g = char(g - 'A' + 'a');
        t.Geschlecht = g;
        t.AeltesterJg = wk.AeltesterJg.text();
        t.JuengsterJg = wk.JuengsterJg.text();
        t.Ausuebung = wk.Ausuebung;
        for (int k = 1; k <= kMaxWertungen; ++k) {
            const int nr = wk.wertung(k).KonservenNr;
            QString titel;
            if (nr < 0) {
                titel = QString(16, u'#');
            } else {
                // A template beyond Wertung.Dat is the file's error, never a blank title;
                // one another station added since the read is read from the disk.
                const Wertungskonservensatz& kons = satzAus(konservenDerMeet, nr, wertungPfad);
                if (kons.Serientitel) {
                    titel = serientitel(kons, wk);
                } else {
                    auto u = umgesetzt.find(nr);
                    if (u == umgesetzt.end()) {
                        Wertungskonservensatz kopie = kons;
                        const QString alt = TrimBlanks(kons.Gruppentitel.text());
                        kopie.Gruppentitel = TrimBlanks(frager.gruppentitel(alt, QStringLiteral("AK: ") + alt)).left(30);
                        u = umgesetzt.emplace(nr, kopie).first;
                    }
                    titel = u->second.Gruppentitel.text();
                }
            }
            t.Wertungstitel[size_t(k - 1)] = titel.left(30);
        }
        out.push_back(t);
    }
    return out;
}

MeldeprogrammPaketErgebnis MeldeprogrammErstellen(Meet& meet, MeldeprogrammAngaben& angaben, const QString& zielOrdner, bool zip,
                                                  MeldeprogrammFrager& frager) {
    MeldeprogrammPaketErgebnis e;
    const ProgramContext& ctx = meet.ctx();

    // Everything is gathered first, so that a question or a read error leaves the
    // target as it was.
    // The clubs' entry program takes the fees as they are: a damaged or missing file is
    // the file's error here, never a package whose fees read 0.
    meldegeldPauschale(meet, LiesMeldegelder(meet));
    // The package carries the address as entered, also where another station's save
    // kept this one out of the data folder.
    TransferVereinssatz anschrift = angaben.anschriftGelesen;
    if (!SpeichereMeldeanschrift(ctx, anschrift, angaben.anschrift)) {
        ZeigeMeldung(textMeldeanschriftNichtGespeichert(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        anschrift = mitMeldeanschrift(anschrift, angaben.anschrift);
    }
    angaben.anschriftGelesen = anschrift;
    QList<std::pair<QString, QByteArray>> dateien;
    dateien.append({QStringLiteral("M_Verein.dat"), alsBytes(std::vector<TransferVereinssatz>{anschrift})});
    dateien.append({QStringLiteral("Veranst.Tit"), alsBytes(std::vector<VeranstaltungTitSatz>{meet.titelSatz()})});
    const auto wks = meet.wkTitelDatei().readAll();
    const auto konserven = meet.wertungDatei().exists() ? meet.wertungDatei().readAll() : std::vector<Wertungskonservensatz>{};
    dateien.append({QStringLiteral("WkTitel.Dat"), alsBytes(konvertiereWkTitel(wks, konserven, meet.wertungDatei().path(), angaben.auswahl, frager))});
    const auto geld = meet.meldGeldDatei();
    dateien.append({QStringLiteral("MeldGeld.Dat"), alsBytes(geld.readAll())});

    QStringList programm;  // source paths of the program files found
    for (const QString& name : meldeprogrammDateien()) {
        const QFileInfo fi(resolvePath(joinPath(ctx.dataFolder, name)));
        if (fi.exists() && fi.isFile() && !fi.isSymLink()) programm << fi.absoluteFilePath();
        else e.fehlend << name;
    }

    QDir().mkpath(zielOrdner);
    const auto kopierFehler = [&](const QString& name, const QString& grund) {
        zeigeFehler(QStringLiteral("Die Datei\n\n") + name + QStringLiteral("\n\nkonnte nicht kopiert werden !\n\n") + grund);
    };
    const auto lies = [&](const QString& pfad, QByteArray& bytes) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) {
            kopierFehler(QFileInfo(pfad).fileName(), systemgrundDeutsch(f.errorString()));
            return false;
        }
        bytes = f.readAll();
        return true;
    };

    if (zip) {
        QDir().mkpath(meet.path(QStringLiteral("TEMP")));
        QTemporaryDir arbeit(meet.path(QStringLiteral("TEMP/Paket-XXXXXX")));
        if (!arbeit.isValid()) {
            zeigeFehler(QStringLiteral("Fehler beim Erstellen der Zip-Datei !\n\n") + systemgrundDeutsch(arbeit.errorString()));
            return e;
        }
        QStringList liste;
        for (const QString& quelle : programm) {
            const QString ziel = joinPath(arbeit.path(), QFileInfo(quelle).fileName());
            if (!QFile::copy(quelle, ziel)) {
                kopierFehler(QFileInfo(quelle).fileName(), QString());
                return e;
            }
            liste << ziel;
        }
        for (const auto& [name, bytes] : dateien) {
            const QString ziel = joinPath(arbeit.path(), name);
            QString grund;
            if (!writeFileAtomically(ziel, bytes, &grund)) {
                kopierFehler(name, grund);
                return e;
            }
            liste << ziel;
        }
        e.ziel = resolvePath(joinPath(zielOrdner, QStringLiteral("Gorvent.zip")));
        QString grund;
        if (!zip::packeDateien(liste, e.ziel, &grund)) {
            zeigeFehler(QStringLiteral("Fehler beim Erstellen der Zip-Datei !\n\n") + grund);
            return e;
        }
    } else {
        e.ziel = zielOrdner;
        for (const QString& quelle : programm) {
            QByteArray bytes;
            if (!lies(quelle, bytes)) return e;
            QString grund;
            const QString name = QFileInfo(quelle).fileName();
            if (!writeFileAtomically(resolvePath(joinPath(zielOrdner, name)), bytes, &grund)) {
                kopierFehler(name, grund);
                return e;
            }
        }
        for (const auto& [name, bytes] : dateien) {
            QString grund;
            if (!writeFileAtomically(resolvePath(joinPath(zielOrdner, name)), bytes, &grund)) {
                kopierFehler(name, grund);
                return e;
            }
        }
    }
    e.erstellt = true;
    QString note = QStringLiteral("Das Meldeprogramm\nwurde erfolgreich angelegt.");
    if (!e.fehlend.isEmpty())
        note += QStringLiteral("\n\nDiese Dateien fehlen im Daten-Ordner\nund sind n i c h t enthalten:\n\n") + e.fehlend.join(u'\n');
    zeigeHinweis(note);
    return e;
}

} // namespace wellar
