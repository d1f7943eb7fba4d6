#include "objectdb/Article.h"

#include <map>
#include <typeinfo>

#include "foundation/ArrayInstances.h"
#include "objectdb/ChampReference.h"
#include "objectdb/FabriqueArticles.h"
#include "objectdb/ListeArticles.h"
#include "objectdb/Referentiel.h"
#include "objectdb/Table.h"
#include "platform/windows/CodePages.h"
#include "platform/xml/XmlDocument.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TArticle, TObjetInterfacable, &CreerInstance<TArticle>)
TVL_DEFINIR_CLASSE(TListeChampsPublies, TListeProprietesPubliees)

uint32_t TArticle::CompteurArticles = 0;

TChampPublie* TListeChampsPublies::ChampNomme(const std::string& nom) const {
    for (int32_t r = 0; r < GetNombreElements(); ++r)
        if (ComparerTextes(Champ(r)->Libelle, nom) == 0) return Champ(r);
    return nullptr;
}

namespace {
std::map<ClasseRef, std::unique_ptr<TArticle>>* prototypes = nullptr;
}

const TArticle& PrototypeArticle(ClasseRef classe) {
    if (!prototypes) prototypes = new std::map<ClasseRef, std::unique_ptr<TArticle>>();
    auto& p = (*prototypes)[classe];
    if (!p) {
        p.reset(static_cast<TArticle*>(classe->creer()));
        p->Etat = EI_Detruite;
    }
    return *p;
}

void FinaliserArticles() {
    delete prototypes;
    prototypes = nullptr;
}

TArticle* TArticle::Creer(ClasseRef classe, TCustomTable* table, TypeNatureArticle nature, uint32_t numero) {
    auto* a = static_cast<TArticle*>(classe->creer());
    a->Handle = ++CompteurArticles;
    a->Etat = EI_Valide;
    a->Nature = nature;
    if (nature == NA_Transitoire) {
        a->TableLigne = TableDeTransitoires(classe);
        uint32_t ligne;
        a->Ligne = a->TableLigne->AllouerLigne(ligne) ? ligne : kIndiceArticleNul;
    } else {
        a->TableLigne = table;
        a->Ligne = numero - 1;
    }
    return a;
}

TArticle::~TArticle() {
    if (Nature == NA_Transitoire && Ligne < kIndiceArticleNul && TableLigne && Etat == EI_Valide)
        TableLigne->SupprimerLigne(Ligne + 1);
    Invalider();
    TableLigne = nullptr;
}

TListeChampsPublies* TArticle::CreerListeChampsPublies() const { return new TListeChampsPublies(ClassType()); }

TTableDeTransitoires* TArticle::TableDeTransitoires(ClasseRef classe) {
    return TGestionnaireTablesTransitoires::TableDeClasse(classe);
}

TArticle* TArticle::CreerTransitoire(ClasseRef classe, TTable* table, uint32_t numero) {
    return TableDeTransitoires(classe)->CreerArticle(table, numero);
}

void TArticle::LibererTransitoire() {
    if (Nature == NA_Transitoire && TableLigne) static_cast<TTableDeTransitoires*>(TableLigne)->ReinitialiserLigne(Ligne);
}

void TArticle::Relacher() {
    if (Etat == EI_Valide && Nature == NA_Transitoire && TableLigne)
        static_cast<TTableDeTransitoires*>(TableLigne)->LibererArticle(this);
}

bool TArticle::EstValide(const TArticle* a) {
    if (!a || a->Etat != EI_Valide || !a->TableLigne) return false;
    return a->Nature == NA_Transitoire || a->TableLigne->LigneExiste(a->Ligne);
}

uint32_t TArticle::Numero() const {
    if (!EstValide(this)) return kIndiceArticleNul;
    if (Nature == NA_Transitoire) return static_cast<TTableDeTransitoires*>(TableLigne)->NumeroReference(Ligne);
    return Ligne + 1;
}

TCustomTable* TArticle::Table() const {
    if (!EstValide(this)) return nullptr;
    if (Nature == NA_Transitoire) return static_cast<TTableDeTransitoires*>(TableLigne)->TableReferencee(Ligne);
    return TableLigne;
}

TypeReferenceArticle TArticle::ReferenceArticle() const {
    if (!EstValide(this)) return {};
    if (Nature == NA_Transitoire) return TableLigne->ReferenceLigne(Ligne);
    return TypeReferenceArticle(Ligne, TableLigne);
}

void TArticle::Invalider() {
    Etat = EI_Detruite;
    Ligne = kIndiceArticleNul;
}

void TArticle::AffecterLigne(TCustomTable* table, uint32_t numero) {
    if (Nature == NA_Transitoire)
        static_cast<TTableDeTransitoires*>(TableLigne)->AffecterReference(numero - 1, table, false, Ligne);
    else {
        TableLigne = table;
        Ligne = numero - 1;
    }
}

void TArticle::DetacherReference() {
    if (Nature == NA_Transitoire && TableLigne)
        static_cast<TTableDeTransitoires*>(TableLigne)->AffecterReference(kIndiceArticleNul, nullptr, false, Ligne);
}

void TArticle::LibererDeFabrique() {
    if (Nature == NA_Persistant) TableLigne = nullptr;
    delete this;
}

bool TArticle::Assigner(TArticle* source) {
    if (!EstValide(this) || !EstValide(source)) return false;
    if (source == this) return true;
    if (Nature != NA_Transitoire && source->Nature != NA_Transitoire && TableLigne == source->TableLigne &&
        Ligne == source->Ligne)
        return true;
    switch (Nature) {
    case NA_Persistant:
    case NA_Transitoire:
        return TableLigne->AssignerArticle(source, Ligne);
    case NA_Detache:
        TableLigne = source->TableLigne;
        Ligne = source->Ligne;
        return true;
    }
    return true;
}

bool TArticle::AssignerSelonNature(TArticle* source) {
    if (!EstValide(this) || !EstValide(source)) return false;
    if (source == this) return true;
    if (Nature != NA_Transitoire && source->Nature != NA_Transitoire && TableLigne == source->TableLigne &&
        Ligne == source->Ligne)
        return true;
    if (Nature == NA_Transitoire) return TableLigne->AssignerArticleTransitoire(source, Ligne);
    return Assigner(source);
}

TErreur* TArticle::Creer(TCustomTable* table) {
    auto& t = dynamic_cast<TTable&>(*table);
    if (t.AjouterArticle(this) != kIndiceArticleNul) return nullptr;
    auto* e = new TErreur(std::string(ClassType()->nom) + ".Creer : Impossible de créer l'article");
    e->AjouterFils(new TErreur(t.TexteErreur()));
    return e;
}

TErreur* TArticle::Modifier(TArticle* source) {
    if (source && !Assigner(source)) return new TErreur("TArticle.Modifier : Impossible d'assigner l'article");
    if (Nature != NA_Transitoire) return nullptr;
    if (TableLigne->AssignerNumero(Ligne + 1, this)) return nullptr;
    auto* e = new TErreur(std::string(ClassType()->nom) + ".Creer : Impossible de modifier l'article");
    e->AjouterFils(new TErreur(TableLigne->TexteErreur()));
    return e;
}

TErreur* TArticle::Supprimer() {
    TCustomTable* t = TableLigne;
    if (t && t->SupprimerArticle(this)) {
        if (Nature != NA_Transitoire) {
            TableLigne = nullptr;
            Ligne = kIndiceArticleNul;
        }
        return nullptr;
    }
    auto* e = new TErreur(std::string(ClassType()->nom) + ".Supprimer : Impossible de supprimer l'article");
    e->AjouterFils(new TErreur(t ? t->TexteErreur() : std::string()));
    return e;
}

void TArticle::Verifier(uint8_t, TErreur*&) {}

int TArticle::Comparer(TArticle* a, TArticle* b) {
    if (a->ClassType() != b->ClassType()) {
        const int c = ComparerTextes(b->ClassType()->nom, a->ClassType()->nom);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (a == b) return 0;
    return a->TableLigne->ComparerLigne(b->Ligne, a);
}

std::string TArticle::TexteDeTrace() const {
    return TableLigne && TraceActive() ? TableLigne->TexteLigne(Ligne) : std::string();
}

std::string TArticle::Tracer(uint8_t options, TCustomTraceur* traceur) {
    if (!TraceActive()) return {};
    if (options) return TableLigne ? TableLigne->TracerContenuLigne(Ligne, options, traceur) : std::string();
    return TracerSelonModele(*this, true, options, traceur);
}

IVerifiable* TArticle::Verifiable() {
    if (!verifiable_) verifiable_ = std::make_unique<_TDELEGUE_VERIFIABLE_<TArticle>>(this);
    return verifiable_.get();
}

ITracable* TArticle::Tracable() {
    if (!tracable_) tracable_ = std::make_unique<_TDELEGUE_TRACABLE_<TArticle>>(this);
    return tracable_.get();
}

bool TArticle::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == IVerifiable::IID) {
        *sortie = Verifiable();
        return true;
    }
    if (iid == ITracable::IID) {
        *sortie = Tracable();
        return true;
    }
    return TObjetInterfacable::GetInterface(iid, sortie);
}

template <class C> C& TArticle::Colonne(int32_t n) const {
    TCustomChamp* c = TableLigne->Champ(n);
    return c->ClassType() == C::Classe() ? static_cast<C&>(*c) : dynamic_cast<C&>(*c);
}

// Un ident est un cardinal : ses colonnes se lisent et s'écrivent aussi par ces accesseurs.
uint32_t TArticle::GetCardinal(int32_t n) const {
    if (TableLigne->Champ(n)->ClassType() == TChampIdent::Classe()) return Colonne<TChampIdent>(n).GetValeur(Ligne);
    return Colonne<TChampCardinal>(n).GetValeur(Ligne);
}
void TArticle::SetCardinal(int32_t n, uint32_t v) {
    if (TableLigne->Champ(n)->ClassType() == TChampIdent::Classe()) return Colonne<TChampIdent>(n).SetValeur(Ligne, v);
    Colonne<TChampCardinal>(n).SetValeur(Ligne, v);
}
uint32_t TArticle::GetIdent(int32_t n) const { return Colonne<TChampIdent>(n).GetValeur(Ligne); }
void TArticle::SetIdent(int32_t n, uint32_t v) { Colonne<TChampIdent>(n).SetValeur(Ligne, v); }
int32_t TArticle::GetInteger(int32_t n) const { return Colonne<TChampInteger>(n).GetValeur(Ligne); }
void TArticle::SetInteger(int32_t n, int32_t v) { Colonne<TChampInteger>(n).SetValeur(Ligne, v); }
int64_t TArticle::GetInt64(int32_t n) const { return Colonne<TChampInt64>(n).GetValeur(Ligne); }
void TArticle::SetInt64(int32_t n, int64_t v) { Colonne<TChampInt64>(n).SetValeur(Ligne, v); }
bool TArticle::GetBooleen(int32_t n) const { return Colonne<TChampBooleen>(n).GetValeur(Ligne); }
void TArticle::SetBooleen(int32_t n, bool v) { Colonne<TChampBooleen>(n).SetValeur(Ligne, v); }
double TArticle::GetDouble(int32_t n) const { return Colonne<TChampDouble>(n).GetValeur(Ligne); }
void TArticle::SetDouble(int32_t n, double v) { Colonne<TChampDouble>(n).SetValeur(Ligne, v); }
std::string TArticle::GetString(int32_t n) const { return Colonne<TChampString>(n).GetValeur(Ligne); }
void TArticle::SetString(int32_t n, const std::string& v) { Colonne<TChampString>(n).SetValeur(Ligne, v); }
double TArticle::GetDateTime(int32_t n) const { return Colonne<TChampTDateTime>(n).GetValeur(Ligne); }
void TArticle::SetDateTime(int32_t n, double v) { Colonne<TChampTDateTime>(n).SetValeur(Ligne, v); }
TObjet* TArticle::GetObjet(int32_t n) const { return Colonne<TChampObject>(n).GetValeur(Ligne); }
void TArticle::SetObjet(int32_t n, TObjet* v) { Colonne<TChampObject>(n).SetValeur(Ligne, v); }

TArticle* TArticle::GetReference(int32_t n) const {
    const TypeReferenceArticle r = Colonne<TChampReference>(n).GetValeur(Ligne);
    // Une référence vers une table libérée (d'une base libérée) n'est jamais suivie.
    if (EstReferenceNulle(r) || !TReferentiel::TableExiste(r.Table)) return nullptr;
    auto* t = dynamic_cast<TTable*>(r.Table);
    return t ? t->ArticleDeNumero(r.IndiceArticle + 1) : nullptr;
}

void TArticle::SetReference(int32_t n, TArticle* article) {
    Colonne<TChampReference>(n).SetReferenceArticle(article, Ligne);
}

XmlElement TArticle::EcrireXML(XmlElement& parent, int options) {
    XmlElement e = parent.AddChild("article");
    const uint32_t numero = Numero();
    e.SetAttribute("numero", std::to_string(numero));
    TCustomTable* t = Table();
    if (!t) return e;
    for (TCustomChamp* c : t->Champs) {
        XmlElement ch = c->EcrireXML(e, options);
        ch.SetText(win::Cp1252ToUtf8(c->TexteValeur(numero - 1)));
    }
    return e;
}

} // namespace tvl
