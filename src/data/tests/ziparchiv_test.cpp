#include "testdateien.h"
#include "platform/ziparchiv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace wellar;

namespace {

using wellar::test::schreibe;
using wellar::test::lies;

QStringList namen(const QString& archiv) {
    QList<zip::Eintrag> e;
    EXPECT_TRUE(zip::listeEintraege(archiv, e));
    QStringList n;
    for (const auto& x : e) n << x.name;
    n.sort();
    return n;
}

// An archive with hand-picked entry names, as another program could write it.
struct Gebastelt {
    QString name;
    QByteArray inhalt = "boese";
    bool symlink = false;
};
void bastle(const QString& archiv, const QList<Gebastelt>& eintraege) {
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(archiv).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(za, nullptr);
    std::list<QByteArray> halte;
    for (const auto& e : eintraege) {
        halte.push_back(e.inhalt);
        zip_source_t* q = zip_source_buffer(za, halte.back().constData(), halte.back().size(), 0);
        const zip_int64_t i = zip_file_add(za, e.name.toUtf8().constData(), q, ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0) << e.name.toStdString();
        if (e.symlink) zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(za), 0);
}

class ZipArchiv : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString quelle() const { return tmp.path() + "/quelle"; }
    QString ziel() const { return tmp.path() + "/ziel"; }
    void SetUp() override {
        schreibe(quelle() + "/Veranst.Tit", QByteArray(912, 'T'));
        schreibe(quelle() + "/Meldung.001", QByteArray(3000, '\x01'));
        schreibe(quelle() + "/TEMP/CLSPERRE", "");
        schreibe(quelle() + "/Export/liste.txt", "Liste");
        QDir().mkpath(ziel());
    }
};

TEST_F(ZipArchiv, PacktOrdnerMitOderOhneUnterordnerMitRelativenNamen) {
    const QString a = tmp.path() + "/a.zip";
    ASSERT_TRUE(zip::packeOrdner(quelle(), a, {}));
    EXPECT_EQ(namen(a), QStringList({"Export/liste.txt", "Meldung.001", "TEMP/CLSPERRE", "Veranst.Tit"}));

    zip::PackOptionen flach;
    flach.mitUnterordnern = false;
    ASSERT_TRUE(zip::packeOrdner(quelle(), a, flach));
    EXPECT_EQ(namen(a), QStringList({"Meldung.001", "Veranst.Tit"}));

    zip::PackOptionen ohneSperre;
    ohneSperre.auslassen = [](const QString& rel) { return rel == "TEMP/CLSPERRE"; };
    ohneSperre.sofortLesen = [](const QString& rel) { return rel.startsWith("TEMP/") || rel.startsWith("Export/"); };
    double letzter = -1;
    ohneSperre.fortschritt = [&](double x) { letzter = x; };
    ASSERT_TRUE(zip::packeOrdner(quelle(), a, ohneSperre));
    EXPECT_EQ(namen(a), QStringList({"Export/liste.txt", "Meldung.001", "Veranst.Tit"}));
    EXPECT_DOUBLE_EQ(letzter, 1.0);
    // No temporary file is left beside the archive.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"a.zip"}));
}

TEST_F(ZipArchiv, PacktDateienOhneOrdnernamen) {
    const QString a = tmp.path() + "/d.zip";
    ASSERT_TRUE(zip::packeDateien({quelle() + "/Export/liste.txt", quelle() + "/Veranst.Tit"}, a));
    EXPECT_EQ(namen(a), QStringList({"Veranst.Tit", "liste.txt"}));
}

TEST_F(ZipArchiv, EntpacktInhaltUndDatumInVorhandeneOrdnerGleichWelcherSchreibweise) {
    const QDateTime alt = QDateTime::currentDateTime().addDays(-3).addSecs(-17);
    {
        QFile f(quelle() + "/Meldung.001");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(alt, QFileDevice::FileModificationTime));
    }
    const QString a = tmp.path() + "/a.zip";
    ASSERT_TRUE(zip::packeOrdner(quelle(), a, {}));
    QDir().mkpath(ziel() + "/Temp");                // the folder exists under another case
    schreibe(ziel() + "/VERANST.TIT", "alt");       // so does a file
    QStringList geschrieben;
    QString fehler;
    ASSERT_TRUE(zip::entpacke(a, ziel(), {}, &fehler, &geschrieben)) << fehler.toStdString();
    EXPECT_EQ(geschrieben.size(), 4);
    EXPECT_EQ(lies(ziel() + "/VERANST.TIT"), QByteArray(912, 'T'));
    EXPECT_FALSE(QFileInfo::exists(ziel() + "/Veranst.Tit"));
    EXPECT_TRUE(QFileInfo::exists(ziel() + "/Temp/CLSPERRE"));
    EXPECT_FALSE(QFileInfo::exists(ziel() + "/TEMP"));
    EXPECT_EQ(lies(ziel() + "/Export/liste.txt"), "Liste");
    EXPECT_LE(qAbs(QFileInfo(ziel() + "/Meldung.001").lastModified().secsTo(alt)), 2);
}

TEST_F(ZipArchiv, SichererNameVerwirftWasAusDemOrdnerFuehrt) {
    const std::pair<const char*, const char*> faelle[] = {
        {"a/b.txt", "a/b.txt"}, {"a\\b.txt", "a/b.txt"}, {"./a//b", "a/b"},  {"../evil", ""},
        {"/abs", ""},           {"C:\\x", ""},           {"c:x", ""},         {"a/../../evil", ""},
        {"a\\..\\b", ""},        {"", ""},                {"..", ""},          {"dir/", "dir"},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(zip::sichererName(ein), QString(aus)) << ein;
}

TEST_F(ZipArchiv, VerweigertGebastelteArchiveOhneEtwasZuSchreiben) {
    const QList<QList<Gebastelt>> faelle = {
        {{"gut.txt"}, {"../evil"}},
        {{"gut.txt"}, {"/tmp/abs-evil"}},
        {{"gut.txt"}, {"C:\\x"}},
        {{"gut.txt"}, {"sub\\..\\..\\evil"}},
        {{"gut.txt"}, {"link", "/etc/passwd", true}},
    };
    int n = 0;
    for (const auto& fall : faelle) {
        const QString a = tmp.path() + QString("/boese%1.zip").arg(n++);
        bastle(a, fall);
        QString fehler;
        EXPECT_FALSE(zip::entpacke(a, ziel(), {}, &fehler)) << fall.last().name.toStdString();
        EXPECT_TRUE(fehler.contains("nichts entpackt")) << fehler.toStdString();
        EXPECT_TRUE(QDir(ziel()).isEmpty()) << fall.last().name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/evil"));
    EXPECT_FALSE(QFileInfo::exists("/tmp/abs-evil"));
}

TEST_F(ZipArchiv, DeckeltDieGesamtgroesse) {
    const QString a = tmp.path() + "/gross.zip";
    bastle(a, {{"a.bin", QByteArray(6000, 'a')}, {"b.bin", QByteArray(6000, 'b')}});
    zip::EntpackOptionen o;
    o.maxGesamtgroesse = 10000;
    QString fehler;
    EXPECT_FALSE(zip::entpacke(a, ziel(), o, &fehler));
    EXPECT_TRUE(QDir(ziel()).isEmpty());
    o.maxGesamtgroesse = 12000;
    EXPECT_TRUE(zip::entpacke(a, ziel(), o, &fehler));
}

// The reasons libzip gives in English, one per error code it knows, without the
// system's part after the colon.
QStringList englischeZipTexte() {
    QStringList t;
    for (int code = 0; code < 64; ++code) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        const QString text = QString::fromLocal8Bit(zip_error_strerror(&e)).section(u':', 0, 0).trimmed();
        zip_error_fini(&e);
        if (!text.isEmpty() && !t.contains(text)) t << text;
    }
    return t;
}

TEST_F(ZipArchiv, AbgeschnittenesArchivWirdAufDeutschGemeldet) {
    const QString a = tmp.path() + "/a.zip";
    ASSERT_TRUE(zip::packeOrdner(quelle(), a, {}));
    QFile f(a);
    ASSERT_TRUE(f.resize(f.size() / 2));
    QString fehler;
    EXPECT_FALSE(zip::entpacke(a, ziel(), {}, &fehler));
    EXPECT_TRUE(fehler.contains("ist kein lesbares ZIP-Archiv (")) << fehler.toStdString();
    QList<zip::Eintrag> e;
    QString beimListen;
    EXPECT_FALSE(zip::listeEintraege(a, e, &beimListen));
    const QStringList englisch = englischeZipTexte();
    ASSERT_GT(englisch.size(), 20);
    for (const QString& t : englisch) {
        EXPECT_FALSE(fehler.contains(t, Qt::CaseInsensitive)) << fehler.toStdString();
        EXPECT_FALSE(beimListen.contains(t, Qt::CaseInsensitive)) << beimListen.toStdString();
    }
    // A file that is none at all, and one that is missing.
    schreibe(tmp.path() + "/kein.zip", "kein Archiv");
    for (const QString& p : {tmp.path() + "/kein.zip", tmp.path() + "/fehlt.zip"}) {
        QString grund;
        EXPECT_FALSE(zip::listeEintraege(p, e, &grund));
        EXPECT_TRUE(grund.contains("ist kein lesbares ZIP-Archiv (")) << grund.toStdString();
        for (const QString& t : englisch) EXPECT_FALSE(grund.contains(t, Qt::CaseInsensitive)) << grund.toStdString();
    }
}

TEST_F(ZipArchiv, FehlgeschlagenesSchreibenLaesstDasAlteArchiv) {
    // The name is taken by a folder: the finished archive cannot be renamed there.
    const QString belegt = tmp.path() + "/belegt.zip";
    schreibe(belegt + "/drin.txt", "alt");
    QString fehler;
    EXPECT_FALSE(zip::packeOrdner(quelle(), belegt, {}, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(lies(belegt + "/drin.txt"), "alt");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    if (geteuid() == 0) return;  // root writes into read-only folders
    const QString ro = tmp.path() + "/ro";
    const QString a = ro + "/a.zip";
    QDir().mkpath(ro);
    schreibe(a, "voriges Archiv");
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(zip::packeOrdner(quelle(), a, {}, &fehler));
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(lies(a), "voriges Archiv");
}

} // namespace
