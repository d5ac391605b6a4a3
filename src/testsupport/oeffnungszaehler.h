// Counts, through the kernel, every open of a file in one folder and every listing
// of the folder itself between its start and `leere()`: for tests of runs that must
// read each file once.
#pragma once

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace wellar::test {

class Oeffnungszaehler {
public:
    explicit Oeffnungszaehler(const QString& ordner) {
        fd_ = inotify_init1(IN_NONBLOCK);
        // Closes too: the kernel merges an event into an equal one just before it.
        if (fd_ >= 0) wd_ = inotify_add_watch(fd_, QFile::encodeName(ordner).constData(), IN_OPEN | IN_CLOSE | IN_MODIFY);
    }
    ~Oeffnungszaehler() {
        if (fd_ >= 0) ::close(fd_);
    }
    Oeffnungszaehler(const Oeffnungszaehler&) = delete;
    Oeffnungszaehler& operator=(const Oeffnungszaehler&) = delete;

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
                if ((e->mask & IN_MODIFY) && e->len > 0) ++geschrieben_[QFile::decodeName(e->name)];
                if (e->mask & IN_OPEN) {
                    if (e->len > 0) ++anzahl_[QFile::decodeName(e->name)];
                    else ++listungen_;  // the folder itself: a listing
                }
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }
    bool vollstaendig() const { return !ueberlauf_; }
    // Opens per file name.
    const QHash<QString, int>& anzahl() const { return anzahl_; }
    // Opens of the folder itself (each listing opens it).
    int listungen() const { return listungen_; }
    // The files written to, in name order (a replace writes a new file beside: its name).
    QStringList geschrieben() const {
        QStringList namen = geschrieben_.keys();
        namen.sort();
        return namen;
    }
    // Files opened more often than once, with their counts. WkTitel.Dat (16 KB a record,
    // 3 MB in a large meet) is larger than a read guard keeps for the single events it is
    // asked for.
    std::string oefterGeoeffnet() const {
        QStringList aus;
        for (auto it = anzahl_.cbegin(); it != anzahl_.cend(); ++it)
            if (it.value() > (it.key() == QLatin1String("WkTitel.Dat") ? 3 : 1)) aus << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
        aus.sort();
        return aus.join(QStringLiteral(", ")).toStdString();
    }

private:
    int fd_ = -1, wd_ = -1;
    bool ueberlauf_ = false;
    int listungen_ = 0;
    QHash<QString, int> anzahl_;
    QHash<QString, int> geschrieben_;
};

} // namespace wellar::test
