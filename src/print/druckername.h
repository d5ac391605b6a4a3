// The current printer as notes and dialogs name it.
#pragma once

#include <QString>

namespace wellar {

// Its CUPS queue, or "PDF" while printouts go to PDF files.
QString druckernameOderPdf();

} // namespace wellar
