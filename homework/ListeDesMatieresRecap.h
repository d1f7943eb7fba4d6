#pragma once
// The subject picker of the notebook recap: the subjects taught to the recap's class or group over
// the period, each with its teachers' names, docked under the class list. Its selection is what the
// recap and the recap printout show.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "homework/RecapitulatifCahierDeTexte.h"

namespace tvl {

class TFicheListeDesMatieres;

// The selected subjects, sorted record numbers; kept from program start to end.
extern LongSet MatieresSelectionneesRecap;
// What a change of the selection refreshes: the recap, which docks the picker, gives it.
void DefinirSuiteSelectionMatieres(void (*suite)());

// One row of the picker: a subject and its teachers' names ("A, B"), in label order.
struct MatiereListeRecap {
    uint32_t Matiere = 0;
    std::string Professeurs;
};
// The rows for that class or group over the dates (what a fill lists); a class's groups' courses
// count when the options say so.
std::vector<MatiereListeRecap> ListerMatieresRecap(const CibleRecapCahierDeTexte& cible, double debut, double fin,
                                                   const OptionsRecapCahierDeTexte& options);
// What a refill keeps selected: the remembered subjects still listed, else the first row's.
std::vector<uint32_t> SelectionApresRemplissage(const std::vector<MatiereListeRecap>& lignes,
                                                const std::vector<uint32_t>& retenues);

// Shown and filled for that class or group over the dates, with the recap's options.
void AfficherListeMatieres(QWidget* hote, const CibleRecapCahierDeTexte& cible, double debut, double fin,
                           const OptionsRecapCahierDeTexte& options);
void RetirerListeMatieres();
void RemplirListeMatieres(const CibleRecapCahierDeTexte& cible, double debut, double fin, const OptionsRecapCahierDeTexte& options);
// Laid out for that width and height.
void DisposerListeMatieres(int largeur, int hauteur);
bool ListeMatieresAffichee();
TFicheListeDesMatieres* FicheListeDesMatieres();

void InitialiserListeDesMatieresRecap();
void FinaliserListeDesMatieresRecap();

} // namespace tvl
