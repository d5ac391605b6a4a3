#include "dsvklassisch.h"

#include "codepages.h"
#include "dsvcodec.h"
#include "dsvmeldeimport.h"
#include "eingabe.h"
#include "eintraege.h"
#include "fehlerliste.h"
#include "hinweis.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "standard.h"
#include "texte.h"
#include "wktitel.h"
#include "zeiten.h"

#include <QRegularExpression>

namespace wellar {

// ------------------------------------------------------------ keyword reader

namespace {

const char* const kKennworte[] = {nullptr,        "VERANSTALTUNG:",  "ABSCHNITT:",    "WETTKAMPF:",
                                  "VEREIN:",      "PNMELDUNG:",      "STMELDUNG:",    "STARTS:",
                                  "KARIMELDUNG:", "MELDEGELD:",      "PFLICHTZEIT:",  "WERTUNG:",
                                  "MELDEGELDPAUSCHALE:", "EINZELMELDEGELD:", "STAFFELMELDEGELD:", "WKMELDEGELD:"};

const QString kOhne = QStringLiteral("-- ohne --");

bool istGanzzahl(const QString& t) {
    static const QRegularExpression z(QStringLiteral("^[+-]?\\d+$"));
    return z.match(t).hasMatch();
}

QString ohneFuehrendeNullen(QString t) {
    while (t.startsWith(u'0')) t.remove(0, 1);
    return t;
}

} // namespace

int KennwortLeser::LiesBisKennwort() {
    Textzeile.clear();
    for (;;) {
        Textzeile << QString(dateizeile_).remove(u';');
        if (pos_ >= zeilen_.size()) {
            // A file without "DATEIENDE" ends at its last line.
            ohneDateiende_ = true;
            dateizeile_.clear();
            return 0;
        }
        dateizeile_ = zeilen_[pos_++];
        int position[17] = {};
        for (int n = 1; n <= 15; ++n) position[n] = int(dateizeile_.indexOf(QLatin1String(kKennworte[n]))) + 1;
        position[16] = int(dateizeile_.indexOf(QStringLiteral("DATEIENDE"))) + 1;
        if (dateizeile_.contains(QStringLiteral("EINZELMELDEGELD:")) || dateizeile_.contains(QStringLiteral("STAFFELMELDEGELD:")) ||
            dateizeile_.contains(QStringLiteral("WKMELDEGELD:")))
            position[9] = 0;
        bool kennwortZeile = false;
        for (int n = 1; n <= 16; ++n)
            if (position[n] > 0 && (n != 10 || format_ <= 4)) kennwortZeile = true;
        if (!kennwortZeile) continue;
        int beste = 1;
        for (int n = 2; n <= 16; ++n)
            if (position[n] > position[beste]) beste = n;
        if (position[beste] > 1) dateizeile_.remove(0, position[beste] - 1);
        return beste == 16 ? 0 : beste;
    }
}

// ------------------------------------------------------------ years and times

QString klassischerJahrgang(const QString& text, const QString& jahr) {
    QString t = TrimBlanks(text);
    while (t.size() > 4) t.remove(0, 1);
    if (t.size() == 2) t = (t > jahr.mid(2, 2) ? QStringLiteral("19") : jahr.left(2)) + t;
    return t.rightJustified(4, u'0');
}

KlassischeZeit klassischeMeldezeit(const QString& feld, bool freiwasser) {
    KlassischeZeit z;
    const QString nullZeit = freiwasser ? QStringLiteral(" 0h00:00,00") : QStringLiteral(" 0:00,00");
    QString t = feld.isEmpty() ? nullZeit : feld;
    t = TrimBlanks(t);
    auto unlesbar = [&] {
        z.gelesen = false;
        z.fehler = QStringLiteral("Meldezeit ist nicht identifizierbar!\nMeldung wird nicht übernommen:");
        z.gezeigt = t;
        return z;
    };
    if (!t.contains(u':')) return unlesbar();
    const bool stunden = t.contains(u'h');
    const QChar trenner = stunden ? u'h' : u':';
    while (t.indexOf(trenner) >= 0 && t.indexOf(trenner) <= 1) t.prepend(u'0');
    if (t.startsWith(u'0')) t[0] = u' ';
    while (t.indexOf(trenner) > 2) t.remove(0, 1);
    if (!stunden) {
        t = t.leftJustified(8, u'0').left(8);
        if (t.indexOf(u',') != 5) return unlesbar();
    } else {
        if (!t.contains(u',')) t += QStringLiteral(",00");
        t = t.leftJustified(11, u'0').left(11);
        if (t.indexOf(u',') != 8) return unlesbar();
    }
    if (t.startsWith(u'0')) t[0] = u' ';
    static const QRegularExpression minuten(QStringLiteral("^[ 1-9]\\d:[0-5]\\d,\\d\\d$"));
    static const QRegularExpression mitStunden(QStringLiteral("^[ 1-9]\\dh[0-5]\\d:[0-5]\\d,\\d\\d$"));
    z.zeit = t;
    if (!(stunden ? mitStunden : minuten).match(t).hasMatch()) {
        z.fehler = QStringLiteral("Meldezeit ist nicht identifizierbar!\nMeldung wird   o h n e   Meldezeit übernommen:");
        z.gezeigt = t;
        z.zeit = nullZeit;
    }
    return z;
}

// ------------------------------------------------------------ the run

KlassischerImport::KlassischerImport(Meet& meet, ImportFrager& frager, const DsvDatei& datei, Optionen optionen)
    : meet_(meet), frager_(frager), datei_(datei), opt_(optionen), abgleich_(meet) {
    AbschnittInDatei.fill(kOhne);
    WKTitelInDatei.fill(kOhne);
    WKDatumInDatei.fill(kOhne);
}

bool KlassischerImport::nochZuZeigen() {
    if (gezeigtImAbschnitt_ >= kMeldungenProAbschnitt || gezeigtInDatei_ >= kMeldungenProDatei) return false;
    ++gezeigtImAbschnitt_;
    ++gezeigtInDatei_;
    return true;
}

void KlassischerImport::meldung(const QString& text, char art, bool beep) {
    if (nochZuZeigen()) {
        ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, art, 3, mrOK, beep);
        return;
    }
    nichtGezeigt(text);
}

bool KlassischerImport::frage(const QString& text) {
    if (nochZuZeigen()) return ZeigeMeldung(text, 2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, true) != mrNein;
    // Past the limit the question takes its default answer and goes to the list.
    nichtGezeigt(text);
    return true;
}

void KlassischerImport::nichtGezeigt(const QString& text) {
    SchreibeInFehlerliste(meet_, text);
    if (nichtGezeigt_++ == 0 &&
        ZeigeMeldung(QStringLiteral("Die Meldedatei enthält viele Fehler.\n\n"
                                    "Weitere Fehler werden nicht mehr einzeln angezeigt,\n"
                                    "sondern nur in die Fehlerliste geschrieben.\n\n"
                                    "Import fortsetzen ?"),
                     2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, true) == mrNein)
        ImportAbbruch = true;
}

bool KlassischerImport::lauf() {
    PrepareExtraNameFiles(meet_);
    KennwortLeser leser(datei_.zeilen, datei_.format);
    int aktuell = 0;
    do {
        const int naechstes = leser.LiesBisKennwort();
        const QStringList& z = leser.Textzeile;
        gezeigtImAbschnitt_ = 0;
        switch (aktuell) {
        case 2: AbschnittAbschnitt(z); break;
        case 3: AbschnittWettkampf(z); break;
        case 4: AbschnittVerein(z); break;
        case 5:
            NameIgnorieren = false;
            AbschnittPerson(z);
            break;
        case 6:
            NameIgnorieren = false;
            AbschnittStaffel(z);
            staffelnVorhanden_ = true;
            break;
        case 7:
            if (!NameIgnorieren) AbschnittStarts(z);
            break;
        case 8: AbschnittKampfrichter(z); break;
        default: break;
        }
        aktuell = naechstes;
        if (ImportAbbruch) aktuell = 0;
        frager_.meldeFortschritt(leser.gelesen(), leser.zeilen());
    } while (aktuell != 0);
    if (leser.ohneDateiende() && !ImportAbbruch)
        SchreibeInFehlerliste(meet_, QStringLiteral("Die Meldedatei endet ohne \"DATEIENDE\".\n"
                                                    "Sie wurde bis zu ihrer letzten Zeile gelesen."));
    if (nichtGezeigt_ > 0)
        ZeigeMeldung(QStringLiteral("%1 weitere Fehler und Hinweise der Meldedatei\nwurden nicht einzeln angezeigt.\n\n"
                                    "Sie stehen in der Fehlerliste.")
                         .arg(nichtGezeigt_),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
    return !ImportAbbruch;
}

void KlassischerImport::AbschnittAbschnitt(const QStringList& z) {
    for (int i = 0; i + 1 < z.size() && !ImportAbbruch; i += 3) {
        const QString text = TrimBlanks(z[i].mid(10));
        if (!istGanzzahl(text)) {
            if (!frage(QStringLiteral("Der Abschnitt >") + text +
                       QStringLiteral("<\nkann nicht numerisch interpretiert werden.\n\nMeldungen dennoch importieren ?")))
                ImportAbbruch = true;
            continue;
        }
        const int n = text.toInt();
        if (n < 1 || n > 200) {
            fehler(QStringLiteral("Der Abschnitt >") + text +
                   QStringLiteral("<\nliegt außerhalb des unterstützten Bereiches.\n(1 .. 200)\n\nDiese Angabe wird ignoriert."));
            continue;
        }
        AbschnittInDatei[size_t(n)] = TrimBlanks(z.value(i + 1)).left(10);
    }
}

void KlassischerImport::AbschnittWettkampf(const QStringList& z) {
    const QString text = ohneFuehrendeNullen(TrimBlanks(TrimBlanks(z.value(0)).mid(10)));
    const int n = FindEventIndex(meet_, text);
    if (n <= 0) {
        fehler(QStringLiteral("WETTKAMPF: >") + text +
               QStringLiteral("<\nkann nicht interpretiert werden.\n\nMeldungen werden nicht importiert !"));
        ImportAbbruch = true;
        return;
    }
    if (n > 200) {
        fehler(QStringLiteral("WETTKAMPF: >") + text +
               QStringLiteral("<\nliegt außerhalb des unterstützten Bereiches.\n(1 .. 200)\n\nMeldungen werden nicht importiert !"));
        ImportAbbruch = true;
        return;
    }
    const QString abschnitt = TrimBlanks(z.value(1));
    if (!istGanzzahl(abschnitt)) {
        fehler(QStringLiteral("Der Abschnitt >") + abschnitt +
               QStringLiteral("<\nkann nicht numerisch interpretiert werden.\n\nMeldungen werden nicht importiert !"));
        ImportAbbruch = true;
        return;
    }
    const int s = abschnitt.toInt();
    WKTitelInDatei[size_t(n)] = RemoveAllBlanks(z.value(2)).left(12);
    WKOK[size_t(n)] = true;
    if (s <= 0 || s >= 256) {
        WKAbschnittInDatei[size_t(n)] = 0;
        WKDatumInDatei[size_t(n)] = kOhne;
    } else {
        WKAbschnittInDatei[size_t(n)] = s;
        WKDatumInDatei[size_t(n)] = s <= 200 ? AbschnittInDatei[size_t(s)] : kOhne;
    }
}

void KlassischerImport::vergleicheWettkaempfe() {
    const auto wks = meet_.wkTitelDatei().readAll();
    const bool iso = meet_.ctx().standard.StdDatumEuropa;
    auto geschlecht = [](QChar g) {
        if (g == u'M') return QStringLiteral(" männlich");
        if (g == u'W') return QStringLiteral(" weiblich");
        if (g == u'X') return QStringLiteral(" mixed");
        return QStringLiteral(" !!! falsche Angabe !!!");
    };
    for (size_t r = 1; r < wks.size() && r <= 200 && !ImportAbbruch; ++r) {
        if (!WKOK[r] || WKTitelInDatei[r] == u"##########") continue;
        const WkTitelSatz& wk = wks[r];
        const QString titel = wk.Name.text();
        const qsizetype m = titel.indexOf(QStringLiteral(" m "));
        QString strecke = m < 0 ? QString() : TrimBlanks(titel.left(m)).left(10);
        QChar stil = u'X';
        const struct {
            const char* wort;
            char16_t b;
        } stile[] = {{"Freistil", u'F'}, {"Brust", u'B'}, {"Rücken", u'R'}, {"Schmetterling", u'S'}, {"Lagen", u'L'}};
        for (const auto& s : stile)
            if (titel.contains(QString::fromUtf8(s.wort))) {
                stil = QChar(s.b);
                break;
            }
        const QString key = strecke + stil + wk.Geschlecht.toQChar();
        const QString datum = wk.Datum.text();
        const QString kurz = QString(datum).remove(6, 2);
        if (WKAbschnittInDatei[r] == int(wk.Abschnitt) && (WKDatumInDatei[r] == datum || WKDatumInDatei[r] == kurz) &&
            WKTitelInDatei[r] == key)
            continue;
        TitelAbweichung a;
        a.wkNrAlpha = wk.WkNrAlpha.text();
        a.meet = {geschlecht(wk.Geschlecht.toQChar()), QStringLiteral(" %1").arg(int(wk.Abschnitt)),
                  u' ' + (iso ? DateToIsoText(datum) : datum), u' ' + TrimBlanks(titel)};
        const QString fk = WKTitelInDatei[r].left(10);
        QString ds = fk.left(fk.size() - 1);
        const QChar st = ds.isEmpty() ? QChar() : ds.back();
        if (!ds.isEmpty()) ds.chop(1);
        QString stilText;
        switch (st.unicode()) {
        case u'B': stilText = QStringLiteral(" m Brust"); break;
        case u'F': stilText = QStringLiteral(" m Freistil"); break;
        case u'L': stilText = QStringLiteral(" m Lagen"); break;
        case u'R': stilText = QStringLiteral(" m Rücken"); break;
        case u'S': stilText = QStringLiteral(" m Schmetterling"); break;
        default: stilText = QStringLiteral(" m \"Sonderdisziplin\"");
        }
        const QString dd = WKDatumInDatei[r];
        a.datei = {geschlecht(WKTitelInDatei[r].isEmpty() ? QChar() : WKTitelInDatei[r].back()),
                   QStringLiteral(" %1").arg(WKAbschnittInDatei[r]), u' ' + (iso && dd != kOhne ? DateToIsoText(dd) : dd),
                   u' ' + ds + stilText};
        a.geschlechtAnders = a.meet.geschlecht != a.datei.geschlecht;
        a.abschnittAnders = a.meet.abschnitt != a.datei.abschnitt;
        a.datumAnders = a.meet.datum != a.datei.datum;
        a.titelAnders = a.meet.titel != a.datei.titel;
        WKOK[r] = frager_.titelAbweichungUebernehmen(a);
    }
}

void KlassischerImport::AbschnittVerein(const QStringList& z) {
    vergleicheWettkaempfe();
    if (ImportAbbruch) return;
    const int f = datei_.format;
    auto zeile = [&](int n) { return TrimBlanks(z.value(n - 1)); };
    auto ohneLabel = [&](int n, int laenge) { return TrimBlanks(zeile(n).mid(laenge)); };
    ImportVerein v;
    v.langname = TrimBlanks(zeile(1).mid(7)).left(50);
    v.kurzname = v.langname.left(20);
    v.code = QStringLiteral("0000");
    int erste = 2;  // first address line
    if (f == 4) {
        v.region = ohneLabel(2, 4);
        v.nation = ohneLabel(3, 7).toUpper();
        v.verbandstext = DSVVerbandstext(v.region, v.nation);
        erste = 4;
    } else if (f == 5) {
        v.code = ohneLabel(2, 11);
        v.region = ohneLabel(3, 4);
        v.nation = ohneLabel(4, 7).toUpper();
        v.verbandstext = DSVVerbandstext(v.region, v.nation);
        erste = 5;
    }
    const VereinsAntwort antwort = frager_.verein(v);
    if (antwort.verein < 0) {
        ImportAbbruch = true;
        return;
    }
    verein_ = antwort.verein;
    EnsureClubJudgeRecord(meet_, verein_);
    if (!antwort.ueberschreiben) {
        meet_.puffer().verein = meet_.vereineDatei().read(verein_);
        return;
    }
    auto feld = [&](int n) {
        const QString t = f >= 4 && n == erste ? ohneLabel(n, 16) : zeile(n);
        return t.left(30);
    };
    Vereinssatz jetzt;
    const bool geschrieben = aendereImportSatz(
        meet_.vereineDatei(), verein_, aufbauVereinssatz(),
        [&](Vereinssatz& r) {
            r.Partner = feld(erste);
            r.Strasse = feld(erste + 1);
            r.PLZ = feld(erste + 2);
            r.Ort = feld(erste + 3);
            r.Land = feld(erste + 4);
            r.Telefon = feld(erste + 5);
            if (f >= 4) {
                r.Fax = feld(erste + 6);
                r.eMail = zeile(erste + 7).left(100);
            }
            if (v.verbandstext.startsWith(QStringLiteral("DSV")) && istGanzzahl(v.code) && v.code.toInt() > 0)
                r.Kennzahl = v.code.left(4);
        },
        opt_.nachDemLesen, &jetzt);
    // Another station changed the club's address meanwhile: the file's lines are not taken.
    if (!geschrieben) fehler(textAngabenNichtUebernommen(TrimBlanks(z.value(0))));
    meet_.puffer().verein = jetzt;
}

void KlassischerImport::AbschnittPerson(const QStringList& z) {
    Suchname = meet_.namenDatei().read(0);
    Suchname.Verein = uint16_t(std::max(verein_, 0));
    Suchname.ArchivNr = 0;
    Suchname.SatzNr = 0;
    Suchname.Namenzusatz = QString();
    QString name = TrimBlanks(TrimBlanks(z.value(0)).mid(10));
    const qsizetype raute = name.indexOf(u'#');
    if (raute >= 0) {
        Suchname.Namenzusatz = TrimBlanks(name.left(raute)).left(10);
        name.remove(0, raute + 1);
    }
    QString familie, vorname;
    const qsizetype komma = name.indexOf(u',');
    if (komma >= 0) {
        familie = TrimBlanks(name.left(komma)).left(25);
        vorname = TrimBlanks(name.mid(komma + 1)).left(25);
    } else {
        QString markiert;
        const int antwort = frager_.familienname(TrimBlanks(name).left(70), markiert);
        if (antwort == mrAbbruch) {
            ImportAbbruch = true;
            return;
        }
        if (antwort != mrJa) {
            NameIgnorieren = true;
            ZeigeMeldung(QStringLiteral("Die Meldungen von\n") + TrimBlanks(name) + QStringLiteral("\nwerden   n i c h t   übernommen!"), 1,
                         1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
            return;
        }
        familie = markiert.left(25);
        QString rest = name;
        const qsizetype p = rest.indexOf(markiert);
        if (p >= 0 && !markiert.isEmpty()) rest.remove(p, markiert.size());
        vorname = TrimBlanks(rest).left(25);
    }
    Suchname.Vorname = RemoveForbiddenCharacters(vorname).left(25);
    Suchname.Familienname = RemoveForbiddenCharacters(familie).left(25);
    Suchname.WkPass = TrimBlanks(z.value(1)).left(25);
    const QString g = TrimBlanks(z.value(2));
    Suchname.Geschlecht.setCode(g.isEmpty() ? 0 : uint8_t(cp1252Code(g.at(0).toUpper())));
    const auto wks = meet_.wkTitelDatei();
    const QString jahr = wks.count() > 1 ? wks.read(1).Datum.text().mid(6, 4) : QString();
    Suchname.Jahrgang = klassischerJahrgang(z.value(3), jahr);
    // Gender and year as the DSV formats allow them, or the person is not stored.
    const QString falsch = DsvPersonFehler(g.left(1), Suchname.Jahrgang.text());
    if (!falsch.isEmpty()) {
        fehler(falsch + TrimBlanks(z.value(0)) + QStringLiteral("\n\nDie Person und ihre Meldungen werden nicht übernommen."));
        NameIgnorieren = true;
        return;
    }
    const auto e = abgleich_.suche(Suchname);
    if (e.ignorieren || Suchname.SatzNr == 0) {
        NameIgnorieren = true;
        return;
    }
    if (z.size() > 5)
        meldung(QStringLiteral("Potentieller Fehler in der Meldedatei !\n\nFür ") + Suchname.Vorname.text() + u' ' +
                    Suchname.Familienname.text() +
                    QStringLiteral("\nsollen vermutlich Strecken gemeldet werden,\ndie nicht automatisch erkannt werden können.\n"
                                   "(Stichwort \"STARTS:\" fehlt)"),
                'W', true);
}

void KlassischerImport::AbschnittStaffel(const QStringList& z) {
    QString name = TrimBlanks(TrimBlanks(z.value(0)).mid(10)) + QStringLiteral(". Mannschaft");
    const QString angabe = TrimBlanks(z.value(1));
    if (!angabe.isEmpty()) {
        if (angabe.startsWith(QStringLiteral("JG:"))) {
            name += u' ' + TrimBlanks(angabe.mid(3));
        } else {
            const QString rest = TrimBlanks(angabe.mid(3));
            const QChar c = rest.isEmpty() ? QChar() : rest.at(0);
            if (c == u'A' || c == u'B' || c == u'C' || c == u'D' || c == u'E') name += QStringLiteral(" Jug. ") + c;
            else if (c == u'J') name += QStringLiteral(" Jun.");
            else name += u' ' + rest;
        }
    }
    Suchname = meet_.namenDatei().read(0);
    Suchname.SatzNr = 0;
    Suchname.Verein = uint16_t(std::max(verein_, 0));
    Suchname.Familienname = name.left(25);
    Suchname.Namenzusatz = QString();
    Suchname.Vorname = QString();
    Suchname.WkPass = QString();
    Suchname.Jahrgang = QString();
    Suchname.Geschlecht = 'S';
    Suchname.ArchivNr = 0;
    const auto e = abgleich_.suche(Suchname);
    if (e.ignorieren || Suchname.SatzNr == 0) {
        NameIgnorieren = true;
        return;
    }
    if (z.size() > 2)
        meldung(QStringLiteral("Potentieller Fehler in der Meldedatei !\n\nFür  ") + Suchname.Familienname.text() +
                    QStringLiteral("\nsollen vermutlich Strecken gemeldet werden,\ndie nicht automatisch erkannt werden können.\n"
                                   "(Stichwort \"STARTS:\" fehlt)"),
                'W', true);
}

void KlassischerImport::AbschnittKampfrichter(const QStringList& z) {
    const QString name = TrimBlanks(TrimBlanks(z.value(0)).mid(12)).left(30);
    QString gruppe = TrimBlanks(z.value(1));
    if (gruppe.isEmpty()) {
        fehler(QStringLiteral("Bei der Kampfrichter-Meldung\n\"") + name +
                   QStringLiteral("\"\nfehlt die Lizenz-Gruppe !\nDiese wird nun mit \"1\" gesetzt."),
               false);
        gruppe = QStringLiteral("1");
    }
    if (!istGanzzahl(gruppe)) {
        fehler(QStringLiteral("Bei der Kampfrichter-Meldung\n\"") + name + QStringLiteral("\"\nist die Lizenz-Gruppe >") + gruppe +
               QStringLiteral("< keine Zahl.\n\nDiese Meldung wird ignoriert."));
        return;
    }
    // The group is stored in one byte: a larger number would turn into another group.
    const int gruppenNr = gruppe.toInt();
    if (gruppenNr < 0 || gruppenNr > 255) {
        fehler(QStringLiteral("Bei der Kampfrichter-Meldung\n\"") + name + QStringLiteral("\"\nist die Lizenz-Gruppe >") + gruppe +
               QStringLiteral("< ungültig (0 bis 255).\n\nZeile: ") + TrimBlanks(z.value(0)) +
               QStringLiteral("\n\nDiese Meldung wird ignoriert."));
        return;
    }
    Kampfrichtersatz neu{};
    neu.Name = name;
    neu.Verein = int16_t(verein_);
    neu.Gruppe = uint8_t(gruppenNr);
    for (int i = 2; i < z.size(); ++i) {
        const QString t = TrimBlanks(i == 2 ? TrimBlanks(z[i]).mid(11) : z[i]);
        if (!istGanzzahl(t)) continue;
        const int k = t.toInt();
        if (k >= 1 && k <= 255) neu.Abschnitt[size_t(k)] = true;
    }
    // Found or appended under the lock of Kari.DAT: a judge another workstation adds
    // meanwhile keeps its record.
    const auto datei = meet_.kariDatei();
    datei.createIfMissing(Kampfrichtersatz{});
    // A judge of that name and club takes the list's group and sections as it is now
    // (a remark another station saved stays); else the judge is appended.
    unterSatzsperre(datei, [&](const QByteArray& jetzt) {
        const std::vector<Kampfrichtersatz> alle = RecordFile<Kampfrichtersatz>::split(jetzt);
        qint64 nr = -1;
        for (size_t i = 1; i < alle.size(); ++i)
            if (TrimBlanks(alle[i].Name.text()).toUpper() == TrimBlanks(name).toUpper() && alle[i].Verein == verein_) nr = qint64(i);
        if (nr < 0) {
            haengeSatzAn(datei, [&](qint64) { return neu; });
            return;
        }
        aendereSatz(datei, nr, [&](Satzaenderung<Kampfrichtersatz>& k) {
            k.feld(&Kampfrichtersatz::Name) = neu.Name;
            k.feld(&Kampfrichtersatz::Gruppe) = neu.Gruppe;
            k.feld(&Kampfrichtersatz::Abschnitt) = neu.Abschnitt;
        });
    });
}

bool KlassischerImport::SucheNachPlatzhalter(int wk, int& platzhalter) {
    platzhalter = -1;
    if (!opt_.platzhalter) return false;
    const QString punkte(20, u'.');
    const auto namen = meet_.namenDatei().readAll();
    for (size_t i = 1; i < namen.size(); ++i) {
        const Namensatz& n = namen[i];
        if (n.Verein == Suchname.Verein && n.Familienname.text() == punkte && n.Vorname.text() == punkte &&
            n.Jahrgang.text() == u"...." && n.Geschlecht.toQChar() == u'.') {
            platzhalter = int(i);
            meet_.AssignEventFiles(wk);
            return true;
        }
    }
    return false;
}

void KlassischerImport::AbschnittStarts(const QStringList& zeilen) {
    const bool fw = meet_.puffer().titel.Freiwasser;
    const int anzahlWk = meet_.anzahlWettkaempfe();
    QString name = (Suchname.Vorname.text() + u' ' + Suchname.Familienname.text()).left(50);
    if (TrimBlanks(name).isEmpty()) name = QStringLiteral(">>>  ohne Name  <<<");
    for (int i = 0; i + 1 < zeilen.size() && !ImportAbbruch; i += 2) {
        QString wkText = zeilen[i];
        if (wkText.contains(QStringLiteral("STARTS:"))) wkText = wkText.mid(7);
        wkText = ohneFuehrendeNullen(TrimBlanks(wkText));
        const QString schluss = u'\n' + name + QStringLiteral("\nWK: ") + wkText;
        const int r = FindEventIndex(meet_, wkText);
        if (r <= 0) {
            fehler(QStringLiteral("Fehler bei der Angabe der WK-Nummer!\nMeldung wird nicht übernommen:\n") + schluss);
            continue;
        }
        if (r > anzahlWk) {
            fehler(QStringLiteral("Wk-Nummer ist zu hoch!\nMeldung wird nicht übernommen:\n") + schluss);
            continue;
        }
        if (r > 200 || !WKOK[size_t(r)]) {
            fehler(QStringLiteral("Wk-Nummer wurde fehlerhaft oder nicht deklariert!\nMeldung wird nicht übernommen:\n") + schluss);
            continue;
        }
        KlassischeZeit z = klassischeMeldezeit(zeilen[i + 1], fw);
        if (!z.fehler.isEmpty()) fehler(z.fehler + u'\n' + schluss + QStringLiteral("\nMeldezeit: ") + z.gezeigt);
        if (!z.gelesen) continue;
        QString zeit = z.zeit;
        const WkTitelSatz wk = meet_.wkTitelDatei().read(r);
        const bool staffel = Suchname.Geschlecht.toQChar() == u'S';
        if (wk.Staffelteilnehmer != 0 && !staffel) {
            fehler(QStringLiteral("Einzelmeldung zu einem Staffelwettkampf!\nMeldung wird nicht übernommen:\n") + schluss);
            continue;
        }
        if (wk.Staffelteilnehmer == 0 && staffel) {
            fehler(QStringLiteral("Staffelmeldung zu einem Einzelwettkampf!\nMeldung wird nicht übernommen:\n") + schluss);
            continue;
        }
        if (wk.Staffelteilnehmer == 0) {
            if (wk.Geschlecht.toQChar() != u'X' && wk.Geschlecht.toQChar() != Suchname.Geschlecht.toQChar()) {
                fehler(QStringLiteral("Geschlecht-Fehler!\nMeldung wird nicht übernommen:\n") + schluss);
                continue;
            }
            const QString jg = Suchname.Jahrgang.text();
            if ((wk.AeltesterJg.text() != u"u.ä." && wk.AeltesterJg.text() > jg) ||
                (wk.JuengsterJg.text() != u"u.j." && wk.JuengsterJg.text() < jg)) {
                fehler(QStringLiteral("Jahrgangs-Fehler!\nMeldung wird nicht übernommen:\n") + schluss);
                continue;
            }
        }
        const bool stundenForm = zeit.contains(u'h');
        if (fw && !stundenForm) {
            const QString alt = zeit;
            QString neu = zeit;
            if (neu.startsWith(u' ')) neu[0] = u'0';
            neu = (QStringLiteral(" 0h") + neu).left(11);
            if (neu.indexOf(u',') != 8) neu = QStringLiteral(" 0h00:00,00");
            fehler(QStringLiteral("Meldezeit ist im falschen Datenformat !\nMeldezeit wird korrigiert:\n") + schluss +
                   QStringLiteral("\nMeldezeit: ") + alt + QStringLiteral("\nkorrigierte Zeit: ") + neu);
            zeit = neu;
        } else if (!fw && stundenForm) {
            fehler(QStringLiteral("Meldezeit ist im falschen Datenformat !\nMeldung wird   o h n e   Meldezeit übernommen:\n") + schluss +
                   QStringLiteral("\nMeldezeit: ") + zeit);
            zeit = kNullZeit;
        }
        const QString nullZeit = fw ? QStringLiteral(" 0h00:00,00") : kNullZeit;
        if (zeit != nullZeit) {
            QString vergleich = zeit, mi = wk.minimalZeit.text(), ma = wk.maximalZeit.text();
            bool aussen;
            if (fw) {
                vergleich.replace(u'h', u':');
                mi = FormatTimeForOutput(mi, Zeitform::Stunden, true);
                ma = FormatTimeForOutput(ma, Zeitform::Stunden, true);
                aussen = !(mi <= vergleich && (ma == QStringLiteral(" 0:00:00,00") || vergleich <= ma));
            } else {
                // An event without an upper limit keeps the zero time there.
                aussen = mi > vergleich || (ma != kNullZeit && ma < vergleich);
            }
            if (aussen)
                meldung(QStringLiteral("unerwartete Meldezeit !\n\nMeldezeit ") + zeit + QStringLiteral(" liegt nicht zwischen ") + mi +
                            QStringLiteral(" und ") + ma + QStringLiteral(" !\n\nBitte kontrollieren Sie:\n") + name +
                            QStringLiteral("\nWK: ") + wkText,
                        'W', true);
        }
        QString gespeichert;
        try {
            gespeichert = FormatTimeForStorage(QString(zeit).replace(u'h', u':'), meet_.zeitform()).left(8);
        } catch (const ZeitFehler&) {
            gespeichert = nullZeitGespeichert(fw);
        }
        int platzhalter = -1;
        qint64 k = 0;
        if (SucheNachPlatzhalter(r, platzhalter))
            k = uebernehmePlatzhalter(meet_, platzhalter, Suchname.SatzNr, gespeichert,
                                      meet_.namenDatei().read(Suchname.SatzNr).Abmeldung);
        if (k < 0) {
            fehler(QStringLiteral("Meldung wurde nicht übernommen:\n") + textSatzInzwischenGeaendert(schluss));
            continue;
        }
        if (k > 0) continue;
        if (opt_.platzhalter) {
            fehler(QStringLiteral("Meldung wurde nicht übernommen:\n(Kein Platzhalter gefunden)\n") + schluss);
            continue;
        }
        meet_.puffer().wk = wk;
        if (AddEntry(meet_, false, r, Suchname.SatzNr, gespeichert, false, false, false) < 0)
            meldung(QStringLiteral("Meldung wurde nicht übernommen:\n(Anlage einer neuen Meldung)\n") + schluss, 'W', true);
    }
    // An event number at the end of the section without its entry time field is named
    // like every other start that is not taken.
    if (!ImportAbbruch && zeilen.size() % 2 == 1) {
        QString wkText = zeilen.last();
        if (wkText.contains(QStringLiteral("STARTS:"))) wkText = wkText.mid(7);
        wkText = ohneFuehrendeNullen(TrimBlanks(wkText));
        if (!wkText.isEmpty())
            fehler(QStringLiteral("Zur WK-Nummer fehlt die Meldezeit!\nMeldung wird nicht übernommen:\n\n") + name +
                   QStringLiteral("\nWK: ") + wkText);
    }
}

} // namespace wellar
