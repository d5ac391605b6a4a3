// The log of the announcer screen: what an unattended screen cannot ask anybody
// about (a remote state it ignores, a page file it cannot read) is written here.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAnnouncer)
