#include "wettkampftitel.h"

#include "meet.h"

namespace wellar {

Titelangaben titelangaben(const VeranstaltungTitSatz& titel) {
    return {int(uint8_t(titel.WkTitelAngaben)), bool(titel.AusdruckInEnglisch)};
}

Runden::Runden(const std::vector<WkTitelSatz>& wks) {
    vorlaufVon_.resize(std::max<size_t>(wks.size(), 1), 0);
    hatVorlauf_.resize(vorlaufVon_.size(), false);
    for (size_t i = 1; i < wks.size(); ++i) {
        const int von = wks[i].VorlaufVonWk;
        vorlaufVon_[i] = von;
        // Only another event counts as a preliminary round.
        if (von > 0 && size_t(von) != i && size_t(von) < hatVorlauf_.size()) hatVorlauf_[size_t(von)] = true;
    }
}

Runden Runden::lade(const Meet& meet) {
    const auto datei = meet.wkTitelDatei();
    if (!meet.isOpen() || !datei.exists()) return Runden();
    return Runden(datei.readAll());
}

bool Runden::HasPreliminaryEvent(int n) const { return n >= 1 && size_t(n) < hatVorlauf_.size() && hatVorlauf_[size_t(n)]; }

QString Runden::GetRoundWord(int n, bool englisch) const {
    if (n < 1 || size_t(n) >= vorlaufVon_.size()) return {};
    if (vorlaufVon_[size_t(n)] > 0) {
        if (HasPreliminaryEvent(n)) return englisch ? QStringLiteral("intermediate") : QStringLiteral("Zwischenlauf");
        return englisch ? QStringLiteral("heats") : QStringLiteral("Vorlauf");
    }
    if (HasPreliminaryEvent(n)) return englisch ? QStringLiteral("final") : QStringLiteral("Finale");
    return {};
}

QString TranslateStrokeName(const QString& text, bool englisch) {
    if (!englisch) return text;
    // Only blanks count at the ends.
    QString t = text;
    while (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    t.remove(QLatin1Char('-'));
    for (QChar& c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    static const std::pair<const char*, const char*> kLagen[] = {
        {"FREISTIL", "Freestyle"},        {"BRUST", "Breaststroke"}, {"RüCKEN", "Backstroke"},
        {"SCHMETTERLING", "Butterfly"},   {"LAGEN", "Medley"},
    };
    for (const auto& [stamm, englischerName] : kLagen) {
        const QString s = QString::fromUtf8(stamm);
        if (t == s || t == s + QStringLiteral("SCHWIMMEN") || t == s + QStringLiteral("STAFFEL"))
            return QString::fromUtf8(englischerName);
    }
    return text;
}

QString BuildEventTitle(const QString& titel, int art, int ausuebung, int wkNr, bool mitRunde, const Titelangaben& angaben,
                        const Runden& runden) {
    static const char* const kAusuebung[2][6] = {{"Beine", "Arme", "Start", "Wende", "Gleiten", "Extras"},
                                                 {"legs", "arms", "start", "turn", "gliding", "extras"}};
    static const char* const kArt[2][4] = {{"Masters", "kindgerecht", "vereinfacht", "Para"},
                                           {"masters", "child-oriented", "simplified", "Para"}};
    const int sprache = angaben.englisch ? 1 : 0;
    if (!(angaben.wkTitelAngaben & 1)) ausuebung = 0;
    if (!(angaben.wkTitelAngaben & 2)) art = 0;
    mitRunde = mitRunde && (angaben.wkTitelAngaben & 4);

    QString teile;
    QString trenner;
    if (mitRunde) {
        teile = runden.GetRoundWord(wkNr, angaben.englisch);
        if (!teile.isEmpty()) trenner = QStringLiteral("/");
    }
    if (ausuebung >= 1 && ausuebung <= 6) {
        teile += trenner + QString::fromUtf8(kAusuebung[sprache][ausuebung - 1]);
        trenner = QStringLiteral("/");
    }
    if (art >= 1 && art <= 4) teile += trenner + QString::fromUtf8(kArt[sprache][art - 1]);
    const QString zusatz = teile.isEmpty() ? QString() : QStringLiteral(" (") + teile + QStringLiteral(")");

    if (!angaben.englisch) return titel + zusatz;
    const int m = titel.indexOf(QStringLiteral(" m "));
    if (m < 0) return titel + zusatz;
    // The distance up to and including "m " stays; the stroke is translated.
    return titel.left(m + 3) + TranslateStrokeName(titel.mid(m + 3), true) + zusatz;
}

QString BuildEventTitle(const Meet& meet, const WkTitelSatz& wk, bool mitRunde) {
    const Titelangaben angaben = titelangaben(meet.titelSatz());
    const Runden runden = mitRunde && (angaben.wkTitelAngaben & 4) ? Runden::lade(meet) : Runden();
    return BuildEventTitle(wk.Name.text(), wk.Bestenliste, wk.Ausuebung, wk.WkNr, mitRunde, angaben, runden);
}

QString ausuebungsZusatz(int ausuebung) {
    static const char* const texte[] = {" (Beine)", " (Arme)", " (Start)", " (Wende)", " (Gleiten)", " (Extras)"};
    return ausuebung >= 1 && ausuebung <= 6 ? QString::fromLatin1(texte[ausuebung - 1]) : QString();
}

} // namespace wellar
