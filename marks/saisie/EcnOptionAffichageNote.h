#pragma once
// The marks screen's display options (which pupil columns the grid shows) and their small dialog.
#include <QRadioButton>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// Held for the marks screen, kept between its activations. The two counts exclude each other; both
// off means no count column.
struct OptionsAffichageNotes {
    bool MoyenneBrute = true;
    bool Classement = false;
    bool NbNotesSupMoyenneClasse = false;
    bool NbNotesSupDix = false;
    bool ColonnesSousServices = true;
};
extern OptionsAffichageNotes OptionsNotes;
// Raw average on, rank and counts off (the per-base display settings set to their defaults).
void InitialiserOptionsAffichageNotes();

// The marks screen refreshes itself when this registry hook list is called (it subscribes with
// RegistreCoquille().AjouterCrochet); nothing happens while nobody has.
constexpr const char* kCrochetActualiserAffichageNotes = "ActualiserAffichageNotes";
void DemanderActualisationAffichageNotes();

class TFicheOptionAffichageNote : public vcl::TForm {
public:
    explicit TFicheOptionAffichageNote(bool offrirSousServices);
    vcl::TCheckBox* CBAfficherMoyenneBrute;
    vcl::TCheckBox* CBAfficherClassementEleve;
    vcl::TCheckBox* CBAfficherNombreNotes;
    QRadioButton* RBAfficherNbNotesSupDix;
    QRadioButton* RBAfficherNbNotesSupMoyenneClasse;
    vcl::TCheckBox* CBAfficherColonnesSS;
    vcl::TButton* BtnFermer;

    void CBAfficherNombreNotesClick();
    void RadioClick();
};

extern TFicheOptionAffichageNote* FicheOptionAffichageNote;
void AfficherOptionsAffichageNotes(bool offrirSousServices);

} // namespace tvl
