#pragma once
// The five staging tables whose transfer needs more than the walk of their articles: the divisions
// and groups, numbered as they are staged and matched with the base's classes and groups after
// their walk; the pupils, matched after theirs; the pupils' structures, walked in the order of their
// structure type; and the guardian links, walked in the order of their legal-guardian code.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "imports/eleves/ArticlesSconet.h"

namespace tvl {

// Counts the divisions (groups) staged in one transfer, so that they are numbered 1, 2, 3...
class TTableDbXMLSconetStructureDivisionTVL : public TTableDbXMLSconet {
    TVL_CLASSE(TTableDbXMLSconetStructureDivisionTVL)
public:
    using TTableDbXMLSconet::TTableDbXMLSconet;
    // One more, and the new count.
    int32_t IncrementerCompteur() { return ++Compteur; }
    TErreurStatut* AvantTransfert(TBaseDbXML& base) override;
    TErreurStatut* ApresTransfert(TBaseDbXML& base) override;

    int32_t Compteur = 0;
};

class TTableDbXMLSconetStructureGroupeTVL : public TTableDbXMLSconet {
    TVL_CLASSE(TTableDbXMLSconetStructureGroupeTVL)
public:
    using TTableDbXMLSconet::TTableDbXMLSconet;
    int32_t IncrementerCompteur() { return ++Compteur; }
    TErreurStatut* AvantTransfert(TBaseDbXML& base) override;
    TErreurStatut* ApresTransfert(TBaseDbXML& base) override;

    int32_t Compteur = 0;
};

class TTableDbXMLSconetEleveTVL : public TTableDbXMLSconet {
    TVL_CLASSE(TTableDbXMLSconetEleveTVL)
public:
    using TTableDbXMLSconet::TTableDbXMLSconet;
    TErreurStatut* AvantTransfert(TBaseDbXML& base) override;
    TErreurStatut* ApresTransfert(TBaseDbXML& base) override;

    // A pupil proposed as a base pupil: the image's record number, the article's, and the base
    // pupil's repeating byte when the file does not give it (else -1), which an acceptance keeps.
    struct ArticlePropose {
        uint32_t Image, Article;
        int16_t Redoublant;
    };
    std::vector<ArticlePropose> ArticlesProposes;
    // The base's pupils by name through ChaineEnAscii and birth date, for the walk's searches.
    std::multimap<std::pair<std::string, double>, uint32_t> IdentitesSansAccents;
};

class TTableDbXMLSconetEleveStructureTVL : public TTableDbXMLSconet {
    TVL_CLASSE(TTableDbXMLSconetEleveStructureTVL)
public:
    static constexpr int32_t kTypeStructure = 3;
    using TTableDbXMLSconet::TTableDbXMLSconet;
    // "IndexParDivision", on the structure type.
    int32_t CreerIndexTransfert() override;
    TErreurStatut* ApresTransfert(TBaseDbXML& base) override;
};

class TTableDbSconetBEERespResponsableEleveTVL : public TTableDbXMLSconet {
    TVL_CLASSE(TTableDbSconetBEERespResponsableEleveTVL)
public:
    static constexpr int32_t kRespLegal = 3;
    using TTableDbXMLSconet::TTableDbXMLSconet;
    // "IndexParRespLegal", on the legal-guardian code.
    int32_t CreerIndexTransfert() override;
    TErreurStatut* AvantTransfert(TBaseDbXML& base) override;
    TErreurStatut* ApresTransfert(TBaseDbXML& base) override;
};

// The guardian transfer's (TransfertResponsablesSconet), before the links' walk and at its end: the
// second block emptied where only a first guardian came, the one-guardian marks of two-guardian
// records cleared, the contacts the file no longer gives removed, the report's counts.
void CommencerTransfertResponsablesSconet(const TTable& table);
void TerminerTransfertResponsablesSconet(const TTable& table, TBaseDbXML& base);
// A class (group) of the base has exactly that name (a group's cut to 16).
bool ClasseDeNomSconet(const std::string& nom);
bool GroupeDeNomSconet(const std::string& nom);

} // namespace tvl
