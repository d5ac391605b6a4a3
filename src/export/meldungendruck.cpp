#include "meldungendruck.h"

#include "hinweis.h"
#include "meldeversand.h"
#include "personen.h"
#include "satzzugriff.h"
#include "print/druckauftrag.h"
#include "print/druckkit.h"
#include "texte.h"
#include "zeiten.h"

namespace wellar {

namespace {

template <typename R>
std::vector<R> lies(const RecordFile<R>& f) {
    return f.exists() ? f.readAll() : std::vector<R>{};
}

// Our mark: a frame with three bars joined at the foot, in filled black boxes.
void ZeichneLogo(Druckkit& kit, int x, int y) {
    Druckflaeche* f = kit.PrintHandle();
    if (!f) return;
    f->setzeFuellung(QColor(Qt::black));
    const int w = 440, h = 188, r = 12;
    kit.PrintRectangle(x, y, x + w, y + r);
    kit.PrintRectangle(x, y + h - r, x + w, y + h);
    kit.PrintRectangle(x, y, x + r, y + h);
    kit.PrintRectangle(x + w - r, y, x + w, y + h);
    for (int i = 0; i < 4; ++i) kit.PrintRectangle(x + 40 + i * 90, y + 34, x + 80 + i * 90, y + 154);
    kit.PrintRectangle(x + 40, y + 124, x + 350, y + 154);
    f->setzeFuellung(std::nullopt);
}

void kasten(Druckkit& kit, int x1, int y1, int x2, int y2) {
    if (Druckflaeche* f = kit.PrintHandle()) f->setzeStift(QColor(Qt::black), kit.PageToDeviceX(6));
    kit.PrintRoundRectangle(x1, y1, x2, y2, 50);
}

void zentriert(Druckkit& kit, int x, int y, const QString& t) {
    kit.SetTextAlign(Textausrichtung::Mitte);
    kit.PrintText(x, y, t);
    kit.SetTextAlign(Textausrichtung::Links);
}

void rechts(Druckkit& kit, int x, int y, const QString& t) {
    kit.SetTextAlign(Textausrichtung::Rechts);
    kit.PrintText(x, y, t);
    kit.SetTextAlign(Textausrichtung::Links);
}

void titelblock(Druckkit& kit, const QString& titel, const QString& en, const QString& fr) {
    ZeichneLogo(kit, 100, 70);
    ZeichneLogo(kit, 1860, 70);
    kit.SetFontHeight(110);
    kit.SetFontBoldOn();
    zentriert(kit, 1200, 70, titel);
    kit.SetFontBoldOff();
    kit.SetFontHeight(45);
    zentriert(kit, 1200, 180, en);
    zentriert(kit, 1200, 225, fr);
}

QString betragEuro(double x) { return Betragstext(x) + QStringLiteral(" Euro"); }

QString zeitText(const QString& gespeichert, bool fw) {
    QString t = gespeichert;
    if (fw) {
        if (TrimBlanks(t).isEmpty() || t == u" _:__,__" || t == u"  :  ,  " || t.contains(u'_')) t = QStringLiteral("@0000,00");
    } else if (t == u" _:__,__" || t == u"  :  ,  " || TrimBlanks(t).isEmpty()) {
        t = QStringLiteral(" 0:00,00");
    }
    return FormatTimeForOutput(t, zeitform(fw), true);
}

} // namespace

void ZeichneMeldebogen(Druckkit& kit, const Meldedateidaten& d, const Vereinssatz& club, const QString& exportdatei) {
    const Meet& meet = kit.meet();
    const auto wks = lies(meet.wkTitelDatei());
    const VeranstaltungTitSatz titel = meet.titelSatz();
    kit.ResetPrintFont();
    titelblock(kit, QStringLiteral("Meldebogen"), QStringLiteral("Entering-Form"), QStringLiteral("Formulaire des inscriptions"));

    kasten(kit, 100, 470, 2300, 1140);
    kit.PrintLine(1200, 470, 1200, 1140);
    kit.PrintLine(100, 970, 2300, 970);
    auto haelfte = [&](int x, int rechtsX, const QString& von, const QStringList& adr) {
        kit.SetFontSizeSmall();
        kit.PrintText(x, 500, von);
        kit.SetFontHeight(50);
        kit.PrintTextFitted(x, 600, rechtsX, adr[0]);
        kit.PrintTextFitted(x, 650, rechtsX, adr[1]);
        kit.PrintTextFitted(x, 700, rechtsX, adr[2]);
        kit.SetFontBoldOn();
        kit.PrintTextFitted(x, 800, rechtsX, adr[3] + u' ' + adr[4]);
        kit.PrintTextFitted(x, 850, rechtsX, adr[5]);
        kit.SetFontBoldOff();
        kit.SetFontSizeNormal();
        const char* const kopf[] = {"Tel.:", "Fax:", "E-Mail:"};
        for (int i = 0; i < 3; ++i) {
            kit.PrintText(x, 990 + 45 * i, QString::fromLatin1(kopf[i]));
            kit.PrintTextFitted(x + 150, 990 + 45 * i, rechtsX, adr[6 + i]);
        }
    };
    const Meldeadresse& a = d.A;
    haelfte(200, 1150, QStringLiteral("an / to / à"),
            {TrimBlanks(a.Vereinsname), TrimBlanks(a.Partner), TrimBlanks(a.Strasse), TrimBlanks(a.PLZ), TrimBlanks(a.Ort), TrimBlanks(a.Land),
             TrimBlanks(a.Telefon), TrimBlanks(a.Fax), TrimBlanks(a.eMail)});
    haelfte(1300, 2250, QStringLiteral("von / from / de"),
            {TrimBlanks(club.Bezeichnung.text()), TrimBlanks(club.Partner.text()), TrimBlanks(club.Strasse.text()), TrimBlanks(club.PLZ.text()),
             TrimBlanks(club.Ort.text()), TrimBlanks(club.Land.text()), TrimBlanks(club.Telefon.text()), TrimBlanks(club.Fax.text()),
             TrimBlanks(club.eMail.text())});

    kasten(kit, 100, 1180, 2300, 2155);
    for (int y : {1340, 1695, 2000}) kit.PrintLine(100, y, 2300, y);
    kit.SetFontBoldOn();
    kit.PrintText(150, 1190, QStringLiteral("Veranstaltung"));
    kit.PrintText(150, 1350, QStringLiteral("Datei"));
    kit.PrintText(150, 1705, QStringLiteral("Meldungen"));
    kit.PrintText(150, 2010, QStringLiteral("Meldegeld"));
    kit.SetFontBoldOff();
    kit.PrintText(1000, 1705, QStringLiteral("Einzelmeldungen"));
    kit.PrintText(1000, 1800, QStringLiteral("Staffelmeldungen"));
    kit.PrintText(1000, 1895, QStringLiteral("Pauschale"));
    kit.SetFontSizeSmall();
    const std::pair<int, int> pos[] = {{150, 1235}, {150, 1275}, {150, 1395}, {150, 1435}, {150, 1750}, {150, 1790}, {1000, 1750},
                                       {1000, 1845}, {1000, 1940}, {150, 2055}, {150, 2095}, {650, 1395}, {650, 1545}, {650, 1635}};
    const QString texte[] = {QStringLiteral("Competition"), QStringLiteral("Organisation"), QStringLiteral("File"), QStringLiteral("Fichier"),
                             QStringLiteral("Entries"), QStringLiteral("Annonces"), QStringLiteral("individual entries / annonces particulières"),
                             QStringLiteral("relay-entries / annonces des relais"), QStringLiteral("flat-rate / somme forfaitaire"),
                             QStringLiteral("Entering-Fee"), QStringLiteral("Droits d'annonces"),
                             QStringLiteral("( gepackte Zip-Datei / packed Zip-File / Zip-Fichier empaquetier )"),
                             QStringLiteral("( Meldungen / Entries / Annonces )"),
                             QStringLiteral("( Meldebogen / Entering-Form / Formulaire des inscriptions )")};
    for (size_t i = 0; i < std::size(texte); ++i) kit.PrintText(pos[i].first, pos[i].second, texte[i]);
    kit.SetFontUnderlineOn();
    kit.PrintText(600, 1450, QStringLiteral("Inhalt / Contents / Contenu"));
    kit.SetFontUnderlineOff();
    kit.EndFontSizeSmall();
    kit.PrintText(600, 1190, titel.Veranstaltungsname.text());
    kit.PrintText(600, 1235, Meldezeitraum(wks));
    kit.PrintText(600, 1280, titel.Ort.text());
    const QString datei = exportdatei.mid(exportdatei.lastIndexOf(u'/') + 1);
    kit.SetFontBoldOn();
    kit.PrintText(600, 1500, datei);
    kit.PrintText(600, 1350, ZipNameVon(datei, QStringLiteral("ZIP")));
    kit.SetFontBoldOff();
    kit.PrintText(600, 1590, TrimBlanks(QStringLiteral("Meldebogen - ") + VereinDateiname(d.prVereinsname) + QStringLiteral(".rtf")));
    rechts(kit, 970, 1705, QString::number(d.SummeEinzelmeldungen));
    rechts(kit, 970, 1800, QString::number(d.SummeStaffelmeldungen));
    rechts(kit, 970, 1895, QStringLiteral("1"));
    rechts(kit, 2200, 1705, betragEuro(d.SummeMeldegeldEinzel));
    rechts(kit, 2200, 1800, betragEuro(d.SummeMeldegeldStaffel));
    rechts(kit, 2200, 1895, betragEuro(d.SummeMeldegeld - d.SummeMeldegeldEinzel - d.SummeMeldegeldStaffel));
    rechts(kit, 2200, 2055, betragEuro(d.SummeMeldegeld));

    kasten(kit, 100, 3045, 2300, 3260);
    kit.SetFontSizeSmall();
    zentriert(kit, 500, 3200, QStringLiteral("Datum / Date / Date"));
    zentriert(kit, 1800, 3200, QStringLiteral("Unterschrift / Signature / Signature"));
    kit.EndFontSizeSmall();

    kasten(kit, 100, 2195, 2300, 3005);
    kit.SetFontBoldOn();
    kit.PrintText(150, 2205, QStringLiteral("Bemerkungen"));
    kit.SetFontBoldOff();
    kit.SetFontSizeSmall();
    kit.PrintText(150, 2250, QStringLiteral("Comments"));
    kit.PrintText(150, 2290, QStringLiteral("Remarques"));
    kit.EndFontSizeSmall();
    kit.PrintLine(100, 2350, 2300, 2350);
    for (int i = 0; i < 7 && i < d.MemoBemerkungen.size(); ++i) kit.PrintTabbedText(150, 2360 + 45 * i, d.MemoBemerkungen[i]);
    kit.SetFontSizeSmall();
    kit.SetFontBoldOn();
    kit.PrintText(150, 2710, QStringLiteral("Versicherungen gemäß deutscher Wettkampf-Bestimmungen :"));
    kit.SetFontBoldOff();
    kit.PrintText(150, 2750, TrimBlanks(kVersicherungen[0]));
    kit.PrintText(150, 2790, QStringLiteral("Alle gemeldeten Aktiven und Mannschaften "));
    for (int i = 1; i <= 4; ++i) kit.PrintText(150, 2790 + 40 * i, QStringLiteral("- ") + kVersicherungen[size_t(i)]);
    kit.EndFontSizeSmall();
    kit.verarbeiteNachrichten();
}

void ZeichneMeldeliste(Druckkit& kit, Meldedateidaten& d, const Vereinssatz& club, const MeldelisteRtfAngaben& a) {
    const Meet& meet = kit.meet();
    const auto wks = lies(meet.wkTitelDatei());
    const VeranstaltungTitSatz titel = meet.titelSatz();
    const bool fw = titel.Freiwasser;
    d.maxSeiten = BerechneSeitenzahl(d);
    int hoechster = 0;
    for (size_t e = 1; e < wks.size(); ++e) hoechster = std::max(hoechster, int(wks[e].Abschnitt));
    int seite = 1, y = 1000;
    bool faellig = true;

    auto kopf = [&] {
        kit.ResetPrintFont();
        titelblock(kit, QStringLiteral("Meldeliste"), QStringLiteral("Entering-List"), QStringLiteral("Liste d'annonces"));
        kasten(kit, 100, 290, 2300, 960);
        kit.PrintLine(1200, 290, 1200, 580);
        kit.PrintLine(100, 580, 2300, 580);
        kit.PrintLine(100, 770, 2300, 770);
        kit.SetFontHeight(50);
        kit.PrintTextFitted(200, 310, 1150, TrimBlanks(club.Bezeichnung.text()));
        kit.PrintTextFitted(200, 360, 1150, TrimBlanks(club.Partner.text()));
        kit.PrintTextFitted(200, 410, 1150, TrimBlanks(club.Strasse.text()));
        kit.SetFontBoldOn();
        kit.PrintTextFitted(200, 460, 1150, TrimBlanks(club.PLZ.text()) + u' ' + TrimBlanks(club.Ort.text()));
        kit.PrintTextFitted(200, 510, 1150, TrimBlanks(club.Land.text()));
        kit.SetFontBoldOff();
        kit.SetFontSizeNormal();
        kit.PrintText(1300, 315, QStringLiteral("Tel.:"));
        kit.PrintTextFitted(1450, 315, 2250, TrimBlanks(club.Telefon.text()));
        kit.PrintText(1300, 365, QStringLiteral("Fax:"));
        kit.PrintTextFitted(1450, 365, 2250, TrimBlanks(club.Fax.text()));
        kit.PrintText(1300, 415, QStringLiteral("E-Mail:"));
        kit.PrintTextFitted(1450, 415, 2250, TrimBlanks(club.eMail.text()));
        kit.PrintTextFitted(1300, 510, 2250, TrimBlanks(d.LandesverbandM));
        kit.PrintText(200, 610, QStringLiteral("Veranstaltung"));
        kit.SetFontSizeSmall();
        kit.PrintText(200, 660, QStringLiteral("Competition"));
        kit.PrintText(200, 710, QStringLiteral("Organisation"));
        kit.EndFontSizeSmall();
        kit.PrintText(600, 610, titel.Veranstaltungsname.text());
        kit.PrintText(600, 660, Meldezeitraum(wks));
        kit.PrintText(600, 710, titel.Ort.text());
        kit.PrintText(200, 810, QStringLiteral("Seite"));
        kit.PrintText(500, 810, QStringLiteral("von"));
        kit.SetFontHeight(80);
        zentriert(kit, 400, 838, QString::number(seite));
        zentriert(kit, 700, 838, QString::number(d.maxSeiten));
        kit.SetFontHeight(45);
        zentriert(kit, 1800, 810, QStringLiteral("Wk-Nr."));
        zentriert(kit, 2110, 810, QStringLiteral("Meldezeit"));
        kit.SetFontSizeSmall();
        zentriert(kit, 1800, 855, QStringLiteral("Event-No"));
        zentriert(kit, 1800, 900, QStringLiteral("No de compétition"));
        zentriert(kit, 2110, 855, QStringLiteral("Entering Time"));
        zentriert(kit, 2110, 900, QStringLiteral("temps d'annonce"));
        kit.PrintText(200, 855, QStringLiteral("Page"));
        kit.PrintText(500, 855, QStringLiteral("from"));
        kit.PrintText(200, 900, QStringLiteral("Page"));
        kit.PrintText(500, 900, QStringLiteral("sur"));
        kit.EndFontSizeSmall();
        y = 1000;
    };
    // True when a new page began.
    auto seitenpruefung = [&] {
        if (y <= 3215 || seite >= d.maxSeiten) return false;
        ++seite;
        if (Druckflaeche* f = kit.PrintHandle()) f->neueSeite();
        kopf();
        faellig = true;
        return true;
    };

    kopf();
    kit.SetFontBoldOn();
    kit.SetFontUnderlineOn();
    kit.PrintText(150, y, QStringLiteral("Kampfrichter / Officials / Arbitres"));
    kit.SetFontUnderlineOff();
    kit.SetFontBoldOff();
    y += 90;
    const auto karis = lies(meet.kariDatei());
    for (const KampfrichterWahl& k : a.kampfrichter) {
        if (k.gewaehlt && k.satz >= 0) {
            // A chosen official gone from Kari.dat is the file's error, never a line left out.
            const Kampfrichtersatz& kr = satzAus(karis, k.satz, meet.kariDatei().path());
            QStringList abschnitte;
            for (int s = 1; s <= hoechster && s < 256; ++s)
                if (kr.Abschnitt[size_t(s)]) abschnitte << QString::number(s);
            kit.PrintText(200, y, TrimBlanks(kr.Name.text()));
            kit.PrintText(800, y, QStringLiteral("( Gruppe %1 )").arg(kr.Gruppe));
            kit.PrintText(1100, y, QStringLiteral("Abschnitte: ") + (abschnitte.isEmpty() ? QStringLiteral("  ") : abschnitte.join(QStringLiteral(", "))));
            y += 45;
        }
        seitenpruefung();
    }
    y += 45;
    kit.SetFontBoldOn();
    kit.SetFontUnderlineOn();
    kit.PrintText(150, y, QStringLiteral("Meldungen / Entries / Annonces"));
    kit.SetFontUnderlineOff();
    kit.SetFontBoldOff();
    y += 45;
    seitenpruefung();

    std::vector<std::vector<Meldesatz>> meldungen(wks.size());
    for (int e = std::max(1, a.vonWK); e <= a.bisWK && e < int(wks.size()); ++e)
        if (!wks[size_t(e)].EndzeitIstDezimal) meldungen[size_t(e)] = lies(meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), e));
    const auto namen = lies(meet.namenDatei());
    for (size_t r = 1; r < namen.size(); ++r) {
        const Namensatz& n = namen[r];
        if (n.Verein != a.verein) continue;
        faellig = true;
        for (int e = std::max(1, a.vonWK); e <= a.bisWK && e < int(wks.size()); ++e) {
            const WkTitelSatz& wk = wks[size_t(e)];
            if (wk.EndzeitIstDezimal) continue;
            for (size_t i = 1; i < meldungen[size_t(e)].size(); ++i) {
                const Meldesatz& m = meldungen[size_t(e)][i];
                if (m.Name != n.SatzNr) continue;
                if (faellig) {
                    y += 45;
                    seitenpruefung();
                    if (wk.Staffelteilnehmer != 0) {
                        const QString f = n.Familienname.text();
                        const qsizetype p = f.indexOf(u'.');
                        kit.PrintTextFitted(200, y, 1150,
                                            p < 0 ? QStringLiteral("Mannschaft / Team / Équipe 1 (?)")
                                                  : QStringLiteral("Mannschaft / Team / Équipe ") + f.left(p));
                    } else {
                        kit.PrintTextFitted(200, y, 1150, FormatPersonName(meet, n, true));
                        kit.PrintText(1200, y, u'(' + n.Jahrgang.text() + QStringLiteral(")   ID: ") + n.WkPass.text());
                    }
                    faellig = false;
                }
                rechts(kit, 1830, y, wk.WkNrAlpha.text());
                rechts(kit, 2190, y, zeitText(m.Meldezeit.text(), fw));
                y += 45;
                if (seitenpruefung()) y -= 45;
            }
        }
    }
    kit.verarbeiteNachrichten();
}

void DruckeMeldebogen(Druckauftraege& druck, const Meldedateidaten& d, const Vereinssatz& club, const QString& exportdatei) {
    druck.Jobtitel = QStringLiteral("Meldebogen");
    if (!druck.BeginPrintJob(false)) {
        ZeigeMeldung(QStringLiteral("Druckauftrag wurde abgebrochen !"), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
        return;
    }
    ZeichneMeldebogen(druck.kit(), d, club, exportdatei);
    druck.EndPrintJob();
}

void DruckeMeldeliste(Druckauftraege& druck, Meldedateidaten& d, const Vereinssatz& club, const MeldelisteRtfAngaben& a) {
    druck.Jobtitel = QStringLiteral("Meldeliste");
    if (!druck.BeginPrintJob(false)) {
        ZeigeMeldung(QStringLiteral("Druckauftrag wurde abgebrochen !"), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
        d.maxSeiten = BerechneSeitenzahl(d);
        return;
    }
    ZeichneMeldeliste(druck.kit(), d, club, a);
    druck.EndPrintJob();
}

} // namespace wellar
