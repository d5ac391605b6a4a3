#pragma once
// The template row that the certificate and the medal print dialog share: the choice
// of saved templates, the name field and the buttons "neu laden" and "löschen". What
// differs between the two (which names are offered, when "neu laden" is free, the
// record a deletion leaves) stays with each dialog.

#include "urkundenformate.h"

#include "texte.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace wellar {

struct Formatvorlagenwahl {
    QComboBox* auswahl = nullptr;
    QLineEdit* name = nullptr;
    QPushButton* laden = nullptr;
    QPushButton* loeschen = nullptr;

    // Offers `namen` (sorted without regard to case) with none chosen; "löschen" waits
    // for a choice.
    void fuelle(QStringList namen, bool ladenFrei) const {
        namen.sort(Qt::CaseInsensitive);
        auswahl->clear();
        auswahl->addItems(namen);
        auswahl->setCurrentIndex(-1);
        loeschen->setEnabled(false);
        laden->setEnabled(ladenFrei);
    }

    // Loads the chosen template: its name into the name field, the rest through `setze`.
    template <typename R, typename Setze>
    void lade(const Formatvorlagen<R>& datei, bool ohneGrossKlein, Setze setze) const {
        if (const auto v = ladeFormatvorlageMitMeldung(datei, auswahl->currentText(), ohneGrossKlein)) {
            name->setText(v->Bezeichnung.text());
            setze(*v);
        }
    }

    // Saves `satz` under the name field's name; then offers the names anew through
    // `neuFuellen` with the saved one chosen.
    template <typename R, typename NeuFuellen>
    void speichere(const Formatvorlagen<R>& datei, const R& satz, NeuFuellen neuFuellen) const {
        if (speichereFormatvorlageMitFragen(datei, satz, name->text()) < 0) return;
        neuFuellen();
        auswahl->setCurrentText(TrimBlanks(name->text()));
    }

    // Overwrites the chosen template with `geloescht` after the question.
    template <typename R, typename NeuFuellen>
    void loesche(const Formatvorlagen<R>& datei, const R& geloescht, NeuFuellen neuFuellen) const {
        if (loescheFormatvorlageMitFragen(datei, auswahl->currentText(), geloescht)) neuFuellen();
    }
};

} // namespace wellar
