// Qt's own dialogs speak German once the translations are loaded.
#include "uebersetzung.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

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
