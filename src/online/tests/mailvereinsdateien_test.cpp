// Each club's mail carries the files the export wrote for that club: the names come
// from the same functions on both sides.
#include "mailanhaenge.h"

#include "export/dsvergebnisliste.h"
#include "vereinsdateiname.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace wellar {
namespace {

TEST(MailVereinsdateien, EachClubGetsItsOwnExportedFiles) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.title(QStringLiteral("Pokal"), QStringLiteral("Köln"));
    // Essen and Frankfurt share their first 16 letters; the third club has a '/'.
    const char* const namen[] = {"Schwimmgemeinschaft Essen e.V.", "Schwimmgemeinschaft Frankfurt e.V.", "SG Nord/Süd"};
    QList<int> vereine;
    const int wk = b.addEvent({.alpha = "1"});
    for (const char* n : namen) {
        const int v = b.addClub(QString::fromUtf8(n).left(20), QStringLiteral("A%1").arg(vereine.size()));
        Vereinssatz c = b.meet().vereineDatei().read(v);
        c.Langname = QString::fromUtf8(n);
        c.Verband = QStringLiteral("DSV - Hessen [07]");
        b.meet().vereineDatei().write(v, c);
        const int p = b.addSwimmer(v, QString::fromUtf8(n).section(u' ', 1, 1), QStringLiteral("Eva"), QStringLiteral("2010"), 'W');
        b.setResult(wk, b.addEntry(wk, p), 'A', QStringLiteral(" 1:05,00"));
        vereine << v;
    }
    const QString ordner = b.meet().path(QStringLiteral("Export"));
    QDir().mkpath(ordner);
    DsvKontext k;
    for (int v : vereine) {
        DsvErgebnislisteAngaben a;
        a.ordner = ordner;
        a.wettkaempfe = {wk};
        ASSERT_TRUE(SchreibeVereinsergebnisliste(b.meet(), 7, v, a, k).geschrieben) << (msgs.shown.empty() ? std::string() : msgs.shown.back().text.toStdString());
    }
    // The participant-list page of each club, named as the list writer names it.
    const auto alle = b.meet().vereineDatei().readAll();
    for (int v : vereine) {
        QFile f(ordner + QStringLiteral("/TL_") + Vereinsdateiname(alle[size_t(v)]) + QStringLiteral(".pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alle[size_t(v)].Langname.text().toUtf8());
    }

    AnhangAuswahl w;
    w.gewaehlt[size_t(Anhangsart::VDsv7)] = true;
    w.gewaehlt[size_t(Anhangsart::VTeilnehmerlistePDF)] = true;
    const Exportverzeichnis verz(ordner);
    const DsvNamensDaten d = leseDsvNamensDaten(b.meet());
    for (int i = 0; i < vereine.size(); ++i) {
        SCOPED_TRACE(namen[i]);
        const VereinsDateiteile teile = VereinsDateiteilListe(alle).teile(vereine[i]);
        EXPECT_TRUE(alleVereinsdateienDa(w, teile, verz, d));
        const Anhangssammlung s = sammleAnhaenge(w, teile, verz, d);
        ASSERT_EQ(s.dateien.size(), 2);
        // Each file names its own club and no other.
        const QString stadt = QString::fromUtf8(namen[i]).section(u' ', 1, 1);
        for (const QString& pfad : s.dateien) {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(stadt)) << pfad.toStdString();
        }
    }
    // A recipient without club gets no club file; a club whose file is gone is marked.
    EXPECT_TRUE(sammleAnhaenge(w, {}, verz, d).dateien.isEmpty());
    QFile::remove(verz.finde(anhangsDateiname(Anhangsart::VDsv7, w, VereinsDateiteilListe(alle).teile(vereine[1]), d)));
    const Dateipruefung p = PruefeVereinsDateien(w, {VereinsDateiteilListe(alle).teile(vereine[0]), VereinsDateiteilListe(alle).teile(vereine[1])}, false,
                                                 Exportverzeichnis(ordner), d);
    EXPECT_TRUE(p.fehlt[size_t(Anhangsart::VDsv7)]);
    EXPECT_FALSE(p.fehlt[size_t(Anhangsart::VTeilnehmerlistePDF)]);
    EXPECT_TRUE(p.warnung);
}

} // namespace
} // namespace wellar
