#pragma once
// The printed lines of the averages printouts of classes and groups: the averages table of the
// current TEtatTableauMoyennes cut into column pages and row pages, each line a record of a
// print-lines table keyed on its number, which the printouts' bands draw cell by cell. The lines
// only show the table's own figures: nothing here computes an average.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/ShortString.h"
#include "tables/notes/TableauMoyennes.h"

namespace tvl {

constexpr uint32_t kColonnesImpressionMoyennes = 40;

enum : uint8_t {
    kLigneImpRegroupement = 0,
    kLigneImpEnTete = 1,
    kLigneImpCoefficients = 2,
    kLigneImpDonnee = 3,
    kLigneImpMoyenne = 4,
    kLigneImpMediane = 5,
    kLigneImpPlusHaute = 6,
    kLigneImpPlusBasse = 7,
    kLigneImpMoyenneGroupes = 8,
    kLigneImpPeriodeEleve = 9,
    kLigneImpMoyennePeriode = 10,
    kLigneImpAsterisque = 11,
    kLigneImpVide = 12,
};

enum : uint8_t { kStyleNormal = 0, kStyleGras = 1, kStyleItalique = 2, kStyleGrasItalique = 3 };

struct TLigneImpressionMoyennes {
    uint32_t NumeroLigne;
    uint8_t Genre;
    ShortString<100> Libelle;
    ShortString<20> Rang;
    ShortString<50> Valeur1;
    ShortString<50> Valeur2;
    uint32_t CouleurValeur1, CouleurValeur2;
    uint32_t CouleurLibelle;
    uint32_t CouleurFond;
    uint32_t CouleurFondBis;
    std::array<ShortString<50>, kColonnesImpressionMoyennes> Cellules;
    std::array<ShortString<50>, kColonnesImpressionMoyennes> CellulesProfesseur;
    std::array<ShortString<50>, kColonnesImpressionMoyennes> CellulesProfesseur2;
    std::array<uint8_t, kColonnesImpressionMoyennes> StylesCellules;
    std::array<uint32_t, kColonnesImpressionMoyennes> FondsCellules;
    std::array<uint32_t, kColonnesImpressionMoyennes> CouleursCellules;
    std::array<uint8_t, kColonnesImpressionMoyennes> DeuxProfesseurs;
};

// A super-subject group of a column page: its super-subject position (-1 at a group's last column
// of the page), its name, its first column, its columns within the page, and it goes on next page.
struct TypeRegroupement {
    int32_t SurMatiere = 0;
    std::string Nom;
    uint32_t PremiereColonne = 0;
    uint32_t NombreColonnes = 0;
    bool Continue = false;
};

// Column information, shared with the printouts that draw the lines.
struct TypeInfosColonnes {
    uint32_t Page = 0;                 // the column page, from 1
    int32_t NombrePeriodesMoinsUn = 0;
    int32_t LargeurValeur = 1;         // tenths of a millimetre
    uint32_t ColonnesParPage = kColonnesImpressionMoyennes;
    std::vector<int32_t> LargeursFixes; // the first one for the names
    std::vector<uint32_t> Colonnes;     // 0-based positions in the shown columns
    std::vector<TypeRegroupement> Regroupements;
    // With the sub-services shown, per column of the page: the sub-columns after it that share its
    // bar in the slanted headings, and whether it is such a sub-column.
    std::vector<uint32_t> SousColonnes;
    std::vector<uint8_t> EstSousColonne;
    // Per column of the page: a heading, the average of its super-subject's group.
    std::vector<uint8_t> EnTetes;
    // Every column of the table counts in its general average (MoyenneEstGenerale).
    bool MoyenneGeneraleComplete = true;
};

// Page information: the columns available, the lines per page, the column count of each column
// page and the pages so far. Each column page keeps its own column information: its columns, its
// groups and, on a widened last page, its widths are drawn on its pages only.
struct TypeInfosImpParPage {
    uint32_t ColonnesDisponibles = 0;
    uint32_t LignesParPage = 1;
    std::vector<uint32_t> ColonnesParPageColonnes;
    std::vector<TypeInfosColonnes> InfosColonnesPages;
    // the report pages each column page fills, beside its column information
    std::vector<uint32_t> PagesColonnes;
    uint32_t NombrePages = 0;
};

// What the layout needs of the report: its printable width (millimetres), its character size
// factor and its font height.
struct MesuresImpressionMoyennes {
    double LargeurImprimable = 0;
    double FacteurCaracteres = 1;
    double HauteurPolice = 0;
};

// The averages screen's options the lines follow, beside those TableauMoyennes.h holds.
struct OptionsImpressionMoyennes {
    bool Mediane = false, PlusHaute = false, PlusBasse = false;
    bool SousServices = false;   // the sub-services button
    bool TitresRegroupes = false; // the headings option of grouped columns
    bool CellulesSimples = false; // plain cells: no style
    uint32_t CouleurAlternee = 0x00F0F0F0;
};

// Everything the builder is given besides the table and the current state.
struct DemandeLignesMoyennes {
    std::vector<uint32_t> Selection; // the classes or groups printed
    bool CouleursAlternees = false;
    bool RepartirColonnes = false;
    bool Comparatif = false;
    bool NomsProfesseurs = false;
    bool NoirEtBlanc = false;
    MesuresImpressionMoyennes Mesures;
    OptionsImpressionMoyennes Options;
};

void LignesImpressionCreer(TTableStockage*& table);
// The line of that number becomes the table's current record; false without it.
bool LireLigneImpressionMoyennes(TTableStockage* table, uint32_t numero);
// The column information drawn on report page n (from 1), null beyond the pages built.
const TypeInfosColonnes* InfosColonnesDeLaPage(const TypeInfosImpParPage& pages, uint32_t page);
void LignesImpressionLiberer(TTableStockage*& table);

// With at least two, the handles in the name order (index 2) of the classes' or groups' unit.
void TrierSelectionParNom(std::vector<uint32_t>& selection, bool groupes);

// Fixed column widths and value columns per page for the current averages table; fits becomes
// false when not one value column has room.
void CalculerColonnesImpression(const MesuresImpressionMoyennes& mesures, TypeInfosColonnes& info, bool avecMoyennes, bool& tient,
                                bool comparatif);
// Spreads n value columns over the printable width: the width each fixed column after the first
// and each value column get.
int32_t RepartirColonnesImpression(const MesuresImpressionMoyennes& mesures, TypeInfosColonnes& info, uint32_t nombre);
uint32_t NombreLignesPied(bool comparatif, const OptionsImpressionMoyennes& options);

void AjouterLigneAsterisque(TTableStockage* table);
void LignesImpressionAjouterVides(TTableStockage* table, uint32_t nombre);
void CompleterPage(TTableStockage* table, uint32_t lignesParPage);

void ConstruireLignesImpressionMoyennes(const DemandeLignesMoyennes& demande, TypeInfosImpParPage& pages, TypeInfosColonnes& info,
                                        TTableStockage* table);

// A row's value in a shown column as the averages screen writes it: the third average where the
// grade-statistics page shows the row's choice, in parentheses when the column's service is optional
// and the value is at most 10.00.
std::string TexteCelluleMoyenne(size_t colonne, const ListesLigneMoyennes& listes, const TLigneTableauResultats& col);
// A column's coefficient: when it differs between periods "#", or with words the text that says so;
// empty without one.
std::string TexteCoefficientColonne(uint16_t coefficient, bool avecMots = false);

} // namespace tvl
