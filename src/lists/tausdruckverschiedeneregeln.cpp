#include "tausdruckverschiedeneregeln.h"
#include "linkpfad.h"
#include "satzvergabe.h"

#include "abmeldungsliste.h"
#include "abweisungsliste.h"
#include "enmliste.h"
#include "kampfrichterliste.h"
#include "rekordliste.h"
#include "sonderlisten.h"
#include "wettkampfeinstellungen.h"

#include "print/druckauftrag.h"
#include "zahldermeldungen.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "texte.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace wellar {

const AusdruckArt* ausdruckArt(char art) {
    static const std::vector<AusdruckArt> arten = [] {
        const QStringList txtHtml{QStringLiteral(" TXT-Datei"), QStringLiteral(" HTML-Datei")};
        const QStringList txtCsvXlsx{QStringLiteral(" TXT-Datei"), QStringLiteral(" CSV-Datei"),
                                     QStringLiteral(" XLSX-Datei")};
        std::vector<AusdruckArt> a;
        a.push_back({'A', QStringLiteral("Ausdruck der Wettkampf-Folge"), QStringLiteral("Export der Wettkampf-Folge"),
                     false, txtHtml + QStringList{QStringLiteral(" CSV-Datei"), QStringLiteral(" XLSX-Datei")},
                     QStringLiteral("Ausdruck_Wettkampffolge"), QStringLiteral("Export_Wettkampffolge")});
        a.push_back({'B', QStringLiteral("Ausdruck der Abmeldungs-Liste"), QStringLiteral("Export der Abmeldungs-Liste"),
                     false, txtCsvXlsx, QStringLiteral("Ausdruck_Abmeldungs_Liste"),
                     QStringLiteral("Export_Abmeldungs_Liste")});
        a.push_back({'E', QStringLiteral("Ausdruck der ENM-Liste"), QStringLiteral("Export der ENM-Liste"), false,
                     txtCsvXlsx, QStringLiteral("Ausdruck_ENM_Liste"), QStringLiteral("Export_ENM_Liste")});
        a.push_back({'N', QStringLiteral("Ausdruck der ENM-Nachweisliste"),
                     QStringLiteral("Export der ENM-Nachweisliste"), false, txtCsvXlsx,
                     QStringLiteral("Ausdruck_ENM_Nachweisliste"), QStringLiteral("Export_ENM_Nachweisliste")});
        a.push_back({'F', QStringLiteral("Ausdruck abzuweisender Meldungen"),
                     QStringLiteral("Export abzuweisender Meldungen"), false,
                     {QStringLiteral(" TXT-Datei"), QStringLiteral(" Daten-Datei")},
                     QStringLiteral("Ausdruck_abzuweisende_Meldungen"), QStringLiteral("Export_abzuweisende_Meldungen")});
        a.push_back({'K', QStringLiteral("Kampfrichter-Daten"), QStringLiteral("Kampfrichter-Daten"), true,
                     {QStringLiteral(" CorelDraw"), QStringLiteral(" CSV-Datei"), QStringLiteral(" XLSX-Datei")},
                     QStringLiteral("Kampfrichter_Liste"), QStringLiteral("Kampfrichter_Liste")});
        a.push_back({'R', QStringLiteral("Ausdruck der Rekorde"), QStringLiteral("Export der Rekorde"), false,
                     {QStringLiteral(" TXT-Datei"), QStringLiteral(" HTML-Datei"), QStringLiteral(" CSV-Datei")},
                     QStringLiteral("Ausdruck_Rekordliste"), QStringLiteral("Export_Rekordliste")});
        a.push_back({'r', QStringLiteral("Ausdruck der Rekorde"), QStringLiteral("Export der Rekorde"), false,
                     {QStringLiteral(" TXT-Datei"), QStringLiteral(" HTML-Datei"), QStringLiteral(" CSV-Datei")},
                     QStringLiteral("Ausdruck_Rekordliste"), QStringLiteral("Export_Rekordliste")});
        a.push_back({'W', QStringLiteral("Ausdruck der Wettkampf-Einstellungen"), QString(), false, {},
                     QStringLiteral("Ausdruck_Wettkampfeinstellungen"),
                     QStringLiteral("Ausdruck_Wettkampfeinstellungen")});
        a.push_back({'Z', QStringLiteral("Zahl der Meldungen"), QStringLiteral("Zahl der Meldungen"), false, txtHtml,
                     QStringLiteral("Ausdruck_Meldezahl"), QStringLiteral("Export_Meldezahl")});
        a.push_back({'z', QStringLiteral("Zahl der Meldungen - pro Abschnitt"),
                     QStringLiteral("Zahl der Meldungen - pro Abschnitt"), true, txtHtml,
                     QStringLiteral("Ausdruck_Meldezahl"), QStringLiteral("Export_Meldezahl")});
        return a;
    }();
    for (const AusdruckArt& a : arten)
        if (a.art == art) return &a;
    return nullptr;
}

QString hilfeThema(char art, bool drucker) {
    const AusdruckArt* a = ausdruckArt(art == 'r' ? 'R' : art);
    if (!a) return QString();
    return drucker ? a->hilfeDruck : a->hilfeDatei;
}

AusdruckEinrichtung einrichtung(char art, bool drucker, bool sgVorgabe) {
    AusdruckEinrichtung e;
    static const char* const alle[] = {
        "CheckAktive", "CheckMeldungen", "CheckMeldegeld", "CheckAbmeldungen", "CheckOrt", "CheckSGSchluessel",
        "CheckAllgemein", "CheckVereinsBem", "CheckStartzeiten", "CheckLinkHTML", "CheckLinkHTMLMeldungsliste",
        "CheckLinkHtmlME", "CheckLinkHtmlPro", "CheckSortLSV", "CheckLSVUeberschrift", "CheckLSVKuerzel",
        "CheckSortWK", "CheckLinkHTMLMeldezahl", "CheckLinkHTMLKari", "CheckAbschnittsAngaben",
        "CheckVorlaufBeachten", "CheckWkGrundEinstellungen", "CheckWkWertungsEinstellungen", "Stexte",
        "CheckSondertexte", "CheckKurzeVereinsnamen", "CheckENMBetraege", "CheckENMSumme", "CheckVereineseparat",
        "CheckKampfrichter", "CheckVereinsMarkierung", "CheckSmartphone", "EditOhneVerein"};
    for (const char* n : alle) {
        e.sichtbar.insert(QString::fromLatin1(n), false);
        e.gesetzt.insert(QString::fromLatin1(n), false);
    }
    const auto zeige = [&](std::initializer_list<const char*> namen, bool an = true) {
        for (const char* n : namen) e.sichtbar[QString::fromLatin1(n)] = an;
    };
    const auto setze = [&](std::initializer_list<const char*> namen, bool an = true) {
        for (const char* n : namen) e.gesetzt[QString::fromLatin1(n)] = an;
    };
    // Kept from the form design: checked while hidden.
    setze({"CheckVorlaufBeachten", "CheckSondertexte", "CheckSmartphone"});
    e.wkEinzeln = art == 'A' || art == 'Z';
    switch (art) {
    case 'A':
        if (!drucker)
            zeige({"CheckLinkHTMLMeldungsliste", "CheckLinkHtmlME", "CheckLinkHtmlPro", "CheckLinkHTMLMeldezahl",
                   "CheckLinkHTMLKari"});
        zeige({"CheckStartzeiten", "CheckAllgemein", "Stexte", "CheckAbschnittsAngaben", "CheckSondertexte"});
        setze({"CheckAllgemein"});
        break;
    case 'B':
    case 'E':
    case 'N':
        zeige({"CheckSGSchluessel", "CheckVereineseparat"});
        setze({"CheckSGSchluessel"}, sgVorgabe);
        zeige({"CheckENMBetraege"}, art == 'E');
        zeige({"CheckSortWK"}, art == 'B');
        e.vereinsliste = true;
        break;
    case 'F':
        zeige({"CheckVereineseparat"});
        setze({"CheckSGSchluessel"}, sgVorgabe);
        e.vereinsliste = true;
        break;
    case 'K':
        zeige({"EditOhneVerein"});
        setze({"CheckSGSchluessel"}, sgVorgabe);
        e.bereichTitel = QStringLiteral(" Umfang ");
        break;
    case 'R':
    case 'r':
        zeige({"CheckSGSchluessel", "CheckOrt", "CheckSortLSV", "CheckSortWK"});
        setze({"CheckSGSchluessel"}, sgVorgabe);
        break;
    case 'W':
        zeige({"CheckWkGrundEinstellungen", "CheckWkWertungsEinstellungen"});
        setze({"CheckWkGrundEinstellungen", "CheckWkWertungsEinstellungen"});
        break;
    case 'Z':
    case 'z':
        zeige({"CheckAktive", "CheckMeldungen", "CheckVorlaufBeachten", "CheckAbmeldungen", "CheckOrt",
               "CheckSGSchluessel", "CheckKurzeVereinsnamen", "CheckAllgemein", "CheckVereinsBem", "CheckSortLSV",
               "CheckLSVUeberschrift", "CheckLSVKuerzel"});
        setze({"CheckSGSchluessel"}, sgVorgabe);
        zeige({"CheckMeldegeld"}, art == 'Z');
        zeige({"CheckKampfrichter"}, art == 'z');
        zeige({"CheckLinkHTML"}, !drucker);
        zeige({"CheckVereinsMarkierung"}, drucker);
        if (art == 'z') e.bereichTitel = QStringLiteral(" Umfang ");
        break;
    default: break;
    }
    return e;
}

// ---------------------------------------------------------------- writers

std::map<char, AusdruckSchreiberSatz>& ausdruckSchreiber() {
    static std::map<char, AusdruckSchreiberSatz> schreiber;
    return schreiber;
}

bool schreiberVorhanden(char art, bool drucker) {
    if (art == 'r') art = 'R';
    const auto& s = ausdruckSchreiber();
    const auto it = s.find(art);
    if (it == s.end()) return false;
    return drucker ? bool(it->second.drucken) : bool(it->second.datei);
}

std::function<void(Druckkit&)>& PrintMeetInfoBlockHaken() {
    static std::function<void(Druckkit&)> haken;
    return haken;
}

namespace {

KampfrichterOptionen kariOptionen(const AusdruckLauf& l) {
    KampfrichterOptionen k;
    k.vonAbschnitt = l.o.von;
    k.bisAbschnitt = l.o.bis;
    k.CheckSGSchluessel = l.o.an("CheckSGSchluessel");
    k.EditOhneVerein = l.o.EditOhneVerein;
    k.zeichensatz = l.o.zeichensatz;
    k.Datum = l.o.Datum;
    k.AbSeite = l.o.AbSeite;
    return k;
}

MeldezahlAusgabe zahlOptionen(const AusdruckLauf& l) {
    const AusdruckOptionen& o = l.o;
    MeldezahlAusgabe a;
    a.daten.proAbschnitt = o.art == 'z';
    a.daten.von = o.von;
    a.daten.bis = o.bis;
    if (o.art == 'Z') a.daten.WkWahl = o.WkWahl;
    a.daten.CheckKurzeVereinsnamen = o.an("CheckKurzeVereinsnamen");
    a.daten.CheckVorlaufBeachten = o.an("CheckVorlaufBeachten");
    a.daten.CheckAbmeldungen = o.an("CheckAbmeldungen");
    a.daten.CheckSortLSV = o.an("CheckSortLSV");
    a.daten.CheckLSVKuerzel = o.an("CheckLSVKuerzel");
    a.daten.CheckOrt = o.an("CheckOrt");
    a.daten.CheckSGSchluessel = o.an("CheckSGSchluessel");
    a.daten.CheckKampfrichter = o.art == 'z' && o.an("CheckKampfrichter");
    a.daten.kariAusKampfgericht = o.kariAusKampfgericht;
    a.CheckAktive = o.an("CheckAktive");
    a.CheckMeldungen = o.an("CheckMeldungen");
    a.CheckMeldegeld = o.art == 'Z' && o.an("CheckMeldegeld");
    a.CheckLSVUeberschrift = o.an("CheckLSVUeberschrift") && o.an("CheckSortLSV");
    a.CheckVereinsBem = o.an("CheckVereinsBem");
    a.allgemein = o.an("CheckAllgemein");
    a.links = !o.drucker && o.an("CheckLinkHTML");
    a.zeichensatz = o.zeichensatz;
    a.ETeilnehmer = o.ETeilnehmer;
    a.hintergrund = o.hintergrund;
    a.banner = o.banner;
    a.bannerFarbe = o.bannerFarbe;
    a.vonText = o.vonText;
    a.bisText = o.bisText;
    return a;
}

void meldeFehler(const QString& fehler) {
    if (!fehler.isEmpty()) zeigeFehler(fehler);
}

// The files of a list that writes one per club (or one for all).
void meldeDateien(bool angelegt, const QString& fehler) {
    if (!angelegt) return meldeFehler(fehler);
    ZeigeMeldung(QStringLiteral("Die Datei(en) wurde(n) erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
}

// What the lists by club (withdrawals, rejected entries, ENM) take alike from the
// dialog: one list per club and the clubs chosen, the SG key, page date and first
// page, character set and kind of file.
template <typename Optionen>
Optionen listeJeVerein(const AusdruckOptionen& o) {
    Optionen a;
    a.proVerein = o.an("CheckVereineseparat");
    a.sgSchluessel = o.an("CheckSGSchluessel");
    a.vereine = o.vereine;
    a.Datum = o.Datum;
    a.AbSeite = o.AbSeite;
    a.zeichensatz = o.zeichensatz;
    a.dateiArt = o.dateiArt;
    return a;
}

AbmeldungsOptionen abmeldungsOptionen(const AusdruckLauf& l) {
    auto a = listeJeVerein<AbmeldungsOptionen>(l.o);
    a.von = l.o.von;
    a.bis = l.o.bis;
    a.sortWk = l.o.an("CheckSortWK");
    return a;
}

AbweisungsOptionen abweisungsOptionen(const AusdruckLauf& l) { return listeJeVerein<AbweisungsOptionen>(l.o); }

bool rankingErrDa(const Meet& meet) {
    if (rankingErrVorhanden(meet)) return true;
    ZeigeMeldung(QStringLiteral("Keine Liste\nabzuweisender Meldungen\nvorhanden !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK,
                 false);
    return false;
}

RekordOptionen rekordOptionen(const AusdruckLauf& l) {
    const AusdruckOptionen& o = l.o;
    RekordOptionen r;
    r.von = o.von;
    r.bis = o.bis;
    r.sortLSV = o.an("CheckSortLSV");
    r.sortOrt = o.an("CheckOrt");
    r.sortWk = o.an("CheckSortWK");
    r.sgSchluessel = o.an("CheckSGSchluessel");
    r.Datum = o.Datum;
    r.AbSeite = o.AbSeite;
    r.zeichensatz = o.zeichensatz;
    r.hintergrund = o.hintergrund;
    r.bannerFarbe = o.bannerFarbe;
    r.banner = o.banner;
    return r;
}

EnmOptionen enmOptionen(const AusdruckLauf& l) {
    const AusdruckOptionen& o = l.o;
    auto e = listeJeVerein<EnmOptionen>(o);
    e.von = o.von;
    e.bis = o.bis;
    e.nachweisliste = o.art == 'N';
    e.betraege = o.art == 'E' && o.an("CheckENMBetraege");
    e.summe = e.betraege && o.an("CheckENMSumme");
    return e;
}

} // namespace

void registriereEigeneAusdruckSchreiber() {
    auto& s = ausdruckSchreiber();
    s['B'].drucken = [](AusdruckLauf& l) {
        if (l.auftraege) PrintWithdrawalList(*l.auftraege, abmeldungsOptionen(l), l.kopie, l.kopien);
    };
    s['B'].datei = [](AusdruckLauf& l) {
        QString fehler;
        meldeDateien(ExportWithdrawalList(l.meet, abmeldungsOptionen(l), withSlash(l.datei), nullptr, &fehler), fehler);
    };
    s['F'].drucken = [](AusdruckLauf& l) {
        if (l.auftraege && rankingErrDa(l.meet)) PrintRejectedList(*l.auftraege, abweisungsOptionen(l), l.kopie, l.kopien);
    };
    s['F'].datei = [](AusdruckLauf& l) {
        if (!rankingErrDa(l.meet)) return;
        QString fehler;
        meldeDateien(ExportRejectedList(l.meet, abweisungsOptionen(l), withSlash(l.datei), nullptr, &fehler), fehler);
    };
    s['R'].drucken = [](AusdruckLauf& l) {
        if (l.auftraege) PrintRecordList(*l.auftraege, rekordOptionen(l), l.kopie, l.kopien);
    };
    s['R'].datei = [](AusdruckLauf& l) {
        QString fehler;
        switch (l.o.dateiArt) {
        case 0:
            if (!ExportRecordListText(l.meet, rekordOptionen(l), l.datei, &fehler)) return meldeFehler(fehler);
            ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
            return;
        case 1: {
            if (!ExportRecordListHtml(l.meet, rekordOptionen(l), l.datei, &fehler)) return meldeFehler(fehler);
            const QFileInfo fi(l.datei);
            ZeigeMeldung(QStringLiteral("Die Datei\n") + QDir::toNativeSeparators(fi.absolutePath()) + u'\n' + fi.fileName() +
                             QStringLiteral("\nwurde erfolgreich angelegt !"),
                         1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
            return;
        }
        default: {
            RekordAnmeldungOptionen a;
            a.von = l.o.von;
            a.bis = l.o.bis;
            a.format = l.o.rekordFormat;
            a.marken = l.o.rekordMarken;
            a.zeitmessungSichtbar = l.o.zeitmessungSichtbar;
            a.zeitmessung = l.o.zeitmessung;
            if (!ExportRecordApplications(l.meet, a, l.datei, &fehler)) return meldeFehler(fehler);
            if (ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !\n\nMöchten Sie die Rekordformulare jetzt\n"
                                            "via Serienbrief ausfüllen ?"),
                             2, 1, skJa, skNein, 0, 0, 'I', 3, mrNein, false) != mrJa)
                return;
            // The forms folder opens on the desktop (no shell command).
            const QString ordner = formularOrdner(l.meet);
            const bool ok = QFileInfo(ordner).isDir() && oeffneUrl(QUrl::fromLocalFile(ordner));
            if (!ok) zeigeFehler(QStringLiteral("Der Explorer konnte nicht gestartet werden !"));
            return;
        }
        }
    };
    s['W'].drucken = [](AusdruckLauf& l) {
        if (!l.auftraege) return;
        EinstellungsOptionen e;
        e.von = l.o.von;
        e.bis = l.o.bis;
        e.AbSeite = l.o.AbSeite;
        e.Datum = l.o.Datum;
        e.grundeinstellungen = l.o.an("CheckWkGrundEinstellungen");
        e.wertungseinstellungen = l.o.an("CheckWkWertungsEinstellungen");
        AusdruckWettkampfEinstellungen(*l.auftraege, e, l.kopie, l.kopien);
    };
    for (char art : {'E', 'N'}) {
        s[art].drucken = [](AusdruckLauf& l) {
            if (l.auftraege) PrintEnmList(*l.auftraege, enmOptionen(l), l.kopie, l.kopien);
        };
        s[art].datei = [](AusdruckLauf& l) {
            QString fehler;
            meldeDateien(ExportEnmList(l.meet, enmOptionen(l), withSlash(l.datei), nullptr, &fehler), fehler);
        };
    }
    s['K'].drucken = [](AusdruckLauf& l) {
        if (l.auftraege) DruckeKampfrichterliste(*l.auftraege, kariOptionen(l), l.kopie, l.kopien);
    };
    s['K'].datei = [](AusdruckLauf& l) {
        QString fehler;
        const KampfrichterOptionen k = kariOptionen(l);
        const bool ok = l.o.dateiArt == 0 ? ExportiereKampfrichterTXT(l.meet, k, l.datei, &fehler)
                                          : ExportiereKampfrichterCSV(l.meet, k, l.datei, l.o.dateiArt == 2, &fehler);
        if (!ok) meldeFehler(fehler);
    };
    for (char art : {'Z', 'z'}) {
        s[art].drucken = [](AusdruckLauf& l) {
            if (!l.auftraege) return;
            MeldezahlDruck d;
            d.a = zahlOptionen(l);
            d.AbSeite = l.o.AbSeite;
            d.Datum = l.o.Datum;
            d.CheckVereinsMarkierung = l.o.an("CheckVereinsMarkierung");
            d.markiert = l.o.markiert;
            d.jobTitel = l.o.jobTitel;
            d.PrintMeetInfoBlock = PrintMeetInfoBlockHaken();
            AusdruckZahlDerMeldungen(*l.auftraege, d, l.kopie, l.kopien);
        };
        s[art].datei = [](AusdruckLauf& l) {
            QString fehler;
            const MeldezahlAusgabe a = zahlOptionen(l);
            if (l.o.dateiArt == 1) {
                if (ExportZahlDerMeldungenHTML(l.meet, a, l.datei, &fehler)) MeldeHtmlGroesse(l.datei);
                else meldeFehler(fehler);
            } else if (ExportZahlDerMeldungenTXT(l.meet, a, l.datei, &fehler)) {
                ZeigeMeldung(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK,
                             false);
            } else {
                meldeFehler(fehler);
            }
        };
    }
}

// ---------------------------------------------------------------- small rules

QString dateiVorschlagAR(char art, int dateiArt) {
    if (art == 'A') {
        static const char* const n[] = {"Wk-Folge.txt", "Wk-Folge.htm", "Wk-Folge.csv", "Wk-Folge.xlsx"};
        return QString::fromLatin1(n[std::clamp(dateiArt, 0, 3)]);
    }
    if (art == 'R' || art == 'r') {
        static const char* const n[] = {"Rek_List.txt", "Rekord-Liste.htm", "Rekord_Anmeldungen.csv"};
        return QString::fromLatin1(n[std::clamp(dateiArt, 0, 2)]);
    }
    return QString();
}

QColor farbeAusEinstellung(const QString& farbe) { return QColor(u'#' + HtmlFarbe(farbe)); }

QString farbeAlsEinstellung(const QColor& farbe) {
    return QStringLiteral("$00%1%2%3")
        .arg(farbe.blue(), 2, 16, QLatin1Char('0'))
        .arg(farbe.green(), 2, 16, QLatin1Char('0'))
        .arg(farbe.red(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString pfadangabe(const QString& text) {
    QString t = TrimBlanks(text).left(70);
    if (!t.isEmpty() && !t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
    return t;
}

QStringList leseLinkPfade(const Meet& meet) {
    const VeranstaltungOptSatz o = meet.optionenSatz();
    return {TrimBlanks(o.relLinkTeilnehmer.text()),   TrimBlanks(o.relLinkMeldeergebnis.text()),
            TrimBlanks(o.relLinkProtokoll.text()),    TrimBlanks(o.relLinkMeldezahl.text()),
            TrimBlanks(o.relLinkKampfgericht.text()), TrimBlanks(o.relLinkMeldungsliste.text())};
}

QList<int> schreibeLinkPfade(const Meet& meet, const QStringList& gelesen, const QStringList& pfade) {
    using O = VeranstaltungOptSatz;
    PStr<70> O::*felder[] = {&O::relLinkTeilnehmer, &O::relLinkMeldeergebnis, &O::relLinkProtokoll,
                             &O::relLinkMeldezahl,  &O::relLinkKampfgericht,  &O::relLinkMeldungsliste};
    QList<int> abgewiesen;
    for (int i = 0; i < 6 && i < pfade.size() && i < gelesen.size(); ++i)
        if (!schreibeLinkpfad(meet, felder[i], gelesen[i], pfade[i])) abgewiesen << i;
    return abgewiesen;
}

bool WkAuswahlUnvollstaendig(const std::vector<bool>& wkWahl, int von, int bis) {
    for (int e = von; e <= bis; ++e)
        if (e >= 0 && e < int(wkWahl.size()) && !wkWahl[size_t(e)]) return true;
    return false;
}

void klammereBereich(char art, int& von, int& bis, bool vonGeaendert) {
    if (vonGeaendert) {
        if (bis < von) bis = von;
        if (art == 'K' && bis > von + 9) bis = von + 9;
    } else {
        if (bis < von) von = bis;
        if (art == 'K' && bis - von > 9) von = bis - 9;
    }
}

QStringList FuelleRekordvermerke(const Meet& meet, int von, int bis) {
    QStringList marken;
    QSet<QString> gesehen;
    const auto neu = [&](const QString& roh) {
        const QString m = TrimBlanks(roh).left(8);
        if (!(m > QLatin1String(" "))) return;
        if (gesehen.contains(m.toLower())) return;
        gesehen.insert(m.toLower());
        marken << m;
    };
    const auto liste = [&](const QString& roh) {
        const QString t = TrimBlanks(roh).left(70);
        if (!(t > QLatin1String(" "))) return;
        for (const QString& teil : t.split(QLatin1Char(';'))) neu(teil);
    };
    for (int e = std::max(1, von); e <= bis; ++e) {
        const auto datei = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), e);
        if (!datei.exists()) continue;
        const auto meldungen = datei.readAll();
        for (size_t i = 1; i < meldungen.size(); ++i) {
            const Meldesatz& m = meldungen[i];
            if (uint8_t(char(m.Status)) <= ' ') continue;
            neu(m.Rekord.text());
            liste(m.weitereRekorde.text());
            neu(m.RekordSt.text());
            liste(m.weitereRekordeSt.text());
        }
    }
    return marken;
}

bool rekordDatenOk(bool datensatzGewaehlt, int markierteVermerke, bool zeitmessungSichtbar, bool zeitmessungGewaehlt,
                   const QString& zeitmessungText) {
    if (!datensatzGewaehlt || markierteVermerke < 1) return false;
    if (zeitmessungSichtbar && !zeitmessungGewaehlt) {
        const QString t = TrimBlanks(zeitmessungText);
        if (t.isEmpty() || t.contains(QLatin1Char('?'))) return false;
    }
    return true;
}

QMap<QString, bool> homepageVorgaben(char art, const QString& besonderes) {
    QMap<QString, bool> v;
    if (art == 'A') {
        v.insert(QStringLiteral("CheckLinkHTMLMeldungsliste"), besonderes.contains(QLatin1String("#ML#")));
        v.insert(QStringLiteral("CheckLinkHtmlME"), besonderes.contains(QLatin1String("#ME#")));
        v.insert(QStringLiteral("CheckLinkHtmlPro"), besonderes.contains(QLatin1String("#PR#")));
        v.insert(QStringLiteral("CheckLinkHTMLMeldezahl"), besonderes.contains(QLatin1String("#MZ#")));
        v.insert(QStringLiteral("CheckLinkHTMLKari"), besonderes.contains(QLatin1String("#KR#")));
    } else if (art == 'Z' || art == 'z') {
        v.insert(QStringLiteral("CheckLinkHTML"), besonderes.contains(QLatin1String("#TL#")));
    }
    return v;
}

} // namespace wellar
