#pragma once
// What the purge of the multi-year history works on: the classes that have archived averages, the
// years each one has, and the deletion of a selection of (class, year) in one update bracket, so
// that the other stations see the whole selection go or none of it.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tvl {

struct ClassePurgeHistorique {
    uint32_t Position = 0; // in the classes' name order
    uint32_t Classe = 0;   // record number
    uint32_t Ident = 0;    // the class's ident, checked again before its history goes
    std::string Nom;
    bool Quatrieme = false; // of the level named "4EME": its appraisals go with its history
    std::set<int32_t> Annees;
};

struct DonneesPurgeHistorique {
    std::vector<int32_t> Annees;                 // the history's years, ascending
    std::vector<ClassePurgeHistorique> Classes; // in position order
};

// The classes with a name and at least one year of history, each with its years.
DonneesPurgeHistorique ConstruireDonneesPurgeHistorique();

struct SelectionPurgeHistorique {
    uint32_t Classe = 0;
    uint32_t Ident = 0;
    std::vector<int32_t> Annees;
};
// The history of each class for each of its years deleted, in one bracket; a class that is gone (or
// whose number now holds another class) is skipped. `avancer` is told after each (class, year).
// The base is marked modified.
void PurgerHistorique(const std::vector<SelectionPurgeHistorique>& selection, const std::function<void()>& avancer = {});

} // namespace tvl
