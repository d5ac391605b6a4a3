#include "urkundenexport.h"
#include "jahrgangsueberschrift.h"
#include "meetverweise.h"

#include "begriffe.h"
#include "ergebnisgruppe.h"
#include "fields.h"
#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wertungsgeschlecht.h"
#include "wettkampftitel.h"
#include "zeiten.h"
#include "lists/teilnehmerdaten.h"
#include "vereinsdateiname.h"
#include "dialoghelfer.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace wellar {

namespace {

int staffelZahl(const WkTitelSatz& wk, const UrkundenExportOptionen& o) {
    return o.ohneStaffelAngaben || o.medaillen ? 0 : int(wk.Staffelteilnehmer);
}

QStringList feldnamen(const Meet& meet, const UrkundenExportOptionen& o, int n) {
    QStringList f;
    if (o.vornameSeparat) f << QStringLiteral("Vorname") << QStringLiteral("Familienname");
    else f << QStringLiteral("Name");
    f << QStringLiteral("Jahrgang");
    if (o.altersklasse) f << QStringLiteral("AK");
    if (meet.puffer().titel.Freiwasser) f << QStringLiteral("StartNr");
    f << QStringLiteral("Namenzusatz");
    if (o.handicaps) f << QStringLiteral("Handicap");
    f << QStringLiteral("Geschlecht") << QStringLiteral("Verein");
    if (o.medaillen) f << QStringLiteral("Ueberschrift") << QStringLiteral("Ergebnis");
    else f << QStringLiteral("Disziplin") << QStringLiteral("Endzeit");
    f << QStringLiteral("Punkte") << QStringLiteral("Gruppe") << QStringLiteral("Platz");
    for (int j = 1; j <= n; ++j) {
        f << QStringLiteral("Staffelteilnehmer%1").arg(j) << QStringLiteral("StaffelteilnehmerJG%1").arg(j);
        if (o.altersklasse) f << QStringLiteral("StaffelteilnehmerAK%1").arg(j);
    }
    f << QStringLiteral("Vereinsdateiname");
    return f;
}

// A value of the word-processor layout: in quotes with the text qualifier, and
// also without it when a ';' or a quote inside would break the line apart.
QString quoteField(const QString& wert, bool qualifizierer) {
    if (wert.isEmpty()) return wert;
    if (!qualifizierer && !wert.contains(QLatin1Char(';')) && !wert.contains(QLatin1Char('"'))) return wert;
    QString w = wert;
    w.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + w + QLatin1Char('"');
}

int jahrAusText(const QString& text, int ersatz) {
    bool ok = false;
    const int j = TrimBlanks(text).toInt(&ok);
    return ok ? j : ersatz;
}

struct Zeile {
    int verein = 0;
    QStringList werte;
};

struct Gruppe {
    Ergebnisgruppe regel;  // which rows the group holds
    QString label;
};

// The year groups of category `slot` with their labels; a women's or men's group of a
// mixed event names its gender.
std::vector<Gruppe> gruppenVon(const Meet& meet, const WkTitelSatz& wk, int slot, const Wertungskonservensatz& k, bool medaillen) {
    const auto term = [&](const QString& t) { return TranslateTerm(meet, t); };
    std::vector<Gruppe> g;
    for (const Ergebnisgruppe& r : jahrgangsgruppen(wk, slot, k)) {
        const QString& alt = r.jgAlt;
        const QString& jung = r.jgJung;
        QString label;
        if (k.Einzelwertung) {
            label = einzeljahrgangUeberschrift(alt, term);
        } else if (k.Serientitel) {
            const QString p = medaillen ? QString() : (term(QStringLiteral("Jahrgänge")) + QLatin1Char(' ')).left(10);
            if (alt == kGruppeOffenAlt && jung == kGruppeOffenJung) label = term(QStringLiteral("alle Jahrgänge"));
            else if (alt == kGruppeOffenAlt) label = p + jung + QLatin1Char(' ') + term(QStringLiteral("u.ä."));
            else if (jung == kGruppeOffenJung) label = p + alt + QLatin1Char(' ') + term(QStringLiteral("u.j."));
            else label = p + alt + QLatin1Char('-') + jung;
        } else {
            label = k.Gruppentitel.text();
        }
        g.push_back({r, titelMitGeschlecht(TrimBlanks(label), r.geschlecht, term)});
    }
    return g;
}

QString geschlechtText(const Meet& meet, char person, char wkGeschlecht, bool staffel, bool corel) {
    const auto t = [&](const char* s) { return TranslateTerm(meet, QString::fromUtf8(s)); };
    if (!staffel) {
        switch (person) {
        case 'D': return t("divers");
        case 'M': return t("männlich");
        case 'W': return t("weiblich");
        default: return t("unbekannt");
        }
    }
    switch (wkGeschlecht) {
    case 'M': return t("männlich");
    case 'W': return t("weiblich");
    case 'X': return QStringLiteral("mixed");
    case 'D':
        if (!corel) return t("divers");
        [[fallthrough]];
    default: return t("unbekannt");
    }
}

} // namespace

QStringList urkundenKopf(const Meet& meet, const UrkundenExportOptionen& o, int n) {
    const QStringList f = feldnamen(meet, o, n);
    if (!o.corel) {
        QStringList q;
        for (const QString& name : f) q << quoteField(name, o.textqualifizierer);
        return {q.join(QLatin1Char(';'))};
    }
    QStringList z{QString::number(f.size())};
    for (const QString& name : f) z << QLatin1Char('\\') + name + QLatin1Char('\\');
    z << QString();
    return z;
}

bool ExportUrkundenWk(Meet& meet, const QString& datei, UrkundenExportOptionen& o) {
    const char zs = o.medaillen ? 'A' : o.zeichensatz;
    const auto conv = [zs](const QString& s) { return WandleInHTML(zs, s); };
    meet.puffer().titel = meet.titelSatz();
    const VeranstaltungTitSatz& titel = meet.puffer().titel;
    const bool freiwasser = titel.Freiwasser;
    const bool englisch = titel.AusdruckInEnglisch;

    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    const QString wksPfad = meet.wkTitelDatei().path();
    // A chosen event beyond WkTitel.Dat is the file's error, never an event left out.
    int n = 0;
    if (!o.wettkaempfe.empty()) n = staffelZahl(satzAus(wks, o.wettkaempfe.front(), wksPfad), o);
    const QStringList kopf = urkundenKopf(meet, o, n);
    const int feldzahl = int(feldnamen(meet, o, n).size());

    // The meet files once for the whole export.
    const std::vector<Wertungskonservensatz> konserven = meet.wertungDatei().readAll();
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    const RecordFile<Klassensatz> klassenDatei = meet.schadenDatei();
    const std::vector<Klassensatz> klassen = klassenDatei.exists() ? klassenDatei.readAll() : std::vector<Klassensatz>{};

    std::vector<Zeile> zeilen;
    const int schritte = int(o.wettkaempfe.size());
    int schritt = 0;
    Verweispruefung verweise(meet);
    verweise.pruefeWettkaempfe();
    for (const int wkNr : o.wettkaempfe) {
        if (o.fortschritt) o.fortschritt(++schritt, schritte);
        if (wkNr < 1) continue;
        const WkTitelSatz& wk = satzAus(wks, wkNr, wksPfad);
        // A damaged event record, or a template or title beyond its file, ends the run
        // with the file's error: no place is left out for it. So do a place lost from
        // the end of the protocol and an entry lost from the end of Meldung.NNN.
        verweise.pruefe(dateien::WkTitelDat, 0, wkNr, wk);
        verweise.pruefeVerweiseAuf(wkdateien::Meldung, wkNr);
        verweise.pruefeDatei(wkdateien::Protokol, wkNr);
        meet.AssignEventFiles(wkNr);
        const QString testPfad = meet.path(Meet::eventFileName(wkdateien::TestProt, wkNr));
        const bool testProtokoll = QFile::exists(resolvePath(testPfad));
        const RecordFile<IndexSatz> folgeDatei = testProtokoll ? RecordFile<IndexSatz>(testPfad) : meet.protokolDatei();
        const std::vector<IndexSatz> folge = folgeDatei.exists() ? folgeDatei.readAll() : std::vector<IndexSatz>{};
        const RecordFile<Meldesatz> meldDatei = meet.meldungDatei();
        const std::vector<Meldesatz> meldungen = meldDatei.exists() ? meldDatei.readAll() : std::vector<Meldesatz>{};
        const int wkStaffel = staffelZahl(wk, o);
        const Staffelbeine beine = wkStaffel > 0 ? Staffelbeine(meet.staffelDatei(), int(wk.Staffelteilnehmer)) : Staffelbeine();

        bool ausgabeAK = false;
        if (o.altersklasse) {
            if (o.altersklassenAlleWK) ausgabeAK = true;
            else if (o.altersklasseAlleMasters) ausgabeAK = wk.Bestenliste == 1;
            else if (o.frageAltersklassen) o.frageAltersklassen(wkNr, ausgabeAK, o.altersklassenAlleWK, o.altersklasseAlleMasters);
            else AskShowAgeClasses(wk.WkNrAlpha.text(), ausgabeAK, o.altersklassenAlleWK, o.altersklasseAlleMasters);
        }
        const QString datum = wk.Datum.text();
        const QString disziplin = conv(TrimBlanks(BuildEventTitle(meet, wk, true)));

        for (int k = 1; k <= kMaxWertungen; ++k) {
            const WkWertung& w = wk.wertung(k);
            if (w.KonservenNr < 0) continue;
            if (!o.alleMoeglichenWertungen && !o.wertungen[size_t(k)]) continue;
            const Wertungskonservensatz& kon = satzAus(konserven, int(w.KonservenNr), meet.wertungDatei().path());
            for (const Gruppe& g : gruppenVon(meet, wk, k, kon, o.medaillen)) {
                for (size_t r = 1; r < folge.size(); ++r) {
                    // An entry, person or club beyond its file is the file error, never a
                    // certificate left out or one without its club.
                    const int eintrag = int(uint16_t(folge[r]));
                    if (eintrag < 1) continue;
                    const Meldesatz* m = &satzAus(meldungen, eintrag, meldDatei.path());
                    const Namensatz* p = &satzAus(namen, int(m->Name), meet.namenDatei().path());
                    const int vereinNr = int(p->Verein);
                    // The person's club exists before it is chosen or not.
                    verweise.pruefe(dateien::NamenDat, 0, int(m->Name), *p);
                    // The club is tested on its own: a test protocol skips only the place test.
                    if (!o.vereine.count(vereinNr)) continue;
                    const int jahr = jahrAusText(p->Jahrgang.text(), kJahrOhne);
                    const MeldeWertung& mw = m->Wertung[size_t(k - 1)];
                    int platz = int(mw.Platz);
                    if (!o.enm && mw.ENM != 0) platz = 32767;
                    const bool platzOk = testProtokoll || (platz >= o.vonPlatz && platz <= o.bisPlatz);
                    // The group test holds for a test protocol too: a row is written in the
                    // groups it is placed in, never in another gender's.
                    if (!platzOk || !g.regel.enthaelt(*p)) continue;
                    if (o.jahrgangsauswahl && !o.alleMoeglichenWertungen && !o.jahrgaenge.count(jahr)) continue;

                    const Vereinssatz* v = &satzAus(vereine, vereinNr, meet.vereineDatei().path());
                    const bool staffelZeile = p->Geschlecht == 'S' || p->Geschlecht == '.' || wk.Staffelteilnehmer > 0;
                    Zeile z;
                    z.verein = vereinNr;
                    QStringList& f = z.werte;
                    if (o.vornameSeparat)
                        f << conv(p->Vorname.trimmed()) << conv(GetNameAddition(*p) + p->Familienname.trimmed());
                    else
                        f << conv(FormatPersonName(meet, *p, true));
                    f << conv(p->Jahrgang.text());
                    if (o.altersklasse)
                        f << (ausgabeAK && !staffelZeile ? conv(AltersklasseText(p->Jahrgang.text(), datum, englisch)) : QString());
                    if (freiwasser) f << GetStartNumberText(meet, wkNr, eintrag, 0, false);
                    f << conv(GetNameAddition(*p));
                    if (o.handicaps) {
                        QString h;
                        const int schema = int(wk.trenneHandicaps);
                        if (schema > 0 && schema <= 16 && w.HandicapTrennung) {
                            const int klasse = int(p->Handicap[size_t(schema)]);
                            // A class beyond Schaden.Kla is the file's error (no file: no class names).
                            if (handicapKlasseZugelassen(w, klasse) && klassenDatei.exists())
                                h = conv(satzAus(klassen, klasse, klassenDatei.path()).trimmed());
                        }
                        f << h;
                    }
                    f << conv(geschlechtText(meet, char(p->Geschlecht), char(wk.Geschlecht), staffelZeile, o.corel));
                    QString verein;
                    if (v) {
                        verein = (!o.medaillen || o.corel) ? v->Langname.trimmed() : v->Bezeichnung.trimmed();
                        if (o.sgSchluessel && !v->SGSchluessel.trimmed().isEmpty()) verein += QLatin1Char(' ') + v->SGSchluessel.trimmed();
                    }
                    f << conv(verein);
                    f << disziplin;
                    QString ergebnis = TrimBlanks(FormatTimeForOutput(m->Endzeit.text(), meet.zeitform(), true));
                    ergebnis = conv(ergebnis);
                    if (o.medaillen) {
                        const QString einheit = freiwasser ? (englisch ? QStringLiteral("hours") : QStringLiteral("Std."))
                                                           : (englisch ? QStringLiteral("min") : QStringLiteral("Minuten"));
                        ergebnis += QLatin1Char(' ') + conv(einheit);
                    }
                    f << ergebnis;
                    f << conv(QString::number(std::llround(double(mw.Punkte))));
                    f << conv(g.label);
                    const QString platzText = QString::number(int(mw.Platz));
                    f << conv(o.medaillen ? TranslateTerm(meet, QStringLiteral("Platz")) + QLatin1Char(' ') + platzText : platzText);
                    // A team without members has no legs: its member columns stay empty.
                    const std::vector<Staffelsatz> legs = beine.von(*m);
                    for (int j = 1; j <= n; ++j) {
                        const Namensatz* t = nullptr;
                        if (j <= wkStaffel && j <= int(legs.size()))
                            t = &satzAus(namen, int(legs[size_t(j - 1)].Name), meet.namenDatei().path());
                        f << (t ? conv(FormatPersonName(meet, *t, true)) : QString());
                        f << (t ? conv(t->Jahrgang.text()) : QString());
                        if (o.altersklasse)
                            f << (t && ausgabeAK ? conv(AltersklasseText(t->Jahrgang.text(), datum, englisch)) : QString());
                    }
                    f << (v ? Vereinsdateiname(*v) : QString());
                    while (f.size() < feldzahl) f << QString();
                    zeilen.push_back(std::move(z));
                }
            }
        }
    }

    const auto zeilentext = [&](const Zeile& z) {
        QStringList q;
        for (const QString& w : z.werte) q << quoteField(w, o.textqualifizierer);
        return q.join(QLatin1Char(';'));
    };
    const auto sortiere = [&](std::vector<const Zeile*>& teil) {
        if (!o.sortiertNachNamen) return;
        std::stable_sort(teil.begin(), teil.end(), [&](const Zeile* a, const Zeile* b) {
            const QString ka = o.corel ? a->werte.value(0) : zeilentext(*a);
            const QString kb = o.corel ? b->werte.value(0) : zeilentext(*b);
            return ka.compare(kb, Qt::CaseInsensitive) < 0;
        });
    };

    // Rows grouped by club passes in the order of their sort keys.
    std::vector<const Zeile*> ausgabe;
    if (o.nachVereinen) {
        QStringList schluessel;
        std::set<int> mitZeilen;
        for (const Zeile& z : zeilen) mitZeilen.insert(z.verein);
        for (const int nr : o.vereine) {
            // A club with rows was found when they were made (on the disk, when another
            // station added it meanwhile): its rows are never left out here.
            if (!mitZeilen.count(nr)) continue;
            const Vereinssatz& v = satzAus(vereine, nr, meet.vereineDatei().path());
            QString s = v.Bezeichnung.trimmed() + v.SGSchluessel.text() + QLatin1Char('\t') + QString::number(nr);
            if (o.nachVereinsort) s = v.Vereinsort.trimmed() + s;
            if (o.nachVerband) s = v.Verband.trimmed() + s;
            schluessel << s;
        }
        std::stable_sort(schluessel.begin(), schluessel.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (const QString& s : schluessel) {
            const int nr = s.section(QLatin1Char('\t'), -1).toInt();
            std::vector<const Zeile*> teil;
            for (const Zeile& z : zeilen)
                if (z.verein == nr) teil.push_back(&z);
            sortiere(teil);
            ausgabe.insert(ausgabe.end(), teil.begin(), teil.end());
        }
    } else {
        for (const Zeile& z : zeilen) ausgabe.push_back(&z);
        sortiere(ausgabe);
    }

    const QString pfad = resolvePath(datei);
    if (ausgabe.empty()) {
        QFile::remove(pfad);
        ZeigeMeldung(QStringLiteral("Die Datei konnte\nn i c h t   angelegt werden,\nda kein Datensatz abzuspeichern war !"), 1, 1,
                     skOK, 0, 0, 0, 'E', 3, mrOK, true);
        if (o.direktausdruck) {
            const QString t = o.medaillen
                                  ? QStringLiteral("Falls Sie jetzt Ihre Medaillen einrichten möchten,\nwählen Sie den Menüpunkt "
                                                   "\"Medaillen aus Datei\"\nund nehmen die dortige Test-Datei !")
                                  : QStringLiteral("Falls Sie jetzt Ihre Urkunden einrichten möchten,\nwählen Sie den Menüpunkt "
                                                   "\"Urkunden aus Datei\"\nund nehmen dort eine Urkunden-Test-Datei !");
            ZeigeMeldung(t, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        }
        return false;
    }

    QByteArray bytes;
    for (const QString& z : kopf) bytes += toCp1252(z) + "\r\n";
    for (const Zeile* z : ausgabe) {
        if (o.corel) {
            for (const QString& w : z->werte) bytes += toCp1252(QLatin1Char('\\') + w + QLatin1Char('\\')) + "\r\n";
            bytes += "\r\n";
        } else {
            bytes += toCp1252(zeilentext(*z)) + "\r\n";
        }
    }
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        zeigeFehler(QStringLiteral("Die Datei\n%1\nkonnte nicht geschrieben werden !").arg(datei));
        return false;
    }
    if (!o.direktausdruck) ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    return true;
}

} // namespace wellar
