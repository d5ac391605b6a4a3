#include "laufwerk.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace wellar {

bool istNetzDateisystem(const QByteArray& typ) {
    const QByteArray t = typ.toLower();
    static const char* const netz[] = {"nfs", "nfs4", "cifs", "smb", "smb2", "smb3", "smbfs", "ncpfs", "afs",
                                       "9p", "ceph", "glusterfs", "lustre", "davfs", "coda"};
    for (const char* n : netz)
        if (t == n) return true;
    // FUSE file systems name their driver after the dot: sshfs, smbnetfs, rclone ...
    if (t.startsWith("fuse.")) {
        const QByteArray treiber = t.mid(5);
        return treiber == "sshfs" || treiber == "smbnetfs" || treiber == "rclone" || treiber == "davfs" ||
               treiber == "curlftpfs" || treiber == "s3fs" || treiber == "gvfsd-fuse";
    }
    return false;
}

bool istNetzlaufwerk(const QString& pfad) {
    if (pfad.isEmpty()) return false;
    QFileInfo info(pfad);
    QString ordner = info.absoluteFilePath();
    // A folder that does not exist yet lies where its nearest existing parent lies.
    while (!ordner.isEmpty() && !QFileInfo::exists(ordner)) {
        const QString oben = QFileInfo(ordner).absolutePath();
        if (oben == ordner) break;
        ordner = oben;
    }
    const QStorageInfo speicher(ordner);
    if (!speicher.isValid()) return false;
    return istNetzDateisystem(speicher.fileSystemType());
}

} // namespace wellar
