#include "veranstaltungsliste.h"
#include "satzvergabe.h"

#include "hinweis.h"
#include "archivpruefung.h"
#include "datenretour.h"
#include "ordnerupgrade.h"
#include "veranstaltungsverwaltung.h"
#include "standard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace wellar {

namespace {

const QString kOhneDatum = QStringLiteral("??.??.????");

QString veranOrdner(const ProgramContext& ctx) {
    QString v = resolvePath(ctx.veranFolder());
    if (v.endsWith(QLatin1Char('/')) && v.size() > 1) v.chop(1);
    return v;
}

// The last component of a folder path ("/x/VERAN/MEET1/" -> "MEET1").
QString letzteKomponente(const QString& pfad) {
    QString p = pfad;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

// Upper case of the letters a to z only, as folder names are compared.
QString grossAZ(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

bool kleinerOhneFall(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

void zeigeFehlerOhneTon(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false); }

} // namespace

QString VeranstaltungsEintrag::datumText(bool datumEuropa) const {
    QString t;
    if (!datumEuropa)
        t = ersterTag != letzterTag ? ersterTag.left(6) + QLatin1Char('-') + letzterTag : ersterTag;
    else
        t = datumSchluessel();
    return t.left(20);
}

QString VeranstaltungsEintrag::datumSchluessel() const {
    QString k = DateToIsoText(ersterTag);
    if (ersterTag != letzterTag) k += QLatin1Char('/') + DateToIsoText(letzterTag).mid(5, 5);
    return k.left(20);
}

QString VeranstaltungsEintrag::zeile(bool datumEuropa) const {
    return name45 + QLatin1Char('\t') + datumText(datumEuropa) + QLatin1Char('\t') + ordner;
}

QString ordnerAusZeile(const QString& zeile) {
    const int erster = zeile.indexOf(QLatin1Char('\t'));
    if (erster < 0) return QString();
    const int zweiter = zeile.indexOf(QLatin1Char('\t'), erster + 1);
    return zweiter < 0 ? QString() : zeile.mid(zweiter + 1);
}

qint64 PruefeDateiGroesseVeranst(const QString& ordnerPfad) {
    const QFileInfo fi(resolvePath(joinPath(ordnerPfad, dateien::VeranstTit)));
    return fi.isFile() ? fi.size() : 0;
}

void leseVeranstaltungsTage(const QString& ordnerPfad, QString& erster, QString& letzter) {
    const RecordFile<WkTitelSatz> wk(joinPath(ordnerPfad, dateien::WkTitelDat));
    const qint64 n = wk.count();
    if (n > 1) {
        erster = wk.read(1).Datum.text();
        letzter = n == 2 ? erster : wk.read(n - 1).Datum.text();
    } else {
        erster = letzter = kOhneDatum;
    }
}

QString prSetzeDatum(const ProgramContext& ctx, const QString& ordner) {
    VeranstaltungsEintrag e;
    leseVeranstaltungsTage(joinPath(veranOrdner(ctx), ordner), e.ersterTag, e.letzterTag);
    return e.datumText(ctx.standard.StdDatumEuropa);
}

void Pruefe_Zwischenzeiten_Staffelteilnehmer(const QString& ordnerPfad) {
    const RecordFile<WkTitelSatz> wk(joinPath(ordnerPfad, dateien::WkTitelDat));
    const auto alle = wk.readAll();
    for (size_t i = 0; i < alle.size(); ++i) {
        WkTitelSatz s = alle[i];
        bool geaendert = false;
        if (s.Zwischenzeiten > 30) {
            s.Zwischenzeiten = 30;
            geaendert = true;
        }
        if (s.Staffelteilnehmer > 99) {
            s.Staffelteilnehmer = 99;
            geaendert = true;
        }
        // The limits applied to the record as it is now, under the file's lock.
        if (geaendert)
            aendereSatz(wk, qint64(i), [](Satzaenderung<WkTitelSatz>& jetzt) {
                jetzt.feld(&WkTitelSatz::Zwischenzeiten) = std::min<int>(jetzt.jetzt().Zwischenzeiten, 30);
                jetzt.feld(&WkTitelSatz::Staffelteilnehmer) = std::min<int>(jetzt.jetzt().Staffelteilnehmer, 99);
            });
    }
}

int leseDatenversion(const QString& ordnerPfad) {
    const RecordFile<VeranstaltungTitSatz> tit(joinPath(ordnerPfad, dateien::VeranstTit));
    if (!tit.exists()) return 0;
    try {
        if (tit.count() < 1) return 0;
        return int(std::lround(tit.read(0).Datenversion.get()));
    } catch (const MeetIoError&) {
        return 0;
    }
}

QString zuAltMeldung(const QString& ordner) {
    return QStringLiteral("Veranstaltungs-Version im Ordner\n") + ordner +
           QStringLiteral("\nist zu alt.\nEs wird davon ausgegangen, dass Sie\nbisher die Version 3.2.02 oder höher "
                          "benutzten.\nBei noch früheren Versionen sind\nIhre Veranstaltungen von jetzt an unbrauchbar !");
}

namespace {

// Copies, moves, deletes and restores a crash cut off are completed or rolled back
// where that is certain; what remains is named, so that nothing lies hidden in the
// data folder.
void raeumeArbeitsresteAuf(const ProgramContext& ctx) {
    const QStringList offen =
        meet::raeumeKopierResteAuf(ctx) + meet::raeumeOrdnerauftraegeAuf(ctx) + raeumeRetourResteAuf(ctx);
    if (offen.isEmpty()) return;
    // A few lines at most, so that the message fits the screen.
    QString liste = offen.mid(0, 8).join(QLatin1Char('\n'));
    if (offen.size() > 8) liste += QStringLiteral("\n… und %1 weitere").arg(offen.size() - 8);
    ZeigeMeldung(QStringLiteral("Im Datenordner liegen Reste abgebrochener Kopier-, Lösch- oder Rücksicherungsvorgänge, die "
                                "nicht sicher zugeordnet werden können:\n\n") +
                     liste +
                     QStringLiteral("\n\nSie wurden nicht verändert. Bitte prüfen und ggf. von Hand entfernen."),
                 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
}

} // namespace

std::vector<VeranstaltungsEintrag> leseVeranstaltungen(const ProgramContext& ctx, const ListenAufbau& aufbau) {
    const QString veran = veranOrdner(ctx);
    QDir dir(veran);
    if (!QFileInfo(veran).isDir()) throw MeetIoError(veran, QStringLiteral("Ordner nicht gefunden"));
    if (aufbau.ordnerPflegen) raeumeArbeitsresteAuf(ctx);

    QStringList namen = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::vector<VeranstaltungsEintrag> liste;
    int nr = 0;
    for (QString name : std::as_const(namen)) {
        ++nr;
        if (aufbau.fortschritt) aufbau.fortschritt(nr, QString());
        if (!QFileInfo(resolvePath(joinPath(joinPath(veran, name), dateien::VeranstTit))).isFile()) continue;

        const QString gross = name.toUpper();
        if (aufbau.ordnerPflegen && name != gross) {
            // A folder of the upper-case name may exist beside it (Linux tells them
            // apart); then both keep their names.
            const QStringList jetzt = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            if (!jetzt.contains(gross, Qt::CaseSensitive) && dir.rename(name, gross)) name = gross;
        }
        const QString pfad = joinPath(veran, name);

        if (aufbau.dialogStart) {
            if (aufbau.fortschritt) aufbau.fortschritt(nr, name);
            // A folder that cannot be upgraded is reported and left out; the other
            // meets stay usable.
            try {
                meet::UpgradeUmgebung u;
                u.programmOrdner = ctx.programFolder;
                u.veranOrdner = veran;
                u.hinweise = aufbau.hinweise;
                u.schrittAnzeige = [&aufbau, nr, &name](int schritt) {
                    if (aufbau.fortschritt) aufbau.fortschritt(nr, name + QStringLiteral("   ") + QString::number(schritt));
                };
                meet::UpgradeMeetFolder(u, pfad, name);
                meet::UpgradeMeetFiles(u, pfad, name);
                // Event records of older layouts have other sizes: only the current
                // layout may be repaired in place.
                if (PruefeDateiGroesseVeranst(pfad) == kTitelGroesse && leseDatenversion(pfad) >= meet::kUpgradeZiel)
                    Pruefe_Zwischenzeiten_Staffelteilnehmer(pfad);
            } catch (const MeetIoError& e) {
                zeigeFehlerOhneTon(QStringLiteral("Die Veranstaltung im Ordner \"") + name +
                                   QStringLiteral("\"\nkann nicht aktualisiert werden.\n\n") + e.meldung());
                continue;
            }
        }

        if (PruefeDateiGroesseVeranst(pfad) != kTitelGroesse) continue;
        const auto titel = RecordFile<VeranstaltungTitSatz>(joinPath(pfad, dateien::VeranstTit)).read(0);
        if (aufbau.ordnerPflegen) {
            // Inside the folder only: one deleted or moved meanwhile is not made again.
            for (const char* sub : {"Temp", "Export", "Import", "Omega"}) ensureSubfolder(pfad, QLatin1String(sub));
        }
        VeranstaltungsEintrag e;
        e.name45 = titel.Veranstaltungsname.text().left(45);
        e.ordner = name.trimmed();
        e.datenversion = int(std::lround(titel.Datenversion.get()));
        leseVeranstaltungsTage(pfad, e.ersterTag, e.letzterTag);
        liste.push_back(std::move(e));
    }
    // Archive names with umlauts are repaired once the meets are upgraded.
    if (aufbau.ordnerPflegen) {
        try {
            meet::CheckArchiveFolders(ctx, [&aufbau, nr](const QString& text) {
                if (aufbau.fortschritt) aufbau.fortschritt(nr, text);
            });
        } catch (const MeetIoError& e) {
            // The meets are listed all the same.
            zeigeFehlerOhneTon(e.meldung());
        }
    }
    return liste;
}

QStringList sortierteZeilen(const std::vector<VeranstaltungsEintrag>& eintraege, char sortiertNach, bool datumEuropa) {
    // Each meet gets the sort line of the chosen order; the list shows its display line.
    std::vector<std::pair<QString, QString>> zeilen;
    zeilen.reserve(eintraege.size());
    const char art = char(std::toupper(static_cast<unsigned char>(sortiertNach)));
    for (const auto& e : eintraege) {
        const QString anzeige = e.zeile(datumEuropa);
        QString schluessel;
        if (art == 'D')
            schluessel = e.datumSchluessel() + QLatin1Char('\t') + e.name45 + QLatin1Char('\t') + e.ordner;
        else if (art == 'O')
            schluessel = e.ordner + QLatin1Char('\t') + e.name45 + QLatin1Char('\t') + QStringLiteral("Datum");
        else
            schluessel = anzeige;
        zeilen.emplace_back(schluessel, anzeige);
    }
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const auto& a, const auto& b) { return kleinerOhneFall(a.first, b.first); });
    const bool absteigend = sortiertNach == 'b' || sortiertNach == 'd' || sortiertNach == 'o';
    if (absteigend) std::reverse(zeilen.begin(), zeilen.end());
    QStringList out;
    for (const auto& z : zeilen) out << z.second;
    return out;
}

char naechsteSortierung(char spalte, char bisher) {
    switch (spalte) {
    case 'B': return bisher == 'B' ? 'b' : 'B';
    case 'O': return bisher == 'O' ? 'o' : 'O';
    case 'D': return bisher == 'd' ? 'D' : 'd';
    default: return bisher;
    }
}

int SucheListeneintrag(const ProgramContext& ctx, const QStringList& zeilen, const QString& pfad) {
    const QString name = letzteKomponente(pfad);
    if (name.isEmpty()) return -1;
    const QStringList ordner = QDir(veranOrdner(ctx)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (!ordner.contains(name, Qt::CaseInsensitive)) return -1;
    for (int i = 0; i < zeilen.size(); ++i)
        if (ordnerAusZeile(zeilen[i]) == name) return i;
    const QString gross = grossAZ(name);
    for (int i = 0; i < zeilen.size(); ++i)
        if (grossAZ(ordnerAusZeile(zeilen[i])) == gross) return i;
    return -1;
}

int MarkiereVeranstaltung(const ProgramContext& ctx, const QStringList& zeilen, const QString& pfad,
                          const QString& meetFolder) {
    const QString s = letzteKomponente(meetFolder);
    if (pfad != Meet::kKeineVeranstaltung) {
        const int i = SucheListeneintrag(ctx, zeilen, pfad);
        return i >= 0 ? i : SucheListeneintrag(ctx, zeilen, s);
    }
    if (s == Meet::kKeineVeranstaltung) return -1;
    return SucheListeneintrag(ctx, zeilen, s);
}

QStringList exportVorlagen() {
    return {QStringLiteral("URK_WK_E.TST"), QStringLiteral("URK_WK_S.TST"), QStringLiteral("URK_RL_E.TST"),
            QStringLiteral("URK_RL_S.TST"), QStringLiteral("MEDAILLE.TST")};
}

void kopiereFehlendeVorlagen(const ProgramContext& ctx, const QString& meetFolder) {
    const QString export_ = resolvePath(joinPath(meetFolder, QStringLiteral("Export")));
    for (const QString& name : exportVorlagen()) {
        if (QFileInfo::exists(resolvePath(joinPath(export_, name)))) continue;
        const QString quelle = resolvePath(joinPath(ctx.veranFolder(), name));
        if (QFileInfo(quelle).isFile()) QFile::copy(quelle, joinPath(export_, name));
    }
}

AuswahlOk SchalterOK(Meet& meet, const AuswahlModus& modus, const QStringList& ordner, QString& sicherePfad,
                     const MeetWechselHooks& hooks) {
    ProgramContext& ctx = meet.ctx();
    if (modus.eMail) {
        if (hooks.sammleMailAdressen) hooks.sammleMailAdressen(ordner);
        meet.close();
        return AuswahlOk::EMail;
    }
    sicherePfad.clear();
    if (ordner.isEmpty() || ordner.first().isEmpty()) {
        ZeigeMeldung(QStringLiteral("Veranstaltung konnte nicht ausgewählt werden !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK,
                     true);
        return AuswahlOk::KeineAuswahl;
    }
    const QString neu = withSlash(joinPath(ctx.veranFolder(), ordner.first()));
    // Folders of older layouts are converted by the folder upgrade; opening one as it
    // is would read its files with the current record sizes.
    if (leseDatenversion(neu) < meet::kUpgradeZiel) {
        zeigeFehlerOhneTon(zuAltMeldung(ordner.first()));
        return AuswahlOk::ZuAlt;
    }

    const QString vorher = meet.folder();
    meet.setFolder(neu);
    const bool gewechselt = vorher != meet.folder();
    if (vorher != Meet::kKeineVeranstaltung && gewechselt && !modus.Import && ctx.fullAccess) {
        const int antwort = ZeigeMeldung(QStringLiteral("Bitte erstellen Sie eine Sicherheitskopie des Verzeichnisses\n") +
                                             vorher + QStringLiteral("\n\nDaten sichern ?"),
                                         2, 1, skJa, skNein, 0, 0, 'W', 2, mrNein, true);
        if (antwort == mrJa) sicherePfad = vorher;
        if (hooks.setzeMeetZustandZurueck) hooks.setzeMeetZustandZurueck(true);
    } else if (gewechselt && hooks.setzeMeetZustandZurueck) {
        hooks.setzeMeetZustandZurueck(false);
    }
    if (gewechselt) {
        try {
            LiesStandardeinstellungen(ctx, false);
        } catch (const MeetIoError& e) {
            // The settings read before stay in force; the meet is chosen all the same.
            zeigeFehler(e.meldung());
        }
        kopiereFehlendeVorlagen(ctx, meet.folder());
    }
    return AuswahlOk::Gewaehlt;
}

} // namespace wellar
