#pragma once
// Valeur codée : un texte court (mot de passe, identifiant de connexion) gardé seulement sous forme
// brouillée et horodatée, comparé par sa valeur en clair. Forme codée : une estampille de 4
// caractères, puis LongueurCode caractères (la valeur, un octet nul et des chiffres de
// remplissage, coupés à cette longueur), brouillés sous l'estampille.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Comparaison.h"
#include "foundation/Serialisation.h"

namespace tvl {

// Les opérations de classe d'une classe de codage, pour les appelants qui reçoivent la classe.
struct TClasseCodage {
    const char* Nom;
    int32_t (*LongueurCode)();
    std::string (*Coder)(std::string_view valeur, std::string_view cle);
    std::string (*Decoder)(std::string_view code);
};

// Sérialisable : la longueur du code (32 bits non signés) puis ses octets ; jamais la valeur en clair.
class TCustomCodage : public TCustomSerializable, public IComparable {
    TVL_CLASSE(TCustomCodage)
public:
    explicit TCustomCodage(std::string_view valeur = {});
    explicit TCustomCodage(TVierge) : TCustomSerializable(Vierge) {}

    static const TClasseCodage Codage;
    virtual const TClasseCodage& ClasseCodage() const { return Codage; }

    static int32_t LongueurCode() { return 12; }
    // Une clé vide est remplacée par la clé fixe de la classe ; deux codages d'une même valeur
    // diffèrent (estampille).
    static std::string Coder(std::string_view valeur, std::string_view cle);
    // Un code vide donne la valeur vide.
    static std::string Decoder(std::string_view code);

    std::string GetValeur() const;
    void SetValeur(std::string_view valeur);
    const std::string& GetCode() const { return Code; }
    void SetCode(std::string_view code);
    // Le code rangé dans un champ fixe d'enregistrement (ses n + 1 octets, sans octet de longueur).
    void SetCodeDepuisTampon(const void* tampon, int32_t dernierIndex);
    static std::string CodeDepuisTampon(const void* tampon, int32_t dernierIndex);
    static std::string CopierCode(std::string_view code) { return std::string(code); }
    // Code tiré au hasard (générateur cryptographique du système) parmi les majuscules sans G, I, L,
    // O, plus les chiffres 2 à 9 sans 6 et les minuscules sans g, i, l, o sur demande. Sans
    // répétition seulement quand n est plus petit que l'alphabet.
    static std::string GenererCode(int32_t n, bool sansRepetition, bool chiffres, bool minuscules);
    // Compare les valeurs en clair dans l'ordre de l'utilisateur, casse comprise ; un code vide
    // se range en premier.
    static int32_t ComparerCodes(std::string_view a, std::string_view b);
    // Comparaison des valeurs en clair de deux valeurs codées.
    int32_t Comparer(const TCustomCodage& autre) const;
    // Un autre objet qu'une valeur codée se range après.
    int32_t Comparer(TObjet* autre, void* parametre) override;

    void Ecrire(IFormatter* formateur, ClasseRef classeEcriture) override;
    // Lève rtl::EReadError sur un flux coupé.
    void Lire(IFormatter* formateur, ClasseRef classeEcriture) override;
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override;

protected:
    static std::string CoderSous(std::string_view valeur, std::string_view cle, std::string_view cleParDefaut,
                                 int32_t longueur);
    std::string Code;
};

// Identifiant de connexion : 32 caractères codés en 36, avec sa propre clé fixe.
class TLogin : public TCustomCodage {
    TVL_CLASSE(TLogin)
public:
    explicit TLogin(std::string_view valeur = {});
    explicit TLogin(TVierge) : TCustomCodage(Vierge) {}
    static const TClasseCodage Codage;
    const TClasseCodage& ClasseCodage() const override { return Codage; }
    static int32_t LongueurCode() { return 32; }
    static std::string Coder(std::string_view valeur, std::string_view cle);
    // Un nouvel identifiant tiré au hasard (8 caractères, majuscules et chiffres), codé.
    static std::string Generer();
};

// Mot de passe : 12 caractères codés en 16.
class TMotDePasse : public TCustomCodage {
    TVL_CLASSE(TMotDePasse)
public:
    explicit TMotDePasse(std::string_view valeur = {});
    explicit TMotDePasse(TVierge) : TCustomCodage(Vierge) {}
    static const TClasseCodage Codage;
    const TClasseCodage& ClasseCodage() const override { return Codage; }
    // Un nouveau mot de passe tiré au hasard (8 caractères, majuscules et chiffres), codé.
    static std::string Generer();
};

// Initialisation du module : enregistre les classes de codage auprès du registre des noms de classe.
void InitialiserCodage();

} // namespace tvl
