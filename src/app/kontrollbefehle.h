// The ID and start count checks of "Kontrolle": the data check's hooks and the
// commands that print their complaint lists or write the ID list as HTML.
#pragma once

namespace wellar {

class TForm1;

void registriereKontrollBefehle(TForm1& f);

} // namespace wellar
