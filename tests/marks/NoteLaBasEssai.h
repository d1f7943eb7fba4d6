#pragma once
// What the printing tests of two stations do alike: here a class of two pupils whose test of the
// first trimester holds 12 for ARNAUD; there, on the other station's marks grid, 15 typed over it.
#include <gtest/gtest.h>

#include <string>

#include "ConnexionNotes.h"
#include "PetiteClasseEssai.h"
#include "stations/ProcessusStation.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace essai {

// Call under ASSERT_NO_FATAL_FAILURE.
inline void CreerClasseNoteeDouze(PetiteClasse& petite) {
    using namespace tvl;
    ASSERT_NO_FATAL_FAILURE(CreerPetiteClasse(petite));
    const uint32_t service = petite.service;
    ASSERT_TRUE(CreerDevoir(service, kNoteUn, false, 45950, false, false, "", kNoteVingt, false, {{service, 1, 0}}));
    const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
    ASSERT_TRUE(NoteDEleveCreer(TNote(12 * 256), petite.eleves[0], devoir, true));
}

// The other station takes the changes in, logs the secretary in and types 15 over ARNAUD's 12.
// Call under ASSERT_NO_FATAL_FAILURE.
inline void TaperQuinzeLaBas(tvl::test::ProcessusStation& autre) {
    ASSERT_EQ(autre.Demander("actualiser"), "ok");
    tvl::FermerFichierProfils();
    ASSERT_EQ(autre.Demander("connecter " + tvl::CheminFichierProfils + " " + kSecretaire.Login + " " + kSecretaire.MotDePasse), "ok");
    ASSERT_EQ(autre.Demander("grille"), "lignes=2 colonnes=1");
    ASSERT_EQ(autre.Demander("taper ARNAUD 15"), "ouvert [15,00]");
}

} // namespace essai
