// Qt's own dialogs speak German once the translations are loaded.
#include "uebersetzung.h"

#include "warten.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// The texts of the buttons and labels, without their keyboard markers.
QStringList texte(const QWidget& w) {
    QStringList t;
    for (const QPushButton* b : w.findChildren<QPushButton*>()) t << b->text();
    for (const QLabel* l : w.findChildren<QLabel*>()) t << l->text();
    return t.replaceInStrings(QStringLiteral("&"), QString());
}

} // namespace

TEST(Uebersetzung, FileDialogButtonsAndLabelsAreGerman) {
    ASSERT_TRUE(wellar::ui::ladeDeutscheUebersetzungen()) << "Qt-Übersetzungen (qt6-translations-l10n) fehlen";
    struct Aufraeumen {
        ~Aufraeumen() { wellar::ui::entferneDeutscheUebersetzungen(); }
    } aufraeumen;

    QFileDialog speichern(nullptr, QStringLiteral("Speichern unter"));
    speichern.setOption(QFileDialog::DontUseNativeDialog);
    speichern.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList s = texte(speichern);
    EXPECT_TRUE(s.contains(QStringLiteral("Speichern"))) << s.join(u'|').toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("Abbrechen"))) << s.join(u'|').toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("Suchen in:"))) << s.join(u'|').toStdString();
    for (const char* englisch : {"Save", "Cancel", "Look in:", "File name:", "Files of type:"})
        EXPECT_FALSE(s.contains(QString::fromLatin1(englisch))) << englisch;

    QFileDialog oeffnen;
    oeffnen.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList o = texte(oeffnen);
    EXPECT_TRUE(o.contains(QStringLiteral("Öffnen"))) << o.join(u'|').toStdString();

    QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Ja"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::No)->text().remove(u'&'), QStringLiteral("Nein"));
}

// The list of a file dialog writes a file's date and size the German way, also on a
// machine whose locale is not German (month names in English under "C").
TEST(Uebersetzung, FileDialogListsDatesAndSizesTheGermanWay) {
    ASSERT_TRUE(wellar::ui::ladeDeutscheUebersetzungen()) << "Qt-Übersetzungen (qt6-translations-l10n) fehlen";
    struct Aufraeumen {
        ~Aufraeumen() { wellar::ui::entferneDeutscheUebersetzungen(); }
    } aufraeumen;
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("Meldungen.zip")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(1536, 'x'));
    ASSERT_TRUE(datei.flush());
    const QDateTime geaendert(QDate(2026, 12, 14), QTime(10, 30));
    ASSERT_TRUE(datei.setFileTime(geaendert, QFileDevice::FileModificationTime));
    datei.close();

    QFileDialog d(nullptr, QStringLiteral("Datensicherung öffnen"), ordner.path());
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setViewMode(QFileDialog::Detail);
    d.show();
    auto* liste = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(liste, nullptr);
    QModelIndex zeile;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QAbstractItemModel* m = liste->model();
        const QModelIndex wurzel = liste->rootIndex();
        for (int r = 0; r < m->rowCount(wurzel); ++r)
            if (m->index(r, 0, wurzel).data().toString() == QStringLiteral("Meldungen.zip")) zeile = m->index(r, 0, wurzel);
        return zeile.isValid();
    }, wellar::test::kWartefristMs));
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(zeile.siblingAtColumn(3).data().toString(), de.toString(geaendert, QLocale::ShortFormat));
    EXPECT_EQ(zeile.siblingAtColumn(1).data().toString(), de.formattedDataSize(1536));
    EXPECT_FALSE(zeile.siblingAtColumn(3).data().toString().contains(QStringLiteral("Dec")));
}
