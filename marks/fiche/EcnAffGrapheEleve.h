#pragma once
// A pupil's marks graph in one teaching service: his mark in every test as a yellow curve over the
// class's average of the same tests (black, over a filled background), test by test in date order,
// on a scale of 0 to 20. Embedded in the pupil appraisal screen, or shown as a modal window from the
// annual summary; one instance at most.
#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "marks/fiche/ResultatsDevoirsEleve.h"

class QLabel;

namespace tvl {

class TVyxGrapheCourbe;

class TFicheAffGrapheEleve : public QDialog {
public:
    TFicheAffGrapheEleve();
    QWidget* PanelGrapheEleve;
    QWidget* PanelFondTitreGraphe;
    QLabel* PanelTitreGraphe;
    TVyxGrapheCourbe* GrapheCourbe;
    QWidget* PanelInfosGraphe;
    QWidget* PanelClClasse;
    QLabel* LabelNomClasse;
    QWidget* PanelClEleve;
    QLabel* LabelNomEleve;
    // Shown as a window rather than embedded in a host.
    bool EnFenetre = false;

    // The tests plotted, one per column, in period and date order.
    const std::vector<ResultatDevoirEleve>& Devoirs() const { return devoirs_; }
    void DefinirDevoirs(std::vector<ResultatDevoirEleve> devoirs);

    // The events of the curve control, column c from 0.
    uint16_t ValeurCourbe(int courbe, int colonne) const;
    uint16_t ValeurCourbeFond(int colonne) const;
    uint32_t CouleurColonne(int colonne) const;
    std::string TitreColonne(int colonne) const;

protected:
    void done(int r) override;

private:
    std::vector<ResultatDevoirEleve> devoirs_;
};

TFicheAffGrapheEleve* FicheAffGrapheEleve();
bool GrapheEleveExiste();

// A mark brought to 20 from its scale, rounded to the hundredth; a code or an empty mark unchanged.
TNote NoteGrapheSur20(TNote note, TNote bareme);
// The legend's pupil: the name, then a space, the first name's first letter and "." when he has one.
std::string NomEleveAbregeGraphe(const std::string& nom, const std::string& prenom);

// hote: the panel the graph is embedded in (ignored as a window). Nothing when the graph exists.
void AfficherGrapheEleve(QWidget* hote, uint32_t eleve, uint32_t service, bool fenetre);
// The tests work table already built for that pupil and service may be given: it is not built again.
void ActualiserGrapheEleve(uint32_t eleve, uint32_t service, const std::vector<ResultatDevoirEleve>* calcules = nullptr);
void MasquerGrapheEleve();
// Where the window was last closed, for the life of the program (0,0: centred).
extern int GaucheFenetreGrapheEleve, HautFenetreGrapheEleve;

} // namespace tvl
