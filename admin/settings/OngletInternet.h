#pragma once
// L'onglet Internet de la fenêtre des paramètres : il accueille le panneau du dialogue des
// paramètres de messagerie, rempli des paramètres de ce poste, et les enregistre en se fermant ;
// des valeurs changées et invalides le gardent ouvert sur le champ à corriger.

namespace tvl {

void InitialiserOngletInternet();
void FinaliserOngletInternet();

} // namespace tvl
