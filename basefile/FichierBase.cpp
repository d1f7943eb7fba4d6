#include "basefile/FichierBase.h"

#include <cstring>

#include "basefile/EnteteBase.h"
#include "tables/CatalogueTables.h"

namespace tvl {

bool LectureFichierProfesseur = false;

bool EstEmplacementNonStocke(int emplacement) {
    return emplacement == kEmplacementAncienMotifsAbsence || emplacement == kEmplacementDureesSanctions ||
           emplacement == kEmplacementInutilise;
}

std::vector<EtapeLecture> OrdreLectureTables() {
    const bool periodesApresInscriptions = EstVersionFichierAnterieure(8, 0, 0, 0);
    const bool envoisApresModeles = EstVersionFichierAnterieure(9, 0, 0, 0);
    const bool dureesSanctions = EstVersionFichierAnterieure(9, 0, 0, 0);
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
        if (std::strcmp(e.Tag, ".SAB") == 0) ordre.push_back({0, kEmplacementAncienMotifsAbsence});
        ordre.push_back({e.Position, e.Emplacement});
        if (periodesApresInscriptions && std::strcmp(e.Tag, ".RCE") == 0) ordre.push_back({periodes->Position, periodes->Emplacement});
        if (envoisApresModeles && std::strcmp(e.Tag, ".LTY") == 0) ordre.push_back({envois->Position, envois->Emplacement});
        if (dureesSanctions && std::strcmp(e.Tag, ".CMO") == 0) ordre.push_back({0, kEmplacementDureesSanctions});
    }
    return ordre;
}

int64_t TailleAttendueFichierBase() {
    // Summed in 64 bits: a base past 2 GB is refused by the writer rather than wrapped.
    int64_t taille = LectureFichierProfesseur ? 0 : TailleLogoEtablissement();
    taille += 48 * int64_t(PlacesParJour()) + (LectureFichierProfesseur ? kTailleEnteteFixeProfesseur : kTailleEnteteFixe);
    PourChaqueTable([&](TUniteTable& u) {
        if (u.Table()) taille += int64_t(u.TailleSurDisque(u.Compter()));
    });
    return taille;
}

} // namespace tvl
