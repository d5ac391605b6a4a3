#include "teilnehmerlistentext.h"

#include "online/xlsxtabelle.h"

#include "begriffe.h"
#include "exportdatei.h"
#include "meet.h"
#include "personen.h"
#include "texte.h"
#include "wertungslabel.h"
#include "zeiten.h"

#include <cmath>

namespace wellar {

namespace {

// Field separator of CSV rows while they are built: data may hold ';'.
const QChar kFeld(0x1F);

const QString kAnonymDe = QStringLiteral("»anonymisiert«");
const QString kAnonymEn = QStringLiteral("»anonymised«");

QStringList felder(const QString& zeile) {
    QStringList f = zeile.split(kFeld);
    if (zeile.endsWith(kFeld)) f.removeLast();
    return f;
}

} // namespace

QString GeschlechtsZeichen(char geschlecht, bool englisch) {
    switch (geschlecht) {
    case 'D': return QStringLiteral("d|");
    case 'M': return QStringLiteral("m|");
    case 'W': return englisch ? QStringLiteral("f|") : QStringLiteral("w|");
    default: return QString();
    }
}

QString JahrgangsKlammer(const QString& jahrgang, char geschlecht, const QString& datum, bool mitGeschlecht,
                         bool mitAltersklasse, bool englisch) {
    const QString g = mitGeschlecht ? GeschlechtsZeichen(geschlecht, englisch) : QString();
    QString a;
    if (mitAltersklasse && jahrgang != QStringLiteral("...."))
        a = (QLatin1Char('|') + AltersklasseText(jahrgang, datum, englisch)).left(20);
    return QLatin1Char('(') + g + jahrgang + a + QLatin1Char(')');
}

QString RanglistenText(const std::array<bool, 5>& flags, bool html) {
    bool eines = false;
    for (bool f : flags) eines = eines || f;
    if (!eines) return QString();
    QString t = QStringLiteral("     RLS ");
    for (int k = 0; k < 5; ++k) t += flags[size_t(k)] ? QStringLiteral(" ") + QString::number(k + 1) : QStringLiteral("  ");
    if (html) t.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    return t;
}

QString CsvWert(const QString& wert) {
    if (!wert.contains(QLatin1Char(';')) && !wert.contains(QLatin1Char('"')) && !wert.contains(QLatin1Char('\n')) &&
        !wert.contains(QLatin1Char('\r')))
        return wert;
    QString q = wert;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

TeilnehmerlistenText::TeilnehmerlistenText(const Teilnehmerdaten& daten, const TeilnehmerlistenOptionen& o,
                                           const MeldegeldSumme* summe)
    : d_(daten), o_(o), summe_(summe), englisch_(daten.titel().AusdruckInEnglisch), version_(o.version()) {}

QString TeilnehmerlistenText::sep() const { return csv() ? QString(kFeld) : QStringLiteral("\t"); }

QString TeilnehmerlistenText::T(const QString& deutsch) const { return TranslateTerm(deutsch, englisch_); }

QStringList TeilnehmerlistenText::zeilen() const {
    QStringList z;
    for (const QString& s : zeilen_) z << QString(s).replace(kFeld, QLatin1Char(';'));
    if (!zeile_.isEmpty()) z << QString(zeile_).replace(kFeld, QLatin1Char(';'));
    return z;
}

void TeilnehmerlistenText::SchreibeMeldebestaetigungText(int verein, bool mitKopf) {
    const Vereinssatz& v = *d_.verein(verein);
    vzweck_.clear();
    const std::vector<NamenPuffersatz> puffer = d_.NamenPufferAnlegen(
        verein, {.staffelteilnehmer = csv() && o_.CheckStaffelteilnehmer, .nachJahrgang = o_.nachJahrgang,
                 .alleNamen = o_.AlleNamen && version_ == 'N'});

    if (o_.variante == Listenvariante::Bestaetigung && !csv()) briefkopf(verein, v);
    if (!csv()) {
        ln(T(QStringLiteral("Teilnehmerliste des Vereins")) + QStringLiteral(":\t") + v.Langname.text() +
           QLatin1Char(' ') + v.SGSchluessel.text());
        ln();
        if (!o_.alleWettkaempfe) {
            ln(QStringLiteral("( ") + T(QStringLiteral("Wettkampf")) + QLatin1Char(' ') + d_.wkNummer(o_.prVonWK) +
               QStringLiteral(" - ") + d_.wkNummer(o_.prBisWK) + QStringLiteral(" )"));
            ln();
        }
    }
    if (mitKopf) spaltenkoepfe();

    rls_.clear();
    NamenPuffersatz vorher;
    vorher.Familienname = QStringLiteral("#.#.#.#");
    bool erster = true;
    for (size_t i = 0; i < puffer.size(); ++i) {
        const NamenPuffersatz& p = puffer[i];
        const bool neu = erster || !p.gleichePerson(vorher);
        if (version_ != 'N') {
            if (neu) BeginneNeuePerson(p, erster ? NamenPuffersatz{} : vorher);
            const bool letzter = i + 1 == puffer.size() || !puffer[i + 1].gleichePerson(p);
            if (version_ == 'M') eintragM(p, neu);
            else if (version_ == 'S') eintragS(p, neu);
            else eintragP(p, neu, letzter);
        }
        erster = false;
        vorher = p;
    }

    if (csv()) {
        w(sep());
        ln();
    } else if (!rls_.isEmpty()) {
        ln(QLatin1Char('\t') + rls_);
        rls_.clear();
    }
    if (o_.variante == Listenvariante::Meldebogen && !csv()) SchreibeVereinserklaerung();
}

void TeilnehmerlistenText::briefkopf(int verein, const Vereinssatz& v) {
    ln(); ln(); ln();
    ln(QLatin1Char('\t') + v.Langname.trimmed() + QStringLiteral("\t\tID-Nr.:\t") + v.Kennzahl.trimmed());
    ln(QLatin1Char('\t') + v.Partner.trimmed() + QStringLiteral("\t\tTelefon:\t") + v.Telefon.trimmed());
    ln(QLatin1Char('\t') + v.Strasse.trimmed() + QStringLiteral("\t\tTelefax:\t") + v.Fax.trimmed());
    ln(QStringLiteral("\t\t\t\tE-Mail:\t") + v.eMail.trimmed());
    ln(QLatin1Char('\t') + v.PLZ.trimmed() + QLatin1Char(' ') + v.Ort.trimmed());
    if (v.Land.trimmed() != QStringLiteral("???")) ln(QLatin1Char('\t') + v.Land.trimmed());
    ln(); ln();
    ln(T(QStringLiteral("Meldebestätigung")));
    ln(); ln();
    ln(T(QStringLiteral("Wir bedanken uns für Ihr Interesse an der bevorstehenden Veranstaltung.")));
    ln(); ln();
    ln(T(QStringLiteral("Für die Wettkampf-Nummer(n)")) + QLatin1Char(' ') + TrimBlanks(o_.vonWkText) +
       QStringLiteral(" - ") + TrimBlanks(o_.bisWkText) + QLatin1Char(' ') +
       T(QStringLiteral("wurden frist- und formgerecht gemeldet:")));
    const QString stern = o_.Check_Abmeldungen ? QStringLiteral("  *)") : QString();
    const int einzel = summe_ ? summe_->einzel(verein) : 0;
    const int staffel = summe_ ? summe_->staffel(verein) : 0;
    ln(QStringLiteral("\t\t") + T(QStringLiteral("Anzahl der Einzelmeldungen:")) + QLatin1Char('\t') +
       QString::number(einzel) + stern);
    ln(QStringLiteral("\t\t") + T(QStringLiteral("Anzahl der Staffelmeldungen:")) + QLatin1Char('\t') +
       QString::number(staffel) + stern);
    ln();
    ln(T(QStringLiteral("Das zu zahlende Meldegeld beläuft sich auf")) + QLatin1Char(' ') +
       BetragText(summe_ ? summe_->meldegeld(verein) : 0.0) + QStringLiteral(" Euro."));
    ln();
    if (o_.mitBankverbindung) {
        ln(T(QStringLiteral("Bitte überweisen Sie das Meldegeld auf folgendes Konto:")));
        ln(QStringLiteral("IBAN: ") + d_.titel().IBAN.trimmed() + QStringLiteral("      BIC: ") + d_.titel().BIC.trimmed());
        ln(T(QStringLiteral("Kontoinhaber")) + QStringLiteral(": ") + d_.meet().optionenSatz().Kontoinhaber.text());
        const std::optional<QString> zweck = frageVerwendungszweck ? frageVerwendungszweck(v) : std::nullopt;
        if (zweck) {
            vzweck_ = TrimBlanks(*zweck).left(70);
            ln(T(QStringLiteral("Verwendungszweck")) + QStringLiteral(": ") + vzweck_);
        } else {
            ln();
        }
        ln();
    }
    ln();
    ln(T(QStringLiteral("Im Folgenden finden Sie eine detaillierte Auflistung der eingereichten Meldungen.")));
    if (o_.mitFrist) {
        const QString frist = d_.meet().optionenSatz().Rueckmeldefrist.text();
        ln(T(QStringLiteral("Bei eventuellen Unstimmigkeiten melden Sie sich bitte bis")) + QLatin1Char(' ') +
           FristEnde(frist, o_.isoDatum, T(QStringLiteral("Uhr"))).mid(4));
        ln(T(QStringLiteral("Wenn Sie sich bis dahin nicht melden, erklären Sie diese Auflistung als vollständig und richtig!")));
    } else {
        ln(T(QStringLiteral("Bei eventuellen Unstimmigkeiten melden Sie sich bitte umgehend!")));
    }
    ln(); ln();
    if (o_.Check_Abmeldungen) {
        ln(QStringLiteral("  *)  ") + T(QStringLiteral("Abmeldungen")) + QStringLiteral(": ") +
           T(QStringLiteral("nicht gezählt")));
        ln(QStringLiteral(" "));
    }
    ln();
}

void TeilnehmerlistenText::spaltenkoepfe() {
    const bool freiwasser = d_.titel().Freiwasser;
    if (!csv()) {
        QString z = QStringLiteral("\t\t\t");
        const QString t = QStringLiteral("\t");
        if (version_ == 'M') {
            z += T(QStringLiteral("WK")) + t + T(QStringLiteral("Disziplin")) + t +
                 (o_.variante == Listenvariante::ME ? T(QStringLiteral("Position")) : QString()) + t +
                 T(QStringLiteral("Meldezeit")) + t;
            if (o_.mitStartnummer) z += t + T(QStringLiteral("Start-Nr."));
        } else if (version_ == 'S') {
            z += T(QStringLiteral("WK")) + t + T(QStringLiteral("Disziplin")) + t + T(QStringLiteral("Lauf")) + t +
                 (freiwasser ? QString() : T(QStringLiteral("Bahn"))) + t + T(QStringLiteral("Meldezeit"));
            if (o_.CheckUhrzeit) z += t + T(QStringLiteral("Zeitplan"));
            z += t;
            if (o_.mitStartnummer) z += t + T(QStringLiteral("Start-Nr."));
        } else if (version_ == 'P') {
            if (freiwasser)
                z += t + T(QStringLiteral("Disziplin")) + t + T(QStringLiteral("Endzeit")) + t + t + T(QStringLiteral("Platz"));
            else
                z += (o_.CheckWkNr ? T(QStringLiteral("WK")) : QString()) + t + T(QStringLiteral("Disziplin")) + t +
                     T(QStringLiteral("Endzeit")) + t + T(QStringLiteral("Punkte")) + t + T(QStringLiteral("Platz"));
        }
        ln(z);
        ln();
        return;
    }
    const QString s = sep();
    QString z = QStringLiteral("Verein") + s + QStringLiteral("Name") + s + QStringLiteral("Jahrgang") + s;
    if (o_.CheckGeschlecht) z += QStringLiteral("Geschlecht") + s;
    if (o_.CheckAltersklasse) z += QStringLiteral("Altersklasse") + s;
    if (o_.CheckRangSchluessel) z += QStringLiteral("Rangliste") + s;
    for (int g = 1; g <= 20; ++g) {
        const QString nn = QStringLiteral("_%1").arg(g, 2, 10, QLatin1Char('0'));
        if (version_ == 'M') {
            z += QStringLiteral("WK") + nn + s + QStringLiteral("Disziplin") + nn + s +
                 (o_.variante == Listenvariante::ME ? QStringLiteral("Position") + nn : QString()) + s +
                 QStringLiteral("Meldezeit") + nn;
            if (o_.CheckHandicaps) z += s + QStringLiteral("Handicap") + nn;
            if (o_.mitStartnummer) z += s + QStringLiteral("Start-Nr.") + nn;
        } else if (version_ == 'S') {
            z += QStringLiteral("WK") + nn + s + QStringLiteral("Disziplin") + nn + s + QStringLiteral("Lauf") + nn + s;
            if (!freiwasser) z += QStringLiteral("Bahn") + nn + s;
            z += QStringLiteral("Meldezeit") + nn;
            if (o_.CheckUhrzeit) z += s + QStringLiteral("Zeitplan") + nn;
            if (o_.CheckHandicaps) z += s + QStringLiteral("Handicap") + nn;
            if (o_.mitStartnummer) z += s + QStringLiteral("Start-Nr.") + nn;
        } else {
            continue;
        }
        z += s;
    }
    ln(z);
}

bool TeilnehmerlistenText::BeginneNeuePerson(const NamenPuffersatz& akt, const NamenPuffersatz& vorher) {
    (void)akt;
    const bool erster = vorher.Familienname.isEmpty() && vorher.Vorname.isEmpty() && vorher.Jahrgang.isEmpty();
    if (!rls_.isEmpty()) {
        if (csv()) w(sep() + rls_);
        else ln(QLatin1Char('\t') + rls_);
        rls_.clear();
    }
    if (!erster) {
        if (csv()) w(sep());
        ln();
    }
    return true;
}

void TeilnehmerlistenText::SchreibePersonenspalten(const NamenPuffersatz& p) {
    rls_.clear();
    const QString s = sep();
    const Teilnehmerdaten::Wettkampf* w0 = d_.wettkampf(p.WK);
    const QString datum = w0 ? w0->wk.Datum.text() : QString();
    if (csv()) {
        const Vereinssatz& v = *d_.verein(d_.person(p.NamensNr).Verein.get());
        w(TrimBlanks(v.Langname.text() + QLatin1Char(' ') + v.SGSchluessel.trimmed()));
        w(s);
    } else {
        w(QStringLiteral("\t"));
    }
    const QString anonym = englisch_ ? kAnonymEn : kAnonymDe;
    if (!p.istStaffel()) {
        w(p.anonym ? anonym
                   : GetBufferNameAddition(p) + TrimBlanks(p.Familienname) + QStringLiteral(", ") + TrimBlanks(p.Vorname));
        w(s);
        const QString g = o_.CheckGeschlecht ? GeschlechtsZeichen(p.Geschlecht, englisch_) : QString();
        QString a;
        if (o_.CheckAltersklasse && p.Jahrgang != QStringLiteral("...."))
            a = (QLatin1Char('|') + AltersklasseText(p.Jahrgang, datum, englisch_)).left(20);
        if (csv()) {
            w(p.Jahrgang);
            if (o_.CheckGeschlecht) w(s + g.left(1));
            if (o_.CheckAltersklasse) w(s + a.mid(1));
        } else {
            w(QLatin1Char('(') + g + p.Jahrgang + a + QLatin1Char(')'));
        }
    } else {
        QString name;
        if (p.anonym) name = anonym;
        else if (o_.CheckAltersklasse && w0)
            name = GetBufferNameAddition(p) + TrimBlanks(p.Familienname) +
                   GetScoringLabelForYear(d_.meet(), p.Jahrgang, p.Geschlecht, w0->wk);
        else name = GetBufferNameAddition(p) + TrimBlanks(p.Familienname);
        w(name);
        w(s);
        if (csv()) {
            if (o_.CheckGeschlecht) w(s);
            if (o_.CheckAltersklasse) w(s);
        }
    }
    if (o_.CheckRangSchluessel) rls_ = RanglistenText(p.RangCup);
}

void TeilnehmerlistenText::SchreibeHandicapklasse(const NamenPuffersatz& p, const WkTitelSatz& wk) {
    if (!o_.CheckHandicaps) {
        if (!csv()) w(QStringLiteral("\t"));
        return;
    }
    w(sep());
    const int k = wk.trenneHandicaps > 0 ? int(wk.trenneHandicaps) : o_.SpinHandicap;
    if (k > 0 && k < 17 && p.Handicap[size_t(k)] != 0) w(d_.handicapKlasse(p.Handicap[size_t(k)]));
}

void TeilnehmerlistenText::startnummer(const NamenPuffersatz& p, const Teilnehmerdaten::Wettkampf& wk,
                                       const Meldesatz& m) {
    if (!o_.mitStartnummer) return;
    if (char(m.Status) == 'Z') {
        if (csv()) w(sep());
        return;
    }
    QString nr = GetStartNumberText(d_.meet(), p.WK, p.Meldung, 0, false);
    if (wk.wk.Staffelteilnehmer.get() > 0 && nr == QStringLiteral("--- fehlt ---")) nr.clear();
    w(sep() + nr);
}

const Meldesatz* TeilnehmerlistenText::beginneEintrag(const NamenPuffersatz& p, bool neu,
                                                     const Teilnehmerdaten::Wettkampf*& wk) {
    const QString s = sep();
    if (neu) {
        SchreibePersonenspalten(p);
        if (csv() && o_.CheckRangSchluessel) {
            w(s + rls_.mid(9));
            rls_.clear();
        }
    } else if (!csv()) {
        if (!rls_.isEmpty()) {
            w(QLatin1Char('\t') + rls_ + QLatin1Char('\t'));
            rls_.clear();
        } else {
            w(QStringLiteral("\t\t"));
        }
    }
    w(s + d_.wkNummer(p.WK));
    wk = d_.wettkampf(p.WK);
    const Meldesatz* m = wk ? wk->meldung(p.Meldung) : nullptr;
    if (!wk || !m) {
        ln();
        return nullptr;
    }
    w(s + wk->titelText);
    return m;
}

void TeilnehmerlistenText::eintragM(const NamenPuffersatz& p, bool neu) {
    const QString s = sep();
    const Teilnehmerdaten::Wettkampf* wk = nullptr;
    const Meldesatz* m = beginneEintrag(p, neu, wk);
    if (!m) return;
    const std::optional<int> pos = d_.listenPosition(p.WK, p.Meldung);
    QString zeit = FormatTimeForOutput(m->Meldezeit.text(), zeitform(d_.titel().Freiwasser), true);
    if (csv()) zeit = TrimBlanks(zeit);
    const bool me = o_.variante == Listenvariante::ME;
    if (!pos && me) {
        w(s + T(QStringLiteral("nicht in der Meldungsliste")));
        if (csv()) w(s);
    } else {
        w(s + (me ? QString::number(*pos) : QString()));
        w(s + zeit);
    }
    SchreibeHandicapklasse(p, wk->wk);
    startnummer(p, *wk, *m);
    if (!csv()) {
        ln();
        if (o_.CheckStaffelteilnehmer) SchreibeStaffelmitglieder(p, *wk);
    }
}

void TeilnehmerlistenText::eintragS(const NamenPuffersatz& p, bool neu) {
    const QString s = sep();
    const Teilnehmerdaten::Wettkampf* wk = nullptr;
    const Meldesatz* m = beginneEintrag(p, neu, wk);
    if (!m) return;
    QString zeit = FormatTimeForOutput(m->Meldezeit.text(), zeitform(d_.titel().Freiwasser), true);
    if (csv()) zeit = TrimBlanks(zeit);
    int lauf = 0;
    const auto nichtIm = [&] {
        if (csv()) {
            w(s + T(QStringLiteral("nicht im Meldeergebnis")) + s + (d_.titel().Freiwasser ? QString() : s) + zeit);
            if (o_.CheckUhrzeit) w(s);
        } else {
            w(QStringLiteral("\t") + T(QStringLiteral("nicht im Meldeergebnis")));
        }
    };
    if (d_.titel().Freiwasser) {
        lauf = m->FreiwasserLaufNr;
        if (lauf > 0) {
            w(s + QString::number(lauf));
            if (!csv()) w(QStringLiteral("\t"));
            w(s + zeit);
        } else {
            nichtIm();
        }
    } else if (const auto platz = d_.startplatz(p.WK, p.Meldung)) {
        lauf = platz->lauf;
        w(s + d_.laufText(p.WK, lauf));
        w(s + d_.bahnText(p.WK, platz->slot));
        w(s + zeit);
    } else {
        nichtIm();
    }
    if (lauf > 0 && o_.CheckUhrzeit) w(s + d_.EstimateHeatStartTime(p.WK, lauf));
    SchreibeHandicapklasse(p, wk->wk);
    startnummer(p, *wk, *m);
    if (!csv()) {
        ln();
        if (o_.CheckStaffelteilnehmer) SchreibeStaffelmitglieder(p, *wk);
    }
}

void TeilnehmerlistenText::eintragP(const NamenPuffersatz& p, bool neu, bool letzter) {
    if (neu) {
        SchreibePersonenspalten(p);
        zeitSumme_ = punkteSumme_ = 0;
        zeitGueltig_ = o_.CheckZeiten;
        punkteGueltig_ = o_.CheckPunkte;
    } else {
        w(QStringLiteral("\t\t"));
    }
    const Teilnehmerdaten::Wettkampf* wk = d_.wettkampf(p.WK);
    const Meldesatz* m = wk ? wk->meldung(p.Meldung) : nullptr;
    if (!wk || !m) {
        ln();
        return;
    }
    const Zeitform form = zeitform(d_.titel().Freiwasser);
    w(QStringLiteral("\t") + (o_.CheckWkNr ? d_.wkNummer(p.WK) : QString()) + QStringLiteral("\t") + wk->titelText +
      QStringLiteral("\t"));
    const char status = char(m->Status);
    switch (status) {
    case 'A': w(FormatTimeForOutput(m->Endzeit.text(), form, true)); break;
    case 'B': w(T(QStringLiteral("Abbr. d. WK-Leitung"))); break;
    case 'D': w(T(QStringLiteral("disqualifiziert"))); break;
    case 'F': w(T(QStringLiteral("aufgegeben"))); break;
    case 'N': w(T(QStringLiteral("nicht am Start"))); break;
    case 'U': w(T(QStringLiteral("Zeit überschritten"))); break;
    case 'Z': w(T(QStringLiteral("abgemeldet"))); break;
    case 'k':
        w((FormatTimeForOutput(m->Endzeit.text(), form, true) + QLatin1Char(' ')).left(9) +
          T(QStringLiteral("außer Konk.")));
        break;
    default: w(T(QStringLiteral("Fehler"))); break;
    }
    if (status == 'A' || status == 'B') {
        bool erste = true;
        for (int c = 1; c <= kMaxWertungen; ++c) {
            const MeldeWertung& mw = m->Wertung[size_t(c - 1)];
            if (mw.Platz.get() == 0) continue;
            if (!erste) {
                ln();
                w(QStringLiteral("\t\t\t\t        ") + T(QStringLiteral("weitere Wertung")) + QStringLiteral(":\t"));
            }
            erste = false;
            const double punkte = mw.Punkte;
            if (punkte > 0) {
                w(QStringLiteral("\t") + QString::number(qRound64(punkte)));
                punkteSumme_ += punkte;
            } else {
                w(QStringLiteral("\t"));
            }
            w(QStringLiteral("\t") + QString::number(mw.Platz.get()));
        }
    }
    if (status == 'A') zeitSumme_ += TimeTextToSeconds(m->Endzeit.text(), form);
    else if (status != 'k') zeitGueltig_ = false;
    ln();
    if (wk->wk.Staffelteilnehmer.get() > 0 && (status == 'A' || status == 'k') && o_.CheckStaffelteilnehmer)
        SchreibeStaffelmitglieder(p, *wk);
    if ((o_.CheckZeiten || o_.CheckPunkte) && letzter) {
        ln(QStringLiteral("\t\t\t\t\t") + (o_.CheckZeiten ? QStringLiteral("----------") : QString()) +
           (o_.CheckPunkte ? QStringLiteral("\t-------") : QString()));
        QString z = QStringLiteral("\t\t\t\t\t");
        if (o_.CheckZeiten) z += zeitGueltig_ ? SecondsToTimeText(zeitSumme_, form) : QStringLiteral("######");
        if (o_.CheckPunkte) z += QLatin1Char('\t') + QStringLiteral("%1").arg(qRound64(punkteSumme_), 8);
        ln(z);
    }
}

void TeilnehmerlistenText::SchreibeStaffelmitglieder(const NamenPuffersatz& p, const Teilnehmerdaten::Wettkampf& wk) {
    const Meldesatz* m = wk.meldung(p.Meldung);
    if (!m) return;
    const std::vector<Staffelsatz> beine = wk.beine.von(*m);
    for (int pos = 1; pos <= int(beine.size()); ++pos) {
        if (!rls_.isEmpty()) {
            ln(QLatin1Char('\t') + rls_);
            rls_.clear();
        }
        const Namensatz* n = &d_.person(beine[size_t(pos - 1)].Name.get());
        w(QStringLiteral("\t     ") + FormatPersonName(d_.meet(), *n, false) + QStringLiteral("\t"));
        w(JahrgangsKlammer(n->Jahrgang.text(), char(n->Geschlecht), wk.wk.Datum.text(), o_.CheckGeschlecht,
                           o_.CheckAltersklasse, englisch_));
        w(QStringLiteral("\t\t\t\t\t"));
        if (version_ == 'S') w(QStringLiteral("\t"));
        if (o_.CheckHandicaps) {
            const int k = wk.wk.trenneHandicaps > 0 ? int(wk.wk.trenneHandicaps) : o_.SpinHandicap;
            if (k > 0 && k < 17 && n->Handicap[size_t(k)] != 0) w(d_.handicapKlasse(n->Handicap[size_t(k)]));
        }
        if (o_.mitStartnummer && char(m->Status) != 'Z')
            w(QStringLiteral("\t") + GetStartNumberText(d_.meet(), p.WK, p.Meldung, pos, false));
        ln();
    }
}

void TeilnehmerlistenText::SchreibeVereinserklaerung() {
    ln(); ln();
    const char* zeilen[] = {
        "\tErklärung des meldenden Vereins:",
        "",
        "\tMit der Abgabe dieser Meldung wird versichert, dass der Unterzeichnende zur Erstellung und Abgabe der Meldungen",
        "\tausdrücklich ermächtigt ist und die von uns gemeldeten Sportler ihre Sportgesundheit entsprechend den aktuell",
        "\tgültigen Regeln (WB Allgem. Teil) durch ein ärztliches Zeugnis nachweisen können.",
        "\tDie Untersuchung/en liegt/liegen zum Zeitpunkt der Abgabe der Meldung nicht länger als ein Jahr zurück.",
        "",
        "\tJeder von uns gemeldete Sportler hat das Startrecht für unseren Verein und die vorgeschriebene Jahreslizenz",
        "\twurde bezahlt.",
        "",
        "\tDiese Erklärung gilt gleichfalls für alle Mannschafts-/Staffelteilnehmer sofern diese in der Meldung noch nicht",
        "\tnamentlich benannt wurden.",
        "",
        "",
    };
    for (const char* z : zeilen) ln(QString::fromUtf8(z));
    ln(QStringLiteral("\tDatum") + QString(40, QLatin1Char(' ')) + QStringLiteral("Unterschrift des Vereinsvertreters"));
}

bool TeilnehmerlistenText::speichere(const QString& ziel, QString* fehler) const {
    QStringList roh = zeilen_;
    if (!zeile_.isEmpty()) roh << zeile_;
    if (csv() && !roh.isEmpty()) {
        const qsizetype n = roh.first().count(kFeld);
        for (qsizetype i = 1; i < roh.size(); ++i)
            while (roh[i].count(kFeld) < n) roh[i] += kFeld;
    }
    if (o_.art == Dateiart::XLSX) {
        XlsxTabelle tabelle(1);
        for (const QString& z : roh) tabelle.zeile(felder(z));
        return tabelle.speichere(ziel, fehler);
    }
    ExportDatei datei(ziel, o_.zeichensatz);
    if (!datei.oeffne(fehler)) return false;
    for (const QString& z : roh) {
        QString zeile = z;
        if (csv()) {
            QStringList f = z.split(kFeld);
            for (QString& wert : f) wert = CsvWert(wert);
            zeile = f.join(QLatin1Char(';'));
        }
        datei.schreibeRoh(WandleInHTML(o_.zeichensatz, zeile));
    }
    return datei.schliesse(fehler);
}

} // namespace wellar
