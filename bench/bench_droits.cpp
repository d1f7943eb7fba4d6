// What one idle refresh of the menus asks of the rights: the accessors the shell and the screens
// call for their commands (about thirty, each reading the user's group afresh through the users
// base), beside the peer, reading one group's 32-byte set once and testing the same bits in it.
#include "Essai.h"
#include <benchmark/benchmark.h>

#include "Application.h"

#include <cstring>
#include <string>

#include "admin/AccesDroits.h"
#include "admin/DroitsFonctionnels.h"
#include "basefile/OuvertureBase.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetBases.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/ModulesTables.h"

using namespace tvl;
using namespace tvl::droits;

namespace {

// A users base of 40 users in 8 groups; the logged-in one a secretary of a modification group.
void Preparer() {
    static bool pret = [] {
        tvl::bench::ApplicationBanc("bench_droits");
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables()});
        LireBaseUtilisateursOctets(nullptr, 0, nullptr);
        const uint32_t bidon = ChercherIdentProfilServeur(kProfilBidon);
        for (int g = 0; g < 8; ++g) {
            CreerGroupeUtilisateurs("Groupe " + std::to_string(g));
            const uint32_t groupe = GroupeUtilisateursCourant().Ident;
            for (int u = 0; u < 5; ++u) {
                const std::string code = std::string(1, char('A' + g)) + char('A' + u);
                CreerUtilisateur(code);
                AffecterUtilisateurAuProfilUtilPourPrfSrv(UtilisateurCourant().Ident, groupe, bidon);
            }
        }
        CodeUtilisateurCourant = "DC";
        ModeAcces = kAccesModification;
        return true;
    }();
    (void)pret;
}

bool (*const kRafraichissement[])() = {
    AutoriseAccesFicheEleve, AutoriseModifFicheEleve, AutoriseAccesPhotoEleve, AutoriseModifPhotoEleve,
    AutoriseAccesFicheProfesseur, AutoriseModifFicheProfesseur, AutoriseAccesListePersonnel, AutoriseModifListePersonnel,
    AutoriseAccesService, AutoriseCreationService, AutoriseAccesNotesResultats, AutoriseSaisieNotes,
    AutoriseAccesReleve, AutoriseImpressionReleve, AutoriseAccesBulletin, AutoriseImpressionBulletin,
    AutoriseParametrageBulletins, AutoriseAccesAbsences, AutoriseSaisieAbsences, AutoriseStatistiquesAbsences,
    AutoriseAccesPunition, AutoriseSaisiePunition, AutoriseAccesSanction, AutoriseSaisieSanction,
    AutoriseAccesCourriers, AutorisePublipostage, AutoriseFonctionsSMS, AutoriseAccesOrientation,
    AutoriseAccesVieEtablissement, AutoriseGenerationFichiersNotes, EstAdministrateur, AutoriseCorrecteurOrthographique,
};

void BM_RafraichissementDesMenus(benchmark::State& etat) {
    Preparer();
    int oui = 0;
    for (auto _ : etat)
        for (auto f : kRafraichissement) oui += f();
    benchmark::DoNotOptimize(oui);
    etat.counters["accesseurs"] = double(std::size(kRafraichissement));
}
BENCHMARK(BM_RafraichissementDesMenus)->Unit(benchmark::kMicrosecond);

// The peer: the user's group found once, its 32 bytes copied and masked, the same number of bits tested.
void BM_EnsembleLuUneFois(benchmark::State& etat) {
    Preparer();
    int oui = 0;
    for (auto _ : etat) {
        ChercherUtilisateurParCode(CodeUtilisateurCourant);
        ChercherGroupeDeUtilisateur(UtilisateurCourant().Ident, ChercherIdentProfilServeur(kProfilBidon));
        EnsembleDroits e = EnsembleDe(GroupeUtilisateursCourant().Droits);
        const EnsembleDroits m = MasqueNature(GroupeUtilisateursCourant().Nature);
        for (size_t i = 0; i < e.size(); ++i) e[i] &= m[i];
        for (size_t i = 0; i < std::size(kRafraichissement); ++i) oui += BitDroit(e, TableDroits()[i].Bit);
    }
    benchmark::DoNotOptimize(oui);
}
BENCHMARK(BM_EnsembleLuUneFois)->Unit(benchmark::kMicrosecond);

} // namespace
