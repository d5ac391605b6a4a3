// Meet administration: choosing, creating, copying and opening meets.
namespace wellar::meet {
int moduleVersion() { return 1; }
} // namespace wellar::meet
