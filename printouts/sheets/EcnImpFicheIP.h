#pragma once
// Les fiches d'identité des inspecteurs (Ctrl+P sur l'écran des inspecteurs quand il montre la fiche
// d'un inspecteur) : une page par inspecteur du bouton radio choisi, son nom en grand titre, le cadre
// de son identité (civilité et noms, adresse, code postal et ville, téléphones, courriel), puis celui
// de son espace académique (identifiant et mot de passe comme sa liste les imprime, les professeurs de
// ses disciplines). Les inspecteurs sont ceux de leur liste : "Tout" trie ses propres lignes, l'écran
// n'en change pas.
#include <cstdint>

#include "people/LignesAgents.h"
#include "printouts/lists/LignesEcranImpression.h"
#include "printouts/sheets/EcnImpFichePersonnel.h"
#include "printouts/sheets/FicheIdentiteDeuxCellules.h"

namespace tvl {

class TFicheImpFicheInspecteur : public TFicheImpFicheAgents {
public:
    explicit TFicheImpFicheInspecteur(DemandeImpLignes<LigneListeAgents> demande, QWidget* owner = nullptr);
    ~TFicheImpFicheInspecteur() override;
};

// Les lignes de la fiche de l'inspecteur courant, ajoutées à `fiche`.
void AjouterFicheInspecteur(TLignesFicheIdentite& fiche);

// Sous la clé "impFicheInspecteur" de l'aiguillage : la fiche ouverte (requeteSeule : rien de créé).
bool LancerImpFicheInspecteur(bool requeteSeule);
void InitialiserImpFicheInspecteur();
void FinaliserImpFicheInspecteur();

} // namespace tvl
