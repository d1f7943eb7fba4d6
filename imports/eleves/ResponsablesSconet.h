#pragma once
// Staging articles of the guardians file: the persons, their addresses, and the links that make a
// person a guardian of a pupil. A person gets its address when the address closes; a person or a
// link without the elements it is found by ends the reading of the file.
#include "imports/eleves/ArticlesSconet.h"

namespace tvl {

class TArticleDbSconetBEERespPersonne : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEERespPersonne)
public:
    static constexpr int32_t kPersonneId = 1, kNom = 4, kAdresseId = 12, kAdresse = 13;
    const TDescriptionSconet& Description() const override;
    void DefinirIndex(TTable& table) const override;
    TErreurStatut* Terminer() override;
    // "PersonneParAdresseId", as the table returned it.
    static int32_t IndexParAdresseId();
};

class TArticleDbSconetBEERespAdresse : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEERespAdresse)
public:
    static constexpr int32_t kAdresseId = 1;
    const TDescriptionSconet& Description() const override;
    TErreurStatut* Terminer() override;
};

class TArticleDbSconetBEERespResponsableEleve : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEERespResponsableEleve)
public:
    static constexpr int32_t kEleve = 1, kPersonne = 2, kRespLegal = 3;
    const TDescriptionSconet& Description() const override;
    TErreurStatut* LierAuParent() override;
    TErreurStatut* Convertir(int32_t colonne, const std::string& texte) override;
    TErreurStatut* Terminer() override;

private:
    // The pupil and person codes given, whether or not their lookup found them (transient articles
    // are reused: reset when each link opens).
    bool eleveDonne_ = false, personneDonnee_ = false;
};

} // namespace tvl
