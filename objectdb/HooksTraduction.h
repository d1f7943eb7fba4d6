#pragma once
// L'aiguillage des routines de ressources du support d'exécution vers le dictionnaire : le module
// de langue est chargé à la première demande d'un module de ressources, et chaque chaîne de
// ressource est prise au dictionnaire par son numéro et son module. Rien n'est écrit dans le code
// en mémoire : les routines sont des variables de fonction, et la table des chaînes de ressource
// "DRC" est faite de la liste des chaînes du programme.
#include <cstdint>
#include <string>

#include "foundation/ChaineRessource.h"
#include "objectdb/NotifiableLangue.h"

namespace tvl {

// 0 pas préparé, 1 préparé, 2 aiguillage posé à ce démarrage, 3 paquet préparé, 4 paquet dont la
// table a été trouvée à ce démarrage, 5 pas préparé et aucun module de langue.
extern uint8_t UNatureExecutable;
extern std::string NomFichierDRC;
extern bool TraductionEnCours;

void InstallerHooksSiNecessaire(IJournalTraduction* journal);

ModuleHandle LoadResourceModuleModifiee(const std::string& fichierModule);
std::string LoadResStringModifiee(const TChaineRessource& chaine);
std::string LoadStrModifiee(int32_t numero);
std::string FmtLoadStrModifiee(int32_t numero, std::initializer_list<TArgumentFormat> arguments);

// La table des chaînes de ressource du programme, au format qu'écrit le compilateur.
std::string TableDRCDuProgramme();
// Le nom du fichier DRC d'un fichier map : le nom du projet, puis ".DRC" ; vide sans projet.
std::string NomDRCSelonMap(const std::string& map, bool paquet);

class TUtilitaireFichier {
public:
    // Le fichier entier, ou vide sur toute erreur.
    static void LireFichier(const std::string& chemin, std::string& contenu);
    static bool EcrireFichier(const std::string& chemin, const std::string& contenu);
};

void InitialiserHooksTraduction();
void FinaliserHooksTraduction();

} // namespace tvl
