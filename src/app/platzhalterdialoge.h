// The dialogs that live as long as the program, hidden until their commands show
// them: the upload dialog, the print progress dialog and the option question.
#pragma once

#include "judges/tabfrage_optionen.h"
#include "online/tftp_upload.h"
#include "print/tabortdlg.h"
