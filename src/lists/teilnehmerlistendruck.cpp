#include "teilnehmerlistendruck.h"

#include "vereinsdateiname.h"

#include "print/druckauftrag.h"

#include "begriffe.h"
#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "standard.h"
#include "texte.h"
#include "wertungslabel.h"
#include "zeiten.h"

#include <cmath>

namespace wellar {

namespace {

const QColor kHellcyan(176, 255, 255);
const QColor kHellgelb(255, 255, 176);
using A = Textausrichtung;

} // namespace

int BerechneBlockende(int y, int zeilen, int unten) {
    if (y + zeilen * 45 <= unten) return unten;
    if (zeilen < 8) return y - 10;
    if (unten < y + 180) return y - 10;
    if (unten > y + (zeilen - 4) * 45) return y + (zeilen - 4) * 45;
    return unten;
}

Teilnehmerlistendruck::Teilnehmerlistendruck(Druckauftraege& auftraege, const Teilnehmerdaten& daten,
                                             const TeilnehmerlistenOptionen& o, const MeldegeldSumme* summe)
    : a_(auftraege), k_(auftraege.kit()), d_(daten), o_(o), summe_(summe), englisch_(daten.titel().AusdruckInEnglisch),
      version_(o.version()) {}

QString Teilnehmerlistendruck::T(const QString& deutsch) const { return TranslateTerm(deutsch, englisch_); }
int& Teilnehmerlistendruck::y() { return yWert_; }

bool Teilnehmerlistendruck::AusdruckNeu(const std::vector<int>& vereine, int kopie, int kopien) {
    for (size_t i = 0; i < vereine.size(); ++i) {
        if (!druckeVerein(vereine[i])) return false;
        if (Druckfortschritt* f = a_.aktuellerFortschritt()) {
            f->setzeKopie(kopie, kopien);
            f->setzePosition(int((i + 1) * 100 / vereine.size()));
        }
    }
    return true;
}

bool Teilnehmerlistendruck::druckeVerein(int verein) {
    const Vereinssatz& v = *d_.verein(verein);
    if (!a_.beginneAusdruck(QStringLiteral("TL_") + Vereinsdateiname(v), 1)) return false;
    k_.ResetPrintFont();
    y() = 120;
    vzweck_.clear();
    if (o_.variante == Listenvariante::Bestaetigung) DruckeAnschreiben(verein, v);
    DruckeTeilnehmerListe(verein, v);
    if (a_.abgebrochen()) return false;
    if (o_.variante == Listenvariante::Bestaetigung)
        SetzeVZweck(d_.meet(), verein, vzweck_, summe_ ? summe_->meldegeld(verein) : 0.0);
    return a_.beendeAusdruck();
}

void Teilnehmerlistendruck::DruckeAnschreiben(int verein, const Vereinssatz& v) {
    const VeranstaltungOptSatz opt = d_.meet().optionenSatz();
    k_.ResetPrintFont();
    k_.SetTextAlign(A::Mitte);
    k_.SetFontBoldOn();
    k_.SetFontSizeLarge();
    k_.PrintText(1200, 1300, T(QStringLiteral("Meldebestätigung")));
    k_.SetFontBoldOff();
    k_.SetFontSizeNormal();
    k_.PrintText(1200, 1500, T(QStringLiteral("Wir bedanken uns für Ihr Interesse an der bevorstehenden Veranstaltung.")));
    k_.PrintText(1200, 1650, T(QStringLiteral("Für die Wettkampf-Nummer(n)")) + QLatin1Char(' ') + TrimBlanks(o_.vonWkText) +
                                 QStringLiteral(" - ") + TrimBlanks(o_.bisWkText) + QLatin1Char(' ') +
                                 T(QStringLiteral("wurden frist- und formgerecht gemeldet:")));
    k_.PrintText(1200, 1950, T(QStringLiteral("Das zu zahlende Meldegeld beläuft sich auf")) + QLatin1Char(' ') +
                                 BetragText(summe_ ? summe_->meldegeld(verein) : 0.0) + QStringLiteral(" Euro."));
    vzweck_.clear();
    if (o_.mitBankverbindung) {
        k_.PrintText(1200, 2050, T(QStringLiteral("Bitte überweisen Sie das Meldegeld auf folgendes Konto:")));
        k_.PrintText(1200, 2100, QStringLiteral("IBAN: ") + d_.titel().IBAN.trimmed() + QStringLiteral("           BIC: ") +
                                     d_.titel().BIC.trimmed());
        k_.PrintText(1200, 2150, T(QStringLiteral("Kontoinhaber")) + QStringLiteral(": ") + opt.Kontoinhaber.text());
        if (frageVerwendungszweck) {
            if (const std::optional<QString> zweck = frageVerwendungszweck(v)) {
                vzweck_ = TrimBlanks(*zweck).left(70);
                k_.SetPrintColor(QStringLiteral("rot"));
                k_.SetFontBoldOn();
                k_.PrintText(1200, 2200, T(QStringLiteral("Verwendungszweck")) + QStringLiteral(": ") + vzweck_);
                k_.SetFontBoldOff();
                k_.SetPrintColor(QStringLiteral("schwarz"));
            }
        }
    }
    k_.SetFontBoldOn();
    k_.PrintText(1200, 2300, T(QStringLiteral("Im Folgenden finden Sie eine detaillierte Auflistung der eingereichten Meldungen.")));
    if (o_.mitFrist) {
        const QString satz = T(QStringLiteral("Bei eventuellen Unstimmigkeiten melden Sie sich bitte bis")) + QLatin1Char(' ') +
                             FristEnde(opt.Rueckmeldefrist.text(), o_.isoDatum, T(QStringLiteral("Uhr"))).mid(4);
        k_.SetPrintColor(QStringLiteral("rot"));
        k_.PrintText(1200, 2350, QStringLiteral("  ") + satz + QStringLiteral("  "));
        k_.PrintText(1200, 2395, QStringLiteral("  ") +
                                     T(QStringLiteral("Wenn Sie sich bis dahin nicht melden, erklären Sie diese Auflistung als vollständig und richtig!")) +
                                     QStringLiteral("  "));
        k_.SetPrintColor(QStringLiteral("schwarz"));
    } else {
        k_.PrintText(1200, 2350, T(QStringLiteral("Bei eventuellen Unstimmigkeiten melden Sie sich bitte umgehend!")));
    }
    k_.SetFontBoldOff();
    k_.SetTextAlign(A::Links);
    if (Druckflaeche* f = k_.PrintHandle()) f->setzeFuellung(std::nullopt);
    k_.PrintRoundRectangle(280, 1250, 2120, o_.mitFrist ? 2495 : 2450, 50);
    k_.PrintLine(280, 1430, 2120, 1430);

    // The club's address.
    int z = 550;
    k_.PrintText(250, z, v.Langname.text() + QLatin1Char(' ') + v.SGSchluessel.text());
    k_.PrintText(1400, z, T(QStringLiteral("ID-Nr.")) + QLatin1Char(':'));
    k_.PrintText(1600, z, v.Kennzahl.text());
    z += 45;
    k_.PrintText(250, z, v.Partner.text());
    k_.PrintText(1400, z, T(QStringLiteral("Telefon")) + QLatin1Char(':'));
    k_.PrintText(1600, z, v.Telefon.text());
    z += 45;
    k_.PrintText(250, z, v.Strasse.text());
    k_.PrintText(1400, z, QStringLiteral("Telefax:"));
    k_.PrintText(1600, z, v.Fax.text());
    z += 45;
    k_.PrintText(1400, z, QStringLiteral("E-Mail:"));
    k_.PrintText(1600, z, TrimBlanks(v.eMail.text()).section(QLatin1Char(','), 0, 0).trimmed());
    z += 45;
    k_.SetFontBoldOn();
    k_.PrintText(250, z, v.PLZ.text() + QLatin1Char(' ') + v.Ort.text());
    z += 45;
    if (v.Land.trimmed() != QStringLiteral("???")) k_.PrintText(250, z, v.Land.text());
    k_.SetFontBoldOff();

    k_.PrintText(800, 1725, T(QStringLiteral("Anzahl der Einzelmeldungen:")));
    k_.PrintText(800, 1775, T(QStringLiteral("Anzahl der Staffelmeldungen:")));
    k_.SetTextAlign(A::Rechts);
    k_.PrintNumber(1600, 1725, summe_ ? summe_->einzel(verein) : 0);
    k_.PrintNumber(1600, 1775, summe_ ? summe_->staffel(verein) : 0);
    k_.SetTextAlign(A::Links);
    if (o_.Check_Abmeldungen) {
        k_.PrintText(1650, 1725, QStringLiteral("*)"));
        k_.PrintText(1650, 1775, QStringLiteral("*)"));
        k_.PrintText(200, 2700, QStringLiteral("*)  ") + T(QStringLiteral("Abmeldungen")) + QStringLiteral(": ") +
                                    T(QStringLiteral("nicht gezählt")));
    }
    k_.StartNewPage();
    y() = 120;
}

void Teilnehmerlistendruck::SetzeSeitenUeberschrift(const Vereinssatz& v) {
    if (Druckflaeche* f = k_.PrintHandle()) {
        f->setzeFuellung(kHellcyan);
        f->setzeStift(Qt::black, 0);
    }
    k_.PrintRoundRectangle(80, 110, 2320, 315, 50);
    k_.SetTextAlign(A::Links);
    k_.SetFontHeight(50);
    k_.PrintText(100, 155, T(QStringLiteral("Teilnehmerliste des Vereins")) + QLatin1Char(':'));
    k_.SetFontSizeNormal();
    k_.SetFontBoldOn();
    k_.SetFontSizeLarge();
    k_.PrintText(800, 130, v.Langname.text() + QLatin1Char(' ') + v.SGSchluessel.text());
    k_.SetFontBoldOff();
    k_.SetFontSizeNormal();
    if (!o_.alleWettkaempfe)
        k_.PrintText(100, 255, QStringLiteral("( ") + T(QStringLiteral("Wettkampf")) + QLatin1Char(' ') +
                                   d_.wkNummer(o_.prVonWK) + QStringLiteral(" - ") + d_.wkNummer(o_.prBisWK) +
                                   QStringLiteral(" )"));
    const bool freiwasser = d_.titel().Freiwasser;
    switch (version_) {
    case 'N': k_.PrintText(1800, 255, T(QStringLiteral("Bemerkungen"))); break;
    case 'M':
        k_.PrintText(1100, 255, T(QStringLiteral("WK")));
        if (o_.variante == Listenvariante::ME) {
            k_.PrintText(1200, 255, QStringLiteral("/"));
            k_.PrintText(1240, 255, T(QStringLiteral("Position")));
        }
        break;
    case 'S':
        k_.PrintText(1100, 255, T(QStringLiteral("WK")));
        k_.PrintText(1200, 255, QStringLiteral("/"));
        k_.PrintText(1240, 255, T(QStringLiteral("Lauf")));
        if (!freiwasser) {
            k_.PrintText(1350, 255, QStringLiteral("/"));
            k_.PrintText(1390, 255, T(QStringLiteral("Bahn")));
        }
        break;
    default:
        k_.PrintText(1000, 255, T(QStringLiteral("WK")));
        k_.PrintText(1200, 255, T(QStringLiteral("Disziplin")));
        k_.SetTextAlign(A::Rechts);
        k_.PrintText(1930, 255, T(QStringLiteral("Endzeit")));
        if (!freiwasser) k_.PrintText(2130, 255, T(QStringLiteral("Punkte")));
        k_.PrintText(2260, 255, T(QStringLiteral("Platz")));
        break;
    }
    k_.SetTextAlign(A::Rechts);
    if (o_.CheckAbmeldung && version_ != 'N' && version_ != 'P') {
        k_.PrintText(2300, 210, T(QStringLiteral("Abmeldungen")));
        k_.PrintText(2300, 255, T(QStringLiteral("hier ankreuzen")));
    }
    if (o_.mitStartnummer && version_ != 'P') k_.PrintText(2300, 255, T(QStringLiteral("Start-Nr.")));
    if (o_.CheckMeldezeit && (version_ == 'M' || version_ == 'S')) k_.PrintText(1930, 255, T(QStringLiteral("Meldezeit")));
    if (o_.CheckUhrzeit && version_ == 'S') k_.PrintText(1680, 255, T(QStringLiteral("Zeitplan")));
    k_.SetTextAlign(A::Links);
    if (Druckflaeche* f = k_.PrintHandle()) {
        f->setzeFuellung(std::nullopt);
        f->setzeStift(Qt::black, int(std::lround(3 * k_.PrintScaleX)));
    }
    k_.PrintRoundRectangle(80, 110, 2320, 315, 50);
    if (Druckflaeche* f = k_.PrintHandle()) f->setzeStift(Qt::black, 0);
    y() = 370;
}

void Teilnehmerlistendruck::DruckeVereinsAngaben(const Vereinssatz& v) {
    const int y0 = y();
    if (Druckflaeche* f = k_.PrintHandle()) f->setzeFuellung(kHellgelb);
    k_.PrintRoundRectangle(80, y0, 2320, y0 + 5 * 45 + 90, 50);
    k_.SetTextAlign(A::Links);
    k_.PrintText(250, y0 + 45, v.Langname.text() + QLatin1Char(' ') + v.SGSchluessel.text());
    k_.PrintText(1400, y0 + 45, T(QStringLiteral("ID-Nr.")) + QLatin1Char(':'));
    k_.PrintText(1600, y0 + 45, v.Kennzahl.text());
    k_.PrintText(250, y0 + 90, v.Partner.text());
    k_.PrintText(1400, y0 + 90, T(QStringLiteral("Telefon")) + QLatin1Char(':'));
    k_.PrintText(1600, y0 + 90, v.Telefon.text());
    k_.PrintText(250, y0 + 135, v.Strasse.text());
    k_.PrintText(1400, y0 + 135, QStringLiteral("Telefax:"));
    k_.PrintText(1600, y0 + 135, v.Fax.text());
    k_.PrintText(1400, y0 + 180, QStringLiteral("E-Mail:"));
    k_.PrintText(1600, y0 + 180, v.eMail.trimmed());
    k_.SetFontBoldOn();
    k_.PrintText(250, y0 + 180, v.PLZ.text() + QLatin1Char(' ') + v.Ort.text());
    if (v.Land.trimmed() != QStringLiteral("???")) k_.PrintText(250, y0 + 225, v.Land.text());
    k_.SetFontBoldOff();
    if (Druckflaeche* f = k_.PrintHandle()) f->setzeFuellung(std::nullopt);
    k_.PrintRoundRectangle(80, y0, 2320, y0 + 5 * 45 + 90, 50);
    y() = y0 + 5 * 45 + 135;
}

void Teilnehmerlistendruck::klammer(int x1, int x2, const QString& jahrgang, char geschlecht, const QString& datum) {
    const QString text = JahrgangsKlammer(jahrgang, geschlecht, datum, o_.CheckGeschlecht, o_.CheckAltersklasse, englisch_);
    if (o_.CheckGeschlecht && o_.CheckAltersklasse) k_.SetFontSizeSmall();
    k_.PrintTextFitted(x1, y(), x2, text);
    k_.SetFontSizeNormal();
}

void Teilnehmerlistendruck::DruckeTeilnehmerName(const NamenPuffersatz& p) {
    const Teilnehmerdaten::Wettkampf* wk = d_.wettkampf(p.WK);
    const QString anonym = englisch_ ? QStringLiteral("»anonymised«") : QStringLiteral("»anonymisiert«");
    k_.SetTextAlign(A::Links);
    if (!p.istStaffel()) {
        k_.PrintTextFitted(100, y(), 680,
                           p.anonym ? anonym
                                    : GetBufferNameAddition(p) + TrimBlanks(p.Familienname) + QStringLiteral(", ") +
                                          TrimBlanks(p.Vorname));
        klammer(700, 970, p.Jahrgang, p.Geschlecht, wk ? wk->wk.Datum.text() : QString());
    } else if (p.anonym) {
        k_.PrintTextFitted(100, y(), 750, anonym);
    } else if (o_.CheckAltersklasse && wk) {
        k_.PrintTextFitted(100, y(), 750, TrimBlanks(p.Familienname) + GetScoringLabelForYear(d_.meet(), p.Jahrgang, p.Geschlecht, wk->wk));
    } else {
        k_.PrintTextFitted(100, y(), 750, TrimBlanks(p.Familienname));
    }
}

void Teilnehmerlistendruck::neueSeite(const Vereinssatz& v) {
    k_.StartNewPage();
    SetzeSeitenUeberschrift(v);
    umbruch_ = k_.AdjustBottomY(3075);
}

void Teilnehmerlistendruck::pruefeUmbruch(const Vereinssatz& v) {
    if (y() >= umbruch_) {
        neueSeite(v);
        rls_ = false;
    }
}

void Teilnehmerlistendruck::DruckeHandicapKlasse(const std::array<uint8_t, 17>& hc, const WkTitelSatz& wk) {
    if (!o_.CheckHandicaps) return;
    const int k = wk.trenneHandicaps > 0 ? int(wk.trenneHandicaps) : o_.SpinHandicap;
    if (k <= 0 || k >= 17 || hc[size_t(k)] == 0) return;
    k_.SetTextAlign(A::Links);
    k_.PrintTextFitted(1980, y(), (o_.CheckAbmeldung || o_.mitStartnummer) ? 2100 : 2300, d_.handicapKlasse(hc[size_t(k)]));
}

void Teilnehmerlistendruck::startnummer(const NamenPuffersatz& p, const Teilnehmerdaten::Wettkampf& wk, const Meldesatz& m) {
    if (char(m.Status) == 'Z' || !o_.mitStartnummer) return;
    QString nr = GetStartNumberText(d_.meet(), p.WK, p.Meldung, 0, false).left(30);
    if (wk.wk.Staffelteilnehmer.get() > 0 && nr == QStringLiteral("--- fehlt ---")) nr.clear();
    k_.SetTextAlign(A::Rechts);
    k_.PrintText(2300, y(), nr);
    k_.SetTextAlign(A::Links);
}

void Teilnehmerlistendruck::DruckeAbmeldeKreis(bool abgemeldet) {
    if (Druckflaeche* f = k_.PrintHandle()) f->setzeFuellung(std::nullopt);
    k_.PrintRoundRectangle(2260, y() - 45, 2300, y() - 5, 40);
    if (abgemeldet) {
        k_.PrintLine(2260, y() - 45, 2300, y() - 5);
        k_.PrintLine(2260, y() - 5, 2300, y() - 45);
    }
}

void Teilnehmerlistendruck::DruckeStaffelmitglieder(const NamenPuffersatz& p, const Teilnehmerdaten::Wettkampf& wk,
                                                    const Vereinssatz& v) {
    const Meldesatz* m = wk.meldung(p.Meldung);
    if (!m || wk.wk.Staffelteilnehmer.get() == 0) return;
    const std::vector<Staffelsatz> beine = wk.beine.von(*m);
    for (int pos = 1; pos <= int(beine.size()); ++pos) {
        if (rls_ && y() - nameY_ < 60) y() += 45;
        pruefeUmbruch(v);
        const Namensatz* n = &d_.person(beine[size_t(pos - 1)].Name.get());
        k_.SetTextAlign(A::Links);
        k_.PrintTextFitted(180, y(), 680, FormatPersonName(d_.meet(), *n, false));
        klammer(700, 970, n->Jahrgang.text(), char(n->Geschlecht), wk.wk.Datum.text());
        if (char(m->Status) != 'Z' && o_.mitStartnummer) {
            k_.SetTextAlign(A::Rechts);
            k_.PrintText(2300, y(), GetStartNumberText(d_.meet(), p.WK, p.Meldung, pos, false));
            k_.SetTextAlign(A::Links);
        }
        std::array<uint8_t, 17> hc{};
        for (size_t i = 0; i < 17; ++i) hc[i] = n->Handicap[i];
        DruckeHandicapKlasse(hc, wk.wk);
        y() += 45;
    }
}

int Teilnehmerlistendruck::blockZeilen(const std::vector<NamenPuffersatz>& puffer, size_t ab) const {
    int zeilen = 0;
    for (size_t i = ab; i < puffer.size() && puffer[i].gleichePerson(puffer[ab]); ++i) {
        if (version_ != 'P') {
            ++zeilen;
            continue;
        }
        const Teilnehmerdaten::Wettkampf* wk = d_.wettkampf(puffer[i].WK);
        const Meldesatz* m = wk ? wk->meldung(puffer[i].Meldung) : nullptr;
        int n = 0;
        if (m && char(m->Status) == 'A')
            for (const MeldeWertung& w : m->Wertung)
                if (w.Platz.get() > 0) ++n;
        zeilen += std::max(1, n);
    }
    if (o_.CheckZeiten || o_.CheckPunkte) ++zeilen;
    return zeilen;
}

void Teilnehmerlistendruck::DruckeTeilnehmerListe(int verein, const Vereinssatz& v) {
    const std::vector<NamenPuffersatz> puffer = d_.NamenPufferAnlegen(
        verein, {.nachJahrgang = o_.nachJahrgang, .alleNamen = o_.AlleNamen && version_ == 'N'});
    SetzeSeitenUeberschrift(v);
    if (o_.variante == Listenvariante::ProVerein) DruckeVereinsAngaben(v);
    umbruch_ = k_.AdjustBottomY(3075);
    rls_ = false;
    const Zeitform form = zeitform(d_.titel().Freiwasser);
    const bool exceptions = o_.variante == Listenvariante::NameExceptions;
    double zeitSumme = 0, punkteSumme = 0;
    bool zeitGueltig = false, punkteGueltig = false;
    const NamenPuffersatz* vorher = nullptr;

    for (size_t i = 0; i < puffer.size(); ++i) {
        if (a_.abgebrochen()) return;
        const NamenPuffersatz& p = puffer[i];
        if (version_ == 'N') {
            if (exceptions && p.Exceptions.isEmpty()) continue;
            // One person's further entries print nothing; the name addition tells two people apart.
            const bool gleich = vorher && vorher->gleichePerson(p);
            vorher = &p;
            if (gleich) continue;
            DruckeTeilnehmerName(p);
            k_.PrintTextFitted(1200, y(), 1775, p.WkPass);
            if (!p.WkPassDBS.isEmpty() || !p.WkPassIPC.isEmpty()) {
                if (!p.WkPass.isEmpty()) y() += 45;
                QString t = p.WkPassDBS.isEmpty() ? QString() : p.WkPassDBS + QStringLiteral(" (DBS)");
                if (!t.isEmpty()) t += QString(5, QLatin1Char(' '));
                if (!p.WkPassIPC.isEmpty()) t += p.WkPassIPC + QStringLiteral(" (IPC)");
                k_.PrintTextFitted(1200, y(), 1775, t.left(70));
            }
            if (exceptions) {
                y() += 40;
                k_.SetFontSizeSmall();
                k_.PrintText(700, y(), (QStringLiteral("Exceptions: ") + p.Exceptions).left(82));
                k_.SetFontSizeNormal();
            }
            y() += 45;
            k_.PrintLine(1800, y(), 2300, y());
            y() += 45;
            int extra = 0;
            for (size_t j = i + 1; j < puffer.size(); ++j) {
                if (exceptions && puffer[j].Exceptions.isEmpty()) continue;
                extra = 1 + ((!puffer[j].WkPass.isEmpty() && (!puffer[j].WkPassDBS.isEmpty() || !puffer[j].WkPassIPC.isEmpty())) ? 1 : 0);
                if (!exceptions) extra -= 1;
                break;
            }
            if (k_.AdjustBottomY(3075 - extra * 45) < y()) {
                k_.StartNewPage();
                SetzeSeitenUeberschrift(v);
            }
            continue;
        }

        const bool neu = !vorher || !p.gleichePerson(*vorher);
        if (neu) {
            if (vorher) {
                y() += 45;
                if (rls_ && y() - nameY_ < 100) y() += 45;
            }
            umbruch_ = BerechneBlockende(y(), blockZeilen(puffer, i), k_.AdjustBottomY(3075));
            if (y() >= umbruch_) neueSeite(v);
            DruckeTeilnehmerName(p);
            rls_ = false;
            nameY_ = y();
            if ((version_ == 'M' || version_ == 'S') && o_.CheckRangSchluessel) {
                bool eines = false;
                for (bool f : p.RangCup) eines = eines || f;
                if (eines) {
                    k_.PrintText(250, y() + 45, QStringLiteral("RLS"));
                    for (int kf = 1; kf <= 5; ++kf)
                        if (p.RangCup[size_t(kf - 1)]) k_.PrintText(310 + 30 * kf, y() + 45, QString::number(kf));
                    rls_ = true;
                }
            }
            zeitSumme = punkteSumme = 0;
            zeitGueltig = o_.CheckZeiten;
            punkteGueltig = o_.CheckPunkte;
        }
        vorher = &p;
        pruefeUmbruch(v);
        const Teilnehmerdaten::Wettkampf* wk = d_.wettkampf(p.WK);
        const Meldesatz* m = wk ? wk->meldung(p.Meldung) : nullptr;
        if (!wk || !m) {
            y() += 45;
            continue;
        }
        const bool abgemeldet = char(m->Status) == 'Z';
        const QString meldezeit = FormatTimeForOutput(m->Meldezeit.text(), form, true);
        if (version_ == 'M' || version_ == 'S') {
            if (o_.Check_Abmeldung_streichen && abgemeldet) k_.SetFontStrikeOutOn();
            k_.SetTextAlign(A::Rechts);
            k_.PrintText(1180, y(), d_.wkNummer(p.WK));
            k_.SetTextAlign(A::Links);
            int lauf = 0;
            if (version_ == 'M') {
                if (o_.variante == Listenvariante::ME) k_.PrintText(1200, y(), QStringLiteral("/"));
                if (o_.variante != Listenvariante::ME) k_.PrintTextFitted(1200, y(), 1700, wk->titelText);
                const auto pos = d_.listenPosition(p.WK, p.Meldung);
                k_.SetTextAlign(A::Rechts);
                if (pos && o_.variante == Listenvariante::ME) k_.PrintNumber(1350, y(), *pos);
                if (!pos && o_.variante == Listenvariante::ME) {
                    k_.SetTextAlign(A::Links);
                    k_.PrintText(1240, y(), T(QStringLiteral("nicht in der Meldungsliste")));
                } else if (o_.CheckMeldezeit) {
                    k_.PrintText(1930, y(), meldezeit);
                }
            } else {
                k_.PrintText(1200, y(), QStringLiteral("/"));
                std::optional<Teilnehmerdaten::Startplatz> platz;
                if (d_.titel().Freiwasser) {
                    if (m->FreiwasserLaufNr > 0) platz = Teilnehmerdaten::Startplatz{int(m->FreiwasserLaufNr), 0};
                } else {
                    platz = d_.startplatz(p.WK, p.Meldung);
                }
                if (platz) {
                    lauf = platz->lauf;
                    k_.SetTextAlign(A::Rechts);
                    k_.PrintText(1310, y(), d_.titel().Freiwasser ? QString::number(lauf) : d_.laufText(p.WK, lauf));
                    if (!d_.titel().Freiwasser) {
                        k_.PrintText(1450, y(), d_.bahnText(p.WK, platz->slot));
                        k_.SetTextAlign(A::Links);
                        k_.PrintText(1350, y(), QStringLiteral("/"));
                        k_.SetTextAlign(A::Rechts);
                    }
                    if (o_.CheckMeldezeit) k_.PrintText(1930, y(), meldezeit);
                } else {
                    k_.SetTextAlign(A::Links);
                    k_.PrintText(1240, y(), T(QStringLiteral("nicht im Meldeergebnis")));
                }
            }
            k_.SetTextAlign(A::Links);
            k_.SetFontStrikeOutOff();
            DruckeHandicapKlasse(p.Handicap, wk->wk);
            if (lauf > 0 && o_.CheckUhrzeit) {
                k_.SetTextAlign(A::Rechts);
                k_.PrintText(1680, y(), d_.EstimateHeatStartTime(p.WK, lauf));
                k_.SetTextAlign(A::Links);
            }
            startnummer(p, *wk, *m);
            y() += 45;
            if (o_.CheckAbmeldung) DruckeAbmeldeKreis(abgemeldet);
            if (o_.CheckStaffelteilnehmer) DruckeStaffelmitglieder(p, *wk, v);
            continue;
        }

        // Results.
        k_.SetTextAlign(A::Rechts);
        k_.PrintText(1080, y(), d_.wkNummer(p.WK));
        k_.SetTextAlign(A::Links);
        k_.PrintTextFitted(1200, y(), 1700, wk->titelText);
        const char status = char(m->Status);
        const QString endzeit = FormatTimeForOutput(m->Endzeit.text(), form, true);
        QString wort;
        switch (status) {
        case 'A': break;
        case 'k': break;
        case 'B': wort = QStringLiteral("Abbr. d. WK-Leitung"); break;
        case 'D': wort = QStringLiteral("disqualifiziert"); break;
        case 'F': wort = QStringLiteral("aufgegeben"); break;
        case 'N': wort = QStringLiteral("nicht am Start"); break;
        case 'U': wort = QStringLiteral("Zeit überschritten"); break;
        case 'Z': wort = QStringLiteral("abgemeldet"); break;
        default: wort = QStringLiteral("Fehler"); break;
        }
        if (status == 'A') {
            k_.SetTextAlign(A::Rechts);
            k_.PrintText(1930, y(), endzeit);
        } else if (status == 'k') {
            k_.SetTextAlign(A::Rechts);
            k_.PrintText(1900, y(), endzeit);
            k_.SetTextAlign(A::Links);
            k_.PrintText(2000, y(), T(QStringLiteral("außer Konkurrenz")));
        } else {
            k_.SetTextAlign(A::Links);
            k_.PrintText(1750, y(), T(wort));
        }
        if (status == 'A' || status == 'B') {
            bool erste = true;
            for (int c = 1; c <= kMaxWertungen; ++c) {
                const MeldeWertung& w = m->Wertung[size_t(c - 1)];
                if (w.Platz.get() == 0) continue;
                if (!erste) {
                    y() += 45;
                    pruefeUmbruch(v);
                    k_.SetTextAlign(A::Rechts);
                    k_.PrintText(1700, y(), T(QStringLiteral("weitere Wertung")) + QLatin1Char(':'));
                }
                erste = false;
                k_.SetTextAlign(A::Rechts);
                const double punkte = w.Punkte;
                if (punkte > 0) {
                    k_.PrintText(2100, y(), QString::number(qRound64(punkte)));
                    punkteSumme += punkte;
                }
                k_.PrintNumber(2230, y(), w.Platz.get());
            }
        }
        k_.SetTextAlign(A::Links);
        if (status == 'A') zeitSumme += TimeTextToSeconds(m->Endzeit.text(), form);
        else if (status != 'k') zeitGueltig = false;
        y() += 45;
        if (wk->wk.Staffelteilnehmer.get() > 0 && (status == 'A' || status == 'k') && o_.CheckStaffelteilnehmer)
            DruckeStaffelmitglieder(p, *wk, v);
        const bool letzter = i + 1 == puffer.size() || !puffer[i + 1].gleichePerson(p);
        if ((o_.CheckZeiten || o_.CheckPunkte) && letzter) {
            y() -= 45;
            k_.SetTextAlign(A::Rechts);
            if (o_.CheckZeiten) {
                k_.PrintLine(1725, y() + 44, 1910, y() + 44);
                k_.PrintText(1900, y() + 45, zeitGueltig ? TrimBlanks(SecondsToTimeText(zeitSumme, form)) : QStringLiteral("------"));
            }
            if (o_.CheckPunkte) {
                k_.PrintLine(1980, y() + 44, 2130, y() + 44);
                k_.PrintText(2100, y() + 45, punkteGueltig ? QString::number(qRound64(punkteSumme)) : QStringLiteral("------"));
            }
            k_.SetTextAlign(A::Links);
            y() += 90;
        }
    }
    if (o_.variante == Listenvariante::Meldebogen || o_.variante == Listenvariante::NameMeldebogen) DruckeVereinserklaerung(v);
}

void Teilnehmerlistendruck::DruckeVereinserklaerung(const Vereinssatz& v) {
    const int grenze = o_.variante == Listenvariante::NameMeldebogen ? k_.AdjustBottomY(3075) : umbruch_;
    if (y() + 830 >= grenze) {
        k_.StartNewPage();
        SetzeSeitenUeberschrift(v);
        umbruch_ = k_.AdjustBottomY(3075);
    }
    if (Druckflaeche* f = k_.PrintHandle()) {
        f->setzeFuellung(kHellgelb);
        f->setzeStift(Qt::black, int(std::lround(4 * k_.PrintScaleX)));
    }
    k_.PrintRoundRectangle(80, y() + 45, 2320, y() + 830, 50);
    if (Druckflaeche* f = k_.PrintHandle()) {
        f->setzeFuellung(std::nullopt);
        f->setzeStift(Qt::black, 0);
    }
    y() += 100;
    k_.SetTextAlign(A::Links);
    k_.SetFontBoldOn();
    k_.SetFontSizeLarge();
    k_.PrintText(180, y(), QStringLiteral("Erklärung des meldenden Vereins:"));
    k_.SetFontBoldOff();
    k_.SetFontSizeNormal();
    y() += 100;
    const std::pair<int, const char*> zeilen[] = {
        {0, "Mit der Abgabe dieser Meldung wird versichert, dass der Unterzeichnende zur Erstellung und Abgabe der Meldungen"},
        {45, "ausdrücklich ermächtigt ist und die von uns gemeldeten Sportler ihre Sportgesundheit entsprechend den aktuell"},
        {90, "gültigen Regeln (WB Allgem. Teil) durch ein ärztliches Zeugnis nachweisen können."},
        {135, "Die Untersuchung/en liegt/liegen zum Zeitpunkt der Abgabe der Meldung nicht länger als ein Jahr zurück."},
        {225, "Jeder von uns gemeldete Sportler hat das Startrecht für unseren Verein bzw. unsere Startgemeinschaft"},
        {270, "und die vorgeschriebene Jahreslizenz wurde bezahlt."},
        {360, "Diese Erklärung gilt gleichfalls für alle Mannschafts-/Staffelteilnehmer sofern diese in der Meldung noch nicht"},
        {405, "namentlich benannt wurden."},
    };
    for (const auto& [dy, text] : zeilen) k_.PrintText(180, y() + dy, QString::fromUtf8(text));
    k_.PrintText(180, y() + 540, QStringLiteral("Datum") + QString(40, QLatin1Char(' ')) + QStringLiteral("Unterschrift des Vereinsvertreters"));
    y() += 675;
}

} // namespace wellar
