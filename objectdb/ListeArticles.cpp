/*
 * Keeps lists of row references, walks them with visitors and decides whether an article may be
 * deleted. Parcourir hands the usable rows to Traiter and drops those that have gone; visitors get
 * an article object on demand from TArticleEtReference, which repoints one transient from row to
 * row. TesterSuppression collects the referencing rows through a filter that reads the column's
 * deletion rule, then tests those rows in turn, so it calls itself through a visitor. For the
 * destruction itself, AppliquerValeursParDefaut must run after the search that filled its filter.
 */
#include "objectdb/ListeArticles.h"

#include <algorithm>

#include "objectdb/Article.h"
#include "objectdb/ChampReference.h"
#include "objectdb/Referentiel.h"
#include "objectdb/Table.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TListeArticles, TObjet)

void TListeArticles::Copier(const TListeArticles& source, uint32_t depuis) {
    Elements.clear();
    if (depuis >= source.Elements.size()) return;
    // Only the elements are copied, while Etat and AvecDoublons of this list stay as they are.
    // With 5 elements and depuis = 3, the copy holds elements 3 and 4.
    Elements.assign(source.Elements.begin() + depuis, source.Elements.end());
}

namespace {
bool UtilisableListeArticles(const TypeReferenceArticle& r) {
    // The order of the tests matters: the table pointer is followed only once the registry has
    // confirmed that the table exists.
    return !EstReferenceNulle(r) && TReferentiel::TableExiste(r.Table) && dynamic_cast<TTable*>(r.Table) &&
           r.Table->LigneExiste(r.IndiceArticle);
}
} // namespace

TArticle* TListeArticles::Article(int32_t n) const {
    if (n < 0 || n >= Nombre() || !UtilisableListeArticles(Reference(n))) return nullptr;
    const TypeReferenceArticle& r = Reference(n);
    // A reference counts rows from 0 but an article number counts from 1, so index 4 is passed as
    // 5.
    return TArticle::CreerTransitoire(r.Table->ClasseArticle, static_cast<TTable*>(r.Table), r.IndiceArticle + 1);
}

void TListeArticles::Ajouter(const TypeReferenceArticle& r) {
    // Without duplicates, each addition scans the whole list, which makes filling a long one
    // quadratic.
    if (!AvecDoublons && std::any_of(Elements.begin(), Elements.end(), [&](const TypeReferenceArticle& e) {
            return e.IndiceArticle == r.IndiceArticle && e.Table == r.Table;
        }))
        return;
    Elements.push_back(r);
}

void TListeArticles::AjouterArticle(TArticle* article) {
    if (TArticle::EstValide(article)) Ajouter(article->ReferenceArticle());
}

bool TListeArticles::Parcourir(TCustomTraiterArticle& visiteur, int32_t depuis) {
    size_t i = static_cast<size_t>(std::max(depuis, 0));
    while (i < Elements.size()) {
        // Taken by value, because the visitor may change Elements and move the storage.
        const TypeReferenceArticle r = Elements[i];
        if (!UtilisableListeArticles(r)) {
            Elements.erase(Elements.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        visiteur.Position = static_cast<int32_t>(i);
        visiteur.SetReference(r);
        const bool arret = visiteur.Traiter(*this);
        // The index advances only if the row outlived the visit. When the visitor deletes row B of
        // A, B, C, the entry at 1 is erased and C, now at 1, comes next. This happens before the
        // stop is honoured, so a stopped walk leaves no entry for the row just deleted.
        if (i < Elements.size() && r.Table->LigneExiste(r.IndiceArticle))
            ++i;
        else if (i < Elements.size())
            Elements.erase(Elements.begin() + static_cast<std::ptrdiff_t>(i));
        if (arret) return true;
    }
    return false;
}

// ---- Article et référence

TArticleEtReference::~TArticleEtReference() {
    if (ArticleTransitoire && TArticle::EstValide(ArticleTransitoire)) ArticleTransitoire->Relacher();
    ArticleTransitoire = nullptr;
}

void TArticleEtReference::SetReference(const TypeReferenceArticle& r) {
    // Only the cached pool is forgotten here; the transient stays until Article() finds that it
    // belongs to another pool and releases it.
    if (r.Table != ReferenceCourante.Table) TableTransitoires = nullptr;
    ReferenceCourante = r;
}

TArticle* TArticleEtReference::Article() {
    const TypeReferenceArticle& r = ReferenceCourante;
    if (!r.Table || !TReferentiel::TableExiste(r.Table)) return nullptr;
    if (!TableTransitoires) TableTransitoires = TArticle::TableDeTransitoires(r.Table->ClasseArticle);
    if (ArticleTransitoire && TArticle::EstValide(ArticleTransitoire) &&
        ArticleTransitoire->TableLigne == TableTransitoires) {
        // The same object is repointed, so the article returned for one row shows another after
        // the next call. It belongs to this object, whose destructor releases it, and callers must
        // not keep it.
        const TypeReferenceArticle a = ArticleTransitoire->ReferenceArticle();
        if (a.IndiceArticle != r.IndiceArticle || a.Table != r.Table)
            TableTransitoires->AffecterReference(r.IndiceArticle, r.Table, true, ArticleTransitoire->Ligne);
        return ArticleTransitoire;
    }
    if (ArticleTransitoire && TArticle::EstValide(ArticleTransitoire)) ArticleTransitoire->Relacher();
    ArticleTransitoire = TableTransitoires->CreerArticle(r.Table, r.IndiceArticle + 1);
    return ArticleTransitoire;
}

// ---- Visiteurs

bool TListerArticleSupprimable::Traiter(TListeArticles&) {
    if (TArticle* a = Article()) {
        // A null result means the article can be deleted; otherwise the error is ours to free.
        TErreur* e = a->TesterSuppression();
        if (!e) Supprimables.Ajouter(ReferenceCourante);
        delete e;
    }
    return false;
}

bool TVerifierArticle::Traiter(TListeArticles&) {
    TErreur* e = ReferenceCourante.Table->VerifierReferences(ReferenceCourante.IndiceArticle);
    if (TArticle* a = Article()) a->Verifier(Options, e);
    if (e) {
        // The common parent error is created at the first failure only, and the walk goes on so
        // that the other rows are checked too.
        if (!Erreur) Erreur = new TErreur("Erreur Verification Articles");
        Erreur->AjouterFils(e);
    }
    return false;
}

bool TTesterSuppressionImpossible::Traiter(TListeArticles&) {
    if (TArticle* a = Article()) Erreur = a->TesterSuppression();
    // One refusal is enough, so the walk ends there and Erreur is left for the caller to take
    // over.
    return Erreur != nullptr;
}

bool TTraiterDestruction::Traiter(TListeArticles&) {
    // A failed deletion stops the walk; after a successful one, Parcourir removes the entry
    // itself.
    return !ReferenceCourante.Table->Supprimer(ReferenceCourante.IndiceArticle + 1);
}

// ---- Filtres

bool TFiltreSuppressionReferencant::Accepter(TCustomChamp& champ) {
    // The cast requires a reference column. The ban is remembered for the whole search, and rows
    // under other rules are left out because they do not hinder the deletion.
    switch (static_cast<TChampReference&>(champ).RegleSuppressionReference) {
    case RSR_Suppression: return true;
    case RSR_SuppressionInterdite: SuppressionInterdite = true; return true;
    default: return false;
    }
}

bool TFiltreDestructionReferencant::Accepter(TCustomChamp& champ) {
    switch (static_cast<TChampReference&>(champ).RegleSuppressionReference) {
    case RSR_Suppression: return true;
    case RSR_ValeurParDefaut: aRemettre_.emplace_back(&champ, ReferenceCourante.IndiceArticle); return false;
    default: return false;
    }
}

void TFiltreDestructionReferencant::AppliquerValeursParDefaut() {
    for (auto [champ, ligne] : aRemettre_) {
        auto& c = static_cast<TChampReference&>(*champ);
        TArticle* defaut = PrototypeArticle(c.ClasseReferencee).ArticleParDefaut(*TableSupprimee);
        const TypeReferenceArticle r = defaut ? defaut->ReferenceArticle() : ReferenceArticleNulle;
        // L'article par défaut ne peut être celui que l'on supprime.
        const bool lui = r.Table == TableSupprimee && c.LireValeur(ligne).IndiceArticle == r.IndiceArticle;
        // The row still holds its old reference, so LireValeur gives the article being deleted. If
        // that is row 4 and the default article is row 4 of the same table, the null reference is
        // written instead.
        if (lui || EstReferenceNulle(r))
            c.SetReferenceLigne(kIndiceArticleNul, nullptr, ligne);
        else
            c.SetReferenceLigne(r.IndiceArticle, r.Table, ligne);
    }
    aRemettre_.clear();
}

// ---- Règles de suppression de l'article

namespace {
// The rows whose test is under way on this thread.
thread_local std::vector<std::pair<const TCustomTable*, uint32_t>> enTest;
}

// Returns null when deletion is allowed, otherwise a new error that the caller owns. If A and B
// refer to each other under cascade rules, testing A tests B, which meets A again in enTest and
// gets null, so neither blocks the other.
TErreur* TArticle::TesterSuppression() {
    const TypeReferenceArticle r = ReferenceArticle();
    if (EstReferenceNulle(r)) return nullptr;
    // Un cycle de règles en cascade ne refuse rien par lui-même.
    const std::pair<const TCustomTable*, uint32_t> cle(r.Table, r.IndiceArticle);
    for (const auto& e : enTest)
        if (e == cle) return nullptr;
    enTest.push_back(cle);
    TFiltreSuppressionReferencant filtre;
    std::unique_ptr<TListeArticles> liste = TReferentiel::ListeReferencants(r, filtre);
    TErreur* refus = nullptr;
    const std::string message = std::string("Suppression article Impossible : ") + ClassType()->nom;
    if (filtre.SuppressionInterdite) {
        refus = new TErreur(message);
    } else {
        TTesterSuppressionImpossible test;
        liste->Parcourir(test);
        if (test.Erreur) {
            refus = new TErreur(message);
            refus->AjouterFils(test.Erreur);
        }
    }
    // A key left behind would make every later test of this row on the thread answer null.
    std::erase(enTest, cle);
    return refus;
}

std::unique_ptr<TListeArticles> TArticle::ListerSupprimables(TListeArticles& liste) {
    TListerArticleSupprimable visiteur;
    liste.Parcourir(visiteur);
    return std::make_unique<TListeArticles>(visiteur.Supprimables);
}

} // namespace tvl
