// The panels of the list printouts with chosen columns, first use on an empty base: none shows a
// title banner above its settings (the printout's title is the page's), and each page keeps its
// orientation (the supervisors' blocks in landscape, the other lists in portrait).
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>
#include <functional>
#include <memory>

#include "print/panel/VclQrImprimante.h"
#include "printouts/BaseImpressionEssai.h"
#include "printouts/lists/EcnImpDonneeMaitreDeStage.h"
#include "printouts/lists/EcnImpListeMatiere.h"
#include "printouts/lists/EcnImpListePersonnel.h"
#include "printouts/lists/EcnImpListeProfesseur.h"
#include "printouts/lists/EcnImpListeResponsable.h"

namespace tvl {
namespace {

struct Panneau {
    bool bandeau = false, portrait = false;
};

template <class Fiche> Panneau PanneauOuvert() {
    Fiche fiche;
    fiche.show();
    Panneau p;
    p.bandeau = fiche.QRVCLImprimante1->BandeauTitre->isVisible();
    p.portrait = fiche.QRVCLImprimante1->BtnPortrait->isChecked();
    fiche.close();
    return p;
}

using ImpListesPanneau = ::essai::BaseImpressionVide;

TEST_F(ImpListesPanneau, SansBandeauDeTitre) {
    struct Cas {
        const char* quoi;
        std::function<Panneau()> ouvrir;
        bool portrait;
    };
    const Cas cas[] = {
        {"teachers", PanneauOuvert<TFicheImpListeProfesseur>, true},
        {"guardians", PanneauOuvert<TFicheImpListeResponsable>, true},
        {"staff", PanneauOuvert<TFicheImpListePersonnel>, true},
        {"subjects", PanneauOuvert<TFicheImpListeMatiere>, true},
        {"internship supervisors", PanneauOuvert<TFicheImpDonneeMaitreDeStage>, false},
    };
    for (const Cas& c : cas) {
        const Panneau p = c.ouvrir();
        EXPECT_FALSE(p.bandeau) << c.quoi;
        EXPECT_EQ(p.portrait, c.portrait) << c.quoi;
    }
}

} // namespace
} // namespace tvl
