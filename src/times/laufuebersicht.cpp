#include "laufuebersicht.h"
#include "dateiaenderungen.h"
#include "zeitpruefung.h"
#include "schreibrecht.h"

#include "eintraege.h"
#include "heats/startliste.h"
#include "hinweis.h"
#include "meldungsbestand.h"
#include "meetverweise.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "wktitel.h"
#include "satzvergabe.h"
#include "wettkampftitel.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace wellar {

namespace {

const QString kLeerGespeichert = QStringLiteral("  :  ,  ");

QString zeitOderNull(const ZeitText& z) {
    const QString t = z.text();
    return t == kLeerGespeichert ? kLeereZeit : t;
}

QString mitZE(const QString& zeit, int ze) {
    return ze != 0 ? zeit + QStringLiteral(" ZE ") + QString::number(ze) : zeit;
}

void fehler(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true); }

template <typename T>
bool bahnfeldGleich(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The fields of lane `a` that the user changed since `vorher` (the lane as loaded or
// last saved) go into entry `m`, all of them with `alle` (an entry made for the lane);
// the rest stays as the entry holds it.
void uebernimmGeaenderteFelder(Meldesatz& m, const Angabensatz& a, const Angabensatz& vorher, bool alle) {
    const auto setze = [alle](auto& ziel, const auto& neu, const auto& alt) {
        if (alle || !bahnfeldGleich(neu, alt)) ziel = neu;
    };
    setze(m.Name, a.Name, vorher.Name);
    setze(m.Status, a.Status, vorher.Status);
    setze(m.Endzeit, a.Endzeit, vorher.Endzeit);
    setze(m.ZE, a.ZE, vorher.ZE);
    for (size_t i = 0; i < a.ZZeit.size(); ++i) setze(m.ZZeit[i], a.ZZeit[i], vorher.ZZeit[i]);
    setze(m.DisquStaffelSchwimmer, a.DisquStaffelSchwimmer, vorher.DisquStaffelSchwimmer);
    setze(m.Rekord, a.Rekord, vorher.Rekord);
    setze(m.weitereRekorde, a.weitereRekorde, vorher.weitereRekorde);
    setze(m.RekordSt, a.RekordSt, vorher.RekordSt);
    setze(m.weitereRekordeSt, a.weitereRekordeSt, vorher.weitereRekordeSt);
    setze(m.RanglistenZeitReal, a.RanglistenZeitReal, vorher.RanglistenZeitReal);
    if (alle || a.TextAngaben != vorher.TextAngaben) m.TextAngaben = uint16_t(a.TextAngaben);
}

} // namespace

QString statusText(char status, const QString& endzeit, int ze) {
    switch (status) {
    case ' ': return QStringLiteral("????????");
    case 'A': return mitZE(endzeit, ze);
    case 'D': return mitZE(endzeit, ze) + QStringLiteral(" disqu.");
    case 'F': return QStringLiteral("aufgegeben");
    case 'N': return QStringLiteral("nicht am Start");
    case 'U': return QStringLiteral("Zeit überschritten");
    case 'Z': return QStringLiteral("abgemeldet");
    case 'k': return mitZE(QStringLiteral("(") + endzeit + QStringLiteral(")"), ze);
    default: return QString();
    }
}

Wettkampfkopf wettkampfkopf(const WkTitelSatz& wk, int anzahlLaeufe) {
    Wettkampfkopf k;
    QString name = wk.Name.text();
    while (name.startsWith(u' ')) name.remove(0, 1);
    k.titel = name + ausuebungsZusatz(wk.Ausuebung);
    switch (char(wk.Geschlecht)) {
    case 'M': k.geschlecht = QStringLiteral("männlich"); break;
    case 'W': k.geschlecht = QStringLiteral("weiblich"); break;
    case 'X': k.geschlecht = QStringLiteral("mixed"); break;
    default: break;
    }
    const QString alt = wk.AeltesterJg.text(), jung = wk.JuengsterJg.text();
    const bool altOffen = alt == QStringLiteral("u.ä."), jungOffen = jung == QStringLiteral("u.j.");
    if (altOffen && jungOffen) k.jahrgaenge = QStringLiteral("alle Jahrgänge");
    else if (altOffen) k.jahrgaenge = jung + QStringLiteral(" u.ä.");
    else if (jungOffen) k.jahrgaenge = alt + QStringLiteral(" u.j.");
    else k.jahrgaenge = alt + QStringLiteral(" - ") + jung;
    k.laeufe = QString::number(anzahlLaeufe) + (anzahlLaeufe == 1 ? QStringLiteral(" Lauf") : QStringLiteral(" Läufe"));
    return k;
}

QString einlaufText(const std::vector<EinlaufZeile>& zeilen) {
    struct Slot {
        QString schluessel, label;
    };
    std::vector<Slot> faecher(20);
    for (size_t i = 0; i < zeilen.size() && i < 20; ++i) {
        const EinlaufZeile& z = zeilen[i];
        if ((z.status == 'A' || z.status == 'D' || z.status == 'k') && z.endzeit != kLeereZeit)
            faecher[i] = {(z.endzeit + QString::number(z.ze)).left(9), z.label.left(3)};
    }
    // Empty faecher first, equal keys keep their lane order.
    std::stable_sort(faecher.begin(), faecher.end(), [](const Slot& a, const Slot& b) { return a.schluessel < b.schluessel; });
    QString text;
    QString vorher;
    bool erster = true;
    for (const Slot& s : faecher) {
        if (s.label.isEmpty()) continue;
        if (!erster && s.schluessel == vorher) text.chop(3), text += u'/';
        text += s.label + QStringLiteral("   ");
        vorher = s.schluessel;
        erster = false;
    }
    return text;
}

Laufuebersicht::Laufuebersicht(Meet& meet, bool bahnweise) : meet_(meet), bahnweise_(bahnweise), sperre_(meet) {}

void Laufuebersicht::gibFrei() {
    sperre_.gibFrei();
    lauf_ = 0;
    angaben_.clear();
    labels_.clear();
    startplatz_.clear();
    ohnePlatz_.clear();
    gelesen_.clear();
    beineGelesen_.clear();
}

void Laufuebersicht::ladeWettkampf(int wk) {
    gibFrei();
    staffel_ = 0;
    wk_ = wk;
    meet_.AssignEventFiles(wk);
    wkSatz_ = meet_.wkTitelDatei().read(wk);
    meet_.puffer().wk = wkSatz_;
    plaetze_ = plaetzeProLauf(wkSatz_);
    const Startliste liste = Startliste::lesen(meet_, wk, plaetze_);
    modus_ = liste.modus();
    anzahlLaeufe_ = liste.anzahlLaeufe();
    kopf_ = wettkampfkopf(wkSatz_, anzahlLaeufe_);
    laufItems_.clear();
    if (!bahnweise_) {
        for (int h = 1; h <= anzahlLaeufe_; ++h) laufItems_ << laufName(modus_, h, anzahlLaeufe_);
    } else if (anzahlLaeufe_ >= 1) {
        for (int b = 1; b <= wkSatz_.Bahnen; ++b) {
            const QString n = QStringLiteral(" ") + QString::number(ToDisplayedLane(meet_, b));
            if (wkSatz_.Doppelbelegung) laufItems_ << n + QStringLiteral("a") << n + QStringLiteral("b");
            else laufItems_ << n;
        }
    }
}

bool Laufuebersicht::gesperrt(int wk, int pos) const {
    // The heat held here is not locked for us.
    if (sperre_.gehalten() && sperre_.name().compare(uebersichtsname(wk, pos, bahnweise_), Qt::CaseInsensitive) == 0)
        return false;
    return Laufsperre::uebersichtBelegt(meet_, wk, pos, bahnweise_);
}

void Laufuebersicht::leseName(int nr, Namensatz& n, Vereinssatz& v) {
    n = meet_.namenDatei().read(nr);
    v = meet_.vereineDatei().read(n.Verein);
}

bool Laufuebersicht::ladeLauf(int pos) {
    wkSatz_ = meet_.wkTitelDatei().read(wk_);
    meet_.puffer().wk = wkSatz_;
    meet_.AssignEventFiles(wk_);
    const int staffel = wkSatz_.Staffelteilnehmer;
    const auto staffelDatei = meet_.staffelDatei();
    std::vector<Staffelsatz> alleBeine = staffelDatei.readAll();
    const Staffelsatz vorlage = alleBeine.empty() ? staffelVorlage() : alleBeine.front();
    const Staffelbeine beine(std::move(alleBeine), staffelDatei.path(), staffel);

    const QString name = uebersichtsname(wk_, pos, bahnweise_);
    const bool behalten = sperre_.gehalten() && sperre_.name().compare(name, Qt::CaseInsensitive) == 0;
    if (!behalten) {
        gibFrei();
        if (!sperre_.nimmUebersicht(wk_, pos, bahnweise_, recordBytes(vorlage))) return false;
    }
    lauf_ = pos;
    staffel_ = staffel;

    const Startliste liste = Startliste::lesen(meet_, wk_, plaetze_);
    modus_ = liste.modus();
    anzahlLaeufe_ = liste.anzahlLaeufe();
    const QString meldungPfad = meet_.meldungDatei().path();
    const std::vector<Meldesatz> meldungen = meet_.meldungDatei().readAll();
    const auto textDatei = meet_.meldtextDatei();
    const std::vector<Meldetextsatz> texte = textDatei.exists() ? textDatei.readAll() : std::vector<Meldetextsatz>{};

    angaben_.clear();
    labels_.clear();
    startplatz_.clear();
    ohnePlatz_.clear();
    gelesen_.clear();
    beineGelesen_.clear();
    std::vector<Staffelsatz> stf{vorlage};
    auto zeile = [&](int satz, const QString& label) {
        const auto& werte = liste.werte();
        const int e = satz >= 1 && size_t(satz) <= werte.size() ? werte[size_t(satz - 1)] : 0;
        const bool da = e > 0;
        const Meldesatz m = da ? satzAus(meldungen, e, meldungPfad) : (meldungen.empty() ? meldungsVorlage() : meldungen.front());
        Meldetextsatz text = meldetextVorlage();
        const int t = m.TextAngaben;
        // A remark beyond Meldtext.NNN is the file's error, never the template shown in its place.
        if (t > 0) text = satzAus(texte, t, textDatei.path());
        else if (!texte.empty()) text = texte.front();
        Angabensatz a = korrektursatzAus(m, text);
        a.SatzNr = uint16_t(da ? e : 0);
        for (auto& z : a.ZZeit) z.set(zeitOderNull(z));
        a.Endzeit.set(zeitOderNull(a.Endzeit));
        // A place without a swimmer or a relay without member records shows empty legs.
        std::vector<Staffelsatz> mitglieder = a.Name == 0 ? std::vector<Staffelsatz>{} : beine.von(m);
        if (mitglieder.empty()) mitglieder.assign(size_t(std::max(staffel, 0)), vorlage);
        stf.insert(stf.end(), mitglieder.begin(), mitglieder.end());
        angaben_.push_back(a);
        gelesen_.push_back(m);
        beineGelesen_.push_back(mitglieder);
        labels_ << label;
        startplatz_.push_back(satz);
        ohnePlatz_.push_back(false);
    };
    if (!bahnweise_) {
        for (int b = 1; b <= wkSatz_.Bahnen; ++b) {
            const QString l = QString::number(ToDisplayedLane(meet_, b));
            if (wkSatz_.Doppelbelegung) {
                zeile((pos - 1) * plaetze_ + doppelPlatz(b, false), l + QStringLiteral("a"));
                zeile((pos - 1) * plaetze_ + doppelPlatz(b, true), l + QStringLiteral("b"));
            } else {
                zeile((pos - 1) * plaetze_ + b, l);
            }
        }
    } else {
        for (int h = 1; h <= anzahlLaeufe_; ++h) {
            const QString l = modus_ == 1 && anzahlLaeufe_ - h < 26 ? laufName(modus_, h, anzahlLaeufe_) : QString::number(h);
            zeile((h - 1) * plaetze_ + pos, l);
        }
    }
    // The lock file holds record 0 and the legs of every row.
    const QString stfPfad = sperre_.pfad(QStringLiteral("STF"));
    RecordFile<Staffelsatz>(stfPfad).replaceAllMitRecht(schreibrechtArbeitskopie(meet_, stfPfad), stf);
    gespeichert_.clear();
    for (size_t r = 0; r < angaben_.size(); ++r) {
        QByteArray s = recordBytes(angaben_[r]);
        for (int b = 0; b < staffel; ++b) s += recordBytes(stf[1 + r * size_t(staffel) + size_t(b)]);
        gespeichert_.push_back(s);
    }
    return true;
}

QByteArray Laufuebersicht::zeilenStand(int r, const RecordFile<Staffelsatz>& stf) const {
    QByteArray s = recordBytes(angaben_.at(size_t(r)));
    for (int b = 0; b < staffel_; ++b) s += recordBytes(stf.read(qint64(r) * staffel_ + b + 1));
    return s;
}

QString Laufuebersicht::zeilenText(int r, bool neuLesen) {
    Angabensatz& a = angaben_.at(size_t(r));
    const QString kopf = QStringLiteral("\t") + labels_.at(r) + QStringLiteral(":");
    if (uint8_t(char(a.Status)) == 31) return kopf + QStringLiteral("\t\t\t\t\t");
    Namensatz n;
    Vereinssatz v;
    leseName(a.Name, n, v);
    // A swimmer withdrawn from the whole meet starts no more: a lane without a result
    // becomes withdrawn. A result the lane holds (a time, a disqualification, a start
    // missed) stays, as do its time and marks.
    if (neuLesen && n.Abmeldung && char(a.Status) == ' ') a.Status = 'Z';
    // A relay has no year of birth: its stored year only ties it to a category.
    const QString jahrgang = staffel_ > 0 ? QString() : n.Jahrgang.text();
    return kopf + QStringLiteral("\t") + n.Familienname.text() + QStringLiteral("\t") + n.Vorname.text() +
           QStringLiteral("\t") + jahrgang + QStringLiteral("\t") + v.Bezeichnung.text() + QStringLiteral("\t") +
           statusText(a.Status, a.Endzeit.text(), a.ZE);
}

QString Laufuebersicht::einlauf() const {
    if (bahnweise_) return QString();
    std::vector<EinlaufZeile> z;
    for (size_t i = 0; i < angaben_.size() && i < 20; ++i) {
        const Angabensatz& a = angaben_[i];
        QString label = wkSatz_.Doppelbelegung
                            ? QString::number(ToDisplayedLane(meet_, int(i + 2) / 2)) + (i % 2 == 0 ? QStringLiteral("a") : QStringLiteral("b"))
                            : QString::number(ToDisplayedLane(meet_, int(i) + 1));
        z.push_back({label, char(a.Status), a.Endzeit.text(), a.ZE});
    }
    return einlaufText(z);
}

Zuweisung Laufuebersicht::zuweisen(int r, const QString& endzeit, const std::array<QString, 30>& zzeit, const QString& ze,
                                   QString& fokus) {
    const QString e = endzeit.left(8);
    if (e == kLeereZeit) {
        fehler(QStringLiteral("unzulässige Endzeit !\n\nFalls nicht am Start, diese Bahn einfach überspringen;\n"
                              "der entsprechende Vermerk wird beim Sortieren des Protokolls automatisch gesetzt."));
        fokus = QStringLiteral("EZeit");
        return Zuweisung::Abgelehnt;
    }
    if (e == kStornoZeit) return Zuweisung::Storno;
    // Nothing of a wrong form is stored: digits never formatted, a cut time.
    if (!(wkSatz_.EndzeitIstDezimal ? PruefeErgebnistext(e) : PruefeZeittext(e, Zeitform::Minuten))) {
        fokus = QStringLiteral("EZeit");
        return Zuweisung::Abgelehnt;
    }
    for (const QString& z : zzeit)
        if (!PruefeZeittext(z.left(8), Zeitform::Minuten)) {
            fokus = QStringLiteral("ZZeit1");
            return Zuweisung::Abgelehnt;
        }
    const QString min = wkSatz_.minimalZeit.text(), max = wkSatz_.maximalZeit.text();
    if ((e < min || e > max) &&
        ZeigeMeldung(QStringLiteral("unerwartete Endzeit !\n\nEndzeit liegt nicht zwischen ") + min + QStringLiteral(" und ") +
                         max + QStringLiteral(" !\n\nEndzeit akzeptieren ?"),
                     2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, true) == mrNein) {
        fokus = QStringLiteral("EZeit");
        return Zuweisung::Abgelehnt;
    }
    for (int n = 0; n < 30; ++n) {
        const QString z = zzeit[size_t(n)].left(8);
        if (z == kLeereZeit) continue;
        if (!(z < e) || (n > 0 && !(z > zzeit[size_t(n - 1)].left(8)))) {
            fehler(QStringLiteral("Die Zwischenzeiten sind\n\n- nicht streng monoton\n      oder\n- größer als die Endzeit !"));
            fokus = QStringLiteral("ZZeit1");
            return Zuweisung::Abgelehnt;
        }
    }
    Angabensatz& a = angaben_.at(size_t(r));
    if (char(a.Status) == ' ') a.Status = 'A';
    for (int n = 0; n < 30; ++n) a.ZZeit[size_t(n)].set(zzeit[size_t(n)].left(8));
    a.Endzeit.set(e);
    a.ZE = uint8_t(ze.trimmed().toInt());
    return Zuweisung::Gespeichert;
}

bool Laufuebersicht::pruefeNamenwechsel(const Namensatz& p) const {
    const char g = p.Geschlecht;
    const bool staffel = wkSatz_.Staffelteilnehmer > 0;
    if (staffel && g != 'S') {
        fehler(QStringLiteral("Einzel-Meldung zu einem Staffel-Wettkampf !"));
        return false;
    }
    if (!staffel && g == 'S') {
        fehler(QStringLiteral("Staffel-Meldung zu einem Einzel-Wettkampf !"));
        return false;
    }
    const char wg = wkSatz_.Geschlecht;
    const bool passt = g == '.' || (staffel && g == 'S') || !((wg == 'M' && g != 'M') || (wg == 'W' && g != 'W'));
    if (!passt) {
        fehler(QStringLiteral("Falsches Geschlecht !"));
        return false;
    }
    if (!staffel) {
        const QString y = p.Jahrgang.text(), alt = wkSatz_.AeltesterJg.text(), jung = wkSatz_.JuengsterJg.text();
        const bool falsch = (alt != QStringLiteral("u.ä.") && alt > y) || (jung != QStringLiteral("u.j.") && jung < y);
        if (falsch && ZeigeMeldung(QStringLiteral("Falscher Jahrgang !\n\nDennoch akzeptieren ?"), 2, 2, skJa, skNein, 0, 0,
                                   'E', 3, mrJa, true) != mrJa)
            return false;
    }
    if (p.Familienname.text() == QString(20, u'.')) {
        fehler(QStringLiteral("Hier können keine Platzhalter eingesetzt werden !"));
        return false;
    }
    return true;
}

void Laufuebersicht::setzeName(int r, int person) {
    Angabensatz& a = angaben_.at(size_t(r));
    a.Name = uint16_t(person);
    if (uint8_t(char(a.Status)) == 31) a.Status = ' ';
}

void Laufuebersicht::loescheZeiten() {
    const int l = staffel_;
    RecordFile<Staffelsatz> stf(sperre_.pfad(QStringLiteral("STF")));
    for (int r = 0; r < zeilenZahl(); ++r) {
        Angabensatz& a = angaben_[size_t(r)];
        if (!QByteArray(" ADFN").contains(char(a.Status))) continue;
        a.Status = ' ';
        for (auto& z : a.ZZeit) z.set(kLeereZeit);
        a.Endzeit.set(kLeereZeit);
        a.ZE = 0;
        if (l <= 0) continue;
        for (int m = 0; m < l; ++m) {
            const qint64 nr = qint64(r) * l + m + 1;
            Staffelsatz s = stf.read(nr);
            for (auto& z : s.Zeiten) z.set(kLeereZeit);
            // The heat lock's work copy in TEMP, this station's own.
            stf.writeMitRecht(schreibrechtArbeitskopie(meet_, stf.path()), nr, s);
        }
    }
}

QString Laufuebersicht::zeileNichtGespeichert(int r, const QString& was) {
    const Angabensatz& a = angaben_.at(size_t(r));
    Namensatz n;
    Vereinssatz v;
    leseName(a.Name, n, v);
    const QString ergebnis = uint8_t(char(a.Status)) == 31 ? QStringLiteral("Bahn geleert")
                                                          : statusText(a.Status, a.Endzeit.text(), a.ZE);
    return (bahnweise_ ? QStringLiteral("Lauf ") : QStringLiteral("Bahn ")) + labels_.at(r) + QStringLiteral(": ") +
           n.Familienname.text() + QStringLiteral(", ") + n.Vorname.text() + QStringLiteral(" – ") +
           (was.isEmpty() ? ergebnis : was);
}

void Laufuebersicht::speichern() {
    if (!geladen()) return;
    const TeileEinzelnGanz einzeln(QStringLiteral(
        "das Protokoll ist als veraltet markiert, bevor die erste Bahn sich ändert; jede Bahn geht für sich, eine neue "
        "Bemerkung und neue Staffelbeine werden angelegt, bevor die Meldung sie nennt"));
    meet_.AssignEventFiles(wk_);
    // Every remark a lane names lies within Meldtext.NNN before anything is written: an
    // entry is never saved with a remark the file then refuses.
    {
        Verweispruefung verweise(meet_);
        for (const Angabensatz& a : angaben_)
            if (a.TextAngaben > 0)
                verweise.pruefeNummer(wkdateien::Meldung, QStringLiteral("TextAngaben"), wk_, a.SatzNr, a.TextAngaben);
    }
    const auto meldung = meet_.meldungDatei();
    // The protocol is out of date before the first entry changes. Each entry goes in
    // under the entry file's record lock with the mark set again
    // (schreibeErgebnisUeberGelesenes): the protocol sort writes its places and clears
    // the mark under that lock, so it never writes over a lane saved here nor counts
    // the event as sorted without it.
    setzeProtokollSperre(meet_, wk_, 1);
    geschrieben();
    bool etwasGeschrieben = false;

    const auto text = meet_.meldtextDatei();
    const auto staffel = meet_.staffelDatei();
    const auto meldeerg = meet_.meldeergDatei();
    const RecordFile<Staffelsatz> stf(sperre_.pfad(QStringLiteral("STF")));
    // Each index file is read once, and only when an emptied lane needs it.
    struct Index {
        RecordFile<IndexSatz> datei;
        std::vector<IndexSatz> werte;
        bool gelesen = false;
    };
    std::array<Index, 3> indizes{Index{meet_.meldlistDatei(), {}, false}, Index{meldeerg, {}, false},
                                 Index{meet_.protokolDatei(), {}, false}};
    const Meldesatz vorlage = meldung.count() > 0 ? meldung.read(0) : meldungsVorlage();
    const int l = staffel_;
    QStringList nichtGespeichert;
    // Entry of row r written over it as last read, the protocol marked with it. A
    // refusal leaves the row unsaved (a repeated save refuses again, never writes
    // over the other station's change unseen) and names it for the message.
    const auto schreibeZeile = [&](int r, const Meldesatz& neu) {
        Meldesatz gelesen = gelesen_.at(size_t(r)), m = neu;
        if (schreibeErgebnisUeberGelesenes(meet_, meldung, wk_, angaben_[size_t(r)].SatzNr, gelesen, m) ==
            Rueckschrieb::Abgewiesen) {
            nichtGespeichert << zeileNichtGespeichert(r);
            return false;
        }
        gelesen_[size_t(r)] = m;
        return true;
    };

    gespeichert_.resize(angaben_.size());
    for (int r = 0; r < zeilenZahl(); ++r) {
        Angabensatz& a = angaben_[size_t(r)];
        // Only what the user changed goes back.
        if (!ohnePlatz_.at(size_t(r)) && zeilenStand(r, stf) == gespeichert_[size_t(r)]) continue;
        const uint8_t st = uint8_t(char(a.Status));
        if (st == 31 && a.SatzNr > 0) {
            if (!schreibeZeile(r, vorlage)) continue;
            etwasGeschrieben = true;
            geschrieben();
            for (Index& ix : indizes) {
                if (!ix.gelesen) {
                    ix.werte = ix.datei.exists() ? ix.datei.readAll() : std::vector<IndexSatz>{};
                    ix.gelesen = true;
                }
                for (size_t n = 1; n < ix.werte.size(); ++n) {
                    if (ix.werte[n] != a.SatzNr) continue;
                    ix.werte[n] = 0;
                    schreibeWertUeberGelesenen(ix.datei, qint64(n), IndexSatz(a.SatzNr), IndexSatz(0));
                    geschrieben();
                }
            }
            gespeichert_[size_t(r)] = zeilenStand(r, stf);
            continue;
        }
        if (st <= 31) continue;
        if (a.SatzNr == 0) {
            const int neu = AddEntry(meet_, true, wk_, a.Name, kLeereZeit, false, true, false);
            meet_.AssignEventFiles(wk_);
            if (neu < 0) throw MeetIoError(meldung.path(), QStringLiteral("Meldung kann nicht angelegt werden"));
            a.SatzNr = uint16_t(neu);
            gelesen_.at(size_t(r)) = meldung.read(neu);
            // The legs the new entry came with are those the row's legs go over.
            if (l > 0 && uint16_t(gelesen_[size_t(r)].StaffelAbNr) != 0)
                beineGelesen_.at(size_t(r)) = liesStaffelbeine(staffel, gelesen_[size_t(r)], l);
            ohnePlatz_.at(size_t(r)) = true;
            geschrieben();
        }
        if (ohnePlatz_.at(size_t(r))) {
            // The lane was empty when the heat was loaded.
            schreibeWertUeberGelesenen(meldeerg, startplatz_.at(size_t(r)), IndexSatz(0), IndexSatz(uint16_t(a.SatzNr)));
            ohnePlatz_.at(size_t(r)) = false;
            geschrieben();
        }
        // A new entry takes every field of its lane; an entry read earlier only the
        // fields changed here.
        Meldesatz m = gelesen_.at(size_t(r));
        const QByteArray& stand = gespeichert_[size_t(r)];
        const bool bekannt = stand.size() >= qint64(sizeof(Angabensatz));
        const Angabensatz vorher = bekannt ? recordFromBytes<Angabensatz>(stand.left(int(sizeof(Angabensatz)))) : a;
        // The remark as loaded with the heat (or last saved), which its lines go over; a
        // new remark goes over the template it starts as.
        Meldetextsatz textGelesen = vorher.Text;
        if (a.TextAngaben < 0) {
            textGelesen = text.exists() && text.count() > 0 ? text.read(0) : meldetextVorlage();
            a.TextAngaben = int16_t(text.append(textGelesen));
            geschrieben();
        }
        uebernimmGeaenderteFelder(m, a, vorher, !bekannt || vorher.SatzNr == 0);
        std::vector<Staffelsatz> beine;
        for (int b = 0; b < l; ++b) beine.push_back(stf.read(qint64(r) * l + b + 1));
        std::vector<Staffelsatz>& beineGelesen = beineGelesen_.at(size_t(r));
        const bool mitBeinen = l > 0 && uint16_t(gelesen_[size_t(r)].StaffelAbNr) != 0 && beineGelesen.size() == beine.size();
        if (mitBeinen) {
            // The entry and its legs in one step, each only over what was read: a leg's
            // swimmer or time another station saved meanwhile stays, and where it
            // changed the same one, neither the entry nor a leg is written.
            Staffelmeldung gelesen{gelesen_[size_t(r)], beineGelesen}, neu{m, beine};
            if (schreibeStaffelmeldungUeberGelesenes(meet_, meldung, wk_, a.SatzNr, staffel, gelesen, neu) ==
                Rueckschrieb::Abgewiesen) {
                nichtGespeichert << zeileNichtGespeichert(r);
                continue;
            }
            gelesen_[size_t(r)] = neu.meldung;
            beineGelesen = neu.beine;
        } else if (!schreibeZeile(r, m)) {
            continue;
        }
        m = gelesen_[size_t(r)];
        etwasGeschrieben = true;
        geschrieben();
        bool bemerkungAbgewiesen = false;
        if (a.TextAngaben > 0 && recordBytes(a.Text) != recordBytes(textGelesen)) {
            // Only the lines changed here, over the remark as loaded: a line another
            // station wrote meanwhile (the disqualification run) stays; where it wrote
            // the same line, the remark is not saved and the lane is named.
            Meldetextsatz neuerText = a.Text;
            if (schreibeUeberGelesenes(text, a.TextAngaben, textGelesen, neuerText, aufbauMeldetextsatz()) ==
                Rueckschrieb::Abgewiesen) {
                nichtGespeichert << zeileNichtGespeichert(r, QStringLiteral("Bemerkung"));
                bemerkungAbgewiesen = true;
            } else {
                a.Text = neuerText;
                geschrieben();
            }
        }
        if (l > 0 && !mitBeinen) {
            // A relay entry without legs gets new ones at the end (record 0, the template,
            // is never written), and the entry names them. Legs another station gave it
            // meanwhile take the fields changed here over the empty legs shown.
            if (uint16_t(m.StaffelAbNr) == 0) {
                if (legeStaffelbeineAn(staffel, m, beine) != 0) schreibeZeile(r, m);
                beineGelesen = liesStaffelbeine(staffel, gelesen_[size_t(r)], l);
            } else if (schreibeStaffelbeineUeberGelesenes(meldung, a.SatzNr, staffel, m, beineGelesen, beine) == Rueckschrieb::Abgewiesen) {
                nichtGespeichert << zeileNichtGespeichert(r);
                continue;
            }
            a.StaffelAbNr = gelesen_[size_t(r)].StaffelAbNr;
            geschrieben();
        }
        gespeichert_[size_t(r)] = zeilenStand(r, stf);
        if (bemerkungAbgewiesen) {
            // Saved with the remark as loaded: a second save tries it again, over that
            // copy, and is refused again rather than dropping it unseen.
            Angabensatz s = recordFromBytes<Angabensatz>(gespeichert_[size_t(r)].left(int(sizeof(Angabensatz))));
            s.Text = textGelesen;
            gespeichert_[size_t(r)].replace(0, qsizetype(sizeof(Angabensatz)), recordBytes(s));
        }
    }
    if (!nichtGespeichert.isEmpty())
        fehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nichtGespeichert.join(u'\n')));
    // The legs written last count for the protocol's record marks too.
    if (etwasGeschrieben) setzeProtokollSperre(meet_, wk_, 1);
}

} // namespace wellar
