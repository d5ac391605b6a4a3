#include "sondertexteditor.h"

#include "print/druckauftrag.h"

#include "hinweis.h"
#include "paths.h"
#include "wktitel.h"

#include <QFileInfo>
#include <QTextLayout>

namespace wellar {

QStringList umbrocheneZeilen(const QString& text, const QFont& font, int breite) {
    QStringList out;
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList absaetze = t.split(QLatin1Char('\n'));
    for (int i = 0; i < absaetze.size(); ++i) {
        const QString& absatz = absaetze[i];
        // A last empty paragraph is the end of the last line, not a line.
        if (absatz.isEmpty()) {
            if (i + 1 < absaetze.size()) out << QString();
            continue;
        }
        QTextLayout layout(absatz, font);
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (;;) {
            QTextLine zeile = layout.createLine();
            if (!zeile.isValid()) break;
            zeile.setLineWidth(breite);
            QString s = absatz.mid(zeile.textStart(), zeile.textLength());
            // The blank at which a line wraps belongs to no line.
            if (zeile.textStart() + zeile.textLength() < absatz.size() && s.endsWith(QLatin1Char(' '))) s.chop(1);
            out << s;
        }
        layout.endLayout();
    }
    return out;
}

QStringList sondertextSaetze(char art, int pause, QStringList& zeilen, std::vector<int>* zuLang) {
    QStringList saetze;
    if (art == 'S') saetze << QString(QChar(11)) + QString::number(pause);
    for (int i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].size() > kSondertextZeileMax) {
            zeilen[i].truncate(kSondertextZeileMax);
            if (zuLang) zuLang->push_back(i);
        }
        saetze << zeilen[i];
    }
    return saetze;
}

bool speichereSondertext(SondertextVerwaltung& v, QString& datei, char position, int nummer, int pause,
                         QStringList& zeilen) {
    const char art = datei.size() > 2 ? datei.at(2).toLatin1() : 'M';
    if (datei.contains(QLatin1String("NEU"))) {
        const QString name = sondertextArbeitsName(art, position, nummer);
        if (v.arbeitskopieExistiert(name)) {
            ZeigeMeldung(QStringLiteral("Gewünschte Position des Sondertextes ist bereits belegt !"), 1, 1, skOK, 0,
                         0, 0, 'E', 3, mrOK, true);
            return false;
        }
        datei = name;
    }
    std::vector<int> zuLang;
    const QStringList saetze = sondertextSaetze(art, pause, zeilen, &zuLang);
    for (int i : zuLang)
        ZeigeMeldung(QStringLiteral("Zeile ") + QString::number(i) + QStringLiteral(" ist zu lang !") +
                         QStringLiteral("\n\n") + QStringLiteral("Text wird abgeschnitten !"),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    schreibeSondertextZeilen(v.arbeitsPfad(datei), saetze);
    v.DLGGeaendert = true;
    return true;
}

int kopierWarnung(char zielArt, const QStringList& zeilen) {
    if (zielArt == 0) return 0;
    for (const QString& z : zeilen) {
        if (zielArt == 'W' && z.contains(QLatin1String("Beginn"))) return 3;
        if (zielArt != 'W' && z.contains(QLatin1String("VA "))) return 4;
    }
    return 0;
}

bool kopierzielErlaubt(const QString& quelle, const Kopierziel& ziel, bool mehrere, char aktuelleArt,
                       const QStringList& zeilen) {
    if (ziel.art == 0) return false;
    if (mehrere) return ziel.art != aktuelleArt && kopierWarnung(ziel.art, zeilen) == 0;
    if (ziel.position == 0 || ziel.nummer <= 0) return false;
    if (ziel.position == 'S' && ziel.art != 'W') return false;
    if (ziel.position == 'A' && ziel.art == 'W') return false;
    const QString name = sondertextArbeitsName(ziel.art, ziel.position, ziel.nummer);
    return name.compare(quelle, Qt::CaseInsensitive) != 0;
}

QString probedruckTitel(const Meet& meet, const QString& datei) {
    SondertextOrt o;
    if (!zerlegeSondertextName(datei, o)) return QString();
    QString t;
    switch (o.art) {
    case 'M': t = QStringLiteral("Sondertext in der Meldungsliste"); break;
    case 'S': t = QStringLiteral("Sondertext im Meldeergebnis"); break;
    case 'P': t = QStringLiteral("Sondertext im Protokoll"); break;
    default: t = QStringLiteral("Sondertext in der Wettkampffolge"); break;
    }
    if (o.position == 'S') return t + QStringLiteral(" vor Abschnitt ") + QString::number(o.nummer);
    t += o.position == 'A' ? QStringLiteral(" am Anfang von ") : o.position == 'N' ? QStringLiteral(" nach ")
                                                                                   : QStringLiteral(" vor ");
    return t + QStringLiteral("Wettkampf ") + GetEventNumberText(meet, o.nummer);
}

void druckeSondertextProbe(Druckauftraege& auftraege, const SondertextVerwaltung& v, const QString& datei) {
    if (auftraege.sammeln && auftraege.sammeln()) {
        ZeigeMeldung(QStringLiteral("Der Probedruck\nkann  n i c h t  ausgegeben werden,\nsolange die Option\n"
                                    "\"Druckaufträge sammeln\"\naktiviert ist."),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        return;
    }
    Druckkit& kit = auftraege.kit();
    Meet& meet = kit.meet();
    const QStringList zeilen = leseSondertextZeilen(v.arbeitsPfad(datei));
    SondertextOrt o;
    zerlegeSondertextName(datei, o);
    // The page frame prints the date of the current event record: the text's event,
    // for a section text the section's first event.
    const auto wkDatei = meet.wkTitelDatei();
    const int anzahl = wkDatei.exists() ? int(wkDatei.count()) : 0;
    int wk = o.nummer;
    if (o.position == 'S') {
        wk = 0;
        for (int e = 1; e < anzahl && wk == 0; ++e)
            if (int(wkDatei.read(e).Abschnitt) == o.nummer) wk = e;
    }
    if (wk >= 1 && wk < anzahl) meet.puffer().wk = wkDatei.read(wk);

    const int16_t letzteSeite = kit.LastPrintedPageNumber;
    const int16_t seite = kit.PageNumber;
    struct Zurueck {
        Druckkit& k;
        int16_t letzte, seite;
        ~Zurueck() {
            k.LastPrintedPageNumber = letzte;
            k.PageNumber = seite;
        }
    } zurueck{kit, letzteSeite, seite};

    if (!auftraege.beginneAusdruck(QStringLiteral("Sondertext"), 1)) return;
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) {
        f->setzeBereich(0, 100);
        f->setzePosition(0);
    }
    kit.SetFontSizeLarge();
    kit.SetFontBoldOn();
    kit.SetFontUnderlineOn();
    kit.PrintTextFitted(100, 120, 2300, probedruckTitel(meet, datei));
    kit.ResetPrintFont();
    int y = 250;
    int n = 0;
    for (const QString& roh : zeilen) {
        QString z = roh;
        if (z.startsWith(QChar(11))) {
            kit.SetFontSizeLarge();
            kit.SetFontBoldOn();
            kit.PrintText(100, y, QStringLiteral("Pause: ") + z.mid(1) + QStringLiteral(" Minuten"));
            kit.ResetPrintFont();
            y += 130;
            z = QStringLiteral(" ");
        }
        while (z.endsWith(QLatin1Char('\n')) || z.endsWith(QLatin1Char('\r'))) z.chop(1);
        kit.PrintTabbedText(200, y, z);
        y += 45;
        if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(std::min(100, ++n));
        if (y > 3000) {
            kit.StartNewPage();
            y = 120;
        }
        if (auftraege.abgebrochen()) return;
    }
    auftraege.beendeAusdruck();
}

} // namespace wellar
