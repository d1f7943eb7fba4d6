#pragma once
// L'attribution automatique des photos d'un dossier aux élèves ou aux professeurs d'après le nom de
// chaque fichier, et l'export des photos rangées sous ces mêmes noms. Les fichiers viennent d'ailleurs :
// chacun est lu par le magasin (PhotoJPEGDuFichier), qui vérifie l'en-tête et borne le décodage ; un
// fichier refusé est listé, jamais rangé. Un nom de fichier que plusieurs personnes du traitement
// partagent n'est donné à aucune d'elles : elles sont listées.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"

namespace tvl {

// La syntaxe des noms de fichiers : numéro national (élèves), nom puis prénoms, prénoms puis nom.
enum : int { kSyntaxePhotoNumeroNational = 0, kSyntaxePhotoNomPrenoms = 1, kSyntaxePhotoPrenomsNom = 2 };
// Les données traitées : toutes, les classes (groupes) sélectionnées, les classes (groupes) extraites.
enum : int { kDonneesPhotoTous = 0, kDonneesPhotoSelection = 1, kDonneesPhotoExtraction = 2 };

// Un délimiteur est un caractère qu'un nom de fichier admet : ni \ / : * ? " < > | ni commande.
bool DelimiteurPhotoAutorise(const std::string& delimiteur);

// Les personnes d'un traitement, chacune une fois, dans l'ordre des enregistrements : tous les élèves
// (professeurs), ou les élèves des classes (groupes) données sur l'année scolaire.
std::vector<uint32_t> PersonnesPhotos(bool professeurs, bool groupes, int donnees, const std::vector<uint32_t>& ensembles);
// Les classes (groupes) extraites et actives, par numéro croissant.
std::vector<uint32_t> EnsemblesExtraitsPhotos(bool groupes);

// Le nom de base (sans extension) du fichier d'une personne ; vide quand la syntaxe n'en donne pas
// ou que le nom ne peut désigner un fichier du dossier (séparateur, "..", caractère de commande).
std::string NomFichierPhotoEleve(uint32_t eleve, int syntaxe, const std::string& delimiteur);
std::string NomFichierPhotoProfesseur(uint32_t professeur, int syntaxe, const std::string& delimiteur);

struct ParametresPhotos {
    bool Professeurs = false;
    int Syntaxe = kSyntaxePhotoNomPrenoms;
    std::string Delimiteur = ".";
    std::string Dossier;       // 1252
    std::vector<uint32_t> Personnes;
    // Les fils qui lisent, décodent et écrivent les fichiers de l'attribution : 0 autant que de
    // processeurs, 1 un fichier après l'autre dans le fil appelant. Le résultat est le même.
    int Fils = 0;
};

struct CompteRenduPhotos {
    int Attribuees = 0;  // ou, à l'export, fichiers écrits
    int Reduites = 0;    // photos de plus de 300000 octets rangées réduites
    std::vector<std::string> Refuses;      // fichiers lus et refusés, ou non écrits
    // personnes qu'un nom partagé laisse sans photo ; à l'export, celles dont le nom de fichier a
    // déjà été écrit pour une autre personne du lancement
    std::vector<std::string> Homonymes;
    std::vector<std::string> SansNom;      // personnes dont la syntaxe ne donne aucun nom sûr
    bool Interrompu = false;
};

// Le déroulement : appelé avant chaque personne avec le rang atteint et le total ; faux l'interrompt.
using TAvancementPhotos = std::function<bool(uint32_t rang, uint32_t total)>;

// Première passe sur le nom entier, seconde (sauf numéro national) sur le nom et le premier mot du
// premier prénom ; extensions essayées dans l'ordre .jpg, .jpeg, .gif, .bmp. Les élèves historiques
// ne sont pas traités.
CompteRenduPhotos AttribuerPhotos(const ParametresPhotos& p, const TAvancementPhotos& avancer = {});

// Chaque photo rangée des personnes écrite dans le dossier sous son nom d'export ; un fichier n'est
// remplacé qu'une fois le nouveau entier. Élèves historiques et personnes sans photo passés. Un nom
// déjà écrit pendant le lancement pour une autre personne ne l'est pas une seconde fois : elle est
// listée, et le compte est celui des fichiers écrits.
CompteRenduPhotos ExporterPhotos(const ParametresPhotos& p, const TAvancementPhotos& avancer = {});
// Les photos des élèves de chaque classe (groupe) par le magasin ; les noms écrits sont retenus sur
// tout le lancement : un élève de deux classes n'est écrit et compté qu'une fois.
CompteRenduPhotos ExporterPhotosEnsembles(bool groupes, const std::vector<uint32_t>& ensembles, const ParametresPhotos& p,
                                          const TAvancementPhotos& avancer = {});

} // namespace tvl
