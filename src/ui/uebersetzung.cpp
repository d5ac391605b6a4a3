#include "uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace wellar::ui {

namespace {

std::vector<std::unique_ptr<QTranslator>>& installiert() {
    static std::vector<std::unique_ptr<QTranslator>> liste;
    return liste;
}

} // namespace

bool ladeDeutscheUebersetzungen() {
    if (!QCoreApplication::instance()) return false;
    if (!installiert().empty()) return true;
    // Debian puts them where Qt itself looks; the second folder serves a Qt built elsewhere.
    const QStringList ordner{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                             QStringLiteral("/usr/share/qt6/translations")};
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    bool geladen = false;
    // qtbase holds the texts of the widgets the programs use; qt is the collection of all modules.
    for (const char* name : {"qtbase", "qt"}) {
        if (geladen) break;
        for (const QString& o : ordner) {
            auto t = std::make_unique<QTranslator>();
            if (!t->load(deutsch, QString::fromLatin1(name), QStringLiteral("_"), o)) continue;
            if (QCoreApplication::installTranslator(t.get())) {
                installiert().push_back(std::move(t));
                geladen = true;
            }
            break;
        }
    }
    return geladen;
}

void entferneDeutscheUebersetzungen() {
    for (auto& t : installiert()) QCoreApplication::removeTranslator(t.get());
    installiert().clear();
}

} // namespace wellar::ui
