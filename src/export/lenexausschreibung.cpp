#include "lenexausschreibung.h"
#include "platform/systemgrund.h"

#include "hinweis.h"
#include "paths.h"
#include "standard.h"
#include "texte.h"
#include "dsvkopf.h"
#include "platform/ziparchiv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace wellar {

QString lenexAusschreibungsName(const Meet& meet) {
    const auto wkDatei = meet.wkTitelDatei();
    const qint64 anzahl = wkDatei.exists() ? wkDatei.count() : 0;
    const QString d = anzahl > 0 ? wkDatei.read(anzahl - 1).Datum.text() : QString();
    QString ort = TrimBlanks(meet.titelSatz().Ort.text());
    ReplaceUmlautsInPlace(ort);
    for (QChar& c : ort) {
        const char16_t u = c.unicode();
        const bool erlaubt = u == u'_' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
        if (!erlaubt) c = u'_';
    }
    return d.mid(8, 2) + d.mid(3, 2) + d.left(2) + u'-' + ort + QStringLiteral("-Wk");
}

LenexAusschreibungsErgebnis ErstelleWkAusschreibungsdatei_Lenex2(Meet& meet, LenexFrager& frager, MeldeprogrammAngaben& angaben,
                                                                 const QString& exportOrdner, const QString& zielOrdner) {
    LenexAusschreibungsErgebnis e;
    const QString name = lenexAusschreibungsName(meet);
    QDir().mkpath(exportOrdner);
    const QString lef = resolvePath(joinPath(exportOrdner, name + QStringLiteral(".LEF")));
    const QString lxfImExport = resolvePath(joinPath(exportOrdner, name + QStringLiteral(".LXF")));
    if (QFileInfo::exists(lef) || QFileInfo::exists(lxfImExport)) {
        if (ZeigeMeldung(QStringLiteral("Eine gleichnamige Datei besteht bereits !\n\nÜberschreiben ?"), 2, 1, skJa, skNein, 0, 0, 'W', 3,
                         mrJa, true) != mrJa) {
            zeigeHinweis(QStringLiteral("Der Export wurde abgebrochen !"));
            return e;
        }
    }
    if (!SpeichereMeldeanschrift(meet.ctx(), angaben.anschriftGelesen, angaben.anschrift))
        ZeigeMeldung(textMeldeanschriftNichtGespeichert(), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    const Meldeanschrift& a = angaben.anschrift;

    LenexAuftrag auftrag;
    auftrag.art = LenexExportArt::Ausschreibung;
    auftrag.version = 3;
    for (int wk = 1; wk <= kMaxWettkaempfe; ++wk) auftrag.auswahl[size_t(wk)] = angaben.gewaehlt(wk);
    LenexKontakt k;
    k.deadline = DateToIsoText(angaben.schluss.Meldeschluss).left(10);
    k.deadlinetime = angaben.schluss.MeldeUhrzeit.left(10);
    k.name = TrimBlanks(a.Partner).left(40);
    k.street = TrimBlanks(a.Strasse).left(40);
    k.city = TrimBlanks(a.Ort).left(40);
    k.zip = TrimBlanks(a.PLZ).left(40);
    k.country = TrimBlanks(a.Land).left(40);
    k.phone = TrimBlanks(a.Telefon).left(40);
    k.fax = TrimBlanks(a.Fax).left(40);
    k.email = TrimBlanks(a.eMail).left(60);
    auftrag.kontakt = k;
    const std::optional<QByteArray> dok = SchreibeLenexDokument(meet, frager, auftrag);
    if (!dok) return e;

    QSaveFile datei(lef);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(*dok) != dok->size() || !datei.commit()) {
        zeigeFehler(QStringLiteral("Die Datei\n\n") + name + QStringLiteral(".LEF\n\nkonnte n i c h t geschrieben werden !\n\n") +
                    systemgrundDeutsch(datei.errorString()));
        return e;
    }
    QDir().mkpath(zielOrdner);
    e.pfad = resolvePath(joinPath(zielOrdner, name + QStringLiteral(".LXF")));
    QString grund;
    if (!zip::packeDateien({lef}, e.pfad, &grund)) {
        zeigeFehler(QStringLiteral("Die Datei\n\n") + name + QStringLiteral(".LXF\n\nkonnte n i c h t angelegt werden !\n\n") + grund);
        return e;
    }
    if (!QFile::remove(lef)) {
        zeigeFehler(QStringLiteral("Die Datei\n\n") + name + QStringLiteral(".LEF\n\nkonnte nicht gelöscht werden !"));
        return e;
    }
    e.geschrieben = true;
    zeigeHinweis(QStringLiteral("Die Datei\n\n") + name + QStringLiteral(".LXF\n\nwurde erfolgreich angelegt."));
    return e;
}

} // namespace wellar
