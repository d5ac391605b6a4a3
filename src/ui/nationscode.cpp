#include "nationscode.h"

namespace wellar {

NationsCodeDialog& NationsCodeAbfrage() {
    static NationsCodeDialog dialog;
    return dialog;
}

} // namespace wellar
