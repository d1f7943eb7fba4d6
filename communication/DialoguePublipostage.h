#pragma once
// The mail-merge choice asked before documents go out both on paper and by e-mail: two choices in
// a radio group, a back button and a button that goes on. The report cards' print dialog asks it
// through the run's communication port (marks/bulletins/ImpressionBulletins.h).
#include <QGroupBox>
#include <QRadioButton>
#include <cstdint>
#include <string>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheDialoguePublipostage : public vcl::TForm {
public:
    TFicheDialoguePublipostage();
    QGroupBox* RadioGroupCourrier;
    QRadioButton* Choix0;
    QRadioButton* Choix1;
    vcl::TButton* ButtonRetour;
    vcl::TButton* ButtonImprimer;
};

struct TextesPublipostage {
    std::string Titre, Groupe, Choix0, Choix1, Retour, Imprimer;
};
// Shows the choice with item `choix` checked; True when the user went on, `choix` then the item checked.
bool DemanderModePublipostage(const TextesPublipostage& textes, int32_t& choix);

void InitialiserDialoguePublipostage();
void FinaliserDialoguePublipostage();

} // namespace tvl
