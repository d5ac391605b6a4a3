#include "meldungsfeldkopieren.h"

#include "hinweis.h"
#include "mehrdateienvorgang.h"
#include "meetverweise.h"
#include "paths.h"
#include "satzzugriff.h"
#include "texte.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace wellar {

namespace {

const QStringList& kopierArten() {
    static const QStringList arten = {wkdateien::Meldung,  wkdateien::Staffel,  wkdateien::Meldlist, wkdateien::Meldeerg,
                                      wkdateien::Protokol, wkdateien::Meldtext, wkdateien::MeldungN};
    return arten;
}

int plaetzeProLauf(const WkTitelSatz& wk) { return wk.Doppelbelegung ? int(wk.Bahnen) * 2 : int(wk.Bahnen); }

} // namespace

bool kopierZielErlaubt(const WkTitelSatz& wk, int nr, const KopierFilter& f) {
    if (nr == f.quelle) return false;
    switch (char(wk.Geschlecht)) {
    case 'M': if (!f.maennlich) return false; break;
    case 'W': if (!f.weiblich) return false; break;
    case 'X': if (!f.mixed) return false; break;
    default: break;
    }
    const int st = wk.Staffelteilnehmer;
    if (st == 0 && !f.einzel) return false;
    if (st != 0 && (!f.staffel || st != f.quelleStaffelteilnehmer)) return false;
    if (f.nurAbschnitt && int(wk.Abschnitt) != f.abschnitt) return false;
    return true;
}

KopierFilterSperren kopierFilterFuerQuelle(const WkTitelSatz& quelle, KopierFilter& f) {
    KopierFilterSperren s;
    f.maennlich = f.weiblich = f.mixed = f.einzel = f.staffel = true;
    switch (char(quelle.Geschlecht)) {
    case 'M': f.weiblich = f.mixed = s.weiblich = s.mixed = false; break;
    case 'W': f.maennlich = f.mixed = s.maennlich = s.mixed = false; break;
    case 'X': f.maennlich = f.weiblich = s.maennlich = s.weiblich = false; break;
    default: break;
    }
    // One relay swimmer counts as a single event.
    if (quelle.Staffelteilnehmer < 2) f.staffel = s.staffel = false;
    else f.einzel = s.einzel = false;
    f.quelleStaffelteilnehmer = quelle.Staffelteilnehmer;
    return s;
}

bool zielHatMeldungen(const Meet& meet, int wk) {
    const auto m = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk);
    if (m.exists() && m.count() > 1) return true;
    return meet.eventFile<Meldesatz>(wkdateien::MeldungN, wk).exists();
}

KopierErgebnis kopiereMeldungsfeld(const Meet& meet, const Schreibrecht& recht, int quelle, const std::vector<int>& ziele) {
    KopierErgebnis e;
    const std::vector<WkTitelSatz> titel = meet.wkTitelDatei().readAll();
    const QString titelPfad = meet.wkTitelDatei().path();
    const auto wkTitel = [&](int n) -> const WkTitelSatz& { return satzAus(titel, n, titelPfad); };
    Mehrdateienvorgang vorgang(meet, recht, QStringLiteral("Meldungsfeld kopieren (von WK %1)").arg(TrimBlanks(GetEventNumberText(meet, quelle))));
    // The source's files are read once, each under its record lock held until the
    // operation has ended (the entry file first, as a station that saves a heat takes
    // them): the copy is one state of the field, never entries without the heats a
    // station saved meanwhile. A missing one stays missing (empty).
    std::vector<std::pair<QString, std::optional<QByteArray>>> inhalte;
    for (const QString& art : kopierArten()) {
        const RawRecordFile datei(meet.path(Meet::eventFileName(art, quelle)), wettkampfdateiSatzgroesse(art));
        if (!datei.exists()) inhalte.emplace_back(art, std::nullopt);
        else inhalte.emplace_back(art, vorgang.sperreUndLies(datei));
    }
    const int plaetzeQuelle = plaetzeProLauf(wkTitel(quelle));
    // Every target's files in one operation: a kill leaves each target with its old
    // field or the copied one, whole, never entries without their heats. Each is
    // replaced under its record lock: a station that saves into a target meanwhile
    // waits and then meets the copied field (the write-back door refuses a lane whose
    // entry is another one now, and says so), never writes into a file that goes unseen.
    // A file that cannot be read or replaced is named; nothing is written then.
    try {
        std::vector<int> kopiert;
        for (int ziel : ziele) {
            if (ziel == quelle || ziel <= 0) continue;
            for (const auto& [art, bytes] : inhalte) {
                const RawRecordFile datei(meet.path(Meet::eventFileName(art, ziel)), wettkampfdateiSatzgroesse(art));
                if (datei.exists()) vorgang.sperreUndLies(datei);
            }
            kopiert.push_back(ziel);
        }
        // The targets' protocols out of date in the same operation: taken back, it
        // leaves their marks as they were. The marks are locked after the events' files
        // (as a station that hands over a heat takes them) and take their name first: a
        // protocol marked so and sorted again is never wrong.
        if (!kopiert.empty()) {
            const RawRecordFile marken(meet.prSperreDatei().path(), 1);
            QByteArray neu = marken.exists() ? vorgang.sperreUndLies(marken) : QByteArray();
            for (int ziel : kopiert) neu = mitProtokollSperre(neu, ziel, 1);
            vorgang.schreibe(QDir(meet.folder()).relativeFilePath(marken.path()), neu);
        }
        for (int ziel : kopiert) {
            const bool andereBahnen = plaetzeProLauf(wkTitel(ziel)) != plaetzeQuelle;
            for (const auto& [art, bytes] : inhalte) {
                const QString name = Meet::eventFileName(art, ziel);
                if (!bytes) {
                    // Swim-off entries of the old field do not fit the copied entries.
                    if (art == wkdateien::MeldungN) vorgang.entferne(name);
                    continue;
                }
                QByteArray inhalt = *bytes;
                if (art == wkdateien::Meldeerg && andereBahnen) {
                    // Heats of another pool do not fit: the target stays unseeded.
                    inhalt = bytes->left(int(sizeof(IndexSatz)));
                    if (!e.ohneLaufeinteilung.contains(TrimBlanks(GetEventNumberText(meet, ziel))))
                        e.ohneLaufeinteilung << TrimBlanks(GetEventNumberText(meet, ziel));
                }
                vorgang.schreibe(name, inhalt);
            }
        }
        vorgang.fuehreAus();
    } catch (const MeetIoError& f) {
        e.fehler << QFileInfo(f.path()).fileName() + QStringLiteral(" (") + f.detail() + QLatin1Char(')');
    }
    return e;
}

void meldeKopierErgebnis(const KopierErgebnis& e) {
    if (!e.ok()) {
        ZeigeMeldung(QStringLiteral("Das Meldungsfeld konnte nicht vollständig kopiert werden.\n\nFolgende Dateien wurden nicht geschrieben:\n") +
                         e.fehler.join(QLatin1Char('\n')),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        return;
    }
    QString text = QStringLiteral("Das Meldungsfeld wurde kopiert.");
    if (!e.ohneLaufeinteilung.isEmpty())
        text += QStringLiteral("\n\nWegen einer anderen Bahnenzahl wurde die Laufeinteilung nicht übernommen:\nWK ") +
                e.ohneLaufeinteilung.join(QStringLiteral(", WK "));
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
}

} // namespace wellar
