#include "telefonfeld.h"

#include "eingabe.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "rufnummer.h"
#include "texte.h"

#include <QLineEdit>

namespace wellar::ui {

namespace {

const QString kKeineNummer = QStringLiteral("???");

} // namespace

QString telefontextBeimBetreten(const QString& text, const QString& vorwahl) {
    return TrimBlanks(text) == kKeineNummer ? vorwahl : text;
}

QString telefontextBeimVerlassen(const QString& text, const QString& vorwahl, bool* fehler) {
    if (fehler) *fehler = false;
    const QString t = TrimBlanks(text);
    if (t == kKeineNummer) return text;
    const QString code = TrimBlanks(vorwahl);
    if (t.isEmpty() || t == code) return kKeineNummer;
    // A country without a code of its own ("+") adds nothing to a national number.
    const QString international = internationaleRufnummer(t, code == QStringLiteral("+") ? QString() : code);
    if (international == code) return kKeineNummer;
    const QString ergebnis = international == t ? text : international;
    const bool falsch = CheckInternationalPhone(ergebnis);
    if (fehler) *fehler = falsch;
    return ergebnis;
}

void betreteTelefonfeld(QLineEdit* feld, const QString& vorwahl) {
    const QString neu = telefontextBeimBetreten(feld->text(), vorwahl);
    if (neu == feld->text()) return;
    feld->setText(neu);
    betreteOhneAuswahl(feld);
}

bool verlasseTelefonfeld(QLineEdit* feld, const QString& vorwahl) {
    bool fehler = false;
    const QString neu = telefontextBeimVerlassen(feld->text(), vorwahl, &fehler);
    if (neu != feld->text()) feld->setText(neu);
    return !fehler;
}

void deklariereTelefonfeld(QLineEdit* feld, std::function<QString()> vorwahl, std::function<bool()> pruefen) {
    mitFeldschritten(
        feld, [feld, vorwahl] { betreteTelefonfeld(feld, vorwahl()); },
        [feld, vorwahl, pruefen] { return (pruefen && !pruefen()) || verlasseTelefonfeld(feld, vorwahl()); });
    deklariereFeld(feld, Textart::Telefon);
}

} // namespace wellar::ui
