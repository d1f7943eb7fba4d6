#pragma once
// Les fiches d'identité des professeurs (Ctrl+P sur l'affichage des fiches de la page des
// professeurs) : une page par professeur choisi, son identité et ses coordonnées, les classes dont il
// est professeur principal, son accès web et son profil d'autorisation, et sa photo en option. Les
// identifiants et le mot de passe ne s'impriment que pour un administrateur, le mot de passe comme la
// liste le montre. Les professeurs sont ceux de la liste, comme leur liste les imprime : "Tout" trie
// ses propres lignes, l'écran n'en change pas.
#include <cstdint>
#include <string>

#include "people/LignesProfesseurs.h"
#include "printouts/lists/LignesEcranImpression.h"
#include "printouts/sheets/FicheIdentiteDeuxCellules.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TFicheImpRessourceProfesseurIdent : public TFicheImpFicheIdentite {
public:
    explicit TFicheImpRessourceProfesseurIdent(QWidget* owner = nullptr);
    explicit TFicheImpRessourceProfesseurIdent(DemandeImpLignes<LigneTriProfesseur> demande, QWidget* owner = nullptr);
    ~TFicheImpRessourceProfesseurIdent() override;
    const DemandeImpLignes<LigneTriProfesseur> Demande;

    QGroupBox* GBContenu = nullptr;
    QCheckBox* CBPhoto = nullptr;
    bool AvecPhoto = false;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();

protected:
    void RemplirFiches(TLignesFicheIdentite& fiches, uint32_t parPage) override;
};

// Les lignes de la fiche du professeur courant, ajoutées à `fiche` ; `administrateur` y met les
// identifiants, le mot de passe et la consultation du cahier de textes.
void AjouterFicheProfesseur(TLignesFicheIdentite& fiche, bool administrateur);

// Sous la clé "impFicheProfesseur" de l'aiguillage : la fiche ouverte (requeteSeule : rien de créé).
bool LancerImpRessourceProfesseurIdent(bool requeteSeule);
void InitialiserImpRessourceProfesseurIdent();
void FinaliserImpRessourceProfesseurIdent();

} // namespace tvl
