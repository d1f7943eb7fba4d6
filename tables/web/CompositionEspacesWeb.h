#pragma once
// The composition of the web spaces: which tab of each space's menu is published for which audience
// (the establishment's spaces, one column per space) or for which teachers' profile (the teachers'
// space, one column per profile). The screens get the columns and rows as values and hand back the
// cells that changed; only this unit reads and writes the options tree for them. Values, not a
// delimited text: a label or a profile name cannot shift a field.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

struct ColonneCompositionWeb {
    uint32_t Cle = 0;   // the space number, or the profile's ident
    std::string Nom;    // the profile's name (teachers), empty for a space
};

struct LigneCompositionWeb {
    bool Premier = false;       // a top-level tab (depth 0 under the tab bar)
    uint32_t Onglet = 0;        // the tab kind
    std::string Libelle;
    bool JamaisPublie = false;  // teachers: a tab that never appears in the menu
    bool AvecParametres = false;
    // The colours as the tree holds them (normally "#RRGGBB"; the preview checks them).
    std::string CouleurSelectionFond, CouleurSelectionTexte, CouleurActifFond, CouleurActifTexte;
    // One byte per column: the cell may change (establishment: not locked; teachers: the profile
    // may reach the tab), and the tab is published there.
    std::vector<uint8_t> Modifiable;
    std::vector<uint8_t> Publie;
};

struct CompositionWeb {
    bool Modification = false;  // the access mode allows changes
    std::vector<ColonneCompositionWeb> Colonnes;
    // The menu bar colour as the tree holds it: the tab bar's "CouleurFond", else the space's
    // background; the establishment's is the first column's space, whose tabs the preview shows.
    std::string CouleurBarre;
    std::vector<LigneCompositionWeb> Lignes;
};

struct ChangementCompositionWeb {
    uint32_t Cle = 0;
    uint32_t Onglet = 0;
    bool Publie = false;
};

// Spaces 2 to 5 (parents, pupils, companies, education authority).
bool EspaceComposable(uint32_t espace);
uint32_t NombreEspacesComposables();
uint32_t NombreProfilsProfesseurs();

// The tab rule of a profile (by ident) on a tab kind: the transcript and report card need the web
// right to consult marks, general appraisals, notebook and absences entry their web entry rights.
bool OngletAutoriseParProfil(uint32_t identProfil, uint32_t onglet);

CompositionWeb DonnerCompositionEtablissement();
// Teachers: one column per profile, in the profiles' name order.
CompositionWeb DonnerCompositionProfesseurs();

// The changes written into the tree in one update bracket, each journalled as a user's change.
// Before writing, the changes are checked against the tree as it is now (another station's changes
// included): a set of changes that would leave a column without a published top-level tab, or
// without a published sub-tab where it had one, writes nothing and answers false. A tab the space
// does not hold, or a profile without its flag on the tab, is ignored.
bool AppliquerModificationsEtablissement(const std::vector<ChangementCompositionWeb>& changements);
bool AppliquerModificationsProfesseurs(const std::vector<ChangementCompositionWeb>& changements);

// The profile's name when shorter than four characters, else its first two, "." and its last.
std::string NomCourtProfilWeb(const std::string& nom);

} // namespace tvl
