#pragma once
// Le trombinoscope : la grille des photos, avec les noms, des élèves de la classe ou du groupe
// choisi dans la liste des ressources, ou de l'équipe pédagogique de la classe. Un double clic sur
// une photo en importe une nouvelle pour la personne, avec le droit de changer les photos des élèves
// (qui vaut aussi pour les professeurs). Écran de données ancré : la fiche prête son titre, sa case
// d'option et sa zone défilante à l'affichage de la classe ou du groupe tant qu'il est montré. Les
// cellules sont autant qu'il y a de personnes : le tableau grandit à la demande.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclPanel.h"
#include "people/ListeElevesTemporaire.h"
#include "tables/emploidutemps/PersonnesTrombinoscope.h"
#include "platform/vcl/Forms.h"

class QCheckBox;
class QLabel;
class QScrollArea;

namespace tvl {

class TVyxSpeedButton;


class TFicheTrombinoscope : public vcl::TForm {
public:
    explicit TFicheTrombinoscope(QWidget* owner = nullptr);
    ~TFicheTrombinoscope() override;

    QScrollArea* ScrollBoxTrombinoscope;
    // Le contenu de la zone défilante, parent des cellules.
    QWidget* GrilleTrombinoscope;
    TVyxPanel* PanelTitreEleve;
    TVyxSpeedButton* CmdOptionEleves;
    QCheckBox* CBOptionsAffichage;
    // Le fichier image choisi pour un import ; vide : abandon. Par défaut le dialogue d'ouverture.
    std::function<std::string()> OpenPictureDialogPhoto;

    // Une cellule : le cadre, la photo (qui porte le numéro de la personne) et le nom.
    struct Cellule {
        TVyxPanel* Cadre = nullptr;
        QLabel* Image = nullptr;
        QLabel* Nom = nullptr;
        uint32_t Personne = 0;
    };
    std::vector<Cellule> Cellules;
    int NombreCellules = 0;
    GenreTrombinoscope Genre = GenreTrombinoscope::ElevesClasse;

    void FormCreate();
    void CBOptionsAffichageClick();
    void PanelTitreElevePreResize();
    // Remplit la grille pour ce genre depuis la sélection courante.
    void Remplir(GenreTrombinoscope genre);
    void LibererCellules();
    // Le double clic sur la photo d'une cellule.
    void Importer(int cellule);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int CreerCellule();
    void RemplirCelluleEleve(int i, uint32_t eleve);
    void RemplirCelluleProfesseur(int i, uint32_t professeur);
    void MontrerImage(int i, const QImage& image);
    void Titre(const std::string& texte, bool rouge);
    bool garde_ = false;
    int colonne_ = 0, rangee_ = 0;
};

bool TrombinoscopeAncre();
// La fiche ancrée, nulle sinon.
TFicheTrombinoscope* FicheTrombinoscope();
void DisposerTrombinoscope(QWidget* hote);
void RetirerTrombinoscope();
void RafraichirTrombinoscope();
void RedimensionnerTrombinoscope();

void InscrireTrombinoscope();
void FinaliserTrombinoscope();

} // namespace tvl
