#pragma once
// Les fenêtres de choix de la liste des professeurs : une civilité, un profil d'autorisation ou une
// discipline à donner aux professeurs sélectionnés, dans la fenêtre de sélection partagée, et les
// classes dont le professeur courant est professeur principal.
#include <QWidget>
#include <cstdint>

namespace tvl {

bool ChoisirCiviliteProfesseur(QWidget* ancre, uint32_t& civilite);
bool ChoisirAutorisationProfesseur(QWidget* ancre, uint32_t& profil);
bool ChoisirDisciplineProfesseur(QWidget* ancre, uint32_t& discipline);
// Les classes choisies reçoivent le professeur courant comme professeur principal, après
// confirmation quand elles en ont déjà ; la ligne « aucune » le retire de toutes ses classes.
bool AffecterClassesPrincipalesProfesseur(QWidget* ancre);

// Posées dans la liste des professeurs, puis retirées.
void InstallerChoixProfesseurs();
void RetirerChoixProfesseurs();

} // namespace tvl
