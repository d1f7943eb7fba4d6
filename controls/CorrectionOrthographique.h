#pragma once
// The program's one spell checker, lent by the shared-resources form, and what a screen does with
// it: underline the mistakes of an edit while it is typed, and walk through them in the correction
// dialog (replace, ignore, add to the user's words).
#include <QDialog>
#include <QString>

#include "platform/spell/Correcteur.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace tvl {

// The shared checker; null while the shared-resources form does not exist.
spell::TCorrecteurOrthographique* CorrecteurPartage();
void DefinirCorrecteurPartage(spell::TCorrecteurOrthographique* correcteur);

// The edit's mistakes are underlined as it is typed (nothing without a shared checker).
void AttacherCorrecteur(QTextEdit* zone);

// The dialog over one mistake at a time.
class TDialogueCorrection : public QDialog {
public:
    TDialogueCorrection(QTextEdit* zone, spell::TCorrecteurOrthographique& correcteur, QWidget* parent = nullptr);
    QLabel* MotInconnu;
    QLineEdit* Remplacement;
    QListWidget* ListeSuggestions;
    QPushButton* BoutonRemplacer;
    QPushButton* BoutonIgnorer;
    QPushButton* BoutonIgnorerTout;
    QPushButton* BoutonAjouter;
    QPushButton* BoutonFermer;
    // The mistake shown, from the cursor on; False when none is left (the dialog then closes).
    bool Suivante();
    int Corrections() const { return corrections_; }

private:
    void Remplacer();
    QTextEdit* zone_;
    spell::TCorrecteurOrthographique& correcteur_;
    int debut_ = 0, longueur_ = 0, position_ = 0;
    int corrections_ = 0;
};

// Checks the whole edit through the dialog; the number of words replaced. Without a mistake, or
// without a checker, it says so and changes nothing.
int CorrigerZoneTexte(QTextEdit* zone);

// One text of a walk over a screen's texts, the edit placed over it: the dialog over its mistakes.
// A text without mistake is passed over; the walk's last (fin) is told it had none, or that its
// check is over. False when the user closed the dialog: the walk stops there.
bool CorrigerTexteDuParcours(QTextEdit* zone, spell::TCorrecteurOrthographique& correcteur, bool fin,
                             QWidget* parent);

} // namespace tvl
