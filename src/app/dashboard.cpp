// The dashboard of the main window: its buttons on the grid of the SpeedPos labels,
// the meet's profile, the closing of gaps, the pictures of the view size and the
// warning images of switched-off automatic checks.
#include "hauptfenster.h"

#include "hinweis.h"
#include "scaling.h"
#include "speedbuttons.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace wellar {

namespace {

QLabel* marke(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::red);
    l->setPalette(pal);
    l->hide();
    return l;
}

QLabel* warnung(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setScaledContents(true);
    l->hide();
    return l;
}

QLabel* warnungsText(QWidget* eltern, const QString& name, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(6);
    l->setFont(f);
    l->hide();
    return l;
}

} // namespace

void TForm1::baueDashboard() {
    QWidget* flaeche = centralWidget();
    for (int i = 1; i <= 10; ++i) {
        auto* pos = new QLabel(flaeche);
        pos->setObjectName(QStringLiteral("SpeedPos%1").arg(i, 2, 10, QLatin1Char('0')));
        pos->hide();
        speedPos_ << pos;
    }
    // The red markers lie behind their toggle buttons, so they come first.
    LabelSammeln = marke(flaeche, QStringLiteral("LabelSammeln"));
    LabelAnonym = marke(flaeche, QStringLiteral("LabelAnonym"));
    LabelSonderwertung = marke(flaeche, QStringLiteral("LabelSonderwertung"));

    for (const SpeedButtonDef& d : speedButtonDefs()) {
        auto* b = new QToolButton(flaeche);
        b->setObjectName(speedButtonName(d.nr));
        b->setProperty(kTagEigenschaft, d.tag);
        b->setProperty("Hinweis", QString::fromUtf8(d.hinweis));
        b->setToolTip(QString::fromUtf8(d.hinweis));
        b->setFocusPolicy(Qt::NoFocus);
        // Three buttons stay down until clicked again.
        b->setCheckable(d.nr == 21 || d.nr == 27 || d.nr == 38);
        b->setProperty("Kontextmenue", d.nr == 1 || d.nr == 20 ? QStringLiteral("PopupLeerMenu") : QStringLiteral("PopupMenu1"));
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this, [this, b](const QPoint& p) {
            if (b->property("Kontextmenue").toString() == QLatin1String("PopupMenu1")) PopupMenu1->popup(b->mapToGlobal(p));
        });
        const int nr = d.nr;
        connect(b, &QToolButton::clicked, this, [this, nr] { speedButtonGeklickt(nr); });
        b->hide();
        speedButtons_ << b;
        buttonBefehl_ << QString::fromUtf8(d.befehl);
        buttonSender_ << QString::fromUtf8(d.sender);
    }

    WarnungIDKontrolle = warnung(flaeche, QStringLiteral("WarnungIDKontrolle"));
    WarnungStartanzahl = warnung(flaeche, QStringLiteral("WarnungStartanzahl"));
    WarnungDoppelteStaffelteilnehmer = warnung(flaeche, QStringLiteral("WarnungDoppelteStaffelteilnehmer"));
    WarnungStaffelnamen = warnung(flaeche, QStringLiteral("WarnungStaffelnamen"));
    LabelIDKontrolle = warnungsText(flaeche, QStringLiteral("LabelIDKontrolle"), QStringLiteral("ID"));
    LabelStartanzahl = warnungsText(flaeche, QStringLiteral("LabelStartanzahl"), QStringLiteral("max"));
    LabelDoppelteStaffelteilnehmer = warnungsText(flaeche, QStringLiteral("LabelDoppelteStaffelteilnehmer"), QStringLiteral("2x"));
    LabelStaffelnamen = warnungsText(flaeche, QStringLiteral("LabelStaffelnamen"), QStringLiteral("Name"));
}

QToolButton* TForm1::SpeedMenu(int nr) const { return speedButtons_.value(nr - 1); }
QLabel* TForm1::SpeedPos(int nr) const { return speedPos_.value(nr - 1); }

void TForm1::setzeButton(int nr, bool sichtbar) { SpeedMenu(nr)->setVisible(sichtbar); }

void TForm1::ladeButtonBild(int nr, bool freiwasser) {
    const SpeedButtonDef& d = speedButtonDef(nr);
    const char* name = freiwasser && *d.bildFreiwasser ? d.bildFreiwasser : d.bild;
    const QString datei = ui::viewSizeDatei(QString::fromUtf8(name));
    if (datei.isEmpty() || !ui::ladeSchalterBild(SpeedMenu(nr), datei))
        throw MeetIoError(ui::programmordner() + QLatin1Char('/') + ui::GetViewSizeText() + QLatin1Char('/') +
                              QString::fromUtf8(name),
                          QStringLiteral("Bild nicht gefunden"));
}

void TForm1::LoadButtonGlyphs() {
    const bool freiwasser = meet_.isOpen() && meet_.puffer().titel.Freiwasser;
    // A missing picture is reported once; the other buttons still get theirs.
    QStringList fehlend;
    for (int nr = 1; nr <= kAnzahlSpeedButtons; ++nr) {
        try {
            ladeButtonBild(nr, freiwasser);
        } catch (const MeetIoError& e) {
            fehlend << e.path();
        }
    }
    const QString gefahr = ui::viewSizeDatei(QStringLiteral("gefahrstelle.gif"));
    const QPixmap bild(gefahr);
    if (bild.isNull()) fehlend << ui::programmordner() + QLatin1Char('/') + ui::GetViewSizeText() + QStringLiteral("/gefahrstelle.gif");
    for (QLabel* w : {WarnungIDKontrolle, WarnungStartanzahl, WarnungDoppelteStaffelteilnehmer, WarnungStaffelnamen})
        w->setPixmap(bild);
    if (!fehlend.isEmpty())
        ZeigeMeldung(QStringLiteral("Folgende Bilder wurden nicht gefunden:\n\n") + fehlend.join(QLatin1Char('\n')), 1, 1,
                     skOK, 0, 0, 0, 'E', 3, mrOK, true);
}

void TForm1::zieleButtonsNachVeranstaltungsart(bool freiwasser) {
    const auto hinweis = [this](int nr, const QString& text) { SpeedMenu(nr)->setProperty("Hinweis", text); };
    QToolButton* b6 = SpeedMenu(6);
    if (freiwasser) {
        hinweis(5, QStringLiteral(" Ausdruck der Meldungsliste "));
        buttonBefehl_[5 - 1] = QStringLiteral("Meldungsliste2Click");
        b6->move(SpeedMenu(18)->x(), SpeedMenu(20)->y());
        hinweis(6, QStringLiteral(" Stoppuhr "));
        buttonBefehl_[6 - 1] = QStringLiteral("Stoppuhr1Click");
        hinweis(29, QStringLiteral(" Eingabe der Startnummern "));
        buttonBefehl_[29 - 1] = QStringLiteral("Startnummern1Click");
        buttonSender_[29 - 1] = QStringLiteral("Startnummern1");
    } else {
        hinweis(5, QStringLiteral(" Ausdruck des Meldeergebnisses "));
        buttonBefehl_[5 - 1] = QStringLiteral("Meldeergebnis2Click");
        b6->move(SpeedMenu(2)->x(), SpeedMenu(5)->y());
        hinweis(6, QStringLiteral(" Ausdruck der Startkarten "));
        buttonBefehl_[6 - 1] = QStringLiteral("StartKarten1Click");
        hinweis(29, QStringLiteral(" Mannschafts-Aufstellung "));
        buttonBefehl_[29 - 1] = QStringLiteral("MannschaftsAufstellung1Click");
        buttonSender_[29 - 1] = QStringLiteral("MannschaftsAufstellung1");
    }
    // Pictures of a missing file keep the old picture; LoadButtonGlyphs reports them.
    for (int nr : {6, 29}) {
        try {
            ladeButtonBild(nr, freiwasser);
        } catch (const MeetIoError&) {
        }
    }
    SpeedMenu(4)->move(SpeedMenu(21)->x(), SpeedMenu(4)->y());
    hinweis(31, QStringLiteral(" Eingabe der Abmeldungen \n (gesamte Veranstaltung) "));
    hinweis(32, QStringLiteral(" Eingabe der Abmeldungen \n (einzelne Strecken) "));
}

void TForm1::PlaceDashboardButton(QToolButton* b) {
    const int tag = b->property(kTagEigenschaft).toInt();
    const int zeile = int(std::lround(tag / 100.0));
    const int spalte = tag - 100 * zeile;
    if (spalte >= 1 && spalte <= 10) b->move(SpeedPos(spalte)->x(), b->y());
    if (zeile >= 1 && zeile <= 10) b->move(b->x(), SpeedPos(zeile)->x());
}

namespace {

int rasterschritt(const TForm1& f) { return f.SpeedPos(2)->x() - f.SpeedPos(1)->x(); }

} // namespace

void TForm1::zentriereMarke(int nr) {
    QLabel* l = nr == 21 ? LabelSammeln : nr == 27 ? LabelAnonym : LabelSonderwertung;
    QToolButton* b = SpeedMenu(nr);
    l->move(b->x() - (l->width() - b->width()) / 2, b->y() - (l->height() - b->height()) / 2);
}

void TForm1::ShiftDashboardButtonLeft(QToolButton* b) { b->move(b->x() - rasterschritt(*this), b->y()); }
void TForm1::ShiftDashboardButtonUp(QToolButton* b) { b->move(b->x(), b->y() - rasterschritt(*this)); }

void TForm1::platziereDashboard(bool kompakt) {
    for (int nr = 1; nr <= kAnzahlSpeedButtons; ++nr) {
        PlaceDashboardButton(SpeedMenu(nr));
        if (nr == 21 || nr == 27 || nr == 38) zentriereMarke(nr);
    }
    if (!kompakt) return;

    const auto zeilen = dashboardZeilen();
    const auto verborgen = [this](int nr) { return SpeedMenu(nr)->isHidden(); };
    const auto mitMarke = [this](int nr, auto schiebe) {
        schiebe(SpeedMenu(nr));
        if (nr == 21 || nr == 27 || nr == 38) zentriereMarke(nr);
    };
    // Gaps within rows.
    for (const std::vector<int>& zeile : zeilen)
        for (size_t i = 0; i < zeile.size(); ++i)
            if (verborgen(zeile[i]))
                for (size_t j = i + 1; j < zeile.size(); ++j)
                    mitMarke(zeile[j], [this](QToolButton* b) { ShiftDashboardButtonLeft(b); });
    // Empty rows from row 4 on; rows 1 to 3 keep their place.
    for (size_t r = 3; r + 1 < zeilen.size(); ++r) {
        if (!std::all_of(zeilen[r].begin(), zeilen[r].end(), verborgen)) continue;
        for (size_t darunter = r + 1; darunter < zeilen.size(); ++darunter)
            for (int nr : zeilen[darunter]) mitMarke(nr, [this](QToolButton* b) { ShiftDashboardButtonUp(b); });
    }
}

void TForm1::LayoutDashboard() {
    platziereDashboard(false);
    // The meet's profile hides buttons; without any profile nothing more is hidden.
    if (const auto profil = dashboardProfil(meet_))
        for (int nr = 1; nr <= kAnzahlSpeedButtons; ++nr)
            if (!(*profil)[size_t(nr - 1)]) SpeedMenu(nr)->hide();
    platziereDashboard(true);
}

void TForm1::platziereWarnungen() {
    QLabel* const bilder[] = {WarnungStaffelnamen, WarnungDoppelteStaffelteilnehmer, WarnungStartanzahl, WarnungIDKontrolle};
    QLabel* const texte[] = {LabelStaffelnamen, LabelDoppelteStaffelteilnehmer, LabelStartanzahl, LabelIDKontrolle};
    const QString hinweise[] = {
        QStringLiteral("autom. Prüfung\n\"Staffelnamen\"\nist deaktiviert"),
        QStringLiteral("autom. Prüfung\n\"doppelte Staffelteilnehmer\"\nist deaktiviert"),
        QStringLiteral("autom. Prüfung\n\"Startanzahl\"\nist deaktiviert"),
        QStringLiteral("\"autom. ID-Kontrolle\"\nist deaktiviert"),
    };
    int links = width() - WarnungStaffelnamen->width() - SpeedMenu(1)->x();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            // Each to the left of the previous one; halves round to even.
            const int breite = bilder[i] == WarnungIDKontrolle ? WarnungIDKontrolle->width() : WarnungStartanzahl->width();
            links -= int(std::nearbyint(breite * 7.0 / 6.0));
        }
        bilder[i]->move(links, bilder[i]->y());
        bilder[i]->setToolTip(hinweise[i]);
        texte[i]->setGeometry(bilder[i]->geometry());
        texte[i]->setToolTip(hinweise[i]);
    }
}

} // namespace wellar
