#include "dsvergebnisklassisch.h"

#include "dsvkopf.h"
#include "import/dsvcodec.h"
#include "hinweis.h"
#include "personen.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "ergebnisgruppe.h"
#include "wertungsgeschlecht.h"
#include "verbandscode.h"

#include <array>

namespace wellar {

namespace {

constexpr std::array<int, 15> kStandardstrecken{50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400};

template <typename R>
std::vector<R> lies(const RecordFile<R>& f) {
    return f.exists() ? f.readAll() : std::vector<R>{};
}

bool geloescht(const Namensatz& n) {
    return n.Familienname.text() == QString(20, u'.') || n.Geschlecht == '.';
}

class Ergebnisklassik {
public:
    Ergebnisklassik(Meet& meet, const KlassischeErgebnisAngaben& a, Exportlauf& lauf, std::vector<Namensatz> namen,
                    std::vector<Vereinssatz> vereine)
        : meet_(meet), a_(a), lauf_(lauf), t_(a.ZeichenSatz), namen_(std::move(namen)), vereine_(std::move(vereine)) {
        wks_ = lies(meet.wkTitelDatei());
        konserven_ = lies(meet.wertungDatei());
        zz_ = lies(meet.zZeitenDatei());
        titel_ = meet.titelSatz();
        fw_ = titel_.Freiwasser;
        wkArt_.assign(wks_.size(), 'E');
        for (size_t i = 1; i < wks_.size(); ++i) {
            bool folge = false;
            for (size_t j = 1; j < wks_.size(); ++j)
                if (j != i && wks_[j].VorlaufVonWk == i) folge = true;
            wkArt_[i] = wks_[i].VorlaufVonWk != 0 ? (folge ? 'Z' : 'V') : (folge ? 'F' : 'E');
        }
    }

    DsvKlassischText& text() { return t_; }

    bool gewaehlt(int e) const {
        return a_.wettkaempfe.contains(e) && size_t(e) < wks_.size() && !wks_[size_t(e)].EndzeitIstDezimal;
    }

    QString nummer(int e) const {
        return DsvWkNummerFeld(wks_[size_t(e)].WkNrAlpha.text(), e, a_.maxWkNrNumerisch);
    }

    // A person or club beyond its file throws MeetIoError naming it: nothing blank
    // goes into the federation's file.
    const Namensatz& name(int r) const { return satzAus(namen_, r, meet_.namenDatei().path()); }
    const Vereinssatz& verein(int v) const { return satzAus(vereine_, v, meet_.vereineDatei().path()); }
    // Member k (1-based) of a relay entry; a relay without member records
    // (StaffelAbNr 0) has zero leg times, as the format writes an unknown time.
    static Staffelsatz beinVon(const Staffelbeine& beine, const Meldesatz& m, int k) {
        if (const Staffelsatz* s = beine.bein(m, k)) return *s;
        Staffelsatz leer{};
        for (auto& z : leer.Zeiten) z.set(kLeereZeit);
        return leer;
    }
    static bool mitMitgliedern(const Staffelbeine& beine, const Meldesatz& m) { return beine.bein(m, 1) != nullptr; }

    // A person whose line goes out without a year makes the file one the
    // federation refuses: it is not written, and the run names the person.
    void pruefeJahrgang(const Namensatz& n) {
        const char g = char(n.Geschlecht.b[0]);
        if ((g != 'D' && g != 'M' && g != 'W') || dsvGanzzahl(n.Jahrgang.text())) return;
        const QString name = TrimBlanks(n.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(n.Vorname.text());
        if (!ohneJahrgang_.contains(name)) ohneJahrgang_ << name;
    }
    bool jahrgaengeVollstaendig() {
        if (ohneJahrgang_.isEmpty()) return true;
        lauf_.ausgelassen = QStringLiteral("Es fehlt der Jahrgang bei:\n") + ErsteZeilen(ohneJahrgang_, 5);
        return false;
    }

    void kopf(const QString& listenname) {
        for (int art : {1, 2, 3, 4, 8, 4, 5}) t_.zeile(BuildDsvHeaderLine(art, a_.jetzt));
        t_.zeile(listenname);
        const int f = a_.DSVFormat;
        if (f == 4) t_.zeile(QStringLiteral("FORMAT: 4; ") + (a_.ZeichenSatz == 'A' ? QStringLiteral("ANSI;") : QStringLiteral("IBM;")));
        else t_.zeile(QStringLiteral("FORMAT: %1;").arg(f));
        QString bahn;
        if (fw_) bahn = QStringLiteral("X; (* Freiwasser *) ");
        else switch (a_.bahnlaenge) {
            case 0: bahn = QStringLiteral("X; (* 16 2/3 m *) "); break;
            case 1: bahn = QStringLiteral("X; (* 20 m *) "); break;
            case 3: bahn = QStringLiteral("X; (* 33 1/3 m *) "); break;
            case 4: bahn = QStringLiteral("50; "); break;
            default: bahn = QStringLiteral("25; "); break;
            }
        t_.zeile(QStringLiteral("VERANSTALTUNG: ") + titel_.Veranstaltungsname.text() + QStringLiteral("; ") + titel_.Ort.text() +
                 QStringLiteral("; ") + bahn + (a_.handzeit ? QStringLiteral("HANDZEIT;") : QStringLiteral("AUTOMATISCH;")));
        if (f >= 4) {
            t_.zeile(QStringLiteral("VERANSTALTER: ") + titel_.Veranstalter.text() + u';');
            t_.zeile(QStringLiteral("AUSRICHTER: ") + titel_.Ausrichter.text() + u';');
            const QStringList kontakt{titel_.AusrName.text(), titel_.AusrStrasse.text(), titel_.AusrPLZ.text(), titel_.AusrOrt.text(),
                                      titel_.AusrLand.text(), titel_.AusrTelefon.text(), titel_.AusrFax.text(),
                                      TrimBlanks(meet_.optionenSatz().AusreMail.text())};
            t_.zeile(QStringLiteral("ANSPRECHPARTNER: ") + kontakt.join(QStringLiteral("; ")) + u';');
        }
        int abschnitt = 0;
        for (size_t e = 1; e < wks_.size(); ++e)
            if (wks_[e].Abschnitt != abschnitt) {
                abschnitt = wks_[e].Abschnitt;
                t_.zeile(QStringLiteral("ABSCHNITT: ") + QString::number(abschnitt).rightJustified(2, u' ') + QStringLiteral("; ") +
                         wks_[e].Datum.text() + QStringLiteral("; 00:00;"));
            }
        bool gewarnt = false;
        for (size_t e = 1; e < wks_.size(); ++e) {
            if (!a_.wettkaempfe.contains(int(e))) continue;
            const WkTitelSatz& wk = wks_[e];
            if (wk.EndzeitIstDezimal) {
                if (!gewarnt)
                    ZeigeMeldung(QStringLiteral("Wettkampf-Nummern mit dem Vermerk\n\"Ergebnis ist nicht im Zeitformat\"\nwerden nicht übernommen !"),
                                 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
                gewarnt = true;
                continue;
            }
            QString z = QStringLiteral("WETTKAMPF: ") + nummer(int(e)) + QStringLiteral("; ");
            if (f >= 3) z += QChar(QLatin1Char(wkArt_[e])) + QStringLiteral("; ");
            z += QString::number(wk.Abschnitt) + QStringLiteral("; ") + DsvStreckenFeld(wk.Name.text()) + DsvWkGeschlecht(wk) +
                 QStringLiteral("; ");
            if (f == 5) z += fw_ ? QStringLiteral("FS; ") : wk.Bestenliste == 1 ? QStringLiteral("MS; ") : QStringLiteral("SW; ");
            z += QStringLiteral("(* WK \"") + GetEventNumberTextOf(e) + QStringLiteral("\": ") +
                 DsvGeschlechtKommentar(char(wk.Geschlecht.b[0]), wk.Name.text());
            t_.zeile(z);
        }
    }

    QString GetEventNumberTextOf(size_t e) const { return TrimBlanks(wks_[e].WkNrAlpha.text()); }

    // "LSV: 07; NATION: GER;" or, failing, the message and the abort.
    QString verbandscode(const Vereinssatz& c) {
        bool ok = false;
        const QString code = GetAssociationCode(c.Verband.text(), &ok);
        if (!ok) {
            zeigeFehler(c.Bezeichnung.text() + QStringLiteral("\n\nDer Verband \"") + c.Verband.text() +
                        QStringLiteral("\" konnte nicht korrekt verschlüsselt werden !"));
            lauf_.abgebrochen = true;
        }
        return code;
    }

    static QString kennzahl(const Vereinssatz& c) {
        return TrimBlanks(c.Kennzahl.text()).isEmpty() ? QStringLiteral("0000") : c.Kennzahl.text();
    }

    QString vereinsfeld(const Vereinssatz& c) const {
        QString t = TrimBlanks(c.Langname.text());
        if (a_.sgSchluessel) t += u' ' + c.SGSchluessel.text();
        return t.leftJustified(35, u' ');
    }

    QString namensfeld(const Namensatz& n, bool mitZusatz) const {
        QString t;
        if (meet_.ctx().anonymAusgabe && IsNameAnonymised(meet_, n)) {
            t = QStringLiteral("»anonymisiert«, »anonymisiert«");
        } else {
            const QString zusatz = TrimBlanks(n.Namenzusatz.text());
            t = TrimBlanks(n.Familienname.text()) + QStringLiteral(", ");
            if (mitZusatz && !zusatz.isEmpty()) t += zusatz + u'#';
            t += TrimBlanks(n.Vorname.text());
        }
        return t.leftJustified(40, u' ') + u';';
    }

    QString jahrgang(const Namensatz& n, bool nurZahl) const {
        const QString j = n.Jahrgang.text();
        if (nurZahl && !dsvGanzzahl(j)) return a_.DSVFormat >= 4 ? QStringLiteral("0000") : QStringLiteral("00");
        return a_.DSVFormat >= 4 ? j : j.mid(2, 2);
    }

    static QString geschlechtMitglied(const Namensatz& n) {
        const char g = char(n.Geschlecht.b[0]);
        return g == 'D' || g == 'M' || g == 'S' || g == 'W' ? QString(QLatin1Char(g)) : QStringLiteral("X");
    }

    QString mannschaftsnummer(const Namensatz& n) const {
        QString f = TrimBlanks(n.Familienname.text());
        if (titel_.DMSVeranstaltung && (wks_.size() - 1) % 5 == 0) {
            const qsizetype p = f.indexOf(u'(');
            if (p >= 0) f.remove(0, p + 1);
        }
        return !f.isEmpty() && f.at(0) >= u'1' && f.at(0) <= u'9' ? QString(f.at(0)) : QStringLiteral("1");
    }

    Zwischenzeitensatz strecken(int e) const {
        Zwischenzeitensatz s{};
        if (size_t(e) < zz_.size()) s = zz_[size_t(e)];
        return s;
    }

    QString splits(const Meldesatz& m, const Zwischenzeitensatz& s) const {
        QString z;
        if (fw_) return z;
        for (int d : kStandardstrecken) {
            if (d >= s.Strecke[30]) continue;
            int slot = 0;
            for (int i = 1; i <= 31; ++i)
                if (s.Strecke[size_t(i - 1)] == d) slot = i;
            z += (slot >= 1 && slot <= 30 ? DSVZeittext(m.ZZeit[size_t(slot - 1)].text(), fw_) : QStringLiteral(" 0:00,00")) +
                 QStringLiteral("; ");
        }
        return z;
    }

    QString beinspalten(const WkTitelSatz& wk, const Meldesatz& m, const Zwischenzeitensatz& s, const Staffelbeine& beine) const {
        QString z;
        std::array<bool, kStandardstrecken.size()> offen;
        offen.fill(true);
        const int n = wk.Staffelteilnehmer;
        const int bein = s.Strecke[30];
        const int ende = std::min(int(wk.Zwischenzeiten), 30);  // index of the leg time
        for (int k = 1; k <= n; ++k) {
            const Staffelsatz mitglied = beinVon(beine, m, k);
            bool beinendeGeschrieben = false;
            if (!fw_)
                for (size_t d = 0; d < kStandardstrecken.size(); ++d) {
                    if (!offen[d] || kStandardstrecken[d] > k * bein) continue;
                    offen[d] = false;
                    int slot = 0;
                    for (int i = 1; i <= 31; ++i)
                        if ((k - 1) * bein + s.Strecke[size_t(i - 1)] == kStandardstrecken[d]) slot = i;
                    if (slot >= 1 && slot <= 30) {
                        z += DSVZeittext(mitglied.Zeiten[size_t(slot - 1)].text(), fw_) + QStringLiteral("; ");
                    } else if (slot == 31) {
                        if (k < n) {
                            z += DSVZeittext(mitglied.Zeiten[size_t(ende)].text(), fw_) + QStringLiteral("; ");
                            beinendeGeschrieben = true;
                        }
                    } else {
                        z += QStringLiteral(" 0:00,00; ");
                    }
                }
            if (!beinendeGeschrieben && k < n) z += DSVZeittext(mitglied.Zeiten[size_t(ende)].text(), fw_) + QStringLiteral("; ");
        }
        return z;
    }

    void bemerkung(int e, const Meldesatz& m) {
        std::array<QString, 5> zeilen;
        const auto texte = meet_.eventFile<Meldetextsatz>(QStringLiteral("Meldtext."), e);
        // A remark beyond Meldtext.NNN is the file's error, never a result without it.
        if (m.TextAngaben > 0) {
            const Meldetextsatz t = texte.read(m.TextAngaben);
            for (size_t i = 0; i < 5; ++i) zeilen[i] = OhneLeereBekanntgabezeit(t.Zeile[i].text());
        }
        t_.zeile(QString(15, u' ') + QStringLiteral("DSBEM:"));
        bool frueher = false;
        for (size_t i = 0; i < 5; ++i) {
            if (zeilen[i].isEmpty()) continue;
            if (frueher) t_.zeile();
            t_.teil(QString(15, u' ') + zeilen[i]);
            frueher = true;
            if (i == 4) t_.zeile();
        }
        t_.zeile(QStringLiteral(";"));
    }

    static bool mitBemerkung(char st) { return st == 'D' || st == 'F' || st == 'U' || st == 'k'; }

    Meet& meet_;
    const KlassischeErgebnisAngaben& a_;
    Exportlauf& lauf_;
    DsvKlassischText t_;
    std::vector<Namensatz> namen_;
    std::vector<Vereinssatz> vereine_;
    std::vector<WkTitelSatz> wks_;
    std::vector<Wertungskonservensatz> konserven_;
    std::vector<Zwischenzeitensatz> zz_;
    VeranstaltungTitSatz titel_{};
    bool fw_ = false;
    std::vector<char> wkArt_;
    QStringList ohneJahrgang_;
};

QString platzcode(char st) {
    switch (st) {
    case 'D':
    case 'k': return QStringLiteral("   DS");
    case 'F': return QStringLiteral("   AU");
    case 'U': return QStringLiteral("   ZU");
    case 'Z': return QStringLiteral("   AB");
    default: return QStringLiteral("   NA");
    }
}

} // namespace

QByteArray ErstelleWettkampfergebnisliste(Meet& meet, const Arbeitskopien& kopien, const KlassischeErgebnisAngaben& a,
                                          Exportlauf& lauf) {
    Ergebnisklassik w(meet, a, lauf, kopien.namen, kopien.vereine);
    DsvKlassischText& t = w.text();
    w.kopf(QStringLiteral("WETTKAMPFERGEBNISLISTE:"));
    if (a.DSVFormat >= 3)
        for (size_t v = 1; v < w.vereine_.size(); ++v) {
            const Vereinssatz& c = w.vereine_[v];
            if (c.Archiv.text().startsWith(QStringLiteral("........"))) continue;
            QString z = QStringLiteral("VEREIN: ") + TrimBlanks(c.Langname.text());
            if (a.sgSchluessel) z += u' ' + c.SGSchluessel.text();
            if (a.DSVFormat == 3) z += QStringLiteral("; ");
            else if (a.DSVFormat == 4) z += QStringLiteral("; ") + w.verbandscode(c);
            else z += QStringLiteral("; VNKENNZAHL: ") + Ergebnisklassik::kennzahl(c) + QStringLiteral("; ") + w.verbandscode(c);
            t.zeile(z);
        }

    for (int e = 1; e < int(w.wks_.size()); ++e) {
        if (lauf.abgebrochen || !w.gewaehlt(e)) continue;
        const WkTitelSatz& wk = w.wks_[size_t(e)];
        const QString start = QStringLiteral("WK: ") + w.nummer(e) + QStringLiteral("; ") + QChar(QLatin1Char(w.wkArt_[size_t(e)])) + u';';
        const Zwischenzeitensatz s = w.strecken(e);
        const auto meldungen = lies(meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), e));
        const auto folge = lies(meet.eventFile<IndexSatz>(QStringLiteral("Protokol."), e));
        const Staffelbeine beine(meet, e, wk.Staffelteilnehmer);
        for (int c = 1; c <= kMaxWertungen; ++c) {
            if (lauf.abgebrochen) break;
            const int nr = wk.wertung(c).KonservenNr;
            if (nr >= 0) {
                const Wertungskonservensatz& k = satzAus(w.konserven_, nr, meet.wertungDatei().path());
                // Each year group of the category lists the rows the placing scored in it:
                // a women's or men's group of a mixed event its own gender only.
                for (const Ergebnisgruppe& g : jahrgangsgruppen(wk, c, k)) {
                    const QString& aktAlt = g.jgAlt;
                    const QString& aktJung = g.jgJung;
                    QString kommentar;
                    if (k.Einzelwertung) kommentar = QStringLiteral("Jahrgang ") + aktAlt;
                    else if (k.Serientitel) {
                        if (aktAlt == u"1890" && aktJung == u"2110") kommentar.clear();
                        else if (aktAlt == u"1890") kommentar = QStringLiteral("Jahrgänge ") + aktJung + QStringLiteral(" u.ä.");
                        else if (aktJung == u"2110") kommentar = QStringLiteral("Jahrgänge ") + aktAlt + QStringLiteral(" u.j.");
                        else kommentar = QStringLiteral("Jahrgänge ") + aktAlt + u'-' + aktJung;
                    } else {
                        kommentar = k.Gruppentitel.text();
                    }
                    kommentar = titelMitGeschlecht(kommentar, g.geschlecht);
                    if (!kommentar.isEmpty() || !k.Serientitel) kommentar = QStringLiteral("  (* ") + kommentar + QStringLiteral(" *)");
                    kommentar.truncate(40);
                    bool erste = true;
                    for (size_t p = 1; p < folge.size(); ++p) {
                        const int nrM = folge[p];
                        if (nrM < 1) continue;
                        // An entry beyond Meldung.NNN throws, naming it.
                        const Meldesatz& m = satzAus(meldungen, nrM, meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), e).path());
                        const Namensatz& n = w.name(m.Name);
                        if (m.Name < 1 || geloescht(n) || !g.enthaelt(n)) continue;
                        if (erste) t.zeile(start + kommentar);
                        erste = false;
                        const char st = char(m.Status.b[0]);
                        // Stopped by the meet management: placed by the time she had, as in the protocol.
                        const QString platz = st == 'A' || st == 'B' ? QString::number(m.Wertung[size_t(c - 1)].Platz).rightJustified(5, u' ') : platzcode(st);
                        const Vereinssatz& club = w.verein(n.Verein);
                        if (n.Geschlecht == 'S') {
                            QString z = platz + QStringLiteral("; ") + w.mannschaftsnummer(n) + QStringLiteral("; ; ") + w.vereinsfeld(club) + u';';
                            if (a.DSVFormat == 5) z += Ergebnisklassik::kennzahl(club) + QStringLiteral("; ");
                            if (wk.Staffelteilnehmer > 0) {
                                t.zeile(z + w.beinspalten(wk, m, s, beine) + DSVZeittext(m.Endzeit.text(), w.fw_) + u';');
                                // A relay without member records gets no member lines.
                                if (st <= 'D' && Ergebnisklassik::mitMitgliedern(beine, m))
                                    for (int b = 0; b < wk.Staffelteilnehmer; ++b) {
                                        const Namensatz& mn = w.name(Ergebnisklassik::beinVon(beine, m, b + 1).Name);
                                        w.pruefeJahrgang(mn);
                                        t.zeile(QString(7, u' ') + w.namensfeld(mn, false) + DsvIdentFeld(mn, club, a.DSVFormat) +
                                                QStringLiteral("; ") + Ergebnisklassik::geschlechtMitglied(mn) + QStringLiteral("; ") +
                                                w.jahrgang(mn, true) + QStringLiteral("; ;"));
                                    }
                            } else {
                                // A relay without members in the event still ends its row.
                                t.zeile(z + DSVZeittext(m.Endzeit.text(), w.fw_) + u';');
                            }
                        } else {
                            w.pruefeJahrgang(n);
                            QString z = platz + QStringLiteral("; ") + w.namensfeld(n, true) + DsvIdentFeld(n, club, a.DSVFormat) +
                                        QStringLiteral("; ") + n.Geschlecht.toQChar() + QStringLiteral("; ") + w.jahrgang(n, false) +
                                        QStringLiteral("; ; ") + w.vereinsfeld(club) + QStringLiteral("; ");
                            if (a.DSVFormat == 5) z += Ergebnisklassik::kennzahl(club) + QStringLiteral("; ");
                            t.zeile(z + w.splits(m, s) + DSVZeittext(m.Endzeit.text(), w.fw_) + u';');
                        }
                        if (a.DSVFormat >= 4 && Ergebnisklassik::mitBemerkung(st)) w.bemerkung(e, m);
                    }
                }
            }
            lauf.weiter();
        }
    }
    if (!w.jahrgaengeVollstaendig()) return {};
    t.zeile(QStringLiteral("DATEIENDE"));
    return t.bytes();
}

QByteArray ErstelleVereinsergebnisliste(Meet& meet, int verein, const KlassischeErgebnisAngaben& a, Exportlauf& lauf) {
    Ergebnisklassik w(meet, a, lauf, lies(meet.namenDatei()), lies(meet.vereineDatei()));
    DsvKlassischText& t = w.text();
    w.kopf(QStringLiteral("VEREINSERGEBNISLISTE:"));
    const Vereinssatz& club = w.verein(verein);
    QString z = QStringLiteral("VEREIN: ") + TrimBlanks(club.Langname.text()) + u' ' + TrimBlanks(club.SGSchluessel.text()) + u';';
    if (a.DSVFormat == 4) z += u' ' + w.verbandscode(club);
    else if (a.DSVFormat == 5) z += QStringLiteral(" VNKENNZAHL: ") + Ergebnisklassik::kennzahl(club) + QStringLiteral("; ") + w.verbandscode(club);
    t.zeile(z);

    struct Ereignis {
        int e;
        std::vector<Meldesatz> meldungen;
        Staffelbeine beine;
        Zwischenzeitensatz s;
    };
    // Each chosen event's files are read once for the whole club.
    std::vector<Ereignis> ereignisse;
    for (int e = 1; e < int(w.wks_.size()); ++e) {
        if (!w.gewaehlt(e)) continue;
        const WkTitelSatz& wk = w.wks_[size_t(e)];
        ereignisse.push_back({e, lies(meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), e)),
                              Staffelbeine(meet, e, wk.Staffelteilnehmer), w.strecken(e)});
    }

    for (size_t r = 1; r < w.namen_.size() && !lauf.abgebrochen; ++r) {
        const Namensatz& n = w.namen_[r];
        if (n.Verein == verein) {
            const bool staffel = n.Geschlecht == 'S';
            const QString kopfzeile =
                staffel ? QStringLiteral("STERGEBNIS: ") + w.mannschaftsnummer(n) + QStringLiteral("; ;")
                        : QStringLiteral("PNERGEBNIS: ") + w.namensfeld(n, true) + DsvIdentFeld(n, club, a.DSVFormat) + QStringLiteral("; ") +
                              n.Geschlecht.toQChar() + QStringLiteral("; ") + w.jahrgang(n, false) + QStringLiteral("; ;");
            bool erste = true;
            for (const Ereignis& ev : ereignisse) {
                const WkTitelSatz& wk = w.wks_[size_t(ev.e)];
                const QString start = QStringLiteral("WK: ") + w.nummer(ev.e) + QStringLiteral("; ") +
                                      QChar(QLatin1Char(w.wkArt_[size_t(ev.e)])) + QStringLiteral("; ");
                for (size_t i = 1; i < ev.meldungen.size(); ++i) {
                    const Meldesatz& m = ev.meldungen[i];
                    if (m.Name != r) continue;
                    if (erste) {
                        t.zeile(kopfzeile);
                        if (!staffel) w.pruefeJahrgang(n);
                    }
                    erste = false;
                    const char st = char(m.Status.b[0]);
                    if (st == 'A' || st == 'B') {  // a stopped swim keeps its places
                        QString p;
                        bool weitere = false;
                        for (int c = 1; c <= kMaxWertungen; ++c) {
                            const int platz = m.Wertung[size_t(c - 1)].Platz;
                            if (platz == 0) continue;
                            if (p.isEmpty()) {
                                p = start + QString::number(platz).rightJustified(5, u' ') + u';';
                            } else {
                                p += weitere ? QStringLiteral(" ;") : QStringLiteral("   (*");
                                p += QStringLiteral(" weiterer Platz:") + QString::number(platz).rightJustified(5, u' ');
                                weitere = true;
                            }
                        }
                        if (weitere) p += QStringLiteral(" *)");
                        t.teil(p.isEmpty() ? start + QStringLiteral("    0;") : p);
                    } else {
                        t.teil(start + platzcode(st) + u';');
                    }
                    if (!staffel) {
                        t.zeile(w.splits(m, ev.s) + DSVZeittext(m.Endzeit.text(), w.fw_) + u';');
                    } else if (wk.Staffelteilnehmer > 0) {
                        t.zeile(w.beinspalten(wk, m, ev.s, ev.beine) + DSVZeittext(m.Endzeit.text(), w.fw_) + u';');
                        // A relay without member records gets no member lines.
                        for (int b = 0; Ergebnisklassik::mitMitgliedern(ev.beine, m) && b < wk.Staffelteilnehmer; ++b) {
                            const Namensatz& mn = w.name(Ergebnisklassik::beinVon(ev.beine, m, b + 1).Name);
                            w.pruefeJahrgang(mn);
                            t.zeile(QString(12, u' ') + w.namensfeld(mn, true) + DsvIdentFeld(mn, club, a.DSVFormat) + QStringLiteral("; ") +
                                    Ergebnisklassik::geschlechtMitglied(mn) + QStringLiteral("; ") + w.jahrgang(mn, true) +
                                    QStringLiteral("; ;"));
                        }
                    } else {
                        // A relay without members in the event still ends its row.
                        t.zeile(DSVZeittext(m.Endzeit.text(), w.fw_) + u';');
                    }
                    if (a.DSVFormat >= 4 && Ergebnisklassik::mitBemerkung(st)) w.bemerkung(ev.e, m);
                }
            }
        }
        lauf.weiter();
    }
    if (!w.jahrgaengeVollstaendig()) return {};
    t.zeile(QStringLiteral("DATEIENDE"));
    return t.bytes();
}

} // namespace wellar
