#include "tveranstaltungsabschnitte.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"

#include <algorithm>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace wellar {

TVeranstaltungsAbschnitte::TVeranstaltungsAbschnitte(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("VeranstaltungsAbschnitte"));
    setWindowTitle(QStringLiteral("Veranstaltungs-Abschnitte"));
    resize(420, 540);
    FreiwasserZeitplan = false;

    auto* gruppe = benannt(new QFrame(this), "GruppeAbschnitte");
    gruppe->setGeometry(8, 8, 404, 420);
    // The captions stand on two lines where they need them ("Kari-" over "Sitzung"),
    // at the foot of their row, over their columns.
    Label2 = benannt(new QLabel(QStringLiteral("Datum"), gruppe), "Label2");
    Label2->setGeometry(38, 0, 60, 30);
    Label3 = benannt(new QLabel(QStringLiteral("Einlass"), gruppe), "Label3");
    Label3->setGeometry(106, 0, 50, 30);
    Label4 = benannt(new QLabel(QStringLiteral("Kari- Sitzung"), gruppe), "Label4");
    Label4->setGeometry(158, 0, 58, 30);
    Label4->setWordWrap(true);
    Label5 = benannt(new QLabel(QStringLiteral("Beginn"), gruppe), "Label5");
    Label5->setGeometry(218, 0, 52, 30);
    Label1 = benannt(new QLabel(QStringLiteral("relative Zeiten"), gruppe), "Label1");
    Label1->setGeometry(270, 0, 120, 30);
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5}) l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    ScrollBox1 = benannt(new QScrollArea(gruppe), "ScrollBox1");
    ScrollBox1->setGeometry(4, 32, 396, 384);
    ScrollBox1->setWidgetResizable(false);
    tabelle_ = new QWidget;
    tabelle_->resize(370, 2500);
    ScrollBox1->setWidget(tabelle_);
    DummyLabel = benannt(new QLabel(tabelle_), "DummyLabel");

    RahmenAchtung2 = benannt(new QFrame(this), "RahmenAchtung2");
    RahmenAchtung2->setGeometry(8, 432, 130, 100);
    RahmenAchtung2->setStyleSheet(QStringLiteral("QFrame#RahmenAchtung2 { background: red; } QLabel { color: white; }"));
    Label6 = benannt(new QLabel(RahmenAchtung2), "Label6");
    Label6->setGeometry(4, 4, 122, 92);
    Label6->setAlignment(Qt::AlignCenter);

    auto* ok = benannt(new QFrame(this), "GroupBoxOK");
    ok->setGeometry(146, 440, 266, 90);
    SchalterOK = benannt(new QPushButton(ok), "SchalterOK");
    SchalterOK->setGeometry(8, 10, 120, 32);
    SchalterAbbruch = benannt(new QPushButton(ok), "SchalterAbbruch");
    SchalterAbbruch->setGeometry(138, 10, 120, 32);
    HelpBtn = benannt(new QPushButton(ok), "HelpBtn");
    HelpBtn->setGeometry(73, 50, 120, 32);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    SchalterOK->setText(QStringLiteral("&OK"));
    SchalterAbbruch->setText(QStringLiteral("&Abbruch"));
    // Enter moves between the fields; OK only by its own click.
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

bool TVeranstaltungsAbschnitte::iso() const { return meet_->ctx().standard.StdDatumEuropa; }

QString TVeranstaltungsAbschnitte::text(const ui::Wertfeld* e) {
    // The masked text with its blanks, as typed.
    return e->angezeigterMaskentext();
}

void TVeranstaltungsAbschnitte::Aufbau() {
    const int s = FreiwasserZeitplan ? 50 : 0;
    int anzahl = kAnzahlAbschnitte;
    std::vector<WkTitelSatz> wks;
    if (FreiwasserZeitplan) {
        Label2->hide();
        Label3->hide();
        Label4->hide();
        Label5->setText(QStringLiteral("Beginn"));
        Label5->move(s + 171, Label5->y());
        Label1->setText(QStringLiteral("Ende"));
        Label1->move(s + 226, Label1->y());
        RahmenAchtung2->hide();
        setWindowTitle(QStringLiteral("Zeitplan erstellen"));
        const auto datei = meet_->wkTitelDatei();
        if (datei.exists()) wks = datei.readAll();
        anzahl = std::min(std::max(0, int(wks.size()) - 1), kMaxFreiwasserZeilen);
    }
    const QString datumMaske = iso() ? QStringLiteral("0000\\-00\\-00;1;_") : QStringLiteral("00\\.00\\.0000;1;_");
    nr_.assign(1, nullptr);
    datum_.assign(1, nullptr);
    einlass_.assign(1, nullptr);
    sitzung_.assign(1, nullptr);
    beginn_.assign(1, nullptr);
    relativ_.assign(1, nullptr);
    name_.assign(1, nullptr);
    auto zeitEdit = [this](int x, int top) {
        auto* e = new ui::Wertfeld(tabelle_);
        e->setGeometry(x, top, 40, 22);
        ui::mitFeldschritten(e, [this, e] { EditEnter(e); }, [this, e] { return EditExit(e); });
        ui::deklariereFeld(e, ui::Feldart::Uhrzeit, QStringLiteral("!00:00;1;_"));
        e->setText(QStringLiteral("00:00"));
        e->setAlignment(Qt::AlignCenter);
        e->installEventFilter(this);
        return e;
    };
    for (int i = 1; i <= anzahl; ++i) {
        const int top = 25 * i - 15;
        auto* nr = new QLabel(QStringLiteral("%1:").arg(i), tabelle_);
        nr->setGeometry(0, top, 20, 22);
        nr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* datum = new ui::Wertfeld(tabelle_);
        // Wide enough for all ten characters of the date at every view size.
        datum->setGeometry(24, top, 78, 22);
        ui::mitFeldschritten(datum, [this, datum] { EditEnter(datum); }, [this, datum, i] {
            DatumExit(i);
            return ui::pruefeDatumsfeld(datum, 1900, 2099, true);
        });
        ui::deklariereFeld(datum, ui::Feldart::Datum, datumMaske);
        datum->setAlignment(Qt::AlignCenter);
        datum->installEventFilter(this);
        auto* einlass = zeitEdit(104, top);
        auto* sitzung = zeitEdit(s + 159, top);
        auto* beginn = zeitEdit(s + 214, top);
        datum->setObjectName(QStringLiteral("Datum%1").arg(i));
        einlass->setObjectName(QStringLiteral("Einlass%1").arg(i));
        sitzung->setObjectName(QStringLiteral("KariSitzung%1").arg(i));
        beginn->setObjectName(QStringLiteral("Beginn%1").arg(i));
        auto* relativ = new QCheckBox(tabelle_);
        relativ->setGeometry(279, 25 * i - 18, 20, 22);
        connect(relativ, &QCheckBox::clicked, this, [this] { CheckClick(); });
        auto* name = new QLabel(QStringLiteral("%1:").arg(i), tabelle_);
        name->setGeometry(53, top, 150, 22);
        name->setVisible(FreiwasserZeitplan);
        if (FreiwasserZeitplan) {
            datum->hide();
            einlass->hide();
            relativ->hide();
            nr->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            nr->setGeometry(4, top, 47, 22);
            nr->setText(QStringLiteral("WK ") + wks[size_t(i)].WkNrAlpha.text());
            name->setText(wks[size_t(i)].Name.text());
        }
        nr_.push_back(nr);
        datum_.push_back(datum);
        einlass_.push_back(einlass);
        sitzung_.push_back(sitzung);
        beginn_.push_back(beginn);
        relativ_.push_back(relativ);
        name_.push_back(name);
    }
    DummyLabel->setGeometry(0, 25 * anzahl + 10, 10, 10);
    DummyLabel->setText(QStringLiteral(" "));
    tabelle_->resize(370, 25 * anzahl + 30);
    QCoreApplication::processEvents();
}

void TVeranstaltungsAbschnitte::Scalieren() {
    ui::Scalieren(this);
    for (int i = 1; i <= zeilen(); ++i) {
        for (QLabel* l : {nr_[size_t(i)], name_[size_t(i)]}) l->setGeometry(l->x(), datum_[size_t(i)]->y(), l->width(), datum_[size_t(i)]->height());
    }
}

void TVeranstaltungsAbschnitte::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
}

void TVeranstaltungsAbschnitte::FormActivate() {
    aktiviert_ = true;
    if (FreiwasserZeitplan) {
        freiwasserGelesen_ = LiesFreiwasserZeitplan(*meet_, zeilen());
        const std::vector<FreiwasserZeile>& plan = freiwasserGelesen_;
        for (int i = 1; i <= zeilen() && size_t(i - 1) < plan.size(); ++i) {
            sitzung_[size_t(i)]->setText(plan[size_t(i - 1)].beginn);
            beginn_[size_t(i)]->setText(plan[size_t(i - 1)].ende);
        }
    } else {
        const std::vector<AbschnittZeile> a = LiesAbschnitte(*meet_, iso(), QDate::currentDate(), &gelesen_);
        for (int i = 1; i <= zeilen(); ++i) {
            const AbschnittZeile& z = a[size_t(i - 1)];
            datum_[size_t(i)]->setText(z.datum);
            einlass_[size_t(i)]->setText(z.einlass);
            sitzung_[size_t(i)]->setText(z.kariSitzung);
            beginn_[size_t(i)]->setText(z.beginn);
            relativ_[size_t(i)]->setChecked(z.relativ);
        }
        Label6->setText(QStringLiteral("Änderungen\nwirken sich\nautomatisch\nauf   a l l e\nWettkämpfe aus !"));
    }
}

void TVeranstaltungsAbschnitte::SchalterOKClick() {
    // Every field is checked, left or not: a wrong time or date stores nothing.
    for (int i = 1; i <= zeilen(); ++i) {
        for (ui::Wertfeld* e : {einlass_[size_t(i)], sitzung_[size_t(i)], beginn_[size_t(i)]})
            // An open-water plan may leave an event's times empty.
            if (!e->isHidden() && (!e->wert() || (!ui::istLeer(e) && !ui::pruefeUhrzeitfeld(e))))
                return ScrollBox1->ensureWidgetVisible(e);
        ui::Wertfeld* d = datum_[size_t(i)];
        if (!d->isHidden() && !d->wert()) return ScrollBox1->ensureWidgetVisible(d);
        DatumExit(i);
        if (!d->isHidden() && !ui::pruefeDatumsfeld(d, 1900, 2099, true)) return ScrollBox1->ensureWidgetVisible(d);
    }
    if (FreiwasserZeitplan) {
        std::vector<FreiwasserZeile> plan;
        for (int i = 1; i <= zeilen(); ++i) plan.push_back({text(sitzung_[size_t(i)]), text(beginn_[size_t(i)])});
        const QStringList nicht = SpeichereFreiwasserZeitplan(*meet_, freiwasserGelesen_, plan);
        if (!nicht.isEmpty())
            zeigeFehler(QStringLiteral("Der Zeitplan wurde inzwischen an einem anderen Arbeitsplatz geändert.\n\n"
                                       "Nicht gespeichert:\n") +
                        nicht.join(u'\n'));
    } else {
        std::vector<AbschnittZeile> a;
        for (int i = 1; i <= zeilen(); ++i)
            a.push_back({text(datum_[size_t(i)]), text(einlass_[size_t(i)]), text(sitzung_[size_t(i)]),
                         text(beginn_[size_t(i)]), relativ_[size_t(i)]->isChecked()});
        if (!SpeichereAbschnitte(*meet_, a, iso(), gelesen_)) {
            // The input stays for the user to compare; Abbruch and a new start show the file as it is now.
            zeigeFehler(QStringLiteral("Die Veranstaltungs-Abschnitte wurden inzwischen an einem anderen Arbeitsplatz "
                                       "geändert.\n\nIhre Änderungen wurden nicht gespeichert."));
            return;
        }
    }
    accept();
}

void TVeranstaltungsAbschnitte::CheckClick() {
    std::vector<AbschnittZeile> a;
    for (int i = 1; i <= zeilen(); ++i) a.push_back({text(datum_[size_t(i)]), {}, {}, {}, relativ_[size_t(i)]->isChecked()});
    PruefeRelativ(a);
    for (int i = 1; i <= zeilen(); ++i) relativ_[size_t(i)]->setChecked(a[size_t(i - 1)].relativ);
}

void TVeranstaltungsAbschnitte::DatumExit(int zeile) {
    ui::Wertfeld* e = datum_[size_t(zeile)];
    const QString neu = NullDatumLeeren(text(e), iso());
    if (neu != text(e)) e->setText(neu);
}

bool TVeranstaltungsAbschnitte::EditExit(ui::Wertfeld* edit) {
    // A time left empty is no time given (OK takes it so too); passing through it says nothing.
    if (ui::istLeer(edit)) return true;
    if (const auto t = ui::uhrzeitAusText(text(edit))) {
        edit->setText(ui::uhrzeitText(*t));
        return true;
    }
    // An incomplete time is wrong in its hours unless they are given.
    const int stelle = std::max(0, FalscheZeitstelle(text(edit)));
    // The refusal is said, however the field was left (Tab, Enter, a click, OK);
    // the focus stays in the edit with the faulty part selected.
    ui::weiseZurueck(edit, ui::kMeldungUhrzeit);
    // The field steps keep the focus in the field; only while it is there is the faulty part selected.
    QTimer::singleShot(0, edit, [edit, stelle] {
        if (ui::hatFensterfokus(edit)) edit->setSelection(stelle, 1);
    });
    return false;
}

void TVeranstaltungsAbschnitte::EditEnter(QLineEdit* edit) {
    DummyLabel->setGeometry(0, edit->y() - 10, 10, edit->height() + 20);
    ScrollBox1->ensureWidgetVisible(DummyLabel, 0, 0);
}

void TVeranstaltungsAbschnitte::HelpBtnClick() {
    ShowHelpPage(FreiwasserZeitplan ? QStringLiteral("Zeitplan_erstellen_Freiwasser") : QStringLiteral("Veranstaltungsabschnitte"));
}

bool TVeranstaltungsAbschnitte::eventFilter(QObject* o, QEvent* e) {
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (!edit) return QDialog::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextPrevChild(!(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void OpenMeetSections(Meet& meet, QWidget* parent) {
    TVeranstaltungsAbschnitte d(meet, parent);
    d.Aufbau();
    d.Scalieren();
    d.exec();
}

} // namespace wellar
