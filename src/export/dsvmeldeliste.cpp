#include "dsvschreiber.h"
#include "ausgabepersonen.h"
#include "meldgeld.h"

#include "hinweis.h"
#include "lesepuffer.h"
#include "meetverweise.h"
#include "meldeversand.h"
#include "ordnerpuffer.h"
#include "paths.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "verbandscode.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <map>
#include <optional>

namespace wellar {

namespace {

bool istGanzzahl(const QString& t) {
    static const QRegularExpression z(QStringLiteral("^ *[+-]?\\d+ *$"));
    return z.match(t).hasMatch();
}

bool istStaffel(const Namensatz& n) { return n.Geschlecht == 'S' || n.Geschlecht == 's'; }

} // namespace

QHash<int, QString> NummeriereStaffeln(const Meet& meet, int verein) {
    QHash<int, QString> nummern;
    const auto namen = meet.namenDatei().readAll();
    QHash<int, int> hoechste;
    for (size_t r = 1; r < namen.size(); ++r) {
        const Namensatz& n = namen[r];
        if (!istStaffel(n) || (verein >= 0 && n.Verein != verein)) continue;
        const QString f = n.Familienname.text();
        const qsizetype p = f.indexOf(QStringLiteral(". Mannschaft"));
        if (p < 1) continue;
        const int nr = istGanzzahl(f.left(p)) ? f.left(p).trimmed().toInt() : 0;
        if (nr <= 0) continue;
        nummern.insert(int(r), QString::number(nr));
        hoechste[n.Verein] = std::max(hoechste.value(n.Verein), nr);
    }
    static const char* const kKlassen[] = {"Jugend E (", "Jugend D (", "Jugend C (", "Jugend B (",
                                           "Jugend A (", "Junioren (", "Altersklasse 20 (", "offene Klasse ("};
    for (size_t r = 1; r < namen.size(); ++r) {
        const Namensatz& n = namen[r];
        if (!istStaffel(n) || (verein >= 0 && n.Verein != verein) || nummern.contains(int(r))) continue;
        const QString f = n.Familienname.text();
        bool klasse = false;
        for (const char* k : kKlassen) klasse = klasse || f.contains(QString::fromUtf8(k));
        if (!klasse) {
            const int nr = ++hoechste[n.Verein];
            nummern.insert(int(r), u'-' + QString::number(nr));
        } else {
            QString t = f;
            while (t.contains(u'(')) t.remove(0, 1);
            while (t.contains(u')')) t.chop(1);
            nummern.insert(int(r), u'-' + t);
        }
    }
    return nummern;
}

int MastersBezugsjahr(const Meet& meet) {
    // Section 1 beyond Abschnitt.Dat is its error as well.
    return AbschnittsDatum(meet, 1, meet.abschnittDatei().read(1)).year();
}

QString MastersAltersklasse(const Meet& meet, const QString& jahrgang) { return MastersAltersklasse(MastersBezugsjahr(meet), jahrgang); }

QString MastersAltersklasse(int jahr, const QString& jahrgang) {
    bool jOk = false;
    const int j = jahrgang.left(10).trimmed().toInt(&jOk);
    const int alter = jahr - (jOk ? j : jahr);
    if (alter >= 0 && alter <= 19) return QString();
    if (alter >= 20 && alter <= 99) return QString::number(alter / 5 * 5);
    return QStringLiteral("100");
}

DsvSchreibErgebnis SchreibeVereinsmeldeliste(Meet& meet, int version, DsvMeldelisteAngaben& a) {
    // The list reads the meet only: each file once, and the folder listed once for the
    // optional files it asks for.
    Ordnerpuffer ordner;
    Lesepuffer lesen;
    DsvSchreibErgebnis e;
    DsvKontext k;
    k.IstDSV7 = version == 7;
    const auto wks = meet.wkTitelDatei().readAll();
    bool abschnittMitWk[256] = {};
    for (size_t n = 1; n < wks.size(); ++n) abschnittMitWk[wks[n].Abschnitt] = true;
    const Vereinssatz v = meet.vereineDatei().read(a.verein);
    // The meet's title as the disk holds it (through the door): one of bytes FF is the
    // file's error, never "ÿÿÿ" in the list's name.
    const VeranstaltungTitSatz titel = meet.titelSatz();

    const QString d = wks.empty() ? QString() : wks.back().Datum.text();
    const QString basis = joinPath(a.ordner, d.mid(6, 4) + u'-' + d.mid(3, 2) + u'-' + d.left(2) + u'-' +
                                                 MakeAsciiName(titel.Ort.text(), QString(), 8) + u'-' +
                                                 MakeAsciiName(v.Langname.text(), v.SGSchluessel.text(), 16) + QStringLiteral("-Me."));
    e.pfad = basis + QStringLiteral("DSVx");
    const QString frage = QStringLiteral("Eine gleichnamige Datei besteht bereits !\n\nÜberschreiben ?");
    bool vorhanden = false;
    for (const QString& endung : {QStringLiteral("DSVx"), k.IstDSV7 ? QStringLiteral("DSV7") : QStringLiteral("DSV6"), QStringLiteral("ZIP")})
        vorhanden = vorhanden || QFileInfo::exists(basis + endung);
    if (vorhanden && !a.ohneUeberschreibfrage && ZeigeMeldung(frage, 2, 1, skJa, skNein, 0, 0, 'W', 3, mrNein, true) != mrJa) return e;

    // The club's association must give its state federation and nation.
    bool gueltig = false;
    QString code = GetAssociationCode(v.Verband.text(), &gueltig);
    if (gueltig) code = code.remove(8, 9).mid(5);
    const QString name = ClubNameWithSgKey(v, true);
    if (!gueltig || code.contains(QStringLiteral(";;"))) {
        zeigeFehler(QStringLiteral("Datenfehler bei Verein\n") + name + QStringLiteral("\n( Nation / LSV )\n\nExport wird abgebrochen"));
        return e;
    }

    // The contact the entry file dialog shows the user for confirmation; the dots
    // of a club an import created are no contact and stay out of the file.
    Meldeadresse m;
    if (a.kontakt) {
        m = *a.kontakt;
    } else {
        Meldedateidaten kd;
        FuelleMeldendenVerein(meet, a.verein, kd);
        m = kd.M;
    }
    auto kontakt = [](const QString& t) { return KontaktangabeFehlt(StripLeadingQuestionMarks(t)) ? QString() : t; };
    const QString partner = kontakt(m.Partner);
    // The contact's name and e-mail are required fields of the list: a list
    // without them is refused before anything is written.
    QStringList fehlt;
    if (partner.isEmpty()) fehlt << QStringLiteral("Ansprechpartner");
    if (CleanDsvField(kontakt(m.eMail)).isEmpty()) fehlt << QStringLiteral("E-Mail");
    if (!fehlt.isEmpty() && !a.entwurf) {
        zeigeFehler(QStringLiteral("Die Vereinsmeldeliste für den Verein\n") + name +
                    QStringLiteral("\nwurde nicht angelegt.\n\nEs fehlen Angaben zum Ansprechpartner: ") + fehlt.join(QStringLiteral(", ")));
        return e;
    }

    // An entry lost from the end of an event's Meldung.NNN (still named by its heats, its
    // protocol or its entry list) is the file's error before anything is written, never
    // a start left out of the list.
    // The list goes by person: a start whose swimmer lies beyond Namen.DAT, or a person
    // whose club lies beyond Vereine.Dat, is the file's error, never left out in silence.
    Verweispruefung verweise(meet);
    verweise.pruefeWettkaempfe();
    verweise.pruefeDatei(dateien::NamenDat, 0);
    for (int wk = 1; wk < int(wks.size()); ++wk) verweise.pruefeVerweiseAuf(wkdateien::Meldung, wk);

    DsvListe liste(e.pfad);
    if (!liste.oeffne(QString())) return e;
    DsvSchreiber s(meet, k, liste);
    s.WriteDsvListHead(2);
    s.WriteDsvSectionsAndEvents(false, true, false, false, [](int) { return true; });
    QString kennzahl = TrimBlanks(v.Kennzahl.text()).rightJustified(4, u'0');
    if (kennzahl == u"0000") kennzahl = QStringLiteral("0");
    liste.zeile(QStringLiteral("VEREIN:") + CleanDsvField(name) + u';' + kennzahl + u';' + code);
    liste.zeile(QStringLiteral("ANSPRECHPARTNER:") + CleanDsvField(partner.isEmpty() ? QString() : FamilyNameFirst(k, partner)) + u';' +
                CleanDsvField(kontakt(m.Strasse)) + u';' + CleanDsvField(kontakt(m.PLZ)) + u';' + CleanDsvField(kontakt(m.Ort)) + u';' +
                NationCodeOfText(kontakt(m.Land)) + u';' + CleanDsvField(StripLeadingQuestionMarks(kontakt(m.Telefon))) + u';' +
                CleanDsvField(StripLeadingQuestionMarks(kontakt(m.Fax))) + u';' + CleanDsvField(kontakt(m.eMail)) + u';');

    const auto karis = meet.kariDatei().exists() ? meet.kariDatei().readAll() : std::vector<Kampfrichtersatz>{};
    int nr = 0;
    for (int kr : a.kampfrichter) {
        // An official chosen in the dialog and no longer in Kari.dat is the file's error,
        // never an official left out of the list.
        const Kampfrichtersatz& kari = satzAus(karis, kr, meet.kariDatei().path());
        ++nr;
        static const char* const kGruppe[] = {"", "WKR;", "AUS;", "SCH;"};
        liste.zeile(QStringLiteral("KARIMELDUNG:%1;").arg(nr) + CleanDsvField(FamilyNameFirst(k, kari.Name.text())) + u';' +
                    (kari.Gruppe >= 1 && kari.Gruppe <= 3 ? QLatin1String(kGruppe[kari.Gruppe]) : QLatin1String("")));
        for (int n = 1; n <= 255; ++n)
            if (abschnittMitWk[n] && kari.Abschnitt[size_t(n)]) liste.zeile(QStringLiteral("KARIABSCHNITT:%1;%2;;").arg(nr).arg(n));
        ++a.SummeKaris;
    }

    // Coaches of every person of the meet.
    const auto namen = meet.namenDatei().readAll();
    const auto namen2 = meet.namen2Datei().exists() ? meet.namen2Datei().readAll() : std::vector<Namen2Satz>{};
    const auto trainer = meet.trainerDatei().exists() ? meet.trainerDatei().readAll() : std::vector<Trainersatz>{};
    // A coach number of Namen2.dat beyond Trainer.dat is the file's error, never a swimmer without coach.
    auto trainerName = [&](int t) {
        return t >= 1 ? TrimBlanks(satzAus(trainer, t, meet.trainerDatei().path()).text()) : QString();
    };
    QSet<int> markiert;
    for (size_t r = 1; r < namen2.size(); ++r)
        if (namen2[r].TrainerNr >= 1 && namen2[r].TrainerNr <= 500) markiert.insert(namen2[r].TrainerNr);
    for (size_t t = 1; t < trainer.size(); ++t)
        if (markiert.contains(int(t)) && !trainerName(int(t)).isEmpty())
            liste.zeile(QStringLiteral("TRAINER:%1;").arg(t) + FamilyNameFirst(k, trainer[t].text()).left(40) + u';');

    // Every event's entries read once, and each person's starts found through one index
    // (person -> event and entry, in event order): the starts of a club of many persons
    // never copy an event's entries once per person.
    std::vector<std::vector<Meldesatz>> meldungen(wks.size());
    for (int wk = 1; wk < int(wks.size()); ++wk) meldungen[size_t(wk)] = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll();
    std::map<int, Staffelbeine> beine;
    auto beineVon = [&](int wk) -> const Staffelbeine& {
        auto b = beine.find(wk);
        if (b == beine.end()) b = beine.emplace(wk, Staffelbeine(meet, wk, wks[size_t(wk)].Staffelteilnehmer)).first;
        return b->second;
    };
    QHash<int, std::vector<std::pair<int, size_t>>> startsVon;
    for (int wk = 1; wk < int(wks.size()); ++wk)
        for (size_t i = 0; i < meldungen[size_t(wk)].size(); ++i) startsVon[int(meldungen[size_t(wk)][i].Name)].emplace_back(wk, i);
    const auto eigeneStaffel = [&](const Meldesatz& m) {
        return m.Name < namen.size() && namen[m.Name].Verein == a.verein && namen[m.Name].Geschlecht == 'S';
    };
    // The list names every person of the club; one without a year (which the format
    // requires) only when the list holds something of theirs: a start, or a leg of one
    // of the club's relays.
    Ausgabepersonen ausgabe(
        wks, [](int) { return true; }, [&](int wk) { return Ausgabepersonen::Wettkampf{meldungen[size_t(wk)], beineVon(wk)}; },
        eigeneStaffel);
    // A leg of one of the club's relays names its swimmer by the line of the person:
    // a swimmer of another club who swims it gets that line too, or the reader loses
    // the leg.
    QSet<int> fremdeBeine, gaesteOhneJahrgang;
    for (int wk = 1; wk < int(wks.size()); ++wk) {
        if (wks[size_t(wk)].Staffelteilnehmer < 1) continue;
        for (const Meldesatz& m : meldungen[size_t(wk)]) {
            if (m.Name == 0 || !eigeneStaffel(m)) continue;
            for (const Staffelsatz& s : beineVon(wk).von(m)) {
                const int p = s.Name;
                if (p <= 0) continue;
                const Namensatz& n = satzAus(namen, p, meet.namenDatei().path());
                if (n.Verein == a.verein || !(n.Geschlecht == 'D' || n.Geschlecht == 'M' || n.Geschlecht == 'W')) continue;
                // A guest without a year cannot be a person of the list: her leg stays
                // empty and is named, and the club's other entries still go out.
                if (DsvJahrgangspruefung::hatJahrgang(n)) fremdeBeine.insert(p);
                else gaesteOhneJahrgang.insert(p);
            }
        }
    }

    // Persons and relay teams; team numbers live only for this list.
    const QHash<int, QString> nummern = NummeriereStaffeln(meet, a.verein);
    const bool mitKlassen = meet.schadenDatei().exists();
    const std::vector<Klassensatz> klassen = mitKlassen ? meet.schadenDatei().readAll() : std::vector<Klassensatz>{};
    bool zuordnungGeprueft = false;
    DsvJahrgangspruefung jahrgaenge;
    std::optional<std::vector<Wertungskonservensatz>> konserven;  // read at the first relay team with a year
    for (size_t r = 1; r < namen.size(); ++r) {
        const Namensatz& n = namen[r];
        const bool fremd = n.Verein != a.verein;
        if (fremd && !fremdeBeine.contains(int(r))) continue;
        const char g = n.Geschlecht;
        if (g == 'D' || g == 'M' || g == 'W') {
            if (!fremd && !DsvJahrgangspruefung::hatJahrgang(n) && !ausgabe.hatEtwas(int(r))) continue;
            const QString pass = TrimBlanks(n.WkPass.text());
            const Namen2Satz n2 = r < namen2.size() ? namen2[r] : Namen2Satz{};
            QString z = QStringLiteral("PNMELDUNG:") + CleanDsvField(DsvSwimmerName(meet, n)) + u';' +
                        CleanDsvField(pass.isEmpty() || !istGanzzahl(pass) ? QStringLiteral("000000") : pass) + u';' + QString::number(r) +
                        u';' + QChar(g) + u';' + jahrgaenge.pruefe(n) + QStringLiteral(";;") +
                        (n2.TrainerNr > 0 && !trainerName(n2.TrainerNr).isEmpty() ? QString::number(n2.TrainerNr) : QString()) + u';';
            if (k.IstDSV7) {
                const QString nationen = n2.Nationen.text();
                z += nationen.isEmpty() ? QStringLiteral(";;;") : nationen;
            }
            liste.zeile(z);
            ++a.SummeAktive;
            if (k.IstDSV7 && (!TrimBlanks(n2.WkPassDBS.text()).isEmpty() || !TrimBlanks(n2.WkPassIPC.text()).isEmpty() ||
                              !TrimBlanks(n2.Exceptions.text()).isEmpty())) {
                if (!zuordnungGeprueft) {
                    zuordnungGeprueft = true;
                    LiesHandicapZuordnungen(meet, k, {});
                }
                auto klasse = [&](int slot, const QString& vorsatz) {
                    if (slot < 1 || slot > 16) return QString();
                    const int c = n.Handicap[size_t(slot)];
                    // A class beyond Schaden.Kla is its error, never a line without the class.
                    const QString t =
                        mitKlassen ? TrimBlanks(satzAus(klassen, c, meet.schadenDatei().path()).text()).toUpper() : QString();
                    if (t == u"AB") return t;
                    for (int i = 1; i <= 14; ++i)
                        if (t == vorsatz + QString::number(i)) return t;
                    return QString();
                };
                liste.zeile(QStringLiteral("HANDICAP:%1;").arg(r) + TrimBlanks(n2.WkPassDBS.text()) + u';' + TrimBlanks(n2.WkPassIPC.text()) +
                            u';' + klasse(k.HandicapSlotF, QStringLiteral("S")) + u';' + klasse(k.HandicapSlotB, QStringLiteral("SB")) +
                            u';' + klasse(k.HandicapSlotM, QStringLiteral("SM")) + u';' + TrimBlanks(n2.Exceptions.text()) + u';');
            }
        } else if (g == 'S' && !fremd) {
            QString nummer = nummern.value(int(r));
            QString kommentar;
            if (nummer.startsWith(u'-')) {
                nummer.remove(0, 1);
                const QString f = TrimBlanks(n.Familienname.text());
                kommentar = f.contains(u',') ? f.left(f.indexOf(u',')) : f;
            }
            QString z = QStringLiteral("STMELDUNG:") + CleanDsvField(nummer) + u';' + QString::number(r) + u';';
            if (TrimBlanks(n.Jahrgang.text()).isEmpty()) {
                z += QStringLiteral("JG;0;;;");
            } else {
                if (!konserven) konserven = meet.wertungDatei().exists() ? meet.wertungDatei().readAll() : std::vector<Wertungskonservensatz>{};
                bool gefunden = false;
                for (const Wertungskonservensatz& w : *konserven)
                    if (w.alt.text() == n.Jahrgang.text() && w.jung.text() == n.Jahrgang.text()) {
                        z += WriteDsvAgeClass(w.alt.text(), w.jung.text(), true, wks.empty() ? WkTitelSatz{} : wks.back(), w);
                        gefunden = true;
                        break;
                    }
                if (!gefunden) z += QStringLiteral("JG;0;;");
                z += u';';
            }
            liste.zeile(z);
            if (!kommentar.isEmpty()) liste.zeile(QStringLiteral("(* ") + kommentar + QStringLiteral(" *)"));
        }
    }

    // Starts, person by person.
    const std::vector<double> gebuehren = LiesMeldegelder(meet);
    for (size_t r = 1; r < namen.size(); ++r) {
        const Namensatz& n = namen[r];
        const char g = n.Geschlecht;
        if (n.Verein != a.verein || !(g == 'D' || g == 'M' || g == 'S' || g == 'W')) continue;
        const bool staffel = g == 'S';
        const auto eigene = startsVon.constFind(int(r));
        if (eigene == startsVon.constEnd()) continue;
        for (const auto& [wk, i] : *eigene) {
            if ((wks[size_t(wk)].Staffelteilnehmer >= 1) != staffel) continue;
            const Meldesatz& m = meldungen[size_t(wk)][i];
            const double gebuehr = meldegeldAus(gebuehren, wk);
            const QString wkNr = DsvEventNumber(wks[size_t(wk)], wk);
            const QString zeit = FormatDsvTime(a.ausEndzeiten ? m.Endzeit.text() : m.Meldezeit.text(), titel.Freiwasser);
            liste.zeile((staffel ? QStringLiteral("STARTST:") : QStringLiteral("STARTPN:")) + QString::number(r) + u';' + wkNr + u';' + zeit + u';');
            if (staffel) {
                // A relay without members (StaffelAbNr 0) has none; a leg or swimmer
                // beyond its file throws, naming it.
                const std::vector<Staffelsatz> mitglieder = beineVon(wk).von(m);
                for (int leg = 1; leg <= int(mitglieder.size()); ++leg) {
                    const int p = mitglieder[size_t(leg - 1)].Name;
                    if (p <= 0 || satzAus(namen, p, meet.namenDatei().path()).Geschlecht == '.') continue;
                    if (gaesteOhneJahrgang.contains(p)) {
                        const Namensatz& gast = namen[size_t(p)];
                        const int club = gast.Verein;
                        e.ohneBeine << QStringLiteral("WK %1, %2, Strecke %3: %4, %5 (%6)")
                                           .arg(TrimBlanks(wks[size_t(wk)].WkNrAlpha.text()), TrimBlanks(n.Familienname.text()))
                                           .arg(leg)
                                           .arg(TrimBlanks(gast.Familienname.text()), TrimBlanks(gast.Vorname.text()),
                                                TrimBlanks(meet.vereineDatei().read(club).Bezeichnung.text()));
                        continue;
                    }
                    liste.zeile(QStringLiteral("STAFFELPERSON:%1;").arg(r) + wkNr + QStringLiteral(";%1;%2;").arg(p).arg(leg));
                }
                ++a.SummeStaffelmeldungen;
                if (!m.keinMeldegeld) a.SummeMeldegeldStaffel += gebuehr;
            } else {
                ++a.SummeEinzelmeldungen;
                if (!m.keinMeldegeld) a.SummeMeldegeldEinzel += gebuehr;
            }
        }
    }
    if (!jahrgaenge.inOrdnung()) return e;
    liste.WriteDsvFileEnd();
    k.ClearFamilyNameCache();
    e.geschrieben = liste.schliesse();
    return e;
}

} // namespace wellar
