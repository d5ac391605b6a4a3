#include "dsvdatei.h"
#include "platform/systemgrund.h"

#include "codepages.h"
#include "dsvklassisch.h"
#include "fields.h"
#include "hinweis.h"
#include "importfrager.h"
#include "texte.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace wellar {

namespace {

// The header the clubs' entry program writes in front of a classic file.
QString kopfRegel() { return QStringLiteral("(* ") + QString(50, u'-') + QStringLiteral(" *)"); }
QStringList klassischerKopf() {
    return {kopfRegel(), QString(), QStringLiteral("(*  Meldedateien für Schwimmwettkämpfe").leftJustified(54, u' ') + QStringLiteral("*)"),
            kopfRegel(), QStringLiteral("(*  Gorvent-Modul").leftJustified(54, u' ') + QStringLiteral("*)"), kopfRegel()};
}

// Bytes on which DOS code pages 437 and 850 differ.
bool zeichensatzFrage(int b) {
    static const int einzeln[] = {0x9B, 0x9D, 0x9E, 0xA9, 0xBD, 0xBE, 0xC6, 0xC7, 0xDD, 0xDE, 0xE0, 0xF7, 0xF9, 0xFB, 0xFC};
    for (int e : einzeln)
        if (b == e) return true;
    return (b >= 0xB5 && b <= 0xB8) || (b >= 0xCF && b <= 0xD8) || (b >= 0xE2 && b <= 0xE5) || (b >= 0xE7 && b <= 0xF0) ||
           (b >= 0xF2 && b <= 0xF5);
}

void veralteterHinweis(int format) {
    ZeigeMeldung(QStringLiteral("Das benutzte \"Datenformat %1\" ist veraltet, wird aber (noch) unterstützt !\n\n"
                                "Bitten Sie den Absender dieser Datei, zukünftig das aktuellste Datenformat zu benutzen.\n"
                                "(Nähere Hinweise finden Sie im Hilfetext.)")
                     .arg(format),
                 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
}

QString erstesFeld(const QString& rest) {
    const qsizetype p = rest.indexOf(u';');
    return TrimBlanks(p < 0 ? rest : rest.left(p));
}

QString zweitesFeld(const QString& rest) {
    const qsizetype p = rest.indexOf(u';');
    return p < 0 ? QString() : erstesFeld(rest.mid(p + 1));
}

void hinweis(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false); }

// The FORMAT line names the list and the version digit.
bool dsvListeGeprueft(const QStringList& zeilen, const QStringList& listen, QChar ziffer, QString* liste) {
    for (const QString& z : zeilen) {
        if (!z.startsWith(QStringLiteral("FORMAT:"))) continue;
        QString rest = z.mid(7);
        while (rest.startsWith(u' ')) rest.remove(0, 1);
        for (const QString& l : listen) {
            if (!rest.toUpper().startsWith(l)) continue;
            const qsizetype p = rest.indexOf(u';');
            if (p < 0) continue;
            QString v = rest.mid(p + 1);
            while (v.startsWith(u' ')) v.remove(0, 1);
            if (v.startsWith(ziffer)) {
                if (liste) *liste = l;
                return true;
            }
        }
    }
    return false;
}

} // namespace

DsvEndung dsvEndung(const QString& pfad) {
    const QString e = QFileInfo(pfad).suffix().toUpper();
    if (e == u"DSV7") return DsvEndung::Dsv7;
    if (e == u"DSV6") return DsvEndung::Dsv6;
    if (e == u"DSV" || e == u"TXT") return DsvEndung::Klassisch;
    return DsvEndung::Keine;
}

QString dsvText(const QByteArray& bytes, bool* bom) {
    QByteArray b = bytes;
    const bool mitBom = b.startsWith("\xEF\xBB\xBF");
    if (mitBom) b.remove(0, 3);
    if (bom) *bom = mitBom;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(b);
    // A list saved in the ANSI code page keeps its umlauts.
    return utf8.hasError() ? fromCp1252(b) : text;
}

QStringList dsvArbeitskopie(const QString& text) {
    QStringList ergebnis;
    // DOS editors close a file with Ctrl-Z (0x1A); it and blanks after the last line
    // are no line of the list.
    qsizetype ende = text.size();
    while (ende > 0 && (text.at(ende - 1) == QChar(0x1A) || text.at(ende - 1).isSpace())) --ende;
    for (QString z : text.left(ende).split(u'\n')) {
        if (z.endsWith(u'\r')) z.chop(1);
        z = TrimBlanks(z);
        if (z.mid(1, 2) == u"(*") z.remove(0, 1);
        while (z.contains(QStringLiteral(" (*"))) z.replace(QStringLiteral(" (*"), QStringLiteral("(*"));
        while (z.contains(QStringLiteral("*) "))) z.replace(QStringLiteral("*) "), QStringLiteral("*)"));
        const qsizetype a = z.indexOf(QStringLiteral("(*"));
        if (a >= 0) {
            const qsizetype e = z.indexOf(QStringLiteral("*)"), a + 2);
            z.remove(a, e < 0 ? z.size() - a : e + 2 - a);
            z = TrimBlanks(z);
        }
        if (!z.isEmpty()) ergebnis << z;
    }
    return ergebnis;
}

QStringList klassischeArbeitskopie(const QByteArray& bytes, ImportFrager& frager) {
    // First pass: one field per line, without comments and line breaks.
    const QString text = fromCp1252(bytes);
    QStringList roh;
    QString aktuell;
    bool kommentar = false;
    QChar vorher;
    for (const QChar c : text) {
        if (!kommentar && c != u'\t' && c != u'\n' && c != u'\r') aktuell += c;
        if (c == u';') {
            const QString gross = aktuell.toUpper();
            if (gross.contains(QStringLiteral("AUSSCHREIBUNGIMNETZ:"))) {
                QString t = TrimBlanks(TrimBlanks(aktuell).mid(20));
                t.chop(1);
                hinweis(QStringLiteral("Ausschreibungs-Hinweise finden Sie\nim Internet unter\n\n") + t);
                aktuell.clear();
            } else if (gross.contains(QStringLiteral("BESONDERES:"))) {
                QString t = TrimBlanks(TrimBlanks(aktuell).mid(11));
                t.chop(1);
                hinweis(t);
                aktuell.clear();
            } else if (aktuell > QStringLiteral(" ")) {
                roh << aktuell;
                aktuell.clear();
            }
        }
        if (vorher == u'(' && c == u'*') {
            if (!kommentar) aktuell.chop(2);
            kommentar = true;
        } else if (vorher == u'*' && c == u')') {
            kommentar = false;
        }
        vorher = c;
    }
    roh << aktuell;

    // Code page: format 5 and files saying "ANSI" are ANSI, the rest DOS.
    bool ansi = false;
    const QString erste = roh.value(0).toUpper();
    const qsizetype f = erste.indexOf(QStringLiteral("FORMAT:"));
    if (f >= 0) ansi = TrimBlanks(erste.mid(f + 7).chopped(erste.mid(f + 7).isEmpty() ? 0 : 1)) == u"5";
    if (!ansi) ansi = roh.value(1).contains(QStringLiteral("ANSI"));

    QStringList ergebnis;
    char art = '0';
    for (const QString& z : roh) {
        const QString t = TrimBlanks(z);
        if (ansi) {
            ergebnis << t;
            continue;
        }
        if (art == '0') {
            for (const QChar c : t) {
                if (zeichensatzFrage(cp1252Code(c))) {
                    art = frager.zeichensatz437(ConvertDosToAnsi('4', t), ConvertDosToAnsi('8', t)) ? '4' : '8';
                    break;
                }
            }
        }
        ergebnis << ConvertDosToAnsi(art == '4' ? '4' : '8', t);
    }
    return ergebnis;
}

std::optional<DsvDatei> ladeDsvDatei(const QString& pfad, char variante, ImportFrager& frager) {
    const DsvEndung endung = dsvEndung(pfad);
    QFile f(pfad);
    if (endung == DsvEndung::Keine) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) {
        zeigeFehler(QStringLiteral("Die Datei\n\n") + pfad + QStringLiteral("\n\nkann nicht gelesen werden.\n\n") + systemgrundDeutsch(f.errorString()));
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    DsvDatei d;

    if (endung == DsvEndung::Klassisch) {
        d.art = 'd';
        d.zeilen = klassischeArbeitskopie(bytes, frager);
        QString erste;
        for (const QString& z : d.zeilen)
            if (!RemoveAllBlanks(z).isEmpty()) {
                erste = RemoveAllBlanks(z);
                break;
            }
        const QString kopf = d.zeilen.value(0);
        const qsizetype p = kopf.indexOf(QStringLiteral("FORMAT:"));
        QString fmt = p < 0 ? QString() : kopf.mid(p + 7);
        if (!fmt.isEmpty()) fmt.chop(1);
        fmt = TrimBlanks(fmt.remove(u';'));
        if (!erste.startsWith(QStringLiteral("VEREINSMELDELISTE:")) || fmt.isEmpty() || fmt[0] < u'2' || fmt[0] > u'5') {
            ZeigeMeldung(QStringLiteral("Die ausgewählte Datei\nist keine Meldedatei\nim Sinne des DSV-Standards !"), 1, 1,
                         skOK, 0, 0, 0, 'E', 3, mrOK, true);
            return std::nullopt;
        }
        d.format = fmt[0].digitValue();
        KennwortLeser leser(d.zeilen, d.format);
        for (int kennwort = -1; kennwort != 0;) {
            const int naechstes = leser.LiesBisKennwort();
            if (kennwort == 1 && !leser.Textzeile.isEmpty()) {
                d.veranstaltung = TrimBlanks(leser.Textzeile.value(0).mid(14));
                d.ort = QStringLiteral("in ") + TrimBlanks(leser.Textzeile.value(1));
            } else if (kennwort == 4) {
                d.verein = TrimBlanks(TrimBlanks(leser.Textzeile.value(0)).mid(7));
            }
            kennwort = naechstes;
        }
        // Files of the clubs' entry program carry its header; others are told to
        // move on.
        const QStringList kopfZeilen = fromCp1252(bytes).split(u'\n');
        const QStringList soll = klassischerKopf();
        bool gleich = true;
        for (int i : {0, 2, 3, 4, 5}) {
            QString z = kopfZeilen.value(i);
            if (z.endsWith(u'\r')) z.chop(1);
            if (TrimBlanks(z) != soll[i]) gleich = false;
        }
        if (!gleich) veralteterHinweis(d.format);
        return d;
    }

    bool bom = false;
    d.art = 'D';
    d.format = endung == DsvEndung::Dsv7 ? 7 : 6;
    d.zeilen = dsvArbeitskopie(dsvText(bytes, &bom));
    const QChar ziffer = endung == DsvEndung::Dsv7 ? u'7' : u'6';
    const QString version = QStringLiteral("Version %1").arg(d.format);
    QStringList listen;
    QString art;
    if (variante == 'M') {
        listen = {QStringLiteral("VEREINSMELDELISTE")};
        art = QStringLiteral("Meldedatei");
    } else if (variante == 'E') {
        listen = {QStringLiteral("WETTKAMPFERGEBNISLISTE"), QStringLiteral("VEREINSERGEBNISLISTE")};
        art = QStringLiteral("Ergebnisdatei");
    } else {
        listen = {QStringLiteral("WETTKAMPFDEFINITIONSLISTE")};
        art = QStringLiteral("Wettkampf-Definitions-Datei");
    }
    QString liste;
    if (!dsvListeGeprueft(d.zeilen, listen, ziffer, &liste)) {
        ZeigeMeldung(QStringLiteral("Die ausgewählte Datei\nist keine ") + art +
                         QStringLiteral("\nim Sinne des DSV-Standards (") + version + QStringLiteral(") !"),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return std::nullopt;
    }
    // A list cut off in transit lacks its closing line: nothing of it is read.
    if (d.zeilen.isEmpty() || !d.zeilen.last().startsWith(QStringLiteral("DATEIENDE"))) {
        ZeigeMeldung(QStringLiteral("Die ausgewählte Datei ist unvollständig:\n"
                                    "die Schlusszeile \"DATEIENDE\" fehlt.\n\n"
                                    "Es wurde nichts eingelesen. Bitten Sie den Absender\n"
                                    "um eine vollständige Datei."),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return std::nullopt;
    }
    if (bom && variante == 'M')
        ZeigeMeldung(QStringLiteral("Die ausgewählte Vereinsmeldeliste\nwurde im falschen Zeichensatz gespeichert !\n\n"
                                    "Es wird dennoch versucht,\ndie Daten zu lesen."),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, false);
    d.vereinsergebnisliste = liste == u"VEREINSERGEBNISLISTE";
    d.veranstaltung = QStringLiteral("???");
    d.ort = QStringLiteral("in ???");
    d.verein = QStringLiteral("???");
    const bool vereinLesen = variante == 'M' || d.vereinsergebnisliste;
    for (const QString& z : d.zeilen) {
        if (z.startsWith(QStringLiteral("VERANSTALTUNG:"))) {
            d.veranstaltung = erstesFeld(z.mid(14));
            d.ort = QStringLiteral("in ") + zweitesFeld(z.mid(14));
        } else if (vereinLesen && z.startsWith(QStringLiteral("VEREIN:"))) {
            d.verein = erstesFeld(z.mid(7));
        } else if (variante != 'E' && z.startsWith(QStringLiteral("AUSSCHREIBUNGIMNETZ:"))) {
            const QString t = erstesFeld(z.mid(20));
            if (!t.isEmpty()) hinweis(QStringLiteral("Die Ausschreibung finden Sie unter\n\n") + t);
        } else if (variante != 'E' && z.startsWith(QStringLiteral("BESONDERES:"))) {
            const QString t = erstesFeld(z.mid(11));
            if (!t.isEmpty()) hinweis(QStringLiteral("Besonderer Hinweis:\n\n") + t);
        }
    }
    if (d.format == 6) veralteterHinweis(6);
    return d;
}

} // namespace wellar
