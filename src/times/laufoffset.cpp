#include "laufoffset.h"
#include "satzvergabe.h"

#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "heats/protokollsortierung.h"
#include "hinweis.h"
#include "laufuebersicht.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "scaling.h"
#include "texte.h"
#include "werkzeughelfer.h"
#include "wktitel.h"
#include "zeiten.h"
#include "wettkampftitel.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace wellar {

using zeitwerkzeug::mitFehlerbox;

Offset_Satz ladeLaufOffsetSatz(Meet& meet, int wk) {
    const std::vector<Offset_Satz> saetze = ergaenzeOffsetsDatei(meet);
    if (wk < 0 || wk >= int(saetze.size()))
        throw MeetIoError(meet.path(kOffsetsDat), QStringLiteral("Für die WK-Nr. %1 gibt es keine Lauf-Offsets.").arg(wk));
    return saetze[size_t(wk)];
}

std::array<QString, 20> laufOffsetTexte(const Offset_Satz& s) {
    std::array<QString, 20> o;
    for (size_t k = 0; k < 20; ++k) o[k] = s.Offset[k].text();
    return o;
}

std::array<QString, 20> ladeLaufOffsets(Meet& meet, int wk) { return laufOffsetTexte(ladeLaufOffsetSatz(meet, wk)); }

bool speichereLaufOffsets(Meet& meet, int wk, Offset_Satz& gelesen, const std::array<QString, 20>& offsets) {
    ladeLaufOffsetSatz(meet, wk);  // the file completed, an event without a record refused
    // Each heat's offset a field of its own: one another station saved meanwhile for a
    // heat left here stays.
    static const Satzaufbau aufbau = [] {
        Satzaufbau a;
        a.felder.push_back(WELLAR_FELD(Offset_Satz, WK_Nr));
        fuegeElementeHinzu(a.felder, qint64(offsetof(Offset_Satz, Offset)), qint64(sizeof(PStr<12>)), 20);
        return a;
    }();
    Offset_Satz neu = gelesen;
    neu.WK_Nr = int16_t(wk);
    for (size_t k = 0; k < 20; ++k)
        if (offsets[k].left(12) != gelesen.Offset[k].text()) neu.Offset[k].set(offsets[k].left(12));
    Offset_Satz jetzt{};
    const bool geschrieben = schreibeUeberGelesenes(meet.file<Offset_Satz>(kOffsetsDat), wk, gelesen, neu, aufbau, &jetzt) !=
                             Rueckschrieb::Abgewiesen;
    gelesen = jetzt;
    return geschrieben;
}

bool laufOffsetGueltig(const QString& t) {
    if (t.size() < 11) return false;
    for (int i : {0, 1, 4, 7, 9, 10})
        if (!t.at(i).isDigit()) return false;
    for (int i : {3, 6})
        if (t.at(i) < u'0' || t.at(i) > u'5') return false;
    return true;
}

bool laufOffsetsNichtMonoton(const std::array<QString, 20>& offsets, int maxLauf) {
    for (int n = std::min(maxLauf, 20); n >= 2; --n)
        if (!(offsets[size_t(n - 2)] < offsets[size_t(n - 1)])) return true;
    return false;
}

int bestimmeMaxLauf(const std::vector<Meldesatz>& m) {
    int maxLauf = 0;
    for (size_t r = 1; r < m.size(); ++r) maxLauf = std::max(maxLauf, int(m[r].FreiwasserLaufNr));
    return maxLauf;
}

bool offsetDurchfuehrbar(const std::vector<Meldesatz>& m) {
    for (size_t r = 1; r < m.size(); ++r)
        if (char(m[r].Status) == 'A' && m[r].ZZeit[0].text() != kLeereZeit) return false;
    return true;
}

namespace {

// Seconds of a stored time, in the hour form ("A0512,34") or the minute form (" 5:12,34").
double gespeicherteSekunden(const QString& t) {
    if (!t.isEmpty() && t.at(0) >= u'@' && t.at(0) <= u'~')
        return TimeTextToSeconds(FormatTimeForOutput(t, Zeitform::Stunden, true), Zeitform::Stunden);
    return TimeTextToSeconds(t, Zeitform::Minuten);
}

// ZZeit1 holds the final time the correction saved, not a split of the swim: the
// correction touched only entries of a heat and took an offset off a final time, so
// the saved time is never shorter than the final time that stands now. A real split
// is shorter; put back over the final time it would replace it for good.
bool haeltGesicherteEndzeit(const Meldesatz& m) {
    if (m.ZZeit[0].text() == kLeereZeit || m.FreiwasserLaufNr < 1 || m.FreiwasserLaufNr > 20) return false;
    const double endzeit = gespeicherteSekunden(m.Endzeit.text());
    return endzeit > 0 && gespeicherteSekunden(m.ZZeit[0].text()) >= endzeit;
}

} // namespace

bool offsetStornierbar(const std::vector<Meldesatz>& m) {
    for (size_t r = 1; r < m.size(); ++r)
        if (haeltGesicherteEndzeit(m[r])) return true;
    return false;
}

OffsetKorrektur korrigiereEndzeiten(Meet& meet, int wk, const std::array<QString, 20>& offsets,
                                    const std::function<void(int)>& nachDemLesen) {
    OffsetKorrektur e;
    meet.AssignEventFiles(wk);
    const auto datei = meet.meldungDatei();
    const std::vector<Meldesatz> alle = datei.readAll();
    bool markiert = false;
    for (size_t r = 1; r < alle.size(); ++r) {
        Meldesatz m = alle[r];
        const int k = m.FreiwasserLaufNr;
        if (char(m.Status) != 'A' || k < 1 || k > 20) continue;
        // The saved time is the only copy of the original: never corrected twice.
        if (m.ZZeit[0].text() != kLeereZeit) continue;
        const double offset = TimeTextToSeconds(offsets[size_t(k - 1)], Zeitform::Stunden);
        const double endzeit =
            TimeTextToSeconds(FormatTimeForOutput(m.Endzeit.text(), Zeitform::Stunden, true), Zeitform::Stunden);
        const double neu = endzeit - offset;
        // A final time of nothing could not be told from a swim without one when the
        // correction is cancelled.
        if (neu <= 0) {
            e.uebergangen << QStringLiteral("Lauf %1: Meldung Nr. %2").arg(k).arg(r);
            continue;
        }
        QString text = SecondsToTimeText(neu, Zeitform::Stunden);
        while (text.size() > 11) text.remove(0, 1);
        const QString gespeichert = FormatTimeForStorage(text, Zeitform::Stunden);
        if (!markiert) {
            setzeProtokollSperre(meet, wk, 1);
            markiert = true;
        }
        m.ZZeit[0].set(m.Endzeit.text());
        m.Endzeit.set(gespeichert);
        // Only over the entry as read: a time another station saved meanwhile is not
        // corrected from the old one.
        Meldesatz gelesen = alle[r];
        if (nachDemLesen) nachDemLesen(int(r));
        if (schreibeUeberGelesenes(datei, qint64(r), gelesen, m, aufbauMeldesatz()) == Rueckschrieb::Abgewiesen) {
            e.abgewiesen << QStringLiteral("Lauf %1: %2").arg(k).arg(benennePerson(meet, alle[r].Name));
            continue;
        }
        ++e.korrigiert;
    }
    return e;
}

OffsetStorno storniereEndzeiten(Meet& meet, int wk, const std::function<void(int)>& nachDemLesen) {
    meet.AssignEventFiles(wk);
    const auto datei = meet.meldungDatei();
    const std::vector<Meldesatz> alle = datei.readAll();
    OffsetStorno e;
    bool markiert = false;
    for (size_t r = 1; r < alle.size(); ++r) {
        Meldesatz m = alle[r];
        if (!haeltGesicherteEndzeit(m)) continue;
        if (!markiert) {
            setzeProtokollSperre(meet, wk, 1);
            markiert = true;
        }
        // A disqualification or withdrawal given after the correction stays.
        m.Endzeit.set(m.ZZeit[0].text());
        m.ZZeit[0].set(kLeereZeit);
        Meldesatz gelesen = alle[r];
        if (nachDemLesen) nachDemLesen(int(r));
        if (schreibeUeberGelesenes(datei, qint64(r), gelesen, m, aufbauMeldesatz()) == Rueckschrieb::Abgewiesen) {
            e.abgewiesen << QStringLiteral("Lauf %1: %2").arg(int(m.FreiwasserLaufNr)).arg(benennePerson(meet, alle[r].Name));
            continue;
        }
        ++e.storniert;
    }
    return e;
}

namespace {

const QString kMeldungLaufOffset = QStringLiteral("Bitte geben Sie den Offset als Stunden:Minuten:Sekunden,Hundertstel ein !");

QString abgewiesenText(const QStringList& abgewiesen, const QString& was) {
    return textSatzInzwischenGeaendert(was + QStringLiteral(" bei\n") + abgewiesen.join(u'\n'));
}

} // namespace

QString offsetKorrekturMeldung(const OffsetKorrektur& e) {
    QString text = e.abgewiesen.isEmpty() ? QStringLiteral("Die Endzeiten-Korrektur\n\nwurde durchgeführt.")
                                          : abgewiesenText(e.abgewiesen, QStringLiteral("Nicht korrigiert wurden die Endzeiten"));
    if (!e.uebergangen.isEmpty())
        text += QStringLiteral("\n\nDer Offset ist größer als die Endzeit bei\n") + e.uebergangen.join(u'\n') +
                QStringLiteral("\n\nDiese Endzeiten wurden nicht korrigiert.");
    return text;
}

QString offsetStornoMeldung(const OffsetStorno& e) {
    return e.abgewiesen.isEmpty() ? QStringLiteral("Die Endzeiten-Korrektur\n\nwurde storniert.")
                                  : abgewiesenText(e.abgewiesen, QStringLiteral("Nicht storniert wurde die Endzeiten-Korrektur"));
}

// ------------------------------------------------------------------ dialog

TLauf_Offset::TLauf_Offset(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("Lauf_Offset"));
    setWindowTitle(QStringLiteral("Lauf-Offset"));
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* lWk = new QLabel(QStringLiteral(" &Wk-Nr."), this);
    lWk->setObjectName(QStringLiteral("LabelWK"));
    vonWK = new QComboBox(this);
    vonWK->setObjectName(QStringLiteral("vonWK"));
    lWk->setBuddy(vonWK);
    TitelAnzeige = new QLabel(this);
    TitelAnzeige->setObjectName(QStringLiteral("TitelAnzeige"));
    TitelAnzeige->hide();
    oben->addWidget(lWk);
    oben->addWidget(vonWK);
    oben->addWidget(TitelAnzeige, 1);
    haupt->addLayout(oben);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->hide();
    auto* pL = new QHBoxLayout(Panel1);
    auto* scroll = new QScrollArea(Panel1);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    auto* innen = new QWidget(scroll);
    auto* gL = new QGridLayout(innen);
    for (int n = 0; n < 20; ++n) {
        LaufLabel[size_t(n)] = new QLabel(QStringLiteral(" Lauf ") + QString::number(n + 1), innen);
        OffsetLabel[size_t(n)] = new QLabel(QStringLiteral(" Offset: "), innen);
        auto* f = new ui::Wertfeld(innen);
        f->setObjectName(QStringLiteral("Offset%1").arg(n + 1));
        ui::deklariereFeld(f, ui::Feldart::Uhrzeit, QStringLiteral("!00:00:00,00;1;_"));
        f->setText(kKeinLaufOffset);
        f->setAlignment(Qt::AlignCenter);
        // The next heat's field comes into view with the one entered; a malformed offset keeps the focus.
        ui::mitFeldschritten(
            f,
            [this, n] {
                QWidget* naechstes = n + 1 < 20 && !Offset[size_t(n + 1)]->isHidden() ? Offset[size_t(n + 1)] : Offset[size_t(n)];
                if (auto* s = findChild<QScrollArea*>(QStringLiteral("ScrollBox1"))) s->ensureWidgetVisible(naechstes);
            },
            [f] { return laufOffsetGueltig(f->angezeigt()) || ui::weiseZurueck(f, kMeldungLaufOffset); });
        connect(f, &QLineEdit::textChanged, this, &TLauf_Offset::Setze_Fehlerhinweis);
        Offset[size_t(n)] = f;
        gL->addWidget(LaufLabel[size_t(n)], n, 0);
        gL->addWidget(OffsetLabel[size_t(n)], n, 1);
        gL->addWidget(f, n, 2);
        for (QWidget* w : std::initializer_list<QWidget*>{LaufLabel[size_t(n)], OffsetLabel[size_t(n)], f}) w->hide();
    }
    gL->setRowStretch(20, 1);
    scroll->setWidget(innen);
    scroll->setWidgetResizable(true);
    pL->addWidget(scroll, 1);
    auto* rechts = new QVBoxLayout;
    LabelLaden = new QLabel(Panel1);
    LabelLaden->setObjectName(QStringLiteral("LabelLaden"));
    Schalter_Speichern = new QPushButton(QStringLiteral("speichern"), Panel1);
    Schalter_Speichern->setObjectName(QStringLiteral("Schalter_Speichern"));
    Schalter_Laden = new QPushButton(QStringLiteral("neu laden"), Panel1);
    Schalter_Laden->setObjectName(QStringLiteral("Schalter_Laden"));
    auto* l1 = new QLabel(QStringLiteral("Endzeiten-Korrektur"), Panel1);
    Schalter_Durchfuehren = new QPushButton(QStringLiteral("durchführen"), Panel1);
    Schalter_Durchfuehren->setObjectName(QStringLiteral("Schalter_Durchfuehren"));
    Schalter_Storno = new QPushButton(QStringLiteral("stornieren"), Panel1);
    Schalter_Storno->setObjectName(QStringLiteral("Schalter_Storno"));
    Fehlerhinweis = new QFrame(Panel1);
    Fehlerhinweis->setObjectName(QStringLiteral("Fehlerhinweis"));
    Fehlerhinweis->setStyleSheet(QStringLiteral("QFrame#Fehlerhinweis { background: yellow; }"));
    auto* fL = new QVBoxLayout(Fehlerhinweis);
    auto* l2 = new QLabel(QStringLiteral("Die Offsets sind nicht streng monoton steigend !"), Fehlerhinweis);
    l2->setObjectName(QStringLiteral("Label2"));
    l2->setWordWrap(true);
    fL->addWidget(l2);
    Fehlerhinweis->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{LabelLaden, Schalter_Speichern, Schalter_Laden, l1, Schalter_Durchfuehren,
                                                      Schalter_Storno, Fehlerhinweis})
        rechts->addWidget(w);
    rechts->addStretch(1);
    pL->addLayout(rechts);
    haupt->addWidget(Panel1, 1);

    auto* unten = new QHBoxLayout;
    SchalterAbbruch = new QPushButton(QStringLiteral("&Ende"), this);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    ui::setzeSchalterKind(SchalterAbbruch, skEnde);
    SchalterAbbruch->setText(QStringLiteral("&Ende"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    unten->addStretch(1);
    unten->addWidget(SchalterAbbruch);
    unten->addWidget(HelpBtn);
    haupt->addLayout(unten);

    connect(vonWK, qOverload<int>(&QComboBox::activated), this, &TLauf_Offset::vonWKChange);
    connect(Schalter_Speichern, &QPushButton::clicked, this, &TLauf_Offset::Offsets_Speichern);
    connect(Schalter_Laden, &QPushButton::clicked, this, &TLauf_Offset::Offsets_Laden);
    connect(Schalter_Durchfuehren, &QPushButton::clicked, this, &TLauf_Offset::Schalter_DurchfuehrenClick);
    connect(Schalter_Storno, &QPushButton::clicked, this, &TLauf_Offset::Schalter_StornoClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Lauf_Offsets")); });
}

void TLauf_Offset::Scalieren() { ui::Scalieren(this); }

void TLauf_Offset::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (aktiviert_) return;
    aktiviert_ = true;
    mitFehlerbox([this] { FormActivate(); });
}

void TLauf_Offset::FormActivate() {
    vonWK->clear();
    vonWK->addItems(meet_.listeWkFolge);
    vonWK->setCurrentIndex(-1);
    maxLauf = 0;
    ergaenzeOffsetsDatei(meet_);
    vonWK->setFocus();
}

std::array<QString, 20> TLauf_Offset::felder() const {
    std::array<QString, 20> o;
    for (size_t k = 0; k < 20; ++k) o[k] = Offset[k]->angezeigt();
    return o;
}

void TLauf_Offset::vonWKChange() {
    setEnabled(false);
    Panel1->hide();
    struct Frei {
        TLauf_Offset* d;
        ~Frei() { d->setEnabled(true); }
    } frei{this};
    const int wk = vonWK->currentIndex() + 1;
    if (wk < 1) return;
    mitFehlerbox([this, wk] {
        meet_.AssignEventFiles(wk);
        const WkTitelSatz t = meet_.wkTitelDatei().read(wk);
        meet_.puffer().wk = t;
        const char g = char(t.Geschlecht);
        TitelAnzeige->setText(TrimBlanks(t.Name.text()) + ausuebungsZusatz(t.Ausuebung) +
                              (g == 'M' ? QStringLiteral(", männlich") : g == 'W' ? QStringLiteral(", weiblich")
                                                                         : g == 'X' ? QStringLiteral(", mixed")
                                                                                    : QString()));
        maxLauf = bestimmeMaxLauf(meet_.meldungDatei().readAll());
        for (int n = 0; n < 20; ++n)
            for (QWidget* w : std::initializer_list<QWidget*>{LaufLabel[size_t(n)], OffsetLabel[size_t(n)], Offset[size_t(n)]})
                w->setVisible(n < maxLauf);
        Offsets_Laden();
        LabelLaden->setText(QStringLiteral("Offsets\nfür WK-Nr. ") + TrimBlanks(vonWK->currentText()));
        Panel1->show();
        TitelAnzeige->show();
    });
}

void TLauf_Offset::Offsets_Laden() {
    const int wk = vonWK->currentIndex() + 1;
    if (wk < 1) return;
    mitFehlerbox([this, wk] {
        gelesen_ = ladeLaufOffsetSatz(meet_, wk);
        zeigeOffsets();
    });
}

void TLauf_Offset::zeigeOffsets() {
    const auto o = laufOffsetTexte(gelesen_);
    for (int n = 0; n < 20; ++n) {
        gezeigt_[size_t(n)] = n < maxLauf ? o[size_t(n)] : kKeinLaufOffset;
        Offset[size_t(n)]->setText(gezeigt_[size_t(n)]);
    }
    Setze_Fehlerhinweis();
    Setze_Schalter();
}

void TLauf_Offset::Offsets_Speichern() {
    const int wk = vonWK->currentIndex() + 1;
    if (wk < 1) return;
    mitFehlerbox([this, wk] {
        // Only the offsets typed here go over the record as shown; the others (a heat
        // without swimmers shows none) keep what the file holds.
        std::array<QString, 20> o = laufOffsetTexte(gelesen_);
        const std::array<QString, 20> f = felder();
        for (size_t k = 0; k < 20; ++k)
            if (f[k] != gezeigt_[k]) o[k] = f[k];
        if (speichereLaufOffsets(meet_, wk, gelesen_, o)) {
            gezeigt_ = f;
            return;
        }
        ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: die Lauf-Offsets von ") +
                                                 benenneWettkampf(meet_, wk)),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        // What the other station saved is shown; the user types the change again.
        zeigeOffsets();
    });
}

void TLauf_Offset::Setze_Fehlerhinweis() { Fehlerhinweis->setVisible(laufOffsetsNichtMonoton(felder(), maxLauf)); }

void TLauf_Offset::Setze_Schalter() {
    const std::vector<Meldesatz> m = meet_.meldungDatei().readAll();
    Schalter_Durchfuehren->setEnabled(offsetDurchfuehrbar(m));
    Schalter_Storno->setEnabled(offsetStornierbar(m));
}

void TLauf_Offset::Schalter_DurchfuehrenClick() {
    const int wk = vonWK->currentIndex() + 1;
    if (wk < 1) return;
    for (int n = 0; n < maxLauf && n < 20; ++n) {
        const auto offset = Offset[size_t(n)]->wert();
        if (!offset) return;
        if (!laufOffsetGueltig(*offset)) {
            ui::weiseZurueck(Offset[size_t(n)], kMeldungLaufOffset);
            return;
        }
    }
    setEnabled(false);
    OffsetKorrektur e;
    const bool ok = mitFehlerbox([&] {
        e = korrigiereEndzeiten(meet_, wk, felder());
        Setze_Schalter();
    });
    setEnabled(true);
    if (!ok) return;
    ZeigeMeldung(offsetKorrekturMeldung(e), 1, 1, skOK, 0, 0, 0, e.abgewiesen.isEmpty() ? 'I' : 'E', 3, mrOK, false);
}

void TLauf_Offset::Schalter_StornoClick() {
    const int wk = vonWK->currentIndex() + 1;
    if (wk < 1) return;
    setEnabled(false);
    OffsetStorno e;
    const bool ok = mitFehlerbox([&] {
        e = storniereEndzeiten(meet_, wk);
        Setze_Schalter();
    });
    setEnabled(true);
    if (!ok) return;
    ZeigeMeldung(offsetStornoMeldung(e), 1, 1, skOK, 0, 0, 0, e.abgewiesen.isEmpty() ? 'I' : 'E', 3, mrOK, false);
}

} // namespace wellar
