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
#include "dialogs/ColonneFamille.h"
#include "platform/vcl/Forms.h"
#include "tables/personnes/TvlFamilles.h"

namespace tvl {

// Les réponses par défaut : les familles de la base ouverte et la vue de ressources courante.
std::vector<uint32_t> FamillesDeLaBase(uint8_t genre);
std::vector<uint32_t> SousFamillesDeLaBase(uint32_t famille);
uint32_t ChercherRelationDeLaBase(uint32_t famille, uint32_t element, uint32_t& sousFamille);
void SupprimerRelationsDeLaBase(const std::vector<uint32_t>& relations);
uint8_t GenreVueRessourceCourante();
std::vector<uint32_t> SelectionVueRessourceCourante();
uint32_t ElementCourantVueRessource(uint8_t vue);
std::string NomElementCourantVueRessource(uint8_t vue);

// Ce que le choix demande aux familles : la base ouverte ; un essai y met son propre rangement.
struct FamillesPourChoixFamille {
    // Les familles d'un genre, dans l'ordre de leurs libellés (le rang est la place, depuis 1).
    std::function<std::vector<uint32_t>(uint8_t genre)> Familles = FamillesDeLaBase;
    std::function<std::string(uint32_t famille)> LibelleFamille = FamilleLireNom;
    std::function<std::vector<uint32_t>(uint32_t famille)> SousFamilles = SousFamillesDeLaBase;
    std::function<std::string(uint32_t sousFamille)> LibelleSousFamille = SousFamilleLireNom;
    // La relation de l'élément dans la famille (0 : aucune) et sa sous-famille.
    std::function<uint32_t(uint32_t famille, uint32_t element, uint32_t& sousFamille)> ChercherRelationFamille =
        ChercherRelationDeLaBase;
    std::function<void(const std::vector<uint32_t>& relations)> SupprimerRelationsFamille = SupprimerRelationsDeLaBase;
    std::function<bool(uint32_t sousFamille, uint32_t element)> CreerRelationFamille = RelationFamilleCreer;
};
extern FamillesPourChoixFamille FamillesChoixFamille;

// Ce qu'il demande à la vue de ressources courante : celle de l'écran ; un essai y met la sienne.
struct VuePourChoixFamille {
    std::function<uint8_t()> GenreVue = GenreVueRessourceCourante;                   // 2 professeurs, 3 classes, 5 élèves
    std::function<std::vector<uint32_t>()> Selection = SelectionVueRessourceCourante;  // les éléments choisis dans sa liste
    std::function<uint32_t(uint8_t vue)> ElementCourant = ElementCourantVueRessource;
    std::function<std::string(uint8_t vue)> NomElementCourant = NomElementCourantVueRessource;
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
void RecupererTitreColonneFamille(std::string& texte);
void MettreAJourFamilleAffichee(uint8_t genre, int32_t rang, uint32_t famille);

} // namespace tvl
