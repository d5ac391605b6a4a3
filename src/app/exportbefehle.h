// Exports to federations and clubs: the LENEX writer's identity and the LENEX
// files that the event choice and the start list dialog hand on.
#pragma once

namespace wellar {

class TForm1;

void registriereExportBefehle(TForm1& fenster);

} // namespace wellar
