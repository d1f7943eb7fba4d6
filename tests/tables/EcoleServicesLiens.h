#pragma once
// The small school of the services' tests with its period links: classes 1 (1A) and 2 (2B), both
// trimestrial, with their period-class links; pupils 1 and 2; the nine default periods; every
// service's period links created with it.
#include <gtest/gtest.h>

#include "tables/EssaiEcoleServices.h"
#include "tables/EssaiLiensPeriodes.h"
#include "tables/NotesPourDonnees.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/services/TvlRelationPeriodeService.h"

namespace essai {

class EcoleLiens : public EcoleServices {
protected:
    GardeLiensPeriodes programme_;
    GardeCrochet<tvl::NotesPourDonnees> notes_{tvl::NotesDonnees};
    void SetUp() override {
        // The links are made by hand below, then answered once, as the program answers them.
        RetirerReponsesLiensPeriodes();
        tvl::EcrireCalendrier(CalendrierEssai());
        tvl::PeriodesDefinirTable();
        tvl::ClassesDefinirTable();
        tvl::UniteEleves().DefinirTable();
        for (tvl::TUniteTable* u : {&tvl::UniteRelationsPeriodeClasse(), &tvl::UniteRelationsPeriodeService(),
                                    &tvl::UniteRelationsEleveService(), &tvl::UniteRelationsDevoirService(),
                                    tvl::UniteParTag(".BUL"), tvl::UniteParTag(".DEV")})
            u->DefinirTable();
        tvl::PeriodesCreerParDefaut();
        for (const char* nom : {"1A", "2B"}) {
            ASSERT_TRUE(tvl::CreerClasse(nom));
            const uint32_t c = tvl::NumeroCourant(tvl::UniteClasses());
            ASSERT_TRUE(tvl::ModifierGenreNotationClasseParHandle(c, 1));
            tvl::CreerRelationsPeriodeClassePourClasse(c);
        }
        for (int i = 0; i < 2; ++i) {
            tvl::Eleve r;
            tvl::ElevesInitialiserEnregistrement(r);
            r.Nom.Affecter("ELEVE" + std::to_string(i));
            ASSERT_TRUE(tvl::UniteEleves().Creer(&r, tvl::CM_CREER_ELEVE));
        }
        tvl::InstallerReponsesLiensPeriodes();
        EcoleServices::SetUp();
    }
    void TearDown() override {
        tvl::AffichagePeriodes.Selection = tvl::SelectionPeriode{};
        tvl::VersionFichierLu = tvl::VersionFichier{};
    }
};

} // namespace essai
