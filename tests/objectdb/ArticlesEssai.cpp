#include "ArticlesEssai.h"

#include "objectdb/CustomTable.h"
#include "objectdb/InfosAcces.h"

namespace tvl::essai {

TVL_DEFINIR_CLASSE(TClasseEcole, TArticle, &CreerInstance<TClasseEcole>)
TVL_DEFINIR_CLASSE(TEleve, TArticle, &CreerInstance<TEleve>)
TVL_DEFINIR_CLASSE(TEleveCascade, TArticle, &CreerInstance<TEleveCascade>)
TVL_DEFINIR_CLASSE(TEleveInterdit, TArticle, &CreerInstance<TEleveInterdit>)
TVL_DEFINIR_CLASSE(TEleveInterne, TEleve, &CreerInstance<TEleveInterne>)
TVL_DEFINIR_CLASSE(TEleveExterne, TEleve, &CreerInstance<TEleveExterne>)
TVL_DEFINIR_CLASSE(TMaillon, TArticle, &CreerInstance<TMaillon>)
TVL_DEFINIR_CLASSE(TArticleBizarre, TArticle, &CreerInstance<TArticleBizarre>)

namespace {
const TInfoPropriete kProprietesClasse[] = {
    {"Nom", "STRING", tkLString, nullptr, 0},
    {"Code", "CARDINAL", tkInteger, nullptr, 1},
    {"PremierEleve", "STRING", tkLString, nullptr, 2},
};
const TInfoPropriete kEleve[] = {
    {"Nom", "STRING", tkLString, nullptr, 0},
    {"Age", "INTEGER", tkInteger, nullptr, 1},
    {"Classe", "TCLASSEECOLE", tkClass, TClasseEcole::Classe(), 2},
};
const TInfoPropriete kMaillon[] = {
    {"Valeur", "INTEGER", tkInteger, nullptr, 0},
    {"Suivant", "TMAILLON", tkClass, TMaillon::Classe(), 1},
};
const TInfoPropriete kBizarre[] = {
    {"Nom", "STRING", tkLString, nullptr, 0},
    {"Chose", "BIDULE", tkRecord, nullptr, 1},
};
} // namespace

void EnregistrerClassesEssai() {
    static bool fait = false;
    if (fait) return;
    fait = true;
    EnregistrerProprietesPubliees(TClasseEcole::Classe(), kProprietesClasse);
    for (ClasseRef c : {TEleve::Classe(), TEleveCascade::Classe(), TEleveInterdit::Classe()})
        EnregistrerProprietesPubliees(c, kEleve);
    EnregistrerProprietesPubliees(TMaillon::Classe(), kMaillon);
    EnregistrerProprietesPubliees(TArticleBizarre::Classe(), kBizarre);
}

TListeChampsPublies* TClasseEcole::CreerListeChampsPublies() const {
    TListeChampsPublies* l = TArticle::CreerListeChampsPublies();
    // Des élèves qui désignent la classe, le premier ; puis son nom.
    auto infos = std::make_unique<TInfosAcces>();
    infos->AjouterItem(TEleve::Classe(), kClasse);
    infos->AjouterItem(TEleve::Classe(), kNom);
    l->Champ(kPremierEleve)->SetInfosAcces(std::move(infos));
    return l;
}

void TClasseEcole::DefinirIndex(TTable& table) const {
    table.CreerIndex("Code", {{kCode, 0, 0}}, ruiCleUniqueSiNonNulle);
    table.CreerIndex("Nom", {{kNom, 0, 0}}, ruiCleUnique);
}

TArticle* TClasseEcole::ArticleParDefaut(TCustomTable& table) const {
    auto& t = static_cast<TTable&>(table);
    for (uint32_t p = 1;; ++p) {
        const uint32_t n = t.NumeroEnPosition(p, 0);
        if (n == kIndiceArticleNul) return nullptr;
        TArticle* a = t.ArticleDeNumero(n);
        if (a && a->GetCardinal(kCode) == 0) return a;
    }
}

TListeChampsPublies* TEleve::CreerListeChampsPublies() const {
    TListeChampsPublies* l = TArticle::CreerListeChampsPublies();
    l->Champ(kClasse)->RegleSuppressionReference = Regle();
    return l;
}

void TEleve::DefinirIndex(TTable& table) const { table.CreerIndex("Age", {{kAge, 1, 0}}, ruiSansRegle); }

TListeChampsPublies* TMaillon::CreerListeChampsPublies() const {
    TListeChampsPublies* l = TArticle::CreerListeChampsPublies();
    l->Champ(1)->RegleSuppressionReference = RSR_Suppression;
    return l;
}

TArticle* AjouterClasse(TTable& t, const std::string& nom, uint32_t code) {
    TArticle* a = TArticle::CreerTransitoire(t.ClasseArticle, nullptr, kIndiceArticleNul);
    a->SetString(kNom, nom);
    a->SetCardinal(kCode, code);
    const uint32_t n = t.AjouterArticle(a);
    a->Relacher();
    return n == kIndiceArticleNul ? nullptr : t.ArticleDeNumero(n);
}

TArticle* AjouterEleve(TTable& t, const std::string& nom, int32_t age, TArticle* classe) {
    TArticle* a = TArticle::CreerTransitoire(t.ClasseArticle, nullptr, kIndiceArticleNul);
    a->SetString(kNom, nom);
    a->SetInteger(kAge, age);
    a->SetReference(kClasse, classe);
    const uint32_t n = t.AjouterArticle(a);
    a->Relacher();
    return n == kIndiceArticleNul ? nullptr : t.ArticleDeNumero(n);
}

void Collecter() {
    if (TServiceCollectables* s = TServiceCollectablesApplication::Service()) delete s->Executer();
}

} // namespace tvl::essai
