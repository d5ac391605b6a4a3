// Installs the tools of the times entry into the hooks that the heat overview and
// the entry correction offer: finish-judge decision, lap check and diagnosis, split
// shift and the result correction per scoring category.
#pragma once

namespace wellar {

class Meet;

void installiereZeitwerkzeuge(Meet& meet);

} // namespace wellar
