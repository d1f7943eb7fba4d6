#include "objectdb/ChampReference.h"

#include "objectdb/Article.h"
#include "objectdb/Base.h"
#include "objectdb/CustomTable.h"
#include "objectdb/Index.h"
#include "objectdb/ListeArticles.h"
#include "objectdb/Referentiel.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TChampReference, TCustomChamp)

TChampReference::TChampReference(const std::string& nom, TCustomTable* table, ClasseRef classeReferencee,
                                 bool referenceNulle, uint8_t regle, bool indexee)
    : TChampModele(nom, table), ClasseReferencee(classeReferencee), ReferenceNulle(referenceNulle),
      RegleSuppressionReference(regle) {
    TReferentiel::EnregistrerChampReference(this, ClasseReferencee);
    if (indexee) Index = std::make_unique<TIndexReferences>(this);
}

TChampReference::~TChampReference() {
    TReferentiel::DesenregistrerChampReference(this, ClasseReferencee);
    Index.reset();
}

std::string TChampReference::NomDeType() const { return ClasseReferencee ? ClasseReferencee->nom : ""; }

bool TChampReference::Indexer(uint32_t ligne) {
    if (!Index) return true;
    if (!ReferenceNulle && !LireValeur(ligne).Table) return false;
    return Index->InsererLigne(ligne, {}, true, false);
}

void TChampReference::Desindexer(uint32_t ligne, bool suppression) {
    if (Index) Index->RetirerLigne(ligne, {}, suppression);
}

std::string TChampReference::TexteValeur(uint32_t ligne) {
    const TypeReferenceArticle r = LireValeur(ligne);
    if (EstReferenceNulle(r) || !TReferentiel::TableExiste(r.Table)) return {};
    return r.Table->TexteLigne(r.IndiceArticle);
}

void TChampReference::SetReferenceLigne(uint32_t ligneCible, TCustomTable* tableCible, uint32_t ligne) {
    TypeReferenceArticle r;
    r.IndiceArticle = tableCible ? ligneCible : kIndiceArticleNul;
    r.Table = r.IndiceArticle != kIndiceArticleNul ? tableCible : nullptr;
    Desindexer(ligne, true);
    Poser(ligne, r);
    Indexer(ligne);
}

void TChampReference::SetReferenceArticle(TArticle* article, uint32_t ligne) {
    const TypeReferenceArticle r = article ? article->ReferenceArticle() : ReferenceArticleNulle;
    SetReferenceLigne(r.IndiceArticle, r.Table, ligne);
}

bool TChampReference::ReferenceValide(const TypeReferenceArticle& r) {
    if (ReferenceNulle) return true;
    if (RegleSuppressionReference == RSR_ValeurParDefaut)
        return r.Table && PrototypeArticle(ClasseReferencee).ArticleParDefaut(*r.Table) != nullptr;
    return r.Table != nullptr;
}

bool TChampReference::AnnulerReferencesA(const TypeReferenceArticle& r) {
    bool change = false;
    uint32_t depart = kIndiceArticleNul;
    for (;;) {
        uint32_t ligne = kIndiceArticleNul;
        if (Index) {
            uint32_t position;
            bool trouve;
            if (Index->ChercherReference(r, position, trouve) == 0) ligne = Index->LigneEnPosition(position);
        } else {
            ligne = Chercher(r, depart);
        }
        if (ligne == kIndiceArticleNul) break;
        SetReferenceLigne(kIndiceArticleNul, nullptr, ligne);
        depart = ligne + 1;
        change = true;
    }
    return change;
}

std::unique_ptr<TListeArticles> TChampReference::ListerReferencants(const TypeReferenceArticle& r,
                                                                    TCustomFiltreArticle* filtre) {
    std::unique_ptr<TCustomFiltreArticle> propre;
    if (!filtre) {
        propre = std::make_unique<TCustomFiltreArticle>(false);
        filtre = propre.get();
    }
    if (Index) return Index->ListeReferencants(r, filtre);
    auto liste = std::make_unique<TListeArticles>();
    for (uint32_t ligne = Chercher(r); ligne != kIndiceArticleNul; ligne = Chercher(r, ligne + 1)) {
        filtre->SetReference(TypeReferenceArticle(ligne, Table));
        if (filtre->Accepter(*this)) liste->Ajouter(TypeReferenceArticle(ligne, Table));
    }
    return liste;
}

TCustomChamp* TChampReference::Cloner(const TParametreAssignationChamp& p) const {
    auto* c = new TChampReference(Nom, p.TableCible, ClasseReferencee, ReferenceNulle, RegleSuppressionReference, false);
    c->Numero = Numero;
    c->MotReporte = MotReporte;
    return c;
}

TCustomChamp* TChampReference::Dupliquer(const TParametreAssignationChamp& p) const {
    auto* c = static_cast<TChampReference*>(TChampModele::Dupliquer(p));
    if (Index) {
        // Les références copiées désignent d'autres tables : l'ordre de l'index est refait.
        c->Index = std::make_unique<TIndexReferences>(c);
        c->Index->Etat = Index->Etat;
        for (uint32_t ligne = 0; ligne < c->occupees_.size(); ++ligne)
            if (c->occupees_[ligne]) c->Index->LignesATrier.AjouterEnFin(ligne);
    }
    return c;
}

void TChampReference::CopierValeur(TypeReferenceArticle& r, const TParametreAssignationChamp& p) const {
    if (!r.Table || !p.BaseCible) return;
    // La table de même classe dans la base cible ; nulle quand elle n'y est pas, ou pas seule.
    r.Table = p.BaseCible->TableDeClasse(r.Table->ClasseArticle);
    if (!r.Table) r.IndiceArticle = kIndiceArticleNul;
}

} // namespace tvl
