#pragma once
// Le choix de famille : la petite fenêtre modale où l'utilisateur range les éléments choisis dans
// la liste de ressources courante (professeurs, classes, élèves) dans des sous-familles, une
// colonne par famille et une ligne par sous-famille ; et la colonne « famille » de ces listes.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclGrille.h"
#include "platform/vcl/Forms.h"

namespace tvl {

// Ce que le choix demande aux familles : non posés, aucune famille.
struct FamillesPourChoixFamille {
    // Les familles d'un genre, dans l'ordre de leurs libellés (le rang est la place, depuis 1).
    std::function<std::vector<uint32_t>(uint8_t genre)> Familles;
    std::function<std::string(uint32_t famille)> LibelleFamille;
    std::function<std::vector<uint32_t>(uint32_t famille)> SousFamilles;
    std::function<std::string(uint32_t sousFamille)> LibelleSousFamille;
    // La relation de l'élément dans la famille (0 : aucune) et sa sous-famille.
    std::function<uint32_t(uint32_t famille, uint32_t element, uint32_t& sousFamille)> ChercherRelationFamille;
    std::function<void(const std::vector<uint32_t>& relations)> SupprimerRelationsFamille;
    std::function<bool(uint32_t sousFamille, uint32_t element)> CreerRelationFamille;
};
extern FamillesPourChoixFamille FamillesChoixFamille;

// Ce qu'il demande à la vue de ressources courante : non posés, une vue sans genre ni sélection.
struct VuePourChoixFamille {
    std::function<uint8_t()> GenreVue;                       // 2 professeurs, 3 classes, 5 élèves
    std::function<std::vector<uint32_t>()> Selection;        // les éléments choisis dans sa liste
    std::function<uint32_t(uint8_t vue)> ElementCourant;
    std::function<std::string(uint8_t vue)> NomElementCourant;
};
extern VuePourChoixFamille VueChoixFamille;

// Rang de la famille montrée dans la colonne, par genre de famille (0 : aucune).
extern std::array<int32_t, 6> FamillesAffichees;
void InitialiserFamillesAffichees();

uint8_t GenreFamilleDeVue(uint8_t vue);
uint32_t ElementCourantDeVue(uint8_t vue);
bool EstDansSousFamille(uint32_t famille, uint32_t sousFamille, uint32_t element);
bool SousFamilleCommune(uint32_t famille, const std::vector<uint32_t>& elements, uint32_t& sousFamille);
bool SelectionDansSousFamille(uint32_t famille, uint32_t sousFamille, const std::vector<uint32_t>& elements);

class TFicheListeChoixFamille : public vcl::TForm {
public:
    explicit TFicheListeChoixFamille(QWidget* owner = nullptr);

    TVyxDrawList* ListeChoixFamille;
    TVyxSpeedButton* BtnAnnuler;
    TVyxSpeedButton* BtnValider;

    uint8_t GenreFamille = 0;
    bool MultiSelection = false;
    uint32_t ElementChoisi = 0;
    std::vector<uint32_t> Elements;
    std::vector<uint32_t> Familles;
    std::vector<std::vector<uint32_t>> SousFamilles;
    int NombreLignes = 0;
    // Par famille (colonne) et rang de sous-famille : 0, 1 (une partie de la sélection) ou 2.
    std::vector<std::vector<uint8_t>> Marques;

    void FormShow();
    void ListeChoixFamilleMouseUp(int x, int y);
    void BtnValiderClick();

private:
    void Dessiner(int col, int row, vcl::TRect& r);
};

extern TFicheListeChoixFamille* FicheListeChoixFamille;

bool ChoisirFamilles(bool& resultat);
bool AffecterFamille();
void RecupererLibelleColonneFamille(std::string& texte);
void RecupererTitreColonneFamille(std::string& texte);
void MettreAJourFamilleAffichee(uint8_t genre, int32_t rang, uint32_t famille);

} // namespace tvl
