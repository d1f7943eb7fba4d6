#pragma once
// The transfer of the pupils file into the school base: each pupil found (national number first,
// then identity), proposed as a base pupil, or created; then his previous year, his options and his
// class and group membership, each reaching the base pupil through the link the pupil article holds
// once the correspondence screen has settled it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "imports/eleves/ElevesSconet.h"
#include "imports/eleves/TablesTransfertSconet.h"

namespace tvl {

class TBaseDbXMLSconetTVL;

class TArticleDbSconetBEEEleveEleveTVL : public TArticleDbSconetBEEEleveEleve {
    TVL_CLASSE(TArticleDbSconetBEEEleveEleveTVL)
public:
    TErreurStatut* Transferer() override;
    // Record numbers in the base, 0 when none.
    uint32_t LieuNaissance();
    uint32_t PaysNationalite();
    uint32_t PaysAdresse();
    uint32_t RegimeEleve();
    uint32_t MefEleve();
};

class TArticleDbSconetBEEEleveScolariteAnDernierTVL : public TArticleDbSconetBEEEleveScolariteAnDernier {
    TVL_CLASSE(TArticleDbSconetBEEEleveScolariteAnDernierTVL)
public:
    TErreurStatut* Transferer() override;
    uint32_t EtablissementPrecedent();
};

// Gathered by the walk, applied pupil by pupil in rank order when the walk ends.
class TArticleDbSconetBEEEleveOptionEleveTVL : public TArticleDbSconetBEEEleveOptionEleve {
    TVL_CLASSE(TArticleDbSconetBEEEleveOptionEleveTVL)
public:
    TErreurStatut* Transferer() override;
};

class TArticleDbSconetBEEEleveStructureTVL : public TArticleDbSconetBEEEleveStructures {
    TVL_CLASSE(TArticleDbSconetBEEEleveStructureTVL)
public:
    TErreurStatut* Transferer() override;
};

// A pupil's options reach the base together: rank 1 empties his list, so it must come first.
class TTableDbXMLSconetEleveOptionTVL : public TTableDbXMLSconet {
    TVL_CLASSE(TTableDbXMLSconetEleveOptionTVL)
public:
    using TTableDbXMLSconet::TTableDbXMLSconet;
    struct OptionEnAttente {
        uint32_t Eleve, Matiere;
        int32_t Rang;
        uint32_t Ordre; // the file's, for equal ranks
    };
    TErreurStatut* AvantTransfert(TBaseDbXML& base) override;
    TErreurStatut* ApresTransfert(TBaseDbXML& base) override;
    std::vector<OptionEnAttente> Options;
};

// Positions the pupils table on the base pupil the identity designates: the national number
// whatever the name, else the name (accents ignored, case kept), the first name (normalised or as
// stored) and the birth date.
// `sansAccents`, when given, holds the pupils by name without accents and birth date (the pupil
// table's during its walk); otherwise the pupils are walked.
bool TrouverEleveExistant(const std::string& numeroNational, const std::string& nom, const std::string& prenom,
                          double dateNaissance,
                          const std::multimap<std::pair<std::string, double>, uint32_t>* sansAccents = nullptr);
std::string GarderChiffres(const std::string& texte);
// The class the file gives the pupil (his first division), 0 when none.
uint32_t ClasseDuFichier(TBaseDbXML& base, const TArticle& eleve);

// Registers the transfer classes, once.
void InitialiserTransfertElevesSconet();

} // namespace tvl
