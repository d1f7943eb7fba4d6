#pragma once
// L'arbre de valeurs nommées et typées, adressées par des chemins pointés ("Marge.HautPortrait"),
// où chaque impression garde ses options. Les noms se comparent par l'ordre du programme, casse
// ignorée, si bien que l'ordre des entrées et celui des octets écrits sont partout les mêmes.
// Un appel qui échoue lève une exception et laisse l'arbre tel qu'il était.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/Exceptions.h"

namespace tvl {

// Les numéros sont écrits dans les fichiers et montrés dans les messages : ils ne changent pas.
enum TTypeValeur : uint8_t {
    tvEntier = 0,
    tvCardinal = 1,
    tvInt64 = 2,
    tvReel = 3,
    tvChaine = 4,
    tvBooleen = 5,
    tvProprietes = 6,
    tvEnregistrement = 7,
    tvTampon = 8,
};

constexpr size_t kTailleEnregistrementPropriete = 32;

class TProprietes;

// Une valeur en transit. Le sous-arbre n'est qu'une référence : l'arbre qui reçoit la valeur en
// devient propriétaire.
struct TValeur {
    TTypeValeur Type = tvEntier;
    int32_t Entier = 0;
    uint32_t Cardinal = 0;
    int64_t Int64 = 0;
    double Reel = 0;
    bool Booleen = false;
    std::string Chaine;
    TProprietes* Proprietes = nullptr;
    std::array<uint8_t, kTailleEnregistrementPropriete> Enregistrement{};
    std::vector<uint8_t> Tampon;
};

class EExceptionPropriete : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};
class EExceptionProprieteTypeMismatch : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionProprieteInexistante : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionProprietePathInvalide : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionSauvegardeurTLV : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};
// Le refus d'un second nom égal (casse ignorée) au même niveau.
class EExceptionProprieteDoublon : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};

void ConstruireValeurEntier(int32_t n, TValeur& valeur);
void ConstruireValeurCardinal(uint32_t n, TValeur& valeur);
void ConstruireValeurInt64(int64_t n, TValeur& valeur);
void ConstruireValeurReel(double x, TValeur& valeur);
void ConstruireValeurBooleen(bool b, TValeur& valeur);
// Le texte est coupé à son premier caractère NUL.
void ConstruireValeurChaine(std::string_view texte, TValeur& valeur);
void ConstruireValeurProprietes(TProprietes* arbre, TValeur& valeur);

void VerifierTypeValeur(TTypeValeur trouve, TTypeValeur attendu);
int32_t ValeurEnEntier(const TValeur& valeur);
uint32_t ValeurEnCardinal(const TValeur& valeur);
int64_t ValeurEnInt64(const TValeur& valeur);
double ValeurEnReel(const TValeur& valeur);
void ValeurEnChaine(const TValeur& valeur, std::string& texte);
bool ValeurEnBooleen(const TValeur& valeur);
TProprietes* ValeurEnProprietes(const TValeur& valeur);

void SeparerChemin(std::string_view chemin, std::string& tete, std::string& reste);

class TProprietes {
public:
    // La forme stockée d'une valeur : possède son sous-arbre.
    class TValeurProp {
    public:
        // Reprend le sous-arbre que la valeur référence.
        explicit TValeurProp(const TValeur& valeur);
        static std::unique_ptr<TValeurProp> CreerEnregistrement(const void* donnees, size_t taille);
        static std::unique_ptr<TValeurProp> CreerTampon(const void* donnees, size_t taille);
        ~TValeurProp();
        TValeurProp(const TValeurProp&) = delete;
        TValeurProp& operator=(const TValeurProp&) = delete;

        const TValeur& Valeur() const { return valeur_; }
        // Rend le sous-arbre à l'appelant ; nul pour une valeur d'un autre genre.
        TProprietes* AbandonnerProprietes();

    private:
        TValeurProp() = default;
        TValeur valeur_;
    };

    TProprietes() = default;
    virtual ~TProprietes();
    TProprietes(const TProprietes&) = delete;
    TProprietes& operator=(const TProprietes&) = delete;

    void Vider();
    void Ajouter(std::string_view chemin, const TValeur& valeur);
    void AjouterBooleen(std::string_view chemin, bool b);
    void Modifier(std::string_view chemin, const TValeur& valeur);
    void AjouterEnregistrement(std::string_view chemin, const void* donnees, size_t taille);
    void AffecterValeur(std::string_view chemin, std::unique_ptr<TValeurProp> valeurProp, bool remplacer);

    int32_t LireEntier(std::string_view chemin, int32_t defaut) const;
    uint32_t LireCardinal(std::string_view chemin, uint32_t defaut) const;
    double LireReel(std::string_view chemin, double defaut) const;
    bool LireBooleen(std::string_view chemin, bool defaut) const;
    void LireChaine(std::string_view chemin, std::string_view defaut, std::string& texte) const;
    bool LireEnregistrement(std::string_view chemin, void* donnees, size_t taille) const;

    bool ChercherValeur(std::string_view chemin, TValeur& valeur) const;
    void LireValeur(std::string_view chemin, TValeur& valeur) const;
    bool Existe(std::string_view chemin) const;
    int32_t NombreProprietes() const { return static_cast<int32_t>(entrees_.size()); }
    void LireParIndice(int32_t indice, std::string& nom, TValeur& valeur) const;

private:
    friend TProprietes* ExtraireProprietes(TProprietes* arbre, std::string_view chemin);
    struct Entree {
        std::string Nom;
        std::unique_ptr<TValeurProp> Valeur;
    };
    // La place du nom dans la liste triée, et s'il y est.
    std::pair<size_t, bool> Chercher(std::string_view nom) const;
    const TValeurProp* Trouver(std::string_view chemin) const;

    std::vector<Entree> entrees_;
};

TProprietes* DupliquerProprietes(const TProprietes* arbre);
// Détache le sous-arbre rangé à ce chemin ; l'appelant en devient propriétaire. Nul quand rien
// n'y est rangé, ou quand ce qui y est rangé n'est pas un arbre (l'entrée reste alors en place).
TProprietes* ExtraireProprietes(TProprietes* arbre, std::string_view chemin);

// Le sous-arbre rangé sous ce nom, ajouté vide quand il manque (les réglages d'un mode d'une
// impression) ; nul sans arbre.
TProprietes* SousArbreProprietes(TProprietes* arbre, std::string_view nom);

} // namespace tvl
