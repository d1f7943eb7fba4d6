#include "basefile/FichierBase.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "basefile/EnteteBase.h"
#include "tables/CatalogueTables.h"
#include "tables/assemblage/PerimetreFichierProfesseur.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

bool LectureFichierProfesseur = false;

bool ModeCompact() { return LectureFichierProfesseur; }

void InitialiserFichierBase() { FichierBaseEleves.FormatCompact = ModeCompact; }

bool EstEmplacementNonStocke(int emplacement) {
    return emplacement == kEmplacementAncienMotifsAbsence || emplacement == kEmplacementDureesSanctions;
}

std::vector<EtapeLecture> OrdreLectureTables() {
    const bool periodesApresInscriptions = EstVersionFichierAnterieure(8, 0, 0, 0);
    const bool envoisApresModeles = EstVersionFichierAnterieure(9, 0, 0, 0);
    const bool dureesSanctions = EstVersionFichierAnterieure(9, 0, 0, 0);
    // the canteen's meal-dish links follow the national-exam information from 9.0.1.7 on
    const bool sansLiensCantine = EstVersionFichierAnterieure(9, 0, 1, 7);
    std::vector<EtapeLecture> ordre;
    ordre.reserve(CatalogueTables().size() + 2);
    const EntreeCatalogue* periodes = nullptr;
    const EntreeCatalogue* envois = nullptr;
    for (const EntreeCatalogue& e : CatalogueTables()) {
        if (std::strcmp(e.Tag, ".PER") == 0) periodes = &e;
        if (std::strcmp(e.Tag, ".ENV") == 0) envois = &e;
    }
    for (const EntreeCatalogue& e : CatalogueTables()) {
        if (periodesApresInscriptions && &e == periodes) continue;
        if (envoisApresModeles && &e == envois) continue;
        if (sansLiensCantine && std::strcmp(e.Tag, ".IRA") == 0) continue;
        if (std::strcmp(e.Tag, ".SAB") == 0) ordre.push_back({0, kEmplacementAncienMotifsAbsence});
        ordre.push_back({e.Position, e.Emplacement});
        if (periodesApresInscriptions && std::strcmp(e.Tag, ".RCE") == 0) ordre.push_back({periodes->Position, periodes->Emplacement});
        if (envoisApresModeles && std::strcmp(e.Tag, ".LTY") == 0) ordre.push_back({envois->Position, envois->Emplacement});
        if (dureesSanctions && std::strcmp(e.Tag, ".CMO") == 0) ordre.push_back({0, kEmplacementDureesSanctions});
    }
    return ordre;
}

namespace {

// The versions from which the count block grew (164, 168, 172, 220, 292, 344, 368, 376, 384, 448,
// 536, 584, 592, 600 and 604 bytes).
constexpr VersionFichier kSeuilsBlocCompteurs[] = {{1, 0, 4, 0}, {1, 0, 7, 0}, {3, 0, 0, 0}, {3, 0, 1, 0}, {4, 0, 0, 0},
                                                   {5, 0, 0, 0}, {5, 0, 1, 0}, {5, 0, 3, 0}, {6, 0, 0, 0}, {7, 0, 0, 0},
                                                   {8, 0, 0, 0}, {8, 0, 1, 0}, {9, 0, 0, 0}, {9, 0, 1, 0}};

// The layout (index into the thresholds above, 0 for the first files) from which each slot's
// counter is in the block. A counter went into the block in the order of its slot: the first
// layout held 41 counters; the civilities (slot 0) came with 1.0.4.0, a table readers first found
// in 1.0.10.0 files with 1.0.7.0 (slot 55); the other tables of the low slots with 3.0.0.0, but
// the companies and internship supervisors (30, 31), which came with 8.0.0.0, when the periods
// moved behind them; from 3.0.1.0 each new block holds the next slots from 56 on; the functions
// and the staff's details (94, 95), which files before 9.0.0.0 do not hold, came with 9.0.0.0,
// when the counters took their present place, and the national-exam information (150) with
// 9.0.1.0. Each block's size in bytes is four times its count of counters.
int CoucheEmplacement(int slot) {
    static constexpr int kPremiers[] = {1,  4,  9,  10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29,
                                        34, 36, 37, 38, 32, 39, 40, 41, 42, 43, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54};
    // First slot of the new counters of the layouts 3 to 12, the slots from 56 on.
    static constexpr int kDebuts[] = {56, 57, 75, 88, 96, 98, 100, 116, 138, 148};
    if (std::find(std::begin(kPremiers), std::end(kPremiers), slot) != std::end(kPremiers)) return 0;
    if (slot == 0) return 1;
    if (slot == 55) return 2;
    if (slot == 30 || slot == 31) return 11;
    if (slot < 56) return 3;
    if (slot == 94 || slot == 95) return 13;
    if (slot == kDernierEmplacementTable) return 14;
    int couche = 3;
    for (size_t i = 1; i < std::size(kDebuts) && slot >= kDebuts[i]; ++i) couche = int(i) + 3;
    return couche;
}

} // namespace

std::vector<int> DispositionBlocCompteurs() {
    int couche = 0;
    while (couche < int(std::size(kSeuilsBlocCompteurs))) {
        const VersionFichier& v = kSeuilsBlocCompteurs[couche];
        if (EstVersionFichierAnterieure(v.Majeure, v.Mineure, v.Revision, v.Construction)) break;
        ++couche;
    }
    // A teacher marks file of 9.0.1.0 on keeps the 150 counters of 9.0.0.0.
    if (couche == 14 && LectureFichierProfesseur) couche = 13;
    std::vector<int> emplacements;
    if (couche >= 13) {
        for (int i = 0; i < (couche == 13 ? kNombreEmplacementsTables - 1 : kNombreEmplacementsTables); ++i) emplacements.push_back(i);
        return emplacements;
    }
    for (int i = 0; i < kNombreEmplacementsTables; ++i)
        if (CoucheEmplacement(i) <= couche) emplacements.push_back(i);
    // Before 8.0.0.0 the periods' counter came after that of the pupil / class memberships.
    if (couche < 11) {
        emplacements.erase(std::find(emplacements.begin(), emplacements.end(), 32));
        emplacements.insert(std::find(emplacements.begin(), emplacements.end(), 38) + 1, 32);
    }
    return emplacements;
}

int64_t TailleAttendueFichierBase() {
    // Summed in 64 bits: a base past 2 GB is refused by the writer rather than wrapped.
    int64_t taille = LectureFichierProfesseur ? 0 : TailleLogoEtablissement();
    taille += 48 * int64_t(PlacesParJour()) + (LectureFichierProfesseur ? kTailleEnteteFixeProfesseur : kTailleEnteteFixe);
    PourChaqueTable([&](TUniteTable& u) {
        if (u.Table()) taille += int64_t(u.TailleSurDisque(NombreEnregistrementsEcrits(u)));
    });
    return taille;
}

} // namespace tvl
