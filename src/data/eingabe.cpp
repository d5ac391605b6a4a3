#include "eingabe.h"
#include "rufnummer.h"

#include "hinweis.h"
#include "texte.h"

#include <QDir>
#include <QFileInfo>

namespace wellar {

namespace {

void zeigeEingabefehler(const QString& text, bool sound) {
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, sound);
}

QString emailGrund(const QString& a) {
    const qsizetype at = a.indexOf(u'@');
    if (at < 0) return QStringLiteral("( kein \"@\" vorhanden )");
    if (a.count(u'@') > 1) return QStringLiteral("( mehrere \"@\" vorhanden )");
    if (at == 0) return QStringLiteral("( kein Zeichen vor \"@\" vorhanden )");
    if (a.contains(u' ')) return QStringLiteral("( Leerzeichen vorhanden )");
    if (a.contains(QStringLiteral("@."))) return QStringLiteral("( Domain beginnt mit \".\" )");
    if (!a.mid(at + 1).contains(u'.')) return QStringLiteral("( \".\" in Domain erwartet )");
    if (a.endsWith(u'.')) return QStringLiteral("( Domain endet mit \".\" )");
    return {};
}

} // namespace

bool CheckInternationalPhone(const QString& nummer) {
    if (TrimBlanks(nummer.left(40)).startsWith(u'+')) return false;
    zeigeEingabefehler(QStringLiteral("Bitte geben Sie die Rufnummer\nin internationaler Schreibweise an !\n\n"
                                      "z.B.:    +49 221 1234567\n( +49 für Deutschland, 221 für Köln )"),
                       true);
    return true;
}

QString internationaleRufnummer(const QString& nummer, const QString& vorwahl) {
    QString t = TrimBlanks(nummer);
    // "0049 911 ..." is "+49 911 ...".
    if (t.startsWith(QStringLiteral("00"))) return QLatin1Char('+') + t.mid(2);
    if (vorwahl.isEmpty()) return t;
    // The country's prefix followed by the trunk zero ("+49 0911 ..."), as when the
    // number is typed behind the prefix the field offers.
    if (t.startsWith(vorwahl)) {
        const QString rest = TrimBlanks(t.mid(vorwahl.size()));
        if (rest.startsWith(QLatin1Char('0')) && !rest.startsWith(QStringLiteral("00")))
            return vorwahl + QLatin1Char(' ') + rest.mid(1);
        return t;
    }
    // A number as people write it at home: "0911 123456".
    if (t.startsWith(QLatin1Char('0')) && t.size() > 1 && t.at(1).isDigit()) return vorwahl + QLatin1Char(' ') + t.mid(1);
    return t;
}

bool CheckEmailAddressList(const QString& liste, QStringList* sammelliste) {
    QStringList adressen;
    for (const QString& stueck : liste.split(u',')) {
        const QString a = TrimBlanks(stueck);
        if (!a.isEmpty()) adressen.append(a);
    }
    if (sammelliste) *sammelliste = adressen;
    for (const QString& a : adressen)
        if (CheckEmailAddress(a, int(adressen.size()))) return true;
    return false;
}

bool CheckEmailAddress(const QString& adresse, int anzahlInListe) {
    const QString grund = emailGrund(TrimBlanks(adresse));
    if (grund.isEmpty()) return false;
    const QString kopf = anzahlInListe < 2 ? QStringLiteral("Die") : QStringLiteral("Eine");
    zeigeEingabefehler(kopf + QStringLiteral(" E-Mail-Adresse ist fehlerhaft !\n\n") + grund, true);
    return true;
}

bool CheckFolderName(const QString& ordner) {
    const QString name = ordner.left(70);
    const bool gueltig = !name.isEmpty() && QDir::isAbsolutePath(name) && QFileInfo(name).isDir();
    if (gueltig) return false;
    zeigeEingabefehler(QStringLiteral("Ungültiger Verzeichnisname\n\n\"%1\"").arg(name), false);
    return true;
}

QString RemoveForbiddenCharacters(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text)
        if (!kVerboteneNamenszeichen.contains(ch)) out.append(ch);
    return out;
}

char16_t FilterForbiddenKey(char16_t zeichen) {
    return kVerboteneNamenszeichen.contains(QChar(zeichen)) ? char16_t(0) : zeichen;
}

QString betragsziffern(const QString& betrag) {
    QString t = TrimBlanks(betrag.left(8)).left(8);
    t.remove(u',');
    return t;
}

QString betragstext(const QString& ziffern) {
    QString t = TrimBlanks(ziffern.left(8)).left(8);
    while (t.size() > 3 && t.startsWith(u'0')) t.remove(0, 1);
    // A field left with fewer than three digits still gets a whole value: the
    // digits typed are the last ones ("5" -> "0,05", nothing -> "0,00").
    t = t.rightJustified(3, u'0');
    t = t.rightJustified(7, u' ');
    t.insert(5, u',');
    return t;
}

} // namespace wellar
