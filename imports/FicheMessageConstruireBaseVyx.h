#pragma once
// The notice shown before a base is built from the planning product's files, or the timetable or
// planning product's data imported into the open base (its texts also cover a build from the
// timetable product's files): which files are needed and how the product writes them, with a
// button that goes on to the import source chooser in the same mode.
#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace tvl {

// The labels' tops: the first at 15, each next one below the one before by that one's height and
// 10 pixels when it is shown, at its top when it is hidden.
std::array<int, 4> EmpilerLabelsMessage(const std::array<int, 4>& hauteurs, const std::array<bool, 4>& visibles);

class TFicheMessageConstruireBaseVyx : public QDialog {
public:
    // The texts of the running import's kind (2, 3, 5 or 6).
    explicit TFicheMessageConstruireBaseVyx(uint8_t type, QWidget* parent = nullptr);

    uint8_t Type() const { return type_; }
    QLabel* LabelMessage[4];
    QPushButton *BtnValiderConstruire, *BtnAnnulerFermer;

private:
    uint8_t type_;
};

// The notice of the last opening, kept in the open forms once closed, freed by the next opening.
extern TFicheMessageConstruireBaseVyx* FicheMessageConstruireBaseVyx;
// Sets the import's kind, frees the notice of a previous opening and shows a new one modally; its
// button opens the chooser in that mode.
void OuvrirMessageConstruireBaseVyx(uint8_t type, QWidget* parent = nullptr);

// The commands of the builds and imports from the products' files: the timetable product's build
// opens the chooser at once, the other three show their notice first.
void InitialiserMessageConstruireBaseVyx();
void FinaliserMessageConstruireBaseVyx();

} // namespace tvl
