#include "teilnehmerlistenhtml.h"

#include "vereinsdateiname.h"

#include "begriffe.h"
#include "exportdatei.h"
#include "htmlrahmen.h"
#include "meet.h"
#include "personen.h"
#include "texte.h"
#include "wertungslabel.h"
#include "zeiten.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace wellar {

namespace {

const QString kL = QStringLiteral(" <td id=\"L09T\">");
const QString kR = QStringLiteral(" <td id=\"R09T\">");
const QString kE = QStringLiteral("</td>");
const QString kLeerL = QStringLiteral(" <td id=\"L09T\">&nbsp;</td>");
const QString kLeerR = QStringLiteral(" <td id=\"R09T\">&nbsp;</td>");

QString breite(int w) {
    return QStringLiteral(" <td id=\"L09T\" width=\"%1\">&nbsp;</td>").arg(w, 3);
}

} // namespace

QString HtmlGroessenHinweis(const QString& ziel, qint64 groesse, char* art) {
    const QFileInfo fi(ziel);
    const qint64 kb = groesse / 1024 + 1;
    const QString kopf = QStringLiteral("Die Datei\n") + QDir::toNativeSeparators(fi.absolutePath()) + QLatin1Char('\n') +
                         fi.fileName() + QLatin1Char('\n');
    if (groesse < 500000) {
        if (art) *art = 'I';
        return kopf + QStringLiteral("wurde erfolgreich angelegt ( %1 kB ) !").arg(kb);
    }
    if (art) *art = 'W';
    return kopf + QStringLiteral("wurde angelegt, ist aber sehr groß ( %1 kB ) .\n\nEs ist besser, mehrere kleine Dateien zu erstellen.").arg(kb);
}

TeilnehmerlistenHtml::TeilnehmerlistenHtml(const Teilnehmerdaten& daten, const TeilnehmerlistenOptionen& o,
                                           const MeldegeldSumme* summe)
    : d_(daten), o_(o), summe_(summe), englisch_(daten.titel().AusdruckInEnglisch), version_(o.version()) {}

QString TeilnehmerlistenHtml::T(const QString& deutsch) const { return TranslateTerm(deutsch, englisch_); }
QString TeilnehmerlistenHtml::H(const QString& text) const { return WandleInHTML('H', text); }
void TeilnehmerlistenHtml::z(const QString& zeile) { datei_->schreibeRoh(zeile); }

bool TeilnehmerlistenHtml::HatVereinUrkunden(const std::vector<NamenPuffersatz>& puffer) const {
    for (const NamenPuffersatz& p : puffer) {
        const Teilnehmerdaten::Wettkampf* wk = d_.wettkampf(p.WK);
        const Meldesatz* m = wk ? wk->meldung(p.Meldung) : nullptr;
        if (!m) continue;
        for (int c = 1; c <= kMaxWertungen; ++c) {
            if (wk->wk.wertung(c).KonservenNr < 0) continue;
            const int platz = m->Wertung[size_t(c - 1)].Platz.get();
            if (platz >= 1 && platz <= o_.maxUrkunden) return true;
        }
    }
    return false;
}

QString TeilnehmerlistenHtml::urkundenLink(const Vereinssatz& v) const {
    const QString name = TrimBlanks(v.Langname.trimmed() + QLatin1Char(' ') + v.SGSchluessel.trimmed());
    return H(o_.EUrkunden) + QStringLiteral("split_urk.htm?sprache=") + UrlEncode(T(QStringLiteral("d"))) +
           QStringLiteral("&amp;name=") + UrlEncode(name) + QStringLiteral("&amp;link=") +
           UrlEncode(QStringLiteral("Urk_") + Vereinsdateiname(v) + QStringLiteral(".pdf"));
}

bool TeilnehmerlistenHtml::SchreibeMeldebestaetigungHTML(int verein, const QString& ziel, QString* fehler) {
    const Vereinssatz& v = *d_.verein(verein);
    vzweck_.clear();
    const std::vector<NamenPuffersatz> puffer =
        d_.NamenPufferAnlegen(verein, {.nachJahrgang = o_.nachJahrgang, .alleNamen = o_.AlleNamen && version_ == 'N'});

    ExportDatei datei(ziel, 'H');
    if (!datei.oeffne(fehler)) return false;
    datei_ = &datei;
    WriteHtmlHead(d_.meet(), datei, o_.hintergrund, o_.banner, o_.bannerFarbe);
    WriteHtmlMeetHeader(d_.meet(), datei);

    if (o_.variante == Listenvariante::Bestaetigung) briefkopf(verein, v);

    const bool freiwasser = d_.titel().Freiwasser;
    rls_.clear();
    z(QString());
    z(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
    z(QStringLiteral("<tr>"));
    if (version_ == 'M') {
        for (int b : {200, o_.CheckGeschlecht && o_.CheckAltersklasse ? 90 : 50, 30, 5, 175, 100, 80}) z(breite(b));
        if (o_.CheckHandicaps) z(breite(30));
        if (o_.mitStartnummer) z(breite(60));
    } else if (version_ == 'S') {
        for (int b : {200, o_.CheckGeschlecht && o_.CheckAltersklasse ? 90 : 50, 30, 5, 175, 50}) z(breite(b));
        if (!freiwasser) z(breite(50));
        z(breite(80));
        if (o_.CheckUhrzeit) z(breite(70));
        if (o_.CheckHandicaps) z(breite(30));
        if (o_.mitStartnummer) z(breite(60));
    } else if (version_ == 'P') {
        for (int b : {180, 90, 30, 5, 175}) z(breite(b));
        if (freiwasser) { z(breite(125)); z(breite(10)); }
        else { z(breite(80)); z(breite(55)); }
        z(breite(45));
    }
    z(QStringLiteral("</tr>"));
    const QString spacer = QStringLiteral("<tr>\r\n <td id=\"L09T\" colspan=\"8\">&nbsp;</td>\r\n</tr>");
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td id=\"L09B\">") + H(T(QStringLiteral("Teilnehmerliste des Vereins")) + QLatin1Char(':')) + kE);
    z(QStringLiteral(" <td id=\"L16B\" colspan=\"7\"><b>") +
      H(TrimBlanks(v.Langname.trimmed() + QLatin1Char(' ') + v.SGSchluessel.trimmed())) + QStringLiteral("</b></td>"));
    z(QStringLiteral("</tr>"));
    z(spacer);
    if (o_.CheckUrkunden && HatVereinUrkunden(puffer)) {
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td id=\"L09B\">Download:</td>"));
        z(QStringLiteral(" <td id=\"L11B\" colspan=\"7\">"));
        z(QStringLiteral("  <a href=\"") + urkundenLink(v) + QStringLiteral("\"><b>") + H(T(QStringLiteral("Urkunden"))) +
          QStringLiteral("</b></a>&nbsp;&nbsp;&nbsp;<font size=\"-1\">(") + H(T(QStringLiteral("pdf-Datei"))) +
          QStringLiteral(")</font>"));
        z(QStringLiteral(" </td>"));
        z(QStringLiteral("</tr>"));
        z(spacer);
    }
    // Column headings.
    z(QStringLiteral("<tr>"));
    if (!o_.alleWettkaempfe)
        z(kL + H(QStringLiteral("( ") + T(QStringLiteral("Wettkampf")) + QLatin1Char(' ') + d_.wkNummer(o_.prVonWK) +
                 QStringLiteral(" - ") + d_.wkNummer(o_.prBisWK) + QStringLiteral(" )")) + kE);
    else
        z(kLeerL);
    z(kLeerL);
    const auto rz = [&](const QString& t) { z(kR + H(T(t)) + kE); };
    if (version_ == 'M' || version_ == 'S') {
        z(kR + H(T(QStringLiteral("WK"))) + QStringLiteral("&nbsp;&nbsp;</td>"));
        z(kLeerL);
        z(kL + H(T(QStringLiteral("Disziplin"))) + kE);
        if (version_ == 'M') {
            if (o_.variante == Listenvariante::ME) rz(QStringLiteral("Position"));
            else z(kLeerR);
            rz(QStringLiteral("Meldezeit"));
        } else {
            rz(QStringLiteral("Lauf"));
            if (!freiwasser) rz(QStringLiteral("Bahn"));
            rz(QStringLiteral("Meldezeit"));
            if (o_.CheckUhrzeit) rz(QStringLiteral("Zeitplan"));
        }
        if (o_.CheckHandicaps) z(kLeerR);
        if (o_.mitStartnummer) rz(QStringLiteral("Start-Nr."));
    } else if (version_ == 'P') {
        z(kR + (o_.CheckWkNr ? H(T(QStringLiteral("WK"))) : QString()) + QStringLiteral("&nbsp;&nbsp;</td>"));
        z(kLeerL);
        z(kL + H(T(QStringLiteral("Disziplin"))) + kE);
        rz(QStringLiteral("Endzeit"));
        if (freiwasser) z(QStringLiteral(" <td id=\"R09T\"> </td>"));
        else rz(QStringLiteral("Punkte"));
        rz(QStringLiteral("Platz"));
    }
    z(QStringLiteral("</tr>"));
    const int spalten = 8 + (o_.CheckUhrzeit ? 1 : 0) + (o_.CheckHandicaps ? 1 : 0);
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td colspan=%1><hr noshade size=\"1\"></td>").arg(spalten));
    z(QStringLiteral("</tr>"));
    z(spacer);

    const Zeitform form = zeitform(freiwasser);
    NamenPuffersatz vorher;
    bool erster = true;
    double zeitSumme = 0, punkteSumme = 0;
    bool zeitGueltig = false;
    for (size_t i = 0; i < puffer.size() && version_ != 'N'; ++i) {
        const NamenPuffersatz& p = puffer[i];
        const bool neu = erster || !p.gleichePerson(vorher);
        const Teilnehmerdaten::Wettkampf* wk = d_.wettkampf(p.WK);
        const Meldesatz* m = wk ? wk->meldung(p.Meldung) : nullptr;
        const bool gestrichen = m && char(m->Status) == 'Z' && o_.Check_Abmeldung_streichen && version_ != 'P';
        s1_ = gestrichen ? QStringLiteral("<s>") : QString();
        s2_ = gestrichen ? QStringLiteral("</s>") : QString();
        z(QStringLiteral("<tr>"));
        if (neu) {
            beginneNeuePerson(erster);
            personenzellen(p);
            zeitSumme = punkteSumme = 0;
            zeitGueltig = o_.CheckZeiten;
        } else if (version_ == 'P') {
            z(QStringLiteral(" <td id=\"L09T\">&nbsp;</td><td id=\"L09T\">&nbsp;</td>"));
        } else {
            if (!rls_.isEmpty()) {
                z(kL + rls_ + kE);
                rls_.clear();
            } else {
                z(kLeerL);
            }
            z(kLeerL);
        }
        erster = false;
        vorher = p;
        if (!wk || !m) {
            z(QStringLiteral("</tr>"));
            continue;
        }
        if (version_ == 'M' || version_ == 'S') {
            z(kR + s1_ + H(d_.wkNummer(p.WK)) + s2_ + QStringLiteral("&nbsp;&nbsp;</td>"));
            z(kLeerL);
            z(kL + s1_ + H(wk->titelText) + s2_ + kE);
            const QString zeit = FormatTimeForOutput(m->Meldezeit.text(), form, true);
            const QString zeitZelle = kR + s1_ + H(zeit) + s2_ + QStringLiteral("&nbsp;&nbsp;&nbsp;</td>");
            int lauf = 0;
            if (version_ == 'M') {
                const auto pos = d_.listenPosition(p.WK, p.Meldung);
                if (!pos && o_.variante == Listenvariante::ME) {
                    z(QStringLiteral(" <td id=\"L09T\" colspan=\"2\">") + H(T(QStringLiteral("nicht in der Meldungsliste"))) + kE);
                } else {
                    if (o_.variante == Listenvariante::ME)
                        z(kR + s1_ + QString::number(*pos) + s2_ + QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;</td>"));
                    else
                        z(kLeerR);
                    z(zeitZelle);
                }
            } else {
                std::optional<Teilnehmerdaten::Startplatz> platz;
                if (freiwasser) {
                    if (m->FreiwasserLaufNr > 0) platz = Teilnehmerdaten::Startplatz{int(m->FreiwasserLaufNr), 0};
                } else {
                    platz = d_.startplatz(p.WK, p.Meldung);
                }
                if (platz) {
                    lauf = platz->lauf;
                    const QString laufText = freiwasser ? QString::number(lauf) : d_.laufText(p.WK, lauf);
                    z(kR + s1_ + H(laufText) + s2_ + QStringLiteral("&nbsp;&nbsp;</td>"));
                    if (!freiwasser)
                        z(kR + s1_ + H(d_.bahnText(p.WK, platz->slot)) + s2_ + QStringLiteral("&nbsp;&nbsp;</td>"));
                    z(zeitZelle);
                } else {
                    z(QStringLiteral(" <td id=\"L09T\" colspan=\"2\">") + H(T(QStringLiteral("nicht im Meldeergebnis"))) + kE);
                }
                if (lauf > 0 && o_.CheckUhrzeit)
                    z(kR + H(d_.EstimateHeatStartTime(p.WK, lauf)) + QStringLiteral("&nbsp;&nbsp;&nbsp;</td>"));
            }
            handicap(p, wk->wk, p.Handicap);
            if (o_.mitStartnummer) {
                if (char(m->Status) == 'Z') {
                    z(kLeerR);
                } else {
                    QString nr = GetStartNumberText(d_.meet(), p.WK, p.Meldung, 0, false);
                    if (wk->wk.Staffelteilnehmer.get() > 0 && nr == QStringLiteral("--- fehlt ---")) nr.clear();
                    z(kR + H(TrimBlanks(nr)) + QStringLiteral("&nbsp;</td>"));
                }
            }
            z(QStringLiteral("</tr>"));
            if (o_.CheckStaffelteilnehmer) staffelmitglieder(p, *wk);
            continue;
        }
        // Kind 'P'.
        z(kR + (o_.CheckWkNr ? H(d_.wkNummer(p.WK)) + QStringLiteral("&nbsp;") : QString()) +
          QStringLiteral("&nbsp;&nbsp;</td>"));
        z(kLeerL);
        z(kL + H(wk->titelText) + kE);
        const char status = char(m->Status);
        switch (status) {
        case 'A': z(kR + H(FormatTimeForOutput(m->Endzeit.text(), form, true)) + kE); break;
        case 'B': z(kR + H(T(QStringLiteral("Abbr. d. WK-Leitung"))) + kE); break;
        case 'D': z(kR + H(T(QStringLiteral("disqualifiziert"))) + kE); break;
        case 'F': z(kR + H(T(QStringLiteral("aufgegeben"))) + kE); break;
        case 'N': z(kR + H(T(QStringLiteral("nicht am Start"))) + kE); break;
        case 'U': z(kR + H(T(QStringLiteral("Zeit überschritten"))) + kE); break;
        case 'Z': z(kR + H(T(QStringLiteral("abgemeldet"))) + kE); break;
        case 'k': z(kR + QLatin1Char('(') + H(m->Endzeit.text()) + QStringLiteral(")</td>")); break;
        default: z(kR + H(T(QStringLiteral("Fehler"))) + kE); break;
        }
        if (status == 'A' || status == 'B') {
            bool ersteWertung = true;
            for (int c = 1; c <= kMaxWertungen; ++c) {
                const MeldeWertung& mw = m->Wertung[size_t(c - 1)];
                if (mw.Platz.get() == 0) continue;
                if (!ersteWertung) {
                    z(QStringLiteral("</tr>"));
                    z(QStringLiteral("<tr>"));
                    z(QStringLiteral(" <td id=\"L09T\" colspan=\"4\">&nbsp;</td>"));
                    z(kR + H(T(QStringLiteral("weitere Wertung")) + QLatin1Char(':')) + kE);
                    z(kLeerL);
                }
                ersteWertung = false;
                const double punkte = mw.Punkte;
                if (punkte > 0) {
                    z(kR + QString::number(qRound64(punkte)) + QStringLiteral("&nbsp;</td>"));
                    punkteSumme += punkte;
                } else {
                    z(kLeerL);
                }
                z(kR + QString::number(mw.Platz.get()) + QStringLiteral("&nbsp;&nbsp;</td>"));
            }
        } else {
            z(kLeerL);
            z(kLeerL);
        }
        if (status == 'A') zeitSumme += TimeTextToSeconds(m->Endzeit.text(), form);
        else if (status != 'k') zeitGueltig = false;
        z(QStringLiteral("</tr>"));
        if (wk->wk.Staffelteilnehmer.get() > 0 && (status == 'A' || status == 'k') && o_.CheckStaffelteilnehmer)
            staffelmitglieder(p, *wk);
        const bool letzter = i + 1 == puffer.size() || !puffer[i + 1].gleichePerson(p);
        if ((o_.CheckZeiten || o_.CheckPunkte) && letzter) {
            z(QStringLiteral("<tr>"));
            z(QStringLiteral(" <td id=\"L09T\" colspan=\"5\">&nbsp;</td>"));
            if (o_.CheckZeiten)
                z(QStringLiteral(" <td id=\"R09T\"><hr noshade size=\"1\">") +
                  H(zeitGueltig ? TrimBlanks(SecondsToTimeText(zeitSumme, form)) : QStringLiteral("######")) + kE);
            else
                z(kLeerL);
            if (o_.CheckPunkte)
                z(QStringLiteral(" <td id=\"R09T\"><hr noshade size=\"1\">") +
                  H(QStringLiteral("%1").arg(qRound64(punkteSumme), 8)) + QStringLiteral("&nbsp;&nbsp;</td>"));
            z(kLeerL);
            z(QStringLiteral("</tr>"));
        }
    }
    if (!rls_.isEmpty()) {
        z(QStringLiteral("<tr>"));
        z(kL + rls_ + kE);
        z(QStringLiteral("</tr>"));
        rls_.clear();
    }
    z(QStringLiteral("</table>"));
    if (o_.variante == Listenvariante::Meldebogen) erklaerung();
    z(QString());
    z(QStringLiteral("</BODY>"));
    z(QStringLiteral("</HTML>"));
    datei_ = nullptr;
    return datei.schliesse(fehler);
}

void TeilnehmerlistenHtml::beginneNeuePerson(bool erster) {
    if (!rls_.isEmpty()) {
        z(kL + rls_ + kE);
        z(QStringLiteral("</tr>"));
        z(QStringLiteral("<tr>"));
        rls_.clear();
    }
    if (!erster) {
        z(QStringLiteral(" <td id=\"L09T\" colspan=\"8\">&nbsp;</td>"));
        z(QStringLiteral("</tr>"));
        z(QStringLiteral("<tr>"));
    }
}

void TeilnehmerlistenHtml::personenzellen(const NamenPuffersatz& p) {
    rls_.clear();
    const QString anonym = englisch_ ? QStringLiteral("»anonymised«") : QStringLiteral("»anonymisiert«");
    const Teilnehmerdaten::Wettkampf* wk = d_.wettkampf(p.WK);
    const QString datum = wk ? wk->wk.Datum.text() : QString();
    if (!p.istStaffel()) {
        z(kL + H(p.anonym ? anonym
                          : GetBufferNameAddition(p) + TrimBlanks(p.Familienname) + QStringLiteral(", ") +
                                TrimBlanks(p.Vorname)) +
          kE);
        z(kL + H(JahrgangsKlammer(p.Jahrgang, p.Geschlecht, datum, o_.CheckGeschlecht, o_.CheckAltersklasse, englisch_)) + kE);
    } else {
        if (p.anonym) z(kL + H(anonym) + kE);
        else if (o_.CheckAltersklasse && wk)
            z(kL + H(TrimBlanks(p.Familienname) + GetScoringLabelForYear(d_.meet(), p.Jahrgang, p.Geschlecht, wk->wk)) + kE);
        else z(kL + H(TrimBlanks(p.Familienname)) + kE);
        z(kLeerL);
    }
    if (o_.CheckRangSchluessel) rls_ = RanglistenText(p.RangCup, true);
}

void TeilnehmerlistenHtml::handicap(const NamenPuffersatz& p, const WkTitelSatz& wk, const std::array<uint8_t, 17>& hc) {
    (void)p;
    if (!o_.CheckHandicaps) return;
    const int k = wk.trenneHandicaps > 0 ? int(wk.trenneHandicaps) : o_.SpinHandicap;
    if (k <= 0 || k >= 17 || hc[size_t(k)] == 0) {
        z(kLeerL);
        return;
    }
    z(kL + H(d_.handicapKlasse(hc[size_t(k)])) + kE);
}

void TeilnehmerlistenHtml::staffelmitglieder(const NamenPuffersatz& p, const Teilnehmerdaten::Wettkampf& wk) {
    const Meldesatz* m = wk.meldung(p.Meldung);
    if (!m) return;
    const bool freiwasser = d_.titel().Freiwasser;
    int n = 5;
    if (version_ == 'S') n = freiwasser ? (o_.CheckUhrzeit ? 6 : 5) : (o_.CheckUhrzeit ? 7 : 6);
    else if (version_ == 'P') n = o_.CheckUhrzeit ? 7 : 6;
    const std::vector<Staffelsatz> beine = wk.beine.von(*m);
    for (int pos = 1; pos <= int(beine.size()); ++pos) {
        if (!rls_.isEmpty()) {
            z(QStringLiteral("<tr>"));
            z(kL + rls_ + kE);
            z(QStringLiteral("</tr>"));
            rls_.clear();
        }
        const Namensatz* name = &d_.person(beine[size_t(pos - 1)].Name.get());
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td id=\"L09T\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") + H(FormatPersonName(d_.meet(), *name, false)) + kE);
        z(kL + H(JahrgangsKlammer(name->Jahrgang.text(), char(name->Geschlecht), wk.wk.Datum.text(), o_.CheckGeschlecht,
                                  o_.CheckAltersklasse, englisch_)) + kE);
        z(QStringLiteral(" <td id=\"L09T\" colspan=\"%1\">&nbsp;</td>").arg(n));
        std::array<uint8_t, 17> hc{};
        for (size_t i = 0; i < 17; ++i) hc[i] = name->Handicap[i];
        handicap(p, wk.wk, hc);
        if (o_.mitStartnummer) {
            if (char(m->Status) == 'Z') z(kLeerR);
            else z(kR + H(TrimBlanks(GetStartNumberText(d_.meet(), p.WK, p.Meldung, pos, false))) + QStringLiteral("&nbsp;</td>"));
        }
        z(QStringLiteral("</tr>"));
    }
}

void TeilnehmerlistenHtml::briefkopf(int verein, const Vereinssatz& v) {
    const auto zeile = [&](std::initializer_list<QString> zellen) {
        z(QStringLiteral("<tr>"));
        for (const QString& c : zellen) z(c);
        z(QStringLiteral("</tr>"));
    };
    z(QString());
    z(QStringLiteral("<br><br>"));
    z(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
    zeile({QStringLiteral(" <td id=\"L09T\" width=\" 20\">&nbsp;</td>"),
           QStringLiteral(" <td id=\"L09T\" width=\"320\">") + H(v.Langname.trimmed()) + kE,
           QStringLiteral(" <td id=\"L09T\" width=\" 60\">ID-Nr.:</td>"),
           QStringLiteral(" <td id=\"L09T\" width=\"250\">") + H(v.Kennzahl.trimmed()) + kE});
    zeile({kLeerL, kL + H(v.Partner.trimmed()) + kE, QStringLiteral(" <td id=\"L09T\">Telefon:</td>"),
           kL + H(v.Telefon.trimmed()) + kE});
    zeile({kLeerL, kL + H(v.Strasse.trimmed()) + kE, QStringLiteral(" <td id=\"L09T\">Telefax:</td>"),
           kL + H(v.Fax.trimmed()) + kE});
    zeile({kLeerL, kLeerL, QStringLiteral(" <td id=\"L09T\">E-Mail:</td>"), kL + H(v.eMail.trimmed()) + kE});
    zeile({kLeerL, QStringLiteral(" <td id=\"L09T\"><b>") + H(v.PLZ.trimmed()) + QStringLiteral("&nbsp;") +
                       H(v.Ort.trimmed()) + QStringLiteral("</b></td>"),
           kLeerL, kLeerL});
    zeile({kLeerL,
           v.Land.trimmed() != QStringLiteral("???")
               ? QStringLiteral(" <td id=\"L09T\"><b>") + H(v.Land.trimmed()) + QStringLiteral("</b></td>")
               : kLeerL,
           kLeerL, kLeerL});
    z(QStringLiteral("</table>"));
    z(QStringLiteral("<br><br>"));
    z(QString());
    z(QStringLiteral("<table cellpadding=\"10\" cellspacing=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">"));
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td id=\"C16T\" style=\"border-bottom: 1px solid black;\"><b>") + H(T(QStringLiteral("Meldebestätigung"))) +
      QStringLiteral("</b></td>"));
    z(QStringLiteral("</tr>"));
    z(QStringLiteral("<tr>"));
    z(QStringLiteral(" <td id=\"C09T\">"));
    z(QStringLiteral(" <table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">"));
    const auto inner = [&](std::initializer_list<QString> zellen) {
        z(QStringLiteral(" <tr>"));
        for (const QString& c : zellen) z(c);
        z(QStringLiteral(" </tr>"));
    };
    inner({QStringLiteral("  <td colspan=\"4\" id=\"C09T\">"),
           QStringLiteral("  <br>") + H(T(QStringLiteral("Wir bedanken uns für Ihr Interesse an der bevorstehenden Veranstaltung."))) +
               QStringLiteral("<br><br><br><br>"),
           QStringLiteral("  ") + H(T(QStringLiteral("Für die Wettkampf-Nummer(n)"))) + QLatin1Char(' ') + H(TrimBlanks(o_.vonWkText)) +
               QStringLiteral(" - ") + H(TrimBlanks(o_.bisWkText)) + QLatin1Char(' ') +
               H(T(QStringLiteral("wurden frist- und formgerecht gemeldet:"))) + QStringLiteral("<br><br>&nbsp;"),
           QStringLiteral("  </td>")});
    const QString stern1 = o_.Check_Abmeldungen ? QStringLiteral("  <td id=\"L09T\" width=\"170\">&nbsp;*)</td>")
                                                : QStringLiteral("  <td id=\"L09T\" width=\"170\">&nbsp;</td>");
    inner({QStringLiteral("  <td id=\"L09T\" width=\"170\">&nbsp;</td>"),
           QStringLiteral("  <td id=\"L09T\" width=\"190\">") + H(T(QStringLiteral("Anzahl der Einzelmeldungen:"))) + kE,
           QStringLiteral("  <td id=\"R09T\" width=\" 70\">") + QString::number(summe_ ? summe_->einzel(verein) : 0) + kE,
           stern1});
    inner({QStringLiteral("  <td id=\"L09T\">&nbsp;</td>"),
           QStringLiteral("  <td id=\"L09T\">") + H(T(QStringLiteral("Anzahl der Staffelmeldungen:"))) + kE,
           QStringLiteral("  <td id=\"R09T\">") + QString::number(summe_ ? summe_->staffel(verein) : 0) + kE,
           o_.Check_Abmeldungen ? stern1 : QStringLiteral("  <td id=\"L09T\">&nbsp;</td>")});
    inner({QStringLiteral("  <td colspan=\"4\" id=\"C09T\"><br><br>") +
           H(T(QStringLiteral("Das zu zahlende Meldegeld beläuft sich auf"))) + QLatin1Char(' ') +
           BetragText(summe_ ? summe_->meldegeld(verein) : 0.0) + QStringLiteral(" Euro.<br><br>&nbsp;</td>")});
    if (o_.mitBankverbindung) {
        inner({QStringLiteral("  <td colspan=\"4\" id=\"C09T\">") +
               H(T(QStringLiteral("Bitte überweisen Sie das Meldegeld auf folgendes Konto:"))) + QStringLiteral("<br>IBAN: ") +
               H(d_.titel().IBAN.trimmed()) + QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;BIC: ") +
               H(d_.titel().BIC.trimmed()) + QStringLiteral("<br>") +
               H(T(QStringLiteral("Kontoinhaber")) + QStringLiteral(": ") + d_.meet().optionenSatz().Kontoinhaber.text()) +
               kE});
        const std::optional<QString> zweck = frageVerwendungszweck ? frageVerwendungszweck(v) : std::nullopt;
        if (zweck) {
            vzweck_ = TrimBlanks(*zweck).left(70);
            inner({QStringLiteral("  <td colspan=\"4\" id=\"C09T\"><font color=\"#FF0000\"><b>") +
                   H(T(QStringLiteral("Verwendungszweck")) + QStringLiteral(": ") + vzweck_) + QStringLiteral("</b></font></td>")});
        } else {
            inner({QStringLiteral("  <td colspan=\"4\" id=\"C09T\"><font color=\"#FF0000\"><b>&nbsp;</b></font></td>")});
        }
        inner({QStringLiteral("  <td colspan=\"4\" id=\"C09T\">&nbsp;<br>&nbsp;</td>")});
    }
    if (o_.mitFrist) {
        const QString frist = d_.meet().optionenSatz().Rueckmeldefrist.text();
        inner({QStringLiteral("  <td colspan=\"4\" id=\"C09T\"><b>") +
                   H(T(QStringLiteral("Im Folgenden finden Sie eine detaillierte Auflistung der eingereichten Meldungen."))) +
                   QStringLiteral("<br>"),
               QStringLiteral("    <font color=\"#FF0000\">") +
                   H(T(QStringLiteral("Bei eventuellen Unstimmigkeiten melden Sie sich bitte bis")) + QLatin1Char(' ') +
                     FristEnde(frist, o_.isoDatum, T(QStringLiteral("Uhr"))).mid(4)) +
                   QStringLiteral("<br>"),
               QStringLiteral("    ") +
                   H(T(QStringLiteral("Wenn Sie sich bis dahin nicht melden, erklären Sie diese Auflistung als vollständig und richtig!"))) +
                   QStringLiteral("</font><br>"),
               QStringLiteral("</b></td>")});
    } else {
        inner({QStringLiteral("  <td colspan=\"4\" id=\"C09T\"><b>") +
                   H(T(QStringLiteral("Im Folgenden finden Sie eine detaillierte Auflistung der eingereichten Meldungen."))) +
                   QStringLiteral("<br>"),
               QStringLiteral("    ") + H(T(QStringLiteral("Bei eventuellen Unstimmigkeiten melden Sie sich bitte umgehend!"))) +
                   QStringLiteral("</b><br></td>")});
    }
    z(QStringLiteral(" </table>"));
    z(QStringLiteral(" </td>"));
    z(QStringLiteral("</tr>"));
    if (o_.Check_Abmeldungen) {
        z(QStringLiteral("<tr>"));
        z(QStringLiteral(" <td id=\"L09T\" colspan=\"10\">&nbsp;&nbsp;*)&nbsp;&nbsp;") + H(T(QStringLiteral("Abmeldungen"))) +
          QStringLiteral(":&nbsp;") + H(T(QStringLiteral("nicht gezählt"))));
        z(QStringLiteral("  <br><br>&nbsp;"));
        z(QStringLiteral(" </td>"));
        z(QStringLiteral("</tr>"));
    }
    z(QStringLiteral("</table>"));
    z(QStringLiteral("<br><br>"));
    z(QString());
}

void TeilnehmerlistenHtml::erklaerung() {
    z(QStringLiteral("<br><br>"));
    z(QStringLiteral("<table cellpadding=\"10\" cellspacing=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">"));
    z(QStringLiteral("<tr><td>"));
    z(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\" width=\"630\">"));
    const QString datum = QStringLiteral("&nbsp;<br><br><br>Datum") + QStringLiteral("&nbsp;").repeated(40) +
                          QStringLiteral("Unterschrift des Vereinsvertreters");
    const QStringList zellen = {
        QStringLiteral("&nbsp;<br>"),
        QStringLiteral("<b>Erklärung des meldenden Vereins:</b>"),
        QStringLiteral("&nbsp;<br><br>"),
        QStringLiteral("Mit der Abgabe dieser Meldung wird versichert, dass der Unterzeichnende zur Erstellung und Abgabe der Meldungen"),
        QStringLiteral("ausdrücklich ermächtigt ist und die von uns gemeldeten Sportler ihre Sportgesundheit entsprechend den aktuell"),
        QStringLiteral("gültigen Regeln (WB Allgem. Teil) durch ein ärztliches Zeugnis nachweisen können.<br>"),
        QStringLiteral("Die Untersuchung/en liegt/liegen zum Zeitpunkt der Abgabe der Meldung nicht länger als ein Jahr zurück."),
        QStringLiteral("&nbsp;<br>Jeder von uns gemeldete Sportler hat das Startrecht für unseren Verein und die vorgeschriebene Jahreslizenz"),
        QStringLiteral("wurde bezahlt."),
        QStringLiteral("&nbsp;<br>Diese Erklärung gilt gleichfalls für alle Mannschafts-/Staffelteilnehmer sofern diese in der Meldung noch nicht"),
        QStringLiteral("namentlich benannt wurden."),
        datum,
        QStringLiteral("&nbsp;"),
    };
    for (const QString& c : zellen) {
        z(QStringLiteral("<tr>"));
        z(kL + c + kE);
        z(QStringLiteral("</tr>"));
    }
    z(QStringLiteral("</table>"));
    z(QStringLiteral("</td></tr>"));
    z(QStringLiteral("</table>"));
    z(QStringLiteral("<br><br>&nbsp;"));
}

} // namespace wellar
