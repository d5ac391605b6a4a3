#include "korrektur.h"
#include "schreibrecht.h"

#include "floskeln.h"

#include "eintraege.h"
#include "hinweis.h"
#include "satzzugriff.h"
#include "personen.h"
#include "punkte.h"
#include "texte.h"
#include "zeiten.h"
#include "satzvergabe.h"

#include <QFile>

namespace wellar {

namespace {

const QString kNull = QStringLiteral(" 0:00,00");
const QString kPunkte20 = QStringLiteral("....................");

QString zz(int k) { return QStringLiteral("ZZeit") + QString::number(k); }

} // namespace

ErgebnisKorrektur& ergebnisKorrektur() {
    static ErgebnisKorrektur hook;
    return hook;
}

QStringList korrekturStatusListe(bool freiwasser) {
    QStringList l{QStringLiteral(" leere Bahn"),        QStringLiteral(" noch nicht angetreten"),
                  QStringLiteral(" angetreten"),        QStringLiteral(" disqualifiziert"),
                  QStringLiteral(" aufgegeben"),        QStringLiteral(" nicht am Start"),
                  QStringLiteral(" abgemeldet"),        QStringLiteral(" außer Konkurrenz")};
    if (freiwasser) l << QStringLiteral(" Zeit überschritten") << QStringLiteral(" Abbruch durch WK-Leitung");
    return l;
}

char statusBuchstabe(int index, char bisher) {
    static const char buchstaben[] = {kStatusLeer, ' ', 'A', 'D', 'F', 'N', 'Z', 'k', 'U', 'B'};
    if (index < 0 || index > 9) return bisher;
    return buchstaben[index];
}

Meldungskorrektur::Meldungskorrektur(Meet& meet, KorrekturRahmen rahmen) : meet_(meet), r_(std::move(rahmen)) {}

QString Meldungskorrektur::pfad(const QString& endung) const {
    return resolvePath(joinPath(meet_.diskPath(dateien::Temp), r_.arbeitsname + QLatin1Char('.') + endung));
}

bool Meldungskorrektur::freiwasser() const { return meet_.puffer().titel.Freiwasser; }

QString Meldungskorrektur::nullEndzeit() const { return freiwasser() ? QStringLiteral(" 0:00:00,00") : kNull; }

void Meldungskorrektur::splitsAktiv(bool an, bool nurEreignis) {
    const int n = wk().Zwischenzeiten;
    setze(QStringLiteral("GruppeZwischenzeit"), an && (!nurEreignis || n > 0));
    for (int k = 1; k <= 30; ++k) setze(zz(k), an && (!nurEreignis || k <= n));
}

void Meldungskorrektur::endzeitGruppe(bool an) {
    for (const char* c : {"GruppeEndzeit", "EZeit", "ZE", "TZE", "TRekord", "Rekord", "weitereRekorde",
                          "RekordStartschwimmer", "weitereRekordeStartschwimmer"})
        setze(QString::fromLatin1(c), an);
}

void Meldungskorrektur::loescheZeiten() {
    for (auto& z : werte.zzeit) z = kNull;
    werte.eZeit = nullEndzeit();
    werte.ze = QStringLiteral("0");
    // Shown without their blank padding: a mark field padded to its length takes no key
    // typed after a click; OK pads them again.
    werte.rekord.clear();
    werte.rekordSt.clear();
    werte.weitereRekorde.clear();
    werte.weitereRekordeSt.clear();
}

void Meldungskorrektur::enableAlles() {
    splitsAktiv(wk().Zwischenzeiten > 0 && r_.anzahlStaffelschwimmer == 0, true);
    setze(QStringLiteral("GruppeSondertext"), true);
    setze(QStringLiteral("ESondertext"), true);
    endzeitGruppe(true);
    setze(QStringLiteral("GruppeStatus"), true);
    setze(QStringLiteral("ComboStatus"), true);
    setze(QStringLiteral("MeldungLoeschen"), true);
    setze(QStringLiteral("SchalterStaffel"), satz_.StaffelAbNr > 0);
}

void Meldungskorrektur::disableAlles() {
    setze(QStringLiteral("GruppeSondertext"), false);
    setze(QStringLiteral("ESondertext"), false);
    splitsAktiv(false, false);
    endzeitGruppe(false);
    setze(QStringLiteral("GruppeStatus"), false);
    setze(QStringLiteral("ComboStatus"), false);
    setze(QStringLiteral("MeldungLoeschen"), false);
    setze(QStringLiteral("SchalterStaffel"), false);
}

void Meldungskorrektur::sperreWegenDisqualifikation(char status, bool zeitenLoeschen) {
    // As the dialog loads, the times are the entry's as stored: a stopped swimmer's
    // final time stands for her place, and OK with no change writes what was read.
    if (zeitenLoeschen) loescheZeiten();
    splitsAktiv(false, false);
    endzeitGruppe(false);
    if (status == 'B') {
        setze(QStringLiteral("GruppeEndzeit"), true);
        setze(QStringLiteral("EZeit"), true);
    }
    if ((status == 'D' || status == 'F') && aktiv(QStringLiteral("SchalterStaffel"))) {
        const QString was = status == 'D' ? QStringLiteral("des Disqualifikationsgrundes") : QStringLiteral("der Aufgabe");
        ZeigeMeldung(QStringLiteral("Bitte geben Sie alle\nbis zum Zeitpunkt ") + was +
                         QStringLiteral("\ngenommenen Zwischenzeiten ein !"),
                     1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
    }
}

void Meldungskorrektur::setzeRanglistenZeit() {
    const bool an = werte.status == ksDisqualifiziert;
    zeige(QStringLiteral("RLZeit"), an);
    if (!an) werte.rlZeit = nullEndzeit();
}

void Meldungskorrektur::ladeName(int nr) {
    nameNr_ = nr;
    const Namensatz n = meet_.namenDatei().read(nr);
    meet_.puffer().name = n;
    werte.fname = n.Familienname.text();
    werte.vname = n.Vorname.text();
    werte.jg = n.Jahrgang.text();
    const Vereinssatz v = meet_.vereineDatei().read(n.Verein);
    meet_.puffer().verein = v;
    vereinNr_ = n.Verein;
    werte.verein = v.Bezeichnung.text() + v.SGSchluessel.text();
}

void Meldungskorrektur::setzeAbmeldungsfeld(char status) {
    werte.abmeldungText = QStringLiteral(" für die ganze Veranstaltung ");
    zeige(QStringLiteral("AbmeldungGanzeVeranstaltung"), false);
    if (meet_.puffer().name.Abmeldung) {
        setze(QStringLiteral("ComboStatus"), false);
        zeige(QStringLiteral("AbmeldungGanzeVeranstaltung"), true);
    } else if (r_.anzahlStaffelschwimmer > 0) {
        werte.abmeldungText = QStringLiteral(" wegen Staffelschwimmer Nr. ");
        werte.disquMax = r_.anzahlStaffelschwimmer;
        zeige(QStringLiteral("AbmeldungGanzeVeranstaltung"), status == 'D');
        zeige(QStringLiteral("SpinDisquStaffelschwimmer"), status == 'D');
    }
}

void Meldungskorrektur::lade() {
    aktiv_.clear();
    sichtbar_.clear();
    werte = KorrekturWerte{};
    stamm_.reset();
    hinweisStufe_ = 0;
    const bool fw = freiwasser();

    // Start state.
    setze(QStringLiteral("EMZeit"), false);
    splitsAktiv(false, false);
    setze(QStringLiteral("SchalterErgebnisse"), false);
    setze(QStringLiteral("SchalterStaffel"), false);
    setze(QStringLiteral("GruppeMeldezeit"), false);
    for (const char* c : {"GruppeEndzeit", "EZeit", "ZE", "TZE", "TRekord", "Rekord"}) setze(QString::fromLatin1(c), true);
    for (const char* c : {"CheckNachschwimmer", "CheckKeinePunkte", "CheckKeinMeldegeld"}) setze(QString::fromLatin1(c), false);
    if (r_.datenstammpflege) {
        setze(QStringLiteral("EMZeit"), true);
        setze(QStringLiteral("CheckKeinePunkte"), true);
        setze(QStringLiteral("CheckKeinMeldegeld"), true);
        setze(QStringLiteral("CheckNachschwimmer"), meet_.puffer().titel.DMSVeranstaltung && !r_.nachschwimmer);
        setze(QStringLiteral("SchalterErgebnisse"), !r_.nachschwimmer && static_cast<bool>(ergebnisKorrektur()));
        setze(QStringLiteral("GruppeMeldezeit"), !r_.nachschwimmer);
    }
    setze(QStringLiteral("GruppeStatus"), true);
    setze(QStringLiteral("ComboStatus"), true);
    setze(QStringLiteral("MeldungLoeschen"), true);

    satz_ = RecordFile<Korrektursatz>(pfad(QStringLiteral("OAD"))).read(0);

    // Time fields.
    const Zeitform form = meet_.zeitform();
    werte.eZeit = FormatTimeForOutput(satz_.Endzeit.text(), form, false);
    for (int k = 0; k < 30; ++k) {
        const QString z = satz_.ZZeit[size_t(k)].text();
        werte.zzeit[size_t(k)] = fw ? FormatTimeForOutput(z, form, false) : z;
    }
    werte.ze = QString::number(int(satz_.ZE));
    // The record marks as their fields show them on entering, without the blanks that
    // pad them in the record: a field loaded full to its length took no key after a click.
    werte.rekord = TrimBlanks(satz_.Rekord.text());
    werte.weitereRekorde = TrimBlanks(satz_.weitereRekorde.text());
    werte.rekordSt = TrimBlanks(satz_.RekordSt.text());
    werte.weitereRekordeSt = TrimBlanks(satz_.weitereRekordeSt.text());
    werte.rlZeit = SecondsToTimeText(satz_.RanglistenZeitReal, form).mid(2);

    zeige(QStringLiteral("SpinDisquStaffelschwimmer"), false);
    werte.disquSchwimmer = satz_.DisquStaffelSchwimmer;

    if (wk().Staffelteilnehmer == 0 && wk().Zwischenzeiten > 0) splitsAktiv(true, true);

    // Status shown.
    const char st = satz_.Status;
    int index = -1;
    switch (st) {
    case kStatusLeer: index = ksLeereBahn; break;
    case ' ': index = r_.datenstammpflege ? ksNichtAngetreten : ksAngetreten; break;
    case 'A': index = ksAngetreten; break;
    case 'D': index = ksDisqualifiziert; break;
    case 'F': index = ksAufgegeben; break;
    case 'N': index = ksNichtAmStart; break;
    case 'Z': index = ksAbgemeldet; break;
    case 'k': index = ksAusserKonkurrenz; break;
    case 'U': index = fw ? ksZeitUeberschritten : -1; break;
    case 'B': index = fw ? ksAbbruch : -1; break;
    default: break;
    }
    werte.status = index;
    if (st == kStatusLeer) disableAlles();
    if (index >= 0 && (st == 'B' || st == 'D' || st == 'F' || st == 'U')) sperreWegenDisqualifikation(st, false);
    vorStatus_ = index < 0 ? 255 : index;
    if (vorStatus_ == ksAngetreten || vorStatus_ == ksDisqualifiziert) {
        setze(QStringLiteral("GruppeSondertext"), true);
        setze(QStringLiteral("ESondertext"), true);
    }
    if (vorStatus_ > ksAufgegeben && vorStatus_ != ksAusserKonkurrenz) {
        setze(QStringLiteral("GruppeSondertext"), false);
        setze(QStringLiteral("ESondertext"), false);
        splitsAktiv(false, false);
        endzeitGruppe(false);
    }
    // Not started yet: OK takes no time under this status, so the times are locked as
    // choosing the status locks them, but kept as stored until the status changes.
    if (vorStatus_ == ksNichtAngetreten) {
        splitsAktiv(false, false);
        endzeitGruppe(false);
    }

    // Entry time and flags from the entry itself.
    const Meldesatz m = meet_.meldungDatei().read(satz_.SatzNr);
    meet_.puffer().meldung = m;
    nachschwimmerMeldung_ = m.Nachschwimmer;
    QString mz = m.Meldezeit.text();
    if (mz == QStringLiteral("  :  ,  ")) mz = kNull;
    werte.emZeit = FormatTimeForOutput(mz, form, false);
    werte.nachschwimmer = m.Nachschwimmer;
    werte.keinePunkte = m.keinePunkte;
    werte.keinMeldegeld = m.keinMeldegeld;

    ladeName(satz_.Name);
    setze(QStringLiteral("SchalterStaffel"), satz_.Name > 0 && r_.anzahlStaffelschwimmer > 0);

    werte.sondertext.clear();
    if (satz_.TextAngaben != 0)
        for (const auto& z : satz_.Text.Zeile)
            if (z.length() > 0) werte.sondertext << z.text();

    // The dialogs' working copy of the relay legs.
    const RecordFile<Staffelsatz> stf(pfad(QStringLiteral("STF")));
    const RecordFile<Staffelsatz> opt(pfad(QStringLiteral("OPT")));
    opt.replaceAllMitRecht(schreibrechtArbeitskopie(meet_, opt.path()),
                           stf.exists() ? stf.readAll() : std::vector<Staffelsatz>{});

    setzeAbmeldungsfeld(st);
    const bool st2 = wk().Staffelteilnehmer > 1 && wk().Geschlecht != 'X';
    for (const char* c : {"TRekordSt", "RekordStartschwimmer", "weitereRekordeStartschwimmer"})
        zeige(QString::fromLatin1(c), st2);

    // From the entry side OK; from the results side the first of split, final time and
    // Abbruch that can be used.
    if (r_.datenstammpflege) {
        fokus_ = QStringLiteral("SchalterOK");
    } else {
        fokus_ = QStringLiteral("SchalterAbbruch");
        if (aktiv(QStringLiteral("EZeit")) && aktiv(QStringLiteral("GruppeEndzeit"))) fokus_ = QStringLiteral("EZeit");
        if (aktiv(QStringLiteral("ZZeit1")) && aktiv(QStringLiteral("GruppeZwischenzeit"))) fokus_ = QStringLiteral("ZZeit1");
    }
    setzeRanglistenZeit();
    geaendert_ = false;
    geladen_ = werte;
}

bool Meldungskorrektur::zeitenGesperrtWieGeladen() const {
    return werte.status == geladen_.status && !aktiv(QStringLiteral("EZeit")) && !aktiv(QStringLiteral("ZZeit1")) &&
           werte.eZeit == geladen_.eZeit && werte.zzeit == geladen_.zzeit;
}

bool Meldungskorrektur::pruefeRekordfelder() {
    auto fehlt = [&](const QString& rekord, const QString& weitere, const QString& was, const QString& feld) {
        if (TrimBlanks(weitere).isEmpty() || !TrimBlanks(rekord).isEmpty()) return false;
        ZeigeMeldung(QStringLiteral("Das Feld \"") + was +
                         QStringLiteral("\" darf nicht leer sein,\n\nwenn \"weitere Rekorde\" eingetragen sind !"),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        fokus_ = feld;
        return true;
    };
    const bool schwimmer = fehlt(werte.rekord, werte.weitereRekorde, QStringLiteral("Rekord"), QStringLiteral("Rekord"));
    // Independently; a hidden field (no relay of one gender) is no one's to fill.
    const bool startschwimmer =
        sichtbar(QStringLiteral("RekordStartschwimmer")) &&
        fehlt(werte.rekordSt, werte.weitereRekordeSt, QStringLiteral("Rekord des Startschwimmers"),
              QStringLiteral("RekordStartschwimmer"));
    return !schwimmer && !startschwimmer;
}

void Meldungskorrektur::waehleStatus(int index) {
    // The status shown chosen again is no change: nothing is asked, cleared or locked.
    if (index == werte.status) return;
    const bool fw = freiwasser();
    if (vorStatus_ == ksDisqualifiziert) {
        if (ZeigeMeldung(QStringLiteral("Diese Meldung war disqualifiziert.\n\n\nSoll der Disqualifikationstext gelöscht werden ?"),
                         2, 2, skJa, skNein, 0, 0, 'E', 3, mrJa, false) == mrJa)
            werte.sondertext.clear();
    } else if (vorStatus_ == ksNichtAmStart && index != ksNichtAmStart) {
        if (ZeigeMeldung(QStringLiteral("Diese Meldung könnte gesperrt sein.\n(n.a.St.  --->  für alle weiteren Starts\n"
                                        "des gleichen Abschnitts gesperrt)\n\nWollen Sie den Status wirklich ändern ?"),
                         2, 2, skJa, skNein, 0, 0, 'E', 2, mrJa, false) != mrJa) {
            werte.status = vorStatus_;
            return;
        }
    }
    werte.status = index;
    auto ohneZeiten = [&](bool loeschenKnopf) {
        loescheZeiten();
        if (loeschenKnopf) setze(QStringLiteral("MeldungLoeschen"), true);
        werte.sondertext.clear();
        setze(QStringLiteral("ESondertext"), false);
        setze(QStringLiteral("GruppeSondertext"), false);
        splitsAktiv(false, false);
        endzeitGruppe(false);
        setze(QStringLiteral("SchalterStaffel"), false);
    };
    switch (index) {
    case ksLeereBahn:
        if (ZeigeMeldung(QStringLiteral("Soll diese Meldung gelöscht werden ?"), 2, 2, skJa, skNein, 0, 0, 'C', 3, mrJa,
                         false) == mrJa) {
            // The team's legs in the work copy are emptied with it; a leg beyond the work
            // copy is its error before anything changes.
            std::vector<Staffelsatz> beine;
            try {
                beine = liesBeine();
            } catch (const MeetIoError&) {
                werte.status = vorStatus_;
                throw;
            }
            ladeName(0);
            for (Staffelsatz& s : beine) {
                s.Name = 0;
                for (auto& z : s.Zeiten) z.set(kNull);
            }
            schreibeBeine(beine);
            werte.emZeit = nullEndzeit();
            werte.rlZeit = nullEndzeit();
            loescheZeiten();
            werte.nachschwimmer = werte.keinePunkte = werte.keinMeldegeld = false;
            werte.sondertext.clear();
            disableAlles();
        } else {
            werte.status = vorStatus_;
        }
        break;
    case ksNichtAngetreten: ohneZeiten(true); break;
    case ksAngetreten: enableAlles(); break;
    case ksDisqualifiziert: {
        setze(QStringLiteral("GruppeSondertext"), true);
        setze(QStringLiteral("ESondertext"), true);
        ZeigeMeldung(QStringLiteral("Bitte den Disqualifikationstext nicht vergessen !"), 1, 1, skOK, 0, 0, 0, 'I', 2,
                     mrOK, false);
        if (werte.sondertext.join(QString()).isEmpty()) {
            werte.sondertext = QStringList{QString(), meet_.puffer().titel.AusdruckInEnglisch
                                                          ? QStringLiteral("(Time of announcement: __:__ h)")
                                                          : QStringLiteral("(Uhrzeit der Bekanntgabe: __:__ Uhr)")};
        }
        enableAlles();
        sperreWegenDisqualifikation('D');
        break;
    }
    case ksAufgegeben: enableAlles(); sperreWegenDisqualifikation('F'); break;
    case ksNichtAmStart:
    case ksAbgemeldet: ohneZeiten(false); break;
    case ksAusserKonkurrenz:
        if (ZeigeMeldung(QStringLiteral("Eine Teilnahme \"außer Konkurrenz\"\nist in Deutschland   n i c h t   zulässig !"
                                        "\n\nFindet Ihre Veranstaltung\naußerhalb Deutschlands statt ?"),
                         2, 2, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa)
            enableAlles();
        else
            werte.status = vorStatus_;
        break;
    case ksZeitUeberschritten: enableAlles(); sperreWegenDisqualifikation('U'); break;
    case ksAbbruch:
        enableAlles();
        sperreWegenDisqualifikation('B');
        if (fw) werte.eZeit = QStringLiteral("99:59:59,99");
        ZeigeMeldung(QStringLiteral("Bitte geben Sie eine Endzeit ein,\nwelche die relative Position\ninnerhalb des "
                                    "Abbruch-Feldes\nrepräsentiert.\n\n( ohne Platzierung:   \"99:59:59,99\" )"),
                     1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, false);
        break;
    default: break;
    }
    // Disqualified relay swimmer.
    if (r_.anzahlStaffelschwimmer < 2) {
        werte.disquSchwimmer = 0;
    } else if (werte.status == ksDisqualifiziert) {
        zeige(QStringLiteral("SpinDisquStaffelschwimmer"), true);
        zeige(QStringLiteral("AbmeldungGanzeVeranstaltung"), true);
        if (vorStatus_ != ksDisqualifiziert) werte.disquSchwimmer = 0;
        fokus_ = QStringLiteral("SpinDisquStaffelschwimmer");
    } else {
        zeige(QStringLiteral("SpinDisquStaffelschwimmer"), false);
        zeige(QStringLiteral("AbmeldungGanzeVeranstaltung"), false);
        werte.disquSchwimmer = 0;
    }
    setzeRanglistenZeit();
    const int jetzt = werte.status < 0 ? 255 : werte.status;
    if (jetzt != vorStatus_) geaendert_ = true;
    vorStatus_ = jetzt;
}

bool Meldungskorrektur::abbrechen() {
    if (!geaendert_) return true;
    return ZeigeMeldung(QStringLiteral("Sollen die vorgenommenen Änderungen\nv e r w o r f e n   werden ?"), 2, 2, skJa,
                        skNein, 0, 0, 'C', 3, mrNein, false) == mrJa;
}

bool Meldungskorrektur::ok() {
    hinweisStufe_ = 0;
    const bool fw = freiwasser();
    const Zeitform form = meet_.zeitform();
    const int idx = werte.status;
    auto fehler = [&](const QString& text, int stufe, const QString& fokus) {
        ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', stufe, mrOK, true);
        fokus_ = fokus;
        return false;
    };

    // The record marks as the final-time group's leaving checks them, where the user
    // changed them (OK by its access key leaves no group).
    const auto getrimmt = [](const KorrekturWerte& w) {
        return QStringList{TrimBlanks(w.rekord), TrimBlanks(w.weitereRekorde), TrimBlanks(w.rekordSt),
                           TrimBlanks(w.weitereRekordeSt)};
    };
    if (getrimmt(werte) != getrimmt(geladen_) && !pruefeRekordfelder()) return false;

    if (!disquSchwimmerGewaehlt()) return false;
    if (disquSchwimmerNeuGewaehlt()) SetzeDisquStaffel();

    // Name.
    if (idx > ksNichtAngetreten && werte.fname == kPunkte20)
        return fehler(QStringLiteral("Der Name ist ungültig!"), 3, QStringLiteral("SchalterNamenWechsel"));

    QString E;
    try {
        E = FormatTimeForStorage(werte.eZeit, form).left(8);
    } catch (const ZeitFehler& f) {
        return fehler(f.meldung(), 3, QStringLiteral("EZeit"));
    }
    const QString Z0 = nullZeitGespeichert(fw);
    const bool eNull = E == Z0;
    // Times the status locks and nobody could change are written back as they were
    // read, without the checks of typed times: none of them could be mended here.
    const bool wieGelesen = zeitenGesperrtWieGeladen();

    // Final time in range.
    bool imBereich = !(E < wk().minimalZeit.text() || E > wk().maximalZeit.text());
    if (vorStatus_ < 2 || vorStatus_ > 4) imBereich = true;
    if (fw && eNull && (vorStatus_ == 3 || vorStatus_ == 4 || vorStatus_ == 8)) imBereich = true;
    if (!fw && eNull && (vorStatus_ == 3 || vorStatus_ == 4)) imBereich = true;
    if (wieGelesen) imBereich = true;
    if (!imBereich) {
        bool ja = false;
        if (!eNull) {
            const QString mi = fw ? FormatTimeForOutput(wk().minimalZeit.text(), form, true) : wk().minimalZeit.text();
            const QString ma = fw ? FormatTimeForOutput(wk().maximalZeit.text(), form, true) : wk().maximalZeit.text();
            ja = ZeigeMeldung(QStringLiteral("unerwartete Endzeit\n\nEndzeit liegt nicht zwischen ") + mi +
                                  QStringLiteral(" und ") + ma + QStringLiteral(" !\n\nEndzeit akzeptieren ?"),
                              2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) == mrJa;
        } else {
            ZeigeMeldung(QStringLiteral("unzulässige Endzeit"), 1, 1, skOK, 0, 0, 0, 'E', 1, mrOK, true);
        }
        if (!ja) {
            fokus_ = QStringLiteral("EZeit");
            return false;
        }
    }

    // Splits, in stored form.
    std::array<QString, 30> S;
    for (int k = 0; k < 30; ++k) {
        QString s = werte.zzeit[size_t(k)];
        if (fw && s.size() > 8) {
            try {
                s = FormatTimeForStorage(s, form);
            } catch (const ZeitFehler&) {
                s = kNull;
            }
        }
        S[size_t(k)] = s.left(8);
    }
    const QString sNull = fw ? Z0 : kNull;
    const QString splitFokus = aktiv(QStringLiteral("ZZeit1")) ? QStringLiteral("ZZeit1") : QStringLiteral("EZeit");
    for (int k = 0; k < 30 && !wieGelesen; ++k) {
        const QString& s = S[size_t(k)];
        if (s == sNull || s == kNull) continue;
        const bool monoton = k == 0 || s > S[size_t(k - 1)];
        if (idx == ksAufgegeben) {
            if (!monoton)
                return fehler(QStringLiteral("Die Zwischenzeiten sind nicht streng monoton !"), 3, splitFokus);
        } else if (!(s < E) || !monoton) {
            return fehler(QStringLiteral("Die Zwischenzeiten sind\n\n- nicht streng monoton\n      oder\n- größer als "
                                         "die Endzeit !"),
                          3, splitFokus);
        }
    }

    // Final time and status.
    bool vertraeglich = true;
    if (idx == 0 || idx == 1 || idx == 4 || idx == 5 || idx == 6) vertraeglich = eNull;
    if (idx == 2 || idx == 7) vertraeglich = !eNull;
    if (wieGelesen) vertraeglich = true;
    if (!vertraeglich) {
        hinweisStufe_ = 2;
        return fehler(QStringLiteral("\"Endzeit\" und \"Status\" vertragen sich nicht!"), 2, QStringLiteral("EZeit"));
    }

    // Relay legs in the working copy.
    const int n = r_.anzahlStaffelschwimmer;
    const RecordFile<Staffelsatz> opt(pfad(QStringLiteral("OPT")));
    // The message names the way on: the final time is the last swimmer's last time.
    const QString letzteFehler =
        QStringLiteral("\"Endzeit\" und \"letzte Zeit des letzten Staffelschwimmers\" vertragen sich nicht!\n\n"
                       "Bitte öffnen Sie \"Staffelteilnehmer\" und tragen Sie dort\n"
                       "beim letzten Staffelschwimmer die Endzeit ein.");
    if (n > 0) {
        // The team's legs in the work copy (none without one); a leg beyond it is its
        // error, never a final time checked against no legs.
        std::vector<Staffelsatz> b = liesBeine();
        const bool beine = !b.empty();
        const int zw = wk().Zwischenzeiten;
        if (wieGelesen) {
            // The legs stay as they are with the final time they were read with.
        } else if (fw) {
            if (werte.eZeit != QStringLiteral(" 0:00:00,00")) {
                if (!beine || b.back().Zeiten[0].text() != E)
                    return fehler(letzteFehler, 3, QStringLiteral("SchalterStaffel"));
            }
        } else if (beine) {
            for (Staffelsatz& s : b)
                for (int k = zw + 2; k <= 31; ++k) s.Zeiten[size_t(k - 1)].set(kNull);
            if (idx == ksDisqualifiziert && zw + 1 <= 31) b.back().Zeiten[size_t(zw)].set(kNull);
            schreibeBeine(b);
            if (werte.eZeit != kNull) {
                const Staffelsatz& s = b.back();
                QString hoechste;
                for (int k = 30; k >= 1 && hoechste.isEmpty(); --k)
                    if (s.Zeiten[size_t(k - 1)].text() != kNull) hoechste = s.Zeiten[size_t(k - 1)].text();
                if (hoechste != werte.eZeit) return fehler(letzteFehler, 3, QStringLiteral("SchalterStaffel"));
            }
        } else if (werte.eZeit != kNull) {
            return fehler(letzteFehler, 3, QStringLiteral("SchalterStaffel"));
        }
    }

    // Write back.
    satz_.Name = uint16_t(nameNr_);
    satz_.Status = statusBuchstabe(idx, satz_.Status);
    for (int k = 0; k < 30; ++k) satz_.ZZeit[size_t(k)].set(S[size_t(k)]);
    satz_.Endzeit.set(E);
    satz_.ZE = unsigned(werte.ze.trimmed().toInt());
    satz_.Rekord.set((TrimBlanks(werte.rekord) + QStringLiteral("    ")).left(4));
    satz_.weitereRekorde.set(TrimBlanks(werte.weitereRekorde).left(70));
    satz_.RekordSt.set((TrimBlanks(werte.rekordSt) + QStringLiteral("    ")).left(4));
    satz_.weitereRekordeSt.set(TrimBlanks(werte.weitereRekordeSt).left(70));
    satz_.DisquStaffelSchwimmer = unsigned(werte.disquSchwimmer);
    satz_.RanglistenZeitReal = TimeTextToSeconds(werte.rlZeit, form);

    if (r_.datenstammpflege) {
        Stammfelder f;
        try {
            f.meldezeit = FormatTimeForStorage(werte.emZeit, form).left(8);
        } catch (const ZeitFehler& e) {
            return fehler(e.meldung(), 3, QStringLiteral("EMZeit"));
        }
        f.nachschwimmer = werte.nachschwimmer;
        f.keinePunkte = werte.keinePunkte;
        f.keinMeldegeld = werte.keinMeldegeld;
        stamm_ = f;
    }

    // Swim-off points follow the new time.
    if (r_.nachschwimmer && satz_.Status == 'A') {
        const Namensatz p = meet_.namenDatei().read(satz_.Name);
        const auto konserven = meet_.wertungDatei();
        for (int k = 1; k <= kMaxWertungen; ++k) {
            const WkWertung& w = wk().wertung(k);
            if (w.KonservenNr < 0) break;
            // A template beyond Wertung.Dat is the file's error, never points left as they were.
            const Wertungskonservensatz t = satzNachgelesen<Wertungskonservensatz>(w.KonservenNr, konserven.path());
            const char art = w.Punktewertung;
            if (!t.PunkteDruck || !(art == 'D' || (art >= 'a' && art <= 'e'))) continue;
            const int th = wk().trenneHandicaps;
            const QString klasse =
                GetHandicapClassName(meet_, th > 0 && th <= 16 ? int(p.Handicap[size_t(th)]) : 0, w.HandicapTrennung);
            satz_.Wertung[size_t(k - 1)].Punkte = ComputeAgePoints(meet_, wk(), 1, E, p.Jahrgang.text(),
                                                                    char(p.Geschlecht), klasse, k);
        }
    }

    // Special text.
    QStringList zeilen = werte.sondertext;
    while (!zeilen.isEmpty() && TrimBlanks(zeilen.last()).isEmpty()) zeilen.removeLast();
    if (!zeilen.isEmpty()) {
        for (auto& z : satz_.Text.Zeile) z.set(QString());
        for (int i = 0; i < 5 && i < zeilen.size(); ++i) satz_.Text.Zeile[size_t(i)].set(zeilen.at(i).left(90));
        if (satz_.TextAngaben == 0) satz_.TextAngaben = int16_t(-1);
    } else {
        satz_.TextAngaben = int16_t(0);
    }

    if (opt.exists()) {
        const QString stf = pfad(QStringLiteral("STF"));
        RecordFile<Staffelsatz>(stf).replaceAllMitRecht(schreibrechtArbeitskopie(meet_, stf), opt.readAll());
    }
    const QString oad = pfad(QStringLiteral("OAD"));
    RecordFile<Korrektursatz>(oad).replaceAllMitRecht(schreibrechtArbeitskopie(meet_, oad), {satz_});
    fokus_.clear();
    return true;
}

// ---- swimmer exchange, relay members, disqualified relay swimmer ----

int staffelnameMitJahrgang(Meet& meet, int nr, const QString& jahr) {
    const auto namen = meet.namenDatei();
    const auto alle = namen.readAll();
    // A team beyond Namen.DAT is the file's error, never a year change left undone.
    Namensatz p = satzAus(alle, nr, namen.path());
    p.Jahrgang.set(jahr.left(4));
    for (size_t i = 0; i < alle.size(); ++i) {
        const Namensatz& q = alle[i];
        if (q.Verein == p.Verein && q.Familienname.text() == p.Familienname.text() && q.Vorname.text() == p.Vorname.text() &&
            char(q.Geschlecht) == char(p.Geschlecht) && q.Jahrgang.text() == p.Jahrgang.text())
            return int(i);
    }
    if (!NeuePersonMoeglich(meet)) return -1;
    return int(haengeSatzAn(namen, [&](qint64 satz) {
        p.SatzNr = uint16_t(satz);
        return p;
    }));
}

std::vector<Staffelsatz> Meldungskorrektur::liesBeine() const {
    std::vector<Staffelsatz> beine;
    const int n = r_.anzahlStaffelschwimmer;
    const RecordFile<Staffelsatz> opt(pfad(QStringLiteral("OPT")));
    if (n <= 0 || !opt.exists()) return beine;
    const auto alle = opt.readAll();
    for (int i = 1; i <= n; ++i) {
        // A leg beyond the work copy is its error, never another record shown and saved
        // as this team's leg.
        beine.push_back(satzAus(alle, qint64(r_.staffelBlock) * n + i, opt.path()));
    }
    return beine;
}

void Meldungskorrektur::schreibeBeine(const std::vector<Staffelsatz>& beine) const {
    const int n = r_.anzahlStaffelschwimmer;
    const RecordFile<Staffelsatz> opt(pfad(QStringLiteral("OPT")));
    for (int i = 1; i <= n && i <= int(beine.size()); ++i)
        opt.writeMitRecht(schreibrechtArbeitskopie(meet_, opt.path()), qint64(r_.staffelBlock) * n + i,
                          beine[size_t(i - 1)]);
}

bool Meldungskorrektur::pruefeNamenswahl(int nr) {
    const auto namen = meet_.namenDatei();
    // The person chosen in the list; beyond Namen.DAT the file's error.
    const Namensatz p = namen.read(nr);
    const char g = char(p.Geschlecht);
    const bool staffel = wk().Staffelteilnehmer > 0;
    auto fehler = [](const QString& text) {
        ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    };
    auto dennoch = [](const QString& text) {
        return ZeigeMeldung(text, 2, 2, skJa, skNein, 0, 0, 'E', 3, mrJa, true) == mrJa;
    };
    // A placeholder fits every event.
    if (g != '.') {
        if (staffel && g != 'S') return fehler(QStringLiteral("Einzel-Meldung zu einem Staffel-Wettkampf !"));
        if (!staffel && g == 'S') return fehler(QStringLiteral("Staffel-Meldung zu einem Einzel-Wettkampf !"));
        const char wg = char(wk().Geschlecht);
        if (((wg == 'M' && g != 'M') || (wg == 'W' && g != 'W')) && !(staffel && g == 'S'))
            return fehler(QStringLiteral("Falsches Geschlecht !"));
    }
    if (!staffel) {
        const QString jg = p.Jahrgang.text(), alt = wk().AeltesterJg.text(), jung = wk().JuengsterJg.text();
        if (((alt != QStringLiteral("u.ä.") && jg < alt) || (jung != QStringLiteral("u.j.") && jg > jung)) &&
            !dennoch(QStringLiteral("Falscher Jahrgang !\n\nDennoch akzeptieren ?")))
            return false;
    }
    if (nachschwimmerMeldung_) {
        const auto mf = meet_.eventFile<Meldesatz>(wkdateien::Meldung, meet_.aktuellerWk());
        const auto alle = mf.exists() ? mf.readAll() : std::vector<Meldesatz>{};
        const auto personen = namen.readAll();
        bool disqualifiziert = false;
        for (size_t i = 1; i < alle.size() && !disqualifiziert; ++i) {
            const Meldesatz& m = alle[i];
            if (char(m.Status) != 'D') continue;
            if (staffel) disqualifiziert = m.Name == nr;
            else disqualifiziert = satzAus(personen, m.Name, namen.path()).Verein == p.Verein;
        }
        if (!disqualifiziert &&
            !dennoch(staffel ? QStringLiteral("In diesem Wettkampf\nliegt für diese Staffel\nkeine Disqualifikation vor !"
                                              "\n\nDennoch akzeptieren ?")
                             : QStringLiteral("In diesem Wettkampf\nliegen für diesen Verein\nkeine Disqualifikationen vor !"
                                              "\n\nDennoch akzeptieren ?")))
            return false;
    }
    geaendert_ = true;
    return true;
}

void Meldungskorrektur::uebernimmNamen(int nr, bool gewaehlt, const QString& alterVerein) {
    ladeName(nr);
    setze(QStringLiteral("SchalterStaffel"), nr > 0 && r_.anzahlStaffelschwimmer > 0);
    if (r_.anzahlStaffelschwimmer > 0 && TrimBlanks(werte.verein) != TrimBlanks(alterVerein)) {
        const bool ja = (werte.status == ksLeereBahn && alterVerein == kPunkte20) ||
                        ZeigeMeldung(QStringLiteral("Wechsel des Vereinsnamens !\n\nSollen die bisherigen Staffelangaben "
                                                    "gelöscht werden ?"),
                                     2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa;
        if (ja) {
            const int platzhalter = GetClubRelayNameRecord(meet_, vereinNr_);
            auto beine = liesBeine();
            for (auto& b : beine) {
                b.Name = uint16_t(platzhalter);
                for (auto& z : b.Zeiten) z.set(kNull);
            }
            schreibeBeine(beine);
        }
    }
    if (werte.status == ksLeereBahn && gewaehlt) {
        loescheZeiten();
        enableAlles();
        werte.status = ksAngetreten;
        vorStatus_ = ksAngetreten;
    }
    if (gewaehlt) geaendert_ = true;
    setzeAbmeldungsfeld(statusBuchstabe(werte.status, satz_.Status));
    fokus_ = QStringLiteral("SchalterOK");
}

bool Meldungskorrektur::staffelVorbereiten() {
    QString endzeit;
    try {
        endzeit = FormatTimeForStorage(werte.eZeit, meet_.zeitform()).left(8);
    } catch (const ZeitFehler& f) {
        zeigeFehler(f.meldung());
        fokus_ = QStringLiteral("EZeit");
        return false;
    }
    // In open-water meets the stored zero has the hour-letter form.
    if ((werte.status == ksAngetreten || werte.status == ksAusserKonkurrenz) &&
        (endzeit == kNull || endzeit == nullZeitGespeichert(freiwasser()))) {
        ZeigeMeldung(QStringLiteral("Endzeit fehlt !\n\nBitte zuerst die Endzeit eingeben !"), 1, 1, skOK, 0, 0, 0, 'E', 3,
                     mrOK, true);
        fokus_ = QStringLiteral("EZeit");
        return false;
    }
    if (!disquSchwimmerGewaehlt()) return false;
    if (disquSchwimmerNeuGewaehlt()) SetzeDisquStaffel();
    return true;
}

bool Meldungskorrektur::disquSchwimmerNeuGewaehlt() const {
    // The leg times are cleared from the disqualified swimmer on when she is chosen in
    // this showing. A relay opened disqualified as stored (by a results list with the
    // times of every leg, or an earlier correction) keeps its legs on OK with no change.
    if (!sichtbar(QStringLiteral("SpinDisquStaffelschwimmer"))) return false;
    return werte.status != geladen_.status || werte.disquSchwimmer != geladen_.disquSchwimmer;
}

bool Meldungskorrektur::disquSchwimmerGewaehlt() {
    // Without the swimmer's number every leg time would be cleared.
    if (!sichtbar(QStringLiteral("SpinDisquStaffelschwimmer")) || werte.disquSchwimmer >= 1) return true;
    ZeigeMeldung(kMeldungDisquSchwimmer, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    fokus_ = QStringLiteral("SpinDisquStaffelschwimmer");
    return false;
}

StaffelKopf Meldungskorrektur::staffelKopf() const {
    StaffelKopf k;
    k.titel = werte.fname.left(25);
    k.vereinsname = werte.verein.left(25);
    try {
        k.endzeit = FormatTimeForStorage(werte.eZeit, meet_.zeitform()).left(8);
    } catch (const ZeitFehler&) {
        k.endzeit = nullZeitGespeichert(freiwasser());
    }
    k.vereinNr = vereinNr_;
    k.anzahl = r_.anzahlStaffelschwimmer;
    k.block = r_.staffelBlock;
    k.arbeitsdatei = pfad(QStringLiteral("OPT"));
    k.staffelJahrgang = werte.jg;
    k.disquSchwimmer = sichtbar(QStringLiteral("SpinDisquStaffelschwimmer")) ? werte.disquSchwimmer : -1;
    return k;
}

void Meldungskorrektur::staffelUebernehmen(const QString& endzeit, int wertung) {
    geaendert_ = true;
    werte.eZeit = FormatTimeForOutput(endzeit, meet_.zeitform(), freiwasser());
    if (wertung >= 1 && wertung <= kMaxWertungen) {
        const int konserve = wk().wertung(wertung).KonservenNr;
        if (konserve >= 0) {
            // A template beyond Wertung.Dat is the file's error, never the team's year left unchecked.
            const Wertungskonservensatz t = satzNachgelesen<Wertungskonservensatz>(konserve, meet_.wertungDatei().path());
            const QString alt = t.alt.text();
            if (!StaffelJahrgangStimmt(werte.jg, alt, t.jung.text()))
                SucheNeuenStaffelNamen(alt == QStringLiteral("u.ä.") ? QStringLiteral("1900") : alt);
        }
    }
    fokus_ = QStringLiteral("SchalterOK");
}

void Meldungskorrektur::SucheNeuenStaffelNamen(const QString& jahr) {
    const int nr = staffelnameMitJahrgang(meet_, nameNr_, jahr);
    if (nr < 0) return;
    nameNr_ = nr;
    werte.jg = jahr.left(4);
}

void Meldungskorrektur::SetzeDisquStaffel() {
    const QString z = nullZeitGespeichert(freiwasser());
    const int k = werte.disquSchwimmer;
    const int n = std::clamp(int(wk().Zwischenzeiten), 0, 31);
    auto beine = liesBeine();
    for (int i = 1; i <= int(beine.size()); ++i) {
        auto& zeiten = beine[size_t(i - 1)].Zeiten;
        if (i == k) {
            for (int j = n; j < 31; ++j) zeiten[size_t(j)].set(z);
        } else if (i > k) {
            for (auto& t : zeiten) t.set(z);
        }
    }
    schreibeBeine(beine);
    geaendert_ = true;
}

void Meldungskorrektur::sondertextVerlassen() {
    if (werte.sondertext.isEmpty() || werte.status == ksDisqualifiziert) return;
    if (ZeigeMeldung(QStringLiteral("Handelt es sich um eine Disqualifikation ?"), 2, 2, skJa, skNein, 0, 0, 'C', 2, mrNein,
                     false) == mrJa)
        waehleStatus(ksDisqualifiziert);
}

void Meldungskorrektur::setzeFloskel(const QString& text, const QString& uhrzeit) {
    werte.sondertext = setzeFloskelEin(werte.sondertext, text, uhrzeit, meet_.puffer().titel.AusdruckInEnglisch);
    geaendert_ = true;
}

void Meldungskorrektur::verschiebe(char version, int k, bool inclEndzeit) {
    const int n = wk().Zwischenzeiten;
    verschiebeZwischenzeiten(werte.zzeit, werte.eZeit, n, k, version, inclEndzeit, nullEndzeit());
    if (k >= 1 && k <= 30) fokus_ = zz(k);
    geaendert_ = true;
}

DiagnoseGitter Meldungskorrektur::diagnose() const {
    const bool mitZeiten =
        werte.status == ksAngetreten || werte.status == ksDisqualifiziert || werte.status == ksAusserKonkurrenz;
    const int n = std::clamp(int(wk().Zwischenzeiten), 0, 30);
    if (wk().Staffelteilnehmer > 0) return diagnoseStaffel(liesBeine(), n, mitZeiten, freiwasser());
    QStringList splits;
    for (int k = 0; k < n; ++k) splits << werte.zzeit[size_t(k)];
    return diagnoseEinzel(splits, werte.eZeit, mitZeiten, freiwasser());
}

void Meldungskorrektur::diagnoseZurueck(const DiagnoseGitter& g) {
    if (g.staffel) {
        auto beine = liesBeine();
        diagnoseStaffelZurueck(g, beine, werte.eZeit, freiwasser());
        schreibeBeine(beine);
    } else {
        diagnoseEinzelZurueck(g, werte.zzeit, werte.eZeit);
    }
    geaendert_ = true;
}

std::pair<int, int> ersteFreieStelleImSondertext(const QString& text) {
    static const QString luecke = QStringLiteral("__:__");
    const int zeit = int(text.indexOf(luecke));
    if (zeit < 0) return {-1, 0};
    int anfang = 0;
    while (anfang <= zeit) {
        int ende = int(text.indexOf(QLatin1Char('\n'), anfang));
        if (ende < 0) ende = int(text.size());
        if (ende > zeit) break; // the line of the time itself
        if (text.mid(anfang, ende - anfang).trimmed().isEmpty()) return {anfang, 0};
        anfang = ende + 1;
    }
    return {zeit, int(luecke.size())};
}

} // namespace wellar
