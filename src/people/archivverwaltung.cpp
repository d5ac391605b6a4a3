#include "archivverwaltung.h"

#include "dateientfernen.h"
#include "aktivenarchiv.h"
#include "context.h"
#include "meet.h"
#include "paths.h"
#include "recordfile.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "texte.h"
#include "vereinsarchiv.h"

#include <QFileInfo>

#include <algorithm>

namespace wellar {

namespace {

RecordFile<Kampfrichtersatz> kariArchiv(const ProgramContext& ctx) {
    return RecordFile<Kampfrichtersatz>(kampfrichterArchivDatei(ctx));
}

bool mehrAlsLeer(const QString& s) { return s.compare(QStringLiteral(" ")) > 0; }

int kennzahlWert(const QString& kennzahl) {
    bool ok = false;
    const int n = kennzahl.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString tabZeile(const QStringList& teile) { return teile.join(QLatin1Char('\t')); }

} // namespace

QString kampfrichterArchivDatei(const ProgramContext& ctx) { return ctx.archivFolder() + QStringLiteral("Kampfrichter.ARC"); }

QStringList kampfrichterArchivVereine(const ProgramContext& ctx) {
    QStringList out;
    const auto f = kariArchiv(ctx);
    if (!f.exists()) return out;
    const auto alle = f.readAll();
    QSet<QString> gesehen;
    for (size_t i = 1; i < alle.size(); ++i) {
        // Free records (copies of record 0) are no judges and name no club.
        if (!mehrAlsLeer(alle[i].Name.text())) continue;
        const int id = alle[i].Verein;
        const QString text = id == 0 ? kOhneVereinEintrag : QString::number(id).rightJustified(8, QLatin1Char(' '));
        if (!gesehen.contains(text)) {
            gesehen.insert(text);
            out << text;
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

int kampfrichterArchivID(const QString& eintrag) {
    if (eintrag.contains(QStringLiteral("ohne Verein"))) return 0;
    bool ok = false;
    const int n = eintrag.trimmed().toInt(&ok);
    return ok ? n : -1;
}

QStringList kampfrichterArchivZeilen(const ProgramContext& ctx, int vereinsID) {
    QStringList out;
    const auto f = kariArchiv(ctx);
    if (!f.exists()) return out;
    const auto alle = f.readAll();
    for (size_t i = 1; i < alle.size(); ++i) {
        const Kampfrichtersatz& k = alle[i];
        if (k.Verein != vereinsID || !mehrAlsLeer(k.Name.text())) continue;
        out << tabZeile({k.Name.text(), QString(), QStringLiteral("Gr. ") + QString::number(int(k.Gruppe)), QString(),
                         QString::number(int(k.SatzNrArchiv))});
    }
    return out;
}

QStringList aktivenarchivZeilen(const ProgramContext& ctx, const QString& archiv) {
    QStringList out;
    const Aktivenarchiv a(ctx, archiv);
    for (const auto& e : a.eintraege())
        out << tabZeile({e.Familienname.text(), e.Vorname.text(), e.Jahrgang.text(), QString(QChar::fromLatin1(char(e.Geschlecht))),
                         QStringLiteral("A") + QString::number(int(e.SatzNr))});
    return out;
}

QStringList vereinsarchivZeilen(const ProgramContext& ctx) {
    QStringList out;
    const Vereinsarchiv archiv(ctx);
    if (!archiv.vorhanden()) return out;
    const auto alle = archiv.liesAlle();
    for (size_t i = 1; i < alle.size(); ++i)
        out << tabZeile({alle[i].bezeichnung, QString(), QString(), QString(), QString::number(i)});
    return out;
}

int archivZeilenNummer(const QString& zeile) {
    const QStringList teile = zeile.split(QLatin1Char('\t'));
    if (teile.size() < 5) return -1;
    QString key = teile.mid(4).join(QLatin1Char('\t')).trimmed();
    if (key.startsWith(QLatin1Char('A'))) key = key.mid(1);
    bool ok = false;
    const int n = key.toInt(&ok);
    return ok ? n : -1;
}

QString ArchivNutzung::benutzendeVeranstaltung(const QString& name) const {
    return archive.value(TrimBlanks(name).toLower());
}

ArchivNutzung sammleArchivNutzung(const ProgramContext& ctx) {
    ArchivNutzung n;
    for (const QString& ordner : veranstaltungsordnerMitVereinen(ctx, false)) {
        const QString veranstaltung = QFileInfo(ordner.chopped(1)).fileName().left(70);
        const RecordFile<Vereinssatz> vereine(resolvePath(ordner + dateien::VereineDat));
        for (const Vereinssatz& v : vereine.readAll()) {
            const int k = kennzahlWert(v.Kennzahl.text());
            if (k > 0) n.kennzahlen.insert(k);
            const QString archiv = TrimBlanks(v.Archiv.text()).toLower();
            if (!archiv.isEmpty() && !n.archive.contains(archiv)) n.archive.insert(archiv, veranstaltung);
        }
    }
    return n;
}

std::optional<QString> loescheArchiv(const ProgramContext& ctx, Archivart art, const QString& eintrag,
                                     const ArchivNutzung& nutzung, const std::function<void()>& nachDemLesen) {
    if (art == Archivart::Kampfrichter) {
        const int id = TrimBlanks(eintrag) == QStringLiteral("-- ohne Verein --") ? 0 : kampfrichterArchivID(eintrag);
        if (id < 0) return QString();
        if (id != 0 && nutzung.kennzahlen.contains(id)) return QString();
        const auto f = kariArchiv(ctx);
        if (!f.exists()) return std::nullopt;
        const std::vector<Kampfrichtersatz> alle = f.readAll();
        if (nachDemLesen) nachDemLesen();
        // Each judge of the ID freed in place over the judge as read: a record another
        // station gave to another club's judge (or changed) meanwhile stays.
        for (size_t i = 1; i < alle.size(); ++i) {
            if (alle[i].Verein != id) continue;
            Kampfrichtersatz gelesen = alle[i], leer = alle[0];
            schreibeUeberGelesenes(f, qint64(i), gelesen, leer, aufbauGeleerterKampfrichter());
        }
        return std::nullopt;
    }
    if (art == Archivart::Schwimmer) {
        const QString meet = nutzung.benutzendeVeranstaltung(eintrag);
        if (!meet.isEmpty()) return meet;
        const Aktivenarchiv a(ctx, eintrag);
        if (!a.gueltig()) throw MeetIoError(ctx.archivFolder() + eintrag, QStringLiteral("ungültiger Archivname"));
        entferneUnterSatzsperre(RecordFile<Aktivenarchivsatz>(a.pfad()), [](const QByteArray&) { return true; });
        return std::nullopt;
    }
    return QString();
}

QStringList loescheUnbenutzteArchive(const ProgramContext& ctx, Archivart art, const QStringList& eintraege) {
    // One walk over the meets for all items.
    const ArchivNutzung nutzung = sammleArchivNutzung(ctx);
    QStringList geblieben;
    for (const QString& e : eintraege)
        if (loescheArchiv(ctx, art, e, nutzung)) geblieben << e;
    return geblieben;
}

Kampfrichtersatz liesArchivKampfrichter(const ProgramContext& ctx, int nr) { return kariArchiv(ctx).read(nr); }

bool schreibeArchivKampfrichter(const ProgramContext& ctx, int nr, Kampfrichtersatz& gelesen, Kampfrichtersatz neu) {
    const auto f = kariArchiv(ctx);
    if (nr < 1) throw MeetIoError(f.path(), QStringLiteral("Satz %1 existiert nicht").arg(nr));
    return schreibeUeberGelesenes(f, nr, gelesen, neu, aufbauKampfrichtersatz()) != Rueckschrieb::Abgewiesen;
}

bool loescheArchivKampfrichter(const ProgramContext& ctx, int nr, Kampfrichtersatz& gelesen) {
    return schreibeArchivKampfrichter(ctx, nr, gelesen, kariArchiv(ctx).read(0));
}

} // namespace wellar
