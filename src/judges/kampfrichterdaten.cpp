#include "kampfrichterdaten.h"

#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "satzvergabe.h"
#include "standard.h"
#include "texte.h"

namespace wellar {

QStringList abschnittsZeilen(const Meet& meet) {
    QStringList r;
    const auto wks = meet.wkTitelDatei().readAll();
    for (size_t e = 1; e < wks.size(); ++e) {
        QString datum = wks[e].Datum.text();
        if (meet.ctx().standard.StdDatumEuropa) datum = DateToIsoText(datum);
        const QString z = (QStringLiteral("Abschnitt ") + QString::number(int(wks[e].Abschnitt)) + u'\t' + QStringLiteral("am ") + datum).left(40);
        if (!r.contains(z)) r << z;
    }
    return r;
}

int abschnittAusZeile(const QString& zeile) {
    const QString t = zeile.section(u'\t', 0, 0);
    return t.startsWith(QStringLiteral("Abschnitt ")) ? t.mid(10).toInt() : 0;
}

QList<QPair<int, QString>> kampfrichterDesVereins(const std::vector<Kampfrichtersatz>& karis, int verein) {
    QList<QPair<int, QString>> r;
    for (size_t i = 1; i < karis.size(); ++i)
        if (karis[i].Verein == verein && karis[i].Gruppe != 0) r.append({int(i), karis[i].Name.text()});
    return r;
}

KampfrichterAngaben angabenAus(const Kampfrichtersatz& k) {
    KampfrichterAngaben a;
    a.name = TrimBlanks(k.Name.text());
    a.verein = k.Verein;
    a.gruppe = std::clamp(int(k.Gruppe), 1, 3);
    a.alternativVerein = TrimBlanks(k.alternativVerein.text());
    for (int i = 0; i < 5; ++i)
        if (!k.Bemerkung[size_t(i)].text().isEmpty()) a.bemerkungen << k.Bemerkung[size_t(i)].text();
    for (int s = 0; s < 256; ++s) a.abschnitte[size_t(s)] = k.Abschnitt[size_t(s)];
    return a;
}

QString KampfrichterSpeichern(const Meet& meet, int& nr, const KampfrichterAngaben& a, const Kampfrichtersatz* gelesen) {
    bool irgendein = false;
    for (int s = 1; s < 256; ++s) irgendein = irgendein || a.abschnitte[size_t(s)];
    if (!irgendein) return QStringLiteral("Speichern nicht möglich !\n\n( Es muss mindestens 1 Abschnitt ausgewählt sein. )");
    if (TrimBlanks(a.name) == kNeuerName) return QStringLiteral("Speichern nicht möglich !\n\n( falscher Name )");
    const auto f = meet.kariDatei();
    Kampfrichtersatz k;
    Kampfrichtersatz vorher;
    try {
        // A judge of the file keeps his archive number; a number beyond the file is
        // the file's error, never a judge written there without the record lock.
        if (nr > 0) {
            vorher = gelesen ? *gelesen : f.read(nr);
            k.SatzNrArchiv = vorher.SatzNrArchiv;
        }
    } catch (const MeetIoError& e) {
        return e.meldung();
    }
    k.Name.set(TrimBlanks(a.name).left(30));
    k.Verein = int16_t(a.verein);
    k.Gruppe = unsigned(std::clamp(a.gruppe, 1, 3));
    for (int i = 0; i < 5; ++i) k.Bemerkung[size_t(i)].set(a.bemerkungen.value(i).left(80));
    k.alternativVerein.set(TrimBlanks(a.alternativVerein).left(50));
    k.Abschnitt[0] = false;
    for (int s = 1; s < 256; ++s) k.Abschnitt[size_t(s)] = a.abschnitte[size_t(s)];
    if (nr <= 0) {
        k.SatzNrArchiv = 0;
        nr = haengeKampfrichterAn(meet, {}, [&] { return std::vector<Kampfrichtersatz>{k}; });
    } else {
        try {
            if (schreibeUeberGelesenes(f, nr, vorher, k, aufbauKampfrichtersatz()) == Rueckschrieb::Abgewiesen)
                return textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + benenneKampfrichter(meet, k));
        } catch (const MeetIoError& e) {
            return e.meldung();
        }
    }
    return QString();
}

int haengeKampfrichterAn(const Meet& meet, const std::function<bool(const std::vector<Kampfrichtersatz>&)>& waehle,
                         const std::function<std::vector<Kampfrichtersatz>()>& neu) {
    const qint64 n = belegeSaetze(
        meet.kariDatei(),
        [&](const std::vector<Kampfrichtersatz>& alle) { return waehle && !waehle(alle) ? qint64(-1) : qint64(alle.size()); },
        [&](qint64 erster) {
            std::vector<Kampfrichtersatz> saetze = neu();
            // A file without records gets its blank record 0 first.
            if (erster == 0) saetze.insert(saetze.begin(), Kampfrichtersatz{});
            return saetze;
        });
    if (n < 0) return -1;
    return int(n == 0 ? 1 : n);
}

QString KampfrichterLoeschen(const Meet& meet, int nr, const Kampfrichtersatz& gelesen) {
    if (nr <= 0) return QString();
    Kampfrichtersatz leer;
    leer.Name.set(QString(30, u' '));
    // The judge is deleted only as the user saw him: the whole record is what he is,
    // so a judge another station changed meanwhile is neither blanked nor half-blanked.
    static const Satzaufbau ganzerSatz{{}, {{0, qint64(sizeof(Kampfrichtersatz))}}};
    Kampfrichtersatz vorher = gelesen;
    Kampfrichtersatz neu = leer;
    Kampfrichtersatz jetzt;
    try {
        if (schreibeUeberGelesenes(meet.kariDatei(), nr, vorher, neu, ganzerSatz, &jetzt) != Rueckschrieb::Abgewiesen)
            return QString();
    } catch (const MeetIoError& e) {
        return e.meldung();
    }
    // Deleted at another station meanwhile: what the user asked for is done.
    if (recordBytes(jetzt) == recordBytes(leer)) return QString();
    return textSatzInzwischenGeaendert(QStringLiteral("Nicht gelöscht: ") + benenneKampfrichter(meet, gelesen));
}

} // namespace wellar
