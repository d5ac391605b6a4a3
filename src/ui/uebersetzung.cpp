#include "uebersetzung.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>
#include <vector>

namespace wellar::ui {

namespace {

std::vector<std::unique_ptr<QTranslator>>& installiert() {
    static std::vector<std::unique_ptr<QTranslator>> liste;
    return liste;
}

const QLocale& deutsch() {
    static const QLocale de(QLocale::German, QLocale::Germany);
    return de;
}

// The file list of a file dialog as its model gives it, with dates and sizes written
// the German way: the model writes them in the machine's locale, which need not be
// German (month names in English under "C").
class DeutscheDateiliste : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !dateien || !index.isValid()) return QIdentityProxyModel::data(index, role);
        const QModelIndex q = mapToSource(index);
        switch (index.column()) {
        case kGroesse:
            if (!dateien->isDir(q)) return deutsch().formattedDataSize(dateien->size(q));
            break;
        case kGeaendert: return deutsch().toString(dateien->lastModified(q), QLocale::ShortFormat);
        default: break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // The columns of QFileSystemModel.
    static constexpr int kGroesse = 1;
    static constexpr int kGeaendert = 3;
};

// Gives every file dialog of the program the German file list before it shows.
class DeutscheDateidialoge : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish)
            if (auto* d = qobject_cast<QFileDialog*>(o); d && !d->proxyModel()) d->setProxyModel(new DeutscheDateiliste(d));
        return false;
    }
};

QPointer<DeutscheDateidialoge>& dateidialoge() {
    static QPointer<DeutscheDateidialoge> filter;
    return filter;
}

} // namespace

bool ladeDeutscheUebersetzungen() {
    if (!QCoreApplication::instance()) return false;
    if (!installiert().empty()) return true;
    // Debian puts them where Qt itself looks; the second folder serves a Qt built elsewhere.
    const QStringList ordner{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                             QStringLiteral("/usr/share/qt6/translations")};
    if (!dateidialoge()) {
        dateidialoge() = new DeutscheDateidialoge(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(dateidialoge());
    }
    bool geladen = false;
    // qtbase holds the texts of the widgets the programs use; qt is the collection of all modules.
    for (const char* name : {"qtbase", "qt"}) {
        if (geladen) break;
        for (const QString& o : ordner) {
            auto t = std::make_unique<QTranslator>();
            if (!t->load(deutsch(), QString::fromLatin1(name), QStringLiteral("_"), o)) continue;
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
    delete dateidialoge();
}

} // namespace wellar::ui
