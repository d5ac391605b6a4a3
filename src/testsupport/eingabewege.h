// The ways a user enters a field, shared by the typing tests.
#pragma once

namespace wellar::test {

enum class Weg { Klick, Tab, Enter, Programm };

inline const char* wegName(Weg w) {
    switch (w) {
    case Weg::Klick: return "Klick";
    case Weg::Tab: return "Tab";
    case Weg::Enter: return "Enter";
    case Weg::Programm: return "Programmfokus";
    }
    return "";
}

} // namespace wellar::test
