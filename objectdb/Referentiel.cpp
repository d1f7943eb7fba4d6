#include "objectdb/Referentiel.h"

#include <algorithm>
#include <map>
#include <set>

#include "objectdb/Article.h"
#include "objectdb/Base.h"
#include "objectdb/ChampReference.h"
#include "objectdb/InfosAcces.h"
#include "objectdb/ListeArticles.h"
#include "platform/xml/XmlDocument.h"

namespace tvl {

namespace {
struct Etat {
    std::map<ClasseRef, std::unique_ptr<TListeChampsPublies>> classes;
    std::set<const TCustomTable*> tables;
    std::vector<TCustomTable*> ordreTables;
    std::set<const TBase*> bases;
    std::vector<TChampReference*> champs;
};
Etat* etat = nullptr;
Etat& E() {
    if (!etat) etat = new Etat();
    return *etat;
}
} // namespace

const TListeChampsPublies& TReferentiel::ChampsPublies(ClasseRef classe) {
    auto& l = E().classes[classe];
    if (!l) l.reset(PrototypeArticle(classe).CreerListeChampsPublies());
    return *l;
}

TInfosAcces* TReferentiel::InfosAccesChamp(ClasseRef classe, int32_t numero) {
    if (!classe || !classe->HeriteDe(TArticle::Classe())) return nullptr;
    const TListeChampsPublies& l = ChampsPublies(classe);
    if (numero < 0 || numero >= l.GetNombreElements()) return nullptr;
    return l.Champ(numero)->InfosAcces.get();
}

void TReferentiel::EnregistrerTable(TCustomTable* table) {
    if (E().tables.insert(table).second) E().ordreTables.push_back(table);
}

void TReferentiel::DesenregistrerTable(TCustomTable* table) {
    if (!etat) return;
    etat->tables.erase(table);
    std::erase(etat->ordreTables, table);
}

bool TReferentiel::TableExiste(const TCustomTable* table) { return table && etat && etat->tables.count(table); }

void TReferentiel::EnregistrerBase(TBase* base) { E().bases.insert(base); }
void TReferentiel::DesenregistrerBase(TBase* base) {
    if (etat) etat->bases.erase(base);
}
bool TReferentiel::BaseExiste(const TBase* base) { return base && etat && etat->bases.count(base); }

void TReferentiel::EnregistrerChampReference(TChampReference* champ) { E().champs.push_back(champ); }

void TReferentiel::DesenregistrerChampReference(TChampReference* champ) {
    if (etat) std::erase(etat->champs, champ);
}

std::vector<TChampReference*> TReferentiel::ChampsReferencant(ClasseRef classe) {
    std::vector<TChampReference*> r;
    if (!etat) return r;
    for (TChampReference* c : etat->champs)
        if (classe && c->ClasseReferencee && classe->HeriteDe(c->ClasseReferencee)) r.push_back(c);
    return r;
}

std::unique_ptr<TListeArticles> TReferentiel::ListeReferencants(const TypeReferenceArticle& r, TCustomFiltreArticle& filtre) {
    auto liste = std::make_unique<TListeArticles>();
    if (EstReferenceNulle(r) || !TableExiste(r.Table)) return liste;
    for (TChampReference* c : ChampsReferencant(r.Table->ClasseArticle)) {
        if (filtre.IgnorerTransitoires && c->Table->EstTransitoire()) continue;
        std::unique_ptr<TListeArticles> l = c->ListerReferencants(r, &filtre);
        liste->Elements.insert(liste->Elements.end(), l->Elements.begin(), l->Elements.end());
    }
    return liste;
}

TErreur* TReferentiel::Verifier() {
    TErreur* erreur = nullptr;
    if (!etat) return nullptr;
    for (TChampReference* c : etat->champs) {
        if (c->Table->EstTransitoire()) continue;
        // Toutes les lignes tenues, même au-delà d'un trou laissé par des suppressions.
        for (uint32_t ligne = 0; ligne < c->Capacite(); ++ligne) {
            if (c->LigneLibre(ligne) || !c->Table->LigneExiste(ligne)) continue;
            const TypeReferenceArticle r = c->LireValeur(ligne);
            if (EstReferenceNulle(r)) continue;
            std::string defaut;
            if (!TableExiste(r.Table))
                defaut = "table inexistante";
            else if (!r.Table->LigneExiste(r.IndiceArticle))
                defaut = "article inexistant";
            else if (!r.Table->ClasseArticle->HeriteDe(c->ClasseReferencee))
                defaut = std::string("classe ") + r.Table->ClasseArticle->nom;
            else if (r.Table->Base != c->Table->Base)
                defaut = "autre base";
            if (defaut.empty()) continue;
            AjouterCause(erreur, "TReferentiel.Verifier",
                         new TErreur(std::string(c->Table->ClasseArticle->nom) + "." + c->Nom + " ligne " +
                                     std::to_string(ligne) + " : " + defaut));
        }
    }
    return erreur;
}

void TReferentiel::EcrireXML(XmlElement& parent, const TBase* base) {
    XmlElement e = parent.AddChild("referentiel");
    // Les classes qui ont une table dans la base, et leurs ancêtres jusqu'à l'article.
    std::set<ClasseRef> presentes;
    for (const TTable* t : base->Tables)
        for (ClasseRef c = t->ClasseArticle; c; c = c->parent) {
            presentes.insert(c);
            if (c == TArticle::Classe()) break;
        }
    auto ecrire = [&](auto& soi, XmlElement& pere, ClasseRef classe) -> void {
        XmlElement n = pere.AddChild("noeud");
        n.SetAttribute("classe", classe->nom);
        const size_t heritees = classe == TArticle::Classe() ? 0 : ProprietesPubliees(classe->parent).size();
        const auto propres = ProprietesPubliees(classe);
        for (size_t i = heritees; i < propres.size(); ++i) {
            XmlElement ch = n.AddChild("champ");
            ch.SetAttribute("nom", propres[i]->Nom);
            std::string type = propres[i]->Genre == tkClass && propres[i]->Classe ? propres[i]->Classe->nom
                                                                                  : propres[i]->NomDuType;
            for (char& c : type)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            ch.SetAttribute("type", type);
        }
        std::vector<ClasseRef> enfants;
        for (ClasseRef c : presentes)
            if (c->parent == classe && c != classe) enfants.push_back(c);
        std::sort(enfants.begin(), enfants.end(), [](ClasseRef a, ClasseRef b) { return std::string(a->nom) < b->nom; });
        for (ClasseRef c : enfants) soi(soi, n, c);
    };
    if (presentes.count(TArticle::Classe())) ecrire(ecrire, e, TArticle::Classe());
}

void TReferentiel::Finaliser() {
    delete etat;
    etat = nullptr;
}

} // namespace tvl
