#include "basefile/CrochetsOuverture.h"

#include "basefile/MessagesBase.h"

namespace tvl {

std::function<void(const std::string&, const std::string&)> AfficherMessageFichier;
std::function<bool(const std::string&, const std::string&)> DemanderOuiNonFichier;
std::function<Reponse3(const std::string&)> DemanderOuiNonAnnulerFichier;
std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)> ChoisirFichierEnregistrement;
std::function<bool(bool)> AutoriserAccesBase;
std::function<void(const std::string&)> AfficherNomBase;
std::function<void(const std::string&)> MemoriserBaseRecente;
std::function<void()> ReinitialiserReglagesBase;
std::function<void()> ParametresBaseParDefaut;
std::function<void()> EcrireCopieSav;
std::function<void()> LibererDonneesModules;

void ReinitialiserCrochetsOuverture() {
    AfficherMessageFichier = [](const std::string& texte, const std::string& titre) { AfficherMessageBase(texte, titre); };
    DemanderOuiNonFichier = [](const std::string&, const std::string&) { return false; };
    DemanderOuiNonAnnulerFichier = [](const std::string&) { return Reponse3::Annuler; };
    ChoisirFichierEnregistrement = [](const std::string&, const std::string&, const std::string&) { return std::nullopt; };
    AutoriserAccesBase = [](bool) { return true; };
    AfficherNomBase = nullptr;
    MemoriserBaseRecente = nullptr;
    ReinitialiserReglagesBase = nullptr;
    LibererDonneesModules = nullptr;
}

} // namespace tvl
