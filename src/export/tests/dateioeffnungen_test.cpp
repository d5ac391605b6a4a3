// Exports over many clubs read each event's files once per run: the kernel counts
// every open of a file in the meet folder while the run writes all clubs' lists.
#include "dsv7pruefer.h"

#include "export/ergebnisexport.h"
#include "export/lenexschreiber.h"

#include "grossmeet.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

using namespace wellar;

namespace {

// Counts the opens of every file of one folder between its start and `zaehle()`.
class Oeffnungszaehler {
public:
    explicit Oeffnungszaehler(const QString& ordner) {
        fd_ = inotify_init1(IN_NONBLOCK);
        // Closes too: the kernel merges an event into an equal one just before it.
        if (fd_ >= 0) wd_ = inotify_add_watch(fd_, QFile::encodeName(ordner).constData(), IN_OPEN | IN_CLOSE);
    }
    ~Oeffnungszaehler() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool bereit() const { return fd_ >= 0 && wd_ >= 0; }
    // Drains the queue; false when it overflowed (counts then incomplete).
    bool leere() {
        alignas(inotify_event) char puffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd_, puffer, sizeof puffer);
            if (n <= 0) return n == 0 || errno == EAGAIN;
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(puffer + i);
                if (e->mask & IN_Q_OVERFLOW) ueberlauf_ = true;
                if (e->len > 0 && (e->mask & IN_OPEN)) ++anzahl_[QFile::decodeName(e->name)];
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }
    bool vollstaendig() const { return !ueberlauf_; }
    const QHash<QString, int>& anzahl() const { return anzahl_; }

private:
    int fd_ = -1, wd_ = -1;
    bool ueberlauf_ = false;
    QHash<QString, int> anzahl_;
};

class KeineLenexFragen : public LenexFrager {
public:
    bool handicapZuordnung(Meet&) override { return true; }
    QString familienname(const QString& name) override { return name; }
};

} // namespace

// The DSV 7 result lists of every club of a generated meet, one run: each
// Meldung.NNN and Staffel.NNN is opened at most once, and every list written passes
// the DSV 7 checks.
TEST(Dateioeffnungen, ClubResultListsOpenEachEventFileOnce) {
    test::ScriptedMessages msgs;
    test::Grossmeet g({.faktor = 0.1});
    Meet& meet = g.meet();
    const QString ordner = g.builder().dataFolder() + QStringLiteral("listen/");
    ASSERT_TRUE(QDir().mkpath(ordner));
    ErgebnisExportOptionen o;
    o.formatItem = 5;  // DSV 7
    o.DateiArt = 'V';
    const int letzter = int(meet.wkTitelDatei().count()) - 1;
    for (int wk = 1; wk <= letzter; ++wk) o.wettkaempfe.insert(wk);
    const int vereine = int(meet.vereineDatei().count()) - 1;
    for (int v = 1; v <= vereine; ++v) o.vereine << v;
    ASSERT_GE(vereine, 5);

    Oeffnungszaehler zaehler(meet.folder());
    ASSERT_TRUE(zaehler.bereit());
    KeineLenexFragen frager;
    Exportlauf lauf;
    // Drained as it goes: the kernel's queue holds a limited number of events.
    lauf.schritt = [&] { zaehler.leere(); };
    EXPECT_TRUE(ExportiereErgebnisse(meet, o, ordner, frager, lauf));
    ASSERT_TRUE(zaehler.leere());
    ASSERT_TRUE(zaehler.vollstaendig()) << "the kernel's event queue overflowed";

    int meldungsdateien = 0;
    for (auto it = zaehler.anzahl().cbegin(); it != zaehler.anzahl().cend(); ++it) {
        const QString name = it.key();
        if (!name.startsWith(QStringLiteral("Meldung.")) && !name.startsWith(QStringLiteral("Staffel."))) continue;
        meldungsdateien += name.startsWith(QStringLiteral("Meldung."));
        EXPECT_LE(it.value(), 1) << name.toStdString() << " opened " << it.value() << " times";
    }
    std::printf("%d entry files opened over %d clubs' lists\n", meldungsdateien, vereine);
    EXPECT_GE(meldungsdateien, letzter / 2);

    const QStringList listen = QDir(ordner).entryList({QStringLiteral("*.DSV7")}, QDir::Files);
    ASSERT_GE(listen.size(), vereine / 2) << msgs.shown.size();
    for (const QString& l : listen) {
        QFile f(ordner + l);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        EXPECT_TRUE(dsvpruefer::pruefe(b).isEmpty()) << l.toStdString() << ": " << dsvpruefer::pruefe(b).join(u'\n').toStdString();
        EXPECT_TRUE(dsvpruefer::leerePflichtfelder(b).isEmpty()) << l.toStdString();
    }
}
