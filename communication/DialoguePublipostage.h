#pragma once
// The mail-merge choice asked before documents go out both on paper and by e-mail: two choices in
// a radio group, a back button and a button that goes on. The report cards' print dialog asks it
// through the run's communication port (marks/bulletins/ImpressionBulletins.h).
#include <QGroupBox>
#include <QRadioButton>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TVyxPanel;

// Shown, it gives the caller the form first, then sizes its two buttons to their captions at the
// right end; closed, however it closes, it gives the caller the form again.
class TFicheDialoguePublipostage : public vcl::TForm {
public:
    TFicheDialoguePublipostage();
    TVyxPanel* PanelDialoguePublipostage;
    TVyxPanel* PanelChoix;
    TVyxPanel* PanelBoutons;
    QGroupBox* RadioGroupCourrier;
    QRadioButton* Choix0;
    QRadioButton* Choix1;
    vcl::TButton* ButtonRetour;
    vcl::TButton* ButtonImprimer;
    std::function<void(TFicheDialoguePublipostage&)> SurAffichage, SurFermeture;

    void FormShow();
    void FormClose();
};

struct TextesPublipostage {
    std::string Titre, Groupe, Choix0, Choix1, Retour, Imprimer;
};
// Shows the choice with item `choix` checked; True when the user went on, `choix` then the item checked.
bool DemanderModePublipostage(const TextesPublipostage& textes, int32_t& choix);

void InitialiserDialoguePublipostage();
void FinaliserDialoguePublipostage();

} // namespace tvl
