/*
 * Holds the state shared by the school-life screens and resets it at start-up, when a base is
 * opened and at shutdown. Initialisation also installs the base-opened reset as a hook in
 * DialoguesDonnees.
 */
#include "dialogs/EtatVieScolaire.h"

#include "tables/DialoguesPourDonnees.h"

namespace tvl {

EtatVieScolaire VieScolaire;
uint32_t ClasseMemoriseeComboBox = 0;
LongSet SelectionClassesMemorisee{};
uint32_t GroupeMemorise = 0;

void ReinitialiserEtatVieScolaire() {
    InitialiserDatesVieScolaire(VieScolaire);
    InitialiserFiltresVieScolaire(VieScolaire);
}

void EtatVieScolaireBaseOuverte() {
    ReinitialiserEtatVieScolaire();
    GroupeMemorise = 0;
}

void InitialiserEtatVieScolaire() {
    VieScolaire = EtatVieScolaire{};
    ClasseMemoriseeComboBox = GroupeMemorise = 0;
    LongSetInitialiser(SelectionClassesMemorisee);
    DialoguesDonnees.ReinitialiserVieScolaire = EtatVieScolaireBaseOuverte;
}

void FinaliserEtatVieScolaire() {
    // A default-built structure supplies the hook's original value, so it stops pointing here
    // before the set is freed.
    DialoguesDonnees.ReinitialiserVieScolaire = DialoguesPourDonnees{}.ReinitialiserVieScolaire;
    LongSetLiberer(SelectionClassesMemorisee);
    ClasseMemoriseeComboBox = GroupeMemorise = 0;
    VieScolaire = EtatVieScolaire{};
}

} // namespace tvl
