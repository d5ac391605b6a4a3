// meetui collects the widget parts that every program of the suite shares.
namespace wellar::ui {
int meetuiVersion() { return 1; }
} // namespace wellar::ui
