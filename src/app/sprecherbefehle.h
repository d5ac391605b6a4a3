// "Sprecher-Bildschirm" and "Info-Desk": the set-up of the announcer screen, and for
// an info desk first its exit password and the lists the public may look at. The
// command holds no registration while the screens are open: an announcer screen
// stays open for a whole meet day and must not block the main station's critical
// work.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace wellar {

class TForm1;

// The exit password of an info desk, typed twice (8 to 20 characters; a shorter
// entry is asked again). Nothing when cancelled or not repeated exactly.
std::optional<QString> FrageInfoDeskPasswort(QWidget* parent);

void registriereSprecherBefehle(TForm1& fenster);

} // namespace wellar
