#include "veranstaltungswahl.h"

#include "dateizugriff.h"
#include "laufspeicher.h"
#include "paths.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace wellar::dovrak {

QList<VeranstaltungsEintrag> listeVeranstaltungen(const QString& hauptprogrammOrdner,
                                                  const std::function<void(const QString&)>& fortschritt) {
    QList<VeranstaltungsEintrag> out;
    const QString veran = resolvePath(joinPath(hauptprogrammOrdner, QStringLiteral("VERAN")));
    QStringList ordner;
    for (const QString& n : QDir(veran).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (n.startsWith(QLatin1Char('.')) || n.toLower() == QLatin1String("unzipped")) continue;
        if (!QFileInfo(resolvePath(joinPath(joinPath(veran, n), QStringLiteral("VERANST.TIT")))).isFile()) continue;
        ordner << n;
    }
    const QLocale de(QLocale::German, QLocale::Germany);
    for (int i = 0; i < ordner.size(); ++i) {
        VeranstaltungsEintrag e;
        e.pfad = joinPath(veran, ordner[i]);
        e.ordner = ordner[i].toUpper();
        try {
            e.name = RecordFile<VeranstaltungTitSatz>(joinPath(e.pfad, QStringLiteral("VERANST.TIT"))).read(0).Veranstaltungsname.text();
            QDate a, b;
            if (GetMeetDates(e.pfad, a, b)) {
                e.erster = a;
                e.datum = a.toString(QStringLiteral("dd.MM.yyyy"));
                if (b != a) e.datum += QStringLiteral(" - ") + b.toString(QStringLiteral("dd.MM.yyyy"));
            }
        } catch (const MeetIoError&) {
            continue;  // a half-copied meet is not offered
        }
        out << e;
        if (fortschritt) fortschritt(QStringLiteral("%1 von %2 geladen").arg(i + 1).arg(ordner.size()));
    }
    sortiereVeranstaltungen(out, MeetSpalte::Datum, true);
    return out;
}

void sortiereVeranstaltungen(QList<VeranstaltungsEintrag>& liste, MeetSpalte spalte, bool absteigend) {
    std::stable_sort(liste.begin(), liste.end(), [&](const VeranstaltungsEintrag& a, const VeranstaltungsEintrag& b) {
        int c = 0;
        switch (spalte) {
        case MeetSpalte::Veranstaltung: c = a.name.compare(b.name, Qt::CaseInsensitive); break;
        case MeetSpalte::Ordner: c = a.ordner.compare(b.ordner, Qt::CaseInsensitive); break;
        case MeetSpalte::Datum: c = int(std::clamp<qint64>(b.erster.daysTo(a.erster), -1, 1)); break;
        }
        return absteigend ? c > 0 : c < 0;
    });
}

OffeneVeranstaltung oeffneVeranstaltung(const QString& meet, const QString& name, bool dateizugriff) {
    OffeneVeranstaltung o;
    o.meet = meet;
    o.name = name;
    const QString dovrak = resolvePath(joinPath(meet, QStringLiteral("DOVRAK")));
    if (!QFileInfo(dovrak).isDir()) {
        const QString colorado = resolvePath(joinPath(meet, QStringLiteral("COLORADO")));
        // The heat files of an older version stay with the meet.
        if (!(QFileInfo(colorado).isDir() && QDir().rename(colorado, joinPath(meet, QStringLiteral("DOVRAK")))) &&
            dovrakUnterordner(meet, true).isEmpty())
            throw MeetIoError(joinPath(meet, QStringLiteral("DOVRAK")), QStringLiteral("Ordner kann nicht angelegt werden"));
    }
    if (!dateizugriff) {
        o.wettkaempfe = ReadAllEventTitles(meet);
        for (int i = 1; i <= o.wettkaempfe.size(); ++i) {
            o.laeufe << GetHeatCount(meet, i);
            QString text;
            o.strecken << GetEventDistance(meet, i, &text);
            o.streckenTexte << text;
        }
    }
    return o;
}

bool alleLabelsNumerisch(const QString& meet) {
    for (const EventTitleRecord& w : ReadAllEventTitles(meet)) {
        bool ok = false;
        w.WkNrAlpha.toInt(&ok);
        if (!ok) return false;
    }
    return true;
}

} // namespace wellar::dovrak
