#include "objectdb/CustomTable.h"

#include <algorithm>
#include <map>

#include "foundation/ArrayInstances.h"
#include "foundation/ArrayOfObject.h"
#include "foundation/ArrayTemplateImpl.h"
#include "objectdb/Article.h"
#include "objectdb/ChampReference.h"
#include "objectdb/FabriqueArticles.h"
#include "objectdb/Index.h"
#include "objectdb/ListeArticles.h"
#include "objectdb/Referentiel.h"
#include "platform/xml/XmlDocument.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TCustomTable, TObjetAbonnant)
TVL_DEFINIR_CLASSE(TTableDeTransitoires, TCustomTable)
TVL_DEFINIR_CLASSE(TGestionnaireTablesTransitoires, TClasseFinalisable, nullptr, nullptr,
                   &TGestionnaireTablesTransitoires::Finaliser)
TVL_DEFINIR_CLASSE(TServiceCollectables, TServiceInterfaces)
TVL_DEFINIR_CLASSE_ACCES(TServiceCollectablesApplication, TServiceInterfacesApp)

TypeEventId EvenementAvantEcriture = 0;
TypeEventId EvenementApresEcriture = 0;
TypeEventId EvenementAvantSuppression = 0;
TypeEventId EvenementApresSuppression = 0;

void InitialiserCustomTable() {
    EvenementAvantEcriture = TObjetAbonnant::NouvelEvenement();
    EvenementApresEcriture = TObjetAbonnant::NouvelEvenement();
    EvenementAvantSuppression = TObjetAbonnant::NouvelEvenement();
    EvenementApresSuppression = TObjetAbonnant::NouvelEvenement();
}

TCustomTable::TCustomTable(ClasseRef classeArticle, TBase* base) : ClasseArticle(classeArticle), Base(base) {}

TErreur* TCustomTable::CreerChamps() {
    TReferentiel::EnregistrerClasse(ClasseArticle);
    const std::unique_ptr<TListeChampsPublies> liste = TReferentiel::ChampsPublies(ClasseArticle);
    TErreur* erreur = nullptr;
    for (int32_t r = 0; r < liste->GetNombreElements(); ++r) {
        TChampPublie* d = liste->Champ(r);
        TCustomChamp* c = nullptr;
        if (d->Type == tkClass && d->ClassePropriete && d->ClassePropriete->HeriteDe(TArticle::Classe()))
            c = new TChampReference(d->Libelle, this, d->ClassePropriete, d->ReferenceNulle,
                                    d->RegleSuppressionReference, d->ReferenceIndexee);
        else if (d->Type == tkClass)
            c = new TChampObject(d->Libelle, this);
        else if (d->Type == tkInterface)
            c = new TChampInterface(d->Libelle, this);
        else if (FabriqueChamp f = ClasseChampDeType(d->NomDuType))
            c = f(d->Libelle, this);
        if (!c) {
            AjouterCause(erreur, std::string(ClasseArticle->nom) + ".CreerChamps",
                         new TErreur("Type de champ inconnu : " + d->NomDuType + " (" + d->Libelle + ")"));
            continue;
        }
        AjouterChamp(c);
    }
    TReferentiel::EnregistrerTable(this);
    return erreur;
}

void TCustomTable::AjouterChamp(TCustomChamp* champ) {
    Champs.push_back(champ);
    if (!PremierChamp) PremierChamp = champ;
}

TCustomTable::~TCustomTable() {
    TReferentiel::DesenregistrerTable(this);
    for (TCustomChamp* c : Champs) delete c;
    Champs.clear();
}

bool TCustomTable::CopierLigne(TCustomTable& source, uint32_t ligneSource, uint32_t ligne) {
    for (int32_t n = 0; n < NombreChamps() && n < source.NombreChamps(); ++n)
        if (!Champ(n)->EstCalcule()) Champ(n)->CopierLigne(*source.Champ(n), ligneSource, ligne);
    return true;
}

bool TCustomTable::AssignerLigne(TArticle* article, uint32_t& ligne) {
    return CopierLigne(*article->TableLigne, article->Ligne, ligne);
}

void TCustomTable::AssignerStructure(const TCustomTable& source, const TParametreAssignationChamp& p) {
    ClasseArticle = source.ClasseArticle;
    for (TCustomChamp* c : Champs) delete c;
    Champs.clear();
    PremierChamp = nullptr;
    for (TCustomChamp* c : source.Champs) AjouterChamp(c->Dupliquer(p));
    LignesLibres = source.LignesLibres;
    NombreArticles = source.NombreArticles;
}

TypeReferenceArticle TCustomTable::ReferenceLigne(uint32_t ligne) { return TypeReferenceArticle(ligne, this); }

bool TCustomTable::AllouerLigne(uint32_t& ligne) {
    const uint32_t candidat = LignesLibres.empty() ? NombreArticles : LignesLibres.back();
    if (candidat == kIndiceArticleNul) {
        DerniereErreur = -8;
        ligne = kIndiceArticleNul;
        return false;
    }
    if (!LignesLibres.empty()) LignesLibres.pop_back();
    ligne = candidat;
    for (TCustomChamp* c : Champs) c->InitialiserLigne(ligne);
    ++NombreArticles;
    return true;
}

bool TCustomTable::SupprimerLigne(uint32_t numero) {
    const uint32_t ligne = numero - 1;
    if (!LigneExiste(ligne)) {
        DerniereErreur = -1;
        return false;
    }
    for (TCustomChamp* c : Champs) c->LibererLigne(ligne);
    LignesLibres.push_back(ligne);
    --NombreArticles;
    return true;
}

bool TCustomTable::AssignerArticle(TArticle* article, uint32_t ligne) {
    if (!LigneExiste(ligne)) {
        DerniereErreur = -1;
        return false;
    }
    if (!AssignerLigne(article, ligne)) {
        DerniereErreur = -7;
        return false;
    }
    return true;
}

bool TCustomTable::AssignerNumero(uint32_t numero, TArticle* article) {
    uint32_t ligne = numero - 1;
    if (!AssignerLigne(article, ligne)) {
        DerniereErreur = -7;
        return false;
    }
    return true;
}

bool TCustomTable::SupprimerArticle(TArticle* article) { return SupprimerLigne(article->Ligne + 1); }

std::string TCustomTable::TexteErreur() const {
    switch (DerniereErreur) {
    case -1: return "CustomTable : Article inexistant";
    case -6: return "CustomTable : Suppression article impossible";
    case -7: return "CustomTable : Assignation impossible";
    case -8: return "CustomTable : Table pleine";
    default: return {};
    }
}

std::string TCustomTable::TexteDeTrace() const {
    return "Table de '" + std::string(ClasseArticle->nom) + "' (" + std::to_string(NombreArticles) + " élément(s))";
}

XmlElement TCustomTable::EcrireXML(XmlElement& parent, int) {
    XmlElement e = parent.AddChild("table");
    e.SetAttribute("classe", ClasseArticle->nom);
    return e;
}

int TCustomTable::ComparerLigne(uint32_t ligne, TArticle* article) {
    for (int32_t n = 0; n < NombreChamps(); ++n) {
        const int c = Champ(n)->ComparerLigne(*article->TableLigne->Champ(n), article->Ligne, ligne, 0);
        if (c == -1 || c == 1) return c;
    }
    return 0;
}

TErreur* TCustomTable::VerifierReferences(uint32_t ligne) {
    TErreur* erreur = nullptr;
    for (TCustomChamp* c : Champs) {
        auto* r = dynamic_cast<TChampReference*>(c);
        if (!r || r->ReferenceValide(r->Reference(ligne))) continue;
        AjouterCause(erreur, "Erreur de règle d'intégrité du champ référence",
                     new TErreur("Référence nulle non autorisée pour le champ " + std::string(ClasseArticle->nom) + "." +
                                 c->Nom));
    }
    return erreur;
}

bool TCustomTable::SupprimerReferencants(uint32_t ligne) {
    if (!LigneExiste(ligne)) {
        DerniereErreur = -1;
        return false;
    }
    // Les lignes qui désignent celle-ci sont toutes rassemblées avant qu'aucune règle ne s'applique :
    // une ligne remise sur l'article par défaut ne peut ainsi en faire manquer une autre.
    TFiltreDestructionReferencant filtre(this);
    std::unique_ptr<TListeArticles> liste = TReferentiel::ListeReferencants(TypeReferenceArticle(ligne, this), filtre);
    filtre.AppliquerValeursParDefaut();
    TTraiterDestruction destruction;
    if (liste->Parcourir(destruction)) {
        DerniereErreur = -6;
        return false;
    }
    return true;
}

std::string TCustomTable::TracerContenuLigne(uint32_t ligne, uint8_t, TCustomTraceur* traceur) {
    if (!LigneExiste(ligne)) return {};
    if (!traceur) traceur = TraceurParDefaut();
    std::string t = traceur->OuvrirBalise("classe", ClasseArticle ? ClasseArticle->nom : "");
    traceur->SetNiveau(traceur->Niveau() + 1);
    for (TCustomChamp* c : Champs) t += traceur->TracerValeur(c->Nom, c->TexteValeur(ligne));
    traceur->SetNiveau(traceur->Niveau() - 1);
    return t + traceur->FermerBalise("classe");
}

std::string TCustomTable::TexteLigne(uint32_t ligne) {
    if (!LigneExiste(ligne)) return {};
    std::string s;
    for (size_t i = 0; i < Champs.size(); ++i) {
        if (i) s += " | ";
        s += Champs[i]->TexteValeur(ligne);
    }
    return s;
}

int32_t TCustomTable::NumeroChamp(const std::string& nom) const {
    for (int32_t n = 0; n < NombreChamps(); ++n)
        if (ComparerTextes(Champ(n)->Nom, nom) == 0) return n;
    return -1;
}

// ---- Tables de transitoires

TTableDeTransitoires::TTableDeTransitoires(ClasseRef classeArticle) : TCustomTable(classeArticle, nullptr) {
    // Une classe qui ne fait pas sa table persistante ne peut avoir de transitoires non plus :
    // l'erreur de ses colonnes se voit à la création de la table.
    if (TErreur* e = CreerChamps()) delete e;
    Fabrique = std::make_unique<TFabriqueTransitoires>(this);
    ChampOrigine = new TChampReference("ArticleOrigine", this, classeArticle, true, RSR_ValeurParDefaut, true);
    ChampOrigine->Numero = -1;
    if (!PremierChamp) PremierChamp = ChampOrigine;
    TServiceCollectablesApplication::Ajouter(static_cast<ICollectable*>(this));
}

TTableDeTransitoires::~TTableDeTransitoires() {
    TGestionnaireTablesTransitoires::Retirer(ClasseArticle);
    Fabrique.reset();
    if (ServiceExistant(TServiceCollectablesApplication::Classe())) TServiceCollectablesApplication::Retirer(static_cast<ICollectable*>(this));
    if (PremierChamp == ChampOrigine) PremierChamp = nullptr;
    delete ChampOrigine;
    ChampOrigine = nullptr;
}

bool TTableDeTransitoires::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ICollectable::IID) {
        *sortie = static_cast<ICollectable*>(this);
        return true;
    }
    return TCustomTable::GetInterface(iid, sortie);
}

TFabriqueTransitoires& TTableDeTransitoires::FabriqueTransitoires() const {
    return static_cast<TFabriqueTransitoires&>(*Fabrique);
}

TypeReferenceArticle TTableDeTransitoires::ReferenceLigne(uint32_t ligne) {
    return ChampOrigine->LireValeur(ligne);
}

bool TTableDeTransitoires::AllouerLigne(uint32_t& ligne) {
    if (!TCustomTable::AllouerLigne(ligne)) return false;
    if (PremierChamp != ChampOrigine) ChampOrigine->InitialiserLigne(ligne);
    return true;
}

bool TTableDeTransitoires::AssignerArticleTransitoire(TArticle* article, uint32_t ligne) {
    if (!LigneExiste(ligne)) {
        DerniereErreur = -1;
        return false;
    }
    if (!TCustomTable::AssignerLigne(article, ligne)) {
        DerniereErreur = -7;
        return false;
    }
    const TypeReferenceArticle r = article ? article->ReferenceArticle() : ReferenceArticleNulle;
    ChampOrigine->SetReferenceLigne(r.IndiceArticle, r.Table, ligne);
    return true;
}

bool TTableDeTransitoires::AssignerNumero(uint32_t numero, TArticle* article) {
    const TypeReferenceArticle r = ChampOrigine->LireValeur(numero - 1);
    if (!r.Table || !TReferentiel::TableExiste(r.Table)) {
        DerniereErreur = -10;
        return false;
    }
    if (r.Table->AssignerNumero(r.IndiceArticle + 1, article)) return true;
    DerniereErreur = r.Table->DerniereErreur;
    return false;
}

bool TTableDeTransitoires::SupprimerArticle(TArticle* article) {
    const TypeReferenceArticle r = ChampOrigine->LireValeur(article->Ligne);
    if (EstReferenceNulle(r) || !TReferentiel::TableExiste(r.Table)) return true;
    if (r.Table->Supprimer(r.IndiceArticle + 1)) {
        ChampOrigine->SetReferenceLigne(kIndiceArticleNul, nullptr, article->Ligne);
        return true;
    }
    DerniereErreur = -6;
    return false;
}

std::string TTableDeTransitoires::TexteErreur() const {
    if (DerniereErreur == -10) return "TableDeTransitoires : Pas d'article original";
    if (DerniereErreur == -9) return "TableDeTransitoires : Pas de champ original";
    return TCustomTable::TexteErreur();
}

TArticle* TTableDeTransitoires::CreerArticle(TCustomTable* table, uint32_t numero) {
    return FabriqueTransitoires().CreerTransitoire(table, numero);
}

void TTableDeTransitoires::LibererArticle(TArticle* article) {
    ChampOrigine->SetReferenceLigne(kIndiceArticleNul, nullptr, article->Ligne);
    FabriqueTransitoires().Liberer(article);
}

TCustomTable* TTableDeTransitoires::TableReferencee(uint32_t ligne) {
    const TypeReferenceArticle r = ChampOrigine->LireValeur(ligne);
    return EstReferenceNulle(r) ? nullptr : r.Table;
}

uint32_t TTableDeTransitoires::NumeroReference(uint32_t ligne) {
    const uint32_t r = ChampOrigine->LireValeur(ligne).IndiceArticle;
    return r == kIndiceArticleNul ? r : r + 1;
}

void TTableDeTransitoires::AffecterReference(uint32_t ligne, TCustomTable* table, bool copier, uint32_t ligneTransitoire) {
    ChampOrigine->SetReferenceLigne(ligne, table, ligneTransitoire);
    if (copier && table && ligne != kIndiceArticleNul) CopierLigne(*table, ligne, ligneTransitoire);
}

void TTableDeTransitoires::ReinitialiserLigne(uint32_t ligne) {
    if (ligne == kIndiceArticleNul) return;
    for (TCustomChamp* c : Champs) c->ViderLigne(ligne);
}

void TTableDeTransitoires::AnnulerReferences(uint32_t ligne, TCustomTable* table) {
    const TypeReferenceArticle r(ligne, table);
    if (!EstReferenceNulle(r)) ChampOrigine->AnnulerReferencesA(r);
}

void TTableDeTransitoires::Collecter(TypeOptions, TErreur*&) {
    if (NombreArticles == 0) TRamasseMiettes::Ajouter(this);
}

// ---- Gestionnaire des tables de transitoires

namespace {
std::map<std::string, TTableDeTransitoires*>* tablesTransitoires = nullptr;
std::string CleClasse(ClasseRef c) {
    std::string s = c->nom;
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    return s;
}
} // namespace

TTableDeTransitoires* TGestionnaireTablesTransitoires::TableDeClasse(ClasseRef classe) {
    if (!tablesTransitoires) {
        tablesTransitoires = new std::map<std::string, TTableDeTransitoires*>();
        EnregistrerClasseFinalisable(Classe());
    }
    TTableDeTransitoires*& t = (*tablesTransitoires)[CleClasse(classe)];
    if (!t) t = new TTableDeTransitoires(classe);
    return t;
}

TTableDeTransitoires* TGestionnaireTablesTransitoires::TableExistante(ClasseRef classe) {
    if (!tablesTransitoires) return nullptr;
    auto it = tablesTransitoires->find(CleClasse(classe));
    return it == tablesTransitoires->end() ? nullptr : it->second;
}

void TGestionnaireTablesTransitoires::Retirer(ClasseRef classe) {
    if (tablesTransitoires) tablesTransitoires->erase(CleClasse(classe));
}

void TGestionnaireTablesTransitoires::Finaliser() {
    while (tablesTransitoires && !tablesTransitoires->empty()) {
        TTableDeTransitoires* t = tablesTransitoires->begin()->second;
        TRamasseMiettes::Retirer(t);
        delete t;
    }
    delete tablesTransitoires;
    tablesTransitoires = nullptr;
}

// ---- Service des collectables

TServiceVelmar* TServiceCollectablesApplication::CreerService() { return new TServiceCollectables(); }

TErreur* TServiceCollectablesApplication::Collecter() {
    TServiceVelmar* s = ServiceExistant(Classe());
    return s ? static_cast<TErreur*>(s->Executer()) : nullptr;
}

TServiceCollectables::TServiceCollectables()
    : TServiceInterfaces("TServiceCollectablesApplication", 2, TServiceCollectablesApplication::Classe()) {}

TServiceCollectables::~TServiceCollectables() { Terminer(); }

TObjet* TServiceCollectables::Traiter() {
    TErreur* e = nullptr;
    Collecter(Options, e);
    return e;
}

bool TServiceCollectables::Ajouter(IInterface* i) {
    return Supports<ICollectable>(i) && TServiceInterfaces::Ajouter(i);
}

bool TServiceCollectables::Retirer(IInterface* i) {
    return Supports<ICollectable>(i) && TServiceInterfaces::Retirer(i);
}

void TServiceCollectables::Collecter(TypeOptions options, TErreur*& erreur) {
    if (!(Options & options)) return;
    // Une collecte peut libérer des collectables (tables de transitoires vides) : copie de la liste.
    const std::vector<IInterface*> liste = interfaces_;
    for (IInterface* i : liste) {
        if (IndexDe(i) < 0) continue;
        TErreur* cause = nullptr;
        if (ICollectable* c = Supports<ICollectable>(i)) c->Collecter(Options, cause);
        AjouterCause(erreur, "TServiceCollectables.Collecter", cause);
    }
}

void TServiceCollectables::AjouterOptions(TypeOptions o) {
    Options |= o;
    for (IInterface* i : interfaces_)
        if (ICollectable* c = Supports<ICollectable>(i)) c->AjouterOptions(o);
}

void TServiceCollectables::RetirerOptions(TypeOptions o) {
    Options &= static_cast<TypeOptions>(~o);
    for (IInterface* i : interfaces_)
        if (ICollectable* c = Supports<ICollectable>(i)) c->RetirerOptions(o);
}

bool TServiceCollectables::GetInterface(const TGUID& iid, void** sortie) noexcept {
    if (iid == ICollectable::IID) {
        *sortie = static_cast<ICollectable*>(this);
        return true;
    }
    return TServiceInterfaces::GetInterface(iid, sortie);
}

// ---- Couples classe et table de transitoires

int TMethodesElementTableDeTransitoires::Comparer(const TypeTableDeTransitoires& a, const TypeTableDeTransitoires& b,
                                                  void*, int32_t) {
    if (a.ClasseArticle == b.ClasseArticle) return 0;
    return ComparerNoms(a.ClasseArticle ? a.ClasseArticle->nom : "", b.ClasseArticle ? b.ClasseArticle->nom : "") < 0
               ? -1
               : 1;
}

TVL_DEFINIR_TABLEAU_EXTENSIBLE(TArrayOfTableDeTransitoires, TMethodesElementTableDeTransitoires)

} // namespace tvl
