#include "eintraege.h"
#include "paths.h"
#include "ordnerpuffer.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "vorgabedateien.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace wellar;
using namespace wellar::test;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Hash of every file below a folder, keyed by relative path.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> m;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        m.insert(QDir(folder).relativeFilePath(p), QCryptographicHash::hash(fileBytes(p), QCryptographicHash::Md5));
    }
    return m;
}

} // namespace

TEST(RecordTemplates, GoldenBytes) {
    const QByteArray m = recordBytes(meldungsVorlage());
    ASSERT_EQ(m.size(), 1493);
    EXPECT_EQ(m.mid(4, 9), QByteArray("\x08 0:00,00"));
    EXPECT_EQ(m.at(23), char(0x1F));
    EXPECT_EQ(m.mid(24 + 29 * 9, 9), QByteArray("\x08 0:00,00"));
    EXPECT_EQ(m.mid(1290, 5), QByteArray("\x04    "));
    EXPECT_EQ(m.mid(1295, 71), QByteArray(1, char(70)) + QByteArray(70, ' '));
    EXPECT_EQ(m.mid(298, 990), QByteArray(990, '\0'));

    const QByteArray s = recordBytes(staffelVorlage());
    ASSERT_EQ(s.size(), 283);
    EXPECT_EQ(s.left(4), QByteArray(4, '\0'));
    EXPECT_EQ(s.mid(4 + 30 * 9, 9), QByteArray("\x08 0:00,00"));

    const QByteArray o = recordBytes(standardOptionen());
    ASSERT_EQ(o.size(), 1177);
    EXPECT_EQ(o.at(0), 'N');
    EXPECT_EQ(o.mid(57, 4), QByteArray::fromHex("1e005a00"));
    EXPECT_EQ(o.mid(61, 18), QByteArray("\x46Teilnehmerlisten/"));
    EXPECT_EQ(o.at(61 + 18), ' ');
    EXPECT_EQ(o.mid(838, 9), QByteArray("\x46Standard"));
    EXPECT_EQ(o.mid(1122, 55), QByteArray(55, '\0'));
}

TEST(MeetFiles, OpeningCreatesMissingFilesWithDefaults) {
    MeetBuilder b;
    const QString f = b.meetFolder();
    EXPECT_EQ(QFileInfo(f + "Veranst.Opt").size(), 1177);
    EXPECT_EQ(QFileInfo(f + "RekFiles.dat").size(), 10 * 201);
    for (const char* n : {"Handicap.pkt", "Sonstige.pkt", "ENM-Zeiten.dat"}) EXPECT_EQ(QFileInfo(f + n).size(), 5 * 201) << n;
    const QByteArray rek = fileBytes(f + "RekFiles.dat");
    EXPECT_EQ(fromCp1252(rek.mid(1, uchar(rek.at(0)))), kNichtAusgewaehlt);

    const auto klassen = b.meet().schadenDatei().readAll();
    ASSERT_EQ(klassen.size(), 75u);
    EXPECT_EQ(klassen[0].text(), QString("ohne").leftJustified(30));
    EXPECT_EQ(klassen[2].trimmed(), "S1");
    EXPECT_EQ(klassen[17].trimmed(), "SB1");
    EXPECT_EQ(klassen[46].trimmed(), "SM15");
    EXPECT_EQ(klassen[47].trimmed(), "???");
    EXPECT_EQ(klassen[74].trimmed(), "???");

    const QByteArray kari = fileBytes(f + "Kari.dat");
    ASSERT_EQ(kari.size(), 928);
    EXPECT_EQ(kari.left(31), QByteArray(1, char(30)) + QByteArray(30, ' '));
    EXPECT_EQ(kari.mid(31), QByteArray(928 - 31, '\0'));
    EXPECT_EQ(fileBytes(f + "ME-Pixel.Dat"), QByteArray(13, '\0'));
    EXPECT_EQ(fileBytes(f + "PR-Pixel.Dat"), QByteArray(11, '\0'));
}

TEST(MeetFiles, ExistingListsAreExtendedNotShrunk) {
    MeetBuilder b;
    Meet& m = b.meet();
    Pfadsatz p;
    p.set("x");
    m.rekFilesDatei().replaceAll(std::vector<Pfadsatz>(3, p));
    Klassensatz k;
    k.setPadded("eigen");
    m.schadenDatei().replaceAll(std::vector<Klassensatz>(60, k));
    b.reopen();
    EXPECT_EQ(m.rekFilesDatei().count(), 10);
    EXPECT_EQ(m.rekFilesDatei().read(2).text(), "x");
    EXPECT_EQ(m.rekFilesDatei().read(3).text(), kNichtAusgewaehlt);
    const auto kl = m.schadenDatei().readAll();
    ASSERT_EQ(kl.size(), 75u);
    EXPECT_EQ(kl[59].trimmed(), "eigen");
    EXPECT_EQ(kl[60].trimmed(), "???");

    m.rekFilesDatei().replaceAll(std::vector<Pfadsatz>(12, p));
    b.reopen();
    EXPECT_EQ(m.rekFilesDatei().count(), 12);
}

// The binding makes an emptied file anew like a missing one, with its default record,
// and never fills its default records over a record cut short at a file's end: that
// is the file's error, and the file stays as it lies.
TEST(MeetFiles, EmptiedFilesAreMadeAnewACutOneIsNotFilledOver) {
    MeetBuilder b;
    Meet& m = b.meet();
    for (const QString& n : {dateien::KariDat, dateien::VeranstOpt, dateien::WerbeDat}) ASSERT_TRUE(QFile(m.path(n)).resize(0));
    m.OeffneVeranstaltungsdateien();
    EXPECT_EQ(fileBytes(m.path(dateien::KariDat)), recordBytes(leererKampfrichter()));
    EXPECT_EQ(fileBytes(m.path(dateien::VeranstOpt)), recordBytes(standardOptionen()));
    EXPECT_EQ(fileBytes(m.path(dateien::WerbeDat)), recordBytes(werbezeilenVorlage()));

    Klassensatz k;
    k.setPadded("eigen");
    m.schadenDatei().replaceAll(std::vector<Klassensatz>(60, k));
    m.schadenDatei().appendRaw(QByteArray(int(sizeof(Klassensatz)), 'x'));
    ASSERT_TRUE(QFile(m.path(dateien::SchadenKla)).resize(60 * qint64(sizeof(Klassensatz)) + 10));
    const QByteArray vorher = fileBytes(m.path(dateien::SchadenKla));
    EXPECT_THROW(m.OeffneVeranstaltungsdateien(), MeetIoError);
    EXPECT_EQ(fileBytes(m.path(dateien::SchadenKla)), vorher);
}

TEST(MeetFiles, BlankProfileNameBecomesStandardOtherFieldsStay) {
    MeetBuilder b;
    Meet& m = b.meet();
    VeranstaltungOptSatz o = m.optDatei().read(0);
    o.SpeedMenuProfil.setPadded("");
    o.UhrzeitInterWK = 77;
    o.untererBlattrand = 9;
    m.optDatei().write(0, o);
    b.reopen();
    const VeranstaltungOptSatz r = m.optDatei().read(0);
    EXPECT_EQ(r.SpeedMenuProfil.text(), QString("Standard").leftJustified(70));
    EXPECT_EQ(int(r.UhrzeitInterWK), 77);
    EXPECT_EQ(m.untererBlattrand, 9);
}

TEST(MeetFiles, NothingCreatedWithoutOpenMeet) {
    MeetBuilder b;
    ProgramContext ctx;
    ctx.dataFolder = b.dataFolder();
    Meet leer(ctx);
    const auto vorher = snapshot(b.dataFolder());
    leer.OeffneVeranstaltungsdateien();
    leer.AssignEventFiles(5);
    EXPECT_EQ(snapshot(b.dataFolder()), vorher);
    EXPECT_FALSE(leer.isOpen());
}

TEST(MeetFiles, OpeningTwiceOnlyClearsHandicapSlotZero) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    Namensatz n = m.namenDatei().read(s.anna);
    n.Handicap[0] = 5;
    n.Handicap[3] = 7;
    m.namenDatei().write(s.anna, n);
    s.builder->reopen();
    const auto nachErstem = snapshot(m.folder());
    EXPECT_EQ(int(m.namenDatei().read(s.anna).Handicap[0]), 0);
    EXPECT_EQ(int(m.namenDatei().read(s.anna).Handicap[3]), 7);
    s.builder->reopen();
    EXPECT_EQ(snapshot(m.folder()), nachErstem);
}

TEST(MeetFiles, ReadAndRewriteEveryRecordIsByteIdentical) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    // Put odd bytes into reserved and unnamed fields.
    WkTitelSatz wk = m.wkTitelDatei().read(1);
    wk.Wertung[0].Frei77.b[3] = 0xAB;
    wk.ReserveByte[1] = 0xCD;
    wk.Name.c[39] = 'Z'; // beyond the length
    m.wkTitelDatei().write(1, wk);
    const auto vorher = snapshot(m.folder());

    auto rewrite = [&](auto file) {
        for (qint64 i = 0; i < file.count(); ++i) file.write(i, file.read(i));
    };
    rewrite(m.titelDatei());
    rewrite(m.optDatei());
    rewrite(m.wkTitelDatei());
    rewrite(m.vereineDatei());
    rewrite(m.namenDatei());
    rewrite(m.kariDatei());
    rewrite(m.abschnittDatei());
    rewrite(m.wertungDatei());
    for (int e = 1; e <= 3; ++e) {
        m.AssignEventFiles(e);
        rewrite(m.meldungDatei());
        rewrite(m.staffelDatei());
        rewrite(m.meldtextDatei());
        rewrite(m.meldlistDatei());
    }
    EXPECT_EQ(snapshot(m.folder()), vorher);
}

TEST(MeetFiles, FileNamesAreFoundWhateverTheirCase) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    const QString f = m.folder();
    ASSERT_TRUE(QFile::rename(f + "WkTitel.Dat", f + "WKTITEL.DAT"));
    ASSERT_TRUE(QFile::rename(f + "Namen.DAT", f + "namen.dat"));
    ASSERT_TRUE(QFile::rename(f + "Meldung.001", f + "MELDUNG.001"));
    ASSERT_TRUE(QDir().rename(f + "TEMP", f + "temp"));

    s.builder->reopen();
    EXPECT_EQ(m.anzahlWettkaempfe(), 3);
    EXPECT_EQ(m.namenDatei().read(s.anna).Familienname.text(), "Berg");
    const int neu = s.builder->addSwimmer(s.clubNord, "Neu", "Nina", "2013", 'W');
    EXPECT_EQ(AddEntry(m, false, 1, neu, " 1:20,00", false, false, false), 4);
    EXPECT_EQ(m.meldungDatei().count(), 5);

    const QStringList files = QDir(f).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const char* canonical : {"WkTitel.Dat", "Namen.DAT", "Meldung.001", "TEMP"})
        EXPECT_FALSE(files.contains(canonical)) << canonical;
    EXPECT_TRUE(files.contains("WKTITEL.DAT"));
}

TEST(MeetFiles, CaseInsensitiveLookupOfUmlautsSeveralSpellingsAndMissingNames) {
    QTemporaryDir d;
    const QString f = withSlash(d.path());
    for (const char* n : {"ÄNDERUNG.dat", "meldung.007", "Meldung.007", "MELDUNG.007"}) {
        QFile q(f + QString::fromUtf8(n));
        ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* gesucht;
        const char* gefunden;
    } faelle[] = {
        {"änderung.DAT", "ÄNDERUNG.dat"},
        // Exact spelling wins; otherwise the first spelling in name order.
        {"meldung.007", "meldung.007"},
        {"MeLdUnG.007", "MELDUNG.007"},
        {"Fehlt.001", "Fehlt.001"},
        {"fehlt/Namen.DAT", "fehlt/Namen.DAT"},
    };
    for (const auto& c : faelle)
        EXPECT_EQ(resolvePath(f + QString::fromUtf8(c.gesucht)), f + QString::fromUtf8(c.gefunden)) << c.gesucht;
    // The same answers from the buffered listing of a long run.
    Ordnerpuffer puffer;
    for (int runde = 0; runde < 2; ++runde)
        for (const auto& c : faelle)
            EXPECT_EQ(resolvePath(f + QString::fromUtf8(c.gesucht)), f + QString::fromUtf8(c.gefunden)) << c.gesucht;
}

TEST(MeetFiles, BufferedListingSeesFilesAddedAndRemovedDuringTheRun) {
    QTemporaryDir d;
    const QString f = withSlash(d.path());
    // A folder last changed a while ago, so its listing is kept.
    const timespec alt[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(d.path()).constData(), alt, 0), 0);
    Ordnerpuffer puffer;
    EXPECT_EQ(resolvePath(f + "SDPRVOR.001"), f + "SDPRVOR.001");
    {
        Ordnerpuffer innen; // nested guards share the outer listing
        QFile q(f + "sdprvor.001");
        ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(resolvePath(f + "SDPRVOR.001"), f + "sdprvor.001");
    ASSERT_TRUE(QFile::remove(f + "sdprvor.001"));
    EXPECT_EQ(resolvePath(f + "SDPRVOR.001"), f + "SDPRVOR.001");
}

// A long run that asks for many missing files in a folder changed a moment ago (the
// opening has just written into the meet folder) lists the folder once, not once
// per missing name: the kernel counts the folder's opens.
TEST(MeetFiles, BufferedListingOfAFolderChangedAMomentAgoIsKept) {
    QTemporaryDir d;
    const QString f = withSlash(d.path());
    for (int i = 0; i < 200; ++i) {
        QFile q(f + QStringLiteral("Meldung.%1").arg(i, 3, 10, QLatin1Char('0')));
        ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    }
    QElapsedTimer seitAenderung;
    seitAenderung.start();
    // Past the clock tick of the last change, well within the seconds a network folder needs.
    while (seitAenderung.elapsed() < 120) QThread::msleep(10);
    const int fd = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(fd, 0);
    // Closes too: the kernel merges an event into an equal one just before it.
    ASSERT_GE(inotify_add_watch(fd, QFile::encodeName(d.path()).constData(), IN_OPEN | IN_CLOSE), 0);
    {
        Ordnerpuffer puffer;
        for (int i = 0; i < 50; ++i) EXPECT_EQ(resolvePath(f + QStringLiteral("Staffel.%1").arg(i)), f + QStringLiteral("Staffel.%1").arg(i));
        EXPECT_EQ(resolvePath(f + QStringLiteral("MELDUNG.007")), f + QStringLiteral("Meldung.007"));
    }
    int listings = 0;
    alignas(inotify_event) char puffer[16 * 1024];
    for (ssize_t n; (n = ::read(fd, puffer, sizeof puffer)) > 0;)
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
            if ((e->mask & IN_OPEN) && (e->mask & IN_ISDIR) && e->len == 0) ++listings;
            i += ssize_t(sizeof(inotify_event) + e->len);
        }
    ::close(fd);
    if (seitAenderung.elapsed() < 2000) {
        EXPECT_LE(listings, 1) << "listed again for each missing name";
    }
}

TEST(MeetFiles, AssignEventFilesNamesThreeDigits) {
    MeetBuilder b;
    Meet& m = b.meet();
    for (auto [n, name] : std::vector<std::pair<int, QString>>{{5, "Meldung.005"}, {42, "Meldung.042"}, {120, "Meldung.120"}}) {
        m.AssignEventFiles(n);
        EXPECT_EQ(m.meldungDatei().path(), m.folder() + name);
        EXPECT_EQ(m.aktuellerWk(), n);
    }
    EXPECT_EQ(m.protokolDatei().path(), m.folder() + "Protokol.120");
}

// The title and option records go through one door: a record 0 of bytes FF or a file
// without record 0 is the standard file error naming the file and record 0.
TEST(MeetFiles, TitelUndOptionenNurGeprueft) {
    MeetBuilder b;
    Meet& m = b.meet();
    EXPECT_EQ(recordBytes(m.titelSatz()), recordBytes(m.titelDatei().read(0)));
    EXPECT_EQ(recordBytes(m.optionenSatz()), recordBytes(m.optDatei().read(0)));
    const auto fehler = [](const std::function<void()>& lies) {
        try {
            lies();
        } catch (const MeetIoError& e) {
            return QFileInfo(e.path()).fileName() + QStringLiteral(": ") + e.detail();
        }
        return QString();
    };
    struct Fall {
        const char* name;
        QString datei;
        std::function<void()> schaden;
        std::function<void()> lies;
    };
    const std::vector<Fall> faelle{
        {"Titel aus Bytes FF", QStringLiteral("Veranst.Tit"),
         [&] { m.titelDatei().write(0, recordFromBytes<VeranstaltungTitSatz>(QByteArray(sizeof(VeranstaltungTitSatz), '\xFF'))); },
         [&] { m.titelSatz(); }},
        {"Optionen aus Bytes FF", QStringLiteral("Veranst.Opt"),
         [&] { m.optDatei().write(0, recordFromBytes<VeranstaltungOptSatz>(QByteArray(sizeof(VeranstaltungOptSatz), '\xFF'))); },
         [&] { m.optionenSatz(); }},
        {"Optionen ohne Satz 0", QStringLiteral("Veranst.Opt"), [&] { m.optDatei().replaceAll({}); }, [&] { m.optionenSatz(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.schaden();
        const QString t = fehler(f.lies);
        EXPECT_TRUE(t.startsWith(f.datei, Qt::CaseInsensitive)) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Satz 0"))) << t.toStdString();
    }
}
