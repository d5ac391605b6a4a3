#include "ansagerlog.h"

Q_LOGGING_CATEGORY(lcAnnouncer, "wellar.announcer")
