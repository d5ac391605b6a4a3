#include "vereinsdienste.h"

namespace wellar {

VereinsDienste& vereinsDienste() {
    static VereinsDienste d;
    return d;
}

} // namespace wellar
