// The application object of every program (Wellar and its five helpers): the one
// handler between Qt's event loop and every slot.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>

namespace wellar::ui {

// An exception that leaves a slot, a timer or any other event handler ends there: a
// file error shows the standard message (file and record), any other error a German
// message, and the program goes on. What the handler held is given back on the way
// out by its scope guards (locks, markers, wait cursor); the handler itself keeps
// nothing.
class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// The German texts of the handler for an error other than a file error.
QString textUnerwarteterFehler(const std::exception& e);
QString textUnbekannterFehler();

} // namespace wellar::ui
