#pragma once
// What the history display parameters' dialog reads of the tables for one pupil: the years the
// pupil follow-up would show and the reference subjects it may show, with their display order and
// displayed flag.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// The calendar year the base's school year starts in: the year the base holds, as the follow-up
// and the archiving count it.
int32_t AnneeCouranteHistorique();

// The years of the pupil's group records, with the current year unless he is kept only by the
// history, ascending, the most recent `nombre` of them (0: every history year and one more).
std::vector<int32_t> AnneesParamHisto(uint32_t eleve, int32_t nombre);

struct LigneParamHisto {
    uint32_t MetaMatiere = 0; // record number
    int32_t Ordre = -1;
    bool Affichee = false;
    std::string Nom;
};

// One row per reference subject of the pupil's group records of those years and of his main
// services over the school year; a connected teacher (record number, 0 none) keeps those of the
// pupil's class he heads or where he teaches that reference subject. Displayed first, then by
// order read unsigned (none last), then by record number.
std::vector<LigneParamHisto> MatieresParamHisto(uint32_t eleve, const std::vector<int32_t>& annees, uint32_t professeur);

} // namespace tvl
