#pragma once
// Ce qui sort sans imprimante : le choix du fichier d'un document enregistré en PDF, et le message
// d'une impression sur papier demandée alors qu'aucune imprimante n'est installée (comment en
// ajouter une, et ce qui marche sans elle).
#include <string>

namespace tvl {

// Le fichier PDF choisi par l'utilisateur (nomParDefaut proposé dans ses documents) ; vide s'il
// renonce.
std::string ChoisirFichierPdf(const std::string& nomParDefaut);
// Le message de l'impression sur papier sans imprimante.
void AnnoncerAucuneImprimante();

} // namespace tvl
