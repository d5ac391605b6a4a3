#include "sprecherbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"

#include "announcer/tsprecherdlg.h"
#include "announcer/tsprechervordlg.h"
#include "online/tinfodeskdlg.h"
#include "people/tclientpasswort.h"

#include "dialoghelfer.h"
#include "hinweis.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace wellar {

std::optional<QString> FrageInfoDeskPasswort(QWidget* parent) {
    TClientPasswort p(parent);
    p.Scalieren();
    QFont f = p.font();
    f.setPointSize(8);
    p.setFont(f);
    p.Password->setMaxLength(20);
    const auto frage = [&p](const QString& ueberschrift) -> std::optional<QString> {
        p.EingabeUeberschrift->setText(ueberschrift);
        // Fewer than eight characters: the same question with an empty field.
        for (;;) {
            p.Password->clear();
            if (p.exec() != QDialog::Accepted) return std::nullopt;
            const QString t = p.Password->text();
            if (t.size() >= 8) return t;
        }
    };
    const std::optional<QString> erstes = frage(QStringLiteral("Passwort für das Beenden (mind. 8 Stellen):"));
    if (!erstes) return std::nullopt;
    const std::optional<QString> zweites = frage(QStringLiteral("Passwort zur Sicherheit erneut eingeben:"));
    if (!zweites) return std::nullopt;
    if (*zweites != *erstes) {
        ZeigeMeldung(QStringLiteral("Passwort wurde nicht korrekt wiederholt !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return std::nullopt;
    }
    return erstes;
}

namespace {

const QString kKeineTastatur = QStringLiteral(
    "Bitte hinterlassen Sie lediglich\nBildschirm, Maus und evtl. einen Drucker\nin der Reichweite der Anwender !\n( keine Tastatur o.ä. )");

bool angeboten(TForm1& f, const char* name) {
    QAction* a = f.menuItem(QString::fromLatin1(name));
    return a && a->isVisible() && a->isEnabled();
}

// The screen above the set-up: its caption, help button and full-screen mode.
void zeigeBildschirm(Meet& meet, const QString& passwort, QWidget* einrichtung, AnnouncerOptions& opt) {
    SprecherBildschirmAufruf a;
    a.Passwort = passwort;
    if (einrichtung) {
        a.Fenstertitel = einrichtung->windowTitle();
        const auto* vollbild = einrichtung->findChild<QAbstractButton*>(QStringLiteral("CheckVollbildmodus"));
        a.CheckVollbildmodus = !vollbild || vollbild->isChecked();
        const auto* hilfe = einrichtung->findChild<QWidget*>(QStringLiteral("HelpBtn"));
        a.HelpSichtbar = hilfe && !hilfe->isHidden();
    }
    ZeigeSprecherBildschirm(meet, opt, a, einrichtung);
}

void SprecherPresse1Click(TForm1& f, QObject* sender) {
    const bool infoDesk = sender && sender->objectName().endsWith(QLatin1String("InfoDesk1"));
    // Free: an announcer screen stays open for hours and holds no registration.
    f.fuehreAus(Befehlsart{}, [&f, infoDesk] {
        SprecherVorAufruf aufruf;
        aufruf.ranglisteDruckbar = angeboten(f, "Rangliste1");
        aufruf.teilnehmerDruckbar = angeboten(f, "Teilnehmerliste1");
        aufruf.meldeergebnisDruckbar = angeboten(f, "Meldeergebnis2");
        if (infoDesk) {
            const std::optional<QString> passwort = FrageInfoDeskPasswort(&f);
            if (!passwort) return;
            TInfoDeskDlg umfang(&f);
            umfang.Scalieren();
            umfang.exec();
            const InfoDeskUmfang u = umfang.umfang();
            aufruf.infoDesk = true;
            aufruf.Passwort = *passwort;
            for (size_t i = 0; i < aufruf.infoDeskListen.size() && i < u.listen.size(); ++i) aufruf.infoDeskListen[i] = u.listen[i];
            aufruf.InfoDeskMitDrucker = u.drucker;
            ZeigeMeldung(kKeineTastatur, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
        }
        const QString passwort = aufruf.Passwort;
        Meet& meet = f.meet();
        SprecherVorDlgAusfuehren(
            meet, aufruf, [&meet, passwort](QWidget* einrichtung, AnnouncerOptions& opt) { zeigeBildschirm(meet, passwort, einrichtung, opt); },
            &f);
    });
}

} // namespace

void registriereSprecherBefehle(TForm1& f) {
    f.registriereBefehl(QStringLiteral("SprecherPresse1Click"), [&f](QObject* s) { SprecherPresse1Click(f, s); });
    // The press printout goes through the main window's print jobs.
    QPointer<TForm1> fenster(&f);
    sprecherDruckauftraege() = [fenster]() -> Druckauftraege* { return fenster ? &fenster->druckauftraege() : nullptr; };
}

} // namespace wellar
