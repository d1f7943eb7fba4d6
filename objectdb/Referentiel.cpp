/*
 * Keeps a tree of article classes, rooted at TArticle, in which each node holds the columns its
 * class adds, the tables registered for it per base, and the reference columns that point to it.
 * TReferentiel is the entry point: its registering calls go through TReferentielManager::Racine
 * and NoeudDeClasse, which create missing nodes, while its queries use NoeudExistant and create
 * nothing. Changes to the tree switch verification on again, and VerifierArbre checks the
 * structure and switches it off. The root, the classes being built and the live tables and bases
 * are shared module state, released together by Finaliser.
 */
#include "objectdb/Referentiel.h"

#include <algorithm>
#include <set>

#include "foundation/ArrayInstances.h"
#include "foundation/ArrayOfObject.h"
#include "foundation/CustomArray.h"
#include "objectdb/Article.h"
#include "objectdb/Base.h"
#include "objectdb/ChampReference.h"
#include "objectdb/InfosAcces.h"
#include "objectdb/ListeArticles.h"
#include "platform/xml/XmlDocument.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerifierReferentiel, TCustomVerifiable)
TVL_DEFINIR_CLASSE(TNoeudReferentiel, TArbre)
TVL_DEFINIR_CLASSE(TReferentielManager, TClasseFinalisable, nullptr, nullptr, &TReferentielManager::Finaliser)

namespace {
TNoeudReferentiel* racine = nullptr;
// Les classes dont le nœud se fait : une classe citée par elle-même, de près ou de loin, n'y rentre pas.
std::set<ClasseRef>* classesEnCours = nullptr;

// Les tables et les bases vivantes, pour ne jamais suivre une référence vers ce qui est libéré.
struct Vivants {
    std::set<const TCustomTable*> tables;
    std::set<const TBase*> bases;
};
Vivants* vivants = nullptr;
// Creates the sets at first use. Code that only removes or looks up tests vivants directly, so
// that it does not allocate them again after Finaliser has freed them.
Vivants& V() {
    if (!vivants) vivants = new Vivants();
    return *vivants;
}

bool EstArticle(ClasseRef c) { return c && c->HeriteDe(TArticle::Classe()); }

// Tout changement de forme ou de colonnes de référence demande une nouvelle vérification.
void ActiverVerification() {
    // Without a root there is nothing to verify, and the root is not created just for that.
    if (racine) racine->SetVerificationActive(true);
}

// Binary search in a vector kept sorted by the address of the base. The result is either the entry
// of that base or the place where it must be inserted, so callers have to compare Base before
// using it. A null base sorts first. Every insertion must use this position, otherwise later
// searches miss entries.
auto EntreeBase(std::vector<TypeBaseEtTable>& v, const TBase* base) {
    return std::lower_bound(v.begin(), v.end(), base, [](const TypeBaseEtTable& e, const TBase* b) {
        return reinterpret_cast<uintptr_t>(e.Base) < reinterpret_cast<uintptr_t>(b);
    });
}

// The first error becomes the head and the following ones its children: three calls give one head
// with two children. The caller therefore holds a single pointer, still null when nothing was
// wrong.
void AjouterErreur(TErreur*& racineErreur, const std::string& message) {
    auto* e = new TErreur(message);
    if (!racineErreur)
        racineErreur = e;
    else
        racineErreur->AjouterFils(e);
}
} // namespace

std::string TracerBaseEtTable(const TypeBaseEtTable& e, TCustomTraceur* traceur) {
    std::string table = "NIL";
    if (e.Table)
        table = std::string(e.Table->ClassName()) + " de " + (e.Table->ClasseArticle ? e.Table->ClasseArticle->nom : "");
    return TracerElementEtiquete("TypeBaseEtTable", {{"Base", e.Base ? e.Base->TexteDeTrace() : "NIL"}, {"Table", table}},
                                 traceur);
}

// ---- Vérification

void TVerifierReferentiel::Verifier(TypeOptions options, TErreur*& erreur) {
    // Does nothing until a change to the tree has asked for a verification, which spares a full
    // walk at each call.
    if (!GetVerificationActive()) return;
    if (TReferentielManager::RacineExiste())
        if (TErreur* e = TReferentiel::VerifierArbre()) {
            // The errors of the tree join those the caller already has; if there are none yet,
            // they become the caller's result.
            if (!erreur)
                erreur = e;
            else
                e->RattacherA(erreur);
        }
    TCustomVerifiable::Verifier(options, erreur);
    SetVerificationActive(false);
}

// ---- Nœuds

TNoeudReferentiel::TNoeudReferentiel(ClasseRef classeArticle)
    : ClasseArticle(classeArticle), ChampsPropres(std::make_unique<TListeChampsPublies>(classeArticle, true)) {}

TNoeudReferentiel::~TNoeudReferentiel() {
    // Raised before anything is released: from here on GetInterface refuses IVerifiable and
    // RetirerFils no longer asks for a verification.
    EnDestruction = true;
    verification_.reset();
}

TVerifierReferentiel* TNoeudReferentiel::Verification() {
    if (!verification_) verification_ = std::make_unique<TVerifierReferentiel>();
    return verification_.get();
}

bool TNoeudReferentiel::GetInterface(const TGUID& iid, void** sortie) noexcept {
    // The cast matters because the caller receives a void pointer: it must hold the address of the
    // IVerifiable part, which can differ from that of the node. A node being destroyed falls
    // through to TArbre instead.
    if (iid == IVerifiable::IID && !EnDestruction) {
        *sortie = static_cast<IVerifiable*>(this);
        return true;
    }
    return TArbre::GetInterface(iid, sortie);
}

// Recomputes depth and rank for the whole subtree under this node, leaving the node's own values
// alone. Comparer and Adresse rely on these numbers, so they must be redone after each insertion
// or removal: taking out child 1 of 0, 1, 2 turns the former child 2 into child 1.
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
    ActiverVerification();
    return r;
}

bool TNoeudReferentiel::RetirerFils(TArbre* noeud) {
    // The father is read before the removal, because it is the one to renumber and the link may be
    // gone afterwards.
    auto* pere = noeud ? static_cast<TNoeudReferentiel*>(noeud->Pere()) : nullptr;
    const bool r = TArbre::RetirerFils(noeud);
    if (r && pere) {
        pere->Numeroter();
        if (!EnDestruction) ActiverVerification();
    }
    return r;
}

// Finds a node without creating any, whichever node it is called on. It climbs the class parents
// until it reaches this node's class or TArticle, then comes back down, looking for each class
// among the children of its father's node. For C derived from B derived from TArticle, it finds B
// under the root, then C under B. One missing link gives null, as does a class that does not
// descend from TArticle.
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

// Returns the node of the class, building it and its ancestors if needed. The full column list
// comes from the prototype article; the classes its columns cite are handled first, then the
// father, and finally the node is attached. Null comes back for a class outside TArticle, for one
// already being built further up the call chain, or when the father cannot be obtained.
TNoeudReferentiel* TNoeudReferentiel::NoeudDeClasse(ClasseRef classe) {
    if (TNoeudReferentiel* n = NoeudExistant(classe)) return n;
    // The class is marked as being built before its columns are followed. If A cites B and B cites
    // A, the inner request for A is refused here, which ends the recursion; B can then be
    // completed, and A after it.
    if (!EstArticle(classe) || !TReferentielManager::DebuterEnregistrement(classe)) return nullptr;
    std::unique_ptr<TListeChampsPublies> champs(PrototypeArticle(classe).CreerListeChampsPublies());
    // Les classes citées par les colonnes ont leur nœud avant celle qui les cite.
    for (int32_t r = 0; r < champs->GetNombreElements(); ++r) {
        const TChampPublie* d = champs->Champ(r);
        if (d && d->Type == tkClass && EstArticle(d->ClassePropriete)) NoeudDeClasse(d->ClassePropriete);
    }
    TNoeudReferentiel* n = NoeudExistant(classe);  // une colonne a pu la faire par un détour
    if (!n) {
        if (TNoeudReferentiel* pere = NoeudDeClasse(classe->parent)) {
            // This split relies on the prototype's list giving inherited columns first, in the
            // order of the ancestors. With 3 columns in the ancestors and 5 in the list, ranks 0
            // to 2 are deleted as duplicates and ranks 3 and 4 pass to the new node.
            const int32_t heritees = pere->NombreTousChamps();
            n = new TNoeudReferentiel(classe);
            pere->AjouterFils(n);
            // Les colonnes héritées sont celles des nœuds ancêtres : seules les propres restent.
            for (int32_t r = 0; r < champs->GetNombreElements(); ++r) {
                TObjet* d = champs->GetElementDeRang(r);
                if (r < heritees)
                    delete d;
                else
                    n->ChampsPropres->Ajouter(d);
            }
            // Each descriptor is now either deleted or owned by the node, so the temporary list
            // must not free them again. When no node was created, this line is not reached and the
            // list still releases everything.
            champs->PossedeDescripteurs = false;
        }
    }
    // Has to follow every successful DebuterEnregistrement, even when no node was made: a class
    // left marked would be refused at each later request.
    TReferentielManager::TerminerEnregistrement(classe);
    return n;
}

const TypeBaseEtTable* TNoeudReferentiel::Entree(const TBase* base) const {
    // The const_cast only lets the const method share EntreeBase; nothing is modified. The
    // returned pointer points into the vector and does not survive an insertion or removal there.
    auto& v = const_cast<std::vector<TypeBaseEtTable>&>(BasesEtTables);
    auto it = EntreeBase(v, base);
    return it != v.end() && it->Base == base ? &*it : nullptr;
}

// Gives this node the table of one base, at most one per base, and marks that base in all
// ancestors. If B derives from A and A from TArticle, adding a table of B for base X leaves {X,
// table} on B and {X, null} on A and on the root. Returns false when the place is already taken. A
// table without a base is entered too, but leaves no mark above.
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
            // ClassesDeBase is sorted by pointer and free of duplicates; the search gives both the
            // test and the insertion place.
            auto c = std::lower_bound(ClassesDeBase.begin(), ClassesDeBase.end(), cb);
            if (c == ClassesDeBase.end() || *c != cb) ClassesDeBase.insert(c, cb);
        }
        if (Parent()) Parent()->AjouterBase(base);
    }
    return true;
}

void TNoeudReferentiel::AjouterBase(TBase* base) {
    auto it = EntreeBase(BasesEtTables, base);
    // An ancestor that already knows the base has passed it on to its own ancestors, so the climb
    // can stop here.
    if (it != BasesEtTables.end() && it->Base == base) return;
    BasesEtTables.insert(it, TypeBaseEtTable{base, nullptr});
    if (Parent()) Parent()->AjouterBase(base);
}

// Undoes AjouterTable. It succeeds only if this very table is the one recorded for its base;
// another table of the same class and base is left in place.
bool TNoeudReferentiel::RetirerTable(TCustomTable* table) {
    if (!table) return false;
    auto it = EntreeBase(BasesEtTables, table->Base);
    if (it == BasesEtTables.end() || it->Base != table->Base || it->Table != table) return false;
    TBase* base = it->Base;
    // Must be cleared before counting: CompterTables stops at a node that has a table, so it would
    // count this one and the entry would never be erased.
    it->Table = nullptr;
    // Une sous-classe qui a encore une table de la base garde la marque.
    if (!base || CompterTables(base) == 0) BasesEtTables.erase(EntreeBase(BasesEtTables, base));
    if (Parent()) Parent()->RetirerBase(base);
    return true;
}

void TNoeudReferentiel::RetirerBase(TBase* base) {
    // Climbs while no table of the base is left below. The first ancestor that still covers one,
    // through another branch for instance, keeps its mark and so do those above it. A null base
    // has no marks to remove.
    if (!base || CompterTables(base) != 0) return;
    auto it = EntreeBase(BasesEtTables, base);
    if (it == BasesEtTables.end() || it->Base != base || it->Table) return;
    BasesEtTables.erase(it);
    if (Parent()) Parent()->RetirerBase(base);
}

// Visits, on each branch, the table nearest to this node and does not go below it: a subclass
// table under a class that has one for the same base stays hidden. A null base here selects the
// tables that have no base, not all tables. The visitor returns true to stop, and that true is
// passed up to the caller.
bool TNoeudReferentiel::TraiterTables(const std::function<bool(TCustomTable*)>& visiteur, const TBase* base) {
    if (const TypeBaseEtTable* e = Entree(base); e && e->Table) return visiteur(e->Table);
    for (int32_t i = 0; i < NombreFils(); ++i)
        if (Enfant(i)->TraiterTables(visiteur, base)) return true;
    return false;
}

// Visits a node before its children. Here a null base means no filter, unlike in TraiterTables.
// With a base, a node without an entry is skipped with its whole subtree, which is correct only
// because AjouterTable marks every ancestor of a node that has a table.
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

// Les colonnes propres d'un nœud, ajoutées à une liste qui ne les possède pas.
static void AjouterChampsPropres(TListeChampsPublies& liste, const TNoeudReferentiel& n) {
    for (int32_t r = 0; r < n.ChampsPropres->GetNombreElements(); ++r) liste.Ajouter(n.ChampsPropres->GetElementDeRang(r));
}

// Collects the nodes from this one up to the root, then reads them backwards so that the columns
// of the oldest ancestor come first. The ranks obtained are those ChampDeRang expects. The list
// does not own the columns: it must not outlive the nodes.
std::unique_ptr<TListeChampsPublies> TNoeudReferentiel::TousChampsPublies() const {
    std::vector<const TNoeudReferentiel*> lignee;
    for (const TNoeudReferentiel* n = this; n; n = n->Parent()) lignee.push_back(n);
    auto liste = std::make_unique<TListeChampsPublies>(ClasseArticle, false);
    for (auto n = lignee.rbegin(); n != lignee.rend(); ++n) AjouterChampsPropres(*liste, **n);
    return liste;
}

std::unique_ptr<TListeChampsPublies> TNoeudReferentiel::CopieChampsPropres() const {
    auto liste = std::make_unique<TListeChampsPublies>(ClasseArticle, false);
    AjouterChampsPropres(*liste, *this);
    return liste;
}

int32_t TNoeudReferentiel::NombreTousChamps() const {
    int32_t n = 0;
    for (const TNoeudReferentiel* p = this; p; p = p->Parent()) n += p->ChampsPropres->GetNombreElements();
    return n;
}

TChampPublie* TNoeudReferentiel::ChampDeRang(int32_t rang) const {
    if (rang < 0) return nullptr;
    // Les colonnes propres de ce nœud suivent toutes celles de ses ancêtres.
    const int32_t avant = Parent() ? Parent()->NombreTousChamps() : 0;
    if (rang < avant) return Parent()->ChampDeRang(rang);
    return rang - avant < ChampsPropres->GetNombreElements() ? ChampsPropres->Champ(rang - avant) : nullptr;
}

std::unique_ptr<TListeArticles> TNoeudReferentiel::ListeReferencants(const TypeReferenceArticle& r,
                                                                     TCustomFiltreArticle& filtre, bool avecDoublons,
                                                                     const TBase* base) {
    auto liste = std::make_unique<TListeArticles>();
    liste->AvecDoublons = avecDoublons;
    // Une colonne vers un ancêtre peut aussi désigner les articles de cette classe.
    for (TNoeudReferentiel* n = this; n; n = n->Parent())
        for (TChampReference* c : n->ChampsReferences) {
            if (filtre.IgnorerTransitoires && c->Table->EstTransitoire()) continue;
            if (base && c->Table->Base != base) continue;
            // Each column searches its own table for rows pointing to the article. The partial
            // lists are merged through Ajouter, with AvecDoublons set beforehand on the final
            // list.
            std::unique_ptr<TListeArticles> l = c->ListerReferencants(r, &filtre);
            for (const TypeReferenceArticle& e : l->Elements) liste->Ajouter(e);
        }
    return liste;
}

// Only creates the blank copies and lists them with their models; registering and filling them is
// left to TReferentiel::DupliquerBase. Like TraiterTables, it stops at the first table of a
// branch. Registered tables must really be TTable objects, since the cast is not checked.
void TNoeudReferentiel::DupliquerBase(TBase* source, TBase* cible, std::vector<std::pair<TTable*, TTable*>>& copies) {
    const TypeBaseEtTable* e = Entree(source);
    if (!e) return;
    if (e->Table) {
        auto* t = static_cast<TTable*>(e->Table);
        copies.emplace_back(t, TTable::CreerVierge(t->ClasseArticle, cible));
        return;
    }
    for (int32_t i = 0; i < NombreFils(); ++i) Enfant(i)->DupliquerBase(source, cible, copies);
}

// Gives the order of two nodes in the depth-first walk: 1 if this node comes before the other, -1
// if after, 0 if they are the same, if one is an ancestor of the other or if the other is null.
// The deeper node is brought up to the level of the other, then both climb to a common father,
// where the child numbers decide. Under one father, a node below child 0 compared with child 1
// gives 1.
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

// Child numbers from the root down to this node, separated by dots. It changes when a sibling is
// added or removed before it.
std::string TNoeudReferentiel::Adresse() const {
    const std::string moi = std::to_string(NumeroFils);
    return Parent() ? Parent()->Adresse() + "." + moi : moi;
}

std::string TNoeudReferentiel::TracerProprietes(TCustomTraceur* traceur) {
    if (!TraceActive()) return {};
    if (!traceur) traceur = TraceurParDefaut();
    std::string t = TArbre::TracerProprietes(traceur);
    t += traceur->TracerValeur("Classe", ClasseArticle ? ClasseArticle->nom : "NIL");
    t += traceur->TracerValeur("Adresse", Adresse());
    t += ChampsPropres->Tracer(0, traceur);
    for (ClasseRef c : ClassesDeBase) t += TMethodesElementClasse::Tracer(c, 0, traceur);
    for (const TypeBaseEtTable& e : BasesEtTables) t += TracerBaseEtTable(e, traceur);
    return t;
}

std::string TNoeudReferentiel::TexteDeTrace() {
    return std::string("Classe = ") + (ClasseArticle ? ClasseArticle->nom : "NIL") + "; Adresse = " + Adresse() +
           "; Nombre champs = " + std::to_string(ChampsPropres->GetNombreElements()) +
           "; Nombre tables = " + std::to_string(BasesEtTables.size());
}

void TNoeudReferentiel::EcrireXML(XmlElement& parent, const TBase* base) {
    if (base && !Entree(base)) return;
    XmlElement n = parent.AddChild("noeud");
    n.SetAttribute("classe", ClasseArticle ? ClasseArticle->nom : "");
    // Only the own columns are written, since the enclosing elements already carry the inherited
    // ones.
    std::unique_ptr<TListeChampsPublies> propres = CopieChampsPropres();
    for (int32_t r = 0; r < propres->GetNombreElements(); ++r) {
        const TChampPublie* d = propres->Champ(r);
        if (!d || d->Libelle.empty()) continue;  // une place sautée de la liste n'est pas une colonne
        XmlElement ch = n.AddChild("champ");
        ch.SetAttribute("nom", d->Libelle);
        ch.SetAttribute("type", d->NomDuType);
    }
    for (int32_t i = 0; i < NombreFils(); ++i) Enfant(i)->EcrireXML(n, base);
}

// ---- Gestionnaire

TNoeudReferentiel* TReferentielManager::Racine() {
    if (!racine) {
        classesEnCours = new std::set<ClasseRef>();
        racine = new TNoeudReferentiel(TArticle::Classe());
        racine->Verification()->SurErreur = [](IVerifiable*, TErreur* erreur) {
            if (erreur) erreur->Tracer(1, TraceurParDefaut());
        };
        TServiceVerifiablesApplication::Ajouter(static_cast<IVerifiable*>(racine));
    }
    return racine;
}

bool TReferentielManager::RacineExiste() { return racine != nullptr; }

void TReferentielManager::Finaliser() {
    // The service may have been finalised first; the root is withdrawn only if it still exists,
    // and before being deleted, so that the service does not keep a pointer to it.
    if (racine && ServiceExistant(TServiceVerifiablesApplication::Classe()))
        TServiceVerifiablesApplication::Retirer(static_cast<IVerifiable*>(racine));
    delete classesEnCours;
    classesEnCours = nullptr;
    // Plus rien ne trouve l'arbre pendant qu'il se libère.
    TNoeudReferentiel* arbre = racine;
    racine = nullptr;
    delete arbre;
    delete vivants;
    vivants = nullptr;
}

// True if the class was not yet being built. False means that a call further up is already working
// on it, in which case TerminerEnregistrement must not be called, or that outer call would lose
// its mark.
bool TReferentielManager::DebuterEnregistrement(ClasseRef classe) {
    if (!classesEnCours) Racine();
    return classesEnCours->insert(classe).second;
}

void TReferentielManager::TerminerEnregistrement(ClasseRef classe) {
    if (classesEnCours) classesEnCours->erase(classe);
}

// Makes the manager known as a class to finalise. The root is not created here but at the first
// call to Racine.
void InitialiserReferentiel() {
    EnregistrerClasseFinalisable(TReferentielManager::Classe());
    TracerModule("Initialisation du module Referentiel.");
}

// ---- Référentiel

namespace {
// Search starting from the root. It creates neither root nor node, so a query has no effect on the
// tree.
TNoeudReferentiel* NoeudExistant(ClasseRef classe) { return racine ? racine->NoeudExistant(classe) : nullptr; }
} // namespace

// A class without a node gives an empty list, never null.
std::unique_ptr<TListeChampsPublies> TReferentiel::ChampsPublies(ClasseRef classe) {
    if (TNoeudReferentiel* n = NoeudExistant(classe)) return n->TousChampsPublies();
    return std::make_unique<TListeChampsPublies>(classe, false);
}

// The result remains owned by the column. It is null if the class has no node, if the rank is
// outside its columns or if the column has no access path.
TInfosAcces* TReferentiel::InfosAccesChamp(ClasseRef classe, int32_t numero) {
    TNoeudReferentiel* n = NoeudExistant(classe);
    TChampPublie* d = n ? n->ChampDeRang(numero) : nullptr;
    return d ? d->InfosAcces.get() : nullptr;
}

bool TReferentiel::EnregistrerClasse(ClasseRef classe) {
    return TReferentielManager::Racine()->NoeudDeClasse(classe) != nullptr;
}

bool TReferentiel::EnregistrerTable(TCustomTable* table) {
    if (!table) return false;
    // The table counts as alive from here on, even if the tree then refuses it because its class
    // has no node or the place is taken.
    V().tables.insert(table);
    TNoeudReferentiel* n = TReferentielManager::Racine()->NoeudDeClasse(table->ClasseArticle);
    if (!n || !n->AjouterTable(table)) return false;
    ActiverVerification();
    return true;
}

bool TReferentiel::DesenregistrerTable(TCustomTable* table) {
    // Taken out of the live tables first, whatever the tree answers next, so that TableExiste
    // stops accepting it.
    if (vivants) vivants->tables.erase(table);
    TNoeudReferentiel* n = table ? NoeudExistant(table->ClasseArticle) : nullptr;
    if (!n || !n->RetirerTable(table)) return false;
    ActiverVerification();
    return true;
}

// The column is recorded on the node of the class it points to, not on that of the class that
// contains it. That is how ListeReferencants finds who refers to an article without going through
// all tables.
void TReferentiel::EnregistrerChampReference(TChampReference* champ, ClasseRef classeReferencee) {
    TNoeudReferentiel* n = TReferentielManager::Racine()->NoeudDeClasse(classeReferencee);
    if (!n) return;
    // A column entered twice would be searched twice and give its rows twice when duplicates are
    // allowed.
    if (std::find(n->ChampsReferences.begin(), n->ChampsReferences.end(), champ) == n->ChampsReferences.end())
        n->ChampsReferences.push_back(champ);
    ActiverVerification();
}

void TReferentiel::DesenregistrerChampReference(TChampReference* champ, ClasseRef classeReferencee) {
    TNoeudReferentiel* n = NoeudExistant(classeReferencee);
    if (!n || n->ChampsReferences.empty()) return;
    std::erase(n->ChampsReferences, champ);
    ActiverVerification();
}

bool TReferentiel::TraiterTables(const std::function<bool(TCustomTable*)>& visiteur, const TBase* base) {
    return racine && racine->TraiterTables(visiteur, base);
}

std::vector<TCustomTable*> TReferentiel::TablesDeClasse(ClasseRef classe, const TBase* base) {
    TNoeudReferentiel* n = NoeudExistant(classe);
    return n ? n->TablesDeBase(base) : std::vector<TCustomTable*>{};
}

int32_t TReferentiel::NombreTables(const TBase* base) { return racine ? racine->CompterTables(base) : 0; }

bool TReferentiel::SupprimerTablesDeBase(TBase* base) {
    // A null base must stop here: TablesDeBase would take it as a request for the tables without a
    // base.
    if (!racine || !base) return true;
    // Une table libérée peut laisser voir celle d'une sous-classe qu'elle cachait : on recommence
    // tant que la marche en trouve.
    for (;;) {
        // Works on a copied list, because each DesenregistrerTable changes the entries that the
        // walk reads.
        std::vector<TCustomTable*> tables = racine->TablesDeBase(base);
        if (tables.empty()) return true;
        for (TCustomTable* t : tables) {
            if (!DesenregistrerTable(t)) return true;
            std::erase(base->Tables, static_cast<TTable*>(t));
            delete t;
        }
    }
}

bool TReferentiel::DupliquerBase(TBase* source, TBase* cible) {
    // The target is emptied just after, so duplicating a base onto itself would destroy its
    // contents.
    if (!source || !cible || source == cible) return false;
    SupprimerTablesDeBase(cible);
    std::vector<std::pair<TTable*, TTable*>> copies;
    TReferentielManager::Racine()->DupliquerBase(source, cible, copies);
    // Toutes les tables de la cible sont là avant qu'une référence copiée n'y soit cherchée :
    // une classe qui se désigne elle-même, ou un cycle de classes, garde ainsi ses références.
    for (auto& [t, copie] : copies) {
        cible->Tables.push_back(copie);
        EnregistrerTable(copie);
    }
    for (auto& [t, copie] : copies) copie->CopierStructure(*t, source);
    return true;
}

std::unique_ptr<TListeArticles> TReferentiel::ListeReferencants(const TypeReferenceArticle& r,
                                                                TCustomFiltreArticle& filtre, bool avecDoublons,
                                                                const TBase* base) {
    // TableExiste only compares the address with the live tables, so it must come before r.Table
    // is dereferenced. A null reference or a table that is gone leads to the empty list below.
    TNoeudReferentiel* n = !EstReferenceNulle(r) && TableExiste(r.Table) ? NoeudExistant(r.Table->ClasseArticle) : nullptr;
    if (!n) {
        auto vide = std::make_unique<TListeArticles>();
        vide->AvecDoublons = avecDoublons;
        return vide;
    }
    return n->ListeReferencants(r, filtre, avecDoublons, base);
}

std::unique_ptr<TListeArticles> TReferentiel::ListeReferencantsArticle(TArticle* article, TCustomFiltreArticle& filtre,
                                                                       bool avecDoublons, const TBase* base) {
    return ListeReferencants(article ? article->ReferenceArticle() : ReferenceArticleNulle, filtre, avecDoublons, base);
}

bool TReferentiel::VerificationActive() { return racine && racine->GetVerificationActive(); }

namespace {
// Le chemin d'accès d'une colonne calculée : chaque étape doit mener de l'article à la suivante, et
// la dernière à une valeur que la colonne peut tenir. Faux, avec l'étape fautive, sinon.
bool CheminCorrect(const TChampPublie& f, ClasseRef& classeFautive, int32_t& numeroFautif) {
    const TChampPublie* p = &f;
    const auto& items = f.InfosAcces->Items;
    // p is the previous step, starting with the calculated column itself. For a path of two steps,
    // the first follows the intermediate rule and the second the final one; a single step goes
    // straight to the final rule, and an empty path is accepted.
    for (size_t i = 0; i < items.size(); ++i) {
        const TypeItemInfoAcces& item = items[i];
        TNoeudReferentiel* n = NoeudExistant(item.ClasseArticle);
        const TChampPublie* s = n ? n->ChampDeRang(item.NumeroChamp) : nullptr;
        bool passe = false;
        if (s && i + 1 < items.size()) {
            // An intermediate step must lead to an article class and be linked to the previous
            // step by inheritance, in one of the three ways tested.
            passe = EstArticle(s->ClassePropriete) &&
                    ((p->Proprietaire && p->Proprietaire->HeriteDe(s->Proprietaire)) ||
                     (p->Proprietaire && p->Proprietaire->HeriteDe(s->ClassePropriete)) ||
                     (p->ClassePropriete && p->ClassePropriete->HeriteDe(s->Proprietaire)));
        } else if (s) {
            // The last step passes in two cases: its property class is exactly TObjet and it has
            // the type of the column, or the column is an array; or else it designates an article
            // and the column is a list of articles.
            const bool objet = s->ClassePropriete == TObjet::Classe();
            const bool tableau = f.ClassePropriete && f.ClassePropriete->HeriteDe(TCustomArray::Classe());
            const bool liste = f.ClassePropriete && f.ClassePropriete->HeriteDe(TListeArticles::Classe());
            if (objet && (s->Type == f.Type || tableau))
                passe = true;
            else
                passe = EstArticle(s->ClassePropriete) && liste;
        }
        if (!passe) {
            classeFautive = item.ClasseArticle;
            numeroFautif = item.NumeroChamp;
            return false;
        }
        p = s;
    }
    return true;
}
} // namespace

// Walks all nodes and gathers the structural errors under one head, or returns null. Each node is
// checked for its father's class, its base entries, the order of its tables and its access paths.
// The first incorrect path ends the whole walk, whereas the other errors let it continue.
TErreur* TReferentiel::VerifierArbre() {
    TErreur* racineErreur = nullptr;
    if (racine) {
        racine->ParcourirNoeuds(
            [&](TNoeudReferentiel* n) {
                TNoeudReferentiel* pere = n->Parent();
                if (pere && pere->ClasseArticle != n->ClasseArticle->parent)
                    AjouterErreur(racineErreur,
                                  std::string("La classe du noeud parent (") + pere->ClasseArticle->nom +
                                      ") n'est pas un ancêtre de la classe du noeud (" +
                                      (n->ClasseArticle->parent ? n->ClasseArticle->parent->nom : "NIL") + ")");
                for (const TypeBaseEtTable& e : n->BasesEtTables) {
                    if (!e.Base && !e.Table) AjouterErreur(racineErreur, "Table et Base à NIL pour le noeud : " + n->TexteDeTrace());
                    if (e.Base) {
                        // Checks the marks left by AjouterBase, on which the pruning in
                        // ParcourirNoeuds depends.
                        if (pere && !pere->Entree(e.Base))
                            AjouterErreur(racineErreur, "Le père du noeud devrait avoir la même base : " + n->TexteDeTrace());
                        if (e.Table) {
                            bool filsAvecBase = false;
                            for (int32_t i = 0; i < n->NombreFils() && !filsAvecBase; ++i)
                                filsAvecBase = n->Enfant(i)->Entree(e.Base) != nullptr;
                            // A table here would hide that of the child from TraiterTables.
                            if (filsAvecBase)
                                AjouterErreur(racineErreur,
                                              "Un fils du noeud ne doit pas avoir la même base : " + n->TexteDeTrace());
                        }
                    }
                    if (!e.Table) continue;
                    // Une table référencée doit venir avant celle qui la référence.
                    for (TCustomChamp* c : e.Table->Champs) {
                        auto* ref = dynamic_cast<TChampReference*>(c);
                        if (!ref) continue;
                        TNoeudReferentiel* cible = racine->NoeudExistant(ref->ClasseReferencee);
                        // Only the value 1 is an error, that is, a referenced class placed later
                        // in the walk. A class that refers to itself, to an ancestor or to a
                        // descendant gives 0 and passes. One error per table is enough, hence the
                        // break.
                        if (cible && n->Comparer(cible) == 1) {
                            AjouterErreur(racineErreur,
                                          std::string("Erreur d'ordonnancement des tables dans le référentiel : ") +
                                              n->ClasseArticle->nom + " --> " + ref->ClasseReferencee->nom);
                            break;
                        }
                    }
                }
                // Un seul chemin faux suffit : un chemin juste plus loin ne le couvre pas.
                bool correct = true;
                ClasseRef classeFautive = nullptr;
                int32_t numeroFautif = 0;
                std::unique_ptr<TListeChampsPublies> champs = n->TousChampsPublies();
                for (int32_t r = 0; r < champs->GetNombreElements() && correct; ++r) {
                    const TChampPublie* f = champs->Champ(r);
                    if (f && f->InfosAcces) correct = CheminCorrect(*f, classeFautive, numeroFautif);
                }
                if (correct) return false;
                AjouterErreur(racineErreur, std::string("L'élément (") + (classeFautive ? classeFautive->nom : "NIL") +
                                                ", " + std::to_string(numeroFautif) + ") du chemin est incorrect");
                return true;
            },
            nullptr);
        // The tree has just been checked; the next change to it will switch verification on again.
        racine->SetVerificationActive(false);
    }
    return racineErreur;
}

bool TReferentiel::TableExiste(const TCustomTable* table) { return table && vivants && vivants->tables.count(table); }

void TReferentiel::EnregistrerBase(TBase* base) { V().bases.insert(base); }
void TReferentiel::DesenregistrerBase(TBase* base) {
    if (vivants) vivants->bases.erase(base);
}
bool TReferentiel::BaseExiste(const TBase* base) { return base && vivants && vivants->bases.count(base); }

// Checks the data, where VerifierArbre checks the structure: every reference held by a registered
// column of a non-transient table must lead to a live table, an existing row, a compatible class
// and the same base. All nodes are visited and each faulty row adds a cause; null means no fault
// was found.
TErreur* TReferentiel::Verifier() {
    TErreur* erreur = nullptr;
    if (!racine) return nullptr;
    racine->ParcourirNoeuds(
        [&](TNoeudReferentiel* n) {
            for (TChampReference* c : n->ChampsReferences) {
                if (c->Table->EstTransitoire()) continue;
                // Toutes les lignes tenues, même au-delà d'un trou laissé par des suppressions.
                for (uint32_t ligne = 0; ligne < c->Capacite(); ++ligne) {
                    if (c->LigneLibre(ligne) || !c->Table->LigneExiste(ligne)) continue;
                    const TypeReferenceArticle r = c->LireValeur(ligne);
                    if (EstReferenceNulle(r)) continue;
                    std::string defaut;
                    // The order of the tests matters: the table must be known to be alive before
                    // its rows, class or base are read. Only the first fault of a reference is
                    // reported.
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
            return false;
        },
        nullptr);
    return erreur;
}

// The enclosing element is written even when no root exists, and it is then empty.
void TReferentiel::EcrireXML(XmlElement& parent, const TBase* base) {
    XmlElement e = parent.AddChild("referentiel");
    if (racine) racine->EcrireXML(e, base);
}

} // namespace tvl
