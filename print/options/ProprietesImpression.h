#pragma once
// Le registre des 99 impressions et de leurs options : un arbre par impression, rangé sous sa clé
// "imp…" (trouvée sans égard à la casse), écrit en un bloc "TLVtlv" dans les paramètres de la base ;
// les anciens enregistrements numérotés des fichiers plus vieux deviennent des arbres.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Version.h"
#include "platform/rtl/Stream.h"
#include "print/options/Proprietes.h"

namespace tvl {

class TProprieteImp {
public:
    void AjouterAncienNumero(uint32_t numero);
    bool ContientAncienNumero(uint32_t numero) const;
    bool ADeuxAnciensNumeros() const { return anciensNumeros_.size() == 2; }
    const std::vector<uint32_t>& AnciensNumeros() const { return anciensNumeros_; }

    std::unique_ptr<TProprietes> Proprietes;

private:
    std::vector<uint32_t> anciensNumeros_;
};

// Taille d'un ancien enregistrement long : le numéro, la partie commune, puis de 1004 la partie
// propre à l'impression.
constexpr size_t kTailleAncienParametre = 2004;
constexpr size_t kTailleAncienParametreCourt = 1004;

class TProprietesImpression {
public:
    using TypeOldParametresImpression = std::vector<std::array<uint8_t, kTailleAncienParametre>>;

    TProprietesImpression();

    bool AjouterImpression(std::string_view cle, uint32_t ancienNumero1 = 0, uint32_t ancienNumero2 = 0);
    TProprietes* ObtenirProprietes(std::string_view cle);
    void ViderProprietes();
    bool Sauver(rtl::Stream& flux);
    // erreur, quand on le donne, reçoit le texte de la faute d'un bloc refusé ; le registre est alors
    // tel qu'avant l'appel.
    bool Charger(rtl::Stream& flux, std::string* erreur = nullptr);
    // Les anciens blocs d'un fichier de paramètres d'avant 9.0.0.0 (versionParametres : sa version).
    bool ConvertirFichierParametres(rtl::Stream& flux, const TypeVersion& versionParametres);
    // Les anciens blocs du fichier ".imp" (sa version) ; la règle d'abandon lit celle des paramètres.
    bool ConvertirFichierImpression(rtl::Stream& flux, const TypeVersion& versionImpression,
                                    const TypeVersion& versionParametres);
    bool ConvertirAnciensParametres(const TypeOldParametresImpression& enregistrements);

    // Le texte d'en-tête des courriels de relevés que les anciens paramètres gardaient à part ;
    // posé par le lecteur des paramètres avant la conversion.
    std::string EnTeteEMailResponsables;

    size_t NombreImpressions() const { return entrees_.size(); }
    const std::string& CleImpression(size_t i) const { return entrees_[i].first; }
    TProprieteImp* Entree(std::string_view cle);

private:
    void EnregistrerImpressions();
    bool ConvertirUn(const std::array<uint8_t, kTailleAncienParametre>& enregistrement);

    std::vector<std::pair<std::string, std::unique_ptr<TProprieteImp>>> entrees_;
};

TProprietesImpression& ObtenirProprietesImpression();
void LibererProprietesImpression();

// Le bloc des paramètres de la base qui garde le registre.
constexpr const char* kBlocProprietesImpression = "ProprietesImpression";
void InscrireBlocProprietesImpression();

void InitialiserProprietesImpression();
void FinaliserProprietesImpression();

} // namespace tvl
