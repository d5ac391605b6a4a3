// What a mailing is prepared from: server sets and their secret store, the club
// list, salutations, attachment names, templates, profiles and list files.
#include "mailanhaenge.h"
#include "mailauftrag.h"
#include "mailempfaenger.h"
#include "mailserver.h"
#include "mailvorlagen.h"

#include "fields.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wellar {
namespace {

QByteArray lies(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void schreibe(const QString& p, const QByteArray& b) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// ---- server sets

TEST(MailServer, ServerwahlAusEMailIn0) {
    QTemporaryDir d;
    EXPECT_EQ(leseServerwahl(d.path()), 1);
    for (auto [inhalt, satz] : std::initializer_list<std::pair<const char*, int>>{{"2\r\n", 2}, {"3", 3}, {"4\r\n", 1}, {"x", 1}, {"", 1}}) {
        schreibe(d.filePath("eMail.in0"), inhalt);
        EXPECT_EQ(leseServerwahl(d.path()), satz) << inhalt;
    }
    ASSERT_TRUE(schreibeServerwahl(d.path(), 1));
    EXPECT_EQ(lies(d.filePath("eMail.in0")), QByteArray("1\r\n"));
}

TEST(MailServer, SatzOhnePasswortInDerDatei) {
    QTemporaryDir d;
    const FtpPasswortSpeicher speicher(d.filePath("geheim/zugang.json"));
    MailServerSatz s;
    s.host = QString(50, QLatin1Char('h'));  // a full 50-character host
    s.benutzer = QStringLiteral("meldestelle");
    s.passwort = QStringLiteral("Geheim#1");
    s.absenderName = QStringLiteral("Meldestelle Köln");
    s.absenderAdresse = QStringLiteral("meldung@sv.example");
    s.pause = 5;
    s.portText = QStringLiteral(" 587");
    s.tls = true;
    s.bccZusatz = QStringLiteral(" archiv@sv.example ");
    const QString pfad = d.filePath("eMail.in2");
    ASSERT_TRUE(schreibeMailServerSatz(pfad, s, speicher));

    const QList<QByteArray> zeilen = lies(pfad).split('\n');
    ASSERT_GE(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0].chopped(1).size(), 250);
    EXPECT_FALSE(lies(pfad).contains("Geheim"));
    EXPECT_EQ(zeilen[1], QByteArray("5\r"));
    EXPECT_EQ(zeilen[2], QByteArray(" 587J\r"));
    EXPECT_EQ(zeilen[3], QByteArray("archiv@sv.example\r"));
    EXPECT_EQ(Decodiere(fromCp1252(zeilen[0].chopped(1)))[2], QString());
    EXPECT_EQ(QFileInfo(speicher.datei()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    // Kept under its own kind: the FTP access of the same host and user knows nothing of it.
    EXPECT_EQ(speicher.passwortFuer(kSmtpPasswortArt, s.host, s.benutzer), s.passwort);
    EXPECT_EQ(speicher.passwort(s.host, s.benutzer), QString());

    const auto r = leseMailServerSatz(pfad, speicher);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->host, s.host);
    EXPECT_EQ(r->passwort, s.passwort);
    EXPECT_EQ(r->absenderName, s.absenderName);
    EXPECT_EQ(r->portText, QStringLiteral(" 587"));
    EXPECT_TRUE(r->tls);
    EXPECT_EQ(r->pause, 5);
    EXPECT_EQ(r->bccZusatz, QStringLiteral("archiv@sv.example"));
}

TEST(MailServer, AlteDateiGibtIhrPasswortAbUndKurzeDateien) {
    QTemporaryDir d;
    const FtpPasswortSpeicher speicher(d.filePath("zugang.json"));
    // An FTP entry of an older store (no kind) stays an FTP entry.
    ASSERT_TRUE(speicher.setzePasswort(QStringLiteral("smtp.sv.example"), QStringLiteral("u"), QStringLiteral("ftp-pw")));
    const QString pfad = d.filePath("eMail.ini");
    const QByteArray zeile1 = toCp1252(Codiere(QStringLiteral("smtp.sv.example"), QStringLiteral("u"),
                                               QStringLiteral("altesPW"), QStringLiteral("SV"), QStringLiteral("a@sv.example")));
    schreibe(pfad, zeile1 + "\r\n");
    const auto r = leseMailServerSatz(pfad, speicher);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->passwort, QStringLiteral("altesPW"));
    EXPECT_FALSE(r->mitPause);
    EXPECT_FALSE(r->mitPort);
    EXPECT_FALSE(r->mitBcc);
    EXPECT_FALSE(lies(pfad).contains("altesPW"));
    EXPECT_EQ(speicher.passwortFuer(kSmtpPasswortArt, QStringLiteral("smtp.sv.example"), QStringLiteral("u")),
              QStringLiteral("altesPW"));
    EXPECT_EQ(speicher.passwort(QStringLiteral("smtp.sv.example"), QStringLiteral("u")), QStringLiteral("ftp-pw"));

    for (auto [zeile3, port, tls] : std::initializer_list<std::tuple<const char*, const char*, bool>>{
             {"  25N", "  25", false}, {" 587J", " 587", true}, {"465 J", " 465", true}, {"  99J", "", true}}) {
        schreibe(pfad, zeile1 + "\r\n12\r\n" + zeile3 + "\r\n");
        const auto s = leseMailServerSatz(pfad, speicher);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->portText, QString::fromLatin1(port)) << zeile3;
        EXPECT_EQ(s->tls, tls) << zeile3;
        EXPECT_EQ(s->pause, 12);
    }
}

// ---- recipients

TEST(MailEmpfaenger, SeitenZuJe50) {
    EXPECT_TRUE(vereinsSeiten(50).isEmpty());
    EXPECT_EQ(vereinsSeiten(100), (QStringList{"Datensatz Nr.   1 - 50", "Datensatz Nr.   51 - 100"}));
    EXPECT_EQ(vereinsSeiten(117),
              (QStringList{"Datensatz Nr.   1 - 50", "Datensatz Nr.   51 - 100", "Datensatz Nr.   101 - 117"}));
}

TEST(MailEmpfaenger, AnredeUndAdressen) {
    struct Fall { QString zeile; bool englisch; QString anrede; QString rest; } faelle[] = {
        {QStringLiteral("SV Nord¦ <a@b.de>‡Meier, Hans"), false, QStringLiteral("Hans Meier"), QStringLiteral("SV Nord¦ <a@b.de>")},
        {QStringLiteral("SV Nord¦ <a@b.de>‡"), false, QStringLiteral("Damen und Herren"), QStringLiteral("SV Nord¦ <a@b.de>")},
        {QStringLiteral("SV Nord¦ <a@b.de>‡"), true, QStringLiteral("Ladies and Gentlemen"), QStringLiteral("SV Nord¦ <a@b.de>")},
        {QStringLiteral("Presse <p@z.de>‡Frau ‡Schulz"), false, QStringLiteral("Frau Schulz"), QStringLiteral("Presse <p@z.de>")},
    };
    for (Fall f : faelle) {
        EXPECT_EQ(SetzeAnrede(f.zeile, f.englisch), f.anrede);
        EXPECT_EQ(f.zeile, f.rest);
    }
    const auto an = empfaengerAdressen(QStringLiteral("SV Nord¦SGN <a@b.de, c@d.de >"), QStringLiteral("Hans Meier"));
    ASSERT_EQ(an.size(), 2);
    EXPECT_EQ(an[0].name, QStringLiteral("Hans Meier"));
    EXPECT_EQ(an[1].adresse, QStringLiteral("c@d.de"));
    // Without a contact the club is the display name (its SG mark made a blank).
    EXPECT_EQ(empfaengerAdressen(QStringLiteral("SV Nord¦SGN <a@b.de>"), QStringLiteral("Damen und Herren"))[0].name,
              QStringLiteral("SV Nord SGN"));
    EXPECT_EQ(empfaengerAdressen(QStringLiteral("SV Nord¦ <a@b.de>"), QStringLiteral("Ladies and Gentlemen"))[0].name,
              QStringLiteral("Ladies and Gentlemen"));

    MailAuftrag a;
    a.veranstalterAdresse = QStringLiteral("ausrichter@m.de");
    a.veranstalterBcc = true;
    a.bcc = QStringLiteral("  ");
    EXPECT_EQ(blindkopien(a), QStringList{"ausrichter@m.de"});
    a.bcc = QStringLiteral("ich@sv.de,archiv@sv.de");
    EXPECT_EQ(blindkopien(a), (QStringList{"ich@sv.de", "archiv@sv.de", "ausrichter@m.de"}));
}

TEST(MailEmpfaenger, OffizielleEintraege) {
    const OffiziellerEintrag e = zerlegeOffiziellenEintrag(QStringLiteral("Presse <p@z.de>‡Frau Schulz"));
    EXPECT_EQ(e.beschreibung, QStringLiteral("Presse"));
    EXPECT_EQ(e.adresse, QStringLiteral("p@z.de"));
    EXPECT_EQ(e.name, QStringLiteral("Frau Schulz"));
    EXPECT_EQ(offiziellerEintrag(QStringLiteral(" Presse "), QStringLiteral("p@z.de"), QStringLiteral("Frau Schulz")),
              QStringLiteral("Presse <p@z.de>‡Frau Schulz"));
    EXPECT_EQ(offiziellerEintrag(QString(), QStringLiteral("  "), QString()), QString());
    for (const char* a : {"a@b.de", " a b@c.de", "x@sub.b.org"}) EXPECT_TRUE(offizielleAdresseGueltig(QString::fromUtf8(a))) << a;
    for (const char* a : {"a@bde", "a@.b.de", "a@b..de", "@b.de", "a@b.de.", "a@b@c.de", "a@b c.de", ""})
        EXPECT_FALSE(offizielleAdresseGueltig(QString::fromUtf8(a))) << a;
}

TEST(MailEmpfaenger, VereinslisteAusEinemLesen) {
    test::MeetBuilder b;
    const int mit = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    const int ohne = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SC Süd"));
    const int platzhalter = b.addClub(QStringLiteral("Platz"));
    const int zwei = b.addClub(QStringLiteral("SG Ost"), QStringLiteral("SG Ost"));
    (void)platzhalter;
    const auto datei = b.meet().vereineDatei();
    auto aendere = [&](int nr, const char* mail, const char* partner, const char* sg, const char* lang) {
        Vereinssatz v = datei.read(nr);
        v.eMail.set(QString::fromUtf8(mail));
        v.Partner.set(QString::fromUtf8(partner));
        v.SGSchluessel.set(QString::fromUtf8(sg));
        v.Langname.set(QString::fromUtf8(lang));
        datei.write(nr, v);
    };
    aendere(mit, "info@nord.example", "Meier, Hans", "", "Schwimmverein Nord");
    aendere(ohne, "keine Adresse", "", "SGX", "SC Süd");
    aendere(zwei, "a@ost.example,b@ost.example", "", "SGO", "SG Ost e.V.");
    const Vereinsliste l = leseVereinsliste(b.meet(), {mit, ohne});
    ASSERT_EQ(l.mitAdresse.size(), 2u);
    EXPECT_EQ(l.mitAdresse[0].zeile, QStringLiteral("Schwimmverein Nord¦ <info@nord.example>‡Meier, Hans"));
    EXPECT_TRUE(l.mitAdresse[0].gewaehlt);
    EXPECT_FALSE(l.mitAdresse[1].gewaehlt);
    EXPECT_EQ(l.ohneAdresse, QStringList{"SC SüdSGX"});
    EXPECT_EQ(l.gewaehltOhneAdresse, QStringList{"SC SüdSGX"});
}

// ---- attachment names

// Club records as the meet holds them (record 0 unused).
std::vector<Vereinssatz> vereinsdatei(std::initializer_list<std::pair<const char*, const char*>> namen) {
    std::vector<Vereinssatz> v(1);
    for (const auto& [lang, sg] : namen) {
        Vereinssatz c{};
        c.Langname.set(QString::fromUtf8(lang));
        c.SGSchluessel.set(QString::fromUtf8(sg));
        v.push_back(c);
    }
    return v;
}

TEST(MailAnhaenge, Namensregeln) {
    const auto vereine = vereinsdatei({{"SC Überlingen", ""}, {"SV Köln 05", ""}});
    const VereinsDateiteile ueberlingen = VereinsDateiteilListe(vereine).teile(1), svk = VereinsDateiteilListe(vereine).teile(2);
    AnhangAuswahl w;
    const DsvNamensDaten bad{QStringLiteral("05.11.2024"), QStringLiteral("Bad Tölz")};
    const DsvNamensDaten koeln{QStringLiteral("15.03.2025"), QStringLiteral("Köln")};
    struct Fall { QString ist, soll; } faelle[] = {
        {anhangsDateiname(Anhangsart::VTeilnehmerlistePDF, w, ueberlingen, bad), QStringLiteral("TL_SC_Ueberlingen.pdf")},
        {zipName(QStringLiteral("SC Überlingen¦ <sc@ueb.example>")) + ".zip", QStringLiteral("SCUeberlingen.zip")},
        {zipName(QStringLiteral("SG Nord/Süd¦ <a@b.de>")), QStringLiteral("SGNord_Sued")},
        {zipName(QStringLiteral("..\\..\\x¦ <a@b.de>")), QStringLiteral(".._.._x")},
        {anhangsDateiname(Anhangsart::WkDsv, w, {}, bad), QStringLiteral("241105-Bad_Toelz-Pr.DSV")},
        {anhangsDateiname(Anhangsart::VDsv, w, svk, koeln), QStringLiteral("250315-Koeln-Pr-SV_Koeln_05.DSV")},
        {anhangsDateiname(Anhangsart::VDsv6, w, svk, koeln), QStringLiteral("2025-03-15-Koeln-SVKoeln-Pr.DSV6")},
        {anhangsDateiname(Anhangsart::VDsv7, w, svk, koeln), QStringLiteral("2025-03-15-Koeln-SVKoeln-Pr.DSV7")},
        {anhangsDateiname(Anhangsart::WkDsv6, w, {}, koeln), QStringLiteral("2025-03-15-Koeln-Pr.DSV6")},
        {anhangsDateiname(Anhangsart::WkDsv7, w, {}, bad), QStringLiteral("2024-11-05-BadToelz-Pr.DSV7")},
        {anhangsDateiname(Anhangsart::ProtokollPDF, w, svk, koeln), QStringLiteral("Protokoll.pdf")},
        {ErstelleVDateiname(QStringLiteral("ME_<Vereinsname>.pdf"), QStringLiteral("SV_Nordheim")), QStringLiteral("ME_SV_Nordheim.pdf")},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.ist, f.soll);

    const QString htm = QStringLiteral("Die Datei-Endung \".HTM\" muss angegeben sein !");
    const QString pdf = QStringLiteral("Die Datei-Endung \".pdf\" muss angegeben sein !");
    const QString platz = QStringLiteral("Im Dateinamen muss \"<Vereinsname>\" angegeben sein !");
    struct Muster { int index; const char* text; QString fehler; } muster[] = {
        {2, "<Vereinsname>.html", htm}, {6, "Liste.PDF", QString()}, {0, "ME.pdf", platz},
        {0, "ME_<Vereinsname>.htm", pdf}, {5, "  Meldlist.htm  ", QString()},
    };
    for (const Muster& m : muster) EXPECT_EQ(pruefeMuster(m.index, QString::fromUtf8(m.text)), m.fehler) << m.text;
}

TEST(MailAnhaenge, PruefungUndSammlung) {
    QTemporaryDir d;
    const QString ex = d.filePath("Export");
    QDir().mkpath(ex);
    schreibe(ex + "/tl_sc_ueberlingen.PDF", "tl");  // found without regard to case
    schreibe(ex + "/Protokoll.pdf", "pr");
    const QString weitere = d.filePath("info.exe");
    schreibe(weitere, "MZ");
    AnhangAuswahl w;
    w.gewaehlt[size_t(Anhangsart::VTeilnehmerlistePDF)] = true;
    w.gewaehlt[size_t(Anhangsart::ProtokollPDF)] = true;
    w.gewaehlt[size_t(Anhangsart::MeldeergebnisPDF)] = true;  // missing
    w.weitereDateien = {weitere};
    const auto vereine = vereinsdatei({{"SC Überlingen", ""}, {"SV Nord", ""}});
    const VereinsDateiteile sc = VereinsDateiteilListe(vereine).teile(1), sv = VereinsDateiteilListe(vereine).teile(2);
    const Exportverzeichnis verz(ex);
    const DsvNamensDaten dsv;

    Dateipruefung p = PruefeVereinsDateien(w, {sc}, false, verz, dsv);
    EXPECT_FALSE(p.fehlt[size_t(Anhangsart::VTeilnehmerlistePDF)]);
    EXPECT_TRUE(p.fehlt[size_t(Anhangsart::MeldeergebnisPDF)]);
    EXPECT_TRUE(p.warnung);
    p = PruefeVereinsDateien(w, {sc, sv}, false, verz, dsv);
    EXPECT_TRUE(p.fehlt[size_t(Anhangsart::VTeilnehmerlistePDF)]);
    // A further recipient marks every club kind, whatever exists.
    p = PruefeVereinsDateien(w, {sc}, true, verz, dsv);
    for (const AnhangsartInfo& a : anhangsarten())
        if (a.verein) {
            EXPECT_TRUE(p.fehlt[size_t(a.art)]) << a.box;
        }
    EXPECT_TRUE(alleVereinsdateienDa(w, sc, verz, dsv));
    EXPECT_FALSE(alleVereinsdateienDa(w, sv, verz, dsv));

    const Anhangssammlung s = sammleAnhaenge(w, sc, verz, dsv);
    ASSERT_EQ(s.dateien.size(), 3);
    EXPECT_TRUE(s.dateien[0].endsWith("tl_sc_ueberlingen.PDF"));
    EXPECT_TRUE(s.dateien[1].endsWith("Protokoll.pdf"));
    EXPECT_TRUE(s.exeDatei);
    EXPECT_TRUE(s.fehlendeWeitere.isEmpty());
    // The checked Meldeergebnis is not there: named, so the mail does not go without it.
    EXPECT_EQ(s.fehlendeArten, QStringList{anhangsDateiname(Anhangsart::MeldeergebnisPDF, w, sc, dsv)});
    EXPECT_FALSE(s.fehlendeArten.first().isEmpty());
    // A further recipient gets no club files and misses none.
    w.gewaehlt[size_t(Anhangsart::MeldeergebnisPDF)] = false;
    EXPECT_TRUE(sammleAnhaenge(w, VereinsDateiteile{}, verz, dsv).fehlendeArten.isEmpty());
    EXPECT_EQ(sammleAnhaenge(w, sv, verz, dsv).fehlendeArten, QStringList{anhangsDateiname(Anhangsart::VTeilnehmerlistePDF, w, sv, dsv)});
    w.gewaehlt[size_t(Anhangsart::MeldeergebnisPDF)] = true;

    const QString ordner = mailanhangOrdner(ex, 3);
    EXPECT_TRUE(ordner.endsWith("Export/Mailanhang/3"));
    QString fehler;
    const QString zip = ErstelleZipDatei(s.dateien, ordner, QStringLiteral("SG Nord/Süd¦ <a@b.de>"), &fehler);
    EXPECT_EQ(zip, ordner + "/SGNord_Sued.zip") << fehler.toStdString();
    EXPECT_TRUE(QFileInfo::exists(zip));
    QFile::remove(weitere);
    EXPECT_EQ(sammleAnhaenge(w, sc, verz, dsv).fehlendeWeitere, QStringList{weitere});
    EXPECT_TRUE(ErstelleZipDatei({d.filePath("fehlt.pdf")}, ordner, QStringLiteral("SC Überlingen¦ <sc@ueb.example>"), &fehler).isEmpty());
    EXPECT_FALSE(fehler.isEmpty());
}

// ---- templates, profiles, list files

TEST(MailVorlagen, SpeichernLoeschenWiederverwenden) {
    QTemporaryDir d;
    const QString frm = d.filePath("eMail.frm");
    test::ScriptedMessages msg;
    QStringList muster = standardMuster();
    EXPECT_FALSE(speichereVorlage(frm, QStringLiteral("Formatname"), muster));
    EXPECT_FALSE(speichereVorlage(frm, QStringLiteral("   "), muster));
    EXPECT_TRUE(msg.anyContains(QStringLiteral("Der Formatname ist ungültig !")));
    EXPECT_FALSE(QFileInfo::exists(frm));

    ASSERT_TRUE(speichereVorlage(frm, QStringLiteral("Hallen"), muster));
    muster[10] = QStringLiteral("Ergebnisse.pdf");
    ASSERT_TRUE(speichereVorlage(frm, QStringLiteral("Freiwasser"), muster));
    EXPECT_EQ(QFileInfo(frm).size(), 2 * 1326);
    EXPECT_EQ(SetzeComboFormatvorlagen(frm), (QStringList{"Freiwasser", "Hallen"}));

    // Overwrite refused: warning, file unchanged; at the highest level nothing is shown.
    const QByteArray vorher = lies(frm);
    msg.answer(mrNein);
    EXPECT_FALSE(speichereVorlage(frm, QStringLiteral("Hallen"), muster));
    EXPECT_TRUE(msg.anyContains(QStringLiteral("Aktion wurde abgebrochen !")));
    {
        MeldungsStufeGuard profi(2);
        const size_t gezeigt = msg.shown.size();
        EXPECT_FALSE(speichereVorlage(frm, QStringLiteral("Hallen"), muster));
        EXPECT_EQ(msg.shown.size(), gezeigt);
    }
    EXPECT_EQ(lies(frm), vorher);

    msg.answer(mrJa);
    ASSERT_TRUE(loescheVorlage(frm, QStringLiteral("Hallen")));
    const QByteArray geloescht = lies(frm).left(1326);
    EXPECT_EQ(quint8(geloescht[0]), 0);
    EXPECT_EQ(quint8(geloescht[1]), 31);
    EXPECT_EQ(quint8(geloescht[51]), 0);    // a pattern cleared
    EXPECT_NE(quint8(geloescht[255]), 0);   // the special list keeps its bytes
    EXPECT_NE(quint8(geloescht[1071]), 0);  // and the certificates
    EXPECT_EQ(SetzeComboFormatvorlagen(frm), QStringList{"Freiwasser"});
    ASSERT_TRUE(speichereVorlage(frm, QStringLiteral("Neu"), muster));
    EXPECT_EQ(QFileInfo(frm).size(), 2 * 1326);  // took the deleted record
    EXPECT_EQ(lies(frm).mid(1, 3), QByteArray("Neu"));
    const auto geladen = ladeVorlage(frm, QStringLiteral("Neu"));
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->value(10), QStringLiteral("Ergebnisse.pdf"));
    EXPECT_FALSE(ladeVorlage(frm, QStringLiteral("neu")));  // letter case counts
}

// While the user confirms overwriting a template, another station deletes it and saves
// a new template into its freed record: the overwrite finds no template of that name
// any more and writes nothing (the other template stays), the user is told.
TEST(MailVorlagen, OverwriteFindsTheTemplateByNameNotByItsOldRecord) {
    QTemporaryDir d;
    const QString frm = d.filePath("eMail.frm");
    struct AndereStation : test::ScriptedMessages {
        QString frm;
        bool los = false;
        int zeige(const Meldung& m) override {
            if (!los && m.text.contains(QStringLiteral("überschrieben werden"))) {
                los = true;
                EXPECT_EQ(test::inKindprozessen(1, [&] {
                              answer(mrJa);
                              QStringList andere = standardMuster();
                              andere[0] = QStringLiteral("von B");
                              return loescheVorlage(frm, QStringLiteral("Freiwasser")) &&
                                             speichereVorlage(frm, QStringLiteral("Neu"), andere)
                                         ? 0
                                         : 1;
                          }),
                          std::vector<int>{0});
                return mrJa;
            }
            return test::ScriptedMessages::zeige(m);
        }
    } msg;
    msg.frm = frm;
    const QStringList muster = standardMuster();
    ASSERT_TRUE(speichereVorlage(frm, QStringLiteral("Hallen"), muster));
    ASSERT_TRUE(speichereVorlage(frm, QStringLiteral("Freiwasser"), muster));
    QStringList meine = muster;
    meine[0] = QStringLiteral("von A");
    EXPECT_FALSE(speichereVorlage(frm, QStringLiteral("Freiwasser"), meine));
    EXPECT_TRUE(msg.anyContains(QStringLiteral("Freiwasser")));
    EXPECT_EQ(SetzeComboFormatvorlagen(frm), (QStringList{"Hallen", "Neu"}));
    const auto neu = ladeVorlage(frm, QStringLiteral("Neu"));
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->value(0), QStringLiteral("von B"));
}

// Templates and profiles saved as new on four workstations at once, templates also
// into deleted records: each takes a record of its own, none is lost.
TEST(MailVorlagen, NewTemplatesAndProfilesOfStationsTogetherAllStay) {
    QTemporaryDir d;
    const QString frm = d.filePath("eMail.frm");
    const QString profile = d.filePath("MailProfile.dat");
    test::ScriptedMessages msg;
    const QStringList muster = standardMuster();
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(speichereVorlage(frm, QStringLiteral("Alt %1").arg(i), muster));
    for (int i = 0; i < 40; ++i) {
        msg.answer(mrJa);
        ASSERT_TRUE(loescheVorlage(frm, QStringLiteral("Alt %1").arg(i)));
    }
    constexpr int kJe = 15;
    const auto codes = test::inKindprozessen(4, [&](int station) {
        for (int j = 0; j < kJe; ++j) {
            const QString name = QStringLiteral("S%1-%2").arg(station).arg(j);
            if (!speichereVorlage(frm, name, muster)) return 1;
            speichereMailProfil(profile, -1, profilSatz(name, MailProfil{}));
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    EXPECT_EQ(SetzeComboFormatvorlagen(frm).size(), 4 * kJe);
    EXPECT_EQ(QFileInfo(profile).size() / qint64(sizeof(MailProfilSatz)), 4 * kJe);
}

// A profile overwritten at a list position that another station's deletion gave to
// another profile: written over the profile of its name, the other one stays; one no
// longer there is said and not written.
TEST(MailVorlagen, ProfilUeberschreibenNachDemNamen) {
    test::ScriptedMessages msg;
    QTemporaryDir d;
    const QString pfad = d.filePath("MailProfile.dat");
    MailProfil p;
    for (const char* name : {"Eins", "Zwei"}) speichereMailProfil(pfad, -1, profilSatz(QString::fromLatin1(name), p));
    const QByteArray eins = lies(pfad).left(int(sizeof(MailProfilSatz)));
    p.bcc = QStringLiteral("neu@sv.example");
    EXPECT_TRUE(speichereMailProfil(pfad, 0, profilSatz(QStringLiteral("Zwei"), p)));
    const QByteArray roh = lies(pfad);
    EXPECT_EQ(roh.left(int(sizeof(MailProfilSatz))), eins);
    EXPECT_EQ(ausProfilSatz(*leseMailProfil(pfad, 1)).bcc, QStringLiteral("neu@sv.example"));
    EXPECT_TRUE(msg.shown.empty());

    EXPECT_FALSE(speichereMailProfil(pfad, 1, profilSatz(QStringLiteral("Drei"), p)));
    EXPECT_EQ(lies(pfad), roh);
    EXPECT_EQ(msg.shown.size(), 1u);
}

TEST(MailVorlagen, ProfilRundreise) {
    QTemporaryDir d;
    const QString pfad = d.filePath("MailProfile.dat");
    MailProfil p;
    p.bcc = QStringLiteral(" ich@sv.example ");
    p.text = {QStringLiteral("Hallo,"), QString(), QString(200, QLatin1Char('x'))};
    p.schalter[0] = true;
    p.schalter[27] = true;
    for (int i = 1; i <= 5; ++i) p.dateien << std::make_pair(QStringLiteral("/d/f%1.pdf").arg(i), i != 2 && i != 4);
    speichereMailProfil(pfad, -1, profilSatz(QStringLiteral("Ergebnisse"), p));
    speichereMailProfil(pfad, -1, profilSatz(QStringLiteral("Zweites"), MailProfil{}));
    const QByteArray roh = lies(pfad);
    ASSERT_EQ(roh.size(), 2 * 23215);
    EXPECT_EQ(roh.mid(398 + 151, 2), QByteArray("\x01~"));
    EXPECT_EQ(quint8(roh[398 + 2 * 151]), 150);
    EXPECT_EQ(quint8(roh[15498]), 1);

    // Overwrite record 0 with the same content: byte for byte the same file.
    speichereMailProfil(pfad, 0, profilSatz(QStringLiteral("Ergebnisse"), p));
    EXPECT_EQ(lies(pfad), roh);

    const auto s = leseMailProfil(pfad, 0);
    ASSERT_TRUE(s);
    const MailProfil r = ausProfilSatz(*s);
    EXPECT_EQ(r.bcc, QStringLiteral("ich@sv.example"));
    EXPECT_EQ(r.text, (QStringList{"Hallo,", "", QString(150, QLatin1Char('x'))}));
    EXPECT_TRUE(r.schalter[0]);
    EXPECT_TRUE(r.schalter[27]);
    ASSERT_EQ(r.dateien.size(), 3);
    EXPECT_EQ(r.dateien[1].first, QStringLiteral("/d/f3.pdf"));
    EXPECT_EQ(r.dateien[2].first, QStringLiteral("/d/f5.pdf"));
}

TEST(MailVorlagen, TextUndAdresslisten) {
    QTemporaryDir d;
    QByteArray b;
    for (int i = 1; i <= 60; ++i) b += "Verein " + QByteArray::number(i) + " <v" + QByteArray::number(i) + "@x.de>\x87\r\n";
    schreibe(d.filePath("a.txt"), b);
    bool zuViele = false;
    EXPECT_EQ(leseAdressliste(d.filePath("a.txt"), &zuViele).size(), 50);
    EXPECT_TRUE(zuViele);

    schreibe(d.filePath("b.txt"), "b <b@x.de>\r\nA <a@x.de>\r\n\r\nc <c@x.de>\r\n \r\n");
    const QStringList l = leseAdressliste(d.filePath("b.txt"), &zuViele);
    EXPECT_FALSE(zuViele);
    EXPECT_EQ(l, (QStringList{"A <a@x.de>", "b <b@x.de>", "c <c@x.de>", " ", " "}));

    schreibe(d.filePath("t.txt"), QByteArray(200, 'y') + "\r\nGr\xfc\xdf" "e\r\n");
    const QStringList t = leseMailText(d.filePath("t.txt"));
    EXPECT_EQ(t, (QStringList{QString(150, QLatin1Char('y')), QStringLiteral("Grüße")}));
    ASSERT_TRUE(schreibeTextzeilen(d.filePath("u.txt"), t));
    EXPECT_EQ(leseMailText(d.filePath("u.txt")), t);
}

} // namespace
} // namespace wellar
