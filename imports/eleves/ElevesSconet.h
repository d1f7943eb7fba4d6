#pragma once
// Staging articles of the pupils file: the pupils, found everywhere by their file identifier, with
// their previous year's schooling, their addresses (given to the pupils that name them when each
// address closes), their options, their divisions and groups, and their grants. A pupil without its
// identifier, its names or a birth date ends the reading of the file: it would create a nameless
// pupil, or one matched on an empty key.
#include "imports/eleves/ArticlesSconet.h"

namespace tvl {

class TArticleDbSconetBEEEleveEleve : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEEleveEleve)
public:
    static constexpr int32_t kEleveId = 1, kNom = 5, kPrenom = 6, kDateNaiss = 9, kRegime = 17, kAdresseId = 20, kAdresse = 21;
    const TDescriptionSconet& Description() const override;
    void DefinirAssociations(TDbXMLReader& lecteur) const override;
    void DefinirIndex(TTable& table) const override;
    TErreurStatut* Convertir(int32_t colonne, const std::string& texte) override;
    TErreurStatut* LierAuParent() override;
    TErreurStatut* Terminer() override;
    // "EleveParAdresseId", as the table returned it.
    static int32_t IndexParAdresse();

private:
    bool dateNaissanceDonnee_ = false;
};

TVL_ARTICLE_SCONET(TArticleDbSconetBEEEleveBourse)

class TArticleDbSconetBEEEleveScolariteAnDernier : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEEleveScolariteAnDernier)
public:
    const TDescriptionSconet& Description() const override;
    TErreurStatut* LierAuParent() override;
};

class TArticleDbSconetBEEEleveAdresse : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEEleveAdresse)
public:
    const TDescriptionSconet& Description() const override;
    TErreurStatut* Terminer() override;
};

class TArticleDbSconetBEEEleveOption : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEEleveOption)
public:
    const TDescriptionSconet& Description() const override;
    void DefinirAssociations(TDbXMLReader& lecteur) const override;
};

class TArticleDbSconetBEEEleveOptionEleve : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEEleveOptionEleve)
public:
    const TDescriptionSconet& Description() const override;
    TErreurStatut* LierAuParent() override;
};

class TArticleDbSconetBEEEleveStructuresEleve : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEEleveStructuresEleve)
public:
    const TDescriptionSconet& Description() const override;
    void DefinirAssociations(TDbXMLReader& lecteur) const override;
};

class TArticleDbSconetBEEEleveStructures : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEEleveStructures)
public:
    const TDescriptionSconet& Description() const override;
    TErreurStatut* LierAuParent() override;
};

} // namespace tvl
