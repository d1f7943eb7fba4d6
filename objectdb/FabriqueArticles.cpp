/*
 * Hands out article handles for table rows and recycles work articles. TFabriqueArticles indexes
 * ArticlesEnCours by row, with null gaps, whereas TFabriqueTransitoires keeps the same list sorted
 * by Handle, so code written for one layout does not suit the other. Withdrawn handles wait in
 * ArticlesInvalides until they are freed or, for work articles, reused.
 */
#include "objectdb/FabriqueArticles.h"

#include <algorithm>

#include "objectdb/Article.h"
#include "objectdb/CustomTable.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TFabriqueArticles, TCustomCollectable)
TVL_DEFINIR_CLASSE(TFabriqueTransitoires, TFabriqueArticles)

TFabriqueArticles::TFabriqueArticles(TCustomTable* table) : TCustomCollectable(false), Table(table) {
    options_ = 0;
    TServiceCollectablesApplication::Ajouter(static_cast<ICollectable*>(this));
}

TFabriqueArticles::~TFabriqueArticles() {
    // At shutdown the service may be gone before the factory, hence the test before withdrawing
    // from it.
    if (ServiceExistant(TServiceCollectablesApplication::Classe()))
        TServiceCollectablesApplication::Retirer(static_cast<ICollectable*>(this));
    LibererTout();
    Table = nullptr;
}

void TFabriqueArticles::LibererTout() {
    std::vector<TArticle*> enCours, invalides;
    // The members are emptied first, so anything that reaches back into the factory during release
    // does not disturb the vectors being walked.
    enCours.swap(ArticlesEnCours);
    invalides.swap(ArticlesInvalides);
    for (TArticle* a : enCours)
        if (a) a->LibererDeFabrique();
    for (TArticle* a : invalides) a->LibererDeFabrique();
}

void TFabriqueArticles::Collecter(TypeOptions, TErreur*&) {
    // Un article transitoire encore tenu (gardé par un écran modal, une importation...) reste à
    // son utilisateur jusqu'à ce qu'il le rende : le libérer ici le laisserait pendant sous lui.
    std::vector<TArticle*> enCours, invalides;
    enCours.swap(ArticlesEnCours);
    invalides.swap(ArticlesInvalides);
    for (TArticle* a : enCours) {
        // Pushed back in their former order, the kept articles remain sorted by Handle, as the
        // binary searches below require.
        if (a && a->Nature == NA_Transitoire) ArticlesEnCours.push_back(a);
        else if (a) a->LibererDeFabrique();
    }
    for (TArticle* a : invalides) a->LibererDeFabrique();
}

TArticle* TFabriqueArticles::CreerArticle(uint32_t ligne) {
    if (!Table->LigneExiste(ligne)) {
        Table->DerniereErreur = -1;
        return nullptr;
    }
    return TArticle::Creer(Table->ClasseArticle, Table, NA_Persistant, ligne + 1);
}

TArticle* TFabriqueArticles::ArticleDeLigne(uint32_t ligne) {
    // A cached handle serves again only while valid; otherwise a new one takes its slot.
    if (ligne < ArticlesEnCours.size() && TArticle::EstValide(ArticlesEnCours[ligne])) return ArticlesEnCours[ligne];
    TArticle* a = CreerArticle(ligne);
    if (a) {
        // Asking for row 7 when the list holds 3 entries extends it to 8, the gaps being null.
        if (ligne >= ArticlesEnCours.size()) ArticlesEnCours.resize(ligne + 1, nullptr);
        // Un mandataire d'une ligne libérée puis réutilisée attend encore la collecte.
        if (TArticle* ancien = ArticlesEnCours[ligne]) ArticlesInvalides.push_back(ancien);
        ArticlesEnCours[ligne] = a;
    }
    return a;
}

void TFabriqueArticles::InvaliderLigne(uint32_t ligne) {
    if (ligne >= ArticlesEnCours.size() || !ArticlesEnCours[ligne]) return;
    TArticle* a = ArticlesEnCours[ligne];
    // The slot is cleared before invalidation, and the handle is set aside instead of deleted,
    // since a caller may still hold it.
    ArticlesEnCours[ligne] = nullptr;
    a->Invalider();
    ArticlesInvalides.push_back(a);
}

namespace {
bool ParHandle(const TArticle* a, const TArticle* b) { return a->Handle < b->Handle; }
} // namespace

void TFabriqueTransitoires::Inserer(std::vector<TArticle*>& liste, TArticle* article) {
    auto it = std::lower_bound(liste.begin(), liste.end(), article, ParHandle);
    if (it == liste.end() || (*it)->Handle != article->Handle) liste.insert(it, article);
}

bool TFabriqueTransitoires::Retirer(std::vector<TArticle*>& liste, TArticle* article) {
    auto it = std::lower_bound(liste.begin(), liste.end(), article, ParHandle);
    // The pointer itself must match; an equal Handle is not enough.
    if (it == liste.end() || *it != article) return false;
    liste.erase(it);
    return true;
}

TArticle* TFabriqueTransitoires::CreerTransitoire(TCustomTable* table, uint32_t numero) {
    auto& t = static_cast<TTableDeTransitoires&>(*Table);
    TArticle* a;
    if (!ArticlesInvalides.empty()) {
        // Taking the last entry leaves the rest sorted.
        a = ArticlesInvalides.back();
        ArticlesInvalides.pop_back();
    } else {
        a = TArticle::Creer(t.ClasseArticle, nullptr, NA_Transitoire, kIndiceArticleNul);
    }
    if (numero != kIndiceArticleNul)
        t.AffecterReference(numero - 1, table, true, a->Ligne);
    else
        a->LibererTransitoire();
    Inserer(ArticlesEnCours, a);
    return a;
}

void TFabriqueTransitoires::Liberer(TArticle* article) {
    // An article released twice is no longer in use the second time, so nothing moves.
    if (Retirer(ArticlesEnCours, article)) Inserer(ArticlesInvalides, article);
}

} // namespace tvl
