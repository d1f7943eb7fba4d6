/*
 * Holds the column code that needs the registry, the tables or the access paths: computed values,
 * owned objects and the lookup of column classes by type name. Reading a computed column goes
 * through PreparerCalcul, which finds the source column and row, then Calculer, which evaluates
 * the access path into a list of articles and has StockerValeurDuPremier cache the result in the
 * source column. LignesCalculees records which rows hold such a result. The type registry is one
 * sorted vector, filled by InitialiserChamps and freed by FinaliserChamps.
 */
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

TVL_DEFINIR_CLASSE(TParametreAssignationChamp, TObjet)
TVL_DEFINIR_CLASSE(TCustomChamp, TObjetAbonnant)
TVL_DEFINIR_CLASSE(TChampCardinal, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampInteger, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampInt64, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampBooleen, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampDouble, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampString, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampObject, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampReal, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampSingle, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampTDateTime, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampWideString, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampDuree, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampIdent, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampInterface, TCustomChamp)
TVL_DEFINIR_CLASSE(TChampPublie, TProprietePubliee, &CreerInstance<TChampPublie>)

int TraitsChamp<double>::Comparer(double a, double b) { return ComparerReelsAbsolu(a, b); }
std::string TraitsChamp<double>::Texte(double v) {
    char b[32];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3". The longest output,
    // such as -1.23456789012345e-308, takes 22 characters and fits the buffer.
    std::snprintf(b, sizeof b, "%.15g", v);
    return b;
}
int TraitsChamp<std::string>::Comparer(const std::string& a, const std::string& b) { return ComparerTextes(a, b); }
int TraitsChampReal::Comparer(double a, double b) { return ComparerReelsRelatif(a, b); }
std::string TraitsChampTDateTime::Texte(double v) { return TexteDateHeure(v); }
int TraitsChamp<float>::Comparer(float a, float b) { return ComparerReelsAbsolu(a, b); }
int TraitsChamp<std::u16string>::Comparer(const std::u16string& a, const std::u16string& b) {
    return ComparerTextesLarges(a, b);
}
std::string TraitsChamp<std::u16string>::Texte(const std::u16string& v) { return TexteLargeEn1252(v); }

TCustomChamp::TCustomChamp(const std::string& nom, TCustomTable* table) : Nom(nom), Table(table) {
    // The column takes the next free position: in a table of 3 columns it becomes number 3. It
    // must therefore be built before the table counts it.
    Numero = table ? table->NombreChamps() : 0;
    if (table)
        if (TInfosAcces* infos = TReferentiel::InfosAccesChamp(table->ClasseArticle, Numero))
            AccesPourChamp = std::make_unique<TInfosAccesPourChamp>(infos);
    // A column of a transient table keeps -2 and uses up no event identifier; one built without a
    // table does take an identifier.
    Evenement = table && table->EstTransitoire() ? -2 : NouvelEvenement();
}

TCustomChamp::~TCustomChamp() = default;

bool TCustomChamp::AccesModifie() const { return AccesPourChamp && AccesPourChamp->Modifie; }

// Returns true when Calculer must run first. False covers three cases: no usable reference (source
// stays null and GetValeur yields the default), a source column that is not computed, and a row
// already cached.
bool TCustomChamp::PreparerCalcul(uint32_t ligne, TCustomChamp*& source, uint32_t& ligneSource) {
    const TypeReferenceArticle r = Table->ReferenceLigne(ligne);
    source = nullptr;
    if (EstReferenceNulle(r) || !TReferentiel::TableExiste(r.Table) || Numero >= r.Table->NombreChamps()) return false;
    source = r.Table->Champ(Numero);
    ligneSource = r.IndiceArticle;
    if (!source->AccesPourChamp) return false;
    // A modified access path makes each cached row stale at once, so the whole list goes and rows
    // are recomputed as they are read.
    if (source->AccesPourChamp->Modifie) source->LignesCalculees.Vider();
    const int32_t n = source->LignesCalculees.NombreElements();
    const uint32_t* e = source->LignesCalculees.Elements();
    // The search relies on LignesCalculees keeping its row numbers in ascending order.
    return !std::binary_search(e, e + n, ligneSource);
}

void TCustomChamp::Calculer(TCustomChamp* source, uint32_t ligneSource) {
    TInfosAccesPourChamp& acces = *source->AccesPourChamp;
    std::unique_ptr<TListeArticles> liste = acces.Evaluer(TypeReferenceArticle(ligneSource, source->Table));
    const auto& items = acces.Infos->Items;
    // The value to read is in the column named by the last step of the path; with an empty path it
    // is the column of the same number.
    const int32_t numero = items.empty() ? Numero : items.back().NumeroChamp;
    source->StockerValeurDuPremier(ligneSource, liste, numero);
}

namespace {
// La colonne numero de la ligne désignée, nulle quand la référence est inutilisable.
TCustomChamp* ChampDeReference(const TypeReferenceArticle& r, int32_t numero) {
    // The order of the tests matters: r.Table is dereferenced only once the registry has confirmed
    // that the table exists.
    if (EstReferenceNulle(r) || !TReferentiel::TableExiste(r.Table) || !r.Table->LigneExiste(r.IndiceArticle))
        return nullptr;
    return numero >= 0 && numero < r.Table->NombreChamps() ? r.Table->Champ(numero) : nullptr;
}
// Le premier article utilisable de la liste : les références inutilisables sont sautées.
const TypeReferenceArticle* PremierUtilisable(const TListeArticles& liste) {
    for (const TypeReferenceArticle& r : liste.Elements)
        if (!EstReferenceNulle(r) && TReferentiel::TableExiste(r.Table) && r.Table->LigneExiste(r.IndiceArticle))
            return &r;
    return nullptr;
}
} // namespace

template <class T, class Tr> T TChampModele<T, Tr>::ValeurDuPremier(TListeArticles& liste, int32_t numero) {
    const TypeReferenceArticle* r = PremierUtilisable(liste);
    if (!r) return T{};
    // The target column must be of the same model, otherwise the default is returned: an int32_t
    // column pointed at a string column gives 0. GetValeur may in turn compute the target, so
    // computed columns can chain.
    if (auto* c = dynamic_cast<TChampModele*>(ChampDeReference(*r, numero))) return c->GetValeur(r->IndiceArticle);
    return T{};
}

template <class T, class Tr>
void TChampModele<T, Tr>::StockerValeurDuPremier(uint32_t ligne, std::unique_ptr<TListeArticles>& liste, int32_t numero) {
    StockerValeurCalculee(ValeurDuPremier(*liste, numero), ligne);
}

// The two template methods above are defined in this file alone, so a model used elsewhere needs
// its line here or the program does not link.
template class TChampModele<uint32_t>;
template class TChampModele<int32_t>;
template class TChampModele<int64_t>;
template class TChampModele<bool>;
template class TChampModele<double>;
template class TChampModele<std::string>;
template class TChampModele<TObjet*>;
template class TChampModele<TypeReferenceArticle>;
template class TChampModele<double, TraitsChampReal>;
template class TChampModele<float>;
template class TChampModele<double, TraitsChampTDateTime>;
template class TChampModele<std::u16string>;
template class TChampModele<TypeDureeStockee>;
template class TChampModele<TypeIdent, TraitsChampIdent>;
template class TChampModele<IInterface*>;

// ---- Colonne d'objets

TChampObject::~TChampObject() {
    // Sorting brings equal pointers together but loses the row order, which no longer matters in a
    // destructor. Free rows hold null, which delete ignores.
    if (!PossedeValeurs) return;
    // Chaque objet une seule fois, même tenu par plusieurs lignes.
    std::sort(valeurs_.begin(), valeurs_.end());
    for (size_t i = 0; i < valeurs_.size(); ++i)
        if (i == 0 || valeurs_[i] != valeurs_[i - 1]) delete valeurs_[i];
}

void TChampObject::Remplacer(uint32_t ligne, TObjet* v) {
    TObjet* ancien = LireValeur(ligne);
    // The new value is written before the search below, so this row no longer counts as a holder
    // of the old one. Searching first would find it here and never free it.
    Poser(ligne, v);
    if (!PossedeValeurs || !ancien || ancien == v) return;
    if (std::find(valeurs_.begin(), valeurs_.end(), ancien) == valeurs_.end()) delete ancien;
}

bool TChampObject::LibererLigne(uint32_t ligne) {
    // A free row is skipped because Remplacer marks its row as occupied: the base method would
    // then wrongly report that the row had been in use.
    if (PossedeValeurs && !LigneLibre(ligne)) Remplacer(ligne, nullptr);
    return TChampModele::LibererLigne(ligne);
}

void TChampObject::ViderLigne(uint32_t ligne) { Remplacer(ligne, nullptr); }
void TChampObject::InitialiserLigne(uint32_t ligne) { Remplacer(ligne, nullptr); }

void TChampObject::CopierLigne(TCustomChamp& autre, uint32_t ligneAutre, uint32_t ligne) {
    // Une valeur possédée reste à sa colonne : la copie d'une ligne calculée se lit à la source.
    if (!PossedeValeurs) return TChampModele::CopierLigne(autre, ligneAutre, ligne);
    // Used for its check alone: a column of another class raises std::bad_cast before the row is
    // changed.
    dynamic_cast<TChampObject&>(autre);
    Remplacer(ligne, nullptr);
    // Remplacer notifies nothing, so subscribers are told here, as the base method does.
    Notifier(Evenement, this);
}

TCustomChamp* TChampObject::Dupliquer(const TParametreAssignationChamp& p) const {
    auto* c = static_cast<TChampObject*>(TChampModele::Dupliquer(p));
    // The base copy duplicated the pointers. They are cleared so that two columns never own the
    // same object; the rows stay occupied. The test is on the copy, whose ownership depends on its
    // own table.
    if (c->PossedeValeurs) std::fill(c->valeurs_.begin(), c->valeurs_.end(), nullptr);
    return c;
}

void TChampObject::SetValeur(uint32_t ligne, TObjet* const& v) {
    // Une valeur possédée n'appartient plus au ramasse-miettes.
    if (PossedeValeurs && v) TRamasseMiettes::Retirer(v);
    Remplacer(ligne, v);
}

void TChampObject::StockerValeurDuPremier(uint32_t ligne, std::unique_ptr<TListeArticles>& liste, int32_t numero) {
    TObjet* v = nullptr;
    if (const TypeReferenceArticle* premier = PremierUtilisable(*liste)) {
        TCustomChamp* c = ChampDeReference(*premier, numero);
        if (c && c->EstReference()) {
            // The row takes over the list itself; release stops the caller's unique_ptr from
            // deleting it.
            v = liste.release();
        } else if (c) {
            // The array starts with one default per article, so ranks match the list even when
            // some are skipped: of three articles with the second deleted, ranks 0 and 2 are
            // filled and rank 1 keeps its default. The classes must match because
            // CopierDansTableau casts the array to its own type.
            TCustomArray* t = c->CreerTableau(liste->Nombre());
            for (int32_t i = 0; i < liste->Nombre(); ++i)
                if (TCustomChamp* ci = ChampDeReference(liste->Reference(i), numero); ci && ci->ClassType() == c->ClassType())
                    ci->CopierDansTableau(liste->Reference(i).IndiceArticle, *t, i);
            v = t;
        }
    }
    Remplacer(ligne, v);
    // The row is marked even when v is null, so a path that reaches no usable article is not
    // evaluated again at each read.
    LignesCalculees.Ajouter(ligne);
}

TCustomChamp* TChampObject::Cloner(const TParametreAssignationChamp& p) const {
    auto* c = new TChampObject(Nom, p.TableCible);
    // The constructor numbered the column from the size of the target table; the source's number
    // replaces that.
    c->Numero = Numero;
    c->MotReporte = MotReporte;
    return c;
}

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
// Null until the first registration, so it can be filled from another unit's static initialiser
// whatever the initialisation order.
std::vector<TypeNomTypeEtClasseChamp>* types = nullptr;

// Folds ASCII letters only, so "Int64" becomes "INT64" while accented bytes stay as they are.
std::string MajusculesChamp(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}
// Wraps the constructor in a plain function, since a constructor has no address to store in the
// registry.
template <class C> TCustomChamp* Fabriquer(const std::string& nom, TCustomTable* table) { return new C(nom, table); }
} // namespace

void EnregistrerTypesChamp(std::initializer_list<const char*> noms, FabriqueChamp fabrique) {
    if (!types) types = new std::vector<TypeNomTypeEtClasseChamp>();
    for (const char* n : noms) {
        std::string m = MajusculesChamp(n);
        // One search serves both the duplicate test and the insertion point, which keeps the
        // vector sorted for ClasseChampDeType.
        auto it = std::lower_bound(types->begin(), types->end(), m,
                                   [](const TypeNomTypeEtClasseChamp& e, const std::string& k) { return e.Nom < k; });
        if (it != types->end() && it->Nom == m) continue;
        types->insert(it, {m, fabrique});
    }
}

FabriqueChamp ClasseChampDeType(const std::string& nomType) {
    if (!types) return nullptr;
    const std::string m = MajusculesChamp(nomType);
    auto it = std::lower_bound(types->begin(), types->end(), m,
                               [](const TypeNomTypeEtClasseChamp& e, const std::string& k) { return e.Nom < k; });
    return it != types->end() && it->Nom == m ? it->Classe : nullptr;
}

void FinaliserChamps() {
    delete types;
    types = nullptr;
}

template <class C, class T, class Tr = TraitsChamp<T>> void Enregistrer() {
    for (const char* n : Tr::Noms) EnregistrerTypesChamp({n}, &Fabriquer<C>);
}

// Can be called again without effect on names already present, and after FinaliserChamps it
// rebuilds the registry. The article reference model has no type name and is not entered here.
void InitialiserChamps() {
    Enregistrer<TChampObject, TObjet*>();
    Enregistrer<TChampBooleen, bool>();
    Enregistrer<TChampCardinal, uint32_t>();
    Enregistrer<TChampDouble, double>();
    Enregistrer<TChampInt64, int64_t>();
    Enregistrer<TChampInteger, int32_t>();
    Enregistrer<TChampString, std::string>();
    // The traits must be given: with the default ones for double, this would offer the name
    // "Double", already taken above, and "Real" would stay unknown.
    Enregistrer<TChampReal, double, TraitsChampReal>();
    Enregistrer<TChampSingle, float>();
    Enregistrer<TChampTDateTime, double, TraitsChampTDateTime>();
    Enregistrer<TChampWideString, std::u16string>();
    Enregistrer<TChampDuree, TypeDureeStockee>();
    Enregistrer<TChampIdent, TypeIdent, TraitsChampIdent>();
    Enregistrer<TChampInterface, IInterface*>();
}

// ---- Descripteur

TChampPublie::~TChampPublie() = default;

void TChampPublie::SetInfosAcces(std::unique_ptr<TInfosAcces> infos) {
    // Setting null where there was nothing leaves Stocke alone; replacing or removing existing
    // information clears it.
    if (infos.get() == InfosAcces.get()) return;
    InfosAcces = std::move(infos);
    Stocke = false;
}

std::string TChampPublie::TracerProprietes(TCustomTraceur* traceur) {
    std::string s = TProprietePubliee::TracerProprietes(traceur);
    // Without a tracer, only the inherited text is returned.
    if (!traceur) return s;
    s += traceur->TracerValeur("ReferenceIndexee", ReferenceIndexee ? "-1" : "0");
    s += traceur->TracerValeur("ReferenceNulle", ReferenceNulle ? "-1" : "0");
    s += traceur->TracerValeur("RegleSuppressionReference", RegleSuppressionEnTexte(RegleSuppressionReference));
    return s;
}

} // namespace tvl
