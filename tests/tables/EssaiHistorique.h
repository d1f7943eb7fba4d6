#pragma once
// A record of the multi-year history made through the table's own creation, for the tests whose
// pupils, teachers or classes are still referred to by an earlier year.
#include <gtest/gtest.h>

#include <cstdint>

#include "tables/NumerosTables.h"
#include "tables/notes/TvlHistorique.h"

namespace essai {

// A group record of that year for the pupil, teacher and class given (0: none); its record number.
// The history table is defined first in a test that defines only its own tables.
inline uint32_t LigneHistoriqueDe(uint32_t annee, uint32_t eleve, uint32_t professeur, uint32_t classe) {
    if (!tvl::UniteHistoriques().Table()) tvl::UniteHistoriques().DefinirTable();
    tvl::EnregistrementHistorique h;
    tvl::HistoriqueInitialiser(h);
    h.Annee = annee;
    h.EstGroupe = 1;
    h.Eleve = eleve;
    h.Professeur = professeur;
    h.Classe = classe;
    h.Nombre = 1;
    h.MoyenneEleve = 0x0C00;
    h.MoyenneClasse = tvl::kNoteSansValeur;
    EXPECT_TRUE(tvl::HistoriqueCreer(h));
    return tvl::NumeroCourant(tvl::UniteHistoriques());
}

inline tvl::EnregistrementHistorique LireLigneHistorique(uint32_t numero) {
    return tvl::LireEnregistrement<tvl::EnregistrementHistorique>(numero).value_or(tvl::EnregistrementHistorique{});
}

} // namespace essai
