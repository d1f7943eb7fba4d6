#pragma once
// Classes d'articles d'essai : des classes d'école et des élèves qui les désignent, une variante par
// règle de suppression, un maillon qui se désigne lui-même pour les cycles.
#include "objectdb/Article.h"
#include "objectdb/Base.h"

namespace tvl::essai {

// Nom (0), Code (1), PremierEleve (2, calculée : le nom du premier élève qui la désigne).
class TClasseEcole : public TArticle {
    TVL_CLASSE(TClasseEcole)
public:
    TListeChampsPublies* CreerListeChampsPublies() const override;
    void DefinirIndex(TTable& table) const override;
    // L'article de code 0, quand il y en a un.
    TArticle* ArticleParDefaut(TCustomTable& table) const override;
};

// Nom (0), Age (1), Classe (2 : référence, règle selon la classe).
class TEleve : public TArticle {
    TVL_CLASSE(TEleve)
public:
    TListeChampsPublies* CreerListeChampsPublies() const override;
    virtual uint8_t Regle() const { return RSR_ValeurParDefaut; }
    void DefinirIndex(TTable& table) const override;
};
// La règle d'une colonne est celle de la classe qui la déclare : ces deux variantes déclarent donc
// leurs propres colonnes, en classes sœurs de l'élève (le code seul est partagé).
class TEleveCascade : public TEleve {
    TVL_CLASSE(TEleveCascade)
public:
    uint8_t Regle() const override { return RSR_Suppression; }
};
class TEleveInterdit : public TEleve {
    TVL_CLASSE(TEleveInterdit)
public:
    uint8_t Regle() const override { return RSR_SuppressionInterdite; }
};
// Des sous-classes de l'élève sans colonne à elles.
class TEleveInterne : public TEleve {
    TVL_CLASSE(TEleveInterne)
};
class TEleveExterne : public TEleve {
    TVL_CLASSE(TEleveExterne)
};

// Valeur (0), Suivant (1 : référence en cascade vers la même classe).
class TMaillon : public TArticle {
    TVL_CLASSE(TMaillon)
public:
    TListeChampsPublies* CreerListeChampsPublies() const override;
};

// Une propriété d'un type que nul n'a inscrit.
class TArticleBizarre : public TArticle {
    TVL_CLASSE(TArticleBizarre)
};

void EnregistrerClassesEssai();

inline constexpr int32_t kNom = 0, kCode = 1, kPremierEleve = 2;
inline constexpr int32_t kAge = 1, kClasse = 2;

// Un article neuf de la table, écrit avec ses valeurs ; nul quand la table le refuse.
TArticle* AjouterClasse(TTable& t, const std::string& nom, uint32_t code);
TArticle* AjouterEleve(TTable& t, const std::string& nom, int32_t age, TArticle* classe);
// Le tour d'oisiveté des collectables.
void Collecter();

} // namespace tvl::essai

// Dans tvl, cet espace cache ::essai, qui tient les autres aides des essais (la garde des crochets,
// le dossier des artefacts) : `essai::` les atteint aussi par lui.
namespace essai {}
namespace tvl::essai {
using namespace ::essai;
}
