#include "idpruefung.h"
#include "dateiaenderungen.h"

#include "meldepruefungen.h"
#include "pruefzustand.h"
#include "sanduhr.h"
#include "vereinsnamen.h"

#include "print/druckauftrag.h"

#include "exportdatei.h"
#include "ganzersatz.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "meet.h"
#include "vereinsdateiname.h"
#include "personen.h"
#include "satzbenennung.h"
#include "satzzugriff.h"
#include "sperren.h"
#include "texte.h"


#include <map>
#include <memory>
#include <vector>

namespace wellar {

namespace {

const QString kAuswahlDsv = QStringLiteral("Auswahlmannschaft DSV, LGrp. etc. [99]");
const QString kFehlt = QStringLiteral("-----fehlt-----");
const QString kAbfrage = QStringLiteral("\n\nAusdruck der ID-Kontrolle ?\n[ Ignorieren  =  Kontrolle deaktivieren ]");

// The extra data of person `nr`: Namen2.DAT holds records only as far as persons were
// given extra data, so a person beyond it has none (it names no record of another file).
Namen2Satz zusatzVon(const std::vector<Namen2Satz>& namen2, int nr) {
    return nr >= 0 && size_t(nr) < namen2.size() ? namen2[size_t(nr)] : Namen2Satz{};
}

// The extra data of the persons as the checks read them: a damaged record (the opening's
// report named it, and the opening reads past it) is none, never an ID that excuses a
// swimmer or one to fill up. Its place stays, so the numbers stay the persons'.
template <typename R>
std::vector<R> ohneSchaeden(const RecordFile<R>& datei, std::vector<R> saetze) {
    for (size_t i = 0; i < saetze.size(); ++i)
        if (satzBeschaedigt(datei, qint64(i), saetze[i])) saetze[i] = R{};
    return saetze;
}

bool istDsv(const Vereinssatz& v) { return v.Verband.text().startsWith(QStringLiteral("DSV")); }
bool istAuswahl(const Vereinssatz& v) { return v.Verband.text().startsWith(QStringLiteral("Auswahlmannschaft")); }
// Clubs whose swimmers need IDs.
bool geprueft(const Vereinssatz& v) { return istDsv(v) || v.Verband.text().startsWith(kAuswahlDsv); }
bool aktiv(char g) { return g == 'D' || g == 'M' || g == 'W'; }

// A printed value: empty as "-----fehlt-----", blanks and control characters as dots.
QString druckwert(const QString& t) {
    if (t.isEmpty()) return kFehlt;
    QString r = t;
    for (QChar& c : r)
        if (c.unicode() <= 32) c = QChar(0xB7);
    return r;
}

struct Meetangaben {
    int abAlter = 8;
    bool dbs = false;
    std::optional<qint64> bezugsjahr;
};

Meetangaben meetangaben(const Meet& meet) {
    Meetangaben a;
    const VeranstaltungTitSatz t = meet.titelSatz();
    a.abAlter = t.IdNrAbAlter;
    a.dbs = t.DBSVeranstaltung;
    const auto wks = meet.wkTitelDatei();
    const qint64 n = wks.exists() ? wks.count() : 0;
    if (n > 1) a.bezugsjahr = ganzeZahl(wks.read(n - 1).Datum.text().mid(6, 4));
    return a;
}

// A year of birth or an event date that is no number leaves the age unknown: the
// swimmer is checked.
bool idPflichtig(const Namensatz& p, const Meetangaben& a) {
    const auto jahr = ganzeZahl(TrimBlanks(p.Jahrgang.text()));
    if (!jahr || !a.bezugsjahr) return true;
    return *a.bezugsjahr - *jahr >= a.abAlter;
}

// Disabled-sports meets accept a swimmer with a DBS or IPC ID in place of the ID.
bool dbsAusnahme(const Namensatz& p, const Namen2Satz& p2, const Meetangaben& a) {
    return a.dbs && TrimBlanks(p.WkPass.text()).isEmpty() &&
           (!TrimBlanks(p2.WkPassDBS.text()).isEmpty() || !TrimBlanks(p2.WkPassIPC.text()).isEmpty());
}

// Rule of the automatic check: six characters, at least 1, 999999 exactly for selection teams.
bool idGueltig(const QString& id, bool auswahl) {
    const QString t = TrimBlanks(id);
    const auto n = ganzeZahl(t);
    return t.size() == 6 && n && *n >= 1 && (*n == 999999) == auswahl;
}

// Rule of the list and the HTML file. `zahl` is the text the number test reads.
bool idInListeGueltig(const QString& id, const QString& zahl, bool auswahl) {
    const QString t = TrimBlanks(id);
    const auto n = ganzeZahl(zahl);
    return t.size() >= 6 && t != u"000000" && n && *n >= 1 && (*n == 999999) == auswahl;
}

// The ID as the list prints it.
QString idText(const QString& id) {
    const QString t = TrimBlanks(id);
    if (t.size() <= 1 || (t.size() <= 5 && !ganzeZahl(t))) return druckwert(id);
    return druckwert(t);
}

struct Vereinsfehler {
    int nr;
    bool verband;  // the nation code of a foreign club, else the club code
};

// The club pass: record numbers, the fixed codes of selection teams and of clubs
// outside the federation are repaired (under the meet lock), faults collected in
// record order.
std::vector<Vereinsfehler> vereinsDurchlauf(Meet& meet, std::vector<Vereinssatz>& vereine, bool nationen,
                                            const Pruefzustand* z) {
    const auto datei = meet.vereineDatei();
    std::vector<Vereinsfehler> fehler;
    for (size_t c = 1; c < vereine.size(); ++c) {
        Vereinssatz& v = vereine[c];
        // A damaged club (its report named it) is no club with a code to check or mend.
        if (satzBeschaedigt(datei, qint64(c), v)) continue;
        const Vereinssatz gelesen = v;
        bool schreiben = false;
        if (v.SatzNr != c) {
            v.SatzNr = uint16_t(c);
            schreiben = true;
        }
        const QString verband = v.Verband.text();
        const QString code = v.Kennzahl.text();
        if (istDsv(v)) {
            if (!ganzeZahl(code) || code == u"0000" || code == u"9999") fehler.push_back({int(c), false});
        } else {
            const QString soll = istAuswahl(v) ? QStringLiteral("9999") : QStringLiteral("0000");
            if (code != soll) {
                v.Kennzahl.set(soll);
                schreiben = true;
            }
            if (nationen && verband.startsWith(QStringLiteral("andere"))) {
                QString nation = TrimBlanks(verband.mid(6));
                nation = TrimBlanks(nation.mid(1).chopped(nation.isEmpty() ? 0 : 1));
                for (QChar ch : nation) {
                    if (ch >= u'A' && ch <= u'Z') continue;
                    if (fehler.empty() || fehler.back().nr != int(c)) fehler.push_back({int(c), true});
                    if (z && z->versendenFreigeben) z->versendenFreigeben(false);
                }
            }
        }
        if (schreiben)
            unterMeetsperre(meet, [&](const Schreibrecht& recht) { repariereUeberGelesenes(recht, datei, qint64(c), gelesen, v, benenneVerein(gelesen)); });
    }
    return fehler;
}

// Pairs of swimmers with the same ID, later record first, in record order.
std::vector<std::pair<int, int>> doppelteIds(const std::vector<Namensatz>& namen) {
    std::map<qint64, std::vector<int>> nachNummer;
    std::vector<std::pair<int, int>> paare;
    for (int i = 1; i < int(namen.size()); ++i) {
        const Namensatz& p = namen[size_t(i)];
        if (!aktiv(QChar(char(p.Geschlecht)).toUpper().toLatin1())) continue;
        const qint64 n = ganzeZahl(TrimBlanks(p.WkPass.text())).value_or(0);
        if (n == 0 || n == 999999) continue;
        std::vector<int>& frueher = nachNummer[n];
        for (int j : frueher) paare.push_back({i, j});
        frueher.push_back(i);
    }
    return paare;
}

void abschalten(Pruefzustand& z) {
    z.schalteAus(1);
    ZeigeMeldung(QStringLiteral("Die automatische Kontrolle\n\nder Vereins- und Schwimmer-IDs\n\nwird ausgeschaltet !"), 1, 1, skOK, 0, 0, 0,
                 'W', 3, mrOK, true);
}

// Answer to a finding: "Ja" prints the complete list, "Ignorieren" switches the check off.
void beantworte(Meet& meet, Pruefzustand& z, int antwort) {
    if (antwort == mrJa) PrintIdCheckComplaints(meet, z, false);
    else if (antwort == mrIgnorieren) abschalten(z);
}

int frage(const QString& text) {
    return ZeigeMeldung(text + kAbfrage, 3, 1, skJa, skNein, skIgnorieren, 0, 'E', 3, mrNein, true);
}

QString listentitel(bool dbs) {
    return dbs ? QStringLiteral("zu beanstandende Vereins- bzw. DSV-Schwimmer-IDs")
               : QStringLiteral("zu beanstandende Vereins- bzw. Schwimmer-IDs");
}

// One job of the list; a begun job is ended on every way out.
class IdListe {
public:
    IdListe(Druckauftraege& a, bool dbs) : a_(a), k_(a.kit()), dbs_(dbs) {}
    ~IdListe() { schliesse(); }
    IdListe(const IdListe&) = delete;
    IdListe& operator=(const IdListe&) = delete;

    bool offen() const { return offen_; }
    bool beginne(const QString& jobtitel) {
        offen_ = StartIdComplaintsPrint(a_, jobtitel, listentitel(dbs_), y_);
        return offen_;
    }
    void zeile(const QString& a, const QString& b, const QString& c, const QString& d) {
        if (!a.isEmpty()) k_.PrintText(100, y_, a);
        k_.PrintText(900, y_, b);
        k_.PrintText(1700, y_, c);
        k_.PrintText(2000, y_, d);
        y_ += 45;
        k_.verarbeiteNachrichten();
    }
    void text(const QString& t, bool naechsteZeile) {
        k_.PrintText(100, y_, t);
        if (naechsteZeile) y_ += 45;
    }
    void abschnitt(const QString& t, const QString& zusatz = {}) {
        k_.SetFontBoldOn();
        k_.SetFontUnderlineOn();
        k_.SetFontHeight(50);
        k_.PrintText(100, y_, t);
        k_.SetFontHeight(45);
        k_.SetFontUnderlineOff();
        k_.SetFontBoldOff();
        if (!zusatz.isEmpty()) k_.PrintText(600, y_, zusatz);
        y_ += 75;
    }
    void umbruch(int unten) {
        if (k_.AdjustBottomY(unten) >= y_) return;
        k_.StartNewPage();
        y_ = 120;
        k_.SetFontBoldOn();
        k_.SetFontUnderlineOn();
        k_.SetFontHeight(50);
        k_.SetTextAlign(Textausrichtung::Mitte);
        k_.PrintText(1200, y_, listentitel(dbs_) + (dbs_ ? QStringLiteral("  (Fortsetzung)") : QStringLiteral("     (Fortsetzung)")));
        y_ += 100;
        k_.SetFontHeight(45);
        k_.SetFontBoldOff();
        k_.SetFontUnderlineOff();
        k_.SetTextAlign(Textausrichtung::Links);
    }
    void weiter(int n) { y_ += n; }
    void beende(const QString& endzeile) {
        k_.PrintText(100, y_, endzeile);
        schliesse();
    }

private:
    void schliesse() {
        if (!offen_) return;
        offen_ = false;
        a_.beendeAusdruck();
        QCoreApplication::processEvents();
    }
    Druckauftraege& a_;
    Druckkit& k_;
    bool dbs_;
    bool offen_ = false;
    int y_ = 120;
};

} // namespace

std::optional<qint64> ganzeZahl(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negativ = text[i++] == u'-';
    const int start = i;
    qint64 n = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9' || i - start >= 18) return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    if (i == start) return std::nullopt;
    return negativ ? -n : n;
}

bool StartIdComplaintsPrint(Druckauftraege& a, const QString& jobtitel, const QString& titel, int& y) {
    if (!a.beginneAusdruck(jobtitel, 1)) return false;
    Druckkit& k = a.kit();
    y = 120;
    k.SetFontSizeLarge();
    k.SetFontBoldOn();
    k.SetFontUnderlineOn();
    k.SetTextAlign(Textausrichtung::Mitte);
    k.PrintText(1200, y, titel);
    k.SetFontSizeNormal();
    k.SetFontBoldOff();
    k.SetFontUnderlineOff();
    k.SetTextAlign(Textausrichtung::Links);
    y += 150;
    return true;
}

bool PruefeDoppelteSchwimmerIDs(Meet& meet, Pruefzustand& z) {
    if (!z.pruefungAn(1)) return false;
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    const auto zeile = [&](const Namensatz& p) {
        const Vereinssatz v = satzAus(vereine, p.Verein, meet.vereineDatei().path());
        return TrimBlanks(p.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(p.Vorname.text()) + u'\n' +
               TrimBlanks(v.Bezeichnung.text()) + TrimBlanks(v.SGSchluessel.text());
    };
    // A swimmer whose club record is damaged (the opening's report named it) is read past.
    const auto vereinBeschaedigt = [&](const Namensatz& p) {
        return p.Verein < vereine.size() && satzBeschaedigt(meet.vereineDatei(), p.Verein, vereine[p.Verein]);
    };
    for (const auto& [i, j] : doppelteIds(namen)) {
        if (vereinBeschaedigt(namen[size_t(i)]) || vereinBeschaedigt(namen[size_t(j)])) continue;
        const int antwort = frage(QStringLiteral("Gleiche ID für mehrere Schwimmer:\n\n") + zeile(namen[size_t(i)]) + QStringLiteral("\n\n") +
                                  zeile(namen[size_t(j)]));
        if (antwort == mrJa) {
            PrintIdCheckComplaints(meet, z, false);
            return true;
        }
        if (antwort == mrIgnorieren) {
            abschalten(z);
            return false;
        }
    }
    return false;
}

void PruefeVereinsUndSchwimmerIDs(Meet& meet, Pruefzustand& z) {
    if (!z.eingabeSichtbar) return;
    const TeileEinzelnGanz einzeln(QStringLiteral("jeder Verein und jede Person wird für sich berichtigt; einen nicht mehr "
                                                  "berichtigten findet die nächste Prüfung"));
    CheckEventYearCoverage(meet);
    if (PruefeDoppelteSchwimmerIDs(meet, z)) return;
    if (!z.pruefungAn(1)) return;
    if (z.versendenFreigeben) z.versendenFreigeben(true);

    QString text;
    {
        Sanduhr uhr;
        std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
        const std::vector<Vereinsfehler> fehler = vereinsDurchlauf(meet, vereine, true, &z);
        if (!fehler.empty()) {
            text = QStringLiteral("Bitte kontrollieren Sie die Vereinskennzahlen !\n\n( u.a. bei \"") +
                   vereinKurz(vereine[size_t(fehler.back().nr)]) + QStringLiteral("\" )");
        } else if (meet.wkTitelDatei().exists() && meet.wkTitelDatei().count() > 1) {
            const Meetangaben a = meetangaben(meet);
            const auto namenDatei = meet.namenDatei();
            std::vector<Namensatz> namen = namenDatei.readAll();
            const auto n2 = meet.namen2Datei();
            const std::vector<Namen2Satz> namen2 = a.dbs && n2.exists() ? ohneSchaeden(n2, n2.readAll()) : std::vector<Namen2Satz>{};
            std::map<int, std::vector<int>> nachVerein;
            for (int p = 1; p < int(namen.size()); ++p)
                if (aktiv(char(namen[size_t(p)].Geschlecht))) nachVerein[namen[size_t(p)].Verein].push_back(p);
            for (size_t c = 1; c < vereine.size() && text.isEmpty(); ++c) {
                const Vereinssatz& v = vereine[c];
                if (!geprueft(v)) continue;
                for (int p : nachVerein[v.SatzNr]) {
                    Namensatz& s = namen[size_t(p)];
                    if (!idPflichtig(s, a)) continue;
                    if (dbsAusnahme(s, zusatzVon(namen2, p), a) || idGueltig(s.WkPass.text(), istAuswahl(v))) continue;
                    // An ID that is no number stays as typed: the message asks to check it, and
                    // what the user or an import wrote is what there is to check.
                    text = QStringLiteral("Bitte kontrollieren Sie die Schwimmer-ID, u.a. bei\n\n") + FormatPersonName(meet, s, false) +
                           u'\n' + vereinKurz(v);
                    break;
                }
            }
        }
    }
    if (!text.isEmpty()) beantworte(meet, z, frage(text));
}

void PrintIdCheckComplaints(Meet& meet, Pruefzustand& z, bool perClub) {
    if (!z.auftraege || !beanstandungslisteDrucken(z)) return;
    Sanduhr uhr;
    const Meetangaben a = meetangaben(meet);
    std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    const auto namenDatei = meet.namenDatei();
    std::vector<Namensatz> namen = namenDatei.readAll();
    const auto namen2Datei = meet.namen2Datei();
    std::vector<Namen2Satz> namen2 = namen2Datei.exists() ? ohneSchaeden(namen2Datei, namen2Datei.readAll()) : std::vector<Namen2Satz>{};

    auto liste = std::make_unique<IdListe>(*z.auftraege, a.dbs);
    if (!liste->beginne(QStringLiteral("ID-Prüfung"))) return;
    liste->abschnitt(QStringLiteral("Prüfung der Vereine"));
    const std::vector<Vereinsfehler> fehler = vereinsDurchlauf(meet, vereine, true, nullptr);
    size_t f = 0;
    for (size_t c = 1; c < vereine.size(); ++c) {
        for (; f < fehler.size() && fehler[f].nr == int(c); ++f) {
            const Vereinssatz& v = vereine[c];
            if (fehler[f].verband)
                liste->zeile({}, vereinKurz(v), QStringLiteral("Verband-Fehler:"), druckwert(TrimBlanks(v.Verband.text())));
            else
                liste->zeile({}, vereinLang(v).left(100), QStringLiteral("fehlerhafte ID:"), druckwert(v.Kennzahl.text()));
        }
        liste->umbruch(3050);
    }
    if (fehler.empty()) liste->text(QStringLiteral("----- Keine Beanstandungen -----"), perClub);
    if (!perClub) {
        liste->umbruch(2785);
        liste->weiter(45);
        liste->abschnitt(QStringLiteral("Prüfung der Aktiven"), QStringLiteral("( ab %1 Jahren )").arg(a.abAlter));
    } else {
        liste->beende(QStringLiteral("----- Ende dieser Beanstandungsliste -----"));
    }

    // Short numeric IDs are filled up with zeros (once, for every swimmer) as soon as
    // a club needs IDs.
    bool aufgefuellt = false;
    const auto fuelleAuf = [&] {
        aufgefuellt = true;
        for (int p = 1; p < int(namen.size()); ++p) {
            Namensatz& s = namen[size_t(p)];
            if (!aktiv(char(s.Geschlecht))) continue;
            const auto auffuellen = [](const QString& id) {
                const QString t = TrimBlanks(id);
                const auto n = ganzeZahl(t);
                return t.size() >= 2 && t.size() <= 5 && n && *n >= 0 ? t.rightJustified(6, u'0') : QString();
            };
            const QString id = auffuellen(s.WkPass.text());
            if (!id.isEmpty()) {
                const Namensatz gelesen = s;
                s.WkPass.set(id);
                unterMeetsperre(meet, [&](const Schreibrecht& recht) { repariereUeberGelesenes(recht, namenDatei, p, gelesen, s, benennePerson(gelesen)); });
            }
            if (a.dbs && p < int(namen2.size())) {
                Namen2Satz& s2 = namen2[size_t(p)];
                const QString dbs = auffuellen(s2.WkPassDBS.text());
                if (!dbs.isEmpty()) {
                    const Namen2Satz gelesen = s2;
                    s2.WkPassDBS.set(dbs);
                    unterMeetsperre(meet, [&](const Schreibrecht& recht) {
                        repariereUeberGelesenes(recht, namen2Datei, p, gelesen, s2,
                                                QStringLiteral("DBS-ID von ") + benennePerson(namen[size_t(p)]));
                    });
                }
            }
        }
    };

    std::map<int, std::vector<int>> nachVerein;
    for (int p = 1; p < int(namen.size()); ++p) nachVerein[namen[size_t(p)].Verein].push_back(p);
    std::vector<std::pair<int, int>> paare;
    bool zeilen = false;
    const auto oeffne = [&](const Vereinssatz& v) {
        if (!perClub || liste->offen()) return true;
        return liste->beginne(QStringLiteral("SL_") + Vereinsdateiname(v));
    };
    const auto swimmerZeile = [&](const Namensatz& s, const QString& art) {
        const QString verein = vereinLang(satzAus(vereine, s.Verein, meet.vereineDatei().path())).left(100);
        liste->zeile(FormatPersonName(meet, s, false), verein, art, idText(s.WkPass.text()));
    };
    for (size_t c = 1; c < vereine.size(); ++c) {
        const Vereinssatz& v = vereine[c];
        if (geprueft(v)) {
            if (!aufgefuellt) {
                fuelleAuf();
                paare = doppelteIds(namen);
            }
            for (int p : nachVerein[int(c)]) {
                const Namensatz& s = namen[size_t(p)];
                if (!aktiv(char(s.Geschlecht))) continue;
                const QString id = TrimBlanks(s.WkPass.text());
                if (idInListeGueltig(id, id, istAuswahl(v))) continue;
                if (dbsAusnahme(s, zusatzVon(namen2, p), a) || !idPflichtig(s, a)) continue;
                if (!oeffne(v)) return;
                zeilen = true;
                swimmerZeile(s, QStringLiteral("fehlerhafte ID:"));
                liste->umbruch(2915);
            }
        }
        if (!perClub) liste->umbruch(2785);
        if (!aufgefuellt && c == 1) paare = doppelteIds(namen);
        if (!perClub ? c == 1 : true) {
            for (const auto& [k, l] : paare) {
                if (perClub && namen[size_t(k)].Verein != c) continue;
                if (!oeffne(v)) return;
                zeilen = true;
                swimmerZeile(namen[size_t(k)], QStringLiteral("doppelte ID:"));
                swimmerZeile(namen[size_t(l)], QStringLiteral("doppelte ID:"));
                liste->umbruch(2915);
            }
        }
        if (perClub && liste->offen()) {
            liste->weiter(45);
            liste->beende(QStringLiteral("----- Ende dieser Beanstandungsliste -----"));
        }
    }
    if (!perClub) {
        if (!zeilen) liste->text(QStringLiteral("----- Keine Beanstandungen -----"), true);
        else liste->weiter(45);
        liste->beende(QStringLiteral("----- Ende der Beanstandungsliste -----"));
    }
}

void WriteIdCheckComplaintsHtml(Meet& meet, Pruefzustand& z) {
    const QString ordner = z.exportOrdner.isEmpty() ? meet.folder() : z.exportOrdner;
    const QString pfad = ordner + QStringLiteral("ID_Error.htm");
    QString gezeigt = pfad;
    gezeigt.replace(u'/', QStringLiteral(" / "));
    gezeigt.replace(u'\\', QStringLiteral(" \\ "));
    if (ZeigeMeldung(QStringLiteral("Die Beanstandungsliste\nwird in die Datei\n\n") + gezeigt + QStringLiteral("\n\nausgegeben."), 2, 1,
                     skOK, skAbbruch, 0, 0, 'I', 3, mrAbbruch, false) != mrOK)
        return;
    Sanduhr uhr;
    const Meetangaben a = meetangaben(meet);
    std::vector<Vereinssatz> vereine = meet.vereineDatei().readAll();
    const std::vector<Namensatz> namen = meet.namenDatei().readAll();
    const auto n2 = meet.namen2Datei();
    const std::vector<Namen2Satz> namen2 = n2.exists() ? n2.readAll() : std::vector<Namen2Satz>{};

    ExportDatei datei(pfad, 'H');
    QString fehler;
    if (!datei.oeffne(&fehler)) {
        ZeigeMeldung(fehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    const auto h = [](const QString& t) { return WandleInHTML('H', t); };
    const auto roh = [&](const QString& t) { datei.schreibeRoh(t); };
    const auto zelle = [&](const QString& t) { roh(QStringLiteral(" <td id=\"L09T\">") + h(t) + QStringLiteral("</td>")); };
    const auto spacer = [&] {
        roh(QStringLiteral("<tr>"));
        roh(QStringLiteral(" <td id=\"L09T\" colspan=\"4\">&nbsp;</td>"));
        roh(QStringLiteral("</tr>"));
    };
    const auto zeile = [&](const QString& person, const QString& verein, const QString& art, const QString& wert) {
        roh(QStringLiteral("<tr>"));
        if (person.isEmpty()) roh(QStringLiteral(" <td id=\"L09T\">&nbsp;</td>"));
        else zelle(person);
        zelle(verein);
        roh(QStringLiteral(" <td id=\"L09T\">&nbsp;") + h(art) + QStringLiteral("</td>"));
        zelle(wert);
        roh(QStringLiteral("</tr>"));
    };
    const auto einzeiler = [&](const QString& t) {
        roh(QStringLiteral("<tr>"));
        roh(QStringLiteral(" <td colspan=\"4\" id=\"L09T\">") + h(t) + QStringLiteral("</td>"));
        roh(QStringLiteral("</tr>"));
    };

    const Standardeinstellungen& st = meet.ctx().standard;
    WriteHtmlHead(meet, datei, st.StdHTMLHintergrund, st.StdWerbebanner, st.StdHTMLBannerHintergrund);
    WriteHtmlMeetHeader(meet, datei);
    roh(QString());
    roh(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
    roh(QStringLiteral("<tr>"));
    roh(QStringLiteral(" <td id=\"L09T\" width=\"210\">&nbsp;<br>&nbsp;</td>"));
    roh(QStringLiteral(" <td id=\"L09T\" width=\"210\">&nbsp;</td>"));
    roh(QStringLiteral(" <td id=\"L09T\" width=\" 85\">&nbsp;</td>"));
    roh(QStringLiteral(" <td id=\"L09T\" width=\" 75\">&nbsp;</td>"));
    roh(QStringLiteral("</tr>"));
    roh(QStringLiteral("<tr>"));
    roh(QStringLiteral(" <td id=\"C16T\" colspan=\"4\"><b><u>") + h(listentitel(a.dbs)) + QStringLiteral("</u></b></td>"));
    roh(QStringLiteral("</tr>"));
    spacer();
    roh(QStringLiteral("<tr>"));
    roh(QStringLiteral(" <td id=\"L11T\" colspan=\"4\"><b><u>") + h(QStringLiteral("Prüfung der Vereine")) + QStringLiteral("</u></b></td>"));
    roh(QStringLiteral("</tr>"));

    const std::vector<Vereinsfehler> vf = vereinsDurchlauf(meet, vereine, false, nullptr);
    for (const Vereinsfehler& f : vf) {
        const Vereinssatz& v = vereine[size_t(f.nr)];
        zeile({}, vereinLang(v).left(100), QStringLiteral("fehlerhafte ID:"), druckwert(v.Kennzahl.text()));
    }
    if (vf.empty()) einzeiler(QStringLiteral("----- Keine Beanstandungen -----"));
    spacer();
    roh(QStringLiteral("<tr>"));
    roh(QStringLiteral(" <td id=\"L11T\" colspan=\"4\"><b><u>") + h(QStringLiteral("Prüfung der Aktiven")) +
        QStringLiteral("</u></b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") +
        h(QStringLiteral("( ab %1 Jahren )").arg(a.abAlter)) + QStringLiteral("</td>"));
    roh(QStringLiteral("</tr>"));

    std::map<int, std::vector<int>> nachVerein;
    for (int p = 1; p < int(namen.size()); ++p) nachVerein[namen[size_t(p)].Verein].push_back(p);
    const auto swimmerZeile = [&](const Namensatz& s, const QString& art) {
        const QString verein = vereinLang(satzAus(vereine, s.Verein, meet.vereineDatei().path())).left(100);
        zeile(FormatPersonName(meet, s, false), verein, art, idText(s.WkPass.text()));
    };
    for (size_t c = 1; c < vereine.size(); ++c) {
        const Vereinssatz& v = vereine[c];
        if (!geprueft(v)) continue;
        for (int p : nachVerein[int(c)]) {
            const Namensatz& s = namen[size_t(p)];
            if (!aktiv(char(s.Geschlecht))) continue;
            // The number test reads the ID as stored: blanks after the digits are a fault.
            if (idInListeGueltig(s.WkPass.text(), s.WkPass.text(), istAuswahl(v))) continue;
            if (dbsAusnahme(s, zusatzVon(namen2, p), a) || !idPflichtig(s, a)) continue;
            swimmerZeile(s, QStringLiteral("fehlerhafte ID:"));
        }
    }
    for (const auto& [k, l] : doppelteIds(namen)) {
        swimmerZeile(namen[size_t(k)], QStringLiteral("doppelte ID:"));
        swimmerZeile(namen[size_t(l)], QStringLiteral("doppelte ID:"));
    }
    spacer();
    einzeiler(QStringLiteral("----- Ende der Beanstandungsliste -----"));
    roh(QStringLiteral("<tr>"));
    roh(QStringLiteral(" <td colspan=\"4\" id=\"L09T\">&nbsp;</td>"));
    roh(QStringLiteral("</tr>"));
    roh(QStringLiteral("</table>"));
    roh(QString());
    roh(QStringLiteral("</BODY>"));
    roh(QStringLiteral("</HTML>"));
    if (!datei.schliesse(&fehler)) ZeigeMeldung(fehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
}

} // namespace wellar
