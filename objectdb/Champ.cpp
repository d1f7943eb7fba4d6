#include "objectdb/Champ.h"

#include <algorithm>
#include <cstdio>

#include "foundation/ArrayInstances.h"
#include "objectdb/Article.h"
#include "objectdb/CustomTable.h"
#include "objectdb/InfosAcces.h"
#include "objectdb/Referentiel.h"
#include "platform/xml/XmlDocument.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TCustomChamp, TObjetAbonnant)
TVL_DEFINIR_CLASSE(TChampCardinal, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampInteger, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampInt64, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampBooleen, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampDouble, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampString, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampObject, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampPublie, TProprietePubliee, &CreerInstance<TChampPublie>)

int TraitsChamp<double>::Comparer(double a, double b) { return ComparerReelsAbsolu(a, b); }
std::string TraitsChamp<double>::Texte(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.15g", v);
    return b;
}
int TraitsChamp<std::string>::Comparer(const std::string& a, const std::string& b) { return ComparerTextes(a, b); }

TCustomChamp::TCustomChamp(const std::string& nom, TCustomTable* table) : Nom(nom), Table(table) {
    Numero = table ? table->NombreChamps() : 0;
    if (table)
        if (TInfosAcces* infos = TReferentiel::InfosAccesChamp(table->ClasseArticle, Numero))
            AccesPourChamp = std::make_unique<TInfosAccesPourChamp>(infos);
    Evenement = table && table->EstTransitoire() ? -2 : NouvelEvenement();
}

TCustomChamp::~TCustomChamp() = default;

bool TCustomChamp::AccesModifie() const { return AccesPourChamp && AccesPourChamp->Modifie; }

bool TCustomChamp::PreparerCalcul(uint32_t ligne, TCustomChamp*& source, uint32_t& ligneSource) {
    const TypeReferenceArticle r = Table->ReferenceLigne(ligne);
    source = nullptr;
    if (EstReferenceNulle(r) || !TReferentiel::TableExiste(r.Table) || Numero >= r.Table->NombreChamps()) return false;
    source = r.Table->Champ(Numero);
    ligneSource = r.IndiceArticle;
    if (!source->AccesPourChamp) return false;
    if (source->AccesPourChamp->Modifie) source->LignesCalculees.Vider();
    const int32_t n = source->LignesCalculees.NombreElements();
    const uint32_t* e = source->LignesCalculees.Elements();
    return !std::binary_search(e, e + n, ligneSource);
}

void TCustomChamp::Calculer(TCustomChamp* source, uint32_t ligneSource) {
    TInfosAccesPourChamp& acces = *source->AccesPourChamp;
    std::unique_ptr<TListeArticles> liste = acces.Evaluer(TypeReferenceArticle(ligneSource, source->Table));
    const auto& items = acces.Infos->Items;
    const int32_t numero = items.empty() ? Numero : items.back().NumeroChamp;
    source->StockerValeurDuPremier(ligneSource, *liste, numero);
}

template <class T> void TChampModele<T>::StockerValeurDuPremier(uint32_t ligne, TListeArticles& liste, int32_t numero) {
    T v{};
    // Les références inutilisables de la liste sont sautées.
    for (const TypeReferenceArticle& r : liste.Elements) {
        if (EstReferenceNulle(r) || !TReferentiel::TableExiste(r.Table) || !r.Table->LigneExiste(r.IndiceArticle))
            continue;
        if (numero < r.Table->NombreChamps())
            if (auto* c = dynamic_cast<TChampModele<T>*>(r.Table->Champ(numero))) v = c->GetValeur(r.IndiceArticle);
        break;
    }
    StockerValeurCalculee(v, ligne);
}

template class TChampModele<uint32_t>;
template class TChampModele<int32_t>;
template class TChampModele<int64_t>;
template class TChampModele<bool>;
template class TChampModele<double>;
template class TChampModele<std::string>;
template class TChampModele<TObjet*>;
template class TChampModele<TypeReferenceArticle>;

XmlElement TCustomChamp::EcrireXML(XmlElement& parent, int mode) {
    XmlElement e = parent.AddChild("champ");
    e.SetAttribute("nom", Nom);
    if (mode != 2) e.SetAttribute("type", NomDeType());
    return e;
}

// ---- Registre des types de colonnes

namespace {
struct TypeNomTypeEtClasseChamp {
    std::string Nom;
    FabriqueChamp Classe;
};
std::vector<TypeNomTypeEtClasseChamp>* types = nullptr;

std::string Majuscules(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}
template <class C> TCustomChamp* Fabriquer(const std::string& nom, TCustomTable* table) { return new C(nom, table); }
} // namespace

void EnregistrerTypesChamp(std::initializer_list<const char*> noms, FabriqueChamp fabrique) {
    if (!types) types = new std::vector<TypeNomTypeEtClasseChamp>();
    for (const char* n : noms) {
        std::string m = Majuscules(n);
        auto it = std::lower_bound(types->begin(), types->end(), m,
                                   [](const TypeNomTypeEtClasseChamp& e, const std::string& k) { return e.Nom < k; });
        if (it != types->end() && it->Nom == m) continue;
        types->insert(it, {m, fabrique});
    }
}

FabriqueChamp ClasseChampDeType(const std::string& nomType) {
    if (!types) return nullptr;
    const std::string m = Majuscules(nomType);
    auto it = std::lower_bound(types->begin(), types->end(), m,
                               [](const TypeNomTypeEtClasseChamp& e, const std::string& k) { return e.Nom < k; });
    return it != types->end() && it->Nom == m ? it->Classe : nullptr;
}

void FinaliserChamps() {
    delete types;
    types = nullptr;
}

template <class C, class T> void Enregistrer() {
    for (const char* n : TraitsChamp<T>::Noms) EnregistrerTypesChamp({n}, &Fabriquer<C>);
}

void InitialiserChamps() {
    Enregistrer<TChampObject, TObjet*>();
    Enregistrer<TChampBooleen, bool>();
    Enregistrer<TChampCardinal, uint32_t>();
    Enregistrer<TChampDouble, double>();
    Enregistrer<TChampInt64, int64_t>();
    Enregistrer<TChampInteger, int32_t>();
    Enregistrer<TChampString, std::string>();
    // Les dates et heures sont des réels.
    EnregistrerTypesChamp({"TDateTime"}, &Fabriquer<TChampDouble>);
    EnregistrerTypesChamp({"TypeIdent"}, &Fabriquer<TChampCardinal>);
}

// ---- Descripteur

TChampPublie::~TChampPublie() = default;

void TChampPublie::SetInfosAcces(std::unique_ptr<TInfosAcces> infos) {
    if (infos.get() == InfosAcces.get()) return;
    InfosAcces = std::move(infos);
    Stocke = false;
}

std::string TChampPublie::TracerProprietes(TCustomTraceur* traceur) {
    std::string s = TProprietePubliee::TracerProprietes(traceur);
    if (!traceur) return s;
    s += traceur->TracerValeur("ReferenceIndexee", ReferenceIndexee ? "-1" : "0");
    s += traceur->TracerValeur("ReferenceNulle", ReferenceNulle ? "-1" : "0");
    s += traceur->TracerValeur("RegleSuppressionReference", RegleSuppressionEnTexte(RegleSuppressionReference));
    return s;
}

} // namespace tvl
