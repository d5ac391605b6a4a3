#include "tfusstexte.h"
#include "satzrueckschrieb.h"

#include "dialoghelfer.h"
#include "feldart.h"
#include "hinweis.h"
#include "scaling.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

TFussTexte::TFussTexte(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setWindowTitle(QStringLiteral("Werbetexte für die Fußzeilen"));
    auto* l = new QVBoxLayout(this);
    auto feld = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(50);
        e->setMinimumWidth(360);
        ui::deklariereFeld(e, ui::Textart::Text);
        return e;
    };
    gerade_links = feld("gerade_links");
    gerade_rechts = feld("gerade_rechts");
    ungerade_links = feld("ungerade_links");
    ungerade_rechts = feld("ungerade_rechts");
    auto gruppe = [this, l](const QString& titel, QLineEdit* links, QLineEdit* rechts) {
        auto* g = new QGroupBox(titel, this);
        auto* f = new QFormLayout(g);
        f->addRow(QStringLiteral(" links:"), links);
        f->addRow(QStringLiteral(" rechts:"), rechts);
        l->addWidget(g);
    };
    gruppe(QStringLiteral(" gerade Seitenzahl  "), gerade_links, gerade_rechts);
    gruppe(QStringLiteral(" ungerade Seitenzahl "), ungerade_links, ungerade_rechts);
    auto* kn = new QHBoxLayout;
    SchalterOK = new QPushButton(QStringLiteral("&OK"), this);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterOK->setDefault(true);
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    kn->addWidget(SchalterOK);
    kn->addWidget(abbruch);
    kn->addWidget(hilfe);
    l->addLayout(kn);
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        if (SchalterOKClick()) accept();
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] {
        ShowHelpPage(QStringLiteral("Fusstexte"));
        SchalterOK->setFocus();
    });
}

void TFussTexte::Scalieren() { ui::Scalieren(this); }

bool TFussTexte::FormActivate() {
    try {
        Werbezeilen = gelesen = meet_.werbeDatei().read(0);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return false;
    }
    zeige();
    return true;
}

void TFussTexte::zeige() {
    gerade_links->setText(Werbezeilen.gerade_links.text());
    gerade_rechts->setText(Werbezeilen.gerade_rechts.text());
    ungerade_links->setText(Werbezeilen.ungerade_links.text());
    ungerade_rechts->setText(Werbezeilen.ungerade_rechts.text());
}

bool TFussTexte::SchalterOKClick() {
    Werbezeilen.gerade_links.set(gerade_links->text().left(50));
    Werbezeilen.gerade_rechts.set(gerade_rechts->text().left(50));
    Werbezeilen.ungerade_links.set(ungerade_links->text().left(50));
    Werbezeilen.ungerade_rechts.set(ungerade_rechts->text().left(50));
    try {
        // Over the record as shown: only the texts this user changed are written.
        Werbezeilensatz jetzt;
        if (schreibeUeberGelesenes(meet_.werbeDatei(), 0, gelesen, Werbezeilen, aufbauWerbezeilensatz(), &jetzt) ==
            Rueckschrieb::Abgewiesen) {
            // The texts this user and another station both changed, as the dialog names them.
            QStringList nicht;
            const auto pruefe = [&](const char* seite, const char* rand, PStr<50> Werbezeilensatz::*f) {
                if ((Werbezeilen.*f).text() != (gelesen.*f).text() && (jetzt.*f).text() != (gelesen.*f).text())
                    nicht << QStringLiteral("Fußtext %1 Seitenzahl %2").arg(QLatin1String(seite), QLatin1String(rand));
            };
            pruefe("gerade", "links", &Werbezeilensatz::gerade_links);
            pruefe("gerade", "rechts", &Werbezeilensatz::gerade_rechts);
            pruefe("ungerade", "links", &Werbezeilensatz::ungerade_links);
            pruefe("ungerade", "rechts", &Werbezeilensatz::ungerade_rechts);
            if (nicht.isEmpty()) nicht << windowTitle();
            zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nicht.join(u'\n')));
            Werbezeilen = gelesen = jetzt;
            zeige();
            return false;
        }
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return false;
    }
    return true;
}

} // namespace wellar
