#pragma once
// What the guidance list and the averages by orientation share: their title bar with the level
// and class choosers, the chooser buttons they borrow, how they walk their rows and paint a row's
// cell background.
#include <QComboBox>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Controls.h"

namespace tvl {

TVyxPanel* PanneauListesOrientation(QWidget* parent, const char* nom);
std::string NomClasseListesOrientation(uint32_t classe);

// The classes of the chosen level, after the entry for all of them; the pupils' teacher sees his own.
void RemplirClassesListesOrientation(QComboBox* comboNiveau, QComboBox* comboClasse,
                                     const std::vector<uint32_t>& niveaux, std::vector<uint32_t>& classes);
// The levels, then the level and the class of the current class when it is a real one, else the
// first level and all its classes.
void ChoisirNiveauClasseListesOrientation(QComboBox* comboNiveau, QComboBox* comboClasse,
                                          std::vector<uint32_t>& niveaux, std::vector<uint32_t>& classes);

struct BarreTitreListesOrientation {
    TVyxPanel* PanelBoutons;
    TVyxPanel* PanelTitre;
    vcl::TLabel* LabelTitre;
    TVyxPanel* PanelNiveau;
    vcl::TLabel* LabelNiveau;
    QComboBox* ComboNiveau;
    TVyxPanel* PanelClasse;
    vcl::TLabel* LabelClasse;
    QComboBox* ComboClasse;
};
// The borrowed buttons on the left, then the title and each chooser right of its label, the labels
// as wide as their texts.
void DisposerBarreTitreListesOrientation(const BarreTitreListesOrientation& b, QWidget* boutons, int largeur,
                                         int hautTitre);

// The chooser's buttons put on the screen's panel, and given back where they stood, shown as they were.
void PrendreBoutonsListesOrientation(QWidget* boutons, QPointer<QWidget>& parentAvant, QWidget* panneau);
void RendreBoutonsListesOrientation(QWidget* boutons, const QPointer<QWidget>& parentAvant,
                                    const QWidget* panneau);

// The row cursor the list's drawing moves over rows below its title rows.
void DeclarerParcoursListesOrientation(TVyxSortedStringList* liste, int lignesTitre, int& courante, int& sauvee,
                                       std::function<size_t()> nombreLignes);

// A row cell's background: the fixed columns grey (fondFixe) or the selection's colour, the others
// alternating, outlined when selected. Returns the ink for its text.
vcl::TColor PeindreFondCelluleListesOrientation(vcl::TCanvas& c, const vcl::TRect& r, bool choisie, bool fixe,
                                                vcl::TColor fondFixe, int rang);

} // namespace tvl
