// The file names of one run that writes a file per club: a name met again in the
// same run (in any case: meet folders are matched case-insensitively) gets "_2",
// "_3", ... so no club's file replaces another club's file of that run.
#pragma once

#include <QSet>
#include <QString>

namespace wellar {

class Laufdateinamen {
public:
    QString vergib(const QString& name);

private:
    QSet<QString> vergeben_;
};

} // namespace wellar
