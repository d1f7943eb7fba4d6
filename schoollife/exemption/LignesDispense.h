#pragma once
// The exemption rows: one row per exemption, with the pupil, his class, the subject, the dates, the
// comment and the course hours it covers. The recap of a class or group selection and the list of
// the selected pupils fill the same rows, held as values, declare the same columns and sort them the
// same way; the rows are rebuilt from the exemptions table at every refresh and never written back.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tvl {

class TVyxSortedStringList;
class TVyxCustomList;

struct LigneDispense {
    uint32_t Numero = 0;    // the row's record
    std::string Matiere;
    uint32_t Cle = 0;       // display order, compared unsigned
    uint32_t Dispense = 0;  // the exemption's record
    uint32_t Places = 0;    // course places covered
    std::string Dates, Heures, Commentaire;
    uint32_t RangEleve = 0; // the pupil's position in name order
    std::string NomEleve, Classe;
};

// The columns, by creation number.
enum : int {
    kColonneDispenseEleve = 1,
    kColonneDispenseClasse = 2,
    kColonneDispenseMatiere = 3,
    kColonneDispenseDate = 4,
    kColonneDispenseCommentaire = 5,
    kColonneDispenseHeures = 6
};
// A subject's position in the subjects' label order, the order rows and the dialog show them in.
uint32_t PositionMatiereDispense(uint32_t matiere);
// "ColNomEleve" .. "ColHeures"; 0 for any other name.
int ColonneDispenseDeNom(const std::string& nom);
const char* NomColonneDispense(int colonne);

void LignesDispenseLiberer();

// The recap: the pupils of each class (or group) in the order given whose membership meets
// [debut, fin], each exemption of theirs that meets it once, its hours those inside it. A row's
// class is the class walked; in group mode, the pupil's class on the first day (else his first
// class of the range).
void LignesDispenseConstruireRecap(bool groupes, const std::vector<uint32_t>& ressources, double debut, double fin);
// Every exemption of the pupils, hours over the whole exemption.
void LignesDispenseConstruireEleves(const std::vector<uint32_t>& eleves);

uint32_t LignesDispenseNombre();
// From 1, in display order.
std::optional<LigneDispense> LigneDispenseALaPosition(uint32_t position);
// The row of an exemption, 0 when it has none.
uint32_t PositionLigneDispense(uint32_t dispense);
uint32_t LignesDispenseTotalPlaces();

// Every row's key again for the column: the pupil's name order, the class name's order, the
// subject's order, the first day, the places; the comment (or any other column) leaves the order.
void LignesDispenseTrier(int colonne);

// The rows' point size and the columns' widths for the main window's width size class.
void LignesDispenseAjusterTaille(TVyxSortedStringList* liste);

// The six columns on a list whose fixed rows end with the creation row, each drawing its row from
// the table and running `editer` (row - fixed rows + 1, 0 for the creation row).
void LignesDispenseDeclarerColonnes(TVyxSortedStringList* liste, std::function<void(int position)> editer);

} // namespace tvl
