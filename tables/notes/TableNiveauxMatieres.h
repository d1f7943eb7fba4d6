#pragma once
// The reference subjects the options dialog offers for one level: a work table of the record store
// mirroring the level/reference-subject links of the subjects in view, with each link's display
// order and shown flag. Moving a subject between the dialog's two lists, or up and down the shown
// one, writes the links (journalled, the same on every station) and the view's columns.
#include <cstdint>
#include <vector>

#include "recordstore/Stockage.h"

namespace tvl {

struct TEntreeNiveauMatiere {
    int32_t Ordre;
    uint32_t MetaMatiere; // record number
    uint32_t Niveau;      // record number
    uint8_t Affichee;
    uint8_t Remplissage[3];
};
static_assert(sizeof(TEntreeNiveauMatiere) == 16);

// 1 (unique) shown first, order, reference subject; 2 shown first, order; 3 level, order;
// 4 level, reference subject.
enum : uint32_t {
    kIndexNiveauxMatieresAffichage = 1,
    kIndexNiveauxMatieresOrdre = 2,
    kIndexNiveauxMatieresNiveau = 3,
    kIndexNiveauxMatieresPaire = 4,
};

extern TTableStockage* TableNiveauxMatieres;

// The view whose subjects the dialog shows.
enum class VueOptionsMatieres : uint8_t { Aucune, TableauMoyennes, Simulations, Graphes };

// What the dialog acts on: the view, the level shared by its classes (the first level record when
// they differ, 0 without class) and its reference subjects in column order.
struct SourceNiveauxMatieres {
    VueOptionsMatieres Vue = VueOptionsMatieres::Aucune;
    uint32_t Niveau = 0;
    std::vector<uint32_t> MetaMatieres;
};
// Rebuilds the table for the source given (the dialog reads it from the screens shown); the
// averages table's columns are those of EtatTableauMoyennesCourant.
void ConstruireTableNiveauxMatieres(const SourceNiveauxMatieres& source);
void LibererTableNiveauxMatieres();
// The reference subjects of the current averages table's columns in display order (headings left out).
std::vector<uint32_t> MetaMatieresColonnesTableauMoyennes();

// The entries (record numbers) in an index's order, and one read out.
std::vector<uint32_t> EntreesNiveauxMatieres(uint32_t index);
TEntreeNiveauMatiere LireEntreeNiveauMatiere(uint32_t entree);

// The entries given (in list order) become shown. Only some of the hidden ones: each goes after
// the level's shown links, the level then renumbered from 1; every hidden one: the orders kept.
// A missing link is created.
void AfficherEntreesNiveauxMatieres(const std::vector<uint32_t>& entrees);
// The entries given stop being shown, their columns moved to the end of the averages table first.
void MasquerEntreesNiveauxMatieres(const std::vector<uint32_t>& entrees);
// After the shown list's arrows put `haute` just above `basse`: the links between them (in the
// level's order) turn so that the one moved takes the other's place; `monte` tells which moved.
void ReordonnerEntreesNiveauxMatieres(uint32_t haute, uint32_t basse, bool monte);

// For the current level link: its entry, when there is one, takes the link's order.
void MettreAJourOrdreNiveauMatiere();

} // namespace tvl
