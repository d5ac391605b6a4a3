#include "wettkampfformular.h"

#include "einrichtungsregeln.h"

#include "wettkampf.h"

#include <QDate>
#include <QRegularExpression>

namespace wellar {

const QStringList& geschlechtWorte() {
    static const QStringList l{QStringLiteral("männlich"), QStringLiteral("weiblich"), QStringLiteral("mixed")};
    return l;
}

const QStringList& bahnenListe() {
    static const QStringList l = [] {
        QStringList t;
        for (int n = 1; n <= 20; ++n) {
            t << QString::number(n).rightJustified(2, QLatin1Char(' '));
            if (n <= 10) t << QString::number(n).rightJustified(2, QLatin1Char(' ')) + QStringLiteral(", doppelt");
        }
        return t;
    }();
    return l;
}

const QStringList& ausuebungListe() {
    static const QStringList l{QStringLiteral("ganze Lage"),  QStringLiteral("nur Beinschlag"), QStringLiteral("nur Armzug"),
                               QStringLiteral("nur Start"),   QStringLiteral("nur Wende"),      QStringLiteral("nur Gleiten"),
                               QStringLiteral("sonstiges")};
    return l;
}

const QStringList& bestenlisteListe() {
    static const QStringList l{QStringLiteral("Standard-Wettkampf"),
                               QStringLiteral("reiner Masters-Wettkampf"),
                               QStringLiteral("kindgerechter Wettkampf"),
                               QStringLiteral("vereinfachter Wettkampf"),
                               QStringLiteral("Wettkampf für Para-Schwimmer"),
                               QStringLiteral("andere Organe (Schule, Polizei, ...)")};
    return l;
}

const QStringList& schwimmstilListe() {
    static const QStringList l{QStringLiteral("Freistil"), QStringLiteral("Brust"),  QStringLiteral("Rücken"),
                               QStringLiteral("Schmetterling"), QStringLiteral("Lagen"), QStringLiteral("sonstige")};
    return l;
}

int bestenlisteIndex(int wert) {
    if (wert >= 0 && wert <= 4) return wert;
    if (wert == 9) return 5;
    return -1;
}

int bestenlisteWert(int index) { return index == 5 ? 9 : index; }

QString bahnenText(int bahnen, bool doppelt) {
    QString t = QString::number(bahnen).rightJustified(2, QLatin1Char(' '));
    if (doppelt) t += QStringLiteral(", doppelt");
    return t;
}

// ---------------------------------------------------------------- times

QString zeitFeldText(const QString& eingabe, bool freiwasser) {
    QString t = eingabe.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    int h = 0, m = 0, s = 0, hs = 0;
    if (freiwasser) {
        static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2}):(\\d{1,2}),(\\d{1,2})$"));
        const auto mt = re.match(t);
        if (!mt.hasMatch()) return QString();
        h = mt.captured(1).toInt();
        m = mt.captured(2).toInt();
        s = mt.captured(3).toInt();
        hs = mt.captured(4).leftJustified(2, QLatin1Char('0')).toInt();
        if (m > 59 || s > 59) return QString();
        return QString(QChar(64 + h)) + QStringLiteral("%1%2,%3")
                                             .arg(m, 2, 10, QLatin1Char('0'))
                                             .arg(s, 2, 10, QLatin1Char('0'))
                                             .arg(hs, 2, 10, QLatin1Char('0'));
    }
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{1,2}),(\\d{1,2})$"));
    static const QRegularExpression ziffern(QStringLiteral("^\\d{1,6}$"));
    if (const auto mt = form.match(t); mt.hasMatch()) {
        m = mt.captured(1).toInt();
        s = mt.captured(2).toInt();
        hs = mt.captured(3).leftJustified(2, QLatin1Char('0')).toInt();
    } else if (ziffern.match(t).hasMatch()) {
        const QString z = t.rightJustified(6, QLatin1Char('0'));
        m = z.left(2).toInt();
        s = z.mid(2, 2).toInt();
        hs = z.right(2).toInt();
    } else {
        return QString();
    }
    if (s > 59) return QString();
    return QStringLiteral("%1:%2,%3").arg(m, 2, 10, QLatin1Char(' ')).arg(s, 2, 10, QLatin1Char('0')).arg(hs, 2, 10, QLatin1Char('0'));
}

QString zeitAnzeige(const QString& gespeichert, bool freiwasser) {
    if (!freiwasser || gespeichert.isEmpty()) return gespeichert;
    const QString t = freiwasserZeitgrenze(gespeichert);
    const QChar c = t.at(0);
    if (c.unicode() < 64 || t.size() < 8) return t;
    return QStringLiteral("%1:%2:%3").arg(c.unicode() - 64, 2, 10, QLatin1Char(' ')).arg(t.mid(1, 2), t.mid(3));
}

// ---------------------------------------------------------------- mapping

EventForm formularAusSatz(const WkTitelSatz& wk, bool isoDatum, bool freiwasser) {
    EventForm f;
    f.wkNrAlpha = wk.WkNrAlpha.trimmed();
    f.abschnitt = wk.Abschnitt;
    f.name = wk.Name.text();
    f.datum = wk.Datum.trimmed();
    if (isoDatum) {
        const QDate d = QDate::fromString(f.datum, QStringLiteral("dd.MM.yyyy"));
        if (d.isValid()) f.datum = d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    switch (char(wk.Geschlecht)) {
    case 'M': f.geschlecht = geschlechtWorte().at(0); break;
    case 'W': f.geschlecht = geschlechtWorte().at(1); break;
    case 'X': f.geschlecht = geschlechtWorte().at(2); break;
    default: break;
    }
    f.bahnen = bahnenText(wk.Bahnen, wk.Doppelbelegung);
    f.aeltester = wk.AeltesterJg.trimmed();
    f.juengster = wk.JuengsterJg.trimmed();
    f.minimalZeit = zeitAnzeige(wk.minimalZeit.text(), freiwasser);
    f.maximalZeit = zeitAnzeige(wk.maximalZeit.text(), freiwasser);
    f.vorlaufVonWk = wk.VorlaufVonWk;
    f.staffelteilnehmer = wk.Staffelteilnehmer;
    f.zwischenzeiten = wk.Zwischenzeiten;
    f.ausuebung = wk.Ausuebung;
    f.bestenliste = bestenlisteIndex(wk.Bestenliste);
    f.benutzeHandicap = wk.trenneHandicaps != 0;
    f.trenneHandicaps = wk.trenneHandicaps != 0 ? int(wk.trenneHandicaps) : 1;
    f.sortiertNachPunkten = wk.SortiertNachPunkten;
    f.endzeitIstDezimal = wk.EndzeitIstDezimal;
    f.anschlussRangliste = wk.AnschlussRangliste;
    f.ranglistenProfil = wk.RanglistenProfil.trimmed();
    f.schwimmstilDSV = wk.Schwimmstil_DSV;
    return f;
}

namespace {

bool jahrGueltig(const QString& t, const QString& offen) {
    if (t == offen) return true;
    bool ok = false;
    const int j = t.toInt(&ok);
    return ok && t.size() == 4 && j >= 1900 && j <= 2100;
}

} // namespace

QString satzAusFormular(const EventForm& f, int nr, bool isoDatum, bool freiwasser, WkTitelSatz& wk) {
    WkTitelSatz s = wk;
    const QString alpha = f.wkNrAlpha.trimmed();
    if (alpha.isEmpty() || toCp1252(alpha).size() > 4)
        return QStringLiteral("Bitte geben Sie eine Wettkampf-Nummer\nmit höchstens 4 Zeichen ein !");
    const QString name = f.name.trimmed();
    if (name.isEmpty()) return QStringLiteral("Bitte geben Sie die Wettkampf-Bezeichnung ein !");
    if (toCp1252(name).size() > 39) return QStringLiteral("Die Wettkampf-Bezeichnung ist zu lang\n( höchstens 39 Zeichen ) !");
    if (f.abschnitt < 1 || f.abschnitt > 99) return QStringLiteral("Der Abschnitt muss zwischen 1 und 99 liegen !");

    const QDate datum = QDate::fromString(f.datum.trimmed(), isoDatum ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd.MM.yyyy"));
    if (!datum.isValid()) return QStringLiteral("Das Datum \"") + f.datum.trimmed() + QStringLiteral("\" ist ungültig !");

    const int g = int(geschlechtWorte().indexOf(f.geschlecht));
    if (g < 0) return QStringLiteral("Bitte wählen Sie das Geschlecht des Wettkampfes !");

    bool ok = false;
    const int bahnen = f.bahnen.left(2).trimmed().toInt(&ok);
    if (!ok || bahnen < 1 || bahnen > 99) return QStringLiteral("Bitte wählen Sie die Anzahl der Bahnen !");

    const QString alt = f.aeltester.trimmed(), jung = f.juengster.trimmed();
    if (!jahrGueltig(alt, QStringLiteral("u.ä.")))
        return QStringLiteral("Beim \"ältesten Jahrgang\"\nsind nur \"u.ä.\" oder eine Jahreszahl\nvon 1900 bis 2100 erlaubt !");
    if (!jahrGueltig(jung, QStringLiteral("u.j.")))
        return QStringLiteral("Beim \"jüngsten Jahrgang\"\nsind nur \"u.j.\" oder eine Jahreszahl\nvon 1900 bis 2100 erlaubt !");
    if (alt.toInt() > 0 && jung.toInt() > 0 && alt.toInt() > jung.toInt())
        return QStringLiteral("Der älteste Jahrgang liegt nach dem jüngsten Jahrgang !");

    const QString minZeit = zeitFeldText(f.minimalZeit, freiwasser);
    const QString maxZeit = zeitFeldText(f.maximalZeit, freiwasser);
    if (minZeit.isEmpty() || maxZeit.isEmpty())
        return QStringLiteral("Ungültige Zeitangabe\n(minimale oder maximale Endzeit) !");
    if (f.staffelteilnehmer < 0 || f.staffelteilnehmer > 99)
        return QStringLiteral("Die Anzahl der Staffelteilnehmer muss zwischen 0 und 99 liegen !");
    if (f.zwischenzeiten < 0 || f.zwischenzeiten > 30)
        return QStringLiteral("Es sind höchstens 30 Zwischenzeiten möglich !");
    if (f.benutzeHandicap && (f.trenneHandicaps < 1 || f.trenneHandicaps > 16))
        return QStringLiteral("Die Handicap-Nummer muss zwischen 1 und 16 liegen !");

    s.WkNr = int16_t(nr);
    s.WkNrAlpha.set(alpha);
    s.Abschnitt = uint8_t(f.abschnitt);
    s.Name.set(QLatin1Char(' ') + name);
    s.Datum.set(datum.toString(QStringLiteral("dd.MM.yyyy")));
    s.Geschlecht = "MWX"[g];
    s.Bahnen = uint8_t(bahnen);
    s.Doppelbelegung = f.bahnen.contains(QStringLiteral(", doppelt"));
    s.AeltesterJg.set(alt);
    s.JuengsterJg.set(jung);
    s.minimalZeit.set(minZeit);
    s.maximalZeit.set(maxZeit);
    s.VorlaufVonWk = uint16_t(std::max(0, f.vorlaufVonWk));
    s.Zwischenzeiten = uint8_t(f.zwischenzeiten);
    s.Staffelteilnehmer = uint16_t(f.staffelteilnehmer);
    s.trenneHandicaps = uint8_t(f.benutzeHandicap ? f.trenneHandicaps : 0);
    s.Ausuebung = uint8_t(std::clamp(f.ausuebung, 0, 6));
    // An unknown stored kind (255 from an import) stays as it is until one is chosen.
    if (f.bestenliste >= 0) s.Bestenliste = uint8_t(bestenlisteWert(f.bestenliste));
    s.SortiertNachPunkten = f.sortiertNachPunkten;
    s.EndzeitIstDezimal = f.endzeitIstDezimal;
    s.AnschlussRangliste = f.anschlussRangliste;
    s.RanglistenProfil.setPadded(f.ranglistenProfil.trimmed());
    s.Schwimmstil_DSV = uint8_t(std::clamp(f.schwimmstilDSV, 0, 5));
    wk = s;
    return QString();
}

QString pruefeWettkampf(const std::vector<WkTitelSatz>& alle, int nr, const WkTitelSatz& wk,
                        const std::vector<Wertungskonservensatz>& konserven) {
    if (ersteWertungFehlt(wk))
        return QStringLiteral("Fehler bei \" Wertung \" !\n\nBitte legen Sie mindestens eine Wertung an.");
    const QString alpha = wk.WkNrAlpha.trimmed();
    const int n = int(alle.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        if (i == nr) continue;
        if (alle[size_t(i)].WkNrAlpha.trimmed().compare(alpha, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Die Wettkampf-Nummer \"") + alpha + QStringLiteral("\" ist bereits\nan die lfd. WK-Nr. ") +
                   QString::number(i) + QStringLiteral(" vergeben !");
    }
    const int v = wk.VorlaufVonWk;
    if (v != 0 && (v == nr || v > n))
        return QStringLiteral("Der Wettkampf ") + QString::number(v) +
               QStringLiteral(" kann nicht als Vor- bzw. Endlauf\ndieses Wettkampfes eingetragen werden !");
    if (wk.Zwischenzeiten > 30) return QStringLiteral("Es sind höchstens 30 Zwischenzeiten möglich !");
    if (const int k = staffelJahrgangswertung(wk, Satzliste<Wertungskonservensatz>(konserven, QString())); k > 0)
        return QStringLiteral("Jahrgangswertungen sind in\nStaffel-Wettkämpfen nicht zugelassen !\n\n"
                              "Bitte korrigieren Sie die ") +
               QString::number(k) + QStringLiteral(". Wertung.");
    return doppelteWertung(wk);
}

} // namespace wellar
