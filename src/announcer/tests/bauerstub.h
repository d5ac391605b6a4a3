// A list builder registered for one test under a letter; the builder that was
// registered before comes back afterwards.
#pragma once

#include "announcer/ansagerseiten.h"

namespace wellar::test {

struct BauerStub {
    BauerStub(char l, AnnouncerBuilder b) : liste(l) {
        auto& t = announcerBuilders();
        if (auto it = t.find(l); it != t.end()) alt = it->second;
        t[l] = std::move(b);
    }
    ~BauerStub() {
        if (alt) announcerBuilders()[liste] = alt;
        else announcerBuilders().erase(liste);
    }
    BauerStub(const BauerStub&) = delete;
    BauerStub& operator=(const BauerStub&) = delete;
    char liste;
    AnnouncerBuilder alt;
};

} // namespace wellar::test
