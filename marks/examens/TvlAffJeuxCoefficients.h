#pragma once
// What the coefficient-set screen shows of one class for one period, rebuilt after every change:
// the class's service rows with their standard coefficient and their coefficient in each set, the
// number of pupils under each column, and the pupils with their set. No window here.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

struct LigneJeuxCoefficients {
    int32_t Cle = 0;
    int32_t LigneListe = 0; // row of the class's service list
    uint32_t Service = 0;
    // [0] the standard coefficient, [i] set i's; Differe[i]: set i's is not the standard one.
    std::vector<TNote> Valeurs;
    std::vector<bool> Differe;
};

struct EleveJeuxCoefficients {
    int32_t Cle = 0;
    uint32_t Eleve = 0;
    uint32_t Jeu = 0; // 0: none
    std::string Nom;
};

struct DonneesJeuxCoefficients {
    uint32_t Classe = 0;
    uint32_t Periode = 1; // 1 for the ordinary periods, else a special period's handle
    std::vector<uint32_t> Jeux; // the class's sets for the period, in label order
    std::vector<LigneJeuxCoefficients> Lignes; // in sort order
    std::vector<uint32_t> Comptes;             // pupils under each column, [0] those without set
    std::vector<EleveJeuxCoefficients> Eleves; // in sort order
    int ColonneTriLignes = 1;  // 1 to 3 the service columns, 4 the standard, 5 and above set c − 4
    int ColonneTriEleves = 2;  // 1 by name, 2 by set
};

extern DonneesJeuxCoefficients JeuxCoefficientsEcran;

// The period the screen works on: the display period's, normalised.
uint32_t PeriodeJeuxCoefficients();
// Everything rebuilt for the class (0: emptied).
void ReconstruireDonneesJeuxCoefficients(uint32_t classe);
void TrierLignesJeuxCoefficients(int colonne);
void TrierElevesJeuxCoefficients(int colonne);
void LibererDonneesJeuxCoefficients();
// The label of column i (0 the standard).
std::string LibelleColonneJeu(size_t i);
// The set column of a set record, 0 when it is none of the class's.
size_t ColonneDuJeu(uint32_t jeu);
// The classes the combo offers for the period, in the order of extracted classes.
std::vector<uint32_t> ClassesJeuxCoefficients(uint32_t periode);

} // namespace tvl
