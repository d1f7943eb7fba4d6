#pragma once
// Les fenêtres de choix de la liste des professeurs : une civilité, un profil d'autorisation ou une
// discipline à donner aux professeurs sélectionnés, dans la fenêtre de sélection partagée.
#include <QWidget>
#include <cstdint>

namespace tvl {

bool ChoisirCiviliteProfesseur(QWidget* ancre, uint32_t& civilite);
bool ChoisirAutorisationProfesseur(QWidget* ancre, uint32_t& profil);
bool ChoisirDisciplineProfesseur(QWidget* ancre, uint32_t& discipline);

// Posées dans la liste des professeurs, puis retirées.
void InstallerChoixProfesseurs();
void RetirerChoixProfesseurs();

} // namespace tvl
