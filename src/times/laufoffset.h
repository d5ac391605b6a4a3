// Heat time offsets of open-water events ("Lauf-Offset"): the start offset of each
// start wave is kept in Offsets.dat; the correction takes it off every swum
// entry's final time and keeps the uncorrected time in ZZeit1, so it can be
// cancelled and is applied at most once.
#pragma once

#include "wertfeld.h"

#include "meet.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace wellar {

inline const QString kKeinLaufOffset = QStringLiteral("00:00:00,00");

// The offsets record of event `wk` as read; Offsets.dat is created or completed first.
Offset_Satz ladeLaufOffsetSatz(Meet& meet, int wk);
// Its 20 texts.
std::array<QString, 20> laufOffsetTexte(const Offset_Satz& satz);
// The offsets of event `wk` (20 texts), read as ladeLaufOffsetSatz.
std::array<QString, 20> ladeLaufOffsets(Meet& meet, int wk);
// Writes the texts of event `wk` that differ from `gelesen` (the record as shown) over
// the record as it is now: an offset another station saved meanwhile for a heat not
// changed here stays. False, with nothing written, where another station changed an
// offset changed here too. Afterwards `gelesen` holds the record as the file holds it.
// Events above 200 have no record: MeetIoError.
bool speichereLaufOffsets(Meet& meet, int wk, Offset_Satz& gelesen, const std::array<QString, 20>& offsets);
// Field check "hh:mm:ss,hh" with minutes and seconds below 60.
bool laufOffsetGueltig(const QString& text);
// The offsets of heats 1..maxLauf do not rise strictly.
bool laufOffsetsNichtMonoton(const std::array<QString, 20>& offsets, int maxLauf);
// Highest heat number among the entries (records 1..).
int bestimmeMaxLauf(const std::vector<Meldesatz>& meldungen);
// "durchführen": no swum entry is corrected yet. "stornieren": some entry is.
bool offsetDurchfuehrbar(const std::vector<Meldesatz>& meldungen);
bool offsetStornierbar(const std::vector<Meldesatz>& meldungen);

struct OffsetKorrektur {
    int korrigiert = 0;
    // Entries left alone because the offset exceeds their final time ("Lauf 2: Meldung Nr. 7").
    QStringList uebergangen;
    // Entries another station changed between the read and the write: not corrected.
    QStringList abgewiesen;
};
// Corrects the swum entries of event `wk` with the offsets as given; each entry is
// written over the record as read and the protocol is marked out of date.
// `nachDemLesen(n)` runs between the read and the write of entry n (tests put another
// station's write there).
OffsetKorrektur korrigiereEndzeiten(Meet& meet, int wk, const std::array<QString, 20>& offsets,
                                    const std::function<void(int)>& nachDemLesen = {});
struct OffsetStorno {
    int storniert = 0;
    // Entries another station changed between the read and the write: not put back.
    QStringList abgewiesen;
};
// Puts the saved times back (the status stays as it is). A split in ZZeit1 (shorter
// than the final time, or of an entry without a heat) is no saved time and stays.
OffsetStorno storniereEndzeiten(Meet& meet, int wk, const std::function<void(int)>& nachDemLesen = {});
// The note after a correction or a storno: the success text only when every entry
// was done; entries skipped for a too large offset and entries refused because another
// station changed them are named each under their own reason.
QString offsetKorrekturMeldung(const OffsetKorrektur& e);
QString offsetStornoMeldung(const OffsetStorno& e);

class TLauf_Offset : public QDialog {
    Q_OBJECT
public:
    explicit TLauf_Offset(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    void vonWKChange();
    void Offsets_Laden();
    void Offsets_Speichern();
    void Schalter_DurchfuehrenClick();
    void Schalter_StornoClick();
    void Setze_Fehlerhinweis();

    QComboBox* vonWK = nullptr;
    QLabel *TitelAnzeige = nullptr, *LabelLaden = nullptr;
    QFrame *Panel1 = nullptr, *Fehlerhinweis = nullptr;
    std::array<QLabel*, 20> LaufLabel{};
    std::array<QLabel*, 20> OffsetLabel{};
    std::array<ui::Wertfeld*, 20> Offset{};
    QPushButton *Schalter_Speichern = nullptr, *Schalter_Laden = nullptr, *Schalter_Durchfuehren = nullptr,
                *Schalter_Storno = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr;
    int maxLauf = 0;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void Setze_Schalter();
    std::array<QString, 20> felder() const;
    void zeigeOffsets();
    Meet& meet_;
    // The event's offsets as read, and the texts the fields showed from them.
    Offset_Satz gelesen_{};
    std::array<QString, 20> gezeigt_;
    bool aktiviert_ = false;
};

} // namespace wellar
