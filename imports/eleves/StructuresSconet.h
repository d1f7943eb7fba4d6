#pragma once
// Staging articles of the structures file (divisions and groups, the MEFs they belong to, the
// divisions a group is attached to) and of the establishments file (academies and establishments).
// A membership or an establishment takes the article enclosing it as its parent; met outside one,
// it is refused: created unlinked, it would belong to no structure.
#include "imports/eleves/ArticlesSconet.h"

namespace tvl {

class TArticleDbSconetBEEStructDivision : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEStructDivision)
public:
    const TDescriptionSconet& Description() const override;
    void DefinirAssociations(TDbXMLReader& lecteur) const override;
    TErreurStatut* Terminer() override;
};

class TArticleDbSconetBEEStructGroupe : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEStructGroupe)
public:
    const TDescriptionSconet& Description() const override;
    void DefinirAssociations(TDbXMLReader& lecteur) const override;
    TErreurStatut* Terminer() override;
};

class TArticleDbSconetBEEStructMEFAppartenace : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEStructMEFAppartenace)
public:
    static constexpr int32_t kStructure = 2, kEstGroupe = 3;
    const TDescriptionSconet& Description() const override;
    TErreurStatut* LierAuParent() override;
};

class TArticleDbSconetBEEStructDivisionsAppartenance : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEStructDivisionsAppartenance)
public:
    static constexpr int32_t kStructure = 1, kGroupe = 2;
    const TDescriptionSconet& Description() const override;
    TErreurStatut* Convertir(int32_t colonne, const std::string& texte) override;
    TErreurStatut* LierAuParent() override;
};

class TArticleDbSconetBEEEtabmtAcademie : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEEtabmtAcademie)
public:
    const TDescriptionSconet& Description() const override;
    void DefinirAssociations(TDbXMLReader& lecteur) const override;
};

class TArticleDbSconetBEEEtabmtEtablissement : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbSconetBEEEtabmtEtablissement)
public:
    static constexpr int32_t kNumeroAcademie = 1;
    static constexpr uint32_t kAcademieInvalide = 0x7FFFFFFF;
    const TDescriptionSconet& Description() const override;
    TErreurStatut* LierAuParent() override;
};

} // namespace tvl
