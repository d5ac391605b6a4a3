// A data folder with standard settings, as creating a meet reads them.
#pragma once

#include "context.h"
#include "paths.h"
#include "scriptedmessages.h"
#include "standard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wellar::meet::test {

inline StandardDateien beispielStandard(bool mitVerein = true) {
    StandardDateien d;
    auto& w = d.werte;
    w.StdBahnen = 6;
    w.StdBahnlaenge = 25;
    w.StdZeitnahme = 1;
    w.StdWassertemperatur = 27;
    w.StdVeranstalter = QStringLiteral("Schwimmverband Nord");
    w.StdAusrichter = QStringLiteral("SV Nord 1920");
    w.StdBadName = QStringLiteral("Hallenbad am Park");
    w.StdBadStrasse = QStringLiteral("Parkweg 3");
    w.StdBadPLZ = QStringLiteral("24103");
    w.StdBadOrt = QStringLiteral("Kiel");
    w.StdBadLand = QStringLiteral("Deutschland   ( GER )");
    w.StdBadTelefon = QStringLiteral("+49 431 1234");
    if (mitVerein) {
        d.verein.kurzname = QStringLiteral("SV Nord");
        d.verein.vereinsort = QStringLiteral("Kiel");
        d.verein.sgSchluessel = QStringLiteral("SVN");
        d.verein.partner = QStringLiteral("Anna Berg");
        d.verein.strasse = QStringLiteral("Hafenstr. 1");
        d.verein.plz = QStringLiteral("24103");
        d.verein.ort = QStringLiteral("Kiel");
        d.verein.land = QStringLiteral("Deutschland");
        d.verein.telefon = QStringLiteral("+49 431 99");
        d.verein.fax = QStringLiteral("???");
        d.verein.eMail = QStringLiteral("info@sv-nord.de");
        d.verein.verband = QStringLiteral("DSV SH");
        d.verein.kennziffer = QStringLiteral("1234");
        d.verein.langname = QStringLiteral("Schwimmverein Nord Kiel e.V.");
        d.verein.archiv = QStringLiteral("SVNORD.ARC");
    }
    d.iban = QStringLiteral("DE12 3456 7890 1234 5678 90");
    d.bic = QStringLiteral("NOLADE21KIE");
    d.ausrPartner = QStringLiteral("Carla Meier");
    d.ausrStrasse = QStringLiteral("Uferweg 9");
    d.ausrPLZ = QStringLiteral("24105");
    d.ausrOrt = QStringLiteral("Kiel");
    d.ausrLand = QStringLiteral("Deutschland   ( GER )");
    d.ausrTelefon = QStringLiteral("+49 431 555");
    d.ausrFax = QStringLiteral("???");
    d.ausrEMail = QStringLiteral("meldung@sv-nord.de");
    d.kontoinhaber = QStringLiteral("SV Nord Kiel");
    d.bahnenAbNull = false;
    d.laufanzahl = true;
    d.uhrzeit = true;
    d.lauf2Fuellen = false;
    d.distanzProStaffelteilnehmer = true;
    return d;
}

class DatenordnerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ProgramContext ctx;
    wellar::test::ScriptedMessages meldungen;

    void SetUp() override { richteEin(beispielStandard()); }

    void richteEin(const StandardDateien& d) {
        ctx.programFolder = dir.path();
        ctx.dataFolder = withSlash(dir.path());
        QDir().mkpath(ctx.veranFolder());
        QString fehler;
        ASSERT_TRUE(schreibeStandardDateien(ctx.veranFolder(), d, &fehler)) << fehler.toStdString();
        ctx.standard = leseStandardDateien(ctx.veranFolder()).werte;
    }

    QString meetOrdner(const QString& name) const { return ctx.veranFolder() + name + QLatin1Char('/'); }

    static QByteArray lies(const QString& pfad) {
        QFile f(resolvePath(pfad));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }
};

} // namespace wellar::meet::test
