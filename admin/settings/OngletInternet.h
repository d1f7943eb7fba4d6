#pragma once
// L'onglet Internet de la fenêtre des paramètres : il accueille le panneau du dialogue des
// paramètres de messagerie, rempli des paramètres de ce poste, et les enregistre en se fermant.

namespace tvl {

void InitialiserOngletInternet();
void FinaliserOngletInternet();

} // namespace tvl
