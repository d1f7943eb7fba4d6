#pragma once
// Le petit calendrier où la scolarité de l'élève choisit ses dates d'entrée et de sortie vit dans
// l'impression (people/ImpressionPourPersonnes.h) ; la fin du module le rend.

namespace tvl {

void FinaliserDatesScolarite();

} // namespace tvl
