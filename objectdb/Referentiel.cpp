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

TVL_DEFINIR_CLASSE(TNoeudReferentiel, TArbre)

namespace {
TNoeudReferentiel* racine = nullptr;
// Les classes dont le nœud se fait : une classe citée par elle-même, de près ou de loin, n'y rentre pas.
std::set<ClasseRef>* classesEnCours = nullptr;
bool verificationActive = false;

bool EstArticle(ClasseRef c) { return c && c->HeriteDe(TArticle::Classe()); }

int32_t NombreChampsPublies(ClasseRef c) { return EstArticle(c) ? TReferentiel::ChampsPublies(c).GetNombreElements() : 0; }

auto EntreeBase(std::vector<TypeBaseEtTable>& v, const TBase* base) {
    return std::lower_bound(v.begin(), v.end(), base, [](const TypeBaseEtTable& e, const TBase* b) {
        return reinterpret_cast<uintptr_t>(e.Base) < reinterpret_cast<uintptr_t>(b);
    });
}
} // namespace

TNoeudReferentiel::TNoeudReferentiel(ClasseRef classeArticle) : ClasseArticle(classeArticle) {}

TNoeudReferentiel::~TNoeudReferentiel() { EnDestruction = true; }

void TNoeudReferentiel::Numeroter() {
    for (int32_t i = 0; i < NombreFils(); ++i) {
        TNoeudReferentiel* f = Enfant(i);
        f->Profondeur = Profondeur + 1;
        f->NumeroFils = i;
        f->Numeroter();
    }
}

int32_t TNoeudReferentiel::AjouterFils(TArbre* fils) {
    const int32_t r = TArbre::AjouterFils(fils);
    Numeroter();
    verificationActive = true;
    return r;
}

bool TNoeudReferentiel::RetirerFils(TArbre* noeud) {
    auto* pere = noeud ? static_cast<TNoeudReferentiel*>(noeud->Pere()) : nullptr;
    const bool r = TArbre::RetirerFils(noeud);
    if (r && pere) {
        pere->Numeroter();
        if (!EnDestruction) verificationActive = true;
    }
    return r;
}

TNoeudReferentiel* TNoeudReferentiel::NoeudExistant(ClasseRef classe) {
    if (!classe) return nullptr;
    if (classe == ClasseArticle) return this;
    if (classe == TArticle::Classe()) return racine;
    if (!EstArticle(classe)) return nullptr;
    TNoeudReferentiel* pere = NoeudExistant(classe->parent);
    if (!pere) return nullptr;
    for (int32_t i = 0; i < pere->NombreFils(); ++i)
        if (pere->Enfant(i)->ClasseArticle == classe) return pere->Enfant(i);
    return nullptr;
}

TNoeudReferentiel* TNoeudReferentiel::NoeudDeClasse(ClasseRef classe) {
    if (TNoeudReferentiel* n = NoeudExistant(classe)) return n;
    if (!EstArticle(classe) || !classesEnCours || !classesEnCours->insert(classe).second) return nullptr;
    // Les classes citées par les colonnes ont leur nœud avant celle qui les cite.
    const TListeChampsPublies& champs = TReferentiel::ChampsPublies(classe);
    for (int32_t r = 0; r < champs.GetNombreElements(); ++r) {
        const TChampPublie* d = champs.Champ(r);
        if (d->Type == tkClass && EstArticle(d->ClassePropriete)) NoeudDeClasse(d->ClassePropriete);
    }
    TNoeudReferentiel* n = NoeudExistant(classe);  // une colonne a pu la faire par un détour
    if (!n) {
        if (TNoeudReferentiel* pere = NoeudDeClasse(classe->parent)) {
            n = new TNoeudReferentiel(classe);
            pere->AjouterFils(n);
        }
    }
    classesEnCours->erase(classe);
    return n;
}

const TypeBaseEtTable* TNoeudReferentiel::Entree(const TBase* base) const {
    auto& v = const_cast<std::vector<TypeBaseEtTable>&>(BasesEtTables);
    auto it = EntreeBase(v, base);
    return it != v.end() && it->Base == base ? &*it : nullptr;
}

bool TNoeudReferentiel::AjouterTable(TCustomTable* table) {
    if (!table) return false;
    auto it = EntreeBase(BasesEtTables, table->Base);
    if (it != BasesEtTables.end() && it->Base == table->Base) {
        // La marque laissée par une sous-classe devient l'entrée de la table.
        if (it->Table || !table->Base) return false;
        it->Table = table;
    } else {
        BasesEtTables.insert(it, TypeBaseEtTable{table->Base, table});
    }
    if (TBase* base = table->Base) {
        ClasseRef cb = base->ClassType();
        if (cb != TBase::Classe()) {
            auto c = std::lower_bound(ClassesDeBase.begin(), ClassesDeBase.end(), cb);
            if (c == ClassesDeBase.end() || *c != cb) ClassesDeBase.insert(c, cb);
        }
        if (Parent()) Parent()->AjouterBase(base);
    }
    return true;
}

void TNoeudReferentiel::AjouterBase(TBase* base) {
    auto it = EntreeBase(BasesEtTables, base);
    if (it != BasesEtTables.end() && it->Base == base) return;
    BasesEtTables.insert(it, TypeBaseEtTable{base, nullptr});
    if (Parent()) Parent()->AjouterBase(base);
}

bool TNoeudReferentiel::RetirerTable(TCustomTable* table) {
    if (!table) return false;
    auto it = EntreeBase(BasesEtTables, table->Base);
    if (it == BasesEtTables.end() || it->Base != table->Base || it->Table != table) return false;
    TBase* base = it->Base;
    it->Table = nullptr;
    // Une sous-classe qui a encore une table de la base garde la marque.
    if (!base || CompterTables(base) == 0) BasesEtTables.erase(EntreeBase(BasesEtTables, base));
    if (Parent()) Parent()->RetirerBase(base);
    return true;
}

void TNoeudReferentiel::RetirerBase(TBase* base) {
    if (!base || CompterTables(base) != 0) return;
    auto it = EntreeBase(BasesEtTables, base);
    if (it == BasesEtTables.end() || it->Base != base || it->Table) return;
    BasesEtTables.erase(it);
    if (Parent()) Parent()->RetirerBase(base);
}

bool TNoeudReferentiel::TraiterTables(const std::function<bool(TCustomTable*)>& visiteur, const TBase* base) {
    if (const TypeBaseEtTable* e = Entree(base); e && e->Table) return visiteur(e->Table);
    for (int32_t i = 0; i < NombreFils(); ++i)
        if (Enfant(i)->TraiterTables(visiteur, base)) return true;
    return false;
}

bool TNoeudReferentiel::ParcourirNoeuds(const std::function<bool(TNoeudReferentiel*)>& visiteur, const TBase* base) {
    if (base && !Entree(base)) return false;
    if (visiteur(this)) return true;
    for (int32_t i = 0; i < NombreFils(); ++i)
        if (Enfant(i)->ParcourirNoeuds(visiteur, base)) return true;
    return false;
}

int32_t TNoeudReferentiel::CompterTables(const TBase* base) {
    int32_t n = 0;
    TraiterTables([&](TCustomTable*) { ++n; return false; }, base);
    return n;
}

std::vector<TCustomTable*> TNoeudReferentiel::TablesDeBase(const TBase* base) {
    std::vector<TCustomTable*> r;
    TraiterTables([&](TCustomTable* t) { r.push_back(t); return false; }, base);
    return r;
}

int32_t TNoeudReferentiel::Comparer(const TNoeudReferentiel* autre) const {
    const TNoeudReferentiel* a = this;
    const TNoeudReferentiel* b = autre;
    if (!b) return 0;
    while (a->Profondeur > b->Profondeur) a = a->Parent();
    while (b->Profondeur > a->Profondeur) b = b->Parent();
    if (a == b) return 0;
    while (a->Parent() != b->Parent()) {
        a = a->Parent();
        b = b->Parent();
    }
    return a->NumeroFils < b->NumeroFils ? 1 : -1;
}

std::string TNoeudReferentiel::Adresse() const {
    const std::string moi = std::to_string(NumeroFils);
    return Parent() ? Parent()->Adresse() + "." + moi : moi;
}

std::string TNoeudReferentiel::TexteDeTrace() {
    const int32_t propres =
        NombreChampsPublies(ClasseArticle) - (Parent() ? NombreChampsPublies(Parent()->ClasseArticle) : 0);
    return std::string("Classe = ") + (ClasseArticle ? ClasseArticle->nom : "NIL") + "; Adresse = " + Adresse() +
           "; Nombre champs = " + std::to_string(propres) +
           "; Nombre tables = " + std::to_string(BasesEtTables.size());
}

TNoeudReferentiel* TReferentiel::Racine() {
    if (!racine) {
        classesEnCours = new std::set<ClasseRef>();
        racine = new TNoeudReferentiel(TArticle::Classe());
    }
    return racine;
}

bool TReferentiel::RacineExiste() { return racine != nullptr; }

bool TReferentiel::EnregistrerClasse(ClasseRef classe) { return Racine()->NoeudDeClasse(classe) != nullptr; }

std::vector<TCustomTable*> TReferentiel::TablesDeClasse(ClasseRef classe, const TBase* base) {
    TNoeudReferentiel* n = racine ? racine->NoeudExistant(classe) : nullptr;
    return n ? n->TablesDeBase(base) : std::vector<TCustomTable*>{};
}

int32_t TReferentiel::NombreTables(const TBase* base) { return racine ? racine->CompterTables(base) : 0; }

bool TReferentiel::VerificationActive() { return verificationActive; }

TErreur* TReferentiel::VerifierArbre() {
    TErreur* racineErreur = nullptr;
    auto ajouter = [&](const std::string& m) {
        auto* e = new TErreur(m);
        if (!racineErreur)
            racineErreur = e;
        else
            racineErreur->AjouterFils(e);
    };
    if (racine) {
        racine->ParcourirNoeuds(
            [&](TNoeudReferentiel* n) {
                TNoeudReferentiel* pere = n->Parent();
                if (pere && pere->ClasseArticle != n->ClasseArticle->parent)
                    ajouter(std::string("La classe du noeud parent (") + pere->ClasseArticle->nom +
                            ") n'est pas un ancêtre de la classe du noeud (" +
                            (n->ClasseArticle->parent ? n->ClasseArticle->parent->nom : "NIL") + ")");
                for (const TypeBaseEtTable& e : n->BasesEtTables) {
                    if (!e.Base && !e.Table) ajouter("Table et Base à NIL pour le noeud : " + n->TexteDeTrace());
                    if (e.Base) {
                        if (pere && !pere->Entree(e.Base))
                            ajouter("Le père du noeud devrait avoir la même base : " + n->TexteDeTrace());
                        if (e.Table) {
                            bool filsAvecBase = false;
                            for (int32_t i = 0; i < n->NombreFils() && !filsAvecBase; ++i)
                                filsAvecBase = n->Enfant(i)->Entree(e.Base) != nullptr;
                            if (filsAvecBase)
                                ajouter("Un fils du noeud ne doit pas avoir la même base : " + n->TexteDeTrace());
                        }
                    }
                    if (!e.Table) continue;
                    // Une table référencée doit venir avant celle qui la référence.
                    for (TCustomChamp* c : e.Table->Champs) {
                        auto* ref = dynamic_cast<TChampReference*>(c);
                        if (!ref) continue;
                        TNoeudReferentiel* cible = racine->NoeudExistant(ref->ClasseReferencee);
                        if (cible && n->Comparer(cible) == 1) {
                            ajouter(std::string("Erreur d'ordonnancement des tables dans le référentiel : ") +
                                    n->ClasseArticle->nom + " --> " + ref->ClasseReferencee->nom);
                            break;
                        }
                    }
                }
                return false;
            },
            nullptr);
    }
    verificationActive = false;
    return racineErreur;
}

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

bool TReferentiel::EnregistrerTable(TCustomTable* table) {
    if (!table) return false;
    if (E().tables.insert(table).second) E().ordreTables.push_back(table);
    TNoeudReferentiel* n = Racine()->NoeudDeClasse(table->ClasseArticle);
    return n && n->AjouterTable(table);
}

bool TReferentiel::DesenregistrerTable(TCustomTable* table) {
    if (etat) {
        etat->tables.erase(table);
        std::erase(etat->ordreTables, table);
    }
    TNoeudReferentiel* n = racine && table ? racine->NoeudExistant(table->ClasseArticle) : nullptr;
    return n && n->RetirerTable(table);
}

bool TReferentiel::TableExiste(const TCustomTable* table) { return table && etat && etat->tables.count(table); }

void TReferentiel::EnregistrerBase(TBase* base) { E().bases.insert(base); }
void TReferentiel::DesenregistrerBase(TBase* base) {
    if (etat) etat->bases.erase(base);
}
bool TReferentiel::BaseExiste(const TBase* base) { return base && etat && etat->bases.count(base); }

void TReferentiel::EnregistrerChampReference(TChampReference* champ) {
    E().champs.push_back(champ);
    if (TNoeudReferentiel* n = Racine()->NoeudDeClasse(champ->ClasseReferencee)) {
        if (std::find(n->ChampsReferences.begin(), n->ChampsReferences.end(), champ) == n->ChampsReferences.end())
            n->ChampsReferences.push_back(champ);
        verificationActive = true;
    }
}

void TReferentiel::DesenregistrerChampReference(TChampReference* champ) {
    if (etat) std::erase(etat->champs, champ);
    if (TNoeudReferentiel* n = racine ? racine->NoeudExistant(champ->ClasseReferencee) : nullptr) {
        std::erase(n->ChampsReferences, champ);
        verificationActive = true;
    }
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
    delete racine;
    racine = nullptr;
    delete classesEnCours;
    classesEnCours = nullptr;
}

} // namespace tvl
