#include "dsvschreiber.h"
#include "meetverweise.h"
#include "meldeanschrift.h"
#include "meldgeld.h"
#include "satzvergabe.h"

#include "dsvkopf.h"
#include "hinweis.h"
#include "paths.h"
#include "pflichtzeiten.h"
#include "satzzugriff.h"
#include "texte.h"
#include "ergebnisgruppe.h"
#include "wertungsgeschlecht.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

namespace wellar {

namespace {

const char* const kStil[] = {"F", "B", "R", "S", "L", "X"};
const char* const kAusuebung[] = {"GL", "BE", "AR", "ST", "WE", "GB", "X"};

int zahlOder(const QString& t, int sonst) {
    bool ok = false;
    const int n = TrimBlanks(t).toInt(&ok);
    return ok ? n : sonst;
}

QString betrag(double wert) { return QString::number(wert, 'f', 2).replace(u'.', u','); }

QString leerStattFragezeichen(const QString& t) {
    const QString x = TrimBlanks(t);
    return x == u"???" ? QString() : x;
}

} // namespace

bool DsvJahrgangspruefung::hatJahrgang(const Namensatz& n) {
    static const QRegularExpression jahr(QStringLiteral("^\\d{4}$"));
    return jahr.match(n.Jahrgang.text()).hasMatch();
}

QString DsvJahrgangspruefung::pruefe(const Namensatz& n) {
    const QString j = n.Jahrgang.text();
    if (!hatJahrgang(n)) {
        const QString name = TrimBlanks(n.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(n.Vorname.text());
        if (!gesehen_.contains(name)) {
            gesehen_.insert(name);
            fehlt_ << name;
        }
    }
    return j;
}

QString DsvJahrgangspruefung::grund() const {
    if (fehlt_.isEmpty()) return QString();
    return QStringLiteral("Es fehlt der Jahrgang bei:\n") + ErsteZeilen(fehlt_, 5);
}

bool DsvJahrgangspruefung::inOrdnung() const {
    if (fehlt_.isEmpty()) return true;
    zeigeFehler(QStringLiteral("Ohne Jahrgang kann die DSV-Datei nicht erstellt werden.\nEs fehlt der Jahrgang bei:\n\n") +
                ErsteZeilen(fehlt_, 15) +
                QStringLiteral("\n\nExport wird abgebrochen"));
    return false;
}

QDate AbschnittsDatum(const Meet& meet, int abschnitt, const Abschnittsatz& a) {
    const QDate d = QDate::fromString(a.Datum.text(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw MeetIoError(meet.abschnittDatei().path(),
                          QStringLiteral("Satz %1: Der Abschnitt %1 hat kein gültiges Datum (\"%2\").\n"
                                         "Bitte tragen Sie das Datum des Abschnitts ein.")
                              .arg(abschnitt)
                              .arg(a.Datum.text()));
    return d;
}

DsvSchreiber::DsvSchreiber(Meet& meet, DsvKontext& k, DsvListe& liste)
    : DsvSchreiber(meet, k, liste, std::make_shared<const std::vector<WkTitelSatz>>(meet.wkTitelDatei().readAll()),
                   std::make_shared<const std::vector<Wertungskonservensatz>>(
                       meet.wertungDatei().exists() ? meet.wertungDatei().readAll() : std::vector<Wertungskonservensatz>{})) {}

DsvSchreiber::DsvSchreiber(Meet& meet, DsvKontext& k, DsvListe& liste, std::shared_ptr<const std::vector<WkTitelSatz>> wks,
                           std::shared_ptr<const std::vector<Wertungskonservensatz>> konserven)
    : meet_(meet), k_(k), l_(liste), wksDaten_(std::move(wks)), konservenDaten_(std::move(konserven)), wks_(*wksDaten_),
      konserven_(*konservenDaten_) {}

void DsvSchreiber::WriteDsvListHead(int art) {
    for (int kopf : {1, 2, 3, 4, 8, 4, 5}) l_.zeile(BuildDsvHeaderLine(kopf));
    static const char* const kArten[] = {"", "Wettkampfdefinitionsliste", "Vereinsmeldeliste", "Vereinsergebnisliste",
                                         "Wettkampfergebnisliste"};
    l_.zeile(QStringLiteral("FORMAT:") + QLatin1String(kArten[art]) + (k_.IstDSV7 ? QStringLiteral(";7;") : QStringLiteral(";6;")));
    if (art != 3) k_.ClearFamilyNameCache();
    l_.zeile(QStringLiteral("ERZEUGER:zuv-wellar;") + FormatVersionText(51002) + QStringLiteral(";kontakt@wellar.de;"));
    const VeranstaltungTitSatz& t = meet_.puffer().titel;
    QString bahn;
    if (t.Freiwasser) bahn = QStringLiteral("FW");
    else {
        const int b = t.Bahnlaenge;
        bahn = (b == 16 || b == 20 || b == 25 || b == 33 || b == 50) ? QString::number(b) : QStringLiteral("X");
    }
    static const char* const kZeit[] = {"HANDZEIT", "AUTOMATISCH", "HALBAUTOMATISCH"};
    const QString zeitnahme = t.Zeitnahme <= 2 ? QLatin1String(kZeit[t.Zeitnahme]) : QString();
    l_.zeile(QStringLiteral("VERANSTALTUNG:") + CleanDsvField(t.Veranstaltungsname.text()) + u';' + CleanDsvField(t.Ort.text()) + u';' +
             bahn + u';' + zeitnahme + u';');
}

void DsvSchreiber::WriteDsvOrganisers() {
    const VeranstaltungTitSatz& t = meet_.puffer().titel;
    const QString mail = meet_.optDatei().exists() && meet_.optDatei().count() > 0 ? meet_.optionenSatz().AusreMail.text()
                                                                                   : meet_.optionen().AusreMail.text();
    l_.zeile(QStringLiteral("VERANSTALTER:") + CleanDsvField(t.Veranstalter.text()) + u';');
    l_.zeile(QStringLiteral("AUSRICHTER:") + CleanDsvField(t.Ausrichter.text()) + u';' + CleanDsvField(FamilyNameFirst(k_, t.AusrName.text())) +
             u';' + CleanDsvField(t.AusrStrasse.text()) + u';' + CleanDsvField(t.AusrPLZ.text()) + u';' + CleanDsvField(t.AusrOrt.text()) +
             u';' + NationCodeOfText(TrimBlanks(t.AusrLand.text())) + u';' + CleanDsvField(t.AusrTelefon.text()) + u';' +
             CleanDsvField(t.AusrFax.text()) + u';' + CleanDsvField(mail) + u';');
}

QString DsvSchreiber::streckeText(const WkTitelSatz& wk) const {
    const QString name = wk.Name.text();
    const qsizetype m = name.indexOf(QStringLiteral(" m "));
    QString s = TrimBlanks(m < 0 ? name : name.left(m));
    while (s.contains(u'x')) s.remove(0, 1);
    return s.isEmpty() ? QStringLiteral("0") : s;
}

void DsvSchreiber::WriteDsvSectionsAndEvents(bool D, bool M, bool T, bool A, const std::function<bool(int)>& auswahl) {
    // Every event's section, heats-of event ("V" for an event whose heats-of event lies
    // beyond WkTitel.Dat) and templates within their files, and no event lost from the
    // end of WkTitel.Dat: the file's error before a section or event line is written.
    Verweispruefung(meet_).pruefeWettkaempfe();
    bool abschnitte[100] = {};
    for (size_t n = 1; n < wks_.size(); ++n)
        if (wks_[n].Abschnitt >= 1 && wks_[n].Abschnitt <= 99) abschnitte[wks_[n].Abschnitt] = true;
    // A section beyond Abschnitt.Dat or of bytes FF is the file's error, never a line
    // without its times or "ÿÿÿÿ" for its date.
    std::optional<Satzliste<Abschnittsatz>> saetze;
    for (int s = 1; s <= 99; ++s) {
        if (!abschnitte[s]) continue;
        if (!saetze) saetze.emplace(meet_.abschnittDatei());
        const Abschnittsatz& a = saetze->satz(s);
        // The date is a required field: a section without one is refused, never written empty.
        AbschnittsDatum(meet_, s, a);
        QString z = QStringLiteral("ABSCHNITT:%1;").arg(s) + a.Datum.text() + u';';
        if (T) z += a.Einlass.text() + u';' + a.KariSitzung.text() + u';';
        z += a.Beginn.text() + u';' + (a.NachEnde ? QStringLiteral("J;") : QStringLiteral(";"));
        l_.zeile(z);
    }
    const bool fw = meet_.puffer().titel.Freiwasser;
    for (int n = 1; n < int(wks_.size()); ++n) {
        if (!M && !auswahl(n)) continue;
        const WkTitelSatz& wk = wks_[size_t(n)];
        bool nachschwimmen = false;
        if (!D) {
            const std::vector<Meldesatz> gelesen =
                meldungenVon ? std::vector<Meldesatz>{} : meet_.eventFile<Meldesatz>(QStringLiteral("Meldung."), n).readAll();
            for (const Meldesatz& m : meldungenVon ? meldungenVon(n) : gelesen)
                if (m.SatzNr > 0 && m.Nachschwimmer) nachschwimmen = true;
        }
        for (int pass = 1; pass <= (nachschwimmen ? 2 : 1); ++pass) {
            QString z = QStringLiteral("WETTKAMPF:") + DsvEventNumber(wk, n) + u';' + (pass == 2 ? QChar(u'N') : DsvEventKind(wks_, n, false)) +
                        u';' + QString::number(wk.Abschnitt) + u';' + (wk.Staffelteilnehmer > 1 ? QString::number(wk.Staffelteilnehmer) : QString()) +
                        u';' + streckeText(wk) + u';' + (wk.Schwimmstil_DSV <= 5 ? QLatin1String(kStil[wk.Schwimmstil_DSV]) : QLatin1String("")) +
                        u';' + (wk.Ausuebung <= 6 ? QLatin1String(kAusuebung[wk.Ausuebung]) : QLatin1String("")) + u';' +
                        DsvWkGeschlecht(wk) + u';';
            if (A) {
                QString code;
                switch (wk.Bestenliste) {
                case 0: code = QStringLiteral("SW"); break;
                case 1: code = QStringLiteral("MS"); break;
                case 2: code = QStringLiteral("KG"); break;
                case 3: code = k_.IstDSV7 ? QStringLiteral("EW") : QStringLiteral("SW"); break;
                case 4: code = k_.IstDSV7 ? QStringLiteral("PA") : QStringLiteral("SW"); break;
                case 9: code = QStringLiteral("XX"); break;
                default: break;
                }
                if (fw && !k_.IstDSV7) code = QStringLiteral("FS");
                z += code + u';';
            }
            // The following event is named by its number in the file, not its record.
            const int folge = FindFollowingEvent(wks_, n);
            if (folge > 0) z += DsvEventNumber(wks_[size_t(folge)], folge) + u';' + DsvEventKind(wks_, folge, false) + u';';
            else z += QStringLiteral(";;");
            l_.zeile(z);
        }
    }
}

std::pair<int, int> DsvSchreiber::ScoringYearBounds(const WkTitelSatz& wk, const Wertungskonservensatz& k, bool offen) const {
    int unten, oben;
    if (k.alt.text() != u"u.ä.") unten = std::max(zahlOder(k.alt.text(), 1900), zahlOder(wk.AeltesterJg.text(), 1900));
    else unten = offen ? 1900 : zahlOder(wk.AeltesterJg.text(), 1900);
    if (k.jung.text() != u"u.j.") oben = std::min(zahlOder(k.jung.text(), 2100), zahlOder(wk.JuengsterJg.text(), 2100));
    else oben = offen ? 2100 : zahlOder(wk.JuengsterJg.text(), 2100);
    return {unten, oben};
}

QString DsvSchreiber::dmsKlassenteil(const WkTitelSatz& wk, const Wertungskonservensatz& k) const {
    if (wk.AeltesterJg.text() == u"u.ä.") return QStringLiteral("JG;0;0;;offene Klasse;");
    const int d = zahlOder(wk.Datum.text().mid(6, 4), 0) - zahlOder(wk.AeltesterJg.text(), 0);
    if (d == 8 || d == 9) return QStringLiteral("AK;E;;;Jugend E;");
    if (d == 10 || d == 11) return QStringLiteral("AK;D;;;Jugend D;");
    if (d == 12 || d == 13) return QStringLiteral("AK;C;;;Jugend C;");
    if (d == 14 || d == 15) return QStringLiteral("AK;B;;;Jugend B;");
    if (d == 16 || d == 17) return QStringLiteral("AK;A;;;Jugend A;");
    if (d == 18 || d == 19) return QStringLiteral("AK;J;;;Junioren;");
    if (d >= 20 && d <= 24)
        return QStringLiteral("JG;") + wk.AeltesterJg.text() + u';' + wk.JuengsterJg.text() + QStringLiteral(";;Altersklasse 20;");
    // Any other difference: the years and the category's name, so the record is whole.
    return QStringLiteral("JG;") + wk.AeltesterJg.text() + u';' + wk.JuengsterJg.text() + QStringLiteral(";;") +
           CleanDsvField(k.Gruppentitel.text()) + u';';
}

void DsvSchreiber::WriteDsvScorings(bool D, const std::function<bool(int)>& auswahl) {
    const bool dms = meet_.puffer().titel.DMSVeranstaltung && (wks_.size() - 1) % 5 == 0;
    // Entries and persons beyond their files throw MeetIoError naming them.
    const Satzliste<Namensatz> namen(meet_.namenDatei());
    auto jahrVon = [&](int person, int sonst) { return person > 0 ? zahlOder(namen.satz(person).Jahrgang.text(), sonst) : sonst; };
    for (int n = 1; n < int(wks_.size()); ++n) {
        if (!auswahl(n)) continue;
        const WkTitelSatz& wk = wks_[size_t(n)];
        const auto meldungDatei = meet_.eventFile<Meldesatz>(QStringLiteral("Meldung."), n);
        const std::vector<Meldesatz> gelesen = D || meldungenVon ? std::vector<Meldesatz>{} : meldungDatei.readAll();
        const std::vector<Meldesatz>& meldungen = !D && meldungenVon ? meldungenVon(n) : gelesen;
        const auto eintrag = [&](int e) -> const Meldesatz& { return satzAus(meldungen, e, meldungDatei.path()); };
        const auto protokoll = D ? std::vector<IndexSatz>{} : meet_.eventFile<IndexSatz>(QStringLiteral("Protokol."), n).readAll();
        for (int slot = 1; slot <= kMaxWertungen; ++slot) {
            const int nr = wk.wertung(slot).KonservenNr;
            if (nr < 0) continue;
            const Wertungskonservensatz& k = satzAus(konserven_, nr, meet_.wertungDatei().path());
            meet_.puffer().konserve = k;
            // The years and classes named are those of the rows the category takes: a
            // women's or men's group of a mixed event counts its own gender only.
            const char geschlecht = wertungsGeschlecht(wk.wertung(slot));
            const Ergebnisgruppe ganz = ergebnisgruppe(wk, slot, k);
            const auto imGeschlecht = [&](int person) { return person > 0 && ganz.enthaelt(namen.satz(person)); };
            for (int pass = 1; pass <= (D ? 1 : 2); ++pass) {
                const bool zwei = pass == 2;
                if (zwei) {
                    const auto [u, o] = ScoringYearBounds(wk, k, true);
                    bool dabei = false;
                    for (size_t i = 1; i < meldungen.size(); ++i)
                        if (meldungen[i].Nachschwimmer && imGeschlecht(meldungen[i].Name)) {
                            const int j = jahrVon(meldungen[i].Name, 2100);
                            if (j >= u && j <= o) dabei = true;
                        }
                    if (!dabei) continue;
                }
                const QString art = zwei ? QStringLiteral("N") : QString(DsvEventKind(wks_, n, false));
                // Handicap classes of the category, or class 0 alone.
                QList<int> klassen{0};
                if (!D && wk.trenneHandicaps > 0 && wk.wertung(slot).HandicapTrennung) {
                    const auto [u, o] = ScoringYearBounds(wk, k, false);
                    QSet<int> gesehen;
                    for (size_t i = 1; i < protokoll.size(); ++i) {
                        const int e = protokoll[i];
                        if (e <= 0) continue;
                        const int p = eintrag(e).Name;
                        const int j = jahrVon(p, 1900);
                        if (p > 0 && j >= u && j <= o && wk.trenneHandicaps <= 16 && imGeschlecht(p))
                            gesehen.insert(namen.satz(p).Handicap[wk.trenneHandicaps]);
                    }
                    klassen = gesehen.values();
                    std::sort(klassen.begin(), klassen.end());
                }
                if (!D && k.Einzelwertung) {
                    QSet<int> jahre;
                    for (size_t i = 1; i < protokoll.size(); ++i) {
                        const int e = protokoll[i];
                        if (e <= 0) continue;
                        const Meldesatz& m = eintrag(e);
                        if (m.Status == 'k' || (zwei && !m.Nachschwimmer) || !imGeschlecht(m.Name)) continue;
                        const int j = jahrVon(m.Name, 0);
                        if (j >= 1900 && j <= 2100) jahre.insert(j);
                    }
                    const auto [u, o] = ScoringYearBounds(wk, k, false);
                    for (int y = u; y <= o; ++y) {
                        if (!jahre.contains(y)) continue;
                        for (int c : klassen)
                            l_.zeile(QStringLiteral("WERTUNG:") + DsvEventNumber(wk, n) + u';' + art + u';' +
                                     BildeWertungsID(n, slot, y, zwei, c) + u';' +
                                     (dms ? dmsKlassenteil(wk, k)
                                          : QStringLiteral("JG;%1;%1;%2;Jahrgang %1;").arg(y).arg(geschlecht ? QString(QLatin1Char(geschlecht)) : QString())));
                    }
                    continue;
                }
                for (int c : klassen) {
                    QString teil;
                    if (dms) {
                        teil = dmsKlassenteil(wk, k);
                    } else {
                        // The gender field names a women's or men's group of a mixed event.
                        teil = WriteDsvAgeClass(k.alt.text(), k.jung.text(), false, wk, k) +
                               (geschlecht ? QString(QLatin1Char(geschlecht)) : QString()) + u';';
                        if (k.Serientitel) {
                            QString alt = k.alt.text(), jung = k.jung.text();
                            if (alt == u"u.ä.") alt = wk.AeltesterJg.text();
                            if (jung == u"u.j.") jung = wk.JuengsterJg.text();
                            const bool altOffen = alt == u"u.ä.", jungOffen = jung == u"u.j.";
                            if (altOffen && jungOffen) teil += QStringLiteral("alle Jahrgänge;");
                            else if (altOffen) teil += jung + QStringLiteral(" und älter;");
                            else if (jungOffen) teil += alt + QStringLiteral(" und jünger;");
                            else teil += alt + u'-' + jung + u';';
                        } else {
                            teil += CleanDsvField(k.Gruppentitel.text()) + u';';
                        }
                    }
                    l_.zeile(QStringLiteral("WERTUNG:") + DsvEventNumber(wk, n) + u';' + art + u';' + BildeWertungsID(n, slot, 0, zwei, c) +
                             u';' + teil);
                }
            }
        }
    }
}

void DsvSchreiber::WriteDsvQualifyingTimes(const std::function<bool(int)>& auswahl) {
    const bool negativ = meet_.optionen().negativeENMGrenze == 'J';
    const bool fw = meet_.puffer().titel.Freiwasser;
    for (int n = 1; n < int(wks_.size()); ++n) {
        if (!auswahl(n)) continue;
        const WkTitelSatz& wk = wks_[size_t(n)];
        const QString kopf = QStringLiteral("PFLICHTZEIT:") + DsvEventNumber(wk, n) + u';' + DsvEventKind(wks_, n, false) + u';';
        // Categories of one template (a women's and a men's group) give the same
        // lines: each goes out once per event.
        QSet<QString> geschrieben;
        const auto schreibe = [&](const QString& z) {
            if (!geschrieben.contains(z)) l_.zeile(z);
            geschrieben.insert(z);
        };
        for (int slot = 1; slot <= kMaxWertungen; ++slot) {
            const WkWertung& w = wk.wertung(slot);
            if (w.KonservenNr < 0) continue;
            const Wertungskonservensatz& k = satzAus(konserven_, w.KonservenNr, meet_.wertungDatei().path());
            if (!k.ENM) continue;
            const QString text = w.ENMZeit.text();
            if (!text.startsWith(QStringLiteral("File "))) {
                const QString t = FormatDsvTime(text, fw);
                if (t == u"00:00:00,00") continue;
                const QString L = w.ENMAlt.text(), U = w.ENMJung.text();
                auto klasse = [&](const QString& a, const QString& j) { return WriteDsvAgeClass(a, j, false, wk, k); };
                if (w.ENMBegrenzung && negativ) {
                    // The slot's years are exempt: the records cover the years outside them.
                    const bool lOffen = L == u"u.ä.", uOffen = U == u"u.j.";
                    if (lOffen && uOffen) continue;
                    if (lOffen) schreibe(kopf + klasse(QString::number(zahlOder(U, 0) + 1), QStringLiteral("u.j.")) + t + QStringLiteral(";;"));
                    else if (uOffen) schreibe(kopf + klasse(QStringLiteral("u.ä."), QString::number(zahlOder(L, 0) - 1)) + t + QStringLiteral(";;"));
                    else {
                        schreibe(kopf + klasse(QStringLiteral("u.ä."), QString::number(zahlOder(L, 0) - 1)) + t + QStringLiteral(";;"));
                        schreibe(kopf + klasse(QString::number(zahlOder(U, 0) + 1), QStringLiteral("u.j.")) + t + QStringLiteral(";;"));
                    }
                } else if (w.ENMBegrenzung) {
                    schreibe(kopf + klasse(L, U) + t + QStringLiteral(";;"));
                } else {
                    schreibe(kopf + klasse(k.alt.text(), k.jung.text()) + t + QStringLiteral(";;"));
                }
                continue;
            }
            const int datei = text.mid(5, 1).toInt();
            const QString pfad = GetQualifyingTimeFilePath(meet_, datei);
            if (pfad.isEmpty()) continue;
            QFile f(pfad);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const int kAlt = k.alt.text() == u"u.ä." ? 0 : zahlOder(k.alt.text(), 0);
            const int kJung = k.jung.text() == u"u.j." ? 9999 : zahlOder(k.jung.text(), 9999);
            for (const QByteArray& roh : dateiZeilen(f.readAll())) {
                const QString zeile = TrimBlanks(fromCp1252(roh));
                if (zeile.isEmpty() || zeile.startsWith(u'#')) continue;
                QStringList felder = zeile.split(u';');
                for (QString& x : felder) x = TrimBlanks(x);
                if (felder.value(0).toUpper() != TrimBlanks(wk.WkNrAlpha.text()).toUpper()) continue;
                QString g = felder.value(1), unten = felder.value(2), oben = felder.value(3), zeit = felder.value(4);
                if (g.isEmpty()) g = DsvWkGeschlecht(wk);
                static const QRegularExpression nullen(QStringLiteral("^0{1,4}$"));
                if (nullen.match(unten).hasMatch()) unten = QStringLiteral("0");
                if (nullen.match(oben).hasMatch()) oben = QStringLiteral("9999");
                if (zeit.size() < 8) zeit.prepend(u' ');
                if (kJung < zahlOder(unten, 0) || zahlOder(oben, 9999) < kAlt) continue;
                if (fw) {
                    if (zeit.size() < 11) zeit.prepend(u' ');
                    if (zeit.startsWith(u' ')) zeit[0] = u'0';
                } else {
                    zeit = FormatDsvTime(zeit, false);
                }
                if (zeit == u"00:00:00,00") continue;
                // The field knows M, W and D; a time for both genders leaves it empty.
                g = g.toUpper();
                if (g != u"M" && g != u"W" && g != u"D") g.clear();
                schreibe(kopf + QStringLiteral("JG;") + unten + u';' + oben + u';' + zeit + u';' + g + u';');
            }
        }
    }
}

void DsvSchreiber::WriteDsvEntryFees(const std::function<bool(int)>& auswahl) {
    const std::vector<double> gebuehren = LiesMeldegelder(meet_);
    for (int n = 0; n < int(wks_.size()); ++n) {
        if (n > 0 && !auswahl(n)) continue;
        const double b = n == 0 ? meldegeldPauschale(meet_, gebuehren) : meldegeldAus(gebuehren, n);
        if (n == 0) l_.zeile(QStringLiteral("MELDEGELD:Meldegeldpauschale;") + betrag(b) + QStringLiteral(";;"));
        else l_.zeile(QStringLiteral("MELDEGELD:Wkmeldegeld;") + betrag(b) + u';' + DsvEventNumber(wks_[size_t(n)], n) + u';');
    }
}

// ---------------------------------------------------------------- definition list

namespace {

QString dateiDatum(const std::vector<WkTitelSatz>& wks) {
    const QString d = wks.empty() ? QString() : wks.back().Datum.text();
    return d.mid(6, 4) + u'-' + d.mid(3, 2) + u'-' + d.left(2);
}

// The required fields of the list that the meet or the dialog leave empty, by the
// page or box where the user fills them in.
QStringList fehlendePflichtangaben(Meet& meet, const DsvDefinitionslisteAngaben& a) {
    const VeranstaltungTitSatz& t = meet.puffer().titel;
    const QString mail = meet.optDatei().exists() && meet.optDatei().count() > 0 ? meet.optionenSatz().AusreMail.text()
                                                                                 : meet.optionen().AusreMail.text();
    QStringList veranstaltung, bad, ausrichter, dialog;
    auto pruefe = [](QStringList& fehlt, const QString& wert, const char* feld) {
        if (CleanDsvField(wert).isEmpty()) fehlt << QString::fromUtf8(feld);
    };
    pruefe(veranstaltung, t.Veranstaltungsname.text(), "Veranstaltung");
    pruefe(veranstaltung, t.Ort.text(), "Ort");
    pruefe(bad, t.BadName.text(), "Wettkampfstätte");
    pruefe(bad, t.BadOrt.text(), "Ort");
    pruefe(bad, NationCodeOfText(TrimBlanks(t.BadLand.text())), "Land");
    pruefe(ausrichter, t.Veranstalter.text(), "Veranstalter");
    pruefe(ausrichter, t.Ausrichter.text(), "Ausrichter");
    pruefe(ausrichter, t.AusrName.text(), "Ansprechpartner");
    pruefe(ausrichter, mail, "E-Mail");
    pruefe(dialog, a.Partner, "Ansprechpartner");
    pruefe(dialog, a.eMail, "E-Mail");
    pruefe(dialog, QString(a.Meldeschluss).remove(u'.'), "Meldeschluss");
    pruefe(dialog, QString(a.MeldeUhrzeit).remove(u':'), "Uhrzeit");
    QStringList fehlt;
    if (!veranstaltung.isEmpty()) fehlt << QStringLiteral("Seite \"Veranstaltung\": ") + veranstaltung.join(QStringLiteral(", "));
    if (!ausrichter.isEmpty()) fehlt << QStringLiteral("Seite \"Ausrichter\": ") + ausrichter.join(QStringLiteral(", "));
    if (!bad.isEmpty()) fehlt << QStringLiteral("Seite \"Bad\": ") + bad.join(QStringLiteral(", "));
    if (!dialog.isEmpty()) fehlt << QStringLiteral("Meldeadresse: ") + dialog.join(QStringLiteral(", "));
    return fehlt;
}

} // namespace

DsvSchreibErgebnis SchreibeWettkampfdefinitionsliste(Meet& meet, int version, DsvDefinitionslisteAngaben a) {
    DsvSchreibErgebnis e;
    DsvKontext k;
    k.IstDSV7 = version == 7;
    // A list with an empty required field would be refused by the clubs' programs:
    // nothing is written, not even the host's address for the entry program.
    const QStringList fehlt = fehlendePflichtangaben(meet, a);
    if (!fehlt.isEmpty()) {
        zeigeFehler(QStringLiteral("Die Wettkampf-Definitionsliste wurde nicht angelegt.\n\nEs fehlen:\n") + fehlt.join(u'\n') +
                    QStringLiteral("\n\n[ Datei / Veranstaltung / bearbeiten ]"));
        return e;
    }
    if (TrimBlanks(a.Land) == u"???") a.Land.clear();
    if (TrimBlanks(a.Fax).isEmpty()) a.Fax = QStringLiteral("???");
    if (TrimBlanks(a.eMail).isEmpty()) a.eMail = QStringLiteral("???");

    // The clubs' entry program takes the host's address from its club file: the club
    // fields over record 0 as the dialog showed it, so an address another station saved
    // meanwhile in a field left here stays.
    legeTransferVereinsDateiAn(meet.ctx());
    TransferVereinssatz gelesen = a.anschriftGelesen ? *a.anschriftGelesen : LiesMeldeanschrift(meet.ctx());
    TransferVereinssatz neu =
        mitMeldeanschrift(gelesen, Meldeanschrift{a.Verein, a.Partner, a.Strasse, a.PLZ, a.Ort, a.Land, a.Telefon, a.Fax, a.eMail});
    // Telephone and fax without the "???" of a missing value, as this list has always stored them.
    neu.Telefon = StripLeadingQuestionMarks(a.Telefon).left(40);
    neu.Fax = StripLeadingQuestionMarks(a.Fax).left(40);
    if (!SchreibeMeldeanschriftSatz(meet.ctx(), gelesen, neu)) zeigeFehler(textMeldeanschriftNichtGespeichert());

    const auto wks = meet.wkTitelDatei().readAll();
    e.pfad = joinPath(a.ordner, dateiDatum(wks) + u'-' + MakeAsciiName(meet.puffer().titel.Ort.text(), QString(), 8) +
                                    (k.IstDSV7 ? QStringLiteral("-Wk.DSV7") : QStringLiteral("-Wk.DSV6")));
    DsvListe liste(e.pfad);
    if (!liste.oeffne()) {
        zeigeHinweis(QStringLiteral("Der Export wurde abgebrochen !"));
        return e;
    }
    const VeranstaltungTitSatz& ti = meet.puffer().titel;
    DsvSchreiber s(meet, k, liste);
    auto gewaehlt = [&](int n) { return a.wettkaempfe.contains(n); };
    s.WriteDsvListHead(1);
    liste.zeile(QStringLiteral("VERANSTALTUNGSORT:") + CleanDsvField(ti.BadName.text()) + u';' + CleanDsvField(ti.BadStrasse.text()) + u';' +
                CleanDsvField(ti.BadPLZ.text()) + u';' + CleanDsvField(ti.BadOrt.text()) + u';' + NationCodeOfText(TrimBlanks(ti.BadLand.text())) +
                u';' + CleanDsvField(ti.BadTelefon.text()) + QStringLiteral(";;;"));
    liste.zeile(QStringLiteral("AUSSCHREIBUNGIMNETZ:") + CleanDsvField(leerStattFragezeichen(a.Ausschreibung)) + u';');
    s.WriteDsvOrganisers();
    const QString fax = leerStattFragezeichen(a.Fax);
    liste.zeile(QStringLiteral("MELDEADRESSE:") + CleanDsvField(FamilyNameFirst(k, a.Partner)) + u';' + CleanDsvField(a.Strasse) + u';' +
                CleanDsvField(a.PLZ) + u';' + CleanDsvField(a.Ort) + u';' + NationCodeOfText(TrimBlanks(a.Land)) + u';' + CleanDsvField(a.Telefon) +
                u';' + CleanDsvField(fax) + u';' + CleanDsvField(a.eMail) + u';');
    liste.zeile(QStringLiteral("MELDESCHLUSS:") + CleanDsvField(a.Meldeschluss) + u';' + CleanDsvField(a.MeldeUhrzeit) + u';');
    if (!TrimBlanks(ti.IBAN.text()).isEmpty())
        liste.zeile(QStringLiteral("BANKVERBINDUNG:;") + CleanDsvField(ti.IBAN.text()) + u';' + CleanDsvField(ti.BIC.text()) + u';');
    // The record is optional, its one field is not: no remarks, no record.
    const QString besonderes = CleanDsvField(leerStattFragezeichen(a.Besonderes));
    if (!besonderes.isEmpty()) liste.zeile(QStringLiteral("BESONDERES:") + besonderes + u';');
    s.WriteDsvSectionsAndEvents(true, false, true, true, gewaehlt);
    s.WriteDsvScorings(true, gewaehlt);
    s.WriteDsvQualifyingTimes(gewaehlt);
    s.WriteDsvEntryFees(gewaehlt);
    liste.WriteDsvFileEnd();
    k.ClearFamilyNameCache();
    if (!liste.schliesse()) return e;
    e.geschrieben = true;
    zeigeHinweis(QStringLiteral("Die Wettkampf-Definitionsliste\nwurde erfolgreich angelegt."));
    return e;
}

} // namespace wellar
