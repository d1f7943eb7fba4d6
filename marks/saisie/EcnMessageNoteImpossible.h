#pragma once
// Why a mark cell does not apply (the pupil was not in the class, or not in the group, on the test's
// date), with the means to fix it on the spot: the pupil's dates of membership edited in a list, or
// the test moved to another date of the school year.
#include <cstdint>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

// One membership of the pupil, its dates clipped to the school year.
struct AppartenanceNoteImpossible {
    uint32_t ClasseOuGroupe = 0;
    double Entree = 0;
    double Sortie = 0;
};

class TFicheMessageNoteImpossible : public vcl::TForm {
public:
    // groupe 0: class mode.
    TFicheMessageNoteImpossible(uint32_t eleve, uint32_t devoir, uint32_t classe, uint32_t groupe);
    ~TFicheMessageNoteImpossible() override;

    TVyxPanel* PanelEleve;
    vcl::TLabel* LabelTexte;
    TVyxStringList* ListeClassesGroupes;
    TVyxPanel* PanelDevoir;
    vcl::TLabel* LabelChangementClasseGroupe;
    vcl::TDateTimePicker* SaisieDateDevoir;
    TVyxPanel* PanelBoutons;
    vcl::TButton* BtnCreerValider;
    vcl::TButton* BtnAnnuler;

    uint32_t Eleve, Devoir, Classe, Groupe;
    double DateDevoir = 0;
    // The rows in the list's order (exit date descending, then entry date descending, then record).
    std::vector<AppartenanceNoteImpossible> Lignes;

    void Remplir();
    void EditerEntree(int ligne);
    void EditerSortie(int ligne);
    void BtnCreerValiderClick();
};

extern TFicheMessageNoteImpossible* FicheMessageNoteImpossible;
// The modal result: 1 when validated.
int AfficherMessageNoteImpossible(uint32_t eleve, uint32_t devoir, uint32_t classe, uint32_t groupe);

} // namespace tvl
