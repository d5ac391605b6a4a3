// Events and scoring categories of a meet.
namespace wellar::events {
int moduleVersion() { return 1; }
} // namespace wellar::events
