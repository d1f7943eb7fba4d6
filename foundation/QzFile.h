#pragma once
// Fichiers. Les chemins sont des textes 1252.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/Chaine.h"

#include "foundation/ObjetInterfacable.h"

namespace tvl {

// Fichier qui ne peut être ouvert ; le message est un texte 1252.
class EFOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TFile : public TClasseNonInstanciable {
    TVL_CLASSE(TFile)

public:
    static bool Supprimer(std::string_view fichier);
    // Vrai pour tout sauf un dossier (un lien est suivi).
    static bool Existe(std::string_view fichier);
    // Date et heure locale de dernière écriture, en jours depuis le 30/12/1899 ; 0 quand inconnues.
    static double DateModification(std::string_view fichier);
    // Taille en octets ; lève EFOpenError quand le fichier ne peut être ouvert en lecture.
    static int64_t Taille(std::string_view fichier);
    // Chacun de " * / : < > ? \ | et de `autres` remplacé par `remplacement`.
    static std::string RemplacerCaracteresInterdits(std::string_view nom, char remplacement,
                                                    const TEnsembleCaracteres& autres = {});
    // Le chemin complet, le nom écrit comme sur le disque (lettres ASCII comparées sans casse) ;
    // vide quand l'entrée n'existe pas ou que le chemin n'a pas de nom.
    static std::string NomReel(std::string_view fichier);
    // Un nom avec une partie dossier tel quel ; un nom seul complété par le dossier courant.
    static std::string CheminAbsolu(std::string_view fichier);
};

} // namespace tvl
