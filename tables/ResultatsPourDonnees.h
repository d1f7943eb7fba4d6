#pragma once
// What the data layers need of the results (the history of averages and the multi-year history),
// installed by the results folder from its own start. Declared here, with the tables, which ask
// for the history of their records; the base files ask for the rest.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/Referentiels.h"

namespace tvl {

struct ResultatsPourDonnees {
    // The transfer of a previous year's averages is offered; by default not, and the command reads no
    // source.
    std::function<bool()> ImportHistoriqueOffert = [] { return false; };
    // Replaces the history of the source's school year with the averages of the source slot, under
    // a wait window of its own; by default nothing is imported.
    std::function<void(int source)> ImporterHistorique = [](int) {};
    // The history views show this many school years.
    std::function<void(int32_t nombre)> MettreNombreAnneesAffichees = [](int32_t) {};

    // The multi-year history (".HIS", installed by its table unit): whether a pupil, a class, a
    // subject or a teacher (record numbers) has records there; until the unit starts, any of them
    // may have some as long as that table is a placeholder holding records, so a class with history
    // is archived, not deleted.
    std::function<bool(uint32_t eleve)> EleveAHistorique = [](uint32_t) { return SubstitutNonVide(".HIS"); };
    std::function<bool(uint32_t classe)> ClasseAHistorique = [](uint32_t) { return SubstitutNonVide(".HIS"); };
    std::function<bool(uint32_t matiere)> MatiereAHistorique = [](uint32_t) { return SubstitutNonVide(".HIS"); };
    std::function<bool(uint32_t professeur)> ProfesseurAHistorique = [](uint32_t) { return SubstitutNonVide(".HIS"); };
    // The name of the class the history keeps for a historical pupil (his most recent year's).
    std::function<std::string(uint32_t eleve)> ClasseHistoriqueEleve = [](uint32_t) { return std::string(); };
    // The history of one pupil (class, teacher) moves to another: a historical homonym replaced by
    // the current record. Unset: nothing moves.
    std::function<void(uint32_t de, uint32_t vers)> TransfererHistoriqueEleve = [](uint32_t, uint32_t) {};
    std::function<void(uint32_t de, uint32_t vers)> TransfererHistoriqueClasse = [](uint32_t, uint32_t) {};
    std::function<void(uint32_t de, uint32_t vers)> TransfererHistoriqueProfesseur = [](uint32_t, uint32_t) {};
    // The pupils' averages of the ending year go into the multi-year history, before the new year's
    // base is cleaned. Unset: nothing is archived.
    std::function<void()> ArchiverMoyennesAnnee = [] {};
};
extern ResultatsPourDonnees ResultatsDonnees;

} // namespace tvl
