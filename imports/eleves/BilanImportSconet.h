#pragma once
// What one import of the pupils extract did, gathered while it runs for the end-of-import report:
// nothing it refused or dropped may go unsaid.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/notes/ChangementsClasses.h"
#include "tables/personnes/CorrespondancesEleves.h"

namespace tvl {

// A record of the files that was not written, or written otherwise than the file said.
struct RejetImportSconet {
    std::string Fichier; // the file's name, empty when the record is not a file's
    int32_t Ligne = 0;   // 0 when unknown
    std::string Texte;   // the record and the reason
};

struct TBilanImportSconet {
    // pupils, by record number in the base
    std::vector<uint32_t> ElevesCrees, ElevesMisAJour, ElevesInchanges;
    int32_t PropositionsAcceptees = 0, PropositionsRefusees = 0;
    std::vector<SignalementCorrespondanceEleve> SignalementsCorrespondance;
    // guardians records
    int32_t ResponsablesCrees = 0, ResponsablesReecrits = 0;
    int32_t TelephonesContacts = 0;
    // classes and groups: matched with the base's, created by the matching screen
    int32_t ClassesAppariees = 0, ClassesCreees = 0, GroupesApparies = 0, GroupesCrees = 0;
    // class and group changes
    int32_t ChangementsAppliques = 0;
    std::vector<ChangementNonApplique> ChangementsRefuses;
    std::vector<RejetImportSconet> Rejets;
};

} // namespace tvl
