/*
 * Follows a path of references from one article to the articles whose column a calculated column
 * reads, and listens for changes along it. Evaluer starts with a list holding the given reference
 * and replaces it, step after step, with what TTraitementInfosAcces collects; the last list is the
 * result. ConstruireTables finds the tables of the steps and subscribes to their columns before
 * the first walk. An event only raises Modifie, which the next Evaluer lowers.
 */
#include "objectdb/InfosAcces.h"

#include "objectdb/Article.h"
#include "objectdb/Base.h"
#include "objectdb/ChampReference.h"
#include "objectdb/Referentiel.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TInfosAccesPourChamp, TObjetAbonne)

bool TInfosAcces::AjouterItem(ClasseRef classe, int32_t numeroChamp, std::unique_ptr<TCustomFiltreArticle> filtre) {
    // The visitor calls the filter without a null test, so an item added here must carry one.
    if (!filtre) filtre = std::make_unique<TCustomFiltreArticle>(false);
    Items.push_back({classe, numeroChamp, filtre.release()});
    return true;
}

TInfosAcces::~TInfosAcces() {
    for (TypeItemInfoAcces& i : Items) delete i.Filtre;
}

TInfosAccesPourChamp::~TInfosAccesPourChamp() {
    // A column is touched only while its table is still registered, since the stored pointer may
    // have died with the table.
    for (auto& [table, champ] : ecoutes_)
        if (TReferentiel::TableExiste(table)) champ->Desabonner(this);
}

bool TInfosAccesPourChamp::RecevoirEvenement(TObjet*, TypeEventId, void*) {
    Modifie = true;
    return true;
}

void TInfosAccesPourChamp::ConstruireTables() {
    construit_ = true;
    TablesParEtape.clear();
    for (const TypeItemInfoAcces& item : Infos->Items) {
        std::vector<TTable*> tables = Base && TReferentiel::BaseExiste(Base) ? Base->TablesDeClasse(item.ClasseArticle)
                                                                             : std::vector<TTable*>{};
        for (TTable* t : tables)
            if (item.NumeroChamp >= 0 && item.NumeroChamp < t->NombreChamps()) {
                TCustomChamp* c = t->Champ(item.NumeroChamp);
                c->Abonner(this, {c->Evenement});
                ecoutes_.emplace_back(t, c);
            }
        // One entry is pushed per item, even an empty one, because Evaluer pairs TablesParEtape[i]
        // with Items[i].
        TablesParEtape.push_back(std::move(tables));
    }
}

namespace {
class TTraitementInfosAcces : public TCustomTraiterArticle {
public:
    const TypeItemInfoAcces* Item = nullptr;
    const std::vector<TTable*>* Tables = nullptr;
    TListeArticles Resultat;

    bool Traiter(TListeArticles&) override {
        const TypeReferenceArticle a = ReferenceCourante;
        // Either the article is of the step's class and its own column is read, going on to the
        // referenced row if the column is a reference, or the step runs backwards and collects the
        // rows that point to the article.
        if (a.Table->ClasseArticle->HeriteDe(Item->ClasseArticle)) {
            TCustomChamp* col = Item->NumeroChamp < a.Table->NombreChamps() ? a.Table->Champ(Item->NumeroChamp) : nullptr;
            if (!col) return false;
            const TypeReferenceArticle b = col->EstReference() ? col->Reference(a.IndiceArticle) : a;
            Item->Filtre->SetReference(b);
            if (Item->Filtre->Accepter(*col)) Resultat.Ajouter(b);
        } else {
            for (TTable* t : *Tables) {
                std::unique_ptr<TListeArticles> l = t->ListeReferencants(a, Item->NumeroChamp, Item->Filtre);
                Resultat.Elements.insert(Resultat.Elements.end(), l->Elements.begin(), l->Elements.end());
            }
        }
        return false;
    }
};
} // namespace

std::unique_ptr<TListeArticles> TInfosAccesPourChamp::Evaluer(const TypeReferenceArticle& r) {
    auto liste = std::make_unique<TListeArticles>();
    if (!Base && TReferentiel::TableExiste(r.Table)) Base = r.Table->Base;
    if (!construit_) ConstruireTables();
    // With no items the loop does not run, and the result is the starting reference alone.
    liste->Ajouter(r);
    TTraitementInfosAcces visiteur;
    for (size_t i = 0; i < Infos->Items.size(); ++i) {
        visiteur.Item = &Infos->Items[i];
        visiteur.Tables = &TablesParEtape[i];
        liste->Parcourir(visiteur);
        liste->Elements = std::move(visiteur.Resultat.Elements);
        visiteur.Resultat.Elements.clear();
    }
    Modifie = false;
    return liste;
}

} // namespace tvl
