// Drive types of the Linux file systems: a "network drive" is a folder on a network
// file system (NFS, SMB/CIFS, sshfs and the like).
#pragma once

#include <QString>

namespace wellar {

// True when the folder (or, when it does not exist yet, its nearest existing
// parent) lies on a network file system.
bool istNetzlaufwerk(const QString& pfad);

// True for the file-system type names of network file systems ("nfs4", "cifs",
// "fuse.sshfs", ...).
bool istNetzDateisystem(const QByteArray& typ);

} // namespace wellar
