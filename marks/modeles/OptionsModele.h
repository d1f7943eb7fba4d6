#pragma once
// What a report-card template holds, as its editor shows it: every check box with its field, its
// default, the box whose flag enables it and the rule that ties it to other fields, in one declared
// table that the editor builds its boxes from and that one handler applies. Also the period sets of
// the footer zones: the nine rows, their short labels and the summary "(T2 S1 )".
#include <cstdint>
#include <string>
#include <vector>

#include "tables/notes/TvlBulletin.h"

namespace tvl {

// The three option tabs.
enum OngletModele : int { kOngletEnTete = 0, kOngletCorps = 1, kOngletPied = 2 };

// How a box ties to other fields when it is clicked.
enum class LienOption : uint8_t {
    Aucun,
    AbsencesEntete,      // clears the school-life absences when checked, its details when unchecked
    AbsencesVieScolaire, // the reverse
    RetardsEntete,
    RetardsVieScolaire,
    RappelMoyennes,      // unchecked: the year average goes too
    ColonneProfesseurs,  // unchecking asks first when appraisals of that column exist
    ZoneConseil,         // the last shown council zone cannot be unchecked
    ZoneCommentaire,     // unchecked: its periods emptied; checked alone: the period choice opens
    Attestation,         // checked: the period choice opens
};

// What the editor does after a successful write.
enum class SuiteOption : uint8_t {
    Rien,         // written only
    Apercu,       // the preview refreshed
    Recharger,    // base marked modified, controls reloaded, preview refreshed
    Orientation,  // preview refreshed, then laid out for the orientation again
};

using ChampOption = uint8_t& (*)(Bulletin&);

struct OptionModele {
    const char* Controle;  // the box's object name
    const char* Cle;       // caption key; null: Legende stands as it is
    const char* Legende;
    int Onglet;
    const char* Groupe;    // object name of its group box
    ChampOption Champ;
    uint8_t Defaut;        // 2: kept from the standard template
    ChampOption Maitre;    // the flag that enables the box (null: always enabled)
    LienOption Lien;
    SuiteOption Suite;
    bool Cachee;           // never shown (kept for the printing)
    int Rubrique;          // the zone or column number for the zone rules (1 based), else 0
    int ModePeriodes;      // period choice mode of a certificate (1 to 3), else 0
};

// The declared options, in the order the tabs show them.
const std::vector<OptionModele>& OptionsModele();
const OptionModele* OptionModeleNommee(const std::string& controle);

// The box's state as shown: the field, and for a box with a master the master too when the rule
// says so (the year average is shown checked only with the previous averages).
bool OptionCochee(const Bulletin& r, const OptionModele& o);

// The outcome of a click on a box.
struct EffetOption {
    bool Stocke = false;          // the buffer changed and must be written
    bool Refuse = false;          // the box goes back to its previous state, nothing stored
    bool OuvrirPeriodes = false;  // the period choice opens after the write
    int ModePeriodes = 0;         // its mode (0 a comment zone, 1 to 3 a certificate)
    int Rubrique = 0;             // the comment zone (4 to 6) for mode 0
};
// Applies a click that leaves the box in state coche to the buffer, with every tie of the option.
// The confirmation of an appraisal column is asked by the caller before.
EffetOption AppliquerOption(Bulletin& r, const OptionModele& o, bool coche);

// ---- Period sets ------------------------------------------------------------------------------
constexpr int kLignesPeriodes = 9;
// The row's label ("Notation Trimestrielle", "Trimestre1", ...), row 1 to 9.
const char* LibelleLignePeriode(int ligne);
const char* LibelleCourtLignePeriode(int ligne);
// Rows 1, 5 and 8 are headings, never ticked.
bool LignePeriodeSelectionnable(int ligne);
// The set with the row's bit flipped; a heading row or a row out of 1..9 changes nothing.
uint16_t BasculerLignePeriode(uint16_t ensemble, int ligne);
// "(" then the short label and a blank of each set period row, then ")".
std::string ResumePeriodes(uint16_t ensemble);

// The period set a chooser mode works on: 0 the footer zone rubrique (4 to 6), 1 the road-safety
// certificate, 2 the computer-skills one, 3 the first-aid one. Null for anything else.
uint8_t* PeriodesDuMode(Bulletin& r, int mode, int rubrique);
uint16_t LirePeriodes(const uint8_t* p);
void EcrirePeriodes(uint8_t* p, uint16_t e);

// The progress tolerance as the label shows it: the tenths over 10, two decimals, the locale's
// separator.
std::string TexteTolerance(uint32_t dixiemes);

} // namespace tvl
