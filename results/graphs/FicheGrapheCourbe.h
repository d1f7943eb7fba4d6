#pragma once
// The marks of a teaching service drawn test after test: the class's or group's average of each
// test (curve 0) and one curve per pupil, on a scale of 0 to 20. Either the tests of the period
// shown with the pupils of a graph entry, or every period of the year for one pupil, the first test
// of each new period in a red column. Modal, created at each opening and then registered as an
// open form. The marks come from the marks grid of the service (marks/saisie/TvlAffNote.h): nothing
// here averages a mark.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

class TVyxGrapheCourbe;
class TVyxStringList;
class TVyxSpeedButton;

// One value of a curve, with its test's scale.
struct NoteCourbeGraphe {
    TNote Valeur = kNoteSansValeur;
    TNote Bareme = kNoteVingt;
    bool Sur20 = false;
};

struct CourbeGraphe {
    int32_t Numero = 0;  // 0 the class or group, then 1, 2 ... for the pupils
    std::string Nom;     // 25 characters at most
    vcl::TColor Couleur = vcl::clBlack;
    std::vector<NoteCourbeGraphe> Notes;
    // Curve 0 only: the first column of each new period (and the count of columns after the last).
    std::set<int> Frontieres;
};

struct ColonneCourbeGraphe {
    uint32_t Devoir = 0;
    double Date = 0;
};

class TFicheGrapheCourbe : public vcl::TForm {
public:
    TFicheGrapheCourbe();

    TVyxGrapheCourbe* GrapheCourbe;
    TVyxSpeedButton* BtnFermer;
    TVyxStringList* ListeLegende;

    // In curve-number order.
    std::vector<CourbeGraphe> Courbes;
    std::vector<ColonneCourbeGraphe> Colonnes;

    // The control's events.
    uint16_t ValeurCourbe(int courbe, int colonne) const;
    uint16_t ValeurCourbeFond(int colonne) const;
    vcl::TColor CouleurCourbe(int courbe) const;
    vcl::TColor CouleurColonne(int colonne) const;
    std::string TitreColonne(int colonne) const;

    // The graph set for the curves and columns built; pupil mode draws curve 0 as the background.
    void ConfigurerGraphe(bool modeEleve);
    void DisposerLegende();
    int LargeurColonneLegende() const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
};

extern TFicheGrapheCourbe* FicheGrapheCourbe;

// A selected pupil of a graph entry.
struct EleveEntreeCourbes {
    uint32_t Eleve = 0;
    std::string Nom;
    vcl::TColor Couleur = 0;
};

// What the curves of a graph entry read of it.
struct EntreeCourbesService {
    uint32_t ServicePrincipal = 0;
    std::string NomRessource;
    bool Groupe = false;
    // The resource's class (record number), 0 for a group: a pupil's row is looked for in it.
    uint32_t Classe = 0;
    std::string LibelleMatiere;
    std::vector<EleveEntreeCourbes> Eleves;
};

// The window's title: the pupils remembered by the pupil selection, else the resources selected in
// the resource view shown; the subject cut to 30 characters.
std::string TitreGrapheCourbe(const std::string& matiere);

// The curves built into the form, without showing it.
void ConstruireCourbesService(TFicheGrapheCourbe& f, const EntreeCourbesService& entree);
void ConstruireCourbeEleve(TFicheGrapheCourbe& f, uint32_t eleve, uint32_t service, vcl::TColor couleur);

// What the curves read of the entry of that rank in a column of the class results graphs (both
// from 0, as DonneesGrapheClasse.h counts them); no main service for an entry out of the column.
EntreeCourbesService EntreeCourbesGraphe(int colonne, int entree);

// The window shown modally; its modal result.
int AfficherCourbesService(const EntreeCourbesService& entree);
// For the entry of the graphs' column (the double click on an entry of the bar, gap or radar graph).
int AfficherCourbesService(int colonne, int entree);
int AfficherCourbeEleve(uint32_t eleve, uint32_t service, vcl::TColor couleur);

} // namespace tvl
