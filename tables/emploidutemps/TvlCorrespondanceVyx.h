#pragma once
// The correspondences of the timetable products' imports: for a name (and second name) that an
// import gives a teacher, subject, class or group, the ident of the base's entity it stands for,
// chosen once by the user on the correspondence form and kept with the base. The deletion of the
// entity takes its correspondences with it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

// Kinds of entity.
constexpr uint8_t kCorrespondanceMatiere = 0, kCorrespondanceProfesseur = 1, kCorrespondanceClasse = 2,
                  kCorrespondanceGroupe = 3;

struct CorrespondanceVyx {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Entite;          // ident of the base's teacher, subject, class or group
    ShortString<25> Nom;      // the imported name (a subject's label)
    ShortString<25> Second;   // a teacher's first name, a subject's code; empty otherwise
    uint8_t Genre;
    uint8_t Reserve[3];
};
static_assert(sizeof(CorrespondanceVyx) == 68 && offsetof(CorrespondanceVyx, Nom) == 12 &&
              offsetof(CorrespondanceVyx, Second) == 38 && offsetof(CorrespondanceVyx, Genre) == 64);

constexpr uint32_t kTailleCorrespondanceVyx = 64;
constexpr uint32_t kIndexCorrespondanceVyxNoms = 2, kIndexCorrespondanceVyxCle = 3, kIndexCorrespondanceVyxEntite = 4;
constexpr uint32_t CM_CREER_CORRESPONDANCE_VYX = 0x804B0000;
constexpr uint32_t CM_SUPPRIMER_CORRESPONDANCE_VYX = 0x804B0300;

TVL_DECLARER_UNITE(CorrespondanceVyx, CorrespondancesVyx, CorrespondanceVyxCourante)

uint32_t CorrespondancesVyxNombre();
uint32_t CorrespondancesVyxTailleFichier();

// The base entity given for the names (each cut to 25) and kind; none without an entry.
std::optional<uint32_t> ChercherCorrespondanceVyx(const std::string& nom, const std::string& second, uint8_t genre);
// A new entry; False, the counter given back, when the names and kind already have one (the older
// entry stays) or the base takes no change.
bool CreerCorrespondance(uint32_t entite, const std::string& nom, const std::string& second, uint8_t genre);
// Deletes every entry of that kind pointing to that entity, each deletion journalled.
void SupprimerCorrespondances(uint8_t genre, uint32_t entite);

} // namespace tvl
