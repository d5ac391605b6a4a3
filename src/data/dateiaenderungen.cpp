#include "dateiaenderungen.h"

namespace wellar {

namespace {

thread_local QStringList erklaerungen;

} // namespace

TeileEinzelnGanz::TeileEinzelnGanz(const QString& grund) { erklaerungen << grund; }

TeileEinzelnGanz::~TeileEinzelnGanz() { erklaerungen.removeLast(); }

QStringList TeileEinzelnGanz::aktive() { return erklaerungen; }

std::function<void(const Dateiaenderung&)>& dateiaenderungsHaken() {
    static std::function<void(const Dateiaenderung&)> haken;
    return haken;
}

void meldeDateiaenderung(const QString& pfad) {
    if (const auto& haken = dateiaenderungsHaken()) haken(Dateiaenderung{pfad, erklaerungen});
}

} // namespace wellar
