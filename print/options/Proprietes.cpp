// L'arbre des options d'impression : liste triée par l'ordre du programme, casse ignorée, chemins
// pointés, lectures strictement typées.
#include "print/options/Proprietes.h"

#include <algorithm>
#include <cstring>

#include "platform/windows/Collation.h"

namespace tvl {

namespace {

// Taking int64_t lets a TTypeValeur, whose base type is uint8_t, convert to its number and appear
// as digits in the messages below.
std::string Entier(int64_t n) { return std::to_string(n); }

// Being noreturn, it lets callers go on to use the subtree straight after the test that calls it.
[[noreturn]] void LeverPathInvalide(TTypeValeur trouve, bool ecriture) {
    // Les deux textes ne diffèrent que par les accents : l'écriture garde celui sans accent.
    throw EExceptionProprietePathInvalide(std::string(ecriture ? "Path invalide : sous-propriete de type "
                                                               : "Path invalide : sous-propri\xE9t\xE9 de type ") +
                                          Entier(trouve) + " et non " + Entier(tvProprietes) + " (tvProprietes)");
}

} // namespace

// ---- Valeurs ------------------------------------------------------------------------------------

void ConstruireValeurEntier(int32_t n, TValeur& valeur) {
    // The reset drops whatever an earlier use left in valeur, so only the field matching Type
    // means anything afterwards. A former subtree is just forgotten here, since a TValeur does not
    // own it.
    valeur = TValeur{};
    valeur.Type = tvEntier;
    valeur.Entier = n;
}
void ConstruireValeurCardinal(uint32_t n, TValeur& valeur) {
    valeur = TValeur{};
    valeur.Type = tvCardinal;
    valeur.Cardinal = n;
}
void ConstruireValeurInt64(int64_t n, TValeur& valeur) {
    valeur = TValeur{};
    valeur.Type = tvInt64;
    valeur.Int64 = n;
}
void ConstruireValeurReel(double x, TValeur& valeur) {
    valeur = TValeur{};
    valeur.Type = tvReel;
    valeur.Reel = x;
}
void ConstruireValeurBooleen(bool b, TValeur& valeur) {
    valeur = TValeur{};
    valeur.Type = tvBooleen;
    valeur.Booleen = b;
}
void ConstruireValeurChaine(std::string_view texte, TValeur& valeur) {
    // texte must not be a view of valeur.Chaine: this reset replaces that string before the next
    // lines read texte.
    valeur = TValeur{};
    valeur.Type = tvChaine;
    valeur.Chaine = std::string(texte.substr(0, texte.find('\0')));
}
// Only the pointer is stored. The tree changes hands when the value reaches Ajouter or Modifier,
// through the TValeurProp they build.
void ConstruireValeurProprietes(TProprietes* arbre, TValeur& valeur) {
    valeur = TValeur{};
    valeur.Type = tvProprietes;
    valeur.Proprietes = arbre;
}

// No conversion between kinds is attempted: a 5 stored as tvEntier and read as tvCardinal raises
// an error naming 1 as expected and 0 as found.
void VerifierTypeValeur(TTypeValeur trouve, TTypeValeur attendu) {
    if (trouve != attendu)
        throw EExceptionProprieteTypeMismatch("Type mismatch : " + Entier(attendu) + " attendu " + Entier(trouve) +
                                              " trouv\xE9");
}
int32_t ValeurEnEntier(const TValeur& valeur) {
    VerifierTypeValeur(valeur.Type, tvEntier);
    return valeur.Entier;
}
uint32_t ValeurEnCardinal(const TValeur& valeur) {
    VerifierTypeValeur(valeur.Type, tvCardinal);
    return valeur.Cardinal;
}
int64_t ValeurEnInt64(const TValeur& valeur) {
    VerifierTypeValeur(valeur.Type, tvInt64);
    return valeur.Int64;
}
double ValeurEnReel(const TValeur& valeur) {
    VerifierTypeValeur(valeur.Type, tvReel);
    return valeur.Reel;
}
void ValeurEnChaine(const TValeur& valeur, std::string& texte) {
    VerifierTypeValeur(valeur.Type, tvChaine);
    texte = valeur.Chaine.substr(0, valeur.Chaine.find('\0'));
}
bool ValeurEnBooleen(const TValeur& valeur) {
    VerifierTypeValeur(valeur.Type, tvBooleen);
    return valeur.Booleen;
}
// The pointer returned is still owned by whichever tree holds the value; the caller must not
// delete it.
TProprietes* ValeurEnProprietes(const TValeur& valeur) {
    VerifierTypeValeur(valeur.Type, tvProprietes);
    return valeur.Proprietes;
}

// Cuts at the first dot only, and the callers recurse on reste: "A.B.C" gives "A" and "B.C", then
// "B" and "C". An empty reste tells them that tete is the last name. In "A..B" the second level
// receives ".B", whose leading dot raises the error.
void SeparerChemin(std::string_view chemin, std::string& tete, std::string& reste) {
    const size_t point = chemin.find('.');
    if (point == 0)
        throw EExceptionProprietePathInvalide("S\xE9parateur \".\" mal plac\xE9 dans \"" + std::string(chemin) + "\"");
    if (point == std::string_view::npos) {
        tete = std::string(chemin);
        reste.clear();
    } else {
        tete = std::string(chemin.substr(0, point));
        reste = std::string(chemin.substr(point + 1));
    }
}

// ---- TValeurProp --------------------------------------------------------------------------------

TProprietes::TValeurProp::TValeurProp(const TValeur& valeur) : valeur_(valeur) {
    // The destructor deletes this pointer without looking at Type, so a value of another kind must
    // not carry one in.
    if (valeur_.Type != tvProprietes) valeur_.Proprietes = nullptr;
}

// The record has a fixed 32-byte slot: a shorter source is followed by zeros, a longer one is cut,
// and a null source leaves 32 zeros.
std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreerEnregistrement(const void* donnees,
                                                                                       size_t taille) {
    std::unique_ptr<TValeurProp> v(new TValeurProp());
    v->valeur_.Type = tvEnregistrement;
    if (donnees) std::memcpy(v->valeur_.Enregistrement.data(), donnees, std::min(taille, kTailleEnregistrementPropriete));
    return v;
}

std::unique_ptr<TProprietes::TValeurProp> TProprietes::TValeurProp::CreerTampon(const void* donnees, size_t taille) {
    std::unique_ptr<TValeurProp> v(new TValeurProp());
    v->valeur_.Type = tvTampon;
    const auto* octets = static_cast<const uint8_t*>(donnees);
    if (octets) v->valeur_.Tampon.assign(octets, octets + taille);
    return v;
}

// Deleting the subtree destroys its own entries in turn, so one root releases every level below
// it.
TProprietes::TValeurProp::~TValeurProp() { delete valeur_.Proprietes; }

// Type stays tvProprietes while the pointer becomes null. That state is why the path walkers test
// the pointer as well as the type before descending.
TProprietes* TProprietes::TValeurProp::AbandonnerProprietes() {
    if (valeur_.Type != tvProprietes) return nullptr;
    return std::exchange(valeur_.Proprietes, nullptr);
}

// ---- TProprietes --------------------------------------------------------------------------------

TProprietes::~TProprietes() { Vider(); }

void TProprietes::Vider() { entrees_.clear(); }

// The binary search is right only while entrees_ stays sorted by this same comparison. When the
// name is missing, the place returned is where it must be inserted: with "Marge" and "Police"
// stored, "Pied" gives 1 and false.
std::pair<size_t, bool> TProprietes::Chercher(std::string_view nom) const {
    const auto it = std::lower_bound(entrees_.begin(), entrees_.end(), nom, [](const Entree& e, std::string_view n) {
        return win::CompareIgnoreCase1252(e.Nom, n) < 0;
    });
    const size_t place = static_cast<size_t>(it - entrees_.begin());
    return {place, it != entrees_.end() && win::CompareIgnoreCase1252(it->Nom, nom) == 0};
}

// The TValeurProp takes the value's subtree before the path is examined, so a refused addition
// destroys that subtree too. The caller must not use or free it after an exception.
void TProprietes::Ajouter(std::string_view chemin, const TValeur& valeur) {
    AffecterValeur(chemin, std::make_unique<TValeurProp>(valeur), false);
}
void TProprietes::AjouterBooleen(std::string_view chemin, bool b) {
    TValeur v;
    ConstruireValeurBooleen(b, v);
    Ajouter(chemin, v);
}

// An absent last name is added and a present one is replaced, even by another kind. Replacing a
// subtree destroys the old one, so pointers obtained from it earlier become invalid.
void TProprietes::Modifier(std::string_view chemin, const TValeur& valeur) {
    AffecterValeur(chemin, std::make_unique<TValeurProp>(valeur), true);
}

void TProprietes::AjouterEnregistrement(std::string_view chemin, const void* donnees, size_t taille) {
    AffecterValeur(chemin, TValeurProp::CreerEnregistrement(donnees, taille), false);
}

// Goes down one level per call until reste is empty, then inserts or replaces there. Intermediate
// levels are not created: "Marge.HautPortrait" needs "Marge" to be present already as a tree. Each
// check comes before the change, so a refusal leaves the entries as they were.
void TProprietes::AffecterValeur(std::string_view chemin, std::unique_ptr<TValeurProp> valeurProp, bool remplacer) {
    // valeurProp appartient à l'opération : sur toute erreur, il est libéré avec la pile.
    std::string tete, reste;
    SeparerChemin(chemin, tete, reste);
    const auto [place, present] = Chercher(tete);
    if (!reste.empty()) {
        if (!present) throw EExceptionProprieteInexistante("Sous-propri\xE9t\xE9 non trouv\xE9" "e : " + tete);
        const TValeur& v = entrees_[place].Valeur->Valeur();
        if (v.Type != tvProprietes || !v.Proprietes) LeverPathInvalide(v.Type, true);
        v.Proprietes->AffecterValeur(reste, std::move(valeurProp), remplacer);
        return;
    }
    if (present) {
        if (!remplacer)
            throw EExceptionProprieteDoublon("Propri\xE9t\xE9 d\xE9j\xE0 pr\xE9sente : " + tete);
        entrees_[place].Valeur = std::move(valeurProp);
        return;
    }
    // Inserting at the place found by Chercher is what keeps the list sorted for the next search.
    entrees_.insert(entrees_.begin() + static_cast<std::ptrdiff_t>(place), Entree{std::move(tete), std::move(valeurProp)});
}

// A name missing at any level gives null, but going through a value that is not a tree raises an
// error. If "Police.Name" is a text, "Police.Size" gives null and "Police.Name.X" raises.
const TProprietes::TValeurProp* TProprietes::Trouver(std::string_view chemin) const {
    std::string tete, reste;
    SeparerChemin(chemin, tete, reste);
    const auto [place, present] = Chercher(tete);
    if (!present) return nullptr;
    const TValeurProp* v = entrees_[place].Valeur.get();
    if (reste.empty()) return v;
    if (v->Valeur().Type != tvProprietes || !v->Valeur().Proprietes) LeverPathInvalide(v->Valeur().Type, false);
    return v->Valeur().Proprietes->Trouver(reste);
}

// Texts and buffers are copied, but a subtree comes back as a borrowed pointer, valid while its
// entry stays in place. When nothing is found, valeur is left untouched.
bool TProprietes::ChercherValeur(std::string_view chemin, TValeur& valeur) const {
    const TValeurProp* v = Trouver(chemin);
    if (!v) return false;
    valeur = v->Valeur();
    return true;
}

void TProprietes::LireValeur(std::string_view chemin, TValeur& valeur) const {
    if (!ChercherValeur(chemin, valeur))
        throw EExceptionProprieteInexistante("Propri\xE9t\xE9 non trouv\xE9" "e : " + std::string(chemin));
}

// A misplaced dot or a path through a non-tree value counts as absent here, whereas the reading
// methods let that exception out.
bool TProprietes::Existe(std::string_view chemin) const {
    try {
        return Trouver(chemin) != nullptr;
    } catch (const EExceptionProprietePathInvalide&) {
        return false;
    }
}

// The default covers absence only. A value of another kind under this path raises a type error
// instead of yielding defaut, and the typed readers below follow the same rule.
int32_t TProprietes::LireEntier(std::string_view chemin, int32_t defaut) const {
    TValeur v;
    return ChercherValeur(chemin, v) ? ValeurEnEntier(v) : defaut;
}
uint32_t TProprietes::LireCardinal(std::string_view chemin, uint32_t defaut) const {
    TValeur v;
    return ChercherValeur(chemin, v) ? ValeurEnCardinal(v) : defaut;
}
double TProprietes::LireReel(std::string_view chemin, double defaut) const {
    TValeur v;
    return ChercherValeur(chemin, v) ? ValeurEnReel(v) : defaut;
}
bool TProprietes::LireBooleen(std::string_view chemin, bool defaut) const {
    TValeur v;
    return ChercherValeur(chemin, v) ? ValeurEnBooleen(v) : defaut;
}
void TProprietes::LireChaine(std::string_view chemin, std::string_view defaut, std::string& texte) const {
    TValeur v;
    if (ChercherValeur(chemin, v))
        ValeurEnChaine(v, texte);
    else
        texte = std::string(defaut);
}

bool TProprietes::LireEnregistrement(std::string_view chemin, void* donnees, size_t taille) const {
    const TValeurProp* v = Trouver(chemin);
    if (!v) return false;
    // At most 32 bytes are written: a caller passing a larger taille keeps its own contents beyond
    // them. With null donnees the call only reports presence.
    if (donnees) std::memcpy(donnees, v->Valeur().Enregistrement.data(), std::min(taille, kTailleEnregistrementPropriete));
    return true;
}

// Indices follow the sorted order, so adding or removing an entry shifts those after it. A subtree
// is returned by reference, not copied.
void TProprietes::LireParIndice(int32_t indice, std::string& nom, TValeur& valeur) const {
    if (indice < 0 || indice >= NombreProprietes())
        throw EExceptionProprieteInexistante("Index propri\xE9t\xE9 hors limites (" + Entier(indice) + ")");
    const Entree& e = entrees_[static_cast<size_t>(indice)];
    nom = e.Nom;
    valeur = e.Valeur->Valeur();
}

// ---- Arbres entiers -----------------------------------------------------------------------------

TProprietes* DupliquerProprietes(const TProprietes* arbre) {
    // The unique_ptr frees the partial copy if an addition throws. A null source gives an empty
    // tree, so the caller receives a tree to own in either case.
    auto copie = std::make_unique<TProprietes>();
    if (!arbre) return copie.release();
    std::string nom;
    TValeur v;
    for (int32_t i = 0; i < arbre->NombreProprietes(); ++i) {
        arbre->LireParIndice(i, nom, v);
        // Les textes et tampons sont copiés avec la valeur ; un sous-arbre l'est par la même procédure.
        if (v.Type == tvProprietes) v.Proprietes = DupliquerProprietes(v.Proprietes);
        copie->AffecterValeur(nom, std::make_unique<TProprietes::TValeurProp>(v), false);
    }
    return copie.release();
}

TProprietes* ExtraireProprietes(TProprietes* arbre, std::string_view chemin) {
    if (!arbre) return nullptr;
    std::string tete, reste;
    SeparerChemin(chemin, tete, reste);
    const auto [place, present] = arbre->Chercher(tete);
    if (!present) return nullptr;
    TProprietes::TValeurProp& v = *arbre->entrees_[place].Valeur;
    if (!reste.empty()) {
        if (v.Valeur().Type != tvProprietes || !v.Valeur().Proprietes) LeverPathInvalide(v.Valeur().Type, false);
        // The recursion makes the direct parent the one that loses the entry; the levels above
        // keep theirs.
        return ExtraireProprietes(v.Valeur().Proprietes, reste);
    }
    // The subtree must be taken out before the erase, which would otherwise destroy it along with
    // its entry.
    TProprietes* sous = v.AbandonnerProprietes();
    if (!sous) return nullptr;
    arbre->entrees_.erase(arbre->entrees_.begin() + static_cast<std::ptrdiff_t>(place));
    return sous;
}

TProprietes* SousArbreProprietes(TProprietes* arbre, std::string_view nom) {
    if (!arbre) return nullptr;
    TValeur v;
    if (!arbre->ChercherValeur(nom, v)) {
        TValeur neuf;
        ConstruireValeurProprietes(new TProprietes, neuf);
        arbre->Ajouter(nom, neuf);
        if (!arbre->ChercherValeur(nom, v)) return nullptr;
    }
    // If the name already holds something other than a tree, this raises a type error; the
    // existing value is not replaced.
    return ValeurEnProprietes(v);
}

} // namespace tvl
