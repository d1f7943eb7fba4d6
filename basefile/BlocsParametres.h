#pragma once
// The parameter blocks whose layout changed across file versions: their defaults and their readers.
// A reader takes exactly the bytes of the layout of the version read (VersionFichierLu); a stream
// that ends inside the block leaves the block at the reader's defaults and answers False.
#include <array>
#include <cstdint>

#include "tables/EtatBase.h"

namespace tvl {

using BlocFonctionnalites = std::array<uint8_t, 24>;
using BlocImpressionBulletin = std::array<uint8_t, 19>;
using BlocServiceParDefaut = std::array<uint8_t, 11>;
using BlocImportAuto = std::array<uint8_t, 344>;

// Offsets of the automatic timetable-import block.
constexpr size_t kImportAutoActif = 0;
constexpr size_t kImportAutoNomSource = 20;
constexpr size_t kImportAutoEntrees = 280;
constexpr size_t kImportAutoAlerte = 320;
constexpr size_t kImportAutoOptionsAlerte = 322;
constexpr size_t kImportAutoGenreSource = 336;

// Every flag allowed but the current week only; 0 weeks before, 1 after.
void InitialiserFonctionnalitesModeConsultation(BlocFonctionnalites& f);
void InitialiserParametresImpressionBulletin(BlocImpressionBulletin& b);
// Bytes 1 to 7 are left as they are.
void InitialiserParamImportAutoVyx(BlocImportAuto& b);

bool LireFonctionnalitesModeConsultation(FluxBase& flux, BlocFonctionnalites& f);
bool LireParamServiceParDefaut(FluxBase& flux, BlocServiceParDefaut& s);
bool LireParametresImpressionBulletin(FluxBase& flux, BlocImpressionBulletin& b);
// The 352-byte layout of 8.0.0.x files.
bool LireParamImportAutoVyx(FluxBase& flux, BlocImportAuto& b);

} // namespace tvl
