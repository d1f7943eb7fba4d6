#pragma once
// What a screen hands to a letter merge: which of the pupil's letters this is and the events the
// letter speaks of, kind by kind. The n-th element of a block kind is made current before the block
// fields read it.
#include <QString>

#include <cstdint>
#include <span>

#include "foundation/LongSet.h"

namespace tvl {

// Repeated-block kinds, in the order the letter expands them.
enum GenreBloc : int {
    BlocAbsences = 0, BlocRetards, BlocExclusions, BlocRetenues, BlocTravauxInteretGeneral, BlocDevoirsSupplementaires,
    BlocAutresPunitions, BlocSanctions, kNombreGenresBlocs
};

// The sets are owned by the context: TContexteFusion frees them; copies are deep.
struct TContexteFusion {
    int32_t NumeroDestinataire = 1;  // 1 first guardian, 2 second
    int32_t NombreCourriers = 1;
    const LongSet* EnsembleTransmis = nullptr;
    bool Drapeau1 = false, Drapeau2 = true;
    const LongSet* RetardsAppelant = nullptr;
    const LongSet* AbsencesAppelant = nullptr;
    const LongSet* AbsencesRepasAppelant = nullptr;
    int32_t Reserve1 = 0, Reserve2 = 0;
    LongSet Absences{};       // positions in the absences' index 2
    LongSet AbsencesRepas{};  // positions in the missed meals' index 2
    LongSet Retards{};        // positions in the lateness' index 2
    LongSet Exclusions{}, Retenues{}, TravauxInteretGeneral{}, DevoirsSupplementaires{}, AutresPunitions{};  // punishment records
    LongSet Sanctions{};      // sanction records
    int32_t Reserve3 = 0;
    int32_t EleveMaitreDeStage = 0;  // the pupil of a supervisor letter, 0: none

    TContexteFusion();
    ~TContexteFusion();
    TContexteFusion(const TContexteFusion& autre);
    TContexteFusion& operator=(const TContexteFusion& autre);
    // The set of a block kind; nullptr above 7.
    const LongSet* EnsembleDuBloc(int genre) const;
};

// The 84 block-field names, in field order.
std::span<const char* const> SousRubriques();
// Makes element n (from 1) of the kind current; false when n is past the kind's count.
bool PositionnerElementBloc(int n, const TContexteFusion& contexte, int genre);
// The same for supervisor letters: absences and lateness only.
bool PositionnerElementBlocMaitreDeStage(int n, const TContexteFusion& contexte, int genre);
// The value of a block field for the current element; empty above 83.
QString DonnerValeurSousRubrique(int champ, int n, const TContexteFusion& contexte);

} // namespace tvl
